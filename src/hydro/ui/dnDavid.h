// dnDavid: the dialog "Wasserandrang Davidenkoff". As a cross-check of the Dupuit/Thiem inflow of
// a rectangular pit it shows the inflow after Davidenkoff, computed from copies of the aquifer and
// the pit (BerechneDavidenkoff), in m³/h or m³/s; a click on the unit label switches the unit. OK
// writes the inflow and its coefficients t, m and n into the pit (UebernimmDavidenkoff).
#pragma once

#include "dnMathe.h"
#include "dnResDlg.h"

class QLabel;
class TOvcPictureField;

// Help context of the dialog.
inline constexpr int cDavidHelpCtx = 333;

// Picture masks of the inflow field: m³/h with two decimals, m³/s with six.
inline constexpr const char* cQStdMask = "####.##";
inline constexpr const char* cQSekMask = "##.######";

class TDavidDlg : public TDnDialog {
    Q_OBJECT
  public:
    // The dialog works on copies of the records; QStd is the unit flag (true: m³/h).
    TDavidDlg(const TGwL& GwL, const TBauGr& BauGr, bool QStd, QWidget* parent = nullptr);

    TGwL FGwl;
    TBauGr FBauGr;
    bool FQStd;
    // Inflow (m³/s) and coefficients, computed from the copies; the inflow stays in m³/s whatever
    // unit is shown.
    TDavidErg FErg;

    QAction* TBHilfe = nullptr;
    QLabel* QDavLab = nullptr;
    TOvcPictureField* QDavFld = nullptr;
    QLabel* qL1 = nullptr; // unit of the inflow; a click switches it

    // Computes the inflow and shows it (done when the form is first shown).
    void FormActivate() override;
    // Mask, value and unit label of the inflow for the unit flag.
    void ZeigeQ();
    // Switches between m³/h and m³/s.
    void qL1Click();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Runs the dialog on the aquifer and the pit with the unit flag perHour. True when it was closed
// with OK and the inflow or the unit changed: then perHour holds the dialog's unit and the pit
// QDavid, tDavid, mDavid and nDavid. Otherwise false and nothing changed.
bool ExecDavidDlg(const TGwL& GwL, TBauGr& BauGr, bool& perHour);
