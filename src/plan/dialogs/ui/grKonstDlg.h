// grKonstDlg: "Optionen", the options of the plan view on three pages: "Optionen" (heights, unit,
// sound, snap radius, font of user texts, auto-save, comparison), "Berechnung" (the depth the
// governing-point search and the border check use, the safety margin, the boundary condition)
// and "Zuschläge" (which surcharges of the pre-dimensioning enter the design discharge). The
// form works on TKonstWerte (grDimRegeln) and writes back only on OK with a change.
#pragma once

#include "dnResDlg.h"
#include "grDimRegeln.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TOvcPictureField;

class TgrKonstDlg : public TDnDialog {
    Q_OBJECT
  public:
    TgrKonstDlg(const TPrjOpt& Opt, bool nurZuschl);

    TKonstWerte W;
    bool FnurZuschl;
    QAction* TBHilfe = nullptr;
    QTabWidget* Seiten = nullptr;
    QWidget *OptSeite = nullptr, *BerSeite = nullptr, *ZuSeite = nullptr;
    QCheckBox *NNChk = nullptr, *QStdChk = nullptr, *mitTonChk = nullptr, *AutoSaveChk = nullptr,
              *VorwAbgleichChk = nullptr;
    TOvcPictureField* FangradiusFld = nullptr;
    QLabel *FangradiusMLab = nullptr, *UserFontLab = nullptr;
    // The distance between the two shows the snap radius.
    QFrame *Bevel1 = nullptr, *Bevel2 = nullptr;
    QPushButton *SelUserFontBtn = nullptr, *StdUserFontBtn = nullptr;
    QLabel* SucheLab = nullptr;
    QRadioButton *LinienTiefeRB = nullptr, *AbsBemRB = nullptr, *RandBed1RB = nullptr, *RandBed2RB = nullptr;
    TOvcPictureField *AbsBemFld = nullptr, *cSohleFld = nullptr;
    QLabel* AbsBemEinhLab = nullptr;
    QWidget* RandBedPan = nullptr;
    QToolButton* TBRBInfo = nullptr;
    QCheckBox* ZuChk[5] = {};
    TOvcPictureField* ZuFld[5] = {};

    // The PrjChanged of the working copies against the options passed.
    bool PrjChanged() const { return W.PrjChanged(FOptOrg); }
    void TBClick(QAction* Sender) override;
    void done(int r) override;

  protected:
    void FormActivate() override;

  private:
    void FangradiusExit();
    void ZeigeFont();
    TPrjOpt FOptOrg;
};

// Runs the dialog on a copy of Opt; true when closed with OK and something changed, after every
// value was written back (Opt included). nurZuschl: the surcharges page alone.
bool ExecKonstDlg(TPrjOpt& Opt, bool nurZuschl);
// The standard font description of user texts.
inline constexpr const char* cStdFontStr = "Segoe UI,1,11,0";
