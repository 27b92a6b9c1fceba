/*
 * Checks plane and space geometry against results worked out by hand: vector and rectangle records
 * first, then free functions on points, intersections, distances, and finally segments, circles
 * and polygons. The usual pattern is a table of cases walked in a loop, with SCOPED_TRACE naming
 * the row that fails. Results are compared exactly where the arithmetic is exact or the
 * single-precision rounding itself is under test, otherwise within a tolerance. Missing values are
 * expressed by cUndef, and output arguments are preloaded with odd numbers such as 99 or 77, so
 * that an unwanted write shows. The only shared state is the decimal separator, which the text
 * fixture saves and restores.
 */
#include "cmGeo.h"

#include "cmDatei.h"
#include "cmMathe.h"
#include "cmString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// Comparisons with NaN are false, so rows with this value show which way a test falls when its
// conditions cannot hold.
constexpr double cNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double cTol = 1e-12;
const double cWurzel2 = std::sqrt(2.0);

// InitBad changes an existing vector; returning the result by value makes the undefined point
// usable inside an expression.
TVector2 Bad()
{
    TVector2 v;
    v.InitBad();
    return v;
}

// The tolerance applies to x and y separately. A tol of 0 demands equal coordinates, because
// EXPECT_NEAR accepts a difference up to and including its bound.
void ErwartePkt(const TVector2& ist, const TVector2& soll, double tol)
{
    EXPECT_NEAR(ist.x, soll.x, tol);
    EXPECT_NEAR(ist.y, soll.y, tol);
}

// The corner order carries meaning: the area comes out as +1 and the left side of the edges is the
// inside. The first corner is not repeated, so the edge (0, 1) to (0, 0) is implied.
const TRealPolygon cQuadrat = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; // counter-clockwise unit square

} // namespace

// ---------------------------------------------------------------------------------------------
// Vector records
// ---------------------------------------------------------------------------------------------

TEST(CmGeoVector2, EqualityAllowsOneTenThousandthPerCoordinate)
{
    // 1.00005 differs from 1 by half the allowance, 1.0002 by twice the allowance. Two undefined
    // coordinates count as equal, while NaN is not even equal to itself.
    const struct {
        TVector2 a, b;
        bool gleich;
    } faelle[] = {
        {{1.00005, 2}, {1, 2}, true},  {{1.0002, 2}, {1, 2}, false},     {{1, 2.00005}, {1, 2}, true},
        {{1, 1.9998}, {1, 2}, false},  {{cUndef, 0}, {cUndef, 0}, true}, {{cUndef, 0}, {0, 0}, false},
        {{cNaN, 0}, {cNaN, 0}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.a.x << " " << f.a.y);
        EXPECT_EQ(f.a == f.b, f.gleich);
        // The inequality must be the exact opposite, also for NaN, where == is false and !=
        // therefore true.
        EXPECT_EQ(f.a != f.b, !f.gleich);
    }
}

TEST(CmGeoVector2, FactorIsRoundedToSinglePrecision)
{
    // The expected factor is the float nearest to 0.1 widened back to double. 10 times it is about
    // 1.0000000149, which is why the result must differ from 1.0.
    const double f = static_cast<double>(0.1f); // 0.100000001490116...
    const TVector2 v = TVector2(10, -20) * 0.1;
    EXPECT_EQ(v.x, 10 * f);
    EXPECT_EQ(v.y, -20 * f);
    EXPECT_NE(v.x, 1.0);
    const TVector2 w = 0.1 * TVector2(10, -20);
    EXPECT_EQ(w.x, v.x);
    EXPECT_EQ(w.y, v.y);

    // Beyond the float range the factor is an infinity, as the 4-byte conversion gives it.
    const TVector2 gross = TVector2(1, -2) * 1e300;
    // The largest float is about 3.4e38, so 1e300 turns into infinity before the multiplication;
    // the sign of the coordinate is kept.
    EXPECT_EQ(gross.x, std::numeric_limits<double>::infinity());
    EXPECT_EQ(gross.y, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan((TVector2(1, 1) * cNaN).x));

    // These summands are exact binary fractions and no factor is involved, so exact comparison is
    // justified.
    const TVector2 s = TVector2(1.5, 2) + TVector2(-0.5, 3);
    EXPECT_EQ(s.x, 1);
    EXPECT_EQ(s.y, 5);
    const TVector2 d = TVector2(1.5, 2) - TVector2(-0.5, 3);
    EXPECT_EQ(d.x, 2);
    EXPECT_EQ(d.y, -1);
}

TEST(CmGeoVector2, LengthUnitVectorAndNullTest)
{
    EXPECT_EQ(TVector2(3, 4).Betrag(), 5);
    // The difference is (3, 4), so the distance is again the exact 5 of the 3-4-5 triangle.
    EXPECT_EQ(TVector2(1, 1).AbstandVon({4, 5}), 5);

    // 1/5 goes through single precision: 0.2f = 0.200000002980232...
    const TVector2 u = TVector2(3, 4).VUnit();
    EXPECT_EQ(u.x, 3 * static_cast<double>(0.2f));
    EXPECT_EQ(u.y, 4 * static_cast<double>(0.2f));
    EXPECT_NEAR(u.x, 0.6, 1e-7);
    EXPECT_NEAR(u.y, 0.8, 1e-7);
    // A zero or almost zero length must give the zero vector; dividing by it would yield NaN or a
    // direction made of rounding noise.
    for (const TVector2& kurz : {TVector2(0, 0), TVector2(1e-13, 0)}) {
        const TVector2 n = kurz.VUnit();
        EXPECT_EQ(n.x, 0);
        EXPECT_EQ(n.y, 0);
    }

    // The bound of 0.001 is inclusive and holds per coordinate: (0.0009, -0.0009) has a length of
    // about 0.00127 and is still null.
    EXPECT_TRUE(TVector2(0.0009, -0.0009).istNull());
    EXPECT_TRUE(TVector2(0.001, 0).istNull());
    EXPECT_FALSE(TVector2(0.0011, 0).istNull());
    EXPECT_FALSE(TVector2(0, -0.0011).istNull());
}

TEST(CmGeoVector2, UndefinedPoint)
{
    EXPECT_TRUE(Bad().istBad());
    EXPECT_EQ(Bad().x, cUndef);
    EXPECT_EQ(Bad().y, cUndef);
    // One undefined coordinate is enough to make the point undefined. NaN and a huge negative
    // number are not the marker, so they count as defined.
    const struct {
        TVector2 v;
        bool bad;
    } faelle[] = {
        {{cUndef, 1}, true},
        {{1, cUndef}, true},
        {{1, 2}, false},
        {{cNaN, 1}, false},
        {{-1.6999999999999997e308, 0}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.v.x << " " << f.v.y);
        EXPECT_EQ(f.v.istBad(), f.bad);
        EXPECT_EQ(f.v.notBad(), !f.bad);
    }
}

// The text form is what the project file stores for the corners of a pit.
class CmGeoVector2Text : public testing::Test {
  protected:
    void SetUp() override
    {
        // The text form follows the global separator, so the tests fix it to a comma and give the
        // old one back in TearDown.
        alt = DecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(alt); }
    char alt = ',';
};

