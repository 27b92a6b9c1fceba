// The drawdown map: area and raster, the colour raster against a plain single-threaded evaluation,
// one picture whatever the budget and the number of threads, the budget of a slice, isolines and
// bad input.
#include "cmWorker.h"
#include "grAbsenk.h"
#include "grAbsenkBild.h"
#include "grRechenTestHilfe.h"
#include "plRecCanvas.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr TColor cHg = 0x123456;

bool AbsenkRasterLeer()
{
    return Scene().AbsenkRaster.Werte.empty();
}

class KartenTest : public EinBrunnenTest {
  protected:
    void SetUp() override
    {
        EinBrunnenTest::SetUp();
        Cfg.Farben.Hintergrund = cHg;
        Cfg.GrfAllg.RasterArr = {1, 2, 4};
        Wk2DOpt.RasterId = 1;
        Wk2DOpt.WkStil = msBlockGrf;
        Wk2DOpt.WkBeharr = true;
        FNachPruefung = false;
        // 0.5 m per pixel, the origin in the middle of 120 x 80 pixels.
        KooSysAufsicht->Init(120, 80, TVector2(-30, -20), TVector2(30, 20));
        KooSys = KooSysAufsicht;
        WkRLst.InitLst(4);
        const double Werte[] = {4, 3, 2.5, 0};
        const TColor Farben[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
        for (int i = 0; i < 4; ++i) {
            WkRLst.Arr[static_cast<std::size_t>(i)].Range = Werte[i];
            WkRLst.Arr[static_cast<std::size_t>(i)].Color = Farben[i];
        }
    }

    // Chooses the functions and sets the area up as the window does; a fixed budget. Whether the
    // data allow a map is the program's own check, unless they changed after it.
    void Vorbereiten(int Budget, TWkStil Stil = msBlockGrf)
    {
        if (!FNachPruefung) {
            ASSERT_TRUE(AbsenkungBerechenbar());
        }
        Wk2DOpt.WkStil = Stil;
        Cfg.GrfAllg.KartenStil = Stil;
        WaehleAbsenkFunktionen();
        ASSERT_TRUE(BerechneWkBereich(120, 80));
        Scene().AbsenkBudgetFest = Budget;
    }

    // Runs a map to its end; the progress of every slice.
    static std::vector<int> Fertig()
    {
        std::vector<int> p;
        StarteAbsenkBild();
        for (int i = 0; i < 1000000 && !GrfState.WkFertig; ++i)
            p.push_back(Scene().AbsenkStep());
        EXPECT_TRUE(GrfState.WkFertig);
        return p;
    }

    static std::vector<std::uint32_t> Pixel()
    {
        std::vector<std::uint32_t> v;
        for (int y = 0; y < AbsenkBitmap->Height(); ++y)
            v.insert(v.end(), AbsenkBitmap->ScanLine(y), AbsenkBitmap->ScanLine(y) + AbsenkBitmap->Width());
        return v;
    }

    // Data changed after the program's check found one well computable, before the window's next
    // recalculation checks them again (the proposal of dimensioning points even sets the flag from
    // the design flow alone): the flag still allows the map, which must cope with the data.
    void NachPruefungGeaendert(const std::function<void()>& Aendere)
    {
        Brunnen(0, 0, 10);
        ASSERT_TRUE(AbsenkungBerechenbar());
        BrLst->Clear();
        Aendere();
        FNachPruefung = true;
    }

    bool FNachPruefung = false;
};

} // namespace

