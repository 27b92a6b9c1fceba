// dnMathe: the formula library of Drenova.
//
// Plain functions over floating-point numbers and over the project's records: flow units,
// small helpers, equivalent radius of the pit, radius of influence, inflow of the pit by
// aquifer type, drawdown at a distance, surcharges on the inflow, the single well (capacity,
// additional drawdown, largest drawdown), well spacing, well count and vacuum wells.
//
// Units: lengths in m, k in m/s, flows in m³/s, the minimum time of the radius of influence
// in s, vacuum in bar, surcharges in percent. Heights are depths below the rest water level:
// T = aquiclude, H = bottom of the well (or slot), s = design drawdown.
//
// A missing input or a result that cannot be computed is cUndef. A routine tests the inputs
// its description names; every other input must be passed defined by the caller.
#pragma once

#include <cstdint>

#include "cmMathe.h"
#include "dnTypes.h"

// Set once the main window is up: from then on the Dupuit/Thiem inflow routines give cUndef for
// ln(R/ARe) <= 0 (radius of influence not larger than the equivalent radius). See dnMathe.cpp
// for the start value.
extern bool PruefeLnRARe;
// PruefeLnRARe back to its start value.
void ResetMatheGlobals();

// ---------------------------------------------------------------------------------------------
// Flow units of the project records (m³/s <-> m³/h); undefined fields stay undefined.

void BrAnlQEinheit(bool toHour, TBrAnl& BrAnl, TBauGr& BauGr);
void BauGrQSchEinheit(bool toHour, TBauGr& BauGr);
void SiAnlQEinheit(bool toHour, TSiAnl& SiAnl, TBauGr& BauGr);
void BrAnlQEinheitWechseln(bool& perHour, TBrAnl& BrAnl, TBauGr& BauGr);
void SiAnlQEinheitWechseln(bool& perHour, TSiAnl& SiAnl, TBauGr& BauGr);

// ---------------------------------------------------------------------------------------------
// Small helpers.

double ProStunde(double x);
double ProStundeWenn(double x, bool flag);
double ProSek(double x);
double ProSekWenn(double x, bool flag);
double SekZuTagen(double seconds);
double TageZuSek(double days);
double StdZuTagen(double hours);
double BarZuMWs(double pu); // bar -> metres of water column
double QuotDef(double a, double b);
double QuotOderUndef(double a, double b);
double ZuschlagFaktor(double p);
double SummePos(double a, double b);
void SetBit(uint8_t& b, int n, int v);
int GetBit(uint8_t b, int n);
bool istBit(uint8_t b, int n);

// ---------------------------------------------------------------------------------------------
// Equivalent radius of a pit a x b whose wells stand at the distance c outside its edge.
// ErsRArt: 1 circle of equal area, 2 eta method after Weber, 3 entered.

double SeitenVerh(double a, double b, double c);
double ErsRKreis(double a, double b, double c);
double EtaWeber(double v);
double ErsREtaWeber(double a, double b, double c);
double ErsRGraben(double a, double b, double c);
double CalcErsR(double a, double b, double c, int ErsRArt);
bool istGraben(double a, double b, double c, int ErsRArt);

// ---------------------------------------------------------------------------------------------
// Radius of influence. RwArt: 1 Sichardt, 2 Kussakin, 3 time-dependent minimum, 4 entered.

double RwSichardt(double C, double s, double k);
double RwKussakin(double s, double H, double k);
double RwMinFrei(double k, double H, double t, double p);
double RwMinGesp(double k, double H, double t, double p);
double Hypot(double R, double ARe); // Weber's correction sqrt(R² + ARe²)
double CalcRwArt(double s, double H, double k, double C, double t, double p, double mu, double Reing, int GwT,
                 uint8_t RwArt);
double CalcRw(const TRwRec& Rw);
// Radius of the pit's method for this aquifer (the aquifer's own method on TGwL).
double GetRw(const TGwL& GwL, const TBauGr& BauGr, double C, double H);

// ---------------------------------------------------------------------------------------------
// Inflow of the pit (one large well of radius ARe), drawdown at a distance, Bessel functions.

