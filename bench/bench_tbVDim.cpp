// Time of the deep-well dialog's recalculation: one full chain (every field exit runs it) and the
// automatic well count at its limit of 201 passes (a reserve that never turns), which every field
// exit runs when the count is automatic.
#include "tbVDim.h"

#include "plPrompt.h"
#include "../tests/predim/tbBeispiel.h"

#include <benchmark/benchmark.h>

namespace {

TtbVDim Projekt(double dBr, std::uint16_t BrZ)
{
    TPrj P = tbBeispiel();
    P.Opt.mitNN = true;
    P.Opt.qStd = true;
    P.BrAnl.dBr = dBr;
    P.BrAnl.dFil = dBr / 2;
    P.BrAnl.BrZ = BrZ;
    TtbVDim d;
    d.Lade(P);
    d.Aktiviere();
    return d;
}

void BM_tbBerechne(benchmark::State& state)
{
    TtbVDim d = Projekt(0.6, 6);
    for (auto _ : state) {
        d.Berechne();
        benchmark::DoNotOptimize(d.FBrAnl.hStrRes);
    }
}

// The ordinary search: 6 -> 5 -> 4 -> 3 -> 4.
void BM_tbSucheBrZ(benchmark::State& state)
{
    TScriptedPrompt pr;
    TPromptGuard g(pr);
    TtbVDim d = Projekt(0.6, 6);
    for (auto _ : state) {
        d.FBrAnl.BrZ = 6;
        d.Berechne();
        benchmark::DoNotOptimize(d.BerechneBrZ());
    }
}

// The worst case: 201 passes, then the start count back.
void BM_tbSucheBrZ201(benchmark::State& state)
{
    TScriptedPrompt pr;
    TPromptGuard g(pr);
    TtbVDim d = Projekt(0.001, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.BerechneBrZ());
        pr.Shown.clear();
    }
}

} // namespace

BENCHMARK(BM_tbBerechne);
BENCHMARK(BM_tbSucheBrZ);
BENCHMARK(BM_tbSucheBrZ201);
