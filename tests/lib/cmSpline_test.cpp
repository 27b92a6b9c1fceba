#include "cmSpline.h"

#include "cmMathe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Knoten {
    double x, y;
};

void Fuelle(TSplineKurve& k, const std::vector<Knoten>& knoten)
{
    for (const Knoten& p : knoten)
        k.AddKnoten(p.x, p.y);
}

std::vector<const TSplineKnoten*> Liste(const TSplineKurve& k)
{
    std::vector<const TSplineKnoten*> res;
    for (const TSplineKnoten* p = k.Kopf.get(); p; p = p->Next.get())
        res.push_back(p);
    return res;
}

constexpr double cTol = 1e-12;

} // namespace

// Knots (0, 0), (1, 1), (2, 0), (3, 1): second derivatives M = 0, -4, 4, 0, so the pieces are
// y = 5/3 x - 2/3 x^3 on [0, 1], 1 - 1/3 dx - 2 dx^2 + 4/3 dx^3 from 1 and
// -1/3 dx + 2 dx^2 - 2/3 dx^3 from 2; the end slope is 5/3 on both sides.
TEST(CmSpline, NaturalSplineMatchesHandWorkedPieces)
{
    TSplineKurve k;
    Fuelle(k, {{0, 0}, {1, 1}, {2, 0}, {3, 1}});
    k.Berechne();
    ASSERT_TRUE(k.Berechnet);

    const auto kn = Liste(k);
    ASSERT_EQ(kn.size(), 4u);
    const double b[] = {5.0 / 3, -1.0 / 3, -1.0 / 3, 5.0 / 3};
    const double c[] = {0, -2, 2, 0};
    const double d[] = {-2.0 / 3, 4.0 / 3, -2.0 / 3, 0};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(kn[i]->b, b[i], cTol);
        EXPECT_NEAR(kn[i]->c, c[i], cTol);
        EXPECT_NEAR(kn[i]->d, d[i], cTol);
    }

    const struct {
        double x, y;
    } werte[] = {
        {0.5, 0.75},    {1.5, 0.5},   {2.5, 0.25},         // inside the pieces
        {-1, -5.0 / 3}, {4, 8.0 / 3},                      // straight continuation on both sides
        {0, 0},         {1, 1},       {2, 0},      {3, 1}, // the knots themselves
    };
    for (const auto& w : werte) {
        SCOPED_TRACE(w.x);
        EXPECT_NEAR(k.Wert(w.x), w.y, cTol);
    }
}

