/*
 * Works out side results for the deep-well dimensioning from the pit, aquifer and well records.
 * Each class keeps its own copies, so trial values leave the caller's data alone; results reach it
 * only through functions that take a record by non-const reference, such as Uebernehmen or
 * QSchBerechne. Aktiviere, or Zeige for TsMax, comes first because it derives the starting values
 * that later input handlers build on. Unknown values travel as cUndef, and a result that depends
 * on one is normally cleared, not guessed.
 */
#include "tbZusatz.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnMathe.h"
#include "hgTools.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t cRot = 0x006F6FFF;   // RGB(255,111,111)
constexpr std::int32_t cGruen = 0x00209020; // RGB(32,144,32)

// Formulas can divide by zero or take a root or logarithm outside its range; turning infinity and
// NaN into cUndef lets the usual istBad tests handle that result like a missing one.
double Endlich(double v)
{
    return std::isfinite(v) ? v : cUndef;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Typed surcharges
// ---------------------------------------------------------------------------------------------

void ZuSpWEingabe(TBauGr& B, double v)
{
    // Zero becomes cUndef before the flag is decided, so typing 0 clears the mark. A reduction is
    // stored negative: 15 and -15 both end up as -15.
    if (notBad(v) && v == 0) v = cUndef;
    if (notBad(v) && v > 0) v = -v;
    B.zuSpW = v;
    if (notBad(v))
        B.setInfo(TBauGr::infoZuSpW);
    else
        B.clearInfo(TBauGr::infoZuSpW);
}

void ZuOGewEingabe(TBauGr& B, double v)
{
    // The sign is kept here, unlike the sheet-pile value; only 0 is turned into "none".
    if (notBad(v) && v == 0) v = cUndef;
    B.zuOGew = v;
    if (notBad(v))
        B.setInfo(TBauGr::infoZuOGew);
    else
        B.clearInfo(TBauGr::infoZuOGew);
}

// ---------------------------------------------------------------------------------------------
// TSpw
// ---------------------------------------------------------------------------------------------

TSpw::TSpw(double GwSp, double TSt, double SpWT, double zuSpW, bool IstNN)
    : FIstNN(IstNN), FGwSp(GwSp), FSpWT(SpWT), FTSt(TSt), FzuSpW(zuSpW)
{
}

void TSpw::Aktiviere()
{
    // In heights the aquitard depth is a difference: water table 100 and aquitard 88 give T = 12.
    // Otherwise FTSt already is that depth.
    FTSt_Stnd = FIstNN ? (notBad2(FGwSp, FTSt) ? FGwSp - FTSt : cUndef) : FTSt;
    Berechne();
}

// FTSt_Stnd is kept, so a new toe can be computed without another Aktiviere.
void TSpw::Leeren()
{
    FSpWT = cUndef;
    FSpWT_Stnd = cUndef;
    FtT = cUndef;
    FzuSpW = cUndef;
}

void TSpw::Berechne()
{
    // Without a toe, a toe at the water table, or without an aquitard below the water table there
    // is no ratio t/T.
    if (istBad(FSpWT) || istBad(FTSt_Stnd) || FTSt_Stnd <= 0) {
        Leeren();
        return;
    }
    if (FIstNN) {
        if (istBad(FGwSp) || FGwSp - FSpWT == 0) {
            Leeren();
            return;
        }
        // Heights grow upwards, so the limits are mirrored against the depth branch. With the
        // water table at 100 and the aquitard at 88, a toe at 85 is raised to 88, giving t = 12
        // and t/T = 1.
        if (FSpWT < FTSt) FSpWT = FTSt;
        if (FSpWT > FGwSp) FSpWT = FGwSp;
        FSpWT_Stnd = FGwSp - FSpWT;
    }
    else {
        if (FSpWT == 0 || FSpWT < 0) {
            Leeren();
            return;
        }
        // A toe below the aquitard counts as just reaching it, which keeps t/T at 1 or less.
        if (FSpWT > FTSt) FSpWT = FTSt;
        FSpWT_Stnd = FSpWT;
    }
    FtT = FSpWT_Stnd / FTSt_Stnd;
    FzuSpW = Endlich(ZuSpW(FtT));
}

// ---------------------------------------------------------------------------------------------
// TOGew
// ---------------------------------------------------------------------------------------------

TOGew::TOGew(const TBauGr& Gr, double k, double hTa, double R) : FGr(Gr), FKWert(k), FhTa(hTa), FRw(R)
{
    FAbst = Gr.dGrGew;
    FZuSchl = Gr.zuOGew;
    // A pit without a factor keeps the default 2 of the form.
    if (notBad(Gr.cGrGew)) Fc = Gr.cGrGew;
}

void TOGew::Aktiviere()
{
    // A typed surcharge has no factor behind it, so no item is selected. The numbering is crossed:
    // factor 2 is item 1 and factor 1 is item 2.
    if (FGr.getInfo(TBauGr::infoZuOGew))
        Lage = 0;
    else if (Fc == 1)
        Lage = 2;
    else if (Fc == 2)
        Lage = 1;
    else
        Lage = 3;
}

double TOGew::c() const
{
    switch (Lage) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
        return Fc;
    default:
        return 1;
    }
}

