// The wet-border check after an edit at its largest: 75 pit lines (15 pentagons), nothing wet, so
// every one of the 750 000 samples is evaluated. The water-level function sums the logarithms of
// the distances to 200 points, as a drawdown of 200 wells does. Target: under 0.1 s on 16 cores.
// For the single-core figure run it pinned:
//   taskset -c 0 drn_bench --benchmark_filter=AbsenkungAusreichend
#include "cmWorker.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grRandNass.h"
#include "../tests/plan/model/grGrubenTestHilfe.h"

#include <benchmark/benchmark.h>

namespace {

void Baue75Linien()
{
    ResetCfgGlobals();
    ResetPrjGlobals();
    ResetScene();
    Fuenfecke75(*GrLst);
    GrubenManager.Init(GrLst.get());
    GrfState.AbsBerechenbar = true;
    DpLst->cSohle = 0.5;
    AbsenkFunc = Brunnenkreis200();
}

void BM_AbsenkungAusreichend75Linien(benchmark::State& state)
{
    Baue75Linien();
    state.counters["Threads"] = TWorkerPool::Instance().Threads();
    for (auto _ : state) {
        const bool ok = AbsenkungAusreichend();
        if (!ok) state.SkipWithError("nass");
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_AbsenkungAusreichend75Linien)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with a water-level function that costs nothing: the check's own share (listing the
// samples, the pass over the pool, the walk).
void BM_AbsenkungAusreichend75LinienEigenanteil(benchmark::State& state)
{
    Baue75Linien();
    AbsenkFunc = [](const TVector2&) { return 10.0; };
    for (auto _ : state) {
        const bool ok = AbsenkungAusreichend();
        if (!ok) state.SkipWithError("nass");
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_AbsenkungAusreichend75LinienEigenanteil)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
