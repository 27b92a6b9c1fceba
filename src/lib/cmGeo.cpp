/*
 * Computes plane geometry on points, segments, circles, ellipses and polygons, with small vector
 * and rectangle types carrying the values. A result that does not exist travels as cUndef, in a
 * distance or in the coordinates of a point, so callers test for it before calculating on; number
 * text that cannot be parsed into a point throws EDateiFehler instead. Intersection routines
 * report success as a bool and hand back a point or positions along the line, where 0 is its first
 * point and 1 its second. Higher tests build on a few basics: LotFusspunkt feeds the distance and
 * side tests, KreuzProd the crossings and PktInPolygon the containment tests. No state is kept
 * between calls.
 */
#include "cmGeo.h"

#include "cmDatei.h"
#include "cmString.h"

#include <cmath>
#include <limits>
#include <stdexcept>

// ---------------------------------------------------------------------------------------------
// TVector2
// ---------------------------------------------------------------------------------------------

namespace {

// One coordinate of the text form: fixed with two decimals, empty when undefined. Beyond ten
// integer digits the fixed form gives way to the scientific one.
std::string KoordText(double v)
{
    if (::istBad(v)) return {};
    if (std::abs(v) >= 1e10) return FloatToStrGen(v, 10);
    return FloatToStrFix(v, 2, false);
}

// A factor rounded to single precision; values beyond the float range become infinities (a plain
// conversion would be undefined there).
double AlsSingle(double f)
{
    // NaN fails this comparison too, so it needs the separate exit below; otherwise copysign would
    // turn it into an infinity.
    if (std::abs(f) <= std::numeric_limits<float>::max()) return static_cast<float>(f);
    if (std::isnan(f)) return f;
    return std::copysign(std::numeric_limits<double>::infinity(), f);
}

double KoordWert(std::string_view s)
{
    double v = 0;
    if (!TryStrToFloat(s, v))
        throw EDateiFehler({}, s, "'" + std::string(s) + "' ist kein gültiger Gleitkommawert");
    return v;
}

} // namespace

// Parses the form that ToString writes. The first character and the last non-blank one are dropped
// as brackets without being compared: "(3|4)" gives "3" and, from "4)", "4". Text without '|'
// leaves the vector undefined, while a coordinate that is no number throws.
TVector2::TVector2(std::string_view vStr)
{
    InitBad();
    if (vStr.empty()) return;
    const auto p = vStr.find('|');
    if (p == std::string_view::npos) return;
    // With '|' in first place p - 1 would wrap around to a huge length and take in the rest of the
    // text, hence the empty view.
    const std::string_view xs = TrimView(p >= 1 ? vStr.substr(1, p - 1) : std::string_view{});
    std::string_view ys = TrimView(vStr.substr(p + 1));
    // remove_suffix on an empty view is undefined behaviour, so the bracket is cut only when
    // something follows the '|'.
    if (!ys.empty()) ys.remove_suffix(1);
    x = KoordWert(xs);
    y = KoordWert(ys);
}

void TVector2::InitBad()
{
    x = cUndef;
    y = cUndef;
}

bool TVector2::notBad() const
{
    return ::notBad2(x, y);
}

bool TVector2::istBad() const
{
    return ::istBad2(x, y);
}

double TVector2::Betrag() const
{
    return std::sqrt(x * x + y * y);
}

double TVector2::AbstandVon(const TVector2& Q) const
{
    return (Q - *this).Betrag();
}

// The scaling goes through operator*, so the factor is rounded to single precision and the length
// is 1 only to about seven digits: (3, 4) has the factor 0.2 and becomes roughly (0.600000009,
// 0.800000012). Vectors no longer than 1e-12 give (0, 0), which avoids the division by zero.
TVector2 TVector2::VUnit() const
{
    const double len = Betrag();
    if (len <= 1e-12) return {0, 0};
    return *this * (1 / len);
}

// An undefined coordinate leaves its place empty, so an undefined vector reads "( | )", or "(|)"
// when kompakt is set.
std::string TVector2::ToString(bool kompakt) const
{
    return "(" + KoordText(x) + (kompakt ? "|" : " | ") + KoordText(y) + ")";
}

