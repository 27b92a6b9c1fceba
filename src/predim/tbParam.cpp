/*
 * Builds a parameter study for a well system: for up to five values each of k, s and H it works
 * out a radius, the inflow with and without surcharges, the lead time and the number of wells.
 * Lade copies the project records, and Aktiviere fills empty lists, sets up the shared radius
 * record and computes all rows, so it has to follow Lade. Later edits change a list or a surcharge
 * setting and recompute the rows concerned, and HoleFuerPrj writes the result back. The s and H
 * lists hold depths throughout; NN heights exist only at input and display, converted by NN and
 * Tiefe.
 */
#include "tbParam.h"

#include "cmString.h"
#include "dnMathe.h"
#include "vdWerte.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

using vd::Endlich;
using vd::Pos;

namespace {

TParamDruck& DruckHook()
{
    // A function-local static is constructed on first use, so the hook can be set or read even
    // while other static objects are still being initialised.
    static TParamDruck f;
    return f;
}

// Byte for byte, as the close compares.
bool BytesUngleich(double a, double b)
{
    // Comparing bits differs from ==: 0.0 and -0.0 count as different, while two NaNs with the
    // same bits count as equal.
    return std::bit_cast<std::uint64_t>(a) != std::bit_cast<std::uint64_t>(b);
}

bool BytesUngleich(const TParamArr& a, const TParamArr& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (BytesUngleich(a[i], b[i])) return true;
    return false;
}

bool Gleich(double a, double b)
{
    // An undefined value matches nothing, not even another undefined one. The tolerance is
    // relative to b: for b = 1e-4 it is 1e-13. The floor 1e-300 keeps it above zero for b = 0, so
    // 0 still matches 0.
    if (istBad2(a, b)) return false;
    return std::abs(a - b) <= 1e-9 * std::max(std::abs(b), 1e-300);
}

std::string Fix(double x, int precision, int digits)
{
    // Undefined and non-finite numbers become an empty string, which leaves the table cell blank.
    if (istBad(x) || !std::isfinite(x)) return {};
    return FloatToStrF(x, ffFixed, precision, digits);
}

} // namespace

void SetParamDruck(TParamDruck f)
{
    DruckHook() = std::move(f);
}

const TParamDruck& ParamDruck()
{
    return DruckHook();
}

std::vector<int> TParamDruckWahl::Seiten() const
{
    // Alles overrides the single flags. With no flag set the result falls back to Seite, so the
    // list is never empty.
    if (Alles) return {psK, psS, psH};
    std::vector<int> v;
    if (k) v.push_back(psK);
    if (s) v.push_back(psS);
    if (H) v.push_back(psH);
    if (v.empty()) v.push_back(Seite);
    return v;
}

void TParamResRec::Init()
{
    // A BrZ of 0 means "no result"; Zeile leaves the cell blank for it.
    Rw = RWb = unvk = Q = QPlus = tVor = cUndef;
    BrZ = 0;
}

// ---------------------------------------------------------------------------------------------
// Data flow

void TtbParam::Lade(const TPrj& P)
{
    FOpt = P.Opt;
    FGwL = P.GwL;
    FBauGr = P.BauGr;
    FBrAnl = P.BrAnl;
    FN = P.FN;
    FParams = {P.GwL.kParams, P.BauGr.sParams, P.BrAnl.HParams};
    // The comparison copies are taken before Aktiviere fills empty lists, so default values
    // written there count as a change in istGeaendert.
    FSave = FParams;
    saveUnvkArt = P.BrAnl.pUnvkArt;
    saveUnvkEing = P.BrAnl.pUnvkEing;
    saveOpt = P.Opt;
    FSortArr = {};
    FPrjParamArr = {-1, -1, -1};
    FChanged = false;
}

