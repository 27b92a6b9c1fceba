#include "plQtCanvas.h"

#include "plRecCanvas.h"
#include "plUiTestHelp.h"

#include <gtest/gtest.h>

#include <array>
#include <type_traits>

namespace {

class PlQtCanvas : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
};

// A white bitmap of w x h with a Qt canvas on it.
struct TSurface {
    TSurface(int w, int h) : Bmp(w, h), C(std::make_unique<TQtBitmapCanvas>(Bmp)) {}
    TPlBitmap Bmp;
    std::unique_ptr<TQtBitmapCanvas> C;
    TColor At(int x, int y)
    {
        // End painting so that everything has reached the pixels; the new canvas keeps pen,
        // brush and font.
        const TPlPen pen = C->Pen;
        const TPlBrush brush = C->Brush;
        const TPlFont font = C->Font;
        C.reset();
        TColor c = Bmp.Pixel(x, y);
        C = std::make_unique<TQtBitmapCanvas>(Bmp);
        C->Pen = pen;
        C->Brush = brush;
        C->Font = font;
        return c;
    }
};

} // namespace

TEST_F(PlQtCanvas, RectangleCoversLeftTopButNotRightBottom)
{
    TSurface s(20, 20);
    s.C->Pen.Color = clBlack;
    s.C->Brush.Color = clRed;
    s.C->Rectangle({2, 2, 10, 10});
    struct Case {
        int x, y;
        TColor c;
    };
    const Case cases[] = {{2, 2, clBlack},   {9, 9, clBlack},  {9, 5, clBlack}, {5, 5, clRed},
                          {10, 10, clWhite}, {10, 5, clWhite}, {1, 1, clWhite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(s.At(c.x, c.y), c.c);
    }
    s.C->Brush.Color = clBlue;
    s.C->FillRect({12, 12, 14, 14}); // the whole rectangle, no outline
    EXPECT_EQ(s.At(12, 12), clBlue);
    EXPECT_EQ(s.At(13, 13), clBlue);
    EXPECT_EQ(s.At(14, 14), clWhite);
}

// A pattern brush repeats its bitmap from the surface's origin, in filled rectangles and in the
// inside of shapes; the recording canvas keeps the pattern with the operation.
TEST_F(PlQtCanvas, PatternBrushRepeatsItsBitmap)
{
    auto muster = std::make_shared<TPlBitmap>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            muster->SetPixel(x, y, x == y ? clRed : clYellow);
    TSurface s(40, 40);
    s.C->Brush.Bitmap = muster;
    s.C->FillRect({0, 0, 20, 20});
    s.C->Pen.Style = psClear;
    s.C->Rectangle({20, 20, 40, 40});
    for (int y = 1; y < 19; y += 3)
        for (int x = 0; x < 19; x += 3) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(s.At(x, y), x % 4 == y % 4 ? clRed : clYellow);
            // The pattern stays anchored at the surface's origin, not at the shape.
            EXPECT_EQ(s.At(x + 20, y + 19), x % 4 == (y + 3) % 4 ? clRed : clYellow);
        }

    TPlRecCanvas r;
    r.Brush.Bitmap = muster;
    r.FillRect({0, 0, 8, 8});
    ASSERT_EQ(r.Ops.size(), 1u);
    EXPECT_EQ(r.Ops[0].Brush.Bitmap, muster);
    TSurface t(8, 8);
    r.Replay(*t.C);
    EXPECT_EQ(t.At(5, 5), clRed);
    EXPECT_EQ(t.At(5, 6), clYellow);
}

TEST_F(PlQtCanvas, ShapesAndArcs)
{
    TSurface s(90, 50);
    s.C->Pen.Style = psClear;
    s.C->Brush.Color = clRed;
    // Upper right quarter of a wide ellipse: from the ray to the right counter-clockwise to the
    // ray upwards.
    s.C->Pie({0, 0, 81, 41}, {81, 20}, {40, 0});
    EXPECT_EQ(s.At(60, 12), clRed);
    EXPECT_EQ(s.At(20, 12), clWhite);
    EXPECT_EQ(s.At(60, 30), clWhite);
    // Start and end on one ray: the whole ellipse.
    TSurface e(50, 50);
    e.C->Pen.Style = psClear;
    e.C->Brush.Color = clBlue;
    e.C->Chord({0, 0, 41, 41}, {41, 20}, {41, 20});
    EXPECT_EQ(e.At(10, 20), clBlue);
    EXPECT_EQ(e.At(30, 20), clBlue);
    e.C->Brush.Color = clLime;
    const std::array<TPlPoint, 3> tri{{{0, 49}, {49, 49}, {0, 0}}};
    e.C->Polygon(tri);
    EXPECT_EQ(e.At(2, 47), clLime);
    EXPECT_EQ(e.At(47, 2), clWhite);
}

