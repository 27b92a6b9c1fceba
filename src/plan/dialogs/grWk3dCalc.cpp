/*
 * Turns a plan point and its height into a pixel in perspective, and checks beforehand whether a
 * grid is small enough to draw. Init rejects unusable input, then derives the matrix, the eye and
 * the pixel scale from the normalised rotation; it must have returned true before Projiziere is
 * called. Projiziere changes no members, so the rows of a net can share one projection across
 * threads. The three reference heights at the top are separate state: they outlive a drawing, and
 * the projection does not read them.
 */
#include "grWk3dCalc.h"

#include "cmMathe.h"
#include "grTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double GTSp = cUndef, GSohle = cUndef, GTSt = cUndef;

bool Zahl(double x)
{
    return std::isfinite(x) && notBad(x);
}

} // namespace

bool PruefeWk3dRaster(const TVector2& A, const TVector2& B, double Raster, double& Vorschlag, int& nx,
                      int& ny)
{
    nx = ny = -1;
    if (!(Raster > 0) || !std::isfinite(Raster)) return false;
    const double bx = std::fabs(B.x - A.x), by = std::fabs(B.y - A.y);
    if (!std::isfinite(bx) || !std::isfinite(by)) return false;
    const double qx = bx / Raster, qy = by / Raster;
    // Counts beyond the int range are not rounded; they exceed 1000 anyway.
    if (qx < 2e9 && qy < 2e9) {
        nx = static_cast<int>(Round(qx));
        ny = static_cast<int>(Round(qy));
        if (nx <= 1000 && ny <= 1000) return true;
    }
    // A width of 2500 m with Raster 2 gives 1250 cells, which is too many; 2500 / 1000 = 2.5 is
    // rounded up to 3, and a retry with 3 gives 833 cells. The larger of the two suggestions is
    // needed so that both axes pass.
    Vorschlag = std::max(RoundUpSig1(bx / 1000), RoundUpSig1(by / 1000));
    return false;
}

bool PruefeWk3dRaster(const TVector2& A, const TVector2& B, double Raster, double& Vorschlag)
{
    int nx = 0, ny = 0;
    return PruefeWk3dRaster(A, B, Raster, Vorschlag, nx, ny);
}

double Wk3dRotation(double Rotation)
{
    if (!std::isfinite(Rotation)) return 0;
    // trunc keeps the sign, so -450 becomes -90 here and 270 after the next line.
    double r = Rotation - std::trunc(Rotation / 360) * 360;
    if (r < 0) r += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay inside
    // the half-open range.
    return r >= 360 ? 0 : r;
}

TWk3dMatrix Wk3dMatrix(double Rotation, double Neigung)
{
    const double rho = Rotation * std::numbers::pi / 180, nu = Neigung * std::numbers::pi / 180;
    const double cr = std::cos(rho), sr = std::sin(rho), cn = std::cos(nu), sn = std::sin(nu);
    // The rows are the picture's axes: right, depth away from the eye, and up. At a tilt of 90 the
    // depth row is (0, 0, -1), so higher points lie nearer to the eye: a view from above.
    return {{{cr, -sr, 0}, {cn * sr, cn * cr, -sn}, {sn * sr, sn * cr, cn}}};
}

void SetzeWk3dBezugshoehen(double TSp, double tSohle, double TSt)
{
    GTSp = TSp;
    GSohle = tSohle;
    GTSt = istBad(TSt) && notBad(GrfOpt.BrTiefe) ? GrfOpt.BrTiefe + 1 : TSt;
}

double Wk3dTSp()
{
    return GTSp;
}

double Wk3dTSt()
{
    return GTSt;
}

double Wk3dSohle()
{
    return GSohle;
}

double Wk3dZAchseVorgabe()
{
    if (GTSt != 0 && notBad(GTSt)) return GTSt;
    return notBad2(GrfOpt.BrTiefe, GTSp) ? GrfOpt.BrTiefe + GTSp : cUndef;
}

