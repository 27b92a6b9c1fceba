/*
 * Dimensions a slot system by running one fixed chain of steps over working copies of the
 * project's records, from effective thickness and radius of influence to water level, inflow,
 * seepage face and filter length. The chain runs in depths: FIstNN tells which form the records
 * hold now, FOpt.mitNN which one is displayed, and Berechne converts around the chain. Lade comes
 * first, then Aktiviere; FeldExit and actions such as Neuberechnung change a record and rerun the
 * chain. VorSchliessen and HoleFuerPrj bring the values back to depths and m³/s for the project.
 */
#include "siVDim.h"
#include "tbVDim.h"

#include "cmString.h"
#include "dnMathe.h"
#include "dnNebenRechnung.h"
#include "dnParam.h"
#include "hgTools.h"
#include "plPrompt.h"
#include "vdWerte.h"

#include <algorithm>
#include <cmath>

using vd::Endlich;
using vd::NullLeert;
using vd::Pos;

// ---------------------------------------------------------------------------------------------
// Data flow

void TSiVDim::Lade(const TPrj& P)
{
    FOpt = P.Opt;
    FGwL = P.GwL;
    FBauGr = P.BauGr;
    FSiAnl = P.SiAnl;
    FChanged = false;
    FIstNN = false;
    FLockFld = false;
    FRTKnopf = false;
}

TSiUnvk TSiVDim::Aktiviere()
{
    // A QPlus above this limit no longer fits the m³/h mask ####.## of QMaske, and FeldExit then
    // changes to m³/s.
    FQWechsel = 9999.99;
    if (FOpt.qStd) SiAnlQEinheit(true, FSiAnl, FBauGr);
    CalcmEff();
    // The check comes before the run because it may turn aquifer type 3 into 2 or clear zuUnvk,
    // and the chain reads both.
    const TSiUnvk u = PruefeUnvollk();
    // The slot length the form shows for an undefined one is computed with at once.
    SiLenVorgabe();
    Berechne();
    return u;
}

void TSiVDim::VorSchliessen(const TPrj& Org)
{
    // The comparison with the project only makes sense in depths and m³/s, so heights and hourly
    // flows are undone first. If the dialog stays open afterwards, ZurueckZurAnzeige restores
    // both.
    AusNN();
    if (FOpt.qStd) SiAnlQEinheit(false, FSiAnl, FBauGr);
    istGeaendert(Org);
}

void TSiVDim::ZurueckZurAnzeige()
{
    if (FOpt.qStd) SiAnlQEinheit(true, FSiAnl, FBauGr);
    if (FOpt.mitNN) ZuNN();
}

bool TSiVDim::istGeaendert(const TPrj& Org)
{
    if (FChanged) return true;
    FChanged = GwLGeaendert(Org.GwL, FGwL) || BauGrGeaendert(Org.BauGr, FBauGr) ||
               SiAnlGeaendert(Org.SiAnl, FSiAnl) || MemUngleich(Org.Opt, FOpt);
    return FChanged;
}

void TSiVDim::HoleFuerPrj(TPrjOpt& Opt, TGwL& GwL, TBauGr& BauGr, TSiAnl& SiAnl) const
{
    // Works on a copy, so the open dialog keeps its heights and hourly flows while the caller gets
    // depths and m³/s.
    TSiVDim k = *this;
    k.AusNN();
    if (k.FOpt.qStd) SiAnlQEinheit(false, k.FSiAnl, k.FBauGr);
    Opt = k.FOpt;
    GwL = k.FGwL;
    BauGr = k.FBauGr;
    SiAnl = k.FSiAnl;
}

void TSiVDim::AusNN()
{
    SiAnlAusNN(FGwL, FBauGr, FSiAnl, FIstNN);
}

void TSiVDim::ZuNN()
{
    SiAnlZuNN(FGwL, FBauGr, FSiAnl, FIstNN);
}

// Gives const methods and checks a copy in depths, because tests such as istVollk need hTa and TSt
// in that form; the object itself keeps its current form.
TSiVDim TSiVDim::Tiefen() const
{
    TSiVDim t = *this;
    t.AusNN();
    return t;
}

