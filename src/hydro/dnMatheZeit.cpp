// Theis well function and its inverse, Cooper-Jacob lead times, the time-dependent radius of
// influence, and the inflow of a pit after Davidenkoff.
#include "dnMathe.h"
#include "dnParam.h"

#include <algorithm>
#include <array>
#include <cmath>

// ---------------------------------------------------------------------------------------------
// Well function
// ---------------------------------------------------------------------------------------------

namespace {

// Upper limit of the integral; W(u) is taken as 0 from here on (the integral would turn negative).
constexpr double cWuObergrenze = 20;

// Number of Simpson double intervals for the integral from u to 20.
int32_t SimpsonHaelften(double u)
{
    return u <= 2 ? 50 : u <= 4 ? 40 : u <= 5 ? 30 : 20;
}

// -0.5772 - ln u + u + sum over n = 2 to 15 of (-1)^(n-1) u^n / (n n!).
double WuReihe(double u)
{
    static const std::array<double, 16> nFak = [] {
        std::array<double, 16> d{};
        for (int32_t n = 2; n <= 15; ++n)
            d[n] = n * Fakultaet(n); // exact: below 2^53
        return d;
    }();
    double W = -0.5772 - std::log(u) + u;
    double p = u;
    for (int32_t n = 2; n <= 15; ++n) {
        p *= u;
        W += MinusEinsHoch(n - 1) * p / nFak[n];
    }
    return W;
}

// The plan view's drawdown map calls the well function millions of times per picture, and between
// 1 and 20 the direct integral costs 41 to 101 exponentials per call. There the integral is taken
// from a table instead. For a fixed number N of double intervals (fixed on 1..2, 2..4, 4..5, 5..20)
// the Simpson sum is a smooth function of u:
//     W(u) = (20 - u) G(u),  G(u) = 1 / (6N) sum_i c_i e^-x_i / x_i,  x_i = u + i (20 - u) / (2N),
// with the Simpson weights c_i = 1, 4, 2, ..., 4, 1. G is expanded in Chebyshev polynomials on
// intervals of width 0.25; the coefficients are computed at the first call (a few milliseconds)
// from the exact sum in extended precision. The table meets the exact Simpson sum to a few units
// of the last place (4e-16 relative), so it differs from the direct double sum only by that sum's
// own rounding noise (accumulated abscissae and summation, up to 4e-14 relative near u = 20); the
// test checks this on a dense grid.
class TWuTabelle {
  public:
    static constexpr double cBreite = 0.25;
    static constexpr int32_t cStuecke = 76; // (20 - 1) / 0.25
    static constexpr int32_t cGrad = 15;

    TWuTabelle()
    {
        const long double pi = std::acos(-1.0L);
        constexpr int32_t nKnoten = cGrad + 1;
        for (int32_t j = 0; j < cStuecke; ++j) {
            const long double mitte = 1 + (j + 0.5L) * cBreite;
            const int32_t N = SimpsonHaelften(static_cast<double>(mitte));
            std::array<long double, nKnoten> g{};
            for (int32_t i = 0; i < nKnoten; ++i)
                g[i] = GExakt(mitte + cBreite / 2 * std::cos(pi * (i + 0.5L) / nKnoten), N);
            for (int32_t k = 0; k <= cGrad; ++k) {
                long double s = 0;
                for (int32_t i = 0; i < nKnoten; ++i)
                    s += g[i] * std::cos(pi * k * (i + 0.5L) / nKnoten);
                c_[j][k] = static_cast<double>(s * (k == 0 ? 1 : 2) / nKnoten);
            }
        }
    }

    // W(u) for 1 < u < 20.
    double Wert(double u) const
    {
        // Interval j covers (1 + 0.25 j, 1 + 0.25 (j + 1)]; the borders 2, 4 and 5 of the interval
        // counts fall on interval borders and belong to the interval below, as in the count rule.
        // (u - 1) * 4 and u - mitte are exact for these u.
        const int32_t j = std::clamp(static_cast<int32_t>(std::ceil((u - 1) * 4)) - 1, 0, cStuecke - 1);
        const double mitte = 1 + (j + 0.5) * cBreite;
        const double t = (u - mitte) * (2 / cBreite);
        const std::array<double, cGrad + 1>& c = c_[j];
        double b1 = 0;
        double b2 = 0;
        for (int32_t k = cGrad; k >= 1; --k) {
            const double b0 = 2 * t * b1 - b2 + c[k];
            b2 = b1;
            b1 = b0;
        }
        return (cWuObergrenze - u) * (t * b1 - b2 + c[0]);
    }

