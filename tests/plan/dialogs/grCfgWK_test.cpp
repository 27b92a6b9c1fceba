/*
 * Drives the logic behind the dialog for the drawdown ranges without its form. Lese takes the
 * global list WkRLst into the working copy D.L, the edits change that copy, and Ok checks it and
 * writes it back. In projects with NN heights the copy holds heights while the global list keeps
 * depths, so values are converted on the way in and out. Questions and messages go to the scripted
 * prompt, which takes its replies from P.Answers and records the texts in P.Shown.
 */
#include "grCfgWK.h"

#include "cmIniFile.h"
#include "cmString.h"
#include "dnFile0.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "plPrompt.h"
#include "tsGlobale.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The list as the lines it writes to a file, so a comparison covers what would be saved.
std::vector<std::string> Text(const TWkRLst& L)
{
    TLineList t;
    L.WriteFileTxt(t);
    return {t.begin(), t.end()};
}

std::vector<double> Bereiche(const TWkRLst& L)
{
    std::vector<double> v;
    for (int i = 0; i < L.Count(); ++i)
        v.push_back(L.GetRange(i));
    return v;
}

void ErwarteBereiche(const TWkRLst& L, const std::vector<double>& Soll, double Tol = 1e-12)
{
    const std::vector<double> Ist = Bereiche(L);
    // A failed ASSERT leaves only this helper, not the calling test; it keeps the loop from
    // reading past the shorter list.
    ASSERT_EQ(Ist.size(), Soll.size());
    for (std::size_t i = 0; i < Soll.size(); ++i)
        EXPECT_NEAR(Ist[i], Soll[i], Tol) << "range " << i;
}

// The global list holds the ranges 10, 4, 0 (typed, so the file keeps them) around the design
// drawdown 4 and the lower limit 10; every colour a different one.
class GrCfgWK : public ::testing::Test {
  protected:
    TScriptedPrompt P;
    // Must be declared after P, which it refers to: it is then built later and destroyed earlier.
    TPromptGuard G{P};

    void SetUp() override
    {
        // The reset has to come first, as it would undo the settings below.
        ResetAlleGlobale();
        SetDecimalSeparator(',');
        Prj.Opt.mitNN = false;
        WkRLst.Init();
        WkRLst.InitLst(3);
        WkRLst.SetRange(0, 10);
        WkRLst.SetRange(1, 4);
        WkRLst.SetRange(2, 0);
        for (int i = 0; i < 3; ++i)
            WkRLst.SetColor(i, 100 + i);
        WkRLst.UserIso = true;
        WkRLst.UserClr = true;
        // Equal to bound 0, so there is no room below the deepest range unless a test changes one
        // of the two.
        WkRLst.wkMaxTiefe = 10;
        WkRLst.wkAbsBem = 4;
    }
    void TearDown() override { ResetAlleGlobale(); }

    // To be called before Lese, which picks the unit. The bounds 10, 4, 0 then appear as 87.85,
    // 93.85, 97.85.
    static void NN()
    {
        Prj.Opt.mitNN = true;
        Prj.GwL.OkG = 100;
        Prj.GwL.TSp = 2.15; // depth z is the height 97.85 - z
    }

    // The dialog's fields as the form shows them after opening.
    static TCfgWkFelder Felder(const TCfgWk& D)
    {
        return {D.L.AbsBemStift, D.L.IsoLinieStift, D.L.wkMaxTiefe};
    }
};

