// grVorschlag: the estimates of the layout proposal without its form: the mean spacing shown for
// a count of wells or slots, the count proposed for a spacing, the orientation of the slots and
// the number of slot rows.
#pragma once

#include "cmGeo.h"

// The spacing of n wells along Laenge metres of distance line: Laenge / n for n of at least 2,
// else undefined.
double VorschlagBrAbst(double Laenge, int n);
// The count of wells proposed for the spacing s: Laenge / s rounded half to even; 0 when s is not
// positive or the length undefined.
int VorschlagBrZ(double Laenge, double s);
// The spacing of n slots in a pit area dx wide and dy high, r from each side: the slots are spaced
// across their direction (horizontal slots over the height, vertical ones over the width), so the
// estimate agrees with the slot generator for every shape. Undefined for n below 2.
double VorschlagSiAbst(double dx, double dy, double r, int n, bool horizontal);
// Orientation of the slots: 2 without slots; for the first slot 1 when both ends have the same x,
// 0 when the same y, else 2.
int GetSiAusrichtung();
// Slot rows: distinct x (orientation 1) or y (0) of the slots' first points, each written with one
// decimal before it is compared; with orientation 2 the count of slots.
int ZaehleSiReihen(int Ausrichtung);
