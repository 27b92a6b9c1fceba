// grLayerDlg: "Zeigen & Verbergen", the layers of the plan view and the numbers drawn per object
// kind. The form mirrors TLayerWahl (grLayer): each click switches at once and repaints the plan
// behind the dialog; Cancel puts both switch sets back.
#pragma once

#include "dnResDlg.h"
#include "grLayer.h"

#include <array>

class QCheckBox;
class QLabel;

inline constexpr int cLayerHelpCtx = 701;

class TLayerDlg : public TDnDialog {
    Q_OBJECT
  public:
    TLayerDlg(TLayerArr& Nummern, TLayerArr& Layer);

    QCheckBox *GrChk = nullptr, *BrChk = nullptr, *AbstLinieChk = nullptr, *DpChk = nullptr, *KpChk = nullptr,
              *ZpChk = nullptr, *SlChk = nullptr, *HlChk = nullptr, *TxtChk = nullptr;
    QCheckBox *BrNrChk = nullptr, *DpNrChk = nullptr, *KpNrChk = nullptr, *ZpNrChk = nullptr,
              *SlNrChk = nullptr;
    QLabel *ObjLab = nullptr, *NrLab = nullptr;
    QAction *TBGr = nullptr, *TBGrBr = nullptr, *TBAlles = nullptr;

    // The sets as they were when the dialog opened.
    TLayerArr FNumber{}, FLayer{};
    TLayerWahl Wahl;

    void FormActivate() override;
    void TBClick(QAction* Sender) override;
    void NrLabClick();
    // Every check box := its state in Wahl (no click).
    void ZeigeWahl();

  private:
    TLayerArr& FNummernRef;
    TLayerArr& FLayerRef;
    std::array<QCheckBox*, lbAnzahl> FBoxen{};
    void BoxClick(int Box);
};

// "Zeigen & Verbergen" on the two switch sets: true after OK when either set changed. Cancel
// restores both and repaints the plan.
bool ZeigeLayerDlg(TLayerArr& Nummern, TLayerArr& Layer);
