/*
 * Sets the depths of pit lines, wells, dimensioning points and auxiliary lines, either as new
 * values or as a common change in height. FormActivate copies the current settings into members
 * such as FGr and FBr, the bindings in Felder move them to and from the fields, and Eingabe hands
 * them out again as depths. On OK, done applies only the page in front, through T. The margin
 * cSohle is the exception: it goes to DpLst while the dialog is open, so done has to put it back
 * on Cancel.
 */
#include "grTiefenDlg.h"

#include "dnTypes.h"
#include "grBasis.h"
#include "grFeld.h"
#include "grObj.h"
#include "hgTools.h"
#include "ovcEntry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so that it can be created, named and assigned in one
// expression.
template <class T> T* Named(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// The buddy receives the focus when the letter after & in the text is pressed with Alt.
QLabel* Label(QWidget* parent, const char* name, const QString& text, QWidget* buddy = nullptr)
{
    auto* l = Named(new QLabel(text, parent), name);
    if (buddy) l->setBuddy(buddy);
    return l;
}

QCheckBox* Schalter(QWidget* parent, const char* name, const QString& text)
{
    return Named(new QCheckBox(text, parent), name);
}

// BrT 4 stands for drainage slits, as the texts set in FormActivate show; other values count as
// wells.
bool Brunnenmodus()
{
    return Prj.Opt.BrT != 4;
}

} // namespace

