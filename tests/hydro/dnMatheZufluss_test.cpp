// Inflow of the pit by aquifer type, layer-wise inflow, drawdown at a distance, Bessel functions.
#include "dnMatheTestHilfe.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

const double U = cUndef;

} // namespace

TEST(DnMatheZufluss, LnQuot)
{
    PruefeTabelle({
        {"ln(e / 1)", [] { return LnQuot(std::exp(1.0), 1); }, 1, 1e-15},
        {"ln(100 / 10)", [] { return LnQuot(100, 10); }, 2.302585092994, 1e-12},
        {"ln(5 / 10)", [] { return LnQuot(5, 10); }, -0.693147180560, 1e-12},
        {"equal", [] { return LnQuot(5, 5); }, 0, 0},
        // within the relative tolerance of 1e-15 the two count as equal: exactly 0
        {"nearly equal", [] { return LnQuot(1e6 * (1 + 2e-16), 1e6); }, 0, 0},
        // equal values are 0 even where the logarithm has no meaning
        {"equal negative", [] { return LnQuot(-2, -2); }, 0, 0},
        {"a = 0", [] { return LnQuot(0, 5); }, U, 0},
        {"b < 0", [] { return LnQuot(5, -1); }, U, 0},
    });
}

// Pit: k = 1e-4, s = 3, H = 10, ARe = 10, R = 100 unless a row says otherwise.
TEST(DnMatheZufluss, DupuitThiem)
{
    const TPruefeLnRAReSetzen an(true);
    // free: q = pi k s (2H - s) = pi 1e-4 3 17 = 0.0160221225; ln 10 = 2.302585093
    const double qFrei = 0.016022122533308;
    PruefeTabelle({
        {"frei", [] { return QDupuitFrei(1e-4, 3, 10, 10, 100, false); }, 0.0069583194045934, 1e-15},
        {"frei, Weyrauch, L > 1", [] { return QDupuitFrei(1e-4, 3, 10, 10, 100, true); }, 0.0069583194045934,
         1e-15},
        // L = ln 2.7 = 0.993 <= 1: q (2 * 10 / 27 + 0.25)
        {"frei, Weyrauch, R = 27", [] { return QDupuitFrei(1e-4, 3, 10, 10, 27, true); },
         qFrei * (20.0 / 27 + 0.25), 1e-15},
        // L = ln 2.72 = 1.000632 > 1: plain q / L
        {"frei, Weyrauch, R = 27.2", [] { return QDupuitFrei(1e-4, 3, 10, 10, 27.2, true); },
         qFrei / std::log(2.72), 1e-15},
        {"frei, s = 0", [] { return QDupuitFrei(1e-4, 0, 10, 10, 100, false); }, U, 0},
        {"frei, R = ARe", [] { return QDupuitFrei(1e-4, 3, 10, 10, 10, false); }, U, 0},
        {"frei, R = ARe, Weyrauch", [] { return QDupuitFrei(1e-4, 3, 10, 10, 10, true); }, U, 0},
        {"frei, R < ARe", [] { return QDupuitFrei(1e-4, 3, 10, 10, 8, false); }, U, 0},
        // confined: 2 pi k m s / L = 2 pi 1e-4 8 3 / ln 10
        {"gespannt", [] { return QDupuitGesp(1e-4, 3, 8, 10, 100, false); }, 0.0065490064984408, 1e-15},
        {"gespannt, s = 0", [] { return QDupuitGesp(1e-4, 0, 8, 10, 100, false); }, 0, 0},
        // L = ln 2.7 <= 1: 2 pi k m s (2 ARe / R + 0.25)
        {"gespannt, Weyrauch, R = 27", [] { return QDupuitGesp(1e-4, 3, 8, 10, 27, true); },
         2 * cPi * 1e-4 * 8 * 3 * (20.0 / 27 + 0.25), 1e-15},
        {"gespannt, R = ARe", [] { return QDupuitGesp(1e-4, 3, 8, 10, 10, false); }, U, 0},
        {"gespannt, R < ARe", [] { return QDupuitGesp(1e-4, 3, 8, 10, 8, true); }, U, 0},
        {"gespannt, ARe = 0", [] { return QDupuitGesp(1e-4, 3, 8, 0, 100, false); }, U, 0},
        // transition: pi k (2 H s - s² - m'²) / L = pi 1e-4 (60 - 9 - 4) / ln 10
        {"Übergang", [] { return QDupuitUebergang(1e-4, 2, 3, 10, 10, 100, false); }, 0.0064125688630567,
         1e-15},
        {"Übergang, Weyrauch, R = 27", [] { return QDupuitUebergang(1e-4, 2, 3, 10, 10, 27, true); },
         cPi * 1e-4 * 47 * (20.0 / 27 + 0.25), 1e-15},
        {"Übergang, s < 0", [] { return QDupuitUebergang(1e-4, 2, -1, 10, 10, 100, false); }, U, 0},
        {"Übergang, R = ARe", [] { return QDupuitUebergang(1e-4, 2, 3, 10, 10, 10, true); }, U, 0},
        {"Übergang, R < ARe", [] { return QDupuitUebergang(1e-4, 2, 3, 10, 10, 8, false); }, U, 0},
    });
}

