// dnBrDlg: the dialogs of the well-type catalogue in [Brunnen] of the settings file: TEdBrDlg
// edits one entry, TEdBrLstDlg the whole list (rows moved by drag and drop), TSelBrDlg picks an
// entry for an installation type. The main window, the compact input and the pre-dimensioning
// dialogs use them.
#pragma once

#include "dnBrListe.h"
#include "dnResDlg.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TOvcPictureField;

inline constexpr int cBrDlgHelpCtx = 218;
inline constexpr const char* cBrNichtGefunden = "Brunnen nicht in der Liste gefunden";

class TEdBrDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TEdBrDlg(const TBrRec& Br, QWidget* parent = nullptr);

    TBrRec FBr;
    bool FEditRec = false;

    QComboBox* BrTCB = nullptr;
    QLabel* DALab = nullptr;
    TOvcPictureField* DAFld = nullptr;
    QLabel* DILab = nullptr;
    TOvcPictureField* DIFld = nullptr;
    QLabel* DIEinh = nullptr;
    QLabel* FilLenLab = nullptr;
    TOvcPictureField* FilLenFld = nullptr;
    QLabel* FilLenEinh = nullptr;
    QLineEdit* TxtFld = nullptr;

    void FormActivate() override;
    bool PruefeEingaben() override;
    void BrTCBChange();
    int GewaehlterTyp() const;
};

class TEdBrLstDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TEdBrLstDlg(QWidget* parent = nullptr);

    TBrArr FBrArr;
    int FSourceRow = -1;
    QTableWidget* Grid = nullptr;
    QLabel* StatusLab = nullptr;
    QAction* TBNeu = nullptr;
    QAction* TBEdit = nullptr;
    QAction* TBDel = nullptr;

    void FillGrid();
    // The entry of the selected data row; -1 without one.
    int AktEintrag() const;
    void Neu();
    void Bearbeiten();
    void Loeschen();
    // Exchanges the entries of two data rows (drag and drop).
    void Tausche(int rowA, int rowB);
    void TBClick(QAction* Sender) override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    TZeilenZiehen FZiehen;
};

class TSelBrDlg : public TDnDialog {
    Q_OBJECT
  public:
    TSelBrDlg(const TBrRec& Br, int Vorgabe, QWidget* parent = nullptr);

    TBrRec FBrRec;
    TBrArr FBrArr;
    int FVorgabe = cAlleBrTypen;
    QTableWidget* Grid = nullptr;
    QLabel* StatusLab = nullptr;
    QAction* TBEditList = nullptr;

    void FormActivate() override;
    void FillGrid();
    void TBClick(QAction* Sender) override;
};

bool ExecEdBrDlg(TBrRec& Br);
bool ExecEdBrLstDlg();
bool SelectBrTyp(TBrRec& Br, int Vorgabe);
