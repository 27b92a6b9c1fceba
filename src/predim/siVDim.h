// siVDim: the slot pre-dimensioning without its window.
//
// TSiVDim holds the working copies of the four project records that the slot dialog edits
// (options, aquifer, pit, slot installation), the state of the dialog (FIstNN, FChanged, FLockFld)
// and every rule of the dialog that needs no window: the recalculation chain Berechne with its
// seven steps, the complete/incomplete state, the aquifer-type checks, the R/T check and the T
// correction, the field exits, the enabling of the menus, the popup and the captions per aquifer
// type and height mode as data. The form (ui/siVDimDlg) moves values between its fields and these
// records and paints what the data says.
//
// Heights: while the options show heights (mitNN) the records hold NN heights between the
// operations (FIstNN true); every calculation converts them to depths first and back afterwards.
// Q and Q⁺ of the pit and slot records are held in the display unit (m³/h with qStd) while the
// dialog is open; the inflow per metre QProM always in m³/s.
#pragma once

#include "dnTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// The entry fields of the slot dialog whose exit runs a rule.
enum class TSiFeld : std::uint8_t {
    kein,
    GrL,
    GrB,
    tSohle,
    cSohle,
    hAbs,
    kum,
    kdm,
    kdk,
    TSt,
    BrS,
    hTa,
    SiLen,
    SiZ,
    SiAbst,
    ZustrFakt,
    zuUnvk,
    SiStr
};

// Enabling of the menu items and info buttons that need results (EnableMenus).
struct TSiMenues {
    bool miDavid = false, miAbsX = false, miQGes = false;
    bool TBkdInfo = false, TBSiAbstInfo = false;
};

// What the complete/incomplete state shows (PruefeUnvollk).
struct TSiUnvk {
    bool Unvollk = true;        // "unvollkommen" / "vollkommen"
    bool HDefiniert = false;    // the label is only renewed for a defined H
    bool QPlusSichtbar = false; // Q⁺ label, field and unit
    bool zuUnvkAktiv = false;   // surcharge field and label enabled
    bool GwTWechsel = false;    // the type-switch button visible
};

// Captions that follow the aquifer type and the height mode.
struct TSiLabels {
    std::string tSohle, hAbs, hTa, TSt, kum, kdm, miAbsX;
};

// One item of the field popup.
struct TSiPopupItem {
    std::string Text;
    bool Sichtbar = false;
    bool Haken = false;
};

// Result of a field exit for the form.
struct TSiExit {
    TSiFeld Fokus = TSiFeld::kein; // the field that gets the focus afterwards (kein: unchanged)
    bool QWechsel = false;         // Q⁺ exceeded FQWechsel: the display switched to m³/s
};

inline constexpr const char* cSiUebergangText =
    "Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich.";
inline constexpr const char* cSiGwT3Frage =
    "Die Absenkung erfasst den durchlässigen Horizont. Formeln für den "
    "Übergang zwischen gespanntem und freiem Leiter benutzen?";
inline constexpr const char* cSiGwT2Info =
    "Die Absenkung erfasst den durchlässigen Horizont nicht. Es werden "
    "die Formeln für gespannten Leiter benutzt.";
inline constexpr int cSiZMax = 999; // range of the slot-count spin box

class TSiVDim {
  public:
    TPrjOpt FOpt;
    TGwL FGwL;
    TBauGr FBauGr;
    TSiAnl FSiAnl;

    bool FChanged = false;
    bool FIstNN = false;
    bool FLockFld = false;
    double FQWechsel = 9999.99;
    // The R/T check: the button beside T visible, T drawn red and bold.
    bool FRTKnopf = false;

