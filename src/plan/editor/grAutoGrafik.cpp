// grAutoGrafik: the slot proposal and the automatic graphic from the pre-dimensioning.
#include "grAutoGrafik.h"

#include "cmMathe.h"
#include "dnMathe.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grAbsenk.h"
#include "grBasis.h"
#include "grEdObj.h"
#include "grKooSys.h"
#include "grObj.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Yields nullptr when BrLst is empty or holds another kind of well list. The callers take that as
// "not a slot project" and return without touching anything.
TSiBrLst* SchlitzListe()
{
    return dynamic_cast<TSiBrLst*>(BrLst.get());
}

// v scaled by a factor held in single precision, as the slot rows have always been laid.
TVector2 MalSingle(const TVector2& v, double f)
{
    // A factor such as 1/3 becomes 0.33333334 here, while 0.5 and small whole numbers pass
    // unchanged. Computing in full double would shift the slots in the last digits.
    const auto g = static_cast<double>(static_cast<float>(f));
    return TVector2(v.x * g, v.y * g);
}

// NaN and infinities count as missing, just like a value that fails notBad, so a check with this
// function also guards the arithmetic after it.
bool Definiert(double v)
{
    return notBad(v) && std::isfinite(v);
}

// Some point of the segment A-B lies inside the circle.
bool SchnittGeradeKreisInnen(const TVector2& A, const TVector2& B, const TVector2& C, double r)
{
    // The comparison is strict: a segment that merely touches the circle has no point inside.
    return AbstandPktStrecke(C, A, B) < r;
}

