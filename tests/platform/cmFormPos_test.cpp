// Desktop helpers without a toolkit: placement over given monitors, stored bounds, font texts,
// colour arithmetic and the screen globals.
#include "cmFormPos.h"

#include "cmIniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace {

// Turns a size into edges. The right and bottom edges are the first pixels outside, so
// neighbouring monitors share an edge value without overlapping.
TPlRect Rect(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

// One monitor of 1920 × 1080 with a task bar of 40 pixels at the bottom.
TDesktopInfo EinMonitor(TPlPoint cursor = {0, 0})
{
    // The first rectangle is the whole monitor, the second its work area without the task bar.
    return {{{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040)}}, cursor};
}

// The primary monitor, a 2560 × 1440 monitor to its right (task bar 40 pixels) and a 1920 × 1080
// monitor above the primary one.
TDesktopInfo DreiMonitore(TPlPoint cursor)
{
    // The order fixes the indices that NearestMonitor expects: 0 primary, 1 right, 2 above.
    return {{{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040)},
             {Rect(1920, 0, 2560, 1440), Rect(1920, 0, 2560, 1400)},
             {Rect(0, -1080, 1920, 1080), Rect(0, -1080, 1920, 1080)}},
            cursor};
}

struct TPlaceCase {
    const char* Name;
    TDesktopInfo Desktop;
    int W, H, X, Y;
    TPlPoint Expected;
};

} // namespace

// With several monitors the expected numbers differ from those for one. At the cursor the window
// goes 5 pixels right but 15 up, so (3000, 500) gives (3005, 485). The margin on the right is 20
// pixels: 4480 - 500 - 20 = 3960. A window wider than the monitor starts 100 pixels from its left
// edge, at 2020.
TEST(CmFormPos, PlaceFormPosKeepsTheWindowInsideTheWorkArea)
{
    // With one monitor, a window that would cross the right or bottom edge is set back with a
    // margin: 1920 - 500 - 30 = 1390 and 1040 - 400 - 10 = 630. One that just touches the edges,
    // at 1420 and 640, stays. At the cursor, 5 pixels are added to both coordinates, and negative
    // positions become 10.
    const TPlaceCase cases[] = {
        // One monitor.
        {"example 1800/900", EinMonitor(), 500, 400, 1800, 900, {1390, 630}},
        {"at the cursor", EinMonitor({100, 200}), 500, 400, cAmCursor, cAmCursor, {105, 205}},
        {"cursor bottom right", EinMonitor({1900, 1000}), 500, 400, cAmCursor, cAmCursor, {1390, 630}},
        {"negative given", EinMonitor(), 500, 400, -50, -7, {10, 10}},
        {"fits exactly", EinMonitor(), 500, 400, 1420, 640, {1420, 640}},
        {"larger than the screen", EinMonitor(), 2000, 1100, 300, 300, {0, 0}},
        {"given x, cursor y", EinMonitor({700, 300}), 500, 400, 20, cAmCursor, {20, 305}},
        // Several monitors: all on the monitor under the cursor.
        {"second, at the cursor", DreiMonitore({3000, 500}), 500, 400, cAmCursor, cAmCursor, {3005, 485}},
        {"given on primary, cursor on second", DreiMonitore({3000, 500}), 500, 400, 100, 100, {1930, 100}},
        {"second, bottom right", DreiMonitore({4400, 1350}), 500, 400, cAmCursor, cAmCursor, {3960, 990}},
        {"wider than the monitor", DreiMonitore({3000, 500}), 3000, 400, cAmCursor, cAmCursor, {2020, 485}},
        {"taller than the work area", DreiMonitore({3000, 500}), 500, 1500, cAmCursor, cAmCursor, {3005, 10}},
        // A window above the work area would hide its title bar: 10 pixels below the top.
        {"cursor at the top edge", DreiMonitore({3000, 5}), 500, 400, cAmCursor, cAmCursor, {3005, 10}},
        {"monitor above the primary",
         DreiMonitore({500, -1075}),
         500,
         400,
         cAmCursor,
         cAmCursor,
         {505, -1070}},
        {"given far above", DreiMonitore({500, 500}), 500, 400, 200, -3000, {200, 10}},
        // A cursor in no monitor counts on the nearest one (the primary here).
        {"cursor outside", DreiMonitore({-300, 500}), 500, 400, cAmCursor, cAmCursor, {10, 485}},
    };
    for (const TPlaceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PlaceFormPos(c.Desktop, c.W, c.H, c.X, c.Y), c.Expected);
    }
}

