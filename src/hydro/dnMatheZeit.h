// dnMathe, continued: infiltration slots after Chapman and Barron, the Theis well function with its
// inverse, lead times and the time-dependent radius of influence, and the inflow of a pit after
// Davidenkoff. Included at the end of dnMathe.h; the same conventions hold: lengths in m, k in m/s,
// flows in m³/s (slot flows per metre of slot), a missing input or a result that cannot be
// computed is cUndef, and a routine tests only the inputs its description names.
#pragma once

#include <cstdint>

#include "cmMathe.h"
#include "dnTypes.h"

// ---------------------------------------------------------------------------------------------
// Infiltration slots. T = aquiclude depth below the rest water level, s = design drawdown,
// h = T - s, R = radius of influence, H = depth of the slot bottom, t0 = water level in the slot
// above the aquiclude, Si = seepage length, lB = Barron's length, lambda = leakage factor of
// two-sided inflow. Chapman's formulas hold for R/T > 3.

// True when R is 0 or undefined, else R / T > 3.
bool ChapmanRTOk(double R, double T);
// Spacing of n slots over the length L with the edge distance e; cUndef for L undefined or n < 2.
double SiAbstAusLaenge(double L, double e, int32_t n);

// Water level t0 in the slot.
// Complete slot: H - s - Si (an undefined Si counts as 0); cUndef when H or s is undefined.
double t0Vollk(double H, double s, double Si);
// Single slot or one-sided inflow: the smaller root of t² - (T + R / 1.48) t + R h / 1.48 = 0.
double t0Chapman1(double T, double R, double h);
// Several slots with two-sided inflow for given C1 and C2 (C1 must lie in (0, 1.1]).
double t0ChapmanN(double C1, double C2, double T, double R, double h);
// Several slots with two-sided inflow, C1 read again at the spacing a for each new level; C1
// receives the coefficient it settled on (cUndef when no level is found).
double t0ChapmanIter(double C2, double a, double T, double R, double h, double& C1);
// Confined and transition aquifers: T - s - s lB / R.
double t0Barron(double T, double s, double lB, double R);

// Wetted height the slot offers: t0 - (T - H), less Si when t0 > 0 and Si is defined.
double hStrVhdSi(double t0, double T, double H, double Si);
// Wetted height the flow q per metre needs with the gradient factor f: 15 q / (f sqrt(k)).
double hStrErfSi(double q, double k, double f);

// Inflow per metre of slot and side.
double QmFreiVollk(double k, double R, double s, double T);
double QmGespVollk(double k, double m, double R, double s);
double QmUebVollk(double k, double m, double R, double s, double T);
double QmGespGrafik(double k, double m, double R, double s);
double QmChapmanFrei(double T, double t0, double k, double R);
double QmBarronGesp(double k, double m, double T, double t0, double R, double lB);
double QmLambdaGesp(double k, double m, double T, double t0, double R, double lambda);

// Drawdown at the distance x beside a slot: cUndef for x undefined, 0 beyond R.
double AbsXSiFrei(double x, double H, double R, double h);
double AbsXSiGesp(double x, double s, double R);
// Incomplete slot, confined: negative below the rest water level; callers show its magnitude.
double AbsXSiUnvollk(double x, double t0, double T, double m, double R, double lambda);
// Distance at which a transition aquifer turns from free to confined beside a slot.
double xUebergangSi(double m, double H, double h, double R);
double AbsXSiUebInnen(double x, double H, double m, double h, double xu);
double AbsXSiUebAussen(double x, double R, double mu, double xu);

// ---------------------------------------------------------------------------------------------
// Well function, lead time, time-dependent radius of influence. S = storage coefficient,
// m = aquifer thickness, r = distance; times in s inside uTheis, lead times in days.