// The limit of 0.001 applies to each coordinate and is far wider than the 1e-12 of VUnit, so a
// vector that counts as null here can still have a direction there.
bool TVector2::istNull() const
{
    return istPktGleichTol({0, 0}, *this, 0.001);
}

TVector2 operator+(const TVector2& v1, const TVector2& v2)
{
    return {v1.x + v2.x, v1.y + v2.y};
}

TVector2 operator-(const TVector2& v1, const TVector2& v2)
{
    return {v1.x - v2.x, v1.y - v2.y};
}

// Only the factor is rounded to single precision; the coordinates and the products stay double. A
// factor of 0.1 therefore acts as about 0.1000000015. Whoever needs the full precision has to
// multiply the coordinates directly, as PktInRichtung does.
TVector2 operator*(const TVector2& A, double B)
{
    const double f = AlsSingle(B);
    return {A.x * f, A.y * f};
}

TVector2 operator*(double A, const TVector2& B)
{
    return B * A;
}

// Equality within 1e-4 per axis is not transitive: x values 0, 0.00008 and 0.00016 match their
// neighbours, but the first does not match the last. This makes it unsuitable as a key for sorting
// or hashing.
bool operator==(const TVector2& v1, const TVector2& v2)
{
    return std::abs(v1.x - v2.x) <= 1e-4 && std::abs(v1.y - v2.y) <= 1e-4;
}

// ---------------------------------------------------------------------------------------------
// TVector3
// ---------------------------------------------------------------------------------------------

void TVector3::InitBad()
{
    x = cUndef;
    y = cUndef;
    z = cUndef;
}

bool TVector3::istBad() const
{
    return ::istBad3(x, y, z);
}

double TVector3::Betrag() const
{
    return std::sqrt(x * x + y * y + z * z);
}

double TVector3::AbstandVon(const TVector3& Q) const
{
    return (Q - *this).Betrag();
}

TVector2 TVector3::ToVector2() const
{
    return {x, y};
}

bool TVector3::istNull() const
{
    return istPktGleich3Tol({0, 0, 0}, *this, 0.001);
}

TVector3 operator+(const TVector3& v1, const TVector3& v2)
{
    return {v1.x + v2.x, v1.y + v2.y, v1.z + v2.z};
}

TVector3 operator-(const TVector3& v1, const TVector3& v2)
{
    return {v1.x - v2.x, v1.y - v2.y, v1.z - v2.z};
}

// Rounds the factor to single precision like the TVector2 operator; MalVec3 is the variant that
// keeps it in double.
TVector3 operator*(double A, const TVector3& B)
{
    const double f = AlsSingle(A);
    return {B.x * f, B.y * f, B.z * f};
}

// ---------------------------------------------------------------------------------------------
// TRealRect
// ---------------------------------------------------------------------------------------------

void TRealRect::Init(double L, double T, double R, double B)
{
    Left = L;
    Top = T;
    Right = R;
    Bottom = B;
}

// P supplies Left and Top, Q supplies Right and Bottom, without any ordering. Corners given the
// other way round need Normalize afterwards.
void TRealRect::Init(const TVector2& P, const TVector2& Q)
{
    Init(P.x, P.y, Q.x, Q.y);
}

// The y axis points up here: afterwards Top is not below Bottom and Left is not right of Right, so
// width and height are not negative.
void TRealRect::Normalize()
{
    if (Bottom > Top) SwapExt(Top, Bottom);
    if (Left > Right) SwapExt(Left, Right);
}

bool TRealRect::Contains(const TVector2& P) const
{
    return istZwischen(P.x, Left, Right) && istZwischen(P.y, Bottom, Top);
}

// The sign is kept: Left 5 and Right 2 give -3 until Normalize has run. One undefined edge makes
// the width undefined.
double TRealRect::getWidth() const
{
    return istBad2(Left, Right) ? cUndef : Right - Left;
}

double TRealRect::getHeight() const
{
    return istBad2(Top, Bottom) ? cUndef : Top - Bottom;
}

// ---------------------------------------------------------------------------------------------
// Free operations on points and vectors
// ---------------------------------------------------------------------------------------------

TVector2 Vector2(double x, double y)
{
    return {x, y};
}

TVector3 Vector3(double x, double y, double z)
{
    return {x, y, z};
}

TVector3 Vector3From2(const TVector2& P, double z)
{
    return {P.x, P.y, z};
}

