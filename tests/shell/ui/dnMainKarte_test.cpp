// The water-level functions and the drawdown map through the program's own start: a project opened
// with the main window's open command gets the functions of its computation case; the global
// recalculation gives the slot inflow worked by hand; the map of a wells project is painted on the
// Qt bitmap in both styles and saved as pictures in the build folder.
#include "dnMainTestHilfe.h"

#include "cmWorker.h"

#include "grAbsenk.h"
#include "grAbsenkBild.h"
#include "grObj.h"

#include <QAction>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

using TWkFn = double (*)(const TVector2&);

TWkFn Ziel(const TWkFunc& f)
{
    const TWkFn* p = f.target<TWkFn>();
    return p != nullptr ? *p : nullptr;
}

// The map as the window paints it, to its end; the picture saved under Name in the build folder.
QImage MaleKarte(TWkStil Stil, const std::string& Name)
{
    Wk2DOpt.WkStil = Stil;
    Cfg.GrfAllg.KartenStil = Stil;
    WaehleAbsenkFunktionen();
    EXPECT_TRUE(BerechneWkBereich(400, 300));
    StarteAbsenkBild();
    for (int i = 0; i < 100000 && !GrfState.WkFertig; ++i)
        Scene().AbsenkStep();
    EXPECT_TRUE(GrfState.WkFertig);
    AbsenkBitmap->ReleaseCanvas();
    const QImage Bild =
        QImage(reinterpret_cast<const uchar*>(AbsenkBitmap->ScanLine(0)), AbsenkBitmap->Width(),
               AbsenkBitmap->Height(), AbsenkBitmap->Width() * 4, QImage::Format_RGB32)
            .copy();
    Bild.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/") + QString::fromStdString(Name));
    return Bild;
}

class TMainKarteTest : public TMainTest {
  protected:
    // A new project of installation type BrT in a free aquifer, k 1e-4, rest water level 1 m,
    // depths shown.
    static void FreiesProjekt(std::uint8_t BrT)
    {
        Prj.Init();
        Prj.Opt.BrT = BrT;
        Prj.Opt.mitNN = false;
        Prj.GwL.GwT = 1;
        Prj.GwL.kd.k = 1e-4;
        Prj.GwL.TSp = 1;
        Prj.FileVer = "5.3";
    }

    // The project written to the projects folder, the program started and the file opened with
    // the main window's open command.
    void Oeffne(const std::string& Name)
    {
        SchreibeIni();
        const std::string fn = Projekte + Name;
        ASSERT_TRUE(SchreibePrjDatei(fn));
        ResetAlleGlobale();
        Starte();
        TMainTest::Oeffne(fn);
        ASSERT_EQ(Prj.FN, fn);
    }
};

} // namespace

TEST_F(TMainKarteTest, GeoeffnetesSchlitzprojektZufluss)
{
    // Free aquifer, aquiclude 20 m, k 1e-4; one slot of 20 m reaching the aquiclude; design
    // drawdown 3 m, radius entered 100 m.
    FreiesProjekt(4);
    Prj.SiAnl.BrT = 4;
    Prj.SiAnl.BrS = 1;
    Prj.SiAnl.Zustr = 1;
    Prj.SiAnl.FaktZustr = 1;
    Prj.GwL.TSt = 20;
    Prj.BauGr.hAbs = 3;
    ResetScene();
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(0, 0, 20), TVector3(20, 0, 20), "1");
    BrLst->Insert(std::move(s));
    DpLst->RwBemArt = 4;
    DpLst->RwEing = 100;
    DpLst->AbsBem = 3;
    Oeffne("schlitz.dnp");
    if (HasFatalFailure()) return;
    ASSERT_EQ(BrLst->Count(), 1);
    // Opening chose the functions of the case: slots reaching the aquiclude, free aquifer.
    EXPECT_EQ(Ziel(AbsenkFuncStat), AbsSiFreiStat);
    EXPECT_EQ(Ziel(AbsenkFunc), AbsSiFreiStat);

    EXPECT_TRUE(GrafikNeuBerechnen(true));
    // k (T² - (T - s)²)/(2R) x 20 m = 1e-4 x 111/200 x 20.
    EXPECT_NEAR(BrLst->GetSiSchl(0)->Q, 0.00111, 1e-15);
    EXPECT_EQ(DpLst->RwBem, 100);
    EXPECT_TRUE(GrfState.AbsBerechenbar);
}

