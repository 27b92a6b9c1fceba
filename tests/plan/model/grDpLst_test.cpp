// The dimensioning-point list: design drawdown, radius, substitute radius and flow with the
// surcharges, the point indices when points go, the search for the governing point, and the
// time points' lead time.
#include "grRechenTestHilfe.h"

#include "dnMatheZeit.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A dimensioning point whose flow is given (its update computes nothing else).
class TFesterPnt : public TDimPnt {
  public:
    explicit TFesterPnt(double q, double ersR = 10) : FQ(q), FErsR(ersR) {}
    void Update() override
    {
        Q = FQ;
        ErsR = FErsR;
    }

  private:
    double FQ;
    double FErsR;
};

class GrDpLst : public GrRechenTest {
  protected:
    void SetUp() override
    {
        GrRechenTest::SetUp();
        DpLst->RwBemArt = 4; // entered radius: the design radius is defined
        DpLst->RwEing = 100;
    }
    static void Punkte(std::initializer_list<double> Qs)
    {
        int i = 0;
        for (double q : Qs) {
            auto p = std::make_unique<TFesterPnt>(q);
            p->Init(TVector3(10.0 * i++, 0, 3), "");
            DpLst->Insert(std::move(p));
        }
    }
};

TEST_F(GrDpLst, BemessungsflussAusDenPunkten)
{
    Brunnen(0, -20);
    Punkte({3, 5, 5, -1});
    DpLst->NeuBerechnung();
    EXPECT_EQ(DpLst->QMax, 5);
    EXPECT_EQ(DpLst->QMaxNr, 1) << "the first of equal maxima";
    EXPECT_DOUBLE_EQ(DpLst->QMittel, 13.0 / 4) << "the negative flow counts in the divisor only";
    EXPECT_EQ(DpLst->AnzahlDpOk(), 4);
    EXPECT_EQ(DpLst->QBem, 5);
    EXPECT_EQ(DpLst->QBem0, 5);
    EXPECT_EQ(DpLst->QPktNr, 1) << "an invalid point index takes the governing point";
    EXPECT_EQ(DpLst->AbsBem, 3);
    EXPECT_EQ(DpLst->RwBem, 100);

    DpLst->QBemArt = qBemMittel;
    DpLst->NeuBerechnung();
    EXPECT_DOUBLE_EQ(DpLst->QBem, 3.25);
    DpLst->QBemArt = qBemPkt;
    DpLst->QPktNr = 0;
    DpLst->NeuBerechnung();
    EXPECT_EQ(DpLst->QBem, 3);
    DpLst->QBemArt = qBemEing;
    DpLst->QEing = 7;
    DpLst->NeuBerechnung();
    EXPECT_EQ(DpLst->QBem, 7);
}

TEST_F(GrDpLst, Zuschlaege)
{
    // Surcharges 10 % (emptying the cone) and 20 % (partial penetration) chosen: the design flow
    // carries the first only, the partial-penetration one is added and taken out again; maximum
    // and mean carry both.
    Prj.BauGr.zuLeP = 10;
    Prj.BauGr.zuUnvk = 20;
    Prj.BauGr.zuVak = 50; // not chosen
    DpLst->ZuschlagInfo = TDpLst::zuLeP | TDpLst::zuUnvk;
    Brunnen(0, -20);
    Punkte({3, 5, 5, -1});
    DpLst->NeuBerechnung();
    EXPECT_NEAR(DpLst->QBem, 5 * 1.1, 1e-12);
    EXPECT_EQ(DpLst->QBem0, 5);
    EXPECT_NEAR(DpLst->QMax, 5 * 1.1 * 1.2, 1e-12);
    EXPECT_NEAR(DpLst->QMittel, 3.25 * 1.1 * 1.2, 1e-12);
    EXPECT_NEAR(DpLst->PlusZuschlagAlle(1), 1.1 * 1.2 * 1.5, 1e-12);
    EXPECT_TRUE(DpLst->ZuschlagVhd());
    DpLst->ZuschlagInfo = 0;
    EXPECT_TRUE(DpLst->ohneZuschlaege());
    EXPECT_EQ(DpLst->PlusZuschlag(2), 2);
    EXPECT_TRUE(istBad(DpLst->PlusZuschlag(cUndef)));
    // An entered flow gets no surcharge.
    DpLst->ZuschlagInfo = TDpLst::zuLeP;
    DpLst->QBemArt = qBemEing;
    DpLst->QEing = 4;
    DpLst->NeuBerechnung();
    EXPECT_EQ(DpLst->QBem, 4);
}