// e^-x / x, the integrand of the well function.
double ExpDurchX(double x);
// Composite Simpson rule over [a, b] with 2n intervals; I = cUndef for n < 1.
void SimpsonIntegral(double a, double b, int32_t n, double& I, const TFloatFunc& f);
// Theis well function W(u): cUndef for u = 0; -0.5772 - ln u below 1e-4; the series up to the
// 15th power up to 1; above 1 the Simpson integral of e^-x / x from u to 20; 0 from 20 on.
// Between 1 and 20 the value comes from a table of expansions of that integral; it agrees with
// the direct integral (BrunnenfunktionDirekt) to within the rounding noise of the direct sum
// (below 5e-14 relative, see dnMatheZeit.cpp); elsewhere both are the same computation.
double Brunnenfunktion(double u);
// The well function computed the direct way, integral included; for comparison and checks.
double BrunnenfunktionDirekt(double u);
// W(u) - Ziel: the residual that BrunnenfunktionInv hands to the root finder.
double WuMinusZiel(double u, double Ziel);
// The u in [1e-24, 20] with W(u) = W, or cUndef.
double BrunnenfunktionInv(double W);
// Theis drawdown Q / (4 pi k m) W(u).
double AbsTheis(double Q, double k, double m, double u);
// u = r² S / (4 k m t), t in s.
double uTheis(double t, double k, double m, double S, double r);
// Q / (4 pi k m); cUndef when k or m is 0 or undefined or Q is undefined.
double QDurch4PiT(double Q, double k, double m);
// Hours until the drawdown s is reached at r (Cooper-Jacob).
double ZeitCooperJacob(double s, double Q, double S, double k, double m, double r);
double ZeitBisAbsFrei(double Q, double S, double s, double k, double m, double r);
double ZeitBisAbsGesp(double Q, double S, double s, double k, double m, double r);
// Lead time in days by aquifer type GwT.
double ZeitBisAbsenkung(int GwT, double Q, double S, double s, double k, double m, double r);
// Lead time of the pit in days; f = pumped flow with surcharges / steady inflow.
double VorlZeitGruppe(double R, double ARe, double S, double k, double m, double f);
// 2 sqrt(u) for the u with W(u) = 4 pi k m sR / Q.
double ZweiWurzelU(double sR, double k, double m, double Q);
// Radius at which the residual drawdown sR remains after t days.
double RwTsRest(double k, double S, double m, double t, double sR, double Q);
// Radius within which q percent of the inflow is still drawn after t days.
double RwTqRest(double k, double S, double m, double t, double q);
// Free-aquifer drawdown from a confined-theory drawdown: H - sqrt(H² - 2 H s').
double AbsFreiAusGesp(double sGesp, double H);
// Confined-theory drawdown from a free-aquifer drawdown: s - s² / (2H).
double AbsGespAusFrei(double s, double H);

// ---------------------------------------------------------------------------------------------
// Inflow of a rectangular pit after Davidenkoff (a cross-check of the Dupuit/Thiem inflow).

// Depth t = min(s, T - s); cUndef unless T and s are both neither 0 nor undefined, and cUndef
// when the drawdown exceeds T (no negative depth).
double tDavidenkoff(double T, double s);
// k s² (m (1 + t / s) + (L / R)(1 + n t / s)).
double QDavidenkoff(double k, double s, double t, double L, double m, double n, double R);

// What the Davidenkoff dialog computes from the aquifer and the pit: the inflow Q in m³/s, the
// depth t and the coefficients m and n (cUndef where they cannot be computed).
struct TDavidErg {
    double Q = cUndef;
    double t = cUndef;
    double m = cUndef;
    double n = cUndef;
};
// Uses k = kd.k, T = TSt, s = hAbs, B / L = the shorter / longer pit side, R = Rw.
TDavidErg BerechneDavidenkoff(const TGwL& GwL, const TBauGr& BauGr);
// Confirming the dialog: when Erg.Q differs from BauGr.QDavid (an undefined value differs from a
// defined one) or the dialog's unit flag QStd differs from perHour, perHour takes QStd, the pit
// takes QDavid, tDavid, mDavid and nDavid, and the result is true; otherwise nothing changes.
bool UebernimmDavidenkoff(const TDavidErg& Erg, bool QStd, TBauGr& BauGr, bool& perHour);
