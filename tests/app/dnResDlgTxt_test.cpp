/*
 * Checks the helpers behind toolbars, message boxes, tones, status texts, grid cells and the
 * search for a sibling program. Most tests run a table of cases through one function and compare
 * the result, with SCOPED_TRACE naming the failing row. The tone and program-location tests also
 * change process-wide state (the sounder, Cfg, the registry mapping, CfgIni), so they set it
 * before the calls and reset it at the end. Grid painting is checked without a screen, through the
 * operations that a recording canvas collects.
 */
#include "dnResDlgTxt.h"

#include "cmVCLBase.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

// Which buttons carry a standard hint: exact names only. The hint texts themselves are checked
// where the user reads them (the main window's toolbar in dnMain_test, the dialogs' toolbars).
TEST(DnResDlgTxt, ToolbarHintsByExactName)
{
    EXPECT_EQ(TBHintOf("TBApply"), "Speichern und schließen");
    // Near misses: another case, a trailing space, an unlisted name and an empty one. The lookup
    // must neither trim nor fold case.
    for (const char* name : {"tbApply", "TBApply ", "TBHilfe", ""})
        EXPECT_EQ(TBHintOf(name), "") << name;
}

TEST(DnResDlgTxt, NotesImageAndMethodNames)
{
    EXPECT_EQ(NotizenImgIdx(0), 10);
    EXPECT_EQ(NotizenImgIdx(-3), 10);
    EXPECT_EQ(NotizenImgIdx(1), 24);
    EXPECT_EQ(NotizenImgIdx(3), 24);

    struct Case {
        int art;
        bool weber, prefix;
        const char* text;
    };
    // The weber flag changes the text only for kinds 1 and 2. Kinds 3 and 4 show no "Reichweite: "
    // even with prefix set, and kinds outside 1 to 4 give an empty text.
    const Case cases[] = {
        {1, true, true, "Reichweite: Sichardt+Weber"},
        {1, false, true, "Reichweite: Sichardt"},
        {2, true, false, "Kussakin+Weber"},
        {2, false, false, "Kussakin"},
        {3, true, true, "Minimalreichweite"},
        {4, true, true, "konstante Reichweite"},
        {0, true, true, ""},
        {5, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        EXPECT_EQ(RwArtStr(c.art, c.weber, c.prefix), c.text);
    }
}

TEST(DnResDlgTxt, MessageBoxPosition)
{
    // Screen work area 1920 x 1040: a box of dw = 384 by dh = 156 must fit.
    const TPlRect primary{0, 0, 1920, 1040};
    const TPlRect second{1920, 0, 3840, 1080};
    struct Case {
        TPlPoint p;
        bool active;
        TPlRect area;
        TPlPoint expected;
    };
    // With an active form the point moves by +5 and -15, so 100,100 becomes 105,85, and is then
    // held inside the area. On the second monitor the limit comes from that area's right edge:
    // 3840 - 384 - 20 = 3436.
    const Case cases[] = {
        {{1800, 500}, false, primary, {1800, 500}}, // no active form: as given
        {{100, 100}, true, primary, {105, 85}},
        {{1800, 500}, true, primary, {1516, 485}}, // near the right edge: 1920 - 384 - 20
        {{100, 1000}, true, primary, {105, 874}},  // near the bottom: 1040 - 156 - 10
        {{3700, 50}, true, second, {3436, 35}},    // on the second monitor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.X << "," << c.p.Y);
        EXPECT_EQ(MsgPosCalc(c.p, c.active, 1920, 1040, c.area), c.expected);
    }
}

TEST(DnResDlgTxt, TonesOnlyWhenSwitchedOn)
{
    std::vector<std::pair<int, int>> tones;
    // The sounder holds a reference to the local vector, so it has to be removed before this test
    // returns.
    SetTonFunc([&](int hz, int ms) { tones.emplace_back(hz, ms); });
    ResetCfgGlobals();
    Cfg.GrfAllg.mitTon = false;
    Piep();
    PiepHoch();
    PiepWennTon();
    EXPECT_TRUE(tones.empty());
    Cfg.GrfAllg.mitTon = true;
    Piep();
    PiepHoch();
    PiepWennTon();
    EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{{750, 50}, {2000, 50}, {750, 50}}));
    SetTonFunc(nullptr);
    // mitTon is still on here, so the call gets past the switch and really meets the empty
    // sounder.
    PiepHoch(); // without a sounder nothing happens
    ResetCfgGlobals();
}

