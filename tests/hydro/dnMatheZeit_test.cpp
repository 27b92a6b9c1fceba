// Well function against the exponential integral E1, the table of the well function against the
// direct integral, its inverse, lead times, the time-dependent radius of influence and Davidenkoff.
#include "dnMatheTestHilfe.h"
#include "dnParam.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double U = cUndef;
constexpr long double cGamma = 0.57721566490153286060651209008240243L;

// E1(u) to about 1e-18 relative: the power series -gamma - ln u - sum (-u)^k / (k k!) below 1,
// the continued fraction e^-u / (u + 1 - 1² / (u + 3 - 2² / (u + 5 - ...))) from 1 on.
long double E1(long double u)
{
    if (u < 1) {
        long double summe = 0;
        long double glied = 1; // (-u)^k / k!
        for (int k = 1; k < 100; ++k) {
            glied *= -u / k;
            summe += glied / k;
        }
        return -cGamma - std::log(u) - summe;
    }
    long double t = 0;
    for (int k = 400; k >= 1; --k)
        t = static_cast<long double>(k) * k / (u + 2 * k + 1 - t);
    return std::exp(-u) / (u + 1 - t);
}

// Third derivative of e^-x / x.
long double F3(long double x)
{
    return -std::exp(-x) * (1 / x + 3 / (x * x) + 6 / (x * x * x) + 6 / (x * x * x * x));
}

// Aquifer for the time functions: k = 1e-4 m/s, m = 10 m, S = 0.2; Q / (4 pi k m) = 0.7957747 m.
constexpr double k_ = 1e-4, m_ = 10, S_ = 0.2;

} // namespace

TEST(DnMatheZeit, BrunnenfunktionGegenE1)
{
    // The computation differs from E1 by what its rules leave out, which fixes each row's expected
    // value and tolerance:
    // - below 1e-4, W = -0.5772 - ln u: E1 + (gamma - 0.5772) - u, up to the next term u² / 4;
    // - up to 1 the series to the 15th power: E1 + (gamma - 0.5772) (1.5665e-5), the truncation
    //   below u^16 / (16 16!) = 3e-15;
    // - above 1 Simpson's rule from u to 20: E1(u) - E1(20) plus Simpson's error
    //   h^4 / 180 (f'''(20) - f'''(u)), h = (20 - u) / 2N, which holds to within a tenth;
    // - from 20 on 0.
    const long double dKonst = cGamma - 0.5772L;
    const double us[] = {1e-8, 1e-5, 9.9e-5, 1e-4, 1e-3, 0.01, 0.1, 0.5, 0.999, 1,  1 + 1e-9, 1.5, 2,
                         2.5,  3,    4,      4.5,  5,    7,    10,  15,  19.5,  20, 20.5,     30,  1e6};
    for (double u : us) {
        long double soll = 0;
        long double tol = 0;
        if (u < 1e-4) {
            soll = E1(u) + dKonst - u;
            tol = u * u / 4 + 1e-13L;
        }
        else if (u <= 1) {
            soll = E1(u) + dKonst;
            tol = 1e-13L;
        }
        else if (u < 20) {
            const int N = u <= 2 ? 50 : u <= 4 ? 40 : u <= 5 ? 30 : 20;
            const long double h = (20 - static_cast<long double>(u)) / (2 * N);
            const long double fehler = h * h * h * h / 180 * (F3(20) - F3(u));
            soll = E1(u) - E1(20) + fehler;
            tol = fehler / 10 + 1e-15L;
        }
        EXPECT_NEAR(Brunnenfunktion(u), static_cast<double>(soll), static_cast<double>(tol)) << "u = " << u;
    }
}

