// grObj: the profile of the pits along a section line, for the cross-section view. Every pit
// curve is cut with the section line; at each crossing the profile enters or leaves a pit (the
// containment tree and the neighbour test decide), and vertical, horizontal and sloped lines in
// section coordinates (distance along the section, level) draw the pit walls, bottoms and the
// water level.
#include "cmMathe.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Crossings no farther apart than this along the section count as one place, where the profile may
// step straight from one pit to the next. The swaps of coincident crossings use the tighter 0.01.
constexpr double cTol = 0.1;

double Konv(double z)
{
    return Prj.FilterNN(z);
}

// Draws in section coordinates: x is the distance along the section, the level goes into y, and z
// stays 0. It keeps only a reference to the target list, which must outlive it.
class TProfil {
  public:
    TProfil(TGraphicLst& Lst, std::string_view LineClass) : FLst(Lst), FKlasse(FindeGrafikKlasse(LineClass))
    {
    }

    void Linie(double x1, double z1, double x2, double z2)
    {
        if (FKlasse == nullptr) return;
        std::unique_ptr<TGraphicObj> o = FKlasse();
        // Setting the two end points needs a line. An object of another class is freed together
        // with o, and nothing is added.
        auto* l = dynamic_cast<TLineArc*>(o.get());
        if (l == nullptr) return;
        l->Init(TVector3(x1, z1, 0), TVector3(x2, z2, 0));
        FLst.Add(std::move(o));
    }
    void Vertikal(double x, double z1, double z2) { Linie(x, z1, x, z2); }
    void Wasser(double x, double z) { Linie(x, z, x, Konv(-Prj.GwL.TSp)); }
    void Horizontal(double x1, double x2, double z) { Linie(x1, z, x2, z); }

  private:
    TGraphicLst& FLst;
    TGraphicFactory FKlasse;
};

} // namespace