TEST_F(PlQtCanvas, XorPenUndoesItself)
{
    TSurface s(20, 10);
    s.C->Pen = TPlPen{clWhite, 1, psSolid, pmXor};
    s.C->MoveTo(0, 5);
    s.C->LineTo(15, 5);
    EXPECT_EQ(s.At(7, 5), clBlack); // white xor white
    s.C->MoveTo(0, 5);
    s.C->LineTo(15, 5);
    EXPECT_EQ(s.At(7, 5), clWhite);
    s.C->Pen.Mode = pmNot;
    s.C->MoveTo(0, 2);
    s.C->LineTo(15, 2);
    EXPECT_EQ(s.At(3, 2), clBlack);
}

TEST_F(PlQtCanvas, TextBoxAndRotation)
{
    TSurface s(200, 200);
    s.C->Font.Size = 12;
    const int w = s.C->TextWidth("WWW");
    const int h = s.C->TextHeight("WWW");
    EXPECT_GT(w, 20);
    EXPECT_GT(h, 10);
    EXPECT_GT(s.C->TextWidth("WWWW"), w);
    const TPlTextMetric m = s.C->TextMetrics();
    EXPECT_EQ(m.Height, m.Ascent + m.Descent);
    EXPECT_EQ(s.C->PixelsPerInch(), 96);

    // An opaque brush fills the text's box.
    s.C->Brush.Color = clYellow;
    s.C->TextOut(10, 10, "WWW");
    EXPECT_EQ(s.At(10, 10), clYellow);
    EXPECT_EQ(s.At(10 + w - 1, 10 + h - 1), clYellow);
    EXPECT_EQ(s.At(10 + w + 1, 10), clWhite);

    // Rotated by 90 degrees: the box runs upwards from the reference point.
    s.C->Font.Orientation = 900;
    s.C->TextOut(50, 150, "WWW");
    EXPECT_EQ(s.At(51, 150 - w + 2), clYellow);
    EXPECT_EQ(s.At(50 + w - 2, 148), clWhite);

    // A clear brush leaves the ground; the letters are drawn in the font colour.
    s.C->Font.Orientation = 0;
    s.C->Brush.Style = bsClear;
    s.C->Font.Color = clBlue;
    s.C->TextOut(100, 10, "WWW");
    s.C.reset();
    int blue = 0;
    for (int y = 10; y < 10 + h; ++y)
        for (int x = 100; x < 100 + w; ++x)
            blue += s.Bmp.Pixel(x, y) == clBlue;
    EXPECT_GT(blue, 0);
    EXPECT_EQ(s.Bmp.Pixel(100 + w / 2, 10 + h - 1), clWhite); // below the baseline of "W"
}

TEST_F(PlQtCanvas, BitmapsClipAndPixels)
{
    TPlBitmap red(2, 2);
    red.Fill(clRed);
    TSurface s(20, 20);
    s.C->Draw(5, 5, red);
    s.C->StretchDraw({10, 10, 14, 14}, red);
    EXPECT_EQ(s.At(5, 5), clRed);
    EXPECT_EQ(s.At(6, 6), clRed);
    EXPECT_EQ(s.At(7, 7), clWhite);
    EXPECT_EQ(s.At(13, 13), clRed);
    EXPECT_EQ(s.At(14, 14), clWhite);

    s.C->SetClipRect({0, 0, 3, 3});
    s.C->Brush.Color = clBlue;
    s.C->FillRect({0, 0, 20, 20});
    s.C->ResetClip();
    EXPECT_EQ(s.At(2, 2), clBlue);
    EXPECT_EQ(s.At(3, 3), clWhite);

    s.C->SetPixel(18, 1, clLime);
    EXPECT_EQ(s.At(18, 1), clLime);
    EXPECT_EQ(s.C->Pixel(18, 1), clLime);
    EXPECT_EQ(s.C->Pixel(20, 1), clInvalid);
}

