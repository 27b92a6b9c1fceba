// hgSelKDlg: the soil and k-value catalogue "k-Werte und Bodenarten" (section [k-Werte] of the
// settings file, read and written by LeseKWerte / SchreibeKWerte) and the soil entry editor
// "Bodenbeschreibung " that creates and changes its entries and edits the texts of a soil layer.
#pragma once

#include "dnResDlg.h"
#include "hgSelK.h"

class QLineEdit;
class QToolButton;
class TOvcSimpleField;

class TEdBodenDlg : public TDnDialog {
    Q_OBJECT
  public:
    TEdBodenDlg(const TBodenRec& Rec, bool UseEE, TSelKResult Art, QWidget* parent = nullptr);

    TBodenRec FBRec;
    TSelKResult DlgArt;
    bool FUseEE;
    QLineEdit* BeschrFld = nullptr;
    QLineEdit* KrzlFld = nullptr;
    TOvcSimpleField* KFld = nullptr;
    QToolButton* TBSelBoden = nullptr;
    QAction* TBDelAll = nullptr;
    QAction* TBHilfe = nullptr;

    void FormActivate() override;
    void TBClick(QAction* Sender) override;
    void TBSelBodenClick();
};

// Edits a copy of Rec; true and Rec changed when confirmed with a change.
bool ExecEdBodenDlg(TBodenRec& Rec, bool UseEE, TSelKResult DlgArt);

class TSelKDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TSelKDlg(QWidget* parent = nullptr);

    bool FEditMode = false;
    TkArr FkArr;
    int FSourceRow = -1;
    TPlStringGrid* StrGrid = nullptr;
    TPlStatusBar* StBar = nullptr;
    QAction* TBEdit = nullptr;
    QAction* TBNeu = nullptr;
    QAction* TBDel = nullptr;
    QAction* TBHilfe = nullptr;

    void LeseKWerte();
    void ZeigeListe();
    void TBClick(QAction* Sender) override;
    void TBNeuClick();
    void TBEditClick();
    void TBDelClick();
    void StrGridClick();
    void StrGridDblClick();
    // Drop of the row FSourceRow on row Ziel: the two entries exchange places.
    void StrGridDragDrop(int Ziel);
    // The selected row (0: the header or none).
    int Zeile() const;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    TZeilenZiehen FZiehen;
};

// The catalogue; Verwalten opens it for maintenance. True when an entry other than BRec was
// confirmed; BRec then holds it.
bool ExecSelKDlg(TBodenRec& BRec, bool Verwalten, bool NachKrzBez);
// ExecSelKDlg in selection mode (UseEE is not used).
bool SelectBoden(TBodenRec& BRec, bool UseEE, bool NachKrzBez);
// ExecSelKDlg in maintenance mode on an empty record.
bool ExecSelKDlgVerwalten();
