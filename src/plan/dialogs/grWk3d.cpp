/*
 * Draws the water surface as a projected net inside a box of axes and hangs the pit and auxiliary
 * lines into it as curtains. ZeichneWk3d sets up the net, and TWk3dBild draws box and lines
 * through that net's projection, so that everything lines up. Heights count upwards from the rest
 * water level at 0, hence depths such as P.z enter with a minus sign. The box has to be in the
 * bitmap before the net is drawn, and the curtains follow on top. With Darstellung 3 no net is
 * computed and the lines are drawn without regard to the water.
 */
#include "grWk3d.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grWk3dNetz.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Beyond this many samples along one object the curtain gains nothing (pixels are kept within a
// band of a few picture sizes).
constexpr int cMaxProben = 200000;
// The level lines of the box: about ten; more only when the tick step cannot part them.
constexpr int cMaxEbenen = 100;
constexpr TColor cRuheWasser = 0xFACE87;

// Rejects NaN and infinity as well as the undefined marker, which an ordinary range comparison
// could let through.
bool Zahl(double x)
{
    return std::isfinite(x) && notBad(x);
}

// One drawing: the net with its projection, the bitmap and its canvas.
class TWk3dBild {
  public:
    TWk3dBild(TWk3dNetz& N, TPlBitmap& Bmp, const TWkFunc& Func, const TVector2& A, const TVector2& B)
        : FN(N), FBmp(Bmp), FC(Bmp.Canvas()), FFunc(Func), FA(A), FB(B)
    {
    }

    void Achsen(double zUnten, double zOben);
    void Vorhang(const TCurveObj& O, TColor Linienfarbe);
    void ObjLinie(const TCurveObj& O, TColor Farbe);
    TPlCanvas& Canvas() { return FC; }

  private:
    // Net, bitmap, canvas and function are held by reference, so an object of this class must not
    // outlive them or go on drawing after the canvas is released.
    TWk3dNetz& FN;
    TPlBitmap& FBmp;
    TPlCanvas& FC;
    const TWkFunc& FFunc;
    TVector2 FA, FB;

    bool Pix(double x, double y, double h, TPlPoint& p) const { return FN.P.Projiziere(x, y, h, p); }
    void Punkt(double x, double y, double h, TColor c)
    {
        TPlPoint p;
        if (Pix(x, y, h, p)) FBmp.SetPixel(p.X, p.Y, c);
    }
    // A vertical line at (x, y) from height h1 to h2 in the current pen.
    void Lot(double x, double y, double h1, double h2)
    {
        TPlPoint p, q;
        if (!Pix(x, y, h1, p) || !Pix(x, y, h2, q)) return;
        FC.MoveTo(p.X, p.Y);
        FC.LineTo(q.X, q.Y);
    }
    void Ebene(const std::array<TVector2, 3>& E, double h);
    void Beschrifte(const std::array<TVector2, 3>& E, double v);
    // About two samples per pixel of the object's length.
    int Proben(const TCurveObj& O) const;
    void WasserLinie(const TVector3& P, TColor Linienfarbe);
    // The points at which the curtain of O ends: both ends of a line or arc, the silhouette of a
    // circle.
    template <class F> void Enden(const TCurveObj& O, F f) const;
};

void TWk3dBild::Ebene(const std::array<TVector2, 3>& E, double h)
{
    // All three corners are projected before the first stroke, so a level is drawn whole or not at
    // all.
    TPlPoint p[3];
    for (int i = 0; i < 3; ++i)
        if (!Pix(E[i].x, E[i].y, h, p[i])) return;
    FC.MoveTo(p[0].X, p[0].Y);
    FC.LineTo(p[1].X, p[1].Y);
    FC.LineTo(p[2].X, p[2].Y);
}

void TWk3dBild::Beschrifte(const std::array<TVector2, 3>& E, double v)
{
    // A height where the project shows heights; without ground or rest-water level the depth.
    double t = Prj.FilterNN(v);
    if (istBad(t)) t = v;
    const std::string s = FloatToStrWD(t, 0, 1);
    TPlPoint p;
    // v is a depth, hence the height -v; it is the position of the label even when the text shows
    // t in the project's height system.
    if (Pix(E[0].x, E[0].y, -v, p)) FC.TextOut(p.X, p.Y - FC.TextHeight(s) / 2, s);
    if (Pix(E[2].x, E[2].y, -v, p)) FC.TextOut(p.X - 10, p.Y, s);
}

