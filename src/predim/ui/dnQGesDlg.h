// dnQGesDlg: "Gesamtwassermenge", the water pumped per day and over the whole running time, from
// the hourly inflow, the daily operating hours and the running time in days. Called by the deep-
// well and the slot pre-dimensioning and the graphic window.
#pragma once

#include "dnNebenRechnung.h"
#include "tbNebenDlg.h"

inline constexpr int cQGesHelpCtx = 409;

class TQGesDlg : public TNebenDlg {
    Q_OBJECT
  public:
    TQGesDlg(const TQGes& G, QWidget* parent = nullptr);

    TQGes G;
    TOvcPictureField *QProStdFld = nullptr, *tBetriebFld = nullptr, *tQGesFld = nullptr,
                     *QProTagFld = nullptr, *QGesFld = nullptr;
    QLabel *QLab2 = nullptr, *tBetriebLab = nullptr, *tBetriebEinh = nullptr;

    void FormActivate() override;
};

// Q in the unit of qStd (Q⁺ when istQPlus), the daily operating hours, the running time (days)
// and the total (m³). On OK, when the running time, the total or the hours differ from those
// handed over, the three are written back and the result is true. Q is never written. BrT is the
// installation type (7: the hours are entered); -1 takes the open project's.
bool ExecQGesDlg(double Q, double& StdProTag, double& tQGes, double& QGesamt, bool qStd, bool istQPlus,
                 int BrT = -1);
