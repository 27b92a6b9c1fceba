/*
 * Samples the water surface as a grid of pixels and draws its lines from the nearest to the
 * farthest, so that nearer lines hide what lies behind them. The calls must run in the order Init,
 * Berechne, Zeichne: Init sets the projection and empties the horizons, Berechne fills the grid on
 * the workers, and Zeichne passes neighbouring points to Linie. Linie splits a line into pixels,
 * and HorizontPunkt decides for each one by the highest and lowest row drawn so far in its column.
 * These horizons carry over from line to line, so changing the drawing order changes what is
 * hidden.
 */
#include "grWk3dNetz.h"

#include "cmMathe.h"
#include "cmWorker.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Projected pixels are clamped to a band around the picture, so a real point cannot equal this
// marker.
constexpr TPlPoint cKeinPunkt{INT_MIN, INT_MIN};

} // namespace

TWk3dNetz::TWk3dNetz(TPlBitmap& Bmp) : FBmp(Bmp) {}

bool TWk3dNetz::Init(const TVector2& A, const TVector2& B, double zMitte, double Streckung, double Abstand,
                     double Rotation, double Neigung)
{
    FA = A;
    FB = B;
    Darstellung = Wk3DOpt.Darstellung;
    if (!P.Init(A, B, zMitte, Streckung, Abstand, Rotation, Neigung, {0, 0, FBmp.Width(), FBmp.Height()}))
        return false;
    const std::size_t W = static_cast<std::size_t>(std::max(P.W, 0));
    Oben.assign(W, cWk3dLeer);
    Unten.assign(W, cWk3dLeer);
    FAOben.assign(W, cWk3dLeer);
    FAUnten.assign(W, cWk3dLeer);
    return true;
}

bool TWk3dNetz::Berechne(const TWkFunc& Func, double Raster)
{
    Netz.clear();
    double v = 0;
    // A refusal leaves Netz empty, and Zeichne then draws nothing.
    if (Raster == 0 || !PruefeWk3dRaster(FA, FB, Raster, v, nx, ny)) return false;
    // The walk runs from A towards B; row 0 and column 0 lie on the side nearest to the eye.
    const double dx = FB.x < FA.x ? -Raster : Raster, dy = FB.y < FA.y ? -Raster : Raster;
    // Grid points, not cells: 10 by 5 cells need 11 * 6 = 66 points. The full size is set before
    // the workers start, so that no write can move the storage.
    Netz.assign(static_cast<std::size_t>(nx + 1) * (ny + 1), cKeinPunkt);
    // Each task writes its own row i, so the grid needs no lock. Func, however, runs on several
    // threads at once and must allow that.
    TWorkerPool::Instance().ParallelFor(ny + 1, [&](int i) {
        const double y = FA.y + dy * (P.yUmgekehrt ? ny - i : i);
        for (int j = 0; j <= nx; ++j) {
            const double x = FA.x + dx * (P.xUmgekehrt ? nx - j : j);
            TPlPoint q;
            // A point that cannot be projected keeps cKeinPunkt, and Linie leaves out the lines
            // that touch it.
            if (P.Projiziere(x, y, Func(TVector2{x, y}), q)) Punkt(i, j) = q;
        }
    });
    return true;
}

void TWk3dNetz::Zeichne()
{
    if (Netz.empty()) return;
    // The hook runs before the test, so a stop request raised by its events takes effect at once.
    // Netz is tested again because the hook could have emptied it.
    const auto Stop = [this] {
        if (Ereignisse) Ereignisse();
        return Wk3DOpt.Abbrechen || Netz.empty();
    };
    // With the view turned towards the x axis, the columns are what recede from the eye, so they
    // form the outer loop. The front edge, column 0, is drawn before the rest.
    if (P.Spaltenweise) {
        for (int i = 1; i <= ny; ++i)
            Linie(Punkt(i - 1, 0), Punkt(i, 0));
        for (int j = 1; j <= nx; ++j) {
            // Events once per column as well, so that Esc works in this order too.
            if (Stop()) return;
            Linie(Punkt(0, j - 1), Punkt(0, j));
            for (int i = 1; i <= ny; ++i) {
                if (Wk3DOpt.Abbrechen) return;
                Linie(Punkt(i, j - 1), Punkt(i, j));
                Linie(Punkt(i - 1, j), Punkt(i, j));
            }
        }
        return;
    }
    for (int j = 1; j <= nx; ++j)
        Linie(Punkt(0, j - 1), Punkt(0, j));
    for (int i = 1; i <= ny; ++i) {
        if (Stop()) return;
        Linie(Punkt(i - 1, 0), Punkt(i, 0));
        for (int j = 1; j <= nx; ++j) {
            Linie(Punkt(i - 1, j), Punkt(i, j));
            Linie(Punkt(i, j - 1), Punkt(i, j));
        }
    }
}

