/*
 * Checks the rules behind the main window without opening one: when a project may be left, what is
 * enabled, what follows from a change of type, and what a new project starts with. The leaving
 * rule gets its inputs and two callbacks as arguments and touches no global here. The other tests
 * share the globals Prj, Cfg, DpLst, GrfOpt and the object lists, so their fixture resets these
 * around each test. Most cases are table rows that set a state, make one call and compare the
 * result, with the row named in the failure text.
 */
#include "dnMainRegeln.h"
#include "tsGlobale.h"

#include "cmMathe.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grTypes.h"
#include "lexBasis.h"
#include "plPrompt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// ---------------------------------------------------------------------------------------------
// Leaving a project
// ---------------------------------------------------------------------------------------------

TEST(DnMainRegeln, LeavingAProjectAsksSavesOrStays)
{
    using A = TVerlassen;
    // Rows with this value expect no question, so the callback that would return it is not run.
    constexpr int kein = 0; // no answer expected
    struct TFall {
        A Anlass;
        bool Changed, Force, Name;
        int Antwort;      // what the user answers when asked
        bool SpeichernOk; // what the save gives
        bool Gefragt, Gespeichert, Weiter;
    };
    // A forced opening with a name saves silently, but only if something changed. Without a name,
    // force still leads to the question. Neu asks for every changed project, whatever force and
    // name say. Schliessen saves a changed, named project without asking, and with force even an
    // unchanged one. A failed save means staying: row 3 saves, gets false and expects Weiter
    // false. An answer other than yes or no, such as mrOk in the last row, counts as cancel.
    const TFall faelle[] = {
        // open, recent entry, hand-over
        {A::Oeffnen, false, true, true, kein, true, false, false, true},
        {A::Oeffnen, true, true, true, kein, true, false, true, true},
        {A::Oeffnen, true, true, true, kein, false, false, true, false},
        {A::Oeffnen, true, false, true, mrYes, true, true, true, true},
        {A::Oeffnen, true, false, true, mrYes, false, true, true, false},
        {A::Oeffnen, true, false, true, mrNo, true, true, false, true},
        {A::Oeffnen, true, false, true, mrCancel, true, true, false, false},
        {A::Oeffnen, true, true, false, mrYes, true, true, true, true},
        // new project: a changed project is always asked for, also one that was never saved
        {A::Neu, false, true, true, kein, true, false, false, true},
        {A::Neu, true, false, false, mrNo, true, true, false, true},
        {A::Neu, true, false, false, mrCancel, true, true, false, false},
        {A::Neu, true, false, false, mrYes, false, true, true, false},
        {A::Neu, true, true, true, mrNo, true, true, false, true},
        // closing
        {A::Schliessen, false, false, true, kein, true, false, false, true},
        {A::Schliessen, false, true, true, kein, true, false, true, true},
        {A::Schliessen, false, true, false, mrNo, true, true, false, true},
        {A::Schliessen, true, false, true, kein, false, false, true, false},
        {A::Schliessen, true, false, false, mrYes, false, true, true, false},
        {A::Schliessen, true, false, false, mrYes, true, true, true, true},
        {A::Schliessen, true, false, false, mrNo, true, true, false, true},
        {A::Schliessen, true, false, false, mrCancel, true, true, false, false},
        {A::Schliessen, true, false, false, mrOk, true, true, false, false},
    };
    int zeile = 0;
    for (const TFall& f : faelle) {
        // Counts from 1, so "row 4" in a failure is the fourth data row, comment lines not
        // counted.
        ++zeile;
        int fragen = 0;
        int speichern = 0;
        TVerlassenAktionen a;
        // Calls are counted instead of flagged, so asking twice fails just as not asking does.
        a.Frage = [&] {
            ++fragen;
            return f.Antwort;
        };
        a.Speichern = [&] {
            ++speichern;
            return f.SpeichernOk;
        };
        const bool weiter = ProjektVerlassen(f.Anlass, f.Changed, f.Force, f.Name, a);
        EXPECT_EQ(fragen, f.Gefragt ? 1 : 0) << "row " << zeile;
        EXPECT_EQ(speichern, f.Gespeichert ? 1 : 0) << "row " << zeile;
        EXPECT_EQ(weiter, f.Weiter) << "row " << zeile;
    }
}

// ---------------------------------------------------------------------------------------------
// Enabling
// ---------------------------------------------------------------------------------------------

class DnMainProjekt : public ::testing::Test {
  protected:
    // Prj, Cfg and the lists outlive a test. Resetting before and after keeps the tests
    // independent of their order and leaves nothing behind for other fixtures.
    void SetUp() override { ResetAlleGlobale(); }
    void TearDown() override { ResetAlleGlobale(); }

