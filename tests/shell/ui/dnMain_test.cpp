/*
 * Drives the main window through start-up, menus, saving, the recent list, deletion, hand-over and
 * closing, with the dialogs answered from scripted queues. A test writes settings and project
 * files, starts the window with Starte, queues its answers in Runner, triggers a command and then
 * compares the collected messages, the global Prj and CfgIni, and the files on disk. Answers have
 * to be queued before the command that asks for them. Window and tests share the globals, so a
 * body that starts a second window drops the first with Main.reset() and calls ResetAlleGlobale
 * before the next Starte.
 */
#include "dnMainTestHilfe.h"

#include "cmHstLst.h"
#include "cmIniFile.h"
#include "dnMainStart.h"
#include "dnMathe.h"
#include "dnSelGwTBrTDlg.h"
#include "dnResDlg.h"
#include "dnSplash.h"
#include "dnTxtDlg.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QToolBar>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Compared whole with the collected messages, both when closing and when leaving a project, so a
// single changed character in the program's question fails these tests.
const std::string cFrage = "Projekt wurde geändert! Soll gespeichert werden?";

// Captions of the menu's items ("-" for a separator), without the hidden ones.
std::vector<std::string> Eintraege(const QMenu* m)
{
    // Visibility is tested before the kind of item, so a hidden separator is left out as well.
    std::vector<std::string> r;
    for (const QAction* a : m->actions())
        if (a->isVisible()) r.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return r;
}

// Gives the first item whose caption starts with beginn, hidden ones included, or nullptr. Recent
// entries are found by their number: "&2 " is the second one, and the trailing space keeps it
// apart from "&20".
QAction* Eintrag(const QMenu* m, const std::string& beginn)
{
    for (QAction* a : m->actions())
        if (a->text().toStdString().rfind(beginn, 0) == 0) return a;
    return nullptr;
}

// Root reads every file whatever its mode; while this object lives, the calling thread does not.
class TOhneLeserecht {
  public:
    // Saves the thread's capability sets in FAlt and clears two bits in the effective set only.
    // The permitted set keeps them, and this is what allows the destructor to raise them again.
    TOhneLeserecht()
    {
        // Version 3 of the interface carries 64 capability bits in two 32-bit records, hence the
        // arrays of two; a single record would be overrun by the kernel.
        FKopf.version = _LINUX_CAPABILITY_VERSION_3;
        // Pid 0 means the calling thread.
        FKopf.pid = 0;
        // On failure FGesetzt stays false and the destructor changes nothing. The constructor
        // reports no error, so a test using this class has to check for itself that the file
        // cannot be read.
        if (syscall(SYS_capget, &FKopf, FAlt) != 0) return;
        __user_cap_data_struct neu[2] = {FAlt[0], FAlt[1]};
        // Both capabilities have numbers below 32 and so lie in the first record. Both must go,
        // because each of them alone lets root read past the file mode.
        neu[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        FGesetzt = syscall(SYS_capset, &FKopf, neu) == 0;
    }
    ~TOhneLeserecht()
    {
        // Without a successful capset there is nothing to undo, and FAlt may not hold valid sets.
        if (FGesetzt) syscall(SYS_capset, &FKopf, FAlt);
    }
    // A copy would have a destructor of its own and give the rights back while the original still
    // counts on their absence.
    TOhneLeserecht(const TOhneLeserecht&) = delete;
    TOhneLeserecht& operator=(const TOhneLeserecht&) = delete;

  private:
    __user_cap_header_struct FKopf{};
    __user_cap_data_struct FAlt[2]{};
    bool FGesetzt = false;
};

// Case-sensitive byte search; an empty teil is found in every text.
bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

// The text editor filled with one line and confirmed.
int Schreibe(QDialog& d, const char* text)
{
    // The cast is unchecked: the command that opened d must be one that shows the text editor, as
    // actNotizen and actVBem do here.
    auto& t = static_cast<TTxtDlg&>(d);
    t.Memo->setPlainText(QString::fromUtf8(text));
    // The editor is left through its own Apply action and not by a result code, so the code behind
    // that action runs too.
    t.TBApply->trigger();
    return TScriptedDialogRunner::cFormResult;
}

using TMainFenster = TMainTest;

// ---------------------------------------------------------------------------------------------
// Start-up and shut-down
// ---------------------------------------------------------------------------------------------

TEST_F(TMainFenster, FirstStartCreatesTheSettingsAndShowsTheSplash)
{
    ASSERT_FALSE(fs::exists(Ini));
    // Set to the opposite of what is expected below, so that the later check proves that the start
    // switched it on.
    PruefeLnRARe = false;
    TMain& m = Starte({}, false);

    // The whole list is compared: the missing file is reported once and nothing else is said.
    EXPECT_EQ(Meldungen(),
              std::vector<std::string>{Ini + " ist nicht vorhanden oder fehlerhaft. Benutze Vorgabewerte!"});
    EXPECT_EQ(Runner.Messages[0].Type, mtError);
    ASSERT_TRUE(fs::exists(Ini)) << "the folder and the file are created at once";
    const std::string ini = LeseDatei(Ini);
    EXPECT_TRUE(Enthaelt(ini, "[Brunnen]") && Enthaelt(ini, "[k-Werte]")) << "with the first-run catalogues";
    EXPECT_EQ(IniFN, Ini);
    EXPECT_EQ(Cfg.Opt.PrjDir, Home + "/Documents/Ostrel-Software/Drenova");
    EXPECT_EQ(HelpFN, QCoreApplication::applicationDirPath().toStdString() + "/Dnv.chm");
    EXPECT_TRUE(PruefeLnRARe);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Drenova 5.3"));

    // The splash phase: panels and toolbar hidden until the first menu opens.
    ASSERT_TRUE(m.SplashDlg);
    EXPECT_EQ(m.SplashDlg->size(), QSize(cSplashBreite, cSplashHoehe));
    // Milliseconds. Without a click the splash has this long; the next test sees a click cut it to
    // 1.
    EXPECT_EQ(m.Timer.interval(), 2000);
    EXPECT_TRUE(m.PrjInfoPan->isHidden() && m.GwAPan->isHidden() && m.ToolBar->isHidden());
    // The signal is emitted by hand, so no menu has to pop up and wait for input.
    emit m.miBearbeiten->aboutToShow();
    EXPECT_FALSE(m.SplashDlg);
    EXPECT_FALSE(m.PrjInfoPan->isHidden() || m.GwAPan->isHidden() || m.ToolBar->isHidden());
}

TEST_F(TMainFenster, ClickOnTheSplashEndsItAtTheNextTick)
{
    SchreibeIni();
    TMain& m = Starte({}, false);
    EXPECT_TRUE(Runner.Messages.empty());
    ASSERT_TRUE(m.SplashDlg);
    // The click shortens the timer to 1 ms, and the splash goes when that timer fires. The event
    // loop therefore has to run before SplashDlg can be empty, here for 5 seconds at most.
    m.SplashDlg->OnImageClick();
    EXPECT_EQ(m.Timer.interval(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m.SplashDlg; }, 5000));
    EXPECT_TRUE(m.PrjInfoPan->isVisibleTo(&m));
}

