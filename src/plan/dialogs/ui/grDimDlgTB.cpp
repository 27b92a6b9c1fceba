/*
 * Builds a dialog for the design drawdown, equivalent radius, radius of influence and design
 * discharge of the points in DpLst, and keeps list, fields and plan in step. The constructor only
 * creates and connects widgets; FormActivate takes a snapshot, fills the controls and computes for
 * the first time. Each handler writes the choice straight into DpLst and ends in Rechne, directly
 * or through NachWahl, which computes and then refreshes fields and grid. Two shared states need
 * care: FFuellt silences handlers while code sets controls, and FNN switches the points between
 * depths for computing and heights for showing. On closing, done compares with the snapshot and,
 * unless OK was pressed, writes it back.
 */
#include "grDimDlgTB.h"

#include "grFeld.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnMathe.h"
#include "dnResDlgTxt.h"
#include "dnSelRw.h"
#include "grBasis.h"
#include "grKonstDlg.h"
#include "grObj.h"
#include "hgInfoDlg.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the widget it was given, so creating, naming and assigning fit in one expression.
template <class T> T* Named(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// Result fields are read-only and left out of the tab order; pass nurLesen as false only for a
// field whose Exited signal is handled, as for AbsEinFld and AReEingFld.
TOvcPictureField* Feld(QWidget* parent, const char* name, bool nurLesen = true)
{
    auto* f = Named(new TOvcPictureField(parent), name);
    f->SetPictureMask(QStringLiteral("####.##"));
    f->setFixedWidth(80);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (nurLesen) {
        f->SetReadOnly(true);
        f->SetTabStop(false);
    }
    return f;
}

QSpinBox* Spin(QWidget* parent, const char* name)
{
    auto* s = Named(new QSpinBox(parent), name);
    // The range is deliberately wider than the point numbers 1 to Count: a step past either end
    // still reaches the change handler, where WrapPktNr picks the number to use. 0 stands for no
    // point.
    s->setRange(-1, 1000);
    s->setFixedWidth(60);
    return s;
}

// The value with the field's decimals (the picture decides them); 0 shows empty.
void Zeige(TOvcPictureField* f, double v, int = 2)
{
    SetzeFeld(f, v, true);
}

double Wert(const TOvcPictureField* f)
{
    return FeldZahl(f);
}

// Pads to six hex digits, because a style sheet colour needs all of them: 0x000A0B gives "color:
// #000a0b;".
QString Farbe(int rgb)
{
    return QStringLiteral("color: #%1;").arg(rgb, 6, 16, QLatin1Char('0'));
}

} // namespace

