/*
 * Checks that the prompt functions, with a TQtPrompt installed, end up as the program's own
 * message boxes and confirmation dialog. No user is needed: a scripted runner records the requests
 * and replies from its queue of answers, or runs a queued action on the dialog being opened. The
 * tests therefore fill the queues first, then call through Prompt(), and last compare the return
 * values with what the runner recorded.
 */
#include "dnQtPrompt.h"

#include "cmConfirm.h"
#include "dnDlgTestHilfe.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class DnQtPrompt : public ::testing::Test {
  protected:
    void SetUp() override { EnsureDlgApp(); }
    TScriptedDialogRunner FRunner;
    // The guards are declared after the runner and the prompt they take, so they are destroyed
    // first and never outlive them.
    TDialogRunnerGuard FGuard{FRunner};
    TQtPrompt FPrompt;
    TPromptGuard FPromptGuard{FPrompt};
};

} // namespace

TEST_F(DnQtPrompt, MessagesAndQuestionsAreTheProgramsBoxes)
{
    FRunner.MsgAnswers = {mrOk, mrOk, mrYes, mrNo, mrCancel}; // every box takes an answer
    Prompt().Info("Projekt gespeichert.");
    Prompt().Error("Datei kann nicht gelesen werden: Überlauf");
    EXPECT_EQ(Prompt().YesNo("Projekt wurde geändert! Soll gespeichert werden?"), mrYes);
    EXPECT_EQ(Prompt().YesNo("Nochmal?"), mrNo);
    EXPECT_EQ(Prompt().YesNoCancel("Projekt wurde geändert! Soll gespeichert werden?"), mrCancel);
    EXPECT_EQ(Prompt().YesNoCancel("Leer"), mrCancel); // no answer left: Escape

    struct Expect {
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        const char* text;
    };
    const Expect expected[] = {
        {mtInformation, mbOK, "Projekt gespeichert."},
        {mtError, mbOK, "Datei kann nicht gelesen werden: Überlauf"},
        {mtConfirmation, mbYesNo, "Projekt wurde geändert! Soll gespeichert werden?"},
        {mtConfirmation, mbYesNo, "Nochmal?"},
        {mtConfirmation, mbYesNoCancel, "Projekt wurde geändert! Soll gespeichert werden?"},
        {mtConfirmation, mbYesNoCancel, "Leer"},
    };
    // A wrong count has to stop the test here, because the loop below indexes Messages with the
    // positions of the expected table.
    ASSERT_EQ(FRunner.Messages.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FRunner.Messages[i].Type, expected[i].type);
        EXPECT_EQ(FRunner.Messages[i].Buttons, expected[i].buttons);
        EXPECT_EQ(FRunner.Messages[i].Text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(FRunner.Messages[i].HelpCtx, -1);
    }
}

TEST_F(DnQtPrompt, ConfirmShowsTheConfirmationDialog)
{
    QString title, line1, line2;
    QStringList visible;
    // Runs inside the first Confirm call below, so the locals captured by reference are still
    // alive. The cast relies on that call opening a TConfirmDlg.
    FRunner.FormActions.push_back([&](QDialog& d) {
        auto& c = static_cast<TConfirmDlg&>(d);
        title = c.windowTitle();
        line1 = c.Text1->text();
        line2 = c.Text2->text();
        // The help button is looked at too; as the expected list holds just the three captions, it
        // has to be hidden here.
        for (QPushButton* b : {c.Btn1, c.Btn2, c.Btn3, c.HlpBtn})
            if (b->isVisible()) visible << b->text();
        c.Btn3->click();
        return TScriptedDialogRunner::cFormResult;
    });
    FRunner.FormActions.push_back([](QDialog& d) {
        d.reject(); // Escape
        return TScriptedDialogRunner::cFormResult;
    });
    // An empty title falls back to the standard one, and the line break splits the text over the
    // two labels. The result is the 1-based number of the clicked button, so Btn3 gives 3.
    EXPECT_EQ(Prompt().Confirm("", "Die Summe der Schichtmächtigkeiten ist nicht gleich T.\nBitte prüfen.",
                               {"Zurück", "T anpassen", "Ignorieren"}),
              3);
    EXPECT_EQ(title, QStringLiteral("Bitte Wählen..."));
    EXPECT_EQ(line1, QStringLiteral("Die Summe der Schichtmächtigkeiten ist nicht gleich T."));
    EXPECT_EQ(line2, QStringLiteral("Bitte prüfen."));
    EXPECT_EQ(visible, (QStringList{"Zurück", "T anpassen", "Ignorieren"}));

    // Takes the second queued action, which rejects the dialog: Escape gives 0, a value that no
    // button has.
    EXPECT_EQ(Prompt().Confirm("Grafik schließen", "Eine Zeile", {"Schließen", "Aufsicht"}), 0);
    ASSERT_EQ(FRunner.Forms.size(), 2u);
    EXPECT_EQ(FRunner.Forms[1], QStringLiteral("Grafik schließen"));
}
