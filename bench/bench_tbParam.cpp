// Time of the parameter variations' full recomputation: all fifteen variants (radius, inflow,
// surcharges, lead time, well count with the sEB adjustment) of the deep-well example project,
// as a sort or the surcharge choice runs it.
#include "tbParam.h"
#include "tbVDim.h"

#include "../tests/predim/tbBeispiel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_tbParamAlle(benchmark::State& state)
{
    TPrj P = tbBeispiel();
    P.BrAnl.hTa = 8;
    TtbVDim d;
    d.Lade(P);
    d.Aktiviere();
    d.HoleFuerPrj(P.Opt, P.GwL, P.BauGr, P.BrAnl);
    P.BrAnl.pUnvkArt = 2;
    TtbParam t;
    t.Lade(P);
    t.Aktiviere();
    for (auto _ : state) {
        t.BerechneAlle();
        benchmark::DoNotOptimize(t.FRes[psH][4].BrZ);
    }
}

} // namespace

BENCHMARK(BM_tbParamAlle);
