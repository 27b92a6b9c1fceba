// dnVorlZDlg: "Vorlaufzeit": how long the wells must pump before the design drawdown is reached
// at the pit (TVorlZ, Cooper-Jacob). The inputs and the result are exchanged through one
// TVrlZRec; k and the aquifer type are the caller's.
#pragma once

#include "dnNebenRechnung.h"
#include "tbNebenDlg.h"

inline constexpr int cVorlZHelpCtx = 407;

class TVorlZDlg : public TNebenDlg {
    Q_OBJECT
  public:
    explicit TVorlZDlg(const TVorlZ& V, QWidget* parent = nullptr);

    TVorlZ V;
    TOvcPictureField *VorlZeitTageFld = nullptr, *VorlZeitStdFld = nullptr, *QVorLZeitFld = nullptr,
                     *pFld = nullptr;
    QLabel *qLab = nullptr, *QPlusLab = nullptr, *ErrLab = nullptr;
    QCheckBox* mitQPlusChk = nullptr;
    QToolButton *TBPLst = nullptr, *TBInfo = nullptr;

    void FormActivate() override;

  protected:
    void Zeige() override;
};

// True when OK ends with a defined lead time that differs from Rec's; then VrlZMitQ, VorlZeit and
// p of Rec are set. An undefined result is false also on OK. BrT -1: the open project's.
bool ExecVorlZDlg(TVrlZRec& Rec, double k, int GwT, int BrT = -1);
// The same with k and aquifer type of the open project (the graphic window).
bool ExecVorlZDlg(TVrlZRec& Rec);
