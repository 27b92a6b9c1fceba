/*
 * Derives four results from the first point of BrLst: the drawdown there after a given time, the
 * drawdown at an offset in x, a value from RwTsRest, and a pumping time. Inputs and results share
 * FBerBrRec, where cUndef marks an empty input or a result that can't be formed. FeldExit stores
 * one input through Wert and reruns the calculation that reads it, while BerechneAlle runs all
 * four.
 */
#include "grBerBrAusw.h"

#include "cmMathe.h"
#include "dnMatheZeit.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"

#include <cmath>

namespace {

// A result as the record keeps it: NaN and the infinities become undefined.
double Ergebnis(double x)
{
    return notBad(x) && std::isfinite(x) ? x : cUndef;
}

bool Positiv(double x)
{
    return notBad(x) && std::isfinite(x) && x > 0;
}

// The time settings of the time-point list, set to one asked time for as long as the object
// lives and put back afterwards.
class TZeitpunktEinstellung {
  public:
    // The initialisers save the old settings before the body overwrites them, so L must outlive
    // this object.
    TZeitpunktEinstellung(TZpLst& L, double Tag)
        : FL(L), FStart(L.StartTag), FEnde(L.EndTag), FDelta(L.DeltaTag), FBis(L.bisAbsenk)
    {
        L.StartTag = Tag;
        L.EndTag = Tag;
        L.DeltaTag = 1;
        L.bisAbsenk = false;
    }
    // Runs on an exception from the calculation too, so the shared list gets its own settings back
    // on every way out of the scope.
    ~TZeitpunktEinstellung()
    {
        FL.StartTag = FStart;
        FL.EndTag = FEnde;
        FL.DeltaTag = FDelta;
        FL.bisAbsenk = FBis;
    }
    TZeitpunktEinstellung(const TZeitpunktEinstellung&) = delete;
    TZeitpunktEinstellung& operator=(const TZeitpunktEinstellung&) = delete;

  private:
    TZpLst& FL;
    double FStart, FEnde, FDelta;
    bool FBis;
};

// The aquifer's k of lines 3 and 4: the same in both, so that line 4 inverts line 3 for every
// aquifer type.
double kWert()
{
    return Prj.GwL.get_kd();
}

double QBem0()
{
    return DpLst ? DpLst->QBem0 : cUndef;
}

} // namespace

double PumpzeitStd(double x, double w, double p, double k, double m)
{
    // w, k and m are divisors and must be positive; x may be zero or negative because only its
    // square counts.
    if (!Positiv(w) || !Positiv(p) || !Positiv(k) || !Positiv(m) || istBad(x) || !std::isfinite(x))
        return cUndef;
    const double q = x / w;
    // With x = 60, w = 2, p = 0.2, k = 0.001 and m = 10: 30 * 30 * 0.2 / 0.01 = 18000 s, which
    // gives 5 hours.
    return Ergebnis(q * q * p / (k * m) / 3600);
}

TBerBrAusw::TBerBrAusw()
{
    BrPnt = BrLst && BrLst->NichtLeer() ? BrLst->GetBrPnt(0) : nullptr;
    // Without a point both TZPnt pointers stay null, so each calculation tests BrPnt before using
    // them.
    if (BrPnt == nullptr) return;
    fr1ZP = std::make_unique<TZPnt>();
    fr1ZP->Init(TVector3(BrPnt->P1.x, BrPnt->P1.y, 0), "");
    fr2ZP = std::make_unique<TZPnt>();
    fr2ZP->Init(TVector3(BrPnt->P1.x, BrPnt->P1.y, 0), "");
}

TBerBrAusw::~TBerBrAusw() = default;

double TBerBrAusw::ErsterWert(TZPnt& Zp, double Std) const
{
    if (!ZpLst || !Positiv(Std)) return cUndef;
    // Hours become days, 36 giving 1.5. The object needs a name: a temporary would restore the
    // settings before Update runs.
    const TZeitpunktEinstellung Einstellung(*ZpLst, Std / 24);
    Zp.Update();
    return Zp.AbsenkArr.empty() ? cUndef : Ergebnis(Zp.AbsenkArr.front());
}

