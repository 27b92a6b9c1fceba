// The dialogs "Optionen und Konstanten" of wells and of slots.
#include "tbKonst.h"

#include "../../app/ui/dnDlgTestHilfe.h"

#include "cmString.h"
#include "ovcEntry.h"

#include <QCheckBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class TbKonstDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        // The separator is global to the program, so the old one is kept here for TearDown.
        FOldSep = DecimalSeparator();
        SetDecimalSeparator(',');
        B.Init(1);
        B.cSeb = 1.5;
        G.Init();
        G.GwT = 1;
        R.Init();
        R.RwArt = 1;
        R.mitWeyrauch = true;
        O.Init();
        O.BrT = 1;
    }
    void TearDown() override { SetDecimalSeparator(FOldSep); }
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
    char FOldSep = ',';
    TBrAnl B;
    TBauGr R;
    TGwL G;
    TPrjOpt O;
};

} // namespace

TEST_F(TbKonstDlg, OkWithoutChangeIsFalseAndAChangeComesBack)
{
    FRunner.FormActions.push_back([](QDialog&) { return mrOk; });
    EXPECT_FALSE(ExecTbKonstDlg(B, R, G, O));
    // An opened dialog takes the next action in the list; this one serves the second
    // ExecTbKonstDlg call.
    FRunner.FormActions.push_back([](QDialog& f) {
        auto& d = static_cast<TtbKonstDlg&>(f);
        EXPECT_EQ(d.Pages->currentIndex(), 0);
        EXPECT_EQ(d.cSebFld->text().toStdString(), "1,50");
        d.BrZAutoChk->setChecked(true);
        d.cSebFld->SetAsExtended(1.51);
        // Setting the value from code stands in for typing, so the modified mark is set by hand.
        d.cSebFld->SetModified(true);
        return mrOk;
    });
    EXPECT_TRUE(ExecTbKonstDlg(B, R, G, O));
    EXPECT_TRUE(B.getInfo(TBrAnl::infoBrzAuto));
    EXPECT_EQ(B.cSeb, 1.51);
}

TEST_F(TbKonstDlg, WeyrauchImpossibleIsClearedAndStoredFalse)
{
    // With GwT 4 the box is cleared and disabled on opening. OK then returns true although nothing
    // was clicked, because the stored true has become false.
    G.GwT = 4;
    // Both start with the opposite of the expected value, so an action that does not run fails the
    // test.
    bool an = true, aktiv = true;
    FRunner.FormActions.push_back([&](QDialog& f) {
        auto& d = static_cast<TtbKonstDlg&>(f);
        an = d.mitWeyrauchChk->isChecked();
        aktiv = d.mitWeyrauchChk->isEnabled();
        SaveScreenshot(&d, QStringLiteral("tbKonst"));
        return mrOk;
    });
    EXPECT_TRUE(ExecTbKonstDlg(B, R, G, O));
    EXPECT_FALSE(an);
    EXPECT_FALSE(aktiv);
    EXPECT_FALSE(R.mitWeyrauch);
}

TEST_F(TbKonstDlg, EmptySebFactorKeepsTheConstantsPageOpen)
{
    bool offen = false;
    int seite = -1;
    FRunner.FormActions.push_back([&](QDialog& f) {
        auto& d = static_cast<TtbKonstDlg&>(f);
        d.cSebFld->SetAsString(QString());
        d.cSebFld->SetModified(true);
        // done(mrOk) is called while the action is still active; the refusal leaves the dialog
        // visible with page 1 in front, and the mrCancel below then ends it.
        d.done(mrOk);
        offen = d.isVisible();
        seite = d.Pages->currentIndex();
        return mrCancel;
    });
    EXPECT_FALSE(ExecTbKonstDlg(B, R, G, O));
    EXPECT_TRUE(offen);
    EXPECT_EQ(seite, 1);
    ASSERT_FALSE(FRunner.Messages.empty());
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(),
              "Die Eingaben sind nicht vollständig oder nicht konsistent!\nBitte überprüfen Sie die Werte in "
              "diesem Dialog.");
    EXPECT_EQ(B.cSeb, 1.5);
}

TEST_F(TbKonstDlg, SlotsGradientZeroGivesHalf)
{
    TSiAnl S;
    S.Init();
    S.FaktGef = 0.8;
    S.RandAbst = 1;
    S.cRwSi = 2000;
    FRunner.FormActions.push_back([](QDialog& f) {
        auto& d = static_cast<TsiKonstDlg&>(f);
        d.FaktGefaelleFld->SetAsExtended(0);
        d.FaktGefaelleFld->SetModified(true);
        // No focus change happens here, so the signal is emitted by hand; the field must show 0,50
        // in place of the 0 right afterwards.
        emit d.FaktGefaelleFld->Exited();
        EXPECT_EQ(d.FaktGefaelleFld->text().toStdString(), "0,50");
        // click() toggles, so the final true depends on the box starting unchecked after Init.
        d.TKorrChk->click();
        d.Pages->setCurrentIndex(1);
        SaveScreenshot(&d, QStringLiteral("siKonst"));
        return mrOk;
    });
    EXPECT_TRUE(ExecSiKonstDlg(S, O));
    EXPECT_EQ(S.FaktGef, 0.5);
    EXPECT_TRUE(S.TKorr);
}
