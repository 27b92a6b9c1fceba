// grImportDlg: "Import von Koordinatenlisten", the dialog that chooses a coordinate list and
// imports it into the plan view, beside the project data the file has to match (read-only), and
// the plan-view window's command "Koordinatenliste einlesen..." that opens it.
#pragma once

#include "dnResDlg.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TGrfDlg;
class TOvcPictureField;

class TImportDlg : public TDnDialog {
    Q_OBJECT
  public:
    TImportDlg();

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit* ImpFnFld = nullptr;
    QToolButton* SelFNBtn = nullptr;
    QLabel *OkGLab1 = nullptr, *OkGLab2 = nullptr, *TSpLab1 = nullptr, *TSpLab2 = nullptr, *TstLab1 = nullptr,
           *TStLab11 = nullptr;
    TOvcPictureField *OkGFld = nullptr, *TSpFld = nullptr, *TStFld = nullptr;
    QCheckBox* NNChk = nullptr;
    QLineEdit* BrTFld = nullptr;
    QAction *TBSchnitt = nullptr, *TBImport = nullptr, *TBHilfe = nullptr;

    // The file chosen last; empty before the first choice.
    QString Datei;

    // The open dialog; a chosen file goes into ImpFnFld and enables TBImport.
    void SelFNBtnClick();
    // The import of the chosen file; closes with OK when it brought something, else stays open.
    void TBImportClick();
    void TBClick(QAction* Sender) override;
};

// Runs the dialog; true when it was closed with OK (after a successful import or TBApply).
bool ZeigeImportDlg();

// "Koordinatenliste einlesen...": the dialog, then the pits recognised anew, the distance lines,
// the view centred, dimensioning points at the pit corners, a recalculation and the refresh.
void ImportBefehl(TGrfDlg& D);
