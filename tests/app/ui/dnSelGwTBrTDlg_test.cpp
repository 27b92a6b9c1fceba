/*
 * Tests the dialog that chooses a well installation and an aquifer surface, both passed as small
 * number codes. A table of cases drives it through a scripted runner: note the state at opening,
 * click radio buttons, note the state again, then leave by OK, Cancel or Escape. What counts is
 * which buttons lock each other, when the two codes are written back, and that the result is true
 * just for an OK that changed something. A second test shows the dialog directly to check help,
 * hints and captions.
 */
#include "dnSelGwTBrTDlg.h"

#include "dnDlgTestHilfe.h"

#include <QAction>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Enabled buttons as text: installation codes, "/", aquifer codes.
std::string Enabled(const TSelGwTBrTDlg& d)
{
    // The codes come from the "Tag" property of the buttons, and a disabled button leaves its
    // digit out. "123/12345" therefore means that installation 4, the slots, is locked while the
    // five surfaces can be chosen.
    std::string s;
    for (QRadioButton* rb : {d.TiefBrRB, d.VTiefBrRB, d.VlanzRB, d.SiSchlRB, d.BerBrRB})
        if (rb->isEnabled()) s += std::to_string(rb->property("Tag").toInt());
    s += "/";
    for (QRadioButton* rb : {d.freiRB, d.gespRB, d.gespFreiRB, d.haGespRB, d.ZuStrSchRB})
        if (rb->isEnabled()) s += std::to_string(rb->property("Tag").toInt());
    return s;
}

class DnSelGwTBrTDlg : public ::testing::Test {
  protected:
    void SetUp() override { EnsureDlgApp(); }
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
};