TEST_F(GrCfgWK, OkUnchangedWritesTheSameBytes)
{
    // Depths, NN heights, and heights asked for without a rest water level (kept as depths).
    for (int Art : {0, 1, 2}) {
        SCOPED_TRACE(Art);
        // Each pass needs fresh globals, because the one before may have switched to heights.
        SetUp();
        const bool mitNN = Art == 1;
        if (mitNN) NN();
        // Only the option is set, not the levels, so no height can be formed and the list stays in
        // depths.
        if (Art == 2) Prj.Opt.mitNN = true;
        // With the rest water level at 97.85 this is the height 93.7. Going there and back in
        // floating point could alter the last bits.
        WkRLst.SetRange(1, 4.15);
        const std::vector<std::string> Vorher = Text(WkRLst);
        const std::vector<TWkRange> Arr = WkRLst.Arr;
        TCfgWk D;
        D.Lese(4.15, cUndef);
        ErwarteBereiche(
            D.L, mitNN ? std::vector<double>{87.85, 93.7, 97.85} : std::vector<double>{10, 4.15, 0}, 1e-9);
        EXPECT_FALSE(D.GetChanged(Felder(D)));
        // True means the dialog may close; whether anything was changed is told by wkChanged.
        EXPECT_TRUE(D.Ok(Felder(D)));
        EXPECT_FALSE(D.wkChanged);
        EXPECT_FALSE(GrfState.Geaendert);
        EXPECT_EQ(Text(WkRLst), Vorher);
        ASSERT_EQ(WkRLst.Arr.size(), Arr.size());
        // Bytes are compared because the file text may hide a small difference, and because ==
        // takes 0 and -0 as equal.
        for (std::size_t i = 0; i < Arr.size(); ++i)
            EXPECT_EQ(std::memcmp(&WkRLst.Arr[i].Range, &Arr[i].Range, sizeof(double)), 0) << i;
        EXPECT_FALSE(WkRLst.IstNN);
        EXPECT_TRUE(P.Shown.empty());
    }
}

TEST_F(GrCfgWK, NNBoundsComeBackAsDepths)
{
    NN();
    TCfgWk D;
    D.Lese(4, cUndef);
    EXPECT_TRUE(D.L.IstNN);
    // Height 95.35 is the depth 2.5.
    EXPECT_EQ(D.SetzeGrenze(1, 95.35), TWkGrenzeErg::Gesetzt);
    EXPECT_TRUE(D.L.IstNN);
    EXPECT_TRUE(D.Ok(Felder(D)));
    EXPECT_TRUE(D.wkChanged);
    EXPECT_TRUE(GrfState.Geaendert);
    ErwarteBereiche(WkRLst, {10, 2.5, 0}, 1e-9);
    // The lower limit must also arrive as a depth, not as the height 87.85.
    EXPECT_NEAR(WkRLst.wkMaxTiefe, 10, 1e-9);
}

TEST_F(GrCfgWK, DepthScopeReturnsToNNWhenAnExceptionPasses)
{
    NN();
    TCfgWk D;
    D.Lese(4, cUndef);
    try {
        // The scope object switches the list to depths and its destructor switches it back.
        // Unwinding runs that destructor before the handler, so the heights are there again after
        // the catch.
        TWkTiefen t(D.L);
        EXPECT_FALSE(D.L.IstNN);
        ErwarteBereiche(D.L, {10, 4, 0}, 1e-9);
        throw std::runtime_error("x");
    }
    catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(D.L.IstNN);
    ErwarteBereiche(D.L, {87.85, 93.85, 97.85}, 1e-9);
}