// Creates the controls without any values from the point list; these come in FormActivate. FNN is
// set up here from the height option and stays with the dialog until done.
TDimDlgTB::TDimDlgTB(QWidget* parent) : TDnDialog(parent), FNN(Prj.Opt.mitNN)
{
    setObjectName(QStringLiteral("DimDlgTB"));
    setWindowTitle(QStringLiteral("Einstellungen für die Berechnung der Absenkung"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBKonst = AddTBButton("TBKonst", 40,
                          Prj.Opt.BrT == 7 ? QStringLiteral("Weitere Einstellungen")
                                           : QStringLiteral("Zuschläge wählen"));
    TBHilfe = AddTBHelp("TBHilfe", cDimTBHelpCtx);
    TrackBar = Named(new QSlider(Qt::Horizontal, this), "TrackBar");
    // The upper end of 90 keeps the window visible: Trunc(90 * 255 / 100) is 229, which leaves an
    // opacity of 26/255, about 0.1. At 0 the window is opaque.
    TrackBar->setRange(0, 90);
    TrackBar->setFixedWidth(100);
    TrackBar->setToolTip(QStringLiteral("Transparenz einstellen"));
    TB->addWidget(TrackBar);

    auto* oben = new QHBoxLayout;
    oben->setContentsMargins(8, 4, 8, 4);
    main->addLayout(oben);
    auto* links = new QVBoxLayout;
    oben->addLayout(links);

    // Drawdown
    BemAbsGrpBx = Named(new QGroupBox(QStringLiteral("Bemessungsabsenkung"), this), "BemAbsGrpBx");
    auto* ga = new QGridLayout(BemAbsGrpBx);
    AbsMaxRB = Named(new QRadioButton(QStringLiteral("Maximale &Tiefe"), BemAbsGrpBx), "AbsMaxRB");
    AbsMittelRB = Named(new QRadioButton(QStringLiteral("Mittlere Tie&fe"), BemAbsGrpBx), "AbsMittelRB");
    AbsEinRB = Named(new QRadioButton(QStringLiteral("Eingabe"), BemAbsGrpBx), "AbsEinRB");
    AbsMaxFld = Feld(BemAbsGrpBx, "AbsMaxFld");
    AbsMittelFld = Feld(BemAbsGrpBx, "AbsMittelFld");
    AbsEinFld = Feld(BemAbsGrpBx, "AbsEinFld", false);
    ga->addWidget(AbsMaxRB, 0, 0);
    ga->addWidget(AbsMaxFld, 0, 1);
    ga->addWidget(AbsMittelRB, 1, 0);
    ga->addWidget(AbsMittelFld, 1, 1);
    ga->addWidget(AbsEinRB, 2, 0);
    ga->addWidget(AbsEinFld, 2, 1);
    links->addWidget(BemAbsGrpBx);

    // Equivalent radius
    ErsRGrpBox = Named(new QGroupBox(QStringLiteral("Ersatzradius"), this), "ErsRGrpBox");
    auto* ge = new QGridLayout(ErsRGrpBox);
    AReMaxRB = Named(new QRadioButton(QStringLiteral("Maximaler Wert"), ErsRGrpBox), "AReMaxRB");
    AReMittelRB = Named(new QRadioButton(QStringLiteral("Mittelwert"), ErsRGrpBox), "AReMittelRB");
    ARePktRB = Named(new QRadioButton(QStringLiteral("Punkt"), ErsRGrpBox), "ARePktRB");
    AReEinRB = Named(new QRadioButton(QStringLiteral("Eingabe"), ErsRGrpBox), "AReEinRB");
    AReMaxFld = Feld(ErsRGrpBox, "AReMaxFld");
    AReMittelFld = Feld(ErsRGrpBox, "AReMittelFld");
    ARePktFld = Feld(ErsRGrpBox, "ARePktFld");
    AReEingFld = Feld(ErsRGrpBox, "AReEingFld", false);
    ARePktNrSpin = Spin(ErsRGrpBox, "ARePktNrSpin");
    ARePktLab = Named(new QLabel(ErsRGrpBox), "ARePktLab");
    ge->addWidget(AReMaxRB, 0, 0);
    ge->addWidget(AReMaxFld, 0, 2);
    ge->addWidget(AReMittelRB, 1, 0);
    ge->addWidget(AReMittelFld, 1, 2);
    ge->addWidget(ARePktRB, 2, 0);
    ge->addWidget(ARePktNrSpin, 2, 1);
    ge->addWidget(ARePktFld, 2, 2);
    ge->addWidget(ARePktLab, 2, 3);
    ge->addWidget(AReEinRB, 3, 0);
    ge->addWidget(AReEingFld, 3, 2);
    links->addWidget(ErsRGrpBox);

    // Radius of influence
    BemRwGrpBx = Named(new QGroupBox(QStringLiteral("Bemessungsreichweite"), this), "BemRwGrpBx");
    auto* gr = new QHBoxLayout(BemRwGrpBx);
    RwBemFld = Feld(BemRwGrpBx, "RwBemFld");
    RwLab = Named(new QLabel(BemRwGrpBx), "RwLab");
    TBSelRw = Named(new QToolButton(BemRwGrpBx), "TBSelRw");
    TBSelRw->setToolTip(QStringLiteral("Reichweite einstellen"));
    TBSelRw->setText(QStringLiteral("…"));
    gr->addWidget(RwBemFld);
    gr->addWidget(RwLab, 1);
    gr->addWidget(TBSelRw);
    links->addWidget(BemRwGrpBx);

    // Design discharge
    auto* rechts = new QVBoxLayout;
    oben->addLayout(rechts);
    QBemGrpBox = Named(new QGroupBox(this), "QBemGrpBox");
    auto* gq = new QGridLayout(QBemGrpBox);
    QMaxRB = Named(new QRadioButton(QStringLiteral("Maximale Menge"), QBemGrpBox), "QMaxRB");
    QMittelRB = Named(new QRadioButton(QStringLiteral("Mittelwert"), QBemGrpBox), "QMittelRB");
    QPktRB = Named(new QRadioButton(QStringLiteral("&Punkt"), QBemGrpBox), "QPktRB");
    QEinRB = Named(new QRadioButton(QStringLiteral("Eingabe"), QBemGrpBox), "QEinRB");
    QMaxFld = Feld(QBemGrpBox, "QMaxFld");
    QMittelFld = Feld(QBemGrpBox, "QMittelFld");
    QPktFld = Feld(QBemGrpBox, "QPktFld");
    QEingFld = Feld(QBemGrpBox, "QEingFld");
    QPktNrSpin = Spin(QBemGrpBox, "QPktNrSpin");
    QPktLab = Named(new QLabel(QBemGrpBox), "QPktLab");
    mitWeyrauchChk =
        Named(new QCheckBox(QStringLiteral("Q nach Weyrauch, wenn 0 < ln(R/ARe) < 1"), QBemGrpBox),
              "mitWeyrauchChk");
    QBemFld = Feld(QBemGrpBox, "QBemFld");
    QFont fett = QBemFld->font();
    fett.setBold(true);
    QBemFld->setFont(fett);
    QEinhLab = Named(new QLabel(QBemGrpBox), "QEinhLab");
    QEinhLab->setCursor(Qt::PointingHandCursor);
    QEinhLab->installEventFilter(this);
    gq->addWidget(QMaxRB, 0, 0);
    gq->addWidget(QMaxFld, 0, 2);
    gq->addWidget(QMittelRB, 1, 0);
    gq->addWidget(QMittelFld, 1, 2);
    gq->addWidget(QPktRB, 2, 0);
    gq->addWidget(QPktNrSpin, 2, 1);
    gq->addWidget(QPktFld, 2, 2);
    gq->addWidget(QPktLab, 2, 3);
    gq->addWidget(QEinRB, 3, 0);
    gq->addWidget(QEingFld, 3, 2);
    gq->addWidget(mitWeyrauchChk, 4, 0, 1, 4);
    gq->addWidget(new QLabel(QStringLiteral("Die Berechnung erfolgt mit Q  ="), QBemGrpBox), 5, 0, 1, 2);
    gq->addWidget(QBemFld, 5, 2);
    gq->addWidget(QEinhLab, 5, 3);
    rechts->addWidget(QBemGrpBox);
    // An entered design discharge is not offered.
    QEinRB->setEnabled(false);
    QEingFld->setEnabled(false);

    BrInfoBtn = Named(new QPushButton(QStringLiteral("Brunnenwasserstände "), this), "BrInfoBtn");
    DPInfoBtn = Named(new QPushButton(QStringLiteral("Dimensionierungspunkte "), this), "DPInfoBtn");
    // The water-level results open where their window has installed its entry.
    BrInfoBtn->setEnabled(static_cast<bool>(ExecAbsDlgFunc));
    DPInfoBtn->setEnabled(static_cast<bool>(ExecAbsDlgFunc) && DpLst && DpLst->NichtLeer());
    connect(BrInfoBtn, &QPushButton::clicked, this, [this] { InfoClick(0); });
    connect(DPInfoBtn, &QPushButton::clicked, this, [this] { InfoClick(2); });
    rechts->addWidget(BrInfoBtn);
    rechts->addWidget(DPInfoBtn);
    FehlerLab = Named(new QLabel(this), "FehlerLab");
    FehlerLab->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    FehlerLab->hide();
    rechts->addWidget(FehlerLab);
    rechts->addStretch();

    auto* gridBox = new QGroupBox(QStringLiteral("Dimensionierungspunkte"), this);
    auto* gl = new QVBoxLayout(gridBox);
    DpGrid = Named(new QTableWidget(0, 9, gridBox), "DpGrid");
    DpGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DpGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DpGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DpGrid->verticalHeader()->hide();
    DpGrid->setMinimumHeight(140);
    gl->addWidget(DpGrid);
    main->addWidget(gridBox, 1);

    // Handlers: they act only once the fill is done (FFuellt).
    const auto rb = [this](QRadioButton* b, auto f) {
        connect(b, &QRadioButton::clicked, this, [this, f] {
            if (!FFuellt) f();
        });
    };
    rb(AbsMaxRB, [this] { AbsWahl(absBemMax); });
    rb(AbsMittelRB, [this] { AbsWahl(absBemMittel); });
    rb(AbsEinRB, [this] { AbsWahl(absBemEing); });
    rb(AReMaxRB, [this] { AReWahl(areBemMax); });
    rb(AReMittelRB, [this] { AReWahl(areBemMittel); });
    rb(ARePktRB, [this] { AReWahl(areBemPkt); });
    rb(AReEinRB, [this] { AReWahl(areBemEing); });
    rb(QMaxRB, [this] { QWahl(qBemMax); });
    rb(QMittelRB, [this] { QWahl(qBemMittel); });
    rb(QPktRB, [this] { QWahl(qBemPkt); });
    connect(AbsEinFld, &TOvcBaseEntryField::Exited, this, [this] {
        if (!FFuellt) AbsEinFldExit();
    });
    connect(AReEingFld, &TOvcBaseEntryField::Exited, this, [this] {
        if (!FFuellt) AReEingFldExit();
    });
    connect(ARePktNrSpin, &QSpinBox::valueChanged, this, [this](int v) {
        if (!FFuellt) ARePktNrChange(v);
    });
    connect(QPktNrSpin, &QSpinBox::valueChanged, this, [this](int v) {
        if (!FFuellt) QPktNrChange(v);
    });
    connect(mitWeyrauchChk, &QCheckBox::toggled, this, [this](bool an) {
        if (!FFuellt) WeyrauchClick(an);
    });
    connect(TBSelRw, &QToolButton::clicked, this, [this] { SelRwClick(); });
    connect(TrackBar, &QSlider::valueChanged, this,
            [this](int v) { setWindowOpacity((255 - Trunc(v * 255.0 / 100)) / 255.0); });
    // Columns 7 and 8 hold the discharges, the only columns with a switchable unit, so a click on
    // their headers changes it.
    connect(DpGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c == 7 || c == 8) EinheitUmschalten();
    });
    connect(DpGrid, &QTableWidget::cellClicked, this, [this](int r, int) { ZeigePunktImPlan(r); });
    StdFormCreate(TGroesse::Frei);
}

