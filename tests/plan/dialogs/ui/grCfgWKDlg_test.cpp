// "Einstellungen Wasserkarte" through the dialog runner: the three pages, the buttons of the
// ranges, the time fields, OK unchanged, Cancel after switching the style, picking an area
// (result 10, the same form shown again) and the screenshots of the pages.
#include "grCfgWKDlg.h"

#include "../../ui/grDlgTestHilfe.h"

#include "cmString.h"
#include "grBasis.h"
#include "grGetExtDlg.h"
#include "grObj.h"
#include "ovcEntry.h"
#include "tsBild.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fixture that resets the globals the dialog reads and writes, WkRLst, Wk2DOpt, Prj and GrfVrlZ,
// so that each test starts with five ranges, block style and no heights. A test queues its steps
// with Form() first and then runs the dialog; the value returned by the callback closes it. The
// expectations after the run check what OK or Cancel left in the globals.
class GrCfgWKDlg : public GrDlgTest<::testing::Test> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        SetDecimalSeparator(',');
        Prj.Opt.mitNN = false;
        WkRLst.Init();
        WkRLst.wkAbsBem = 4;
        WkRLst.wkMaxTiefe = 10;
        // Both limits have to be set before this. With 5 ranges the grid shows 0,00 in its top row
        // and 10,00, the depth limit, in its bottom row.
        WkRLst.Calculate(5);
        Wk2DOpt.WkStil = msBlockGrf;
        Wk2DOpt.WkBeharr = false;
        // The list may be absent. Where it exists it gets the same drawdown 4 as WkRLst.
        if (DpLst) DpLst->AbsBem = 4;
        Prj.Opt.BrT = 1;
        // At 1000 the field shows 999,9999 and the label gets a ">", which the first test checks.
        GrfVrlZ.VorlZeit = 1000;
    }
    static int Ausfuehren(TcfgWkDlg& d) { return ExecModal(d); }
};

// Types a value as a user would and ends the entry. The old text is selected first, so the keys
// replace it instead of adding to it.
void Tippe(TOvcBaseEntryField* f, const QString& t)
{
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, t);
    // The focus does not move to another field here, so the end of the entry is signalled by hand.
    // The field is marked as modified before the signal, so that its handlers find it changed.
    f->SetModified(true);
    emit f->Exited();
}

TEST_F(GrCfgWKDlg, RangesButtonsAndTimeFields)
{
    TcfgWkDlg d(cUndef);
    // Page 1 holds the ranges, page 0 the general settings with the time fields and page 2 the
    // colour gradient.
    d.SetzeSeite(1);
    Form([](QDialog& f) {
        auto& w = static_cast<TcfgWkDlg&>(f);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Einstellungen Wasserkarte"));
        EXPECT_EQ(w.BereicheGrid->rowCount(), 5);
        EXPECT_EQ(w.BereicheGrid->item(0, 1)->text(), QStringLiteral("0,00"));
        EXPECT_EQ(w.BereicheGrid->item(4, 1)->text(), QStringLiteral("10,00"));
        EXPECT_EQ(w.BereicheInfoLab->text(), QStringLiteral("berechnet"));
        // 32 ranges are the upper end, where inserting is locked; a single range is the lower end,
        // where deleting is locked. Going back to 3 leaves room for both.
        w.AnzBerSpin->setValue(32);
        EXPECT_EQ(w.BereicheGrid->rowCount(), 32);
        EXPECT_FALSE(w.BerEinfgBtn->isEnabled());
        w.AnzBerSpin->setValue(1);
        EXPECT_FALSE(w.BerLoeschenBtn->isEnabled());
        EXPECT_TRUE(w.BerEinfgBtn->isEnabled());
        w.AnzBerSpin->setValue(3);
        // Inserting below the top row, then deleting it again.
        w.BereicheGrid->selectRow(0);
        w.BerEinfgBtn->click();
        EXPECT_EQ(w.BereicheGrid->rowCount(), 4);
        EXPECT_EQ(w.AnzBerSpin->value(), 4);
        w.BereicheGrid->selectRow(1);
        w.BerLoeschenBtn->click();
        EXPECT_EQ(w.BereicheGrid->rowCount(), 3);
        // One insertion and one deletion give 3 rows again, but the bounds now count as entered by
        // hand and no longer as calculated.
        EXPECT_EQ(w.BereicheInfoLab->text(), QStringLiteral("eingegeben"));

        w.SetzeSeite(0);
        EXPECT_EQ(w.VorlZeitTageFld->text(), QStringLiteral("999,9999"));
        EXPECT_EQ(w.VorlZeitLab->text(), QStringLiteral("Vorlaufzeit >"));
        // Each of the two fields refills the other when it is left: 2 days become 48 hours, then
        // 12 hours become 0.5 days.
        Tippe(w.WkTagFld, QStringLiteral("2"));
        EXPECT_EQ(w.WkStndFld->AsExtended(), 48);
        Tippe(w.WkStndFld, QStringLiteral("12"));
        EXPECT_EQ(w.WkTagFld->AsExtended(), 0.5);
        return mrCancel;
    });
    EXPECT_EQ(Ausfuehren(d), mrCancel);
    // The dialog was down to 3 ranges when it was cancelled, yet the global list still has its 5.
    // The page shown last is remembered even after Cancel.
    EXPECT_EQ(WkRLst.Count(), 5);
    EXPECT_EQ(TcfgWkDlg::GemerktSeite(), 0);
}

