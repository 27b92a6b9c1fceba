/*
 * Draws a vertical section through the ground of a project: layers, water table, aquiclude, pit,
 * drawdown, installation and a scale of levels at the right edge. Zeichne is the entry; it stores
 * project, sizes, anchor rows and the greatest depth TMax as shared state before any drawing step
 * runs, because the steps turn depths into rows through TiefeZuY. Depths count downward from the
 * resting water level, so the ground surface is at -TSp. BaueSchichten fills the layer list that
 * both the bands and the scale walk through. Later steps paint over earlier ones, which makes
 * their order part of the picture.
 */
#include "hgSchnitt.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnMathe.h"
#include "hgTools.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace {

// Rows far outside every canvas are drawn at this distance, so that huge or inverted levels give
// lines off the picture instead of overflowing pixel coordinates.
constexpr double cMaxPixel = 100000;
// Most dots of one band (the design size needs at most about 7000).
constexpr std::int64_t cMaxPunkte = 100000;

int Pix(double v)
{
    // The limits are applied before the cast because converting a double outside the int range is
    // undefined. A NaN would pass through clamp, which is why TiefeZuY tests for finite values
    // first.
    return static_cast<int>(Round(std::clamp(v, -cMaxPixel, cMaxPixel)));
}

std::string WertText(double v)
{
    return notBad(v) ? FloatToStrWD(v, 5, 2) : std::string("-?-");
}

// Separates the two columns of a scale label, height and depth.
const std::string cTrenner(10, ' ');

} // namespace

// Both terms are masked with 7, so the pattern repeats every 8 pixels and the tile joins without a
// seam. The mask also works for negative differences: at (1, 5) x - y is -4, which masks to 4 and
// gives blue.
TColor BrBrushPixel(int x, int y)
{
    // Diagonal stripes of blue on black, two pixels wide.
    return ((x + y) & 7) < 2 || ((x - y) & 7) == 4 ? clBlue : clBlack;
}

// Seeded at random, so the dots of the soil bands fall differently from one object to the next.
TSchnittBild::TSchnittBild() : FZufall(std::random_device{}()) {}

int TSchnittBild::Zufall(int n)
{
    // A distribution whose upper bound is below its lower one is undefined, so an empty range
    // returns 0. Otherwise the result lies in 0 to n - 1.
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(FZufall);
}

// Linear scale between two fixed rows: the ground surface, -TSp, falls on iOkG and TMax on iTSt.
// With TSp 2, TMax 10, iOkG 40 and iTSt 740, depth 4 gives 40 + 700 * 6 / 12 = 390. Undefined
// input gives row 0, so callers need no test of their own to avoid a failure.
int TSchnittBild::TiefeZuY(double z) const
{
    if (!FPrj) return 0;
    const double TSp = FPrj->GwL.TSp;
    if (istBad3(TSp, TMax, z)) return 0;
    const double n = TSp + TMax;
    if (!notNullDef(n)) return 0;
    const double y = iOkG + (iTSt - iOkG) * (TSp + z) / n;
    if (!std::isfinite(y)) return 0;
    return Pix(y);
}

// Turns a depth into a height: OkG 100, TSp 2 and depth 4 give 94. Without a ground level the
// height is relative to the water table, hence -z. With a ground level but no water level the two
// systems cannot be linked and the result is undefined.
double TSchnittBild::NN(double z) const
{
    if (istBad(z) || !std::isfinite(z)) return cUndef;
    const TGwL& G = FPrj->GwL;
    if (notBad2(G.OkG, G.TSp)) return G.OkG - G.TSp - z;
    if (istBad(G.OkG)) return -z;
    return cUndef;
}

