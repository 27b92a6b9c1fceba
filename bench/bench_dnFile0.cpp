// Line format: writing and reading back 100 000 key/value lines, in memory and through a file, and
// reading object blocks the way the plan-view reader does (keys up to "END", lines removed from the
// top).
#include "dnFile0.h"

#include "cmString.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int cLines = 100000;

std::string KeyOf(int i)
{
    return "Wert" + std::to_string(i);
}

TLineList BuildList()
{
    TLineList l;
    for (int i = 0; i < cLines; ++i) {
        switch (i % 4) {
        case 0:
            WriteExt(l, KeyOf(i), i * 0.1 + 1e-5);
            break;
        case 1:
            WriteInt(l, KeyOf(i), i);
            break;
        case 2:
            WriteBool(l, KeyOf(i), i % 3 == 0);
            break;
        default:
            WriteStr(l, KeyOf(i), "Baugrube Süd [Achse " + std::to_string(i) + "]");
            break;
        }
    }
    return l;
}

// Reads every key back; returns a checksum so that nothing is optimised away.
double ReadAll(const TLineList& l)
{
    double sum = 0;
    for (int i = 0; i < cLines; ++i) {
        const std::string key = KeyOf(i);
        switch (i % 4) {
        case 0:
            sum += ReadExt(l, key, 0);
            break;
        case 1:
            sum += ReadInt(l, key, 0);
            break;
        case 2:
            sum += ReadBool(l, key, false);
            break;
        default:
            sum += static_cast<double>(ReadStr(l, key, "").size());
            break;
        }
    }
    return sum;
}

std::string TempFile()
{
    return (std::filesystem::temp_directory_path() / ("bench_dnFile0_" + std::to_string(::getpid()) + ".dnp"))
        .string();
}

void BM_Write100k(benchmark::State& state)
{
    SetDecimalSeparator(',');
    for (auto _ : state) {
        TLineList l = BuildList();
        benchmark::DoNotOptimize(l.Count());
    }
}
BENCHMARK(BM_Write100k)->Unit(benchmark::kMillisecond);

void BM_Read100k(benchmark::State& state)
{
    SetDecimalSeparator(',');
    const TLineList src = BuildList();
    for (auto _ : state) {
        TLineList l = src; // a fresh list each time: the key index is built inside the timing
        benchmark::DoNotOptimize(ReadAll(l));
    }
}
BENCHMARK(BM_Read100k)->Unit(benchmark::kMillisecond);

void BM_Save100k(benchmark::State& state)
{
    SetDecimalSeparator(',');
    const TLineList l = BuildList();
    const std::string fn = TempFile();
    for (auto _ : state)
        l.SaveToFile(fn);
    std::remove(fn.c_str());
}
BENCHMARK(BM_Save100k)->Unit(benchmark::kMillisecond);

void BM_Load100k(benchmark::State& state)
{
    SetDecimalSeparator(',');
    const std::string fn = TempFile();
    BuildList().SaveToFile(fn);
    for (auto _ : state) {
        TLineList l;
        l.LoadFromFile(fn);
        benchmark::DoNotOptimize(l.Count());
    }
    std::remove(fn.c_str());
}
BENCHMARK(BM_Load100k)->Unit(benchmark::kMillisecond);

void BM_Load100kAndRead(benchmark::State& state)
{
    SetDecimalSeparator(',');
    const std::string fn = TempFile();
    BuildList().SaveToFile(fn);
    for (auto _ : state) {
        TLineList l;
        l.LoadFromFile(fn);
        benchmark::DoNotOptimize(ReadAll(l));
    }
    std::remove(fn.c_str());
}
BENCHMARK(BM_Load100kAndRead)->Unit(benchmark::kMillisecond);

// 10 000 objects of ten keys each, closed by "END": each object reads its keys up to its end line
// and is then removed from the top of the list.
void BM_ReadObjects100k(benchmark::State& state)
{
    SetDecimalSeparator(',');
    TLineList src;
    for (int o = 0; o < cLines / 11; ++o) {
        src.Add("Name = TBrPnt");
        for (const char* k : {"P1x", "P1y", "P1z", "Farbe", "Stift", "Id", "Text", "Q", "hTa"})
            WriteExt(src, std::string("  ") + k, o + 0.5);
        src.Add("END");
    }
    for (auto _ : state) {
        TLineList l = src;
        double sum = 0;
        while (l.Count() > 0) {
            sum += ReadExtBlock(l, "P1x", true, 0) + ReadExtBlock(l, "hTa", true, 0) +
                   ReadExtBlock(l, "fehlt", true, 0);
            sum += ReadStr(l, "Name", "").size();
            while (l.Count() > 0 && l[0] != "END")
                l.Delete(0);
            if (l.Count() > 0) l.Delete(0);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadObjects100k)->Unit(benchmark::kMillisecond);

} // namespace
