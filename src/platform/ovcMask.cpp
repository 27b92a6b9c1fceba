/*
 * Rules for numeric entry fields, worked out on plain texts. A mask or picture character becomes a
 * TOvcNumRules; keystrokes and other edits are then tested against it with OvcIsPartial, and a
 * finished text is converted by the stricter OvcTextToValue. Both tests, like the range limits,
 * rest on Scan, which splits a text into sign, digits, separator and exponent. The unit keeps no
 * state of its own, but the separator is asked for anew at each use, so texts made under one
 * separator should not be read under another.
 */
#include "ovcMask.h"

#include "cmAnsi.h"
#include "cmMathe.h"
#include "cmString.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

char Sep()
{
    return DecimalSeparator();
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// UTF-8 continuation bytes have the bit pattern 10xxxxxx; leaving them out counts a character of
// several bytes once.
bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Number of characters (code points) of a UTF-8 text.
int CharCount(std::string_view s)
{
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

// Byte offset of the character with index pos (clamped to the text).
size_t ByteOffset(std::string_view s, int pos)
{
    size_t i = 0;
    // Each round passes one lead byte and then its continuation bytes, so the offset never lands
    // inside a character.
    for (int k = 0; k < pos && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && IsContinuation(s[i]))
            ++i;
    }
    return i;
}

// The parts of a number text: [-] digits [sep digits] [E [sign] digits]. Either "." or "," is
// taken as the separator, so that unnormalised texts read alike.
struct TScan {
    bool Ok = false; // the whole text follows the pattern (parts may be empty)
    bool Minus = false;
    int IntDigits = 0;
    bool HasSep = false;
    int FracDigits = 0;
    bool HasExp = false;
    int ExpDigits = 0;
};

TScan Scan(std::string_view t)
{
    TScan r;
    size_t i = 0;
    const size_t n = t.size();
    // Advances the shared position i over a run of digits and returns its length, which may be 0.
    auto digits = [&] {
        int k = 0;
        while (i < n && IsDigit(t[i])) {
            ++i;
            ++k;
        }
        return k;
    };
    if (i < n && t[i] == '-') {
        r.Minus = true;
        ++i;
    }
    r.IntDigits = digits();
    if (i < n && (t[i] == '.' || t[i] == ',')) {
        r.HasSep = true;
        ++i;
        r.FracDigits = digits();
    }
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        r.HasExp = true;
        ++i;
        if (i < n && (t[i] == '-' || t[i] == '+')) ++i;
        r.ExpDigits = digits();
    }
    // The scan stops at the first character that fits no part, so leftovers make the text
    // malformed. "1,5E-4" is read to the end with 1 integer, 1 decimal and 1 exponent digit; "1-2"
    // stops at the second "-". An empty text is Ok with all counts 0, so callers that need a
    // number must check the counts too.
    r.Ok = i == n;
    return r;
}

bool IsNumeric(const TOvcNumRules& rules)
{
    return rules.DataType != TOvcDataType::String;
}

} // namespace

char OvcGroupChar()
{
    return Sep() == ',' ? '.' : ',';
}

TOvcMask OvcParseMask(std::string_view mask)
{
    TOvcMask m;
    bool sep = false;
    for (char c : mask) {
        if (c == '#' || c == '9' || c == 'i') {
            // Must run before the count goes up: IntPlaces is still 0 only at the first place. In
            // "99" the first "9" forbids the sign, in "#9" the "9" comes too late to do so.
            if (!sep && m.IntPlaces == 0 && c == '9') m.NoSign = true;
            ++(sep ? m.Decimals : m.IntPlaces);
        }
        else if (c == ',' && !sep) {
            m.Grouping = true;
        }
        else if (c == '.' && !sep) {
            sep = true;
        }
        else {
            // Any other character, a second "." or a "," behind the "." makes the whole mask
            // invalid, and nothing parsed so far is kept.
            return TOvcMask{};
        }
    }
    m.Valid = m.IntPlaces + m.Decimals > 0;
    // A mask such as "," or "." has no digit place; the reset also drops a Grouping flag already
    // set.
    if (!m.Valid) m = TOvcMask{};
    return m;
}

