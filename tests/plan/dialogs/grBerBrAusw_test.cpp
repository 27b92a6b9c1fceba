// The pumping-well evaluations: the four lines against the drawdown functions and the formulas
// worked by hand, the field exits, and the time settings of the time-point list left as they were.
#include "../model/grRechenTestHilfe.h"

#include "dnMatheZeit.h"
#include "grAbsenk.h"
#include "grBerBrAusw.h"

#include <cmath>

namespace {

class GrBerBrAusw : public GrRechenTest {
  protected:
    void SetUp() override
    {
        GrRechenTest::SetUp();
        Prj.Opt.BrT = 1;
        Prj.GwL.GwT = 1;
        Prj.GwL.p = 0.2;
        GrfOpt.WkdMinAbst = 0.25;
        Brunnen(3, 4, 10);
        DpLst->QBem = DpLst->QBem0 = 0.002;
        DpLst->AbsBem = 3;
        // A wet well and a design flow: the program's own check allows the drawdown.
        ASSERT_TRUE(AbsenkungBerechenbar());
        WaehleAbsenkFunktionen();
        ZpLst->StartTag = 2;
        ZpLst->EndTag = 9;
        ZpLst->DeltaTag = 0.5;
        ZpLst->bisAbsenk = true;
    }
    static void ZeitenUnveraendert()
    {
        EXPECT_EQ(ZpLst->StartTag, 2);
        EXPECT_EQ(ZpLst->EndTag, 9);
        EXPECT_EQ(ZpLst->DeltaTag, 0.5);
        EXPECT_TRUE(ZpLst->bisAbsenk);
    }
};

} // namespace

// Worked by hand: x 10 m, w 0,1, p 0,2, k 1e-3, m 10: (10 / 0,1)² · 0,2 / 0,01 / 3600 = 55,56 h.
TEST_F(GrBerBrAusw, PumpzeitVonHand)
{
    EXPECT_NEAR(PumpzeitStd(10, 0.1, 0.2, 1e-3, 10), 55.5556, 5e-5);
    for (double w : {0.0, -1.0, cUndef})
        EXPECT_EQ(PumpzeitStd(10, w, 0.2, 1e-3, 10), cUndef);
    EXPECT_EQ(PumpzeitStd(10, 0.1, cUndef, 1e-3, 10), cUndef);
    EXPECT_EQ(PumpzeitStd(10, 0.1, 0.2, 0, 10), cUndef);
    EXPECT_EQ(PumpzeitStd(cUndef, 0.1, 0.2, 1e-3, 10), cUndef);
}

// Lines 1 and 2 are the time functions at the well and x metres east of it at the asked time;
// the time settings of the list come back after each line, whatever it computed.
TEST_F(GrBerBrAusw, AbsenkungNachZeit)
{
    TBerBrAusw A;
    ASSERT_NE(A.BrPnt, nullptr);
    A.FeldExit(bfAbsBrStd, 36);
    EXPECT_NEAR(A.FBerBrRec.AbsBr, AbsenkFuncZeit(TVector2(3, 4), 1.5), 1e-12);
    EXPECT_GT(A.FBerBrRec.AbsBr, 0);
    ZeitenUnveraendert();
    A.FeldExit(bfAbsInXEntF, 10);
    EXPECT_EQ(A.FBerBrRec.AbsInX, cUndef) << "time missing";
    A.FeldExit(bfAbsInXStd, 12);
    EXPECT_NEAR(A.FBerBrRec.AbsInX, AbsenkFuncZeit(TVector2(13, 4), 0.5), 1e-12);
    EXPECT_LT(A.FBerBrRec.AbsInX, AbsenkFuncZeit(TVector2(3, 4), 0.5));
    ZeitenUnveraendert();
    // 0 empties the input and the result; an empty field or a negative value changes nothing.
    A.FeldExit(bfAbsInXStd, cUndef);
    EXPECT_EQ(A.FBerBrRec.AbsInXStd, 12);
    A.FeldExit(bfAbsInXStd, -3);
    EXPECT_EQ(A.FBerBrRec.AbsInXStd, 12);
    A.FeldExit(bfAbsInXStd, 0);
    EXPECT_EQ(A.FBerBrRec.AbsInXStd, cUndef);
    EXPECT_EQ(A.FBerBrRec.AbsInX, cUndef);
    ZeitenUnveraendert();
}

