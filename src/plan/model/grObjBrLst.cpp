// grObj: the well lists' computations (means over the wells for the water-level functions,
// spacing, sEB, water-level checks, the section view's bars) and the wellpoint strings (filters,
// drawing, moving, numbering).
#include "grObj.h"

#include "cmGeo.h"
#include "cmMathe.h"
#include "dnMathe.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObjIntern.h"
#include "grTools.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <typeinfo>

using grDetail::Wert;

namespace {

// The square of the smallest distance of the water-level functions; 0 when there is none.
double MinAbst2()
{
    // A result of 0 switches the limit off in the callers, because max(d2, 0) leaves a square as
    // it is; they need no separate test for an undefined or non-positive setting.
    const double m = GrfOpt.WkdMinAbst;
    return notBad(m) && m > 0 ? m * m : 0;
}

// Adds ln(max(d, WkdMinAbst)) of one well, as half the ln of the squares (no root). A well on
// the point without a smallest distance has no logarithm: false.
inline bool AddLn(double& Summe, const TVector2& P, const TVector3& B, double m2)
{
    const double dx = P.x - B.x;
    const double dy = P.y - B.y;
    // The argument order matters: std::max returns its first argument when a comparison with NaN
    // fails, so a NaN square reaches the negated test below and is refused along with zero.
    const double d2 = std::max(dx * dx + dy * dy, m2);
    if (!(d2 > 0)) return false;
    Summe += 0.5 * std::log(d2);
    return true;
}

// The sum of ln(max(d, WkdMinAbst)) over many wells with one logarithm: the squares are
// multiplied and the product's mantissa renormalised every 8 factors, so squares between 1e-38
// and 1e38 neither overflow nor underflow. A square outside (a well on the point, undefined
// coordinates) makes Add false; the caller then sums the logarithms one by one (AddLn).
class TLnSumme {
  public:
    explicit TLnSumme(double m2) : FM2(m2) {}

    bool Add(const TVector2& P, const TVector3& B)
    {
        const double dx = P.x - B.x;
        const double dy = P.y - B.y;
        const double d2 = std::max(dx * dx + dy * dy, FM2);
        // The bounds follow from 8 factors per round. After renormalising, the mantissa lies in
        // [0.5, 1), so the product stays between about 0.5e-304 and 1e304, inside the range of a
        // double. Raising the factor count in Add means narrowing these bounds. The negated form
        // also refuses NaN.
        if (!(d2 >= 1e-38 && d2 <= 1e38)) return false;
        FProd *= d2;
        if (++FK == 8) Normiere();
        return true;
    }
    double Summe()
    {
        // The product of the squares is FProd * 2^FExp, so its logarithm is ln(FProd) + FExp * ln
        // 2, and the half turns squares into distances. Without a factor, frexp gives 0.5 and
        // exponent 1, and the two terms cancel to 0.
        Normiere();
        return 0.5 * (std::log(FProd) + static_cast<double>(FExp) * std::numbers::ln2);
    }

  private:
    void Normiere()
    {
        int e = 0;
        // frexp moves the power of two out of the product without rounding: 8 becomes 0.5 with e =
        // 4, and FExp collects the exponents over all rounds.
        FProd = std::frexp(FProd, &e);
        FExp += e;
        FK = 0;
    }