// Before the check is switched on, L <= 0 is not refused: without Weyrauch the quotient is
// taken as it is (negative for R < ARe), with Weyrauch the factor applies to every L <= 1.
TEST(DnMatheZufluss, OhnePruefungLnRARe)
{
    const TPruefeLnRAReSetzen aus(false);
    const double qFrei = 0.016022122533308; // pi 1e-4 3 17
    PruefeTabelle({
        // ln(8 / 10) = -0.2231436
        {"frei, R < ARe", [] { return QDupuitFrei(1e-4, 3, 10, 10, 8, false); }, qFrei / std::log(0.8),
         1e-15},
        {"frei, R < ARe, Weyrauch", [] { return QDupuitFrei(1e-4, 3, 10, 10, 8, true); },
         qFrei * (20.0 / 8 + 0.25), 1e-15},
        // L = 0 still has no quotient without Weyrauch
        {"frei, R = ARe", [] { return QDupuitFrei(1e-4, 3, 10, 10, 10, false); }, U, 0},
        {"frei, R = ARe, Weyrauch", [] { return QDupuitFrei(1e-4, 3, 10, 10, 10, true); }, qFrei * 2.25,
         1e-15},
        {"gespannt, R = ARe, Weyrauch", [] { return QDupuitGesp(1e-4, 3, 8, 10, 10, true); },
         2 * cPi * 1e-4 * 8 * 3 * 2.25, 1e-15},
        // an undefined radius of influence stays undefined whatever the check says
        {"frei, R undefined", [] { return QDupuitFrei(1e-4, 3, 10, 10, U, true); }, U, 0},
        {"frei, R undefined, no W", [] { return QDupuitFrei(1e-4, 3, 10, 10, U, false); }, U, 0},
    });
}

TEST(DnMatheZufluss, Halbgespannt)
{
    PruefeTabelle({
        // sqrt(k m m' / k') = sqrt(1e-4 * 8 * 2 / 1e-7) = sqrt(16000)
        {"lambda", [] { return LambdaHalbgesp(1e-7, 2, 1e-4, 8); }, 126.49110640674, 1e-9},
        {"lambda k' = 0", [] { return LambdaHalbgesp(0, 2, 1e-4, 8); }, U, 0},
        // x = 10 / 126.491 = 0.0790569; K0(x) = 2.659245, x K1(x) = 0.990144 (series of
        // I0, I1, K0, K1 at small x); Q = 2 pi 1e-4 8 3 * 0.990144 / 2.659245
        {"Q", [] { return QHalbgesp(1e-4, 8, 1e-7, 2, 3, 10); }, 0.0056147446, 2e-10},
        {"Q s = 0", [] { return QHalbgesp(1e-4, 8, 1e-7, 2, 0, 10); }, 0, 0},
        {"Q s < 0", [] { return QHalbgesp(1e-4, 8, 1e-7, 2, -1, 10); }, U, 0},
        {"Q k' = 0", [] { return QHalbgesp(1e-4, 8, 0, 2, 3, 10); }, U, 0},
        // no equivalent radius: the Bessel functions have no value at x = 0
        {"Q ARe = 0", [] { return QHalbgesp(1e-4, 8, 1e-7, 2, 3, 0); }, U, 0},
    });
    // The leaky aquifer ignores the ln(R/ARe) check: it has no R.
    const TPruefeLnRAReSetzen aus(false);
    EXPECT_NEAR(QHalbgesp(1e-4, 8, 1e-7, 2, 3, 10), 0.0056147446, 2e-10);
}