void TtbParam::Aktiviere()
{
    // Defaults come first because the rows are computed from them, and SetzeRwRec must precede
    // BerechneAlle because every variant starts from a copy of RwRec. The loop at the end replaces
    // the direction set by Vorgaben with the one actually found in the list.
    for (int p = 0; p < 3; ++p)
        Vorgaben(p);
    SetzeRwRec();
    BerechneAlle();
    for (int p = 0; p < 3; ++p) {
        FindePrjParam(p);
        FSortArr[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(Reihenfolge(p));
    }
}

void TtbParam::Vorgaben(int Seite)
{
    TParamArr& a = FParams[static_cast<std::size_t>(Seite)];
    // A list with values in it is left untouched, along with its sort state; only an empty one
    // gets defaults around the project value.
    if (!ParamArrLeer(a)) return;
    InitParamArr(a);
    std::int8_t zustand = 1;
    if (Seite == psK) {
        const double k = FGwL.kd.k;
        // For k = 1e-4 the list becomes 1e-3, 1e-4, 1e-5, which is descending, hence state 2.
        if (Pos(k)) a = {10 * k, k, k / 10, cUndef, cUndef};
        zustand = 2;
    }
    else if (Seite == psS) {
        const double s = FBauGr.hAbs;
        // The halving keeps the smallest drawdown positive: s = 3 gives 2.5, 3, 3.5, but s = 0.4
        // gives 0.2, 0.4, 0.9.
        if (notBad(s)) a = {s - 0.5 > 0 ? s - 0.5 : s / 2, s, s + 0.5, cUndef, cUndef};
        // The depths ascend, so the NN heights shown for them descend.
        zustand = FOpt.mitNN ? 2 : 1;
    }
    else {
        const double H = FBrAnl.hTa;
        const double T = FGwL.TSt;
        if (notBad(H)) {
            // The list is centred on H only if the deeper value still fits above T. With H = 8 and
            // T = 10 it is 7.5, 8, 8.5; with H = T = 10 it is 9, 9.5, 10, so no default passes T.
            if (istBad(T) || (FBrAnl.istUnvollk(T) && T - H >= 0.5))
                a = {H - 0.5, H, H + 0.5, cUndef, cUndef};
            else
                a = {H - 1, H - 0.5, H, cUndef, cUndef};
        }
        zustand = FOpt.mitNN ? 2 : 1;
    }
    FSortArr[static_cast<std::size_t>(Seite)] = zustand;
}

void TtbParam::SetzeRwRec()
{
    // Holds the project's values; BerechneVariante copies the record and replaces kd, hAbs and hTa
    // with those of its row.
    RwRec.Init();
    RwRec.hAbs = FBauGr.hAbs;
    RwRec.hTa = FBrAnl.hTa;
    RwRec.kd = FGwL.kd.k;
    RwRec.cRwSi = FBrAnl.cRwSi;
    RwRec.tMinRw = FGwL.tMinRw;
    RwRec.p = FGwL.p;
    RwRec.mu = FGwL.ku.m;
    RwRec.RwEing = FBauGr.RwEing;
    RwRec.GwT = FGwL.GwT;
    RwRec.RwArt = FBauGr.RwArt;
}

// ---------------------------------------------------------------------------------------------
// One variant

void TtbParam::BerechneVariante(int Seite, int i)
{
    TParamResRec& r = FRes[static_cast<std::size_t>(Seite)][static_cast<std::size_t>(i)];
    // Clearing first means that each early return below leaves a blank row instead of the results
    // of a former value.
    r.Init();
    const double v = FParams[static_cast<std::size_t>(Seite)][static_cast<std::size_t>(i)];
    if (istBad(v)) return;
    if (Seite == psH && v <= 0) return;
    const int GwT = FGwL.GwT;
    // Only the quantity of the page varies; the other two keep their project values.
    const double k = Seite == psK ? v : FGwL.kd.k;
    const double s = Seite == psS ? v : FBauGr.hAbs;
    const double H = Seite == psH ? v : FBrAnl.hTa;
    const double mu = FGwL.ku.m, m = FGwL.kd.m, T = FGwL.TSt;
    const double ARe = FBauGr.ErsR;
    // The effective thickness depends on H, so the H page has to derive it anew for each row.
    const double mEff = Seite == psH ? FGwL.get_mEff(H) : FGwL.mEff;
    // Radius.
    TRwRec rr = RwRec;
    rr.kd = k;
    rr.hAbs = s;
    rr.hTa = H;
    r.Rw = CalcRw(rr);
    Endlich(r.Rw);
    // Combines both radii as the root of the sum of squares: 40 and 30 give 50. Without ErsR the
    // plain radius is used.
    r.RWb = notBad2(r.Rw, ARe) ? Hypot(r.Rw, ARe) : r.Rw;
    Endlich(r.RWb);
    const double R = FBauGr.mitWeber ? r.RWb : r.Rw;
    // Inflow.
    const bool wy = FBauGr.mitWeyrauch;
    // Each aquifer type needs its own extra inputs: H for type 1, mEff for type 2, and m, mu and H
    // for type 3. If one is undefined, or the type is another, Q stays undefined and the dependent
    // columns stay blank.
    if (notBad4(k, s, ARe, R)) {
        switch (GwT) {
        case 1:
            if (notBad(H)) r.Q = QDupuitFrei(k, s, H, ARe, R, wy);
            break;
        case 2:
            if (notBad(mEff)) r.Q = QDupuitGesp(k, s, mEff, ARe, R, wy);
            break;
        case 3:
            if (notBad3(m, mu, H)) r.Q = QDupuitUebergang(k, mu, s, H, ARe, R, wy);
            break;
        default:
            break;
        }
    }
    Endlich(r.Q);
    // Surcharges.
    TBauGr b = FBauGr;
    // The k and s pages take the project's surcharge for incomplete wells as it stands. The H page
    // derives it per row, because it depends on the distance between H and T.
    if (Seite != psH) {
        r.unvk = FBauGr.zuUnvk;
        r.QPlus = istBad(r.Q) ? cUndef : b.PlusZuschlag(r.Q, FBrAnl.BrT);
    }
    else {
        const std::int32_t art = FBrAnl.pUnvkArt;
        // Up to 1 cm above T a well counts as complete: H = 9.995 with T = 10 gets no surcharge.
        // An undefined T counts as incomplete, but then only the flat surcharge (art 4) can apply,
        // since the formulas need T.
        const bool unvollk = istBad(T) || T - H > 0.01;
        const bool zaehlt = (notBad(T) && T >= H) || art == 4;
        if (unvollk && zaehlt) {
            switch (art) {
            case 2:
                if (notBad2(T, s)) r.unvk = ZuUnvkForchheimer(H, T, s);
                break;
            case 1:
                if (notBad2(T, s)) r.unvk = ZuUnvkBreitenoeder(H, T, s);
                break;
            case 8:
                if (notBad(T)) r.unvk = ZuUnvkFaustformel(H, T);
                break;
            case 4:
                r.unvk = FBrAnl.pUnvkEing;
                break;
            default:
                break;
            }
        }
        Endlich(r.unvk);
        if (notBad(r.Q)) r.QPlus = PlusZuschlaege(r.Q, b.zuLeP, r.unvk, b.zuOGew, b.zuSpW, b.zuVak);
    }
    Endlich(r.QPlus);
    // Lead time and wells.
    const double mZeit = GwT == 1 ? H : mEff;
    // Type 1 uses H as the thickness for the lead time, the other types mEff.
    if (notBadArr({r.QPlus, FGwL.p, s, k, mZeit, ARe}))
        r.tVor = ZeitBisAbsenkung(GwT, r.QPlus, FGwL.p, s, k, mZeit, ARe);
    Endlich(r.tVor);
    // Has to come last, as it reads Q, QPlus and unvk of this row.
    BrunnenZahl(r, k, s, H, mEff);
}

void TtbParam::BrunnenZahl(TParamResRec& r, double k, double s, double H, double /*mEff*/)
{
    if (istBad(r.QPlus) || !Pos(FBrAnl.dBrWi)) return;
    r.xBrZ = BrZErf(FGwL.GwT, r.QPlus, FBrAnl.dBrWi / 2, H, s, FBauGr.ErsR, FGwL.ku.m, k);
    // The upper limit also keeps the conversion to int below within range.
    if (!std::isfinite(r.xBrZ) || istBad(r.xBrZ) || r.xBrZ <= 0 || r.xBrZ > 1e6) {
        r.xBrZ = cUndef;
        return;
    }
    // The rounded-up estimate is only a start. While the reserve is positive one well is taken
    // away, otherwise one is added, until n has a positive reserve and n - 1 a negative one. From
    // an estimate of 4.2, n starts at 5; with reserves 0.4 for 5, 0.1 for 4 and -0.2 for 3 it ends
    // at 4.
    int n = static_cast<int>(std::ceil(r.xBrZ));
    for (int schritt = 1;; ++schritt) {
        const double res = Reserve(n, r, k, s, H);
        const int n2 = res > 0 ? std::max(n - 1, 1) : n + 1;
        const double res2 = Reserve(n2, r, k, s, H);
        // Equal reserves end the search at n = 1, where the neighbour is again 1. The step limit
        // allows at most ten moves, so a search that swings to and fro still ends.
        if ((notBad(res) && res > 0 && notBad(res2) && res2 < 0) || res2 == res || istBad(res2) ||
            schritt >= 11)
            break;
        n = n2;
    }
    r.BrZ = n;
}

double TtbParam::Reserve(int n, const TParamResRec& r, double k, double s, double H)
{
    // Returns the height available at a well minus the height it needs for its share of the
    // inflow; a positive result means n wells are enough.
    if (n < 1 || istBad(r.QPlus)) return cUndef;
    const double q = r.QPlus / n;
    zuFakt = notBad(r.Q) && r.Q != 0 ? r.QPlus / r.Q : cUndef;
    const double dW = FBrAnl.dBrWi;
    const double ARe = FBauGr.ErsR;
    double a = cUndef;
    // The spacing comes from a circle for ErsRArt 3, otherwise from the pit's sides. It may stay
    // undefined for a single well, as it is only read for n > 1.
    if (FBauGr.ErsRArt == 3)
        a = BrAbstKreis(ARe, n, 0);
    else if (notBad4(FBauGr.GrB, FBauGr.GrL, FBrAnl.dBrGr, ARe))
        a = CalcBrAbst(FBauGr.GrB, FBauGr.GrL, FBrAnl.dBrGr, ARe, n);
    const double hReq = notBad(k) && k > 0 ? hStrErfSichardt(q, dW, k) : cUndef;
    // Takes the surcharge for incomplete wells out again for the extra drawdown: with 25 % a share
    // of 0.005 becomes 0.004. The required height above uses the full share.
    const double q0 = notBad(r.unvk) ? q / (1 + r.unvk / 100) : q;
    double sEB = 0;
    if (n > 1) {
        if (istBad(a)) return cUndef;
        if (istGespTyp(FGwL.GwT))
            sEB = notBad2(k, FGwL.mEff) ? sEBGesp(k, FGwL.mEff, q0, a, dW, FBrAnl.cSeb) : cUndef;
        else
            sEB = notBad3(k, H, s) ? sEBFrei(k, H, s, q0, a, dW, FBrAnl.cSeb) : cUndef;
    }
    if (istBad(sEB) || !std::isfinite(sEB) || istBad(hReq) || !std::isfinite(hReq) || istBad2(H, s))
        return cUndef;
    // With H = 10, s = 4 and sEB = 0.5 there are 5.5 left, capped by mEff and, for BrT 3, by the
    // filter length. If 2 are needed, the reserve is 3.5.
    double vhd = H - s - sEB;
    if (notBad(FGwL.mEff)) vhd = std::min(vhd, FGwL.mEff);
    if (FBrAnl.BrT == 3 && notBad(FBrAnl.FilLen)) vhd = std::min(vhd, FBrAnl.FilLen);
    const double res = vhd - hReq;
    return std::isfinite(res) ? res : cUndef;
}

void TtbParam::BerechneSeite(int Seite)
{
    for (int i = 0; i < 5; ++i)
        BerechneVariante(Seite, i);
}

void TtbParam::BerechneAlle()
{
    for (int p = 0; p < 3; ++p)
        BerechneSeite(p);
}

// ---------------------------------------------------------------------------------------------
// Lists

void TtbParam::FindePrjParam(int Seite)
{
    const double prj = Seite == psK ? FGwL.kd.k : (Seite == psS ? FBauGr.hAbs : FBrAnl.hTa);
    int& p = FPrjParamArr[static_cast<std::size_t>(Seite)];
    // Stores the 1-based position of the first value equal to the project's, or -1 if there is
    // none; DruckTabelle marks that row with a star.
    p = -1;
    const TParamArr& a = FParams[static_cast<std::size_t>(Seite)];
    for (int i = 0; i < 5; ++i)
        if (Gleich(a[static_cast<std::size_t>(i)], prj)) {
            p = i + 1;
            break;
        }
}

int TtbParam::Reihenfolge(int Seite) const
{
    std::vector<double> v;
    for (double x : FParams[static_cast<std::size_t>(Seite)])
        if (notBad(x)) v.push_back(x);
    // Undefined entries are skipped and equal neighbours fit both directions. A list with fewer
    // than two values therefore counts as ascending, and only a mixed one gives 0.
    bool auf = true, ab = true;
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (v[i] < v[i - 1]) auf = false;
        if (v[i] > v[i - 1]) ab = false;
    }
    int r = auf ? 1 : (ab ? 2 : 0);
    // Heights shown run the other way.
    if (FOpt.mitNN && Seite != psK && r != 0) r = 3 - r;
    return r;
}

