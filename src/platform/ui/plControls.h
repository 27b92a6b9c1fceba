// plControls: the list controls the dialogs are built from, as the Windows toolkit had them: a
// string grid with fixed (heading) rows and columns whose cells are painted through a canvas
// callback, a status bar of panels, and an image list.
#pragma once

#include "plCanvas.h"

#include <QIcon>
#include <QPixmap>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;

class TPlStringGrid;
// Paints one cell: canvas, column, row, cell rectangle, state.
using TDrawCellEvent =
    std::function<void(TPlStringGrid&, TPlCanvas&, int, int, const TPlRect&, TGridDrawState)>;

// A grid of texts. Row 0 .. FixedRows - 1 and column 0 .. FixedCols - 1 are fixed: headings that
// cannot be selected or edited. Without OnDrawCell the cells are painted as Qt paints them.
class TPlStringGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit TPlStringGrid(QWidget* parent = nullptr);

    int RowCount() const { return rowCount(); }
    int ColCount() const { return columnCount(); }
    void SetRowCount(int n);
    void SetColCount(int n);
    int FixedRows() const { return FFixedRows; }
    int FixedCols() const { return FFixedCols; }
    void SetFixedRows(int n);
    void SetFixedCols(int n);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    // Cell under a point of the grid's viewport; false when there is none.
    bool MouseToCell(QPoint viewportPos, int& col, int& row) const;
    // Moves a row from one index to another; the rows between shift by one.
    void MoveRow(int fromIndex, int toIndex);

    TDrawCellEvent OnDrawCell;

  private:
    void UpdateFixedFlags();
    int FFixedRows = 1;
    int FFixedCols = 1;
};

// A status bar of panels of given widths (the last one takes the rest).
class TPlStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit TPlStatusBar(QWidget* parent = nullptr);
    void SetPanelWidths(const std::vector<int>& widths);
    int PanelCount() const { return static_cast<int>(FPanels.size()); }
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    // Rectangle of a panel in the status bar's coordinates (empty for a bad index).
    QRect PanelRect(int index) const;
    // The label of a panel (nullptr for a bad index): owners draw and click through it.
    QLabel* Panel(int index) const;

  private:
    std::vector<QLabel*> FPanels;
};

// Images of one size, addressed by index.
class TPlImageList {
  public:
    TPlImageList(int width, int height) : FWidth(width), FHeight(height) {}
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return static_cast<int>(FImages.size()); }
    void Add(const QPixmap& pm) { FImages.push_back(pm); }
    // An empty pixmap / icon for a bad index.
    QPixmap Pixmap(int index) const;
    QIcon Icon(int index) const;

  private:
    int FWidth;
    int FHeight;
    std::vector<QPixmap> FImages;
};