// Rebuilds the list from the water table downward; the order matters because the drawing adds up
// the thicknesses to find the boundaries.
void TSchnittBild::BaueSchichten(const TPrj& P)
{
    Schichten.clear();
    const TGwL& G = P.GwL;
    // Copies the single layers up to the first one without a thickness. With kNull an undefined k
    // becomes 0, so ZeichneSchicht fills the band as impermeable instead of leaving it blank.
    auto liste = [this](const TBSch& B, bool kNull) {
        for (const TBSchPrim& s : B.BSchArr) {
            if (istBad(s.m)) break;
            Schichten.push_back({s.m, kNull && istBad(s.k) ? 0.0 : s.k});
        }
    };
    auto kOderNull = [](double k) { return istBad(k) ? 0.0 : k; };
    switch (G.GwT) {
    case 1:
        // The single layer reaches down to TSt, which may be undefined; ZeichneSchichten has its
        // own branch for that case.
        if (G.kd.GetInfo(TBSch::infoTerzaghi))
            liste(G.kd, false);
        else
            Schichten.push_back({G.TSt, G.kd.k});
        break;
    case 2:
    case 3:
    case 4:
        if (G.ku.GetInfo(TBSch::infoTerzaghi) || G.ku.GetInfo(TBSch::infoOffset))
            liste(G.ku, true);
        else
            Schichten.push_back({G.ku.m, kOderNull(G.ku.k)});
        // With the offset flag the listed layers lie above the layer ku itself, so ku follows as
        // one more band.
        if (G.ku.GetInfo(TBSch::infoOffset)) Schichten.push_back({G.ku.m, kOderNull(G.ku.k)});
        if (G.kd.GetInfo(TBSch::infoTerzaghi))
            liste(G.kd, false);
        else
            Schichten.push_back({G.kd.m, G.kd.k});
        break;
    case 5:
        // Type 5 keeps its whole layering in the list of ku; kd adds nothing here.
        liste(G.ku, false);
        break;
    default:
        break;
    }
}

// Stops at the first undefined thickness, as the drawing loop does, so the sum matches the depth
// that is really drawn.
double TSchnittBild::SchichtSumme() const
{
    double s = 0;
    for (const TSchicht& l : Schichten) {
        if (istBad(l.m)) break;
        s += l.m;
    }
    return s;
}

// Draws a vertical dimension arrow with a head at both ends and the length bis - von as its label.
// An undefined end puts that head on row 0 and turns the label into "-?-". It leaves the pen solid
// and the brush clear, so code that fills an area afterwards has to set bsSolid again.
void TSchnittBild::Masspfeil(TPlCanvas& C, int x, double von, double bis, const std::string& Name, int Breite,
                             TColor Farbe)
{
    const int y1 = TiefeZuY(von);
    const int y2 = TiefeZuY(bis);
    const int hw = static_cast<int>(Round(PixScaleX * 6));
    const int hh = static_cast<int>(Round(PixScaleY * 6));
    C.Pen.Color = Farbe;
    C.Brush.Color = Farbe;
    C.Brush.Style = bsSolid;
    const TPlPoint a[3] = {{x, y1}, {x - hw, y1 + hh}, {x + hw, y1 + hh}};
    C.Polygon(a);
    const TPlPoint b[3] = {{x, y2}, {x - hw, y2 - hh}, {x + hw, y2 - hh}};
    C.Polygon(b);
    const int alt = C.Pen.Width;
    C.Pen.Width = Breite;
    C.MoveTo(x, y1);
    C.LineTo(x, y2);
    C.Pen.Width = alt;

    std::string t = notBad2(von, bis) ? FloatToStrF(bis - von, ffFixed, 17, 2) + "m" : std::string("-?-");
    if (!Name.empty()) t = Name + "=" + t;
    const TPenMode modus = C.Pen.Mode;
    C.Font.Color = Farbe;
    C.Brush.Style = bsClear;
    C.Pen.Style = psClear;
    C.Pen.Mode = pmCopy;
    const int d = y2 - y1;
    // The label is set upright if it fits along the arrow, otherwise level if its height fits,
    // otherwise it is left out. For a text 45 wide and 14 high, an arrow of 60 pixels takes it
    // upright and one of 40 level, while one of 20 gets none.
    if (C.TextWidth(t) < std::abs(d - 10)) {
        // Font orientation counts in tenths of a degree, so 900 is a quarter turn; it is set back
        // to 0 at once because other texts rely on it.
        C.Font.Orientation = 900;
        C.TextOut(x + C.TextHeight("X") / 2 - C.TextHeight(t) / 2, (y1 + y2 + C.TextWidth(t)) / 2, t);
        C.Font.Orientation = 0;
    }
    else if (C.TextHeight(t) < std::abs(d - 8)) {
        C.TextOut(x - C.TextWidth(t) / 2, (y1 + y2 - C.TextHeight(t)) / 2, t);
    }
    C.Pen.Mode = modus;
    C.Pen.Style = psSolid;
    C.Brush.Style = bsClear;
}

