// The plan-view window with 200 wells and the water map on: a well dragged and dropped by the
// editing engine, then the window's handling of the recalculation request it posts, up to the
// repainted plan whose map shows its first new slice on the backbuffer (target: 50 ms). The time
// to the finished map is reported beside it (counter "Karte_ms").
#include "dnFileDnv.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grEdObj.h"
#include "grKooSys.h"
#include "grMain.h"
#include "plDialogs.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace {

constexpr int cBrunnen = 200;

// The fixture's pit with 200 wells on a circle of 45 m around its middle.
bool BaueSzene()
{
    ResetCfgGlobals();
    ResetPrjGlobals();
    ResetScene();
    if (!LesePrjDatei(DRN_TEST_DATA "/dnp/alle_klassen_tiefbrunnen.dnp").Ok()) return false;
    const double z = BrLst->GetBrPnt(0)->P1.z;
    const TRealRect r = GrLst->GetAreaRect();
    const TVector2 m(0.5 * (r.Left + r.Right), 0.5 * (r.Top + r.Bottom));
    BrLst->Clear();
    for (int i = 0; i < cBrunnen; ++i) {
        const double w = 2 * M_PI * i / cBrunnen;
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(m.x + 45 * std::cos(w), m.y + 45 * std::sin(w), z), std::to_string(i + 1));
        BrLst->Add(std::move(b));
    }
    GrfOpt.mitAbgleich = false;
    return true;
}

void BM_BrunnenAbgelegtBisErsteScheibe(benchmark::State& state)
{
    TScriptedDialogRunner runner;
    TDialogRunnerGuard guard(runner);
    if (!BaueSzene()) {
        state.SkipWithError("fixture not read");
        return;
    }
    TGrfDlg d;
    GrfDlg = &d;
    d.show();
    d.FormActivate();
    d.SetzeWKarte(true);
    auto fertig = [] {
        for (int i = 0; i < 1000000 && !GrfState.WkFertig; ++i)
            QCoreApplication::processEvents();
    };
    fertig();
    if (!GrfState.WKarte) {
        state.SkipWithError("map not computable");
        return;
    }
    double karte = 0;
    int n = 0, mitScheibe = 0, gezogen = 0;
    TVector2 weg(0.5, 0);
    for (auto _ : state) {
        const TVector2 p = BrLst->GetBrPnt(0)->GetPP1();
        GrfState.Werkzeug = 20;
        WaehleZiehObjekt(p);
        ZieheObjekt(p + weg);
        d.LetzteFlags = -1;
        const int undo = UndoStack.Count();
        const auto t0 = std::chrono::steady_clock::now();
        BeendeZiehen(p + weg);
        // The request posted by the drop: recalculation, restart of the map, repaint.
        QCoreApplication::processEvents();
        const auto t1 = std::chrono::steady_clock::now();
        // The map restarted and its first slice is painted (or it was done in one).
        gezogen += UndoStack.Count() > undo;
        mitScheibe +=
            d.LetzteFlags == 4 && (Scene().AbsenkBild.Pkt.X != Scene().AbsenkBild.xMin ||
                                   Scene().AbsenkBild.Pkt.Y != Scene().AbsenkBild.yMin || GrfState.WkFertig);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        fertig();
        karte += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++n;
        weg = -1 * weg;
    }
    GrfState.Werkzeug = 0;
    state.counters["Karte_ms"] = n ? 1000 * karte / n : 0;
    state.counters["mitScheibe"] = n ? static_cast<double>(mitScheibe) / n : 0;
    state.counters["gezogen"] = n ? static_cast<double>(gezogen) / n : 0;
    state.counters["Brunnen"] = BrLst->Count();
    state.counters["Pixel"] = d.PaintBox->width() * d.PaintBox->height();
    state.counters["Raster"] =
        Cfg.GrfAllg.RasterArr[static_cast<std::size_t>(std::clamp(Wk2DOpt.RasterId - 1, 0, 2))];
    d.hide();
    GrfDlg = nullptr;
}
BENCHMARK(BM_BrunnenAbgelegtBisErsteScheibe)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
