/*
 * Builds the main window from tables of commands, menus and toolbar buttons and runs the program
 * around the one open project Prj, from start-up and splash to shut-down. Opening a project or
 * starting a new one first passes ProjektVerlassen, then replaces Prj, and ends with UpdateActions
 * and ZeigePrjInfo, which derive enabled states and panel texts from it. FForceSave and
 * Prj.Changed carry the need to save from the editing dialogs to ProjektVerlassen. FormCreate
 * loads settings, ini file and recent list in a fixed order; closeEvent and the destructor store
 * them. Files from a second start wait in a queue while a dialog is open.
 */
#include "dnMain.h"

#include "cmFormPosQt.h"
#include "cmHstLst.h"
#include "cmHstLstMenu.h"
#include "cmMathe.h"
#include "cmString.h"
#include "cmVCL.h"
#include "dnAboutDlg.h"
#include "dnAdrDlg.h"
#include "dnAuftragDlg.h"
#include "dnBrDlg.h"
#include "dnCfgDlg.h"
#include "dnEdHstLstDlg.h"
#include "dnFileDnv.h"
#include "dnFileFlox.h"
#include "dnIniFile.h"
#include "dnMainStart.h"
#include "dnMathe.h"
#include "dnPfadeDlg.h"
#include "grAbsenk.h"
#include "dnResDlg.h"
#include "dnSelGwTBrTDlg.h"
#include "dnSelRw.h"
#include "dnSplash.h"
#include "dnTxtDlg.h"
#include "hgGeoSchDlg.h"
#include "hgInfoDlg.h"
#include "hgKompDlg.h"
#include "hgGeoStndDlg.h"
#include "hgSchnittDlg.h"
#include "hgSelKDlg.h"
#include "grBasis.h"
#include "grEdObj.h"
#include "grMain.h"
#include "grSelObj.h"
#include "grMenueBef.h"
#include "grTypes.h"
#include "lexBasis.h"
#include "tbKonst.h"
#include "siVDimDlg.h"
#include "tbVDimDlg.h"
#include "plControls.h"
#include "plQStr.h"
#include "rep0.h"
#include "repAusgabe.h"
#include "repParam.h"
#include "repDlg.h"
#include "dnStart.h"

#include <filesystem>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <exception>

namespace {

// The splash phase lasts this long before SetTimerSpeed.
constexpr int cSplashMs = 4000;
// Help contexts.
constexpr int cHelpInhalt = 1;
constexpr int cHelpFloxSchichten = 148;
constexpr int cHstHelpCtx = 110;
constexpr int cHstDisplayWidth = 80;

// Set, with the value false, on actions whose window does not exist yet. An action without the
// property counts as available, so the usual case needs no entry.
constexpr const char* cVerfuegbarProp = "Verfuegbar";

// Makes a display field that cannot be edited or focused. A width of 0 leaves the size to the
// layout; a positive one fixes it.
QLineEdit* Feld(QWidget* parent, const char* name, int width)
{
    auto* f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(name));
    f->setReadOnly(true);
    f->setFocusPolicy(Qt::NoFocus);
    if (width > 0) f->setFixedWidth(width);
    return f;
}

// The tag stored here decides in LabelClick what a click does: 1 opens the order data, 2 the
// choice of well and surface, 3 a project. The click itself arrives through the event filter that
// ErzeugeOberflaeche installs on the labels.
QLabel* Label(QWidget* parent, const char* name, const QString& text, int tag)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setProperty(cTagProp, tag);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// One command of the main window: the member that holds its action, its name, caption, hint,
// toolbar image (-1: none), shortcuts ("; " between several), what it does, whether this version
// has its window, and the rule that enables it (a switch of TMainFreigabe; NurGwA: only for a
// groundwater lowering, other project kinds keep the state).
struct TBefehl {
    // A pointer to member instead of an action, so that the static table can both fill the members
    // of a window and find them again later in UpdateActions.
    QAction* TMain::*Aktion;
    const char* Name;
    const char* Text;
    std::string Hinweis;
    int Bild = -1;
    const char* Tasten = "";
    // The lambdas in the table capture nothing and receive the window as argument; that is what
    // lets them convert to a plain function pointer.
    void (*Befehl)(TMain&) = nullptr;
    bool Verfuegbar = true;
    // Null means no rule: UpdateActions then leaves the command's state alone.
    bool TMainFreigabe::*Freigabe = nullptr;
    bool NurGwA = false;
};

// The table is built at the first call, not at program load, so TBHintOf runs when the window is
// being made. Menues() and cWerkzeuge refer to the entries by the name text; whoever renames a
// command must change it there too.
const std::vector<TBefehl>& Befehle()
{
    // clang-format off
    static const std::vector<TBefehl> t = {
        // Project commands.
        {&TMain::actLaden, "actLaden", "Öffnen...", "", 0, "Ctrl+O", [](TMain& m) { m.OeffnePrj(); }},
        {&TMain::actNeu, "actNeu", "Neu", "", 7, "", [](TMain& m) { m.NeuesPrj(); }},
        {&TMain::actSpeichern, "actSpeichern", "Speichern", "", 8, "Ctrl+S", [](TMain& m) { m.SpeicherePrj(); }},
        {&TMain::miSpeichernAls, "miSpeichernAls", "Speichern unter...", "", -1, "", [](TMain& m) { m.SpeicherePrjAls(); }},
        {&TMain::miLoeschen, "miLoeschen", "Projekt löschen...", "", -1, "", [](TMain& m) { m.PrjLoeschen(); }, true,
         &TMainFreigabe::PrjLoeschen},
        {&TMain::actDruck, "actDruck", "Drucken...", TBHintOf("TBDruck"), 4, "Ctrl+P", [](TMain& m) { m.Drucken(); }},
        {&TMain::actExit, "actExit", "Beenden", "Drenova beenden", 9, "Alt+F4; Alt+X", [](TMain& m) { m.close(); }},
        // Edit commands.
        {&TMain::actWahl, "actWahl", "Brunnen/Oberfläche wählen...", "Wählen...", 2, "Ctrl+W", [](TMain& m) { m.WahlBrTGwT(); }},
        {&TMain::actSelRw, "actSelRw", "Reichweite einstellen...", TBHintOf("TBSelRw"), 55, "Ctrl+R", [](TMain& m) { m.EditRw(); }},
        {&TMain::actKonst, "actKonst", "Optionen und Konstanten ...", TBHintOf("TBKonst"), 22, "", [](TMain& m) { m.Konstanten(); }},
        {&TMain::actKompakt, "actKompakt", "Eingangswerte...", "Eingangswerte editieren", 3, "Ctrl+E", [](TMain& m) { m.Eingangswerte(); }},
        {&TMain::actHydroGeo, "actHydroGeo", "Hydrogeologie...", "hydrogeologische Daten editieren", 6, "Ctrl+H", [](TMain& m) { m.Hydrogeologie(); }},
        {&TMain::actSchnitt, "actSchnitt", "Bodenaufbau...", TBHintOf("TBSchnitt"), 30, "Ctrl+B", [](TMain& m) { m.Bodenaufbau(); }},
        {&TMain::actVDim, "actVDim", "Vordimensionierung...", "Vordimensionierung", 1, "Ctrl+V", [](TMain& m) { m.VDim(); }, true,
         &TMainFreigabe::VDim, true},
        {&TMain::actGrafik, "actGrafik", "Graphische Dimensionierung...", "Graphische Dimensionierung", 5, "Ctrl+G", [](TMain& m) { m.Grafik(); }, true,
         &TMainFreigabe::Grafik, true},
        {&TMain::actAuftrag, "actAuftrag", "Auftragsdaten...", "Bearbeiten...", -1, "", [](TMain& m) { m.EditAuftrag(); }},
        {&TMain::actVBem, "actVBem", "Vorbemerkung...", "", -1, "", [](TMain& m) { m.VBemEditieren(); }},
        {&TMain::actNotizen, "actNotizen", "Notizen...", TBHintOf("TBNotizen"), 10, "", [](TMain& m) { m.NotizenEditieren(); }},
        {&TMain::actFlox, "actFlox", "In Flox bearbeiten...", "In Flox bearbeiten...", 27, "", [](TMain& m) { m.FloxBearbeiten(); }},
        // Settings.
        {&TMain::miEinstellungen, "miEinstellungen", "Einstellungen...", "", -1, "", [](TMain& m) { m.Einstellungen(); }},
        {&TMain::miBrunnendaten, "miBrunnendaten", "Brunnendaten...", "", -1, "", [](TMain&) { ExecEdBrLstDlg(); }},
        // The soil catalogue in maintenance mode; its changes reach the settings file with the next save.
        {&TMain::miKWerte, "miKWerte", "k-Werte und Bodenarten...", "", -1, "", [](TMain&) { ExecSelKDlgVerwalten(); }},
        {&TMain::miAdressen, "miAdressen", "Adressen...", "", -1, "", [](TMain&) { VerwalteAdressen(); }},
        // Help.
        {&TMain::actHilfe, "actHilfe", "Hilfe", "Hilfe", 16, "", [](TMain& m) { m.HilfeInhalt(); }},
        {&TMain::miInhalt, "miInhalt", "Inhalt", "", -1, "", [](TMain& m) { m.HilfeInhalt(); }},
        {&TMain::miFormel, "miFormel", "Formelsammlung", "", -1, "", [](TMain& m) { m.Formelsammlung(); }},
        {&TMain::miPfade, "miPfade", "Pfade ...", "", -1, "", [](TMain& m) { if (ExecPfadeDlg()) m.CheckFlox(); }},
        {&TMain::miInfo, "miInfo", "Info / Service...", "", -1, "", [](TMain&) { ExecAboutDlg(); }},
    };
    // clang-format on
    return t;
}

