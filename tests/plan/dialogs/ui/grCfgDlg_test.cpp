// "zeitabhängige Schnittlinien", "Einstellungen Brunnenanlage" and "Einstellung der Tiefen"
// through the dialog runner: what the fields show, typing, leaving fields, OK and Cancel, the
// messages with their texts, the help topics, depths in NN heights.
#include "../../model/grRechenTestHilfe.h"
#include "../../model/grSzeneTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"

#include "grCfgTBDlg.h"
#include "grCfgZeitDlg.h"
#include "grGruben.h"
#include "grKooSys.h"
#include "grTiefenDlg.h"
#include "ovcEntry.h"
#include "tsFeld.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// These tests drive three settings dialogs without a user. Each test puts its values into the
// shared project and plan state, queues a script with Form and then calls the matching Exec
// function, which hands the open dialog to that script. The script types, clicks and checks
// fields, and its return value ends the dialog. The Exec result is then compared with the stored
// values: true stands for an accepted change, false for Cancel or for OK with nothing changed.
// Form has to come before Exec, and values stored by one run are the starting point of the next
// run in the same test.
class GrCfgDlg : public GrDlgTest<GrRechenTest> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        // A plan of 100 x 100 m on 1000 x 1000 pixels. OkG 100 and TSp 2 set below matter once
        // mitNN is on: a depth z is then shown as the height 100 - 2 - z.
        InitKooSys(1000, 1000, TVector2(0, 0), TVector2(100, 100));
        GrfOpt.Fangradius = 8;
        Prj.GwL.TSp = 2;
        Prj.GwL.OkG = 100;
        // The message is recorded first and the hook called after it, so a hook sees the state of
        // the dialog at the very moment the message arrives. The middle parameter is not recorded.
        Scene().Fenster.Nachricht = [this](TFensterCode c, std::intptr_t, bool Senden) {
            Nachrichten.push_back({c, Senden});
            if (Beim) Beim(c);
        };
    }

    // One entry per message in order of arrival: the window code and the Senden flag it came with.
    std::vector<std::pair<int, bool>> Nachrichten;
    // Optional hook, empty unless a test sets it; it is tested before the call because
    // std::function throws when called empty.
    std::function<void(int)> Beim;
};

// ---------------------------------------------------------------------------------------------
// zeitabhängige Schnittlinien
// ---------------------------------------------------------------------------------------------

TEST_F(GrCfgDlg, ZeitTauschStundenUndUnveraendert)
{
    // 1500 is more than the field displays: it stops at 999,99 and the label ends in ">" to say
    // that the real value is larger.
    GrfVrlZ.VorlZeit = 1500;
    bool inStd = false;
    Form([](QDialog& f) {
        auto& d = static_cast<TcfgZeitDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("zeitabhängige Schnittlinien"));
        EXPECT_EQ(d.HelpCtx(), 706);
        EXPECT_EQ(Txt(d.StartTagFld), QStringLiteral("1,0000"));
        EXPECT_EQ(Txt(d.VorlZeitTageFld), QStringLiteral("999,99"));
        EXPECT_EQ(d.VorlZeitTageLab->text(), QStringLiteral("Vorlaufzeit in Tagen  >"));
        EXPECT_FALSE(d.VorlZeitTageFld->isEnabled());
        // Start and end are entered the wrong way round on purpose: 10 and 2 are accepted and
        // stored in order as 2 and 10. The step is not touched and stays 2.
        Eingabe(d.StartTagFld, QStringLiteral("10"));
        Eingabe(d.EndTagFld, QStringLiteral("2"));
        return mrOk;
    });
    EXPECT_TRUE(ExecCfgZeitDlg(inStd));
    EXPECT_EQ(SlLst->StartTag, 2);
    EXPECT_EQ(SlLst->EndTag, 10);
    EXPECT_EQ(SlLst->DeltaTag, 2);

    // In hours: the box switches the fields; 24, 240, 48 are stored as 1, 10, 2 days.
    Form([](QDialog& f) {
        auto& d = static_cast<TcfgZeitDlg&>(f);
        d.StdChk->click();
        EXPECT_EQ(Txt(d.EndTagFld), QStringLiteral("240,0000"));
        Eingabe(d.StartTagFld, QStringLiteral("24"));
        Eingabe(d.DeltaFld, QStringLiteral("48"));
        return mrOk;
    });
    EXPECT_TRUE(ExecCfgZeitDlg(inStd));
    // The flag goes in and comes back out: the unit chosen in this run decides how the next call
    // with the same variable opens. The stored values stay in days either way.
    EXPECT_TRUE(inStd);
    EXPECT_EQ(SlLst->StartTag, 1);
    EXPECT_EQ(SlLst->EndTag, 10);
    EXPECT_EQ(SlLst->DeltaTag, 2);

    // Reopened in hours without a change: no change.
    Form([](QDialog& f) {
        auto& d = static_cast<TcfgZeitDlg&>(f);
        EXPECT_TRUE(d.StdChk->isChecked());
        // 1 day is shown as 24 hours. The way to hours and back must not count as an edit, or
        // every OK in hours would report a change.
        EXPECT_EQ(Txt(d.StartTagFld), QStringLiteral("24,0000"));
        return mrOk;
    });
    EXPECT_FALSE(ExecCfgZeitDlg(inStd));
    EXPECT_TRUE(FRunner.Messages.empty());
}