TEST(DnMatheZeit, BrunnenfunktionWerteUndGrenzen)
{
    PruefeTabelle({
        // -0.5772 + 11.5129; the series at 1; Simpson with N = 50 at 2.
        {"W(1e-5)", [] { return Brunnenfunktion(1e-5); }, 10.9357, 5e-5},
        {"W(1)", [] { return Brunnenfunktion(1); }, 0.2194, 5e-5},
        {"W(2)", [] { return Brunnenfunktion(2); }, 0.0489, 5e-5},
        {"W(0)", [] { return Brunnenfunktion(0); }, U, 0},
        // From 20 on the integral would run backwards and turn negative: 0 instead.
        {"W(25)", [] { return Brunnenfunktion(25); }, 0, 0},
        {"W(inf)", [] { return Brunnenfunktion(HUGE_VAL); }, 0, 0},
        {"ExpDurchX(1)", [] { return ExpDurchX(1); }, 0.367879441171442, 1e-15},
        // Simpson is exact for cubics: x³ over [0, 2] with 2 intervals, 1/3 (0 + 8 + 4) = 4.
        {"Simpson x³",
         [] {
             double I = 0;
             SimpsonIntegral(0, 2, 1, I, [](double x) { return x * x * x; });
             return I;
         },
         4, 1e-14},
        // x^4 over [0, 1] with 4 intervals: 0.25 / 3 (1 + 4 (0.25^4 + 0.75^4) + 2 0.5^4) = 0.2005208.
        {"Simpson x^4",
         [] {
             double I = 0;
             SimpsonIntegral(0, 1, 2, I, [](double x) { return x * x * x * x; });
             return I;
         },
         0.200520833333333, 1e-14},
        {"Simpson n = 0",
         [] {
             double I = 0;
             SimpsonIntegral(0, 1, 0, I, ExpDurchX);
             return I;
         },
         U, 0},
    });
}

TEST(DnMatheZeit, BrunnenfunktionTabelleGleichDirektemIntegral)
{
    // Up to 1 and from 20 on the fast and the direct way are one computation: equal to the bit.
    // Between, the table reproduces the exact Simpson sum; the direct double sum carries rounding
    // noise of up to 4e-14 relative (near u = 20), which bounds the difference.
    std::vector<double> us;
    for (int i = 0; i <= 100000; ++i)
        us.push_back(1e-8 * std::pow(30 / 1e-8, i / 100000.0));
    for (int i = 1; i < 100000; ++i)
        us.push_back(1 + 19.0 * i / 100000);
    for (double grenze : {1.0, 2.0, 4.0, 5.0, 20.0}) {
        us.push_back(grenze);
        us.push_back(std::nextafter(grenze, 0.0));
        us.push_back(std::nextafter(grenze, 100.0));
    }
    int ungleich = 0;
    double maxRel = 0;
    double maxRelBei = 0;
    for (double u : us) {
        const double schnell = Brunnenfunktion(u);
        const double direkt = BrunnenfunktionDirekt(u);
        if (u <= 1 || u >= 20) {
            if (schnell != direkt) ++ungleich;
        }
        else if (std::abs(schnell - direkt) > maxRel * std::abs(direkt)) {
            maxRel = std::abs(schnell - direkt) / std::abs(direkt);
            maxRelBei = u;
        }
    }
    EXPECT_EQ(ungleich, 0);
    EXPECT_LE(maxRel, 5e-14) << "bei u = " << maxRelBei;
}

