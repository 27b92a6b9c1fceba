// The deep-well recalculation chain against values worked by hand from the formulas:
// a pit 20 m x 10 m, wells 1 m from the edge (ARe = sqrt(22 * 12 / pi) = 9.1670 m), drawdown
// 3.5 m (bottom 3 m + 0.5 m), k = 1e-4 m/s, C = 3000 (R = 3000 * 3.5 * 0.01 = 105 m), wells
// 10 m deep down to the aquiclude (complete), 0.6 m wide, six of them, 10 % surcharge.
#include "tbVDim.h"

#include "tbBeispiel.h"

#include "dnIniFile.h"
#include "dnBrListe.h"
#include "dnMathe.h"
#include "plPrompt.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Compares the 64-bit patterns, so only the exact cUndef marker passes, and the result does not
// depend on how that marker behaves under ==. The cast lets x be another numeric type.
#define EXPECT_UNDEF(x)                                                                                      \
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(x)), std::bit_cast<std::uint64_t>(cUndef))

TPrj Basis(int GwT = 1, int BrT = 1)
{
    return tbBeispiel(GwT, BrT);
}

// Loading must come before activation. The tests read results straight after this call, so opening
// includes a first calculation and Berechne() is needed only after later edits to the records.
TtbVDim Offen(const TPrj& P)
{
    TtbVDim d;
    d.Lade(P);
    d.Aktiviere();
    return d;
}

constexpr double cARe = 9.166995688475081;
// Free aquifer, pi k (2 H s - s²) / ln(R / ARe) with H = 10 and s = 3.5: pi * 1e-4 * 57.75 /
// 2.43835 = 0.0074406 m³/s, before the surcharge.
constexpr double cQFrei = 0.00744056105860011;

} // namespace

TEST(tbVDimKette, FreierLeiterSechsBrunnen)
{
    const TtbVDim d = Offen(Basis());
    EXPECT_NEAR(d.FBauGr.ErsR, cARe, 1e-9);
    EXPECT_NEAR(d.FBauGr.Rw, 105.0, 1e-9);
    // The logarithm that divides the inflow: ln(105 / 9.167) = 2.43835.
    EXPECT_NEAR(d.FVglWert, 2.4383507415090655, 1e-9);
    EXPECT_NEAR(d.FBauGr.Q, cQFrei, 1e-10);
    EXPECT_NEAR(d.FBauGr.QPlus, 0.008184617164460123, 1e-10);
    EXPECT_NEAR(d.FBrAnl.BrAbst, 9.954444444444444, 1e-9);
    EXPECT_NEAR(d.FBrAnl.dBrWi, 0.6, 1e-12);
    // Q⁺ shared among the six wells: 0.0081846 / 6.
    EXPECT_NEAR(d.FBrAnl.qErf, 0.0013641028607433538, 1e-11);
    EXPECT_NEAR(d.FBrAnl.seb, 1.6055458699001042, 1e-7);
    // The filter height whose wetted wall lets qErf in after Sichardt: 15 qErf / (pi dBrWi
    // sqrt(k)) = 15 * 0.0013641 / (pi * 0.6 * 0.01) = 1.0855 m.
    EXPECT_NEAR(d.FBrAnl.hStrErf, 1.0855185658655004, 1e-8);
    // What is left of the 10 m after both drawdowns: 10 - 3.5 - 1.6055 = 4.8945 m.
    EXPECT_NEAR(d.FBrAnl.hStrVhd, 4.894454130099896, 1e-7);
    // Both heights are rounded to two decimals before the subtraction: 4.89 - 1.09 = 3.80. The
    // unrounded difference 3.8089 would show as 3.81, so rounding last breaks this value.
    EXPECT_NEAR(d.FBrAnl.hStrRes, 3.80, 1e-9);
    // qErf scaled by the ratio of the unrounded heights: 0.0013641 * 4.8945 / 1.0855 = 0.0061506.
    // The reserve qSich below is this value less qErf.
    EXPECT_NEAR(d.FBrAnl.qVhd, 0.006150552455381622, 1e-10);
    EXPECT_NEAR(d.FBrAnl.qSich, 0.004786449594638268, 1e-10);
    EXPECT_EQ(d.ReserveMarke().Farbe, cTbGruen);
    EXPECT_EQ(d.VglWertMarke().Bild, 16);
    EXPECT_EQ(d.AreLab1Text(), "Ersatzradius ARe");
    const TtbMenues m = d.EnableMenus();
    EXPECT_TRUE(m.miAbsX && m.miBrZsEB && m.mi_sMax && m.miDavid && m.miParamVar && m.miVorlZeit);
    EXPECT_FALSE(m.miQSch);
}

