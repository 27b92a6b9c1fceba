#include "repBild.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnResDlgTxt.h"
#include "grAbsenkBild.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grTools.h"
#include "grZeichne.h"

#include <cmath>
#include <string>

int BildRandLinks = 60;
int SkalaStrichLen = 20;

namespace {

// More ticks than a scale can sensibly show: a scale that would need them draws none.
constexpr double cMaxStriche = 100000;

void SkalaStift(TPlCanvas& Canvas)
{
    Canvas.Pen.Color = clBlack;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Mode = pmCopy;
    Canvas.Pen.Width = 1;
    Canvas.Font.Color = clWindowText;
    Canvas.Font.Size = DlgFontSize + 1;
    Canvas.Brush.Style = bsClear;
}

// Number of ticks from v0 to e in steps of g (beyond cMaxStriche: too many).
bool ZuVieleStriche(double v0, double e, double g)
{
    const double n = (e - v0) / g;
    return !std::isfinite(n) || n > cMaxStriche;
}

} // namespace

void ResetRepBildGlobals()
{
    BildRandLinks = 60;
    SkalaStrichLen = 20;
}

void SetzeBildRand()
{
    const double m = KooSys ? KooSys->getMaxKoo() : 0;
    if (m < 1000) {
        SkalaStrichLen = 20;
        BildRandLinks = 60;
    }
    else if (m < 100000) {
        SkalaStrichLen = 20;
        BildRandLinks = 80;
    }
    else {
        SkalaStrichLen = 30;
        BildRandLinks = 115;
    }
}

namespace {

// One scale along the line at Lage (a row for a horizontal scale, a column for a vertical one)
// from pixel p1 (world A; for a vertical scale world B) to p2; the ticks point to growing pixel
// coordinates when plus.
void ZeichneSkala(TPlCanvas& Canvas, bool horizontal, int p1, int p2, int Lage, int Strich, int Schritt,
                  bool plus)
{
    if (!KooSys) return;
    const double g = TickStep(horizontal ? xCoord(Schritt) - xCoord(0) : yCoord(0) - yCoord(Schritt));
    const double A = horizontal ? KooSys->FA.x : KooSys->FA.y;
    const double B = horizontal ? KooSys->FB.x : KooSys->FB.y;
    if (g == 0 || !std::isfinite(g) || B == A) return;
    double v0 = std::trunc(A / g) * g;
    if (horizontal ? xPix(v0) < 0 : yPix(v0) > KooSys->Height()) v0 += g;
    if (ZuVieleStriche(v0, B, g)) return;
    const int n = LangerStrichAlle(g);
    const int kurz = static_cast<int>(Round(0.4 * Strich));
    const int Dez = std::abs(g) >= 0.2 ? 0 : ((horizontal || v0 <= 100) ? 2 : 1);
    const int r = plus ? 1 : -1;
    // A point at the distance d from the line, at the pixel p along it.
    auto punkt = [&](int p, int d) { return horizontal ? TPlPoint{p, Lage + d} : TPlPoint{Lage + d, p}; };
    SkalaStift(Canvas);
    for (double v = v0; VorEnde(v, g, B); v += g) {
        const double anteil = horizontal ? (v - A) / (B - A) : (B - v) / (B - A);
        const int p = p1 + static_cast<int>(Round(anteil * (p2 - p1)));
        const TPlPoint start = punkt(p, 0);
        Canvas.MoveTo(start.X, start.Y);
        const bool lang = IstLangerStrich(v, g, n);
        Canvas.Pen.Width = lang ? 2 : 1;
        const TPlPoint ende = punkt(p, r * (lang ? Strich : kurz));
        Canvas.LineTo(ende.X, ende.Y);
        if (!lang) continue;
        Canvas.Pen.Width = 1;
        const std::string t = FloatToStrDec(v, Dez);
        const int b = Canvas.TextWidth(t), h = Canvas.TextHeight(t);
        if (horizontal)
            Canvas.TextOut(p - b / 2, plus ? Lage - h - kurz : Lage + kurz, t);
        else
            Canvas.TextOut(plus ? Lage - kurz - b : Lage + kurz, p - h / 2, t);
    }
}

} // namespace