// The main menu: the member that holds it, its name, caption and entries (command names, "-" a
// separator). The recent projects follow the project menu's entries (AddHstMenu).
struct TMenu {
    QMenu* TMain::*Menu;
    const char* Name;
    const char* Text;
    std::vector<const char*> Eintraege;
};

// The names listed here must occur in Befehle(). The lookup in ErzeugeOberflaeche compares text at
// run time, so the compiler does not notice a misspelt one; it would yield a null action.
const std::vector<TMenu>& Menues()
{
    static const std::vector<TMenu> t = {
        {&TMain::miProjekt,
         "miProjekt",
         "&Projekt",
         {"actLaden", "actNeu", "actSpeichern", "miSpeichernAls", "miLoeschen", "actDruck", "-", "actExit"}},
        {&TMain::miBearbeiten,
         "miBearbeiten",
         "&Bearbeiten",
         {"actWahl", "actSelRw", "actKonst", "actKompakt", "actHydroGeo", "actSchnitt", "actVDim",
          "actGrafik", "actFlox", "-", "actAuftrag", "actVBem", "actNotizen"}},
        {&TMain::miVorgaben,
         "miVorgaben",
         "&Vorgaben",
         {"miEinstellungen", "-", "miBrunnendaten", "miKWerte", "miAdressen"}},
        {&TMain::miHilfe, "miHilfe", "&Hilfe", {"miInhalt", "miFormel", "miPfade", "miInfo"}},
    };
    return t;
}

// The toolbar, left to right: command and the name of its button ("-": a separator).
constexpr std::pair<const char*, const char*> cWerkzeuge[] = {
    {"actExit", "TBExit"},
    {"actNeu", "TBNeu"},
    {"actLaden", "TBLaden"},
    {"actSpeichern", "TBSpeichern"},
    {"-", ""},
    {"actWahl", "TBWahl1"},
    {"actSelRw", "TBSelRw"},
    {"actKompakt", "TBKompakt"},
    {"actHydroGeo", "TBHydroGeo"},
    {"actSchnitt", "TBSchnitt"},
    {"actVDim", "TBVDim"},
    {"actGrafik", "TBGrafik"},
    {"actNotizen", "TBNotizen"},
    {"actKonst", "TBKonst"},
    {"-", ""},
    {"actFlox", "TBFlox"},
    {"-", ""},
    {"actDruck", "TBDruck"},
    {"-", ""},
    {"actHilfe", "TBHilfe"},
};

} // namespace

bool Verfuegbar(const QAction* a)
{
    const QVariant v = a->property(cVerfuegbarProp);
    return !v.isValid() || v.toBool();
}

// The way for enabling rules to switch a command: one marked as unavailable stays disabled even
// when its rule says true. A null action is passed over.
void SetzeEnabled(QAction* a, bool enabled)
{
    if (a) a->setEnabled(enabled && Verfuegbar(a));
}

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------

TMain::TMain(const std::string& CmdFile, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Main"));
    // The widgets have to exist first, since FormCreate puts glyphs, tool tips, position and
    // project data on them.
    ErzeugeOberflaeche();
    FormCreate(CmdFile);
}

