// grEdObj: the editing engine's hit search.
#include "grEdObj.h"

#include "cmString.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grObj.h"
#include "plPrompt.h"

#include <algorithm>
#include <cmath>

TKlickInfo KlickInfo;

namespace {

bool Sichtbar(TLayer ly)
{
    return GrfOpt.Layer[ly];
}

bool NummernSichtbar(TLayer ly)
{
    return GrfOpt.Layer[ly] && GrfOpt.Nummern[ly];
}

void Sammle(const TGraphicLst* L)
{
    if (L != nullptr) SammleObjInfos(*L, KlickInfo);
}

int FlagFuerKlasse(const TKlickInfo& Info)
{
    if (Info.ObjKlasse == "TGraphicObj") return 1;
    if (Info.ObjKlasse == "TSpLine") return Info.StrangFilter ? 4 : 2;
    if (Info.ObjKlasse == "TSpPnt") return 3;
    return 255;
}

bool istKurvenListe(const TGraphicLst& L)
{
    return &L == GrLst.get() || &L == HlLst.get();
}

std::string TrefferText(const TGraphicLst& L, const TGraphicObj& o)
{
    const std::string Name = GetObjTypName(&o);
    if (istKurvenListe(L)) {
        if (auto* c = dynamic_cast<const TCircle*>(&o))
            return Name + " - r = " + FloatToStrFix(c->R, 2, false) + " m";
        if (auto* k = dynamic_cast<const TCurveObj*>(&o))
            return Name + " - " + FloatToStrFix(Prj.FilterNN(k->P1.z), 2, false) + " m";
    }
    const std::string Label = o.GetLabelStr();
    if (TrimView(Label).empty()) return Name;
    return Name + " - " + Label;
}

TobjInfoRec Eintrag(const TGraphicObj* o, int Idx, bool Label, std::string Txt)
{
    TobjInfoRec r;
    r.Obj = const_cast<TGraphicObj*>(o);
    r.ObjClass = std::string(o->ClassName());
    r.idxInLst = Idx;
    r.isLabel = Label;
    r.InfoTxt = std::move(Txt);
    return r;
}

template <class T> bool ist(const TobjInfoRec& r)
{
    return dynamic_cast<const T*>(r.Obj) != nullptr;
}

} // namespace

void SammleObjInfos(const TGraphicLst& Lst, TKlickInfo& Info)
{
    if (Info.Modus == kmLabel) {
        int Idx = -1;
        const TGraphicObj* o = Lst.GetClickedLabelObj(Info.Pnt, Idx);
        GrfState.KlickIdx = Idx;
        if (o != nullptr) {
            ObjInfoHinzufuegen(Eintrag(o, Idx, true, GetObjTypName(o) + "-Nummer"));
        }
        return;
    }
    if (Info.Modus == kmErster) {
        int Idx = -1;
        const TGraphicObj* o = Lst.GetClickedObj(Info.Pnt, FlagFuerKlasse(Info), Idx);
        GrfState.KlickIdx = Idx;
        if (o != nullptr) {
            ObjInfoHinzufuegen(Eintrag(o, Idx, false, GetObjTypName(o)));
        }
        return;
    }
    const bool ohneStraenge = Prj.Opt.BrT == 3 && &Lst == BrLst.get() && Info.ObjKlasse == "TSpPnt";
    const bool Gruben = Info.mitGruben && istKurvenListe(Lst);
    std::int32_t letzteGrube = -1;
    bool GrubeGemacht = false;
    for (int i = 0; i < Lst.Count(); ++i) {
        const TGraphicObj* o = Lst.Get(i);
        if (ohneStraenge && dynamic_cast<const TSpLine*>(o) != nullptr) continue;
        if (!o->IsClicked(Info.Pnt)) continue;
        ObjInfoHinzufuegen(Eintrag(o, i, false, TrefferText(Lst, *o)));
        if (!Gruben) continue;
        // An arc, and a circle when deleting, stands for itself only: no "Grube" entry. The
        // scan goes on, so that lines under the cursor after it are found as well.
        const auto* k = dynamic_cast<const TCurveObj*>(o);
        const bool Kreis = dynamic_cast<const TCircle*>(o) != nullptr;
        if (k == nullptr || dynamic_cast<const TArc*>(o) != nullptr || (Kreis && Info.Modus == kmLoeschen))
            continue;
        if (GrubeGemacht && k->Id == letzteGrube) continue;
        const auto& Linien = static_cast<const TLineLst&>(Lst);
        if (!Linien.istStreckenZug(k->Id) && !Kreis) continue;
        TobjInfoRec g;
        g.InfoTxt = "Grube";
        g.grId = k->Id;
        ObjInfoHinzufuegen(g);
        letzteGrube = k->Id;
        GrubeGemacht = true;
    }
}

