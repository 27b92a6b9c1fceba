// Single well, largest drawdown, spacing, well count and vacuum wells.
#include "dnMatheTestHilfe.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

const double U = cUndef;

} // namespace

TEST(DnMatheBrunnen, FassungUndZusatzabsenkung)
{
    PruefeTabelle({
        // pi 0.3 5 sqrt(1e-4) / 15 = pi / 1000
        {"QFassung", [] { return QFassung(0.3, 5, 1e-4); }, 0.0031415926535898, 1e-16},
        // the inverse gives back the wetted height 5
        {"hStrErfSichardt", [] { return hStrErfSichardt(QFassung(0.3, 5, 1e-4), 0.3, 1e-4); }, 5, 1e-13},
        // b = 6; D = 36 - 0.002 ln(10 / 0.3) / (pi 1e-4) = 36 - 22.323441 = 13.676559; 6 - sqrt(D)
        {"sEBFrei", [] { return sEBFrei(1e-4, 10, 4, 0.002, 10, 0.3, 1); }, 2.3018167844002, 1e-12},
        // D = 36 - 111.6 < -0.001
        {"sEBFrei no water", [] { return sEBFrei(1e-4, 10, 4, 0.01, 10, 0.3, 1); }, U, 0},
        {"sEBFrei a = 0", [] { return sEBFrei(1e-4, 10, 4, 0.002, 0, 0.3, 1); }, U, 0},
        // 0.002 ln(33.33) / (2 pi 1e-4 8)
        {"sEBGesp", [] { return sEBGesp(1e-4, 8, 0.002, 10, 0.3, 1); }, 1.3952150564910, 1e-12},
        {"sEBGesp a < 0", [] { return sEBGesp(1e-4, 8, 0.002, -1, 0.3, 1); }, U, 0},
    });
}

// Radicands just below 0: a small rounding deficit still gives b = H - s, a clear one U.
TEST(DnMatheBrunnen, ZusatzabsenkungGrenzeDesRadikanden)
{
    const double k = 1e-4, H = 10, s = 4, q = 0.002, a = 10, d = 0.3, b = H - s;
    // cSeb chosen so that D = b² - cSeb q ln(a/d) / (pi k) hits the wanted value
    const auto cSebFuer = [&](double D) { return (b * b - D) * cPi * k / (q * std::log(a / d)); };
    EXPECT_NEAR(sEBFrei(k, H, s, q, a, d, cSebFuer(-0.0005)), 6, 1e-12);
    EXPECT_UNDEF(sEBFrei(k, H, s, q, a, d, cSebFuer(-0.002)));
    EXPECT_NEAR(sEBFrei(k, H, s, q, a, d, cSebFuer(0.25)), 5.5, 1e-12);
}

namespace {

TsMaxRec sMaxBasis(uint8_t GwT)
{
    TsMaxRec r;
    r.hTa = 10;
    r.dBrWi = 0.3;
    r.k = 1e-4;
    r.cRwSi = 3000;
    r.GwT = GwT;
    r.RwArt = 1;
    r.mitWeber = false;
    return r;
}

} // namespace

TEST(DnMatheBrunnen, GroessteAbsenkungFrei)
{
    // u = 225 / (pi 0.09) = 795.775; c0 = -pi 1e-4 100; r = 0.15. Passes (s, R, Q, s'):
    // 1: 2.5, 75, 0.00349292, 4.44085; 2: 4.44085, 133.226, 0.00332866, 4.70228;
    // 3: 4.70228, 141.068, 0.00331296, 4.72726; 4: 4.72726, 141.818, 0.00331151, 4.72956;
    // 5: 4.72956, 141.887, 0.00331138, 4.72978 (change < 0.001: stop).
    TsMaxRec r = sMaxBasis(1);
    double Q = -1;
    EXPECT_NEAR(CalcsMax(r, Q), 4.7297758245374, 1e-9);
    EXPECT_NEAR(Q, 0.0033113795104809, 1e-13);
    // At the result the yield fills the Sichardt height of the well: s = H - 15 Q / (pi d sqrt k).
    EXPECT_NEAR(QFassung(0.3, 10 - 4.7297758245374, 1e-4), Q, 1e-13);

    // Transition: H = 12, m' = 4, c0 = -pi 1e-4 (144 - 16); five passes from s = 3 to 5.71547.
    r = sMaxBasis(3);
    r.hTa = 12;
    r.mu = 4;
    EXPECT_NEAR(CalcsMax(r, Q), 5.7154661773888, 1e-9);
    EXPECT_NEAR(Q, 0.0039486890576704, 1e-13);

    // With Weber's correction sqrt(R² + 50²) in every pass the radius grows and the drawdown
    // with it: pass 1 uses R = sqrt(75² + 50²) = 90.139; the passes end at 4.75737.
    r = sMaxBasis(1);
    r.mitWeber = true;
    r.ErsR = 50;
    double QW = -1;
    const double sW = CalcsMax(r, QW);
    EXPECT_NEAR(sW, 4.7573659017759, 1e-9);
    EXPECT_NEAR(QW, 0.003294044153688, 1e-13);
    EXPECT_NEAR(QFassung(0.3, 10 - sW, 1e-4), QW, 1e-13);
}