TDimDlgTB::~TDimDlgTB() = default;

// Loads the current state each time the dialog is shown. DpLst must exist by then, since it is
// used without a test.
void TDimDlgTB::FormActivate()
{
    // Moving the slider also applies the stored transparency, because valueChanged sets the window
    // opacity.
    TrackBar->setValue(Prj.Opt.dlgTrans);
    FChanged = false;
    FhTa = ErsteBrunnenTiefe();
    // Entered values that are zero or negative stand for none; that is no change of the user's.
    TDpLst& d = *DpLst;
    for (double* v : {&d.QEing, &d.AbsEing, &d.RwEing, &d.AReEing})
        if (!istBad(*v) && !(*v > 0)) *v = cUndef;
    // The snapshot belongs after the clean-up above and before Fuelle. Earlier, the clean-up would
    // count as a change; later, Fuelle's own writes to the list would already be part of the state
    // that Cancel restores.
    FStand = TDimTBStand::Lesen();
    // Fuelle puts the drawdown into RwRec and computes the radius from it, so the record must be
    // ready first.
    RwRec = DimTBRwRec(FhTa);
    if (Prj.GwL.istGesp()) BemAbsGrpBx->setTitle(QStringLiteral("Entspannungstiefe"));
    ZeigeEinheit();
    Fuelle();
    // Fuelle sets FFuellt and leaves it set. Without this reset the handlers for radio buttons,
    // entry fields, spin boxes and check box would stay silent.
    FFuellt = false;
    Rechne();
}

