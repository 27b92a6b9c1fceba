/*
 * Checks the numeric routines of cmMathe.h against hand-worked results, mostly by walking tables
 * of local Case structs, one loop per table. Each loop passes a row to the routine and compares
 * the return value, or the variables it wrote, with the row's expected columns; SCOPED_TRACE names
 * the row when a check fails. The sentinel cUndef runs through nearly all tables, since a routine
 * must either report it, pass it on or refuse it. The tests share just the constants and
 * SameDouble below, so they can run in any order.
 */
#include "cmMathe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

// Expected values were worked by hand from the rules of each routine. Where a routine promises the
// double nearest to a decimal result, the comparison is exact (tolerance 0).

namespace {

// A NaN compares unequal even to itself, so rows that expect one need SameDouble or std::isnan;
// EXPECT_EQ would fail on a correct result.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// The two direct neighbours of cUndef. They catch a test for the sentinel that uses a threshold or
// a tolerance instead of exact equality.
const double kBelowUndef = -1.6999999999999997e308;  // next float towards zero
const double kBeyondUndef = -1.7000000000000001e308; // next float away from zero

// Same value, or both NaN; also tells +0 from -0.
bool SameDouble(double a, double b)
{
    // One NaN against a number is a mismatch, two NaNs match. Without this line the == below would
    // reject a NaN that was expected.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // 0.0 == -0.0 is true, so the sign bit has to be compared separately.
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Undefined value
// ---------------------------------------------------------------------------------------------

TEST(CmMatheUndef, BitPatternIsExact)
{
    uint64_t bits = 0;
    // memcpy reads the stored bits without converting the value, and without the aliasing
    // violation of a pointer cast.
    std::memcpy(&bits, &cUndef, sizeof bits);
    // The exponent field is 0x7FE, one below the 0x7FF of infinities and NaN, so cUndef is an
    // ordinary finite number. Arithmetic and comparisons accept it without complaint, which is why
    // the routines have to test for it.
    EXPECT_EQ(bits, 0xFFEE42D130773B76ull);
}

// The neighbours, both infinities, NaN and the positive 1.7e308 all count as defined. notBad must
// be the exact opposite of istBad in each row.
TEST(CmMatheUndef, OnlyTheExactValueIsUndefined)
{
    struct Case {
        double x;
        bool bad;
    };
    const Case cases[] = {{cUndef, true}, {kBelowUndef, false}, {kBeyondUndef, false}, {kNaN, false},
                          {-kInf, false}, {kInf, false},        {0.0, false},          {1.7e308, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(istBad(c.x), c.bad);
        EXPECT_EQ(notBad(c.x), !c.bad);
    }
}

TEST(CmMatheUndef, MultiValueTestsSeeUndefInEveryPosition)
{
    EXPECT_FALSE(istBad2(1, 2));
    EXPECT_FALSE(istBad3(1, 2, 3));
    EXPECT_FALSE(istBad4(1, 2, 3, 4));
    EXPECT_TRUE(notBad2(1, 2));
    EXPECT_TRUE(notBad3(1, 2, 3));
    EXPECT_TRUE(notBad4(1, 2, 3, 4));
    EXPECT_TRUE(notBad5(1, 2, 3, 4, 5));
    // Puts cUndef at one position per pass. A function of k arguments sees v[0] to v[k-1], so it
    // must report cUndef exactly when pos < k: at pos 3 istBad2 and istBad3 stay false while
    // istBad4 turns true.
    for (int pos = 0; pos < 5; ++pos) {
        SCOPED_TRACE(pos);
        // Rebuilt in every pass so that a single cUndef is present; an array kept across passes
        // would still hold the earlier ones.
        double v[5] = {1, kNaN, -kInf, 4, 5}; // NaN and infinities are defined values
        v[pos] = cUndef;
        EXPECT_EQ(istBad2(v[0], v[1]), pos < 2);
        EXPECT_EQ(istBad3(v[0], v[1], v[2]), pos < 3);
        EXPECT_EQ(istBad4(v[0], v[1], v[2], v[3]), pos < 4);
        EXPECT_EQ(notBad2(v[0], v[1]), pos >= 2);
        EXPECT_EQ(notBad3(v[0], v[1], v[2]), pos >= 3);
        EXPECT_EQ(notBad4(v[0], v[1], v[2], v[3]), pos >= 4);
        // All five positions are passed here, so the answer does not depend on pos. The same goes
        // for the two span checks.
        EXPECT_FALSE(notBad5(v[0], v[1], v[2], v[3], v[4]));
        EXPECT_TRUE(istBadArr(std::span<const double>(v, 5)));
        EXPECT_FALSE(notBadArr(std::span<const double>(v, 5)));
    }
}

// An empty list has no undefined element and, vacuously, no zero element. The cUndef row shows
// that AlleNichtNull needs a rule of its own for the sentinel: its magnitude is far above the zero
// tolerance, yet the result must be false.
TEST(CmMatheUndef, ListTests)
{
    struct Case {
        std::vector<double> list;
        bool anyBad;
        bool allNonZero;
    };
    const Case cases[] = {
        {{}, false, true},
        {{1.0, -2.0, 3e-12}, false, true},
        {{1.0, 0.0, 3.0}, false, false},
        {{1.0, -1e-12, 3.0}, false, false}, // |v| <= 1e-12 counts as zero
        {{1.0, 2.0, cUndef}, true, false},
        {{kBelowUndef, 1.0}, false, true},
        {{1.0, kNaN}, false, false}, // NaN is not above the zero tolerance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.list));
        EXPECT_EQ(istBadArr(c.list), c.anyBad);
        EXPECT_EQ(notBadArr(c.list), !c.anyBad);
        EXPECT_EQ(AlleNichtNull(c.list), c.allNonZero);
    }
    // Inline lists as the formulas write them.
    EXPECT_FALSE(istBadArr({}));
    // The empty braces must give the same answers as the empty vector in the table.
    EXPECT_TRUE(notBadArr({}));
    EXPECT_TRUE(AlleNichtNull({}));
    EXPECT_TRUE(istBadArr({1.0, 2.0, 3.0, 4.0, 5.0, cUndef}));
    EXPECT_TRUE(notBadArr({1.0, 2.0, 3.0, 4.0, 5.0, 6.0}));
    EXPECT_FALSE(AlleNichtNull({1.0, 2.0, 0.0}));
}

// ---------------------------------------------------------------------------------------------
// Zero and comparisons
// ---------------------------------------------------------------------------------------------

TEST(CmMatheCompare, ZeroTests)
{
    // The limit 1e-12 itself still counts as zero, on both sides; 1.1e-12 no longer does.
    EXPECT_TRUE(istNull(1e-12));
    EXPECT_TRUE(istNull(-1e-12));
    EXPECT_FALSE(istNull(1.1e-12));
    EXPECT_FALSE(istNull(cUndef));
    EXPECT_FALSE(istNull(kNaN));

    // The two functions are not opposites: for cUndef both are false, because notNullDefTol also
    // demands a defined value.
    struct Case {
        double x, tol;
        bool isZero, nonZeroDef;
    };
    // A tolerance of 0 does not mean an exact test: 5e-13 still passes as zero and 2e-12 does not,
    // so the 1e-12 limit of istNull applies there too.
    const Case cases[] = {
        {0.05, 0.1, true, false},  {-0.1, 0.1, true, false},  {0.2, 0.1, false, true},
        {5e-13, 0.0, true, false}, {2e-12, 0.0, false, true}, {cUndef, 0.1, false, false},
        {0.0, -1.0, false, true}, // a negative tolerance lets nothing be zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " tol " << c.tol);
        EXPECT_EQ(istNullTol(c.x, c.tol), c.isZero);
        EXPECT_EQ(notNullDefTol(c.x, c.tol), c.nonZeroDef);
    }
    // cUndef is neither zero for istNull nor a defined non-zero value here, so a caller cannot
    // replace one test by negating the other.
    EXPECT_FALSE(notNullDef(cUndef));
    EXPECT_FALSE(notNullDef(1e-12));
    EXPECT_TRUE(notNullDef(-2e-12));
}

// cUndef equals cUndef and none of the other values, even at a tolerance of 1e300. Its neighbour
// is about 2e292 away, so a tolerance of 1 does not join the two. A tolerance of 0 again leaves a
// slack of 1e-12: 1 + 5e-13 is equal to 1, 1 + 2e-12 is not.
TEST(CmMatheCompare, TolerantEquality)
{
    struct Case {
        double a, b, tol;
        bool equal;
    };
    const Case cases[] = {
        {cUndef, cUndef, 0.5, true},   {cUndef, 3.0, 1e300, false},    {3.0, cUndef, 1e300, false},
        {1.0, 1.0 + 5e-13, 0.0, true}, {1.0, 1.0 + 2e-12, 0.0, false}, {1.0, 1.002, 0.001, false},
        {1.0, 1.0005, 0.001, true},    {-4.0, -4.09, 0.1, true},       {kBelowUndef, cUndef, 1.0, false},
        {kNaN, kNaN, 1.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " ~ " << c.b << " tol " << c.tol);
        EXPECT_EQ(GleichTol(c.a, c.b, c.tol), c.equal);
        // Ungleich is the strict negation, so two NaNs come out as unequal.
        EXPECT_EQ(Ungleich(c.a, c.b, c.tol), !c.equal);
    }
}

// Despite the name there is a slack: 1 and 1 + 5e-13 are equal, 1 and 1 + 2e-12 are not. cUndef
// matches itself simply because the difference is 0.
TEST(CmMatheCompare, ExactEqualityHasNoRuleForUndef)
{
    struct Case {
        double a, b;
        bool equal;
    };
    const Case cases[] = {{cUndef, cUndef, true},    {cUndef, 0.0, false},         {1.0, 1.0 + 5e-13, true},
                          {1.0, 1.0 + 2e-12, false}, {cUndef, kBelowUndef, false}, {0.0, -0.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " == " << c.b);
        EXPECT_EQ(GleichExakt(c.a, c.b), c.equal);
        EXPECT_EQ(UngleichExakt(c.a, c.b), !c.equal);
    }
}

// a must exceed b by more than the tolerance: 4.05 against 4.0 with 0.1 is not greater, 4.2 is.
// cUndef ranks below ordinary numbers, so 4.0 is greater than it and it is not greater than
// itself.
TEST(CmMatheCompare, GreaterWithTolerance)
{
    struct Case {
        double a, b, tol;
        bool greater;
    };
    const Case cases[] = {
        {4.0, cUndef, 0.1, true},      {cUndef, 4.0, 0.1, false},    {4.05, 4.0, 0.1, false},
        {4.2, 4.0, 0.1, true},         {4.0, 4.2, 0.1, false},       {1.0 + 5e-13, 1.0, 0.0, false},
        {1.0 + 2e-12, 1.0, 0.0, true}, {cUndef, cUndef, 0.1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " > " << c.b << " tol " << c.tol);
        EXPECT_EQ(GroesserTol(c.a, c.b, c.tol), c.greater);
    }
}

// Doubles of magnitude 2^52 and above have no fractional part, so cUndef would pass as whole
// without a check of its own. 4503599627370495.5 lies half a unit below 2^52, where a fraction can
// still be stored. The rows 1e20 and -1e300 rule out a test that goes through a 64-bit integer.
TEST(CmMatheCompare, WholeNumbers)
{
    struct Case {
        double x;
        bool whole;
    };
    const Case cases[] = {{3.0, true},
                          {2.5, false},
                          {-0.0, true},
                          {-7.0, true},
                          {0.1, false},
                          {1e20, true},
                          {-1e300, true},
                          {cUndef, false},
                          {kNaN, false},
                          {kInf, false},
                          {4503599627370495.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(istGanzzahl(c.x), c.whole);
    }
}

// ---------------------------------------------------------------------------------------------
// Order, intervals, interpolation
// ---------------------------------------------------------------------------------------------

TEST(CmMatheOrder, OrdnePaar)
{
    // The result does not say whether the pair was swapped: {5, 2} and {2, 5} both give false. It
    // is true when one of the values is cUndef, and then both stay in place, even in {3, cUndef}
    // where the second is numerically smaller.
    struct Case {
        double a, b;
        bool result;
        double aAfter, bAfter;
    };
    const Case cases[] = {{5, 2, false, 2, 5},
                          {2, 5, false, 2, 5},
                          {3, 3, false, 3, 3},
                          {3, cUndef, true, 3, cUndef},
                          {cUndef, -9, true, cUndef, -9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << ", " << c.b);
        // OrdnePaar writes through its arguments, so it gets copies; the table row is const and
        // still needed for the comparison.
        double a = c.a;
        double b = c.b;
        EXPECT_EQ(OrdnePaar(a, b), c.result);
        EXPECT_EQ(a, c.aAfter);
        EXPECT_EQ(b, c.bAfter);
    }
}

// The bounds may come in either order. istInnerhalb leaves out both ends, istZwischen includes
// them, hence x = 1 in 1..2 is between but not inside. An undefined bound makes both false,
// although 1.5 does lie numerically between cUndef and 2.
TEST(CmMatheOrder, IntervalTests)
{
    struct Case {
        double x, a, b;
        bool inside, between;
    };
    const Case cases[] = {
        {1, 1, 2, false, true},         {1.5, 1, 2, true, true},        {1.5, 2, 1, true, true},
        {2, 2, 1, false, true},         {2.5, 1, 2, false, false},      {0.5, 2, 1, false, false},
        {1.5, cUndef, 2, false, false}, {cUndef, 0, 1, false, false},   {1.5, 2, cUndef, false, false},
        {kNaN, 0, 1, false, false},     {-kInf, -kInf, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " in " << c.a << ".." << c.b);
        const double a = c.a;
        const double b = c.b;
        EXPECT_EQ(istInnerhalb(c.x, a, b), c.inside);
        EXPECT_EQ(istZwischen(c.x, a, b), c.between);
    }

    // The integer form includes its ends as well and takes bounds in either order.
    struct IntCase {
        int32_t x, a, b;
        bool between;
    };
    const int32_t lo = std::numeric_limits<int32_t>::min();
    const int32_t hi = std::numeric_limits<int32_t>::max();
    // The rows with lo and hi span the whole int32_t range, where a test built on the difference
    // of the bounds would overflow.
    const IntCase intCases[] = {{1, 1, 2, true},  {3, 2, 4, true},    {3, 4, 2, true},    {5, 4, 2, false},
                                {1, 4, 2, false}, {lo, hi, lo, true}, {hi, lo, hi, true}, {0, -1, -5, false}};
    for (const auto& c : intCases) {
        SCOPED_TRACE(::testing::Message() << c.x << " in " << c.a << ".." << c.b);
        EXPECT_EQ(istZwischenInt(c.x, c.a, c.b), c.between);
    }
}

// cUndef is moved like any other value; swapping has no special rule for it.
TEST(CmMatheOrder, Swap)
{
    double a = 1.5;
    double b = cUndef;
    SwapExt(a, b);
    EXPECT_EQ(a, cUndef);
    EXPECT_EQ(b, 1.5);
    int32_t i = -3;
    int32_t j = 7;
    SwapInt(i, j);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(j, -3);
}

// Points outside x1..x2 are extrapolated, not clamped, and the two points may come in either
// order: for (3,20)-(1,10) at 2.5 the result is 20 - 0.5 * 5 = 17.5. One undefined argument is
// enough to make the result undefined.
TEST(CmMatheOrder, LinInterpol)
{
    struct Case {
        double x1, y1, x2, y2, x, y;
    };
    // In the last row y2 - y1 = 2e308 exceeds the largest double, so the result is cUndef although
    // the true midpoint value would be 0.
    const Case cases[] = {
        {2, 5, 2, 7, 3, 5},     // equal abscissas: y1
        {0, 0, 1, 10, 2, 20},   // extended beyond x2
        {0, 0, 1, 10, -1, -10}, // extended before x1
        {1, 10, 3, 20, 2, 15},
        {3, 20, 1, 10, 2.5, 17.5},
        {0, -4, 4, 4, 1, -2},
        {cUndef, 0, 1, 10, 0.5, cUndef},
        {0, cUndef, 1, 10, 0.5, cUndef},
        {0, 0, cUndef, 10, 0.5, cUndef},
        {0, 0, 1, cUndef, 0.5, cUndef},
        {0, 0, 1, 10, cUndef, cUndef},
        {0, -1e308, 1, 1e308, 0.5, cUndef}, // overflow on the way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ") at " << c.x);
        // This also works for the undefined rows: cUndef minus cUndef is 0, while even its nearest
        // neighbour would miss the tolerance.
        EXPECT_NEAR(LinInterpol(c.x1, c.y1, c.x2, c.y2, c.x), c.y, 1e-12);
    }
}

// ---------------------------------------------------------------------------------------------
// Delphi-style integer conversion
// ---------------------------------------------------------------------------------------------

TEST(CmMatheRound, RoundHalvesToEvenTruncTowardZero)
{
    // Values beyond the int64_t range must saturate at these limits. A plain C++ cast would be
    // undefined behaviour for 1e19, an infinity or NaN; for NaN the expected result is 0.
    const int64_t big = std::numeric_limits<int64_t>::max();
    const int64_t small = std::numeric_limits<int64_t>::min();
    struct Case {
        double x;
        int64_t round, trunc;
    };
    // Ties go to the even neighbour, 2.5 to 2 and 3.5 to 4, unlike RoundToDec, which rounds them
    // away from zero. 0.49999999999999994 must give 0, but adding 0.5 first would already round up
    // to 1. At 4503599627370497 the same trick would be off by one.
    const Case cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 3},
        {-2.5, -2, -2},
        {-3.5, -4, -3},
        {0.5, 0, 0},
        {-0.5, 0, 0},
        {2.4999999999999996, 2, 2},
        {0.49999999999999994, 0, 0},
        {2.6, 3, 2},
        {-2.6, -3, -2},
        {4503599627370497.0, 4503599627370497, 4503599627370497},
        {-9223372036854775808.0, small, small},
        {1e19, big, big},
        {-1e19, small, small},
        {kInf, big, big},
        {-kInf, small, small},
        {kNaN, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Round(c.x), c.round);
        EXPECT_EQ(Trunc(c.x), c.trunc);
    }
}

// ---------------------------------------------------------------------------------------------
// Rounding to decimals
// ---------------------------------------------------------------------------------------------

TEST(CmMatheRound, RoundToDec)
{
    // n counts decimals, and a negative n rounds to tens, hundreds and so on: 1234.5 with n = -2
    // is 12.345 hundreds, so 1200.
    struct Case {
        double x;
        int32_t n;
        double expected;
    };
    // NaN and infinities come back unchanged, while n = 38 and n = -38 give cUndef. So does the
    // positive 1.7e308, although istBad is false for it. In the row 9.87654321e30 with n = -25 the
    // unit is 1e25: 987654.321 units become 987654.
    const Case cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {1234.5, -2, 1200},
        {1250, -2, 1300}, // exact half away from zero
        {-1250, -2, -1300},
        // The quotient x / 10^-n is formed in floating point and its half goes away from zero.
        {2.345, 2, 2.35}, // 2.345 / 0.01 = 234.50000000000003
        {2.3449, 2, 2.34},
        {0.285, 2, 0.28},   // 0.285 / 0.01 = 28.499999999999996
        {0.015, 2, 0.02},   // 0.015 / 0.01 = 1.5, although 0.015 is stored below the half
        {0.045, 2, 0.05},   // 0.045 / 0.01 = 4.5
        {-2.675, 2, -2.68}, // 2.675 / 0.01 = 267.5
        {1.005, 2, 1.0},    // 1.005 / 0.01 = 100.49999999999999
        {0.125, 2, 0.13},   // an exact half
        {-0.125, 2, -0.13},
        {1.005, 1, 1.0},
        {1.35, 1, 1.4},              // the double nearest to 1.4, not 14 * 0.1 = 1.4000000000000001
        {0.49999999999999994, 0, 0}, // must not jump to 1 through x + 0.5
        {4503599627370497.0, 0, 4503599627370497.0}, // whole already; x + 0.5 would round to ...498
        {123.456, 1, 123.5},
        {123.456, -1, 120},
        {66637572.658016026, 8, 66637572.65801602}, // quotient 6663757265801602, whole already
        {1e20, 2, 1e20},
        {1e300, 5, 1e300}, // nothing left to round, no overflow
        {1.23456e-25, 30, 1.23456e-25},
        {9.87654321e30, -25, 9.87654e30},
        {cUndef, 2, cUndef},
        {1.7e308, 0, cUndef},
        {1.5, 38, cUndef}, // decimals out of range
        {1.5, -38, cUndef},
        {kNaN, 2, kNaN},
        {-kInf, 2, -kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " to " << c.n);
        // SameDouble makes the check exact, lets the NaN row match and would notice a wrong sign
        // of zero.
        EXPECT_TRUE(SameDouble(RoundToDec(c.x, c.n), c.expected)) << RoundToDec(c.x, c.n);
    }
    // A value that rounds to zero gives +0, never -0.
    EXPECT_TRUE(SameDouble(RoundToDec(-0.3, 0), 0.0));
    // -0.004 is -0.4 units of 0.01 and rounds to zero; the sign of the input must not survive.
    EXPECT_TRUE(SameDouble(RoundToDec(-0.004, 2), 0.0));
}

// Works in two steps: round to whole units of 10^-n, then bring the last digit to 0 or 5. Digits 0
// to 2 go down to 0, 3 to 7 become 5, and 8 and 9 go up to the next ten. So 1.2449 with n = 2 is
// 124 units, then 125, which gives 1.25, and 1.28 is 128 units, then 130. Negative values mirror
// this.
TEST(CmMatheRound, RoundTo5)
{
    struct Case {
        double x;
        int32_t n;
        double expected;
    };
    const Case cases[] = {
        {1.23, 2, 1.25},
        {1.22, 2, 1.2},
        {1.21, 2, 1.2},
        {-1.23, 2, -1.25},
        {-1.25, 2, -1.25},
        {-1.2, 1, -1.0},
        {1.2449, 2, 1.25},
        {1.27, 2, 1.25},
        {1.28, 2, 1.3},
        {0.58, 2, 0.6},
        {0.57, 2, 0.55},
        {0.29, 2, 0.3},
        {1232, -1, 1250},
        {1249, -1, 1250},
        {3, 0, 5},
        {0, 2, 0},
        {-0.009, 2, 0},
        {-0.004, 2, 0},                             // +0, never -0
        {5.106140322417576, 15, 5.106140322417575}, // 5106140322417576 units, above 2^52
        {2.675, 2, 2.7},                            // 268 units: 2.675 / 0.01 = 267.5 rounds up
        {cUndef, 2, cUndef},
        {1.7e308, 0, cUndef},
        {1.5, 38, cUndef},
        {kNaN, 2, kNaN},
        {-kInf, 2, -kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " to " << c.n);
        EXPECT_TRUE(SameDouble(RoundTo5(c.x, c.n), c.expected)) << RoundTo5(c.x, c.n);
    }
}

// ---------------------------------------------------------------------------------------------
// Scientific text, mantissa and exponent
// ---------------------------------------------------------------------------------------------

TEST(CmMatheMantExp, ScientificText)
{
    // The format is fixed: a blank or a minus sign, 14 decimals, then the exponent with its sign
    // and at least four digits. NaN and infinities get no leading blank.
    struct Case {
        double x;
        const char* text;
    };
    // With 15 significant digits, rounding can carry into the exponent: 999.9999999999999 prints
    // as 1.0 with exponent 3, not as 9.99 with 2. Minus zero gets the blank of a positive number,
    // and cUndef is printed as the number it is.
    const Case cases[] = {
        {123.45, " 1.23450000000000E+0002"},
        {-0.0025, "-2.50000000000000E-0003"},
        {0.0, " 0.00000000000000E+0000"},
        {-0.0, " 0.00000000000000E+0000"},
        {cUndef, "-1.70000000000000E+0308"},
        {1.0 / 3.0, " 3.33333333333333E-0001"},
        {2.0 / 3.0, " 6.66666666666667E-0001"},
        {999.9999999999999, " 1.00000000000000E+0003"},
        {5e-324, " 4.94065645841247E-0324"},
        {kNaN, "NAN"},
        {kInf, "INF"},
        {-kInf, "-INF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(FloatToStrSci(c.x), c.text);
    }
}

TEST(CmMatheMantExp, MantissaAndExponent)
{
    // The sign stays with the mantissa, so -0.0025 gives -2.5 and -3. Zero gives 0 and 0.
    struct Case {
        double x;
        double m;
        int32_t e;
    };
    // A value just below a power of ten is lifted to it: 999.999999999999 gives mantissa 1 and
    // exponent 3. The two outputs must move together, or m * 10^e would be wrong by a factor of
    // ten.
    const Case cases[] = {
        {1234.5, 1.2345, 3},
        {0.00999999999999999, 1, -2},
        {999.999999999999, 1, 3},
        {0.0, 0, 0},
        {-0.0025, -2.5, -3},
        {9.999999999999995, 1, 1},
        {1.0, 1, 0},
        {-1234.5, -1.2345, 3},
        {cUndef, -1.7, 308},
        {5e-324, 4.94065645841247, -324},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // 77 is not an expected result in the table, so an output that was not written shows up as
        // a failure.
        double m = 77;
        int32_t e = 77;
        MantExp(c.x, m, e);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(e, c.e);
        EXPECT_EQ(Exponent10(c.x), c.e);
    }
    // No exponent in the text of NaN or an infinity: the caller's values stay.
    for (const double x : {kNaN, kInf, -kInf}) {
        double m = 77;
        int32_t e = 77;
        MantExp(x, m, e);
        EXPECT_EQ(m, 77);
        EXPECT_EQ(e, 77);
    }
    // Exponent10 has no caller's value to leave alone, so it returns 0, the same as for 1.0.
    EXPECT_EQ(Exponent10(kNaN), 0);
}

TEST(CmMatheMantExp, RoundToOneSignificantDigit)
{
    // up means towards plus infinity and down towards minus infinity, not away from and towards
    // zero: -12.5 goes up to -10 and down to -20.
    struct Case {
        double x;
        double up, down;
    };
    // A value that already has one significant digit stays put in both directions.
    // 0.00999999999999999 gives 0.01 both ways, in line with the mantissa 1 that MantExp finds for
    // it. Rounding 1.5e308 up would need 2e308, which no double can hold, so infinity is expected
    // there.
    const Case cases[] = {
        {1234.5, 2000, 1000},
        {-12.5, -10, -20},
        {0.0234, 0.03, 0.02},
        {3000, 3000, 3000},
        {0.0, 0, 0},
        {0.00999999999999999, 0.01, 0.01},
        {9.5e307, 1e308, 9e307},
        {1.5e308, kInf, 1e308},
        {cUndef, cUndef, cUndef},
        {kNaN, kNaN, kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_TRUE(SameDouble(RoundToSig1(c.x, true), c.up)) << RoundToSig1(c.x, true);
        EXPECT_TRUE(SameDouble(RoundToSig1(c.x, false), c.down)) << RoundToSig1(c.x, false);
        // RoundUpSig1 must agree with RoundToSig1 called with true, in the undefined and NaN rows
        // as well.
        EXPECT_TRUE(SameDouble(RoundUpSig1(c.x), c.up));
    }
}

// ---------------------------------------------------------------------------------------------
// Series, trigonometry, circles
// ---------------------------------------------------------------------------------------------

TEST(CmMatheSeries, Fakultaet)
{
    struct Case {
        int32_t n;
        double f;
    };
    // A negative n has no factorial and gives cUndef; from 171 on the value exceeds the double
    // range and becomes infinity. 20! is still exact because its many factors of two leave few
    // enough bits for the mantissa.
    const Case cases[] = {{0, 1},
                          {1, 1},
                          {5, 120},
                          {10, 3628800},
                          {11, 39916800},
                          {12, 479001600},
                          {20, 2432902008176640000.0},
                          {-1, cUndef},
                          {171, kInf},
                          {std::numeric_limits<int32_t>::max(), kInf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Fakultaet(c.n), c.f);
    }
    // 170 is the largest n with a finite result. The product carries rounding errors by then, so
    // about 1.4e-13 of the value is allowed.
    EXPECT_NEAR(Fakultaet(170), 7.257415615307994e306, 1e294);
}

// Only the parity of n counts, for negative n too, as 1 / -1 is again -1. In C++ -3 % 2 is -1, so
// a test for a remainder of 1 would miss odd negative n; the smallest int32_t has no positive
// counterpart, so negating it first would overflow.
TEST(CmMatheSeries, MinusEinsHoch)
{
    struct Case {
        int32_t n;
        int8_t sign;
    };
    const Case cases[] = {{-3, -1},
                          {0, 1},
                          {1, -1},
                          {2, 1},
                          {-2, 1},
                          {std::numeric_limits<int32_t>::min(), 1},
                          {std::numeric_limits<int32_t>::max(), -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(MinusEinsHoch(c.n), c.sign);
    }
}

// The tolerances cover the rounding in the conversion between degrees and radians: pi is not exact
// as a double, so the sine of 180 degrees need not come out as exactly 0. The circle functions
// take the radius: for 0.5 the perimeter is pi and the area pi / 4.
TEST(CmMatheSeries, DegreesAndCircles)
{
    struct Case {
        const char* what;
        double value, expected, tol;
    };
    const Case cases[] = {
        {"sin 30", SinDeg(30), 0.5, 1e-15},
        {"sin 90", SinDeg(90), 1.0, 1e-15},
        {"sin -90", SinDeg(-90), -1.0, 1e-15},
        {"sin 180", SinDeg(180), 0.0, 1e-15},
        {"cos 60", CosDeg(60), 0.5, 1e-15},
        {"cos 180", CosDeg(180), -1.0, 1e-15},
        {"cos 0", CosDeg(0), 1.0, 0.0},
        {"atan 1", ArcTanDeg(1), 45.0, 1e-13},
        {"atan -sqrt3", ArcTanDeg(-std::sqrt(3.0)), -60.0, 1e-13},
        {"atan inf", ArcTanDeg(kInf), 90.0, 1e-13},
        {"area r=2", KreisFlaeche(2), 12.566370614359172, 1e-14},
        {"area r=0.5", KreisFlaeche(0.5), 0.7853981633974483, 1e-15},
        {"perimeter r=0.5", KreisUmfang(0.5), 3.141592653589793, 1e-15},
        {"perimeter r=10", KreisUmfang(10), 62.83185307179586, 1e-13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.value, c.expected, c.tol);
    }
    // Without a check of its own SinDeg would return an ordinary looking number between -1 and 1
    // for cUndef, and ArcTanDeg about -90. The sentinel has to come through unchanged.
    EXPECT_EQ(SinDeg(cUndef), cUndef);
    EXPECT_EQ(CosDeg(cUndef), cUndef);
    EXPECT_EQ(ArcTanDeg(cUndef), cUndef);
    EXPECT_EQ(KreisFlaeche(cUndef), cUndef);
    EXPECT_EQ(KreisUmfang(cUndef), cUndef);
}

// ---------------------------------------------------------------------------------------------
// Sorting and equations
// ---------------------------------------------------------------------------------------------

TEST(CmMatheSort, SortFloatArray)
{
    // cUndef gets no special place: it sorts as the very low number it is and so lands in front.
    // Duplicates are kept.
    struct Case {
        TFloatArray in, out;
    };
    const Case cases[] = {
        {{}, {}},
        {{1}, {1}},
        {{3, 1, 2}, {1, 2, 3}},
        {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
        {{2, -1, 2, cUndef, 0}, {cUndef, -1, 0, 2, 2}},
        {{-kInf, kInf, 0}, {-kInf, 0, kInf}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.in));
        // The sort works in place, so the row's input is copied first.
        TFloatArray a = c.in;
        SortFloatArray(a);
        EXPECT_EQ(a, c.out);
    }
    // Equal values keep their order: +0 and -0 compare equal but can be told apart.
    TFloatArray zeros = {1.0, 0.0, -0.0, -1.0};
    SortFloatArray(zeros);
    // An assertion that ends the test here keeps the lines below from indexing past the end.
    ASSERT_EQ(zeros.size(), 4u);
    EXPECT_EQ(zeros[0], -1.0);
    // The positive zero stood first and must still do so. EXPECT_EQ could not tell the two apart,
    // hence the sign bits.
    EXPECT_FALSE(std::signbit(zeros[1]));
    EXPECT_TRUE(std::signbit(zeros[2]));
    EXPECT_EQ(zeros[3], 1.0);
    // A NaN is never moved past: no crash, the others around it stay where the passes leave them.
    TFloatArray withNaN = {3, kNaN, 1};
    // Comparisons with NaN are false, so neither neighbour changes places with it and 3 stays in
    // front of 1. std::sort would not do as a replacement: NaN breaks the ordering it requires.
    SortFloatArray(withNaN);
    EXPECT_EQ(withNaN[0], 3);
    EXPECT_TRUE(std::isnan(withNaN[1]));
    EXPECT_EQ(withNaN[2], 1);
}

// n is the number of roots found and is written in every row, for undefined input as well. With
// one root both x1 and x2 receive it; with none they keep the caller's values, so a caller has to
// look at n first.
TEST(CmMatheEquation, QuadGleichung)
{
    const double untouched = 99;
    struct Case {
        double a, b, c;
        int32_t n;
        double x1, x2;
    };
    // The linear case needs a usable b too: with a = 0 and b = 0.0005 no root is reported. A
    // discriminant slightly below zero is taken as a double root at -b / (2a), which is 1 for b =
    // -2 and a = 1.
    const Case cases[] = {
        {1, -3, 2, 2, 1, 2},
        {-1, 0, 4, 2, -2, 2}, // negative a: roots still ascending
        {2, 0, -8, 2, -2, 2},
        {0, 2, -4, 1, 2, 2},      // linear
        {0.0005, 2, -4, 1, 2, 2}, // |a| <= 0.001 counts as linear
        {0, 0.0005, 1, 0, untouched, untouched},
        {1, 0, 1, 0, untouched, untouched},
        {1, -2, 1, 1, 1, 1},
        {1, -2, 1.0002, 1, 1, 1},                 // D = -0.0008: one root
        {1, -2, 1.0004, 0, untouched, untouched}, // D = -0.0016
        {cUndef, 1, 1, 0, untouched, untouched},
        {1, cUndef, 1, 0, untouched, untouched},
        {0, 1, cUndef, 0, untouched, untouched},
        {kNaN, 1, 1, 0, untouched, untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " x^2 + " << c.b << " x + " << c.c);
        // -1 cannot be a root count, so a missing write to n would be noticed.
        int32_t n = -1;
        double x1 = untouched;
        double x2 = untouched;
        QuadGleichung(c.a, c.b, c.c, n, x1, x2);
        EXPECT_EQ(n, c.n);
        EXPECT_NEAR(x1, c.x1, 1e-12);
        EXPECT_NEAR(x2, c.x2, 1e-12);
    }
}

// ---------------------------------------------------------------------------------------------
// Root finder
// ---------------------------------------------------------------------------------------------

TEST(CmMatheRoot, Bisektion)
{
    // Stands for x and fx not having been written. Codes 2 to 5 must leave them alone, while codes
    // 0 and 1 set them.
    const double untouched = 99;
    // The codes: 0 root found, 1 step limit reached, 2 no sign change, 3 tolerance not positive, 4
    // negative step limit, 5 undefined value at a bound. xTol also picks the check for fx: 0 asks
    // for an exact match.
    struct Case {
        const char* what;
        double a, b, tol;
        int32_t maxSteps;
        TFloatFunc f;
        int32_t code;
        double x, fx, xTol;
        int calls; // function evaluations, -1 when not checked
    };
    const auto sq2 = [](double v) { return v * v - 2; };
    // The calls column is two for the bounds plus one per midpoint. The bounds are evaluated even
    // when the arguments are then refused. In the relative case the sixth midpoint 1.421875 is
    // still 0.015625 from the lower bound, above 0.0140625, so a seventh follows. The undefined
    // bound needs its own code because cUndef is negative and f(3) = 2 is positive, which would
    // pass for a sign change. NaN is not treated as undefined: the search runs to its step limit
    // and drifts to the upper bound.
    const Case cases[] = {
        // Ends on |f| <= 1e-7 at the 23rd midpoint 1.4142135381698608.
        {"sqrt 2", 1, 2, 1e-10, 100, sq2, 0, 1.4142135381698608, -6.845708355740499e-08, 0, 2 + 23},
        // Ends on the relative tolerance: 0.01 * 1.40625 > 1.4140625 - 1.40625 at the 7th midpoint.
        {"relative tol", 1, 2, 0.01, 100, sq2, 0, 1.4140625, -0.00042724609375, 0, 2 + 7},
        // Step limit: midpoints 1.5, 1.25, 1.375, 1.4375, 1.40625.
        {"step limit", 1, 2, 1e-10, 5, sq2, 1, 1.40625, -0.0224609375, 0, 2 + 5},
        {"no steps", 1, 2, 1e-10, 0, sq2, 1, 0, 0, 0, 2},
        {"no sign change", 2, 3, 1e-10, 100, sq2, 2, untouched, untouched, 0, 2},
        {"tol 0", 1, 2, 0, 100, sq2, 3, untouched, untouched, 0, 2},
        {"negative steps", 1, 2, 1e-10, -1, sq2, 4, untouched, untouched, 0, 2},
        {"tol wins over sign", 2, 3, -1, 100, sq2, 3, untouched, untouched, 0, 2},
        {"root at lower bound", 1, 3, 1e-10, 100, [](double v) { return v - 1; }, 0, 1, 0, 0, 2},
        {"upper bound wins", 1, 3, 1e-10, 100, [](double v) { return (v - 1) * (v - 3); }, 0, 3, 0, 0, 2},
        {"undefined at a bound", 0, 3, 1e-10, 100, [](double v) { return v == 0 ? cUndef : v - 1; }, 5,
         untouched, untouched, 0, 2},
        // Decreasing function with parameters captured by the caller: root of 9 - c x at x = 3.
        {"captured parameter", 0, 5, 1e-12, 200, [c = 3.0](double v) { return 9 - c * v; }, 0, 3, 0, 4e-8,
         -1},
        {"NaN values", 1, 2, 1e-10, 30, [](double) { return std::nan(""); }, 1, 2, kNaN, 1e-8, 2 + 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        // Wraps the row's function to count its evaluations. It captures by reference, which holds
        // because calls and c outlive the call to Bisektion.
        const TFloatFunc counted = [&](double v) {
            ++calls;
            return c.f(v);
        };
        double x = untouched;
        double fx = untouched;
        EXPECT_EQ(Bisektion(c.a, c.b, c.tol, c.maxSteps, x, fx, counted), c.code);
        EXPECT_NEAR(x, c.x, c.xTol);
        // A NaN cannot be compared with EXPECT_EQ. Exact rows can be, since their midpoints are
        // short binary fractions. Otherwise the limit 1e-7 on |f| is checked; with slope -3 it
        // keeps x within about 3.4e-8 of the root, inside the 4e-8 of that row.
        if (std::isnan(c.fx))
            EXPECT_TRUE(std::isnan(fx));
        else if (c.xTol == 0)
            EXPECT_EQ(fx, c.fx);
        else
            EXPECT_LE(std::fabs(fx), 1e-7);
        if (c.calls >= 0) {
            EXPECT_EQ(calls, c.calls);
        }
    }
}