double OvcMaskMaxValue(std::string_view mask)
{
    const TOvcMask m = OvcParseMask(mask);
    if (!m.Valid) return cUndef;
    std::string t(static_cast<size_t>(m.IntPlaces), '9');
    // A mask without places in front, such as ".##", gives "0" plus the separator and "99", that
    // is 0.99.
    if (t.empty()) t = "0";
    if (m.Decimals > 0) t += Sep() + std::string(static_cast<size_t>(m.Decimals), '9');
    double v = 0;
    return TryStrToFloat(t, v) ? v : cUndef;
}

TOvcNumRules OvcPictureRules(TOvcDataType type, std::string_view mask, int maxLength, bool allowMinus)
{
    TOvcNumRules r;
    r.DataType = type;
    r.MaxLength = maxLength;
    // For texts OvcIsPartial looks at MaxLength alone, so the other rules can keep their defaults.
    if (type == TOvcDataType::String) return r;
    const TOvcMask m = OvcParseMask(mask);
    r.AllowMinus = allowMinus && !m.NoSign;
    // An invalid mask leaves IntPlaces and Decimals at -1, which means no limit.
    if (m.Valid) {
        r.IntPlaces = m.IntPlaces;
        r.Decimals = m.Decimals;
        r.Grouping = m.Grouping;
    }
    // Overrides decimals in the mask, so that OvcIsPartial refuses the separator in an integer
    // field.
    if (type == TOvcDataType::Integer) r.Decimals = 0;
    return r;
}

TOvcNumRules OvcSimpleRules(TOvcDataType type, char picture, int decimalPlaces, int maxLength,
                            bool allowMinus)
{
    // The cases exclude each other in this order: an integer field ignores the picture character,
    // and an exponent field ignores decimalPlaces. With none of them Decimals stays -1 and
    // PlainText uses the general form.
    TOvcNumRules r;
    r.DataType = type;
    r.MaxLength = maxLength;
    if (type == TOvcDataType::String) return r;
    r.AllowMinus = allowMinus;
    r.TrimZeros = true;
    if (type == TOvcDataType::Integer)
        r.Decimals = 0;
    else if (picture == 'E' || picture == 'e')
        r.Exponent = true;
    else if (decimalPlaces > 0)
        r.Decimals = decimalPlaces;
    return r;
}

bool OvcAllowsNegative(std::string_view rangeLo)
{
    double lo = 0;
    // A limit that cannot be read counts as no limit, so negative values are then allowed.
    return !OvcRangeValue(rangeLo, lo) || lo < 0;
}

std::string OvcNormalize(const TOvcNumRules& rules, std::string_view text)
{
    // Texts are returned untouched, including blanks at the ends.
    if (!IsNumeric(rules)) return std::string(text);
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    std::string s(text.substr(first, last - first + 1));
    FixDecSep(s);
    if (rules.Exponent) std::replace(s.begin(), s.end(), 'e', 'E');
    return s;
}

bool OvcIsPartial(const TOvcNumRules& rules, std::string_view text)
{
    if (!IsNumeric(rules)) return rules.MaxLength <= 0 || CharCount(text) <= rules.MaxLength;
    // Bytes can stand for characters here, because Scan refuses anything outside ASCII anyway.
    if (rules.MaxLength > 0 && static_cast<int>(text.size()) > rules.MaxLength) return false;
    const TScan s = Scan(text);
    if (!s.Ok) return false;
    if (s.Minus && !rules.AllowMinus) return false;
    // The minus uses up one place: with "####" the text "-123" fits and "-1234" does not.
    if (rules.IntPlaces >= 0 && s.IntDigits + (s.Minus ? 1 : 0) > rules.IntPlaces) return false;
    if (s.HasSep) {
        // With no decimals even a bare separator is refused, before any digit follows it.
        if (rules.Decimals == 0) return false;
        if (rules.Decimals > 0 && s.FracDigits > rules.Decimals) return false;
    }
    if (s.HasExp) {
        // An exponent needs a digit in front of it, so "E5" and "-E5" cannot be typed.
        if (!rules.Exponent || s.IntDigits + s.FracDigits == 0) return false;
        if (s.ExpDigits > 3) return false;
    }
    return true;
}