TVector2 VecAB(const TVector2& A, const TVector2& B)
{
    return B - A;
}

TVector3 VecAB3(const TVector3& A, const TVector3& B)
{
    return B - A;
}

TSegment2 Segment2(const TVector2& A, const TVector2& B)
{
    return {A, B};
}

TVector2 SegVektor(const TSegment2& S)
{
    return S.B - S.A;
}

bool SegNotBad(const TSegment2& S)
{
    return S.A.notBad() && S.B.notBad();
}

double SegLaenge(const TSegment2& S)
{
    return SegNotBad(S) ? SegVektor(S).Betrag() : cUndef;
}

TMatrix3 Matrix3(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                 double a32, double a33)
{
    return {a11, a12, a13, a21, a22, a23, a31, a32, a33};
}

TVector3 MatMulVec3(const TMatrix3& M, const TVector3& v)
{
    return {M.a11 * v.x + M.a12 * v.y + M.a13 * v.z, M.a21 * v.x + M.a22 * v.y + M.a23 * v.z,
            M.a31 * v.x + M.a32 * v.y + M.a33 * v.z};
}

TVector3 MalVec3(double f, const TVector3& v)
{
    return {f * v.x, f * v.y, f * v.z};
}

double SkalarProd(const TVector2& P, const TVector2& Q)
{
    return P.x * Q.x + P.y * Q.y;
}

// Positive when Q lies counterclockwise of P with the y axis pointing up: (1, 0) and (0, 1) give
// 1, swapped they give -1. The amount is the area of the parallelogram they span, which is why
// dividing by a length yields a distance.
double KreuzProd(const TVector2& P, const TVector2& Q)
{
    return P.x * Q.y - P.y * Q.x;
}

bool istPktGleich(const TVector2& P, const TVector2& Q)
{
    return istPktGleichTol(P, Q, cDefTol);
}

// Each axis is checked on its own, so the accepted region is a square and two points may be about
// 1.41 * tol apart along the diagonal.
bool istPktGleichTol(const TVector2& P, const TVector2& Q, double tol)
{
    return istNullTol(Q.x - P.x, tol) && istNullTol(Q.y - P.y, tol);
}

bool istPktGleich3(const TVector3& P, const TVector3& Q)
{
    return istPktGleich3Tol(P, Q, cDefTol);
}

bool istPktGleich3Tol(const TVector3& P, const TVector3& Q, double tol)
{
    return istNullTol(Q.x - P.x, tol) && istNullTol(Q.y - P.y, tol) && istNullTol(Q.z - P.z, tol);
}

// Compares exactly, without a tolerance; StreckenParallel is the tolerant test. A null vector Q
// gives false, while a null vector P counts as parallel to any other finite Q.
bool istParallel(const TVector2& P, const TVector2& Q)
{
    if (Q.x != 0) return P.y == (P.x / Q.x) * Q.y;
    if (Q.y != 0) return P.x == (P.y / Q.y) * Q.x;
    return false;
}

// Rounding can push a normalized scalar product slightly past 1, where the root would be taken of
// a negative number, and at exactly 1 or -1 the quotient would divide by zero. Both limits are
// therefore answered directly.
double ArcCosSicher(double x)
{
    if (x >= 1) return 0;
    if (x <= -1) return cPi;
    return cPi / 2 - std::atan(x / std::sqrt(1 - x * x));
}

// The scalar product gives the size of the angle and the cross product its sign, counterclockwise
// being positive. From (1, 0) to (0, -1) the cross product is -1 and the result -pi/2; exactly
// opposite vectors have a cross product of 0 and give +pi. A vector without length yields 0.
double WinkelRad(const TVector2& P, const TVector2& Q)
{
    const double lp = P.Betrag();
    const double lq = Q.Betrag();
    if (lp <= 1e-12 || lq <= 1e-12) return 0;
    const double a = ArcCosSicher(SkalarProd(P, Q) / (lp * lq));
    return KreuzProd(P, Q) < 0 ? -a : a;
}

double WinkelDeg(const TVector2& P, const TVector2& Q)
{
    return WinkelRad(P, Q) * 57.29577951308232;
}

// Turns v clockwise by a right angle, so the normal points to the right of v with the y axis up:
// (0, 2) becomes (1, 0). A null vector stays null.
TVector2 NormalVec(const TVector2& v)
{
    return TVector2(v.y, -v.x).VUnit();
}

