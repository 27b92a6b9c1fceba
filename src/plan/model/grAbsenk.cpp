/*
 * Calculates the drawdown at a plan point, steady or after a number of days, for wells and slots.
 * WaehleAbsenkFunktionen picks the formulas by well and groundwater type and stores them in shared
 * function variables, through which the map and 3D functions call them; it has to run again when
 * one of these types changes. Inputs come from the global project, well list and dimensioning
 * list. The steady well formulas answer a missing input with cUndef, the time formulas for wells
 * with the well depth.
 */
#include "grAbsenk.h"

#include "cmMathe.h"
#include "dnMathe.h"
#include "dnMatheZeit.h"
#include "dnParam.h"
#include "dnTypes.h"
#include "grAbsenkBild.h"
#include "grBasis.h"

#include <algorithm>
#include <cmath>

namespace {

// H: the depth of the first element of the well list.
double BrunnenTiefe()
{
    const auto* p = BrLst ? dynamic_cast<const TGraphicPnt*>(BrLst->Get(0)) : nullptr;
    return p != nullptr ? p->P1.z : cUndef;
}

double mEffBr()
{
    return BrLst ? BrLst->mEff : cUndef;
}

// A value that is NaN, infinite or overflowed counts as undefined.
double Def(double x)
{
    return std::isfinite(x) && std::fabs(x) < 1e300 ? x : cUndef;
}

// The distance of P to the slot, at least WkdMinAbst.
double SiAbstand(const TSiLine& s, const TVector2& P)
{
    double d = s.AbstandVon(P);
    const double m = GrfOpt.WkdMinAbst;
    if (notBad(m) && d < m) d = m;
    return d;
}

// The two largest contributions of the slots; the second raises the first by half the margin
// it misses below Schwelle.
template <class F> double ZweiGroesste(const TVector2& P, double Schwelle, F&& Beitrag)
{
    // Starting at 0 drops negative contributions, which arise for slots farther away than the
    // radius R.
    double s1 = 0;
    double s2 = 0;
    if (!BrLst) return 0;
    for (int i = 0; i < BrLst->Count(); ++i) {
        const TSiLine* s = BrLst->GetSiSchl(i);
        if (s == nullptr) continue;
        const double c = Beitrag(*s, SiAbstand(*s, P));
        if (istBad(c)) continue;
        if (c > s1) {
            s2 = s1;
            s1 = c;
        }
        else if (c > s2)
            s2 = c;
    }
    // With Schwelle 0.05, contributions 2.00 and 1.98 differ by 0.02, so half of the missing 0.03
    // is added: 2.015. Equal values gain 0.025, and the addition fades to zero as the difference
    // reaches Schwelle.
    if (s2 > 0 && s1 - s2 < Schwelle) return s1 + (Schwelle - (s1 - s2)) / 2;
    return s1;
}

} // namespace

// Free water table: f is the square of the remaining water height, and s is H minus its root. L is
// the logarithm of a distance and enters as a difference of logarithms. Where L equals ln(AReBem),
// f is (H - AbsBem)², so H 10 and AbsBem 4 give f 36 and s 4. With RB_R_0 the drawdown is zero
// where L equals RwBemLn.
double AbsFreiStat(const TVector2& P)
{
    if (!BrLst || !DpLst) return cUndef;
    const double H = BrunnenTiefe();
    const double k = Prj.GwL.kd.k;
    const double Q = DpLst->QBem;
    const double L = BrLst->GetLnMittel(P);
    if (istBad(H) || istBad(L) || !notBad2(k, Q) || k == 0) return cUndef;
    double f;
    if (DpLst->RandBed == RB_ARe_s) {
        if (istBad(DpLst->AReBem) || istBad(DpLst->AbsBem) || !(DpLst->AReBem > 0)) return cUndef;
        f = Q / (cPi * k) * (L - std::log(DpLst->AReBem)) + (H - DpLst->AbsBem) * (H - DpLst->AbsBem);
    }
    else if (DpLst->RandBed == RB_R_0) {
        if (istBad(DpLst->RwBemLn)) return cUndef;
        f = Q / (cPi * k) * (L - DpLst->RwBemLn) + H * H;
    }
    else
        return 0;
    if (std::isnan(f)) return cUndef;
    // A negative square has no root; the point then counts as drawn down to the full well depth.
    if (f < 0) return H;
    const double s = H - std::sqrt(f);
    return s < 0 ? 0 : Def(s);
}

