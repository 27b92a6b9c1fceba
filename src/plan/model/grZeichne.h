// grZeichne: the drawing of the whole plan view or section view onto a canvas, layer by layer,
// and the test whether the graphic holds anything at all.
#pragma once

#include "plCanvas.h"

// Some stored list (wells, dimensioning, control and time points, texts, auxiliary lines, pit,
// section lines) holds an object.
bool GrafikNichtLeer();

// The current view through the current coordinate system, the canvas font size times FontFaktor.
void ZeichneGrafik(TPlCanvas& Can);
// Plan view, each list by its layer switch: distance lines, wells, dimensioning, control and time
// points, texts, auxiliary lines, pit, section lines; then the slots' effective-area border and the
// wet-border marks when shown (the marks computed first when there are none yet).
void ZeichneAufsicht(TPlCanvas& Can);
// Section view: the impermeable band (when shown and the layer's depth is known), the reference
// lines, the ground marks, the aquiclude hatching (when its depth is known), the vertical lines
// when the section line shows its points, the cut auxiliary objects, pit and wells by their
// layers, the effective-area border.
void ZeichneSchnitt(TPlCanvas& Can);
