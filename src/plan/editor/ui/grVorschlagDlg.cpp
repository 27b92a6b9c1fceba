/*
 * Proposes wells, slots or design points for the pits and creates them from the values on three
 * tabs. FormActivate fills the fields from the project and hides tabs that do not fit the well
 * type: type 4 uses the slot tab, other types the remaining two. The exit handlers keep number and
 * spacing in step, and TBAnwendenClick stores the values, builds the objects and starts the
 * recalculation. The dialog stays open after that, and AnwendenClicked makes a later close count
 * as OK. Depths pass through NN on their way into and out of the fields.
 */
#include "grVorschlagDlg.h"

#include "grFeld.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnIniFile.h"
#include "dnResDlgTxt.h"
#include "grBasis.h"
#include "grAutoGrafik.h"
#include "grEdObj.h"
#include "grRandNass.h"
#include "grObj.h"
#include "grVorschlag.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Direction of the slots: 1 is vertical, and other values select the horizontal button. Applying a
// proposal stores 0 or 1.
int VorschlagSiAusrichtung = 2;
// The tab left open last, kept while the program runs. done stores it and FormActivate returns to
// it.
int VorschlagSeite = 0;

constexpr int cHilfeBrunnen = 716, cHilfeSchlitze = 717;

// Adds a row with label and field to the grid. The label is the field's buddy, so an & in its text
// makes a shortcut to the field. Read-only fields are also taken out of the tab order. Callers
// that change the label's text later get it through lab.
TOvcPictureField* Feld(QWidget* parent, QGridLayout* g, int row, const char* name, const QString& label,
                       const QString& mask, QLabel** lab = nullptr, bool nurLesen = false)
{
    auto* f = new TOvcPictureField(parent);
    f->setObjectName(QLatin1String(name));
    f->SetPictureMask(mask);
    f->setFixedWidth(80);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (nurLesen) {
        f->SetReadOnly(true);
        f->SetTabStop(false);
    }
    auto* l = new QLabel(label, parent);
    l->setBuddy(f);
    g->addWidget(l, row, 0);
    g->addWidget(f, row, 1);
    if (lab) *lab = l;
    return f;
}

double Wert(const TOvcPictureField* f)
{
    return FeldZahl(f);
}

// The field rounded to a whole number. An undefined value counts as 0, which the callers treat as
// nothing to propose.
int Anzahl(const TOvcPictureField* f)
{
    const double v = Wert(f);
    return istBad(v) ? 0 : static_cast<int>(Round(v));
}

void Setze(TOvcPictureField* f, double v, int = 2)
{
    SetzeFeld(f, v);
}

// A count; 0 and less show empty.
void SetzeZahl(TOvcPictureField* f, int n)
{
    SetzeFeld(f, n > 0 ? n : cUndef);
}

// A depth shown in the project's height system (the conversion is its own inverse).
double NN(double z)
{
    // An undefined depth comes back unchanged, so it can still be recognised with istBad after the
    // conversion.
    return Prj.Opt.mitNN && !istBad(z) ? Prj.FilterNN(z) : z;
}

// Without a DistLst the length is cUndef and not 0, so a missing line can be told from an empty
// one.
double DistLaenge()
{
    return DistLst ? DistLst->getLength2() : cUndef;
}

} // namespace