std::string TtbParam::SortLabel(int Seite) const
{
    static const char* const buchstabe[] = {"k", "s", "H"};
    std::string s = buchstabe[Seite];
    const int r = Reihenfolge(Seite);
    if (r == 1) s += " ∆";
    if (r == 2) s += " ∇";
    return s;
}

void TtbParam::Sortiere(int Seite)
{
    const std::size_t p = static_cast<std::size_t>(Seite);
    // Each call reverses the direction: state 1 turns to descending, while 2 and the unsorted 0
    // turn to ascending.
    const bool absteigend = FSortArr[p] == 1;
    // Depths sort the other way while heights are shown, so that the heights follow the arrow.
    const bool tiefAbsteigend = (FOpt.mitNN && Seite != psK) ? !absteigend : absteigend;
    std::vector<double> v;
    for (double x : FParams[p])
        if (notBad(x)) v.push_back(x);
    std::sort(v.begin(), v.end());
    if (tiefAbsteigend) std::reverse(v.begin(), v.end());
    // Clearing the list before writing back closes gaps: the defined values move to the front and
    // the undefined ones to the end.
    InitParamArr(FParams[p]);
    for (std::size_t i = 0; i < v.size(); ++i)
        FParams[p][i] = v[i];
    FSortArr[p] = absteigend ? 2 : 1;
    // Results are stored by position, so they no longer fit the values once these have moved.
    BerechneAlle();
    FindePrjParam(Seite);
}