TEST(tbVDimKette, InflowByAquiferType)
{
    // Q is the inflow without the surcharge. With m = 7 and m' = 3, type 2 gives 2 pi * 1e-4 * 7 *
    // 3.5 / 2.43835 = 0.0063132, and type 3 gives pi * 1e-4 * (70 - 12.25 - 9) / 2.43835 =
    // 0.0062810.
    struct Fall {
        int GwT;
        double Q;
    };
    // Confined 2 pi k m s / ln; transition pi k (2 H s - s² - m'²) / ln; semi-confined with the
    // leakage factor sqrt(k m m' / k') = 144.914 m and the Bessel functions K1/K0 (integrated
    // numerically); layered with one free layer equals the free aquifer.
    const Fall faelle[] = {{1, cQFrei},
                           {2, 0.006313203322448579},
                           {3, 0.006280993101415677},
                           {4, 0.005308312926653113},
                           {5, cQFrei}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.GwT);
        TPrj P = Basis(f.GwT);
        // The example project fills no layers. One free layer with the k and the 10 m of the plain
        // aquifer has to reproduce cQFrei, which checks the layered path against a known result.
        if (f.GwT == 5) {
            P.GwL.ku.k = 1e-4;
            P.GwL.ku.m = 10;
            P.GwL.ku.kWk.k = 1e-4;
            P.GwL.ku.BSchArr[0].k = 1e-4;
            P.GwL.ku.BSchArr[0].m = 10;
            P.GwL.ku.BSchArr[0].GwT = 1;
        }
        const TtbVDim d = Offen(P);
        EXPECT_NEAR(d.FBauGr.Q, f.Q, 1e-8);
        EXPECT_NEAR(d.FBauGr.QPlus, f.Q * 1.1, 1e-8);
        // A defined reserve shows that the chain ran through to its last steps for this type and
        // did not stop after the inflow.
        EXPECT_FALSE(istBad(d.FBrAnl.hStrRes));
        if (f.GwT == 4) {
            // sqrt(1e-4 * 7 * 3 / 1e-7) = sqrt(21000) = 144.914 m.
            EXPECT_NEAR(d.FGwL.Lambda, 144.9137674618944, 1e-6);
        }
        if (f.GwT >= 2 && f.GwT <= 4) {
            // The wells reach 10 m and the cover takes 3 m of that, which leaves 7 m in the
            // aquifer.
            EXPECT_NEAR(d.FGwL.mEff, 7, 1e-12);
        }
        EXPECT_EQ(d.QSchVollstaendig(), f.GwT == 5);
    }
}

TEST(tbVDimKette, LayeredInflowFallsBackToTheMeanK)
{
    TPrj P = Basis(5);
    // (1e-4 * 5 + 3e-4 * 5) / 10 = 2e-4, the mean of the two layers below weighted by thickness.
    P.GwL.ku.k = 2e-4; // Terzaghi mean
    P.GwL.ku.m = 10;
    P.GwL.ku.kWk.k = 1e-4;
    P.GwL.ku.BSchArr[0].k = 1e-4;
    P.GwL.ku.BSchArr[0].m = 5;
    P.GwL.ku.BSchArr[0].GwT = 1;
    P.GwL.ku.BSchArr[1].k = 3e-4;
    P.GwL.ku.BSchArr[1].m = 5;
    P.GwL.ku.BSchArr[1].GwT = 6; // no inflow formula for this layer
    const TtbVDim d = Offen(P);
    EXPECT_FALSE(d.QSchVollstaendig());
    // One layer without a formula leaves the whole sum undefined; the first layer's share is not
    // reported as a total.
    EXPECT_UNDEF(d.FBauGr.QSchGes);
    // The mean k doubles the inflow of the free aquifer over the full 10 m. Exactly twice cQFrei
    // also requires R to stay at 105 m; with the mean k in R as well, the logarithm would grow and
    // Q would be less than doubled.
    EXPECT_NEAR(d.FBauGr.Q, 2 * cQFrei, 1e-8);
}