bool TSiVDim::Vollk() const
{
    const TSiVDim t = Tiefen();
    return t.FSiAnl.istVollk(t.FGwL.TSt);
}

// ---------------------------------------------------------------------------------------------
// The chain

void TSiVDim::Berechne()
{
    if (FOpt.mitNN && FIstNN) AusNN();
    BerechneTief();
    if (FOpt.mitNN) ZuNN();
}

void TSiVDim::BerechneTief()
{
    // The order matters: Calct0 needs Rw, SiAbst and mEff, a partial slot's CalcQ needs t0, and
    // the last two steps need Q and t0. For a full slot Calct0 reads the SiStr left by the
    // previous pass, since CalcSiStr runs after it.
    CalcmEff();
    CalcRw();
    CalcSiAbst();
    Calct0();
    CalcQ();
    CalcSiStr();
    CalcFilterstrecke();
}

void TSiVDim::CalcmEff()
{
    FGwL.mEff = FGwL.get_mEff(FSiAnl.hTa, FIstNN);
    Endlich(FGwL.mEff);
}

void TSiVDim::CalcRw()
{
    // With RwArt 4 the Rw in the record is kept; otherwise it is derived again and becomes
    // undefined without hAbs or k.
    if (FBauGr.RwArt != 4) {
        if (notBad2(FBauGr.hAbs, FGwL.kd.k)) {
            FBauGr.Rw = GetRw(FGwL, FBauGr, FSiAnl.cRwSi, FSiAnl.hTa);
            Endlich(FBauGr.Rw);
        }
        else {
            FBauGr.Rw = cUndef;
            FRTKnopf = false;
        }
    }
    if (FSiAnl.mitChapman(FGwL.GwT, FGwL.TSt))
        PruefeRT();
    else
        FRTKnopf = false;
}

void TSiVDim::CalcSiAbst()
{
    // An entered spacing wins over the derived one until its flag is cleared. A single slot has no
    // neighbour, so fewer than two give no spacing.
    if (FSiAnl.getInfo(TSiAnl::infoSiAbst)) return;
    if (FSiAnl.SiZ < 2 || istBad3(FBauGr.GrB, FBauGr.GrL, FSiAnl.RandAbst)) {
        FSiAnl.SiAbst = cUndef;
        return;
    }
    FSiAnl.SiAbst = SiAbstAusLaenge(FBauGr.GrB, FSiAnl.RandAbst, FSiAnl.SiZ);
    // A pit narrower than twice the edge distance leaves no room between the slots: no spacing
    // (a spacing of 0 or below would run Chapman's curves outside their range).
    if (!Pos(FSiAnl.SiAbst)) FSiAnl.SiAbst = cUndef;
}

void TSiVDim::Calct0()
{
    TSiAnl& S = FSiAnl;
    S.t0 = cUndef;
    const int n = S.SiZ;
    if (n == 0 || istBad2(S.SiLen, S.BrS)) return;
    const double T = FGwL.TSt;
    const double H = S.hTa;
    const double s = FBauGr.hAbs;
    const double R = FBauGr.Rw;
    const int GwT = FGwL.GwT;
    if (S.istVollk(T)) {
        S.t0 = t0Vollk(H, s, S.SiStr);
    }
    else if (GwT == 1) {
        if (S.Zustr == 1 || n == 1) {
            if (notBad4(T, H, R, s)) S.t0 = t0Chapman1(T, R, T - s);
        }
        else if (notBad5(S.SiAbst, R, H, S.BrS, s) && notNullDef(T) && !GleichExakt(T, s)) {
            // The condition above keeps both divisors, T - s and T, from being zero. A slot 0.5 m
            // wide with T = 10 enters ChapmanC2 as 0.05.
            double C1 = ChapmanC1(S.SiAbst / 2 / (T - s));
            S.C2 = ChapmanC2(S.BrS / T);
            S.t0 = t0ChapmanIter(S.C2, S.SiAbst, T, R, T - s, C1);
            S.C1 = C1;
        }
    }
    else if (GwT == 2 || GwT == 3) {
        S.lB = cUndef;
        const double mEff = FGwL.mEff;
        const double m = FGwL.kd.m;
        if (notBad3(T, H, s) && Pos(R) && Pos(mEff) && notBad(m)) {
            S.lB = lBarron(mEff, m);
            Endlich(S.lB);
            if (notBad(S.lB)) S.t0 = t0Barron(T, s, S.lB, R);
            // LambdaSi is needed for two-sided inflow only; CalcQUnvollk reads it in that branch
            // and lB in the one-sided one.
            if (S.Zustr == 2) {
                S.LambdaSi = LambdaSi(mEff, m);
                Endlich(S.LambdaSi);
            }
        }
    }
    Endlich(S.t0);
}

