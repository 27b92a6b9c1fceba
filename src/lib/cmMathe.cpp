#include "cmMathe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

// The doubles nearest to 10^-37 .. 10^37; up to 10^22 they are exact.
constexpr double kPow10[] = {
    1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23,
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,
    1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,
    1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,
    1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37};
constexpr int kMaxScale = 37;
constexpr int kMaxExactPow10 = 22;

// 10^m for |m| <= 37.
double Pow10(int32_t m)
{
    return kPow10[m + kMaxScale];
}

constexpr double kTwoPow52 = 4503599627370496.0; // from here on every double is a whole number
constexpr double kTwoPow53 = 9007199254740992.0;
constexpr double kRootTol = 1e-7; // |f| below this counts as a root
constexpr double kQuadTol = 0.001;

double TolOrDefault(double tol)
{
    return tol == 0.0 ? cDefTol : tol;
}

// Whole number nearest to x, halves to the even neighbour, independent of the FPU rounding mode.
double RoundHalfEvenF(double x)
{
    if (!(std::fabs(x) < kTwoPow52)) return x; // already whole, or NaN / infinite
    const double fl = std::floor(x);
    const double d = x - fl; // exact
    if (d > 0.5 || (d == 0.5 && std::fmod(fl, 2.0) != 0.0)) return fl + 1.0;
    return fl;
}