TEST(tbVDimKette, VacuumWells)
{
    TPrj P = Basis(1, 2);
    P.BrAnl.pu = 0.5;
    const TtbVDim d = Offen(P);
    // Effective diameter 2 r pu / 0.049 with r = 0.3 m.
    EXPECT_NEAR(d.FBrAnl.dBrWi, 6.122448979591836, 1e-9);
    // Air demand 70/3 k pi d (s + sEB) (pu 100/9.81) per hour, with the outer diameter.
    const double s = 3.5 + d.FBrAnl.seb;
    // sEB comes from the calculated result, so this checks the air formula alone. The factor 3600
    // turns the flow per second into one per hour.
    const double QL = 70.0 / 3.0 * 1e-4 * M_PI * 0.6 * s * (0.5 * 100 / 9.81) * 3600;
    EXPECT_NEAR(d.FBrAnl.QLuft, QL, 1e-6);
    EXPECT_NEAR(d.FBrAnl.qLuft1, QL / 6, 1e-6);
    // Deep wells have no air flow.
    TPrj T = Basis(1, 1);
    // The same pu as above, so that only the well type differs: the effective diameter has to stay
    // at the outer 0.6 m instead of growing to 6.12 m.
    T.BrAnl.pu = 0.5;
    const TtbVDim t = Offen(T);
    EXPECT_NEAR(t.FBrAnl.dBrWi, 0.6, 1e-12);
    EXPECT_UNDEF(t.FBrAnl.QLuft);
}

TEST(tbVDimKette, HeightsGiveTheSameResultsAsDepths)
{
    for (int GwT : {1, 2}) {
        SCOPED_TRACE(GwT);
        TPrj P = Basis(GwT);
        const TtbVDim tief = Offen(P);
        // P still holds depths; only the option changes. Opening converts them to heights, and
        // HoleFuerPrj below converts them back.
        P.Opt.mitNN = true;
        TtbVDim nn = Offen(P);
        EXPECT_TRUE(nn.FIstNN);
        // Ground level 100, water 2 m below it, wells 10 m below the water: 88.
        EXPECT_NEAR(nn.FBrAnl.hTa, 100 - 2 - 10, 1e-9); // a height now
        EXPECT_NEAR(nn.FBauGr.Q, tief.FBauGr.Q, 1e-12);
        EXPECT_NEAR(nn.FBrAnl.seb, tief.FBrAnl.seb, 1e-9);
        EXPECT_NEAR(nn.FBrAnl.hStrRes, tief.FBrAnl.hStrRes, 1e-9);
        // Back in the project the depths are those that came in.
        TPrjOpt o;
        TGwL g;
        TBauGr b;
        TBrAnl a;
        nn.HoleFuerPrj(o, g, b, a);
        EXPECT_NEAR(a.hTa, 10, 1e-9);
        EXPECT_NEAR(b.hAbs, 3.5, 1e-9);
        EXPECT_NEAR(g.TSt, 10, 1e-9);
    }
}

