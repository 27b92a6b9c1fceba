// grSlKpDlg: "Absenkung entlang von Schnittlinien", the modal dialog that lists the drawdown at
// the control points of one section line and sets those points by spacing or count, or removes
// them, and whether the section view shows them. Changes take effect on the lines at once;
// Cancel (Esc, the close box) gives every line its points back.
#pragma once

#include "dnResDlg.h"
#include "grSlKp.h"

class QCheckBox;
class QSpinBox;
class QToolButton;
class QWidget;
class TOvcPictureField;
class TPlStringGrid;

inline constexpr int cSlKpHilfe = 710;

class TSlKpDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TSlKpDlg(QWidget* parent = nullptr);

    int FSlNr = -1;
    TSlKpMerker Merker;

    QAction* TBDruck = nullptr;
    TPlStringGrid* StrGrid = nullptr;
    QWidget* Pan = nullptr;
    QSpinBox* SlNrSpin = nullptr;
    TOvcPictureField* LenFld = nullptr;
    QToolButton* DelKPntsBtn = nullptr;
    TOvcPictureField* KpntAbstFld = nullptr;
    TOvcPictureField* KpntAnzFld = nullptr;
    QCheckBox* ZeigeKpntsChk = nullptr;

    void TBClick(QAction* Sender) override;
    void done(int r) override;
    void FormActivate() override;

    void SlNrSpinChange();
    void KpntAbstFldExit();
    void KpntAnzFldExit();
    void DelKPntsBtnClick();
    void ZeigeKpntsChkClick();
    void StrGridClick();
    void FuelleSlGrid();
    void DruckeSl();

  private:
    void ZeigeSchnittNeu();
    // The section view's objects of the active line rebuilt; its vertical lines drawn when it
    // shows its control points.
    void SchnittObjekteNeu();
    // Repaint; then the line highlighted on the plan, or the section's control-point lines.
    void ZeigeLinieOderSchnitt();
    TSlLine* Linie() const;
    bool FSpinVerbunden = false;
};

// The dialog for section line SlNr (-1: the active one); true when closed with OK and something
// changed (the dialog's line is then the active one). False without that line.
bool ExecSlKpDlg(int SlNr);
