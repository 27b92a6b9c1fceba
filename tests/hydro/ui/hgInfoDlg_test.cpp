// The dialog "Info..." in its five modes through the dialog runner; the links of mode 5 exist only
// where the result tables and the plan-view window have installed their entries.
#include "hgInfoDlg.h"

#include "../../app/ui/dnDlgTestHilfe.h"

#include "cmString.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Opens the info dialog with sample values and checks its captions and texts. Pruefe queues a
// check for the next dialog, the ExecInfoDlg call after it opens that dialog, and Escape closes it
// again. The links lead out through global function pointers and leave the wanted page in
// AbsDlgSeite, so a test can install a counting function instead of real result tables.
class HgInfoDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        SetDecimalSeparator(',');
    }
    // The installed function refers to a local counter of its test, so it must not stay behind
    // once that test is over.
    void TearDown() override
    {
        ExecAbsDlgFunc = nullptr;
        GrfWndRandNassFunc = nullptr;
    }
    // Runs the next dialog with a check and closes it with Escape.
    void Pruefe(std::function<void(TInfoDlg&)> f)
    {
        // f is captured by value: the queued function runs after Pruefe has returned, when its
        // parameter no longer exists.
        FRunner.FormActions.push_back([f](QDialog& d) {
            auto& i = static_cast<TInfoDlg&>(d);
            f(i);
            QTest::keyClick(&i, Qt::Key_Escape);
            return TScriptedDialogRunner::cFormResult;
        });
    }
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
};

std::string T(const QLabel* l)
{
    return l->text().toStdString();
}

} // namespace

// One dialog per call, in the order queued. Edge values are chosen on purpose: a k of 0 is shown
// as a number, while an undefined distance leaves nothing after "d = ".
TEST_F(HgInfoDlg, ModiEinsBisVier)
{
    TBSch b;
    b.k = 0;
    b.kWk.Herk = 1;
    Pruefe([](TInfoDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Info zu einem k-Wert");
        EXPECT_EQ(d.Panels->currentWidget(), d.kPan);
        EXPECT_EQ(T(d.kWertLab), "0");
        EXPECT_EQ(T(d.kBedeutungLab), "k-Wert der durchlässigen Schicht für einen gespannten Leiter.");
        EXPECT_EQ(T(d.kHerkLab), "Eingabe.");
        EXPECT_FALSE(d.TBHilfe->isVisible());
        EXPECT_FALSE(SaveScreenshot(&d, QStringLiteral("hgInfoDlgK")).isEmpty());
    });
    ExecInfoDlgK(b, 2, kInf_kd);

    Pruefe([](TInfoDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Info zur Bestimmung des Zuschlags");
        EXPECT_EQ(T(d.unvkLab), "Der Zuschlag für unvollkommene Brunnen wurde nach Breitenöder berechnet.");
    });
    ExecInfoDlgZuschlag(3);

    Pruefe(
        [](TInfoDlg& d) { EXPECT_EQ(T(d.zuschlagLab), "Die Reduktion durch Spundwände wurde eingegeben."); });
    ExecInfoDlgZuschlagGew(128, 16, 1);

    Pruefe([](TInfoDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Info: Abstand");
        EXPECT_EQ(T(d.AbstWertLab), "d = ");
        EXPECT_EQ(T(d.AbstInfoLab), "Der Abstand ist nicht definiert.");
    });
    ExecInfoDlgAbstand(cUndef, {});
    EXPECT_EQ(FRunner.Forms.size(), 4u);
}

// Runs the same dialog first without and then with an installed function, to show that the labels
// become links only in the second case.
TEST_F(HgInfoDlg, AbsenkungMitUndOhneVerweise)
{
    TPrjOpt opt;
    opt.BrT = 1;
    Pruefe([](TInfoDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Info: Absenkung");
        EXPECT_TRUE(d.TBHilfe->isVisible());
        EXPECT_EQ(T(d.wkZeitLab), "h = ");
        EXPECT_EQ(d.WkZeitFld->text().toStdString(), "12");
        EXPECT_EQ(T(d.brWStndLab2), "✓");
        EXPECT_EQ(T(d.dpLab2), "✗");
        EXPECT_EQ(T(d.grLab2), "―");
        EXPECT_FALSE(d.grLab1->isEnabled());
        // No result tables yet: a click is no link.
        QTest::mouseClick(d.brWStndLab1, Qt::LeftButton);
        EXPECT_FALSE(SaveScreenshot(&d, QStringLiteral("hgInfoDlgAbsenkung")).isEmpty());
    });
    // The three states become marks: 1 gives the tick, -1 the cross and 0 the dash, which also
    // disables its label. The time is passed in days and shown in hours: 0.5 * 24 = 12.
    ExecInfoDlgAbsenkung(opt, 1, -1, 0, 0.5);
    EXPECT_EQ(FRunner.Forms.size(), 1u);

    // With the result tables installed: the page of the clicked label (1 for slots).
    int aufrufe = 0;
    ExecAbsDlgFunc = [&](const TPrjOpt&) { ++aufrufe; };
    opt.BrT = 4;
    Pruefe([](TInfoDlg& d) {
        EXPECT_EQ(T(d.brWStndLab1), "Schlitzwasserstände");
        EXPECT_FALSE(d.dpLab1->isVisibleTo(&d));
        EXPECT_FALSE(d.WkZeitFld->isVisibleTo(&d));
        // The mark beside the caption works as a link just as the caption does.
        QTest::mouseClick(d.brWStndLab2, Qt::LeftButton);
    });
    ExecInfoDlgAbsenkung(opt, 1, 0, 1, cUndef);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(AbsDlgSeite, 1);

    opt.BrT = 2;
    Pruefe([](TInfoDlg& d) {
        EXPECT_EQ(T(d.wkZeitLab), "Absenkung: Beharrungszustand");
        QTest::mouseClick(d.dpLab1, Qt::LeftButton);
    });
    // An undefined time stands for the steady state, so a text replaces the hours.
    ExecInfoDlgAbsenkung(opt, 1, 1, 1, cUndef);
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(AbsDlgSeite, 2);
}
