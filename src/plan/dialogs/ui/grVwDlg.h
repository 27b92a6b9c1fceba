// grVwDlg: "Datenabgleich", the comparison of the plan view with the pre-dimensioning. Row by
// row the value of the pre-dimensioning beside the one in the graphic; the ticked groups are
// taken over on OK (UebernehmeVordim of grAbgleich).
#pragma once

#include "dnResDlg.h"
#include "grAbgleich.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

inline constexpr int cVwDlgHelpCtx = 1119;

class TVwDlg : public TDnDialog {
    Q_OBJECT
  public:
    TVwDlg(bool FTiefen, bool FBrMasse, bool FRwArt);

    // One row: its label and the two read-only values.
    struct TZeile {
        QLabel* Lab = nullptr;
        QLineEdit* Vdim = nullptr;
        QLineEdit* Grf = nullptr;
    };
    TZeile tSohle, cSohle, hAbs, dBr, dFil, hTa, FilLen, dBrGr, Rw;
    QCheckBox *tSohleChk, *hAbsChk, *BrChk, *AbstBrGrChk, *RwChk, *ohneAbglChk;
    QToolButton* InfoBtn;
    // Code 12 of the plan-view window, sent when wellpoints are placed anew.
    std::function<void()> Verteilen;

    void TBClick(QAction* Sender) override;

  private:
    bool FTiefen, FBrMasse, FRwArt;
    void Fuelle();
    void FuelleZeile(TZeile& Z, const QString& A, const QString& B);
    void Sperre(TZeile& Z);
};

// Runs the dialog over the three difference flags; true after OK (the ticked groups are then in
// the plan view). "Unterschiede bei diesem Projekt ignorieren" switches the comparison off for
// the project, marks the graphic changed so that the switch is saved, and returns false.
bool ZeigeVwDlg(bool FTiefen, bool FBrMasse, bool FRwArt, std::function<void()> Verteilen);
