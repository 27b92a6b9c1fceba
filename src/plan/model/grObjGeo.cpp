// grObj: drawing, hit tests, moving and rotating of the plan objects, the crossings of curves with
// a section line, and the services on objects of any kind (display name, owning list, search for
// an equal object).
#include "grObj.h"

#include "cmMathe.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grTools.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the pen width, taken to the nearest pixel (halves to even): a pen of 1 adds 0, 3 adds 2.
int HalbeStiftbreite(int Stift)
{
    return static_cast<int>(Round(Stift * 0.5));
}

TPlRect BoxUm(TPlPoint a, TPlPoint b)
{
    // The corners are sorted because the mapping to pixels can mirror an axis and swap them.
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

bool RechtsSystem()
{
    return KooSys == nullptr || KooSys->IsRightSystem();
}

} // namespace

double PixAbstand(TPlPoint A, TPlPoint B)
{
    // The conversion comes before the subtraction, so coordinates far apart cannot overflow the
    // integer type.
    return std::hypot(static_cast<double>(A.X) - B.X, static_cast<double>(A.Y) - B.Y);
}

// ---------------------------------------------------------------------------------------------
// TGraphicObj, TGraphicPnt
// ---------------------------------------------------------------------------------------------

void TGraphicObj::Draw(TPlCanvas&) {}
// The base class does nothing, so TGraphicLst can forward a call to its members without asking
// which of them support it.
void TGraphicObj::DrawEx(TPlCanvas&, TColor, int) {}
void TGraphicObj::DrawHighlighted(TPlCanvas&) {}
bool TGraphicObj::IsClicked(TPlPoint) const
{
    return false;
}
bool TGraphicObj::IsLabelClicked(TPlPoint) const
{
    return false;
}
void TGraphicObj::Verschiebe(const TVector2&) {}
void TGraphicObj::SetzeTiefeRelativ(double) {}
void TGraphicObj::SetzeTiefe(double) {}
void TGraphicObj::Drehe(const TVector2&, double) {}

// Labels this object with the running number and moves it on: at Index 5 the label is 5 and the
// next object gets 6.
void TGraphicObj::SetNumbers(std::int32_t& Index)
{
    SetLabelStr(std::to_string(Index));
    ++Index;
}

// The distance is measured in pixels, so the catch radius is the same on the screen at any zoom.
bool TGraphicPnt::IsClicked(TPlPoint Pnt) const
{
    if (KooSys == nullptr || GetPP1().istBad()) return false;
    return PixAbstand(Pnt, Vec2Pix(GetPP1())) <= GrfOpt.Fangradius;
}

void TGraphicPnt::Verschiebe(const TVector2& Delta)
{
    SetPP1(GetPP1() + Delta);
}

void TGraphicPnt::SetzeTiefeRelativ(double Delta)
{
    P1.z += Delta;
}

void TGraphicPnt::Drehe(const TVector2& DrehZ, double DrehW)
{
    SetPP1(DrehePkt(GetPP1(), DrehZ, DrehW));
}

// ---------------------------------------------------------------------------------------------
// TLine
// ---------------------------------------------------------------------------------------------

void TLine::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Farbe, Stift);
}

void TLine::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    SetzeStift(Can, Clr, penWidth);
    if (KooSys != nullptr) {
        const TPlPoint a = Vec2Pix(GetPP1());
        const TPlPoint b = Vec2Pix(GetPP2());
        Can.MoveTo(a.X, a.Y);
        Can.LineTo(b.X, b.Y);
    }
    // Later drawing on the same canvas must not inherit the wide pen.
    Can.Pen.Width = 1;
}

void TLine::DrawHighlighted(TPlCanvas& Can)
{
    DrawWithArrow(Can, HighlightFarbe(Farbe), Stift + 2);
}

void TLine::DrawWithArrow(TPlCanvas& Can, TColor Clr, int penWidth)
{
    SetzeStift(Can, Clr, penWidth);
    if (KooSys != nullptr) {
        const int laenge = static_cast<int>(Round(15 * PixScale.x));
        ZeichnePfeil(Can, Vec2Pix(GetPP1()), Vec2Pix(GetPP2()), Can.Pen.Color, laenge, 50, true);
    }
    Can.Pen.Width = 1;
}

// Drops the perpendicular from the click to the line in plan coordinates and compares its length
// in pixels. A foot outside the segment, beyond the tolerance 0.1, is no hit. With Stift 3 and a
// Fangradius of 5 the distance must be below 2 + 5 = 7.
bool TLine::IsClicked(TPlPoint Pnt) const
{
    if (KooSys == nullptr) return false;
    const TVector2 W = Pix2Vec(Pnt);
    const TVector2 F = LotFusspunkt(W, GetPP1(), GetPP2());
    if (F.istBad() || !PktAufStrecke(F, GetPP1(), GetPP2(), 0.1)) return false;
    return PixAbstand(Pnt, Vec2Pix(F)) < HalbeStiftbreite(Stift) + GrfOpt.Fangradius;
}

