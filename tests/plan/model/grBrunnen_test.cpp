// Wells, wellpoints, dimensioning, control and time points, and the well lists: drawdown,
// required filter length, water-level checks, inflow at the points, means over the wells,
// spacing, sEB, wellpoint strings, and the bars of the section view.
#include "grRechenTestHilfe.h"

#include "dnMathe.h"
#include "grKooSys.h"
#include "grTools.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using GrBrunnen = GrRechenTest;

struct TWStndFall {
    const char* Name;
    int GwT;
    double z, Absenk, FilErf, mEff;
    bool ok;
};

TEST_F(GrBrunnen, WasserstandDesBrunnens)
{
    // Water column z - Absenk against the required length, both to two decimals; in a confined
    // aquifer the column counts at most mEff.
    const TWStndFall Faelle[] = {
        {"6.00 gegen 6.00", 1, 8, 2, 6.004, 0, true}, {"6.00 gegen 6.01", 1, 8, 2, 6.006, 0, false},
        {"Saeule reicht", 1, 8, 2, 3, 0, true},       {"gespannt mEff 4", 2, 8, 2, 5, 4, false},
        {"gespannt mEff 7", 2, 8, 2, 5, 7, true},     {"keine Absenkung", 1, 8, cUndef, 5, 0, false},
        {"Absenkung 0", 1, 8, 0, 5, 0, false},        {"kein FilErf", 1, 8, 2, cUndef, 0, false},
        {"trocken", 1, 8, 7.995, 0.001, 0, false},    {"keine Tiefe", 1, cUndef, 2, 5, 0, false},
    };
    for (const TWStndFall& f : Faelle) {
        Prj.GwL.GwT = static_cast<std::uint8_t>(f.GwT);
        BrLst->mEff = f.mEff;
        TBrPnt b;
        b.P1.z = f.z;
        b.Absenk = f.Absenk;
        b.FilErf = f.FilErf;
        EXPECT_EQ(b.WStndOk(), f.ok) << f.Name;
    }
}

TEST_F(GrBrunnen, WasserstandDesSpuelfilters)
{
    TSpPnt f;
    f.P1.z = 8;
    f.Absenk = 2;
    f.FilErf = 5.5;
    f.FilLen = 5;
    EXPECT_TRUE(f.TBrPnt::WStndOk()) << "the column of 6 m suffices";
    EXPECT_FALSE(f.WStndOk()) << "the filter is shorter than required";
    f.FilLen = cUndef;
    EXPECT_TRUE(f.WStndOk()) << "without a filter length the column decides";
    f.FilLen = 5.5;
    EXPECT_TRUE(f.WStndOk());
    f.FilErf = cUndef;
    EXPECT_FALSE(f.WStndOk());
}

TEST_F(GrBrunnen, UpdateFilterlaengeUndAbsenkung)
{
    AbsenkFuncStat = [](const TVector2& P) { return 50 + P.x; };
    TBrPnt* a = Brunnen(0, 0);
    TBrPnt* b = Brunnen(10, 0);

    // No design flow: nothing computed.
    a->Update();
    EXPECT_TRUE(istBad(a->FilErf));
    EXPECT_TRUE(istBad(a->Absenk));

    // 0.02 m³/s on two wells: 15 q / (pi d sqrt(k)) with q 0.01, d 0.3, k 1e-4.
    DpLst->QBem = 0.02;
    a->Update();
    b->Update();
    EXPECT_NEAR(a->FilErf, 15.9154943, 1e-6);
    EXPECT_DOUBLE_EQ(a->Absenk, 50) << "two wells are not capped";
    EXPECT_DOUBLE_EQ(b->Absenk, 60);

    // A single well: capped by the largest drawdown one well can produce.
    BrLst->DeleteAndFree(1);
    a->Update();
    TsMaxRec r;
    r.Init();
    r.hAbs = GrfOpt.GrTiefe; // no dimensioning point
    r.hTa = 8;
    r.dBrWi = 0.3;
    r.k = 1e-4;
    r.mEff = Prj.GwL.get_mEff(8);
    r.cRwSi = 3000;
    r.ErsR = Prj.BauGr.ErsR;
    r.RwEing = Prj.BauGr.RwEing;
    r.GwT = 1;
    r.RwArt = 1;
    double Q = 0;
    const double sMax = CalcsMax(r, Q);
    ASSERT_TRUE(notBad(sMax));
    ASSERT_LT(sMax, 50);
    EXPECT_DOUBLE_EQ(a->Absenk, sMax);
    EXPECT_NEAR(a->FilErf, 2 * 15.9154943, 1e-6) << "the whole flow on one well";
}

