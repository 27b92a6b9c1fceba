#include "plRecCanvas.h"

#include "cmAnsi.h"
#include "cmMathe.h"

const char* OpName(TPlOpKind k)
{
    static const char* const names[] = {"Line",        "Polyline",  "Polygon",  "Rectangle", "RoundRect",
                                        "Ellipse",     "Arc",       "Pie",      "Chord",     "FillRect",
                                        "FrameRect",   "FocusRect", "TextOut",  "TextRect",  "Draw",
                                        "StretchDraw", "SetPixel",  "ClipRect", "ResetClip"};
    return k <= opResetClip ? names[k] : "?";
}

TPlRecCanvas::TPlRecCanvas(TPlBitmap* target, int pixelsPerInch) : FTarget(target), FPpi(pixelsPerInch) {}

std::vector<const TPlCanvasOp*> TPlRecCanvas::OfKind(TPlOpKind k) const
{
    std::vector<const TPlCanvasOp*> r;
    for (const auto& op : Ops)
        if (op.Kind == k) r.push_back(&op);
    return r;
}

TPlCanvasOp& TPlRecCanvas::Add(TPlOpKind k)
{
    TPlCanvasOp& op = Ops.emplace_back();
    op.Kind = k;
    op.Pen = Pen;
    op.Brush = Brush;
    op.Font = Font;
    return op;
}

double TPlRecCanvas::Em() const
{
    return Font.Size * static_cast<double>(FPpi) / 72.0;
}

int TPlRecCanvas::TextWidth(std::string_view s) const
{
    return static_cast<int>(Round(static_cast<double>(Utf8Length(s)) * Em() / 2.0));
}

int TPlRecCanvas::TextHeight(std::string_view) const
{
    return TextMetrics().Height;
}

TPlTextMetric TPlRecCanvas::TextMetrics() const
{
    TPlTextMetric m;
    m.Ascent = static_cast<int>(Round(Em()));
    m.Descent = static_cast<int>(Round(Em() / 4.0));
    m.Height = m.Ascent + m.Descent;
    m.AveCharWidth = static_cast<int>(Round(Em() / 2.0));
    return m;
}

void TPlRecCanvas::DoLine(TPlPoint from, TPlPoint to)
{
    Add(opLine).Pts = {from, to};
}

void TPlRecCanvas::Polyline(std::span<const TPlPoint> pts)
{
    Add(opPolyline).Pts.assign(pts.begin(), pts.end());
}

void TPlRecCanvas::Polygon(std::span<const TPlPoint> pts)
{
    Add(opPolygon).Pts.assign(pts.begin(), pts.end());
}

void TPlRecCanvas::Rectangle(const TPlRect& r)
{
    Add(opRectangle).Rect = r;
}

void TPlRecCanvas::RoundRect(const TPlRect& r, int cornerW, int cornerH)
{
    TPlCanvasOp& op = Add(opRoundRect);
    op.Rect = r;
    op.Pts = {{cornerW, cornerH}};
}

void TPlRecCanvas::Ellipse(const TPlRect& r)
{
    Add(opEllipse).Rect = r;
}

void TPlRecCanvas::Arc(const TPlRect& r, TPlPoint start, TPlPoint end)
{
    TPlCanvasOp& op = Add(opArc);
    op.Rect = r;
    op.Pts = {start, end};
}

void TPlRecCanvas::Pie(const TPlRect& r, TPlPoint start, TPlPoint end)
{
    TPlCanvasOp& op = Add(opPie);
    op.Rect = r;
    op.Pts = {start, end};
}

void TPlRecCanvas::Chord(const TPlRect& r, TPlPoint start, TPlPoint end)
{
    TPlCanvasOp& op = Add(opChord);
    op.Rect = r;
    op.Pts = {start, end};
}

void TPlRecCanvas::FillRect(const TPlRect& r)
{
    Add(opFillRect).Rect = r;
}

void TPlRecCanvas::FrameRect(const TPlRect& r)
{
    Add(opFrameRect).Rect = r;
}

