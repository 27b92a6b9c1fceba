// tbVDimDlg: the window of the deep-well pre-dimensioning ("Vordimensionierung Tiefbrunnen",
// "... Vakuumtiefbrunnen", "... Spülfilter"). A thin form over TtbVDim: it moves the values between
// its fields and the model's records (LeseWerte, ZeigeWerte), hands every field exit, popup item
// and button to the model and paints the marks the model gives. Side calculations and the
// parameter variations are not offered yet (their items stand disabled).
#pragma once

#include "dnResDlg.h"
#include "tbVDim.h"

#include <QMenu>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QSpinBox;
class QToolButton;
class TOvcBaseEntryField;
class TOvcPictureField;
class TOvcSimpleField;

inline constexpr int cVDimHelpCtx = 420;

class TtbVDimDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TtbVDimDlg(const TPrj& P, QWidget* parent = nullptr);

    TtbVDim M;
    const TPrj& FPrj;
    TtbFeld FLastFld = TtbFeld::kein;

    // One entry or result field with its label and the model member it shows.
    struct TFeld {
        TtbFeld Id = TtbFeld::kein;
        TOvcBaseEntryField* Fld = nullptr;
        QLabel* Lab = nullptr;
        QLabel* Einh = nullptr;
        std::function<double&(TtbVDim&)> Wert;
        bool Ergebnis = false;
        bool Fluss = false; // a flow: mask by the unit
    };
    std::vector<TFeld> FFelder;
    TFeld* Feld(TtbFeld id);
    TFeld* FeldVon(const QObject* o);

    QSpinBox* BrZSpin = nullptr;
    QLabel* AreLab2 = nullptr;
    QLabel* QLab2 = nullptr;
    QLabel* QLuftLab2 = nullptr;
    QLabel* FilterLenLab = nullptr;
    QLabel* puMaxLab = nullptr;
    std::vector<QLabel*> FQEinheiten;
    TPlStatusBar* StBar = nullptr;
    QAction *TBBearbeiten = nullptr, *TBBerechnen = nullptr, *TBKonst = nullptr, *TBSelRw = nullptr,
            *TBHydroGeo = nullptr, *TBSchnitt = nullptr, *TBHilfe = nullptr;
    QMenu* puBearbeiten = nullptr;
    QMenu* puBerechnen = nullptr;
    std::map<std::string, QAction*> FMenu; // items of both menus by text

    void FormActivate() override;
    void done(int r) override;
    void TBClick(QAction* Sender) override;

    void LeseWerte(int mode);
    void ZeigeWerte(int mode);
    void SetLayout();
    void ZeigeStatus();
    void SetzeQMasken();
    void SetzeHoehenLabels();
    void FeldVerlassen(TtbFeld id);
    void BrZSpinChange(int n);
    // The field popup for the focused field, built from the model's items.
    QMenu* Popup(TtbFeld Fokus);
    void PopupKlick(const std::string& text, TtbFeld Fokus);
    void MenueKlick(const std::string& text);
    void Unlock(TtbFeld id);
    void TBKonstClick();
    void TBSelRwClick();
    void BrunnenmasseWaehlen();
    // The hydrogeology dialog of the open project's aquifer type and the vertical section, on
    // copies of the records in PrjTmp (depths).
    void FuellePrjTmp();
    void Hydrogeologie();
    void Schnitt();

  protected:
    bool FormKeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool FAktiviert = false;
};

// The dialog on the project: true when the user applied it and something changed (the four
// records were copied back and the project marked changed).
bool ExecTbVDimDlg(TPrj& P);
