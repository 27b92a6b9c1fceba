/*
 * Keeps an item in the grid's cells with flags that follow the fixed counts, paints cells through
 * the owner's callback and lays out the status panels. Painting goes from the table view to the
 * delegate, which wraps Qt's painter in a TQtCanvas for OnDrawCell or falls back to Qt's own
 * painting. The grid's own methods that change size, fixed counts or row order end in
 * UpdateFixedFlags, which the inherited setRowCount and setColumnCount bypass. Panel and image
 * lookups answer a bad index with an empty value or nullptr.
 */
#include "plControls.h"

#include "plQtCanvas.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>

namespace {

// The grid is the delegate's QObject parent, so FGrid stays valid for the delegate's life.
// OnDrawCell is looked up at each paint, so a handler set later works from the next repaint.
class TGridDelegate : public QStyledItemDelegate {
  public:
    explicit TGridDelegate(TPlStringGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override
    {
        if (!FGrid->OnDrawCell) {
            QStyledItemDelegate::paint(p, opt, idx);
            return;
        }
        TGridDrawState st = 0;
        if (opt.state & QStyle::State_Selected) st |= gdSelected;
        if (opt.state & QStyle::State_HasFocus) st |= gdFocused;
        if (idx.row() < FGrid->FixedRows() || idx.column() < FGrid->FixedCols()) st |= gdFixed;
        const QRect r = opt.rect;
        // The view uses one painter for many cells; what the handler changes in it must not leak
        // into the next cell.
        p->save();
        TQtCanvas c(*p);
        c.Font = FromQFont(FGrid->font(), clWindowText);
        // The handler takes the column before the row, the reverse of Qt's order. QRect::right()
        // is the last pixel inside, so 1 is added for an exclusive edge: a cell at x = 10 that is
        // 50 wide has right() 59 and is passed 60.
        FGrid->OnDrawCell(*FGrid, c, idx.column(), idx.row(),
                          TPlRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, st);
        p->restore();
    }

  private:
    TPlStringGrid* FGrid;
};

} // namespace

TPlStringGrid::TPlStringGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // setItemDelegate takes no ownership; the delegate is deleted as a child of the grid.
    setItemDelegate(new TGridDelegate(this));
    setColumnCount(5);
    setRowCount(5);
    UpdateFixedFlags();
}

void TPlStringGrid::SetRowCount(int n)
{
    setRowCount(n);
    UpdateFixedFlags();
}

void TPlStringGrid::SetColCount(int n)
{
    setColumnCount(n);
    UpdateFixedFlags();
}

void TPlStringGrid::SetFixedRows(int n)
{
    FFixedRows = n;
    UpdateFixedFlags();
}

void TPlStringGrid::SetFixedCols(int n)
{
    FFixedCols = n;
    UpdateFixedFlags();
}

// Visits every cell on each call, so set the row count once rather than row by row when filling a
// grid.
void TPlStringGrid::UpdateFixedFlags()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                setItem(r, c, it);
            }
            const bool fixed = r < FFixedRows || c < FFixedCols;
            // A fixed cell stays enabled so that it isn't greyed. The editable flag alone opens no
            // editor, since the constructor turned the edit triggers off.
            it->setFlags(fixed ? Qt::ItemIsEnabled
                               : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
        }
}

QString TPlStringGrid::Cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TPlStringGrid::SetCell(int col, int row, const QString& text)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
    QTableWidgetItem* it = item(row, col);
    if (it)
        it->setText(text);
    else
        setItem(row, col, new QTableWidgetItem(text));
}

bool TPlStringGrid::MouseToCell(QPoint viewportPos, int& col, int& row) const
{
    // Both outputs are written even when the result is false; the one that missed is then -1.
    row = rowAt(viewportPos.y());
    col = columnAt(viewportPos.x());
    return row >= 0 && col >= 0;
}

// toIndex is the row's final index: in A B C D, moving 1 to 3 gives A C D B, and moving 3 to 1
// gives A D B C.
void TPlStringGrid::MoveRow(int fromIndex, int toIndex)
{
    if (fromIndex == toIndex || fromIndex < 0 || toIndex < 0 || fromIndex >= rowCount() ||
        toIndex >= rowCount())
        return;
    // The items are taken out first because removeRow deletes those still in the row.
    std::vector<QTableWidgetItem*> items;
    for (int c = 0; c < columnCount(); ++c)
        items.push_back(takeItem(fromIndex, c));
    removeRow(fromIndex);
    insertRow(toIndex);
    for (int c = 0; c < columnCount(); ++c)
        setItem(toIndex, c,
                items[static_cast<std::size_t>(c)] ? items[static_cast<std::size_t>(c)]
                                                   : new QTableWidgetItem);
    // A move across the heading boundary changes which rows are fixed, so the flags are set anew.
    UpdateFixedFlags();
}

// ---------------------------------------------------------------------------------------------

TPlStatusBar::TPlStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

void TPlStatusBar::SetPanelWidths(const std::vector<int>& widths)
{
    // removeWidget doesn't delete the label. Pointers got from Panel() and the panel texts are
    // gone after this, so owners must fetch and fill them again.
    for (QLabel* l : FPanels) {
        removeWidget(l);
        delete l;
    }
    FPanels.clear();
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Panel%1").arg(i));
        l->setFrameShape(QFrame::StyledPanel);
        // The last width is ignored: {100, 80, 50} gives panels of 100 and 80 and a third that
        // stretches.
        const bool last = i + 1 == widths.size();
        if (!last) l->setFixedWidth(widths[i]);
        addWidget(l, last ? 1 : 0);
        FPanels.push_back(l);
    }
}

QString TPlStatusBar::PanelText(int index) const
{
    return index >= 0 && index < PanelCount() ? FPanels[static_cast<std::size_t>(index)]->text() : QString();
}

void TPlStatusBar::SetPanelText(int index, const QString& text)
{
    if (index >= 0 && index < PanelCount()) FPanels[static_cast<std::size_t>(index)]->setText(text);
}

QRect TPlStatusBar::PanelRect(int index) const
{
    return index >= 0 && index < PanelCount() ? FPanels[static_cast<std::size_t>(index)]->geometry()
                                              : QRect();
}

QLabel* TPlStatusBar::Panel(int index) const
{
    return index >= 0 && index < PanelCount() ? FPanels[static_cast<std::size_t>(index)] : nullptr;
}

// ---------------------------------------------------------------------------------------------

QPixmap TPlImageList::Pixmap(int index) const
{
    return index >= 0 && index < Count() ? FImages[static_cast<std::size_t>(index)] : QPixmap();
}

QIcon TPlImageList::Icon(int index) const
{
    QPixmap pm = Pixmap(index);
    return pm.isNull() ? QIcon() : QIcon(pm);
}
