#include "grWk3dNetz.h"

#include "cmMathe.h"
#include "grTypes.h"
#include "tsGlobale.h"
#include "tsPixel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class GrWk3dNetz : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ResetAlleGlobale();
        Wk3DOpt.Init();
    }
    void TearDown() override { ResetAlleGlobale(); }

    static int Zaehle(const TPlBitmap& b, TColor c) { return ZaehlePixel(b, c); }
    static TColor Oben() { return Wk3DOpt.Farben[TWk3DOpt::FarbeOben]; }
    static TColor Unten() { return Wk3DOpt.Farben[TWk3DOpt::FarbeUnten]; }
};

// A funnel: 4 m at the centre, less further out.
double Trichter(const TVector2& p)
{
    return -4 / (1 + (p.x * p.x + p.y * p.y) / 400);
}

TEST_F(GrWk3dNetz, HiddenLinesAgainstTheHorizons)
{
    TPlBitmap b(400, 300);
    b.Fill(clWhite);
    TWk3dNetz N(b);
    ASSERT_TRUE(N.Init({0, 0}, {10, 10}, 0, 1, 3, 0, 20));
    N.Linie({10, 100}, {50, 100}); // first line: seen
    N.Linie({10, 110}, {50, 110}); // below it: seen from below
    N.Linie({10, 105}, {50, 105}); // between the horizons: hidden
    N.Linie({20, 90}, {30, 90});   // above: seen from above
    EXPECT_EQ(b.Pixel(30, 100), Oben());
    EXPECT_EQ(b.Pixel(30, 110), Unten());
    EXPECT_EQ(b.Pixel(30, 105), clWhite);
    EXPECT_EQ(b.Pixel(25, 90), Oben());
    EXPECT_EQ(N.Oben[25], 90);
    EXPECT_EQ(N.Unten[25], 110);
    EXPECT_EQ(N.Oben[40], 100);
    // A steep line plots one pixel per row; its first pixel in an empty column sets that
    // column's horizons at once, so the pixels below it in the column are seen from below.
    N.Linie({60, 10}, {62, 20});
    EXPECT_EQ(b.Pixel(60, 10), Oben());
    EXPECT_EQ(b.Pixel(60, 11), Unten());
    EXPECT_EQ(b.Pixel(62, 20), Unten());
    // Columns outside the picture are skipped.
    N.Linie({-50, 5}, {-10, 5});
    EXPECT_EQ(Zaehle(b, Oben()) + Zaehle(b, Unten()), 41 + 41 + 11 + 11);
}

TEST_F(GrWk3dNetz, FillNeverOverwritesTheNetColourOfItsSide)
{
    TPlBitmap b(400, 300);
    b.Fill(clWhite);
    Wk3DOpt.Darstellung = 2;
    TWk3dNetz N(b);
    ASSERT_TRUE(N.Init({0, 0}, {10, 10}, 0, 1, 3, 0, 20));
    N.Linie({10, 100}, {50, 100});
    N.Linie({10, 95}, {50, 97}); // above: fills down to row 99
    EXPECT_EQ(b.Pixel(10, 95), Oben());
    EXPECT_EQ(b.Pixel(10, 98), Wk3DOpt.Farben[TWk3DOpt::FlaecheOben]);
    EXPECT_EQ(b.Pixel(10, 100), Oben());
    N.Linie({10, 120}, {50, 120});
    EXPECT_EQ(b.Pixel(30, 110), Wk3DOpt.Farben[TWk3DOpt::FlaecheUnten]);
    EXPECT_EQ(b.Pixel(30, 100), Oben());
}

TEST_F(GrWk3dNetz, GridOnAllCoresEqualsTheSequentialGrid)
{
    TPlBitmap b(1250, 700);
    for (double rot : {30.0, 100.0, 200.0, 300.0}) {
        TWk3dNetz N(b);
        ASSERT_TRUE(N.Init({-120, -80}, {120, 80}, -5, 2, 3, rot, 25));
        ASSERT_TRUE(N.Berechne(Trichter, 2));
        ASSERT_EQ(N.nx, 120);
        ASSERT_EQ(N.ny, 80);
        for (int i = 0; i <= N.ny; ++i)
            for (int j = 0; j <= N.nx; ++j) {
                const double y = -80 + 2.0 * (N.P.yUmgekehrt ? N.ny - i : i);
                const double x = -120 + 2.0 * (N.P.xUmgekehrt ? N.nx - j : j);
                TPlPoint q;
                ASSERT_TRUE(N.P.Projiziere(x, y, Trichter({x, y}), q));
                ASSERT_EQ(N.Punkt(i, j), q) << rot << " " << i << " " << j;
            }
    }
    // A grid check that fails gives no grid.
    TWk3dNetz N(b);
    ASSERT_TRUE(N.Init({0, 0}, {1234, 500}, 0, 1, 3, 30, 20));
    EXPECT_FALSE(N.Berechne(Trichter, 1));
    EXPECT_FALSE(N.Berechne(Trichter, 0));
    EXPECT_TRUE(N.Netz.empty());
    N.Zeichne();
}

TEST_F(GrWk3dNetz, NetDrawsAndAStopEndsIt)
{
    TPlBitmap b(600, 400);
    b.Fill(clWhite);
    TWk3dNetz N(b);
    ASSERT_TRUE(N.Init({-50, -50}, {50, 50}, -2, 2, 3, 30, 25));
    ASSERT_TRUE(N.Berechne(Trichter, 5));
    int Zeilen = 0;
    N.Ereignisse = [&] { ++Zeilen; };
    N.Zeichne();
    const int Voll = Zaehle(b, Oben()) + Zaehle(b, Unten());
    EXPECT_GT(Voll, 1000);
    EXPECT_EQ(Zeilen, 20);

    // A stop requested before the first row: only the first line of the net.
    TPlBitmap c(600, 400);
    c.Fill(clWhite);
    TWk3dNetz M(c);
    ASSERT_TRUE(M.Init({-50, -50}, {50, 50}, -2, 2, 3, 30, 25));
    ASSERT_TRUE(M.Berechne(Trichter, 5));
    M.Ereignisse = [] { Wk3DOpt.Abbrechen = true; };
    M.Zeichne();
    const int Teil = Zaehle(c, Oben()) + Zaehle(c, Unten());
    EXPECT_GT(Teil, 0);
    EXPECT_LT(Teil, Voll / 5);
}

TEST_F(GrWk3dNetz, BadInputDrawsNothingAndDoesNotHang)
{
    TPlBitmap b(50, 50);
    TWk3dNetz N(b);
    EXPECT_FALSE(N.Init({0, 0}, {10, 10}, 0, 1, 3, 30, 20)); // picture under 100 pixels
    TPlBitmap c(300, 200);
    c.Fill(clWhite);
    TWk3dNetz M(c);
    ASSERT_TRUE(M.Init({0, 0}, {10, 10}, 0, 1e6, 3, 1e9, 90));
    const auto Schlecht = [](const TVector2& p) {
        return p.x < 3 ? std::nan("") : p.x < 6 ? 1.7e308 : cUndef;
    };
    ASSERT_TRUE(M.Berechne(Schlecht, 1));
    M.Zeichne();
    SUCCEED();
}

} // namespace
