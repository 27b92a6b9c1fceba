// The side calculations of the deep-well pre-dimensioning through the program's own start: the
// main window, "Vordimensionierung...", the item of the "Berechnen" menu, its form.
#include "dnMainTestHilfe.h"

#include "../../predim/ui/dnNebenDlgTestHilfe.h"

#include "dnQGesDlg.h"
#include "dnRwTDlg.h"
#include "dnVorlZDlg.h"
#include "ovcEntry.h"
#include "tbVDimDlg.h"

#include <QAction>
#include <QSpinBox>
#include <QTest>

#include <cmath>

namespace {

// The example project: a pit 20 m x 10 m, drawdown 3.5 m, k 1e-4, wells 10 m deep to the
// aquiclude (mEff 10), storage coefficient 0.2, 1.5 days for the radius.
void Beispiel(TPrj& P)
{
    P.GwL.OkG = 100;
    P.GwL.TSp = 2;
    P.GwL.TSt = 10;
    P.GwL.kd.k = 1e-4;
    P.GwL.p = 0.2;
    P.BauGr.GrL = 20;
    P.BauGr.GrB = 10;
    P.BauGr.tSohle = 3;
    P.BauGr.cSohle = 0.5;
    P.BauGr.hAbs = 3.5;
    P.BauGr.tRwT = 1.5;
    P.BrAnl.dBrGr = 1;
    P.BrAnl.hTa = 10;
    P.BrAnl.dBr = 0.6;
    P.BrAnl.dFil = 0.3;
    P.BrAnl.BrZ = 6;
}

} // namespace

class TMainVDimNeben : public TMainTest {};

TEST_F(TMainVDimNeben, RadiusLeadTimeAndTotalWithTheNewK)
{
    SchreibeIni();
    const std::string fn = SchreibeProjekt("a.dnp", "18", 1, 1);
    TMain& m = Starte(fn);
    Beispiel(Prj);
    m.UpdateActions();
    ASSERT_TRUE(m.actVDim->isEnabled());
    double rwtqr = cUndef, kVorlZ = cUndef;
    // The deep-well window: k typed four times larger, then the side calculations.
    Runner.FormActions.push_back([](QDialog& d) -> int {
        auto* v = dynamic_cast<TtbVDimDlg*>(&d);
        EXPECT_TRUE(v);
        if (!v) return mrCancel;
        Eingabe(v->Feld(TtbFeld::kdk)->Fld, QStringLiteral("0,0004"));
        EXPECT_DOUBLE_EQ(v->M.FGwL.kd.k, 4e-4);
        for (const char* t : {"zeitabhängige Reichweite...", "Vorlaufzeit...", "Gesamtwassermenge..."}) {
            EXPECT_TRUE(v->FMenu[t]->isEnabled()) << t;
            v->FMenu[t]->trigger();
        }
        return mrOk;
    });
    // qR = 2 sqrt(86400 k m t ln(100/35) / S) with the new k 4e-4, m 10, t 1.5, S 0.2: 104.33 m
    // (the project's k 1e-4 would give 52.16 m).
    Runner.FormActions.push_back([&rwtqr](QDialog& d) -> int {
        auto* r = dynamic_cast<TRwTDlg*>(&d);
        EXPECT_TRUE(r);
        if (!r) return mrCancel;
        EXPECT_EQ(r->RwTqRFld->text().toStdString(), "104,33");
        rwtqr = r->R.R.RwTqR;
        return mrOk;
    });
    Runner.FormActions.push_back([&kVorlZ](QDialog& d) -> int {
        auto* z = dynamic_cast<TVorlZDlg*>(&d);
        EXPECT_TRUE(z);
        if (!z) return mrCancel;
        kVorlZ = z->V.k;
        EXPECT_FALSE(z->VorlZeitTageFld->text().isEmpty());
        return mrOk;
    });
    Runner.FormActions.push_back([](QDialog& d) -> int {
        auto* g = dynamic_cast<TQGesDlg*>(&d);
        EXPECT_TRUE(g);
        if (!g) return mrCancel;
        // The running time follows the radius's 1.5 days.
        EXPECT_EQ(g->tQGesFld->text().toStdString(), "1,5000");
        return mrOk;
    });
    m.actVDim->trigger();
    EXPECT_EQ(Runner.Forms.size(), 4u);
    EXPECT_NEAR(rwtqr, 104.32907450372, 1e-6);
    EXPECT_DOUBLE_EQ(kVorlZ, 4e-4);
    EXPECT_TRUE(Prj.Changed);
    EXPECT_DOUBLE_EQ(Prj.GwL.kd.k, 4e-4);
    EXPECT_NEAR(Prj.BauGr.RwTqR, 104.32907450372, 1e-6);
    EXPECT_DOUBLE_EQ(Prj.BauGr.tQGes, 1.5);
    EXPECT_TRUE(notBad(Prj.BauGr.VorlZeit));
    EXPECT_TRUE(notBad(Prj.BauGr.QGesamt));
    Prj.Changed = false;
    Schliesse();
}

