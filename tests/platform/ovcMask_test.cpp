/*
 * Checks number entry fields from mask to message, mostly with tables of inputs and expected
 * results. A mask or a single picture character becomes a TOvcNumRules, and the same rules then
 * decide which keys and edits are accepted, how a value is shown and how a text is read back.
 * Range limits are separate texts with their own checks. Display and typing depend on the current
 * decimal separator, so tests that touch them hold a TSepScope while they call the functions, and
 * several run their table under both separators.
 */
#include "ovcMask.h"

#include "../lib/cmTestHilfe.h"
#include "cmMathe.h"
#include "cmString.h"

#include <gtest/gtest.h>

namespace {

// Builds rules from a mask and passes the mask's own length as the field length, so "##.##" gives
// a field of 5. The minus flag says whether the range admits negative values; the mask can still
// forbid the sign.
TOvcNumRules Picture(const char* mask, bool minus = false, TOvcDataType type = TOvcDataType::Extended)
{
    return OvcPictureRules(type, mask, static_cast<int>(std::string_view(mask).size()), minus);
}

// Builds rules from one picture character, '#' for plain or 'E' for exponent form, where the
// number of decimals comes as an argument and not from a mask.
TOvcNumRules Simple(char picture, int decimals, int maxLength = 0, bool minus = false)
{
    return OvcSimpleRules(TOvcDataType::Extended, picture, decimals, maxLength, minus);
}

} // namespace

TEST(OvcMask, ParseAndMaxValue)
{
    struct Case {
        const char* mask;
        bool valid;
        int intPlaces, decimals;
        double max;
    };
    // The maximum is a nine in every place: "####.##" gives 9999.99. A comma before the point
    // takes no place, so "##,##" has 4 places and a maximum of 9999, but after the point it makes
    // the mask invalid. A mask without any digit place is invalid too, and then the counts are 0
    // and the maximum is cUndef.
    const Case cases[] = {
        {"####.##", true, 4, 2, 9999.99}, {"###", true, 3, 0, 999},
        {"##.#", true, 2, 1, 99.9},       {"#.#####", true, 1, 5, 9.99999},
        {".##", true, 0, 2, 0.99},        {"########.##", true, 8, 2, 99999999.99},
        {"", false, 0, 0, cUndef},        {".", false, 0, 0, cUndef},
        {"#.#.#", false, 0, 0, cUndef},   {"##,##", true, 4, 0, 9999},
        {"iii", true, 3, 0, 999},         {"99", true, 2, 0, 99},
        {"ii.ii", true, 2, 2, 99.99},     {"###,###.##", true, 6, 2, 999999.99},
        {"##.#,#", false, 0, 0, cUndef},  {",", false, 0, 0, cUndef},
        {"XXXX", false, 0, 0, cUndef},
    };
    // Masks are written with a point whatever the user's separator is, so both runs must give the
    // same results.
    for (char sep : {',', '.'}) {
        TSepScope g(sep);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.mask) + " sep " + sep);
            const TOvcMask m = OvcParseMask(c.mask);
            EXPECT_EQ(m.Valid, c.valid);
            EXPECT_EQ(m.IntPlaces, c.intPlaces);
            EXPECT_EQ(m.Decimals, c.decimals);
            // The comparison is exact, so a change in how the maximum is computed must still
            // arrive at the same double as the literal.
            EXPECT_EQ(OvcMaskMaxValue(c.mask), c.max);
        }
    }
}

