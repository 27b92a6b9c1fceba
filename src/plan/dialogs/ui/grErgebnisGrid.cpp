/*
 * Puts table texts into a grid, fits the grid's minimum size to its cells, prints it, and tells a
 * view when the object it shows is gone. Fill first and size afterwards: both size functions read
 * the row heights and column widths of the moment. TObjWache stays signed on with the object
 * observers from constructor to destructor, because the callback holds its this pointer.
 */
#include "grErgebnisGrid.h"

#include "grBasis.h"
#include "grObj.h"
#include "plControls.h"
#include "plQStr.h"
#include "rep0.h"
#include "repAusgabe.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

void FuelleGrid(TPlStringGrid& Grid, const TZellen& Z)
{
    const QSignalBlocker b(&Grid);
    std::size_t spalten = 0;
    for (const auto& r : Z)
        spalten = std::max(spalten, r.size());
    Grid.clearContents();
    Grid.SetColCount(std::max(1, static_cast<int>(spalten)));
    // An empty Z still leaves one body row: with one fixed row, max(1 + 1, 0) gives 2.
    Grid.SetRowCount(std::max(Grid.FixedRows() + 1, static_cast<int>(Z.size())));
    for (std::size_t r = 0; r < Z.size(); ++r)
        for (std::size_t c = 0; c < Z[r].size(); ++c)
            Grid.SetCell(static_cast<int>(c), static_cast<int>(r), Q(Z[r][c]));
}

void GridBreiteAnpassen(TPlStringGrid& Grid)
{
    int b = 2 * Grid.frameWidth() + Grid.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < Grid.ColCount(); ++c)
        b += Grid.columnWidth(c);
    Grid.setMinimumWidth(b);
}

void GridHoeheAnpassen(TPlStringGrid& Grid, int MaxZeilen)
{
    int h = 2 * Grid.frameWidth() + Grid.horizontalScrollBar()->sizeHint().height();
    for (int r = 0; r < Grid.RowCount() && r < MaxZeilen; ++r)
        h += Grid.rowHeight(r);
    Grid.setMinimumHeight(h);
}

void DruckeGrid(const TPlStringGrid& Grid, std::string_view Titel, bool mitTxt)
{
    struct TFrei {
        ~TFrei() { RepPages.reset(); }
    } const frei;
    repBeginDoc(true);
    repDruckeGrid(RepGridAus(Grid), Titel, mitTxt);
    repEndDoc();
}

TObjWache::TObjWache(std::function<void()> Weg) : FWeg(std::move(Weg))
{
    FId = MeldeObjBeobachter([this](const TGraphicObj* o) {
        if (o == nullptr || o != FObj) return;
        // Forgotten before FWeg runs, so that IndexIn already answers -1 inside it.
        FObj = nullptr;
        if (FWeg) FWeg();
    });
}

TObjWache::~TObjWache()
{
    AbmeldeObjBeobachter(FId);
}

int TObjWache::IndexIn(const TGraphicLst* L) const
{
    if (L == nullptr || FObj == nullptr) return -1;
    for (int i = 0; i < L->Count(); ++i)
        if (L->Get(i) == FObj) return i;
    return -1;
}