void TBerBrAusw::BerechneAbsBr()
{
    TBerBrAuswRec& R = FBerBrRec;
    // Cleared first, so an early return leaves no stale result.
    R.AbsBr = cUndef;
    if (BrPnt == nullptr || istBad(R.AbsBrStd)) return;
    R.AbsBr = ErsterWert(*fr1ZP, R.AbsBrStd);
}

void TBerBrAusw::BerechneAbsInX()
{
    TBerBrAuswRec& R = FBerBrRec;
    R.AbsInX = cUndef;
    if (BrPnt == nullptr || istBad2(R.AbsInXStd, R.AbsInXEntF)) return;
    // Set up anew on each call because the offset may have changed; y stays that of the point.
    fr2ZP->Init(TVector3(BrPnt->P1.x + R.AbsInXEntF, BrPnt->P1.y, 0), "");
    R.AbsInX = ErsterWert(*fr2ZP, R.AbsInXStd);
}

void TBerBrAusw::BerechneRwTsR()
{
    TBerBrAuswRec& R = FBerBrRec;
    R.RwTsR = cUndef;
    if (BrPnt == nullptr) return;
    const double k = kWert(), p = Prj.GwL.p, m = BrPnt->P1.z;
    if (!Positiv(k) || !Positiv(p) || !Positiv(m) || istBad2(R.RwTStd, R.RwTsRest)) return;
    R.RwTsR = Ergebnis(RwTsRest(k, p, m, R.RwTStd / 24, R.RwTsRest, QBem0()));
}

void TBerBrAusw::BerechnePumpzeit()
{
    TBerBrAuswRec& R = FBerBrRec;
    R.Pumpzeit = cUndef;
    if (BrPnt == nullptr || istBad2(R.PumpZAbs, R.PumpZEntf)) return;
    const double k = kWert(), m = BrPnt->P1.z;
    const double w = ZweiWurzelU(R.PumpZAbs, k, m, QBem0());
    if (istBad(w)) return;
    R.Pumpzeit = PumpzeitStd(R.PumpZEntf, w, Prj.GwL.p, k, m);
}

void TBerBrAusw::BerechneAlle()
{
    BerechneAbsBr();
    BerechneAbsInX();
    BerechneRwTsR();
    BerechnePumpzeit();
}

double& TBerBrAusw::Wert(TBerBrFeld Feld)
{
    TBerBrAuswRec& R = FBerBrRec;
    switch (Feld) {
    case bfAbsBrStd:
        return R.AbsBrStd;
    case bfAbsInXEntF:
        return R.AbsInXEntF;
    case bfAbsInXStd:
        return R.AbsInXStd;
    case bfRwTStd:
        return R.RwTStd;
    case bfRwTsRest:
        return R.RwTsRest;
    case bfPumpZEntf:
        return R.PumpZEntf;
    case bfPumpZAbs:
    case bfAnzahl:
        break;
    }
    return R.PumpZAbs;
}

void TBerBrAusw::FeldExit(TBerBrFeld Feld, double v)
{
    // A reference into the record, so the assignments below change the stored input.
    double& x = Wert(Feld);
    // Zero empties the field, a positive finite value replaces it, and anything else keeps the old
    // one: with 24 stored, -5 leaves 24.
    if (v == 0)
        x = cUndef;
    else if (notBad(v) && std::isfinite(v) && v > 0)
        x = v;
    switch (Feld) {
    case bfAbsBrStd:
        BerechneAbsBr();
        break;
    case bfAbsInXEntF:
    case bfAbsInXStd:
        BerechneAbsInX();
        break;
    case bfRwTStd:
    case bfRwTsRest:
        BerechneRwTsR();
        break;
    case bfPumpZEntf:
    case bfPumpZAbs:
    case bfAnzahl:
        BerechnePumpzeit();
        break;
    }
}

// Compares results only, and exactly: a changed input that yields the same four values returns
// false.
bool TBerBrAusw::ErgebnisseAnders(const TBerBrAuswRec& R) const
{
    const TBerBrAuswRec& F = FBerBrRec;
    return F.AbsBr != R.AbsBr || F.AbsInX != R.AbsInX || F.RwTsR != R.RwTsR || F.Pumpzeit != R.Pumpzeit;
}