TEST_F(GrCfgWKDlg, OkUnchangedCancelRestoresStyle)
{
    {
        // Each dialog has its own block, so the first is destroyed before the second is built from
        // the globals.
        TcfgWkDlg d(cUndef);
        Form([](QDialog&) { return mrOk; });
        EXPECT_EQ(Ausfuehren(d), mrOk);
        EXPECT_FALSE(d.wkChanged());
        EXPECT_FALSE(GrfState.Geaendert);
    }
    {
        TcfgWkDlg d(cUndef);
        Form([](QDialog& f) {
            auto& w = static_cast<TcfgWkDlg&>(f);
            w.IsoRB->click();
            // The click writes the style into the global options at once, not on OK. That is why
            // Cancel has to put it back.
            EXPECT_EQ(static_cast<int>(Wk2DOpt.WkStil), msIsoGrf);
            EXPECT_TRUE(w.isoTxtRGrp->isEnabled());
            w.BlockRB->click();
            w.IsoRB->click();
            return mrCancel;
        });
        EXPECT_EQ(Ausfuehren(d), mrCancel);
        EXPECT_EQ(static_cast<int>(Wk2DOpt.WkStil), msBlockGrf);
    }
}

// OK has to refuse bounds that are out of order, while Cancel must still get out with them.
TEST_F(GrCfgWKDlg, NotDescendingBoundsKeepTheDialogOpen)
{
    TcfgWkDlg d(cUndef);
    Form([](QDialog& f) {
        auto& w = static_cast<TcfgWkDlg&>(f);
        // The value goes in past the entry checks. 20 is larger than the last bound, 10, so the
        // order is broken.
        w.D.L.SetRange(1, 20);
        // done() is called from inside the callback to see the refusal; the mrCancel returned
        // afterwards really closes the form. The single message shows that Cancel does not repeat
        // the check.
        w.done(mrOk);
        EXPECT_TRUE(w.isVisible());
        return mrCancel;
    });
    EXPECT_EQ(Ausfuehren(d), mrCancel);
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text,
              QStringLiteral(
                  "Die Bereiche müssen absteigend eingegeben werden; bitte überprüfen Sie die Eingabe!"));
}

