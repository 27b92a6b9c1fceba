// plRecCanvas: a canvas that keeps the list of its drawing operations, each with the pen, brush
// and font in force when it ran. Tests read the list; pictures that are drawn once and shown or
// printed later are recorded and replayed onto the real surface.
//
// Dump() writes the operations as stable text, one line each, for golden files: a report or a
// plan drawn onto a recording canvas is compared line by line.
//
// Text metrics are a fixed model (no fonts involved): the em of a font is Size x PixelsPerInch /
// 72 pixels, each character is half an em wide, the ascent is one em and the descent a quarter.
#pragma once

#include "plCanvas.h"

#include <memory>
#include <string>
#include <vector>

enum TPlOpKind : std::uint8_t {
    opLine,
    opPolyline,
    opPolygon,
    opRectangle,
    opRoundRect,
    opEllipse,
    opArc,
    opPie,
    opChord,
    opFillRect,
    opFrameRect,
    opFocusRect,
    opTextOut,
    opTextRect,
    opDraw,
    opStretchDraw,
    opSetPixel,
    opClipRect,
    opResetClip
};

struct TPlCanvasOp {
    TPlOpKind Kind = opLine;
    // Line: from and to; Polyline, Polygon: the points; Arc, Pie, Chord: start and end; RoundRect:
    // (corner width, corner height); TextOut, TextRect, Draw, SetPixel: the position.
    std::vector<TPlPoint> Pts;
    TPlRect Rect; // the rectangle of rectangle-based operations
    std::string Text;
    TColor Color = clNone; // SetPixel
    TPlPen Pen;
    TPlBrush Brush;
    TPlFont Font;
    std::shared_ptr<const TPlBitmap> Bitmap; // a copy of the bitmap drawn
};

// Short name of an operation kind ("Line", "TextOut", ...).
const char* OpName(TPlOpKind k);

class TPlRecCanvas : public TPlBitmapCanvas {
  public:
    // With a target bitmap, Pixel and SetPixel act on its pixels (SetPixel is also recorded).
    explicit TPlRecCanvas(TPlBitmap* target = nullptr, int pixelsPerInch = 96);

    std::vector<TPlCanvasOp> Ops;

    // The operations of one kind, in order.
    std::vector<const TPlCanvasOp*> OfKind(TPlOpKind k) const;
    // Runs every recorded operation again on another canvas, with the recorded pen, brush and
    // font; the target's pen, brush and font are those of the last operation afterwards.
    // A surface without pixels (not a TPlBitmapCanvas) gets a set pixel as a one-pixel FillRect in
    // its colour.
    void Replay(TPlCanvas& target) const;
    // The operations as text, one line per operation; a pen, brush or font line goes before the
    // first operation and before each one that runs with another pen, brush or font. Colours as
    // $00BBGGRR, points (x,y), rectangles (left,top,right,bottom), texts in double quotes (with \"
    // and \\ escaped), bitmaps as width x height and a checksum of their pixels. The same drawing
    // gives the same text on every machine.
    std::string Dump() const;

    int PixelsPerInch() const override { return FPpi; }
    int TextWidth(std::string_view s) const override;
    int TextHeight(std::string_view s) const override;
    TPlTextMetric TextMetrics() const override;

    void Polyline(std::span<const TPlPoint> pts) override;
    void Polygon(std::span<const TPlPoint> pts) override;
    void Rectangle(const TPlRect& r) override;
    void RoundRect(const TPlRect& r, int cornerW, int cornerH) override;
    void Ellipse(const TPlRect& r) override;
    void Arc(const TPlRect& r, TPlPoint start, TPlPoint end) override;
    void Pie(const TPlRect& r, TPlPoint start, TPlPoint end) override;
    void Chord(const TPlRect& r, TPlPoint start, TPlPoint end) override;
    void FillRect(const TPlRect& r) override;
    void FrameRect(const TPlRect& r) override;
    void DrawFocusRect(const TPlRect& r) override;
    void TextOut(int x, int y, std::string_view s) override;
    void TextRect(const TPlRect& r, int x, int y, std::string_view s) override;
    void Draw(int x, int y, const TPlBitmap& bmp) override;
    void StretchDraw(const TPlRect& r, const TPlBitmap& bmp) override;
    TColor Pixel(int x, int y) const override;
    void SetPixel(int x, int y, TColor c) override;
    void SetClipRect(const TPlRect& r) override;
    void ResetClip() override;

  protected:
    void DoLine(TPlPoint from, TPlPoint to) override;

  private:
    TPlCanvasOp& Add(TPlOpKind k);
    double Em() const;

    TPlBitmap* FTarget;
    int FPpi;
};
