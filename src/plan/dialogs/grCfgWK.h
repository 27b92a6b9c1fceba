// grCfgWK: the rules of the water-map settings dialog ("Einstellungen Wasserkarte"): the working
// copy of the colour ranges, their number, bounds and colours, the lower limit, the two-part
// gradient, the change test and the writing back into WkRLst. The form (ui/grCfgWKDlg) shows this
// state and calls these rules; nothing here touches a control.
//
// While the dialog is open the working list holds NN heights in projects that show heights (its
// IstNN set). Every computation runs on the list in depth form inside a TWkTiefen scope, which
// returns the list to NN form afterwards, also when an exception passes.
#pragma once

#include "cmGeo.h"
#include "grTypes.h"
#include "grWkRLst.h"

#include <string>
#include <vector>

// The messages of the dialog.
extern const char* const cWkBereicheAbsteigend; // OK with bounds that are not strictly descending
extern const char* const cWkGrenzeUnterGrenze;  // a bound below the lower limit (two lines)
extern const char* const cWkVerlaufUebernehmen; // OK with a gradient not applied
extern const char* const cWkVerlaufUebertragen; // leaving page "Farbverlauf" with such a gradient
extern const char* const cWkBereicheBerechnen;  // a new lower limit after bounds were typed

// The list in depth form while the scope lives; back in NN form afterwards when it was so before.
class TWkTiefen {
  public:
    explicit TWkTiefen(TWkRLst& L);
    ~TWkTiefen();
    TWkTiefen(const TWkTiefen&) = delete;
    TWkTiefen& operator=(const TWkTiefen&) = delete;
    // A value as the list showed it before the scope, as a depth.
    double Tiefe(double Gezeigt) const;

  private:
    TWkRLst& FL;
    bool FWarNN;
};

// Gradient buttons of page "Farbverlauf"; Block 1 is the upper block (colours 1 and 2), Block 2
// the lower one (colours 3 and 4).
void VerlaufVonOben(TVerlauf& V, int Block);  // end colour := start colour
void VerlaufVonUnten(TVerlauf& V, int Block); // start colour := end colour
void VerlaufKopieren(TVerlauf& V);            // colour 3 := colour 2
void VerlaufTauschen(TVerlauf& V, int Block); // start and end colour of the block swapped
void VerlaufBloeckeTauschen(TVerlauf& V);     // colour 1 <-> 3, 2 <-> 4

// The values of the form's fields that the change test and the writing back read.
struct TCfgWkFelder {
    std::int32_t AbsZielStift = 1; // AbsZielStiftFld
    std::int32_t IsoWidth = 1;     // IsoWidthFld
    double MaxTiefe = cUndef;      // maxTiefeFld (NN height in NN projects)
};

// The message of a lower limit outside the range Lo..Hi of its field (the texts of the field's
// limits): the two names swapped in NN projects, a line break, then the range with the limit Gᵤ.
std::string WkGrenzeBereichText(const std::string& Lo, const std::string& Hi, bool NN);

// Days shown as hours and back (WkTagFld, WkStndFld); an undefined value stays undefined.
double WkTageZuStunden(double Tage);
double WkStundenZuTage(double Std);

// Result of editing one bound.
enum class TWkGrenzeErg { Unveraendert, UnterGrenze, Gesetzt };
// Result of a new lower limit.
enum class TWkUntereGrenzeErg { Gleich, NichtBerechnet, Leer, Berechnet };

class TCfgWk {
  public:
    TWkRLst L;         // the working list (FWkRLst)
    TVerlauf FVerlauf; // the gradient last applied to the range colours
    TWk2DOpt FMapOpt;  // Wk2DOpt when the dialog was opened
    TVector2 FwkRectA, FwkRectB;
    bool FChanged = false;
    bool VerlAngew = false;
    bool RundenFehler = false; // "Runden erzeugt Fehler" shown
    bool wkChanged = false;    // the result after OK
    double AbsBem = cUndef;    // the design drawdown of DpLst (a depth)
    double GrenzeMin = cUndef; // allowed range of the lower-limit field as shown (NN heights in
    double GrenzeMax = cUndef; // NN projects); undefined without wells
    bool BrunnenFlach = false; // the deepest well does not lie deeper than AbsBem (label L1 red)

