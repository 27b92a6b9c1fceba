// grEckPktEdDlg: "Eckpunkt Editor für Baugruben", the corner points of the pit lines as a table
// (grEckPkt), corrected by typing or entered as a new pit, written into the lines by "Anwenden".
#pragma once

#include "dnResDlg.h"
#include "grEckPkt.h"

#include <cstdint>

class QComboBox;
class QPushButton;
class QSlider;
class TLineLst;
class TOvcPictureField;

class TEckPktEdDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TEckPktEdDlg(TLineLst& Lst);

    QAction *TBAnwenden = nullptr, *TBEdit = nullptr, *TBClearGrid = nullptr, *TBReload = nullptr,
            *TBDruck = nullptr;
    QSlider* TrackBar = nullptr;
    TPlStringGrid* StrGrid = nullptr;
    QComboBox *GrIdCB = nullptr, *grFormCB = nullptr;
    TOvcPictureField *PunkteFld = nullptr, *TiefeFld = nullptr;
    QPushButton* InitGridBtn = nullptr;

    TLineLst& FLst;
    bool FChanged = false;
    bool FEdit = false;
    bool FNeu = false;
    std::int32_t FilterId = -1;

    void TBClick(QAction* Sender) override;
    // The table's rows as plain data / the plain rows into the table.
    TEckPktTabelle Tabelle() const;
    void FuelleTabelle(std::int32_t Id);
    void FuelleFilter();
    void SchalteEditieren();
    void GrIdCBCloseUp();
    void grFormCBCloseUp();
    void InitGridBtnClick();
    void ErstelleEingabeZeilen(int n, bool Kreis);
    // "Anwenden": the check, the question, the write-back; true when the lines were written.
    bool Anwenden(bool Fragen);
    void Drucken();
    // The current row's point marked on the plan: its circle highlighted, else a cross.
    void StrGridClick();
    // The height fitted to the rows (at most 80 % of the work area).
    void PasseHoeheAn();
    void done(int r) override;

  protected:
    // The "Grube" cells and the "r" cells outside circle rows cannot be selected.
    void SperreZellen();
    void FormActivate() override;
    bool FormKeyDown(QKeyEvent* e) override;
};

// The editor on the pit lines Lst; true when it ended with OK after edits.
bool ExecEckPktEdDlg(TLineLst& Lst);