TEST_F(KartenTest, BereichUndRaster)
{
    Brunnen(0, 0, 10);
    Vorbereiten(1000);
    const TAbsenkBild& b = AbsenkBild;
    EXPECT_EQ(b.Bereich, (TPlRect{0, 0, 120, 80}));
    EXPECT_EQ(AbsenkBitmap->Width(), 121);
    EXPECT_EQ(AbsenkBitmap->Height(), 81);
    // Raster 1: sample points 0 .. 120, each cell from one pixel left to one pixel right.
    EXPECT_EQ(b.xMin, 0);
    EXPECT_EQ(b.xMax, 120);
    EXPECT_EQ(b.ZelleLinks, -1);
    EXPECT_EQ(b.ZelleRechts, 1);
    EXPECT_DOUBLE_EQ(b.ProzentFaktor, 100.0 / 120);
    // Raster 4: the first column at 2, cells reach one pixel beyond half a step.
    Wk2DOpt.RasterId = 3;
    ASSERT_TRUE(BerechneWkBereich(120, 80));
    EXPECT_EQ(b.xMin, 2);
    EXPECT_EQ(b.xMax, 122);
    EXPECT_EQ(b.ZelleLinks, -2 - 2 - 1);
    EXPECT_EQ(b.ZelleRechts, 2 - 2 + 1);
    // A partial area, given by its left-top and right-bottom corner in the world, is the same
    // pixel rectangle when the plan's y axis points down on the screen.
    Wk2DOpt.RasterId = 1;
    Wk2DOpt.Teilbereich = true;
    Wk2DOpt.wkRectA = {-10, 10};
    Wk2DOpt.wkRectB = {10, -10};
    ASSERT_TRUE(BerechneWkBereich(120, 80));
    EXPECT_EQ(b.Bereich, (TPlRect{40, 20, 80, 60}));
    KooSysAufsicht->Init(120, 80, TVector2(-30, 20), TVector2(30, -20));
    ASSERT_FALSE(KooSysAufsicht->IsRightSystem());
    ASSERT_TRUE(BerechneWkBereich(120, 80));
    EXPECT_EQ(b.Bereich, (TPlRect{40, 20, 80, 60}));
    EXPECT_EQ(AbsenkBitmap->Width(), 41);
    EXPECT_EQ(AbsenkBitmap->Height(), 41);
    KooSysAufsicht->Init(120, 80, TVector2(-30, -20), TVector2(30, 20));
    // A partial area outside the visible window: nothing to paint.
    Wk2DOpt.wkRectA = {100, 100};
    Wk2DOpt.wkRectB = {120, 90};
    EXPECT_FALSE(BerechneWkBereich(120, 80));
}

TEST_F(KartenTest, OhneBrunnenHintergrundUndFertig)
{
    NachPruefungGeaendert([] {});
    ASSERT_TRUE(BrLst->istLeer());
    Vorbereiten(5);
    const std::vector<int> p = Fertig();
    ASSERT_EQ(p.size(), 0u); // the measured first slice finished it
    EXPECT_EQ(Scene().AbsenkStep(), 100);
    for (std::uint32_t px : Pixel())
        ASSERT_EQ(px, TPlBitmap::ToPixel(cHg));
}

TEST_F(KartenTest, JedeZelleIstDieAbsenkungAnIhremPunkt)
{
    Brunnen(0, 0, 10);
    Vorbereiten(std::numeric_limits<std::int32_t>::max());
    Fertig();
    // The plain single-threaded picture: every sample point in column order, each cell filled.
    TPlBitmap erwartet(AbsenkBitmap->Width(), AbsenkBitmap->Height());
    erwartet.Fill(cHg);
    const TAbsenkBild& b = AbsenkBild;
    int Ringe = 0;
    for (int x = b.xMin; x <= b.xMax; x += b.Schritt)
        for (int y = b.yMin; y <= b.yMax; y += b.Schritt) {
            const double s = AbsFreiStat(KooSysAufsicht->Pix2Coord({x, y}));
            const TColor c = WkRLst.GetAbsenkClr(s);
            for (int yy = y + b.ZelleOben; yy < y + b.ZelleUnten; ++yy)
                for (int xx = x + b.ZelleLinks; xx < x + b.ZelleRechts; ++xx)
                    erwartet.SetPixel(xx, yy, c);
            if (x == b.xMin + 60 && y > b.yMin &&
                c != WkRLst.GetAbsenkClr(AbsFreiStat(KooSysAufsicht->Pix2Coord({x, y - 1}))))
                ++Ringe;
        }
    for (int y = 0; y < erwartet.Height(); ++y)
        for (int x = 0; x < erwartet.Width(); ++x)
            ASSERT_EQ(AbsenkBitmap->Pixel(x, y), erwartet.Pixel(x, y)) << x << "," << y;
    // Concentric rings: the colour changes along the middle column on both sides of the well.
    EXPECT_GE(Ringe, 4);
    // The well's cell (sample point 60, 40, painted last over pixel 59, 39) shows the deepest range.
    EXPECT_EQ(AbsenkBitmap->Pixel(59, 39), TColor(0x0000FF));
}

