/*
 * Carries the side calculations for groundwater lowering: the change of aquifer type, the drawdown
 * at a distance x, the remainder after a time, the time until a drawdown is reached and the total
 * quantity pumped. The calculation classes work alike: Aktiviere chooses the flow and the state of
 * the check box, then the exit and click methods store an input and mostly recalculate. A missing
 * value travels as cUndef, and formula results that are not finite are turned into it.
 */
#include "dnNebenRechnung.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnMathe.h"
#include "dnMatheZeit.h"
#include "hgTools.h"

#include <cmath>

namespace {

// Every "nicht " removed.
std::string OhneNicht(std::string s)
{
    // The trailing space belongs to the pattern, so a "nicht" directly before a full stop stays.
    const std::string n = "nicht ";
    for (auto p = s.find(n); p != std::string::npos; p = s.find(n))
        s.erase(p, n.size());
    return s;
}

// Q⁺ differs from Q by enough to choose between them.
bool QPlusWaehlbar(double Q, double QPlus)
{
    // A good Q⁺ beside a bad Q counts as a choice. If both are good they must differ: 0.010 and
    // 0.012 can be chosen between, two equal values cannot.
    return notBad(QPlus) && !(notBad(Q) && std::fabs(QPlus - Q) < 1e-7);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TSelGwT
// ---------------------------------------------------------------------------------------------

TSelGwT SelGwTAnzeige(int GwT, double tSohle, double kum)
{
    TSelGwT a;
    a.OldGwT = GwTNameOf(GwT);
    // Both levels must be known; equal levels do not suffice.
    const bool reicht = notBad2(tSohle, kum) && tSohle > kum;
    a.Info = reicht ? OhneNicht(cSelGwTInfoText) : std::string(cSelGwTInfoText);
    a.NewGwT = GwT == 2 ? GwTNameOf(3) : GwTNameOf(GwT - 1);
    // The change is barred in one case, type 2 without a sufficient level.
    a.ChkAktiv = !(GwT == 2 && !reicht);
    return a;
}

int GwTNachWechsel(int GwT)
{
    // Types 2 and 3 swap, so a second change leads back to the first.
    return GwT == 2 ? 3 : 2;
}

// ---------------------------------------------------------------------------------------------
// TAbsX
// ---------------------------------------------------------------------------------------------

TAbsX::TAbsX(const TBauGr& BauGr, const TGwL& GwL, const TBrAnl& BrAnl, bool mitNN, bool qStd, int aBrT)
    : FBauGr(BauGr), FGwL(GwL), FBrAnl(BrAnl), BrT(aBrT), FmitNN(mitNN), FRecStd(qStd), FqStd(qStd)
{
}

double TAbsX::QStern() const
{
    return OhneZuschlag(FBauGr.zuUnvk, FBauGr.QPlus);
}

// Prepares flow, check box and transition distance, and has to run before Berechne, which reads
// FQxAbs and Uebergang. It works on the object's own records, copied by the constructor.
void TAbsX::Aktiviere()
{
    ChkText = "Q* verwenden";
    if (BrT == 7) {
        FQxAbs = FBrAnl.qErf;
        ChkAktiv = false;
        ChkHaken = false;
    }
    else {
        // With nothing to choose the box is cleared and locked, and the record is set to Q so that
        // the stored choice agrees with it.
        if (!QPlusWaehlbar(FBauGr.Q, FBauGr.QPlus)) {
            ChkHaken = false;
            ChkAktiv = false;
            FBauGr.xAbsMitQ = true;
        }
        else
            ChkHaken = !FBauGr.xAbsMitQ;
        FQxAbs = (FBauGr.getInfo(TBauGr::infoQEing) || FBauGr.xAbsMitQ) ? FBauGr.Q : QStern();
        if (istBad(FBauGr.zuUnvk) && FBauGr.ZuschlagVhd()) ChkText = "Q⁺ verwenden";
    }
    QPlusLab = ChkHaken ? "Q*" : " Q";
    // Done once, after the choice: from here FQxAbs is per second whichever unit the records use,
    // and QAnzeige converts it back for display.
    if (FRecStd) FQxAbs = ProSek(FQxAbs);
    Uebergang = cUndef;
    if (FGwL.GwT == 3) {
        // BrAnlAusNN receives copies, so the levels in the records stay as entered.
        TBauGr b = FBauGr;
        TGwL g = FGwL;
        TBrAnl a = FBrAnl;
        bool nn = FmitNN;
        BrAnlAusNN(g, b, a, nn);
        Uebergang = xUebergangBr(g.kd.m, a.hTa, a.hTa - b.hAbs, b.Rw, b.ErsR);
    }
    RandBedAktiv = FGwL.GwT != 3 && FGwL.GwT != 4;
}

std::string TAbsX::Caption() const
{
    return FGwL.istGesp() ? "Entspannung in der Entfernung x" : "Absenkung in der Entfernung x";
}

std::string TAbsX::ErgebnisLabel() const
{
    if (FGwL.istGesp()) return FmitNN ? "Entspannungstiefe (NN)" : "Entspannungstiefe";
    return FmitNN ? "Wasserstand (NN)" : "Erzielte Absenkung";
}

double TAbsX::QAnzeige() const
{
    return FqStd ? ProStunde(FQxAbs) : FQxAbs;
}

std::string TAbsX::QMaske() const
{
    return FqStd ? "####.##" : "##.######";
}

std::string TAbsX::QEinheit() const
{
    return FqStd ? "m³/h" : "m³/s";
}

double AbsXBerechnen(const TBauGr& B, const TGwL& G, const TBrAnl& A, double x, double Q, double Uebergang)
{
    // Types 1 and 2 each have two formulas: the boundary condition RB_R_0 works with Rw, any other
    // with ErsR and hAbs. Type 5 uses the second formula of type 1 whatever the boundary
    // condition.
    const double k = G.kd.k;
    switch (G.GwT) {
    case 1:
        if (B.RandBed == RB_R_0) return AbsXFreiR(x, Q, k, B.Rw, A.hTa);
        return AbsXFreiARe(x, Q, k, B.ErsR, A.hTa, B.hAbs);
    case 5:
        return AbsXFreiARe(x, Q, k, B.ErsR, A.hTa, B.hAbs);
    case 2:
        if (B.RandBed == RB_R_0) return AbsXGespR(x, Q, k, G.mEff, B.Rw);
        return AbsXGespARe(x, Q, k, G.mEff, B.ErsR, B.hAbs);
    case 3:
        if (istBad(Uebergang)) return cUndef;
        // An x exactly at the transition counts as outside.
        if (x < Uebergang) return AbsXUebInnen(x, A.hTa, G.kd.m, Q, k, Uebergang);
        return AbsXUebAussen(x, G.ku.m, B.Rw, Uebergang);
    case 4:
        return AbsXHalbgesp(x, Q, G.ku.k, G.ku.m, k, G.mEff, B.ErsR);
    default:
        return cUndef;
    }
}

// Returns the message to show, which is empty on success and also when x is missing; in that case
// xAbs is merely cleared.
std::string TAbsX::Berechne()
{
    const double x = FBauGr.xEntf;
    if (istBad(x)) {
        FBauGr.xAbs = cUndef;
        return {};
    }
    // ErsR is compared as the records hold it: it is a length, not a level.
    if (notBad(FBauGr.ErsR) && x < FBauGr.ErsR) {
        FBauGr.xAbs = cUndef;
        return "x muss ≥ " + FloatToStrFix(FBauGr.ErsR, 3, false) + " sein!";
    }
    TBauGr b = FBauGr;
    TGwL g = FGwL;
    TBrAnl a = FBrAnl;
    bool nn = FmitNN;
    BrAnlAusNN(g, b, a, nn);
    b.xAbs = AbsXBerechnen(b, g, a, x, FQxAbs, Uebergang);
    // Must precede the conversion to NN, so that infinity or NaN from a formula is not carried
    // into a level.
    if (!std::isfinite(b.xAbs)) b.xAbs = cUndef;
    if (FmitNN) BrAnlZuNN(g, b, a, nn);
    // Of the converted copies only the result is kept.
    FBauGr.xAbs = b.xAbs;
    return {};
}

// Sets the flow but does not recalculate: xAbs holds the old result until Berechne runs. The
// record stores the opposite of the tick, as it notes the use of Q.
void TAbsX::ChkKlick(bool ticked)
{
    if (FBauGr.getInfo(TBauGr::infoQEing)) return;
    ChkHaken = ticked;
    FQxAbs = ticked ? QStern() : FBauGr.Q;
    QPlusLab = ticked ? "Q*" : " Q";
    FBauGr.xAbsMitQ = !ticked;
    if (FRecStd) FQxAbs = ProSek(FQxAbs);
}

// ---------------------------------------------------------------------------------------------
// TRwT
// ---------------------------------------------------------------------------------------------

void TRwT::Aktiviere()
{
    if (!QPlusWaehlbar(R.Q, R.QPlus) || BrT == 7) {
        ChkHaken = false;
        ChkAktiv = false;
        R.RwTMitQ = true;
    }
    else
        ChkHaken = !R.RwTMitQ;
    FQRwT = R.RwTMitQ ? R.Q : R.QPlus;
    if (istBad(R.tRwT)) {
        R.RwTsR = cUndef;
        R.RwTqR = cUndef;
    }
    else
        Berechne();
}

void TRwT::Berechne()
{
    auto def = [](double v) { return std::isfinite(v) ? v : cUndef; };
    if (istBad(R.tRwT)) {
        R.RwTsR = cUndef;
        R.RwTqR = cUndef;
        return;
    }
    // The chosen flow enters this result alone; the next line does without it, so the check box
    // does not affect RwTqR.
    R.RwTsR = def(RwTsRest(k, R.p, R.mEff, R.tRwT, R.sRest, FQRwT));
    R.RwTqR = def(RwTqRest(k, R.p, R.mEff, R.tRwT, R.qRest));
}

void TRwT::TageExit(double d)
{
    // Zero counts as no input, which clears both results.
    R.tRwT = (notBad(d) && d != 0) ? d : cUndef;
    Berechne();
}

void TRwT::StundenExit(double h)
{
    // The record keeps days: 36 hours are stored as 1.5.
    R.tRwT = (notBad(h) && h != 0) ? h / 24 : cUndef;
    Berechne();
}

double TRwT::sRestExit(double s)
{
    // Zero is replaced by 1, while a missing value stays missing. The value is returned so that
    // the caller can see what was stored.
    R.sRest = (notBad(s) && s == 0) ? 1 : s;
    Berechne();
    return R.sRest;
}

double TRwT::qRestExit(double q)
{
    R.qRest = (notBad(q) && q == 0) ? 35 : q;
    Berechne();
    return R.qRest;
}

void TRwT::pExit(double p)
{
    // Zero asks for the standard value of the aquifer type.
    R.p = (notBad(p) && p == 0) ? StdP(GwT) : p;
    Berechne();
}

void TRwT::ChkKlick(bool ticked)
{
    ChkHaken = ticked;
    FQRwT = ticked ? R.QPlus : R.Q;
    R.RwTMitQ = !ticked;
    Berechne();
}

double TRwT::QAnzeige() const
{
    return FqProStd ? ProStunde(FQRwT) : FQRwT;
}

double TRwT::Stunden() const
{
    return notBad(R.tRwT) ? 24 * R.tRwT : cUndef;
}

// ---------------------------------------------------------------------------------------------
// TVorlZ
// ---------------------------------------------------------------------------------------------

void TVorlZ::Aktiviere()
{
    if (BrT == 7 || !QPlusWaehlbar(R.Q, R.QPlus)) {
        ChkHaken = false;
        ChkAktiv = false;
        R.VrlZMitQ = true;
    }
    else
        ChkHaken = !R.VrlZMitQ;
    FQVrlZ = R.VrlZMitQ ? R.Q : R.QPlus;
    // Without flow no time can be worked out, so zero is treated as missing; ChkKlick does the
    // same.
    if (notBad(FQVrlZ) && FQVrlZ == 0) FQVrlZ = cUndef;
    Berechne();
}

void TVorlZ::Berechne()
{
    const double t = ZeitBisAbsenkung(GwT, FQVrlZ, R.p, R.hAbs, k, R.hTa, R.ErsR);
    FVrlZTage = std::isfinite(t) ? t : cUndef;
}

void TVorlZ::ChkKlick(bool ticked)
{
    ChkHaken = ticked;
    FQVrlZ = ticked ? R.QPlus : R.Q;
    if (notBad(FQVrlZ) && FQVrlZ == 0) FQVrlZ = cUndef;
    R.VrlZMitQ = !ticked;
    Berechne();
}

double TVorlZ::QAnzeige() const
{
    return FqProStd ? ProStunde(FQVrlZ) : FQVrlZ;
}

// Times from cVorlZMax upwards appear as the fixed value 9999.9999, while FVrlZTage keeps the real
// one.
double TVorlZ::TageAnzeige() const
{
    if (istBad(FVrlZTage)) return cUndef;
    return ZuLang() ? 9999.9999 : FVrlZTage;
}

double TVorlZ::StundenAnzeige() const
{
    if (istBad(FVrlZTage)) return cUndef;
    const double h = 24 * FVrlZTage;
    // The hours go blank instead of being capped: 500 days would be 12000 hours and give cUndef.
    return h > 9999.9999 ? cUndef : h;
}

bool TVorlZ::ZuLang() const
{
    return notBad(FVrlZTage) && FVrlZTage >= cVorlZMax;
}

// ---------------------------------------------------------------------------------------------
// TQGes
// ---------------------------------------------------------------------------------------------

void TQGes::Aktiviere()
{
    FQProTag = cUndef;
    FQGesamt = cUndef;
    if (notBad(FQ) && FQ > 0) {
        FQProStd = FQStd ? FQ : ProStunde(FQ);
        // Continuous running is assumed unless BrT is 7, where the hours already set are kept.
        if (BrT != 7) FStdProTag = 24;
    }
    else
        FQProStd = cUndef;
    Berechne();
}

void TQGes::Berechne()
{
    if (istBad3(FQProStd, FtQGes, FStdProTag)) {
        FQProTag = cUndef;
        FQGesamt = cUndef;
        return;
    }
    // 10 m³/h over 24 hours make 240 m³ a day, and 30 days of that 7200 m³.
    FQProTag = FQProStd * FStdProTag;
    if (FtQGes > 0) FQGesamt = FQProTag * FtQGes;
}

void TQGes::tQGesExit(double t)
{
    FtQGes = (notBad(t) && t != 0) ? t : cUndef;
    Berechne();
}

void TQGes::tBetriebExit(double h)
{
    FStdProTag = (notBad(h) && h != 0) ? h : cUndef;
    Berechne();
}

bool QGesUebernehmen(const TQGes& G, double& StdProTag, double& tQGes, double& QGesamt)
{
    // Copies nothing and returns false when all three values are exactly equal, so true tells the
    // caller that something changed.
    if (!UngleichExakt(G.FtQGes, tQGes) && !UngleichExakt(G.FQGesamt, QGesamt) &&
        !UngleichExakt(G.FStdProTag, StdProTag))
        return false;
    tQGes = G.FtQGes;
    QGesamt = G.FQGesamt;
    StdProTag = G.FStdProTag;
    return true;
}
