// Diagram curves: knots of every printed curve, the choice and interpolation between curves of a
// family, the limits of the abscissa and of the curve parameter, and the closed-form companions.
#include "dnMatheTestHilfe.h"
#include "dnParam.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct TKnoten {
    double x;
    double y;
};

// clang-format off
// Knots typed in once more from the printed diagrams; every read must reproduce them.
const std::vector<TKnoten> cC1 = {{0, 0},    {0.8, 0.8}, {1, 0.89}, {1.5, 0.97}, {2, 1},
                                  {3, 1.01}, {4, 1.01},  {6, 1.01}, {8, 1.01}};
const std::vector<TKnoten> cC2 = {{0, 1.425}, {0.0275, 1}, {0.05, 0.8125}, {0.1, 0.6}, {0.15, 0.5}};
const std::vector<TKnoten> cBarron = {{0.01, 1},  {0.12, 0.5}, {0.2, 0.3},  {0.4, 0.14},  {0.45, 0.117},
                                      {0.5, 0.1}, {0.6, 0.06}, {0.7, 0.03}, {0.82, 0.01}, {0.88, 0.005}};
const std::vector<std::vector<TKnoten>> cSiStr = {
    {{0, 1}, {1, 0.42}, {2, 0.2083}, {2.5, 0.1666}, {3, 0.14166}, {4, 0.1084}, {5, 0.1}, {10, 0.1}, {20, 0.1}},
    {{0, 0.89166}, {0.5, 0.553}, {1, 0.303}, {1.5, 0.183}, {2, 0.1266}, {3, 0.0666}, {4, 0.03}, {5, 0.01},
     {17, 0.001}, {20, 0}, {30, 0}},
    {{0, 0.8}, {0.5, 0.4}, {1, 0.196}, {1.5, 0.096}, {2, 0.05}, {3, 0.005}, {4, 0.00018}, {5, 0.00002},
     {7, 0.00001}, {10, 0}, {20, 0}, {30, 0}},
    {{0, 0.6833}, {0.5, 0.3}, {1, 0.125}, {1.5, 0.0533}, {2, 0.02}, {3, 0}, {4, 0}, {5, 0}, {10, 0}, {20, 0}},
    {{0, 0.5583}, {0.5, 0.21}, {1, 0.0733}, {1.5, 0.02}, {2, 0}, {2.1, 0}, {3, 0}, {4, 0}, {5, 0}, {10, 0}, {20, 0}},
};
const double cSiStrP[] = {0, 0.1, 0.2, 0.3, 0.4};
const double cDavidX[] = {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2};
const double cDavidT[] = {0, 0.2, 0.4, 0.6, 0.8, 1.0};
const double cDavidN[6][7] = {
    {2, 1.91, 1.826, 1.75, 1.683, 1.62, 1.566},
    {1.846, 1.766, 1.696, 1.63, 1.573, 1.523, 1.483},
    {1.68, 1.616, 1.56, 1.513, 1.47, 1.43, 1.4},
    {1.583, 1.526, 1.48, 1.436, 1.396, 1.36, 1.333},
    {1.496, 1.44, 1.393, 1.353, 1.316, 1.283, 1.266},
    {1.416, 1.36, 1.316, 1.283, 1.25, 1.22, 1.2},
};
const double cBreitX[] = {0, 0.1, 0.2, 0.4, 0.6, 1.0};
const double cBreitP[] = {1, 0.95, 0.9, 0.8, 0.7, 0.6, 0.5, 0.25, 0};
const double cBreitF[9][6] = {
    {1, 1, 1, 1, 1, 1},
    {1.2, 1.18125, 1.1625, 1.1375, 1.125, 1.1},
    {1.3, 1.28125, 1.2625, 1.22875, 1.2, 1.175},
    {1.425, 1.39, 1.3625, 1.325, 1.29375, 1.265},
    {1.49, 1.4625, 1.43125, 1.3875, 1.35625, 1.31375},
    {1.5375, 1.5, 1.475, 1.42625, 1.39125, 1.35},
    {1.575, 1.54125, 1.50625, 1.4625, 1.425, 1.375},
    {1.6375, 1.59, 1.55625, 1.495, 1.46, 1.4},
    {1.6788, 1.63125, 1.5875, 1.52438, 1.48125, 1.41875},
};
// clang-format on

// A knot is met up to the rounding of the spline coefficients.
constexpr double cKnotenTol = 1e-12;

bool KurvenLeer()
{
    return Kurven.Kopf == nullptr && Kurven.Kurve(0) == nullptr;
}

} // namespace