void TWk3dBild::Achsen(double zUnten, double zOben)
{
    const auto E = Wk3dAchsenEcken(FN.P.r, FA, FB);
    // Undefined levels count as outside, so callers need no check of their own for them.
    const auto ImBereich = [&](double h) { return Zahl(h) && h >= zUnten && h <= zOben; };
    FC.Pen.Color = Wk3DOpt.Farben[TWk3DOpt::FarbeAchsen];
    FC.Pen.Width = 1;
    FC.Brush.Style = bsClear;
    FC.Font.Color = Wk3DOpt.Farben[TWk3DOpt::FarbeAchsen];
    for (const TVector2& e : E)
        Lot(e.x, e.y, zUnten, zOben);
    // Levels without labels; a step of 0 (zUnten = zOben) or one that is no number draws the
    // single level once.
    const double step = TickStep((zOben - zUnten) / 10);
    if (step > 0 && std::isfinite(step)) {
        int n = 0;
        // Each height is computed from the bottom by multiplication, which avoids a growing
        // rounding error. The counter also ends the loop when the step is so small against zUnten
        // that h would no longer change.
        for (double h = zUnten; h <= zOben && n < cMaxEbenen; h = zUnten + ++n * step)
            Ebene(E, h);
    }
    else if (zUnten <= zOben)
        Ebene(E, zUnten);

    FC.Pen.Width = 3;
    // Takes the same level twice, as height h for drawing and as depth v for the label. TSp is
    // already a height and is negated for the label; TSt is a depth and is negated for drawing.
    const auto Sonder = [&](double h, TColor c, double v) {
        FC.Pen.Color = c;
        Ebene(E, h);
        Beschrifte(E, v);
    };
    const double TSp = Wk3dTSp(), TSt = Wk3dTSt(), tSohle = Wk3dSohle();
    if (ImBereich(TSp)) Sonder(TSp, Cfg.Farben.OkG, -TSp);
    if (ImBereich(0)) Sonder(0, cRuheWasser, 0);
    const double AbsBem = DpLst ? DpLst->AbsBem : cUndef;
    if (Zahl(tSohle) && ImBereich(-tSohle) && Zahl(AbsBem)) Sonder(-AbsBem, Cfg.Farben.AbsZiel, AbsBem);
    if (Zahl(TSt) && ImBereich(-TSt))
        Sonder(-TSt, Cfg.Farben.TSt, TSt);
    else if (Zahl(GrfOpt.BrTiefe))
        Sonder(-GrfOpt.BrTiefe, Cfg.Farben.TiefBr, GrfOpt.BrTiefe);

    // The coordinates of the front corners below the box.
    TPlPoint p;
    if (Zahl(TSt)) {
        const std::string s0 = E[0].ToString(), s2 = E[2].ToString();
        if (Pix(E[0].x, E[0].y, -TSt, p)) FC.TextOut(p.X - 50, p.Y + FC.TextHeight(s0) + 4, s0);
        if (Pix(E[2].x, E[2].y, -TSt, p))
            FC.TextOut(p.X - static_cast<int>(Round(FC.TextWidth(s2) * 0.5)) - 25,
                       p.Y + FC.TextHeight(s2) + 4, s2);
    }
    FC.Pen.Width = 1;
}

int TWk3dBild::Proben(const TCurveObj& O) const
{
    // The object's length is laid from its first point along the plan direction (cos r, -sin r),
    // the same one that Enden uses for a circle's silhouette, and measured in pixels. An object
    // 300 pixels long this way gets 600 samples. The result 0 stands for no usable length or a
    // failed projection, and callers must handle it before dividing by it.
    const double L = O.getLength3(), rho = FN.P.r * std::numbers::pi / 180;
    TPlPoint p, q;
    if (!Zahl(L) || !Pix(O.P1.x, O.P1.y, -O.P1.z, p) ||
        !Pix(O.P1.x + L * std::cos(rho), O.P1.y - L * std::sin(rho), -O.P1.z, q))
        return 0;
    const double d = std::hypot(static_cast<double>(q.X) - p.X, static_cast<double>(q.Y) - p.Y);
    // The cap is applied to the wide integer before the cast, so a huge pixel distance cannot
    // overflow int.
    return static_cast<int>(std::min<std::int64_t>(Round(2 * d), cMaxProben));
}