// Carries the list's choices into the controls and corrects combinations that do not fit, so it
// writes to the list as well. The numeric fields are not filled here but by Rechne afterwards.
void TDimDlgTB::Fuelle()
{
    FFuellt = true;
    TDpLst& d = *DpLst;
    const bool leer = d.Count() == 0;
    // Without points there is no maximum, mean or single point to choose, so all three quantities
    // switch to entered values and the point numbers to -1, meaning none.
    if (leer) {
        d.AbsBemArt = absBemEing;
        d.AReBemArt = areBemEing;
        d.QBemArt = qBemEing;
        d.ARePktNr = -1;
        d.QPktNr = -1;
    }
    for (QWidget* w : {static_cast<QWidget*>(AbsMaxRB), static_cast<QWidget*>(AbsMittelRB),
                       static_cast<QWidget*>(AReMaxRB), static_cast<QWidget*>(AReMittelRB),
                       static_cast<QWidget*>(ARePktRB), static_cast<QWidget*>(QMaxRB),
                       static_cast<QWidget*>(QMittelRB), static_cast<QWidget*>(QPktRB),
                       static_cast<QWidget*>(ARePktNrSpin), static_cast<QWidget*>(QPktNrSpin)})
        w->setEnabled(!leer);
    // A discharge taken from one point goes with the equivalent radius of that same point, so the
    // radius choice is forced to follow. QWahl and QPktNrChange keep the same rule.
    if (d.QBemArt == qBemPkt) {
        d.AReBemArt = areBemPkt;
        d.ARePktNr = d.QPktNr;
    }
    const int n = d.Count();
    ARePktNrSpin->setRange(-1, 1000);
    QPktNrSpin->setRange(-1, 1000);
    // The list counts points from 0, the spin boxes from 1. Number 4 shows as 5; with -1 stored
    // and QMaxNr at 2 the box shows 3; an empty list shows 0.
    ARePktNrSpin->setValue(n ? (d.ARePktNr >= 0 ? d.ARePktNr : d.QMaxNr) + 1 : 0);
    QPktNrSpin->setValue(n ? (d.QPktNr >= 0 ? d.QPktNr : d.QMaxNr) + 1 : 0);
    QPktNrSpin->setEnabled(false);
    SetzeAbsRB();
    SetzeAReRB();
    SetzeQRB();
    // While the discharge comes from a point, its spin box leads: the one for the radius copies
    // the number and is locked, and the other ways to choose the radius are switched off.
    if (d.QBemArt == qBemPkt) {
        QPktNrSpin->setEnabled(true);
        ARePktNrSpin->setValue(QPktNrSpin->value());
        ARePktNrSpin->setEnabled(false);
        AReMaxRB->setEnabled(false);
        AReMittelRB->setEnabled(false);
        AReEinRB->setEnabled(false);
    }
    QBemFld->setToolTip((d.ZuschlagInfo & TDpLst::zuUnvk)
                            ? QStringLiteral("ohne den Zuschlag für unvk. Brunnen")
                            : QStringLiteral("Q für die Berechnung der Absenkung"));
    const bool wey = WeyrauchMoeglich(Prj.GwL.GwT, Prj.Opt.BrT, d.RwBemArt);
    mitWeyrauchChk->setEnabled(wey);
    mitWeyrauchChk->setChecked(wey && d.mitWeyrauch);
    // Keeps the list's setting even where the box has to show unchecked, so that SelRwClick can
    // restore the tick when a new radius kind allows it.
    FWeyChecked = d.mitWeyrauch;
    // CalcRw works on the record, so the current design drawdown has to be entered before the
    // call.
    RwRec.hAbs = d.AbsBem;
    d.RwBem = CalcRw(RwRec);
}

void TDimDlgTB::SetzeAbsRB()
{
    // The old flag is saved rather than simply cleared at the end: Fuelle calls this with FFuellt
    // set, and clearing it would wake the handlers in the middle of the fill. SetzeAReRB and
    // SetzeQRB do the same.
    const bool alt = FFuellt;
    FFuellt = true;
    (DpLst->AbsBemArt == absBemMax      ? AbsMaxRB
     : DpLst->AbsBemArt == absBemMittel ? AbsMittelRB
                                        : AbsEinRB)
        ->setChecked(true);
    AbsEinFld->setEnabled(DpLst->AbsBemArt == absBemEing);
    FFuellt = alt;
}

void TDimDlgTB::SetzeAReRB()
{
    const bool alt = FFuellt;
    FFuellt = true;
    QRadioButton* b[4] = {AReMaxRB, AReMittelRB, ARePktRB, AReEinRB};
    // The enum value serves as index, so the order of the array must match TAReBemArt. A value
    // above areBemEing selects the first button instead of reading past the array.
    b[DpLst->AReBemArt <= areBemEing ? DpLst->AReBemArt : 0]->setChecked(true);
    AReEingFld->setEnabled(DpLst->AReBemArt == areBemEing);
    FFuellt = alt;
}

void TDimDlgTB::SetzeQRB()
{
    const bool alt = FFuellt;
    FFuellt = true;
    QRadioButton* b[4] = {QMaxRB, QMittelRB, QPktRB, QEinRB};
    // Same indexing as in SetzeAReRB: the array follows the order of TQBemArt, and a value above
    // qBemEing falls back to the first button.
    b[DpLst->QBemArt <= qBemEing ? DpLst->QBemArt : 0]->setChecked(true);
    FFuellt = alt;
}

// The central step after a change. The calculation needs the points in depths and the display
// wants heights if the option is on, so the order of switching, computing, switching back and
// showing is fixed. Handlers have often called ZuTiefen already; the calls are not paired.
void TDimDlgTB::Rechne()
{
    FNN.ZuTiefen();
    FFehler = DimTBNeuRechnen(RwRec);
    FNN.ZuHoehen();
    ZeigeWerte();
    FuelleGrid();
}

// Sets only titles, input pictures and column headers. The numbers still have the old unit
// afterwards, so ZeigeWerte and FuelleGrid must follow, as Rechne and EinheitUmschalten ensure.
void TDimDlgTB::ZeigeEinheit()
{
    const bool std = Prj.Opt.qStd;
    QBemGrpBox->setTitle(std ? QStringLiteral("Q-Bemessung (m³/h)") : QStringLiteral("Q-Bemessung (m³/s)"));
    QEinhLab->setText(std ? QStringLiteral("m³/h") : QStringLiteral("m³/s"));
    for (TOvcPictureField* f : {QMaxFld, QMittelFld, QPktFld, QEingFld, QBemFld})
        f->SetPictureMask(std ? QStringLiteral("####.##") : QStringLiteral("##.######"));
    // An entered design discharge is not offered: the field stays empty.
    SetzeFeld(QEingFld, cUndef);
    DpGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Nr"), QStringLiteral("x"), QStringLiteral("y"),
         Prj.GwL.istUngesp() ? QStringLiteral("Abs.ziel") : QStringLiteral("Entspann."), QStringLiteral("R"),
         QStringLiteral("ARe"), QStringLiteral("ln(R/ARe)"),
         std ? QStringLiteral("Q (m³/h)") : QStringLiteral("Q (m³/s)"),
         std ? QStringLiteral("Q⁺ (m³/h)") : QStringLiteral("Q⁺ (m³/s)")});
}

