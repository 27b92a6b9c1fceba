// dnCfgDlg: the dialog "Konfiguration": the program settings on ten pages (general, units, soil
// and pit, deep wells, radius of influence, graphic, colours and lines, water map, title page,
// print), chosen in a tree. It works on a copy of the settings; only "Speichern und schließen"
// with a change copies it back and saves the settings file. It lives in the shell, since it uses
// the storage-coefficient table and the height-system captions of the hydrogeology.
#pragma once

#include "dnResDlg.h"
#include "dnTypes.h"

#include <array>
#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class TColorButton;
class TOvcPictureField;

inline constexpr int cCfgHelpCtx = 250;

// The page shown last (0 before the first opening); the dialog opens on it again.
extern int LetzteKarte;

// One font of the dialog: name, style, size and colour as the settings hold them.
struct TCfgFont {
    std::string Name;
    std::uint8_t Style = 0;
    std::int32_t Size = 0;
    std::int32_t Color = 0;
    friend bool operator==(const TCfgFont&, const TCfgFont&) = default;
};

// True when any field of Neu differs from Alt (the change test of the dialog).
bool CfgGeaendert(const TCfgRec& Neu, const TCfgRec& Alt);

class TcfgDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TcfgDlg(const TCfgRec& Rec, QWidget* parent = nullptr);

    TCfgRec FCfg;
    bool FChanged = false;

    QAction* TBHilfe = nullptr;
    QTreeWidget* TV = nullptr;
    QStackedWidget* CardPan = nullptr;
    std::map<int, QWidget*> Karten; // page number → card

    // Allgemein
    QLineEdit* PrjDirFld = nullptr;
    QToolButton* TBSelPrjDir = nullptr;
    QRadioButton* RBPrjDirStd = nullptr;
    QRadioButton* RBUseAktDir = nullptr;
    QSpinBox* FnHstSpin = nullptr;
    QCheckBox* LadeLetztesChk = nullptr;
    QCheckBox* ShowSplashChk = nullptr;
    QLineEdit* AbtFld = nullptr;
    QLineEdit* PrjNrFld = nullptr;
    QLineEdit* BearbFld = nullptr;
    QLineEdit* BrTFld = nullptr;
    QLineEdit* GwTFld = nullptr;
    QToolButton* TBWahl = nullptr;
    // Einheiten & Maße
    QCheckBox* NNChk = nullptr;
    QComboBox* NNArtCB = nullptr;
    QCheckBox* EEChk = nullptr;
    QCheckBox* m3Chk = nullptr;
    // Boden & Grube
    TOvcPictureField* OkGFld = nullptr;
    QToolButton* DelOkGTB = nullptr;
    TOvcPictureField* RuWspFld = nullptr;
    TOvcPictureField* pFreiFld = nullptr;
    TOvcPictureField* pGespFld = nullptr;
    QToolButton* SelPFreiTB = nullptr;
    QToolButton* SelpGespTB = nullptr;
    TOvcPictureField* ZuSohleFld = nullptr;
    TOvcPictureField* zuLePFld = nullptr;
    QCheckBox* zuLePnurFreiChk = nullptr;
    QCheckBox* zuLePnurTBChk = nullptr;
    QGroupBox* ErsRGrp = nullptr;
    QRadioButton* ErsRKreisRB = nullptr;
    QRadioButton* ErsREtaRB = nullptr;
    QCheckBox* mitWeyrauchChk = nullptr;
    QToolButton* WeyInfoTB = nullptr;
    // Tiefbrunnen
    TOvcPictureField* cSebFld = nullptr;
    QCheckBox* BrzAutoChk = nullptr;
    QToolButton* csebInfoTB = nullptr;
    // Reichweite
    QGroupBox* RwArtRB = nullptr;
    std::array<QRadioButton*, 4> RwArtBtn{};
    QCheckBox* mitWeberChk = nullptr;
    QToolButton* RwInfoTB = nullptr;
    TOvcPictureField* RwTbFld = nullptr;
    TOvcPictureField* RwVLanzFld = nullptr;
    TOvcPictureField* RwSiFld = nullptr;
    std::array<QLabel*, 3> RwStdLab{};
    TOvcPictureField* tMinRwFreiFld = nullptr;
    TOvcPictureField* tMinRwGespFld = nullptr;
    // Grafik
    QCheckBox* mitTonCHk = nullptr;
    QGroupBox* KooEingabeRB = nullptr;
    TOvcPictureField* FangFld = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    TOvcPictureField* ZoomFld = nullptr;
    QLabel* SysFontLab = nullptr;
    QLabel* UserFontLab = nullptr;
    QPushButton* SelSysFontBtn = nullptr;
    QPushButton* StdSysFontBtn = nullptr;
    QPushButton* SelUserFontBtn = nullptr;
    QPushButton* StdUserFontBtn = nullptr;
    TOvcPictureField* gridAbstFld = nullptr;
    TOvcPictureField* GridLineWidthFld = nullptr;
    TOvcPictureField* GridPntWidthFld = nullptr;
    TColorButton* GridLineClrBtn = nullptr;
    TColorButton* GridPntClrBtn = nullptr;
    // Farben & Linien
    QListWidget* ClrListBox = nullptr;
    TPlStringGrid* PenWidthGrid = nullptr;
    QPushButton* StdFarbenBtn = nullptr;
    QPushButton* StdLinienBtn = nullptr;
    // Wasserkarte
    QGroupBox* KarteStilRB = nullptr;
    QGroupBox* FeinheitRB = nullptr;
    TOvcPictureField* FeinFld = nullptr;
    TOvcPictureField* MittelFld = nullptr;
    TOvcPictureField* GrobFld = nullptr;
    QGroupBox* WkBeschrRBGrp = nullptr;
    TOvcPictureField* IsoLineWidthFld = nullptr;
    QCheckBox* MarkhAbsChk = nullptr;
    TColorButton* AbsZielClrBtn = nullptr;
    TOvcPictureField* AbsZielWidthFld = nullptr;
    // Titelseite
    std::array<QLineEdit*, 7> AdrFld{};
    QLineEdit* LogoFNFld = nullptr;
    QToolButton* SelLogoTB = nullptr;
    TOvcPictureField* LogoBreiteFld = nullptr;
    // Druck
    QLabel* PrintFontLab = nullptr;
    QPushButton* SelPrintFontBtn = nullptr;
    QPushButton* StdPrintFontBtn = nullptr;
    QCheckBox* prnFarbeChk = nullptr;
    QRadioButton* prnZeilenAbst10RB = nullptr;
    QRadioButton* prnZeilenAbst15RB = nullptr;
    QCheckBox* prnFNChk = nullptr;
    QCheckBox* prnTimeChk = nullptr;
    QLineEdit* AdrZeileFld = nullptr;

    // The fonts shown by the three sample labels (tags 10, 11, 12).
    std::map<int, TCfgFont> FFonts;

    void ZeigeCfg();
    void UebernehmeCfg();
    void FuelleBaum();
    void ZeigeKarte(int Nr);
    void WaehleKnoten(int Nr);
    void FuelleFarbListe();
    void FuelleStiftGrid();
    // The page shown (its number; 0 when none).
    int AktKarte() const;
    // Help context of the page shown.
    int KartenHilfe() const;

    void TBClick(QAction* Sender) override;
    void done(int r) override;
    void FormActivate() override;

    void TBWahlClick();
    void TBSelPrjDirClick();
    void LadeLetztesChkClick();
    void SelPBtnClick(QToolButton* Sender);
    void DelOkGTBClick();
    void RwArtRBClick(int Item);
    void SelLogoTBClick();
    void SelFontClick(int Tag);
    void StdFontBtnClick(int Tag);
    void gridClrBtnClick(TColorButton* Btn);
    void FangFldExit();
    // The colour dialog for a list entry: the selected one; for entry 0 the entry under the mouse
    // (Maus: the list's viewport position of the click).
    void ClrListBoxClick(QPoint Maus);
    void StdFarbenBtnClick();
    void StdLinienBtnClick();
    void AbsZielClrBtnClick();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QWidget* NeueKarte(int Nr);
    void BaueAllgemein();
    void BaueEinheiten();
    void BaueBodenGrube();
    void BaueBrunnen();
    void BaueReichweite();
    void BaueGrafik();
    void BaueFarben();
    void BaueWasserkarte();
    void BaueTitelseite();
    void BaueDruck();
    void ZeigeFont(int Tag);
    void ZeigeBrTGwT();
    void SetzeWeber();
    void ListenFarbe(int Index, TColor c);
    int FShownFnHist = 0;
    std::map<int, QWidget*> FFokus; // page number → control focused when shown
    std::map<int, int> FHilfe;      // page number → help context
};

// Asks "Verzeichnis <Pfad> nicht gefunden. Neu anlegen?"; Yes creates the folder with its missing
// parents and tells so. True when it was created.
bool FrageOrdnerAnlegen(const std::string& Pfad);

// Runs the dialog on a copy of Cfg; true when confirmed changes were copied into Cfg and saved.
bool ExecCfgDlg();
