// Time per call of the Dupuit/Thiem inflow routines (the plan view's recalculation and the
// parameter variations call them many times per edit).
#include "dnMathe.h"

#include <array>

#include <benchmark/benchmark.h>

namespace {

// A few radii around the pit so that the logarithm is not folded away: Weyrauch's factor
// (ln(R/ARe) <= 1) and the plain quotient both occur.
constexpr std::array<double, 8> Radien{27.0, 60.0, 100.0, 150.0, 240.0, 25.0, 400.0, 800.0};

template <class F> void Laufe(benchmark::State& state, F f)
{
    PruefeLnRARe = true;
    size_t i = 0;
    for (auto _ : state) {
        const double R = Radien[i++ & 7u];
        benchmark::DoNotOptimize(f(R));
    }
}

void BM_QDupuitFrei(benchmark::State& state)
{
    Laufe(state, [](double R) { return QDupuitFrei(1e-4, 3, 10, 10, R, true); });
}

void BM_QDupuitGesp(benchmark::State& state)
{
    Laufe(state, [](double R) { return QDupuitGesp(1e-4, 3, 8, 10, R, true); });
}

void BM_QDupuitUebergang(benchmark::State& state)
{
    Laufe(state, [](double R) { return QDupuitUebergang(1e-4, 2, 3, 10, 10, R, true); });
}

void BM_QHalbgesp(benchmark::State& state)
{
    Laufe(state, [](double R) { return QHalbgesp(1e-4, 8, 1e-7, 2, 3, R / 10); });
}

} // namespace

BENCHMARK(BM_QDupuitFrei);
BENCHMARK(BM_QDupuitGesp);
BENCHMARK(BM_QDupuitUebergang);
BENCHMARK(BM_QHalbgesp);