TEST_F(GrBrunnen, DimensionierungspunktZufluss)
{
    // One well at 10 m: ErsR 10; entered radius 100; Dupuit free, no Weyrauch:
    // pi k s (2H - s) / ln(R / ARe) with k 1e-4, s 3, H 8.
    Brunnen(0, 0);
    DpLst->RwBemArt = 4;
    DpLst->RwEing = 100;
    DpLst->mitWeyrauch = false;
    TDimPnt* d = DimPnt(10, 0, 3);
    d->BerechneQ();
    EXPECT_NEAR(d->ErsR, 10, 1e-12);
    EXPECT_DOUBLE_EQ(d->Rw, 100);
    EXPECT_NEAR(d->Q, 0.00532106778, 1e-12);

    // Weber does not touch the entered radius.
    DpLst->mitWeber = true;
    d->BerechneQ();
    EXPECT_DOUBLE_EQ(d->Rw, 100);

    // Sichardt with Weber: 3000 s sqrt(k) = 90, then sqrt(90² + ErsR²); two wells at sqrt(200).
    DpLst->RwBemArt = 1;
    Brunnen(20, 0);
    d->SetPP1({10, 10});
    d->BerechneQ();
    EXPECT_NEAR(d->ErsR, std::sqrt(200.0), 1e-12);
    EXPECT_NEAR(d->Rw, std::sqrt(8100.0 + 200.0), 1e-9);

    // Depth 0: nothing, and ok.
    d->P1.z = 0;
    d->Update();
    EXPECT_EQ(d->Q, 0);
    EXPECT_TRUE(istBad(d->ErsR));
    EXPECT_TRUE(d->WStndOk());
}

TEST_F(GrBrunnen, DimensionierungspunktImSchlitzbetriebOhneZufluss)
{
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(0, 0, 8), TVector3(10, 0, 8), "1");
    BrLst->Insert(std::move(s));
    TDimPnt* d = DimPnt(5, 5);
    d->Q = 7;
    d->Update();
    EXPECT_EQ(d->Q, 0);
    EXPECT_TRUE(istBad(d->Rw));
}

TEST_F(GrBrunnen, DimensionierungspunktWasserstand)
{
    Brunnen(0, 0);
    TDimPnt d;
    d.Absenk = 3.0;
    d.P1.z = 3.004;
    EXPECT_TRUE(d.WStndOk()) << "3.00 against 3.00";
    d.P1.z = 3.006;
    EXPECT_FALSE(d.WStndOk()) << "3.01 against 3.00";
    d.P1.z = 3;
    d.Absenk = 7.995;
    EXPECT_FALSE(d.WStndOk()) << "the water stands at the wells' depth 8";
    d.Absenk = cUndef;
    EXPECT_FALSE(d.WStndOk());
    // A map of a point in time judges the drawdown of that day.
    Wk2DOpt.WkBeharr = false;
    d.Absenk = 5;
    d.AbsZeit = 2.5;
    EXPECT_FALSE(d.WStndOk());
    d.AbsZeit = 3.0;
    EXPECT_TRUE(d.WStndOk());
}

TEST_F(GrBrunnen, KontrollpunktText)
{
    TKPnt k;
    k.Absenk = 2.5;
    EXPECT_EQ(k.AbsenkText(), "\xE2\x86\x93"
                              "2,50");
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 101;
    Prj.GwL.TSp = 1;
    EXPECT_EQ(k.AbsenkText(), "97,50 NN");
    k.Absenk = cUndef;
    EXPECT_EQ(k.AbsenkText(), "");

    // In a well project without a design flow the control point computes nothing.
    AbsenkFuncStat = [](const TVector2&) { return 1.0; };
    Brunnen(0, 0);
    k.Update();
    EXPECT_TRUE(istBad(k.Absenk));
    DpLst->QBem = 0.01;
    k.Update();
    EXPECT_DOUBLE_EQ(k.Absenk, 1.0);
}

