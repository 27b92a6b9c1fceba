// The dialog "Anwendbarkeit des Wasserhaltungsverfahrens" through the dialog runner, and the button
// "Ok?" of the input dialogs.
#include "hgVerfOkDlg.h"

#include "../../app/ui/dnDlgTestHilfe.h"

#include "cmString.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class HgVerfOkDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        SetDecimalSeparator(',');
    }
    // The guard is built from the runner, so FRunner is declared first: members are constructed in
    // this order and destroyed in reverse.
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
};

} // namespace

TEST_F(HgVerfOkDlg, ZeigtBandUndKWert)
{
    struct TFall {
        double k;
        int BrT;
        const char* name;
        const char* kMin;
        const char* kMax;
        const char* kText;
    };
    // 5e-3 and 1.0 lie above their bands and 0.0 below its own, yet the dialog shows the value; an
    // undefined k gives an empty field while name and band stay.
    const TFall faelle[] = {
        {5e-3, 3, "Spülfilter", "1E-7", "1E-3", "5E-3"},
        {1.0, 2, "Vakuumtiefbrunnen", "1E-7", "1E-5", "1E0"},
        {0.0, 1, "Tiefbrunnen", "1E-5", "1E-2", "0E0"},
        {cUndef, 1, "Tiefbrunnen", "1E-5", "1E-2", ""},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.k);
        // The expectations sit inside the callback, so without this flag a dialog that did not
        // open would pass the test.
        bool gelaufen = false;
        FRunner.FormActions.push_back([&](QDialog& d) {
            auto& v = static_cast<TVerfOkDlg&>(d);
            EXPECT_EQ(v.windowTitle().toStdString(), "Anwendbarkeit des Wasserhaltungsverfahrens");
            EXPECT_EQ(v.BrTFld->text().toStdString(), f.name);
            EXPECT_EQ(v.kMinFld->text().toStdString(), f.kMin);
            EXPECT_EQ(v.kMaxFld->text().toStdString(), f.kMax);
            EXPECT_EQ(v.kFld->text().toStdString(), f.kText);
            // repaint() draws at once instead of waiting for the event loop, so the painting takes
            // place before Escape closes the dialog.
            v.PBox->repaint();
            if (f.k == 5e-3) {
                EXPECT_FALSE(SaveScreenshot(&v, QStringLiteral("hgVerfOkDlg")).isEmpty());
            }
            // Escape closes it.
            QTest::keyClick(&v, Qt::Key_Escape);
            gelaufen = true;
            return TScriptedDialogRunner::cFormResult;
        });
        ExecVerfOkDlg(f.k, f.BrT);
        EXPECT_TRUE(gelaufen);
    }
}

TEST_F(HgVerfOkDlg, KnopfOk)
{
    QToolButton btn;
    btn.show();
    // 5e-3 exceeds the upper limit 1E-3 that the dialog shows for type 3, hence image 31 and the
    // question.
    SetzeVerfOkBtn(&btn, 5e-3, 2.0, 3);
    EXPECT_TRUE(btn.isVisible());
    EXPECT_EQ(btn.property(cImageIndexProp).toInt(), 31);
    EXPECT_EQ(btn.toolTip().toStdString(), "Anwendungsbereich für Spülfilter überschritten?");
    SetzeVerfOkBtn(&btn, cUndef, 2.0, 3);
    EXPECT_FALSE(btn.isVisible());
    // 1e-4 lies within 1E-5 to 1E-2 of type 1; the undefined third argument does not hide the
    // button, unlike an undefined k.
    SetzeVerfOkBtn(&btn, 1e-4, cUndef, 1);
    EXPECT_TRUE(btn.isVisible());
    EXPECT_EQ(btn.property(cImageIndexProp).toInt(), 33);
    EXPECT_EQ(btn.toolTip().toStdString(), "Anwendungsbereich vermutlich eingehalten");
    SetzeVerfOkBtn(nullptr, 1e-4, 0, 1);
}
