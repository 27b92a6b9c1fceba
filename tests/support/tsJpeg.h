// tsJpeg: a JPEG file decoded with libjpeg, independently of the program's own picture code.
#pragma once

#include <array>
#include <string>
#include <vector>

struct TJpegBild {
    int Breite = 0, Hoehe = 0;
    std::vector<unsigned char> Rgb; // rows top down, three bytes per pixel
    bool Ok() const { return Breite > 0 && Hoehe > 0; }
    // Red, green and blue of the pixel (x, y); -1 each outside the picture.
    std::array<int, 3> Pixel(int x, int y) const;
};

// The decoded picture; empty (Ok() false) when the file is missing or no valid JPEG.
TJpegBild LeseJpeg(const std::string& fn);