// Restores the pen width but leaves the new colour set. The pen style is that of the caller, which
// ZeichneGrube makes use of.
void TSchnittBild::HLinie(TPlCanvas& C, int x1, int x2, double z, int Breite, TColor Farbe)
{
    const int alt = C.Pen.Width;
    C.Pen.Color = Farbe;
    C.Pen.Width = Breite;
    const int y = TiefeZuY(z);
    C.MoveTo(x1, y);
    C.LineTo(x2, y);
    C.Pen.Width = alt;
}

void TSchnittBild::HLinieText(TPlCanvas& C, int x1, int x2, double z, int Breite, TColor Farbe, int Lage,
                              const std::string& Text)
{
    HLinie(C, x1, x2, z, Breite, Farbe);
    // The offset moves the top of the text: Lage 1 puts it above the line, -1 below, any other
    // value centres it. With a text height of 14 these are -14, 0 and -7.
    const int o = Lage == 1 ? -TxtHeight : Lage == -1 ? 0 : -TxtHeight / 2;
    C.TextOut(x2 + 5, TiefeZuY(z) + o, Text);
}

// Draws one band between two depths. From k = 1e-7 upward it gets dots, a smaller k, 0 included, a
// solid fill, and an undefined k only the line along its top.
void TSchnittBild::ZeichneSchicht(TPlCanvas& C, double von, double bis, double k, bool mitPfeil)
{
    const int y1 = TiefeZuY(von);
    const int y2 = TiefeZuY(bis);
    C.Pen.Color = Cfg.Farben.TSt;
    C.Pen.Width = 1;
    C.MoveTo(mLi, y1);
    C.LineTo(DrawWidth, y1);
    if (notBad(k) && k >= 1e-7) {
        // Stands in for a reference area that has not been set, since the dot count is divided by
        // it.
        if (grfFlaeche == 0) grfFlaeche = 500000;
        const double h = y2 - y1;
        // The smaller k is, the denser the dots. For a band as large as the reference area, k =
        // 0.001 gives about 700 dots and k = 0.0001 about 5560.
        std::int64_t n = Round(std::exp(-2300 * k) * 7000 * DrawWidth * h / grfFlaeche);
        // For a large k the exponential rounds to 0 dots: k = 0.01 would leave the band empty. It
        // then gets 500 dots per reference area instead.
        if (n < 1) n = Round(DrawWidth * h / grfFlaeche * 500);
        n = std::min(n, cMaxPunkte);
        // No dots without room for them (a band without height, a window narrower than the panel).
        if (DrawWidth > mLi && y2 > y1) {
            C.Pen.Color = clKoernung;
            C.Brush.Color = clKoernung;
            C.Brush.Style = bsSolid;
            for (std::int64_t i = 0; i < n; ++i) {
                const int r = 1 + Zufall(2);
                const int x = mLi + Zufall(DrawWidth - mLi);
                // The centres lie on the rows y1 + 1 to y2, so none sits on the boundary line at
                // the top.
                const int y = y1 + 1 + Zufall(y2 - y1);
                C.Ellipse({x - r, y - r, x + r, y + r});
            }
        }
    }
    else if (notBad(k)) {
        C.Brush.Color = Cfg.Farben.Undurchl;
        C.Brush.Style = bsSolid;
        C.FillRect({mLi, y1, DrawWidth, y2});
    }
    // Drawn last, because dots or fill would cover the arrow.
    if (mitPfeil) Masspfeil(C, iPos[1], von, bis, "d", 3, clMassPfeil);
}

