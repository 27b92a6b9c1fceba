/*
 * Holds the calculation rules behind the dimensioning dialogs, working directly on the shared
 * globals DpLst, BrLst, Prj, GrfOpt and Cfg. The snapshot types copy live values with Lesen, tell
 * whether they have changed since, and put them back with Schreiben. A recalculation round reads
 * the design drawdown, derives the radius of influence through CalcRw and runs GrafikNeuBerechnen,
 * in an order that differs between deep wells and slots. The drawdown has to be a depth in these
 * rounds, so a list held as heights through TDpNNSicht must be turned back first.
 */
#include "grDimRegeln.h"

#include "cmFormPos.h"
#include "cmMathe.h"
#include "cmString.h"
#include "dnIniFile.h"
#include "dnMathe.h"
#include "grBasis.h"
#include "grObj.h"

#include <cmath>

namespace {

// Two values equal within 0.01, two undefined values equal.
bool Gleich001(double a, double b)
{
    // One undefined value against a defined one counts as different. For two defined values, 3.00
    // and 3.005 are equal, 3.00 and 3.02 are not.
    if (istBad(a) || istBad(b)) return istBad(a) == istBad(b);
    return std::fabs(a - b) <= 0.01;
}

// Bitwise equality of two doubles (a snapshot compared with the value it was taken from).
bool Gleich(double a, double b)
{
    // NaN never equals itself, so the second half is needed for two NaN values to count as equal.
    // Without it such a field would always look changed.
    return a == b || (a != a && b != b);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Deep wells
// ---------------------------------------------------------------------------------------------

TDimTBStand TDimTBStand::Lesen()
{
    const TDpLst& d = *DpLst;
    TDimTBStand s;
    s.AbsBemArt = d.AbsBemArt;
    s.AbsBem = d.AbsBem;
    s.AbsMax = d.AbsMax;
    s.AbsMittel = d.AbsMittel;
    s.AbsEing = d.AbsEing;
    s.AReBemArt = d.AReBemArt;
    s.AReBem = d.AReBem;
    s.AReEing = d.AReEing;
    s.ARePktNr = d.ARePktNr;
    s.RwBemArt = d.RwBemArt;
    s.RwBem = d.RwBem;
    s.RwBemWb = d.RwBemWb;
    s.RwEing = d.RwEing;
    s.RwBemLn = d.RwBemLn;
    s.mitWeber = d.mitWeber;
    s.QBemArt = d.QBemArt;
    s.QBem0 = d.QBem0;
    s.QBem = d.QBem;
    s.QMax = d.QMax;
    s.QMittel = d.QMittel;
    s.QEing = d.QEing;
    s.QMaxNr = d.QMaxNr;
    s.QPktNr = d.QPktNr;
    s.mitWeyrauch = d.mitWeyrauch;
    s.ZuschlagInfo = d.ZuschlagInfo;
    s.qStd = Prj.Opt.qStd;
    return s;
}

// Restores values only and starts no recalculation, so results derived from them elsewhere keep
// their state until the next round.
void TDimTBStand::Schreiben() const
{
    TDpLst& d = *DpLst;
    d.AbsBemArt = AbsBemArt;
    d.AbsBem = AbsBem;
    d.AbsMax = AbsMax;
    d.AbsMittel = AbsMittel;
    d.AbsEing = AbsEing;
    d.AReBemArt = AReBemArt;
    d.AReBem = AReBem;
    d.AReEing = AReEing;
    d.ARePktNr = ARePktNr;
    d.RwBemArt = RwBemArt;
    d.RwBem = RwBem;
    d.RwBemWb = RwBemWb;
    d.RwEing = RwEing;
    d.RwBemLn = RwBemLn;
    d.mitWeber = mitWeber;
    d.QBemArt = QBemArt;
    d.QBem0 = QBem0;
    d.QBem = QBem;
    d.QMax = QMax;
    d.QMittel = QMittel;
    d.QEing = QEing;
    d.QMaxNr = QMaxNr;
    d.QPktNr = QPktNr;
    d.mitWeyrauch = mitWeyrauch;
    d.ZuschlagInfo = ZuschlagInfo;
    Prj.Opt.qStd = qStd;
}

bool TDimTBStand::Geaendert() const
{
    const TDpLst& d = *DpLst;
    // AbsMax, AbsMittel, QBem0, QMittel, QMaxNr and RwBemLn are restored by Schreiben but do not
    // count as a change here. QPktNr counts only while the live discharge method is the one by
    // point, since otherwise the number has no effect on the choice.
    return !Gleich(d.AbsBem, AbsBem) || !Gleich(d.RwBem, RwBem) || !Gleich(d.RwBemWb, RwBemWb) ||
           !Gleich(d.QBem, QBem) || !Gleich(d.AReBem, AReBem) || d.AbsBemArt != AbsBemArt ||
           !Gleich(d.AbsEing, AbsEing) || !Gleich(d.RwEing, RwEing) || d.RwBemArt != RwBemArt ||
           !Gleich(d.AReEing, AReEing) || d.AReBemArt != AReBemArt || d.ARePktNr != ARePktNr ||
           d.QBemArt != QBemArt || !Gleich(d.QMax, QMax) || !Gleich(d.QEing, QEing) || Prj.Opt.qStd != qStd ||
           d.mitWeber != mitWeber || d.mitWeyrauch != mitWeyrauch || d.ZuschlagInfo != ZuschlagInfo ||
           (d.QBemArt == qBemPkt && d.QPktNr != QPktNr);
}

double ErsteBrunnenTiefe()
{
    // A missing list, an empty one and a first element that is not a TGraphicPnt all give the same
    // undefined depth, so callers need a single check.
    if (!BrLst || BrLst->Count() == 0) return cUndef;
    if (const auto* p = dynamic_cast<const TGraphicPnt*>(BrLst->Get(0))) return p->P1.z;
    return cUndef;
}

namespace {
// The radius record of the aquifer and the design list; hAbs undefined.
TRwRec RwRecAusListe(double hTa, double cRwSi)
{
    TRwRec r;
    r.Init();
    r.hTa = hTa;
    r.kd = Prj.GwL.kd.k;
    r.cRwSi = cRwSi;
    r.tMinRw = Prj.GwL.tMinRw;
    r.p = Prj.GwL.p;
    // Depths and heights alike take the layer's own thickness: the radius does not depend on how
    // the levels are shown.
    r.mu = Prj.GwL.ku.m;
    // RwEing and RwArt are copies taken when the record is built. A record kept over several
    // rounds goes stale in these two, which is why DimTBNeuRechnen sets them again.
    r.RwEing = DpLst->RwEing;
    r.GwT = Prj.GwL.GwT;
    r.BrT = Prj.Opt.BrT;
    r.RwArt = DpLst->RwBemArt;
    return r;
}
} // namespace

TRwRec DimTBRwRec(double FhTa)
{
    return RwRecAusListe(FhTa, Prj.BrAnl.cRwSi);
}

double DimTBRBem()
{
    if (DpLst->RwBemArt == 4) return DpLst->RwEing;
    return DpLst->mitWeber ? DpLst->RwBemWb : DpLst->RwBem;
}

std::string TDimTBFehler::Text() const
{
    // With both errors present only the radius message appears.
    if (RLeARe) return "Fehler: Es ist R Bem ≤ A Re Bem";
    if (Trocken) return "Fehler: h' vhd = 0";
    return {};
}

TDimTBFehler DimTBNeuRechnen(TRwRec& RwRec)
{
    TDpLst& d = *DpLst;
    // Method 4 means R was entered, so there is nothing to calculate. With an undefined drawdown
    // RwBem keeps its last value.
    if (!istBad(d.AbsBem) && d.RwBemArt != 4) {
        RwRec.hAbs = d.AbsBem;
        RwRec.RwEing = d.RwEing;
        RwRec.RwArt = d.RwBemArt;
        d.RwBem = CalcRw(RwRec);
    }
    // Runs after RwBem is set, so that the recalculation and the checks below work with the new
    // radius.
    GrafikNeuBerechnen(true);
    TDimTBFehler f;
    // The negated comparison also reports a quotient that is NaN. For R = 50 and ARe = 50 the
    // logarithm is 0, which already counts as an error.
    if (BrLst->Count() > 0 && d.Count() > 0) f.RLeARe = !(LnQuot(DimTBRBem(), d.AReBem) > 0);
    if (const auto* sp = dynamic_cast<const TSpBrLst*>(BrLst.get()))
        f.Trocken = Prj.Opt.BrT == 3 && sp->AlleBrunnenTrocken();
    else if (const auto* tb = dynamic_cast<const TTBrLst*>(BrLst.get()))
        f.Trocken = (Prj.Opt.BrT == 1 || Prj.Opt.BrT == 2 || Prj.Opt.BrT == 7) && tb->AlleBrunnenTrocken();
    // A discharge derived from the radius has no meaning with this error, so both values are
    // cleared. An entered discharge is the user's own and stays.
    if (f.RLeARe && d.QBemArt != qBemEing) {
        d.QBem0 = cUndef;
        d.QBem = cUndef;
    }
    return f;
}

int WrapPktNr(int Wert, int Anzahl)
{
    // Handled first, since the wrap to 1 or to Anzahl would otherwise name a point in an empty
    // list. With 5 points, 6 becomes 1 and 0 becomes 5.
    if (Anzahl <= 0) return 0;
    if (Wert > Anzahl) return 1;
    if (Wert <= 0) return Anzahl;
    return Wert;
}

bool AbsEingZulaessig(double s, double FhTa)
{
    if (istBad(s) || !(s > 0)) return false;
    return istBad(FhTa) || s < FhTa;
}

std::string AbsEingBereichText(double FhTa, bool mitNN)
{
    double lo = 0, hi = FhTa;
    // Heights run against depths, so the greatest depth gives the lower bound and depth 0 the
    // upper one. With the rest water level at 100 and FhTa = 8 the range reads from 92 to 100.
    if (mitNN) {
        lo = Prj.FilterNN(FhTa);
        hi = Prj.FilterNN(0);
    }
    return "Fehler: Zulässig ist " + FloatToStrFix(lo, 2, false) + " < s < " + FloatToStrFix(hi, 2, false);
}

// One routine serves both directions because FilterNN is used as its own inverse: with a rest
// water level of 100, depth 8 becomes 92 and 92 becomes 8 again. FIstNN flips with each run and
// must match what the list holds. A depth written into the list while heights are held would be
// turned into a height on the way back.
void TDpNNSicht::Umrechnen()
{
    TDpLst& d = *DpLst;
    for (int i = 0; i < d.Count(); ++i)
        if (auto* p = d.GetDimPnt(i)) p->P1.z = Prj.FilterNN(p->P1.z);
    for (double* v : {&d.AbsBem, &d.AbsEing, &d.AbsMax, &d.AbsMittel})
        if (!istBad(*v)) *v = Prj.FilterNN(*v);
    FIstNN = !FIstNN;
}

void TDpNNSicht::ZuHoehen()
{
    // The check of FIstNN makes repeated calls harmless, as a second conversion would undo the
    // first.
    if (FmitNN && !FIstNN && DpLst) Umrechnen();
}

void TDpNNSicht::ZuTiefen()
{
    // FmitNN needs no check here, because FIstNN can only be set through ZuHoehen, which has
    // tested it. The destructor relies on this call doing nothing when the list already holds
    // depths.
    if (FIstNN && DpLst) Umrechnen();
}

// ---------------------------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------------------------

namespace {
TSiBrLst* SiLst()
{
    // Null when the current list is not one of slots or there is no list, so callers test the
    // result before using it.
    return dynamic_cast<TSiBrLst*>(BrLst.get());
}
} // namespace

TDimSiStand TDimSiStand::Lesen()
{
    TDimSiStand s;
    s.AbsBem = DpLst->AbsBem;
    s.AbsEing = DpLst->AbsEing;
    s.AbsBemArt = DpLst->AbsBemArt;
    s.RwBem = DpLst->RwBem;
    s.RwEing = DpLst->RwEing;
    s.RwBemArt = DpLst->RwBemArt;
    s.qStd = Prj.Opt.qStd;
    // Without a slot list both fields keep their defaults of 1. Geaendert then compares equal
    // defaults and Schreiben leaves them out.
    if (auto* si = SiLst()) {
        s.Zustr = si->Zustr;
        s.FaktZustr = si->FaktZustr;
    }
    s.zuUnvk = Prj.BauGr.zuUnvk;
    return s;
}

void TDimSiStand::Schreiben() const
{
    DpLst->AbsBem = AbsBem;
    DpLst->AbsEing = AbsEing;
    DpLst->AbsBemArt = AbsBemArt;
    DpLst->RwBem = RwBem;
    DpLst->RwEing = RwEing;
    DpLst->RwBemArt = RwBemArt;
    Prj.Opt.qStd = qStd;
    if (auto* si = SiLst()) {
        si->Zustr = Zustr;
        si->FaktZustr = FaktZustr;
    }
    Prj.BauGr.zuUnvk = zuUnvk;
}

bool TDimSiStand::Geaendert() const
{
    // Takes a fresh snapshot and compares it with this one. AbsEing, RwEing and AbsBemArt are left
    // out of the comparison, although Schreiben restores them.
    const TDimSiStand n = Lesen();
    return !Gleich001(n.AbsBem, AbsBem) || !Gleich001(n.FaktZustr, FaktZustr) || !Gleich001(n.RwBem, RwBem) ||
           n.Zustr != Zustr || n.RwBemArt != RwBemArt || n.qStd != qStd || !Gleich(n.zuUnvk, zuUnvk);
}

double SiTiefeMittel()
{
    auto* si = SiLst();
    if (!si || si->Count() == 0) return cUndef;
    if (si->TiefeGleich()) return ErsteBrunnenTiefe();
    return si->getTiefeMittel();
}

double SiAbsGrenze(double FhTaMittel)
{
    auto* si = SiLst();
    // The conditional covers the whole expression: without slots, or with slots of differing
    // depth, the limit is the mean depth passed in.
    return si && si->Count() > 0 && si->TiefeGleich() ? GrfOpt.BrTiefe : FhTaMittel;
}

TRwRec DimSiRwRec(double hAbs, double FhTaMittel)
{
    // Shares the aquifer data with the deep wells but takes the coefficient cRwSi from the slot
    // settings. Rw additionally carries the radius valid so far.
    TRwRec r = RwRecAusListe(FhTaMittel, Prj.SiAnl.cRwSi);
    r.hAbs = hAbs;
    r.Rw = DpLst->RwBem;
    return r;
}

void DimSiNeuRechnen(double FhTaMittel)
{
    if (istBad(DpLst->AbsBem)) return;
    GrafikNeuBerechnen(true);
    // Unlike the deep-well round, R is calculated after the global recalculation and from the
    // AbsBem that stands then. The list update below follows because R may have changed since.
    if (DpLst->RwBemArt != 4) DpLst->RwBem = CalcRw(DimSiRwRec(DpLst->AbsBem, FhTaMittel));
    if (BrLst) BrLst->Update();
}

void DimSiSetzeZustr(std::uint8_t Zustr)
{
    auto* si = SiLst();
    if (!si) return;
    si->Zustr = Zustr;
    si->FaktZustr = TSiAnl::GetZuStrFakt(Zustr, Prj.GwL.GwT, si->istVollK());
}

void DimSiFaktorEingabe(double Faktor)
{
    auto* si = SiLst();
    if (!si) return;
    // A zero is turned into the undefined value so that it takes the same path as an empty field.
    if (Faktor == 0) Faktor = cUndef;
    if (istBad(Faktor)) {
        si->FaktZustr = TSiAnl::GetZuStrFakt(si->Zustr, Prj.GwL.GwT, si->istVollK());
        return;
    }
    // Stored before the switch below, so a factor such as 1.5 stays with the inflow unchanged.
    // When the switch applies, DimSiSetzeZustr overwrites it with the factor of the new inflow. A
    // 2 for incomplete slots with GwT other than 1 is kept as entered, without a switch.
    si->FaktZustr = Faktor;
    if (Faktor == 1 && si->Zustr == 2)
        DimSiSetzeZustr(1);
    else if (Faktor == 2 && si->Zustr != 2 && (si->istVollK() || Prj.GwL.GwT == 1))
        DimSiSetzeZustr(2);
}

void DimSiAbfluss(double& Q, double& QPlus)
{
    auto* si = SiLst();
    Q = si ? si->getQGesamt() : cUndef;
    QPlus = Q;
    // When the discharge or the surcharge is undefined, QPlus stays equal to Q.
    if (!istBad2(Q, Prj.BauGr.zuUnvk)) QPlus = Q * ZuschlagFaktor(Prj.BauGr.zuUnvk);
}

bool DimSiKonsistent(double FhTaMittel)
{
    auto* si = SiLst();
    if (!si || si->Count() == 0) return true;
    if (istBad(DpLst->RwBem) || istBad(si->FaktZustr)) return false;
    // The depth check applies only when both values are defined. A drawdown equal to the mean
    // depth still passes: 5.00 at a depth of 5.00 is accepted, 5.01 is not.
    return istBad(FhTaMittel) || istBad(DpLst->AbsBem) || !(DpLst->AbsBem > FhTaMittel);
}

// ---------------------------------------------------------------------------------------------
// sEB
// ---------------------------------------------------------------------------------------------

double GetBrAbstGrf()
{
    if (!BrLst) return cUndef;
    double stored = cUndef;
    if (Prj.Opt.BrT == 3) {
        if (auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get())) stored = sp->BrAbstsEB;
    }
    else if (Prj.Opt.BrT == 1 || Prj.Opt.BrT == 2) {
        if (auto* tb = dynamic_cast<TTBrLst*>(BrLst.get())) stored = tb->BrAbstsEB;
    }
    // A stored spacing that is undefined, zero or negative means no override, so the list's BrAbst
    // applies. This is the counterpart of Uebernehmen, which stores undefined for the mean
    // spacing.
    if (!istBad(stored) && stored > 0) return stored;
    return BrLst->BrAbst;
}

void TSebWerte::Oeffnen()
{
    const double QBem = DpLst->QBem;
    // The design discharge is shared equally: 0.02 m³/s over 4 wells gives 0.005 each. Without
    // wells it stays undefined instead of dividing by zero.
    qsEB = !istBad(QBem) && BrLst->BrZ > 0 ? QBem / BrLst->BrZ : cUndef;
    BrAbst = GetBrAbstGrf();
    // The unit is the project's always (also with several wells and a negative design
    // discharge, where nothing else of the opening applies).
    qProStd = Prj.Opt.qStd;
    // Comes last because it needs qsEB and BrAbst from above.
    Berechne();
}

void TSebWerte::Berechne()
{
    // Cleared first so that the early return for an undefined sEB leaves no results of an earlier
    // spacing behind.
    hStrVhd = hStrErf = qVhd = cUndef;
    // A single well has no neighbours, so its sEB is 0 and the spacing plays no part.
    seb = BrLst->BrZ < 2 ? 0.0 : BerechneSEB(BrAbst);
    if (istBad(seb)) return;
    const double hTa = ErsteBrunnenTiefe();
    hStrVhd = istBad2(hTa, DpLst->AbsBem) ? cUndef : hTa - DpLst->AbsBem - seb;
    // The effective filter length is the smallest of the defined limits. With a well depth of 10,
    // AbsBem 4 and sEB 0.5, hStrVhd is 5.5. With mEff 8 and FilLen 5, h becomes 5 and qVhd is
    // calculated from 5, while hStrVhd keeps 5.5.
    double h = hStrVhd;
    if (!istBad(BrLst->mEff) && (istBad(h) || BrLst->mEff < h)) h = BrLst->mEff;
    if (!istBad(Prj.BrAnl.FilLen) && (istBad(h) || Prj.BrAnl.FilLen < h)) h = Prj.BrAnl.FilLen;
    hStrErf = istBad(qsEB) ? cUndef : hStrErfSichardt(qsEB, Prj.BrAnl.dBrWi, Prj.GwL.kd.k);
    // An undefined length or one of zero or less gives no capacity, and LeistungOk is then false.
    qVhd = !istBad(h) && h > 0 ? QFassung(Prj.BrAnl.dBrWi, h, Prj.GwL.kd.k) : cUndef;
}

bool TSebWerte::SebInfo() const
{
    return istBad(seb) && Prj.GwL.GwT == 1 && !istBad(BrAbst) && !istBad(qsEB) && qsEB > 0;
}

void TSebWerte::Uebernehmen() const
{
    // A spacing equal to the mean is stored as undefined, so it follows the mean when the wells
    // change later. The tolerance is relative above 1: for a spacing of 12 it is 1.2e-8.
    const double ueber =
        std::fabs(BrAbst - BrLst->BrAbst) <= 1e-9 * std::max(1.0, std::fabs(BrAbst)) ? cUndef : BrAbst;
    if (Prj.Opt.BrT == 3) {
        if (auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get())) {
            sp->BrAbstsEB = ueber;
            sp->sEB = seb;
        }
    }
    else if (Prj.Opt.BrT == 1 || Prj.Opt.BrT == 2) {
        if (auto* tb = dynamic_cast<TTBrLst*>(BrLst.get())) {
            tb->BrAbstsEB = ueber;
            tb->sEB = seb;
        }
    }
    Prj.Opt.qStd = qProStd;
}

