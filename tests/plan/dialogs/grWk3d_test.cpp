#include "grWk3d.h"

#include "cmMathe.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"
#include "plRecCanvas.h"
#include "tsGlobale.h"
#include "tsPixel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The operations every bitmap canvas recorded before it was released.
std::vector<TPlCanvasOp> GOps;

class TMerkCanvas : public TPlRecCanvas {
  public:
    using TPlRecCanvas::TPlRecCanvas;
    ~TMerkCanvas() override { GOps.insert(GOps.end(), Ops.begin(), Ops.end()); }
};

constexpr TColor cGrube = 0x00A000, cHilf = 0xA000A0;

class GrWk3d : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ResetAlleGlobale();
        Wk3DOpt.Init();
        GOps.clear();
        SetBitmapCanvasFactory([](TPlBitmap& b) { return std::make_unique<TMerkCanvas>(&b); });
        Cfg.Farben.GrLinie = cGrube;
        Cfg.Farben.HlLinie = cHilf;
        Cfg.Farben.OkG = 0x102030;
        Cfg.Farben.AbsZiel = 0x203040;
        Cfg.Farben.TSt = 0x304050;
        Cfg.Farben.TiefBr = 0x405060;
        Cfg.Stift.GrLinie = 2;
        DpLst->AbsBem = 4;
        GrfOpt.BrTiefe = 8;
        SetzeWk3dBezugshoehen(2, 5, 10);
        Prj.Opt.mitNN = false;
    }
    void TearDown() override
    {
        SetBitmapCanvasFactory(nullptr);
        ResetAlleGlobale();
    }

    // The projection of a drawing into b with the arguments of Zeichne.
    static TPlPoint Pix(const TPlBitmap& b, double x, double y, double h, double zU = -12, double zO = 2,
                        double Rot = 30, double Neig = 20)
    {
        TWk3dProjektion P;
        EXPECT_TRUE(P.Init({0, 0}, {100, 50}, (zU + zO) / 2, 2, 3, Rot, Neig, {0, 0, b.Width(), b.Height()}));
        TPlPoint p;
        EXPECT_TRUE(P.Projiziere(x, y, h, p));
        return p;
    }
    static void Zeichne(TPlBitmap& b, const TWkFunc& f, double zU = -12, double zO = 2, double Rot = 30,
                        double Neig = 20)
    {
        ZeichneWk3d(b, f, {0, 0}, {100, 50}, 5, 2, zU, zO, 3, Rot, Neig);
    }
    static std::vector<const TPlCanvasOp*> Linien(TColor c, int Breite)
    {
        std::vector<const TPlCanvasOp*> r;
        for (const TPlCanvasOp& o : GOps)
            if (o.Kind == opLine && o.Pen.Color == c && o.Pen.Width == Breite) r.push_back(&o);
        return r;
    }
    static bool HatText(const std::string& s)
    {
        for (const TPlCanvasOp& o : GOps)
            if (o.Kind == opTextOut && o.Text == s) return true;
        return false;
    }
    static int Zaehle(const TPlBitmap& b, TColor c) { return ZaehlePixel(b, c); }
    static void Linie(TLineLst& L, TVector3 a, TVector3 e)
    {
        auto o = std::make_unique<TLine>();
        o->Init(a, e);
        L.Add(std::move(o));
    }
};

double Wasser3(const TVector2&)
{
    return -3;
}

TEST_F(GrWk3d, AxisCornersFollowTheNormalisedRotation)
{
    const TVector2 A{0, 0}, B{100, 50};
    struct Fall {
        double r;
        TVector2 P0, P1, P2;
    };
    const Fall Faelle[] = {{0, {0, 50}, {100, 50}, {100, 0}},   {90, {0, 50}, {100, 50}, {100, 0}},
                           {90.5, {100, 50}, {100, 0}, {0, 0}}, {180, {100, 50}, {100, 0}, {0, 0}},
                           {200, {100, 0}, {0, 0}, {0, 50}},    {270, {100, 0}, {0, 0}, {0, 50}},
                           {330, {0, 0}, {0, 50}, {100, 50}}};
    for (const Fall& f : Faelle) {
        const auto E = Wk3dAchsenEcken(f.r, A, B);
        EXPECT_EQ(E[0], f.P0) << f.r;
        EXPECT_EQ(E[1], f.P1) << f.r;
        EXPECT_EQ(E[2], f.P2) << f.r;
    }
    // A rotation of -30 draws the box of 330: its back edge runs up at (0, 50).
    TPlBitmap b(600, 400);
    Zeichne(b, Wasser3, -12, 2, -30);
    const TPlPoint u = Pix(b, 0, 50, -12, -12, 2, 330), o = Pix(b, 0, 50, 2, -12, 2, 330);
    bool gefunden = false;
    for (const TPlCanvasOp* l : Linien(Wk3DOpt.Farben[TWk3DOpt::FarbeAchsen], 1))
        gefunden |= l->Pts[0] == u && l->Pts[1] == o;
    EXPECT_TRUE(gefunden);
}