TEST_F(PlQtCanvas, ReplayGivesTheSamePixelsAsDirectDrawing)
{
    auto draw = [](TPlCanvas& c) {
        c.Pen = TPlPen{clNavy, 2, psSolid, pmCopy};
        c.Brush = TPlBrush{clAqua, bsSolid, nullptr};
        c.Ellipse({5, 5, 45, 35});
        c.Pen.Style = psDash;
        c.MoveTo(0, 40);
        c.LineTo(60, 40);
        c.Brush.Style = bsClear;
        c.Font.Color = clMaroon;
        c.TextOut(8, 12, "Absenkung");
        c.Arc({10, 0, 50, 30}, {50, 15}, {10, 15});
    };
    TSurface direct(60, 50);
    draw(*direct.C);
    direct.C.reset();
    TPlRecCanvas rec;
    draw(rec);
    TSurface replayed(60, 50);
    rec.Replay(*replayed.C);
    replayed.C.reset();
    EXPECT_EQ(ImageOfBitmap(direct.Bmp), ImageOfBitmap(replayed.Bmp));
}

// A painter canvas (printer, PDF, widget) offers no pixels; a recorded pixel reaches it as a
// one-pixel rectangle in its colour, and the brush is the recorded one again afterwards.
TEST_F(PlQtCanvas, PixelsOnlyOnBitmapsAndReplayedOnAPainterAsARectangle)
{
    static_assert(!std::is_base_of_v<TPlBitmapCanvas, TQtCanvas>);
    static_assert(std::is_base_of_v<TPlBitmapCanvas, TQtBitmapCanvas>);

    TPlRecCanvas rec;
    rec.Brush.Color = clYellow;
    rec.SetPixel(3, 4, clRed);
    rec.FillRect({0, 0, 1, 1});

    QImage img(6, 6, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        TQtCanvas c(p);
        rec.Replay(c);
        EXPECT_EQ(c.Brush, (TPlBrush{clYellow, bsSolid, nullptr}));
    }
    EXPECT_EQ(FromQColor(img.pixelColor(3, 4)), clRed);
    EXPECT_EQ(FromQColor(img.pixelColor(4, 4)), clWhite);
    EXPECT_EQ(FromQColor(img.pixelColor(3, 5)), clWhite);
    EXPECT_EQ(FromQColor(img.pixelColor(0, 0)), clYellow);
}

TEST_F(PlQtCanvas, ConversionsAndBitmapCanvas)
{
    EXPECT_EQ(ToQColor(RGBColor(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(FromQColor(QColor(4, 5, 6)), RGBColor(4, 5, 6));
    EXPECT_EQ(ToQColor(clBtnFace), QColor(240, 240, 240));

    TPlFont f;
    f.Name = "DejaVu Sans";
    f.Size = 11;
    f.Style = fsBold | fsUnderline;
    const QFont q = ToQFont(f);
    EXPECT_EQ(q.pointSize(), 11);
    EXPECT_TRUE(q.bold());
    EXPECT_FALSE(q.italic());
    EXPECT_TRUE(q.underline());
    EXPECT_EQ(FromQFont(q, clRed), (TPlFont{"DejaVu Sans", 11, fsBold | fsUnderline, clRed, 0}));

    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(QColor(9, 8, 7));
    img.setPixelColor(2, 1, QColor(200, 100, 0));
    TPlBitmap b;
    BitmapFromImage(img, b);
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Pixel(0, 0), RGBColor(9, 8, 7));
    EXPECT_EQ(b.Pixel(2, 1), RGBColor(200, 100, 0));
    EXPECT_EQ(ImageOfBitmap(b).pixelColor(2, 1), QColor(200, 100, 0));

    TQtCanvas::InstallBitmapCanvas();
    TPlBitmap drawn(4, 4);
    ASSERT_NE(dynamic_cast<TQtBitmapCanvas*>(&drawn.Canvas()), nullptr);
    drawn.Canvas().Brush.Color = clGreen;
    drawn.Canvas().FillRect({0, 0, 2, 2});
    drawn.ReleaseCanvas();
    EXPECT_EQ(drawn.Pixel(1, 1), clGreen);
    EXPECT_EQ(drawn.Pixel(2, 2), clWhite);
    SetBitmapCanvasFactory(nullptr);
}
