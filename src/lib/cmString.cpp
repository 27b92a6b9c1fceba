/*
 * Works on UTF-8 text held in byte strings: letter case, padding, and searching, splitting and
 * trimming. Code that must see characters walks the text with Utf8Next and writes with AppendUtf8,
 * while searches for a single character encode it once with Utf8Of and then compare bytes. Case
 * mapping goes through the rules that TextCase returns, a process-wide choice set by SetTextCase
 * and shared by GrossStr, KleinStr, GrossChar and the case-blind DeleteAll. The trim functions
 * return views into the caller's text; the other text results are new strings or are written back
 * into the caller's strings.
 */
#include "cmString.h"

#include "cmAnsi.h"
#include "cmMathe.h"

#include <algorithm>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Characters
// ---------------------------------------------------------------------------------------------

namespace {

std::string Utf8Of(char32_t c)
{
    std::string s;
    AppendUtf8(s, c);
    return s;
}

bool IsContinuationByte(char c)
{
    // UTF-8 continuation bytes have the bit form 10xxxxxx, so the top two bits decide.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Removes the last character (a lead byte with its continuation bytes, or one stray byte).
void PopLastChar(std::string& s)
{
    // s must not be empty, or size() - 1 wraps around; PadPixChar checks this before each call.
    std::size_t i = s.size() - 1;
    // Steps back over at most three continuation bytes, the most a UTF-8 character has. For "aä"
    // (61 C3 A4) i goes from 2 to 1, and erasing from there leaves "a".
    while (i > 0 && s.size() - i < 4 && IsContinuationByte(s[i]))
        --i;
    // No lead byte within reach means malformed text, so just the last byte goes and the caller's
    // loop still advances.
    if (IsContinuationByte(s[i])) i = s.size() - 1;
    s.erase(i);
}

// First code points of the blocks of ten decimal digits in the scripts of Unicode.
constexpr char32_t cDigitZeros[] = {
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,  0x0C66,
    0x0CE6,  0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,
    0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,
    0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0,
    0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60,
    0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0,
};

bool IsDecimalDigit(char32_t c)
{
    for (const char32_t z : cDigitZeros)
        if (c >= z && c < z + 10) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Upper and lower case
// ---------------------------------------------------------------------------------------------

namespace {

const TTextCase gBuiltinCase;
// Not owned; null selects gBuiltinCase.
const TTextCase* gCase = nullptr;

// Upper (or lower) case of c by the rules in force; bytes of malformed UTF-8 stay as they are.
char32_t UpperOf(const TTextCase& rules, char32_t c)
{
    return c >= cUtf8BadByte ? c : rules.Upper(c);
}
char32_t LowerOf(const TTextCase& rules, char32_t c)
{
    return c >= cUtf8BadByte ? c : rules.Lower(c);
}

std::string MapCase(std::string_view s, bool upper)
{
    const TTextCase& rules = TextCase();
    // The ASCII shortcut is valid for the built-in rules only, as installed rules may map ASCII
    // letters differently and must be asked for every character.
    const bool builtin = gCase == nullptr;
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        const char b = s[pos];
        if (builtin && static_cast<unsigned char>(b) < 0x80) {
            if (upper)
                out += (b >= 'a' && b <= 'z') ? char(b - 32) : b;
            else
                out += (b >= 'A' && b <= 'Z') ? char(b + 32) : b;
            ++pos;
            continue;
        }
        const char32_t c = Utf8Next(s, pos);
        AppendUtf8(out, upper ? UpperOf(rules, c) : LowerOf(rules, c));
    }
    return out;
}

// Latin Extended-A (U+0100..U+017F): pairs of capital and small letter. For the ranges where the
// capital sits on the even code point `evenUpper` is true.
bool LatinExtAPair(char32_t c, bool& evenUpper)
{
    // Six code points fall between the ranges and give false: U+0130, U+0131, U+0138, U+0149,
    // U+0178 and U+017F. They don't fit the neighbour-pair scheme, and evenUpper is then left
    // untouched.
    if ((c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) {
        evenUpper = true;
        return true;
    }
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) {
        evenUpper = false;
        return true;
    }
    return false;
}

} // namespace

char32_t TTextCase::Upper(char32_t c) const
{
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    // U+00F7 is the division sign in the middle of the small letters. "ß" (U+00DF) lies just below
    // the range and so stays as it is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    bool evenUpper = false;
    // A code point whose parity marks it as a capital stays, otherwise the capital is one below.
    // U+0101 is odd in an even-capital range and gives U+0100; U+017A is even in an odd-capital
    // range and gives U+0179.
    if (LatinExtAPair(c, evenUpper)) return ((c % 2 == 0) == evenUpper) ? c : c - 1;
    if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 0x20; // Greek, final sigma
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20; // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

char32_t TTextCase::Lower(char32_t c) const
{
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    // Mirror of the range in Upper; U+00D7 is the multiplication sign and has no small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if (c == 0x1E9E) return 0xDF; // capital sharp s
    bool evenUpper = false;
    if (LatinExtAPair(c, evenUpper)) return ((c % 2 == 0) == evenUpper) ? c + 1 : c;
    // U+03A2 is unassigned: it is the gap opposite the final sigma, which Upper maps to U+03A3.
    // Lowering a capital sigma therefore gives U+03C3, never the final form.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

void SetTextCase(const TTextCase* rules)
{
    gCase = rules;
}

const TTextCase& TextCase()
{
    return gCase ? *gCase : gBuiltinCase;
}

std::string GrossStr(std::string_view s)
{
    return MapCase(s, true);
}

std::string KleinStr(std::string_view s)
{
    return MapCase(s, false);
}

char32_t GrossChar(char32_t c)
{
    return UpperOf(TextCase(), c);
}

// ---------------------------------------------------------------------------------------------
// Padding
// ---------------------------------------------------------------------------------------------

std::string Chars(char32_t c, int n)
{
    std::string s;
    // Must come before the reserve, where a negative n would turn into a huge unsigned size.
    if (n <= 0) return s;
    const std::string one = Utf8Of(c);
    s.reserve(one.size() * n);
    for (int i = 0; i < n; ++i)
        s += one;
    return s;
}

std::string PadRChar(std::string_view s, char32_t c, int n)
{
    // Signed on purpose: compared with an unsigned length, a negative n would count as very large
    // and start padding.
    const auto len = static_cast<long long>(Utf8Length(s));
    std::string r(s);
    if (len < n) r += Chars(c, static_cast<int>(n - len));
    return r;
}

std::string PadR(std::string_view s, int n)
{
    return PadRChar(s, ' ', n);
}

std::string PadRBlank(std::string_view s, int n)
{
    return PadRChar(s, ' ', n);
}

std::string PadPixChar(const TTextMeasure& canvas, std::string_view s, char32_t c, int w, bool right)
{
    const std::string one = Utf8Of(c);
    const int cw = canvas.TextWidth(one);
    // Positive when there is room to fill, zero or negative when the text fits exactly or must be
    // cut.
    const int diff = w - canvas.TextWidth(s);
    std::string r(s);
    if (diff > 0) {
        // Guards the division below against a character without width.
        if (cw <= 0) return r;
        // The count is rounded, not cut off, so the result may end slightly beyond w: 11 missing
        // pixels at 4 per character give 2.75, hence 3 copies and 12 pixels.
        const std::string pad = Chars(c, static_cast<int>(Round(static_cast<double>(diff) / cw)));
        return right ? pad + r : r + pad;
    }
    // Measures the whole remaining text anew after each cut. Characters go from the end whatever
    // `right` says, and the empty check ends the loop even for a negative w.
    while (!r.empty() && canvas.TextWidth(r) > w)
        PopLastChar(r);
    return r;
}

std::string PadPix(const TTextMeasure& canvas, std::string_view s, int w, bool right)
{
    return PadPixChar(canvas, s, ' ', w, right);
}

// ---------------------------------------------------------------------------------------------
// Plain strings
// ---------------------------------------------------------------------------------------------

const std::string& ReplaceAll(std::string& s, std::string_view old, std::string_view neu)
{
    // An empty old would be found at every position without moving `from`, and the loop would not
    // end.
    if (old.empty() || s.empty()) return s;
    std::string r;
    r.reserve(s.size());
    std::size_t from = 0;
    // The result grows in r while s stays intact, so inserted text is never searched again.
    // Replacing "aa" by "b" in "aaa" gives "ba".
    for (auto p = s.find(old); p != std::string::npos; p = s.find(old, from)) {
        r.append(s, from, p - from);
        r += neu;
        from = p + old.size();
    }
    r.append(s, from, std::string::npos);
    s = std::move(r);
    return s;
}

const std::string& DeleteAll(std::string& s, std::string_view sub, bool ignoreCase)
{
    if (sub.empty() || s.empty()) return s;
    if (!ignoreCase) return ReplaceAll(s, sub, {});

    const TTextCase& rules = TextCase();
    // sub is decoded and raised once; s is then compared character by character, so a match may
    // differ from sub in byte length.
    std::vector<char32_t> subUpper;
    for (std::size_t pos = 0; pos < sub.size();)
        subUpper.push_back(UpperOf(rules, Utf8Next(sub, pos)));
    std::string r;
    r.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t q = pos;
        std::size_t k = 0;
        // q runs ahead of pos and counts only after a full match; otherwise it is dropped and one
        // character is copied from pos.
        while (k < subUpper.size() && q < s.size() && UpperOf(rules, Utf8Next(s, q)) == subUpper[k])
            ++k;
        if (k == subUpper.size()) {
            // Continues behind the match without looking back, so text that closes up around a
            // removal is kept: "ab" taken from "aabb" leaves "ab".
            pos = q;
            continue;
        }
        const std::size_t start = pos;
        Utf8Next(s, pos);
        // Copies the original bytes, not the raised character, so the remaining text keeps its
        // case.
        r.append(s, start, pos - start);
    }
    s = std::move(r);
    return s;
}

int CountChar(std::string_view s, char32_t c)
{
    const std::string one = Utf8Of(c);
    int n = 0;
    // A byte search suffices, since in well-formed UTF-8 the encoding of one character never
    // begins inside another.
    for (auto p = s.find(one); p != std::string_view::npos; p = s.find(one, p + one.size()))
        ++n;
    return n;
}

const std::string& FixDecSep(std::string& s)
{
    const char sep = DecimalSeparator();
    // Thousands separators are turned as well: with "," in force, "1.234,5" becomes "1,234,5".
    for (char& c : s)
        if (c == '.' || c == ',') c = sep;
    return s;
}

bool StrInArray(std::string_view s, std::initializer_list<std::string_view> list)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

bool StrInArray(std::string_view s, const std::vector<std::string>& list)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

std::string DelTrailingChar(std::string_view s, char32_t c)
{
    const std::string one = Utf8Of(c);
    // s is a local view, so shortening it leaves the caller's text alone.
    while (s.ends_with(one))
        s.remove_suffix(one.size());
    return std::string(s);
}

std::string DigitsAndComma(std::string_view s)
{
    std::string r;
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t start = pos;
        const char32_t c = Utf8Next(s, pos);
        // Signs, points and blanks drop out: "-1.234,5 m" gives "1234,5".
        if (c == ',' || IsDecimalDigit(c)) r.append(s, start, pos - start);
    }
    return r;
}

bool istIntStr(std::string_view s)
{
    std::int32_t v = 0;
    return TryStrToInt(s, v);
}

void SplitAt(std::string_view s, std::string_view sep, std::string& before, std::string& after)
{
    // find would report an empty sep at position 0, so it is treated as not found.
    const auto p = sep.empty() ? std::string_view::npos : s.find(sep);
    if (p == std::string_view::npos) {
        before.clear();
        after.clear();
        return;
    }
    // Both parts are copied first: s may be a view of before or after.
    std::string b(s.substr(0, p));
    std::string a(s.substr(p + sep.size()));
    before = std::move(b);
    after = std::move(a);
}

void SplitAtChar(std::string_view s, char32_t c, std::string& before, std::string& after)
{
    // The temporary from Utf8Of lives until the call returns, which is long enough for the view
    // SplitAt takes.
    SplitAt(s, Utf8Of(c), before, after);
}

std::vector<std::string> SplitStr(std::string_view s, char32_t c)
{
    const std::string one = Utf8Of(c);
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (auto p = s.find(one); p != std::string_view::npos; p = s.find(one, from)) {
        parts.emplace_back(s.substr(from, p - from));
        from = p + one.size();
    }
    // The rest is added even when empty, so n separators always give n + 1 parts: "a;;b;" yields
    // "a", "", "b" and "", and an empty s one empty part.
    parts.emplace_back(s.substr(from));
    return parts;
}

namespace {
bool IsTrimChar(char c)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and parts of
    // umlauts would be trimmed away.
    return static_cast<unsigned char>(c) <= ' ';
}
} // namespace

std::string_view TrimLeftView(std::string_view s)
{
    size_t a = 0;
    while (a < s.size() && IsTrimChar(s[a]))
        ++a;
    // For a text of blanks only, a equals size(), which substr accepts and answers with an empty
    // view.
    return s.substr(a);
}

std::string_view TrimRightView(std::string_view s)
{
    size_t b = s.size();
    while (b > 0 && IsTrimChar(s[b - 1]))
        --b;
    return s.substr(0, b);
}

// The result points into the memory behind s and is valid only as long as that text; Trim makes a
// copy.
std::string_view TrimView(std::string_view s)
{
    return TrimRightView(TrimLeftView(s));
}
