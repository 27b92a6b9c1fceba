/*
 * Resolves colour values, stores bitmap pixels and supplies the canvas work common to the back
 * ends. A TPlBitmap owns its pixels and a canvas made on demand, either by the one factory shared
 * by the whole program or, failing that, as a recording canvas. Since a canvas is tied to the
 * pixel buffer, it is released before the buffer is replaced, and references to it end there.
 * Colours pass through ColorToRGB on their way into pixels, so system colours are stored as plain
 * RGB.
 */
#include "plCanvas.h"

#include "plRecCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

// The classic Windows colour scheme, by system colour index.
TColor SysColorRGB(int index)
{
    switch (index) {
    case 0:
        return RGBColor(200, 200, 200); // scroll bar
    case 1:
        return RGBColor(0, 0, 0); // desktop
    case 2:
        return RGBColor(153, 180, 209); // active caption
    case 3:
        return RGBColor(191, 205, 219); // inactive caption
    case 4:
        return RGBColor(240, 240, 240); // menu
    case 5:
        return RGBColor(255, 255, 255); // window
    case 6:
        return RGBColor(100, 100, 100); // window frame
    case 7:
        return RGBColor(0, 0, 0); // menu text
    case 8:
        return RGBColor(0, 0, 0); // window text
    case 9:
        return RGBColor(0, 0, 0); // caption text
    case 10:
        return RGBColor(180, 180, 180); // active border
    case 11:
        return RGBColor(244, 247, 252); // inactive border
    case 12:
        return RGBColor(171, 171, 171); // application workspace
    case 13:
        return RGBColor(0, 120, 215); // highlight
    case 14:
        return RGBColor(255, 255, 255); // highlight text
    case 15:
        return RGBColor(240, 240, 240); // button face
    case 16:
        return RGBColor(160, 160, 160); // button shadow
    case 17:
        return RGBColor(109, 109, 109); // grey text
    case 18:
        return RGBColor(0, 0, 0); // button text
    case 19:
        return RGBColor(0, 0, 0); // inactive caption text
    case 20:
        return RGBColor(255, 255, 255); // button highlight
    case 21:
        return RGBColor(105, 105, 105); // 3D dark shadow
    case 22:
        return RGBColor(227, 227, 227); // 3D light
    case 23:
        return RGBColor(0, 0, 0); // info text
    case 24:
        return RGBColor(255, 255, 225); // info background
    // Indexes above 24 give black. This includes clInvalid: as -1 it counts as a system colour
    // with index 255.
    default:
        return RGBColor(0, 0, 0);
    }
}

TBitmapCanvasFactory& CanvasFactory()
{
    // Created at the first call, so a factory can be installed even during static initialisation.
    static TBitmapCanvasFactory f;
    return f;
}

} // namespace

TColor ColorToRGB(TColor c)
{
    if (c == clNone) return clWhite;
    if (IsSysColor(c)) return SysColorRGB(c & 0xFF);
    return c & 0xFFFFFF;
}

// Nothing is clamped: edges 10 and 20 shrunk by 6 become 16 and 14, a width of -2.
void TPlRect::Inflate(int dx, int dy)
{
    Left += dx;
    Top += dy;
    Right -= dx;
    Bottom -= dy;
}

void TPlRect::Offset(int dx, int dy)
{
    Left += dx;
    Right += dx;
    Top += dy;
    Bottom += dy;
}

// ---------------------------------------------------------------------------------------------
// TPlBitmap
// ---------------------------------------------------------------------------------------------

TPlBitmap::TPlBitmap(int width, int height)
{
    SetSize(width, height);
}

// The canvas is not copied, because it draws on the pixels of o; the copy makes its own when
// asked.
TPlBitmap::TPlBitmap(const TPlBitmap& o)
    : PixelFormat(o.PixelFormat), FWidth(o.FWidth), FHeight(o.FHeight), FPixels(o.FPixels)
{
}