TEST_F(TMainFenster, StartFileFromTheCommandLineOrTheLastProject)
{
    SchreibeIni();
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    const std::string b = SchreibeProjekt("b.dnp", "B-2");
    struct TFall {
        bool LadeLetztes;
        std::string Cmd;
        std::string Zuletzt; // [Zuletzt] 0
        std::string Geladen;
    };
    // In order: a file on the command line wins over the last project; without one the last
    // project is loaded; with LadeLetztes off the listed b.dnp is left alone; and with an empty
    // list there is nothing to load.
    const TFall faelle[] = {
        {true, a, b, a},
        {true, "", b, b},
        {false, "", b, ""},
        {true, "", "", ""},
    };
    for (const TFall& f : faelle) {
        // The previous case's window goes first, then the globals are reset and new settings
        // written, so that each start sees only its own case.
        Main.reset();
        ResetAlleGlobale();
        // The 5 is the length of the recent list. It must not be 0 here, because without a list no
        // last project is loaded either.
        SchreibeIni(f.Zuletzt.empty() ? "" : "[Zuletzt]\r\n0=" + f.Zuletzt + "\r\n", 5, f.LadeLetztes);
        TMain& m = Starte(f.Cmd);
        EXPECT_EQ(Prj.FN, f.Geladen) << f.Cmd << " / " << f.LadeLetztes;
        // The field shows the path without its extension, and stays empty when nothing was loaded.
        EXPECT_EQ(m.DateiFld->text().toStdString(), RemoveExt(f.Geladen));
    }
    // The last case loaded nothing, so no order number of an earlier case may have survived the
    // reset.
    EXPECT_EQ(Prj.Auftr.PrjNr, "");
}

TEST_F(TMainFenster, MenusToolbarAndTheCommandsNotYetAvailable)
{
    SchreibeIni();
    TMain& m = Starte();
    EXPECT_EQ(m.menuBar()->actions().size(), 4);
    // The closing separator belongs to the recent list, which has no entries yet. With list length
    // 0 it is missing and the menu ends with "Beenden".
    EXPECT_EQ(Eintraege(m.miProjekt),
              (std::vector<std::string>{"Öffnen...", "Neu", "Speichern", "Speichern unter...",
                                        "Projekt löschen...", "Drucken...", "-", "Beenden", "-"}));
    EXPECT_EQ(Eintraege(m.miBearbeiten),
              (std::vector<std::string>{"Brunnen/Oberfläche wählen...", "Reichweite einstellen...",
                                        "Optionen und Konstanten ...", "Eingangswerte...", "Hydrogeologie...",
                                        "Bodenaufbau...", "Vordimensionierung...",
                                        "Graphische Dimensionierung...", "In Flox bearbeiten...", "-",
                                        "Auftragsdaten...", "Vorbemerkung...", "Notizen..."}));
    EXPECT_EQ(Eintraege(m.miVorgaben),
              (std::vector<std::string>{"Einstellungen...", "-", "Brunnendaten...",
                                        "k-Werte und Bodenarten...", "Adressen..."}));
    EXPECT_EQ(Eintraege(m.miHilfe),
              (std::vector<std::string>{"Inhalt", "Formelsammlung", "Pfade ...", "Info / Service..."}));

    // The object names sit on the buttons the toolbar made for the actions, so each button is
    // fetched through widgetForAction. Separators are sorted out before that.
    std::vector<std::string> tb;
    for (QAction* a : m.ToolBar->actions())
        tb.push_back(a->isSeparator() ? "-" : m.ToolBar->widgetForAction(a)->objectName().toStdString());
    EXPECT_EQ(tb, (std::vector<std::string>{"TBExit",  "TBNeu",    "TBLaden",   "TBSpeichern", "-",
                                            "TBWahl1", "TBSelRw",  "TBKompakt", "TBHydroGeo",  "TBSchnitt",
                                            "TBVDim",  "TBGrafik", "TBNotizen", "TBKonst",     "-",
                                            "TBFlox",  "-",        "TBDruck",   "-",           "TBHilfe"}));
    // The hints of the toolbar buttons: the actions' own, the standard ones of the toolbars and the
    // main window's.
    const std::pair<const char*, const char*> hints[] = {
        {"TBExit", "Drenova beenden"},
        {"TBWahl1", "Wählen..."},
        {"TBSelRw", "Reichweite einstellen"},
        {"TBKompakt", "Eingangswerte editieren"},
        {"TBHydroGeo", "hydrogeologische Daten editieren"},
        {"TBSchnitt", "vertikalen Schnittt zeigen"},
        {"TBVDim", "Vordimensionierung"},
        {"TBGrafik", "Graphische Dimensionierung"},
        {"TBNotizen", "Notizblock"},
        {"TBKonst", "Optionen & Konstanten"},
        {"TBFlox", "In Flox bearbeiten..."},
        {"TBDruck", "Vorschau zeigen, drucken"},
    };
    for (const auto& [name, hint] : hints) {
        const QWidget* w = m.ToolBar->findChild<QWidget*>(QLatin1String(name));
        // Fatal, because the next line dereferences the button.
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->toolTip().toStdString(), hint) << name;
    }
    EXPECT_EQ(m.actLaden->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    // The lists are compared in order, so Alt+F4 has to stay the first of the two.
    EXPECT_EQ(m.actExit->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Alt+F4")),
                                                           QKeySequence(QStringLiteral("Alt+X"))}));
    // In this window Ctrl+V opens the pre-dimensioning and does not paste.
    EXPECT_EQ(m.actVDim->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));

    // These commands have to work straight after a start without a project file.
    for (QAction* a :
         {m.actLaden,    m.actNeu,     m.actSpeichern,   m.actExit,         m.actWahl,    m.actVBem,
          m.actDruck,    m.actNotizen, m.miSpeichernAls, m.miInhalt,        m.miFormel,   m.miKWerte,
          m.actHydroGeo, m.actSchnitt, m.actAuftrag,     m.miEinstellungen, m.miAdressen, m.miPfade,
          m.miInfo,      m.actSelRw,   m.actKonst,       m.miBrunnendaten,  m.actKompakt})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(m.miLoeschen->isEnabled()) << "a project without file cannot be deleted";
    EXPECT_TRUE(Verfuegbar(m.actGrafik));
    // Whether the plan view can be opened depends on the project's data, so the action is compared
    // with the project's own answer and not with a fixed value.
    EXPECT_EQ(m.actGrafik->isEnabled(), Prj.GrafikMoeglich());
    EXPECT_FALSE(m.actFlox->isEnabled()) << "no Flox on this machine";
}