TEST_F(KartenTest, EinBildFuerJedesBudgetUndJedeZahlVonThreads)
{
    Brunnen(-5, 3, 10);
    Brunnen(8, -2, 10);
    Vorbereiten(std::numeric_limits<std::int32_t>::max());
    Fertig();
    const std::vector<std::uint32_t> Bild = Pixel();
    for (int Budget : {1, 7, 1000}) {
        SCOPED_TRACE(Budget);
        Vorbereiten(Budget);
        const std::vector<int> p = Fertig();
        EXPECT_EQ(Pixel(), Bild);
        // The progress grows with the column and ends at 100.
        for (std::size_t i = 1; i < p.size(); ++i)
            ASSERT_LE(p[i - 1], p[i]);
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.back(), 100);
    }
    // On the calling thread alone (a computation started inside another runs there).
    TWorkerPool::Instance().ParallelFor(1, [&](int) {
        Vorbereiten(333);
        Fertig();
    });
    EXPECT_EQ(Pixel(), Bild);
}

TEST_F(KartenTest, BudgetAusDerZeitJeAuswertung)
{
    Brunnen(0, 0, 10);
    Vorbereiten(0);
    // A clock on which every evaluation takes 2 µs: the budget is the slice time over the time
    // per evaluation, 0,05 s / 2 µs = 25000, whether the first slice was long or short.
    double t = 0;
    bool nachScheibe = false;
    Scene().AbsenkUhr = [&] {
        if (nachScheibe) t += 2e-6 * AbsenkBild.Schritte;
        nachScheibe = !nachScheibe;
        return t;
    };
    for (std::int32_t Start : {9680 * 8, 8, 1}) {
        SCOPED_TRACE(Start);
        AbsenkBild.Budget = Start;
        StarteAbsenkBild();
        EXPECT_EQ(AbsenkBild.Budget, 25000);
    }
    // WaehleAbsenkFunktionen starts a budget of 1 again.
    WaehleAbsenkFunktionen();
    EXPECT_EQ(AbsenkBild.Budget, 1);
}

TEST_F(KartenTest, IsolinienEinesBrunnens)
{
    Brunnen(0, 0, 10);
    Vorbereiten(std::numeric_limits<std::int32_t>::max(), msIsoGrf);
    WkRLst.Arr[3].Range = 0; // traced at 0.005
    WkRLst.MarkAbsBem = true;
    WkRLst.AbsBemStift = 3;
    WkRLst.IsoLinieStift = 1;
    Wk2DOpt.WkTxt = isoAbs;
    Fertig();
    auto* c = dynamic_cast<TPlRecCanvas*>(&AbsenkBitmap->Canvas());
    ASSERT_NE(c, nullptr);
    // One label per isoline whose contour closes in the window, with the value as text.
    std::vector<std::string> Texte;
    for (const TPlCanvasOp* o : c->OfKind(opTextOut))
        Texte.push_back(o->Text);
    EXPECT_EQ(Texte, (std::vector<std::string>{"4,00", "3,00", "2,50"}));
    // The contour 0.005 reaches the border: followed along it, no label (it never closes).
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(AbsenkBild.IsoListen[static_cast<std::size_t>(i)]->size(), 1u);
    // Every drawn point of the ring at 3 lies on the outside of the contour, next to the inside:
    // the design drawdown's ring is drawn with the thick pen.
    int dick = 0;
    for (const TPlCanvasOp* o : c->OfKind(opLine)) {
        if (o->Pen.Color != 0x00FF00) continue;
        EXPECT_EQ(o->Pen.Width, 3);
        ++dick;
        const TPlPoint p{o->Pts[1].X - AbsenkBild.ZelleLinks, o->Pts[1].Y - AbsenkBild.ZelleOben};
        EXPECT_LE(AbsFreiStat(KooSysAufsicht->Pix2Coord(p)), 3.0);
    }
    EXPECT_GT(dick, 20);
}