double LnQuot(double a, double b);
double QDupuitFrei(double k, double s, double H, double ARe, double R, bool mitWeyrauch);
double QDupuitGesp(double k, double s, double m, double ARe, double R, bool mitWeyrauch);
double QDupuitUebergang(double k, double mu, double s, double H, double ARe, double R, bool mitWeyrauch);
double LambdaHalbgesp(double ku, double mu, double k, double m);
double QHalbgesp(double k, double m, double ku, double mu, double s, double ARe);

// Layer-wise inflow (aquifer type 5); i is the layer number 1..6.
void CalcQSchicht(TBauGr& BauGr, double H, double C, const TGwL& GwL, uint8_t i, bool perHour);
void SummeQSch(TBauGr& BauGr);
void CalcQSchMw(TBauGr& BauGr, const TBrAnl& BrAnl, const TGwL& GwL, bool perHour);
void kTerzaghi(TBSch& BSch);
bool QSchVollst(const TBauGr& BauGr, const TBSch& BSch);
double SchichtSummeVonBis(int von, int bis, const TBSch& BSch);
double SchichtSumme6(const TBSch& BSch);
bool SchichtLeer(const TBSch& BSch, int i);
int SchichtAnzahl(const TBSch& BSch);

double AbsXFreiARe(double x, double Q, double k, double ARe, double H, double s);
double AbsXFreiR(double x, double Q, double k, double R, double H);
double AbsXGespARe(double x, double Q, double k, double m, double ARe, double s);
double AbsXGespR(double x, double Q, double k, double m, double R);
double xUebergangBr(double m, double H, double h, double R, double ARe);
double AbsXUebInnen(double x, double H, double m, double Q, double k, double xu);
double AbsXUebAussen(double x, double mu, double R, double xu);
double AbsXHalbgesp(double x, double Q, double ku, double mu, double k, double m, double ARe);

double BesselI0(double x);
double BesselI1(double x);
double BesselK0(double x);
double BesselK1(double x);

// ---------------------------------------------------------------------------------------------
// Surcharges on the inflow, in percent.

double ForchheimerFaktor(double t, double T);
double ZuUnvkForchheimer(double H, double T, double s);
double ZuUnvkBreitenoeder(double H, double T, double s);
double ZuUnvkFaustformel(double H, double T);
double ZuOGew(double R, double ARe, double dEff);
double ZuSpW(double x);
double KovacsFaktor(double pu, double s);
double ZuVakKovacs(double pu, double s);

// ---------------------------------------------------------------------------------------------
// Single well, spacing, well count, vacuum wells.

double QFassung(double d, double h, double k);
double hStrErfSichardt(double q, double d, double k);
double sEBFrei(double k, double H, double s, double q, double a, double d, double cSeb);
double sEBGesp(double k, double mEff, double q, double a, double d, double cSeb);
double CalcsMax(const TsMaxRec& r, double& Q);
double sMaxFreiUeb(const TsMaxRec& r, double& Q);
double sMaxGesp(const TsMaxRec& r, double& Q);
double sMaxHalbgesp(const TsMaxRec& r, double& Q);
double CalcBrAbst(double a, double b, double c, double ARe, double n);
double BrAbstNachForm(double a, double b, double c, double ARe, double n, int kind);
double BrAbstKreis(double ARe, double n, int kind);
double StdAbstandGrafik(double r);

// Well count: the wetted height h of each well solves a residual equation; the coefficients
// are handed to the residuals as arguments.
double BrZErf(int GwT, double Q, double r, double H, double s, double ARe, double M, double k);
double hBrFrei(int GwT, double Q, double r, double H, double ARe, double k, double s);
double hBrGesp(int GwT, double Q, double r, double H, double ARe, double k, double s, double M);
void BrZKoeff(int GwT, double Q, double r, double H, double ARe, double k, double s, double M, double& b1,
              double& a, double& b2, double& c);
double BrZGlFrei(double x, double b1, double a, double c);
double BrZGlGesp(double x, double b2, double a, double c);

double LuftFaktorK(double k);
double QLuftBedarf(double k, double d, double s, double pu);
double puAusQLuft(double k, double d, double s, double QLuft);
double rWirkAusPu(double r, double pu);
double dBrWirkAusPu(double r, double pu);
double puAusRWirk(double dEff, double d);
double pMaxAusK(double k);

// The rest of the unit (diagram curves, slots, well function and lead time, Davidenkoff).
#if __has_include("dnMatheZeit.h")
#include "dnMatheZeit.h"
#endif
