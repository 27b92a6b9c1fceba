/*
 * Runs the well predesign on working copies of the project records. Berechne is the centre: one
 * fixed chain in which each step reads what the steps before it left in the shared records, and an
 * undefined input makes later results undefined or leaves them alone. Field exits and menu actions
 * change a value, or a mark that says it was typed, and then run the chain again. Formulas need
 * depths, while the records may hold NN heights, so methods convert out and back around them.
 * Flows stay in the unit chosen by FOpt.qStd. Before the project is compared or written, both
 * conversions are undone.
 */
#include "tbVDim.h"

#include "cmString.h"
#include "dnBrListe.h"
#include "dnIniFile.h"
#include "dnMathe.h"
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

void TtbVDim::Lade(const TPrj& P)
{
    FOpt = P.Opt;
    FGwL = P.GwL;
    FBauGr = P.BauGr;
    FBrAnl = P.BrAnl;
    FNotizen = P.Notizen;
    FChanged = false;
    // The copies count as depths at this point, whatever FOpt.mitNN says; Aktiviere makes the
    // heights.
    FIstNN = false;
    FLockFld = false;
    FBrZDoAuto = false;
    FEndetMitCancel = false;
    FVglWert = cUndef;
}

void TtbVDim::Aktiviere()
{
    // Limit for FeldExit: with flows in m³/h, a QPlus of 10000 switches the display to m³/s, while
    // 9999.99 itself does not.
    FQWechsel = 9999.99;
    // Flows have to be in the display unit before the chain runs, because it keeps typed flows as
    // they are and reads them according to FOpt.qStd.
    if (FOpt.qStd) BrAnlQEinheit(true, FBrAnl, FBauGr);
    if (FBrAnl.BrT != 2) FBrAnl.clearInfo(TBrAnl::infoQLuft);
    if (FOpt.mitNN) ZuNN();
    // Berechne does not refresh mEff, so it has to be set beforehand. CalcmEff takes the form of
    // the records from FIstNN and can therefore run after ZuNN.
    CalcmEff();
    Berechne();
}

void TtbVDim::HoleFuerPrj(TPrjOpt& Opt, TGwL& GwL, TBauGr& BauGr, TBrAnl& BrAnl) const
{
    // The conversions run on a copy, so the displayed values keep their heights and units while
    // the caller receives depths and m³/s.
    TtbVDim k = *this;
    k.AusNN();
    if (k.FOpt.qStd) BrAnlQEinheit(false, k.FBrAnl, k.FBauGr);
    Opt = k.FOpt;
    GwL = k.FGwL;
    BauGr = k.FBauGr;
    BrAnl = k.FBrAnl;
}

void TtbVDim::VorSchliessen(const TPrj& Org)
{
    // Brings the records into the form of Org before comparing; otherwise a mere change of display
    // would count as an edit. FOpt keeps its display flags, and ZurueckZurAnzeige relies on them
    // if the window stays open.
    AusNN();
    if (FOpt.qStd) BrAnlQEinheit(false, FBrAnl, FBauGr);
    FChanged = istGeaendert(Org);
}

void TtbVDim::ZurueckZurAnzeige()
{
    // Undoes the two conversions of VorSchliessen in reverse order.
    if (FOpt.qStd) BrAnlQEinheit(true, FBrAnl, FBauGr);
    if (FOpt.mitNN) ZuNN();
}

bool TtbVDim::istGeaendert(const TPrj& Org)
{
    // The mark sticks: once it is set, typing the old value back does not clear it. CalcZuSpW,
    // UnvkMethode and UebernimmBrTyp set it directly, without a comparison.
    if (FChanged) return true;
    FChanged = GwLGeaendert(Org.GwL, FGwL) || BauGrGeaendert(Org.BauGr, FBauGr) ||
               BrAnlGeaendert(Org.BrAnl, FBrAnl) || MemUngleich(Org.Opt, FOpt);
    return FChanged;
}

void TtbVDim::AusNN()
{
    BrAnlAusNN(FGwL, FBauGr, FBrAnl, FIstNN);
}

void TtbVDim::ZuNN()
{
    BrAnlZuNN(FGwL, FBauGr, FBrAnl, FIstNN);
}

// ---------------------------------------------------------------------------------------------
// The chain

void TtbVDim::Berechne()
{
    // The chain computes with depths. With mitNN set, its last line turns the records into heights
    // even if they came in as depths, so a caller that had converted them must not expect depths
    // afterwards.
    if (FOpt.mitNN && FIstNN) AusNN();
    // The equivalent radius comes first because the Weber radius, the comparison value, the well
    // spacing and the inflow are all built on it.
    CalcErsR();
    CalcRw();
    Endlich(FBauGr.ErsR, FBauGr.Rw, FBauGr.RwWb, FVglWert);
    CalcBrAbst();
    CalcdBrWirk();
    Endlich(FBrAnl.BrAbst, FBrAnl.dBrWi);
    // Lambda is refreshed for GwT 4 alone; other types keep the value they had.
    if (FGwL.GwT == 4) CalcLambda();
    Endlich(FGwL.Lambda);
    CalcQ();
    for (std::size_t i = 0; i < 6; ++i)
        Endlich(FBauGr.QSchArr[i], FBauGr.RwSchArr[i]);
    Endlich(FBauGr.Q, FBauGr.QSchGes, FBauGr.QSchMw, FBauGr.Rw, FBauGr.RwWb);
    // Both surcharges must be settled before CalcQPlus applies PlusZuschlag to the inflow.
    CalcZuUnvk();
    CalcZuSpW();
    Endlich(FBauGr.zuUnvk, FBauGr.zuSpW);
    CalcQPlus();
    Endlich(FBauGr.QPlus, FBauGr.zuVak);
    // From here the order is forced: qErf needs QPlus, seb needs qErf, the available filter length
    // needs seb, and the air demand needs seb as well.
    CalcQErf();
    CalcSeb();
    Endlich(FBrAnl.qErf, FBrAnl.seb);
    CalcFilter();
    Endlich(FBrAnl.hStrErf, FBrAnl.hStrVhd, FBrAnl.hStrRes, FBrAnl.qVhd, FBrAnl.qSich);
    CalcQLuft();
    Endlich(FBrAnl.QLuft, FBrAnl.qLuft1);
    if (FOpt.mitNN && !FIstNN) ZuNN();
}

void TtbVDim::CalcErsR()
{
    // ErsRArt 3 marks a typed radius, which the chain must not overwrite.
    if (FBauGr.ErsRArt == 3) return;
    if (notBad3(FBauGr.GrL, FBauGr.GrB, FBrAnl.dBrGr))
        FBauGr.ErsR = ::CalcErsR(FBauGr.GrL, FBauGr.GrB, FBrAnl.dBrGr, FBauGr.ErsRArt);
    else
        FBauGr.ErsR = cUndef;
    // Needed here for RwArt 4, where CalcRw returns before reaching its own call.
    CalcVglWert();
}

std::string TtbVDim::AreLab1Text() const
{
    if (notBad3(FBauGr.GrL, FBauGr.GrB, FBrAnl.dBrGr) &&
        istGraben(FBauGr.GrL, FBauGr.GrB, FBrAnl.dBrGr, FBauGr.ErsRArt))
        return "Ersatzradius ARe (Graben)";
    return "Ersatzradius ARe";
}

