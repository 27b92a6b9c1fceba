/*
 * Lets the user prune the caller's list of recent projects, working on that list itself and not on
 * a copy. The constructor saves the entries in FSaveLst and builds the table and buttons;
 * FormActivate then fills and sizes the window. Each deletion changes the list through the helpers
 * of dnEdHstLst and then calls ZeigeListe, which rebuilds the table from the list, so table rows
 * and list entries stay in step. ExecEdHstLstDlg puts the saved entries back unless the dialog
 * ends with OK.
 */
#include "dnEdHstLstDlg.h"

#include "cmFormPosQt.h"
#include "dnEdHstLst.h"
#include "plQStr.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

// The saved entries must be taken here, before a button can change the list. The dialog keeps only
// a pointer to HstLst, so the list has to outlive it.
TEdHstLstDlg::TEdHstLstDlg(TRecentList& HstLst, const std::string& FN, QWidget* parent)
    : TDnDialog(parent), FSaveLst(HstLst.Items()), myHstLst(&HstLst), FFN(FN)
{
    setObjectName(QStringLiteral("EdHstLstDlg"));
    setWindowTitle(QStringLiteral("Projektliste verwalten"));

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    NeueTB(main);
    TBHelp = AddTBHelp("TBHelp", cEdHstLstHelpCtx);

    StrGrid = new TPlStringGrid(this);
    StrGrid->setObjectName(QStringLiteral("StrGrid"));
    StrGrid->SetColCount(3);
    StrGrid->SetFixedRows(1);
    StrGrid->SetFixedCols(1);
    StrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    StrGrid->setColumnWidth(0, 70);
    StrGrid->setColumnWidth(1, 68);
    StrGrid->setColumnWidth(2, 824);
    StrGrid->setWordWrap(false);
    // Key presses go to the focused table and not to the dialog, so the Delete key has to be
    // caught by a filter on the table.
    StrGrid->installEventFilter(this);
    StrGrid->OnDrawCell = [](TPlStringGrid& grid, TPlCanvas& canvas, int col, int row, const TPlRect& rect,
                             TGridDrawState state) {
        // The normal drawing comes first because the red text is laid over it. The text of column
        // 1 decides for the whole row; the heading row and column 0 keep their normal look.
        DrawGridCell(grid, canvas, col, row, rect, state);
        // Rows of missing files read red: their text again, in red, one pixel lower.
        if (row >= grid.FixedRows() && col >= grid.FixedCols() && grid.Cell(1, row) == Q(cHstFehlt)) {
            canvas.Font.Color = cHstFehltFarbe;
            canvas.TextOut(rect.Left + 6, rect.Top + 5, S(grid.Cell(col, row)));
        }
    };
    main->addWidget(StrGrid, 1);

    BottomPan = new QWidget(this);
    BottomPan->setObjectName(QStringLiteral("BottomPan"));
    auto* bl = new QHBoxLayout(BottomPan);
    DelZeileBtn = new QPushButton(QStringLiteral("Löschen"), BottomPan);
    DelZeileBtn->setObjectName(QStringLiteral("DelZeileBtn"));
    DelFehlerBtn = new QPushButton(QStringLiteral("Ungültige löschen"), BottomPan);
    DelFehlerBtn->setObjectName(QStringLiteral("DelFehlerBtn"));
    DelAllesBtn = new QPushButton(QStringLiteral("Liste leeren"), BottomPan);
    DelAllesBtn->setObjectName(QStringLiteral("DelAllesBtn"));
    // Push buttons in a QDialog are auto-default, so without this the Enter key could set off a
    // deletion.
    for (QPushButton* b : {DelZeileBtn, DelFehlerBtn, DelAllesBtn}) {
        b->setAutoDefault(false);
        bl->addWidget(b);
    }
    bl->addStretch();
    connect(DelZeileBtn, &QPushButton::clicked, this, &TEdHstLstDlg::DelZeileBtnClick);
    connect(DelFehlerBtn, &QPushButton::clicked, this, &TEdHstLstDlg::DelFehlerBtnClick);
    connect(DelAllesBtn, &QPushButton::clicked, this, &TEdHstLstDlg::DelAllesBtnClick);
    main->addWidget(BottomPan);

    // FormCreate (centred on the main window)
    StdFormCreate(TGroesse::Frei, TPlatz::Selbst);
    // FormActivate reads this row height back to work out the height of the window.
    StrGrid->verticalHeader()->setDefaultSectionSize(StrGrid->fontMetrics().height() + 12);
    // Wide enough for the three columns (962 pixels), the frame and a vertical scroll bar. The
    // height of 300 is provisional: FormActivate replaces it.
    resize(70 + 68 + 824 + 2 * StrGrid->frameWidth() + StrGrid->verticalScrollBar()->sizeHint().width(), 300);
}

