// Reading damaged project files: counted text blocks announcing two billion lines, pits whose
// counts reach far beyond their records, wellpoint strings with stray lines before their spacing,
// and print-text sections of comment lines. Reading must stay linear in the file size and take
// memory in proportion to it.
#include "dnFileDnv.h"

#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "lexBasis.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

enum TForm { fVorbemerkung, fGruben, fSpuelfilter, fGemischt };

// Lines of one shape until text reaches bytes.
void Fuelle(std::string& text, TForm form, size_t bytes)
{
    auto zeile = [&text](const std::string& z) { text += z + "\r\n"; };
    switch (form) {
    case fVorbemerkung:
        zeile("[Vorbemerkung]");
        zeile("Anzahl = 2000000000");
        while (text.size() < bytes)
            zeile("Eine Zeile ohne ihren Schluessel, wie sie ein Editor hinterlaesst");
        break;
    case fGruben:
        zeile("[Gruben]");
        zeile("Gruben = 2000000000");
        while (text.size() < bytes) {
            zeile("  Punkte = 2000000000");
            zeile("end");
        }
        break;
    case fSpuelfilter:
        zeile("[BrLst]");
        zeile("Name = TSpBrLst");
        zeile("Anzahl = 2000000000");
        while (text.size() < bytes) {
            for (const char* z : {"Name = TSpLine", "  P1x = 1", "  P1y = 2", "  P2x = 3", "  P2y = 4", "end",
                                  "  Anzahl = 0", "  Rest = 1", "  SpDist = 1,5"})
                zeile(z);
        }
        break;
    case fGemischt:
        break;
    }
    zeile("");
}

// A damaged project of about bytes bytes in the given shape; the mixed one holds the other three
// in equal parts.
std::string Beschaedigt(TForm form, size_t bytes)
{
    std::string text = "[Version]\r\nVersion = 5.3\r\n\r\n[Global]\r\nBrT = 2\r\n\r\n";
    if (form != fGemischt) {
        Fuelle(text, form, bytes);
        return text;
    }
    Fuelle(text, fSpuelfilter, bytes / 3);
    Fuelle(text, fGruben, 2 * bytes / 3);
    Fuelle(text, fVorbemerkung, bytes);
    return text;
}

long MaxRssKB()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_LeseBeschaedigt(benchmark::State& state)
{
    SetDecimalSeparator(',');
    ResetCfgGlobals();
    Cfg.Prj.BrTGwT = 22;
    ResetPrjGlobals();
    ResetGrfGlobals();
    ResetGrafikListen();
    const auto form = static_cast<TForm>(state.range(0));
    const std::string text = Beschaedigt(form, static_cast<size_t>(state.range(1)) << 10);
    const long rssVorher = MaxRssKB();
    for (auto _ : state) {
        TLineList L;
        L.SetText(text);
        benchmark::DoNotOptimize(LesePrjAusListe(L, "beschaedigt.dnp").Ok());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetComplexityN(static_cast<int64_t>(text.size()));
    state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
    state.counters["RSS_Zuwachs_MB"] = static_cast<double>(MaxRssKB() - rssVorher) / 1024;
}

// Shapes 0 to 3 at 1, 2 and 5 MB; the complexity fit over the sizes of each shape.
void Groessen(benchmark::internal::Benchmark* b)
{
    for (int form = fVorbemerkung; form <= fGemischt; ++form)
        for (int kb : {1024, 2048, 5120})
            b->Args({form, kb});
}

void BM_LeseDruckTextKommentare(benchmark::State& state)
{
    const std::string ordner =
        (std::filesystem::temp_directory_path() / ("bench_druck_" + std::to_string(::getpid()))).string() +
        "/";
    std::filesystem::create_directories(ordner);
    DruckTxtDir = ordner;
    SetzeDruckTextDateien("de");
    std::string text = "\xEF\xBB\xBF[tbGrundlagenGrf]\r\n";
    while (text.size() < (static_cast<size_t>(state.range(0)) << 10))
        text += "; Kommentar einer Zeile, die der Bericht nicht zeigt\r\nText\r\n";
    {
        TLineList L;
        L.SetText(text);
        L.SaveToFile(DruckTxtFN, true);
    }
    for (auto _ : state) {
        TLineList Lst;
        benchmark::DoNotOptimize(LeseDruckText("tbGrundlagenGrf", Lst));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetComplexityN(static_cast<int64_t>(text.size()));
    std::filesystem::remove_all(ordner);
    ResetLexGlobals();
}

} // namespace

BENCHMARK(BM_LeseBeschaedigt)->Apply(Groessen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeseDruckTextKommentare)
    ->Arg(512)
    ->Arg(1024)
    ->Arg(5120)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
