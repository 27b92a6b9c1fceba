// grObjInspKern: the logic of the object inspector ("Objektdaten"), the small form that shows the
// data of one plan-view object in up to twelve labelled rows and writes what the user types back
// into the object with a record on the undo stack.
//
// Everything the form shows lives here as plain data: the rows (label, mask, value, editability,
// range, relative partner, unit label, label colour), the text field, the check boxes and
// buttons of the current layout, the kind combo and the change flags. The Qt form (grObjInsp in
// ui/) mirrors this state into its controls, reports the user's input through the handlers below
// and runs the common dialogs; so every rule can be driven without a screen.
//
// Values are held as the rows show them, rounded to the decimals of their mask; depths are shown
// through TPrj::FilterNN and converted back when they are written. An undefined value is an
// empty row.
#pragma once

#include "grBasis.h"
#include "grTypes.h"
#include "grUndo.h"
#include "plCanvas.h"
#include "plPrompt.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Colours of a result label: the value falls short / suffices.
inline constexpr TColor cInspRot = 0x6F6FFF;   // RGB(255, 111, 111)
inline constexpr TColor cInspGruen = 0x209020; // RGB(32, 144, 32)

// Upper limit of a row without a range.
inline constexpr double cInspMax = 1.7e308;

// The extra button's action in the current layout.
enum TInspExtra : std::uint8_t {
    exKeine,    // hidden
    exLogaTab,  // dimensioning point: the distance and logarithm table
    exAbsenkZP, // time point: its drawdown over time
    exAbsenkSl, // section line: the drawdown in its control points
    exSchrift   // text: the font dialog
};

// Help context of the form and of the save question.
inline constexpr int cObjInspHilfe = 726;
inline constexpr int cObjInspSpeichernHilfe = 209;

// Keys of the paging.
inline constexpr int cVkPrior = 33;
inline constexpr int cVkNext = 34;

// One row of the form.
struct TInspZeile {
    bool Sichtbar = false;
    std::string Label;
    std::optional<TColor> LabelFarbe; // none: the default text colour
    bool LabelFett = false;
    std::string Maske = "####.##";
    double Wert = cUndef; // as shown, rounded to the mask's decimals; cUndef: empty
    double Roh = cUndef;  // the value the layout showed, unrounded
    bool Editierbar = false;
    double Lo = cUndef; // lower limit; cUndef: none
    double Hi = cInspMax;
    std::string Einheit;            // unit label beside the row ("" none)
    bool EinheitUmschalten = false; // the unit label toggles m³/h and m³/s
    bool Modified = false;          // the user changed the row since the layout
};

// The grid of a calling list dialog: rows 1 ... Count - 1 hold objects (row 0 is the header). For
// single wellpoints a row's object holds the string index in its low and the filter index in its
// high 32 bits.
struct TInspGitter {
    std::vector<std::int64_t> Objekte; // index = grid row; entry 0 unused
    int Row = 1;
    // The caller's grid follows Row while the inspector pages (none: it reads Row afterwards).
    std::function<void()> ZeileGewechselt;
    int RowCount() const { return static_cast<int>(Objekte.size()); }
};

class TObjInspKern {
  public:
    TObjInspKern();

    // --- State of the form -----------------------------------------------------------------
    std::array<bool, 15> Changed{}; // 1-12 rows, 13 pen or colour, 14 other change
    int FIndex = -1;
    int FMaxIndex = 0;
    int idxBeschrFld = -1;
    std::array<int, 6> RelPartner{}; // rows 3 ... 5
    bool isRelativ = false;
    std::array<TInspZeile, 13> Zeile; // 1 ... 12

    std::string NameLab;
    bool BeschrSichtbar = false;
    std::string BeschrText;
    bool BeschrModified = false;
    TPlFont BeschrFont;       // font of the text field (texts)
    bool BeschrBreit = false; // the text field is enlarged
    bool RelSichtbar = false; // "relativ"
    int RelZeile = 4;         // row beside which "relativ" stands
    bool ZeigenSichtbar = false;
    bool ZeigenChecked = false;
    std::string ZeigenHint;
    int ZeigenZeile = 0;
    bool StndSichtbar = false; // "Standardschrift verwenden"
    bool StndChecked = false;
    bool StndEnabled = true;
    bool SetEditFldSichtbar = false;
    TInspExtra Extra = exKeine;
    std::string ExtraHint;
    int ExtraZeile = 0;
    bool FarbeSichtbar = false; // colour button and reset button
    TColor Farbe = 0;
    int FarbZeile = 0;
    bool NavAktiv = false;
    // Kind combo: text and kind number of each entry; the selected entry (-1 none).
    std::vector<std::pair<std::string, int>> ObjCB;
    int ObjCBIndex = -1;

