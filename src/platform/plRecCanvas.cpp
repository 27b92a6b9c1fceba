/*
 * Turns drawing calls into entries in Ops, and that list back into drawing calls or text. The
 * drawing methods go through Add(), which stamps the current pen, brush and font on a new entry,
 * and then fill in the fields their kind needs. Replay() and OpText() read those fields back by
 * kind, so all three places must agree on what Pts, Rect, Text and Bitmap hold. The text
 * measurements build on Em(). The optional target bitmap is touched only by Pixel() and
 * SetPixel(); the other operations are just recorded.
 */
#include "plRecCanvas.h"

#include "cmAnsi.h"
#include "cmMathe.h"

#include <cstdio>

const char* OpName(TPlOpKind k)
{
    // Indexed by the enum value, so the names must stay in the order of TPlOpKind. The bound check
    // below relies on opResetClip being the last kind.
    static const char* const names[] = {"Line",        "Polyline",  "Polygon",  "Rectangle", "RoundRect",
                                        "Ellipse",     "Arc",       "Pie",      "Chord",     "FillRect",
                                        "FrameRect",   "FocusRect", "TextOut",  "TextRect",  "Draw",
                                        "StretchDraw", "SetPixel",  "ClipRect", "ResetClip"};
    return k <= opResetClip ? names[k] : "?";
}

TPlRecCanvas::TPlRecCanvas(TPlBitmap* target, int pixelsPerInch) : FTarget(target), FPpi(pixelsPerInch) {}

// The pointers lead into Ops itself, so they hold only until the next operation is recorded, which
// may move the vector's storage.
std::vector<const TPlCanvasOp*> TPlRecCanvas::OfKind(TPlOpKind k) const
{
    std::vector<const TPlCanvasOp*> r;
    for (const auto& op : Ops)
        if (op.Kind == k) r.push_back(&op);
    return r;
}

// The returned reference is good only until the next Add(), because emplace_back may reallocate;
// callers fill the entry at once.
TPlCanvasOp& TPlRecCanvas::Add(TPlOpKind k)
{
    TPlCanvasOp& op = Ops.emplace_back();
    op.Kind = k;
    op.Pen = Pen;
    op.Brush = Brush;
    op.Font = Font;
    return op;
}

// Font size counts in points, 72 to the inch: size 10 at 96 pixels per inch gives 13.33 pixels.
// The value stays unrounded so that each caller rounds only its own result.
double TPlRecCanvas::Em() const
{
    return Font.Size * static_cast<double>(FPpi) / 72.0;
}

