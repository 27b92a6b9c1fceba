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
#include <QTest>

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