// Confined case: s falls linearly with L, without a root. It equals AbsBem at ln(AReBem) or zero
// at RwBemLn, depending on the boundary condition. H only caps the result, so unlike in
// AbsFreiStat an undefined H does not stop the calculation.
double AbsGespStat(const TVector2& P)
{
    if (!BrLst || !DpLst) return cUndef;
    const double H = BrunnenTiefe();
    const double k = Prj.GwL.kd.k;
    const double m = mEffBr();
    const double Q = DpLst->QBem;
    const double L = BrLst->GetLnMittel(P);
    if (istBad(L) || !notBad3(k, m, Q) || k == 0 || m == 0) return cUndef;
    double s;
    if (DpLst->RandBed == RB_ARe_s) {
        if (istBad(DpLst->AReBem) || istBad(DpLst->AbsBem) || !(DpLst->AReBem > 0)) return cUndef;
        s = DpLst->AbsBem - Q / (2 * cPi * k * m) * (L - std::log(DpLst->AReBem));
    }
    else if (DpLst->RandBed == RB_R_0) {
        if (istBad(DpLst->RwBemLn)) return cUndef;
        s = Q / (2 * cPi * k * m) * (DpLst->RwBemLn - L);
    }
    else
        return 0;
    if (std::isnan(s)) return cUndef;
    if (s < 0) s = 0;
    if (notBad(H) && s > H) s = H;
    return Def(s);
}

double AbsHalbgespStat(const TVector2& P)
{
    if (!BrLst || !DpLst) return cUndef;
    const double d = BrLst->GetSummeD(P);
    if (istBad(d)) return cUndef;
    // Caught before BesselK0, which has no finite value at 0.
    if (d == 0) return 0;
    const double k = Prj.GwL.kd.k;
    const double m = mEffBr();
    const double Q = DpLst->QBem;
    const double lam = Prj.GwL.Lambda;
    const double ARe = DpLst->AReBem;
    if (!notBad3(k, m, Q) || !notBad2(lam, ARe) || k == 0 || m == 0 || lam == 0 || ARe == 0) return cUndef;
    const double K0 = BesselK0(d / lam);
    const double K1 = BesselK1(ARe / lam);
    // K1 shrinks rapidly for large arguments and can underflow to 0, which would then be a
    // divisor.
    if (!notBad2(K0, K1) || K1 == 0) return cUndef;
    double s = Q / (2 * cPi * k * m) * (lam / ARe) * K0 / K1;
    const double T = Prj.GwL.TSt;
    if (notBad(T) && s > T) s = T;
    return Def(s);
}

// Uses the Theis solution with H as thickness, then converts the result to a free water table with
// AbsFreiAusGesp. The day count becomes seconds, so 0.5 gives 43200. A failed step or a value
// above H returns H.
double AbsFreiZeit(const TVector2& P, double t)
{
    if (t == 0) return 0;
    const double H = BrunnenTiefe();
    if (!BrLst || !DpLst) return H;
    const double L = BrLst->GetLnMittel(P);
    double s = cUndef;
    if (notBad(L)) {
        const double r = std::exp(L);
        const double k = Prj.GwL.kd.k;
        const double u = uTheis(86400 * t, k, H, Prj.GwL.p, r);
        const double s1 = notBad(u) ? AbsTheis(DpLst->QBem, k, H, u) : cUndef;
        s = notBad(s1) ? Def(AbsFreiAusGesp(s1, H)) : cUndef;
    }
    if (istBad(s) || std::isnan(s) || s > H) return H;
    return s;
}

// Here mEff is the thickness, and H serves only as cap and fallback. Also chosen for groundwater
// type 4, where Lambda does not enter the time calculation.
double AbsGespZeit(const TVector2& P, double t)
{
    if (t == 0) return 0;
    const double H = BrunnenTiefe();
    if (!BrLst || !DpLst) return H;
    const double L = BrLst->GetLnMittel(P);
    const double m = mEffBr();
    double s = cUndef;
    if (notBad(L)) {
        const double r = std::exp(L);
        const double k = Prj.GwL.kd.k;
        const double u = uTheis(86400 * t, k, m, Prj.GwL.p, r);
        s = notBad(u) ? Def(AbsTheis(DpLst->QBem, k, m, u)) : cUndef;
    }
    if (istBad(s) || std::isnan(s) || s > H) return H;
    return s;
}

double AbsSiFreiStat(const TVector2& P)
{
    const double R = DpLst ? DpLst->RwBem : cUndef;
    if (istBad(R) || !(R > 0)) return cUndef;
    // The full slot depth applies at distance 0 and nothing remains at R: depth 4, R 100 and d 25
    // give 4 * (1 - 0.5) = 2.
    return Def(ZweiGroesste(P, 0.05, [R](const TSiLine& s, double d) {
        return istBad(s.P1.z) ? cUndef : s.P1.z * (1 - std::sqrt(d / R));
    }));
}

double AbsSiGespStat(const TVector2& P)
{
    const double R = DpLst ? DpLst->RwBem : cUndef;
    const double s0 = DpLst ? DpLst->AbsBem : cUndef;
    if (!notBad2(R, s0) || !(R > 0)) return cUndef;
    // Falls linearly from the design drawdown, which is the same for each slot: s0 3, R 100 and d
    // 25 give 2.25.
    return Def(ZweiGroesste(P, 0.1, [R, s0](const TSiLine&, double d) { return s0 * (1 - d / R); }));
}

