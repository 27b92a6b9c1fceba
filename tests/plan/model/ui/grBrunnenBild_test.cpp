// The wells, wellpoint strings, labelled points and the vertical section drawn on a real picture
// (a Qt canvas on a bitmap). The pictures go to <build folder>/screenshots for a look.
#include "cmString.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grTools.h"
#include "plQtCanvas.h"
#include "tsQt.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives the folder three levels above the directory of the running program and creates it on the
// first call, parents included. An existing folder is fine for mkpath, so both tests can call this
// in either order.
QString BildOrdner()
{
    const QString d =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../../../screenshots")).absolutePath();
    QDir().mkpath(d);
    return d;
}

// Plan window (0, 0)-(40, 30) m on 400 x 300 pixels; distinct colours; numbers on.
class GrBrunnenBild : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The Qt application must exist before text is painted. The resets come before the
        // assignments below, because a later reset would put the defaults back over these colours
        // and options.
        EnsureQtApp();
        ResetCfgGlobals();
        ResetPrjGlobals();
        SetDecimalSeparator(',');
        Cfg.Farben.Hintergrund = clWhite;
        Cfg.Farben.TiefBr = RGBColor(0, 0, 220);
        Cfg.Farben.VLanz = RGBColor(0, 150, 0);
        Cfg.Farben.DimPkt = RGBColor(200, 0, 0);
        Cfg.Farben.MaxDimPkt = RGBColor(255, 120, 0);
        Cfg.Farben.KPkt = RGBColor(120, 0, 160);
        Cfg.Farben.ZPkt = RGBColor(0, 120, 120);
        Cfg.Farben.SlLinieS = RGBColor(0, 90, 255);
        Cfg.Farben.RuGwSp = RGBColor(0, 160, 255);
        Cfg.Farben.OkG = RGBColor(140, 90, 40);
        Cfg.Farben.TSt = RGBColor(110, 110, 110);
        Cfg.Farben.TiefBr = RGBColor(0, 0, 220);
        Cfg.Farben.KPktLinie = RGBColor(160, 160, 160);
        Cfg.Stift.SlLinieS = 2;
        Prj.Opt.BrT = 1;
        Prj.Opt.mitNN = false;
        Prj.GwL.GwT = 1;
        Prj.GwL.TSp = 1.5;
        Prj.GwL.TSt = 12;
        Prj.BrAnl.dBr = 0.6;
        ResetScene();
        // 400 pixels for 40 m and 300 for 30 m give 10 pixels per metre in both directions. Pixel
        // rows grow downwards, so the point (5, 25) lies at about pixel (50, 50).
        InitKooSys(400, 300, TVector2(0, 0), TVector2(40, 30));
        GrfOpt.Fangradius = 8;
        GrfOpt.BrTiefe = 10;
        GrfOpt.Nummern.fill(true);
        GrfOpt.SysFont = TPlFont{"DejaVu Sans", 8, 0, clBlack, 0};
    }
    void TearDown() override { ResetScene(); }
};