TEST_F(CmGeoVector2Text, WritesTwoDecimalsWithTheSessionSeparator)
{
    // Two decimals are rounded, not cut: -1234.567 becomes -1234,57. An undefined coordinate
    // leaves its place empty. The exponent form keeps nine digits here, so 12345678901.5 is
    // written as 1,23456789E10 and loses its last places.
    const struct {
        TVector2 v;
        const char* text;
        const char* kompakt;
    } faelle[] = {
        {{1.5, 2}, "(1,50 | 2,00)", "(1,50|2,00)"},
        {{-1234.567, 0.004}, "(-1234,57 | 0,00)", "(-1234,57|0,00)"},
        {{3500123.456, 5600321.004}, "(3500123,46 | 5600321,00)", "(3500123,46|5600321,00)"},
        {{cUndef, 2}, "( | 2,00)", "(|2,00)"},
        {{cUndef, cUndef}, "( | )", "(|)"},
        {{9999999999, 0}, "(9999999999,00 | 0,00)", "(9999999999,00|0,00)"},
        {{12345678901.5, -2e12}, "(1,23456789E10 | -2E12)", "(1,23456789E10|-2E12)"}, // beyond ten digits
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(f.v.ToString(false), f.text);
        // The default argument must mean the form with blanks around the bar.
        EXPECT_EQ(f.v.ToString(), f.text);
        EXPECT_EQ(f.v.ToString(true), f.kompakt);
    }
    // The separator is looked up when the text is written, so a change in the middle of the test
    // takes effect at once.
    SetDecimalSeparator('.');
    EXPECT_EQ(TVector2(1.5, -2).ToString(false), "(1.50 | -2.00)");
}

TEST_F(CmGeoVector2Text, ReadsTheTextForm)
{
    // Comma and point are both accepted while the session separator is a comma, and blanks around
    // the numbers do not matter. The exponent row reads back as 12345678900.
    const struct {
        const char* text;
        TVector2 v;
    } faelle[] = {
        {"(1,50 | 2,00)", {1.5, 2}},
        {"(1,50|2,00)", {1.5, 2}},
        {"(1.5|-2)", {1.5, -2}},               // "." is read as well
        {"[  7,25  |  -0,5  ]", {7.25, -0.5}}, // first and last character skipped whatever they are
        {"(3500123,46 | 5600321,00)", {3500123.46, 5600321}},
        {"(1,23456789E10 | 0,00)", {12345678900, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const TVector2 v(f.text);
        EXPECT_EQ(v.x, f.v.x);
        EXPECT_EQ(v.y, f.v.y);
    }
    // No text or no bar: the undefined point.
    for (const char* text : {"", "(1,5 ; 2)", "1,5 2"}) {
        // Readable numbers do not help without the bar: "1,5 2" gives the undefined point and no
        // error.
        SCOPED_TRACE(text);
        EXPECT_TRUE(TVector2(text).istBad());
    }
    // A coordinate that is no number is a conversion error for the caller.
    for (const char* text : {"( | 2,00)", "(a | 2)", "(1 | )", "(1 | 2,0,0)", "|"}) {
        // "( | 2,00)" is exactly what ToString writes for a point with undefined x, so such a text
        // cannot be read back and the caller must expect the exception.
        SCOPED_TRACE(text);
        // The braces are needed: as a statement, TVector2(text) would declare a new variable named
        // text instead of converting the string.
        EXPECT_THROW(TVector2{text}, EDateiFehler);
    }
}

TEST_F(CmGeoVector2Text, TextReadsBackToTheRoundedPoint)
{
    // 1.005 and 5612345.675 sit at the edge between two roundings, where the loss reaches its
    // largest value of 0.005; the extra 1e-9 below allows for binary representation.
    const TVector2 punkte[] = {{0, 0}, {1.005, -2.499}, {-0.001, 123.456}, {3512345.678, 5612345.675}};
    for (const char sep : {',', '.'}) {
        SetDecimalSeparator(sep);
        for (const TVector2& p : punkte)
            for (const bool kompakt : {false, true}) {
                SCOPED_TRACE(p.ToString(kompakt));
                const TVector2 q(p.ToString(kompakt));
                EXPECT_NEAR(q.x, p.x, 0.005 + 1e-9);
                EXPECT_NEAR(q.y, p.y, 0.005 + 1e-9);
                // Only the first writing may lose digits. Once rounded, a point must give the same
                // text again, or repeated saving would make corners drift.
                EXPECT_EQ(TVector2(q.ToString(kompakt)).ToString(kompakt), q.ToString(kompakt));
            }
    }
}

TEST(CmGeoVector3, RecordOperations)
{
    // The lengths are whole numbers by choice: 1 + 4 + 4 = 9 gives 3, and the difference (2, 3, 6)
    // below gives 7.
    const TVector3 a(1, 2, 2);
    EXPECT_EQ(a.Betrag(), 3);
    EXPECT_EQ(TVector3(1, 1, 1).AbstandVon({3, 4, 7}), 7);

    const TVector3 s = a + TVector3(1, -1, 0.5);
    const TVector3 d = a - TVector3(1, -1, 0.5);
    EXPECT_EQ(s.x, 2);
    EXPECT_EQ(s.y, 1);
    EXPECT_EQ(s.z, 2.5);
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.y, 3);
    EXPECT_EQ(d.z, 1.5);

    // The operator rounds its factor to single precision while MalVec3 keeps the double. 30 times
    // the factor is about 3.00000004 in one case and 3 in the other, so swapping the two would
    // fail the exact checks.
    const TVector3 m = 0.1 * TVector3(10, 20, 30);
    EXPECT_EQ(m.z, 30 * static_cast<double>(0.1f));
    const TVector3 md = MalVec3(0.1, {10, 20, 30}); // double factor
    EXPECT_EQ(md.x, 0.1 * 10);
    EXPECT_EQ(md.z, 0.1 * 30);

    // Plan point: z dropped, both explicitly and by conversion.
    const TVector2 p = TVector3(4, 5, 6).ToVector2();
    const TVector2 q = TVector3(4, 5, 6);
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 5);
    EXPECT_EQ(q.x, 4);
    EXPECT_EQ(q.y, 5);

    // The z coordinate takes part with the same inclusive bound of 0.001, so a vector with zero x
    // and y can still fail the test.
    EXPECT_TRUE(TVector3(0.0009, -0.0009, 0.001).istNull());
    EXPECT_FALSE(TVector3(0, 0, 0.0011).istNull());

    TVector3 b(1, 2, 3);
    EXPECT_FALSE(b.istBad());
    // Only z is undefined here; a check that looked at the plan coordinates alone would miss it.
    b.z = cUndef;
    EXPECT_TRUE(b.istBad());
    b.InitBad();
    EXPECT_EQ(b.x, cUndef);
    EXPECT_EQ(b.y, cUndef);
    EXPECT_EQ(b.z, cUndef);
}

TEST(CmGeoRealRect, InitNormalizeAndCorners)
{
    TRealRect r;
    // Init does not sort its arguments. Width is Right - Left = 2 - 5 = -3 and height is Top -
    // Bottom = 1 - 4 = -3, so a negative size reveals swapped sides.
    r.Init(5, 1, 2, 4); // Left, Top, Right, Bottom as given
    EXPECT_EQ(r.Left, 5);
    EXPECT_EQ(r.Top, 1);
    EXPECT_EQ(r.Right, 2);
    EXPECT_EQ(r.Bottom, 4);
    EXPECT_EQ(r.getWidth(), -3);
    EXPECT_EQ(r.getHeight(), -3);

    // After sorting, Left <= Right and Top >= Bottom: y grows upwards, so Top takes the larger
    // value 4.
    r.Normalize();
    EXPECT_EQ(r.Left, 2);
    EXPECT_EQ(r.Top, 4);
    EXPECT_EQ(r.Right, 5);
    EXPECT_EQ(r.Bottom, 1);
    EXPECT_EQ(r.LeftTop().x, 2);
    EXPECT_EQ(r.LeftTop().y, 4);
    EXPECT_EQ(r.RightTop().x, 5);
    EXPECT_EQ(r.RightTop().y, 4);
    EXPECT_EQ(r.LeftBottom().x, 2);
    EXPECT_EQ(r.LeftBottom().y, 1);
    EXPECT_EQ(r.RightBottom().x, 5);
    EXPECT_EQ(r.RightBottom().y, 1);

    TRealRect q;
    q.Init(TVector2(7, -1), TVector2(3, 2));
    EXPECT_EQ(q.Left, 7);
    EXPECT_EQ(q.Top, -1);
    EXPECT_EQ(q.Right, 3);
    EXPECT_EQ(q.Bottom, 2);

    // Each size depends only on its own two sides: with Left undefined the height is still -1 - 2
    // = -3, until Bottom is lost as well.
    q.Left = cUndef;
    EXPECT_EQ(q.getWidth(), cUndef);
    EXPECT_EQ(q.getHeight(), -3);
    q.Bottom = cUndef;
    EXPECT_EQ(q.getHeight(), cUndef);
}