TEST(tbVDimKette, EdgeCases)
{
    { // one well: no additional drawdown, "Brunnenzahl aus sEB..." off
        TPrj P = Basis();
        P.BrAnl.BrZ = 1;
        const TtbVDim d = Offen(P);
        EXPECT_EQ(d.FBrAnl.seb, 0);
        EXPECT_FALSE(d.EnableMenus().miBrZsEB);
        EXPECT_TRUE(d.EnableMenus().miAbsX);
    }
    { // no well
        TPrj P = Basis();
        // Everything that is divided among the wells has to become undefined here, not zero or
        // infinite.
        P.BrAnl.BrZ = 0;
        const TtbVDim d = Offen(P);
        EXPECT_UNDEF(d.FBrAnl.qErf);
        EXPECT_UNDEF(d.FBrAnl.seb);
        EXPECT_UNDEF(d.FBrAnl.hStrErf);
        EXPECT_UNDEF(d.FBrAnl.hStrRes);
        EXPECT_UNDEF(d.FBrAnl.qSich);
        EXPECT_UNDEF(d.FBrAnl.BrAbst);
    }
    { // R = 3000 * 0.5 * 3.5 * 0.01 ... with C 200: R = 7 m <= ARe in a free aquifer
        TPrj P = Basis();
        P.BrAnl.cRwSi = 200;
        const TtbVDim d = Offen(P);
        EXPECT_NEAR(d.FBauGr.Rw, 7, 1e-9);
        // ln(7 / 9.167) is about -0.27, which would turn the inflow negative. Q is left undefined
        // instead, and Q⁺, qErf and the reserve follow it.
        EXPECT_UNDEF(d.FBauGr.Q);
        EXPECT_UNDEF(d.FBauGr.QPlus);
        EXPECT_UNDEF(d.FBrAnl.qErf);
        EXPECT_UNDEF(d.FBrAnl.hStrRes);
        EXPECT_EQ(d.VglWertMarke().Farbe, cTbRot);
        EXPECT_TRUE(d.VglWertMarke().Fett);
        const TtbMenues m = d.EnableMenus();
        // These actions all go off together once the inflow is missing.
        EXPECT_FALSE(m.miAbsX || m.miQGes || m.miBrZsEB || m.mi_sMax || m.miParamVar || m.miVorlZeit ||
                     m.miRwT);
    }
    { // relief close to the well bottom: no filter height left
        TPrj P = Basis(2);
        P.BauGr.hAbs = 9.9;
        const TtbVDim d = Offen(P);
        // sEB has to exist, otherwise the undefined reserve below could come from a missing sEB
        // and not from the used-up height.
        ASSERT_FALSE(istBad(d.FBrAnl.seb));
        // Only 0.1 m remains above the well bottom before sEB is taken off. The height stops at 0
        // and does not go negative, and a height of 0 gives no reserve.
        EXPECT_EQ(d.FBrAnl.hStrVhd, 0);
        EXPECT_UNDEF(d.FBrAnl.hStrRes);
        EXPECT_UNDEF(d.FBrAnl.qSich);
    }
}

TEST(tbVDimKette, EnteredInflowIsNeitherRecalculatedNorSurcharged)
{
    TtbVDim d = Offen(Basis());
    // The second argument carries the entered inflow. From here on Q counts as input, and the 10 %
    // surcharge is left out because Q⁺ takes the same value.
    d.FeldExit(TtbFeld::Q, 0.02);
    EXPECT_TRUE(d.QEingabe());
    EXPECT_EQ(d.FBauGr.Q, 0.02);
    EXPECT_EQ(d.FBauGr.QPlus, 0.02);
    EXPECT_NEAR(d.FBrAnl.qErf, 0.02 / 6, 1e-15);
    d.FeldExit(TtbFeld::GrL); // any other exit recalculates
    EXPECT_EQ(d.FBauGr.QPlus, 0.02);
    // Emptying the field returns to the calculated inflow.
    d.FeldExit(TtbFeld::Q, 0);
    EXPECT_FALSE(d.QEingabe());
    EXPECT_NEAR(d.FBauGr.Q, cQFrei, 1e-10);
}

TEST(tbVDimKette, SheetPileReductionChangesOnlyBeyondTheTolerance)
{
    TPrj P = Basis();
    P.BauGr.tSpW = 5;
    // 0.5 is the 5 m wall depth over the 10 m of water. An offset of 0.005 is within the tolerance
    // and keeps the stored value; the offset of 0.5 further down is replaced by the calculated one
    // and marks the data as changed. The limit itself lies between the two and is not pinned here.
    P.BauGr.zuSpW = ZuSpW(0.5) + 0.005;
    TtbVDim d = Offen(P);
    EXPECT_EQ(d.FBauGr.zuSpW, ZuSpW(0.5) + 0.005);
    EXPECT_FALSE(d.FChanged);
    P.BauGr.zuSpW = ZuSpW(0.5) + 0.5;
    d = Offen(P);
    EXPECT_EQ(d.FBauGr.zuSpW, ZuSpW(0.5));
    EXPECT_TRUE(d.FChanged);
}

