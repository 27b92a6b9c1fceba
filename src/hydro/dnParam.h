// dnParam: coefficients that dewatering methods take from printed diagrams.
//
// Chapman's C1 and C2 and his seepage length for infiltration slots, Barron's factor for slots in
// confined aquifers, Breitenöder's factor for the surcharge of incomplete wells and Davidenkoff's n
// for the inflow into a pit are read off curves. Each diagram is kept as tables of knots taken from
// the printed curves; a read turns them into natural cubic splines, evaluates them and frees them
// again. A family of curves is indexed by a curve parameter, and values between two curves of the
// family are interpolated linearly in that parameter. Beside them three closed-form companions:
// the leakage factor of slots with two-sided inflow, Barron's length and Davidenkoff's m.
#pragma once

#include "cmSpline.h"

// The curve set that every diagram read fills, evaluates and empties again; empty between reads,
// no curve survives a call. Reads must not run inside one another; each thread has its own set.
extern thread_local TSplineKurven Kurven;

// Fill Kurven with one diagram and compute every curve. A single-curve diagram is curve 0; in a
// family, curve i is the i-th curve of the table, counted from 0 (see dnParam.cpp).
void InitKurveC1();
void InitKurveC2();
void InitKurveBarron();
void InitKurvenSiStr();
void InitKurvenDavidN();
void InitKurvenBreitenoeder();

// Chapman's C1 over half the slot spacing divided by the water level in the slot.
double ChapmanC1(double x);
// Chapman's C2 over the slot width divided by the aquiclude depth T.
double ChapmanC2(double x);
// Barron's factor over mEff / m; 0.005 above 0.88.
double BarronFaktor(double x);
// Barron's length in m: cUndef for mEff <= 0, else BarronFaktor(mEff / m) * m.
double lBarron(double mEff, double m);
// 1.78224507 exp(-4.6792715 x).
double LambdaSiFaktor(double x);
// Leakage factor of slots with two-sided inflow: LambdaSiFaktor(mEff / m).
double LambdaSi(double mEff, double m);
// Chapman's seepage length relative to the water depth h, over x = R / h for the relative water
// depth p remaining in the slot (p above 0.4 counts as 0.4; cUndef for p < 0).
double SickerstreckeChapman(double x, double p);
// Davidenkoff's m over x = B / R.
double mDavidenkoff(double x);
// Davidenkoff's n over x = B / R (at most 1.2) for t / R (at most 1).
double nDavidenkoff(double x, double t);
// Breitenöder's factor F over x = 1 - s / hTa for p = hTa / T.
double BreitenoederFaktor(double x, double p);