void TMain::ErzeugeOberflaeche()
{
    resize(900, 600);

    // Commands, menus and toolbar from their tables.
    for (const TBefehl& b : Befehle()) {
        auto* a = new QAction(Q(b.Text), this);
        a->setObjectName(QLatin1String(b.Name));
        if (!b.Hinweis.empty()) a->setToolTip(Q(b.Hinweis));
        if (b.Bild >= 0) a->setProperty(cImageIndexProp, b.Bild);
        // listFromString splits at "; ", so "Alt+F4; Alt+X" gives the action two shortcuts, the
        // first being the primary one.
        if (*b.Tasten) a->setShortcuts(QKeySequence::listFromString(QLatin1String(b.Tasten)));
        // Commands whose windows this version does not have yet stay disabled.
        if (!b.Verfuegbar) {
            a->setProperty(cVerfuegbarProp, false);
            a->setEnabled(false);
        }
        if (b.Befehl) connect(a, &QAction::triggered, this, [this, f = b.Befehl] { f(*this); });
        // The member is filled here, before the menus, the toolbar and the two setDefaultAction
        // calls below read it.
        this->*b.Aktion = a;
    }
    // Finds an action by command name. string_view compares the characters; comparing the two char
    // pointers would depend on whether equal literals share an address.
    auto aktion = [this](std::string_view name) -> QAction* {
        for (const TBefehl& b : Befehle())
            if (name == b.Name) return this->*b.Aktion;
        return nullptr;
    };

    QMenuBar* mb = menuBar();
    for (const TMenu& m : Menues()) {
        QMenu* menu = mb->addMenu(Q(m.Text));
        menu->setObjectName(QLatin1String(m.Name));
        for (const char* e : m.Eintraege) {
            if (std::string_view(e) == "-")
                menu->addSeparator();
            else
                menu->addAction(aktion(e));
        }
        // Opening a menu ends the splash phase.
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (SplashDlg) TimerEnde();
        });
        this->*m.Menu = menu;
    }
    // A selected top-level item is drawn in the program's selection colour.
    mb->setStyleSheet(QStringLiteral("QMenuBar::item:selected { background: #99D1FF; color: black; }"));

    ToolBar = addToolBar(QStringLiteral("Werkzeuge"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const auto& [befehl, knopf] : cWerkzeuge) {
        if (std::string_view(befehl) == "-") {
            ToolBar->addSeparator();
            continue;
        }
        QAction* a = aktion(befehl);
        ToolBar->addAction(a);
        if (QWidget* w = ToolBar->widgetForAction(a)) w->setObjectName(QLatin1String(knopf));
    }

    // Panels.
    auto* zentrale = new QWidget(this);
    zentrale->setObjectName(QStringLiteral("Zentrale"));
    setCentralWidget(zentrale);

    PrjInfoPan = new QFrame(zentrale);
    PrjInfoPan->setObjectName(QStringLiteral("PrjInfoPan"));
    PrjInfoPan->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(PrjInfoPan);
    g->setContentsMargins(14, 12, 14, 12);
    g->setHorizontalSpacing(10);
    PrjNrLab = Label(PrjInfoPan, "PrjNrLab", QStringLiteral("Projekt"), 1);
    PrjTxtLab = Label(PrjInfoPan, "PrjTxtLab", QStringLiteral("Beschreibung"), 1);
    PrjOrtLab = Label(PrjInfoPan, "PrjOrtLab", QStringLiteral("Bauort"), 1);
    Date2Lab = Label(PrjInfoPan, "Date2Lab", QStringLiteral("Bearbeitet"), 1);
    DateiLab = Label(PrjInfoPan, "DateiLab", QStringLiteral("Datei"), 3);
    PrjNr1Fld = Feld(PrjInfoPan, "PrjNr1Fld", 110);
    PrjNr2Fld = Feld(PrjInfoPan, "PrjNr2Fld", 0);
    PrjTxtFld = Feld(PrjInfoPan, "PrjTxtFld", 0);
    PrjOrtFld = Feld(PrjInfoPan, "PrjOrtFld", 0);
    Date2Fld = Feld(PrjInfoPan, "Date2Fld", 110);
    DateiFld = Feld(PrjInfoPan, "DateiFld", 0);
    DateiFld->setMinimumWidth(380);
    TBEdAuftrag = new QToolButton(PrjInfoPan);
    TBEdAuftrag->setObjectName(QStringLiteral("TBEdAuftrag"));
    // The button follows the action from here on: its click triggers actAuftrag, and it is
    // disabled together with it.
    TBEdAuftrag->setDefaultAction(actAuftrag);
    TBEdAuftrag->setToolButtonStyle(Qt::ToolButtonIconOnly);
    TBEdAuftrag->setAutoRaise(true);
    g->addWidget(PrjNrLab, 0, 0);
    g->addWidget(PrjNr1Fld, 0, 1);
    g->addWidget(PrjNr2Fld, 0, 2);
    g->addWidget(TBEdAuftrag, 0, 3);
    g->addWidget(PrjTxtLab, 1, 0);
    g->addWidget(PrjTxtFld, 1, 1, 1, 2);
    g->addWidget(PrjOrtLab, 2, 0);
    g->addWidget(PrjOrtFld, 2, 1, 1, 2);
    g->addWidget(Date2Lab, 3, 0);
    g->addWidget(Date2Fld, 3, 1);
    g->addWidget(DateiLab, 4, 0);
    g->addWidget(DateiFld, 4, 1, 1, 2);

    GwAPan = new QFrame(zentrale);
    GwAPan->setObjectName(QStringLiteral("GwAPan"));
    GwAPan->setFrameShape(QFrame::StyledPanel);
    auto* h = new QGridLayout(GwAPan);
    h->setContentsMargins(14, 12, 14, 12);
    h->setHorizontalSpacing(10);
    GwTLab = Label(GwAPan, "GwTLab", QStringLiteral("Oberfläche"), 2);
    BrTLab = Label(GwAPan, "BrTLab", QStringLiteral("Absenkung"), 2);
    GwTFld = Feld(GwAPan, "GwTFld", 0);
    BrTFld = Feld(GwAPan, "BrTFld", 0);
    TBWahl2 = new QToolButton(GwAPan);
    TBWahl2->setObjectName(QStringLiteral("TBWahl2"));
    TBWahl2->setDefaultAction(actWahl);
    TBWahl2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    TBWahl2->setAutoRaise(true);
    h->addWidget(GwTLab, 0, 0);
    h->addWidget(GwTFld, 0, 1);
    h->addWidget(TBWahl2, 0, 2, 2, 1);
    h->addWidget(BrTLab, 1, 0);
    h->addWidget(BrTFld, 1, 1);
    // Both panels share the label column and the width of the wider one, so that their fields line up.
    int labelBreite = 0;
    // The widest of the seven labels sets the column: if the hints range from 50 to 85 pixels, the
    // labels in both panels become 85 wide. One loop has to finish measuring before the next one
    // fixes the widths.
    for (QLabel* l : {PrjNrLab, PrjTxtLab, PrjOrtLab, Date2Lab, DateiLab, GwTLab, BrTLab})
        labelBreite = std::max(labelBreite, l->sizeHint().width());
    for (QLabel* l : {PrjNrLab, PrjTxtLab, PrjOrtLab, Date2Lab, DateiLab, GwTLab, BrTLab})
        l->setFixedWidth(labelBreite);
    // Read after the labels are fixed, because their width goes into the size hints. FormResize
    // relies on the result: both panels have the same fixed width, so one left edge centres them
    // both.
    const int w = std::max(PrjInfoPan->sizeHint().width(), GwAPan->sizeHint().width());
    PrjInfoPan->setFixedSize(w, PrjInfoPan->sizeHint().height());
    GwAPan->setFixedSize(w, GwAPan->sizeHint().height());
    // A QLabel has no clicked signal, so the window watches the labels' mouse events itself.
    for (QLabel* l : {PrjNrLab, PrjTxtLab, PrjOrtLab, Date2Lab, DateiLab, GwTLab, BrTLab})
        l->installEventFilter(this);

    StBar = new TPlStatusBar(this);
    StBar->setObjectName(QStringLiteral("StBar"));
    StBar->SetPanelWidths({170, 170, 40, 40, 1, 300});
    setStatusBar(StBar);

    // The interval doubles as a flag: FormCreate sets it to 0 when no splash is wanted and later
    // reads it back to choose between the two ways to start.
    Timer.setInterval(cSplashMs);
    connect(&Timer, &QTimer::timeout, this, [this] { TimerEnde(); });
    // Fires once per start; VerarbeiteUebergaben starts it again as long as a file has to wait.
    FUebergabeTimer.setSingleShot(true);
    connect(&FUebergabeTimer, &QTimer::timeout, this, [this] { VerarbeiteUebergaben(); });
}