void TEdHstLstDlg::ZeigeListe()
{
    // Read before the table is rebuilt, since shrinking it can move the current row. With five
    // entries and row 5 deleted, rows 0 to 4 remain and the selection goes to row 4. With no
    // selection (-1) it goes to row 1; when only the heading is left, nothing is selected.
    const int alt = StrGrid->currentRow();
    const std::vector<THstZeile> z = HstLstZeilen(*myHstLst);
    StrGrid->clearContents();
    StrGrid->SetRowCount(static_cast<int>(z.size()));
    for (int r = 0; r < static_cast<int>(z.size()); ++r)
        for (int c = 0; c < 3; ++c)
            StrGrid->SetCell(c, r, Q(z[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    // The selection stays on its row, or on the last one when that row is gone.
    if (StrGrid->RowCount() > 1) StrGrid->setCurrentCell(std::clamp(alt, 1, StrGrid->RowCount() - 1), 1);
}

void TEdHstLstDlg::FormActivate()
{
    ZeigeListe();
    if (myHstLst->Count() > 0) StrGrid->setCurrentCell(1, 1);
    const int rowH = StrGrid->verticalHeader()->defaultSectionSize();
    // Room for the entries, the heading and two spare rows, plus three times the button bar. Ten
    // entries with rows of 30 and a bar of 40 give 13 * 30 + 3 * 40 = 510.
    int h = (myHstLst->Count() + 3) * rowH + 3 * BottomPan->sizeHint().height();
    // A long list never makes the window taller than the screen.
    if (const QScreen* s = screen()) h = std::min(h, s->availableGeometry().height());
    resize(width(), h);
    // Centred on the main window.
    if (const QWidget* w = QApplication::activeWindow(); w && w != this) {
        const QPoint c = w->frameGeometry().center();
        move(c.x() - frameGeometry().width() / 2, c.y() - frameGeometry().height() / 2);
    }
    // Set last, as the starting width for resizeEvent. While it is still 0, the size changes made
    // during set-up leave the path column alone.
    widthVorh = width();
}

// Passes the table row, which counts the heading (row 1 is entry 0), together with the text of
// column 1. The table is rebuilt only when the helper reports a deletion.
void TEdHstLstDlg::DelZeileBtnClick()
{
    const int r = StrGrid->currentRow();
    if (HstZeileLoeschen(*myHstLst, r, S(StrGrid->Cell(1, r)))) ZeigeListe();
}

void TEdHstLstDlg::DelFehlerBtnClick()
{
    if (myHstLst->Count() == 0) return;
    HstUngueltigeLoeschen(*myHstLst);
    ZeigeListe();
}

void TEdHstLstDlg::DelAllesBtnClick()
{
    if (HstAllesLoeschen(*myHstLst)) ZeigeListe();
}

// Works with the difference to the last width seen: going from 1000 to 1100 widens a path column
// of 824 to 924. widthVorh must follow each time, or the next event would add the same 100 again.
void TEdHstLstDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The path column takes what the window gains or loses in width.
    if (Activated() && widthVorh > 0 && width() != widthVorh) {
        StrGrid->setColumnWidth(2, std::max(0, StrGrid->columnWidth(2) + width() - widthVorh));
        widthVorh = width();
    }
}

bool TEdHstLstDlg::eventFilter(QObject* o, QEvent* e)
{
    if (o == StrGrid && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        DelZeileBtnClick();
        // The key counts as handled here and does not reach the table.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Any result but mrOk, closing the window included, restores the list. This has to happen while
// dlg still exists, because the saved entries belong to it.
bool ExecEdHstLstDlg(TRecentList& HstLst, const std::string& FN)
{
    TEdHstLstDlg dlg(HstLst, FN);
    if (ExecModal(dlg) == mrOk) return true;
    HstLstWiederherstellen(HstLst, dlg.FSaveLst);
    return false;
}
