// The side calculations wired into the deep-well window: the enabling of the items, what each item
// hands to its form and takes back, the window marked changed only on a confirmed change.
#include "tbVDimDlg.h"
#include "tbVDimNeben.h"

#include "../tbBeispiel.h"
#include "dnNebenDlgTestHilfe.h"

#include "dnAbsXDlg.h"
#include "dnSelGwTDlg.h"
#include "tbBrzSebDlg.h"
#include "tbQSchDlg.h"
#include "tbZuschlagDlg.h"
#include "tbsMaxDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

class TbVDimNeben : public TNebenDlgTest {
  protected:
    // The deep-well window on the project; f runs inside it, then Cancel (or OK).
    bool Fenster(TPrj& P, std::function<void(TtbVDimDlg&)> f, int ende = mrOk)
    {
        Form([f, ende](QDialog& d) {
            f(static_cast<TtbVDimDlg&>(d));
            return ende;
        });
        return ExecTbVDimDlg(P);
    }
};

TEST_F(TbVDimNeben, ItemsEnabledByTheInflow)
{
    TPrj P = tbBeispiel();
    Fenster(
        P,
        [](TtbVDimDlg& d) {
            EXPECT_TRUE(d.FMenu["Absenkung in der Entfernung x..."]->isEnabled());
            EXPECT_TRUE(d.FMenu["Vorlaufzeit..."]->isEnabled());
            EXPECT_TRUE(d.FMenu["max. Absenkung / Kapazität"]->isEnabled());
            EXPECT_TRUE(d.FMenu["Spundwände && Gewässer ..."]->isEnabled());
            EXPECT_FALSE(d.FMenu["Wassermengen: Schichten..."]->isEnabled()); // type 5 only
            // Without k there is no inflow: the items that need it stand disabled.
            d.M.FGwL.kd.k = cUndef;
            d.M.Berechne();
            d.ZeigeWerte(2);
            EXPECT_FALSE(d.FMenu["Absenkung in der Entfernung x..."]->isEnabled());
            EXPECT_FALSE(d.FMenu["Gesamtwassermenge..."]->isEnabled());
        },
        mrCancel);
}

TEST_F(TbVDimNeben, SheetPilesEnteredStayThroughTheChain)
{
    TPrj P = tbBeispiel();
    P.Changed = false;
    Fenster(P, [this](TtbVDimDlg& d) {
        Form([](QDialog& f) {
            Eingabe(static_cast<TZuschlagDlg&>(f).zuSpWFld, QStringLiteral("15"));
            return mrOk;
        });
        d.MenueKlick("Spundwände && Gewässer ...");
        EXPECT_TRUE(d.M.FChanged);
        EXPECT_DOUBLE_EQ(d.M.FBauGr.zuSpW, -15);
        // Q⁺ = Q · 1.10 · 0.85.
        EXPECT_NEAR(d.M.FBauGr.QPlus, d.M.FBauGr.Q * 1.1 * 0.85, 1e-12);
    });
    EXPECT_DOUBLE_EQ(P.BauGr.zuSpW, -15);
    EXPECT_TRUE(P.BauGr.getInfo(TBauGr::infoZuSpW));
}

TEST_F(TbVDimNeben, CancelledFormsLeaveTheWindowUnchanged)
{
    TPrj P = tbBeispiel();
    Fenster(
        P,
        [this](TtbVDimDlg& d) {
            d.M.FChanged = false;
            const TtbVDim vorher = d.M;
            for (const char* t : {"Absenkung in der Entfernung x...", "zeitabhängige Reichweite...",
                                  "Vorlaufzeit...", "Gesamtwassermenge...", "max. Absenkung / Kapazität",
                                  "Spundwände && Gewässer ...", "Brunnenzahl aus sEB..."}) {
                Form([](QDialog&) { return mrCancel; });
                d.MenueKlick(t);
                EXPECT_FALSE(d.M.FChanged) << t;
                EXPECT_FALSE(MemUngleich(d.M.FBauGr, vorher.FBauGr)) << t;
                EXPECT_FALSE(MemUngleich(d.M.FBrAnl, vorher.FBrAnl)) << t;
                EXPECT_FALSE(MemUngleich(d.M.FGwL, vorher.FGwL)) << t;
            }
            EXPECT_EQ(FRunner.Forms.size(), 8u);
        },
        mrCancel);
}