// Shows the results of the last calculation. It expects the points as they are to be displayed,
// that is after ZuHoehen, and it also updates the list's RwBemWb.
void TDimDlgTB::ZeigeWerte()
{
    TDpLst& d = *DpLst;
    const bool leer = d.Count() == 0;
    // Error line and the Q buttons.
    FehlerLab->setVisible(FFehler.Irgendein());
    FehlerLab->setText(Q(FFehler.Text()));
    for (QRadioButton* b : {QMaxRB, QMittelRB, QPktRB})
        b->setEnabled(!leer && !FFehler.RLeARe);
    // Only the button moves to the maximum; QBemArt in the list keeps its value. The flag is held
    // during the move and then put back.
    if (FFehler.RLeARe && d.QBemArt != qBemEing) {
        const bool alt = FFuellt;
        FFuellt = true;
        QMaxRB->setChecked(true);
        FFuellt = alt;
    }
    // Drawdown.
    Zeige(AbsMaxFld, leer ? cUndef : d.AbsMax);
    Zeige(AbsMittelFld, leer ? cUndef : d.AbsMittel);
    // A field that has the focus is left alone, so that a recalculation does not overwrite what
    // the user is typing.
    if (!AbsEinFld->hasFocus()) Zeige(AbsEinFld, d.AbsEing);
    // Equivalent radius.
    const int stellen = Prj.Opt.BrT >= 1 && Prj.Opt.BrT <= 3 ? 2 : 3;
    Zeige(AReMaxFld, d.getAReBem(areBemMax), stellen);
    Zeige(AReMittelFld, d.getAReBem(areBemMittel), stellen);
    if (!AReEingFld->hasFocus()) Zeige(AReEingFld, d.AReEing, stellen);
    // Back from the shown number to the list index; 0 and numbers beyond the list yield no point,
    // and the field stays empty.
    const int ap = ARePktNrSpin->value() - 1;
    const TDimPnt* pa = ap >= 0 && ap < d.Count() ? d.GetDimPnt(ap) : nullptr;
    Zeige(ARePktFld, pa ? pa->ErsR : cUndef, stellen);
    // Radius.
    double R = d.RwBemArt == 4 ? d.RwEing : d.RwBem;
    // With mitWeber the radius shown is the root of the sum of squares: RwBem 40 and AReBem 30
    // give 50. If either value is undefined, the plain radius remains.
    if (d.mitWeber && !istBad2(d.RwBem, d.AReBem)) {
        d.RwBemWb = Hypot(d.RwBem, d.AReBem);
        R = d.RwBemWb;
    }
    Zeige(RwBemFld, R);
    RwLab->setText(Q(RwArtStr(d.RwBemArt, d.mitWeber, false)));
    // Discharges.
    const bool std = Prj.Opt.qStd;
    const int qSt = std ? 2 : 6;
    // The list holds discharges per second, and they are converted only for display: 0.0125 m³/s
    // appears as 45.00 m³/h. Without a positive maximum all three fields are emptied together.
    if (d.QMax > 0) {
        Zeige(QMaxFld, ProStundeWenn(d.QMax, std), qSt);
        Zeige(QMittelFld, ProStundeWenn(d.QMittel, std), qSt);
        Zeige(QBemFld, ProStundeWenn(d.QBem, std), qSt);
    }
    else {
        for (TOvcPictureField* f : {QMaxFld, QMittelFld, QBemFld})
            SetzeFeld(f, cUndef);
    }
    const int qp = QPktNrSpin->value() - 1;
    const TDimPnt* pq = qp >= 0 && qp < d.Count() ? d.GetDimPnt(qp) : nullptr;
    // This field includes the surcharge, like the Q⁺ column of the grid and unlike its Q column.
    Zeige(QPktFld, pq && pq->Q > 0 ? ProStundeWenn(d.PlusZuschlag(pq->Q), std) : cUndef, qSt);
    // Info buttons.
    const bool brOk = GrfState.AbsBerechenbar && BrLst->WStndOk();
    BrInfoBtn->setStyleSheet(Farbe(brOk ? 0x209020 : 0xFF6F6F));
    DPInfoBtn->setStyleSheet(Farbe(d.WStndOk() ? 0x209020 : 0xFF6F6F));
    ZeigePktLabels();
}

void TDimDlgTB::ZeigePktLabels()
{
    const auto lab = [](QSpinBox* s, QLabel* l) {
        const int i = s->value() - 1;
        const TDimPnt* p = i >= 0 && i < DpLst->Count() ? DpLst->GetDimPnt(i) : nullptr;
        const std::string nr = std::to_string(s->value());
        // A label equal to the number is suppressed, as it would only repeat the spin box: point 3
        // named "3" shows nothing, point 3 named "P3" shows its name.
        l->setText(p && p->GetLabelStr() != nr ? Q(p->GetLabelStr()) : QString());
    };
    lab(ARePktNrSpin, ARePktLab);
    lab(QPktNrSpin, QPktLab);
}