TVector2 DrehePkt(const TVector2& P, const TVector2& C, double a)
{
    const double dx = P.x - C.x;
    const double dy = P.y - C.y;
    const double s = SinDeg(a);
    const double c = CosDeg(a);
    return {c * dx - s * dy + C.x, s * dx + c * dy + C.y};
}

// The distance d is not limited to the segment: from (0, 0) towards (3, 4) with d = 10 the factor
// is 2 and the result (6, 8); a negative d leads away from B. When A and B practically coincide
// there is no direction, and the positive x direction is used.
TVector2 PktInRichtung(const TVector2& A, double d, const TVector2& B)
{
    if (std::abs(B.x - A.x) <= 0.001 && std::abs(B.y - A.y) <= 0.001) return {A.x + d, A.y};
    const double f = d / A.AbstandVon(B);
    return {A.x + f * (B.x - A.x), A.y + f * (B.y - A.y)};
}

// ---------------------------------------------------------------------------------------------
// Intersections
// ---------------------------------------------------------------------------------------------

bool SchnittGeradeStrecke(const TVector2& A, const TVector2& B, const TVector2& C, const TVector2& D,
                          double& t, double& u)
{
    const TVector2 r = B - A;
    const TVector2 s = D - C;
    const double x = KreuzProd(r, s);
    // Parallel lines or a pair of equal points end here with t and u unchanged.
    if (x == 0) return false;
    const TVector2 w = A - C;
    // Solves A + t * r = C + u * s by taking the cross product with r or s, which removes one
    // unknown each time. For A(0, 0), B(2, 0), C(1, -1), D(1, 1) x is 4 and both t and u are 0.5.
    // Only u is limited, since A-B is an endless line; both values are already set when u misses
    // the segment and false is returned.
    u = KreuzProd(r, w) / x;
    t = KreuzProd(s, w) / x;
    return istZwischen(u, 0, 1);
}

// Both lines are endless. The outputs x and y are written only on success.
bool SchnittGeraden(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double& x, double& y)
{
    if ((x1 == x2 && y1 == y2) || (x3 == x4 && y3 == y4)) return false;
    // Unit direction (c, e) of the first line; v and w are the signed distances of the second
    // line's points from it.
    const double L = std::hypot(x2 - x1, y2 - y1);
    const double c = (x2 - x1) / L;
    const double e = (y2 - y1) / L;
    const double v = (y3 - y1) * c - (x3 - x1) * e;
    const double w = (y4 - y1) * c - (x4 - x1) * e;
    // Equal signed distances mean that the second line runs parallel to the first, and w - v would
    // be zero as divisor.
    if (v == w) return false;
    double q = (x4 - x1) * c + (y4 - y1) * e;
    // q starts as the position of the fourth point along the first line and is interpolated to
    // where the distance becomes 0. With the x axis as first line and the points (0, 2) and (4,
    // -2), v = 2 and w = -2 move q from 4 to 2, the crossing at (2, 0).
    q = q + ((x3 - x1) * c + (y3 - y1) * e - q) * w / (w - v);
    x = x1 + q * c;
    y = y1 + q * e;
    return true;
}

bool SchnittSegGeraden(const TSegment2& S1, const TSegment2& S2, TVector2& P)
{
    double x = 0;
    double y = 0;
    if (!SchnittGeraden(S1.A.x, S1.A.y, S1.B.x, S1.B.y, S2.A.x, S2.A.y, S2.B.x, S2.B.y, x, y)) return false;
    P = {x, y};
    return true;
}

// P is left as it was when the line through S1 misses S2, but becomes undefined when it hits S2
// outside S1. After false, P must not be read as a crossing.
bool SchnittStrecken(const TSegment2& S1, const TSegment2& S2, TVector2& P)
{
    double t = 0;
    double u = 0;
    if (!SchnittGeradeStrecke(S1.A, S1.B, S2.A, S2.B, t, u)) return false;
    if (t >= 0 && t <= 1) {
        P = S1.A + (S1.B - S1.A) * t; // t in single precision
        return true;
    }
    P.InitBad();
    return false;
}

