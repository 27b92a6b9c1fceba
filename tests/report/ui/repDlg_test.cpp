// The print dialog offscreen: the stored choice, the enabling rules of the graphic items and of
// the report switches by installation type, the settings written at once, the title and the
// project's change flag, Escape, help and the print-text check.
#include "repDlg.h"

#include "../repTestHilfe.h"
#include "dnIniFile.h"
#include "lexBasis.h"
#include "plDialogs.h"
#include "repAusgabe.h"
#include "tsQt.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace {

// Gives each test a print-text file of its own in a temporary folder and settings reset before and
// after. Exec() opens the real dialog, so checks inside its action see it live and those after it
// see what closing stored.
class RepDlg : public TRepTest {
  protected:
    void SetUp() override
    {
        TRepTest::SetUp();
        EnsureQtApp();
        InstallRepAusgabe();
        ResetLexGlobals();
        ResetIniGlobals();
        ASSERT_TRUE(FTmp.isValid());
        DruckTxtDir = FTmp.path().toStdString() + "/";
        SetzeDruckTextDateien("de");
        // The unnamed stream is closed at the end of this statement, so the text is in the file
        // before a dialog reads it.
        std::ofstream(DruckTxtFN) << "[tbGrundlagenVDim]\nText\n";
        Prj.Init();
        Prj.Opt.BrT = Prj.BrAnl.BrT = 1;
        Prj.GwL.GwT = 1;
    }
    void TearDown() override
    {
        ResetIniGlobals();
        ResetLexGlobals();
        TRepTest::TearDown();
    }

    // Runs the dialog; f acts on it and returns the modal result.
    bool Exec(std::function<int(TPrintDlg&)> f)
    {
        // An action serves one form, so each call queues a new one. The result is what
        // ExecPrintDlg() reports: true after mrOk, false after mrCancel.
        Runner.FormActions.push_back([f](QDialog& d) { return f(dynamic_cast<TPrintDlg&>(d)); });
        return ExecPrintDlg();
    }
    // Gives the choice in the form kept in the settings, such as "1,4", so that it compares
    // directly with the stored text.
    static std::string Gewaehlt(const TPrintDlg& d)
    {
        const TReportWahl w = d.Auswahl();
        return ReportWahlStr(w);
    }

    QTemporaryDir FTmp;
    TScriptedDialogRunner Runner;
    // Members are built in this order and destroyed in reverse, so the guard goes before the
    // runner it refers to.
    TDialogRunnerGuard Guard{Runner};
};

} // namespace

TEST_F(RepDlg, StoredChoiceFallsBackWhileGraphicReportsAreMissing)
{
    struct Fall {
        const char* gespeichert;
        const char* gewaehlt;
    };
    // "1,1" and "1,4" can be chosen and stay. "1,3" and "1,2" belong to RepItems[3] and [2], which
    // are disabled; these, the two with 2 in front, "1,9" and the unreadable "x" fall back to
    // "1,0".
    for (const Fall& f : {Fall{"1,1", "1,1"}, Fall{"1,4", "1,4"}, Fall{"1,3", "1,0"}, Fall{"1,2", "1,0"},
                          Fall{"2,1", "1,0"}, Fall{"1,9", "1,0"}, Fall{"2,7", "1,0"}, Fall{"x", "1,0"}}) {
        CfgIni.WriteString("Druck", "Report", f.gespeichert);
        std::string gewaehlt;
        bool grafikAus = false;
        EXPECT_TRUE(Exec([&](TPrintDlg& d) {
            gewaehlt = Gewaehlt(d);
            grafikAus = !d.EinzelGrfRBGrp->isEnabled() && !d.RepItems[2]->isEnabled() &&
                        !d.RepItems[3]->isEnabled() && d.RepItems[0]->isEnabled() &&
                        d.RepItems[4]->isEnabled();
            return mrOk;
        }));
        EXPECT_EQ(gewaehlt, f.gewaehlt) << f.gespeichert;
        EXPECT_TRUE(grafikAus);
        // OK writes the choice in use, so the fallback replaces the stored text: after the run
        // with "1,3" the settings hold "1,0".
        EXPECT_EQ(CfgIni.ReadString("Druck", "Report", "?"), f.gewaehlt) << f.gespeichert;
    }

    // OK with nothing chosen stores an empty choice; closing without OK stores nothing.
    EXPECT_TRUE(Exec([](TPrintDlg& d) {
        QButtonGroup* g = d.RepItems[0]->group();
        // An exclusive group does not let its checked button be switched off, so the rule is
        // lifted while all are cleared.
        g->setExclusive(false);
        for (QAbstractButton* b : g->buttons())
            b->setChecked(false);
        g->setExclusive(true);
        EXPECT_EQ(d.Auswahl().Index, -1);
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    }));
    // The default "?" tells a missing entry from one stored empty.
    EXPECT_EQ(CfgIni.ReadString("Druck", "Report", "?"), "");
    EXPECT_FALSE(Exec([](TPrintDlg& d) {
        d.RepItems[1]->click();
        return mrCancel;
    }));
    EXPECT_EQ(CfgIni.ReadString("Druck", "Report", "?"), "");
}

