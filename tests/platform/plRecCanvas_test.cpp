/*
 * Checks a canvas that keeps drawing calls as data, so that drawings can be compared without
 * looking at pixels. Pen, brush and font are plain fields the caller changes between calls, and a
 * recorded operation keeps the values in force when it was issued. The recording can be replayed
 * onto another canvas or dumped as text, and both must carry the same information. Text is
 * measured by simple arithmetic on font size and resolution, which the expected widths below rely
 * on.
 */
#include "plRecCanvas.h"

#include "cmString.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

TEST(PlRecCanvas, RecordsOperationsWithTheirState)
{
    TPlRecCanvas c;
    c.Pen = TPlPen{clRed, 3, psDash, pmXor};
    c.MoveTo(1, 2);
    c.LineTo(10, 20);
    EXPECT_EQ(c.PenPos(), (TPlPoint{10, 20}));
    c.LineTo(30, 40);
    c.Brush = TPlBrush{clYellow, bsCross, nullptr};
    c.Rectangle({0, 0, 5, 5});
    c.Font.Name = "Arial";
    c.Font.Orientation = 900;
    c.TextOut(7, 8, "Höhe");
    const std::array<TPlPoint, 3> tri{{{0, 0}, {4, 0}, {2, 3}}};
    c.Polygon(tri);
    c.Arc({0, 0, 10, 10}, {10, 5}, {5, 0});

    // Eight drawing calls would be a wrong guess: MoveTo only sets the pen position and leaves no
    // operation. The two lines, the rectangle, the text, the polygon and the arc make six.
    ASSERT_EQ(c.Ops.size(), 6u);
    EXPECT_EQ(c.Ops[0].Kind, opLine);
    EXPECT_EQ(c.Ops[0].Pts, (std::vector<TPlPoint>{{1, 2}, {10, 20}}));
    EXPECT_EQ(c.Ops[1].Pts, (std::vector<TPlPoint>{{10, 20}, {30, 40}})); // continues at the pen position
    EXPECT_EQ(c.Ops[0].Pen, (TPlPen{clRed, 3, psDash, pmXor}));
    EXPECT_EQ(c.Ops[2].Kind, opRectangle);
    EXPECT_EQ(c.Ops[2].Brush, (TPlBrush{clYellow, bsCross, nullptr}));
    EXPECT_EQ(c.Ops[1].Brush, TPlBrush{}); // the state in force then, not later
    EXPECT_EQ(c.Ops[3].Text, "Höhe");
    EXPECT_EQ(c.Ops[3].Font.Orientation, 900);
    EXPECT_EQ(c.Ops[4].Pts.size(), 3u);
    EXPECT_EQ(c.Ops[5].Kind, opArc);
    EXPECT_EQ(c.OfKind(opLine).size(), 2u);
    EXPECT_STREQ(OpName(opTextOut), "TextOut");
}

TEST(PlRecCanvas, TextMetricsModel)
{
    TPlRecCanvas c;                       // 96 pixels per inch
    // The em is 9 * 96 / 72 = 12 pixels. A character advances half of that, so six characters take
    // 36 pixels, and the height of 15 is the ascent of 12 plus the descent of 3.
    c.Font.Size = 9;                      // em 12 pixels
    EXPECT_EQ(c.TextWidth("Wählen"), 36); // six characters, the umlaut counts once
    EXPECT_EQ(c.TextHeight("x"), 15);
    TPlTextMetric m = c.TextMetrics();
    EXPECT_EQ(m.Ascent, 12);
    EXPECT_EQ(m.Descent, 3);
    // The padding check below builds on this width: "ab" takes 12 of the 36 pixels, and the
    // remaining 24 hold four blanks of 6 pixels, placed in front of the text.
    EXPECT_EQ(m.AveCharWidth, 6);
    // The pixel padding of cmString measures through the canvas.
    EXPECT_EQ(PadPix(c, "ab", 36, true), "    ab");
}

TEST(PlRecCanvas, ReplayReproducesTheOperations)
{
    TPlRecCanvas src;
    TPlBitmap bmp(2, 2);
    bmp.SetPixel(0, 0, clRed);
    src.Pen.Color = clBlue;
    src.MoveTo(0, 0);
    src.LineTo(5, 5);
    src.RoundRect({1, 1, 9, 9}, 4, 2);
    // Changing the brush in mid-recording makes the replay set the state again for later
    // operations; setting it once at the start would fail the brush comparison below.
    src.Brush.Style = bsClear;
    src.TextRect({0, 0, 20, 10}, 2, 1, "Q");
    src.Draw(3, 4, bmp);
    src.StretchDraw({0, 0, 8, 8}, bmp);
    src.SetClipRect({1, 2, 3, 4});
    src.ResetClip();
    src.Pie({0, 0, 4, 4}, {4, 2}, {2, 0});
    src.Chord({0, 0, 4, 4}, {4, 2}, {2, 0});
    src.FillRect({0, 0, 1, 1});
    src.FrameRect({0, 0, 2, 2});
    src.DrawFocusRect({0, 0, 3, 3});
    src.Ellipse({0, 0, 6, 4});
    src.SetPixel(1, 1, clLime);

    TPlRecCanvas dst;
    src.Replay(dst);
    // Stops the test on a mismatch, because the loop indexes both lists with the same counter.
    ASSERT_EQ(dst.Ops.size(), src.Ops.size());
    for (std::size_t i = 0; i < src.Ops.size(); ++i) {
        SCOPED_TRACE(OpName(src.Ops[i].Kind));
        const TPlCanvasOp& a = src.Ops[i];
        const TPlCanvasOp& b = dst.Ops[i];
        EXPECT_EQ(a.Kind, b.Kind);
        EXPECT_EQ(a.Pts, b.Pts);
        EXPECT_EQ(a.Rect, b.Rect);
        EXPECT_EQ(a.Text, b.Text);
        EXPECT_EQ(a.Pen, b.Pen);
        EXPECT_EQ(a.Brush, b.Brush);
        EXPECT_EQ(a.Font, b.Font);
        EXPECT_EQ(a.Color, b.Color);
        // Bitmaps are compared by a pixel and not by pointer, so the replayed operation may hold
        // its own copy of the picture. Operations without a bitmap skip this.
        if (a.Bitmap) {
            ASSERT_TRUE(b.Bitmap);
            EXPECT_EQ(b.Bitmap->Pixel(0, 0), clRed);
        }
    }
}