int64_t SaturateInt64(double whole)
{
    if (std::isnan(whole)) return 0;
    if (whole >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (whole < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(whole);
}

// The double nearest to the decimal k * 10^e; k is a whole number of at most 2^53 in magnitude.
// Zero comes back as +0.
double ScaleDec(double k, int32_t e)
{
    if (k == 0.0) return 0.0;
    if (e >= 0 && e <= kMaxExactPow10) return k * Pow10(e);  // one rounding of the exact value
    if (e < 0 && e >= -kMaxExactPow10) return k / Pow10(-e); // likewise
    char buf[48];
    auto r = std::to_chars(buf, buf + 24, static_cast<int64_t>(k));
    *r.ptr++ = 'e';
    r = std::to_chars(r.ptr, buf + sizeof buf, e);
    double v = 0.0;
    const auto res = std::from_chars(buf, r.ptr, v);
    if (res.ec == std::errc::result_out_of_range) {
        v = e > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        if (k < 0) v = -v;
    }
    return v;
}

// a and b equal relative to the smaller magnitude, with an absolute floor of 1e-12.
bool GleichRelativ(double a, double b)
{
    return std::fabs(a - b) <= std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
}

template <typename Range> bool AnyBad(const Range& list)
{
    for (const double v : list)
        if (istBad(v)) return true;
    return false;
}

template <typename Range> bool AllNonZeroDefined(const Range& list)
{
    for (const double v : list)
        if (!notNullDef(v)) return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------

int64_t Round(double x)
{
    return SaturateInt64(RoundHalfEvenF(x));
}

int64_t Trunc(double x)
{
    return SaturateInt64(std::trunc(x));
}

// ---------------------------------------------------------------------------------------------

bool istBad(double x)
{
    return x == cUndef;
}
bool istBad2(double a, double b)
{
    return istBad(a) || istBad(b);
}
bool istBad3(double a, double b, double c)
{
    return istBad(a) || istBad(b) || istBad(c);
}
bool istBad4(double a, double b, double c, double d)
{
    return istBad3(a, b, c) || istBad(d);
}
bool istBadArr(std::span<const double> list)
{
    return AnyBad(list);
}
bool istBadArr(std::initializer_list<double> list)
{
    return AnyBad(list);
}

bool notBad(double x)
{
    return x != cUndef;
}
bool notBad2(double a, double b)
{
    return notBad(a) && notBad(b);
}
bool notBad3(double a, double b, double c)
{
    return notBad2(a, b) && notBad(c);
}
bool notBad4(double a, double b, double c, double d)
{
    return notBad3(a, b, c) && notBad(d);
}
bool notBad5(double a, double b, double c, double d, double e)
{
    return notBad4(a, b, c, d) && notBad(e);
}
bool notBadArr(std::span<const double> list)
{
    return !AnyBad(list);
}
bool notBadArr(std::initializer_list<double> list)
{
    return !AnyBad(list);
}

// ---------------------------------------------------------------------------------------------

bool istNull(double x)
{
    return std::fabs(x) <= cDefTol;
}
bool istNullTol(double x, double tol)
{
    return std::fabs(x) <= TolOrDefault(tol);
}
bool notNullDef(double x)
{
    return notNullDefTol(x, cDefTol);
}
bool notNullDefTol(double x, double tol)
{
    return std::fabs(x) > TolOrDefault(tol) && notBad(x);
}
bool AlleNichtNull(std::span<const double> list)
{
    return AllNonZeroDefined(list);
}
bool AlleNichtNull(std::initializer_list<double> list)
{
    return AllNonZeroDefined(list);
}

// ---------------------------------------------------------------------------------------------

bool GleichTol(double a, double b, double tol)
{
    const bool aBad = istBad(a);
    const bool bBad = istBad(b);
    if (aBad || bBad) return aBad && bBad;
    return std::fabs(a - b) <= TolOrDefault(tol);
}

bool Ungleich(double a, double b, double tol)
{
    return !GleichTol(a, b, tol);
}
bool GleichExakt(double a, double b)
{
    return std::fabs(a - b) <= cDefTol;
}
bool UngleichExakt(double a, double b)
{
    return !GleichExakt(a, b);
}
bool GroesserTol(double a, double b, double tol)
{
    return !GleichTol(a, b, tol) && a > b;
}

// Every finite double of 2^52 and more is whole, also beyond the 64-bit integer range.
bool istGanzzahl(double x)
{
    return notBad(x) && std::isfinite(x) && x == RoundHalfEvenF(x);
}

// ---------------------------------------------------------------------------------------------

bool OrdnePaar(double& a, double& b)
{
    if (istBad2(a, b)) return true;
    if (a > b) SwapExt(a, b);
    return false;
}

bool istInnerhalb(double x, double a, double b)
{
    if (!notBad3(x, a, b)) return false;
    return std::min(a, b) < x && x < std::max(a, b);
}

bool istZwischen(double x, double a, double b)
{
    if (!notBad3(x, a, b)) return false;
    return std::min(a, b) <= x && x <= std::max(a, b);
}

bool istZwischenInt(int32_t x, int32_t a, int32_t b)
{
    return std::min(a, b) <= x && x <= std::max(a, b);
}

void SwapExt(double& a, double& b)
{
    std::swap(a, b);
}
void SwapInt(int32_t& a, int32_t& b)
{
    std::swap(a, b);
}

// An undefined input gives cUndef; so does an overflow or invalid operation on the way, which with
// masked floating-point exceptions would otherwise surface as an infinity or NaN.
double LinInterpol(double x1, double y1, double x2, double y2, double x)
{
    if (istBadArr({x1, y1, x2, y2, x})) return cUndef;
    if (x1 == x2) return y1;
    const double y = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    return std::isfinite(y) ? y : cUndef;
}

// ---------------------------------------------------------------------------------------------

// The magnitude of x rounded to n decimals, in units of 10^-n: the quotient q = |x| / 10^-n is formed
// in floating point, and its fractional part decides, a half going up. So a value whose quotient
// lands on the half goes up although it may be stored just below it (0.015 / 0.01 = 1.5 gives 2
// units, 2.675 / 0.01 = 267.5 gives 268), and one whose quotient stays below goes down (0.285 /
// 0.01 = 28.499999999999996 gives 28). The fraction is taken exactly rather than through
// trunc(q + 0.5), whose addition would itself round: 0.49999999999999994 would become 1, and a
// whole quotient above 2^52 could move to the next even number.
// False when there is nothing to round: x is not finite, or q >= 2^53, where every double is whole.
static bool RoundedUnits(double x, int32_t n, double& units)
{
    if (!std::isfinite(x)) return false;
    const double q = std::fabs(x) / Pow10(-n);
    if (!(q < kTwoPow53)) return false;
    const double whole = std::floor(q);
    units = (q - whole >= 0.5) ? whole + 1.0 : whole; // q - whole is exact
    return true;
}

// The result is the double nearest to the rounded decimal (1.35 to one decimal gives 1.4, where
// 14 * 0.1 would give 1.4000000000000001), and exactly +0 when it rounds to zero.
double RoundToDec(double x, int32_t n)
{
    if (x == cUndef || x == 1.7e308) return cUndef;
    if (n < -kMaxScale || n > kMaxScale) return cUndef;
    double k = 0.0;
    if (!RoundedUnits(x, n, k)) return x;
    if (k == 0.0) return 0.0;
    const double r = ScaleDec(k, -n);
    return x < 0.0 ? -r : r;
}

double RoundTo5(double x, int32_t n)
{
    if (istBad(x) || istBad(RoundToDec(std::fabs(x), n))) return cUndef;
    // h: the units of RoundToDec(|x|, n) themselves; recovered as trunc(r * 10^n) from the rounded
    // r they could come out one too small (0.29 * 100 = 28.999999999999996).
    double h = 0.0;
    if (!RoundedUnits(std::fabs(x), n, h)) return x;
    const double s = x < 0.0 ? -1.0 : 1.0;
    double units = h;
    if (h + 5.0 <= kTwoPow53) { // a step of five units stays exact
        const double l = std::fmod(h, 5.0);
        if (l == 1.0 || l == 2.0) units = h - l;
        if (l == 3.0 || l == 4.0) units = h - l + 5.0;
    }
    if (units == 0.0) return 0.0; // never -0
    return s * ScaleDec(units, -n);
}

void MantExp(double x, double& m, int32_t& e)
{
    const std::string t = FloatToStrSci(x);
    const size_t p = t.find('E');
    if (p == std::string::npos) return;

    int32_t ev = 0;
    std::from_chars(t.data() + p + 2, t.data() + t.size(), ev);
    if (t[p + 1] == '-') ev = -ev;
    const size_t start = t[0] == ' ' ? 1 : 0;
    double mv = 0.0;
    std::from_chars(t.data() + start, t.data() + p, mv);

    const double c = std::ceil(mv);
    if (GleichRelativ(c, mv)) mv = c;
    if (mv == 10.0) {
        mv = 1.0;
        ++ev;
    }
    m = mv;
    e = ev;
}

int32_t Exponent10(double x)
{
    double m = 0.0;
    int32_t e = 0;
    MantExp(x, m, e);
    return e;
}

double RoundToSig1(double x, bool up)
{
    if (istBad(x)) return cUndef;
    if (!std::isfinite(x)) return x;
    double m = 0.0;
    int32_t e = 0;
    MantExp(x, m, e);
    m = up ? std::ceil(m) : std::floor(m);
    return ScaleDec(m, e);
}

double RoundUpSig1(double x)
{
    return RoundToSig1(x, true);
}

std::string FloatToStrSci(double x)
{
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0.0 ? "INF" : "-INF";

    // Mantissa with 15 significant digits, correctly rounded from the exact binary value.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const std::string_view digits(buf, static_cast<size_t>(r.ptr - buf)); // d.ddddddddddddddde+XX
    const size_t pe = digits.find('e');
    int32_t ex = 0;
    std::from_chars(digits.data() + pe + 2, digits.data() + digits.size(), ex);

    std::string t;
    t.reserve(23);
    t += x < 0.0 ? '-' : ' ';
    t.append(digits.substr(0, pe));
    t += 'E';
    t += digits[pe + 1] == '-' ? '-' : '+';
    const char ed[4] = {static_cast<char>('0' + ex / 1000 % 10), static_cast<char>('0' + ex / 100 % 10),
                        static_cast<char>('0' + ex / 10 % 10), static_cast<char>('0' + ex % 10)};
    t.append(ed, 4);
    return t;
}

// ---------------------------------------------------------------------------------------------

double Fakultaet(int32_t n)
{
    static constexpr int32_t kTable[] = {1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800};
    if (n < 0) return cUndef;
    if (n <= 10) return kTable[n];
    double f = kTable[10];
    for (int32_t i = 11; i <= n && std::isfinite(f); ++i)
        f *= i; // from 171! on it stays infinite
    return f;
}

int8_t MinusEinsHoch(int32_t n)
{
    return (n % 2 != 0) ? -1 : 1;
}

// An undefined angle, value or radius gives cUndef instead of a plausible-looking number.
double SinDeg(double a)
{
    return istBad(a) ? cUndef : std::sin(a * cPi / 180);
}
double CosDeg(double a)
{
    return istBad(a) ? cUndef : std::cos(a * cPi / 180);
}
double ArcTanDeg(double x)
{
    return istBad(x) ? cUndef : std::atan(x) * 57.29577951308232;
}
double KreisFlaeche(double r)
{
    return istBad(r) ? cUndef : r * cPi * r;
}
double KreisUmfang(double r)
{
    return istBad(r) ? cUndef : 2 * cPi * r;
}

// ---------------------------------------------------------------------------------------------

// Bubble sort: stable, and well defined even with NaN in the array (a NaN is never moved past).
void SortFloatArray(TFloatArray& a)
{
    const size_t cnt = a.size();
    for (size_t i = 1; i < cnt; ++i) {
        bool swapped = false;
        for (size_t j = cnt - 1; j >= i; --j) {
            if (a[j - 1] > a[j]) {
                std::swap(a[j - 1], a[j]);
                swapped = true;
            }
        }
        if (!swapped) break; // nothing moved: every later pass would find the same
    }
}

// Coefficients that are undefined (or NaN) give no root.
void QuadGleichung(double a, double b, double c, int32_t& n, double& x1, double& x2)
{
    n = 0;
    if (istBad3(a, b, c)) return;
    if (std::fabs(a) <= kQuadTol) {
        if (std::fabs(b) <= kQuadTol) return;
        n = 1;
        x1 = x2 = -c / b;
        return;
    }
    const double d = b * b - 4 * a * c;
    if (std::fabs(d) <= kQuadTol) {
        n = 1;
        x1 = x2 = -b / (2 * a);
    }
    else if (d > 0) {
        n = 2;
        x1 = (std::sqrt(d) - b) / (2 * a);
        x2 = (-b - std::sqrt(d)) / (2 * a);
        if (x2 < x1) SwapExt(x1, x2);
    }
}

int32_t Bisektion(double a, double b, double tol, int32_t maxSteps, double& x, double& fx,
                  const TFloatFunc& f)
{
    int32_t code = 0;
    bool found = false;
    const double fa = f(a);
    const double fb = f(b);
    if (istBad2(fa, fb)) code = 5;
    if (std::fabs(fa) <= kRootTol) {
        x = a;
        fx = fa;
        found = true;
    }
    if (std::fabs(fb) <= kRootTol) { // the upper bound wins when both qualify
        x = b;
        fx = fb;
        found = true;
    }
    if (!found) {
        if (fa * fb > 0) code = 2;
        if (tol <= 0) code = 3;
        if (maxSteps < 0) code = 4;
    }
    if (code == 0 && !found) {
        int32_t steps = 0;
        double flo = fa;
        double xm = 0.0;
        double fm = 0.0;
        while (!found && steps < maxSteps) {
            ++steps;
            xm = (a + b) / 2;
            fm = f(xm);
            found = std::fabs(fm) <= kRootTol || std::fabs(a * tol) > std::fabs(xm - a);
            if (flo * fm < 0) {
                b = xm;
            }
            else {
                a = xm;
                flo = fm;
            }
        }
        x = xm;
        fx = fm;
        if (steps >= maxSteps) code = 1;
    }
    return code;
}
