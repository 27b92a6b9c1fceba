/*
 * Builds the tabbed coordinate dialog and carries its commands between the grids and the scene's
 * object lists. A command typically picks up the current grid and list with WaehleGridLst, lets a
 * Koo function change the objects, refills the page with FuelleSeite and repaints the plan. Grid
 * row 0 is the header, so a row finds its object as row - 1 or through the number hidden in column
 * 0. Changes reach the live lists at once; KooLstBefehl therefore takes a snapshot before the
 * dialog opens and falls back on it when the dialog does not return true.
 */
#include "grKooLstDlg.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnFileDnv.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grCfgWKDlg.h"
#include "grKooSys.h"
#include "grMain.h"
#include "grObj.h"
#include "grObjInsp.h"
#include "grUndo.h"
#include "plQStr.h"
#include "rep0.h"
#include "repAusgabe.h"

#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int cZeilenHoehe = 42;

// The position is the page index: the constructor gives grid s the name at s, so the order must
// follow the pages. A page added to cKooSeiten without a name here would leave a null entry.
const std::array<const char*, cKooSeiten> cGridNamen = {"GrGrid", "BrGrid", "SiGrid", "DpGrid",  "KpGrid",
                                                        "ZpGrid", "SlGrid", "HlGrid", "TxtGrid", "LnGrid"};

int BrT()
{
    return Prj.Opt.BrT;
}

// The -1 stands where the other BildKnopf calls pass a picture number; the button is recognised by
// its text.
QToolButton* TextKnopf(QWidget* parent, const char* name, const QString& hint, const QString& text)
{
    QToolButton* b = BildKnopf(parent, name, hint, -1);
    b->setText(text);
    return b;
}

// Compares in order, so the same lines in another sequence count as different; this is how
// KooLstBefehl notices a mere sort or move. The count is tested first to keep b[i] in range, and
// two empty lists are equal.
bool GleicheZeilen(const TLineList& a, const TLineList& b)
{
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The index of Obj in L by identity; -1 when it is not there.
int IndexVon(const TGraphicLst& L, const TGraphicObj* Obj)
{
    for (int i = 0; i < L.Count(); ++i)
        if (L.Get(i) == Obj) return i;
    return -1;
}

} // namespace

