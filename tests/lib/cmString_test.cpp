#include "cmString.h"

#include "cmAnsi.h"
#include "cmTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Upper and lower case
// ---------------------------------------------------------------------------------------------

TEST(CmStringCase, BuiltinRules)
{
    // Each pair is checked in both directions, so only text that survives the round trip belongs
    // here. That is why the ß stays small in the upper-case column.
    const struct {
        const char* lower;
        const char* upper;
    } pairs[] = {
        {"größe äöü", "GRÖßE ÄÖÜ"}, {"œ š ž ÿ é ñ", "Œ Š Ž Ÿ É Ñ"}, {"ł ő ę ğ", "Ł Ő Ę Ğ"},
        {"αβγ άώ", "ΑΒΓ ΆΏ"},       {"привет ё", "ПРИВЕТ Ё"},       {"key = 12,5", "KEY = 12,5"},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(GrossStr(p.lower), p.upper) << p.lower;
        EXPECT_EQ(KleinStr(p.upper), p.lower) << p.upper;
    }
    // ß has no single upper-case letter; the capital ẞ lowers to ß. Final sigma uppers to Σ.
    EXPECT_EQ(GrossStr("straße"), "STRAßE");
    EXPECT_EQ(KleinStr("STRAẞE"), "straße");
    EXPECT_EQ(GrossStr("ς"), "Σ");
    EXPECT_EQ(GrossChar(U'ä'), U'Ä');
    EXPECT_EQ(GrossChar(U'x'), U'X');
    EXPECT_EQ(GrossChar(U'ß'), U'ß');
    // Bytes of malformed UTF-8 pass unchanged.
    EXPECT_EQ(GrossStr("a\xFF"
                       "b\xC3"),
              "A\xFF"
              "B\xC3");
}

// Installs case rules that treat only "i" specially and leave the rest to the base class, then
// goes back to the built-in ones.
TEST(CmStringCase, ReplaceableRules)
{
    struct TTurkish : TTextCase {
        char32_t Upper(char32_t c) const override { return c == U'i' ? U'İ' : TTextCase::Upper(c); }
    } turkish;
    SetTextCase(&turkish);
    EXPECT_EQ(GrossStr("istanbul"), "İSTANBUL");
    EXPECT_EQ(GrossChar(U'i'), U'İ');
    // The installed rules are a local object, so they must be taken out before the test ends; null
    // brings the built-in rules back.
    SetTextCase(nullptr);
    EXPECT_EQ(GrossStr("istanbul"), "ISTANBUL");
}

// ---------------------------------------------------------------------------------------------
// Padding
// ---------------------------------------------------------------------------------------------

TEST(CmStringPad, Characters)
{
    EXPECT_EQ(Chars('-', 3), "---");
    EXPECT_EQ(Chars('x', 0), "");
    // A negative count gives an empty string, just like 0.
    EXPECT_EQ(Chars('x', -2), "");
    EXPECT_EQ(Chars(U'─', 2), "──");
    // Widths count characters, so umlauts line up.
    EXPECT_EQ(PadRChar("Länge", '.', 7), "Länge..");
    // Padding by characters does not shorten: a text longer than the width comes back whole.
    EXPECT_EQ(PadR("abc", 2), "abc");
    EXPECT_EQ(PadRBlank("ab", 4), "ab  ");
    // Five bytes but four characters, so nothing is missing at width 4.
    EXPECT_EQ(PadR("Höhe", 4), "Höhe");
}

// A surface on which "W" is 20 pixels wide, a blank 5 and every other character 10.
struct TFakeCanvas : TTextMeasure {
    int TextWidth(std::string_view s) const override
    {
        int w = 0;
        // The loop has no step of its own, because Utf8Next moves pos past the character it
        // returns.
        for (std::size_t pos = 0; pos < s.size();) {
            const char32_t c = Utf8Next(s, pos);
            w += c == U'W' ? 20 : c == U' ' ? 5 : 10;
        }
        return w;
    }
};

