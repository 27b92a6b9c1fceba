/*
 * Shows wells, slots, dimensioning points and control points as tables on tab pages, with a row of
 * summary fields below, and ties each table row to its object in the plan view. Fuelle builds the
 * tables in Tab from the global lists and ZeigeTabelle copies them into the grids; GridClick and
 * GridDblClick go the other way, from the grid row through Tab to the object, to highlight it or
 * open it in the inspector. Tab, Grids and Seiten share one page index, and Tab has to be filled
 * before a row can be resolved. Closing the inspector fills everything again, and printing reads
 * the grids.
 */
#include "grAbsDlg.h"

#include "cmMathe.h"
#include "cmVCL.h"
#include "grBasis.h"
#include "grBerBrAuswDlg.h"
#include "grCfgWKDlg.h"
#include "grErgebnisGrid.h"
#include "grMain.h"
#include "grObj.h"
#include "grObjInsp.h"
#include "hgInfoDlg.h"
#include "ovcEntry.h"
#include "plQStr.h"
#include "rep0.h"
#include "repAusgabe.h"

#include <QActionGroup>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr TColor cHellrot = 0x6F6FFF; // RGB(255, 111, 111)

// Frees the report pages however the printout ends.
struct TAbsSeitenFrei {
    ~TAbsSeitenFrei() { RepPages.reset(); }
};

// An undefined or non-finite number is handed over as 0 together with the empty flag, so that
// cUndef or NaN never reaches the field as a value.
void ZeigeWert(TOvcPictureField* f, double x)
{
    const bool leer = istBad(x) || !std::isfinite(x);
    f->SetValueAndState(leer ? 0 : x, leer);
}

} // namespace