    double FM2;
    double FProd = 1;
    long FExp = 0;
    int FK = 0;
};

double PlanAbstand(const TVector2& P, const TVector3& B)
{
    return std::sqrt((P.x - B.x) * (P.x - B.x) + (P.y - B.y) * (P.y - B.y));
}

// In a confined aquifer the water column of a well counts at most the effective thickness.
double WasserSaeule(const TBrPnt& B, double mEff)
{
    // With P1.z = 12, Absenk = 4 and mEff = 5 the column is 8, cut to 5 in the confined case. An
    // undefined mEff leaves it uncut.
    double a = B.P1.z - B.Absenk;
    if (Prj.GwL.istGesp() && notBad(mEff)) a = std::min(a, mEff);
    return a;
}

// Mean of the closed chain through the points (space distances, the last back to the first).
double KettenMittel(const std::vector<const TGraphicPnt*>& Pkte)
{
    const std::size_t n = Pkte.size();
    // A single point has no neighbour, so the mean is undefined. Two points count their distance
    // there and back, which again gives that distance; a triangle with sides 3, 4 and 5 gives 4.
    if (n < 2) return cUndef;
    double Summe = 0;
    for (std::size_t i = 0; i < n; ++i)
        Summe += Pkte[i]->P1.AbstandVon(Pkte[(i + 1) % n]->P1);
    return Wert(Summe / static_cast<double>(n));
}

void Stern(TPlPoint Pnt, TColor Farbe, const std::vector<const TBrPnt*>& Brunnen)
{
    TPlCanvas* Can = Scene().Fenster.Canvas;
    // Without a canvas or a coordinate system nothing is drawn. Otherwise the pen keeps the mode
    // and colour set here after the return.
    if (Can == nullptr || KooSys == nullptr) return;
    Can->Pen.Mode = pmCopy;
    Can->Pen.Color = Farbe;
    for (const TBrPnt* b : Brunnen) {
        // Undefined plan coordinates have no pixel position, so such a well gets no ray and the
        // others are still drawn.
        if (b->GetPP1().istBad()) continue;
        const TPlPoint c = Vec2Pix(b->GetPP1());
        Can->MoveTo(Pnt.X, Pnt.Y);
        Can->LineTo(c.X, c.Y);
    }
}

// The filter at the top of a string's filter list (its list takes TSpPnt only).
inline const TSpPnt* FilterAn(const TGraphicLst& L, int j)
{
    return static_cast<const TSpPnt*>(L.Get(j));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TBrLst
// ---------------------------------------------------------------------------------------------

double TBrLst::GetLnMittel(const TVector2&) const
{
    // The base class knows no means; TTBrLst and TSpBrLst override this and GetSummeD with their
    // own loops.
    return cUndef;
}

double TBrLst::GetSummeD(const TVector2&) const
{
    return cUndef;
}

void TBrLst::DrawBlink(TPlCanvas&) {}

void TBrLst::SchneideMitSchnittlinie(const TSlLine&, TGraphicLst&) const {}

double TBrLst::BerechneBrAbst()
{
    return cUndef;
}

bool TBrLst::istVollK() const
{
    // The first member decides for the whole list. If it is not a TGraphicPnt, the answer is false
    // here but true in istUnvollK, so such a list counts as partially penetrating.
    const auto* p = dynamic_cast<const TGraphicPnt*>(Get(0));
    return p != nullptr && istVollkTiefe(Prj.GwL.TSt, p->P1.z);
}

bool TBrLst::istUnvollK() const
{
    const auto* p = dynamic_cast<const TGraphicPnt*>(Get(0));
    return p == nullptr || istUnvollkTiefe(Prj.GwL.TSt, p->P1.z);
}

TSpPnt* TBrLst::SpFPnts(int i, int j) const
{
    TGraphicObj* e = Get(i);
    // A single filter is its own result and j is ignored; j selects a filter only within a string.
    if (auto* f = dynamic_cast<TSpPnt*>(e)) return f;
    if (auto* s = dynamic_cast<TSpLine*>(e)) return s->GetFilter(j);
    return nullptr;
}

double BerechneSEB(double BrAbst)
{
    // Up to one well gives a defined 0, whereas missing or unusable input further down gives
    // cUndef. Callers can tell "no contribution" from "not computable".
    if (!BrLst || BrLst->BrZ <= 1) return 0;
    if (!DpLst || !(DpLst->QBem > 0)) return cUndef;
    const double k = Prj.GwL.get_kd();
    // An undefined argument falls back to the spacing stored in the current list. If that is
    // undefined too, the check of the inputs below ends the calculation.
    if (istBad(BrAbst)) BrAbst = BrLst->BrAbst;
    // The total QBem is shared equally: 0.02 over 10 wells gives 0.002 per well.
    const double q = BrLst->NichtLeer() ? DpLst->QBem / BrLst->BrZ : cUndef;
    const double d = Prj.BrAnl.dBrWi;
    const double c = Prj.BrAnl.cSeb;
    if (istBad(q) || !notBad4(k, BrAbst, d, c) || k <= 0 || d <= 0) return cUndef;
    // Type 1 calculates with the well depth and AbsBem, types 2 to 4 with the effective thickness
    // of the current list, which must therefore be up to date before the call.
    switch (Prj.GwL.GwT) {
    case 1:
        if (istBad2(GrfOpt.BrTiefe, DpLst->AbsBem)) return cUndef;
        return Wert(sEBFrei(k, GrfOpt.BrTiefe, DpLst->AbsBem, q, BrAbst, d, c));
    case 2:
    case 3:
    case 4:
        if (istBad(BrLst->mEff) || BrLst->mEff <= 0) return cUndef;
        return Wert(sEBGesp(k, BrLst->mEff, q, BrAbst, d, c));
    default:
        return cUndef;
    }
}

// ---------------------------------------------------------------------------------------------
// TTBrLst: deep wells. Its members are TBrPnt (Akzeptiert), so they are read without a cast check.
// ---------------------------------------------------------------------------------------------

void TTBrLst::Update()
{
    // The order is needed: BerechneSEB reads mEff through BrLst and takes the new BrAbst as its
    // argument.
    mEff = Prj.GwL.get_mEff(GrfOpt.BrTiefe);
    BrAbst = BerechneBrAbst();
    sEB = BerechneSEB(BrAbst);
    // Fully penetrating wells clear the zuUnvk bit and leave the other bits alone. The cast is
    // there because ~ promotes its operand to int.
    if (BrLst && BrLst->istVollK() && DpLst)
        DpLst->ZuschlagInfo &= static_cast<std::uint8_t>(~TDpLst::zuUnvk);
    TGraphicLst::Update();
}

double TTBrLst::GetLnMittel(const TVector2& Pnt) const
{
    // No wells by count means a mean of 0, so a term built on it vanishes; a count without members
    // is undefined instead.
    if (BrZ == 0) return 0;
    if (List.empty()) return cUndef;
    const double m2 = MinAbst2();
    TLnSumme S(m2);
    bool schnell = true;
    // The first refused square ends the fast pass. Its partial product is dropped, and the slow
    // pass starts again from a sum of 0, so no well is counted twice.
    for (const auto& o : List)
        if (!S.Add(Pnt, static_cast<const TBrPnt*>(o.get())->P1)) {
            schnell = false;
            break;
        }
    double Summe = 0;
    if (schnell)
        Summe = S.Summe();
    else
        for (const auto& o : List)
            if (!AddLn(Summe, Pnt, static_cast<const TBrPnt*>(o.get())->P1, m2)) return cUndef;
    return Wert(Summe / static_cast<double>(List.size()));
}

double TTBrLst::GetSummeD(const TVector2& Pnt) const
{
    // Despite its name the method returns the mean distance. With WkdMinAbst = 0.1, distances of
    // 0.05 and 10 give (0.1 + 10) / 2 = 5.05.
    if (BrZ <= 0) return 0;
    const double m = GrfOpt.WkdMinAbst;
    double Summe = 0;
    for (const auto& o : List) {
        const double d = PlanAbstand(Pnt, static_cast<const TBrPnt*>(o.get())->P1);
        Summe += notBad(m) ? std::max(d, m) : d;
    }
    return Wert(Summe / BrZ);
}

void TTBrLst::DrawBlink(TPlCanvas& Can)
{
    // The qualified call fixes the check to TBrPnt's own version, without virtual dispatch;
    // WStndOk below does the same, so the blinking wells are those that make it fail.
    for (auto& o : List)
        if (auto* b = static_cast<TBrPnt*>(o.get()); !b->TBrPnt::WStndOk()) b->DrawHighlighted(Can);
}

bool TTBrLst::WStndOk() const
{
    if (List.empty()) return false;
    for (const auto& o : List)
        if (!static_cast<const TBrPnt*>(o.get())->TBrPnt::WStndOk()) return false;
    return true;
}

bool TTBrLst::AlleBrunnenTrocken() const
{
    // A column of at most 0.01 counts as dry. One well above that settles the answer, and an empty
    // list counts as dry.
    for (const auto& o : List)
        if (WasserSaeule(*static_cast<const TBrPnt*>(o.get()), mEff) > 0.01) return false;
    return true;
}

void TTBrLst::ZeigeBrunnenStern(TPlPoint Pnt) const
{
    std::vector<const TBrPnt*> b;
    for (const auto& o : List)
        b.push_back(static_cast<const TBrPnt*>(o.get()));
    Stern(Pnt, Cfg.Farben.TiefBr, b);
}

void TTBrLst::SchneideMitSchnittlinie(const TSlLine& SlLine, TGraphicLst& Lst) const
{
    // The target is emptied before the checks, so an unusable diameter leaves no bars from an
    // earlier section.
    Lst.Clear();
    const double d = Prj.BrAnl.dBr;
    if (istBad(d) || !(d > 0)) return;
    // One circle serves all wells: radius and depth are set once, and the loop moves its centre.
    TCircle Sonde;
    Sonde.R = d / 2;
    Sonde.P1.z = Prj.FilterNN(GrfOpt.BrTiefe);
    const double oben = Prj.FilterNN(-Prj.GwL.TSp);
    for (int i = 0; i < Count(); ++i) {
        auto* b = static_cast<TBrPnt*>(List[static_cast<std::size_t>(i)].get());
        Sonde.SetPP1(b->GetPP1());
        TSchnittArr Arr;
        Sonde.BestimmeSchnitte(Arr, SlLine, i);
        // A line that misses the circle or meets it in a single point gives no bar. With two
        // crossings at x = 10.1 and 10.5, the bar stands at 10.3.
        if (Arr.size() != 2) continue;
        const double xm = 0.5 * (Arr[0].x + Arr[1].x);
        auto c = std::make_unique<TCutBrLine>();
        c->Init(TVector3(xm, oben, 0), TVector3(xm, Arr[0].z, 0));
        // The well still belongs to List, so the bar must not use this pointer once the well has
        // been removed.
        c->BrPtr = b;
        Lst.Add(std::move(c));
    }
}

double TTBrLst::BerechneBrAbst()
{
    // The chain follows the list order, so reordering the wells changes the mean spacing.
    std::vector<const TGraphicPnt*> p;
    for (const auto& o : List)
        p.push_back(static_cast<const TBrPnt*>(o.get()));
    return KettenMittel(p);
}

// ---------------------------------------------------------------------------------------------
// TSpBrLst: wellpoints. Members are strings (TSpLine) or single filters (TSpPnt), told apart by
// their exact class in the loops over the filters.
// ---------------------------------------------------------------------------------------------

template <class F> void TSpBrLst::JederFilter(F&& Fn) const
{
    // Fn returns false to end the whole walk, not just the current string. It must not add or
    // remove filters, since the loops run over the live lists.
    for (const auto& o : List) {
        const TGraphicObj* e = o.get();
        // The exact class test lets plain strings be read without a cast per filter. Classes
        // derived from TSpLine fail it and take the slower branch at the end.
        if (typeid(*e) == typeid(TSpLine)) {
            const TGraphicLst& L = *static_cast<const TSpLine*>(e)->SpFPntLst;
            for (int j = 0, n = L.Count(); j < n; ++j)
                if (!Fn(*FilterAn(L, j))) return;
        }
        else if (const auto* f = dynamic_cast<const TSpPnt*>(e)) {
            if (!Fn(*f)) return;
        }
        else if (const auto* s = dynamic_cast<const TSpLine*>(e)) {
            for (int j = 0; j < s->FilterZahl(); ++j)
                if (!Fn(*s->GetFilter(j))) return;
        }
    }
}

double TSpBrLst::GetLnMittel(const TVector2& Pnt) const
{
    if (BrZ == 0) return 0;
    const double m2 = MinAbst2();
    TLnSumme S(m2);
    bool ok = true;
    // The lambda assigns and returns in one step: the first refusal stops the walk and stays
    // recorded in ok.
    JederFilter([&](const TSpPnt& f) { return ok = S.Add(Pnt, f.P1); });
    if (ok) return Wert(S.Summe() / BrZ);
    double Summe = 0;
    // ok still holds the failure of the fast pass and is reset for the second one, which sums from
    // 0.
    ok = true;
    JederFilter([&](const TSpPnt& f) { return ok = AddLn(Summe, Pnt, f.P1, m2); });
    return ok ? Wert(Summe / BrZ) : cUndef;
}

double TSpBrLst::GetSummeD(const TVector2& Pnt) const
{
    if (BrZ <= 0) return 0;
    double Summe = 0;
    JederFilter([&](const TSpPnt& f) {
        Summe += PlanAbstand(Pnt, f.P1);
        return true;
    });
    return Wert(Summe / BrZ);
}

void TSpBrLst::DrawBlink(TPlCanvas& Can)
{
    JederFilter([&](const TSpPnt& f) {
        // JederFilter hands out const references, but drawing is not const; the cast is possible
        // because this method itself is not const.
        if (!f.WStndOk()) const_cast<TSpPnt&>(f).DrawHighlighted(Can);
        return true;
    });
}

bool TSpBrLst::WStndOk() const
{
    // The result stays true when no filter is visited, whereas TTBrLst::WStndOk answers false for
    // an empty list.
    bool ok = true;
    JederFilter([&](const TSpPnt& f) { return ok = f.WStndOk(); });
    return ok;
}

bool TSpBrLst::AlleBrunnenTrocken() const
{
    bool trocken = true;
    JederFilter([&](const TSpPnt& f) { return trocken = !(WasserSaeule(f, mEff) > 0.01); });
    return trocken;
}

void TSpBrLst::ZeigeBrunnenStern(TPlPoint Pnt) const
{
    std::vector<const TBrPnt*> b;
    JederFilter([&](const TSpPnt& f) {
        b.push_back(&f);
        return true;
    });
    Stern(Pnt, Cfg.Farben.VLanz, b);
}

void TSpBrLst::SetzeTiefe(double zValue)
{
    for (auto& o : List) {
        // A string holds its depth at both ends and again in its filters, so all three are set
        // together to keep them consistent.
        if (auto* s = dynamic_cast<TSpLine*>(o.get())) {
            s->P1.z = zValue;
            s->P2.z = zValue;
            s->SpFPntLst->SetzeTiefe(zValue);
        }
        else if (auto* f = dynamic_cast<TSpPnt*>(o.get())) {
            f->P1.z = zValue;
        }
    }
}

void TSpBrLst::SetNumbers(std::int32_t& Index)
{
    // Index is passed by reference, so the numbering runs on from one member to the next across
    // strings and single filters.
    for (auto& o : List)
        o->SetNumbers(Index);
}

void TSpBrLst::Update()
{
    // The spacing comes first because BerechneSEB takes it as its argument.
    BrAbst = BerechneBrAbst();
    sEB = BerechneSEB(BrAbst);
    TGraphicLst::Update();
}

TGraphicObj* TSpBrLst::GetClickedObj(TPlPoint Pnt, int Flag, int& LstIdx) const
{
    LstIdx = -1;
    for (int i = 0; i < Count(); ++i) {
        TGraphicObj* e = List[static_cast<std::size_t>(i)].get();
        auto* s = dynamic_cast<TSpLine*>(e);
        const bool Einzel = dynamic_cast<TSpPnt*>(e) != nullptr;
        // Flag selects what can be hit: 1 any member, 2 a string, 3 a single filter, 4 a filter
        // within a string. Other values give nullptr with LstIdx at -1.
        switch (Flag) {
        case 1:
            break;
        case 2:
        case 4:
            if (s == nullptr) continue;
            break;
        case 3:
            if (!Einzel) continue;
            break;
        default:
            return nullptr;
        }
        if (!e->IsClicked(Pnt)) continue;
        // With Flag 4 the first string hit ends the search. LstIdx then names the string even if
        // the click lies between its filters and the result is nullptr.
        LstIdx = i;
        return Flag == 4 ? s->GetClickedFilter(Pnt) : e;
    }
    return nullptr;
}

void TSpBrLst::SchneideMitSchnittlinie(const TSlLine& SlLine, TGraphicLst& Lst) const
{
    Lst.Clear();
    const double oben = Prj.FilterNN(-Prj.GwL.TSp);
    for (int i = 0; i < Count(); ++i) {
        const auto* s = dynamic_cast<const TSpLine*>(Get(i));
        // Single filters give no bars. A string gives one for each crossing found, and its depth
        // is converted by FilterNN afterwards, while TTBrLst converts before intersecting.
        if (s == nullptr) continue;
        TSchnittArr Arr;
        s->BestimmeSchnitte(Arr, SlLine, i);
        for (const TSchnittPunkt& p : Arr) {
            auto c = std::make_unique<TCutBrLine>();
            c->Init(TVector3(p.x, oben, 0), TVector3(p.x, Prj.FilterNN(p.z), 0));
            Lst.Add(std::move(c));
        }
    }
}

double TSpBrLst::BerechneBrAbst()
{
    if (BrZ <= 1) return cUndef;
    // Single filters alone use the mean of the closed chain. As soon as the list is mixed or holds
    // strings, the spacing of the first string stands for the whole list.
    if (NurEinzelfilter()) {
        std::vector<const TGraphicPnt*> p;
        for (const auto& o : List)
            if (const auto* f = dynamic_cast<const TSpPnt*>(o.get())) p.push_back(f);
        return KettenMittel(p);
    }
    for (const auto& o : List)
        if (const auto* s = dynamic_cast<const TSpLine*>(o.get())) return s->SpFDist;
    return cUndef;
}

double TSpBrLst::getLength3() const
{
    // Single filters add no length, so a list without strings gives 0.
    double L = 0;
    for (const auto& o : List)
        if (const auto* s = dynamic_cast<const TSpLine*>(o.get())) L += s->getLength2();
    return L;
}

// ---------------------------------------------------------------------------------------------
// TSpLine
// ---------------------------------------------------------------------------------------------

TSpPnt* TSpLine::GetFilter(int j) const
{
    return dynamic_cast<TSpPnt*>(SpFPntLst->Get(j));
}

void TSpLine::ErzeugeFilter(double& xPos, std::int32_t& Index, std::int32_t SpFZMax)
{
    // More filters on one string only come from a damaged spacing.
    constexpr int MaxFilter = 100000;

    // The old filters go before the checks, so a string without usable length ends up empty. That
    // early return leaves xPos and Index untouched for the next string.
    SpFPntLst->Clear();
    const double L = getLength2();
    if (istBad(L) || L == 0) return;
    // Both ends take the depth before the spacing is checked, so they are right even if no filters
    // follow.
    P1.z = GrfOpt.BrTiefe;
    P2.z = GrfOpt.BrTiefe;
    // Only a positive spacing moves xPos forward and lets the loop reach the end of the string.
    if (istBad(SpFDist) || !(SpFDist > 0) || istBad(xPos)) return;
    int n = 0;
    while (GroesserTol(L, xPos, 0.01) && Index <= SpFZMax && n < MaxFilter) {
        auto f = std::make_unique<TSpPnt>();
        f->Init(GetPos(xPos), std::to_string(Index));
        SpFPntLst->Insert(std::move(f));
        xPos += SpFDist;
        ++n;
        // The test comes before the increment because signed overflow is undefined in C++.
        if (Index == std::numeric_limits<std::int32_t>::max()) break; // no number follows
        ++Index;
    }
    // The remainder carries the spacing round the corner. With L = 10, SpFDist = 3 and xPos = 0,
    // filters stand at 0, 3, 6 and 9; xPos ends at 12 and returns as 2, the place of the first
    // filter on the next string.
    xPos -= L;
}

TSpPnt* TSpLine::GetClickedFilter(TPlPoint Pnt) const
{
    if (KooSys == nullptr) return nullptr;
    for (int j = 0; j < FilterZahl(); ++j) {
        TSpPnt* f = GetFilter(j);
        // The first filter within Fangradius wins, not the nearest. Undefined coordinates are
        // sorted out before they are converted to pixels.
        if (f != nullptr && !f->GetPP1().istBad() &&
            PixAbstand(Pnt, Vec2Pix(f->GetPP1())) <= GrfOpt.Fangradius)
            return f;
    }
    return nullptr;
}

void TSpLine::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.VLanz, 1);
}