TEST(CmGeoRealRect, ContainsIsClosedAndTakesEitherOrder)
{
    // normal and verkehrt cover the same area with opposite corner order, so they share one
    // expected column. The third rectangle lacks its left side and must contain no point of the
    // table.
    TRealRect normal;
    normal.Init(0, 2, 4, 0);
    TRealRect verkehrt;
    verkehrt.Init(4, 0, 0, 2); // Left > Right, Bottom > Top
    TRealRect undef;
    undef.Init(cUndef, 2, 4, 0);
    const struct {
        TVector2 p;
        bool drin;
    } faelle[] = {
        {{2, 1}, true},        {{0, 0}, true},       {{4, 2}, true},     {{4.0001, 1}, false},
        {{2, -0.0001}, false}, {{cUndef, 1}, false}, {{cNaN, 1}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x << " " << f.p.y);
        EXPECT_EQ(normal.Contains(f.p), f.drin);
        EXPECT_EQ(verkehrt.Contains(f.p), f.drin);
        EXPECT_FALSE(undef.Contains(f.p));
    }
}

// ---------------------------------------------------------------------------------------------
// Free operations on points and vectors
// ---------------------------------------------------------------------------------------------

TEST(CmGeo, ConstructorsSegmentsAndMatrix)
{
    const TVector3 v = Vector3From2(Vector2(1, 2), 3);
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 2);
    EXPECT_EQ(v.z, 3);
    // Vectors run from the first point to the second, end minus start, which fixes the signs for
    // the functions that build on them.
    const TVector2 ab = VecAB({1, 1}, {4, -3});
    EXPECT_EQ(ab.x, 3);
    EXPECT_EQ(ab.y, -4);
    const TVector3 ab3 = VecAB3(Vector3(1, 1, 1), {2, 3, 4});
    EXPECT_EQ(ab3.z, 3);

    const TSegment2 s = Segment2({1, 1}, {4, 5});
    EXPECT_EQ(SegVektor(s).x, 3);
    EXPECT_EQ(SegVektor(s).y, 4);
    EXPECT_TRUE(SegNotBad(s));
    EXPECT_EQ(SegLaenge(s), 5);
    EXPECT_FALSE(SegNotBad(Segment2({1, 1}, {cUndef, 5})));
    // One undefined coordinate at either end must give an undefined length and not a huge number
    // computed from the marker.
    EXPECT_EQ(SegLaenge(Segment2({1, 1}, {cUndef, 5})), cUndef);
    EXPECT_EQ(SegLaenge(Segment2({1, cUndef}, {4, 5})), cUndef);

    // Row i times v gives component i.
    const TVector3 p = MatMulVec3(Matrix3(1, 2, 3, 4, 5, 6, 7, 8, 10), {1, -1, 2});
    // Traced for v = (1, -1, 2): 1 - 2 + 6 = 5, 4 - 5 + 12 = 11 and 7 - 8 + 20 = 19. Multiplying
    // by columns instead would give other numbers.
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 11);
    EXPECT_EQ(p.z, 19);

    // The scalar product is 8 - 3 = 5 and the cross product -2 - 12 = -14. The cross product is
    // positive when the second vector lies counter-clockwise from the first, as from +x to +y.
    EXPECT_EQ(SkalarProd({2, 3}, {4, -1}), 5);
    EXPECT_EQ(KreuzProd({2, 3}, {4, -1}), -14);
    EXPECT_EQ(KreuzProd({1, 0}, {0, 1}), 1);
}

TEST(CmGeo, PointEquality)
{
    // Two undefined coordinates are equal, but undefined against 0 is not, even with a tolerance
    // as large as 1e300.
    const struct {
        TVector2 p, q;
        double tol;
        bool gleich;
    } faelle[] = {
        {{1, 2}, {1 + 5e-13, 2}, 0, true}, // tolerance 0 means 1e-12
        {{1, 2}, {1 + 5e-12, 2}, 0, false},  {{1, 2}, {1.05, 1.95}, 0.1, true},
        {{1, 2}, {1, 2.2}, 0.1, false},      {{cUndef, 2}, {cUndef, 2}, 0.1, true},
        {{cUndef, 2}, {0, 2}, 1e300, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.q.x << " " << f.q.y << " tol " << f.tol);
        EXPECT_EQ(istPktGleichTol(f.p, f.q, f.tol), f.gleich);
        EXPECT_EQ(PktGleichTol(f.p, f.q, f.tol), f.gleich);
        // Both points get the same z, so the space version must agree with the plan version row by
        // row; differences in z are tested separately below.
        EXPECT_EQ(istPktGleich3Tol(Vector3From2(f.p, 7), Vector3From2(f.q, 7), f.tol), f.gleich);
    }
    EXPECT_TRUE(istPktGleich({1, 2}, {1 + 5e-13, 2 - 5e-13}));
    EXPECT_FALSE(istPktGleich({1, 2}, {1, 2 + 2e-12}));
    EXPECT_TRUE(istPktGleich3({1, 2, 3}, {1, 2, 3 + 5e-13}));
    EXPECT_FALSE(istPktGleich3({1, 2, 3}, {1, 2, 3.001}));
    EXPECT_FALSE(istPktGleich3Tol({1, 2, 3}, {1, 2, 3.2}, 0.1));
}

TEST(CmGeo, ParallelByExactRatio)
{
    // There is no tolerance: (2, 4.000001) against (1, 2) has the ratios 2 and 2.0000005 and is
    // rejected. Equal zero coordinates such as x in (0, 3) and (0, 1) are accepted, but a zero
    // vector is parallel to nothing, not even to another one.
    const struct {
        TVector2 p, q;
        bool parallel;
    } faelle[] = {
        {{2, 4}, {1, 2}, true},         {{-2, -4}, {1, 2}, true}, {{1, 0}, {0, 1}, false},
        {{0, 3}, {0, 1}, true},         {{1, 1}, {0, 0}, false},  {{0, 0}, {0, 0}, false},
        {{2, 4.000001}, {1, 2}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x << " " << f.p.y << " / " << f.q.x << " " << f.q.y);
        EXPECT_EQ(istParallel(f.p, f.q), f.parallel);
    }
}