bool TWk3dProjektion::Init(const TVector2& A, const TVector2& B, double zMitte, double Streckung,
                           double Abstand, double Rotation, double Neigung, const TPlRect& Bild)
{
    const double AB = std::hypot(B.x - A.x, B.y - A.y);
    // Abstand is missing from this check because a bad value falls back to 1 below. The test !(AB
    // > 0) also catches a diagonal that is no number.
    if (!Zahl(A.x) || !Zahl(A.y) || !Zahl(B.x) || !Zahl(B.y) || !Zahl(zMitte) || !Zahl(Streckung) ||
        !Zahl(Rotation) || !Zahl(Neigung) || !(AB > 0) || !std::isfinite(AB) || Bild.Width() < 100)
        return false;
    s = Streckung;
    r = Wk3dRotation(Rotation);
    xUmgekehrt = r >= 180;
    yUmgekehrt = r >= 90 && r < 270;
    Spaltenweise = (r > 45 && r <= 135) || (r > 225 && r <= 315);
    M = Wk3dMatrix(r, Neigung);
    const double cx = (A.x + B.x) * 0.5, cy = (A.y + B.y) * 0.5, cz = zMitte * s;
    // E is first the rotated centre of the area. Its depth moves to yc, so that Projiziere
    // measures depth from the centre, and E.y then becomes the eye's position in front of it.
    E = {M[0][0] * cx + M[0][1] * cy + M[0][2] * cz, M[1][0] * cx + M[1][1] * cy + M[1][2] * cz,
         M[2][0] * cx + M[2][1] * cy + M[2][2] * cz};
    yc = E.y;
    // The eye stays at least one diagonal away: with AB = 500, Abstand 2 gives -1000, and 0.5
    // gives -500.
    E.y = -std::max(Zahl(Abstand) ? Abstand : 1.0, 1.0) * AB;
    Mitte = {(Bild.Left + Bild.Right) / 2, (Bild.Top + Bild.Bottom) / 2};
    // Leaves 100 pixels of the width free. A picture 900 wide with AB = 400 gives k = 2, so a
    // metre across the view at the centre's depth takes 2 pixels.
    k = (Bild.Right - Bild.Left - 100) / AB;
    W = Bild.Right - Bild.Left + 1;
    FBand = 4 * std::max(Bild.Width(), Bild.Height()) + 1000;
    return true;
}

bool TWk3dProjektion::Projiziere(double x, double y, double h, TPlPoint& P) const
{
    if (h == -cUndef) h = 0;
    const double hz = h * s;
    double Qx = M[0][0] * x + M[0][1] * y + M[0][2] * hz;
    double Qy = M[1][0] * x + M[1][1] * y + M[1][2] * hz - yc;
    double Qz = M[2][0] * x + M[2][1] * y + M[2][2] * hz;
    const double d = Qy - E.y;
    if (!(d > 0) || !std::isfinite(d) || !std::isfinite(Qx) || !std::isfinite(Qz)) return false;
    // The projection factor in single precision.
    const double f = static_cast<float>(1 / d);
    // Intersects the ray from the eye to the point with the plane through the centre (depth 0). A
    // point at that depth keeps its own coordinates.
    const double u = (E.x * Qy - E.y * Qx) * f, v = (E.z * Qy - E.y * Qz) * f;
    const double px = (u - E.x) * k, py = (v - E.z) * k;
    if (!std::isfinite(px) || !std::isfinite(py)) return false;
    const double b = FBand;
    // The clamp comes before the cast because a double beyond the int range has no defined
    // conversion. Y is subtracted since pixel rows count downward.
    P.X = Mitte.X + static_cast<int>(Round(std::clamp(px, -b, b)));
    P.Y = Mitte.Y - static_cast<int>(Round(std::clamp(py, -b, b)));
    return true;
}
