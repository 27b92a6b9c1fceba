// repBemessung: the design values and water quantities of the graphic report of wells: the design
// drawdown, radius and equivalent radius from the dimensioning points, the inflow at each point
// with the Weyrauch hint, the design flow with its surcharges, the withdrawal quantity with the
// capacity required per well, and the target against the achieved drawdown at each point.
#pragma once

#include <string>

void DruckeBemessung();
void DruckeWassermengen();
void DruckeDimPunktErgebnisse();
// Appends the choice of the design flow (" (Maximaler Wert)", " (Mittelwert)",
// " (nach Punkt 3)", " (Eingabe)"); another choice empties Text.
void QBemArtStr(std::string& Text);