// Creates all pages and buttons but leaves the grids without rows; FormActivate fills them. Hidden
// pages are built too, so a page index stays valid for every project type.
TKooLstDlg::TKooLstDlg(QWidget* Fenster) : TDnDialog(Fenster), FFenster(Fenster)
{
    setWindowTitle(QStringLiteral("Koordinaten"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBWandeln = AddTBButton("TBWandeln", 12, QStringLiteral("Baugrubenlinien ⇔ Hilfslinien"));
    TBDruck = AddTBButton("TBDruck", 4, QStringLiteral("Drucken"));
    puDruck = new QMenu(this);
    puDruck->setObjectName(QStringLiteral("puDruck"));
    auto* gruppe = new QActionGroup(puDruck);
    miDruckAlles = puDruck->addAction(QStringLiteral("Drucke Alles"));
    miDruckSeite = puDruck->addAction(QStringLiteral("Aktuelle Seite"));
    for (QAction* a : {miDruckAlles, miDruckSeite}) {
        a->setCheckable(true);
        gruppe->addAction(a);
    }
    miDruckAlles->setChecked(true);
    TBDruck->setMenu(puDruck);
    if (auto* b = qobject_cast<QToolButton*>(TB->widgetForAction(TBDruck)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    TrackBar = AddTBTransparenz();
    TBDetails = AddTBButton("TBDetails", 5, QStringLiteral("Details zeigen/editieren"));
    AddTBHelp("TBHilfe", cKooLstHilfe);

    PageCtrl = new QTabWidget(this);
    PageCtrl->setObjectName(QStringLiteral("PageCtrl"));
    PageCtrl->setDocumentMode(true);
    PageCtrl->tabBar()->setExpanding(false);
    for (int s = 0; s < cKooSeiten; ++s) {
        // Only the column widths of this table are used; its rows are fetched again by
        // FuelleSeite.
        const TKooTabelle K = KooTabelle(s, BrT(), false, nks);
        TPlStringGrid* g = NeueListe(PageCtrl, {}, 2);
        g->setObjectName(QString::fromLatin1(cGridNamen[static_cast<std::size_t>(s)]));
        g->SetColCount(static_cast<int>(K.Breiten.size()));
        for (int c = 0; c < static_cast<int>(K.Breiten.size()); ++c)
            g->setColumnWidth(c, K.Breiten[static_cast<std::size_t>(c)]);
        g->SetFixedCols(0);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->setDefaultSectionSize(cZeilenHoehe);
        // Lets eventFilter see the arrow keys before the grid does.
        g->installEventFilter(this);
        // Moving between columns of the same row changes no object, so only a new row redraws the
        // highlight.
        connect(g, &QTableWidget::currentCellChanged, this, [this](int r, int, int alt) {
            if (r != alt) GridClick();
        });
        connect(g, &QTableWidget::cellDoubleClicked, this, [this] { GridDblClick(); });
        // Tabs are added in the same order as Grids is filled, which makes the tab index and the
        // page index the same number.
        Grids[static_cast<std::size_t>(s)] = g;
        PageCtrl->addTab(g, Q(KooSeitenName(s)));
    }
    main->addWidget(PageCtrl, 1);

    ToolPan = new QWidget(this);
    ToolPan->setObjectName(QStringLiteral("ToolPan"));
    auto* h = new QHBoxLayout(ToolPan);
    AnzLab = new QLabel(ToolPan);
    AnzLab->setObjectName(QStringLiteral("AnzLab"));
    TurnBtn = TextKnopf(ToolPan, "TurnBtn", QStringLiteral("Richtung umkehren"), QStringLiteral("⇄"));
    SortBtn = TextKnopf(ToolPan, "SortBtn", QStringLiteral("Linien sortieren"), QStringLiteral("⇅"));
    UpBtn = BildKnopf(ToolPan, "UpBtn", QStringLiteral("Nach oben"), 42);
    DownBtn = BildKnopf(ToolPan, "DownBtn", QStringLiteral("Nach unten"), 43);
    // Shown while the image list has no picture for them.
    UpBtn->setText(QStringLiteral("▲"));
    DownBtn->setText(QStringLiteral("▼"));
    NumBtn = TextKnopf(ToolPan, "NumBtn", QStringLiteral("Neu nummerieren (Text wird überschrieben)"),
                       QStringLiteral("#↓"));
    LblPosBtn = TextKnopf(ToolPan, "LblPosBtn", QStringLiteral("Position der Beschriftung zurücksetzen"),
                          QStringLiteral("#₁"));
    DelBtn = TextKnopf(ToolPan, "DelBtn", QStringLiteral("Objekt löschen"), QStringLiteral("✕"));
    EinfgBtn = new QPushButton(QStringLiteral("Einfügen"), ToolPan);
    EinfgBtn->setObjectName(QStringLiteral("EinfgBtn"));
    EinfgCB = new QComboBox(ToolPan);
    EinfgCB->setObjectName(QStringLiteral("EinfgCB"));
    BrAbstLab = new QLabel(QStringLiteral("Abstand ≈"), ToolPan);
    BrAbstLab->setObjectName(QStringLiteral("BrAbstLab"));
    BrAbstFld = new QLineEdit(ToolPan);
    BrAbstFld->setObjectName(QStringLiteral("BrAbstFld"));
    BrAbstFld->setReadOnly(true);
    BrAbstFld->setMaximumWidth(70);
    AlleSpFBtn = new QPushButton(QStringLiteral("Alle"), ToolPan);
    AlleSpFBtn->setObjectName(QStringLiteral("AlleSpFBtn"));
    h->addWidget(AnzLab);
    for (QWidget* w :
         std::initializer_list<QWidget*>{TurnBtn, SortBtn, UpBtn, DownBtn, NumBtn, LblPosBtn, DelBtn,
                                         EinfgBtn, EinfgCB, BrAbstLab, BrAbstFld, AlleSpFBtn})
        h->addWidget(w);
    h->addStretch(1);
    main->addWidget(ToolPan);

    connect(EinfgBtn, &QPushButton::clicked, this, [this] { EinfgBtnClick(); });
    connect(DelBtn, &QToolButton::clicked, this, [this] { DelBtnClick(); });
    connect(UpBtn, &QToolButton::clicked, this, [this] { UpDownBtnClick(true); });
    connect(DownBtn, &QToolButton::clicked, this, [this] { UpDownBtnClick(false); });
    connect(TurnBtn, &QToolButton::clicked, this, [this] { TurnBtnClick(); });
    connect(NumBtn, &QToolButton::clicked, this, [this] { NumBtnClick(); });
    connect(LblPosBtn, &QToolButton::clicked, this, [this] { LblPosBtnClick(); });
    connect(SortBtn, &QToolButton::clicked, this, [this] { SortBtnClick(); });
    connect(AlleSpFBtn, &QPushButton::clicked, this, [this] { AlleSpFBtnClick(); });
    // Hiding tabs further down can already change the current page. Until FormActivate has filled
    // the grids, such signals must not run AfterPageChange.
    connect(PageCtrl, &QTabWidget::currentChanged, this, [this] {
        if (FAktiviert) AfterPageChange();
    });

    // Every object kind is shown on the plan while the lists are open.
    saveLayer = KooLayerSetzen(BrT());
    // A hidden tab keeps its index, so Seite() and Grids still agree afterwards.
    for (int s = 0; s < cKooSeiten; ++s)
        PageCtrl->setTabVisible(s, KooSeiteSichtbar(s, BrT()));
    // The sum is 800 + 90 + 290 + 40 = 1220 pixels, wider than the 1000 used for the other types.
    if (BrT() == 3)
        resize(8 * 100 + 90 + 2 * 145 + 40, 520);
    else
        resize(1000, 520);
    TrackBar->setValue(Prj.Opt.dlgTrans);
    StdFormCreate(TGroesse::Frei, TPlatz::Selbst);
    // Without pit objects there is no rectangle to stand beside, so this step is skipped.
    if (GrLst && GrLst->NichtLeer()) PlatziereNebenRechteck(this, GrLst->GetAreaRect());
}

// The inspector can outlive this dialog while still pointing at FInspGitter, a member that dies
// here. The comparison leaves a grid set by another owner alone.
TKooLstDlg::~TKooLstDlg()
{
    if (ObjInsp != nullptr && ObjInsp->Kern.myGrid == &FInspGitter) ObjInsp->Kern.myGrid = nullptr;
}

int TKooLstDlg::Seite() const
{
    return PageCtrl->currentIndex();
}

void TKooLstDlg::ZeigeSeite(int s)
{
    PageCtrl->setCurrentIndex(s);
}

bool TKooLstDlg::SeiteSichtbar(int s) const
{
    return PageCtrl->isTabVisible(s);
}

// Reads what FuelleSeite stored under Qt::UserRole in column 0. The header, a row past the end and
// a cell without that data give -1. The value is 64 bits wide and, in the single view of the well
// page, holds an element and a filter that SpFElement and SpFFilter take apart.
std::int64_t TKooLstDlg::ZeilenIdx(const TPlStringGrid* g, int Row)
{
    if (g == nullptr || Row < 1 || Row >= g->RowCount()) return -1;
    const QTableWidgetItem* it = g->item(Row, 0);
    if (it == nullptr) return -1;
    const QVariant v = it->data(Qt::UserRole);
    return v.isValid() ? v.toLongLong() : -1;
}

// Counts the header, so the list index is this value minus 1. Without a grid or a current cell it
// is -1.
int TKooLstDlg::SelRow() const
{
    return MyGrid ? MyGrid->currentRow() : -1;
}

void TKooLstDlg::SelectRow(int Row)
{
    // A grid with only its header has nothing to select, and the clamp below would get an upper
    // bound under its lower one. With RowCount 4, row 0 becomes 1 and row 9 becomes 3.
    if (MyGrid == nullptr || MyGrid->RowCount() < 2) return;
    Row = std::clamp(Row, 1, MyGrid->RowCount() - 1);
    MyGrid->setCurrentCell(Row, 0);
    MyGrid->selectRow(Row);
}

void TKooLstDlg::Neuzeichnen()
{
    FensterRefresh();
}

// MyGrid and MyLst are only as current as the last call, which is why most handlers start with it.
// MyLst can be null, and with no valid page both keep their former values.
void TKooLstDlg::WaehleGridLst()
{
    const int s = Seite();
    if (s < 0 || s >= cKooSeiten) return;
    MyGrid = Grids[static_cast<std::size_t>(s)];
    MyLst = KooSeitenLst(s);
}

// Rebuilds the whole page from a fresh KooTabelle; table row r goes to grid row r + 1. The
// selected row number is kept, but no signal is sent, so a caller that wants the highlight moved
// must call GridClick.
void TKooLstDlg::FuelleSeite(int s)
{
    TPlStringGrid* g = Grids[static_cast<std::size_t>(s)];
    // The widths follow column 0: 40 pixels there give 140 and 80. They must be set before the
    // table is built, because KooTabelle receives the width of column 2.
    if (s == ksLn) {
        const int w0 = g->columnWidth(0);
        g->setColumnWidth(1, static_cast<int>(Round(3.5 * w0)));
        g->setColumnWidth(2, 2 * w0);
    }
    const QFontMetrics fm(g->font());
    // Measures text in the grid's own font. It refers to the local fm, so it must not be kept
    // beyond this method.
    const TTextBreite breite = [&fm](std::string_view t) { return fm.horizontalAdvance(Q(std::string(t))); };
    const TKooTabelle T = KooTabelle(s, BrT(), VLanzEinzel, nks, breite, g->columnWidth(2));
    // Read before the grid is cleared and resized, since removing rows can move the current one.
    const int row = g->currentRow();
    // Otherwise changing the rows could trigger GridClick while the page is only half filled.
    const QSignalBlocker b(g);
    g->clearContents();
    // Headings and widths may differ in number; the larger one counts, and missing headings or
    // cells become empty text.
    const int nc = static_cast<int>(std::max(T.Kopf.size(), T.Breiten.size()));
    // Widths are set only when the number of columns changes, so widths the user has dragged
    // survive a refill. AlleSpFBtnClick forces the reset by setting the count to 0 first.
    if (g->ColCount() != nc) {
        g->SetColCount(nc);
        for (int c = 0; c < nc && c < static_cast<int>(T.Breiten.size()); ++c)
            g->setColumnWidth(c, T.Breiten[static_cast<std::size_t>(c)]);
    }
    g->SetRowCount(static_cast<int>(T.Zeilen.size()) + 1);
    for (int c = 0; c < nc; ++c)
        g->SetCell(c, 0,
                   c < static_cast<int>(T.Kopf.size()) ? Q(T.Kopf[static_cast<std::size_t>(c)]) : QString());
    for (std::size_t r = 0; r < T.Zeilen.size(); ++r) {
        const TKooZeile& z = T.Zeilen[r];
        const int gr = static_cast<int>(r) + 1;
        for (int c = 0; c < nc; ++c)
            g->SetCell(c, gr,
                       c < static_cast<int>(z.Zellen.size()) ? Q(z.Zellen[static_cast<std::size_t>(c)])
                                                             : QString());
        if (QTableWidgetItem* it = g->item(gr, 0)) it->setData(Qt::UserRole, static_cast<qlonglong>(z.Idx));
    }
    // After a deletion the old row may be gone: with four objects and row 4 selected, deleting one
    // leaves RowCount 4, and the selection moves to row 3. When no object is left it falls on
    // header row 0.
    if (row >= 1) g->setCurrentCell(std::min(row, g->RowCount() - 1), 0);
}

void TKooLstDlg::AktualisiereSeite()
{
    FuelleSeite(Seite());
}

void TKooLstDlg::ZeigeAnzahl()
{
    AnzLab->setText(Q(KooAnzahlText(Seite(), BrT())));
}

// Clears the field for other types or an unusable distance, so that no value from an earlier state
// stays visible.
void TKooLstDlg::ZeigeBrAbst()
{
    const int t = BrT();
    if (t >= 1 && t <= 4 && BrLst && notBad(BrLst->BrAbst))
        BrAbstFld->setText(Q(Trim(FloatToStrLike("##.##", BrLst->BrAbst))));
    else
        BrAbstFld->clear();
}

// For type 7 the list takes one well at most by hand: insertion is open only while it is empty,
// deletion only while it is not. It overrides the general button states and so has to run after
// they are set.
void TKooLstDlg::PruefeEinzelbrunnen()
{
    if (BrT() != 7 || Seite() != ksBrunnen || !BrLst) return;
    EinfgBtn->setEnabled(BrLst->istLeer());
    DelBtn->setEnabled(BrLst->NichtLeer());
}

// Type 4 has the slit page in place of the well, dimensioning point, logarithm and time point
// pages, so only the pages that belong to the type are filled.
void TKooLstDlg::FormActivate()
{
    const int t = BrT();
    FuelleSeite(ksGrube);
    FuelleSeite(ksHilfs);
    if (t == 4)
        FuelleSeite(ksSchlitze);
    else {
        FuelleSeite(ksBrunnen);
        FuelleSeite(ksDimPkt);
        FuelleSeite(ksLn);
        FuelleSeite(ksZeitPkt);
    }
    FuelleSeite(ksKontrPkt);
    FuelleSeite(ksSchnitt);
    FuelleSeite(ksTexte);
    // The page left last time may be hidden in the present project; page 0 is taken then.
    const int s =
        KooLstSeite >= 0 && KooLstSeite < cKooSeiten && SeiteSichtbar(KooLstSeite) ? KooLstSeite : 0;
    {
        // currentChanged comes only when the page really changes. It is blocked here and
        // AfterPageChange called by hand below, so that it runs exactly once in either case.
        const QSignalBlocker b(PageCtrl);
        ZeigeSeite(s);
    }
    FAktiviert = true;
    AfterPageChange();
}

// Sets the general button states first and lets the switch below refine them per page; reversing
// the two would undo the special cases.
void TKooLstDlg::AfterPageChange()
{
    WaehleGridLst();
    const int s = Seite();
    const bool voll = MyLst != nullptr && MyLst->NichtLeer();
    ToolPan->setVisible(s != ksLn);
    // isVisibleTo asks whether the panel would show inside the dialog, so the answer is right even
    // before the dialog itself is on screen.
    if (ToolPan->isVisibleTo(this)) {
        BrAbstFld->setVisible(s == ksBrunnen || s == ksSchlitze);
        BrAbstLab->setVisible(BrAbstFld->isVisibleTo(ToolPan));
        AlleSpFBtn->setVisible(s == ksBrunnen && BrT() == 3);
        DelBtn->setEnabled(voll);
        UpBtn->setEnabled(voll);
        DownBtn->setEnabled(voll);
        // In the order of cGridNamen, pages 1 to 6 run from BrGrid to SlGrid; the label reset
        // below stops one earlier, at ZpGrid.
        NumBtn->setEnabled(s >= 1 && s <= 6 && voll);
        LblPosBtn->setEnabled(s >= 1 && s <= 5 && voll);
        TurnBtn->setVisible(s == ksGrube || s == ksSchlitze || s == ksSchnitt || s == ksHilfs);
        SortBtn->setVisible(s == ksGrube || s == ksSchlitze || s == ksHilfs);
        TurnBtn->setEnabled(voll);
        SortBtn->setEnabled(voll);
        EinfgBtn->setEnabled(true);
        EinfgCB->setVisible(false);
        ZeigeAnzahl();
    }
    TBDetails->setEnabled(MyGrid != nullptr && voll);
    TBWandeln->setEnabled((s == ksGrube && GrLst && GrLst->NichtLeer()) ||
                          (s == ksHilfs && HlLst && HlLst->NichtLeer()));
    switch (s) {
    case ksGrube:
    case ksHilfs:
        EinfgCB->clear();
        EinfgCB->addItems({QStringLiteral("Linie"), QStringLiteral("Kreis")});
        EinfgCB->setCurrentIndex(0);
        EinfgCB->setVisible(true);
        break;
    case ksBrunnen:
        if (BrT() == 3) {
            // In the single view all five controls are off. In the compact view insertion is
            // always open, while delete and move need a filled list.
            for (QWidget* w : std::initializer_list<QWidget*>{DelBtn, EinfgBtn, EinfgCB, UpBtn, DownBtn})
                w->setEnabled(!VLanzEinzel && (w == EinfgBtn || w == EinfgCB || voll));
            if (!VLanzEinzel) {
                EinfgCB->clear();
                EinfgCB->addItems({QStringLiteral("Filterstrang"), QStringLiteral("Einzelfilter")});
                EinfgCB->setCurrentIndex(0);
                EinfgCB->setVisible(true);
            }
        }
        PruefeEinzelbrunnen();
        ZeigeBrAbst();
        break;
    case ksSchlitze:
        TurnBtn->setEnabled(voll);
        ZeigeBrAbst();
        break;
    case ksLn:
        Neuzeichnen();
        break;
    default:
        break;
    }
    if (MyGrid != nullptr) {
        MyGrid->setFocus();
        // After a refill of an empty page the current row can be the header or none; SelectRow
        // does nothing if there is still no data row.
        if (MyGrid->currentRow() < 1) SelectRow(1);
        GridClick();
    }
}

// Repaints the plan before it draws the highlight, so the mark of the previously selected row does
// not stay beside the new one. In the section view it does nothing.
void TKooLstDlg::GridClick()
{
    if (GrfState.istSchnitt()) return;
    Neuzeichnen();
    if (MyLst == nullptr || MyLst->istLeer() || MyGrid == nullptr) return;
    TPlCanvas* Can = Scene().Fenster.Canvas;
    if (Can == nullptr) return;
    const int row = SelRow();
    const std::int64_t idx = ZeilenIdx(MyGrid, row);
    const int s = Seite();
    // In the single view a row stands for one filter, not for one list object, so the object is
    // found through the packed number instead of row - 1.
    if (s == ksBrunnen && VLanzEinzel) {
        if (idx < 0 || !BrLst) return;
        if (TSpPnt* f = BrLst->SpFPnts(SpFElement(idx), SpFFilter(idx))) f->DrawHighlighted(*Can);
        return;
    }
    if (s == ksLn) {
        if (ZeilenIdx(MyGrid, row) < 0 || MyGrid->Cell(1, row).isEmpty()) return; // separator row
        // Several rows can belong to one dimensioning point, so the hidden number gives its index
        // in DpLst.
        TDimPnt* P = DpLst->GetDimPnt(static_cast<int>(idx));
        if (P == nullptr) return;
        P->DrawHighlighted(*Can);
        const TPlPoint p = Vec2Pix(P->GetPP1());
        // The two kinds of well list each draw their own star around the point; with another kind
        // only the point is highlighted.
        if (auto* t = dynamic_cast<TTBrLst*>(BrLst.get()))
            t->ZeigeBrunnenStern(p);
        else if (auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get()))
            sp->ZeigeBrunnenStern(p);
        return;
    }
    // On the remaining pages rows follow the list, so grid row 1 is object 0.
    if (TGraphicObj* o = MyLst->Get(row - 1)) o->DrawHighlighted(*Can);
}

// Opens the inspector for Obj and hands it a plain copy of the grid's rows, so that it can step
// through the objects without knowing the widget. vomDialog marks a freshly inserted object that
// must go again when the inspector is left by its exit. Arcs are turned away with a message.
void TKooLstDlg::Inspiziere(TGraphicObj* Obj, bool vomDialog, TUndoAction Action, int Index)
{
    if (Obj == nullptr) return;
    if (dynamic_cast<TArc*>(Obj) != nullptr) {
        InfoMsg(QStringLiteral("Keine Info verfügbar"));
        return;
    }
    GrfState.KlickIdx = Index;
    TObjInsp& I = ObjInspekt(FFenster);
    I.Kern.udAction = Action;
    WaehleGridLst();
    // The leading 0 stands for the header, so an index in Objekte equals a grid row: three rows
    // numbered 0, 1, 2 give 0, 0, 1, 2.
    FInspGitter.Objekte.assign(1, 0);
    for (int r = 1; MyGrid && r < MyGrid->RowCount(); ++r)
        FInspGitter.Objekte.push_back(ZeilenIdx(MyGrid, r));
    FInspGitter.Row = std::max(1, SelRow());
    I.Kern.myGrid = &FInspGitter;
    I.Kern.VLanzEinzel = dynamic_cast<TSpPnt*>(Obj) != nullptr;
    // The inspector posts its exit to the dialog after an insertion; opened for an existing object
    // its exit goes to the plan-view window, which has nothing to drop.
    std::function<void()> Handle = [] {};
    // Posting defers the removal to the event loop, so ObjInspMessage does not free the object
    // from inside the inspector's own exit call. Qt takes ownership of the event.
    if (vomDialog) Handle = [this] { QCoreApplication::postEvent(this, new QEvent(cObjInspMessage)); };
    const bool geaendert = I.InspectObj(Obj, false, true, std::move(Handle));
    I.Kern.myGrid = nullptr;
    if (geaendert) AktualisiereSeite();
    // Stepping in the inspector changes only the copied row; the visible selection catches up
    // here.
    if (FInspGitter.Row != SelRow() && FInspGitter.Row >= 1) SelectRow(FInspGitter.Row);
}

// Also serves the details button. In the single filter view idx stays -1, because a filter has no
// index of its own in MyLst.
void TKooLstDlg::GridDblClick()
{
    WaehleGridLst();
    const int row = SelRow();
    if (row < 1 || MyLst == nullptr || Seite() == ksLn) return;
    TGraphicObj* o = nullptr;
    int idx = -1;
    const std::int64_t z = ZeilenIdx(MyGrid, row);
    if (Seite() == ksBrunnen && BrT() == 3 && VLanzEinzel) {
        if (z >= 0 && BrLst) o = BrLst->SpFPnts(SpFElement(z), SpFFilter(z));
    }
    else if (z >= 0) {
        idx = static_cast<int>(z);
        o = MyLst->Get(idx);
    }
    if (o == nullptr) return;
    MyObj = o;
    if (GrfDlg != nullptr) {
        // The cursor is converted to pixels of the plan's paint box and shifted: (300, 200) there
        // becomes (290, 200).
        const QPoint p = GrfDlg->PaintBox->mapFromGlobal(QCursor::pos());
        GrfState.MausPix = TPlPoint{p.x() - 10, p.y()};
    }
    Inspiziere(o, false, udEdit, idx);
    MyObj = nullptr;
    if (MyGrid) MyGrid->setFocus();
    Neuzeichnen();
    FChanged = true;
    if (BrT() == 3) ZeigeAnzahl();
}

// The object enters the list before the inspector opens, so the plan already shows it. MyObj
// remembers it until the inspector is confirmed or ObjInspMessage takes it out again.
void TKooLstDlg::EinfgBtnClick()
{
    WaehleGridLst();
    const int s = Seite();
    if (MyLst == nullptr || s == ksLn || !EinfgBtn->isEnabled()) return;
    // Pages without a choice hide the combo box; kind 0 is passed for them.
    const int idx =
        KooEinfuegen(s, BrT(), EinfgCB->isVisibleTo(this) ? EinfgCB->currentIndex() : 0, SelRow());
    if (idx < 0) return;
    MyObj = MyLst->Get(idx);
    FuelleSeite(s);
    SelectRow(idx + 1);
    PruefeEinzelbrunnen();
    if (GrfDlg != nullptr) {
        const QPoint p = GrfDlg->PaintBox->mapFromGlobal(QCursor::pos());
        // A cursor at (300, 200) gives (375, 75).
        GrfState.MausPix = TPlPoint{p.x() + 75, p.y() - 125};
    }
    Inspiziere(MyObj, true, udIns, -1);
    // Confirmed: the object stays and no exit message will come for it.
    if (ObjInsp != nullptr && ObjInsp->Kern.ModalResult == mrOk) MyObj = nullptr;
    WaehleGridLst();
    DelBtn->setEnabled(MyLst != nullptr && MyLst->NichtLeer());
    ZeigeAnzahl();
    Neuzeichnen();
    FChanged = true;
}

// Searches by pointer, because the index from the insertion may no longer hold. MyObj is cleared
// before the deletion, so a second message finds nothing, and an object that has already left the
// list is not freed twice.
void TKooLstDlg::ObjInspMessage()
{
    WaehleGridLst();
    if (MyObj != nullptr && MyLst != nullptr) {
        const int i = IndexVon(*MyLst, MyObj);
        MyObj = nullptr;
        if (i >= 0) {
            // The new object goes again; the undo stack is left as it is (the inspector pushed no
            // record for it, and the records below belong to earlier actions).
            MyLst->DeleteAndFree(i);
            if (ObjInsp != nullptr) ObjInsp->Kern.ParentFrm = nullptr;
            AktualisiereSeite();
            PruefeEinzelbrunnen();
            ZeigeAnzahl();
            DelBtn->setEnabled(MyLst->NichtLeer());
            Neuzeichnen();
        }
    }
}

void TKooLstDlg::DelBtnClick()
{
    WaehleGridLst();
    const int s = Seite();
    const int row = SelRow();
    if (MyLst == nullptr || s == ksLn || MyLst->Get(row - 1) == nullptr) return;
    // A drop message that is still waiting must not go looking for an object that is freed here.
    MyObj = nullptr;
    KooLoesche(s, row - 1);
    DelBtn->setEnabled(MyLst->NichtLeer());
    FuelleSeite(s);
    // Opened for all types first; PruefeEinzelbrunnen below then sets the state that type 7 needs.
    EinfgBtn->setEnabled(true);
    MyGrid->setFocus();
    ZeigeAnzahl();
    PruefeEinzelbrunnen();
    FChanged = true;
    GridClick();
}

// KooVerschiebe takes and returns grid rows, unlike KooLoesche and KooDrehe, which get row - 1. A
// negative result means nothing moved, and then the dialog does not count as changed.
void TKooLstDlg::UpDownBtnClick(bool Hoch)
{
    WaehleGridLst();
    const int neu = KooVerschiebe(Seite(), SelRow(), Hoch);
    if (neu < 0) return;
    FuelleSeite(Seite());
    SelectRow(neu);
    FChanged = true;
    GridClick();
}

void TKooLstDlg::TurnBtnClick()
{
    WaehleGridLst();
    if (MyLst == nullptr || MyLst->istLeer()) return;
    const int row = SelRow();
    if (KooDrehe(Seite(), row - 1)) {
        FuelleSeite(Seite());
        SelectRow(row);
        Neuzeichnen();
    }
    GridClick();
    FChanged = true;
}

// Works on the whole page by its index, not on the selected row, so MyGrid and MyLst are not
// needed.
void TKooLstDlg::NumBtnClick()
{
    KooNummeriere(Seite());
    AktualisiereSeite();
    FChanged = true;
    Neuzeichnen();
}

void TKooLstDlg::LblPosBtnClick()
{
    WaehleGridLst();
    if (MyLst) MyLst->ResetLabelPos();
    FChanged = true;
    GridClick();
}

// The selection keeps its row number, not its object: row 3 stays selected even if sorting puts
// another line there.
void TKooLstDlg::SortBtnClick()
{
    KooSortiere(Seite());
    AktualisiereSeite();
    Neuzeichnen();
    FChanged = true;
}

// Objects pass between the pit and the auxiliary lines, so both pages are refilled. The source
// list may be empty afterwards, which the button state at the end takes into account.
void TKooLstDlg::TBWandelnClick()
{
    const int s = Seite();
    if (s != ksGrube && s != ksHilfs) return;
    if (YesNoMsg(Q(KooWandelFrage(s))) != mrYes) return;
    KooWandle(s, SelRow() - 1);
    FuelleSeite(ksGrube);
    FuelleSeite(ksHilfs);
    ZeigeAnzahl();
    FChanged = true;
    Neuzeichnen();
    WaehleGridLst();
    TBWandeln->setEnabled(MyLst != nullptr && MyLst->NichtLeer());
}

void TKooLstDlg::AlleSpFBtnClick()
{
    VLanzEinzel = !VLanzEinzel;
    // The caption names the view the next click leads to, not the one shown.
    AlleSpFBtn->setText(VLanzEinzel ? QStringLiteral("Kompakt") : QStringLiteral("Alle"));
    {
        // Dropping the columns makes FuelleSeite see a new column count and set the widths again,
        // even if both views have equally many columns.
        TPlStringGrid* g = Grids[ksBrunnen];
        const QSignalBlocker b(g);
        g->clearContents();
        g->SetColCount(0);
    }
    FuelleSeite(ksBrunnen);
    Neuzeichnen();
    QCoreApplication::processEvents();
    AfterPageChange();
}

void TKooLstDlg::TBDruckClick()
{
    // Restores painting and releases the report pages on every way out, an exception included.
    struct TEnde {
        QWidget* W;
        ~TEnde()
        {
            W->setUpdatesEnabled(true);
            RepPages.reset();
        }
    } ende{this};
    // Printing everything switches through the pages; with updates off the user does not see them
    // flicker past.
    setUpdatesEnabled(false);
    repBeginDoc(true);
    const auto drucke = [this](int s) {
        repDruckeGrid(RepGridAus(*Grids[static_cast<std::size_t>(s)]), KooDruckTitel(s), true);
    };
    if (miDruckAlles->isChecked()) {
        const int alt = Seite();
        // Keeps AfterPageChange from running for each printed page and for the return to the old
        // one.
        const QSignalBlocker b(PageCtrl);
        for (int s : KooDruckSeiten(BrT())) {
            ZeigeSeite(s);
            drucke(s);
            repTextZeile("");
        }
        ZeigeSeite(alt);
    }
    else if (KooSeiteDruckbar(Seite(), BrT()))
        drucke(Seite());
    repEndDoc();
}

void TKooLstDlg::TBClick(QAction* Sender)
{
    if (Sender == TBDetails)
        GridDblClick();
    else if (Sender == TBWandeln)
        TBWandelnClick();
    else if (Sender == TBDruck)
        TBDruckClick();
    else
        TDnDialog::TBClick(Sender);
}

// OK and Cancel both end here, so transparency, last page and layers are handled alike. The base
// class comes last because it closes the dialog.
void TKooLstDlg::done(int r)
{
    Prj.Opt.dlgTrans = TrackBar->value();
    KooLstSeite = Seite();
    KooLayerZurueck(saveLayer);
    TDnDialog::done(r);
}

bool TKooLstDlg::event(QEvent* e)
{
    if (e->type() == cObjInspMessage) {
        ObjInspMessage();
        return true;
    }
    return TDnDialog::event(e);
}

// Makes the selection wrap around: with four data rows, Up in row 1 goes to row 4 and Down in row
// 4 to row 1. Other keys pass on to the grid. GridClick is called directly because with a single
// data row the row does not change and no signal comes.
bool TKooLstDlg::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && o == MyGrid && MyGrid != nullptr) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int last = MyGrid->RowCount() - 1;
        if (k->modifiers() == Qt::NoModifier && last >= 1) {
            if (k->key() == Qt::Key_Up && MyGrid->currentRow() <= 1) {
                SelectRow(last);
                GridClick();
                return true;
            }
            if (k->key() == Qt::Key_Down && MyGrid->currentRow() >= last) {
                SelectRow(1);
                GridClick();
                return true;
            }
        }
    }
    return TDnDialog::eventFilter(o, e);
}