TEST_F(GrDpLst, LeereListe)
{
    DpLst->QBemArt = qBemPkt;
    DpLst->QPktNr = 3;
    DpLst->NeuBerechnung();
    EXPECT_EQ(DpLst->QBemArt, qBemMax);
    EXPECT_EQ(DpLst->QPktNr, -1);
    EXPECT_EQ(DpLst->QBem, 0);
    EXPECT_TRUE(istBad(DpLst->AbsMittel) || DpLst->AbsMittel == 0);
    EXPECT_TRUE(istBad(DpLst->AReBem));
    EXPECT_TRUE(DpLst->WStndOk());
}

TEST_F(GrDpLst, Bemessungsabsenkung)
{
    Brunnen(0, -20);
    DimPnt(0, 0, 2);
    DimPnt(10, 0, 4);
    DpLst->NeuBerechnung();
    EXPECT_EQ(DpLst->AbsMax, 4);
    EXPECT_EQ(DpLst->AbsMittel, 3);
    EXPECT_EQ(DpLst->AbsBem, 4);
    DpLst->AbsBemArt = absBemMittel;
    DpLst->NeuBerechnung();
    EXPECT_EQ(DpLst->AbsBem, 3);
    DpLst->AbsBemArt = absBemEing;
    DpLst->AbsEing = 3.5;
    DpLst->NeuBerechnung();
    EXPECT_EQ(DpLst->AbsBem, 3.5);
}

TEST_F(GrDpLst, Ersatzradius)
{
    for (double r : {4.0, cUndef, 8.0}) {
        auto p = std::make_unique<TFesterPnt>(1, r);
        p->Init(TVector3(DpLst->Count(), 0, 3), "");
        DpLst->Insert(std::move(p));
        DpLst->Get(DpLst->Count() - 1)->Update();
    }
    EXPECT_DOUBLE_EQ(DpLst->getAReBem(areBemMittel), 12.0 / 3);
    EXPECT_DOUBLE_EQ(DpLst->getAReBem(areBemMax), 8);
    DpLst->ARePktNr = 7;
    EXPECT_DOUBLE_EQ(DpLst->getAReBem(areBemPkt), 4) << "an invalid index becomes 0";
    EXPECT_EQ(DpLst->ARePktNr, 0);
    DpLst->QBemArt = qBemPkt;
    DpLst->QPktNr = 2;
    EXPECT_DOUBLE_EQ(DpLst->getAReBem(areBemPkt), 8) << "the point of the design flow";
    DpLst->QPktNr = -1;
    EXPECT_DOUBLE_EQ(DpLst->getAReBem(areBemPkt), 4) << "without a valid flow point: ARePktNr";
    DpLst->AReEing = 0;
    EXPECT_TRUE(istBad(DpLst->getAReBem(areBemEing))) << "0 is no radius";

    // A substitute radius of exactly 0 leaves the Weber radius undefined.
    DpLst->Clear();
    DpLst->RwBemArt = 4;
    DpLst->RwEing = 100;
    Brunnen(0, -20);
    auto p = std::make_unique<TFesterPnt>(1, 0);
    DpLst->Insert(std::move(p));
    DpLst->NeuBerechnung();
    EXPECT_TRUE(istBad(DpLst->AReBem));
    EXPECT_TRUE(istBad(DpLst->RwBemWb));
}

