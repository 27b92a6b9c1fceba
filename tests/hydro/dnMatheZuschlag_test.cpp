// Surcharges on the inflow, in percent.
#include "dnMatheTestHilfe.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

const double U = cUndef;

} // namespace

TEST(DnMatheZuschlag, UnvollkommeneBrunnen)
{
    PruefeTabelle({
        // F = sqrt(0.8) (2 - 0.8)^(1/4) = 0.894427 * 1.046635 = 0.936139
        {"Forchheimer F(8, 10)", [] { return ForchheimerFaktor(8, 10); }, 0.93613892772829, 1e-13},
        {"Forchheimer F(10, 10)", [] { return ForchheimerFaktor(10, 10); }, 1, 1e-15},
        {"Forchheimer F T = 0", [] { return ForchheimerFaktor(8, 0); }, U, 0},
        // (0.936139 * (20 - 3) / (16 - 3) - 1) * 100
        {"Forchheimer 8/10/3", [] { return ZuUnvkForchheimer(8, 10, 3); }, 22.418167472161, 1e-10},
        // complete well: F = 1 and (2T - s) / (2H - s) = 1
        {"Forchheimer H = T", [] { return ZuUnvkForchheimer(10, 10, 3); }, 0, 1e-12},
        // H beyond T: F = sqrt(1.1) 0.9^(1/4) = 1.021543; 1.021543 * 18 / 20 < 1: stored as 0
        {"Forchheimer H > T", [] { return ZuUnvkForchheimer(11, 10, 2); }, 0, 0},
        // x = 1 - 6 / 10 = 0.4, p = 10 / 12.5 = 0.8: knot 1.325 of the curve p = 0.8
        {"Breitenöder knot", [] { return ZuUnvkBreitenoeder(10, 12.5, 6); }, 32.5, 1e-9},
        // x = 1 - 5.1 / 8.5 = 0.4, p = 0.85 halfway between the curves 0.9 (1.22875) and
        // 0.8 (1.325): F = 1.276875
        {"Breitenöder between curves", [] { return ZuUnvkBreitenoeder(8.5, 10, 5.1); }, 27.6875, 1e-9},
        // p = 1.1 extends the line through the curves 1 (1) and 0.95 (1.1375) at x = 0.4:
        // F = 0.725, a negative surcharge stored as 0
        {"Breitenöder H > T", [] { return ZuUnvkBreitenoeder(11, 10, 6.6); }, 0, 0},
        {"Breitenöder H = T", [] { return ZuUnvkBreitenoeder(10, 10, 3); }, U, 0},
        {"Breitenöder |H - T| < 0.01", [] { return ZuUnvkBreitenoeder(9.995, 10, 3); }, U, 0},
    });
}

TEST(DnMatheZuschlag, Faustformel)
{
    struct Fall {
        double T;
        double soll;
    };
    // H = 10; d = T - H is the distance from the well bottom to the aquiclude
    const Fall faelle[] = {{10, 0},  {10.5, 10}, {15, 10}, {20, 10}, {20.5, 20},
                           {25, 20}, {29.9, 20}, {30, 30}, {45, 30}, {9, U}};
    for (const auto& c : faelle)
        ExpectWert(ZuUnvkFaustformel(10, c.T), c.soll, 0, "T = " + std::to_string(c.T));
}

TEST(DnMatheZuschlag, OffenesGewaesser)
{
    PruefeTabelle({
        // (ln(100 / 10) / ln(50 / 10) - 1) * 100 = (2.302585 / 1.609438 - 1) * 100
        {"dEff 50", [] { return ZuOGew(100, 10, 50); }, 43.067655807339, 1e-10},
        {"dEff = R", [] { return ZuOGew(100, 10, 100); }, 0, 1e-12},
        {"dEff > R", [] { return ZuOGew(100, 10, 101); }, 0, 0},
        {"dEff = ARe", [] { return ZuOGew(100, 10, 10); }, U, 0},
        {"dEff < ARe", [] { return ZuOGew(100, 10, 5); }, U, 0},
        {"R < ARe", [] { return ZuOGew(8, 10, 6); }, U, 0},
        {"ARe = 0", [] { return ZuOGew(100, 0, 50); }, U, 0},
    });
}

TEST(DnMatheZuschlag, Spundwand)
{
    struct Fall {
        double x;
        double soll;
    };
    const Fall faelle[] = {
        {0, 0},        {0.1, -5},   {0.25, -12.5}, {0.55, -29}, // halfway between 26 and 32
        {0.7, -40},    {0.95, -84},                             // halfway between 68 and 100
        {0.99, -96.8}, {1, -100},   {1.2, -100},   {-0.1, U},
        {U, U}, // no meaning for a negative or missing ratio
    };
    for (const auto& c : faelle)
        ExpectWert(ZuSpW(c.x), c.soll, 1e-12, "x = " + std::to_string(c.x));
}

TEST(DnMatheZuschlag, Vakuum)
{
    PruefeTabelle({
        // 0.981 bar = 10 m of water column; 1 + 10 / 10
        {"Kovacs Faktor", [] { return KovacsFaktor(0.981, 10); }, 2, 1e-14},
        // 100 * (0.5 * 100 / 9.81) / 5 = 100 * 5.0968 / 5
        {"Kovacs 0.5 bar, s = 5", [] { return ZuVakKovacs(0.5, 5); }, 101.93679918451, 1e-10},
        {"Kovacs s = 0", [] { return ZuVakKovacs(0.5, 0); }, U, 0},
        {"Kovacs Faktor s = 0", [] { return KovacsFaktor(0.5, 0); }, U, 0},
    });
}
