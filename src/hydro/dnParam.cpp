#include "dnParam.h"

#include "cmMathe.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

thread_local TSplineKurven Kurven;

namespace {

struct TKnoten {
    double x;
    double y;
};

using TKnotenListe = std::initializer_list<TKnoten>;

// clang-format off
// Knots read off the printed curves; they are the program's data and are used exactly as listed.

// Chapman C1 over (slot spacing / 2) / t.
constexpr TKnoten cC1[] = {{0, 0},    {0.8, 0.8}, {1, 0.89}, {1.5, 0.97}, {2, 1},
                           {3, 1.01}, {4, 1.01},  {6, 1.01}, {8, 1.01}};

// Chapman C2 over slot width / T.
constexpr TKnoten cC2[] = {{0, 1.425}, {0.0275, 1}, {0.05, 0.8125}, {0.1, 0.6}, {0.15, 0.5}};

// Barron factor over mEff / m.
constexpr TKnoten cBarron[] = {{0.01, 1},  {0.12, 0.5}, {0.2, 0.3},  {0.4, 0.14},  {0.45, 0.117},
                               {0.5, 0.1}, {0.6, 0.06}, {0.7, 0.03}, {0.82, 0.01}, {0.88, 0.005}};

// Chapman's seepage length / h over R / h; curves for the remaining relative water depth
// p = 0, 0.1, 0.2, 0.3, 0.4 (curve 0 to 4).
constexpr double cSiStrP[] = {0, 0.1, 0.2, 0.3, 0.4};
const TKnotenListe cSiStr[] = {
    {{0, 1}, {1, 0.42}, {2, 0.2083}, {2.5, 0.1666}, {3, 0.14166}, {4, 0.1084}, {5, 0.1}, {10, 0.1}, {20, 0.1}},
    {{0, 0.89166}, {0.5, 0.553}, {1, 0.303}, {1.5, 0.183}, {2, 0.1266}, {3, 0.0666}, {4, 0.03}, {5, 0.01},
     {17, 0.001}, {20, 0}, {30, 0}},
    {{0, 0.8}, {0.5, 0.4}, {1, 0.196}, {1.5, 0.096}, {2, 0.05}, {3, 0.005}, {4, 0.00018}, {5, 0.00002},
     {7, 0.00001}, {10, 0}, {20, 0}, {30, 0}},
    {{0, 0.6833}, {0.5, 0.3}, {1, 0.125}, {1.5, 0.0533}, {2, 0.02}, {3, 0}, {4, 0}, {5, 0}, {10, 0}, {20, 0}},
    {{0, 0.5583}, {0.5, 0.21}, {1, 0.0733}, {1.5, 0.02}, {2, 0}, {2.1, 0}, {3, 0}, {4, 0}, {5, 0}, {10, 0}, {20, 0}},
};

// Davidenkoff n over B / R; curves for t / R = 0, 0.2, 0.4, 0.6, 0.8, 1.0 (curve 0 to 5).
constexpr double cDavidX[] = {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2};
constexpr double cDavidN[][7] = {
    {2,     1.91,  1.826, 1.75,  1.683, 1.62,  1.566},
    {1.846, 1.766, 1.696, 1.63,  1.573, 1.523, 1.483},
    {1.68,  1.616, 1.56,  1.513, 1.47,  1.43,  1.4},
    {1.583, 1.526, 1.48,  1.436, 1.396, 1.36,  1.333},
    {1.496, 1.44,  1.393, 1.353, 1.316, 1.283, 1.266},
    {1.416, 1.36,  1.316, 1.283, 1.25,  1.22,  1.2},
};

// Breitenöder's factor over 1 - s / hTa; curves for hTa / T = 1, 0.95, 0.9, 0.8, 0.7, 0.6, 0.5,
// 0.25, 0 (curve 0 to 8).
constexpr double cBreitX[] = {0, 0.1, 0.2, 0.4, 0.6, 1.0};
constexpr double cBreitP[] = {1, 0.95, 0.9, 0.8, 0.7, 0.6, 0.5, 0.25, 0};
constexpr double cBreitF[][6] = {
    {1,      1,       1,       1,       1,       1},
    {1.2,    1.18125, 1.1625,  1.1375,  1.125,   1.1},
    {1.3,    1.28125, 1.2625,  1.22875, 1.2,     1.175},
    {1.425,  1.39,    1.3625,  1.325,   1.29375, 1.265},
    {1.49,   1.4625,  1.43125, 1.3875,  1.35625, 1.31375},
    {1.5375, 1.5,     1.475,   1.42625, 1.39125, 1.35},
    {1.575,  1.54125, 1.50625, 1.4625,  1.425,   1.375},
    {1.6375, 1.59,    1.55625, 1.495,   1.46,    1.4},
    {1.6788, 1.63125, 1.5875,  1.52438, 1.48125, 1.41875},
};
// clang-format on

template <class TListe> void FuelleKurve(int32_t i, const TListe& knoten)
{
    TSplineKurve* k = Kurven.Kurve(i);
    for (const TKnoten& p : knoten)
        k->AddKnoten(p.x, p.y);
    Kurven.Berechne(i);
}

template <std::size_t N> void FuelleKurve(int32_t i, const double (&x)[N], const double (&y)[N])
{
    TSplineKurve* k = Kurven.Kurve(i);
    for (std::size_t j = 0; j < N; ++j)
        k->AddKnoten(x[j], y[j]);
    Kurven.Berechne(i);
}

double WertAn(int32_t i, double x)
{
    return Kurven.Kurve(i)->Wert(x);
}

// One read of one curve of a diagram: fill, evaluate, empty.
double LiesKurve(void (*init)(), int32_t i, double x)
{
    init();
    const double v = WertAn(i, x);
    Kurven.Done();
    return v;
}

// The values of two curves of the diagram at x, with Kurven emptied again.
void LiesZweiKurven(void (*init)(), int32_t i, int32_t j, double x, double& vi, double& vj)
{
    init();
    vi = WertAn(i, x);
    vj = WertAn(j, x);
    Kurven.Done();
}

} // namespace