TTiefenDlg::TTiefenDlg(QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("TiefenDlg"));
    setWindowTitle(QStringLiteral("Einstellung der Tiefen"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", cTiefenHelpCtx);
    PageControl = Named(new QTabWidget(this), "PageControl");
    main->addWidget(PageControl);

    // --- "absolut"
    TS1 = Named(new QWidget, "TS1");
    auto* g = new QGridLayout(TS1);
    GrTiefeFld = NeuesZahlFeld(TS1, "GrTiefeFld");
    TiefeGrLab = Label(TS1, "TiefeGrLab", QStringLiteral("Tiefe &Baugrubensohle"), GrTiefeFld);
    TiefeGrChk = Schalter(TS1, "TiefeGrChk", QStringLiteral(" für alle &Linien übernehmen"));
    g->addWidget(TiefeGrLab, 0, 0);
    g->addWidget(GrTiefeFld, 0, 1);
    g->addWidget(TiefeGrChk, 0, 2);

    BrTiefeFld = NeuesZahlFeld(TS1, "BrTiefeFld");
    hTaLab = Label(TS1, "hTaLab", QStringLiteral("Brunnentiefe"), BrTiefeFld);
    Label2 = Label(TS1, "Label2", QStringLiteral("+"));
    mEffFld = NeuesZahlFeld(TS1, "mEffFld", 50);
    mEffFld->setEnabled(false);
    TiefeBrChk = Schalter(TS1, "TiefeBrChk", QStringLiteral("&für alle Brunnen übernehmen"));
    auto* br = new QHBoxLayout;
    br->setContentsMargins(0, 0, 0, 0);
    br->addWidget(BrTiefeFld);
    br->addWidget(Label2);
    br->addWidget(mEffFld);
    br->addStretch();
    g->addWidget(hTaLab, 1, 0);
    g->addLayout(br, 1, 1);
    g->addWidget(TiefeBrChk, 1, 2);

    SollAbsFld = NeuesZahlFeld(TS1, "SollAbsFld");
    SollAbsLab = Label(TS1, "SollAbsLab", QStringLiteral("Sollabsenkung &Dim. Punkte"), SollAbsFld);
    SollAbsGleichChk = Schalter(TS1, "SollAbsGleichChk", QStringLiteral(" für alle Punkte übernehmen"));
    g->addWidget(SollAbsLab, 2, 0);
    g->addWidget(SollAbsFld, 2, 1);
    g->addWidget(SollAbsGleichChk, 2, 2);

    auto* rbPan = new QWidget(TS1);
    auto* rl = new QVBoxLayout(rbPan);
    rl->setContentsMargins(16, 0, 0, 0);
    BaugrubeRB = Named(new QRadioButton(QStringLiteral("wie Baugrubentiefe"), rbPan), "BaugrubeRB");
    EingabeRB = Named(new QRadioButton(QStringLiteral("einheitlicher Wert"), rbPan), "EingabeRB");
    // Only a start value. With wells, FormActivate sets the choice from GrfOpt.DpTiefeWieGrube;
    // with slits both buttons are disabled and this one stays selected.
    BaugrubeRB->setChecked(true);
    rl->addWidget(EingabeRB);
    rl->addWidget(BaugrubeRB);
    cSohleFld = NeuesZahlFeld(TS1, "cSohleFld", 45);
    Label8 = Label(TS1, "Label8", QStringLiteral("+"));
    Label9 = Label(TS1, "Label9", QStringLiteral("m"));
    auto* cs = new QHBoxLayout;
    cs->setContentsMargins(0, 0, 0, 0);
    cs->addWidget(Label8);
    cs->addWidget(cSohleFld);
    cs->addWidget(Label9);
    cs->addStretch();
    SollAbsGrubeChk = Schalter(TS1, "SollAbsGrubeChk", QStringLiteral(" für alle Punkte übernehmen"));
    g->addWidget(rbPan, 3, 0);
    g->addLayout(cs, 3, 1);
    g->addWidget(SollAbsGrubeChk, 3, 2);

    TiefeHlFld = NeuesZahlFeld(TS1, "TiefeHlFld");
    TiefeHLLab = Label(TS1, "TiefeHLLab", QStringLiteral("Tiefe von &Hilfslinien"), TiefeHlFld);
    TiefeHlChk = Schalter(TS1, "TiefeHlChk", QStringLiteral(" für &alle Linien übernehmen"));
    HlOhneTiefeChk = Schalter(TS1, "HlOhneTiefeChk", QStringLiteral("Erstelle Hilfslinien &ohne Tiefe"));
    g->addWidget(TiefeHLLab, 4, 0);
    g->addWidget(TiefeHlFld, 4, 1);
    g->addWidget(TiefeHlChk, 4, 2);
    g->addWidget(HlOhneTiefeChk, 5, 0, 1, 3);
    g->setRowStretch(6, 1);
    PageControl->addTab(TS1, QStringLiteral("absolut"));

    // --- "relativ"
    TS2 = Named(new QWidget, "TS2");
    auto* g2 = new QGridLayout(TS2);
    dRelFld = NeuesZahlFeld(TS2, "dRelFld");
    dzLab1 = Label(TS2, "dzLab1", QStringLiteral("Höhenänderung"), dRelFld);
    dzLab2 = Label(TS2, "dzLab2", QStringLiteral("Δz"));
    SBRichtung = Named(new QToolButton(TS2), "SBRichtung");
    SBRichtung->setAutoRaise(true);
    SBRichtung->setFocusPolicy(Qt::NoFocus);
    SBRichtung->setFixedWidth(24);
    g2->addWidget(dzLab1, 0, 0);
    g2->addWidget(dzLab2, 0, 1);
    g2->addWidget(dRelFld, 0, 2);
    g2->addWidget(new QLabel(QStringLiteral("m"), TS2), 0, 3);
    g2->addWidget(SBRichtung, 0, 4);
    Label1 = Label(TS2, "Label1", QStringLiteral("Anwenden auf:"));
    BrChk = Schalter(TS2, "BrChk", QStringLiteral("&Brunnen"));
    DpChk = Schalter(TS2, "DpChk", QStringLiteral("&Dimensionierungspunkte"));
    GrChk = Schalter(TS2, "GrChk", QStringLiteral("Bau&grubenlinien"));
    KpChk = Schalter(TS2, "KpChk", QStringLiteral("&Kontroll-Punkte"));
    g2->addWidget(Label1, 1, 0, 1, 5);
    g2->addWidget(BrChk, 2, 0, 1, 5);
    g2->addWidget(DpChk, 3, 0, 1, 5);
    g2->addWidget(GrChk, 4, 0, 1, 5);
    g2->addWidget(KpChk, 5, 0, 1, 5);
    g2->setRowStretch(6, 1);
    g2->setColumnStretch(5, 1);
    PageControl->addTab(TS2, QStringLiteral("relativ"));

    // Depth fields in the project's height system; an unchanged field keeps its depth exactly.
    const auto tiefe = [this](TOvcPictureField* f, double& z) -> TBindZeile& {
        // z refers to a member of the dialog, so the two lambdas stay valid after this helper has
        // returned.
        return Felder
            .Zahl(
                f, [&z] { return Prj.FilterNN(z); },
                [&z](double v) {
                    // FilterNN converts in both directions, depth to height and back, so it has to
                    // be its own inverse. Without the comparison, rounding on the way there and
                    // back could alter a depth nobody edited.
                    if (!(v == Prj.FilterNN(z))) z = Prj.FilterNN(v);
                })
            .Maske(QStringLiteral("####.##"));
    };
    tiefe(GrTiefeFld, FGr);
    tiefe(BrTiefeFld, FBr);
    tiefe(SollAbsFld, FSollAbs);
    tiefe(TiefeHlFld, FHl);
    // Display only: FMeff is derived from the well depth and is renewed by AktualisiereMEff.
    Felder.Anzeige(mEffFld, [this] { return FMeff; }).Maske(QStringLiteral("##.##"));
    Felder.Zahl(cSohleFld, FcSohle).Maske(QStringLiteral("#.##")).Bereich(0, -cUndef);
    Felder.Zahl(dRelFld, FdRel).Maske(QStringLiteral("####.##"));
    // These switches write into T.A, the same settings that Absolut later takes as its base.
    Felder.Schalter(TiefeGrChk, T.A.TiefeGr);
    Felder.Schalter(TiefeBrChk, T.A.TiefeBr);
    Felder.Schalter(SollAbsGleichChk, T.A.SollAbsGleich);
    Felder.Schalter(SollAbsGrubeChk, T.A.SollAbsGrube);
    Felder.Schalter(TiefeHlChk, T.A.TiefeHl);

    connect(GrTiefeFld, &TOvcBaseEntryField::Exited, this, [this] { GrTiefeFldExit(); });
    connect(SollAbsFld, &TOvcBaseEntryField::Exited, this, [this] { SollAbsFldExit(); });
    connect(BrTiefeFld, &TOvcBaseEntryField::Exited, this, [this] { BrTiefeFldExit(); });
    connect(cSohleFld, &TOvcBaseEntryField::Exited, this, [this] { cSohleFldExit(); });
    connect(dRelFld, &TOvcBaseEntryField::Exited, this, [this] { dRelFldExit(); });
    connect(HlOhneTiefeChk, &QCheckBox::clicked, this, [this] { HlOhneTiefeChkClick(); });
    connect(TiefeBrChk, &QCheckBox::clicked, this, [this] {
        // With wells the entered depth always goes to all of them.
        if (Brunnenmodus()) TiefeBrChk->setChecked(true);
    });

    if (Prj.GwL.GwT == 1) {
        mEffFld->setVisible(false);
        Label2->setVisible(false);
    }
    const bool nn = Prj.Opt.mitNN, gesp = Prj.GwL.istGesp();
    hTaLab->setText(
        nn ? (gesp ? QStringLiteral("Brunnentiefe (NN) / mEff") : QStringLiteral("Brunnentiefe (NN)"))
           : (gesp ? QStringLiteral("Brunnentiefe / mEff") : QStringLiteral("Brunnentiefe")));
    // The value to return to on Cancel and to compare with on OK, taken before cSohleFldExit can
    // write to DpLst.
    FcSohleOrg = DpLst ? DpLst->cSohle : cUndef;
    StdFormCreate(TGroesse::Fest);
}

// Needs DpLst. The members are filled first and Felder.Laden comes after them, since the fields
// show whatever the members hold at that moment.
void TTiefenDlg::FormActivate()
{
    PageControl->setCurrentIndex(0);
    FBr = GrfOpt.BrTiefe;
    FMeff = BrLst ? BrLst->mEff : cUndef;
    if (!Brunnenmodus()) {
        // With slits the target drawdown comes from DpLst->AbsBem and is only shown; the controls
        // for the points are disabled.
        FSollAbs = DpLst->AbsBem;
        hTaLab->setText(QStringLiteral("&Tiefe Sickerschlitze"));
        TiefeBrChk->setText(QStringLiteral("&für alle Schlitze übernehmen"));
        TiefeBrChk->setEnabled(true);
        TiefeBrChk->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{SollAbsFld, cSohleFld, SollAbsLab, SollAbsGleichChk,
                                                          SollAbsGrubeChk, EingabeRB, BaugrubeRB})
            w->setEnabled(false);
    }
    else {
        if (Prj.GwL.istGesp()) SollAbsLab->setText(QStringLiteral("Entspannungstiefe &Dim. Punkte"));
        // If all points lie at the same depth, that depth is offered. With mixed depths, or
        // without points, the default GrfOpt.DpTiefe is used; Count() is tested first so that
        // point 0 exists.
        FSollAbs = DpLst->Count() > 0 && DpLst->TiefeGleich() ? DpLst->GetDimPnt(0)->P1.z : GrfOpt.DpTiefe;
        (GrfOpt.DpTiefeWieGrube ? BaugrubeRB : EingabeRB)->setChecked(true);
        TiefeBrChk->setEnabled(true);
    }
    FGr = GrfOpt.GrTiefe;
    FcSohle = DpLst->cSohle;
    FHl = GrfOpt.HlTiefe;
    Felder.Laden();
    GrTiefeFld->setFocus();
}