int TPlRecCanvas::TextWidth(std::string_view s) const
{
    // Rounds once for the whole string, not per character: 4 characters at an em of 13.33 give
    // 26.67, so 27, where four rounded widths of 7 would add up to 28.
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
    // The sum of the rounded parts, so that ascent and descent always fill the height exactly: an
    // em of 13.33 gives 13 + 3 = 16, though 1.25 em rounded on its own would be 17.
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
    // The corner size travels as a point, width in X and height in Y; Replay() and OpText() take
    // it from Pts[0].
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
    // The entry owns its text, since the caller's view may be gone by the time of a replay.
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
    // The area covered, for readers of Ops: a 4x3 bitmap at (10,20) gives (10,20,14,23). Replay()
    // and the dump use only the position and the bitmap.
    op.Rect = {x, y, x + bmp.Width(), y + bmp.Height()};
    // A full copy, so later changes to the caller's bitmap do not alter the recording.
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
    // Written through at once, so that a following Pixel() reads the new colour. The target is not
    // owned and must outlive this canvas.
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

// Reads Pts by fixed index, so each entry must hold the points its kind calls for, as the drawing
// methods store them. The target must not be this canvas: replaying would append to Ops while the
// loop walks it.
void TPlRecCanvas::Replay(TPlCanvas& t) const
{
    for (const auto& op : Ops) {
        t.Pen = op.Pen;
        t.Brush = op.Brush;
        t.Font = op.Font;
        switch (op.Kind) {
        case opLine:
            // LineTo draws from the current position, so the start point has to be set first.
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
            // Another recording canvas is a TPlBitmapCanvas too, so there the operation stays a
            // SetPixel and is not turned into a FillRect.
            if (auto* b = dynamic_cast<TPlBitmapCanvas*>(&t))
                b->SetPixel(op.Pts[0].X, op.Pts[0].Y, op.Color);
            else {
                // Starts from a fresh brush so that the recorded style or pattern has no part in
                // the pixel.
                t.Brush = TPlBrush();
                t.Brush.Color = op.Color;
                // Right and bottom lie one past the pixel, which makes the rectangle 1x1.
                t.FillRect({op.Pts[0].X, op.Pts[0].Y, op.Pts[0].X + 1, op.Pts[0].Y + 1});
                // Puts the recorded brush back, so the target ends with the pen, brush and font of
                // the last operation here as well.
                t.Brush = op.Brush;
            }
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

// ---------------------------------------------------------------------------------------------
// Text dump
// ---------------------------------------------------------------------------------------------

namespace {

std::string ColorText(TColor c)
{
    // Room for "$", eight hex digits and the terminating zero. Short values are padded: 255
    // becomes $000000FF.
    char buf[12];
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(c));
    return buf;
}

std::string PointText(TPlPoint p)
{
    return "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
}

std::string RectText(const TPlRect& r)
{
    return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom) + ")";
}

// Escapes quotes and backslashes so that the end of the text stays unambiguous: a"b is written as
// "a\"b".
std::string QuotedText(std::string_view s)
{
    std::string r = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') r += '\\';
        r += c;
    }
    return r + '"';
}

// Size and FNV-1a checksum of the pixels.
std::string BitmapText(const TPlBitmap& b)
{
    // The checksum covers pixels only, so the size is printed beside it: a 2x3 and a 3x2 bitmap
    // with the same pixel sequence share a checksum. A bitmap without pixels keeps this start
    // value and prints 811c9dc5.
    std::uint32_t h = 2166136261u;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            std::uint32_t p = b.ScanLine(y)[x];
            // Takes the bytes of a pixel from the lowest up by shifting, not from memory, so the
            // machine's byte order does not matter. The unsigned product wraps at 32 bits, as
            // FNV-1a needs.
            for (int i = 0; i < 4; ++i, p >>= 8)
                h = (h ^ (p & 0xFF)) * 16777619u;
        }
    char buf[12];
    std::snprintf(buf, sizeof buf, "%08x", h);
    return "bitmap " + std::to_string(b.Width()) + "x" + std::to_string(b.Height()) + " #" + buf;
}

std::string PenText(const TPlPen& p)
{
    // Both tables are indexed by enum value and must keep the enums' order; values past the last
    // known one print "?".
    static const char* const styles[] = {"solid",      "dash",  "dot",        "dashdot",
                                         "dashdotdot", "clear", "insideframe"};
    static const char* const modes[] = {"copy", "not", "xor", "notxor"};
    return "Pen color=" + ColorText(p.Color) + " width=" + std::to_string(p.Width) +
           " style=" + (p.Style <= psInsideFrame ? styles[p.Style] : "?") +
           " mode=" + (p.Mode <= pmNotXor ? modes[p.Mode] : "?");
}

std::string BrushText(const TPlBrush& b)
{
    static const char* const styles[] = {"solid",     "clear",     "horizontal", "vertical",
                                         "fdiagonal", "bdiagonal", "cross",      "diagcross"};
    std::string r =
        "Brush color=" + ColorText(b.Color) + " style=" + (b.Style <= bsDiagCross ? styles[b.Style] : "?");
    // A pattern shows up only as size and checksum, so changed pattern pixels still change the
    // line.
    if (b.Bitmap) r += " pattern " + BitmapText(*b.Bitmap);
    return r;
}

std::string FontText(const TPlFont& f)
{
    return "Font " + QuotedText(f.Name) + " size=" + std::to_string(f.Size) +
           " style=" + std::to_string(f.Style) + " color=" + ColorText(f.Color) +
           " orientation=" + std::to_string(f.Orientation);
}

std::string OpText(const TPlCanvasOp& op)
{
    std::string s = OpName(op.Kind);
    auto pts = [&] {
        for (const auto& p : op.Pts)
            s += " " + PointText(p);
    };
    switch (op.Kind) {
    case opLine:
    case opPolyline:
    case opPolygon:
        pts();
        break;
    case opRoundRect:
        s += " " + RectText(op.Rect) + " corner " + PointText(op.Pts[0]);
        break;
    case opArc:
    case opPie:
    case opChord:
        s += " " + RectText(op.Rect);
        pts();
        break;
    case opTextOut:
        s += " " + PointText(op.Pts[0]) + " " + QuotedText(op.Text);
        break;
    case opTextRect:
        s += " " + RectText(op.Rect) + " " + PointText(op.Pts[0]) + " " + QuotedText(op.Text);
        break;
    case opDraw:
        s += " " + PointText(op.Pts[0]) + " " + BitmapText(*op.Bitmap);
        break;
    case opStretchDraw:
        s += " " + RectText(op.Rect) + " " + BitmapText(*op.Bitmap);
        break;
    case opSetPixel:
        s += " " + PointText(op.Pts[0]) + " " + ColorText(op.Color);
        break;
    case opResetClip:
        break;
    // A new kind without its own case lands here and prints its rectangle alone, leaving out
    // points, text and bitmap.
    default: // the rectangle operations
        s += " " + RectText(op.Rect);
        break;
    }
    return s;
}

} // namespace

// Compares each entry with the one before it, not with the last line printed. Pens A, A, B, A
// therefore give three pen lines, and a pen set without drawing anything leaves no trace.
std::string TPlRecCanvas::Dump() const
{
    std::string r;
    const TPlCanvasOp* prev = nullptr;
    for (const auto& op : Ops) {
        if (!prev || !(prev->Pen == op.Pen)) r += PenText(op.Pen) + "\n";
        if (!prev || !(prev->Brush == op.Brush)) r += BrushText(op.Brush) + "\n";
        if (!prev || !(prev->Font == op.Font)) r += FontText(op.Font) + "\n";
        r += OpText(op) + "\n";
        prev = &op;
    }
    return r;
}
