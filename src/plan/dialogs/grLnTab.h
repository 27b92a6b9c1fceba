// grLnTab: the distances from a dimensioning point to every well with their logarithms
// ("Entfernungen und Logarithmen"): the table texts, the sums below it and the lines from the
// point to the wells on the plan view.
#pragma once

#include "grZellen.h"

#include <string>

// The table of dimensioning point DpNr: the info line, the header row "Brunnen", "  dx (=Entf.)",
// "  ln(dx)", "  lg(dx)", one row per well (per filter for wellpoints) and the three summary rows.
// Each distance is raised to the smallest well distance of the graphic options. Without wells
// (or without a finite logarithm) the summary values stay empty and Summe, Mittel, ARe undefined.
struct TLnTab {
    std::string Info;
    TZellen Zellen;
    double Summe;
    double Mittel;
    double ARe;
};
TLnTab LnTabWerte(int DpNr);

// Lines from dimensioning point DpNr to every well on the plan view (nothing while the window
// is closed, or for a point that does not exist).
void ZeigeLnTabStern(int DpNr);
