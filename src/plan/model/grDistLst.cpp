// grObj: the distance lines, closed offset lines around the construction pits on which the wells
// stand. Touching pits share one line around their joint outline; pits inside others get none.
#include "cmMathe.h"
#include "grBasis.h"
#include "grGruben.h"
#include "grObj.h"

#include <cmath>
#include <numbers>

namespace {

// Restores the pit manager on the pit lines whatever happened to it on the working copy.
class TManagerZurueck {
  public:
    // Runs on every way out of the scope, exceptions included, so that the manager is not left on
    // the lines of a working copy about to be freed.
    ~TManagerZurueck()
    {
        GrubenManager.ClearBoolvar();
        GrubenManager.Init(GrLst.get());
    }
};

} // namespace

void TDistLineLst::BuildLst()
{
    if (GrLst == nullptr) return;
    BuildLst(*GrLst, GrfOpt.dBrGrGrf);
}

void TDistLineLst::BuildLst(const TLineLst& LineLst, double Distance)
{
    // The pit count below means something only for current pit data, so a pending rebuild comes
    // first.
    if (GrubenManager.Modified) GrubenManager.Init(GrLst.get());
    if (GrubenManager.Baugruben == 0) {
        Clear();
        return;
    }
    // The working copy: straight lines and circles; an arc becomes its chord, as in the pit's
    // outline, so that the runs of the copy are the pits of the pit lines.
    TLineLst Kopie;
    for (int i = 0; i < LineLst.Count(); ++i) {
        const TGraphicObj* o = LineLst.Get(i);
        if (const auto* k = dynamic_cast<const TCircle*>(o)) {
            auto c = std::make_unique<TGrCircle>();
            c->Init(k->P1, k->R);
            c->Id = k->Id;
            Kopie.Insert(std::move(c));
        }
        else if (const auto* l = dynamic_cast<const TLineArc*>(o)) {
            auto g = std::make_unique<TGrLine>();
            g->Init(l->P1, l->P2);
            g->Id = l->Id;
            Kopie.Insert(std::move(g));
        }
    }
    // Declared after Kopie and therefore destroyed before it: the manager is back on GrLst while
    // the copy's lines still exist.
    TManagerZurueck zurueck;
    BuildLstNew(Kopie, Distance);
}

