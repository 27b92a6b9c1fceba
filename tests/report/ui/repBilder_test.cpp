// The report pictures drawn with real pixels: the framed picture's margins and the pit colour
// printed black, grey pictures for black-and-white printing, the sizes of the soil section and of
// the 3D funnel, and a damaged stored window that must not ask for a giant picture.
#include "../repTestHilfe.h"

#include "cmFormPos.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"
#include "plQtCanvas.h"
#include "tsQt.h"
#include "repBild.h"
#include "repBilder.h"
#include "repGrafik.h"
#include "tsGrafikProjekt.h"

#include <QImage>

namespace {

class RepBilder : public TRepTest {
  protected:
    void SetUp() override
    {
        EnsureQtApp();
        TQtCanvas::InstallBitmapCanvas();
        TRepTest::SetUp();
        Cfg.Druck.InFarbe = true;
    }

    // The pictures placed in the open report.
    static std::vector<const TGdiOp*> Bilder()
    {
        std::vector<const TGdiOp*> r;
        for (const auto& s : RepPages->Pages())
            for (const auto& op : s.Ops)
                if (op.Art == TGdiOpArt::Bild) r.push_back(&op);
        return r;
    }
    static bool Grau(const TPlBitmap& b)
    {
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) {
                const TColor c = b.Pixel(x, y);
                if (GetRValue(c) != GetGValue(c) || GetGValue(c) != GetBValue(c)) return false;
            }
        return true;
    }
};

} // namespace

TEST_F(RepBilder, FramedPictureLeavesItsMarginsAndPrintsAWhitePitLineBlack)
{
    // 1000 x 600 pixels over x 0 .. 999: the largest coordinate below 1000.
    KooSysAufsicht->Init(1000, 600, TVector2(0, 0), TVector2(999, 599));
    SetAufsichtKoo();
    ASSERT_LT(KooSys->getMaxKoo(), 1000);
    auto g = std::make_unique<TGrLine>();
    g->Init(TVector3(100, 300, 5), TVector3(900, 300, 5));
    GrLst->Insert(std::move(g));
    Cfg.Farben.GrLinie = clWhite;
    Cfg.Stift.GrLinie = 3;

    TPlBitmap bmp(1000, 600);
    bmp.Fill(clWhite);
    const TCoordCalc* vorher = KooSys;
    ZeichneBerichtBild(bmp.Canvas());
    bmp.ReleaseCanvas();
    EXPECT_EQ(BildRandLinks, 60);
    EXPECT_EQ(KooSys, vorher);
    EXPECT_EQ(Cfg.Farben.GrLinie, clWhite) << "the setting is white again after the picture";
    EXPECT_FALSE(FuerDruck);
    // The frame: left 60, top 40, right 1000 - 60 - 10, bottom 600 - 40.
    for (int y : {100, 250, 450})
        EXPECT_EQ(ColorToRGB(bmp.Pixel(60, y)), clBlack) << y;
    for (int x : {200, 500, 800})
        EXPECT_EQ(ColorToRGB(bmp.Pixel(x, 40)), clBlack) << x;
    EXPECT_EQ(ColorToRGB(bmp.Pixel(929, 300)), clBlack);
    EXPECT_EQ(ColorToRGB(bmp.Pixel(500, 559)), clBlack);
    EXPECT_EQ(ColorToRGB(bmp.Pixel(30, 20)), clWhite) << "nothing drawn in the corner outside the frame";
    // The pit line in the middle of the frame, printed dark (black, smoothed at its edges).
    const int y = 40 + static_cast<int>(Round((599.0 - 300.0) / 599.0 * 520.0));
    int dunkel = 0;
    for (int d = -3; d <= 3; ++d)
        if (GetGValue(ColorToRGB(bmp.Pixel(500, y + d))) < 128) ++dunkel;
    EXPECT_GE(dunkel, 1) << y;
}

TEST_F(RepBilder, GreyPicturesSizesAndADamagedWindow)
{
    ErzeugeGrafikProjekt();
    Prj.Opt.Drucke[5] = true;
    // Black and white: every pixel of every picture grey; in colour the map has colours.
    for (const bool farbe : {false, true}) {
        Cfg.Druck.InFarbe = farbe;
        Wk2DOpt.WkStil = msBlockGrf;
        TBerichtGrafik grafik;
        repBeginDoc(true);
        DruckeLageplanBild(1);
        DruckeWasserkarteBild();
        DruckeSchnittlinieBild(0);
        const auto b = Bilder();
        ASSERT_EQ(b.size(), 3u);
        for (const TGdiOp* op : b)
            EXPECT_EQ(Grau(*op->Bild), !farbe) << farbe;
        // The plan pictures are 1000 pixels wide: 175 mm.
        EXPECT_DOUBLE_EQ(b[0]->W, 175);
        RepPages.reset();
    }

    // The soil section: 1050 x 575 at 175 %, 600 x 329 at 100 %; 175 mm wide.
    for (const auto& [pct, w, h] : {std::tuple{175, 1050, 575}, std::tuple{100, 600, 329}}) {
        ScreenScalePct = pct;
        repBeginDoc(true);
        DruckeSchnittBild(1);
        const auto b = Bilder();
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0]->Bild->Width(), w);
        EXPECT_EQ(b[0]->Bild->Height(), h);
        EXPECT_DOUBLE_EQ(b[0]->W, 175);
        RepPages.reset();
    }
    ScreenScalePct = 175;

    // The 3D funnel: 1250 x 700, 175 mm wide, something drawn; the options stay as they were.
    {
        const TWk3DOpt o = Wk3DOpt;
        TBerichtGrafik grafik;
        repBeginDoc(true);
        DruckeWk3d();
        const auto b = Bilder();
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0]->Bild->Width(), 1250);
        EXPECT_EQ(b[0]->Bild->Height(), 700);
        EXPECT_DOUBLE_EQ(b[0]->W, 175);
        EXPECT_FALSE(Grau(*b[0]->Bild) && ColorToRGB(b[0]->Bild->Pixel(625, 350)) == clWhite);
        EXPECT_TRUE(Wk3DOpt.Felder() == o.Felder());
        RepPages.reset();
    }

    // A stored window of 100000 x 100000 pixels: each side limited.
    KooInfo.kooW = 100000;
    KooInfo.kooH = 100000;
    {
        TBerichtGrafik grafik;
        EXPECT_EQ(KooSys->Width(), cMaxBildSeite);
        EXPECT_EQ(KooSys->Height(), cMaxBildSeite);
    }
    EXPECT_EQ(KooInfo.kooW, 100000) << "the stored window is the project's";
}
