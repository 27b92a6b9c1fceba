// grWk3dCalc: the perspective of the 3D drawdown funnel ("Absenktrichter"): the check of the grid
// size, the rotation matrix, the reference heights and the projection of a plan point with its
// height to a pixel. Plain code: the 3D view and the report pictures both reach it.
//
// One drawing's projection is a TWk3dProjektion owned by the caller. Heights are metres relative
// to the rest-water level, positive upward.
#pragma once

#include "cmGeo.h"
#include "plCanvas.h"

#include <array>

// Grid check: Raster <= 0 (or no number) gives false with Vorschlag unchanged; otherwise nx, ny :=
// the rounded counts of cells along x and y, true when neither exceeds 1000, else Vorschlag := the
// larger of the two widths |dx| / 1000, |dy| / 1000 rounded up to one significant digit. Counts
// that would not fit are not rounded (false, nx = ny = -1).
bool PruefeWk3dRaster(const TVector2& A, const TVector2& B, double Raster, double& Vorschlag, int& nx,
                      int& ny);
bool PruefeWk3dRaster(const TVector2& A, const TVector2& B, double Raster, double& Vorschlag);

using TWk3dMatrix = std::array<std::array<double, 3>, 3>;
// The rotation by Rotation degrees about the vertical, then the tilt by Neigung degrees about the
// picture's horizontal axis.
TWk3dMatrix Wk3dMatrix(double Rotation, double Neigung);
// Rotation brought into [0, 360).
double Wk3dRotation(double Rotation);

// The reference heights kept between drawings: rest-water depth, pit bottom, aquitard (an
// undefined aquitard becomes the plan view's well depth + 1).
void SetzeWk3dBezugshoehen(double TSp, double tSohle, double TSt);
double Wk3dTSp();
double Wk3dTSt();
double Wk3dSohle();
// Default depth of the z axis: the aquitard when it is neither 0 nor undefined, else the plan
// view's well depth + TSp.
double Wk3dZAchseVorgabe();

class TWk3dProjektion {
  public:
    // False (nothing can be drawn) when A equals B, a value is no number, or the picture is
    // narrower than 100 pixels.
    bool Init(const TVector2& A, const TVector2& B, double zMitte, double Streckung, double Abstand,
              double Rotation, double Neigung, const TPlRect& Bild);
    // The pixel of (x, y, h); false for a point behind the eye or one that gives no number. A
    // height of +1.7e308 (an undefined drawdown, negated) counts as 0. Pixels far outside the
    // picture are kept within a band of a few picture sizes around it.
    bool Projiziere(double x, double y, double h, TPlPoint& P) const;

    TWk3dMatrix M{};
    TVector3 E;
    double yc = 0;
    TPlPoint Mitte;
    double k = 0;
    double s = 1;
    double r = 0;
    bool xUmgekehrt = false, yUmgekehrt = false, Spaltenweise = false;
    int W = 0;

  private:
    int FBand = 0;
};