// With heights shown, the deep-well window and its side calculations work on heights; what OK puts
// back into the project are depths again, the same levels as before. The last round changes the
// well count in the spin box and presses OK with the focus still in it: its exit comes while the
// window closes and must not compute on the records already turned back into depths.
TEST_F(TMainVDimNeben, HeightsShownTheLevelsComeBackAsDepths)
{
    SchreibeIni();
    const std::string fn = SchreibeProjekt("nn.dnp", "18", 1, 1);
    TMain& m = Starte(fn);
    Beispiel(Prj);
    Prj.Opt.mitNN = true;
    m.UpdateActions();
    for (const char* schritt : {"", "Gesamtwassermenge...", "Unvk. Brunnen: Forchheimer", "Brunnenzahl"}) {
        const std::string s = schritt;
        Runner.FormActions.push_back([s](QDialog& d) -> int {
            auto* v = dynamic_cast<TtbVDimDlg*>(&d);
            EXPECT_TRUE(v);
            if (!v) return mrCancel;
            EXPECT_EQ(v->Feld(TtbFeld::TSt)->Fld->text().toStdString(), "88,00") << s;
            EXPECT_EQ(v->Feld(TtbFeld::hTa)->Fld->text().toStdString(), "88,00") << s;
            if (s.empty()) return mrCancel;
            if (s != "Brunnenzahl") {
                v->FMenu[s]->trigger();
                return mrOk;
            }
            v->show();
            v->activateWindow();
            QApplication::setActiveWindow(v);
            v->BrZSpin->setFocus();
            QCoreApplication::processEvents();
            EXPECT_TRUE(v->BrZSpin->hasFocus());
            v->BrZSpin->stepUp();
            v->TBApply->trigger();
            QCoreApplication::processEvents();
            EXPECT_FALSE(v->isVisible());
            return TScriptedDialogRunner::cFormResult;
        });
        if (s == "Gesamtwassermenge...")
            Runner.FormActions.push_back([](QDialog& d) -> int {
                EXPECT_TRUE(dynamic_cast<TQGesDlg*>(&d));
                return mrOk;
            });
        m.actVDim->trigger();
        EXPECT_TRUE(Runner.FormActions.empty()) << s;
        Runner.FormActions.clear();
        EXPECT_DOUBLE_EQ(Prj.GwL.OkG, 100) << s;
        EXPECT_DOUBLE_EQ(Prj.GwL.TSp, 2) << s;
        EXPECT_DOUBLE_EQ(Prj.GwL.TSt, 10) << s;
        EXPECT_DOUBLE_EQ(Prj.BauGr.tSohle, 3) << s;
        EXPECT_DOUBLE_EQ(Prj.BauGr.hAbs, 3.5) << s;
        EXPECT_DOUBLE_EQ(Prj.BrAnl.hTa, 10) << s;
    }
    EXPECT_EQ(Prj.BrAnl.BrZ, 7);
    // Q as the project keeps it, in m³/s: Dupuit for H 10, h 6.5, R = 3000 s sqrt(k) = 105 and the
    // ARe of the widened pit 22 m x 12 m.
    const double ARe = std::sqrt(22.0 * 12 / M_PI);
    EXPECT_NEAR(Prj.BauGr.Q, M_PI * 1e-4 * (100 - 6.5 * 6.5) / std::log(105 / ARe), 1e-9);
    Prj.Changed = false;
    Schliesse();
}
