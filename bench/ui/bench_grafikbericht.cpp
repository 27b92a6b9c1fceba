// "Grafik lang" of the map benchmark's scene (200 wells) with every report switch, 4 dimensioning
// points, 3 section lines with points every 10 m, 10 control points and 5 time points of 50 steps:
// the whole report into a PDF, and its parts: the report graphic's recalculation, the drawdown
// map picture, the layout with all pictures, the PDF. Runs in drn_bench_ui; `taskset -c 0` gives
// the single-core time.
#include "../benchKarteSzene.h"

#include "grObj.h"
#include "plGdiRender.h"
#include "plQtCanvas.h"
#include "rep0.h"
#include "repBilder.h"
#include "repGrafik.h"
#include "repGrafikBericht.h"
#include "repMain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BaueBerichtSzene()
{
    TQtCanvas::InstallBitmapCanvas();
    BaueKartenSzene(false);
    ResetRepGlobals();
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    Prj.GwL.TSt = 30;
    Prj.BrAnl.dBr = 0.5;
    Prj.BrAnl.dBrWi = 0.3;
    Prj.BrAnl.hTa = 20;
    Prj.BrAnl.cSeb = 0.1;
    Prj.BauGr.RwArt = 1;
    Prj.BauGr.zuLeP = 10;
    Prj.BauGr.tQGes = 30;
    Prj.BauGr.tRwT = 5;
    Prj.Opt.Drucke.fill(true);
    GrfOpt.BrTiefe = 20;
    GrfOpt.GrTiefe = 5;
    const TVector2 ecke[4] = {{-25, -15}, {25, -15}, {25, 15}, {-25, 15}};
    for (int i = 0; i < 4; ++i) {
        auto g = std::make_unique<TGrLine>();
        g->Init(TVector3(ecke[i].x, ecke[i].y, 5), TVector3(ecke[(i + 1) % 4].x, ecke[(i + 1) % 4].y, 5));
        GrLst->Insert(std::move(g));
        auto d = std::make_unique<TDimPnt>();
        d->Init(TVector3(ecke[i].x, ecke[i].y, 5), std::to_string(i + 1));
        DpLst->Insert(std::move(d));
    }
    DpLst->RwBemArt = 1;
    DpLst->ZuschlagInfo = TDpLst::zuLeP;
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_unique<TSlLine>();
        s->Init(TVector3(-110, -40 + 40 * i, 0), TVector3(110, -40 + 40 * i, 0));
        s->ErzeugeKPnts(10);
        s->ZeigeKPnts = true;
        SlLst->Add(std::move(s));
    }
    for (int i = 0; i < 10; ++i) {
        auto k = std::make_unique<TKPnt>();
        k->Init(TVector3(-100 + 20 * i, 60, cUndef), std::to_string(i + 1));
        KpLst->Insert(std::move(k));
    }
    for (int i = 0; i < 5; ++i) {
        auto z = std::make_unique<TZPnt>();
        z->Init(TVector3(-60 + 30 * i, -60, 0), std::to_string(i + 1));
        ZpLst->Insert(std::move(z));
    }
    ZpLst->StartTag = 1;
    ZpLst->EndTag = 50;
    ZpLst->DeltaTag = 1;
    KooInfo.PntA = TVector2(-120, -80);
    KooInfo.PntB = TVector2(120, 80);
    KooInfo.kooW = 1000;
    KooInfo.kooH = 667;
    for (int i = 0; i < 2; ++i) {
        AbsenkungBerechenbar();
        GrafikNeuBerechnen(false);
    }
}

std::string gPdf;
bool gMitPdf = false;

void Ausgabe()
{
    SetRepAusgabe([](TGdiPages& P, bool) {
        std::string err;
        if (gMitPdf) GdiPdfErzeugen(P, gPdf, err);
    });
}

// Everything, as the print dialog runs it: into a PDF file's bytes.
void BM_GrafikLangPdf(benchmark::State& state)
{
    BaueBerichtSzene();
    Ausgabe();
    gMitPdf = true;
    for (auto _ : state) {
        DruckeGrafikReport(2);
        benchmark::DoNotOptimize(gPdf.size());
    }
    state.counters["Bytes"] = static_cast<double>(gPdf.size());
}
BENCHMARK(BM_GrafikLangPdf)->Unit(benchmark::kMillisecond);

// The report without the PDF: recalculation, pictures and layout.
void BM_GrafikLangOhnePdf(benchmark::State& state)
{
    BaueBerichtSzene();
    Ausgabe();
    gMitPdf = false;
    for (auto _ : state)
        DruckeGrafikReport(2);
}
BENCHMARK(BM_GrafikLangOhnePdf)->Unit(benchmark::kMillisecond);

// The report graphic's begin and end: the recalculation of the plan view.
void BM_GrafikBeginnEnde(benchmark::State& state)
{
    BaueBerichtSzene();
    for (auto _ : state) {
        TBerichtGrafik g;
        benchmark::DoNotOptimize(DpLst->QBem);
    }
}
BENCHMARK(BM_GrafikBeginnEnde)->Unit(benchmark::kMillisecond);

// One drawdown-map picture with its legend.
void BM_GrafikWasserkarte(benchmark::State& state)
{
    BaueBerichtSzene();
    TBerichtGrafik g;
    for (auto _ : state) {
        repBeginDoc(true);
        DruckeWasserkarteBild();
        RepPages.reset();
    }
}
BENCHMARK(BM_GrafikWasserkarte)->Unit(benchmark::kMillisecond);

} // namespace
