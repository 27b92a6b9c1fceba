#include "grKooSys.h"

#include "grModellTestHilfe.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

class GrKooSys : public GrModellTest {};

void ErwarteFenster(const TCoordCalc& k, double ax, double ay, double bx, double by)
{
    EXPECT_DOUBLE_EQ(k.FA.x, ax);
    EXPECT_DOUBLE_EQ(k.FA.y, ay);
    EXPECT_DOUBLE_EQ(k.FB.x, bx);
    EXPECT_DOUBLE_EQ(k.FB.y, by);
}

TEST_F(GrKooSys, WorldAndPixelConversions)
{
    TCoordCalc k;
    k.Init(200, 100, {10, 20}, {110, 70}); // 0.5 m per pixel in both axes
    EXPECT_EQ(k.Coord2Pix({10, 20}), (TPlPoint{0, 100}));
    EXPECT_EQ(k.Coord2Pix({110, 70}), (TPlPoint{200, 0}));
    EXPECT_EQ(k.Coord2Pix({60, 45}), (TPlPoint{100, 50}));
    // Halves go to the even pixel: 11.25 m is pixel 2.5 -> 2, 11.75 m is 3.5 -> 4.
    EXPECT_EQ(k.xCoord2Pix(11.25), 2);
    EXPECT_EQ(k.xCoord2Pix(11.75), 4);
    EXPECT_EQ(k.yCoord2Pix(69.25), 2);
    const TVector2 P = k.Pix2Coord({30, 40});
    EXPECT_DOUBLE_EQ(P.x, 25);
    EXPECT_DOUBLE_EQ(P.y, 50);
    EXPECT_TRUE(k.IsRightSystem());
    // Far outside the window the pixel stops at +-2^28 instead of wrapping round, so offsets
    // added to it and sums of corners stay within the 32-bit range.
    EXPECT_EQ(k.xCoord2Pix(1e300), 1 << 28);
    EXPECT_EQ(k.xCoord2Pix(-1e300), -(1 << 28));
    EXPECT_EQ(k.xCoord2Pix(1e15), 1 << 28);
    // Sizes that are not positive are not taken.
    k.Init(0, -5, {0, 0}, {200, 100});
    EXPECT_EQ(k.Width(), 200);
    EXPECT_EQ(k.Height(), 100);
}

TEST_F(GrKooSys, ResetCoordsCompletesDegenerateWindows)
{
    struct TFall {
        const char* Name;
        bool Iso;
        TVector2 A, B;
        double ax, ay, bx, by;
    };
    // Pixel area 200 x 100.
    const TFall Faelle[] = {
        {"point", false, {5, 5}, {5, 5}, 5, 5, 105, 105},
        {"horizontal line", false, {0, 10}, {40, 10}, 0, 10, 40, 30},
        {"vertical line", false, {3, 0}, {3, 30}, 3, 0, 63, 30},
        {"isometric upwards", true, {0, 0}, {100, 500}, 0, 0, 100, 50},
        {"isometric downwards", true, {0, 0}, {100, -500}, 0, 0, 100, -50},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TCoordCalc k;
        k.Init(200, 100, {0, 0}, {1, 1});
        k.SetIsometric(f.Iso);
        k.ResetCoords(f.A, f.B);
        ErwarteFenster(k, f.ax, f.ay, f.bx, f.by);
    }
}

TEST_F(GrKooSys, ZoomStack)
{
    TCoordCalc k;
    k.Init(200, 100, {0, 0}, {200, 100});
    // A rubber band without width or height changes nothing and pushes nothing.
    k.Zoom({10, 10}, {10, 50});
    k.Zoom({10, 10}, {60, 10});
    EXPECT_FALSE(k.CanZoomBack());
    ErwarteFenster(k, 0, 0, 200, 100);
    // The corners may come in any order; both are taken from the window before the zoom.
    k.Zoom({150, 20}, {50, 70});
    ErwarteFenster(k, 50, 30, 150, 80);
    k.ZoomIn(2, true);
    ErwarteFenster(k, 75, 42.5, 125, 67.5);
    k.ZoomOut(2, false);
    ErwarteFenster(k, 50, 30, 150, 80);
    k.ZoomIn(1, true); // a factor not above 1 does nothing
    EXPECT_EQ(k.ZoomLst.size(), 2u);
    EXPECT_TRUE(k.ZoomBack());
    ErwarteFenster(k, 50, 30, 150, 80);
    EXPECT_TRUE(k.ZoomBack());
    ErwarteFenster(k, 0, 0, 200, 100);
    EXPECT_FALSE(k.ZoomBack());
    ErwarteFenster(k, 0, 0, 200, 100);
    k.MoveCoords({5, -5});
    ErwarteFenster(k, 5, -5, 205, 95);
    EXPECT_EQ(k.getMaxKoo(), 205);
}