TEST(DnMatheZeit, BrunnenfunktionInv)
{
    // The root finder stops once |W(u) - W| <= 1e-7 or the interval is below 1e-10 u, so u is met
    // within 1e-7 / |W'(u)| = 1e-7 u e^u (and 1e-10 u).
    for (double u0 : {1e-8, 1e-5, 1e-3, 0.1, 0.5, 1.5, 3.0, 8.0}) {
        const double W = Brunnenfunktion(u0);
        const double u = BrunnenfunktionInv(W);
        ASSERT_FALSE(istBad(u)) << "u0 = " << u0;
        EXPECT_LE(std::abs(Brunnenfunktion(u) - W), 1e-7) << "u0 = " << u0;
        EXPECT_NEAR(u, u0, 1.1e-7 * u0 * std::exp(u0) + 1e-10 * u0) << "u0 = " << u0;
    }
    // Above W(1e-24) = 54.68 there is no u; W = 0 is met at the upper bound 20.
    EXPECT_UNDEF(BrunnenfunktionInv(60));
    EXPECT_EQ(BrunnenfunktionInv(0), 20);

    // The inverse finds the same u as a search over the direct integral.
    for (int i = 0; i <= 200; ++i) {
        const double W = 1e-9 * std::pow(54 / 1e-9, i / 200.0);
        double uDirekt = 0;
        double f = 0;
        const int32_t code = Bisektion(1e-24, 20, 1e-10, 500, uDirekt, f,
                                       [W](double x) { return BrunnenfunktionDirekt(x) - W; });
        const double u = BrunnenfunktionInv(W);
        if (code == 0)
            EXPECT_EQ(u, uDirekt) << "W = " << W;
        else
            EXPECT_UNDEF(u);
    }
}

TEST(DnMatheZeit, TheisCooperJacobUndVorlaufzeit)
{
    const double Q = 0.01;               // Q / (4 pi k m) = 0.795774715459477
    const double q1 = 4 * cPi * k_ * m_; // the flow at which Q / (4 pi k m) = 1
    PruefeTabelle({
        {"QDurch4PiT", [&] { return QDurch4PiT(Q, k_, m_); }, 0.795774715459477, 1e-15},
        {"QDurch4PiT(k = 0)", [&] { return QDurch4PiT(Q, 0, m_); }, U, 0},
        // 0.7957747 W(1), W(1) = 0.2193996 from the series.
        {"AbsTheis", [&] { return AbsTheis(Q, k_, m_, 1); }, 0.174592653702538, 1e-14},
        // 10² 0.2 / (4 1e-4 10 86400).
        {"uTheis", [] { return uTheis(86400, k_, m_, S_, 10); }, 0.0578703703703704, 1e-15},
        // x = 1 / 0.7957747 = 1.2566371; 10² 0.2 / (2.25e-3) e^x / 3600 = 8.67552 h.
        {"ZeitCooperJacob", [&] { return ZeitCooperJacob(1, Q, S_, k_, m_, 10); }, 8.67552005996477, 1e-11},
        // x = 709.8 would overflow; 709.7 still gives a finite time: 1e-6 / 2.25e-3 e^709.7 / 3600.
        {"ZeitCooperJacob(x = 709.8)", [&] { return ZeitCooperJacob(709.8, q1, 1e-6, k_, m_, 1); }, U, 0},
        {"ZeitCooperJacob(x = 709.7)", [&] { return ZeitCooperJacob(709.7, q1, 1e-6, k_, m_, 1) / 1e301; },
         2.04319015762986, 1e-12},
        // Free aquifer: 1 m drawdown counts as 1 - 1 / 20 = 0.95 m of confined theory: 8.14719 h.
        {"ZeitBisAbsFrei", [&] { return ZeitBisAbsFrei(Q, S_, 1, k_, m_, 10); }, 8.14719275142980, 1e-11},
        {"ZeitBisAbsGesp", [&] { return ZeitBisAbsGesp(Q, S_, 1, k_, m_, 10); }, 8.67552005996477, 1e-11},
        {"ZeitBisAbsFrei(Q = 0)", [&] { return ZeitBisAbsFrei(0, S_, 1, k_, m_, 10); }, U, 0},
        {"ZeitBisAbsGesp(Q < 0)", [&] { return ZeitBisAbsGesp(-Q, S_, 1, k_, m_, 10); }, U, 0},
        // In days, by aquifer type.
        {"ZeitBisAbsenkung(1)", [&] { return ZeitBisAbsenkung(1, Q, S_, 1, k_, m_, 10); },
         8.14719275142980 / 24, 1e-12},
        {"ZeitBisAbsenkung(5)", [&] { return ZeitBisAbsenkung(5, Q, S_, 1, k_, m_, 10); },
         8.14719275142980 / 24, 1e-12},
        {"ZeitBisAbsenkung(3)", [&] { return ZeitBisAbsenkung(3, Q, S_, 1, k_, m_, 10); },
         8.67552005996477 / 24, 1e-12},
        {"ZeitBisAbsenkung(6)", [&] { return ZeitBisAbsenkung(6, Q, S_, 1, k_, m_, 10); }, U, 0},
        // f = 1: 100² 0.2 / (2.25e-3) s = 10.288 d; f = 2: 100 10 0.2 / 2.25e-3 s.
        {"VorlZeitGruppe(f = 1)", [] { return VorlZeitGruppe(100, 10, S_, k_, m_, 1); }, 10.2880658436214,
         1e-12},
        {"VorlZeitGruppe(f = 2)", [] { return VorlZeitGruppe(100, 10, S_, k_, m_, 2); }, 1.02880658436214,
         1e-12},
        {"VorlZeitGruppe(m = 0)", [] { return VorlZeitGruppe(100, 10, S_, k_, 0, 1); }, U, 0},
        // Conversions: 10 - sqrt(100 - 90); 2 - 4 / 20; and back again.
        {"AbsFreiAusGesp(4.5, 10)", [] { return AbsFreiAusGesp(4.5, 10); }, 6.83772233983162, 1e-13},
        {"AbsFreiAusGesp(6, 10)", [] { return AbsFreiAusGesp(6, 10); }, U, 0},
        {"AbsGespAusFrei(2, 10)", [] { return AbsGespAusFrei(2, 10); }, 1.8, 1e-15},
        {"Frei(Gesp(2))", [] { return AbsFreiAusGesp(AbsGespAusFrei(2, 10), 10); }, 2, 1e-14},
    });
}