// The list must not be empty, since its first entry is read at once; Zeichne makes sure of that.
void TSchnittBild::ZeichneSchichten(TPlCanvas& C)
{
    const TGwL& G = FPrj->GwL;
    // Type 1 without a known aquiclude has no lower boundary, so one band runs from the ground
    // surface to TMax.
    if (istBad(Schichten[0].m) && G.GwT == 1) {
        ZeichneSchicht(C, istBad(G.TSp) ? 0 : -G.TSp, TMax, Schichten[0].k, false);
        return;
    }
    // A single layer needs no thickness arrow of its own.
    const bool mitPfeil = Schichten.size() > 1;
    double a = 0;
    for (const TSchicht& s : Schichten) {
        if (istBad(s.m)) break;
        // The running boundary is rounded to four decimals so that binary rounding errors do not
        // add up over many layers. The lower edge of one band is reused as the upper edge of the
        // next, which leaves no gap.
        const double b = static_cast<double>(Round(a * 10000 + s.m * 10000)) / 10000;
        ZeichneSchicht(C, a, b, s.k, mitPfeil);
        a = b;
    }
}

void TSchnittBild::ZeichneOkG(TPlCanvas& C)
{
    C.Pen.Width = 1;
    C.Pen.Color = Cfg.Farben.OkG;
    C.MoveTo(mLi, iOkG);
    C.LineTo(DrawWidth, iOkG);
    int a = static_cast<int>(Round(PixScaleX * 10));
    // A small scale can round the spacing to 0, and the loop below divides by it.
    if (a <= 0) a = 10;
    const int b = static_cast<int>(Round(PixScaleX * 5));
    const int h = static_cast<int>(Round(PixScaleY * 12));
    // The limit keeps the last mark inside the drawing: 100 pixels of width at a spacing of 10
    // give marks starting at 0 to 90.
    for (int i = 0; i <= (DrawWidth - mLi - a) / a; ++i) {
        const int x = mLi + i * a;
        C.MoveTo(x, iOkG);
        C.LineTo(x + b, iOkG + h);
        C.MoveTo(x + b, iOkG);
        C.LineTo(x, iOkG + h);
    }
}

void TSchnittBild::ZeichneRuWSp(TPlCanvas& C)
{
    HLinie(C, mLi, DrawWidth, 0, 3, Cfg.Farben.RuGwSp);
    // The arrow from the ground surface to the water table has no name and shows only the length,
    // which is TSp.
    Masspfeil(C, iPos[0], -FPrj->GwL.TSp, 0, "", 3, clMassPfeil);
}

void TSchnittBild::ZeichneStauer(TPlCanvas& C)
{
    const double TSt = FPrj->GwL.TSt;
    if (istBad(TSt)) return;
    const int y = TiefeZuY(TSt);
    C.Pen.Width = 3;
    C.Pen.Color = Cfg.Farben.TSt;
    C.MoveTo(mLi, y);
    C.LineTo(DrawWidth, y);
    C.Pen.Width = 1;
    int a = static_cast<int>(Round(PixScaleX * 10));
    if (a <= 0) a = 10;
    const int h = static_cast<int>(Round(PixScaleY * 15));
    const int b = static_cast<int>(Round(PixScaleX * 5));
    for (int i = 0; i <= (DrawWidth - mLi - a) / a; ++i) {
        C.MoveTo(mLi + i * a + b, y);
        C.LineTo(mLi + i * a, y + h);
    }
    Masspfeil(C, iPos[0], 0, TSt, "T", 3, clMassPfeil);
}

// Cuts the pit out of the soil by painting it in the background colour, so the bands have to be
// drawn before it. The outline is open at the top, where the ground surface is.
void TSchnittBild::ZeichneGrube(TPlCanvas& C)
{
    const double t = FPrj->BauGr.tSohle;
    if (istBad(t)) return;
    const int y = TiefeZuY(t);
    C.Brush.Color = clBackgrd;
    C.Brush.Style = bsSolid;
    C.FillRect({iPos[5], iOkG, iPos[6], y});
    C.Pen.Color = Cfg.Farben.GrLinie;
    C.Pen.Width = Cfg.Stift.GrLinie;
    const TPlPoint p[4] = {{iPos[5], iOkG}, {iPos[5], y}, {iPos[6], y}, {iPos[6], iOkG}};
    C.Polyline(p);
    // The dashed pen stays set for the drawdown line, which ZeichneAbsenkung draws next before it
    // switches back to solid.
    C.Pen.Style = psDash;
    C.Pen.Width = 1;
}

