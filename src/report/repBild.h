// repBild: the drawing surface of the report pictures: the margins that a picture leaves around
// its framed drawing area for the axis scales, and the scales with labelled ticks along the
// frame's edges, in the world coordinates of the current coordinate system (KooSys).
#pragma once

#include "plCanvas.h"

// Picture margins in pixels: left (set by SetzeBildRand), top and bottom, right; the length of a
// major scale tick (set by SetzeBildRand).
extern int BildRandLinks;
inline constexpr int BildRandOben = 40;
inline constexpr int BildRandRechts = 10;
extern int SkalaStrichLen;

// Margin and tick length back to 60 and 20.
void ResetRepBildGlobals();

// From the largest world coordinate of KooSys: below 1000 a left margin of 60 and ticks of 20,
// below 100000 80 and 20, else 115 and 30.
void SetzeBildRand();

// A horizontal scale on the line y from x1 to x2 (the world range A.x to B.x of KooSys): the step
// is the TickStep of the world length that Schritt pixels cover; every 4th or 5th tick is long
// (Strich) and labelled, the others 0.4 Strich. The ticks point down (nachUnten) or up.
void ZeichneXSkala(TPlCanvas& Canvas, int x1, int x2, int y, int Strich, int Schritt, bool nachUnten);
// A vertical scale on the column x from y1 (B.y) to y2 (A.y); the ticks point right (nachRechts)
// or left.
void ZeichneYSkala(TPlCanvas& Canvas, int y1, int y2, int x, int Strich, int Schritt, bool nachRechts);

// Draws the current view (plan or section, as GrfState says) onto the canvas of a picture of the
// current coordinate system's pixel size: a black frame inside the picture margins, the drawdown
// map, grid, impermeable layer, every object and the section's water level in a coordinate system
// of the frame (drawn on a picture of the frame's size and placed into it, which clips the drawing
// to the frame), then the four scales. Every global it changes (KooSys, FuerDruck, the pit-line
// colour, the paint box's size seen by the grid, the cross-hair flag) is restored, also on failure.
void ZeichneBerichtBild(TPlCanvas& Canvas);
// The drawdown map of the current coordinate system in one pass onto the canvas (nothing when no
// drawdown can be computed); the window's map, its painting state and the plan system are kept.
void ZeichneWkDruck(TPlCanvas& Canvas);
