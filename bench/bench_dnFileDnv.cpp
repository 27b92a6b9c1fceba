// Project file: writing and reading a project with long remark and note texts and plan-view lists
// of 10 000 objects, in memory and through a file.
#include "dnFileDnv.h"

#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grGruben.h"
#include "grKooSys.h"
#include "grTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A deep-well project with nTexte lines of remarks and of notes and nObjekte wells, dimensioning
// points, control points and pit lines each.
void BaueProjekt(int nTexte, int nObjekte)
{
    SetDecimalSeparator(',');
    // The project lives in globals that outlast a call, and the framework may call a benchmark
    // function several times. Without these resets the push_back and Insert calls below would add
    // to the previous project.
    ResetCfgGlobals();
    // Placed after the configuration reset, so that it cannot be undone by it, and before
    // ResetPrjGlobals, so that the value already stands when the project is reset.
    Cfg.Prj.BrTGwT = 12;
    ResetPrjGlobals();
    ResetGrfGlobals();
    ResetGrafikListen();

    Prj.GwL.kd.k = 2.5e-4;
    Prj.GwL.kd.m = 12.1;
    Prj.BauGr.hAbs = 5.25;
    Prj.BrAnl.hTa = 11.5;
    for (int i = 0; i < nTexte; ++i) {
        Prj.VBem.push_back("Vorbemerkung Zeile " + std::to_string(i) +
                           ": Die Absenkung erfolgt über Tiefbrunnen, Wasserstände in m NHN.");
        Prj.Notizen.push_back("Notiz " + std::to_string(i) + " – Pegelmessung, Förderrate geprüft.");
    }
    for (int i = 0; i < nObjekte; ++i) {
        // Grid of 100 objects per row: i = 250 gives column 50 and row 2, so x = 125 and y = 6.5.
        const double x = (i % 100) * 2.5, y = (i / 100) * 3.25;
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(x, y, 11.5), std::to_string(i + 1));
        // Set before Insert, because the move leaves b empty afterwards.
        b->Absenk = 4.5 + 0.001 * i;
        BrLst->Insert(std::move(b));
        auto d = std::make_unique<TDimPnt>();
        d->Init(TVector3(x + 1, y + 1, 5.25), std::to_string(i + 1));
        d->Q = 0.01;
        DpLst->Insert(std::move(d));
        auto k = std::make_unique<TKPnt>();
        k->Init(TVector3(x + 0.5, y, 2.0), std::to_string(i + 1));
        KpLst->Insert(std::move(k));
        auto g = std::make_unique<TGrLine>();
        g->Init(TVector3(x, y, 4.5), TVector3(x + 2.5, y, 4.5));
        // Counts from 0, unlike the texts of the wells and points above, which start at 1.
        g->Id = i;
        GrLst->Insert(std::move(g));
    }
}

// The process id in the name keeps benchmark processes running at the same time from overwriting
// each other's file.
std::string TempDatei()
{
    return (std::filesystem::temp_directory_path() / ("bench_dnv_" + std::to_string(::getpid()) + ".dnp"))
        .string();
}

void BM_SchreibePrjInListe(benchmark::State& state)
{
    BaueProjekt(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    size_t zeilen = 0;
    for (auto _ : state) {
        // A new list per pass, so that lines do not pile up and the count taken below is that of a
        // single project.
        TLineList L;
        SchreibePrjInListe(L);
        zeilen = static_cast<size_t>(L.Count());
        benchmark::DoNotOptimize(L);
    }
    state.counters["Zeilen"] = static_cast<double>(zeilen);
}

void BM_LesePrjAusListe(benchmark::State& state)
{
    // The project is built and written to the template once, before the loop, so neither step is
    // part of the measured time.
    BaueProjekt(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TLineList Vorlage;
    SchreibePrjInListe(Vorlage);
    for (auto _ : state) {
        // Each pass reads its own copy, so the template stays complete whatever the reader does
        // with its list. The copying is timed too.
        TLineList L = Vorlage;
        const bool ok = LesePrjAusListe(L, "bench.dnp").Ok();
        if (!ok) state.SkipWithError("Lesen gescheitert");
        benchmark::DoNotOptimize(ok);
    }
    state.counters["Zeilen"] = static_cast<double>(Vorlage.Count());
}

void BM_DateiSchreibenUndLesen(benchmark::State& state)
{
    BaueProjekt(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::string f = TempDatei();
    for (auto _ : state) {
        SchreibePrjDatei(f);
        // Reading fills the same globals that the next pass writes, so from the second pass on the
        // project saved is the one just read back.
        const bool ok = LesePrjDatei(f).Ok();
        if (!ok) state.SkipWithError("Lesen gescheitert");
    }
    // The size has to be taken before the file is removed; file_size throws if the file does not
    // exist.
    state.counters["Bytes"] = static_cast<double>(std::filesystem::file_size(f));
    std::filesystem::remove(f);
}

} // namespace

// Arguments: lines of remarks and of notes, objects per list.
BENCHMARK(BM_SchreibePrjInListe)
    ->Args({20, 0})
    ->Args({10000, 0})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMillisecond);
// The three steps separate the costs: a small project, then long texts alone (10000 lines each of
// remarks and notes), then the same texts with 10000 objects in each of the four lists.
BENCHMARK(BM_LesePrjAusListe)
    ->Args({20, 0})
    ->Args({10000, 0})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DateiSchreibenUndLesen)->Args({10000, 10000})->Unit(benchmark::kMillisecond);
