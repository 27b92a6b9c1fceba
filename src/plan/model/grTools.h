// grTools: the integer list of the section cut and the drawing tools shared by the plan and the
// section drawing: pen set-up, the highlight colour, arrow heads, the scale marks of the section
// view, the frame of the drawdown map, the grid, the cross-hair, the widening of a world
// rectangle and the depth interpolation along a pit line.
//
// Pixel sizes of marks and arrows are scaled by PixScale (1, 1 on the screen); coordinates go
// through the current coordinate system KooSys.
#pragma once

#include "cmGeo.h"
#include "plCanvas.h"

#include <cstdint>
#include <vector>

// A growable list of integers (how often the section line crossed each pit).
class TIntegerList {
  public:
    explicit TIntegerList(int Size = 0);

    // Appends aInt; its index.
    int Add(std::int32_t aInt);
    void Clear() { FArray.clear(); }
    int Count() const { return static_cast<int>(FArray.size()); }
    // Entries equal to Value.
    int CountValue(std::int32_t Value) const;
    // Entry Index := Value when Index is in range; otherwise nothing.
    void SetInt(int Index, std::int32_t Value);
    std::int32_t operator[](int Index) const { return FArray.at(static_cast<std::size_t>(Index)); }

  private:
    std::vector<std::int32_t> FArray;
};

// Pen width unless Width is -1, then pen colour unless Clr is -1.
void SetzeStift(TPlCanvas& Can, TColor Clr, int Width);
// The colour that marks an object of colour Clr as selected: its inverse when it is close to the
// settings' highlight colour (distance below 25), the highlight colour when far from it (above
// 150), else the contrasting black or white unless that is the background colour.
TColor HighlightFarbe(TColor Clr);
// Line A-B and an arrow head at B of length b pixels and opening angle c degrees, filled or as
// two barbs (a pen wider than 4 draws them 3 wide).
void ZeichnePfeil(TPlCanvas& Can, TPlPoint A, TPlPoint B, TColor Clr, int b, double c, bool gefuellt);
// The two barb points of that arrow head.
void PfeilSpitzen(TPlPoint A, TPlPoint B, int b, double c, TPlPoint& S1, TPlPoint& S2);
// Section view: X marks along the ground level (colour OkG), every 10 pixels over Breite.
void ZeichneWspMarken(TPlCanvas& Can, int Breite);
// Section view: hatching under the aquiclude (colour TSt), a stroke every 10 pixels over Breite.
void ZeichneStauerSchraffur(TPlCanvas& Can, int Breite);
// Size of the paint box: the plan-view window's, else the pixel area of the coordinate system.
TPlPoint PaintBoxGroesse();
// Frame of the drawdown map's partial area in the distance-line colour.
void ZeichneWkRahmen(TPlCanvas& Can);
// The background grid of GrfState (none, points or lines) over the plan-view paint box.
void ZeichneGitter(TPlCanvas& Can);
// The cross-hair through the mouse position of GrfState on the plan-view window's canvas, in
// not-xor mode: drawing it twice erases it. Nothing while the window is closed.
void ZeichneFadenkreuz();
// Widens R by its larger side left and right and by its smaller side up and down.
void ErweitereRect(TRealRect& R);
// The area of the drawing: the bounding rectangle of the pit lines, else of the wells; false (R
// unchanged) when both lists are empty.
bool DatenBereich(TRealRect& R);
// Depth at Pnt between P1 and P2, interpolated by plan distances.
double InterpoliereTiefe(const TVector3& P1, const TVector3& P2, const TVector2& Pnt);
