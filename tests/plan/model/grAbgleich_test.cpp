// The comparison of the plan view with the pre-dimensioning: a well project whose graphic
// agrees with its records, then one change at a time against the thresholds of each value.
#include "grAbgleich.h"
#include "grRechenTestHilfe.h"

#include <functional>
#include <string>

namespace {

// Builds a plan view and records that agree in each compared value, so a flag raised in a test
// comes from that test's own change.
class AbgleichTest : public GrRechenTest {
  protected:
    void SetUp() override
    {
        GrRechenTest::SetUp();
        Prj.Opt.BrT = 1;
        // Replaces the list, so it must come before the wells are inserted below.
        ErsetzeBrLst(1);
        Prj.BauGr.tSohle = 4;
        Prj.BauGr.hAbs = 4.5;
        Prj.BauGr.RwArt = 1;
        Prj.BauGr.mitWeber = false;
        Prj.BrAnl.dBr = 0.35;
        Prj.BrAnl.dFil = 0.2;
        Prj.BrAnl.hTa = 8;
        Prj.BrAnl.dBrGr = 1.5;
        GrfOpt.dBrGrGrf = 1.5;
        GrfOpt.mitAbgleich = true;
        // Both pit lines lie at depth 4 throughout, equal to tSohle; the comparison of the pit
        // depth needs one common depth.
        for (const auto& [a, b] :
             {std::pair{TVector3(0, 0, 4), TVector3(20, 0, 4)}, {TVector3(20, 0, 4), TVector3(20, 10, 4)}}) {
            auto l = std::make_unique<TGrLine>();
            l->Init(a, b);
            GrLst->Insert(std::move(l));
        }
        for (double x : {-1.5, 5.0}) {
            TBrPnt* b = Brunnen(x, -1.5, 8);
            b->dBr = 0.35;
            b->dFil = 0.2;
        }
        // The single point's 4.5 matches hAbs, as the wells' 8 matches hTa.
        DimPnt(10, 5, 4.5);
        DpLst->RwBemArt = 1;
        DpLst->mitWeber = false;
    }

    // Packs the result and the three flags into one string: "!" or "-" for the return value, then
    // a letter per flag set. "!TB" would mean a difference in the first two. The letters are added
    // whatever the return value, so a plain "-" also proves that no flag was raised.
    static std::string Pruefe()
    {
        bool t = false, b = false, r = false;
        const bool e = PruefeDatenabgleich(t, b, r);
        return std::string(e ? "!" : "-") + (t ? "T" : "") + (b ? "B" : "") + (r ? "R" : "");
    }
    // The cast to a reference throws if the first entry is not a well, so a wrong list cannot go
    // unnoticed.
    static TBrPnt& ErsterBrunnen() { return dynamic_cast<TBrPnt&>(*BrLst->Get(0)); }
};

} // namespace

TEST_F(AbgleichTest, SchwellenJeWert)
{
    EXPECT_EQ(Pruefe(), "-");
    // Pairs on either side of a limit enclose the tolerance: a well depth off by 0.0005 passes and
    // one off by 0.002 is reported; for dBrGrGrf 0.09 passes and 0.11 is reported.
    const std::pair<std::function<void()>, std::string> faelle[] = {
        {[] { ErsterBrunnen().dBr = 0.35005; }, "-"},
        {[] { ErsterBrunnen().dBr = 0.3; }, "!B"},
        {[] { ErsterBrunnen().dFil = 0.21; }, "!B"},
        {[] {
             // An undefined value in the records switches its comparison off; the same 0.21 is
             // reported in the case above.
             Prj.BrAnl.dFil = cUndef;
             ErsterBrunnen().dFil = 0.21;
         },
         "-"},
        {[] { ErsterBrunnen().P1.z = 8.002; }, "!B"},
        {[] { ErsterBrunnen().P1.z = 8.0005; }, "-"},
        {[] { GrfOpt.dBrGrGrf = 1.59; }, "-"},
        {[] { GrfOpt.dBrGrGrf = 1.61; }, "!B"},
        {[] { Prj.BauGr.tSohle = 4.5; }, "!T"},
        {[] {
             Prj.BauGr.tSohle = 4.5;
             dynamic_cast<TGrLine&>(*GrLst->Get(1)).P1.z = 5;
         },
         "-"}, // pit lines at two depths
        {[] { Prj.BauGr.hAbs = 5; }, "!T"},
        {[] {
             Prj.BauGr.hAbs = 5;
             DimPnt(0, 0, 6);
         },
         "-"}, // dimensioning points at two depths
        {[] { Prj.BauGr.RwArt = 2; }, "!R"},
        {[] { DpLst->mitWeber = true; }, "!R"},
        {[] {
             Prj.BauGr.RwArt = 2;
             ErsterBrunnen().dBr = 0.3;
             Prj.BauGr.hAbs = 5;
         },
         "!TBR"},
    };
    for (const auto& [aendern, erwartet] : faelle) {
        // Restores the agreeing state for each case; otherwise changes such as the undefined dFil
        // would carry over into the next ones.
        SetUp();
        aendern();
        EXPECT_EQ(Pruefe(), erwartet) << erwartet;
    }
}

TEST_F(AbgleichTest, AusgeschaltetOderFuerDenDruck)
{
    ErsterBrunnen().dBr = 0.3;
    // Mixed starting values show whether the function writes at all: clearing or setting all three
    // flags would alter at least one.
    bool t = true, b = false, r = true;
    GrfOpt.mitAbgleich = false;
    EXPECT_FALSE(PruefeDatenabgleich(t, b, r));
    EXPECT_TRUE(t && !b && r); // untouched
    GrfOpt.mitAbgleich = true;
    FuerDruck = true;
    EXPECT_FALSE(PruefeDatenabgleich(t, b, r));
    EXPECT_FALSE(b);
    // Must be reset before the last check, which then writes all three flags: b is set, t and r
    // are cleared.
    FuerDruck = false;
    EXPECT_TRUE(PruefeDatenabgleich(t, b, r));
    EXPECT_TRUE(b && !t && !r);
}

TEST_F(AbgleichTest, SchlitzeVergleichenDieBemessungsabsenkung)
{
    // Type 4 compares the list's design drawdown even with points at several depths; no wells.
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    DimPnt(0, 0, 7);
    DpLst->AbsBem = 4.5;
    EXPECT_EQ(Pruefe(), "-");
    // Only 0.1 away from hAbs = 4.5, and the pit depth still agrees, so T stems from the drawdown.
    DpLst->AbsBem = 4.4;
    EXPECT_EQ(Pruefe(), "!T");
}