void TPlRecCanvas::DrawFocusRect(const TPlRect& r)
{
    Add(opFocusRect).Rect = r;
}

void TPlRecCanvas::TextOut(int x, int y, std::string_view s)
{
    TPlCanvasOp& op = Add(opTextOut);
    op.Pts = {{x, y}};
    op.Text = std::string(s);
}

void TPlRecCanvas::TextRect(const TPlRect& r, int x, int y, std::string_view s)
{
    TPlCanvasOp& op = Add(opTextRect);
    op.Rect = r;
    op.Pts = {{x, y}};
    op.Text = std::string(s);
}

void TPlRecCanvas::Draw(int x, int y, const TPlBitmap& bmp)
{
    TPlCanvasOp& op = Add(opDraw);
    op.Pts = {{x, y}};
    op.Rect = {x, y, x + bmp.Width(), y + bmp.Height()};
    op.Bitmap = std::make_shared<const TPlBitmap>(bmp);
}

void TPlRecCanvas::StretchDraw(const TPlRect& r, const TPlBitmap& bmp)
{
    TPlCanvasOp& op = Add(opStretchDraw);
    op.Rect = r;
    op.Bitmap = std::make_shared<const TPlBitmap>(bmp);
}

TColor TPlRecCanvas::Pixel(int x, int y) const
{
    return FTarget ? FTarget->Pixel(x, y) : clInvalid;
}

void TPlRecCanvas::SetPixel(int x, int y, TColor c)
{
    TPlCanvasOp& op = Add(opSetPixel);
    op.Pts = {{x, y}};
    op.Color = c;
    if (FTarget) FTarget->SetPixel(x, y, c);
}

void TPlRecCanvas::SetClipRect(const TPlRect& r)
{
    Add(opClipRect).Rect = r;
}

void TPlRecCanvas::ResetClip()
{
    Add(opResetClip);
}

void TPlRecCanvas::Replay(TPlCanvas& t) const
{
    for (const auto& op : Ops) {
        t.Pen = op.Pen;
        t.Brush = op.Brush;
        t.Font = op.Font;
        switch (op.Kind) {
        case opLine:
            t.MoveTo(op.Pts[0].X, op.Pts[0].Y);
            t.LineTo(op.Pts[1].X, op.Pts[1].Y);
            break;
        case opPolyline:
            t.Polyline(op.Pts);
            break;
        case opPolygon:
            t.Polygon(op.Pts);
            break;
        case opRectangle:
            t.Rectangle(op.Rect);
            break;
        case opRoundRect:
            t.RoundRect(op.Rect, op.Pts[0].X, op.Pts[0].Y);
            break;
        case opEllipse:
            t.Ellipse(op.Rect);
            break;
        case opArc:
            t.Arc(op.Rect, op.Pts[0], op.Pts[1]);
            break;
        case opPie:
            t.Pie(op.Rect, op.Pts[0], op.Pts[1]);
            break;
        case opChord:
            t.Chord(op.Rect, op.Pts[0], op.Pts[1]);
            break;
        case opFillRect:
            t.FillRect(op.Rect);
            break;
        case opFrameRect:
            t.FrameRect(op.Rect);
            break;
        case opFocusRect:
            t.DrawFocusRect(op.Rect);
            break;
        case opTextOut:
            t.TextOut(op.Pts[0].X, op.Pts[0].Y, op.Text);
            break;
        case opTextRect:
            t.TextRect(op.Rect, op.Pts[0].X, op.Pts[0].Y, op.Text);
            break;
        case opDraw:
            t.Draw(op.Pts[0].X, op.Pts[0].Y, *op.Bitmap);
            break;
        case opStretchDraw:
            t.StretchDraw(op.Rect, *op.Bitmap);
            break;
        case opSetPixel:
            t.SetPixel(op.Pts[0].X, op.Pts[0].Y, op.Color);
            break;
        case opClipRect:
            t.SetClipRect(op.Rect);
            break;
        case opResetClip:
            t.ResetClip();
            break;
        }
    }
}
