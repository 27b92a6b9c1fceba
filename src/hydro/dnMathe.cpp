/*
 * Computes the hydraulics of a groundwater lowering for a pit: equivalent radius, radius of
 * influence, inflow, drawdown, surcharges, well yield, spacing and well count. Most functions are
 * pure formulas that pass cUndef, a negative marker, on as "no result", so callers test before
 * they go on. The layer functions instead write into the TBauGr or TBSch given to them. A usual
 * path runs from CalcErsR over GetRw to an inflow function and from there to the drawdown at a
 * distance. The formulas need flow and k in the same time unit; values per hour arise only through
 * the explicit conversions. The one state shared between calls is PruefeLnRARe, which decides
 * whether a radius of influence not larger than the pit is refused.
 */
#include "dnMathe.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dnParam.h"

// A project opened while the main window is still being created (command line, last project) is
// computed like one opened later: the test of ln(R/ARe) is on from the start. The main window
// still sets the flag at the end of its creation.
bool PruefeLnRARe = true;

void ResetMatheGlobals()
{
    PruefeLnRARe = true;
}

namespace {

// Equality with a tolerance relative to the smaller magnitude (at least 1e-15).
bool SameValue(double a, double b)
{
    const double eps = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-15, 1e-15);
    return std::fabs(a - b) <= eps;
}

void MulDef(double& x, double f)
{
    // The undefined marker must not be scaled, or it could turn into a number that no longer reads
    // as undefined.
    if (notBad(x)) x *= f;
}

// Weyrauch's correction for a pit that is large against its radius of influence: with the switch
// on and ln(R/ARe) <= 1 the factor 1/L is replaced by 2 ARe / R + 0.25.
double DurchLnWeyrauch(double q, double L, double ARe, double R, bool mitWeyrauch)
{
    // Example: q = 10, ARe = 10 and R = 20 give L = 0.693, so the result is 10 * (20 / 20 + 0.25)
    // = 12.5 instead of 14.4. At L = 1 the replacement factor is 0.986, so the change between the
    // two branches is nearly smooth.
    if (mitWeyrauch) {
        if (L > 1) return q / L;
        return q * (2 * ARe / R + 0.25);
    }
    // Reached with L = 0 when PruefeLnRARe is off; the division has no finite result then.
    if (L == 0) return cUndef;
    return q / L;
}

// True when the logarithmic term rules the Dupuit/Thiem inflow out: undefined always, not
// positive once the check is on.
bool LnRAReUngueltig(double L)
{
    // With the check on, the Weyrauch branch therefore sees only 0 < L <= 1; with it off, negative
    // logarithms get through as well.
    return istBad(L) || (PruefeLnRARe && L <= 0);
}

double Poly(double t, std::initializer_list<double> c)
{
    // Horner's scheme over coefficients given from the constant term upwards.
    double v = 0;
    for (auto it = std::rbegin(c); it != std::rend(c); ++it)
        v = v * t + *it;
    return v;
}

const TBSchPrim& Schicht(const TBSch& BSch, int i)
{
    // Layers are counted from 1 while the array starts at 0. The index is not tested, so callers
    // must keep i within 1 to 6.
    return BSch.BSchArr[static_cast<size_t>(i - 1)];
}