TEST(DnParam, JedeLeseFunktionTrifftAlleKnoten)
{
    for (const auto& k : cC1)
        EXPECT_NEAR(ChapmanC1(k.x), k.y, cKnotenTol) << "C1 x=" << k.x;
    for (const auto& k : cC2)
        EXPECT_NEAR(ChapmanC2(k.x), k.y, cKnotenTol) << "C2 x=" << k.x;
    for (const auto& k : cBarron)
        EXPECT_NEAR(BarronFaktor(k.x), k.y, cKnotenTol) << "Barron x=" << k.x;
    // On a curve of the family the interpolation in p returns that curve's value; knot values of
    // 0 (or within 0.001 of it on the outer curves) come back as 0.
    for (int i = 0; i < 5; ++i)
        for (const auto& k : cSiStr[i])
            EXPECT_NEAR(SickerstreckeChapman(k.x, cSiStrP[i]), k.y, cKnotenTol)
                << "Sickerstrecke p=" << cSiStrP[i] << " x=" << k.x;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 7; ++j)
            EXPECT_NEAR(nDavidenkoff(cDavidX[j], cDavidT[i]), cDavidN[i][j], cKnotenTol)
                << "Davidenkoff t/R=" << cDavidT[i] << " x=" << cDavidX[j];
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 6; ++j)
            EXPECT_NEAR(BreitenoederFaktor(cBreitX[j], cBreitP[i]), cBreitF[i][j], cKnotenTol)
                << "Breitenöder p=" << cBreitP[i] << " x=" << cBreitX[j];
}

TEST(DnParam, ZwischenKurvenGrenzenUndGeschlosseneFormen)
{
    PruefeTabelle({
        // Barron: past the last knot the smallest value; Barron's length scales with m.
        {"BarronFaktor(0.9)", [] { return BarronFaktor(0.9); }, 0.005, 0},
        {"lBarron(5, 10) = BarronFaktor(0.5) x 10", [] { return lBarron(5, 10); }, 1, 1e-11},
        {"lBarron(0, 10)", [] { return lBarron(0, 10); }, cUndef, 0},
        {"lBarron(-1, 10)", [] { return lBarron(-1, 10); }, cUndef, 0},
        // Seepage length: p above 0.4 counts as 0.4; halfway between the curves 0.1 and 0.2 at
        // the knot x = 1: (0.303 + 0.196) / 2.
        {"Sickerstrecke(1, -0.1)", [] { return SickerstreckeChapman(1, -0.1); }, cUndef, 0},
        {"Sickerstrecke(1, 0.5)", [] { return SickerstreckeChapman(1, 0.5); }, 0.0733, 1e-12},
        {"Sickerstrecke(1, 0.15)", [] { return SickerstreckeChapman(1, 0.15); }, 0.2495, 1e-12},
        // Between 0.2 and 0.3 at x = 3 (knots 0.005 and 0): 0.005 / 2.
        {"Sickerstrecke(3, 0.25)", [] { return SickerstreckeChapman(3, 0.25); }, 0.0025, 1e-12},
        // The curve 0.4 rises to about 0.00034 between its zero knots at 2.1 and 3: taken as 0.
        {"Sickerstrecke(2.5, 0.4)", [] { return SickerstreckeChapman(2.5, 0.4); }, 0, 0},
        // Beyond the last knot the curves 0.3 and 0.4 run at or below 0: 0.
        {"Sickerstrecke(25, 0.3)", [] { return SickerstreckeChapman(25, 0.3); }, 0, 0},
        // Davidenkoff n: t/R above 1 counts as 1, B/R above 1.2 as 1.2; t/R = 0.1 lies halfway
        // between the first two curves: (2 + 1.846) / 2; at 0.5 between 0.4 and 0.6 at the knot
        // x = 0.4: (1.56 + 1.48) / 2; below 0 the first pair is extended: 2 + 0.154 / 2.
        {"nDavidenkoff(0, 5)", [] { return nDavidenkoff(0, 5); }, 1.416, 1e-12},
        {"nDavidenkoff(2, 0)", [] { return nDavidenkoff(2, 0); }, 1.566, 1e-12},
        {"nDavidenkoff(0, 0.1)", [] { return nDavidenkoff(0, 0.1); }, 1.923, 1e-12},
        {"nDavidenkoff(0.4, 0.5)", [] { return nDavidenkoff(0.4, 0.5); }, 1.52, 1e-12},
        {"nDavidenkoff(0, -0.1)", [] { return nDavidenkoff(0, -0.1); }, 2.077, 1e-12},
        // Breitenöder: between 1 and 0.95 at x = 0: (1 + 1.2) / 2; between 0.25 and 0:
        // (1.6375 + 1.6788) / 2; between 0.9 and 0.8 at x = 0.4: (1.22875 + 1.325) / 2; above 1
        // the line through the curves 1 and 0.95 goes on: 1 - 0.2 = 0.8; below 0 the curve p = 1.
        {"Breitenoeder(0, 0.975)", [] { return BreitenoederFaktor(0, 0.975); }, 1.1, 1e-12},
        {"Breitenoeder(0, 0.125)", [] { return BreitenoederFaktor(0, 0.125); }, 1.65815, 1e-12},
        {"Breitenoeder(0.4, 0.85)", [] { return BreitenoederFaktor(0.4, 0.85); }, 1.276875, 1e-12},
        {"Breitenoeder(0, 1.05)", [] { return BreitenoederFaktor(0, 1.05); }, 0.8, 1e-12},
        {"Breitenoeder(0.5, -1)", [] { return BreitenoederFaktor(0.5, -1); }, 1, 1e-12},
        // Davidenkoff m: (5x + 2) / 3 from 0.2 on, 1.79 sqrt(x) + 0.2 below. At 0.2 this is
        // (1 + 2) / 3 = 1, where the square-root branch gives 1.0005: the two branches meet.
        {"mDavidenkoff(0.2)", [] { return mDavidenkoff(0.2); }, 1, 1e-15},
        {"mDavidenkoff(0.5)", [] { return mDavidenkoff(0.5); }, 1.5, 1e-15},
        {"mDavidenkoff(0.1)", [] { return mDavidenkoff(0.1); }, 0.766047701170140, 1e-14},
        // Leakage factor: 1.78224507 e^-2.33963575.
        {"LambdaSiFaktor(0)", [] { return LambdaSiFaktor(0); }, 1.78224507, 1e-15},
        {"LambdaSi(5, 10)", [] { return LambdaSi(5, 10); }, 0.171742003974172, 1e-14},
    });
}