TEST_F(GrBrunnenBild, PlanMitBrunnenUndPunkten)
{
    TPlBitmap bmp(400, 300);
    bmp.Fill(clWhite);
    {
        // The inner block ends the canvas before the bitmap is saved and its pixels are read.
        TQtCanvas c(bmp);
        for (int i = 0; i < 3; ++i) {
            auto b = std::make_unique<TBrPnt>();
            b->Init(TVector3(5 + 10.0 * i, 25, 10), std::to_string(i + 1));
            BrLst->Insert(std::move(b));
        }
        BrLst->Draw(c);
        // This paints over a well that Draw has already drawn. It must not be the first one, whose
        // plain colour is checked below.
        BrLst->Get(1)->DrawHighlighted(c);

        TSpLine s;
        s.Init(TVector3(5, 18, 6), TVector3(35, 14, 6));
        s.SpFDist = 3;
        double x = 0;
        std::int32_t n = 1;
        // The filters must begin right at the start point (5, 18), since the centre pixel there is
        // checked below.
        s.ErzeugeFilter(x, n, 2147483647);
        s.Draw(c);

        TDimPnt d;
        d.Init(TVector3(8, 8, 3), "D1");
        d.Draw(c);
        TKPnt k;
        k.Init(TVector3(20, 8, 0), "K1");
        k.ZeigeAbsenk = true;
        k.Absenk = 2.345;
        k.Draw(c);
        TZPnt z;
        z.Init(TVector3(32, 8, 0), "Z1");
        z.Draw(c);
        TTextPnt t;
        t.FontName = "DejaVu Sans";
        t.FontSize = 10;
        t.FontColor = clBlack;
        t.Init(TVector3(5, 3, 0), "Baugrube Nord");
        t.Draw(c);
    }
    ASSERT_TRUE(ImageOfBitmap(bmp).save(BildOrdner() + QStringLiteral("/brunnen_plan.png")));

    // The well cross passes through the centre in the well colour; the highlighted well is in the
    // highlight colour; a wellpoint filter is filled.
    const TPlPoint c0 = Vec2Pix({5, 25});
    // Three pixels right of the centre, on the horizontal arm of the cross.
    EXPECT_EQ(bmp.Pixel(c0.X + 3, c0.Y), Cfg.Farben.TiefBr);
    const TPlPoint f = Vec2Pix({5, 18});
    EXPECT_EQ(bmp.Pixel(f.X, f.Y), Cfg.Farben.VLanz);
    const TPlPoint d = Vec2Pix({8, 8});
    // The diagonal step leads from about (80, 220) to (83, 223), so the mark of the point has to
    // cover its diagonal too.
    EXPECT_EQ(bmp.Pixel(d.X + 3, d.Y + 3), Cfg.Farben.DimPkt);
}

TEST_F(GrBrunnenBild, Schnittansicht)
{
    // Section line 0..40 m; wells at 10 and 25 m on it; the water level drawn from a funnel.
    auto sl = std::make_unique<TSlLine>();
    sl->Init(TVector3(0, 15, 0), TVector3(40, 15, 0));
    sl->ErzeugeKPnts(10);
    for (double x : {10.0, 25.0}) {
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(x, 15, 10), x == 10 ? "1" : "2");
        // The second well has no defined drawdown, so the section is drawn with both kinds of
        // well.
        b->Absenk = x == 10 ? 6.5 : cUndef;
        BrLst->Insert(std::move(b));
    }
    DpLst->QBem = 0.01;
    // The funnel depends only on the distance a to the nearer well: 6.5 at a well, about 3.3
    // midway (a = 7.5) and about 2.3 at x = 40 (a = 15). Adding 1 keeps the logarithm defined at a
    // = 0.
    AbsenkFuncStat = [](const TVector2& P) {
        const double a = std::min(std::abs(P.x - 10), std::abs(P.x - 25));
        return 6.5 - 1.5 * std::log(1 + a);
    };
    TPlBitmap bmp(400, 300);
    bmp.Fill(clWhite);
    Scene().Fenster = {nullptr, 400, 300, nullptr, nullptr, nullptr};
    {
        TQtCanvas c(bmp);
        // The 17 m from -3 at the top to 14 at the bottom fill the 300 rows. These coordinates
        // hold until SetAufsichtKoo switches back, so everything belonging to the section is drawn
        // in between.
        SetSchnittKoo(TVector2(0, 14), TVector2(40, -3)); // depths grow downwards
        TGraphicLst Hor, Vert, Bars;
        sl->InitSchnittLinien(Hor, Vert, 4);
        Hor.Draw(c);
        Vert.Draw(c);
        BrLst->SchneideMitSchnittlinie(*sl, Bars);
        // Both wells lie exactly on the section line y = 15, so each gives one bar, with or
        // without a drawdown.
        ASSERT_EQ(Bars.Count(), 2);
        Bars.Draw(c);
        sl->ZeichneSchnittlinie(c);
        SetAufsichtKoo();
    }
    Scene().Fenster = {};
    // No pixel is compared here; beyond the number of bars, the drawing is left to the eye.
    ASSERT_TRUE(ImageOfBitmap(bmp).save(BildOrdner() + QStringLiteral("/brunnen_schnitt.png")));
}

} // namespace
