// The wet-border check after an edit at its largest: 75 pit lines (15 pentagons), nothing wet, so
// every one of the 750 000 samples is evaluated. The water-level function sums the logarithms of
// the distances to 200 points, as a drawdown of 200 wells does. Target: under 0.1 s on 16 cores.
// For the single-core figure run it pinned: taskset -c 0 drn_bench --benchmark_filter=RandNass
#include "cmWorker.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grRandNass.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

void Baue75Linien()
{
    ResetCfgGlobals();
    ResetPrjGlobals();
    ResetScene();
    for (int g = 0; g < 15; ++g) {
        const double mx = 40.0 * (g % 5), my = 40.0 * (g / 5);
        for (int k = 0; k < 5; ++k) {
            const double a = 2 * std::numbers::pi * k / 5, b = 2 * std::numbers::pi * (k + 1) / 5;
            auto l = std::make_unique<TGrLine>();
            l->Init(TVector3(mx + 10 * std::cos(a), my + 10 * std::sin(a), 4),
                    TVector3(mx + 10 * std::cos(b), my + 10 * std::sin(b), 4));
            GrLst->Insert(std::move(l));
        }
    }
    GrubenManager.Init(GrLst.get());
    GrfState.AbsBerechenbar = true;
    DpLst->cSohle = 0.5;
    std::vector<TVector2> Brunnen;
    for (int i = 0; i < 200; ++i) {
        const double w = 2 * std::numbers::pi * i / 200;
        Brunnen.emplace_back(80 + 300 * std::cos(w), 40 + 300 * std::sin(w));
    }
    AbsenkFunc = [Brunnen](const TVector2& P) {
        double s = 0;
        for (const TVector2& B : Brunnen) {
            const double dx = P.x - B.x, dy = P.y - B.y;
            s += 0.5 * std::log(dx * dx + dy * dy);
        }
        return s;
    };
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

} // namespace
