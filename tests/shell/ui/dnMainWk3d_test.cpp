// The 3D funnel and the water-map settings reached as the user reaches them: the main window, a
// project opened from a file, "Graphische Dimensionierung...", then the plan-view window's menu.
#include "dnMainGrfDlgHilfe.h"

#include "grCfgWKDlg.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grWk3dDlg.h"

#include <QAction>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>

#include <gtest/gtest.h>

TEST_F(TGrfDlgTest, DreiDAnsichtUndWasserkarteAusDemMenue)
{
    OeffneProjekt();
    Wk3DOpt.Rotation = 30;
    Grafik([this](TGrfDlg& d) {
        EXPECT_TRUE(d.miWk3D->isEnabled());
        Runner.FormActions.push_back([](QDialog& f) {
            auto* w = dynamic_cast<TWk3dDlg*>(&f);
            EXPECT_TRUE(w);
            if (!w) return mrCancel;
            EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Darstellung des ")));
            // The funnel of the project's wells, drawn when the dialog opened.
            EXPECT_GE(w->Zeichnungen, 1);
            int farbig = 0;
            for (int y = 0; y < w->Bild().Height(); y += 2)
                for (int x = 0; x < w->Bild().Width(); x += 2)
                    farbig += w->Bild().Pixel(x, y) == Wk3DOpt.Farben[TWk3DOpt::FarbeOben];
            EXPECT_GT(farbig, 100);
            w->RotSpinner->Hoch->click();
            return mrOk;
        });
        d.miWk3D->trigger();
        EXPECT_EQ(Wk3DOpt.Rotation, 31);
        EXPECT_TRUE(GrfState.Geaendert);

        // The map settings stand beside the pit lines: right of them where the screen has room.
        const TRealRect r = GrLst->GetAreaRect();
        const int rechts = d.ScrollBox->widget()->mapToGlobal(QPoint(xPix(std::max(r.Left, r.Right)), 0)).x();
        Runner.FormActions.push_back([rechts](QDialog& f) {
            EXPECT_TRUE(dynamic_cast<TcfgWkDlg*>(&f));
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Einstellungen Wasserkarte"));
            const QRect m = f.screen()->availableGeometry();
            if (rechts + 50 + f.frameGeometry().width() <= m.right())
                EXPECT_EQ(f.frameGeometry().left(), rechts + 50);
            else
                EXPECT_LT(f.frameGeometry().left(), rechts);
            return mrCancel;
        });
        d.miCfgWK->trigger();
        EXPECT_TRUE(Runner.FormActions.empty());
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_EQ(Wk3DOpt.Rotation, 31);
    EXPECT_TRUE(Prj.Changed);
}
