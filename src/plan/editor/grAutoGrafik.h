// grAutoGrafik: plans generated from the pre-dimensioning. The slot proposal lays n parallel slots
// across every top-level pit and cuts them back to the pit; the automatic graphic builds a whole
// first plan (pit, wells or slots, dimensioning points, section line, plan window and design
// values) from the values of the pre-dimensioning and searches the governing point.
#pragma once

#include "cmGeo.h"
#include "dnTypes.h"

#include <cstdint>

class TLineLst;
class TSiBrLst;

// ---------------------------------------------------------------------------------------------
// Slot proposal
// ---------------------------------------------------------------------------------------------

// The working record of one proposal: the row being laid (start and end of the first slot before
// its offset, offset, step between slots) and the number of slots per pit.
struct TSiVorschlag {
    TSiBrLst* Lst = nullptr;
    std::int32_t n = 0;
    TVector2 S{0, 0};
    TVector2 E{0, 0};
    TVector2 o{0, 0};
    TVector2 s{0, 0};
};

// Largest number of slots per pit a proposal lays; more is refused with a beep (the list keeps
// its slots).
inline constexpr std::int32_t cMaxSchlitzeProGrube = 500;

// Replaces the well list by n slots per top-level pit: orientation 0 slots parallel to x stacked
// from the top edge downwards, 1 parallel to y from the right edge to the left; the edge
// distance RandAbst. Nothing outside a slot project or for n <= 0.
void ErzeugeSchlitzVorschlag(std::int32_t n, std::uint8_t Ausrichtung, double RandAbst);
// One row of slots for the pit Id.
void ErzeugeSchlitzReihe(TSiVorschlag& V, std::int32_t Id);
// Cuts every slot back to the pit with array index k: polygon pits (also oblique rectangles) at
// their lines, circular pits at the circle reduced by half the slot width.
void PasseSchlitzeAnGrube(TSiVorschlag& V, int k);
// Slot i cut at the pit lines (the first two crossings; a further slot between the third and
// fourth when they lie more than the minimum slot length apart) / at a circle (both crossings
// within the slot, else unchanged).
void SchneideSchlitzMitGrube(TSiVorschlag& V, int i, const TVector2& A, const TVector2& B);
void SchneideSchlitzMitKreis(TSiVorschlag& V, int i, const TVector2& C, double r);
// The design values of the pre-dimensioning into the dimensioning-point list, when its design
// drawdown is still 0.
void SetzeBemessungAusVordim();
// Frees every slot whose length is below the minimum slot length of the constants.
void EntferneKurzeSchlitze();

// ---------------------------------------------------------------------------------------------
// Automatic graphic
// ---------------------------------------------------------------------------------------------

// The pre-dimensioning holds what the automatic graphic needs.
bool VordimGrafikMoeglich();
// Builds the plan from the pre-dimensioning into the emptied scene.
void ErstelleGrafikAusVordim();
// The plan window around the pit of the pre-dimensioning, f times its size each way.
void SetzeKoordinatenAusVordim(double f);
// Dimensioning points at the ends of the pit lines and on the pit circles (skipping inner pits
// with ohneInnere), at the line's depth + dz (mitTiefe) or the default depth of the options.
void ErzeugeDimPunkteAnGruben(bool mitTiefe, bool ohneInnere, double dz);
// A dimensioning point at P with the depth z, unless z is 0 or a point lies within the settings'
// smallest distance of P.
void FuegeDimPunktHinzu(const TVector2& P, double z);
// The first section line: through the middle of the pit along x (wells) or through the first
// slot along y, 10 m inside the plan window.
void ErzeugeErsteSchnittlinie();
// Type 7: the auxiliary circle of the well's diameter at the origin.
void ErzeugeEinzelbrunnenKreis();
// The radius record of the slot dimensioning from the plan's design values.
void FuelleRwRecAusGrafik(TRwRec& Rw);
