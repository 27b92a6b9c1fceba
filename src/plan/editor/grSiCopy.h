// grSiCopy: parallel copies of an infiltration slot at a fixed distance on one side, each its own
// undo step; the direction the slot-copy dialog offers first.
#pragma once

#include "cmGeo.h"

#include <cstdint>

class TSiLine;

// The plan-view window's slot copy tool: a click on a slot opens the copy dialog.
inline constexpr std::uint8_t wzSiKopieren = 18;
// The slot under the world point P of the plan view (the user's choice among several), nullptr
// when there is none.
TSiLine* WaehleSchlitz(const TVector2& P);

// Limits of the copy: the smallest distance, the largest count.
inline constexpr double cSiKopieMinAbst = 0.1;
inline constexpr int cSiKopieMaxAnzahl = 99;

// The settings of the slot copy that live for the program run: the distance (0 until the dialog
// first opens) and the direction button (1 "oben"/"links", 2 "unten"/"rechts").
struct TSiKopie {
    double Abst = 0;
    std::int32_t Richtung = 1;
};
extern TSiKopie SiKopie;

// The slot runs mainly along x (|dx| >= |dy|; a diagonal counts as along x).
bool SchlitzWaagerecht(const TSiLine& Slot);
// The direction preselected for Slot: 1 or 2 when it is one of the two outer slots of the well
// list, else Vorher.
std::int32_t VorwahlRichtung(const TSiLine& Slot, std::int32_t Vorher);
// Anzahl copies of Slot at k * Abst (k = 1 ... Anzahl) on the side Richtung: along x 1 towards +y
// and 2 towards -y, along y 1 towards -x and 2 towards +x. Both ends take the depth of the slot's
// first point. Each copy is added to the well list, which is then sorted, and pushed as its own
// undo step. Nothing without a slot list, for a slot of no length, a distance below 0.1 or a
// count outside 1 ... 99; the copies made.
int KopiereSchlitz(const TSiLine& Slot, double Abst, int Anzahl, std::int32_t Richtung);