void TtbVDim::CalcRw()
{
    // RwArt 4 keeps the stored radii; the other kinds are derived again on each run.
    if (FBauGr.RwArt == 4) return;
    if (notBad2(FBauGr.hAbs, FGwL.kd.k))
        FBauGr.Rw = GetRw(FGwL, FBauGr, FBrAnl.cRwSi, FBrAnl.hTa);
    else
        FBauGr.Rw = cUndef;
    // The correction joins both radii as the sides of a right angle: Rw 40 m and ErsR 30 m give 50
    // m. If either is undefined, so is the result.
    if (FBauGr.mitWeber)
        FBauGr.RwWb = notBad2(FBauGr.Rw, FBauGr.ErsR) ? Hypot(FBauGr.Rw, FBauGr.ErsR) : cUndef;
    CalcVglWert();
}

void TtbVDim::CalcVglWert()
{
    // Uses the radius with Weber's correction when that is switched on, so both radii must be up
    // to date before this call. VglWertMarke judges the result.
    const double R = FBauGr.mitWeber ? FBauGr.RwWb : FBauGr.Rw;
    FVglWert = LnQuot(R, FBauGr.ErsR);
}

std::string TtbVDim::VglWertMaske() const
{
    // A small positive value would vanish with two decimals: 0.004 would show as zero, so values
    // up to 0.01 get four. Zero, negative values and those below 1e-8 stay with two.
    if (notBad(FVglWert) && FVglWert >= 1e-8 && FVglWert <= 0.01) return "#.####";
    return "##.##";
}

void TtbVDim::CalcBrAbst()
{
    // A typed spacing stays until its mark is cleared, which leaving the well count field also
    // does.
    if (FBrAnl.getInfo(TBrAnl::infoBrAbst)) return;
    // With a typed radius the pit sides may be missing or may not match it, so the wells are
    // spread on a circle of that radius.
    if (FBauGr.ErsRArt == 3)
        FBrAnl.BrAbst = BrAbstKreis(FBauGr.ErsR, FBrAnl.BrZ, 0);
    else
        FBrAnl.BrAbst = ::CalcBrAbst(FBauGr.GrB, FBauGr.GrL, FBrAnl.dBrGr, FBauGr.ErsR, FBrAnl.BrZ);
}

void TtbVDim::CalcdBrWirk()
{
    if (istBad(FBrAnl.dBr)) {
        FBrAnl.dBrWi = cUndef;
        return;
    }
    // The outer diameter is the starting value; BrT 2 with a positive pu replaces it. A typed
    // effective diameter is overwritten here too and lives on through the pu that FeldExit derives
    // from it.
    FBrAnl.dBrWi = FBrAnl.dBr;
    if (FBrAnl.BrT == 2 && Pos(FBrAnl.pu)) FBrAnl.dBrWi = dBrWirkAusPu(FBrAnl.dBr / 2, FBrAnl.pu);
}

void TtbVDim::CalcLambda()
{
    // Emptied first, so that a missing layer value does not leave the result of an earlier run.
    FGwL.Lambda = cUndef;
    if (notBad3(FGwL.kd.k, FGwL.kd.m, FGwL.ku.m) && notNullDef(FGwL.ku.k))
        FGwL.Lambda = LambdaHalbgesp(FGwL.ku.k, FGwL.ku.m, FGwL.kd.k, FGwL.kd.m);
}

void TtbVDim::CalcQ()
{
    // For a typed inflow both Q and QPlus stay as FeldExit set them; CalcQPlus returns on the same
    // mark.
    if (FBauGr.getInfo(TBauGr::infoQEing)) return;
    const double R = FBauGr.GetRw();
    const double ARe = FBauGr.ErsR;
    const int GwT = FGwL.GwT;
    // Dupuit's formulas divide by the logarithm of R to ARe, so for GwT 1 to 3 R must be the
    // larger: R 20 m with ARe 30 m gives no inflow. GwT 4 does not use R in its formula and GwT 5
    // computes by layers, so both skip this comparison.
    if (!(notBad(R) && R > 0) || (notBad(ARe) && ARe == 0) || (GwT >= 1 && GwT <= 3 && !(R > ARe))) {
        FBauGr.Q = cUndef;
        return;
    }
    // CalcQSch writes Q itself, already in the display unit, so the conversion at the end must not
    // be applied to it.
    if (GwT == 5) {
        CalcQSch();
        return;
    }
    const double k = FGwL.kd.k;
    const double s = FBauGr.hAbs;
    double Q = cUndef;
    switch (GwT) {
    case 1:
        Q = QDupuitFrei(k, s, FBrAnl.hTa, ARe, R, FBauGr.mitWeyrauch);
        break;
    case 2:
        Q = QDupuitGesp(k, s, FGwL.mEff, ARe, R, FBauGr.mitWeyrauch);
        break;
    case 3:
        Q = QDupuitUebergang(k, FGwL.ku.m, s, FBrAnl.hTa, ARe, R, FBauGr.mitWeyrauch);
        break;
    case 4:
        Q = QHalbgesp(k, FGwL.mEff, FGwL.ku.k, FGwL.ku.m, s, ARe);
        break;
    default:
        break;
    }
    if (!std::isfinite(Q)) Q = cUndef;
    // The formulas return m³/s, and 0.01 m³/s becomes 36 m³/h. The undefined marker is kept out of
    // the conversion because scaling would turn it into an ordinary number.
    FBauGr.Q = ProStundeWenn(Q, FOpt.qStd && notBad(Q));
}

void TtbVDim::CalcQSch()
{
    // Layers count from 1 here, while Berechne addresses the same six as array places 0 to 5.
    for (std::uint8_t i = 1; i <= 6; ++i)
        CalcQSchicht(FBauGr, FBrAnl.hTa, FBrAnl.cRwSi, FGwL, i, FOpt.qStd);
    CalcQSchMw(FBauGr, FBrAnl, FGwL, FOpt.qStd);
    // The sum over the layers is used when QSchVollst accepts them. Otherwise Q falls back to the
    // inflow from the mean value, and QSchGes is emptied so that no partial sum stands there.
    if (QSchVollst(FBauGr, FGwL.ku)) {
        SummeQSch(FBauGr);
        FBauGr.Q = FBauGr.QSchGes;
    }
    else {
        FBauGr.QSchGes = cUndef;
        FBauGr.Q = FBauGr.QSchMw;
    }
}

bool TtbVDim::QSchVollstaendig() const
{
    return FGwL.GwT == 5 && QSchVollst(FBauGr, FGwL.ku);
}

void TtbVDim::CalcZuUnvk()
{
    // A typed percentage has no case here and stays as it is. The three formulas also leave the
    // old surcharge standing when TSt is undefined.
    switch (FBrAnl.getUnvkArt()) {
    case TBrAnl::infoUnvkBreitenoeder:
        CalcZuBreitenoeder();
        break;
    case TBrAnl::infoUnvkForchheimer:
        CalcZuForchheimer();
        break;
    case TBrAnl::infoUnvkFaustformel:
        CalcZuFaustformel();
        break;
    default:
        break;
    }
}

void TtbVDim::CalcZuBreitenoeder()
{
    if (istBad(FGwL.TSt)) return;
    FBauGr.zuUnvk = ZuUnvkBreitenoeder(FBrAnl.hTa, FGwL.TSt, FBauGr.hAbs);
}

