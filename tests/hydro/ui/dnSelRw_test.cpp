// The dialog "Reichweite einstellen": the radius of every method for the data (worked by hand),
// the methods a project offers, the parameter rules, the refusal of a constant radius without a
// value, and that only a confirmed change comes back.
#include "dnSelRw.h"

#include "../../app/ui/dnDlgTestHilfe.h"

#include "cmString.h"
#include "ovcEntry.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// C 3000, s 4, k 1e-4, H 10, t 30 d, p 0,2, free aquifer, deep wells, ARe 20:
// Sichardt 3000 * 4 * 0.01 = 120; Kussakin 575 * 4 * sqrt(10 * 1e-4) = 72.732;
// minimal radius 1.5 sqrt(1e-4 * 10 * 2592000 / 0.2) = 170.763.
TRwRec Rec()
{
    TRwRec r;
    r.Init();
    r.cRwSi = 3000;
    r.hAbs = 4;
    r.kd = 1e-4;
    r.hTa = 10;
    r.tMinRw = 30 * 86400.0;
    r.p = 0.2;
    r.GwT = 1;
    r.BrT = 1;
    r.RwArt = 1;
    r.ErsR = 20;
    return r;
}

void Setze(TOvcPictureField* f, double x)
{
    f->SetAsExtended(x);
    f->SetModified(true);
    emit f->Exited();
}

class DnSelRwDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        FOldSep = DecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(FOldSep); }
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
    char FOldSep = ',';
};

} // namespace

TEST_F(DnSelRwDlg, RadiusOfEveryMethod)
{
    TSelRwDlg d(Rec());
    d.Controller->MarkAsUninitialized(true);
    d.show();
    EXPECT_EQ(d.RwSiFld->text().toStdString(), "120,00");
    EXPECT_EQ(d.RwKusFld->text().toStdString(), "72,73");
    EXPECT_EQ(d.RwMinRwFld->text().toStdString(), "170,76");
    EXPECT_EQ(d.tMinRwFld->text().toStdString(), "30,000");
    EXPECT_EQ(d.cRwFld->text().toStdString(), "3000");
    EXPECT_TRUE(d.WeberChk->isEnabled());
    // Weber sqrt(120² + 20²) = 121.655 with the box.
    EXPECT_NEAR(d.FK.Wb, 121.65525060596439, 1e-9);
    for (QRadioButton* b : d.RwArtBtn)
        EXPECT_TRUE(b->isEnabled());
    SaveScreenshot(&d, QStringLiteral("dnSelRw"));
    // A confined aquifer whose cover is not above H gives neither Kussakin nor the minimal radius.
    TRwRec r = Rec();
    r.GwT = 2;
    r.mu = 10;
    const TRwKandidaten k = RwKandidaten(r, true);
    EXPECT_NEAR(k.Si, 120, 1e-9);
    EXPECT_TRUE(istBad(k.Kus) && istBad(k.Min));
}

TEST_F(DnSelRwDlg, OnlySichardtForLayersOrWithoutH)
{
    for (int fall = 0; fall < 2; ++fall) {
        TRwRec r = Rec();
        if (fall == 0)
            r.GwT = 5;
        else
            r.hTa = cUndef;
        TSelRwDlg d(r);
        d.show();
        EXPECT_TRUE(d.RwArtBtn[0]->isEnabled());
        EXPECT_FALSE(d.RwArtBtn[1]->isEnabled() || d.RwArtBtn[2]->isEnabled() || d.RwArtBtn[3]->isEnabled());
    }
}

TEST_F(DnSelRwDlg, FactorZeroRestoresTheWellFactor)
{
    Cfg.Konst.cRwTBr = 3000;
    Cfg.Konst.cRwSpF = 2500;
    Cfg.Konst.cRwSiSchl = 2000;
    struct {
        int BrT;
        double C;
    } faelle[] = {{1, 3000}, {2, 3000}, {3, 2500}, {4, 3000}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.BrT);
        TRwRec r = Rec();
        r.BrT = f.BrT;
        r.cRwSi = 1234;
        TSelRwDlg d(r);
        d.show();
        Setze(d.cRwFld, 0);
        EXPECT_EQ(d.FRwRec.cRwSi, f.C);
    }
    // p 0 gives the settings' storage coefficient; the constant radius 0 empties it.
    TSelRwDlg d(Rec());
    d.show();
    Setze(d.pFld, 0);
    EXPECT_EQ(d.FRwRec.p, Cfg.Konst.cpFrei);
    Setze(d.RwKonstFld, 0);
    EXPECT_TRUE(istBad(d.FRwRec.RwEing));
}

TEST_F(DnSelRwDlg, ConstantWithoutRadiusRefusesOk)
{
    TRwRec r = Rec();
    bool offen = false;
    FRunner.FormActions.push_back([&](QDialog& f) {
        auto& d = static_cast<TSelRwDlg&>(f);
        d.RwArtBtn[3]->click();
        d.done(mrOk);
        offen = d.isVisible();
        return mrCancel;
    });
    EXPECT_FALSE(ExecSelRwDlg(r));
    EXPECT_TRUE(offen);
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(), cRwFehltText);
    EXPECT_FALSE(MemUngleich(r, Rec()));
}

TEST_F(DnSelRwDlg, OnlyAConfirmedChangeComesBack)
{
    TRwRec r = Rec();
    r.Rw = 120; // as the project holds it
    FRunner.FormActions.push_back([](QDialog&) { return mrOk; });
    EXPECT_FALSE(ExecSelRwDlg(r));
    FRunner.FormActions.push_back([](QDialog& f) {
        static_cast<TSelRwDlg&>(f).RwArtBtn[1]->click();
        return mrOk;
    });
    EXPECT_TRUE(ExecSelRwDlg(r));
    EXPECT_EQ(r.RwArt, 2);
    EXPECT_NEAR(r.Rw, 575 * 4 * std::sqrt(1e-3), 1e-9);
    FRunner.FormActions.push_back([](QDialog& f) {
        static_cast<TSelRwDlg&>(f).RwArtBtn[0]->click();
        return mrCancel;
    });
    EXPECT_FALSE(ExecSelRwDlg(r));
    EXPECT_EQ(r.RwArt, 2);
}
