/*
 * Tests the text editor used for both the preliminary remarks and the notepad. Run queues one
 * action for the dialog, opens the editor of the wanted kind on a list of lines, and returns
 * whether the list was changed. The actions type into the memo and trigger the toolbar, while
 * questions are answered from the runner's queue. The standard text comes from a small print text
 * file that SetUp writes into a temporary directory, so the global paths must be set before an
 * editor is opened.
 */
#include "dnTxtDlg.h"
#include "tsGlobale.h"

#include "dnDlgTestHilfe.h"
#include "dnTypes.h"
#include "lexBasis.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TLines = std::vector<std::string>;

// The lines that the standard text command has to deliver. SetUp writes the same lines into the
// file, so the two cannot drift apart.
const TLines cStdVBem = {"Die Berechnung beruht auf den Angaben des Auftraggebers.",
                         "Grundwasserstände sind Stichtagswerte."};

// Gives each test its own directory and fresh globals, and removes both again afterwards.
class DnTxtDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        ResetAlleGlobale();
        // mkdtemp replaces the six X in place and returns the finished path, so it needs a
        // writable buffer and not a constant.
        std::string tmpl = (fs::temp_directory_path() / "dnTxtDlg_XXXXXX").string();
        FDir = ::mkdtemp(tmpl.data());
        DruckTxtDir = FDir.string() + "/";
        // The order matters: the globals are reset first, then the directory is set, then the file
        // names are derived, and after that DruckTxtFN is used to write the file.
        SetzeDruckTextDateien("de");
        // The section sits between two others and holds a comment line and a blank line at its
        // end; the file starts with a byte order mark and has Windows line ends. None of this may
        // show up in the standard text. The stream is a temporary, so the file is written and
        // closed at the end of the statement.
        std::ofstream(DruckTxtFN, std::ios::binary)
            << "\xEF\xBB\xBF[tbGrundlagenVDim]\r\nGrundlagen\r\n[Vorbemerkung]\r\n// Standardtext\r\n"
            << cStdVBem[0] << "\r\n"
            << cStdVBem[1] << "\r\n\r\n[siGrundlagen]\r\nSchlitze\r\n";
    }
    void TearDown() override
    {
        ResetAlleGlobale();
        fs::remove_all(FDir);
    }

    // Runs the editor of the kind on list with one form action.
    bool Run(TTxtArt art, TLines& list, std::function<void(TTxtDlg&)> action)
    {
        // The action is copied into the queue, so it does not depend on the parameter. One action
        // is queued for the one dialog opened below, which keeps queue and dialogs in step.
        FRunner.FormActions.push_back([action](QDialog& f) {
            action(static_cast<TTxtDlg&>(f));
            return TScriptedDialogRunner::cFormResult;
        });
        return art == txtVBem ? VBemEditieren(list) : EditNotizen(list);
    }
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> r;
        for (const TMsgRequest& m : FRunner.Messages)
            r.push_back(m.Text.toStdString());
        return r;
    }

    fs::path FDir;
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
};

TEST_F(DnTxtDlg, UnchangedOkReturnsFalseAndKeepsEveryLine)
{
    // An empty list and a list with one blank line are different cases, and neither may turn into
    // the other. Qt's toPlainText returns non-breaking spaces as plain ones, so an unchanged OK
    // must leave the list alone instead of filling it from the memo again.
    const TLines cases[] = {{},
                            {""},
                            {"", ""},
                            {"eine Zeile"},
                            {"a", ""},
                            {"", "x\ty", "  Einrückung"},
                            {"Grundwasser: 2,5 m über Sohle", "Müller & Söhne", "[Abschnitt]"},
                            // non-breaking spaces, as texts copied from a word processor have them
                            {"DIN\u00A04124", "Absenkung um 2,5\u00A0m"}};
    for (const TLines& c : cases)
        for (TTxtArt art : {txtVBem, txtNotiz}) {
            TLines list = c;
            EXPECT_FALSE(Run(art, list, [](TTxtDlg& d) { d.TBApply->trigger(); })) << c.size();
            EXPECT_EQ(list, c);
        }
    EXPECT_TRUE(FRunner.Messages.empty());
}

TEST_F(DnTxtDlg, TypedTextComesBackOnOk)
{
    TLines list = {"alt"};
    EXPECT_TRUE(Run(txtNotiz, list, [](TTxtDlg& d) {
        // The memo holds a line end after its last line, so the end of the text is an empty line
        // below "alt". Typing there makes "neu" a second line instead of "altneu".
        d.Memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(d.Memo, "neu");
        QTest::keyClick(d.Memo, Qt::Key_Return);
        QTest::keyClicks(d.Memo, "Brunnen Nr. 3");
        QTest::keyClick(d.Memo, Qt::Key_Return, Qt::ShiftModifier); // a line break as well
        QTest::keyClicks(d.Memo, "Pumpe");
        QTest::keyClick(d.Memo, Qt::Key_S, Qt::ControlModifier); // Ctrl+S works as OK
        EXPECT_FALSE(d.isVisible());
    }));
    // The line break made with Shift separates lines just like a normal one, and Ctrl+S both saved
    // the text and closed the editor.
    EXPECT_EQ(list, (TLines{"alt", "neu", "Brunnen Nr. 3", "Pumpe"}));
}

