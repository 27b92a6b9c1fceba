/*
 * Lets the user edit the program and calculation options on up to three pages, working on the copy
 * W until OK. The constructor builds the pages and connects the handlers, FormActivate fills the
 * controls and hides or locks what the well type and aquifer type do not allow. Some choices go
 * into W as soon as they are made, the rest is collected by done on OK. ExecKonstDlg then writes W
 * back, provided PrjChanged reports a change. FormActivate reads partly from W and partly straight
 * from Prj, DpLst, BrLst and GrfOpt.
 */
#include "grKonstDlg.h"

#include "grFeld.h"

#include "cmFormPos.h"
#include "cmString.h"
#include "dnMathe.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

int GSeite = 0; // the page shown last

constexpr int cHilfeOptionen = 209, cHilfeBerechnung = 736, cHilfeZuschlaege = 735, cHilfeRB = 734;

// Returns the widget with its own type, so that creating, naming and assigning fit into one
// expression.
template <class T> T* Named(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

TOvcPictureField* Feld(QWidget* parent, const char* name, const QString& mask, int breite = 70)
{
    auto* f = Named(new TOvcPictureField(parent), name);
    f->SetPictureMask(mask);
    f->setFixedWidth(breite);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return f;
}

// An empty field gives cUndef, so callers test with istBad before they take the value over.
double Wert(const TOvcPictureField* f)
{
    return FeldZahl(f);
}

// The order is fixed by the bits of ZuschlagInfo: entry i belongs to bit 1 << i and to proz[i] in
// FormActivate. VakChk at index 2 therefore stands for the value 4; a changed order would attach
// the boxes to other surcharges.
const char* const cZuName[5] = {"LePChk", "unvkChk", "VakChk", "OGewChk", "SpWChk"};
const char* const cZuText[5] = {"Leerpumpen des Absenktrichters", "Zuschlag für unvollkommene Brunnen",
                                "Vakuumzuschlag", "Zuschlag infolge offener Gewässer",
                                "Reduktion durch Spundwände"};

} // namespace

