// tbVDim: the deep-well pre-dimensioning without its window.
//
// TtbVDim holds the working copies of the four project records that the deep-well dialog edits
// (options, aquifer, pit, well installation), the state of the dialog (FIstNN, FChanged,
// FVglWert, the running automatic count) and every rule of the dialog that does not need a
// window: the recalculation chain Berechne with its fifteen steps, the steps the field exits run
// outside it, the automatic well count, the aquifer-type check, the incomplete-well state, the
// enabling of the menus, the field exits, the popup and the marks of the result fields as data.
// The form (ui/tbVDimDlg) only moves values between its fields and these records and paints what
// the data says.
//
// Heights: while the options show heights (mitNN) the records hold NN heights between the
// operations (FIstNN true); every calculation converts them to depths first and back afterwards.
// Flows of the pit and well records are held in the display unit (m³/h with qStd) while the
// dialog is open.
#pragma once

#include "dnTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The entry fields of the dialog whose exit runs a rule.
enum class TtbFeld : std::uint8_t {
    kein,
    GrL,
    GrB,
    tSohle,
    cSohle,
    hAbs,
    dBrGr,
    kum,
    kuk,
    kdm,
    kdk,
    kSeb,
    TSt,
    hTa,
    dBr,
    dFil,
    pu,
    dBrWirk,
    BrZ,
    BrAbst,
    zuLeer,
    zuUnvk,
    zuVak,
    Rw,
    ErsR,
    Q,
    QLuft
};

// Colours of the marks (platform colour values $00BBGGRR).
inline constexpr std::int32_t cTbRot = 0x006F6FFF;        // RGB(255,111,111)
inline constexpr std::int32_t cTbGruen = 0x00209020;      // RGB(32,144,32)
inline constexpr std::int32_t cTbGrau = 0x003C3C3C;       // RGB(60,60,60)
inline constexpr std::int32_t cTbEingabe = 0x005C5C5C;    // RGB(92,92,92)
inline constexpr std::int32_t cTbBlau = 0x00DF6A24;       // RGB(36,106,223)
inline constexpr std::int32_t cTbHellblau = 0x00F2C4A8;   // RGB(168,196,242)
inline constexpr std::int32_t cTbVerriegelt = 0x00ED9564; // RGB(100,149,237)
inline constexpr std::int32_t cTbNormal = -1;             // the window-text colour

struct TtbMarke {
    std::int32_t Farbe = cTbNormal;
    bool Fett = false;
    int Bild = 0; // icon index, 0 none
};

// Enabling of the items of the two tool-bar menus and of the info buttons (EnableMenus).
struct TtbMenues {
    bool miAbsX = false, miQSch = false, miQGes = false, miBrZsEB = false, mi_sMax = false, miDavid = false,
         miParamVar = false, miVorlZeit = false, miRwT = false;
    bool TBkuInfo = false, TBkdInfo = false, TBBrAbstInfo = false, TBAreInfo = false;
};

// State of the incomplete-well surcharge (PruefeUnvollk).
struct TtbUnvk {
    bool FeldAktiv = false;   // zuUnvkFld enabled, its label bold blue; else light blue, normal
    bool Forchheimer = false; // the Forchheimer and Breitenöder items
    bool Faustformel = false; // the rule-of-thumb items
    bool Eingabe = false;     // the "Eingabe" items
};

// The captions that depend on the height system (SetzeHoehenLabels).
struct TtbHoehenLabels {
    std::string tSohle, hAbs, hTa, miAbsX;
};

// One item of the field popup.
struct TtbPopupItem {
    std::string Text;
    bool Sichtbar = false;
    bool Aktiv = true;
    bool Haken = false;
    int Hilfe = 0;
};

// Result of a field exit for the form.
struct TtbExit {
    TtbFeld Fokus = TtbFeld::kein; // the field that gets the focus afterwards (kein: unchanged)
    bool BrZBerechnen = false;     // the spin edit shows 0: run "Brunnenzahl berechnen"
    bool QWechsel = false;         // the flows exceed FQWechsel: switch the display to m³/s
    bool dFilGezeigt = false;      // dFil was filled (from the catalogue or half the outer)
};

inline constexpr const char* cBrZNichtText =
    "Kann Brunnenzahl nicht ermitteln. Bitte geben Sie die Anzahl ein.";
inline constexpr const char* cBrZUnvollstText =
    "Berechnung nicht möglich, die Eingaben sind nicht vollständig!.";
inline constexpr const char* cOkGFehltText =
    "OkG ist nicht bekannt - kann Höhensystem nicht umschalten! Geben Sie z.B. im Hauptmenü unter "
    "\"Bearbeiten | Eingangswerte\" einen Wert ein.";
inline constexpr const char* cQSchMwText =
    "Q wird mit dem Terzaghi-Mittelwert (= k-Wert für Reichweite) ermittelt, weil Q für eine der Schichten "
    "nicht berechnet werden kann.";
inline constexpr int cQSchMwHilfe = 405;
inline constexpr int cBrZMax = 999; // range of the well-count spin edit

class TtbVDim {
  public:
    TPrjOpt FOpt;
    TGwL FGwL;
    TBauGr FBauGr;
    TBrAnl FBrAnl;
    // The project's notes: edited in the dialog, applied with the four records.
    std::vector<std::string> FNotizen;

    bool FChanged = false;
    bool FIstNN = false;
    bool FLockFld = false;
    bool FBrZDoAuto = false;
    bool FEndetMitCancel = false;
    double FQWechsel = 9999.99;
    double FVglWert = cUndef;