TEST_F(DnTxtDlg, LeavingWithChangesAsks)
{
    struct {
        const char* Name;
        bool Type;
        std::vector<int> Answers;
        bool Result;
        TLines After;
        int Questions;
    } cases[] = {
        {"nichts getippt: keine Frage", false, {}, false, {"a"}, 0},
        {"Nein verwirft", true, {mrNo}, false, {"a"}, 1},
        {"Ja speichert", true, {mrYes}, true, {"ax"}, 1},
        {"Abbrechen bleibt, dann Nein", true, {mrCancel, mrNo}, false, {"a"}, 2},
    };
    for (const auto& c : cases) {
        // The cases share one runner, so old messages are cleared and the answers replaced before
        // each round.
        FRunner.Messages.clear();
        FRunner.MsgAnswers.assign(c.Answers.begin(), c.Answers.end());
        TLines list = {"a"};
        bool offenNachAbbrechen = false;
        EXPECT_EQ(Run(txtNotiz, list,
                      [&](TTxtDlg& d) {
                          if (c.Type) {
                              // Puts the caret behind the "a" of the first line, so that the typed
                              // letter gives "ax". The end of the whole text would be the empty
                              // line below it.
                              d.Memo->setTextCursor(QTextCursor(d.Memo->document()->firstBlock()));
                              d.Memo->moveCursor(QTextCursor::EndOfBlock);
                              QTest::keyClicks(d.Memo, "x");
                          }
                          QTest::keyClick(d.Memo, Qt::Key_Escape);
                          // Two answers mean that the first one is Cancel. The editor has to be
                          // still open after it, and the second Escape asks again and takes the
                          // No.
                          if (c.Answers.size() > 1) {
                              offenNachAbbrechen = d.isVisible();
                              QTest::keyClick(d.Memo, Qt::Key_Escape);
                          }
                      }),
                  c.Result)
            << c.Name;
        EXPECT_EQ(list, c.After) << c.Name;
        ASSERT_EQ(static_cast<int>(FRunner.Messages.size()), c.Questions) << c.Name;
        for (const TMsgRequest& m : FRunner.Messages) {
            EXPECT_EQ(m.Text.toStdString(), "Änderungen speichern?");
            EXPECT_EQ(m.Buttons, mbYesNoCancel);
            EXPECT_EQ(m.Type, mtConfirmation);
        }
        if (c.Answers.size() > 1) {
            EXPECT_TRUE(offenNachAbbrechen) << c.Name;
        }
    }
}

TEST_F(DnTxtDlg, StandardTextAndDelete)
{
    // Standard text on an empty memo: no question.
    TLines list;
    EXPECT_TRUE(Run(txtVBem, list, [](TTxtDlg& d) {
        d.TBStndTxt->trigger();
        // The flag has to be set by the command itself, as nothing was typed; without it the OK
        // below would return false and drop the text.
        EXPECT_TRUE(d.FChanged);
        d.TBApply->trigger();
    }));
    EXPECT_EQ(list, cStdVBem);
    EXPECT_TRUE(FRunner.Messages.empty());

    // On a text: asked with Yes and Cancel; Cancel keeps the text.
    list = {"eigener Text"};
    FRunner.MsgAnswers = {mrCancel};
    // After Cancel the text counts as unchanged, so the OK that follows returns false.
    EXPECT_FALSE(Run(txtVBem, list, [](TTxtDlg& d) {
        d.TBStndTxt->trigger();
        d.TBApply->trigger();
    }));
    EXPECT_EQ(list, TLines{"eigener Text"});
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(), "Text durch Standard-Text ersetzen?");
    // There is no separate No button: Cancel is the one way to keep the text.
    EXPECT_EQ(FRunner.Messages[0].Buttons, mbYes | mbCancel);

    FRunner.MsgAnswers = {mrYes};
    EXPECT_TRUE(Run(txtVBem, list, [](TTxtDlg& d) {
        d.TBStndTxt->trigger();
        d.TBApply->trigger();
    }));
    EXPECT_EQ(list, cStdVBem);

    // Delete on an empty memo: no question, nothing happens.
    FRunner.Messages.clear();
    TLines leer;
    EXPECT_FALSE(Run(txtNotiz, leer, [](TTxtDlg& d) {
        d.TBDelText->trigger();
        EXPECT_FALSE(d.FChanged);
        d.TBApply->trigger();
    }));
    EXPECT_TRUE(FRunner.Messages.empty());

    // Delete answered No keeps the text; Yes empties it.
    list = {"a", "b"};
    FRunner.MsgAnswers = {mrNo, mrYes};
    EXPECT_TRUE(Run(txtNotiz, list, [](TTxtDlg& d) {
        d.TBDelText->trigger();
        // Shows the form the memo keeps its text in: each of the two lines is followed by a line
        // end, the last one too.
        EXPECT_EQ(d.Memo->toPlainText().toStdString(), "a\nb\n");
        d.TBDelText->trigger();
        EXPECT_TRUE(d.Memo->toPlainText().isEmpty());
        d.TBApply->trigger();
    }));
    // An emptied memo gives a list without lines, not one with a single blank line.
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Alles löschen?", "Alles löschen?"}));
    EXPECT_EQ(FRunner.Messages[0].Buttons, mbYesNo);

    // A replaced text asks on leaving even without typing.
    FRunner.Messages.clear();
    // The answer is for the question on leaving. The standard text went into an empty memo and so
    // did not use it up.
    FRunner.MsgAnswers = {mrNo};
    list = {};
    EXPECT_FALSE(Run(txtVBem, list, [](TTxtDlg& d) {
        d.TBStndTxt->trigger();
        d.TBExit->trigger();
    }));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Änderungen speichern?"});
}