void SammleTrefferAufsicht()
{
    TKlickInfo& K = KlickInfo;
    const std::uint8_t BrT = Prj.Opt.BrT;
    if (BrT == 3) {
        if (Sichtbar(lyBrPnt)) {
            K.ObjKlasse = "TSpPnt";
            Sammle(BrLst.get());
            if (K.Modus != kmZiehen) {
                if (K.Modus == kmErster) {
                    K.ObjKlasse = "TSpLine";
                    K.StrangFilter = true;
                    Sammle(BrLst.get());
                }
                K.ObjKlasse = "TSpLine";
                K.StrangFilter = false;
                Sammle(BrLst.get());
            }
        }
    }
    else if (BrT == 4) {
        if (K.Modus == kmErster) {
            Sammle(BrLst.get());
            Sammle(WkGrenzeLst.get());
        }
        else if (K.Modus != kmZiehen && Sichtbar(lyBrPnt))
            Sammle(BrLst.get());
    }
    else if (Sichtbar(lyBrPnt))
        Sammle(BrLst.get());

    if (K.Modus != kmZiehen && K.Modus != kmLoeschen) {
        if (Sichtbar(lyDistLine)) Sammle(DistLst.get());
        if (BrT == 3 && Sichtbar(lyBrPnt)) EntferneDistLineTreffer();
    }
    if (Sichtbar(lyDPnt)) Sammle(DpLst.get());
    if (Sichtbar(lyKPnt)) Sammle(KpLst.get());
    if (Sichtbar(lyZPnt)) Sammle(ZpLst.get());
    if (Sichtbar(lyTxtPnt)) Sammle(TxtLst.get());
    if (K.Modus != kmZiehen) {
        if (Sichtbar(lyBauGr)) Sammle(GrLst.get());
        if (Sichtbar(lyHlLinie)) Sammle(HlLst.get());
        if (Sichtbar(lySlLinie)) Sammle(SlLst.get());
    }
    if (K.Modus == kmZiehen) {
        K.Modus = kmLabel;
        if (NummernSichtbar(lyBrPnt)) Sammle(BrLst.get());
        if (NummernSichtbar(lyDPnt)) Sammle(DpLst.get());
        if (NummernSichtbar(lyKPnt)) Sammle(KpLst.get());
        if (NummernSichtbar(lyZPnt)) Sammle(ZpLst.get());
    }
}

void SammleTrefferSchnitt()
{
    TKlickInfo& K = KlickInfo;
    const std::uint8_t BrT = Prj.Opt.BrT;
    if (BrT == 3) {
        if (Sichtbar(lyBrPnt)) {
            K.ObjKlasse = "TSpLine";
            Sammle(SchnittBrLst.get());
            K.ObjKlasse.clear();
        }
    }
    else if (BrT == 4) {
        if (Sichtbar(lyBrPnt)) Sammle(SchnittBrLst.get());
        Sammle(WkGrenzeLstSchnitt.get());
    }
    else if (Sichtbar(lyBrPnt))
        Sammle(SchnittBrLst.get());
    if (SlLst != nullptr && SlLst->AktSl != nullptr && SlLst->AktSl->ZeigeKPnts) Sammle(SchnittVertLst.get());
    if (Sichtbar(lyBauGr)) Sammle(SchnittGrLst.get());
    if (Sichtbar(lyHlLinie)) Sammle(SchnittHlLst.get());
    Sammle(SchnittHorLst.get());
}

void SammleTreffer()
{
    if (GrfState.istAufsicht())
        SammleTrefferAufsicht();
    else
        SammleTrefferSchnitt();
}

int ZaehleAbsPntTreffer()
{
    return static_cast<int>(std::count_if(ObjArr.begin(), ObjArr.end(), ist<TAbsPnt>));
}

void NurAbsPntTreffer()
{
    if (ZaehleAbsPntTreffer() > 0)
        std::erase_if(ObjArr, [](const TobjInfoRec& r) { return !ist<TAbsPnt>(r); });
}

void EntferneDistLineTreffer()
{
    std::erase_if(ObjArr, [](const TobjInfoRec& r) { return r.ObjClass == "TDistLine"; });
}

void BegrenzeLinienTreffer(std::uint8_t Art)
{
    if (std::count_if(ObjArr.begin(), ObjArr.end(), ist<TLine>) <= 1) return;
    if (Art != 0)
        EntferneDistLineTreffer();
    else
        ObjArr.resize(1);
}

int TrefferIndexVonKlasse(const std::string& Klasse)
{
    for (size_t i = 0; i < ObjArr.size(); ++i)
        if (ObjArr[i].ObjClass == Klasse) return static_cast<int>(i);
    return -1;
}

void EntferneEinzelfilterBeiStrang()
{
    const int i = TrefferIndexVonKlasse("TSpPnt");
    if (i >= 0 && TrefferIndexVonKlasse("TSpLine") >= 0) ObjArr.erase(ObjArr.begin() + i);
}

void EntferneBrunnenTreffer()
{
    if (Prj.Opt.BrT != 7 || ObjArr.size() < 2) return;
    int i = -1;
    int j = -1;
    for (size_t k = 0; k < ObjArr.size(); ++k) {
        if (ist<TBrPnt>(ObjArr[k])) {
            if (i < 0) i = static_cast<int>(k);
        }
        else if (j < 0)
            j = static_cast<int>(k);
    }
    if (i < 0) return;
    const TVector3 Pi = static_cast<const TGraphicPnt*>(ObjArr[static_cast<size_t>(i)].Obj)->P1;
    TVector3 Pj(0, 0, 0);
    if (j >= 0)
        if (auto* p = dynamic_cast<const TGraphicPnt*>(ObjArr[static_cast<size_t>(j)].Obj)) Pj = p->P1;
    const double d = std::sqrt((Pi.x - Pj.x) * (Pi.x - Pj.x) + (Pi.y - Pj.y) * (Pi.y - Pj.y) +
                               (Pi.z - Pj.z) * (Pi.z - Pj.z));
    if (d > 0.01) ObjArr.erase(ObjArr.begin() + i);
}

int WaehleTreffer()
{
    if (ObjArr.empty()) {
        Piep();
        return -1;
    }
    if (ObjArr.size() == 1) return 0;
    std::vector<std::string> Zeilen;
    Zeilen.reserve(ObjArr.size());
    for (const TobjInfoRec& r : ObjArr)
        Zeilen.push_back(r.InfoTxt);
    const int i = Prompt().Choose(Zeilen);
    // The choice dialog is gone: the mouse goes back to the cross-hair.
    FensterNachricht(fcMausZumKreuz);
    return i >= 0 && i < static_cast<int>(ObjArr.size()) ? i : -1;
}