TEST(OvcMask, Keystrokes)
{
    TSepScope g(',');
    const TOvcNumRules pic = Picture("##.##");
    const TOvcNumRules picNeg = Picture("##.##", true);
    const TOvcNumRules count = Picture("###", true, TOvcDataType::Integer);
    const TOvcNumRules exp = Simple('E', 8, 12, true);
    const TOvcNumRules plain8 = Simple('#', 8, 12);
    // The mask is empty here; the limit of 3 characters comes from the length argument.
    const TOvcNumRules text = OvcPictureRules(TOvcDataType::String, "", 3, false);
    struct Case {
        const TOvcNumRules* rules;
        const char* text;
        // Selection and cursor count characters, not bytes: the end of "Bö" is 2 although the text
        // takes 3 bytes in UTF-8.
        int selStart, selLen;
        char32_t ch;
        const char* result; // nullptr: the key is refused
        int cursor;
    };
    // The selection is removed before the result is judged, so '7' over the whole of "12,34" gives
    // "7", and a separator may replace the selected one. Different limits stop the long numbers:
    // "0,12345678" has length to spare but no ninth decimal, while "1,2345678912" already fills
    // its 12 characters. In exponent form 10 decimals are accepted although the rules say 8, and
    // the exponent ends at three digits.
    const Case cases[] = {
        // "0,5" typed into "##.##", with either separator key.
        {&pic, "", 0, 0, '0', "0", 1},
        {&pic, "0", 1, 0, ',', "0,", 2},
        {&pic, "0", 1, 0, '.', "0,", 2},
        {&pic, "0,", 2, 0, '5', "0,5", 3},
        {&pic, "", 0, 0, '.', ",", 1},
        // The mask's places and the one separator.
        {&pic, "12", 2, 0, '3', nullptr, 2},
        {&pic, "12,", 1, 0, '3', nullptr, 1},
        {&pic, "1,25", 4, 0, '1', nullptr, 4},
        {&pic, "0,5", 3, 0, ',', nullptr, 3},
        {&pic, "12,34", 0, 5, '7', "7", 1},
        {&pic, "12,34", 2, 1, '.', "12,34", 3},
        {&pic, "", 0, 0, 'a', nullptr, 0},
        {&pic, "", 0, 0, ' ', nullptr, 0},
        // Minus only where the range admits negative values, only in front, taking a place.
        {&pic, "", 0, 0, '-', nullptr, 0},
        {&picNeg, "", 0, 0, '-', "-", 1},
        {&picNeg, "-", 1, 0, '5', "-5", 2},
        {&picNeg, "-5", 2, 0, '5', nullptr, 2},
        {&picNeg, "5", 1, 0, '-', nullptr, 1},
        {&picNeg, "-", 1, 0, ',', "-,", 2},
        // Counts take no separator.
        {&count, "12", 2, 0, ',', nullptr, 2},
        {&count, "12", 2, 0, '3', "123", 3},
        // Exponent form.
        {&exp, "1,5", 3, 0, 'e', "1,5E", 4},
        {&exp, "1,5E", 4, 0, '-', "1,5E-", 5},
        {&exp, "1,5E-", 5, 0, '4', "1,5E-4", 6},
        {&exp, "", 0, 0, 'E', nullptr, 0},
        {&exp, "1E", 2, 0, 'E', nullptr, 2},
        {&exp, "1E-123", 6, 0, '4', nullptr, 6},
        {&exp, "1,234567891", 11, 0, '2', "1,2345678912", 12},
        {&exp, "1,2345678912", 12, 0, 'E', nullptr, 12},
        {&plain8, "1,5", 3, 0, 'e', nullptr, 3},
        {&plain8, "0,12345678", 10, 0, '9', nullptr, 10},
        // Text fields: any character, counted as characters.
        {&text, "Bö", 2, 0, 'x', "Böx", 3},
        {&text, "Böx", 1, 0, U'ü', nullptr, 1},
        {&text, "Bö", 1, 1, U'ä', "Bä", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + std::to_string(static_cast<unsigned>(c.ch)));
        const TOvcEdit r = OvcApplyKey(*c.rules, c.text, c.selStart, c.selLen, c.ch);
        EXPECT_EQ(r.Accepted, c.result != nullptr);
        // A refused key must leave the text as it was and the cursor at the start of the
        // selection, so the field can take over the result in both cases.
        EXPECT_EQ(r.Text, c.result ? c.result : c.text);
        EXPECT_EQ(r.Cursor, c.cursor);
    }
}

