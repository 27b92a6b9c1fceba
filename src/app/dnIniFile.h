// dnIniFile: the settings file "Dnv.ini" - its sections, keys and defaults, the loading and saving
// of the settings record, the clean-up of files written by older versions, the catalogues that a
// new file receives, and the sections of the soil catalogue and the address book.
//
// The whole file is held in the one ini object CfgIni; every part of the program that reads or
// writes a setting goes through it. The routines here never open or close it; writes stay in
// memory until SpeichereCfgInIni (or CfgIni.UpdateFile) writes the file.
//
// Loading reads key by key: a value that cannot be read (a float key that is no number, a font
// description that cannot be split) leaves that one field at its default, every other field takes
// the user's value, and the caller is told once with the message of IniFehlerText. Keys of the
// integer, Boolean, colour and line-spacing kinds silently take their default, as they always did.
#pragma once

#include "cmDatei.h"
#include "cmIniFile.h"
#include "dnTypes.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Globals
// ---------------------------------------------------------------------------------------------

extern std::string IniFN;  // path of the settings file, set at start-up
extern TMemIniFile CfgIni; // the settings file in memory

// IniFN := FN and CfgIni := the content of FN (empty when the file does not exist).
void OeffneCfgIni(const std::string& FN);
// IniFN empty and CfgIni an empty object without a file, so that tests start clean.
void ResetIniGlobals();

// ---------------------------------------------------------------------------------------------
// Names and texts
// ---------------------------------------------------------------------------------------------

inline constexpr std::int32_t cIniVersion = 2; // version written into [Version]

inline constexpr std::string_view cIniSecVersion = "Version";
inline constexpr std::string_view cIniSecOptionen = "Optionen";
inline constexpr std::string_view cIniSecProjekte = "Projekte";
inline constexpr std::string_view cIniSecDruck = "Druck";
inline constexpr std::string_view cIniSecKonstanten = "Konstanten";
inline constexpr std::string_view cIniSecGrfAllg = "Grafik-Allgemein";
inline constexpr std::string_view cIniSecFarben = "Grafik-Farben";
inline constexpr std::string_view cIniSecStift = "Grafik-Liniendicken";
inline constexpr std::string_view cIniSecBrunnen = "Brunnen";
inline constexpr std::string_view cIniSecKWerte = "k-Werte";
inline constexpr std::string_view cIniSecAdressen = "Adressen";

// "<FN> ist nicht vorhanden oder fehlerhaft. Benutze Vorgabewerte!"
std::string IniFehlerText(const std::string& FN);
// Message of a settings file that could not be written.
inline constexpr std::string_view cIniSpeicherFehler = "Fehler beim Speichern von Dnv.ini";

// Receives a message that the desktop layer shows to the user (plain code shows no boxes).
using TIniMeldung = std::function<void(const std::string& Text)>;
// Keys whose values could not be read, as "Section/Key".
using TIniFehler = std::vector<std::string>;

// A float text of the settings file that is no number.
using EIniZahlFehler = EDateiFehler;

// ---------------------------------------------------------------------------------------------
// Value readers and the version
// ---------------------------------------------------------------------------------------------

// The float of Section/Key ("." and "," both read as the decimal separator); the undefined value
// when the key is missing, empty or no number.
double IniLeseZahl(std::string_view Section, std::string_view Key);
// The float of Section/Key; Default when the key is missing or empty; EIniZahlFehler when the text
// is no number (infinities and NaN included).
double IniLeseZahlDef(std::string_view Section, std::string_view Key, double Default);
// The colour under Key in [Grafik-Farben]; Default when missing or no integer.
std::int32_t IniLeseFarbe(std::string_view Key, std::int32_t Default);

// "iniVer" of [Version]; 0 when missing.
void LeseIniVersion(std::int32_t& Ver);
void SchreibeIniVersion(std::int32_t Ver);

// ---------------------------------------------------------------------------------------------
// Sections of the settings record
// ---------------------------------------------------------------------------------------------
//
// Each reader reads its section into its part of the record, with the field's current value as the
// default of each key; keys that cannot be read are added to Fehler (when given). Each writer writes
// every key of its section in the fixed order of the file.

