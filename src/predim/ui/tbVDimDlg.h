// tbVDimDlg: the window of the deep-well pre-dimensioning ("Vordimensionierung Tiefbrunnen",
// "... Vakuumtiefbrunnen", "... Spülfilter"). A thin form over TtbVDim: it moves the values between
// its fields and the model's records (LeseWerte, ZeigeWerte), hands every field exit, popup item
// and button to the model and paints the marks the model gives. The rows of the two columns are
// placed by SetLayout for the aquifer and installation type: a row that a type does not show takes
// no room. The side calculations run in tbVDimNeben; the parameter variations are not offered
// yet (their item stands disabled).
#pragma once

#include "dnResDlg.h"
#include "tbVDim.h"

#include <QMenu>

class QFrame;
class QGridLayout;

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
    QLabel* BrZLab = nullptr;
    QLabel* AreLab2 = nullptr;
    QLabel* QLab2 = nullptr;
    QLabel* QLuftLab2 = nullptr;
    QLabel* FilterLenLab = nullptr;
    QLabel* puMaxLab = nullptr;
    std::vector<QLabel*> FQEinheiten;
    TPlStatusBar* StBar = nullptr;
    QAction *TBBearbeiten = nullptr, *TBBerechnen = nullptr, *TBKonst = nullptr, *TBHydroGeo = nullptr,
            *TBSchnitt = nullptr, *TBNotizen = nullptr, *TBHilfe = nullptr;
    // The small buttons beside the fields.
    QToolButton *TBkuLst = nullptr, *TBkdLst = nullptr, *TBBrLst = nullptr, *TBkuInfo = nullptr,
                *TBkdInfo = nullptr, *TBunvkInfo = nullptr, *TBVakInfo = nullptr, *TBBrAbstInfo = nullptr,
                *TBAreInfo = nullptr, *TBdWirkInfo = nullptr, *TBhAbsInfo = nullptr, *TBVglWInfo = nullptr,
                *TBSelRw = nullptr, *TBGwTWechsel = nullptr, *TBQSch = nullptr, *TBVerfahren = nullptr;
    QFrame* VerfOkPan = nullptr;
    // The field whose background shows the lock ("Feld verriegeln"); nullptr while unlocked.
    QWidget* FVerriegelt = nullptr;
    QMenu* puBearbeiten = nullptr;
    QMenu* puBerechnen = nullptr;
    std::map<std::string, QAction*> FMenu; // items of both menus by text

    void FormActivate() override;
    void done(int r) override;
    void TBClick(QAction* Sender) override;

    void LeseWerte(int mode);
    void ZeigeWerte(int mode);
    void SetLayout();
    // Visibility, images and enabling of the small buttons by the current values.
    void ZeigeKnoepfe();
    void ZeigeStatus();
    void SetzeQMasken();
    void SetzeHoehenLabels();
    void FeldVerlassen(TtbFeld id);
    void BrZSpinChange(int n);
    void BrZSpinDblClick();
    // Escape: the unlocked result fields are locked one by one; true when the dialog stays open.
    bool EscapeStufe();
    // The k-value list for the field (SelectBoden).
    void kWertWaehlen(TtbFeld ziel);
    void TBNotizenClick();
    void TBQSchClick();
    void Davidenkoff();
    // "Parametervariationen...": the variations on a scratch project of the records (depths).
    void Parametervariationen();
    // The lock colour on the focused field, or off.
    void SetzeVerriegelt(QWidget* w);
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
    QGridLayout* FLinks = nullptr;
    QGridLayout* FRechts = nullptr;
    int FZeilenArt = -1; // aquifer and installation type the rows were placed for
    int FBrZBeimEintritt = -1;
    // While OK or Cancel closes the window the records hold depths (and Q in m³/s): the exits of
    // the field or spin box that loses the focus then must not compute on them.
    bool FSchliesst = false;
    void Stil(QWidget* w, const QString& css);
    void SetzeKMasken();
};

// The dialog on the project: true when the user applied it and something changed (the four
// records were copied back and the project marked changed).
bool ExecTbVDimDlg(TPrj& P);