TEST_F(GrWk3d, BoxLevelsAndLabelsAtTheirProjectedPixels)
{
    TPlBitmap b(600, 400);
    Zeichne(b, Wasser3);
    // Vertical edges at P0 (0, 50), P1 (100, 50), P2 (100, 0) from -12 up to +2.
    const TColor Achse = Wk3DOpt.Farben[TWk3DOpt::FarbeAchsen];
    const auto d = Linien(Achse, 1);
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[0]->Pts[0], Pix(b, 0, 50, -12));
    EXPECT_EQ(d[0]->Pts[1], Pix(b, 0, 50, 2));
    EXPECT_EQ(d[2]->Pts[0], Pix(b, 100, 0, -12));
    // Ticks: step 2 from -12 to 2, eight levels of two lines each.
    EXPECT_EQ(d.size(), 3u + 8 * 2);
    // The rest-water level: P0 -> P1 -> P2 at height 0 in $FACE87, 3 pixels wide.
    const auto r = Linien(0xFACE87, 3);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->Pts[0], Pix(b, 0, 50, 0));
    EXPECT_EQ(r[0]->Pts[1], Pix(b, 100, 50, 0));
    EXPECT_EQ(r[1]->Pts[1], Pix(b, 100, 0, 0));
    // Terrain at +2, design drawdown at -4 (pit bottom -5 in range), aquitard at -10.
    EXPECT_EQ(Linien(Cfg.Farben.OkG, 3).at(0)->Pts[0], Pix(b, 0, 50, 2));
    EXPECT_EQ(Linien(Cfg.Farben.AbsZiel, 3).at(0)->Pts[0], Pix(b, 0, 50, -4));
    EXPECT_EQ(Linien(Cfg.Farben.TSt, 3).at(0)->Pts[0], Pix(b, 0, 50, -10));
    EXPECT_TRUE(Linien(Cfg.Farben.TiefBr, 3).empty());
    for (const char* s : {"-2.0", "0.0", "4.0", "10.0", "(0,00 | 50,00)", "(100,00 | 0,00)"})
        EXPECT_TRUE(HatText(s)) << s;
    // The label at P2 stands 10 pixels left of its pixel.
    const TPlPoint p2 = Pix(b, 100, 0, 0);
    bool links = false;
    for (const TPlCanvasOp& o : GOps)
        links |= o.Kind == opTextOut && o.Text == "0.0" && o.Pts[0] == TPlPoint{p2.X - 10, p2.Y};
    EXPECT_TRUE(links);
    // With NN heights the labels are heights: ground 100, rest water 2 m below it.
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    GOps.clear();
    Zeichne(b, Wasser3);
    for (const char* s : {"100.0", "98.0", "94.0", "88.0"})
        EXPECT_TRUE(HatText(s)) << s;
}

TEST_F(GrWk3d, LevelRangeEdgeCases)
{
    const TColor Achse = Wk3DOpt.Farben[TWk3DOpt::FarbeAchsen];
    struct Fall {
        double zU, zO;
        std::size_t Achslinien; // edges + two per level
        bool Ruhe, TSt, TiefBr;
    };
    const Fall Faelle[] = {
        {-3, -3, 3 + 2, false, false, true}, // one level; the well depth has no range test
        {5, -12, 3, false, false, true},     // upside down: no levels, only the well depth
        {-10, 0, 3 + 6 * 2, true, true, false},
    };
    for (const Fall& f : Faelle) {
        GOps.clear();
        TPlBitmap b(600, 400);
        Zeichne(b, Wasser3, f.zU, f.zO);
        EXPECT_EQ(Linien(Achse, 1).size(), f.Achslinien) << f.zU << " " << f.zO;
        EXPECT_EQ(!Linien(0xFACE87, 3).empty(), f.Ruhe) << f.zU;
        EXPECT_EQ(!Linien(Cfg.Farben.TSt, 3).empty(), f.TSt) << f.zU;
        EXPECT_EQ(!Linien(Cfg.Farben.TiefBr, 3).empty(), f.TiefBr) << f.zU;
    }
}

