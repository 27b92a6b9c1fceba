// grVorschlagDlg: "Brunnen: Vorschlag", a layout proposal for the plan view: the count, spacing
// and depth of deep wells or wellpoints along the distance lines, the slots in the pits, and
// dimensioning points at the pit corners. Apply replaces the wells by generated ones and keeps the
// dialog open; several proposals can be tried in turn. Closing after an apply counts as OK.
//
#pragma once

#include "dnResDlg.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class TOvcPictureField;

class TgrVorschlagDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TgrVorschlagDlg(QWidget* parent = nullptr);

    double FLen = 0;
    double FdBrGr = 0;
    double SiMinLen = 0;
    bool AnwendenClicked = false;
    bool mitPolygon = false;
    int SiZNetto = 0;

    QAction *TBAnwenden = nullptr, *TBHilfe = nullptr;
    QTabWidget* Seiten = nullptr;
    QWidget *TSTB = nullptr, *TSSi = nullptr, *TSDp = nullptr;
    TOvcPictureField *BrzVDimFld = nullptr, *BrZAktFld = nullptr, *BrzNeuFld = nullptr, *BrAbstFld = nullptr,
                     *BrTiefeFld = nullptr, *dBrGrFld = nullptr;
    QLabel* BrTiefeLab = nullptr;
    QCheckBox* ErhalteSpFLinienChk = nullptr;
    TOvcPictureField *SiZVDimFld = nullptr, *SiZAktFld = nullptr, *SiZNeuFld = nullptr, *SiAbstFld = nullptr,
                     *SiTiefeFld = nullptr, *SiRandAbstFld = nullptr, *SiMinLenFld = nullptr;
    QLabel *SiZNeuLab = nullptr, *SiZAktLab = nullptr, *SiTiefeLab = nullptr;
    QRadioButton *siHorizChk = nullptr, *siVertChk = nullptr;
    TOvcPictureField *DpMinAbstFld = nullptr, *AbsZielFld = nullptr, *cSohleFld = nullptr;
    QLabel* hAbsLab = nullptr;
    QRadioButton *DpTiefeEingRB = nullptr, *DpTiefeBauGrRB = nullptr;
    QCheckBox* DpInnereGrChk = nullptr;

    // The mean spacing shown for the count entered.
    void BerechneBrAbst();
    void AfterPageChange();
    void TBAnwendenClick();
    void BrzNeuFldExit();
    void SiZNeuFldExit();
    void BrAbstFldExit();
    void BrTiefeFldExit(TOvcPictureField* Fld);
    void dBrGrFldExit();
    void TBClick(QAction* Sender) override;
    void done(int r) override;

  protected:
    void FormActivate() override;

  private:
    void WendeBrunnenVorschlagAn();
    // The points at the pit corners; false (the input message shown) without a target.
    bool WendeDpVorschlagAn();
    bool FBrTiefeGeaendert = false, FdBrGrGeaendert = false, FSiTiefeGeaendert = false;
};

// Runs the dialog; true when it was left after at least one apply. Afterwards an undefined spacing
// along the well line takes the spacing shown.
bool ZeigeVorschlagDlg();
