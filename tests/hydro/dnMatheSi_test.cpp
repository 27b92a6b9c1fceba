// Infiltration slots after Chapman and Barron: water level in the slot, inflow per metre, wetted
// heights, spacing and drawdown beside the slot, against values worked by hand.
#include "dnMatheTestHilfe.h"
#include "dnParam.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double U = cUndef;

// Transition aquifer beside a slot: m = 6, H = 10, h = 5, R = 50, so m' = H - m = 4 and
// x_u = 50 (36 - 25) / (2 * 6 * 4 + 36 - 25) = 550 / 59.
const double cXu = 550.0 / 59.0;

} // namespace

TEST(DnMatheSi, Werte)
{
    PruefeTabelle({
        // Spacing of n slots over 20 m with 1 m edge distance: 18 / (n - 1).
        {"SiAbstAusLaenge(20, 1, 4)", [] { return SiAbstAusLaenge(20, 1, 4); }, 6, 1e-15},
        {"SiAbstAusLaenge(20, 1, 2)", [] { return SiAbstAusLaenge(20, 1, 2); }, 18, 1e-15},
        {"SiAbstAusLaenge(20, 1, 1)", [] { return SiAbstAusLaenge(20, 1, 1); }, U, 0},
        // Complete slot: H - s - Si.
        {"t0Vollk(5, 2, U)", [] { return t0Vollk(5, 2, U); }, 3, 1e-15},
        {"t0Vollk(5, 2, 0.5)", [] { return t0Vollk(5, 2, 0.5); }, 2.5, 1e-15},
        // t² - 43.78378 t + 270.27027 = 0: t = (43.78378 - sqrt(835.93864)) / 2 = 7.435590.
        {"t0Chapman1(10, 50, 8)", [] { return t0Chapman1(10, 50, 8); }, 7.43559014019856, 1e-12},
        // t² - 1.67568 t + 6.75676 = 0 has no real root.
        {"t0Chapman1(1, 1, 10)", [] { return t0Chapman1(1, 1, 10); }, U, 0},
        // C1 C2 = 1: t² - 60 t + 400 = 0, roots 30 -+ sqrt(500); the smaller lies in (0, h).
        {"t0ChapmanN(1, 1, 10, 50, 8)", [] { return t0ChapmanN(1, 1, 10, 50, 8); }, 7.63932022500210, 1e-12},
        // h = 12 above T: t² - 60 t + 600 = 0 has both roots (12.68, 47.32) above h.
        {"t0ChapmanN(1, 1, 10, 50, 12)", [] { return t0ChapmanN(1, 1, 10, 50, 12); }, U, 0},
        {"t0ChapmanN(0, ...)", [] { return t0ChapmanN(0, 1, 10, 50, 8); }, U, 0},
        {"t0ChapmanN(1.2, ...)", [] { return t0ChapmanN(1.2, 1, 10, 50, 8); }, U, 0},
        // C1 = 1.1 is still accepted: t² - 55.4545 t + 363.636 = 0, smaller root 7.598555.
        {"t0ChapmanN(1.1, ...)", [] { return t0ChapmanN(1.1, 1, 10, 50, 8); }, 7.59855470410497, 1e-12},
        // 10 - 2 - 2 * 1 / 50.
        {"t0Barron(10, 2, 1, 50)", [] { return t0Barron(10, 2, 1, 50); }, 7.96, 1e-14},
        // t0 - (T - H), less Si only when t0 > 0 and Si is defined.
        {"hStrVhdSi(5, 10, 8, 1)", [] { return hStrVhdSi(5, 10, 8, 1); }, 2, 1e-15},
        {"hStrVhdSi(5, 10, 8, U)", [] { return hStrVhdSi(5, 10, 8, U); }, 3, 1e-15},
        {"hStrVhdSi(0, 10, 8, 1)", [] { return hStrVhdSi(0, 10, 8, 1); }, -2, 1e-15},
        {"hStrVhdSi(-1, 10, 8, 1)", [] { return hStrVhdSi(-1, 10, 8, 1); }, -3, 1e-15},
        // 15 * 1e-3 / (1 * 0.01).
        {"hStrErfSi(1e-3, 1e-4, 1)", [] { return hStrErfSi(1e-3, 1e-4, 1); }, 1.5, 1e-14},
        {"hStrErfSi(1e-3, 0, 1)", [] { return hStrErfSi(1e-3, 0, 1); }, U, 0},
        // Per metre, k = 1e-4, R = 50, s = 2, T = 10: 1e-6 (100 - 64); 1e-4 * 5 * 2 / 50;
        // 1e-6 (100 - 64 - 1) with m = 9.
        {"QmFreiVollk", [] { return QmFreiVollk(1e-4, 50, 2, 10); }, 3.6e-5, 1e-18},
        {"QmGespVollk", [] { return QmGespVollk(1e-4, 5, 50, 2); }, 2e-5, 1e-18},
        {"QmUebVollk", [] { return QmUebVollk(1e-4, 9, 50, 2, 10); }, 3.5e-5, 1e-18},
        {"QmGespGrafik", [] { return QmGespGrafik(1e-4, 5, 50, 2); }, 2e-5, 1e-18},
        // (0.73 + 0.27 * 6 / 10) * 1e-4 * (100 - 16) / 100 = 0.892 * 0.84e-4.
        {"QmChapmanFrei(10, 4, 1e-4, 50)", [] { return QmChapmanFrei(10, 4, 1e-4, 50); }, 7.4928e-5, 1e-18},
        {"QmChapmanFrei(10, U, ...)", [] { return QmChapmanFrei(10, U, 1e-4, 50); }, U, 0},
        // 1e-4 * 5 * 6 / (50 + 10); 2 * 1e-4 * 5 * 6 / (50 + 2 * 5).
        {"QmBarronGesp", [] { return QmBarronGesp(1e-4, 5, 10, 4, 50, 10); }, 5e-5, 1e-18},
        {"QmLambdaGesp", [] { return QmLambdaGesp(1e-4, 5, 10, 4, 50, 2); }, 1e-4, 1e-18},
        // Free, H = 10, R = 50, h = 8: the full drawdown 2 at the slot, 10 - sqrt(100 - 0.5 * 36)
        // halfway, 0 at R and beyond.
        {"AbsXSiFrei(0)", [] { return AbsXSiFrei(0, 10, 50, 8); }, 2, 1e-14},
        {"AbsXSiFrei(25)", [] { return AbsXSiFrei(25, 10, 50, 8); }, 0.944614861862583, 1e-13},
        {"AbsXSiFrei(50)", [] { return AbsXSiFrei(50, 10, 50, 8); }, 0, 1e-14},
        {"AbsXSiFrei(60)", [] { return AbsXSiFrei(60, 10, 50, 8); }, 0, 0},
        {"AbsXSiGesp(5, 2, 10)", [] { return AbsXSiGesp(5, 2, 10); }, 1, 1e-15},
        {"AbsXSiGesp(12, 2, 10)", [] { return AbsXSiGesp(12, 2, 10); }, 0, 0},
        // (4 - 10)(25 - 50) / (50 + 2 * 5).
        {"AbsXSiUnvollk(25)", [] { return AbsXSiUnvollk(25, 4, 10, 5, 50, 2); }, 2.5, 1e-14},
        {"AbsXSiUnvollk(51)", [] { return AbsXSiUnvollk(51, 4, 10, 5, 50, 2); }, 0, 0},
        // Transition: the full drawdown H - h = 5 at the slot, m' = 4 at x_u from both sides,
        // half of m' halfway between x_u and R, 0 beyond R.
        {"xUebergangSi", [] { return xUebergangSi(6, 10, 5, 50); }, cXu, 1e-13},
        {"AbsXSiUebInnen(0)", [] { return AbsXSiUebInnen(0, 10, 6, 5, cXu); }, 5, 1e-14},
        {"AbsXSiUebInnen(x_u)", [] { return AbsXSiUebInnen(cXu, 10, 6, 5, cXu); }, 4, 1e-14},
        {"AbsXSiUebAussen(x_u)", [] { return AbsXSiUebAussen(cXu, 50, 4, cXu); }, 4, 1e-14},
        {"AbsXSiUebAussen(mid)", [] { return AbsXSiUebAussen((cXu + 50) / 2, 50, 4, cXu); }, 2, 1e-14},
        {"AbsXSiUebAussen(60)", [] { return AbsXSiUebAussen(60, 50, 4, cXu); }, 0, 0},
    });
}