TEST(DnMatheBrunnen, GroessteAbsenkungOhneReichweite)
{
    // Sichardt with C = 0 gives R = 0; an entered radius that is missing gives U: U, Q unchanged.
    TsMaxRec r = sMaxBasis(1);
    r.cRwSi = 0;
    double Q = 7;
    EXPECT_UNDEF(CalcsMax(r, Q));
    EXPECT_EQ(Q, 7);
    r = sMaxBasis(3);
    r.mu = 2;
    r.RwArt = 4;
    r.RwEing = U;
    EXPECT_UNDEF(CalcsMax(r, Q));
    EXPECT_EQ(Q, 7);
    r.GwT = 2;
    r.mEff = 8;
    EXPECT_UNDEF(CalcsMax(r, Q));
    EXPECT_EQ(Q, 7);
    r.GwT = 5;
    r.RwArt = 1;
    EXPECT_UNDEF(CalcsMax(r, Q));
    EXPECT_EQ(Q, 7);
    r.GwT = 4; // semi-confined needs the leakage factor
    EXPECT_UNDEF(CalcsMax(r, Q));
    EXPECT_EQ(Q, 7);
}

TEST(DnMatheBrunnen, GroessteAbsenkungGespanntUndHalbgespannt)
{
    // A = 2 pi 1e-4 8 10, B = 30 0.01 8 / 0.3 = 8. Passes (s, R, Q, s'):
    // 1: 2.5, 75, 0.00353618, 4.37199; 2: 4.37199, 131.160, 0.00340240, 4.58491;
    // 3: 4.58491, 137.547, 0.00339148, 4.60229; 4: 4.60229, 138.069, 0.00339062, 4.60366;
    // 5: 4.60366, 138.110, 0.00339055, 4.60377 (stop).
    TsMaxRec r = sMaxBasis(2);
    r.mEff = 8;
    double Q = -1;
    EXPECT_NEAR(CalcsMax(r, Q), 4.6037716869861, 1e-9);
    EXPECT_NEAR(Q, 0.0033905502450516, 1e-13);

    // Closed form: lambda = 126.491106, r = 0.15; l = ln(1.123 lambda / r) = 6.853296;
    // s = r H l / (15 sqrt(k) mEff + r l) = 10.279944 / 2.227994; Q = QFassung(0.3, H - s, k).
    r = sMaxBasis(4);
    r.mEff = 8;
    r.Lambda = 126.49110640674;
    EXPECT_NEAR(CalcsMax(r, Q), 4.6139899302825, 1e-10);
    EXPECT_NEAR(Q, 0.003384129933437, 1e-14);
}