void TSchnittBild::ZeichneAbsenkung(TPlCanvas& C)
{
    const double hAbs = FPrj->BauGr.hAbs;
    // A drawdown of 0 would give an arrow without length, so it is skipped like an undefined one.
    if (!notNullDef(hAbs)) return;
    HLinie(C, iPos[3] - 30, iPos[3] + 30, hAbs, 1, clMassPfeil);
    C.Pen.Style = psSolid;
    Masspfeil(C, iPos[3], 0, hAbs, "s", 3, clMassPfeil);
}

// Draws nothing without an installation depth. The body comes before the values, because the
// wetted part is painted over its pattern.
void TSchnittBild::ZeichneAnlage(TPlCanvas& C)
{
    if (!notNullDef(hTaBr)) return;
    Masspfeil(C, iPos[2], 0, hTaBr, "H", 3, clMassPfeil);
    // The mark of an installation that does not reach the aquiclude, for the depth drawn.
    if (istUnvollkTiefe(FPrj->GwL.TSt, hTaBr)) HLinie(C, iPos[2] - 30, iPos[2] + 30, hTaBr, 2, clMassPfeil);
    const int x = iPos[4];
    const int w = static_cast<int>(Round(PixScaleX * 10));
    const int yb = TiefeZuY(hTaBr);
    ZeichneBrunnenKoerper(C, x, w, yb);
    if (FPrj->Opt.istGwA()) {
        if (FPrj->istTiefBr())
            ZeichneBrunnenWerte(C, x, w, yb);
        else if (FPrj->istSiSchl())
            ZeichneSchlitzWerte(C, w, yb);
    }
    C.Brush.Style = bsClear;
    C.Brush.Color = clBtnFace;
}

void TSchnittBild::ZeichneBrunnenKoerper(TPlCanvas& C, int x, int w, int yb)
{
    C.Pen.Color = Cfg.Farben.TiefBr;
    C.Brush.Color = clBackgrd;
    C.Brush.Style = bsClear;
    C.Rectangle({x, iOkG, x + w, yb});
    // The inner rectangle filled with the 8 x 8 pattern "brBrush" (cut to the canvas).
    static const std::shared_ptr<const TPlBitmap> muster = [] {
        auto b = std::make_shared<TPlBitmap>(8, 8);
        for (int yy = 0; yy < 8; ++yy)
            for (int xx = 0; xx < 8; ++xx)
                b->SetPixel(xx, yy, BrBrushPixel(xx, yy));
        return b;
    }();
    // A very deep installation can end far below the picture, so the fill is limited to the rows
    // of the canvas. The sorting covers a foot that lies above the ground line.
    const int t = std::max(std::min(iOkG, yb), 0);
    const int b = std::min(std::max(iOkG, yb), FCanvasH);
    if (w <= 2 || b <= t) return;
    C.Brush.Bitmap = muster;
    C.FillRect({x + 1, t, x + w - 1, b});
    // The pattern must be removed again, otherwise it would still be attached to the brush for the
    // fills that follow.
    C.Brush.Bitmap.reset();
}

