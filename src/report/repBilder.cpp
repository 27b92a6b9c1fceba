/*
 * Prepares the global drawing state for one picture, renders it into a bitmap and places that on
 * the open report pages. The plan and drawdown-map pictures set switches and the plan system under
 * a TBildScope; the section-line picture fills the section lists under a guard of its own. These
 * three end in ZeichneUndSetze, which draws what KooSys and GrfState.Ansicht describe, so the
 * state has to be complete before that call and the guard has to outlive it. The 3D funnel and the
 * soil section use their own renderers. DruckeGrafikBericht and DruckeLageplan open and end a
 * document around one picture.
 */
#include "repBilder.h"

#include "cmFormPos.h"
#include "cmMathe.h"
#include "cmString.h"
#include "cmVCLBase.h"
#include "dnMathe.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grWk3d.h"
#include "grWk3dCalc.h"
#include "grAbsenk.h"
#include "grWkRLst.h"
#include "hgSchnitt.h"
#include "rep0.h"
#include "repBild.h"
#include "repGrafik.h"
#include "repSchnittlinien.h"

#include <algorithm>
#include <stdexcept>

namespace {

TGdiPages& Pages()
{
    return repOffeneSeiten();
}

// What a picture may change: layers and numbers, the map, wet-border and effective-area switches,
// the view, the current coordinate system and the corners of the plan system.
class TBildScope {
  public:
    TBildScope()
        : FLayer(GrfOpt.Layer), FNummern(GrfOpt.Nummern), FWKarte(GrfState.WKarte), FNass(GrfState.ZeigeNass),
          FGrenze(GrfState.SiWkGrenze), FAnsicht(GrfState.Ansicht), FKooSys(KooSys)
    {
        // Copies the plan system itself, because PlanAufKooInfo resets its corners in place; for
        // KooSys the pointer is enough. Without a plan system FAufsicht keeps its default.
        if (KooSysAufsicht) FAufsicht = *KooSysAufsicht;
    }
    // Runs on early returns and exceptions too, so a picture function can change the globals
    // without any clean-up code of its own.
    ~TBildScope()
    {
        GrfOpt.Layer = FLayer;
        GrfOpt.Nummern = FNummern;
        GrfState.WKarte = FWKarte;
        GrfState.ZeigeNass = FNass;
        GrfState.SiWkGrenze = FGrenze;
        GrfState.Ansicht = FAnsicht;
        if (KooSysAufsicht) *KooSysAufsicht = FAufsicht;
        KooSys = FKooSys;
    }
    TBildScope(const TBildScope&) = delete;
    TBildScope& operator=(const TBildScope&) = delete;

  private:
    TLayerArr FLayer, FNummern;
    bool FWKarte, FNass, FGrenze;
    TgrAnsicht FAnsicht;
    TCoordCalc* FKooSys;
    TCoordCalc FAufsicht;
};

// The plan system current, on the project's stored plan window, the view the plan.
void PlanAufKooInfo()
{
    // Overwrites the corners of the shared plan system, not of a copy. A caller therefore holds a
    // TBildScope, which puts them back.
    SetAufsichtKoo();
    if (KooSysAufsicht) KooSysAufsicht->ResetCoords(KooInfo.PntA, KooInfo.PntB);
    GrfState.Ansicht = grAufsicht;
}

// Grey levels when the settings print in black and white.
void FarbeOderGrau(TPlBitmap& Bmp)
{
    if (!Cfg.Druck.InFarbe) GrauBitmap(Bmp);
}

// The current view framed on a picture of the coordinate system's size, placed with the width of
// its size class.
void ZeichneUndSetze()
{
    // Prints nothing without a current system. The clamp keeps both sides between 1 and
    // cMaxBildSeite: a height of 0 becomes 1, a width of 9000 becomes 8000.
    if (!KooSys) return;
    const int W = std::clamp(KooSys->Width(), 1, cMaxBildSeite);
    const int H = std::clamp(KooSys->Height(), 1, cMaxBildSeite);
    TPlBitmap bmp(W, H);
    bmp.Fill(clWhite);
    ZeichneBerichtBild(bmp.Canvas());
    // The drawing on the canvas is ended before the grey conversion and DrawBMP use the picture.
    bmp.ReleaseCanvas();
    FarbeOderGrau(bmp);
    Pages().NewHalfLine();
    Pages().DrawBMP(bmp, 0, repBildBreite(W));
}

bool LegendeInNN()
{
    return Prj.Opt.mitNN && Wk2DOpt.WkTxt != isoAbs;
}

} // namespace

