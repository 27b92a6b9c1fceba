// grTools: integer list and drawing tools.
#include "grTools.h"

#include "cmFormPos.h"
#include "cmMathe.h"
#include "dnTypes.h"
#include "grBasis.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------------------------
// TIntegerList
// ---------------------------------------------------------------------------------------------

TIntegerList::TIntegerList(int Size) : FArray(static_cast<std::size_t>(std::max(Size, 0)), 0) {}

int TIntegerList::Add(std::int32_t aInt)
{
    FArray.push_back(aInt);
    return Count() - 1;
}

int TIntegerList::CountValue(std::int32_t Value) const
{
    return static_cast<int>(std::count(FArray.begin(), FArray.end(), Value));
}

void TIntegerList::SetInt(int Index, std::int32_t Value)
{
    if (Index >= 0 && Index < Count()) FArray[static_cast<std::size_t>(Index)] = Value;
}

// ---------------------------------------------------------------------------------------------
// Pens, colours, arrows
// ---------------------------------------------------------------------------------------------

void SetzeStift(TPlCanvas& Can, TColor Clr, int Width)
{
    if (Width != -1) Can.Pen.Width = Width;
    if (Clr != -1) Can.Pen.Color = Clr;
}

TColor HighlightFarbe(TColor Clr)
{
    const TColor h = Cfg.Farben.Highlight;
    const double d = FarbAbstand(h, Clr);
    if (d < 25) return InversFarbe(Clr);
    if (d > 150) return h;
    // The distance is 25 to 150 here. A contrast colour equal to the background could not be seen,
    // so the highlight colour is used in that case.
    const TColor k = KontrastFarbe(Clr);
    return k == Cfg.Farben.Hintergrund ? h : k;
}

namespace {

int PixelRund(double v)
{
    return static_cast<int>(Round(v));
}

// Direction of B seen from A in degrees, counter-clockwise on the screen (y down).
double PfeilRichtung(TPlPoint A, TPlPoint B)
{
    const int dx = B.X - A.X;
    const int dy = B.Y - A.Y;
    // g is the slope angle with y down, between -90 and 90; the signs of dx and dy choose the
    // quadrant. For (dx, dy): (10, -10) gives 45, (-10, -10) gives 135, (-10, 10) gives 225 and
    // (10, 10) gives 315. A vertical line skips the division and is settled by dy alone.
    const double g = dx == 0 ? 0 : std::atan(static_cast<double>(dy) / dx) * 180 / cPi;
    if (dx > 0) return dy == 0 ? 0 : (dy < 0 ? -g : 360 - g);
    if (dx < 0) return dy == 0 ? 180 : 180 - g;
    if (dy < 0) return 90;
    if (dy > 0) return 270;
    // A and B coincide: the head then points to the right.
    return 0;
}

// Pixel rounding of a scaled length.
int Skaliert(double v, double Faktor)
{
    return PixelRund(v * Faktor);
}

} // namespace

void PfeilSpitzen(TPlPoint A, TPlPoint B, int b, double c, TPlPoint& S1, TPlPoint& S2)
{
    const double m = PfeilRichtung(A, B);
    // Goes back from the tip by b against direction w; the sine is added because pixel rows grow
    // downwards. With A (0, 0), B (100, 0), b 10 and c 60 the angles are -30 and 30, and the
    // points are (91, -5) and (91, 5).
    auto spitze = [&](double w) {
        const double r = w * cPi / 180;
        return TPlPoint{B.X + PixelRund(-b * std::cos(r)), B.Y + PixelRund(b * std::sin(r))};
    };
    S1 = spitze(m - c / 2);
    S2 = spitze(m + c / 2);
}

void ZeichnePfeil(TPlCanvas& Can, TPlPoint A, TPlPoint B, TColor Clr, int b, double c, bool gefuellt)
{
    Can.Brush.Color = Clr;
    Can.Pen.Color = Clr;
    Can.Pen.Style = psSolid;
    Can.MoveTo(A.X, A.Y);
    Can.LineTo(B.X, B.Y);
    TPlPoint S1;
    TPlPoint S2;
    PfeilSpitzen(A, B, b, c, S1, S2);
    if (gefuellt) {
        Can.Brush.Style = bsSolid;
        const TPlPoint pts[] = {B, S1, S2};
        Can.Polygon(pts);
        return;
    }
    // The shaft is already drawn at full width, so only the barbs get thinner. The reduced width
    // stays on the canvas, as do the pen and brush colours set above.
    if (Can.Pen.Width > 4) Can.Pen.Width = 3;
    Can.MoveTo(B.X, B.Y);
    Can.LineTo(S1.X, S1.Y);
    Can.MoveTo(B.X, B.Y);
    Can.LineTo(S2.X, S2.Y);
}

// ---------------------------------------------------------------------------------------------
// Marks of the section view
// ---------------------------------------------------------------------------------------------

namespace {

// The scaled sizes of a row of section marks at the pixel row of depth z (converted to a height
// when the project shows heights): spacing 10, width 5 and the given height. False when the depth
// has no row.
struct TMarken {
    int y = 0;
    int schritt = 0;
    int w = 0;
    int hoch = 0;
};

bool MarkenReihe(TPlCanvas& Can, TColor Farbe, double z, int Hoehe, TMarken& m)
{
    // The pen is set before the checks, so it has changed even when the result is false.
    Can.Pen.Width = 1;
    Can.Pen.Color = Farbe;
    const double h = istBad(z) ? cUndef : Prj.FilterNN(z);
    if (KooSys == nullptr || istBad(h)) return false;
    m = {yPix(h), Skaliert(10, PixScale.x), Skaliert(5, PixScale.x), Skaliert(Hoehe, PixScale.y)};
    // The callers advance by schritt, and a step of 0 would keep their loops from ending. A
    // PixScale.x of 0.04 gives 0.4, rounded to 0, and no marks are drawn.
    return m.schritt > 0;
}

} // namespace

