// hgKompDlg: the compact input "Eingangswerte Grundwasserabsenkung": every input value of a
// project on one modal dialog, a tree of pages on the left (levels, soil, pit, the installation,
// and the messages while the checks have listed some) and one page at a time on the right, each
// with "« Zurück" and "Weiter »" around the ring. The form shows and reads fields; the rules, the
// checks before OK and the change test are hgKomp's. The copies reach the project only on OK (or
// Yes to the question of a cancelled change) when something changed.
#pragma once

#include "dnResDlg.h"
#include "hgKomp.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TOvcPictureField;
class TOvcSimpleField;

inline constexpr int cKompHelpCtx = 310;
inline constexpr int cKompHinweisHelpCtx = 311;
inline constexpr const char* cHinweiseKnoten = "Hinweise";

class TKompDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TKompDlg(TPrj& P, QWidget* parent = nullptr);

    TPrj& FPrj;
    // The copies (FOpt, FGwL, FBauGr, FBrAnl, FSiAnl) and their form (FIstNN).
    TGeoKopie K;
    bool FChanged = false;
    bool FCheckErr = true;
    bool FAktiviert = false;
    QWidget* FLastFld = nullptr;
    // The lines of the last check run.
    std::vector<std::string> FMeldungen;

    QTreeWidget* TV = nullptr;
    QStackedWidget* Karten = nullptr;
    QWidget *crdHoehen = nullptr, *crdBoden = nullptr, *crdBoden2 = nullptr, *crdBauGr = nullptr,
            *crdTiefBr = nullptr, *crdSiSchl = nullptr, *crdVlanz = nullptr, *crdErr = nullptr;

    // Page 1.
    QLabel *OkGLab = nullptr, *TSpLab = nullptr, *TStLab = nullptr;
    TOvcPictureField *OkGFld = nullptr, *TSpFld = nullptr, *TStFld = nullptr;
    QComboBox* NNArtCB = nullptr;
    // Page 2.
    QLabel *kumLab = nullptr, *kukLab = nullptr, *kdmLab = nullptr, *kdkLab = nullptr, *pLab = nullptr,
           *pLab2 = nullptr, *puMaxLab = nullptr, *VerfLab = nullptr;
    TOvcPictureField *kumFld = nullptr, *kdmFld = nullptr, *pFld = nullptr;
    TOvcSimpleField *kukFld = nullptr, *kdkFld = nullptr;
    QToolButton *SelKuBtn = nullptr, *SelKdBtn = nullptr, *kuInfoBtn = nullptr, *kdInfoBtn = nullptr,
                *SelPBtn = nullptr, *TBVerfahren = nullptr;
    QPushButton* HGeoBtn = nullptr;
    // Page 4.
    QLabel *tSohleLab = nullptr, *hAbsLab = nullptr, *BrGrLab = nullptr;
    TOvcPictureField *tSohleFld = nullptr, *cSohleFld = nullptr, *hAbsFLd = nullptr, *BrGrFld = nullptr,
                     *tQGesFld = nullptr;
    QLineEdit* RwArtFld = nullptr;
    QToolButton* TBSelRw = nullptr;
    // Page 5.
    QLabel *TiefBrLab = nullptr, *TBhTaLab = nullptr, *puLab = nullptr, *unvkTBLab = nullptr;
    TOvcPictureField *TBdBrFld = nullptr, *TBdFilFld = nullptr, *TBdWirkFld = nullptr, *TBhTaFld = nullptr,
                     *puFld = nullptr;
    QToolButton* SelBrBtn = nullptr;
    // Page 6.
    QLabel *SihTaLab = nullptr, *unvkSiLab = nullptr;
    TOvcPictureField *SidBrFld = nullptr, *SihTaFld = nullptr, *zuStrFaktFld = nullptr;
    QRadioButton *zustr1RB = nullptr, *zustr2RB = nullptr;
    QToolButton* SelSiBtn = nullptr;
    // Page 7.
    QLabel *SpFhTaLab = nullptr, *unvkSpFLab = nullptr;
    TOvcPictureField *SpFdBrFld = nullptr, *SpFdFilFld = nullptr, *SpFdWirkFld = nullptr,
                     *SpFhTaFld = nullptr, *SpFFilterFld = nullptr;
    QToolButton* SelSpFBtn = nullptr;
    // Page 9.
    QPlainTextEdit* ErrMemo = nullptr;
    QPushButton *IgnoreErrBtn = nullptr, *closeMemoBtn = nullptr;
    QCheckBox* KeineWarnungenChk = nullptr;

    QAction *TBSchnitt = nullptr, *TBKonst = nullptr, *TBNotizen = nullptr, *TBHilfe = nullptr;
    QMenu* KonstMenu = nullptr;
    QAction* miZeigeWarnungen = nullptr;
    TPlStatusBar* StBar = nullptr;

    // The page shown (1, 2, 4, 5, 6, 7, 9).
    int AktSeite() const;
    void ZeigeSeite(int Nr);
    void WaehleKnoten(int Nr);
    QTreeWidgetItem* SucheKnoten(const QString& Text) const;
    void LoescheKnoten(const QString& Text);
    void Weiter();
    void Zurueck();

    void ZeigeFelder();
    void LeseFelder();
    // The checks; false (the message page shown) when something was listed.
    bool PruefeEingaben() override;

    void WechsleHoehensystem();
    void SetzeEE(bool a);
    void WechsleEE();
    void ZeigeSchnitt();
    void SchnittAuffrischen();

    void TBClick(QAction* Sender) override;
    void TBKonstClick();
    void TBSelRwClick();
    void SelBrBtnClick();
    void SelKBtnClick(bool ku);
    void kInfoBtnClick(bool ku);
    void SelPBtnClick();
    void HGeoBtnClick();
    void zuStrRBClick(int Zustr);
    void IgnoreErrBtnClick();
    void closeMemoBtnClick();
    void KeineWarnungenChkClick();
    void miZeigeWarnungenClick();

    // The closing sequence: read, change test; Cancel asks when changed, OK runs the checks.
    void done(int r) override;

  protected:
    void FormActivate() override;
    bool FormKeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QWidget* NeueKarte(const char* name, const QString& Titel, QLabel** Kopf = nullptr);
    void BaueBaum();
    void SetzeLabels();
    void SetzeGrenzen();
    void ZeigeVollkommen();
    void ZeigeStatus(int What);
    void ZeigeVerfOk();
    void FldEnter(QWidget* f);
    void FldExit(TOvcPictureField* f);
    void FldExitHoehe(TOvcPictureField* f);
    void TSpFldExit();
    void BodenFldExit(QWidget* f);
    bool Schliessen(int r, int& Ergebnis);
    bool istTiefBr() const { return K.Opt.BrT != 4; }
    TOvcPictureField* DurchmesserFld() const;
    TOvcPictureField* FilterFld() const;
    TOvcPictureField* EintauchFld() const;
};

// Runs the compact input on the project: PrjOrg becomes the reference of the change test; on OK
// with a change the copies reach the project (in depths; an undefined water-level depth becomes
// the settings' default), it is marked changed and the result is true.
bool ExecKompDlg(TPrj& P);