// Takes only the question "is there a number" from the field and the value itself from the bound
// member, which is a true depth even when the field shows a height above NN. A member is current
// only after Felder.Speichern, so the exit handlers save before they ask. An emptied field gives
// cUndef, although the member may still hold the previous depth.
double TTiefenDlg::Eingabe(const TOvcPictureField* f) const
{
    if (istBad(FeldZahl(f))) return cUndef;
    double z = cUndef;
    if (f == GrTiefeFld)
        z = FGr;
    else if (f == BrTiefeFld)
        z = FBr;
    else if (f == SollAbsFld)
        z = FSollAbs;
    else if (f == TiefeHlFld)
        z = FHl;
    if (!Prj.Opt.mitNN && (f == BrTiefeFld || f == SollAbsFld) && z == 0) return cUndef;
    return z;
}

TTiefenAbsolut TTiefenDlg::Absolut() const
{
    // Starts from T.A so that settings without a control on this page keep their values.
    TTiefenAbsolut a = T.A;
    a.GrTiefe = Eingabe(GrTiefeFld);
    a.BrTiefe = Eingabe(BrTiefeFld);
    a.SollAbs = Eingabe(SollAbsFld);
    a.HlTiefe = Eingabe(TiefeHlFld);
    a.TiefeGr = TiefeGrChk->isChecked();
    a.TiefeBr = TiefeBrChk->isChecked();
    a.SollAbsGleich = SollAbsGleichChk->isChecked();
    a.SollAbsGrube = SollAbsGrubeChk->isChecked();
    a.TiefeHl = TiefeHlChk->isChecked();
    a.WieBaugrube = BaugrubeRB->isChecked();
    return a;
}