// Adds the wetted part of the well, measured upward from its foot, and the comparison of existing
// and required length.
void TSchnittBild::ZeichneBrunnenWerte(TPlCanvas& C, int x, int w, int yb)
{
    const TBrAnl& B = FPrj->BrAnl;
    const double hAbs = FPrj->BauGr.hAbs;
    if (notBad2(B.seb, hAbs)) {
        int top = yb;
        // The wetted part is cut off at the ground line if its length reaches beyond it.
        if (notBad(B.hStrVhd)) top = std::max(TiefeZuY(hTaBr - B.hStrVhd), iOkG);
        if (zeigehStr && top < yb) {
            C.Brush.Color = clBenetzt;
            C.Brush.Style = bsSolid;
            C.FillRect({x, top, x + w, yb});
        }
    }
    if (zeigehStr && notBad4(B.hStrErf, B.hStrRes, hAbs, B.seb)) {
        const int xm = iPos[3];
        C.Font.Orientation = 0;
        C.Brush.Color = clBackgrd;
        C.Brush.Style = bsSolid;
        const TColor c1 = notBad(B.hStrVhd) && B.hStrVhd <= B.hStrErf ? clHellRot : clSchnittGruen;
        C.Font.Color = c1;
        HLinieText(C, xm - 30, xm + 30, hTaBr - B.hStrVhd, 2, c1, 0, "h'vhd");
        HLinieText(C, xm - 30, xm + 30, hTaBr - B.hStrErf, 2, c1, 0, "h'erf");
        // The well has to reach the drawdown depth plus sEB plus the required length. With hAbs 4,
        // seb 0.5 and hStrErf 2 that is 6.5, so a depth of 6 is shown in red and one of 7 in
        // green.
        const TColor c2 = hTaBr < hAbs + B.hStrErf + B.seb ? clHellRot : clSchnittGruen;
        HLinie(C, xm - 30, xm + 30, hAbs + B.seb, 2, c2);
        Masspfeil(C, xm, hAbs, hAbs + B.seb, "sEB", 3, clMassPfeil);
        Masspfeil(C, xm, hTaBr - B.hStrErf, hTaBr, "he", 3, clMassPfeil);
    }
}

void TSchnittBild::ZeichneSchlitzWerte(TPlCanvas& C, int w, int yb)
{
    const TSiAnl& S = FPrj->SiAnl;
    const TGwL& G = FPrj->GwL;
    if (istBad2(G.TSt, S.t0)) return;
    Masspfeil(C, iPos[2], 0, hTaBr, "H", 3, clMassPfeil);
    if (S.istUnvollk(G.TSt)) HLinie(C, iPos[2] - 30, iPos[2] + 30, hTaBr, 2, clMassPfeil);
    if (!zeigehStr) return;
    const std::string label = G.istGesp() ? "tₑ" : "t₀";
    TColor c = clMassPfeil;
    // Turns red when t0 is smaller than the distance from the slot foot to the aquiclude: with TSt
    // 12 and hTa 9 that distance is 3, so a t0 of 2 is marked.
    if (notBad3(S.t0, G.TSt, S.hTa) && S.t0 < G.TSt - S.hTa) c = clHellRot;
    // A negative t0 would put the line below the aquiclude and is not drawn.
    if (S.t0 >= 0) {
        HLinie(C, iPos[3] - 30, iPos[3] + 30, G.TSt - S.t0, 1, c);
        Masspfeil(C, iPos[3], G.TSt - S.t0, G.TSt, label, 3, c);
    }
    int top = yb;
    if (notBad(S.hStrVhd)) top = std::max(TiefeZuY(S.hTa - S.hStrVhd), iOkG);
    if (top < yb) {
        C.Brush.Color = clBenetzt;
        C.Brush.Style = bsSolid;
        C.FillRect({iPos[4], top, iPos[4] + w, yb});
    }
}

