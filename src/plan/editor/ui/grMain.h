// grMain: the window of the graphic dimensioning (plan view and vertical section of the open
// project). It works on the scene's lists directly; a text snapshot of the graphic, taken at the
// first activation, is read back when the user leaves without saving.
//
// The paint box keeps one persistent picture (the backbuffer): the scene's drawing, the
// cross-hair and the rubber bands go onto it at once through the platform canvas, paintEvent
// only copies it to the screen. Tests read its pixels.
#pragma once

#include "cmGeo.h"
#include "dnFile0.h"
#include "grKooSys.h"
#include "plCanvas.h"

#include <QDialog>
#include <QRgb>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QLabel;
class QProgressBar;
class QTimer;
class QScrollArea;
class QSlider;
class QToolButton;
class QMenu;
class QAction;
class QMenuBar;
class QKeyEvent;
class QPainter;
class TGraphicObj;
class TLineLst;
class TPlStatusBar;
class TQtCanvas;
class TcfgWkDlg;
struct TPrj;

// The drawing area of the window with its backbuffer.
class TGrfPaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit TGrfPaintBox(QWidget* parent = nullptr);
    ~TGrfPaintBox() override;

    // New size of the area and of the backbuffer (filled with the background colour).
    void SetzeGroesse(int w, int h);
    TPlBitmap& Bild() { return FBild; }
    // The canvas over the backbuffer; valid until the next SetzeGroesse.
    TPlCanvas& Canvas();

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    TPlBitmap FBild;
    std::unique_ptr<TQtCanvas> FCanvas;
};

// A ruler beside the drawing area.
class TGrfAchse : public QWidget {
    Q_OBJECT
  public:
    TGrfAchse(bool Horizontal, QWidget* parent);
    // Font size and minimum tick spacing of both rulers, from AchsePaint.
    int Schrift = 8;
    int Abstand = 10;
    // Scroll position of the drawing area along the ruler.
    int Versatz = 0;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    bool FHorizontal;
};

// The legend of the drawdown map: one cell per range with its colour and bound. It shares the
// place of the status bar.
class TWkLegende : public QWidget {
    Q_OBJECT
  public:
    explicit TWkLegende(QWidget* parent);
    // Column count and default column width (SetzeLegende).
    int ColCount = 0;
    int DefaultColWidth = 0;
    // The value shown in column ACol (NN heights unless the labels are drawdowns).
    static double Wert(int ACol);
  signals:
    void Geklickt();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

// Background of the selected entry of the window's menu bar.
inline constexpr QRgb cMenueGewaehlt = qRgb(0x99, 0xD1, 0xFF);

class TGrfDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TGrfDlg(QWidget* parent = nullptr);
    ~TGrfDlg() override;

