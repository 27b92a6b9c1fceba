// grSlKp: the drawdown along a section line at its control points ("Absenkung entlang von
// Schnittlinien"): the table texts, setting the control points by spacing or count, and the
// snapshot that Cancel restores.
#pragma once

#include "grZellen.h"

#include <string>
#include <vector>

class TSlLine;

// Header row: "Nr", "Strecke", "x", "y", then "Absenkung" for a steady section, or the drawdown
// at the map time ("Abs. h=…" / "Abs. d=…", "Entsp." for confined aquifers) and at the lead time.
std::vector<std::string> SlKpKopf();

// What the dialog shows of section line SlNr: the spacing field (undefined for none), the count,
// the plan length and the table (header row and at least one data row). With control points the
// section lines are updated first (their drawdowns).
struct TSlKpAnzeige {
    double Abst = 0;
    int Anzahl = 0;
    double Laenge = 0;
    bool ZeigeKPnts = false;
    TZellen Zellen;
};
TSlKpAnzeige SlKpAnzeige(int SlNr);

// The spin edit's number (1-based) wrapped into 1 … Anzahl: above the last gives 1, 0 or below
// the last line.
int SlNrImKreis(int Nr, int Anzahl);

// The spacing for a count typed into the count field of a line of plan length L: 1 becomes 2
// (the field shows it), n ≥ 2 gives L / (n − 1); 0 or less removes the points (spacing 0).
double KpAbstAusAnzahl(int& Anzahl, double L);

// The control points of every section line when the dialog opened.
struct TSlKpMerker {
    std::vector<double> Abst;
    std::vector<bool> Zeige;
    std::vector<int> Anzahl;
};
TSlKpMerker MerkeKPnts();
// The dialog's line differs from the active one (it becomes the active one: true), or some
// line's spacing, show flag or count differs from the snapshot.
bool SlKpGeaendert(const TSlKpMerker& M, int SlNr);
// Every section line gets back its control points and show flag from the snapshot.
void SlKpZurueck(const TSlKpMerker& M);