TEST(tbVDimBrZ, FindsTheSmallestCountWithANonNegativeReserve)
{
    // Reserves by count (h' vhd. - h' erf., both to 2 decimals): 6: 3.80, 5: 3.07, 4: 1.77,
    // 3: sEB cannot be computed (no reserve). The search goes 6 -> 5 -> 4 -> 3 -> 4.
    TScriptedPrompt pr;
    // g is declared after pr and so is destroyed first, while pr still exists.
    TPromptGuard g(pr);
    TtbVDim d = Offen(Basis());
    EXPECT_TRUE(d.BerechneBrZ());
    EXPECT_EQ(d.FBrAnl.BrZ, 4);
    // The four steps 5, 4, 3 and 4. A count without a computable reserve is treated as too small,
    // which sends the search from 3 back up to 4.
    EXPECT_EQ(d.FLetzteDurchgaenge, 4);
    EXPECT_NEAR(d.FBrAnl.hStrRes, 1.77, 1e-9);
    EXPECT_TRUE(pr.Shown.empty());
    // Bit 128 is kept across the search.
    d.FBrAnl.setInfo(TBrAnl::infoBrzAuto);
    d.FBrAnl.BrZ = 12;
    // The count was written straight into the record, so the results still belong to the previous
    // one until this call.
    d.Berechne();
    EXPECT_TRUE(d.BerechneBrZ());
    EXPECT_EQ(d.FBrAnl.BrZ, 4);
    EXPECT_TRUE(d.BrZAuto());
    // From no well the estimate starts the search; it ends at the same count.
    d.FBrAnl.BrZ = 0;
    d.Berechne();
    EXPECT_TRUE(d.BerechneBrZ());
    EXPECT_EQ(d.FBrAnl.BrZ, 4);
}

TEST(tbVDimBrZ, AReserveThatNeverTurnsStopsAfter201Passes)
{
    TScriptedPrompt pr;
    TPromptGuard g(pr);
    TPrj P = Basis();
    // With three wells the required height is about 1300 m. Even 204 wells would need about 19 m,
    // against at most 6.5 m of wetted height, so the limit on passes ends the search.
    P.BrAnl.dBr = 0.001; // a needle: the required filter height always exceeds the wetted one
    P.BrAnl.BrZ = 3;
    TtbVDim d = Offen(P);
    EXPECT_FALSE(d.BerechneBrZ());
    EXPECT_EQ(d.FLetzteDurchgaenge, 201);
    ASSERT_EQ(pr.Shown.size(), 1u);
    EXPECT_EQ(pr.Shown[0], "Info: Kann Brunnenzahl nicht ermitteln. Bitte geben Sie die Anzahl ein.");
    // A failed search puts back the count it started from.
    EXPECT_EQ(d.FBrAnl.BrZ, 3);
}

TEST(tbVDimBrZ, TheCountStaysWithinTheSpinEditRange)
{
    TScriptedPrompt pr;
    TPromptGuard g(pr);
    TPrj P = Basis();
    P.BrAnl.dBr = 0.001;
    // The start is already at the upper end of the range, so the search has no larger count to try
    // and fails with the same message.
    P.BrAnl.BrZ = 999;
    TtbVDim d = Offen(P);
    EXPECT_FALSE(d.BerechneBrZ());
    EXPECT_EQ(d.FBrAnl.BrZ, 999);
    ASSERT_EQ(pr.Shown.size(), 1u);
    EXPECT_EQ(pr.Shown[0], std::string("Info: ") + cBrZNichtText);
    // Without a diameter or an inflow there is nothing to search.
    P.BrAnl.dBr = cUndef;
    d = Offen(P);
    EXPECT_FALSE(d.BrZBerechenbar());
    EXPECT_FALSE(d.BerechneBrZ());
    // Still one message: without the needed input the search returns false silently.
    EXPECT_EQ(pr.Shown.size(), 1u);
}

TEST(tbVDimExit, CheckGwTAsksAndSwitches)
{
    TScriptedPrompt pr;
    TPromptGuard g(pr);
    TPrj P = Basis(2);
    P.BauGr.tSohle = 4; // below the cover of 3 m
    TtbVDim d = Offen(P);
    // The switch to type 3 needs this Yes. The way back further down only informs and needs no
    // answer.
    pr.Answers = {mrYes};
    d.FeldExit(TtbFeld::tSohle);
    ASSERT_FALSE(pr.Shown.empty());
    EXPECT_EQ(pr.Shown[0],
              "YesNo: Die Absenkung erfasst den durchlässigen Horizont. Formeln für den Übergang "
              "zwischen gespanntem und freiem Leiter benutzen?");
    EXPECT_EQ(d.FGwL.GwT, 3);
    // Back above the cover: confined again, with the information.
    pr.Shown.clear();
    // With the 0.5 m margin the target is 2.5 m, above the 3 m cover; the 4 m before gave 4.5 m.
    d.FBauGr.tSohle = 2;
    d.FeldExit(TtbFeld::tSohle);
    ASSERT_FALSE(pr.Shown.empty());
    EXPECT_EQ(pr.Shown[0],
              "Info: Die Absenkung erfasst den durchlässigen Horizont nicht. Es werden die Formeln "
              "für gespannten Leiter benutzt.");
    EXPECT_EQ(d.FGwL.GwT, 2);
}

