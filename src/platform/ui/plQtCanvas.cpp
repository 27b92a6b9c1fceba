/*
 * Translates the canvas' drawing calls into QPainter calls, on a painter of the caller or on one
 * opened over a bitmap's own pixels. The canvas' pen, brush and font are plain values that reach
 * the painter only when something is drawn: shapes go through ApplyShape, text and pictures
 * through ApplyCopyMode, and text through ApplyFont as well. A drawing method therefore must not
 * rely on the state left by the one before. Bitmaps are shared with Qt as rows of 4 bytes per
 * pixel lying directly one after the other.
 */
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPolygon>

#include <cmath>
#include <cstring>
#include <vector>

QColor ToQColor(TColor c)
{
    TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& c)
{
    return RGBColor(c.red(), c.green(), c.blue());
}

QFont ToQFont(const TPlFont& f)
{
    QFont q(Q(f.Name));
    // Qt rejects point sizes of 0 or less, so these become 1.
    q.setPointSize(f.Size > 0 ? f.Size : 1);
    q.setBold(f.Style & fsBold);
    q.setItalic(f.Style & fsItalic);
    q.setUnderline(f.Style & fsUnderline);
    q.setStrikeOut(f.Style & fsStrikeOut);
    return q;
}

TPlFont FromQFont(const QFont& f, TColor color)
{
    TPlFont r;
    r.Name = S(f.family());
    r.Size = f.pointSize() > 0 ? f.pointSize() : static_cast<int>(std::lround(f.pointSizeF()));
    r.Style =
        static_cast<std::uint8_t>((f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) |
                                  (f.underline() ? fsUnderline : 0) | (f.strikeOut() ? fsStrikeOut : 0));
    r.Color = color;
    return r;
}