TEST_F(GrWk3d, CurtainsWetBelowTheWaterTableAndDryAbove)
{
    // Water at -3 everywhere. A pit line 5 m deep stands in the water, an auxiliary line 1 m deep
    // above it, and an auxiliary line outside the area draws nothing.
    Linie(*GrLst, {20, 10, 5}, {80, 10, 5});
    Linie(*HlLst, {20, 40, 1}, {80, 40, 1});
    Linie(*HlLst, {200, 40, 1}, {300, 40, 1});
    for (bool Stop : {false, true}) {
        Wk3DOpt.Abbrechen = Stop; // a stop ends only the net
        GOps.clear();
        TPlBitmap b(600, 400);
        b.Fill(clWhite);
        Zeichne(b, Wasser3);
        EXPECT_EQ(b.Pixel(Pix(b, 20, 10, 0).X, Pix(b, 20, 10, 0).Y), cGrube);
        EXPECT_EQ(b.Pixel(Pix(b, 20, 10, -5).X, Pix(b, 20, 10, -5).Y), clRed);
        EXPECT_EQ(b.Pixel(Pix(b, 20, 10, -3).X, Pix(b, 20, 10, -3).Y), 0x000080);
        EXPECT_EQ(b.Pixel(Pix(b, 20, 40, -1).X, Pix(b, 20, 40, -1).Y), cHilf);
        EXPECT_GT(Zaehle(b, clRed), 50);
        // The dry auxiliary line: vertical lines from its foot to 0 at both ends, no wet part.
        const auto h = Linien(cHilf, 2);
        ASSERT_EQ(h.size(), 2u) << Stop;
        EXPECT_EQ(h[0]->Pts[0], Pix(b, 20, 40, -1));
        EXPECT_EQ(h[0]->Pts[1], Pix(b, 20, 40, 0));
        // The pit line: wet from -5 up to the water table, dry from there to 0, at each end.
        const auto n = Linien(clRed, 2);
        ASSERT_EQ(n.size(), 2u);
        EXPECT_EQ(n[1]->Pts[0], Pix(b, 80, 10, -5));
        EXPECT_EQ(n[1]->Pts[1], Pix(b, 80, 10, -3));
        EXPECT_EQ(Linien(cGrube, 2).size(), 2u);
    }
    // The dry line has no wet and no boundary pixel: without the pit only its colour shows.
    GrLst->Clear();
    TPlBitmap b(600, 400);
    b.Fill(clWhite);
    Zeichne(b, Wasser3);
    EXPECT_EQ(Zaehle(b, clRed), 0);
    EXPECT_EQ(Zaehle(b, 0x000080), 0);
    EXPECT_GT(Zaehle(b, cHilf), 50);
}

TEST_F(GrWk3d, PitOnlyDrawsTheObjectsWithoutNet)
{
    Wk3DOpt.Darstellung = 3;
    Linie(*GrLst, {20, 10, 5}, {80, 10, 5});
    auto k = std::make_unique<TCircle>();
    k->Init(TVector3(50, 25, 2), 10);
    HlLst->Add(std::move(k));
    TPlBitmap b(600, 400);
    b.Fill(clWhite);
    Zeichne(b, Wasser3);
    EXPECT_EQ(Zaehle(b, Wk3DOpt.Farben[TWk3DOpt::FarbeOben]), 0);
    EXPECT_EQ(b.Pixel(Pix(b, 20, 10, -5).X, Pix(b, 20, 10, -5).Y), cGrube);
    EXPECT_EQ(b.Pixel(Pix(b, 20, 10, 0).X, Pix(b, 20, 10, 0).Y), cGrube);
    EXPECT_GT(Zaehle(b, cHilf), 50);
    // Plumb lines at both ends of the pit line and at the circle's silhouette (rotation 30).
    EXPECT_EQ(Linien(cGrube, 2).size(), 2u);
    const auto h = Linien(cHilf, 1);
    ASSERT_EQ(h.size(), 2u);
    const double c = 10 * std::cos(std::numbers::pi / 6), s = 10 * std::sin(std::numbers::pi / 6);
    EXPECT_EQ(h[0]->Pts[0], Pix(b, 50 + c, 25 - s, -2));
    EXPECT_EQ(h[1]->Pts[1], Pix(b, 50 - c, 25 + s, 0));
}