struct TZeitFall {
    const char* Name;
    double Start, Ende, Delta;
    bool bisAbs;
    double MaxAbs;
    std::size_t n;
};

TEST_F(GrBrunnen, Zeitpunkt)
{
    AbsenkFuncZeit = [](const TVector2&, double t) { return 0.5 * t; };
    GrfState.AbsBerechenbar = true;
    const TZeitFall Faelle[] = {
        {"bis Endtag", 1, 3, 1, false, cUndef, 3},
        {"dTag 0", 1, 3, 0, false, cUndef, 200},
        {"dTag negativ", 1, 3, -1, false, cUndef, 200},
        {"dTag winzig", 1, 3, 1e-12, false, cUndef, 200},
        {"bis Absenkung 2,5", 1, 3, 1, true, 2.5, 5},
        {"Absenkung 0", 1, 3, 1, true, 0, 0},
        {"Absenkung nie erreicht", 1, 3, -1, true, 9, 200},
        {"Start undefiniert", cUndef, 3, 1, false, cUndef, 200},
    };
    for (const TZeitFall& f : Faelle) {
        ZpLst->StartTag = f.Start;
        ZpLst->EndTag = f.Ende;
        ZpLst->DeltaTag = f.Delta;
        ZpLst->bisAbsenk = f.bisAbs;
        ZpLst->MaxAbsenk = f.MaxAbs;
        TZPnt z;
        z.Update();
        EXPECT_EQ(z.AbsenkArr.size(), f.n) << f.Name;
        for (double v : z.AbsenkArr)
            EXPECT_TRUE(Sauber(v)) << f.Name;
    }
    ZpLst->StartTag = 1;
    ZpLst->DeltaTag = 1;
    ZpLst->bisAbsenk = false;
    TZPnt z;
    z.Update();
    EXPECT_EQ(z.AbsenkArr, (std::vector<double>{0.5, 1.0, 1.5}));
    GrfState.AbsBerechenbar = false;
    z.Update();
    EXPECT_TRUE(z.AbsenkArr.empty());
    EXPECT_TRUE(istBad(z.Absenk));
}

// ---------------------------------------------------------------------------------------------
// Well lists
// ---------------------------------------------------------------------------------------------

TEST_F(GrBrunnen, BrunnenabstandUndSEB)
{
    auto* L = dynamic_cast<TTBrLst*>(BrLst.get());
    ASSERT_NE(L, nullptr);
    Brunnen(0, 0);
    EXPECT_TRUE(istBad(L->BerechneBrAbst())) << "one well";
    EXPECT_EQ(BerechneSEB(10), 0) << "one well, without looking at the design flow";
    Brunnen(10, 0);
    EXPECT_DOUBLE_EQ(L->BerechneBrAbst(), 10) << "(10 + 10) / 2";
    Brunnen(10, 0, 8);
    // Triangle 0-10-10: 10 + 0 + 10 = 20 over 3.
    EXPECT_NEAR(L->BerechneBrAbst(), 20.0 / 3, 1e-12);
    BrLst->DeleteAndFree(2);

    EXPECT_TRUE(istBad(BerechneSEB(10))) << "no design flow";
    // Confined: cSeb q ln(a / d) / (2 pi k mEff), q 0.01 per well, a 10, d 0.3, mEff 10.
    Prj.GwL.GwT = 2;
    DpLst->QBem = 0.02;
    BrLst->mEff = 10;
    EXPECT_NEAR(BerechneSEB(10), 5.58086022596, 1e-9);
    EXPECT_NEAR(BerechneSEB(cUndef), BerechneSEB(BrLst->BrAbst), 1e-12) << "undefined: the list's spacing";
    Prj.GwL.GwT = 5;
    EXPECT_TRUE(istBad(BerechneSEB(10)));
}

