// grObjInsp: the object inspector "Objektdaten", the small form that shows the data of one
// plan-view object in up to twelve rows and lets the user change them. The rules live in the
// plain TObjInspKern (grObjInspKern.h); this form mirrors its state into the controls, hands the
// user's input to it and runs the colour and font dialogs through the dialog runner.
#pragma once

#include "dnResDlg.h"
#include "grObjInspKern.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class TColorButton;
class TOvcPictureField;
class TGraphicObj;

class TObjInsp : public TDnDialog {
    Q_OBJECT
  public:
    explicit TObjInsp(QWidget* parent = nullptr);
    ~TObjInsp() override;

    TObjInspKern Kern;

    QLabel* NameLab;
    std::array<QLabel*, 13> Labels{};             // Label1 ... Label12
    std::array<TOvcPictureField*, 13> EditFlds{}; // Edit1 ... Edit12
    std::array<QLabel*, 13> Label_re{};           // unit labels beside the rows
    QLineEdit* BeschrFld;
    QCheckBox *RelChkBox, *ZeigenChkBox, *StndChkBox;
    QToolButton *TBExtra, *TBSetEditFld, *TBClrReset;
    TColorButton* TBFarbe;
    QAction *TBSave, *TBFirst, *TBPrior, *TBNext, *TBLast, *TBHilfe;
    QComboBox* ObjCB;

    // Shows Obj modally (the data model's InspectObj): true when OK ended it with changes.
    bool InspectObj(TGraphicObj* Obj, bool mitCB, bool Edit, std::function<void()> Handle = nullptr);
    // The kernel's state into the controls.
    void Anzeigen();

    // The form moved to a monitor of another resolution: the tool-bar images chosen anew and the
    // form refreshed.
    void FormAfterMonitorDpiChanged();

    void TBClick(QAction* Sender) override;
    void done(int r) override;

  protected:
    bool FormKeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    QGridLayout* FGitter;
    bool FAnzeige = false; // the controls are being filled: their signals are no user input
    void FeldGeaendert(int i);
    void Beenden();
    void TBExtraClick();
};

// The one inspector while the plan-view window lives; nullptr otherwise.
extern TObjInsp* ObjInsp;
// The inspector of the plan-view window (made on first use as the window's child, freed with it).
TObjInsp& ObjInspekt(QWidget* Fenster);
// Shows Obj in the inspector of the window (udAction := udEdit, as a right click does): true when
// OK ended it with changes. Arcs are refused with "Keine Info verfügbar".
bool InspiziereObjekt(QWidget* Fenster, TGraphicObj* Obj);
