/*
 * Checks how a coloured button is painted without needing a screen. DrawColorButton draws one 80 x
 * 24 item on a recording canvas, and the tests then pick the recorded operations by kind and
 * compare their rectangles, positions, pens, brushes and fonts. Each drawing starts on a fresh
 * canvas, because the counts cover everything recorded on it.
 */
#include "cmClrBtnPaint.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

namespace {

const TPlRect cItem{0, 0, 80, 24};
constexpr TColor cBack = 0x00FF00; // green face
constexpr TColor cFore = 0x0000FF; // red text

// Returns the single operation of kind k. A wrong count is reported but does not stop the test;
// with no operation at all, at(0) throws and ends it. The reference points into the canvas, so it
// must not outlive c.
const TPlCanvasOp& Only(const TPlRecCanvas& c, TPlOpKind k)
{
    auto ops = c.OfKind(k);
    EXPECT_EQ(ops.size(), 1u) << OpName(k);
    return *ops.at(0);
}

} // namespace

// Segoe UI 9 on the recording canvas: "Rot" is 18 x 15 pixels.
TEST(CmClrBtnPaint, FaceAndCaptionByState)
{
    struct Case {
        const char* what;
        unsigned state;
        bool isFocused;
        TPlRect face;
        TPlPoint text;
    };
    // The caption is centred: (80 - 18) / 2 = 31 and (24 - 15) / 2 = 4.5, cut to 4. The extra
    // frame shrinks the face by one pixel per side but leaves the caption in place.
    const Case cases[] = {
        {"normal", 0, false, {2, 2, 78, 22}, {31, 4}},
        {"pressed: face and caption one pixel right and down", odSelected, false, {2, 2, 80, 24}, {32, 5}},
        {"default button: extra frame", 0, true, {3, 3, 77, 21}, {31, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPlRecCanvas cv;
        DrawColorButton(cv, cItem, c.state, c.isFocused, cBack, cFore, "Rot");
        const TPlCanvasOp& fill = Only(cv, opFillRect);
        EXPECT_EQ(fill.Rect, c.face);
        EXPECT_EQ(fill.Brush.Color, cBack);
        const TPlCanvasOp& text = Only(cv, opTextOut);
        EXPECT_EQ(text.Pts[0], c.text);
        EXPECT_EQ(text.Font.Color, cFore);
        EXPECT_EQ(text.Brush.Style, bsClear);
        EXPECT_NE(cv.Brush.Color, cBack); // the brush colour is restored after the face
    }
}

TEST(CmClrBtnPaint, PressedFrameAndFocusRect)
{
    TPlRecCanvas cv;
    DrawColorButton(cv, cItem, odSelected | odFocus, true, cBack, cFore, "Rot");
    auto rects = cv.OfKind(opRectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0]->Rect, cItem); // focus frame around everything
    EXPECT_EQ(rects[0]->Pen.Color, clWindowFrame);
    EXPECT_EQ(rects[0]->Brush.Style, bsClear);
    EXPECT_EQ(rects[1]->Rect, (TPlRect{1, 1, 79, 23})); // sunken face frame
    EXPECT_EQ(rects[1]->Pen.Color, clBtnShadow);
    EXPECT_EQ(rects[1]->Brush.Color, clBtnFace);
    EXPECT_EQ(Only(cv, opFocusRect).Rect, (TPlRect{4, 4, 76, 20}));
}

TEST(CmClrBtnPaint, DisabledCaptionIsEmbossed)
{
    TPlRecCanvas cv;
    DrawColorButton(cv, cItem, odDisabled, false, cBack, cFore, "Rot");
    auto texts = cv.OfKind(opTextOut);
    // The order matters: the light copy goes first, one pixel right and down, so that the dark one
    // lies on top.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->Pts[0], (TPlPoint{32, 5}));
    EXPECT_EQ(texts[0]->Font.Color, clBtnHighlight);
    EXPECT_EQ(texts[1]->Pts[0], (TPlPoint{31, 4}));
    EXPECT_EQ(texts[1]->Font.Color, clBtnShadow);
}

TEST(CmClrBtnPaint, WithoutCaptionOnlyFrameAndFace)
{
    TPlRecCanvas cv;
    DrawColorButton(cv, cItem, 0, false, cBack, cFore, "");
    EXPECT_TRUE(cv.OfKind(opTextOut).empty());
    EXPECT_EQ(cv.OfKind(opPolyline).size(), 4u); // two edges of two sides
    EXPECT_EQ(cv.OfKind(opFillRect).size(), 1u);
    EXPECT_EQ(cv.Ops.size(), 5u);
}