void TSiVDim::CalcQ()
{
    FSiAnl.Q = FSiAnl.QPlus = FSiAnl.QProM = cUndef;
    if (FSiAnl.istUnvollk(FGwL.TSt))
        CalcQUnvollk();
    else
        CalcQVollk();
    Endlich(FSiAnl.Q);
    Endlich(FSiAnl.QPlus);
    Endlich(FSiAnl.QProM);
    if (istBad(FSiAnl.Q)) FSiAnl.QPlus = cUndef;
    // Only Q and QPlus change to m³/h. QProM stays in m³/s, because CalcFilterstrecke and
    // QProMAnzeige expect it in that unit.
    if (notBad(FSiAnl.Q) && FOpt.qStd) {
        FSiAnl.Q = ProStunde(FSiAnl.Q);
        FSiAnl.QPlus = ProStunde(FSiAnl.QPlus);
    }
}

namespace {

// q · n · L · factor, undefined when one of them is.
double QGesamt(double q, const TSiAnl& S)
{
    if (istBad3(q, S.SiLen, S.FaktZustr)) return cUndef;
    // With q = 0.0001 m³/s per metre, two slots of 50 m and a factor of 2 the total is 0.02 m³/s.
    return q * S.SiZ * S.SiLen * S.FaktZustr;
}

} // namespace

void TSiVDim::CalcQVollk()
{
    const double H = FSiAnl.hTa, k = FGwL.kd.k, R = FBauGr.Rw, s = FBauGr.hAbs, T = FGwL.TSt, m = FGwL.kd.m;
    if (istBad3(H, k, FBauGr.GrB) || !Pos(R) || istBad(s)) return;
    double q = cUndef;
    switch (FGwL.GwT) {
    case 1:
        if (notBad(T)) q = QmFreiVollk(k, R, s, T);
        break;
    case 2:
        if (notBad(m)) q = QmGespVollk(k, m, R, s);
        break;
    case 3:
        if (notBad2(m, T)) q = QmUebVollk(k, m, R, s, T);
        break;
    default:
        break;
    }
    Endlich(q);
    if (istBad(q)) return;
    FSiAnl.QProM = q;
    FSiAnl.Q = QGesamt(q, FSiAnl);
    FSiAnl.QPlus = FSiAnl.Q;
}

void TSiVDim::CalcQUnvollk()
{
    TSiAnl& S = FSiAnl;
    const double t0 = S.t0, R = FBauGr.Rw, T = FGwL.TSt, k = FGwL.kd.k, m = FGwL.kd.m;
    if (istBad3(FBauGr.GrB, t0, S.SiLen) || !Pos(R) || !(t0 > 0) || istBad2(k, T)) return;
    switch (FGwL.GwT) {
    case 1: {
        const double q = QmChapmanFrei(T, t0, k, R);
        S.QProM = q;
        S.Q = QGesamt(q, S);
        break;
    }
    case 2:
        if (istBad(m)) break;
        if (S.Zustr == 1) {
            if (istBad(S.lB)) break;
            const double q = QmBarronGesp(k, m, T, t0, R, S.lB);
            S.QProM = q;
            S.Q = QGesamt(q, S);
        }
        else if (Pos(FGwL.mEff) && notBad(S.LambdaSi)) {
            const double q = QmLambdaGesp(k, m, T, t0, R, S.LambdaSi);
            // This q already covers both sides, so the flow per side is half of it, while the
            // total takes it whole. The matching standard factor is 1, the value FaktInfoText
            // compares with for this case.
            S.QProM = q / 2;
            S.Q = QGesamt(q, S);
            if (notBad(S.Q) && S.Q <= 0) S.Q = S.QProM = cUndef;
        }
        break;
    default:
        break;
    }
    Endlich(S.Q);
    // zuUnvk is a percentage: Q = 0.02 with 10 gives 0.022, and an undefined surcharge counts as
    // 0.
    if (notBad(S.Q)) S.QPlus = S.Q * (1 + (notBad(FBauGr.zuUnvk) ? FBauGr.zuUnvk / 100 : 0));
}