// ---------------------------------------------------------------------------------------------
// Layer-wise inflow

namespace {

// Three layers below the rest water level: free (k 1e-4, 3 m), confined (k 1e-5, 4 m),
// transition (k 2e-4, 5 m); layers 4 to 6 empty. Drawdown 5 m, ARe 10 m, Sichardt C = 3000.
struct TSchichtFall : ::testing::Test {
    TGwL gw;
    TBauGr bg;
    const double H = 12;
    const double C = 3000;

    void SetUp() override
    {
        gw.GwT = 5;
        auto& L = gw.ku.BSchArr;
        L[0].k = 1e-4;
        L[0].m = 3;
        L[0].GwT = 1;
        L[1].k = 1e-5;
        L[1].m = 4;
        L[1].GwT = 2;
        L[2].k = 2e-4;
        L[2].m = 5;
        L[2].GwT = 3;
        bg.hAbs = 5;
        bg.ErsR = 10;
        bg.RwArt = 1;
        bg.mitWeber = false;
        bg.mitWeyrauch = false;
    }

    void AlleSchichten(bool perHour)
    {
        for (uint8_t i = 1; i <= 6; ++i)
            CalcQSchicht(bg, H, C, gw, i, perHour);
    }
};

// Layer 1: Z = 3 <= s, so s1 = m1 = 3; R1 = 3000 * 3 * 0.01 = 90; Q1 = pi 1e-4 3 (6 - 3) / ln 9.
// Layer 2: Z = 7 > s, so s2 = 5; R2 = 3000 * 5 * sqrt(1e-5) = 47.434165;
//          Q2 = 2 pi 1e-5 4 5 / ln 4.7434165 (confined with the full drawdown).
// Layer 3: Z = 12, s3 = 5; R3 = 15000 sqrt(2e-4) = 212.132034; H3 = min(12, 12); m'3 = 3 + 4;
//          Q3 = pi 2e-4 (2 * 12 * 5 - 25 - 49) / ln 21.2132034.
const double R1 = 90, R2 = 47.434164902526, R3 = 212.13203435596;
const double Q1 = 0.0012868203903211, Q2 = 0.00080721431349224, Q3 = 0.0094619352126332;

} // namespace

TEST_F(TSchichtFall, InflowPerLayerAndChain)
{
    AlleSchichten(false);
    EXPECT_NEAR(bg.RwSchArr[0], R1, 1e-10);
    EXPECT_NEAR(bg.RwSchArr[1], R2, 1e-10);
    EXPECT_NEAR(bg.RwSchArr[2], R3, 1e-10);
    EXPECT_NEAR(bg.QSchArr[0], Q1, 1e-15);
    EXPECT_NEAR(bg.QSchArr[1], Q2, 1e-15);
    EXPECT_NEAR(bg.QSchArr[2], Q3, 1e-15);
    for (size_t j = 3; j < 6; ++j) {
        EXPECT_UNDEF(bg.QSchArr[j]);
        EXPECT_UNDEF(bg.RwSchArr[j]);
    }

    // The callers' chain: thickness, sum, Terzaghi mean, inflow with the mean.
    gw.ku.m = SchichtSumme6(gw.ku);
    EXPECT_EQ(gw.ku.m, 12);
    ASSERT_TRUE(QSchVollst(bg, gw.ku));
    SummeQSch(bg);
    EXPECT_NEAR(bg.QSchGes, Q1 + Q2 + Q3, 1e-15);
    kTerzaghi(gw.ku);
    // (1e-4 * 3 + 1e-5 * 4 + 2e-4 * 5) / 12
    EXPECT_NEAR(gw.ku.k, 1.1166666666667e-4, 1e-17);
    gw.kd.k = gw.ku.k;
    TBrAnl br;
    br.cRwSi = C;
    br.hTa = H;
    CalcQSchMw(bg, br, gw, false);
    // Rw = 3000 * 5 * sqrt(1.11667e-4) = 158.508675; RwWb = sqrt(Rw² + 100);
    // QSchMw = pi kT 5 (24 - 5) / ln(15.8508675)
    EXPECT_NEAR(bg.Rw, 158.50867484147, 1e-9);
    EXPECT_NEAR(bg.RwWb, std::sqrt(158.50867484147 * 158.50867484147 + 100), 1e-9);
    EXPECT_NEAR(bg.QSchMw, 0.012060932916259, 1e-14);
}

