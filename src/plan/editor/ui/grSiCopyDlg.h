// grSiCopyDlg: "Sickerschlitz kopieren", parallel copies of the clicked slot at a distance on one
// side (grSiCopy does the copying).
#pragma once

#include "dnResDlg.h"

class QRadioButton;
class TOvcPictureField;
class TSiLine;

class TsiCopyDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TsiCopyDlg(TSiLine& Slot);

    QRadioButton *obenRB = nullptr, *untenRB = nullptr;
    TOvcPictureField *AbstFld = nullptr, *AnzFld = nullptr;
    TSiLine& FSlot;
    double FAbst = 3;
    int FAnzahl = 1;

    void AbstFldExit();

  protected:
    void FormActivate() override;
    bool PruefeEingaben() override;
};

// Copies of Slot through the dialog; true when it closed with OK.
bool ExecSiCopyDlg(TSiLine& Slot);

class TGrfDlg;
// The plan-view window's slot copy tool: with it down, a left click on a slot of the paint box
// opens the copy dialog for it (no slot: a beep); after copies the window recalculates and
// repaints. Help mode, a map still being painted and a running action keep the window's own
// handling of the click.
void VerbindeSiCopy(TGrfDlg& Dlg);