// Rebuilds all cells from the list. Row i always stands for point i, which the row selection and
// the highlighting in the plan rely on, so the grid must not be sorted.
void TDimDlgTB::FuelleGrid()
{
    const TDpLst& d = *DpLst;
    const bool std = Prj.Opt.qStd;
    const bool mitZu = d.ZuschlagInfo != 0 && d.ZuschlagVhd();
    DpGrid->setRowCount(d.Count());
    const auto txt = [](double v, int st) { return istBad(v) ? QString() : Q(FloatToStrFix(v, st, false)); };
    // The bold row is the point that determines the discharge. For a mean or an entered value no
    // single point does, and -1 matches no row.
    const int fettZeile = d.QBemArt == qBemMax ? d.QMaxNr : (d.QBemArt == qBemPkt ? d.QPktNr : -1);
    for (int i = 0; i < d.Count(); ++i) {
        const TDimPnt* p = d.GetDimPnt(i);
        if (!p) continue;
        // The logarithm is formed only for two positive radii; otherwise the cell stays empty. A
        // radius of 200 with an equivalent radius of 20 shows ln 10, that is 2.30.
        const double ln = p->Rw > 0 && p->ErsR > 0 ? LnQuot(p->Rw, p->ErsR) : cUndef;
        const double q = p->Q > 0 ? ProStundeWenn(p->Q, std) : cUndef;
        const QString zellen[9] = {
            Q(p->GetLabelStr()),
            txt(p->P1.x, 2),
            txt(p->P1.y, 2),
            txt(p->P1.z, 2),
            txt(p->Rw, 2),
            txt(p->ErsR, Prj.Opt.BrT >= 1 && Prj.Opt.BrT <= 3 ? 2 : 3),
            txt(ln, 2),
            txt(q, std ? 2 : 6),
            mitZu && !istBad(q) ? txt(ProStundeWenn(d.PlusZuschlag(p->Q), std), std ? 2 : 6) : QString()};
        for (int c = 0; c < 9; ++c) {
            auto* it = new QTableWidgetItem(zellen[c]);
            if (i == fettZeile) {
                QFont f = it->font();
                f.setBold(true);
                it->setFont(f);
                const TColor farbe = d.QBemArt == qBemMax ? Cfg.Farben.MaxDimPkt : Cfg.Farben.Highlight;
                // TColor carries red in the lowest byte and blue in the third, the reverse of the
                // usual RGB notation: 0x0000FF is red. Hence the bytes are passed one by one.
                it->setForeground(QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF));
            }
            // The table takes ownership of the new item and deletes the one it replaces, so
            // refilling leaks nothing.
            DpGrid->setItem(i, c, it);
        }
    }
}

// Common end of the choice handlers: discards the entries of RandNassLst, recomputes, and redraws
// the plan with the selected row highlighted. The caller must have written its choice to the list
// before.
void TDimDlgTB::NachWahl(bool Grid)
{
    if (RandNassLst) RandNassLst->Clear();
    // The radius may have its own point number only while the discharge is not tied to a point.
    ARePktNrSpin->setEnabled(DpLst->QBemArt != qBemPkt && DpLst->Count() > 0);
    Rechne();
    if (!Grid) FuelleGrid();
    const auto zeilen = DpGrid->selectionModel()->selectedRows();
    ZeigePunktImPlan(zeilen.isEmpty() ? -1 : zeilen.first().row());
}

void TDimDlgTB::ZeigePunktImPlan(int Zeile)
{
    // The refresh comes first, since the highlight is drawn directly on the canvas and a later
    // redraw would paint over it. A row of -1 therefore just refreshes.
    FensterRefresh();
    if (!GrfState.istAufsicht()) return;
    if (Zeile >= 0 && Zeile < DpLst->Count() && Scene().Fenster.Canvas)
        DpLst->Get(Zeile)->DrawHighlighted(*Scene().Fenster.Canvas);
}

// Maximum and mean take effect at once. An entered drawdown does so only if a usable one is
// stored; otherwise the list keeps its old kind until AbsEinFldExit accepts a value.
void TDimDlgTB::AbsWahl(TAbsBemArt Art)
{
    FNN.ZuTiefen();
    TDpLst& d = *DpLst;
    if (Art == absBemEing) {
        // The previous kind is remembered plus one, so that 0 can mean nothing remembered.
        // AbsEinFldExit returns to it if the entry is empty or refused.
        ActiveRB = d.AbsBemArt + 1;
        AbsEinFld->setEnabled(true);
        // The stored value must be positive and, where the well depth is known, less than that
        // depth: with a depth of 8, an entry of 5 is used and one of 9 is not.
        if (!istBad(d.AbsEing) && d.AbsEing > 0 && (istBad(GrfOpt.BrTiefe) || d.AbsEing < GrfOpt.BrTiefe)) {
            d.AbsBemArt = absBemEing;
            d.AbsBem = d.AbsEing;
        }
        else {
            AbsEinFld->setFocus();
        }
    }
    else {
        d.AbsBemArt = Art;
        d.AbsBem = Art == absBemMax ? d.AbsMax : d.AbsMittel;
        AbsEinFld->setEnabled(false);
    }
    SetzeAbsRB();
    // SetzeAbsRB follows the list and has just moved the mark back to the old kind and locked the
    // field. While an entry is still awaited, the button and the field are switched on again.
    if (Art == absBemEing && d.AbsBemArt != absBemEing) {
        const bool alt = FFuellt;
        FFuellt = true;
        AbsEinRB->setChecked(true);
        FFuellt = alt;
        AbsEinFld->setEnabled(true);
    }
    NachWahl(true);
}