TEST_F(RepDlg, SwitchesByInstallationTypeAndWrittenAtOnce)
{
    // With every switch on, a box that shows unchecked does so because it is not offered, not
    // because its stored value is off.
    Prj.Opt.Drucke.fill(true);
    Prj.Opt.BrT = 4;
    EXPECT_FALSE(Exec([](TPrintDlg& d) {
        for (const char* n : {"sebGrfChk", "VorlZeitChk", "RwTChk"}) {
            auto* c = d.findChild<QCheckBox*>(QLatin1String(n));
            EXPECT_FALSE(c->isEnabled()) << n;
            EXPECT_FALSE(c->isChecked()) << n;
        }
        for (const char* n : {"QGesamtChk", "QDavidChk", "AbsXChk", "SchnittChk"}) {
            auto* c = d.findChild<QCheckBox*>(QLatin1String(n));
            EXPECT_TRUE(c->isEnabled()) << n;
            EXPECT_TRUE(c->isChecked()) << n;
        }
        // A box writes its switch at once; "Alle ✗" clears every box offered (the switches of the
        // others keep their stored values).
        d.findChild<QCheckBox*>(QStringLiteral("AbsXChk"))->click();
        EXPECT_FALSE(Prj.Opt.Drucke[3]);
        d.AlleNRB->click();
        // 0, 2, 3 and 5 belong to the four boxes offered; 1, 4, 6 and 7 keep the true they were
        // filled with.
        EXPECT_EQ(Prj.Opt.Drucke, (std::array<bool, 8>{false, true, false, false, true, false, true, true}));
        d.AlleJRB->click();
        EXPECT_EQ(Prj.Opt.Drucke, (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
        // AlleJRB passes over the disabled boxes as well: this one stays unchecked though its
        // switch is true.
        EXPECT_FALSE(d.findChild<QCheckBox*>(QStringLiteral("RwTChk"))->isChecked());
        // Spacing and title page: the settings and the settings file at once.
        d.prnZeilenAbst15RB->click();
        EXPECT_EQ(Cfg.Druck.Zeilenabst, 1.5);
        EXPECT_EQ(CfgIni.ReadString("Druck", "Zeilenabstand", ""), "1,5");
        d.TitelblattChk->click();
        // The default is the opposite of the expected value, so a missing entry fails the check.
        EXPECT_EQ(CfgIni.ReadBool("Druck", "Titelblatt", !Cfg.Druck.mitTitelBlatt), Cfg.Druck.mitTitelBlatt);
        return mrCancel;
    }));
}

TEST_F(RepDlg, TitleChangesEscapeHelpAndPages)
{
    // Typing a title does not mark the project changed; clearing it does.
    Prj.Changed = false;
    EXPECT_TRUE(Exec([](TPrintDlg& d) {
        d.TitelFld->setText(QStringLiteral("  Wasserhaltung Nord  "));
        // Called in place of leaving the field, which setText() does not do. Blanks at both ends
        // are dropped here.
        d.TitelFldExit();
        EXPECT_EQ(Prj.Opt.Titel.str(), "Wasserhaltung Nord");
        EXPECT_EQ(DruckInfo.repTitel.str(), "Wasserhaltung Nord");
        EXPECT_FALSE(Prj.Changed);
        // Escape closes as OK.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(d.TitelFld, &esc);
        return TScriptedDialogRunner::cFormResult;
    }));
    // Closing takes the field's text as typed, so the trimmed title from TitelFldExit() is
    // replaced by the one with blanks, and the next dialog shows them.
    EXPECT_EQ(Prj.Opt.Titel.str(), "  Wasserhaltung Nord  ");
    EXPECT_TRUE(Exec([](TPrintDlg& d) {
        EXPECT_EQ(d.TitelFld->text(), QStringLiteral("  Wasserhaltung Nord  "));
        d.TitelFld->clear();
        d.TitelFldExit();
        EXPECT_TRUE(Prj.Changed);
        EXPECT_TRUE(DruckInfo.repTitel.empty());
        // Help per page; preview on another page only shows the first page.
        for (int i = 0; i < 3; ++i) {
            d.PageCtrl->setCurrentIndex(i);
            d.TBHilfe->trigger();
        }
        d.PageCtrl->setCurrentIndex(2);
        d.TBVorschau->trigger();
        EXPECT_EQ(d.PageCtrl->currentIndex(), 0);
        d.TBTxtFehler->trigger();
        return mrOk;
    }));
    EXPECT_EQ(Runner.HelpRequests, (std::vector<int>{408, 409, 410}));
    // SetUp wrote a file with the single section [tbGrundlagenVDim]; the check names texts it
    // lacks.
    ASSERT_EQ(Runner.Messages.size(), 1u);
    EXPECT_EQ(Runner.Messages[0].Text.toStdString(), "Die Erläuterungstexte für Förderbrunnen sind nicht "
                                                     "vorhanden. Bitte wenden Sie sich an den Support.");
    EXPECT_TRUE(Prj.Opt.Titel.empty());

    // 200 characters: the field takes 70.
    EXPECT_TRUE(Exec([](TPrintDlg& d) {
        d.TitelFld->setText(QString(200, QLatin1Char('x')));
        return mrOk;
    }));
    EXPECT_EQ(Prj.Opt.Titel.str(), std::string(70, 'x'));
}

TEST_F(RepDlg, PreviewProducesTheChosenReportAndMissingPrintTextsAreReported)
{
    Prj.BrAnl.BrZ = 4;
    std::string text;
    Runner.FormActions.push_back([&](QDialog& d) {
        auto& p = dynamic_cast<TPrintDlg&>(d);
        p.RepItems[0]->click();
        // The preview of the short report (the next form the runner sees).
        Runner.FormActions.push_front([&](QDialog&) {
            // Pushed to the front so that the next form takes it. RepPages is null again once the
            // preview has closed, so the text has to be copied here.
            text = RepPages ? RepPages->AlsText() : std::string();
            return mrOk;
        });
        p.TBVorschau->trigger();
        EXPECT_EQ(RepPages, nullptr);
        return mrOk;
    });
    EXPECT_TRUE(ExecPrintDlg());
    EXPECT_NE(text.find("Einzelbrunnennachweis"), std::string::npos) << text;
    EXPECT_NE(text.find("Die Absenkung erfolgt mit Tiefbrunnen\tn\t=\t4\tStück"), std::string::npos);
    EXPECT_TRUE(Runner.Messages.empty());

    // The dialog above ran with the file in place and gave no message; without it, opening and
    // closing with OK is enough for one.
    std::filesystem::remove(DruckTxtFN);
    EXPECT_TRUE(Exec([](TPrintDlg&) { return mrOk; }));
    ASSERT_EQ(Runner.Messages.size(), 1u);
    EXPECT_EQ(Runner.Messages[0].Text.toStdString(),
              "Texte für den Druck " + DruckTxtFN + " nicht gefunden.");
}
