// Number texts: TryStrToFloat accepts exactly the texts of its grammar
// (cmString.h), gives the value of the nearest double, and the 17-digit text of
// every value read reads back bit for bit, under both decimal separators.
#include "fzHilfe.h"

#include "cmString.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

std::string Gross(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return r;
}

// Blanks in the sense of Trim: every byte up to " " (control characters
// included).
bool IstLeer(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// The grammar: blanks, sign, digits with at most one separator (at least one
// digit), an exponent "E"/"e" with optional sign and digits, blanks. On a
// match, Norm is the text for std::from_chars
// ("." as separator, no "+", no blanks) and Ordnung the decimal order of
// magnitude of the value (capped, so that exponents of any length are counted
// exactly enough).
struct TZahlText {
    bool Passt = false;
    bool Null = true; // every mantissa digit is 0
    std::string Norm;
    long long Ordnung = 0;
};

TZahlText Zerlege(std::string_view s)
{
    TZahlText z;
    std::size_t i = 0, n = s.size();
    while (i < n && IstLeer(s[i]))
        ++i;
    while (n > i && IstLeer(s[n - 1]))
        --n;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') z.Norm += '-';
        ++i;
    }
    int ziffern = 0;
    bool sep = false;
    long long vorKomma = 0; // digits in front of the separator after leading zeros
    long long fuehrend = 0; // zeros behind the separator in front of the first non-zero digit
    for (; i < n && (IstZiffer(s[i]) || s[i] == '.' || s[i] == ','); ++i) {
        if (s[i] == '.' || s[i] == ',') {
            if (sep) return z;
            sep = true;
            z.Norm += '.';
            continue;
        }
        ++ziffern;
        z.Norm += s[i];
        if (s[i] != '0') z.Null = false;
        if (!sep && !z.Null) ++vorKomma;
        if (sep && z.Null) ++fuehrend;
    }
    if (ziffern == 0) return z;
    long long exp = 0;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        z.Norm += 'e';
        bool neg = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) {
            neg = s[i] == '-';
            if (neg) z.Norm += '-';
            ++i;
        }
        if (i >= n || !IstZiffer(s[i])) return z;
        for (; i < n && IstZiffer(s[i]); ++i) {
            z.Norm += s[i];
            if (exp < 1000000000000LL) exp = exp * 10 + (s[i] - '0');
        }
        if (neg) exp = -exp;
    }
    if (i != n) return z;
    z.Passt = true;
    z.Ordnung = exp + (vorKomma > 0 ? vorKomma : -fuehrend);
    return z;
}

std::uint64_t Bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

void Pruefe(std::string_view s)
{
    double v = 1234.5;
    const bool gelesen = TryStrToFloat(s, v);
    // NAN and INF, in any letter case, with an optional sign and blanks.
    const std::string t = Gross(TrimView(s));
    const bool minus = !t.empty() && t[0] == '-';
    const std::string wort = !t.empty() && (t[0] == '+' || t[0] == '-') ? t.substr(1) : t;
    const bool sonder = wort == "NAN" || wort == "INF";
    if (sonder != (gelesen && !std::isfinite(v))) FuzzFehler("NAN/INF and the non-finite values differ", s);
    if (sonder) {
        if (wort == "NAN" ? !std::isnan(v) : v != (minus ? -1 : 1) * std::numeric_limits<double>::infinity())
            FuzzFehler("NAN/INF read wrongly", s);
        return;
    }
    const TZahlText z = Zerlege(s);
    if (!gelesen) {
        if (v != 1234.5) FuzzFehler("a refused text changed the value", s);
        // Refusing a text of the grammar is right only beyond the range of a
        // double.
        if (z.Passt && (z.Null || z.Ordnung < 309)) FuzzFehler("a number text of the grammar refused", s);
        return;
    }
    if (!z.Passt) FuzzFehler("a text outside the grammar read as a number", s);
    if (z.Null || z.Ordnung < -400) {
        if (v != 0) FuzzFehler("zero or a value below the range not read as zero", s);
    }
    else if (z.Ordnung > -300 && z.Ordnung < 300 && z.Norm.size() < 100000) {
        double w = 0;
        const auto r = std::from_chars(z.Norm.data(), z.Norm.data() + z.Norm.size(), w);
        if (r.ec == std::errc() && r.ptr == z.Norm.data() + z.Norm.size() && Bits(w) != Bits(v))
            FuzzFehler("not the nearest double", std::to_string(v), std::to_string(w));
    }
    // The file writers' text reads back bit for bit, under either separator.
    for (const char sep : {',', '.'}) {
        SetDecimalSeparator(sep);
        const std::string text = FloatToStrGen(v, 17);
        double zurueck = 0;
        if (!TryStrToFloat(text, zurueck) || (v != 0 ? Bits(zurueck) != Bits(v) : zurueck != 0))
            FuzzFehler("17-digit text does not read back", text, std::string(s));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Pruefe(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
