// A report of 100 pages: laid out through the report frame with the report font's metric, and
// written as PDF. Run with QT_QPA_PLATFORM=offscreen (set here when missing).
#include "cmString.h"
#include "plGdiRender.h"
#include "rep0.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Chapters of 50 value rows with a heading each, until 100 pages are filled.
void HundertSeiten()
{
    ResetRepGlobals();
    DruckInfo.SetValues("/home/planer/Projekte/Baugrube/Brunnen.dnp", "Abt 4711", "");
    repBeginDoc(true);
    RepPages->Caption = repPrjFN();
    repDruckeTitel(0);
    int kap = 0;
    while (RepPages->PageCount() < 100) {
        repKapitel("Kapitel " + std::to_string(++kap));
        repStdSpalten();
        for (int i = 0; i < 50; ++i)
            repWertZeile("Wasserandrang mit Zuschlägen " + std::to_string(i), "Q⁺", "=", kap * 1.25 + i,
                         "m³/h");
    }
    RepPages->EndDoc();
}

void BM_BerichtLayout100Seiten(benchmark::State& state)
{
    for (auto _ : state) {
        HundertSeiten();
        benchmark::DoNotOptimize(RepPages->PageCount());
    }
    state.counters["Seiten"] = RepPages->PageCount();
}
BENCHMARK(BM_BerichtLayout100Seiten)->Unit(benchmark::kMillisecond);

void BM_BerichtPdf100Seiten(benchmark::State& state)
{
    HundertSeiten();
    std::string pdf, err;
    for (auto _ : state) {
        GdiPdfErzeugen(*RepPages, pdf, err);
        benchmark::DoNotOptimize(pdf.size());
    }
    state.counters["Bytes"] = static_cast<double>(pdf.size());
}
BENCHMARK(BM_BerichtPdf100Seiten)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    char name[] = "drn_bench_ui";
    char* qargv[] = {name, nullptr};
    QApplication app(qargc, qargv);
    SetDecimalSeparator(',');
    ResetCfgGlobals();
    ResetPrjGlobals();
    InstallGdiMetrik();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