void TOGew::Berechne()
{
    if (istBad(FAbst) || FAbst < 0.1) {
        FZuSchl = cUndef;
        return;
    }
    const double cc = c();
    // With e = 30 and factor 2, dEff is 60: R = 50 gives the red "dEff ≥ R", R = 80 the green
    // "dEff < R".
    FdEff = notBad(cc) ? cc * FAbst : cUndef;
    if (istBad(FRw) || istBad(FdEff)) {
        Vergleich = "dEff   R";
        VergleichFarbe = -1;
    }
    else if (FdEff >= FRw) {
        Vergleich = "dEff ≥ R";
        VergleichFarbe = cRot;
    }
    else {
        Vergleich = "dEff < R";
        VergleichFarbe = cGruen;
    }
    FZuSchl = Endlich(ZuOGew(FRw, FGr.ErsR, FdEff));
}

bool TOGew::Uebernehmen(TBauGr& B) const
{
    if (!UngleichExakt(FZuSchl, B.zuOGew) && !UngleichExakt(FAbst, B.dGrGew)) return false;
    B.zuOGew = FZuSchl;
    B.dGrGew = FAbst;
    // The effective factor is stored rather than Fc, so with item 1 selected the pit gets 2
    // whatever own factor was entered.
    B.cGrGew = c();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Layer-wise inflow
// ---------------------------------------------------------------------------------------------

void QSchBerechne(TBauGr& B, TGwL& G, const TBrAnl& A, bool qStd)
{
    for (std::uint8_t i = 1; i <= 6; ++i)
        CalcQSchicht(B, A.hTa, A.cRwSi, G, i, qStd);
    G.ku.m = SchichtSumme6(G.ku);
    // A sum over incomplete layers would look like a valid total, so the total stays undefined
    // until the layers are complete.
    if (QSchVollst(B, G.ku))
        SummeQSch(B);
    else
        B.QSchGes = cUndef;
    // Has to precede CalcQSchMw, which uses the mean k formed here.
    kTerzaghi(G.ku);
    CalcQSchMw(B, A, G, qStd);
}

bool QSchSummeFalsch(const TGwL& G)
{
    // The tolerance absorbs rounding from adding up to six thicknesses; 0.1 + 0.2 is not exactly
    // 0.3 in binary.
    return notBad2(G.TSt, G.ku.m) && Ungleich(G.TSt, G.ku.m, 1e-9);
}

bool QSchTypWaehlen(TGwL& G, int i, int index)
{
    if (i < 1 || i > 6 || index < 0 || index > 3) return false;
    if (i == 1 && index == 2) return false;
    // The combo index counts from 0 and the stored type from 1, so index 3 is stored as 4.
    // Rejected input has returned before this write.
    G.ku.BSchArr[static_cast<std::size_t>(i - 1)].GwT = static_cast<std::uint8_t>(index + 1);
    return true;
}

// ---------------------------------------------------------------------------------------------
// TBrzSeb
// ---------------------------------------------------------------------------------------------

TBrzSeb::TBrzSeb(const TGwL& G, const TBauGr& B, const TBrAnl& A, bool qStd)
    : FGwL(G), FBauGr(B), FBrAnl(A), FqStd(qStd)
{
}

void TBrzSeb::Aktiviere()
{
    // Runs before QPlus is loaded, because the record's flow is already in the display unit and
    // would otherwise be scaled a second time. On the first call both flows are still 0.
    SetzeEinheit();
    QPlus = FBauGr.getInfo(TBauGr::infoQEing) ? FBauGr.Q : FBauGr.QPlus;
    kSeb = FGwL.get_kseb();
    if (istBad(FBrAnl.UserSeb)) FBrAnl.UserSeb = FBrAnl.seb;
    FhStr = hStrAusSeb();
    if (notBad(FBrAnl.UserSeb)) BerechneBrZ();
}

double TBrzSeb::MaxhStr() const
{
    double h = FGwL.mEff;
    if (FGwL.istUngesp()) h = notBad2(FGwL.mEff, FBauGr.hAbs) ? FGwL.mEff - FBauGr.hAbs : cUndef;
    // Example for an unconfined aquifer: mEff 12 less hAbs 4.5 leaves 7.5; a type 3 well with a 6
    // m filter lowers that to 6. The filter length also serves when h is unknown.
    if (FBrAnl.BrT == 3 && notBad(FBrAnl.FilLen) && (istBad(h) || h > FBrAnl.FilLen)) h = FBrAnl.FilLen;
    return h;
}

std::string TBrzSeb::MaxhStrText() const
{
    const double h = MaxhStr();
    return istBad(h) ? std::string() : "≤ " + FloatToStrFix(h, 2, false) + " m";
}

double TBrzSeb::hStrAusSeb() const
{
    if (istBad(FBrAnl.UserSeb) || istBad2(FBrAnl.hTa, FBauGr.hAbs)) return cUndef;
    // With hTa 15, hAbs 5 and sEB 2, h' is 8; an mEff of 6 would cut it to 6.
    double h = FBrAnl.hTa - FBauGr.hAbs - FBrAnl.UserSeb;
    if (notBad(FGwL.mEff)) h = std::min(FGwL.mEff, h);
    if (FBrAnl.BrT == 3 && notBad(FBrAnl.FilLen)) h = std::min(h, FBrAnl.FilLen);
    return h;
}

void TBrzSeb::BerechneBrZ()
{
    qhStr = notBad3(FBrAnl.dBrWi, FhStr, kSeb) && kSeb >= 0 ? Endlich(QFassung(FBrAnl.dBrWi, FhStr, kSeb))
                                                            : cUndef;
    // Checked before the unit conversion, so the limit is the same in both display units. It also
    // keeps a near-zero divisor from producing an absurd count.
    if (istBad(qhStr) || qhStr < 1e-6) {
        qhStr = cUndef;
        FBrZ = cUndef;
        return;
    }
    if (FqStd) qhStr *= 3600;
    // Both flows are in the display unit here, so the ratio is a pure count: 90 m³/h over 18 m³/h
    // gives 5.
    FBrZ = (notBad(QPlus) && QPlus > 0) ? QPlus / qhStr : cUndef;
}

void TBrzSeb::SetzeEinheit()
{
    // FqStd already names the target unit, so the call is right only while the flows are still in
    // the other one. FBrZ needs no update, being a ratio.
    const double f = FqStd ? 3600.0 : 1 / 3600.0;
    if (notBad(QPlus)) QPlus *= f;
    if (notBad(qhStr)) qhStr *= f;
}

void TBrzSeb::EinheitKlick()
{
    FqStd = !FqStd;
    SetzeEinheit();
}

void TBrzSeb::sebExit(double v)
{
    FGetippt = true;
    qhStr = cUndef;
    FBrZ = cUndef;
    FBrAnl.UserSeb = v;
    Pfeil = "⇒";
    FhStr = hStrAusSeb();
    hStrLab = "h'";
    sebLab = "Schätzwert für sEB";
    BerechneBrZ();
}

void TBrzSeb::hStrExit(double v)
{
    FGetippt = true;
    qhStr = cUndef;
    FBrZ = cUndef;
    FhStr = v;
    Pfeil = "⇐\u202D";
    // The inverse of hStrAusSeb: 15 - 5 - 8 gives sEB 2. The typed h' itself is not cut to mEff or
    // the filter length.
    FBrAnl.UserSeb = notBad3(v, FBrAnl.hTa, FBauGr.hAbs) ? FBrAnl.hTa - FBauGr.hAbs - v : cUndef;
    hStrLab = "Schätzwert für h'";
    sebLab = "sEB";
    BerechneBrZ();
}

double TBrzSeb::iBrZ() const
{
    // The small deduction stops rounding noise from adding a well: 3.0000000001 stays 3, while
    // 3.01 becomes 4.
    return istBad(FBrZ) ? cUndef : std::ceil(FBrZ - 1e-9);
}

// ---------------------------------------------------------------------------------------------
// TsMax
// ---------------------------------------------------------------------------------------------

TsMax::TsMax(const TGwL& G, const TBauGr& B, const TBrAnl& A, const TPrjOpt& O)
    : FOpt(O), FGwL(G), FBauGr(B), FBrAnl(A), FIstNN(O.mitNN)
{
}

void TsMax::Zeige()
{
    if (FOpt.mitNN) BrAnlAusNN(FGwL, FBauGr, FBrAnl, FIstNN);
    FsMax = BerechnesMax();
    FqMax = cUndef;
    if (notBad(FsMax)) {
        // BerechneqMax works in m³/s, so the hourly value is formed only afterwards.
        FqMax = BerechneqMax(FsMax);
        if (FOpt.qStd) FqMax = ProStunde(FqMax);
    }
}

double TsMax::BerechnesMax() const
{
    if (istBad3(FBrAnl.hTa, FGwL.kd.k, FBrAnl.dBrWi)) return cUndef;
    TsMaxRec r;
    r.Init();
    r.hAbs = FBauGr.hAbs;
    r.hTa = FBrAnl.hTa;
    r.dBrWi = FBrAnl.dBrWi;
    r.k = FGwL.get_kd();
    r.M = FGwL.kd.m;
    r.mu = FGwL.ku.m;
    r.mEff = FGwL.get_mEff(FBrAnl.hTa);
    r.cRwSi = FBrAnl.cRwSi;
    r.tMinRw = FGwL.tMinRw;
    r.p = FGwL.p;
    r.ErsR = FBauGr.ErsR;
    r.Lambda = FGwL.Lambda;
    r.RwEing = FBauGr.RwEing;
    r.GwT = FGwL.GwT;
    r.RwArt = FBauGr.RwArt;
    r.mitWeber = FBauGr.mitWeber;
    double q = cUndef;
    return Endlich(CalcsMax(r, q));
}

double TsMax::BerechneqMax(double s) const
{
    const double k = FGwL.kd.k;
    if (istBad3(FBrAnl.dBrWi, k, FBrAnl.hTa) || istBad(s) || k < 0) return cUndef;
    // Wall area of the well over the height left after the drawdown, times √k/15. For a diameter
    // of 0.5, k = 0.0009 and 10 m left this is about 0.0314 m³/s; a larger s lowers it.
    return Endlich(FBrAnl.dBrWi * M_PI * std::sqrt(k) * (FBrAnl.hTa - s) / 15);
}

void TsMax::EinheitKlick()
{
    FOpt.qStd = !FOpt.qStd;
    // The unit has just been flipped, so the existing value is converted into the new one without
    // repeating the drawdown search.
    if (notBad(FqMax)) FqMax = FOpt.qStd ? ProStunde(FqMax) : ProSek(FqMax);
}

std::string TsMax::L6Text() const
{
    return FGwL.istUngesp() ? "maximale Absenkung" : "maximale Entspannung";
}
