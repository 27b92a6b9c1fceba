// lexBasis: the print-text files, which hold the explanatory texts of the reports and the
// standard preliminary remarks of a new project, one file per print language.
//
// File "Druck_" + language code + ".txt" in the print-text folder: text lines in sections headed
// by "[Name]"; lines that begin in the first column with ";" or "//" are comments. The file is
// stored in Windows-1252 or as UTF-8 behind a byte-order mark; the first time a Windows-1252 file
// is read for a report it is rewritten as UTF-8 with a byte-order mark, so that it can hold any
// character afterwards. Two kinds of files without byte-order mark are read as Windows-1252 like
// any other but never rewritten: a file whose bytes form UTF-8 with characters beyond ASCII (most
// likely saved as UTF-8 by an editor; rewriting would make the misread characters permanent), and
// a file with control characters other than tab and line breaks (no text file at all).
#pragma once

#include "dnFile0.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The print-text folder, ending with a path delimiter (set at start-up).
extern std::string DruckTxtDir;
// DruckTxtDir + "Druck_" + code + ".txt": the file that is read.
extern std::string DruckTxtFN;
// DruckTxtDir + "Druck_de_" + code + ".txt" for a code other than "de", else empty; the print
// dialog requires it beside DruckTxtFN for a foreign language.
extern std::string DruckTxtDeFN;

// Dictionary of the print language; no print language needs one, so it stays empty.
class TLexikon;
extern TLexikon* Lexikon;

// The known sections, in the order of the file. The reports read the first seven with
// LeseDruckText; "Vorbemerkung" holds the standard preliminary remarks.
inline const std::array<std::string, 8> DruckTextAbschnitte = {
    "tbGrundlagenVDim", "tbGrundlagenGrf",     "tbDimensionierungGrf", "tbDimpunkteGrf",
    "tbZeitpunkteGrf",  "tbKontrollpunkteGrf", "siGrundlagen",         "Vorbemerkung"};

// The globals of this unit to their start values (empty).
void ResetLexGlobals();

// Sets DruckTxtFN and DruckTxtDeFN from the print language code.
void SetzeDruckTextDateien(std::string_view Kuerzel);

// The lines of section Abschnitt of DruckTxtFN without its header and without comment lines;
// true when the file and the section exist (also when no line remains). A missing, unreadable or
// empty file gives false with Lst unchanged; a missing section gives false with Lst empty.
bool LeseDruckText(std::string_view Abschnitt, TLineList& Lst);

// Replaces Lst with the standard preliminary remarks of section [Vorbemerkung]: the lines after
// its header (a first line that holds "//" is left out) up to the header of another known section
// or the end of the file, without one empty line at the end. A missing file leaves Lst empty and
// reports "Texte für den Druck <file> nicht gefunden." through the prompt; an unreadable or
// empty file, or one without the section, leaves Lst empty silently.
void LeseStdVorbemerkung(TLineList& Lst);
void LeseStdVorbemerkung(std::vector<std::string>& Lst);

// Prepares the dictionary of a print language. None is needed: Lexikon stays empty, and callers
// call it again at their next turn.
void InitLexikon(std::string_view Kuerzel);
// Date format of the report header in a print language: Fmt stays as it is (empty), so that the
// report's default format applies.
void LexDatumFormat(std::string& Fmt, std::string_view Kuerzel);