TEST(DnMatheBrunnen, Abstand)
{
    PruefeTabelle({
        {"chord n = 2", [] { return BrAbstNachForm(U, U, U, 10, 2, 0); }, 20, 0},
        // 2 * 10 * sin(45°)
        {"chord n = 4", [] { return BrAbstNachForm(U, U, U, 10, 4, 0); }, 14.142135623731, 1e-12},
        // n = 2.5 rounds to 2 (halves to even): the diameter
        {"chord n = 2.5", [] { return BrAbstNachForm(U, U, U, 10, 2.5, 0); }, 20, 0},
        // n = 3.5 rounds to 4, n > 2: 20 sin(pi / 3.5)
        {"chord n = 3.5", [] { return BrAbstNachForm(U, U, U, 10, 3.5, 0); }, 15.636629649361, 1e-12},
        {"chord n = 1", [] { return BrAbstNachForm(U, U, U, 10, 1, 0); }, U, 0},
        {"chord n = 0", [] { return BrAbstNachForm(U, U, U, 10, 0, 0); }, U, 0},
        // 2 pi 10 / 4
        {"arc n = 4", [] { return BrAbstNachForm(U, U, U, 10, 4, 1); }, 15.707963267949, 1e-12},
        {"arc n = 0", [] { return BrAbstNachForm(U, U, U, 10, 0, 1); }, U, 0},
        // (2 (20 + 10) + 8) / 12 (1 - 0.73 / 12)
        {"rectangle n = 12", [] { return BrAbstNachForm(20, 10, 1, U, 12, 2); }, 5.3219444444444, 1e-12},
        {"rectangle n = 2", [] { return BrAbstNachForm(20, 10, 1, U, 2, 2); }, 22, 0},
        // n = 2.5 rounds to 2 as well
        {"rectangle n = 2.5", [] { return BrAbstNachForm(20, 10, 1, U, 2.5, 2); }, 22, 0},
        {"rectangle n = 1", [] { return BrAbstNachForm(20, 10, 1, U, 1, 2); }, U, 0},
        {"kind 3", [] { return BrAbstNachForm(20, 10, 1, 10, 12, 3); }, U, 0},
        {"CalcBrAbst rectangle", [] { return CalcBrAbst(20, 10, 1, 10, 12); }, 5.3219444444444, 1e-12},
        // without the distance c the circle's chord
        {"CalcBrAbst circle", [] { return CalcBrAbst(20, 10, U, 10, 4); }, 14.142135623731, 1e-12},
        {"CalcBrAbst nothing", [] { return CalcBrAbst(20, 10, U, U, 4); }, U, 0},
        {"CalcBrAbst n = 0", [] { return CalcBrAbst(20, 10, 1, 10, 0); }, U, 0},
        {"BrAbstKreis arc", [] { return BrAbstKreis(10, 4, 1); }, 15.707963267949, 1e-12},
        // 10 pi 0.15 = 4.712 -> 4.7
        {"StdAbstandGrafik", [] { return StdAbstandGrafik(0.15); }, 4.7, 1e-12},
    });
}