// OK without a change also gives false; KooLstBefehl then takes the Cancel path, where the
// comparison finds nothing to restore.
bool ZeigeKooLstDlg(QWidget* Fenster)
{
    TKooLstDlg dlg(Fenster);
    const int r = ExecModal(dlg);
    return r == mrOk && dlg.FChanged;
}

// ---------------------------------------------------------------------------------------------
// "Koordinatenlisten..."
// ---------------------------------------------------------------------------------------------

void KooLstBefehl(TGrfDlg& D)
{
    // Marks the top of the undo stack: on Cancel only records above it are taken back, so with 3
    // before and 5 after, two are undone.
    const int n = UndoStack.Count();
    const bool geaendert = GrfState.Geaendert;
    // The snapshot takes the plan window from the plan system: the project's stays as it is.
    TLineList vorher;
    {
        const TKooInfo k = KooInfo;
        SchreibeGrafikInListe(vorher);
        KooInfo = k;
    }
    bool ok = false;
    {
        // The destructor runs once the dialog is gone, even after an exception, so the inspector
        // keeps no parent from it.
        struct TOhneParent {
            ~TOhneParent()
            {
                if (ObjInsp != nullptr) ObjInsp->Kern.ParentFrm = nullptr;
            }
        } ohne;
        ok = ZeigeKooLstDlg(&D);
    }
    if (ok)
        GrfState.SetChanged();
    else {
        // The second condition ends the loop when a step cannot be carried out; the count would
        // not fall then and the loop would never end.
        while (UndoStack.Count() > n && UndoSchritt().Ausgefuehrt) {
        }
        // Moves, turns, numbers, sorting and conversions leave no record: the snapshot brings
        // them back. Records of the replaced objects leave the stack with them.
        const TKooInfo k = KooInfo;
        TLineList jetzt;
        SchreibeGrafikInListe(jetzt);
        KooInfo = k;
        // If undoing has already brought back the old state, the objects are left alone and not
        // rebuilt.
        if (!GleicheZeilen(jetzt, vorher)) {
            // The snapshot holds the results that belonged to it; no recalculation.
            LeseGrafikAusListe(vorher);
            KooInfo = k;
            D.Aktualisiere(4);
        }
    }
    // Runs after OK and Cancel alike, since reading the snapshot can replace the objects these
    // results were built from.
    GrubenManager.Init(GrLst.get());
    if (auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get())) sp->BerechneBrZ();
    if (DistLst) DistLst->BuildLst();
    AktualisiereAmpel();
    if (!Prj.istSiSchl() && DpLst) DpLst->NeuBerechnung();
    // Cancel leaves the graphic's changed state as it was before the lists opened.
    if (!ok) GrfState.Geaendert = geaendert;
    D.SetzeUndoButton();
    D.NachBefehl(true, true);
}
