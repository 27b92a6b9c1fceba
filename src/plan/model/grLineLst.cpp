// grObj: chain geometry of the curve lists: end-point snap, head-to-tail order, runs and their
// numbering as pits, lengths and positions along the chain, bounding rectangles, depth, and the
// nearest distance line.
#include "cmMathe.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"

#include <cmath>

namespace {

// The cast also accepts classes derived from TCircle, and a null pointer gives false.
bool istKreis(const TGraphicObj* o)
{
    return dynamic_cast<const TCircle*>(o) != nullptr;
}

// Exact three-dimensional coincidence (snapped end points carry identical coordinates).
bool exaktGleich(const TVector3& A, const TVector3& B)
{
    // There is no tolerance here, unlike the 0.01 used by istGeschlossen and FindeZyklus; two
    // points at different depths do not match even when they coincide in plan.
    return A.x == B.x && A.y == B.y && A.z == B.z;
}

// A rectangle whose four sides grow around the points given.
struct TRechteckSammler {
    // A collector that was given no point hands back this undefined rectangle, which is what
    // GetAreaRect returns for a number that no line carries.
    TRealRect R{cUndef, cUndef, cUndef, cUndef};
    bool erster = true;

    void Nimm(double x, double y)
    {
        // The first point sets all four sides, because comparing it with cUndef would leave
        // undefined values in the result.
        if (erster) {
            R.Init(x, y, x, y);
            erster = false;
            return;
        }
        if (x < R.Left) R.Left = x;
        if (x > R.Right) R.Right = x;
        // World y points upwards, so Top holds the largest y and Bottom the smallest.
        if (y > R.Top) R.Top = y;
        if (y < R.Bottom) R.Bottom = y;
    }
};

} // namespace

// Distances are compared in pixels, so the catch radius looks the same at every zoom. The loop
// runs on after a hit: when several lines end near Pnt, the last one in the list wins. Without a
// hit Anschluss stays as the caller set it.
bool TLineLst::CatchLineArcPnt(const TVector2& Pnt, TVector3& Anschluss) const
{
    bool Ergebnis = false;
    const TPlPoint p = Vec2Pix(Pnt);
    for (int i = 0; i < Count(); ++i) {
        const TLineArc* l = GetAs<TLineArc>(i);
        if (l == nullptr) continue;
        if (PixAbstand(Vec2Pix(l->GetPP1()), p) <= GrfOpt.Fangradius) {
            // The whole point including its depth is handed over; Sort needs such identical
            // coordinates to recognise neighbours.
            Anschluss = l->P1;
            Ergebnis = true;
        }
        else if (PixAbstand(Vec2Pix(l->GetPP2()), p) <= GrfOpt.Fangradius) {
            Anschluss = l->P2;
            Ergebnis = true;
        }
    }
    if (Ergebnis) PiepHoch();
    return Ergebnis;
}

// Each line in turn looks for a later line that touches its P2 and pulls it directly behind
// itself, turned if necessary. With A from 0 to 1, B from 2 to 3 and C from 2 to 1, C is turned
// and moved behind A, and B then follows C. A line without a successor simply ends its run.
void TLineLst::Sort()
{
    // Gives the index of the next line or arc from ab on, or -1 at the end of the list; circles
    // are passed over and take no part in the sorting.
    auto naechsteLinie = [this](int ab) {
        for (int k = ab; k < Count(); ++k)
            if (GetAs<TLineArc>(k) != nullptr) return k;
        return -1;
    };
    for (int i = naechsteLinie(0); i >= 0; i = naechsteLinie(i + 1)) {
        const TVector3 E = GetAs<TLineArc>(i)->P2;
        for (int j = naechsteLinie(i + 1); j >= 0; j = naechsteLinie(j + 1)) {
            TLineArc* l = GetAs<TLineArc>(j);
            // The forward direction is tested first, so a line that touches E with both ends is
            // not turned.
            const bool vorwaerts = exaktGleich(E, l->P1);
            if (!vorwaerts && !exaktGleich(E, l->P2)) continue;
            if (!vorwaerts) l->Turn();
            // The object is moved out before the erase, which would otherwise destroy it. As j is
            // greater than i, position i + 1 is still valid in the shortened list.
            auto obj = std::move(List[static_cast<std::size_t>(j)]);
            List.erase(List.begin() + j);
            List.insert(List.begin() + i + 1, std::move(obj));
            break;
        }
    }
}

