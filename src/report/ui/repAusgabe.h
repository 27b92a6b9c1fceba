// repAusgabe: where a finished report goes (the preview window or the printer) and the string
// grids of the dialogs as the report frame prints them.
#pragma once

#include "rep0.h"

class TPlStringGrid;

// Installs the report font's metric and the preview / printer output of repEndDoc (called once
// at start, and by tests).
void InstallRepAusgabe();

// The grid's column widths (pixels) and cell texts, row by row.
TRepGrid RepGridAus(const TPlStringGrid& Grid);