TEST(DnMatheZeit, ZeitabhaengigeReichweite)
{
    // With Q = 4 pi k m the target of the inverse is sR itself. sR = W(0.01) = 4.0379452 gives
    // u = 0.01 and 2 sqrt(u) = 0.2 (within 1e-7 / |W'| / sqrt(u) = 1e-8).
    const double q1 = 4 * cPi * k_ * m_;
    const double sR = 4.03794524143965;
    PruefeTabelle({
        {"ZweiWurzelU", [&] { return ZweiWurzelU(sR, k_, m_, q1); }, 0.2, 2e-8},
        {"ZweiWurzelU(W above 54.68)", [&] { return ZweiWurzelU(60, k_, m_, q1); }, U, 0},
        {"ZweiWurzelU(Q = 0)", [&] { return ZweiWurzelU(sR, k_, m_, 0); }, U, 0},
        // 0.2 sqrt(86400 1e-3 1 / 0.2) = 0.2 sqrt(432).
        {"RwTsRest", [&] { return RwTsRest(k_, S_, m_, 1, sR, q1); }, 4.15692193816531, 5e-7},
        {"RwTsRest(no u)", [&] { return RwTsRest(k_, S_, m_, 1, 60, q1); }, U, 0},
        {"RwTsRest(t < 0)", [&] { return RwTsRest(k_, S_, m_, -1, sR, q1); }, U, 0},
        {"RwTsRest(Q < 0)", [&] { return RwTsRest(k_, S_, m_, 1, sR, -q1); }, U, 0},
        // 2 sqrt(432 ln 10); q = 100 percent is drawn at the well itself.
        {"RwTqRest(10 %)", [] { return RwTqRest(k_, S_, m_, 1, 10); }, 63.0782612370832, 1e-12},
        {"RwTqRest(100 %)", [] { return RwTqRest(k_, S_, m_, 1, 100); }, 0, 0},
        {"RwTqRest(0 %)", [] { return RwTqRest(k_, S_, m_, 1, 0); }, U, 0},
        {"RwTqRest(t < 0)", [] { return RwTqRest(k_, S_, m_, -1, 10); }, U, 0},
    });
}