    // --- Set by the callers --------------------------------------------------------------
    TGraphicObj* inspObj = nullptr;
    bool mitObjCB = true;
    TGraphicLst* myLst = nullptr;
    TInspGitter* myGrid = nullptr;
    TVector2 ActPnt{0, 0};
    bool EditObj = true;
    bool BrowseLst = true;
    bool VLanzEinzel = false;
    TUndoAction udAction = udEdit;
    // The window that opened the inspector for an insertion ($8073 is posted to it on leaving);
    // empty for none.
    std::function<void()> ParentFrm;

    // The record of the current layout.
    TUndoRec UndoRec;
    // Modal result: 0 open, mrOk, mrCancel.
    int ModalResult = 0;

    // The result views; empty while they are not available (the extra button is then disabled).
    std::function<void(int DpNr)> ExecLnTabDlg;
    std::function<bool(int SlNr)> ExecSlKpDlg;
    std::function<bool(int PktNr)> ExecWStndZpDlg;
    // The open result views are closed (another object is shown, the form hides).
    std::function<void()> SchliesseErgebnisAnsichten;
    // Paging moved to object Index of its list: an open result view of that kind shows it.
    std::function<void(const TGraphicObj* Obj, int Index)> ErgebnisAnsichtFolgt;
    // Checks the rows before OK; true when valid. Empty: the rows' ranges (EditError on the first
    // failing row).
    std::function<bool()> Validiere;

    // --- Layout --------------------------------------------------------------------------
    void ErstelleObjCB();
    void ZeigeObj();
    void SetzeFeld(int i, const std::string& Label, const std::string& Mask, double Value, bool TiefePruefen,
                   bool Editierbar, int RelZu = 0);
    void SetzeZeilen(int n);
    void SetzeBeschrFld(int i, const std::string& S);
    void FaerbeLabel(int i, double Ist, double Soll);
    void SetzeNavButtons();
    void ResetChanged();
    bool IrgendwasGeaendert() const;
    // The extra button can act (its result view exists).
    bool ExtraVerfuegbar() const;

    // --- Reading the rows ----------------------------------------------------------------
    // The value of row i: as shown; a row still showing what the layout put in gives that value
    // unrounded, so that an untouched coordinate keeps every decimal.
    double Wert(int i) const;
    TVector2 LeseVec2(int a, int b) const;
    TVector3 LeseVec3(int a, int b, int c) const; // c 0: no depth row
    // The depth of row i (converted back through FilterNN) for a line, circle, slot, wellpoint string
    // or the target of a dimensioning point: an empty row, or a height the project cannot convert,
    // keeps Bisher; such an object never has no depth.
    double TiefeAus(int i, double Bisher) const;
    // Rows a, b and the depth of row c as TiefeAus gives it.
    TVector3 LeseVec3(int a, int b, int c, double Bisher) const;
    TVector2 LeseEndpunkt(const TVector2& B, int a, int b) const;
    bool PunkteGleich(int A, int B) const;
    // An x or y row of the object (or its Δ row) that may be edited is empty.
    bool KoordinateLeer() const;

    // --- The user's input ----------------------------------------------------------------
    // The user types x into row i (cUndef empties it): the value as the row shows it, the change
    // flag and the derived rows.
    void Eingabe(int i, double x);
    void BeschrEingabe(const std::string& s);
    void EditChange(int i);
    void Edit7Exit();
    // Delete in the control-value row of a control point empties it.
    void Edit5Entf();
    void RelChkBoxClick(bool Checked);
    void ZeigenChkBoxClick(bool Checked);
    void StndChkBoxClick(bool Checked);
    // The font chosen in the font dialog (name, size, style and colour).
    void SchriftAendern(const TPlFont& Neu);
    // The font the dialog starts with.
    TPlFont SchriftVorgabe() const;
    void FarbeGewaehlt(TColor c);
    void TBClrResetClick();
    void TBSetEditFldClick();
    // The unit label of a flow row was clicked.
    void Label_reClick(int i);
    // The extra button (result views; the font dialog is the form's).
    void TBExtraClick();
    // Row i lies within its range (an empty row does).
    bool ZeileGueltig(int i) const;
    // The range message of row i: the error text, the lower limit and the largest value of the
    // row's mask.
    std::string EditErrorText(int i) const;