TEST_F(TSchichtFall, PerHourAndWeber)
{
    bg.mitWeber = true;
    AlleSchichten(true);
    // The corrected radius sqrt(R² + ARe²) is stored and used: layer 1 with sqrt(90² + 10²).
    EXPECT_NEAR(bg.RwSchArr[0], 90.553851381374, 1e-9);
    EXPECT_NEAR(bg.RwSchArr[2], std::sqrt(R3 * R3 + 100), 1e-9);
    // Q1 = pi 1e-4 9 / ln(9.0553851) in m³/h
    EXPECT_NEAR(bg.QSchArr[0], 3600 * 0.0012832373607582, 1e-11);

    TBrAnl br;
    br.cRwSi = C;
    br.hTa = H;
    gw.ku.k = 1e-4;
    gw.kd.k = 1e-4;
    bg.RwArt = 4; // entered radius: Rw and RwWb are kept
    bg.Rw = 100;
    bg.RwWb = 200;
    CalcQSchMw(bg, br, gw, true);
    EXPECT_EQ(bg.Rw, 100);
    EXPECT_EQ(bg.RwWb, 200);
    // free aquifer with R = RwWb = 200: pi 1e-4 5 19 / ln 20 in m³/h
    EXPECT_NEAR(bg.QSchMw, 3600 * cPi * 1e-4 * 95 / std::log(20.0), 1e-11);
}

TEST_F(TSchichtFall, EnteredRadius)
{
    bg.RwArt = 4;
    bg.Rw = 150;
    CalcQSchicht(bg, H, C, gw, 1, false);
    EXPECT_EQ(bg.RwSchArr[0], 150);
    // pi 1e-4 3 3 / ln 15
    EXPECT_NEAR(bg.QSchArr[0], cPi * 9e-4 / std::log(15.0), 1e-15);
}

TEST_F(TSchichtFall, TransitionAsTopLayer)
{
    bg.mitWeber = true;
    gw.ku.BSchArr[0].GwT = 3;
    bg.QSchArr[0] = 1.0;
    CalcQSchicht(bg, H, C, gw, 1, false);
    EXPECT_UNDEF(bg.QSchArr[0]);
    // the radius keeps the value of the Sichardt step, without Weber's correction
    EXPECT_NEAR(bg.RwSchArr[0], R1, 1e-10);
    EXPECT_FALSE(QSchVollst(bg, gw.ku));
}

TEST_F(TSchichtFall, NegativeFreeLayerIsZero)
{
    // A thin free layer under a thick one: layer 2 of 2 m with s2 = s = 5 > 2 m2 gives
    // pi k 5 (4 - 5) < 0, stored as 0.
    gw.ku.BSchArr[0] = TBSchPrim{};
    gw.ku.BSchArr[0].k = 1e-4;
    gw.ku.BSchArr[0].m = 10;
    gw.ku.BSchArr[0].GwT = 2;
    gw.ku.BSchArr[1].k = 1e-4;
    gw.ku.BSchArr[1].m = 2;
    gw.ku.BSchArr[1].GwT = 1;
    CalcQSchicht(bg, H, C, gw, 2, false);
    EXPECT_EQ(bg.QSchArr[1], 0.0);
}

