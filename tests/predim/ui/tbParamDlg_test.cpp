// The parameter-variations window: its pages and tables, a refused value, the surcharge choice
// without T, and its road from the deep-well window.
#include "tbParamDlg.h"
#include "tbVDimDlg.h"

#include "dnNebenDlgTestHilfe.h"
#include "../tbBeispiel.h"

#include "cmString.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class TbParamDlg : public TNebenDlgTest {};

} // namespace

TEST_F(TbParamDlg, PagesTablesAndARefusedValue)
{
    TPrj P = tbGerechnet(tbBeispiel());
    P.Opt.qStd = true;
    Form([this](QDialog& f) {
        auto& d = static_cast<TtbParamDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Parametervariationen");
        EXPECT_TRUE(d.Fld[psK][1]->font().bold());
        EXPECT_FALSE(d.Fld[psK][0]->font().bold());
        EXPECT_TRUE(d.Fld[psK][3]->text().trimmed().isEmpty());
        EXPECT_EQ(d.SortLab[psK]->text().toStdString(), "k ∇");
        QTableWidget* t = d.ResGrid[psK];
        EXPECT_EQ(t->horizontalHeaderItem(1)->text().toStdString(), "Q⁺ (m³/h)");
        EXPECT_EQ(t->item(1, 0)->text().toStdString(), "105,00");
        EXPECT_EQ(t->item(1, 1)->text().toStdString(), "29,46"); // 0.0081846 · 3600
        EXPECT_FALSE(d.zuUnvkCB->isVisibleTo(&d));
        SaveScreenshot(&d, QStringLiteral("tbParam"));
        // k of 1.5: refused with the message, kept in the list.
        Eingabe(d.Fld[psK][0], QStringLiteral("1,5"));
        EXPECT_EQ(d.M.FParams[psK][0], 1.5);
        EXPECT_EQ(FRunner.Messages.size(), 1u);
        if (!FRunner.Messages.empty()) {
            EXPECT_EQ(FRunner.Messages[0].Text.toStdString(), "Zulässig ist:  0 < k < 1");
        }
        // The H page shows the surcharge choice; the flow unit from the Q⁺ header.
        d.ParamPages->setCurrentIndex(psH);
        EXPECT_EQ(d.ResPages->currentIndex(), psH);
        EXPECT_TRUE(d.zuUnvkCB->isVisibleTo(&d));
        d.miQStd->trigger();
        EXPECT_EQ(d.ResGrid[psH]->horizontalHeaderItem(2)->text().toStdString(), "Q⁺ (m³/s)");
        return mrOk;
    });
    EXPECT_TRUE(ExecTbParamDlg(P));
    EXPECT_EQ(P.GwL.kParams[0], 1.5);
    EXPECT_FALSE(P.Opt.qStd);
    EXPECT_TRUE(P.Changed);
}

TEST_F(TbParamDlg, SurchargeWithoutTAndTheDeepWellRoad)
{
    TPrj U = tbGerechnet(tbBeispiel());
    U.GwL.TSt = cUndef;
    U.BrAnl.pUnvkArt = 0;
    Form([this](QDialog& f) {
        auto& d = static_cast<TtbParamDlg&>(f);
        d.ParamPages->setCurrentIndex(psH);
        d.ZuschlagGewaehlt(0);
        EXPECT_EQ(d.zuUnvkCB->currentText().toStdString(), "pauschal");
        EXPECT_TRUE(d.zuPauschalFld->isVisibleTo(&d));
        EXPECT_FALSE(FRunner.Messages.empty());
        if (!FRunner.Messages.empty()) {
            EXPECT_EQ(FRunner.Messages[0].Text.toStdString(), cParamNurPauschal);
        }
        return mrCancel;
    });
    EXPECT_FALSE(ExecTbParamDlg(U));

    // From the deep-well window: a sorted list comes back into its records.
    TPrj P = tbGerechnet(tbBeispiel());
    Form([](QDialog& f) {
        auto& v = static_cast<TtbVDimDlg&>(f);
        EXPECT_TRUE(v.FMenu["Parametervariationen..."]->isEnabled());
        v.FMenu["Parametervariationen..."]->trigger();
        return mrOk;
    });
    Form([](QDialog& f) {
        auto& d = static_cast<TtbParamDlg&>(f);
        d.TBClick(d.TBReset);                           // the k page again as its defaults, ascending
        Tippe(d.Fld[psK][3], QStringLiteral("0,0005")); // confirmed while still typed
        return mrOk;
    });
    EXPECT_TRUE(ExecTbVDimDlg(P));
    EXPECT_EQ(P.GwL.kParams[0], 1e-3);
    EXPECT_EQ(P.GwL.kParams[1], 5e-4);
    EXPECT_EQ(P.GwL.kParams[2], 1e-4);
}