// ---------------------------------------------------------------------------------------------
// Closing never loses data
// ---------------------------------------------------------------------------------------------

TEST_F(TMainFenster, ClosingSavesAsksOrStaysOpen)
{
    struct TFall {
        const char* Was;
        // Name starts the window with alt.dnp loaded, otherwise the project has no file yet.
        // Geaendert puts in a new order number and sets Prj.Changed.
        bool Name, Geaendert;
        int Antwort;           // answer to the question (0: none expected)
        const char* Ziel;      // file chosen in the save dialog ("" cancels; "ordner.dnp" is a folder)
        bool Geschlossen;      // the window closed
        bool ZielHatAenderung; // the changed order number is in the file on disk
        const char* Fehler;    // error box text begins with
    };
    // A changed project with a name is saved without a question, one without a name asks first. A
    // cancelled dialog or a failed write keeps the window open. In "write fails" the question gets
    // Yes, ordner.dnp is chosen, replacing it is confirmed, the write fails, and both the window
    // and the changes stay.
    const TFall faelle[] = {
        {"unnamed, unchanged", false, false, 0, "", true, false, nullptr},
        {"unnamed, Yes, saved", false, true, mrYes, "neu.dnp", true, true, nullptr},
        {"unnamed, Yes, dialog cancelled", false, true, mrYes, "", false, false, nullptr},
        {"unnamed, Yes, write fails", false, true, mrYes, "ordner.dnp", false, false, "Konnte Projekt "},
        {"unnamed, No", false, true, mrNo, "", true, false, nullptr},
        {"unnamed, Cancel", false, true, mrCancel, "", false, false, nullptr},
        {"named, unchanged", true, false, 0, "", true, false, nullptr},
        {"named, saved without a question", true, true, 0, "", true, true, nullptr},
        {"named, folder gone", true, true, 0, "", false, false, "Konnte Projekt "},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Was);
        Main.reset();
        ResetAlleGlobale();
        // Answers a failed case left in the queues would otherwise be taken by the next case's
        // questions.
        Runner.Messages.clear();
        Runner.MsgAnswers.clear();
        Runner.FileAnswers.clear();
        SchreibeIni();
        fs::remove_all(Projekte);
        // A folder under a project's name makes the write fail for every user, root included,
        // which file modes would not do.
        fs::create_directories(Projekte + "ordner.dnp");
        const std::string alt = SchreibeProjekt("alt.dnp", "ALT-1");
        const std::string altBytes = LeseDatei(alt);

        TMain& m = Starte(f.Name ? alt : std::string());
        if (f.Geaendert) {
            Prj.Auftr.PrjNr = "NEU-4711";
            Prj.Changed = true;
        }
        // Removed only after the start, because alt.dnp has to be loaded from this folder first.
        if (std::string(f.Was) == "named, folder gone") fs::remove_all(Projekte);
        // The answers are used in the order they are queued: first the one to the save question,
        // then the one to the replace question.
        if (f.Antwort) Runner.MsgAnswers.push_back(f.Antwort);
        const std::string ziel = *f.Ziel ? Projekte + f.Ziel : std::string();
        if (!ziel.empty()) {
            Runner.FileAnswers.push_back(TScriptedDialogRunner::TFileAnswer{QString::fromStdString(ziel)});
            // True for ordner.dnp only. neu.dnp cannot exist, as the project folder was emptied
            // for this case.
            if (fs::exists(ziel)) Runner.MsgAnswers.push_back(mrYes); // replace it
        }
        const bool zu = Schliesse();

        EXPECT_EQ(zu, f.Geschlossen);
        const std::vector<std::string> msgs = Meldungen();
        // Counted and not compared whole, since a replace question or an error can stand in the
        // same list.
        EXPECT_EQ(std::count(msgs.begin(), msgs.end(), cFrage), f.Antwort ? 1 : 0);
        if (f.Fehler) {
            // The error follows every question, so it is looked for at the end of the list.
            EXPECT_TRUE(!msgs.empty() && msgs.back().rfind(f.Fehler, 0) == 0)
                << (msgs.empty() ? "" : msgs.back());
        }
        const std::string datei = f.Name ? alt : ziel;
        if (f.ZielHatAenderung) {
            EXPECT_TRUE(Enthaelt(LeseDatei(datei), "NEU-4711"));
        }
        else if (f.Name && fs::exists(alt)) {
            // Checked only while the file exists, because one case removes its folder.
            EXPECT_EQ(LeseDatei(alt), altBytes) << "the file is untouched";
        }
        if (!zu) {
            // Still open: the changes are still there, the window bounds were stored all the same.
            EXPECT_EQ(Prj.Auftr.PrjNr, "NEU-4711");
            EXPECT_TRUE(Prj.Changed);
            // The bounds are kept in a section named by MonitorSizeStr, so the section is worked
            // out from the window's present frame.
            EXPECT_TRUE(CfgIni.ValueExists(MonitorSizeStr(m.frameGeometry()), "Main"));
        }
        else if (f.Name || f.ZielHatAenderung) {
            EXPECT_EQ(CfgIni.ReadString("Zuletzt", "0", ""), datei) << "the closed project tops the list";
        }
    }
}