void TtbParam::Zuruecksetzen(int Seite)
{
    const std::size_t p = static_cast<std::size_t>(Seite);
    // The list must be emptied first, because Vorgaben skips one that holds values. Vorgaben then
    // also overwrites the sort state set here.
    InitParamArr(FParams[p]);
    FSortArr[p] = 1;
    Vorgaben(Seite);
    BerechneSeite(Seite);
    FindePrjParam(Seite);
}

double TtbParam::NN(double z) const
{
    if (!FOpt.mitNN || istBad(z)) return z;
    if (istBad2(FGwL.OkG, FGwL.TSp)) return cUndef;
    // A mirror about the reference level: with OkG = 100 and TSp = 2 the depth 5 becomes the
    // height 93, and 93 becomes 5 again.
    return FGwL.OkG - FGwL.TSp - z;
}

double TtbParam::Tiefe(int Seite, double Wert) const
{
    if (Seite == psK || !FOpt.mitNN) return Wert;
    return NN(Wert); // the same mirror both ways
}

std::string TtbParam::Pruefe(int Seite, double v) const
{
    // An undefined value is accepted, since clearing a field is allowed. Otherwise an empty string
    // means valid and a text names the permitted range. The value v is a depth even when heights
    // are shown.
    if (istBad(v)) return {};
    const double s = FBauGr.hAbs, H = FBrAnl.hTa, T = FGwL.TSt;
    const bool nn = FOpt.mitNN;
    auto niveau = [this](double z) { return FloatToStrF(NN(z), ffFixed, 15, 2); };
    if (Seite == psK) {
        if (v > 0 && v < 1) return {};
        return "Zulässig ist:  0 < k < 1";
    }
    if (Seite == psS) {
        if (v > 0 && notBad(H) && v < H) return {};
        if (!nn) return "Zulässig ist: 0 < s < " + FloatToStr(H);
        // The bounds change places for heights: the deeper H gives the lower level, and depth 0
        // the upper one.
        return "Zulässig ist: " + niveau(H) + " < s < " + niveau(0);
    }
    // H must lie below the drawdown s and may reach T exactly. Without a T there is no lower end
    // to check.
    if (notBad(s) && s < v && (istBad(T) || v <= T)) return {};
    if (!nn) {
        if (notBad(T)) return "Zulässig ist: " + FloatToStr(s) + " < H < " + FloatToStr(T);
        return "Zulässig ist: H > " + FloatToStr(s);
    }
    if (notBad(T)) return "Zulässig ist: " + niveau(T) + " ≤ H < " + niveau(s);
    return "Zulässig ist: H < " + niveau(s);
}

