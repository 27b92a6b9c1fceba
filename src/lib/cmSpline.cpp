/*
 * Fits a smooth curve through points that may arrive in any order and keeps numbered sets of such
 * curves. Adding a knot links it into a list sorted by x and marks the coefficients stale.
 * Berechne copies the list into arrays, solves for the second derivatives and writes the
 * coefficients back into the knots, where Wert reads them. Knots therefore come first, then
 * Berechne, then Wert, which gives cUndef until the coefficients exist.
 */
#include "cmSpline.h"

#include "cmMathe.h"

#include <array>

// ---------------------------------------------------------------------------------------------
// TSplineKurve
// ---------------------------------------------------------------------------------------------

TSplineKurve::~TSplineKurve()
{
    Clear();
}

void TSplineKurve::Init()
{
    Clear();
}

void TSplineKurve::AddKnoten(double x, double y)
{
    // Keeps LetzterIdx at 50 or less, so that Berechne can use it as an index into its arrays of
    // cMaxKnoten entries.
    if (LetzterIdx + 1 >= cMaxKnoten) return;
    auto neu = std::make_unique<TSplineKnoten>();
    neu->x = x;
    neu->y = y;
    if (!Kopf || x <= Kopf->x) {
        neu->Next = std::move(Kopf);
        Kopf = std::move(neu);
    }
    else {
        TSplineKnoten* k = Kopf.get();
        while (k->Next && k->Next->x < x)
            k = k->Next.get();
        // The new knot takes over the tail first; linking it behind k before that would free the
        // knots that follow.
        neu->Next = std::move(k->Next);
        k->Next = std::move(neu);
    }
    ++LetzterIdx;
    Berechnet = false;
}

void TSplineKurve::Clear()
{
    // Unlinked one by one, so that a long list is not freed by recursion.
    while (Kopf)
        Kopf = std::move(Kopf->Next);
    LetzterIdx = -1;
    Berechnet = false;
}

void TSplineKurve::Berechne()
{
    const int n = LetzterIdx;
    if (n < 3 || Berechnet) return;

    std::array<TSplineKnoten*, cMaxKnoten> k{};
    std::array<double, cMaxKnoten> x{}, y{}, M{};
    int i = 0;
    for (TSplineKnoten* p = Kopf.get(); p && i <= n; p = p->Next.get(), ++i) {
        k[i] = p;
        x[i] = p->x;
        y[i] = p->y;
    }

    // Tridiagonal system of the second derivatives M(1) .. M(n-1) of the natural spline
    // (M(0) = M(n) = 0); indices as in the knots, so the first entries stay unused.
    std::array<double, cMaxKnoten> diag{}, rhs{}, off{};
    for (i = 1; i <= n - 1; ++i) {
        diag[i] = 2 * (x[i + 1] - x[i - 1]);
        // Knots (0,0), (1,1), (2,4), (3,9) give diag 4 and rhs 12 at both inner knots; the
        // elimination below turns the second pair into 3.75 and 9, so M[2] and M[1] are both 2.4.
        rhs[i] = 6 * ((y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1]));
    }
    for (i = 1; i <= n - 2; ++i)
        off[i] = x[i + 1] - x[i];
    for (i = 1; i <= n - 2; ++i) {
        diag[i + 1] -= off[i] * off[i] / diag[i];
        rhs[i + 1] -= off[i] * rhs[i] / diag[i];
    }
    M[n - 1] = rhs[n - 1] / diag[n - 1];
    for (i = n - 2; i >= 1; --i)
        M[i] = (rhs[i] - off[i] * M[i + 1]) / diag[i];
    M[0] = 0;
    M[n] = 0;

    for (i = 0; i <= n - 1; ++i) {
        const double h = x[i + 1] - x[i];
        k[i]->b = (y[i + 1] - y[i]) / h - (M[i + 1] + 2 * M[i]) * h / 6;
        k[i]->c = M[i] / 2;
        k[i]->d = (M[i + 1] - M[i]) / (6 * h);
    }
    // Beyond the last knot the curve goes on with the slope of the last piece at its right end.
    const double h = x[n] - x[n - 1];
    const TSplineKnoten& v = *k[n - 1];
    // Derivative of the last piece at dx = h. With c and d zero, the cubic in Wert becomes a
    // straight line from here on.
    k[n]->b = v.b + 2 * v.c * h + 3 * v.d * h * h;
    k[n]->c = 0;
    k[n]->d = 0;
    Berechnet = true;
}

double TSplineKurve::Wert(double x) const
{
    if (!Berechnet || !Kopf) return cUndef;
    const TSplineKnoten* k = Kopf.get();
    if (x <= k->x) return k->y + k->b * (x - k->x);
    // An x equal to a knot is evaluated at the right end of the piece before it; beyond the last
    // knot the walk stops at that knot.
    while (k->Next && k->Next->x < x)
        k = k->Next.get();
    const double dx = x - k->x;
    return ((k->d * dx + k->c) * dx + k->b) * dx + k->y;
}

// ---------------------------------------------------------------------------------------------
// TSplineKurven
// ---------------------------------------------------------------------------------------------

TSplineKurven::~TSplineKurven()
{
    Done();
}

void TSplineKurven::Init(int32_t n)
{
    Done();
    std::unique_ptr<TEintrag>* ende = &Kopf;
    for (int32_t i = 0; i <= n; ++i) {
        *ende = std::make_unique<TEintrag>();
        ende = &(*ende)->Next;
    }
    MaxIdx = n;
}

void TSplineKurven::Done()
{
    while (Kopf)
        Kopf = std::move(Kopf->Next);
    MaxIdx = 0;
}

TSplineKurve* TSplineKurven::Kurve(int32_t i) const
{
    if (i < 0 || i > MaxIdx) return nullptr;
    TEintrag* e = Kopf.get();
    for (int32_t j = 0; e && j < i; ++j)
        e = e->Next.get();
    // An emptied set has MaxIdx 0, so index 0 passes the range test above and only this check
    // yields nullptr.
    return e ? &e->Kurve : nullptr;
}

void TSplineKurven::Berechne(int32_t i)
{
    if (TSplineKurve* k = Kurve(i)) k->Berechne();
}
