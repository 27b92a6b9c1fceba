// The whole 3D funnel over the map benchmark's scene (200 wells on the 60 m x 40 m pit, window
// -120 .. 120 x -80 .. 80, steady state) at raster 0.25 m (960 x 640 cells) into 1250 x 700
// pixels: the grid sampled on the worker pool, the axis box, the net (net graphic and coloured
// surface) and the curtains of the four pit lines, drawn through the Qt canvas when the Qt layer
// is built. The target is at most 0.2 s on the 16 cores.
// Single core: taskset -c 0 drn_bench --benchmark_filter=Trichter
#include "benchKarteSzene.h"
#include "benchQt.h"
#include "grWk3d.h"

#include <benchmark/benchmark.h>

namespace {

void Trichter(benchmark::State& state, std::uint8_t Darstellung)
{
#ifdef DRN_BENCH_QT
    BenchQtApp();
    TQtCanvas::InstallBitmapCanvas();
#endif
    BaueKartenSzene(false);
    const TVector3 E[] = {{-30, -20, 6}, {30, -20, 6}, {30, 20, 6}, {-30, 20, 6}};
    GrLst->Clear();
    for (int i = 0; i < 4; ++i) {
        auto l = std::make_unique<TLine>();
        l->Init(E[i], E[(i + 1) % 4]);
        GrLst->Add(std::move(l));
    }
    Wk3DOpt.Init();
    Wk3DOpt.Darstellung = Darstellung;
    SetzeWk3dBezugshoehen(2, 6, 22);
    TPlBitmap b(1250, 700);
    for (auto _ : state) {
        b.Fill(clWhite);
        ZeichneWk3d(b, Wk3DFuncAkt, {-120, -80}, {120, 80}, 0.25, 2, -22, 2, 3, 30, 20);
        benchmark::DoNotOptimize(b.Pixel(625, 350));
    }
    SetBitmapCanvasFactory(nullptr);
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