bool SchnittGeradeEllipse(const TVector2& A, const TVector2& B, const TVector2& M, double rx, double ry,
                          double& t1, double& t2)
{
    const TVector2 d = B - A;
    const TVector2 w = A - M;
    // This exit leaves t1 and t2 untouched, unlike a line that passes by the ellipse, which sets
    // both to cUndef.
    if (d.Betrag() == 0 || rx == 0 || ry == 0) return false;
    // Dividing by the radii turns the ellipse into a unit circle, and the line A + t * d gives a
    // quadratic equation in t. For A(0, 0), B(4, 0), M(2, 0) and radii 1: c = 16, f = -0.5, D =
    // 0.0625, so t1 = 0.25 and t2 = 0.75, the points at x = 1 and x = 3. t1 is never the larger
    // one, and a tangent gives two equal values.
    const double c = (d.x / rx) * (d.x / rx) + (d.y / ry) * (d.y / ry);
    const double f = (d.x * w.x / (rx * rx) + d.y * w.y / (ry * ry)) / c;
    const double D = f * f - ((w.x / rx) * (w.x / rx) + (w.y / ry) * (w.y / ry) - 1) / c;
    if (D >= 0) {
        t1 = -f - std::sqrt(D);
        t2 = -f + std::sqrt(D);
        return true;
    }
    t1 = cUndef;
    t2 = cUndef;
    return false;
}

bool SchnittGeradeKreis(const TVector2& A, const TVector2& B, const TVector2& M, double r, double& t1,
                        double& t2)
{
    return SchnittGeradeEllipse(A, B, M, r, r, t1, t2);
}

// ---------------------------------------------------------------------------------------------
// Distances, feet and nearest points
// ---------------------------------------------------------------------------------------------

TVector2 LotFusspunkt(const TVector2& P, const TVector2& A, const TVector2& B)
{
    const TVector2 d = B - A;
    const double e = d.x * d.x + d.y * d.y;
    // e is the squared length, so points closer than 0.001 do not define a line and the foot is
    // undefined.
    if (std::abs(e) < 1e-6) {
        TVector2 bad;
        bad.InitBad();
        return bad;
    }
    // The foot F shares the cross product with d of every point on the line (g) and the scalar
    // product with d of P (-h); the two equations are solved for F. For A(0, 0), B(4, 0), P(1, 3):
    // g = 0, h = -4, e = 16 and F = (1, 0). F may lie beyond A or B.
    const double g = d.x * B.y - d.y * B.x;
    const double h = -(d.x * P.x + d.y * P.y);
    return {(-d.x * h - d.y * g) / e, (d.x * g - d.y * h) / e};
}

double AbstandPktGerade(const TVector2& P, const TVector2& A, const TVector2& B)
{
    const TVector2 F = LotFusspunkt(P, A, B);
    return F.istBad() ? cUndef : P.AbstandVon(F);
}

// Unlike AbstandPktStrecke, which falls back to the nearer end, this is undefined when the foot
// misses the segment.
double AbstandLotStrecke(const TVector2& P, const TVector2& A, const TVector2& B)
{
    const TVector2 F = LotFusspunkt(P, A, B);
    if (F.istBad() || !PktAufStrecke(F, A, B, 0.1)) return cUndef;
    return P.AbstandVon(F);
}

double AbstandPktStrecke(const TVector2& P, const TVector2& A, const TVector2& B)
{
    if (A.x == B.x && A.y == B.y) return P.AbstandVon(A);
    const double L = A.AbstandVon(B);
    const double ex = (B.x - A.x) / L;
    const double ey = (B.y - A.y) / L;
    const double dist = std::abs(ey * (P.x - A.x) - ex * (P.y - A.y));
    // Position of the foot as a fraction of the length; outside 0 to 1 the nearest point is an end
    // and the perpendicular distance does not apply.
    const double s = (ex * (P.x - A.x) + ey * (P.y - A.y)) / L;
    if (s < 0) return P.AbstandVon(A);
    if (s > 1) return P.AbstandVon(B);
    return dist;
}

TVector2 NaechsterPktXY(double x1, double y1, double x2, double y2, double px, double py)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double g = dx * (px - x1) + dy * (py - y1);
    // Also catches a segment of length zero, where g is 0, and so keeps h from being a zero
    // divisor below.
    if (g <= 0) return {x1, y1};
    const double h = dx * dx + dy * dy;
    if (g >= h) return {x2, y2};
    return {x1 + g / h * dx, y1 + g / h * dy};
}