namespace {

// A text shown with grouped digits ("-1.234.567,5" under the decimal comma) without its grouping
// characters. False when the grouping characters do not stand between groups of three digits:
// such a text is no number (under the decimal comma "1.5" must not become 1,5 nor 15).
bool Ungroup(std::string_view t, std::string& r)
{
    const char g = OvcGroupChar();
    r.assign(t);
    if (t.find(g) == std::string_view::npos) return true;
    size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    size_t e = i;
    // Finds the end of the integer part: the run stops at the decimal separator, an "E" or any
    // other character.
    while (e < t.size() && (IsDigit(t[e]) || t[e] == g))
        ++e;
    r.assign(t.substr(0, i));
    size_t n = 0; // digits since the last grouping character
    bool first = true;
    for (char c : t.substr(i, e - i)) {
        if (c != g) {
            r += c;
            ++n;
            continue;
        }
        // The first group may have one to three digits, each later one exactly three. "1.234.567"
        // passes with n = 1 and then n = 3; "1234.567" fails with n = 4.
        if (n == 0 || n > 3 || (!first && n != 3)) return false;
        first = false;
        n = 0;
    }
    // The last group has no grouping character behind it and is checked here: "1.5" ends with n =
    // 1 and is refused.
    if (n != 3) return false;
    // The rest is copied unchecked; a grouping character in it makes the caller's Scan fail.
    r += t.substr(e);
    return true;
}

} // namespace

// Stricter than OvcIsPartial about completeness, but places, length and sign rules are not
// applied, so a value wider than its mask still converts. value is written only on success.
bool OvcTextToValue(const TOvcNumRules& rules, std::string_view shown, double& value)
{
    std::string plain(shown);
    if (rules.Grouping && !Ungroup(shown, plain)) return false;
    const std::string_view text = plain;
    const TScan s = Scan(text);
    // Texts without any digit, such as "", "-" or a lone separator, may stand while typing but are
    // no number.
    if (!s.Ok || s.IntDigits + s.FracDigits == 0) return false;
    if (s.HasExp && s.ExpDigits == 0) return false;
    if (rules.DataType == TOvcDataType::Integer && (s.HasSep || s.HasExp)) return false;
    double v = 0;
    // Refuses an infinite result, as an exponent like 999 would give.
    if (!TryStrToFloat(text, v) || v < -std::numeric_limits<double>::max() ||
        v > std::numeric_limits<double>::max())
        return false;
    if (rules.DataType == TOvcDataType::Integer &&
        (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()))
        return false;
    value = v;
    return true;
}

namespace {

// The digits in front of the separator grouped by thousands: "-1234567,5" gives "-1.234.567,5".
std::string Grouped(const std::string& t)
{
    size_t b = t.size() > 0 && t[0] == '-' ? 1 : 0;
    size_t e = b;
    while (e < t.size() && IsDigit(t[e]))
        ++e;
    std::string r = t.substr(0, b);
    for (size_t i = b; i < e; ++i) {
        // e - i is the number of integer digits still to come. For "1234567" it is 6 before the
        // "2" and 3 before the "5", so both get a grouping character; i > b keeps one from leading
        // "123456".
        if (i > b && (e - i) % 3 == 0) r += OvcGroupChar();
        r += t[i];
    }
    return r + t.substr(e);
}

std::string PlainText(const TOvcNumRules& rules, double value)
{
    // The order matters: an integer field is rounded to a whole number before any other form is
    // considered, and the exponent form takes precedence over Decimals.
    if (rules.DataType == TOvcDataType::Integer) return std::to_string(Round(value));
    if (rules.Exponent) return FloatToStrExp(value);
    if (rules.Decimals >= 0) return FloatToStrFix(value, rules.Decimals, rules.TrimZeros);
    return FloatToStr(value);
}

} // namespace

std::string OvcValueToText(const TOvcNumRules& rules, double value)
{
    std::string t = PlainText(rules, value);
    // The mantissa of an exponent field is never grouped.
    return rules.Grouping && !rules.Exponent ? Grouped(t) : t;
}