bool SchichtDef(const TBSchPrim& L)
{
    // A layer with only one of the two values is not defined here, yet SchichtLeer does not call
    // it empty either.
    return notBad(L.k) && notBad(L.m);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Flow units

void BauGrQSchEinheit(bool toHour, TBauGr& BauGr)
{
    // The values do not carry their unit: a second call in the same direction scales them again.
    // The caller has to know the present unit.
    const double f = toHour ? 3600.0 : 1.0 / 3600.0;
    for (double& q : BauGr.QSchArr)
        MulDef(q, f);
    MulDef(BauGr.QSchGes, f);
    MulDef(BauGr.QSchMw, f);
}

void BrAnlQEinheit(bool toHour, TBrAnl& BrAnl, TBauGr& BauGr)
{
    const double f = toHour ? 3600.0 : 1.0 / 3600.0;
    MulDef(BrAnl.qErf, f);
    MulDef(BrAnl.qVhd, f);
    MulDef(BrAnl.qSich, f);
    MulDef(BrAnl.qMax, f);
    MulDef(BauGr.Q, f);
    MulDef(BauGr.QPlus, f);
    BauGrQSchEinheit(toHour, BauGr);
}

void SiAnlQEinheit(bool toHour, TSiAnl& SiAnl, TBauGr& BauGr)
{
    const double f = toHour ? 3600.0 : 1.0 / 3600.0;
    MulDef(BauGr.Q, f);
    MulDef(BauGr.QPlus, f);
    MulDef(SiAnl.Q, f);
    MulDef(SiAnl.QPlus, f);
}

void BrAnlQEinheitWechseln(bool& perHour, TBrAnl& BrAnl, TBauGr& BauGr)
{
    // The flag is flipped first because the conversion takes the new unit as its target. Example:
    // perHour = false and Q = 0.01 become true and 36. Flag and values must only change together.
    perHour = !perHour;
    BrAnlQEinheit(perHour, BrAnl, BauGr);
}

void SiAnlQEinheitWechseln(bool& perHour, TSiAnl& SiAnl, TBauGr& BauGr)
{
    perHour = !perHour;
    SiAnlQEinheit(perHour, SiAnl, BauGr);
}

// ---------------------------------------------------------------------------------------------
// Small helpers

double ProStunde(double x)
{
    return istBad(x) ? cUndef : 3600 * x;
}

double ProStundeWenn(double x, bool flag)
{
    return flag ? ProStunde(x) : x;
}

double ProSek(double x)
{
    return istBad(x) ? cUndef : x / 3600;
}

double ProSekWenn(double x, bool flag)
{
    return flag ? ProSek(x) : x;
}

double SekZuTagen(double seconds)
{
    return istBad(seconds) ? cUndef : seconds / 86400;
}

double TageZuSek(double days)
{
    return istBad(days) ? cUndef : days * 86400;
}

double StdZuTagen(double hours)
{
    return istBad(hours) ? cUndef : hours / 24;
}

double BarZuMWs(double pu)
{
    // 1 bar is 100 kPa, and a metre of water weighs 9.81 kPa: 0.5 bar gives 5.10 m. An undefined
    // pu is not caught here.
    return pu * 100 / 9.81;
}

double QuotDef(double a, double b)
{
    // An undefined operand gives the neutral factor 1, so a product goes on unchanged;
    // QuotOderUndef passes the gap on instead.
    return notBad2(a, b) ? a / b : 1.0;
}

double QuotOderUndef(double a, double b)
{
    return notBad2(a, b) ? a / b : cUndef;
}

double ZuschlagFaktor(double p)
{
    // A surcharge of 15 percent gives 1.15, and a missing one gives 1.
    return notBad(p) ? 1 + p / 100 : 1.0;
}

double SummePos(double a, double b)
{
    // The test b >= 0 also rules out an undefined b, as the marker is negative.
    return (notBad(a) && b >= 0) ? a + b : cUndef;
}

void SetBit(uint8_t& b, int n, int v)
{
    // The mask keeps the shift count within 0 to 31, where shifting 32 bits is defined. Bits from
    // 8 upwards are dropped by the cast back, and only the lowest bit of v counts: b = 5, n = 1, v
    // = 1 gives 7, while v = 2 would clear the bit.
    const unsigned sh = static_cast<unsigned>(n) & 31u;
    const uint32_t w = (static_cast<uint32_t>(b) & ~(1u << sh)) | ((static_cast<uint32_t>(v) & 1u) << sh);
    b = static_cast<uint8_t>(w);
}

int GetBit(uint8_t b, int n)
{
    const unsigned sh = static_cast<unsigned>(n) & 31u;
    return static_cast<int>((static_cast<uint32_t>(b) >> sh) & 1u);
}

bool istBit(uint8_t b, int n)
{
    return GetBit(b, n) == 1;
}

// ---------------------------------------------------------------------------------------------
// Equivalent radius

double SeitenVerh(double a, double b, double c)
{
    // c widens the rectangle on both sides. The longer side is divided by the shorter, so positive
    // sides give at least 1: a = 20, b = 10, c = 1 gives 22 / 12 = 1.83.
    const double A = a + 2 * c;
    const double B = b + 2 * c;
    return A >= B ? A / B : B / A;
}

double ErsRGraben(double a, double b, double c)
{
    return std::max(a + 2 * c, b + 2 * c) / 3;
}

double ErsRKreis(double a, double b, double c)
{
    // Up to a ratio of 3 the circle has the same area as the widened rectangle: 22 by 12 gives
    // sqrt(264 / pi) = 9.17. Beyond it a third of the long side counts. At the limit the two
    // differ slightly, 0.977 against 1 for a width of 1.
    if (SeitenVerh(a, b, c) <= 3) return std::sqrt((a + 2 * c) * (b + 2 * c) / cPi);
    return ErsRGraben(a, b, c);
}

double EtaWeber(double v)
{
    if (v < 1 || v > 7) return cUndef;
    return 4.1958e-4 * v * v * v - 0.008694 * v * v + 0.24030303 * v + 0.35181818;
}

double ErsREtaWeber(double a, double b, double c)
{
    const double v = SeitenVerh(a, b, c);
    // The trench case must be taken out first, since EtaWeber is undefined above 7.
    if (v > 7) return ErsRGraben(a, b, c);
    const double eta = EtaWeber(v);
    if (istBad(eta)) return cUndef;
    // Example: 20 by 10 with c = 0 has the ratio 2, eta = 0.801 is rounded to 0.80, and the radius
    // becomes 8.0.
    return RoundToDec(eta, 2) * std::min(a + 2 * c, b + 2 * c);
}

double CalcErsR(double a, double b, double c, int ErsRArt)
{
    switch (ErsRArt) {
    case 1:
        return ErsRKreis(a, b, c);
    case 2:
        return ErsREtaWeber(a, b, c);
    default:
        return cUndef;
    }
}

bool istGraben(double a, double b, double c, int ErsRArt)
{
    // The limits 3 and 7 are those at which ErsRKreis and ErsREtaWeber change to the trench
    // formula; they have to be changed together.
    switch (ErsRArt) {
    case 1:
        return SeitenVerh(a, b, c) > 3;
    case 2:
        return SeitenVerh(a, b, c) > 7;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Radius of influence

double RwSichardt(double C, double s, double k)
{
    // Example: C = 3000, s = 4 and k = 1e-4 give 120.
    return notBad3(C, s, k) ? C * s * std::sqrt(k) : cUndef;
}

double RwKussakin(double s, double H, double k)
{
    return notBad3(s, H, k) ? 575 * s * std::sqrt(H * k) : cUndef;
}

double RwMinFrei(double k, double H, double t, double p)
{
    // Nothing is tested here; CalcRwArt checks k and H before calling.
    return 1.5 * std::sqrt(k * H * t / p);
}

double RwMinGesp(double k, double H, double t, double p)
{
    return 1.5 * std::sqrt(k * H * t / p);
}

double Hypot(double R, double ARe)
{
    // Without an equivalent radius R is returned as it is, which also passes an undefined R on.
    return notBad2(R, ARe) ? std::sqrt(R * R + ARe * ARe) : R;
}

double CalcRwArt(double s, double H, double k, double C, double t, double p, double mu, double Reing, int GwT,
                 uint8_t RwArt)
{
    // For these three kinds H - mu, the head less the cover, takes the place of H in cases 2 and
    // 3, and a cover thicker than H gives no radius. Case 1 does not depend on the kind at all.
    const bool gesp = GwT == 2 || GwT == 3 || GwT == 4;
    double R = cUndef;
    switch (RwArt) {
    case 1:
        if (notBad2(s, k)) R = RwSichardt(C, s, k);
        break;
    case 2:
        if (GwT == 1) {
            if (notBad3(s, H, k)) R = RwKussakin(s, H, k);
        }
        else if (gesp) {
            if (notBad4(s, H, k, mu) && H - mu >= 0) R = RwKussakin(s, H - mu, k);
        }
        break;
    case 3:
        if (GwT == 1) {
            if (notBad2(H, k)) R = RwMinFrei(k, H, t, p);
        }
        else if (gesp) {
            if (notBad3(k, H, mu) && H - mu >= 0) R = RwMinGesp(k, H - mu, t, p);
        }
        break;
    case 4:
        R = Reing;
        break;
    default:
        break;
    }
    // Turns a negative entered radius into the undefined marker; zero stays and has to be handled
    // by the caller.
    if (R < 0) return cUndef;
    return R;
}

double CalcRw(const TRwRec& Rw)
{
    return CalcRwArt(Rw.hAbs, Rw.hTa, Rw.kd, Rw.cRwSi, Rw.tMinRw, Rw.p, Rw.mu, Rw.RwEing, Rw.GwT, Rw.RwArt);
}

double GetRw(const TGwL& GwL, const TBauGr& BauGr, double C, double H)
{
    return CalcRwArt(BauGr.hAbs, H, GwL.kd.k, C, GwL.tMinRw, GwL.p, GwL.ku.m, BauGr.Rw, GwL.GwT, BauGr.RwArt);
}

// ---------------------------------------------------------------------------------------------
// Inflow

double LnQuot(double a, double b)
{
    // Equal values are settled before the sign test, so rounding cannot give a tiny logarithm of
    // either sign. Two equal values that are zero or negative give 0 as well.
    if (notBad2(a, b) && SameValue(a, b)) return 0;
    if (a > 0 && b > 0) return std::log(a / b);
    return cUndef;
}

double QDupuitFrei(double k, double s, double H, double ARe, double R, bool mitWeyrauch)
{
    const double L = LnQuot(R, ARe);
    if (LnRAReUngueltig(L)) return cUndef;
    if (istBad4(k, H, s, ARe) || s == 0) return cUndef;
    // s * (2H - s) is H² less the square of the remaining depth H - s. Example: k = 1e-4, s = 4, H
    // = 10, ARe = 10, R = 120 give q = 0.0201 and, divided by ln 12 = 2.485, an inflow of 0.00809,
    // or 29.1 per hour.
    const double q = cPi * k * s * (2 * H - s);
    return DurchLnWeyrauch(q, L, ARe, R, mitWeyrauch);
}

double QDupuitGesp(double k, double s, double m, double ARe, double R, bool mitWeyrauch)
{
    // An undefined thickness would give a huge negative inflow: it makes the result undefined.
    if (istBad4(k, s, ARe, m) || ARe <= 0 || R <= 0) return cUndef;
    const double L = LnQuot(R, ARe);
    if (LnRAReUngueltig(L)) return cUndef;
    const double q = 2 * cPi * k * m * s;
    return DurchLnWeyrauch(q, L, ARe, R, mitWeyrauch);
}

double QDupuitUebergang(double k, double mu, double s, double H, double ARe, double R, bool mitWeyrauch)
{
    // An undefined cover m' (no layer above the aquifer top) makes the result undefined.
    if (istBad3(k, H, mu) || s < 0 || ARe <= 0 || R <= 0) return cUndef;
    const double L = LnQuot(R, ARe);
    if (LnRAReUngueltig(L)) return cUndef;
    // At s = mu this meets the confined formula: H = 10 and mu = s = 3 give 60 - 9 - 9 = 42, the
    // same as 2 * m * s with m = 7. For a small s the bracket turns negative; CalcQSchicht sets
    // such a flow to 0.
    const double q = cPi * k * (2 * H * s - s * s - mu * mu);
    return DurchLnWeyrauch(q, L, ARe, R, mitWeyrauch);
}

double LambdaHalbgesp(double ku, double mu, double k, double m)
{
    // A cover with ku = 0 lets nothing through, and the leakage length would be infinite.
    if (istBad4(ku, mu, k, m) || ku == 0) return cUndef;
    return std::sqrt(k * m * mu / ku);
}

double QHalbgesp(double k, double m, double ku, double mu, double s, double ARe)
{
    if (istBadArr({k, m, ku, mu, s, ARe}) || s < 0) return cUndef;
    const double lambda = LambdaHalbgesp(ku, mu, k, m);
    // Zero arises when k, m or mu is zero, and ARe / lambda would divide by it.
    if (istBad(lambda) || lambda == 0) return cUndef;
    const double x = ARe / lambda;
    const double K0 = BesselK0(x);
    const double K1 = BesselK1(x);
    // No equivalent radius (ARe <= 0) leaves the Bessel functions undefined.
    if (istBad2(K0, K1)) return cUndef;
    return 2 * cPi * k * m * s * x * K1 / K0;
}

void CalcQSchicht(TBauGr& BauGr, double H, double C, const TGwL& GwL, uint8_t i, bool perHour)
{
    if (i < 1 || i > 6) return;
    const size_t j = i - 1u;
    const TBSchPrim& L = Schicht(GwL.ku, i);
    const double s = BauGr.hAbs;
    // Depth of the lower edge of layer i, added up from the layers above and itself. Once the
    // drawdown reaches it, si is the full layer thickness.
    const double Zi = SchichtSummeVonBis(1, i, GwL.ku);
    const double si = s >= Zi ? L.m : s;

    // An entered radius holds for the layers alike. For the other kinds of RwArt the layer radius
    // comes from Sichardt, whatever kind is chosen for the pit as a whole.
    if (BauGr.RwArt == 4)
        BauGr.RwSchArr[j] = BauGr.Rw;
    else
        BauGr.RwSchArr[j] = RwSichardt(C, si, L.k);
    const double Ri = BauGr.mitWeber ? Hypot(BauGr.RwSchArr[j], BauGr.ErsR) : BauGr.RwSchArr[j];

    double Q = cUndef;
    switch (L.GwT) {
    case 1:
        Q = QDupuitFrei(L.k, si, L.m, BauGr.ErsR, Ri, BauGr.mitWeyrauch);
        break;
    case 2:
        Q = QDupuitGesp(L.k, s, L.m, BauGr.ErsR, Ri, BauGr.mitWeyrauch);
        break;
    case 3: {
        // A transition layer needs a cover above it: as the top layer it has none.
        if (i == 1) {
            BauGr.QSchArr[j] = cUndef;
            return;
        }
        const double Hi = std::min(H, Zi);
        // The layers above form the cover. For i = 1 the sum would run from 1 to 0 and be
        // undefined.
        const double mui = SchichtSummeVonBis(1, i - 1, GwL.ku);
        Q = QDupuitUebergang(L.k, mui, s, Hi, BauGr.ErsR, Ri, BauGr.mitWeyrauch);
        break;
    }
    default:
        break;
    }
    // The test for undefined has to come first: the marker is negative and would otherwise become
    // a flow of 0.
    if (notBad(Q) && Q < 0) Q = 0;
    Q = ProStundeWenn(Q, perHour);

    // With mitWeber the stored radius is the enlarged one that the flow was computed with.
    if (BauGr.mitWeber) BauGr.RwSchArr[j] = Ri;
    BauGr.QSchArr[j] = Q;
}

void SummeQSch(TBauGr& BauGr)
{
    double sum = 0;
    for (double q : BauGr.QSchArr)
        if (notBad(q)) sum += q;
    // A sum of 0 is stored as undefined, so "no layer has a flow" and "all flows are zero" look
    // the same to the caller.
    BauGr.QSchGes = sum == 0 ? cUndef : sum;
}

void CalcQSchMw(TBauGr& BauGr, const TBrAnl& BrAnl, const TGwL& GwL, bool perHour)
{
    // For an entered radius Rw and RwWb are left alone, so RwWb must already be set when mitWeber
    // is on. The flow uses the mean ku.k, which has to be up to date, for example through
    // kTerzaghi.
    if (BauGr.RwArt != 4) {
        BauGr.Rw = GetRw(GwL, BauGr, BrAnl.cRwSi, BrAnl.hTa);
        BauGr.RwWb = Hypot(BauGr.Rw, BauGr.ErsR);
    }
    const double R = BauGr.mitWeber ? BauGr.RwWb : BauGr.Rw;
    BauGr.QSchMw = ProStundeWenn(
        QDupuitFrei(GwL.ku.k, BauGr.hAbs, BrAnl.hTa, BauGr.ErsR, R, BauGr.mitWeyrauch), perHour);
}

void kTerzaghi(TBSch& BSch)
{
    const double m = BSch.m;
    // A thickness of zero leaves the stored k untouched, while an undefined one clears it.
    if (istNull(m)) return;
    if (istBad(m)) {
        BSch.k = cUndef;
        return;
    }
    double km = 0;
    for (const TBSchPrim& L : BSch.BSchArr)
        if (SchichtDef(L)) km += L.k * L.m;
    // Mean weighted by thickness: 2 m with 1e-4 and 3 m with 1e-5 give 2.3e-4 / 5 = 4.6e-5. The
    // divisor is the stored m, not the sum of the layers, so the two must agree.
    const double k = km / m;
    BSch.k = k == 0 ? cUndef : k;
}

bool QSchVollst(const TBauGr& BauGr, const TBSch& BSch)
{
    // Gaps count: an empty layer above the last filled one also needs a flow. Without any layer
    // the result is true.
    const int n = SchichtAnzahl(BSch);
    for (int i = 1; i <= n; ++i)
        if (istBad(BauGr.QSchArr[static_cast<size_t>(i - 1)])) return false;
    return true;
}

double SchichtSummeVonBis(int von, int bis, const TBSch& BSch)
{
    // An upper end before the start means that there is nothing to add. The loop then clips the
    // range to layers 1 to 6 and skips incomplete ones; a sum of zero is undefined too.
    if (bis == -1 || von > bis) return cUndef;
    double sum = 0;
    for (int i = std::max(von, 1); i <= std::min(bis, 6); ++i) {
        const TBSchPrim& L = Schicht(BSch, i);
        if (SchichtDef(L)) sum += L.m;
    }
    return sum == 0 ? cUndef : sum;
}

double SchichtSumme6(const TBSch& BSch)
{
    return SchichtSummeVonBis(1, 6, BSch);
}

bool SchichtLeer(const TBSch& BSch, int i)
{
    if (i < 1 || i > 6) return true;
    const TBSchPrim& L = Schicht(BSch, i);
    return istBad(L.m) && istBad(L.k);
}

int SchichtAnzahl(const TBSch& BSch)
{
    // Searched from below, so the result is the index of the last layer that is not empty: with
    // only layers 1 and 3 filled it is 3.
    for (int i = 6; i >= 1; --i)
        if (!SchichtLeer(BSch, i)) return i;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Drawdown at a distance x from the pit centre (x >= ARe)

double AbsXFreiARe(double x, double Q, double k, double ARe, double H, double s)
{
    // Starts from the known depth H - s at the pit edge. With the flow 0.00809 from k = 1e-4, H =
    // 10, s = 4, ARe = 10, R = 120, x = 30 gives r2 = 28.3 + 36 = 64.3 and a drawdown of 1.98.
    // Beyond R the difference would be negative and is cut to 0.
    const double r2 = Q / (cPi * k) * std::log(x / ARe) + (H - s) * (H - s);
    if (r2 < 0) return cUndef;
    return std::max(H - std::sqrt(r2), 0.0);
}

double AbsXFreiR(double x, double Q, double k, double R, double H)
{
    // Same curve, started at R where the full depth H stands. It agrees with AbsXFreiARe only if
    // Q, s and R belong together.
    const double r2 = Q / (cPi * k) * std::log(x / R) + H * H;
    // A flow too large for the aquifer leaves no water at x: no real water level.
    if (r2 < 0) return cUndef;
    return std::max(H - std::sqrt(r2), 0.0);
}

double AbsXGespARe(double x, double Q, double k, double m, double ARe, double s)
{
    // The confined case is linear in the head, so no root and no undefined case for an excessive
    // flow arise.
    return std::max(s - Q / (2 * cPi * k * m) * std::log(x / ARe), 0.0);
}

double AbsXGespR(double x, double Q, double k, double m, double R)
{
    return std::max(Q / (2 * cPi * k * m) * std::log(R / x), 0.0);
}

double xUebergangBr(double m, double H, double h, double R, double ARe)
{
    const double a = m * m - h * h;
    const double b = 2 * m * (H - m);
    // Distance at which the head falls to the aquifer top. a belongs to the unconfined part
    // inside, b to the confined part outside, and the same flow through both makes ln(xu) their
    // weighted mean. Example: m = 7, H = 10, h = 6 give a = 13 and b = 42; with R = 120 and ARe =
    // 10, xu is 18.0.
    return std::exp((a * std::log(R) + b * std::log(ARe)) / (b + a));
}

double AbsXUebInnen(double x, double H, double m, double Q, double k, double xu)
{
    // At x = xu the depth is m and the drawdown H - m, which is the cover mu that AbsXUebAussen
    // starts from; the two curves join there.
    const double r2 = m * m - Q / (cPi * k) * std::log(xu / x);
    if (r2 < 0) return cUndef;
    return H - std::sqrt(r2);
}

double AbsXUebAussen(double x, double mu, double R, double xu)
{
    // Falls linearly with ln(x) from mu at xu to 0 at R.
    return mu * (1 - std::log(x / xu) / std::log(R / xu));
}

double AbsXHalbgesp(double x, double Q, double ku, double mu, double k, double m, double ARe)
{
    const double lambda = LambdaHalbgesp(ku, mu, k, m);
    if (istBad(lambda) || lambda == 0) return cUndef;
    const double K0 = BesselK0(x / lambda);
    const double K1 = BesselK1(ARe / lambda);
    if (istBad2(K0, K1)) return cUndef;
    // Inverse of QHalbgesp: at x = ARe a flow computed from s leads back to s.
    return std::max(Q / (2 * cPi * k * m) * (lambda / ARe) * K0 / K1, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Modified Bessel functions: polynomial approximations (Abramowitz and Stegun 9.8.1 to 9.8.8).

double BesselI0(double x)
{
    const double ax = std::fabs(x);
    // The polynomial in t * t holds for small arguments; from 3.75 on the exponential is split off
    // and the polynomial runs in 1 / x.
    if (ax < 3.75) {
        const double t = x / 3.75;
        return Poly(t * t, {1.0, 3.5156229, 3.0899424, 1.2067492, 0.2659732, 0.0360768, 0.0045813});
    }
    const double u = 3.75 / ax;
    return std::exp(ax) / std::sqrt(ax) *
           Poly(u, {0.39894228, 0.01328592, 0.00225319, -0.00157565, 0.00916281, -0.02057706, 0.02635537,
                    -0.01647633, 0.00392377});
}

double BesselI1(double x)
{
    const double ax = std::fabs(x);
    if (ax < 3.75) {
        const double t = x / 3.75;
        return x * Poly(t * t, {0.5, 0.87890594, 0.51498869, 0.15084934, 0.02658733, 0.00301532, 0.00032411});
    }
    const double u = 3.75 / ax;
    const double v = std::exp(ax) / std::sqrt(ax) *
                     Poly(u, {0.39894228, -0.03988024, -0.00362018, 0.00163801, -0.01031555, 0.02282967,
                              -0.02895312, 0.01787654, -0.00420059});
    // I1 is an odd function, and the large-argument branch worked with the absolute value.
    return x < 0 ? -v : v;
}

double BesselK0(double x)
{
    // K0 has no value at zero or below; this also stops an undefined argument.
    if (x <= 0) return cUndef;
    if (x <= 2) {
        const double t = x / 2;
        // The logarithm carries the singularity at 0. BesselI0 is called with x up to 2 and so
        // uses its small-argument polynomial.
        return -std::log(t) * BesselI0(x) + Poly(t * t, {-0.57721566, 0.42278420, 0.23069756, 0.03488590,
                                                         0.00262698, 0.00010750, 0.0000074});
    }
    const double u = 2 / x;
    return std::exp(-x) / std::sqrt(x) *
           Poly(u, {1.25331414, -0.07832358, 0.02189568, -0.01062446, 0.00587872, -0.00251540, 0.00053208});
}

double BesselK1(double x)
{
    if (x <= 0) return cUndef;
    if (x <= 2) {
        const double t = x / 2;
        // The division by x belongs to the polynomial alone, not to the logarithmic term.
        return std::log(t) * BesselI1(x) + Poly(t * t, {1.0, 0.15443144, -0.67278579, -0.18156897,
                                                        -0.01919402, -0.00110404, -0.00004686}) /
                                               x;
    }
    const double u = 2 / x;
    return std::exp(-x) / std::sqrt(x) *
           Poly(u, {1.25331414, 0.23498619, -0.03655620, 0.01504268, -0.00780353, 0.00325614, -0.00068245});
}

// ---------------------------------------------------------------------------------------------
// Surcharges

double ForchheimerFaktor(double t, double T)
{
    if (istBad2(t, T) || T == 0) return cUndef;
    const double x = t / T;
    return std::sqrt(x) * std::pow(2 - x, 0.25);
}

double ZuUnvkForchheimer(double H, double T, double s)
{
    if (istBad3(H, T, s)) return cUndef;
    const double F = ForchheimerFaktor(H, T);
    if (istBad(F)) return cUndef;
    // Compares the inflow for the full depth T, reduced by the factor, with that of a well bottom
    // taken as the aquiclude. Example: H = 5, T = 10, s = 2 give 0.7825 * 18 / 8 = 1.761, a
    // surcharge of 76 percent.
    const double p = (F * (2 * T - s) / (2 * H - s) - 1) * 100;
    return std::max(p, 0.0);
}

double ZuUnvkBreitenoeder(double H, double T, double s)
{
    // A well that reaches the aquiclude is complete: no surcharge after Breitenöder.
    if (istBad3(H, T, s) || std::fabs(H - T) < 0.01) return cUndef;
    const double F = BreitenoederFaktor(1 - s / H, H / T);
    const double p = (F - 1) * 100;
    return std::max(p, 0.0);
}

double ZuUnvkFaustformel(double H, double T)
{
    if (istBad2(H, T)) return cUndef;
    const double d = T - H; // from the well bottom down to the aquiclude
    if (d < 0) return cUndef;
    if (d == 0) return 0;
    // Example with H = 6: T = 10 gives 10, T = 15 gives 20, and T = 18 already gives 30, as the
    // last limit is exclusive.
    if (d <= H) return 10;
    if (d < 2 * H) return 20;
    return 30;
}

double ZuOGew(double R, double ARe, double dEff)
{
    if (istBad3(R, ARe, dEff) || ARe == 0) return cUndef;
    if (dEff > R) return 0;
    if (dEff > ARe && R > ARe) {
        // The nearer open water takes the place of R: R = 120, ARe = 10, dEff = 60 give 2.485 /
        // 1.792 = 1.387, so 38.7 percent. Water within ARe leaves the logarithm without use and
        // ends as undefined.
        const double p = (std::log(R / ARe) / std::log(dEff / ARe) - 1) * 100;
        return std::max(p, 0.0);
    }
    return cUndef;
}

double ZuSpW(double x)
{
    // Reduction in percent at tSpW / T = 0, 0.1, ..., 1.0.
    static constexpr std::array<double, 11> Tab{0, 5, 10, 15, 20, 26, 32, 40, 50, 68, 100};
    // Only non-negative depth ratios have a meaning (this also rules out cUndef and NaN).
    if (!(x >= 0)) return cUndef;
    if (x >= 1) return -100;
    // The cap keeps i + 1 inside the table even if 10 * x rounds up to 10 just below x = 1.
    // Example: x = 0.25 gives i = 2, halfway between 10 and 15, so the result is -12.5.
    const int i = std::min(static_cast<int>(std::floor(10 * x)), 9);
    const double x1 = i / 10.0;
    const double x2 = (i + 1) / 10.0;
    return -LinInterpol(x1, Tab[static_cast<size_t>(i)], x2, Tab[static_cast<size_t>(i + 1)], x);
}

double KovacsFaktor(double pu, double s)
{
    if (istBad2(pu, s) || s == 0) return cUndef;
    // The vacuum acts as additional drawdown: 0.5 bar is 5.10 m, and with s = 5 the factor is
    // 2.02.
    return 1 + BarZuMWs(pu) / s;
}

double ZuVakKovacs(double pu, double s)
{
    const double f = KovacsFaktor(pu, s);
    return istBad(f) ? cUndef : (f - 1) * 100;
}

// ---------------------------------------------------------------------------------------------
// Single well

double QFassung(double d, double h, double k)
{
    // Wetted wall area times the Sichardt limit velocity sqrt(k) / 15; hStrErfSichardt solves the
    // same relation for h. Example: d = 0.3, h = 5, k = 1e-4 give 0.00314.
    return cPi * d * h * std::sqrt(k) / 15;
}

double hStrErfSichardt(double q, double d, double k)
{
    return 15 * q / (cPi * d * std::sqrt(k));
}

double sEBFrei(double k, double H, double s, double q, double a, double d, double cSeb)
{
    if (istBad2(q, d) || a <= 0) return cUndef;
    const double b = H - s;
    // Square of the water depth left at the well. Slightly below zero counts as rounding, and the
    // whole depth b is used up; further below, the well cannot take q.
    const double D = b * b - cSeb * q * std::log(a / d) / (cPi * k);
    if (D >= 0) return b - std::sqrt(D);
    if (D > -0.001) return b;
    return cUndef;
}

double sEBGesp(double k, double mEff, double q, double a, double d, double cSeb)
{
    if (istBad3(q, d, mEff) || a <= 0) return cUndef;
    return cSeb * q * std::log(a / d) / (2 * cPi * k * mEff);
}

double sMaxFreiUeb(const TsMaxRec& r, double& Q)
{
    const double H = r.hTa;
    const double d = r.dBrWi;
    const double k = r.k;
    const double rBr = d / 2;
    const double u = 225 / (cPi * d * d);
    // Yield and inflow are set equal, with the wetted height written as 15 q / (pi d sqrt(k)).
    // This leaves u q² + ln(R / rBr) q + c0 = 0, where the transition case takes mu² off H².
    const double c0 = r.GwT == 3 ? -cPi * k * (H * H - r.mu * r.mu) : -cPi * k * H * H;

    // R depends on the drawdown sought, so s is improved from a guess of H / 4. The loop ends at a
    // change below 0.001 or at pass 11, whose value is taken even without convergence.
    double s = H / 4;
    for (int pass = 1;; ++pass) {
        double R = CalcRwArt(s, H, k, r.cRwSi, r.tMinRw, r.p, r.mu, r.RwEing, r.GwT, r.RwArt);
        // Rejects zero as well as undefined before Hypot could turn a zero into a usable radius.
        if (R <= 0) return cUndef;
        if (r.mitWeber) R = Hypot(R, r.ErsR);
        int n = 0;
        double x1 = cUndef;
        double x2 = cUndef;
        QuadGleichung(u, std::log(R / rBr), c0, n, x1, x2);
        // No real yield: the well cannot balance its inflow.
        if (n == 0) return cUndef;
        const double q = x2 < 0 ? x1 : x2;
        const double sNeu = H - hStrErfSichardt(q, d, k);
        if (sNeu < 0) return cUndef;
        if (std::fabs(s - sNeu) < 0.001 || pass >= 11) {
            Q = q;
            return sNeu;
        }
        s = sNeu;
    }
}

double sMaxGesp(const TsMaxRec& r, double& Q)
{
    const double H = r.hTa;
    const double d = r.dBrWi;
    const double k = r.k;
    const double rBr = d / 2;
    const double A = 2 * cPi * k * r.mEff * H;
    const double B = 30 * std::sqrt(k) * r.mEff / d;

    double s = H / 4;
    for (int pass = 1;; ++pass) {
        double R = CalcRwArt(s, H, k, r.cRwSi, r.tMinRw, r.p, r.mu, r.RwEing, r.GwT, r.RwArt);
        // Without a radius of influence there is no yield to balance.
        if (istBad(R)) return cUndef;
        if (r.mitWeber) R = Hypot(R, r.ErsR);
        // The confined balance is linear in q, so one division replaces the quadratic equation. B
        // is the share that the wetted height of the well adds to the logarithm.
        const double q = A / (std::log(R / rBr) + B);
        const double sNeu = H - hStrErfSichardt(q, d, k);
        if (std::fabs(s - sNeu) < 0.001 || pass >= 21) {
            Q = q;
            return sNeu;
        }
        s = sNeu;
    }
}

double sMaxHalbgesp(const TsMaxRec& r, double& Q)
{
    if (istBad(r.Lambda)) return cUndef;
    const double rBr = r.dBrWi / 2;
    const double l = std::log(1.123 * r.Lambda / rBr);
    // Solved directly: the leakage length stands in for the radius of influence and does not
    // depend on s, so no iteration is needed. The logarithm is the approximation of K0 for small
    // arguments.
    const double s = rBr * r.hTa * l / (15 * std::sqrt(r.k) * r.mEff + rBr * l);
    Q = QFassung(r.dBrWi, r.hTa - s, r.k);
    return s;
}

double CalcsMax(const TsMaxRec& r, double& Q)
{
    // Q is written only together with a defined result; on cUndef it keeps its former value, so
    // test the result first.
    switch (r.GwT) {
    case 1:
    case 3:
        return sMaxFreiUeb(r, Q);
    case 2:
        return sMaxGesp(r, Q);
    case 4:
        return sMaxHalbgesp(r, Q);
    default:
        return cUndef;
    }
}

// ---------------------------------------------------------------------------------------------
// Spacing

double BrAbstNachForm(double a, double b, double c, double ARe, double n, int kind)
{
    switch (kind) {
    case 0: // chord on the circle of radius ARe
        if (istBad(ARe) || !notNullDef(n)) return cUndef;
        // Counts that round to 2, such as 2.3, get the full diameter. For ARe = 10 and n = 6 the
        // chord is 10 and the arc in case 1 is 10.47.
        if (Round(n) == 2) return 2 * ARe;
        if (n > 2) return 2 * ARe * std::sin(cPi / n);
        return cUndef;
    case 1: // arc on that circle
        if (istBad(ARe) || !notNullDef(n)) return cUndef;
        return 2 * cPi * ARe / n;
    case 2: { // around the rectangle widened by c
        if (istBad3(a, b, c) || !notNullDef(n)) return cUndef;
        const auto nr = Round(n);
        // The perimeter of the widened rectangle shared by n, less a corner reduction: a = 20, b =
        // 10, c = 1, n = 6 give 68 / 6 * 0.878 = 9.95.
        if (nr >= 3) return (2 * (a + b) + 8 * c) / n * (1 - 0.73 / n);
        if (nr == 2) return std::max(a, b) + 2 * c;
        return cUndef;
    }
    default:
        return cUndef;
    }
}

double CalcBrAbst(double a, double b, double c, double ARe, double n)
{
    if (!notNullDef(n)) return cUndef;
    // The rectangle takes precedence; the circle serves only when a side is missing.
    if (notBad3(a, b, c)) return BrAbstNachForm(a, b, c, ARe, n, 2);
    if (notBad(ARe)) return BrAbstNachForm(a, b, c, ARe, n, 0);
    return cUndef;
}

double BrAbstKreis(double ARe, double n, int kind)
{
    return BrAbstNachForm(cUndef, cUndef, cUndef, ARe, n, kind);
}

double StdAbstandGrafik(double r)
{
    return RoundToDec(10 * cPi * r, 1);
}

// ---------------------------------------------------------------------------------------------
// Well count

void BrZKoeff(int GwT, double Q, double r, double H, double ARe, double k, double s, double M, double& b1,
              double& a, double& b2, double& c)
{
    // a times the wetted height h is half the arc between two wells divided by r, once the well
    // count is written as in BrZErf. Only the coefficients of the given GwT are set, so the
    // callers start with cUndef and test them.
    a = ARe * cPi * cPi * std::sqrt(k) / (7.5 * Q);
    if (GwT == 1) {
        b1 = r / (5 * std::sqrt(k));
        c = (H - s) * (H - s);
    }
    else if (GwT == 2 || GwT == 3) {
        b2 = 0.1 * r / ((H - M) * std::sqrt(k));
        c = H - s;
    }
}

double BrZGlFrei(double x, double b1, double a, double c)
{
    if (x == 0) return cUndef;
    // States that x², the squared depth at a well, is (H - s)² less the well's own additional
    // drawdown. It matches sEBFrei with cSeb = 1.5.
    return x * x + b1 * x * std::log(a * x) - c;
}

double BrZGlGesp(double x, double b2, double a, double c)
{
    if (x == 0) return cUndef;
    return x + b2 * x * std::log(a * x) - c;
}

double hBrFrei(int GwT, double Q, double r, double H, double ARe, double k, double s)
{
    if (istBadArr({Q, r, H, ARe, k, s})) return cUndef;
    double b1 = cUndef, a = cUndef, b2 = cUndef, c = cUndef;
    BrZKoeff(GwT, Q, r, H, ARe, k, s, cUndef, b1, a, b2, c);
    if (istBad3(b1, a, c)) return cUndef;
    // ln(a * x) needs a positive product, so a negative a moves the search to negative x. The
    // bounds keep clear of x = 0.
    const double lo = a > 0 ? 0.001 : -500.0;
    const double hi = a > 0 ? H : -0.001;
    double x = cUndef, fx = cUndef;
    const int code = Bisektion(lo, hi, 1e-6, 200, x, fx, [=](double v) { return BrZGlFrei(v, b1, a, c); });
    return code == 0 ? x : cUndef;
}

double hBrGesp(int GwT, double Q, double r, double H, double ARe, double k, double s, double M)
{
    if (istBadArr({Q, r, H, ARe, k, s, M})) return cUndef;
    double b1 = cUndef, a = cUndef, b2 = cUndef, c = cUndef;
    BrZKoeff(GwT, Q, r, H, ARe, k, s, M, b1, a, b2, c);
    // The confined search covers positive heights only, so a negative a has no solution here.
    if (istBad3(a, b2, c) || a < 0) return cUndef;
    double x = cUndef, fx = cUndef;
    const int code = Bisektion(0.001, H, 1e-6, 200, x, fx, [=](double v) { return BrZGlGesp(v, b2, a, c); });
    return code == 0 ? x : cUndef;
}

double BrZErf(int GwT, double Q, double r, double H, double s, double ARe, double M, double k)
{
    double h = cUndef;
    if (GwT == 1)
        h = hBrFrei(GwT, Q, r, H, ARe, k, s);
    else if (GwT == 2 || GwT == 3)
        h = hBrGesp(GwT, Q, r, H, ARe, k, s, M);
    if (istBad(h)) return cUndef;
    // The flow divided by the Sichardt capacity of one well with the wetted height h.
    return 7.5 * Q / (cPi * r * h * std::sqrt(k));
}

// ---------------------------------------------------------------------------------------------
// Vacuum wells

double LuftFaktorK(double k)
{
    return istBad(k) ? cUndef : 70.0 / 3.0 * k;
}

double QLuftBedarf(double k, double d, double s, double pu)
{
    const double f = LuftFaktorK(k);
    if (istBad(f)) return cUndef;
    return ProStunde(f * cPi * d * s * BarZuMWs(pu));
}

double puAusQLuft(double k, double d, double s, double QLuft)
{
    const double f = LuftFaktorK(k);
    if (istBad(f)) return cUndef;
    // Inverse of QLuftBedarf: 360000 joins the 3600 seconds of an hour with the factor 100 from
    // bar to kPa.
    return QLuft * 9.81 / (f * cPi * d * s * 360000);
}

double rWirkAusPu(double r, double pu)
{
    // At pu = 0.049 the effective radius equals r, and it grows in proportion: pu = 0.49 gives ten
    // times r. puAusRWirk turns this round from the ratio of the diameters.
    return r * pu / 0.049;
}

double dBrWirkAusPu(double r, double pu)
{
    return 2 * r * pu / 0.049;
}

double puAusRWirk(double dEff, double d)
{
    return 0.049 * dEff / d;
}

double pMaxAusK(double k)
{
    // Finer soil allows more vacuum, up to the cap: k = 1e-5 gives 0.71, while k = 1e-6 would give
    // 1.00 and is held at 0.9.
    return std::min(0.9, -0.1234 * std::log(k) - 0.7059);
}
