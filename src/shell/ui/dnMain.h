// dnMain: the main window. It owns the program's global state: its creation runs the start-up
// (paths, settings, window bounds, recent list, project record and plan-view data, the project of
// the command line or the last one, the splash), its closing the save question, its destruction
// the saving of the settings and the release of everything.
//
// It shows the current project's identification and types in two panels and offers every command
// through the menu, the toolbar and shortcuts. Commands whose windows are not part of the program
// yet stay in the menus, disabled (property "Verfuegbar" false).
#pragma once

#include "dnMainRegeln.h"
#include "dnQtPrompt.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class THistQMenu;
class TPlStatusBar;
class TRecentList;
class TSplashDlg;

// Settings section of the recent-projects list.
inline constexpr std::string_view cHstSektion = "Zuletzt";
// Filters of the project dialogs.
inline constexpr std::string_view cOeffnenFilter = "Drenova-Projekte|*.dnp|Flox-Projekte|*.flx";

class TMain : public QMainWindow {
    Q_OBJECT
  public:
    // Runs the whole start-up; CmdFile is the project file of the command line (GetCmdLineFile).
    explicit TMain(const std::string& CmdFile, QWidget* parent = nullptr);
    // Saves the settings and releases the project and the plan-view data.
    ~TMain() override;

    bool FForceSave = false; // a dialog changed the project since it was last saved or opened
    bool floxOK = false;     // the sibling program was found
    std::unique_ptr<TRecentList> FnHst;

    // Menus and commands.
    QMenu* miProjekt = nullptr;
    QMenu* miBearbeiten = nullptr;
    QMenu* miVorgaben = nullptr;
    QMenu* miHilfe = nullptr;
    QAction* actLaden = nullptr;
    QAction* actNeu = nullptr;
    QAction* actSpeichern = nullptr;
    QAction* actDruck = nullptr;
    QAction* actExit = nullptr;
    QAction* actWahl = nullptr;
    QAction* actSelRw = nullptr;
    QAction* actKonst = nullptr;
    QAction* actKompakt = nullptr;
    QAction* actHydroGeo = nullptr;
    QAction* actSchnitt = nullptr;
    QAction* actVDim = nullptr;
    QAction* actGrafik = nullptr;
    QAction* actAuftrag = nullptr;
    QAction* actVBem = nullptr;
    QAction* actNotizen = nullptr;
    QAction* actFlox = nullptr;
    QAction* actHilfe = nullptr;
    QAction* miSpeichernAls = nullptr;
    QAction* miLoeschen = nullptr;
    QAction* miEinstellungen = nullptr;
    QAction* miBrunnendaten = nullptr;
    QAction* miKWerte = nullptr;
    QAction* miAdressen = nullptr;
    QAction* miInhalt = nullptr;
    QAction* miFormel = nullptr;
    QAction* miPfade = nullptr;
    QAction* miInfo = nullptr;
    QToolBar* ToolBar = nullptr;
    TPlStatusBar* StBar = nullptr;

    // The project panel and the type panel.
    QFrame* PrjInfoPan = nullptr;
    QFrame* GwAPan = nullptr;
    QLabel* PrjNrLab = nullptr;
    QLabel* PrjTxtLab = nullptr;
    QLabel* PrjOrtLab = nullptr;
    QLabel* Date2Lab = nullptr;
    QLabel* DateiLab = nullptr;
    QLabel* GwTLab = nullptr;
    QLabel* BrTLab = nullptr;
    QLineEdit* PrjNr1Fld = nullptr;
    QLineEdit* PrjNr2Fld = nullptr;
    QLineEdit* PrjTxtFld = nullptr;
    QLineEdit* PrjOrtFld = nullptr;
    QLineEdit* Date2Fld = nullptr;
    QLineEdit* DateiFld = nullptr;
    QLineEdit* GwTFld = nullptr;
    QLineEdit* BrTFld = nullptr;
    QToolButton* TBEdAuftrag = nullptr;
    QToolButton* TBWahl2 = nullptr;

