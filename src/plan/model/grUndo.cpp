// grUndo: the undo stack of the plan view.
#include "grUndo.h"

#include "cmFormPos.h"
#include "grBasis.h"
#include "grObj.h"
#include "grRandNass.h"

#include <algorithm>
#include <set>
#include <utility>

// ---------------------------------------------------------------------------------------------
// TUndoRec
// ---------------------------------------------------------------------------------------------

TUndoRec::TUndoRec() = default;
// Defaulted here rather than in the header: deleting Besitz needs the complete TGraphicPnt, which
// the header only forward-declares.
TUndoRec::~TUndoRec() = default;
TUndoRec::TUndoRec(TUndoRec&&) noexcept = default;
TUndoRec& TUndoRec::operator=(TUndoRec&&) noexcept = default;

void TUndoRec::Init()
{
    // The owned object goes last, after the record is clean (its destructor reaches the stack).
    std::unique_ptr<TGraphicPnt> alt = std::move(Besitz);
    *this = TUndoRec{};
    alt.reset();
}

// A null o is allowed and gives a record with neither object nor class name.
void TUndoRec::SetzeKopie(std::unique_ptr<TGraphicPnt> o)
{
    Obj = o.get();
    ObjClass = o != nullptr ? std::string(o->ClassName()) : std::string();
    // The move empties o, so the pointer and the class name have to be taken before it.
    Besitz = std::move(o);
    mitCreate = true;
}

// The list hands over a TGraphicObj, while the record can only hold a TGraphicPnt. The cast
// decides: an object of another kind stays in o, is freed on return and leaves Obj null.
void TUndoRec::SetzeGeloescht(std::unique_ptr<TGraphicObj> o)
{
    auto* p = dynamic_cast<TGraphicPnt*>(o.get());
    Besitz.reset();
    Obj = p;
    if (p != nullptr) {
        ObjClass = std::string(p->ClassName());
        // release gives up ownership in o at the moment Besitz takes it, so the object has one
        // owner throughout.
        Besitz.reset(static_cast<TGraphicPnt*>(o.release()));
    }
}

// Because Besitz stays empty, VergissObj can match this record by Obj once the member is freed.
void TUndoRec::SetzeMitglied(TGraphicPnt* o)
{
    Besitz.reset();
    Obj = o;
    ObjClass = o != nullptr ? std::string(o->ClassName()) : std::string();
    mitCreate = false;
}

// ---------------------------------------------------------------------------------------------
// TUndoStack
// ---------------------------------------------------------------------------------------------

TUndoStack::~TUndoStack()
{
    Clear();
}

void TUndoStack::Push(TUndoRec& Rec)
{
    UndoArr.push_back(std::move(Rec));
    // The move empties Besitz and the texts but leaves plain members such as Obj, Lst and grpIdx
    // standing. Init clears them, so the caller can fill Rec again without old references.
    Rec.Init();
}

bool TUndoStack::Pop(TUndoRec& Rec)
{
    if (UndoArr.empty()) return false;
    // The record leaves the array before Rec is overwritten. The assignment can free what Rec
    // owned until then, and that destructor may call VergissObj, which must find the stack already
    // shortened.
    TUndoRec top = std::move(UndoArr.back());
    UndoArr.pop_back();
    Rec = std::move(top);
    return true;
}

void TUndoStack::Clear()
{
    // Freed objects reach VergissObj: the array is empty before they go.
    std::vector<TUndoRec> alt = std::move(UndoArr);
    UndoArr.clear();
    alt.clear();
}

// Works in two passes: the first collects the groups of the matching records, the second splits
// the array. With groups 4, 5, 5, -1 and a match in one record of group 5, both records of 5 go
// while 4 and -1 stay.
void TUndoStack::VergissObj(const TGraphicObj* Obj)
{
    if (Obj == nullptr || UndoArr.empty()) return;
    std::set<std::int32_t> Gruppen;
    bool gefunden = false;
    // A record that owns its object is not matched through Obj, since nobody else frees that
    // object; it can still be matched through its list.
    auto betrifft = [Obj](const TUndoRec& r) {
        return (r.Obj == Obj && !r.BesitztObj()) || static_cast<const TGraphicObj*>(r.Lst) == Obj;
    };
    for (const TUndoRec& r : UndoArr)
        if (betrifft(r)) {
            gefunden = true;
            // -1 is no group number. Collecting it would drag out every record that stands alone.
            if (r.grpIdx != -1) Gruppen.insert(r.grpIdx);
        }
    if (!gefunden) return;
    // The outgoing records are parked here, so no owned object is destroyed while the loop still
    // moves elements out of UndoArr.
    std::vector<TUndoRec> weg;
    std::vector<TUndoRec> bleibt;
    for (TUndoRec& r : UndoArr) {
        if (betrifft(r) || (r.grpIdx != -1 && Gruppen.count(r.grpIdx) > 0))
            weg.push_back(std::move(r));
        else
            bleibt.push_back(std::move(r));
    }
    UndoArr = std::move(bleibt);
    weg.clear(); // owned objects freed after the stack is consistent again
}