TEST(OvcMask, DigitPlacesSignsAndGrouping)
{
    TSepScope g(',');
    // Mask flags: "9" in front takes no sign, "," groups.
    EXPECT_TRUE(OvcParseMask("99").NoSign);
    // Only a "9" in the first position forbids the sign; "#99" still takes one.
    EXPECT_TRUE(OvcParseMask("9#.#").NoSign);
    EXPECT_FALSE(OvcParseMask("#99").NoSign);
    EXPECT_FALSE(OvcParseMask("iii").NoSign);
    EXPECT_TRUE(OvcParseMask("###,###.##").Grouping);
    EXPECT_FALSE(OvcParseMask("######.##").Grouping);

    // Every rule set here admits negative values by its range.
    const TOvcNumRules iii = Picture("iii", true, TOvcDataType::Integer);
    const TOvcNumRules n99 = Picture("99", true, TOvcDataType::Integer);
    const TOvcNumRules iiii = Picture("ii.ii", true);
    const TOvcNumRules grp = Picture("###,###.##", true);
    struct Case {
        const TOvcNumRules* rules;
        const char* text;
        char32_t ch;
        const char* result; // nullptr: the key is refused
    };
    // The minus uses up an integer place: "-12" fills "iii" and "-12345" fills the six places of
    // the grouped mask. In "ii.ii", "-1" has no room for another digit but still takes the
    // separator.
    const Case cases[] = {
        {&iii, "12", '3', "123"},
        {&iii, "123", '4', nullptr},
        {&iii, "12", ',', nullptr},
        {&iii, "", '-', "-"},
        {&iii, "-1", '2', "-12"},
        {&iii, "-12", '3', nullptr}, // the minus takes a place
        {&n99, "", '-', nullptr},    // "9" takes no sign, whatever the range
        {&n99, "9", '9', "99"},
        {&n99, "99", '1', nullptr},
        {&iiii, "12", '.', "12,"},
        {&iiii, "12,3", '4', "12,34"},
        {&iiii, "12,34", '5', nullptr},
        {&iiii, "-1", ',', "-1,"},
        {&iiii, "-1", '2', nullptr},
        // Grouped fields are typed without grouping characters: six places, "." and "," give the
        // decimal separator.
        {&grp, "12345", '6', "123456"},
        {&grp, "123456", '7', nullptr},
        {&grp, "123456", '.', "123456,"},
        {&grp, "123456,7", '8', "123456,78"},
        {&grp, "-12345", '6', nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + std::to_string(static_cast<unsigned>(c.ch)));
        // The key goes to the end of the text. The byte length serves as the cursor position
        // because these texts are plain ASCII; with umlauts it would be too large.
        const TOvcEdit r =
            OvcApplyKey(*c.rules, c.text, static_cast<int>(std::string_view(c.text).size()), 0, c.ch);
        EXPECT_EQ(r.Accepted, c.result != nullptr);
        EXPECT_EQ(r.Text, c.result ? c.result : c.text);
    }
}

