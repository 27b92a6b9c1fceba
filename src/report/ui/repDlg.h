// repDlg: the print dialog "Druckvorschau / Druck". The user picks one report or one single
// graphic, the optional chapters of the long reports, the title page, the line spacing and an own
// report title, and produces the report into the preview or onto the printer; the dialog stays
// open, so several reports can be produced in a row.
#pragma once

#include "dnResDlg.h"
#include "repMain.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

inline constexpr int cPrintHelpCtx = 408;

class TPrintDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TPrintDlg(QWidget* parent = nullptr);

    QAction* TBVorschau = nullptr;
    QAction* TBDruck = nullptr;
    QAction* TBHilfe = nullptr;
    QAction* TBTxtFehler = nullptr;
    QTabWidget* PageCtrl = nullptr;
    QWidget* TS1 = nullptr;
    QWidget* TS2 = nullptr;
    QWidget* TS3 = nullptr;
    QGroupBox* RepGwaRBGrp = nullptr;
    QGroupBox* EinzelGrfRBGrp = nullptr;
    std::array<QRadioButton*, cReportItems.size()> RepItems{};
    std::array<QRadioButton*, cEinzelGrafikItems.size()> GrfItems{};
    std::array<QCheckBox*, cDruckSchalter.size()> Schalter{}; // by tag - 1
    QRadioButton* AlleJRB = nullptr;
    QRadioButton* AlleNRB = nullptr;
    QRadioButton* prnZeilenAbst10RB = nullptr;
    QRadioButton* prnZeilenAbst15RB = nullptr;
    QCheckBox* TitelblattChk = nullptr;
    QLineEdit* TitelFld = nullptr;

    // What the form does each time it becomes the active window.
    void Aktivieren();
    // The chosen report or graphic; Index -1 when nothing is chosen.
    TReportWahl Auswahl() const;
    void DruckeAuswahl();
    void SchreibeReportWahl();
    void TitelFldExit();

    void TBClick(QAction* Sender) override;

  protected:
    bool FormKeyDown(QKeyEvent* e) override;
    bool event(QEvent* e) override;

  private:
    void Waehle(QButtonGroup* g, int Index);
    void Leere(QButtonGroup* g);
    bool PruefeDruckTexte();

    QButtonGroup* FRep = nullptr;
    QButtonGroup* FGrf = nullptr;
    bool FAktiv = false;
    int FAktivierungen = 0;
};

// Runs the dialog; true when it was closed with OK (then the choice is stored under "Report" and
// the title in the project).
bool ExecPrintDlg();