TEST_F(GrKooSys, RubberBandKeepsTheAspectRatio)
{
    TCoordCalc k;
    k.Init(200, 100, {0, 0}, {200, 100}); // width / height = 2
    struct TFall {
        TPlPoint Start, Maus, Soll;
    };
    const TFall Faelle[] = {
        {{100, 50}, {160, 60}, {160, 80}}, // wide: height from width 60 / 2
        {{100, 50}, {40, 45}, {40, 20}},   // wide to the upper left
        {{100, 50}, {110, 90}, {180, 90}}, // tall: width from height 40 * 2
        {{100, 50}, {95, 10}, {20, 10}},   // tall to the upper left
        {{100, 50}, {101, 50}, {101, 50}}, // 1 pixel wide: 0.5 rounds to 0
    };
    for (const TFall& f : Faelle)
        EXPECT_EQ(k.CalcZoomRect(f.Start, f.Maus), f.Soll) << f.Maus.X << "," << f.Maus.Y;
}

TEST_F(GrKooSys, ScaleOnTheCanvasDevice)
{
    TPlRecCanvas c(nullptr, 254); // 10 pixels per millimetre
    TCoordCalc k;
    k.Init(1000, 500, {0, 0}, {100, 50}); // 0.1 m per pixel = 1 m per device mm -> 1 : 1000
    const TVector2 s = k.GetScalingXY(c);
    EXPECT_DOUBLE_EQ(s.x, 1000);
    EXPECT_DOUBLE_EQ(s.y, 1000);
    k.StoreZoomCoords();
    k.SetScaling(c, 500); // twice as large about the centre
    EXPECT_FALSE(k.CanZoomBack());
    ErwarteFenster(k, 25, 12.5, 75, 37.5);
    // A scale of 1 : 0 leaves its axis alone.
    k.SetScalingXY(c, {0, 250});
    EXPECT_DOUBLE_EQ(k.FA.x, 25);
    EXPECT_DOUBLE_EQ(k.FB.x, 75);
    EXPECT_DOUBLE_EQ(k.FB.y - k.FA.y, 12.5);
}

TEST_F(GrKooSys, GlobalSystemsAndHelpers)
{
    ASSERT_EQ(KooSys, KooSysAufsicht);
    EXPECT_TRUE(KooSysAufsicht->Isometric());
    EXPECT_FALSE(KooSysSchnitt->Isometric());
    InitKooSys(100, 50, {0, 0}, {50, 50});
    ErwarteFenster(*KooSysAufsicht, 0, 0, 50, 25); // isometric: height from width
    ErwarteFenster(*KooSysSchnitt, 0, 0, 50, 50);
    EXPECT_EQ(xPixLen(10), 20);
    EXPECT_EQ(yPixLen(10), 20);
    EXPECT_DOUBLE_EQ(xCoordLen(20), 10);
    EXPECT_EQ(Vec2Pix({25, 12.5}), (TPlPoint{50, 25}));
    MoveKoo({10, 0});
    EXPECT_DOUBLE_EQ(KooSysAufsicht->FA.x, 10);
    SetSchnittKoo({0, -2}, {40, 12});
    EXPECT_EQ(KooSys, KooSysSchnitt);
    MoveKoo({10, 0}); // never in the section
    ErwarteFenster(*KooSysSchnitt, 0, -2, 40, 12);
    SetAufsichtKoo();
    EXPECT_EQ(KooSys, KooSysAufsicht);
}

TEST_F(GrKooSys, TickSteps)
{
    struct TFall {
        double d, Soll;
    };
    const TFall Faelle[] = {{0.7, 1},   {-30, -50}, {3, 5},         {1, 2},
                            {0.1, 0.1}, {150, 200}, {0.004, 0.005}, {0, 0}};
    for (const TFall& f : Faelle)
        EXPECT_NEAR(TickStep(f.d), f.Soll, 1e-12 * std::abs(f.Soll)) << f.d;
}

