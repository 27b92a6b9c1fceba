// Water-level functions of the computation cases, their choice, and the slots' inflow, drawdown,
// list operations and hit tests, against values worked by hand from the formulas.
#include "grAbsenk.h"
#include "grGrubenTestHilfe.h"
#include "grRechenTestHilfe.h"
#include "plRecCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

class WasserstandTest : public EinBrunnenTest {
  protected:
    void SetUp() override
    {
        EinBrunnenTest::SetUp();
        Brunnen(0, 0, 10);
    }
};

using TWkFn = double (*)(const TVector2&);
using TWkZeitFn = double (*)(const TVector2&, double);

TWkFn Ziel(const TWkFunc& f)
{
    const TWkFn* p = f.target<TWkFn>();
    return p != nullptr ? *p : nullptr;
}

TWkZeitFn Ziel(const TWkZeitFunc& f)
{
    const TWkZeitFn* p = f.target<TWkZeitFn>();
    return p != nullptr ? *p : nullptr;
}

} // namespace

TEST_F(WasserstandTest, FreiStationaerGegenHandwerte)
{
    // f = Q/(pi k) (ln d - ln ARe) + (H - AbsBem)²; s = H - sqrt(f).
    EXPECT_NEAR(AbsFreiStat({5, 0}), 3.0, 1e-12);
    EXPECT_NEAR(AbsFreiStat({0, 10}), 2.691599901274354, 1e-12);
    EXPECT_EQ(AbsFreiStat({1e5, 0}), 0.0);
    // Inside the smallest distance the value of the smallest distance.
    EXPECT_EQ(AbsFreiStat({0.1, 0}), AbsFreiStat({0.25, 0}));
    EXPECT_EQ(AbsFreiStat({0, 0}), AbsFreiStat({0, 0.25}));
    // A design flow so large that the water would fall below the base: the full depth H.
    DpLst->QBem = 0.01;
    EXPECT_EQ(AbsFreiStat({0, 0}), 10.0);
    // Zero drawdown at R with the other boundary condition.
    DpLst->RandBed = RB_R_0;
    DpLst->RwBemLn = std::log(100.0);
    EXPECT_NEAR(AbsFreiStat({100, 0}), 0.0, 1e-12);
}

TEST_F(WasserstandTest, GespanntUndHalbgespannt)
{
    Prj.GwL.GwT = 2;
    BrLst->mEff = 10;
    DpLst->RandBed = RB_R_0;
    DpLst->RwBemLn = std::log(100.0);
    // Q/(2 pi k m) (ln R - ln d).
    EXPECT_NEAR(AbsGespStat({10, 0}), 0.7329355988794278, 1e-12);
    EXPECT_NEAR(AbsGespStat({100, 0}), 0.0, 1e-12);
    EXPECT_EQ(AbsGespStat({500, 0}), 0.0);
    DpLst->RandBed = RB_ARe_s;
    EXPECT_NEAR(AbsGespStat({5, 0}), 3.0, 1e-12);
    // Semi-confined: Q/(2 pi k m) (lambda/ARe) K0(d/lambda)/K1(ARe/lambda), K0(0.2) 1.752703856,
    // K1(0.1) 9.853844781.
    Prj.GwL.Lambda = 50;
    EXPECT_NEAR(AbsHalbgespStat({10, 0}), 0.5661779511617528, 1e-6);
    Prj.GwL.TSt = 0.3;
    EXPECT_EQ(AbsHalbgespStat({10, 0}), 0.3);
}

TEST_F(WasserstandTest, ZeitfunktionenTheis)
{
    Prj.GwL.p = 0.1;
    // t = 0 gives no drawdown.
    EXPECT_EQ(AbsFreiZeit({10, 0}, 0), 0.0);
    EXPECT_EQ(AbsGespZeit({10, 0}, 0), 0.0);
    // u = r² S/(4 k H t) = 0.0028935, W(u) = 5.2709578, s' = Q/(4 pi k H) W = 0.838899, converted
    // to the free aquifer H - sqrt(H² - 2 H s').
    EXPECT_NEAR(AbsFreiZeit({10, 0}, 10), 0.8773896153617979, 1e-5);
    BrLst->mEff = 10;
    EXPECT_NEAR(AbsGespZeit({10, 0}, 10), 0.8388989885045623, 1e-5);
    // Without a storage coefficient no time law: the full depth, never NaN.
    Prj.GwL.p = cUndef;
    EXPECT_EQ(AbsFreiZeit({10, 0}, 10), 10.0);
}

