// grBerBrAusw: the evaluations of a single pumping well (installation type 7) over the transient
// drawdown of the first well of the plan: the drawdown in the well after a pumping time, the
// drawdown at a distance after a pumping time, the distance at which a given drawdown remains,
// and the pumping time after which a drawdown is reached at a distance. The form "Förderbrunnen:
// Auswertungen" shows this state; every rule lives here.
//
// Lines 1 and 2 read the time series of a time point, which follows the time settings of the
// time-point list. They are computed with the asked time and the list gets its own settings back
// afterwards (the settings are project data: merely computing must not change them).
#pragma once

#include "grTypes.h"

#include <memory>

class TBrPnt;
class TZPnt;

// The inputs of the record in the order of the form's seven fields.
enum TBerBrFeld : int {
    bfAbsBrStd,
    bfAbsInXEntF,
    bfAbsInXStd,
    bfRwTStd,
    bfRwTsRest,
    bfPumpZEntf,
    bfPumpZAbs,
    bfAnzahl
};

// Hours until the drawdown is reached at distance x from w = 2 √u: (x / w)² · p / (k · m) / 3600;
// undefined when an input is undefined or w, p, k or m is not above 0.
double PumpzeitStd(double x, double w, double p, double k, double m);

class TBerBrAusw {
  public:
    TBerBrAusw();
    ~TBerBrAusw();
    TBerBrAusw(const TBerBrAusw&) = delete;
    TBerBrAusw& operator=(const TBerBrAusw&) = delete;

    // The record being edited.
    TBerBrAuswRec FBerBrRec;
    // The first well of the plan; nullptr when there is none (then every result stays undefined).
    TBrPnt* BrPnt = nullptr;

    // The four computations of the lines; each sets its result in FBerBrRec.
    void BerechneAbsBr();
    void BerechneAbsInX();
    void BerechneRwTsR();
    void BerechnePumpzeit();
    void BerechneAlle();

    // The field was left modified with value v (cUndef: empty): an empty field leaves the record
    // unchanged, 0 makes it undefined, a value below 0 is refused; then the line of the field is
    // computed.
    void FeldExit(TBerBrFeld Feld, double v);
    // The record member of a field.
    double& Wert(TBerBrFeld Feld);
    // The four results differ from those of R.
    bool ErgebnisseAnders(const TBerBrAuswRec& R) const;

  private:
    std::unique_ptr<TZPnt> fr1ZP, fr2ZP;
    // The first value of the series of Zp at Std hours (ZpLst's settings put back after it).
    double ErsterWert(TZPnt& Zp, double Std) const;
};