// Writes one tick with its label per level into the strip at the right edge. The rows come from
// TiefeZuY, so they line up with the section. A level that is missing appears as "-?-" in its
// column.
void TSchnittBild::ZeichneNNSkala(TPlCanvas& C, int CanvasW)
{
    const TGwL& G = FPrj->GwL;
    const TBauGr& Gr = FPrj->BauGr;
    const int x0 = CanvasW - NNPanWidth;
    const TPenMode modus = C.Pen.Mode;
    C.Pen.Mode = pmCopy;
    C.Font.Orientation = 0;
    C.Font.Color = clWindowText;
    C.Brush.Color = clWhite;
    C.Brush.Style = bsSolid;
    auto tick = [&](int y, const std::string& text) {
        C.Pen.Color = clBlack;
        C.Pen.Width = 2;
        C.Pen.Style = psSolid;
        C.MoveTo(x0 + 10, y);
        C.LineTo(x0 + 10 + static_cast<int>(Round(0.75 * NNPanWidth)), y);
        C.TextOut(x0 + 15, y + 2, text);
    };
    C.TextOut(x0 + 20, iOkG - TxtHeight - 3, "NN");
    tick(iOkG, WertText(G.OkG) + cTrenner + WertText(G.TSp));
    {
        const double v = DiffDefR(G.OkG, G.TSp);
        std::string t = "-?-";
        if (notBad(v)) t = FloatToStrWD(istBad(G.OkG) ? -v : v, 5, 2) + cTrenner + FloatToStrWD(0, 5, 2);
        tick(TiefeZuY(0), t);
    }
    const bool hoehen = notBad2(G.OkG, G.TSp);
    if (FPrj->Opt.istGwA()) {
        if (notBad(Gr.tSohle))
            tick(TiefeZuY(Gr.tSohle),
                 (hoehen ? WertText(NN(Gr.tSohle)) : std::string("-?-")) + cTrenner + WertText(Gr.tSohle));
        // Left out when it equals the pit bottom, because both labels would land on the same row.
        if (notBad(Gr.hAbs) && UngleichExakt(Gr.hAbs, Gr.tSohle))
            tick(TiefeZuY(Gr.hAbs), WertText(NN(Gr.hAbs)) + cTrenner + WertText(Gr.hAbs));
        const bool unvollk =
            FPrj->istSiSchl() ? FPrj->SiAnl.istUnvollk(G.TSt) : FPrj->BrAnl.istUnvollk(G.TSt);
        // Only an installation that ends above the aquiclude gets its own tick; a complete one
        // ends at the level of TSt.
        if (unvollk && notBad(hTaBr)) tick(TiefeZuY(hTaBr), WertText(NN(hTaBr)) + cTrenner + WertText(hTaBr));
    }
    if (!Schichten.empty()) {
        if (istBad(Schichten[0].m) && G.GwT == 1) {
            tick(TiefeZuY(TMax), WertText(NN(TMax)));
        }
        else {
            double z = 0;
            for (const TSchicht& s : Schichten) {
                if (istBad(s.m)) break;
                z += s.m;
                // With heights the label shows the height and the depth of the boundary. Without
                // them the second column holds the thickness of that single layer, not the running
                // depth.
                tick(TiefeZuY(z), hoehen ? WertText(NN(z)) + cTrenner + WertText(z)
                                         : std::string("-?-") + cTrenner + WertText(s.m));
            }
        }
        if (notBad(G.TSt) && hoehen) tick(TiefeZuY(G.TSt), WertText(NN(G.TSt)) + cTrenner + WertText(G.TSt));
    }
    C.Pen.Mode = modus;
}

void TSchnittBild::ZeichneBereiche(TPlCanvas& C)
{
    const TGwL& G = FPrj->GwL;
    for (const TSchnittBereich& r : *WkRLst) {
        double d = r.Tiefe;
        // With the option mitNN the list holds heights, while HLinie expects depths: OkG 100, TSp
        // 2 and height 94 give depth 4.
        if (FPrj->Opt.mitNN) d = notBad2(G.OkG, G.TSp) && notBad(d) ? G.OkG - G.TSp - d : d;
        HLinie(C, iPos[5] + 20, iPos[6] - 20, d, 2, r.Farbe);
    }
}