void TSiVDim::CalcSiStr()
{
    TSiAnl& S = FSiAnl;
    if (S.getInfo(TSiAnl::infoSiStr)) return;
    if (istBad(S.Q) || istBad(S.t0) || S.t0 < 0) {
        S.SiStr = cUndef;
        return;
    }
    const double H = S.hTa, T = FGwL.TSt, R = FBauGr.Rw;
    if (!Pos(H) || istBad2(T, R)) {
        S.SiStr = cUndef;
        return;
    }
    // T - H is the height of the slot bottom above the aquifer base, so t0 less this is the water
    // depth in the slot, taken relative to H. With T = 10, H = 6 and t0 = 6.4 the second argument
    // is 2.4 / 6 = 0.4; the curve's value times H then gives metres.
    const double f = SickerstreckeChapman(R / H, (S.t0 - (T - H)) / H);
    S.SiStr = notBad(f) ? H * f : cUndef;
    Endlich(S.SiStr);
}

void TSiVDim::CalcFilterstrecke()
{
    TSiAnl& S = FSiAnl;
    S.hStrErf = S.hStrVhd = S.hStrRes = cUndef;
    if (istBad(S.Q) || istBad(S.QProM)) return;
    // In a free aquifer QProM is the flow from one side, so Zustr (1 or 2) brings in the second.
    const double q = FGwL.GwT == 1 ? S.QProM * S.Zustr : S.QProM;
    if (notBad(S.FaktGef) && S.FaktGef != 0) S.hStrErf = hStrErfSi(q, FGwL.kd.k, S.FaktGef);
    Endlich(S.hStrErf);
    const double T = FGwL.TSt, H = S.hTa;
    if (notBad3(S.t0, T, H)) {
        S.hStrVhd = hStrVhdSi(S.t0, T, H, S.SiStr);
        Endlich(S.hStrVhd);
        // Both lengths are rounded before the subtraction so that the difference agrees with their
        // two-decimal values: 1.234 and 0.987 give 1.23 - 0.99 = 0.24, whereas the unrounded
        // difference would round to 0.25.
        if (notBad2(S.hStrVhd, S.hStrErf)) S.hStrRes = RoundToDec(S.hStrVhd, 2) - RoundToDec(S.hStrErf, 2);
    }
}

// ---------------------------------------------------------------------------------------------
// Checks

TSiUnvk TSiVDim::PruefeUnvollk()
{
    const bool warNN = FIstNN;
    AusNN();
    TSiUnvk u;
    const int GwT = FGwL.GwT;
    if (GwT == 2 || GwT == 3) FGwL.mEff = istBad2(FGwL.kd.m, FSiAnl.hTa) ? cUndef : FGwL.get_mEff(FSiAnl.hTa);
    u.Unvollk = FSiAnl.istUnvollk(FGwL.TSt);
    u.HDefiniert = notBad(FSiAnl.hTa);
    if (u.HDefiniert) {
        if (u.Unvollk) {
            PruefeUebergang();
            if (FSiAnl.mitChapman(FGwL.GwT, FGwL.TSt)) PruefeRT();
        }
        else {
            // The surcharge applies to partial slots alone, so a slot that reaches the base drops
            // it; while hTa is undefined it is kept.
            FBauGr.zuUnvk = cUndef;
        }
    }
    u.QPlusSichtbar = u.Unvollk;
    u.zuUnvkAktiv = u.Unvollk;
    if (warNN) ZuNN();
    u.GwTWechsel = GwTWechselMoeglich();
    return u;
}

void TSiVDim::CheckGwT()
{
    const bool warNN = FIstNN;
    AusNN();
    CheckGwTTief();
    if (warNN) ZuNN();
}

