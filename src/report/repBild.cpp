#include "repBild.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnResDlgTxt.h"
#include "grKooSys.h"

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