TEST(CmFormPos, NearestMonitor)
{
    const TDesktopInfo d = DreiMonitore({0, 0});
    // These points pin down the shared edges: column 1919 still belongs to the primary monitor,
    // column 1920 to the second, and row -1 to the one above.
    EXPECT_EQ(MonitorNearPoint(d, {1919, 1079}), 0);
    EXPECT_EQ(MonitorNearPoint(d, {1920, 0}), 1);
    EXPECT_EQ(MonitorNearPoint(d, {100, -1}), 2);
    EXPECT_EQ(MonitorNearPoint(d, {5000, 700}), 1);
    // Mostly on the second monitor, partly on the primary one.
    EXPECT_EQ(MonitorNearRect(d, Rect(1800, 100, 400, 300)), 1);
    // The larger share decides: columns 1700 to 2100 have 220 pixels on the primary monitor and
    // 180 on the second.
    EXPECT_EQ(MonitorNearRect(d, Rect(1700, 100, 400, 300)), 0);
    EXPECT_EQ(MonitorNearRect(d, Rect(100, -500, 300, 600)), 2);
    // Beyond every monitor: the nearest one.
    EXPECT_EQ(MonitorNearRect(d, Rect(-900, 200, 300, 300)), 0);
    EXPECT_EQ(MonitorNearRect(d, Rect(4600, 1500, 300, 300)), 1);
    // Without any monitor the result is -1, so it must not be used as an index unchecked.
    EXPECT_EQ(MonitorNearPoint(TDesktopInfo{}, {0, 0}), -1);
    EXPECT_EQ(MonitorNearRect(TDesktopInfo{}, Rect(0, 0, 1, 1)), -1);
}

TEST(CmFormPos, FormMitteAndMonitorScale)
{
    // Half the size, cut to a whole number, is added to the left and top edges: 20 + 201 / 2 =
    // 120.
    EXPECT_EQ(FormMitte(Rect(10, 20, 100, 201)), (TPlPoint{60, 120}));
    // Negative positions show the difference from halving the sum of the edges: -15 / 2 would be
    // cut to -7, while -10 + 2 gives -8.
    EXPECT_EQ(FormMitte(Rect(-10, -20, 5, 5)), (TPlPoint{-8, -18}));

    // The scale is the resolution divided by 96, for example 120 / 96 = 1.25, and the percentage
    // comes back both as the result and through pct.
    const struct {
        double Ppi;
        double Scale;
        int Pct;
    } cases[] = {{96, 1.0, 100}, {120, 1.25, 125}, {144, 1.5, 150}, {168, 1.75, 175}, {192, 2.0, 200}};
    for (const auto& c : cases) {
        double scale = 0;
        int pct = 0;
        EXPECT_EQ(MonitorScaleOfPPI(c.Ppi, scale, pct), c.Pct);
        EXPECT_DOUBLE_EQ(scale, c.Scale);
        EXPECT_EQ(pct, c.Pct);
    }

    // Values other than the expected ones go in first, so that the reset is seen to set all four.
    // It goes to 168 and 175 %, not to 96 and 100 %.
    ScreenPPI = 96;
    ScreenScale = 1;
    ScreenScalePct = 100;
    FontFaktor = 1.2;
    ResetScreenGlobals();
    EXPECT_EQ(ScreenPPI, 168);
    EXPECT_EQ(ScreenScale, 1.75);
    EXPECT_EQ(ScreenScalePct, 175);
    EXPECT_EQ(FontFaktor, 1.0);
}

