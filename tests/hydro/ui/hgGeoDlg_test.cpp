// The two hydrogeology dialogs and the section window through the dialog runner: typing into the
// fields, leaving them, the switches, the look-ups, the checks and questions on closing, and what
// reaches the project.
#include "hgGeoSchDlg.h"
#include "hgGeoStndDlg.h"
#include "hgSchnittDlg.h"
#include "hgSelKDlg.h"
#include "tbKonst.h"

#include "../../app/ui/dnDlgTestHilfe.h"

#include "../dnMatheTestHilfe.h"
#include "cmString.h"
#include "dnIniFile.h"
#include "dnQtPrompt.h"
#include "ovcEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include "tsFeld.h"

namespace {

// Runs the hydrogeology dialogs and the section window without a user. A test queues a function
// with Form and calls the modal Exec function; the runner passes the open dialog to the queued
// function, which types, clicks and checks. Answers to message boxes go into MsgAnswers before the
// step that asks, and Zuletzt reads back the text shown last. Edits act on the dialog's copy K, so
// the project p is examined after Exec has returned. The settings in Cfg and CfgIni and the
// pointer SchnittDlg are global, which is why SetUp and TearDown put them back around each test.
class HgGeoDlg : public ::testing::Test {
  protected:
    // The application must exist before a widget is created, so it comes first. cTSp is set after
    // the defaults have been written, or they could replace it; the tests count on 1.0, for
    // example when a ground level of 100 fills the water level with 99,00.
    void SetUp() override
    {
        EnsureDlgApp();
        SetDecimalSeparator(',');
        ResetIniGlobals();
        SchreibeIniVorgaben();
        Cfg.Konst.cTSp = 1.0;
    }
    // The section window is not modal and can outlive the call that opened it. SchnittDlg turns
    // null when its window is deleted, so this is harmless after a test that has already deleted
    // it.
    void TearDown() override
    {
        delete SchnittDlg;
        ResetIniGlobals();
    }
    // Queues f for the next dialog to open. A function for a sub-dialog is queued from inside the
    // outer dialog's function, just before the click that opens it, since the outer function is
    // already running by then.
    void Form(std::function<int(QDialog&)> f) { FRunner.FormActions.push_back(std::move(f)); }
    // Gives an empty text when no message has come, because back() on an empty list is undefined;
    // a missing message then shows up as a failed comparison.
    std::string Zuletzt() const
    {
        return FRunner.Messages.empty() ? "" : FRunner.Messages.back().Text.toStdString();
    }