TEST_F(DnTxtDlg, FontSizeGoesIntoTheSettingsAlsoOnCancel)
{
    // The steps below are counted from this starting size, which the reset in SetUp has left in
    // the settings; with another one the test would mean nothing.
    ASSERT_EQ(Cfg.Opt.MemoFntSize, 11);
    TLines list = {"x"};
    EXPECT_FALSE(Run(txtNotiz, list, [](TTxtDlg& d) {
        EXPECT_EQ(d.MemoFontSize(), 11);
        // Each key press adds one point, so three lead from 11 to 14. The new size is stored
        // although the editor is left through TBExit.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(d.Memo, Qt::Key_Plus, Qt::ControlModifier);
        d.TBExit->trigger();
    }));
    EXPECT_EQ(list, TLines{"x"});
    EXPECT_EQ(Cfg.Opt.MemoFntSize, 14);

    // The size is a setting and not part of the text, so the result stays false even with OK. One
    // step down from the stored 14 gives 13.
    EXPECT_FALSE(Run(txtNotiz, list, [](TTxtDlg& d) {
        EXPECT_EQ(d.MemoFontSize(), 14);
        QTest::keyClick(d.Memo, Qt::Key_Minus, Qt::ControlModifier);
        d.TBApply->trigger();
    }));
    EXPECT_EQ(Cfg.Opt.MemoFntSize, 13);
}

TEST_F(DnTxtDlg, KindsAndOpening)
{
    TLines notiz = {"erste Zeile", "zweite", "dritte"};
    EXPECT_FALSE(Run(txtNotiz, notiz, [](TTxtDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Notizblock");
        EXPECT_FALSE(d.TBStndTxt->isVisible());
        // The caret stands at the end of the first line.
        EXPECT_EQ(d.Memo->textCursor().position(), 11);
        d.TBHilfe->trigger();
        EXPECT_TRUE(d.isVisible());
        d.TBApply->trigger();
    }));
    TLines vbem = {"Vorbemerkung"};
    EXPECT_FALSE(Run(txtVBem, vbem, [](TTxtDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Vorbemerkungen");
        EXPECT_TRUE(d.TBStndTxt->isVisible());
        EXPECT_EQ(d.TBStndTxt->toolTip().toStdString(), "Standardtext setzen");
        EXPECT_EQ(d.TBDelText->toolTip().toStdString(), "Text löschen");
        d.TBHilfe->trigger();
        d.TBExit->trigger();
    }));
    // The notepad was opened first, so its help number 204 comes before the 201 of the preliminary
    // remarks.
    EXPECT_EQ(FRunner.HelpRequests, (std::vector<int>{204, 201}));
}

TEST_F(DnTxtDlg, Screenshot)
{
    // Built directly and not through Run, because the picture needs an open editor and neither an
    // action nor a result. The blank entry and the longer lines give the picture a realistic text.
    TTxtDlg d(txtVBem, {"Die Grundwasserabsenkung wurde für eine Baugrube von 24 m × 18 m bemessen.",
                        "Grundlage sind die Bohrprofile B1 bis B4 und die Pegelmessungen im März.", "",
                        "Änderungen der Wasserstände sind dem Planer umgehend mitzuteilen."});
    d.show();
    EXPECT_FALSE(SaveScreenshot(&d, QStringLiteral("TxtDlg")).isEmpty());
}

} // namespace