void TDimDlgTB::AbsEinFldExit()
{
    // Leaving the field without typing must not change the kind or start a calculation.
    if (!AbsEinFld->Modified()) return;
    AbsEinFld->SetModified(false);
    FNN.ZuTiefen();
    TDpLst& d = *DpLst;
    const bool mitNN = Prj.Opt.mitNN;
    double v = Wert(AbsEinFld);
    // Without heights, 0 means no entry. With heights it is a valid level and is kept.
    if (!mitNN && v == 0) v = cUndef;
    // The field takes a height if the option is on, while range check and list work with depths,
    // so the value is converted before either.
    const double s = mitNN && !istBad(v) ? Prj.FilterNN(v) : v;
    // Returns to the kind that was active before the entry. If that was the entry itself, or none
    // is remembered, the maximum is used, because there is no accepted entry to fall back on.
    const auto zurueck = [this, &d] {
        const int alt = ActiveRB > 0 ? ActiveRB - 1 : absBemMax;
        d.AbsBemArt = static_cast<TAbsBemArt>(alt == absBemEing ? absBemMax : alt);
        d.AbsBem = d.AbsBemArt == absBemMax ? d.AbsMax : d.AbsMittel;
        SetzeAbsRB();
    };
    if (istBad(s)) {
        d.AbsEing = cUndef;
        zurueck();
        NachWahl(true);
        return;
    }
    // A refused value is reported but not stored; AbsEing keeps the last accepted one.
    if (!AbsEingZulaessig(s, FhTa)) {
        ErrorMsg(Q(AbsEingBereichText(FhTa, mitNN)));
        zurueck();
        NachWahl(true);
        return;
    }
    d.AbsEing = s;
    d.AbsBem = s;
    d.AbsBemArt = absBemEing;
    SetzeAbsRB();
    NachWahl(true);
}

// Same pattern as AbsWahl: an entered radius counts only once a value other than 0 is stored, and
// until then the list keeps its old kind and the field waits for input.
void TDimDlgTB::AReWahl(TAReBemArt Art)
{
    FNN.ZuTiefen();
    TDpLst& d = *DpLst;
    if (d.Count() > 0)
        for (QRadioButton* b : {AReMaxRB, AReMittelRB, ARePktRB, AReEinRB})
            b->setEnabled(true);
    if (Art == areBemEing) {
        ActiveRB = d.AReBemArt + 1;
        AReEingFld->setEnabled(true);
        if (!istBad(d.AReEing) && d.AReEing != 0) {
            d.AReBemArt = areBemEing;
            d.AReBem = d.AReEing;
        }
        else {
            AReEingFld->setFocus();
        }
    }
    else {
        d.AReBemArt = Art;
        // For a point only its number is stored here; the radius itself is not read in this
        // branch, unlike for maximum and mean.
        if (Art == areBemPkt) {
            d.ARePktNr = ARePktNrSpin->value() - 1;
        }
        else {
            d.AReBem = d.getAReBem(Art);
        }
        AReEingFld->setEnabled(false);
    }
    SetzeAReRB();
    // SetzeAReRB has locked the field again because the list still holds the old kind; unlock it
    // so that the value can be typed.
    if (Art == areBemEing && d.AReBemArt != areBemEing) AReEingFld->setEnabled(true);
    NachWahl(false);
}

void TDimDlgTB::AReEingFldExit()
{
    if (!AReEingFld->Modified()) return;
    AReEingFld->SetModified(false);
    FNN.ZuTiefen();
    TDpLst& d = *DpLst;
    const double v = Wert(AReEingFld);
    // A radius of 0 is no radius, whatever the height option says, so it counts as empty and the
    // previous kind returns, or the maximum if that was the entry itself.
    if (istBad(v) || v == 0) {
        SetzeFeld(AReEingFld, cUndef);
        const int alt = ActiveRB > 0 ? ActiveRB - 1 : areBemMax;
        d.AReBemArt = static_cast<TAReBemArt>(alt == areBemEing ? areBemMax : alt);
        if (d.AReBemArt != areBemPkt) d.AReBem = d.getAReBem(d.AReBemArt);
        AReEingFld->setEnabled(false);
    }
    else {
        d.AReEing = v;
        d.AReBem = v;
        d.AReBemArt = areBemEing;
    }
    SetzeAReRB();
    NachWahl(false);
}

void TDimDlgTB::ARePktNrChange(int Wert)
{
    FNN.ZuTiefen();
    TDpLst& d = *DpLst;
    const int w = WrapPktNr(Wert, d.Count());
    if (w != Wert) {
        // Without the blocker, the corrected number would call this handler again and compute
        // twice.
        const QSignalBlocker b(ARePktNrSpin);
        ARePktNrSpin->setValue(w);
    }
    if (w == 0) return;
    d.ARePktNr = w - 1;
    if (const TDimPnt* p = d.GetDimPnt(w - 1)) d.AReBem = p->ErsR;
    d.NeuBerechnung();
    Rechne();
}

void TDimDlgTB::QWahl(TQBemArt Art)
{
    FNN.ZuTiefen();
    TDpLst& d = *DpLst;
    // Must be read before QBemArt is overwritten; only leaving the point choice releases the
    // radius buttons further down.
    const bool warPkt = d.QBemArt == qBemPkt;
    d.QBemArt = Art;
    if (Art == qBemPkt) {
        QPktNrSpin->setEnabled(true);
        d.QPktNr = QPktNrSpin->value() - 1;
        d.AReBemArt = areBemPkt;
        d.ARePktNr = d.QPktNr;
        {
            // The copied number must not trigger ARePktNrChange, which would recompute before this
            // choice is complete.
            const QSignalBlocker b(ARePktNrSpin);
            ARePktNrSpin->setValue(QPktNrSpin->value());
        }
        SetzeAReRB();
        AReMaxRB->setEnabled(false);
        AReMittelRB->setEnabled(false);
        AReEinRB->setEnabled(false);
        if (d.QPktNr >= 0 && d.QPktNr < d.Count()) DpGrid->selectRow(d.QPktNr);
    }
    else {
        QPktNrSpin->setEnabled(false);
        if (warPkt)
            for (QRadioButton* b : {AReMaxRB, AReMittelRB, AReEinRB})
                b->setEnabled(true);
    }
    SetzeQRB();
    NachWahl(true);
}

