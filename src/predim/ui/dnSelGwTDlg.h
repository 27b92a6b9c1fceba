// dnSelGwTDlg: "Wählen..." shows the current confined aquifer type (2 "gespannt" or 3 "Übergang:
// gesp-frei"), tells whether the pit reaches the permeable horizon and offers by a check box to
// switch to the other type. The deep-well and the slot pre-dimensioning open it.
#pragma once

#include "dnNebenRechnung.h"
#include "tbNebenDlg.h"

class QCheckBox;

inline constexpr int cSelGwTHelpCtx = 344;

class TselGwTDlg : public TNebenDlg {
    Q_OBJECT
  public:
    TselGwTDlg(int GwT, double tSohle, double kum, QWidget* parent = nullptr);

    int FGwT;
    double FtSohle, Fkum;
    QLabel *Label1 = nullptr, *OldGwTLab = nullptr, *InfoLab = nullptr, *UmschaltenLab = nullptr;
    QCheckBox* NewGwTChk = nullptr;

    void FormActivate() override;
};

// True when the user applied the dialog with the check box ticked; the caller then switches the
// type (GwTNachWechsel). tSohle and kum are depths below the water table.
bool ExecSelGwTDlg(int GwT, double tSohle, double kum);