TEST(DnMatheZeit, Davidenkoff)
{
    // Pit 10 m x 40 m (sides given either way), R = 50, k = 1e-4, T = 20, s = 10: t = 10,
    // B / R = 0.2 and t / R = 0.2 lie on knots, so m = (5 0.2 + 2) / 3 = 1 and n = 1.766;
    // Q = 1e-4 10² (1 (1 + 1) + 40 / 50 (1 + 1.766)) = 0.042128 m³/s.
    TGwL gwl;
    gwl.kd.k = 1e-4;
    gwl.TSt = 20;
    TBauGr bg;
    bg.GrB = 40;
    bg.GrL = 10;
    bg.Rw = 50;
    bg.hAbs = 10;
    const TDavidErg e = BerechneDavidenkoff(gwl, bg);
    EXPECT_NEAR(e.t, 10, 1e-15);
    EXPECT_NEAR(e.m, 1, 1e-15);
    EXPECT_NEAR(e.n, 1.766, 1e-12);
    EXPECT_NEAR(e.Q, 0.042128, 1e-15);
    EXPECT_NEAR(QDavidenkoff(1e-4, 10, 10, 40, 1, 1.766, 50), 0.042128, 1e-15);

    // B = 10, L = 40, R = 100, s = t = 3: m = 1.79 sqrt(0.1) + 0.2 = 0.766048 and
    // Q = 1e-4 9 (0.766048 2 + 0.4 (1 + n)) with n between the first two curves.
    gwl.TSt = 10;
    bg.Rw = 100;
    bg.hAbs = 3;
    const TDavidErg e2 = BerechneDavidenkoff(gwl, bg);
    const double n2 = nDavidenkoff(0.1, 0.03);
    EXPECT_NEAR(e2.t, 3, 1e-15);
    EXPECT_NEAR(e2.m, 0.766047701170140, 1e-14);
    EXPECT_NEAR(e2.n, n2, 0);
    EXPECT_GT(n2, 1.846);
    EXPECT_LT(n2, 2);
    EXPECT_NEAR(e2.Q, 9e-4 * (0.766047701170140 * 2 + 0.4 * (1 + n2)), 1e-15);

    PruefeTabelle({
        {"tDavidenkoff(10, 5)", [] { return tDavidenkoff(10, 5); }, 5, 0},
        {"tDavidenkoff(10, 7)", [] { return tDavidenkoff(10, 7); }, 3, 1e-15},
        {"tDavidenkoff(10, 10)", [] { return tDavidenkoff(10, 10); }, 0, 0},
        // A drawdown below the aquiclude would give a negative depth: undefined instead.
        {"tDavidenkoff(10, 12)", [] { return tDavidenkoff(10, 12); }, U, 0},
        {"tDavidenkoff(10, -1)", [] { return tDavidenkoff(10, -1); }, U, 0},
        {"tDavidenkoff(0, 5)", [] { return tDavidenkoff(0, 5); }, U, 0},
        {"tDavidenkoff(10, 0)", [] { return tDavidenkoff(10, 0); }, U, 0},
    });

    // No inflow without a depth (T = 0, s = T, s > T) or without a radius of influence.
    struct TOhneQ {
        const char* name;
        double TSt, hAbs, Rw;
    };
    for (const TOhneQ& c : {TOhneQ{"T = 0", 0, 3, 100}, TOhneQ{"s = T", 10, 10, 100},
                            TOhneQ{"s > T", 10, 12, 100}, TOhneQ{"R = 0", 10, 3, 0}}) {
        gwl.TSt = c.TSt;
        bg.hAbs = c.hAbs;
        bg.Rw = c.Rw;
        EXPECT_UNDEF(BerechneDavidenkoff(gwl, bg).Q) << c.name;
    }
}