TEST_F(TSchichtFall, LayerOfNoTypeAndOutOfRange)
{
    gw.ku.BSchArr[0].GwT = 6;
    CalcQSchicht(bg, H, C, gw, 1, false);
    EXPECT_UNDEF(bg.QSchArr[0]);
    const TBauGr vorher = bg;
    CalcQSchicht(bg, H, C, gw, 0, false);
    CalcQSchicht(bg, H, C, gw, 7, false);
    EXPECT_FALSE(BauGrGeaendert(vorher, bg));
}

TEST(DnMatheSchichten, SummenUndAnzahl)
{
    TBSch b;
    EXPECT_EQ(SchichtAnzahl(b), 0);
    EXPECT_UNDEF(SchichtSumme6(b));
    TBauGr bg;
    EXPECT_TRUE(QSchVollst(bg, b)); // no used layer: nothing missing

    b.BSchArr[0].k = 1e-4;
    b.BSchArr[0].m = 2;
    b.BSchArr[1].m = 3; // thickness without k: not counted in the sums, but not empty
    b.BSchArr[3].k = 1e-6;
    b.BSchArr[3].m = 8;
    EXPECT_FALSE(SchichtLeer(b, 1));
    EXPECT_FALSE(SchichtLeer(b, 2));
    EXPECT_TRUE(SchichtLeer(b, 3));
    EXPECT_EQ(SchichtAnzahl(b), 4);
    EXPECT_EQ(SchichtSumme6(b), 10);
    EXPECT_EQ(SchichtSummeVonBis(1, 2, b), 2);
    EXPECT_EQ(SchichtSummeVonBis(3, 4, b), 8);
    EXPECT_UNDEF(SchichtSummeVonBis(2, 3, b)); // sum 0
    EXPECT_UNDEF(SchichtSummeVonBis(1, -1, b));
    EXPECT_UNDEF(SchichtSummeVonBis(4, 3, b));

    bg.QSchArr = {0.1, 0.2, U, 0.3, U, U};
    EXPECT_FALSE(QSchVollst(bg, b)); // the gap layer 3 has no inflow
    bg.QSchArr[2] = 0;
    EXPECT_TRUE(QSchVollst(bg, b));
    SummeQSch(bg);
    EXPECT_NEAR(bg.QSchGes, 0.6, 1e-15);
    bg.QSchArr = {0, U, 0, U, U, U};
    SummeQSch(bg);
    EXPECT_UNDEF(bg.QSchGes);
}

TEST(DnMatheSchichten, Terzaghi)
{
    TBSch b;
    b.BSchArr[0].k = 1e-4;
    b.BSchArr[0].m = 2;
    b.BSchArr[1].k = 1e-6;
    b.BSchArr[1].m = 8;
    b.m = 10;
    kTerzaghi(b);
    // (1e-4 * 2 + 1e-6 * 8) / 10
    EXPECT_NEAR(b.k, 2.08e-5, 1e-18);

    b.k = 5e-5;
    b.m = 0;
    kTerzaghi(b);
    EXPECT_EQ(b.k, 5e-5); // no thickness: unchanged

    b.m = U;
    kTerzaghi(b);
    EXPECT_UNDEF(b.k);

    TBSch leer;
    leer.m = 10;
    leer.k = 1;
    kTerzaghi(leer);
    EXPECT_UNDEF(leer.k); // mean of exactly 0
}

// ---------------------------------------------------------------------------------------------
// Drawdown at a distance