TEST_F(GrKooSys, KooInfoSection)
{
    KooInfo.PntA = {-12.5, 100};
    KooInfo.PntB = {250.75, 300};
    KooInfo.kooW = 800;
    KooInfo.kooH = 600;
    KooInfo.Sl_unten = 11.5;
    KooInfo.Sl_oben = -3;
    TLineList L1;
    EXPECT_TRUE(KooInfo.WriteFileTxt(L1));
    const std::vector<std::string> Soll = {"[KooInfo]",      "PktAX = -12,5", "PktAY = 100",
                                           "PktBX = 250,75", "PktBY = 300",   "kooW = 800",
                                           "kooH = 600",     "Sl_z1 = 11,5",  "Sl_z2 = -3"};
    EXPECT_EQ(Zeilen(L1), Soll);
    const TKooInfo Vorher = KooInfo;
    KooInfo.Init();
    EXPECT_EQ(KooInfo.kooW, -1);
    EXPECT_EQ(KooInfo.Sl_unten, cUndef);
    EXPECT_TRUE(KooInfo.ReadFileTxt(L1));
    EXPECT_FALSE(MemUngleich(KooInfo, Vorher));
    TLineList L2;
    KooInfo.WriteFileTxt(L2);
    EXPECT_EQ(Zeilen(L2), Soll);

    // Undefined bounds are left out.
    KooInfo.Sl_unten = cUndef;
    KooInfo.Sl_oben = cUndef;
    TLineList L3;
    KooInfo.WriteFileTxt(L3);
    EXPECT_EQ(L3.Count(), 7);
}

TEST_F(GrKooSys, KooInfoReaderKeepsOrClearsByKey)
{
    KooInfo.PntA = {1, 2};
    KooInfo.PntB = {3, 4};
    KooInfo.kooW = 5;
    KooInfo.Sl_unten = 9;
    KooInfo.Sl_oben = -1;
    // No section: nothing changes.
    EXPECT_TRUE(KooInfo.ReadFileTxt(TLineList{"[Grafik]", "PktAX = 77", "Sl_z1 = 1"}));
    EXPECT_EQ(KooInfo.PntA.x, 1);
    EXPECT_EQ(KooInfo.Sl_unten, 9);
    // A section without "Sl_z1": the bound is cleared; missing corners keep their values; keys
    // of the next section are not taken.
    EXPECT_TRUE(
        KooInfo.ReadFileTxt(TLineList{"[KooInfo]", "PktBX = 30", "Sl_z2 = -2", "[Grafik]", "kooW = 640"}));
    EXPECT_EQ(KooInfo.Sl_unten, cUndef);
    EXPECT_EQ(KooInfo.Sl_oben, -2);
    EXPECT_EQ(KooInfo.PntB.x, 30);
    EXPECT_EQ(KooInfo.PntA.x, 1);
    EXPECT_EQ(KooInfo.kooW, 5);
    // A value that is no number fails and leaves the record as it was.
    EXPECT_THROW(KooInfo.ReadFileTxt(TLineList{"[KooInfo]", "PktAX = 5", "PktAY = x"}), EValueError);
    EXPECT_EQ(KooInfo.PntA.x, 1);
}

TEST_F(GrKooSys, KooInfoFromFileAndFromTheView)
{
    const std::string FN = ::testing::TempDir() + "grKooSys_koo.dnp";
    TLineList L{"[Version]", "Version = 5.3", "", "[KooInfo]", "PktAX = 4", "kooH = 321"};
    L.SaveToFile(FN);
    EXPECT_TRUE(KooInfo.GetKooInfo(FN));
    EXPECT_EQ(KooInfo.PntA.x, 4);
    EXPECT_EQ(KooInfo.kooH, 321);
    std::remove(FN.c_str());
    EXPECT_THROW(KooInfo.GetKooInfo(FN), ELineFileError);

    KooSysAufsicht->Init(640, 480, {1, 2}, {65, 50});
    KooInfo.GetValues(grSchnitt);
    EXPECT_EQ(KooInfo.kooH, 321);
    KooInfo.GetValues(grAufsicht);
    EXPECT_EQ(KooInfo.PntA.x, 1);
    EXPECT_EQ(KooInfo.PntB.y, 50);
    EXPECT_EQ(KooInfo.kooW, 640);
    EXPECT_EQ(KooInfo.kooH, 480);
}

// The plan system as a paint box of 200 x 100 pixels over the world window 0..100 x 0..50.
void HalbMeterProPixel()
{
    InitKooSys(200, 100, {0, 0}, {100, 50});
    SetAufsichtKoo();
}