    // Creation: Wk2DOpt, the working copy of WkRLst (computed with 16 ranges when it has none),
    // the design drawdown AbsBem and the check of the lower limit against the deepest well
    // MaxBrTiefe (undefined: no check).
    void Lese(double DpAbsBem, double MaxBrTiefe);

    // The design drawdown as the list shows it (NN height in NN projects).
    double AbsBemGezeigt() const;
    // Index of the range whose bound is the design drawdown; -1 when there is none.
    int AbsBemIndex() const;
    // The bound of range i lies below the lower limit (deeper; lower as an NN height).
    bool UnterGrenze(double Wert) const;
    // A range may be inserted below range i.
    bool EinfuegenMoeglich(int i) const;

    // "RundenErrLab": the computation switched rounding off.
    void ZeigeRundenFehler(bool Vorher);
    // Number of ranges (kept to 1..32); computes only when it differs. Returns the number kept.
    int SetzeAnzahl(int Anz);
    // "&Berechnen": bounds and colours from the design drawdown and the lower limit.
    void Berechnen();
    // Runden or GleichVert switched on or off, then computed.
    void SetzeRunden(bool An);
    void SetzeGleichVert(bool An);
    // A range below range i (middle of the neighbours; below the deepest one the middle to the
    // lower limit). False when nothing was inserted.
    bool Einfuegen(int i);
    // Range i removed (at least one stays). False when nothing was removed.
    bool Loeschen(int i);
    // Bound of range i typed by the user (the list's form).
    TWkGrenzeErg SetzeGrenze(int i, double Wert);
    // Colour of range i chosen by the user. False when it is the same colour.
    bool SetzeFarbe(int i, TColor Farbe);
    // "Berechnen" of group "Farben": every range the gradient colour of its bound.
    void FarbenBerechnen();
    // "Zufällig wählen" and "Einfarbig": the given colours (one for all when a single one).
    void SetzeFarben(const std::vector<TColor>& Farben);
    // The lower limit typed (as shown); asks cWkBereicheBerechnen when bounds were typed.
    TWkUntereGrenzeErg SetzeUntereGrenze(double Wert);

    // Page "Allgemein": the map style (written into Wk2DOpt at once), the highlight and the
    // colour of the design-drawdown line.
    void SetzeStil(TWkStil Stil);
    void SetzeMarkAbsBem(bool An);
    bool FaerbeAbsBemBereich();
    void SetzeAbsBemClr(TColor Farbe);
    void AbsBemClrZuruecksetzen();

    // Page "Farbverlauf".
    void UebernimmVerlauf();
    void StandardSetzen() const;
    void StandardLaden();
    void Wiederherstellen();
    // Enabled states of "Standard laden" and "Wiederherstellen".
    bool StandardLadenMoeglich() const;
    bool WiederherstellenMoeglich() const;
    // Before leaving a page (0 Allgemein, 1 Bereiche, 2 Farbverlauf): false keeps the page.
    bool VorSeitenwechsel(int Seite);
    void NachSeitenwechsel();

    // The settings differ from those the dialog was opened with.
    bool GetChanged(const TCfgWkFelder& F) const;
    // The working list into WkRLst (bounds as depths; unchanged bounds keep their exact value).
    void SchreibeWkRLst(const TCfgWkFelder& F) const;
    // OK: false keeps the dialog open (bounds not descending, or Cancel in the gradient
    // question; then nothing is written). Otherwise WkRLst is written and wkChanged set.
    bool Ok(const TCfgWkFelder& F);
    // Cancel: Wk2DOpt as it was.
    void Abbrechen() const;

  private:
    double Teiler() const; // design drawdown / lower limit, the list in depth form
};