TEST(tbVDimExit, IncompleteWellsAndTheirSurcharge)
{
    TPrj P = Basis();
    P.BrAnl.hTa = 8; // 2 m above the aquiclude
    TtbVDim d = Offen(P);
    TtbUnvk u = d.PruefeUnvollk();
    EXPECT_TRUE(u.FeldAktiv && u.Forchheimer && u.Faustformel && u.Eingabe);
    d.UnvkMethode(TBrAnl::infoUnvkFaustformel);
    EXPECT_EQ(d.FBauGr.zuUnvk, 10); // T - H = 2 <= H: 10 %
    EXPECT_EQ(d.FBrAnl.getUnvkArt(), TBrAnl::infoUnvkFaustformel);
    // The general surcharge and the one for incomplete wells multiply: 1.1 * 1.1 = 1.21, not 1.20.
    EXPECT_NEAR(d.FBauGr.QPlus, d.FBauGr.Q * 1.1 * 1.1, 1e-12);
    // Wells down to the aquiclude: the surcharge and its method go.
    d.FBrAnl.hTa = 10;
    // The exit clears the surcharge and its method. If they stayed, Q⁺ would still be raised for
    // wells that are now complete.
    d.FeldExit(TtbFeld::hTa);
    u = d.PruefeUnvollk();
    EXPECT_FALSE(u.FeldAktiv || u.Forchheimer || u.Eingabe);
    EXPECT_UNDEF(d.FBauGr.zuUnvk);
    EXPECT_EQ(d.FBrAnl.getUnvkArt(), 0);
}

TEST(tbVDimExit, DiametersFromTheCatalogueOrHalfTheOuter)
{
    TMemIniFile& ini = CfgIni;
    TBrRec r;
    r.Init();
    r.Typ = 1;
    r.DA = 0.8;
    r.DI = 0.4;
    // ini refers to the shared CfgIni. FeldExit is given no catalogue, so the entry has to be
    // stored there before the diameter is left.
    SchreibeBrListe({r}, ini);
    TtbVDim d = Offen(Basis());
    d.FBrAnl.dBr = 0.8;
    d.FBrAnl.dFil = cUndef;
    TtbExit e = d.FeldExit(TtbFeld::dBr);
    // 0.4 is the catalogue's inner diameter but also half of 0.8, so the number alone does not
    // prove the lookup. dFilGezeigt and the 0.9 case below tell the two ways apart.
    EXPECT_EQ(d.FBrAnl.dFil, 0.4);
    EXPECT_TRUE(e.dFilGezeigt);
    EXPECT_EQ(e.Fokus, TtbFeld::BrZ);
    d.FBrAnl.dBr = 0.9;
    d.FBrAnl.dFil = cUndef;
    e = d.FeldExit(TtbFeld::dBr);
    // No catalogue entry has 0.9, so leaving dBr fills in nothing. Half the outer diameter is set
    // only when dFil itself is left empty: 0.9 / 2 = 0.45.
    EXPECT_UNDEF(d.FBrAnl.dFil);
    e = d.FeldExit(TtbFeld::dFil);
    EXPECT_EQ(d.FBrAnl.dFil, 0.45);
    // A filter wider than the 0.9 m well is marked red.
    d.FBrAnl.dFil = 1.0;
    EXPECT_EQ(d.dFilFarbe(), cTbRot);
}

namespace {

// Every double of a record is undefined or finite.
template <class T> void AlleEndlich(const T& v, const std::string& name)
{
    // The branch is chosen at compile time: doubles are checked, indexable containers other than
    // strings are walked, and records are opened through Felder(). Other types match no branch and
    // are passed over.
    if constexpr (std::is_same_v<T, double>) {
        EXPECT_TRUE(istBad(v) || std::isfinite(v)) << name;
    }
    else if constexpr (requires {
                           v.size();
                           v[0];
                       } &&
                       !std::is_convertible_v<T, std::string>) {
        for (std::size_t i = 0; i < v.size(); ++i)
            AlleEndlich(v[i], name);
    }
    else if constexpr (requires { v.Felder(); }) {
        // Felder() yields a tuple, and the fold calls this function for each member, so nested
        // records and arrays are reached too. The name is handed on unchanged, so a failure tells
        // the input case but not the member.
        std::apply([&](const auto&... f) { (AlleEndlich(f, name), ...); }, v.Felder());
    }
}

} // namespace

