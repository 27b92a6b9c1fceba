#include "cmString.h"

#include "cmAnsi.h"
#include "cmMathe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

// ---------------------------------------------------------------------------------------------
// Decimal separator
// ---------------------------------------------------------------------------------------------

namespace {

// 0 until the first use, then "," or ".".
char gDecSep = 0;

char SepFromEnvironment()
{
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return DecimalSeparatorOfLocale(value);
    }
    return ',';
}

char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

} // namespace

char DecimalSeparator()
{
    if (gDecSep == 0) gDecSep = SepFromEnvironment();
    return gDecSep;
}

bool SetDecimalSeparator(char sep)
{
    if (sep != ',' && sep != '.') return false;
    gDecSep = sep;
    return true;
}

char DetectDecimalSeparator()
{
    gDecSep = SepFromEnvironment();
    return gDecSep;
}

char DecimalSeparatorOfLocale(std::string_view localeName)
{
    // "de_DE.UTF-8@euro" -> language "de", territory "DE".
    std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return ',';
    const auto us = name.find_first_of("_-");
    const std::string_view lang = name.substr(0, us);
    const std::string_view terr = us == std::string_view::npos ? std::string_view{} : name.substr(us + 1);

    // Territories whose use differs from the language's.
    if ((EqualsNoCase(lang, "de") || EqualsNoCase(lang, "it") || EqualsNoCase(lang, "rm")) &&
        (EqualsNoCase(terr, "CH") || EqualsNoCase(terr, "LI")))
        return '.';
    if (EqualsNoCase(lang, "es"))
        for (const char* t : {"MX", "US", "PR", "DO", "GT", "HN", "NI", "PA", "SV", "PE"})
            if (EqualsNoCase(terr, t)) return '.';
    if (EqualsNoCase(lang, "en") && EqualsNoCase(terr, "DK")) return ',';

    // Languages written with a decimal point; all others use the comma.
    for (const char* l : {"en", "ja", "zh", "ko", "th", "he", "iw", "hi", "ga", "mt", "ms", "fil",
                          "tl", "bn", "ta", "te", "ur", "sw", "cy", "gd", "am", "ne", "mr", "pa",
                          "gu", "kn", "ml", "si", "my", "km", "lo", "yo", "ig", "ha", "zu", "ar"})
        if (EqualsNoCase(lang, l)) return '.';
    return ',';
}

// ---------------------------------------------------------------------------------------------
// Decimal digits of a float
// ---------------------------------------------------------------------------------------------

namespace {

// |x| as significant decimal digits: |x| = 0.d[0]d[1]...d[n-1] * 10^e, so e is the number of
// digits in front of the decimal point (1 for 2.5, 0 for 0.1, -3 for 0.0001). No trailing zeros;
// n = 0 for zero.
struct TDigits {
    char d[24];
    int n = 0;
    int e = 0;
};

// |x| (finite) correctly rounded to p significant digits (1..17).
TDigits DigitsOf(double x, int p)
{
    TDigits r;
    if (x == 0) return r;
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, p - 1);
    const char* q = buf;
    r.d[r.n++] = *q++;
    if (*q == '.')
        for (++q; *q != 'e'; ++q)
            r.d[r.n++] = *q;
    ++q; // 'e'
    const bool negExp = *q++ == '-';
    int ex = 0;
    for (; q < res.ptr; ++q)
        ex = ex * 10 + (*q - '0');
    r.e = (negExp ? -ex : ex) + 1;
    while (r.n > 0 && r.d[r.n - 1] == '0')
        --r.n;
    return r;
}

void AppendInt(std::string& out, long long v)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

// NaN and the infinities; true when x was one of them.
bool AppendNonFinite(std::string& out, double x)
{
    if (std::isnan(x))
        out += "NAN";
    else if (std::isinf(x))
        out += x < 0 ? "-INF" : "INF";
    else
        return false;
    return true;
}