std::string TtbParam::WertVerlassen(int Seite, int Pos_, double Wert, int& Fokus)
{
    const std::size_t p = static_cast<std::size_t>(Seite);
    Fokus = Pos_;
    double v = Wert;
    // A zero entered for k counts as an empty field.
    if (Seite == psK && notBad(v) && v == 0) v = cUndef;
    v = Tiefe(Seite, v);
    // The value is stored before the check, so a rejected entry stays in the list while the caller
    // shows the message.
    FParams[p][static_cast<std::size_t>(Pos_ - 1)] = v;
    const std::string fehler = Pruefe(Seite, v);
    if (!fehler.empty()) {
        if (Seite != psK) FRes[p][static_cast<std::size_t>(Pos_ - 1)].Init();
        return fehler;
    }
    if (FSortArr[p] != 0) {
        // Sorted in the page's direction again.
        FSortArr[p] = FSortArr[p] == 1 ? 2 : 1;
        Sortiere(Seite);
        // Lets the focus follow the value to its new row. Exact comparison works because sorting
        // moves values without changing them; among duplicates the last one wins.
        for (int i = 0; i < 5; ++i)
            if (notBad(v) && FParams[p][static_cast<std::size_t>(i)] == v) Fokus = i + 1;
    }
    else {
        // In an unsorted list nothing moves, so computing this one row is enough.
        BerechneVariante(Seite, Pos_ - 1);
        FindePrjParam(Seite);
    }
    return {};
}