TEST(OvcMask, GroupedDigitsShownAndRead)
{
    const TOvcNumRules grp = Picture("###,###.##", true);
    const TOvcNumRules cnt = Picture("#,###,###", false, TOvcDataType::Integer);
    struct Case {
        const TOvcNumRules* rules;
        double value;
        const char* comma; // shown under ","
        const char* point; // shown under "."
    };
    // Groups of three are counted from the decimal separator to the left, and the minus is no part
    // of them: 123 and 999 stay without a grouping character. -1234567.891 needs seven places
    // where the mask has six, so it is shown with an extra group, rounded to the mask's two
    // decimals.
    const Case cases[] = {
        {&grp, 1234.5, "1.234,50", "1,234.50"},
        {&grp, 123, "123,00", "123.00"},
        {&grp, 0, "0,00", "0.00"},
        {&grp, -999999.99, "-999.999,99", "-999,999.99"},
        // Wider than the mask: shown in full.
        {&grp, -1234567.891, "-1.234.567,89", "-1,234,567.89"},
        {&cnt, 1000000, "1.000.000", "1,000,000"},
        {&cnt, 999, "999", "999"},
    };
    for (char sep : {',', '.'}) {
        TSepScope g(sep);
        // The grouping character is the one of the two that is not the decimal separator, so a
        // shown text can be read in one way only.
        EXPECT_EQ(OvcGroupChar(), sep == ',' ? '.' : ',');
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.value) + " sep " + sep);
            const std::string t = OvcValueToText(*c.rules, c.value);
            EXPECT_EQ(t, sep == ',' ? c.comma : c.point);
            double back = 0;
            ASSERT_TRUE(OvcTextToValue(*c.rules, t, back));
            // Only two decimals are shown, so the value is rounded to hundredths before comparing:
            // -1234567.891 comes back as -1234567.89.
            EXPECT_DOUBLE_EQ(back, Round(c.value * 100) / 100.0);
        }
    }

    // Grouping characters count only between groups of three digits; anything else is no number,
    // never a different one.
    TSepScope g(',');
    // The groups fail in different ways: one digit after the point in "1.5", four before it in
    // "1234.567", two in "1.23,5", an empty group in "12..345", nothing in front in ".123" and
    // four behind in "1.2345".
    for (const char* bad : {"1.5", "1234.567", "1.23,5", "12..345", ".123", "-.123,4", "1.2345"}) {
        SCOPED_TRACE(bad);
        double v = 7;
        EXPECT_FALSE(OvcTextToValue(grp, bad, v));
        // A failed read must leave the caller's variable alone, which the start value 7 makes
        // visible.
        EXPECT_EQ(v, 7);
    }
    double v = 0;
    ASSERT_TRUE(OvcTextToValue(grp, "12.345", v));
    EXPECT_EQ(v, 12345);
    // While the user types, the field's rules have no grouping: a typed "." is the separator.
    TOvcNumRules typing = grp;
    typing.Grouping = false;
    ASSERT_TRUE(OvcTextToValue(typing, "1,5", v));
    EXPECT_EQ(v, 1.5);
}

TEST(OvcMask, ValuesWiderThanTheirMask)
{
    TSepScope g(',');
    const TOvcNumRules n99 = Picture("99", true, TOvcDataType::Integer);
    const TOvcNumRules pic = Picture("####.##");
    // Cutting 12345 down to the two places of the mask would show a different number, so the value
    // is shown in full.
    EXPECT_EQ(OvcValueToText(n99, 12345), "12345");
    EXPECT_EQ(OvcValueToText(pic, 112128), "112128,00");
    // No key makes it longer; deleting makes it shorter until it fits again.
    EXPECT_FALSE(OvcApplyKey(n99, "12345", 5, 0, '6').Accepted);
    // The key is refused at the front as well, so the position of the cursor offers no way around
    // the limit.
    EXPECT_FALSE(OvcApplyKey(pic, "112128,00", 0, 0, '1').Accepted);
    std::string t = "1234";
    // "1234" still exceeds two places but is shorter than the old text, so it passes. If only
    // fitting texts were accepted, the user could not delete digit by digit.
    EXPECT_TRUE(OvcAcceptEdit(n99, "12345", t));
    t = "123456";
    EXPECT_FALSE(OvcAcceptEdit(n99, "12345", t));
    // A value shown in full reads back in full.
    double v = 0;
    // Reading does not enforce the mask's width: six integer digits pass although "####.##" has
    // four places.
    ASSERT_TRUE(OvcTextToValue(pic, "112128,00", v));
    EXPECT_EQ(v, 112128);
}

TEST(OvcMask, KeystrokesUnderPointSeparator)
{
    TSepScope g('.');
    const TOvcNumRules pic = Picture("##.##");
    // Either key writes the current separator, so a numeric keypad works under both settings.
    EXPECT_EQ(OvcApplyKey(pic, "0", 1, 0, ',').Text, "0.");
    EXPECT_EQ(OvcApplyKey(pic, "0", 1, 0, '.').Text, "0.");
    EXPECT_FALSE(OvcApplyKey(pic, "0.5", 3, 0, ',').Accepted);
}