TEST(CmGeo, AnglesBetweenVectors)
{
    // Rounding can push a cosine slightly beyond 1 or -1, where a plain arc cosine returns NaN;
    // the argument is limited to 0 or pi instead.
    EXPECT_EQ(ArcCosSicher(1.5), 0);
    EXPECT_EQ(ArcCosSicher(1), 0);
    EXPECT_EQ(ArcCosSicher(-2), cPi);
    EXPECT_NEAR(ArcCosSicher(0.5), cPi / 3, cTol);
    EXPECT_NEAR(ArcCosSicher(-0.5), 2 * cPi / 3, cTol);

    // The angle runs from the first vector to the second, counter-clockwise positive, and opposite
    // directions give +180. A zero vector has no direction and yields 0.
    const struct {
        TVector2 p, q;
        double grad;
    } faelle[] = {
        {{1, 0}, {0, 1}, 90},   {{0, 1}, {1, 0}, -90},
        {{1, 0}, {-1, 0}, 180}, {{0, 0}, {1, 0}, 0},
        {{1, 0}, {0, 0}, 0},    {{1, 0}, {3, 3}, 45},
        {{1, 1}, {1, 0}, -45},  {{2, 0}, {-1, -1.7320508075688772}, -120},
        {{5, 5}, {5, 5}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x << " " << f.p.y << " / " << f.q.x << " " << f.q.y);
        EXPECT_NEAR(WinkelDeg(f.p, f.q), f.grad, 1e-5);
        // 2e-7 rad is about 1.1e-5 degrees, so the two checks are almost equally strict.
        EXPECT_NEAR(WinkelRad(f.p, f.q), f.grad * cPi / 180, 2e-7);
    }
}

TEST(CmGeo, NormalTurnsClockwise)
{
    // (x, y) becomes (y, -x) divided by the length: (3, 4) gives (4, -3) / 5. The reciprocal 1/2
    // is exact in single precision, so this row can be strict; 1/3 and 1/5 are not, hence 1e-7
    // below.
    ErwartePkt(NormalVec({0, 2}), {1, 0}, cTol);  // north -> east
    ErwartePkt(NormalVec({-3, 0}), {0, 1}, 1e-7); // west -> north
    ErwartePkt(NormalVec({3, 4}), {0.8, -0.6}, 1e-7);
    // The zero vector has no normal and comes back as exactly zero, which the tolerance 0 demands.
    ErwartePkt(NormalVec({0, 0}), {0, 0}, 0);
}

TEST(CmGeo, RotationAboutACentre)
{
    const double h = std::sqrt(0.5);
    const struct {
        TVector2 p, c;
        double grad;
        TVector2 soll;
    } faelle[] = {
        {{1, 0}, {0, 0}, 90, {0, 1}}, {{1, 0}, {0, 0}, -90, {0, -1}}, {{2, 1}, {1, 1}, 180, {0, 1}},
        {{1, 0}, {0, 0}, 45, {h, h}}, {{13, 7}, {10, 5}, 90, {8, 8}}, {{13, 7}, {10, 5}, 360, {13, 7}},
    };
    // Positive degrees turn counter-clockwise. For (13, 7) about (10, 5) the offset (3, 2) becomes
    // (-2, 3), which gives (8, 8); a turn of 360 must return to the start.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grad);
        ErwartePkt(DrehePkt(f.p, f.c, f.grad), f.soll, 1e-12);
    }
}

TEST(CmGeo, PointAtADistanceInADirection)
{
    const struct {
        TVector2 a;
        double d;
        TVector2 b, soll;
    } faelle[] = {
        {{0, 0}, 5, {0.0005, 0}, {5, 0}}, // B within 0.001 of A: towards +x
        {{1, 1}, 2, {1, 1.0009}, {3, 1}}, {{0, 0}, 5, {0, 10}, {0, 5}},    {{1, 1}, 10, {4, 5}, {7, 9}},
        {{1, 1}, -5, {4, 5}, {-2, -3}},   {{0, 0}, 5, {0.002, 0}, {5, 0}},
    };
    // From (1, 1) towards (4, 5) the direction is (0.6, 0.8), so 10 leads to (7, 9) and -5
    // backwards to (-2, -3). The tight tolerance would not hold with a direction rounded to single
    // precision.
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.b.x << " " << f.b.y);
        ErwartePkt(PktInRichtung(f.a, f.d, f.b), f.soll, cTol);
    }
}

// ---------------------------------------------------------------------------------------------
// Intersections
// ---------------------------------------------------------------------------------------------

TEST(CmGeo, LineAgainstSegment)
{
    // t counts along A-B and may take any value, u counts along C-D and must lie from 0 to 1. With
    // A = (1, 1), B = (0, 0) and the crossing at (3, 3), t is -2, yet the result is true.
    const struct {
        TVector2 a, b, c, d;
        bool ergebnis;
        double t, u;
    } faelle[] = {
        {{0, 0}, {1, 0}, {2, -1}, {2, 1}, true, 2, 0.5},
        {{0, 0}, {1, 0}, {2, 1}, {2, 3}, false, 2, -0.5}, // crossing outside C-D: t and u still written
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, 0.5, 0.5},
        {{0, 0}, {1, 0}, {3, 1}, {3, 0}, true, 3, 1},  // crossing at D
        {{1, 1}, {0, 0}, {3, 3}, {3, 7}, true, -2, 0}, // behind A, at C
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.c.x << " " << f.c.y);
        double t = 99;
        double u = 99;
        EXPECT_EQ(SchnittGeradeStrecke(f.a, f.b, f.c, f.d, t, u), f.ergebnis);
        EXPECT_NEAR(t, f.t, cTol);
        EXPECT_NEAR(u, f.u, cTol);
    }
    // Parallel and zero-length: false, nothing written.
    for (const TVector2& d : {TVector2(5, 3), TVector2(2, 3)}) {
        // With C = (2, 3), the first end point makes C-D parallel to the line and the second
        // shrinks it to a point. The preset 99 must survive in both cases.
        double t = 99;
        double u = 99;
        EXPECT_FALSE(SchnittGeradeStrecke({0, 0}, {1, 0}, {2, 3}, d, t, u));
        EXPECT_EQ(t, 99);
        EXPECT_EQ(u, 99);
    }
}

TEST(CmGeo, CrossingOfTwoLines)
{
    // The third row crosses where x/2 + 1/2 = -2x + 5, so x = 4.5 / 2.5 = 1.8 and y = 1.4. The
    // rows with 77 expect no crossing.
    const struct {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool ergebnis;
        double x, y;
    } faelle[] = {
        {0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
        {0, 0, 1, 0, 5, -1, 5, 1, true, 5, 0},    // the lines are extended beyond both segments
        {1, 1, 3, 2, 0, 5, 1, 3, true, 1.8, 1.4}, // y = x/2 + 1/2 and y = -2x + 5
        {0, 0, 1, 0, 0, 1, 3, 1, false, 77, 77},  // parallel
        {0, 0, 1, 1, 2, 2, 5, 5, false, 77, 77},  // the same line
        {1, 1, 1, 1, 0, 0, 3, 5, false, 77, 77},  // first line degenerate
        {0, 0, 3, 5, 2, 2, 2, 2, false, 77, 77},  // second line degenerate
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x1 << " " << f.y1 << " " << f.x3 << " " << f.y3);
        // The coordinates are preset because a call that returns false must leave them alone; a
        // caller can keep an earlier value in them.
        double x = 77;
        double y = 77;
        EXPECT_EQ(SchnittGeraden(f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, f.x4, f.y4, x, y), f.ergebnis);
        EXPECT_NEAR(x, f.x, 1e-12);
        EXPECT_NEAR(y, f.y, 1e-12);

        TVector2 p(77, 77);
        // The segment form must give the same answers, including the untouched point; its segments
        // only define the two lines and do not limit the crossing.
        EXPECT_EQ(
            SchnittSegGeraden(Segment2({f.x1, f.y1}, {f.x2, f.y2}), Segment2({f.x3, f.y3}, {f.x4, f.y4}), p),
            f.ergebnis);
        ErwartePkt(p, {f.x, f.y}, 1e-12);
    }
}

