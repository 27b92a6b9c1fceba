// The configuration dialog through the dialog runner, on a settings file in a temporary folder:
// what confirming writes and what every other way of closing discards, the rules of its fields,
// the folder question, the page shown last, the colour list and width grid, the keys of the title
// page and footer, and hand-edited values that the dialog must leave alone. Last, the dialog
// through the program's own start-up and its menu.
#include "dnCfgDlg.h"

#include "../../app/ui/dnDlgTestHilfe.h"
#include "dnMainTestHilfe.h"

#include "cmClrBtn.h"
#include "cmString.h"
#include "dnIniFile.h"
#include "dnSelGwTBrTDlg.h"
#include "hgSelPDlg.h"
#include "ovcEntry.h"
#include "tsGlobale.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Gives each test a settings file of its own with known content and a runner that answers dialogs
// in place of a user. FBytes keeps the file as first written, so a test can show that nothing was
// saved.
class DnCfgDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        ResetAlleGlobale();
        // The number fields and the typed text "2,5" depend on the comma, so it is fixed here.
        SetDecimalSeparator(',');
        // The page shown last is a global; with 0 the first opening in each test begins at the
        // first page.
        LetzteKarte = 0;
        ASSERT_TRUE(FTmp.isValid());
        FDir = FTmp.path().toStdString() + "/";
        FIni = FDir + "Dnv.ini";
        // The file has to be open before the settings are saved, and the defaults come before the
        // project folder, which they would otherwise overwrite.
        OeffneCfgIni(FIni);
        Cfg.Init();
        Cfg.Opt.PrjDir = FDir;
        ASSERT_TRUE(SpeichereCfgInIni(Cfg));
        FBytes = LeseDatei(FIni);
    }
    void TearDown() override { ResetAlleGlobale(); }

    // Queues the action for the next dialog that opens. It may be called inside a running action,
    // for a dialog opened from there.
    void Form(std::function<int(QDialog&)> f) { FRunner.FormActions.push_back(std::move(f)); }
    // One run of the dialog: the action fills it in and closes it.
    bool Lauf(std::function<void(TcfgDlg&)> f)
    {
        Form([f](QDialog& d) {
            f(static_cast<TcfgDlg&>(d));
            return TScriptedDialogRunner::cFormResult;
        });
        return ExecCfgDlg();
    }
    // Reopens the file and loads it over fresh defaults, so the result shows what is on disk and
    // not what Cfg holds in memory.
    TCfgRec VonDatei() const
    {
        OeffneCfgIni(FIni);
        TCfgRec c;
        c.Init();
        LadeCfgAusIni(c);
        return c;
    }

    QTemporaryDir FTmp;
    std::string FDir, FIni, FBytes;
    TScriptedDialogRunner FRunner;
    // Declared after the runner, so it is destroyed first and does not outlive the runner it
    // refers to.
    TDialogRunnerGuard FGuard{FRunner};
};

// Confirms through the toolbar handler, as a click on the button would.
void Apply(TcfgDlg& d)
{
    d.TBClick(d.TBApply);
}

} // namespace

TEST_F(DnCfgDlg, BestaetigenOhneAenderungUndZeitstempel)
{
    // The return value tells whether something was taken over, so confirming an untouched dialog
    // gives false and leaves the file identical byte for byte.
    EXPECT_FALSE(Lauf([](TcfgDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Konfiguration");
        EXPECT_EQ(d.TV->topLevelItemCount(), 10);
        EXPECT_EQ(d.AktKarte(), 1) << "the first opening shows Allgemein";
        Apply(d);
    }));
    EXPECT_EQ(LeseDatei(FIni), FBytes);

    const bool vorher = Cfg.Druck.printTime;
    EXPECT_TRUE(Lauf([](TcfgDlg& d) {
        d.prnTimeChk->click();
        Apply(d);
    }));
    EXPECT_EQ(Cfg.Druck.printTime, !vorher);
    EXPECT_EQ(VonDatei().Druck.printTime, !vorher);
}

