// The compact input through the dialog runner: the pages and their ring, typing and leaving fields,
// the checks and the message page, the closing sequence with its question, the sub-dialogs, and
// what reaches the project.
#include "hgKompDlg.h"

#include "dnSelRw.h"
#include "hgGeoStndDlg.h"
#include "hgSchnittDlg.h"
#include "tbKonst.h"

#include "../../app/ui/dnDlgTestHilfe.h"

#include "../dnMatheTestHilfe.h"
#include "hgTools.h"
#include "cmString.h"
#include "dnIniFile.h"
#include "dnQtPrompt.h"
#include "ovcEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include "tsFeld.h"

namespace {

// Plays through the compact input as a user would, from the first page to OK or Cancel. Form
// queues a function for the next dialog, the runner calls it while ExecKompDlg is running, and
// answers for message boxes wait in MsgAnswers. The dialog edits a copy K of the project; whether
// and how it comes back is judged from the return value, p.Changed and the fields of p. Settings
// and the section window are global, so each test starts from fresh defaults and clears up after
// itself.
class HgKompDlg : public ::testing::Test {
  protected:
    // The default depth cTSp is fixed after the defaults are written. Tests with a missing water
    // level expect it, both as 99,00 in heights and as 1 in the project.
    void SetUp() override
    {
        EnsureDlgApp();
        SetDecimalSeparator(',');
        ResetIniGlobals();
        SchreibeIniVorgaben();
        Cfg.Konst.cTSp = 1.0;
    }
    // Removes a section window a test may have left open, then the settings it changed, so that
    // neither reaches the next test.
    void TearDown() override
    {
        delete SchnittDlg;
        ResetIniGlobals();
    }
    void Form(std::function<int(QDialog&)> f) { FRunner.FormActions.push_back(std::move(f)); }
    // All messages so far in order. Comparing the whole list also catches a message that should
    // not have come.
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> r;
        for (const TMsgRequest& m : FRunner.Messages)
            r.push_back(m.Text.toStdString());
        return r;
    }

    // Guards come after the objects they refer to and are therefore destroyed before them.
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
    TQtPrompt FPrompt;
    TPromptGuard FPGuard{FPrompt};
};

std::string Text(const QLineEdit* f)
{
    return f->text().toStdString();
}

// A complete, consistent project in depths (as hgKomp_test's): OkG 100, TSp 2, T 20, pit bottom
// 3 with drawdown 3,5, wells 0,4 / 0,3 m down to 15.
TPrj Projekt(int GwT, int BrT)
{
    TPrj p;
    p.Init();
    p.Opt.BrT = static_cast<std::uint8_t>(BrT);
    // Slots keep their data in SiAnl, so for type 4 the well record gets the valid type 1 instead.
    p.BrAnl.BrT = static_cast<std::uint8_t>(BrT == 4 ? 1 : BrT);
    p.Opt.mitNN = false;
    p.Opt.Warnungen = true;
    p.GwL.GwT = static_cast<std::uint8_t>(GwT);
    p.GwL.OkG = 100;
    p.GwL.TSp = 2;
    p.GwL.TSt = 20;
    p.GwL.kd.k = 1e-4;
    // Every type but 1 has a cover, and the two thicknesses must fill T exactly: 5 + 15 = 20.
    if (GwT != 1) {
        p.GwL.ku.m = 5;
        p.GwL.kd.m = 15;
    }
    if (GwT == 4) p.GwL.ku.k = 1e-6;
    p.BauGr.tSohle = 3;
    p.BauGr.cSohle = 0.5;
    // Kept consistent with the two lines above: pit bottom 3 plus safety margin 0.5.
    p.BauGr.hAbs = 3.5;
    p.BrAnl.dBr = p.BrAnl.dBrWi = 0.4;
    p.BrAnl.dFil = 0.3;
    p.BrAnl.hTa = 15;
    p.SiAnl.BrS = 0.3;
    p.SiAnl.hTa = 15;
    p.SiAnl.Zustr = 2;
    p.SiAnl.FaktZustr = 2;
    return p;
}

// Finds the button by the naming rule page name plus "Weiter" or "Zurueck", so it works for
// whichever page is showing. A page without such a button gives null, which the callers do not
// test for.
QPushButton* NavKnopf(TKompDlg& d, bool weiter)
{
    QWidget* k = d.Karten->currentWidget();
    return k->findChild<QPushButton*>(k->objectName() + (weiter ? "Weiter" : "Zurueck"));
}

