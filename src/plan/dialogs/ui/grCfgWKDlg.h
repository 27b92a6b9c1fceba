// grCfgWKDlg: "Einstellungen Wasserkarte", the settings of the drawdown map on three pages:
// "Allgemein" (style, labels, pens, area, fineness, time state), "Bereiche" (the value ranges
// and their colours) and "Farbverlauf" (the two-part gradient). The rules live in grCfgWK; the
// form shows TCfgWk and calls them.
//
// The plan view creates the form, may choose its page and runs it modally: OK (1), Cancel (2) or
// 10 when the user wants to pick a partial area; then it shows the same form again after
// WkSetAreaRect (or with EscSetArea set when the picking ended without a rectangle).
#pragma once

#include "dnResDlg.h"
#include "grCfgWK.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QToolButton;
class TColorButton;
class TOvcPictureField;

inline constexpr int cWkBereichWaehlen = 10; // modal result: pick a partial area

class TcfgWkDlg : public TDnDialog {
    Q_OBJECT
  public:
    // PlanAnsicht: opened from the plan view (a partial area may be chosen). MaxBrTiefe is the
    // deepest well (undefined without wells).
    TcfgWkDlg(double MaxBrTiefe, bool PlanAnsicht = true);

    TCfgWk D;
    bool EscSetArea = false;
    bool wkChanged() const { return D.wkChanged; }
    void WkSetAreaRect(const TVector2& A, const TVector2& B);
    bool GetChanged() const { return D.GetChanged(FeldWerte()); }
    // Pages: 0 "Allgemein", 1 "Bereiche", 2 "Farbverlauf".
    void SetzeSeite(int Seite);
    // The view the form is shown over: a partial area is chosen and picked only in the plan view
    // (a form kept hidden from the plan view may be shown again over the section).
    void SetzeAnsicht(bool PlanAnsicht);
    // The page shown when the last dialog closed (0 at program start).
    static int GemerktSeite();

    QTabWidget* Seiten = nullptr;
    // Page "Allgemein"
    QRadioButton *WkBeharrRB = nullptr, *WkZeitRB = nullptr;
    TOvcPictureField *WkTagFld = nullptr, *WkStndFld = nullptr, *VorlZeitTageFld = nullptr;
    QLabel* VorlZeitLab = nullptr;
    QCheckBox* StdChk = nullptr;
    QRadioButton *BlockRB = nullptr, *IsoRB = nullptr;
    QGroupBox* isoTxtRGrp = nullptr;
    QButtonGroup* isoTxtGrp = nullptr;
    QCheckBox* MarkhAbsChk = nullptr;
    QLabel* AbsBemWidthLab = nullptr;
    TOvcPictureField *AbsZielStiftFld = nullptr, *IsoWidthFld = nullptr;
    TColorButton* AbsZielFarbeBtn = nullptr;
    QPushButton* ResetClrAbsZielBtn = nullptr;
    QRadioButton *wkFensterRB = nullptr, *wkTeilBerRB = nullptr;
    QPushButton* SelTeilBerBtn = nullptr;
    QCheckBox* RandChk = nullptr;
    QRadioButton *FeinRB = nullptr, *MittelRB = nullptr, *GrobRB = nullptr;
    // Page "Bereiche"
    QTableWidget* BereicheGrid = nullptr;
    QPushButton *RechnenBtn = nullptr, *ZeigeSchnittBtn = nullptr, *BerEinfgBtn = nullptr,
                *BerLoeschenBtn = nullptr;
    QCheckBox *RundenChk = nullptr, *GleichVertChk = nullptr;
    TOvcPictureField *AbsBemFld = nullptr, *maxTiefeFld = nullptr;
    QSpinBox* AnzBerSpin = nullptr;
    QLabel *AnzBerLab = nullptr, *BereicheInfoLab = nullptr, *FarbenInfoLab = nullptr, *L1 = nullptr,
           *RundenErrLab = nullptr;
    QPushButton *CalcClrsBtn = nullptr, *ZufallsFarbenBtn = nullptr, *EinfarbigBtn = nullptr;
    // Page "Farbverlauf"
    QWidget *VerlaufPB = nullptr, *BereichePB = nullptr;
    TColorButton* SelClrBtn[4] = {};
    QToolButton *VonOben1Btn = nullptr, *VonUnten1Btn = nullptr, *VonOben2Btn = nullptr,
                *VonUnten2Btn = nullptr, *CopyClrBtn = nullptr, *TauschenObenTB = nullptr,
                *TauschenUntenTB = nullptr, *TauschenBereichTB = nullptr;
    QLabel* AbsBemLab = nullptr;
    QPushButton *SpeichereInIniBtn = nullptr, *LadeAusIniBtn = nullptr, *LadeAusDnvBtn = nullptr,
                *UebernehmenBtn = nullptr;

    // The selected range (Count - row), or -1.
    int GewaehlterBereich() const;
    void EditiereGrenze(int Zeile);
    void EditiereFarbe(int Zeile);
    void FuelleBereicheGrid();
    void ZeigeHerkunft(int Was);
    void PruefeVerlaufKnoepfe();
    void TBClick(QAction* Sender) override;
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* e) override;
    // Enter (without Shift) in the ranges grid edits the bound of the selected row.
    bool FormKeyDown(QKeyEvent* e) override;
    // A click on "Runden erzeugt Fehler" opens the help of the page.
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    TCfgWkFelder FeldWerte() const;
    void Aktivieren();
    void StilGeaendert();
    void ZeitFeldExit(bool Tag);
    void MaxTiefeExit();
    void ZeigeVerlauf();
    void NachRechnen();
    void ZeigeImSchnitt();
    // In the plan view the form stands beside the pit lines (once, when first shown).
    void PlatziereBeiGrube();
    bool FBaue = true;
    bool FPlanAnsicht = true, FPlatziert = false;
    int FSeite = 0;
};

// The small window Dlg beside the world rectangle R of the open plan-view window (PosNearRect);
// without that window where dialogs go.
void PlatziereNebenRechteck(QWidget* Dlg, const TRealRect& R);