TEST_F(TMainKarteTest, KarteEinesBrunnenprojekts)
{
    FreiesProjekt(1);
    Prj.BrAnl.BrT = 1;
    Prj.BrAnl.dBr = 0.5;
    Prj.BrAnl.dBrWi = 0.3;
    ResetScene();
    for (TVector2 p : {TVector2(-10, -5), TVector2(10, -5), TVector2(10, 5), TVector2(-10, 5)}) {
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(p.x, p.y, 10), "");
        BrLst->Insert(std::move(b));
    }
    auto d = std::make_unique<TDimPnt>();
    d->Init(TVector3(0, 0, 3), "1");
    DpLst->Insert(std::move(d));
    DpLst->RwBemArt = 4;
    DpLst->RwEing = 150;
    Oeffne("karte.dnp");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Ziel(AbsenkFuncStat), AbsFreiStat);
    GrafikNeuBerechnen(true);
    ASSERT_TRUE(GrfState.AbsBerechenbar);
    ASSERT_GT(DpLst->QBem, 0);

    // 0.1 m per pixel around the pit; the colour raster at raster 2, then the isolines.
    KooSysAufsicht->Init(400, 300, TVector2(-20, -15), TVector2(20, 15));
    KooSys = KooSysAufsicht;
    Wk2DOpt.RasterId = 2;
    // The ranges as the window computes them: down to the wells' depth around the design drawdown.
    WkRLst.wkAbsBem = DpLst->AbsBem;
    WkRLst.wkMaxTiefe = 10;
    WkRLst.Calculate(8);
    ASSERT_EQ(WkRLst.Count(), 8);
    EXPECT_GT(WkRLst.GetRange(0), WkRLst.GetRange(7));
    Wk2DOpt.WkTxt = isoAbs;
    const QImage Farben = MaleKarte(msBlockGrf, "karte_farben.png");
    // Each sample cell shows the colour of the drawdown at its point (the left upper part of a
    // cell, which the next column and row do not paint over).
    const TAbsenkBild& b = AbsenkBild;
    for (int x = b.xMin + 16; x <= b.xMax; x += 16)
        for (int y = b.yMin + 16; y <= b.yMax; y += 16) {
            const TColor c = WkRLst.GetAbsenkClr(AbsFreiStat(KooSysAufsicht->Pix2Coord({x, y})));
            ASSERT_EQ(Farben.pixel(x + b.ZelleLinks + 1, y + b.ZelleOben + 1), TPlBitmap::ToPixel(c))
                << x << "," << y;
        }
    const QImage Linien = MaleKarte(msIsoGrf, "karte_isolinien.png");
    // Lines and labels on the background.
    int gezeichnet = 0;
    for (int y = 0; y < Linien.height(); ++y)
        for (int x = 0; x < Linien.width(); ++x)
            if (Linien.pixel(x, y) != TPlBitmap::ToPixel(Cfg.Farben.Hintergrund)) ++gezeichnet;
    EXPECT_GT(gezeichnet, 500);
    // The tracer reading the raster computed ahead on the worker pool paints the picture of the
    // tracer that evaluates every point itself, pixel for pixel.
    EXPECT_EQ(Scene().AbsenkRaster.Werte.empty(), TWorkerPool::Instance().Threads() < 4);
    Scene().AbsenkVoraus = false;
    EXPECT_EQ(MaleKarte(msIsoGrf, "karte_isolinien_einzeln.png"), Linien);
    EXPECT_TRUE(Scene().AbsenkRaster.Werte.empty());
    Scene().AbsenkVoraus = true;
}