// |x| (finite) rounded once, half away from zero, to at most `sig` significant digits (1..18) and
// at most `dec` decimals. The first dropped digit decides; it is taken from 60 correctly rounded
// digits, so that a value just below a half is not pushed onto it by an earlier rounding.
TDigits DigitsHalfUp(double x, int sig, int dec)
{
    TDigits r;
    if (x == 0) return r;
    char buf[80];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 59);
    const TDigits all = [&] {
        TDigits a{};
        const char* q = buf;
        a.d[0] = *q;
        q += 2; // digit and "."
        int n = 1;
        for (; *q != 'e'; ++q)
            if (n < static_cast<int>(sizeof a.d)) a.d[n++] = *q;
        a.n = n;
        ++q;
        const bool negExp = *q++ == '-';
        int ex = 0;
        for (; q < res.ptr; ++q)
            ex = ex * 10 + (*q - '0');
        a.e = (negExp ? -ex : ex) + 1;
        return a;
    }();
    // At most 18 digits are kept, so the deciding digit is among the 24 parsed.
    const long keep = std::min<long>(std::clamp(sig, 1, 18), static_cast<long>(all.e) + dec);
    if (keep < 0) return r;
    r.e = all.e;
    r.n = static_cast<int>(keep);
    std::copy(all.d, all.d + r.n, r.d);
    if (all.d[keep] >= '5') {
        int i = r.n - 1;
        while (i >= 0 && r.d[i] == '9')
            --i;
        if (i >= 0) {
            ++r.d[i];
            r.n = i + 1;
        }
        else { // 9.99 -> 10, or a first dropped digit of 5 or more: one unit more in front
            r.d[0] = '1';
            r.n = 1;
            ++r.e;
        }
    }
    while (r.n > 0 && r.d[r.n - 1] == '0')
        --r.n;
    return r;
}

// Digit of position i (0 the first significant one) of g, "0" beyond its digits.
char DigitAt(const TDigits& g, long i)
{
    return (i >= 0 && i < g.n) ? g.d[i] : '0';
}

// Longest general text: sign, "0", separator, three zeros and 17 digits, or a scientific text of
// 17 digits with a three-digit exponent.
constexpr std::size_t cGeneralMaxLen = 32;

// Writes the general text of x with p significant digits to buf (at least cGeneralMaxLen chars);
// returns its end. One pass into a stack buffer: this is the hot path of writing project files.
char* FormatGeneral(char* buf, double x, int p, char sep)
{
    char* q = buf;
    if (std::isnan(x) || std::isinf(x)) {
        const std::string_view t = std::isnan(x) ? "NAN" : (x < 0 ? "-INF" : "INF");
        return std::copy(t.begin(), t.end(), q);
    }
    if (x == 0) {
        *q++ = '0';
        return q;
    }
    const TDigits g = DigitsOf(x, p);
    if (x < 0) *q++ = '-';
    if (g.e > p || g.e < -3) {
        *q++ = g.d[0];
        if (g.n > 1) {
            *q++ = sep;
            q = std::copy(g.d + 1, g.d + g.n, q);
        }
        *q++ = 'E';
        return std::to_chars(q, buf + cGeneralMaxLen, g.e - 1).ptr;
    }
    if (g.e <= 0) {
        *q++ = '0';
        *q++ = sep;
        q = std::fill_n(q, -g.e, '0');
        return std::copy(g.d, g.d + g.n, q);
    }
    if (g.n <= g.e) {
        q = std::copy(g.d, g.d + g.n, q);
        return std::fill_n(q, g.e - g.n, '0');
    }
    q = std::copy(g.d, g.d + g.e, q);
    *q++ = sep;
    return std::copy(g.d + g.e, g.d + g.n, q);
}

void AppendGeneral(std::string& out, double x, int p, char sep)
{
    char buf[cGeneralMaxLen];
    out.append(buf, FormatGeneral(buf, x, p, sep));
}

