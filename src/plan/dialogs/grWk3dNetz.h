// grWk3dNetz: the net of the 3D drawdown funnel on a bitmap: the water surface sampled on a square
// grid (on the worker pool; the grid equals the sequential one), then drawn line by line with the
// floating-horizon hidden-line method, optionally as a coloured surface.
//
// One drawing's state (projection, grid, horizons) is a TWk3dNetz owned by the call. Workers only
// evaluate the drawdown function and the projection; the bitmap is drawn on the calling thread,
// which runs the hook Ereignisse once per row (and per column in column order) so that the Qt
// layer can process events and a stop request (TWk3DOpt.Abbrechen) ends the net.
#pragma once

#include "grTypes.h"
#include "grWk3dCalc.h"
#include "plCanvas.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

// A horizon column in which nothing has been drawn yet.
inline constexpr std::int32_t cWk3dLeer = INT32_MIN;

class TWk3dNetz {
  public:
    explicit TWk3dNetz(TPlBitmap& Bmp);

    // The projection and four empty horizons of the picture's width (the bitmap's rectangle).
    bool Init(const TVector2& A, const TVector2& B, double zMitte, double Streckung, double Abstand,
              double Rotation, double Neigung);
    // The grid of the surface with grid width Raster; false (no grid) when the grid check fails.
    bool Berechne(const TWkFunc& Func, double Raster);
    // The lines of the net in the order of the view; ends at once on a stop request.
    void Zeichne();
    // One line tested against the horizons as they were before it.
    void Linie(TPlPoint P1, TPlPoint P2);
    // One pixel against the floating horizon.
    void HorizontPunkt(int x, int y);

    TPlPoint& Punkt(int i, int j) { return Netz[static_cast<std::size_t>(i) * (nx + 1) + j]; }

    TWk3dProjektion P;
    int nx = 0, ny = 0;
    std::vector<TPlPoint> Netz; // row i, column j; X = INT_MIN where no pixel exists
    std::uint8_t Darstellung = 1;
    std::function<void()> Ereignisse;
    std::vector<std::int32_t> Oben, Unten;

  private:
    TPlBitmap& FBmp;
    TVector2 FA, FB;
    std::vector<std::int32_t> FAOben, FAUnten;
};