    // Copies the four records of the project (ExecSiVDimDlg step 1).
    void Lade(const TPrj& P);
    // Activation: flows to m³/h (qStd), mEff and the complete/incomplete state on depths, then the
    // full recalculation (which leaves the levels as NN heights with mitNN).
    TSiUnvk Aktiviere();
    // Close: depths and m³/s, then FChanged := the change test against Org (when not yet set);
    // ZurueckZurAnzeige undoes the two conversions when the dialog stays open.
    void VorSchliessen(const TPrj& Org);
    void ZurueckZurAnzeige();
    bool istGeaendert(const TPrj& Org);
    // The records as the project stores them (depths, m³/s).
    void HoleFuerPrj(TPrjOpt& Opt, TGwL& GwL, TBauGr& BauGr, TSiAnl& SiAnl) const;

    void AusNN();
    void ZuNN();

    // The chain (Berechne converts to depths and back; the steps expect depths).
    void Berechne();
    void CalcmEff();
    void CalcRw();
    void CalcSiAbst();
    void Calct0();
    void CalcQ();
    void CalcQVollk();
    void CalcQUnvollk();
    void CalcSiStr();
    void CalcFilterstrecke();

    // Checks (depths or heights: they convert themselves).
    TSiUnvk PruefeUnvollk();
    void CheckGwT();
    void PruefeUebergang();
    bool GwTWechselMoeglich() const;
    void PruefeRT();
    // The type switch confirmed by the confined-or-free choice: type 2 becomes 3, any other 2.
    void GwTWechseln();

    // Field exit: the form has read the fields (LeseWerte) and passes the value of the field left
    // where its rule reads it (SiAbst, SiStr).
    TSiExit FeldExit(TSiFeld f, double Wert = cUndef);
    // Radio buttons "1" / "2".
    void ZustrWahl(int Zustr);
    // The spin box changed: a negative count becomes 0.
    void SiZGeaendert(int n);
    // The slot length shown: the pit length when undefined (ZeigeWerte, input group).
    void SiLenVorgabe();

    // Menu and popup actions without a window.
    void Neuberechnung();       // clears bits 32 and 64
    void SiAbstBerechnen();     // clears bit 32
    void SiStrBerechnen();      // clears bit 64
    bool WechsleHoehensystem(); // false (and the message) without OkG
    void WechsleEE();
    void WechsleQEinheit();
    // R/T button: with TKorr the question "Chapman setzt R/T > 3 voraus. Soll T = … gesetzt
    // werden?" ("Ja"/"Nein"), "Ja" sets T; without TKorr the R/T text as an error. True when T
    // was set.
    bool TKorrektur();
    // A slot width chosen from the catalogue: true when it differs (then taken, FChanged set).
    bool UebernimmBreite(double DA);

    // Display data.
    TSiMenues EnableMenus() const;
    TSiLabels Labels() const;
    std::string QCaption() const;     // "Q  Gesamt" (+ " (Chapman)")
    std::string QPlusCaption() const; // "Q⁺  Gesamt" (+ " (Chapman)")
    std::string t0Caption() const;    // "Wasserstand über T" / "Wasserstand im Schlitz"
    std::string t0Symbol() const;     // "t₀", "tₑ" or "h₀"
    std::string QMaske() const;
    std::string QEinheit() const;
    std::string QProMEinheit() const;
    double QProMAnzeige() const; // per second or per hour by QProMSec
    bool QBetont() const;        // true: Q bold (no surcharge); false: Q⁺ bold
    double GesLen() const;       // SiZ × SiLen
    std::string SiAbstInfoText() const;
    std::string FaktInfoText() const;
    std::vector<TSiPopupItem> Popup(TSiFeld Fokus) const;
    bool Vollk() const; // on depths
    bool SiStrEingabe() const { return FSiAnl.getInfo(TSiAnl::infoSiStr); }

  private:
    TSiVDim Tiefen() const; // a copy on depths
    void BerechneTief();    // the seven steps on depths
    void CheckGwTTief();
};

// The captions of the slot dialog for an aquifer type and a height mode.
TSiLabels SiLabels(int GwT, bool mitNN);
