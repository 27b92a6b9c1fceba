// grWk3d: the whole picture of the 3D drawdown funnel ("Absenktrichter") on a bitmap: the net of
// the water surface (grWk3dNetz), the box of axis lines with the level lines of terrain,
// rest-water level, design drawdown and aquitard, and the pit and auxiliary lines as vertical
// curtains that show where each stands in dry ground and where below the lowered water table.
// Plain code: the 3D view and the report pictures both call it.
//
// Heights are metres relative to the rest-water level, positive upward; the depth z of a pit or
// auxiliary object stands at height -z. Everything of one drawing lives for one call.
#pragma once

#include "grTypes.h"
#include "grWk3dCalc.h"
#include "plCanvas.h"

#include <array>
#include <functional>

class TCurveObj;

// The three corners of the axis box for the normalised rotation r: P1 at the back, P0 and P2 its
// neighbours.
std::array<TVector2, 3> Wk3dAchsenEcken(double r, const TVector2& A, const TVector2& B);

// (x, y) lies between A and B in both axes (either order, bounds included).
bool Wk3dImBereich(const TVector2& P, const TVector2& A, const TVector2& B);

// Draws the picture onto Bmp where it stands (nothing is cleared), with the options of Wk3DOpt,
// the reference heights of SetzeWk3dBezugshoehen and the pit and auxiliary lists of the plan view.
// Raster is the grid width in metres, Streckung the factor of the heights, zUnten and zOben the
// height range of the axis box, Abstand the eye distance in diagonals of the area, Rotation and
// Neigung in degrees. A tilt outside [-90, 90] and a grid the check refuses draw nothing.
// Ereignisse runs once per row (or column) of the net; a stop (Wk3DOpt.Abbrechen) ends only the
// net, the curtains are drawn all the same.
void ZeichneWk3d(TPlBitmap& Bmp, const TWkFunc& Func, const TVector2& A, const TVector2& B, double Raster,
                 double Streckung, double zUnten, double zOben, double Abstand, double Rotation,
                 double Neigung, const std::function<void()>& Ereignisse = {});
