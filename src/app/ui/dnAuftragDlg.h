// dnAuftragDlg: the order data of a project ("Angaben zum Auftrag"): department, project number,
// person in charge, the two dates and the address lines of project, client, site and contractor,
// which the report title pages print. Client and contractor lines can be taken from the address
// book.
#pragma once

#include "dnResDlg.h"
#include "dnTypes.h"

#include <array>

class QLineEdit;
class QToolButton;

inline constexpr int cAuftragHelpCtx = 200;

class TAuftragDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TAuftragDlg(const TAuftr& Auftr, QWidget* parent = nullptr);

    TAuftr FDaten;
    QLineEdit* AbtFld = nullptr;
    QLineEdit* PrjNrFld = nullptr;
    QLineEdit* AutorFld = nullptr;
    QLineEdit* Date1Fld = nullptr;
    QLineEdit* Date2Fld = nullptr;
    std::array<QLineEdit*, 2> PrjFld{};
    std::array<QLineEdit*, 4> BauherrFld{};
    std::array<QLineEdit*, 2> BauortFld{};
    std::array<QLineEdit*, 4> AuftragFld{};
    QToolButton* SelAdrBtn1 = nullptr;
    QToolButton* SelAdrBtn2 = nullptr;
    QAction* TBHilfe = nullptr;

    // The edits of one group show FDaten: 1 project, 2 client, 3 site, 4 contractor.
    void ZeigeGruppe(int Group);
    // The look-up of the client (2) or contractor (4) lines in the address book.
    void SelAdrClick(int Group);
    void FormActivate() override;
};

// True when confirmed with a change: Auftr then holds the edits and Editiert today's date.
bool ExecAuftragDlg(TAuftr& Auftr);