TEST_F(GrWk3d, CornersInAnyOrderDrawTheSamePicture)
{
    // A plan window whose y grows downwards hands its corners over the other way round; the net
    // must still run from the side nearest to the eye (else it is all seen from below).
    Linie(*GrLst, {20, 10, 5}, {80, 10, 5});
    const auto Trichter = [](const TVector2& p) {
        return -2 - 3 / (1 + ((p.x - 50) * (p.x - 50) + (p.y - 25) * (p.y - 25)) / 100);
    };
    TPlBitmap Ref(600, 400);
    Ref.Fill(clWhite);
    ZeichneWk3d(Ref, Trichter, {0, 0}, {100, 50}, 5, 2, -12, 2, 3, 30, 20);
    const TColor Unten = Wk3DOpt.Farben[TWk3DOpt::FarbeUnten];
    EXPECT_LT(Zaehle(Ref, Unten), Zaehle(Ref, Wk3DOpt.Farben[TWk3DOpt::FarbeOben]) / 10);
    for (const auto& [A, B] :
         {std::pair<TVector2, TVector2>{{0, 50}, {100, 0}}, {{100, 50}, {0, 0}}, {{100, 0}, {0, 50}}}) {
        TPlBitmap b(600, 400);
        b.Fill(clWhite);
        ZeichneWk3d(b, Trichter, A, B, 5, 2, -12, 2, 3, 30, 20);
        bool gleich = true;
        for (int y = 0; y < b.Height() && gleich; ++y)
            for (int x = 0; x < b.Width() && gleich; ++x)
                gleich = b.Pixel(x, y) == Ref.Pixel(x, y);
        EXPECT_TRUE(gleich) << A.ToString() << B.ToString();
    }
}

TEST_F(GrWk3d, TiltRangeAndBadInputNeverCrash)
{
    const auto Nichts = [](TPlBitmap& b) { return Zaehle(b, clWhite) == b.Width() * b.Height(); };
    TPlBitmap b(600, 400);
    for (double n : {90.0, -90.0}) {
        b.Fill(clWhite);
        Zeichne(b, Wasser3, -12, 2, 30, n);
        EXPECT_FALSE(Nichts(b)) << n;
    }
    for (double n : {90.5, 90.0001, -90.0001, std::nan("")}) {
        b.Fill(clWhite);
        GOps.clear();
        Zeichne(b, Wasser3, -12, 2, 30, n);
        EXPECT_TRUE(Nichts(b)) << n;
        EXPECT_TRUE(GOps.empty()) << n;
    }
    // A refused grid draws nothing at all, not even the box.
    for (double r : {0.0, 1e-9, cUndef, std::nan("")}) {
        b.Fill(clWhite);
        ZeichneWk3d(b, Wasser3, {0, 0}, {100, 50}, r, 2, -12, 2, 3, 30, 20);
        EXPECT_TRUE(Nichts(b)) << r;
    }
    Linie(*GrLst, {20, 10, 5}, {80, 10, 5});
    const TWkFunc Schlecht = [](const TVector2& p) {
        return p.x < 30 ? std::nan("") : p.x < 60 ? 1.7e308 : cUndef;
    };
    TPlBitmap k(50, 50);
    ZeichneWk3d(k, Schlecht, {0, 0}, {100, 50}, 5, 2, -12, 2, 3, 30, 20);
    for (double Streckung : {0.0, 99.0, 1e6})
        ZeichneWk3d(b, Schlecht, {0, 0}, {100, 50}, 5, Streckung, -12, 2, 3, 1e9, 20);
    ZeichneWk3d(b, Wasser3, {0, 0}, {100, 50}, 5, 2, cUndef, 2, 3, 30, 20);
    ZeichneWk3d(b, Wasser3, {0, 0}, {100, 50}, 5, 2, -12, cUndef, 3, 30, 20);
    SetzeWk3dBezugshoehen(cUndef, cUndef, cUndef);
    ZeichneWk3d(b, Schlecht, {0, 0}, {100, 50}, 5, 2, -12, 2, 3, 30, 20);
    SUCCEED();
}

} // namespace