TEST_F(TMainFenster, SettingsAndRecentListReachTheDiskAtTheEnd)
{
    // The list starts with b.dnp at place 0 while a.dnp is opened from the command line. After
    // closing, a.dnp holds place 0 and b.dnp has moved to 1.
    SchreibeIni("[Zuletzt]\r\n0=" + Projekte + "b.dnp\r\n");
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    SchreibeProjekt("b.dnp", "B-2");
    Starte(a);
    ASSERT_TRUE(Schliesse());
    Main.reset();
    // A separate reader on the file itself, opened after the window is gone. CfgIni would only
    // show what is held in memory.
    TMemIniFile ini(Ini);
    EXPECT_EQ(ini.ReadString("Zuletzt", "0", ""), a);
    EXPECT_EQ(ini.ReadString("Zuletzt", "1", ""), Projekte + "b.dnp");
    EXPECT_EQ(ini.ReadInteger("Optionen", "FnHist", 0), 5);
    EXPECT_TRUE(ini.SectionExists("Projekte")) << "the whole settings record is written";
}

TEST_F(TMainFenster, ASettingsFileThatCannotBeReadIsNotOverwritten)
{
    SchreibeIni("[Adressen]\r\nAnzahl=1\r\nAdresse0=Müller Bau|Hauptstraße 1\r\n[Zuletzt]\r\n0=" + Projekte +
                "a.dnp\r\n");
    const std::string vorher = LeseDatei(Ini);
    // This alone stops an ordinary user; for root the object in the block below is needed as well.
    fs::permissions(Ini, fs::perms::none);
    {
        // The rights return at the end of this block, before the window closes. Under root the
        // file could then be overwritten, so its unchanged bytes show that the program held back.
        TOhneLeserecht ohne;
        ASSERT_FALSE(std::ifstream(Ini).is_open()) << "the settings file must be unreadable here";
        Starte();
    }
    EXPECT_EQ(Meldungen(),
              std::vector<std::string>{Ini + " ist nicht vorhanden oder fehlerhaft. Benutze Vorgabewerte!"});
    ASSERT_TRUE(Schliesse());
    Main.reset();
    // The mode has to be opened again, or an ordinary user could not read the file for the
    // comparison.
    fs::permissions(Ini, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(LeseDatei(Ini), vorher) << "the address book and the recent list are still there";
}

// ---------------------------------------------------------------------------------------------
// Leaving a project by open, new or a recent entry
// ---------------------------------------------------------------------------------------------

TEST_F(TMainFenster, LeavingAChangedProjectAsksOnEveryPath)
{
    // Five ways out of a project. NeuOhneName is the same command as Neu, but started from a
    // project that has no file; Uebergabe passes a path to DateiUebergeben.
    enum TBefehl { Oeffnen, Neu, NeuOhneName, Zuletzt, Uebergabe };
    struct TFall {
        TBefehl Befehl;
        int Antwort;
        bool Gespeichert; // the project's file on disk has the change
        bool Verlassen;   // the other project is loaded
    };
    // One rule for all five ways: Yes saves and leaves, No leaves without saving, Cancel does
    // neither.
    const TFall faelle[] = {
        {Oeffnen, mrYes, true, true},
        {Oeffnen, mrNo, false, true},
        {Oeffnen, mrCancel, false, false},
        {Neu, mrYes, true, true},
        {Neu, mrNo, false, true},
        {Neu, mrCancel, false, false},
        {NeuOhneName, mrYes, true, true},
        {NeuOhneName, mrNo, false, true},
        {NeuOhneName, mrCancel, false, false},
        {Zuletzt, mrYes, true, true},
        {Zuletzt, mrNo, false, true},
        {Zuletzt, mrCancel, false, false},
        {Uebergabe, mrYes, true, true},
        {Uebergabe, mrNo, false, true},
        {Uebergabe, mrCancel, false, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.Befehl) + " / " + std::to_string(f.Antwort));
        Main.reset();
        ResetAlleGlobale();
        Runner.Messages.clear();
        // Cleared for each case, because after Cancel the list must be empty to prove that no file
        // dialog came up.
        Runner.FileRequests.clear();
        SchreibeIni();
        const std::string a = SchreibeProjekt("a.dnp", "A-1");
        const std::string b = SchreibeProjekt("b.dnp", "B-2");
        const std::string c = Projekte + "c.dnp";
        // The Yes case of NeuOhneName writes c.dnp. Left there, it would make the following No
        // case find the change on disk.
        fs::remove(c);
        SchreibeIni("[Zuletzt]\r\n0=" + a + "\r\n1=" + b + "\r\n");
        // A project never saved: the question comes all the same, Yes asks for its name.
        const bool ohneName = f.Befehl == NeuOhneName;
        // The file in which a saved change has to appear: the project's own, or the name given in
        // the save dialog.
        const std::string eigene = ohneName ? c : a;
        TMain& m = Starte(ohneName ? std::string() : a);
        Prj.Auftr.PrjNr = "NEU-4711";
        Prj.Changed = true;
        Runner.MsgAnswers = {f.Antwort};
        // Assigned and not appended, so an answer left over from another case is dropped; Neu, for
        // one, opens no file dialog when the project has a name. Without a name the dialog that
        // follows Yes is the save dialog, so it gets c.dnp.
        Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(ohneName ? c : b)}};

        switch (f.Befehl) {
        case Oeffnen:
            m.actLaden->trigger();
            break;
        case Neu:
        case NeuOhneName:
            m.actNeu->trigger();
            break;
        case Zuletzt: {
            // Captions count from 1 and the settings from 0, so "&2 " is the entry stored under 1,
            // which is b.dnp.
            QAction* e = Eintrag(m.miProjekt, "&2 ");
            ASSERT_NE(e, nullptr);
            e->trigger();
            break;
        }
        case Uebergabe:
            m.DateiUebergeben(QString::fromStdString(b));
            break;
        }

        EXPECT_EQ(Meldungen(), std::vector<std::string>{cFrage});
        EXPECT_EQ(Runner.Messages[0].Buttons, mbYesNoCancel);
        EXPECT_EQ(Enthaelt(LeseDatei(eigene), "NEU-4711"), f.Gespeichert);
        if (!f.Verlassen) {
            EXPECT_EQ(Prj.FN, ohneName ? std::string() : a);
            EXPECT_EQ(Prj.Auftr.PrjNr, "NEU-4711");
            EXPECT_TRUE(Runner.FileRequests.empty()) << "Cancel ends the command";
            // The checks below describe the project loaded afterwards, and after Cancel there is
            // none.
            continue;
        }
        const bool neu = f.Befehl == Neu || ohneName;
        EXPECT_FALSE(Prj.Changed);
        EXPECT_EQ(Prj.FN, neu ? std::string() : b);
        EXPECT_EQ(Prj.Auftr.PrjNr, neu ? std::string() : "B-2");
        EXPECT_EQ(m.PrjNr2Fld->text().toStdString(), Prj.Auftr.PrjNr);
        // If the flag stayed set, the next project would be saved on leaving without the question.
        EXPECT_FALSE(m.FForceSave);
    }
}