TTiefenRelativ TTiefenDlg::Relativ() const
{
    TTiefenRelativ r;
    // An empty field becomes cUndef instead of the last FdRel. The sign stays as typed;
    // UebernehmeRelativ gets mitNN to interpret it.
    r.dz = istBad(FeldZahl(dRelFld)) ? cUndef : FdRel;
    r.Gr = GrChk->isChecked();
    r.Br = BrChk->isChecked();
    r.Dp = DpChk->isChecked();
    r.Kp = KpChk->isChecked();
    return r;
}

// Relies on FBr being saved already. Only mEffFld is reloaded, so entries in the other fields are
// not touched.
void TTiefenDlg::AktualisiereMEff()
{
    FMeff = Prj.GwL.get_mEff(Eingabe(BrTiefeFld));
    Felder.Laden(mEffFld);
}

void TTiefenDlg::GrTiefeFldExit()
{
    // Leaving an unedited field checks nothing. Clearing the mark before the check also means
    // that, once the focus has been sent back, the user can leave without the same check running
    // again.
    if (!GrTiefeFld->Modified()) return;
    GrTiefeFld->SetModified(false);
    Felder.Speichern();
    // The comparison uses the well depth stored in GrfOpt, not the one on the form. A true result
    // sends the user back to the field.
    if (CheckEintauchtiefe(Eingabe(GrTiefeFld), GrfOpt.BrTiefe, Prj.GwL)) GrTiefeFld->setFocus();
}