// Creates all three tabs whatever the well type is; FormActivate decides which are shown. Label
// texts, FLen and the box for keeping filter lines depend on the type read here, so a change of
// type needs a new dialog, and ZeigeVorschlagDlg makes one for each call.
TgrVorschlagDlg::TgrVorschlagDlg(QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("grVorschlagDlg"));
    setWindowTitle(QStringLiteral("Brunnen: Vorschlag"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    // OK has no button of its own here: Close after an apply is OK.
    TBApply->setVisible(false);
    TBExit->setToolTip(QStringLiteral("Schließen"));
    TBAnwenden = AddTBButton("TBAnwenden", 22, QStringLiteral("Anwenden und weiter arbeiten"));
    TBHilfe = AddTBHelp("TBHilfe", cHilfeBrunnen);
    Seiten = new QTabWidget(this);
    Seiten->setObjectName(QStringLiteral("PageControl"));
    main->addWidget(Seiten);
    const bool nn = Prj.Opt.mitNN;

    TSTB = new QWidget;
    auto* gb = new QGridLayout(TSTB);
    BrzVDimFld = Feld(TSTB, gb, 0, "BrzVDimFld", QStringLiteral("Aus Vordimensionierung"),
                      QStringLiteral("iiiii"), nullptr, true);
    BrZAktFld = Feld(TSTB, gb, 1, "BrZAktFld", QStringLiteral("Aktuelle Anzahl"), QStringLiteral("iiiii"),
                     nullptr, true);
    BrzNeuFld = Feld(TSTB, gb, 2, "BrzNeuFld", QStringLiteral("&Neue Anzahl"), QStringLiteral("iiiii"));
    BrAbstFld =
        Feld(TSTB, gb, 3, "BrAbstFld", QStringLiteral("&Mittlerer Abstand"), QStringLiteral("####.##"));
    gb->addWidget(new QLabel(QStringLiteral("≈"), TSTB), 3, 2);
    BrTiefeFld = Feld(TSTB, gb, 4, "BrTiefeFld", QStringLiteral("B&runnentiefe"), QStringLiteral("####.##"),
                      &BrTiefeLab);
    dBrGrFld =
        Feld(TSTB, gb, 5, "dBrGrFld", QStringLiteral("Abstand &Brunnen-Grube"), QStringLiteral("##.##"));
    dBrGrFld->SetRangeLo(QStringLiteral("-99,99"));
    dBrGrFld->SetRangeHi(QStringLiteral("99,99"));
    ErhalteSpFLinienChk = new QCheckBox(QStringLiteral("&Spülfiterlinien erhalten"), TSTB);
    ErhalteSpFLinienChk->setObjectName(QStringLiteral("ErhalteSpFLinienChk"));
    ErhalteSpFLinienChk->setChecked(true);
    gb->addWidget(ErhalteSpFLinienChk, 6, 0, 1, 3);
    gb->setRowStretch(7, 1);
    Seiten->addTab(TSTB, QStringLiteral("Brunnen"));

    TSSi = new QWidget;
    auto* gs = new QGridLayout(TSSi);
    SiZVDimFld = Feld(TSSi, gs, 0, "SiZVDimFld", QStringLiteral("Aus Vordimensionierung"),
                      QStringLiteral("iii"), nullptr, true);
    SiZAktFld = Feld(TSSi, gs, 1, "SiZAktFld", QStringLiteral("Aktuelle Anzahl"), QStringLiteral("iii"),
                     &SiZAktLab, true);
    SiZNeuFld =
        Feld(TSSi, gs, 2, "SiZNeuFld", QStringLiteral("Neue Anzahl"), QStringLiteral("iii"), &SiZNeuLab);
    SiAbstFld =
        Feld(TSSi, gs, 3, "SiAbstFld", QStringLiteral("&Mittlerer Abstand"), QStringLiteral("####.##"));
    // The slot spacing is a result. BerechneBrAbst derives it from the number of slots and the
    // extent of the drawing, so it is not open for typing.
    SiAbstFld->setEnabled(false);
    gs->addWidget(new QLabel(QStringLiteral("≈"), TSSi), 3, 2);
    SiTiefeFld = Feld(TSSi, gs, 4, "SiTiefeFld", QStringLiteral("Schlitztiefe"), QStringLiteral("####.##"),
                      &SiTiefeLab);
    SiRandAbstFld = Feld(TSSi, gs, 5, "SiRandAbstFld", QStringLiteral("Abstand von dieser Seite"),
                         QStringLiteral("##.##"));
    auto* ausr = new QWidget(TSSi);
    auto* al = new QHBoxLayout(ausr);
    al->setContentsMargins(0, 0, 0, 0);
    al->addWidget(new QLabel(QStringLiteral("Ausrichtung"), ausr));
    siHorizChk = new QRadioButton(QStringLiteral("horizontal"), ausr);
    siHorizChk->setObjectName(QStringLiteral("siHorizChk"));
    siVertChk = new QRadioButton(QStringLiteral("vertikal"), ausr);
    siVertChk->setObjectName(QStringLiteral("siVertChk"));
    siHorizChk->setChecked(true);
    al->addWidget(siHorizChk);
    al->addWidget(siVertChk);
    gs->addWidget(ausr, 6, 0, 1, 3);
    SiMinLenFld =
        Feld(TSSi, gs, 7, "SiMinLenFld", QStringLiteral("Mindestschlitzlänge"), QStringLiteral("##.##"));
    gs->setRowStretch(8, 1);
    Seiten->addTab(TSSi, QStringLiteral("Sickerschlitze"));

    TSDp = new QWidget;
    auto* gd = new QGridLayout(TSDp);
    DpMinAbstFld =
        Feld(TSDp, gd, 0, "DpMinAbstFld", QStringLiteral("Mindestabstand"), QStringLiteral("###.#"));
    AbsZielFld =
        Feld(TSDp, gd, 1, "AbsZielFld", QStringLiteral("Absenkziel"), QStringLiteral("####.##"), &hAbsLab);
    DpTiefeEingRB = new QRadioButton(QStringLiteral("einheitlicher Wert"), TSDp);
    DpTiefeEingRB->setObjectName(QStringLiteral("DpTiefeEingRB"));
    DpTiefeBauGrRB = new QRadioButton(QStringLiteral("wie Baugrubentiefe"), TSDp);
    DpTiefeBauGrRB->setObjectName(QStringLiteral("DpTiefeBauGrRB"));
    DpTiefeBauGrRB->setChecked(true);
    gd->addWidget(DpTiefeEingRB, 2, 0);
    auto* bg = new QHBoxLayout;
    bg->addWidget(DpTiefeBauGrRB);
    bg->addWidget(new QLabel(QStringLiteral("+"), TSDp));
    // Made without Feld because it shares a line with the radio button and two texts instead of
    // filling a grid row of its own.
    cSohleFld = new TOvcPictureField(TSDp);
    cSohleFld->setObjectName(QStringLiteral("cSohleFld"));
    cSohleFld->SetPictureMask(QStringLiteral("#.##"));
    cSohleFld->setFixedWidth(50);
    bg->addWidget(cSohleFld);
    bg->addWidget(new QLabel(QStringLiteral("m"), TSDp));
    bg->addStretch();
    gd->addLayout(bg, 3, 0, 1, 3);
    DpInnereGrChk = new QCheckBox(QStringLiteral("auch auf innere Gruben"), TSDp);
    DpInnereGrChk->setObjectName(QStringLiteral("DpInnereGrChk"));
    gd->addWidget(DpInnereGrChk, 4, 0, 1, 3);
    gd->setRowStretch(5, 1);
    Seiten->addTab(TSDp, QStringLiteral("Dimpunkte"));

    const int BrT = Prj.Opt.BrT;
    if (BrT == 3) {
        BrTiefeLab->setText(QStringLiteral("Filtertiefe"));
        Seiten->setTabText(0, QStringLiteral("Spülfilter"));
        const auto* sp = dynamic_cast<const TSpBrLst*>(BrLst.get());
        FLen = sp && sp->BrZ > 0 ? sp->getLength3() : 0;
        // For type 3 the length comes from the filters already placed; with none, or with a length
        // of 0, the distribution line is used instead.
        if (istBad(FLen) || FLen == 0) FLen = DistLaenge();
        // Without existing filter strings there is nothing to keep. The box is cleared and locked,
        // so applying always takes the path that distributes anew.
        if (!sp || sp->FilterstrangZahl() == 0) {
            ErhalteSpFLinienChk->setChecked(false);
            ErhalteSpFLinienChk->setEnabled(false);
        }
    }
    else {
        BrTiefeLab->setText(QStringLiteral("Brunnentiefe"));
        FLen = DistLaenge();
        ErhalteSpFLinienChk->hide();
    }
    if (BrT >= 1 && BrT <= 3) {
        DpInnereGrChk->setEnabled(GrubenManager.hatInnereGruben());
        (GrfOpt.DpTiefeWieGrube ? DpTiefeBauGrRB : DpTiefeEingRB)->setChecked(true);
        if (nn) {
            BrTiefeLab->setText(BrTiefeLab->text() + QStringLiteral(" (NN)"));
            hAbsLab->setText(hAbsLab->text() + QStringLiteral(" (NN)"));
        }
    }
    if (nn) SiTiefeLab->setText(SiTiefeLab->text() + QStringLiteral(" (NN)"));

    // Connected after the tabs are in place: adding the first tab makes it the current one, and
    // the signal would run AfterPageChange in the middle of the build.
    connect(Seiten, &QTabWidget::currentChanged, this, [this] { AfterPageChange(); });
    connect(BrzNeuFld, &TOvcBaseEntryField::Exited, this, [this] { BrzNeuFldExit(); });
    connect(SiZNeuFld, &TOvcBaseEntryField::Exited, this, [this] { SiZNeuFldExit(); });
    connect(BrAbstFld, &TOvcBaseEntryField::Exited, this, [this] { BrAbstFldExit(); });
    connect(BrTiefeFld, &TOvcBaseEntryField::Exited, this, [this] { BrTiefeFldExit(BrTiefeFld); });
    connect(SiTiefeFld, &TOvcBaseEntryField::Exited, this, [this] { BrTiefeFldExit(SiTiefeFld); });
    connect(dBrGrFld, &TOvcBaseEntryField::Exited, this, [this] { dBrGrFldExit(); });
    connect(SiRandAbstFld, &TOvcBaseEntryField::Exited, this, [this] { BerechneBrAbst(); });
    connect(siHorizChk, &QRadioButton::clicked, this, [this] { BerechneBrAbst(); });
    connect(siVertChk, &QRadioButton::clicked, this, [this] { BerechneBrAbst(); });
    // This value and the minimum distance below are stored as soon as the field is left, not on
    // applying, so they remain when the dialog is closed without a proposal. An undefined entry
    // keeps the old value.
    connect(cSohleFld, &TOvcBaseEntryField::Exited, this, [this] {
        const double v = Wert(cSohleFld);
        if (!istBad(v)) DpLst->cSohle = v;
    });
    connect(DpMinAbstFld, &TOvcBaseEntryField::Exited, this, [this] {
        const double v = Wert(DpMinAbstFld);
        if (!istBad(v)) Cfg.GrfAllg.minDPDist = v;
    });
    connect(AbsZielFld, &TOvcBaseEntryField::Exited, this, [this] {
        double v = Wert(AbsZielFld);
        if (istBad(v)) v = 0;
        // The test is on the converted value: an entry that means depth 0 is no usable target, so
        // the field is emptied and the choice goes to the pit depth.
        if (NN(v) == 0) {
            SetzeFeld(AbsZielFld, cUndef);
            DpTiefeBauGrRB->setChecked(true);
        }
    });
    StdFormCreate(TGroesse::Frei);
}

// Loads the fields from the project and picks the tabs. The number proposed is that of the wells
// or slots already there, or the one from the preliminary design when there are none.
void TgrVorschlagDlg::FormActivate()
{
    const int BrT = Prj.Opt.BrT;
    const double TSt = Prj.GwL.TSt;
    // Limits a depth field to the span between 0 and TSt. The conversion can reverse the order,
    // hence min and max: if it turned 0 and 12 into 100 and 88, the range would have to be 88 to
    // 100. Without a valid TSt no range is set.
    const auto tiefenBereich = [TSt](TOvcPictureField* f) {
        if (istBad(TSt)) return;
        const double a = NN(0), b = NN(TSt);
        f->SetRangeLo(Q(FloatToStrFix(std::min(a, b), 2, false)));
        f->SetRangeHi(Q(FloatToStrFix(std::max(a, b), 2, false)));
    };
    if (BrT >= 1 && BrT <= 3) {
        // The distance in force when the dialog opens. WendeBrunnenVorschlagAn compares with it to
        // see whether the distribution line must be rebuilt.
        FdBrGr = GrfOpt.dBrGrGrf;
        Setze(dBrGrFld, GrfOpt.dBrGrGrf);
        Setze(DpMinAbstFld, Cfg.GrfAllg.minDPDist, 1);
        // Design points that share one depth supply the target from the first of them. With
        // differing depths or no points, the stored option is used.
        const double dpT =
            DpLst->Count() > 0 && DpLst->TiefeGleich() ? DpLst->GetDimPnt(0)->P1.z : GrfOpt.DpTiefe;
        Setze(AbsZielFld, NN(dpT));
        Setze(cSohleFld, DpLst->cSohle);
        tiefenBereich(AbsZielFld);
        const int c = BrLst->BrZ > 0 ? BrLst->BrZ : Prj.BrAnl.BrZ;
        SetzeZahl(BrzVDimFld, Prj.BrAnl.BrZ);
        SetzeZahl(BrzNeuFld, c);
        SetzeFeld(BrZAktFld, BrLst->BrZ);
        if (BrT != 3) {
            // A line of 120 m with 8 wells shows a mean spacing of 15. Without a length or a
            // number the field stays empty.
            Setze(BrAbstFld, !istBad(FLen) && FLen > 0 && c > 0 ? FLen / c : cUndef);
        }
        else if (!istBad(GrfOpt.BrAbstAufLinie)) {
            if (c > 0) Setze(BrAbstFld, FLen / c);
            // A stored spacing takes precedence over the number set above, which is worked out
            // again from it; a stored spacing of 0 empties the field.
            SetzeZahl(BrzNeuFld, GrfOpt.BrAbstAufLinie != 0 ? VorschlagBrZ(FLen, GrfOpt.BrAbstAufLinie) : 0);
        }
        else {
            SetzeFeld(BrAbstFld, cUndef);
        }
        Setze(BrTiefeFld, NN(GrfOpt.BrTiefe));
        tiefenBereich(BrTiefeFld);
    }
    if (BrT == 4) {
        VorschlagSiAusrichtung = GetSiAusrichtung();
        // The minimum length at opening. done compares with it to decide whether the settings file
        // has to be written.
        SiMinLen = Cfg.Konst.cSiMinLen;
        mitPolygon = GrubenManager.getPolygonZahl() > 0 || GrubenManager.getKreisZahl() > 0;
        // With polygon or circular pits the rows are counted in the chosen direction; otherwise
        // the size of the list is the number.
        SiZNetto = mitPolygon ? ZaehleSiReihen(VorschlagSiAusrichtung) : BrLst->BrZ;
        SetzeFeld(SiZAktFld, SiZNetto);
        SetzeZahl(SiZVDimFld, Prj.SiAnl.SiZ);
        int z = SiZNetto > 0 ? SiZNetto : Prj.SiAnl.SiZ;
        if (GrubenManager.Grubenzahl > 1) {
            SiZNeuLab->setText(SiZNeuLab->text() + QStringLiteral(" (pro Grube)"));
            SiZAktLab->setText(SiZAktLab->text() + QStringLiteral(" (pro Grube)"));
            // From here on the number is per pit. The remainder is dropped: 7 in 2 pits becomes 3
            // each, and 1 in 2 pits becomes 0, which SetzeZahl shows as an empty field.
            z /= GrubenManager.Grubenzahl;
        }
        SetzeZahl(SiZNeuFld, z);
        Setze(SiTiefeFld, NN(GrfOpt.BrTiefe));
        Setze(SiRandAbstFld, Prj.SiAnl.RandAbst);
        if (mitPolygon) {
            Setze(SiMinLenFld, Cfg.Konst.cSiMinLen);
        }
        else {
            SiMinLenFld->setEnabled(false);
        }
        (VorschlagSiAusrichtung == 1 ? siVertChk : siHorizChk)->setChecked(true);
        tiefenBereich(SiTiefeFld);
        BerechneBrAbst();
        Seiten->setTabVisible(0, false);
        Seiten->setTabVisible(2, false);
        Seiten->setCurrentIndex(1);
        SiZNeuFld->setFocus();
    }
    else {
        Seiten->setTabVisible(1, false);
        // The slot tab is hidden in this branch, so a remembered 1 falls back to the first tab.
        if (VorschlagSeite == 1) VorschlagSeite = 0;
        Seiten->setCurrentIndex(VorschlagSeite);
        (VorschlagSeite == 2 ? DpMinAbstFld : BrzNeuFld)->setFocus();
    }
    // Needed because currentChanged does not fire when the wanted tab is already the current one.
    AfterPageChange();
}

// Sets the title and the Apply button for the visible tab. Wells and slots need a number above 0.
// Design points need none, and a missing depth is reported when they are applied.
void TgrVorschlagDlg::AfterPageChange()
{
    QWidget* s = Seiten->currentWidget();
    if (s == TSTB) {
        setWindowTitle(Q(BrTNameOf(Prj.Opt.BrT)) + QStringLiteral(":  Vorschlag"));
        TBAnwenden->setEnabled(Anzahl(BrzNeuFld) > 0);
    }
    else if (s == TSSi) {
        setWindowTitle(Q(BrTNameOf(Prj.Opt.BrT)) + QStringLiteral(":  Vorschlag"));
        TBAnwenden->setEnabled(Anzahl(SiZNeuFld) > 0);
    }
    else {
        setWindowTitle(QStringLiteral("Dimensionierungspunkte:  Vorschlag"));
        TBAnwenden->setEnabled(true);
    }
}

// Derives the spacing from the number: for slots from the extent of the drawing, the edge distance
// and the direction, for wells from the distribution line. The way back from spacing to number is
// in BrAbstFldExit.
void TgrVorschlagDlg::BerechneBrAbst()
{
    if (Prj.Opt.BrT == 4) {
        const int n = Anzahl(SiZNeuFld);
        double r = Wert(SiRandAbstFld);
        // No edge distance entered counts as 0.
        if (istBad(r)) r = 0;
        const TRealRect a = GrLst ? GrLst->GetAreaRect() : TRealRect{};
        const double dx = std::fabs(a.Right - a.Left), dy = std::fabs(a.Top - a.Bottom);
        if (!siHorizChk->isChecked() && !siVertChk->isChecked()) {
            SetzeFeld(SiAbstFld, cUndef);
            return;
        }
        Setze(SiAbstFld, VorschlagSiAbst(dx, dy, r, n, siHorizChk->isChecked()));
        return;
    }
    Setze(BrAbstFld, VorschlagBrAbst(DistLaenge(), Anzahl(BrzNeuFld)));
}

// Does nothing without an edit, so merely passing through the field keeps the spacing. An empty
// number, 0 or less becomes 1, and the mark is cleared so that leaving the field again does not
// recompute.
void TgrVorschlagDlg::BrzNeuFldExit()
{
    if (!BrzNeuFld->Modified()) return;
    if (Anzahl(BrzNeuFld) <= 0) SetzeFeld(BrzNeuFld, 1);
    BrzNeuFld->SetModified(false);
    BerechneBrAbst();
    TBAnwenden->setEnabled(Anzahl(BrzNeuFld) > 0);
}

// The slot counterpart of BrzNeuFldExit. BerechneBrAbst finds the slot formula through the well
// type, so the call is the same.
void TgrVorschlagDlg::SiZNeuFldExit()
{
    if (!SiZNeuFld->Modified()) return;
    if (Anzahl(SiZNeuFld) <= 0) SetzeFeld(SiZNeuFld, 1);
    SiZNeuFld->SetModified(false);
    BerechneBrAbst();
    TBAnwenden->setEnabled(Anzahl(SiZNeuFld) > 0);
}

// Turns a typed spacing into a number of wells. 0 is treated like an empty field, and an empty
// field is refilled with the spacing that fits the present number.
void TgrVorschlagDlg::BrAbstFldExit()
{
    if (!BrAbstFld->Modified()) return;
    double s = Wert(BrAbstFld);
    if (s == 0) {
        SetzeFeld(BrAbstFld, cUndef);
        s = cUndef;
    }
    if (istBad(s)) {
        BerechneBrAbst();
        s = Wert(BrAbstFld);
    }
    BrAbstFld->SetModified(false);
    // A spacing that is still undefined, or negative, gives 0 wells, and Apply is locked until a
    // usable value is entered.
    const int n = !istBad(s) && s > 0 ? VorschlagBrZ(FLen, s) : 0;
    SetzeFeld(BrzNeuFld, n);
    TBAnwenden->setEnabled(n > 0);
}

// Shared by the depth fields of wells and slots. Each has its own flag, so applying takes the
// value even if the field's Modified mark has been reset in the meantime.
void TgrVorschlagDlg::BrTiefeFldExit(TOvcPictureField* Fld)
{
    if (!Fld->Modified()) return;
    (Fld == BrTiefeFld ? FBrTiefeGeaendert : FSiTiefeGeaendert) = true;
    const double v = Wert(Fld);
    // The test is on the converted depth, so with NN heights it is the entry standing for depth 0
    // that is refused. The field is emptied and gets the focus back.
    if (!istBad(v) && NN(v) == 0) {
        SetzeFeld(Fld, cUndef);
        ErrorMsg(cEingabenFehler);
        Fld->setFocus();
    }
}

void TgrVorschlagDlg::dBrGrFldExit()
{
    if (!dBrGrFld->Modified()) return;
    FdBrGrGeaendert = true;
    const double v = Wert(dBrGrFld);
    // For type 3 a new distance clears the box for keeping filter lines, so applying distributes
    // the filters anew instead of renewing the old lines.
    if (Prj.Opt.BrT == 3 && !istBad(v) && v != 0 && v != GrfOpt.dBrGrGrf)
        ErhalteSpFLinienChk->setChecked(false);
    if (!istBad(v) && v != GrfOpt.dBrGrGrf) {
        // The option changes here already, before anything is applied. The distribution line is
        // not rebuilt until WendeBrunnenVorschlagAn, which notices the change through FdBrGr.
        GrfOpt.dBrGrGrf = v;
        BerechneBrAbst();
    }
}

// Works in a fixed order: field values into the global options, then the wells or slots, then
// recalculation and repainting. The objects are created from those options, so storing them must
// come first. An undefined depth or distance leaves its option unchanged.
void TgrVorschlagDlg::WendeBrunnenVorschlagAn()
{
    const int BrT = Prj.Opt.BrT;
    if (FBrTiefeGeaendert || BrTiefeFld->Modified()) {
        const double v = Wert(BrTiefeFld);
        if (!istBad(v)) GrfOpt.BrTiefe = NN(v);
    }
    if (FdBrGrGeaendert || dBrGrFld->Modified()) {
        const double v = Wert(dBrGrFld);
        if (!istBad(v)) GrfOpt.dBrGrGrf = v;
        // The rebuild must precede the distribution below, where type 3 also reads the line's
        // length. Updating FdBrGr spares a second rebuild when the same distance is applied again.
        if (GrfOpt.dBrGrGrf != FdBrGr && DistLst) {
            DistLst->BuildLst();
            FdBrGr = GrfOpt.dBrGrGrf;
        }
    }
    FBrTiefeGeaendert = FdBrGrGeaendert = false;
    int n = Anzahl(BrzNeuFld);
    if (BrT == 4) {
        if (FSiTiefeGeaendert || SiTiefeFld->Modified()) {
            const double v = Wert(SiTiefeFld);
            if (!istBad(v)) GrfOpt.BrTiefe = NN(v);
        }
        FSiTiefeGeaendert = false;
        n = Anzahl(SiZNeuFld);
    }
    if (BrT == 1 || BrT == 2 || BrT == 7) {
        VerteileBrunnen(n);
    }
    else if (BrT == 3) {
        auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get());
        if (sp && n > 0) {
            sp->SpFZMax = n;
            // Counting down keeps the indices still to be visited valid after a Delete.
            for (int i = sp->Count() - 1; i >= 0; --i)
                if (sp->istEinzelfilter(i)) sp->Delete(i);
            const double l = DistLaenge();
            // Kept as the spacing for the next opening: 90 m and 30 filters store 3. FormActivate
            // then derives the number from it.
            GrfOpt.BrAbstAufLinie = !istBad(l) ? l / n : cUndef;
            if (ErhalteSpFLinienChk->isChecked())
                ErneuereSpuelfilter();
            else
                VerteileBrunnen(n);
        }
    }
    else if (BrT == 4) {
        const double r = Wert(SiRandAbstFld);
        if (!istBad(r)) Prj.SiAnl.RandAbst = r;
        const double m = Wert(SiMinLenFld);
        // The field is disabled when there are no polygon or circular pits; its content is then
        // ignored.
        if (!istBad(m) && SiMinLenFld->isEnabled()) Cfg.Konst.cSiMinLen = m;
        VorschlagSiAusrichtung = siHorizChk->isChecked() ? 0 : 1;
        SiZNetto = n;
        ErzeugeSchlitzVorschlag(n, static_cast<std::uint8_t>(VorschlagSiAusrichtung), Prj.SiAnl.RandAbst);
        // n is what was asked for. The rows are counted again after creation so that the field
        // shows what is there.
        SiZNetto = ZaehleSiReihen(VorschlagSiAusrichtung);
        SetzeFeld(SiZAktFld, SiZNetto);
    }
    if (BrLst->Count() > 0) InvalidateLayer(lyBrPnt);
    GrafikNeuBerechnen(true);
    AbsenkungBerechenbar();
    FensterNachricht(fcNeuZeichnen);
    FensterNachricht(fcNeuBerechnen, 4);
}