    // General buttons of the top row.
    QToolButton *SBSave, *SBExpGrf, *SBDruck, *SBZoomIn, *SBZoomOut, *SBZoomRect, *SBZoomBack, *SBMoveView,
        *SBSchnitt, *SBZentrieren, *SBZeigeAlles, *SBPktGitter, *SBLinGitter, *SBHelp, *SBUndo, *SBNotizen,
        *SBKonst, *SBApply, *SBEsc, *TBSchnitt;
    QLabel* UndoLab;
    // Tool panel of the plan view: the tools, then the switches.
    QWidget* StdPan;
    QWidget* MousePan = nullptr;
    QToolButton *TBLinealStd, *TBAbstStnd, *TBHlLine, *TBHlRect, *TBHlCircle, *TBBrPnt, *TBBrLine, *TBSpPnt,
        *TBDimPnt, *TBKPnt, *TBZPnt, *TBSiAdd, *TBSiLen, *TBSiParallel, *TBSiCopy, *TBDel, *TBDrag, *TBGrLine,
        *TBGrRect, *TBGrCircle, *TBText, *TBSlLine;
    QToolButton *TBWk, *TBRandNass, *TBAmpel, *TBWkGrenzeStd, *TBWkFarbGrid, *TBSiNurPara, *TBVorschlag,
        *TBBrAufAbstL, *TBHlClose, *TBGrClose, *TBUngDP, *TBKpntStd;
    // Tool panel of the section: the active line's label and the buttons to the next or previous
    // line (in TBSlUpDownBtn), the switches and the section tools.
    QWidget* SlPan;
    QToolButton *TBSlNr, *TBSlZeit, *TBKPntsSl, *TBZeige_ku, *TBWkGrenzeSl;
    QToolButton *TBLinealSL, *TBAbstSl, *TBSiCopyCut, *TBSiDelCut, *TBSiDragOneCut, *TBSiDragAllCut;
    QWidget* TBSlUpDownBtn;
    QToolButton *TBSlVor, *TBSlZurueck;
    // Main menu: "&Grafik", "&Dimensionierung", "&Absenkung", "A&nsicht", "&Einstellungen", "&Hilfe".
    QMenuBar* grfMen;
    QMenu *mnGrafik, *mnDimensio, *mnAbsenk, *mnAnsicht, *mnCfg;
    QAction *miSavePrj, *miSpeichernAls, *miExpGrf, *miDruck, *miErstGrafik, *miImpKooLst, *miVorschlag,
        *miRepaint, *miNeuberechnen, *miDelObj, *miDelAll, *miApply, *miEsc;
    QAction *miDimDlg, *miVorLZ, *miRwT, *misEB, *miQGes, *miBerBrExtra;
    QAction *miWStnd, *miWStndZp, *miWStndSl, *miWk3D;
    QAction *miLayer, *miZeigeAlles, *miGrafikVersch, *miBrBlink;
    QAction *miCfgWK, *miCfgBrAnl, *miKonst, *micfgTiefen, *miCfgSlZeit, *miEckPunktEd, *miKooLst,
        *miCfgKooSys;
    QAction* miHilfe;
    // Popup of the paint box.
    QMenu* puGrf;
    QAction *puAufsicht, *puLayer, *puCfgWk, *puZeigeWk, *puWkFarbGrid, *puBrBinden, *puBrHier, *puSiSchlHier,
        *puBrLineHier, *puDPktHier, *puKPktHier, *puTextHier, *puSlLineHier, *puSl1, *puSl2, *puSl3,
        *puCfgKooSys;
    QMenu* puSLMehr;
    // Progress of the drawdown map (in place of the taskbar button).
    QProgressBar* TaskBar;
    QSlider* TrackBar;
    TGrfAchse *xAchsePB, *yAchsePB;
    QScrollArea* ScrollBox;
    TGrfPaintBox* PaintBox;
    TPlStatusBar* StBar;
    TWkLegende* WkFarbeGrid;
    // Blinking wells, every 500 ms while BrBlinken.
    QTimer* BlinkTimer;

    // The snapshot of the graphic taken at the first activation (and after a save).
    TLineList tmpGrfStrLst;
    // The stored plan window at that moment (the snapshot holds the view the window made of it).
    TKooInfo tmpKooInfo;

    // Runs the checks of an activation: after the first show and after each modal child window.
    void FormActivate();
    // True once the first activation has run.
    bool Aktiviert() const { return FAktiviert; }
    // Runs a modal child window of this one, then the activation.
    int ExecKind(QDialog& Kind);

    // Visibility, places and states of the tools and menu entries by the installation type.
    void PasseToolsAn();
    // Button Nr of the two-column grid of the tool panels (odd left, even right).
    void PlatziereButton(QToolButton* Btn, int Nr);

    // The whole picture onto the backbuffer, then onto the screen.
    void PaintBoxPaint();
    void AchsePaint();
    void ZoomClick(QToolButton* Sender);
    void Vergroessern(bool Merken);
    void Verkleinern(bool Merken);
    void SetzeZoomBack();

    // Plan view or section along the active line.
    void SBDarstellungClick();
    void ZeigeAufsicht();
    void ZeigeSchnittAnsicht();
    // Closing from the section: "Schließen" true; "Aufsicht" switches to the plan view, false.
    bool FrageSchliessen();
    // SBApply / SBEsc: from the section only after FrageSchliessen.
    void Schliessen(int Ergebnis);
    void NaechsteSchnittlinie();
    void VorigeSchnittlinie();
    // The up-down button: Hoch to the next line, else to the previous one (only with two lines
    // or more).
    void TBSlUpDownBtnChanging(bool Hoch);
    // Entries of the popup for the view and the data; the popup at pixel P of the paint box.
    void puGrfPopup();
    void ErstelleSlMenu();
    void puGrfClick(QAction* Sender);
    void ZeigePopup(QPoint P);
    // The vertical soil section of a project copy with the graphic's values.
    void ZeigeBodenschnitt();
    // Fills the copy that ZeigeBodenschnitt shows.
    static void FuelleBodenschnittPrj(TPrj& P);
    // Enabled state of the buttons by the data and the view.
    void SetzeButtons();
    // The two grid buttons follow the grid switch and kind.
    void SetzeGitterKnoepfe();