TUndoGruppe::TUndoGruppe()
{
    // The number advances before it is copied, so code that reads Scene().UndoGrpNr directly, as
    // ParallelAusrichten does, gets the number of this group.
    ++Scene().UndoGrpNr;
    FNr = Scene().UndoGrpNr;
}

// ---------------------------------------------------------------------------------------------
// Undo operations
// ---------------------------------------------------------------------------------------------

namespace {

TUndoStack& Stapel()
{
    return Scene().UndoStack;
}

// Pops the next record of Rec's group into Naechster; false when the group has ended (or Rec
// stands alone).
bool NaechsterDerGruppe(const TUndoRec& Rec, TUndoRec& Naechster)
{
    // Two neighbouring records with -1 have equal numbers but do not belong together, hence the
    // first test. Count comes before Peek because Peek needs a non-empty stack. With Rec in group
    // 7 and 7, 7, 6 from the top down, two calls succeed and the third returns false.
    if (Rec.grpIdx == -1 || Stapel().Count() == 0 || Stapel().Peek().grpIdx != Rec.grpIdx) return false;
    return Stapel().Pop(Naechster);
}

// Hands the record's deleted object back to L.
void FuegeGeloeschtEin(TUndoRec& Rec, TGraphicLst& L)
{
    if (!Rec.BesitztObj()) return;
    // Besitz gives the object up and Insert takes it over; Obj is cleared because the record no
    // longer stands for it.
    std::unique_ptr<TGraphicObj> o(Rec.Besitz.release());
    Rec.Obj = nullptr;
    if (auto* sl = dynamic_cast<TSlLst*>(&L)) {
        if (auto* line = dynamic_cast<TSlLine*>(o.get()); line != nullptr && line->KPntAbst > 0)
            line->ErzeugeKPnts(line->KPntAbst);
        sl->Insert(std::move(o));
        // Comes after the insert, so that entry 0 exists when it is made the current one.
        if (sl->AktSlNr == -1) sl->SetAktSlNr(0);
        return;
    }
    L.Insert(std::move(o));
}

// Removes member Index from L and frees it.
void EntferneMitglied(TUndoRec& Rec, TGraphicLst& L, int Index)
{
    if (Index < 0) return;
    // Cleared before the member is freed, because Obj may point to that very member.
    Rec.Obj = nullptr;
    L.DeleteAndFree(Index);
    Rec.Besitz.reset();
}

// The result has to be tested: it is null when the member is of another class or Get yields none.
template <class T> T* MitgliedAls(TGraphicLst& L, int Index)
{
    return dynamic_cast<T*>(L.Get(Index));
}

void SetzeFont(TTextPnt& t, const std::string& FontInfo)
{
    if (FontInfo.empty()) return;
    // The size goes through a local and reaches t only when StrToFont returns without throwing.
    int Size = t.FontSize;
    try {
        StrToFont(FontInfo, t.FontName, t.FontStyle, Size, t.FontColor);
    }
    catch (const EFontStrError&) {
        return; // a damaged font text keeps the text's font
    }
    t.FontSize = Size;
}

// The section-line view follows a changed well depth.
void SchnittNeuAufbauen()
{
    if (SlLst == nullptr || SlLst->AktSl == nullptr || SchnittHorLst == nullptr ||
        SchnittVertLst == nullptr || DpLst == nullptr)
        return;
    SlLst->AktSl->InitSchnittLinien(*SchnittHorLst, *SchnittVertLst, DpLst->AbsBem);
}

// ExtVar selects what is taken back: 0 a shift in plan, 1 a change of height; with another value
// nothing happens. P holds the displacement, not the old position, so it is subtracted: a shift of
// (2, -1) takes a point at (12, 4) back to (10, 5). BoolVar extends this to every slot in BrLst.
void DragSchlitz(const TUndoRec& Rec, TSiLine& Si)
{
    if (Rec.ExtVar == 0) {
        const TVector2 d(Rec.P.x, Rec.P.y);
        auto bewege = [&d](TSiLine& s) {
            s.SetPP1(s.GetPP1() - d);
            s.SetPP2(s.GetPP2() - d);
        };
        if (Rec.BoolVar && BrLst != nullptr) {
            for (int i = 0; i < BrLst->Count(); ++i)
                if (TSiLine* s = BrLst->GetSiSchl(i)) bewege(*s);
        }
        else
            bewege(Si);
    }
    else if (Rec.ExtVar == 1) {
        auto senke = [&Rec](TSiLine& s) {
            s.P1.z -= Rec.P.z;
            s.P2.z -= Rec.P.z;
        };
        if (Rec.BoolVar && BrLst != nullptr) {
            for (int i = 0; i < BrLst->Count(); ++i)
                if (TSiLine* s = BrLst->GetSiSchl(i)) senke(*s);
        }
        else
            senke(Si);
        // Once the depths agree again, the common depth in GrfOpt takes the restored height of
        // this slot, and the section lines are rebuilt from it.
        if (BrLst != nullptr && BrLst->TiefeGleich()) {
            GrfOpt.BrTiefe = Si.P1.z;
            SchnittNeuAufbauen();
        }
    }
}

// An edit record of a line, arc or circle (points or radius, colour and pen width) applied to m;
// nothing for any other member. An arc keeps its centre: its plan points are not edited.
void EditKurve(const TUndoRec& Rec, TGraphicObj* m)
{
    if (auto* c = dynamic_cast<TCircle*>(m)) {
        c->P1 = Rec.P;
        c->R = Rec.ExtVar;
        c->Stift = Rec.Stift;
        c->Farbe = Rec.Farbe;
        return;
    }
    auto* l = dynamic_cast<TLineArc*>(m);
    // P.x still at its start value means that the record carries no points; colour and pen are
    // then left alone too.
    if (l == nullptr || Rec.P.x == cUndef) return;
    l->P1 = Rec.P;
    l->P2 = Rec.Q;
    l->Farbe = Rec.Farbe;
    l->Stift = Rec.Stift;
}

bool istKurvenKlasse(const std::string& K)
{
    return K == "TGrLine" || K == "THlLine" || K == "TGrArc" || K == "THlArc" || K == "TGrCircle" ||
           K == "THlCircle";
}

void EditSchlitz(const TUndoRec& Rec, TSiLine& m)
{
    m.P1 = Rec.P;
    m.P2 = Rec.Q;
    m.SetLabelStr(Rec.Txt);
}

} // namespace

