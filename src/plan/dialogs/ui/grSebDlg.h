// grSebDlg: "sEB und Brunnenleistung", the check whether one well of the plan view can deliver
// its share of the design discharge, with another spacing for sEB to try. The values are those
// of TSebWerte (grDimRegeln); OK stores the spacing, sEB and the unit.
#pragma once

#include "grDimRegeln.h"
#include "tbNebenDlg.h"

inline constexpr int cSebGrfHelpCtx = 733;

class TsebGrfDlg : public TNebenDlg {
    Q_OBJECT
  public:
    explicit TsebGrfDlg(QWidget* parent = nullptr);

    TSebWerte W;
    TOvcPictureField *QBemFld = nullptr, *qErfFld = nullptr, *BrAbstFld = nullptr, *sEBFld = nullptr,
                     *hStrVhdFld = nullptr, *hStrErfFld = nullptr, *qVhdFld = nullptr;
    QLabel *QBemLab = nullptr, *QSymLab = nullptr, *QDurchNLab = nullptr, *qVhdLab = nullptr,
           *qErfLab = nullptr;
    QLabel *QEinhLab = nullptr, *qErfEinhLab = nullptr, *qVhdEinhLab = nullptr;
    QToolButton *ResetBrAbstTB = nullptr, *sEBInfoTB = nullptr;

    void FormActivate() override;
    // The unit of this dialog switched.
    void EinheitUmschalten();

  protected:
    void Zeige() override;
};

// True on OK (the spacing override, sEB and the unit stored); Cancel changes nothing.
bool ZeigeSebGrfDlg();
