// grDelObj: emptying whole object lists of the plan view.
#include "grDelObj.h"

#include "cmMathe.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"

namespace {

// Frees the members from the last to the first.
void Leere(TGraphicLst* L)
{
    if (L == nullptr) return;
    // Running backwards keeps the indices still to be visited valid while entries are removed.
    for (int i = L->Count() - 1; i >= 0; --i)
        L->DeleteAndFree(i);
}

void LeereUndClear(TGraphicLst* L)
{
    if (L == nullptr) return;
    Leere(L);
    L->Clear();
}

// The drawdown results of the time points.
void ZeitpunkteZuruecksetzen()
{
    if (ZpLst == nullptr) return;
    for (int i = 0; i < ZpLst->Count(); ++i)
        if (TZPnt* z = ZpLst->GetZPnt(i)) {
            // Only the results are reset; the time points themselves stay in the list.
            z->Absenk = cUndef;
            z->AbsZeit = cUndef;
            z->AbsenkArr.clear();
        }
}

} // namespace

// Expects exactly one kind. A combination of several flags matches no case, leaves L null and
// gives false, as does a list that does not exist.
bool ArtNichtLeer(TLoeschArt Art)
{
    const TGraphicLst* L = nullptr;
    switch (Art) {
    case loGruben:
        L = GrLst.get();
        break;
    case loBrunnen:
        L = BrLst.get();
        break;
    case loDimPnt:
        L = DpLst.get();
        break;
    case loKPnt:
        L = KpLst.get();
        break;
    case loZPnt:
        L = ZpLst.get();
        break;
    case loSchnitt:
        L = SlLst.get();
        break;
    case loTexte:
        L = TxtLst.get();
        break;
    case loHilfslinien:
        L = HlLst.get();
        break;
    }
    return L != nullptr && L->NichtLeer();
}

// The text follows the actual type of the list, not the project's installation type; without a
// list it is "&Brunnen". The & marks the shortcut letter of a caption.
std::string BrunnenArtText()
{
    if (dynamic_cast<const TSpBrLst*>(BrLst.get()) != nullptr) return "&Spülfilter";
    if (dynamic_cast<const TSiBrLst*>(BrLst.get()) != nullptr) return "&Schlitze";
    return "&Brunnen";
}

// Arten is a bit set, so one call can empty several lists. The blocks also reset what was
// calculated from the deleted objects.
bool LoescheAlleObjekte(std::uint32_t Arten)
{
    // The distribution line, the pit manager and the two boundary lists go together with the pit
    // lines, so that none of them describes a pit that is gone.
    if ((Arten & loGruben) != 0) {
        LeereUndClear(GrLst.get());
        if (DistLst != nullptr) DistLst->Clear();
        GrubenManager.Clear();
        if (RandNassLst != nullptr) RandNassLst->Clear();
        if (WkGrenzeLst != nullptr) WkGrenzeLst->Clear();
    }
    if ((Arten & loBrunnen) != 0 && BrLst != nullptr) {
        Leere(BrLst.get());
        if (Prj.istTiefBr()) {
            if (DpLst != nullptr) {
                // The dimensioning points survive the deletion of the wells, but their drawdown,
                // radius and inflow become undefined.
                DpLst->Init();
                for (int i = 0; i < DpLst->Count(); ++i)
                    if (TDimPnt* d = DpLst->GetDimPnt(i)) {
                        d->Absenk = cUndef;
                        d->AbsZeit = cUndef;
                        d->ErsR = cUndef;
                        d->Rw = cUndef;
                        d->Q = cUndef;
                    }
            }
            AbsenkungBerechenbar();
            ZeitpunkteZuruecksetzen();
        }
        else if (Prj.istSiSchl() && UnvollkSchlitzeMitGrube() && WkGrenzeLst != nullptr)
            WkGrenzeLst->Clear();
        // Control points lose their results for each installation type, not only for deep wells.
        if (KpLst != nullptr)
            for (int i = 0; i < KpLst->Count(); ++i)
                if (TKPnt* k = KpLst->GetKPnt(i)) {
                    k->Absenk = cUndef;
                    k->AbsZeit = cUndef;
                }
        AbsenkungBerechenbar();
    }
    if ((Arten & loDimPnt) != 0 && DpLst != nullptr) {
        DpLst->Init();
        Leere(DpLst.get());
        if (BrLst != nullptr) BrLst->Update();
        ZeitpunkteZuruecksetzen();
        AbsenkungBerechenbar();
    }
    if ((Arten & loKPnt) != 0) Leere(KpLst.get());
    if ((Arten & loZPnt) != 0) Leere(ZpLst.get());
    if ((Arten & loSchnitt) != 0) {
        LeereUndClear(SlLst.get());
        // These lists hold the contents of the section view, which has no section line left to
        // show.
        for (TGraphicLst* L : {SchnittHorLst.get(), SchnittVertLst.get(), SchnittHlLst.get(),
                               SchnittGrLst.get(), SchnittBrLst.get()})
            if (L != nullptr) L->Clear();
    }
    if ((Arten & loTexte) != 0) Leere(TxtLst.get());
    if ((Arten & loHilfslinien) != 0) Leere(HlLst.get());
    // With no bit set none of the blocks above has run, so the plan is not marked as changed.
    // Otherwise the result is true even if the lists were already empty.
    if (Arten == 0) return false;
    GrfState.SetChanged();
    FensterRefresh();
    return true;
}