// The captions of the top nodes in order, so one comparison covers their number, names and
// sequence, including the "Hinweise" node that comes and goes.
std::vector<std::string> Knoten(const TKompDlg& d)
{
    std::vector<std::string> r;
    for (int i = 0; i < d.TV->topLevelItemCount(); ++i)
        r.push_back(d.TV->topLevelItem(i)->text(0).toStdString());
    return r;
}

} // namespace

// The first three pages are common and the fourth depends on the installation. The pages form a
// ring, so "Weiter" on the last one leads to the first.
TEST_F(HgKompDlg, SeitenringJeAnlage)
{
    struct {
        int BrT;
        std::vector<std::string> Baum;
        std::vector<std::string> Karten; // "Weiter »" from page 1 around the ring
    } t[] = {
        {1,
         {"Höhen", "Boden", "Baugrube", "Tiefbrunnen"},
         {"crdBoden", "crdBauGr", "crdTiefBr", "crdHoehen"}},
        {2,
         {"Höhen", "Boden", "Baugrube", "Vakuumtiefbrunnen"},
         {"crdBoden", "crdBauGr", "crdTiefBr", "crdHoehen"}},
        {3, {"Höhen", "Boden", "Baugrube", "Spülfilter"}, {"crdBoden", "crdBauGr", "crdVlanz", "crdHoehen"}},
        {4,
         {"Höhen", "Boden", "Baugrube", "Sickerschlitze"},
         {"crdBoden", "crdBauGr", "crdSiSchl", "crdHoehen"}},
    };
    for (const auto& f : t) {
        SCOPED_TRACE(f.BrT);
        TPrj p = Projekt(2, f.BrT);
        Form([&f](QDialog& d) {
            auto& k = static_cast<TKompDlg&>(d);
            EXPECT_EQ(k.windowTitle().toStdString(), "Eingangswerte Grundwasserabsenkung");
            EXPECT_EQ(Knoten(k), f.Baum);
            EXPECT_EQ(k.Karten->currentWidget(), k.crdHoehen);
            EXPECT_EQ(k.TV->currentItem()->text(0).toStdString(), "Höhen");
            for (const std::string& karte : f.Karten) {
                NavKnopf(k, true)->click();
                EXPECT_EQ(k.Karten->currentWidget()->objectName().toStdString(), karte);
                // The tree has to follow the buttons: the page number stored in the current node
                // must equal the page shown.
                EXPECT_EQ(k.TV->currentItem()->data(0, Qt::UserRole).toInt(), k.AktSeite());
            }
            // And back the other way.
            for (auto it = f.Karten.rbegin() + 1; it != f.Karten.rend(); ++it) {
                NavKnopf(k, false)->click();
                EXPECT_EQ(k.Karten->currentWidget()->objectName().toStdString(), *it);
            }
            // A click on a node shows its page.
            k.TV->setCurrentItem(k.TV->topLevelItem(3));
            // setCurrentItem only moves the selection; the signal is sent as well because the page
            // change is tied to the click.
            emit k.TV->itemClicked(k.TV->topLevelItem(3), 0);
            EXPECT_EQ(k.AktSeite(), KompAnlSeite(f.BrT));
            // Vacuum wells only: the vacuum row.
            EXPECT_EQ(!k.puFld->isHidden(), f.BrT == 2);
            EXPECT_EQ(!k.puMaxLab->isHidden(), f.BrT == 2);
            if (f.BrT == 2) {
                EXPECT_EQ(k.puMaxLab->text().toStdString(), *PMaxText(1e-4));
            }
            // Slots have no well distance and no storage coefficient.
            EXPECT_EQ(k.BrGrFld->isHidden(), f.BrT == 4);
            EXPECT_EQ(k.pFld->isHidden(), f.BrT == 4);
            return mrCancel;
        });
        EXPECT_FALSE(ExecKompDlg(p));
    }
}