TEST(DnParam, KurvenLaufenAlsGeradeWeiter)
{
    // Beyond the last knot the C1 curve is a straight line: equal steps give equal rises. The
    // printed curve ends flat, so the line stays within a hundredth of 1.01 for a long way.
    const double a = ChapmanC1(8);
    const double b = ChapmanC1(10);
    const double c = ChapmanC1(12);
    EXPECT_NEAR(c - b, b - a, 1e-12);
    EXPECT_NEAR(c, 1.01, 0.01);
    // Left of the first knot as well, with the slope at x = 0.
    EXPECT_NEAR(ChapmanC2(-0.02) - ChapmanC2(-0.01), ChapmanC2(-0.01) - ChapmanC2(0), 1e-12);
    EXPECT_GT(ChapmanC2(-0.01), 1.425);
}

TEST(DnParam, KurvenSatzNurWaehrendEinesLesens)
{
    struct TInit {
        const char* name;
        void (*init)();
        int32_t maxIdx;
        int32_t letzterIdxLetzteKurve;
    };
    const TInit inits[] = {
        {"C1", InitKurveC1, 0, 8},
        {"C2", InitKurveC2, 0, 4},
        {"Barron", InitKurveBarron, 0, 9},
        {"Sickerstrecke", InitKurvenSiStr, 4, 10},
        {"Davidenkoff", InitKurvenDavidN, 5, 6},
        {"Breitenoeder", InitKurvenBreitenoeder, 8, 5},
    };
    for (const auto& i : inits) {
        SCOPED_TRACE(i.name);
        i.init();
        EXPECT_EQ(Kurven.MaxIdx, i.maxIdx);
        for (int32_t k = 0; k <= i.maxIdx; ++k)
            EXPECT_TRUE(Kurven.Kurve(k)->Berechnet) << "Kurve " << k;
        EXPECT_EQ(Kurven.Kurve(i.maxIdx)->LetzterIdx, i.letzterIdxLetzteKurve);
        Kurven.Done();
    }

    // Every read leaves the set empty, also the early ones that build nothing.
    const std::function<double()> reads[] = {
        [] { return ChapmanC1(1); },
        [] { return ChapmanC2(0.1); },
        [] { return BarronFaktor(0.5); },
        [] { return BarronFaktor(0.9); },
        [] { return lBarron(5, 10); },
        [] { return SickerstreckeChapman(1, 0.15); },
        [] { return SickerstreckeChapman(1, -1); },
        [] { return nDavidenkoff(0.3, 0.3); },
        [] { return BreitenoederFaktor(0.3, 0.3); },
    };
    for (const auto& r : reads) {
        r();
        EXPECT_TRUE(KurvenLeer());
    }
}

TEST(DnParam, UndefinierteEingaben)
{
    // lBarron tests mEff (undefined is below 0); the curve parameter of the seepage length and of
    // Breitenöder's factor is tested for p < 0, which the undefined value is.
    PruefeTabelle({
        {"lBarron(U, 10)", [] { return lBarron(cUndef, 10); }, cUndef, 0},
        {"SickerstreckeChapman(1, U)", [] { return SickerstreckeChapman(1, cUndef); }, cUndef, 0},
        {"BreitenoederFaktor(0.5, U)", [] { return BreitenoederFaktor(0.5, cUndef); }, 1, 1e-15},
    });
}