TEST_F(GrCfgWKDlg, PickingAnAreaShowsTheSameForm)
{
    // One dialog object serves both runs. The choice made in the first run has to be found again
    // in the second.
    TcfgWkDlg d(cUndef);
    Form([](QDialog& f) {
        auto& w = static_cast<TcfgWkDlg&>(f);
        w.wkTeilBerRB->click();
        EXPECT_TRUE(w.SelTeilBerBtn->isEnabled());
        w.SelTeilBerBtn->click();
        // The button has already ended the form with its own result, so the callback passes that
        // on instead of setting one.
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_EQ(Ausfuehren(d), cWkBereichWaehlen);
    // Stands in for the caller, which hands over the two picked corners between the runs. The
    // first point ends up in wkRectA and the second in wkRectB once OK is pressed.
    d.WkSetAreaRect({-10, 20}, {30, -5});
    Form([](QDialog& f) {
        auto& w = static_cast<TcfgWkDlg&>(f);
        EXPECT_TRUE(w.wkTeilBerRB->isChecked());
        EXPECT_TRUE(w.RandChk->isEnabled());
        return mrOk;
    });
    EXPECT_EQ(Ausfuehren(d), mrOk);
    EXPECT_TRUE(d.wkChanged());
    EXPECT_TRUE(Wk2DOpt.Teilbereich);
    EXPECT_EQ(Wk2DOpt.wkRectA.x, -10);
    EXPECT_EQ(Wk2DOpt.wkRectB.y, -5);
}

TEST_F(GrCfgWKDlg, EditingABoundThroughTheOneValueDialog)
{
    TcfgWkDlg d(cUndef);
    d.SetzeSeite(1);
    // The callback captures the fixture because it queues further actions itself, one for each
    // value dialog that opens on top of this form.
    Form([this](QDialog& f) {
        auto& w = static_cast<TcfgWkDlg&>(f);
        // Row 1 shows range 3 (bound 2): a new bound 3, then one below the lower limit.
        Form([](QDialog& g) {
            auto& e = static_cast<TgetExtDlg&>(g);
            EXPECT_EQ(e.InputLab->text(), QStringLiteral("Grenze"));
            e.InputFld->SetAsExtended(3);
            return mrOk;
        });
        // The value dialog runs inside this call, so its action has to be queued before it.
        w.EditiereGrenze(1);
        EXPECT_EQ(w.BereicheGrid->item(1, 1)->text(), QStringLiteral("3,00"));
        // 12 lies beyond the depth limit 10. The entry is refused with a message and the row keeps
        // the 3,00 from the first edit.
        Form([](QDialog& g) {
            static_cast<TgetExtDlg&>(g).InputFld->SetAsExtended(12);
            return mrOk;
        });
        w.EditiereGrenze(1);
        EXPECT_EQ(w.BereicheGrid->item(1, 1)->text(), QStringLiteral("3,00"));
        return mrOk;
    });
    EXPECT_EQ(Ausfuehren(d), mrOk);
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text,
              QStringLiteral("Der eingegebene Wert liegt unter der unteren Grenze.\r\n"
                             "Bitte änderen Sie zuerst diesen Wert"));
    // The grid runs against the list: with 5 ranges, row 1 is range 4 - 1 = 3. Editing a bound by
    // hand also sets UserIso.
    EXPECT_EQ(WkRLst.GetRange(3), 3);
    EXPECT_TRUE(WkRLst.UserIso);
}

TEST_F(GrCfgWKDlg, LowerLimitOutsideItsRange)
{
    // Both depths matter: 8 is the value the field falls back to, while the 8.26 given to the
    // constructor sets the upper end.
    GrfOpt.BrTiefe = 8;
    TcfgWkDlg d(8.26);
    d.SetzeSeite(1);
    Form([](QDialog& f) {
        auto& w = static_cast<TcfgWkDlg&>(f);
        // 8.26 + 0.05 = 8.31. The lower end in the message is formed the same way from the
        // drawdown: 4 + 0.05 = 4.05.
        EXPECT_EQ(w.maxTiefeFld->AsExtended(), 8.31);
        w.maxTiefeFld->SetAsExtended(50);
        // The validation returns the field at fault, here after it has already replaced the 50
        // with 8.
        EXPECT_EQ(w.Controller->ValidateEntryFields(), w.maxTiefeFld);
        EXPECT_EQ(w.maxTiefeFld->AsExtended(), 8);
        return mrCancel;
    });
    EXPECT_EQ(Ausfuehren(d), mrCancel);
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text,
              QStringLiteral("Der Wert muss zwischen Absenktiefe und Brunnentiefe liegen.\r\n"
                             "4,05 < Gᵤ < 8,31"));
    EXPECT_EQ(FRunner.Messages[0].HelpCtx, 724);
}

TEST_F(GrCfgWKDlg, EnterEditsTheBoundAndTheRoundingLabelOpensHelp)
{
    TcfgWkDlg d(cUndef);
    d.SetzeSeite(1);
    Form([this](QDialog& f) {
        auto& w = static_cast<TcfgWkDlg&>(f);
        w.BereicheGrid->setFocus();
        w.BereicheGrid->selectRow(1);
        // Queued before the key press, since Return opens the value dialog and comes back once
        // that is closed.
        Form([](QDialog& g) {
            static_cast<TgetExtDlg&>(g).InputFld->SetAsExtended(1.5);
            return mrOk;
        });
        QTest::keyClick(w.BereicheGrid, Qt::Key_Return);
        EXPECT_EQ(w.BereicheGrid->item(1, 1)->text(), QStringLiteral("1,50"));
        // Shown by hand because this test does not bring about the rounding problem it reports.
        w.RundenErrLab->show();
        QTest::mouseClick(w.RundenErrLab, Qt::LeftButton);
        return mrCancel;
    });
    EXPECT_EQ(Ausfuehren(d), mrCancel);
    ASSERT_EQ(FRunner.HelpRequests.size(), 1u);
    EXPECT_EQ(FRunner.HelpRequests[0], 724);
}

