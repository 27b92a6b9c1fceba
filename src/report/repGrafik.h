// repGrafik: the drawing environment of the graphic reports and of the single report pictures.
// Before such a report the plan view gets an invisible paint box (an off-screen picture of 70
// percent of the screen's work area, never a window), the coordinate systems of the project's
// stored plan window, rebuilt pit data, map ranges and water-level functions, and recomputed
// results; afterwards the paint box goes and every display state the report touched (the
// coordinate systems and the stored plan window, the print flag, the border of the slots'
// effective area) is as before. The recomputed results stay.
#pragma once

#include "plCanvas.h"

#include <functional>
#include <memory>

class TLineList;

// Side length limit of the stored plan window in pixels: a damaged file cannot ask for pictures of
// gigabytes.
inline constexpr int cMaxBildSeite = 8000;

// The screen's work area in pixels (installed by the Qt layer; without one 1600 x 900).
using TRepArbeitsbereich = std::function<TPlPoint()>;
void SetRepArbeitsbereich(TRepArbeitsbereich f);

void BeginneBerichtGrafik();
// Ends what BeginneBerichtGrafik began; nothing when nothing was begun.
void BeendeBerichtGrafik();

// Begin on construction, end on destruction. When the report fails (the destruction runs while
// an exception unwinds), the plan view is first read back from the snapshot taken before the
// begin, so that a failed report leaves even the recomputed results as they were.
class TBerichtGrafik {
  public:
    TBerichtGrafik();
    ~TBerichtGrafik();
    TBerichtGrafik(const TBerichtGrafik&) = delete;
    TBerichtGrafik& operator=(const TBerichtGrafik&) = delete;

  private:
    int FAusnahmen;
    std::unique_ptr<TLineList> FVorher;
};
