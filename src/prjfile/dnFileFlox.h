// dnFileFlox: the project file of the sibling program Flox (extension "flx").
//
// Flox keeps projects of the same kind in a file of its own: one section "[Projekt]" of
// "key=value" lines (no blanks around "="), Windows-1252, CR LF. The program writes the current
// project as such a file before it starts Flox on it, and opens Flox files as projects.
//
// Writer and reader are not mirror images: they use the key names and codes that Flox writes and
// reads, and those differ in places ("Geaendert" written, "Geandert" read; the spacing-entered code
// 3 written, 32 read; "SiStrecke" written, "SiStr" read; "tQGes"/"tRwT" written, "tLauf" read ...).
// The exchange format is fixed: a project written and read back keeps only what both sides share.
//
// Units in the file: lengths in m, k-values in m/s, flows as the project stores them (m³/s),
// times of the radius of influence in seconds.
#pragma once

#include "dnFile0.h"
#include "dnTypes.h"

#include <string>

// Installation code of the file for an installation type: 1 for deep wells (1), wellpoints (3)
// and the single pumping well (7); 2 for vacuum deep wells; 4 for infiltration slots; 8 for any
// other type. Codes 1 and 2 are the "well codes" (the file carries the well block).
int FloxAnlagenCode(int BrT);

// Writes P as a Flox file. A missing depth of the rest water level is first replaced in P by the
// settings' default (Cfg.Konst.cTSp). Where the pit's equivalent radius is missing, the design
// value of the graphic dimensioning (DpLst.AReBem) is written in its place. The file is written
// through a temporary file and renamed over the target, so a failed write leaves an existing file
// as it was; the failure is reported to the user (Prompt().Error) and the result is false.
// The key-value separator is "=" during the write and " = " again afterwards, in every case.
bool SchreibeFloxDatei(const std::string& FileName, TPrj& P);
// The same for the current project Prj.
bool SchreibeFloxDatei(const std::string& FileName);

// Loads the file into List when it exists and checks that it is a Flox file: its first line is
// the section header "[Projekt]" (any letter case) and it holds a non-empty key "Version".
// Otherwise shows "Dies ist keine Datendatei von Flox!" (Prompt().Error) and returns false.
bool PruefeFloxDatei(const std::string& FileName, TLineList& List);

// Reads a Flox file into P. The file is read into a fresh project (a copy of P re-initialised
// with TPrj::Init, so it takes the settings' defaults and keeps P's report switches); P takes it
// over only when the whole file was read. Any failure leaves P exactly as it was and gives false:
// a file that PruefeFloxDatei refuses, a value that is no number where a number belongs, and a
// code outside its range (installation type 1, 2, 3, 4 or 7; aquifer type 1 to 5; reference
// point 0 or 1; method of the equivalent radius 1 to 4; radius-of-influence method 1 to 4;
// inflow sides 1 or 2; kind of the vacuum surcharge 0 to 3; well and slot counts 0 to 65535;
// a note count larger than the file has lines). The read project has no file name yet (the
// caller names it). Only the refused file shows a message; the caller reports the other failures.
// A failure's result holds its cause (line, key, value, reason), which is also logged.
TDateiErgebnis LeseFloxDatei(const std::string& FileName, TPrj& P);

// Opens a Flox file as the current project: reads it as above and, only when that succeeded,
// clears the plan view (LoescheGrafik, as for a new project) and makes the read project the
// current one (Prj). On failure Prj and the plan view are left as they were.
TDateiErgebnis LeseFloxDatei(const std::string& FileName);