TEST(CmFormPos, SaveAndLoadFormPosRoundTrip)
{
    // The saved lines end in 175, the percentage this reset puts in place; without it the text
    // would depend on the tests run before.
    ResetScreenGlobals();
    TMemIniFile ini;
    ini.WriteString("Optionen", "LadeLetztes", "1");
    SaveFormPos(Rect(50, 40, 800, 600), &ini, "1920x1080", "Main");
    SaveFormPos(Rect(2000, 100, 640, 480), &ini, "2560x1440", "Schnitt");
    // The text holds top before left, so Rect(50, 40, 800, 600) becomes 40,50,800,600. The section
    // already in the file must survive.
    EXPECT_EQ(ini.GetText(), "[Optionen]\r\nLadeLetztes=1\r\n\r\n"
                             "[1920x1080]\r\nMain=40,50,800,600,175\r\n\r\n"
                             "[2560x1440]\r\nSchnitt=100,2000,640,480,175\r\n\r\n");

    // Back through the file text.
    TMemIniFile back;
    back.SetText(ini.GetText());
    // Starts with other bounds, so that the comparison can only succeed if the values were really
    // loaded.
    TPlRect b = Rect(1, 2, 3, 4);
    ASSERT_TRUE(LoadFormPos(b, &back, "1920x1080", "Main", EinMonitor({900, 900})));
    EXPECT_EQ(b, Rect(50, 40, 800, 600));

    // Bounds of another monitor: the size stays, the position is brought onto this desktop.
    b = Rect(1, 2, 3, 4);
    ASSERT_TRUE(LoadFormPos(b, &back, "2560x1440", "Schnitt", EinMonitor()));
    // The right edge would be at 2000 + 640 = 2640, outside the 1920 pixels, so the left edge
    // moves to 1250. The top of 100 fits and stays.
    EXPECT_EQ(b, Rect(1920 - 640 - 30, 100, 640, 480));
}

// A refused value must leave the caller's rectangle as it was, so that a default set beforehand
// stays in force. Refused are too few fields, fields that are not whole numbers, other separators,
// and a width or height of zero or less.
TEST(CmFormPos, LoadFormPosRejectsUnusableValuesAndLeavesTheBounds)
{
    const TPlRect vorher = Rect(11, 22, 333, 444);
    const char* bad[] = {"",
                         "   ",
                         "40,50,800",
                         "a,b,c,d",
                         "40,50,800,x",
                         "40,50,0,600",
                         "40,50,800,-1",
                         "40,50,800,600.5",
                         "40;50;800;600",
                         ",,,"};
    for (const char* v : bad) {
        SCOPED_TRACE(v);
        TMemIniFile ini;
        ini.WriteString("1920x1080", "Main", v);
        TPlRect b = vorher;
        EXPECT_FALSE(LoadFormPos(b, &ini, "1920x1080", "Main", EinMonitor()));
        EXPECT_EQ(b, vorher);
    }
    // Missing key, missing section, no ini object.
    TMemIniFile ini;
    // This value is a good one, so the refusals below can only come from the key, the section or
    // the null pointer.
    ini.WriteString("1920x1080", "Main", "40,50,800,600,175");
    TPlRect b = vorher;
    EXPECT_FALSE(LoadFormPos(b, &ini, "1920x1080", "Grafik", EinMonitor()));
    EXPECT_FALSE(LoadFormPos(b, &ini, "1280x1024", "Main", EinMonitor()));
    EXPECT_FALSE(LoadFormPos(b, nullptr, "1920x1080", "Main", EinMonitor()));
    EXPECT_EQ(b, vorher);
    // Saving without an ini object must simply do nothing; there is no result to compare.
    SaveFormPos(vorher, nullptr, "1920x1080", "Main");
}