TEST_F(WasserstandTest, Schlitzfunktionen)
{
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    GrfOpt.WkdMinAbst = 0.25;
    DpLst->RwBem = 100;
    auto Schlitz = [](TVector2 a, TVector2 b, double z) {
        auto s = std::make_unique<TSiLine>();
        s->Init(TVector3(a.x, a.y, z), TVector3(b.x, b.y, z), "");
        BrLst->Insert(std::move(s));
    };
    Schlitz({-10, -9}, {10, -9}, 6);
    Schlitz({-10, 9}, {10, 9}, 6);
    // 6 (1 - sqrt(9/100)) = 4.2 from both: raised by half the missing margin of 0.05.
    EXPECT_NEAR(AbsSiFreiStat({0, 0}), 4.225, 1e-12);
    // 3 (1 - 9/100) = 2.73 from both: raised by 0.05.
    EXPECT_NEAR(AbsSiGespStat({0, 0}), 2.78, 1e-12);
    // Only one contributes beyond the threshold: its own value.
    EXPECT_NEAR(AbsSiFreiStat({0, 8}), 6 * (1 - std::sqrt(1 / 100.0)), 1e-12);
    // Partially penetrating: the largest (t0 - T)(x - R)/(R + lambda M).
    Prj.GwL.TSt = 10;
    Prj.GwL.kd.m = 8;
    BrLst->mEff = 4;
    WkSiT0 = 5;
    WkSiLambda = 0.5;
    EXPECT_NEAR(AbsSiUnvollkStat({0, -29}), 400.0 / 104, 1e-12); // 20 m from the nearer slot
    BrLst->mEff = 0;
    EXPECT_TRUE(istBad(AbsSiUnvollkStat({0, -29})));
    // Slots have no time law.
    AbsenkFuncStat = AbsSiFreiStat;
    EXPECT_EQ(AbsSiZeit({0, 0}, 0), AbsSiFreiStat({0, 0}));
    EXPECT_EQ(AbsSiZeit({0, 0}, 30), AbsSiFreiStat({0, 0}));
}

TEST_F(WasserstandTest, WahlDerFunktionen)
{
    struct TFall {
        int BrT;
        int GwT;
        double TSt; // aquiclude: 6 makes the slots of depth 6 complete, undefined incomplete
        TWkFn Stat;
        TWkZeitFn Zeit;
    };
    const TFall Faelle[] = {
        {1, 1, cUndef, AbsFreiStat, AbsFreiZeit},     {2, 5, cUndef, AbsFreiStat, AbsFreiZeit},
        {3, 2, cUndef, AbsGespStat, AbsGespZeit},     {1, 3, cUndef, AbsGespStat, AbsGespZeit},
        {1, 4, cUndef, AbsHalbgespStat, AbsGespZeit}, {4, 1, cUndef, AbsSiFreiStat, AbsSiZeit},
        {4, 2, cUndef, AbsSiUnvollkStat, AbsSiZeit},  {4, 1, 6, AbsSiFreiStat, AbsSiZeit},
        {4, 2, 6, AbsSiGespStat, AbsSiZeit},          {4, 3, 6, AbsSiGespStat, AbsSiZeit},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(std::to_string(f.BrT) + "/" + std::to_string(f.GwT));
        Prj.Opt.BrT = static_cast<std::uint8_t>(f.BrT);
        Prj.GwL.GwT = static_cast<std::uint8_t>(f.GwT);
        Prj.GwL.TSt = f.TSt;
        ErsetzeBrLst(Prj.Opt.BrT);
        if (f.BrT == 4) {
            auto s = std::make_unique<TSiLine>();
            s->Init(TVector3(0, 0, 6), TVector3(10, 0, 6), "");
            BrLst->Insert(std::move(s));
        }
        AbsenkFuncStat = nullptr;
        AbsenkFuncZeit = nullptr;
        Wk2DOpt.WkBeharr = true;
        WaehleAbsenkFunktionen();
        EXPECT_EQ(Ziel(AbsenkFuncStat), f.Stat);
        EXPECT_EQ(Ziel(AbsenkFuncZeit), f.Zeit);
        EXPECT_EQ(Ziel(AbsenkFunc), f.Stat);
    }
    // The map at a day: AbsKarteZeit.
    Wk2DOpt.WkBeharr = false;
    WaehleAbsenkFunktionen();
    EXPECT_EQ(Ziel(AbsenkFunc), AbsKarteZeit);
    // Type 7 and slots reaching the aquiclude in a layered aquifer keep the steady function.
    AbsenkFuncStat = AbsFreiStat;
    Prj.Opt.BrT = 7;
    WaehleAbsenkFunktionen();
    EXPECT_EQ(Ziel(AbsenkFuncStat), AbsFreiStat);
    Prj.Opt.BrT = 4;
    Prj.GwL.GwT = 5;
    WaehleAbsenkFunktionen();
    EXPECT_EQ(Ziel(AbsenkFuncStat), AbsFreiStat);
    EXPECT_EQ(Ziel(AbsenkFuncZeit), AbsSiZeit);
}