TEST_F(GrBrunnen, LnMittelUndSummeD)
{
    GrfOpt.WkdMinAbst = 0.25;
    EXPECT_EQ(BrLst->GetLnMittel({0, 0}), 0) << "no wells";
    Brunnen(2, 0);
    Brunnen(-8, 0);
    // (ln 2 + ln 8) / 2 = ln 4.
    EXPECT_NEAR(std::exp(BrLst->GetLnMittel({0, 0})), 4, 1e-12);
    EXPECT_NEAR(BrLst->GetSummeD({0, 0}), 5, 1e-12);
    // On a well: that well counts with the well radius.
    EXPECT_NEAR(BrLst->GetLnMittel({2, 0}), 0.5 * (std::log(0.25) + std::log(10)), 1e-12);
    EXPECT_NEAR(BrLst->GetSummeD({2, 0}), (0.25 + 10) / 2, 1e-12);
    // Without a smallest distance a well on the point has no logarithm: undefined, never -inf.
    GrfOpt.WkdMinAbst = cUndef;
    EXPECT_TRUE(istBad(BrLst->GetLnMittel({2, 0})));
    EXPECT_NEAR(BrLst->GetSummeD({2, 0}), 5, 1e-12);
}

TEST_F(GrBrunnen, LnMittelUeberVieleGroessenordnungen)
{
    // The mean is formed from products of the squares; it equals the sum of the single
    // logarithms, also for distances from 1e-25 m to 1e15 m (outside 1e-19 .. 1e19 m the
    // logarithms are summed one by one).
    GrfOpt.WkdMinAbst = cUndef;
    for (double Weit : {1e3, 1e15}) {
        for (double Nah : {1e-3, 1e-25}) {
            BrLst->Clear();
            double ln = 0;
            int n = 0;
            for (double d = Nah; d <= Weit * 1.0001; d *= 10, ++n) {
                Brunnen(d, 0);
                ln += std::log(d);
            }
            EXPECT_NEAR(BrLst->GetLnMittel({0, 0}), ln / n, 1e-13 * std::fabs(ln / n) + 1e-13)
                << Nah << " " << Weit;
        }
    }
}

TEST_F(GrBrunnen, LeereListen)
{
    EXPECT_FALSE(BrLst->WStndOk()) << "deep wells";
    EXPECT_TRUE(dynamic_cast<TTBrLst&>(*BrLst).AlleBrunnenTrocken());
    TSpBrLst sp;
    EXPECT_TRUE(sp.WStndOk()) << "wellpoints";
    EXPECT_TRUE(sp.AlleBrunnenTrocken());
    EXPECT_TRUE(istBad(sp.BerechneBrAbst()));
    EXPECT_EQ(sp.GetLnMittel({0, 0}), 0);
    EXPECT_EQ(sp.GetSummeD({0, 0}), 0);
}

TEST_F(GrBrunnen, TrockeneBrunnen)
{
    auto& L = dynamic_cast<TTBrLst&>(*BrLst);
    TBrPnt* a = Brunnen(0, 0);
    TBrPnt* b = Brunnen(5, 0);
    a->Absenk = 7.995;
    b->Absenk = 8;
    EXPECT_TRUE(L.AlleBrunnenTrocken());
    b->Absenk = 7.9;
    EXPECT_FALSE(L.AlleBrunnenTrocken());
}

TEST_F(GrBrunnen, FilterErzeugen)
{
    TSpLine s;
    s.Init(TVector3(0, 0, 1), TVector3(10, 0, 1));
    s.SpFDist = 2;
    double x = 0;
    std::int32_t i = 1;
    s.ErzeugeFilter(x, i, 2147483647);
    ASSERT_EQ(s.FilterZahl(), 5);
    for (int j = 0; j < 5; ++j) {
        EXPECT_NEAR(s.GetFilter(j)->P1.x, 2.0 * j, 1e-12);
        EXPECT_EQ(s.GetFilter(j)->GetLabelStr(), std::to_string(j + 1));
        EXPECT_EQ(s.GetFilter(j)->P1.z, 8) << "the installation depth";
    }
    EXPECT_NEAR(x, 0, 1e-12) << "the next string starts with a filter at its start";
    EXPECT_EQ(i, 6);
    EXPECT_EQ(s.P1.z, 8);

    TSpLine k;
    k.Init(TVector3(0, 0, 8), TVector3(1, 0, 8));
    k.SpFDist = 2;
    x = 1.5;
    k.ErzeugeFilter(x, i, 2147483647);
    EXPECT_EQ(k.FilterZahl(), 0);
    EXPECT_NEAR(x, 0.5, 1e-12);

    // The highest filter number ends the string.
    x = 0;
    i = 1;
    s.ErzeugeFilter(x, i, 3);
    EXPECT_EQ(s.FilterZahl(), 3);
    // Number 2147483647 is the last one: no overflow.
    x = 0;
    i = 2147483646;
    s.ErzeugeFilter(x, i, 2147483647);
    EXPECT_EQ(s.FilterZahl(), 2);
    EXPECT_EQ(i, 2147483647);
}

