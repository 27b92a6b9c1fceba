// grMain: the window of the graphic dimensioning (plan view and vertical section of the open
// project). It works on the scene's lists directly; a text snapshot of the graphic, taken at the
// first activation, is read back when the user leaves without saving.
//
// The paint box keeps one persistent picture (the backbuffer): the scene's drawing, the
// cross-hair and the rubber bands go onto it at once through the platform canvas, paintEvent
// only copies it to the screen. Tests read its pixels.
#pragma once

#include "dnFile0.h"
#include "plCanvas.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QProgressBar;
class QTimer;
class QScrollArea;
class QSlider;
class QToolButton;
class QMenu;
class QAction;
class QMenuBar;
class TPlStatusBar;
class TQtCanvas;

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

class TGrfDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TGrfDlg(QWidget* parent = nullptr);
    ~TGrfDlg() override;

    // General buttons of the top row.
    QToolButton *SBSave, *SBExpGrf, *SBDruck, *SBZoomIn, *SBZoomOut, *SBZoomRect, *SBZoomBack, *SBMoveView,
        *SBSchnitt, *SBZentrieren, *SBZeigeAlles, *SBPktGitter, *SBLinGitter, *SBHelp, *SBUndo, *SBNotizen,
        *SBKonst, *SBApply, *SBEsc;
    QLabel* UndoLab;
    // Tool panel of the plan view.
    QWidget* StdPan;
    QToolButton* TBWk;
    // Traffic light of the drawdown checks.
    QToolButton* TBAmpel;
    // Tool panel of the section: the active line's label and the buttons to the next or previous
    // line (in TBSlUpDownBtn).
    QWidget* SlPan;
    QToolButton* TBSlNr;
    QWidget* TBSlUpDownBtn;
    QToolButton *TBSlVor, *TBSlZurueck;
    // Popup of the paint box.
    QMenu* puGrf;
    QAction *puAufsicht, *puLayer, *puCfgWk, *puZeigeWk, *puWkFarbGrid, *puBrBinden, *puBrHier, *puSiSchlHier,
        *puBrLineHier, *puDPktHier, *puKPktHier, *puTextHier, *puSlLineHier, *puSl1, *puSl2, *puSl3,
        *puCfgKooSys;
    QMenu* puSLMehr;
    // Progress of the drawdown map (in place of the taskbar button).
    QProgressBar* TaskBar;
    QSlider* TrackBar;
    QMenuBar* grfMen;
    TGrfAchse *xAchsePB, *yAchsePB;
    QScrollArea* ScrollBox;
    TGrfPaintBox* PaintBox;
    TPlStatusBar* StBar;

    // The snapshot of the graphic taken at the first activation.
    TLineList tmpGrfStrLst;

    // Runs the checks of an activation: after the first show and after each modal child window.
    void FormActivate();
    // True once the first activation has run.
    bool Aktiviert() const { return FAktiviert; }
    // Runs a modal child window of this one, then the activation.
    int ExecKind(QDialog& Kind);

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
    // Enabled state of the buttons by the data and the view.
    void SetzeButtons();

    // A request of the model (code and argument of TFensterCode); Senden handles it at once,
    // otherwise it is queued to the window.
    void Nachricht(int Code, std::intptr_t Param, bool Senden);
    void WMUpdate(int Code, std::intptr_t Param);
    // The flags of the last Aktualisiere.
    int LetzteFlags = -1;

    // Refresh by flags: 1 the map's ranges, 2 the legend's width, 4 restart the map, 8 the map's
    // area and raster. Any flag marks the graphic changed.
    void Aktualisiere(int Flags);
    // Lower limit of the map's ranges and the design drawdown.
    void SetzeWkGrenzen();
    // The map's area and raster for the paint box.
    void BerechneWkBereich();
    // Water map on or off by the state of TBWk.
    void TBWkClick();
    void SetzeWKarte(bool An);
    // One slice of the map while the application is idle; true while more remain.
    bool AppIdle();

    // The close request: the save question on Cancel, kept open on its "Abbrechen".
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* e) override;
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

    void ErzeugeKnoepfe(QWidget* Zeile);
    void ZeigeStatus();
};

// The window while it exists.
extern TGrfDlg* GrfDlg;

// Runs the window modally: true when the user left with OK and the graphic was changed. Any other
// ending restores the graphic from the snapshot.
bool ExecGrfDlg();