// P is kept as a pointer, so it must stay alive as long as the mapping functions are used. TMax
// and hTaBr are reset first, so that nothing from the previous project is left when the new one
// lacks a value.
void TSchnittBild::Zeichne(TPlCanvas& C, const TPrj& P, int GrafikW, int GrafikH, int CanvasW, int CanvasH)
{
    FPrj = &P;
    FCanvasH = CanvasH;
    const TGwL& G = P.GwL;
    TMax = cUndef;
    hTaBr = cUndef;
    TxtHeight = C.TextHeight("Ä");
    C.Brush.Color = clBackgrd;
    C.Brush.Style = bsSolid;
    C.Pen.Style = psSolid;
    C.Pen.Mode = pmCopy;
    C.Font.Orientation = 0;
    C.FillRect({0, 0, CanvasW, CanvasH});

    DrawWidth = GrafikW - NNPanWidth;
    DrawHeight = GrafikH;
    // The ground line lies at one twentieth of the height and the greatest depth at 37 or 35
    // fortieths: for 800 pixels these are rows 40 and 740, or 700 without a known aquiclude.
    iOkG = static_cast<int>(Round(DrawHeight / 40.0 * 2));
    iTSt = static_cast<int>(Round(DrawHeight / 40.0 * (notBad(G.TSt) ? 37 : 35)));
    if (P.istTiefBr())
        hTaBr = P.BrAnl.hTa;
    else if (P.istSiSchl())
        hTaBr = P.SiAnl.hTa;
    // The greatest depth is the first one known of aquiclude, installation depth and twice the
    // drawdown. The layer sum replaces it when none is known or when the layers reach deeper: TSt
    // 10 with layers of 4 and 8 gives 12.
    TMax = G.TSt;
    if (istBad(TMax)) TMax = hTaBr;
    if (istBad(TMax) && notBad(P.BauGr.hAbs)) TMax = 2 * P.BauGr.hAbs;
    BaueSchichten(P);
    const double summe = SchichtSumme();
    if (istBad(TMax) || summe > TMax) TMax = summe;

    // Columns of the arrows, the well and the pit. A width of 600 gives 40, 140, 240 and 320 for
    // the arrows, 396 for the well and 420 to 585 for the pit. The fifth column is derived from
    // the sixth, so that one has to be set first.
    iPos[0] = DrawWidth / 15;
    iPos[1] = static_cast<int>(Round(iPos[0] * 3.5));
    iPos[2] = static_cast<int>(Round(iPos[0] * 6.0));
    iPos[3] = static_cast<int>(Round(iPos[0] * 8.0));
    iPos[5] = static_cast<int>(Round(DrawWidth * 0.7));
    iPos[4] = iPos[5] - DrawWidth / 25;
    iPos[6] = DrawWidth - 15;

    if (!Schichten.empty()) {
        ZeichneSchichten(C);
        // The soil above the water table has no entry in the list and is drawn with the k of the
        // top layer.
        ZeichneSchicht(C, -G.TSp, 0, Schichten[0].k, false);
    }
    ZeichneOkG(C);
    if (notBad(G.TSp) && G.TSp > 0) ZeichneRuWSp(C);
    ZeichneStauer(C);
    if (P.Opt.BrT != 7) ZeichneGrube(C);
    ZeichneAbsenkung(C);
    ZeichneAnlage(C);
    ZeichneNNSkala(C, CanvasW);
    // The ranges come last because their lines lie inside the pit, whose fill would hide them.
    if (WkRLst) ZeichneBereiche(C);
    C.Pen.Style = psSolid;
}

std::string SchnittBildName(const std::string& PrjFN)
{
    // A project without a file name still needs a usable name for its picture.
    if (PrjFN.empty()) return "bodenschnitt";
    return FileNameNoExt(PrjFN) + "-bodenschnitt";
}

// Places the window to the right of the form and changes sides if it would pass the right edge.
// With WorkW 1200, a form at 500 with width 600 and an own width of 400, the left edge would be
// 1110, so it becomes 500 - 400 - 10 = 90. At the bottom it is moved up to end 10 pixels above the
// edge.
TSchnittPos SchnittPosNeben(int FrmLeft, int FrmTop, int FrmWidth, int OwnWidth, int OwnHeight, int WorkW,
                            int WorkH)
{
    TSchnittPos p{FrmLeft + FrmWidth + 10, FrmTop + 10};
    // Left of the form, but not beyond the work area's left edge.
    if (p.Left + OwnWidth > WorkW) p.Left = std::max(FrmLeft - OwnWidth - 10, 0);
    if (p.Top + OwnHeight > WorkH) p.Top = WorkH - OwnHeight - 10;
    return p;
}
