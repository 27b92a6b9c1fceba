// grDimRegeln: the rules of the plan view's dimensioning dialogs without their forms: the design
// values of the deep-well dialog (snapshot, recalculation round, errors, point numbers, the list
// held as heights), those of the slot dialog, the sEB and well-capacity check and the working
// copies of the graphic options. The forms (ui/) show these values and call these functions.
#pragma once

#include "dnTypes.h"
#include "grTypes.h"

#include <cstdint>
#include <string>

// ---------------------------------------------------------------------------------------------
// Deep wells, vacuum deep wells and wellpoints
// ---------------------------------------------------------------------------------------------

// Every design field of DpLst that the deep-well dialog reads or writes, and the discharge unit.
struct TDimTBStand {
    TAbsBemArt AbsBemArt = absBemMax;
    double AbsBem = 0, AbsMax = 0, AbsMittel = 0, AbsEing = 0;
    TAReBemArt AReBemArt = areBemMax;
    double AReBem = 0, AReEing = 0;
    std::int32_t ARePktNr = -1;
    std::uint8_t RwBemArt = 1;
    double RwBem = 0, RwBemWb = 0, RwEing = 0, RwBemLn = 0;
    bool mitWeber = false;
    TQBemArt QBemArt = qBemMax;
    double QBem0 = 0, QBem = 0, QMax = 0, QMittel = 0, QEing = 0;
    std::int32_t QMaxNr = -1, QPktNr = -1;
    bool mitWeyrauch = false;
    std::uint8_t ZuschlagInfo = 0;
    bool qStd = false;

    // From DpLst and Prj.Opt.qStd.
    static TDimTBStand Lesen();
    // Back into DpLst and Prj.Opt.qStd.
    void Schreiben() const;
    // The design values differ from this snapshot (the fields that count as a change on close).
    bool Geaendert() const;
};

// Depth of the first element of BrLst; undefined without wells.
double ErsteBrunnenTiefe();

// The radius record of the deep-well dialog (hAbs is set per recalculation).
TRwRec DimTBRwRec(double FhTa);

// The design radius of influence for the error check: the entered one for method 4, else with
// the Weber correction when it is on.
double DimTBRBem();

// The errors of a recalculation round.
struct TDimTBFehler {
    bool RLeARe = false;  // ln(R / ARe) not positive (with wells and points)
    bool Trocken = false; // every well dry
    bool Irgendein() const { return RLeARe || Trocken; }
    // "Fehler: Es ist R Bem ≤ A Re Bem" / "Fehler: h' vhd = 0"; empty without an error.
    std::string Text() const;
};

// One recalculation round of the deep-well dialog: R for the design drawdown (unless entered),
// the global recalculation, the error checks; with R ≤ ARe the design discharge becomes
// undefined unless it was entered.
TDimTBFehler DimTBNeuRechnen(TRwRec& RwRec);

// The number of a point spin edit, wrapped: above Anzahl to 1, at 0 or below to Anzahl. 0 for an
// empty list.
int WrapPktNr(int Wert, int Anzahl);

// The range of an entered design drawdown: strictly between 0 and FhTa, no upper limit when FhTa
// is undefined.
bool AbsEingZulaessig(double s, double FhTa);
// "Fehler: Zulässig ist 0,00 < s < 8,00" (with heights the bounds are the heights of FhTa and of
// the rest water level).
std::string AbsEingBereichText(double FhTa, bool mitNN);

// The dimensioning points' depths and AbsBem, AbsEing, AbsMax, AbsMittel held as NN heights
// while the dialog shows them. The scope brings the list back to depths when it ends, on every
// path. Without NN heights nothing is converted.
class TDpNNSicht {
  public:
    explicit TDpNNSicht(bool mitNN) : FmitNN(mitNN) {}
    ~TDpNNSicht() { ZuTiefen(); }
    TDpNNSicht(const TDpNNSicht&) = delete;
    TDpNNSicht& operator=(const TDpNNSicht&) = delete;
    void ZuHoehen();
    void ZuTiefen();
    bool IstNN() const { return FIstNN; }

  private:
    void Umrechnen();
    bool FmitNN;
    bool FIstNN = false;
};

// ---------------------------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------------------------