template <class F> void TWk3dBild::Enden(const TCurveObj& O, F f) const
{
    // Ends outside the plan window get no vertical line, just as samples outside it are skipped.
    const auto Im = [&](const TVector3& P) {
        if (Wk3dImBereich({P.x, P.y}, FA, FB)) f(P);
    };
    if (const auto* la = dynamic_cast<const TLineArc*>(&O)) {
        Im(la->P1);
        Im(la->P2);
    }
    else if (const auto* k = dynamic_cast<const TCircle*>(&O)) {
        // The two points lie on opposite sides of the centre: at r = 0 they are R to the right and
        // R to the left of it.
        const double rho = FN.P.r * std::numbers::pi / 180, c = k->R * std::cos(rho),
                     s = k->R * std::sin(rho);
        Im({k->P1.x + c, k->P1.y - s, k->P1.z});
        Im({k->P1.x - c, k->P1.y + s, k->P1.z});
    }
}

void TWk3dBild::WasserLinie(const TVector3& P, TColor Linienfarbe)
{
    double w = FFunc(TVector2{P.x, P.y});
    // With the object at depth 5 and water at -3, the wet part runs from -5 to -3 and the dry part
    // from -3 to 0. If the water lies below the object, w is raised to the object's own height, so
    // the dry part starts there.
    if (w > -P.z) {
        if (Wk3DOpt.UnterWasser) {
            FC.Pen.Color = Wk3DOpt.Farben[TWk3DOpt::FarbeNass];
            Lot(P.x, P.y, -P.z, w);
        }
    }
    else
        w = -P.z;
    if (Wk3DOpt.UeberWasser) {
        FC.Pen.Color = Linienfarbe;
        Lot(P.x, P.y, w, 0);
    }
}

void TWk3dBild::Vorhang(const TCurveObj& O, TColor Linienfarbe)
{
    const int n = Proben(O);
    // Without samples the object shrinks to one vertical line at its first point, which also
    // avoids the division by n below.
    if (n == 0) {
        if (Wk3dImBereich(O.GetPP1(), FA, FB)) WasserLinie(O.P1, Linienfarbe);
        return;
    }
    const double L = O.getLength3();
    const TColor Nass = Wk3DOpt.Farben[TWk3DOpt::FarbeNass], Grenze = Wk3DOpt.Farben[TWk3DOpt::FarbeGrenze];
    for (int i = 0; i <= n; ++i) {
        // Samples are evenly spaced along the length, and i runs to n inclusive so that both ends
        // are hit.
        const TVector3 P = O.GetPos(i * L / n);
        if (!Wk3dImBereich({P.x, P.y}, FA, FB)) continue;
        if (Wk3DOpt.UeberWasser) Punkt(P.x, P.y, 0, Linienfarbe);
        const double w = FFunc(TVector2{P.x, P.y});
        // Where the object lies above the water its lower edge takes the line colour; otherwise
        // the edge takes the wet colour and the water level is marked on the curtain.
        if (-P.z > w) {
            if (Wk3DOpt.UeberWasser) Punkt(P.x, P.y, -P.z, Linienfarbe);
        }
        else {
            if (Wk3DOpt.UnterWasser) Punkt(P.x, P.y, -P.z, Nass);
            if (Wk3DOpt.GrenzLinie) Punkt(P.x, P.y, w, Grenze);
        }
    }
    // The vertical edges come last, over the sampled points. They are the only strokes here that
    // use the pen, so the pen width set by the caller affects them alone.
    Enden(O, [&](const TVector3& P) { WasserLinie(P, Linienfarbe); });
}

void TWk3dBild::ObjLinie(const TCurveObj& O, TColor Farbe)
{
    // The pen colour serves the vertical lines drawn by Lot; the sampled points get their colour
    // directly.
    FC.Pen.Color = Farbe;
    const int n = Proben(O);
    if (n == 0) {
        if (Wk3dImBereich(O.GetPP1(), FA, FB)) Lot(O.P1.x, O.P1.y, -O.P1.z, 0);
        return;
    }
    const double L = O.getLength3();
    for (int i = 0; i <= n; ++i) {
        const TVector3 P = O.GetPos(i * L / n);
        if (!Wk3dImBereich({P.x, P.y}, FA, FB)) continue;
        Punkt(P.x, P.y, -P.z, Farbe);
        Punkt(P.x, P.y, 0, Farbe);
    }
    Enden(O, [&](const TVector3& P) { Lot(P.x, P.y, -P.z, 0); });
}

// A missing list is treated as empty, and entries that are not curve objects are passed over.
template <class F> void JedesObjekt(const TLineLst* L, F f)
{
    if (!L) return;
    for (int i = 0; i < L->Count(); ++i)
        if (const auto* o = dynamic_cast<const TCurveObj*>(L->Get(i))) f(*o);
}

} // namespace

