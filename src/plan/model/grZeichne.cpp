/*
 * Paints the stored lists of the scene onto a canvas. ZeichneGrafik scales the canvas font and
 * then passes control to ZeichneAufsicht or ZeichneSchnitt, as GrfState says. Both paint one list
 * after another, so the order of the calls decides what covers what. Lists, layer switches and
 * project data are globals; a list pointer that is null is skipped by Zeichne.
 */
#include "grZeichne.h"

#include "cmFormPos.h"
#include "cmMathe.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grRandNass.h"
#include "grTools.h"

#include <algorithm>
#include <cmath>

namespace {

void Zeichne(TPlCanvas& Can, TGraphicLst* Lst)
{
    if (Lst) Lst->Draw(Can);
}

// The impermeable band of the section: from the ground down to the depth of the less permeable
// layer, over the whole width of the paint box.
void ZeichneUndurchl(TPlCanvas& Can, int Breite)
{
    const TGwL& g = Prj.GwL;
    if (!GrfState.ZeigeUndurchl || istBad(g.ku.m) || istBad(g.TSp) || KooSys == nullptr) return;
    const int y1 = yPix(Prj.FilterNN(-g.TSp));
    const int y2 = yPix(Prj.FilterNN(g.ku.m));
    Can.Brush.Color = Cfg.Farben.Undurchl;
    Can.Brush.Style = bsSolid;
    // Which of y1 and y2 is the upper one depends on yPix and FilterNN, so they are sorted to give
    // FillRect a top not below its bottom.
    Can.FillRect({0, std::min(y1, y2), Breite, std::max(y1, y2)});
    Can.Brush.Color = Cfg.Farben.Hintergrund;
}

} // namespace

// Distance lines, border lists and wet-border marks do not count: a scene holding nothing else is
// reported as empty.
bool GrafikNichtLeer()
{
    for (const TGraphicLst* l :
         {static_cast<const TGraphicLst*>(GrLst.get()), static_cast<const TGraphicLst*>(BrLst.get()),
          static_cast<const TGraphicLst*>(DpLst.get()), static_cast<const TGraphicLst*>(KpLst.get()),
          static_cast<const TGraphicLst*>(ZpLst.get()), static_cast<const TGraphicLst*>(TxtLst.get()),
          static_cast<const TGraphicLst*>(HlLst.get()), static_cast<const TGraphicLst*>(SlLst.get())})
        if (l && l->Count() > 0) return true;
    return false;
}

void ZeichneAufsicht(TPlCanvas& Can)
{
    const TGrfState& s = GrfState;
    const auto& layer = GrfOpt.Layer;
    if (layer[lyDistLine]) Zeichne(Can, DistLst.get());
    if (layer[lyBrPnt]) Zeichne(Can, BrLst.get());
    if (layer[lyDPnt]) Zeichne(Can, DpLst.get());
    if (layer[lyKPnt]) Zeichne(Can, KpLst.get());
    if (layer[lyZPnt]) Zeichne(Can, ZpLst.get());
    if (layer[lyTxtPnt]) Zeichne(Can, TxtLst.get());
    if (layer[lyHlLinie]) Zeichne(Can, HlLst.get());
    if (layer[lyBauGr]) Zeichne(Can, GrLst.get());
    if (layer[lySlLinie]) Zeichne(Can, SlLst.get());
    if (s.SiWkGrenze) Zeichne(Can, WkGrenzeLst.get());
    // A filled list is drawn as it stands, so a changed pit or dimensioning shows up here only
    // after the list has been emptied or refilled elsewhere.
    if (s.ZeigeNass && RandNassLst) {
        // The marks are computed when first shown.
        if (RandNassLst->istLeer() && GrLst && DpLst) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
        Zeichne(Can, RandNassLst.get());
    }
}

void ZeichneSchnitt(TPlCanvas& Can)
{
    const TGrfState& s = GrfState;
    const auto& layer = GrfOpt.Layer;
    const int Breite = PaintBoxGroesse().X;
    // Comes first because the band is a solid fill over the full width and would cover anything
    // drawn before it.
    ZeichneUndurchl(Can, Breite);
    Zeichne(Can, SchnittHorLst.get());
    ZeichneWspMarken(Can, Breite);
    if (notBad(Prj.GwL.TSt)) ZeichneStauerSchraffur(Can, Breite);
    if (SlLst && SlLst->AktSl && SlLst->AktSl->ZeigeKPnts) Zeichne(Can, SchnittVertLst.get());
    if (layer[lyHlLinie]) Zeichne(Can, SchnittHlLst.get());
    if (layer[lyBauGr]) Zeichne(Can, SchnittGrLst.get());
    if (layer[lyBrPnt]) Zeichne(Can, SchnittBrLst.get());
    if (s.SiWkGrenze) Zeichne(Can, WkGrenzeLstSchnitt.get());
}

void ZeichneGrafik(TPlCanvas& Can)
{
    // The product replaces the canvas's own size and is not undone here, so each call needs a
    // canvas with the unscaled size: with a factor of 1.5, 8 becomes 12, and a second call would
    // make it 18.
    Can.Font.Size = static_cast<int>(Round(Can.Font.Size * FontFaktor));
    if (GrfState.istAufsicht())
        ZeichneAufsicht(Can);
    else
        ZeichneSchnitt(Can);
}