TEST(DnMatheZeit, DavidenkoffUebernehmen)
{
    // OK writes the four values and the unit flag when the inflow changed (an undefined value
    // differs from a defined one) or the unit changed; otherwise nothing changes.
    struct TUebFall {
        const char* name;
        double QNeu, QAlt;
        bool QStd, perHour;
        bool ergebnis;
    };
    const TUebFall faelle[] = {
        {"new value", 0.04, U, false, false, true},         {"value changed", 0.04, 0.03, true, true, true},
        {"value lost", U, 0.04, false, false, true},        {"unit changed", 0.04, 0.04, true, false, true},
        {"nothing changed", 0.04, 0.04, true, true, false}, {"both undefined", U, U, false, false, false},
    };
    for (const TUebFall& c : faelle) {
        SCOPED_TRACE(c.name);
        TBauGr bg;
        bg.QDavid = c.QAlt;
        bg.tDavid = 99;
        bool perHour = c.perHour;
        const TDavidErg e{c.QNeu, 3, 0.766, 1.9};
        EXPECT_EQ(UebernimmDavidenkoff(e, c.QStd, bg, perHour), c.ergebnis);
        if (c.ergebnis) {
            EXPECT_EQ(perHour, c.QStd);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(bg.QDavid), std::bit_cast<std::uint64_t>(c.QNeu));
            EXPECT_EQ(bg.tDavid, 3);
            EXPECT_EQ(bg.mDavid, 0.766);
            EXPECT_EQ(bg.nDavid, 1.9);
        }
        else {
            EXPECT_EQ(perHour, c.perHour);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(bg.QDavid), std::bit_cast<std::uint64_t>(c.QAlt));
            EXPECT_EQ(bg.tDavid, 99);
        }
    }
}

