/*
 * Computes a small picture pixel by pixel, without drawing primitives: sky, soil, a water table
 * sunk towards a well, the well pipe and a frame. Each column first gets the row of its water
 * table, then each pixel passes through layers in which a later colour replaces an earlier one.
 */
#include "dnProgIcon.h"

#include <algorithm>
#include <cmath>

TPlBitmap ProgrammIcon()
{
    constexpr int n = cProgIconGroesse;
    constexpr int gelaende = 13;      // row of the ground surface
    constexpr int ruhewasser = 22;    // row of the undisturbed water table
    constexpr double trichter = 15.0; // depth of the funnel at the well, rows
    constexpr double weite = 20.0;    // half width of the funnel, columns
    constexpr int brunnenL = 22, brunnenR = 26, brunnenUnten = 43, filterOben = 33;
    constexpr TColor himmel = RGBColor(214, 232, 250);
    constexpr TColor boden = RGBColor(196, 158, 102);
    constexpr TColor wasser = RGBColor(52, 116, 196);
    constexpr TColor spiegel = RGBColor(20, 64, 140);
    constexpr TColor rohr = RGBColor(72, 72, 76);
    constexpr TColor filter = RGBColor(150, 150, 156);
    constexpr TColor rahmen = RGBColor(36, 56, 86);

    TPlBitmap b(n, n);
    const double mitte = (brunnenL + brunnenR - 1) / 2.0;
    for (int x = 0; x < n; ++x) {
        // f falls linearly from 1 at the well axis to 0 at 20 columns away; max keeps it at 0
        // beyond that, since the square would otherwise make the table sink again. Squaring gives
        // the curved funnel. With mitte = 23.5, column 13 has f = 0.475 and tisch = 22 + 3 = 25,
        // column 23 has tisch = 36.
        const double f = std::max(0.0, 1.0 - std::abs(x - mitte) / weite);
        const int tisch = ruhewasser + static_cast<int>(std::lround(trichter * f * f));
        for (int y = 0; y < n; ++y) {
            TColor c = himmel;
            if (y >= gelaende) c = y < tisch ? boden : (y == tisch ? spiegel : wasser);
            // The pipe covers columns 22 to 25 and rows 9 to 43, so it stands 4 rows above the
            // ground. Even rows from 34 on take the filter colour, which gives the stripes of the
            // screen.
            if (x >= brunnenL && x < brunnenR && y >= gelaende - 4 && y <= brunnenUnten)
                c = (y >= filterOben && y % 2 == 0) ? filter : rohr;
            // Must stay the last layer, so that the frame lies over sky, soil and water.
            if (x == 0 || y == 0 || x == n - 1 || y == n - 1) c = rahmen;
            b.SetPixel(x, y, c);
        }
    }
    return b;
}
