// The automatic graphic from the pre-dimensioning of a 600 x 400 m pit with 200 deep wells: the
// pit, the distance lines, the wells spread along them, the corner points and the governing-point
// search over the 2000 m outline (40001 probes, each a full inflow of the point over the 200
// wells). Target: under 0.5 s on 16 cores. For the single-core figure run it pinned:
//   taskset -c 0 drn_bench --benchmark_filter=ErstelleGrafikAusVordim
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grAutoGrafik.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"

#include <benchmark/benchmark.h>

namespace {

void VordimGrube600x400()
{
    ResetCfgGlobals();
    ResetPrjGlobals();
    Prj.Opt.BrT = 1;
    Prj.Opt.mitNN = false;
    Prj.GwL.GwT = 1;
    Prj.GwL.TSp = 1;
    Prj.GwL.TSt = cUndef;
    Prj.GwL.kd.k = 1e-3;
    Prj.BrAnl.BrZ = 200;
    Prj.BrAnl.dBr = 0.5;
    Prj.BrAnl.dBrWi = 0.3;
    Prj.BrAnl.hTa = 15;
    Prj.BrAnl.dBrGr = 20;
    Prj.BrAnl.cRwSi = 3000;
    Prj.BauGr.GrB = 400;
    Prj.BauGr.GrL = 600;
    Prj.BauGr.tSohle = 6;
    Prj.BauGr.cSohle = 0.5;
    Prj.BauGr.hAbs = 6.5;
    Prj.BauGr.RwArt = 1;
    ResetScene();
    InitKooSys(900, 600, TVector2(0, 0), TVector2(100, 100));
}

void BM_ErstelleGrafikAusVordim(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        VordimGrube600x400();
        state.ResumeTiming();
        ErstelleGrafikAusVordim();
        benchmark::DoNotOptimize(DpLst->QBem);
    }
    if (BrLst->BrZ != 200 || DpLst->QMaxNr < 0)
        state.SkipWithError("no plan of 200 wells and a governing point");
    const TDimPnt* M = DpLst->GetDimPnt(DpLst->QMaxNr);
    if (M != nullptr) {
        state.counters["x"] = M->P1.x;
        state.counters["y"] = M->P1.y;
    }
}
BENCHMARK(BM_ErstelleGrafikAusVordim)->Unit(benchmark::kMillisecond);

} // namespace