  private:
    // G(u) of the Simpson sum with N double intervals, in extended precision.
    static long double GExakt(long double u, int32_t N)
    {
        const long double h = (cWuObergrenze - u) / (2 * N);
        long double s = 0;
        for (int32_t i = 0; i <= 2 * N; ++i) {
            const long double x = u + i * h;
            const int32_t gewicht = (i == 0 || i == 2 * N) ? 1 : (i % 2 == 1 ? 4 : 2);
            s += gewicht * std::exp(-x) / x;
        }
        return s / (6 * N);
    }

    std::array<std::array<double, cGrad + 1>, cStuecke> c_{};
};

const TWuTabelle& WuTabelle()
{
    static const TWuTabelle tabelle;
    return tabelle;
}

} // namespace

double ExpDurchX(double x)
{
    return std::exp(-x) / x;
}

void SimpsonIntegral(double a, double b, int32_t n, double& I, const TFloatFunc& f)
{
    if (n < 1) {
        I = cUndef;
        return;
    }
    const int64_t intervalle = 2 * static_cast<int64_t>(n);
    const double h = (b - a) / static_cast<double>(intervalle);
    double x = a;
    double sUngerade = 0;
    double sGerade = 0;
    for (int64_t i = 1; i < intervalle; ++i) {
        x += h;
        if (i % 2 == 1)
            sUngerade += f(x);
        else
            sGerade += f(x);
    }
    I = h / 3 * (f(a) + f(b) + 4 * sUngerade + 2 * sGerade);
}

double BrunnenfunktionDirekt(double u)
{
    if (u == 0) return cUndef;
    if (u < 1e-4) return -0.5772 - std::log(u);
    if (u <= 1) return WuReihe(u);
    // The integral is cut off at 20; beyond it the rule would give small negative values, while the
    // well function is positive and, there, far below any drawdown of interest.
    if (u >= cWuObergrenze) return 0;
    double I = 0;
    SimpsonIntegral(u, cWuObergrenze, SimpsonHaelften(u), I, ExpDurchX);
    return I;
}

double Brunnenfunktion(double u)
{
    if (u > 1 && u < cWuObergrenze) return WuTabelle().Wert(u);
    return BrunnenfunktionDirekt(u);
}

double WuMinusZiel(double u, double Ziel)
{
    return Brunnenfunktion(u) - Ziel;
}

double BrunnenfunktionInv(double W)
{
    double u = 0;
    double fu = 0;
    const int32_t code =
        Bisektion(1e-24, cWuObergrenze, 1e-10, 500, u, fu, [W](double x) { return WuMinusZiel(x, W); });
    return code == 0 ? u : cUndef;
}

double AbsTheis(double Q, double k, double m, double u)
{
    return Q / (4 * cPi * k * m) * Brunnenfunktion(u);
}

double uTheis(double t, double k, double m, double S, double r)
{
    return r * r * S / (4 * k * m * t);
}

// ---------------------------------------------------------------------------------------------
// Lead time and time-dependent radius of influence
// ---------------------------------------------------------------------------------------------

double QDurch4PiT(double Q, double k, double m)
{
    if (!notNullDef(k) || !notNullDef(m) || istBad(Q)) return cUndef;
    return Q / (4 * cPi * k * m);
}

double ZeitCooperJacob(double s, double Q, double S, double k, double m, double r)
{
    const double q = QDurch4PiT(Q, k, m);
    if (istBad(q)) return cUndef;
    const double x = s / q;
    // Beyond this the exponential leaves the range of floats.
    if (x > 709.72736) return cUndef;
    return r * r * S / (2.25 * k * m) * std::exp(x) / 3600;
}

double ZeitBisAbsFrei(double Q, double S, double s, double k, double m, double r)
{
    if (istBad(s) || Q <= 0) return cUndef;
    return ZeitCooperJacob(AbsGespAusFrei(s, m), Q, S, k, m, r);
}

