#pragma once
// Plane and space geometry of the plan view, the section views and the reports: vectors, rectangles,
// segments, polygons and the line, circle and polygon algorithms on them.
//
// Coordinates are plane coordinates in metres with the y axis pointing up (north). A point whose
// coordinate holds cUndef counts as undefined. Tolerances are absolute lengths in metres unless a
// routine states an angle.

#include "cmMathe.h"

#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------------------------

struct TVector2 {
    double x = 0;
    double y = 0;

    constexpr TVector2() = default;
    constexpr TVector2(double ax, double ay) : x(ax), y(ay) {}

    // Reads a point from its text form "(x | y)" or "(x|y)". The first character is skipped
    // whatever it is, and so is the last character of the y part. An empty text or a text
    // without "|" gives the undefined point; a coordinate that is no number throws
    // EDateiFehler.
    explicit TVector2(std::string_view vStr);

    void InitBad();
    bool notBad() const;
    bool istBad() const;
    double Betrag() const;
    double AbstandVon(const TVector2& Q) const;
    // Unit vector; (0, 0) for a vector of length <= 1e-12. The factor goes through the
    // single-precision operator below, like every vector-times-factor product.
    TVector2 VUnit() const;
    // "(x | y)", compactly "(x|y)": two decimals with the decimal separator of the session; an
    // undefined coordinate is left empty.
    std::string ToString(bool kompakt = false) const;
    // Both coordinates within 0.001 of 0.
    bool istNull() const;
};

TVector2 operator+(const TVector2& v1, const TVector2& v2);
TVector2 operator-(const TVector2& v1, const TVector2& v2);
// The factor is a 4-byte float: it is rounded to single precision (beyond the float range to an
// infinity) before the multiplication, which itself runs in double precision.
TVector2 operator*(const TVector2& A, double B);
TVector2 operator*(double A, const TVector2& B);
// Equal when both coordinates differ by at most 1e-4.
bool operator==(const TVector2& v1, const TVector2& v2);

struct TVector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr TVector3() = default;
    constexpr TVector3(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

    void InitBad();
    bool istBad() const;
    double Betrag() const;
    double AbstandVon(const TVector3& Q) const;
    TVector2 ToVector2() const;
    // All three coordinates within 0.001 of 0.
    bool istNull() const;
    // The plan point (x, y); z is dropped.
    operator TVector2() const { return ToVector2(); }
};

TVector3 operator+(const TVector3& v1, const TVector3& v2);
TVector3 operator-(const TVector3& v1, const TVector3& v2);
// Single-precision factor as for TVector2.
TVector3 operator*(double A, const TVector3& B);

// With the y axis up a normalised rectangle has Left <= Right and Bottom <= Top.
struct TRealRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    // Both set the sides as given, without ordering them.
    void Init(double L, double T, double R, double B);
    void Init(const TVector2& P, const TVector2& Q);
    void Normalize();
    // Closed rectangle, bounds in either order; false when a value is undefined.
    bool Contains(const TVector2& P) const;
    // Right - Left and Top - Bottom; cUndef when a side is undefined.
    double getWidth() const;
    double getHeight() const;
    TVector2 LeftTop() const { return {Left, Top}; }
    TVector2 RightTop() const { return {Right, Top}; }
    TVector2 LeftBottom() const { return {Left, Bottom}; }
    TVector2 RightBottom() const { return {Right, Bottom}; }
};

// The corners in order; closed implicitly (the last corner joins the first) unless a routine
// says otherwise.
using TRealPolygon = std::vector<TVector2>;

struct TSegment2 {
    TVector2 A;
    TVector2 B;
};

// Row by row.
struct TMatrix3 {
    double a11 = 0, a12 = 0, a13 = 0;
    double a21 = 0, a22 = 0, a23 = 0;
    double a31 = 0, a32 = 0, a33 = 0;
};

// ---------------------------------------------------------------------------------------------
// Points and vectors
// ---------------------------------------------------------------------------------------------