TgrKonstDlg::TgrKonstDlg(const TPrjOpt& Opt, bool nurZuschl)
    : W(TKonstWerte::Lesen(Opt)), FnurZuschl(nurZuschl), FOptOrg(Opt)
{
    setObjectName(QStringLiteral("grKonstDlg"));
    setWindowTitle(QStringLiteral("Optionen"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", cHilfeOptionen);
    Seiten = Named(new QTabWidget(this), "PageControl");
    main->addWidget(Seiten);

    // --- "Optionen"
    OptSeite = new QWidget;
    auto* go = new QGridLayout(OptSeite);
    NNChk = Named(new QCheckBox(QStringLiteral("NN-Höhen"), OptSeite), "NNChk");
    QStdChk = Named(new QCheckBox(QStringLiteral("Q in m³/h"), OptSeite), "QStdChk");
    mitTonChk = Named(new QCheckBox(QStringLiteral("&Hinweiston bei Fehlern und einigen Aktionen"), OptSeite),
                      "mitTonChk");
    go->addWidget(NNChk, 0, 0, 1, 3);
    go->addWidget(QStdChk, 1, 0, 1, 3);
    go->addWidget(mitTonChk, 2, 0, 1, 3);
    go->addWidget(new QLabel(QStringLiteral("Fangradius (Pixel)"), OptSeite), 3, 0);
    FangradiusFld = Feld(OptSeite, "FangradiusFld", QStringLiteral("99"), 40);
    go->addWidget(FangradiusFld, 3, 1);
    FangradiusMLab = Named(new QLabel(OptSeite), "FangradiusMLab");
    go->addWidget(FangradiusMLab, 3, 2);
    // Two bevels whose distance is the snap radius in pixels (the field holds up to 99).
    auto* fang = Named(new QWidget(OptSeite), "FangBevelPan");
    // Bevel2 is 2 pixels wide and moves at most 99 to the right, so it ends at 101 and stays
    // inside the 103 pixels.
    fang->setFixedSize(99 + 4, 18);
    for (QFrame** b : {&Bevel1, &Bevel2}) {
        *b = new QFrame(fang);
        (*b)->setFrameShape(QFrame::VLine);
        (*b)->setFrameShadow(QFrame::Sunken);
        (*b)->setGeometry(0, 0, 2, fang->height());
        (*b)->setToolTip(QStringLiteral("Der Abstand zeigt den Fangradius"));
    }
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    go->addWidget(fang, 3, 3);
    UserFontLab = Named(new QLabel(QStringLiteral("Benutzer-Texte - Textbeispiel"), OptSeite), "UserFontLab");
    UserFontLab->setCursor(Qt::PointingHandCursor);
    UserFontLab->installEventFilter(this);
    go->addWidget(UserFontLab, 4, 0, 1, 3);
    SelUserFontBtn = Named(new QPushButton(QStringLiteral("Ände&rn"), OptSeite), "SelUserFontBtn");
    StdUserFontBtn = Named(new QPushButton(QStringLiteral("&Standard"), OptSeite), "StdUserFontBtn");
    auto* fz = new QHBoxLayout;
    fz->addWidget(SelUserFontBtn);
    fz->addWidget(StdUserFontBtn);
    fz->addStretch();
    go->addLayout(fz, 5, 0, 1, 3);
    AutoSaveChk =
        Named(new QCheckBox(QStringLiteral("Beim Blättern im Datenfenster Änderungen automatisch speichern"),
                            OptSeite),
              "AutoSaveChk");
    VorwAbgleichChk =
        Named(new QCheckBox(QStringLiteral("Datenabgleich mit Vorwerten durchführen"), OptSeite),
              "VorwAbgleichChk");
    go->addWidget(AutoSaveChk, 6, 0, 1, 3);
    go->addWidget(VorwAbgleichChk, 7, 0, 1, 3);
    go->setRowStretch(8, 1);
    Seiten->addTab(OptSeite, QStringLiteral("Optionen"));

    // --- "Berechnung"
    BerSeite = new QWidget;
    auto* gb = new QGridLayout(BerSeite);
    SucheLab =
        Named(new QLabel(QStringLiteral("Die Suche nach dem ung. Punkt und die Randüberprüfung benutzen ..."),
                         BerSeite),
              "SucheLab");
    gb->addWidget(SucheLab, 0, 0, 1, 5);
    // Qt makes radio buttons of one parent exclude each other; this pair gets a panel of its own,
    // as the boundary condition pair does with RandBedPan.
    auto* tiefePan = new QWidget(BerSeite);
    auto* tl = new QVBoxLayout(tiefePan);
    tl->setContentsMargins(0, 0, 0, 0);
    LinienTiefeRB =
        Named(new QRadioButton(QStringLiteral("Tiefe der Grubenlinie"), tiefePan), "LinienTiefeRB");
    AbsBemRB = Named(new QRadioButton(QStringLiteral("Bemessungsabsenkung"), tiefePan), "AbsBemRB");
    tl->addWidget(LinienTiefeRB);
    tl->addWidget(AbsBemRB);
    gb->addWidget(tiefePan, 1, 0, 2, 1);
    AbsBemFld = Feld(BerSeite, "AbsBemFld", QStringLiteral("####.##"));
    // For display only: FormActivate fills it, and done does not read it back.
    AbsBemFld->SetReadOnly(true);
    AbsBemFld->SetTabStop(false);
    gb->addWidget(AbsBemFld, 2, 1);
    AbsBemEinhLab = Named(new QLabel(QStringLiteral("m"), BerSeite), "AbsBemEinhLab");
    gb->addWidget(AbsBemEinhLab, 2, 2);
    gb->addWidget(new QLabel(QStringLiteral("+"), BerSeite), 2, 3);
    cSohleFld = Feld(BerSeite, "cSohleFld", QStringLiteral("#.##"), 50);
    gb->addWidget(cSohleFld, 2, 4);
    RandBedPan = Named(new QWidget(BerSeite), "RandBedPan");
    auto* rl = new QGridLayout(RandBedPan);
    rl->setContentsMargins(0, 8, 0, 0);
    rl->addWidget(
        new QLabel(QStringLiteral("Randbedingung für die Berechnung der Absenkung in P"), RandBedPan), 0, 0,
        1, 3);
    RandBed1RB = Named(new QRadioButton(QStringLiteral("ARe - h"), RandBedPan), "RandBed1RB");
    RandBed2RB = Named(new QRadioButton(QStringLiteral("R - H"), RandBedPan), "RandBed2RB");
    TBRBInfo = Named(new QToolButton(RandBedPan), "TBRBInfo");
    TBRBInfo->setToolTip(QStringLiteral("Hilfe zu dieser Auswahl"));
    TBRBInfo->setProperty(cImageIndexProp, 20);
    TBRBInfo->setAutoRaise(true);
    rl->addWidget(RandBed1RB, 1, 0);
    rl->addWidget(RandBed2RB, 1, 1);
    rl->addWidget(TBRBInfo, 1, 2);
    gb->addWidget(RandBedPan, 3, 0, 1, 5);
    gb->setRowStretch(4, 1);
    Seiten->addTab(BerSeite, QStringLiteral("Berechnung"));

    // --- "Zuschläge"
    ZuSeite = new QWidget;
    auto* gz = new QGridLayout(ZuSeite);
    auto* text = new QLabel(QStringLiteral("Welche Zuschläge sollen in die Berechnung der Wassermenge "
                                           "einfließen?\r\nHinweis: Die Zuschläge werden in der "
                                           "\"Vordimensionierung\" erfasst."),
                            ZuSeite);
    text->setWordWrap(true);
    gz->addWidget(text, 0, 0, 1, 3);
    for (int i = 0; i < 5; ++i) {
        ZuChk[i] = Named(new QCheckBox(QString::fromUtf8(cZuText[i]), ZuSeite), cZuName[i]);
        // Shows the percentage only; the choice lies in the check box beside it.
        ZuFld[i] = Feld(ZuSeite, "ZuFld", QStringLiteral("###.#"), 50);
        ZuFld[i]->SetReadOnly(true);
        ZuFld[i]->SetTabStop(false);
        gz->addWidget(ZuChk[i], i + 1, 0);
        gz->addWidget(ZuFld[i], i + 1, 1);
        gz->addWidget(new QLabel(QStringLiteral("%"), ZuSeite), i + 1, 2);
    }
    gz->setRowStretch(6, 1);
    Seiten->addTab(ZuSeite, QStringLiteral("Zuschläge"));

    connect(FangradiusFld, &TOvcBaseEntryField::Exited, this, [this] { FangradiusExit(); });
    // The font dialog is the shared one of ResDlg, so it is loaded with the current font before
    // each run. On Cancel W.UserFont keeps its old text.
    connect(SelUserFontBtn, &QPushButton::clicked, this, [this] {
        TPlFontDialog& d = ResDlg->FontDlg;
        SetFontStr(W.UserFont, d.Font);
        if (!d.Execute()) return;
        W.UserFont = FontToStr(d.Font);
        ZeigeFont();
    });
    connect(StdUserFontBtn, &QPushButton::clicked, this, [this] {
        W.UserFont = cStdFontStr;
        ZeigeFont();
    });
    // One handler serves both buttons, since choosing AbsBemRB switches LinienTiefeRB off and that
    // emits toggled too. Unlike clicked, toggled also comes when FormActivate sets the button.
    connect(LinienTiefeRB, &QRadioButton::toggled, this,
            [this](bool an) { W.BemTiefe = an ? Tiefe_GrLine : Tiefe_AbsBem; });
    // Connected to clicked, so W.RandBed changes only through the user and keeps the value read at
    // opening while the panel is hidden.
    connect(RandBed1RB, &QRadioButton::clicked, this, [this] { W.RandBed = RB_ARe_s; });
    connect(RandBed2RB, &QRadioButton::clicked, this, [this] { W.RandBed = RB_R_0; });
    connect(VorwAbgleichChk, &QCheckBox::clicked, this, [this](bool an) { W.mitAbgl = an; });
    // An emptied field leaves W.cSohle at its last valid value.
    connect(cSohleFld, &TOvcBaseEntryField::Exited, this, [this] {
        const double v = Wert(cSohleFld);
        if (!istBad(v)) W.cSohle = v;
    });
    connect(TBRBInfo, &QToolButton::clicked, this, [] { ZeigeHilfe(cHilfeRB); });
    StdFormCreate(TGroesse::Frei);
}

// Brings the stored options into the controls. The pages are settled first, then the values and
// the locks for the well type; the surcharges come last because they depend on which percentages
// are defined.
void TgrKonstDlg::FormActivate()
{
    const int BrT = Prj.Opt.BrT;
    // Pages: the surcharges alone, or the first two; no surcharges for slots and type 7.
    Seiten->setTabVisible(0, !FnurZuschl);
    Seiten->setTabVisible(1, !FnurZuschl);
    const bool ohneZu = BrT == 4 || BrT == 7;
    Seiten->setTabVisible(2, !ohneZu);
    Seiten->setCurrentIndex(FnurZuschl ? 2 : 0);
    if (ohneZu) Seiten->setCurrentIndex(1);
    // The page shown last wins over the defaults above, but only if it is visible now. With GSeite
    // 0 and the surcharges alone, page 0 is hidden and page 2 stays in front.
    if (Seiten->isTabVisible(GSeite)) Seiten->setCurrentIndex(GSeite);

    NNChk->setChecked(W.Opt.mitNN);
    QStdChk->setChecked(W.Opt.qStd);
    mitTonChk->setChecked(W.mitTon);
    AutoSaveChk->setChecked(W.AutoSave);
    VorwAbgleichChk->setChecked(W.mitAbgl);
    ZeigeFont();
    FangradiusFld->SetAsInteger(W.Fangradius);
    // Called directly so that the length in metres and the bevel distance match the value just
    // set.
    FangradiusExit();

    if (BrT == 7) {
        LinienTiefeRB->setEnabled(false);
        AbsBemRB->setEnabled(false);
        RandBed1RB->setEnabled(false);
        RandBed2RB->setEnabled(false);
        cSohleFld->setEnabled(false);
    }
    if (BrT == 4) {
        SucheLab->setText(QStringLiteral("Überprüfung der Absenkung am Grubenrand benutzt ..."));
        RandBedPan->hide();
    }
    if (ohneZu) {
        // Slots and type 7 take no surcharges: the selection is cleared at once.
        DpLst->ZuschlagInfo = 0;
        // Both copies are cleared, and the one in DpLst stays cleared after Cancel. The boxes
        // below then come up unticked, so done finds no bit to set on the hidden page.
        W.ZuschlagInfo = 0;
    }
    const int GwT = Prj.GwL.GwT;
    // The boundary condition is offered for aquifer types 1 to 3 only. A stored value other than
    // RB_R_0 shows as RandBed1RB.
    if (GwT >= 1 && GwT <= 3) {
        const QSignalBlocker b1(RandBed1RB), b2(RandBed2RB);
        (DpLst->RandBed == RB_R_0 ? RandBed2RB : RandBed1RB)->setChecked(true);
    }
    else {
        RandBedPan->hide();
    }
    if (Prj.GwL.istGesp()) AbsBemRB->setText(QStringLiteral("Entspannungstiefe"));
    (GrfOpt.BemTiefe == Tiefe_AbsBem ? AbsBemRB : LinienTiefeRB)->setChecked(true);
    const double abs = DpLst->AbsBem;
    // Empty when the drawdown is undefined or its button is locked, as for type 7. With NN heights
    // the value is converted for display, and the unit label follows the same switch.
    SetzeFeld(AbsBemFld,
              istBad(abs) || !AbsBemRB->isEnabled() ? cUndef : (Prj.Opt.mitNN ? Prj.FilterNN(abs) : abs));
    AbsBemEinhLab->setText(Prj.Opt.mitNN ? QStringLiteral("m NN") : QStringLiteral("m"));
    cSohleFld->SetAsExtended(DpLst->cSohle);

    const TBauGr& b = Prj.BauGr;
    const double proz[5] = {b.zuLeP, BrLst->istUnvollK() ? b.zuUnvk : cUndef, b.zuVak, b.zuOGew, b.zuSpW};
    // The surcharge for partially penetrating wells needs at least one well in the list as well as
    // istUnvollK; with an empty list its box stays locked.
    const bool mitUnvk = BrLst->Count() > 0 && BrLst->istUnvollK();
    for (int i = 0; i < 5; ++i) {
        // A percentage of 0 counts as defined and can be ticked. An undefined one unticks and
        // locks its box, and OK then drops the stored bit: ZuschlagInfo 4 with zuVak undefined
        // becomes 0.
        const bool def = !istBad(proz[i]) && (i != 1 || mitUnvk);
        SetzeFeld(ZuFld[i], def ? proz[i] : cUndef);
        ZuChk[i]->setChecked(def && (DpLst->ZuschlagInfo & (1u << i)) != 0);
        ZuChk[i]->setEnabled(def);
    }
}

// Takes the snap radius from the field into W and shows it as a length and as the bevel distance.
// An empty field counts as 0, and without a coordinate system the length shows as 0. An entry of
// 12 puts Bevel2 12 pixels to the right of Bevel1.
void TgrKonstDlg::FangradiusExit()
{
    const int px = FangradiusFld->text().trimmed().isEmpty() ? 0 : FangradiusFld->AsInteger();
    W.Fangradius = px;
    FangradiusMLab->setText(QStringLiteral(" ≙ ") + Q(FloatToStrFix(KooSys ? xCoordLen(px) : 0.0, 2, false)) +
                            QStringLiteral(" m"));
    Bevel2->move(Bevel1->x() + std::clamp(px, 0, 99), Bevel1->y());
}

// Decodes W.UserFont afresh for the sample label, so it has to be called after each change of that
// text.
void TgrKonstDlg::ZeigeFont()
{
    std::string name;
    std::uint8_t style = 0;
    int size = 0;
    TColor c = 0;
    StrToFont(W.UserFont, name, style, size, c);
    ShowFontOnLabel(UserFontLab, QStringLiteral("Benutzer-Texte"), name, style, size, c);
}

void TgrKonstDlg::TBClick(QAction* Sender)
{
    // Handled before the base class because the help topic depends on the page in front.
    if (Sender == TBHilfe) {
        const int i = Seiten->currentIndex();
        ZeigeHilfe(i == 0 ? cHilfeOptionen : (i == 1 ? cHilfeBerechnung : cHilfeZuschlaege));
        return;
    }
    TDnDialog::TBClick(Sender);
}

// On OK collects what the handlers have not yet put into W. Font, depth choice, boundary condition
// and the comparison with earlier values are there already. With any other result the controls are
// not read.
void TgrKonstDlg::done(int r)
{
    if (r == mrOk) {
        W.Opt.mitNN = NNChk->isChecked();
        W.Opt.qStd = QStdChk->isChecked();
        W.mitTon = mitTonChk->isChecked();
        W.AutoSave = AutoSaveChk->isChecked();
        // Only bits 0 to 4 are touched, higher ones keep their value. With ZuschlagInfo 5 and
        // VakChk unticked, 5 & ~4 leaves 1.
        for (int i = 0; i < 5; ++i) {
            if (ZuChk[i]->isChecked())
                W.ZuschlagInfo |= static_cast<std::uint8_t>(1u << i);
            else
                W.ZuschlagInfo &= static_cast<std::uint8_t>(~(1u << i));
        }
        // Read once more, so that an entry counts even if the field has not been left before OK;
        // the same goes for the snap radius below.
        const double c = Wert(cSohleFld);
        if (!istBad(c)) W.cSohle = c;
        FangradiusExit();
    }
    // Remembered after Cancel too, for the next opening in this program run.
    GSeite = Seiten->currentIndex();
    TDnDialog::done(r);
}

// True only when OK was pressed and PrjChanged reports a change; in the other cases W is dropped
// with the dialog and Opt is not written here.
bool ExecKonstDlg(TPrjOpt& Opt, bool nurZuschl)
{
    TgrKonstDlg dlg(Opt, nurZuschl);
    if (ExecModal(dlg) != mrOk || !dlg.PrjChanged()) return false;
    dlg.W.Schreiben(Opt);
    return true;
}
