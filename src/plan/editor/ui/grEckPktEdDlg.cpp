/*
 * Edits the corner points of the outlines in a TLineLst as rows of a text grid whose row 0 is the
 * heading. FuelleTabelle reads the list into the grid, Tabelle reads the grid back, and Anwenden
 * checks that copy before writing it to the list. FNeu decides whether the rows become a new
 * outline or go back to existing ones, FilterId is the outline picked (-1 for none), and FChanged
 * notes edits. Code that fills the grid blocks its signals, since itemChanged counts as typing.
 */
#include "grEckPktEdDlg.h"

#include "cmFormPos.h"
#include "cmFormPosQt.h"
#include "cmMathe.h"
#include "grCfgWKDlg.h"
#include "grKooSys.h"
#include "grTools.h"
#include "cmString.h"
#include "grBasis.h"
#include "grGruben.h"
#include "grObj.h"
#include "ovcEntry.h"
#include "plQStr.h"
#include "rep0.h"
#include "repAusgabe.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int cEckPktHelpCtx = 1005;

// Frees the report pages at the end of the scope. Drucken declares it first, so it runs after
// repEndDoc and also on an early exit.
struct TSeitenFrei {
    ~TSeitenFrei() { RepPages.reset(); }
};

} // namespace

TEckPktEdDlg::TEckPktEdDlg(TLineLst& Lst) : FLst(Lst)
{
    setWindowTitle(QStringLiteral("Eckpunkt Editor für "));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBAnwenden = AddTBButton("TBAnwenden", 15, QStringLiteral("Anwenden"));
    TBEdit = AddTBButton("TBEdit", 5, QStringLiteral("Editieren ein-/ausschalten"));
    TBEdit->setCheckable(true);
    TBClearGrid = AddTBButton("TBClearGrid", 18, QStringLiteral("Tabelle leeren"));
    TBReload = AddTBButton("TBReload", 12, QStringLiteral("Daten neu lesen"));
    TBDruck = AddTBButton("TBDruck", 4, QStringLiteral("Liste drucken"));
    TrackBar = AddTBTransparenz();
    AddTBHelp("TBHilfe", cEckPktHelpCtx);

    StrGrid = new TPlStringGrid(this);
    StrGrid->setObjectName(QStringLiteral("StrGrid"));
    StrGrid->SetColCount(cEckPktSpalten);
    StrGrid->SetRowCount(2);
    StrGrid->SetFixedRows(1);
    StrGrid->SetFixedCols(1);
    main->addWidget(StrGrid, 1);

    auto* P1 = new QWidget(this);
    P1->setObjectName(QStringLiteral("P1"));
    auto* g = new QGridLayout(P1);
    GrIdCB = new QComboBox(P1);
    GrIdCB->setObjectName(QStringLiteral("GrIdCB"));
    grFormCB = new QComboBox(P1);
    grFormCB->setObjectName(QStringLiteral("grFormCB"));
    grFormCB->addItems({QStringLiteral("4-Eck"), QStringLiteral("n-Eck"), QStringLiteral("Kreis")});
    grFormCB->setCurrentIndex(-1);
    PunkteFld = new TOvcPictureField(P1);
    PunkteFld->setObjectName(QStringLiteral("PunkteFld"));
    PunkteFld->SetPictureMask(QStringLiteral("iii"));
    PunkteFld->setEnabled(false);
    TiefeFld = new TOvcPictureField(P1);
    TiefeFld->setObjectName(QStringLiteral("TiefeFld"));
    TiefeFld->SetPictureMask(QStringLiteral("####.##"));
    InitGridBtn = new QPushButton(QStringLiteral("Eingabezeilen erstellen "), P1);
    InitGridBtn->setObjectName(QStringLiteral("InitGridBtn"));
    InitGridBtn->setEnabled(false);
    g->addWidget(new QLabel(QStringLiteral("Bearbeite Grube"), P1), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Filter"), P1), 0, 1);
    g->addWidget(GrIdCB, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Neue Grube"), P1), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Form"), P1), 1, 1);
    g->addWidget(grFormCB, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("n = "), P1), 1, 3);
    g->addWidget(PunkteFld, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Tiefe"), P1), 1, 5);
    g->addWidget(TiefeFld, 1, 6);
    g->addWidget(InitGridBtn, 1, 7);
    main->addWidget(P1);

    // activated fires only on the user's own choice, so the setCurrentIndex calls elsewhere in
    // this class don't refill the grid.
    connect(GrIdCB, QOverload<int>::of(&QComboBox::activated), this, [this] { GrIdCBCloseUp(); });
    connect(grFormCB, QOverload<int>::of(&QComboBox::activated), this, [this] { grFormCBCloseUp(); });
    connect(InitGridBtn, &QPushButton::clicked, this, [this] { InitGridBtnClick(); });
    connect(StrGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (it != nullptr && it->row() >= 1 && StrGrid->signalsBlocked() == false) FChanged = true;
    });
    connect(StrGrid, &QTableWidget::cellClicked, this, [this] { StrGridClick(); });
    TrackBar->setValue(Prj.Opt.dlgTrans);
    StdFormCreate(TGroesse::Frei, TPlatz::Selbst);
    resize(560, 420);
}