    // Each guard refers to the object declared before it. Members are destroyed in reverse order,
    // so a guard is gone before its runner or prompt; keep this order.
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
    TQtPrompt FPrompt;
    TPromptGuard FPGuard{FPrompt};
};

// A click of the left mouse button at p of the widget.
void Klick(QWidget* w, QPoint p)
{
    // A click needs both halves, the press and then the release.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The button state belongs to the moment after the event: the left button is down after
        // the press, and none is down after the release.
        QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

std::string Text(const QLineEdit* f)
{
    return f->text().toStdString();
}

// A project in depths that the tests then vary. TSp counts from the ground and TSt from the water
// level, so in heights they read 100 - 2 = 98 and 98 - 10 = 88.
TPrj Projekt(int GwT)
{
    TPrj p;
    p.Init();
    p.Opt.BrT = 1;
    p.BrAnl.BrT = 1;
    p.Opt.mitNN = false;
    p.GwL.GwT = static_cast<std::uint8_t>(GwT);
    p.GwL.OkG = 100;
    p.GwL.TSp = 2;
    p.GwL.TSt = 10;
    p.GwL.kd.k = 1e-4;
    return p;
}

TPrj Geschichtet()
{
    TPrj p = Projekt(5);
    const double m[] = {2, 3, 5}, k[] = {1e-4, 5e-4, 1e-3};
    for (int i = 0; i < 3; ++i) {
        p.GwL.ku.BSchArr[i].m = m[i];
        p.GwL.ku.BSchArr[i].k = k[i];
    }
    // The total has to be set along with the layers: 2 + 3 + 5 = 10, the same as TSt from Projekt.
    // A test that wants a mismatch changes one of the two.
    p.GwL.ku.m = 10;
    return p;
}

} // namespace

// Heights typed into a project without any level must arrive as depths. Typing the ground level
// alone fills the empty water level from the default depth: 100 - 1 = 99.
TEST_F(HgGeoDlg, NeuesProjektInNN)
{
    TPrj p;
    p.Init();
    p.Opt.BrT = 1;
    p.GwL.GwT = 1;
    p.Opt.mitNN = true;
    p.GwL.OkG = p.GwL.TSp = p.GwL.TSt = cUndef;
    Form([this](QDialog& d) {
        auto& g = static_cast<TGeoStndDlg&>(d);
        EXPECT_TRUE(g.K.zeigtNN());
        EXPECT_EQ(g.StBar->PanelText(2).toStdString(), "NN");
        // Type 1 shows only k and p.
        EXPECT_TRUE(g.kdkFld->isVisible());
        EXPECT_FALSE(g.kukFld->isVisible());
        EXPECT_FALSE(g.kumFld->isVisible());
        EXPECT_FALSE(g.kdmFld->isVisible());
        Eingabe(g.OkGFld, "100");
        EXPECT_EQ(Text(g.TSpFld), "99,00");
        // A k of 0 is never stored.
        Eingabe(g.kdkFld, "0");
        EXPECT_EQ(Text(g.kdkFld), "");
        EXPECT_UNDEF(g.K.GwL.kd.k);
        Eingabe(g.kdkFld, "0,0002");
        // Queued before the click because the question opens inside TBClick. No accepts the input
        // as it stands, here with T still undefined.
        FRunner.MsgAnswers.push_back(mrNo);
        g.TBClick(g.TBApply);
        // The dialog has already been closed by its own button, so the function leaves the result
        // to it; returning mrOk or mrCancel would make the runner close it instead.
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecGeoStndDlg(p));
    EXPECT_DOUBLE_EQ(p.GwL.OkG, 100);
    EXPECT_DOUBLE_EQ(p.GwL.TSp, 1); // stored as a depth below ground
    EXPECT_DOUBLE_EQ(p.GwL.kd.k, 2e-4);
}

// Moving the water level must leave everything below it at the same place in the ground, and the
// two thicknesses must keep adding up to T.
TEST_F(HgGeoDlg, TSpInTiefen)
{
    TPrj p = Projekt(2);
    p.BauGr.tSohle = 3;
    Form([](QDialog& d) {
        auto& g = static_cast<TGeoStndDlg&>(d);
        EXPECT_TRUE(g.kumFld->isEnabled());
        EXPECT_FALSE(g.kukFld->isEnabled());
        EXPECT_EQ(Text(g.kukFld), "0");
        // The water level drops from 2 to 3, so depths counted from it shrink by 1: T from 10 to 9
        // and the pit bottom from 3 to 2.
        Eingabe(g.TSpFld, "3");
        EXPECT_EQ(Text(g.TStFld), "9,00");
        EXPECT_DOUBLE_EQ(g.K.BauGr.tSohle, 2);
        // With T at 9, a lower layer of 4 leaves 9 - 4 = 5 for the upper one. It works the other
        // way round too: an upper layer of 7 leaves 9 - 7 = 2.
        Eingabe(g.kdmFld, "4");
        EXPECT_EQ(Text(g.kumFld), "5,00");
        Eingabe(g.kumFld, "7");
        EXPECT_EQ(Text(g.kdmFld), "2,00");
        return mrOk;
    });
    EXPECT_TRUE(ExecGeoStndDlg(p));
    EXPECT_DOUBLE_EQ(p.GwL.TSp, 3);
    EXPECT_DOUBLE_EQ(p.GwL.TSt, 9);
    EXPECT_DOUBLE_EQ(p.BauGr.tSohle, 2);
    EXPECT_DOUBLE_EQ(p.GwL.kd.m, 2);
}

// Heights cannot be worked out without a ground level, so Ctrl+N has to refuse the switch, leave
// the data untouched and lead the user to the empty field.
TEST_F(HgGeoDlg, StrgNOhneOkG)
{
    TPrj p = Projekt(1);
    p.GwL.OkG = cUndef;
    Form([this](QDialog& d) {
        auto& g = static_cast<TGeoStndDlg&>(d);
        const std::string vorher = g.StBar->PanelText(2).toStdString();
        // A full copy taken before the key press, so that the comparison below notices a change in
        // any value of GwL, not just in those shown.
        const TGeoKopie k = g.K;
        // sendEvent does not take ownership, so one event on the stack can serve all three key
        // presses.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
        QApplication::sendEvent(g.TSpFld, &e);
        EXPECT_EQ(Zuletzt(), cOkGUnbekanntText);
        EXPECT_EQ(g.StBar->PanelText(2).toStdString(), vorher);
        EXPECT_FALSE(g.K.Opt.mitNN);
        EXPECT_FALSE(g.K.IstNN);
        EXPECT_FALSE(MemUngleich(g.K.GwL, k.GwL));
        EXPECT_EQ(g.focusWidget(), g.OkGFld);
        // With a ground level it switches, and back.
        Eingabe(g.OkGFld, "100");
        // The water level at depth 2 becomes 100 - 2 = 98. The second press has to bring back
        // exactly 2,00.
        QApplication::sendEvent(g.TSpFld, &e);
        EXPECT_TRUE(g.K.zeigtNN());
        EXPECT_EQ(Text(g.TSpFld), "98,00");
        EXPECT_EQ(g.TSpLab->text().toStdString(), "Tiefe Ruhewasserspiegel (NN)");
        QApplication::sendEvent(g.TSpFld, &e);
        EXPECT_FALSE(g.K.zeigtNN());
        EXPECT_EQ(Text(g.TSpFld), "2,00");
        return mrCancel;
    });
    // Queued out here because the question about the changes comes after the function has returned
    // mrCancel.
    FRunner.MsgAnswers.push_back(mrNo); // the changed OkG is not applied
    EXPECT_FALSE(ExecGeoStndDlg(p));
    EXPECT_UNDEF(p.GwL.OkG);
}

// Three dialogs' worth of control flow in one test: the catalogue opens from within the
// hydrogeology dialog, hands back a k, and that change then makes Cancel ask.
TEST_F(HgGeoDlg, KatalogUndAbbrechen)
{
    TPrj p = Projekt(1);
    p.GwL.TSp = cUndef; // the checks would refuse it: Yes on Cancel applies without them
    Form([this](QDialog& d) {
        auto& g = static_cast<TGeoStndDlg&>(d);
        g.kdkFld->setFocus();
        // The look-up works for the field that was entered. The signal is sent by hand so that the
        // test does not hang on the platform activating the window.
        emit g.kdkFld->Entered();
        EXPECT_TRUE(g.TabelleBtn->isEnabled());
        Form([](QDialog& k) {
            // The row is looked up by its name, starting below row 0, so the test does not depend
            // on the order of the catalogue.
            auto& s = static_cast<TSelKDlg&>(k);
            for (int r = 1; r < s.StrGrid->RowCount(); ++r)
                if (s.StrGrid->Cell(0, r) == QStringLiteral("Mittelsand")) s.StrGrid->setCurrentCell(r, 0);
            s.TBClick(s.TBApply);
            return TScriptedDialogRunner::cFormResult;
        });
        g.TabelleBtnClick();
        EXPECT_DOUBLE_EQ(g.K.GwL.kd.k, 0.0003);
        EXPECT_EQ(Text(g.kdkFld), "0,0003");
        EXPECT_FALSE(g.TabelleBtn->icon().isNull());
        EXPECT_TRUE(g.FChanged);
        // Cancel asks; Cancel keeps the dialog open, Yes applies without the checks.
        FRunner.MsgAnswers.push_back(mrCancel);
        g.TBClick(g.TBExit);
        EXPECT_EQ(Zuletzt(), cGeaendertText);
        EXPECT_TRUE(g.isVisible());
        FRunner.MsgAnswers.push_back(mrYes);
        g.TBClick(g.TBExit);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecGeoStndDlg(p));
    EXPECT_DOUBLE_EQ(p.GwL.kd.k, 0.0003);
    // The description and the origin of the value must reach the project with the number, as the
    // info dialog and others could not tell a looked-up k from a typed one otherwise.
    EXPECT_EQ(p.GwL.kd.kWk.Beschr, "Mittelsand");
    EXPECT_EQ(p.GwL.kd.kWk.Herk, 2);
}

// Both answers are tried on the same open dialog: Yes goes back to the input and moves the focus,
// No closes with the water level still missing.
TEST_F(HgGeoDlg, OkOhneTSpFragtKorrigieren)
{
    TPrj p = Projekt(1);
    p.GwL.TSp = cUndef;
    Form([this](QDialog& d) {
        auto& g = static_cast<TGeoStndDlg&>(d);
        Eingabe(g.kdkFld, "0,0005");
        FRunner.MsgAnswers.push_back(mrYes);
        g.TBClick(g.TBApply);
        EXPECT_EQ(Zuletzt(), "Die Eingaben sind nicht vollständig oder nicht konsistent! Korigieren?");
        EXPECT_TRUE(g.isVisible());
        EXPECT_EQ(g.focusWidget(), g.OkGFld);
        FRunner.MsgAnswers.push_back(mrNo); // accepted as it is
        g.TBClick(g.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecGeoStndDlg(p));
    EXPECT_DOUBLE_EQ(p.GwL.kd.k, 5e-4);
}

// Covers the link between the layers and T: the layers give the sum and the mean k, while a change
// of T is passed on to the last layer.
TEST_F(HgGeoDlg, GeschichtetSummeUndT)
{
    TPrj p = Projekt(5);
    Form([this](QDialog& d) {
        auto& g = static_cast<TGeoSchDlg&>(d);
        const char* m[] = {"2", "3", "5"};
        const char* k[] = {"0,0001", "0,0005", "0,001"};
        for (int i = 0; i < 3; ++i) {
            Eingabe(g.mFld[static_cast<std::size_t>(i)], m[i]);
            Eingabe(g.kFld[static_cast<std::size_t>(i)], k[i]);
        }
        EXPECT_EQ(Text(g.mSumFld), "10,00");
        // The mean is weighted by thickness: (2 * 1e-4 + 3 * 5e-4 + 5 * 1e-3) / 10 = 6.7e-4.
        EXPECT_NEAR(g.K.GwL.ku.k, 6.7e-4, 1e-15);
        EXPECT_EQ(Text(g.kTerzFld), "0,00067");
        // T 10 -> 12: the last layer takes it up.
        EXPECT_EQ(Text(g.TStFld), "10,00");
        // The 2 m gained go to the last layer, 5 + 2 = 7, so the sum follows T.
        Eingabe(g.TStFld, "12");
        EXPECT_EQ(Text(g.mFld[2]), "7,00");
        EXPECT_EQ(Text(g.mSumFld), "12,00");
        // 12 -> 4: too much for the last layer.
        Eingabe(g.TStFld, "4");
        // T loses 8, but the last layer has only 7. The result 7 - 8 = -1 is reported yet stays in
        // the field, which is why OK then questions row 3.
        EXPECT_EQ(Zuletzt(), cSchichthoehenText);
        EXPECT_EQ(Text(g.mFld[2]), "-1,00");
        FRunner.MsgAnswers.push_back(mrYes);
        g.TBClick(g.TBApply);
        EXPECT_EQ(Zuletzt(), "Zeile 3 ist vermutlich unvollständig.\nMöchten Sie die Daten überprüfen?");
        EXPECT_TRUE(g.isVisible());
        // A type box entered makes its row the current one.
        QFocusEvent fokus(QEvent::FocusIn);
        QApplication::sendEvent(g.tyFld[1], &fokus);
        // Rows count from 1 but the field arrays from 0, so tyFld[1] is row 2, and mFld[5] below
        // is row 6.
        EXPECT_EQ(g.FLastRow, 2);
        EXPECT_EQ(g.FLastCol, 3);
        // isVisibleTo asks about visibility relative to the dialog, so the answer does not depend
        // on the window itself being on screen.
        EXPECT_TRUE(g.AktLineTB->isVisibleTo(&g));
        // Inserting at row 6 is refused.
        emit g.mFld[5]->Entered();
        g.EinfuegenBtnClick();
        EXPECT_EQ(Zuletzt(), "Maximale Schichtzahl ist erreicht! Einfügen nicht möglich.");
        return mrCancel;
    });
    FRunner.MsgAnswers.push_back(mrNo);
    EXPECT_FALSE(ExecGeoSchDlg(p));
}

// Two repairs on one OK: an empty row above filled ones is closed up, and a T of 12 against layers
// of 10 opens a choice, of which the test takes the one that changes T.
TEST_F(HgGeoDlg, GeschichtetTAnpassenUndLuecke)
{
    TPrj p = Geschichtet();
    p.GwL.TSt = 12;
    // Row 1 empty: closed on OK.
    p.GwL.ku.BSchArr[3] = p.GwL.ku.BSchArr[2];
    // Copied from the bottom up. Starting at the top would overwrite a layer before it had been
    // moved.
    p.GwL.ku.BSchArr[2] = p.GwL.ku.BSchArr[1];
    p.GwL.ku.BSchArr[1] = p.GwL.ku.BSchArr[0];
    p.GwL.ku.BSchArr[0] = {};
    p.GwL.ku.BSchArr[0].Init();
    Form([this](QDialog& d) {
        auto& g = static_cast<TGeoSchDlg&>(d);
        EXPECT_EQ(Text(g.mFld[0]), "");
        // Queued before TBApply is clicked, since the choice opens while that click is still being
        // handled.
        Form([](QDialog& c) {
            EXPECT_EQ(ButtonTexts(&c).contains(QStringLiteral("T anpassen")), true);
            EXPECT_TRUE(ClickButton(&c, QStringLiteral("T anpassen")));
            return TScriptedDialogRunner::cFormResult;
        });
        g.TBClick(g.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecGeoSchDlg(p));
    // T takes the sum of the layers, 2 + 3 + 5 = 10, instead of the layers being stretched to 12.
    EXPECT_DOUBLE_EQ(p.GwL.TSt, 10);
    EXPECT_DOUBLE_EQ(p.GwL.ku.BSchArr[0].m, 2);
    EXPECT_DOUBLE_EQ(p.GwL.ku.BSchArr[2].m, 5);
    EXPECT_TRUE(SchichtLeer(p.GwL.ku, 4));
}

TEST_F(HgGeoDlg, SchnittFenster)
{
    TPrj p = Projekt(1);
    p.FN = "/tmp/x.dnp";
    // A second non-modal opening reuses the window.
    ExecSchnittDlgWk(p, nullptr, 390);
    TSchnittDlg* erstes = SchnittDlg;
    // Stops the test here if no window came, as the lines below use the pointer.
    ASSERT_TRUE(erstes);
    EXPECT_TRUE(erstes->isVisible());
    ExecSchnittDlgWk(p, nullptr, 390);
    EXPECT_EQ(SchnittDlg, erstes);
    EXPECT_FALSE(erstes->TBDruck->isEnabled());
    EXPECT_EQ(erstes->StBar->PanelText(0).toStdString(), "/tmp/x.dnp");
    // Export under the project's name.
    erstes->TBClick(erstes->TBExpGrf);
    ASSERT_EQ(FRunner.FileRequests.size(), 1u);
    // The suggested name is the project's file name without folder and extension, followed by the
    // suffix: /tmp/x.dnp gives x-bodenschnitt.
    EXPECT_EQ(FRunner.FileRequests[0].FileName.toStdString(), "x-bodenschnitt");
    erstes->close();
    delete SchnittDlg;
    EXPECT_EQ(SchnittDlg, nullptr);

    // For the report: no stored bounds read or written.
    const std::string vorher = CfgIni.GetText();
    {
        // The inner block makes the window's destructor run before the settings are compared, so a
        // write on destruction would be noticed as well.
        TSchnittDlg d(true);
        EXPECT_EQ(d.width(), 950);
        d.close();
    }
    EXPECT_EQ(CfgIni.GetText(), vorher);
}

TEST_F(HgGeoDlg, OptionenUndKonstanten)
{
    // The options dialog on the copies: the automatic count and the EE form come back, the
    // dialog's own EE switch follows.
    TPrj p = Projekt(1);
    p.Opt.mitEE = false;
    Form([this](QDialog& d) {
        auto& g = static_cast<TGeoStndDlg&>(d);
        EXPECT_TRUE(g.TBKonst->isEnabled());
        Form([](QDialog& k) {
            auto& o = static_cast<TtbKonstDlg&>(k);
            o.BrZAutoChk->setChecked(true);
            o.EEChk->setChecked(true);
            return mrOk;
        });
        g.TBClick(g.TBKonst);
        EXPECT_TRUE(g.K.Opt.mitEE);
        EXPECT_TRUE(g.K.BrAnl.getInfo(TBrAnl::infoBrzAuto));
        return mrOk;
    });
    EXPECT_TRUE(ExecGeoStndDlg(p));
    // Counts the outer and the inner dialog, which proves that the options dialog really opened.
    EXPECT_EQ(FRunner.Forms.size(), 2u);
    EXPECT_TRUE(p.Opt.mitEE);
    EXPECT_TRUE(p.BrAnl.getInfo(TBrAnl::infoBrzAuto));
}

// Opening and confirming must not tidy up data nobody touched. The loops give 5 * 2 * 2 = 20
// cases, and each compares whole records before and after.
TEST_F(HgGeoDlg, LeereProjekteOeffnenUndSchliessenOhneVerlust)
{
    for (int GwT = 1; GwT <= 5; ++GwT)
        for (int BrT : {1, 4})
            for (bool nn : {false, true}) {
                SCOPED_TRACE(std::to_string(GwT) + "/" + std::to_string(BrT) + (nn ? " NN" : ""));
                TPrj p;
                p.Init();
                p.Opt.BrT = static_cast<std::uint8_t>(BrT);
                p.GwL.GwT = static_cast<std::uint8_t>(GwT);
                p.Opt.mitNN = nn;
                p.GwL.OkG = p.GwL.TSp = p.GwL.TSt = cUndef;
                p.GwL.ku.m = -4; // an inverted thickness stays as it is
                p.GwL.kd.m = 1e300;
                const TPrj vorher = p;
                Form([](QDialog& d) {
                    // The cast goes to the common base, because the same function serves the
                    // layered and the standard dialog.
                    static_cast<TDnDialog&>(d).TBClick(static_cast<TDnDialog&>(d).TBApply);
                    return TScriptedDialogRunner::cFormResult;
                });
                // How many questions come depends on the case, so there are enough answers for
                // several; all are No, so one left over answers a later case in the same way.
                for (int i = 0; i < 4; ++i)
                    FRunner.MsgAnswers.push_back(mrNo); // accept every question
                const bool geaendert = GwT == 5 ? ExecGeoSchDlg(p) : ExecGeoStndDlg(p);
                EXPECT_FALSE(geaendert);
                EXPECT_FALSE(MemUngleich(p.GwL, vorher.GwL));
                EXPECT_FALSE(MemUngleich(p.BauGr, vorher.BauGr));
                EXPECT_FALSE(MemUngleich(p.Opt, vorher.Opt));
            }
}

// The height system is switched in the sub-dialog and must take effect at once in the dialog
// beneath it: fields, captions and status bar.
TEST_F(HgGeoDlg, OptionenSchaltenDasHoehensystem)
{
    TPrj p = Projekt(1);
    Form([this](QDialog& d) {
        auto& g = static_cast<TGeoStndDlg&>(d);
        EXPECT_TRUE(g.TBKonst->isEnabled());
        Form([](QDialog& k) {
            auto& o = static_cast<TtbKonstDlg&>(k);
            EXPECT_EQ(o.windowTitle().toStdString(), "Optionen und Konstanten");
            o.NNChk->setChecked(true);
            o.TBClick(o.TBApply);
            return TScriptedDialogRunner::cFormResult;
        });
        g.TBClick(g.TBKonst);
        EXPECT_TRUE(g.K.zeigtNN());
        EXPECT_EQ(Text(g.TSpFld), "98,00");
        EXPECT_EQ(g.TSpLab->text().toStdString(), "Tiefe Ruhewasserspiegel (NN)");
        EXPECT_EQ(g.StBar->PanelText(2).toStdString(), "NN");
        g.TBClick(g.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecGeoStndDlg(p));
    EXPECT_TRUE(p.Opt.mitNN);
    EXPECT_DOUBLE_EQ(p.GwL.TSp, 2); // stored in depths
}

// The panels of the status bar act as switches: panel 3 for the EE form of k, panel 2 for heights.
TEST_F(HgGeoDlg, StatusleisteSchaltetNNUndEE)
{
    TPrj p = Projekt(1);
    p.Opt.mitEE = false;
    Form([](QDialog& d) {
        auto& g = static_cast<TGeoStndDlg&>(d);
        EXPECT_EQ(g.TBKonst->property(cImageIndexProp).toInt(), 22);
        EXPECT_EQ(Text(g.kdkFld), "0,0001");
        // Lets pending layout and paint events run. The clicks below aim at the middle of a panel,
        // which needs a rectangle that is not empty.
        QCoreApplication::processEvents();
        EXPECT_FALSE(g.StBar->PanelRect(3).isEmpty());
        Klick(g.StBar, g.StBar->PanelRect(3).center());
        EXPECT_TRUE(g.K.Opt.mitEE);
        EXPECT_EQ(Text(g.kdkFld), "1E-4");
        EXPECT_EQ(g.StBar->PanelText(3).toStdString(), "EE");
        Klick(g.StBar, g.StBar->PanelRect(2).center());
        EXPECT_TRUE(g.K.zeigtNN());
        // T in heights is ground less water depth less T: 100 - 2 - 10 = 88.
        EXPECT_EQ(Text(g.TStFld), "88,00");
        // The Delete key empties T.
        QTest::keyClick(g.TStFld, Qt::Key_Delete);
        EXPECT_UNDEF(g.K.GwL.TSt);
        EXPECT_EQ(Text(g.TStFld), "");
        return mrCancel;
    });
    FRunner.MsgAnswers.push_back(mrNo);
    EXPECT_FALSE(ExecGeoStndDlg(p));
    // The field was emptied in the dialog, but Cancel and then No discard the copy, so the project
    // still has its 10.
    EXPECT_DOUBLE_EQ(p.GwL.TSt, 10);
}