TEST(CmGeo, CrossingOfTwoSegments)
{
    // A miss leaves p in one of two states: undefined when the crossing lies outside S1, unchanged
    // when it lies outside S2 or the segments are parallel. So the return value has to be checked
    // before p is used.
    const struct {
        TSegment2 s1, s2;
        bool ergebnis;
        TVector2 p;
    } faelle[] = {
        {{{0, 0}, {4, 0}}, {{2, -1}, {2, 1}}, true, {2, 0}},
        {{{0, 0}, {1, 0}}, {{2, -1}, {2, 1}}, false, {cUndef, cUndef}}, // outside S1: undefined point
        {{{0, 0}, {4, 4}}, {{0, 4}, {4, 0}}, true, {2, 2}},
        {{{0, 0}, {4, 0}}, {{4, 0}, {4, 3}}, true, {4, 0}},    // touching at the ends
        {{{0, 0}, {4, 0}}, {{2, 1}, {2, 3}}, false, {55, 55}}, // outside S2: not written
        {{{0, 0}, {4, 0}}, {{0, 1}, {4, 1}}, false, {55, 55}}, // parallel: not written
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.s2.A.x << " " << f.s2.A.y);
        TVector2 p(55, 55);
        EXPECT_EQ(SchnittStrecken(f.s1, f.s2, p), f.ergebnis);
        if (f.p.istBad())
            EXPECT_TRUE(p.istBad());
        else
            ErwartePkt(p, f.p, 1e-12);
    }
    // The parameter along S1 is applied in single precision: t = 1/3 on a 3000 m segment.
    TVector2 p;
    ASSERT_TRUE(SchnittStrecken({{0, 0}, {3000, 0}}, {{1000, -1}, {1000, 1}}, p));
    // 1/3 as a float is about 0.33333334, so x becomes about 1000.00003. The error grows with the
    // length of the segment and stays below 1e-4 here.
    EXPECT_EQ(p.x, 3000 * static_cast<double>(static_cast<float>(1.0 / 3)));
    EXPECT_NEAR(p.x, 1000, 1e-4);
}

TEST(CmGeo, LineAgainstEllipseAndCircle)
{
    // The two parameters come in ascending order whichever way the line runs: from x = -2 to 2 the
    // unit circle is met at -1 and 1, thus 0.25 and 0.75. They are not limited to 0..1, a tangent
    // gives one value twice, and a miss sets both to undefined.
    const struct {
        TVector2 a, b, m;
        double rx, ry;
        bool ergebnis;
        double t1, t2;
    } faelle[] = {
        {{-2, 0}, {2, 0}, {0, 0}, 1, 1, true, 0.25, 0.75},
        {{2, 0}, {-2, 0}, {0, 0}, 1, 1, true, 0.25, 0.75},
        {{-4, 0}, {4, 0}, {0, 0}, 2, 1, true, 0.25, 0.75},                          // along the long axis
        {{0, -2}, {0, 2}, {0, 0}, 2, 1, true, 0.25, 0.75},                          // along the short axis
        {{-2, 1}, {2, 1}, {0, 0}, 1, 1, true, 0.5, 0.5},                            // tangent
        {{10, 4}, {11, 4}, {10, 3}, 4, 2, true, -std::sqrt(12.0), std::sqrt(12.0)}, // x^2/16 = 3/4
        {{10, 5}, {11, 5}, {10, 3}, 4, 2, true, 0, 0},                              // tangent at the top
        {{-2, 2}, {2, 2}, {0, 0}, 1, 1, false, cUndef, cUndef},                     // miss
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.a.x << " " << f.a.y << " rx " << f.rx);
        double t1 = 99;
        double t2 = 99;
        EXPECT_EQ(SchnittGeradeEllipse(f.a, f.b, f.m, f.rx, f.ry, t1, t2), f.ergebnis);
        EXPECT_NEAR(t1, f.t1, 1e-12);
        EXPECT_NEAR(t2, f.t2, 1e-12);
        // A circle is the ellipse with equal radii, so these rows are run through the circle
        // function too; the parameters are preset again so that old results cannot pass.
        if (f.rx == f.ry) {
            t1 = t2 = 99;
            EXPECT_EQ(SchnittGeradeKreis(f.a, f.b, f.m, f.rx, t1, t2), f.ergebnis);
            EXPECT_NEAR(t1, f.t1, 1e-12);
            EXPECT_NEAR(t2, f.t2, 1e-12);
        }
    }
    // Degenerate line or ellipse: false, nothing written.
    double t1 = 99;
    double t2 = 99;
    // All three calls share t1 and t2, so the checks afterwards catch a write by any of them.
    EXPECT_FALSE(SchnittGeradeKreis({1, 1}, {1, 1}, {0, 0}, 2, t1, t2));
    EXPECT_FALSE(SchnittGeradeKreis({-2, 0}, {2, 0}, {0, 0}, 0, t1, t2));
    EXPECT_FALSE(SchnittGeradeEllipse({-2, 0}, {2, 0}, {0, 0}, 1, 0, t1, t2));
    EXPECT_EQ(t1, 99);
    EXPECT_EQ(t2, 99);
}

// ---------------------------------------------------------------------------------------------
// Distances, feet and nearest points
// ---------------------------------------------------------------------------------------------

TEST(CmGeo, FootOfThePerpendicular)
{
    // The foot belongs to the infinite line: (5, 1) above the segment from 0 to 4 has its foot at
    // (5, 0), beyond the end B.
    const struct {
        TVector2 p, a, b, fuss;
    } faelle[] = {
        {{5, 1}, {0, 0}, {4, 0}, {5, 0}},     {{1, 0}, {0, 0}, {1, 1}, {0.5, 0.5}},
        {{0.3, 0}, {0, 1}, {1, 1}, {0.3, 1}}, {{0, 0}, {2, 0}, {0, 2}, {1, 1}},
        {{7, -3}, {2, 5}, {2, 9}, {2, -3}},   {{1, 1}, {0, 0}, {2, 2}, {1, 1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x << " " << f.p.y);
        ErwartePkt(LotFusspunkt(f.p, f.a, f.b), f.fuss, 1e-12);
    }
    // |AB|^2 below 1e-6: no line, undefined foot and distance.
    EXPECT_TRUE(LotFusspunkt({5, 5}, {0, 0}, {0.0009, 0.0003}).istBad());
    // 0.0011 squared is 1.21e-6 and still makes a line, while 0.0009 and 0.0003 together give only
    // 0.9e-6.
    EXPECT_FALSE(LotFusspunkt({5, 5}, {0, 0}, {0.0011, 0}).istBad());
    EXPECT_EQ(AbstandPktGerade({5, 5}, {0, 0}, {0.0009, 0.0003}), cUndef);
}

TEST(CmGeo, DistancesToLineAndSegment)
{
    // Three meanings of distance side by side: to the infinite line, along the perpendicular if
    // its foot lies on the segment, and to the nearest point of the segment. For (5, 1) they are
    // 1, undefined and the distance sqrt(2) to B.
    const struct {
        TVector2 p, a, b;
        double gerade, lot, strecke;
    } faelle[] = {
        {{5, 1}, {0, 0}, {4, 0}, 1, cUndef, cWurzel2}, // beyond B
        {{2, 3}, {0, 0}, {4, 0}, 3, 3, 3},
        {{-3, 4}, {0, 0}, {4, 0}, 4, cUndef, 5},                // before A
        {{4.05, 1}, {0, 0}, {4, 0}, 1, 1, std::hypot(0.05, 1)}, // foot within 0.1 of B
        {{0, 0}, {2, 0}, {0, 2}, cWurzel2, cWurzel2, cWurzel2},
        {{3, 4}, {0, 0}, {0, 0}, cUndef, cUndef, 5}, // A = B
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x << " " << f.p.y);
        const double g = AbstandPktGerade(f.p, f.a, f.b);
        const double l = AbstandLotStrecke(f.p, f.a, f.b);
        // Undefined is a result of its own here, so it is compared exactly and not within a
        // tolerance.
        if (istBad(f.gerade))
            EXPECT_EQ(g, cUndef);
        else
            EXPECT_NEAR(g, f.gerade, 1e-12);
        if (istBad(f.lot))
            EXPECT_EQ(l, cUndef);
        else
            EXPECT_NEAR(l, f.lot, 1e-12);
        EXPECT_NEAR(AbstandPktStrecke(f.p, f.a, f.b), f.strecke, 1e-12);
    }
}

