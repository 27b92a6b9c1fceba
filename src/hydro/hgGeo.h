// hgGeo: the rules of the two hydrogeology dialogs ("Hydrogeologie": the standard dialog for
// aquifer types 1 to 4 and the layered dialog for type 5) over copies of the project's records.
// The forms show and read fields; what a field's change does to the copies, the height-system
// switch, the checks on OK and the change test live here and are tested without a form.
#pragma once

#include "dnTypes.h"

#include <string>

// Texts of the dialogs.
inline constexpr const char* cOkGUnbekanntText = "OkG ist nicht bekannt - kann Höhensystem nicht umschalten!";
inline constexpr const char* cNichtKonsistentText =
    "Die Eingaben sind nicht vollständig oder nicht konsistent!";
inline constexpr const char* cKorrigierenText = " Korigieren?";
inline constexpr const char* cMaechtigkeitText = "Mächtigkeit einer Schicht ist fehlerhaft.";
inline constexpr const char* ckWertText = "Ein k-Wert ist fehlerhaft.";
inline constexpr const char* cTStText = "Tiefe des Wasserstauers ist fehlerhaft.";
inline constexpr const char* cSchichthoehenText = "Bitte passen sie Schichthöhen an.";
inline constexpr const char* cSummeTText = "Die Summe der Schichtmächtigkeiten ist nicht gleich T.";
inline constexpr const char* cKannNichtUmschaltenText =
    "Die Daten sind unvollständig oder nicht korrekt. Kann nicht umschalten.";
inline constexpr const char* cAllesLoeschenText =
    "Alle Daten über die Bodenschichten werden gelöscht! Weiter?";
inline constexpr const char* cGeaendertText = "Projekt wurde geändert! Soll gespeichert werden?";
// Summed thickness and T closer than this count as equal.
inline constexpr double cSummeTol = 1e-9;

// The copies a hydrogeology dialog works on, and whether they are in NN form.
struct TGeoKopie {
    TPrjOpt Opt;
    TGwL GwL;
    TBauGr BauGr;
    TBrAnl BrAnl;
    TSiAnl SiAnl;
    bool IstNN = false;

    bool istTiefBr() const { return istTiefBrTyp(Opt.BrT); }
    bool istSiSchl() const { return Opt.BrT == 4; }
    // The copies currently hold NN heights (the option is on and they were converted).
    bool zeigtNN() const { return Opt.mitNN && IstNN; }
};

TGeoKopie GeoKopieVon(const TPrj& P);
// Options and the four records into the project (the copies must be in depth form).
void GeoKopieZuPrj(const TGeoKopie& K, TPrj& P);
// The copies in depth form (a converted duplicate when they are in NN form).
TGeoKopie GeoInTiefen(const TGeoKopie& K);

// Installation depth: hTa of the wells or of the slots, else undefined.
double GeoEintauchTiefe(const TGeoKopie& K);
// The height system cannot be switched: OkG is undefined while TSp, T, hAbs or the installation
// depth is known.
bool GeoOkGFehlt(const TGeoKopie& K);
// The records to NN form / to depths with the installation of the project (IstNN follows).
void GeoZuNN(TGeoKopie& K);
void GeoAusNN(TGeoKopie& K);

// ---------------------------------------------------------------------------------------------
// Standard dialog (types 1 to 4)
// ---------------------------------------------------------------------------------------------

// m' := T - m (- offset layers) in depths, when m is defined.
void StdBerechneKuM(TGeoKopie& K);
// m := T - m' (- offset layers) in depths, when m' is defined.
void StdBerechneKdM(TGeoKopie& K);
// After the soil values were read: types 2 to 4 without offset layers and with m defined take
// m' := TSp in NN form (the cover begins at the water table), else T - m.
void StdMStrichAbleiten(TGeoKopie& K);
// OkG left with value v: in NN form an undefined TSp becomes OkG - cTSp (types 2 and 3 with m'
// undefined take it as m' too). True when TSp was filled.
bool GeoOkGVerlassen(TGeoKopie& K, double v);
// T left with value v (undefined: empty field). False when T became undefined (the field keeps
// the focus): empty, or not below the water table.
bool StdTStVerlassen(TGeoKopie& K, double v);
// TSp left with value v: in depths every other level keeps its height (VerschiebeNN).
void StdTSpVerlassen(TGeoKopie& K, double v);
// A soil field left: k' (istK, ku) or m' or k or m (of kd); see the dialog. A value of 0 of k',
// m', k or m becomes undefined; a typed k loses catalogue origin and Terzaghi mark.
enum class TStdFeld { kuk, kum, kdk, kdm };
void StdSoilVerlassen(TGeoKopie& K, TStdFeld Feld, double v);
// The checks on OK (in depth form): part 1 the heights, part 2 the soil values. The text of the
// first fault (without " Korigieren?"), or empty.
std::string StdPruefe(const TGeoKopie& K, int Teil);

// ---------------------------------------------------------------------------------------------
// Layered dialog (type 5)
// ---------------------------------------------------------------------------------------------

// Sum and Terzaghi mean of the layers (computed in depths) into ku.m and ku.k.
void SchBerechneSumme(TGeoKopie& K);
// After the table was read: kd.k mirrors the mean; the k of the well zone follows its source.
void SchLeseRest(TGeoKopie& K);
// A table field of layer r was left (after the table was read): when the layers are plausible,
// a typed k is marked as typed and sum and mean are recomputed. False when the layers are not.
bool SchFeldVerlassen(TGeoKopie& K, int r, bool istK);
// T left: the last layer follows the aquiclude.
enum class TSchTSt { Leer, Ungueltig, Ok, Warnung };
TSchTSt SchTStVerlassen(TGeoKopie& K, double v, double TStAlt);
void SchTSpVerlassen(TGeoKopie& K, double v);
// OK checks in depth form. Part 2: the first faulty row (0: none).
int SchFehlerZeile(const TGeoKopie& K);
// "Zeile n ist vermutlich unvollständig." + line break + "Möchten Sie die Daten überprüfen?".
std::string SchZeileText(int n);
// Summed thickness and T both known and farther apart than cSummeTol.
bool SchSummeUngleichT(const TGeoKopie& K);

// ---------------------------------------------------------------------------------------------
// Change test
// ---------------------------------------------------------------------------------------------

// The copies (depth form) differ from the reference project.
bool GeoGeaendert(const TGeoKopie& K, const TPrj& Org);