// Replaces all design points by new ones at the pits. An undefined target depth is reported before
// the list is cleared, so the existing points are still there when it returns false.
bool TgrVorschlagDlg::WendeDpVorschlagAn()
{
    const double v = Wert(AbsZielFld);
    if (istBad(v)) {
        EingabeFehler(AbsZielFld);
        return false;
    }
    const double d = NN(v);
    if (v > 0) GrfOpt.DpTiefe = d;
    DpLst->Clear();
    const bool wieGrube = DpTiefeBauGrRB->isChecked();
    ErzeugeDimPunkteAnGruben(wieGrube, !DpInnereGrChk->isChecked(), DpLst->cSohle);
    if (DpLst->Count() > 0) InvalidateLayer(lyDPnt);
    DpLst->AbsBem = wieGrube ? GrfOpt.DpTiefe : d;
    if (BrLst->Count() > 0) InvalidateLayer(lyBrPnt);
    GrafikNeuBerechnen(true);
    AbsenkungBerechenbar();
    FensterNachricht(fcNeuBerechnen, 4);
    const double m = Wert(DpMinAbstFld);
    if (!istBad(m)) Cfg.GrfAllg.minDPDist = m;
    GrfOpt.DpTiefe = d;
    GrfState.AbsBerechenbar = DpLst->QBem > 0;
    BrLst->Update();
    return true;
}