TEST_F(GrCfgDlg, ZeitSchrittNullBleibtOffen)
{
    bool inStd = false;
    Form([this](QDialog& f) {
        auto& d = static_cast<TcfgZeitDlg&>(f);
        // A step of 0 is refused only while start and end differ, since it could never get from
        // one to the other. Below, the end becomes 1 like the start, and the same step 0 passes.
        Eingabe(d.DeltaFld, QStringLiteral("0"));
        d.TBApply->trigger();
        EXPECT_TRUE(d.isVisible()) << "the dialog stays";
        EXPECT_EQ(d.focusWidget(), d.DeltaFld);
        EXPECT_EQ(FRunner.Messages.size(), 1u);
        // Start and end equal: one time, accepted.
        Eingabe(d.EndTagFld, QStringLiteral("1"));
        d.TBApply->trigger();
        EXPECT_FALSE(d.isVisible());
        // Here the dialog has closed itself through TBApply, so its own result is used instead of
        // one named by the script.
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecCfgZeitDlg(inStd));
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text, QStringLiteral("Die Schrittweite kann nicht 0 sein!"));
    EXPECT_EQ(SlLst->EndTag, 1);
    EXPECT_EQ(SlLst->DeltaTag, 0);

    // Cancel stores nothing.
    Form([](QDialog& f) {
        Eingabe(static_cast<TcfgZeitDlg&>(f).EndTagFld, QStringLiteral("30"));
        return mrCancel;
    });
    EXPECT_FALSE(ExecCfgZeitDlg(inStd));
    EXPECT_EQ(SlLst->EndTag, 1);
}

// ---------------------------------------------------------------------------------------------
// Einstellungen Brunnenanlage
// ---------------------------------------------------------------------------------------------

