// One drawing of the vertical section at its design size (980 x 600 pixels, four layers with
// their dots, pit, drawdown, wells, NN scale); it runs after every field left in the hydrogeology
// dialogs. Recorded, and painted on a Qt raster canvas as the window paints it. Target: under
// 20 ms per drawing.
#include "hgSchnitt.h"

#include "plRecCanvas.h"

#include "benchQt.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int cW = 980;
constexpr int cH = 600;

TPrj SchnittProjekt()
{
    TPrj p;
    p.Init();
    p.Opt.BrT = 1;
    p.GwL.GwT = 5;
    p.GwL.OkG = 100;
    p.GwL.TSp = 2;
    p.GwL.TSt = 12;
    const double m[] = {2, 3, 5, 2}, k[] = {1e-5, 5e-4, 1e-3, 2e-6};
    for (int i = 0; i < 4; ++i) {
        p.GwL.ku.BSchArr[i].m = m[i];
        p.GwL.ku.BSchArr[i].k = k[i];
    }
    p.BauGr.tSohle = 3;
    p.BauGr.hAbs = 3.5;
    p.BrAnl.hTa = 9;
    return p;
}

void BM_SchnittAufzeichnung(benchmark::State& state)
{
    const TPrj p = SchnittProjekt();
    TSchnittBild s;
    s.Saat(1);
    for (auto _ : state) {
        TPlRecCanvas c;
        s.Zeichne(c, p, cW, cH, cW, cH);
        benchmark::DoNotOptimize(c.Ops.size());
    }
}
BENCHMARK(BM_SchnittAufzeichnung)->Unit(benchmark::kMillisecond);

#ifdef DRN_BENCH_QT
void BM_SchnittQt(benchmark::State& state)
{
    BenchQtApp();
    const TPrj p = SchnittProjekt();
    TSchnittBild s;
    s.Saat(1);
    QImage img(cW, cH, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter qp(&img);
        TQtCanvas c(qp);
        s.Zeichne(c, p, cW, cH, cW, cH);
    }
}
BENCHMARK(BM_SchnittQt)->Unit(benchmark::kMillisecond);
#endif

} // namespace