TEST_F(DnSelGwTBrTDlg, ChoosingThroughTheDialog)
{
    // The locks work both ways. With installation 4 selected, surfaces 4 and 5 are disabled,
    // giving "1234/123"; with surface 4 selected, installation 4 is disabled, giving "123/12345".
    // In the fourth case the click on SiSchlRB locks haGespRB, so the next click does nothing and
    // gespRB takes effect: the codes end as 4 and 2. With a project kind other than 0, even an OK
    // after a click changes nothing.
    struct {
        const char* Name;
        std::uint8_t BrT, GwT, PrjArt;
        const char* EnabledAtOpen;
        std::vector<const char*> Clicks; // radio buttons by name, in order
        const char* Close;               // "OK", "Cancel" or "Esc"
        const char* EnabledAtClose;
        bool Result;
        int BrTAfter, GwTAfter;
    } cases[] = {
        {"Schlitze frei, OK ohne Änderung", 4, 1, 0, "1234/123", {}, "OK", "1234/123", false, 4, 1},
        {"halbgespannt, dann frei", 1, 4, 0, "123/12345", {"freiRB"}, "OK", "1234/12345", true, 1, 1},
        {"Übergang lässt Schlitze gesperrt",
         1,
         4,
         0,
         "123/12345",
         {"gespFreiRB", "SiSchlRB"},
         "OK",
         "123/12345",
         true,
         1,
         3},
        {"Schlitze und gespannt",
         1,
         1,
         0,
         "1234/12345",
         {"SiSchlRB", "haGespRB", "gespRB"},
         "OK",
         "1234/123",
         true,
         4,
         2},
        {"Abbrechen verwirft",
         1,
         1,
         0,
         "1234/12345",
         {"VlanzRB", "gespRB"},
         "Cancel",
         "1234/12345",
         false,
         1,
         1},
        {"Esc verwirft", 2, 2, 0, "1234/12345", {"SiSchlRB"}, "Esc", "1234/123", false, 2, 2},
        // The pumping well cannot be chosen here: no installation is selected, and OK keeps type 7.
        {"Förderbrunnen, nur Oberfläche", 7, 1, 0, "1234/12345", {"gespRB"}, "OK", "1234/12345", true, 7, 2},
        {"Förderbrunnen unverändert", 7, 1, 0, "1234/12345", {}, "OK", "1234/12345", false, 7, 1},
        {"Förderbrunnen nicht wählbar", 1, 1, 0, "1234/12345", {"BerBrRB"}, "OK", "1234/12345", false, 1, 1},
        {"andere Projektart", 1, 1, 1, "1234/12345", {"gespRB"}, "OK", "1234/12345", false, 1, 1},
    };
    for (const auto& c : cases) {
        std::string atOpen, atClose, checkedAtOpen;
        // Runs inside ExecSelGwTBrTDlg below, so it may write to the locals of this round. The
        // opening state has to be noted before the clicks, as they change the locks.
        FRunner.FormActions.push_back([&](QDialog& f) {
            auto& d = static_cast<TSelGwTBrTDlg&>(f);
            atOpen = Enabled(d);
            checkedAtOpen =
                std::to_string(CheckedTag(d.BrTPan)) + "/" + std::to_string(CheckedTag(d.gwaGwTPan));
            for (const char* n : c.Clicks)
                d.findChild<QRadioButton*>(QString::fromLatin1(n))->click(); // a disabled button ignores it
            atClose = Enabled(d);
            if (std::string(c.Close) == "OK")
                d.TBApply->trigger();
            else if (std::string(c.Close) == "Cancel")
                d.TBExit->trigger();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
            // Whichever way it was left, the dialog has to be closed by now; nothing after this
            // point would close it.
            EXPECT_FALSE(d.isVisible()) << c.Name;
            return TScriptedDialogRunner::cFormResult;
        });
        // The function writes its outcome through these variables, so copies are passed and the
        // table stays as it is.
        std::uint8_t BrT = c.BrT, GwT = c.GwT;
        EXPECT_EQ(ExecSelGwTBrTDlg(BrT, GwT, c.PrjArt), c.Result) << c.Name;
        EXPECT_EQ(atOpen, c.EnabledAtOpen) << c.Name;
        EXPECT_EQ(atClose, c.EnabledAtClose) << c.Name;
        // A group without a selected button counts as -1. Installation 7 with surface 1 thus gives
        // "-1/1", and another project kind leaves both groups empty, "-1/-1".
        const std::string expChecked =
            c.PrjArt != 0 ? "-1/-1"
                          : (c.BrT == 7 ? "-1" : std::to_string(c.BrT)) + "/" + std::to_string(c.GwT);
        EXPECT_EQ(checkedAtOpen, expChecked) << c.Name;
        EXPECT_EQ(BrT, c.BrTAfter) << c.Name;
        EXPECT_EQ(GwT, c.GwTAfter) << c.Name;
    }
    ASSERT_FALSE(FRunner.Forms.empty());
    EXPECT_EQ(FRunner.Forms.front().toStdString(), "Brunnen und Oberfläche wählen");
}

TEST_F(DnSelGwTBrTDlg, HelpKeepsTheDialogOpenAndLooksRight)
{
    // Built directly instead of through ExecSelGwTBrTDlg, so show() returns at once and the test
    // can look at the dialog while it is open.
    TSelGwTBrTDlg d(4, 2, 0);
    d.show();
    d.TBHilfe->trigger();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(FRunner.HelpRequests, std::vector<int>{211});
    EXPECT_EQ(d.TBApply->toolTip().toStdString(), "Speichern und schließen");
    EXPECT_EQ(d.TBExit->toolTip().toStdString(), "Schließen ohne zu speichern");
    std::vector<std::string> captions;
    // findChildren follows the order in which the buttons were added to their parents, so the
    // expected list fixes the sequence as well as the captions and their shortcut letters.
    for (QRadioButton* rb : d.findChildren<QRadioButton*>())
        captions.push_back(rb->text().toStdString());
    EXPECT_EQ(captions,
              (std::vector<std::string>{"&Tiefbrunnen", "&Vakuumtiefbrunnen", "&Spülfilter",
                                        "S&ickerschlitze", "&Förderbrunnen", "&frei", "&gespannt",
                                        "Überga&ng: gesp.-frei", "ha&lbgespannt", "schichtenw. Zuströmung"}));
    EXPECT_FALSE(SaveScreenshot(&d, QStringLiteral("SelGwTBrTDlg")).isEmpty());
}

} // namespace
