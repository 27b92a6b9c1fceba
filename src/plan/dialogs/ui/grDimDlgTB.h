// grDimDlgTB: "Einstellungen für die Berechnung der Absenkung" of deep wells, vacuum deep wells
// and wellpoints: which design drawdown, equivalent radius, radius of influence and design
// discharge the plan view uses. The form edits the design fields of DpLst in place and recomputes
// the plan view after every choice; Cancel writes the snapshot taken at opening back. With NN
// heights the list's depths are held as heights while they are shown; the scope object FNN brings
// them back to depths before every computation, sub-dialog and close.
#pragma once

#include "dnResDlg.h"
#include "grDimRegeln.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QToolButton;
class TOvcPictureField;

inline constexpr int cDimTBHelpCtx = 721;

class TDimDlgTB : public TDnDialog {
    Q_OBJECT
  public:
    explicit TDimDlgTB(QWidget* parent = nullptr);
    ~TDimDlgTB() override;

    bool FChanged = false;
    double FhTa = cUndef;
    bool FWeyChecked = false;
    int ActiveRB = 0;
    TRwRec RwRec;
    TDimTBStand FStand; // the snapshot of opening
    TDpNNSicht FNN;
    TDimTBFehler FFehler;

    QAction *TBKonst = nullptr, *TBHilfe = nullptr;
    QSlider* TrackBar = nullptr;
    QTableWidget* DpGrid = nullptr;
    QGroupBox *BemAbsGrpBx = nullptr, *ErsRGrpBox = nullptr, *BemRwGrpBx = nullptr, *QBemGrpBox = nullptr;
    QRadioButton *AbsMaxRB = nullptr, *AbsMittelRB = nullptr, *AbsEinRB = nullptr;
    TOvcPictureField *AbsMaxFld = nullptr, *AbsMittelFld = nullptr, *AbsEinFld = nullptr;
    QRadioButton *AReMaxRB = nullptr, *AReMittelRB = nullptr, *ARePktRB = nullptr, *AReEinRB = nullptr;
    TOvcPictureField *AReMaxFld = nullptr, *AReMittelFld = nullptr, *ARePktFld = nullptr,
                     *AReEingFld = nullptr;
    QSpinBox* ARePktNrSpin = nullptr;
    QLabel* ARePktLab = nullptr;
    TOvcPictureField* RwBemFld = nullptr;
    QLabel* RwLab = nullptr;
    QToolButton* TBSelRw = nullptr;
    QRadioButton *QMaxRB = nullptr, *QMittelRB = nullptr, *QPktRB = nullptr, *QEinRB = nullptr;
    TOvcPictureField *QMaxFld = nullptr, *QMittelFld = nullptr, *QPktFld = nullptr, *QEingFld = nullptr,
                     *QBemFld = nullptr;
    QSpinBox* QPktNrSpin = nullptr;
    QLabel *QPktLab = nullptr, *QEinhLab = nullptr;
    QCheckBox* mitWeyrauchChk = nullptr;
    QPushButton *BrInfoBtn = nullptr, *DPInfoBtn = nullptr;
    QLabel* FehlerLab = nullptr;

    // The choices and inputs of the form (also called by the tests).
    void AbsWahl(TAbsBemArt Art);
    void AbsEinFldExit();
    void AReWahl(TAReBemArt Art);
    void AReEingFldExit();
    void ARePktNrChange(int Wert);
    void QWahl(TQBemArt Art);
    void QPktNrChange(int Wert);
    void WeyrauchClick(bool An);
    void SelRwClick();
    void EinheitUmschalten();
    void KonstClick();
    // BrInfoBtn (page 0) and DPInfoBtn (page 2): the water-level results on that page.
    void InfoClick(int Seite);

    void TBClick(QAction* Sender) override;
    void done(int r) override;

  protected:
    void FormActivate() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Fuelle();
    // The recalculation round with the list in depths, then the display in the shown form.
    void Rechne();
    void ZeigeWerte();
    void ZeigeEinheit();
    void FuelleGrid();
    void NachWahl(bool Grid);
    // The plan view repainted, in the plan view with the point of grid row Zeile highlighted
    // (none for -1).
    void ZeigePunktImPlan(int Zeile);
    void ZeigePktLabels();
    void SetzeAbsRB();
    void SetzeAReRB();
    void SetzeQRB();
    bool FFuellt = true;
};

// Runs the dialog: true on OK with a change of the design values.
bool ExecDimDlgTB();