TEST_F(GrCfgDlg, BrunnenanlageTiefbrunnen)
{
    Prj.Opt.BrT = 1;
    Prj.BrAnl.dBr = 0.3;
    // An undefined spacing makes the dialog propose one from the well diameter when it opens.
    GrfOpt.BrAbstAufLinie = cUndef;
    GrfOpt.dBrGrGrf = 1;
    GrfOpt.Layer[lyDistLine] = false;
    // The page is remembered in a variable outside the dialog, so it is set here to make the start
    // independent of earlier runs.
    CfgTBSeite = 0;
    Form([this](QDialog& f) {
        auto& d = static_cast<TCfgTBDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Einstellungen Brunnenanlage"));
        EXPECT_EQ(d.PageControl->currentIndex(), 0);
        EXPECT_EQ(d.PageControl->tabText(1), QStringLiteral("Brunnen-Linie"));
        EXPECT_EQ(d.AbstLab->text(), QStringLiteral("Abstand Brunnen-Brunnen"));
        EXPECT_FALSE(d.SpFNeuErstChk->isVisibleTo(&d));
        EXPECT_EQ(Txt(d.dBrGrFld), QStringLiteral("1,00"));
        EXPECT_EQ(Txt(d.SpFAbstFld), QStringLiteral("4,70")) << "10 pi r for dBr 0.3";
        EXPECT_FALSE(d.ZeigeDistLineChk->isChecked());
        Eingabe(d.dBrGrFld, QStringLiteral("1,5"));
        EXPECT_TRUE(d.ZeigeDistLineChk->isChecked()) << "a changed distance is shown";
        d.TBHilfe->trigger();
        d.PageControl->setCurrentIndex(1);
        d.TBHilfe->trigger();
        // The help topic follows the visible page: 702 on the first, 718 on the second.
        EXPECT_EQ(FRunner.HelpRequests, (std::vector<int>{702, 718}));
        return mrOk;
    });
    EXPECT_TRUE(ExecCfgTBDlg());
    EXPECT_EQ(GrfOpt.dBrGrGrf, 1.5);
    EXPECT_TRUE(GrfOpt.Layer[lyDistLine]);
    // The proposal is stored as shown: 10 * pi * 0.15 is about 4.712, rounded to 4.7. The user
    // never touched this field, yet OK writes it.
    EXPECT_NEAR(GrfOpt.BrAbstAufLinie, 4.7, 1e-12);
    EXPECT_EQ(CfgTBSeite, 1);

    // Reopened on the page left last; the spacing emptied and not left: undefined.
    Form([](QDialog& f) {
        auto& d = static_cast<TCfgTBDlg&>(f);
        EXPECT_EQ(d.PageControl->currentIndex(), 1);
        // Tippe types but does not leave the field, unlike Eingabe. OK must therefore read the
        // text itself, and an empty text becomes an undefined spacing.
        Tippe(d.SpFAbstFld, QString());
        return mrOk;
    });
    EXPECT_TRUE(ExecCfgTBDlg());
    EXPECT_TRUE(istBad(GrfOpt.BrAbstAufLinie));

    // Cancel writes nothing, not even the default spacing of the opening.
    Form([](QDialog& f) {
        auto& d = static_cast<TCfgTBDlg&>(f);
        // The previous run left the spacing undefined, so the proposal appears again. Cancel must
        // drop it together with the typed 3.
        EXPECT_EQ(Txt(d.SpFAbstFld), QStringLiteral("4,70"));
        Eingabe(d.dBrGrFld, QStringLiteral("3"));
        return mrCancel;
    });
    EXPECT_FALSE(ExecCfgTBDlg());
    EXPECT_TRUE(istBad(GrfOpt.BrAbstAufLinie));
    EXPECT_EQ(GrfOpt.dBrGrGrf, 1.5);
    EXPECT_TRUE(Nachrichten.empty());
}

