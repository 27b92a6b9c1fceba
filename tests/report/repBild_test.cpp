// The drawing surface of the report pictures: the margins by the size of the coordinates and the
// axis scales (which ticks are long and labelled, the labels' decimals, where ticks point).
#include "repTestHilfe.h"

#include "grKooSys.h"
#include "plRecCanvas.h"
#include "repBild.h"

namespace {

class TRepBildTest : public TRepTest {
  protected:
    void SetUp() override
    {
        TRepTest::SetUp();
        FAlt = KooSys;
        KooSys = &FKoo;
    }
    void TearDown() override
    {
        KooSys = FAlt;
        TRepTest::TearDown();
    }
    void Welt(int W, int H, TVector2 A, TVector2 B) { FKoo.Init(W, H, A, B); }

    // Labels in drawing order.
    static std::vector<std::string> Beschriftung(const TPlRecCanvas& c)
    {
        std::vector<std::string> r;
        for (const TPlCanvasOp* op : c.OfKind(opTextOut))
            r.push_back(op->Text);
        return r;
    }

    TCoordCalc FKoo;
    TCoordCalc* FAlt = nullptr;
};

} // namespace

TEST_F(TRepBildTest, MarginsFollowTheLargestCoordinate)
{
    struct Fall {
        double maxKoo;
        int rand, strich;
    };
    for (const Fall& f : {Fall{999, 60, 20}, Fall{-5000, 60, 20}, Fall{1000, 80, 20}, Fall{99999, 80, 20},
                          Fall{100000, 115, 30}, Fall{4.5e6, 115, 30}}) {
        Welt(400, 300, {-10, -20}, {f.maxKoo, f.maxKoo < 0 ? 10 : f.maxKoo / 2});
        SetzeBildRand();
        EXPECT_EQ(BildRandLinks, f.rand) << f.maxKoo;
        EXPECT_EQ(SkalaStrichLen, f.strich) << f.maxKoo;
    }
}

TEST_F(TRepBildTest, HorizontalScaleLabelsEveryFourthOrFifthTick)
{
    // 4 pixels per metre: 20 pixels are 5 m, a step of 5 labels every fourth tick.
    Welt(400, 300, {0, 0}, {100, 75});
    TPlRecCanvas c;
    ZeichneXSkala(c, 0, 400, 280, 20, 20, false);
    EXPECT_EQ(Beschriftung(c), (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}));
    const auto linien = c.OfKind(opLine);
    ASSERT_EQ(linien.size(), 21u); // 0, 5, ... 100
    // Ticks point up from the line: long ones 20 pixels, width 2; short ones 8 pixels, width 1.
    EXPECT_EQ(linien[0]->Pts[0], (TPlPoint{0, 280}));
    EXPECT_EQ(linien[0]->Pts[1], (TPlPoint{0, 260}));
    EXPECT_EQ(linien[0]->Pen.Width, 2);
    EXPECT_EQ(linien[1]->Pts[0], (TPlPoint{20, 280}));
    EXPECT_EQ(linien[1]->Pts[1], (TPlPoint{20, 272}));
    EXPECT_EQ(linien[1]->Pen.Width, 1);
    // Labels below the line when the ticks point up, above it when they point down.
    const auto texte = c.OfKind(opTextOut);
    EXPECT_GT(texte[0]->Pts[0].Y, 280);
    TPlRecCanvas d;
    ZeichneXSkala(d, 0, 400, 40, 20, 20, true);
    EXPECT_LT(d.OfKind(opTextOut)[1]->Pts[0].Y + d.TextHeight("20"), 40);
    EXPECT_EQ(d.OfKind(opLine)[0]->Pts[1], (TPlPoint{0, 60}));

    // 0.18 m per pixel: 5 pixels are 0.9 m, a step of 1 labels every fifth tick.
    Welt(100, 100, {0, 0}, {18, 18});
    TPlRecCanvas e;
    ZeichneXSkala(e, 0, 100, 90, 20, 5, false);
    EXPECT_EQ(Beschriftung(e), (std::vector<std::string>{"0", "5", "10", "15"}));
    EXPECT_EQ(e.OfKind(opLine).size(), 19u);
}

TEST_F(TRepBildTest, VerticalScaleAndDecimals)
{
    // Steps below 0.2 give two decimals; a vertical scale whose first value exceeds 100 one.
    Welt(100, 100, {0, 0}, {1, 1});
    TPlRecCanvas c;
    ZeichneYSkala(c, 0, 100, 0, 20, 5, true); // 0.05 m per 5 pixels: step 0.1 (2 · 0.05)
    auto l = Beschriftung(c);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.front(), "0,00");
    EXPECT_EQ(l.back(), "1,00");
    // Ticks point right from the line at x 0; labels left of it.
    EXPECT_EQ(c.OfKind(opLine)[0]->Pts[1].X, 20);
    EXPECT_LT(c.OfKind(opTextOut)[0]->Pts[0].X, 0);

    Welt(100, 100, {0, 200}, {1, 201});
    TPlRecCanvas d;
    ZeichneYSkala(d, 0, 100, 100, 20, 5, false);
    l = Beschriftung(d);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.front(), "200,0");
    // The topmost value sits at pixel 0, the lowest at the bottom; labels right of the line.
    EXPECT_EQ(d.OfKind(opLine).back()->Pts[0].Y, 0);
    EXPECT_GT(d.OfKind(opTextOut)[0]->Pts[0].X, 100);
}

TEST_F(TRepBildTest, DegenerateWindowsDrawNothing)
{
    TPlRecCanvas c;
    Welt(100, 100, {5, 5}, {5, 5}); // Init widens a window of no size to 100 m
    ZeichneXSkala(c, 0, 100, 0, 20, 0, false);
    ZeichneYSkala(c, 0, 100, 0, 20, 0, false);
    EXPECT_TRUE(c.Ops.empty());
    KooSys = nullptr;
    ZeichneXSkala(c, 0, 100, 0, 20, 20, false);
    SetzeBildRand();
    EXPECT_TRUE(c.Ops.empty());
    EXPECT_EQ(BildRandLinks, 60);
}
