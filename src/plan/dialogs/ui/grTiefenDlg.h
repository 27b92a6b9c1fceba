// grTiefenDlg: "Einstellung der Tiefen": on the page "absolut" the depth of the pit bottom, of the
// wells (or slots), the design drawdown of the dimensioning points and the depth of auxiliary
// lines, as defaults of new objects and for all existing ones where ticked; on the page "relativ"
// a change of height for chosen kinds. Every depth field shows the project's height system. The
// rules are those of TTiefen (grTiefen).
#pragma once

#include "dnResDlg.h"
#include "grTiefen.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TOvcPictureField;

inline constexpr int cTiefenHelpCtx = 714;

class TTiefenDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TTiefenDlg(QWidget* parent = nullptr);

    // The rules with their working values (FChanged, neueTiefe, alteTiefe, the page "absolut").
    TTiefen T;
    // Effective aquifer thickness for the entered well depth.
    double FMeff = cUndef;
    // Internal depths held by the four depth fields (an unchanged field keeps them exactly),
    // the margin and the change of height.
    double FGr = cUndef, FBr = cUndef, FSollAbs = cUndef, FHl = cUndef, FcSohle = cUndef, FdRel = cUndef;
    // DpLst.cSohle when the dialog opened (Cancel writes it back).
    double FcSohleOrg = cUndef;

    QAction* TBHilfe = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget *TS1 = nullptr, *TS2 = nullptr;
    QLabel *TiefeGrLab = nullptr, *hTaLab = nullptr, *Label2 = nullptr, *SollAbsLab = nullptr,
           *Label8 = nullptr, *Label9 = nullptr, *TiefeHLLab = nullptr;
    TOvcPictureField *GrTiefeFld = nullptr, *BrTiefeFld = nullptr, *mEffFld = nullptr, *SollAbsFld = nullptr,
                     *cSohleFld = nullptr, *TiefeHlFld = nullptr;
    QCheckBox *TiefeGrChk = nullptr, *TiefeBrChk = nullptr, *SollAbsGleichChk = nullptr,
              *SollAbsGrubeChk = nullptr, *TiefeHlChk = nullptr, *HlOhneTiefeChk = nullptr;
    QRadioButton *BaugrubeRB = nullptr, *EingabeRB = nullptr;
    QLabel *dzLab1 = nullptr, *dzLab2 = nullptr, *Label1 = nullptr;
    TOvcPictureField* dRelFld = nullptr;
    QToolButton* SBRichtung = nullptr;
    QCheckBox *BrChk = nullptr, *DpChk = nullptr, *GrChk = nullptr, *KpChk = nullptr;

    // The entered depth of a field as an internal depth: undefined when empty, and for the well
    // and drawdown fields without NN heights also for 0.
    double Eingabe(const TOvcPictureField* f) const;
    // The page "absolut" as entered.
    TTiefenAbsolut Absolut() const;
    TTiefenRelativ Relativ() const;
    void AktualisiereMEff();
    void GrTiefeFldExit();
    void SollAbsFldExit();
    void BrTiefeFldExit();
    void cSohleFldExit();
    void dRelFldExit();
    void HlOhneTiefeChkClick();
    // OK: the page "absolut" checked, then the page shown applied.
    void done(int r) override;

  protected:
    void FormActivate() override;
    bool PruefeEingaben() override;
};

// Runs the dialog; true when it closed with OK and something changed.
bool ExecTiefenDlg();