TAbsDlg::TAbsDlg(const TPrjOpt& Opt, QWidget* parent) : TDnDialog(parent), FOpt(Opt)
{
    setObjectName(QStringLiteral("AbsDlg"));
    setWindowTitle(QStringLiteral("Absenkung"));
    K = AbsKontextAusPrj(FOpt.BrT);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    NeueTB(haupt);
    TBDruck = AddTBButton("TBDruck", 4, QStringLiteral("Drucken"));
    puDruck = new QMenu(this);
    puDruck->setObjectName(QStringLiteral("puDruck"));
    auto* gruppe = new QActionGroup(puDruck);
    puDruckAlles = puDruck->addAction(QStringLiteral("Drucke Alles"));
    puAktSeite = puDruck->addAction(QStringLiteral("Aktuelle Seite"));
    for (QAction* a : {puDruckAlles, puAktSeite}) {
        a->setCheckable(true);
        gruppe->addAction(a);
    }
    puDruckAlles->setChecked(true);
    TBDruck->setMenu(puDruck);
    if (auto* b = qobject_cast<QToolButton*>(TB->widgetForAction(TBDruck)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    TrackBar = new QSlider(Qt::Horizontal, this);
    TrackBar->setObjectName(QStringLiteral("TrackBar"));
    TrackBar->setToolTip(QStringLiteral("Transparenz einstellen"));
    TrackBar->setRange(0, 90);
    TrackBar->setSingleStep(2);
    TrackBar->setFixedWidth(100);
    TB->addWidget(TrackBar);
    TBDetails = AddTBButton("TBDetails", 21, QStringLiteral("Details zeigen/editieren"));
    TBHilfe = AddTBHelp("TBHilfe", cAbsDlgHilfe);

    PageCtrl = new QTabWidget(this);
    PageCtrl->setObjectName(QStringLiteral("PageCtrl"));
    // These arrays and breiten are read with the same page index s that later selects Tab, Grids
    // and Seiten and is cast to TAbsSeite, so a change of page order has to be made in all of
    // them.
    static const char* const seite[4] = {"TSTiefBr", "TSSiSchl", "TSDPkt", "TSKPkt"};
    static const char* const titel[4] = {"&Brunnen", "&Sickerschlitze", "&Dim.-Punkte", "&Kontrollpunkte"};
    static const char* const grid[4] = {"BrGrid", "SiGrid", "DpGrid", "KpGrid"};
    const std::initializer_list<int> breiten[4] = {{80, 140, 140, 140, 140, 140, 140},
                                                   {80, 140, 140, 140, 140, 160},
                                                   {80, 140, 140, 195, 170, 130},
                                                   {80, 140, 140, 195, 170}};
    for (int s = 0; s < 4; ++s) {
        auto* w = new QWidget(PageCtrl);
        w->setObjectName(QString::fromLatin1(seite[s]));
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        TPlStringGrid* g = NeueListe(w, breiten[s], 2);
        g->setObjectName(QString::fromLatin1(grid[s]));
        g->verticalHeader()->setDefaultSectionSize(42);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The page index s is captured by value, which lets each grid draw with the rules of its
        // own page after the loop has ended.
        g->OnDrawCell = [this, s](TPlStringGrid& gr, TPlCanvas& c, int col, int row, const TPlRect& r,
                                  TGridDrawState st) { ZeichneZelle(s, gr, c, col, row, r, st); };
        // This signal also comes when code moves the current cell, which is why ZeigeTabelle and
        // the inspector's row callback block the grid's signals.
        connect(g, &QTableWidget::currentCellChanged, this, [this] { GridClick(); });
        connect(g, &QTableWidget::cellDoubleClicked, this, [this] { GridDblClick(true); });
        l->addWidget(g);
        PageCtrl->addTab(w, QString::fromUtf8(titel[s]));
        Seiten[static_cast<std::size_t>(s)] = w;
        Grids[static_cast<std::size_t>(s)] = g;
    }
    haupt->addWidget(PageCtrl, 1);
    // Connected only after the pages are in: QTabWidget emits currentChanged when its first page
    // is added, and AfterPageChange uses fields that are created further down.
    connect(PageCtrl, &QTabWidget::currentChanged, this, [this] { AfterPageChange(); });

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* p = new QHBoxLayout(Panel1);
    // Returns the field and passes its label out through L, because AfterPageChange shows and
    // hides some of them as pairs.
    const auto feld = [this, Panel1, p](const char* name, const char* lab, const char* maske, QLabel** L) {
        auto* l = new QLabel(QString::fromUtf8(lab), Panel1);
        auto* f = new TOvcPictureField(Panel1);
        f->setObjectName(QString::fromLatin1(name));
        f->SetPictureMask(QString::fromLatin1(maske));
        f->SetReadOnly(true);
        f->SetTabStop(false);
        f->setFixedWidth(90);
        l->setBuddy(f);
        p->addWidget(l);
        p->addWidget(f);
        *L = l;
        return f;
    };
    AnzFld = feld("AnzFld", "#", "iiiiii", &AnzLab);
    AbstFld = feld("AbstFld", "Abstand ≈", "###.##", &AbstLab);
    sEBFld = feld("sEBFld", "sEB", "###.##", &sEBLab);
    FilterFld = feld("FilterFld", "Filter", "###.##", &FilterLab);
    FilterLab->setVisible(false);
    FilterFld->setVisible(false);
    p->addStretch(1);
    haupt->addWidget(Panel1);

    connect(TrackBar, &QSlider::valueChanged, this, [this](int v) { TrackBarChange(v); });
    StdFormCreate(TGroesse::Frei, TPlatz::Selbst);
    setMinimumWidth(998);
    setMaximumWidth(998);
    resize(998, 520);
}

int TAbsDlg::Seite() const
{
    return PageCtrl->currentIndex();
}

void TAbsDlg::FormActivate()
{
    TrackBar->setValue(FOpt.dlgTrans);
    Fuelle();
    // Fuelle has to come first, since it decides which tabs are visible and the choice of the
    // start page depends on that.
    const bool sichtbar[4] = {PageCtrl->isTabVisible(0), PageCtrl->isTabVisible(1), PageCtrl->isTabVisible(2),
                              PageCtrl->isTabVisible(3)};
    const int s = AbsStartSeite(AbsDlgSeite, FOpt.BrT, sichtbar);
    // The tab widget signals only a real change of page. If the wanted page is already in front,
    // AfterPageChange has to be called directly, or the title, the summary fields and the
    // highlight would not be set.
    if (PageCtrl->currentIndex() != s)
        PageCtrl->setCurrentIndex(s);
    else
        AfterPageChange();
    if (GrLst && GrLst->NichtLeer())
        PlatziereNebenRechteck(this, GrLst->GetAreaRect());
    else
        PlaceDlg(this);
}

void TAbsDlg::Fuelle()
{
    const bool WkZeit = K.WkZeit;
    K = AbsKontextAusPrj(FOpt.BrT);
    K.WkZeit = WkZeit; // read once when the form was made
    K.nk = 2;
    const int BrT = FOpt.BrT;
    const bool si = Prj.istSiSchl();
    PageCtrl->setTabVisible(asBrunnen, !si);
    PageCtrl->setTabVisible(asDimPunkte, !si);
    PageCtrl->setTabVisible(asSchlitze, si);
    if (!si) K.brTiefe = GrfOpt.BrTiefe;
    // If one of the lists is missing, the tables and grids keep their former content; only the
    // context and the visible tabs have been updated by then.
    if (!BrLst || !DpLst || !KpLst) return;

    // Emptying every table first means that a page the current mode does not fill ends with
    // RowCount 0, which ZeigeTabelle shows as a blank grid instead of old rows.
    for (TAbsTabelle& t : Tab)
        t = TAbsTabelle{};
    if (BrT == 3) {
        if (const auto* sp = dynamic_cast<const TSpBrLst*>(BrLst.get()))
            Tab[asBrunnen] = FuelleVLanzGrid(*sp, K);
    }
    else if (BrT == 1 || BrT == 2 || BrT == 7)
        Tab[asBrunnen] = FuelleBrGrid(*BrLst, *DpLst, K);
    const double sEB = AbsSEB(*BrLst, Prj.Opt.BrT);
    if (BrT >= 1 && BrT <= 3) {
        ZeigeWert(AbstFld, BrLst->BrAbst);
        AnzFld->SetAsInteger(BrLst->BrZ);
        ZeigeWert(sEBFld, sEB);
        // Both values must be defined before they are compared. Equality already counts as red:
        // with mEff = 5.00, an sEB of 5.00 or 5.20 is red and 4.90 is not. The empty style sheet
        // takes back the red of an earlier fill.
        const bool rot = notBad(sEB) && notBad(BrLst->mEff) && sEB >= BrLst->mEff;
        sEBFld->setStyleSheet(rot ? QStringLiteral("color: #ff6f6f;") : QString());
    }
    else if (BrT == 7) {
        ZeigeWert(AbstFld, cUndef);
        AnzFld->SetAsInteger(1);
        ZeigeWert(sEBFld, cUndef);
    }
    if (si) {
        Tab[asSchlitze] = FuelleSiGrid(*BrLst);
        ZeigeWert(AbstFld, BrLst->BrAbst);
        AnzFld->SetAsInteger(BrLst->BrZ);
    }
    // The points of a single pumping well are shown as well: their page is there.
    if (!si) Tab[asDimPunkte] = FuelleDpGrid(*DpLst, K);
    // Has to be set before the control-point table is built from K; DruckeSeite later forms the
    // printed heading from the same K.
    K.mitKtrlW = KpLst->HatKontrollwerte();
    Tab[asKontrollPunkte] = FuelleKpGrid(*KpLst, K);
    if (BrT == 3) ZeigeWert(FilterFld, ErsteFilterLaenge(*BrLst));
    FFuellt = true;
    for (int s = 0; s < 4; ++s)
        ZeigeTabelle(s);
}

void TAbsDlg::ZeigeTabelle(int s)
{
    TPlStringGrid* g = Grids[static_cast<std::size_t>(s)];
    const TAbsTabelle& T = Tab[static_cast<std::size_t>(s)];
    // Without the blocker, each move of the current cell during the refill would run GridClick and
    // highlight objects in the plan view.
    const QSignalBlocker b(g);
    if (T.RowCount() == 0) { // a page not filled keeps its columns
        g->SetRowCount(2);
        g->clearContents();
        return;
    }
    // The row is read before the refill and restored if it still exists. With T.RowCount() = 5,
    // row 4 stays selected, while row 6 or -1 (no current cell) falls back to row 1, the first
    // below the header.
    const int alt = g->currentRow();
    FuelleGrid(*g, T.Zellen);
    g->setCurrentCell(alt >= 1 && alt < T.RowCount() ? alt : 1, 0);
}

void TAbsDlg::ZeichneZelle(int s, TPlStringGrid& g, TPlCanvas& c, int col, int row, const TPlRect& r,
                           TGridDrawState st)
{
    const std::string text = S(g.Cell(col, row));
    bool rot = false, fett = false;
    // Column 6 is the last of the seven well columns. On the dimensioning-point page, DpRoteSpalte
    // names at most one column per row to be red; the header row is left out in both cases.
    if (row >= 1 && s == asBrunnen && col == 6 && BrDeltaRot(text))
        rot = fett = true;
    else if (row >= 1 && s == asDimPunkte && DpLst)
        rot = DpRoteSpalte(*DpLst, Tab[asDimPunkte], row, K.brTiefe) == col;
    if (!rot) {
        DrawGridCell(g, c, col, row, r, st);
        return;
    }
    // A red cell is painted entirely here and ignores st, so it keeps the window background even
    // when it is selected.
    c.Brush.Color = clWindow;
    c.Brush.Style = bsSolid;
    c.FillRect(r);
    // Bold is set or cleared explicitly, so the result does not depend on the style the canvas
    // font had before.
    if (fett)
        c.Font.Style |= fsBold;
    else
        c.Font.Style &= static_cast<std::uint8_t>(~fsBold);
    c.Font.Color = cHellrot;
    c.TextOut(r.Left + 6, r.Top + 5, text);
}

void TAbsDlg::AfterPageChange()
{
    const int s = Seite();
    if (s < 0 || s > 3) return;
    TPlStringGrid* g = Grids[static_cast<std::size_t>(s)];
    if (isVisible()) g->setFocus();
    if (BrLst && DpLst && KpLst) {
        if (s == asBrunnen) {
            ZeigeWert(AbstFld, BrLst->BrAbst);
            AnzFld->SetAsInteger(BrLst->BrZ);
        }
        else if (s == asSchlitze)
            AnzFld->SetAsInteger(BrLst->BrZ);
        else if (s == asDimPunkte)
            AnzFld->SetAsInteger(DpLst->Count());
        else
            AnzFld->SetAsInteger(KpLst->Count());
    }
    setWindowTitle(Q(AbsSeitenTitel(static_cast<TAbsSeite>(s), K.Ungesp)));
    const bool abst = s == asBrunnen || s == asSchlitze;
    AbstLab->setVisible(abst);
    AbstFld->setVisible(abst);
    const bool filter = FOpt.BrT == 3 && s == asBrunnen;
    FilterLab->setVisible(filter);
    FilterFld->setVisible(filter);
    sEBLab->setVisible(s == asBrunnen);
    sEBFld->setVisible(s == asBrunnen);
    // Changing the page does not move a current cell, so the highlight has to be brought to the
    // new page's row by hand.
    GridClick();
}

void TAbsDlg::GridClick()
{
    // Page and row signals can arrive before the first complete Fuelle, when Tab has no objects to
    // highlight yet.
    if (!FFuellt) return;
    const int s = Seite();
    if (s < 0 || s > 3) return;
    const TPlStringGrid* g = Grids[static_cast<std::size_t>(s)];
    const TAbsTabelle& T = Tab[static_cast<std::size_t>(s)];
    if (s == asBrunnen && FOpt.BrT == 3) MyObj = AbsObjektDerZeile(asBrunnen, T, g->currentRow(), FOpt.BrT);
    AbsHervorheben(static_cast<TAbsSeite>(s), T, g->currentRow(), FOpt.BrT);
}

void TAbsDlg::GridDblClick(bool vomGrid)
{
    const int s = Seite();
    if (s < 0 || s > 3) return;
    TPlStringGrid* g = Grids[static_cast<std::size_t>(s)];
    // Only a real double click can hit the header. For the toolbar button vomGrid is false,
    // because the mouse position then says nothing about the row meant.
    if (vomGrid && MouseInFixedRow(g)) return;
    const int row = g->currentRow();
    const bool einzeln = s == asBrunnen && FOpt.BrT == 3;
    if (einzeln) FensterRefresh();
    MyObj = AbsObjektDerZeile(static_cast<TAbsSeite>(s), Tab[static_cast<std::size_t>(s)], row, FOpt.BrT);
    if (GrfDlg != nullptr) {
        const QPoint m = GrfDlg->PaintBox->mapFromGlobal(QCursor::pos());
        GrfState.MausPix = TPlPoint{m.x() - 10, m.y()};
    }
    // Grid row 1 is list index 0. Row 3 is passed as 2, stored as such in KlickIdx, and turned
    // back into 3 for FInspGitter.Row.
    ZeigeInInspektor(MyObj, row - 1);
    g->setFocus();
    FensterRefresh();
}

void TAbsDlg::ZeigeInInspektor(TGraphicObj* Obj, int Row)
{
    if (Obj == nullptr || GrfDlg == nullptr) return;
    const int s = Seite();
    const bool einzeln = s == asBrunnen && FOpt.BrT == 3;
    GrfState.KlickIdx = Row;
    TObjInsp& I = ObjInspekt(GrfDlg);
    I.Kern.udAction = udEdit;
    // The inspector pages through this copy of the row objects, held in a member so that the
    // pointer in myGrid stays valid while the inspector is open.
    FInspGitter.Objekte = Tab[static_cast<std::size_t>(s)].Objekte;
    FInspGitter.Row = Row + 1;
    TPlStringGrid* g = Grids[static_cast<std::size_t>(s)];
    // While the inspector pages, the grid's row goes along.
    FInspGitter.ZeileGewechselt = [this, g] {
        // With signals blocked, paging moves the grid's row without also running GridClick.
        const QSignalBlocker b(g);
        if (FInspGitter.Row >= 1 && FInspGitter.Row < g->RowCount()) g->setCurrentCell(FInspGitter.Row, 0);
    };
    I.Kern.myGrid = &FInspGitter;
    I.Kern.VLanzEinzel = einzeln;
    if (einzeln && Scene().Fenster.Canvas != nullptr && GrfState.istAufsicht())
        Obj->DrawHighlighted(*Scene().Fenster.Canvas);
    I.InspectObj(Obj, false, false);
    // ObjInspekt hands out an inspector that other callers may use too, so the grid pointer and
    // the single-wellpoint mode must not outlive this call.
    I.Kern.myGrid = nullptr;
    I.Kern.VLanzEinzel = false;
    Fuelle();
    // Fuelle restores the row the grid had; this call then sets the row on which paging ended, if
    // the refilled grid still has it. The callback is dropped afterwards.
    FInspGitter.ZeileGewechselt();
    FInspGitter.ZeileGewechselt = nullptr;
}

void TAbsDlg::TrackBarChange(int Pos)
{
    // At Pos 50, Trunc(127.5) is 127 and the opacity 128 / 255, about 0.50. The slider ends at 90,
    // which gives 26 / 255, about 0.10, so the dialog cannot fade out completely.
    setWindowOpacity((255 - Trunc(Pos * 255.0 / 100)) / 255.0);
}

void TAbsDlg::DruckeSeite(int s)
{
    TRepGrid G = RepGridAus(*Grids[static_cast<std::size_t>(s)]);
    // The two point pages get their heading from the print variant instead of the grid. It is cut
    // or padded to the grid's column count, so that the heading matches the rows below.
    if (!G.Zellen.empty() && (s == asDimPunkte || s == asKontrollPunkte)) {
        std::vector<std::string> kopf = s == asDimPunkte ? DpKopf(K, true) : KpKopf(K, true);
        kopf[3] = repTxt(kopf[3]);
        if (!K.WkZeit) kopf[4] = repTxt(kopf[4]);
        kopf.resize(G.Zellen[0].size());
        G.Zellen[0] = kopf;
    }
    repDruckeGrid(G, AbsDruckTitel(static_cast<TAbsSeite>(s), K.Ungesp), s == asBrunnen || s == asSchlitze);
    repTextZeile("");
}

void TAbsDlg::TBDruckClick()
{
    // Declared before the printout begins, so its destructor runs after repEndDoc and also when an
    // exception leaves the function.
    const TAbsSeitenFrei frei;
    repBeginDoc(true);
    if (puDruckAlles->isChecked()) {
        const int alt = PageCtrl->currentIndex();
        const auto drucke = [this](int s) {
            PageCtrl->setCurrentIndex(s);
            DruckeSeite(s);
        };
        if (FOpt.BrT >= 1 && FOpt.BrT <= 3) {
            drucke(asBrunnen);
            drucke(asDimPunkte);
        }
        else if (Prj.istSiSchl())
            drucke(asSchlitze);
        drucke(asKontrollPunkte);
        // Printing everything brings each page to the front in turn, so the page the user had open
        // is restored at the end.
        PageCtrl->setCurrentIndex(alt);
    }
    else
        DruckeSeite(Seite());
    repEndDoc();
}

void TAbsDlg::TBClick(QAction* Sender)
{
    if (Sender == TBDruck)
        TBDruckClick();
    else if (Sender == TBDetails)
        GridDblClick(false);
    else
        TDnDialog::TBClick(Sender);
}

void TAbsDlg::done(int r)
{
    // QDialog ends both accept and reject through done, so the page is remembered however the
    // dialog is closed; FormActivate passes it to AbsStartSeite next time.
    AbsDlgSeite = PageCtrl->currentIndex();
    FensterRefresh();
    TDnDialog::done(r);
}

void ExecAbsDlg(const TPrjOpt& Opt)
{
    TAbsDlg dlg(Opt);
    ExecModal(dlg);
}

void VerdrahteErgebnisse(TGrfDlg& D)
{
    // This function object captures nothing and does not depend on D, whereas the two menu
    // handlers below hold a reference to D and must not be called after its end.
    ExecAbsDlgFunc = [](const TPrjOpt& Opt) { ExecAbsDlg(Opt); };
    D.Verdrahte(D.miWStnd, [&D] {
        ExecAbsDlg(Prj.Opt);
        D.NachBefehl(false, false);
    });
    D.Verdrahte(D.miBerBrExtra, [&D] {
        // The record is stored with the project.
        if (Bearbeiten(GrfBerBrAusw)) GrfState.SetChanged();
        D.NachBefehl(false, false);
    });
}
