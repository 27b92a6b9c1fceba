// grEdObj: dragging, deleting, moving and turning pits with what stands on them, and moving slots
// in the vertical section. Every change is recorded on the undo stack.
#include "cmMathe.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grAbsenk.h"
#include "grAbsenkBild.h"
#include "grEdObj.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grRandNass.h"
#include "plPrompt.h"

#include <cmath>

namespace {

// A dragged object of one of these two classes needs the full recalculation; BeendeZiehen gives
// the other point objects just their own Update.
bool istBrunnenOderDimPnt(const TGraphicObj* o)
{
    return dynamic_cast<const TBrPnt*>(o) != nullptr || dynamic_cast<const TDimPnt*>(o) != nullptr;
}

// A new object of o's class as the undo copy (nullptr for a class the registry does not know).
std::unique_ptr<TGraphicPnt> NeueKopie(const TGraphicObj& o)
{
    const auto Bauer = FindeGrafikKlasse(o.ClassName());
    if (!Bauer) return nullptr;
    std::unique_ptr<TGraphicObj> k = Bauer();
    auto* p = dynamic_cast<TGraphicPnt*>(k.get());
    if (p == nullptr) return nullptr;
    // Ownership passes to the result only after the cast has succeeded; on a failed cast k still
    // owns the object and frees it.
    k.release();
    return std::unique_ptr<TGraphicPnt>(p);
}

// Where a dropped point object lands on the curve under Q (pit, auxiliary, section or distance
// lines, the first list with a hit decides): the foot of the perpendicular on a line, the point on
// the circle towards it; an arc or any other object leaves it.
void FangeAbgelegtesObjekt(TGraphicPnt& O, TPlPoint Q)
{
    for (const TGraphicLst* L :
         {static_cast<const TGraphicLst*>(GrLst.get()), static_cast<const TGraphicLst*>(HlLst.get()),
          static_cast<const TGraphicLst*>(SlLst.get()), static_cast<const TGraphicLst*>(DistLst.get())}) {
        if (L == nullptr) continue;
        int Idx = -1;
        const TGraphicObj* hit = L->GetClickedObj(Q, 0, Idx);
        if (hit == nullptr) continue;
        // An arc passes the TLineArc cast below as well, so it has to leave first, or it would be
        // treated as a straight line.
        if (dynamic_cast<const TArc*>(hit) != nullptr) return;
        if (const auto* l = dynamic_cast<const TLineArc*>(hit)) {
            LotAufLinie(*l, O);
        }
        else if (const auto* c = dynamic_cast<const TCircle*>(hit)) {
            const TVector2 M = c->GetPP1();
            // At the centre there is no direction towards the circle, so the point at angle zero
            // is taken: centre (10, 5) with R 3 gives (13, 5).
            if (O.GetPP1().AbstandVon(M) <= 0.001)
                O.SetPP1(TVector2(M.x + c->R, M.y));
            else
                SetzeAufKreis(*c, O);
        }
        return;
    }
}

// Index of Obj in L: the hit list's index when it still holds it, else a search.
int IndexIn(const TGraphicLst& L, const TGraphicObj* Obj, int Idx)
{
    // The index comes from the time the hits were collected, so both its range and the pointer
    // found there are compared before it is used.
    if (Idx >= 0 && Idx < L.Count() && L.Get(Idx) == Obj) return Idx;
    for (int i = 0; i < L.Count(); ++i)
        if (L.Get(i) == Obj) return i;
    return -1;
}

// After pit lines were removed: pits, distance lines, the slots' effective-area border and the
// wet-border marks follow.
void NachGrubenAenderung()
{
    GrubenManager.SetModified();
    if (DistLst != nullptr) DistLst->BuildLst();
    if (UnvollkSchlitzeMitGrube()) {
        if (auto* si = dynamic_cast<TSiBrLst*>(BrLst.get())) si->ErstelleWkGrenzeSiGesp_Aufsicht();
    }
    else if (WkGrenzeLst != nullptr)
        WkGrenzeLst->Clear();
    if (GrfState.ZeigeNass && GrLst != nullptr && DpLst != nullptr)
        GrubenRandNass(true, *GrLst, DpLst->AbsBem);
}

} // namespace

