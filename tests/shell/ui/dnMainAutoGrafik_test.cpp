// The automatic graphic as the user reaches it: the main window, a pre-dimensioned project without
// a plan opened through "Öffnen...", the plan-view window opened by its menu command, the plan
// built there by "Grafik automatisch erstellen", left with OK, saved and opened again.
#include "dnMainGrfDlgHilfe.h"

#include "grAutoGrafik.h"
#include "grBasis.h"
#include "grMain.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

TEST_F(TGrfDlgTest, AutomatischeGrafikGebautGespeichertUndWiederGelesen)
{
    OeffneProjekt("bericht_tiefbrunnen.dnp");
    ASSERT_TRUE(GrafikLeer());
    ASSERT_TRUE(VordimGrafikMoeglich());
    Grafik([](TGrfDlg& d) {
        d.miErstGrafik->trigger();
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_EQ(GrLst->Count(), 4);
    ASSERT_EQ(BrLst->BrZ, 6);
    ASSERT_GE(DpLst->Count(), 4);
    ASSERT_EQ(SlLst->Count(), 1);
    ASSERT_TRUE(Prj.Changed);
    const int Punkte = DpLst->Count();
    const double QBem = DpLst->QBem;
    const double x1 = BrLst->GetBrPnt(0)->P1.x;
    EXPECT_GT(QBem, 0);

    Main->actSpeichern->trigger();
    EXPECT_FALSE(Prj.Changed);
    Oeffne(Datei);
    EXPECT_EQ(GrLst->Count(), 4);
    EXPECT_EQ(BrLst->BrZ, 6);
    EXPECT_EQ(DpLst->Count(), Punkte);
    EXPECT_EQ(SlLst->Count(), 1);
    EXPECT_NEAR(DpLst->QBem, QBem, 1e-9);
    EXPECT_NEAR(BrLst->GetBrPnt(0)->P1.x, x1, 0.005);
}
