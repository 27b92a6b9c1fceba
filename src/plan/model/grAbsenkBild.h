// grAbsenkBild: the drawdown map (colour raster or isolines) painted slice by slice onto the
// off-screen bitmap AbsenkBitmap. The graphic window fills the area, raster step, cell offsets
// and sample range of AbsenkBild, calls StarteAbsenkBild, then AbsenkStep() whenever it is idle
// until GrfState.WkFertig, and draws the bitmap with ZeichneAbsenkBild.
//
// A slice of the colour raster evaluates its points on the worker pool and then paints them in
// column order; the isolines' tracer reads the drawdown from a raster whose blocks are computed
// on the worker pool when the tracer first reaches them (Scene().AbsenkRaster). Either way the
// picture is the same whatever the budget and the number of threads.
#pragma once

#include "plCanvas.h"

#include <cstdint>

// Time a slice of the map should take, seconds: the window stays responsive between slices.
inline constexpr double cAbsenkScheibe = 0.05;
// Time the measurement of the first slices should at least take, seconds.
inline constexpr double cAbsenkMessung = 0.005;

// The painting step by the settings' map style, budget 1, and on the first call the bitmap with
// an empty painting state (part of WaehleAbsenkFunktionen).
void WaehleAbsenkStep();
// The map's area, raster, cell offsets, sample range, first point, progress factor and bitmap
// size for a paint box of Breite x Hoehe pixels (the window calls it when the view, the size or
// the map options change). False when there is nothing to paint: section view, no bitmap, or an
// area outside the visible window.
bool BerechneWkBereich(int Breite, int Hoehe);
// Begins a new map: clears the bitmap, chooses the step, runs and measures the first slice and
// sizes the budget from the time per evaluation (unless AbsenkBudgetFest fixes it).
void StarteAbsenkBild();
// The three steps: one slice each, progress 0 to 100.
int LeererAbsenkSchritt();
int ZeichneAbsenkFarbenSchritt();
int ZeichneIsolinienSchritt();
// Draws the bitmap at the top left corner of the map area (with the frame of a partial map).
void ZeichneAbsenkBild(TPlCanvas& Can);
// Frees the bitmap and the isolines' point lists.
void FreigebenAbsenkBild();