void UndoDel(TUndoRec& Rec, TGraphicLst& L)
{
    FuegeGeloeschtEin(Rec, L);
    TUndoRec r;
    // The rest of the group goes into the same list L; the Lst of the later records is not
    // consulted.
    while (NaechsterDerGruppe(Rec, r))
        FuegeGeloeschtEin(r, L);
}

void UndoIns(TUndoRec& Rec, TGraphicLst& L, int Index)
{
    EntferneMitglied(Rec, L, Index);
    TUndoRec r;
    while (NaechsterDerGruppe(Rec, r)) {
        // Each index is looked up afresh, because a removal shifts the members behind it: after
        // index 3 is gone, the former 5 is 4.
        const int i = r.Obj != nullptr ? FindeGleichesObj(r.Obj, &L, false) : -1;
        EntferneMitglied(r, L, i);
    }
}

void UndoDrag(TUndoRec& Rec, TGraphicLst& L, int Index)
{
    if (Index < 0) return;
    // For a slot, P is a displacement that DragSchlitz subtracts; for other points it is the old
    // position itself.
    if (auto* si = MitgliedAls<TSiLine>(L, Index); si != nullptr && Rec.ObjClass == "TSiLine")
        DragSchlitz(Rec, *si);
    else if (auto* p = MitgliedAls<TGraphicPnt>(L, Index))
        p->SetPP1(TVector2(Rec.P.x, Rec.P.y));
    Rec.Besitz.reset();
    Rec.Obj = nullptr;
}