namespace {

// An image over the bitmap's own pixels (no copy).
QImage WrapBitmap(const TPlBitmap& bmp)
{
    // An empty bitmap gives a null image, before its first row is asked for.
    if (bmp.Empty()) return {};
    // The const pointer makes the image read-only over these pixels: a write through the image
    // would first detach it into a copy. A row of 10 pixels counts as 40 bytes, with no padding.
    return QImage(reinterpret_cast<const uchar*>(bmp.ScanLine(0)), bmp.Width(), bmp.Height(),
                  static_cast<qsizetype>(bmp.Width()) * 4, QImage::Format_RGB32);
}

QRect ToQRect(const TPlRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// The shape rectangle: Qt's outline of a w x h rectangle covers w + 1 pixels, the canvas' covers w.
QRect ShapeRect(const TPlRect& r)
{
    // With Left 0 and Width 10 this passes 9, and a one-pixel outline covers columns 0 to 9.
    return QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
}

QPolygon ToQPolygon(std::span<const TPlPoint> pts)
{
    QPolygon p;
    p.reserve(static_cast<qsizetype>(pts.size()));
    for (const auto& pt : pts)
        p << QPoint(pt.X, pt.Y);
    return p;
}

Qt::PenStyle ToQPenStyle(TPenStyle s)
{
    switch (s) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    // Any style not listed is drawn solid.
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle ToQBrushStyle(TBrushStyle s)
{
    switch (s) {
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    default:
        return Qt::SolidPattern;
    }
}

} // namespace

QBrush ToQBrush(const TPlBrush& b)
{
    // A pattern bitmap wins over colour and style, even over bsClear. The brush gets a copy of the
    // pixels, so it does not depend on the bitmap afterwards.
    if (b.Bitmap != nullptr && !b.Bitmap->Empty()) return QBrush(ImageOfBitmap(*b.Bitmap));
    return QBrush(ToQColor(b.Color), ToQBrushStyle(b.Style));
}

QImage ImageOverBitmap(const TPlBitmap& bmp)
{
    return WrapBitmap(bmp);
}

QImage ImageOfBitmap(const TPlBitmap& bmp)
{
    return WrapBitmap(bmp).copy();
}

void BitmapFromImage(const QImage& img, TPlBitmap& bmp)
{
    // Brings any source format to 4 bytes per pixel first, which the row copy below counts on.
    // Rows are copied singly, so the image's row spacing does not matter.
    QImage src = img.convertToFormat(QImage::Format_RGB32);
    bmp.SetSize(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        std::memcpy(bmp.ScanLine(y), src.constScanLine(y), static_cast<std::size_t>(src.width()) * 4);
}

// ---------------------------------------------------------------------------------------------

TQtCanvas::TQtCanvas(QPainter& painter) : FPainter(&painter) {}

TQtCanvas::TQtCanvas(TPlBitmap& bmp) : FBitmap(&bmp)
{
    if (bmp.Empty()) {
        // Nothing to draw on: a 1 x 1 scratch image keeps the painter valid.
        FImage = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    }
    else {
        // The non-const pointer lets the painter write straight into the bitmap. Address and size
        // are taken once here, so the bitmap must keep its size while the canvas lives.
        FImage =
            std::make_unique<QImage>(reinterpret_cast<uchar*>(bmp.ScanLine(0)), bmp.Width(), bmp.Height(),
                                     static_cast<qsizetype>(bmp.Width()) * 4, QImage::Format_RGB32);
    }
    FOwnPainter = std::make_unique<QPainter>(FImage.get());
    FPainter = FOwnPainter.get();
}

TQtCanvas::~TQtCanvas()
{
    // The painter has to finish before the image it draws on is destroyed.
    if (FOwnPainter) FOwnPainter->end();
}

void TQtCanvas::InstallBitmapCanvas()
{
    SetBitmapCanvasFactory([](TPlBitmap& b) -> std::unique_ptr<TPlBitmapCanvas> {
        return std::make_unique<TQtBitmapCanvas>(b);
    });
}

int TQtCanvas::PixelsPerInch() const
{
    QPaintDevice* d = FPainter->device();
    // A painter that is not active has no device; 96 then stands in.
    return d ? d->logicalDpiY() : 96;
}

int TQtCanvas::TextWidth(std::string_view s) const
{
    // Measures with the canvas' Font rather than the painter's, so the result is right before any
    // text has been drawn, and at the resolution of the device.
    QFontMetrics fm(ToQFont(Font), FPainter->device());
    return fm.horizontalAdvance(Q(s));
}

int TQtCanvas::TextHeight(std::string_view) const
{
    QFontMetrics fm(ToQFont(Font), FPainter->device());
    return fm.height();
}

TPlTextMetric TQtCanvas::TextMetrics() const
{
    QFontMetrics fm(ToQFont(Font), FPainter->device());
    TPlTextMetric m;
    m.Ascent = fm.ascent();
    m.Descent = fm.descent();
    m.Height = fm.height();
    m.AveCharWidth = fm.averageCharWidth();
    return m;
}

void TQtCanvas::ApplyShape()
{
    QPen pen(ToQColor(Pen.Color));
    pen.setStyle(ToQPenStyle(Pen.Style));
    pen.setWidth(Pen.Width > 1 ? Pen.Width : 0); // 0: the one-pixel cosmetic pen
    pen.setJoinStyle(Qt::MiterJoin);
    FPainter->setPen(pen);
    FPainter->setBrush(ToQBrush(Brush));
    FPainter->setRenderHint(QPainter::Antialiasing, false);
    // Starts from normal painting, so a pmXor from an earlier shape does not linger. Drawing the
    // same shape twice with pmXor restores the pixels below it.
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (Pen.Mode) {
    case pmNot:
        mode = QPainter::RasterOp_NotDestination;
        break;
    case pmXor:
        mode = QPainter::RasterOp_SourceXorDestination;
        break;
    case pmNotXor:
        mode = QPainter::RasterOp_NotSourceXorDestination;
        break;
    default:
        break;
    }
    if (mode != FPainter->compositionMode()) FPainter->setCompositionMode(mode);
}

// Without this, text and pictures would be combined with the background by the pen mode that the
// last shape left on the painter.
void TQtCanvas::ApplyCopyMode()
{
    if (FPainter->compositionMode() != QPainter::CompositionMode_SourceOver)
        FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TQtCanvas::ApplyFont() const
{
    // The flag is needed besides the comparison: before the first text FAppliedFont may equal Font
    // although the painter has never received it.
    if (!FFontApplied || !(FAppliedFont == Font)) {
        FPainter->setFont(ToQFont(Font));
        FAppliedFont = Font;
        FFontApplied = true;
    }
}

void TQtCanvas::DoLine(TPlPoint from, TPlPoint to)
{
    ApplyShape();
    FPainter->drawLine(from.X, from.Y, to.X, to.Y);
}

void TQtCanvas::Polyline(std::span<const TPlPoint> pts)
{
    ApplyShape();
    FPainter->drawPolyline(ToQPolygon(pts));
}

void TQtCanvas::Polygon(std::span<const TPlPoint> pts)
{
    ApplyShape();
    // Odd-even filling leaves areas enclosed twice unfilled, such as the centre of a five-pointed
    // star drawn in one line.
    FPainter->drawPolygon(ToQPolygon(pts), Qt::OddEvenFill);
}

void TQtCanvas::Rectangle(const TPlRect& r)
{
    ApplyShape();
    FPainter->drawRect(ShapeRect(r));
}

void TQtCanvas::RoundRect(const TPlRect& r, int cornerW, int cornerH)
{
    ApplyShape();
    // Qt takes radii, the canvas the full width and height of the corner ellipse: 10 becomes 5.
    FPainter->drawRoundedRect(ShapeRect(r), cornerW / 2.0, cornerH / 2.0);
}

void TQtCanvas::Ellipse(const TPlRect& r)
{
    ApplyShape();
    FPainter->drawEllipse(ShapeRect(r));
}

void TQtCanvas::ArcAngles(const TPlRect& r, TPlPoint start, TPlPoint end, int& a16, int& span16) const
{
    // QPainter measures arcs of an ellipse by the angle of the circle it is stretched from; the
    // canvas by the ray from the centre. tan(t) = (rx / ry) tan(theta) turns one into the other.
    const double rx = r.Width() / 2.0;
    const double ry = r.Height() / 2.0;
    auto param = [&](double deg) {
        double th = deg * M_PI / 180.0;
        // For a rectangle of 200 × 100 a ray at 45 degrees becomes atan2(2, 1), about 63.4
        // degrees, or 1015 sixteenths. atan2 keeps the quadrant, which a plain arctangent of the
        // quotient would lose.
        double t = std::atan2(rx * std::sin(th), ry * std::cos(th)) * 180.0 / M_PI;
        return t < 0 ? t + 360.0 : t;
    };
    double t1 = param(CanvasRayAngle(r, start));
    double t2 = param(CanvasRayAngle(r, end));
    double span = t2 - t1;
    // Keeps the span positive, which QPainter draws counter-clockwise. On a circle, 350 to 10
    // degrees gives -340 and so 20 degrees, or 320 sixteenths; equal rays give the full turn.
    if (span <= 1e-9) span += 360.0;
    a16 = static_cast<int>(std::lround(t1 * 16.0));
    span16 = static_cast<int>(std::lround(span * 16.0));
}

void TQtCanvas::Arc(const TPlRect& r, TPlPoint start, TPlPoint end)
{
    ApplyShape();
    int a, s;
    ArcAngles(r, start, end, a, s);
    FPainter->drawArc(ShapeRect(r), a, s);
}

void TQtCanvas::Pie(const TPlRect& r, TPlPoint start, TPlPoint end)
{
    ApplyShape();
    int a, s;
    ArcAngles(r, start, end, a, s);
    FPainter->drawPie(ShapeRect(r), a, s);
}

void TQtCanvas::Chord(const TPlRect& r, TPlPoint start, TPlPoint end)
{
    ApplyShape();
    int a, s;
    ArcAngles(r, start, end, a, s);
    FPainter->drawChord(ShapeRect(r), a, s);
}

void TQtCanvas::FillRect(const TPlRect& r)
{
    ApplyShape();
    // Uses the full rectangle and not ShapeRect, because a fill covers exactly the given width.
    // ApplyShape still matters, since the pen mode applies to the fill too.
    FPainter->fillRect(ToQRect(r), ToQBrush(Brush));
}

// Draws a one-pixel frame in the brush's colour, whatever pen and pen mode are set. The pen put on
// the painter here may stay, as ApplyShape replaces it for the next shape.
void TQtCanvas::FrameRect(const TPlRect& r)
{
    ApplyCopyMode();
    FPainter->setBrush(Qt::NoBrush);
    FPainter->setPen(QPen(ToQColor(Brush.Color), 0));
    FPainter->drawRect(ShapeRect(r));
}

void TQtCanvas::DrawFocusRect(const TPlRect& r)
{
    ApplyCopyMode();
    FPainter->setBrush(Qt::NoBrush);
    FPainter->setPen(QPen(ToQColor(Pen.Color), 0, Qt::DotLine));
    FPainter->drawRect(ShapeRect(r));
}

void TQtCanvas::TextOut(int x, int y, std::string_view s)
{
    ApplyCopyMode();
    // Must come before save(): restore() would otherwise take the font back while FAppliedFont
    // still records it as applied.
    ApplyFont();
    const QString text = Q(s);
    QFontMetrics fm(FPainter->font(), FPainter->device());
    FPainter->save();
    FPainter->translate(x, y);
    // Orientation counts tenths of a degree counter-clockwise, while Qt turns clockwise: 900
    // becomes -90 and the text runs upwards. The translation before it makes (x, y) the pivot.
    if (Font.Orientation != 0) FPainter->rotate(-Font.Orientation / 10.0);
    if (Brush.Style != bsClear)
        FPainter->fillRect(QRect(0, 0, fm.horizontalAdvance(text), fm.height()), ToQColor(Brush.Color));
    FPainter->setPen(ToQColor(Font.Color));
    // drawText expects the baseline, the canvas gives the top edge of the text, so the ascent is
    // added.
    FPainter->drawText(0, fm.ascent(), text);
    FPainter->restore();
}

void TQtCanvas::TextRect(const TPlRect& r, int x, int y, std::string_view s)
{
    ApplyCopyMode();
    ApplyFont();
    const QString text = Q(s);
    QFontMetrics fm(FPainter->font(), FPainter->device());
    FPainter->save();
    // Narrows a clip that is already set instead of widening it to r; restore() brings the earlier
    // clip back.
    FPainter->setClipRect(ToQRect(r), FPainter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // Fills all of r, where TextOut fills just the extent of the text.
    if (Brush.Style != bsClear) FPainter->fillRect(ToQRect(r), ToQColor(Brush.Color));
    FPainter->setPen(ToQColor(Font.Color));
    FPainter->drawText(x, y + fm.ascent(), text);
    FPainter->restore();
}

void TQtCanvas::Draw(int x, int y, const TPlBitmap& bmp)
{
    if (bmp.Empty()) return;
    ApplyCopyMode();
    // The image borrows the bitmap's pixels, which is enough as it is needed for this call alone.
    FPainter->drawImage(QPoint(x, y), WrapBitmap(bmp));
}

void TQtCanvas::StretchDraw(const TPlRect& r, const TPlBitmap& bmp)
{
    if (bmp.Empty()) return;
    ApplyCopyMode();
    FPainter->drawImage(ToQRect(r), WrapBitmap(bmp));
}

TQtBitmapCanvas::TQtBitmapCanvas(TPlBitmap& bmp) : TQtCanvas(bmp) {}

TColor TQtBitmapCanvas::Pixel(int x, int y) const
{
    // Needs no painter, because drawing goes directly into the bitmap's pixels.
    return Bitmap()->Pixel(x, y);
}

// Writes through the painter, so the clip applies, but in copy mode, so the pen mode does not.
void TQtBitmapCanvas::SetPixel(int x, int y, TColor c)
{
    ApplyCopyMode();
    Painter().setPen(QPen(ToQColor(c), 0));
    Painter().drawPoint(x, y);
}

void TQtCanvas::SetClipRect(const TPlRect& r)
{
    // Replaces an earlier clip rather than intersecting with it.
    FPainter->setClipRect(ToQRect(r));
}

void TQtCanvas::ResetClip()
{
    FPainter->setClipping(false);
}