void ZeichneXSkala(TPlCanvas& Canvas, int x1, int x2, int y, int Strich, int Schritt, bool nachUnten)
{
    ZeichneSkala(Canvas, true, x1, x2, y, Strich, Schritt, nachUnten);
}

void ZeichneYSkala(TPlCanvas& Canvas, int y1, int y2, int x, int Strich, int Schritt, bool nachRechts)
{
    ZeichneSkala(Canvas, false, y1, y2, x, Strich, Schritt, nachRechts);
}

// ---------------------------------------------------------------------------------------------
// The framed picture
// ---------------------------------------------------------------------------------------------

namespace {

// Remembers the drawing globals a report picture changes and puts them back on destruction.
class TBildZustand {
  public:
    TBildZustand()
        : FKooSys(KooSys), FFuerDruck(FuerDruck), FGrLinie(Cfg.Farben.GrLinie),
          FBreite(Scene().Fenster.Breite), FHoehe(Scene().Fenster.Hoehe)
    {
    }
    ~TBildZustand()
    {
        KooSys = FKooSys;
        FuerDruck = FFuerDruck;
        Cfg.Farben.GrLinie = FGrLinie;
        Scene().Fenster.Breite = FBreite;
        Scene().Fenster.Hoehe = FHoehe;
        GrfState.FadenkreuzEin = true;
    }
    TBildZustand(const TBildZustand&) = delete;
    TBildZustand& operator=(const TBildZustand&) = delete;

  private:
    TCoordCalc* FKooSys;
    bool FFuerDruck;
    std::int32_t FGrLinie;
    int FBreite, FHoehe;
};

// The section view's impermeable top layer: from the ground surface down to the layer's base.
void ZeichneUndurchl(TPlCanvas& c)
{
    const double m = Prj.GwL.ku.m;
    if (!GrfState.ZeigeUndurchl || istBad(m)) return;
    const double TSp = Prj.GwL.TSp;
    const int y1 = yPix(Prj.FilterNN(notBad(TSp) ? -TSp : 0));
    const int y2 = yPix(Prj.FilterNN(m));
    c.Pen.Style = psClear;
    c.Brush = {static_cast<TColor>(Cfg.Farben.Undurchl), bsSolid, nullptr};
    c.FillRect({0, std::min(y1, y2), std::max(KooInfo.kooW, 0), std::max(y1, y2)});
    c.Pen.Style = psSolid;
}

} // namespace