void UndoEdit(TUndoRec& Rec, TGraphicLst& L, int Index)
{
    TGraphicObj* m = L.Get(Index);
    // K refers into Rec, so Rec must not be reset while the class is still being compared.
    const std::string& K = Rec.ObjClass;
    if (K == "TSiLine") {
        if (auto* si = dynamic_cast<TSiLine*>(m)) EditSchlitz(Rec, *si);
        TUndoRec r;
        while (NaechsterDerGruppe(Rec, r)) {
            const int i = r.Obj != nullptr ? FindeGleichesObj(r.Obj, &L, false) : -1;
            if (auto* s = MitgliedAls<TSiLine>(L, i)) EditSchlitz(r, *s);
        }
        // The parallel flag depends on all slots together and is therefore taken once, after the
        // whole group is restored.
        if (auto* sl = dynamic_cast<TSiBrLst*>(&L)) sl->SiParallel = sl->sindParallel();
        return;
    }
    // A chain of pit or auxiliary lines, arcs and circles: each record under its own element.
    if (istKurvenKlasse(K)) {
        EditKurve(Rec, m);
        TUndoRec r;
        while (NaechsterDerGruppe(Rec, r)) {
            const int i = r.Obj != nullptr ? FindeGleichesObj(r.Obj, &L, false) : -1;
            EditKurve(r, L.Get(i));
        }
        return;
    }
    if (m == nullptr) return;
    if (K == "TBrPnt" || K == "TSpPnt" || K == "TZPnt") {
        auto* p = dynamic_cast<TGraphicPnt*>(m);
        if (p == nullptr) return;
        // Only x and y of P are used here, whereas TDimPnt and TKPnt below take P with its height.
        p->SetPP1(TVector2(Rec.P.x, Rec.P.y));
        p->SetLabelStr(Rec.Txt);
    }
    else if (K == "TDimPnt" || K == "TKPnt") {
        auto* p = dynamic_cast<TGraphicPnt*>(m);
        if (p == nullptr) return;
        p->P1 = Rec.P;
        p->SetLabelStr(Rec.Txt);
        // cUndef means that the record holds no depth, and the setting then stays as it is.
        if (Rec.ExtVar != cUndef) GrfOpt.DpTiefe = Rec.ExtVar;
    }
    else if (K == "TTextPnt") {
        auto* t = dynamic_cast<TTextPnt*>(m);
        if (t == nullptr) return;
        t->SetPP1(TVector2(Rec.P.x, Rec.P.y));
        t->SetLabelStr(Rec.Txt);
        SetzeFont(*t, Rec.FontInfo);
    }
    else if (K == "TSlLine") {
        auto* s = dynamic_cast<TSlLine*>(m);
        if (s == nullptr) return;
        if (auto* sl = dynamic_cast<TSlLst*>(&L)) sl->SetAktSlNr(Index);
        s->P1 = Rec.P;
        s->P2 = Rec.Q;
        s->ZeigeKPnts = Rec.BoolVar;
        s->KPntAbst = Rec.ExtVar == cUndef ? 0 : Rec.ExtVar;
        s->SetLabelStr(Rec.Txt);
        // Runs last because the ends and KPntAbst must already hold their recorded values.
        s->ErzeugeKPnts(s->KPntAbst);
    }
    else if (K == "TSpLine") {
        auto* s = dynamic_cast<TSpLine*>(m);
        if (s == nullptr) return;
        s->P1 = Rec.P;
        s->P2 = Rec.Q;
        s->SpFDist = Rec.ExtVar;
        auto* sp = dynamic_cast<TSpBrLst*>(&L);
        double x = 0;
        std::int32_t Nr = 1;
        // Without a TSpBrLst the limit is the largest 32-bit integer, which in effect means no
        // limit.
        s->ErzeugeFilter(x, Nr, sp != nullptr ? sp->SpFZMax : 2147483647);
        if (sp != nullptr) sp->BerechneBrZ();
    }
    Rec.Besitz.reset();
    Rec.Obj = nullptr;
}

void UndoVerschieben(TUndoRec& Rec)
{
    // P holds the shift that was made: (3, -2) is taken back by (-3, 2). Without a group the whole
    // drawing moves; otherwise each object of the group moves by the shift of the first record.
    const TVector2 d(-Rec.P.x, -Rec.P.y);
    if (Rec.grpIdx == -1) {
        VerschiebeGrafik(d);
        return;
    }
    if (Rec.Obj != nullptr) Rec.Obj->Verschiebe(d);
    TUndoRec r;
    while (NaechsterDerGruppe(Rec, r))
        if (r.Obj != nullptr) r.Obj->Verschiebe(d);
}

// P.x and P.y are the centre and P.z the angle: (10, 5, 30) is undone by turning -30 about (10,
// 5). In a group each record uses its own centre and angle.
void UndoDrehen(TUndoRec& Rec)
{
    if (Rec.grpIdx == -1) {
        DreheGrafik(TVector2(Rec.P.x, Rec.P.y), -Rec.P.z);
        return;
    }
    if (Rec.Obj != nullptr) Rec.Obj->Drehe(TVector2(Rec.P.x, Rec.P.y), -Rec.P.z);
    TUndoRec r;
    while (NaechsterDerGruppe(Rec, r))
        if (r.Obj != nullptr) r.Obj->Drehe(TVector2(r.P.x, r.P.y), -r.P.z);
}

