// hgVerfOkDlg: the dialog "Anwendbarkeit des Wasserhaltungsverfahrens" and the button "Ok?" of the
// main input dialogs that opens it. The dialog shows the band of k-values of the installation type
// and the project's k, on a k-axis painted by TVerfOkBild.
#pragma once

#include "dnResDlg.h"
#include "hgVerfOk.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

class TVerfOkDlg : public TDnDialog {
    Q_OBJECT
  public:
    TVerfOkDlg(double k, int BrT, QWidget* parent = nullptr);

    TVerfOkBild Bild;
    QAction* TBHilfe = nullptr;
    QLineEdit* BrTFld = nullptr;
    QLineEdit* kMinFld = nullptr;
    QLineEdit* kMaxFld = nullptr;
    QLineEdit* kFld = nullptr;
    QWidget* PBox = nullptr;

    void FormActivate() override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Visibility, image and hint of the button for k and the installation type (s is not used).
void SetzeVerfOkBtn(QAbstractButton* Btn, double k, double s, int BrT);
// Shows the dialog modally.
void ExecVerfOkDlg(double k, int BrT);