TEST(CmSpline, KnotsOnAStraightLineGiveThatLineEverywhere)
{
    TSplineKurve k;
    Fuelle(k, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    k.Berechne();
    for (const double x : {-5.0, -0.1, 0.7, 1.0, 2.2, 3.0, 10.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(k.Wert(x), x, cTol);
    }
}

// Irregular spacing exercises the elimination over several rows: the pieces must join with equal
// value, slope and curvature at every inner knot, and the curvature must vanish at both ends.
TEST(CmSpline, IrregularKnotsGiveASmoothNaturalCurve)
{
    TSplineKurve k;
    const std::vector<Knoten> knoten = {{0, 2}, {0.5, 1}, {2, 1.5}, {2.5, -1}, {4, 0}, {7, 3}};
    Fuelle(k, knoten);
    k.Berechne();
    const auto kn = Liste(k);
    ASSERT_EQ(kn.size(), knoten.size());

    EXPECT_NEAR(kn.front()->c, 0, cTol);
    for (size_t i = 0; i + 1 < kn.size(); ++i) {
        SCOPED_TRACE(i);
        const TSplineKnoten& a = *kn[i];
        const double h = kn[i + 1]->x - a.x;
        EXPECT_NEAR(((a.d * h + a.c) * h + a.b) * h + a.y, kn[i + 1]->y, 1e-11);
        EXPECT_NEAR(a.b + 2 * a.c * h + 3 * a.d * h * h, kn[i + 1]->b, 1e-11);
        // Half the second derivative at the right end; the last knot's c is 0 (natural end).
        EXPECT_NEAR(a.c + 3 * a.d * h, kn[i + 1]->c, 1e-11);
    }
    // Beyond the last knot: straight line with the end slope.
    const TSplineKnoten& z = *kn.back();
    EXPECT_NEAR(k.Wert(9), z.y + 2 * z.b, 1e-11);
}

TEST(CmSpline, KnotsAreKeptSortedWhateverTheOrderOfAdding)
{
    TSplineKurve aufsteigend;
    TSplineKurve gemischt;
    Fuelle(aufsteigend, {{0, 0}, {1, 2}, {2, 1}, {4, 3}, {5, 0}});
    Fuelle(gemischt, {{4, 3}, {1, 2}, {5, 0}, {0, 0}, {2, 1}});
    aufsteigend.Berechne();
    gemischt.Berechne();

    double vorher = -1e300;
    for (const TSplineKnoten* p : Liste(gemischt)) {
        EXPECT_LT(vorher, p->x);
        vorher = p->x;
    }
    for (double x = -1; x <= 6; x += 0.25)
        EXPECT_EQ(gemischt.Wert(x), aufsteigend.Wert(x)) << x;
}

TEST(CmSpline, KnotWithAnExistingXGoesInFrontOfIt)
{
    TSplineKurve k;
    Fuelle(k, {{0, 0}, {1, 5}, {2, 0}, {1, 7}});
    const auto kn = Liste(k);
    ASSERT_EQ(kn.size(), 4u);
    EXPECT_EQ(kn[1]->y, 7);
    EXPECT_EQ(kn[2]->y, 5);
    EXPECT_EQ(k.LetzterIdx, 3);
}

TEST(CmSpline, ValueIsUndefinedUntilTheCoefficientsAreComputed)
{
    TSplineKurve k;
    EXPECT_EQ(k.Wert(0), cUndef); // empty curve
    k.Berechne();
    EXPECT_FALSE(k.Berechnet);

    Fuelle(k, {{0, 0}, {1, 1}, {2, 0}});
    k.Berechne(); // three knots are too few
    EXPECT_FALSE(k.Berechnet);
    EXPECT_EQ(k.Wert(0.5), cUndef);

    k.AddKnoten(3, 1);
    EXPECT_EQ(k.Wert(0.5), cUndef);
    k.Berechne();
    EXPECT_NEAR(k.Wert(0.5), 0.75, cTol);

    // A further knot invalidates the coefficients until they are computed again.
    k.AddKnoten(4, 0);
    EXPECT_FALSE(k.Berechnet);
    EXPECT_EQ(k.Wert(0.5), cUndef);
    k.Berechne();
    EXPECT_NE(k.Wert(0.5), cUndef);

    k.Clear();
    EXPECT_EQ(k.LetzterIdx, -1);
    EXPECT_EQ(k.Kopf, nullptr);
    EXPECT_FALSE(k.Berechnet);
    EXPECT_EQ(k.Wert(0.5), cUndef);
}

TEST(CmSpline, FiftySecondKnotIsIgnored)
{
    TSplineKurve k;
    for (int i = 0; i < 51; ++i)
        k.AddKnoten(i, (i % 3) * 0.5);
    k.Berechne();
    ASSERT_EQ(k.LetzterIdx, 50);
    ASSERT_TRUE(k.Berechnet);
    const double vorher = k.Wert(20.5);

    k.AddKnoten(20.25, 100);
    EXPECT_EQ(k.LetzterIdx, 50);
    EXPECT_TRUE(k.Berechnet);
    EXPECT_EQ(Liste(k).size(), 51u);
    EXPECT_EQ(k.Wert(20.5), vorher);
    // Every knot lies on the curve, the last one included.
    EXPECT_NEAR(k.Wert(50), (50 % 3) * 0.5, 1e-11);
    EXPECT_NEAR(k.Wert(49), (49 % 3) * 0.5, 1e-11);
}

TEST(CmSpline, NanAbscissaDoesNotBreakTheCurve)
{
    TSplineKurve k;
    Fuelle(k, {{0, 0}, {1, 1}, {2, 0}, {3, 1}});
    k.Berechne();
    EXPECT_TRUE(std::isnan(k.Wert(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_NEAR(k.Wert(1.5), 0.5, cTol);
}

TEST(CmSplineKurven, InitCreatesExactlyTheNumberedEmptyCurves)
{
    TSplineKurven s;
    EXPECT_EQ(s.Kurve(0), nullptr); // empty set

    s.Init(2);
    ASSERT_NE(s.Kurve(1), nullptr);
    s.Kurve(1)->AddKnoten(1, 1);
    s.Init(5);
    EXPECT_EQ(s.MaxIdx, 5);
    for (int i = 0; i <= 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(s.Kurve(i), nullptr);
        EXPECT_EQ(s.Kurve(i)->LetzterIdx, -1);
        EXPECT_EQ(s.Kurve(i)->Kopf, nullptr);
    }
    EXPECT_NE(s.Kurve(0), s.Kurve(1));
    EXPECT_EQ(s.Kurve(-1), nullptr);
    EXPECT_EQ(s.Kurve(6), nullptr);

    s.Done();
    EXPECT_EQ(s.MaxIdx, 0);
    EXPECT_EQ(s.Kopf, nullptr);
    EXPECT_EQ(s.Kurve(0), nullptr);
}

TEST(CmSplineKurven, BerechneComputesOnlyTheNamedCurve)
{
    TSplineKurven s;
    s.Init(1);
    for (int i = 0; i <= 1; ++i)
        for (const double x : {0.0, 1.0, 2.0, 3.0})
            s.Kurve(i)->AddKnoten(x, x * (i + 1));

    s.Berechne(1);
    s.Berechne(2);  // no such curve
    s.Berechne(-1); // no such curve
    EXPECT_EQ(s.Kurve(0)->Wert(1.5), cUndef);
    EXPECT_NEAR(s.Kurve(1)->Wert(1.5), 3, cTol);
}