TEST(CmGeo, NearestPointOfASegment)
{
    // Feet beyond an end are pulled back to that end: (6, -2) would have its foot at (6, 0) and
    // gets (4, 0). A segment without length answers with its only point and does not divide by
    // zero.
    const struct {
        TVector2 a, b, p, soll;
    } faelle[] = {
        {{0, 0}, {4, 0}, {-1, 3}, {0, 0}}, {{0, 0}, {4, 0}, {6, -2}, {4, 0}},
        {{0, 0}, {4, 0}, {1, 3}, {1, 0}},  {{0, 0}, {2, 2}, {2, 0}, {1, 1}},
        {{1, 1}, {1, 1}, {5, 5}, {1, 1}}, // zero-length segment
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x << " " << f.p.y);
        // The version with single coordinates and the one with a segment must not drift apart, so
        // both get the same rows.
        ErwartePkt(NaechsterPktXY(f.a.x, f.a.y, f.b.x, f.b.y, f.p.x, f.p.y), f.soll, 1e-12);
        ErwartePkt(NaechsterPktStrecke(Segment2(f.a, f.b), f.p), f.soll, 1e-12);
    }

    // The point moves by the given distance towards the nearest point of the segment. From (5, 4)
    // that is the end (2, 0), exactly 5 away, so it lands there; a negative distance moves it
    // away.
    ErwartePkt(PktZurStrecke({0, 3}, 1, {-1, 0}, {1, 0}), {0, 2}, 1e-12);
    ErwartePkt(PktZurStrecke({5, 4}, 5, {0, 0}, {2, 0}), {2, 0}, 1e-12); // towards the end B
    ErwartePkt(PktZurStrecke({0, 3}, -1, {-1, 0}, {1, 0}), {0, 4}, 1e-12);
    // A point on the segment has no direction.
    EXPECT_TRUE(PktZurStrecke({0, 0}, 1, {-1, 0}, {1, 0}).istBad());

    // The radius has a small allowance: 1.005 still passes for radius 1, 1.02 no longer does.
    EXPECT_TRUE(PktImRadius({0, 0}, {1.005, 0}, 1));
    EXPECT_TRUE(PktImRadius({0, 0}, {0, 3}, 3));
    EXPECT_FALSE(PktImRadius({0, 0}, {1.02, 0}, 1));
}

// ---------------------------------------------------------------------------------------------
// Tests on segments and circles
// ---------------------------------------------------------------------------------------------

TEST(CmGeo, PointOnSegment)
{
    // The unscaled cross product makes the permitted sideways gap shrink with length: for length 4
    // and tolerance 0.1 it is 0.025, so 0.02 passes and 0.05 does not. Close to an end point the
    // distance to that point decides instead, which lets (4.05, 0.05) through.
    const struct {
        TVector2 p, a, b;
        double tol;
        bool drauf;
    } faelle[] = {
        {{2, 0.05}, {0, 0}, {4, 0}, 0.1, false}, // cross product 4 x 0.05 = 0.2 is not scaled
        {{2, 0.02}, {0, 0}, {4, 0}, 0.1, true},
        {{4.05, 0.05}, {0, 0}, {4, 0}, 0.1, true}, // within tol of B
        {{5, 0}, {0, 0}, {4, 0}, 0.1, false},
        {{-0.5, 0}, {0, 0}, {4, 0}, 0.1, false},
        {{0, 2}, {0, 0}, {0, 4}, 0.1, true}, // vertical: parameter from y
        {{0, 2}, {0, 4}, {0, 0}, 0, true},
        {{1, 1}, {0, 0}, {2, 2}, 0, true},
        {{1, 1 + 1e-9}, {0, 0}, {2, 2}, 0, false}, // tolerance 0 means 1e-12
        {{1, 1}, {3, 3}, {3, 3}, 0.1, false},      // zero-length segment away from P
        {{3, 3.05}, {3, 3}, {3, 3}, 0.1, true},
        {{cUndef, 0}, {0, 0}, {4, 0}, 0.1, false},
        {{cNaN, 0}, {0, 0}, {4, 0}, 0.1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x << " " << f.p.y << " on " << f.a.x << " " << f.a.y);
        EXPECT_EQ(PktAufStrecke(f.p, f.a, f.b, f.tol), f.drauf);
    }
}

TEST(CmGeo, ParallelSegmentsWithinAnAngle)
{
    // Gives a vector of length 10 at the given angle. The loop below uses 30 degrees as the base
    // direction, so the first segment is not parallel to an axis.
    auto richtung = [](double grad) { return TVector2(10 * CosDeg(grad), 10 * SinDeg(grad)); };
    // Opposite directions count as parallel. The rows fix different limits: near 0 a deviation of
    // 0.3 degrees already fails, near 180 one of 0.4 still passes and 0.6 fails.
    const struct {
        double grad;
        bool parallel;
    } faelle[] = {
        {0, true},     {0.15, true},  {-0.15, true},  {0.3, false}, {180, true},
        {179.6, true}, {180.4, true}, {179.4, false}, {90, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grad);
        EXPECT_EQ(StreckenParallel({1, 1}, TVector2(1, 1) + richtung(30), {5, 0},
                                   TVector2(5, 0) + richtung(30 + f.grad)),
                  f.parallel);
    }
    // A segment without length is parallel to everything here, the opposite of istParallel, where
    // a zero vector is parallel to nothing.
    EXPECT_TRUE(StreckenParallel({1, 1}, {1, 1}, {0, 0}, {0, 5})); // zero length
}

TEST(CmGeo, SegmentContainedInAnother)
{
    // The result is true when neither segment has both its feet on the other. Sideways distance
    // plays no part: the segment at y = 1 counts as contained, as does the crossing one, whose
    // feet coincide.
    const struct {
        TVector2 a, b, c, d;
        bool nichtEnthalten;
    } faelle[] = {
        {{0, 0}, {4, 0}, {1, 0}, {2, 0}, false}, // C-D inside A-B
        {{1, 0}, {2, 0}, {0, 0}, {4, 0}, false}, // A-B inside C-D
        {{0, 0}, {4, 0}, {1, 1}, {2, 1}, false}, // beside it, but both feet on A-B
        {{0, 0}, {4, 0}, {0, 0}, {4, 0}, false},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, true},   // overlapping only in part
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, true},   // apart on one line
        {{0, 0}, {4, 0}, {2, -1}, {2, 1}, false}, // crossing: both feet at (2, 0)
        {{0, 0}, {4, 0}, {3, -1}, {5, 1}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.c.x << " " << f.c.y << " " << f.d.x << " " << f.d.y);
        EXPECT_EQ(NichtEnthalten(f.a, f.b, f.c, f.d), f.nichtEnthalten);
    }
}