TEST(CmStringPad, Pixels)
{
    const TFakeCanvas canvas;
    // The missing pixels divided by the width of the fill character give the count, rounded half
    // to even: (45 - 20) / 10 = 2.5 gives 2 dots, (55 - 20) / 10 = 3.5 gives 4. The result may
    // thus be wider than asked, here 60 px for 55. A text that had to be cut is not padded again,
    // so "W" stays at 20 px of 35.
    const struct {
        const char* s;
        char32_t c;
        int w;
        // True puts the fill characters in front, so the text ends at the right edge.
        bool right;
        const char* out;
    } cases[] = {
        {"12", ' ', 40, true, "    12"}, // 20 px missing, 4 blanks
        {"12", ' ', 40, false, "12    "},
        {"ab", '.', 45, false, "ab.."},   // 2.5 dots: halves to even
        {"ab", '.', 55, false, "ab...."}, // 3.5 dots
        {"ab", '.', 44, true, "..ab"},    // 2.4 dots
        {"ab", '.', 20, true, "ab"},
        {"WWäb", ' ', 35, false, "W"}, // cut character by character: 60, 50, 40, 20
        {"äöü", ' ', 15, false, "ä"},
        {"abc", ' ', -5, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadPixChar(canvas, c.s, c.c, c.w, c.right), c.out) << c.s << c.w;
    EXPECT_EQ(PadPix(canvas, "1", 30, true), "    1");

    // With a blank of width 0 no number of blanks can fill the gap, so the text must come back
    // unchanged.
    struct TNoWidth : TTextMeasure {
        int TextWidth(std::string_view s) const override { return s == " " ? 0 : 10; }
    } noWidth;
    EXPECT_EQ(PadPix(noWidth, "x", 100, true), "x");
}

// ---------------------------------------------------------------------------------------------
// Plain strings
// ---------------------------------------------------------------------------------------------

TEST(CmStringPlain, ReplaceAndDelete)
{
    // Matches are taken from the left without overlap: in "aaa" the first two letters become "b"
    // and the last stays. Inserted text is not searched again, otherwise replacing "x" by "xx"
    // would not end.
    const struct {
        const char* s;
        const char* old;
        const char* neu;
        const char* out;
    } replaces[] = {
        {"a.b.c", ".", ",", "a,b,c"}, {"aaa", "aa", "b", "ba"}, {"abc", "", "x", "abc"},
        {"Maß", "ß", "ss", "Mass"},   {"", "a", "b", ""},       {"xyx", "x", "xx", "xxyxx"},
    };
    for (const auto& c : replaces) {
        std::string s = c.s;
        EXPECT_EQ(ReplaceAll(s, c.old, c.neu), c.out) << c.s;
        // The argument itself is changed as well as returned, so each row needs its own copy.
        EXPECT_EQ(s, c.out) << c.s;
    }

    const struct {
        const char* s;
        const char* sub;
        bool ignoreCase;
        const char* out;
    } deletes[] = {
        {"Hallo Welt", "l", false, "Hao Wet"},
        {"Hallo Welt", "L", false, "Hallo Welt"},
        {"Hallo Welt", "L", true, "Hao Wet"},
        {"ÄPFEL äpfel Äp", "äp", true, "FEL fel "},
        {"abc", "", true, "abc"},
        {"", "x", false, ""},
    };
    for (const auto& c : deletes) {
        std::string s = c.s;
        EXPECT_EQ(DeleteAll(s, c.sub, c.ignoreCase), c.out) << c.s;
        EXPECT_EQ(s, c.out) << c.s;
    }
}

TEST(CmStringPlain, SmallHelpers)
{
    EXPECT_EQ(CountChar("a|b||c", '|'), 3);
    EXPECT_EQ(CountChar("", 'x'), 0);
    // Characters are counted, not bytes; the three umlauts take six bytes.
    EXPECT_EQ(CountChar("äää", U'ä'), 3);

    EXPECT_TRUE(StrInArray("b", {"a", "b"}));
    EXPECT_FALSE(StrInArray("B", {"a", "b"}));
    EXPECT_FALSE(StrInArray("a", std::initializer_list<std::string_view>{}));
    EXPECT_TRUE(StrInArray("Höhe", std::vector<std::string>{"Tiefe", "Höhe"}));

    // Removal stops at the first other character from the end, so the point stays.
    EXPECT_EQ(DelTrailingChar("1.000", '0'), "1.");
    EXPECT_EQ(DelTrailingChar("000", '0'), "");
    EXPECT_EQ(DelTrailingChar("abc", '0'), "abc");

    EXPECT_EQ(DigitsAndComma("Nr. 12,5 m"), "12,5");
    EXPECT_EQ(DigitsAndComma("a1b2,"), "12,");
    // Digits of other scripts count as digits, while the full-width letters are dropped.
    EXPECT_EQ(DigitsAndComma("٣٤ ＷＸ１"), "٣٤１");
    // The literal is split because a hex escape takes in every hex digit after it; "\xFF7" would
    // be one escape.
    EXPECT_EQ(DigitsAndComma("\xFF"
                             "7"),
              "7");
}

TEST(CmStringPlain, FixDecSep)
{
    TSepScope sep(',');
    std::string s = "1.5";
    EXPECT_EQ(FixDecSep(s), "1,5");
    EXPECT_EQ(s, "1,5");
    SetDecimalSeparator('.');
    // Each separator in the text is converted, not just the first, and points already there stay.
    s = "1,5;2.5";
    EXPECT_EQ(FixDecSep(s), "1.5;2.5");
    s.clear();
    EXPECT_EQ(FixDecSep(s), "");
}

TEST(CmStringPlain, Splitting)
{
    // The cut is at the first separator. Without a match, or with an empty separator, both results
    // are empty; the text does not end up in "before".
    const struct {
        const char* s;
        const char* sep;
        const char* before;
        const char* after;
    } cases[] = {
        {"a=b=c", "=", "a", "b=c"}, {"abc", "=", "", ""}, {"key = value", " = ", "key", "value"},
        {"=x", "=", "", "x"},       {"x=", "=", "x", ""}, {"abc", "", "", ""},
    };
    for (const auto& c : cases) {
        // The old contents show that both results are overwritten even when nothing is found.
        std::string before = "old", after = "old";
        SplitAt(c.s, c.sep, before, after);
        EXPECT_EQ(before, c.before) << c.s;
        EXPECT_EQ(after, c.after) << c.s;
    }
    // The source may be one of the results.
    std::string s = "Anzahl = 12", rest;
    // Here s is source and first result at once, so "after" must not be read from an s that is
    // already overwritten.
    SplitAt(s, " = ", s, rest);
    EXPECT_EQ(s, "Anzahl");
    EXPECT_EQ(rest, "12");

    std::string before, after;
    SplitAtChar("Mittelsand|mS|0,0003", '|', before, after);
    EXPECT_EQ(before, "Mittelsand");
    EXPECT_EQ(after, "mS|0,0003");

    EXPECT_EQ(SplitStr("Mittelsand|mS|0,0003", '|'),
              (std::vector<std::string>{"Mittelsand", "mS", "0,0003"}));
    // Empty parts are kept, so three separators give four parts. By the same rule the empty text
    // gives one empty part, not an empty list.
    EXPECT_EQ(SplitStr("a||b|", '|'), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(SplitStr("abc", '|'), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(SplitStr("", '|'), (std::vector<std::string>{""}));
    EXPECT_EQ(SplitStr("1·2", U'·'), (std::vector<std::string>{"1", "2"}));
}

} // namespace
