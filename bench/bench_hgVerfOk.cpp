// The k-axis of the dialog "Anwendbarkeit des Wasserhaltungsverfahrens" at its worst: vacuum wells
// (band 1e-7 to 1e-5) with k = 1 m/s give a tick every 2e-5 m/s over an axis of 1.26 m/s, about
// 63 000 ticks on a paint box of 480 pixels. Painted on the recording canvas and, when the Qt layer
// is built, on a Qt raster canvas as the dialog paints it. Target: under 20 ms per paint.
#include "hgVerfOk.h"
#include "plRecCanvas.h"

#include "benchQt.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int cBreite = 480;
constexpr int cHoehe = 150;

void BM_VerfOkAchseAufzeichnung(benchmark::State& state)
{
    for (auto _ : state) {
        TPlRecCanvas c;
        TVerfOkBild b;
        b.Init(1.0, 2);
        b.Zeichne(c, cBreite, cHoehe, clWhite);
        benchmark::DoNotOptimize(c.Ops.size());
    }
}
BENCHMARK(BM_VerfOkAchseAufzeichnung)->Unit(benchmark::kMillisecond);

#ifdef DRN_BENCH_QT
void BM_VerfOkAchseQt(benchmark::State& state)
{
    BenchQtApp();
    QImage img(cBreite, cHoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        TQtCanvas c(p);
        TVerfOkBild b;
        b.Init(1.0, 2);
        b.Zeichne(c, cBreite, cHoehe, clWhite);
    }
}
BENCHMARK(BM_VerfOkAchseQt)->Unit(benchmark::kMillisecond);
#endif

} // namespace
