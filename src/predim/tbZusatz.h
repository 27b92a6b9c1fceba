// tbZusatz: the side calculations of the deep-well pre-dimensioning without their windows: the
// surcharges for sheet piles and surface water (TZuschlag, TSpw, TOGew), the layer-wise inflow
// (QSchBerechne), the well count from an estimated sEB (TBrzSeb) and the largest drawdown of one
// well (TsMax). The forms in ui/ move values between their fields and these objects.
#pragma once

#include "dnTypes.h"

#include <cstdint>
#include <string>

inline constexpr const char* cSpwTStFehltText = "Für die Berechnung muss die Tiefe des Stauers bekannt sein.";
inline constexpr const char* cQSchUebergangText =
    "Die erste Schicht kann nicht als \"Übergang\" angesetzt werden!";

// ---------------------------------------------------------------------------------------------
// Surcharges: the two values typed in "Zu- und Abschläge"
// ---------------------------------------------------------------------------------------------

// A typed sheet-pile reduction: 0 is none, a positive value is negated; bit 128 marks it entered.
void ZuSpWEingabe(TBauGr& B, double v);
// A typed surface-water surcharge: 0 is none; bit 8 marks it entered.
void ZuOGewEingabe(TBauGr& B, double v);

// The sheet-pile reduction from the depth of the toe ("Reduktion von Q durch Spundwände").
class TSpw {
  public:
    bool FIstNN = false;
    double FGwSp = cUndef;      // water table as the caller holds it
    double FSpWT = cUndef;      // toe: depth, or height in the height system
    double FSpWT_Stnd = cUndef; // toe depth below the water table, t
    double FTSt = cUndef;       // aquitard as the caller holds it
    double FTSt_Stnd = cUndef;  // aquitard depth below the water table, T
    double FtT = cUndef;        // t/T
    double FzuSpW = cUndef;     // reduction, %

    TSpw(double GwSp, double TSt, double SpWT, double zuSpW, bool IstNN);
    // FTSt_Stnd and the first computation.
    void Aktiviere();
    void Berechne();
    void Leeren();
};

// The surface-water surcharge ("Zuschlag wegen der Nähe von Gewässern").
class TOGew {
  public:
    TBauGr FGr;
    double FAbst = cUndef;  // e
    double FKWert = cUndef; // carried, not used
    double FhTa = cUndef;   // carried, not used
    double Fc = 2;          // the own factor c
    double FRw = cUndef;    // R
    double FZuSchl = cUndef;
    double FdEff = cUndef;
    int Lage = 0;          // selected radio item 1 (2∙e), 2 (1∙e), 3 (own factor), 0 none
    std::string Vergleich; // "dEff < R", ...
    std::int32_t VergleichFarbe = -1;

    TOGew(const TBauGr& Gr, double k, double hTa, double R);
    void Aktiviere();
    // The factor of the selection (1 without one).
    double c() const;
    void Berechne();
    // OK: true when the surcharge or e differs from the pit's; then they and c go into B.
    bool Uebernehmen(TBauGr& B) const;
};

// ---------------------------------------------------------------------------------------------
// Layer-wise inflow
// ---------------------------------------------------------------------------------------------

// Per layer radius and inflow (in the unit of qStd), the summed thickness, the total, the Terzaghi
// mean k and the inflow with it. The records hold depths.
void QSchBerechne(TBauGr& B, TGwL& G, const TBrAnl& A, bool qStd);
// "Σ ≠ T": TSt and the summed thickness are known and differ.
bool QSchSummeFalsch(const TGwL& G);
// The type chosen in row i (1 to 6) as combo index (0 "frei" ... 3 "halbgesp."); false (and
// nothing changed) for "Übergang" in row 1.
bool QSchTypWaehlen(TGwL& G, int i, int index);

// ---------------------------------------------------------------------------------------------
// Well count from an estimated sEB
// ---------------------------------------------------------------------------------------------

class TBrzSeb {
  public:
    TGwL FGwL;
    TBauGr FBauGr;
    TBrAnl FBrAnl;
    bool FqStd = false;
    double QPlus = 0;
    double FhStr = cUndef;
    double qhStr = 0;
    double kSeb = cUndef;
    double FBrZ = cUndef;
    bool FGetippt = false; // sEB or h' was typed
    // The direction arrow and the captions of the two inputs.
    std::string Pfeil = "⇒", sebLab = "Schätzwert für sEB", hStrLab = "h'";

    TBrzSeb(const TGwL& G, const TBauGr& B, const TBrAnl& A, bool qStd);
    void Aktiviere();
    double MaxhStr() const;
    std::string MaxhStrText() const;
    double hStrAusSeb() const;
    void BerechneBrZ();
    // Masks and values for FqStd (Q⁺ and q × or ÷ 3600).
    void SetzeEinheit();
    void EinheitKlick();
    void sebExit(double v);
    void hStrExit(double v);
    // The count rounded up (cUndef without one).
    double iBrZ() const;
    std::string QMaske() const { return FqStd ? "####.##" : "##.######"; }
    std::string QEinheit() const { return FqStd ? "m³/h" : "m³/s"; }
};

// ---------------------------------------------------------------------------------------------
// Maximum drawdown of one well
// ---------------------------------------------------------------------------------------------

class TsMax {
  public:
    TPrjOpt FOpt;
    TGwL FGwL;
    TBauGr FBauGr;
    TBrAnl FBrAnl;
    double FsMax = cUndef; // m
    double FqMax = cUndef; // unit of FOpt.qStd

    TsMax(const TGwL& G, const TBauGr& B, const TBrAnl& A, const TPrjOpt& O);
    // The copies to depths (when they hold heights), sMax and qMax.
    void Zeige();
    double BerechnesMax() const;
    double BerechneqMax(double s) const;
    void EinheitKlick();
    std::string L6Text() const;
    std::string QMaske() const { return FOpt.qStd ? "####.##" : "##.######"; }
    std::string QEinheit() const { return FOpt.qStd ? "m³/h" : "m³/s"; }

  private:
    bool FIstNN = false;
};