TEST_F(TMainFenster, ForcedSaveAndAFailedSaveBeforeOpening)
{
    SchreibeIni();
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    const std::string b = SchreibeProjekt("b.dnp", "B-2");
    TMain& m = Starte(a);

    // After a dialog changed the project (notes), opening saves without a question.
    Runner.FormActions.push_back([](QDialog& d) { return Schreibe(d, "Notiz"); });
    // The editor sets FForceSave on top of Prj.Changed, and this is what suppresses the question
    // below.
    m.actNotizen->trigger();
    ASSERT_TRUE(m.FForceSave);
    Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(b)}};
    m.OeffnePrj();
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_TRUE(Enthaelt(LeseDatei(a), "Notiz"));
    EXPECT_EQ(Prj.FN, b);

    // A save that fails keeps the project: its folder is gone, the answer was Yes.
    const std::string c = Wurzel + "/weg/c.dnp";
    // Only the name is changed; the data are still those of b.dnp. The folder "weg" does not
    // exist, so the write must fail. The question is back because the forced save ended with the
    // project it belonged to.
    Prj.FN = c;
    Prj.Auftr.PrjNr = "NEU-4711";
    Prj.Changed = true;
    Runner.MsgAnswers = {mrYes};
    Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(a)}};
    m.OeffnePrj();
    // The order counts: first the question, then the reason why its Yes could not be carried out.
    EXPECT_EQ(Meldungen(),
              (std::vector<std::string>{cFrage, "Konnte Projekt " + c +
                                                    " nicht speichern!\nDer Ordner existiert nicht."}));
    EXPECT_EQ(Prj.FN, c);
    EXPECT_EQ(Prj.Auftr.PrjNr, "NEU-4711");
    EXPECT_TRUE(Prj.Changed);
    EXPECT_EQ(Runner.FileAnswers.size(), 1u) << "the open dialog was not shown";
}

// ---------------------------------------------------------------------------------------------
// Save and save as
// ---------------------------------------------------------------------------------------------