TVector2 Vector2(double x, double y);
TVector3 Vector3(double x, double y, double z);
TVector3 Vector3From2(const TVector2& P, double z);
// The vector from A to B: B - A.
TVector2 VecAB(const TVector2& A, const TVector2& B);
TVector3 VecAB3(const TVector3& A, const TVector3& B);

TSegment2 Segment2(const TVector2& A, const TVector2& B);
TVector2 SegVektor(const TSegment2& S);
bool SegNotBad(const TSegment2& S);
// cUndef when an end is undefined.
double SegLaenge(const TSegment2& S);

TMatrix3 Matrix3(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                 double a32, double a33);
TVector3 MatMulVec3(const TMatrix3& M, const TVector3& v);
// Each component times f, in double precision.
TVector3 MalVec3(double f, const TVector3& v);

double SkalarProd(const TVector2& P, const TVector2& Q);
double KreuzProd(const TVector2& P, const TVector2& Q);

// Both coordinate differences <= 1e-12, or <= tol (a tol of 0 means 1e-12).
bool istPktGleich(const TVector2& P, const TVector2& Q);
bool istPktGleichTol(const TVector2& P, const TVector2& Q, double tol);
bool istPktGleich3(const TVector3& P, const TVector3& Q);
bool istPktGleich3Tol(const TVector3& P, const TVector3& Q, double tol);
// Short names of the same four tests.
inline bool PktGleich(const TVector2& P, const TVector2& Q)
{
    return istPktGleich(P, Q);
}
inline bool PktGleichTol(const TVector2& P, const TVector2& Q, double tol)
{
    return istPktGleichTol(P, Q, tol);
}
inline bool PktGleich3(const TVector3& P, const TVector3& Q)
{
    return istPktGleich3(P, Q);
}
inline bool PktGleich3Tol(const TVector3& P, const TVector3& Q, double tol)
{
    return istPktGleich3Tol(P, Q, tol);
}

// Direction vectors parallel by exact comparison of their ratios; false for Q = (0, 0).
bool istParallel(const TVector2& P, const TVector2& Q);
// Arc cosine in radians with the argument limited to [-1, 1].
double ArcCosSicher(double x);
// Signed angle from P to Q, counter-clockwise positive; 0 when P or Q has length <= 1e-12.
double WinkelRad(const TVector2& P, const TVector2& Q);
double WinkelDeg(const TVector2& P, const TVector2& Q);
// v turned by 90 degrees clockwise, of length 1.
TVector2 NormalVec(const TVector2& v);
// P turned about C by a degrees counter-clockwise.
TVector2 DrehePkt(const TVector2& P, const TVector2& C, double a);
// The point at distance d from A towards B; towards +x when B lies within 0.001 of A.
TVector2 PktInRichtung(const TVector2& A, double d, const TVector2& B);

// ---------------------------------------------------------------------------------------------
// Lines, segments and circles. A parameter t along A -> B names the point A + t (B - A).
// ---------------------------------------------------------------------------------------------

// The line through A, B against the segment C-D: t along A -> B, u along C -> D of the crossing.
// True when the lines are not parallel and 0 <= u <= 1; parallel lines leave t and u untouched.
bool SchnittGeradeStrecke(const TVector2& A, const TVector2& B, const TVector2& C, const TVector2& D,
                          double& t, double& u);
// Crossing point of the line through (x1, y1), (x2, y2) with the line through (x3, y3), (x4, y4);
// false for a degenerate or a parallel pair.
bool SchnittGeraden(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double& x, double& y);
bool SchnittSegGeraden(const TSegment2& S1, const TSegment2& S2, TVector2& P);
// True when the segments cross within both; P is then the crossing point. When the lines cross
// within S2 but outside S1, P becomes the undefined point.
bool SchnittStrecken(const TSegment2& S1, const TSegment2& S2, TVector2& P);
// Parameters t1 <= t2 where the line meets the axis-parallel ellipse (centre M, half axes rx,
// ry); a miss gives false with both parameters cUndef, a degenerate line or ellipse false with
// the parameters untouched.
bool SchnittGeradeEllipse(const TVector2& A, const TVector2& B, const TVector2& M, double rx, double ry,
                          double& t1, double& t2);
