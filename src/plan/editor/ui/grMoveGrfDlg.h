// grMoveGrfDlg: "Grafik ...", the dialog that asks for a move vector (page "Verschieben") or a
// rotation (page "Drehen") of the whole graphic or of one pit. The caller moves or rotates.
#pragma once

#include "cmGeo.h"
#include "dnResDlg.h"

#include <cstdint>

class QCheckBox;
class QLabel;
class QTabWidget;
class TOvcPictureField;

class TMoveGrfDlg : public TDnDialog {
    Q_OBJECT
  public:
    TMoveGrfDlg(const TVector3& V, bool EckeAuf0);

    QTabWidget* PageCtrl = nullptr;
    QWidget *TS1 = nullptr, *TS2 = nullptr;
    TOvcPictureField *dxFld = nullptr, *dyFld = nullptr, *DZxFld = nullptr, *DZyFld = nullptr,
                     *WinkelFld = nullptr;
    QLabel *VerschRichtLab = nullptr, *DrehRichtLab = nullptr;
    QCheckBox* EckeAuf0Chk = nullptr;
    // dx, dy or centre x, centre y, angle in degrees.
    TVector3 FdM;
    bool FEckeAuf0 = false;

    void EckeAuf0ChkClick();
    void dyFldExit();
    void WinkelFldExit();
    // OK: the fields into FdM; an incomplete rotation asks whether to correct it (Yes stays, No
    // cancels).
    void done(int r) override;

  protected:
    void FormActivate() override;
    bool FormKeyDown(QKeyEvent* e) override;
};

// The page used last (0 move, 1 rotate), for the program run.
extern std::uint8_t MoveGrfSeite;

// Runs the dialog on V (undefined components show empty fields); EckeAuf0 offers the box that
// moves the lower left corner of the pits to (0|0). On OK: V the values (undefined x or y 0, an
// undefined angle 0), Seite the page; true when the move or rotation changes something.
bool ExecMoveGrfDlg(TVector3& V, bool EckeAuf0, std::uint8_t& Seite);
