// "Koordinatensystem" and "z-Achse einstellen" through the dialog runner.
#include "../../model/grRechenTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"

#include "grAchsenDlg.h"
#include "grKooSys.h"
#include "ovcEntry.h"
#include "plRecCanvas.h"
#include "tsFeld.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class GrAchsenDlg : public GrDlgTest<GrRechenTest> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        // The plan over 0 .. 80 m and 0 .. 60 m in a paint box of 800 x 600 pixels.
        InitKooSys(800, 600, {0, 0}, {80, 60});
        SetAufsichtKoo();
        Scene().Fenster.Canvas = &FCanvas;
        Scene().Fenster.Breite = 800;
        Scene().Fenster.Hoehe = 600;
        GrfState.Gitter_dx = 10;
        GrfState.Gitter_dy = 10;
        GrfState.GitterArt = gtLinien;
        GrfState.ZeigeGitter = false;
    }
    void TearDown() override
    {
        Scene().Fenster = {};
        GrDlgTest::TearDown();
    }
    static void StrgReturn(QWidget* w) { QTest::keyClick(w, Qt::Key_Return, Qt::ControlModifier); }

    TPlRecCanvas FCanvas; // 96 dpi
};

// The fields show the plan's area; OK without touching anything is no change.
TEST_F(GrAchsenDlg, OkWithoutChangeIsNone)
{
    Form([](QDialog& f) {
        auto& d = static_cast<TAchsenDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Koordinatensystem"));
        EXPECT_EQ(d.HelpCtx(), 705);
        EXPECT_EQ(Txt(d.xMinFld), QStringLiteral("0,00"));
        EXPECT_EQ(Txt(d.xMaxFld), QStringLiteral("80,00"));
        EXPECT_EQ(Txt(d.yMinFld), QStringLiteral("0,00"));
        EXPECT_EQ(Txt(d.yMaxFld), QStringLiteral("60,00"));
        EXPECT_EQ(Txt(d.xAusdehnung), QStringLiteral("80,00"));
        EXPECT_EQ(Txt(d.RatioFld), QStringLiteral("378")); // 0.1 m per pixel at 96 dpi
        EXPECT_EQ(Txt(d.gridAbstFld), QStringLiteral("10"));
        EXPECT_TRUE(d.LinienRB->isChecked());
        SaveScreenshot(&d, QStringLiteral("AchsenDlg"));
        StrgReturn(d.xMinFld);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ExecAchsenDlg());
    EXPECT_DOUBLE_EQ(KooSys->FB.x, 80);
    EXPECT_TRUE(KooSys->ZoomLst.empty());
}

// Scale 0 (below 1 : 1): the message formatted with 1, the dialog stays with the focus on the
// scale; a corrected scale is applied on its own although x was changed as well.
TEST_F(GrAchsenDlg, ScaleBelowOneStaysThenScaleAlone)
{
    Form([this](QDialog& f) {
        auto& d = static_cast<TAchsenDlg&>(f);
        Tippe(d.RatioFld, QStringLiteral("0"));
        StrgReturn(d.RatioFld);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(FRunner.Messages.size(), 1u);
        EXPECT_EQ(FRunner.Messages.at(0).Text, QStringLiteral("Der Maßstab muss mindestens 1:1 sein."));
        EXPECT_EQ(FRunner.Messages.at(0).HelpCtx, -1);
        EXPECT_EQ(d.focusWidget(), d.RatioFld);
        Eingabe(d.xMinFld, QStringLiteral("20"));
        Tippe(d.RatioFld, QStringLiteral("1000"));
        StrgReturn(d.RatioFld);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecAchsenDlg());
    EXPECT_NEAR(KooSys->GetScalingXY(FCanvas).x, 1000, 1e-9);
    EXPECT_NEAR((KooSys->FA.x + KooSys->FB.x) / 2, 40, 1e-9); // about the old centre
}

// A new window alone: leaving xMin derives the x end from the y range (4 : 3); OK applies it, puts
// the old one on the zoom stack and reports the change although the system took it unchanged.
TEST_F(GrAchsenDlg, WindowAloneIsAChange)
{
    Form([](QDialog& f) {
        auto& d = static_cast<TAchsenDlg&>(f);
        Eingabe(d.xMinFld, QStringLiteral("10"));
        EXPECT_EQ(Txt(d.xMaxFld), QStringLiteral("90,00"));
        EXPECT_EQ(Txt(d.xAusdehnung), QStringLiteral("80,00"));
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecAchsenDlg());
    EXPECT_DOUBLE_EQ(KooSys->FA.x, 10);
    EXPECT_DOUBLE_EQ(KooSys->FB.x, 90);
    EXPECT_DOUBLE_EQ(KooSys->FB.y, 60);
    ASSERT_EQ(KooSys->ZoomLst.size(), 1u);
    EXPECT_TRUE(FRunner.Messages.empty());
}

// x from 100 to 100: the zero-extent message, then a window from the paint box's proportions.
TEST_F(GrAchsenDlg, ZeroExtentIsCorrected)
{
    Form([](QDialog& f) {
        auto& d = static_cast<TAchsenDlg&>(f);
        Eingabe(d.xMinFld, QStringLiteral("100"));
        Eingabe(d.xMaxFld, QStringLiteral("100"));
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecAchsenDlg());
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text,
              QStringLiteral("Fehler: Die Ausdehnung ist 0. Das Koordinatensystem wird korrigiert."));
    EXPECT_DOUBLE_EQ(KooSys->FA.x, 100);
    EXPECT_GT(KooSys->FB.x - KooSys->FA.x, 0);
    EXPECT_NEAR((KooSys->FB.y - KooSys->FA.y) / (KooSys->FB.x - KooSys->FA.x), 0.75, 1e-12);
}

// The grid: spacing 0 is accepted, points, shown; 32768 is refused by the field.
TEST_F(GrAchsenDlg, GridSettings)
{
    Form([this](QDialog& f) {
        auto& d = static_cast<TAchsenDlg&>(f);
        Tippe(d.gridAbstFld, QStringLiteral("32768"));
        d.TBApply->trigger(); // the range 0 .. 32767 keeps the dialog open
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(FRunner.Messages.size(), 1u);
        EXPECT_EQ(d.focusWidget(), d.gridAbstFld);
        Eingabe(d.gridAbstFld, QStringLiteral("0"));
        d.PunkteRB->click();
        d.ZeigeGitterChk->click();
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecAchsenDlg());
    EXPECT_EQ(GrfState.Gitter_dx, 0);
    EXPECT_EQ(GrfState.Gitter_dy, 0);
    EXPECT_EQ(GrfState.GitterArt, gtPunkte);
    EXPECT_TRUE(GrfState.ZeigeGitter);
    EXPECT_DOUBLE_EQ(KooSys->FB.x, 80);
}

// Corners far out (1e15) and the largest scale the field takes: shown, kept on OK without change,
// applied without a hang.
TEST_F(GrAchsenDlg, FarCornersAndLargestScale)
{
    InitKooSys(800, 600, {1e15, 1e15}, {1e15 + 80, 1e15 + 60});
    SetAufsichtKoo();
    Form([](QDialog& f) {
        auto& d = static_cast<TAchsenDlg&>(f);
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ExecAchsenDlg());
    EXPECT_DOUBLE_EQ(KooSys->FA.x, 1e15);
    Form([](QDialog& f) {
        auto& d = static_cast<TAchsenDlg&>(f);
        Tippe(d.RatioFld, QStringLiteral("99999999"));
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecAchsenDlg());
    EXPECT_NEAR(KooSys->GetScalingXY(FCanvas).x, 99999999, 1);
}

// z axis: unchanged OK is no change; 10 and 10 give the input message on two lines and keep the
// dialog; a different upper bound is then taken.
TEST_F(GrAchsenDlg, ZAxisEqualBoundsStay)
{
    Form([](QDialog& f) {
        auto& d = static_cast<TzAchseDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("z-Achse einstellen"));
        EXPECT_EQ(d.HelpCtx(), 708);
        EXPECT_EQ(Txt(d.yMinFld), QStringLiteral("8,50"));
        EXPECT_EQ(Txt(d.yMaxFld), QStringLiteral("-1,50"));
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    double u = 8.5, o = -1.5;
    EXPECT_FALSE(ExecZAchseDlg(u, o, 8.5, -1.5));

    Form([this](QDialog& f) {
        auto& d = static_cast<TzAchseDlg&>(f);
        Eingabe(d.yMinFld, QStringLiteral("10"));
        Eingabe(d.yMaxFld, QStringLiteral("10"));
        d.TBApply->trigger();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(FRunner.Messages.size(), 1u);
        EXPECT_EQ(FRunner.Messages.at(0).Text,
                  QStringLiteral("Die Eingaben sind nicht vollständig oder nicht konsistent!\n"
                                 "Bitte überprüfen Sie die Werte in diesem Dialog."));
        SaveScreenshot(&d, QStringLiteral("zAchseDlg"));
        Eingabe(d.yMaxFld, QStringLiteral("-2"));
        StrgReturn(d.yMaxFld);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecZAchseDlg(u, o, 8.5, -1.5));
    EXPECT_DOUBLE_EQ(u, 10);
    EXPECT_DOUBLE_EQ(o, -2);
}

// "Standardwerte einstellen" shows the defaults in the height system (OkG 100, TSp 2: depth 8.5 is
// 89.5) and clears the stored bounds at once: Cancel keeps them cleared. Cancel is never blocked
// by equal bounds, since it applies nothing.
TEST_F(GrAchsenDlg, ZAxisDefaultsThenCancel)
{
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    KooInfo.Sl_unten = 12;
    KooInfo.Sl_oben = -1;
    Form([](QDialog& f) {
        auto& d = static_cast<TzAchseDlg&>(f);
        d.TBReset->trigger();
        EXPECT_EQ(Txt(d.yMinFld), QStringLiteral("89,50"));
        EXPECT_EQ(Txt(d.yMaxFld), QStringLiteral("99,50"));
        EXPECT_TRUE(istBad(KooInfo.Sl_unten));
        Eingabe(d.yMaxFld, QStringLiteral("89,5"));
        QTest::keyClick(&d, Qt::Key_Escape);
        return TScriptedDialogRunner::cFormResult;
    });
    double u = 90, o = 99;
    EXPECT_FALSE(ExecZAchseDlg(u, o, 8.5, -1.5));
    EXPECT_DOUBLE_EQ(u, 90);
    EXPECT_TRUE(istBad(KooInfo.Sl_unten));
    EXPECT_TRUE(istBad(KooInfo.Sl_oben));
}

} // namespace
