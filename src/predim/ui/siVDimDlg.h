// siVDimDlg: the window of the slot pre-dimensioning ("Vordimensionierung Sickerschlitze"). A thin
// form over TSiVDim: it moves the values between its fields and the model's records (LeseWerte,
// ZeigeWerte), hands every field exit, popup item and button to the model and paints the marks
// and captions the model gives.
#pragma once

#include "dnResDlg.h"
#include "siVDim.h"

#include <QMenu>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TOvcBaseEntryField;

inline constexpr int cSiVDimHelpCtx = 484;

class TSiVDimDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TSiVDimDlg(TPrj& P, QWidget* parent = nullptr);

    TSiVDim M;
    TPrj& FPrj;
    TSiFeld FLastFld = TSiFeld::kein;

    // One entry or result field with its label, unit label and the model member it shows.
    struct TFeld {
        TSiFeld Id = TSiFeld::kein;
        TOvcBaseEntryField* Fld = nullptr;
        QLabel* Lab = nullptr;
        QLabel* Einh = nullptr;
        std::function<double(TSiVDim&)> Lies;
        std::function<void(TSiVDim&, double)> Setze; // empty for results
        bool Ergebnis = false;
    };
    std::vector<TFeld> FFelder;
    TFeld* Feld(TSiFeld id);
    TFeld* Feld(const char* name);
    TFeld* FeldVon(const QObject* o);

    QSpinBox* SiZSpin = nullptr;
    QLabel* SiZLab = nullptr;
    QRadioButton* zustr1RB = nullptr;
    QRadioButton* zustr2RB = nullptr;
    QLabel* unvkLab = nullptr;
    QLabel* t0Sym = nullptr;
    QLabel* SiStrLab2 = nullptr; // "Eingabe"
    QToolButton* TBR_T = nullptr;
    QToolButton* TBGwTWechsel = nullptr;
    QToolButton* TBkdLst = nullptr;
    QToolButton* TBkdInfo = nullptr;
    QToolButton* TBBrLst = nullptr;
    QToolButton* TBSiAbstInfo = nullptr;
    QToolButton* TBFaktInfo = nullptr;
    QToolButton* TBSelRwBtn = nullptr;
    QToolButton* TBVerfahren = nullptr;
    QWidget* VerfOkPan = nullptr;
    QWidget* LeerZeile = nullptr;
    TPlStatusBar* StBar = nullptr;
    QAction *TBBearbeiten = nullptr, *TBBerechnen = nullptr, *TBSiKonst = nullptr, *TBHydroGeo = nullptr,
            *TBSchnitt = nullptr, *TBNotizen = nullptr, *TBHilfe = nullptr;
    QMenu* puBearbeiten = nullptr;
    QMenu* puBerechnen = nullptr;
    QAction* miAbsX = nullptr;
    QAction* miDavid = nullptr;
    QAction* miQGes = nullptr;

    void FormActivate() override;
    void done(int r) override;
    void TBClick(QAction* Sender) override;

    void LeseWerte();
    void ZeigeWerte(int Gruppe);
    void SetLayout();
    void ZeigeStatus();
    void SetzeQAnzeige();
    void SetzeLabels();
    void ZeigeMarken();
    void FeldVerlassen(TSiFeld id);
    void SiZSpinChange(int n);
    void ZustrKlick(int Zustr);
    QMenu* Popup(TSiFeld Fokus);
    void PopupKlick(const std::string& text, TSiFeld Fokus);
    void MenueKlick(const std::string& text);
    void TBSiKonstClick();
    void TBSelRwClick();
    void TBR_TClick();
    void SchlitzbreiteWaehlen();
    void kWertWaehlen();
    void Hydrogeologie();
    void Schnitt();
    void Notizen();
    void AbsX();
    void Davidenkoff();
    void Gesamtwassermenge();
    void TBGwTWechselClick();
    void WechsleHoehen();
    void WechsleQ();

  protected:
    bool FormKeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void FuellePrjTmp();
    bool FAktiviert = false;
    bool FSiZVerbunden = false;
    TSiUnvk FUnvk;
};

// The dialog on the project: true when the user applied it and something changed (the four
// records were copied back and the project marked changed).
bool ExecSiVDimDlg(TPrj& P);