// Applies whichever tab is visible. If the design points are refused, nothing below runs and
// AnwendenClicked keeps its value; otherwise the project is marked as changed and the views are
// refreshed.
void TgrVorschlagDlg::TBAnwendenClick()
{
    if (!TBAnwenden->isEnabled()) return;
    QWidget* s = Seiten->currentWidget();
    if (s == TSDp) {
        if (!WendeDpVorschlagAn()) return;
    }
    else {
        WendeBrunnenVorschlagAn();
    }
    GrfState.SetChanged();
    AnwendenClicked = true;
    if (GrfState.ZeigeNass && GrLst) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
    AktualisiereAmpel();
    FensterRefresh();
    // The estimates from before applying are replaced by results: BrLst supplies the spacing of
    // the objects now placed, and for slots the rows are counted once more.
    if (Prj.Opt.BrT == 4) {
        SiZNetto = ZaehleSiReihen(VorschlagSiAusrichtung);
        SetzeFeld(SiZAktFld, SiZNetto);
        BrLst->BerechneBrAbst();
        Setze(SiAbstFld, BrLst->BrAbst);
    }
    else if (s == TSTB) {
        SetzeFeld(BrZAktFld, Anzahl(BrzNeuFld));
        Setze(BrAbstFld, BrLst->BrAbst);
    }
}

