// dnRwTDlg: "zeitabhängige Reichweite": after t days of pumping, the radius at which the residual
// drawdown sR remains and the radius within which a given share of the inflow is drawn (TRwT).
// Everything is exchanged through one TRwTRec; k and the aquifer type are the caller's.
#pragma once

#include "dnNebenRechnung.h"
#include "tbNebenDlg.h"

inline constexpr int cRwTHelpCtx = 408;

class TRwTDlg : public TNebenDlg {
    Q_OBJECT
  public:
    explicit TRwTDlg(const TRwT& R, QWidget* parent = nullptr);

    TRwT R;
    TOvcPictureField *tLaufTageFld = nullptr, *tLaufStdFld = nullptr, *RestAbsFld = nullptr,
                     *RestZuflFld = nullptr, *RwTsRFld = nullptr, *RwTqRFld = nullptr, *QRwTFld = nullptr,
                     *pFld = nullptr;
    QLabel *qLab = nullptr, *QPlusLab = nullptr;
    QCheckBox* mitQPlusChk = nullptr;
    QToolButton* TBPLst = nullptr;

    void FormActivate() override;

  protected:
    void Zeige() override;
};

// True when OK left the record changed (compared field by field); then Rec holds the dialog's.
// k and GwT: the permeable layer's k and the aquifer type of the caller's records; BrT -1 takes
// the open project's installation type.
bool ExecRwTDlg(TRwTRec& Rec, bool qStd, double k, int GwT, int BrT = -1);
// The same with k and aquifer type of the open project (the graphic window).
bool ExecRwTDlg(TRwTRec& Rec, bool qStd);
