// Counting the pixels of one colour in a bitmap (tests of the 3D funnel).
#pragma once

#include "plCanvas.h"

inline int ZaehlePixel(const TPlBitmap& b, TColor c)
{
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            n += b.Pixel(x, y) == c;
    return n;
}