void TLine::Verschiebe(const TVector2& Delta)
{
    SetPP1(GetPP1() + Delta);
    SetPP2(GetPP2() + Delta);
}

void TLine::SetzeTiefeRelativ(double Delta)
{
    P1.z += Delta;
    P2.z += Delta;
}

void TLine::Drehe(const TVector2& DrehZ, double DrehW)
{
    SetPP1(DrehePkt(GetPP1(), DrehZ, DrehW));
    SetPP2(DrehePkt(GetPP2(), DrehZ, DrehW));
}

void TLine::BestimmeSchnitte(TSchnittArr& Arr, const TLineArc& SlLine, std::int32_t LstIdx) const
{
    double t = cUndef;
    double u = cUndef;
    if (!SchnittGeradeStrecke(SlLine.GetPP1(), SlLine.GetPP2(), GetPP1(), GetPP2(), t, u)) return;
    if (t < 0 || t > 1) return;
    Arr.push_back({t * SlLine.getLength2(), P1.z + (P2.z - P1.z) * u, Id, LstIdx});
}

// ---------------------------------------------------------------------------------------------
// TArc
// ---------------------------------------------------------------------------------------------

void TArc::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Farbe, Stift);
}

void TArc::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    SetzeStift(Can, Clr, penWidth);
    if (KooSys != nullptr) {
        // The arc is a quarter of an ellipse with axes along x and y, so the difference of its
        // ends holds both semi-axes. Ends at M + (4, 0) and M + (0, 2) give d = (-4, 2) and a box
        // reaching 4 and 2 from M.
        const TVector2 d = GetPP2() - GetPP1();
        const TPlRect box = BoxUm(Vec2Pix(M + d), Vec2Pix(M - d));
        const TPlPoint a = Vec2Pix(GetPP1());
        const TPlPoint b = Vec2Pix(GetPP2());
        // The platform's arc runs counter-clockwise on the screen: the start is the end that
        // comes first that way.
        if (Turned != RechtsSystem())
            Can.Arc(box, a, b);
        else
            Can.Arc(box, b, a);
    }
    Can.Pen.Width = 1;
}

void TArc::DrawHighlighted(TPlCanvas& Can)
{
    DrawEx(Can, HighlightFarbe(Farbe), Stift + 2);
}

bool TArc::IsClicked(TPlPoint Pnt) const
{
    if (KooSys == nullptr) return false;
    const double bx = xCoord(Pnt.X) - M.x;
    const double by = yCoord(Pnt.Y) - M.y;
    // ax and ay are the signed semi-axes and name the arc's quadrant. A click in it is moved along
    // the ray from M onto the ellipse: with ax = 4, ay = 2 and an offset of (4, 2), g is 1.414 and
    // Q lies at (2.83, 1.41) from M. Both products being positive also rules out a division by
    // zero.
    const double ax = P1.x + P2.x - 2 * M.x;
    const double ay = P1.y + P2.y - 2 * M.y;
    const double r = GrfOpt.Fangradius;
    if (ax * bx > 0 && ay * by > 0) {
        const double g = std::sqrt((bx / ax) * (bx / ax) + (by / ay) * (by / ay));
        const TVector2 Q(M.x + bx / g, M.y + by / g);
        return PixAbstand(Pnt, Vec2Pix(Q)) <= r;
    }
    // In the other quadrants the ends of the arc decide.
    return PixAbstand(Pnt, Vec2Pix(GetPP1())) <= r || PixAbstand(Pnt, Vec2Pix(GetPP2())) <= r;
}

void TArc::Verschiebe(const TVector2& Delta)
{
    SetPP1(GetPP1() + Delta);
    SetPP2(GetPP2() + Delta);
    // M is stored on its own and has to move with the ends, or drawing and hit test would use the
    // old centre.
    M = M + Delta;
}

void TArc::SetzeTiefeRelativ(double Delta)
{
    P1.z += Delta;
    P2.z += Delta;
}

// Only the plan position turns; the depths are handed on unchanged when Init sets the arc up again
// from the new ends.
void TArc::Drehe(const TVector2& DrehZ, double DrehW)
{
    const TVector2 a = DrehePkt(GetPP1(), DrehZ, DrehW);
    const TVector2 b = DrehePkt(GetPP2(), DrehZ, DrehW);
    Init(TVector3(a.x, a.y, P1.z), TVector3(b.x, b.y, P2.z));
}

