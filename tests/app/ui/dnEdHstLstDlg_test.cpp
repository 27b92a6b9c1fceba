/*
 * Drives the dialog that manages the recent project list against a real list, a real menu and
 * files in a temporary folder. A test first fills the list, then Run queues the user's steps and
 * opens the dialog, whose return value is true after OK, even if nothing was deleted, and false
 * after Cancel or Escape. Whether a file exists decides its mark, its colour and whether it counts
 * as invalid, so the folder is as much test data as the list. What remains in the list and the
 * menu is compared after the dialog has closed.
 */
#include "dnEdHstLstDlg.h"

#include "cmHstLstMenu.h"
#include "dnDlgTestHilfe.h"
#include "plControls.h"
#include "plRecCanvas.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TNames = std::vector<std::string>;

class DnEdHstLstDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so the template has to be a writable string.
        std::string tmpl = (fs::temp_directory_path() / "dnEdHstLstDlg_XXXXXX").string();
        FDir = ::mkdtemp(tmpl.data());
        // Two ordinary entries that the handling of the recent files has to leave alone.
        FMenu.addAction(QStringLiteral("Öffnen..."));
        FMenu.addAction(QStringLiteral("Beenden"));
    }
    void TearDown() override { fs::remove_all(FDir); }

    // The list newest first: "a+" an existing file a.dnp, "b" a missing b.dnp.
    void Fill(const TNames& newestFirst)
    {
        // Added from the back, since the entry added last becomes the first of the list.
        for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
            std::string n = *it;
            const bool da = n.back() == '+';
            if (da) n.pop_back();
            const std::string fn = (FDir / (n + ".dnp")).string();
            // The temporary stream closes at the end of the statement, so the file is complete
            // before its name enters the list.
            if (da) std::ofstream(fn) << "[Projekt]\r\n";
            FLst.AddItem(fn);
        }
    }
    // Reduces the paths to names such as "a", since the folder name differs from run to run.
    TNames Short() const
    {
        TNames r;
        for (const std::string& s : FLst.Items())
            r.push_back(fs::path(s).stem().string());
        return r;
    }
    TNames MenuTexts() const
    {
        TNames r;
        for (QAction* a : FMenu.actions())
            r.push_back(a->isSeparator() ? "-" : a->text().toStdString());
        return r;
    }
    bool Run(std::function<void(TEdHstLstDlg&)> action)
    {
        // The action is copied into the queued lambda. cFormResult leaves the result to the way
        // the steps close the dialog, so each action has to end with TBApply, TBExit or Escape.
        FRunner.FormActions.push_back([action](QDialog& f) {
            action(static_cast<TEdHstLstDlg&>(f));
            return TScriptedDialogRunner::cFormResult;
        });
        return ExecEdHstLstDlg(FLst, FLst.Count() ? FLst[0] : std::string());
    }
    // Column 0 is the fixed number column, so the selection goes to column 1.
    static void Select(TEdHstLstDlg& d, int row) { d.StrGrid->setCurrentCell(row, 1); }

    // Members are initialised in the order of declaration and before SetUp runs, and a QMenu needs
    // the application, so this has to stay above FMenu.
    bool FApp = (EnsureDlgApp(), true); // before the first widget
    fs::path FDir;
    QMenu FMenu;
    THistQMenu FHistMenu{&FMenu};
    // Declared after FHistMenu and so destroyed before it: a menu attached with SetMenu is still
    // alive while the list goes.
    TRecentList FLst{10, 0, 110, nullptr};
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
};