bool SchnittGeradeKreis(const TVector2& A, const TVector2& B, const TVector2& M, double r, double& t1,
                        double& t2);

// Foot of the perpendicular from P on the line through A, B; undefined when |AB|^2 < 1e-6.
TVector2 LotFusspunkt(const TVector2& P, const TVector2& A, const TVector2& B);
// Distance to the line; cUndef when the foot is undefined.
double AbstandPktGerade(const TVector2& P, const TVector2& A, const TVector2& B);
// Distance to the foot when the foot lies on the segment (within 0.1), otherwise cUndef.
double AbstandLotStrecke(const TVector2& P, const TVector2& A, const TVector2& B);
// Distance to the segment: perpendicular, or to the nearer end.
double AbstandPktStrecke(const TVector2& P, const TVector2& A, const TVector2& B);
TVector2 NaechsterPktXY(double x1, double y1, double x2, double y2, double px, double py);
TVector2 NaechsterPktStrecke(const TSegment2& S, const TVector2& P);
// The point at distance d from P towards the nearest point N of the segment A-B. When P lies on
// the segment there is no direction and the result is the undefined point.
TVector2 PktZurStrecke(const TVector2& P, double d, const TVector2& A, const TVector2& B);
// Distance of P and Q <= r + 0.01.
bool PktImRadius(const TVector2& P, const TVector2& Q, double r);

// P within tol of an end, or on the segment with |cross product| <= tol. The cross product is not
// divided by the segment's length, so the allowed distance from the line shrinks as it grows.
bool PktAufStrecke(const TVector2& P, const TVector2& A, const TVector2& B, double tol);
// Within 0.2 degrees of the same or 0.5 degrees of the opposite direction; a zero-length segment
// counts as parallel.
bool StreckenParallel(const TVector2& A, const TVector2& B, const TVector2& C, const TVector2& D);
// False when the feet of both ends of one segment lie on the other segment (within 0.01).
bool NichtEnthalten(const TVector2& A, const TVector2& B, const TVector2& C, const TVector2& D);
// 1 cut in two points, 2 touch from outside, 3 one inside the other, 4 touch from inside,
// 5 concentric with different radii, 6 apart.
int KreisLage(const TVector2& M1, const TVector2& M2, double r1, double r2);

// ---------------------------------------------------------------------------------------------
// Polygons
// ---------------------------------------------------------------------------------------------

// A segment from P of length d in the direction of S turned clockwise by a (radians).
TSegment2 VersatzLinie(const TSegment2& S, const TVector2& P, double d, double a);
// dst := the closed polygon src offset by d, to the left of each edge when links is true, to the
// right otherwise; for counter-clockwise corners links = true moves the outline inwards.
void PolygonVersatz(const TRealPolygon& src, TRealPolygon& dst, bool links, double d);
// Signed shoelace area, positive for counter-clockwise corners; 0 for fewer than 3 corners.
double PolygonFlaeche(const TRealPolygon& poly);
// A copy with the first corner appended.
TRealPolygon PolygonSchliessen(const TRealPolygon& poly);
// Even-odd crossing rule; false for fewer than 3 corners.
bool PktInPolygon(const TVector2& P, const TRealPolygon& poly);
// Every corner of A inside B; true for an empty A.
bool PolygonInPolygon(const TRealPolygon& A, const TRealPolygon& B);
// P closer than d to an edge of the closed polygon, with its foot on that edge.
bool PktNaheRand(const TVector2& P, const TRealPolygon& poly, double d);
// Each polygon on one side of the line through A, B. Decides only for lines parallel to an axis.
bool PolygoneEinseitig(const TRealPolygon& poly1, const TRealPolygon& poly2, const TVector2& A,
                       const TVector2& B);
// Every corner within r of M; true for an empty polygon.
bool PolygonInKreis(const TRealPolygon& poly, const TVector2& M, double r);
// Centre inside, no edge crossing the circle, and the polygon's area larger than the circle's.
bool KreisInPolygon(const TVector2& M, double r, const TRealPolygon& poly);
