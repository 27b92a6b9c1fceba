// plCanvas: the drawing surface of the program, without any window toolkit.
//
// The plan view, the soil section, the reports and the self-painted controls draw through a
// TPlCanvas: pen, brush and font are public state that every drawing operation reads at the
// moment it runs (as on the Windows canvas the drawings were designed for). Coordinates are whole
// pixels, x to the right and y downwards; a rectangle includes its left and top edge and excludes
// its right and bottom edge.
//
// Colours are the Windows colour values ($00BBGGRR). Negative values with the high byte $FF are
// system colours (button face, window, ...), resolved to RGB by ColorToRGB; clNone marks "no
// colour".
//
// TPlCanvas holds only what every surface can honour, a printer or a PDF page included. Reading
// and writing single pixels needs a picture in memory: that is TPlBitmapCanvas, the canvas of a
// TPlBitmap.
//
// Back ends: TPlRecCanvas (plRecCanvas.h) records the operations (tests, golden files, and
// pictures that are replayed later); TQtCanvas (ui/plQtCanvas.h) paints through QPainter, and
// TQtBitmapCanvas on the pixels of a bitmap.
#pragma once

#include "cmString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------------------------

using TColor = std::int32_t;

constexpr TColor RGBColor(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(TColor c)
{
    return c & 0xFF;
}
constexpr int GetGValue(TColor c)
{
    return (c >> 8) & 0xFF;
}
constexpr int GetBValue(TColor c)
{
    return (c >> 16) & 0xFF;
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
// What a pixel read outside a bitmap gives.
inline constexpr TColor clInvalid = -1;

// System colours: $FF000000 plus the Windows colour index.
constexpr TColor SysColor(int index)
{
    return static_cast<TColor>(0xFF000000u | static_cast<unsigned>(index));
}
inline constexpr TColor clScrollBar = SysColor(0);
inline constexpr TColor clBackground = SysColor(1);
inline constexpr TColor clActiveCaption = SysColor(2);
inline constexpr TColor clMenu = SysColor(4);
inline constexpr TColor clWindow = SysColor(5);
inline constexpr TColor clWindowFrame = SysColor(6);
inline constexpr TColor clMenuText = SysColor(7);
inline constexpr TColor clWindowText = SysColor(8);
inline constexpr TColor clHighlight = SysColor(13);
inline constexpr TColor clHighlightText = SysColor(14);
inline constexpr TColor clBtnFace = SysColor(15);
inline constexpr TColor clBtnShadow = SysColor(16);
inline constexpr TColor clGrayText = SysColor(17);
inline constexpr TColor clBtnText = SysColor(18);
inline constexpr TColor clBtnHighlight = SysColor(20);
inline constexpr TColor cl3DDkShadow = SysColor(21);
inline constexpr TColor cl3DLight = SysColor(22);
inline constexpr TColor clInfoText = SysColor(23);
inline constexpr TColor clInfoBk = SysColor(24);

constexpr bool IsSysColor(TColor c)
{
    return (static_cast<std::uint32_t>(c) & 0xFF000000u) == 0xFF000000u;
}
// The RGB value of a colour: system colours resolved to the classic Windows scheme (button face
// $F0F0F0, window white, texts black ...), clNone to white, RGB colours unchanged (high byte
// dropped).
TColor ColorToRGB(TColor c);

// ---------------------------------------------------------------------------------------------
// Geometry, pens, brushes and fonts
// ---------------------------------------------------------------------------------------------

struct TPlPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPlPoint&, const TPlPoint&) = default;
};

struct TPlRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPlPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    // Shrinks by dx and dy on each side (negative values widen).
    void Inflate(int dx, int dy);
    void Offset(int dx, int dy);
    friend bool operator==(const TPlRect&, const TPlRect&) = default;
};

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// How the pen combines with what is on the surface: copy, invert the surface, xor, xor inverted.
enum TPenMode : std::uint8_t { pmCopy, pmNot, pmXor, pmNotXor };
enum TBrushStyle : std::uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

// Font style bits, the same as in the font texts of the settings file.
enum TFontStyleBit : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TPlPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    friend bool operator==(const TPlPen&, const TPlPen&) = default;
};

class TPlBitmap;

struct TPlBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    // A pattern brush: the bitmap repeated over the surface from its origin (Style and Color are
    // then not used for filling). nullptr for a plain brush.
    std::shared_ptr<const TPlBitmap> Bitmap;
    friend bool operator==(const TPlBrush&, const TPlBrush&) = default;
};

struct TPlFont {
    std::string Name = "Segoe UI";
    int Size = 9;           // points
    std::uint8_t Style = 0; // TFontStyleBit bits
    TColor Color = clBlack;
    int Orientation = 0; // direction of the text line, tenths of a degree counter-clockwise
    friend bool operator==(const TPlFont&, const TPlFont&) = default;

    auto Felder() const { return std::tie(Name, Size, Style, Color, Orientation); }
};

struct TPlTextMetric {
    int Height = 0; // ascent + descent
    int Ascent = 0;
    int Descent = 0;
    int AveCharWidth = 0;
};

// ---------------------------------------------------------------------------------------------
// Bitmaps
// ---------------------------------------------------------------------------------------------

class TPlCanvas;
class TPlBitmapCanvas;

enum TPixelFormat : std::uint8_t { pf24bit, pf32bit };

