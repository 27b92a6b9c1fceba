// hgGeoDlg: the frame that the two hydrogeology dialogs share ("Hydrogeologie"): the copies of
// the project's records (hgGeo's TGeoKopie), the levels group with OkG, TSp and T, the storage
// coefficient with its look-up, the applicability button, the toolbar, the status bar with the
// NN and EE switches, the vertical section beside the dialog, the closing sequence with the
// change test and the Cancel question. The standard dialog (hgGeoStndDlg) and the layered one
// (hgGeoSchDlg) add their soil part.
#pragma once

#include "dnResDlg.h"
#include "hgGeo.h"

#include <functional>
#include <initializer_list>
#include <utility>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TOvcPictureField;
class TOvcSimpleField;

// Help context of both dialogs.
inline constexpr int cGeoHelpCtx = 380;

class TGeoDlg : public TDnDialog {
    Q_OBJECT
  public:
    TGeoDlg(TPrj& P, QWidget* parent = nullptr);

    TPrj& FPrj;
    // The copies (FOpt, FGwL, FBauGr, FBrAnl, FSiAnl of the form) and their form (FIstNN).
    TGeoKopie K;
    bool FChanged = false;
    QWidget* FLastFld = nullptr;

    QGroupBox* HoehenBox = nullptr;
    QLabel *OkGLab = nullptr, *TSpLab = nullptr, *TStLab = nullptr;
    TOvcPictureField *OkGFld = nullptr, *TSpFld = nullptr, *TStFld = nullptr;
    QLabel *pLab1 = nullptr, *pLab2 = nullptr;
    TOvcPictureField* pFld = nullptr;
    QToolButton* TBPLst = nullptr;
    QGroupBox* VerfOkGrpBx = nullptr;
    QToolButton* TBVerfahren = nullptr;
    QLabel* VerfahrenOkLab = nullptr;
    QAction *TBSchnitt = nullptr, *TBKonst = nullptr, *TBNotizen = nullptr, *TBHilfe = nullptr;
    TPlStatusBar* StBar = nullptr;

    void TBClick(QAction* Sender) override;
    // The closing sequence: read, close gaps, back to depths, change test; Cancel asks when
    // changed, OK runs the checks. An unexpected error keeps the dialog open with a message.
    void done(int r) override;
    // The section window beside the dialog, drawn from the copies.
    void ZeigeSchnitt();
    // ZeigeSchnitt when the section window is shown.
    void SchnittAuffrischen();
    // Switches the height system (Ctrl+N, status panel 2); the option follows only a done switch.
    void WechsleHoehensystem();
    // Switches the k notation (status panel 3).
    void WechsleEE();
    // The options and constants of the installation on copies; a changed height system or k
    // notation is switched in the dialog.
    void TBKonstClick();
    // True when the switch was done.
    virtual bool SchalteHoehensystem(bool NN);
    // Whether the copies allow a switch now (the layered table must be plausible); shows why not.
    virtual bool HoehensystemMoeglich() { return true; }

  protected:
    // Rows of the levels group and of p in the binding table (call after the soil part's rows
    // exist, so that the table order follows the form).
    void BindeHoehen();
    // Both groups into the main layout; the soil part goes between them.
    QWidget* FKoerper = nullptr;
    void FormActivate() override;
    bool FormKeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Every field of the form into the copies.
    virtual void LeseFelder();
    // The copies into every field.
    virtual void ZeigeFelder();
    // Captions for the height system shown (LabelsNN).
    virtual void SetzeLabels() = 0;
    // The captions show NN heights: those of a switch under way, else those the copies hold.
    bool LabelsNN() const { return FZielNN >= 0 ? FZielNN == 1 : K.zeigtNN(); }
    virtual void SetzeEE() = 0;
    // The soil checks on OK; false keeps the dialog open.
    virtual bool PruefeBoden() = 0;
    // The applicability button from the k that governs the installation.
    virtual double VerfK() const = 0;
    void ZeigeVerfOk();
    void ZeigeStatus();
    // A level field was left.
    void OkGVerlassen();
    void TStVerlassenBasis();
    virtual void TStVerlassen() = 0;
    virtual void TSpVerlassen() = 0;
    void pVerlassen();
    // The Delete key empties OkG or T.
    bool FAktiviert = false;
    double FeldWert(const TOvcPictureField* f) const;

  private:
    bool Schliessen(int r, int& Ergebnis);
    int FZielNN = -1;
};

// A picture field "####.##" for a level or a thickness (with mitBereich -999.99 to 9999.99).
TOvcPictureField* GeoMFeld(QWidget* parent, const QString& name, bool mitBereich = true);
// A simple field for a k-value: 8 decimals, up to 12 characters, 0 to 1.
TOvcSimpleField* GeokFeld(QWidget* parent, const QString& name);
// A button of a button column: out of the tab order, disabled until a field enables it.
QPushButton* GeoKnopf(QWidget* parent, QBoxLayout* Spalte, const char* name, const QString& text);
// The catalogue record of a layer's description and short name with the k-value k.
TBodenRec BodenVon(const TBSchPrim& L, double k);

// The status bar of an input dialog: a click on panel 2 switches the height system (NN), on panel 3
// the k notation (EE); over those two panels the cursor is the hand.
void StatusSchalter(TPlStatusBar* StBar, QObject* o, QEvent* e, const std::function<void()>& NN,
                    const std::function<void()>& EE);
// The Delete key released in one of the level fields empties it and makes its value undefined.
void EntfLeert(QObject* o, QEvent* e, std::initializer_list<std::pair<TOvcPictureField*, double*>> Felder);

// The section window beside the dialog, drawn from PrjTmp without design heights (created as a
// window of the dialog, so that the modal dialog leaves it usable).
void ZeigeSchnittNeben(QWidget* Dlg);
// Runs the closing sequence of an input dialog; an unexpected error is shown and keeps the dialog
// (and the user's values) open. True when the dialog may close; the section window is closed then.
bool SchliessenSicher(const std::function<bool()>& Schliessen);

// The copies of the project into the section window's project copy (depth form).
void FuelleSchnittPrj(const TGeoKopie& K, const TPrj& P);

// Runs a hydrogeology dialog modally on the project: PrjOrg becomes the reference of the change
// test; the copies reach the project only on OK with a change. True then.
template <class TDlg> bool ExecGeoDlg(TPrj& P)
{
    TDlg dlg(P);
    PrjOrg = P;
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk || !dlg.FChanged) return false;
    GeoKopieZuPrj(dlg.K, P);
    return true;
}