std::vector<std::string> Texte(const TPlRecCanvas& c)
{
    std::vector<std::string> t;
    for (const TPlCanvasOp* op : c.OfKind(opTextOut))
        t.push_back(op->Text);
    return t;
}

TEST_F(GrKooSys, HorizontalRuler)
{
    HalbMeterProPixel();
    TPlRecCanvas c;
    // Ticks every 5 m (10 pixels); every 4th long and labelled, since 2 x 5 is a power of ten.
    ZeichneXAchse(c, 200, 20, 0, 10);
    EXPECT_EQ(c.OfKind(opFillRect).at(0)->Rect, (TPlRect{0, 0, 200, 20}));
    const auto Striche = c.OfKind(opLine);
    ASSERT_EQ(Striche.size(), 21u);
    EXPECT_EQ(Striche[1]->Pts, (std::vector<TPlPoint>{{10, 20}, {10, 16}}));
    EXPECT_EQ(Striche[1]->Pen.Width, 1);
    EXPECT_EQ(Striche[4]->Pts, (std::vector<TPlPoint>{{40, 20}, {40, 8}}));
    EXPECT_EQ(Striche[4]->Pen.Width, 3);
    EXPECT_EQ(c.Pen.Width, 1);
    EXPECT_EQ(Texte(c), (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}));
    const auto Marken = c.OfKind(opTextOut);
    EXPECT_EQ(Marken[0]->Pts[0].X, 1); // a label would start left of the ruler: moved to 1
    EXPECT_EQ(Marken[1]->Pts[0].X, 40 - c.TextWidth("20") / 2);
    EXPECT_EQ(Marken[1]->Pts[0].Y, 10 - c.TextHeight("20") / 2);

    // Scrolled by 5 pixels; the first tick stays at the left edge.
    TPlRecCanvas s;
    ZeichneXAchse(s, 200, 20, 5, 10);
    EXPECT_EQ(s.OfKind(opLine)[0]->Pts[0].X, 0);
    EXPECT_EQ(s.OfKind(opLine)[1]->Pts[0].X, 5);
}

TEST_F(GrKooSys, VerticalRuler)
{
    HalbMeterProPixel();
    TPlRecCanvas c;
    ZeichneYAchse(c, 30, 100, 0, 10);
    const auto Striche = c.OfKind(opLine);
    ASSERT_EQ(Striche.size(), 11u); // 0 .. 50 m from the bottom edge up
    EXPECT_EQ(Striche[0]->Pts, (std::vector<TPlPoint>{{30, 100}, {12, 100}}));
    EXPECT_EQ(Striche[1]->Pts, (std::vector<TPlPoint>{{30, 90}, {24, 90}}));
    // The label of 0 at the bottom edge would not fit and is left out.
    EXPECT_EQ(Texte(c), (std::vector<std::string>{"20", "40"}));
    // Small steps get decimals.
    InitKooSys(200, 100, {0, 0}, {1, 0.5});
    TPlRecCanvas d;
    ZeichneYAchse(d, 30, 100, 0, 10);
    EXPECT_EQ(Texte(d).at(0), "0.20"); // ruler labels always with a decimal point
}

TEST_F(GrKooSys, BackgroundGrid)
{
    HalbMeterProPixel();
    TPlRecCanvas c;
    ZeichneGitterPunkte(c, 200, 100, 20, 20, 2);
    const auto Punkte = c.OfKind(opEllipse);
    ASSERT_EQ(Punkte.size(), 18u); // x 0 .. 100, y 0 .. 40 every 20 m
    EXPECT_EQ(Punkte[0]->Rect, (TPlRect{-2, 98, 2, 102}));
    EXPECT_EQ(Punkte[0]->Brush.Color, Cfg.Farben.GitterPkt);
    EXPECT_EQ(c.Brush.Color, Cfg.Farben.Hintergrund);

    Cfg.Stift.GitterLinie = 2;
    TPlRecCanvas l;
    ZeichneGitterLinien(l, 200, 100, 20, 20);
    const auto Linien = l.OfKind(opLine);
    ASSERT_EQ(Linien.size(), 9u);
    EXPECT_EQ(Linien[1]->Pts, (std::vector<TPlPoint>{{40, 0}, {40, 100}}));
    EXPECT_EQ(Linien[7]->Pts, (std::vector<TPlPoint>{{0, 60}, {200, 60}}));
    EXPECT_EQ(Linien[7]->Pen.Width, 2);
    EXPECT_EQ(Linien[7]->Pen.Color, Cfg.Farben.GitterLinie);
    EXPECT_EQ(l.Pen.Width, 1);

    // A spacing of 0 draws nothing (and does not hang).
    TPlRecCanvas n;
    ZeichneGitterLinien(n, 200, 100, 0, 20);
    EXPECT_TRUE(n.OfKind(opLine).empty());
}