// An OK without input must not mark the project as changed, and a change of the height system
// alone must count as one without touching the stored depths.
TEST_F(HgKompDlg, OkOhneAenderungUndHoehensystemAllein)
{
    TPrj p = Projekt(1, 1);
    const TPrj vorher = p;
    Form([](QDialog& d) {
        auto& k = static_cast<TKompDlg&>(d);
        k.TBClick(k.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ExecKompDlg(p));
    EXPECT_FALSE(p.Changed);
    // Compares the whole project, so a value rounded or filled in on the way through the fields
    // would be noticed.
    EXPECT_FALSE(MemUngleich(p, vorher));
    EXPECT_TRUE(Meldungen().empty());

    // Only the height system: a change through the options.
    Form([](QDialog& d) {
        auto& k = static_cast<TKompDlg&>(d);
        k.NNArtCB->setCurrentIndex(mNN);
        k.TBClick(k.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecKompDlg(p));
    EXPECT_TRUE(p.Changed);
    EXPECT_EQ(p.Opt.NNArt, mNN);
    EXPECT_FALSE(MemUngleich(p.GwL, vorher.GwL));
}

// The full path from typed heights to stored depths. Each field that depends on another is checked
// right after its source has been typed, before the next entry can hide a mistake.
TEST_F(HgKompDlg, GetippteWerteErreichenDasProjekt)
{
    // A new project: everything typed on the pages, in NN heights.
    TPrj p;
    p.Init();
    p.Opt.BrT = 2;
    p.BrAnl.BrT = 2;
    p.GwL.GwT = 2;
    p.Opt.mitNN = true;
    p.Opt.Warnungen = true;
    Form([](QDialog& d) {
        auto& k = static_cast<TKompDlg&>(d);
        EXPECT_TRUE(k.K.zeigtNN());
        EXPECT_EQ(k.StBar->PanelText(2).toStdString(), "NN");
        EXPECT_EQ(k.tSohleLab->text().toStdString(), "Sohlentiefe (NN)");
        EXPECT_EQ(k.hAbsLab->text().toStdString(), "Entspannungstiefe (NN)");
        EXPECT_EQ(k.TBhTaLab->text().toStdString(), "Brunnentiefe (NN)");
        Eingabe(k.OkGFld, "100");
        EXPECT_EQ(Text(k.TSpFld), "99,00"); // OkG - the default depth
        Eingabe(k.TSpFld, "98");
        Eingabe(k.TStFld, "80");
        NavKnopf(k, true)->click();
        EXPECT_FALSE(k.kumFld->isEnabled()); // the cover starts at the water table in NN
        EXPECT_FALSE(k.kukFld->isEnabled());
        Eingabe(k.kdmFld, "93");
        Eingabe(k.kdkFld, "0,0005");
        NavKnopf(k, true)->click();
        Eingabe(k.tSohleFld, "95");
        // The margin 0,5 is subtracted because the values are heights: 95 - 0,5 = 94,50. In depths
        // it would be added.
        EXPECT_EQ(Text(k.hAbsFLd), "94,50"); // bottom - safety margin 0,5
        Eingabe(k.tQGesFld, "30");
        NavKnopf(k, true)->click();
        EXPECT_EQ(k.TiefBrLab->text().toStdString(), "Vakuumtiefbrunnen");
        Eingabe(k.TBdBrFld, "0,3");
        Eingabe(k.TBdFilFld, "0,2");
        Eingabe(k.puFld, "0,5");
        // The function takes the radius, half of the 0,3 typed. Its result is formatted with a
        // point and so has to be given the comma of the field.
        EXPECT_EQ(Text(k.TBdWirkFld),
                  QString::number(dBrWirkAusPu(0.15, 0.5), 'f', 3).replace('.', ',').toStdString());
        Eingabe(k.TBhTaFld, "80");
        // The well bottom at 80 is level with the aquiclude at 80, so the well reaches through the
        // whole aquifer.
        EXPECT_EQ(k.unvkTBLab->text().toStdString(), "vollkommen");
        k.TBClick(k.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(ExecKompDlg(p));
    EXPECT_TRUE(p.Changed);
    EXPECT_TRUE(p.Opt.mitNN);
    // Stored as depths.
    EXPECT_DOUBLE_EQ(p.GwL.OkG, 100);
    // Depths follow from the heights typed: water 100 - 98 = 2, and everything else from the water
    // level of 98, so T = 98 - 80 = 18, the lower layer 93 - 80 = 13 and the cover 98 - 93 = 5.
    EXPECT_DOUBLE_EQ(p.GwL.TSp, 2);
    EXPECT_NEAR(p.GwL.TSt, 18, 1e-9);
    EXPECT_NEAR(p.GwL.kd.m, 13, 1e-9);
    EXPECT_NEAR(p.GwL.ku.m, 5, 1e-9);
    EXPECT_DOUBLE_EQ(p.GwL.kd.k, 5e-4);
    // Also counted from the water level: 98 - 95 = 3 and 98 - 94.5 = 3.5.
    EXPECT_NEAR(p.BauGr.tSohle, 3, 1e-9);
    EXPECT_NEAR(p.BauGr.hAbs, 3.5, 1e-9);
    EXPECT_DOUBLE_EQ(p.BauGr.tQGes, 30);
    EXPECT_DOUBLE_EQ(p.BrAnl.dBr, 0.3);
    EXPECT_DOUBLE_EQ(p.BrAnl.dFil, 0.2);
    EXPECT_DOUBLE_EQ(p.BrAnl.pu, 0.5);
    EXPECT_DOUBLE_EQ(p.BrAnl.dBrWi, dBrWirkAusPu(0.15, 0.5));
    EXPECT_NEAR(p.BrAnl.hTa, 18, 1e-9);
}

// Follows the rules between fields in one session, so later numbers build on earlier input: the
// well depth left at 10 is the one that moves with the water level further down.
TEST_F(HgKompDlg, FeldregelnImDialog)
{
    TPrj p = Projekt(1, 1);
    p.GwL.TSt = 10;
    // Less than T, so the well starts as incomplete. The test then types 11, beyond T, and 10,
    // exactly T, to reach the other two states.
    p.BrAnl.hTa = 9;
    Form([this](QDialog& d) {
        auto& k = static_cast<TKompDlg&>(d);
        EXPECT_EQ(k.TSpLab->text().toStdString(), "Tiefe Ruhewasserspiegel unter OkG");
        EXPECT_EQ(k.tSohleLab->text().toStdString(), "Sohle unter Ruhewasserspiegel");
        EXPECT_EQ(k.hAbsLab->text().toStdString(), "Absenkung unter Ruhewasserspiegel");
        EXPECT_EQ(k.TBhTaLab->text().toStdString(), "Eintauchtiefe");
        EXPECT_FALSE(k.hAbsFLd->isEnabled()); // free aquifer
        EXPECT_EQ(Text(k.RwArtFld), RwArtName(k.K.BauGr.RwArt, k.K.BauGr.mitWeber));
        EXPECT_EQ(k.unvkTBLab->text().toStdString(), "unvollkommen");
        k.ZeigeSeite(cSeiteTiefBr);
        // Below the aquiclude: the plausibility box, the focus back, the mark "Fehler".
        FRunner.MsgAnswers.push_back(mrOk);
        Eingabe(k.TBhTaFld, "11");
        EXPECT_EQ(k.focusWidget(), k.TBhTaFld);
        EXPECT_EQ(k.unvkTBLab->text().toStdString(), "Fehler");
        EXPECT_TRUE(k.unvkTBLab->styleSheet().contains("255, 111, 111"));
        Eingabe(k.TBhTaFld, "10");
        EXPECT_EQ(k.unvkTBLab->text().toStdString(), "vollkommen");
        EXPECT_TRUE(k.unvkTBLab->styleSheet().contains("36, 106, 223"));
        // Outer diameter 0: emptied, nothing looked up.
        Eingabe(k.TBdFilFld, "");
        Eingabe(k.TBdBrFld, "0");
        EXPECT_EQ(Text(k.TBdBrFld), "");
        EXPECT_UNDEF(k.K.BrAnl.dBr);
        // The water level 2 -> 3 moves the depths below it up by 1.
        k.ZeigeSeite(cSeiteHoehen);
        // All four values lose 1: T 10 to 9, pit bottom 3 to 2, drawdown 3.5 to 2.5 and well depth
        // 10 to 9. Their places in the ground stay the same.
        Eingabe(k.TSpFld, "3");
        EXPECT_EQ(Text(k.TStFld), "9,00");
        EXPECT_DOUBLE_EQ(k.K.BauGr.tSohle, 2);
        EXPECT_DOUBLE_EQ(k.K.BauGr.hAbs, 2.5);
        EXPECT_DOUBLE_EQ(k.K.BrAnl.hTa, 9);
        // Ctrl+N: heights, with their captions.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
        QApplication::sendEvent(k.TSpFld, &e);
        EXPECT_TRUE(k.K.zeigtNN());
        // Ground 100 less the new depth 3.
        EXPECT_EQ(Text(k.TSpFld), "97,00");
        EXPECT_EQ(k.tSohleLab->text().toStdString(), "Sohlentiefe (NN)");
        EXPECT_EQ(k.hAbsLab->text().toStdString(), "Absenkziel (NN)");
        // For the question that follows the Cancel returned on the next line; No drops all the
        // input.
        FRunner.MsgAnswers.push_back(mrNo);
        return mrCancel;
    });
    EXPECT_FALSE(ExecKompDlg(p));
    // Exactly two messages: neither the emptied diameter nor the switch to heights may bring one
    // of its own.
    EXPECT_EQ(Meldungen(),
              (std::vector<std::string>{"Die Eintauchtiefe H ist größer als die Tiefe des Wasserstauers T. "
                                        "Bitte korrigieren Sie die Eingaben.",
                                        cGeaendertText}));
    EXPECT_DOUBLE_EQ(p.GwL.TSp, 2);
}

// Cancel asks only because something was typed. The missing water level would stop an OK, which
// shows that Yes skips the checks.
TEST_F(HgKompDlg, AbbrechenMitFrage)
{
    // A project with errors: the water level missing.
    TPrj p = Projekt(1, 1);
    p.GwL.TSp = cUndef;
    Form([this](QDialog& d) {
        auto& k = static_cast<TKompDlg&>(d);
        Eingabe(k.TStFld, "18");
        // Cancel in the question: the dialog stays with the typed value.
        FRunner.MsgAnswers.push_back(mrCancel);
        k.TBClick(k.TBExit);
        EXPECT_TRUE(k.isVisible());
        EXPECT_EQ(Text(k.TStFld), "18,00");
        EXPECT_EQ(Meldungen(), std::vector<std::string>{cGeaendertText});
        // Yes: taken over without the checks.
        FRunner.MsgAnswers.push_back(mrYes);
        k.TBClick(k.TBExit);
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(ExecKompDlg(p));
    // T stays as typed. Filling in a missing water level is not a shift from an old one, so the
    // depths below it are not moved.
    EXPECT_DOUBLE_EQ(p.GwL.TSt, 18);
    EXPECT_DOUBLE_EQ(p.GwL.TSp, 1); // the settings' default depth
    EXPECT_TRUE(p.Changed);
}

// The only finding is a warning about the missing filter diameter. It holds the dialog open while
// warnings are on and is passed over when they are off.
TEST_F(HgKompDlg, WarnungBlockiertNurMitWarnungen)
{
    TPrj p = Projekt(1, 1);
    p.BrAnl.dFil = cUndef;
    Form([](QDialog& d) {
        auto& k = static_cast<TKompDlg&>(d);
        EXPECT_TRUE(k.miZeigeWarnungen->isChecked());
        k.TBClick(k.TBApply);
        EXPECT_TRUE(k.isVisible());
        EXPECT_EQ(k.Karten->currentWidget(), k.crdErr);
        EXPECT_EQ(Knoten(k).back(), "Hinweise");
        EXPECT_EQ(k.ErrMemo->toPlainText().toStdString(),
                  "Bitte überprüfen Sie die Eingaben.\n"
                  "Information: Höhenangaben sind auf den Ruhewasserspiegel bezogen.\n\n"
                  "Warnung: Der Filterdurchmesser sollte bekannt sein");
        // "Eingaben korrigieren": back to page 1 without the node.
        k.closeMemoBtn->click();
        EXPECT_EQ(k.Karten->currentWidget(), k.crdHoehen);
        // The message node has gone again, leaving the four page nodes.
        EXPECT_EQ(Knoten(k).size(), 4u);
        // Warnings off through the drop-down menu: OK closes.
        k.miZeigeWarnungen->trigger();
        EXPECT_TRUE(k.KeineWarnungenChk->isChecked());
        k.TBClick(k.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(ExecKompDlg(p));
    // The switch is part of the project's options, so it is saved with them.
    EXPECT_FALSE(p.Opt.Warnungen);
}

// A transition aquifer needs a complete installation, but the slots end at 12 while T is 20. OK
// reports this and at the same time sets the type to 2, so the next OK no longer finds that error.
TEST_F(HgKompDlg, SpeichernUndSchliessenTrotzFehlern)
{
    TPrj p = Projekt(3, 4);
    p.SiAnl.hTa = 12; // slots above the aquiclude of a transition aquifer
    p.GwL.TSp = cUndef;
    Form([](QDialog& d) {
        auto& k = static_cast<TKompDlg&>(d);
        k.TBClick(k.TBApply);
        EXPECT_EQ(k.Karten->currentWidget(), k.crdErr);
        EXPECT_TRUE(k.ErrMemo->toPlainText().contains("Fehler: Der Übergang zwischen frei und gespannt ist "
                                                      "nur bei vollkommenen Absenkanlagen möglich."));
        EXPECT_EQ(k.K.GwL.GwT, 2);
        EXPECT_EQ(k.StBar->PanelText(0).toStdString(), " " + GwTNameOf(2));
        // A second run no longer lists it; the node is reused.
        k.TBClick(k.TBApply);
        EXPECT_FALSE(k.ErrMemo->toPlainText().contains("Übergang"));
        // Four pages and one message node; a second OK must not add another.
        EXPECT_EQ(Knoten(k).size(), 5u);
        k.IgnoreErrBtn->click();
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(ExecKompDlg(p));
    EXPECT_EQ(p.GwL.GwT, 2);
    // The missing water level is filled from the default depth even when the errors are ignored.
    EXPECT_DOUBLE_EQ(p.GwL.TSp, 1);
    EXPECT_DOUBLE_EQ(p.SiAnl.hTa, 12);
}

// Values that have no field on the pages here come back from sub-dialogs and must still count as a
// change on OK.
TEST_F(HgKompDlg, UnterdialogeZaehlenAlsAenderung)
{
    // The options dialog changes only cSeb: OK takes it over.
    TPrj p = Projekt(1, 1);
    p.BrAnl.cSeb = 3;
    Form([this](QDialog& d) {
        auto& k = static_cast<TKompDlg&>(d);
        Form([](QDialog& o) {
            auto& t = static_cast<TtbKonstDlg&>(o);
            t.FBrAnl.cSeb = 4;
            // Loads the fields from the value just set, so that the old text in them does not
            // stand against it on closing.
            t.Felder.Laden();
            return mrOk;
        });
        k.TBClick(k.TBKonst);
        EXPECT_DOUBLE_EQ(k.K.BrAnl.cSeb, 4);
        k.TBClick(k.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(ExecKompDlg(p));
    EXPECT_DOUBLE_EQ(p.BrAnl.cSeb, 4);

    // The hydrogeology dialog of a layered soil moves the water table: the installation depth
    // keeps its height, and the reference of the change test is ours again afterwards.
    TPrj s = Projekt(4, 1);
    // The flag and the layer make the soil a layered one, for which the soil page crdBoden2 takes
    // the place of crdBoden.
    s.GwL.ku.SetInfo(TBSch::infoOffset);
    s.GwL.ku.BSchArr[0].m = 1;
    s.GwL.ku.BSchArr[0].k = 1e-5;
    Form([this](QDialog& d) {
        auto& k = static_cast<TKompDlg&>(d);
        // Typed before the sub-dialog opens, to show that its return does not lose input already
        // made here.
        Eingabe(k.tQGesFld, "20");
        NavKnopf(k, true)->click();
        EXPECT_EQ(k.Karten->currentWidget(), k.crdBoden2);
        Form([](QDialog& g) {
            auto& h = static_cast<TGeoStndDlg&>(g);
            Eingabe(h.TSpFld, "3");
            return mrOk;
        });
        k.HGeoBtn->click();
        EXPECT_DOUBLE_EQ(k.K.GwL.TSp, 3);
        // The water level went from 2 to 3, so a well bottom that stays where it is lies at 15 - 1
        // = 14 below it.
        EXPECT_DOUBLE_EQ(k.K.BrAnl.hTa, 14);
        k.TBClick(k.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(ExecKompDlg(s));
    // Two compact inputs and one sub-dialog in each.
    EXPECT_EQ(FRunner.Forms.size(), 4u);
    EXPECT_DOUBLE_EQ(s.GwL.TSp, 3);
    EXPECT_DOUBLE_EQ(s.BrAnl.hTa, 14);
    EXPECT_DOUBLE_EQ(s.BauGr.tQGes, 20);
}

// Runs nonsense through every installation type. OK has to keep the dialog open, and after Cancel
// the project must be identical to its copy, byte for byte.
TEST_F(HgKompDlg, UnsinnigeEingabenOhneAbsturz)
{
    // Letters, huge numbers, inverted levels: the dialog neither crashes nor takes anything it
    // cannot check; the project keeps its values.
    for (int BrT : {1, 2, 3, 4}) {
        SCOPED_TRACE(BrT);
        TPrj p = Projekt(3, BrT);
        const TPrj vorher = p;
        Form([BrT](QDialog& d) {
            auto& k = static_cast<TKompDlg&>(d);
            Eingabe(k.OkGFld, "abc");
            Eingabe(k.TSpFld, "9999");
            Eingabe(k.TStFld, "-5");
            k.ZeigeSeite(cSeiteBoden);
            Eingabe(k.kdmFld, "9999,99");
            Eingabe(k.kdkFld, "5");
            k.ZeigeSeite(cSeiteBauGr);
            Eingabe(k.tSohleFld, "-999");
            Eingabe(k.cSohleFld, "99,99");
            k.ZeigeSeite(KompAnlSeite(BrT));
            // The list holds the fields of all installations; the test for the ancestor picks
            // those on the page in front, as the others could not be reached by a user.
            for (TOvcPictureField* f :
                 {k.TBdBrFld, k.SpFdBrFld, k.SidBrFld, k.TBhTaFld, k.SpFhTaFld, k.SihTaFld})
                if (k.Karten->currentWidget()->isAncestorOf(f)) Eingabe(f, "0");
            QKeyEvent e(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
            QApplication::sendEvent(k.OkGFld, &e);
            k.TBClick(k.TBApply);
            EXPECT_TRUE(k.isVisible());
            return mrCancel;
        });
        // assign replaces what the previous pass left over, so each installation starts with the
        // same 20 answers, however many boxes it opens.
        FRunner.MsgAnswers.assign(20, mrNo);
        EXPECT_FALSE(ExecKompDlg(p));
        EXPECT_FALSE(MemUngleich(p, vorher));
    }
}

TEST_F(HgKompDlg, KatalogTastenUndSchnitt)
{
    // Empties the catalogue first, so that the entry written next is the only one that can match.
    CfgIni.EraseSection("Brunnen");
    CfgIni.WriteString("Brunnen", "0", "1|0,45|0,3|2|DN 450");
    TPrj p = Projekt(1, 1);
    // Without a filter diameter at the start, a value in that field can only have come from the
    // catalogue.
    p.BrAnl.dFil = cUndef;
    Form([](QDialog& d) {
        auto& k = static_cast<TKompDlg&>(d);
        // Enter in the tree opens the page of its node.
        k.TV->setFocus();
        k.TV->setCurrentItem(k.TV->topLevelItem(3));
        QTest::keyClick(k.TV, Qt::Key_Return);
        EXPECT_EQ(k.Karten->currentWidget(), k.crdTiefBr);
        // An outer diameter of the catalogue: the filter diameter follows, the focus moves on.
        Eingabe(k.TBdBrFld, "0,45");
        EXPECT_EQ(Text(k.TBdFilFld), "0,300");
        EXPECT_EQ(Text(k.TBdWirkFld), "0,450");
        EXPECT_EQ(k.focusWidget(), k.TBhTaFld);
        // Another diameter: nothing is filled.
        Eingabe(k.TBdFilFld, "");
        // Off by a millimetre, so no entry matches: the filter stays empty and the focus stays
        // where it was.
        Eingabe(k.TBdBrFld, "0,451");
        EXPECT_EQ(k.focusWidget(), k.TBdBrFld);
        // Ctrl+B: the section beside the dialog, closed with it.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier);
        QApplication::sendEvent(k.TBdBrFld, &e);
        EXPECT_TRUE(SchnittDlg && SchnittDlg->isVisible());
        // The section draws from PrjTmp, which must hold the value just typed and not the one
        // still in the project.
        EXPECT_DOUBLE_EQ(PrjTmp.BrAnl.dBr, 0.451);
        return mrCancel;
    });
    FRunner.MsgAnswers.push_back(mrNo);
    EXPECT_FALSE(ExecKompDlg(p));
    // Tests the pointer first, since the window may have been deleted or merely hidden when the
    // dialog closed.
    EXPECT_FALSE(SchnittDlg && SchnittDlg->isVisible());
    EXPECT_UNDEF(p.BrAnl.dFil);
}