TEST_F(GrCfgWKDlg, SectionTakesTheDepthOfTheFirstWellOrSlot)
{
    GrfOpt.GrTiefe = 6;
    // One case: the kind of well, whether an element is placed, and the depth and seb expected in
    // the project copy given to the section.
    struct Fall {
        std::uint8_t BrT;
        bool mitElement;
        double hTa, seb;
    };
    const Fall Faelle[] = {
        {1, true, 12, 0.7}, {3, true, 12, 0.7}, {4, true, 12, cUndef}, {1, false, cUndef, cUndef}};
    for (const Fall& f : Faelle) {
        Prj.Opt.BrT = f.BrT;
        // 99 is a leftover that has to be overwritten. In the case without an element the depth
        // must come out undefined, not as 99.
        Prj.BrAnl.hTa = Prj.SiAnl.hTa = 99;
        Prj.BrAnl.seb = 99;
        ErsetzeBrLst(f.BrT);
        // The cast gives null when the list is of another kind, so a slot list passes both lines
        // untouched.
        if (auto* t = dynamic_cast<TTBrLst*>(BrLst.get())) t->sEB = 0.7;
        if (auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get())) sp->sEB = 0.7;
        if (f.mitElement && f.BrT == 4) {
            auto s = std::make_unique<TSiLine>();
            s->Init(TVector3(0, 0, 12), TVector3(10, 0, 12));
            BrLst->Insert(std::move(s));
        }
        else if (f.mitElement) {
            // A deeper second element does not count.
            for (double z : {12.0, 15.0}) {
                std::unique_ptr<TBrPnt> b(f.BrT == 3 ? new TSpPnt : new TBrPnt);
                // z also serves as x, which puts the two wells at different places, 12 and 15.
                b->Init(TVector3(z, 0, z), "");
                BrLst->Insert(std::move(b));
            }
        }
        TcfgWkDlg d(cUndef);
        d.SetzeSeite(1);
        Form([](QDialog& w) {
            static_cast<TcfgWkDlg&>(w).ZeigeSchnittBtn->click();
            return mrCancel;
        });
        // Second action in the queue, meant for the section the button opens. If that never
        // appeared, these expectations would be skipped silently, so the queue is checked for
        // leftovers after the run.
        Form([&f](QDialog&) {
            const double hTa = f.BrT == 4 ? PrjTmp.SiAnl.hTa : PrjTmp.BrAnl.hTa;
            EXPECT_EQ(hTa, f.hTa) << int(f.BrT);
            if (f.BrT != 4) {
                EXPECT_EQ(PrjTmp.BrAnl.seb, f.seb) << int(f.BrT);
            }
            // The pit bottom is GrTiefe, 6, and the drawdown is the 4 from the fixture.
            EXPECT_EQ(PrjTmp.BauGr.tSohle, 6);
            EXPECT_EQ(PrjTmp.BauGr.hAbs, 4);
            return mrCancel;
        });
        EXPECT_EQ(Ausfuehren(d), mrCancel);
        EXPECT_TRUE(FRunner.FormActions.empty()); // the section was shown
    }
}

TEST_F(GrCfgWKDlg, Screenshots)
{
    TcfgWkDlg d(8.26);
    // Shown without the runner, because the pages are only turned and grabbed and no result is
    // needed.
    d.show();
    QDir().mkpath(ScreenshotDir());
    // The order of the names has to match the page numbers, as one index serves both.
    const char* namen[] = {"grCfgWK_allgemein", "grCfgWK_bereiche", "grCfgWK_farbverlauf"};
    for (int s = 0; s < 3; ++s) {
        d.SetzeSeite(s);
        // Lets the page change be laid out and painted before it is grabbed.
        QApplication::processEvents();
        const QString datei =
            ScreenshotDir() + QLatin1Char('/') + QLatin1String(namen[s]) + QStringLiteral(".png");
        EXPECT_TRUE(Bildschirmfoto(&d).save(datei)) << datei.toStdString();
    }
    d.hide();
}

} // namespace
