// grZeichne: the drawing of the whole plan view or section view onto a canvas, layer by layer,
// and the test whether the graphic holds anything at all.
#pragma once

#include "plCanvas.h"

// Some stored list (wells, dimensioning, control and time points, texts, auxiliary lines, pit,
// section lines) holds an object.
bool GrafikNichtLeer();

// Every visible object of the current view through the current coordinate system: the plan view
// draws the layers switched on in GrfOpt (distance lines, auxiliary lines, pit, the slots'
// effective-area border and the wet-border marks when shown, section lines, wells, dimensioning,
// control and time points, texts on top); the section view draws its derived lists (reference
// lines, cut auxiliary lines, pit and wells, the vertical lines and the effective-area border).
void ZeichneGrafik(TPlCanvas& Can);