TEST(OvcMask, OtherEdits)
{
    TSepScope g(',');
    const TOvcNumRules pic = Picture("##.##");
    struct Case {
        const char* oldText;
        const char* newText;
        const char* result; // nullptr: refused
    };
    // The new text is judged against the old one. "1234" is shorter than "12,34" and still
    // refused, because the old text fitted and the new one has four digits for two places. "123,0"
    // has too many places as well, yet passes because "123,00" did not fit before and the edit
    // shortens it. An empty field is accepted.
    const Case cases[] = {
        {"12,34", "12,3", "12,3"},    // backspace
        {"12,34", "1234", nullptr},   // deleting the separator would overflow the places
        {"", " 1.5 ", "1,5"},         // pasted with blanks and a point
        {"", "1,5E-3", nullptr},      // no exponent in a picture field
        {"123,00", "23,00", "23,00"}, // a value set from outside that does not fit may be shortened
        {"123,00", "123,0", "123,0"}, {"123,00", "1234,00", nullptr}, {"5", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.oldText) + " -> " + c.newText);
        // The text is passed in and out: on success it comes back cleaned, so " 1.5 " becomes
        // "1,5".
        std::string t = c.newText;
        EXPECT_EQ(OvcAcceptEdit(pic, c.oldText, t), c.result != nullptr);
        // After a refusal the content of t is not checked, so callers should not build on it.
        if (c.result) {
            EXPECT_EQ(t, c.result);
        }
    }
}

TEST(OvcMask, TextToValue)
{
    TSepScope g(',');
    const TOvcNumRules flt = Simple('E', 0);
    // Ten places are enough for every digit of 2147483648, so its refusal below comes from the
    // 32-bit integer range and not from the mask; -2147483648 is still inside.
    const TOvcNumRules cnt = Picture("##########", true, TOvcDataType::Integer);
    struct Case {
        const TOvcNumRules* rules;
        const char* text;
        bool ok;
        double value;
    };
    // Digits may be missing on one side of the separator but not on both, and an exponent needs
    // digits on both of its sides. "INF" and "NAN" have to be refused expressly, since the C
    // library's number parser takes them as numbers, and 1E400 is too large for a double.
    const Case cases[] = {
        {&flt, "0,5", true, 0.5},       {&flt, "0.5", true, 0.5},
        {&flt, "-,5", true, -0.5},      {&flt, ",5", true, 0.5},
        {&flt, "5,", true, 5},          {&flt, "1,5E-4", true, 1.5e-4},
        {&flt, "2E3", true, 2000},      {&flt, "-0", true, 0},
        {&flt, "", false, 0},           {&flt, "-", false, 0},
        {&flt, ",", false, 0},          {&flt, "-,", false, 0},
        {&flt, "1E", false, 0},         {&flt, "1E-", false, 0},
        {&flt, "E5", false, 0},         {&flt, "1E400", false, 0},
        {&flt, "INF", false, 0},        {&flt, "NAN", false, 0},
        {&flt, "1,2,3", false, 0},      {&flt, "12a", false, 0},
        {&cnt, "12", true, 12},         {&cnt, "-2147483648", true, -2147483648.0},
        {&cnt, "2147483648", false, 0}, {&cnt, "1,5", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = 77;
        EXPECT_EQ(OvcTextToValue(*c.rules, c.text, v), c.ok);
        // 77 is no expected value in the table, so a failed read that wrote a result would show
        // up.
        EXPECT_EQ(v, c.ok ? c.value : 77);
    }
}

TEST(OvcMask, ValueToTextAndBack)
{
    struct Case {
        TOvcNumRules rules;
        double value;
        const char* comma; // shown under ","
        const char* point; // shown under "."
    };
    // A picture keeps its decimals, so 12.5 under "####.##" shows "12,50", while the simple forms
    // drop trailing zeros and show 1 as "1". Zero decimals in a simple '#' field do not round: 2.5
    // remains "2,5". The exponent is written without plus sign or leading zeros.
    const Case cases[] = {
        {Picture("####.##"), 12.5, "12,50", "12.50"},
        {Picture("####.##"), 0, "0,00", "0.00"},
        {Picture("####.##", true), -3.25, "-3,25", "-3.25"},
        {Picture("####"), 3000, "3000", "3000"},
        {Picture("###", false, TOvcDataType::Integer), 42, "42", "42"},
        {Simple('#', 8), 0.00015, "0,00015", "0.00015"},
        {Simple('#', 8), 1, "1", "1"},
        {Simple('#', 0), 2.5, "2,5", "2.5"},
        {Simple('E', 8), 0.00015, "1,5E-4", "1.5E-4"},
        {Simple('E', 8), 2.5e-5, "2,5E-5", "2.5E-5"},
    };
    // The same rules serve both runs: they hold no separator, which is looked up when a value is
    // shown or read.
    for (char sep : {',', '.'}) {
        TSepScope g(sep);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.value) + " sep " + sep);
            const std::string t = OvcValueToText(c.rules, c.value);
            EXPECT_EQ(t, sep == ',' ? c.comma : c.point);
            // What a field shows reads back as the value shown.
            double back = 0;
            ASSERT_TRUE(OvcTextToValue(c.rules, t, back));
            EXPECT_DOUBLE_EQ(back, c.value);
        }
    }
}