TEST_F(TbVDimNeben, HeightsGoToTheFormsAsTheyAre)
{
    // With heights the drawdown at x comes back as a level, and the records stay heights.
    TPrj P = tbAbsXBeispiel();
    P.Opt.mitNN = true;
    Fenster(
        P,
        [this](TtbVDimDlg& d) {
            ASSERT_TRUE(d.M.FIstNN);
            const double hTa = d.M.FBrAnl.hTa;
            Form([](QDialog& f) {
                auto& a = static_cast<TAbsXDlg&>(f);
                EXPECT_EQ(a.xAbsLab->text().toStdString(), "Wasserstand (NN)");
                Eingabe(a.xEntfFld, QStringLiteral("20"));
                return mrOk;
            });
            d.MenueKlick("Absenkung in der Entfernung x...");
            EXPECT_TRUE(d.M.FChanged);
            EXPECT_TRUE(d.M.FIstNN);
            EXPECT_DOUBLE_EQ(d.M.FBrAnl.hTa, hTa);
            EXPECT_GT(d.M.FBauGr.xAbs, 90); // a level near the water table at 98 m
        },
        mrOk);
    EXPECT_DOUBLE_EQ(P.BauGr.xEntf, 20);
}

TEST_F(TbVDimNeben, LeadTimeOfManyYearsOpensNoForm)
{
    TPrj P = tbBeispiel();
    // No surcharge (Q⁺/Q = 1), C 100000: R = 100000 · 3.5 · 0.01 = 3500 m; R² S / (2.25 k m) with
    // S 0.2 and m 10 = 1.089e9 s = 12603 days.
    P.BauGr.zuLeP = cUndef;
    P.GwL.p = 0.2;
    P.BrAnl.cRwSi = 100000;
    Fenster(
        P,
        [this](TtbVDimDlg& d) {
            const size_t n = FRunner.Forms.size();
            d.MenueKlick("Vorlaufzeit...");
            EXPECT_EQ(FRunner.Forms.size(), n);
            ASSERT_FALSE(FRunner.Messages.empty());
            EXPECT_EQ(
                FRunner.Messages.back().Text.toStdString(),
                "Die Vorlaufzeit beträgt viele Jahre. Die Berechnung ist bei größeren Zu- oder Abschlägen "
                "nicht sinnvoll.");
            EXPECT_EQ(FRunner.Messages.back().HelpCtx, 407);
        },
        mrCancel);
}

TEST_F(TbVDimNeben, LayersCountFromSebAndMaximum)
{
    TPrj P = tbBeispiel(5);
    for (int i = 0; i < 2; ++i) {
        P.GwL.ku.BSchArr[i].k = 1e-4 * (i + 1);
        P.GwL.ku.BSchArr[i].m = 5;
        P.GwL.ku.BSchArr[i].GwT = 1;
    }
    Fenster(P, [this](TtbVDimDlg& d) {
        EXPECT_TRUE(d.FMenu["Wassermengen: Schichten..."]->isEnabled());
        // The button beside Q⁺ opens the same form when every layer has its inflow.
        ASSERT_TRUE(d.M.QSchVollstaendig());
        Form([](QDialog& f) {
            EXPECT_TRUE(dynamic_cast<TQSchDlg*>(&f));
            return mrCancel;
        });
        d.TBQSch->click();
        Form([](QDialog& f) {
            auto& q = static_cast<TQSchDlg&>(f);
            EXPECT_EQ(q.SchichtZahl, 2);
            q.GwTCloseUp(2, 1);
            return mrOk;
        });
        d.MenueKlick("Wassermengen: Schichten...");
        EXPECT_EQ(d.M.FGwL.ku.BSchArr[1].GwT, 2);
        EXPECT_TRUE(d.M.FChanged);
        // The unit switched in the layer form switches the window once.
        const double Q = d.M.FBauGr.Q;
        Form([](QDialog& f) {
            static_cast<TQSchDlg&>(f).qStdLabClick();
            return mrOk;
        });
        d.MenueKlick("Wassermengen: Schichten...");
        EXPECT_TRUE(d.M.FOpt.qStd);
        EXPECT_NEAR(d.M.FBauGr.Q, Q * 3600, 1e-9 * Q * 3600);
    });
    EXPECT_EQ(P.GwL.ku.BSchArr[1].GwT, 2);
    EXPECT_TRUE(P.Opt.qStd);
}

TEST_F(TbVDimNeben, GwTSwitch)
{
    TPrj P = tbBeispiel(2);
    P.BauGr.tSohle = 4; // below the cover of 3 m
    Fenster(P, [this](TtbVDimDlg& d) {
        Form([](QDialog& f) {
            auto& s = static_cast<TselGwTDlg&>(f);
            EXPECT_EQ(s.InfoLab->text().toStdString(), "Die Baugrube reicht in den durchlässigen Horizont.");
            s.NewGwTChk->setChecked(true);
            return mrOk;
        });
        ASSERT_TRUE(d.TBGwTWechsel->isVisible());
        d.TBGwTWechsel->click();
        EXPECT_EQ(d.M.FGwL.GwT, 3);
    });
    EXPECT_EQ(P.GwL.GwT, 3);
}