void TSiVDim::CheckGwTTief()
{
    const double mu = FGwL.ku.m;
    const double tS = FBauGr.tSohle;
    if (FSiAnl.istVollk(FGwL.TSt) && notBad2(mu, tS)) {
        // The pit bottom lies below the upper layer when mu < tS: with mu = 4 and tS = 5 type 2
        // becomes 3, but only if the user answers Yes. In the other direction, mu >= tS, there is
        // no choice and the user is just told.
        if (FGwL.GwT == 2 && mu < tS) {
            if (Prompt().YesNo(cSiGwT3Frage) == mrYes) FGwL.GwT = 3;
        }
        else if (FGwL.GwT == 3 && mu >= tS) {
            Prompt().Info(cSiGwT2Info);
            FGwL.GwT = 2;
        }
    }
    PruefeUebergang();
}

void TSiVDim::PruefeUebergang()
{
    if (FGwL.GwT != 3) return;
    const TSiVDim t = Tiefen();
    if (!t.FSiAnl.istUnvollk(t.FGwL.TSt)) return;
    Prompt().Error(cSiUebergangText);
    // Set before the recalculation, because CalcQUnvollk yields no flow for type 3. Neither
    // routine below calls this check again, so it cannot recurse.
    FGwL.GwT = 2;
    // Recalculated in the level form the caller holds.
    if (FIstNN)
        Berechne();
    else
        BerechneTief();
}

bool TSiVDim::GwTWechselMoeglich() const
{
    const TSiVDim t = Tiefen();
    const double tS = t.FBauGr.tSohle;
    const double mu = t.FGwL.ku.m;
    // With a partial slot PruefeUebergang would undo type 3, so no switch is offered. For a full
    // slot the way back from 3 is open, while the way to 3 needs a pit bottom at or below the
    // upper layer's lower edge.
    if (t.FSiAnl.istUnvollk(t.FGwL.TSt) || istBad2(tS, mu)) return false;
    return t.FGwL.GwT == 3 || mu <= tS;
}

void TSiVDim::PruefeRT()
{
    const TSiVDim t = Tiefen();
    FRTKnopf = !ChapmanRTOk(t.FBauGr.Rw, t.FGwL.TSt) && notBad(t.FGwL.TSt);
}

void TSiVDim::GwTWechseln()
{
    FGwL.GwT = static_cast<std::uint8_t>(GwTNachWechsel(FGwL.GwT));
    FChanged = true;
    Berechne();
}

// ---------------------------------------------------------------------------------------------
// Field exits