TEST_F(GrBrunnen, FilterMitSchlechtemAbstand)
{
    for (double a : {0.0, -2.0, cUndef}) {
        TSpLine s;
        s.Init(TVector3(0, 0, 8), TVector3(10, 0, 8));
        s.SpFDist = a;
        double x = 0.5;
        std::int32_t i = 4;
        s.ErzeugeFilter(x, i, 2147483647);
        EXPECT_EQ(s.FilterZahl(), 0) << a;
        EXPECT_EQ(x, 0.5) << a;
        EXPECT_EQ(i, 4) << a;
    }
    TSpLine leer; // no length
    leer.SpFDist = 2;
    double x = 0;
    std::int32_t i = 1;
    leer.ErzeugeFilter(x, i, 2147483647);
    EXPECT_EQ(leer.FilterZahl(), 0);
    EXPECT_EQ(x, 0);
}

TEST_F(GrBrunnen, SpuelfilterListe)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    auto& L = dynamic_cast<TSpBrLst&>(*BrLst);
    L.Insert(Strang({0, 0}, {10, 0}, 2));   // 5 filters
    L.Insert(Strang({0, 5}, {10, 5}, 1.5)); // 0, 1.5, ..., 9: 7 filters
    auto f = std::make_unique<TSpPnt>();
    f->Init(TVector3(20, 0, 8), "");
    L.Insert(std::move(f));
    EXPECT_EQ(L.BrZ, 13);
    EXPECT_EQ(L.FilterstrangZahl(), 2);
    EXPECT_EQ(L.EinzelfilterZahl(), 1);
    EXPECT_FALSE(L.NurEinzelfilter());
    EXPECT_EQ(L.BerechneBrAbst(), 2) << "the first string's spacing";
    EXPECT_EQ(L.getLength3(), 20);

    // Means over all 13 filters.
    GrfOpt.WkdMinAbst = 0.25;
    double ln = 0, d = 0;
    for (int j = 0; j < 5; ++j) {
        ln += std::log(std::hypot(2.0 * j - 3, -4));
        d += std::hypot(2.0 * j - 3, -4);
    }
    for (int j = 0; j < 7; ++j) {
        ln += std::log(std::hypot(1.5 * j - 3, 1));
        d += std::hypot(1.5 * j - 3, 1);
    }
    ln += std::log(std::hypot(17, -4));
    d += std::hypot(17, -4);
    EXPECT_NEAR(L.GetLnMittel({3, 4}), ln / 13, 1e-12);
    EXPECT_NEAR(L.GetSummeD({3, 4}), d / 13, 1e-12);

    // Numbering runs across the strings; strings carry no number.
    std::int32_t n = 1;
    L.SetNumbers(n);
    EXPECT_EQ(n, 14);
    EXPECT_EQ(L.SpFPnts(1, 6)->GetLabelStr(), "12");
    EXPECT_EQ(L.SpFPnts(2, 99)->GetLabelStr(), "13") << "a single filter ignores j";
    EXPECT_EQ(L.SpFPnts(1, 7), nullptr);

    L.SetzeTiefe(6);
    EXPECT_EQ(L.SpFPnts(0, 3)->P1.z, 6);
    EXPECT_EQ(L.getMaxTiefe(), 6);

    // Only single filters: their closed chain.
    TSpBrLst E;
    for (double x : {0.0, 3.0}) {
        auto e = std::make_unique<TSpPnt>();
        e->Init(TVector3(x, 4, 8), "");
        E.Insert(std::move(e));
    }
    EXPECT_TRUE(E.NurEinzelfilter());
    EXPECT_DOUBLE_EQ(E.BerechneBrAbst(), 3);
}

