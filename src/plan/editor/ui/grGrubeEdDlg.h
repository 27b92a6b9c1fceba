// grGrubeEdDlg: "Baugrube bearbeiten" / "Hilfslinien bearbeiten", one pit or chain of auxiliary
// lines as a table of its elements (grGrubeEd), deleted, moved or turned, set to a new depth or
// restyled as a whole, each step one undo group of the plan view.
#pragma once

#include "dnResDlg.h"
#include "grGrubeEd.h"

#include <cstdint>

class TCurveObj;
class TGraphicObj;
class TGrfDlg;
class TLineLst;

class TGrubeEdDlg : public TDnDialog {
    Q_OBJECT
  public:
    TGrubeEdDlg(TLineLst& Lst, TCurveObj& Obj);

    QAction *TBDel = nullptr, *TBVerschieben = nullptr, *TBTiefe = nullptr, *TBDarstellung = nullptr;
    TPlStringGrid* StrGrid = nullptr;

    TCurveObj& FObj;
    TLineLst& FLst;
    std::int32_t FId = 0;
    int UndoCount = 0;
    bool FChanged = false;
    // The table the grid shows.
    TGrubeEdTabelle FTabelle;

    void FillGrid();
    // The grid filled again after a change, the current row kept and shown on the plan (the
    // plan repainted, which also clears what the move dialog drew).
    void NeuFuellen();
    // The element of the current row drawn highlighted on the plan view.
    void StrGridClick();
    void TBClick(QAction* Sender) override;
    void TBDelClick();
    void TBVerschiebenClick();
    void TBTiefeClick();
    void TBDarstellungClick();
    void done(int r) override;
    bool istHlLst() const;

  protected:
    void FormActivate() override;
};

// The editor on the chain of Obj in Lst (GrLst or HlLst); true when it closed with OK after a
// change.
bool ExecGrubeEdDlg(TLineLst& Lst, TCurveObj& Obj);
// The editor as the plan-view window's pit editor (TGrfDlg::GrubeEditor) on the chain of the
// pit or auxiliary line Linie; the window rebuilds the pits after it or, when it was not applied,
// undoes its steps.
bool ExecGrubeEdDlg(TGrfDlg& Fenster, TLineLst& Lst, TGraphicObj* Linie);