void TTiefenDlg::SollAbsFldExit()
{
    if (!SollAbsFld->Modified()) return;
    SollAbsFld->SetModified(false);
    Felder.Speichern();
    if (CheckEintauchtiefe(Eingabe(SollAbsFld), GrfOpt.BrTiefe, Prj.GwL)) SollAbsFld->setFocus();
}

void TTiefenDlg::BrTiefeFldExit()
{
    if (!BrTiefeFld->Modified()) return;
    BrTiefeFld->SetModified(false);
    Felder.Speichern();
    // Order matters: Speichern brings the new depth into FBr, AktualisiereMEff calculates from it,
    // and the check comes last. Its result does not hold the focus here, unlike in the two
    // handlers above.
    AktualisiereMEff();
    CheckEintauchtiefe(GrfOpt.GrTiefe, Eingabe(BrTiefeFld), Prj.GwL);
}

void TTiefenDlg::cSohleFldExit()
{
    Felder.Speichern();
    // Goes to DpLst straight away instead of waiting for OK. An empty field leaves the last margin
    // in force.
    if (DpLst && notBad(FeldZahl(cSohleFld))) DpLst->cSohle = FcSohle;
}

void TTiefenDlg::dRelFldExit()
{
    Felder.Speichern();
    const double v = FeldZahl(dRelFld);
    // Without a change there is no direction, so the arrow keeps its last state.
    if (istBad(v) || v == 0) return;
    // With NN heights a rise is up; with depths a positive change goes down.
    const bool hoch = (v > 0) == Prj.Opt.mitNN;
    // With NN heights +0.5 gives ▲ and -0.5 gives ▼; with depths it is reversed, so +0.5 gives ▼.
    SBRichtung->setText(hoch ? QStringLiteral("▲") : QStringLiteral("▼"));
}

void TTiefenDlg::HlOhneTiefeChkClick()
{
    if (HlOhneTiefeChk->isChecked())
        FHl = istBad(Prj.GwL.TSp) ? cUndef : -Prj.GwL.TSp; // the ground surface
    else
        FHl = GrfOpt.HlTiefe;
    Felder.Laden(TiefeHlFld);
}

bool TTiefenDlg::PruefeEingaben()
{
    // Only "absolut" has depths that must fit together; the relative page passes without a check.
    if (PageControl->currentIndex() != 0) return true;
    const int r = TTiefen::PruefeEingaben(Eingabe(BrTiefeFld), Eingabe(GrTiefeFld), Eingabe(SollAbsFld),
                                          Prj.GwL.TSp, Brunnenmodus());
    if (r == 0) return true;
    // The result number selects the field to report: 1 the pit depth, 2 the target drawdown,
    // otherwise the well depth.
    EingabeFehler(r == 1 ? GrTiefeFld : (r == 2 ? SollAbsFld : BrTiefeFld));
    return false;
}

void TTiefenDlg::done(int r)
{
    if (r == mrOk) {
        // Returning before QDialog::done keeps the dialog open with the entries still in place.
        if (!EingabenOk()) return;
        // The margin typed and not yet left counts as well.
        if (DpLst && notBad(FeldZahl(cSohleFld))) DpLst->cSohle = FcSohle;
        // What was typed on the page behind is ignored, so absolute and relative changes are never
        // applied together.
        if (PageControl->currentIndex() == 0) {
            T.A = Absolut();
            T.UebernehmeAbsolut();
        }
        else
            T.UebernehmeRelativ(Relativ(), Prj.Opt.mitNN);
        // The margin was written past T, so its change has to be reported separately, or
        // ExecTiefenDlg would return false when nothing else changed.
        if (DpLst && !(DpLst->cSohle == FcSohleOrg)) T.FChanged = true;
    }
    else if (DpLst)
        DpLst->cSohle = FcSohleOrg; // Cancel changes nothing, the margin included
    QDialog::done(r);
}

bool ExecTiefenDlg()
{
    // The dialog reads DpLst when it activates, so without the lists it is not opened and the
    // answer is "nothing changed".
    if (!DpLst || !BrLst) return false;
    TTiefenDlg dlg;
    return ExecModal(dlg) == mrOk && dlg.T.FChanged;
}