void TWk3dNetz::Linie(TPlPoint P1, TPlPoint P2)
{
    if (P1 == cKeinPunkt || P2 == cKeinPunkt || Oben.empty()) return;
    const int W = static_cast<int>(Oben.size());
    const int von = std::max(std::min(P1.X, P2.X), 0), bis = std::min(std::max(P1.X, P2.X), W - 1);
    for (int x = von; x <= bis; ++x) {
        // The line is tested against Oben and Unten while its own pixels go into the FA copies.
        // Otherwise a steep line would hide itself: with Oben at 50, its pixel at row 40 would
        // raise the horizon and row 41 would no longer be drawn.
        FAOben[static_cast<std::size_t>(x)] = Oben[static_cast<std::size_t>(x)];
        FAUnten[static_cast<std::size_t>(x)] = Unten[static_cast<std::size_t>(x)];
    }
    long long dx = static_cast<long long>(P2.X) - P1.X, dy = static_cast<long long>(P2.Y) - P1.Y;
    if (std::llabs(dx) > std::llabs(dy)) {
        if (dx < 0) {
            std::swap(P1, P2);
            dx = -dx;
            dy = -dy;
        }
        const int step = dy > 0 ? 1 : -1;
        dy = std::llabs(dy);
        int y = P1.Y;
        HorizontPunkt(P1.X, y);
        // Integer line stepping; e decides when y moves. For dx = 4 and dy = 2, e starts at 0 and
        // y moves by 0, 0, 1, 1, 2 over the five pixels.
        long long e = 2 * dy - dx;
        for (int x = P1.X + 1; x <= P2.X; ++x) {
            if (e > 0) {
                y += step;
                e += 2 * (dy - dx);
            }
            else
                e += 2 * dy;
            HorizontPunkt(x, y);
        }
    }
    else {
        // Steep lines step along y, so that no row is left out. The ends are swapped to walk
        // downward.
        if (dy < 0) {
            std::swap(P1, P2);
            dx = -dx;
            dy = -dy;
        }
        const int step = dx > 0 ? 1 : -1;
        dx = std::llabs(dx);
        int x = P1.X;
        HorizontPunkt(x, P1.Y);
        long long e = 2 * dx - dy;
        for (int y = P1.Y + 1; y <= P2.Y; ++y) {
            if (e > 0) {
                x += step;
                e += 2 * (dx - dy);
            }
            else
                e += 2 * dx;
            HorizontPunkt(x, y);
        }
    }
    // The line is complete, so its extremes now count for the lines that follow.
    for (int x = von; x <= bis; ++x) {
        Oben[static_cast<std::size_t>(x)] = FAOben[static_cast<std::size_t>(x)];
        Unten[static_cast<std::size_t>(x)] = FAUnten[static_cast<std::size_t>(x)];
    }
}

void TWk3dNetz::HorizontPunkt(int x, int y)
{
    if (x < 0 || x >= static_cast<int>(Oben.size())) return;
    const std::size_t k = static_cast<std::size_t>(x);
    const TColor FOben = Wk3DOpt.Farben[TWk3DOpt::FarbeOben], FUnten = Wk3DOpt.Farben[TWk3DOpt::FarbeUnten];
    // The first pixel in a column sets both horizons at once, without waiting for the end of the
    // line. Further pixels of a steep line in this column then count as below it and take the
    // lower colour.
    if (Oben[k] == cWk3dLeer) {
        Oben[k] = Unten[k] = FAOben[k] = FAUnten[k] = y;
        FBmp.SetPixel(x, y, FOben);
    }
    else if (y < Oben[k]) {
        FAOben[k] = std::min(FAOben[k], y);
        FBmp.SetPixel(x, y, FOben);
        if (Darstellung == 2)
            for (int r = std::max(y + 1, 0); r < Oben[k] && r < FBmp.Height(); ++r)
                if (FBmp.Pixel(x, r) != FOben) FBmp.SetPixel(x, r, Wk3DOpt.Farben[TWk3DOpt::FlaecheOben]);
    }
    else if (y > Unten[k]) {
        FAUnten[k] = std::max(FAUnten[k], y);
        FBmp.SetPixel(x, y, FUnten);
        if (Darstellung == 2)
            for (int r = std::min(y - 1, FBmp.Height() - 1); r > Unten[k] && r >= 0; --r)
                if (FBmp.Pixel(x, r) != FUnten) FBmp.SetPixel(x, r, Wk3DOpt.Farben[TWk3DOpt::FlaecheUnten]);
    }
}