TEST_F(GrCfgWK, NumberOfRangesInsertAndDelete)
{
    TCfgWk D;
    D.Lese(4, cUndef);
    // The same number computes nothing but marks a change.
    EXPECT_EQ(D.SetzeAnzahl(3), 3);
    EXPECT_TRUE(D.FChanged);
    EXPECT_TRUE(D.L.UserIso);
    // The colours set in SetUp are still there, so the list was not recomputed.
    EXPECT_EQ(D.L.GetColor(1), 101);

    // Below the deepest range: nothing, as bound 0 is the lower limit; else the middle.
    EXPECT_FALSE(D.EinfuegenMoeglich(0));
    EXPECT_FALSE(D.Einfuegen(0));
    EXPECT_TRUE(D.EinfuegenMoeglich(1));
    // The new bound goes in at the given index, halfway to its lower neighbour: (10 + 4) / 2 = 7.
    // The list is then 10, 7, 4, 0, so index 3 in the next call lies between 4 and 0 and gives 2.
    EXPECT_TRUE(D.Einfuegen(1));
    EXPECT_TRUE(D.Einfuegen(3));
    ErwarteBereiche(D.L, {10, 7, 4, 2, 0});
    EXPECT_TRUE(D.L.CheckRanges());

    // The number is limited to 1 .. 32, and a full list refuses further inserts.
    EXPECT_EQ(D.SetzeAnzahl(40), 32);
    EXPECT_EQ(D.L.Count(), 32);
    // A new number recomputes the bounds, so they no longer count as typed.
    EXPECT_FALSE(D.L.UserIso);
    EXPECT_FALSE(D.EinfuegenMoeglich(5));
    EXPECT_FALSE(D.Einfuegen(5));
    EXPECT_TRUE(D.L.CheckRanges());

    // Deleting down to one range leaves the design drawdown.
    EXPECT_EQ(D.SetzeAnzahl(2), 2);
    // Set before the delete, so that the one range left takes the highlight colour of the design
    // drawdown.
    D.L.MarkAbsBem = true;
    EXPECT_TRUE(D.Loeschen(1));
    ErwarteBereiche(D.L, {4});
    EXPECT_EQ(D.L.GetColor(0), D.L.AbsBemClr);
    EXPECT_TRUE(D.L.UserIso);
    EXPECT_FALSE(D.Loeschen(0));
    EXPECT_EQ(D.SetzeAnzahl(0), 1);
}

TEST_F(GrCfgWK, InsertBelowTheDeepestRangeInNNProjects)
{
    NN();
    // Leaves room between the deepest bound 8 and the lower limit 10. It must be set before Lese
    // reads the list.
    WkRLst.SetRange(0, 8);
    TCfgWk D;
    D.Lese(4, cUndef);
    ASSERT_TRUE(D.EinfuegenMoeglich(0));
    EXPECT_TRUE(D.Einfuegen(0));
    EXPECT_TRUE(D.L.IstNN);
    // The middle between depth 8 and the lower limit 10: depth 9.
    ErwarteBereiche(D.L, {88.85, 89.85, 93.85, 97.85}, 1e-9);
}

TEST_F(GrCfgWK, EditingABound)
{
    TCfgWk D;
    D.Lese(4, cUndef);
    // Colours must not count as chosen by hand, otherwise an edited bound would not take its
    // colour from the gradient.
    D.L.UserClr = false;
    // Four colours form two blocks: the first two run down to the design drawdown, the last two
    // from there to the lower limit. Halfway between 0 and red 100 is red 50, as expected below.
    D.L.Verlauf = TVerlauf{{0, RGBColor(100, 0, 0), RGBColor(0, 200, 0), 0}};
    EXPECT_EQ(D.SetzeGrenze(1, 4), TWkGrenzeErg::Unveraendert);
    // A refused value leaves the list as it was; only the message appears.
    EXPECT_EQ(D.SetzeGrenze(1, 10.5), TWkGrenzeErg::UnterGrenze);
    ASSERT_EQ(P.Shown.size(), 1u);
    EXPECT_EQ(P.Shown[0], "Error: Der eingegebene Wert liegt unter der unteren Grenze.\r\nBitte änderen Sie "
                          "zuerst diesen Wert");
    ErwarteBereiche(D.L, {10, 4, 0});

    // Depth 2 of 10 with the split at 4: row 200 of 1000, halfway down the upper block.
    EXPECT_EQ(D.SetzeGrenze(1, 2), TWkGrenzeErg::Gesetzt);
    EXPECT_EQ(D.L.GetColor(1), RGBColor(50, 0, 0));
    EXPECT_TRUE(D.L.UserIso);

    // The design drawdown in the contour style with highlighting gets its own colour.
    Wk2DOpt.WkStil = msIsoGrf;
    D.L.MarkAbsBem = true;
    // Bound 1 is 2 by now, so 4 is a real change and the colour is set anew.
    EXPECT_EQ(D.SetzeGrenze(1, 4), TWkGrenzeErg::Gesetzt);
    EXPECT_EQ(D.L.GetColor(1), D.L.AbsBemClr);

    // A colour chosen for the design drawdown's range becomes its line colour too.
    EXPECT_TRUE(D.SetzeFarbe(1, 12345));
    EXPECT_EQ(D.L.AbsBemClr, 12345);
    EXPECT_FALSE(D.SetzeFarbe(1, 12345));
}