void TArc::BestimmeSchnitte(TSchnittArr& Arr, const TLineArc& SlLine, std::int32_t LstIdx) const
{
    const TVector2 A = SlLine.GetPP1();
    const TVector2 B = SlLine.GetPP2();
    const double ax = P1.x + P2.x - 2 * M.x;
    const double ay = P1.y + P2.y - 2 * M.y;
    double t1 = cUndef;
    double t2 = cUndef;
    if (!SchnittGeradeEllipse(A, B, M, std::fabs(ax), std::fabs(ay), t1, t2)) return;
    // The whole ellipse was cut; a crossing stays only if it lies on the section (t from 0 to 1)
    // and in the arc's quadrant.
    for (double t : {t1, t2}) {
        if (!(t >= 0 && t <= 1)) continue;
        const TVector2 X = A + t * (B - A);
        if (!((X.x - M.x) * ax > 0 && (X.y - M.y) * ay > 0)) continue;
        // The depth runs evenly with the angle from P1 over the quarter turn; fabs makes both
        // turning directions alike. Depths 0 and 9 with a phi of 30 degrees give 3.
        const double phi = WinkelRad(GetPP1() - M, X - M);
        Arr.push_back(
            {t * SlLine.getLength2(), P1.z + (P2.z - P1.z) * std::fabs(phi) / (cPi / 2), Id, LstIdx});
    }
}

// Colour and pen come from the settings at each drawing, not from the object's own Farbe and
// Stift.
void THlArc::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.HlLinie, Cfg.Stift.HlLinie);
}

void TGrArc::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.GrLinie, Cfg.Stift.GrLinie);
}

// ---------------------------------------------------------------------------------------------
// TCircle
// ---------------------------------------------------------------------------------------------

namespace {

TPlRect KreisBox(TPlPoint c, int rx, int ry)
{
    // Keeps the box ordered if a pixel length comes out negative on a mirrored axis.
    rx = std::abs(rx);
    ry = std::abs(ry);
    return {c.X - rx, c.Y - ry, c.X + rx, c.Y + ry};
}

} // namespace

void TCircle::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Farbe, Stift);
}

void TCircle::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    SetzeStift(Can, Clr, penWidth);
    // A clear brush leaves what lies inside the circle visible.
    Can.Brush.Style = bsClear;
    if (KooSys != nullptr) Can.Ellipse(KreisBox(Vec2Pix(GetPP1()), xPixLen(R), yPixLen(R)));
    Can.Pen.Width = 1;
}

void TCircle::DrawHighlighted(TPlCanvas& Can)
{
    const TColor h = HighlightFarbe(Farbe);
    DrawEx(Can, h, Stift + 2);
    if (KooSys == nullptr) return;
    Can.Brush.Color = h;
    Can.Brush.Style = bsSolid;
    Can.Ellipse(KreisBox(Vec2Pix(GetPP1()), 4, 4));
}

bool TCircle::IsClicked(TPlPoint Pnt) const
{
    if (KooSys == nullptr) return false;
    TVector2 b = Pix2Vec(Pnt) - GetPP1();
    // A click exactly on the centre has no direction; x is as good as any, since the whole circle
    // is equally far, and it prevents a division by zero. Otherwise the click moves along its ray:
    // with R = 5 an offset of (6, 8) becomes (3, 4).
    if (b.x == 0 && b.y == 0) b.x = 1;
    const TVector2 Q = GetPP1() + (R / b.Betrag()) * b;
    return PixAbstand(Pnt, Vec2Pix(Q)) <= HalbeStiftbreite(Stift) + GrfOpt.Fangradius;
}

void TCircle::BestimmeSchnitte(TSchnittArr& Arr, const TLineArc& SlLine, std::int32_t LstIdx) const
{
    double t1 = cUndef;
    double t2 = cUndef;
    if (!SchnittGeradeKreis(SlLine.GetPP1(), SlLine.GetPP2(), GetPP1(), R, t1, t2)) return;
    for (double t : {t1, t2})
        if (t >= 0 && t <= 1) Arr.push_back({t * SlLine.getLength2(), P1.z, Id, LstIdx});
}

// ---------------------------------------------------------------------------------------------
// Services on objects of any kind
// ---------------------------------------------------------------------------------------------

namespace {

// dynamic_cast also accepts derived classes, so in the chains below a derived class has to be
// asked for before its base. A null pointer matches nothing.
template <class T> bool Ist(const TGraphicObj* Obj)
{
    return dynamic_cast<const T*>(Obj) != nullptr;
}

} // namespace

