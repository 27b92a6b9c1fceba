// Time of the slot dialog's recalculation: one full chain (every field exit runs it) for several
// incomplete slots in a free aquifer, where Chapman's water level is iterated with C1 read again
// from its curve, with heights shown and flows in m³/h.
#include "siVDim.h"

#include "../tests/predim/siBeispiel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_siBerechneChapman(benchmark::State& state)
{
    TPrj P = siBeispiel();
    P.Opt.mitNN = true;
    P.Opt.qStd = true;
    P.BauGr.RwArt = 1;
    P.SiAnl.hTa = 8;
    TSiVDim d;
    d.Lade(P);
    d.Aktiviere();
    for (auto _ : state) {
        d.Berechne();
        benchmark::DoNotOptimize(d.FSiAnl.hStrRes);
    }
}

} // namespace

BENCHMARK(BM_siBerechneChapman);
