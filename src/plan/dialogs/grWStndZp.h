// grWStndZp: the drawdown over time at the time points ("Absenkung in zeitabhängigen Punkten"):
// the time-series parameters of the point list, the table texts for all points or one point,
// the status panels and the checks of the entry fields.
#pragma once

#include "grZellen.h"

#include <string>
#include <string_view>
#include <vector>

class TZPnt;

// The time-series parameters of ZpLst and the hours option of the project.
struct TZpParameter {
    double StartTag = 0;
    double EndTag = 0;
    double DeltaTag = 0;
    bool bisAbsenk = false;
    double MaxAbsenk = 0;
    bool tInStd = false;
    bool operator==(const TZpParameter&) const = default;
};
// The parameters as they are now (nothing without a point list).
TZpParameter ZpParameter();
// Writes the parameters back into the list and the project option.
void SetzeZpParameter(const TZpParameter& P);

// The column name of time point i: its label, "P" in front of a whole number, "P" and i + 1
// without a label.
std::string ZpName(const TZPnt& Pnt, int i);

// A time of the time column: " " and, in hours, t · 24 rounded to a whole number (all points) or
// with Nk decimals (one point); in days t with Nk decimals.
std::string ZpZeitText(double t, bool InStd, int Nk, bool Alle);

// The table of the view: PktNr -1 all points, else that point. Row 0 holds "Std." or "Tag" and
// the point names; without a design discharge (undefined or negative) nothing more; row 1 the
// lead time ("dV=") and the steady drawdowns; then the time rows (all points from row 3, one
// point from row 2, ending with a drawdown limit at the first value reaching it). Drawdowns in
// the project's height system with two decimals. A PktNr that names no point gives the header of
// an empty column.
TZellen ZpTabelle(int PktNr, bool InStd, int DeltaNk);

// The status panels: "Zeilen:", then the number of values of each point's series (all points) or
// of the one point.
std::vector<std::string> ZpStatus(int PktNr);

// The step field: a step not above 0 becomes 1.
double ZpDelta(double v);
// Start after end: the two are swapped (true when they were).
bool ZpTauscheStartEnde();

inline constexpr std::string_view cZpMaxAbsenkFehler =
    "Die Absenktiefe muss zwischen ruhendem Grundwasserspiegel und Bunnentiefe liegen";
// The drawdown limit lies strictly between the rest water level (0) and the installation depth
// of the project's well data (only above 0 while that depth is undefined).
bool ZpMaxAbsenkOk(double z);

// The lead time field: the lead time, at most 999.99 (Gross: it was larger).
double ZpVorlZeitFeld(bool& Gross);

// Recomputes the series: without the limit the whole list (with the lead time), with it each
// point's series.
void ZpBerechneNeu();
