// The drawing of the plan objects and tools on a real picture (a Qt canvas on a bitmap).
#include "cmString.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grTools.h"
#include "plQtCanvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

void EnsureGuiApp()
{
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "grZeichnen_test";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// Plan window (0, 0)-(40, 30) m on 400 x 300 pixels; settings with distinct colours.
class GrZeichnen : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureGuiApp();
        ResetCfgGlobals();
        ResetPrjGlobals();
        Cfg.Farben.Hintergrund = clWhite;
        Cfg.Farben.Highlight = RGBColor(255, 0, 255);
        Cfg.Farben.Fadenkreuz = RGBColor(0, 128, 255);
        Cfg.Farben.GitterLinie = RGBColor(220, 220, 220);
        Cfg.Farben.HlLinie = RGBColor(0, 160, 0);
        Cfg.Farben.GrLinie = RGBColor(0, 0, 200);
        Cfg.Farben.OkG = RGBColor(140, 90, 40);
        Cfg.Farben.TSt = RGBColor(120, 120, 120);
        Cfg.Stift.GitterLinie = 1;
        Cfg.Stift.HlLinie = 1;
        Cfg.Stift.GrLinie = 2;
        ResetScene();
        InitKooSys(400, 300, TVector2(0, 0), TVector2(40, 30));
        GrfOpt.Fangradius = 8;
    }
    void TearDown() override { ResetScene(); }
};

// Where the pictures of the drawing tests go: <build folder>/screenshots.
QString BildOrdner()
{
    const QString d =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../../../screenshots")).absolutePath();
    QDir().mkpath(d);
    return d;
}

} // namespace

// The cross-hair is drawn in not-xor mode: a second drawing gives back every pixel, whatever lay
// below it; the first one changes the pixels along both lines.
TEST_F(GrZeichnen, CrossHairTwiceRestoresEveryPixel)
{
    TPlBitmap bmp(400, 300);
    {
        TQtCanvas c(bmp);
        ZeichneGitter(c); // something under the cross-hair
        TCircle k;
        k.Init(TVector3(20, 15, 0), 5);
        k.Farbe = clRed;
        k.Stift = 3;
        k.Draw(c);
    }
    const TPlBitmap vorher = bmp;
    Scene().Fenster.Breite = 400;
    Scene().Fenster.Hoehe = 300;
    GrfState.MausPix = {250, 150}; // through the circle
    auto male = [&] {
        TQtCanvas c(bmp);
        Scene().Fenster.Canvas = &c;
        ZeichneFadenkreuz();
        Scene().Fenster.Canvas = nullptr;
        EXPECT_EQ(c.Pen.Mode, pmCopy);
    };
    male();
    int geaendert = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            geaendert += bmp.Pixel(x, y) != vorher.Pixel(x, y);
    EXPECT_GT(geaendert, 600);
    EXPECT_NE(bmp.Pixel(250, 10), vorher.Pixel(250, 10));
    EXPECT_EQ(bmp.Pixel(249, 10), vorher.Pixel(249, 10));
    male();
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_EQ(bmp.Pixel(x, y), vorher.Pixel(x, y)) << x << "," << y;
    // Without a window nothing is drawn.
    ZeichneFadenkreuz();
}

