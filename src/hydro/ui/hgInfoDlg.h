// hgInfoDlg: the dialog "Info..." that the small info buttons beside results and inputs open, in
// one of five modes: a k-value, the imperfect-well surcharge, the open-water surcharge or the
// sheet-pile reduction, a distance, and the state of the drawdown results of the plan view.
//
// Mode 5 links to the result tables and the plan-view window only where those windows have
// installed their entries (ExecAbsDlgFunc, GrfWndRandNassFunc); until then its labels are plain
// labels.
#pragma once

#include "dnResDlg.h"
#include "hgInfo.h"

#include <functional>

class QLabel;
class QLineEdit;
class QStackedWidget;

// Page of the result tables that ExecAbsDlg opens: 0 water levels in the wells, 1 at the slots,
// 2 drawdown in the dimensioning points.
extern int AbsDlgSeite;
// The result tables for the options (set by the result-table window); none: no link.
using TExecAbsDlgFunc = std::function<void(const TPrjOpt&)>;
extern TExecAbsDlgFunc ExecAbsDlgFunc;
// Switches the display of the wet pit edge of the open plan-view window (set while one exists).
using TGrfWndFunc = std::function<void()>;
extern TGrfWndFunc GrfWndRandNassFunc;

inline constexpr int cInfoHelpCtx = 381;

class TInfoDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TInfoDlg(int InfoArt, QWidget* parent = nullptr);

    int FInfoArt;
    TBSch FkRec;
    int FGwT = 0;
    TPrjOpt FOpt;
    TkInfo FFlag = kInf_ku;
    int FBrAnlInfo = 0;
    std::uint8_t FInfo = 0;
    std::uint8_t FzuArt = 0;
    double FAbst = cUndef;
    QString FTxt;
    int FBrState = 0, FDpState = 0, FGrState = 0;
    double FwkTag = cUndef;

    QAction* TBHilfe = nullptr;
    QStackedWidget* Panels = nullptr;
    QWidget *kPan = nullptr, *unvkPan = nullptr, *zuschlagPan = nullptr, *AbstPan = nullptr,
            *AbsenkPan = nullptr;
    QLabel *kWertLab = nullptr, *kBedeutungLab = nullptr, *kHerkLab = nullptr;
    QLabel* unvkLab = nullptr;
    QLabel* zuschlagLab = nullptr;
    QLabel *AbstWertLab = nullptr, *AbstInfoLab = nullptr;
    QLabel *wkZeitLab = nullptr, *wkEinhLab = nullptr;
    QLineEdit* WkZeitFld = nullptr;
    QLabel *brWStndLab1 = nullptr, *brWStndLab2 = nullptr, *dpLab1 = nullptr, *dpLab2 = nullptr,
           *grLab1 = nullptr, *grLab2 = nullptr;

    void FormActivate() override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void ZeigeK();
    void ZeigeAbsenkung();
    void SetzeStatus(QLabel* Lab1, QLabel* Lab2, int State);
    bool istLink(QObject* o) const;
    void LinkKlick(QObject* o);
};

void ExecInfoDlgK(const TBSch& BSch, int GwT, TkInfo kInfo);
void ExecInfoDlgZuschlag(std::uint8_t BrAnlInfo);
void ExecInfoDlgZuschlagGew(std::uint8_t BauGrInfo, std::uint8_t Art, int GwT);
void ExecInfoDlgAbstand(double d, const QString& Text);
void ExecInfoDlgAbsenkung(const TPrjOpt& Opt, int BrState, int DpState, int GrState, double Tag);