TEST(CmGeo, RelationOfTwoCircles)
{
    // By the rows, 1 is crossing, 2 touching from outside, 3 one inside the other, 4 touching from
    // inside, 5 a common centre and 6 apart. With distance 1 and radii 3 and 2, 3 - 2 = 1 gives 4.
    // Identical circles give 4 and not 5, centres 0.0005 apart count as common, and NaN ends in 6.
    const struct {
        TVector2 m1, m2;
        double r1, r2;
        int lage;
    } faelle[] = {
        {{0, 0}, {5, 0}, 3, 2, 2},     {{0, 0}, {5, 0}, 3, 3, 1},      {{1, 1}, {1, 1}, 1, 2, 5},
        {{0, 0}, {10, 0}, 1, 2, 6},    {{0, 0}, {0.5, 0}, 3, 1, 3},    {{0, 0}, {1, 0}, 3, 2, 4},
        {{2, 2}, {2, 2}, 1.5, 1.5, 4}, {{0, 0}, {0.0005, 0}, 1, 3, 5}, {{0, 0}, {3, 4}, 1, 4, 2},
        {{0, 0}, {cNaN, 0}, 1, 2, 6},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.m2.x << " " << f.r1 << " " << f.r2);
        EXPECT_EQ(KreisLage(f.m1, f.m2, f.r1, f.r2), f.lage);
    }
}

// ---------------------------------------------------------------------------------------------
// Polygons
// ---------------------------------------------------------------------------------------------

TEST(CmGeo, OffsetLineTurnsClockwise)
{
    // The new line starts at the given point, has the given length and takes the direction of s
    // turned clockwise by a. For (3, 4), length 2 and a = 0 that adds (1.2, 1.6) to (5, 5).
    const struct {
        TSegment2 s;
        double a;
        TVector2 ende;
    } faelle[] = {
        {{{0, 0}, {1, 0}}, -cPi / 2, {5, 7}}, // east: left is north
        {{{0, 0}, {1, 0}}, cPi / 2, {5, 3}},  {{{0, 0}, {1, 0}}, 0, {7, 5}},
        {{{0, 0}, {0, 1}}, -cPi / 2, {3, 5}}, // north: left is west
        {{{0, 1}, {0, 0}}, -cPi / 2, {7, 5}}, // south: left is east
        {{{0, 0}, {3, 4}}, 0, {6.2, 6.6}},    {{{0, 0}, {3, 4}}, -cPi / 2, {3.4, 6.2}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.s.B.x << " " << f.s.B.y << " a " << f.a);
        const TSegment2 v = VersatzLinie(f.s, {5, 5}, 2, f.a);
        // The start point is passed through without arithmetic, so no tolerance is granted.
        ErwartePkt(v.A, {5, 5}, 0);
        ErwartePkt(v.B, f.ende, 1e-12);
    }
}

TEST(CmGeo, OffsetPolygon)
{
    // The side is meant in walking direction, so for counter-clockwise corners left is inwards,
    // and a negative distance swaps sides. In the triangle row (4, 0) is 3 right of the centre (1,
    // 1) and 1 below; halved, it lands at (2.5, 0.5).
    const struct {
        const char* name;
        TRealPolygon src;
        bool links;
        double d;
        TRealPolygon soll;
    } faelle[] = {
        {"square inwards", cQuadrat, true, 0.1, {{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}}},
        {"square outwards", cQuadrat, false, 0.1, {{-0.1, -0.1}, {1.1, -0.1}, {1.1, 1.1}, {-0.1, 1.1}}},
        {"square outwards by a negative distance",
         cQuadrat,
         true,
         -0.1,
         {{-0.1, -0.1}, {1.1, -0.1}, {1.1, 1.1}, {-0.1, 1.1}}},
        // 3-4-5 triangle, incircle radius 1 about (1, 1): offset by 0.5 it shrinks to half its size
        // about that centre.
        {"triangle", {{0, 0}, {4, 0}, {0, 3}}, true, 0.5, {{0.5, 0.5}, {2.5, 0.5}, {0.5, 2}}},
        // Clockwise corners: left is outside.
        {"clockwise square",
         {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
         true,
         0.1,
         {{-0.1, -0.1}, {-0.1, 1.1}, {1.1, 1.1}, {1.1, -0.1}}},
        // A corner in the middle of a straight edge moves with the edge.
        {"corner on an edge",
         {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}},
         true,
         0.1,
         {{0.1, 0.1}, {0.5, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}}},
        {"corner on the closing edge",
         {{0, 0.5}, {0, 0}, {1, 0}, {1, 1}, {0, 1}},
         true,
         0.1,
         {{0.1, 0.5}, {0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}}},
        // Degenerate outlines keep their corners.
        {"two corners", {{0, 0}, {4, 0}}, true, 1, {{0, 0}, {4, 0}}},
        {"one corner", {{2, 3}}, true, 1, {{2, 3}}},
        {"empty", {}, true, 1, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TRealPolygon dst; // sized by the routine
        PolygonVersatz(f.src, dst, f.links, f.d);
        // The sizes must agree before the loop indexes both polygons, so a mismatch ends the test
        // here.
        ASSERT_EQ(dst.size(), f.soll.size());
        for (size_t i = 0; i < dst.size(); ++i) {
            SCOPED_TRACE(i);
            ErwartePkt(dst[i], f.soll[i], 1e-12);
        }
    }

    // A rotated, far-off rectangle with a corner on an edge: the offset stays a rectangle.
    TRealPolygon src;
    // The corners are turned by 33 degrees and moved to coordinates in the millions, so no edge is
    // parallel to an axis and the differences between corners are small against their values.
    for (const TVector2& p :
         {TVector2(0, 0), TVector2(20, 0), TVector2(40, 0), TVector2(40, 10), TVector2(0, 10)})
        src.push_back(DrehePkt(p, {0, 0}, 33) + TVector2(3500000, 5600000));
    TRealPolygon dst(7, TVector2(1, 1)); // a wrongly sized target is resized
    PolygonVersatz(src, dst, true, 2);
    ASSERT_EQ(dst.size(), src.size());
    // The expected corners are given before rotation and shift, 2 inside the 40 by 10 rectangle;
    // the middle corner (20, 0) moves straight up to (20, 2).
    const TVector2 soll[] = {{2, 2}, {20, 2}, {38, 2}, {38, 8}, {2, 8}};
    for (size_t i = 0; i < dst.size(); ++i) {
        SCOPED_TRACE(i);
        // Near 5.6 million neighbouring doubles are about 1e-9 apart, so 1e-12 as used above would
        // be out of reach.
        ErwartePkt(dst[i], DrehePkt(soll[i], {0, 0}, 33) + TVector2(3500000, 5600000), 1e-6);
    }
}

TEST(CmGeo, PolygonArea)
{
    // The area carries a sign: counter-clockwise is positive, clockwise negative. The L shape
    // gives 2 x 1 + 1 x 1 = 3. A repeated first corner adds an edge of zero length and changes
    // nothing, and fewer than three corners give 0.
    const struct {
        TRealPolygon poly;
        double flaeche;
    } faelle[] = {
        {cQuadrat, 1},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, -1},
        {{{0, 0}, {4, 0}, {0, 3}}, 6},
        {{{0, 0}, {4, 0}, {0, 3}, {0, 0}}, 6}, // closed copy: same area
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {{{0, 0}, {1, 0}, {2, 0}}, 0},
        {{{0, 0}, {1, 1}}, 0},
        {{}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.poly.size());
        EXPECT_NEAR(PolygonFlaeche(f.poly), f.flaeche, 1e-12);
    }
}