// Hit tests agree with the drawn picture: a click on a drawn pixel of the line hits it.
TEST_F(GrZeichnen, PicturesOfLinesArcsCirclesArrowsHighlightsGridAndMarks)
{
    TPlBitmap bmp(400, 450);
    {
        TQtCanvas c(bmp);
        GrfState.Gitter_dx = 5;
        GrfState.Gitter_dy = 5;
        GrfState.GitterArt = gtLinien;
        ZeichneGitter(c);

        // A pit: four lines, one of them highlighted with its arrow.
        const TVector2 ecken[] = {{5, 5}, {20, 5}, {20, 15}, {5, 15}};
        for (int i = 0; i < 4; ++i) {
            TGrLine g;
            g.Init2D(ecken[i], ecken[(i + 1) % 4]);
            if (i == 1)
                g.DrawHighlighted(c);
            else
                g.Draw(c);
        }
        // Auxiliary arcs in all four quadrants about (30, 10), one turned, one highlighted.
        const TVector2 M(30, 10);
        const TVector2 ende[][2] = {
            {{35, 10}, {30, 14}}, {{30, 14}, {25, 10}}, {{25, 10}, {30, 6}}, {{30, 6}, {35, 10}}};
        for (int i = 0; i < 4; ++i) {
            THlArc a;
            a.Init2D(ende[i][0], ende[i][1]);
            if (i == 2) a.Turn();
            if (i == 3)
                a.DrawHighlighted(c);
            else
                a.Draw(c);
        }
        // Circles: a plain and a highlighted one.
        THlCircle k1;
        k1.Init2D(TVector2(10, 23), 4);
        k1.Draw(c);
        TGrCircle k2;
        k2.Init2D(TVector2(22, 23), 3);
        k2.DrawHighlighted(c);
        // An arrow of a free line.
        TLine pfeil;
        pfeil.Init2D(TVector2(28, 20), TVector2(38, 27));
        pfeil.DrawWithArrow(c, clRed, 2);

        // The section marks below the plan: ground and aquiclude of a section 40 m wide.
        Prj.Opt.mitNN = false;
        Prj.GwL.TSp = 2;
        Prj.GwL.TSt = 8;
        TCoordCalc schnitt; // depth 10 m at the bottom, -35 m at the top
        schnitt.Init(400, 450, TVector2(0, 10), TVector2(40, -35));
        TCoordCalc* alt = KooSys;
        KooSys = &schnitt;
        ZeichneWspMarken(c, 400);
        ZeichneStauerSchraffur(c, 400);
        KooSys = alt;
    }
    const QString datei = BildOrdner() + QStringLiteral("/plan_objekte.png");
    ASSERT_TRUE(ImageOfBitmap(bmp).save(datei));
    std::printf("Bild: %s\n", datei.toStdString().c_str());

    // The pit's bottom line is in the pit colour, 2 pixels wide, at pixel row 250.
    EXPECT_EQ(bmp.Pixel(100, 250), Cfg.Farben.GrLinie);
    // The highlighted right side is wider and in the highlight colour; its arrow head ends at
    // (200, 150).
    const TColor h = HighlightFarbe(Cfg.Farben.GrLinie);
    EXPECT_EQ(bmp.Pixel(200, 200), h);
    EXPECT_EQ(bmp.Pixel(201, 200), h);
    EXPECT_EQ(bmp.Pixel(200, 160), h);
    EXPECT_EQ(bmp.Pixel(196, 160), h) << "the arrow head";
    // The arcs meet the ellipse at their quadrants' middles.
    auto nahe = [&](int x, int y, TColor farbe) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (bmp.Pixel(x + dx, y + dy) == farbe) return true;
        return false;
    };
    EXPECT_TRUE(nahe(335, 172, Cfg.Farben.HlLinie)); // north-east, 5 and 4 m radii at 45 degrees
    EXPECT_TRUE(nahe(265, 172, Cfg.Farben.HlLinie)); // north-west
    EXPECT_TRUE(nahe(265, 228, Cfg.Farben.HlLinie)); // south-west (turned)
    EXPECT_TRUE(nahe(335, 228, HighlightFarbe(0)));  // south-east, highlighted
    // The circles and the dot of the highlighted one.
    EXPECT_TRUE(nahe(140, 70, Cfg.Farben.HlLinie));
    EXPECT_EQ(bmp.Pixel(220, 70), HighlightFarbe(Cfg.Farben.GrLinie));
    // Ground marks at depth -2 (row 330) and the aquiclude's hatching at depth 8 (row 430).
    EXPECT_EQ(bmp.Pixel(0, 330), Cfg.Farben.OkG);
    EXPECT_EQ(bmp.Pixel(5, 430), Cfg.Farben.TSt);
    // The hit test of the plain pit line agrees with its pixels.
    TGrLine unten;
    unten.Init2D(TVector2(5, 5), TVector2(20, 5));
    EXPECT_TRUE(unten.IsClicked({100, 257}));
    EXPECT_FALSE(unten.IsClicked({100, 259}));
}