// Makes three changes in the dialog and then leaves it by Escape, by the exit button and by
// closing the window. Each way must leave both Cfg and the file as they were.
TEST_F(DnCfgDlg, VerwerfenAufJedemWeg)
{
    const TCfgRec alt = Cfg;
    const std::string neu = FDir + "anders";
    std::filesystem::create_directories(neu);
    const std::vector<std::function<void(TcfgDlg&)>> wege = {
        [](TcfgDlg& d) { QTest::keyClick(d.TV, Qt::Key_Escape); },
        [](TcfgDlg& d) { d.TBClick(d.TBExit); },
        [](TcfgDlg& d) { d.close(); },
    };
    for (std::size_t i = 0; i < wege.size(); ++i) {
        // The runner hands out answers in order, so each round needs its own folder before the
        // dialog opens.
        FRunner.FolderAnswers.push_back(QString::fromStdString(neu));
        EXPECT_FALSE(Lauf([this, &wege, i](TcfgDlg& d) {
            d.TBSelPrjDir->click();
            EXPECT_EQ(d.PrjDirFld->text().toStdString(), FDir + "anders");
            // Queued from within the outer dialog, since the click on TBWahl opens this one and
            // waits until it is closed.
            Form([](QDialog& s) {
                auto& w = static_cast<TSelGwTBrTDlg&>(s);
                w.SiSchlRB->click();
                w.TBClick(w.TBApply);
                return TScriptedDialogRunner::cFormResult;
            });
            d.TBWahl->click();
            EXPECT_EQ(d.BrTFld->text().toStdString(), "Sickerschlitze");
            d.prnTimeChk->click();
            wege[i](d);
            // Confirms that there was something to discard; otherwise the checks after the dialog
            // would prove nothing.
            EXPECT_TRUE(d.FChanged);
        })) << i;
        EXPECT_FALSE(MemUngleich(Cfg, alt)) << i;
        EXPECT_EQ(LeseDatei(FIni), FBytes) << i;
    }
    EXPECT_EQ(FRunner.FolderCaptions.at(0).toStdString(), "Projektablage");
}

TEST_F(DnCfgDlg, WeberFolgtDerReichweite)
{
    Lauf([](TcfgDlg& d) {
        d.ZeigeKarte(5);
        d.RwArtBtn[0]->click();
        d.mitWeberChk->setChecked(true);
        // Choosing this range clears the tick and locks the box. Going back to a range that allows
        // Weber unlocks it, but does not restore the tick.
        d.RwArtBtn[2]->click(); // Minimalreichweite
        EXPECT_FALSE(d.mitWeberChk->isChecked());
        EXPECT_FALSE(d.mitWeberChk->isEnabled());
        d.RwArtBtn[3]->click();
        EXPECT_FALSE(d.mitWeberChk->isEnabled());
        d.RwArtBtn[1]->click(); // Kussakin
        EXPECT_TRUE(d.mitWeberChk->isEnabled());
        EXPECT_FALSE(d.mitWeberChk->isChecked());
        // The stored range type counts from 1 and the buttons from 0, so button 1 gives 2.
        EXPECT_EQ(d.FCfg.Prj.RwArt, 2);
        Apply(d);
    });
    EXPECT_EQ(Cfg.Prj.RwArt, 2);
    EXPECT_FALSE(Cfg.Prj.mitWeber);
}

TEST_F(DnCfgDlg, FehlenderProjektordner)
{
    struct TFall {
        int Antwort;
        bool Angelegt;
    };
    // Both answers count as a confirmed change. Yes creates the folder with its missing parent,
    // reports it and stores the path with a slash at the end; No creates nothing and stores the
    // path as typed.
    for (const TFall& f : {TFall{mrYes, true}, TFall{mrNo, false}}) {
        const std::string dir = FDir + (f.Angelegt ? "neu/ja" : "neu/nein");
        // The runner is shared by both rounds, so the messages of the first must go before those
        // of the second are compared.
        FRunner.Messages.clear();
        FRunner.MsgAnswers = {f.Antwort};
        EXPECT_TRUE(Lauf([&dir](TcfgDlg& d) {
            d.PrjDirFld->setText(QString::fromStdString(dir));
            Apply(d);
        }));
        std::vector<std::string> texte;
        for (const TMsgRequest& m : FRunner.Messages)
            texte.push_back(m.Text.toStdString());
        std::vector<std::string> erwartet = {"Verzeichnis " + dir + " nicht gefunden. Neu anlegen?"};
        if (f.Angelegt) erwartet.push_back("Verzeichnis " + dir + " angelegt!");
        EXPECT_EQ(texte, erwartet);
        EXPECT_EQ(std::filesystem::is_directory(dir), f.Angelegt);
        EXPECT_EQ(Cfg.Opt.PrjDir, f.Angelegt ? dir + "/" : dir);
        EXPECT_EQ(VonDatei().Opt.PrjDir, Cfg.Opt.PrjDir);
    }
}

