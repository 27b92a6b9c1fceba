// tbKonst: the two dialogs "Optionen und Konstanten" of a design, each with the pages "Optionen"
// and "Konstanten": TtbKonstDlg for deep wells, vacuum deep wells and wellpoints (sEB factor,
// Weyrauch's variant, automatic well count), TsiKonstDlg for infiltration slots (T correction,
// gradient factor, edge distance). The pre-dimensioning dialogs, the compact input, the
// hydrogeology dialogs and the main window open them on their own records; they stand here, below
// all of those, so that every caller reaches them without a module cycle.
#pragma once

#include "dnResDlg.h"
#include "dnTypes.h"

class QCheckBox;
class QTabWidget;
class TOvcPictureField;

inline constexpr int cTbKonstHelpCtx = 202;
inline constexpr int cSiKonstHelpCtx = 210;

class TtbKonstDlg : public TDnDialog {
    Q_OBJECT
  public:
    TtbKonstDlg(const TBrAnl& BrAnl, const TBauGr& BauGr, const TGwL& GwL, const TPrjOpt& Opt,
                QWidget* parent = nullptr);

    TBrAnl FBrAnl;
    TBauGr FBauGr;
    TGwL FGwL;
    TPrjOpt FOpt;
    bool FWeyrauch = false;

    QTabWidget* Pages = nullptr;
    QCheckBox* NNChk = nullptr;
    QCheckBox* EEChk = nullptr;
    QCheckBox* QStdChk = nullptr;
    QCheckBox* BrZAutoChk = nullptr;
    QCheckBox* mitWeyrauchChk = nullptr;
    TOvcPictureField* cSebFld = nullptr;

    void FormActivate() override;
    bool PruefeEingaben() override;
};

class TsiKonstDlg : public TDnDialog {
    Q_OBJECT
  public:
    TsiKonstDlg(const TSiAnl& SiAnl, const TPrjOpt& Opt, QWidget* parent = nullptr);

    TSiAnl FSiAnl;
    TPrjOpt FOpt;

    QTabWidget* Pages = nullptr;
    QCheckBox* NNChk = nullptr;
    QCheckBox* EEChk = nullptr;
    QCheckBox* QStdChk = nullptr;
    QCheckBox* TKorrChk = nullptr;
    TOvcPictureField* FaktGefaelleFld = nullptr;
    TOvcPictureField* RandAbstFld = nullptr;

    void FormActivate() override;
    bool PruefeEingaben() override;
};

// True when the dialog was closed with OK and the well record's Info or cSeb, the Weyrauch switch
// or the options differ; then cSeb and Info, mitWeyrauch and the options are written back.
bool ExecTbKonstDlg(TBrAnl& BrAnl, TBauGr& BauGr, const TGwL& GwL, TPrjOpt& Opt);
// The same for slots with cRwSi, TKorr, FaktGef, RandAbst and the options.
bool ExecSiKonstDlg(TSiAnl& SiAnl, TPrjOpt& Opt);