    // A project of aquifer type 1 with deep wells and every value the graphic needs.
    static TPrj Vollstaendig()
    {
        // Works on a copy, so a row may change its project freely while the global Prj keeps its
        // start state.
        TPrj P = Prj;
        P.Opt.BrT = 1;
        P.Opt.mitNN = false;
        P.GwL.GwT = 1;
        P.GwL.kd.k = 1e-4;
        P.BrAnl.dBr = 0.3;
        P.BrAnl.hTa = 12;
        P.BauGr.hAbs = 4;
        return P;
    }
};

// Each row starts from the complete project and applies its own change, so a differing flag can be
// traced to that change.
TEST_F(DnMainProjekt, EnablingFollowsTheProjectData)
{
    struct TFall {
        const char* Was;
        std::function<void(TPrj&)> Setze;
        bool Loeschen, GwA, Grafik, VDim;
        int Img;
    };
    // Graphic and vertical dimensions are enabled independently. Without hAbs the graphic goes and
    // VDim stays, while heights above datum with TSp = 2 but no OkG lose VDim and keep the
    // graphic; OkG = 100 brings it back. Aquifer type 5 needs ku.kWk.k for both. Deleting needs a
    // file name, and the image is 24 with notes and 10 without. PrjArt = 1 switches off all four
    // flags.
    const TFall faelle[] = {
        {"complete, unnamed", [](TPrj&) {}, false, true, true, true, 10},
        {"named, with notes",
         [](TPrj& P) {
             P.FN = "/p/a.dnp";
             P.Notizen = {"x"};
         },
         true, true, true, true, 24},
        {"no drawdown target", [](TPrj& P) { P.BauGr.hAbs = cUndef; }, false, true, false, true, 10},
        {"heights without ground level",
         [](TPrj& P) {
             P.Opt.mitNN = true;
             P.GwL.TSp = 2;
         },
         false, true, true, false, 10},
        {"heights with both levels",
         [](TPrj& P) {
             P.Opt.mitNN = true;
             P.GwL.OkG = 100;
             P.GwL.TSp = 2;
         },
         false, true, true, true, 10},
        {"slots without aquiclude",
         [](TPrj& P) {
             P.Opt.BrT = 4;
             P.SiAnl.BrS = 0.5;
             P.SiAnl.hTa = 3;
         },
         false, true, false, true, 10},
        {"layered without the well-zone k", [](TPrj& P) { P.GwL.GwT = 5; }, false, true, false, false, 10},
        {"layered complete",
         [](TPrj& P) {
             P.GwL.GwT = 5;
             P.GwL.ku.kWk.k = 2e-4;
         },
         false, true, true, true, 10},
        {"other project kind", [](TPrj& P) { P.Opt.PrjArt = 1; }, false, false, false, false, 10},
    };
    for (const TFall& f : faelle) {
        TPrj P = Vollstaendig();
        f.Setze(P);
        const TMainFreigabe r = MainFreigabe(P);
        EXPECT_EQ(r.PrjLoeschen, f.Loeschen) << f.Was;
        EXPECT_EQ(r.GwA, f.GwA) << f.Was;
        EXPECT_EQ(r.Grafik, f.Grafik) << f.Was;
        EXPECT_EQ(r.VDim, f.VDim) << f.Was;
        EXPECT_EQ(r.NotizenImg, f.Img) << f.Was;
    }
}

// ---------------------------------------------------------------------------------------------
// Type choice
// ---------------------------------------------------------------------------------------------

TEST_F(DnMainProjekt, SlotsToDeepWellsReinitialisesDimensioningPointsAndMarksTheSurcharge)
{
    Prj.Opt.BrT = 4;
    Prj.GwL.GwT = 1;
    // This value has to survive the change from slots to deep wells. In the next test the changes
    // from 1 to 3 and from 1 to 4 clear it.
    Prj.BauGr.zuUnvk = 15;
    Prj.BrAnl.dBr = 0.3;
    DpLst->AbsBem = 3.5;
    // Both switches are set in the settings, not in the project, so finding them in Prj.BauGr
    // afterwards shows that the change copied them over.
    Cfg.Prj.mitWeber = true;
    Cfg.Prj.mitWeyrauch = true;
    Cfg.GrfAllg.dBrGr = 1.25;

    // The new type must be in Prj before the call: TypWahlFolgen gets the old types as arguments
    // and finds the new ones in the project. The aquifer type is passed as 1, its current value,
    // so just the installation type counts as changed.
    Prj.Opt.BrT = 1;
    TypWahlFolgen(Prj, 4, 1);
    EXPECT_TRUE(Prj.Changed);
    EXPECT_EQ(Prj.BrAnl.BrT, 1);
    EXPECT_TRUE(Prj.BrAnl.getInfo(TBrAnl::infoUnvkEingabe));
    EXPECT_EQ(Prj.BauGr.zuUnvk, 15);
    EXPECT_EQ(DpLst->AbsBem, 0) << "the dimensioning points start anew";
    EXPECT_TRUE(Prj.BauGr.mitWeber && Prj.BauGr.mitWeyrauch);
    EXPECT_EQ(Prj.BrAnl.cRwSi, Cfg.Konst.cRwTBr);
    // Deep wells without vacuum take the drilled diameter of 0.3 as their effective one.
    EXPECT_EQ(Prj.BrAnl.dBrWi, 0.3);
    EXPECT_EQ(Prj.BrAnl.dBrGr, 1.25);
    EXPECT_EQ(GrfOpt.dBrGrGrf, 1.25) << "the graphic options take the new well distance";
}

