// Diagram curves: values between the knots of every printed curve, the choice and interpolation
// between curves of a family, the limits of the abscissa and of the curve parameter, and the closed-form
// companions.
#include "dnMatheTestHilfe.h"
#include "dnParam.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

bool KurvenLeer()
{
    return Kurven.Kopf == nullptr && Kurven.Kurve(0) == nullptr;
}

} // namespace

// Between the knots every curve is the natural cubic spline through the printed points. The
// expected values were worked out apart from the program: the spline's second derivatives from
// the tridiagonal system (zero at both ends) solved in exact fractions, then evaluated at the point;
// each lies between its neighbouring knots as read off the printed diagram (in brackets), but for
// the slight overshoot of the spline where C1 levels off. A wrong
// knot, a wrong end condition or a curve taken from the wrong row moves them far beyond 1e-9.
TEST(DnParam, ZwischenDenKnotenDieNatuerlicheSpline)
{
    constexpr double tol = 1e-9;
    PruefeTabelle({
        {"C1(0.4) [0, 0.8]", [] { return ChapmanC1(0.4); }, 0.4619442661219726, tol},
        {"C1(0.9) [0.8, 0.89]", [] { return ChapmanC1(0.9); }, 0.8514063503063904, tol},
        {"C1(2.5) [1, 1.01], overshoot", [] { return ChapmanC1(2.5); }, 1.0105902575138606, tol},
        {"C1(5) [1.01, 1.01], overshoot", [] { return ChapmanC1(5); }, 1.0103561788736504, tol},
        {"C2(0.01375) [1.425, 1]", [] { return ChapmanC2(0.01375); }, 1.1932653203929622, tol},
        {"C2(0.075) [0.8125, 0.6]", [] { return ChapmanC2(0.075); }, 0.6851176385761737, tol},
        {"C2(0.125) [0.6, 0.5]", [] { return ChapmanC2(0.125); }, 0.5429816204746087, tol},
        {"Barron(0.06) [1, 0.5]", [] { return BarronFaktor(0.06); }, 0.7515188825036618, tol},
        {"Barron(0.3) [0.3, 0.14]", [] { return BarronFaktor(0.3); }, 0.18867460173256165, tol},
        {"Barron(0.75) [0.03, 0.01]", [] { return BarronFaktor(0.75); }, 0.01979737178953549, tol},
        // Seepage length: on a curve of the family (p = 0, 0.1, 0.2, 0.4) and halfway between the
        // curves 0.1 and 0.2 (mean of both splines).
        {"Sickerstrecke(1.5, 0) [0.42, 0.2083]", [] { return SickerstreckeChapman(1.5, 0); },
         0.27662105261327674, tol},
        {"Sickerstrecke(0.75, 0.1) [0.553, 0.303]", [] { return SickerstreckeChapman(0.75, 0.1); },
         0.41224455513844144, tol},
        {"Sickerstrecke(1.25, 0.2) [0.196, 0.096]", [] { return SickerstreckeChapman(1.25, 0.2); },
         0.1377125546198122, tol},
        {"Sickerstrecke(0.75, 0.15)", [] { return SickerstreckeChapman(0.75, 0.15); }, 0.34425238375742817,
         tol},
        {"Sickerstrecke(0.75, 0.4) [0.21, 0.0733]", [] { return SickerstreckeChapman(0.75, 0.4); },
         0.11990498823185149, tol},
        // Davidenkoff n on the curves t/R = 0.2 and 0.6, and halfway between 0.4 and 0.6.
        {"nDavidenkoff(0.3, 0.2) [1.766, 1.696]", [] { return nDavidenkoff(0.3, 0.2); }, 1.7301100961538463,
         tol},
        {"nDavidenkoff(1.1, 0.6) [1.36, 1.333]", [] { return nDavidenkoff(1.1, 0.6); }, 1.345673076923077,
         tol},
        {"nDavidenkoff(0.7, 0.5)", [] { return nDavidenkoff(0.7, 0.5); }, 1.453410096153846, tol},
        // Breitenöder on the curves p = 0.9 and 0.5, and halfway between 0.25 and 0.
        {"Breitenoeder(0.3, 0.9) [1.2625, 1.22875]", [] { return BreitenoederFaktor(0.3, 0.9); },
         1.245066593035343, tol},
        {"Breitenoeder(0.8, 0.5) [1.425, 1.375]", [] { return BreitenoederFaktor(0.8, 0.5); },
         1.3965033783783785, tol},
        {"Breitenoeder(0.05, 0.125)", [] { return BreitenoederFaktor(0.05, 0.125); }, 1.6336120315748441,
         tol},
    });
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