TVector2 NaechsterPktStrecke(const TSegment2& S, const TVector2& P)
{
    return NaechsterPktXY(S.A.x, S.A.y, S.B.x, S.B.y, P.x, P.y);
}

// Moves P by d towards the nearest point of the segment, and past it when d exceeds the distance:
// P(1, 3) over (0, 0)-(4, 0) with d = 1 gives (1, 2). A point on the segment has no direction to
// move in, so the result is undefined.
TVector2 PktZurStrecke(const TVector2& P, double d, const TVector2& A, const TVector2& B)
{
    const TVector2 N = NaechsterPktXY(A.x, A.y, B.x, B.y, P.x, P.y);
    const double L = P.AbstandVon(N);
    if (L == 0) {
        TVector2 bad;
        bad.InitBad();
        return bad;
    }
    return {P.x + d / L * (N.x - P.x), P.y + d / L * (N.y - P.y)};
}

bool PktImRadius(const TVector2& P, const TVector2& Q, double r)
{
    return P.AbstandVon(Q) <= r + 0.01;
}

// ---------------------------------------------------------------------------------------------
// Tests on segments and circles
// ---------------------------------------------------------------------------------------------

bool PktAufStrecke(const TVector2& P, const TVector2& A, const TVector2& B, double tol)
{
    if (istPktGleichTol(P, A, tol) || istPktGleichTol(P, B, tol)) return true;
    const TVector2 d = B - A;
    const TVector2 w = P - A;
    // The cross product is the length of A-B times the distance of P from the line, so the
    // permitted offset shrinks as the segment grows: a product of 0.1 means 0.01 off at length 10.
    if (!istNullTol(KreuzProd(d, w), tol)) return false;
    double s = cUndef;
    if (notNullDefTol(d.x, tol))
        s = w.x / d.x;
    else if (notNullDefTol(d.y, tol))
        s = w.y / d.y;
    return istZwischen(s, 0, 1);
}

// The sense of direction does not matter: 0 degrees is accepted within 0.2 and 180 degrees within
// 0.5. A segment without length counts as parallel, because WinkelRad answers 0 for it.
bool StreckenParallel(const TVector2& A, const TVector2& B, const TVector2& C, const TVector2& D)
{
    const double w = std::abs(WinkelDeg(B - A, D - C));
    return GleichTol(w, 0, 0.2) || GleichTol(w, 180, 0.5);
}

namespace {

// Both ends P, Q have their feet on the segment A-B.
bool FuesseAufStrecke(const TVector2& P, const TVector2& Q, const TVector2& A, const TVector2& B)
{
    return PktAufStrecke(LotFusspunkt(P, A, B), A, B, 0.01) &&
           PktAufStrecke(LotFusspunkt(Q, A, B), A, B, 0.01);
}

} // namespace

// Judges by the perpendicular feet alone, not by the distance between the segments: (2, 5)-(4, 5)
// projects into (0, 0)-(10, 0), so the result is false although they lie 5 apart.
bool NichtEnthalten(const TVector2& A, const TVector2& B, const TVector2& C, const TVector2& D)
{
    return !(FuesseAufStrecke(A, B, C, D) || FuesseAufStrecke(C, D, A, B));
}

// Codes, for radii 5 and 2: 1 two crossings (distance 6), 2 touching from outside (7), 3 one
// inside the other (1), 4 touching from inside (3), 5 inside with a common centre (0), 6 apart
// (8). Touching is compared exactly, and identical circles with a positive radius give 4.
int KreisLage(const TVector2& M1, const TVector2& M2, double r1, double r2)
{
    const double e = M1.AbstandVon(M2);
    if (e > std::abs(r1 - r2) && e < r1 + r2) return 1;
    if (e == r1 + r2) return 2;
    if (std::abs(r2 - r1) > e) return istPktGleichTol(M1, M2, 0.001) && r1 != r2 ? 5 : 3;
    if (std::abs(r2 - r1) == e) return 4;
    return 6;
}

// ---------------------------------------------------------------------------------------------
// Polygons
// ---------------------------------------------------------------------------------------------