TEST_F(GrDpLst, PunktLoeschen)
{
    Brunnen(0, -20);
    Punkte({1, 2, 3, 9});
    DpLst->QPktNr = 2;
    DpLst->ARePktNr = 3;
    DpLst->QMaxNr = 3;
    // The point before QPktNr goes: QPktNr moves down with its point.
    DpLst->DeletePnt(0);
    EXPECT_EQ(DpLst->QPktNr, 1);
    EXPECT_EQ(DpLst->ARePktNr, 2);
    DpLst->QPktNr = 2;
    DpLst->ARePktNr = 3;
    DpLst->QMaxNr = 1;
    // The last point goes while indices name it: they name no point any more.
    DpLst->DeletePnt(3);
    EXPECT_EQ(DpLst->QPktNr, 2);
    EXPECT_EQ(DpLst->ARePktNr, -1);
    EXPECT_EQ(DpLst->QMaxNr, 1);
    // The point at QPktNr goes: the index names the next point.
    DpLst->QPktNr = 1;
    DpLst->DeletePnt(1);
    EXPECT_EQ(DpLst->QPktNr, 1);

    // Through Delete, with the recalculation: the chosen last point deleted, the method by point
    // chooses the governing point again; no index is left past the end.
    DpLst->QBemArt = qBemPkt;
    DpLst->AReBemArt = areBemPkt;
    DpLst->QPktNr = 3;
    DpLst->ARePktNr = 3;
    DpLst->DeleteAndFree(3);
    EXPECT_EQ(DpLst->Count(), 3);
    EXPECT_EQ(DpLst->QMaxNr, 2);
    EXPECT_EQ(DpLst->QPktNr, 2);
    EXPECT_EQ(DpLst->QBem, 3);
    EXPECT_LT(DpLst->ARePktNr, DpLst->Count());
    while (DpLst->NichtLeer())
        DpLst->DeleteAndFree(DpLst->Count() - 1);
    EXPECT_EQ(DpLst->QPktNr, -1);
}

TEST_F(GrDpLst, ZeichnenMitMassgebendemPunkt)
{
    Brunnen(0, -20);
    Punkte({1, 4, 2});
    DpLst->NeuBerechnung();
    InitKooSys(400, 300, TVector2(-10, -20), TVector2(30, 10));
    Cfg.Farben.MaxDimPkt = 0x123456;
    TPlRecCanvas c;
    DpLst->Draw(c);
    bool maxFarbe = false;
    for (const auto& op : c.Ops)
        maxFarbe = maxFarbe || op.Pen.Color == 0x123456;
    EXPECT_TRUE(maxFarbe);
}

// ---------------------------------------------------------------------------------------------
// The governing point
// ---------------------------------------------------------------------------------------------

class GrMaxDPnt : public GrRechenTest {
  protected:
    // A rectangle outline (0, 0) - (b, h), run anticlockwise from the origin; one well outside
    // near the origin, so the flow is largest at the far corner (b, h).
    void Umriss(double b, double h)
    {
        const TVector2 E[] = {{0, 0}, {b, 0}, {b, h}, {0, h}};
        for (int i = 0; i < 4; ++i) {
            auto l = std::make_unique<TGrLine>();
            l->Init(TVector3(E[i].x, E[i].y, 4), TVector3(E[(i + 1) % 4].x, E[(i + 1) % 4].y, 4));
            GrLst->Insert(std::move(l));
        }
        Brunnen(-5, -5);
        DpLst->RwBemArt = 4;
        DpLst->RwEing = 5000;
        DpLst->cSohle = 0.5;
    }
};