// Builds the text as it would be after the key and lets OvcIsPartial judge the whole of it.
// Replacing the two characters from position 1 of "1234" by "5" gives "154" with the cursor at 2.
// A refused key returns the old text with the cursor at the start of the selection.
TOvcEdit OvcApplyKey(const TOvcNumRules& rules, std::string_view text, int selStart, int selLen, char32_t ch)
{
    TOvcEdit r;
    r.Text = std::string(text);
    const int count = IsNumeric(rules) ? static_cast<int>(text.size()) : CharCount(text);
    selStart = std::clamp(selStart, 0, count);
    // Relies on selStart being clamped already, so that the selection ends within the text.
    selLen = std::clamp(selLen, 0, count - selStart);
    r.Cursor = selStart;
    std::string ins;
    if (IsNumeric(rules)) {
        if (ch == '.' || ch == ',')
            ins = std::string(1, Sep());
        else if (ch == 'e' && rules.Exponent)
            ins = "E";
        else if (ch < 0x80 && ch >= 0x20)
            ins = std::string(1, static_cast<char>(ch));
        else
            return r;
    }
    else {
        if (ch < 0x20 || ch == 0x7F || ch > 0x10FFFF) return r;
        AppendUtf8(ins, ch);
    }
    // Positions count characters; only in a text field can they differ from byte offsets.
    const size_t b0 = IsNumeric(rules) ? static_cast<size_t>(selStart) : ByteOffset(text, selStart);
    const size_t b1 =
        IsNumeric(rules) ? static_cast<size_t>(selStart + selLen) : ByteOffset(text, selStart + selLen);
    std::string t = std::string(text.substr(0, b0)) + ins + std::string(text.substr(b1));
    if (!OvcIsPartial(rules, t)) return r;
    r.Accepted = true;
    r.Text = std::move(t);
    // One character was inserted, however many bytes it takes.
    r.Cursor = selStart + 1;
    return r;
}

bool OvcAcceptEdit(const TOvcNumRules& rules, std::string_view oldText, std::string& newText)
{
    newText = OvcNormalize(rules, newText);
    if (OvcIsPartial(rules, newText)) return true;
    // With the mask "##" an old "1234" may be cut to "123", though that is still too wide, but not
    // extended to "12345". newText stays normalised even when refused.
    return !OvcIsPartial(rules, oldText) && newText.size() < oldText.size();
}

bool OvcRangeValue(std::string_view rangeText, double& value)
{
    const auto first = rangeText.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    const auto last = rangeText.find_last_not_of(" \t");
    const std::string_view t = rangeText.substr(first, last - first + 1);
    const TScan s = Scan(t);
    // Applies the same completeness test as OvcTextToValue, so a limit such as "-" or "2E" counts
    // as none.
    if (!s.Ok || s.IntDigits + s.FracDigits == 0 || (s.HasExp && s.ExpDigits == 0)) return false;
    return TryStrToFloat(t, value);
}

int OvcCheckRange(double value, std::string_view rangeLo, std::string_view rangeHi)
{
    double lo = 0, hi = 0;
    // A limit that is missing or unreadable is skipped, and lo is not used then.
    if (OvcRangeValue(rangeLo, lo) && value < lo) return cOvcErrRange;
    if (OvcRangeValue(rangeHi, hi) && value > hi) return cOvcErrRange;
    return 0;
}

std::string OvcErrorText(int code)
{
    switch (code) {
    case cOvcErrRange:
        return "Der Wert liegt außerhalb des zulässigen Bereichs";
    case cOvcErrNumber:
        return "Die Eingabe ist keine gültige Zahl";
    default:
        return "Ungültige Eingabe";
    }
}

std::string OvcErrorMessage(int code, std::string_view rangeLo, std::string_view rangeHi)
{
    std::string msg = OvcErrorText(code);
    if (code != cOvcErrRange) return msg + ".";
    // A limit at the end of the float range (the undefined value or its mirror) is no limit.
    auto limit = [](std::string_view text, bool lower) {
        double v = 0;
        // The lower side is compared with cUndef, the upper side with its negative; a limit at or
        // beyond these is shown as "...".
        if (!OvcRangeValue(text, v) || (lower ? v <= cUndef : v >= -cUndef)) return std::string("...");
        return FloatToStr(v);
    };
    return msg + ":\n" + limit(rangeLo, true) + " ≤ x ≤ " + limit(rangeHi, false);
}