// ---------------------------------------------------------------------------------------------
// Graphic options
// ---------------------------------------------------------------------------------------------

std::string UserFontStr()
{
    return FontToStr(GrfOpt.UserFont);
}

TKonstWerte TKonstWerte::Lesen(const TPrjOpt& Opt)
{
    TKonstWerte w;
    w.Opt = Opt;
    w.BemTiefe = GrfOpt.BemTiefe;
    w.ZuschlagInfo = DpLst->ZuschlagInfo;
    w.mitAbgl = GrfOpt.mitAbgleich;
    w.cSohle = DpLst->cSohle;
    w.RandBed = DpLst->RandBed;
    w.Fangradius = GrfOpt.Fangradius;
    w.mitTon = Cfg.GrfAllg.mitTon;
    w.AutoSave = Cfg.GrfAllg.ObjInspAutoSave;
    w.UserFont = UserFontStr();
    return w;
}

// Compares with the live values rather than with a copy from the opening, so it must be asked
// before Schreiben.
bool TKonstWerte::PrjChanged(const TPrjOpt& Stored) const
{
    return BemTiefe != GrfOpt.BemTiefe || Fangradius != GrfOpt.Fangradius || mitAbgl != GrfOpt.mitAbgleich ||
           mitTon != Cfg.GrfAllg.mitTon || AutoSave != Cfg.GrfAllg.ObjInspAutoSave ||
           ZuschlagInfo != DpLst->ZuschlagInfo || !Gleich(cSohle, DpLst->cSohle) ||
           RandBed != DpLst->RandBed || Opt.Felder() != Stored.Felder() || UserFont != UserFontStr();
}

