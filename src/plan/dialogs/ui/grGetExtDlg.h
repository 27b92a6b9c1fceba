// grGetExtDlg: "Editieren...", the dialog that asks for one float (a depth of the pit editor, the
// bound of a water-map range), optionally on the colour the value stands for.
#pragma once

#include "dnResDlg.h"

#include <string>

class QLabel;
class TOvcPictureField;

class TgetExtDlg : public TDnDialog {
    Q_OBJECT
  public:
    TgetExtDlg(double Wert, const std::string& Prompt, TColor Farbe, int HelpCtx);

    QWidget* clrPanel = nullptr;
    QLabel* InputLab = nullptr;
    TOvcPictureField* InputFld = nullptr;
    double FWert;

  protected:
    bool FormKeyDown(QKeyEvent* e) override;
};

// True on OK with Wert the field's value; otherwise Wert stays. Farbe -1: no colour.
bool ExecGetExtDlg(double& Wert, const std::string& Prompt, TColor Farbe, int HelpCtx);
bool GetExtWert(double& Wert, const std::string& Prompt, int HelpCtx);
