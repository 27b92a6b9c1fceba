// "Zeigen & Verbergen" through the dialog runner: live switching with a repaint per click, the
// slot mode, Cancel restoring both sets, OK without a net change.
#include "../../model/grRechenTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"

#include "grLayerDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class GrLayerDlg : public GrDlgTest<GrRechenTest> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        Prj.Opt.BrT = 1;
        Scene().Fenster.Refresh = [this] { ++Neuzeichnen; };
    }
    void TearDown() override
    {
        Scene().Fenster = {};
        GrDlgTest::TearDown();
    }
    static void Klick(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, w->height() / 2));
    }

    int Neuzeichnen = 0;
};

// The time points' number box ticks "&zeitabhängige Punkte" and both switches at once, each click
// repaints; Cancel after several clicks restores both 11-entry sets and repaints.
TEST_F(GrLayerDlg, LiveClicksThenCancel)
{
    GrfOpt.Layer.fill(true);
    GrfOpt.Nummern.fill(false);
    GrfOpt.Layer[lyZPnt] = false;
    GrfOpt.Layer[lyInfoPnt] = false;
    const TLayerArr L0 = GrfOpt.Layer, N0 = GrfOpt.Nummern;
    Form([this](QDialog& f) {
        auto& d = static_cast<TLayerDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Zeigen & Verbergen"));
        EXPECT_EQ(d.HelpCtx(), 701);
        EXPECT_EQ(d.BrChk->text(), QStringLiteral("Brunnen"));
        EXPECT_EQ(d.ZpChk->text(), QStringLiteral("&zeitabhängige Punkte"));
        EXPECT_EQ(d.NrLab->text(), QStringLiteral("Nummer"));
        EXPECT_EQ(d.NrLab->toolTip(), QStringLiteral("Alle Nummern zeigen"));
        d.ZpNrChk->click();
        EXPECT_TRUE(d.ZpChk->isChecked());
        EXPECT_TRUE(GrfOpt.Layer[lyZPnt]);
        EXPECT_TRUE(GrfOpt.Nummern[lyZPnt]);
        EXPECT_EQ(Neuzeichnen, 1);
        d.HlChk->click();
        EXPECT_FALSE(GrfOpt.Layer[lyHlLinie]);
        // No number was shown when the dialog opened: "Nummer" switches all on, then all off.
        Klick(d.NrLab);
        for (QCheckBox* c : {d.BrNrChk, d.DpNrChk, d.KpNrChk, d.ZpNrChk, d.SlNrChk})
            EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_TRUE(GrfOpt.Nummern[lySlLinie]);
        Klick(d.NrLab);
        for (QCheckBox* c : {d.BrNrChk, d.DpNrChk, d.KpNrChk, d.ZpNrChk, d.SlNrChk})
            EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
        d.TBGr->trigger();
        EXPECT_FALSE(GrfOpt.Layer[lyBrPnt]);
        SaveScreenshot(&d, QStringLiteral("LayerDlg"));
        QTest::keyClick(&d, Qt::Key_Escape);
        return TScriptedDialogRunner::cFormResult;
    });
    const int vorher = Neuzeichnen;
    EXPECT_FALSE(ZeigeLayerDlg(GrfOpt.Nummern, GrfOpt.Layer));
    EXPECT_EQ(GrfOpt.Layer, L0);
    EXPECT_EQ(GrfOpt.Nummern, N0);
    EXPECT_GT(Neuzeichnen, vorher);
}

// Slot mode: "Sickerschlitze"; "Nur Baugrube und Brunnen zeigen" leaves the disabled boxes' switches
// as they were; OK reports the change. A second run with a click and its undo: no change.
TEST_F(GrLayerDlg, SlotModeAndNetChange)
{
    Prj.Opt.BrT = 4;
    GrfOpt.Layer.fill(true);
    GrfOpt.Nummern.fill(true);
    Form([](QDialog& f) {
        auto& d = static_cast<TLayerDlg&>(f);
        EXPECT_EQ(d.BrChk->text(), QStringLiteral("Sickerschlitze"));
        for (QCheckBox* c : {d.AbstLinieChk, d.DpChk, d.DpNrChk, d.ZpChk, d.ZpNrChk})
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_FALSE(d.AbstLinieChk->isChecked());
        d.TBGrBr->trigger();
        EXPECT_TRUE(d.GrChk->isChecked());
        EXPECT_TRUE(d.BrChk->isChecked());
        EXPECT_FALSE(d.KpChk->isChecked());
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ZeigeLayerDlg(GrfOpt.Nummern, GrfOpt.Layer));
    for (TLayer l : {lyDistLine, lyDPnt, lyZPnt})
        EXPECT_TRUE(GrfOpt.Layer[l]) << int(l);
    EXPECT_TRUE(GrfOpt.Nummern[lyDPnt]);
    EXPECT_FALSE(GrfOpt.Layer[lyKPnt]);
    EXPECT_FALSE(GrfOpt.Nummern[lyBrPnt]);
    EXPECT_TRUE(GrfOpt.Nummern[lyTxtPnt]); // not shown by the dialog

    Form([](QDialog& f) {
        auto& d = static_cast<TLayerDlg&>(f);
        d.TxtChk->click();
        d.TxtChk->click();
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ZeigeLayerDlg(GrfOpt.Nummern, GrfOpt.Layer));
}

} // namespace