TEST(tbVDimExit, BadInputNeverGivesNaN)
{
    TScriptedPrompt pr;
    TPromptGuard g(pr);
    // Besides empty, zero and negative input, 1e300 overflows when squared, and 1e-300 underflows
    // when squared or makes a quotient overflow.
    const double werte[] = {cUndef, 0, -5, -1e-9, 1e300, 1e-300};
    const TtbFeld felder[] = {
        TtbFeld::GrL,  TtbFeld::GrB,     TtbFeld::tSohle, TtbFeld::cSohle, TtbFeld::kum,    TtbFeld::kuk,
        TtbFeld::kdm,  TtbFeld::kdk,     TtbFeld::TSt,    TtbFeld::hTa,    TtbFeld::dBr,    TtbFeld::dFil,
        TtbFeld::pu,   TtbFeld::dBrWirk, TtbFeld::BrAbst, TtbFeld::zuLeer, TtbFeld::zuUnvk, TtbFeld::zuVak,
        TtbFeld::ErsR, TtbFeld::Q,       TtbFeld::QLuft};
    for (int GwT = 1; GwT <= 5; ++GwT)
        for (int BrT : {1, 2})
            for (double w : werte) {
                for (TtbFeld f : felder) {
                    // A new dialog for each value, so that one bad entry cannot hide or cause the
                    // failure of the next.
                    TtbVDim d = Offen(Basis(GwT, BrT));
                    // Put the value into the record behind the field, as LeseWerte would.
                    switch (f) {
                    case TtbFeld::GrL:
                        d.FBauGr.GrL = w;
                        break;
                    case TtbFeld::GrB:
                        d.FBauGr.GrB = w;
                        break;
                    case TtbFeld::tSohle:
                        d.FBauGr.tSohle = w;
                        break;
                    case TtbFeld::cSohle:
                        d.FBauGr.cSohle = w;
                        break;
                    case TtbFeld::kum:
                        d.FGwL.ku.m = w;
                        break;
                    case TtbFeld::kuk:
                        d.FGwL.ku.k = w;
                        break;
                    case TtbFeld::kdm:
                        d.FGwL.kd.m = w;
                        break;
                    case TtbFeld::kdk:
                        d.FGwL.kd.k = w;
                        break;
                    case TtbFeld::TSt:
                        d.FGwL.TSt = w;
                        break;
                    case TtbFeld::hTa:
                        d.FBrAnl.hTa = w;
                        break;
                    case TtbFeld::dBr:
                        d.FBrAnl.dBr = w;
                        break;
                    case TtbFeld::dFil:
                        d.FBrAnl.dFil = w;
                        break;
                    case TtbFeld::pu:
                        d.FBrAnl.pu = w;
                        break;
                    case TtbFeld::zuLeer:
                        d.FBauGr.zuLeP = w;
                        break;
                    case TtbFeld::zuVak:
                        d.FBauGr.zuVak = w;
                        break;
                    // dBrWirk, BrAbst, zuUnvk, ErsR, Q and QLuft get their value only through the
                    // second argument of FeldExit below.
                    default:
                        break;
                    }
                    d.FeldExit(f, w);
                    // The search recalculates with other well counts, so the bad value also runs
                    // through those passes before the records are checked.
                    d.BerechneBrZ();
                    const std::string name = "GwT " + std::to_string(GwT) + " BrT " + std::to_string(BrT) +
                                             " field " + std::to_string(static_cast<int>(f)) + " value " +
                                             std::to_string(w);
                    AlleEndlich(d.FBauGr, name);
                    AlleEndlich(d.FBrAnl, name);
                    AlleEndlich(d.FGwL, name);
                    EXPECT_TRUE(istBad(d.FVglWert) || std::isfinite(d.FVglWert)) << name;
                    EXPECT_LE(d.FBrAnl.BrZ, cBrZMax);
                }
            }
}

