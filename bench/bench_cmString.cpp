// Float texts of the project files: writing with 17 significant digits and reading back.
#include "cmString.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Values as a project holds them: levels, depths, k-values, flows, coordinates, whole numbers.
std::vector<double> ProjectValues()
{
    // The fixed seed repeats the same sequence in each call, so writing and parsing are timed on
    // the same 256 values.
    std::mt19937_64 rnd(7);
    std::uniform_real_distribution<double> level(-20, 120), coord(-5000, 5000), mant(1, 10);
    std::vector<double> v;
    for (int i = 0; i < 256; ++i) {
        switch (i % 4) {
        case 0:
            v.push_back(level(rnd));
            break;
        case 1:
            v.push_back(coord(rnd));
            break;
        case 2:
            v.push_back(mant(rnd) * 1e-5);
            break;
        default:
            // Whole numbers 3, 7, 11 up to 255, since only indices with remainder 3 get here.
            v.push_back(static_cast<double>(i));
            break;
        }
    }
    return v;
}

void BM_FloatToText17(benchmark::State& state)
{
    SetDecimalSeparator(',');
    const std::vector<double> values = ProjectValues();
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index without a division; it fits only because ProjectValues returns
        // 256 values, a power of two, so i = 256 starts again at values[0].
        std::string s = FloatToStrGen(values[i++ & 255], 17);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FloatToText17);

void BM_TextToFloat(benchmark::State& state)
{
    // Set before the texts are built, so that they are written and parsed under the same
    // separator.
    SetDecimalSeparator(',');
    std::vector<std::string> texts;
    // The texts are prepared outside the loop, which leaves only the parsing in the timing.
    for (const double x : ProjectValues())
        texts.push_back(FloatToStrGen(x, 17));
    std::size_t i = 0;
    for (auto _ : state) {
        double v = 0;
        benchmark::DoNotOptimize(TryStrToFloat(texts[i++ & 255], v));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_TextToFloat);

} // namespace