std::string GetObjTypName(const TGraphicObj* Obj)
{
    if (Ist<TSpPnt>(Obj)) return "Einzelfilter";
    if (Ist<TBrPnt>(Obj)) return "Brunnen";
    if (Ist<TSpLine>(Obj)) return Prj.Opt.BrT == 3 ? "Filterstrang" : "Brunnenlinie";
    if (Ist<TSiLine>(Obj)) return "Sickerschlitz";
    if (Ist<TGrLine>(Obj)) return "Baugrubenlinie";
    if (Ist<TGrArc>(Obj)) return "Baugrubenbogen";
    if (Ist<TGrCircle>(Obj)) return "Baugrubenkreis";
    if (Ist<TDimPnt>(Obj)) return "Dimensionierungspunkt";
    if (Ist<TKPnt>(Obj)) return "Kontrollpunkt";
    if (Ist<TZPnt>(Obj)) return "Zeit-Punkt";
    if (Ist<TTextPnt>(Obj)) return "Text";
    if (Ist<THlLine>(Obj)) return "Hilfslinie";
    if (Ist<THlArc>(Obj)) return "Hilfsbogen";
    if (Ist<THlCircle>(Obj)) return "Hilfskreis";
    if (Ist<TSlLine>(Obj)) return "Schnittlinie";
    if (Ist<TTxtLinie>(Obj)) return "waagrechte Maßlinie";
    if (Ist<TDistLine>(Obj)) return "Abstandslinie Brunnen";
    return "";
}

// The returned pointer does not own the list; an object of no listed kind, or null, gives nullptr.
TGraphicLst* GetObjLst(const TGraphicObj* Obj)
{
    if (Ist<TBrPnt>(Obj) || Ist<TSpLine>(Obj) || Ist<TSiLine>(Obj)) return BrLst.get();
    if (Ist<TGrLine>(Obj) || Ist<TGrArc>(Obj) || Ist<TGrCircle>(Obj)) return GrLst.get();
    if (Ist<THlLine>(Obj) || Ist<THlArc>(Obj) || Ist<THlCircle>(Obj)) return HlLst.get();
    if (Ist<TSlLine>(Obj)) return SlLst.get();
    if (Ist<TDistLine>(Obj)) return DistLst.get();
    if (Ist<TDimPnt>(Obj)) return DpLst.get();
    if (Ist<TKPnt>(Obj)) return KpLst.get();
    if (Ist<TZPnt>(Obj)) return ZpLst.get();
    if (Ist<TTextPnt>(Obj)) return TxtLst.get();
    return nullptr;
}

int FindeGleichesObj(const TGraphicPnt* Obj, const TGraphicLst* Lst, bool mitLabel)
{
    if (Obj == nullptr || Lst == nullptr) return -1;
    constexpr double tol = 0.01;
    auto gleich = [](const TVector3& a, const TVector3& b) { return istPktGleich3Tol(a, b, tol); };
    auto label = [&](const TGraphicObj* m) { return !mitLabel || m->GetLabelStr() == Obj->GetLabelStr(); };

    // Points, circles and texts compare by one place, lines and arcs by two ends; another kind
    // cannot be compared.
    const bool punkt = Ist<TAbsPnt>(Obj) || Ist<TCircle>(Obj) || Ist<TTextPnt>(Obj);
    const auto* linie = dynamic_cast<const TLineArc*>(Obj);
    if (!punkt && linie == nullptr) return -1;

    for (int i = 0; i < Lst->Count(); ++i) {
        const TGraphicObj* m = Lst->Get(i);
        // Equal class names are what the static_casts below rely on, so this test must come first.
        if (m->ClassName() != Obj->ClassName()) continue;
        if (punkt) {
            const auto* p = static_cast<const TGraphicPnt*>(m);
            if (!gleich(p->P1, Obj->P1)) continue;
            // The place may differ by the tolerance, the radius must be identical.
            if (const auto* k = dynamic_cast<const TCircle*>(Obj))
                if (static_cast<const TCircle*>(m)->R != k->R) continue;
            // A text matches by its place alone; a drawdown point also by its label.
            if (Ist<TAbsPnt>(Obj) && !label(m)) continue;
            return i;
        }
        const auto* l = static_cast<const TLineArc*>(m);
        const bool vorwaerts = gleich(l->P1, linie->P1) && gleich(l->P2, linie->P2);
        // A section line has a direction; other lines and arcs match either way round.
        const bool rueckwaerts = !Ist<TSlLine>(Obj) && gleich(l->P1, linie->P2) && gleich(l->P2, linie->P1);
        if ((vorwaerts || rueckwaerts) && label(m)) return i;
    }
    return -1;
}