TEST_F(GrCfgDlg, BrunnenanlageSpuelfilterUndSchlitze)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    GrfOpt.BrAbstAufLinie = 2;
    CfgTBSeite = 1;
    bool offen = false;
    const TCfgTBDlg* dlg = nullptr;
    // Notes whether the dialog was still visible when the message came. dlg is set by the script,
    // because the dialog exists only once Exec runs; until then the null test keeps the result
    // false.
    Beim = [&](int) { offen = dlg && dlg->isVisible(); };
    Form([&](QDialog& f) {
        auto& d = static_cast<TCfgTBDlg&>(f);
        dlg = &d;
        EXPECT_EQ(d.PageControl->tabText(1), QStringLiteral("Spülfilterstrang"));
        EXPECT_EQ(d.AbstLab->text(), QStringLiteral("Abstand Spülfilter"));
        EXPECT_FALSE(d.BrVerschChk->isChecked()) << "no wells: unchecked";
        EXPECT_EQ(Txt(d.SpFAbstFld), QStringLiteral("2,00"));
        // A spacing of 0 is no entry: the spacing comes back.
        Eingabe(d.SpFAbstFld, QStringLiteral("0"));
        EXPECT_EQ(Txt(d.SpFAbstFld), QStringLiteral("2,00"));
        d.SpFNeuErstChk->setChecked(true);
        // Puts the box back to the value of the option, as it opens unchecked when there are no
        // wells. Without this the OK could report a change that does not come from the rebuild.
        d.BrVerschChk->setChecked(GrfOpt.BrAnLinieAnpassen);
        return mrOk;
    });
    EXPECT_TRUE(ExecCfgTBDlg()) << "the rebuild alone is a change";
    EXPECT_EQ(Nachrichten, (std::vector<std::pair<int, bool>>{{fcSpuelfilter, true}}));
    EXPECT_TRUE(offen) << "the strings are rebuilt before the dialog closes";
    EXPECT_EQ(GrfOpt.BrAbstAufLinie, 2);

    // Slot mode: only the page "Abstandslinie".
    Prj.Opt.BrT = 4;
    Form([](QDialog& f) {
        auto& d = static_cast<TCfgTBDlg&>(f);
        // CfgTBSeite was set to 1 above, but that page is hidden in this mode, so the dialog has
        // to fall back to page 0.
        EXPECT_FALSE(d.PageControl->isTabVisible(1));
        EXPECT_EQ(d.PageControl->currentIndex(), 0);
        return mrOk;
    });
    EXPECT_FALSE(ExecCfgTBDlg());
}

// ---------------------------------------------------------------------------------------------
// Einstellung der Tiefen
// ---------------------------------------------------------------------------------------------

class GrTiefenDlg : public GrCfgDlg {
  protected:
    // Four lines at depth 4 close a pit of 40 x 20 m. They must be in the list before
    // GrubenManager.Init reads it. The point at (20, 10) lies on the lower pit line, which the
    // margin test relies on; the well at (5, 5) is outside.
    void SetUp() override
    {
        GrCfgDlg::SetUp();
        Linie<TGrLine>(*GrLst, 10, 10, 50, 10, 4);
        Linie<TGrLine>(*GrLst, 50, 10, 50, 30, 4);
        Linie<TGrLine>(*GrLst, 50, 30, 10, 30, 4);
        Linie<TGrLine>(*GrLst, 10, 30, 10, 10, 4);
        GrubenManager.Init(GrLst.get());
        Brunnen(5, 5, 8);
        DimPnt(20, 10, 3);
        DpLst->cSohle = 0.5;
        GrfOpt.GrTiefe = 4;
        GrfOpt.BrTiefe = 8;
        GrfOpt.DpTiefe = 3;
    }
    // The three depth fields typed and left.
    static void Werte(TTiefenDlg& d, const char* br, const char* gr, const char* soll)
    {
        Eingabe(d.BrTiefeFld, QString::fromUtf8(br));
        Eingabe(d.GrTiefeFld, QString::fromUtf8(gr));
        Eingabe(d.SollAbsFld, QString::fromUtf8(soll));
    }
};