double AbsSiUnvollkStat(const TVector2& P)
{
    if (!BrLst || !DpLst) return cUndef;
    const double m = mEffBr();
    const double T = Prj.GwL.TSt;
    const double M = Prj.GwL.kd.m;
    const double R = DpLst->RwBem;
    // Only the largest contribution counts, with no addition for a second slot. Starting undefined
    // keeps the result undefined if no slot yields a value.
    double best = cUndef;
    for (int i = 0; i < BrLst->Count(); ++i) {
        const TSiLine* s = BrLst->GetSiSchl(i);
        if (s == nullptr) continue;
        double c = cUndef;
        if (notBad(m) && m > 0 && notBad3(WkSiT0, T, M) && notBad2(R, WkSiLambda) && R + WkSiLambda * M != 0)
            c = Def(AbsXSiUnvollk(SiAbstand(*s, P), WkSiT0, T, M, R, WkSiLambda));
        if (notBad(c) && (istBad(best) || c > best)) best = c;
    }
    return best;
}

// The day is ignored: slots show the steady drawdown at any time.
double AbsSiZeit(const TVector2& P, double)
{
    return AbsenkFuncStat ? AbsenkFuncStat(P) : cUndef;
}

double AbsKarteZeit(const TVector2& P)
{
    // WkTag is read on each call, so a changed day takes effect without a new selection.
    return AbsenkFuncZeit ? AbsenkFuncZeit(P, Wk2DOpt.WkTag) : cUndef;
}

namespace {
double Minus(double s)
{
    // Drawdown is positive downwards, heights in the 3D view are negative. Negating cUndef would
    // turn it into an ordinary number, so it is passed on unchanged.
    return istBad(s) ? cUndef : -s;
}
} // namespace

double Wk3DFuncAkt(const TVector2& P)
{
    return Minus(AbsenkFunc ? AbsenkFunc(P) : cUndef);
}

double Wk3DFuncTag(const TVector2& P)
{
    return Minus(AbsenkFuncZeit ? AbsenkFuncZeit(P, Wk2DOpt.WkTag) : cUndef);
}

double Wk3DFuncRuhe(const TVector2&)
{
    return Minus(Prj.GwL.TSp);
}

// Fills the constants AbsSiUnvollkStat reads. They are not updated by themselves, so call this
// again after a change of depth, radius or design drawdown. WkSiBarronL comes first because WkSiT0
// is derived from it.
void BerechneSiKonstanten()
{
    const TGwL& g = Prj.GwL;
    WkSiBarronL = Def(lBarron(mEffBr(), g.kd.m));
    const double R = DpLst ? DpLst->RwBem : cUndef;
    const double s = DpLst ? DpLst->AbsBem : cUndef;
    WkSiT0 = notBad3(g.TSt, s, WkSiBarronL) && notBad(R) && R != 0 ? Def(t0Barron(g.TSt, s, WkSiBarronL, R))
                                                                   : cUndef;
    WkSiLambda =
        notBad3(GrfOpt.BrTiefe, g.ku.m, g.kd.m) ? Def(LambdaSi(GrfOpt.BrTiefe - g.ku.m, g.kd.m)) : cUndef;
}

void WaehleAbsenkFunktionen()
{
    const int BrT = Prj.Opt.BrT;
    const int GwT = Prj.GwL.GwT;
    if (Prj.istTiefBr()) {
        if (GwT == 1 || GwT == 5) {
            AbsenkFuncStat = AbsFreiStat;
            AbsenkFuncZeit = AbsFreiZeit;
        }
        else if (GwT == 2 || GwT == 3) {
            AbsenkFuncStat = AbsGespStat;
            AbsenkFuncZeit = AbsGespZeit;
        }
        else if (GwT == 4) {
            AbsenkFuncStat = AbsHalbgespStat;
            AbsenkFuncZeit = AbsGespZeit;
        }
    }
    else if (BrT == 4) {
        const bool unvollk = BrLst && BrLst->istUnvollK();
        // Type 1 takes the free formula even if the slots are partially penetrating, since unvollk
        // is tested only afterwards.
        if (GwT == 1)
            AbsenkFuncStat = AbsSiFreiStat;
        else if (unvollk) {
            BerechneSiKonstanten();
            AbsenkFuncStat = AbsSiUnvollkStat;
        }
        else if (GwT == 2 || GwT == 3)
            AbsenkFuncStat = AbsSiGespStat;
        AbsenkFuncZeit = AbsSiZeit;
    }
    if (Wk2DOpt.WkBeharr)
        AbsenkFunc = AbsenkFuncStat;
    else
        AbsenkFunc = AbsKarteZeit;
    WaehleAbsenkStep();
}
