// tbBrzSebDlg: "Brunnenzahl aus sEB-Schätzung berechnen": the user estimates sEB (or the wetted
// filter height h') and sees the capacity of one well and the number of wells needed for Q⁺
// (TBrzSeb). Only the estimate goes back.
#pragma once

#include "tbNebenDlg.h"
#include "tbZusatz.h"

inline constexpr int cBrzSebHelpCtx = 402;

class TBrzSebDlg : public TNebenDlg {
    Q_OBJECT
  public:
    explicit TBrzSebDlg(const TBrzSeb& B, QWidget* parent = nullptr);

    TBrzSeb B;
    TOvcPictureField *sebFld = nullptr, *hStrFld = nullptr, *qhStrFld = nullptr, *QPlusFld = nullptr,
                     *xBrzFld = nullptr, *iBrZFld = nullptr;
    QLabel *sebLab = nullptr, *hStrLab = nullptr, *Label1 = nullptr, *maxhStrLab = nullptr, *qLab1 = nullptr,
           *qLab2 = nullptr;

    void FormActivate() override;

  protected:
    void Zeige() override;
};

// True when OK follows a typed estimate that differs from the caller's UserSeb; then UserSeb is
// the dialog's. Nothing else is written.
bool ExecBrzSebDlg(const TGwL& G, const TBauGr& B, TBrAnl& A, bool qStd);