TEST_F(WasserstandTest, SchlechteEingabenGebenKeinNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TFall {
        const char* Name;
        std::function<void()> Setze;
    };
    const TFall Faelle[] = {
        {"keine Brunnen", [] { BrLst->Clear(); }},
        {"k 0", [] { Prj.GwL.kd.k = 0; }},
        {"k undefiniert", [] { Prj.GwL.kd.k = cUndef; }},
        {"QBem undefiniert", [] { DpLst->QBem = cUndef; }},
        {"AReBem undefiniert", [] { DpLst->AReBem = cUndef; }},
        {"AReBem 0", [] { DpLst->AReBem = 0; }},
        {"AbsBem NaN", [nan] { DpLst->AbsBem = nan; }},
        {"ohne Mindestabstand", [] { GrfOpt.WkdMinAbst = cUndef; }},
        {"RwBem 0", [] { DpLst->RwBem = 0; }},
    };
    for (const TFall& f : Faelle) {
        SetUp();
        f.Setze();
        SCOPED_TRACE(f.Name);
        for (TVector2 P : {TVector2(0, 0), TVector2(3, 4), TVector2(1e9, 0)}) {
            EXPECT_FALSE(std::isnan(AbsFreiStat(P)));
            EXPECT_FALSE(std::isnan(AbsGespStat(P)));
            EXPECT_FALSE(std::isnan(AbsHalbgespStat(P)));
            EXPECT_FALSE(std::isnan(AbsFreiZeit(P, 3)));
            EXPECT_FALSE(std::isnan(AbsGespZeit(P, 3)));
            EXPECT_FALSE(std::isnan(AbsSiFreiStat(P)));
            EXPECT_FALSE(std::isnan(AbsSiGespStat(P)));
            EXPECT_FALSE(std::isnan(AbsSiUnvollkStat(P)));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------------------------

namespace {

class SchlitzTest : public GrRechenTest {
  protected:
    void SetUp() override
    {
        GrRechenTest::SetUp();
        SchlitzProjekt();
        DpLst->RwBem = 100;
    }
    TSiBrLst& L() { return dynamic_cast<TSiBrLst&>(*BrLst); }

    static TSiLine* Schlitz(TVector2 a, TVector2 b, double z, bool mitUpdate = false)
    {
        auto s = std::make_unique<TSiLine>();
        s->Init(TVector3(a.x, a.y, z), TVector3(b.x, b.y, z), std::to_string(BrLst->Count() + 1));
        TSiLine* p = s.get();
        if (mitUpdate)
            BrLst->Add(std::move(s));
        else
            BrLst->Insert(std::move(s));
        return p;
    }
};

} // namespace

TEST_F(SchlitzTest, VollkommenerSchlitz)
{
    // Reaching the aquiclude: k (T² - (T - s)²)/(2R) = 1e-4 (400 - 289)/200 per metre, times 20 m.
    TSiLine* s = Schlitz({0, 0}, {20, 0}, 20);
    AbsenkFunc = [](const TVector2& P) { return P.x == 10 && P.y == 0 ? 2.5 : -1.0; };
    s->Update();
    EXPECT_NEAR(s->Q, 0.00111, 1e-15);
    EXPECT_EQ(s->QPlus, s->Q);
    EXPECT_TRUE(istBad(s->t0));
    EXPECT_TRUE(istBad(s->SiStr));
    EXPECT_EQ(s->Absenk, 2.5); // at the middle of the slot
    EXPECT_TRUE(s->WStndOk());
    // Confined: k m s / R.
    Prj.GwL.GwT = 2;
    Prj.GwL.kd.m = 10;
    s->Update();
    EXPECT_NEAR(s->Q, 1e-4 * 10 * 3 / 100 * 20, 1e-15);
    // Without a design drawdown no inflow, and no surcharged inflow left over.
    DpLst->AbsBem = cUndef;
    s->Update();
    EXPECT_TRUE(istBad(s->Q));
    EXPECT_TRUE(istBad(s->QPlus));
}

TEST_F(SchlitzTest, UnvollkommenerSchlitzLaeuftTrocken)
{
    // t0 = smaller root of t² - (T + R/1.48) t + R (T - s)/1.48 = 16.0643; h0 = t0 - (T - 5).
    Prj.BauGr.zuUnvk = 20;
    TSiLine* s = Schlitz({0, 0}, {20, 0}, 5);
    AbsenkFunc = [](const TVector2&) { return 1.0; };
    s->Update();
    EXPECT_NEAR(s->t0, 16.064276685415695, 1e-9);
    EXPECT_NEAR(s->Q, 0.0011115702193959906, 1e-12);
    EXPECT_NEAR(s->QPlus, 0.0013338842632751888, 1e-12);
    EXPECT_EQ(s->Absenk, 1.0);
    // The seepage length is set at the end of the update and used by the next one.
    EXPECT_TRUE(notBad(s->SiStr));
    // Drawdown in the middle below the slot: it runs dry, the surcharged inflow stays.
    AbsenkFunc = [](const TVector2&) { return 6.0; };
    s->SiStr = cUndef;
    s->Update();
    EXPECT_EQ(s->Q, 0.0);
    EXPECT_NEAR(s->QPlus, 0.0013338842632751888, 1e-12);
    EXPECT_FALSE(s->WStndOk());
    EXPECT_FALSE(L().WStndOk());
    EXPECT_TRUE(istBad(L().getQGesamt()));
}

TEST_F(SchlitzTest, UebergangWirdGespannt)
{
    Prj.GwL.GwT = 3;
    Prj.GwL.kd.m = 10;
    Schlitz({0, 0}, {20, 0}, 5);
    EXPECT_TRUE(L().istUnvollK());
    L().Update();
    EXPECT_EQ(Prj.GwL.GwT, 2);
    // Complete slots leave a transition aquifer alone.
    Prj.GwL.GwT = 3;
    L().Clear();
    Schlitz({0, 0}, {20, 0}, 20)->Update();
    EXPECT_EQ(Prj.GwL.GwT, 3);
}

TEST_F(SchlitzTest, ListeAbstandSummenSortierung)
{
    Schlitz({0, 10}, {20, 10}, 5);
    Schlitz({0, 0}, {20, 0}, 5);
    Schlitz({0, 5}, {20, 5}, 5);
    int i1, i2;
    ASSERT_TRUE(L().findeRandSchlitze(i1, i2));
    EXPECT_EQ(i1, 0);
    EXPECT_EQ(i2, 1);
    EXPECT_DOUBLE_EQ(L().BerechneBrAbst(), 5.0);
    EXPECT_DOUBLE_EQ(L().getLength3(), 60.0);
    EXPECT_TRUE(L().sindParallel());
    L().Sortieren();
    EXPECT_EQ(L().GetSiSchl(0)->P1.y, 0);
    EXPECT_EQ(L().GetSiSchl(1)->P1.y, 5);
    EXPECT_EQ(L().GetSiSchl(2)->P1.y, 10);

    L().GetSiSchl(0)->Q = 0.01;
    L().GetSiSchl(1)->Q = cUndef;
    L().GetSiSchl(2)->Q = 0.02;
    EXPECT_DOUBLE_EQ(L().getQGesamt(), 0.03);
    for (int i = 0; i < 3; ++i)
        L().GetSiSchl(i)->Q = 0;
    EXPECT_TRUE(istBad(L().getQGesamt()));

    L().GetSiSchl(2)->P1.z = 8;
    EXPECT_DOUBLE_EQ(L().getTiefeMittel(), 6.0);
    L().SetzeTiefe(7);
    EXPECT_EQ(L().GetSiSchl(2)->P2.z, 7);
    EXPECT_DOUBLE_EQ(L().getTiefeMittel(), 7.0);

    // Parallel drawing: along SiVector (1, 0) from (0, 0) towards (10, 2) gives (10, 0).
    L().SiParallel = true;
    L().SiVector = {1, 0};
    EXPECT_EQ(L().BerechneParallelVector({0, 0}, {10, 2}), TVector2(10, 0));
    L().SiParallel = false;
    EXPECT_EQ(L().BerechneParallelVector({0, 0}, {10, 2}), TVector2(10, 2));
}

TEST_F(SchlitzTest, ParallelSchickeCode10JeSchlitz)
{
    std::vector<std::intptr_t> gesendet;
    Scene().Fenster.Nachricht = [&](TFensterCode c, std::intptr_t p, bool) {
        EXPECT_EQ(c, fcSchlitzParallel);
        gesendet.push_back(p);
    };
    TSiLine* a = Schlitz({0, 0}, {20, 0}, 5);
    TSiLine* b = Schlitz({0, 5}, {20, 7}, 5);
    L().MacheSchlitzeParallel({0, 3});
    EXPECT_EQ(L().SiVector, TVector2(0, 1));
    EXPECT_TRUE(L().SiParallel);
    ASSERT_EQ(gesendet.size(), 2u);
    EXPECT_EQ(gesendet[0], reinterpret_cast<std::intptr_t>(a));
    EXPECT_EQ(gesendet[1], reinterpret_cast<std::intptr_t>(b));

    // The window's answer turns a slot of the list about its midpoint, (10, -10)-(10, 10); a slot
    // that is no member of the list, as one deleted before the request arrived, stays as it is.
    L().RichteSchlitzParallel(gesendet[0]);
    EXPECT_NEAR(a->P1.x, 10, 1e-6);
    EXPECT_NEAR(a->P1.y, -10, 1e-6);
    EXPECT_NEAR(a->P2.x, 10, 1e-6);
    EXPECT_NEAR(a->P2.y, 10, 1e-6);
    TSiLine fremd;
    fremd.Init(TVector3(0, 0, 5), TVector3(20, 0, 5), "3");
    L().RichteSchlitzParallel(reinterpret_cast<std::intptr_t>(&fremd));
    EXPECT_EQ(fremd.P2.x, 20);
    EXPECT_EQ(fremd.P2.y, 0);
    L().RichteSchlitzParallel(0);
    EXPECT_EQ(b->P1.x, 0);
    EXPECT_EQ(b->P1.y, 5);
}

TEST_F(SchlitzTest, TrefferTest)
{
    // 1 pixel per metre, y up.
    KooSys->Init(200, 200, TVector2(-100, 100), TVector2(100, -100));
    GrfOpt.Fangradius = 8;
    Prj.SiAnl.BrS = 4; // half width 2 pixels
    TSiLine* s = Schlitz({0, 0}, {20, 0}, 5);
    s->BrS = 4;
    ASSERT_EQ(xPixLen(1), 1);
    ASSERT_EQ(Vec2Pix({20, 0}).X - Vec2Pix({0, 0}).X, 20);
    const TPlPoint a = Vec2Pix({0, 0});
    EXPECT_TRUE(s->IsClicked({a.X - 3, a.Y + 9}));
    EXPECT_FALSE(s->IsClicked({a.X - 3, a.Y + 11}));
    EXPECT_FALSE(s->IsClicked({a.X - 9, a.Y}));
    EXPECT_TRUE(s->IsClicked({a.X + 27, a.Y}));
    EXPECT_FALSE(s->IsClicked({a.X + 29, a.Y}));
    TSiLine* null = Schlitz({5, 5}, {5, 5}, 5);
    EXPECT_FALSE(null->IsClicked(Vec2Pix({5, 5})));
}

TEST_F(SchlitzTest, RundgangDurchDieProjektdatei)
{
    Prj.GwL.GwT = 2;
    Prj.GwL.kd.m = 10;
    dynamic_cast<TSiBrLst&>(*BrLst).Zustr = 2;
    AbsenkFunc = [](const TVector2&) { return 1.0; };
    Schlitz({0, 0}, {20, 0}, 5, true);
    Schlitz({0, 6}, {20, 6}, 5, true);
    BrLst->Update();
    const TSiLine* s = L().GetSiSchl(1);
    ASSERT_TRUE(notBad(s->Q));
    ASSERT_TRUE(notBad(s->lB));
    ASSERT_TRUE(notBad(s->Lambda));
    const TLineList l = Schreibe(*BrLst);
    TLineList sec = Abschnitt("BrLst", l);
    std::unique_ptr<TGraphicObj> obj;
    ASSERT_TRUE(LeseObj(sec, obj));
    auto* neu = dynamic_cast<TSiBrLst*>(obj.get());
    ASSERT_NE(neu, nullptr);
    ASSERT_EQ(neu->Count(), 2);
    EXPECT_EQ(neu->Zustr, 2);
    const TSiLine* t = neu->GetSiSchl(1);
    EXPECT_EQ(t->Q, s->Q);
    EXPECT_EQ(t->QPlus, s->QPlus);
    EXPECT_EQ(t->t0, s->t0);
    EXPECT_EQ(t->lB, s->lB);
    EXPECT_EQ(t->Lambda, s->Lambda);
    EXPECT_EQ(t->Absenk, s->Absenk);
    const TLineList l2 = Schreibe(*neu);
    ASSERT_EQ(l2.Count(), l.Count());
    for (int i = 0; i < l.Count(); ++i)
        EXPECT_EQ(l2[i], l[i]);
}

TEST_F(SchlitzTest, ZeichnenSchraffiertUndHervorgehoben)
{
    KooSys->Init(200, 200, TVector2(-100, 100), TVector2(100, -100));
    GrfOpt.Nummern[lyBrPnt] = true;
    Cfg.Farben.SiSchlitz = 0x00AA00;
    Cfg.Farben.Highlight = 0x0000FF;
    TSiLine* s = Schlitz({0, 0}, {20, 0}, 5);
    s->BrS = 4;
    TPlRecCanvas c;
    s->Draw(c);
    const auto poly = c.OfKind(opPolygon);
    ASSERT_EQ(poly.size(), 1u);
    // The rectangle of half the width on both sides of the axis (P1 - h first, h along the
    // clockwise normal), hatched with the well brush.
    const TPlPoint a = Vec2Pix({0, 0});
    const std::vector<TPlPoint> Ecken{
        {a.X, a.Y + 2}, {a.X, a.Y - 2}, {a.X + 20, a.Y - 2}, {a.X + 20, a.Y + 2}};
    EXPECT_EQ(poly[0]->Pts, Ecken);
    EXPECT_EQ(poly[0]->Brush.Bitmap, GrfOpt.brBrush);
    EXPECT_EQ(c.OfKind(opTextOut).size(), 1u); // its number label
    // In the highlight colour of the settings the brush is solid.
    TPlRecCanvas h;
    s->DrawEx(h, Cfg.Farben.Highlight, 2);
    ASSERT_EQ(h.OfKind(opPolygon).size(), 1u);
    EXPECT_EQ(h.OfKind(opPolygon)[0]->Brush.Bitmap, nullptr);
    EXPECT_EQ(h.Brush.Bitmap, nullptr);
}

TEST_F(SchlitzTest, WirkungsgrenzeOhneGrubeLeer)
{
    Schlitz({0, 0}, {20, 0}, 5);
    L().ErstelleWkGrenzeSiGesp_Aufsicht();
    EXPECT_TRUE(WkGrenzeLst->istLeer());
    auto sl = std::make_unique<TSlLine>();
    sl->Init(TVector3(-50, 5, 0), TVector3(50, 5, 0));
    SlLst->Add(std::move(sl));
    L().ErstelleWkGrenzeSiGesp_Schnitt();
    EXPECT_TRUE(WkGrenzeLstSchnitt->istLeer());
}

TEST_F(SchlitzTest, WirkungsgrenzeUmDieGrube)
{
    Rechteck(*GrLst, 0, 0, 20, 10);
    Schlitz({0, -3}, {20, -3}, 5);
    L().ErstelleWkGrenzeSiGesp_Aufsicht();
    ASSERT_FALSE(WkGrenzeLst->istLeer());
    EXPECT_TRUE(DistLst->istLeer()); // used as scratch
    const auto* l = dynamic_cast<const THlLine*>(WkGrenzeLst->Get(0));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Stift, 3);
    // A section across the pit meets the border 1.3 m outside both long sides.
    auto sl = std::make_unique<TSlLine>();
    sl->Init(TVector3(10, -50, 0), TVector3(10, 50, 0));
    SlLst->Add(std::move(sl));
    SlLst->SetAktSlNr(0);
    L().ErstelleWkGrenzeSiGesp_Schnitt();
    ASSERT_EQ(WkGrenzeLstSchnitt->Count(), 2);
    std::vector<double> x;
    for (int i = 0; i < 2; ++i)
        x.push_back(dynamic_cast<const TLineArc*>(WkGrenzeLstSchnitt->Get(i))->P1.x);
    std::sort(x.begin(), x.end());
    // The distance lines are built in single precision.
    EXPECT_NEAR(x[0], 50 - 1.3, 1e-5);
    EXPECT_NEAR(x[1], 60 + 1.3, 1e-5);
}