void TMain::FormCreate(const std::string& CmdFile)
{
    // The steps of this method build on one another: the paths come before the ini file, the ini
    // file before the settings and the window position, the settings before the recent list, and
    // the list before the choice of the start file.
    SetzePfade(S(QCoreApplication::applicationDirPath()), EigeneDateienDir());
    GetMonitorScale(this, ScreenScale, ScreenScalePct);
    // Owned by the application object, so it is not deleted along with this window.
    if (!ResDlg) new TResDlg(qApp);
    ScreenPPI = MonitorPPI(this);
    // At 96 PPI the dialogs use size 9, at 144 PPI size 11; exactly 120 still gives 9.
    // MonitorGewechselt applies the same limit.
    DlgFontSize = ScreenPPI > 120 ? 11 : 9;

    // Plain code asks through real message boxes and saves through the desktop's file dialog.
    SetPrompt(&FPrompt);
    // The editing engine's choice among objects and its measured distances.
    FPrompt.Auswahl = ExecSelObjDlg;
    SetAbstandAnzeige([](double Wert, const std::string& Txt) { ExecInfoDlgAbstand(Wert, Q(Txt)); });
    SetEigeneDateienDirFunc([] { return EigeneDateienDir(); });
    SetSpeicherDialog([this](const std::string& Ordner, const std::string& Name, std::string_view,
                             std::string& Gewaehlt) { return FrageSpeicherName(Ordner, Name, Gewaehlt); });
    // Reports measure in the report font and end in the preview window or on the printer; their
    // explanatory texts come from the print-text file, which the program brings along.
    InstallRepAusgabe();
    SetParamDruck(repParamVar);
    StelleDruckTextBereit();

    try {
        OeffneCfgIni(IniFN);
    }
    catch (const EDateiFehler& e) {
        LogFehler(e.Ursache());
        // An existing file that could not be taken in must not be replaced by the defaults at
        // shut-down: the ini object then has no file, and saving it reports the failure.
        CfgIni = TMemIniFile();
        std::error_code ec;
        // exists() returns false for a missing file and also when the check itself fails. Testing
        // ec tells the two apart: the object gets its file name back just when the file is known
        // to be absent, and can then create it.
        if (!std::filesystem::exists(IniFN, ec) && !ec) CfgIni.Rename(IniFN, false);
    }

    ResDlg->setTBImageLst(ToolBar);
    SetSpeedBtnGlyph(TBEdAuftrag, *ResDlg->myImageLst, 11);
    SetSpeedBtnGlyph(TBWahl2, *ResDlg->myImageLst, 2);
    SetHelpFile(Q(HelpFN));

    for (QLabel* l : {PrjNrLab, PrjTxtLab, PrjOrtLab, Date2Lab})
        l->setToolTip(QStringLiteral("Zum Bearbeiten klicken"));
    DateiLab->setToolTip(QStringLiteral("Klicken, um ein Projekt zu laden"));
    GwTLab->setToolTip(actWahl->toolTip());
    BrTLab->setToolTip(actWahl->toolTip());

    // Settings: a missing file is created with the defaults; unreadable ones leave the defaults.
    const auto melde = [](const std::string& text) { ErrorMsg(Q(text)); };
    try {
        LadeCfgBeimStart(Cfg, PrjDirVorgabe, melde);
        SetzeDruckTextDateien(Cfg.Druck.Kuerzel);
    }
    catch (const EDateiFehler& e) {
        LogFehler(e.Ursache());
        // The exception may leave Cfg half filled, so it is reset as a whole; the project folder
        // is then set from the default found with the paths.
        Cfg.Init();
        Cfg.Opt.PrjDir = PrjDirVorgabe;
        melde(IniFehlerText(IniFN));
    }

    if (Cfg.Opt.ZeigeSplash) {
        PrjInfoPan->hide();
        GwAPan->hide();
        ToolBar->hide();
        Timer.start();
    }
    else {
        // Interval 0 marks a start without splash. The panels are not hidden in this case.
        Timer.setInterval(0);
    }

    if (LoadFormPos(this, &CfgIni, MonitorSizeStr(frameGeometry()), "Main"))
        KeepOnPrimaryMonitor(this);
    else
        PlaceFormAt(this, 100, 100);
    SetDlgStyle(this);
    SetzeMindestgroesse();
    setWindowTitle(Q(cProgCaption));
    QApplication::setApplicationName(Q(cProgName));
    FForceSave = false;

    CheckFlox();
    // Halves the splash interval from 4000 to 2000 ms. An interval of 0 stays 0, so the flag
    // survives the call.
    SetTimerSpeed(2.0);

    // The capacity comes from Cfg, so the settings must be loaded by now. With a list in use, its
    // entries are read before it is attached to the project menu.
    FnHst = std::make_unique<TRecentList>(Cfg.Opt.FnHist, cHstDisplayWidth, cHstHelpCtx, &CfgIni);
    if (FnHst->useHistList()) {
        FnHst->LoadFromIni(cHstSektion);
        FnHstMenu = std::make_unique<THistQMenu>(miProjekt);
        FnHst->SetMenu(FnHstMenu.get());
        FnHst->SetOnHistItemClick([this](THistMenu*, const std::string& fn) { HstItemClick(fn); });
        miProjekt->addSeparator();
        AddHstMenu();
    }
    // Chosen while the recent list is at hand, but loaded further down, once the project and
    // graphic objects exist.
    const std::string startDatei = StartDatei(CmdFile, Cfg.Opt.LadeLetztes, FnHst.get());
    // The flag is read before the timer stops. Stopping it keeps the time needed to load a project
    // from counting as splash time; it starts afresh once everything is ready.
    const bool splash = Timer.interval() != 0;
    Timer.stop();

    ErzeugePrjUndGrafik();
    // Sets the functions for the empty project, in case no start file follows; LadePrj calls it
    // again for the project it has read.
    WaehleAbsenkFunktionen();
    if (!startDatei.empty()) LadePrj(startDatei);
    UpdateActions();
    ZeigePrjInfo(3);

    if (splash) {
        Timer.start();
        ShowSplash();
    }
    else {
        // Without a splash the end of the phase runs at once, which also centres the two panels.
        TimerEnde();
    }
    PruefeLnRARe = true;
}

TMain::~TMain()
{
    // Both timers stop first, so that neither the splash end nor a waiting file can run while the
    // parts below are being taken down.
    Timer.stop();
    FUebergabeTimer.stop();
    delete SplashDlg.data();
    SpeichereCfgInIni(Cfg, [](const std::string& text) { ErrorMsg(Q(text)); });
    // Follows the settings, so that they are written out together with what closeEvent left in
    // CfgIni, such as the window position.
    CfgIni.UpdateFile();
    FreigebenPrjUndGrafik();
    // The list was given a pointer to the menu object through SetMenu, so it goes before the menu.
    FnHst.reset();
    FnHstMenu.reset();
    SetSpeicherDialog(nullptr);
    // Clears the hook just when it still points to this window's member; a prompt set by other
    // code in the meantime stays in force.
    if (&Prompt() == &FPrompt) SetPrompt(nullptr);
    SetAbstandAnzeige(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Window events
// ---------------------------------------------------------------------------------------------

bool TMain::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        FormActivate();
        break;
    case QEvent::Show:
        // windowHandle() is null until Qt has created the native window, so the connection waits
        // for Show. Show comes again after hiding or minimising; UniqueConnection then prevents a
        // second connection, which would run MonitorGewechselt twice. It works with a member
        // function, not with a lambda.
        if (QWindow* w = windowHandle())
            connect(w, &QWindow::screenChanged, this, &TMain::MonitorGewechselt, Qt::UniqueConnection);
        break;
    default:
        break;
    }
    return QMainWindow::event(e);
}