TEST_F(DnEdHstLstDlg, TableShowsEntriesAndMarksMissingFilesRed)
{
    Fill({"a+", "b", "c+"});
    EXPECT_FALSE(Run([&](TEdHstLstDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Projektliste verwalten");
        TPlStringGrid& g = *d.StrGrid;
        // Three entries and the title row.
        ASSERT_EQ(g.RowCount(), 4);
        const TNames erwartet[] = {
            {"Nr", "Vhd?", "Pfad"}, {"1", "✓", FLst[0]}, {"2", "✗", FLst[1]}, {"3", "✓", FLst[2]}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(g.Cell(c, r).toStdString(), erwartet[r][static_cast<std::size_t>(c)])
                    << r << "/" << c;
        EXPECT_EQ(g.currentRow(), 1);

        // Painting: only the text of the missing file's row is drawn a second time, red, one pixel lower.
        for (int r = 1; r < 4; ++r)
            for (int c = 0; c < 3; ++c) {
                // A new canvas for each cell, so the texts counted below belong to that cell
                // alone.
                TPlRecCanvas cv;
                // The handler is called directly with a cell at 10, 20; the text is expected 6
                // pixels to the right and 4 below, at 16, 24.
                g.OnDrawCell(g, cv, c, r, TPlRect{10, 20, 110, 40},
                             c == 0 ? TGridDrawState{gdFixed} : TGridDrawState{0});
                const auto texte = cv.OfKind(opTextOut);
                // Row 2 is the missing "b"; its number in column 0 stays plain.
                const bool rot = r == 2 && c > 0;
                ASSERT_EQ(texte.size(), rot ? 2u : 1u) << r << "/" << c;
                EXPECT_EQ(texte[0]->Pts[0], (TPlPoint{16, 24}));
                if (rot) {
                    // The red share is the lowest byte here: FF red, with 6F for green and blue.
                    EXPECT_EQ(texte[1]->Font.Color, 0x6F6FFF);
                    EXPECT_EQ(texte[1]->Pts[0], (TPlPoint{16, 25}));
                    EXPECT_EQ(texte[1]->Text, g.Cell(c, r).toStdString());
                }
            }
        d.TBExit->trigger();
    }));
}

TEST_F(DnEdHstLstDlg, DeletingRows)
{
    // The newest entry is protected only while its file exists: Löschen on row 1 does nothing for
    // "a+" but removes a missing "a". In the last case row 3 goes first, the selection moves to
    // row 2, and the second click removes "b", leaving "a".
    struct {
        const char* Name;
        TNames Liste;
        int Zeile;                       // selected row, 0: as the dialog opens
        std::vector<const char*> Tasten; // buttons by their text, "Entf" the Del key
        TNames Danach;
    } cases[] = {
        {"erster vorhanden: Löschen tut nichts", {"a+", "b+", "c"}, 1, {"Löschen"}, {"a", "b", "c"}},
        {"zweite Zeile", {"a+", "b+", "c"}, 2, {"Löschen"}, {"a", "c"}},
        {"Entf-Taste", {"a+", "b+", "c"}, 3, {"Entf"}, {"a", "b"}},
        {"erster fehlt", {"a", "b+"}, 1, {"Löschen"}, {"b"}},
        {"ungültige", {"a", "b+", "c"}, 0, {"Ungültige löschen"}, {"b"}},
        {"alle", {"a+", "b"}, 0, {"Liste leeren"}, {}},
        // After a delete the selection moves to the new last row.
        {"zweimal die letzte", {"a+", "b+", "c+"}, 3, {"Löschen", "Löschen"}, {"a"}},
    };
    for (const auto& c : cases) {
        // List and folder both start empty for each case; a leftover b.dnp from an earlier case
        // would turn a missing file into an existing one.
        FLst.Clear();
        for (const auto& e : fs::directory_iterator(FDir))
            fs::remove(e.path());
        Fill(c.Liste);
        int zeilen = -1;
        EXPECT_TRUE(Run([&](TEdHstLstDlg& d) {
            if (c.Zeile > 0) Select(d, c.Zeile);
            for (const char* t : c.Tasten)
                if (std::string(t) == "Entf")
                    QTest::keyClick(d.StrGrid, Qt::Key_Delete);
                else
                    EXPECT_TRUE(ClickButton(d.BottomPan, QString::fromUtf8(t))) << t;
            // Read before OK closes the dialog, to show that the table follows each deletion at
            // once.
            zeilen = d.StrGrid->RowCount();
            d.TBApply->trigger();
        })) << c.Name;
        EXPECT_EQ(Short(), c.Danach) << c.Name;
        // The title row stays even when the list is empty, hence one more than the entries.
        EXPECT_EQ(zeilen, static_cast<int>(c.Danach.size()) + 1) << c.Name;
    }
}

TEST_F(DnEdHstLstDlg, CancelRestoresListAndMenuOkKeepsTheDeletions)
{
    Fill({"a+", "b", "c+"});
    FLst.SetMenu(&FHistMenu);
    const TNames liste = FLst.Items();
    const TNames menu = MenuTexts();
    // Two ordinary entries, three recent files and one separator.
    ASSERT_EQ(menu.size(), 6u);

    EXPECT_FALSE(Run([](TEdHstLstDlg& d) {
        // The list seen by the dialog is empty at once, so leaving with Escape has something to
        // bring back, in the menu as well.
        d.DelAllesBtn->click();
        EXPECT_EQ(d.myHstLst->Count(), 0);
        QTest::keyClick(&d, Qt::Key_Escape);
    }));
    EXPECT_EQ(FLst.Items(), liste);
    EXPECT_EQ(MenuTexts(), menu);

    EXPECT_FALSE(Run([](TEdHstLstDlg& d) {
        d.DelFehlerBtn->click();
        d.TBExit->trigger();
    }));
    EXPECT_EQ(FLst.Items(), liste);

    EXPECT_TRUE(Run([](TEdHstLstDlg& d) {
        d.DelAllesBtn->click();
        d.TBApply->trigger();
    }));
    EXPECT_EQ(FLst.Count(), 0);
    // What the main window does after OK: the menu keeps no recent entries.
    FLst.RemoveItems();
    FLst.AddMenuItems();
    // No event loop runs at this point, so objects handed to deleteLater would still be there when
    // the menu is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MenuTexts(), (TNames{"Öffnen...", "Beenden"}));
}

TEST_F(DnEdHstLstDlg, WideningWidensThePathColumnAndHelp)
{
    Fill({"a+", "b"});
    EXPECT_TRUE(Run([](TEdHstLstDlg& d) {
        // The path column takes up the whole change of width: 100 wider, then 40 narrower, leaves
        // 60 more than at the start.
        const int vorher = d.StrGrid->columnWidth(2);
        d.resize(d.width() + 100, d.height());
        EXPECT_EQ(d.StrGrid->columnWidth(2), vorher + 100);
        d.resize(d.width() - 40, d.height());
        EXPECT_EQ(d.StrGrid->columnWidth(2), vorher + 60);
        d.TBHelp->trigger();
        EXPECT_TRUE(d.isVisible());
        d.TBApply->trigger();
    }));
    // Help is only requested and leaves the dialog open; exactly one request may arrive.
    EXPECT_EQ(FRunner.HelpRequests, std::vector<int>{212});
}

TEST_F(DnEdHstLstDlg, Screenshot)
{
    Fill({"a+", "Baugrube Süd", "Grube Nord+"});
    // Shown directly without the runner, since the picture needs no steps and no result. The
    // middle entry has no file, so the picture includes a red row.
    TEdHstLstDlg d(FLst, FLst[0]);
    d.show();
    // The paths hold the test's random folder name (six letters in each row): up to 1.5 % of
    // the pixels may differ, far less than a missing row, column or colour.
    EXPECT_BILD_TOL(Bildschirmfoto(&d), QStringLiteral("EdHstLstDlg"), 0.015);
}

} // namespace