TSiExit TSiVDim::FeldExit(TSiFeld f, double Wert)
{
    TSiExit e;
    const bool tiefen = !FOpt.mitNN;
    // Only the SiAbst and SiStr cases read Wert; the others work on the entry as it stands in the
    // record. The checks below compare depths, so the conversion comes first.
    AusNN();
    TSiAnl& S = FSiAnl;
    auto tiefenCheck = [&](TSiFeld fokus) {
        if (CheckEintauchtiefe(FBauGr.hAbs, S.hTa, FGwL)) e.Fokus = fokus;
    };
    switch (f) {
    case TSiFeld::GrL:
    case TSiFeld::GrB:
        NullLeert(FBauGr.GrL);
        NullLeert(FBauGr.GrB);
        if (notBad2(FBauGr.GrL, FBauGr.GrB) && istBad(S.SiLen)) S.SiLen = std::max(FBauGr.GrL, FBauGr.GrB);
        break;
    case TSiFeld::tSohle:
    case TSiFeld::cSohle:
        // For type 1 the drawdown follows the pit bottom: tSohle 4 with cSohle 0.5 gives 4.5, and
        // an undefined cSohle counts as 0. Other types keep their hAbs.
        if (FGwL.GwT == 1)
            FBauGr.hAbs =
                notBad(FBauGr.tSohle) ? FBauGr.tSohle + (notBad(FBauGr.cSohle) ? FBauGr.cSohle : 0) : cUndef;
        tiefenCheck(TSiFeld::tSohle);
        CheckGwTTief();
        break;
    case TSiFeld::hAbs:
        tiefenCheck(TSiFeld::hAbs);
        break;
    case TSiFeld::kum:
        // In depth mode the two layers add up to TSt: TSt = 12 and ku.m = 5 give kd.m = 7. The kdm
        // case does the reverse.
        if (tiefen && notBad2(FGwL.TSt, FGwL.ku.m)) FGwL.kd.m = FGwL.TSt - FGwL.ku.m;
        CheckGwTTief();
        CalcmEff();
        break;
    case TSiFeld::kdm:
        if (tiefen && notBad2(FGwL.TSt, FGwL.kd.m)) FGwL.ku.m = FGwL.TSt - FGwL.kd.m;
        CheckGwTTief();
        CalcmEff();
        break;
    case TSiFeld::kdk:
        NullLeert(FGwL.kd.k);
        FGwL.kd.kWk.Herk = 1;
        FGwL.kd.ClearInfo(TBSch::infoTerzaghi);
        break;
    case TSiFeld::TSt:
        NullLeert(FGwL.TSt);
        tiefenCheck(TSiFeld::TSt);
        if (tiefen && notBad2(FGwL.TSt, FGwL.ku.m)) FGwL.kd.m = FGwL.TSt - FGwL.ku.m;
        PruefeUnvollk();
        CheckGwTTief();
        CalcmEff();
        break;
    case TSiFeld::hTa:
        NullLeert(S.hTa);
        tiefenCheck(TSiFeld::hTa);
        PruefeUnvollk();
        CheckGwTTief();
        CalcmEff();
        break;
    case TSiFeld::BrS:
        NullLeert(S.BrS);
        break;
    case TSiFeld::SiLen:
        NullLeert(S.SiLen);
        break;
    case TSiFeld::SiZ:
        // A new count makes an entered spacing stale; clearing the flag lets CalcSiAbst derive it
        // from the new number.
        S.clearInfo(TSiAnl::infoSiAbst);
        break;
    case TSiFeld::ZustrFakt: {
        NullLeert(S.FaktZustr);
        const bool vollk = S.istVollk(FGwL.TSt);
        if (istBad(S.FaktZustr)) {
            S.FaktZustr = TSiAnl::GetZuStrFakt(S.Zustr, FGwL.GwT, vollk);
        }
        else if (vollk || FGwL.GwT == 1) {
            // Here the standard factor equals the number of inflow sides, so an entered 1 or 2
            // moves Zustr along. Other values, such as 1.5, leave Zustr as it is.
            if (S.FaktZustr == 1 && S.Zustr == 2) S.Zustr = 1;
            if (S.FaktZustr == 2 && S.Zustr == 1) S.Zustr = 2;
        }
        break;
    }
    case TSiFeld::zuUnvk:
        NullLeert(FBauGr.zuUnvk);
        break;
    case TSiFeld::SiAbst:
        S.SiAbst = Wert;
        NullLeert(S.SiAbst);
        if (notBad(S.SiAbst))
            S.setInfo(TSiAnl::infoSiAbst);
        else
            S.clearInfo(TSiAnl::infoSiAbst);
        break;
    case TSiFeld::SiStr:
        // The flag makes CalcSiStr keep the entry until SiStrBerechnen or Neuberechnung clears it.
        S.setInfo(TSiAnl::infoSiStr);
        S.SiStr = Wert;
        break;
    default:
        break;
    }
    Berechne();
    if (FOpt.mitNN) ZuNN();
    // Tested after the run, on the new QPlus in m³/h: 10000.8 m³/h exceeds the limit and is shown
    // as 2.778 m³/s instead.
    e.QWechsel = FOpt.qStd && notBad(S.QPlus) && S.QPlus > FQWechsel;
    if (e.QWechsel) WechsleQEinheit();
    return e;
}

void TSiVDim::ZustrWahl(int Zustr)
{
    FSiAnl.Zustr = static_cast<std::uint8_t>(Zustr == 1 ? 1 : 2);
    FSiAnl.FaktZustr = TSiAnl::GetZuStrFakt(FSiAnl.Zustr, FGwL.GwT, Vollk());
    Berechne();
}

void TSiVDim::SiZGeaendert(int n)
{
    // Clamped before the cast, since a negative n would wrap to a large 16-bit count.
    FSiAnl.SiZ = static_cast<std::uint16_t>(std::clamp(n, 0, cSiZMax));
    Berechne();
}

void TSiVDim::SiLenVorgabe()
{
    if (istBad(FSiAnl.SiLen)) FSiAnl.SiLen = FBauGr.GrL;
}

