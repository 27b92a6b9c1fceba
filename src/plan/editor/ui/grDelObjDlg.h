// grDelObjDlg: "Lösche alle...", the dialog that empties whole object lists of the plan view. It
// stays open for further deletions until it is closed.
#pragma once

#include "dnResDlg.h"

class QCheckBox;

class TDelObjDlg : public TDnDialog {
    Q_OBJECT
  public:
    TDelObjDlg();

    QAction* TBDel = nullptr;
    QCheckBox *GrChk = nullptr, *BrChk = nullptr, *DpChk = nullptr, *KpChk = nullptr, *ZpChk = nullptr,
              *SlChk = nullptr, *HlChk = nullptr, *TxtChk = nullptr;
    // Something was deleted.
    bool FChanged = false;

    void TBClick(QAction* Sender) override;
    // Every box enabled only while its list holds objects.
    void SetzeFreigabe();
    // The delete button follows the ticked boxes.
    void OnClickChk();
    void TBDelClick();

  protected:
    void FormActivate() override { SetzeFreigabe(); }
};

// Runs the dialog modally; true when anything was deleted.
bool ExecDelObjDlg();
