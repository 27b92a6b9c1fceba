// "Brunnen: Vorschlag" through the dialog runner: the spacing for a count and the count for a
// spacing, apply along a distance line, Close after an apply is OK, Close without one Cancel.
#include "../../model/grGrubenTestHilfe.h"
#include "../../model/grRechenTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"

#include "dnIniFile.h"
#include "grVorschlagDlg.h"
#include "ovcEntry.h"
#include "tsFeld.h"

#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

class GrVorschlagDlg : public GrDlgTest<GrRechenTest> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        Prj.Opt.BrT = 1;
        Prj.GwL.GwT = 1;
        Prj.BrAnl.BrZ = 6;
        GrfOpt.BrTiefe = 10;
        // Starts undefined, so the 12.5 found after the first test's apply can only come from the
        // dialog.
        GrfOpt.BrAbstAufLinie = cUndef;
        auto d = std::make_unique<TDistLine>();
        d->Init2D({0, 0}, {25, 0});
        DistLst->Insert(std::move(d));
    }
};

TEST_F(GrVorschlagDlg, AbstandAnzahlUndAnwenden)
{
    // The script is handed over before ZeigeVorschlagDlg is called, because its steps and checks
    // run while the dialog is open.
    Form([](QDialog& f) {
        auto& d = static_cast<TgrVorschlagDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Tiefbrunnen:  Vorschlag"));
        EXPECT_FALSE(d.Seiten->isTabVisible(1)) << "no slot page for wells";
        EXPECT_EQ(d.BrzVDimFld->text().trimmed(), QStringLiteral("6"));
        EXPECT_EQ(d.BrzNeuFld->text().trimmed(), QStringLiteral("6")) << "no wells yet: the pre-dimensioning";
        // 25 / 6 = 4.1667, shown with two decimals and a decimal comma.
        EXPECT_EQ(d.BrAbstFld->text().trimmed(), QStringLiteral("4,17"));
        Eingabe(d.BrzNeuFld, QStringLiteral("1"));
        EXPECT_TRUE(d.BrAbstFld->text().trimmed().isEmpty()) << "one well has no spacing";
        Eingabe(d.BrzNeuFld, QStringLiteral("0"));
        EXPECT_EQ(d.BrzNeuFld->text().trimmed(), QStringLiteral("1")) << "raised to 1";
        // 25 / 10 = 2.5 is a tie, the one case that tells the rounding modes apart: half to even
        // gives 2, half up would give 3.
        Eingabe(d.BrAbstFld, QStringLiteral("10"));
        EXPECT_EQ(d.BrzNeuFld->text().trimmed(), QStringLiteral("2")) << "25 / 10 rounded half to even";
        EXPECT_TRUE(d.TBAnwenden->isEnabled());
        d.TBAnwenden->trigger();
        EXPECT_EQ(BrLst->Count(), 2);
        EXPECT_EQ(d.BrZAktFld->text().trimmed(), QStringLiteral("2"));
        EXPECT_TRUE(GrfState.Geaendert);
        d.TBExit->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ZeigeVorschlagDlg()) << "Close after an apply is OK";
    ASSERT_EQ(BrLst->Count(), 2);
    // Each well sits in the middle of its share of the line: 25 / 2 = 12.5 per well, so the first
    // is at 12.5 / 2 = 6.25 and the second at 6.25 + 12.5 = 18.75. Their z is the 10 set in
    // GrfOpt.BrTiefe.
    EXPECT_NEAR(BrLst->GetBrPnt(0)->P1.x, 6.25, 1e-9);
    EXPECT_NEAR(BrLst->GetBrPnt(1)->P1.x, 18.75, 1e-9);
    EXPECT_EQ(BrLst->GetBrPnt(0)->P1.z, 10);
    // The typed 10 does not survive: the count of 2 it led to gives 25 / 2 = 12.5.
    EXPECT_DOUBLE_EQ(GrfOpt.BrAbstAufLinie, 12.5) << "the spacing shown after the apply";

    // The two wells placed by the first run now supply the count, not the 6 of the
    // pre-dimensioning.
    Form([](QDialog& f) {
        auto& d = static_cast<TgrVorschlagDlg&>(f);
        EXPECT_EQ(d.BrzNeuFld->text().trimmed(), QStringLiteral("2"));
        d.TBExit->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ZeigeVorschlagDlg()) << "Close without an apply is Cancel";
}

TEST_F(GrVorschlagDlg, OhneAbstandslinienNichts)
{
    DistLst->Clear();
    // One existing well serves as the witness: an apply that replaced the list or moved wells
    // would change the count or its x of 3.
    Brunnen(3, 3, 10);
    Form([](QDialog& f) {
        auto& d = static_cast<TgrVorschlagDlg&>(f);
        EXPECT_TRUE(d.BrAbstFld->text().trimmed().isEmpty());
        Eingabe(d.BrAbstFld, QStringLiteral("0"));
        EXPECT_FALSE(d.TBAnwenden->isEnabled()) << "no count from a spacing of 0";
        // A valid count is entered first, so that the apply is tried with usable input and only
        // the distance lines are lacking.
        Eingabe(d.BrzNeuFld, QStringLiteral("3"));
        d.TBAnwenden->trigger();
        // The script ends the dialog with its own result here; the return value of
        // ZeigeVorschlagDlg does not matter to this test.
        return mrCancel;
    });
    ZeigeVorschlagDlg();
    ASSERT_EQ(BrLst->Count(), 1) << "without distance lines nothing changes";
    EXPECT_EQ(BrLst->GetBrPnt(0)->P1.x, 3);
}

TEST_F(GrVorschlagDlg, DimensionierungspunkteAnDenGrubenecken)
{
    Rechteck(*GrLst, 0, 0, 40, 20, false, 4);
    // Has to follow Rechteck, since the manager takes the pits from the lines already in the list.
    GrubenManager.Init(GrLst.get());
    DpLst->cSohle = 0.5;
    GrfOpt.DpTiefeWieGrube = true;
    Form([](QDialog& f) {
        auto& d = static_cast<TgrVorschlagDlg&>(f);
        d.Seiten->setCurrentWidget(d.TSDp);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Dimensionierungspunkte:  Vorschlag"));
        // The empty target is tried before the valid one, so AnwendenClicked is still false from
        // the start and the later change to true belongs to the second apply alone.
        Eingabe(d.AbsZielFld, QString());
        d.TBAnwenden->trigger();
        EXPECT_FALSE(d.AnwendenClicked) << "no target: the message, nothing applied";
        Eingabe(d.AbsZielFld, QStringLiteral("3"));
        d.TBAnwenden->trigger();
        EXPECT_TRUE(d.AnwendenClicked);
        d.TBExit->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ZeigeVorschlagDlg());
    // Exactly one message: the empty target raised it, the apply with 3 added none.
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text, cEingabenFehler);
    ASSERT_EQ(DpLst->Count(), 4) << "one point per corner";
    // Pit depth 4 plus cSohle 0.5 gives 4.5. With DpTiefeWieGrube set, the target of 3 does not
    // enter the points' z; it is found in GrfOpt.DpTiefe instead.
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(DpLst->GetDimPnt(i)->P1.z, 4.5) << "the pit depth and the margin";
    EXPECT_EQ(GrfOpt.DpTiefe, 3);
}

TEST_F(GrVorschlagDlg, SchlitzeAbstandAnwendenUndMindestlaenge)
{
    SchlitzProjekt();
    DistLst->Clear();
    Rechteck(*GrLst, 0, 0, 40, 20, false, 4);
    GrubenManager.Init(GrLst.get());
    Prj.SiAnl.SiZ = 5;
    Prj.SiAnl.RandAbst = 2;
    Cfg.Konst.cSiMinLen = 1;
    OeffneCfgIni("");
    Form([](QDialog& f) {
        auto& d = static_cast<TgrVorschlagDlg&>(f);
        EXPECT_EQ(d.Seiten->currentWidget(), d.TSSi);
        EXPECT_EQ(d.SiZNeuFld->text().trimmed(), QStringLiteral("5"));
        // The edge distance of 2 is taken off both ends and 5 slots leave 4 gaps: (20 - 2 * 2) / 4
        // = 4 over the height, and (40 - 2 * 2) / 4 = 9 over the width once vertical is chosen.
        EXPECT_EQ(d.SiAbstFld->text().trimmed(), QStringLiteral("4,00")) << "horizontal over the height";
        d.siVertChk->click();
        EXPECT_EQ(d.SiAbstFld->text().trimmed(), QStringLiteral("9,00"));
        d.siHorizChk->click();
        d.TBExit->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    // Switching the direction back and forth does not count as an apply.
    EXPECT_FALSE(ZeigeVorschlagDlg());
    EXPECT_EQ(BrLst->Count(), 0);
    EXPECT_TRUE(CfgIni.ReadString("Konstanten", "cSiMinLen", "").empty())
        << "nothing applied, nothing written";

    Form([](QDialog& f) {
        auto& d = static_cast<TgrVorschlagDlg&>(f);
        d.TBAnwenden->trigger();
        d.TBExit->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ZeigeVorschlagDlg());
    // Slots are kept in the same list as wells, so the proposed 5 show up in BrLst.
    EXPECT_EQ(BrLst->Count(), 5);
    EXPECT_TRUE(CfgIni.ReadString("Konstanten", "cSiMinLen", "").empty()) << "the minimum length unchanged";
}

} // namespace