TEST_F(GrTiefenDlg, PruefungOhneNN)
{
    struct Fall {
        const char *br, *gr, *soll;
        const char* fokus; // nullptr: closes with OK
    };
    // Each refused row differs from the accepted last one in a single value: a well of 6 that is
    // no deeper than the drawdown 6, a pit depth of -3, a drawdown of 0. The focus must land on
    // just that field.
    const Fall faelle[] = {
        {"6", "5", "6", "BrTiefeFld"},
        {"8", "-3", "6", "GrTiefeFld"},
        {"8", "5", "0", "SollAbsFld"},
        {"8", "5", "6", nullptr},
    };
    for (const Fall& c : faelle) {
        FRunner.Messages.clear();
        FRunner.MsgAnswers.clear();
        bool geschlossen = false;
        QString fokus;
        Form([&](QDialog& f) {
            auto& d = static_cast<TTiefenDlg&>(f);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Einstellung der Tiefen"));
            EXPECT_EQ(d.HelpCtx(), 714);
            Werte(d, c.br, c.gr, c.soll);
            FRunner.Messages.clear(); // the field checks
            d.TBApply->trigger();
            geschlossen = !d.isVisible();
            // The name is copied while the script runs, since the widget belongs to the dialog and
            // is not to be used after Exec.
            if (d.focusWidget()) fokus = d.focusWidget()->objectName();
            return TScriptedDialogRunner::cFormResult;
        });
        const bool ok = ExecTiefenDlg();
        if (c.fokus) {
            EXPECT_FALSE(geschlossen) << c.br << " " << c.gr << " " << c.soll;
            EXPECT_FALSE(ok);
            ASSERT_EQ(FRunner.Messages.size(), 1u);
            EXPECT_EQ(FRunner.Messages[0].Text,
                      QStringLiteral("Die Eingaben sind nicht vollständig oder nicht konsistent!\nBitte "
                                     "überprüfen Sie die Werte in diesem Dialog."));
            EXPECT_EQ(fokus, QString::fromUtf8(c.fokus));
        }
        else {
            EXPECT_TRUE(geschlossen);
            EXPECT_TRUE(ok);
        }
    }
    // The refused rows stored nothing; 5 and 6 come from the last row.
    EXPECT_EQ(GrfOpt.GrTiefe, 5);
    EXPECT_EQ(GrfOpt.DpTiefe, 6);
    EXPECT_EQ(BrLst->GetBrPnt(0)->P1.z, 8) << "8 is the old well depth: the wells keep it";
}

TEST_F(GrTiefenDlg, NNHoehenUndRelativ)
{
    Prj.Opt.mitNN = true;
    Form([](QDialog& f) {
        auto& d = static_cast<TTiefenDlg&>(f);
        EXPECT_EQ(d.hTaLab->text(), QStringLiteral("Brunnentiefe (NN)"));
        EXPECT_FALSE(d.mEffFld->isVisibleTo(&d)) << "free aquifer";
        // 100 - 2 - 4 = 94 for the pit and 100 - 2 - 8 = 90 for the wells. The margin below is a
        // difference, not a height, and stays 0,50.
        EXPECT_EQ(Txt(d.GrTiefeFld), QStringLiteral("94,00"));
        EXPECT_EQ(Txt(d.BrTiefeFld), QStringLiteral("90,00"));
        EXPECT_EQ(Txt(d.cSohleFld), QStringLiteral("0,50"));
        d.HlOhneTiefeChk->click();
        EXPECT_EQ(Txt(d.TiefeHlFld), QStringLiteral("100,00")) << "the ground level";
        d.HlOhneTiefeChk->click();
        // Height 93 is depth 98 - 93 = 5. With the box set, the lines and the pit manager must
        // both take it, as checked after OK.
        Eingabe(d.GrTiefeFld, QStringLiteral("93"));
        d.TiefeGrChk->setChecked(true);
        return mrOk;
    });
    EXPECT_TRUE(ExecTiefenDlg());
    EXPECT_EQ(GrfOpt.GrTiefe, 5);
    EXPECT_EQ(dynamic_cast<TLine*>(GrLst->Get(0))->P1.z, 5);
    EXPECT_EQ(GrubenManager.getTiefe(0), 5);
    EXPECT_EQ(GrfOpt.BrTiefe, 8) << "an unchanged height field keeps its depth";

    // Relative +1 m for the wells: with NN 1 m shallower and "▲", without NN deeper and "▼".
    for (bool nn : {true, false}) {
        Prj.Opt.mitNN = nn;
        // Read anew in each pass because the pass before has moved the well: 8 becomes 7 with NN
        // and then 8 again without.
        const double vorher = BrLst->GetBrPnt(0)->P1.z;
        QString richtung;
        Form([&](QDialog& f) {
            auto& d = static_cast<TTiefenDlg&>(f);
            d.PageControl->setCurrentIndex(1);
            Eingabe(d.dRelFld, QStringLiteral("1"));
            richtung = d.SBRichtung->text();
            d.BrChk->setChecked(true);
            return mrOk;
        });
        EXPECT_TRUE(ExecTiefenDlg());
        EXPECT_EQ(BrLst->GetBrPnt(0)->P1.z, vorher + (nn ? -1 : 1)) << nn;
        EXPECT_EQ(richtung, nn ? QStringLiteral("▲") : QStringLiteral("▼"));
    }
}