// Takes element Idx out of L and hands what Delete returns to the undo record, so that the undo
// has the object to put back. An index without an object changes nothing. Records with the same
// Grp form one undo step. A caller with several indices must go from the highest to the lowest,
// since each deletion moves the later elements down by one.
void LoescheMitUndo(TGraphicLst& L, int Idx, std::int32_t Grp)
{
    const TGraphicObj* o = L.Get(Idx);
    if (o == nullptr) return;
    TUndoRec r;
    r.Action = udDel;
    r.Lst = &L;
    r.grpIdx = Grp;
    r.SetzeGeloescht(L.Delete(Idx));
    UndoStack.Push(r);
}

// ---------------------------------------------------------------------------------------------
// Dragging
// ---------------------------------------------------------------------------------------------

void WaehleZiehObjekt(const TVector2& P)
{
    // Cleared before the checks, so that an early return leaves nothing selected and the later
    // drag calls find no object to move.
    GrfState.AktObj = nullptr;
    if (!istKlickPunkt(P) || KooSys == nullptr) return;
    ObjArr.clear();
    KlickInfo.Pnt = Vec2Pix(P);
    KlickInfo.Modus = kmZiehen;
    KlickInfo.ObjKlasse = "TGraphicObj";
    SammleTreffer();
    const int i = WaehleTreffer();
    if (i < 0) return;
    const TobjInfoRec& e = ObjArr[static_cast<std::size_t>(i)];
    auto* o = dynamic_cast<TGraphicPnt*>(e.Obj);
    if (o == nullptr) return;
    GrfState.AktObj = o;
    // Step 7 drags the object, step 8 its label; the other drag functions branch on this value.
    // StartPkt below keeps the point from before the drag, for cancelling and for the undo record.
    GrfState.EditSchritt = e.isLabel ? 8 : 7;
    GrfState.StartPkt = o->GetPP1();
}

// Moves the object itself while the mouse moves, without an undo record; BeendeZiehen writes one
// record for the whole drag. In a label drag (step 8) the object stays where it is.
void ZieheObjekt(const TVector2& P)
{
    auto* o = dynamic_cast<TGraphicPnt*>(GrfState.AktObj);
    if (o == nullptr || GrfState.EditSchritt != 7 || !istKlickPunkt(P)) return;
    o->SetPP1(P);
}

// Nothing has been pushed on the undo stack at this stage, so putting the point back is enough. A
// label needs no restoring, because its position changes only in BeendeZiehen.
void BrecheZiehenAb()
{
    auto* o = dynamic_cast<TGraphicPnt*>(GrfState.AktObj);
    if (o != nullptr && GrfState.EditSchritt == 7) o->SetPP1(GrfState.StartPkt);
    GrfState.AktObj = nullptr;
    GrfState.EditSchritt = 0;
}

// Finishes the drag in a fixed order: last move and snapping, then the recalculation or Update,
// then the undo record with the final position. Snapping needs Fangen, a valid click point and an
// object that IstAbsPnt accepts.
void BeendeZiehen(const TVector2& P, bool Fangen)
{
    auto* O = dynamic_cast<TGraphicPnt*>(GrfState.AktObj);
    // Kept in s because EditSchritt is reset further down while later branches still need the
    // step. That reset has to wait until after ZieheObjekt, which moves nothing unless the step is
    // 7.
    const std::uint8_t s = GrfState.EditSchritt;
    if (O == nullptr || (s != 7 && s != 8) || KooSys == nullptr) {
        GrfState.AktObj = nullptr;
        return;
    }
    if (s == 7) {
        ZieheObjekt(P);
        if (Fangen && IstAbsPnt(O) && istKlickPunkt(P)) FangeAbgelegtesObjekt(*O, Vec2Pix(P));
    }
    GrfState.EditSchritt = 0;
    // Read before SetLabelPos changes it, since the label's undo record needs the old position.
    const TPlPoint L0 = O->GetLabelPos();
    if (s == 7) {
        if (istBrunnenOderDimPnt(O))
            GrafikNeuBerechnen(true);
        else
            O->Update();
    }
    else {
        const TPlPoint S = PixBegrenzt(Vec2Pix(GrfState.StartPkt));
        const TPlPoint M = PixBegrenzt(GrfState.MausPix);
        const TPlPoint L = PixBegrenzt(L0);
        O->SetLabelPos({L.X + (M.X - S.X), L.Y + (M.Y - S.Y)});
    }

    if (auto k = NeueKopie(*O)) {
        TUndoRec r;
        r.Lst = GetObjLst(O);
        // A label record carries the old label position in the copy, along with the object's
        // points. A drag record carries the old point in P and the new one in Q.
        if (s == 8) {
            r.Action = udDragLabel;
            k->P1 = O->P1;
            if (const auto* l = dynamic_cast<const TLineArc*>(O)) static_cast<TLineArc&>(*k).P2 = l->P2;
            k->SetLabelPos(L0);
        }
        else {
            r.Action = udDrag;
            r.P = TVector3(GrfState.StartPkt.x, GrfState.StartPkt.y, cUndef);
            // Taken from the object and not from the mouse, so that a snapped object is recorded
            // where it really ended up. The third value stays undefined, as a drag in plan does
            // not touch the depth.
            r.Q = TVector3(O->P1.x, O->P1.y, cUndef);
            k->P1 = O->P1;
        }
        r.SetzeKopie(std::move(k));
        UndoStack.Push(r);
    }
    if (istBrunnenOderDimPnt(O)) PostNeuBerechnen();
    GrfState.AktObj = nullptr;
    GrfState.SetChanged();
}

