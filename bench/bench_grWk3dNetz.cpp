// The 3D funnel's net over the map benchmark's scene (200 wells on the 60 m x 40 m pit, window
// -120 .. 120 x -80 .. 80, steady state) at raster 0.25 m (960 x 640 cells) into 1250 x 700
// pixels: the grid sampled on the worker pool, then the net drawn (net graphic and coloured
// surface). The box and the pit curtains are not part of it yet.
// Single core: taskset -c 0 drn_bench --benchmark_filter=Trichter
#include "benchKarteSzene.h"
#include "grWk3dNetz.h"

#include <benchmark/benchmark.h>

namespace {

void Trichter(benchmark::State& state, std::uint8_t Darstellung)
{
    BaueKartenSzene(false);
    Wk3DOpt.Init();
    Wk3DOpt.Darstellung = Darstellung;
    TPlBitmap b(1250, 700);
    for (auto _ : state) {
        b.Fill(clWhite);
        TWk3dNetz N(b);
        N.Init({-120, -80}, {120, 80}, -10, 2, 3, 30, 20);
        if (!N.Berechne(Wk3DFuncAkt, 0.25)) state.SkipWithError("grid refused");
        N.Zeichne();
        benchmark::DoNotOptimize(b.Pixel(625, 350));
    }
}

void TrichterNetz(benchmark::State& state)
{
    Trichter(state, 1);
}
void TrichterFlaeche(benchmark::State& state)
{
    Trichter(state, 2);
}

} // namespace

BENCHMARK(TrichterNetz)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TrichterFlaeche)->Unit(benchmark::kMillisecond)->UseRealTime();