std::string TtbParam::ZuschlagWahl(int Item)
{
    std::string meldung;
    Item = std::clamp(Item, 0, 4);
    // The first three items need T. Without it the choice falls to item 3, and the returned
    // message tells the user.
    if (istBad(FGwL.TSt) && Item < 3) {
        meldung = cParamNurPauschal;
        Item = 3;
    }
    FBrAnl.pUnvkArt = cParamZuschlagArt[static_cast<std::size_t>(Item)];
    BerechneAlle();
    return meldung;
}

int TtbParam::ZuschlagItem() const
{
    for (int i = 0; i < 5; ++i)
        if (cParamZuschlagArt[static_cast<std::size_t>(i)] == FBrAnl.pUnvkArt) return i;
    // A stored art that is not in the table shows as the last item.
    return 4;
}

void TtbParam::ZuschlagEingabe(double p)
{
    FBrAnl.pUnvkEing = p;
    BerechneAlle();
}

bool TtbParam::istGeaendert()
{
    // FChanged is only ever set here, never cleared, so a change noted earlier survives even if
    // the values are back to their old state.
    for (int p = 0; p < 3; ++p)
        if (BytesUngleich(FParams[static_cast<std::size_t>(p)], FSave[static_cast<std::size_t>(p)]))
            FChanged = true;
    if (FBrAnl.pUnvkArt != saveUnvkArt || BytesUngleich(FBrAnl.pUnvkEing, saveUnvkEing) ||
        MemUngleich(FOpt, saveOpt))
        FChanged = true;
    return FChanged;
}

void TtbParam::HoleFuerPrj(TPrj& P) const
{
    // Only the three lists, the surcharge choice and the options go back; the other copied fields
    // of P stay as they are.
    P.GwL.kParams = FParams[psK];
    P.BauGr.sParams = FParams[psS];
    P.BrAnl.HParams = FParams[psH];
    P.BrAnl.pUnvkArt = FBrAnl.pUnvkArt;
    P.BrAnl.pUnvkEing = FBrAnl.pUnvkEing;
    P.Opt = FOpt;
}

