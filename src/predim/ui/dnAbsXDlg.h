// dnAbsXDlg: "Absenkung in der Entfernung x" ("Entspannung in der Entfernung x" for confined
// aquifers): the drawdown or relief reached at a distance x from the pit, with the boundary
// condition and the choice between Q and Q* (TAbsX). OK writes x, the result and the two choices
// into the pit.
#pragma once

#include "dnNebenRechnung.h"
#include "tbNebenDlg.h"

class QRadioButton;
class QGroupBox;

inline constexpr int cAbsXHelpCtx = 411;

class TAbsXDlg : public TNebenDlg {
    Q_OBJECT
  public:
    explicit TAbsXDlg(const TAbsX& A, QWidget* parent = nullptr);

    TAbsX A;
    TOvcPictureField *xEntfFld = nullptr, *xAbsFld = nullptr, *QAbsXFld = nullptr;
    QLabel *xAbsLab = nullptr, *qLab = nullptr, *QPlusLab = nullptr;
    QCheckBox* mitQSternChk = nullptr;
    QGroupBox* RandBedGrp = nullptr;
    QRadioButton *RandBed1RB = nullptr, *RandBed2RB = nullptr;
    std::string FMeldung; // the last message shown next to the result

    void FormActivate() override;

  protected:
    void Zeige() override;

  private:
    void Rechne();
};

// The deep-well dialog's records (heights when mitNN, flows in m³/h when qStd). True when OK
// changed x, the result, the flow choice or the boundary condition: these four go into BauGr.
// BrT -1 takes the open project's installation type.
bool ExecAbsXDlg(TBauGr& BauGr, const TGwL& GwL, const TBrAnl& BrAnl, bool mitNN, bool qStd, int BrT = -1);
