// grLnTabDlg: "Entfernungen und Logarithmen", the non-modal table of the distances from one
// dimensioning point to every well with their logarithms, the sums below it and the lines from
// the point to the wells on the plan view (gone when the table closes). One instance at most;
// the object inspector moves it from point to point with SetValues.
#pragma once

#include "dnResDlg.h"
#include "grErgebnisGrid.h"

#include <QPointer>

class QLabel;
class TPlStringGrid;

inline constexpr int cLnTabHilfe = 729;

class TLnTabDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TLnTabDlg(QWidget* parent = nullptr);

    int FDpNr = -1;
    QLabel* InfoLabel = nullptr;
    TPlStringGrid* StrGrid = nullptr;

    // Fills the table for dimensioning point DpNr and draws its lines to the wells; a point that
    // does not exist (any more) closes the table.
    void SetValues(int DpNr);
    void FormActivate() override;
    void TBClick(QAction* Sender) override;
    void done(int r) override;

  protected:
    void changeEvent(QEvent* e) override;

  private:
    void Schliessen();
    TObjWache FWache;
    bool FZu = false;
};

// The open table; empty while it is closed.
extern QPointer<TLnTabDlg> LnTabDlg;

// Opens the table once (an open one moves to point DpNr) and shows it non-modally, as a window of
// Eltern (none: the modal dialog running, else the active window).
void ExecLnTabDlg(int DpNr, QWidget* Eltern = nullptr);