// Design flow 0.05 m³/s, r = 0.15, H = 10, ARe = 10, k = 1e-4, s = 4, M = 2.
TEST(DnMatheBrunnen, Brunnenanzahl)
{
    double b1 = U, a = U, b2 = U, c = U;
    BrZKoeff(1, 0.05, 0.15, 10, 10, 1e-4, 4, 2, b1, a, b2, c);
    // a = 10 pi² 0.01 / (7.5 0.05) = 2.631895; b1 = 0.15 / (5 0.01) = 3; c = 6²
    EXPECT_NEAR(a, 2.6318945069572, 1e-12);
    EXPECT_NEAR(b1, 3, 1e-14);
    EXPECT_EQ(c, 36);
    EXPECT_UNDEF(b2);
    b1 = a = b2 = c = U;
    BrZKoeff(2, 0.05, 0.15, 10, 10, 1e-4, 4, 2, b1, a, b2, c);
    // b2 = 0.1 0.15 / ((10 - 2) 0.01) = 0.1875; c = 6
    EXPECT_NEAR(b2, 0.1875, 1e-15);
    EXPECT_EQ(c, 6);
    EXPECT_UNDEF(b1);
    b1 = a = b2 = c = U;
    BrZKoeff(4, 0.05, 0.15, 10, 10, 1e-4, 4, 2, b1, a, b2, c);
    EXPECT_NEAR(a, 2.6318945069572, 1e-12);
    EXPECT_UNDEF(b1);
    EXPECT_UNDEF(b2);
    EXPECT_UNDEF(c);

    // residuals at x = 2: 4 + 3 2 ln(5.263789) - 36 and 2 + 0.1875 2 ln(5.263789) - 6
    EXPECT_NEAR(BrZGlFrei(2, 3, 2.6318945069572, 36), -22.034893326341, 1e-11);
    EXPECT_NEAR(BrZGlGesp(2, 0.1875, 2.6318945069572, 6), -3.3771808328963, 1e-12);
    EXPECT_UNDEF(BrZGlFrei(0, 3, 2.63, 36));
    EXPECT_UNDEF(BrZGlGesp(0, 0.1875, 2.63, 6));

    PruefeTabelle({
        // root of x² + 3 x ln(2.631895 x) - 36 in [0.001, 10]
        {"h frei", [] { return hBrFrei(1, 0.05, 0.15, 10, 10, 1e-4, 4); }, 3.5260559361673, 1e-5},
        // root of x + 0.1875 x ln(2.631895 x) - 6
        {"h gespannt", [] { return hBrGesp(2, 0.05, 0.15, 10, 10, 1e-4, 4, 2); }, 4.1436716938198, 1e-5},
        // n = 7.5 Q / (pi r h sqrt k)
        {"n frei", [] { return BrZErf(1, 0.05, 0.15, 10, 4, 10, 2, 1e-4); }, 22.568408722536, 1e-4},
        {"n gespannt", [] { return BrZErf(2, 0.05, 0.15, 10, 4, 10, 2, 1e-4); }, 19.204579277995, 1e-4},
        {"n Übergang", [] { return BrZErf(3, 0.05, 0.15, 10, 4, 10, 2, 1e-4); }, 19.204579277995, 1e-4},
        {"n GwT 4", [] { return BrZErf(4, 0.05, 0.15, 10, 4, 10, 2, 1e-4); }, U, 0},
        {"n GwT 5", [] { return BrZErf(5, 0.05, 0.15, 10, 4, 10, 2, 1e-4); }, U, 0},
        // c = 15² = 225: F < 0 at both bounds, no root in [0.001, 10]
        {"h frei no root", [] { return hBrFrei(1, 0.05, 0.15, 10, 10, 1e-4, -5); }, U, 0},
        {"n frei no root", [] { return BrZErf(1, 0.05, 0.15, 10, -5, 10, 2, 1e-4); }, U, 0},
        // a negative flow makes a < 0: searched in [-500, -0.001]
        // (the search stops within 1e-6 of the lower bound's magnitude, about 1.3e-5 here)
        {"h frei a < 0", [] { return hBrFrei(1, -0.05, 0.15, 10, 10, 1e-4, 4); }, -13.374859212281, 3e-5},
        {"h gespannt a < 0", [] { return hBrGesp(2, -0.05, 0.15, 10, 10, 1e-4, 4, 2); }, U, 0},
    });
    // The root found makes the residual vanish.
    const double h = hBrFrei(1, 0.05, 0.15, 10, 10, 1e-4, 4);
    EXPECT_NEAR(BrZGlFrei(h, 3, 2.6318945069572, 36), 0, 1e-4);
}

TEST(DnMatheBrunnen, Vakuum)
{
    PruefeTabelle({
        {"LuftFaktorK", [] { return LuftFaktorK(3e-4); }, 0.007, 1e-17},
        // 3600 * 0.007 * pi 0.3 5 * (0.5 100 / 9.81)
        {"QLuftBedarf", [] { return QLuftBedarf(3e-4, 0.3, 5, 0.5); }, 605.26096995767, 1e-9},
        {"puAusQLuft", [] { return puAusQLuft(3e-4, 0.3, 5, QLuftBedarf(3e-4, 0.3, 5, 0.5)); }, 0.5, 1e-14},
        {"rWirkAusPu", [] { return rWirkAusPu(0.1, 0.49); }, 1, 1e-14},
        // 2 0.1 0.5 / 0.049 = 2.040816
        {"dBrWirkAusPu", [] { return dBrWirkAusPu(0.1, 0.5); }, 2.0408163265306, 1e-12},
        {"puAusRWirk", [] { return puAusRWirk(dBrWirkAusPu(0.1, 0.5), 0.2); }, 0.5, 1e-15},
        // -0.1234 ln(1e-3) - 0.7059
        {"pMaxAusK(1e-3)", [] { return pMaxAusK(1e-3); }, 0.14651700142640, 1e-13},
        {"pMaxAusK(1e-4)", [] { return pMaxAusK(1e-4); }, 0.43065600190186, 1e-13},
        {"pMaxAusK(1e-9) bound", [] { return pMaxAusK(1e-9); }, 0.9, 0},
    });
}