// Returns three neighbouring corners of the plan rectangle, the middle one shared by the two walls
// drawn. Each further quarter turn moves the choice on by one corner: with A = (0, 0) and B = (10,
// 5), r = 45 gives (0, 5), (10, 5), (10, 0) and r = 135 gives (10, 5), (10, 0), (0, 0). A must be
// the lower-left corner.
std::array<TVector2, 3> Wk3dAchsenEcken(double r, const TVector2& A, const TVector2& B)
{
    if (r <= 90) return {TVector2{A.x, B.y}, TVector2{B.x, B.y}, TVector2{B.x, A.y}};
    if (r <= 180) return {TVector2{B.x, B.y}, TVector2{B.x, A.y}, TVector2{A.x, A.y}};
    if (r <= 270) return {TVector2{B.x, A.y}, TVector2{A.x, A.y}, TVector2{A.x, B.y}};
    return {TVector2{A.x, A.y}, TVector2{A.x, B.y}, TVector2{B.x, B.y}};
}

bool Wk3dImBereich(const TVector2& P, const TVector2& A, const TVector2& B)
{
    // The borders belong to the area, and A and B may be any two opposite corners.
    return P.x >= std::min(A.x, B.x) && P.x <= std::max(A.x, B.x) && P.y >= std::min(A.y, B.y) &&
           P.y <= std::max(A.y, B.y);
}

void ZeichneWk3d(TPlBitmap& Bmp, const TWkFunc& Func, const TVector2& A0, const TVector2& B0, double Raster,
                 double Streckung, double zUnten, double zOben, double Abstand, double Rotation,
                 double Neigung, const std::function<void()>& Ereignisse)
{
    // Phrased as a negated range so that a NaN tilt is refused too.
    if (!(Neigung >= -90 && Neigung <= 90) || Bmp.Empty()) return;
    // The order of the net and the corners of the box take the lower-left corner as A: a plan
    // window whose corners come the other way round (y growing downwards) is drawn alike.
    const TVector2 A{std::min(A0.x, B0.x), std::min(A0.y, B0.y)},
        B{std::max(A0.x, B0.x), std::max(A0.y, B0.y)};
    TWk3dNetz N(Bmp);
    N.Ereignisse = Ereignisse;
    // The projection is centred on the middle height: a box from -10 to 2 is set up around -4.
    if (!N.Init(A, B, (zUnten + zOben) / 2, Streckung, Abstand, Rotation, Neigung)) return;
    const bool NurGrube = Wk3DOpt.Darstellung == 3;
    // The net is computed before the box is drawn, so a failure here returns without box or
    // curtains.
    if (!NurGrube && !N.Berechne(Func, Raster)) return;
    {
        // The inner scope ends this drawing object before the canvas it refers to is released.
        TWk3dBild Z(N, Bmp, Func, A, B);
        Z.Achsen(zUnten, zOben);
        if (NurGrube) {
            Z.Canvas().Pen.Width = Cfg.Stift.GrLinie;
            if (Wk3DOpt.Baugrube)
                JedesObjekt(GrLst.get(), [&](const TCurveObj& o) { Z.ObjLinie(o, Cfg.Farben.GrLinie); });
            Z.Canvas().Pen.Width = 1;
            if (Wk3DOpt.HilfsLinien)
                JedesObjekt(HlLst.get(), [&](const TCurveObj& o) { Z.ObjLinie(o, Cfg.Farben.HlLinie); });
        }
    }
    if (NurGrube) {
        Bmp.ReleaseCanvas();
        return;
    }
    // The box reaches the pixels before the net reads them.
    Bmp.ReleaseCanvas();
    N.Zeichne();
    // A new drawing object is needed because the former canvas was released; its constructor
    // fetches the canvas again.
    TWk3dBild Z(N, Bmp, Func, A, B);
    Z.Canvas().Pen.Width = Cfg.Stift.GrLinie;
    if (Wk3DOpt.Baugrube)
        JedesObjekt(GrLst.get(), [&](const TCurveObj& o) { Z.Vorhang(o, Cfg.Farben.GrLinie); });
    Z.Canvas().Pen.Width = 2;
    if (Wk3DOpt.HilfsLinien)
        JedesObjekt(HlLst.get(), [&](const TCurveObj& o) { Z.Vorhang(o, Cfg.Farben.HlLinie); });
    Z.Canvas().Pen.Width = 1;
    Bmp.ReleaseCanvas();
}