TEST(CmGeo, ClosingAPolygon)
{
    const TRealPolygon z = PolygonSchliessen(cQuadrat);
    ASSERT_EQ(z.size(), 5u);
    EXPECT_EQ(z.back().x, 0);
    EXPECT_EQ(z.back().y, 0);
    EXPECT_EQ(PolygonSchliessen(z).size(), 6u); // appended even when already closed
    // An empty polygon has no first corner to append and must stay empty.
    EXPECT_TRUE(PolygonSchliessen({}).empty());
}

TEST(CmGeo, PointInPolygon)
{
    // The L shape is not convex: (1.5, 1.5) lies inside its bounding box but in the notch, so a
    // box test alone would be wrong.
    const TRealPolygon l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}; // L shape
    // Only two of the four sides belong to the square, so a point on the common edge of two
    // neighbouring squares is not counted for both.
    const struct {
        TVector2 p;
        TRealPolygon poly;
        bool drin;
    } faelle[] = {
        {{0.5, 0.5}, cQuadrat, true},
        {{1.5, 0.5}, cQuadrat, false},
        {{0.5, -0.5}, cQuadrat, false},
        {{0, 0.5}, cQuadrat, true}, // left and bottom edges belong to the square,
        {{0.5, 0}, cQuadrat, true},
        {{1, 0.5}, cQuadrat, false}, // right and top edges do not
        {{0.5, 1}, cQuadrat, false},
        {{0.5, 1.5}, l, true},
        {{1.5, 1.5}, l, false},
        {{1.5, 0.5}, l, true},
        {{0.5, 0.5}, {{0, 0}, {1, 1}}, false},
        {{0.5, 0.5}, {}, false},
        {{cNaN, 0.5}, cQuadrat, false},
        {{cUndef, 0.5}, cQuadrat, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x << " " << f.p.y << " in " << f.poly.size());
        EXPECT_EQ(PktInPolygon(f.p, f.poly), f.drin);
    }

    // One corner at x = 1.8 is enough to reject the second triangle. An empty inner polygon has no
    // corner that could lie outside and is accepted, whereas an empty outer one contains no point.
    EXPECT_TRUE(PolygonInPolygon({{0.2, 0.2}, {0.8, 0.2}, {0.5, 0.9}}, cQuadrat));
    EXPECT_FALSE(PolygonInPolygon({{0.2, 0.2}, {1.8, 0.2}, {0.5, 0.9}}, cQuadrat));
    EXPECT_TRUE(PolygonInPolygon({}, cQuadrat));
    EXPECT_FALSE(PolygonInPolygon({{0.5, 0.5}}, {}));
}

TEST(CmGeo, PointNearTheBorder)
{
    // Both sides of the border count, inside and outside. (3, 0.05) is only 0.05 from the line
    // through the bottom edge, but 2 from the edge itself, so the distance must be taken to the
    // segment.
    const struct {
        TVector2 p;
        double d;
        bool nahe;
    } faelle[] = {
        {{0.5, 0.05}, 0.1, true},   {{0.5, -0.05}, 0.1, true},
        {{0.5, 0.5}, 0.1, false},   {{0.05, 0.5}, 0.1, true}, // closing edge (0, 1) -> (0, 0)
        {{0.5, 0.25}, 0.25, false},                           // strictly closer than d
        {{0.5, 0.2}, 0.3, true},    {{3, 0.05}, 0.1, false},  // foot far beyond the edge
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x << " " << f.p.y);
        EXPECT_EQ(PktNaheRand(f.p, cQuadrat, f.d), f.nahe);
    }
    EXPECT_FALSE(PktNaheRand({0, 0}, {}, 1));
    EXPECT_FALSE(PktNaheRand({0, 0}, {{0, 0}}, 1)); // a single corner has no edge
}

TEST(CmGeo, PolygonsOnOneSideOfALine)
{
    // rechts and links keep clear of the line x = 0, oben and unten of y = 0; quer has corners on
    // both sides of x = 0 and must spoil the result.
    const TRealPolygon rechts = {{1, 0}, {2, 0}, {2, 1}, {1, 1}};
    const TRealPolygon links = {{-2, 0}, {-1, 0}, {-1, 1}, {-2, 1}};
    const TRealPolygon oben = {{0, 2}, {1, 2}, {1, 3}};
    const TRealPolygon unten = {{0, -2}, {1, -3}, {-1, -3}};
    const TRealPolygon quer = {{-1, 0}, {1, 0}, {1, 1}};
    const TRealPolygon amRand = {{0, 0}, {1, 0}, {1, 1}}; // one corner on the line x = 0
    // Each polygon has to stay on one side of the line, but both may share that side, and a corner
    // on the line does no harm. The diagonal row is false although y = x cuts neither polygon: a
    // slanting line is not evaluated.
    const struct {
        const char* name;
        TRealPolygon p1, p2;
        TVector2 a, b;
        bool einseitig;
    } faelle[] = {
        {"either side of x = 0", rechts, links, {0, 0}, {0, 1}, true},
        {"both right of x = 0", rechts, amRand, {0, 0}, {0, 5}, true},
        {"above and below y = 0", oben, unten, {0, 0}, {1, 0}, true},
        {"one across x = 0", rechts, quer, {0, 0}, {0, 1}, false},
        {"diagonal line decides nothing", rechts, links, {0, 0}, {1, 1}, false},
        {"line points too close", rechts, links, {0, 0}, {0.005, 0.009}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(PolygoneEinseitig(f.p1, f.p2, f.a, f.b), f.einseitig);
    }
    // Undefined or NaN corners neither crash nor count as one side.
    EXPECT_FALSE(PolygoneEinseitig({{1, 0}, {cNaN, 0}, {-1, 0}}, links, {0, 0}, {0, 1}));
}

TEST(CmGeo, PolygonAndCircle)
{
    // The corners are sqrt(0.5), about 0.7071, from the centre: a radius of exactly that still
    // encloses them, 0.7 does not.
    EXPECT_TRUE(PolygonInKreis(cQuadrat, {0.5, 0.5}, std::sqrt(0.5)));
    EXPECT_FALSE(PolygonInKreis(cQuadrat, {0.5, 0.5}, 0.7));
    EXPECT_TRUE(PolygonInKreis({}, {0, 0}, 0));

    // A circle of radius 1 about the centre reaches past the corners at 0.7071 and so crosses no
    // edge; a crossing test alone would accept it. Radius 0.35 at x = 0.3 fails only at the
    // implied closing edge, which must not be forgotten.
    const struct {
        TVector2 m;
        double r;
        bool drin;
    } faelle[] = {
        {{0.3, 0.5}, 0.35, false},                           // crosses the closing edge (0, 1) -> (0, 0)
        {{0.3, 0.5}, 0.25, true},  {{1.5, 0.5}, 0.1, false}, // centre outside
        {{0.5, 0.5}, 0.5, true},   // touching all four edges does not count as crossing
        {{0.5, 0.5}, 1, false},    // no edge crossed, but larger than the square
        {{0.8, 0.8}, 0.25, false}, // crosses the right and the top edge
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.m.x << " " << f.m.y << " r " << f.r);
        EXPECT_EQ(KreisInPolygon(f.m, f.r, cQuadrat), f.drin);
    }
    // Without corners there are no edges to cross, so the empty polygon needs its own answer, and
    // it is false.
    EXPECT_FALSE(KreisInPolygon({0, 0}, 1, {}));
}