void TDimDlgTB::QPktNrChange(int Wert)
{
    FNN.ZuTiefen();
    TDpLst& d = *DpLst;
    // Both spin boxes are set below, so both stay blocked until the method returns; otherwise each
    // change would start a further calculation.
    const QSignalBlocker b1(QPktNrSpin), b2(ARePktNrSpin);
    const int w = WrapPktNr(Wert, d.Count());
    QPktNrSpin->setValue(w);
    if (w == 0) return;
    d.QPktNr = w - 1;
    ARePktNrSpin->setValue(w);
    d.AReBemArt = areBemPkt;
    d.ARePktNr = d.QPktNr;
    SetzeAReRB();
    Rechne();
    DpGrid->selectRow(d.QPktNr);
}

void TDimDlgTB::WeyrauchClick(bool An)
{
    FNN.ZuTiefen();
    // The handler also runs when SelRwClick changes the check mark, so the list follows the box in
    // that case too.
    DpLst->mitWeyrauch = An;
    DpLst->Update();
    Rechne();
}

void TDimDlgTB::SelRwClick()
{
    FNN.ZuTiefen();
    TDpLst& d = *DpLst;
    // The radius dialog works on a copy of the settings, and the list is written only after it is
    // confirmed, so cancelling there needs no undo.
    TRwRec r = DimTBRwRec(FhTa);
    r.hAbs = d.AbsBem;
    r.BrT = Prj.Opt.BrT;
    r.Rw = d.RwBem;
    r.RwEing = d.RwEing;
    r.RwArt = d.RwBemArt;
    r.mitWeber = d.mitWeber;
    r.ErsR = d.AReBem;
    if (ExecSelRwDlg(r)) {
        d.RwBemArt = r.RwArt;
        d.mitWeber = r.mitWeber;
        d.RwEing = r.RwEing;
        d.RwBem = r.Rw;
        d.RwBemWb = r.RwWb;
        d.RwBemLn = d.getRwBemLN();
        // Rechne passes RwRec to the calculation. If only the list were updated, it would still
        // compute with the former radius kind and entry.
        RwRec.RwArt = d.RwBemArt;
        RwRec.RwEing = d.RwEing;
        Rechne();
        if (WeyrauchMoeglich(Prj.GwL.GwT, Prj.Opt.BrT, d.RwBemArt)) {
            mitWeyrauchChk->setEnabled(true);
            mitWeyrauchChk->setChecked(FWeyChecked);
        }
        else {
            FWeyChecked = mitWeyrauchChk->isChecked();
            // Removing a set tick emits toggled, so WeyrauchClick also takes the option out of the
            // list and recomputes; nothing more is needed here.
            mitWeyrauchChk->setChecked(false);
            mitWeyrauchChk->setEnabled(false);
        }
    }
    // Needed above all after a cancelled radius dialog: Rechne has not run then, and the points
    // would stay in depths.
    FNN.ZuHoehen();
}

// Changes the display only; the discharges in the list keep their unit, so nothing is recomputed.
// ZeigeEinheit goes first because the new values need the new pictures.
void TDimDlgTB::EinheitUmschalten()
{
    Prj.Opt.qStd = !Prj.Opt.qStd;
    ZeigeEinheit();
    ZeigeWerte();
    FuelleGrid();
}

void TDimDlgTB::InfoClick(int Seite)
{
    if (!ExecAbsDlgFunc) return;
    // The result tables read the points in depths.
    FNN.ZuTiefen();
    // The page is handed over in a shared variable, so it has to be set before the call. The wells
    // button passes 0, the points button 2.
    AbsDlgSeite = Seite;
    ExecAbsDlgFunc(Prj.Opt);
    FNN.ZuHoehen();
}

void TDimDlgTB::KonstClick()
{
    FNN.ZuTiefen();
    if (ExecKonstDlg(Prj.Opt, true)) {
        Rechne();
        // The settings dialog may have switched the surcharge in question on or off, and Rechne
        // does not touch the tool tip.
        QBemFld->setToolTip((DpLst->ZuschlagInfo & TDpLst::zuUnvk)
                                ? QStringLiteral("ohne den Zuschlag für unvk. Brunnen")
                                : QStringLiteral("Q für die Berechnung der Absenkung"));
    }
    // After a cancelled settings dialog no Rechne has restored the heights, so it is done here.
    FNN.ZuHoehen();
}

void TDimDlgTB::TBClick(QAction* Sender)
{
    if (Sender == TBKonst) {
        KonstClick();
        return;
    }
    TDnDialog::TBClick(Sender);
}

bool TDimDlgTB::eventFilter(QObject* o, QEvent* e)
{
    // A label has no clicked signal, so the filter installed in the constructor watches for the
    // release of the left button. Returning true ends the handling of this event; the rest goes to
    // the base class.
    if (o == QEinhLab && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        EinheitUmschalten();
        return true;
    }
    return TDnDialog::eventFilter(o, e);
}

void TDimDlgTB::done(int r)
{
    // Comparison, restoring and the code after the dialog work on depths, so the points are
    // switched back first, whichever way the dialog ends.
    FNN.ZuTiefen();
    // Must be determined before Schreiben, which puts the old state back and would wipe out the
    // difference.
    FChanged = FStand.Geaendert();
    if (r == mrOk) {
        Prj.Opt.dlgTrans = TrackBar->value();
    }
    else {
        // The results still belong to the discarded settings, so after restoring them the points
        // and the wells are recalculated. The transparency is not stored in this case.
        FStand.Schreiben();
        DpLst->NeuBerechnung();
        BrLst->Update();
    }
    TDnDialog::done(r);
}

bool ExecDimDlgTB()
{
    TDimDlgTB dlg;
    // FChanged is valid only after ExecModal has returned, since done sets it; the left-to-right
    // evaluation of && guarantees that order.
    return ExecModal(dlg) == mrOk && dlg.FChanged;
}