TSegment2 VersatzLinie(const TSegment2& S, const TVector2& P, double d, double a)
{
    // Angle of S measured with the y axis pointing down, as on the screen.
    double h = 0;
    if (S.A.x != S.B.x)
        h = std::atan2(S.A.y - S.B.y, S.B.x - S.A.x);
    else
        h = S.A.y > S.B.y ? cPi / 2 : -cPi / 2;
    // With a = 0 the new segment runs in the direction of S; a = -pi/2 turns it to the left of S
    // with the y axis up. For S = (0, 0)-(1, 0), P = (0, 0) and d = 2 that ends at (0, 2).
    return {P, {P.x + d * std::cos(h + a), P.y - d * std::sin(h + a)}};
}

namespace {

// Consecutive edges whose directions differ by less than this (sine of the angle) give offset
// lines whose crossing is numerically meaningless.
constexpr double cParallelSinus = 1e-9;

} // namespace

// Keeps the number and order of corners. With links set, a counterclockwise polygon shrinks: the
// square from (0, 0) to (4, 4) with d = 1 becomes the one from (1, 1) to (3, 3). src and dst must
// be different objects, because edges are read from src while dst is being changed.
void PolygonVersatz(const TRealPolygon& src, TRealPolygon& dst, bool links, double d)
{
    dst = src;
    const size_t n = src.size();
    if (n == 0) return;
    const double e = links ? d : -d;

    // Edge i runs from corner i - 1 (the last corner for i = 0) to corner i; its copy moved by e
    // to the left.
    auto kante = [&](size_t i) { return TSegment2{src[i == 0 ? n - 1 : i - 1], src[i]}; };
    auto versetzt = [&](const TSegment2& E) {
        return TSegment2{VersatzLinie(E, E.A, e, -cPi / 2).B, VersatzLinie(E, E.B, e, -cPi / 2).B};
    };

    // The corner shared by edge 'vor' and edge 'nach' moves to the crossing of their offset
    // copies (S1 and S2 name the order in which the copies are intersected). Where the two edges
    // run on in one line the copies do not cross, and the corner moves with them; a corner between
    // edges that turn back onto themselves stays where it is.
    auto ecke = [&](const TSegment2& vor, const TSegment2& nach, bool nachZuerst, size_t idx) {
        const TSegment2 vorV = versetzt(vor);
        const TSegment2 nachV = versetzt(nach);
        const TVector2 d1 = SegVektor(vor);
        const TVector2 d2 = SegVektor(nach);
        const double l1 = d1.Betrag();
        const double l2 = d2.Betrag();
        // Dividing out both lengths leaves the sine of the angle, so the limit is independent of
        // the size of the edges.
        if (l1 > 0 && l2 > 0 && std::abs(KreuzProd(d1, d2)) <= cParallelSinus * l1 * l2) {
            if (SkalarProd(d1, d2) > 0) dst[idx] = nachV.A;
            return;
        }
        TVector2 X;
        if (SchnittSegGeraden(nachZuerst ? nachV : vorV, nachZuerst ? vorV : nachV, X)) dst[idx] = X;
    };

    for (size_t i = 1; i < n; ++i)
        ecke(kante(i - 1), kante(i), true, i - 1);
    // The last corner joins edge n - 1 with edge 0, the edge that closes the ring, so the loop
    // cannot reach it.
    ecke(kante(n - 1), kante(0), false, n - 1);
}

// Signed area: positive for counterclockwise corners, negative for clockwise ones. A repeated
// first corner at the end adds nothing, so open and closed polygons give the same value.
double PolygonFlaeche(const TRealPolygon& poly)
{
    const size_t n = poly.size();
    if (n < 3) return 0;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const TVector2& p = poly[i == 0 ? n - 1 : i - 1];
        sum += p.x * poly[i].y - p.y * poly[i].x;
    }
    return sum / 2;
}

// Appends the first corner without checking whether the polygon is closed already.
TRealPolygon PolygonSchliessen(const TRealPolygon& poly)
{
    TRealPolygon res = poly;
    if (!res.empty()) res.push_back(res.front());
    return res;
}

