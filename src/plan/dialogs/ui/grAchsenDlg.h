// grAchsenDlg: the two axis dialogs of the plan-view window. "Koordinatensystem" sets the visible
// window of the plan view, its scale and the background grid; "z-Achse einstellen" sets the level
// range of the section view. Their rules are in grAchsen.
#pragma once

#include "dnResDlg.h"
#include "grAchsen.h"

class QCheckBox;
class QRadioButton;
class TOvcPictureField;
class TCoordCalc;
class TPlCanvas;

inline constexpr int cAchsenHelpCtx = 705;
inline constexpr int cZAchseHelpCtx = 708;

class TAchsenDlg : public TDnDialog {
    Q_OBJECT
  public:
    // The dialog on the coordinate system K, drawn on Canvas in a paint box of PbW x PbH pixels.
    TAchsenDlg(TCoordCalc& K, const TPlCanvas& Canvas, int PbW, int PbH, const TGrfState& State);

    TOvcPictureField *xMinFld = nullptr, *xMaxFld = nullptr, *yMinFld = nullptr, *yMaxFld = nullptr,
                     *xAusdehnung = nullptr, *yAusdehnung = nullptr, *RatioFld = nullptr,
                     *gridAbstFld = nullptr;
    QCheckBox* ZeigeGitterChk = nullptr;
    QRadioButton *PunkteRB = nullptr, *LinienRB = nullptr;

    TAchsenRegeln Regeln;
    TAchsenFelder F;
    double FRatio = 0;
    TGitterWahl Gitter;
    double FOldScale = 0, FNewScale = 0;
    // OK applied a new window to the coordinate system.
    bool FBereichAngewandt = false;

    void FormActivate() override;
    bool PruefeEingaben() override;
    bool FormKeyDown(QKeyEvent* e) override;
    // Leaving xMinFld, yMaxFld or yAusdehnung (UpdateX), or xMaxFld or yMinFld (UpdateY).
    void xMaxUpdate(TOvcPictureField* Sender);
    void yMaxUpdate(TOvcPictureField* Sender);

  private:
    TCoordCalc& FK;
    const TPlCanvas& FCanvas;
    int FPbW, FPbH;
};

// "Koordinatensystem" on KooSys and GrfState: true after OK when the window was applied, the
// scale changed or the grid settings differ (then GrfState takes them).
bool ExecAchsenDlg();

class TzAchseDlg : public TDnDialog {
    Q_OBJECT
  public:
    TzAchseDlg(double Unten, double Oben, double UntenDef, double ObenDef);

    TOvcPictureField *yMinFld = nullptr, *yMaxFld = nullptr;
    QAction* TBReset = nullptr;
    double FUnten, FOben, FUntenDef, FObenDef;

    void FormActivate() override;
    void TBClick(QAction* Sender) override;
    bool FormKeyDown(QKeyEvent* e) override;
};

// "z-Achse einstellen": the bounds Unten, Oben (levels of the section view), the defaults as depths.
// True after OK with a changed bound; then Unten and Oben are the new bounds. "Standardwerte
// einstellen" makes KooInfo's stored section bounds undefined at once, also when cancelled later.
bool ExecZAchseDlg(double& Unten, double& Oben, double UntenDef, double ObenDef);