TEST(DnMatheSi, ChapmanBedingung)
{
    EXPECT_TRUE(ChapmanRTOk(0, 10));
    EXPECT_TRUE(ChapmanRTOk(U, 10));
    EXPECT_FALSE(ChapmanRTOk(30, 10)); // R/T = 3 is not above 3
    EXPECT_TRUE(ChapmanRTOk(31, 10));
    EXPECT_FALSE(ChapmanRTOk(31, U)); // R/T cannot be formed
}

TEST(DnMatheSi, t0ChapmanIterSechsDurchlaeufe)
{
    // Slow settling (R/T = 1, h = 14): the levels after each pass are 8.86, 9.57, 9.84, 9.93,
    // 9.966, 9.978, 9.982 ... The sixth pass still moves by more than 1 cm; the routine stops
    // there with the sixth level and the C1 of that pass.
    const double T = 20, R = 20, h = 14, a = 10, C2 = 1.425;
    std::vector<double> stufen;
    std::vector<double> c1;
    double t = t0Chapman1(T, R, h);
    for (int i = 0; i < 7; ++i) {
        c1.push_back(ChapmanC1(a * 0.5 / t));
        t = t0ChapmanN(c1.back(), C2, T, R, h);
        stufen.push_back(t);
    }
    ASSERT_GE(std::abs(stufen[5] - stufen[4]), 0.01);
    double C1 = 0;
    const double t0 = t0ChapmanIter(C2, a, T, R, h, C1);
    EXPECT_EQ(t0, stufen[5]);
    EXPECT_EQ(C1, c1[5]);
    EXPECT_GT(std::abs(t0 - stufen[6]), 1e-3);
    EXPECT_NEAR(t0, 9.978, 0.001);
}