TPlBitmap& TPlBitmap::operator=(const TPlBitmap& o)
{
    if (this != &o) {
        // The canvas goes first, while the pixels it was made for still exist; the assignment
        // below may move the buffer.
        FCanvas.reset();
        FWidth = o.FWidth;
        FHeight = o.FHeight;
        FPixels = o.FPixels;
        PixelFormat = o.PixelFormat;
    }
    return *this;
}

// Defined here, where TPlBitmapCanvas is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TPlBitmap::~TPlBitmap() = default;

void TPlBitmap::SetSize(int width, int height)
{
    FCanvas.reset();
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
    // The cast makes the product a size_t, so large pictures do not overflow int. The content
    // turns white even when the size stays the same.
    FPixels.assign(static_cast<std::size_t>(FWidth) * FHeight, ToPixel(clWhite));
}

// Red and blue change places: TColor holds red in the lowest byte, a pixel holds blue there.
// clRed, 0x0000FF, becomes 0xFFFF0000, with the top byte set to full opacity.
std::uint32_t TPlBitmap::ToPixel(TColor c)
{
    TColor rgb = ColorToRGB(c);
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(rgb)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(rgb)) << 8) | static_cast<std::uint32_t>(GetBValue(rgb));
}

// Drops the top byte, so the result lies between 0 and 0xFFFFFF and cannot be mistaken for
// clInvalid.
TColor TPlBitmap::FromPixel(std::uint32_t p)
{
    return RGBColor(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                    static_cast<int>(p & 0xFF));
}

TColor TPlBitmap::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clInvalid;
    return FromPixel(FPixels[static_cast<std::size_t>(y) * FWidth + x]);
}

void TPlBitmap::SetPixel(int x, int y, TColor c)
{
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
    FPixels[static_cast<std::size_t>(y) * FWidth + x] = ToPixel(c);
}

void TPlBitmap::Fill(TColor c)
{
    std::fill(FPixels.begin(), FPixels.end(), ToPixel(c));
}

TPlBitmapCanvas& TPlBitmap::Canvas()
{
    if (!FCanvas) {
        // An empty std::function must not be called, as it would throw std::bad_function_call.
        if (CanvasFactory()) FCanvas = CanvasFactory()(*this);
        // Also covers a factory that returns nullptr, so the dereference below has an object.
        if (!FCanvas) FCanvas = std::make_unique<TPlRecCanvas>(this);
    }
    return *FCanvas;
}

void TPlBitmap::ReleaseCanvas()
{
    // The pen, brush and font settings go with the canvas, and the next call of Canvas() makes a
    // new one.
    FCanvas.reset();
}

void SetBitmapCanvasFactory(TBitmapCanvasFactory f)
{
    // Canvases that already exist are kept; the new factory serves those made from now on.
    CanvasFactory() = std::move(f);
}

// ---------------------------------------------------------------------------------------------
// TPlCanvas
// ---------------------------------------------------------------------------------------------

void TPlCanvas::LineTo(int x, int y)
{
    TPlPoint to{x, y};
    // DoLine needs the old pen position, so FPenPos changes only afterwards; successive calls thus
    // join into one path.
    DoLine(FPenPos, to);
    FPenPos = to;
}

double CanvasRayAngle(const TPlRect& r, TPlPoint p)
{
    // In floating point: the corners of a figure far outside the paint box are large.
    double cx = (static_cast<double>(r.Left) + r.Right) / 2.0;
    double cy = (static_cast<double>(r.Top) + r.Bottom) / 2.0;
    double dx = p.X - cx;
    double dy = cy - p.Y; // screen y grows downwards
    // A point exactly at the centre has no direction and is given angle 0.
    if (dx == 0 && dy == 0) return 0;
    double a = std::atan2(dy, dx) * 180.0 / 3.141592653589793;
    // atan2 gives -180 to 180 degrees, and the lower half is moved up by 360. For a rectangle from
    // (0, 0) to (100, 100), the point (50, 0) gives 90, and (50, 100) gives -90, returned as 270.
    return a < 0 ? a + 360.0 : a;
}