// Blanks around a number are allowed, top and left may be negative, and fields after the fourth do
// not affect the bounds. The percentage in the text does not rescale the size either: with 175 or
// without it, the same rectangle comes out.
TEST(CmFormPos, StrToFormBoundsReadsFourFields)
{
    const struct {
        const char* Text;
        TPlRect Expected;
        const char* Written; // FormBoundsToStr with 125 %
    } cases[] = {
        {"40,50,800,600,175", Rect(50, 40, 800, 600), "40,50,800,600,125"},
        {"40,50,800,600", Rect(50, 40, 800, 600), "40,50,800,600,125"},
        {" 40 , 50 , 800 , 600 ", Rect(50, 40, 800, 600), "40,50,800,600,125"},
        {"-1080,-5,300,200,100,7", Rect(-5, -1080, 300, 200), "-1080,-5,300,200,125"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TPlRect b;
        ASSERT_TRUE(StrToFormBounds(c.Text, b));
        EXPECT_EQ(b, c.Expected);
        EXPECT_EQ(FormBoundsToStr(b, 125), c.Written);
    }
    TPlRect b = Rect(1, 1, 1, 1);
    // The left edge is the largest 32-bit integer, so adding the width of 10 would overflow the
    // right edge. The text is refused and b keeps its value.
    EXPECT_FALSE(StrToFormBounds("0,2147483647,10,10", b));
    EXPECT_EQ(b, Rect(1, 1, 1, 1));
}

TEST(CmFormPos, FontTextRoundTrip)
{
    // The style is the sum of its flags: bold 1 + italic 2 = 3, underline 4 + strikeout 8 = 12.
    // The colour is a signed decimal number, so the system colour clBtnFace comes out negative.
    const struct {
        const char* Name;
        int Style, Size;
        TColor Color;
        const char* Text;
    } cases[] = {
        {"Segoe UI", fsBold | fsItalic, 9, 255, "Segoe UI,3,9,255"},
        {"Segoe UI", fsBold, 11, 0, "Segoe UI,1,11,0"},
        {"Courier New", fsUnderline | fsStrikeOut, 8, 0x00FF8000, "Courier New,12,8,16744448"},
        {"Arial", 0, 10, clBtnFace, "Arial,0,10,-16777201"},
        {"Times New Roman", 15, 72, clWhite, "Times New Roman,15,72,16777215"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FontToStr(c.Name, c.Style, c.Size, c.Color), c.Text);
        std::string name;
        std::uint8_t style = 99;
        int size = 0;
        TColor color = 1;
        StrToFont(c.Text, name, style, size, color);
        EXPECT_EQ(name, c.Name);
        EXPECT_EQ(style, c.Style);
        EXPECT_EQ(size, c.Size);
        EXPECT_EQ(color, c.Color);

        TPlFont f;
        // The text has no field for the orientation, so SetFontStr must leave the one already in
        // the font alone.
        f.Orientation = 900;
        SetFontStr(c.Text, f);
        EXPECT_EQ(FontToStr(f), c.Text);
        EXPECT_EQ(f.Orientation, 900);
    }
}

// Only the lowest four bits, the four style flags, are kept: 18 = 16 + 2 leaves italic, and -1,
// with all bits set, leaves 15.
TEST(CmFormPos, StrToFontStyleKeepsFourBits)
{
    const struct {
        const char* Text;
        int Style;
    } cases[] = {{"Segoe UI,18,9,0", fsItalic},
                 {"Segoe UI,16,9,0", 0},
                 {"Segoe UI,255,9,0", 15},
                 {"Segoe UI,-1,9,0", 15}};
    for (const auto& c : cases) {
        std::string name;
        std::uint8_t style = 0;
        int size = 0;
        TColor color = 0;
        StrToFont(c.Text, name, style, size, color);
        EXPECT_EQ(style, c.Style) << c.Text;
    }
}

// Reading is all or nothing: a bad last field must not leave a name or style already taken over.
// The last text has the right number of fields, but they are empty.
TEST(CmFormPos, StrToFontRejectsBadTextsAndChangesNothing)
{
    const char* bad[] = {"",
                         "Segoe UI",
                         "Segoe UI,1,11",
                         "Segoe UI,fett,11,0",
                         "Segoe UI,1,11.5,0",
                         "Segoe UI,1,11,",
                         "Segoe UI,1,11,schwarz",
                         ",,,"};
    for (const char* t : bad) {
        SCOPED_TRACE(t);
        std::string name = "vorher";
        std::uint8_t style = 7;
        int size = 13;
        TColor color = 42;
        EXPECT_THROW(StrToFont(t, name, style, size, color), EFontStrError);
        EXPECT_EQ(name, "vorher");
        EXPECT_EQ(style, 7);
        EXPECT_EQ(size, 13);
        EXPECT_EQ(color, 42);
        TPlFont f;
        const TPlFont vorher = f;
        EXPECT_THROW(SetFontStr(t, f), EFontStrError);
        EXPECT_EQ(f, vorher);
    }
}

TEST(CmFormPos, ColourArithmetic)
{
    EXPECT_EQ(KontrastFarbe(clBlack), clWhite);
    EXPECT_EQ(KontrastFarbe(clWhite), clBlack);
    EXPECT_EQ(KontrastFarbe(clYellow), clBlack);            // 0.27·255 + 0.55·255 = 209
    EXPECT_EQ(KontrastFarbe(RGBColor(0, 0, 255)), clWhite); // red: 69
    // The threshold: a brightness of 130 still counts as dark.
    EXPECT_EQ(KontrastFarbe(RGBColor(0, 236, 0)), clWhite); // 0.55·236 = 129.8 -> 130
    EXPECT_EQ(KontrastFarbe(RGBColor(0, 237, 0)), clWhite); // 130.35 -> 130
    EXPECT_EQ(KontrastFarbe(RGBColor(0, 238, 0)), clBlack); // 130.9 -> 131
    // A negative colour is masked, not resolved: $FF000000 counts as black.
    EXPECT_EQ(KontrastFarbe(static_cast<TColor>(0xFF000000u)), clWhite);
    // Masked to 24 bits this is white, hence the black contrast.
    EXPECT_EQ(KontrastFarbe(static_cast<TColor>(0xFFFFFFFFu)), clBlack);

    // Blue weighs 0.2, so 0.2 x 255 = 51. The three weights add up to more than 1, so a brightness
    // can exceed 255 and does not fit in a byte.
    EXPECT_EQ(Helligkeit(clBlue), 51);
    EXPECT_EQ(Helligkeit(clWhite), 260);   // 0.27 + 0.55 + 0.2 = 1.02
    EXPECT_EQ(Helligkeit(clBtnFace), 245); // resolved to 240/240/240: 244.8

    int r, g, b;
    FarbeToRGB(RGBColor(1, 2, 3), r, g, b);
    EXPECT_EQ((std::array{r, g, b}), (std::array{1, 2, 3}));
    FarbeToRGB(clWindowText, r, g, b);
    EXPECT_EQ((std::array{r, g, b}), (std::array{0, 0, 0}));
    FarbeToRGB(clInfoBk, r, g, b);
    EXPECT_EQ((std::array{r, g, b}), (std::array{255, 255, 225}));

    // Each of the three colour bytes is subtracted from 255: FF becomes 00, 80 becomes 7F and 00
    // becomes FF.
    EXPECT_EQ(InversFarbe(0x00FF8000), 0x00007FFF);
    EXPECT_EQ(InversFarbe(clBlack), clWhite);
    // A system colour is resolved first, so that the inverse is a real colour.
    EXPECT_EQ(InversFarbe(clBtnFace), 0x000F0F0F);

    // The distance is the straight line in RGB space: 255 times the root of 3 is 441.67, and the
    // differences 3, 4 and 0 give 5.
    EXPECT_NEAR(FarbAbstand(clBlack, clWhite), 441.67, 0.005);
    EXPECT_DOUBLE_EQ(FarbAbstand(RGBColor(10, 20, 30), RGBColor(13, 24, 30)), 5.0);
    // The top byte does not count towards the distance; only the three colour bytes do.
    EXPECT_DOUBLE_EQ(FarbAbstand(static_cast<TColor>(0xFF000000u), clBlack), 0.0);
    EXPECT_DOUBLE_EQ(FarbAbstand(static_cast<TColor>(0xFF0000FFu), clRed), 0.0);

    // A system colour must come back unresolved from the round trip.
    EXPECT_EQ(IntToColor(ColorToInt(clBtnFace)), clBtnFace);
}

TEST(CmFormPos, ZufallsFarbeGivesRgbColours)
{
    std::set<TColor> seen;
    int maxR = 0, maxG = 0, maxB = 0;
    for (int i = 0; i < 2000; ++i) {
        const TColor c = ZufallsFarbe();
        // Bits above the lower 24 would make it something other than a plain RGB colour, such as a
        // system colour.
        ASSERT_EQ(c & ~0xFFFFFF, 0);
        seen.insert(c);
        maxR = std::max(maxR, GetRValue(c));
        maxG = std::max(maxG, GetGValue(c));
        maxB = std::max(maxB, GetBValue(c));
    }
    // 2000 draws of 2^24 colours: practically no repeats; every byte reaches its upper range.
    EXPECT_GT(seen.size(), 1990u);
    // With evenly spread bytes, the chance that 2000 draws all stay at 240 or below is negligible,
    // so these random checks do not fail by accident.
    EXPECT_GT(maxR, 240);
    EXPECT_GT(maxG, 240);
    EXPECT_GT(maxB, 240);
}