TEckPktTabelle TEckPktEdDlg::Tabelle() const
{
    TEckPktTabelle T;
    for (int r = 1; r < StrGrid->RowCount(); ++r) {
        TEckPktZeile z{};
        for (int c = 0; c < cEckPktSpalten; ++c)
            z[static_cast<std::size_t>(c)] = StrGrid->Cell(c, r).toStdString();
        T.push_back(z);
    }
    return T;
}

// Fills the grid from the list. With FNeu set it leaves one blank row and presets the depth
// without reading the list, so callers must settle FNeu first.
void TEckPktEdDlg::FuelleTabelle(std::int32_t Id)
{
    const QSignalBlocker b(StrGrid);
    StrGrid->clearContents();
    for (int c = 0; c < cEckPktSpalten; ++c)
        StrGrid->SetCell(c, 0, Q(cEckPktKopf[static_cast<std::size_t>(c)]));
    if (FNeu) {
        StrGrid->SetRowCount(2);
        TiefeFld->SetAsExtended(Prj.FilterNN(GrfOpt.GrTiefe));
        return;
    }
    const TEckPktTabelle T = FuelleEckPktTabelle(FLst, Id);
    StrGrid->SetRowCount(static_cast<int>(T.size()) + 1);
    for (std::size_t r = 0; r < T.size(); ++r)
        for (int c = 0; c < cEckPktSpalten; ++c)
            StrGrid->SetCell(c, static_cast<int>(r) + 1, Q(T[r][static_cast<std::size_t>(c)]));
    for (int c = 0; c < cEckPktSpalten; ++c)
        StrGrid->SetCell(c, 0, Q(cEckPktKopf[static_cast<std::size_t>(c)]));
    SperreZellen();
    PasseHoeheAn();
}

// Locks epR and epGrube in the data rows, except epR where the number cell carries the circle
// sign. It reads epNr, so it runs after the rows are filled, and again after clearContents, which
// deletes the items together with their flags.
void TEckPktEdDlg::SperreZellen()
{
    // setItem and setFlags both emit itemChanged, which would set FChanged without any typing.
    const QSignalBlocker b(StrGrid);
    for (int r = 1; r < StrGrid->RowCount(); ++r)
        for (int c : {static_cast<int>(epR), static_cast<int>(epGrube)}) {
            QTableWidgetItem* it = StrGrid->item(r, c);
            if (it == nullptr) {
                it = new QTableWidgetItem;
                StrGrid->setItem(r, c, it);
            }
            const bool frei = c == epR && StrGrid->Cell(epNr, r).contains(QStringLiteral("◯"));
            const Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
            it->setFlags(frei ? it->flags() | f : it->flags() & ~f);
        }
}