// ---------------------------------------------------------------------------------------------
// Menu and popup actions

void TSiVDim::Neuberechnung()
{
    FSiAnl.clearInfo(TSiAnl::infoSiAbst | TSiAnl::infoSiStr);
    Berechne();
}

void TSiVDim::SiAbstBerechnen()
{
    FSiAnl.clearInfo(TSiAnl::infoSiAbst);
    Berechne();
}

void TSiVDim::SiStrBerechnen()
{
    FSiAnl.clearInfo(TSiAnl::infoSiStr);
    Berechne();
}

bool TSiVDim::WechsleHoehensystem()
{
    if (istBad(FGwL.OkG)) {
        Prompt().Error(cOkGFehltText);
        return false;
    }
    if (FOpt.mitNN)
        AusNN();
    else
        ZuNN();
    // Flipped after the conversion so that mitNN and FIstNN stay in step; no rerun is needed, as
    // only the form of the values changes.
    FOpt.mitNN = !FOpt.mitNN;
    return true;
}

void TSiVDim::WechsleEE()
{
    FOpt.mitEE = !FOpt.mitEE;
}

void TSiVDim::WechsleQEinheit()
{
    SiAnlQEinheitWechseln(FOpt.qStd, FSiAnl, FBauGr);
}

bool TSiVDim::TKorrektur()
{
    const TSiVDim t = Tiefen();
    const double R = t.FBauGr.Rw;
    if (!FSiAnl.TKorr) {
        Prompt().Error(ChapmanRTText(R, t.FGwL.TSt));
        return false;
    }
    if (istBad(R)) return false;
    // One centimetre less than R / 3 puts R/T just above 3: R = 30 gives T = 9.99 and 30 / 9.99 =
    // 3.003.
    double x = R / 3 - 0.01;
    if (FIstNN) {
        if (istBad(FGwL.TSp)) return false;
        x = FGwL.TSp - x;
    }
    const std::string frage =
        "Chapman setzt R/T > 3 voraus. Soll T = " + FloatToStrFix(x, 2, false) + " gesetzt werden?";
    if (Prompt().Confirm("Bestätigen", frage, {"Ja", "Nein"}) != 1) return false;
    FGwL.TSt = x;
    // The run that follows derives Rw for the new T and tests R/T again, so CalcRw has the last
    // word on the button.
    FRTKnopf = false;
    Berechne();
    return true;
}