TEST(DnMatheZeit, UndefinierteEingaben)
{
    // Every input these routines test, given as the undefined value.
    const double q1 = 4 * cPi * k_ * m_;
    TGwL gwl;
    gwl.kd.k = 1e-4;
    gwl.TSt = 10;
    TBauGr bg;
    bg.GrB = 10;
    bg.GrL = 40;
    bg.Rw = 100;
    bg.hAbs = 3;
    auto davidQ = [gwl, bg](auto aendern) {
        TGwL g = gwl;
        TBauGr b = bg;
        aendern(g, b);
        return BerechneDavidenkoff(g, b).Q;
    };
    PruefeTabelle({
        {"BrunnenfunktionInv(W = U)", [] { return BrunnenfunktionInv(U); }, U, 0},
        {"QDurch4PiT(Q = U)", [] { return QDurch4PiT(U, k_, m_); }, U, 0},
        {"QDurch4PiT(k = U)", [] { return QDurch4PiT(0.01, U, m_); }, U, 0},
        {"QDurch4PiT(m = U)", [] { return QDurch4PiT(0.01, k_, U); }, U, 0},
        {"ZeitCooperJacob(m = U)", [] { return ZeitCooperJacob(1, 0.01, S_, k_, U, 10); }, U, 0},
        {"ZeitBisAbsFrei(s = U)", [] { return ZeitBisAbsFrei(0.01, S_, U, k_, m_, 10); }, U, 0},
        {"ZeitBisAbsFrei(Q = U)", [] { return ZeitBisAbsFrei(U, S_, 1, k_, m_, 10); }, U, 0},
        {"ZeitBisAbsFrei(m = U)", [] { return ZeitBisAbsFrei(0.01, S_, 1, k_, U, 10); }, U, 0},
        {"ZeitBisAbsGesp(s = U)", [] { return ZeitBisAbsGesp(0.01, S_, U, k_, m_, 10); }, U, 0},
        {"ZeitBisAbsGesp(Q = U)", [] { return ZeitBisAbsGesp(U, S_, 1, k_, m_, 10); }, U, 0},
        {"ZeitBisAbsenkung(s = U)", [] { return ZeitBisAbsenkung(2, 0.01, S_, U, k_, m_, 10); }, U, 0},
        {"VorlZeitGruppe(R = U)", [] { return VorlZeitGruppe(U, 10, S_, k_, m_, 1); }, U, 0},
        {"VorlZeitGruppe(ARe = U)", [] { return VorlZeitGruppe(100, U, S_, k_, m_, 1); }, U, 0},
        {"VorlZeitGruppe(S = U)", [] { return VorlZeitGruppe(100, 10, U, k_, m_, 1); }, U, 0},
        {"VorlZeitGruppe(k = U)", [] { return VorlZeitGruppe(100, 10, S_, U, m_, 1); }, U, 0},
        {"VorlZeitGruppe(m = U)", [] { return VorlZeitGruppe(100, 10, S_, k_, U, 1); }, U, 0},
        {"ZweiWurzelU(sR = U)", [&] { return ZweiWurzelU(U, k_, m_, q1); }, U, 0},
        {"ZweiWurzelU(k = U)", [&] { return ZweiWurzelU(4, U, m_, q1); }, U, 0},
        {"ZweiWurzelU(m = U)", [&] { return ZweiWurzelU(4, k_, U, q1); }, U, 0},
        {"ZweiWurzelU(Q = U)", [] { return ZweiWurzelU(4, k_, m_, U); }, U, 0},
        {"RwTsRest(t = U)", [&] { return RwTsRest(k_, S_, m_, U, 4, q1); }, U, 0},
        {"RwTsRest(sR = U)", [&] { return RwTsRest(k_, S_, m_, 1, U, q1); }, U, 0},
        {"RwTsRest(Q = U)", [] { return RwTsRest(k_, S_, m_, 1, 4, U); }, U, 0},
        {"RwTqRest(k = U)", [] { return RwTqRest(U, S_, m_, 1, 10); }, U, 0},
        {"RwTqRest(m = U)", [] { return RwTqRest(k_, S_, U, 1, 10); }, U, 0},
        {"RwTqRest(t = U)", [] { return RwTqRest(k_, S_, m_, U, 10); }, U, 0},
        {"RwTqRest(q = U)", [] { return RwTqRest(k_, S_, m_, 1, U); }, U, 0},
        {"AbsFreiAusGesp(s' = U)", [] { return AbsFreiAusGesp(U, 10); }, U, 0},
        {"AbsFreiAusGesp(H = U)", [] { return AbsFreiAusGesp(2, U); }, U, 0},
        {"AbsGespAusFrei(s = U)", [] { return AbsGespAusFrei(U, 10); }, U, 0},
        {"AbsGespAusFrei(H = U)", [] { return AbsGespAusFrei(2, U); }, U, 0},
        {"tDavidenkoff(T = U)", [] { return tDavidenkoff(U, 3); }, U, 0},
        {"tDavidenkoff(s = U)", [] { return tDavidenkoff(10, U); }, U, 0},
        {"Davidenkoff Q(k = U)", [&] { return davidQ([](TGwL& g, TBauGr&) { g.kd.k = U; }); }, U, 0},
        {"Davidenkoff Q(T = U)", [&] { return davidQ([](TGwL& g, TBauGr&) { g.TSt = U; }); }, U, 0},
        {"Davidenkoff Q(s = U)", [&] { return davidQ([](TGwL&, TBauGr& b) { b.hAbs = U; }); }, U, 0},
        {"Davidenkoff Q(GrB = U)", [&] { return davidQ([](TGwL&, TBauGr& b) { b.GrB = U; }); }, U, 0},
        {"Davidenkoff Q(GrL = U)", [&] { return davidQ([](TGwL&, TBauGr& b) { b.GrL = U; }); }, U, 0},
        {"Davidenkoff Q(R = U)", [&] { return davidQ([](TGwL&, TBauGr& b) { b.Rw = U; }); }, U, 0},
    });
}