void TtbVDim::CalcZuForchheimer()
{
    if (istBad(FGwL.TSt)) return;
    FBauGr.zuUnvk = ZuUnvkForchheimer(FBrAnl.hTa, FGwL.TSt, FBauGr.hAbs);
}

void TtbVDim::CalcZuFaustformel()
{
    if (istBad(FGwL.TSt)) return;
    // Needs no hAbs, which is why PruefeUnvollk can offer this method while Forchheimer is still
    // unavailable.
    FBauGr.zuUnvk = ZuUnvkFaustformel(FBrAnl.hTa, FGwL.TSt);
}

void TtbVDim::CalcZuSpW()
{
    // An undefined zuSpW stays undefined: this step updates an existing surcharge and does not
    // introduce one. TSt 0 is refused because it is the divisor below.
    if (FBauGr.getInfo(TBauGr::infoZuSpW) || istBad3(FBauGr.tSpW, FGwL.TSt, FBauGr.zuSpW) || FGwL.TSt == 0)
        return;
    const double x = ZuSpW(FBauGr.tSpW / FGwL.TSt);
    // The tolerance keeps small rounding differences from replacing the stored value and marking
    // the project as changed.
    if (notBad(x) && Ungleich(x, FBauGr.zuSpW, 0.01)) {
        FBauGr.zuSpW = x;
        FChanged = true;
    }
}

void TtbVDim::CalcQPlus()
{
    if (FBauGr.getInfo(TBauGr::infoQEing)) return;
    // PlusZuschlag works on the surcharges stored in FBauGr, so they have to be current. A
    // missing, zero or negative Q gives no QPlus.
    FBauGr.QPlus = Pos(FBauGr.Q) ? FBauGr.PlusZuschlag(FBauGr.Q, FOpt.BrT) : cUndef;
}

void TtbVDim::CalcQErf()
{
    // Shares the inflow evenly: 36 m³/h over 4 wells is 9 m³/h each. With no wells it is
    // undefined, which also stops CalcSeb and CalcFilter.
    FBrAnl.qErf = (Pos(FBauGr.QPlus) && FBrAnl.BrZ > 0) ? FBauGr.QPlus / FBrAnl.BrZ : cUndef;
}

void TtbVDim::CalcSeb()
{
    // A single well gets 0 rather than undefined, because CalcFilter needs a defined seb to go on.
    if (FBrAnl.BrZ == 1) {
        FBrAnl.seb = 0;
        return;
    }
    FBrAnl.seb = cUndef;
    if (FBrAnl.BrZ == 0) return;
    const double k = FGwL.get_kseb();
    if (istBad(FBrAnl.qErf) || !Pos(k)) return;
    double q = ProSekWenn(FBrAnl.qErf, FOpt.qStd);
    // qErf contains the surcharges, but this formula is meant to work without the one for
    // incomplete wells. A typed Q had none added, so nothing is taken off.
    if (!FBauGr.getInfo(TBauGr::infoQEing)) q = OhneZuschlag(FBauGr.zuUnvk, q);
    const double cSeb = FBrAnl.cSeb;
    if (istBad(cSeb) || !Pos(FBrAnl.dBrWi) || !Pos(FBrAnl.BrAbst)) return;
    double s = cUndef;
    // GwT 1 and 5 use the free-surface formula with hTa and hAbs; the others use the confined one
    // and need a positive mEff.
    if (FGwL.GwT == 1 || FGwL.GwT == 5) {
        if (notBad2(FBrAnl.hTa, FBauGr.hAbs))
            s = sEBFrei(k, FBrAnl.hTa, FBauGr.hAbs, q, FBrAnl.BrAbst, FBrAnl.dBrWi, cSeb);
    }
    else if (notBad(FGwL.kd.m)) {
        if (Pos(FGwL.mEff)) s = sEBGesp(k, FGwL.mEff, q, FBrAnl.BrAbst, FBrAnl.dBrWi, cSeb);
    }
    // An undefined seb makes CalcFilter stop after the required filter length.
    FBrAnl.seb = std::isfinite(s) ? s : cUndef;
}

void TtbVDim::CalcFilter()
{
    // All five results are emptied first, since each early return below would otherwise leave
    // figures from an earlier run.
    FBrAnl.hStrErf = FBrAnl.qVhd = FBrAnl.hStrVhd = FBrAnl.hStrRes = FBrAnl.qSich = cUndef;
    if (!Pos(FBauGr.QPlus)) return;
    const double k = FGwL.get_kseb();
    if (istBad(FBrAnl.qErf) || !Pos(FBrAnl.dBrWi) || !Pos(k)) return;
    // Computed before seb is checked, so the required length is available even if the available
    // one cannot be found.
    FBrAnl.hStrErf = hStrErfSichardt(ProSekWenn(FBrAnl.qErf, FOpt.qStd), FBrAnl.dBrWi, k);
    if (!(notBad(FBrAnl.seb) && FBrAnl.seb >= 0 && Pos(FBauGr.Q))) return;
    if (istBad2(FBrAnl.hTa, FBauGr.hAbs)) return;
    // Water left at the well: hTa 12 m, hAbs 5 m and seb 2 m leave 5 m. An mEff of 4 m then limits
    // the filter to 4 m, and for BrT 3 a FilLen of 3 m limits it to 3 m.
    const double h = FBrAnl.hTa - FBauGr.hAbs - FBrAnl.seb;
    if (h < 0) {
        FBrAnl.hStrVhd = 0;
        return;
    }
    double hv = notBad(FGwL.mEff) ? std::min(FGwL.mEff, h) : h;
    if (FOpt.BrT == 3 && notBad(FBrAnl.FilLen)) hv = std::min(hv, FBrAnl.FilLen);
    FBrAnl.hStrVhd = hv;
    // Both lengths are rounded before subtracting, so the reserve equals the difference of the
    // figures at two decimals: 4.004 and 3.996 give 0, not 0.008. SucheBrZ decides by the sign of
    // this value.
    FBrAnl.hStrRes = RoundToDec(hv, 2) - RoundToDec(FBrAnl.hStrErf, 2);
    FBrAnl.qVhd = ProStundeWenn(QFassung(FBrAnl.dBrWi, hv, k), FOpt.qStd);
    FBrAnl.qSich = notBad2(FBrAnl.qVhd, FBrAnl.qErf) ? FBrAnl.qVhd - FBrAnl.qErf : cUndef;
}

void TtbVDim::CalcQLuft()
{
    if (FBrAnl.BrT != 2) return;
    // A typed total stays, and just the share per well follows the well count.
    if (FBrAnl.getInfo(TBrAnl::infoQLuft)) {
        if (FBrAnl.BrZ > 0 && notBad(FBrAnl.QLuft)) FBrAnl.qLuft1 = FBrAnl.QLuft / FBrAnl.BrZ;
        return;
    }
    // The air formulas take hAbs and seb together, so this step must come after CalcSeb. CalcPu
    // combines them in the same way for the reverse calculation.
    const double s = SummePos(FBauGr.hAbs, FBrAnl.seb);
    // The air demand takes the outer diameter; an undefined effective one means no well size.
    if (notBad4(FGwL.kd.k, FBrAnl.dBrWi, FBrAnl.hTa, FBrAnl.pu) && notBad(s) && Pos(FGwL.kd.k) &&
        Pos(FBrAnl.dBr)) {
        FBrAnl.QLuft = QLuftBedarf(FGwL.kd.k, FBrAnl.dBr, s, FBrAnl.pu);
        if (!std::isfinite(FBrAnl.QLuft)) FBrAnl.QLuft = cUndef;
        FBrAnl.qLuft1 = (FBrAnl.BrZ > 0 && notBad(FBrAnl.QLuft)) ? FBrAnl.QLuft / FBrAnl.BrZ : cUndef;
    }
    else {
        FBrAnl.QLuft = cUndef;
        FBrAnl.qLuft1 = cUndef;
    }
}