// A picture in memory with pixel access. The pixels are stored row by row, each as $FFRRGGBB
// (the layout of 32-bit images on the screen side, so the Qt layer paints on them directly);
// Pixel/SetPixel speak TColor. The bitmap's Canvas() draws on the pixels through the canvas
// factory that the Qt layer installs at start (SetBitmapCanvasFactory); without one, the canvas
// records the drawing operations and reaches only the pixels through Pixel/SetPixel.
class TPlBitmap {
  public:
    TPlBitmap() = default;
    TPlBitmap(int width, int height);
    TPlBitmap(const TPlBitmap& o);
    TPlBitmap& operator=(const TPlBitmap& o);
    ~TPlBitmap();

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
    // New size; the content becomes white. Any canvas handed out before is released.
    void SetSize(int width, int height);
    TPixelFormat PixelFormat = pf32bit;

    TColor Pixel(int x, int y) const;      // clInvalid outside
    void SetPixel(int x, int y, TColor c); // ignored outside
    void Fill(TColor c);
    std::uint32_t* ScanLine(int y) { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
    const std::uint32_t* ScanLine(int y) const
    {
        return FPixels.data() + static_cast<std::size_t>(y) * FWidth;
    }

    // The canvas drawing on this bitmap (created on first use, valid until SetSize or the end).
    TPlBitmapCanvas& Canvas();
    // Ends drawing on the canvas so that every operation so far has reached the pixels.
    void ReleaseCanvas();

    static std::uint32_t ToPixel(TColor c);
    static TColor FromPixel(std::uint32_t p);

  private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint32_t> FPixels;
    std::unique_ptr<TPlBitmapCanvas> FCanvas; // declared last: released before the pixels
};

using TBitmapCanvasFactory = std::function<std::unique_ptr<TPlBitmapCanvas>(TPlBitmap&)>;
// Installs the maker of bitmap canvases (nullptr: recording canvases).
void SetBitmapCanvasFactory(TBitmapCanvasFactory f);

// ---------------------------------------------------------------------------------------------
// The canvas
// ---------------------------------------------------------------------------------------------

class TPlCanvas : public TTextMeasure {
  public:
    TPlPen Pen;
    TPlBrush Brush;
    TPlFont Font;

    TPlCanvas() = default;
    TPlCanvas(const TPlCanvas&) = delete;
    TPlCanvas& operator=(const TPlCanvas&) = delete;
    ~TPlCanvas() override = default;

    // Pixels per inch of the surface (font sizes in points become pixels with it).
    virtual int PixelsPerInch() const = 0;

    // Text extents in the current font (UTF-8 text).
    int TextWidth(std::string_view s) const override = 0;
    virtual int TextHeight(std::string_view s) const = 0;
    virtual TPlTextMetric TextMetrics() const = 0;

    // Lines: the pen position moves to the end point; LineTo leaves the end pixel out.
    void MoveTo(int x, int y) { FPenPos = {x, y}; }
    void LineTo(int x, int y);
    TPlPoint PenPos() const { return FPenPos; }
    virtual void Polyline(std::span<const TPlPoint> pts) = 0;
    // Closed polygon, outlined with the pen and filled (alternate rule) with the brush.
    virtual void Polygon(std::span<const TPlPoint> pts) = 0;

    // Outline with the pen, inside with the brush.
    virtual void Rectangle(const TPlRect& r) = 0;
    virtual void RoundRect(const TPlRect& r, int cornerW, int cornerH) = 0;
    virtual void Ellipse(const TPlRect& r) = 0;
    // Part of the ellipse in r, counter-clockwise (as seen on the screen) from the ray from its
    // centre through start to the ray through end; start and end on one ray give the whole
    // ellipse. Pie closes the arc to the centre, Chord with a straight line, both filled.
    virtual void Arc(const TPlRect& r, TPlPoint start, TPlPoint end) = 0;
    virtual void Pie(const TPlRect& r, TPlPoint start, TPlPoint end) = 0;
    virtual void Chord(const TPlRect& r, TPlPoint start, TPlPoint end) = 0;

    // Brush only: the whole rectangle filled; a frame of one pixel in the brush colour.
    virtual void FillRect(const TPlRect& r) = 0;
    virtual void FrameRect(const TPlRect& r) = 0;
    // Dotted one-pixel frame of the keyboard focus, in the pen colour.
    virtual void DrawFocusRect(const TPlRect& r) = 0;

    // Text with its top-left corner at (x, y), in the font colour, rotated about (x, y) by
    // Font.Orientation. Unless the brush style is bsClear, the text's box is filled with the brush
    // colour first.
    virtual void TextOut(int x, int y, std::string_view s) = 0;
    // TextOut clipped to r; unless the brush is bsClear, r is filled first.
    virtual void TextRect(const TPlRect& r, int x, int y, std::string_view s) = 0;

    virtual void Draw(int x, int y, const TPlBitmap& bmp) = 0;
    virtual void StretchDraw(const TPlRect& r, const TPlBitmap& bmp) = 0;

    // Drawing restricted to r until ResetClip.
    virtual void SetClipRect(const TPlRect& r) = 0;
    virtual void ResetClip() = 0;

  protected:
    // LineTo from FPenPos; the pen position is updated by LineTo.
    virtual void DoLine(TPlPoint from, TPlPoint to) = 0;

  private:
    TPlPoint FPenPos;
};

// A canvas over a picture in memory: besides drawing, single pixels can be read and written.
// Derived virtually from TPlCanvas, so that a back end can add pixels to its drawing canvas.
class TPlBitmapCanvas : public virtual TPlCanvas {
  public:
    // Pixel of the surface; clInvalid outside it (or where nothing can be read).
    virtual TColor Pixel(int x, int y) const = 0;
    // Sets one pixel to c (system colours resolved); ignored outside.
    virtual void SetPixel(int x, int y, TColor c) = 0;
};

// State of a grid cell while it is painted.
enum TGridDrawStateBit : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

// Angle in degrees, 0 to 360, of the ray from the centre of r through p: counter-clockwise as seen
// on the screen, 0 pointing to the right.
double CanvasRayAngle(const TPlRect& r, TPlPoint p);