bool TSiVDim::UebernimmBreite(double DA)
{
    if (!Ungleich(DA, FSiAnl.BrS, 0)) return false;
    FSiAnl.BrS = DA;
    FChanged = true;
    Berechne();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Display data

TSiMenues TSiVDim::EnableMenus() const
{
    TSiMenues m;
    const TSiVDim t = Tiefen();
    m.miDavid = notBadArr({t.FBauGr.hAbs, t.FGwL.kd.k, t.FBauGr.Rw, t.FBauGr.GrB, t.FBauGr.GrL});
    m.miAbsX = notBad(FSiAnl.Q);
    m.miQGes = m.miAbsX;
    m.TBkdInfo = notBad(FGwL.kd.k);
    m.TBSiAbstInfo = notBad(FSiAnl.SiAbst);
    return m;
}

TSiLabels SiLabels(int GwT, bool mitNN)
{
    TSiLabels l;
    const bool gesp = GwT == 2 || GwT == 3;
    if (mitNN) {
        l.tSohle = "Sohlentiefe (NN)";
        l.hAbs = gesp ? "Entspannungstiefe (NN)" : "Absenkziel (NN)";
        l.hTa = gesp ? "Schlitztiefe (NN) / mEff" : "Schlitztiefe (NN)";
        l.TSt = "Tiefe Wasserstauer (NN)";
        l.kum = "Ok undurchlässige Schicht (NN)";
        l.kdm = "Ok durchlässige Schicht (NN)";
    }
    else {
        l.tSohle = "Sohle unter Ruhewasserspiegel";
        l.hAbs = gesp ? "Entspannungstiefe" : "Absenkung unter Ruhewasserspiegel";
        l.hTa = gesp ? "Eintauchtiefe / mEff" : "Eintauchtiefe";
        l.TSt = "Tiefe Stauer unter Ruhewasserspiegel";
        l.kum = "Mächtigkeit undurchlässige Schicht";
        l.kdm = "Mächtigkeit durchlässige Schicht";
    }
    l.miAbsX = gesp ? "Entspannung in der Entfernung x" : "Absenkung in der Entfernung x...";
    return l;
}

TSiLabels TSiVDim::Labels() const
{
    return SiLabels(FGwL.GwT, FOpt.mitNN);
}

std::string TSiVDim::QCaption() const
{
    const TSiVDim t = Tiefen();
    std::string s = "Q  Gesamt";
    if (t.FSiAnl.mitChapman(t.FGwL.GwT, t.FGwL.TSt)) s += " (Chapman)";
    return s;
}

std::string TSiVDim::QPlusCaption() const
{
    return QCaption().insert(1, "⁺");
}

std::string TSiVDim::t0Caption() const
{
    return Vollk() ? "Wasserstand im Schlitz" : "Wasserstand über T";
}

std::string TSiVDim::t0Symbol() const
{
    if (Vollk()) return "h₀";
    return FGwL.GwT == 1 ? "t₀" : "tₑ";
}

std::string TSiVDim::QMaske() const
{
    return FOpt.qStd ? "####.##" : "##.######";
}

std::string TSiVDim::QEinheit() const
{
    return FOpt.qStd ? "m³/h" : "m³/s";
}

std::string TSiVDim::QProMEinheit() const
{
    return FSiAnl.QProMSec ? "m³/s" : "m³/h";
}

double TSiVDim::QProMAnzeige() const
{
    // QProM is held in m³/s whatever qStd says, so its own switch QProMSec decides on the
    // conversion.
    return FSiAnl.QProMSec ? FSiAnl.QProM : ProStunde(FSiAnl.QProM);
}

bool TSiVDim::QBetont() const
{
    return istBad(FBauGr.zuUnvk);
}

double TSiVDim::GesLen() const
{
    if (istBad(FSiAnl.SiLen)) return cUndef;
    return FSiAnl.SiZ * FSiAnl.SiLen;
}

std::string TSiVDim::SiAbstInfoText() const
{
    return std::string("Der Schlitzabstand wurde ") +
           (FSiAnl.getInfo(TSiAnl::infoSiAbst)
                ? "eingegeben."
                : "mit der Grubenbreite berechnet; d.h die Schlitze sind parallel zur Grubenlänge.");
}

std::string TSiVDim::FaktInfoText() const
{
    const TSiVDim t = Tiefen();
    const bool vollk = t.FSiAnl.istVollk(t.FGwL.TSt);
    const double f = FSiAnl.FaktZustr;
    bool eingegeben = false;
    // Entered means different from the standard: the side count Zustr for a full slot or a free
    // aquifer, 1 for a partial slot in type 2. A factor typed equal to the standard is therefore
    // reported as not entered.
    if (vollk || FGwL.GwT == 1)
        eingegeben = Ungleich(f, FSiAnl.Zustr, 0);
    else if (FGwL.GwT == 2)
        eingegeben = Ungleich(f, 1, 0);
    return std::string("Der Faktor für die Zuströmung wurde ") +
           (eingegeben ? "eingegeben." : "abhängig von der Zuströmung festgelegt.");
}

std::vector<TSiPopupItem> TSiVDim::Popup(TSiFeld Fokus) const
{
    // Built from the current state on each call; the last two entries name the lock state or unit
    // that a click leads to, not the present one.
    return {
        {"Sickerschtrecke eingeben", true, SiStrEingabe()},
        {"Sickerstrecke berechnen", SiStrEingabe(), false},
        {"Schlitzbreite wählen", Fokus == TSiFeld::BrS, false},
        {"Schlitzabstand berechnen", Fokus == TSiFeld::SiAbst && FSiAnl.getInfo(TSiAnl::infoSiAbst), false},
        {"k-Wert wählen", Fokus == TSiFeld::kdk, false},
        {"Neuberechnung", true, false},
        {FLockFld ? "Feld entriegeln" : "Feld verriegeln", true, false},
        {FOpt.qStd ? "&Q in m³/s" : "&Q in m³/h", true, false},
    };
}