TEST_F(GrCfgWK, RoundingThatCannotBeKeptIsReported)
{
    TCfgWk D;
    D.Lese(0.1, cUndef);
    D.L.wkAbsBem = 0.1;
    D.L.Runden = true;
    // Sixteen ranges with a design drawdown of 0.1 cannot keep rounded bounds. The calculation
    // then switches rounding off and sets RundenFehler.
    D.SetzeAnzahl(16);
    EXPECT_FALSE(D.L.Runden);
    EXPECT_TRUE(D.RundenFehler);
    // Rounding is already off in this second calculation, so the flag is cleared again.
    D.Berechnen();
    EXPECT_FALSE(D.RundenFehler);
    EXPECT_TRUE(D.L.CheckRanges());
}

TEST_F(GrCfgWK, LowerLimitKeptBetweenDesignDrawdownAndDeepestWell)
{
    TCfgWk D;
    // The limits lie 0.05 beyond the two depths: 4 + 0.05 and 8.26 + 0.05. The stored lower limit
    // 10 is outside and is pulled to 8.31, which recomputes the bounds and drops the typed ones.
    D.Lese(4, 8.26);
    EXPECT_DOUBLE_EQ(D.GrenzeMin, 4.05);
    EXPECT_DOUBLE_EQ(D.GrenzeMax, 8.31);
    EXPECT_DOUBLE_EQ(D.L.wkMaxTiefe, 8.31);
    EXPECT_FALSE(D.L.UserIso);
    EXPECT_DOUBLE_EQ(D.L.GetRange(0), 8.31);
    EXPECT_FALSE(D.BrunnenFlach);

    // Within the range: asked first, as the bounds were typed.
    D.L.UserIso = true;
    P.Answers = {mrNo};
    EXPECT_EQ(D.SetzeUntereGrenze(6), TWkUntereGrenzeErg::NichtBerechnet);
    EXPECT_EQ(P.Shown.back(), "YesNo: Sie haben Bereiche editiert. Sollen sie jetzt berechnet werden?");
    // The answer No has left the limit at 8.31; a difference of 0.005 counts as the same value.
    EXPECT_EQ(D.SetzeUntereGrenze(8.315), TWkUntereGrenzeErg::Gleich);
    P.Answers = {mrYes};
    EXPECT_EQ(D.SetzeUntereGrenze(6), TWkUntereGrenzeErg::Berechnet);
    EXPECT_DOUBLE_EQ(D.L.GetRange(0), 6);
    EXPECT_FALSE(GrfState.Geaendert); // only OK marks the graphic

    TCfgWk F;
    // A deepest well of 3 does not reach the design drawdown of 4.
    F.Lese(4, 3);
    EXPECT_TRUE(F.BrunnenFlach);
}