// ---------------------------------------------------------------------------------------------
// Outside the chain

void TtbVDim::CalcPu()
{
    // Reverse of CalcQLuft: finds the pu that belongs to a typed air flow. With an input missing,
    // pu stays unchanged.
    const double s = SummePos(FBauGr.hAbs, FBrAnl.seb);
    if (notBad4(FGwL.kd.k, FBrAnl.hTa, FBrAnl.seb, FBrAnl.QLuft) && notBad(s) && Pos(FGwL.kd.k) &&
        Pos(FBrAnl.dBr)) {
        const double pu = puAusQLuft(FGwL.kd.k, FBrAnl.dBr, s, FBrAnl.QLuft);
        FBrAnl.pu = std::isfinite(pu) ? pu : cUndef;
    }
}

void TtbVDim::CalcZuVak()
{
    if (FOpt.BrT != 2) return;
    // Tested before the typed surcharge, so an emptied pu removes that one too. With pu present,
    // zuVakArt 3 protects the typed value.
    if (istBad(FBrAnl.pu)) {
        FBauGr.zuVak = cUndef;
        FBauGr.zuVakArt = 0;
        return;
    }
    if (FBauGr.zuVakArt == 3) return;
    // The formula needs hAbs as a depth. Remembering the state lets the method run on either form
    // and hand the records back as it found them.
    const bool warNN = FIstNN;
    if (warNN) AusNN();
    FBauGr.zuVak = ZuVakKovacs(FBrAnl.pu, FBauGr.hAbs);
    FBauGr.zuVakArt = 1;
    if (warNN) ZuNN();
}

void TtbVDim::CalcmEff()
{
    // Must be called again after a change of hTa, TSt, a layer thickness or the aquifer type,
    // because the chain reads mEff without renewing it.
    FGwL.mEff = FGwL.get_mEff(FBrAnl.hTa, FIstNN);
    Endlich(FGwL.mEff);
}

std::int32_t TtbVDim::mEffFarbe() const
{
    return Pos(FGwL.mEff) ? cTbNormal : cTbRot;
}

void TtbVDim::CalcHAbs()
{
    ::CalcHAbs(FBauGr);
}

void TtbVDim::CalcKuM()
{
    // The thicknesses add up to TSt, and this fills ku.m with the rest: TSt 20 m and kd.m 12 m
    // give 8 m, or 5 m if the offset mark is set and the layers sum to 3 m. It works on depths, so
    // it does nothing while the records hold heights.
    if (FIstNN || (notBad(FGwL.TSt) && FGwL.TSt == 0)) return;
    if (FGwL.ku.GetInfo(TBSch::infoOffset) && notBad(FGwL.ku.m)) {
        const double sum = SchichtSumme6(FGwL.ku);
        if (notBad3(FGwL.TSt, FGwL.kd.m, sum)) FGwL.ku.m = FGwL.TSt - FGwL.kd.m - sum;
    }
    else if (notBad2(FGwL.kd.m, FGwL.TSt)) {
        FGwL.ku.m = FGwL.TSt - FGwL.kd.m;
    }
}

void TtbVDim::CalcKdM()
{
    // Counterpart of CalcKuM. Leaving one thickness field adjusts the other, so the value just
    // typed stays. Without the offset mark this applies to the types accepted by istGespTyp.
    if (FIstNN || (notBad(FGwL.TSt) && FGwL.TSt == 0)) return;
    if (FGwL.ku.GetInfo(TBSch::infoOffset)) {
        const double sum = SchichtSumme6(FGwL.ku);
        if (notBad3(FGwL.TSt, FGwL.ku.m, sum)) FGwL.kd.m = FGwL.TSt - FGwL.ku.m - sum;
    }
    else if (istGespTyp(FGwL.GwT) && notBad2(FGwL.ku.m, FGwL.TSt)) {
        FGwL.kd.m = FGwL.TSt - FGwL.ku.m;
    }
}

void TtbVDim::CheckGwT()
{
    if (FGwL.GwT != 2 && FGwL.GwT != 3) return;
    const bool warNN = FIstNN;
    if (warNN) AusNN();
    const double s = FBauGr.tSohle;
    const double mu = FGwL.ku.m;
    // A bottom at 6 m under a cover of 4 m reaches the permeable layer, so the transition formulas
    // are offered. If the user declines, GwT stays 2 and the question returns at the next check.
    if (FGwL.GwT == 2 && notBad2(mu, s) && mu < s) {
        if (Prompt().YesNo(
                "Die Absenkung erfasst den durchlässigen Horizont. Formeln für den Übergang zwischen "
                "gespanntem und freiem Leiter benutzen?") == mrYes)
            FGwL.GwT = 3;
    }
    else if (FGwL.GwT == 3 && notBad2(mu, s) && mu >= s) {
        Prompt().Info("Die Absenkung erfasst den durchlässigen Horizont nicht. Es werden die Formeln für "
                      "gespannten Leiter benutzt.");
        FGwL.GwT = 2;
    }
    // A separate test, because the question above may just have set GwT to 3. The transition
    // applies to complete wells, so incomplete ones go back to 2.
    if (FGwL.GwT == 3 && FBrAnl.istUnvollk(FGwL.TSt)) {
        Prompt().Info(
            "Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich.");
        FGwL.GwT = 2;
    }
    if (warNN) ZuNN();
}

bool TtbVDim::GwTWechselMoeglich() const
{
    // The method is const and the comparison needs depths, so a copy is converted.
    TtbVDim t = *this;
    t.AusNN();
    const double s = t.FBauGr.tSohle;
    const double mu = t.FGwL.ku.m;
    if (t.FBrAnl.istUnvollk(t.FGwL.TSt) || istBad2(s, mu)) return false;
    return mu <= s || t.FGwL.GwT == 3;
}

TtbUnvk TtbVDim::PruefeUnvollk()
{
    // The test runs on a converted copy, but for complete wells the real records below lose their
    // surcharge and method. It must therefore run after each change of TSt or hTa.
    TtbVDim t = *this;
    t.AusNN();
    TtbUnvk u;
    if (t.FBrAnl.istUnvollk(t.FGwL.TSt)) {
        u.FeldAktiv = true;
        u.Forchheimer = notBad3(t.FGwL.TSt, t.FBrAnl.hTa, t.FBauGr.hAbs);
        u.Faustformel = notBad2(t.FGwL.TSt, t.FBrAnl.hTa);
        u.Eingabe = true;
    }
    else {
        FBauGr.zuUnvk = cUndef;
        FBrAnl.setUnvkArt(240);
    }
    return u;
}

// ---------------------------------------------------------------------------------------------
// Automatic well count

bool TtbVDim::BrZBerechenbar() const
{
    return Pos(FBrAnl.dBr) && Pos(FBauGr.Q) && !FEndetMitCancel;
}

