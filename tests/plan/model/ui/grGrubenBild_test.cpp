// A picture of pits with their distance lines and the marks of wet borders, painted on a Qt
// canvas over a bitmap as the plan view paints them; saved beside the other drawing pictures.
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grRandNass.h"
#include "plQtCanvas.h"
#include "tsQt.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

void Zug(const std::vector<TVector2>& P, double z)
{
    for (std::size_t i = 0; i < P.size(); ++i) {
        auto l = std::make_unique<TGrLine>();
        l->Init(TVector3(P[i].x, P[i].y, z), TVector3(P[(i + 1) % P.size()].x, P[(i + 1) % P.size()].y, z));
        GrLst->Insert(std::move(l));
    }
}

} // namespace

TEST(GrGrubenBild, PitsDistanceLinesAndWetMarks)
{
    EnsureQtApp();
    ResetCfgGlobals();
    ResetPrjGlobals();
    Cfg.Farben.GrLinie = RGBColor(0, 0, 200);
    ResetScene();
    InitKooSys(600, 400, TVector2(-10, -10), TVector2(80, 50));
    GrfOpt.DistFarbe = RGBColor(0, 150, 0);
    GrfOpt.DistStift = 1;

    // Two touching pits, a pit inside the first, an oblique pit and a circular pit.
    Zug({{0, 0}, {20, 0}, {20, 15}, {0, 15}}, 4);
    Zug({{20, 0}, {32, 0}, {32, 15}, {20, 15}}, 4);
    Zug({{5, 4}, {12, 4}, {12, 10}, {5, 10}}, 6);
    Zug({{45, 0}, {55, 5}, {50, 15}, {40, 10}}, 4);
    auto k = std::make_unique<TGrCircle>();
    k->Init(TVector3(65, 30, 4), 6);
    GrLst->Insert(std::move(k));
    GrubenManager.Init(GrLst.get());
    DistLst->BuildLst(*GrLst, 3);

    // Too little drawdown right of x = 26 and above y = 25.
    GrfState.AbsBerechenbar = true;
    DpLst->cSohle = 0.5;
    AbsenkFunc = [](const TVector2& P) { return P.x > 26 || P.y > 25 ? 4.0 : 6.0; };
    ZeigeNasseRaender();
    ASSERT_FALSE(RandNassLst->istLeer());

    TPlBitmap bmp(600, 400);
    bmp.Fill(clWhite);
    {
        TQtCanvas c(bmp);
        GrLst->Draw(c);
        DistLst->Draw(c);
        RandNassLst->Draw(c);
    }
    const QString d =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../../../screenshots")).absolutePath();
    QDir().mkpath(d);
    const QString datei = d + QStringLiteral("/gruben_abstand_nass.png");
    ASSERT_TRUE(ImageOfBitmap(bmp).save(datei));
    std::printf("Bild: %s\n", datei.toStdString().c_str());

    // The wet right side of the second pit is red; the dry left side of the first is the pit
    // colour; the distance line below the first pit is green.
    const TPlPoint rot = Vec2Pix({32, 7});
    EXPECT_EQ(bmp.Pixel(rot.X, rot.Y), clRed);
    const TPlPoint blau = Vec2Pix({0, 7});
    EXPECT_EQ(bmp.Pixel(blau.X, blau.Y), Cfg.Farben.GrLinie);
    const TPlPoint gruen = Vec2Pix({10, -3});
    EXPECT_EQ(bmp.Pixel(gruen.X, gruen.Y), RGBColor(0, 150, 0));
    ResetScene();
}