TEST_F(GrCfgWK, OkAndCancel)
{
    TCfgWk D;
    D.Lese(4, cUndef);
    // Bounds not descending: the message, nothing written.
    D.L.SetRange(1, 12);
    const std::vector<std::string> Vorher = Text(WkRLst);
    EXPECT_FALSE(D.Ok(Felder(D)));
    EXPECT_EQ(P.Shown.back(),
              "Error: Die Bereiche müssen absteigend eingegeben werden; bitte überprüfen Sie die Eingabe!");
    // Without a valid order Ok would stop at the same message again and not reach the question
    // about the gradient.
    D.L.SetRange(1, 4);

    // A gradient not applied: Cancel writes nothing and stays open; Yes applies it.
    VerlaufBloeckeTauschen(D.L.Verlauf);
    P.Answers = {mrCancel};
    EXPECT_FALSE(D.Ok(Felder(D)));
    EXPECT_EQ(P.Shown.back(), "YesNoCancel: Der Verlauf wurde geändert. Soll er übernommen werden?");
    EXPECT_EQ(Text(WkRLst), Vorher);
    P.Answers = {mrYes};
    EXPECT_TRUE(D.Ok(Felder(D)));
    EXPECT_TRUE(D.wkChanged);
    // Taking over the gradient replaces the colours set one by one, so they no longer count as
    // chosen by the user.
    EXPECT_FALSE(WkRLst.UserClr);
    EXPECT_EQ(WkRLst.Verlauf, D.L.Verlauf);

    // Cancel restores the map style switched at once.
    TCfgWk E;
    // Must be set before Lese, which remembers the style that Abbrechen puts back.
    Wk2DOpt.WkStil = msBlockGrf;
    E.Lese(4, cUndef);
    E.SetzeStil(msIsoGrf);
    EXPECT_EQ(static_cast<int>(Wk2DOpt.WkStil), msIsoGrf);
    E.Abbrechen();
    EXPECT_EQ(static_cast<int>(Wk2DOpt.WkStil), msBlockGrf);
}

TEST_F(GrCfgWK, ChangeTestInItsOrder)
{
    struct Fall {
        const char* Was;
        void (*Aendern)(TCfgWk&, TCfgWkFelder&);
    };
    // Each case changes one thing only, in the globals, the working copy or the form's fields, so
    // a missing comparison shows up under its name.
    const Fall Faelle[] = {
        {"map option", [](TCfgWk&, TCfgWkFelder&) { Wk2DOpt.RasterId = 3; }},
        {"count", [](TCfgWk& D, TCfgWkFelder&) { D.L.Arr.pop_back(); }},
        {"bound", [](TCfgWk& D, TCfgWkFelder&) { D.L.SetRange(1, 4.002); }},
        {"gradient", [](TCfgWk& D, TCfgWkFelder&) { D.L.Verlauf[1] = 1; }},
        {"pen", [](TCfgWk&, TCfgWkFelder& F) { F.IsoWidth += 1; }},
        {"line colour", [](TCfgWk& D, TCfgWkFelder&) { D.L.AbsBemClr += 1; }},
        {"lower limit", [](TCfgWk&, TCfgWkFelder& F) { F.MaxTiefe = 9.9; }},
        {"area", [](TCfgWk& D, TCfgWkFelder&) { D.FwkRectB.x = 5; }},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Was);
        // The first case changes a global option, which must not carry over to the next.
        SetUp();
        TCfgWk D;
        D.Lese(4, cUndef);
        TCfgWkFelder F = Felder(D);
        // Without this check a difference that was there from the start would pass as the effect
        // of the change.
        EXPECT_FALSE(D.GetChanged(F));
        f.Aendern(D, F);
        EXPECT_TRUE(D.GetChanged(F));
    }
    // Within 0.001 a bound counts as unchanged.
    TCfgWk D;
    D.Lese(4, cUndef);
    D.L.SetRange(1, 4.0009);
    EXPECT_FALSE(D.GetChanged(Felder(D)));
}