// Sizes the window by its rows: 10 grid rows of 30 pixels ask for (10 + 5) * 30 = 450 plus the
// lower panel. A height above the work area drops to 80 percent of it: with 1000 available, 1200
// becomes 800 while 950 stays.
void TEckPktEdDlg::PasseHoeheAn()
{
    const auto* P1 = findChild<QWidget*>(QStringLiteral("P1"));
    int h = (P1 ? P1->sizeHint().height() : 0) +
            (StrGrid->RowCount() + 5) * StrGrid->verticalHeader()->defaultSectionSize();
    const int Arbeit = MonitorWorkArea(this).height();
    if (Arbeit > 0 && h > Arbeit) h = static_cast<int>(std::lround(Arbeit * 0.8));
    resize(width(), h);
}

// Marks the current row's object on the drawing. The heading, a missing current row (-1) and rows
// whose x or y can't be read as a number leave the drawing untouched.
void TEckPktEdDlg::StrGridClick()
{
    const int r = StrGrid->currentRow();
    double x = 0, y = 0;
    if (r < 1 || !LeseEckPktZahl(StrGrid->Cell(epX, r).toStdString(), x) ||
        !LeseEckPktZahl(StrGrid->Cell(epY, r).toStdString(), y))
        return;
    FensterRefresh();
    TPlCanvas* Can = Scene().Fenster.Canvas;
    if (Can == nullptr || KooSys == nullptr) return;
    // A circle row highlights the TGrCircle objects with its Id and returns even without a match,
    // so it never gets a cross.
    if (StrGrid->Cell(epNr, r).contains(QStringLiteral("◯"))) {
        const std::int32_t Id = StrGrid->Cell(epGrube, r).toInt();
        for (int i = 0; i < FLst.Count(); ++i)
            if (auto* k = dynamic_cast<TGrCircle*>(FLst.Get(i)); k != nullptr && k->Id == Id)
                k->DrawHighlighted(*Can);
        return;
    }
    const TPlPoint p = Vec2Pix(TVector2(x, y));
    // Arms of 7 units, scaled: with all scales at 1, a point at (100, 50) gets strokes from (93,
    // 43) to (107, 57) and from (93, 57) to (107, 43).
    const int dx = static_cast<int>(std::lround(7 * PixScale.x * ScreenScale));
    const int dy = static_cast<int>(std::lround(7 * PixScale.y * ScreenScale));
    Can->Brush.Style = bsClear;
    Can->Pen.Color = HighlightFarbe(static_cast<TColor>(Cfg.Farben.DimPkt));
    Can->Pen.Style = psSolid;
    Can->Pen.Mode = pmCopy;
    Can->Pen.Width = 3;
    Can->MoveTo(p.X - dx, p.Y - dy);
    Can->LineTo(p.X + dx, p.Y + dy);
    Can->MoveTo(p.X - dx, p.Y + dy);
    Can->LineTo(p.X + dx, p.Y - dy);
    Can->Pen.Width = 1;
}

void TEckPktEdDlg::FuelleFilter()
{
    GrIdCB->clear();
    // This entry is always present, so a count of 1 means there is no outline to pick;
    // FormActivate and Anwenden test for that.
    GrIdCB->addItem(QStringLiteral("-1"));
    for (std::int32_t id : GrubenManager.getIds(grFUnbek))
        GrIdCB->addItem(QString::number(id));
    GrIdCB->setCurrentIndex(-1);
}