// General texts of the fixed-text routines use the 15 digits of FloatToStr.
constexpr int cGeneralPrecision = 15;
// From this magnitude on a value has more than 17 integer digits and the fixed text becomes the
// general text.
constexpr double cFixedLimit = 1e17;
// No double needs more decimals than this to be written out exactly.
constexpr int cMaxDecimals = 1100;

void AppendFixed(std::string& out, double x, int d, char sep)
{
    if (AppendNonFinite(out, x)) return;
    if (std::fabs(x) >= cFixedLimit) {
        AppendGeneral(out, x, cGeneralPrecision, sep);
        return;
    }
    d = std::clamp(d, 0, cMaxDecimals);
    // Rounded as RoundToDec rounds, so that fixed texts and FloatToStrDec agree digit for digit; the
    // rounded value then prints exactly.
    const double r = d <= 37 ? RoundToDec(x, d) : x;
    const std::size_t start = out.size();
    out.resize(start + 24 + d);
    const auto res =
        std::to_chars(out.data() + start, out.data() + out.size(), r, std::chars_format::fixed, d);
    out.resize(res.ptr - out.data());
    bool nonZero = false;
    for (std::size_t i = start; i < out.size(); ++i) {
        if (out[i] == '.')
            out[i] = sep;
        else if (out[i] >= '1' && out[i] <= '9')
            nonZero = true;
    }
    // A value that rounds to zero carries no sign.
    if (!nonZero && out[start] == '-') out.erase(start, 1);
}

std::string FixedText(double x, int d, char sep)
{
    std::string s;
    AppendFixed(s, x, d, sep);
    return s;
}