TEST_F(GrTiefenDlg, SohlenzuschlagBeimVerlassenUndAbbrechen)
{
    // Left the margin field, then Cancel: the margin goes back.
    Form([](QDialog& f) {
        auto& d = static_cast<TTiefenDlg&>(f);
        // Leaving the field writes to DpLst at once, before OK. Cancel therefore has to restore
        // the 0.5 from the opening, not merely skip storing.
        Eingabe(d.cSohleFld, QStringLiteral("1"));
        EXPECT_EQ(DpLst->cSohle, 1) << "written when the field is left";
        d.TiefeBrChk->click();
        EXPECT_TRUE(d.TiefeBrChk->isChecked()) << "wells always take the depth";
        return mrCancel;
    });
    EXPECT_FALSE(ExecTiefenDlg());
    EXPECT_EQ(DpLst->cSohle, 0.5);

    // Typed without leaving and OK: the points on the pit line take its depth plus the margin.
    Form([](QDialog& f) {
        auto& d = static_cast<TTiefenDlg&>(f);
        EXPECT_TRUE(d.BaugrubeRB->isChecked());
        Tippe(d.cSohleFld, QStringLiteral("1"));
        d.SollAbsGrubeChk->setChecked(true);
        return mrOk;
    });
    EXPECT_TRUE(ExecTiefenDlg());
    EXPECT_EQ(DpLst->cSohle, 1);
    // Pit depth 4 plus the new margin 1, so the margin typed last must be taken over before the
    // points are moved.
    EXPECT_EQ(DpLst->GetDimPnt(0)->P1.z, 5);

    // The margin alone is a change.
    Form([](QDialog& f) {
        // The margin is already in DpLst when OK comes, so the change can be seen only against the
        // value at the opening, here 1 against 0.8.
        Eingabe(static_cast<TTiefenDlg&>(f).cSohleFld, QStringLiteral("0,8"));
        return mrOk;
    });
    EXPECT_TRUE(ExecTiefenDlg());
    Form([](QDialog&) { return mrOk; });
    EXPECT_FALSE(ExecTiefenDlg()) << "OK without a change";
}

TEST_F(GrTiefenDlg, SchlitzeUndNNOhneOkG)
{
    Prj.Opt.BrT = 4;
    Prj.GwL.GwT = 3;
    Prj.GwL.TSt = 20;
    Prj.GwL.kd.m = 15;
    Prj.GwL.ku.m = 3;
    ErsetzeBrLst(4);
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(0, 0, 8), TVector3(10, 0, 8), "1");
    // The list takes ownership, and s is empty afterwards; the slot is reached through GetSiSchl
    // from here on.
    BrLst->Insert(std::move(s));
    DpLst->AbsBem = cUndef;
    Form([](QDialog& f) {
        auto& d = static_cast<TTiefenDlg&>(f);
        EXPECT_EQ(d.hTaLab->text(), QStringLiteral("&Tiefe Sickerschlitze"));
        EXPECT_EQ(d.TiefeBrChk->text(), QStringLiteral("&für alle Schlitze übernehmen"));
        EXPECT_TRUE(d.TiefeBrChk->isChecked());
        EXPECT_FALSE(d.SollAbsFld->isEnabled());
        EXPECT_FALSE(d.BaugrubeRB->isEnabled());
        Eingabe(d.BrTiefeFld, QStringLiteral("12"));
        return mrOk;
    });
    EXPECT_TRUE(ExecTiefenDlg()) << "an undefined slot drawdown does not block OK";
    // Taking the slot depth 12 has also moved GwT from 3 to 2, and the message below tells the
    // user why.
    EXPECT_EQ(Prj.GwL.GwT, 2);
    ASSERT_FALSE(FRunner.Messages.empty());
    EXPECT_EQ(FRunner.Messages.back().Text,
              QStringLiteral(
                  "Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich."));
    EXPECT_EQ(Nachrichten.back(), (std::pair<int, bool>{fcStatusZeile, false}));

    // NN heights without a ground level: no height can be shown or taken; OK stays open.
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = cUndef;
    Form([](QDialog& f) {
        auto& d = static_cast<TTiefenDlg&>(f);
        EXPECT_TRUE(Txt(d.GrTiefeFld).isEmpty());
        // Without OkG the height 93 has no depth to convert to, so OK must not store anything. The
        // script ends the dialog with Cancel.
        Eingabe(d.GrTiefeFld, QStringLiteral("93"));
        d.HlOhneTiefeChk->click();
        d.TBApply->trigger();
        EXPECT_TRUE(d.isVisible());
        return mrCancel;
    });
    EXPECT_FALSE(ExecTiefenDlg());
    // Still the 12 from the first run: the box for all slots was checked there, and the cancelled
    // run left it alone.
    EXPECT_EQ(BrLst->GetSiSchl(0)->P1.z, 12);
}