TEST(OvcMask, Range)
{
    TSepScope g(',');
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Limits are read with a point or a comma, and blanks around them do not matter. "-1.7E+308"
    // is turned into cUndef, whereas the positive 1.7e308 remains an ordinary number.
    const Case values[] = {{"2.0000", true, 2},
                           {"-1.7E+308", true, cUndef},
                           {"1.7e308", true, 1.7e308},
                           {" 0,5 ", true, 0.5},
                           {"", false, 0},
                           {"  ", false, 0},
                           {"abc", false, 0},
                           {"INF", false, 0}};
    for (const Case& c : values) {
        SCOPED_TRACE(c.text);
        double v = 0;
        EXPECT_EQ(OvcRangeValue(c.text, v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
    }

    struct Check {
        double value;
        const char* lo;
        const char* hi;
        int code;
    };
    // Both limits belong to the range: 5 passes for an upper limit of 5 and 5.0001 gives 256. An
    // empty limit, or -1.7E+308 as the lower one, leaves that side open.
    const Check checks[] = {
        {5, "2.0000", "5.0000", 0},
        {2, "2.0000", "5.0000", 0},
        {5.0001, "2.0000", "5.0000", 256},
        {1.9999, "2.0000", "5.0000", 256},
        {-999.99, "-999.99", "9999.99", 0},
        {-1000, "-999.99", "9999.99", 256},
        {1e300, "", "", 0},
        {0.00005, "0.0001", "", 256},
        {-5, "-1.7E+308", "1.7E+308", 0},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + c.lo + " .. " + c.hi);
        EXPECT_EQ(OvcCheckRange(c.value, c.lo, c.hi), c.code);
    }

    // Negative values are possible unless the limit is a number of zero or more; a missing limit
    // counts as open.
    EXPECT_TRUE(OvcAllowsNegative(""));
    EXPECT_TRUE(OvcAllowsNegative("-1.7E+308"));
    EXPECT_TRUE(OvcAllowsNegative("-0.5"));
    EXPECT_FALSE(OvcAllowsNegative("0"));
    EXPECT_FALSE(OvcAllowsNegative("0.0001"));
}

TEST(OvcMask, GermanMessages)
{
    TSepScope g(',');
    EXPECT_EQ(OvcErrorText(cOvcErrRange), "Der Wert liegt außerhalb des zulässigen Bereichs");
    // Limits are shown as the user would write them, without trailing zeros and with the current
    // separator: "2.0000" becomes "2" and "0.0001" becomes "0,0001".
    EXPECT_EQ(OvcErrorMessage(cOvcErrRange, "2.0000", "5.0000"),
              "Der Wert liegt außerhalb des zulässigen Bereichs:\n2 ≤ x ≤ 5");
    EXPECT_EQ(OvcErrorMessage(cOvcErrRange, "0.0001", ""),
              "Der Wert liegt außerhalb des zulässigen Bereichs:\n0,0001 ≤ x ≤ ...");
    // The open lower limit appears as dots, just like an empty one, so the user never sees the raw
    // number.
    EXPECT_EQ(OvcErrorMessage(cOvcErrRange, "-1.7E+308", "999.99"),
              "Der Wert liegt außerhalb des zulässigen Bereichs:\n... ≤ x ≤ 999,99");
    EXPECT_EQ(OvcErrorMessage(cOvcErrNumber, "", ""), "Die Eingabe ist keine gültige Zahl.");
}