    // Copies the four records of the project (ExecTbVDimDlg step 2).
    void Lade(const TPrj& P);
    // Activation: clears bit 16 for types other than 2, converts the flows to m³/h (qStd) and the
    // levels to heights (mitNN), mEff, then Berechne.
    void Aktiviere();
    // The records as the project stores them (depths, m³/s); the model keeps its display form.
    void HoleFuerPrj(TPrjOpt& Opt, TGwL& GwL, TBauGr& BauGr, TBrAnl& BrAnl) const;
    // Close: depths and m³/s (FormClose steps 2 and 3), FChanged := istGeaendert against Org;
    // ZurueckZurAnzeige undoes the two conversions when the dialog stays open.
    void VorSchliessen(const TPrj& Org);
    void ZurueckZurAnzeige();
    bool istGeaendert(const TPrj& Org);

    // Heights off / on.
    void AusNN();
    void ZuNN();

    // The chain.
    void Berechne();
    void CalcErsR();
    void CalcRw();
    void CalcVglWert();
    void CalcBrAbst();
    void CalcdBrWirk();
    void CalcLambda();
    void CalcQ();
    void CalcQSch();
    void CalcZuUnvk();
    void CalcZuBreitenoeder();
    void CalcZuForchheimer();
    void CalcZuFaustformel();
    void CalcZuSpW();
    void CalcQPlus();
    void CalcQErf();
    void CalcSeb();
    void CalcFilter();
    void CalcQLuft();
    // Outside the chain.
    void CalcPu();
    void CalcZuVak();
    void CalcmEff();
    void CalcHAbs();
    void CalcKuM();
    void CalcKdM();
    void CheckGwT();
    bool GwTWechselMoeglich() const;
    TtbUnvk PruefeUnvollk();

    // Automatic count.
    bool BrZBerechenbar() const;
    // Runs SucheBrZ with bit 128 cleared meanwhile; false when nothing was searched or it failed.
    bool BerechneBrZ();
    bool SucheBrZ();
    int FLetzteDurchgaenge = 0; // passes of the last search (for tests and benchmarks)

    // Field exit (FLdExit steps 4 to 8 and 10): the form has read the fields (LeseWerte) and passes
    // the value of the field left where its rule reads it (ErsR, Q, BrAbst, zuUnvk, dBrWi, QLuft).
    TtbExit FeldExit(TtbFeld f, double Wert = cUndef);
    // The spin edit changed (BrZSpinChange): a negative count becomes 0.
    void BrZGeaendert(int n);

    // Popup and menu actions that need no window.
    void ErsRBerechnen(int Art); // "Ersatzradius berechnen: ..." 1 or 2
    void QBerechnen();           // "Wasserandrang berechnen"
    void BrAbstBerechnen();      // "Brunnenabstand berechnen"
    void QLuftBerechnen();       // "Luftmenge berechnen"
    void NachKovacs();           // "Nach Kovacs berechnen"
    void kAlsMittelwert(bool kSeb);
    void kUntersteSchicht();
    void Neuberechnung(std::uint8_t StdErsRArt);
    void UnvkMethode(std::uint8_t Art); // "Unvk. Brunnen: ..." 1, 2 or 8
    bool WechsleHoehensystem();         // false (and the message) without OkG
    void WechsleEE();
    void WechsleQEinheit();
    // "Brunnenzahl automatisch": switches bit 128; switched on, the count is searched at once.
    void BrZAutoUmschalten();
    // Delete in the fields of TSt, tSohle and hTa: the value becomes undefined.
    void FeldLeeren(TtbFeld f);
    // "k-Wert wählen" and the list buttons: the field whose k is chosen (TBkuLst: ku, else kd).
    TtbFeld kListeFeld(bool ku) const;
    // The soil entry behind the k of a k-field, and a chosen entry taken into its layer.
    TBodenRec BodenFuer(TtbFeld f) const;
    void UebernimmBoden(TtbFeld f, const TBodenRec& R);
    // A chosen catalogue entry: true when it differs (then taken over, FChanged set).
    bool UebernimmBrTyp(const TBrRec& R);
    TBrRec AktBrTyp() const;

    // Display data.
    TtbMenues EnableMenus() const;
    TtbMarke VglWertMarke() const;
    std::string VglWertMaske() const;
    TtbMarke ReserveMarke() const;
    TtbMarke SebMarke() const;
    std::int32_t dFilFarbe() const;
    std::int32_t puFarbe() const;
    std::int32_t mEffFarbe() const;
    std::string AreLab1Text() const;
    bool QSchVollstaendig() const;
    std::string FilterLenText() const;
    std::string QMaske() const;
    std::string QEinheit() const;
    std::string Caption() const;
    bool AReEingabe() const { return FBauGr.ErsRArt == 3; }
    bool QEingabe() const { return FBauGr.getInfo(TBauGr::infoQEing); }
    bool QLuftEingabe() const { return FBrAnl.getInfo(TBrAnl::infoQLuft); }
    bool BrZAuto() const { return FBrAnl.getInfo(TBrAnl::infoBrzAuto); }
    bool istVakuum() const { return FBrAnl.BrT == 2; }
    bool hAbsInfoSichtbar() const;
    std::string AReInfoText() const;
    std::string BrAbstInfoText() const;
    std::string VakInfoText() const;
    std::string dWirkInfoText() const;
    std::vector<TtbPopupItem> Popup(TtbFeld Fokus) const;

  private:
    void BerechneNachExit();
};

TtbHoehenLabels HoehenLabels(int GwT, bool mitNN);