// Art 0 prints with the user's layers and switches. The other values start from the preset of
// SetLayerArr, and 1 to 5 then turn single layers and numbers on or off. The changes go straight
// into GrfOpt and GrfState; scope takes them back on return.
void DruckeLageplanBild(std::uint8_t Art)
{
    TBildScope scope;
    TLayerArr& L = GrfOpt.Layer;
    TLayerArr& N = GrfOpt.Nummern;
    // Read before SetLayerArr overwrites the numbers: case 1 still needs the user's choice when
    // BrT is neither 1 nor 2.
    const bool brNummern = N[lyBrPnt];
    if (Art != 0) SetLayerArr(L, N, true, true);
    switch (Art) {
    case 1:
        GrfState.SiWkGrenze = false;
        GrfState.ZeigeNass = false;
        N[lyBrPnt] = Prj.BrAnl.BrT == 1 || Prj.BrAnl.BrT == 2 ? true : brNummern;
        break;
    case 2:
        GrfState.ZeigeNass = false;
        N[lyDPnt] = true;
        N[lyBrPnt] = false;
        L[lyKPnt] = L[lyZPnt] = L[lySlLinie] = L[lyHlLinie] = false;
        break;
    case 3:
        L[lyDPnt] = L[lyKPnt] = L[lyZPnt] = false;
        N[lyBrPnt] = false;
        break;
    case 4:
        GrfState.SiWkGrenze = false;
        GrfState.ZeigeNass = false;
        L[lyBrPnt] = true;
        N[lyBrPnt] = false;
        N[lyKPnt] = true;
        L[lyDPnt] = L[lySlLinie] = L[lyZPnt] = L[lyHlLinie] = L[lyTxtPnt] = false;
        break;
    case 5:
        GrfState.ZeigeNass = false;
        L[lyBrPnt] = true;
        N[lyBrPnt] = false;
        L[lySlLinie] = L[lyDPnt] = L[lyKPnt] = L[lyHlLinie] = L[lyTxtPnt] = false;
        break;
    default:
        break;
    }
    PlanAufKooInfo();
    // Applies to each preset, so case 3 need not clear ZeigeNass itself. Art 0 skips this and
    // shows the map if the user has it switched on.
    if (Art != 0) {
        GrfState.WKarte = false;
        GrfState.ZeigeNass = false;
    }
    ZeichneUndSetze();
}

void DruckeWasserkarteBild()
{
    {
        // The inner block ends the scope before the legend, which is thus printed with the user's
        // switches and coordinate system back in place.
        TBildScope scope;
        PlanAufKooInfo();
        GrfState.WKarte = true;
        SetLayerArr(GrfOpt.Layer, GrfOpt.Nummern, true, false);
        GrfOpt.Layer[lyKPnt] = GrfOpt.Layer[lyZPnt] = GrfOpt.Layer[lySlLinie] = false;
        ZeichneUndSetze();
    }
    if (GrfState.AbsBerechenbar) DruckeWkLegende();
}

