// plQtCanvas: the canvas over QPainter, and the conversions between the canvas' colours, fonts
// and bitmaps and Qt's.
#pragma once

#include "plCanvas.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <memory>

QColor ToQColor(TColor c);
// RGB value of a Qt colour (alpha dropped).
TColor FromQColor(const QColor& c);
// The font at its point size; name, style bits. The colour is not part of a QFont.
QFont ToQFont(const TPlFont& f);
TPlFont FromQFont(const QFont& f, TColor color);
// The brush: a texture of its bitmap for a pattern brush, else colour and style.
QBrush ToQBrush(const TPlBrush& b);
// A copy of the bitmap as an image (32 bits per pixel) and back.
QImage ImageOfBitmap(const TPlBitmap& bmp);
// An image over the bitmap's own pixels, without a copy: valid while the bitmap keeps its size.
QImage ImageOverBitmap(const TPlBitmap& bmp);
void BitmapFromImage(const QImage& img, TPlBitmap& bmp);

// The canvas over any painter: a widget, a printer page, a PDF page. No pixel access (see
// TQtBitmapCanvas).
class TQtCanvas : public virtual TPlCanvas {
  public:
    // Draws through a painter that the caller keeps active (a paint event, a printer page).
    explicit TQtCanvas(QPainter& painter);
    // Draws directly on the pixels of a bitmap (the bitmap must outlive the canvas).
    explicit TQtCanvas(TPlBitmap& bmp);
    ~TQtCanvas() override;

    QPainter& Painter() { return *FPainter; }
    // Makes bitmaps draw through Qt canvases (called once at start, and by tests).
    static void InstallBitmapCanvas();

    int PixelsPerInch() const override;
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
    void SetClipRect(const TPlRect& r) override;
    void ResetClip() override;

  protected:
    void DoLine(TPlPoint from, TPlPoint to) override;
    // Pen mode "copy" on the painter (pictures and single pixels).
    void ApplyCopyMode();
    TPlBitmap* Bitmap() const { return FBitmap; }

  private:
    // Pen, brush and pen mode of the canvas onto the painter (shapes); text and pictures use
    // ApplyText / plain copying.
    void ApplyShape();
    void ApplyFont() const;
    // Angles in 1/16 degree for QPainter's arcs from the canvas' rays.
    void ArcAngles(const TPlRect& r, TPlPoint start, TPlPoint end, int& a16, int& span16) const;

    std::unique_ptr<QImage> FImage; // over the bitmap's pixels
    std::unique_ptr<QPainter> FOwnPainter;
    QPainter* FPainter;
    TPlBitmap* FBitmap = nullptr;
    mutable TPlFont FAppliedFont;
    mutable bool FFontApplied = false;
};

// The canvas of a bitmap: draws on its pixels and reads and writes single pixels. Bitmaps get it
// through TPlBitmap::Canvas() once InstallBitmapCanvas has run.
class TQtBitmapCanvas final : public TQtCanvas, public TPlBitmapCanvas {
  public:
    // The bitmap must outlive the canvas.
    explicit TQtBitmapCanvas(TPlBitmap& bmp);

    TColor Pixel(int x, int y) const override;
    void SetPixel(int x, int y, TColor c) override;
};