void TSpLine::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    TLine::DrawEx(Can, Clr, penWidth);
    // penWidth is meant for the line alone; the filters are drawn with width 1, and the second
    // reset leaves the pen at that width for whatever is drawn next.
    Can.Pen.Width = 1;
    SpFPntLst->Draw(Can);
    Can.Pen.Width = 1;
}

void TSpLine::DrawHighlighted(TPlCanvas& Can)
{
    TLine::DrawHighlighted(Can);
    DrawEx(Can, HighlightFarbe(Cfg.Farben.VLanz), 3);
}

void TSpLine::Verschiebe(const TVector2& Delta)
{
    // The filters hold their own coordinates, so moving, depth changes and rotation must be
    // applied to the line and to the list with the same values; otherwise the filters would leave
    // their string.
    TLine::Verschiebe(Delta);
    SpFPntLst->Verschiebe(Delta);
}

void TSpLine::SetzeTiefeRelativ(double Delta)
{
    TLine::SetzeTiefeRelativ(Delta);
    SpFPntLst->SetzeTiefeRelativ(Delta);
}

void TSpLine::Drehe(const TVector2& DrehZ, double DrehW)
{
    TLine::Drehe(DrehZ, DrehW);
    SpFPntLst->Drehe(DrehZ, DrehW);
}

void TSpLine::SetNumbers(std::int32_t& Index)
{
    // The string itself takes no number; its filters advance Index, and the next member goes on
    // from there.
    SpFPntLst->SetNumbers(Index);
}