void DruckeWkLegende()
{
    TGdiPages& P = Pages();
    const int n = WkRLst.Count();
    if (n == 0) return;
    const double x0 = RepRandLinks;
    const bool nn = LegendeInNN();
    std::string titel = repTxt(Prj.GwL.istUngesp() ? "Absenkung" : "Entspannung");
    if (nn) titel += " (NN)";
    auto kopf = [&] {
        repFett();
        P.DrawTextAt(repTxt("Linie"), x0);
        P.DrawTextAt(titel, x0 + 28);
        P.DrawTextAt(repTxt("Linie"), x0 + 80);
        P.DrawTextAt(titel, x0 + 108);
        repNormal();
        P.NewLine();
    };
    auto wert = [&](int i) {
        // The test for "-" comes after the conversion to NN, so it also catches a value that turns
        // undefined or infinite there.
        double v = WkRLst.GetRange(i);
        if (nn) v = WkRLst.FilterNN(v);
        return (istBad(v) || !std::isfinite(v)) ? std::string("-") : FloatToStrDec(v, 2);
    };
    if (repPlatzFuer(n / 2 + 1)) P.NewHalfLine();
    kopf();
    const int last = n - 1;
    for (int i = 0; i < n; i += 2) {
        P.DrawTextAt(std::to_string(i + 1), x0);
        P.DrawTextAt(wert(last - i), x0 + 28);
        if (i + 1 < n) {
            P.DrawTextAt(std::to_string(i + 2), x0 + 80);
            P.DrawTextAt(wert(last - i - 1), x0 + 108);
        }
        // n - i - 2 entries are still to come after this row. A new page with a repeated head is
        // started when at most one line is left and three or more entries follow. With n = 9 that
        // can happen at i = 4 (3 to come), but not at i = 6 (1 to come).
        if (repRestZeilen() > 1 || n - i - 2 < 3)
            P.NewLine();
        else {
            P.NewPage();
            kopf();
        }
    }
}

void DruckeWk3d()
{
    const TGwL& G = Prj.GwL;
    SetzeWk3dBezugshoehen(G.TSp, Prj.BauGr.tSohle, G.TSt);
    // The options of the drawing: missing ones from the default z axis, on a copy (printing
    // leaves the project's 3D options as they are).
    TWk3DOpt o = Wk3DOpt;
    if (istBad(o.Streckung) || istBad(o.Raster3D) || istBad(o.zAchse)) {
        // SetStdRaster works on the global options, so they are filled in place, copied to o and
        // put back. One missing value of the three is enough to come here.
        const TWk3DOpt alt = Wk3DOpt;
        Wk3DOpt.SetStdRaster(Wk3dZAchseVorgabe());
        o = Wk3DOpt;
        Wk3DOpt = alt;
    }
    const bool beharr = Wk2DOpt.WkBeharr;
    // Turns a drawdown into a height below the rest level: 2.5 becomes -2.5. An undefined value,
    // or a function that is not set, is passed on as cUndef and not negated.
    const TWkFunc Func = [beharr](const TVector2& P) {
        const double s = beharr ? (AbsenkFuncStat ? AbsenkFuncStat(P) : cUndef)
                                : (AbsenkFuncZeit ? AbsenkFuncZeit(P, Wk2DOpt.WkTag) : cUndef);
        return istBad(s) ? cUndef : -s;
    };
    struct TGrLinie {
        std::int32_t alt = Cfg.Farben.GrLinie;
        ~TGrLinie() { Cfg.Farben.GrLinie = alt; }
    } grLinie;
    // White grid lines would vanish on the white picture. The guard above restores the colour,
    // also when the function returns early for want of a coordinate system.
    if (Cfg.Farben.GrLinie == clWhite) Cfg.Farben.GrLinie = clBlack;
    const TCoordCalc* k = KooSysAufsicht ? KooSysAufsicht : KooSys;
    if (!k) return;
    TPlBitmap bmp(1250, 700);
    bmp.Fill(clWhite);
    ZeichneWk3d(bmp, Func, k->FA, k->FB, o.Raster3D, o.Streckung, -o.zAchse, G.TSp, o.ProjFaktor, o.Rotation,
                o.Neigung);
    bmp.ReleaseCanvas();
    FarbeOderGrau(bmp);
    Pages().NewHalfLine();
    Pages().DrawBMP(bmp, 0, RepBildBreiteGross);
}