// Saving over a write-protected project file: the message tells why, the file keeps its bytes.
TEST_F(TMainFenster, SaveToAWriteProtectedFileTellsWhy)
{
    SchreibeIni();
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    TMain& m = Starte(a);
    const std::string aBytes = LeseDatei(a);
    // Root can write to a file whatever its mode, so in a run as root the refusal has to come from
    // the program looking at the mode.
    fs::permissions(a, fs::perms::owner_read | fs::perms::group_read);
    Prj.Auftr.PrjNr = "NEU-4711";
    Prj.Changed = true;
    Runner.Messages.clear();
    m.actSpeichern->trigger();
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Konnte Projekt " + a +
                                                     " nicht speichern!\nDie Datei ist schreibgeschützt."}));
    EXPECT_EQ(LeseDatei(a), aBytes);
    EXPECT_TRUE(Prj.Changed);
    fs::permissions(a, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(TMainFenster, SaveAsSwitchesTheNameOnlyAfterTheWrite)
{
    SchreibeIni();
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    fs::create_directories(Projekte + "ordner.dnp");
    TMain& m = Starte(a);
    // A loaded file joins the recent list only when the window closes, so it is entered by hand to
    // give the list a first entry to compare.
    m.AddHst(a);
    Prj.Changed = true;
    const std::string aBytes = LeseDatei(a);

    struct TFall {
        const char* Was;
        std::string Gewaehlt;
        std::string Name; // Prj.FN afterwards
        bool Geschrieben; // the chosen file holds the project
        const char* Fehler;
    };
    // The cases run one after another on the same window. The first two leave a.dnp as the current
    // name, so the one that switches it has to come last.
    const TFall faelle[] = {
        {"the same name writes nothing", a, a, false, nullptr},
        {"a folder cannot be written", Projekte + "ordner.dnp", a, false, "Konnte Projekt "},
        {"another extension becomes dnp", Projekte + "neu.txt", Projekte + "neu.dnp", true, nullptr},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Was);
        Runner.Messages.clear();
        Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(f.Gewaehlt)}};
        // Both a.dnp and the folder exist, so a question about replacing them would get Yes.
        // neu.txt does not exist.
        if (fs::exists(f.Gewaehlt)) Runner.MsgAnswers = {mrYes};
        m.SpeicherePrjAls();
        ASSERT_FALSE(Runner.FileRequests.empty());
        EXPECT_EQ(Runner.FileRequests.back().InitialDir.toStdString(), Projekte);
        EXPECT_EQ(Runner.FileRequests.back().Filter, QStringLiteral("Drenova-Projekte|*.dnp"));
        EXPECT_EQ(Prj.FN, f.Name);
        EXPECT_EQ((*m.FnHst)[0], f.Name) << "the recent list offers only written files";
        EXPECT_EQ(m.DateiFld->text().toStdString(), RemoveExt(f.Name));
        EXPECT_EQ(LeseDatei(a), aBytes);
        // Choosing the same name or failing to write leaves the project marked as changed; only
        // the write to neu.dnp clears the mark.
        EXPECT_EQ(Prj.Changed, !f.Geschrieben);
        if (f.Geschrieben) {
            EXPECT_TRUE(Enthaelt(LeseDatei(f.Name), "A-1"));
        }
        const std::vector<std::string> msgs = Meldungen();
        // Searched by its beginning, because a replace question may stand in the list beside the
        // error.
        const bool fehler =
            std::any_of(msgs.begin(), msgs.end(), [](auto& s) { return s.rfind("Konnte", 0) == 0; });
        EXPECT_EQ(fehler, f.Fehler != nullptr);
    }
    // The extension is exchanged before writing, so the name that was typed never appears on disk.
    EXPECT_FALSE(fs::exists(Projekte + "neu.txt"));

    // The plan-view window saved under another name: shown in full and at once in the settings.
    Prj.FN = Projekte + "grafik.dnp";
    m.PrjGespeichert();
    // Here the field keeps the extension, while after save as it shows the name without it.
    EXPECT_EQ(m.DateiFld->text().toStdString(), Prj.FN);
    EXPECT_EQ(CfgIni.ReadString("Zuletzt", "0", ""), Prj.FN);
    EXPECT_NE(Eintrag(m.miProjekt, "Projektliste verwalten"), nullptr);
}

TEST_F(TMainFenster, SaveOfAnUnnamedProjectAsksForTheName)
{
    SchreibeIni();
    TMain& m = Starte();
    Prj.Auftr.PrjNr = "P-9";
    Prj.Changed = true;
    // A project without a file has no folder of its own, so the save dialog starts in
    // Cfg.Opt.PrjDir, which is made sure to exist here.
    fs::create_directories(Cfg.Opt.PrjDir);
    // The name is given without an extension and is expected back as neu.dnp.
    Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(Projekte + "neu")}};
    EXPECT_TRUE(m.SpeicherePrj());
    EXPECT_EQ(Runner.FileRequests[0].InitialDir.toStdString(), Cfg.Opt.PrjDir);
    EXPECT_EQ(Prj.FN, Projekte + "neu.dnp");
    EXPECT_TRUE(Enthaelt(LeseDatei(Prj.FN), "P-9"));
    EXPECT_EQ(m.Date2Fld->text().toStdString(), Prj.Auftr.Editiert);
    EXPECT_TRUE(m.miLoeschen->isEnabled());
    EXPECT_FALSE(Prj.Changed);
}

// ---------------------------------------------------------------------------------------------
// Recent list
// ---------------------------------------------------------------------------------------------

TEST_F(TMainFenster, RecentEntryWhoseFileIsGoneLeavesTheListAndTheSettings)
{
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    const std::string weg = Projekte + "weg.dnp";
    SchreibeIni("[Zuletzt]\r\n0=" + a + "\r\n1=" + weg + "\r\n");
    TMain& m = Starte();
    // weg.dnp was never written, yet it is in the list: the start does not look whether the files
    // exist, only choosing an entry does.
    ASSERT_EQ(m.FnHst->Count(), 2);
    EXPECT_NE(Eintrag(m.miProjekt, "Projektliste verwalten"), nullptr);
    QAction* e = Eintrag(m.miProjekt, "&2 ");
    ASSERT_NE(e, nullptr);
    e->trigger();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Datei " + weg + " nicht gefunden!"});
    EXPECT_EQ(m.FnHst->Items(), std::vector<std::string>{a});
    EXPECT_EQ(Eintrag(m.miProjekt, "&2 "), nullptr);
    EXPECT_FALSE(CfgIni.ValueExists("Zuletzt", "1"));
    EXPECT_TRUE(Prj.FN.empty()) << "the current project stays";
    // The file is read after the window is gone, so a last write that brought the entry back would
    // show as well.
    Main.reset();
    EXPECT_FALSE(Enthaelt(LeseDatei(Ini), "weg.dnp"));

    // The list editor: "Liste leeren" and OK leave no recent entries in the menu.
    SchreibeIni("[Zuletzt]\r\n0=" + a + "\r\n");
    ResetAlleGlobale();
    TMain& n = Starte();
    Runner.FormActions.push_back([](QDialog& d) {
        EXPECT_TRUE(ClickButton(&d, QStringLiteral("Liste leeren")));
        return mrOk;
    });
    // The item is there as long as the list has entries; once the list is emptied it goes together
    // with them.
    Eintrag(n.miProjekt, "Projektliste verwalten")->trigger();
    EXPECT_EQ(n.FnHst->Count(), 0);
    EXPECT_EQ(Eintrag(n.miProjekt, "&1 "), nullptr);
    EXPECT_EQ(Eintrag(n.miProjekt, "Projektliste verwalten"), nullptr);
}