void TLineLst::SchneideMitSchnittlinie(const TLineArc& SlLine, TGraphicLst& Lst,
                                       std::string_view LineClass) const
{
    Lst.Clear();
    if (istLeer()) return;
    const TGrubenManager& M = GrubenManager;
    TProfil P(Lst, LineClass);

    // Crossings along the section.
    TSchnittArr S;
    for (int i = 0; i < Count(); ++i)
        if (const auto* c = GetAs<TCurveObj>(i)) c->BestimmeSchnitte(S, SlLine, i);
    // Sorts by distance along the section. Crossings at equal distance can change places (5a, 5b,
    // 3 becomes 3, 5b, 5a), so their order means nothing yet; the swaps below settle it by pit id.
    for (std::size_t i = 0; i < S.size(); ++i)
        for (std::size_t j = i + 1; j < S.size(); ++j)
            if (S[j].x < S[i].x) std::swap(S[i], S[j]);
    // Lets Einstieg ask how often a pit is crossed in total. Only counts are taken from it, so the
    // swaps in S below need not be repeated here. The levels in S are converted from here on,
    // while depths from getTiefe still have to go through Konv.
    std::vector<int> ids;
    for (TSchnittPunkt& s : S) {
        s.z = Konv(s.z);
        ids.push_back(s.grId);
    }

    const double Laenge = SlLine.getLength2();
    int startPit = -1;
    bool startOut = false, endOut = false;
    // For another class name both flags stay false, and the walk treats the section as starting
    // and ending inside a pit.
    if (LineClass == "TGrLine" || LineClass == "THlLine") {
        startPit = M.FindeGrube(SlLine.GetPP1());
        startOut = startPit == -1;
        endOut = M.FindeGrube(SlLine.GetPP2()) == -1;
    }

    const int n = static_cast<int>(S.size());
    if (n == 0) {
        if (!startOut) {
            const auto* erstes = dynamic_cast<const TGraphicPnt*>(Get(0));
            P.Horizontal(0, Laenge, Konv(erstes ? erstes->P1.z : cUndef));
        }
        return;
    }
    // A section that starts in a pit should cross that pit's border first. With startPit 2,
    // crossings of pit 3 at 4.000 and pit 2 at 4.005 change places.
    if (n >= 2 && !startOut && std::fabs(S[0].x - S[1].x) <= 0.01 && S[0].grId != startPit)
        std::swap(S[0], S[1]);
    if (startOut && endOut) {
        // Coincident crossings of touching pits: the one of the pit just crossed first.
        for (int i = 1; i < n - 1;) {
            if (S[i].grId == S[i + 1].grId)
                i += 2;
            else if (std::fabs(S[i].x - S[i + 1].x) <= 0.01 && S[i - 1].grId == S[i + 1].grId) {
                // Pits 0, 1, 0, 1 with the middle two at the same distance become 0, 0, 1, 1: pit
                // 0 is left before pit 1 is entered, and the walk sees two closed pairs.
                std::swap(S[i], S[i + 1]);
                i += 2;
            }
            else
                ++i;
        }
    }

    std::vector<int> visited;
    auto anzahl = [](const std::vector<int>& v, int id) {
        return static_cast<int>(std::count(v.begin(), v.end(), id));
    };
    // True when the crossing enters curId. The current crossing must already be in visited. From
    // outside, odd crossings of a pit enter it and even ones leave. A section starting in a pit
    // breaks that parity: if startPit is crossed just once, a is 1 and odd, yet equals the total
    // in ids, so it counts as leaving. Stepping to a pit of lower level than the previous one also
    // counts as leaving.
    auto Einstieg = [&](int curId, int prevId) {
        const int a = anzahl(visited, curId);
        const bool ungerade = a > 0 && a % 2 == 1;
        if (startOut) return ungerade;
        if (endOut) {
            if ((a == anzahl(ids, curId) && curId == startPit) || a == 2) return false;
            if (M.getLevel(curId) < M.getLevel(prevId)) return false;
            return ungerade;
        }
        if (a == 2) return false;
        return M.getLevel(curId) >= M.getLevel(prevId);
    };

    // The first crossing.
    const TSchnittPunkt& s0 = S[0];
    visited.push_back(s0.grId);
    if (startOut)
        P.Wasser(s0.x, s0.z);
    else {
        const int parent = M.getParent(s0.grId);
        const int touching = n >= 2 && M.PolygoneBenachbart(s0.grId, S[1].grId) ? S[1].grId : -1;
        if (parent == -1) {
            P.Horizontal(0, s0.x, s0.z);
            if (touching == -1)
                P.Wasser(s0.x, s0.z);
            else
                P.Vertikal(s0.x, s0.z, S[1].z);
        }
        else {
            const double zp = Konv(M.getTiefe(startPit));
            P.Horizontal(0, s0.x, zp);
            // Two crossings of the same pit in a row mean that the section enters it here and
            // leaves it at the next one, so the step starts at the bottom of startPit. Otherwise
            // the section leaves this pit, and the step goes to the bottom of its parent.
            if (n >= 2 && S[1].grId == s0.grId) {
                if (zp == s0.z)
                    P.Vertikal(s0.x, zp, S[1].z);
                else
                    P.Vertikal(s0.x, zp, s0.z);
            }
            else
                P.Vertikal(s0.x, s0.z, Konv(M.getTiefe(parent)));
        }
    }

    // Every further crossing.
    for (int i = 1; i < n; ++i) {
        const TSchnittPunkt& prev = S[static_cast<std::size_t>(i - 1)];
        const TSchnittPunkt& cur = S[static_cast<std::size_t>(i)];
        const bool hatNext = i + 1 < n;
        const double nextX = hatNext ? S[static_cast<std::size_t>(i + 1)].x : cUndef;
        const double nextZ = hatNext ? S[static_cast<std::size_t>(i + 1)].z : cUndef;
        const int prevId = prev.grId, curId = cur.grId,
                  nextId = hatNext ? S[static_cast<std::size_t>(i + 1)].grId : -1;
        visited.push_back(curId);
        const int lev = M.getLevel(curId);
        const bool in = Einstieg(curId, prevId);
        const bool near = std::fabs(prev.x - cur.x) <= cTol || (hatNext && std::fabs(cur.x - nextX) <= cTol);

        // The section left this pit and comes back into it. The gap gets no bottom line, only the
        // wall at the re-entry.
        if (in && prevId == curId) {
            if (std::fabs(cur.x - prev.x) <= cTol)
                P.Vertikal(cur.x, cur.z, prev.z);
            else
                P.Wasser(cur.x, cur.z);
        }
        else if (!in && prevId == curId && lev < 1) {
            if (prev.z == cur.z)
                P.Horizontal(prev.x, cur.x, cur.z);
            else
                P.Linie(prev.x, prev.z, cur.x, cur.z == 0 ? -Prj.GwL.TSp : cur.z);
            if (!(hatNext && std::fabs(cur.x - nextX) <= cTol))
                P.Wasser(cur.x, cur.z);
            else {
                P.Horizontal(prev.x, cur.x, prev.z);
                P.Vertikal(cur.x, cur.z, nextZ);
            }
        }
        else if (!in && prevId == curId) {
            // Nothing was crossed since the entry into this pit, so its bottom runs from there to
            // here, sloped when the two levels differ.
            if (prev.z == cur.z || prev.x == cur.x)
                P.Horizontal(prev.x, cur.x, cur.z);
            else
                P.Linie(prev.x, prev.z, cur.x, cur.z);
            if (endOut && (i == n - 1 || cur.x == S[static_cast<std::size_t>(n - 1)].x)) {
                // The section leaves the last pit here: its wall up to the water level.
                P.Wasser(cur.x, cur.z);
                continue;
            }
            const int pp = M.getParent(curId), pn = M.getParent(nextId);
            // The next pit lies in the same parent, or both have none. Unless the two touch, the
            // wall ends at the parent's bottom, or at the water level without a parent. With
            // different parents the profile steps directly to the level of the next crossing.
            if (pp == pn) {
                if (pp == -1 || near) {
                    if (near && hatNext)
                        P.Vertikal(cur.x, cur.z, nextZ);
                    else
                        P.Wasser(cur.x, cur.z);
                }
                else if (const double zt = Konv(M.getTiefe(pp)); notBad(zt))
                    P.Vertikal(cur.x, cur.z, zt);
            }
            else if (hatNext)
                P.Vertikal(cur.x, cur.z, nextZ);
        }
        else if (in) {
            const int pp = M.getParent(curId);
            if (pp == -1 || near) {
                if (!near)
                    P.Wasser(cur.x, cur.z);
                else if (prev.z != cur.z && prev.x != cur.x)
                    P.Linie(prev.x, prev.z, cur.x, cur.z);
                else if (M.getLevel(prevId) == lev && hatNext)
                    P.Vertikal(cur.x, prev.z, cur.z);
            }
            else if (const double zt = Konv(M.getTiefe(pp)); notBad(zt)) {
                // Between the previous crossing and this one the section runs over the parent's
                // bottom; the wall then leads from there to the level of the pit entered.
                P.Horizontal(prev.x, cur.x, zt);
                P.Vertikal(cur.x, cur.z, zt);
            }
        }
        else {
            P.Horizontal(prev.x, cur.x, cur.z);
            const int pp = M.getParent(curId);
            if (pp == -1 && lev == 1 && !near)
                P.Wasser(cur.x, cur.z);
            else if (const double zt = Konv(M.getTiefe(pp)); notBad(zt))
                P.Vertikal(cur.x, zt, cur.z);
        }
    }

    // The end inside a pit: its bottom to the end of the section.
    if (!endOut) {
        const TSchnittPunkt& cur = S[static_cast<std::size_t>(n - 1)];
        const int endPit = M.FindeGrube(SlLine.GetPP2());
        const auto* L = dynamic_cast<const TLineArc*>(Get(cur.LstId));
        // If the line crossed last has different depths at its ends, the level at the crossing is
        // carried on to the end of the section; otherwise the depth of the pit found there counts.
        const double ze = L != nullptr && L->P1.z != L->P2.z ? cur.z : Konv(M.getTiefe(endPit));
        P.Horizontal(cur.x, Laenge, ze);
        if (n >= 2) P.Vertikal(cur.x, cur.z, ze);
    }
}