TEST_F(GrBrunnen, StrangBewegtSeineFilter)
{
    auto s = Strang({0, 0}, {10, 0}, 2);
    s->Verschiebe({1, 2});
    EXPECT_EQ(s->GetPP1(), TVector2(1, 2));
    EXPECT_EQ(s->GetFilter(4)->GetPP1(), TVector2(9, 2));
    s->Drehe({1, 2}, 90);
    EXPECT_EQ(s->GetPP2(), TVector2(1, 12));
    EXPECT_EQ(s->GetFilter(4)->GetPP1(), TVector2(1, 10));
    s->SetzeTiefeRelativ(0.5);
    EXPECT_EQ(s->P2.z, 8.5);
    EXPECT_EQ(s->GetFilter(2)->P1.z, 8.5);
    std::int32_t n = 7;
    s->SetNumbers(n);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(s->GetFilter(0)->GetLabelStr(), "7");

    // A section line takes its control points along.
    TSlLine sl;
    sl.Init(TVector3(0, 0, 0), TVector3(25, 0, 0));
    sl.ErzeugeKPnts(10);
    sl.Verschiebe({0, 5});
    EXPECT_EQ(dynamic_cast<TKPnt*>(sl.KPntLst->Get(2))->GetPP1(), TVector2(20, 5));
}

TEST_F(GrBrunnen, SpuelfilterAnklicken)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    InitKooSys(400, 300, TVector2(0, 0), TVector2(40, 30)); // 10 pixels per metre
    GrfOpt.Fangradius = 3;
    auto& L = dynamic_cast<TSpBrLst&>(*BrLst);
    auto f = std::make_unique<TSpPnt>();
    f->Init(TVector3(5, 20, 8), "");
    L.Insert(std::move(f));
    L.Insert(Strang({0, 10}, {10, 10}, 2));
    int idx = 9;
    const TPlPoint aufFilter = Vec2Pix({4, 10});
    const TPlPoint zwischen = Vec2Pix({5, 10});
    const TPlPoint einzel = Vec2Pix({5, 20});
    EXPECT_EQ(L.GetClickedObj(zwischen, 4, idx), nullptr);
    EXPECT_EQ(idx, 1) << "the string is hit, no filter";
    EXPECT_EQ(L.GetClickedObj(aufFilter, 4, idx), L.SpFPnts(1, 2));
    EXPECT_EQ(L.GetClickedObj(zwischen, 2, idx), L.Get(1));
    EXPECT_EQ(L.GetClickedObj(zwischen, 3, idx), nullptr);
    EXPECT_EQ(idx, -1);
    EXPECT_EQ(L.GetClickedObj(einzel, 3, idx), L.Get(0));
    EXPECT_EQ(L.GetClickedObj(einzel, 1, idx), L.Get(0));
    EXPECT_EQ(L.GetClickedObj(einzel, 0, idx), nullptr);
    EXPECT_TRUE(L.IsClicked(zwischen));
}

TEST_F(GrBrunnen, SchnittBalken)
{
    auto sl = std::make_unique<TSlLine>();
    sl->Init(TVector3(0, 0, 0), TVector3(20, 0, 0));
    Brunnen(5, 0);
    Brunnen(12, 0.2);
    Brunnen(15, 3); // not on the line
    TGraphicLst Lst;
    BrLst->SchneideMitSchnittlinie(*sl, Lst);
    ASSERT_EQ(Lst.Count(), 2);
    auto* c = dynamic_cast<TCutBrLine*>(Lst.Get(0));
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->P1.x, 5, 1e-9);
    EXPECT_EQ(c->P1.y, -1) << "rest water level 1 m below ground";
    EXPECT_EQ(c->P2.y, 8);
    EXPECT_EQ(c->BrPtr, BrLst->Get(0));
    EXPECT_NEAR(dynamic_cast<TCutBrLine*>(Lst.Get(1))->P1.x, 12, 1e-9);

    // Wellpoints: each crossing of a string is a bar; single filters are not cut.
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    BrLst->Insert(Strang({10, -5}, {10, 5}, 2));
    auto f = std::make_unique<TSpPnt>();
    f->Init(TVector3(3, 0, 8), "");
    BrLst->Insert(std::move(f));
    BrLst->SchneideMitSchnittlinie(*sl, Lst);
    ASSERT_EQ(Lst.Count(), 1);
    EXPECT_NEAR(Lst.Get(0) ? dynamic_cast<TCutBrLine*>(Lst.Get(0))->P1.x : 0, 10, 1e-9);
}

