// grEckPkt: the table of the corner-point editor as plain data: the corner points of the pit
// lines per pit form, the input rows of a new pit, the check of typed cells and the write-back
// into the lines. The write-back reads every row first and writes only when all of them read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TLineLst;

// Columns of a data row.
enum TEckPktSpalte : int { epNr, epX, epY, epZ, epR, epGrube };
inline constexpr int cEckPktSpalten = 6;
// The header row.
inline const std::array<std::string, cEckPktSpalten> cEckPktKopf = {"Nr", "x", "y", "z", "r", "Grube"};
// Appended to the number of a circle's centre row.
inline const std::string cKreisMarke = " \u25EF";

using TEckPktZeile = std::array<std::string, cEckPktSpalten>;
using TEckPktTabelle = std::vector<TEckPktZeile>;

// The rows of the lines of L (pit FilterId, -1 all pits), by the pit form of each line: closed
// outlines one row per line (its P1), an open polyline also the P2 of its last line, a single
// segment both ends, a circle its centre with the radius and the mark; x, y, z and r with two
// decimals, z in the project's height system.
TEckPktTabelle FuelleEckPktTabelle(const TLineLst& L, std::int32_t FilterId);
// n input rows of a new pit, numbered, with the depth text in "z"; the one row of a circle
// (Kreis) numbered "1 ◯". None for n < 1.
TEckPktTabelle EckPktEingabeZeilen(int n, bool Kreis, const std::string& Tiefe);
// The number of a typed cell: a finite number in the program's format; false for anything else.
bool LeseEckPktZahl(const std::string& s, double& v);
// Every data row: x, y, z numbers and a non-blank r a number. False with the row (1-based) and
// column of the first failure (the last of x, y, z that fails in that row, or 4 for r).
bool PruefeEckPktTabelle(const TEckPktTabelle& T, int& Zeile, int& Spalte);
// A new pit into L from the rows: one row a circle of its "r", more rows lines from row to row and
// a closing line when the first and last point differ (0.01). False (L untouched) when a cell does
// not read or a circle has no positive radius.
bool SchreibeNeueGrube(const TEckPktTabelle& T, TLineLst& L);
// The rows written back into the lines of their pits (FilterId -1: all pits). Every row is read
// before anything is written; false (L untouched) when one does not read.
bool SchreibeEckPktTabelle(const TEckPktTabelle& T, TLineLst& L, std::int32_t FilterId);
