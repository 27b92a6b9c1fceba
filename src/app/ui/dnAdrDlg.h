// dnAdrDlg: the address book "Adressen" of the settings file (clients, contractors) and the editor
// "Adresse" of one entry. The book lists company and place; in maintenance the user adds, edits,
// deletes and exchanges entries (rows move by drag and drop) and the list is written back only
// when the book is confirmed. The order-data dialog takes an entry for its address lines.
#pragma once

#include "dnIniFile.h"
#include "dnResDlg.h"

#include <QPoint>

class QLineEdit;

inline constexpr int cSelAdrHelpCtx = 217;
inline constexpr int cEdAdrHelpCtx = 221;

class TEdAdrDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TEdAdrDlg(const TAdrRec& Adr, QWidget* parent = nullptr);

    TAdrRec FAdresse;
    QLineEdit* Name1Fld = nullptr;
    QLineEdit* Name2Fld = nullptr;
    QLineEdit* StrFld = nullptr;
    QLineEdit* OrtFld = nullptr;
    QLineEdit* TelFld = nullptr;
    QLineEdit* FaxFld = nullptr;
    QAction* TBHilfe = nullptr;

    void FormActivate() override;
};

class TSelAdrDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TSelAdrDlg(QWidget* parent = nullptr);

    bool FVerwalten = false;
    int FWidth = 0;
    TAdrArr FAdrLst;
    int FSourceRow = -1;

    TPlStringGrid* StrGrid = nullptr;
    TPlStatusBar* StBar = nullptr;
    QAction* TBEdit = nullptr;
    QAction* TBNeu = nullptr;
    QAction* TBDel = nullptr;
    QAction* TBHilfe = nullptr;

    // The grid from FAdrLst (at least one data row) and the status line.
    void ZeigeListe();
    // Exchanges the entries A and B (indices of FAdrLst).
    void Tausche(int A, int B);
    // The first entry whose Name1 equals Adr.Name1 exactly.
    bool SucheAdresse(const TAdrRec& Adr, int& Index) const;
    // The entry of the selected row; -1 when none.
    int Eintrag() const;

    void TBClick(QAction* Sender) override;
    void FormActivate() override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void TBNeuClick();
    void TBEditClick();
    void TBDelClick();
    void ZeigeStatus();
    void Ablegen(int Ziel);
    TZeilenZiehen FZiehen;
};

// The address book; true when a row whose entry differs from Adr (telephone, fax and link
// included in maintenance) was confirmed: Adr then takes it. In maintenance a confirmed book is
// written into the settings (memory; the file follows with the next save of the settings).
bool ExecSelAdrDlg(TAdrRec& Adr, bool Verwalten);
bool SelAdresse(TAdrRec& Adr, bool Verwalten);
// The book for maintenance from the main menu.
bool VerwalteAdressen();
// Edits one address; true when confirmed with a difference in any of the seven fields.
bool ExecEdAdrDlg(TAdrRec& Adr);