// Goes through changes of installation type and checks the effective diameter, the surcharge and,
// for slots, the defaults that replace the well data.
TEST_F(DnMainProjekt, InstallationTypeDefaults)
{
    struct TFall {
        std::uint8_t Alt, Neu;
        double dBr, pu;
        double dBrWi; // expected effective diameter
        bool zuUnvkUndef;
    };
    // Vacuum deep wells of 0.2 m at 0.5 bar: 2 * 0.1 * 0.5 / 0.049 = 2.0408163265306 m.
    const TFall faelle[] = {
        {1, 3, 0.2, cUndef, 0.2, true},
        {1, 2, 0.2, 0.5, 2.0408163265306, false},
        {3, 2, 0.2, cUndef, cUndef, false},
        {1, 4, 0.2, cUndef, cUndef, true},
    };
    for (const TFall& f : faelle) {
        // The fixture resets once per test, not per row. Without this call, values from the
        // previous row would leak into the next.
        SetUp();
        Prj.Opt.BrT = f.Alt;
        Prj.BrAnl.BrT = f.Alt;
        // A method other than 0 is needed at the start, or the check that type 3 clears it would
        // pass without any effect of the call.
        Prj.BrAnl.setUnvkArt(2);
        Prj.BrAnl.dBr = f.dBr;
        // Starts undefined, so a number found later must come from the call. From 1 to 3 it
        // becomes dBr = 0.2; from 3 to 2 without a pressure pu it has to remain undefined.
        Prj.BrAnl.dBrWi = cUndef;
        Prj.BrAnl.pu = f.pu;
        Prj.BauGr.zuUnvk = 10;
        Prj.SiAnl.Info = 96;
        Prj.Opt.BrT = f.Neu;
        TypWahlFolgen(Prj, f.Alt, Prj.GwL.GwT);
        const std::string was = std::to_string(f.Alt) + " -> " + std::to_string(f.Neu);
        // Undefined is a marker and not a measured value, so it is tested with istBad and not by a
        // numeric tolerance.
        if (istBad(f.dBrWi)) {
            EXPECT_TRUE(istBad(Prj.BrAnl.dBrWi)) << was;
        }
        else {
            EXPECT_NEAR(Prj.BrAnl.dBrWi, f.dBrWi, 1e-12) << was;
        }
        EXPECT_EQ(istBad(Prj.BauGr.zuUnvk), f.zuUnvkUndef) << was;
        if (f.Neu == 3) {
            EXPECT_EQ(Prj.BrAnl.getUnvkArt(), 0) << "method cleared";
        }
        // Slots have no well diameter to derive, so their row checks the slot defaults instead:
        // cleared Info, range type 1, well distance 0, constants from Cfg.Konst and Weber off in
        // both the project and the dimensioning points.
        if (f.Neu == 4) {
            EXPECT_EQ(Prj.SiAnl.Info, 0);
            EXPECT_EQ(Prj.BauGr.RwArt, 1);
            EXPECT_EQ(Prj.BrAnl.dBrGr, 0);
            EXPECT_EQ(Prj.BauGr.cSohle, Cfg.Konst.cSohle);
            EXPECT_EQ(Prj.BrAnl.cRwSi, Cfg.Konst.cRwSiSchl);
            EXPECT_FALSE(Prj.BauGr.mitWeber || DpLst->mitWeber);
        }
        else {
            EXPECT_EQ(Prj.BrAnl.BrT, f.Neu) << was;
        }
    }
}