TEST_F(TMainFenster, NoRecentListWithLengthZero)
{
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    // Loading the last project is switched on and a.dnp exists, but list length 0 overrides both.
    SchreibeIni("[Zuletzt]\r\n0=" + a + "\r\n", 0, true);
    TMain& m = Starte();
    EXPECT_FALSE(m.FnHst->useHistList());
    EXPECT_TRUE(Prj.FN.empty()) << "no last project without a list";
    EXPECT_EQ(Eintraege(m.miProjekt).back(), "Beenden");
}

// ---------------------------------------------------------------------------------------------
// Type choice, notes, delete, Flox, help
// ---------------------------------------------------------------------------------------------

TEST_F(TMainFenster, TypeChoiceThroughTheDialog)
{
    SchreibeIni();
    TMain& m = Starte();
    Prj.Opt.BrT = 4;
    Prj.GwL.GwT = 1;
    // Prj was changed behind the window's back, so the fields have to be refreshed by hand.
    m.ZeigePrjInfo(3);
    EXPECT_EQ(m.BrTFld->text(), QString::fromStdString(BrTNameOf(4)));

    // Slots and a free aquifer: no semi-confined and no layered aquifer; wellpoints open them again.
    Runner.FormActions.push_back([](QDialog& d) {
        auto& s = static_cast<TSelGwTBrTDlg&>(d);
        EXPECT_FALSE(s.haGespRB->isEnabled());
        EXPECT_FALSE(s.ZuStrSchRB->isEnabled());
        // The exclusion works both ways: with wellpoints the semi-confined aquifer can be chosen,
        // and once it is chosen the slots are locked.
        s.VlanzRB->click();
        EXPECT_TRUE(s.haGespRB->isEnabled());
        s.haGespRB->click();
        EXPECT_FALSE(s.SiSchlRB->isEnabled());
        return mrOk;
    });
    EXPECT_TRUE(m.WahlBrTGwT());
    EXPECT_EQ(Prj.Opt.BrT, 3);
    EXPECT_EQ(Prj.GwL.GwT, 4);
    EXPECT_TRUE(Prj.Changed);
    // Changing the aquifer type also replaces p by the preset for the new type.
    EXPECT_EQ(Prj.GwL.p, Cfg.Konst.cpGesp);
    EXPECT_EQ(m.BrTFld->text(), QString::fromStdString(BrTNameOf(3)));
    EXPECT_EQ(m.GwTFld->text(), QString::fromStdString(GwTNameOf(4)));
    EXPECT_EQ(m.StBar->PanelText(1).toStdString(), " " + BrTNameOf(3));

    // Cancel changes nothing.
    Prj.Changed = false;
    Runner.FormActions.push_back([](QDialog& d) {
        // The click alters the dialog only. After Cancel, type 3 from the first round must still
        // stand.
        static_cast<TSelGwTBrTDlg&>(d).TiefBrRB->click();
        return mrCancel;
    });
    EXPECT_FALSE(m.WahlBrTGwT());
    EXPECT_EQ(Prj.Opt.BrT, 3);
    EXPECT_FALSE(Prj.Changed);
}

TEST_F(TMainFenster, NotesSetTheForcedSaveAndTheImage)
{
    SchreibeIni();
    TMain& m = Starte();
    // The icon tells whether there are notes: 10 without, 24 with.
    EXPECT_EQ(m.actNotizen->property("ImageIndex").toInt(), 10);
    Runner.FormActions.push_back([](QDialog& d) { return Schreibe(d, "Pumpen prüfen"); });
    m.actNotizen->trigger();
    EXPECT_EQ(Prj.Notizen, std::vector<std::string>{"Pumpen prüfen"});
    EXPECT_TRUE(Prj.Changed && m.FForceSave);
    EXPECT_EQ(m.actNotizen->property("ImageIndex").toInt(), 24);

    // The preliminary remarks mark the project changed, not forced.
    m.FForceSave = false;
    Runner.FormActions.push_back([](QDialog& d) { return Schreibe(d, "Vorab"); });
    m.actVBem->trigger();
    EXPECT_EQ(Prj.VBem, std::vector<std::string>{"Vorab"});
    EXPECT_FALSE(m.FForceSave);
}

TEST_F(TMainFenster, DeleteMovesTheFileToTheTrash)
{
    // A fresh account: no ~/.local/share yet; the program's working folder is another one.
    SchreibeIni();
    // Without this variable the trash lies under ~/.local/share in the home folder, which the
    // checks below rely on.
    unsetenv("XDG_DATA_HOME");
    ASSERT_FALSE(fs::exists(Home + "/.local"));
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    // The working folder belongs to the whole process, so it is remembered and put back for the
    // tests that follow.
    const fs::path arbeit = fs::current_path();
    fs::create_directories(Wurzel + "/arbeit");
    // An empty folder, so that anything created under a relative path shows up in the is_empty
    // check.
    fs::current_path(Wurzel + "/arbeit");
    TMain& m = Starte(a);
    m.AddHst(a);
    ASSERT_TRUE(m.miLoeschen->isEnabled());

    Runner.MsgAnswers = {mrNo};
    m.miLoeschen->trigger();
    EXPECT_TRUE(fs::exists(a));
    EXPECT_EQ(Prj.FN, a);

    Runner.MsgAnswers = {mrYes};
    m.miLoeschen->trigger();
    EXPECT_FALSE(fs::exists(a));
    EXPECT_TRUE(fs::exists(Home + "/.local/share/Trash/files/a.dnp")) << "it can be restored";
    // Desktop trash folders keep the original path in this second file; without it the project
    // could not be put back in its place.
    EXPECT_TRUE(fs::exists(Home + "/.local/share/Trash/info/a.dnp.trashinfo"));
    EXPECT_TRUE(fs::is_empty(Wurzel + "/arbeit")) << "nothing in the working folder";
    fs::current_path(arbeit);

    EXPECT_TRUE(Prj.FN.empty());
    EXPECT_EQ(m.FnHst->Count(), 0);
    EXPECT_FALSE(m.miLoeschen->isEnabled());

    // No trash folder can be made (its place is taken by a file): said, and the file stays.
    const std::string b = SchreibeProjekt("b.dnp", "B-2");
    ASSERT_TRUE(m.LadePrj(b));
    // The item was switched off when the first project was deleted, so the actions are updated for
    // b.dnp.
    m.UpdateActions();
    // A plain file in the middle of the path prevents the folder from being created, even for
    // root.
    SchreibeText(Wurzel + "/kein-ordner", "x");
    setenv("XDG_DATA_HOME", (Wurzel + "/kein-ordner/daten").c_str(), 1);
    Runner.Messages.clear();
    Runner.MsgAnswers = {mrYes};
    m.miLoeschen->trigger();
    unsetenv("XDG_DATA_HOME");
    // The question and the failure, nothing more.
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen().back(), "Die Datei " + b + " konnte nicht gelöscht werden.");
    EXPECT_TRUE(fs::exists(b));
    EXPECT_EQ(Prj.FN, b);
}