void DruckeSchnittBild(std::uint8_t Quelle)
{
    int w = 1050, h = 575;
    // The base size belongs to a screen scale of 175 percent. At 100 percent 1050 x 575 becomes
    // 600 x 329; a scale of 0 or less keeps the base size.
    if (ScreenScalePct != 175 && ScreenScalePct > 0) {
        w = static_cast<int>(Round(w * ScreenScalePct / 175.0));
        h = static_cast<int>(Round(h * ScreenScalePct / 175.0));
    }
    w = std::clamp(w, 1, cMaxBildSeite);
    h = std::clamp(h, 1, cMaxBildSeite);
    struct TDruckFlag {
        bool alt = FuerDruck;
        TDruckFlag() { FuerDruck = true; }
        ~TDruckFlag() { FuerDruck = alt; }
    } flag;

    // The picture is drawn from PrjTmp, so values of the graphic can replace the entered ones
    // below without touching Prj. PrjTmp keeps them after the call.
    PrjTmp.FN = Prj.FN;
    PrjTmp.Opt = Prj.Opt;
    PrjTmp.GwL = Prj.GwL;
    PrjTmp.BauGr = Prj.BauGr;
    PrjTmp.BrAnl = Prj.BrAnl;
    PrjTmp.SiAnl = Prj.SiAnl;
    if (Quelle == 1 && BrLst) {
        // With an empty list the levels become undefined, so that the section does not show
        // entered values for wells or slots the plan lacks.
        if (BrLst->Count() == 0) {
            PrjTmp.BrAnl.hTa = cUndef;
            PrjTmp.BrAnl.seb = cUndef;
            PrjTmp.SiAnl.hTa = cUndef;
        }
        else if (istTiefBrTyp(Prj.Opt.BrT)) {
            const auto* erstes = dynamic_cast<const TGraphicPnt*>(BrLst->Get(0));
            const double hTa = erstes ? erstes->P1.z : cUndef;
            PrjTmp.BrAnl.hTa = hTa;
            double seb = cUndef;
            // The first point supplies the drawdown, unless the list is a TSpBrLst, which is asked
            // for its first filter instead.
            const TBrPnt* filter = BrLst->GetBrPnt(0);
            if (const auto* sp = dynamic_cast<const TSpBrLst*>(BrLst.get())) {
                seb = sp->sEB;
                filter = sp->FindeErstenFilter();
            }
            else if (const auto* tb = dynamic_cast<const TTBrLst*>(BrLst.get()))
                seb = tb->sEB;
            PrjTmp.BrAnl.seb = seb;
            const double q =
                (DpLst && notBad(DpLst->QBem) && BrLst->BrZ > 0) ? DpLst->QBem / BrLst->BrZ : cUndef;
            PrjTmp.BrAnl.hStrErf = hStrErfSichardt(q, Prj.BrAnl.dBrWi, Prj.GwL.get_kd());
            const double abs = filter ? filter->Absenk : cUndef;
            // Available length is the well's z less its drawdown, the reserve what remains after
            // the required length: z 10 and drawdown 4 give 6, and with 5 required the reserve is
            // 1. One undefined input makes the result undefined.
            PrjTmp.BrAnl.hStrVhd = notBad2(hTa, abs) ? hTa - abs : cUndef;
            PrjTmp.BrAnl.hStrRes = notBad2(PrjTmp.BrAnl.hStrVhd, PrjTmp.BrAnl.hStrErf)
                                       ? PrjTmp.BrAnl.hStrVhd - PrjTmp.BrAnl.hStrErf
                                       : cUndef;
        }
        else if (const TSiLine* si = BrLst->GetSiSchl(0)) {
            PrjTmp.SiAnl.t0 = si->t0;
            PrjTmp.SiAnl.hTa = si->P1.z;
        }
    }

    TPlBitmap bmp(w, h);
    bmp.Fill(clWhite);
    {
        TSchnittBild bild;
        bild.Saat(1);
        bild.clBackgrd = clWhite;
        TPlCanvas& c = bmp.Canvas();
        if (!Cfg.GrfAllg.SysFontName.empty()) c.Font.Name = Cfg.GrfAllg.SysFontName;
        c.Font.Size = DlgFontSize;
        bild.Zeichne(c, PrjTmp, w, h, w, h);
    }
    bmp.ReleaseCanvas();
    FarbeOderGrau(bmp);
    repPlatzFuer(19);
    if (repRestZeilen() > 42) Pages().NewHalfLine();
    Pages().DrawBMP(bmp, 0, RepBildBreiteGross);
}