void LeseCfgOpt(TCfgRec& Rec, TIniFehler* Fehler = nullptr);
void LeseCfgPrj(TCfgRec& Rec, TIniFehler* Fehler = nullptr);
void LeseCfgDruck(TCfgRec& Rec, TIniFehler* Fehler = nullptr);
void LeseCfgKonst(TCfgRec& Rec, TIniFehler* Fehler = nullptr);
void LeseGrfAllg(TCfgRec& Rec, TIniFehler* Fehler = nullptr);
void LeseFarben(TCfgRec& Rec, TIniFehler* Fehler = nullptr);
void LeseStift(TCfgRec& Rec, TIniFehler* Fehler = nullptr);

void SchreibeCfgOpt(const TCfgRec& Rec);
void SchreibeCfgPrj(const TCfgRec& Rec);
void SchreibeCfgDruck(const TCfgRec& Rec);
void SchreibeCfgKonst(const TCfgRec& Rec);
void SchreibeGrfAllg(const TCfgRec& Rec);
void SchreibeFarben(const TCfgRec& Rec);
void SchreibeStift(const TCfgRec& Rec);

// Removes the sections and keys that versions before 2 wrote and that are no longer used.
void EntferneAlteIniEintraege();

// ---------------------------------------------------------------------------------------------
// Loading and saving
// ---------------------------------------------------------------------------------------------

// Loads the settings record from CfgIni.
//  -1: the settings file CfgIni.FileName() does not exist; the record is untouched.
//   1: read.
//   0: read, but some values could not be read (or the file not at all): those fields keep their
//      defaults, and Melde received IniFehlerText once.
// Files older than version 2 are cleaned up in memory afterwards; a key "cSebfrei" of older files
// gives cSeb, and the old keys are removed.
int LadeCfgAusIni(TCfgRec& Rec, const TIniMeldung& Melde = nullptr);

// Writes "iniVer" and every section of the record into CfgIni, then the whole file to disk. False,
// with cIniSpeicherFehler to Melde, when the file could not be written; the file on disk is then
// unchanged.
bool SpeichereCfgInIni(const TCfgRec& Rec, const TIniMeldung& Melde = nullptr);

// Writes the catalogues of a newly created settings file into [Brunnen], [k-Werte] and [Adressen]
// of CfgIni (memory only).
void SchreibeIniVorgaben();

// The settings at start-up: the record to its defaults with PrjDirVorgabe as project folder, then
// LadeCfgAusIni. Without a settings file Melde gets IniFehlerText, the folder of the file is
// created, the defaults are saved and the first-run catalogues written. Result as LadeCfgAusIni.
int LadeCfgBeimStart(TCfgRec& Rec, const std::string& PrjDirVorgabe, const TIniMeldung& Melde = nullptr);

// ---------------------------------------------------------------------------------------------
// Soil catalogue [k-Werte] and address book [Adressen]
// ---------------------------------------------------------------------------------------------
//
// Entries are stored as values of the keys "0", "1", ... with their fields joined by "|". Since a
// "|" inside a field would break the entry, the writers store a "|" typed into a text as "¦". An
// entry that the readers cannot take apart is skipped, and the writers keep it in the section
// (behind the list, under the following keys), so that nothing the user stored is lost.

using TkArr = std::vector<TBodenRec>;
using TAdrArr = std::vector<TAdrRec>;

// Liste := the entries "description|short name|k" of [k-Werte], in file order; k read with "." or ",".
// Entries without exactly three fields or whose k is no number are skipped.
void LeseKWerte(TkArr& Liste);
// Erases [k-Werte] and writes the list (k as general number text); returns true.
bool SchreibeKWerte(const TkArr& Liste);

// Liste := the addresses "Name1|Name2|Strasse|Ort|Telefon|Telefax" of [Adressen]: for i from 0 to the number
// of lines - 1 the value of key i; a missing key or an empty value gives an empty address, fewer
// than six fields leave the rest empty. A value without "|" or with more than six fields is skipped.
void LeseAdressen(TAdrArr& Liste);
// Erases [Adressen] and writes the list (Link1 is not stored); returns true. Values that LeseAdressen
// skipped or never looked at (keys beyond the number of lines) follow the list.
bool SchreibeAdressen(const TAdrArr& Liste);