// Everything the slot dialog writes, for Cancel.
struct TDimSiStand {
    double AbsBem = 0, AbsEing = 0;
    TAbsBemArt AbsBemArt = absBemEing;
    double RwBem = 0, RwEing = 0;
    std::uint8_t RwBemArt = 1;
    bool qStd = false;
    std::uint8_t Zustr = 1;
    double FaktZustr = 1;
    double zuUnvk = cUndef;

    static TDimSiStand Lesen();
    void Schreiben() const;
    // AbsBem, FaktZustr or RwBem differ by more than 0.01 (two undefined values are equal), or
    // Zustr, RwBemArt, qStd or zuUnvk differ.
    bool Geaendert() const;
};

// Mean slot depth: the first slot's depth when all lie at one depth, else the mean; undefined
// without slots.
double SiTiefeMittel();
// The upper limit of an entered slot drawdown: GrfOpt.BrTiefe when all slots lie at one depth,
// else the mean depth.
double SiAbsGrenze(double FhTaMittel);
// The radius record of the slot dialog for the drawdown hAbs (a depth).
TRwRec DimSiRwRec(double hAbs, double FhTaMittel);
// One recalculation round: nothing while AbsBem is undefined; else the global recalculation, R
// (unless entered) and the slot list's update. AbsBem must be a depth.
void DimSiNeuRechnen(double FhTaMittel);
// The inflow buttons: Zustr and its factor.
void DimSiSetzeZustr(std::uint8_t Zustr);
// The factor field: 0 or empty is undefined and gets the factor of the inflow; 1 with two-sided
// inflow switches to one side, 2 with one-sided inflow to two sides (complete slots, or a free
// aquifer); the switch sets the factor of the new inflow.
void DimSiFaktorEingabe(double Faktor);
// Q and Q⁺ in m³/s: the slots' sum, and with the surcharge for incomplete slots.
void DimSiAbfluss(double& Q, double& QPlus);
// OK may close: without slots always; else R and the factor defined and the drawdown not below
// the mean slot depth.
bool DimSiKonsistent(double FhTaMittel);

// ---------------------------------------------------------------------------------------------
// sEB and well capacity
// ---------------------------------------------------------------------------------------------

// The spacing for sEB of the plan view: the list's stored spacing when positive, else the mean.
double GetBrAbstGrf();

struct TSebWerte {
    double BrAbst = cUndef;  // 2b
    double qsEB = cUndef;    // q erf, m³/s
    double hStrVhd = cUndef; // h' vhd
    double hStrErf = cUndef; // h' erf
    double qVhd = cUndef;    // q vhd, m³/s
    double seb = cUndef;     // sEB
    bool qProStd = false;    // discharges per hour

    // Opening: q erf, the spacing and the unit (the unit from the project option).
    void Oeffnen();
    // sEB, the filter lengths and q vhd for the spacing BrAbst.
    void Berechne();
    // The info button beside sEB: sEB undefined in a free aquifer with a spacing and q erf.
    bool SebInfo() const;
    // q vhd reaches q erf.
    bool LeistungOk() const { return !istBad2(qVhd, qsEB) && qVhd >= qsEB; }
    // OK: the spacing override (undefined when it is the mean spacing), sEB and the unit.
    void Uebernehmen() const;
};

// ---------------------------------------------------------------------------------------------
// Graphic options
// ---------------------------------------------------------------------------------------------

// The working copies of the options dialog.
struct TKonstWerte {
    TPrjOpt Opt;
    TBemTiefe BemTiefe = Tiefe_GrLine;
    std::uint8_t ZuschlagInfo = 0;
    bool mitAbgl = true;
    double cSohle = 0;
    TRandBed RandBed = RB_ARe_s;
    std::int32_t Fangradius = 0;
    bool mitTon = false;
    bool AutoSave = false;
    std::string UserFont; // font description of the sample

    // From the options passed and the graphic, list and settings values.
    static TKonstWerte Lesen(const TPrjOpt& Opt);
    // Any value differs from where it is stored (Opt against Stored, field by field).
    bool PrjChanged(const TPrjOpt& Stored) const;
    // Writes every value back (the settings keys "TonAn" and "ObjInspAutoSave" when they change,
    // the whole settings record at the end); Opt goes into Ziel.
    void Schreiben(TPrjOpt& Ziel) const;
};

// The font description of the user font of the graphic.
std::string UserFontStr();