void InitKurveC1()
{
    Kurven.Init(0);
    FuelleKurve(0, cC1);
}

void InitKurveC2()
{
    Kurven.Init(0);
    FuelleKurve(0, cC2);
}

void InitKurveBarron()
{
    Kurven.Init(0);
    FuelleKurve(0, cBarron);
}

void InitKurvenSiStr()
{
    Kurven.Init(4);
    for (int32_t i = 0; i < 5; ++i)
        FuelleKurve(i, cSiStr[i]);
}

void InitKurvenDavidN()
{
    Kurven.Init(5);
    for (int32_t i = 0; i < 6; ++i)
        FuelleKurve(i, cDavidX, cDavidN[i]);
}

void InitKurvenBreitenoeder()
{
    Kurven.Init(8);
    for (int32_t i = 0; i < 9; ++i)
        FuelleKurve(i, cBreitX, cBreitF[i]);
}

double ChapmanC1(double x)
{
    return LiesKurve(InitKurveC1, 0, x);
}

double ChapmanC2(double x)
{
    return LiesKurve(InitKurveC2, 0, x);
}

double BarronFaktor(double x)
{
    // Beyond the last knot the printed curve ends at its smallest value.
    if (x > 0.88) return 0.005;
    return LiesKurve(InitKurveBarron, 0, x);
}

double lBarron(double mEff, double m)
{
    if (mEff <= 0) return cUndef;
    return BarronFaktor(mEff / m) * m;
}

double LambdaSiFaktor(double x)
{
    return 1.78224507 * std::exp(-4.6792715 * x);
}

double LambdaSi(double mEff, double m)
{
    return LambdaSiFaktor(mEff / m);
}

double SickerstreckeChapman(double x, double p)
{
    if (p < 0) return cUndef;
    if (p > 0.4) p = 0.4;

    if (p == 0) {
        const double v = LiesKurve(InitKurvenSiStr, 0, x);
        return istNullTol(v, 0.001) ? 0 : v;
    }
    if (p == 0.4) {
        const double v = LiesKurve(InitKurvenSiStr, 4, x);
        return (v < 0 || istNullTol(v, 0.001)) ? 0 : v;
    }

    // Between two curves: the lower one is the last whose p is below the given one.
    const int32_t lo = p < 0.1 ? 0 : p < 0.2 ? 1 : p < 0.3 ? 2 : 3;
    double vlo = 0;
    double vhi = 0;
    LiesZweiKurven(InitKurvenSiStr, lo, lo + 1, x, vlo, vhi);
    // The curves run slightly below zero where the seepage length has vanished.
    if (vlo <= 0) vlo = 0;
    if (vhi <= 0) vhi = 0;
    return LinInterpol(cSiStrP[lo], vlo, cSiStrP[lo + 1], vhi, p);
}

double mDavidenkoff(double x)
{
    if (x >= 0.2) return (5 * x + 2) / 3;
    return 1.79 * std::sqrt(x) + 0.2;
}

double nDavidenkoff(double x, double t)
{
    if (x > 1.2) x = 1.2;
    if (t > 1) t = 1;
    // Curve k - 1 lies at t / R = 0.2 (k - 1), curve k at 0.2 k; below 0 the first pair is
    // extended.
    const int32_t k = t < 0.2 ? 1 : t < 0.4 ? 2 : t < 0.6 ? 3 : t < 0.8 ? 4 : 5;
    double vlo = 0;
    double vhi = 0;
    LiesZweiKurven(InitKurvenDavidN, k - 1, k, x, vlo, vhi);
    return vlo - (vlo - vhi) / 0.2 * (t - 0.2 * (k - 1));
}

double BreitenoederFaktor(double x, double p)
{
    // Below 0 the curve of p = 1, which is 1 everywhere.
    if (p < 0) return LiesKurve(InitKurvenBreitenoeder, 0, x);

    for (int32_t i = 1; i < 9; ++i)
        if (p == cBreitP[i]) return LiesKurve(InitKurvenBreitenoeder, i, x);

    // The neighbouring pair, upper curve first; above 1 the line through the curves 1 and 0.95
    // is extended.
    int32_t lo = 8;
    for (int32_t i = 1; i < 9; ++i)
        if (p >= cBreitP[i]) {
            lo = i;
            break;
        }
    double vhi = 0;
    double vlo = 0;
    LiesZweiKurven(InitKurvenBreitenoeder, lo - 1, lo, x, vhi, vlo);
    return LinInterpol(cBreitP[lo - 1], vhi, cBreitP[lo], vlo, p);
}