TEST_F(DnCfgDlg, ZuletztGezeigteSeiteUndHilfe)
{
    Lauf([](TcfgDlg& d) {
        EXPECT_EQ(d.AktKarte(), 1);
        // Position in the tree and page number are different things: entry 7 shows page 9.
        QTreeWidgetItem* wk = d.TV->topLevelItem(7);
        EXPECT_EQ(wk->text(0).toStdString(), "Wasserkarte");
        // The rectangle is given in coordinates of the viewport, so the click must go there and
        // not to the tree widget itself.
        const QRect r = d.TV->visualItemRect(wk);
        QTest::mouseClick(d.TV->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(d.AktKarte(), 9);
        d.TBClick(d.TBHilfe);
        d.TBClick(d.TBExit);
    });
    EXPECT_EQ(FRunner.HelpRequests, std::vector<int>{723});
    // A new dialog object opens on the page of the previous one, although that was left without
    // confirming: the page is remembered apart from the settings.
    Lauf([](TcfgDlg& d) {
        EXPECT_EQ(d.AktKarte(), 9);
        EXPECT_EQ(d.TV->currentItem()->text(0).toStdString(), "Wasserkarte");
        d.TBClick(d.TBExit);
    });
}

TEST_F(DnCfgDlg, FarblisteKnopfUndStrichstaerken)
{
    Lauf([this](TcfgDlg& d) {
        d.ZeigeKarte(8);
        EXPECT_EQ(d.ClrListBox->count(), 21);
        EXPECT_EQ(d.ClrListBox->item(18)->text().toStdString(), "Absenkziel");
        // List entry 18 → the button of the water map.
        d.ClrListBox->setCurrentRow(18);
        FRunner.ColorAnswers.push_back(TColor{0x112233});
        // A point outside every entry makes the list fall back on its selected row, here 18. With
        // row 0 selected the same point opens nothing, which is why just two colour requests are
        // counted below.
        d.ClrListBoxClick(QPoint(-5, -5));
        EXPECT_EQ(d.AbsZielClrBtn->BackColor(), 0x112233);
        // The button → list entry 18.
        FRunner.ColorAnswers.push_back(TColor{0x445566});
        // List and button show the same colour from two sides, so a change on either must appear
        // on the other. The later value 0x445566 is the one saved.
        d.AbsZielClrBtn->click();
        EXPECT_EQ(d.ClrListBox->item(18)->data(Qt::UserRole).toInt(), 0x445566);
        // Entry 0 selected and the mouse over no entry: no colour dialog.
        d.ClrListBox->setCurrentRow(0);
        d.ClrListBoxClick(QPoint(-5, -5));
        EXPECT_EQ(FRunner.ColorRequests.size(), 2u);
        // Width cells: emptied and "x" keep the old widths, "3" gives 3.
        EXPECT_EQ(d.PenWidthGrid->Cell(0, 0).toStdString(), "Linienart");
        EXPECT_EQ(d.PenWidthGrid->Cell(1, 0).toStdString(), "Stärke");
        // Column 0 holds the names and row 0 the headings, so the widths are in column 1 from row
        // 1 on.
        d.PenWidthGrid->SetCell(1, 1, QString());
        d.PenWidthGrid->SetCell(1, 2, QStringLiteral("x"));
        d.PenWidthGrid->SetCell(1, 3, QStringLiteral("3"));
        Apply(d);
    });
    // Fresh defaults to compare with. The variable does not disturb std:: elsewhere, because a
    // name before :: is looked up among namespaces and types only.
    TCfgRec std;
    std.Init();
    EXPECT_EQ(Cfg.Farben.AbsZiel, 0x445566);
    EXPECT_EQ(Cfg.Stift.GrLinie, std.Stift.GrLinie);
    EXPECT_EQ(Cfg.Stift.AbstLinie, std.Stift.AbstLinie);
    EXPECT_EQ(Cfg.Stift.HlLinie, 3);
}

TEST_F(DnCfgDlg, MaskenDerSeiten)
{
    // "iii" and "9" take digits only, "ii.ii" a float; the range is checked on confirming.
    Lauf([](TcfgDlg& d) {
        d.ZeigeKarte(7);
        d.FangFld->setFocus();
        // Selecting everything first makes the typed keys replace the old content instead of
        // extending it.
        d.FangFld->selectAll();
        // The mask swallows the x and keeps the digits around it, so the field shows 12.
        QTest::keyClicks(d.FangFld, QStringLiteral("1x2"));
        EXPECT_EQ(d.FangFld->text().toStdString(), "12");
        d.ZoomFld->setFocus();
        d.ZoomFld->selectAll();
        QTest::keyClicks(d.ZoomFld, QStringLiteral("2,5"));
        d.ZeigeKarte(9);
        d.FeinFld->setFocus();
        d.FeinFld->selectAll();
        QTest::keyClicks(d.FeinFld, QStringLiteral("a7"));
        EXPECT_EQ(d.FeinFld->text().toStdString(), "7");
        Apply(d);
    });
    EXPECT_EQ(Cfg.GrfAllg.Fangradius, 12);
    EXPECT_EQ(Cfg.GrfAllg.ZoomFaktor, 2.5);
    EXPECT_EQ(Cfg.GrfAllg.RasterArr[0], 7);
    // A zoom factor below its range keeps the dialog open with the range message.
    Lauf([](TcfgDlg& d) {
        d.ZeigeKarte(7);
        d.ZoomFld->SetAsExtended(1);
        // Setting a value by code is not typing, so the field is marked as edited by hand for the
        // check on confirming.
        d.ZoomFld->SetModified(true);
        Apply(d);
        EXPECT_TRUE(d.isVisible()) << "the range check keeps the dialog open";
        // The dialog is still open after the refused confirmation and must be left explicitly; the
        // earlier 2.5 stays.
        d.TBClick(d.TBExit);
    });
    EXPECT_EQ(Cfg.GrfAllg.ZoomFaktor, 2.5);
}

TEST_F(DnCfgDlg, TitelseiteLogoFusszeileUndStartbild)
{
    EXPECT_TRUE(Lauf([](TcfgDlg& d) {
        EXPECT_TRUE(d.ShowSplashChk->isChecked());
        d.ShowSplashChk->setChecked(false);
        const char* adr[] = {"Ingenieurbüro Weiß", "Grundwasser", "Am Hang 3",
                             "12345 Neustadt",     "0123 1",      "0123 2",
                             "info@buero.example"};
        // The order of the texts is the order of the address fields, so index 3 is the town that
        // the second opening looks for.
        for (std::size_t i = 0; i < 7; ++i)
            d.AdrFld[i]->setText(QString::fromUtf8(adr[i]));
        d.LogoBreiteFld->SetAsInteger(55);
        d.LogoBreiteFld->SetModified(true);
        d.AdrZeileFld->setText(QStringLiteral("Ingenieurbüro Weiß – Am Hang 3"));
        Apply(d);
    }));
    // Read back from the file, which also shows that umlauts and the dash survive writing and
    // loading.
    const TCfgRec c = VonDatei();
    EXPECT_FALSE(c.Opt.ZeigeSplash);
    EXPECT_EQ(c.User.Adresse.Name1, "Ingenieurbüro Weiß");
    EXPECT_EQ(c.User.Adresse.Telefax, "0123 2");
    EXPECT_EQ(c.User.Adresse.Link1, "info@buero.example");
    EXPECT_EQ(c.Druck.LogoBreite, 55);
    EXPECT_EQ(c.User.AdrZeile, "Ingenieurbüro Weiß – Am Hang 3");
    EXPECT_FALSE(MemUngleich(c.User, Cfg.User));
    // Shown again on the next opening.
    Lauf([](TcfgDlg& d) {
        EXPECT_EQ(d.AdrFld[3]->text().toStdString(), "12345 Neustadt");
        EXPECT_EQ(d.LogoBreiteFld->AsInteger(), 55);
        EXPECT_FALSE(d.ShowSplashChk->isChecked());
        d.TBClick(d.TBExit);
    });
}

TEST_F(DnCfgDlg, HandEditierteWerteBleiben)
{
    // Out of range or text in the file: the dialog opens, and confirming without a change changes
    // nothing; a type digit without a name shows an empty field.
    std::string t = FBytes;
    // Replaces the value of one key. Searching with the line break in front finds the key at the
    // start of a line and not inside a longer one. p + 2 skips that break, and e - p - 2 covers
    // the old line without its own ending, so the line structure stays intact.
    auto setze = [&t](const std::string& key, const std::string& v) {
        const std::size_t p = t.find("\r\n" + key + "=");
        ASSERT_NE(p, std::string::npos) << key;
        const std::size_t e = t.find("\r\n", p + 2);
        t.replace(p + 2, e - p - 2, key + "=" + v);
    };
    setze("FnHist", "50");
    setze("clrOkG", "-5");
    setze("UserFont", "Arial,0,0,0");
    setze("LogoBreite", "breit");
    setze("ZeigeSplash", "vielleicht");
    setze("BrTGwT", "99");
    SchreibeText(FIni, t);
    // The file was changed behind the settings, so it is opened again before loading.
    OeffneCfgIni(FIni);
    Cfg.Init();
    LadeCfgAusIni(Cfg);
    // The loader passes 50 through without limiting it; the rest of the test relies on this value
    // being out of range.
    ASSERT_EQ(Cfg.Opt.FnHist, 50);
    const TCfgRec alt = Cfg;
    EXPECT_FALSE(Lauf([](TcfgDlg& d) {
        EXPECT_EQ(d.BrTFld->text().toStdString(), "");
        EXPECT_EQ(d.GwTFld->text().toStdString(), "");
        // The spin box can show at most 32, but that is display only: without an edit by the user,
        // 50 stays in Cfg and in the file.
        EXPECT_EQ(d.FnHstSpin->value(), 32);
        Apply(d);
    }));
    EXPECT_FALSE(MemUngleich(Cfg, alt));
    EXPECT_EQ(LeseDatei(FIni), t);
}

TEST_F(DnCfgDlg, BildschirmfotosAllerSeiten)
{
    Lauf([](TcfgDlg& d) {
        // The temporary folder has a different name on every run; a fixed path keeps the picture
        // of the page the same.
        d.PrjDirFld->setText(QStringLiteral("/home/nutzer/Dokumente/Ostrel-Software/Drenova/"));
        for (int i = 0; i < d.TV->topLevelItemCount(); ++i) {
            // The page number is stored with the tree entry, since it differs from the position in
            // the tree. It is padded to two digits in the picture name, so page 9 ends in 09.
            const int nr = d.TV->topLevelItem(i)->data(0, Qt::UserRole).toInt();
            d.ZeigeKarte(nr);
            EXPECT_FALSE(
                SaveScreenshot(&d, QStringLiteral("dnCfgDlg_%1").arg(nr, 2, 10, QLatin1Char('0'))).isEmpty());
        }
        d.TBClick(d.TBExit);
    });
}

// The user's path: the program starts, "Einstellungen..." opens the dialog, a ticked box is saved.
TEST_F(TMainTest, EinstellungenUeberDasMenue)
{
    // The settings file has to exist before the program starts and reads it.
    SchreibeIni();
    TMain& m = Starte();
    ASSERT_TRUE(m.miEinstellungen->isEnabled());
    // Must be queued before the menu entry is triggered, because the trigger runs the whole dialog
    // and returns after it has closed.
    Runner.FormActions.push_back([](QDialog& d) {
        auto& c = static_cast<TcfgDlg&>(d);
        c.prnTimeChk->setChecked(!c.prnTimeChk->isChecked());
        c.TBClick(c.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    const bool vorher = Cfg.Druck.printTime;
    m.miEinstellungen->trigger();
    EXPECT_EQ(Runner.Forms.back().toStdString(), "Konfiguration");
    EXPECT_EQ(Cfg.Druck.printTime, !vorher);
    // The file must hold the opposite of the earlier value: if the box was ticked before, 0 is
    // expected now.
    EXPECT_NE(LeseDatei(Ini).find(std::string("Zeitstempel=") + (vorher ? "0" : "1")), std::string::npos);
}

// The rules of single fields and buttons, each from a setting that differs from the default.
TEST_F(DnCfgDlg, FeldregelnUndStandardknoepfe)
{
    // Stored in seconds but shown in days, so the field reads 5. When it is emptied, 30 days are
    // stored, that is 30 * 86400 = 2592000.
    Cfg.Konst.tMinRwFrei = 5 * 86400.0;
    Cfg.Konst.cSeb = 1.8;
    // No recent files and no loading of the last project: loading it needs at least one entry, so
    // ticking the box raises the count from 0 to 1.
    Cfg.Opt.FnHist = 0;
    Cfg.Opt.LadeLetztes = false;
    Cfg.Prj.BrTGwT = 1; // no installation type, free aquifer
    Cfg.GrfAllg.UserFontName = "Arial";
    Cfg.GrfAllg.UserFontStyle = 0;
    Cfg.Farben.Hintergrund = 0x123456;
    EXPECT_TRUE(Lauf([this](TcfgDlg& d) {
        EXPECT_EQ(d.BrTFld->text().toStdString(), "");
        EXPECT_EQ(d.GwTFld->text().toStdString(), "frei");
        EXPECT_EQ(d.tMinRwFreiFld->AsExtended(), 5);
        // Emptied by the user: the time falls back to 30 days, the seb factor keeps its value.
        for (TOvcPictureField* f : {d.tMinRwFreiFld, d.cSebFld}) {
            f->setFocus();
            f->selectAll();
            QTest::keyClick(f, Qt::Key_Delete);
            EXPECT_TRUE(f->Uninitialized());
        }
        d.LadeLetztesChk->click();
        EXPECT_EQ(d.FnHstSpin->value(), 1);
        // One field serves both directions, so dxGridLines and dyGridLines are both 20 afterwards.
        d.gridAbstFld->SetAsInteger(20);
        // The grid line colour edited on its button survives "Standardfarben"; the list is reset.
        FRunner.ColorAnswers.push_back(TColor{0x0000FF});
        d.GridLineClrBtn->click();
        // Answers the question asked before the colours are reset.
        FRunner.MsgAnswers = {mrYes};
        d.StdFarbenBtn->click();
        EXPECT_EQ(d.ClrListBox->item(0)->data(Qt::UserRole).toInt(), 0xFFFFFF) << "the Init colour";
        d.StdUserFontBtn->click();
        EXPECT_EQ(d.UserFontLab->text().toStdString(), "Benutzer-Texte: Segoe UI");
        EXPECT_TRUE(d.UserFontLab->font().bold());
        // The storage coefficient from the table of standard values.
        Form([](QDialog& t) {
            auto& p = static_cast<TSelPDlg&>(t);
            // Row 0 is the heading, so this picks the first standard value. The field must then
            // count as edited, or the value would not be taken over on confirming.
            p.StrGrid->setCurrentCell(1, 1);
            p.TBClick(p.TBApply);
            return TScriptedDialogRunner::cFormResult;
        });
        d.SelPFreiTB->click();
        EXPECT_TRUE(d.pFreiFld->Modified());
        Apply(d);
    }));
    TCfgRec std;
    std.Init();
    EXPECT_EQ(Cfg.Konst.tMinRwFrei, 2592000.0);
    EXPECT_EQ(Cfg.Konst.cSeb, 1.8);
    EXPECT_TRUE(Cfg.Opt.LadeLetztes);
    EXPECT_EQ(Cfg.Opt.FnHist, 1);
    EXPECT_EQ(Cfg.GrfAllg.dxGridLines, 20);
    EXPECT_EQ(Cfg.GrfAllg.dyGridLines, 20);
    EXPECT_EQ(Cfg.Farben.GitterLinie, 0x0000FF);
    EXPECT_EQ(Cfg.Farben.Hintergrund, std.Farben.Hintergrund);
    EXPECT_EQ(Cfg.GrfAllg.UserFontName, "Segoe UI");
    // Style 1 is bold, matching the label checked in the dialog; the test started with style 0.
    EXPECT_EQ(Cfg.GrfAllg.UserFontStyle, 1);
    EXPECT_NE(Cfg.Konst.cpFrei, std.Konst.cpFrei) << "the first row of the table was taken";
    EXPECT_EQ(Cfg.Prj.BrTGwT, 1);
}

// On a monitor of another resolution the speed buttons of the pages take the images of the list
// of that size (the toolbar follows through the dialog base).
TEST_F(DnCfgDlg, SpeedButtonsFolgenDerBildliste)
{
    // Built directly and not run, so no scripted action is needed and the images can be exchanged
    // twice on the same buttons.
    TcfgDlg d(Cfg);
    for (TPlImageList* l : {&ResDlg->ImageLst16, &ResDlg->ImageLst24}) {
        SetSpeedBtnImages(&d, *l);
        for (QToolButton* b : {d.TBSelPrjDir, d.TBWahl, d.DelOkGTB, d.SelPFreiTB, d.SelpGespTB, d.csebInfoTB,
                               d.RwInfoTB, d.WeyInfoTB, d.SelLogoTB}) {
            EXPECT_EQ(b->iconSize(), QSize(l->Width(), l->Height())) << b->objectName().toStdString();
            // Pixmaps have no comparison of content, so both are converted to images. The index
            // kept in the button's property picks the expected image from the list of either size.
            EXPECT_EQ(
                b->icon().pixmap(l->Width(), l->Height()).toImage(),
                l->Icon(b->property(cImageIndexProp).toInt()).pixmap(l->Width(), l->Height()).toImage());
        }
    }
}
