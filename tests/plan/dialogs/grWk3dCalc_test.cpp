/*
 * Checks the arithmetic behind the 3D drawdown picture without drawing anything: the grid check,
 * the angle normalisation, the projection to pixels and the reference heights. A projection must
 * accept its window, angles and picture in Init before Projiziere is asked for pixels, and both
 * report bad input through their result. The reference heights live in global state, so the
 * fixture resets it around each test.
 */
#include "grWk3dCalc.h"

#include "cmMathe.h"
#include "grTypes.h"
#include "tsGlobale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class GrWk3dCalc : public ::testing::Test {
  protected:
    void SetUp() override { ResetAlleGlobale(); }
    void TearDown() override { ResetAlleGlobale(); }
};

// A side may have at most 1000 cells after rounding. 1234 m at 1 m gives 1234 cells, so it is
// refused with 2 m proposed, which gives 617.
TEST_F(GrWk3dCalc, GridCheckAndProposal)
{
    struct Fall {
        TVector2 B;
        double Raster;
        bool Ok;
        double Vorschlag; // 7: kept
        int nx, ny;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Fall Faelle[] = {
        {{1234, 500}, 1, false, 2, 1234, 500},
        {{1234, 500}, 2, true, 7, 617, 250},
        {{1000, 1000}, 1, true, 7, 1000, 1000},
        {{1000.5, 10}, 1, true, 7, 1000, 10}, // half to even
        {{1001.5, 10}, 1, false, 2, 1002, 10},
        {{1234, 500}, 0, false, 7, -1, -1},
        {{1234, 500}, -1, false, 7, -1, -1},
        {{1234, 500}, cUndef, false, 7, -1, -1},
        {{1234, 500}, nan, false, 7, -1, -1},
        {{1234, 500}, 1e-9, false, 2, -1, -1},
        {{0, 0}, 1, true, 7, 0, 0},
        {{nan, 0}, 1, false, 7, -1, -1},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(testing::Message() << f.B.x << " " << f.Raster);
        // 7 is a marker: it survives when no proposal is written, as for an accepted or undefined
        // spacing.
        double v = 7;
        int nx = 0, ny = 0;
        EXPECT_EQ(PruefeWk3dRaster({0, 0}, f.B, f.Raster, v, nx, ny), f.Ok);
        EXPECT_EQ(v, f.Vorschlag);
        EXPECT_EQ(nx, f.nx);
        EXPECT_EQ(ny, f.ny);
    }
}

TEST_F(GrWk3dCalc, MatrixAndRotation)
{
    const TWk3dMatrix I = Wk3dMatrix(0, 0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(I[i][j], i == j ? 1.0 : 0.0) << i << j;
    EXPECT_EQ(Wk3dRotation(370), 10);
    EXPECT_EQ(Wk3dRotation(-30), 330);
    EXPECT_EQ(Wk3dRotation(720), 0);
    EXPECT_EQ(Wk3dRotation(std::numeric_limits<double>::infinity()), 0);
    // Only the range is checked for huge angles; 1e9 is 280 modulo 360.
    const double r = Wk3dRotation(1e9);
    EXPECT_TRUE(r >= 0 && r < 360);

    // Rotation 370 projects like 10, -30 like 330.
    const TPlRect Bild{0, 0, 1250, 700};
    for (auto [a, b] : {std::pair{370.0, 10.0}, std::pair{-30.0, 330.0}}) {
        TWk3dProjektion Pa, Pb;
        ASSERT_TRUE(Pa.Init({-120, -80}, {120, 80}, -5, 2, 3, a, 20, Bild));
        ASSERT_TRUE(Pb.Init({-120, -80}, {120, 80}, -5, 2, 3, b, 20, Bild));
        // The traversal direction must agree too, not just the pixels, since hidden lines depend
        // on the drawing order.
        EXPECT_EQ(Pa.Spaltenweise, Pb.Spaltenweise);
        for (double x : {-120.0, 0.0, 77.0})
            for (double y : {-80.0, 13.0, 80.0}) {
                TPlPoint p, q;
                ASSERT_TRUE(Pa.Projiziere(x, y, -3.5, p));
                ASSERT_TRUE(Pb.Projiziere(x, y, -3.5, q));
                EXPECT_EQ(p, q) << a << " " << x << " " << y;
            }
    }
}

TEST_F(GrWk3dCalc, ProjectionAgainstHandValues)
{
    // Seen straight from the front: E = (0, -3·|AB|, 0), k = 1000 / |AB| pixels per metre.
    TWk3dProjektion P;
    ASSERT_TRUE(P.Init({-50, -50}, {50, 50}, 0, 1, 3, 0, 0, {0, 0, 1100, 600}));
    EXPECT_NEAR(P.k, 1000 / std::sqrt(20000.0), 1e-12);
    EXPECT_EQ(P.Mitte, (TPlPoint{550, 300}));
    TPlPoint p;
    ASSERT_TRUE(P.Projiziere(10, 0, 5, p));
    // Rows count downwards, so height is subtracted: 550 + 70.71 rounds to 621, 300 - 35.36 to
    // 265.
    EXPECT_EQ(p, (TPlPoint{621, 265})); // 70.71 and 35.36 pixels from the centre
    // 100 m further back: u = 10 · 424.26 / 524.26 = 8.093 m, 57.2 pixels.
    ASSERT_TRUE(P.Projiziere(10, 100, 0, p));
    EXPECT_EQ(p, (TPlPoint{607, 300}));
    // An undefined drawdown (negated) counts as height 0.
    ASSERT_TRUE(P.Projiziere(10, 0, -cUndef, p));
    EXPECT_EQ(p.Y, 300);
    // Behind the eye, or no number: no pixel.
    EXPECT_FALSE(P.Projiziere(0, -500, 0, p));
    EXPECT_FALSE(P.Projiziere(std::numeric_limits<double>::quiet_NaN(), 0, 0, p));
    // Far outside: kept within a band around the picture.
    ASSERT_TRUE(P.Projiziere(0, -424, 1e6, p));
    // The point is only 0.26 m in front of the eye; unclamped, its row would be about 1e10 pixels
    // away and overflow a 32-bit int.
    EXPECT_LT(std::abs(p.Y), 10000);
}

TEST_F(GrWk3dCalc, NothingToDrawForBadInput)
{
    TWk3dProjektion P;
    const TPlRect Bild{0, 0, 1250, 700};
    // Equal corners have no diagonal, and the scale divides by its length.
    EXPECT_FALSE(P.Init({5, 5}, {5, 5}, 0, 1, 3, 30, 20, Bild));
    EXPECT_FALSE(P.Init({0, 0}, {10, 10}, 0, 1, 3, 30, 20, {0, 0, 50, 50}));
    EXPECT_FALSE(P.Init({0, 0}, {10, 10}, cUndef, 1, 3, 30, 20, Bild));
    EXPECT_FALSE(P.Init({0, 0}, {10, 10}, 0, 1, 3, std::numeric_limits<double>::quiet_NaN(), 20, Bild));
    // Extreme but finite stretch and rotation are accepted, as is a tilt of exactly 90.
    EXPECT_TRUE(P.Init({0, 0}, {10, 10}, 0, 1e6, 3, 1e9, 90, Bild));
    TPlPoint p;
    // Either outcome is allowed here, but a returned pixel must stay within the band.
    if (P.Projiziere(5, 5, -1e3, p)) {
        EXPECT_LT(std::abs(p.X), 10000);
        EXPECT_LT(std::abs(p.Y), 10000);
    }
}

TEST_F(GrWk3dCalc, ReferenceHeightsAndZAxis)
{
    GrfOpt.BrTiefe = 12;
    // With the third height undefined, a substitute below the 12 m wells is used.
    SetzeWk3dBezugshoehen(2, 6, cUndef);
    EXPECT_EQ(Wk3dTSt(), 13);
    EXPECT_EQ(Wk3dZAchseVorgabe(), 13);
    // A defined 0 is not handled like an undefined value: the proposal becomes 14 instead of 13.
    SetzeWk3dBezugshoehen(2, 6, 0);
    EXPECT_EQ(Wk3dZAchseVorgabe(), 14);
    SetzeWk3dBezugshoehen(2, 6, 20);
    EXPECT_EQ(Wk3dZAchseVorgabe(), 20);
}

} // namespace