// The plan corners of pit k as the outline stores them.
const TGrube* GrubeAt(int k)
{
    // An index out of range gives nullptr, which callers must test. The pointer refers to the
    // element inside Gruben, so it must not be kept while pits are added or removed.
    if (k < 0 || k >= static_cast<int>(GrubenManager.Gruben.size())) return nullptr;
    return &GrubenManager.Gruben[static_cast<std::size_t>(k)];
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Slot proposal
// ---------------------------------------------------------------------------------------------

void ErzeugeSchlitzReihe(TSiVorschlag& V, std::int32_t Id)
{
    TSiBrLst* L = V.Lst;
    if (L == nullptr) return;
    for (std::int32_t i = 0; i < V.n; ++i) {
        auto Si = std::make_unique<TSiLine>();
        Si->Id = Id;
        // Slot i is the first slot moved by o + i * s. With S at y = 10, o = (0, -1) and s = (0,
        // -6), slots 0 to 3 lie at y = 9, 3, -3 and -9.
        const TVector2 off = V.o + MalSingle(V.s, i);
        Si->Init2D(V.S + off, V.E + off, std::to_string(L->Count() + 1));
        // The number comes from the list's count, so a slot dropped here leaves no gap: the next
        // one gets the same number.
        if ((Si->GetPP2() - Si->GetPP1()).Betrag() < 0.1) continue; // freed
        L->Insert(std::move(Si));
    }
    // The row direction is taken from the list's first slot as a unit vector. This happens before
    // the new row is cut, and a null vector leaves the old SiVector in place.
    if (L->BrZ > 0) {
        const TSiLine* Erster = L->GetSiSchl(0);
        if (Erster != nullptr) {
            const TVector2 d = (Erster->GetPP2() - Erster->GetPP1()).VUnit();
            if (!d.istNull()) L->SiVector = d;
        }
    }
}

// A and B are the slot's ends as read before the cut. The segment between them is intersected with
// the lines in GrLst; the first two crossings become the new ends of slot i, and a third and
// fourth can give a second slot.
void SchneideSchlitzMitGrube(TSiVorschlag& V, int i, const TVector2& A, const TVector2& B)
{
    if (V.Lst == nullptr || GrLst == nullptr) return;
    TSiLine* Si = V.Lst->GetSiSchl(i);
    if (Si == nullptr) return;
    std::vector<TVector2> Pkte;
    for (int j = 0; j < GrLst->Count(); ++j) {
        TVector3 P1, P2;
        if (!GrLst->getP1P2(j, P1, P2)) continue;
        TVector2 S;
        if (SchnittStrecken(Segment2(A, B), Segment2(TVector2(P1.x, P1.y), TVector2(P2.x, P2.y)), S) &&
            !S.istBad())
            Pkte.push_back(S);
    }
    // Fewer than two crossings leave the ends as they are. So do two equal points, as at a corner
    // shared by two lines, because they would give a slot without length.
    if (Pkte.size() >= 2 && !PktGleich(Pkte[0], Pkte[1])) {
        Si->SetPP1(Pkte[0]);
        Si->SetPP2(Pkte[1]);
        if (Si->Turned) Si->Turn();
    }
    // Four crossings arise where the slot leaves the outline and enters it again, as in an L- or
    // U-shaped pit. The second piece takes pit Id, width, end depths and label from the first, and
    // is inserted only when longer than the minimum length.
    if (Pkte.size() >= 4 && (Pkte[3] - Pkte[2]).Betrag() > Cfg.Konst.cSiMinLen) {
        auto Neu = std::make_unique<TSiLine>();
        Neu->Id = Si->Id;
        Neu->BrS = Si->BrS;
        Neu->Init(TVector3(Pkte[2].x, Pkte[2].y, Si->P1.z), TVector3(Pkte[3].x, Pkte[3].y, Si->P2.z),
                  Si->GetLabelStr());
        Neu->Turned = Si->Turned;
        if (Neu->Turned) Neu->Turn();
        V.Lst->Insert(std::move(Neu));
    }
}

void SchneideSchlitzMitKreis(TSiVorschlag& V, int i, const TVector2& C, double r)
{
    if (V.Lst == nullptr) return;
    TSiLine* Si = V.Lst->GetSiSchl(i);
    // A radius that is undefined, zero or negative leaves the slot uncut. That happens when half
    // the slot width is not smaller than the pit radius.
    if (Si == nullptr || !Definiert(r) || r <= 0) return;
    const TVector2 A = Si->GetPP1(), B = Si->GetPP2();
    double t1 = cUndef, t2 = cUndef;
    // t1 and t2 are positions along the slot, 0 at A and 1 at B. The condition is written as a
    // negation so that a NaN also ends in this branch.
    if (!SchnittGeradeKreis(A, B, C, r, t1, t2) || !(t1 >= 0 && t1 <= 1 && t2 >= 0 && t2 <= 1)) {
        // A slot that lies wholly outside the circle would stand outside the pit: it shrinks to
        // its first end and leaves with the short slots. One inside keeps its ends.
        if ((MalSingle(A + B, 0.5) - C).Betrag() > r && !SchnittGeradeKreisInnen(A, B, C, r)) Si->SetPP2(A);
        return;
    }
    // For a slot from (-10, 6) to (10, 6) and a circle of radius 10 around the origin, the
    // crossings are at t = 0.1 and 0.9, so the slot then runs from x = -8 to x = 8. A and d are
    // copies, so moving the first end does not disturb the second.
    const TVector2 d = B - A;
    Si->SetPP1(A + MalSingle(d, t1));
    Si->SetPP2(A + MalSingle(d, t2));
}

// Chooses the cut by the pit's form. Forms not named here, such as grFRectAP, get no cut, as their
// row was already laid over the bounding rectangle.
void PasseSchlitzeAnGrube(TSiVorschlag& V, int k)
{
    const TGrube* G = GrubeAt(k);
    if (G == nullptr || V.Lst == nullptr) return;
    if (G->Form == grFNEck || G->Form == grFRectS) {
        // An oblique rectangle is a polygon: its row was laid over its bounding rectangle and is
        // cut at its lines like that of any polygon.
        GrubenManager.setUmlaufSinn(k, usAgainstClock);
        const TRealPolygon Umriss = G->Grube; // a copy: the outline itself is never touched
        // A cut may insert a further slot, so the count is fixed before the loop and does not grow
        // with the list.
        const int n = V.Lst->Count();
        for (int i = 0; i < n; ++i) {
            const TSiLine* Si = V.Lst->GetSiSchl(i);
            if (Si == nullptr) continue;
            const TVector2 A = Si->GetPP1(), B = Si->GetPP2();
            if (!(PktInPolygon(A, Umriss) && PktInPolygon(B, Umriss))) SchneideSchlitzMitGrube(V, i, A, B);
        }
    }
    else if (G->Form == grFKreis && !G->Grube.empty()) {
        // An undefined slot width counts as 0, so the full pit radius applies. With radius 10 and
        // width 0.6 the slots are cut at 9.7, which keeps half their width inside the pit.
        const double BrS = Definiert(Prj.SiAnl.BrS) ? Prj.SiAnl.BrS : 0;
        const TVector2 C = G->Grube[0];
        const double r = G->Radius - BrS / 2;
        for (int i = 0; i < V.Lst->Count(); ++i)
            SchneideSchlitzMitKreis(V, i, C, r);
    }
}

void SetzeBemessungAusVordim()
{
    // A design drawdown other than 0 means the list already has its values, and they stay. As hAbs
    // is written to AbsBem, a second call changes nothing once hAbs is not 0.
    if (DpLst == nullptr || DpLst->AbsBem != 0) return;
    const TBauGr& G = Prj.BauGr;
    DpLst->AbsBem = G.hAbs;
    DpLst->AbsEing = G.hAbs;
    DpLst->AbsBemArt = absBemEing;
    DpLst->RwEing = G.RwEing;
    DpLst->RwBemArt = G.RwArt;
    DpLst->mitWeber = false;
    DpLst->mitWeyrauch = false;
    DpLst->ZuschlagInfo = 0;
}

void EntferneKurzeSchlitze()
{
    TSiBrLst* L = SchlitzListe();
    if (L == nullptr) return;
    // Without a minimum length the bound of the row still holds: no slot without length stays.
    const double Min = Definiert(Cfg.Konst.cSiMinLen) ? std::max(Cfg.Konst.cSiMinLen, 0.1) : 0.1;
    // After a deletion the next slot moves up to idx, so idx advances only past an entry that
    // stays. A null entry is passed over too, otherwise the loop would not end.
    int idx = 0;
    while (idx < L->Count()) { // every slot, the last one too
        const TSiLine* Si = L->GetSiSchl(idx);
        if (Si != nullptr && Si->getLength3() < Min)
            L->DeleteAndFree(idx);
        else
            ++idx;
    }
}

void ErzeugeSchlitzVorschlag(std::int32_t n, std::uint8_t Ausrichtung, double RandAbst)
{
    TSiBrLst* L = SchlitzListe();
    if (L == nullptr || GrLst == nullptr) return;
    // The refusal comes before Clear, so too large a number leaves the existing slots untouched.
    if (n > cMaxSchlitzeProGrube) {
        Piep();
        return;
    }
    L->Clear();
    // The old slots are already gone at this point: n = 0 empties the list, and the design values
    // are still filled in.
    if (n <= 0 || !Definiert(RandAbst)) {
        SetzeBemessungAusVordim();
        return;
    }
    TSiVorschlag V;
    V.Lst = L;
    V.n = n;
    for (int k = 0; k < GrubenManager.Grubenzahl; ++k) {
        const TGrube* G = GrubeAt(k);
        // Inner pits get no row of their own.
        if (G == nullptr || !GrubenManager.istTopLevelGrube(G->Id)) continue;
        const TRealRect R = GrLst->GetAreaRect(G->Id);
        const TVector2 LT(R.Left, R.Top), RT(R.Right, R.Top), RB(R.Right, R.Bottom);
        double a = RandAbst;
        // A circle touches its bounding rectangle only at four points: rows start half a metre
        // inside, and the step is taken over the reduced extent, so that the last row lies as far
        // inside the opposite edge and not outside the pit.
        if (V.n > 1 && G->Form == grFKreis && a == 0) a = 0.5;
        // Both extents shrink by the edge distance at either end. v points downwards with a
        // negative y, so 2 * a is added there: a height of 20 with a = 1 gives -18.
        const TVector2 u = RT - LT - TVector2(2 * a, 0);
        const TVector2 v = RB - RT + TVector2(0, 2 * a);
        TVector2 d;
        // d leads from the first slot to the last, while S and E are the edge on which the row
        // starts. Each value other than 0 is treated as orientation 1.
        if (Ausrichtung == 0) {
            d = v;
            V.S = LT;
            V.E = RT;
        }
        else {
            d = TVector2(-u.x, -u.y);
            V.S = RT;
            V.E = RB;
        }
        // A single slot has no step, and the other branch would divide by n - 1 = 0.
        if (V.n == 1) {
            V.o = MalSingle(d, 0.5);
            V.s = TVector2(0, 0);
        }
        else {
            // For a 20 m high pit with a = 1 and n = 4, d is (0, -18), the offset (0, -1) and the
            // step (0, -6), so the last slot again lies 1 m inside the edge.
            V.o = MalSingle(d.VUnit(), a);
            V.s = MalSingle(d, 1.0 / (V.n - 1));
        }
        ErzeugeSchlitzReihe(V, G->Id);
        PasseSchlitzeAnGrube(V, k);
    }
    SetzeBemessungAusVordim();
    // Must follow the cutting, because slots shrunk to a point there are still in the list and are
    // removed only here.
    EntferneKurzeSchlitze();
}

// ---------------------------------------------------------------------------------------------
// Automatic graphic
// ---------------------------------------------------------------------------------------------

bool VordimGrafikMoeglich()
{
    const TBauGr& G = Prj.BauGr;
    // A drawdown of 0 counts as not entered.
    const bool hAbsOk = Definiert(G.hAbs) && G.hAbs != 0;
    switch (Prj.Opt.BrT) {
    case 1:
    case 2:
    case 3:
    case 7: {
        const TBrAnl& B = Prj.BrAnl;
        const bool W = Definiert(B.dBrWi) && Definiert(B.hTa) && B.BrZ != 0;
        // Wells can do with an equivalent radius in place of the two sides; slots in case 4 need
        // both sides.
        const bool Gr = ((Definiert(G.GrB) && Definiert(G.GrL)) || Definiert(G.ErsR)) && hAbsOk;
        return W && Gr;
    }
    case 4: {
        const TSiAnl& S = Prj.SiAnl;
        const bool Si = Definiert(S.BrS) && Definiert(S.hTa) && S.SiZ != 0 && Definiert(S.Q);
        const bool Gr = Definiert(G.GrB) && Definiert(G.GrL) && hAbsOk;
        return Si && Gr;
    }
    default:
        return false;
    }
}

void SetzeKoordinatenAusVordim(double f)
{
    const TBauGr& G = Prj.BauGr;
    // The first known size wins: the pit's sides, the equivalent radius, then Rw, else 100. The
    // longer side goes along x; sides 40 and 20 with f = 3 give a window from (-120, -60) to (120,
    // 60).
    double a = 100, b = 100;
    if (Definiert(G.GrB) && Definiert(G.GrL)) {
        a = std::max(G.GrB, G.GrL);
        b = std::min(G.GrB, G.GrL);
    }
    else if (Definiert(G.ErsR) && Prj.Opt.BrT != 7) {
        // Small radii are enlarged so that the window does not become tiny: with f = 3, a radius
        // of 0.5 gives 9 each way, 5 gives 45 and 20 gives 60.
        const double k = G.ErsR < 1 ? 6 : (G.ErsR < 10 ? 3 : 1);
        a = b = G.ErsR * k;
    }
    else if (Definiert(G.Rw)) {
        a = b = std::max(50.0, RoundUpSig1(G.Rw * 0.1));
    }
    if (KooSys == nullptr) return;
    const auto R = [](double x) { return static_cast<double>(Round(x)); };
    KooSys->ResetCoords(TVector2(R(-f * a), R(-f * b)), TVector2(R(f * a), R(f * b)));
}

void FuegeDimPunktHinzu(const TVector2& P, double z)
{
    if (DpLst == nullptr || z == 0 || !Definiert(z) || P.istBad()) return;
    // Adjoining pit lines share a corner, and this check keeps the second line from adding a point
    // there again.
    if (DpLst->FindePunktObj(P, Cfg.GrfAllg.minDPDist) >= 0) return;
    auto d = std::make_unique<TDimPnt>();
    d->Init2D(P, std::to_string(DpLst->Count() + 1));
    d->P1.z = z;
    DpLst->Add(std::move(d));
}

void ErzeugeDimPunkteAnGruben(bool mitTiefe, bool ohneInnere, double dz)
{
    if (GrLst == nullptr || DpLst == nullptr) return;
    // An undefined margin adds nothing: the point stays at the line's depth.
    const double d = Definiert(dz) ? dz : 0;
    // A line at depth 5 with a margin of 0.5 gives 5.5. A result of 0 adds no point, since
    // FuegeDimPunktHinzu rejects it.
    const auto Tiefe = [&](double zLinie) { return mitTiefe ? zLinie + d : GrfOpt.DpTiefe; };
    for (int i = 0; i < GrLst->Count(); ++i) {
        const auto* c = dynamic_cast<const TCurveObj*>(GrLst->Get(i));
        if (c == nullptr) continue;
        if (ohneInnere && GrubenManager.istInnereGrube(c->Id)) continue;
        if (const auto* l = dynamic_cast<const TLineArc*>(c)) {
            FuegeDimPunktHinzu(l->GetPP1(), Tiefe(l->P2.z));
            if ((l->P2 - l->P1).Betrag() > Cfg.GrfAllg.minDPDist)
                FuegeDimPunktHinzu(l->GetPP2(), Tiefe(l->P2.z));
        }
        else if (const auto* k = dynamic_cast<const TCircle*>(c)) {
            const double z = Tiefe(k->P1.z);
            const TVector2 M = k->GetPP1();
            FuegeDimPunktHinzu(TVector2(M.x + k->R, M.y), z);
            if (Prj.Opt.BrT != 7) {
                FuegeDimPunktHinzu(TVector2(M.x - k->R, M.y), z);
                FuegeDimPunktHinzu(TVector2(M.x, M.y + k->R), z);
                FuegeDimPunktHinzu(TVector2(M.x, M.y - k->R), z);
            }
        }
    }
}

void ErzeugeErsteSchnittlinie()
{
    if (SlLst == nullptr || KooSys == nullptr) return;
    const std::uint8_t BrT = Prj.Opt.BrT;
    double y0 = 0;
    // Sides 40 and 20 put the line at y = 10. Other pit forms and type 7 keep it on y = 0.
    if (BrT != 7 && !GrubenManager.Gruben.empty() && GrubenManager.Gruben[0].Form == grFRectAP &&
        Definiert(Prj.BauGr.GrB) && Definiert(Prj.BauGr.GrL))
        y0 = static_cast<double>(Round(std::min(Prj.BauGr.GrB, Prj.BauGr.GrL) / 2));
    const auto R = [](double x) { return static_cast<double>(Round(x)); };
    const double xA = R(KooSys->FA.x), yA = R(KooSys->FA.y), xB = R(KooSys->FB.x), yB = R(KooSys->FB.y);
    auto Sl = std::make_unique<TSlLine>();
    if (istTiefBrTyp(BrT))
        Sl->Init2D(TVector2(xA + 10, y0), TVector2(xB - 10, y0));
    else {
        // Through the first slot; without one (a single well) through the origin.
        double x0 = 0;
        const TSiLine* Si = BrLst != nullptr ? BrLst->GetSiSchl(0) : nullptr;
        if (Si != nullptr) x0 = R((Si->P1.x + Si->P2.x) / 2);
        Sl->Init2D(TVector2(x0, yA + 10), TVector2(x0, yB - 10));
    }
    SlLst->Add(std::move(Sl));
}

void ErzeugeEinzelbrunnenKreis()
{
    if (HlLst == nullptr) return;
    const TBrAnl& B = Prj.BrAnl;
    if (!ErzeugeKreisStd(TVector2(0, 0), B.dBr / 2, *HlLst, false)) return;
    // Relies on the new circle being the last entry of HlLst, so nothing may be added in between.
    if (auto* k = dynamic_cast<TCircle*>(HlLst->Get(HlLst->Count() - 1))) k->P1.z = B.hTa;
}

void FuelleRwRecAusGrafik(TRwRec& Rw)
{
    const TGwL& W = Prj.GwL;
    // DpLst must exist and already hold AbsBem, RwEing and RwBemArt; ErstelleGrafikAusVordim
    // writes them just before the call.
    Rw.hAbs = DpLst->AbsBem;
    Rw.hTa = Prj.SiAnl.hTa;
    Rw.kd = W.kd.k;
    Rw.cRwSi = Prj.SiAnl.cRwSi;
    Rw.tMinRw = W.tMinRw;
    Rw.p = W.p;
    Rw.mu = W.ku.m;
    Rw.RwEing = DpLst->RwEing;
    Rw.GwT = W.GwT;
    Rw.RwArt = DpLst->RwBemArt;
}

namespace {

// The governing point along the pit outline; its inflow with the surcharges and its equivalent
// radius become the design values. The search object lives only for the search.
void SucheMassgebendenPunkt()
{
    auto Suche = std::make_unique<TSucheMaxDPnt>(GrLst.get(), DpLst.get());
    Suche->SucheMaxDimPnt(Scene().Fenster.Canvas);
    Suche.reset();
    TDimPnt* M = DpLst->GetDimPnt(DpLst->QMaxNr);
    // Without a governing point the design values stay as they were.
    if (M == nullptr) return;
    // Q and ErsR are read below, so the point has to be calculated first.
    M->BerechneQ();
    DpLst->QBem = DpLst->PlusZuschlag(M->Q);
    DpLst->AReBem = M->ErsR;
    DpLst->AReBemArt = areBemMax;
}

} // namespace

void ErstelleGrafikAusVordim()
{
    // Never a plan from incomplete values (the window asks first; the check keeps others safe).
    if (BrLst == nullptr || DpLst == nullptr || GrLst == nullptr || !VordimGrafikMoeglich()) return;
    const std::uint8_t BrT = Prj.Opt.BrT;
    const TBauGr& G = Prj.BauGr;
    const TBrAnl& B = Prj.BrAnl;
    // This flag makes the dimensioning points take the default depth of the options instead of the
    // depth of the pit line plus cSohle.
    const bool Gesp = Prj.GwL.istGesp() && G.hAbs != G.tSohle;

    SetzeKoordinatenAusVordim(3);
    GrfOpt.SetPrjWerte(BrT, B, Prj.SiAnl, G);
    if (BrT == 7)
        ErzeugeEinzelbrunnenKreis();
    else {
        ErzeugeGrubeAusVordim();
        // The manager is set up from the finished pit lines; the slot proposal and the
        // dimensioning points ask it afterwards which pits are top-level or inner.
        GrubenManager.Init(GrLst.get());
        if (Gesp) GrfOpt.BemTiefe = Tiefe_AbsBem;
    }

    if ((BrT >= 1 && BrT <= 3) && B.BrZ > 0 && DistLst != nullptr) {
        // The spacing is the length of the distribution line divided by the number of wells: 120 m
        // and 12 wells give 10 m.
        const double a = DistLst->getLength2() / B.BrZ;
        GrfOpt.BrAbstAufLinie = a;
        BrLst->BrAbst = a;
        if (auto* t = dynamic_cast<TTBrLst*>(BrLst.get())) t->BrAbstsEB = cUndef;
        if (auto* s = dynamic_cast<TSpBrLst*>(BrLst.get())) s->BrAbstsEB = cUndef;
    }

    if (Prj.istTiefBr())
        VerteileBrunnen(B.BrZ);
    else if (BrT == 4)
        ErzeugeSchlitzVorschlag(Prj.SiAnl.SiZ, 0, 1.0);

    if (Prj.istTiefBr()) {
        // The points must exist before the search for the governing one, which works on this list.
        ErzeugeDimPunkteAnGruben(!Gesp, true, G.cSohle);
        DpLst->AbsBemArt = absBemMax;
        DpLst->cSohle = G.cSohle;
        if (G.ZuschlagVhd() && Definiert(G.zuLeP)) DpLst->ZuschlagInfo |= TDpLst::zuLeP;
        SucheMassgebendenPunkt();
    }

    if (BrT == 7) {
        // A single well takes its inflow directly from the pre-dimensioning.
        DpLst->AbsBemArt = absBemEing;
        DpLst->AbsEing = G.hAbs;
        DpLst->QBem0 = B.qErf;
        DpLst->QBem = B.qErf;
        DpLst->QEing = B.qErf;
        DpLst->mitWeber = false;
        DpLst->mitWeyrauch = false;
    }
    else if (Prj.istTiefBr()) {
        DpLst->mitWeber = G.mitWeber;
        DpLst->mitWeyrauch = G.mitWeyrauch;
    }
    else if (BrT == 4) {
        // Assigned without a condition, unlike in SetzeBemessungAusVordim, which keeps a drawdown
        // already present. The radius record below reads these values.
        DpLst->AbsBem = G.hAbs;
        DpLst->AbsEing = G.hAbs;
        DpLst->AbsBemArt = absBemEing;
        DpLst->RwBemArt = G.RwArt;
        DpLst->mitWeber = false;
        DpLst->mitWeyrauch = false;
        DpLst->RwEing = G.RwEing;
        DpLst->ZuschlagInfo = 0;
        TRwRec Rw;
        FuelleRwRecAusGrafik(Rw);
        DpLst->RwBem = CalcRw(Rw);
    }

    BrLst->setWkdMinAbst();
    // The section line is placed from the window corners FA and FB, so the window is centred and
    // the message processed before it is created.
    FensterNachricht(fcZentrieren, 0);
    FensterVerarbeite();
    ErzeugeErsteSchnittlinie();
    SlLst->SetAktSlNr(0);
    KooInfo.Sl_unten = SchnittUnten(Prj.GwL.TSt);
    KooInfo.Sl_oben = SchnittOben(Prj.GwL.TSp);
    Wk2DOpt.Init();
    WaehleAbsenkFunktionen();
    GrfOpt.SetLayer(BrT);
    AbsenkungBerechenbar();
    BrLst->Update();
}
