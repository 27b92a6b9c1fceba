// One recalculation round of the deep-well dimensioning dialog (the radius for the design
// drawdown, the global recalculation of the plan view, the error checks) with 200 wells on an
// ellipse around a 600 x 400 m pit and 40 dimensioning points on its outline. Target: under 50 ms.
#include "bench200Brunnen.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grDimRegeln.h"
#include "grObj.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

void BM_DimTBNeuRechnen200Brunnen40Punkte(benchmark::State& state)
{
    Baue200Brunnen();
    for (int i = 0; i < 40; ++i) {
        // Ten points on each side of the pit.
        const int s = i / 10, k = i % 10;
        const double t = (k + 0.5) / 10;
        const TVector2 P = s == 0   ? TVector2(600 * t, 0)
                           : s == 1 ? TVector2(600, 400 * t)
                           : s == 2 ? TVector2(600 * (1 - t), 400)
                                    : TVector2(0, 400 * (1 - t));
        auto d = std::make_unique<TDimPnt>();
        d->Init(TVector3(P.x, P.y, 6), std::to_string(i + 1));
        DpLst->Insert(std::move(d));
    }
    // A pit this large needs a radius beyond Sichardt's: entered.
    DpLst->RwBemArt = 4;
    DpLst->RwEing = 2000;
    GrafikNeuBerechnen(true);
    TRwRec rw = DimTBRwRec(ErsteBrunnenTiefe());
    for (auto _ : state) {
        const TDimTBFehler f = DimTBNeuRechnen(rw);
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(DpLst->QBem);
    }
    if (!(DpLst->QBem > 0)) state.SkipWithError("no design discharge");
}
BENCHMARK(BM_DimTBNeuRechnen200Brunnen40Punkte)->Unit(benchmark::kMillisecond);

} // namespace