void TMain::FormActivate()
{
    // Needs Cfg, which FormCreate has loaded before the window can be activated. Later activations
    // find the lexicon there and skip this.
    if (Lexikon == nullptr) InitLexikon(Cfg.Druck.Kuerzel);
    // A QToolButton copies text and icon from its default action, and does so again when that
    // action changes. Text and glyph are therefore set anew at each activation.
    TBEdAuftrag->setText({});
    TBWahl2->setText({});
    SetSpeedBtnGlyph(TBEdAuftrag, *ResDlg->myImageLst, 11);
    SetSpeedBtnGlyph(TBWahl2, *ResDlg->myImageLst, 2);
}

void TMain::MonitorGewechselt()
{
    // The font size is set before SetDlgStyle and the toolbar images before SetzeMindestgroesse,
    // since the toolbar's width enters the minimum. FormActivate then renews the glyphs of the two
    // edit buttons, which the toolbar does not cover.
    DlgFontSize = MonitorPPI(this) > 120 ? 11 : 9;
    ResDlg->setTBImageLst(ToolBar);
    SetDlgStyle(this);
    SetzeMindestgroesse();
    FormActivate();
    update();
}

void TMain::SetzeMindestgroesse()
{
    // A margin around the panels as wide as the gap between them.
    constexpr int cRand = 20;
    // With a panel 600 wide and a toolbar of 560, w is max(640, 560) = 640. Panels 180 and 80 high
    // give h = 180 + 20 + 80 + 40 = 320. The gap of 20 has to match the one in FormResize.
    const int w = std::max(PrjInfoPan->width() + 2 * cRand, ToolBar->sizeHint().width());
    const int h = PrjInfoPan->height() + cRand + GwAPan->height() + 2 * cRand;
    centralWidget()->setMinimumSize(w, h);
}

void TMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TMain::FormResize()
{
    const QWidget* z = centralWidget();
    // The window can be resized before ErzeugeOberflaeche has set the central widget.
    if (!z) return;
    // Centres the two panels as one block: in a height of 560, panels of 180 and 80 with the gap
    // of 20 leave 280, so the first starts at 140 and the second at 140 + 180 + 20 = 340. A window
    // that is too small gives negative values, which become 0, so that the upper left corner stays
    // visible.
    const int top = (z->height() - (PrjInfoPan->height() + 20 + GwAPan->height())) / 2;
    const int left = (z->width() - PrjInfoPan->width()) / 2;
    PrjInfoPan->move(std::max(0, left), std::max(0, top));
    GwAPan->move(PrjInfoPan->x(), PrjInfoPan->y() + PrjInfoPan->height() + 20);
    if (SplashDlg) {
        // The splash is a window of its own without a parent, so it is placed in screen
        // coordinates from the frame of the main window, 20 pixels below its centre.
        const QRect f = frameGeometry();
        SplashDlg->move(f.left() + (f.width() - SplashDlg->width()) / 2,
                        f.top() + (f.height() - SplashDlg->height()) / 2 + 20);
    }
}