TEST(DnResDlgTxt, ProjectStatusTexts)
{
    struct Case {
        int panel;
        const char* text;
    };
    const Case cases[] = {{0, " frei"}, {1, " Spülfilter"},  {2, "NN"}, {3, "ee"},
                          {4, ""},      {5, " Baugrube.dnp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        EXPECT_EQ(PrjStatusText(c.panel, 1, 3, true, false, "/daten/projekte/Baugrube.dnp"), c.text);
    }
    // Both flags are swapped against the table, so panels 2 and 3 must change their letter case in
    // opposite directions.
    EXPECT_EQ(PrjStatusText(2, 1, 3, false, true, ""), "nn");
    EXPECT_EQ(PrjStatusText(3, 1, 3, false, true, ""), "EE");
    EXPECT_EQ(PrjStatusText(5, 1, 3, false, true, "C:\\Daten\\B.dnp"), " B.dnp");
    EXPECT_EQ(PrjStatusText(0, 9, 3, false, true, ""), " "); // damaged code: no name

    for (int what = 0; what <= 6; ++what)
        for (int panel = 0; panel <= 5; ++panel) {
            SCOPED_TRACE(testing::Message() << what << " " << panel);
            // Panel 4 is never written, so what = 4 writes nothing at all; 6 writes every other
            // panel.
            const bool expected = panel != 4 && (what == 6 || what == panel);
            EXPECT_EQ(PrjStatusWrites(what, panel), expected);
        }
}

TEST(DnResDlgTxt, GridCellPainting)
{
    struct Case {
        int row;
        TGridDrawState state;
        TColor back;
        bool bold;
    };
    const Case cases[] = {
        {0, gdFixed, clBtnFace, true},
        {1, gdFixed, clBtnFace, false}, // further fixed rows are regular
        {2, gdSelected, cGridSelColor, false},
        {2, gdSelected | gdFocused, cGridSelColor, false},
        {3, 0, clWindow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TPlRecCanvas cv;
        // Bold and italic are both preset: painting must set or clear bold per cell but leave
        // italic alone.
        cv.Font.Style = fsBold | fsItalic;
        DrawGridCellOn(cv, "Brunnen 1", c.row, {10, 20, 110, 44}, c.state);
        // Has to stop the test on a mismatch, because the lines below index Ops[0] and Ops[1].
        ASSERT_EQ(cv.Ops.size(), 2u);
        EXPECT_EQ(cv.Ops[0].Kind, opFillRect);
        EXPECT_EQ(cv.Ops[0].Rect, (TPlRect{10, 20, 110, 44}));
        EXPECT_EQ(cv.Ops[0].Brush.Color, c.back);
        EXPECT_EQ(cv.Ops[1].Kind, opTextOut);
        // The text starts 6 right of and 4 below the cell corner: 10 + 6 and 20 + 4.
        EXPECT_EQ(cv.Ops[1].Pts[0], (TPlPoint{16, 24}));
        EXPECT_EQ(cv.Ops[1].Text, "Brunnen 1");
        EXPECT_EQ(cv.Ops[1].Font.Color, clWindowText);
        EXPECT_EQ((cv.Ops[1].Font.Style & fsBold) != 0, c.bold);
        EXPECT_TRUE(cv.Ops[1].Font.Style & fsItalic);
    }
    // The cases compare with the constant by name, so its actual value is pinned here.
    EXPECT_EQ(cGridSelColor, RGBColor(153, 209, 255));
}

TEST(DnResDlgTxt, SiblingProgramLocation)
{
    // The process id keeps parallel test runs out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("drn_flox_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "reg");
    fs::create_directories(dir / "ini");
    fs::create_directories(dir / "leer");
    std::ofstream(dir / "reg/Flox.exe") << "x";
    std::ofstream(dir / "ini/Flox.exe") << "x";
    const std::string regFile = (dir / "registry.ini").string();
    auto setReg = [&](const std::string& pfad) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the lookup. The mapping is set only once, so the value must be read afresh for each
        // case.
        std::ofstream(regFile, std::ios::trunc) << "[Software\\Ostrel-Software\\Flox]\nPfad=" << pfad << "\n";
    };
    SetRegistryFile(HKEY_CURRENT_USER, regFile);
    ResetIniGlobals();

    struct Case {
        const char* what;
        std::string reg, ini, expected;
    };
    const std::string r = (dir / "reg").string(), i = (dir / "ini").string(), l = (dir / "leer").string();
    const Case cases[] = {
        {"registry first", r, i, r + "/Flox.exe"},
        {"registry folder without the program: settings", l, i, i + "/Flox.exe"},
        {"no registry value: settings", "", i + "/", i + "/Flox.exe"},
        {"settings folder without the program", "", l, ""},
        {"nothing known", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setReg(c.reg);
        CfgIni.WriteString("Optionen", "Flox", c.ini);
        EXPECT_EQ(FloxExePfad(), c.expected);
    }
    // Takes the global registry mapping off the temporary file before its folder is deleted, so
    // that later tests do not depend on it.
    SetRegistryFile(HKEY_CURRENT_USER, "");
    ResetIniGlobals();
    fs::remove_all(dir);
}
