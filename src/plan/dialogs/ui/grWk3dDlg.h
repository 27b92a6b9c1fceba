// grWk3dDlg: "Absenktrichter", the drawdown funnel of the plan view as a 3D picture (grWk3d) that
// the user turns, tilts and stretches, with the grid width, the depth of the z axis, the display
// mode and what is shown of the pit and auxiliary lines; redraw, save, print and reset.
//
// The dialog edits Wk3DOpt directly while it is open; OK keeps the edits, any other close
// restores the eleven options as they were when it opened. The net graphic processes events
// while it draws: a new draw request (or a resize) then only asks the running drawing to stop and
// draws once more when it has returned, so the buffers of a running drawing are never freed
// under it; closing during a drawing stops it first.
#pragma once

#include "dnResDlg.h"
#include "grTypes.h"

#include <string>

class QCheckBox;
class QLabel;
class QRadioButton;
class QTimer;
class QToolButton;
class TOvcPictureField;

// Two small buttons that step a value up or down.
class TWk3dSpinner : public QWidget {
    Q_OBJECT
  public:
    explicit TWk3dSpinner(QWidget* parent);
    QToolButton *Hoch, *Runter;
  signals:
    void Schritt(int Richtung);
};

class TWk3dDlg : public TDnDialog {
    Q_OBJECT
  public:
    TWk3dDlg(double TSp, double tSohle, double TSt, const std::string& PrjFN);
    ~TWk3dDlg() override;

    TOvcPictureField *RotFld, *NeigFld, *StreckFld, *RasterFld, *zAchseFld;
    QCheckBox *DryChk, *WetChk, *WetLineChk, *BauGrChk, *HLineChk;
    QRadioButton *NetzGrfRB, *FlaecheGrfRB, *NurGrRB;
    TWk3dSpinner *RotSpinner, *NeigSpinner, *StreckSpinner;
    QAction *TBDrawWk, *TBExpGrf, *TBDruck, *TBReset;
    QWidget *BtnPanel, *MainPan;
    QLabel* WkImg;

    // The off-screen picture (the size of WkImg) and the drawdown function chosen on activation.
    const TPlBitmap& Bild() const { return myBmp; }
    TWkFunc FWk3DFunc;
    // Drawings finished since the dialog opened.
    int Zeichnungen = 0;

    // Draws with the values in the fields.
    void ZeichneBild();
    // A draw request: the grid check with its message, then the drawing.
    void TBDrawWkClick();
    void TBResetClick();
    void TBExpGrfClick();
    void TBDruckClick();
    void TBClick(QAction* Sender) override;
    void done(int r) override;
    // True after OK when one of the eleven options differs from its value at creation.
    bool Geaendert() const;
    // The eleven options back to their values at creation.
    void Wiederherstellen();

  protected:
    void FormActivate() override;
    bool FormKeyDown(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    double FRotation, FNeigung, FStreckung, FRaster, FzAchse;
    bool FUeberWasser, FUnterWasser, FGrenze, FHlLst, FGrLst;
    std::uint8_t FAnsicht;
    double FTSp, FTst, FtSohle;
    std::string FPrjFN;
    TPlBitmap myBmp;
    TVector2 FA, FB;
    QTimer* FGroesseTimer;
    // A drawing is running; another one was asked for meanwhile; the picture must take the size
    // of WkImg first; the dialog was closed meanwhile with this result (0: not closed).
    bool FLaeuft = false, FNochmal = false, FNeueGroesse = false;
    int FSchliessen = 0;

    void ZeigeFelder();
    void FldExit(TOvcPictureField* Fld);
    void cfgWkClick();
    void Spinne(int Was, int Richtung);
    void NeueGroesse();
    // Draws, then once more for each request that came in meanwhile.
    void Zeichne();
    QString Zustand() const;
};

// Runs the dialog with the project's rest-water depth, pit-bottom depth, aquitard depth and file
// name: true after OK when an option was changed; after any other close the options are restored
// and the result is false.
bool ZeigeWk3dDlg(double TSp, double tSohle, double TSt, const std::string& PrjFN);
