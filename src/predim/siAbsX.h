// siAbsX: the drawdown (free aquifer) or relief (confined aquifer) at a distance x from the slot
// system, without its window. TAbsXSi holds copies of the pit, aquifer and slot record as the slot
// dialog holds them (NN heights when FmitNN) and computes the result for the pit's xEntf with the
// steady slot profiles; with NN heights the result is the NN height of the lowered level.
#pragma once

#include "dnTypes.h"

#include <string>

class TAbsXSi {
  public:
    TBauGr FBauGr;
    TGwL FGwL;
    TSiAnl FSiAnl;
    bool FmitNN = false;
    bool FqStd = false;        // the caller's flow unit (kept, not used)
    double kleinh = cUndef;    // h = H − s, m
    double Uebergang = cUndef; // x_u of a transition aquifer, m

    void Lade(const TBauGr& BauGr, const TGwL& GwL, const TSiAnl& SiAnl, bool mitNN, bool qStd);
    // xEntf := x, xAbs := the result for it (undefined for an undefined x).
    void Berechne(double x);
    // The result for the distance x (undefined when it cannot be computed).
    double Ergebnis(double x);
    // Caption of the dialog and of the result label.
    std::string Caption() const;
    std::string ErgebnisLabel() const;
    // OK: xEntf and xAbs into the caller's pit when either differs; true then.
    bool Uebernimm(TBauGr& BauGr) const;
};
