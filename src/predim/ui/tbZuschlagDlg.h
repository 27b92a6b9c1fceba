// tbZuschlagDlg: "Zu- und Abschläge" with the surcharge for open water nearby and the reduction
// for sheet piles, each typed or calculated in its own form: "Reduktion von Q durch Spundwände"
// (TSpwDlg) and "Zuschlag wegen der Nähe von Gewässern" (TOGewDlg). The rules are tbZusatz's.
#pragma once

#include "tbNebenDlg.h"
#include "tbZusatz.h"

class QGroupBox;
class QRadioButton;

inline constexpr int cZuschlagHelpCtx = 452;
inline constexpr int cZuOGewHelpCtx = 432;
inline constexpr int cZuSpWHelpCtx = 433;

class TZuschlagDlg : public TNebenDlg {
    Q_OBJECT
  public:
    TZuschlagDlg(const TBauGr& B, const TGwL& G, const TBrAnl& A, const TPrjOpt& O,
                 QWidget* parent = nullptr);

    TBauGr FBauGr;
    TGwL FGwL;
    TBrAnl FBrAnl;
    TPrjOpt FOpt;
    bool FIstNN = false;
    bool FChanged = false;
    TOvcPictureField *zuOGewFld = nullptr, *zuSpWFld = nullptr;
    QToolButton *TBCalcZuOGew = nullptr, *TBCalcZuSpW = nullptr, *TBZuGewInfo = nullptr,
                *TBZuSpwInfo = nullptr;

    void FormActivate() override;
    void CalcZuSpW();
    void CalcZuOGew();

  protected:
    void Zeige() override;
};

class TSpwDlg : public TNebenDlg {
    Q_OBJECT
  public:
    explicit TSpwDlg(const TSpw& S, QWidget* parent = nullptr);

    TSpw S;
    TOvcPictureField *tSpWFld = nullptr, *TStFld = nullptr, *tSpWStdFld = nullptr, *TStStdFld = nullptr,
                     *tTFld = nullptr, *zuSpwFld = nullptr;
    QLabel *tSpWLab = nullptr, *mNN1 = nullptr, *mNN2 = nullptr;

    void FormActivate() override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class TOGewDlg : public TNebenDlg {
    Q_OBJECT
  public:
    explicit TOGewDlg(const TOGew& O, QWidget* parent = nullptr);

    TOGew O;
    TOvcPictureField *AbstFld = nullptr, *cFld = nullptr, *dEffFld = nullptr, *ZuschlFld = nullptr;
    QGroupBox* LageRGrp = nullptr;
    QRadioButton* LageRB[3] = {nullptr, nullptr, nullptr};
    QLabel* Label4 = nullptr;

    void FormActivate() override;

  protected:
    void Zeige() override;
};

// The deep-well dialog's records (heights when the options say mitNN): true when something
// changed; then pit, aquifer and well record are the dialog's (the options are not written).
bool ExecZuschlagDlg(TBauGr& B, TGwL& G, TBrAnl& A, const TPrjOpt& O);
// True when OK changed the toe or the reduction; then both are set (both undefined without toe).
bool ExecSpwDlg(double GwSp, double hTa, double TSt, double& tSpW, double& zuSpW, bool NN);
// True when OK changed the surcharge or the distance; then zuOGew, dGrGew and cGrGew are set.
bool ExecOGewDlg(TBauGr& B, double k, double hTa, double R);