bool TtbVDim::BerechneBrZ()
{
    if (!BrZBerechenbar()) return false;
    // The automatic mark is off during the search and is put back whether the search succeeds or
    // fails.
    const bool auto128 = FBrAnl.getInfo(TBrAnl::infoBrzAuto);
    FBrAnl.clearInfo(TBrAnl::infoBrzAuto);
    const bool ok = SucheBrZ();
    if (auto128) FBrAnl.setInfo(TBrAnl::infoBrzAuto);
    return ok;
}

bool TtbVDim::SucheBrZ()
{
    const bool nn = FOpt.mitNN;
    if (nn) AusNN();
    const std::uint16_t eingang = FBrAnl.BrZ;
    FLetzteDurchgaenge = 0;
    // Shared way out for a failed search: shows the message, puts back the given well count and
    // recomputes, so all results match that count again.
    auto fehlschlag = [&](std::uint16_t start) {
        if (nn) ZuNN();
        Prompt().Info(cBrZNichtText);
        FBrAnl.BrZ = start;
        Berechne();
        return false;
    };
    if (FBrAnl.BrZ == 0) {
        const double q = ProSekWenn(FBauGr.Q, FOpt.qStd);
        const double n =
            BrZErf(FGwL.GwT, q, FBrAnl.dBrWi / 2, FBrAnl.hTa, FBauGr.hAbs, FBauGr.ErsR, FGwL.ku.m, FGwL.kd.k);
        // Too large an estimate is refused before the cast, which would wrap it into a wrong
        // 16-bit count. A valid one is cut to whole wells: 7.8 starts the search at 7.
        if (notBad(n) && std::isfinite(n) && n >= 1) {
            // The estimate must fit the spin edit's range.
            if (n >= cBrZMax + 1) return fehlschlag(eingang);
            FBrAnl.BrZ = static_cast<std::uint16_t>(Trunc(n));
            CalcQErf();
            CalcFilter();
        }
    }
    // Taken after the estimate, so a later failure returns to the estimated count and not to 0.
    const std::uint16_t start = FBrAnl.BrZ;
    int pass = 0;
    double r = cUndef;
    for (;;) {
        ++pass;
        r = FBrAnl.hStrRes;
        // Positive reserve removes a well, otherwise one is added. With reserves of 1.2 m at 8
        // wells, 0.4 at 7 and -0.3 at 6, the count goes 8, 7, 6, 7 and stops there, the smallest
        // count that is enough.
        const int neu = r > 0 ? FBrAnl.BrZ - 1 : FBrAnl.BrZ + 1;
        if (neu < 0 || neu > cBrZMax) {
            FLetzteDurchgaenge = pass;
            return fehlschlag(start);
        }
        FBrAnl.BrZ = static_cast<std::uint16_t>(neu);
        Berechne();
        // Ends on an upward step alone: the count before had no positive reserve and the new one
        // is not negative.
        if (notBad(FBrAnl.hStrRes) && FBrAnl.hStrRes >= 0 && r <= 0) break;
        // Stops a search whose reserve does not cross zero; the test after the loop reports it as
        // failed.
        if (pass > 200) break;
    }
    FLetzteDurchgaenge = pass;
    if (pass > 200) return fehlschlag(start);
    if (notBad(r) && r == 0 && FBrAnl.BrZ < cBrZMax) {
        FBrAnl.BrZ = static_cast<std::uint16_t>(FBrAnl.BrZ + 1);
        Berechne();
    }
    if (nn) ZuNN();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Field exits

void TtbVDim::BerechneNachExit()
{
    if (BrZAuto() && !FBrZDoAuto) {
        // Marks a running automatic search so that it is not started a second time from within.
        FBrZDoAuto = true;
        BerechneBrZ();
        // Still needed after the search, which returns without computing anything when dBr or Q is
        // missing.
        Berechne();
        FBrZDoAuto = false;
    }
    else {
        Berechne();
    }
}

TtbExit TtbVDim::FeldExit(TtbFeld f, double Wert)
{
    TtbExit e;
    // The cases below compare and subtract depths. Wert is read for ErsR, Q, dBrWirk, BrAbst,
    // zuUnvk and QLuft; for the other fields the records already hold the new input.
    AusNN();
    const int GwT = FGwL.GwT;
    switch (f) {
    case TtbFeld::GrL:
    case TtbFeld::GrB:
        NullLeert(FBauGr.GrB);
        NullLeert(FBauGr.GrL);
        break;
    case TtbFeld::ErsR:
        FBauGr.ErsRArt = 3;
        FBauGr.ErsR = Wert;
        NullLeert(FBauGr.ErsR);
        // An emptied radius returns to method 1, the equivalent circle, so the chain computes it
        // again.
        if (istBad(FBauGr.ErsR)) FBauGr.ErsRArt = 1;
        break;
    case TtbFeld::Q:
        FBauGr.Q = Wert;
        NullLeert(FBauGr.Q);
        if (notBad(FBauGr.Q)) {
            FBauGr.setInfo(TBauGr::infoQEing);
            // A typed inflow counts as complete, with no surcharge added. Emptying the field hands
            // Q and QPlus back to the chain.
            FBauGr.QPlus = FBauGr.Q;
        }
        else {
            FBauGr.clearInfo(TBauGr::infoQEing);
        }
        break;
    case TtbFeld::tSohle:
    case TtbFeld::cSohle:
        // For GwT 1 and 5 hAbs follows from the pit bottom and must be renewed before the
        // immersion check and the vacuum surcharge use it.
        if (GwT == 1 || GwT == 5) CalcHAbs();
        if (CheckEintauchtiefe(FBauGr.hAbs, FBrAnl.hTa, FGwL)) e.Fokus = TtbFeld::tSohle;
        CheckGwT();
        if (istVakuum()) CalcZuVak();
        break;
    case TtbFeld::hAbs:
        if (CheckEintauchtiefe(FBauGr.hAbs, FBrAnl.hTa, FGwL)) e.Fokus = TtbFeld::hAbs;
        break;
    case TtbFeld::kuk:
        NullLeert(FGwL.ku.k);
        FGwL.ku.kWk.Herk = GwT == 5 ? 64 : 1;
        FGwL.ku.ClearInfo(TBSch::infoTerzaghi);
        break;
    case TtbFeld::kum:
        CalcKdM();
        CheckGwT();
        // Comes last because both the thickness and the aquifer type may have changed just before.
        CalcmEff();
        break;
    case TtbFeld::kdk:
        NullLeert(FGwL.kd.k);
        // Records where the k value comes from. For GwT 5, 2 stands for typed, while Popup ticks
        // the mean value for 1 and the chosen soil for 4.
        FGwL.kd.kWk.Herk = GwT == 5 ? 2 : 1;
        FGwL.kd.ClearInfo(TBSch::infoTerzaghi);
        break;
    case TtbFeld::kdm:
        CalcKuM();
        CheckGwT();
        CalcmEff();
        break;
    case TtbFeld::kSeb:
        NullLeert(FGwL.ku.kWk.k);
        FGwL.ku.kWk.Herk = 64;
        break;
    case TtbFeld::TSt:
        NullLeert(FGwL.TSt);
        if (CheckEintauchtiefe(FBauGr.hAbs, FBrAnl.hTa, FGwL))
            e.Fokus = TtbFeld::TSt;
        else
            CheckGwT();
        PruefeUnvollk();
        CalcKdM();
        CalcmEff();
        break;
    case TtbFeld::hTa:
        NullLeert(FBrAnl.hTa);
        CalcmEff();
        if (CheckEintauchtiefe(FBauGr.hAbs, FBrAnl.hTa, FGwL)) e.Fokus = TtbFeld::hTa;
        PruefeUnvollk();
        CheckGwT();
        // Repeated because CheckGwT may have changed the type; the first call supplied the
        // immersion check.
        CalcmEff();
        break;
    case TtbFeld::dBr:
        NullLeert(FBrAnl.dBr);
        if (notBad(FBrAnl.dBr) && istBad(FBrAnl.dFil)) {
            TBrRec r;
            r.Init();
            r.Typ = FOpt.BrT;
            r.DA = FBrAnl.dBr;
            // With no filter diameter yet, the well list is searched for the outer one. A hit
            // fills in dFil and moves the focus on to the well count.
            if (SelectBrTypWert(r, CfgIni)) {
                FBrAnl.dFil = r.DI;
                e.dFilGezeigt = true;
                e.Fokus = TtbFeld::BrZ;
            }
        }
        break;
    case TtbFeld::dFil:
        NullLeert(FBrAnl.dFil);
        if (istBad(FBrAnl.dFil) && notBad(FBrAnl.dBr)) {
            // An emptied filter diameter becomes half the outer one: 0.6 m gives 0.3 m.
            FBrAnl.dFil = FBrAnl.dBr / 2;
            e.dFilGezeigt = true;
        }
        break;
    case TtbFeld::dBrWirk:
        FBrAnl.dBrWi = Wert;
        NullLeert(FBrAnl.dBrWi);
        if (notBad(FBrAnl.dBrWi)) {
            // The chain derives dBrWi from pu again, so the typed diameter has to be carried over
            // into pu.
            FBrAnl.pu = Pos(FBrAnl.dBr) ? puAusRWirk(FBrAnl.dBrWi, FBrAnl.dBr) : cUndef;
            FBrAnl.setInfo(TBrAnl::infodBrWi);
            FBrAnl.clearInfo(TBrAnl::infoQLuft);
        }
        else {
            CalcdBrWirk();
            FBrAnl.clearInfo(TBrAnl::infodBrWi);
        }
        break;
    case TtbFeld::BrZ:
        // A new well count makes a typed spacing obsolete, so the chain computes it again.
        FBrAnl.clearInfo(TBrAnl::infoBrAbst);
        if (BrZAuto() && !FBrZDoAuto) {
            FBrZDoAuto = true;
            BerechneBrZ();
            FBrZDoAuto = false;
        }
        break;
    case TtbFeld::BrAbst:
        FBrAnl.BrAbst = Wert;
        NullLeert(FBrAnl.BrAbst);
        if (notBad(FBrAnl.BrAbst))
            FBrAnl.setInfo(TBrAnl::infoBrAbst);
        else
            FBrAnl.clearInfo(TBrAnl::infoBrAbst);
        break;
    case TtbFeld::pu:
        NullLeert(FBrAnl.pu);
        // Pressure, effective diameter and air flow depend on each other, and the last one typed
        // leads. The marks of the other two are dropped here.
        FBrAnl.clearInfo(TBrAnl::infoQLuft | TBrAnl::infodBrWi);
        if (istVakuum()) CalcZuVak();
        break;
    case TtbFeld::zuLeer:
        NullLeert(FBauGr.zuLeP);
        break;
    case TtbFeld::zuUnvk:
        FBrAnl.setUnvkArt(TBrAnl::infoUnvkEingabe);
        FBauGr.zuUnvk = Wert;
        NullLeert(FBauGr.zuUnvk);
        if (istBad(FBauGr.zuUnvk)) FBrAnl.setUnvkArt(240);
        break;
    case TtbFeld::zuVak:
        NullLeert(FBauGr.zuVak);
        FBauGr.zuVakArt = notBad(FBauGr.zuVak) ? 3 : 0;
        break;
    case TtbFeld::QLuft:
        FBrAnl.QLuft = Wert;
        NullLeert(FBrAnl.QLuft);
        if (istBad(FBrAnl.QLuft)) {
            FBrAnl.pu = cUndef;
            FBrAnl.clearInfo(TBrAnl::infoQLuft);
        }
        else {
            FBrAnl.setInfo(TBrAnl::infoQLuft);
            FBrAnl.clearInfo(TBrAnl::infodBrWi);
        }
        // Uses the seb of the previous run, since the chain follows after this switch.
        CalcPu();
        e.Fokus = TtbFeld::pu;
        break;
    default:
        break;
    }
    BerechneNachExit();
    if (FOpt.mitNN) ZuNN();
    e.BrZBerechnen = FBrAnl.BrZ == 0;
    // Large hourly flows change unit by themselves: 10080 m³/h is then shown as 2.8 m³/s.
    e.QWechsel = FOpt.qStd && notBad(FBauGr.QPlus) && FBauGr.QPlus > FQWechsel;
    if (e.QWechsel) WechsleQEinheit();
    return e;
}

void TtbVDim::BrZGeaendert(int n)
{
    // Limited before the cast, as -1 would otherwise become a huge unsigned count.
    FBrAnl.BrZ = static_cast<std::uint16_t>(std::clamp(n, 0, cBrZMax));
    Berechne();
}

// ---------------------------------------------------------------------------------------------
// Popup and menu actions

void TtbVDim::ErsRBerechnen(int Art)
{
    FBauGr.ErsRArt = static_cast<std::uint8_t>(Art);
    Berechne();
}

void TtbVDim::QBerechnen()
{
    // The chain skips a typed inflow, so dropping the mark is what allows it to compute Q again.
    FBauGr.clearInfo(TBauGr::infoQEing);
    Berechne();
}

void TtbVDim::BrAbstBerechnen()
{
    FBrAnl.clearInfo(TBrAnl::infoBrAbst);
    Berechne();
}

void TtbVDim::QLuftBerechnen()
{
    FBrAnl.clearInfo(TBrAnl::infoQLuft);
    Berechne();
}

void TtbVDim::NachKovacs()
{
    const bool warNN = FIstNN;
    AusNN();
    // Unlike CalcZuVak, this replaces a typed surcharge as well, since the user asked for the
    // formula.
    if (notBad2(FBrAnl.pu, FBauGr.hAbs)) {
        FBauGr.zuVak = ZuVakKovacs(FBrAnl.pu, FBauGr.hAbs);
        FBauGr.zuVakArt = 1;
    }
    if (warNN) ZuNN();
    Berechne();
}

void TtbVDim::kAlsMittelwert(bool kSeb)
{
    if (kSeb) {
        FGwL.ku.kWk.k = FGwL.ku.k;
        FGwL.ku.kWk.Herk = 32;
    }
    else {
        FGwL.kd.k = FGwL.ku.k;
        FGwL.kd.kWk.Herk = 1;
    }
    Berechne();
}

void TtbVDim::kUntersteSchicht()
{
    const bool warNN = FIstNN;
    AusNN();
    // The layer is looked up by hTa as a depth, hence the conversion around it.
    FGwL.ku.kWk.k = kSchichtBeiTiefe(FGwL.ku, FBrAnl.istUnvollk(FGwL.TSt), FBrAnl.hTa);
    FGwL.ku.kWk.Herk = 16;
    if (warNN) ZuNN();
    Berechne();
}

void TtbVDim::Neuberechnung(std::uint8_t StdErsRArt)
{
    FBrAnl.clearInfo(TBrAnl::infoBrAbst | TBrAnl::infoQLuft);
    FBauGr.clearInfo(TBauGr::infoQEing);
    // A typed radius is given up when both pit sides are known; without them it could not be
    // computed and would be lost.
    if (FBauGr.ErsRArt == 3 && notBad2(FBauGr.GrB, FBauGr.GrL)) FBauGr.ErsRArt = StdErsRArt;
    Berechne();
}

void TtbVDim::UnvkMethode(std::uint8_t Art)
{
    const bool warNN = FIstNN;
    AusNN();
    if (Art == TBrAnl::infoUnvkForchheimer) CalcZuForchheimer();
    if (Art == TBrAnl::infoUnvkBreitenoeder) CalcZuBreitenoeder();
    if (Art == TBrAnl::infoUnvkFaustformel) CalcZuFaustformel();
    if (Art != TBrAnl::infoUnvkForchheimer) FChanged = true;
    // The method is recorded when a surcharge is present; otherwise the earlier method stays in
    // force for the chain.
    if (notBad(FBauGr.zuUnvk)) FBrAnl.setUnvkArt(Art);
    if (warNN) ZuNN();
    Berechne();
}

bool TtbVDim::WechsleHoehensystem()
{
    // NN heights are measured from OkG, so without it the switch is refused and nothing changes.
    if (istBad(FGwL.OkG)) {
        Prompt().Error(cOkGFehltText);
        return false;
    }
    if (FOpt.mitNN)
        AusNN();
    else
        ZuNN();
    FOpt.mitNN = !FOpt.mitNN;
    return true;
}

void TtbVDim::WechsleEE()
{
    FOpt.mitEE = !FOpt.mitEE;
}

void TtbVDim::WechsleQEinheit()
{
    BrAnlQEinheitWechseln(FOpt.qStd, FBrAnl, FBauGr);
}

void TtbVDim::BrZAutoUmschalten()
{
    if (BrZAuto()) {
        FBrAnl.clearInfo(TBrAnl::infoBrzAuto);
        return;
    }
    FBrAnl.setInfo(TBrAnl::infoBrzAuto);
    // Switching on starts a search at once, while switching off above leaves the present count
    // alone.
    FBrZDoAuto = true;
    BerechneBrZ();
    FBrZDoAuto = false;
}

void TtbVDim::FeldLeeren(TtbFeld f)
{
    // Just empties the value; everything derived from it stays old until the chain runs again.
    if (f == TtbFeld::TSt) FGwL.TSt = cUndef;
    if (f == TtbFeld::tSohle) FBauGr.tSohle = cUndef;
    if (f == TtbFeld::hTa) FBrAnl.hTa = cUndef;
}

TtbFeld TtbVDim::kListeFeld(bool ku) const
{
    if (FGwL.GwT == 5) return ku ? TtbFeld::kdk : TtbFeld::kSeb;
    return ku ? TtbFeld::kuk : TtbFeld::kdk;
}

TBodenRec TtbVDim::BodenFuer(TtbFeld f) const
{
    const TBSchPrim& L = f == TtbFeld::kdk ? FGwL.kd.kWk : FGwL.ku.kWk;
    TBodenRec r;
    r.Init();
    r.Beschr = L.Beschr.str();
    r.KrzBez = L.KrzBez.str();
    // kuk and kSeb share the soil texts in ku.kWk but have separate k values.
    r.DinK = f == TtbFeld::kuk ? FGwL.ku.k : f == TtbFeld::kdk ? FGwL.kd.k : FGwL.ku.kWk.k;
    return r;
}

void TtbVDim::UebernimmBoden(TtbFeld f, const TBodenRec& R)
{
    switch (f) {
    case TtbFeld::kuk:
        BodenZuBSch(R, FGwL.ku, true);
        break;
    case TtbFeld::kdk:
        BodenZuBSch(R, FGwL.kd, true);
        if (FGwL.GwT == 5) FGwL.kd.kWk.Herk = 4;
        break;
    case TtbFeld::kSeb:
        BodenZuBSchPrim(R, FGwL.ku.kWk);
        // Marks the value as chosen from the soil list, which is what Popup ticks for this field.
        FGwL.ku.kWk.Herk = 128;
        break;
    default:
        break;
    }
}

TBrRec TtbVDim::AktBrTyp() const
{
    TBrRec r;
    r.Init();
    r.Typ = FOpt.BrT;
    r.DA = FBrAnl.dBr;
    r.DI = FBrAnl.dFil;
    if (FOpt.BrT == 3) r.FilLen = FBrAnl.FilLen;
    return r;
}

bool TtbVDim::UebernimmBrTyp(const TBrRec& R)
{
    const TBrRec alt = AktBrTyp();
    // AktBrTyp starts from Init and fills FilLen for BrT 3 alone, so R has to be built the same
    // way for an unchanged choice to compare equal.
    if (!MemUngleich(alt, R)) return false;
    FBrAnl.dBr = R.DA;
    FBrAnl.dBrWi = R.DA;
    FBrAnl.dFil = R.DI;
    if (FOpt.BrT == 3) FBrAnl.FilLen = R.FilLen;
    FChanged = true;
    Berechne();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Display data

TtbMenues TtbVDim::EnableMenus() const
{
    TtbMenues m;
    const int GwT = FGwL.GwT;
    const bool q = Pos(FBauGr.Q);
    m.miAbsX = q;
    m.miQSch = GwT == 5 && q;
    m.miQGes = q;
    // A single well is left out because its seb is fixed at 0.
    m.miBrZsEB = q && FBrAnl.BrZ > 1 && notBad(FBrAnl.seb);
    m.mi_sMax = q && (GwT == 1 || GwT == 2 || GwT == 4);
    m.miDavid = notBadArr({FGwL.TSt, FBauGr.hAbs, FGwL.kd.k, FBauGr.Rw, FBauGr.GrB, FBauGr.GrL});
    m.miParamVar = (GwT >= 1 && GwT <= 3) && q;
    m.miVorlZeit = keinSiSchl(GwT, FOpt.BrT) && q;
    m.miRwT = m.miVorlZeit;
    m.TBkuInfo = notBad(FGwL.ku.k);
    m.TBkdInfo = notBad(FGwL.kd.k);
    m.TBBrAbstInfo = notBad(FBrAnl.BrAbst);
    m.TBAreInfo = notBad(FBauGr.ErsR);
    return m;
}

TtbMarke TtbVDim::VglWertMarke() const
{
    if (istBad(FVglWert)) return {cTbGruen, false, 0};
    // From 1 upward the value is fine. Between 0 and 1 it passes for RwArt 3 alone: 0.8 is green
    // there and red with a warning for other kinds.
    if (FVglWert >= 1 || (FVglWert > 0 && FBauGr.RwArt == 3)) return {cTbGruen, false, 16};
    return {cTbRot, true, 40};
}

TtbMarke TtbVDim::ReserveMarke() const
{
    if (istBad(FBrAnl.hStrRes)) return {};
    return {FBrAnl.hStrRes >= 0 ? cTbGruen : cTbRot, false, 0};
}

TtbMarke TtbVDim::SebMarke() const
{
    // For several wells a seb of 0 or less is marked; for one well 0 is the regular value set by
    // CalcSeb.
    if (FBrAnl.BrZ > 1 && notBad(FBrAnl.seb) && FBrAnl.seb <= 0) return {cTbRot, true, 0};
    return {};
}

std::int32_t TtbVDim::dFilFarbe() const
{
    return (notBad2(FBrAnl.dFil, FBrAnl.dBr) && FBrAnl.dFil > FBrAnl.dBr) ? cTbRot : cTbNormal;
}

std::int32_t TtbVDim::puFarbe() const
{
    return (notBad(FBrAnl.pu) && FBrAnl.pu > 0.9) ? cTbRot : cTbNormal;
}

std::string TtbVDim::FilterLenText() const
{
    if (FOpt.BrT != 3 || istBad(FBrAnl.FilLen)) return {};
    return "≤ " + FloatToStr(FBrAnl.FilLen) + " m";
}

std::string TtbVDim::QMaske() const
{
    return FOpt.qStd ? "####.##" : "##.######";
}

std::string TtbVDim::QEinheit() const
{
    return FOpt.qStd ? "m³/h" : "m³/s";
}

std::string TtbVDim::Caption() const
{
    return "Vordimensionierung " + BrTNameOf(FBrAnl.BrT);
}

bool TtbVDim::hAbsInfoSichtbar() const
{
    TtbVDim t = *this;
    t.AusNN();
    const double s = t.FBauGr.hAbs;
    // The hint appears for a vacuum system with hAbs outside 4 to 5 m, so 3.5 m shows it and 4.5 m
    // does not. The copy supplies hAbs as a depth.
    return istVakuum() && notBad(FBrAnl.pu) && FBrAnl.pu > 0 && notBad(s) && (s < 4 || s > 5);
}

std::string TtbVDim::AReInfoText() const
{
    switch (FBauGr.ErsRArt) {
    case 1:
        return "Der Ersatzradius wurde mit einem Ersatzkreis berechnet.";
    case 2:
        return "Der Ersatzradius wurde mit der η-Methode nach Weber berechnet.";
    case 3:
        return "Der Ersatzradius wurde eingegeben.";
    default:
        return "Der Ersatzradius wurde ";
    }
}

std::string TtbVDim::BrAbstInfoText() const
{
    return std::string("Der Brunnenabstand wurde ") +
           (FBrAnl.getInfo(TBrAnl::infoBrAbst) ? "eingegeben." : "berechnet.");
}

std::string TtbVDim::VakInfoText() const
{
    std::string s = "Der Zuschlag wurde ";
    if (FBauGr.zuVakArt == 1) s += "nach Kovacs berechnet.";
    if (FBauGr.zuVakArt == 3) s += "eingegeben.";
    return s;
}

std::string TtbVDim::dWirkInfoText() const
{
    return std::string("Der wirksame Durchmesser wurde ") +
           (FBrAnl.getInfo(TBrAnl::infodBrWi) ? "eingegeben, der dafür notwendige Unterdruck wurde berechnet."
                                              : "aus dem Unterdruck berechnet.");
}

std::vector<TtbPopupItem> TtbVDim::Popup(TtbFeld Fokus) const
{
    const int GwT = FGwL.GwT;
    const bool q = GwT != 5;
    const std::uint8_t unvk = FBrAnl.getUnvkArt();
    const std::uint8_t herkSeb = FGwL.ku.kWk.Herk;
    const std::uint8_t herkKd = FGwL.kd.kWk.Herk;
    const bool kd = Fokus == TtbFeld::kdk;
    const bool kSeb = Fokus == TtbFeld::kSeb;
    std::vector<TtbPopupItem> v = {
        {"Ersatzradius eingeben", true, true, FBauGr.ErsRArt == 3, 445},
        {"Ersatzradius berechnen: Ersatzkreis", true, notBad3(FBauGr.GrL, FBauGr.GrB, FBrAnl.dBrGr),
         FBauGr.ErsRArt == 1, 440},
        {"Ersatzradius berechnen: η - Methode", true, true, FBauGr.ErsRArt == 2, 440},
        {"Wasserandrang eingeben", q, true, false, 404},
        {"Wasserandrang berechnen", q && QEingabe(), true, false, 404},
        {"Brunnenabstand berechnen", FBrAnl.getInfo(TBrAnl::infoBrAbst), true, false, 449},
        {"Vakuumdurchmesser vorgeben", FOpt.BrT == 2, true, false, 0},
        {"k-Wert als Mittelwert", (kd && GwT == 5) || kSeb, true, kd ? herkKd == 1 : (kSeb && herkSeb == 32),
         321},
        {"k-Wert unterste Schicht", kSeb, true, kSeb && herkSeb == 16, 321},
        {"k-Wert wählen", kd || kSeb || Fokus == TtbFeld::kuk, true,
         kd ? (GwT == 5 && herkKd == 4) : (kSeb && herkSeb == 128), 460},
        {"Brunnenmaße wählen", Fokus == TtbFeld::dBr || Fokus == TtbFeld::dFil, true, false, 218},
        {"Brunnenzahl berechnen", Fokus == TtbFeld::BrZ, BrZBerechenbar(), false, 426},
        {"Zuschlag Forchheimer", Fokus == TtbFeld::zuUnvk, true, unvk == 2, 448},
        {"Zuschlag Breitenöder", Fokus == TtbFeld::zuUnvk, true, unvk == 1, 431},
        {"Zuschlag Faustformel", Fokus == TtbFeld::zuUnvk, true, unvk == 8, 447},
        {"Zuschlag Eingabe", Fokus == TtbFeld::zuUnvk, true, unvk == 4, 0},
        {"Nach Kovacs berechnen", Fokus == TtbFeld::zuVak, true, FBauGr.zuVakArt == 1, 0},
        {"Luftmenge eingeben", Fokus == TtbFeld::pu, true, false, 453},
        {"Luftmenge berechnen", Fokus == TtbFeld::pu && QLuftEingabe(), true, false, 453},
        {"Neuberechnung", true, true, false, 456},
        {FLockFld ? "Feld entriegeln" : "Feld verriegeln", true, true, false, 457},
        {"Brunnenzahl automatisch", true, true, BrZAuto(), 1111},
        {FOpt.qStd ? "&Q in m³/s" : "&Q in m³/h", true, true, false, 459},
    };
    // Addresses the mean value entry by its place, so inserting an item before it in the list
    // means changing this index.
    if (GwT == 5 && kd) v[7].Hilfe = 462;
    return v;
}

TtbHoehenLabels HoehenLabels(int GwT, bool mitNN)
{
    TtbHoehenLabels l;
    const bool gesp = istGespTyp(GwT);
    if (mitNN) {
        l.tSohle = "Sohlentiefe (NN)";
        // The same field is a drawdown target for GwT 1 and 5 and a pressure relief depth for the
        // others, so its label depends on type and height system.
        l.hAbs = (GwT == 1 || GwT == 5) ? "Absenkziel (NN)" : "Entspannungstiefe (NN)";
        l.hTa = gesp ? "Brunnentiefe (NN) / mEff" : "Brunnentiefe (NN)";
    }
    else {
        l.tSohle = "Sohle unter Ruhewasserspiegel";
        l.hAbs = (GwT == 1 || GwT == 5) ? "Absenkung unter Ruhewasserspiegel" : "Entspannungstiefe";
        l.hTa = gesp ? "Eintauchtiefe / mEff" : "Eintauchtiefe";
    }
    l.miAbsX = gesp && !mitNN ? "Entspannung in der Entfernung x..." : "Absenkung in der Entfernung x...";
    return l;
}