void ZeichneBerichtBild(TPlCanvas& Canvas)
{
    if (!KooSys) return;
    TBildZustand zustand;
    FuerDruck = true;
    GrfState.FadenkreuzEin = false;
    SetzeBildRand();
    const int W = KooSys->Width(), H = KooSys->Height();
    const TPlRect rahmen{BildRandLinks, BildRandOben, W - BildRandLinks - BildRandRechts, H - BildRandOben};
    if (rahmen.Right <= rahmen.Left || rahmen.Bottom <= rahmen.Top) return;

    // The frame's coordinate system: the same world window fitted into the frame.
    TCoordCalc rahmenKoo;
    rahmenKoo.SetIsometric(KooSys->Isometric());
    rahmenKoo.Init(rahmen.Width() + 1, rahmen.Height() + 1, KooSys->FA, KooSys->FB);
    KooSys = &rahmenKoo;
    // The grid covers the frame, not a paint box.
    Scene().Fenster.Breite = 0;
    Scene().Fenster.Hoehe = 0;
    if (Cfg.Farben.GrLinie == clWhite) Cfg.Farben.GrLinie = clBlack;

    TPlBitmap bild(rahmen.Width(), rahmen.Height());
    bild.Fill(clWhite);
    {
        TPlCanvas& c = bild.Canvas();
        c.Font.Name = GrfOpt.UserFont.Name;
        c.Font.Size = GrfOpt.UserFont.Size;
        if (GrfState.istAufsicht()) {
            if (GrfState.WKarte) ZeichneWkDruck(c);
            if (GrfState.ZeigeGitter) ZeichneGitter(c);
        }
        else
            ZeichneUndurchl(c);
        ZeichneGrafik(c);
        if (GrfState.istSchnitt() && GrfState.AbsBerechenbar && SlLst && SlLst->AktSl &&
            (!istTiefBrTyp(Prj.Opt.BrT) || (DpLst && DpLst->QBem > 0)))
            SlLst->AktSl->ZeichneSchnittlinie(c);
        c.Pen.Mode = pmCopy;
    }
    bild.ReleaseCanvas();
    Canvas.Draw(rahmen.Left, rahmen.Top, bild);
    Canvas.Pen = {clBlack, 1, psSolid, pmCopy};
    Canvas.Brush.Style = bsClear;
    Canvas.Rectangle(rahmen);
    Canvas.Brush = {clWhite, bsSolid, nullptr};

    const int sx = static_cast<int>(Round(PixScale.x * SkalaStrichLen));
    const int sy = static_cast<int>(Round(PixScale.y * SkalaStrichLen));
    ZeichneXSkala(Canvas, rahmen.Left, rahmen.Right, rahmen.Top, SkalaStrichLen, sx, true);
    ZeichneXSkala(Canvas, rahmen.Left, rahmen.Right, rahmen.Bottom, SkalaStrichLen, sx, false);
    ZeichneYSkala(Canvas, rahmen.Top, rahmen.Bottom, rahmen.Left, SkalaStrichLen, sy, true);
    ZeichneYSkala(Canvas, rahmen.Top, rahmen.Bottom, rahmen.Right, SkalaStrichLen, sy, false);
    Canvas.Pen.Mode = pmCopy;
}

// ---------------------------------------------------------------------------------------------
// The drawdown map for print
// ---------------------------------------------------------------------------------------------

namespace {

// Keeps the window's map (bitmap, painting state, step, done flag, plan system, budget) while the
// report paints its own, and puts it back.
class TKartenZustand {
  public:
    TKartenZustand()
        : FBitmap(std::move(AbsenkBitmap)), FBild(std::move(AbsenkBild)), FStep(Scene().AbsenkStep),
          FFertig(GrfState.WkFertig), FAufsicht(KooSysAufsicht), FBudget(Scene().AbsenkBudgetFest)
    {
        AbsenkBild = TAbsenkBild{};
    }
    ~TKartenZustand()
    {
        LeereIsoListen(AbsenkBild.IsoListen, true);
        AbsenkBitmap = std::move(FBitmap);
        AbsenkBild = std::move(FBild);
        Scene().AbsenkStep = FStep;
        GrfState.WkFertig = FFertig;
        KooSysAufsicht = FAufsicht;
        Scene().AbsenkBudgetFest = FBudget;
    }
    TKartenZustand(const TKartenZustand&) = delete;
    TKartenZustand& operator=(const TKartenZustand&) = delete;

  private:
    std::unique_ptr<TPlBitmap> FBitmap;
    TAbsenkBild FBild;
    std::function<int()> FStep;
    bool FFertig;
    TCoordCalc* FAufsicht;
    std::int32_t FBudget;
};

// Evaluations of one painting step of the report's map.
constexpr std::int32_t cWkDruckBudget = 20000;

} // namespace

void ZeichneWkDruck(TPlCanvas& Canvas)
{
    if (!KooSys || !AbsenkungBerechenbar()) return;
    TKartenZustand zustand;
    KooSysAufsicht = KooSys;
    AbsenkBitmap = std::make_unique<TPlBitmap>();
    ErzeugeIsoListen(AbsenkBild.IsoListen);
    if (!BerechneWkBereich(KooSys->Width(), KooSys->Height())) return;
    Scene().AbsenkBudgetFest = cWkDruckBudget;
    StarteAbsenkBild();
    // The steps run to the end: a report cannot wait for idle time.
    while (!GrfState.WkFertig && Scene().AbsenkStep)
        Scene().AbsenkStep();
    if (!GrfState.WkFertig) return;
    ZeichneAbsenkBild(Canvas);
}
