/*
 * Pins down the value types beneath the drawing layer: colours, rectangles, bitmaps and the angle
 * of a ray from a rectangle's centre. Colours keep red in the low byte while bitmap rows keep it
 * above green and blue, so pixel access converts in both directions. A bitmap hands out a canvas
 * that draws into its own pixels; which kind depends on a factory setting, so the test sets that
 * before asking for the canvas.
 */
#include "plCanvas.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

#include <array>

TEST(PlCanvas, ColoursAreWindowsValues)
{
    // 153, 209 and 255 are hex 99, D1 and FF. Red goes into the low byte, so the literal reads
    // blue, green, red.
    EXPECT_EQ(RGBColor(153, 209, 255), 0xFFD199);
    EXPECT_EQ(GetRValue(0xFFD199), 153);
    EXPECT_EQ(GetGValue(0xFFD199), 209);
    EXPECT_EQ(GetBValue(0xFFD199), 255);
    EXPECT_LT(clBtnFace, 0);
    EXPECT_TRUE(IsSysColor(clBtnFace));
    EXPECT_FALSE(IsSysColor(clWhite));
    EXPECT_FALSE(IsSysColor(clNone));

    struct Case {
        TColor in, rgb;
    };
    const Case cases[] = {
        {clRed, clRed},
        {0x7F123456, 0x123456}, // stray high byte dropped
        {clBtnFace, RGBColor(240, 240, 240)},
        {clWindow, clWhite},
        {clWindowText, clBlack},
        {clBtnShadow, RGBColor(160, 160, 160)},
        {clNone, clWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ColorToRGB(c.in), c.rgb);
    }
}

TEST(PlCanvas, RectangleGeometry)
{
    TPlRect r{10, 20, 110, 70};
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({110, 20})); // right and bottom edges are outside
    EXPECT_FALSE(r.Contains({10, 70}));
    // Positive amounts shrink the rectangle from both sides: left 10 + 2 = 12, right 110 - 2 =
    // 108, top 20 + 3 = 23, bottom 70 - 3 = 67.
    r.Inflate(2, 3);
    EXPECT_EQ(r, (TPlRect{12, 23, 108, 67}));
    r.Offset(-12, 1);
    EXPECT_EQ(r, (TPlRect{0, 24, 96, 68}));
}

TEST(PlCanvas, BitmapPixels)
{
    TPlBitmap b(3, 2);
    EXPECT_EQ(b.Pixel(0, 0), clWhite); // a new bitmap is white
    b.SetPixel(2, 1, RGBColor(10, 20, 30));
    b.SetPixel(3, 0, clRed);  // outside: ignored
    b.SetPixel(-1, 0, clRed); // outside: ignored
    EXPECT_EQ(b.Pixel(2, 1), RGBColor(10, 20, 30));
    EXPECT_EQ(b.ScanLine(1)[2], 0xFF0A141Eu); // stored as $FFRRGGBB
    EXPECT_EQ(b.Pixel(3, 0), clInvalid);
    EXPECT_EQ(b.Pixel(0, -1), clInvalid);
    b.SetPixel(0, 0, clBtnFace); // system colours are stored resolved
    EXPECT_EQ(b.Pixel(0, 0), RGBColor(240, 240, 240));

    TPlBitmap copy = b;
    EXPECT_EQ(copy.Pixel(2, 1), RGBColor(10, 20, 30));
    copy.SetPixel(2, 1, clBlack);
    EXPECT_EQ(b.Pixel(2, 1), RGBColor(10, 20, 30)); // a copy owns its pixels

    b.SetSize(0, -5);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Pixel(0, 0), clInvalid);
}

TEST(PlCanvas, BitmapCanvasWithoutFactoryRecordsAndReachesPixels)
{
    SetBitmapCanvasFactory(nullptr);
    TPlBitmap b(4, 4);
    TPlBitmapCanvas& c = b.Canvas();
    c.SetPixel(1, 2, clBlue);
    EXPECT_EQ(b.Pixel(1, 2), clBlue);
    EXPECT_EQ(c.Pixel(1, 2), clBlue);
    auto* rec = dynamic_cast<TPlRecCanvas*>(&c);
    ASSERT_NE(rec, nullptr);
    ASSERT_EQ(rec->Ops.size(), 1u);
    EXPECT_EQ(rec->Ops[0].Kind, opSetPixel);
}

TEST(PlCanvas, RayAngles)
{
    const TPlRect r{0, 0, 100, 50}; // centre (50, 25)
    struct Case {
        TPlPoint p;
        double deg;
    };
    // Angles run counter-clockwise from three o'clock, although Y grows downwards. (100, 0) lies
    // 50 right of and 25 above the centre, so the result is atan(25 / 50) = 26.565 degrees;
    // scaling by the half axes would give 45.
    const Case cases[] = {
        {{100, 25}, 0}, {{50, 0}, 90}, {{0, 25}, 180}, {{50, 50}, 270}, {{100, 0}, 26.565051177077990},
        {{50, 25}, 0}, // the centre itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.X << "," << c.p.Y);
        EXPECT_NEAR(CanvasRayAngle(r, c.p), c.deg, 1e-9);
    }
}
