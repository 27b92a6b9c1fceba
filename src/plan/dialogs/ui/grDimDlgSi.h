// grDimDlgSi: "Einstellungen für die Berechnung der Absenkung" of infiltration slots: the design
// drawdown, the inflow from one or two sides with its factor, the radius of influence and the
// surcharge for incomplete slots, with the slot system's values and the resulting inflow. The form
// edits DpLst, the slot list and the pit record in place and recomputes the plan view after every
// change; Cancel writes back everything it wrote and recomputes. The list stays in depths; with
// NN heights the drawdown field shows and takes heights.
#pragma once

#include "grDimRegeln.h"
#include "tbNebenDlg.h"

class QRadioButton;

inline constexpr int cDimSiHelpCtx = 727;

class TDimDlgSi : public TNebenDlg {
    Q_OBJECT
  public:
    explicit TDimDlgSi(QWidget* parent = nullptr);

    bool FmitNN = false;
    bool FChanged = false;
    double FhTaMittel = cUndef;
    double FQGes = cUndef, FQPlus = cUndef;
    TDimSiStand FStand;

    TOvcPictureField *AbsBemFld = nullptr, *FaktZustrFld = nullptr, *RwFld = nullptr, *zuUnvkFld = nullptr,
                     *LaengeFld = nullptr, *AbstFld = nullptr, *hTaFld = nullptr, *mEffFld = nullptr,
                     *t0Fld = nullptr, *SiStrFld = nullptr, *QFld = nullptr, *QPlusFld = nullptr;
    QLabel *AbsBemLab = nullptr, *hTaLab = nullptr, *t0Lab = nullptr, *RWLab = nullptr, *zuUnvkLab = nullptr,
           *QPlusLab = nullptr, *QEinhLab = nullptr, *QPlusEinhLab = nullptr;
    QRadioButton *zustr1RB = nullptr, *zustr2RB = nullptr;
    QToolButton *TBSelRw = nullptr, *TBChapmanInfo = nullptr;

    void FormActivate() override;
    void done(int r) override;
    bool PruefeEingaben() override;
    void EinheitUmschalten();
    void ZustrClick(int Zustr);
    void SelRwClick();

  protected:
    void Zeige() override;

  private:
    void Rechne();
    void AbsBemExit(double v);
    double Hoehe(double z) const { return FmitNN && !istBad(z) ? Prj.FilterNN(z) : z; }
};

// Runs the dialog: true on OK with a change.
bool ExecDimDlgSi();
