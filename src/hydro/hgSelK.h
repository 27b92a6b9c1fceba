// hgSelK: the rules behind the small hydrogeology list dialogs: the standard values of the storage
// coefficient ("Standardwerte p"), and the soil and k-value catalogue ("k-Werte und Bodenarten")
// with its soil entry editor ("Bodenbeschreibung ").
#pragma once

#include "dnIniFile.h"
#include "dnTypes.h"

#include <array>
#include <string>

// ---------------------------------------------------------------------------------------------
// Standard values of p
// ---------------------------------------------------------------------------------------------

inline constexpr int cSelPHelpCtx = 223;
// Rows 1 to 7 of the table: caption and value text (row 4 is empty).
struct TSelPZeile {
    std::string Name;
    std::string Wert;
};
std::array<TSelPZeile, 7> SelPZeilen();
// The row preselected for p: 1 when p is 0.1 exactly, else the first of 2, 3, 5, 6, 7 within 1e-4
// of p, else the empty row 4.
int SelPVorwahl(double p);
// The value of a row's text (cUndef for the empty row and texts that are no number).
double SelPWert(int Zeile);
// OK on a row: true and p := the row's value when the row has one and it differs from p (an
// undefined p differs from everything).
bool SelPUebernimm(int Zeile, double& p);

// ---------------------------------------------------------------------------------------------
// Soil catalogue
// ---------------------------------------------------------------------------------------------

inline constexpr int cSelKHelpCtx = 219;
inline constexpr int cEdBodenHelpCtx = 389;
inline constexpr int cEdBodenAllesHelpCtx = 220;

// What the soil entry editor edits: the whole entry, or description and short name only.
enum TSelKResult { kselAlles, kselNurTxt };

// Index of the first entry whose short name equals BRec's (exact) when NachKrzBez, else whose k
// equals BRec's within 1e-8; -1 when none.
int SucheEintrag(const TkArr& Liste, const TBodenRec& BRec, bool NachKrzBez);
// Exchanges entries i and j (nothing when one is out of range).
void Tausche(TkArr& Liste, int i, int j);
// The four cells of an entry: description, short name, k as "0.000000" and k in exponent form.
std::array<std::string, 4> KWertZellen(const TBodenRec& r);
// "Zeile: <row> | <number of entries>".
std::string SelKStatusText(int Zeile, int Anzahl);
// The entries differ in description, short name or k.
bool BodenUngleich(const TBodenRec& a, const TBodenRec& b);
// An entry the editor may confirm: with kselAlles a description and k > 0; with kselNurTxt any.
bool EdBodenGueltig(const TBodenRec& r, TSelKResult Art);
// The text without "|", which joins the fields of an entry in the settings file.
std::string OhneStrich(const std::string& s);
