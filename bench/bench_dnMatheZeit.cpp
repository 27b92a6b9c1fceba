// Well function as the drawdown map calls it: u spread over 1e-8 to 30, logarithmically (as
// distances and times spread u) and evenly (which weights the integral part above 1 heavily).
// Each iteration evaluates the whole set; the items processed are the single calls.
#include "dnMathe.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int cAnzahl = 4096;

std::vector<double> ULogarithmisch()
{
    std::vector<double> us;
    for (int i = 0; i < cAnzahl; ++i)
        us.push_back(1e-8 * std::pow(30 / 1e-8, (i + 0.5) / cAnzahl));
    return us;
}

std::vector<double> UGleichmaessig()
{
    std::vector<double> us;
    for (int i = 0; i < cAnzahl; ++i)
        us.push_back(1e-8 + (30 - 1e-8) * (i + 0.5) / cAnzahl);
    return us;
}

template <double (*W)(double)> void Lauf(benchmark::State& state, const std::vector<double>& us)
{
    for (auto _ : state)
        for (double u : us)
            benchmark::DoNotOptimize(W(u));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(us.size()));
    state.counters["ns/Aufruf"] =
        benchmark::Counter(static_cast<double>(state.iterations() * us.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Brunnenfunktion_Log(benchmark::State& state)
{
    Lauf<Brunnenfunktion>(state, ULogarithmisch());
}
void BM_Brunnenfunktion_Gleich(benchmark::State& state)
{
    Lauf<Brunnenfunktion>(state, UGleichmaessig());
}
void BM_BrunnenfunktionDirekt_Log(benchmark::State& state)
{
    Lauf<BrunnenfunktionDirekt>(state, ULogarithmisch());
}
void BM_BrunnenfunktionDirekt_Gleich(benchmark::State& state)
{
    Lauf<BrunnenfunktionDirekt>(state, UGleichmaessig());
}

} // namespace

BENCHMARK(BM_Brunnenfunktion_Log);
BENCHMARK(BM_Brunnenfunktion_Gleich);
BENCHMARK(BM_BrunnenfunktionDirekt_Log);
BENCHMARK(BM_BrunnenfunktionDirekt_Gleich);