TEST_F(TMainFenster, FloxGetsTheFileAsOneArgument)
{
    SchreibeIni();
    // A stand-in for the sibling program that notes its arguments.
    const std::string ordner = Wurzel + "/flox";
    const std::string protokoll = Wurzel + "/flox-args.txt";
    // Writes the number of arguments and then each one, all followed by "|". The text goes to a
    // .tmp file and is renamed when complete, so the wait for the file's existence below cannot
    // catch it half written.
    SchreibeText(ordner + "/Flox.exe", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + protokoll +
                                           ".tmp' && mv '" + protokoll + ".tmp' '" + protokoll + "'\n");
    fs::permissions(ordner + "/Flox.exe", fs::perms::owner_all);
    // Has to be there before the start, as floxOK is checked right after it.
    SchreibeText(Wurzel + "/registry.ini", "[Software\\Ostrel-Software\\Flox]\nPfad=" + ordner + "/\n");

    // The space in the name is the point: a path split at it would be noted as 2 arguments instead
    // of "1|".
    const std::string a = SchreibeProjekt("Bau grube.dnp", "A-1", 7, 1);
    TMain& m = Starte();
    ASSERT_TRUE(m.floxOK);
    EXPECT_TRUE(m.actFlox->isEnabled());

    // The project has no file yet, so the command ends with the request to save.
    m.actFlox->trigger();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Bitte speichern Sie das Projekt zunächst."});

    ASSERT_TRUE(m.LadePrj(a));
    m.actFlox->trigger();
    const std::string flx = Projekte + "Bau grube.flx";
    EXPECT_TRUE(fs::exists(flx));
    EXPECT_EQ(Prj.Opt.BrT, 1) << "the single pumping well goes to Flox as deep wells";
    // The other program runs on its own, so its note can come later than the return from trigger.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(protokoll); }, 10000));
    EXPECT_EQ(LeseDatei(protokoll), "1|" + flx + "|");

    // Layered soil, answered No: nothing is written.
    fs::remove(flx);
    Prj.GwL.GwT = 5;
    Runner.MsgAnswers = {mrNo};
    m.actFlox->trigger();
    EXPECT_EQ(Runner.Messages.back().HelpCtx, 148);
    EXPECT_FALSE(fs::exists(flx));
}

TEST_F(TMainFenster, HelpAndFormulaCollectionMissing)
{
    SchreibeIni();
    TMain& m = Starte();
    // Menu and toolbar lead to the same help, so the same message is expected twice before the one
    // about the formula collection.
    m.miInhalt->trigger();
    m.actHilfe->trigger();
    m.miFormel->trigger();
    // The "?" of a dialog opened from the main window says the same.
    Runner.FormActions.push_back([](QDialog& d) {
        static_cast<TSelGwTBrTDlg&>(d).TBHilfe->trigger();
        return static_cast<int>(mrCancel);
    });
    m.actWahl->trigger();
    const std::string fehlt = "Hilfedatei " + HelpFN + " nicht gefunden.";
    EXPECT_EQ(Meldungen(),
              (std::vector<std::string>{fehlt, fehlt, FormelFN + " konnte nicht gefunden werden!", fehlt}));
    // The missing file is noticed before a help viewer is asked for.
    EXPECT_TRUE(Runner.HelpRequests.empty());
}

// ---------------------------------------------------------------------------------------------
// Hand-over inside the running program
// ---------------------------------------------------------------------------------------------

TEST_F(TMainFenster, HandedOverFileWaitsWhileADialogIsOpen)
{
    SchreibeIni();
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    TMain& m = Starte();
    // On the stack although it is a child of m: it is destroyed at the end of the test body,
    // before the window, so m does not delete it.
    QDialog offen(&m);
    offen.setWindowModality(Qt::ApplicationModal);
    offen.show();
    // Makes sure the dialog really blocks the window; otherwise the file would not have to wait
    // and the test would show nothing.
    ASSERT_EQ(QApplication::activeModalWidget(), &offen);
    int fertig = 0;
    // Counts the calls, because the hand-over must be reported once and not again for each
    // attempt.
    m.OnUebergabeFertig = [&] { ++fertig; };

    m.DateiUebergeben(QString::fromStdString(a));
    EXPECT_TRUE(Prj.FN.empty()) << "the open dialog is neither cancelled nor overrun";
    EXPECT_TRUE(offen.isVisible());
    offen.hide();
    // Hiding the dialog loads nothing by itself; the waiting file is taken up while the event loop
    // runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fertig > 0; }, 5000));
    EXPECT_EQ(fertig, 1);
    EXPECT_EQ(Prj.FN, a);
    EXPECT_EQ(m.FnHst->Count(), 0) << "it joins the recent list when the window closes";
}

} // namespace