TEST(tbVDimAnzeige, LabelsPopupAndInfoTexts)
{
    const TtbHoehenLabels t = HoehenLabels(2, false);
    EXPECT_EQ(t.tSohle, "Sohle unter Ruhewasserspiegel");
    EXPECT_EQ(t.hAbs, "Entspannungstiefe");
    EXPECT_EQ(t.hTa, "Eintauchtiefe / mEff");
    EXPECT_EQ(t.miAbsX, "Entspannung in der Entfernung x...");
    const TtbHoehenLabels n = HoehenLabels(1, true);
    EXPECT_EQ(n.tSohle, "Sohlentiefe (NN)");
    EXPECT_EQ(n.hAbs, "Absenkziel (NN)");
    EXPECT_EQ(n.hTa, "Brunnentiefe (NN)");
    EXPECT_EQ(HoehenLabels(3, true).hTa, "Brunnentiefe (NN) / mEff");

    TtbVDim d = Offen(Basis());
    EXPECT_EQ(d.Caption(), "Vordimensionierung Tiefbrunnen");
    EXPECT_EQ(d.AReInfoText(), "Der Ersatzradius wurde mit einem Ersatzkreis berechnet.");
    EXPECT_EQ(d.BrAbstInfoText(), "Der Brunnenabstand wurde berechnet.");
    // A text that is not in the menu counts as not visible, so a mistyped text would make the
    // negative checks pass.
    auto sichtbar = [](const std::vector<TtbPopupItem>& v, const std::string& text) {
        for (const auto& i : v)
            if (i.Text == text) return i.Sichtbar;
        return false;
    };
    auto p = d.Popup(TtbFeld::BrZ);
    EXPECT_TRUE(sichtbar(p, "Brunnenzahl berechnen"));
    EXPECT_FALSE(sichtbar(p, "Wasserandrang berechnen"));
    EXPECT_FALSE(sichtbar(p, "Brunnenmaße wählen"));
    EXPECT_TRUE(sichtbar(d.Popup(TtbFeld::dFil), "Brunnenmaße wählen"));
    d.FeldExit(TtbFeld::Q, 0.02);
    // The entry appears on the menu of another field too, because it depends on the inflow having
    // been entered.
    EXPECT_TRUE(sichtbar(d.Popup(TtbFeld::GrL), "Wasserandrang berechnen"));
    d.QBerechnen();
    EXPECT_FALSE(d.QEingabe());
}

TEST(tbVDimAnzeige, HeightSystemNeedsTheGroundLevel)
{
    TScriptedPrompt pr;
    TPromptGuard g(pr);
    TPrj P = Basis();
    // Heights are derived from the ground level, so without it the switch has to be refused.
    P.GwL.OkG = cUndef;
    TtbVDim d = Offen(P);
    // A copy from before the attempt. The aquifer record is compared as a whole, so a conversion
    // broken off halfway would show.
    const TtbVDim vorher = d;
    EXPECT_FALSE(d.WechsleHoehensystem());
    ASSERT_EQ(pr.Shown.size(), 1u);
    EXPECT_EQ(pr.Shown[0], std::string("Error: ") + cOkGFehltText);
    EXPECT_FALSE(MemUngleich(d.FGwL, vorher.FGwL));
    EXPECT_FALSE(d.FOpt.mitNN);
}

TEST(tbVDimDaten, OpenAndCloseWithoutChangeAndFlowUnit)
{
    TPrj P = Basis();
    P.Opt.qStd = true;
    // The project as a first run of the dialog left it (results stored).
    Offen(P).HoleFuerPrj(P.Opt, P.GwL, P.BauGr, P.BrAnl);
    TtbVDim d = Offen(P);
    EXPECT_NEAR(d.FBauGr.Q, cQFrei * 3600, 1e-7); // held in m³/h while open
    // Brings the values back to project units and compares them with P. That is why P had to hold
    // stored results first: freshly calculated ones would otherwise count as a change.
    d.VorSchliessen(P);
    EXPECT_FALSE(d.FChanged);
    // Returns to the display units, m³/h here, before the next edit.
    d.ZurueckZurAnzeige();
    // A well count changed by the user is a change.
    d.BrZGeaendert(5);
    d.VorSchliessen(P);
    EXPECT_TRUE(d.FChanged);
    // The total inflow does not depend on the number of wells, so it is cQFrei again, now per
    // second.
    EXPECT_NEAR(d.FBauGr.Q, cQFrei, 1e-12);
}