TEST_F(GrBrunnen, UpdateDerListe)
{
    // Fully penetrating wells: the partial-penetration surcharge is dropped.
    Prj.GwL.TSt = 8;
    DpLst->ZuschlagInfo = TDpLst::zuUnvk | TDpLst::zuLeP;
    Brunnen(0, 0);
    Brunnen(10, 0);
    BrLst->Update();
    EXPECT_EQ(DpLst->ZuschlagInfo, TDpLst::zuLeP);
    EXPECT_DOUBLE_EQ(BrLst->BrAbst, 10);
    EXPECT_TRUE(BrLst->istVollK());
    EXPECT_FALSE(BrLst->istUnvollK());
    Prj.GwL.TSt = 12;
    EXPECT_FALSE(BrLst->istVollK());
    EXPECT_TRUE(BrLst->istUnvollK());
}

TEST_F(GrBrunnen, TrefferAufBrunnenLabelUndText)
{
    InitKooSys(400, 300, TVector2(0, 0), TVector2(40, 30)); // 10 pixels per metre
    GrfOpt.Fangradius = 3;
    TPlRecCanvas c; // size 9 at 96 dpi: characters 6 pixels wide, texts 15 pixels high
    c.Font.Size = 9;
    Scene().Fenster.Canvas = &c;

    // The label "12" at the offset (6, 6): 12 x 15 pixels, widened by the catch radius.
    TBrPnt b;
    b.Init(TVector3(10, 10, 8), "12");
    const TPlPoint p = Vec2Pix({10, 10});
    EXPECT_TRUE(b.IsLabelClicked({p.X + 3, p.Y + 3}));
    EXPECT_TRUE(b.IsLabelClicked({p.X + 21, p.Y + 24}));
    EXPECT_FALSE(b.IsLabelClicked({p.X + 22, p.Y + 10}));
    EXPECT_FALSE(b.IsLabelClicked({p.X + 10, p.Y + 2}));

    // A well project picks within the catch radius; otherwise the well's radius + 0.01 m counts.
    EXPECT_TRUE(b.IsClicked({p.X + 3, p.Y}));
    EXPECT_FALSE(b.IsClicked({p.X + 4, p.Y}));
    Prj.Opt.BrT = 7;
    b.dBr = 1.0;
    EXPECT_TRUE(b.IsClicked({p.X + 5, p.Y}));
    EXPECT_FALSE(b.IsClicked({p.X + 6, p.Y}));
    b.dBr = cUndef;
    EXPECT_FALSE(b.IsClicked(p));

    // A text: its box from the point, centred vertically (15 / 2 rounds to 8), widened by 3.
    TTextPnt t;
    t.FontSize = 9;
    t.Init(TVector3(20, 10, 0), "abcd");
    const TPlPoint q = Vec2Pix({20, 10});
    EXPECT_TRUE(t.IsClicked({q.X - 3, q.Y - 11}));
    EXPECT_TRUE(t.IsClicked({q.X + 26, q.Y + 9}));
    EXPECT_FALSE(t.IsClicked({q.X + 27, q.Y}));
    EXPECT_FALSE(t.IsClicked({q.X, q.Y + 10}));
    Scene().Fenster.Canvas = nullptr;
    EXPECT_FALSE(t.IsClicked(q)) << "no plan window";
}