TEST_F(GrMaxDPnt, KurzerUmrissFeineSchritte)
{
    // 250.05 m: steps of 0.025 m. The far corner lies at 125.025 m along the outline, a position
    // of the fine steps only (0.05 m steps would miss it by 0.025 m).
    Umriss(100.025, 25);
    TSucheMaxDPnt S(GrLst.get(), DpLst.get());
    S.SucheMaxDimPnt(nullptr);
    ASSERT_EQ(DpLst->Count(), 1);
    const TDimPnt* d = DpLst->GetDimPnt(0);
    EXPECT_NEAR(d->P1.x, 100.025, 1e-6);
    EXPECT_NEAR(d->P1.y, 25, 1e-6);
    EXPECT_NEAR(d->P1.z, 4.5, 1e-12) << "the outline's depth plus cSohle";
    EXPECT_EQ(d->GetLabelStr(), "1");
    EXPECT_EQ(DpLst->QMaxNr, 0);
    EXPECT_TRUE(GrfState.Geaendert);
}

TEST_F(GrMaxDPnt, NaherPunktWirdVerschoben)
{
    Umriss(100, 25);
    DimPnt(50, 0);
    DimPnt(100.3, 25.2, 2); // within 0.5 m of the corner
    GrfOpt.BemTiefe = Tiefe_AbsBem;
    DpLst->AbsBem = 3.5;
    TSucheMaxDPnt S(GrLst.get(), DpLst.get());
    S.SucheMaxDimPnt(nullptr);
    ASSERT_EQ(DpLst->Count(), 2);
    EXPECT_NEAR(DpLst->GetDimPnt(1)->P1.x, 100, 1e-6);
    EXPECT_NEAR(DpLst->GetDimPnt(1)->P1.y, 25, 1e-6);
    EXPECT_EQ(DpLst->GetDimPnt(1)->P1.z, 3.5);
    EXPECT_EQ(DpLst->QMaxNr, 1);

    // 0.6 m away: a new point, labelled count + 1.
    DpLst->GetDimPnt(1)->SetPP1({100.6, 25});
    S.SucheMaxDimPnt(nullptr);
    ASSERT_EQ(DpLst->Count(), 3);
    EXPECT_EQ(DpLst->GetDimPnt(2)->GetLabelStr(), "3");
    EXPECT_EQ(DpLst->QMaxNr, 2);
}

TEST_F(GrMaxDPnt, LangerUmrissOhneSondenBild)
{
    // 2000 m: steps of 0.05 m, and no probe is drawn even with ZeigePunkt set.
    Umriss(600, 400);
    TSucheMaxDPnt S(GrLst.get(), DpLst.get());
    S.ZeigePunkt = true;
    InitKooSys(400, 300, TVector2(-10, -10), TVector2(610, 450));
    TPlRecCanvas c;
    S.SucheMaxDimPnt(&c);
    EXPECT_FALSE(S.ZeigePunkt);
    for (const auto& op : c.Ops)
        EXPECT_NE(op.Kind, opLine) << "a probe was drawn";
    ASSERT_EQ(DpLst->Count(), 1);
    EXPECT_NEAR(DpLst->GetDimPnt(0)->P1.x, 600, 1e-6);
    EXPECT_NEAR(DpLst->GetDimPnt(0)->P1.y, 400, 1e-6);
}

TEST_F(GrMaxDPnt, GezeigteSondenGleichesErgebnis)
{
    // Drawn probes run in order on the calling thread; the result is that of the pool.
    Umriss(60, 17.3);
    DimPnt(30, 0);
    TSucheMaxDPnt S(GrLst.get(), DpLst.get());
    S.SucheMaxDimPnt(nullptr);
    const TVector3 parallel = DpLst->GetDimPnt(DpLst->QMaxNr)->P1;
    DpLst->Clear();
    DimPnt(30, 0);
    S.ZeigePunkt = true;
    InitKooSys(400, 300, TVector2(-10, -10), TVector2(70, 50));
    TPlRecCanvas c;
    S.SucheMaxDimPnt(&c);
    EXPECT_FALSE(c.Ops.empty()) << "the probes were drawn";
    EXPECT_TRUE(S.ZeigePunkt);
    const TVector3 folge = DpLst->GetDimPnt(DpLst->QMaxNr)->P1;
    EXPECT_EQ(folge.x, parallel.x);
    EXPECT_EQ(folge.y, parallel.y);
    EXPECT_EQ(folge.z, parallel.z);
}

