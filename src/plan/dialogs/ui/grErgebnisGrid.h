// grErgebnisGrid: what the result views of the plan view share: their grids filled from the
// table texts and printed, and the watch over the object a non-modal view shows.
#pragma once

#include "grZellen.h"

#include <functional>
#include <string_view>

class TGraphicLst;
class TGraphicObj;
class TPlStringGrid;

// The grid takes the texts (row 0 the header row); its row and column counts follow them, a
// grid keeps at least its fixed rows and one row more.
void FuelleGrid(TPlStringGrid& Grid, const TZellen& Z);
// The grid is at least as wide as its columns and the vertical scroll bar.
void GridBreiteAnpassen(TPlStringGrid& Grid);
// The grid shows up to MaxZeilen rows without scrolling (more scroll).
void GridHoeheAnpassen(TPlStringGrid& Grid, int MaxZeilen);
// The grid under its title as a report with preview; the report is freed in every case.
void DruckeGrid(const TPlStringGrid& Grid, std::string_view Titel, bool mitTxt);

// The object a non-modal view shows by its index. When the object leaves its list or is freed
// (deleted, undone away, its list replaced) the watch forgets it and calls Weg, which must only
// queue the view's closing; the view then finds no index any more and reads nothing.
class TObjWache {
  public:
    explicit TObjWache(std::function<void()> Weg);
    ~TObjWache();
    TObjWache(const TObjWache&) = delete;
    TObjWache& operator=(const TObjWache&) = delete;

    void Setze(const TGraphicObj* Obj) { FObj = Obj; }
    // The object's index in L now; -1 when it is not there.
    int IndexIn(const TGraphicLst* L) const;

  private:
    const TGraphicObj* FObj = nullptr;
    int FId = 0;
    std::function<void()> FWeg;
};