TEST_F(KartenTest, ZweiBrunnenInEinerKonturWerdenEinmalGezogen)
{
    Brunnen(-1, 0, 10);
    Brunnen(1, 0, 10);
    Vorbereiten(std::numeric_limits<std::int32_t>::max(), msIsoGrf);
    Wk2DOpt.WkTxt = isoNr;
    Fertig();
    auto* c = dynamic_cast<TPlRecCanvas*>(&AbsenkBitmap->Canvas());
    ASSERT_NE(c, nullptr);
    // No point reaches 4 m (3.95 at each well); at 3 and 2.5 m both wells lie in one contour,
    // which the second start point meets at the stored label point and does not draw again.
    EXPECT_EQ(AbsenkBild.IsoListen[0]->size(), 0u);
    EXPECT_EQ(AbsenkBild.IsoListen[1]->size(), 1u);
    EXPECT_EQ(AbsenkBild.IsoListen[2]->size(), 1u);
    EXPECT_EQ(c->OfKind(opTextOut).size(), 2u);
}

TEST_F(KartenTest, IsolinienAusDemVorausRasterWieEinzelnGerechnet)
{
    // Three wells, two of them in one contour, one contour reaching the border; raster 2 so that
    // the sample range is not a multiple of a block.
    Brunnen(-12, 4, 10);
    Brunnen(-9, 4, 10);
    Brunnen(15, -8, 10);
    Wk2DOpt.RasterId = 2;
    WkRLst.Arr[3].Range = 0;
    Wk2DOpt.WkTxt = isoAbs;
    // The whole drawing of a map and its label points.
    auto Bild = [this](int Budget) {
        Vorbereiten(Budget, msIsoGrf);
        auto* c = dynamic_cast<TPlRecCanvas*>(&AbsenkBitmap->Canvas());
        EXPECT_NE(c, nullptr);
        if (c == nullptr) return std::string();
        c->Ops.clear();
        Fertig();
        std::string t = c->Dump();
        for (const auto& l : AbsenkBild.IsoListen)
            for (const TPlPoint& p : *l)
                t += std::to_string(p.X) + "," + std::to_string(p.Y) + "\n";
        return t;
    };
    // Each point evaluated by the tracer itself, on this thread.
    Scene().AbsenkVoraus = false;
    const std::string Einzeln = Bild(std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(AbsenkRasterLeer());
    ASSERT_GT(Einzeln.size(), 1000u);
    Scene().AbsenkVoraus = true;
    for (int Budget : {1, 7, 1000, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(Budget);
        EXPECT_EQ(Bild(Budget), Einzeln);
        // The raster serves machines of four threads or more.
        EXPECT_EQ(AbsenkRasterLeer(), TWorkerPool::Instance().Threads() < 4);
    }
    // The raster's blocks on the calling thread alone.
    std::string Allein;
    TWorkerPool::Instance().ParallelFor(1, [&](int) { Allein = Bild(13); });
    EXPECT_EQ(Allein, Einzeln);
    // Every value held by the raster is the drawdown at its point, bit for bit.
    const TAbsenkRaster& r = Scene().AbsenkRaster;
    int Werte = 0;
    for (int bj = 0; bj < r.by; ++bj)
        for (int bi = 0; bi < r.bx; ++bi) {
            if (r.Da[static_cast<std::size_t>(bj * r.bx + bi)] == 0) continue;
            for (int j = bj * cAbsenkRasterBlock; j < std::min(r.ny, (bj + 1) * cAbsenkRasterBlock); ++j)
                for (int i = bi * cAbsenkRasterBlock; i < std::min(r.nx, (bi + 1) * cAbsenkRasterBlock);
                     ++i) {
                    const TPlPoint p{r.x0 + i * r.Schritt, r.y0 + j * r.Schritt};
                    ASSERT_EQ(r.Werte[static_cast<std::size_t>(j * r.nx + i)],
                              AbsFreiStat(KooSysAufsicht->Pix2Coord(p)))
                        << p.X << "," << p.Y;
                    ++Werte;
                }
        }
    EXPECT_GT(Werte, 0);
    // A colour map keeps no raster.
    Vorbereiten(1000);
    Fertig();
    EXPECT_TRUE(AbsenkRasterLeer());
}

TEST_F(KartenTest, SchlechteEingaben)
{
    struct TFall {
        const char* Name;
        std::function<void()> Setze;
    };
    const TFall Faelle[] = {
        {"alle trocken", [] { Brunnen(0, 0, 0); }},
        {"Bemessungswerte undefiniert",
         [] {
             Brunnen(0, 0, 10);
             DpLst->QBem = cUndef;
             DpLst->AbsBem = cUndef;
             DpLst->AReBem = cUndef;
         }},
        {"Strang ohne Filter",
         [] {
             Prj.Opt.BrT = 3;
             ErsetzeBrLst(3);
             auto s = std::make_unique<TSpLine>();
             s->Init(TVector3(0, 0, 8), TVector3(5, 0, 8));
             BrLst->Insert(std::move(s));
         }},
        {"Schlitze, Liste leer",
         [] {
             Prj.Opt.BrT = 4;
             ErsetzeBrLst(4);
         }},
        {"keine Bereiche",
         [] {
             Brunnen(0, 0, 10);
             WkRLst.Arr.clear();
         }},
    };
    for (TWkStil Stil : {msBlockGrf, msIsoGrf})
        for (const TFall& f : Faelle) {
            SCOPED_TRACE(f.Name);
            SetUp();
            NachPruefungGeaendert(f.Setze);
            Vorbereiten(50, Stil);
            for (int p : Fertig()) {
                EXPECT_GE(p, 0);
                EXPECT_LE(p, 100);
            }
        }
    // The area off the window and an unset step: no map, no crash.
    SetUp();
    Brunnen(0, 0, 10);
    Vorbereiten(50);
    AbsenkBild.Schritt = 0;
    Fertig();
    KooSysAufsicht->Init(120, 80, TVector2(1000, 1000), TVector2(1060, 1040));
    Wk2DOpt.Teilbereich = true;
    Wk2DOpt.wkRectA = {-30, 20};
    Wk2DOpt.wkRectB = {30, -20};
    EXPECT_FALSE(BerechneWkBereich(120, 80));
}

TEST_F(KartenTest, ZeichnenUndFreigeben)
{
    Brunnen(0, 0, 10);
    Vorbereiten(1000);
    Fertig();
    TPlRecCanvas c;
    ZeichneAbsenkBild(c);
    ASSERT_EQ(c.OfKind(opDraw).size(), 1u);
    EXPECT_EQ(c.OfKind(opDraw)[0]->Pts[0], (TPlPoint{0, 0}));
    EXPECT_TRUE(c.OfKind(opFrameRect).empty());
    // A part of the plan with its frame, once complete.
    Wk2DOpt.Teilbereich = true;
    Wk2DOpt.mitRand = true;
    Wk2DOpt.wkRectA = {-10, 10};
    Wk2DOpt.wkRectB = {10, -10};
    ASSERT_TRUE(BerechneWkBereich(120, 80));
    Fertig();
    TPlRecCanvas t;
    ZeichneAbsenkBild(t);
    ASSERT_EQ(t.OfKind(opDraw).size(), 1u);
    EXPECT_EQ(t.OfKind(opDraw)[0]->Pts[0], (TPlPoint{40, 20}));
    EXPECT_EQ(t.OfKind(opFrameRect).size(), 1u);
    FreigebenAbsenkBild();
    EXPECT_FALSE(AbsenkBitmap);
    EXPECT_FALSE(AbsenkBild.IsoListen[0]);
    // Nothing to draw or to start without the bitmap.
    ZeichneAbsenkBild(t);
    StarteAbsenkBild();
}
