// The inner loop of every water-level function and of the drawdown map: the mean of ln(distance)
// to 200 deep wells (ns per call), and the same over 200 wellpoint filters on 4 strings. Then the
// governing-point search on a 2000 m pit outline (600 x 400 m, 40001 probes at 0.05 m) with 200
// wells around it. Target of the search: under 0.3 s. For the single-core figure run it pinned:
//   taskset -c 0 drn_bench --benchmark_filter=SucheMaxDimPnt
#include "bench200Brunnen.h"
#include "cmWorker.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

void BM_GetLnMittel200Brunnen(benchmark::State& state)
{
    Baue200Brunnen();
    TVector2 P(100, 50);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BrLst->GetLnMittel(P));
        P.x += 1e-9;
    }
}
BENCHMARK(BM_GetLnMittel200Brunnen)->Unit(benchmark::kNanosecond);

void BM_GetLnMittel200Spuelfilter(benchmark::State& state)
{
    ResetCfgGlobals();
    ResetPrjGlobals();
    Prj.Opt.BrT = 3;
    Prj.BrAnl.dBr = 0.1;
    ResetScene();
    GrfOpt.BrTiefe = 6;
    for (int k = 0; k < 4; ++k) {
        auto s = std::make_unique<TSpLine>();
        s->Init(TVector3(0, 10.0 * k, 6), TVector3(50, 10.0 * k, 6));
        s->SpFDist = 1;
        double x = 0;
        std::int32_t n = 1;
        s->ErzeugeFilter(x, n, 2147483647);
        BrLst->Insert(std::move(s));
    }
    BrLst->setWkdMinAbst();
    if (BrLst->BrZ != 200) state.SkipWithError("not 200 filters");
    TVector2 P(25, -20);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BrLst->GetLnMittel(P));
        P.x += 1e-9;
    }
}
BENCHMARK(BM_GetLnMittel200Spuelfilter)->Unit(benchmark::kNanosecond);

void BM_SucheMaxDimPnt2000m(benchmark::State& state)
{
    Baue200Brunnen();
    const TVector2 E[] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    for (int i = 0; i < 4; ++i) {
        auto l = std::make_unique<TGrLine>();
        l->Init(TVector3(E[i].x, E[i].y, 6), TVector3(E[(i + 1) % 4].x, E[(i + 1) % 4].y, 6));
        GrLst->Insert(std::move(l));
    }
    DpLst->cSohle = 0.5;
    state.counters["Threads"] = TWorkerPool::Instance().Threads();
    for (auto _ : state) {
        state.PauseTiming();
        DpLst->Clear();
        DpLst->cSohle = 0.5;
        DpLst->RwBemArt = 4; // an entered radius of influence of 2 km
        DpLst->RwEing = 2000;
        state.ResumeTiming();
        TSucheMaxDPnt S(GrLst.get(), DpLst.get());
        S.SucheMaxDimPnt(nullptr);
        if (DpLst->Count() != 1) state.SkipWithError("no governing point");
    }
}
BENCHMARK(BM_SucheMaxDimPnt2000m)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