// A toggle, so a second call undoes the first. Switching off also drops the filter and reopens
// both boxes, but leaves the rows and FNeu alone.
void TEckPktEdDlg::SchalteEditieren()
{
    FEdit = !FEdit;
    TBEdit->setChecked(FEdit);
    StrGrid->setEditTriggers(FEdit ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    if (!FEdit) {
        FilterId = -1;
        GrIdCB->setCurrentIndex(-1);
        GrIdCB->setEnabled(true);
        grFormCB->setEnabled(true);
        grFormCB->setCurrentIndex(-1);
    }
}

void TEckPktEdDlg::FormActivate()
{
    setWindowTitle(windowTitle() + QStringLiteral("Baugruben"));
    TiefeFld->SetAsExtended(Prj.FilterNN(GrfOpt.GrTiefe));
    FNeu = FLst.istLeer();
    TBReload->setEnabled(!FLst.istLeer());
    FuelleFilter();
    FilterId = -1;
    if (GrIdCB->count() == 1) SchalteEditieren();
    FuelleTabelle(FilterId);
    // The call above may already have switched editing on; without the FEdit test this one would
    // switch it off again.
    if (FNeu && !FEdit) SchalteEditieren();
    PasseHoeheAn();
    PlatziereNebenRechteck(this, FLst.GetAreaRect());
    StrGrid->setCurrentCell(1, 1);
    // setCurrentCell doesn't emit cellClicked, so the first point is marked by a direct call.
    StrGridClick();
}

void TEckPktEdDlg::GrIdCBCloseUp()
{
    FilterId = GrIdCB->currentText().toInt();
    // Cleared before filling, or FuelleTabelle would show the blank row instead of the chosen
    // outline.
    FNeu = false;
    FuelleTabelle(FilterId);
    grFormCB->setEnabled(false);
    if (!FEdit) SchalteEditieren();
    StrGrid->setCurrentCell(1, 1);
    StrGridClick();
}

// Prepares rows for a new outline, copying only number and depth; the coordinates are left to the
// user. FNeu makes Anwenden write through SchreibeNeueGrube, and the locked filter box keeps
// another outline from replacing the rows meanwhile. If no rows come back, grid and state stay as
// they were.
void TEckPktEdDlg::ErstelleEingabeZeilen(int n, bool Kreis)
{
    const TEckPktTabelle T = EckPktEingabeZeilen(n, Kreis, TiefeFld->text().trimmed().toStdString());
    if (T.empty()) return;
    const QSignalBlocker b(StrGrid);
    StrGrid->clearContents();
    StrGrid->SetRowCount(static_cast<int>(T.size()) + 1);
    for (int c = 0; c < cEckPktSpalten; ++c)
        StrGrid->SetCell(c, 0, Q(cEckPktKopf[static_cast<std::size_t>(c)]));
    for (std::size_t r = 0; r < T.size(); ++r) {
        StrGrid->SetCell(epNr, static_cast<int>(r) + 1, Q(T[r][epNr]));
        StrGrid->SetCell(epZ, static_cast<int>(r) + 1, Q(T[r][epZ]));
    }
    SperreZellen();
    PasseHoeheAn();
    FNeu = true;
    GrIdCB->setEnabled(false);
    if (!FEdit) SchalteEditieren();
}

// Entries 0 and 2 have a known size and build their rows at once, for 4 corners or 1 circle. Entry
// 1 needs a number in PunkteFld first and waits for InitGridBtn.
void TEckPktEdDlg::grFormCBCloseUp()
{
    const int i = grFormCB->currentIndex();
    InitGridBtn->setEnabled(i == 1);
    PunkteFld->setEnabled(i == 1);
    if (i == 0)
        ErstelleEingabeZeilen(4, false);
    else if (i == 2)
        ErstelleEingabeZeilen(1, true);
    else if (i == 1)
        PunkteFld->setFocus();
}

void TEckPktEdDlg::InitGridBtnClick()
{
    const int n = PunkteFld->text().trimmed().toInt();
    // toInt gives 0 for blank or unreadable text, which is ignored just like 1 and 2; 3 is the
    // smallest n accepted.
    if (n > 2) ErstelleEingabeZeilen(n, false);
}

// Returns true only after the rows were written. A failed check, a declined question or a failed
// write returns false, which done uses to stay open. Fragen is false there because the user has
// already agreed.
bool TEckPktEdDlg::Anwenden(bool Fragen)
{
    const TEckPktTabelle T = Tabelle();
    int Zeile = 0, Spalte = 0;
    if (!PruefeEckPktTabelle(T, Zeile, Spalte)) {
        ErrorMsg(
            QStringLiteral("Bitte prüfen Sie die Eingabe in Zeile %1, Spalte %2").arg(Zeile).arg(Spalte));
        StrGrid->setCurrentCell(Zeile, Spalte);
        StrGrid->setFocus();
        return false;
    }
    if (Fragen) {
        const QString Frage = FNeu || FChanged
                                  ? QStringLiteral("Änderungen jetzt übernehmen?")
                                  : QStringLiteral("Es gab keine Änderungen! Trotzdem speichern?");
        if (YesNoMsg(Frage) != mrYes) return false;
    }
    const bool ok = FNeu ? SchreibeNeueGrube(T, FLst) : SchreibeEckPktTabelle(T, FLst, FilterId);
    if (!ok) {
        ErrorMsg(QStringLiteral("Leider gab es Fehler. Bitte prüfen Sie die Eingaben."));
        return false;
    }
    FNeu = false;
    FChanged = true;
    GrfState.SetChanged();
    // Only an edit of GrLst itself rebuilds the manager and the distance lines. This has to
    // precede FuelleFilter, which takes its ids from GrubenManager.
    if (&FLst == GrLst.get()) {
        GrubenManager.Init(GrLst.get());
        if (DistLst != nullptr) DistLst->BuildLst();
    }
    // The lines were written past the undo records: an undo could restore outlines overwritten
    // here.
    UndoStack.Clear();
    FensterRefresh();
    // Follows the write because switching off resets FilterId to -1. The count still dates from
    // before the refill, so editing stays on if no outline was listed until now.
    if (FEdit && GrIdCB->count() != 1) SchalteEditieren();
    FuelleFilter();
    GrIdCB->setEnabled(true);
    TBReload->setEnabled(!FLst.istLeer());
    return true;
}

void TEckPktEdDlg::Drucken()
{
    const TSeitenFrei frei;
    repBeginDoc(true);
    repDruckeGrid(RepGridAus(*StrGrid), "Baugrubeneckpunkte", false);
    repEndDoc();
}

void TEckPktEdDlg::TBClick(QAction* Sender)
{
    if (Sender == TBAnwenden)
        Anwenden(true);
    else if (Sender == TBEdit)
        SchalteEditieren();
    else if (Sender == TBClearGrid) {
        if (YesNoMsg(QStringLiteral("Tabelle leeren (Objekte werden nicht gelöscht)?")) == mrYes) {
            const QSignalBlocker b(StrGrid);
            StrGrid->clearContents();
            StrGrid->SetRowCount(2);
            for (int c = 0; c < cEckPktSpalten; ++c)
                StrGrid->SetCell(c, 0, Q(cEckPktKopf[static_cast<std::size_t>(c)]));
            SperreZellen();
        }
    }
    else if (Sender == TBReload) {
        // FNeu goes first so that FuelleTabelle reads the list. The typed values are lost, hence
        // FChanged is cleared afterwards.
        FNeu = false;
        FuelleTabelle(FilterId);
        FChanged = false;
    }
    else if (Sender == TBDruck)
        Drucken();
    else
        TDnDialog::TBClick(Sender);
}

// Asks about changes unless the dialog ends with mrOk or is already hidden. Cancel returns before
// the base class closes anything, No closes with r unchanged, and Yes turns r into mrOk once
// Anwenden succeeds.
void TEckPktEdDlg::done(int r)
{
    if (r != mrOk && FChanged && isVisible()) {
        const int a =
            AskMsg(QStringLiteral("Projekt wurde geändert! Soll gespeichert werden?"), mbYesNoCancel);
        if (a == mrCancel) return;
        // Yes applies the table as "Anwenden" does; a failure keeps the dialog open.
        if (a == mrYes) {
            if (!Anwenden(false)) return;
            r = mrOk;
        }
    }
    Prj.Opt.dlgTrans = TrackBar->value();
    FensterRefresh();
    TDnDialog::done(r);
}

bool TEckPktEdDlg::FormKeyDown(QKeyEvent* e)
{
    // Escape leaves only while nothing was typed.
    if (e->key() == Qt::Key_Escape && FChanged) return true;
    return TDnDialog::FormKeyDown(e);
}

// Returns true only if the dialog ended with mrOk and FChanged is set; done supplies that mrOk
// after a successful Yes.
bool ExecEckPktEdDlg(TLineLst& Lst)
{
    TEckPktEdDlg dlg(Lst);
    return ExecModal(dlg) == mrOk && dlg.FChanged;
}