void DruckeSchnittlinieBild(int Nr)
{
    if (!SlLst || SlLst->Count() == 0) return;
    // Declared after the check of SlLst because its initialisers read the list. It copies the
    // section system, whose corners are changed below, but keeps just the pointer of the current
    // one.
    struct TAnsicht {
        TgrAnsicht alt = GrfState.Ansicht;
        TCoordCalc* koo = KooSys;
        TCoordCalc schnitt = KooSysSchnitt ? *KooSysSchnitt : TCoordCalc();
        std::int64_t aktiv = SlLst->AktSlNr;
        ~TAnsicht()
        {
            // The active line is the user's choice: printing does not change it.
            SlLst->SetAktSlNr(aktiv);
            GrfState.Ansicht = alt;
            if (KooSysSchnitt) *KooSysSchnitt = schnitt;
            KooSys = koo;
        }
    } ansicht;
    Nr = std::clamp(Nr, 0, SlLst->Count() - 1);
    SlLst->SetAktSlNr(Nr);
    TSlLine* sl = SlLst->AktSl;
    if (!sl) return;
    if (UnvollkSchlitzeMitGrube() && GrfState.SiWkGrenze)
        if (auto* si = dynamic_cast<TSiBrLst*>(BrLst.get())) si->ErstelleWkGrenzeSiGesp_Schnitt();
    // The lists are shared by all section lines; without clearing, the cuts of the line drawn
    // before would appear in this picture too.
    for (TGraphicLst* l : {SchnittHorLst.get(), SchnittVertLst.get(), SchnittBrLst.get(), SchnittGrLst.get(),
                           SchnittHlLst.get()})
        if (l) l->Clear();
    sl->InitSchnittLinien(*SchnittHorLst, *SchnittVertLst, DpLst ? DpLst->AbsBem : cUndef);
    if (HlLst && HlLst->Count() > 0) {
        // The pit manager is switched to the lines of HlLst for their cut and back to the real
        // pits before GrLst and the wells are cut.
        GrubenManager.Init(HlLst.get());
        if (GrfOpt.Layer[lyHlLinie]) HlLst->SchneideMitSchnittlinie(*sl, *SchnittHlLst, "THlLine");
        GrubenManager.Init(GrLst.get());
    }
    if (GrfOpt.Layer[lyBauGr]) GrLst->SchneideMitSchnittlinie(*sl, *SchnittGrLst, "TGrLine");
    if (GrfOpt.Layer[lyBrPnt]) BrLst->SchneideMitSchnittlinie(*sl, *SchnittBrLst);
    SetSchnittBereich();
    // The horizontal axis runs from 0 to the length of the section line, the vertical one between
    // the two stored levels after FilterNN.
    SetSchnittKoo(TVector2(0, Prj.FilterNN(KooInfo.Sl_unten)),
                  TVector2(sl->getLength2(), Prj.FilterNN(KooInfo.Sl_oben)));
    GrfState.Ansicht = grSchnitt;
    ZeichneUndSetze();
}

void DruckeGrafikBericht(std::uint8_t Art)
{
    std::optional<TBerichtGrafik> grafik;
    // The soil section is drawn from project data and needs no graphic environment. For the others
    // the object lives until after repEndDoc, and if a picture throws, its destructor reads the
    // plan view back from the snapshot.
    if (Art != 1) grafik.emplace();
    repBeginDoc(true);
    RepPages->Caption = repPrjFN();
    switch (Art) {
    case 0:
        repUeberschrift(repTxt("Lageplan"));
        DruckeLageplanBild(0);
        break;
    case 1:
        repUeberschrift(repTxt("vertikaler Schnitt"));
        DruckeSchnittBild(0);
        break;
    case 2:
    case 3:
        repUeberschrift(repTxtTrichter() + repZustandZusatz());
        if (Art == 2)
            DruckeWasserkarteBild();
        else
            DruckeWk3d();
        break;
    default:
        break;
    }
    repEndDoc();
}

// Works on the graphic window's live state, so no TBerichtGrafik is set up. In section view
// without an active line the report stays without a picture.
void DruckeLageplan()
{
    repBeginDoc(true);
    RepPages->Caption = repPrjFN();
    if (GrfState.istAufsicht()) {
        repUeberschrift(repTxt("Lageplan"));
        DruckeLageplanBild(0);
    }
    else if (SlLst && SlLst->AktSl) {
        const int nr = static_cast<int>(SlLst->AktSlNr);
        repFettZeile(SlTitel(nr));
        Pages().NewHalfLine();
        DruckeSchnittlinieBild(nr);
    }
    repEndDoc();
}