    // A request of the model (code and argument of TFensterCode); Senden handles it at once,
    // otherwise it is queued to the window.
    void Nachricht(int Code, std::intptr_t Param, bool Senden);
    void WMUpdate(int Code, std::intptr_t Param);
    // The flags of the last Aktualisiere.
    int LetzteFlags = -1;

    // Refresh by flags: 1 the map's ranges, 2 the legend's width, 4 restart the map, 8 the map's
    // area and raster. Any flag marks the graphic changed.
    void Aktualisiere(int Flags);
    // The map's area and raster for the paint box.
    void BerechneWkBereich();
    // Columns and visibility of the legend.
    void SetzeLegende(bool Sichtbar);
    // The status bar, or the legend in its place.
    void ZeigeStatusleiste(bool StatusSichtbar);
    // The water-map settings on page Seite (1 "Allgemein", 2 "Bereiche", else the last one).
    bool ZeigeCfgWkDlg(int Seite);
    // "Alles löschen": asks, then deletes the whole drawing; true when deleted.
    bool LoescheAlles();
    // One slice of the map while the application is idle; true while more remain.
    bool AppIdle();

    // Switches of the tool panels.
    void TBAmpelClick();
    void TBWkClick();
    void SetzeWKarte(bool An);
    void TBRandNassClick();
    void TBWkGrenzeClick(QToolButton* Sender);
    void TBKPntsSlStndClick();
    void TBKPntsSlSchnittClick();
    void TBSlZeitClick();
    void TBSlNrClick();
    void TBZeige_kuClick();
    void TBSiNurParaClick();
    void TBCloseClick(QToolButton* Sender);
    void TBBrAufAbstLClick();
    void BlinkTimerTimer();
    bool hatKontrollpunkte() const;
    bool KontrollpunkteSichtbar() const;
    // One undo step with the window's refresh.
    void UndoSchritt();
    void SetzeUndoButton();
    // The well list's class fits the installation type; else a new empty list (true).
    bool PruefeBrLstKlasse(bool& HatteObjekte);
    void SetzeStartwerte();
    // The comparison dialog with the pre-dimensioning; true after OK.
    bool Datenabgleich(bool Tiefen, bool Durchmesser, bool RwArt);
    void SetzeNotizenBild();
    // The plan built from the pre-dimensioning, the map switched on.
    void ErstelleGrafik();
    // The drawing in the middle of the window (pit lines, else wells); nothing without either.
    void Zentrieren(bool Aktualisieren);
    // "Projekt speichern" (under the project's name) and "Speichern unter..." (Datei): the name,
    // a new snapshot and the saved state only after the file was written; a failed write shows
    // its reason and keeps the old name.
    bool SpeichereProjekt(const std::string& Datei = {});
    // Follow-up of a menu command: undo button, buttons, repaint with the wet-border check.
    void NachBefehl(bool Knoepfe, bool Neuzeichnen);
    // "Brunnen blinken".
    void BrBlinkenUmschalten();
    // SBClick: the notes.
    void NotizenClick();

    // The legend in place of the status bar, or back (the Space key of the plan view).
    void LegendeUmschalten();

    // Connects a menu entry or button with its command and enables it; a handler it had before is
    // replaced. Entries and tools whose commands are built elsewhere stay disabled until wired.
    void Verdrahte(QObject* Ctl, std::function<void()> Handler);
    // Enabled := An, but never for an entry still waiting for its command.
    void Schalte(QObject* Ctl, bool An);
    bool Verdrahtet(QObject* Ctl) const { return !FOffen.count(Ctl); }

    // The close request: the save question on Cancel, kept open on its "Abbrechen".
    void done(int r) override;

