// dnNebenRechnung: the side calculations that the deep-well and the slot pre-dimensioning and the
// graphic window share, without their windows: the choice between a confined and a transition
// aquifer (TSelGwT), the drawdown at a distance x (TAbsX), the time-dependent radius of influence
// (TRwT), the lead time (TVorlZ) and the total water volume (TQGes). Each holds what its dialog
// shows and the rules of its field exits; the forms in ui/ only move values between fields and
// these objects.
//
// Flows: TRwTRec and TVrlZRec carry m³/s; TAbsX takes the pit's flows in the caller's unit
// (m³/h when the caller's flag says so) and always computes in m³/s.
#pragma once

#include "dnTypes.h"

#include <string>

// ---------------------------------------------------------------------------------------------
// Confined or transition aquifer
// ---------------------------------------------------------------------------------------------

inline constexpr const char* cSelGwTInfoText = "Die Baugrube reicht nicht in den durchlässigen Horizont.";

struct TSelGwT {
    std::string OldGwT;   // name of the current type
    std::string Info;     // whether the pit reaches the permeable horizon
    std::string NewGwT;   // name of the type offered
    bool ChkAktiv = true; // the offer may be ticked
};

// What the dialog shows for the aquifer type (2 or 3), the pit-bottom depth below the water table
// and the thickness of the less permeable layer (both depths, m). An undefined depth counts as a
// pit that does not reach the horizon.
TSelGwT SelGwTAnzeige(int GwT, double tSohle, double kum);
// The type after the switch: 2 becomes 3, any other 2.
int GwTNachWechsel(int GwT);

// ---------------------------------------------------------------------------------------------
// Drawdown at distance x
// ---------------------------------------------------------------------------------------------

class TAbsX {
  public:
    TBauGr FBauGr;
    TGwL FGwL;
    TBrAnl FBrAnl;
    int BrT = 1;          // installation type (7: the well record's qErf is the flow)
    bool FmitNN = false;  // the records hold NN heights
    bool FRecStd = false; // the records' flows are in m³/h
    bool FqStd = false;   // the flow is shown in m³/h

    double FQxAbs = cUndef;    // the flow used, m³/s
    double Uebergang = cUndef; // aquifer type 3: distance of the turn from free to confined
    bool ChkAktiv = true;      // "Q* verwenden" may be clicked
    bool ChkHaken = false;     // ... and is ticked
    std::string ChkText;       // its caption
    std::string QPlusLab;      // " Q" or "Q*"
    bool RandBedAktiv = true;  // the boundary-condition buttons

    TAbsX(const TBauGr& BauGr, const TGwL& GwL, const TBrAnl& BrAnl, bool mitNN, bool qStd, int aBrT);

    // Activation steps 1 and 3 (the flow, the transition distance).
    void Aktiviere();
    // The form caption and the result label.
    std::string Caption() const;
    std::string ErgebnisLabel() const;
    // The flow shown (in the display unit) and its mask and unit.
    double QAnzeige() const;
    std::string QMaske() const;
    std::string QEinheit() const;
    // Computes xAbs for xEntf; returns the message for an x below ARe (then xAbs is undefined),
    // else the empty text. An undefined x empties the result. The records stay bit for bit as they
    // were, also in heights (the computation runs on depth copies; xAbs comes back as a height).
    std::string Berechne();
    // The check box clicked (ticked: Q*); nothing when the inflow was entered.
    void ChkKlick(bool ticked);

  private:
    double QStern() const;
};

// The drawdown (relief) at x for the records in depths, flow Q in m³/s.
double AbsXBerechnen(const TBauGr& BauGr, const TGwL& GwL, const TBrAnl& BrAnl, double x, double Q,
                     double Uebergang);

// ---------------------------------------------------------------------------------------------
// Time-dependent radius of influence
// ---------------------------------------------------------------------------------------------

class TRwT {
  public:
    TRwTRec R;             // the working copy
    double k = cUndef;     // k of the permeable layer of the caller's aquifer
    int GwT = 1;           // the caller's aquifer type (mask and default of p)
    int BrT = 1;           // installation type (7: Q only)
    bool FqProStd = false; // flows shown in m³/h
    double FQRwT = cUndef; // the flow used, m³/s
    bool ChkAktiv = true;
    bool ChkHaken = false;

    // Activation steps 1, 2 and 5.
    void Aktiviere();
    void Berechne();
    // Field exits with the value read (cUndef for an empty field). Each recomputes.
    void TageExit(double d);
    void StundenExit(double h);
    // 0 is replaced by 1 (sR) or 35 (%); the value used is returned to be shown.
    double sRestExit(double s);
    double qRestExit(double q);
    void pExit(double p); // 0 replaced by the settings' default (the form shows it)
    void ChkKlick(bool ticked);
    double QAnzeige() const;
    double Stunden() const; // 24 days, undefined without days
};

// ---------------------------------------------------------------------------------------------
// Lead time
// ---------------------------------------------------------------------------------------------

inline constexpr double cVorlZMax = 9999.999;

class TVorlZ {
  public:
    TVrlZRec R;
    double k = cUndef;
    int GwT = 1;
    int BrT = 1;
    bool FqProStd = false;
    double FQVrlZ = cUndef;
    double FVrlZTage = cUndef;
    bool ChkAktiv = true;
    bool ChkHaken = false;

    void Aktiviere();
    void Berechne();
    void ChkKlick(bool ticked);
    double QAnzeige() const;
    // The two result fields (cUndef: empty) and whether ">" and the info button show.
    double TageAnzeige() const;
    double StundenAnzeige() const;
    bool ZuLang() const;
};

// ---------------------------------------------------------------------------------------------
// Total water volume
// ---------------------------------------------------------------------------------------------

class TQGes {
  public:
    bool FQStd = false;         // the flow handed over is in m³/h
    bool FistQPlus = false;     // the flow is Q⁺
    double FtQGes = cUndef;     // running time, d
    double FStdProTag = cUndef; // operating hours per day
    double FQ = cUndef;         // the flow handed over
    double FQProStd = cUndef;   // m³/h
    double FQProTag = cUndef;   // m³ per day
    double FQGesamt = cUndef;   // m³
    int BrT = 1;                // installation type (7: the operating hours are entered)

    void Aktiviere();
    void Berechne();
    // Exits: 0 becomes undefined; both recompute.
    void tQGesExit(double t);
    void tBetriebExit(double h);
};

// The whole dialog without a window: what OK writes back. True when the running time, the total
// or the operating hours differ from the values handed over.
bool QGesUebernehmen(const TQGes& G, double& StdProTag, double& tQGes, double& QGesamt);
