/*
 * Paints a button from the outside in: outer outline, frame, face, caption, inner focus rectangle.
 * DrawColorButton works on its own copy of rect, and each stage narrows it so that the next one
 * paints inside; DrawButtonFrame narrows the caller's rect through the reference. Inflate with
 * positive values makes a rectangle smaller here.
 */
#include "cmClrBtnPaint.h"

#include <array>

namespace {

// One pixel wide edge: the top and left side in tl, the bottom and right side in br.
void Edge(TPlCanvas& c, const TPlRect& r, TColor tl, TColor br)
{
    c.Pen = TPlPen{tl, 1, psSolid, pmCopy};
    // The upper line stays one pixel short at both ends, leaving the bottom-left and top-right
    // corners to br. For the rectangle 0,0,10,10 it runs (0,8), (0,0), (8,0) and the lower one
    // (0,9), (9,9), (9,0).
    std::array<TPlPoint, 3> upper{{{r.Left, r.Bottom - 2}, {r.Left, r.Top}, {r.Right - 2, r.Top}}};
    c.Polyline(upper);
    c.Pen.Color = br;
    std::array<TPlPoint, 3> lower{
        {{r.Left, r.Bottom - 1}, {r.Right - 1, r.Bottom - 1}, {r.Right - 1, r.Top}}};
    c.Polyline(lower);
}

} // namespace

void DrawButtonFrame(TPlCanvas& c, TPlRect& rect, bool pushed)
{
    if (pushed) {
        Edge(c, rect, cl3DDkShadow, clBtnHighlight);
        rect.Inflate(1, 1);
        Edge(c, rect, clBtnShadow, cl3DLight);
    }
    else {
        Edge(c, rect, clBtnHighlight, cl3DDkShadow);
        rect.Inflate(1, 1);
        Edge(c, rect, cl3DLight, clBtnShadow);
    }
    rect.Inflate(1, 1);
}

void DrawColorButton(TPlCanvas& c, TPlRect rect, unsigned state, bool isFocused, TColor backColor,
                     TColor foreColor, std::string_view caption)
{
    // Keeps the full outline, because the focus rectangle at the end is measured from it and not
    // from the narrowed and perhaps shifted rect.
    const TPlRect itemRect = rect;
    const bool pressed = (state & odSelected) != 0;
    const bool disabled = (state & odDisabled) != 0;
    const bool focused = (state & odFocus) != 0;

    if (isFocused || focused) {
        c.Pen = TPlPen{clWindowFrame, 1, psSolid, pmCopy};
        c.Brush.Style = bsClear;
        c.Rectangle(rect);
        rect.Inflate(1, 1);
    }

    if (pressed) {
        c.Pen = TPlPen{clBtnShadow, 1, psSolid, pmCopy};
        c.Brush = TPlBrush{clBtnFace, bsSolid, nullptr};
        c.Rectangle(rect);
        rect.Inflate(1, 1);
        // Face and caption are both placed from rect, so this one shift moves them together and
        // makes the button look pushed in.
        rect.Offset(1, 1);
    }
    else {
        DrawButtonFrame(c, rect, false);
    }

    const TPlBrush oldBrush = c.Brush;
    c.Brush = TPlBrush{backColor, bsSolid, nullptr};
    c.FillRect(rect);
    c.Brush = oldBrush;

    if (!caption.empty()) {
        const TPlBrush before = c.Brush;
        c.Brush.Style = bsClear; // transparent text
        const int tw = c.TextWidth(caption);
        const int th = c.TextHeight(caption);
        // A caption wider than the face sticks out equally on both sides: width 40 and text 50
        // give x = Left - 5.
        const int x = rect.Left + (rect.Width() - tw) / 2;
        const int y = rect.Top + (rect.Height() - th) / 2;
        if (disabled) {
            // Embossed: a light copy one pixel down and right under the shadowed text.
            c.Font.Color = clBtnHighlight;
            c.TextOut(x + 1, y + 1, caption);
            c.Font.Color = clBtnShadow;
            c.TextOut(x, y, caption);
        }
        else {
            c.Font.Color = foreColor;
            c.TextOut(x, y, caption);
        }
        c.Brush = before;
    }

    // Needs both flags, whereas the outer outline above appears with either one.
    if (isFocused && focused) {
        TPlRect fr = itemRect;
        fr.Inflate(4, 4);
        c.Pen = TPlPen{clWindowFrame, 1, psSolid, pmCopy};
        c.Brush = TPlBrush{clBtnFace, bsSolid, nullptr};
        c.DrawFocusRect(fr);
    }
}