double ZeitBisAbsGesp(double Q, double S, double s, double k, double m, double r)
{
    if (istBad(s) || Q <= 0) return cUndef;
    return ZeitCooperJacob(s, Q, S, k, m, r);
}

double ZeitBisAbsenkung(int GwT, double Q, double S, double s, double k, double m, double r)
{
    switch (GwT) {
    case 1:
    case 5:
        return StdZuTagen(ZeitBisAbsFrei(Q, S, s, k, m, r));
    case 2:
    case 3:
    case 4:
        return StdZuTagen(ZeitBisAbsGesp(Q, S, s, k, m, r));
    default:
        return cUndef;
    }
}

double VorlZeitGruppe(double R, double ARe, double S, double k, double m, double f)
{
    if (istBad4(R, ARe, S, k) || istBad(m) || istNull(m)) return cUndef;
    // The time at which the Cooper-Jacob drawdown at ARe with the flow f Q equals the steady
    // drawdown of the flow Q.
    const double t = f == 1 ? R * R * S / (2.25 * k * m)
                            : std::pow(R, 2 / f) * std::pow(ARe, 2 - 2 / f) * S / (2.25 * k * m);
    return SekZuTagen(t);
}

double ZweiWurzelU(double sR, double k, double m, double Q)
{
    if (istBad4(sR, k, m, Q) || Q <= 0) return cUndef;
    const double u = BrunnenfunktionInv(4 * cPi * k * m * sR / Q);
    if (istBad(u)) return cUndef;
    return 2 * std::sqrt(u);
}

double RwTsRest(double k, double S, double m, double t, double sR, double Q)
{
    if (Q <= 0 || t < 0) return cUndef;
    const double w = ZweiWurzelU(sR, k, m, Q);
    if (istBad(w)) return cUndef;
    return w * std::sqrt(86400 * k * m * t / S);
}

double RwTqRest(double k, double S, double m, double t, double q)
{
    if (istBad2(k, m) || t < 0 || !notNullDef(q)) return cUndef;
    return 2 * std::sqrt(86400 * k * m * t * std::log(100 / q) / S);
}

double AbsFreiAusGesp(double sGesp, double H)
{
    if (istBad2(sGesp, H)) return cUndef;
    const double r = H * H - 2 * H * sGesp;
    if (r < 0) return cUndef;
    return H - std::sqrt(r);
}

double AbsGespAusFrei(double s, double H)
{
    if (istBad2(s, H)) return cUndef;
    return s - s * s / (2 * H);
}

// ---------------------------------------------------------------------------------------------
// Davidenkoff
// ---------------------------------------------------------------------------------------------

double tDavidenkoff(double T, double s)
{
    if (!notNullDef(T) || !notNullDef(s)) return cUndef;
    const double t = std::min(s, T - s);
    // A drawdown below the aquiclude leaves no depth to speak of.
    if (t < 0) return cUndef;
    return t;
}

double QDavidenkoff(double k, double s, double t, double L, double m, double n, double R)
{
    return k * s * s * (m * (1 + t / s) + (L / R) * (1 + n * t / s));
}

TDavidErg BerechneDavidenkoff(const TGwL& GwL, const TBauGr& BauGr)
{
    TDavidErg e;
    const double k = GwL.kd.k;
    const double s = BauGr.hAbs;
    const double R = BauGr.Rw;
    e.t = tDavidenkoff(GwL.TSt, s);
    if (istBad(e.t) || istNull(e.t) || !notNullDef(R) || istBad3(k, BauGr.GrB, BauGr.GrL)) return e;
    const double B = std::min(BauGr.GrB, BauGr.GrL);
    const double L = std::max(BauGr.GrB, BauGr.GrL);
    e.m = mDavidenkoff(B / R);
    e.n = nDavidenkoff(B / R, e.t / R);
    e.Q = QDavidenkoff(k, s, e.t, L, e.m, e.n, R);
    return e;
}

bool UebernimmDavidenkoff(const TDavidErg& Erg, bool QStd, TBauGr& BauGr, bool& perHour)
{
    if (!Ungleich(Erg.Q, BauGr.QDavid, 0) && QStd == perHour) return false;
    perHour = QStd;
    BauGr.QDavid = Erg.Q;
    BauGr.tDavid = Erg.t;
    BauGr.mDavid = Erg.m;
    BauGr.nDavid = Erg.n;
    return true;
}