void TDistLineLst::BuildLstNew(TLineLst& LineLst, double Distance)
{
    TGrubenManager& M = GrubenManager;
    std::vector<TRealPolygon> Versatz(M.Gruben.size());
    // The zero corners are placeholders: a polygon that gets no offset has sides of length 0,
    // which the drawing below drops, while a circle only needs its entry to be non-empty.
    for (std::size_t p = 0; p < M.Gruben.size(); ++p)
        Versatz[p].assign(M.Gruben[p].Grube.size(), TVector2(0, 0));
    M.ClearBoolvar();
    const double d = istBad(Distance) ? GrfOpt.dBrGrGrf : Distance;

    for (int p = 0; p < static_cast<int>(M.Gruben.size()); ++p) {
        if (Versatz.size() < M.Gruben.size()) Versatz.resize(M.Gruben.size());
        // M.Init may rebuild the pit array inside this loop, so g and V hold only until the next
        // Init or resize; later steps index anew.
        TGrube& g = M.Gruben[static_cast<std::size_t>(p)];
        TRealPolygon& V = Versatz[static_cast<std::size_t>(p)];
        if (M.istInnereGrube(p)) {
            g.boolVar = true;
            V.clear();
            continue;
        }
        const TUmlaufSinn U = M.getUmlaufSinn(p);
        if (g.boolVar || U == usNone || !istPolygonForm(g.Form)) continue;
        // The outside lies left of a clockwise outline: (0,0), (0,10), (10,10), (10,0) starts
        // upwards with the pit on its right.
        const bool links = U == usClock;

        std::vector<std::int32_t> Kette;
        M.SchnittKetteVon(p, Kette);
        if (Kette.size() > 1) {
            // The first Init moves the manager to the working copy before points are inserted; the
            // second rebuilds the pits from the lines afterwards.
            M.Init(&LineLst);
            M.SchnittpunkteEinfuegen(Kette);
            M.Init(&LineLst);
        }
        // p itself starts the chain, so a size of 1 means that no further pit was found touching
        // it.
        std::vector<std::int32_t> Nachbarn{p};
        M.NachbarKetteVon(p, Nachbarn);
        if (Nachbarn.size() == 1) {
            TGrube& gp = M.Gruben[static_cast<std::size_t>(p)];
            gp.Grube = TGrubenManager::BereinigePolygon(gp.Grube);
            if (gp.Grube.size() > 2) PolygonVersatz(gp.Grube, Versatz[static_cast<std::size_t>(p)], links, d);
            continue;
        }
        M.Init(&LineLst);
        M.TeilungspunkteEinfuegen(Nachbarn);
        M.Init(&LineLst);
        if (Versatz.size() < M.Gruben.size()) Versatz.resize(M.Gruben.size());
        for (const std::int32_t q : Nachbarn) {
            if (q == p || q < 0 || q >= static_cast<int>(M.Gruben.size())) continue;
            // The joint outline is stored at p alone; the touching pits are marked as done and
            // lose their corners, so that the shared line is not drawn for them too.
            M.Gruben[static_cast<std::size_t>(q)].boolVar = true;
            Versatz[static_cast<std::size_t>(q)].clear();
        }
        const TRealPolygon Umriss = TGrubenManager::BereinigePolygon(M.ErmitteleUmriss(p, Nachbarn));
        if (Umriss.size() > 2) PolygonVersatz(Umriss, Versatz[static_cast<std::size_t>(p)], links, d);
    }

    // The old lines go only after all offsets are computed, so an exception above leaves them in
    // place.
    Clear();
    auto neueLinie = [this](const TVector2& A, const TVector2& B, std::int32_t Id) {
        auto l = std::make_unique<TDistLine>();
        l->Init(TVector3(A.x, A.y, 0), TVector3(B.x, B.y, 0));
        l->Id = Id;
        l->Farbe = GrfOpt.DistFarbe;
        l->Stift = GrfOpt.DistStift;
        Add(std::move(l));
    };
    for (std::size_t p = 0; p < M.Gruben.size() && p < Versatz.size(); ++p) {
        const TGrube& g = M.Gruben[p];
        const TRealPolygon& V = Versatz[p];
        if (V.empty()) continue;
        if (istPolygonForm(g.Form)) {
            for (std::size_t i = 0; i + 1 < V.size(); ++i)
                if (V[i].AbstandVon(V[i + 1]) > 0.1) neueLinie(V[i], V[i + 1], g.Id);
            if (V.size() > 1 && V.back().AbstandVon(V.front()) > 0.1) neueLinie(V.back(), V.front(), g.Id);
        }
        else if (g.Form == grFKreis && !g.Grube.empty() && notBad(g.Radius)) {
            // The regular 12-gon whose sides touch the circle at the distance d around the pit.
            const double r = g.Radius + d;
            const double th = std::numbers::pi / 6;
            const double t = std::tan(th / 2);
            const TVector2 Mp = g.Grube[0];
            // Corner k is the touching point at k times 30° moved by r * tan 15° along the
            // tangent. For r = 10 around (0,0), corner 0 is (10, 2.68) and corner 1 (7.32, 7.32).
            auto Ecke = [&](int k) {
                const double c = std::cos(k * th), s = std::sin(k * th);
                return TVector2(Mp.x + r * (c - t * s), Mp.y + r * (s + t * c));
            };
            // Corner 12 falls on corner 0 and closes the ring.
            for (int k = 0; k < 12; ++k)
                neueLinie(Ecke(k), Ecke(k + 1), g.Id);
        }
    }
}
