/*
 * Converts between world coordinates and screen pixels and draws the rulers and the grid on that
 * basis. A TCoordCalc holds a world window, FA at the bottom left and FB at the top right of the
 * pixel area, together with the pixel size and a stack of earlier windows. Two of them belong to
 * the scene, and the pointer KooSys selects the one that the free helpers, rulers and grid use.
 * ErzeugeKooSys must therefore run before these, and SetSchnittKoo or SetAufsichtKoo switches
 * between the two. TKooInfo carries the window and the height range of the section to and from a
 * text block.
 */
#include "grKooSys.h"

#include "grBasis.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnFile0.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Nearest pixel, halves to even.
int PixRund(double v)
{
    // Far outside the window the pixel stops at +-2^28: the drawing code adds the offsets of
    // labels and symbols to it and sums corners, which must not overflow.
    constexpr std::int64_t Grenze = std::int64_t{1} << 28;
    // The limit is applied in 64 bits, before the value is narrowed to int.
    return static_cast<int>(std::clamp<std::int64_t>(Round(v), -Grenze, Grenze));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TCoordCalc
// ---------------------------------------------------------------------------------------------

void TCoordCalc::Init(int AWidth, int AHeight, const TVector2& AA, const TVector2& AB)
{
    // A size of zero or less is ignored and the previous one stays, since the conversions divide
    // by both. The sizes are set before ResetCoords, which derives missing extents from them.
    if (AWidth > 0) FWidth = AWidth;
    if (AHeight > 0) FHeight = AHeight;
    ResetCoords(AA, AB);
}

// A window without extent would lead to divisions by zero, so the missing side is derived from the
// pixel proportions. With 800 x 400 pixels, A = (0,0) and B = (10,0) give FB.y = 10 * 400 / 800 =
// 5. Two equal points give a window of 100 by 100.
void TCoordCalc::ResetCoords(const TVector2& A, const TVector2& B)
{
    FA = A;
    FB = B;
    if (A.x == B.x && A.y == B.y)
        FB = A + TVector2(100, 100);
    else if (A.x != B.x && A.y == B.y)
        FB.y = A.y + std::abs(B.x - A.x) * FHeight / FWidth;
    else if (A.x == B.x)
        FB.x = A.x + std::abs(B.y - A.y) * FWidth / FHeight;
    if (FIsometric) MakeIsometric();
}

void TCoordCalc::SetIsometric(bool AIsometric)
{
    FIsometric = AIsometric;
    if (FIsometric) MakeIsometric();
}

// Gives both axes the same scale by adapting the height to the width. FA and the horizontal extent
// stay, and so does the direction of the y axis: 20 units across 800 x 400 pixels give a height of
// 10.
void TCoordCalc::MakeIsometric()
{
    const double h = std::abs(FA.x - FB.x) * FHeight / FWidth;
    FB.y = FB.y > FA.y ? FA.y + h : FA.y - h;
}

// True if both axes run in the same sense, whether both up or both down; a window without extent
// gives false.
bool TCoordCalc::IsRightSystem() const
{
    return (FB.x - FA.x) * (FB.y - FA.y) > 0;
}

double TCoordCalc::xPix2Coord(int x) const
{
    return FA.x + static_cast<double>(x) / FWidth * (FB.x - FA.x);
}

// Pixel rows count downwards, so row 0 is FB.y and row FHeight is FA.y. The cast keeps the
// division from being done in integers.
double TCoordCalc::yPix2Coord(int y) const
{
    return FB.y - static_cast<double>(y) / FHeight * (FB.y - FA.y);
}

TVector2 TCoordCalc::Pix2Coord(TPlPoint P) const
{
    return {xPix2Coord(P.X), yPix2Coord(P.Y)};
}

int TCoordCalc::xCoord2Pix(double x) const
{
    return PixRund((x - FA.x) / (FB.x - FA.x) * FWidth);
}

int TCoordCalc::yCoord2Pix(double y) const
{
    return PixRund((FB.y - y) / (FB.y - FA.y) * FHeight);
}

TPlPoint TCoordCalc::Coord2Pix(const TVector2& P) const
{
    return {xCoord2Pix(P.x), yCoord2Pix(P.y)};
}

// Scales about the centre, and a factor above 1 shrinks the window. Width 10 with factor 2 gives d
// = -2.5, so each edge moves in by 2.5 and the width becomes 5.
void TCoordCalc::xScaleBy(double Factor)
{
    if (Factor == 0) return;
    const double d = (FB.x - FA.x) * (1 / Factor - 1) / 2;
    FA.x -= d;
    FB.x += d;
}

void TCoordCalc::yScaleBy(double Factor)
{
    if (Factor == 0) return;
    const double d = (FB.y - FA.y) * (1 / Factor - 1) / 2;
    FA.y -= d;
    FB.y += d;
}

void TCoordCalc::ScaleBy(double Factor)
{
    if (Factor == 0) return;
    xScaleBy(Factor);
    yScaleBy(Factor);
}

void TCoordCalc::StoreZoomCoords()
{
    ZoomLst.push_back({FA, FB});
}

// Factors up to 1 are ignored before anything is stored, so the stack gets no entry for a zoom
// that did not happen.
void TCoordCalc::ZoomIn(double ZoomFactor, bool Merken)
{
    if (ZoomFactor <= 1) return;
    if (Merken) StoreZoomCoords();
    ScaleBy(ZoomFactor);
}

void TCoordCalc::ZoomOut(double ZoomFactor, bool Merken)
{
    if (ZoomFactor <= 1) return;
    if (Merken) StoreZoomCoords();
    ScaleBy(1 / ZoomFactor);
}

// P and R may be any two opposite corners. A rectangle without width or height is ignored, as it
// would collapse the window.
void TCoordCalc::Zoom(TPlPoint P, TPlPoint R)
{
    if (P.X == R.X || P.Y == R.Y) return;
    // P becomes the bottom-left corner on the screen (smaller x, larger pixel row).
    const TPlPoint UL{std::min(P.X, R.X), std::max(P.Y, R.Y)};
    const TPlPoint OR{std::max(P.X, R.X), std::min(P.Y, R.Y)};
    StoreZoomCoords();
    // Both corners from the window before the zoom.
    const TVector2 A = Pix2Coord(UL);
    const TVector2 B = Pix2Coord(OR);
    FA = A;
    FB = B;
    // Adapts the top edge, so the lower left corner of the chosen rectangle stays where it was.
    if (FIsometric) MakeIsometric();
}

bool TCoordCalc::ZoomBack()
{
    if (ZoomLst.empty()) return false;
    FA = ZoomLst.back().A;
    FB = ZoomLst.back().B;
    ZoomLst.pop_back();
    // The pixel size may have changed since the window was stored, so its height is fitted again.
    if (FIsometric) MakeIsometric();
    return true;
}

// Returns the corner opposite Start so that the rectangle has the proportions of the window and
// still reaches the mouse. The stronger direction decides: with 800 x 400 pixels, Start (100,100)
// and the mouse at (300,150), dx = 200 exceeds v = 100, and the corner is (300,200).
TPlPoint TCoordCalc::CalcZoomRect(TPlPoint Start, TPlPoint MausPos) const
{
    // In doubles: pixel points far outside the paint box must not overflow the integers.
    const double e = static_cast<double>(FWidth) / FHeight;
    const double dx = std::fabs(static_cast<double>(Start.X) - MausPos.X);
    const double v = std::fabs(static_cast<double>(Start.Y) - MausPos.Y) * e;
    const auto plus = [](int a, double d, bool hin) {
        const std::int64_t f = Round(d);
        return PixRund(static_cast<double>(hin ? a + f : a - f));
    };
    if (dx > v) return {MausPos.X, plus(Start.Y, dx / e, Start.Y < MausPos.Y)};
    return {plus(Start.X, v, Start.X < MausPos.X), MausPos.Y};
}

void TCoordCalc::MoveCoords(const TVector2& Delta)
{
    FA = FA + Delta;
    FB = FB + Delta;
}

double TCoordCalc::getMaxKoo() const
{
    return std::max({FA.x, FB.x, FA.y, FB.y});
}

// World units per pixel times pixels per millimetre, with 1000 for metres to millimetres, gives
// the x of 1 : x. At 96 pixels per inch, 80 m across 800 pixels is about 1 : 378. An axis that
// runs backwards gives a negative value.
TVector2 TCoordCalc::GetScalingXY(const TPlCanvas& Canvas) const
{
    const double PixProMM = Canvas.PixelsPerInch() / 25.4;
    return {(FB.x - FA.x) / FWidth * PixProMM * 1000, (FB.y - FA.y) / FHeight * PixProMM * 1000};
}

void TCoordCalc::SetScalingXY(const TPlCanvas& Canvas, const TVector2& AScaling)
{
    // The stored windows belong to the former scale, so ZoomBack cannot return to them.
    ClearZoomLst();
    const TVector2 c = GetScalingXY(Canvas);
    // A scale of 1 : 0 (or less) would collapse the window to a point.
    if (notBad(AScaling.x) && AScaling.x > 0) xScaleBy(c.x / AScaling.x);
    if (notBad(AScaling.y) && AScaling.y > 0) yScaleBy(c.y / AScaling.y);
    // With equal scaling the height follows the width, so the x scale wins if the two requested
    // scales differ.
    if (FIsometric) MakeIsometric();
}

void TCoordCalc::SetScaling(const TPlCanvas& Canvas, double AScaling)
{
    SetScalingXY(Canvas, {AScaling, AScaling});
}

// ---------------------------------------------------------------------------------------------
// TKooInfo
// ---------------------------------------------------------------------------------------------

void TKooInfo::Init()
{
    *this = TKooInfo{};
    // Starts from the existing plan window if there is one, otherwise from the defaults of a fresh
    // TCoordCalc.
    if (KooSysAufsicht) {
        PntA = KooSysAufsicht->FA;
        PntB = KooSysAufsicht->FB;
    }
    else {
        const TCoordCalc Neu;
        PntA = Neu.FA;
        PntB = Neu.FB;
    }
}

// Takes over the plan window and its pixel size; in any other view the record keeps its values.
void TKooInfo::GetValues(TgrAnsicht grState)
{
    if (grState != grAufsicht || !KooSysAufsicht) return;
    PntA = KooSysAufsicht->FA;
    PntB = KooSysAufsicht->FB;
    kooW = KooSysAufsicht->Width();
    kooH = KooSysAufsicht->Height();
}

bool TKooInfo::WriteFileTxt(TLineList& StrLst) const
{
    StrLst.Add("[" + myIniSect + "]");
    WriteExt(StrLst, "PktAX", PntA.x);
    WriteExt(StrLst, "PktAY", PntA.y);
    WriteExt(StrLst, "PktBX", PntB.x);
    WriteExt(StrLst, "PktBY", PntB.y);
    WriteInt(StrLst, "kooW", kooW);
    WriteInt(StrLst, "kooH", kooH);
    WriteExt(StrLst, "Sl_z1", Sl_unten);
    WriteExt(StrLst, "Sl_z2", Sl_oben);
    return true;
}

// A missing section is no error and changes nothing.
bool TKooInfo::ReadFileTxt(const TLineList& StrLst)
{
    TLineList B;
    if (!ReadTxtBlock(myIniSect, StrLst, B)) return true;
    // Read everything first, so that a value that is no number leaves the record as it was.
    TKooInfo Neu = *this;
    Neu.PntA.x = ReadExtBlock(B, "PktAX", true, PntA.x);
    Neu.PntA.y = ReadExtBlock(B, "PktAY", true, PntA.y);
    Neu.PntB.x = ReadExtBlock(B, "PktBX", true, PntB.x);
    Neu.PntB.y = ReadExtBlock(B, "PktBY", true, PntB.y);
    Neu.kooW = ReadIntBlock(B, "kooW", true, kooW);
    Neu.kooH = ReadIntBlock(B, "kooH", true, kooH);
    // Read with cUndef instead of the present value, so that SetSchnittBereich later fills in a
    // height the file does not define.
    Neu.Sl_unten = ReadExtBlock(B, "Sl_z1", true, cUndef);
    Neu.Sl_oben = ReadExtBlock(B, "Sl_z2", true, cUndef);
    *this = Neu;
    return true;
}

bool TKooInfo::GetKooInfo(const std::string& FN)
{
    TLineList L;
    L.LoadFromFile(FN);
    return ReadFileTxt(L);
}

// ---------------------------------------------------------------------------------------------
// Globals and free helpers
// ---------------------------------------------------------------------------------------------

void ErzeugeKooSys()
{
    // The scene owns both objects; the globals merely point to them. KooInfo comes last because
    // its Init reads the corners through KooSysAufsicht.
    TScene& S = Scene();
    S.AufsichtObj = std::make_unique<TCoordCalc>();
    S.AufsichtObj->SetIsometric(true);
    S.SchnittObj = std::make_unique<TCoordCalc>();
    KooSysAufsicht = S.AufsichtObj.get();
    KooSysSchnitt = S.SchnittObj.get();
    KooSys = KooSysAufsicht;
    KooInfo.Init();
}

void FreigebenKooSys()
{
    // The pointers are cleared before the objects go, so none of them dangles.
    KooSys = nullptr;
    KooSysAufsicht = nullptr;
    KooSysSchnitt = nullptr;
    Scene().AufsichtObj.reset();
    Scene().SchnittObj.reset();
}

void InitKooSys(int AWidth, int AHeight, const TVector2& A, const TVector2& B)
{
    KooSysAufsicht->Init(AWidth, AHeight, A, B);
    KooSysSchnitt->Init(AWidth, AHeight, A, B);
}

// Sets the window of the section and makes it current; SetAufsichtKoo switches back without
// touching the plan window.
void SetSchnittKoo(const TVector2& A, const TVector2& B)
{
    KooSysSchnitt->ResetCoords(A, B);
    KooSys = KooSysSchnitt;
}

void SetAufsichtKoo()
{
    KooSys = KooSysAufsicht;
}

TVector2 Pix2Vec(TPlPoint P)
{
    return KooSys->Pix2Coord(P);
}

double xCoord(int x)
{
    return KooSys->xPix2Coord(x);
}

double yCoord(int y)
{
    return KooSys->yPix2Coord(y);
}

TPlPoint Vec2Pix(const TVector2& P)
{
    return KooSys->Coord2Pix(P);
}

int xPix(double x)
{
    return KooSys->xCoord2Pix(x);
}

int yPix(double y)
{
    return KooSys->yCoord2Pix(y);
}

// Difference of two rounded positions, so it matches the distance between drawn points and can
// differ by a pixel from the scaled length.
int xPixLen(double d)
{
    return xPix(d) - xPix(0);
}

int yPixLen(double d)
{
    // Subtracted the other way round than in x, because rows count downwards; an upward length
    // comes out positive.
    return yPix(0) - yPix(d);
}

double xCoordLen(int n)
{
    return xCoord(n) - xCoord(0);
}

void ResetKoo(const TVector2& A, const TVector2& B)
{
    KooSys->ResetCoords(A, B);
}

void MoveKoo(const TVector2& Delta)
{
    // The section window is not moved, so a call while the section is current has no effect.
    if (KooSys != KooSysSchnitt) KooSys->MoveCoords(Delta);
}

// Rounds a length up to a step of 2, 5 or 10 times a power of ten: 15 gives 20, 30 gives 50, 70
// gives 100. The sign is kept for axes that run backwards. Zero and values that are not finite
// give 0, on which the rulers draw nothing.
double TickStep(double d)
{
    const double a = std::abs(d);
    if (a == 0 || !std::isfinite(a)) return 0;
    double p = std::pow(10.0, std::trunc(std::log10(a)));
    // trunc cuts towards zero, so below 1 the power is one too high: for 0.3 it is 1, corrected to
    // 0.1, and g = 3 gives 0.5.
    if (a < 1) p /= 10;
    const double g = a / p;
    if (g > 5)
        p *= 10;
    else if (g > 2)
        p *= 5;
    else
        p *= 2;
    return d < 0 ? -p : p;
}

// ---------------------------------------------------------------------------------------------
// Rulers and background grid
// ---------------------------------------------------------------------------------------------

int LangerStrichAlle(double g)
{
    // Steps of 5 times a power of ten make 2g a power of ten and get a long stroke at every fourth
    // step, so 5 gives one each 20. Other steps use every fifth: 2 gives 10, and 10 gives 50.
    const double l = std::log10(2 * std::abs(g));
    return std::abs(l - std::trunc(l)) < 0.01 ? 4 : 5;
}

bool IstLangerStrich(double v, double g, int n)
{
    // v comes from repeated addition and is not an exact multiple of g, so the quotient is rounded
    // before the remainder is taken.
    return Round(v / g) % n == 0;
}

bool VorEnde(double v, double g, double e)
{
    // Far from the origin a step can vanish in the rounding of v: then the scale ends there.
    if (v + g == v) return false;
    return g > 0 ? v <= e : v >= e;
}

void ZeichneXAchse(TPlCanvas& Canvas, int a, int b, int c, int e)
{
    Canvas.Brush.Style = bsSolid;
    Canvas.FillRect({0, 0, a, b});
    // The step is chosen from the world length of e pixels, so neighbouring strokes stay roughly
    // at least e pixels apart at any zoom.
    const double g = TickStep(xCoordLen(e));
    if (g == 0) return;
    const int Dez = std::abs(g) >= 0.2 ? 0 : (g < 0.005 ? 2 : 1);
    const int n = LangerStrichAlle(g);
    bool Erster = true;
    // Starting at a whole multiple of g keeps the strokes on round values while the window moves.
    for (double v = std::trunc(KooSys->FA.x / g) * g; VorEnde(v, g, KooSys->FB.x); v += g) {
        const int x = Erster ? 0 : xPix(v) - c;
        Erster = false;
        Canvas.MoveTo(x, b);
        if (!IstLangerStrich(v, g, n)) {
            Canvas.LineTo(x, PixRund(0.8 * b));
            continue;
        }
        Canvas.Pen.Width = 3;
        Canvas.LineTo(x, PixRund(0.4 * b));
        Canvas.Pen.Width = 1;
        const std::string t = FloatToStrWD(v, 0, static_cast<std::int8_t>(Dez));
        int Links = x - Canvas.TextWidth(t) / 2;
        // A label that would begin left of the ruler is pushed inside so that it stays readable.
        if (Links < 0) Links = 1;
        Canvas.TextOut(Links, PixRund(0.5 * b) - Canvas.TextHeight(t) / 2, t);
    }
}

void ZeichneYAchse(TPlCanvas& Canvas, int a, int b, int c, int e)
{
    Canvas.Brush.Style = bsSolid;
    Canvas.FillRect({0, 0, a, b});
    // The rows are taken in reverse so that the step is positive for a y axis that points up.
    const double h = TickStep(yCoord(0) - yCoord(e));
    if (h == 0) return;
    const double v0 = std::trunc(yCoord(b) / h) * h;
    const int Dez = std::abs(h) >= 0.2 ? 0 : (v0 > 100 ? 1 : 2);
    const int n = LangerStrichAlle(h);
    for (double v = v0; VorEnde(v, h, KooSys->FB.y); v += h) {
        const int y = yPix(v) - c;
        Canvas.MoveTo(a, y);
        if (!IstLangerStrich(v, h, n)) {
            Canvas.LineTo(PixRund(0.8 * a), y);
            continue;
        }
        Canvas.Pen.Width = 3;
        Canvas.LineTo(PixRund(0.4 * a), y);
        Canvas.Pen.Width = 1;
        const std::string t = FloatToStrWD(v, 0, static_cast<std::int8_t>(Dez));
        const int th = Canvas.TextHeight(t);
        const int Oben = y - th / 2;
        // A label that would be cut off at the top or bottom is left out; its stroke is still
        // drawn.
        if (Oben >= 0 && Oben + th <= b) Canvas.TextOut(PixRund(0.5 * a) - Canvas.TextWidth(t) / 2, Oben, t);
    }
}

// The grid shows if its meshes are at least cGitterMinPix pixels in both directions: mesh 1 in a
// window of 100 units across 800 pixels gives 8 pixels. The amounts make this independent of the
// axis direction.
bool GitterSichtbar(int dx, int dy)
{
    if (dx <= 0 || dy <= 0 || KooSys == nullptr) return false;
    const double px = dx * static_cast<double>(KooSys->Width()) / std::abs(KooSys->FB.x - KooSys->FA.x);
    const double py = dy * static_cast<double>(KooSys->Height()) / std::abs(KooSys->FB.y - KooSys->FA.y);
    return px >= cGitterMinPix && py >= cGitterMinPix;
}

namespace {

// Pixel columns and rows of the grid: x from the multiple of dx at the left edge to the right
// edge, y from the multiple of dy at the bottom edge to the top (world metres).
void GitterPixel(int Breite, int Hoehe, int dx, int dy, std::vector<int>& xs, std::vector<int>& ys)
{
    // Leaves both lists empty, so nothing is drawn. The test also keeps a mesh of zero or less out
    // of the loops below, which would not advance with it.
    if (!GitterSichtbar(dx, dy)) return;
    // An axis may run either way (the project's window decides): from its smaller end up.
    const double x0 = std::min(KooSys->FA.x, xCoord(Breite)), x1 = std::max(KooSys->FA.x, xCoord(Breite));
    const double y0 = std::min(yCoord(Hoehe), KooSys->FB.y), y1 = std::max(yCoord(Hoehe), KooSys->FB.y);
    // The second condition ends the loop where dx vanishes in the rounding of a very large x;
    // without it the loop would not finish.
    for (double x = std::trunc(x0 / dx) * dx; x <= x1 && x + dx != x; x += dx)
        xs.push_back(xPix(x));
    for (double y = std::trunc(y0 / dy) * dy; y <= y1 && y + dy != y; y += dy)
        ys.push_back(yPix(y));
}

} // namespace

void ZeichneGitterPunkte(TPlCanvas& Canvas, int Breite, int Hoehe, int dx, int dy, int Radius)
{
    Canvas.Pen.Color = Cfg.Farben.GitterPkt;
    Canvas.Pen.Width = 1;
    Canvas.Brush.Color = Cfg.Farben.GitterPkt;
    Canvas.Brush.Style = bsSolid;
    std::vector<int> xs, ys;
    GitterPixel(Breite, Hoehe, dx, dy, xs, ys);
    for (int px : xs)
        for (int py : ys)
            Canvas.Ellipse({px - Radius, py - Radius, px + Radius, py + Radius});
    // The brush is left in the background colour for whatever is drawn next.
    Canvas.Brush.Color = Cfg.Farben.Hintergrund;
}

void ZeichneGitterLinien(TPlCanvas& Canvas, int Breite, int Hoehe, int dx, int dy)
{
    Canvas.Pen.Width = Cfg.Stift.GitterLinie;
    Canvas.Pen.Color = Cfg.Farben.GitterLinie;
    std::vector<int> xs, ys;
    GitterPixel(Breite, Hoehe, dx, dy, xs, ys);
    for (int px : xs) {
        Canvas.MoveTo(px, 0);
        Canvas.LineTo(px, Hoehe);
    }
    for (int py : ys) {
        Canvas.MoveTo(0, py);
        Canvas.LineTo(Breite, py);
    }
    Canvas.Pen.Width = 1;
}

// ---------------------------------------------------------------------------------------------
// Height range of the vertical section
// ---------------------------------------------------------------------------------------------

double SchnittUnten(double d, double BrTiefe)
{
    // Without a depth of its own the section falls back to BrTiefe; if that is undefined too, the
    // result stays undefined.
    if (istBad(d)) d = BrTiefe;
    if (istBad(d)) return cUndef;
    // Adds 7.5 percent below the depth before rounding, so a depth of 10 enters RoundTo5 as 10.75.
    return RoundTo5(1.075 * d, 1);
}

double SchnittUnten(double d)
{
    return SchnittUnten(d, GrfOpt.BrTiefe);
}

double SchnittOben(double d)
{
    if (istBad(d)) return cUndef;
    // Turns the sign and leaves half a unit above: 1.2 gives -1.7, and 0 gives -0.5.
    return -0.5 - d;
}

// Fills in undefined limits and leaves existing ones alone, so heights read from a project stand.
// A limit remains undefined if the project has no value to derive it from.
void SetSchnittBereich(TKooInfo& Info, const TPrj& P, const TGrfOpt& Opt)
{
    if (istBad(Info.Sl_unten)) Info.Sl_unten = SchnittUnten(P.GwL.TSt, Opt.BrTiefe);
    if (istBad(Info.Sl_oben)) Info.Sl_oben = SchnittOben(P.GwL.TSp);
}

void SetSchnittBereich()
{
    SetSchnittBereich(KooInfo, Prj, GrfOpt);
}