    // --- Tools, mouse and zoom -------------------------------------------------------------
    // The tool id a tool button chooses (TBBrLine: 9 for installation types 1 and 2, else 10);
    // 0 for other controls.
    int WerkzeugVon(const QToolButton* Btn) const;
    // Every tool button of both panels and of the top row.
    std::vector<QToolButton*> Werkzeugknoepfe() const;
    // The shared click handler of the tool buttons: one down or none.
    void ToolBtnClick(QToolButton* Sender);
    // Releases the tool button that is down (no tool any more).
    void LoeseWerkzeug();
    // The paint box's cursor for the current tool.
    void SetzeCursor();
    void PaintBoxMouseDown(Qt::MouseButton Knopf, QPoint Pix);
    void PaintBoxMouseMove(QPoint Pix);
    void PaintBoxMouseUp(Qt::MouseButton Knopf, QPoint Pix);
    void PaintBoxMouseEnter();
    void PaintBoxMouseLeave();
    // A right click with no action running: the inspector, the pit editor or the popup.
    void RechtsKlick(QPoint Pix);
    // The pit editor for the pit or auxiliary group of Linie in Lst (a pit line chosen as
    // "Grube"); true when applied (TGrubeEdDlg; tests put their own).
    std::function<bool(TGrfDlg& Dlg, TLineLst& Lst, TGraphicObj* Linie)> GrubeEditor;
    // An entry of the popup that starts a tool at the right-click point.
    void HierKlick(QAction* Sender);

    // --- Keys, status bar, help mode -------------------------------------------------------
    // Key-down handling in the window's order (the window previews every key); true when the
    // window used the key, otherwise it goes on to the focused control.
    bool FormKeyDown(QKeyEvent* e);
    // A key pressed anywhere in the window: shortcut, key-down, Esc as a character; true when the
    // window used it.
    bool Taste(QKeyEvent* k);
    // Esc as a character after its key-down: AktionLief (a tool or an action before the key-down)
    // ends the action and drops the tool, else the window closes.
    void FormEscPress(bool AktionLief);
    // Tab: to the section view; true when taken.
    bool FormShortCut(QKeyEvent* e);
    // Ctrl + wheel at the paint-box pixel Pix: zoom about the point under the mouse.
    void ScrollBoxMouseWheel(int Delta, QPoint Pix);
    // Status panels 0 to 5 / 6 / 8.
    void ZeigeMausKoordinaten();
    void ZeigeMassstab();
    void ZeigeNNStatus(bool mitNN);
    // Owner drawing of panels 2, 5 and 7; ZeichnePanel redraws one at once.
    void StBarDrawPanel(int Panel, QPainter& p, const QRect& r);
    void ZeichnePanel(int Index);
    void StBarClick(int Panel);
    // Switches the height system (panel 8, "Optionen && Konstanten...").
    void UmschaltenNN();
    void SBHelpClick();
    bool HilfeModus() const { return FHelpMode; }
    // In help mode: the help topic of a control instead of its action; true when shown.
    bool ZeigeHilfeZu(QObject* Ctl);
    void TrackBarChange(int Pos);
    void FormResize();
    void FormAfterMonitorDpiChanged();
    // The last help topic shown (tests).
    int LetzteHilfe = 0;

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void customEvent(QEvent* e) override;

  private:
    bool FAktiviert = false;
    QTimer* FIdle;
    bool FPrjChangedVorher = false;
    // Project options at creation.
    bool FOptMitNN = false, FOptQStd = false, FOptTInStd = false;
    int FOptDlgTrans = 0, FOptGrfTrans = 0;
    bool tmpZeigeWk = false, tmpZeigeNass = false, tmpZeigeGrenze = false;
    // GrfState.SiWkGrenze when the tools were arranged (slot mode).
    bool SiWkGrenze = false;
    // Segment of the distance line of the last well put onto it; -1 none.
    int FActDistLineId = -1;
    // World point of the last right click.
    TVector2 FKlickStelle;
    // Entries and buttons whose commands are not wired yet.
    std::set<QObject*> FOffen;
    // The water-map settings from its opening until OK or Cancel (hidden while an area is picked).
    std::unique_ptr<TcfgWkDlg> FCfgWkDlg;

    bool FHelpMode = false;
    int Absenk_Nk = 2;
    bool FVerschoben = false;
    // The handler of a menu entry or button: in help mode it shows the control's help topic (a
    // switch keeps its state) instead of running.
    std::function<void()> MitHilfe(QObject* Ctl, std::function<void()> Handler);
    void ErzeugeKnoepfe(QWidget* Zeile);
    void VerbindeWerkzeuge();
    void ErzeugeMenue();
    void ErzeugeWerkzeuge(QWidget* Eltern);
    void ZeigeStatus();
};

// The window while it exists.
extern TGrfDlg* GrfDlg;

// Runs the window modally: true when the user left with OK and the graphic was changed. Any other
// ending restores the graphic from the snapshot.
bool ExecGrfDlg();
