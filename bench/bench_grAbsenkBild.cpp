// The drawdown map at its largest: 1000 x 1000 sample points (raster 1) of the steady water level
// of 200 wells on the outline of a 60 m x 40 m pit, painted to completion as a colour raster, and
// the same map at day 10 (Theis). Targets on 16 cores: steady at most 0.1 s and at least 15 times
// faster than the NumPy reference (bench/bench_karte.sh runs both), day 10 at most 0.5 s.
// Also: one slice of the measured budget, our sum at the reference's points, and the scene as
// isolines with the raster computed ahead in parallel blocks against point by point.
// Single core: taskset -c 0 drn_bench --benchmark_filter=Karte
#include "cmWorker.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grAbsenk.h"
#include "grAbsenkBild.h"
#include "grBasis.h"
#include "benchKarteSzene.h"
#include "plRecCanvas.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

constexpr int cN = 1000;

void BaueSzene(bool Tag10)
{
    BaueKartenSzene(Tag10);
}

void MaleGanz()
{
    StarteAbsenkBild();
    while (!GrfState.WkFertig)
        Scene().AbsenkStep();
}

void Karte(benchmark::State& state, bool Tag10)
{
    BaueSzene(Tag10);
    Scene().AbsenkBudgetFest = std::numeric_limits<std::int32_t>::max();
    state.counters["Threads"] = TWorkerPool::Instance().Threads();
    for (auto _ : state) {
        MaleGanz();
        benchmark::DoNotOptimize(AbsenkBitmap->ScanLine(0));
    }
    // Our sum at the reference's points (np.linspace with both ends).
    const auto Werte = TWorkerPool::Instance().Map<double>(cN, [](int j) {
        double z = 0;
        const double y = -80 + 160.0 * j / (cN - 1);
        for (int i = 0; i < cN; ++i)
            z += AbsenkFunc(TVector2(-120 + 240.0 * i / (cN - 1), y));
        return z;
    });
    double Summe = 0;
    for (double z : Werte)
        Summe += z;
    state.counters["Summe"] = Summe;
    char t[64];
    std::snprintf(t, sizeof t, "Summe %.9f", Summe);
    state.SetLabel(t);
}

void BM_KarteStationaer(benchmark::State& state)
{
    Karte(state, false);
}
BENCHMARK(BM_KarteStationaer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_KarteTag10(benchmark::State& state)
{
    Karte(state, true);
}
BENCHMARK(BM_KarteTag10)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The same scene as isolines (16 ranges, 200 start points): the tracer reading the raster computed
// ahead in parallel blocks (Voraus 1) against evaluating every point itself (Voraus 0).
void BM_KarteIsolinien(benchmark::State& state)
{
    BaueSzene(false);
    Cfg.GrfAllg.KartenStil = msIsoGrf;
    Wk2DOpt.WkStil = msIsoGrf;
    WaehleAbsenkFunktionen();
    BerechneWkBereich(cKarteN - 1, cKarteN - 1);
    Scene().AbsenkVoraus = state.range(0) != 0;
    Scene().AbsenkBudgetFest = std::numeric_limits<std::int32_t>::max();
    state.counters["Threads"] = TWorkerPool::Instance().Threads();
    for (auto _ : state) {
        // The recording canvas of a headless run would keep every line of every repetition.
        if (auto* c = dynamic_cast<TPlRecCanvas*>(&AbsenkBitmap->Canvas())) c->Ops.clear();
        MaleGanz();
    }
    int k = 0;
    for (const auto& l : AbsenkBild.IsoListen)
        k += l ? static_cast<int>(l->size()) : 0;
    state.counters["Konturen"] = k;
    int da = 0;
    for (auto d : Scene().AbsenkRaster.Da)
        da += d;
    state.counters["Bloecke"] = da;
    // Evaluations of one map, counted outside the timing.
    std::atomic<std::int64_t> n{0};
    const TWkFunc f = AbsenkFunc;
    AbsenkFunc = [&](const TVector2& P) {
        n.fetch_add(1, std::memory_order_relaxed);
        return f(P);
    };
    MaleGanz();
    AbsenkFunc = f;
    state.counters["Auswertungen"] = static_cast<double>(n.load());
}
BENCHMARK(BM_KarteIsolinien)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One slice as the window paints it: the budget measured by StarteAbsenkBild.
void BM_KarteScheibe(benchmark::State& state)
{
    BaueSzene(false);
    StarteAbsenkBild();
    state.counters["Budget"] = AbsenkBild.Budget;
    for (auto _ : state) {
        if (GrfState.WkFertig) {
            state.PauseTiming();
            StarteAbsenkBild();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(Scene().AbsenkStep());
    }
}
BENCHMARK(BM_KarteScheibe)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