// ---------------------------------------------------------------------------------------------
// Deleting
// ---------------------------------------------------------------------------------------------

void LoescheObjektAnPunkt(const TVector2& P)
{
    if (!istKlickPunkt(P) || KooSys == nullptr) return;
    ObjArr.clear();
    KlickInfo.Init();
    KlickInfo.Modus = kmLoeschen;
    KlickInfo.Pnt = Vec2Pix(P);
    SammleTreffer();
    // These two work on the hits that SammleTreffer has collected, and WaehleTreffer then chooses
    // from what they leave, so the order matters.
    EntferneEinzelfilterBeiStrang();
    NurAbsPntTreffer();
    const int i = WaehleTreffer();
    if (i < 0) {
        GrfState.KlickIdx = -1;
        return;
    }
    const TobjInfoRec e = ObjArr[static_cast<std::size_t>(i)];
    TGraphicLst* L = nullptr;
    if (e.Obj == nullptr) {
        // A "Grube" entry (it has no object): the list is the one of the line whose scan made it,
        // the line just before it. A pit of no id is none.
        if (i > 0) L = GetObjLst(ObjArr[static_cast<std::size_t>(i) - 1].Obj);
        if (L == nullptr || e.grId < 0) {
            Piep();
            GrfState.KlickIdx = -1;
            return;
        }
        const TUndoGruppe g;
        // Runs from the end to the start because a deletion shifts the elements behind it: matches
        // at 2, 3 and 5 go in the order 5, 3, 2. They share one group number, so one undo restores
        // the pit.
        for (int k = L->Count() - 1; k >= 0; --k) {
            const auto* c = dynamic_cast<const TCurveObj*>(L->Get(k));
            if (c != nullptr && c->Id == e.grId) LoescheMitUndo(*L, k, g.Nr());
        }
    }
    else {
        L = GetObjLst(e.Obj);
        // Idx is -1 when the object belongs to no list or is not found in it; then nothing is
        // deleted and no undo group is opened.
        const int Idx = L != nullptr ? IndexIn(*L, e.Obj, e.idxInLst) : -1;
        if (Idx < 0) {
            GrfState.KlickIdx = -1;
            return;
        }
        const TUndoGruppe g;
        LoescheMitUndo(*L, Idx, g.Nr());
    }
    if (L == GrLst.get()) NachGrubenAenderung();
    // A change in these two lists calls for a new calculation; for the others a redraw is enough.
    if (L == BrLst.get() || L == DpLst.get())
        PostNeuBerechnen();
    else
        FensterRefresh();
    GrfState.SetChanged();
    GrfState.KlickIdx = -1;
}

// ---------------------------------------------------------------------------------------------
// Moving and turning a pit with what stands on it
// ---------------------------------------------------------------------------------------------