bool TMain::eventFilter(QObject* o, QEvent* e)
{
    // The type is tested before the cast, since other events are no QMouseEvent. Returning true
    // ends the event here; what is not a left click on a label goes on to the base class.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (auto* l = qobject_cast<QLabel*>(o)) {
            LabelClick(l);
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void TMain::LabelClick(QLabel* l)
{
    switch (l->property(cTagProp).toInt()) {
    case 1:
        if (actAuftrag->isEnabled()) actAuftrag->trigger();
        break;
    case 2:
        WahlBrTGwT();
        break;
    case 3:
        OeffnePrj();
        break;
    default:
        break;
    }
}

void TMain::closeEvent(QCloseEvent* e)
{
    // False means that the project must stay open, and ignore() then keeps the window. The
    // position is stored before that is tested, so it is kept after a cancelled close too, while
    // the recent list takes the project on a real close.
    const bool schliessen = ProjektVerlassen(TVerlassen::Schliessen);
    SaveFormPos(this, &CfgIni, MonitorSizeStr(frameGeometry()), "Main");
    if (!schliessen) {
        e->ignore();
        return;
    }
    if (!Prj.FN.empty() && FnHst) {
        FnHst->AddItem(Prj.FN);
        FnHst->SaveToIni(cHstSektion);
    }
    delete SplashDlg.data();
    e->accept();
}

// ---------------------------------------------------------------------------------------------
// Splash phase
// ---------------------------------------------------------------------------------------------

void TMain::SetTimerSpeed(double x)
{
    // x is a speed: 2 turns 4000 ms into 2000, 0.5 into 8000, and 0 is not allowed. The new
    // interval replaces the old one, so repeated calls multiply.
    Timer.start();
    if (x != 1) Timer.setInterval(static_cast<int>(Round(Timer.interval() / x)));
}

void TMain::ShowSplash()
{
    auto* s = new TSplashDlg();
    s->OnImageClick = [this] { WMSplashEnde(); };
    // Assigned before FormResize, because that method places the splash through this member;
    // show() comes last, so that it appears in its place.
    SplashDlg = s;
    FormResize();
    s->show();
}

void TMain::WMSplashEnde()
{
    // Called from the click handler of the splash itself. It just shortens the running timer, so
    // TimerEnde removes the splash after the handler has returned.
    Timer.setInterval(1);
}

void TMain::TimerEnde()
{
    // May run more than once, since the timer, an opened menu, the help command and a start
    // without splash lead here; a second run finds no splash and changes nothing visible.
    // deleteLater leaves the deletion to the event loop, and clearing the member first keeps
    // FormResize from moving a splash that is on its way out.
    Timer.stop();
    if (SplashDlg) {
        SplashDlg->deleteLater();
        SplashDlg = nullptr;
    }
    PrjInfoPan->show();
    GwAPan->show();
    ToolBar->show();
    FormResize();
}

// ---------------------------------------------------------------------------------------------
// Project commands
// ---------------------------------------------------------------------------------------------

bool TMain::ProjektVerlassen(TVerlassen Anlass)
{
    // Collects the window's state and hands question and saving as callbacks to the free function
    // of the same name, which decides. True means the project may be left. The leading :: is
    // needed, because the bare name would find this method.
    TVerlassenAktionen a;
    a.Frage = [] { return AskMsg(Q(cFrageGeaendert), mbYesNoCancel); };
    a.Speichern = [this] { return SpeicherePrj(); };
    return ::ProjektVerlassen(Anlass, Prj.Changed, FForceSave, !Prj.FN.empty(), a);
}

bool TMain::FrageSpeicherName(const std::string& Ordner, const std::string& Name, std::string& Gewaehlt)
{
    // The dialog object is shared through ResDlg, so its fields are filled anew instead of relying
    // on the last use. Gewaehlt is written on success alone; after a cancel the caller's string is
    // unchanged.
    TPlFileDialog& d = ResDlg->SaveDlg;
    d.Filter = Q(cDnvFilter);
    d.FilterIndex = 1;
    d.DefaultExt = QStringLiteral("dnp");
    d.InitialDir = Q(Ordner);
    d.FileName = Q(Name);
    // Typing "bau.txt" gives "bau.dnp". If that file exists, the dialog returns with "bau.dnp";
    // confirming it makes both names equal, and the loop ends. A filter other than the first
    // counts as a cancel.
    for (;;) {
        if (!d.Execute() || d.FilterIndex != 1) return false;
        const std::string gewaehlt = Trim(S(d.FileName));
        if (gewaehlt.empty()) return false;
        const std::string dnp = ChangeExt(gewaehlt, "dnp");
        // A name typed with another extension is saved as .dnp: when that file exists, the dialog
        // comes again with it, so that its overwrite question concerns the file really written.
        if (dnp != gewaehlt && FileOk(dnp)) {
            d.FileName = Q(dnp);
            continue;
        }
        Gewaehlt = dnp;
        return true;
    }
}

bool TMain::LadePrj(const std::string& Name)
{
    // The project is known by its absolute name (recent list, panel, status bar).
    const std::string FileName = AbsoluterDateiname(Name, S(QDir::currentPath()));
    const std::string altFN = Prj.FN;
    // A copy for the call, so that FileName stays available for finding the entry in the recent
    // list afterwards.
    std::string fn = FileName;
    const bool ok = OeffnePrjDatei(fn);
    if (ok) {
        DruckInfo.SetValues(Prj.FN, Prj.getPrjInfo(), "");
        // The water-level functions of the read project's computation case.
        WaehleAbsenkFunktionen();
    }
    if (!ok) {
        // A failed load gives the project its former name back, and the unreadable file leaves the
        // recent list. Entering a loaded file in the list is left to the callers, such as
        // OeffnePrj.
        Prj.FN = altFN;
        if (FnHst) {
            FnHst->DeleteItem(FileName);
            if (Name != FileName) FnHst->DeleteItem(Name); // an entry of an older start
            FnHst->SaveToIni(cHstSektion);
        }
        AddHstMenu();
    }
    ZeigePrjInfo(3);
    FForceSave = false;
    return ok;
}

void TMain::OeffnePrj()
{
    // Asked before the file dialog appears; a refusal leaves the project untouched.
    if (!ProjektVerlassen(TVerlassen::Oeffnen)) return;
    TPlFileDialog& d = ResDlg->OpenDlg;
    d.Filter = Q(cOeffnenFilter);
    d.InitialDir = Q(Cfg.GetWorkDir(Prj.FN));
    // The open dialog is shared and remembers its filter, so the preset pattern follows the filter
    // used last: index 2 gives *.flx, another index *.dnp.
    d.FileName = d.FilterIndex == 2 ? QStringLiteral("*.flx") : QStringLiteral("*.dnp");
    if (!d.Execute()) return;
    if (LadePrj(S(d.FileName))) {
        AddHst(Prj.FN);
        UpdateActions();
        ZeigePrjInfo(3);
    }
}

void TMain::HstItemClick(const std::string& FileName)
{
    if (!ProjektVerlassen(TVerlassen::Oeffnen)) return;
    // The project being left is entered now, because LadePrj replaces Prj.FN.
    FnHst->AddItem(Prj.FN);
    if (LadePrj(FileName)) {
        AddHst(FileName);
        UpdateActions();
        ZeigePrjInfo(3);
    }
}

void TMain::NeuesPrj()
{
    if (!ProjektVerlassen(TVerlassen::Neu)) return;
    FForceSave = false;
    // Takes the old file name while Prj still has it; InitPrj then replaces the project.
    AddHst(Prj.FN);
    InitPrj();
    ZeigeGwAPan();
}

void TMain::InitPrj()
{
    // Replaces the project without a question: NeuesPrj has asked before, and PrjLoeschen has just
    // removed the file. The data come first, since functions, commands and panel are all derived
    // from them.
    NeuesPrjDaten();
    WaehleAbsenkFunktionen();
    DruckInfo.SetValues("", "", "");
    UpdateActions();
    ZeigePrjInfo(3);
    FForceSave = false;
}

bool TMain::SpeicherePrj()
{
    // A project without a name gets one from the dialog, which starts in the project folder if
    // that exists and in the user's document folder otherwise. False stands for a cancelled dialog
    // as well as for a failed write, so ProjektVerlassen does not take either for saved.
    std::string fn = Prj.FN;
    if (fn.empty()) {
        const std::string start = DirOk(Cfg.Opt.PrjDir) ? Cfg.Opt.PrjDir : EigeneDateienDir();
        if (!FrageSpeicherName(start, {}, fn)) return false;
    }
    // Compared before writing, because afterwards the project carries the new name and the
    // difference would be lost.
    const bool neuerName = fn != Prj.FN;
    if (!SpeicherePrjDatei(fn)) return false;
    Date2Fld->setText(Q(Prj.Auftr.Editiert));
    FForceSave = false;
    if (neuerName) {
        DruckInfo.SetValues(Prj.FN, Prj.getPrjInfo(), "");
        UpdateActions();
        ZeigeDateiName();
    }
    return true;
}

void TMain::SpeicherePrjAls()
{
    if (Prj.FN.empty()) {
        SpeicherePrj();
        return;
    }
    std::string neu;
    if (!FrageSpeicherName(FilePathOf(Prj.FN), Prj.FN, neu)) return;
    // Choosing the project's own file ends here without writing; SpeicherePrj is the way to save
    // under the present name.
    if (TRecentList::SameFileName(neu, Prj.FN)) return;
    // The project takes the new name only once it is written there; a failed write leaves the
    // name, the recent list and the panel as they were.
    if (!SpeicherePrjDatei(neu)) return;
    Date2Fld->setText(Q(Prj.Auftr.Editiert));
    FForceSave = false;
    DruckInfo.SetValues(Prj.FN, Prj.getPrjInfo(), "");
    AddHst(neu);
    ZeigeDateiName();
    UpdateActions();
}

void TMain::PrjLoeschen()
{
    if (Prj.FN.empty()) return;
    const QString fn = Q(Prj.FN);
    if (YesNoMsg(
            QStringLiteral("Möchten Sie die Datei \"%1\" wirklich in den Papierkorb verschieben?").arg(fn)) !=
        mrYes)
        return;
    // FOF_ALLOWUNDO asks for the recycle bin instead of final deletion, as the question promised.
    // If it fails, project and recent list stay as they are.
    if (!ShellDeleteFile(fn, FOF_ALLOWUNDO)) {
        ErrorMsg(QStringLiteral("Die Datei %1 konnte nicht gelöscht werden.").arg(fn));
        return;
    }
    // Has to precede InitPrj, since Prj.FN is the key to the entry. FnHst exists from FormCreate
    // to the destructor, so commands may use it directly.
    FnHst->DeleteItem(Prj.FN);
    FnHst->SaveToIni(cHstSektion);
    AddHstMenu();
    InitPrj();
}

void TMain::ZeigePrjInfo(int What)
{
    // What selects the part: 1 the text fields, 2 the caption that depends on the well type, 3
    // both. The status bar is renewed in each case. Type 7 is labelled Förderung, other types
    // Absenkung.
    if (What == 1 || What == 3) {
        const TAuftr& a = Prj.Auftr;
        PrjNr1Fld->setText(Q(a.Abt));
        PrjNr2Fld->setText(Q(a.PrjNr));
        PrjTxtFld->setText(Q(a.BauVorh[0]));
        PrjOrtFld->setText(Q(a.BauOrt[0]));
        Date2Fld->setText(Q(a.Editiert));
        ZeigeDateiName();
        BrTFld->setText(Q(BrTNameOf(Prj.Opt.BrT)));
        GwTFld->setText(Q(GwTNameOf(Prj.GwL.GwT)));
    }
    if (What == 2 || What == 3)
        BrTLab->setText(Prj.Opt.BrT == 7 ? QStringLiteral("Förderung") : QStringLiteral("Absenkung"));
    ShowPrjStatus(StBar, 6, Prj.GwL.GwT, Prj.Opt.BrT, Prj.Opt.mitNN, Prj.Opt.mitEE, Prj.FN);
}

void TMain::ZeigeDateiName()
{
    const std::string kurz = KurzPfad(RemoveExt(Prj.FN), 44, true);
    DateiFld->setText(Q(kurz));
    // The shortened path, at most 44 characters are asked for, is recognised by the dots it
    // contains. Then the tool tip shows the full name; otherwise an empty text removes the tip of
    // an earlier project.
    const bool gekuerzt = kurz.find("..\\") != std::string::npos || kurz.find("../") != std::string::npos;
    DateiFld->setToolTip(gekuerzt ? Q(Prj.FN) : QString());
    ShowPrjStatus(StBar, 5, Prj.GwL.GwT, Prj.Opt.BrT, Prj.Opt.mitNN, Prj.Opt.mitEE, Prj.FN);
}

void TMain::AddHst(const std::string& FileName)
{
    if (!FnHst) return;
    FnHst->AddItem(FileName);
    AddHstMenu();
}

void TMain::AddHstMenu()
{
    // Can be called after any change of the list. An empty or switched-off list adds nothing, and
    // once the entry miEdHstLst is in the menu the loop returns, so separator and entry are added
    // a single time.
    if (!FnHst || !FnHst->useHistList() || FnHst->Count() == 0) return;
    for (QAction* a : miProjekt->actions())
        if (a->objectName() == QLatin1String("miEdHstLst")) return;
    miProjekt->addSeparator();
    QAction* a = miProjekt->addAction(QStringLiteral("Projektliste verwalten"));
    a->setObjectName(QStringLiteral("miEdHstLst"));
    connect(a, &QAction::triggered, this, [this] { EdHstLstClick(); });
}

void TMain::EdHstLstClick()
{
    if (!ExecEdHstLstDlg(*FnHst, Prj.FN)) return;
    FnHst->RemoveItems();
    FnHst->AddMenuItems();
    AddHstMenu();
}

void TMain::PrjGespeichert()
{
    // Runs while the graphic dialog is still open, through the callback GrfPrjGespeichert that
    // Grafik() sets; it therefore updates just the file field and the list.
    DateiFld->setText(Q(Prj.FN));
    if (!FnHst) return;
    FnHst->AddItem(Prj.FN);
    FnHst->SaveToIni(cHstSektion);
    AddHstMenu();
}

// ---------------------------------------------------------------------------------------------
// Edit commands, help
// ---------------------------------------------------------------------------------------------

bool TMain::WahlBrTGwT()
{
    if (Prj.Opt.PrjArt != 0) return false;
    // The dialog is handed the project's own fields, so the old types must be kept first;
    // TypWahlFolgen needs both old and new to adapt the other data.
    const std::uint8_t altBrT = Prj.Opt.BrT;
    const std::uint8_t altGwT = Prj.GwL.GwT;
    if (!ExecSelGwTBrTDlg(Prj.Opt.BrT, Prj.GwL.GwT, static_cast<std::uint8_t>(Prj.Opt.PrjArt))) return false;
    TypWahlFolgen(Prj, altBrT, altGwT);
    UpdateActions();
    ZeigePrjInfo(3);
    return true;
}

void TMain::Hydrogeologie()
{
    const int GwT = Prj.GwL.GwT;
    // Types 1 to 4 share the standard dialog, 5 is layered ground with its own dialog, and other
    // values have none.
    if (GwT < 1 || GwT > 5) return;
    if (GwT == 5 ? ExecGeoSchDlg(Prj) : ExecGeoStndDlg(Prj)) {
        // A project without a file still lets the graphic's options follow the new input values;
        // one that has a file name keeps the options it has. Eingangswerte and VDim follow the
        // same rule.
        if (Prj.FN.empty()) GrfOpt.SetPrjWerte(Prj.Opt.BrT, Prj.BrAnl, Prj.SiAnl, Prj.BauGr);
        UpdateActions();
        FForceSave = true;
        Prj.Changed = true;
    }
    ZeigeNotizenImg();
}

void TMain::Drucken()
{
    if (ExecPrintDlg()) FForceSave = true;
}

void TMain::Eingangswerte()
{
    if (ExecKompDlg(Prj)) {
        if (Prj.FN.empty()) GrfOpt.SetPrjWerte(Prj.Opt.BrT, Prj.BrAnl, Prj.SiAnl, Prj.BauGr);
        FForceSave = true;
    }
    ZeigePrjInfo(1);
    UpdateActions();
    ZeigeNotizenImg();
}

void TMain::VDim()
{
    // Slots get their own dialog; type 7 has none.
    if (Prj.istTiefBr()) {
        if (ExecTbVDimDlg(Prj)) {
            UpdateActions();
            FForceSave = true;
        }
        if (Prj.FN.empty()) GrfOpt.SetPrjWerte(Prj.Opt.BrT, Prj.BrAnl, Prj.SiAnl, Prj.BauGr);
    }
    else if (Prj.Opt.BrT == 4 && ExecSiVDimDlg(Prj)) {
        if (Prj.FN.empty()) GrfOpt.SetPrjWerte(Prj.Opt.BrT, Prj.BrAnl, Prj.SiAnl, Prj.BauGr);
        UpdateActions();
        FForceSave = true;
    }
    ZeigeNotizenImg();
}

void TMain::Grafik()
{
    WkRLst.wkAbsBem = DpLst->AbsBem;
    // cUndef marks a depth not yet set, which starts with the well depth of the graphic; a value
    // already present is kept.
    if (WkRLst.wkMaxTiefe == cUndef) WkRLst.wkMaxTiefe = GrfOpt.BrTiefe;
    // Saved under a new name in the plan view: the file panel and the recent list follow at once.
    GrfPrjGespeichert = [this] { PrjGespeichert(); };
    const bool ok = ExecGrfDlg();
    // The callback captures this and is meant for the time of the dialog, so it is removed
    // directly afterwards.
    GrfPrjGespeichert = nullptr;
    if (ok) {
        FForceSave = true;
        Prj.Changed = true;
    }
    ZeigeNotizenImg();
}

void TMain::EditRw()
{
    if (Prj.Opt.PrjArt != 0) return;
    // The dialog edits a separate record, so Cancel leaves the project as it was; RwRecInPrj
    // writes the values back after OK.
    TRwRec r;
    RwRecAusPrj(Prj, r);
    if (!ExecSelRwDlg(r)) return;
    RwRecInPrj(r, Prj);
    FForceSave = true;
}

void TMain::Konstanten()
{
    if (Prj.Opt.PrjArt != 0) return;
    // Stays false when the project has neither deep wells nor slots: no dialog appears and nothing
    // is marked as changed.
    bool ok = false;
    if (Prj.istTiefBr())
        ok = ExecTbKonstDlg(Prj.BrAnl, Prj.BauGr, Prj.GwL, Prj.Opt);
    else if (Prj.istSiSchl())
        ok = ExecSiKonstDlg(Prj.SiAnl, Prj.Opt);
    if (!ok) return;
    Prj.Changed = true;
    FForceSave = true;
}

void TMain::Bodenaufbau()
{
    if (Prj.Opt.PrjArt == 0) ExecSchnittDlg(Prj, false);
}

void TMain::VBemEditieren()
{
    if (::VBemEditieren(Prj.VBem)) Prj.Changed = true;
}

void TMain::NotizenEditieren()
{
    if (!EditNotizen(Prj.Notizen)) return;
    ZeigeNotizenImg();
    FForceSave = true;
    Prj.Changed = true;
}

void TMain::FloxBearbeiten()
{
    // The exported file is named after the project file and lies beside it, so an unsaved project
    // has no place for it.
    if (Prj.FN.empty()) {
        InfoMsg(QStringLiteral("Bitte speichern Sie das Projekt zunächst."));
        return;
    }
    if (!FileOk(Prj.FN)) return;
    if (Prj.BrAnl.BrT == 7) Prj.BrAnl.BrT = 1;
    if (Prj.Opt.BrT == 7) Prj.Opt.BrT = 1;
    if (Prj.GwL.GwT == 5 || Prj.GwL.ku.GetInfo(TBSch::infoOffset)) {
        if (YesNoMsg(QStringLiteral(
                         "Flox kann geschichtete Böden nicht berechnen. Der Bodenaufbau wird angepasst. "
                         "Trotzdem speichern?"),
                     cHelpFloxSchichten) != mrYes)
            return;
    }
    // "bau.dnp" becomes "bau.flx" in the same folder. The other program starts just when the file
    // has been written.
    const std::string flx = ChangeExt(Prj.FN, "flx");
    // The file goes to the program as one argument of its own, never through a shell.
    if (SchreibeFloxDatei(flx)) ShellOpen(Q(FloxExePfad()), {Q(flx)});
}

void TMain::CheckFlox()
{
    // Searched anew at each call, since the paths dialog can change the result. actFlox has no
    // rule in the command table, so UpdateActions does not touch the state set here.
    floxOK = !FloxExePfad().empty();
    actFlox->setEnabled(floxOK);
}

bool TMain::EditAuftrag()
{
    if (!ExecAuftragDlg(Prj.Auftr)) return false;
    ZeigePrjInfo(1);
    Prj.Changed = true;
    return true;
}

void TMain::Einstellungen()
{
    // ExecCfgDlg writes into Cfg, so the old length is kept for the comparison. A length of 0
    // switches the list off, and its section in the ini file is removed so that no old entries
    // return.
    const std::int32_t fnHist = Cfg.Opt.FnHist;
    if (!ExecCfgDlg()) return;
    if (Cfg.Opt.FnHist != fnHist && FnHst) {
        FnHst->SetCapacity(Cfg.Opt.FnHist);
        if (Cfg.Opt.FnHist == 0) FnHst->DeleteSection(cHstSektion);
    }
    GrfOpt.SetFonts();
}

void TMain::UpdateActions()
{
    // To be called after changes to Prj, from which the switches are computed afresh. For another
    // project kind f.GwA is false: actVDim and actGrafik keep their state, while miLoeschen, which
    // is not bound to the groundwater lowering, still follows its rule.
    const TMainFreigabe f = MainFreigabe(Prj);
    ZeigeNotizenImg();
    // The enabling rules of the command table; those of a groundwater lowering hold only for
    // project kind 0, for other kinds the commands keep their state.
    for (const TBefehl& b : Befehle())
        if (b.Freigabe && (!b.NurGwA || f.GwA)) SetzeEnabled(this->*b.Aktion, f.*b.Freigabe);
}

void TMain::ZeigeGwAPan()
{
    if (Prj.Opt.PrjArt != 0) return;
    GwAPan->show();
    SetzeEnabled(actVDim, VDimMoeglich(Prj));
    CheckFlox();
    SetzeEnabled(actGrafik, Prj.GrafikMoeglich());
}

void TMain::ZeigeNotizenImg()
{
    const int img = MainFreigabe(Prj).NotizenImg;
    // The property is kept in step with the icon; otherwise it would still hold the index from the
    // command table.
    actNotizen->setProperty(cImageIndexProp, img);
    if (ResDlg) actNotizen->setIcon(ResDlg->myImageLst->Icon(img));
}

void TMain::HilfeInhalt()
{
    if (SplashDlg) TimerEnde();
    ZeigeHilfe(cHelpInhalt);
}

void TMain::Formelsammlung()
{
    if (FileOk(FormelFN))
        ShellOpen(Q(FormelFN), {});
    else
        ErrorMsg(Q(FormelFN) + QStringLiteral(" konnte nicht gefunden werden!"));
}

// ---------------------------------------------------------------------------------------------
// Hand-over from a second start
// ---------------------------------------------------------------------------------------------

void TMain::DateienUebergeben(const QStringList& Dateien)
{
    for (const QString& f : Dateien)
        DateiUebergeben(f);
}

void TMain::DateiUebergeben(const QString& FileName)
{
    // raise() does not restore a minimised window, so showNormal comes first. This happens for a
    // start without a file too.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (FileName.isEmpty()) {
        if (OnUebergabeFertig) OnUebergabeFertig();
        return;
    }
    // Goes through the queue even when it could be loaded at once, so that files keep their order
    // of arrival.
    FUebergaben << FileName;
    VerarbeiteUebergaben();
}

void TMain::VerarbeiteUebergaben()
{
    while (!FUebergaben.isEmpty()) {
        // A dialog of the program is open (an input the user has not finished, a question): the
        // file waits until it is closed, so that nothing the user typed is thrown away.
        if (FInBefehl || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
            // Tries again in 250 ms. The file is still in the queue, because it is taken out after
            // this test.
            FUebergabeTimer.start(250);
            return;
        }
        const QString f = FUebergaben.takeFirst();
        // A question or error message below runs its own event loop, in which another file can
        // arrive. The flag makes that nested call leave its file in the queue instead of loading
        // it into the middle of this one.
        FInBefehl = true;
        // If the user refuses to leave the project, this file is dropped, since it is already out
        // of the queue, and the loop goes on to the next.
        if (ProjektVerlassen(TVerlassen::Oeffnen)) {
            LadePrj(S(f));
            UpdateActions();
        }
        FInBefehl = false;
        if (OnUebergabeFertig) OnUebergabeFertig();
    }
}