double TLineLst::getLength3() const
{
    double L = 0;
    for (int i = 0; i < Count(); ++i)
        if (const auto* c = GetAs<TCurveObj>(i)) L += c->getLength3();
    return L;
}

// Differs from getLength3 through straight lines alone, since arcs and circles return the same
// value for both lengths.
double TLineLst::getLength2() const
{
    double L = 0;
    for (int i = 0; i < Count(); ++i)
        if (const auto* c = GetAs<TCurveObj>(i)) L += c->getLength2();
    return L;
}

// Walks along the curves, taking off each length until d falls within one. With lengths 3 and 4, d
// = 5 is 2 into the second curve, d = -1 becomes 6, and d = 15 becomes 1.
TVector3 TLineLst::GetPos(double d) const
{
    TVector3 Ergebnis;
    Ergebnis.InitBad();
    const double L = getLength3();
    // A chain without length cannot be wrapped into, so the bad point goes back.
    if (L == 0 || !std::isfinite(L) || !std::isfinite(d)) return Ergebnis;
    // Wrapped into the chain as by adding or subtracting L until it fits: below 0 it comes up to
    // [0, L), above L down to (0, L].
    if (d < 0) {
        d = std::fmod(d, L);
        if (d < 0) d += L;
    }
    else if (d > L) {
        d = std::fmod(d, L);
        // A whole multiple of L means the end of the chain, not its start: with L = 7, d = 14
        // gives 7.
        if (d == 0) d = L;
    }
    const TCurveObj* letzte = nullptr;
    for (int i = 0; i < Count(); ++i) {
        const auto* c = GetAs<TCurveObj>(i);
        if (c == nullptr) continue;
        letzte = c;
        const double l = c->getLength3();
        if (l < d) {
            d -= l;
            continue;
        }
        return c->GetPos(d);
    }
    // Rounding left a remainder beyond the last curve: its end.
    return letzte ? letzte->GetPos(letzte->getLength3()) : Ergebnis;
}

// A circular pit takes its rectangle from GrubenManager, the others from the end points of their
// lines. End points are enough for arcs too, because a quarter ellipse stays inside the rectangle
// they span. An empty list gives zeros.
TRealRect TLineLst::GetAreaRect(std::int32_t Id) const
{
    if (istLeer()) return TRealRect{0, 0, 0, 0};
    if (Id == -1) return GetAreaRect();
    if (Id >= 0 && Id < static_cast<int>(GrubenManager.Gruben.size())) {
        const TGrube& g = GrubenManager.Gruben[static_cast<std::size_t>(Id)];
        if (g.Form == grFKreis && !g.Grube.empty()) {
            double r = g.Radius;
            // For these well types the circle is widened by dBrGrGrf before the rectangle is
            // formed.
            if (istTiefBrTyp(Prj.Opt.BrT)) r += GrfOpt.dBrGrGrf;
            const TVector2 M = g.Grube[0];
            return TRealRect{M.x - r, M.y + r, M.x + r, M.y - r};
        }
    }
    TRechteckSammler S;
    for (int i = 0; i < Count(); ++i) {
        const TLineArc* l = GetAs<TLineArc>(i);
        if (l == nullptr || l->Id != Id) continue;
        S.Nimm(l->P1.x, l->P1.y);
        S.Nimm(l->P2.x, l->P2.y);
    }
    return S.R;
}

bool TLineLst::istStreckenZug(std::int32_t Id) const
{
    return CountId(Id) > 2;
}

// An unknown number is not closed, and a circle is closed by itself. Otherwise the start point of
// the first curve is looked for among the P2 of the lines behind it.
bool TLineLst::istGeschlossen(std::int32_t Id) const
{
    const int i0 = IdToLstIndex(Id);
    if (i0 < 0) return false;
    if (istKreis(Get(i0))) return true;
    const TVector3 S = GetAs<TCurveObj>(i0)->P1;
    for (int i = i0 + 1; i < Count(); ++i)
        if (const TLineArc* l = GetAs<TLineArc>(i); l != nullptr && istPktGleich3Tol(l->P2, S, 0.01))
            return true;
    return false;
}

