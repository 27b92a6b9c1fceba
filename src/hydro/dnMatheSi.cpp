// Infiltration slots: water level in the slot after Chapman (free aquifer) and Barron (confined
// types), inflow per metre of slot, wetted heights, spacing and drawdown beside a slot.
#include "dnMathe.h"
#include "dnParam.h"

#include <cmath>

bool ChapmanRTOk(double R, double T)
{
    if (!notNullDef(R)) return true;
    // The bound is strict: R = 30 with T = 10 gives exactly 3 and is refused.
    return QuotOderUndef(R, T) > 3;
}

double SiAbstAusLaenge(double L, double e, int32_t n)
{
    if (istBad(L) || n < 2) return cUndef;
    // n slots leave n - 1 gaps: L = 50, e = 5, n = 5 gives 40 / 4 = 10 m.
    return (L - 2 * e) / (n - 1);
}

double t0Vollk(double H, double s, double Si)
{
    if (istBad2(H, s)) return cUndef;
    return H - s - (istBad(Si) ? 0 : Si);
}

double t0Chapman1(double T, double R, double h)
{
    int32_t n = 0;
    double t1 = 0;
    double t2 = 0;
    // At t = h the quadratic equals h (h - T), negative for 0 < h < T, so h separates the roots
    // and the smaller one is a level below h.
    QuadGleichung(1, -(T + R / 1.48), R * h / 1.48, n, t1, t2);
    return n > 0 ? t1 : cUndef;
}

double t0ChapmanN(double C1, double C2, double T, double R, double h)
{
    if (!(C1 > 0 && C1 <= 1.1)) return cUndef;
    const double f = C1 * C2;
    int32_t n = 0;
    double t1 = 0;
    double t2 = 0;
    QuadGleichung(1, -(T + R / f), R * h / f, n, t1, t2);
    if (n == 0) return cUndef;
    // The level must lie between the aquiclude and the drawn-down water table.
    if (t1 > 0 && t1 < h) return t1;
    // Testing both roots makes the result independent of the order in which QuadGleichung returns
    // them.
    if (t2 > 0 && t2 < h) return t2;
    return cUndef;
}

double t0ChapmanIter(double C2, double a, double T, double R, double h, double& C1)
{
    // C1 depends on the level through (a / 2) / t0, so level and coefficient are settled together:
    // at most six passes, until two successive levels differ by less than 1 cm.
    double t = t0Chapman1(T, R, h);
    double tNeu = cUndef;
    for (int durchlauf = 1; durchlauf <= 6 && notBad(t); ++durchlauf) {
        // C1 comes from the previous level and tNeu from this C1, so on return the two belong
        // together. After the sixth pass the latest level stands even if it still moves by 1 cm or
        // more.
        C1 = ChapmanC1(a * 0.5 / t);
        tNeu = t0ChapmanN(C1, C2, T, R, h);
        if (std::abs(t - tNeu) < 0.01) break;
        t = tNeu;
    }
    if (istBad(tNeu)) C1 = cUndef;
    return tNeu;
}

double t0Barron(double T, double s, double lB, double R)
{
    return T - s - s * lB / R;
}

double hStrVhdSi(double t0, double T, double H, double Si)
{
    // T - H is the height of the slot bottom above the aquiclude; a level below the bottom gives a
    // negative height.
    double h = t0 - (T - H);
    if (t0 > 0 && notBad(Si)) h -= Si;
    return h;
}

double hStrErfSi(double q, double k, double f)
{
    if (!notNullDef(k) || istBad(q)) return cUndef;
    // With q = 1e-4, k = 1e-4 and f = 1 this is 0.0015 / 0.01 = 0.15 m. f is not tested and must
    // not be 0.
    return 15 * q / (f * std::sqrt(k));
}

double QmFreiVollk(double k, double R, double s, double T)
{
    return k / (2 * R) * (T * T - (T - s) * (T - s));
}

double QmGespVollk(double k, double m, double R, double s)
{
    return k * m * s / R;
}

double QmUebVollk(double k, double m, double R, double s, double T)
{
    return k / (2 * R) * (T * T - (T - s) * (T - s) - (T - m) * (T - m));
}

double QmGespGrafik(double k, double m, double R, double s)
{
    return k * m * s / R;
}

double QmChapmanFrei(double T, double t0, double k, double R)
{
    if (istBad(t0)) return cUndef;
    // The leading factor rises from 0.73 at t0 = T to 1 at t0 = 0, where the flow equals that of
    // the complete slot.
    return (0.73 + 0.27 * (T - t0) / T) * k * (T * T - t0 * t0) / (2 * R);
}

double QmBarronGesp(double k, double m, double T, double t0, double R, double lB)
{
    // With t0 from t0Barron, T - t0 = s (R + lB) / R, so this reduces to k m s / R as in
    // QmGespVollk.
    return k * m * (T - t0) / (R + lB);
}

double QmLambdaGesp(double k, double m, double T, double t0, double R, double lambda)
{
    return 2 * k * m * (T - t0) / (R + lambda * m);
}

double AbsXSiFrei(double x, double H, double R, double h)
{
    if (istBad(x)) return cUndef;
    // Beyond R the factor 1 - x / R turns negative and the formula would give a negative drawdown.
    if (x > R) return 0;
    return H - std::sqrt(H * H - (1 - x / R) * (H * H - h * h));
}

double AbsXSiGesp(double x, double s, double R)
{
    if (istBad(x)) return cUndef;
    if (x > R) return 0;
    return s * (1 - x / R);
}

double AbsXSiUnvollk(double x, double t0, double T, double m, double R, double lambda)
{
    if (istBad(x)) return cUndef;
    if (x > R) return 0;
    return (t0 - T) * (x - R) / (R + lambda * m);
}

double xUebergangSi(double m, double H, double h, double R)
{
    // Equates the free flow (m² - h²) / (2 xu) with the confined flow m (H - m) / (R - xu). For m
    // = 5, H = 8, h = 3, R = 100, xu = 1600 / 46 = 34.8 m and both sides are 0.23.
    return R * (m * m - h * h) / (2 * m * (H - m) + m * m - h * h);
}

double AbsXSiUebInnen(double x, double H, double m, double h, double xu)
{
    if (istBad(x)) return cUndef;
    // Runs from H - h at the slot to H - m at xu, where AbsXSiUebAussen continues with mu; the
    // curves join only if mu = H - m. The caller picks the branch, as x is not compared with xu.
    return H - std::sqrt(m * m - ((xu - x) / xu) * (m * m - h * h));
}

double AbsXSiUebAussen(double x, double R, double mu, double xu)
{
    if (istBad(x)) return cUndef;
    if (x > R) return 0;
    return mu * (R - x) / (R - xu);
}