// ---------------------------------------------------------------------------------------------
// Display

double TtbParam::AnzeigeWert(int Seite, int i) const
{
    const double v = FParams[static_cast<std::size_t>(Seite)][static_cast<std::size_t>(i)];
    return Seite == psK ? v : NN(v);
}

std::string TtbParam::RadiusKopf() const
{
    return std::string(FBauGr.mitWeber ? "RWb" : "R") + " (m)";
}

std::string TtbParam::QPlusKopf() const
{
    return FOpt.qStd ? "Q⁺ (m³/h)" : "Q⁺ (m³/s)";
}

std::vector<std::string> TtbParam::Kopf(int Seite) const
{
    // The order must match the cells built in Zeile, including the extra surcharge column on the H
    // page.
    if (Seite == psH) return {RadiusKopf(), "Zuschlag (%)", QPlusKopf(), "Vorlauf (d)", "Brunnen"};
    return {RadiusKopf(), QPlusKopf(), "Vorlauf (d)", "Brunnen"};
}

std::vector<std::string> TtbParam::Zeile(int Seite, int i) const
{
    const TParamResRec& r = FRes[static_cast<std::size_t>(Seite)][static_cast<std::size_t>(i)];
    std::vector<std::string> z;
    z.push_back(Fix(FBauGr.mitWeber ? r.RWb : r.Rw, 6, 2));
    if (Seite == psH) z.push_back(Fix(r.unvk, 6, 2));
    std::string q;
    // The inflow is held in m³/s and converted only for display: 0.002 becomes 7.2 m³/h.
    if (notBad2(r.Q, r.QPlus)) q = FOpt.qStd ? Fix(r.QPlus * 3600, 5, 2) : Fix(r.QPlus, 5, 5);
    z.push_back(q);
    z.push_back(Fix(r.tVor, 5, 2));
    z.push_back(r.BrZ >= 1 ? std::to_string(r.BrZ) : std::string());
    return z;
}

std::vector<std::vector<std::string>> TtbParam::DruckTabelle(int Seite) const
{
    std::vector<std::vector<std::string>> t;
    std::vector<std::string> kopf;
    kopf.push_back(Seite == psK ? "k[m/s]" : (Seite == psS ? "s [m]" : "H [m]"));
    kopf.push_back(RadiusKopf());
    if (Seite == psH) kopf.push_back("Zuschlag [%]");
    kopf.push_back(std::string("Q⁺ [") + (FOpt.qStd ? "m³/h" : "m³/s") + "]");
    kopf.push_back("Vorlauf [d]");
    kopf.push_back("Brunnen");
    t.push_back(kopf);
    // All five rows are printed, also the undefined ones, so the table always has six rows with
    // the header.
    for (int i = 0; i < 5; ++i) {
        const double v = AnzeigeWert(Seite, i);
        std::string w;
        if (notBad(v)) {
            if (Seite == psK)
                w = FloatToStrExp(v);
            else
                w = Fix(v, Seite == psS ? 6 : 5, 2);
            if (FPrjParamArr[static_cast<std::size_t>(Seite)] == i + 1) w += " *";
        }
        std::vector<std::string> z{w};
        for (std::string& c : Zeile(Seite, i))
            z.push_back(std::move(c));
        t.push_back(std::move(z));
    }
    return t;
}

std::string TtbParam::ZuschlagDruckText() const
{
    // The codes are those that BerechneVariante evaluates, so a new formula needs a case in both
    // places.
    switch (FBrAnl.pUnvkArt) {
    case 2:
        return "nach Forchheimer";
    case 1:
        return "nach Breitenöder";
    case 8:
        return "nach einer Faustformel berechnet";
    case 4:
        return "pauschal " + (notBad(FBrAnl.pUnvkEing) ? FloatToStrF(FBrAnl.pUnvkEing, ffFixed, 15, 0) : "") +
               "%";
    default:
        return "nicht festgelegt";
    }
}