void TgrVorschlagDlg::TBClick(QAction* Sender)
{
    if (Sender == TBAnwenden) {
        TBAnwendenClick();
    }
    else if (Sender == TBExit) {
        // Once a proposal has been applied, the changes are already in the project and closing
        // does not take them back. The result must then be mrOk so that the caller learns of them.
        done(AnwendenClicked ? mrOk : mrCancel);
    }
    else if (Sender == TBHilfe) {
        // Slots have their own help topic; the other two tabs share that of the wells.
        ZeigeHilfe(Seiten->currentWidget() == TSSi ? cHilfeSchlitze : cHilfeBrunnen);
    }
    else {
        TDnDialog::TBClick(Sender);
    }
}

// Runs on every way of closing, so the depth choice and the open tab are remembered after a cancel
// as well.
void TgrVorschlagDlg::done(int r)
{
    const int BrT = Prj.Opt.BrT;
    if (BrT >= 1 && BrT <= 3) {
        GrfOpt.DpTiefeWieGrube = DpTiefeBauGrRB->isChecked();
        VorschlagSeite = Seiten->currentIndex();
    }
    else if (BrT == 4 && Cfg.Konst.cSiMinLen != SiMinLen) {
        // A minimum slot length applied goes into the settings file at once.
        CfgIni.WriteFloat("Konstanten", "cSiMinLen", Cfg.Konst.cSiMinLen);
        CfgIni.UpdateFile();
    }
    TDnDialog::done(r);
}

// The spacing field is read after the modal run, which works because dlg lives until the function
// returns. It fills BrAbstAufLinie only while that is undefined; a spacing stored earlier, for
// instance by applying type 3, is kept.
bool ZeigeVorschlagDlg()
{
    TgrVorschlagDlg dlg;
    const bool ok = ExecModal(dlg) == mrOk;
    if (istBad(GrfOpt.BrAbstAufLinie)) {
        const double s = Wert(dlg.BrAbstFld);
        if (!istBad(s)) GrfOpt.BrAbstAufLinie = s;
    }
    return ok;
}
