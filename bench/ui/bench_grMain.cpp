// The plan-view window with 200 wells and the water map on: a well dragged and dropped by the
// editing engine, then the window's handling of the recalculation request it posts, up to the
// repainted plan whose map shows its first new slice on the backbuffer (target: 50 ms). The time
// to the finished map is reported beside it (counter "Karte_ms"). The same drop given as real
// mouse events on the paint box; and one mouse move over the paint box (cross-hair, rubber band of
// a running chain or the water level under the cursor; target: 2 ms).
#include "dnFileDnv.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grEdKlick.h"
#include "grEdObj.h"
#include "grKooSys.h"
#include "grMain.h"
#include "grStatus.h"
#include "plControls.h"
#include "plDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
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

void Maus(QWidget* w, QEvent::Type Typ, QPoint q, Qt::MouseButton Knopf, Qt::MouseButtons Knoepfe)
{
    QMouseEvent e(Typ, QPointF(q), QPointF(w->mapToGlobal(q)), Knopf, Knoepfe, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void KlickBei(QWidget* w, QPoint q)
{
    Maus(w, QEvent::MouseMove, q, Qt::NoButton, Qt::NoButton);
    Maus(w, QEvent::MouseButtonPress, q, Qt::LeftButton, Qt::LeftButton);
    Maus(w, QEvent::MouseButtonRelease, q, Qt::LeftButton, Qt::NoButton);
}

// The window of the benchmarks with its map painted to the end; nullptr when it cannot be.
std::unique_ptr<TGrfDlg> Fenster(benchmark::State& state)
{
    if (!BaueSzene()) {
        state.SkipWithError("fixture not read");
        return nullptr;
    }
    auto d = std::make_unique<TGrfDlg>();
    GrfDlg = d.get();
    d->show();
    d->FormActivate();
    d->SetzeWKarte(true);
    for (int i = 0; i < 1000000 && !GrfState.WkFertig; ++i)
        QCoreApplication::processEvents();
    if (!GrfState.WKarte) {
        state.SkipWithError("map not computable");
        return nullptr;
    }
    return d;
}

// The drop of a dragged well as the user gives it: the drag tool's button, a click on the well,
// a move, the click at the new place; timed from that click to its first map slice.
void BM_BrunnenMitDerMausAbgelegt(benchmark::State& state)
{
    TScriptedDialogRunner runner;
    TDialogRunnerGuard guard(runner);
    auto d = Fenster(state);
    if (!d) return;
    QWidget* pb = d->PaintBox;
    d->TBDrag->click();
    int n = 0, mitScheibe = 0, gezogen = 0;
    int weg = 6;
    for (auto _ : state) {
        const TPlPoint p = Vec2Pix(BrLst->GetBrPnt(0)->GetPP1());
        KlickBei(pb, {p.X, p.Y});
        Maus(pb, QEvent::MouseMove, {p.X + weg, p.Y}, Qt::NoButton, Qt::NoButton);
        d->LetzteFlags = -1;
        const int undo = UndoStack.Count();
        const auto t0 = std::chrono::steady_clock::now();
        Maus(pb, QEvent::MouseButtonPress, {p.X + weg, p.Y}, Qt::LeftButton, Qt::LeftButton);
        Maus(pb, QEvent::MouseButtonRelease, {p.X + weg, p.Y}, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
        const auto t1 = std::chrono::steady_clock::now();
        gezogen += UndoStack.Count() > undo;
        mitScheibe +=
            d->LetzteFlags == 4 && (Scene().AbsenkBild.Pkt.X != Scene().AbsenkBild.xMin ||
                                    Scene().AbsenkBild.Pkt.Y != Scene().AbsenkBild.yMin || GrfState.WkFertig);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        for (int i = 0; i < 1000000 && !GrfState.WkFertig; ++i)
            QCoreApplication::processEvents();
        ++n;
        weg = -weg;
    }
    state.counters["mitScheibe"] = n ? static_cast<double>(mitScheibe) / n : 0;
    state.counters["gezogen"] = n ? static_cast<double>(gezogen) / n : 0;
    state.counters["Brunnen"] = BrLst->Count();
    d->hide();
    GrfDlg = nullptr;
}
BENCHMARK(BM_BrunnenMitDerMausAbgelegt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// One mouse move over the paint box with the map painted and 200 wells: the window's handling of
// the event (timed), and with the repaint of the box on the screen (counter "mitBild_ms"). Arg 0: no action
// (cross-hair and the water level under the cursor in the status bar); 1: a chain of auxiliary lines running
// (cross-hair and rubber band). Counters "Wasserstaende" and "Wasserstand_ms": evaluations of the drawdown
// per move and the time they take, repaint included.
void BM_MausBewegung(benchmark::State& state)
{
    TScriptedDialogRunner runner;
    TDialogRunnerGuard guard(runner);
    auto d = Fenster(state);
    if (!d) return;
    QWidget* pb = d->PaintBox;
    if (state.range(0) == 1) {
        d->TBHlLine->click();
        KlickBei(pb, {100, 100});
    }
    int x = 120;
    double mitBild = 0;
    int n = 0;
    const TWkFunc Absenkung = AbsenkFunc;
    std::atomic<long> Aufrufe{0};
    std::atomic<long long> Dauer{0}; // ns
    AbsenkFunc = [&Absenkung, &Aufrufe, &Dauer](const TVector2& P) {
        ++Aufrufe;
        const auto a = std::chrono::steady_clock::now();
        const double v = Absenkung(P);
        Dauer += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - a)
                     .count();
        return v;
    };
    for (auto _ : state) {
        x = x >= 500 ? 120 : x + 3;
        const auto t0 = std::chrono::steady_clock::now();
        Maus(pb, QEvent::MouseMove, {x, 200}, Qt::NoButton, Qt::NoButton);
        const auto t1 = std::chrono::steady_clock::now();
        // The box and the status bar shown on the screen (the offscreen platform copies the whole
        // window at each flush).
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        mitBild += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    AbsenkFunc = Absenkung;
    state.counters["mitBild_ms"] = n ? 1000 * mitBild / n : 0;
    state.counters["Wasserstaende"] = n ? static_cast<double>(Aufrufe) / n : 0;
    state.counters["Wasserstand_ms"] = n ? 1e-6 * static_cast<double>(Dauer) / n : 0;
    state.counters["Schritt"] = GrfState.EditSchritt;
    state.counters["Wasserstand"] = !d->StBar->Panel(2) ? 0 : AbsenkungAnzeigen();
    state.counters["Brunnen"] = BrLst->Count();
    d->hide();
    GrfDlg = nullptr;
}
BENCHMARK(BM_MausBewegung)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