TEST_F(GrCfgWK, GradientButtonsAndStandard)
{
    struct Fall {
        const char* Was;
        void (*Knopf)(TVerlauf&);
        TVerlauf Soll;
    };
    // "von oben" copies the upper colour of a block onto its lower one, "von unten" the reverse.
    // "kopieren" lets the lower block start with the colour in which the upper one ends, which
    // makes the transition smooth.
    const Fall Faelle[] = {
        {"von oben 1", [](TVerlauf& V) { VerlaufVonOben(V, 1); }, {{1, 1, 3, 4}}},
        {"von unten 1", [](TVerlauf& V) { VerlaufVonUnten(V, 1); }, {{2, 2, 3, 4}}},
        {"von oben 2", [](TVerlauf& V) { VerlaufVonOben(V, 2); }, {{1, 2, 3, 3}}},
        {"von unten 2", [](TVerlauf& V) { VerlaufVonUnten(V, 2); }, {{1, 2, 4, 4}}},
        {"kopieren", [](TVerlauf& V) { VerlaufKopieren(V); }, {{1, 2, 2, 4}}},
        {"tauschen 1", [](TVerlauf& V) { VerlaufTauschen(V, 1); }, {{2, 1, 3, 4}}},
        {"tauschen 2", [](TVerlauf& V) { VerlaufTauschen(V, 2); }, {{1, 2, 4, 3}}},
        {"Bloecke", [](TVerlauf& V) { VerlaufBloeckeTauschen(V); }, {{3, 4, 1, 2}}},
    };
    for (const Fall& f : Faelle) {
        TVerlauf V{{1, 2, 3, 4}};
        f.Knopf(V);
        EXPECT_EQ(V, f.Soll) << f.Was;
    }

    TCfgWk D;
    D.Lese(4, cUndef);
    D.L.Verlauf = TVerlauf{{1, 2, 3, 4}};
    // No standard in the settings file yet: "Standard laden" is offered.
    EXPECT_TRUE(D.StandardLadenMoeglich());
    EXPECT_TRUE(D.WiederherstellenMoeglich());
    D.StandardSetzen();
    // The default -1 differs from each expected value, so a missing key fails.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(CfgIni.ReadInteger("Verlauf", "Verlauf" + std::to_string(k), -1), k);
    EXPECT_FALSE(D.StandardLadenMoeglich());
    // Restoring brings the built-in colours, not the stored standard, so afterwards loading is
    // possible and restoring is not.
    D.Wiederherstellen();
    EXPECT_EQ(D.L.Verlauf, (TVerlauf{{0xFFE2C6, 0x753E0B, 0xC9EEC1, 0x124307}}));
    EXPECT_FALSE(D.WiederherstellenMoeglich());
    EXPECT_TRUE(D.StandardLadenMoeglich());
    D.StandardLaden();
    EXPECT_EQ(D.L.Verlauf, (TVerlauf{{1, 2, 3, 4}}));

    // Leaving the gradient page with a gradient not applied: Cancel keeps the page.
    P.Answers = {mrCancel, mrYes};
    EXPECT_FALSE(D.VorSeitenwechsel(2));
    EXPECT_TRUE(D.VorSeitenwechsel(2));
    EXPECT_TRUE(D.VerlAngew);
    EXPECT_EQ(D.FVerlauf, D.L.Verlauf);
    EXPECT_FALSE(D.L.UserClr);
    EXPECT_EQ(P.Shown.back(), "YesNoCancel: Der Verlauf wurde geändert. Änderungen auf Bereiche übertragen?");
}

TEST_F(GrCfgWK, DaysAndHours)
{
    // The flag stands for heights. Depths grow downwards, so with heights the well's value is the
    // smaller one and the two names change places.
    EXPECT_EQ(WkGrenzeBereichText("4,05", "8,31", false),
              "Der Wert muss zwischen Absenktiefe und Brunnentiefe liegen.\r\n4,05 < Gᵤ < 8,31");
    EXPECT_EQ(WkGrenzeBereichText("89,6", "93,8", true),
              "Der Wert muss zwischen Brunnentiefe und Absenktiefe liegen.\r\n89,6 < Gᵤ < 93,8");
    EXPECT_DOUBLE_EQ(WkTageZuStunden(2), 48);
    EXPECT_DOUBLE_EQ(WkStundenZuTage(12), 0.5);
    // An undefined time passes through as it is and is not multiplied by 24.
    EXPECT_EQ(WkTageZuStunden(cUndef), cUndef);
}

} // namespace
