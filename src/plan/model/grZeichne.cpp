#include "grZeichne.h"

#include "grBasis.h"

namespace {

void Zeichne(TPlCanvas& Can, TGraphicLst* Lst)
{
    if (Lst) Lst->Draw(Can);
}

} // namespace

bool GrafikNichtLeer()
{
    for (const TGraphicLst* l :
         {static_cast<const TGraphicLst*>(BrLst.get()), static_cast<const TGraphicLst*>(DpLst.get()),
          static_cast<const TGraphicLst*>(KpLst.get()), static_cast<const TGraphicLst*>(ZpLst.get()),
          static_cast<const TGraphicLst*>(TxtLst.get()), static_cast<const TGraphicLst*>(HlLst.get()),
          static_cast<const TGraphicLst*>(GrLst.get()), static_cast<const TGraphicLst*>(SlLst.get())})
        if (l && l->Count() > 0) return true;
    return false;
}

void ZeichneGrafik(TPlCanvas& Can)
{
    const TGrfState& s = Scene().GrfState;
    if (s.istSchnitt()) {
        Zeichne(Can, SchnittHorLst.get());
        Zeichne(Can, SchnittHlLst.get());
        Zeichne(Can, SchnittGrLst.get());
        if (s.SiWkGrenze) Zeichne(Can, WkGrenzeLstSchnitt.get());
        Zeichne(Can, SchnittBrLst.get());
        Zeichne(Can, SchnittVertLst.get());
        return;
    }
    const auto& layer = Scene().GrfOpt.Layer;
    if (layer[lyDistLine]) Zeichne(Can, DistLst.get());
    if (layer[lyHlLinie]) Zeichne(Can, HlLst.get());
    if (layer[lyBauGr]) Zeichne(Can, GrLst.get());
    if (s.SiWkGrenze) Zeichne(Can, WkGrenzeLst.get());
    if (s.ZeigeNass) Zeichne(Can, RandNassLst.get());
    if (layer[lySlLinie]) Zeichne(Can, SlLst.get());
    if (layer[lyBrPnt]) Zeichne(Can, BrLst.get());
    if (layer[lyDPnt]) Zeichne(Can, DpLst.get());
    if (layer[lyKPnt]) Zeichne(Can, KpLst.get());
    if (layer[lyZPnt]) Zeichne(Can, ZpLst.get());
    if (layer[lyTxtPnt]) Zeichne(Can, TxtLst.get());
}