TEST(DnMatheAbsenkung, Werte)
{
    // Q = 0.01, k = 1e-4: Q / (pi k) = 31.830989; Q / (2 pi k m) with m = 8: 1.989437
    PruefeTabelle({
        // r2 = 31.830989 ln 2 + 7² = 71.063558; 10 - sqrt(r2)
        {"frei ARe x = 20", [] { return AbsXFreiARe(20, 0.01, 1e-4, 10, 10, 3); }, 1.5700794775238, 1e-12},
        {"frei ARe x = ARe", [] { return AbsXFreiARe(10, 0.01, 1e-4, 10, 10, 3); }, 3, 1e-14},
        // far beyond R: r2 = 31.830989 ln 1000 + 49 > H², the negative drawdown becomes 0
        {"frei ARe beyond R", [] { return AbsXFreiARe(10000, 0.01, 1e-4, 10, 10, 3); }, 0, 0},
        // r2 = 0.05 / (pi 1e-4) ln 0.1 + 1 < 0
        {"frei ARe, r2 < 0", [] { return AbsXFreiARe(1, 0.05, 1e-4, 10, 10, 9); }, U, 0},
        // 10 - sqrt(31.830989 ln 0.2 + 100)
        {"frei R x = 20", [] { return AbsXFreiR(20, 0.01, 1e-4, 100, 10); }, 3.0164478861168, 1e-12},
        {"frei R x > R", [] { return AbsXFreiR(120, 0.01, 1e-4, 100, 10); }, 0, 0},
        {"frei R, no water", [] { return AbsXFreiR(1, 0.1, 1e-4, 100, 10); }, U, 0},
        // 3 - 1.989437 ln 2
        {"gespannt ARe x = 20", [] { return AbsXGespARe(20, 0.01, 1e-4, 8, 10, 3); }, 1.6210274990459, 1e-12},
        {"gespannt ARe beyond", [] { return AbsXGespARe(1000, 0.01, 1e-4, 8, 10, 3); }, 0, 0},
        // 1.989437 ln 5
        {"gespannt R x = 20", [] { return AbsXGespR(20, 0.01, 1e-4, 8, 100); }, 3.2018749920424, 1e-12},
        {"gespannt R x > R", [] { return AbsXGespR(200, 0.01, 1e-4, 8, 100); }, 0, 0},
    });
}

// With the inflow of the pit itself, the drawdown must be s at ARe and 0 at R, whichever boundary
// the profile is drawn from.
TEST(DnMatheAbsenkung, PassendZumZufluss)
{
    const TPruefeLnRAReSetzen an(true);
    const double k = 2e-4, ARe = 12, R = 250, H = 15, s = 4, m = 9;

    const double Qf = QDupuitFrei(k, s, H, ARe, R, false);
    EXPECT_NEAR(AbsXFreiARe(ARe, Qf, k, ARe, H, s), s, 1e-12);
    EXPECT_NEAR(AbsXFreiARe(R, Qf, k, ARe, H, s), 0, 1e-12);
    EXPECT_NEAR(AbsXFreiR(ARe, Qf, k, R, H), s, 1e-12);
    EXPECT_NEAR(AbsXFreiR(60, Qf, k, R, H), AbsXFreiARe(60, Qf, k, ARe, H, s), 1e-12);

    const double Qg = QDupuitGesp(k, s, m, ARe, R, false);
    EXPECT_NEAR(AbsXGespARe(R, Qg, k, m, ARe, s), 0, 1e-12);
    EXPECT_NEAR(AbsXGespR(ARe, Qg, k, m, R), s, 1e-12);

    // Transition: aquifer of m = 9 m under a cover m' = 6 m (H = 15), drawdown 10 m, so the water
    // level h = 5 m at the pit lies below the aquifer top and the zone near the pit is free.
    const double mu = 6, sU = 10, h = H - sU;
    const double Qu = QDupuitUebergang(k, mu, sU, H, ARe, R, false);
    const double xu = xUebergangBr(m, H, h, R, ARe);
    ASSERT_GT(xu, ARe);
    ASSERT_LT(xu, R);
    EXPECT_NEAR(AbsXUebInnen(ARe, H, m, Qu, k, xu), sU, 1e-11);
    // at x_u both zones give the cover m' (the water level at the aquifer top)
    EXPECT_NEAR(AbsXUebInnen(xu, H, m, Qu, k, xu), mu, 1e-12);
    EXPECT_NEAR(AbsXUebAussen(xu, mu, R, xu), mu, 1e-12);
    EXPECT_NEAR(AbsXUebAussen(R, mu, R, xu), 0, 1e-12);

    // Semi-confined: the drawdown at ARe is the design drawdown.
    const double Qh = QHalbgesp(k, m, 1e-7, mu, s, ARe);
    EXPECT_NEAR(AbsXHalbgesp(ARe, Qh, 1e-7, mu, k, m, ARe), s, 1e-12);
    EXPECT_LT(AbsXHalbgesp(100, Qh, 1e-7, mu, k, m, ARe), s);
    EXPECT_UNDEF(AbsXHalbgesp(100, Qh, 0, mu, k, m, ARe)); // no leakage factor
}