    // OK (Speichern false) or "Speichern ohne zu schließen" (true): validation and write-back.
    // False when the input was refused (the dialog stays open, or closes as cancelled for an
    // empty text).
    bool TBApplyClick(bool Speichern);
    // PgUp / PgDn with or without Ctrl; the four navigation buttons map onto them.
    void FormKeyDown(int Key, bool Ctrl);
    void TBFirstClick() { FormKeyDown(cVkPrior, true); }
    void TBPriorClick() { FormKeyDown(cVkPrior, false); }
    void TBNextClick() { FormKeyDown(cVkNext, false); }
    void TBLastClick() { FormKeyDown(cVkNext, true); }
    // The kind combo closed with entry Index.
    void ObjCBCloseUp(int Index);
    void TBExitClick();
    // The form is shown: the mouse goes to the last click point on the plan view, then the
    // layout (ZeigeObj draws the object highlighted while the plan view is shown).
    void FormShow();
    // The form is hidden: the plan view is repainted (the highlight goes) and, unless a list
    // dialog opened the form, the mouse goes back to the cross-hair.
    void FormHide();
    // InspectObj's result after the dialog ended: OK with changes.
    bool Ergebnis() const { return ModalResult == mrOk && FGeaendertBeiOk; }
    // Prepares a modal run of InspectObj (the form is shown after it): the object, the kind combo
    // enabled, the rows editable; paging allowed.
    void BereiteVor(TGraphicObj* Obj, bool mitCB, bool Edit);

  private:
    bool FGeaendertBeiOk = false;
    bool Rechteck() const;
    bool WkZeit() const;
    std::string Suffix() const;
    std::string TiefeLabel() const;
    std::string BrTiefeLabel() const;
    void TiefeWeit(int i);
    void SetzeFluss(int i, double Q, const std::string& Label, int EinheitRow);
    void UmschaltenRelativ(int i);
    bool OffeneAenderungenSichern();
    // Entry FIndex of L when the plan view is shown on the window's canvas; nullptr otherwise.
    TGraphicObj* AufPlanSichtbar(const TGraphicLst* L) const;
    // The shown object, list entry FIndex, drawn highlighted on the plan view.
    void ZeichneHervorgehoben();
    void NaechsterSpPnt(int Key, bool Ctrl);
    void SetzeFarbe(int Zeile, TColor c);
    // Layouts.
    void PunktKopf(TGraphicPnt& p);
    int AbsenkZeilen(const TAbsPnt& p, const std::string& Tag);
    void LayoutRechteck();
    void LayoutBrunnen(TBrPnt& b, bool Einzel);
    void LayoutDimPnt(TDimPnt& d);
    void LayoutKPnt(TKPnt& k);
    void LayoutZPnt(TZPnt& z);
    void LayoutText(TTextPnt& t);
    void LayoutLinie(TLine& l, bool Grube);
    void LayoutSpLine(TSpLine& s);
    void LayoutSiLine(TSiLine& s);
    void LayoutSlLine(TSlLine& s);
    void LayoutDistLine(TDistLine& d);
    void LayoutKreis(TCircle& c, bool Grube);
    // Write-back per class; false when refused.
    void MerkeAlt(TGraphicPnt& o);
    void PushKopie(std::unique_ptr<TGraphicPnt> Kopie, const TGraphicPnt& o, TGraphicLst* L, TLayer ly);
    bool SchreibeBrunnen(TBrPnt& p, bool Einzel);
    bool SchreibeDimPnt(TDimPnt& p);
    bool SchreibeKPnt(TKPnt& p);
    bool SchreibeZPnt(TZPnt& p);
    bool SchreibeText(TTextPnt& p);
    bool SchreibeSpLine(TSpLine& s);
    bool SchreibeSiLine(TSiLine& s);
    bool SchreibeSlLine(TSlLine& s);
    void SchreibeDistLine();
    bool SchreibeLinie(TLine& l);
    void SchreibeKreis(TCircle& c);
};

// The row's mask decimals.
int InspMaskDecimals(const std::string& Mask);
// The first kind-combo entry of a kind number; -1 when absent.
int InspCBIndexVon(const TObjInspKern& K, int Nr);
