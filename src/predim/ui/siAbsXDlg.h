// siAbsXDlg: "Absenkung in der Entfernung x" of the slot pre-dimensioning (for confined aquifers
// "Entspannung in der Entfernung x"): the distance typed, the result shown; a thin form over
// TAbsXSi.
#pragma once

#include "dnResDlg.h"
#include "siAbsX.h"

class QLabel;
class TOvcPictureField;

inline constexpr int cAbsXSiHelpCtx = 412;

class TAbsXSiDlg : public TDnDialog {
    Q_OBJECT
  public:
    TAbsXSiDlg(const TBauGr& BauGr, const TGwL& GwL, const TSiAnl& SiAnl, bool mitNN, bool qStd,
               QWidget* parent = nullptr);

    TAbsXSi M;
    TOvcPictureField* AbstFld = nullptr;
    TOvcPictureField* xAbsFld = nullptr;
    QLabel* xAbsLab = nullptr;

    void FormActivate() override;
    // OK takes a distance still being typed as if its field had been left.
    void done(int r) override;
    void Rechne();
};

// The dialog on the slot dialog's records; true when confirmed with a changed x or result (both
// then copied into BauGr).
bool ExecAbsXSiDlg(TBauGr& BauGr, const TGwL& GwL, const TSiAnl& SiAnl, bool mitNN, bool qStd);
