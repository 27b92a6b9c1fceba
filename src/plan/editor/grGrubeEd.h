// grGrubeEd: the pit editor's rules as plain data: the table of one chain of pit or auxiliary
// lines (lines, arcs or one circle sharing an Id) and the operations on the whole chain, each one
// undo group of the plan view: delete, new depth, new colour and pen width.
#pragma once

#include "plCanvas.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TLineLst;

inline constexpr int cGrubeEdSpalten = 8;
using TGrubeEdZellen = std::array<std::string, cGrubeEdSpalten>;

// The headers of a chain of lines and arcs, and those of a circle.
inline const TGrubeEdZellen cGrubeEdKopf = {"Nr", "x1", "y1", "z1", "x2", "y2", "z2", "Länge"};
inline const TGrubeEdZellen cGrubeEdKreisKopf = {"Nr", "x1", "y1", "z1", "R", "", "", "Umfang"};

struct TGrubeEdZeile {
    TGrubeEdZellen Zellen;
    int Index = -1; // the element's index in its list
};

struct TGrubeEdTabelle {
    TGrubeEdZellen Kopf = cGrubeEdKopf;
    std::vector<TGrubeEdZeile> Zeilen;
};

// One row per element of L with that Id, in list order: the running number (" (Bogen)" for an
// arc, " (Kreis)" for a circle), P1, and for lines and arcs P2 and the plan length, for a circle
// the radius (3 decimals) and its length; the circle's headers when the chain is a circle. Two decimals,
// depths in the project's height system.
TGrubeEdTabelle FuelleGrubeEdTabelle(const TLineLst& L, std::int32_t Id);
// The list index of the row whose number cell reads Nr (its digits taken); -1 when none.
int GrubeEdIndexZuNr(const TGrubeEdTabelle& T, const std::string& Nr);

// The chain Id taken out of L, from its last element to its first, as one undo group (one undo
// brings every element back). The pit data marked modified, the distance lines rebuilt, the
// graphic changed. False when L holds no element with that Id.
bool LoescheGrubeKette(TLineLst& L, std::int32_t Id);
// Every element of the chain at the depth Tiefe (P1 and, for lines and arcs, P2), as one undo
// group whose records restore points, colour and pen width, each under its own element's class.
// False (nothing changed) for an undefined depth or an empty chain.
bool SetzeGrubeKetteTiefe(TLineLst& L, std::int32_t Id, double Tiefe);
// Colour and pen width of every element of the chain, as one undo group as above.
bool SetzeGrubeKetteDarstellung(TLineLst& L, std::int32_t Id, TColor Farbe, std::int32_t Stift);