// Collects consecutive indices as long as each line starts where the one before ended. It relies
// on the order and directions made by Sort. Punkte holds at least iStart, which FindeTeilgruben
// needs to move on.
void TLineLst::FindeZyklus(int iStart, std::vector<int>& Punkte) const
{
    Punkte.assign(1, iStart);
    const TLineArc* l = GetAs<TLineArc>(iStart);
    if (l == nullptr) return; // a circle is a run of its own
    TVector3 E = l->P2;
    for (int k = iStart + 1; k < Count(); ++k) {
        const TLineArc* n = GetAs<TLineArc>(k);
        if (n == nullptr || !istPktGleich3Tol(n->P1, E, 0.01)) break;
        Punkte.push_back(k);
        E = n->P2;
    }
}

// Numbers the runs from 0 in list order: four connected lines, a circle and two more connected
// lines get 0, 1 and 2.
void TLineLst::FindeTeilgruben()
{
    for (int i = 0; i < Count(); ++i)
        if (auto* c = GetAs<TCurveObj>(i)) c->Id = -1;
    std::vector<int> Lauf;
    std::int32_t Nr = 0;
    for (int i = 0; i < Count();) {
        FindeZyklus(i, Lauf);
        for (const int k : Lauf)
            if (auto* c = GetAs<TCurveObj>(k)) c->Id = Nr;
        ++Nr;
        i = Lauf.back() + 1;
    }
}

// Depths are compared exactly, and an empty list counts as uniform.
bool TLineLst::TiefeGleich() const
{
    if (istLeer()) return true;
    const auto* erstes = dynamic_cast<const TGraphicPnt*>(Get(0));
    const double z0 = erstes ? erstes->P1.z : cUndef;
    for (int i = 0; i < Count(); ++i) {
        if (const TLineArc* l = GetAs<TLineArc>(i)) {
            if (l->P1.z != z0 || l->P2.z != z0) return false;
        }
        else if (const TCircle* k = GetAs<TCircle>(i)) {
            if (k->P1.z != z0) return false;
        }
    }
    return true;
}

void TLineLst::SetzeTiefe(double zValue)
{
    for (int i = 0; i < Count(); ++i) {
        if (TLineArc* l = GetAs<TLineArc>(i)) {
            l->P1.z = zValue;
            l->P2.z = zValue;
        }
        else if (TCircle* k = GetAs<TCircle>(i)) {
            k->P1.z = zValue;
        }
    }
}

// Returns the index of the nearest line or arc, -1 when none qualifies; at equal distance the
// earlier one stays. Arcs are measured along the straight line between their end points.
int TLineLst::NaechstesSegment(const TVector2& P, const TLineLst& lst, bool mitFangradius)
{
    double Grenze = cUndef;
    // The catch radius in pixels is turned into metres at the current zoom; fabs covers a window
    // whose x axis runs backwards.
    if (mitFangradius) Grenze = std::fabs(xCoord(GrfOpt.Fangradius) - xCoord(0));
    int Ergebnis = -1;
    double dMin = 0;
    for (int i = 0; i < lst.Count(); ++i) {
        const TLineArc* l = lst.GetAs<TLineArc>(i);
        if (l == nullptr) continue;
        const double d = AbstandPktStrecke(P, l->GetPP1(), l->GetPP2());
        if (istBad(d) || std::isnan(d)) continue;
        if (mitFangradius && !(d < Grenze)) continue;
        // The first candidate is taken unconditionally, since the 0 in dMin is not yet a distance.
        if (Ergebnis < 0 || d < dMin) {
            Ergebnis = i;
            dMin = d;
        }
    }
    return Ergebnis;
}

// ---------------------------------------------------------------------------------------------
// TDistLineLst
// ---------------------------------------------------------------------------------------------

int TDistLineLst::FindeSegment(const TVector2& myPos) const
{
    return NaechstesSegment(myPos, *this, false);
}

// Puts each well on the nearest point of its nearest distance line; the well's depth stays as it
// is.
void TDistLineLst::BrunnenMitNehmen() const
{
    if (istLeer() || BrLst == nullptr) return;
    // BrZ may differ from the number of objects held, so the smaller of the two limits the loop.
    const int n = std::min(BrLst->BrZ, BrLst->Count());
    for (int i = 0; i < n; ++i) {
        auto* b = dynamic_cast<TGraphicPnt*>(BrLst->Get(i));
        if (b == nullptr) continue;
        const int s = FindeSegment(b->GetPP1());
        const auto* l = dynamic_cast<const TLineArc*>(Get(s));
        if (l == nullptr) continue;
        const TVector2 Q = NaechsterPktStrecke(Segment2(l->GetPP1(), l->GetPP2()), b->GetPP1());
        b->P1.x = Q.x;
        b->P1.y = Q.y;
    }
}
