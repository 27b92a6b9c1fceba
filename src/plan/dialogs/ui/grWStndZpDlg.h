// grWStndZpDlg: "Absenkung in zeitabhängigen Punkten", the drawdown over time at the time points
// as a table with its time-series parameters. One instance at most: modal for all points (the
// window's menu), or non-modal for one point that the object inspector moves with SetzePktNr.
// The parameters take effect as a field is left; OK keeps them, Cancel, Esc and the close box
// give the list its parameters back.
#pragma once

#include "dnResDlg.h"
#include "grErgebnisGrid.h"
#include "grWStndZp.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class TOvcPictureField;
class TPlStatusBar;
class TPlStringGrid;

inline constexpr int cWStndZpHilfe = 712;

class TWStndZpDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TWStndZpDlg(QWidget* parent = nullptr);

    // The list's parameters when the dialog was opened (FStartTag … FMaxAbsenk and the hours
    // option).
    TZpParameter FAlt;
    int FDeltaNk = 3;
    bool FInStd = false;
    int FPktNr = -1;
    bool FModal = true;

    QAction* TBDruck = nullptr;
    TOvcPictureField* StartTagFld = nullptr;
    TOvcPictureField* EndTagFld = nullptr;
    TOvcPictureField* DeltaTagFld = nullptr;
    QCheckBox* bisAbsenkChk = nullptr;
    TOvcPictureField* MaxAbsenkFld = nullptr;
    TOvcPictureField* VorlZeitTageFld = nullptr;
    QLabel* VorlZWarnLab = nullptr;
    QCheckBox* StdChk = nullptr;
    TPlStringGrid* StrGrid = nullptr;
    TPlStatusBar* StBar = nullptr;

    // Shows point PktNr (the non-modal view); a point that does not exist closes the view.
    void SetzePktNr(int PktNr);
    // The time point the view shows; the non-modal view closes when it is gone.
    void Beobachte(int PktNr);
    bool ZpGeaendert() const;
    void UebernehmeWerte();

    void TBClick(QAction* Sender) override;
    void done(int r) override;
    void FormActivate() override;
    void FldExit(TOvcPictureField* Sender);
    void bisAbsenkChkClick();
    void StdChkClick();
    // Draws the time point of the column on the plan view in the highlight colour; a column
    // without a point does nothing.
    void StrGridClick(int Row, int Col);
    // A click on a fixed cell: the fixed column selects that row, a heading acts as StrGridClick.
    void StrGridFixedCellClick(int ACol, int ARow);
    void FuelleZpGrid();

  protected:
    void changeEvent(QEvent* e) override;

  private:
    void SetzeFeldZustand();
    void ZeigeZeiten();
    void LeseZeiten();
    void BerechneNeu();
    void ZeigeVorlZeit();
    void Zurueck();
    // The shown point is still in the list (FPktNr follows it); false for a view whose point is
    // gone.
    bool PunktDa();
    TObjWache FWache;
    bool FErledigt = false;
};

// The open instance; empty while it is closed.
extern QPointer<TWStndZpDlg> WStndZpDlg;

// PktNr -1: modal for all points, true for OK with a change. Otherwise the non-modal view of
// point PktNr (an open one shows that point now); false. A modal request closes an open
// non-modal view first (as its close box does).
bool ExecWStndZpDlg(int PktNr);
