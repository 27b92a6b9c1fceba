// grCfgTBDlg: "Einstellungen Brunnenanlage", the distance of the wells from the pit (the distance
// line), whether the wells follow it and whether it is drawn (page "Abstandslinie"), and the
// spacing of the wells or wellpoint filters along it (page "Brunnen-Linie" / "Spülfilterstrang").
// The rules are those of grCfgTB.
#pragma once

#include "dnResDlg.h"
#include "grCfgTB.h"

class QCheckBox;
class QLabel;
class QTabWidget;
class TOvcPictureField;

inline constexpr int cCfgTBHelpCtx = 702;
inline constexpr int cCfgTBLinieHelpCtx = 718;

class TCfgTBDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TCfgTBDlg(QWidget* parent = nullptr);

    // The distance when the dialog opened.
    double FAbst = 1;
    // The spacing on the line when the dialog opened (after the default was set).
    double FAbstVorher = cUndef;
    // The values the two fields show (an unchanged field keeps them exactly).
    double FAbstFeld = cUndef, FLinieFeld = cUndef;
    // GrfOpt.BrAbstAufLinie before the default spacing was set (Cancel writes it back).
    double FAbstOrg = cUndef;

    QAction* TBHilfe = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget *TS1 = nullptr, *TS2 = nullptr;
    TOvcPictureField *dBrGrFld = nullptr, *SpFAbstFld = nullptr;
    QLabel* AbstLab = nullptr;
    QCheckBox *BrVerschChk = nullptr, *ZeigeDistLineChk = nullptr, *SpFNeuErstChk = nullptr;

    // What the form holds (an empty field: undefined).
    TCfgTBEingabe Eingabe() const;
    void dBrGrFldExit();
    void SpFAbstFldExit();
    void TBClick(QAction* Sender) override;
    // OK for wellpoints: the spacing written and the strings laid out again before the form
    // closes; every close remembers the page.
    void done(int r) override;

  protected:
    void FormActivate() override;
};

// Runs the dialog on GrfOpt; true when OK changed something (see CfgTBUebernehmen).
bool ExecCfgTBDlg();