void TKonstWerte::Schreiben(TPrjOpt& Ziel) const
{
    // Both keys are compared before Cfg takes the new values. After the assignment the comparison
    // would find no difference and the key would not be written.
    if (mitTon != Cfg.GrfAllg.mitTon) CfgIni.WriteBool("Grafik-Allgemein", "TonAn", mitTon);
    if (AutoSave != Cfg.GrfAllg.ObjInspAutoSave)
        CfgIni.WriteBool("Grafik-Allgemein", "ObjInspAutoSave", AutoSave);
    Cfg.GrfAllg.mitTon = mitTon;
    GrfOpt.BemTiefe = BemTiefe;
    GrfOpt.Fangradius = Fangradius;
    GrfOpt.mitAbgleich = mitAbgl;
    Cfg.GrfAllg.ObjInspAutoSave = AutoSave;
    Ziel = Opt;
    DpLst->ZuschlagInfo = ZuschlagInfo;
    DpLst->cSohle = cSohle;
    DpLst->RandBed = RandBed;
    // An unchanged font is left alone and not rebuilt from its text description.
    if (UserFont != UserFontStr()) SetFontStr(UserFont, GrfOpt.UserFont);
    // Has to follow the assignments to Cfg, since it saves the record as it stands.
    SpeichereCfgInIni(Cfg);
}