TEST(DnMatheSi, t0ChapmanIterKonvergiertOderGibtUndefiniert)
{
    // T = 10, R = 50, h = 8, spacing 20, C2 = 1: settles within a few passes. The result is the
    // level that the returned C1 gives, and that C1 belongs to a level less than 1 cm away.
    double C1 = 0;
    const double t0 = t0ChapmanIter(1, 20, 10, 50, 8, C1);
    ASSERT_FALSE(istBad(t0));
    EXPECT_GT(C1, 0.89); // (20 / 2) / t0 lies between the knots 1 and 1.5
    EXPECT_LT(C1, 0.97);
    EXPECT_EQ(t0, t0ChapmanN(C1, 1, 10, 50, 8));
    EXPECT_LT(std::abs(ChapmanC1(10 / t0) - C1), 0.01);
    EXPECT_GT(t0, 0);
    EXPECT_LT(t0, 8);

    // h = 12 lies above T: no level between the aquiclude and the water table, C1 is reset.
    C1 = 0.5;
    EXPECT_UNDEF(t0ChapmanIter(1, 20, 10, 50, 12, C1));
    EXPECT_UNDEF(C1);
}

TEST(DnMatheSi, UndefinierteEingaben)
{
    // Every input these routines test, given as the undefined value.
    double C1 = 0.5;
    PruefeTabelle({
        {"ChapmanRTOk(R = U)", [] { return ChapmanRTOk(U, 10) ? 1.0 : 0.0; }, 1, 0},
        {"SiAbstAusLaenge(L = U)", [] { return SiAbstAusLaenge(U, 1, 4); }, U, 0},
        {"t0Vollk(H = U)", [] { return t0Vollk(U, 2, 0.5); }, U, 0},
        {"t0Vollk(s = U)", [] { return t0Vollk(5, U, 0.5); }, U, 0},
        {"t0Vollk(Si = U)", [] { return t0Vollk(5, 2, U); }, 3, 1e-15},
        {"t0ChapmanN(C1 = U)", [] { return t0ChapmanN(U, 1, 10, 50, 8); }, U, 0},
        {"t0ChapmanIter(no level)", [&C1] { return t0ChapmanIter(1, 20, 1, 1, 10, C1); }, U, 0},
        {"hStrVhdSi(Si = U)", [] { return hStrVhdSi(5, 10, 8, U); }, 3, 1e-15},
        {"hStrErfSi(q = U)", [] { return hStrErfSi(U, 1e-4, 1); }, U, 0},
        {"hStrErfSi(k = U)", [] { return hStrErfSi(1e-3, U, 1); }, U, 0},
        {"QmChapmanFrei(t0 = U)", [] { return QmChapmanFrei(10, U, 1e-4, 50); }, U, 0},
        {"AbsXSiFrei(x = U)", [] { return AbsXSiFrei(U, 10, 50, 8); }, U, 0},
        {"AbsXSiGesp(x = U)", [] { return AbsXSiGesp(U, 2, 10); }, U, 0},
        {"AbsXSiUnvollk(x = U)", [] { return AbsXSiUnvollk(U, 4, 10, 5, 50, 2); }, U, 0},
        {"AbsXSiUebInnen(x = U)", [] { return AbsXSiUebInnen(U, 10, 6, 5, cXu); }, U, 0},
        {"AbsXSiUebAussen(x = U)", [] { return AbsXSiUebAussen(U, 50, 4, cXu); }, U, 0},
    });
    EXPECT_UNDEF(C1); // the iteration without a level also resets C1
}