bool PktInPolygon(const TVector2& P, const TRealPolygon& poly)
{
    const size_t n = poly.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0; i < n; ++i) {
        const TVector2& pi = poly[i];
        const TVector2& pj = poly[i == 0 ? n - 1 : i - 1];
        // The lower end belongs to the edge and the upper one does not. A ray through a shared
        // corner is thus counted consistently, and horizontal edges drop out before the division
        // by pj.y - pi.y.
        const bool spannt = (pi.y <= P.y && P.y < pj.y) || (pj.y <= P.y && P.y < pi.y);
        // Each edge crossed to the right of P flips the state; an odd number of crossings means
        // inside.
        if (spannt && (pj.x - pi.x) * (P.y - pi.y) / (pj.y - pi.y) > P.x - pi.x) inside = !inside;
    }
    return inside;
}

// Tests the corners of A, not its edges. An empty A gives true.
bool PolygonInPolygon(const TRealPolygon& A, const TRealPolygon& B)
{
    for (const TVector2& p : A)
        if (!PktInPolygon(p, B)) return false;
    return true;
}

// An edge counts only when the foot of P falls on it. For the square (0, 0) to (4, 4), P(-1, -1)
// is not near with d = 2, although the corner is about 1.41 away.
bool PktNaheRand(const TVector2& P, const TRealPolygon& poly, double d)
{
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const double a = AbstandLotStrecke(P, poly[i], poly[(i + 1) % n]);
        if (notBad(a) && a < d) return true;
    }
    return false;
}

namespace {

// Side of every corner relative to the line A-B: 1 all on one side, -1 all on the other (or
// none off the line), 0 mixed or undecided.
int Seite(const TRealPolygon& poly, const TVector2& A, const TVector2& B)
{
    TIntArray werte;
    for (const TVector2& p : poly) {
        const TVector2 v = (LotFusspunkt(p, A, B) - p).VUnit();
        TVector2 u(RoundToDec(v.x, 2), RoundToDec(v.y, 2));
        // A corner on the line has no side and must not influence the result.
        if (istPktGleichTol(u, {0, 0}, 0.001)) continue;
        // For a horizontal line the direction to the foot is vertical; swapping the coordinates
        // puts the sign into x, where it is read next.
        if (u.x == 0) u = {u.y, u.x};
        werte.push_back(static_cast<int32_t>(Trunc(u.x)));
    }
    bool alle1 = true;
    bool alleMinus1 = true;
    for (const int32_t w : werte) {
        alle1 = alle1 && w == 1;
        alleMinus1 = alleMinus1 && w == -1;
    }
    // Has to come before the flags are evaluated, since both are still true when no corner was
    // counted.
    if (werte.empty()) return -1;
    if (alle1) return 1;
    if (alleMinus1) return -1;
    return 0;
}

} // namespace

// Each polygon must keep to one side, but the two sides are not compared: both may lie on the same
// side or on opposite ones.
bool PolygoneEinseitig(const TRealPolygon& poly1, const TRealPolygon& poly2, const TVector2& A,
                       const TVector2& B)
{
    if (istPktGleichTol(A, B, 0.01)) return false;
    return Seite(poly1, A, B) != 0 && Seite(poly2, A, B) != 0;
}

// Checking the corners is enough, because a circle is convex and contains every edge between two
// points inside it. The rim counts as inside.
bool PolygonInKreis(const TRealPolygon& poly, const TVector2& M, double r)
{
    for (const TVector2& p : poly)
        if (!(p.AbstandVon(M) <= r)) return false;
    return true;
}

bool KreisInPolygon(const TVector2& M, double r, const TRealPolygon& poly)
{
    const TRealPolygon closed = PolygonSchliessen(poly);
    if (!PktInPolygon(M, closed)) return false;
    const size_t n = closed.size();
    for (size_t i = 0; i < n; ++i) {
        double t1 = 0;
        double t2 = 0;
        // Equal values mean that the edge only touches the circle, which is allowed. The closing
        // step from the repeated corner to the first has no length and is rejected by
        // SchnittGeradeEllipse.
        if (SchnittGeradeKreis(closed[i], closed[(i + 1) % n], M, r, t1, t2) && t1 != t2 &&
            (istZwischen(t1, 0, 1) || istZwischen(t2, 0, 1)))
            return false;
    }
    // A polygon lying wholly inside the circle also passes the edge test, as its lines meet the
    // circle outside 0 to 1. The area rules it out: a square of side 2 around M has 4, a circle of
    // radius 5 about 78.5.
    return std::abs(PolygonFlaeche(closed)) > KreisFlaeche(r);
}
