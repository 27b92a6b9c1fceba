// dnProgIcon: the program's icon, one picture for the windows and the title page of the reports:
// a well in a cross-section of the ground, the groundwater table drawn down into a funnel
// around it.
#pragma once

#include "plCanvas.h"

// Edge length of the icon in pixels.
inline constexpr int cProgIconGroesse = 48;

// The icon as a bitmap of cProgIconGroesse x cProgIconGroesse pixels.
TPlBitmap ProgrammIcon();
