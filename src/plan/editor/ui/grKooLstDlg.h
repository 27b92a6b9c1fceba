// grKooLstDlg: "Koordinaten", the coordinate lists of the plan view. One page per object list, a
// read-only grid per page filled from the plain tables of grKooLst; the commands insert, delete,
// inspect, move, turn, renumber, sort and convert the objects of the scene's lists at once while
// the plan-view window behind repaints. The logarithm page lists the distances of the
// dimensioning points to the wells; the pages print through the report frame.
#pragma once

#include "dnResDlg.h"
#include "grKooLst.h"
#include "grObjInspKern.h"

#include <QEvent>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;
class TGrfDlg;

// The inspector's message that it was left by its exit button (an inserted object is dropped).
inline constexpr QEvent::Type cObjInspMessage = static_cast<QEvent::Type>(QEvent::User + 0x73);

class TKooLstDlg : public TDnDialog {
    Q_OBJECT
  public:
    // Fenster: the plan-view window (the inspector's owner and the layer of its repaints).
    explicit TKooLstDlg(QWidget* Fenster);
    ~TKooLstDlg() override;

    bool FChanged = false;
    TGraphicObj* MyObj = nullptr;
    TGraphicLst* MyLst = nullptr;
    TPlStringGrid* MyGrid = nullptr;
    int nks = 2;
    bool VLanzEinzel = false;
    TKooLayer saveLayer;

    QAction *TBWandeln = nullptr, *TBDruck = nullptr, *TBDetails = nullptr;
    QMenu* puDruck = nullptr;
    QAction *miDruckAlles = nullptr, *miDruckSeite = nullptr;
    QSlider* TrackBar = nullptr;
    QTabWidget* PageCtrl = nullptr;
    std::array<TPlStringGrid*, cKooSeiten> Grids{}; // GrGrid ... LnGrid in page order
    QWidget* ToolPan = nullptr;
    QLabel* AnzLab = nullptr;
    QToolButton *TurnBtn = nullptr, *SortBtn = nullptr, *UpBtn = nullptr, *DownBtn = nullptr,
                *NumBtn = nullptr, *LblPosBtn = nullptr, *DelBtn = nullptr;
    QPushButton* EinfgBtn = nullptr;
    QComboBox* EinfgCB = nullptr;
    QLabel* BrAbstLab = nullptr;
    QLineEdit* BrAbstFld = nullptr;
    QPushButton* AlleSpFBtn = nullptr;

    // The active page's index (a page index, not the tab's position).
    int Seite() const;
    void ZeigeSeite(int s);
    bool SeiteSichtbar(int s) const;
    // The hidden number of a grid row; -1 for none.
    static std::int64_t ZeilenIdx(const TPlStringGrid* g, int Row);

    void WaehleGridLst();
    void FuelleSeite(int s);
    void AktualisiereSeite();
    void ZeigeAnzahl();
    void ZeigeBrAbst();
    void AfterPageChange();
    void GridClick();
    void GridDblClick();
    void Inspiziere(TGraphicObj* Obj, bool vomDialog, TUndoAction Action, int Index);
    void PruefeEinzelbrunnen();

    void EinfgBtnClick();
    void DelBtnClick();
    void UpDownBtnClick(bool Hoch);
    void TurnBtnClick();
    void NumBtnClick();
    void LblPosBtnClick();
    void SortBtnClick();
    void TBWandelnClick();
    void AlleSpFBtnClick();
    void ObjInspMessage();
    void TBDruckClick();

    void TBClick(QAction* Sender) override;
    void done(int r) override;

  protected:
    void FormActivate() override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QWidget* FFenster;
    bool FAktiviert = false;
    TInspGitter FInspGitter;
    int SelRow() const;
    void SelectRow(int Row);
    void Neuzeichnen();
};

// The editor, modal, over the plan-view window Fenster: true when it was closed with OK after a
// change. The lists change while it is open; the caller restores them on false.
bool ZeigeKooLstDlg(QWidget* Fenster);
// "Koordinatenlisten...": the coordinate lists; Cancel takes back what the lists changed (the
// records they pushed are undone, then the plan view is read back from its snapshot when it still
// differs), OK marks the graphic changed. The pits, counts and checks follow in both cases.
void KooLstBefehl(TGrfDlg& D);