// ---------------------------------------------------------------------------------------------
// Slot alignment
// ---------------------------------------------------------------------------------------------

void TSiLine::ParallelAusrichten()
{
    auto* L = dynamic_cast<TSiBrLst*>(BrLst.get());
    if (L == nullptr) return;
    TUndoRec Rec;
    Rec.Lst = L;
    Rec.Action = udEdit;
    // The old ends and label are saved before SetPP1 and SetPP2 change the slot.
    Rec.P = P1;
    Rec.Q = P2;
    Rec.Txt = GetLabelStr();
    // The slot turns about its midpoint: with M = (3, 4), h = 5 and d = (1, 0) the new ends are
    // (-2, 4) and (8, 4). The length is kept as long as SiVector has length 1.
    const TVector2 M = (GetPP1() + GetPP2()) * 0.5;
    const double h = getLength3() / 2;
    const TVector2 d = L->SiVector;
    SetPP1(M - d * h);
    SetPP2(M + d * h);
    // Copied after the change, so the copy matches the slot as it now stands in the list;
    // UndoSchritt searches for it by that copy.
    auto kopie = std::make_unique<TSiLine>();
    CopyData(kopie.get());
    Rec.SetzeKopie(std::move(kopie));
    // Takes the present number without advancing it. The caller opens the group first if several
    // slots are to be undone together.
    Rec.grpIdx = Scene().UndoGrpNr;
    Scene().UndoStack.Push(Rec);
}

// ---------------------------------------------------------------------------------------------
// The undo step
// ---------------------------------------------------------------------------------------------

bool TUndoErgebnis::GrLstBetroffen() const
{
    // Without the null test, a step with no list would count as concerned whenever GrLst is null
    // as well.
    return Lst != nullptr && Lst == GrLst.get();
}

TUndoErgebnis UndoSchritt()
{
    TUndoErgebnis E;
    // The popped record lives in the scene, not in this function, so every exit after a successful
    // Pop resets it with Init and frees what it still owns.
    TUndoRec& Rec = Scene().UndoRec;
    if (!Stapel().Pop(Rec)) return E;
    // Set as soon as a record is popped, so it stays true even if the list or the object is not
    // found below.
    E.Ausgefuehrt = true;
    E.Action = Rec.Action;
    E.ObjClass = Rec.ObjClass;

    TGraphicLst* L = nullptr;
    if (Rec.Obj != nullptr) {
        L = Rec.Lst != nullptr ? Rec.Lst : GetObjLst(Rec.Obj);
        if (L == nullptr) {
            Rec.Init();
            return E;
        }
    }
    E.Lst = L;
    // Shifts and turns reach their objects without a list. After the next test L is non-null in
    // every case below that dereferences it.
    const bool brauchtListe = Rec.Action != udVerschieben && Rec.Action != udDrehen && Rec.Action != udNone;
    if (L == nullptr && brauchtListe) {
        Rec.Init();
        return E;
    }
    int Index = -1;
    const TUndoAction A = Rec.Action;
    if (L != nullptr && (A == udIns || A == udDrag || A == udDragLabel || A == udEdit)) {
        // Obj may be a copy, so the member is found by comparison. An inserted object that is not
        // found does not end the step: UndoIns skips it and goes on with its group.
        Index = FindeGleichesObj(Rec.Obj, L, false);
        if (Index == -1 && (A == udDrag || A == udEdit)) {
            Rec.Init();
            return E;
        }
    }
    switch (A) {
    case udDel:
        UndoDel(Rec, *L);
        break;
    case udIns:
        UndoIns(Rec, *L, Index);
        break;
    case udDrag:
        UndoDrag(Rec, *L, Index);
        break;
    case udDragLabel:
        if (TGraphicObj* m = L->Get(Index)) m->SetLabelPos(Rec.Obj->GetLabelPos());
        break;
    case udEdit:
        UndoEdit(Rec, *L, Index);
        break;
    case udVerschieben:
        UndoVerschieben(Rec);
        break;
    case udDrehen:
        UndoDrehen(Rec);
        break;
    case udNone:
        break;
    }

    if (E.GrLstBetroffen()) {
        GrLst->Sort();
        GrLst->FindeTeilgruben();
        GrubenManager.SetModified();
        GrubenManager.Init(GrLst.get());
        if (GrfState.ZeigeNass && DpLst != nullptr) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
        if (DistLst != nullptr) DistLst->BuildLst();
    }
    Rec.Init();
    return E;
}