    QTimer Timer; // ends the splash phase
    QPointer<TSplashDlg> SplashDlg;

    // Project commands.
    void OeffnePrj();
    // Opens a project or Flox file; false (the error shown, the name out of the recent list) when
    // it could not be opened, the current project then stays.
    bool LadePrj(const std::string& FileName);
    void NeuesPrj();
    // Saves under the project's name, or asks for one; true only when the file was written.
    bool SpeicherePrj();
    void SpeicherePrjAls();
    void PrjLoeschen();
    // A new empty project (also after the project file was deleted).
    void InitPrj();
    // 1: the project panel and the type fields; 2: the installation label; 3: both.
    void ZeigePrjInfo(int What);
    void ZeigeDateiName();
    void AddHst(const std::string& FileName);
    void AddHstMenu();
    void HstItemClick(const std::string& FileName);
    void EdHstLstClick();
    // The plan-view window saved the project under a new name.
    void PrjGespeichert();

    // Edit commands, settings and help.
    bool WahlBrTGwT();
    void VBemEditieren();
    void NotizenEditieren();
    void FloxBearbeiten();
    void CheckFlox();
    // The order data; true (the panel shown again, the project changed) when they changed.
    bool EditAuftrag();
    // The configuration dialog; after confirmed changes the recent list's length and the fonts of
    // the graphics follow the settings.
    void Einstellungen();
    void UpdateActions();
    // "Hydrogeologie...": the dialog of the aquifer type; "Bodenaufbau...": the vertical section.
    void Hydrogeologie();
    // "Eingangswerte...": the compact input of all values.
    void Eingangswerte();
    void Bodenaufbau();
    // "Reichweite einstellen..." and "Optionen und Konstanten ..." on the open project.
    void EditRw();
    // "Vordimensionierung...": the deep-well dialog for installation types 1 to 3, the slot dialog
    // for type 4.
    void VDim();
    // Graphische Dimensionierung: the plan-view window.
    void Grafik();
    // The print dialog; a report title cleared or changed there counts as a change to save.
    void Drucken();
    void Konstanten();
    void ZeigeGwAPan();
    void ZeigeNotizenImg();
    void HilfeInhalt();
    void Formelsammlung();

    // Splash phase.
    void TimerEnde();
    void SetTimerSpeed(double x);
    void ShowSplash();
    void WMSplashEnde();

    // A second start handed over a file (empty: only to the front). The file is opened as by the
    // open command, with its save question, once no dialog of the program is open.
    void DateiUebergeben(const QString& FileName);
    // Files that arrived before the window could take them.
    void DateienUebergeben(const QStringList& Dateien);
    // Called after each handed-over file was dealt with (the test runs end the program there).
    std::function<void()> OnUebergabeFertig;

    // Whether the current project may be left; saves or asks as the rules say.
    bool ProjektVerlassen(TVerlassen Anlass);

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void ErzeugeOberflaeche();
    void FormCreate(const std::string& CmdFile);
    void FormActivate();
    void FormResize();
    // The smallest size at which the two panels and the toolbar show whole (after the dialog font).
    void SetzeMindestgroesse();
    void MonitorGewechselt();
    // Asks for a project file name to save under; false when cancelled.
    bool FrageSpeicherName(const std::string& Ordner, const std::string& Name, std::string& Gewaehlt);
    void VerarbeiteUebergaben();
    void LabelClick(QLabel* l);

    TQtPrompt FPrompt;
    std::unique_ptr<THistQMenu> FnHstMenu;
    QStringList FUebergaben;
    QTimer FUebergabeTimer;
    bool FInBefehl = false;
};

// Whether a command exists in this version of the program (false: shown, always disabled).
bool Verfuegbar(const QAction* a);
// Enables an available command; an unavailable one stays disabled.
void SetzeEnabled(QAction* a, bool enabled);
