// The dialog "k-Mittelwert nach Terzaghi" through the dialog runner: the sum question and its
// "Zurück", incomplete rows, the layering of a cover ("Schichtung des Bodens"), the row buttons.
#include "hgTerzDlg.h"

#include "../../app/ui/dnDlgTestHilfe.h"

#include "../dnMatheTestHilfe.h"
#include "cmString.h"
#include "dnQtPrompt.h"
#include "ovcEntry.h"
#include "plQtCanvas.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives the Terzaghi dialog with queued actions: Form adds one for the next dialog, Antwort adds
// one that presses a button of a confirmation question. Such questions arrive as dialogs of their
// own and count in FRunner.Forms, while plain message boxes take their reply from MsgAnswers and
// are recorded in Messages. Replies must be queued before the click that raises the question.
class HgTerzDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        SetDecimalSeparator(',');
    }
    void Form(std::function<int(QDialog&)> f) { FRunner.FormActions.push_back(std::move(f)); }
    // Answers the next confirmation dialog with the button of this caption.
    void Antwort(const QString& knopf)
    {
        // Captures the caption by value, because the action runs only later, when the question
        // opens.
        Form([knopf](QDialog& d) {
            EXPECT_TRUE(ClickButton(&d, knopf));
            return TScriptedDialogRunner::cFormResult;
        });
    }

    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
    TQtPrompt FPrompt;
    // Declared after the prompt it refers to, so it is destroyed before it.
    TPromptGuard FPGuard{FPrompt};
};

std::string Text(const TOvcBaseEntryField* f)
{
    return f->text().toStdString();
}

} // namespace