// A grid far below a pixel is left out: 1 m at 1 : 20000 would be millions of marks, and far from
// the origin a step of 1 m can vanish in the rounding of the coordinates (no end to the loop).
// The rulers end there as well.
TEST_F(GrKooSys, DenseGridAndFarCoordinatesEnd)
{
    InitKooSys(800, 600, {0, 0}, {4233, 3175}); // about 1 : 20000 at 96 dpi
    SetAufsichtKoo();
    EXPECT_FALSE(GitterSichtbar(1, 1));
    EXPECT_FALSE(GitterSichtbar(21, 21)); // 3.97 pixels
    EXPECT_TRUE(GitterSichtbar(22, 22));
    TPlRecCanvas dicht;
    ZeichneGitterPunkte(dicht, 800, 600, 1, 1, 1);
    ZeichneGitterLinien(dicht, 800, 600, 1, 1);
    EXPECT_TRUE(dicht.OfKind(opEllipse).empty());
    EXPECT_TRUE(dicht.OfKind(opLine).empty());
    TPlRecCanvas grob;
    ZeichneGitterLinien(grob, 800, 600, 500, 500);
    EXPECT_EQ(grob.OfKind(opLine).size(), 9u + 7u); // x 0 .. 4000, y 0 .. 3000
    // A y axis that runs downwards (as a project's window may): the same rows.
    InitKooSys(800, 600, {0, 3175}, {4233, 0});
    SetAufsichtKoo();
    TPlRecCanvas unten;
    ZeichneGitterLinien(unten, 800, 600, 500, 500);
    EXPECT_EQ(unten.OfKind(opLine).size(), 9u + 7u);

    // A window of one metre at 1e16: steps of 1 m, and ruler steps of centimetres, are lost in the
    // rounding (the spacing of doubles is 2 there).
    InitKooSys(800, 600, {1e16, 1e16}, {1e16 + 8, 1e16 + 6});
    SetAufsichtKoo();
    TPlRecCanvas fern;
    ZeichneGitterLinien(fern, 800, 600, 1, 1);
    ZeichneXAchse(fern, 800, 20, 0, 10);
    ZeichneYAchse(fern, 30, 600, 0, 10);
    EXPECT_LE(fern.OfKind(opLine).size(), 3000u);
    // The scale 1 : 99999999 (some 21 000 km across): the grid of 1 m is left out, the rulers
    // keep their few ticks.
    InitKooSys(800, 600, {0, 0}, {2.1e7, 1.6e7});
    SetAufsichtKoo();
    TPlRecCanvas weit;
    ZeichneGitterPunkte(weit, 800, 600, 1, 1, 1);
    ZeichneXAchse(weit, 800, 20, 0, 10);
    EXPECT_TRUE(weit.OfKind(opEllipse).empty());
    EXPECT_LE(weit.OfKind(opLine).size(), 100u);
}

TEST_F(GrKooSys, SectionRangeDefaults)
{
    // 1.075 x 8 = 8.6 -> 8.5 (last decimal to a multiple of 5); the water table 2.5 m below
    // ground gives the upper bound half a metre above the ground.
    EXPECT_DOUBLE_EQ(SchnittUnten(8), 8.5);
    EXPECT_DOUBLE_EQ(SchnittOben(2.5), -3);
    GrfOpt.BrTiefe = 10; // 10.75 -> 10.8 -> 11.0
    EXPECT_DOUBLE_EQ(SchnittUnten(cUndef), 11);
    GrfOpt.BrTiefe = cUndef;
    EXPECT_EQ(SchnittUnten(cUndef), cUndef);
    EXPECT_EQ(SchnittOben(cUndef), cUndef);

    Prj.GwL.TSt = 8;
    Prj.GwL.TSp = 2.5;
    KooInfo.Sl_unten = cUndef;
    KooInfo.Sl_oben = -7;
    SetSchnittBereich();
    EXPECT_DOUBLE_EQ(KooInfo.Sl_unten, 8.5);
    EXPECT_EQ(KooInfo.Sl_oben, -7); // defined bounds stay
}

} // namespace
