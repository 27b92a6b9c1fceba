/*
 * Pins down the exact texts that numbers turn into and the numbers that texts turn into, under a
 * decimal comma and a decimal point. The separator is state shared by the whole process, so tests
 * that depend on it hold a TSepScope, and the one that changes environment variables also holds a
 * TEnvScope. Most checks run over tables of input and expected text, often repeated after
 * SetDecimalSeparator('.'). The writing routines differ on purpose in rounding, padding and
 * exponent form, so an expected text of one can't be carried over to another. Further tests feed
 * written texts back into the parser, which has to return the same value.
 */
#include "cmString.h"

#include "cmAnsi.h"
#include "cmMathe.h"
#include "cmTestHilfe.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace {

// NaN is unequal to itself, so EXPECT_EQ on it would fail. The tests compare its text or call
// std::isnan.
const double cNaN = std::numeric_limits<double>::quiet_NaN();
const double cInf = std::numeric_limits<double>::infinity();

// Sets or removes environment variables for one test and restores them.
class TEnvScope {
  public:
    // Puts back each saved variable, and removes those that did not exist before.
    ~TEnvScope()
    {
        for (const auto& [name, value] : FSaved) {
            if (value.has_value)
                setenv(name.c_str(), value.text.c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        // Must come after the loop: the separator is derived from the variables, so it has to be
        // detected from the restored ones.
        DetectDecimalSeparator();
    }
    // The old value is saved before the change. A null value removes the variable, which is a
    // different case from setting it to an empty text.
    void Set(const char* name, const char* value)
    {
        Save(name);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

  private:
    // has_value tells a variable that was not set from one set to an empty text, since both are
    // stored with an empty text.
    struct TValue {
        bool has_value;
        std::string text;
    };
    // Only the first call for a name stores anything. The test sets LC_ALL three times, and a
    // later save would overwrite the original value with one of the test's own. The text is copied
    // because a later setenv may invalidate the pointer from getenv.
    void Save(const char* name)
    {
        for (const auto& s : FSaved)
            if (s.first == name) return;
        const char* v = std::getenv(name);
        FSaved.emplace_back(name, TValue{v != nullptr, v ? v : ""});
    }
    std::vector<std::pair<std::string, TValue>> FSaved;
};

// ---------------------------------------------------------------------------------------------
// Decimal separator
// ---------------------------------------------------------------------------------------------

TEST(CmStringDecSep, LocaleNames)
{
    // The language alone does not decide: de_DE has a comma but de_CH a point, es_ES a comma but
    // es_MX a point, and en_DK a comma unlike en_US. Endings such as ".UTF-8" or "@euro" have no
    // influence. Names without a region, such as "C", "POSIX" and the empty one, give the comma.
    const struct {
        const char* name;
        char sep;
    } cases[] = {
        {"de_DE.UTF-8", ','}, {"de_AT", ','},       {"en_US", '.'}, {"en_GB.UTF-8", '.'},
        {"fr_FR@euro", ','},  {"de_CH.UTF-8", '.'}, {"es_ES", ','}, {"es_MX", '.'},
        {"ja_JP.UTF-8", '.'}, {"en_DK", ','},       {"", ','},      {"C", ','},
        {"POSIX", ','},       {"C.UTF-8", ','},     {"pt_BR", ','}, {"de", ','},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalSeparatorOfLocale(c.name), c.sep) << c.name;
}

TEST(CmStringDecSep, EnvironmentOrderAndSetter)
{
    // sep is declared before env and so is destroyed after it. The detection in the destructor of
    // env therefore can't have the last word over sep.
    TSepScope sep(',');
    TEnvScope env;
    // LC_ALL wins, an empty variable counts as not set, LANG comes last.
    env.Set("LC_ALL", "");
    env.Set("LC_NUMERIC", "en_US.UTF-8");
    env.Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(DetectDecimalSeparator(), '.');
    env.Set("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(DetectDecimalSeparator(), ',');
    env.Set("LC_ALL", nullptr);
    env.Set("LC_NUMERIC", nullptr);
    env.Set("LANG", "en_US");
    EXPECT_EQ(DetectDecimalSeparator(), '.');
    // DetectDecimalSeparator not only returns the separator but also makes it the current one.
    EXPECT_EQ(DecimalSeparator(), '.');
    // No regional setting at all: the comma of the German users.
    env.Set("LANG", nullptr);
    EXPECT_EQ(DetectDecimalSeparator(), ',');
    // "C" is set but names no region, so it counts like a missing variable and gives the comma.
    env.Set("LANG", "C");
    EXPECT_EQ(DetectDecimalSeparator(), ',');

    // Any other character is refused and the current separator stays, here the comma from the last
    // detection.
    EXPECT_FALSE(SetDecimalSeparator(';'));
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_TRUE(SetDecimalSeparator('.'));
    EXPECT_EQ(DecimalSeparator(), '.');
}

// ---------------------------------------------------------------------------------------------
// General text
// ---------------------------------------------------------------------------------------------

TEST(CmStringGeneral, FifteenDigits)
{
    // The general text has at most 15 significant digits, which hides binary noise: 0.1 + 0.2 is
    // 0.30000000000000004 and prints as "0,3". Values stay in fixed form from 0.0001 up to 15
    // integer digits and otherwise get an exponent without plus sign or padding. Negative zero
    // loses its sign.
    const struct {
        double x;
        const char* comma;
        const char* point;
    } cases[] = {
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {1.5, "1,5", "1.5"},
        {-1.5, "-1,5", "-1.5"},
        {100, "100", "100"},
        {0.0001, "0,0001", "0.0001"},
        {0.00005, "5E-5", "5E-5"},
        {0.000001, "1E-6", "1E-6"},
        {-0.000012345, "-1,2345E-5", "-1.2345E-5"},
        {2.5e20, "2,5E20", "2.5E20"},
        {0.1 + 0.2, "0,3", "0.3"},
        {1.0 / 3, "0,333333333333333", "0.333333333333333"},
        {2.0 / 3, "0,666666666666667", "0.666666666666667"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        // 16 integer digits, also when rounding to 15 digits makes them.
        {1e15, "1E15", "1E15"},
        {999999999999999.9, "1E15", "1E15"},
        // Rounds to 0.0001 and stays fixed.
        {std::nextafter(1e-4, 0.0), "0,0001", "0.0001"},
        {cUndef, "-1,7E308", "-1.7E308"},
        {5e-324, "4,94065645841247E-324", "4.94065645841247E-324"},
        {cNaN, "NAN", "NAN"},
        {cInf, "INF", "INF"},
        {-cInf, "-INF", "-INF"},
    };
    for (const auto& c : cases) {
        // Built anew for each row, because the second half of the body leaves the point set.
        TSepScope comma(',');
        EXPECT_EQ(FloatToStr(c.x), c.comma) << c.comma;
        SetDecimalSeparator('.');
        EXPECT_EQ(FloatToStr(c.x), c.point) << c.point;
    }
}

TEST(CmStringGeneral, SeventeenDigitsForFiles)
{
    TSepScope sep(',');
    // With 17 digits the stored value shows through: 0.1 becomes 0,10000000000000001. Between 2^53
    // and 2^54 doubles are 2 apart, so 12345678901234567 is already stored as ...568. Here the
    // exponent form starts at 18 integer digits, so 1e17 is written as "1E17".
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {2.5, "2,5"},
        {0.1, "0,10000000000000001"},
        {0.0001, "0,0001"},
        // 1e-5 is stored as 1.00000000000000008e-5: its 17th digit rounds up.
        {0.00001, "1,0000000000000001E-5"},
        {1.5e20, "1,5E20"},
        {0, "0"},
        {-3, "-3"},
        {12345678901234567.0, "12345678901234568"},
        {1e17, "1E17"},
        {cUndef, "-1,6999999999999999E308"},
        {cNaN, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrGen(c.x, 17), c.text) << c.text;
}

// Every float written with 17 digits reads back bit for bit, under either separator.
TEST(CmStringGeneral, SeventeenDigitsRoundTripBitExact)
{
    // The fixed values sit at the edges of the format: 5e-324 is the smallest positive double,
    // 2.2250738585072014e-308 the smallest normal one and 1.7976931348623157e308 the largest.
    std::vector<double> values = {0.1,        1.0 / 3,
                                  cPi,        1e-300,
                                  5e-324,     -2.2250738585072014e-308,
                                  cUndef,     1.7976931348623157e308,
                                  123456.789, 0.30000000000000004,
                                  -0.0001,    99999999999999999.0};
    // The seed is fixed, so every run tests the same values and a failure can be repeated.
    std::mt19937_64 rnd(20240917);
    for (int i = 0; i < 20000; ++i) {
        // Random bits instead of random numbers from an interval spread the values over the whole
        // range of exponents. NaN and the infinities are left out, as the text "NAN" can't carry
        // the bits of a particular NaN.
        const double v = std::bit_cast<double>(rnd());
        if (std::isfinite(v)) values.push_back(v);
    }
    for (const char s : {',', '.'}) {
        TSepScope sep(s);
        for (const double x : values) {
            const std::string t = FloatToStrGen(x, 17);
            double back = 0;
            ASSERT_TRUE(TryStrToFloat(t, back)) << t;
            // Comparing bits is stricter than ==, which would accept 0.0 for -0.0 and miss a lost
            // sign.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(x)) << t;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Fixed texts
// ---------------------------------------------------------------------------------------------

TEST(CmStringFixed, FloatToStrFix)
{
    TSepScope sep(',');
    // d is the number of decimals, and trim removes trailing zeros behind the separator, and the
    // separator itself when nothing is left: 2.5 with three decimals gives "2,500" or "2,5", and 7
    // gives "7". Rounding may carry into a new digit, as 9.9996 does in becoming "10,000".
    const struct {
        double x;
        int d;
        bool trim;
        const char* text;
    } cases[] = {
        {2.5, 3, true, "2,5"},
        {0, 3, true, "0"},
        {2.5, 3, false, "2,500"},
        {12.5, 3, true, "12,5"},
        {7, 3, true, "7"},
        // Rounded as RoundToDec rounds: the quotient by 10^-d, halves away from zero.
        {2.345, 2, false, "2,35"}, // 234.50000000000003
        {-2.345, 2, false, "-2,35"},
        {1.005, 2, false, "1,00"}, // 100.49999999999999
        {2.675, 2, false, "2,68"}, // 267.5, although 2.675 is stored as 2.67499999999999982
        {0.125, 2, false, "0,13"}, // exactly half
        {-0.125, 2, false, "-0,13"},
        {0.0005, 3, false, "0,001"},
        {0.00049, 3, false, "0,000"},
        {9.9996, 3, false, "10,000"},
        {999.5, 0, false, "1000"},
        {-0.4, 0, false, "0"},
        {1e-30, 40, false, "0,0000000000000000000000000000010000000000"},
        // A value that rounds to zero has no sign.
        {-0.0001, 3, false, "0,000"},
        // Trimming takes decimals only: whole numbers and exponents keep their zeros.
        {100, 0, true, "100"},
        {1.5e20, 2, true, "1,5E20"},
        {1e20, 2, false, "1E20"},
        // 17 integer digits stay fixed, 18 switch to the general text.
        {12345678901234567.0, 1, false, "12345678901234568,0"},
        {123456789012345678.0, 1, false, "1,23456789012346E17"},
        {cUndef, 2, false, "-1,7E308"},
        {cNaN, 2, true, "NAN"},
        {-cInf, 2, false, "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrFix(c.x, c.d, c.trim), c.text) << c.x << " " << c.d;

    // The same calls again with a point, as padding and trimming must both follow the current
    // separator.
    SetDecimalSeparator('.');
    EXPECT_EQ(FloatToStrFix(2.5, 3, false), "2.500");
    EXPECT_EQ(FloatToStrFix(2, 3, true), "2");
    EXPECT_EQ(FloatToStrFix(2.25, 3, true), "2.25");
}

TEST(CmStringFixed, FloatToStrWDAlwaysPoint)
{
    for (const char s : {',', '.'}) {
        TSepScope sep(s);
        // The arguments after the value are the minimum width and the decimals. "12.35" has 5
        // characters and gets 3 blanks to reach 8. A text wider than the field is not cut, so
        // 1234.5 keeps its 6 characters in a width of 3. The point stays under both separators.
        EXPECT_EQ(FloatToStrWD(12.345, 8, 2), "   12.35");
        EXPECT_EQ(FloatToStrWD(-1.5, 0, 4), "-1.5000");
        EXPECT_EQ(FloatToStrWD(1234.5, 3, 1), "1234.5");
        EXPECT_EQ(FloatToStrWD(0, 5, 2), " 0.00");
        EXPECT_EQ(FloatToStrWD(2.5, 4, 0), "   3");
    }
}

TEST(CmStringFixed, LikeSample)
{
    TSepScope sep(',');
    // The sample sets the places in front of the separator and the decimals: "####.##" gives four
    // and two, so 12.5 becomes "12,50" with two blanks in front. The sign takes one of the places.
    // A number that does not fit returns the sample itself instead of a cut number.
    EXPECT_EQ(FloatToStrLike("####.##", 12.5), "  12,50");
    EXPECT_EQ(FloatToStrLike("####.##", -12.5), " -12,50");
    EXPECT_EQ(FloatToStrLike("####.##", 12345.6), "####.##");
    // Rounding to the decimals can push the value out of its places.
    EXPECT_EQ(FloatToStrLike("####.##", 9999.996), "####.##");
    // Without a separator in the sample the number of decimals is not fixed, so 12.5 keeps its one
    // decimal and fills the four places.
    EXPECT_EQ(FloatToStrLike("####", 12.5), "12,5");
    EXPECT_EQ(FloatToStrLike("##,####", 0.5), " 0,5000");
    EXPECT_EQ(IntToStrLike("###.#", 7), "  7,0");
    // The Trim variant with true removes the padding zeros again: 1.0 gives "1" instead of
    // "1,00000000".
    EXPECT_EQ(FloatToStrLikeTrim("#.########", 0.0005, true), "0,0005");
    EXPECT_EQ(FloatToStrLikeTrim("#.########", 1.0, true), "1");
    EXPECT_EQ(FloatToStrLikeTrim("#.########", 1.0, false), "1,00000000");
    // The zeros of 100 are integer digits and must survive the trimming.
    EXPECT_EQ(FloatToStrLikeTrim("####", 100, true), "100");

    // The arguments are places in front, decimals and total width. " 3,142" has 6 characters and
    // is filled with blanks on the right up to 10.
    EXPECT_EQ(FloatToStrFixW(3.14159, 2, 3, 10), " 3,142    ");
    // 123.4 needs three places but has two, so the matching sample "##.#" is returned, with a
    // point even though the separator is a comma.
    EXPECT_EQ(FloatToStrFixW(123.4, 2, 1, 0), "##.#");
    // Without decimals the whole text counts as places in front of the separator.
    EXPECT_EQ(FloatToStrFixW(12, 4, 0, 0), "  12");

    SetDecimalSeparator('.');
    EXPECT_EQ(FloatToStrLike("####.##", 12.5), "  12.50");
    // Point and comma are equal in the sample; the output uses the current separator.
    EXPECT_EQ(FloatToStrLike("####,##", 12.5), "  12.50");
    EXPECT_EQ(FloatToStrLikeTrim("#.########", 1.0, true), "1");
}

TEST(CmStringFixed, FloatToStrDec)
{
    TSepScope sep(',');
    // n decimals are written and zeros are kept, so 2 gives "2,00". A value too small to show
    // gives only zeros, and one as large as 1e20 changes to the general text.
    const struct {
        double x;
        int n;
        const char* text;
    } cases[] = {
        {2, 2, "2,00"},
        {1.005, 1, "1,0"},
        {1e-7, 3, "0,000"},
        {1e20, 2, "1E20"},
        {1.25, 3, "1,250"},
        // Rounded as RoundToDec rounds: 2.345 / 0.01 = 234.50000000000003, 1.005 / 0.01 =
        // 100.49999999999999, 0.015 / 0.01 = 1.5.
        {2.345, 2, "2,35"},
        {1.005, 2, "1,00"},
        {0.015, 2, "0,02"},
        {12.5, 0, "13"},
        {-2.5, 0, "-3"},
        {-0.125, 2, "-0,13"},
        {cUndef, 2, "-1,7E308"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrDec(c.x, c.n), c.text) << c.x << " " << c.n;
    SetDecimalSeparator('.');
    EXPECT_EQ(FloatToStrDec(2, 2), "2.00");
    EXPECT_EQ(FloatToStrDec(0.5, 3), "0.500");
}

TEST(CmStringFixed, OhneNullen)
{
    // Whole numbers and exponent texts keep their zeros, as in "100" and "1.5E20". Only the point
    // is removed along with its zeros: "12.000" becomes "12", but "7,000" becomes "7,". Blanks at
    // either end are dropped.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"12.500", "12.5"},   {"12.000", "12"}, {"0", "0"},   {"100", "100"},      {"  3.0", "3"},
        {"1.5E20", "1.5E20"}, {"7,000", "7,"},  {"0.0", "0"}, {"12.50 ", "12.50"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OhneNullen(c.in), c.out) << c.in;
}

TEST(CmStringFixed, NachkommaStellen)
{
    TSepScope sep(',');
    // n limits the result, and 0 means no limit: 1.25 has two decimals, or one with n = 1. The
    // count is that of the written-out number, even where the general text has an exponent: 1.5e-5
    // is 0.000015 and gives 6. For 1e-13 the result is 0.
    const struct {
        double x;
        int n;
        int decimals;
    } cases[] = {
        {1.25, 0, 2}, {1.25, 1, 1},   {3, 0, 0},    {0, 0, 0},      {1e-13, 0, 0},
        {0.15, 5, 2}, {-2.125, 0, 3}, {5e-5, 0, 5}, {1.5e-5, 0, 6}, {2.5e20, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NachkommaStellen(c.x, c.n), c.decimals) << c.x << " " << c.n;
    SetDecimalSeparator('.');
    EXPECT_EQ(NachkommaStellen(1.25, 0), 2);
}

// ---------------------------------------------------------------------------------------------
// Mantissa and exponent
// ---------------------------------------------------------------------------------------------

TEST(CmStringExp, FloatToStrE)
{
    TSepScope sep(',');
    // This form keeps the point although the separator is a comma, and has at least one decimal,
    // as in "1.0 E-3". n limits the decimals by cutting, not rounding: 1.23456789 with n = 4 gives
    // 1.2345, where rounding would give 1.2346. With n = 0 they are not limited, and cUndef gives
    // an empty text.
    const struct {
        double x;
        int n;
        const char* text;
    } cases[] = {
        {123.45, 0, "1.2345 E+2"}, {123.45, 2, "1.23 E+2"}, {0.001, 0, "1.0 E-3"},
        {-2500, 0, "-2.5 E+3"},    {0, 0, "0.0 E+0"},       {1.23456789, 4, "1.2345 E+0"},
        {1e-10, 4, "1.0 E-10"},    {1e100, 0, "1.0 E+100"}, {0.000123, 4, "1.23 E-4"},
        {cUndef, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrE(c.x, c.n), c.text) << c.x << " " << c.n;
}

TEST(CmStringExp, FloatToStrExp)
{
    TSepScope sep(',');
    // Digits that are only noise disappear: 2.0000001e-5 becomes "2E-5", while the real decimal in
    // "1,5E-4" stays.
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {0.00015, "1,5E-4"},
        {0.0001, "1E-4"},
        {1.2e-3, "1,2E-3"},
        {2.0000001e-5, "2E-5"},
        // "1,99999E-4" shows "99999": re-rounded to three decimals.
        {1.99999e-4, "2E-4"},
        // 9,99999 rounds to 10: the mantissa becomes 1 and the exponent grows.
        {9.99999e-5, "1E-4"},
        {3.00000001e-6, "3E-6"},
        {2500, "2,5E3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrExp(c.x), c.text) << c.text;
    SetDecimalSeparator('.');
    EXPECT_EQ(FloatToStrExp(0.00015), "1.5E-4");
    EXPECT_EQ(FloatToStrExp(2.0000001e-5), "2E-5");
}

TEST(CmStringExp, FloatToStrF)
{
    TSepScope sep(',');
    // precision counts significant digits. digits means decimals for ffFixed but the minimum
    // number of exponent digits for ffExponent: 1e-5 with 4 and 4 gives "1,000E-0005". Unlike
    // FloatToStrFix, which gives "2,68" for 2.675, this routine rounds the exact stored value and
    // gives "2,67".
    const struct {
        double x;
        TFloatFormat format;
        int precision, digits;
        const char* text;
    } cases[] = {
        // 0.0003 is stored as 0.000299999999999999974; rounded at the 8th decimal.
        {0.0003, ffFixed, 18, 8, "0,00030000"},
        {12.5, ffFixed, 10, 2, "12,50"},
        // The precision cuts first: five significant digits of 1234.567, then padded to two decimals.
        {1234.567, ffFixed, 5, 2, "1234,60"},
        // One rounding on the stored value: 2.67499999999999982 stays below the half.
        {2.675, ffFixed, 10, 2, "2,67"},
        {0.125, ffFixed, 18, 2, "0,13"}, // an exact half
        {9.996, ffFixed, 18, 2, "10,00"},
        {12.5, ffFixed, 18, 0, "13"},
        {-0.006, ffFixed, 18, 2, "-0,01"},
        {-0.004, ffFixed, 18, 2, "0,00"},
        {0, ffFixed, 17, 2, "0,00"},
        {1e-5, ffExponent, 4, 4, "1,000E-0005"},
        {123456, ffExponent, 4, 4, "1,235E+0005"},
        {0.00012345, ffExponent, 4, 4, "1,234E-0004"}, // stored as 0.000123449999999999992
        {0.00012345, ffExponent, 5, 0, "1,2345E-4"},
        {-2.5, ffExponent, 3, 2, "-2,50E+00"},
        {9.9999, ffExponent, 3, 1, "1,00E+1"},
        {0, ffExponent, 4, 4, "0,000E+0000"},
        {7, ffExponent, 1, 0, "7E+0"},
        {cNaN, ffFixed, 18, 2, "NAN"},
        {-cInf, ffExponent, 4, 4, "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrF(c.x, c.format, c.precision, c.digits), c.text) << c.text;
    SetDecimalSeparator('.');
    EXPECT_EQ(FloatToStrF(12.5, ffFixed, 18, 2), "12.50");
    EXPECT_EQ(FloatToStrF(1e-5, ffExponent, 4, 4), "1.000E-0005");
}

TEST(CmStringExp, FormatFloat)
{
    TSepScope sep(',');
    // In the pattern the point is the decimal separator and the comma asks for groups of
    // thousands, whatever the current setting. The output swaps them under a decimal comma:
    // 1234567.891 gives "1.234.567,89". A 0 forces a digit and a # shows one only if needed, so
    // "#.##" writes 0.5 as ",5". Other text, such as " m", is copied.
    const struct {
        const char* pattern;
        double x;
        const char* text;
    } cases[] = {
        {"0.000000", 0.0003, "0,000300"},
        {"0.000000", 0.0000015, "0,000002"}, // stored as 1.50000000000000004e-6
        {"0.000000", 0.00000049, "0,000000"},
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", -999.995, "-1.000,00"}, // stored as 999.99500000000000455
        {"0.##", 2.5, "2,5"},
        {"0.##", 2, "2"},
        {"0.0#", 2, "2,0"},
        {"#.##", 0.5, ",5"},
        {"000", 7.5, "008"},
        {"0.00", -0.001, "0,00"},
        {"0.00 m", 2.5, "2,50 m"},
        {"0.00", cNaN, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.pattern, c.x), c.text) << c.pattern << " " << c.x;
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1,234.50");
}

// NaN, the infinities and the undefined value through every number-to-text routine.
TEST(CmStringExp, NonNumbersThroughEveryRoutine)
{
    TSepScope sep(',');
    // Only the padded routines change these texts. In "####.##" the text NAN is right-aligned in
    // the four places and blanks replace the ".##", which gives " NAN   ". For cUndef, "-1" fills
    // two of the four places, so two blanks come first and the exponent runs past the width of the
    // sample. FloatToStrE alone writes cUndef as an empty text.
    const struct {
        double x;
        const char* general;
        const char* fix2;
        const char* dec2;
        const char* wd;
        const char* like;
        const char* e;
        const char* exp;
    } cases[] = {
        {cNaN, "NAN", "NAN", "NAN", "   NAN", " NAN   ", "NAN", "NAN"},
        {cInf, "INF", "INF", "INF", "   INF", " INF   ", "INF", "INF"},
        {-cInf, "-INF", "-INF", "-INF", "  -INF", "-INF   ", "-INF", "-INF"},
        {cUndef, "-1,7E308", "-1,7E308", "-1,7E308", "-1.7E308", "  -1,7E308", "", "-1,7E308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToStr(c.x), c.general) << c.general;
        EXPECT_EQ(FloatToStrFix(c.x, 2, true), c.fix2) << c.general;
        EXPECT_EQ(FloatToStrDec(c.x, 2), c.dec2) << c.general;
        EXPECT_EQ(FloatToStrWD(c.x, 6, 2), c.wd) << c.general;
        EXPECT_EQ(FloatToStrLike("####.##", c.x), c.like) << c.general;
        EXPECT_EQ(FloatToStrE(c.x, 0), c.e) << c.general;
        EXPECT_EQ(FloatToStrExp(c.x), c.exp) << c.general;
        EXPECT_EQ(NachkommaStellen(c.x, 0), 0) << c.general;
    }
}

TEST(CmStringExp, ByteToBinStr)
{
    // The highest bit comes first, and leading zeros are kept, so the text has eight digits even
    // for 0.
    EXPECT_EQ(ByteToBinStr(5), "00000101");
    EXPECT_EQ(ByteToBinStr(0), "00000000");
    EXPECT_EQ(ByteToBinStr(128), "10000000");
    EXPECT_EQ(ByteToBinStr(255), "11111111");
}

// ---------------------------------------------------------------------------------------------
// Text to numbers
// ---------------------------------------------------------------------------------------------

TEST(CmStringParse, Floats)
{
    // Comma and point are both accepted as the decimal separator under either setting, and blanks
    // around the number are ignored. Thousands separators are not: "1.234,5" is refused. The whole
    // text must be a number, so a unit behind it or an unfinished exponent makes it fail.
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1,5", true, 1.5},
        {"1.5", true, 1.5},
        {" -2,5E3 ", true, -2500},
        {"+3", true, 3},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1,5e-3", true, 0.0015},
        {"0,10000000000000001", true, 0.1},
        {"-1,7E308", true, cUndef},
        // Too small for a double reads as zero; too large is no number.
        {"1e-400", true, 0.0},
        {"1e400", false, 0},
        {"-1E309", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"1.234,5", false, 0},
        {"1,5e", false, 0},
        {"+-1", false, 0},
        {"1 2", false, 0},
        {"0x10", false, 0},
        {"-", false, 0},
        {"12,5 m", false, 0},
        {"infinity", false, 0},
    };
    for (const char s : {',', '.'}) {
        TSepScope sep(s);
        for (const auto& c : cases) {
            // 42 shows that a failed TryStrToFloat leaves the variable as it was.
            double v = 42;
            EXPECT_EQ(TryStrToFloat(c.text, v), c.ok) << c.text;
            EXPECT_EQ(v, c.ok ? c.value : 42) << c.text;
            // StrToFloat reports failure as cUndef, which the valid text "-1,7E308" also yields.
            // Only TryStrToFloat can tell the two apart.
            EXPECT_EQ(StrToFloat(c.text), c.ok ? c.value : cUndef) << c.text;
            EXPECT_EQ(StrToFloatDef(c.text, 7), c.ok ? c.value : 7) << c.text;
        }
    }
}

// Number texts of a megabyte and more: the exponent's digits all count, however far the first
// digit lies from the separator.
TEST(CmStringParse, LongNumberTextsWithLargeExponents)
{
    // The size of the exponent alone must not decide: 1E500001 by itself is too large, but behind
    // 500000 zeros the digit 1 stands for 1E-500001, and the product is exactly 1.
    const std::string nullen(500000, '0');
    const struct {
        std::string text;
        bool ok;
        double value;
    } cases[] = {
        {"0." + nullen + "1E1000000", false, 0},       // 1E499999: too large
        {"0." + nullen + "1E500001", true, 1},         // exactly 1
        {"0." + nullen + "1E400000", true, 0},         // 1E-100001: too small, zero
        {"1" + nullen + "E-1000000", true, 0},         // 1E-500000: zero
        {"1" + nullen + "E-500000", true, 1},          // exactly 1
        {"1" + nullen + "E-400000", false, 0},         // 1E100000: too large
        {"1E-0000000000000000000000400", true, 0},     // leading zeros of the exponent
        {"1E99999999999999999999999999999", false, 0}, // far beyond the range
        {"1E-99999999999999999999999999999", true, 0},
    };
    for (const auto& c : cases) {
        double v = 42;
        // Only the length and the last 12 characters are printed, as some texts have over 500000.
        // Each text needs at least 12 characters, otherwise the subtraction wraps around and
        // substr throws.
        EXPECT_EQ(TryStrToFloat(c.text, v), c.ok)
            << c.text.size() << " " << c.text.substr(c.text.size() - 12);
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text.size() << " " << c.text.substr(c.text.size() - 12);
        }
    }
}

TEST(CmStringParse, NanAndInfinities)
{
    // The short names are read in capitals, NAN also in small letters, and blanks in front are
    // allowed. The written-out "infinity" is refused in the table of Floats.
    double v = 0;
    ASSERT_TRUE(TryStrToFloat("NAN", v));
    EXPECT_TRUE(std::isnan(v));
    ASSERT_TRUE(TryStrToFloat("nan", v));
    EXPECT_TRUE(std::isnan(v));
    ASSERT_TRUE(TryStrToFloat("INF", v));
    EXPECT_EQ(v, cInf);
    ASSERT_TRUE(TryStrToFloat(" -INF", v));
    EXPECT_EQ(v, -cInf);
    // What the writer produces for them reads back.
    EXPECT_EQ(StrToFloat(FloatToStr(-cInf)), -cInf);
    EXPECT_TRUE(std::isnan(StrToFloat(FloatToStrGen(cNaN, 17))));
}

TEST(CmStringParse, Integers)
{
    // "$" and "0x" start a hexadecimal number, which may use all 32 bits: "$ffffffff" is the bit
    // pattern of -1. Decimal numbers must lie in the signed range, so 2147483648 fails. Unlike
    // with floats, blanks are allowed only in front, and "42 " fails.
    const struct {
        const char* text;
        bool ok;
        std::int32_t value;
    } cases[] = {
        {"12", true, 12},
        {"-12", true, -12},
        {"+7", true, 7},
        {"  42", true, 42},
        {"$FF", true, 255},
        {"$ffffffff", true, -1},
        {"-$10", true, -16},
        {"0x1A", true, 26},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
        {"2147483648", false, 0},
        {"$100000000", false, 0},
        {"42 ", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"1.5", false, 0},
        {"12a", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        // Like the 42 for floats, 99 shows that a failure writes nothing. istIntStr and
        // StrToIntDef have to agree with TryStrToInt on which texts are valid.
        std::int32_t v = 99;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.text;
        EXPECT_EQ(istIntStr(c.text), c.ok) << c.text;
        EXPECT_EQ(StrToIntDef(c.text, -5), c.ok ? c.value : -5) << c.text;
    }
}

} // namespace
