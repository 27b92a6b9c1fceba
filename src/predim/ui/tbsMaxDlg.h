// tbsMaxDlg: "max. Absenkung / Kapazität ": the largest drawdown (relief, for confined aquifers) one
// well of the current design can reach and its capacity then (TsMax). A pure display.
#pragma once

#include "tbNebenDlg.h"
#include "tbZusatz.h"

inline constexpr int csMaxHelpCtx = 455;

class TsMaxDlg : public TNebenDlg {
    Q_OBJECT
  public:
    explicit TsMaxDlg(const TsMax& S, QWidget* parent = nullptr);

    TsMax S;
    TOvcPictureField *sMaxFld = nullptr, *qmaxFld = nullptr;
    QLabel *L6 = nullptr, *L6e = nullptr, *L7 = nullptr, *L7e = nullptr, *qLab = nullptr;

    void FormActivate() override;

  protected:
    void Zeige() override;
};

// On copies of the records (heights when the options say mitNN); nothing is written back.
void ExecSMaxDlg(const TGwL& G, const TBauGr& B, const TBrAnl& A, const TPrjOpt& O);