// Removes the zeros at the end of the decimals of a number text (decimals: digits behind the last
// of `seps`) and then a bare separator of the kinds in `bare`. Texts whose last separator is not
// followed by digits only (no decimals, an exponent, a unit) are left alone.
void TrimDecimals(std::string& s, std::string_view seps, std::string_view bare)
{
    const auto p = s.find_last_of(seps);
    if (p == std::string::npos) return;
    if (!std::all_of(s.begin() + p + 1, s.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
    while (s.size() > p + 1 && s.back() == '0')
        s.pop_back();
    if (s.size() == p + 1 && bare.find(s.back()) != std::string_view::npos) s.pop_back();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Floats to text
// ---------------------------------------------------------------------------------------------

std::string FloatToStr(double x)
{
    return FloatToStrGen(x, cGeneralPrecision);
}

std::string FloatToStrGen(double x, int precision)
{
    char buf[cGeneralMaxLen];
    return std::string(buf, FormatGeneral(buf, x, std::clamp(precision, 1, 17), DecimalSeparator()));
}

std::string FloatToStrWD(double x, std::uint8_t w, std::int8_t d)
{
    std::string t = FixedText(x, d, '.');
    if (t.size() < static_cast<std::size_t>(w)) t.insert(0, w - t.size(), ' ');
    return t;
}

std::string FloatToStrLike(std::string_view sample, double x)
{
    auto p = sample.find('.');
    if (p == std::string_view::npos) p = sample.find(',');
    if (p == std::string_view::npos) return FloatToStr(x);
    const int n = static_cast<int>(Utf8Length(sample.substr(0, p)));
    const int w = static_cast<int>(Utf8Length(sample));
    return FloatToStrFixW(x, n, w - n - 1, w);
}

std::string FloatToStrLikeTrim(std::string_view sample, double x, bool trim)
{
    std::string s = FloatToStrLike(sample, x);
    const char sep = DecimalSeparator();
    if (trim) TrimDecimals(s, std::string_view(&sep, 1), std::string_view(&sep, 1));
    return s;
}

std::string IntToStrLike(std::string_view sample, std::int32_t i)
{
    return FloatToStrLike(sample, i);
}

std::string FloatToStrFixW(double x, int n, int d, int w)
{
    const char sep = DecimalSeparator();
    const std::string t = FixedText(x, d, sep);
    const auto p = t.find(sep);
    const int c = static_cast<int>(p == std::string::npos ? t.size() : p);
    std::string r;
    if (c < n) {
        r.assign(n - c, ' ');
        r += t;
    }
    else if (c == n) {
        r = t;
    }
    else {
        r.assign(std::max(n, 0), '#');
        r += '.';
        r.append(std::max(d, 0), '#');
    }
    if (w > 0 && static_cast<int>(r.size()) < w) r.append(w - r.size(), ' ');
    return r;
}

std::string FloatToStrFix(double x, int d, bool trim)
{
    const char sep = DecimalSeparator();
    std::string s = FixedText(x, d, sep);
    if (trim) TrimDecimals(s, std::string_view(&sep, 1), std::string_view(&sep, 1));
    return s;
}

std::string FloatToStrDec(double x, int n)
{
    const char sep = DecimalSeparator();
    const double v = RoundToDec(x, n);
    const std::string s = FloatToStr(v);
    if (n < 1 || !std::isfinite(v) || s.find('E') != std::string::npos) return s;
    const auto p = s.find(sep);
    if (p == std::string::npos) return s + sep + std::string(n, '0');
    const int have = static_cast<int>(s.size() - p - 1);
    return have >= n ? s : s + std::string(n - have, '0');
}

std::string OhneNullen(std::string_view s)
{
    std::string r(s);
    TrimDecimals(r, ".,", ".");
    const auto first = r.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return r.substr(first, r.find_last_not_of(' ') - first + 1);
}

int NachkommaStellen(double x, int n)
{
    if (std::fabs(x) <= 1e-12) return 0;
    const std::string s = FloatToStr(x);
    const auto p = s.find(DecimalSeparator());
    const auto e = s.find('E');
    int k = 0;
    if (e != std::string::npos) {
        // Scientific text: the decimals of the same value in fixed notation.
        const int mantDecimals = p == std::string::npos ? 0 : static_cast<int>(e - p - 1);
        int ex = 0;
        std::from_chars(s.data() + e + 1, s.data() + s.size(), ex);
        k = std::max(mantDecimals - ex, 0);
    }
    else if (p != std::string::npos) {
        k = static_cast<int>(s.size() - p - 1);
    }
    return (n > 0 && k > n) ? n : k;
}

std::string FloatToStrE(double x, int n)
{
    if (istBad(x)) return {};
    const std::string t = FloatToStrSci(x);
    const auto ePos = t.find('E');
    if (ePos == std::string::npos) return t; // NAN, INF
    std::string mant = t.substr(0, ePos);
    if (!mant.empty() && mant.front() == ' ') mant.erase(0, 1);
    const auto dot = mant.find('.');
    while (mant.size() >= 2 && mant.back() == '0' && mant[mant.size() - 2] != '.')
        mant.pop_back();
    if (n > 0 && dot != std::string::npos && mant.size() - dot - 1 > static_cast<std::size_t>(n))
        mant.resize(dot + 1 + n);
    std::string ex = t.substr(ePos + 1); // sign and four digits
    while (ex.size() > 2 && ex[1] == '0')
        ex.erase(1, 1);
    return mant + " E" + ex;
}

std::string FloatToStrExp(double x)
{
    if (!std::isfinite(x)) return FloatToStr(x);
    double m = 0;
    int32_t e = 0;
    MantExp(x, m, e);
    std::string s = FloatToStr(m) + 'E';
    AppendInt(s, e);
    if (s.find("99999") == std::string::npos && s.find("000000") == std::string::npos &&
        s.find("499999") == std::string::npos)
        return s;
    // The mantissa shows a rounding artefact: drop a last digit 1 and round to three decimals.
    MantExp(x, m, e);
    std::string t = FloatToStr(m);
    if (!t.empty() && t.back() == '1') t.back() = '0';
    m = RoundToDec(StrToFloat(t), 3);
    if (std::fabs(m) == 10) {
        m /= 10;
        ++e;
    }
    s = FloatToStr(m) + 'E';
    AppendInt(s, e);
    return s;
}

std::string FloatToStrF(double x, TFloatFormat format, int precision, int digits)
{
    std::string s;
    if (AppendNonFinite(s, x)) return s;
    const char sep = DecimalSeparator();
    precision = std::clamp(precision, 1, 18);
    if (format == ffExponent) {
        const TDigits g = DigitsHalfUp(x, precision, 1 << 20);
        if (x < 0 && g.n > 0) s += '-';
        s += DigitAt(g, 0);
        if (precision > 1) s += sep;
        for (int i = 1; i < precision; ++i)
            s += DigitAt(g, i);
        const int ex = g.n > 0 ? g.e - 1 : 0;
        s += ex < 0 ? "E-" : "E+";
        char buf[8];
        const auto res = std::to_chars(buf, buf + sizeof buf, std::abs(ex));
        const int len = static_cast<int>(res.ptr - buf);
        s.append(std::max(std::clamp(digits, 0, 4) - len, 0), '0');
        s.append(buf, res.ptr);
        return s;
    }
    digits = std::clamp(digits, 0, 18);
    const TDigits g = DigitsHalfUp(x, precision, digits);
    if (g.n > 0 && g.e > precision) return FloatToStrGen(x, precision);
    if (x < 0 && g.n > 0) s += '-';
    if (g.n == 0 || g.e <= 0)
        s += '0';
    else
        for (int i = 0; i < g.e; ++i)
            s += DigitAt(g, i);
    if (digits > 0) {
        s += sep;
        for (int i = 0; i < digits; ++i)
            s += DigitAt(g, static_cast<long>(g.e) + i);
    }
    return s;
}

std::string FormatFloat(std::string_view pattern, double x)
{
    if (!std::isfinite(x) || std::fabs(x) >= 1e18) return FloatToStr(x);
    const auto first = pattern.find_first_of("0#.,");
    if (first == std::string_view::npos) return std::string(pattern);
    const auto last = pattern.find_last_of("0#.,");
    const std::string_view num = pattern.substr(first, last - first + 1);
    const auto point = num.find('.');
    const std::string_view intPart = num.substr(0, point);
    const std::string_view decPart =
        point == std::string_view::npos ? std::string_view{} : num.substr(point + 1);

    // Decimals: every placeholder behind the point; those up to the last "0" are always shown.
    int decimals = 0;
    int minDecimals = 0;
    for (const char c : decPart) {
        if (c == '0' || c == '#') ++decimals;
        if (c == '0') minDecimals = decimals;
    }
    int minInt = 0;
    for (const char c : intPart)
        if (c == '0') ++minInt;
    const bool thousands = intPart.find(',') != std::string_view::npos;

    const TDigits g = DigitsHalfUp(x, 18, decimals);
    std::string digitsInt;
    for (int i = 0; i < g.e; ++i)
        digitsInt += DigitAt(g, i);
    if (static_cast<int>(digitsInt.size()) < minInt) digitsInt.insert(0, minInt - digitsInt.size(), '0');
    std::string decs;
    for (int i = 0; i < decimals; ++i)
        decs += DigitAt(g, static_cast<long>(g.e) + i);
    while (static_cast<int>(decs.size()) > minDecimals && decs.back() == '0')
        decs.pop_back();

    const char sep = DecimalSeparator();
    std::string s;
    if (x < 0 && g.n > 0) s += '-';
    s.append(pattern.substr(0, first));
    const std::size_t nInt = digitsInt.size();
    for (std::size_t i = 0; i < nInt; ++i) {
        if (thousands && i > 0 && (nInt - i) % 3 == 0) s += sep == ',' ? '.' : ',';
        s += digitsInt[i];
    }
    if (!decs.empty()) {
        s += sep;
        s += decs;
    }
    s.append(pattern.substr(last + 1));
    return s;
}

std::string ByteToBinStr(std::uint8_t b)
{
    std::string s(8, '0');
    for (int i = 0; i < 8; ++i)
        if (b & (0x80 >> i)) s[i] = '1';
    return s;
}

// ---------------------------------------------------------------------------------------------
// Text to numbers
// ---------------------------------------------------------------------------------------------

bool TryStrToFloat(std::string_view s, double& v)
{
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    s = s.substr(b, e - b);
    if (s.empty()) return false;

    bool neg = false;
    std::string_view body = s;
    if (body.front() == '+' || body.front() == '-') {
        neg = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty()) return false;
    if (EqualsNoCase(body, "NAN")) {
        v = std::nan("");
        return true;
    }
    if (EqualsNoCase(body, "INF")) {
        v = neg ? -HUGE_VAL : HUGE_VAL;
        return true;
    }

    // Digits, one separator of either kind, an exponent; copied with "." as separator.
    char small[64];
    std::string big;
    char* buf = small;
    if (body.size() > sizeof small) {
        big.resize(body.size());
        buf = big.data();
    }
    int seps = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '.' || c == ',') {
            if (++seps > 1) return false;
            buf[i] = '.';
        }
        else if ((c >= '0' && c <= '9') || c == 'e' || c == 'E' || c == '+' || c == '-') {
            buf[i] = c;
        }
        else {
            return false;
        }
    }
    if (buf[0] == '+' || buf[0] == '-') return false;

    double value = 0;
    const char* start = buf;
    const char* end = buf + body.size();
    const auto res = std::from_chars(start, end, value, std::chars_format::general);
    if (res.ptr != end) return false;
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: too large is no number, too small is zero.
        const char* ePos = std::find_if(start, end, [](char c) { return c == 'e' || c == 'E'; });
        long long ex = 0;
        if (ePos != end) {
            const char* q = ePos + 1;
            const bool negEx = *q == '-';
            if (*q == '+' || *q == '-') ++q;
            // Every digit counts: the position of the first digit can lie millions of places from
            // the separator, so a capped exponent could decide wrongly. Beyond 10^17 the exponent
            // outweighs any text that fits in memory and stops growing.
            for (; q < end; ++q)
                if (ex < 100000000000000000LL) ex = ex * 10 + (*q - '0');
            if (negEx) ex = -ex;
        }
        // Decimal position of the first significant digit.
        const char* dot = std::find(start, ePos, '.');
        const char* first = std::find_if(start, ePos, [](char c) { return c >= '1' && c <= '9'; });
        const long long lead = first < dot ? dot - first : -(first - dot - 1);
        if (lead + ex > 0) return false;
        value = 0;
    }
    else if (res.ec != std::errc()) {
        return false;
    }
    v = neg ? -value : value;
    return true;
}

double StrToFloatDef(std::string_view s, double def)
{
    double v = def;
    return TryStrToFloat(s, v) ? v : def;
}

double StrToFloat(std::string_view s)
{
    return StrToFloatDef(s, cUndef);
}

bool TryStrToInt(std::string_view s, std::int32_t& v)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    bool hex = false;
    if (i < s.size() && s[i] == '$') {
        hex = true;
        ++i;
    }
    else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= s.size()) return false;
    std::uint64_t acc = 0;
    const std::uint64_t limit = hex ? 0xFFFFFFFFu : (neg ? 2147483648u : 2147483647u);
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        acc = acc * (hex ? 16 : 10) + digit;
        if (acc > limit) return false;
    }
    const auto bits = static_cast<std::uint32_t>(neg ? 0u - acc : acc);
    v = static_cast<std::int32_t>(bits);
    return true;
}

std::int32_t StrToIntDef(std::string_view s, std::int32_t def)
{
    std::int32_t v = def;
    return TryStrToInt(s, v) ? v : def;
}