TEST_F(GrMaxDPnt, OhneZuflussKeineAenderung)
{
    Umriss(100, 25);
    BrLst->Clear(); // no wells: every probe's flow is 0
    DimPnt(5, 5);
    TSucheMaxDPnt S(GrLst.get(), DpLst.get());
    S.SucheMaxDimPnt(nullptr);
    EXPECT_EQ(DpLst->Count(), 1);
    EXPECT_EQ(DpLst->QMaxNr, -1);
    EXPECT_FALSE(GrfState.Geaendert);
    GrLst->Clear(); // no outline
    S.SucheMaxDimPnt(nullptr);
    EXPECT_EQ(DpLst->Count(), 1);
}

// ---------------------------------------------------------------------------------------------
// Time points: lead time
// ---------------------------------------------------------------------------------------------

TEST_F(GrDpLst, Vorlaufzeit)
{
    TVrlZRec& V = Scene().GrfVrlZ;
    Brunnen(0, 0);
    BrLst->mEff = 10;
    DpLst->QBem0 = 0.02;
    DpLst->QBem = 0.02;
    DpLst->AbsBem = 3;
    DpLst->AReBem = 15;
    Prj.GwL.p = 0.2;
    Prj.BauGr.zuLeP = 10;
    DpLst->ZuschlagInfo = TDpLst::zuLeP;
    GrfState.AbsBerechenbar = true;
    AbsenkFuncZeit = [](const TVector2&, double t) { return t; };
    auto z = std::make_unique<TZPnt>();
    ZpLst->Insert(std::move(z));

    // Slot mode, or no drawdown computation possible: the lead time does not change.
    V.VorlZeit = 7;
    Prj.Opt.BrT = 4;
    ZpLst->Update();
    EXPECT_EQ(V.VorlZeit, 7);
    EXPECT_TRUE(ZpLst->GetZPnt(0)->AbsenkArr.empty());
    Prj.Opt.BrT = 1;
    GrfState.AbsBerechenbar = false;
    ZpLst->Update();
    EXPECT_EQ(V.VorlZeit, 7);
    GrfState.AbsBerechenbar = true;

    // The design flow before surcharges, with the chosen surcharges unless VrlZMitQ.
    V.VrlZMitQ = false;
    ZpLst->Update();
    EXPECT_DOUBLE_EQ(V.VorlZeit, ZeitBisAbsenkung(1, 0.022, 0.2, 3, 1e-4, 10, 15));
    EXPECT_EQ(ZpLst->getMaxAbsArrLen(), 20) << "days 1 to 20 (free aquifer)";
    V.VrlZMitQ = true;
    ZpLst->Update();
    EXPECT_DOUBLE_EQ(V.VorlZeit, ZeitBisAbsenkung(1, 0.02, 0.2, 3, 1e-4, 10, 15));
    EXPECT_EQ(ZpLst->GetAbsZeit(0, 1), 2);
    EXPECT_TRUE(istBad(ZpLst->GetAbsZeit(0, 99)));
    EXPECT_TRUE(istBad(ZpLst->GetAbsZeit(1, 0)));

    // The drawdown no longer computable (e.g. every well dry): the series and the drawdown of
    // the earlier state go; the lead time, which needs no well, stays.
    const double vorl = V.VorlZeit;
    GrfState.AbsBerechenbar = false;
    ZpLst->Update();
    EXPECT_TRUE(ZpLst->GetZPnt(0)->AbsenkArr.empty());
    EXPECT_TRUE(istBad(ZpLst->GetZPnt(0)->Absenk));
    EXPECT_EQ(V.VorlZeit, vorl);
}

} // namespace