void ZeichneWspMarken(TPlCanvas& Can, int Breite)
{
    TMarken m;
    // An undefined level is passed on as cUndef instead of being negated, so that MarkenReihe
    // still recognises it.
    const double okg = istBad(Prj.GwL.TSp) ? cUndef : -Prj.GwL.TSp;
    if (!MarkenReihe(Can, Cfg.Farben.OkG, okg, 12, m)) return;
    // A mark may start right at Breite and reach beyond it by its width. The hatching below
    // instead draws whole steps only: with Breite 25 and step 10 there are marks at 0, 10 and 20,
    // but just two strokes.
    for (int x = 0; x <= Breite; x += m.schritt) {
        Can.MoveTo(x, m.y);
        Can.LineTo(x + m.w, m.y + m.hoch);
        Can.MoveTo(x + m.w, m.y);
        Can.LineTo(x, m.y + m.hoch);
    }
}

void ZeichneStauerSchraffur(TPlCanvas& Can, int Breite)
{
    TMarken m;
    if (!MarkenReihe(Can, Cfg.Farben.TSt, Prj.GwL.TSt, 15, m)) return;
    for (int k = 0; (k + 1) * m.schritt <= Breite; ++k) {
        Can.MoveTo(k * m.schritt + m.w, m.y);
        Can.LineTo(k * m.schritt, m.y + m.hoch);
    }
}

// ---------------------------------------------------------------------------------------------
// Plan view: map frame, grid, cross-hair
// ---------------------------------------------------------------------------------------------

void ZeichneWkRahmen(TPlCanvas& Can)
{
    if (KooSys == nullptr) return;
    const TPlPoint a = Vec2Pix(Wk2DOpt.wkRectA);
    const TPlPoint b = Vec2Pix(Wk2DOpt.wkRectB);
    Can.Brush.Color = Cfg.Farben.DistLinie;
    Can.Brush.Style = bsSolid;
    // The two corners may lie in any order, and pixel rows run against the world's y, so the edges
    // are sorted here.
    Can.FrameRect({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)});
}

TPlPoint PaintBoxGroesse()
{
    const TPlanFenster& F = Scene().Fenster;
    if (F.Breite > 0 && F.Hoehe > 0) return {F.Breite, F.Hoehe};
    if (KooSys != nullptr) return {KooSys->Width(), KooSys->Height()};
    return {0, 0};
}

void ZeichneGitter(TPlCanvas& Can)
{
    const TPlPoint g = PaintBoxGroesse();
    switch (GrfState.GitterArt) {
    case gtPunkte:
        ZeichneGitterPunkte(Can, g.X, g.Y, GrfState.Gitter_dx, GrfState.Gitter_dy, Cfg.Stift.GitterPunkt);
        break;
    case gtLinien:
        ZeichneGitterLinien(Can, g.X, g.Y, GrfState.Gitter_dx, GrfState.Gitter_dy);
        break;
    default:
        break;
    }
}

void ZeichneFadenkreuz()
{
    TPlCanvas* Can = Scene().Fenster.Canvas;
    if (Can == nullptr) return;
    const TPlPoint g = PaintBoxGroesse();
    // Erasing needs a second call with the same mouse position and box size. Change MausPix only
    // between the erasing call and the next drawing call, or the old lines remain.
    const TPlPoint m = GrfState.MausPix;
    Can->Pen.Mode = pmNotXor;
    Can->Pen.Color = Cfg.Farben.Fadenkreuz;
    Can->Pen.Width = 1;
    Can->Pen.Style = psSolid;
    Can->MoveTo(m.X, 0);
    Can->LineTo(m.X, g.Y);
    Can->MoveTo(0, m.Y);
    Can->LineTo(g.X, m.Y);
    // Back to plain drawing, since later output on this canvas would otherwise be combined with
    // the pixels below it. Pen colour, width and style are not restored.
    Can->Pen.Mode = pmCopy;
}

// ---------------------------------------------------------------------------------------------
// World rectangles and depths
// ---------------------------------------------------------------------------------------------

void ErweitereRect(TRealRect& R)
{
    const double w = std::fabs(R.getWidth());
    const double h = std::fabs(R.getHeight());
    // The larger side goes left and right whatever the shape: 100 by 40 becomes 300 by 120, and 40
    // by 100 becomes 240 by 180.
    const double L = std::max(w, h);
    const double S = std::min(w, h);
    R.Left -= L;
    R.Right += L;
    R.Bottom -= S;
    R.Top += S;
}

double InterpoliereTiefe(const TVector3& P1, const TVector3& P2, const TVector2& Pnt)
{
    const double L = P1.ToVector2().AbstandVon(P2.ToVector2());
    if (istBad(P1.z) || istBad(P2.z)) return cUndef;
    if (L == 0) return P1.z;
    // Depths 2 and 4 at a distance of 10 give 2.5 at 2.5 from P1. The distance has no sign, so Pnt
    // should lie on the stretch: a point before P1 gets the value of its mirror image, and one
    // beyond P2 is extrapolated.
    return P1.z + (P2.z - P1.z) * Pnt.AbstandVon(P1.ToVector2()) / L;
}

bool DatenBereich(TRealRect& R)
{
    // The two areas are not joined: as soon as there is one pit line, wells outside the pits do
    // not widen R.
    if (GrLst && GrLst->Count() > 0)
        R = GrLst->GetAreaRect();
    else if (BrLst && BrLst->Count() > 0)
        R = BrLst->GetAreaRect();
    else
        return false;
    return true;
}