TEST_F(HgTerzDlg, SummenfrageZurueckUndIgnorieren)
{
    TBSch b = SchichtStapel({{2, 1e-4}, {8, 1e-6}});
    std::uint8_t flags = cTerzMitNN | cTerzUseEE;
    Form([this](QDialog& d) {
        auto& t = static_cast<TTerzDlg&>(d);
        EXPECT_EQ(t.windowTitle().toStdString(), "k-Mittelwert nach Terzaghi");
        EXPECT_EQ(t.mLab->text().toStdString(), "Uk NN");
        // In this mode the fields show the level of each layer's lower edge instead of its
        // thickness: 100 - 2 = 98, then 98 - 8 = 90.
        EXPECT_EQ(Text(t.FmFld[0]), "98,00");
        EXPECT_EQ(Text(t.FmFld[1]), "90,00");
        EXPECT_EQ(Text(t.mSummeFld), "10,00");
        // Mean weighted by thickness: (2 * 1E-4 + 8 * 1E-6) / 10 = 2,08E-5.
        EXPECT_EQ(Text(t.kTerzFld), "2,08E-5");
        EXPECT_EQ(t.Label1->text().toStdString(), "H");
        // H is 12 but the layers add up to 10; this difference raises the question on OK.
        EXPECT_EQ(Text(t.TStFld), "12,00");
        EXPECT_EQ(FromQColor(t.mSummeFld->palette().color(QPalette::Text)), 7303167);
        EXPECT_FALSE(SaveScreenshot(&t, QStringLiteral("hgTerzDlg")).isEmpty());
        // "Zurück": the dialog stays open and the table is exactly as it was.
        const TBSch vorher = t.FBSch;
        Antwort(QStringLiteral("Zurück"));
        t.TBClick(t.TBApply);
        EXPECT_TRUE(t.isVisible());
        EXPECT_FALSE(MemUngleich(t.FBSch, vorher));
        // Still in level mode, so the second field reads 90,00 and not the thickness 8,00.
        EXPECT_TRUE(t.FIstNN);
        EXPECT_EQ(Text(t.FmFld[1]), "90,00");
        // Escape on the question counts as "Zurück".
        Form([](QDialog&) { return mrCancel; });
        t.TBClick(t.TBApply);
        EXPECT_TRUE(t.isVisible());
        Antwort(QStringLiteral("Ignorieren"));
        t.TBClick(t.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecTerzDlg(b, 100, 12, cUndef, flags));
    // The dialog itself and the three questions.
    ASSERT_EQ(FRunner.Forms.size(), 4u);
    EXPECT_EQ(FRunner.Forms[1].toStdString().empty(), false);
    // The sum of the layers is returned, not the H of 12 that was passed in.
    EXPECT_DOUBLE_EQ(b.m, 10);
    EXPECT_NEAR(b.k, 2.08e-5, 1e-18);
    // Thicknesses come back, not the levels 98 and 90 shown in the fields.
    EXPECT_DOUBLE_EQ(b.BSchArr[0].m, 2);
    EXPECT_DOUBLE_EQ(b.BSchArr[1].m, 8);
    EXPECT_EQ(b.Info, TBSch::infoTerzaghi);

    // 2,1 + 3,3 + 4,6 against 10: no question.
    TBSch c = SchichtStapel({{2.1, 1e-4}, {3.3, 1e-4}, {4.6, 1e-4}});
    std::uint8_t f0 = 0;
    Form([](QDialog& d) {
        static_cast<TTerzDlg&>(d).TBClick(static_cast<TTerzDlg&>(d).TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    // Decimal fractions such as 2,1 have no exact binary form, so a tiny rounding difference must
    // not count as a mismatch. Five forms in total means that only the dialog itself was added.
    EXPECT_TRUE(ExecTerzDlg(c, cUndef, 10, 10, f0));
    EXPECT_EQ(FRunner.Forms.size(), 5u);
}

TEST_F(HgTerzDlg, UnvollstaendigeZeileUndSchichtungDesBodens)
{
    // A layer with m but no k: "Yes" keeps the dialog open, "No" closes it.
    TBSch b = SchichtStapel({{2, 1e-4}, {3, cUndef}});
    std::uint8_t flags = 0;
    Form([this](QDialog& d) {
        auto& t = static_cast<TTerzDlg&>(d);
        // Yes answers the first OK and keeps the dialog open; No answers the second and lets it
        // close.
        FRunner.MsgAnswers = {mrYes, mrNo};
        t.TBClick(t.TBApply);
        EXPECT_TRUE(t.isVisible());
        t.TBClick(t.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecTerzDlg(b, cUndef, cUndef, cUndef, flags));
    ASSERT_EQ(FRunner.Messages.size(), 2u);
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(),
              "Zeile 2 ist vermutlich unvollständig.\r\nMöchten Sie die Daten überprüfen?");

    // Layering of a cover: only row 1, no mean, flag 128.
    TBSch o = SchichtStapel({{1.5, 2e-5}, {3, 1e-4}});
    std::uint8_t nur = cTerzNurSch;
    Form([](QDialog& d) {
        auto& t = static_cast<TTerzDlg&>(d);
        EXPECT_EQ(t.windowTitle().toStdString(), "Schichtung des Bodens");
        EXPECT_TRUE(t.FmFld[0]->isEnabled());
        // Rows 2 to 6 are locked, both thickness and k.
        for (std::size_t i = 1; i < 6; ++i) {
            EXPECT_FALSE(t.FmFld[i]->isEnabled());
            EXPECT_FALSE(t.FkFld[i]->isEnabled());
        }
        // isVisibleTo asks whether the widget itself is hidden, regardless of whether the dialog
        // is on screen.
        EXPECT_FALSE(t.kTerzFld->isVisibleTo(&t));
        EXPECT_FALSE(t.DurchSchnLab->isVisibleTo(&t));
        t.FmFld[0]->SetAsExtended(1);
        t.TBClick(t.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecTerzDlg(o, cUndef, cUndef, cUndef, nur));
    EXPECT_EQ(o.Info, TBSch::infoOffset);
    EXPECT_DOUBLE_EQ(o.BSchArr[0].m, 1);
    // The second layer is kept as it was, although its row could not be edited.
    EXPECT_DOUBLE_EQ(o.BSchArr[1].m, 3);

    // Cancel: nothing changes.
    TBSch v = o;
    Form([](QDialog& d) {
        // The edit reaches the field only; after the cancel, o must still equal the copy v.
        static_cast<TTerzDlg&>(d).FmFld[0]->SetAsExtended(7);
        return mrCancel;
    });
    EXPECT_FALSE(ExecTerzDlg(o, cUndef, cUndef, cUndef, flags));
    EXPECT_FALSE(MemUngleich(o, v));
}

TEST_F(HgTerzDlg, ZeilenKnoepfe)
{
    TBSch b = SchichtStapel({{1, 1e-4}, {2, 2e-4}, {3, 3e-4}, {4, 4e-4}, {5, 5e-4}, {6, 6e-4}});
    std::uint8_t flags = 0;
    Form([this](QDialog& d) {
        auto& t = static_cast<TTerzDlg&>(d);
        // Insert at row 6 with six used layers: refused with the box.
        t.FeldBetreten(t.FmFld[5]);
        // The row buttons act on the row of the field entered last, here row 6.
        t.InsLineBtn->click();
        EXPECT_EQ(FRunner.Messages.size(), 1u);
        EXPECT_EQ(FRunner.Messages.front().Text.toStdString(),
                  "Maximale Schichtzahl ist erreicht! Einfügen nicht möglich.");
        // Delete the middle of three: no gap, sum and mean again.
        t.FeldBetreten(t.FkFld[1]);
        // Row 2 goes and the rows below move up, so 3,00 takes its place. The sum falls from 21 to
        // 19.
        t.DelLineBtn->click();
        EXPECT_EQ(Text(t.FmFld[1]), "3,00");
        EXPECT_EQ(Text(t.mSummeFld), "19,00");
        // Delete all after the question.
        FRunner.MsgAnswers = {mrYes};
        t.DelAllBtn->click();
        EXPECT_EQ(FRunner.Messages.back().Text.toStdString(),
                  "Alle Daten über die Bodenschichten werden gelöscht! Weiter?");
        EXPECT_EQ(Text(t.FmFld[0]), "");
        EXPECT_EQ(Text(t.mSummeFld), "");
        // The first field becomes the last entered one, so the row buttons now refer to row 1.
        EXPECT_EQ(t.FLastFld, t.FmFld[0]);
        return mrCancel;
    });
    // False even though the table was emptied in the dialog, because it ended with a cancel.
    EXPECT_FALSE(ExecTerzDlg(b, cUndef, cUndef, cUndef, flags));
}