TEST_F(GrBrunnen, BlinkenUndStern)
{
    InitKooSys(400, 300, TVector2(0, 0), TVector2(40, 30));
    Cfg.Farben.TiefBr = 0x0000C0;
    TBrPnt* a = Brunnen(10, 10);
    TBrPnt* b = Brunnen(20, 10);
    a->Absenk = 2;
    a->FilErf = 3; // column 6: ok
    b->Absenk = 2;
    b->FilErf = 7; // column 6: not ok
    TPlRecCanvas c;
    BrLst->DrawBlink(c);
    const auto kreise = c.OfKind(opEllipse);
    ASSERT_EQ(kreise.size(), 1u) << "only the well that fails";
    EXPECT_EQ(kreise[0]->Pen.Color, HighlightFarbe(0x0000C0));
    EXPECT_EQ(kreise[0]->Pen.Width, 4);
    const TPlPoint pb = Vec2Pix({20, 10});
    EXPECT_EQ((kreise[0]->Rect.Left + kreise[0]->Rect.Right) / 2, pb.X);

    TPlRecCanvas s;
    Scene().Fenster.Canvas = &s;
    dynamic_cast<TTBrLst&>(*BrLst).ZeigeBrunnenStern({5, 7});
    Scene().Fenster.Canvas = nullptr;
    const auto linien = s.OfKind(opLine);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[1]->Pts[0], (TPlPoint{5, 7}));
    EXPECT_EQ(linien[1]->Pts[1], pb);
    EXPECT_EQ(linien[1]->Pen.Color, 0x0000C0);
}

TEST_F(GrBrunnen, BeschaedigteFilterabstaende)
{
    // Spacings a damaged file may hold: no filters, or at most 100000 on a string; the list's
    // values stay numbers.
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    DpLst->QBem = 0.01;
    for (double a : {-1.0, cUndef, 0.0, 1e-300}) {
        BrLst->Clear();
        auto s = std::make_unique<TSpLine>();
        s->Init(TVector3(0, 0, 8), TVector3(10, 0, 8));
        s->SpFDist = a;
        double x = 0;
        std::int32_t i = 1;
        s->ErzeugeFilter(x, i, 2147483647);
        EXPECT_LE(s->FilterZahl(), 100000) << a;
        BrLst->Insert(std::move(s));
        auto f = std::make_unique<TSpPnt>();
        f->Init(TVector3(5, 5, 8), "");
        BrLst->Insert(std::move(f));
        BrLst->Update();
        EXPECT_TRUE(Sauber(BrLst->BrAbst)) << a;
        EXPECT_TRUE(Sauber(dynamic_cast<TSpBrLst&>(*BrLst).sEB)) << a;
        EXPECT_TRUE(Sauber(BrLst->GetLnMittel({1, 1}))) << a;
    }
}

// Bad input: undefined depths, diameters and soil values, empty lists, strings of no length,
// wells on the points. Nothing crashes, hangs or leaves a NaN.
TEST_F(GrBrunnen, SchlechteEingaben)
{
    AbsenkFuncStat = [](const TVector2& P) { return P.x == 0 ? std::nan("") : 2.0; };
    AbsenkFuncZeit = [](const TVector2&, double) { return std::numeric_limits<double>::infinity(); };
    GrfState.AbsBerechenbar = true;
    Wk2DOpt.WkBeharr = false;
    for (int Fall = 0; Fall < 4; ++Fall) {
        ResetGrafikListen();
        Prj.GwL.GwT = static_cast<std::uint8_t>(1 + Fall);
        Prj.BrAnl.dBr = Fall == 0 ? cUndef : 0.5;
        Prj.BrAnl.dBrWi = Fall == 1 ? cUndef : 0;
        Prj.GwL.kd.k = Fall == 2 ? cUndef : -1;
        Prj.GwL.ku.m = cUndef;
        BrLst->setWkdMinAbst();
        DpLst->QBem = 0.01;
        TBrPnt* b = Brunnen(0, 0, Fall == 3 ? cUndef : 8);
        TDimPnt* d = DimPnt(0, 0, Fall == 0 ? cUndef : 3); // on the well
        DpLst->RwBemArt = static_cast<std::uint8_t>(1 + Fall);
        b->Update();
        d->Update();
        BrLst->Update();
        for (double v :
             {b->Absenk, b->AbsZeit, b->FilErf, d->ErsR, d->Rw, d->Q, d->Absenk, d->AbsZeit, BrLst->BrAbst,
              BerechneSEB(cUndef), BrLst->GetLnMittel({0, 0}), BrLst->GetSummeD({0, 0})})
            EXPECT_TRUE(Sauber(v)) << "Fall " << Fall;
        b->WStndOk();
        d->WStndOk();
        TSlLine sl;
        TGraphicLst Lst;
        BrLst->SchneideMitSchnittlinie(sl, Lst); // a section line of no length
    }
}

} // namespace