// Pixel access belongs to bitmap canvases only: a printer or PDF surface cannot honour it.
template <class C>
concept HatPixel = requires(C& c)
{
    // A call that does not compile makes the concept false instead of breaking the build, which is
    // what lets the assertions below demand that the general canvas lacks these methods.
    c.Pixel(0, 0);
    c.SetPixel(0, 0, clRed);
};
static_assert(!HatPixel<TPlCanvas>);
static_assert(HatPixel<TPlBitmapCanvas>);
static_assert(HatPixel<TPlRecCanvas>);

// The text dump is what golden files of drawings hold: every operation with its values, the pen,
// brush and font only when they change, texts quoted, bitmaps by size and checksum.
TEST(PlRecCanvas, DumpIsStableText)
{
    TPlRecCanvas c;
    TPlBitmap bmp(2, 1);
    bmp.SetPixel(1, 0, clRed);
    c.MoveTo(1, 2);
    c.LineTo(10, 20);
    c.Rectangle({0, 0, 5, 5});
    c.Pen = TPlPen{clRed, 3, psDash, pmXor};
    c.Brush = TPlBrush{clBtnFace, bsClear, nullptr};
    const std::array<TPlPoint, 3> tri{{{0, 0}, {4, 0}, {2, 3}}};
    c.Polygon(tri);
    c.RoundRect({1, 1, 9, 9}, 4, 2);
    c.Pie({0, 0, 4, 4}, {4, 2}, {2, 0});
    c.Font.Name = "Arial";
    c.Font.Orientation = 900;
    c.TextOut(7, 8, "Höhe \"a\\b\"");
    c.TextRect({0, 0, 20, 10}, 2, 1, "Q");
    c.Draw(3, 4, bmp);
    c.StretchDraw({0, 0, 8, 8}, bmp);
    c.SetPixel(1, 1, clLime);
    // The pattern is a separate copy of the picture. Setting it alters the brush, so the dump
    // writes a new brush line before FillRect although colour and style stay the same.
    c.Brush.Bitmap = std::make_shared<const TPlBitmap>(bmp);
    c.FillRect({0, 0, 2, 2});
    c.SetClipRect({1, 2, 3, 4});
    c.ResetClip();

    // The first operation is preceded by the full state, defaults included; MoveTo shows up only
    // as the start of the line. Colours are printed as stored, with red lowest, so clRed is
    // $000000FF and the system colour clBtnFace stays the unresolved $FF00000F. Quotes and
    // backslashes inside texts are escaped with a backslash.
    const std::string soll = "Pen color=$00000000 width=1 style=solid mode=copy\n"
                             "Brush color=$00FFFFFF style=solid\n"
                             "Font \"Segoe UI\" size=9 style=0 color=$00000000 orientation=0\n"
                             "Line (1,2) (10,20)\n"
                             "Rectangle (0,0,5,5)\n"
                             "Pen color=$000000FF width=3 style=dash mode=xor\n"
                             "Brush color=$FF00000F style=clear\n"
                             "Polygon (0,0) (4,0) (2,3)\n"
                             "RoundRect (1,1,9,9) corner (4,2)\n"
                             "Pie (0,0,4,4) (4,2) (2,0)\n"
                             "Font \"Arial\" size=9 style=0 color=$00000000 orientation=900\n"
                             "TextOut (7,8) \"Höhe \\\"a\\\\b\\\"\"\n"
                             "TextRect (0,0,20,10) (2,1) \"Q\"\n"
                             "Draw (3,4) bitmap 2x1 #cd40fc97\n"
                             "StretchDraw (0,0,8,8) bitmap 2x1 #cd40fc97\n"
                             "SetPixel (1,1) $0000FF00\n"
                             "Brush color=$FF00000F style=clear pattern bitmap 2x1 #cd40fc97\n"
                             "FillRect (0,0,2,2)\n"
                             "ClipRect (1,2,3,4)\n"
                             "ResetClip\n";
    EXPECT_EQ(c.Dump(), soll);

    // A replay dumps the same; another picture gives another checksum.
    TPlRecCanvas d;
    c.Replay(d);
    EXPECT_EQ(d.Dump(), soll);
    // This pixel was white and the size remains 2x1, so only the pixel content can change the
    // checksum.
    bmp.SetPixel(0, 0, clBlack);
    TPlRecCanvas e;
    e.Draw(3, 4, bmp);
    EXPECT_EQ(e.Dump().find("#cd40fc97"), std::string::npos);
}
