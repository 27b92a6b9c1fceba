// dnBrListe: the well-type catalogue in the section [Brunnen] of the settings file.
//
// One line per entry, keys "0", "1", ... in list order, each value
//     Typ|DA|DI|FilLen|Txt
// the installation type as a decimal integer, the three lengths in m as general number text with
// the decimal separator (read with "." or ","), an empty field for an undefined length, and the
// description last. Older catalogues have no filter length: Typ|DA|DI|Txt. The first line of the
// section tells which layout the section has: the older one when it has three separators (and
// reads in that layout), otherwise the current one; an entry with exactly three separators is in
// the older layout in any case, since the current one always has four. The writer always writes
// the current layout.
//
// The description is the rest of the value behind the last fixed field, so it may itself hold
// "|" and still read back unchanged. An entry that cannot be read (a type or a length that is no
// number, too few fields, a line without key) is left out of the list but stays in the section:
// the writer keeps it at its place, so that an unreadable entry never breaks the rest of the
// catalogue and is never lost by saving the list. Entries are read in the order of the section's
// lines; the writer keeps the section at its place in the settings file, and lines without a key
// (no entries at all) stay in the section, in front of the entries.
#pragma once

#include "dnTypes.h"

#include <string>
#include <string_view>
#include <vector>

class TMemIniFile;

using TBrArr = std::vector<TBrRec>;

inline constexpr std::string_view cBrunnenSektion = "Brunnen";
// Type filter that lets every type through (and the type code of an entry without type).
inline constexpr int cAlleBrTypen = 8;

// Reads the entry of one value in the older (three separators) or current layout into Rec,
// starting from TBrRec.Init; false, and Rec unchanged, when the value cannot be read.
bool BrRecAusText(std::string_view Wert, bool AltesFormat, TBrRec& Rec);
// The value of an entry in the current layout.
std::string BrRecZuText(const TBrRec& Rec);

// Fills BrArr with the entries of [Brunnen] of Ini in their order: all of them with the filter
// cAlleBrTypen, else those whose Typ equals Filter. Entries of type 6 or 7 are never taken.
// Entries that cannot be read are left out; their number goes to Uebersprungen when given.
// Always true.
bool LeseBrListe(TBrArr& BrArr, int Filter, const TMemIniFile& Ini, int* Uebersprungen = nullptr);
// Writes BrArr as the entries of [Brunnen] (keys "0", "1", ...), numbers in the current decimal
// separator and undefined lengths as empty fields. The entries of the section that LeseBrListe
// cannot read or never lists (types 6 and 7) keep their places between them, so that saving a
// list never loses them.
void SchreibeBrListe(const TBrArr& BrArr, TMemIniFile& Ini);

// Completes an inner diameter from the catalogue without showing anything: Rec.DI becomes the DI
// of the first entry whose Typ equals Rec.Typ and whose DA equals Rec.DA exactly, or undefined
// when there is none; true when Rec.DI is then defined.
bool SelectBrTypWert(TBrRec& Rec, const TMemIniFile& Ini);
