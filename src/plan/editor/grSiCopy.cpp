// grSiCopy: parallel copies of a slot.
#include "grSiCopy.h"

#include "cmGeo.h"
#include "cmMathe.h"
#include "grBasis.h"
#include "grEdObj.h"
#include "grObj.h"

#include <cmath>
#include <memory>
#include <string>

TSiKopie SiKopie;

bool SchlitzWaagerecht(const TSiLine& Slot)
{
    const TVector2 d = Slot.GetPP2() - Slot.GetPP1();
    return std::fabs(d.x) >= std::fabs(d.y);
}

std::int32_t VorwahlRichtung(const TSiLine& Slot, std::int32_t Vorher)
{
    // The cast gives null when there is no well list or it holds something other than slots; the
    // earlier direction then stands.
    const auto* L = dynamic_cast<const TSiBrLst*>(BrLst.get());
    int i1 = -1, i2 = -1;
    if (L == nullptr || !L->findeRandSchlitze(i1, i2)) return Vorher;
    const TSiLine* A = L->GetSiSchl(i1);
    const TSiLine* B = L->GetSiSchl(i2);
    if (A == nullptr || B == nullptr) return Vorher;
    if (SchlitzWaagerecht(Slot)) {
        const TSiLine* Unten = A->P1.y <= B->P1.y ? A : B;
        const TSiLine* Oben = Unten == A ? B : A;
        // The comparison can be exact because a slot that is itself one of the two outer ones has
        // identical coordinates. With outer slots at y = 0 and y = 10, the slot at 0 gives 1 and
        // the one at 10 gives 2, both pointing into the field; a slot at 5 keeps Vorher.
        if (Slot.P1.y == Unten->P1.y) return 1;
        if (Slot.P1.y == Oben->P1.y) return 2;
    }
    else {
        const TSiLine* Links = A->P1.x <= B->P1.x ? A : B;
        const TSiLine* Rechts = Links == A ? B : A;
        if (Slot.P1.x == Links->P1.x) return 2;
        if (Slot.P1.x == Rechts->P1.x) return 1;
    }
    return Vorher;
}

int KopiereSchlitz(const TSiLine& Slot, double Abst, int Anzahl, std::int32_t Richtung)
{
    auto* L = dynamic_cast<TSiBrLst*>(BrLst.get());
    const TVector2 P1 = Slot.GetPP1(), P2 = Slot.GetPP2();
    const TVector2 d = P2 - P1;
    // The negated comparison also refuses a NaN distance. A slot of no length has to be refused
    // before NormalVec, as it has no direction.
    if (L == nullptr || !(Abst >= cSiKopieMinAbst) || !std::isfinite(Abst) || Anzahl <= 0 ||
        Anzahl > cSiKopieMaxAnzahl || d.Betrag() <= 0)
        return 0;
    TVector2 v = NormalVec(d) * Abst;
    if (SchlitzWaagerecht(Slot)) {
        // The side on which the normal lies depends on the order of the end points, so its sign is
        // set here. With Abst 2 and Richtung 1, v = (0, -2) becomes (0, 2), and the third copy
        // lies at y + 6.
        if ((Richtung == 1 && v.y < 0) || (Richtung != 1 && v.y > 0)) v = v * -1;
    }
    else if ((Richtung == 1 && v.x > 0) || (Richtung != 1 && v.x < 0))
        v = v * -1;
    const double z = Slot.P1.z;
    const double BrS = Slot.BrS;
    for (int k = 1; k <= Anzahl; ++k) {
        const TVector2 A = P1 + v * k, B = P2 + v * k;
        auto Neu = std::make_unique<TSiLine>();
        Neu->Init(TVector3(A.x, A.y, z), TVector3(B.x, B.y, z), std::to_string(L->Count() + 1));
        Neu->BrS = BrS;
        // The undo record needs an object of its own, built before Neu is moved into the list.
        auto Kopie = std::make_unique<TSiLine>();
        Kopie->Init(Neu->P1, Neu->P2, Neu->GetLabelStr());
        Kopie->BrS = BrS;
        L->Add(std::move(Neu));
        L->Sortieren();
        TUndoRec r;
        r.Action = udIns;
        r.Lst = L;
        r.SetzeKopie(std::move(Kopie));
        UndoStack.Push(r);
    }
    GrfState.SetChanged();
    return Anzahl;
}

TSiLine* WaehleSchlitz(const TVector2& P)
{
    if (!istKlickPunkt(P) || KooSys == nullptr) return nullptr;
    ObjArr.clear();
    KlickInfo.Init();
    KlickInfo.Pnt = Vec2Pix(P);
    KlickInfo.ObjKlasse = "TSiLine";
    KlickInfo.mitGruben = false;
    SammleTrefferAufsicht();
    // What remains are slots hit on their body, which is what the static_cast below relies on.
    std::erase_if(ObjArr,
                  [](const TobjInfoRec& e) { return e.isLabel || dynamic_cast<TSiLine*>(e.Obj) == nullptr; });
    const int i = WaehleTreffer();
    return i < 0 ? nullptr : static_cast<TSiLine*>(ObjArr[static_cast<std::size_t>(i)].Obj);
}
