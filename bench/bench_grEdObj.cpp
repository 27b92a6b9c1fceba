// The hit search of the editing engine over 10 000 objects (ms per click): 4000 deep wells,
// 2000 dimensioning points, 500 pits of four lines and 2000 auxiliary lines over a 2 x 2 km plan
// on 1000 x 1000 pixels, clicked at 64 places in turn; mode 0 (first hit of each list, the
// distance tool) and mode 4 (all hits, the right-click pick). Target: under 1 ms per click.
// The worst case follows: 10 000 wells on one point, all collected in mode 4.
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grEdObj.h"
#include "grKooSys.h"
#include "grObj.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// An empty plan of deep wells, 2 x 2 km on 1000 x 1000 pixels, every layer on.
void LeererPlan()
{
    ResetCfgGlobals();
    ResetPrjGlobals();
    Prj.Opt.BrT = 1;
    ResetScene();
    InitKooSys(1000, 1000, TVector2(0, 0), TVector2(2000, 2000));
    GrfOpt.Fangradius = 8;
    GrfOpt.Layer.fill(true);
}

void BaueSzene()
{
    LeererPlan();
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(0, 2000);
    for (int i = 0; i < 4000; ++i) {
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(u(g), u(g), 8), std::to_string(i + 1));
        BrLst->Insert(std::move(b));
    }
    for (int i = 0; i < 2000; ++i) {
        auto d = std::make_unique<TDimPnt>();
        d->Init(TVector3(u(g), u(g), 3), std::to_string(i + 1));
        DpLst->Insert(std::move(d));
    }
    for (int i = 0; i < 500; ++i) {
        const double x = u(g), y = u(g);
        const TVector2 E[4] = {{x, y}, {x + 20, y}, {x + 20, y + 10}, {x, y + 10}};
        for (int k = 0; k < 4; ++k) {
            auto l = std::make_unique<TGrLine>();
            l->Init(TVector3(E[k].x, E[k].y, 4), TVector3(E[(k + 1) % 4].x, E[(k + 1) % 4].y, 4));
            GrLst->Add(std::move(l));
        }
    }
    GrLst->FindeTeilgruben();
    for (int i = 0; i < 2000; ++i) {
        auto l = std::make_unique<THlLine>();
        const double x = u(g), y = u(g);
        l->Init(TVector3(x, y, 1), TVector3(x + 15, y + 5, 1));
        HlLst->Add(std::move(l));
    }
}

void Suche(benchmark::State& state, std::uint8_t Modus)
{
    BaueSzene();
    std::mt19937 g(11);
    std::uniform_int_distribution<int> u(0, 999);
    std::vector<TPlPoint> Klicks(64);
    for (TPlPoint& p : Klicks)
        p = {u(g), u(g)};
    std::size_t i = 0;
    for (auto _ : state) {
        ObjArr.clear();
        KlickInfo.Init();
        KlickInfo.Modus = Modus;
        KlickInfo.Pnt = Klicks[i++ % Klicks.size()];
        SammleTreffer();
        benchmark::DoNotOptimize(ObjArr.size());
    }
    ResetScene();
}

void BM_TrefferSucheErster10000(benchmark::State& state)
{
    Suche(state, kmErster);
}
BENCHMARK(BM_TrefferSucheErster10000)->Unit(benchmark::kMillisecond);

void BM_TrefferSucheAlle10000(benchmark::State& state)
{
    Suche(state, kmAlle);
}
BENCHMARK(BM_TrefferSucheAlle10000)->Unit(benchmark::kMillisecond);

void BM_TrefferSucheAlle10000AufEinemPixel(benchmark::State& state)
{
    LeererPlan();
    for (int i = 0; i < 10000; ++i) {
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(1000, 1000, 8), std::to_string(i + 1));
        BrLst->Insert(std::move(b));
    }
    for (auto _ : state) {
        ObjArr.clear();
        KlickInfo.Init();
        KlickInfo.Pnt = Vec2Pix(TVector2(1000, 1000));
        SammleTreffer();
        benchmark::DoNotOptimize(ObjArr.size());
    }
    state.counters["Treffer"] = static_cast<double>(ObjArr.size());
    ResetScene();
}
BENCHMARK(BM_TrefferSucheAlle10000AufEinemPixel)->Unit(benchmark::kMillisecond);

} // namespace