TEST(DnMatheAbsenkung, Uebergangsradius)
{
    // m = 8, H = 10, h = 6, R = 100, ARe = 10: m² - h² = 28, 2 m (H - m) = 32;
    // exp((28 ln 100 + 32 ln 10) / 60) = exp(88 ln 10 / 60) = 10^(88/60)
    const double xu = 29.286445646252;
    EXPECT_NEAR(xUebergangBr(8, 10, 6, 100, 10), xu, 1e-10);
    // outer zone halfway in log distance: m' / 2
    EXPECT_NEAR(AbsXUebAussen(std::sqrt(xu * 100), 2, 100, xu), 1, 1e-12);
    // inner zone: 10 - sqrt(64 - 0.01 / (pi 1e-4) ln(29.286 / 20)) = 10 - sqrt(51.8547)
    EXPECT_NEAR(AbsXUebInnen(20, 10, 8, 0.01, 1e-4, xu), 2.7986182760372, 1e-10);
    // a flow too large for the free zone leaves no real water level
    EXPECT_UNDEF(AbsXUebInnen(11, 10, 8, 0.5, 1e-4, xu));
}

// ---------------------------------------------------------------------------------------------
// Bessel functions against tabulated values (relative error of the approximations below 2.2e-7)

TEST(DnMatheBessel, Tabellenwerte)
{
    struct Fall {
        const char* name;
        double (*f)(double);
        double x;
        double soll;
    };
    const Fall faelle[] = {
        {"I0", BesselI0, 0, 1},
        {"I0", BesselI0, 0.5, 1.0634833707413},
        {"I0", BesselI0, 1, 1.2660658777520},
        {"I0", BesselI0, 3.75, 9.1189458608446},
        {"I0", BesselI0, 5, 27.239871823604},
        {"I0", BesselI0, -1, 1.2660658777520},
        {"I1", BesselI1, 0, 0},
        {"I1", BesselI1, 1, 0.5651591039924},
        {"I1", BesselI1, 3, 3.9533702174026},
        {"I1", BesselI1, 5, 24.335642142451},
        {"I1", BesselI1, -1, -0.5651591039924},
        {"I1", BesselI1, -5, -24.335642142451},
        {"K0", BesselK0, 0.1, 2.4270690247},
        {"K0", BesselK0, 1, 0.4210244382407},
        {"K0", BesselK0, 2, 0.1138938727},
        {"K0", BesselK0, 3, 0.034739504386279},
        {"K0", BesselK0, 10, 1.7780062316168e-5},
        {"K1", BesselK1, 0.1, 9.8538447808706},
        {"K1", BesselK1, 1, 0.6019072301972},
        {"K1", BesselK1, 2, 0.13986588181652},
        {"K1", BesselK1, 5, 0.0040446134454522},
        {"K1", BesselK1, 10, 1.8648773453826e-5},
    };
    for (const auto& c : faelle) {
        const double tol = std::fabs(c.soll) * 2.2e-7 + 1e-9;
        EXPECT_NEAR(c.f(c.x), c.soll, tol) << c.name << "(" << c.x << ")";
    }
}

TEST(DnMatheBessel, AusserhalbDesBereichs)
{
    EXPECT_UNDEF(BesselK0(0));
    EXPECT_UNDEF(BesselK0(-2));
    EXPECT_UNDEF(BesselK1(0));
    EXPECT_UNDEF(BesselK1(-1));
    for (double x : {0.3, 2.0, 4.0, 7.5})
        EXPECT_EQ(BesselI1(-x), -BesselI1(x)) << x;
}