// Changes the aquifer type from 3 to each type in the table. Types 1 and 5 take the storage
// coefficient and minimum time for free aquifers (0.2 and 86400), types 2 and 4 those for confined
// ones (0.001 and 3600).
TEST_F(DnMainProjekt, AquiferTypeDefaultsAndEffectiveThickness)
{
    Cfg.Konst.cpFrei = 0.2;
    Cfg.Konst.cpGesp = 0.001;
    Cfg.Konst.tMinRwFrei = 86400;
    Cfg.Konst.tMinRwGesp = 3600;
    struct TFall {
        std::uint8_t GwT;
        double hTa;
        double p, tMin;
    };
    const TFall faelle[] = {
        {1, cUndef, 0.2, 86400}, {2, 8, 0.001, 3600}, {4, 8, 0.001, 3600}, {5, 8, 0.2, 86400}};
    for (const TFall& f : faelle) {
        Prj.Opt.BrT = 1;
        // Type 3 is the old type in each row and appears in no row as the new one, so every row is
        // a real change.
        Prj.GwL.GwT = 3;
        Prj.GwL.TSt = 20;
        Prj.GwL.kd.m = 10;
        Prj.GwL.ku.m = 2;
        // An obviously foreign thickness: if 99 is still there afterwards, the call did not
        // recompute it. That is expected only for the row without an installation depth.
        Prj.GwL.mEff = 99;
        Prj.GwL.ku.Info = 16;
        Prj.GwL.kd.Info = 128;
        Prj.BrAnl.hTa = f.hTa;
        Prj.GwL.GwT = f.GwT;
        TypWahlFolgen(Prj, 1, 3);
        EXPECT_EQ(Prj.GwL.p, f.p) << int(f.GwT);
        EXPECT_EQ(Prj.GwL.tMinRw, f.tMin) << int(f.GwT);
        EXPECT_EQ(Prj.GwL.ku.Info, 0);
        EXPECT_EQ(Prj.GwL.kd.Info, 0);
        if (istBad(f.hTa)) {
            EXPECT_EQ(Prj.GwL.mEff, 99) << "no installation depth: the thickness stays";
        }
        else {
            // The expected value comes from get_mEff itself after the change, so this checks that
            // the result is stored for the new type, not the formula.
            EXPECT_EQ(Prj.GwL.mEff, Prj.GwL.get_mEff(f.hTa, false)) << int(f.GwT);
        }
        // The layered type also records an origin for the k of the well zone, with different codes
        // for the upper and the lower layer.
        if (f.GwT == 5) {
            EXPECT_EQ(Prj.GwL.ku.kWk.Herk, 16);
            EXPECT_EQ(Prj.GwL.kd.kWk.Herk, 1);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// A new project
// ---------------------------------------------------------------------------------------------

TEST_F(DnMainProjekt, NewProjectDropsThePlanViewObjectsAndTakesTheSettings)
{
    // Stands in for the user during the test. Its list of shown prompts must still be empty at the
    // end, so creating a new project may not ask or report anything.
    TScriptedPrompt prompt;
    TPromptGuard g(prompt);
    // The folder and language of the print texts are set before the new project is made, because
    // its preliminary remarks are expected to be filled.
    DruckTxtDir = std::string(DRN_TEST_DATA) + "/drucktext/";
    SetzeDruckTextDateien("de");

    Prj.FN = "/p/alt.dnp";
    Prj.Changed = true;
    Prj.Notizen = {"alt"};
    KpLst->Add(std::make_unique<TKPnt>());
    // The tens digit is the installation type and the units digit the aquifer type: 41 gives BrT
    // 4, slots, which is why a TSiBrLst is expected below.
    Cfg.Prj.BrTGwT = 41;
    Cfg.GrfAllg.UserFontName = "DejaVu Sans";
    Cfg.GrfAllg.UserFontSize = 14;

    NeuesPrjDaten();
    EXPECT_TRUE(Prj.FN.empty());
    EXPECT_FALSE(Prj.Changed);
    EXPECT_TRUE(Prj.Notizen.empty());
    EXPECT_EQ(Prj.Opt.BrT, 4);
    EXPECT_EQ(Prj.BauGr.RwArt, 1);
    EXPECT_FALSE(Prj.VBem.empty()) << "the standard preliminary remarks";
    EXPECT_TRUE(KpLst->istLeer());
    // The list object itself is replaced to suit the type, so its class is checked and not just
    // its content.
    ASSERT_NE(dynamic_cast<TSiBrLst*>(BrLst.get()), nullptr) << "a slot list for slots";
    EXPECT_EQ(GrfOpt.UserFont.Name, "DejaVu Sans");
    EXPECT_EQ(GrfOpt.UserFont.Size, 14);
    EXPECT_TRUE(prompt.Shown.empty());
    ResetLexGlobals();
}

} // namespace