// Values from a project file that no mask can show: nothing crashes, OK is refused with the
// field's message rather than storing a cut value, Cancel leaves every value as it was.
TEST_F(GrCfgDlg, WerteAusDerDateiJenseitsDerMasken)
{
    SlLst->StartTag = cUndef;
    SlLst->EndTag = 1e15;
    SlLst->DeltaTag = -5;
    GrfOpt.dBrGrGrf = 1e15;
    GrfOpt.BrAbstAufLinie = -5;
    GrfOpt.GrTiefe = 1e15;
    GrfOpt.BrTiefe = -1e15;
    DpLst->cSohle = -1;
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = cUndef; // NN heights without a ground level
    // Presses OK in the dialog opened by Exec, notes whether it stayed open, then cancels. It
    // expects a refusal with at least one new message and no reported change. The cast goes to the
    // common base, as the three dialogs share only TBApply here.
    const auto versuche = [this](std::function<bool()> Exec) {
        const std::size_t vorher = FRunner.Messages.size();
        bool offen = false;
        Form([&](QDialog& f) {
            auto* d = static_cast<TDnDialog*>(&f);
            d->TBApply->trigger();
            offen = d->isVisible();
            return mrCancel;
        });
        EXPECT_FALSE(Exec());
        EXPECT_TRUE(offen);
        EXPECT_GT(FRunner.Messages.size(), vorher);
    };
    bool inStd = true;
    versuche([&] { return ExecCfgZeitDlg(inStd); });
    versuche([] { return ExecCfgTBDlg(); });
    versuche([] { return ExecTiefenDlg(); });
    EXPECT_TRUE(istBad(SlLst->StartTag));
    EXPECT_EQ(SlLst->EndTag, 1e15);
    EXPECT_EQ(SlLst->DeltaTag, -5);
    EXPECT_EQ(GrfOpt.dBrGrGrf, 1e15);
    EXPECT_EQ(GrfOpt.BrAbstAufLinie, -5);
    EXPECT_EQ(GrfOpt.GrTiefe, 1e15);
    EXPECT_EQ(GrfOpt.BrTiefe, -1e15);
    EXPECT_EQ(DpLst->cSohle, -1);
    // Exactly one message per dialog: the check stops at the first bad field instead of reporting
    // them all.
    ASSERT_EQ(FRunner.Messages.size(), 3u);
    EXPECT_EQ(FRunner.Messages[0].Text,
              QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs:\n0 ≤ x ≤ ..."));
    EXPECT_EQ(FRunner.Messages[1].Text,
              QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs:\n0,1 ≤ x ≤ ..."));

    // 50 days are 1200 hours, more than the mask shows: OK without a change keeps them.
    SlLst->StartTag = 1;
    SlLst->EndTag = 50;
    SlLst->DeltaTag = 2;
    // inStd is still true after the cancelled run, so the dialog opens in hours and shows 50 * 24
    // = 1200.
    Form([](QDialog& f) {
        EXPECT_EQ(Txt(static_cast<TcfgZeitDlg&>(f).EndTagFld), QStringLiteral("1200,0000"));
        return mrOk;
    });
    EXPECT_FALSE(ExecCfgZeitDlg(inStd));
    EXPECT_EQ(SlLst->EndTag, 50);
}

} // namespace
