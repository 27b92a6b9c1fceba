// hgSelPDlg: the table "Standardwerte p" from which the storage coefficient p is picked for a free
// or a confined aquifer.
#pragma once

#include "dnResDlg.h"
#include "hgSelK.h"

#include <initializer_list>

class TSelPDlg : public TDnDialog {
    Q_OBJECT
  public:
    TSelPDlg(double p, int GwT, QWidget* parent = nullptr);

    double Fp;
    int FGwT;
    QAction* TBHilfe = nullptr;
    TPlStringGrid* StrGrid = nullptr;

    // OK on the selected row; the empty row closes like Cancel.
    void TBClick(QAction* Sender) override;
    void FormActivate() override;
};

// Shows the table with p preselected; true and p changed when a row with another value was
// confirmed.
bool SelectP(double& p, int GwT);