// Line 3 against R = 2 √u · √(k · m · 86400 · t / p) with W(u) = 4 π k m s / Q, and line 4 as its
// inverse: the distance of line 3 with the same drawdown gives back the time, for a free and for
// a layered aquifer (both lines use the aquifer's k of the radius).
TEST_F(GrBerBrAusw, ReichweiteUndPumpzeit)
{
    for (int GwT : {1, 5}) {
        Prj.GwL.GwT = GwT;
        Prj.GwL.ku.k = 4e-4;
        const double k = Prj.GwL.get_kd(), m = 10, s = 0.1, t = 2;
        const double u = BrunnenfunktionInv(4 * cPi * k * m * s / 0.002);
        const double R = 2 * std::sqrt(u) * std::sqrt(k * m * 86400 * t / 0.2);
        TBerBrAusw A;
        A.FeldExit(bfRwTStd, 48);
        EXPECT_EQ(A.FBerBrRec.RwTsR, cUndef) << "drawdown missing";
        A.FeldExit(bfRwTsRest, s);
        EXPECT_NEAR(A.FBerBrRec.RwTsR, R, 1e-9 * R) << GwT;
        A.FeldExit(bfPumpZAbs, s);
        A.FeldExit(bfPumpZEntf, A.FBerBrRec.RwTsR);
        EXPECT_NEAR(A.FBerBrRec.Pumpzeit, 48, 1e-6) << GwT;
    }
    // Without a positive design discharge there is no radius and no time.
    DpLst->QBem0 = 0;
    TBerBrAusw A;
    A.FBerBrRec.RwTStd = 48;
    A.FBerBrRec.RwTsRest = 0.1;
    A.FBerBrRec.PumpZAbs = 0.1;
    A.FBerBrRec.PumpZEntf = 10;
    A.BerechneAlle();
    EXPECT_EQ(A.FBerBrRec.RwTsR, cUndef);
    EXPECT_EQ(A.FBerBrRec.Pumpzeit, cUndef);
}

// No well: every result undefined whatever the inputs; the record compares by its results only.
TEST_F(GrBerBrAusw, OhneBrunnen)
{
    TBerBrAuswRec R;
    R.AbsBrStd = R.AbsInXStd = R.RwTStd = 24;
    R.AbsInXEntF = R.PumpZEntf = 999999;
    R.RwTsRest = R.PumpZAbs = 0.5;
    R.AbsBr = R.Pumpzeit = 1;
    BrLst->Clear();
    TBerBrAusw A;
    A.FBerBrRec = R;
    EXPECT_EQ(A.BrPnt, nullptr);
    A.BerechneAlle();
    for (double v : {A.FBerBrRec.AbsBr, A.FBerBrRec.AbsInX, A.FBerBrRec.RwTsR, A.FBerBrRec.Pumpzeit})
        EXPECT_EQ(v, cUndef);
    EXPECT_TRUE(A.ErgebnisseAnders(R));
    R.AbsBr = R.Pumpzeit = cUndef;
    R.AbsBrStd = 5; // an input alone is no change
    EXPECT_FALSE(A.ErgebnisseAnders(R));
    ZeitenUnveraendert();
}

// A project that cannot compute a drawdown: the series stay empty, the results undefined, and
// nothing is NaN.
TEST_F(GrBerBrAusw, NichtBerechenbar)
{
    DpLst->QBem = 0; // no design flow
    ASSERT_FALSE(AbsenkungBerechenbar());
    TBerBrAusw A;
    A.FeldExit(bfAbsBrStd, 24);
    A.FeldExit(bfAbsInXEntF, 5);
    A.FeldExit(bfAbsInXStd, 24);
    EXPECT_EQ(A.FBerBrRec.AbsBr, cUndef);
    EXPECT_EQ(A.FBerBrRec.AbsInX, cUndef);
    Prj.GwL.p = cUndef;
    A.FeldExit(bfRwTStd, 24);
    A.FeldExit(bfRwTsRest, 0.2);
    EXPECT_EQ(A.FBerBrRec.RwTsR, cUndef);
    ZeitenUnveraendert();
}