bool VerschiebeGrube(bool Drehen, TLineLst& Lst, const TVector3& V, std::int32_t Id)
{
    // R becomes the area searched for objects that move along with the pit; A is the pit's own
    // rectangle, kept for the red frame at the end.
    TRealRect R;
    TRealRect A;
    std::int32_t Nb = -1;
    if (&Lst == GrLst.get()) {
        A = Lst.GetAreaRect(Id);
        const bool Schlitze = dynamic_cast<const TSiBrLst*>(BrLst.get()) != nullptr;
        if (Schlitze)
            R = A;
        else if (GrubenManager.istTopLevelGrube(Id)) {
            Nb = GrubenManager.FindeNachbar(Id);
            // Without a neighbour the distance lines give the area if there are any, so that what
            // stands on them moves too. With a neighbour the area is built from the pit's own
            // rectangle and the offset dBrGrGrf instead.
            if (Nb == -1)
                R = DistLst != nullptr && !DistLst->istLeer() ? DistLst->GetAreaRect(Id)
                                                              : Lst.GetAreaRect(Id);
            else {
                const int idx = GrubenManager.IdToArrayIndex(Id);
                const TUmlaufSinn U = GrubenManager.getUmlaufSinn(idx);
                if (idx >= 0) GrubenManager.Gruben[static_cast<std::size_t>(idx)].Umlauf = U;
                R = A;
                if (U != usNone) {
                    // The corners run clockwise whatever the pit's own sense: the offset to
                    // their left is the outward one (the wells stand outside the pit).
                    R.Normalize();
                    const TRealPolygon Ecken{R.LeftTop(), R.RightTop(), R.RightBottom(), R.LeftBottom()};
                    TRealPolygon Aussen;
                    PolygonVersatz(Ecken, Aussen, true, GrfOpt.dBrGrGrf);
                    // Corner 0 is top left and corner 2 bottom right, and these two span the
                    // enlarged rectangle. A pit from (0, 0) to (10, 6) with an offset of 1 gives
                    // (-1, 7) and (11, -1).
                    R.Init(Aussen[0], Aussen[2]);
                }
            }
        }
        else
            R = Lst.GetAreaRect(Id);
        if (!Schlitze) GrubenManager.SetModified();
    }
    else
        R = A = Lst.GetAreaRect(Id);
    // Normalised first, so that the four margins below point outwards: sides at 0 and 10 become
    // -0.2 and 10.2. Objects standing exactly on the edge are thereby included.
    R.Normalize();
    R.Left -= 0.2;
    R.Right += 0.2;
    R.Top += 0.2;
    R.Bottom -= 0.2;
    SammleObjekteImRechteck(R, Id, Nb);

    const TUndoGruppe g;
    // Each object gets its own record, all in one group, so one undo takes back the whole move. V
    // serves both cases: for a shift x and y are the offset, for a turn they are the centre and z
    // is the angle.
    for (const TobjInfoRec& e : ObjArr) {
        auto* o = dynamic_cast<TGraphicPnt*>(e.Obj);
        if (o == nullptr) continue;
        TUndoRec r;
        r.P = V;
        r.SetzeMitglied(o);
        r.Lst = &Lst;
        r.Action = Drehen ? udDrehen : udVerschieben;
        r.grpIdx = g.Nr();
        UndoStack.Push(r);
        if (Drehen)
            o->Drehe(TVector2(V.x, V.y), V.z);
        else
            o->Verschiebe(TVector2(V.x, V.y));
    }
    GrubenManager.SetModified();
    GrfState.SetChanged();
    // Rebuilt only after the loop, because the distance lines must follow the pit lines in their
    // new place.
    if (DistLst != nullptr) DistLst->BuildLst();
    if (GrfState.ZeigeNass && GrLst != nullptr && DpLst != nullptr)
        GrubenRandNass(true, *GrLst, DpLst->AbsBem);
    StarteAbsenkBild();
    FensterRefresh();
    // A was measured before the move. A rectangle with an undefined side is not drawn.
    if (!istBad(A.Left) && !istBad(A.Top) && !istBad(A.Right) && !istBad(A.Bottom))
        TGraphicLst::zeigeAreaRect(A, clRed);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Slots in the vertical section
// ---------------------------------------------------------------------------------------------

void BegrenzeSchlitzTiefe(double& z)
{
    if (istBad(z)) return;
    const TGwL& G = Prj.GwL;
    // m belongs to the requested z, before the limits below alter it. With unconfined water it
    // stays undefined and the limit by G.ku.m is skipped.
    const double m = G.istUngesp() ? cUndef : G.get_mEff(z);
    if (z < 0) z = 0;
    // The lower limit is applied before the upper one, so G.TSt wins if they conflict. With AbsBem
    // 4 and TSt 12, a z of 3 becomes 4 and a z of 15 becomes 12.
    if (DpLst != nullptr && !istBad(DpLst->AbsBem) && z < DpLst->AbsBem) z = DpLst->AbsBem;
    if (!istBad(G.TSt) && z > G.TSt) z = G.TSt;
    if (!istBad(m) && m <= 0 && !istBad(G.ku.m)) z = G.ku.m + 0.1;
    z = RoundTo5(z, 2);
}

// The dragged object is only the cut of a slot in the section; the change is made to the slot
// behind it (SiPtr), and the section is then derived from the slots again. If any of the needed
// objects is absent, the drag is dropped without a change.
void VerschiebeSchlitzImSchnitt(const TVector2& P)
{
    auto* O = dynamic_cast<TCutSiLine*>(GrfState.AktObj);
    TSlLine* S = SlLst != nullptr ? SlLst->AktSl : nullptr;
    if (O == nullptr || O->SiPtr == nullptr || S == nullptr || BrLst == nullptr || !istKlickPunkt(P)) {
        GrfState.AktObj = nullptr;
        return;
    }
    TSiLine* Si = O->SiPtr;
    const bool Alle = GrfState.Werkzeug == 30;
    std::vector<TSiLine*> Schlitze;
    if (Alle) {
        for (int i = 0; i < BrLst->Count(); ++i)
            if (TSiLine* s = BrLst->GetSiSchl(i)) Schlitze.push_back(s);
    }
    else
        Schlitze.push_back(Si);

    TUndoRec r;
    r.SetzeMitglied(Si);
    r.ObjClass = "TSiLine";
    r.Action = udDrag;
    r.Lst = BrLst.get();
    // One record stands for all moved slots: BoolVar tells whether every slot was moved, ExtVar
    // whether P holds a shift in plan (0) or a change of depth (1).
    r.BoolVar = Alle;
    if (!GrfState.TiefeVerschieben) {
        // The section's x is a length along the section line. GetPos turns the old and the new
        // length into plan points, and their difference moves the slot along that line: for a
        // straight line in direction (0.6, 0.8), going from 2 to 7 gives (3, 4).
        const TVector3 a = S->GetPos(O->P1.x);
        const TVector3 b = S->GetPos(P.x);
        const TVector2 d(b.x - a.x, b.y - a.y);
        r.P = TVector3(d.x, d.y, cUndef);
        r.ExtVar = 0;
        for (TSiLine* s : Schlitze) {
            s->SetPP1(s->GetPP1() + d);
            s->SetPP2(s->GetPP2() + d);
        }
    }
    else {
        // Both heights go through FilterNN before the subtraction, so that dz is a change in the
        // same terms as P1.z.
        const double dz = Prj.FilterNN(P.y) - Prj.FilterNN(GrfState.StartPkt.y);
        const double z0 = Si->P1.z;
        for (TSiLine* s : Schlitze) {
            s->P1.z += dz;
            s->P2.z += dz;
            BegrenzeSchlitzTiefe(s->P1.z);
            // Takes over the limited depth of P1, so both ends of the slot stay equally deep.
            s->P2.z = s->P1.z;
        }
        // The record holds the change that took place (the limits may have cut dz short), so
        // that its undo brings the slot back to where it was.
        r.P.z = Si->P1.z - z0;
        r.ExtVar = 1.0;
        // The common depth option follows only when all slots were moved and now share one depth.
        if (Alle && BrLst->TiefeGleich() && !Schlitze.empty()) GrfOpt.BrTiefe = Schlitze.front()->P1.z;
    }
    UndoStack.Push(r);

    // Checked after the move, because the new depth can make the slots partially penetrating. GwT
    // then falls back from 3 to 2.
    if (GrfState.TiefeVerschieben && Prj.Opt.BrT == 4 && BrLst->Count() > 0 && BrLst->istUnvollK() &&
        Prj.GwL.GwT == 3) {
        Prompt().Error(
            "Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich.");
        Prj.GwL.GwT = 2;
        FensterNachricht(fcStatusZeile, 9);
    }
    // The section lists are built anew (the cut slot O goes with them).
    GrfState.AktObj = nullptr;
    if (SchnittHorLst != nullptr && SchnittVertLst != nullptr && DpLst != nullptr)
        S->InitSchnittLinien(*SchnittHorLst, *SchnittVertLst, DpLst->AbsBem);
    // Cut only now, when the slots have their new position and depth, so that the section shows
    // the changed state.
    if (SchnittBrLst != nullptr) BrLst->SchneideMitSchnittlinie(*S, *SchnittBrLst);
    if (Prj.GwL.istGesp()) BerechneSiKonstanten();
    FensterNachricht(fcStatusZeile, 3);
    PostNeuBerechnen();
    FensterRefresh();
    GrfState.SetChanged();
}
