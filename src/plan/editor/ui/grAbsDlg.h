// grAbsDlg: "Absenkung", the water-level results of the plan view as read-only tables, one page
// per object kind (wells or wellpoint filters, slots, dimensioning points, control points). A
// click on a row highlights the object on the plan view, a double click shows it in the object
// inspector; the tables print through the report frame. The rows come from grAbsTab.
#pragma once

#include "dnResDlg.h"
#include "dnTypes.h"
#include "grAbsTab.h"
#include "grObjInspKern.h"

#include <array>

class QMenu;
class QSlider;
class QTabWidget;
class QLabel;
class TOvcPictureField;
class TGraphicObj;

inline constexpr int cAbsDlgHilfe = 711;

class TAbsDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TAbsDlg(const TPrjOpt& Opt, QWidget* parent = nullptr);

    TPrjOpt FOpt;
    TAbsKontext K;
    TGraphicObj* MyObj = nullptr;

    QAction *TBDruck = nullptr, *TBDetails = nullptr, *TBHilfe = nullptr;
    QAction *puDruckAlles = nullptr, *puAktSeite = nullptr;
    QMenu* puDruck = nullptr;
    QSlider* TrackBar = nullptr;
    QTabWidget* PageCtrl = nullptr;
    std::array<QWidget*, 4> Seiten{};
    std::array<TPlStringGrid*, 4> Grids{}; // BrGrid, SiGrid, DpGrid, KpGrid
    TOvcPictureField *AnzFld = nullptr, *AbstFld = nullptr, *sEBFld = nullptr, *FilterFld = nullptr;
    QLabel *AnzLab = nullptr, *AbstLab = nullptr, *sEBLab = nullptr, *FilterLab = nullptr;
    // The tables the grids show.
    std::array<TAbsTabelle, 4> Tab;

    // The tables filled anew from the lists, the page chosen.
    void FormActivate() override;
    void Fuelle();
    // The index of the active page (TAbsSeite).
    int Seite() const;
    void AfterPageChange();
    void GridClick();
    // Vom Grid: the double click came from a grid (ignored over its header row).
    void GridDblClick(bool vomGrid);
    void TrackBarChange(int Pos);
    void TBDruckClick();
    void TBClick(QAction* Sender) override;
    void done(int r) override;

  private:
    TInspGitter FInspGitter;
    bool FFuellt = false;
    void ZeigeTabelle(int s);
    void ZeichneZelle(int s, TPlStringGrid& g, TPlCanvas& c, int col, int row, const TPlRect& r,
                      TGridDrawState st);
    void ZeigeInInspektor(TGraphicObj* Obj, int Row);
    void DruckeSeite(int s);
};

// Shows the water-level results for the options Opt (modal); the page AbsDlgSeite opens.
void ExecAbsDlg(const TPrjOpt& Opt);

class TGrfDlg;
// The window's entries of the water-level results ("Br / Dp / Kp...") and of the pumping-well
// evaluations ("Berechnungen für Förderbrunnen"); the results also open from the info dialog and
// the deep-well settings (ExecAbsDlgFunc).
void VerdrahteErgebnisse(TGrfDlg& D);
