// hgTools: the toolbox of the hydrogeology input: row operations on the six layers of a layered
// soil, the conversion of every level of a project between depths and NN heights, the shift of
// the depth-form levels when the depth of the water table changes, the captions of the level
// labels, the default and the mask of the storage coefficient, the captions of the height systems,
// the drawdown depth of a pit, the text on Chapman's R/T condition and the check of the immersion
// depth of an installation.
//
// Depth form (how every record is stored and computed): TGwL.OkG is the ground level in NN, TSp
// the depth of the rest water level below ground, every other level a depth below the rest water
// level; ku.m and kd.m are thicknesses, layer i of ku (type 5) has the thickness m.
// NN form (the working copies of a dialog that shows heights): TSp, TSt, tSohle, hAbs, tSpW, xAbs
// and hTa are NN heights; for types 2 to 4 ku.m is the top of the cover and kd.m the top of the
// permeable layer; layer i of ku (type 5) holds the NN height of its bottom.
//
// The conversions never compute with a missing operand: a value whose operand is undefined, an
// infinity or NaN stays as it is, so depth -> NN -> depth gives back every level (up to rounding):
//  - a free aquifer's hAbs follows tSohle + cSohle when both are known;
//  - types 2 to 4 keep the tops of their layers only when TSp, TSt and kd.m are known (the NN form
//    then holds ku.m as the top of the cover and the return gives ku.m = TSt - offset - kd.m);
//    otherwise ku.m and kd.m stay thicknesses in both forms;
//  - without a ground level TSp keeps its depth, and the other levels convert against that same
//    value both ways.
//
// The records are those of dnTypes; the conversions that the Windows program held as methods of
// the records are free functions here, with the record as first argument: ZuNN(GwL, IstNN) for
// TGwL.ZuNN, ZuNN(BauGr, GwL) for TBauGr.ZuNN and so on.
#pragma once

#include "dnTypes.h"
#include "plCanvas.h"

#include <cstdint>
#include <optional>
#include <string>

// ---------------------------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------------------------

inline constexpr const char* cMaxSchichtText = "Maximale Schichtzahl ist erreicht! Einfügen nicht möglich.";
inline constexpr const char* cLetzteSchichtText = "Daten der letzen Schicht gehen verloren! Weiter?";

// ---------------------------------------------------------------------------------------------
// Layer operations (layers are numbered 1 to 6; other numbers change nothing)
// ---------------------------------------------------------------------------------------------

// a - b when both are defined, else b.
double DiffDef(double a, double b);
double DiffDefR(double a, double b);

// Description (40), short name (10) and k (DinK) of the catalogue entry into the layer, Herk 2;
// m and GwT stay.
void BodenZuBSchPrim(const TBodenRec& Boden, TBSchPrim& Schicht);
// BodenZuBSchPrim into kWk; with mitK also BSch.k := DinK; then bit 16 of Info cleared.
void BodenZuBSch(const TBodenRec& Boden, TBSch& BSch, bool mitK);

// True when layer i is empty, or its k and m are defined and (NN or m > 0). True for i outside 1..6.
bool SchichtVollst(const TBSch& B, int i, bool NN);
// The first empty layer (6 when none is empty) when it lies before the last used one, else 0.
int ErsteLuecke(const TBSch& B);
// The k of the layer in which depth x lies (mitTiefe) or of the lowest layer (not mitTiefe), among
// the layers whose k and m are defined and not zero; cUndef when none qualifies.
double kSchichtBeiTiefe(const TBSch& B, bool mitTiefe, double x);
// Deletes layer i: the layers below move up one place, layer 6 becomes empty.
void SchichtLoeschen(TBSch& B, int i);
// Inserts an empty layer at i (layers i..5 move down, layer 6 is lost). i = 6 (or beyond): the box
// cMaxSchichtText and false. A used layer 6: the question cLetzteSchichtText, anything but Yes
// gives false. Nothing changes when the result is false.
bool SchichtEinfuegen(TBSch& B, int i);
// SchichtLoeschen on ku, and the per-layer results of the pit move with the layers.
void GwLSchichtLoeschen(TGwL& GwL, TBauGr& BauGr, int i);
// SchichtEinfuegen on ku; when done the per-layer results move with the layers.
bool GwLSchichtEinfuegen(TGwL& GwL, TBauGr& BauGr, int i);
// Number of the first faulty layer among the used ones, 0 when none: not complete, or (NN form)
// its bottom not strictly below the bottom above.
int FehlerhafteSchicht(const TBSch& B, bool NN);
// NN form: no bottom above the one above it; depth form: every used layer has m > 0.
bool SchichtenOk(const TBSch& B, bool NN);
// Closes the gaps of ku, moving the pit's per-layer results along.
void SchichtLueckenEntfernen(TGwL& GwL, TBauGr& BauGr);

// ---------------------------------------------------------------------------------------------
// Height systems
// ---------------------------------------------------------------------------------------------

// The aquifer to / from NN form; ZuNN does nothing when IstNN is true, AusNN nothing when it is
// false. Neither changes a flag.
void ZuNN(TGwL& GwL, bool IstNN);
void AusNN(TGwL& GwL, bool IstNN);
// Thicknesses of the layers <-> NN heights of their bottoms, W the NN height of the rest water
// level; each acts only in its direction and sets IstNN.
void SchichtenZuNN(TBSch& B, double W, bool& IstNN);
void SchichtenAusNN(TBSch& B, double W, bool& IstNN);
// Pit and installation levels; GwL is already converted.
void ZuNN(TBauGr& BauGr, const TGwL& GwL);
void AusNN(TBauGr& BauGr, const TGwL& GwL);
void ZuNN(TBrAnl& BrAnl, const TGwL& GwL);
void AusNN(TBrAnl& BrAnl, const TGwL& GwL);
void ZuNN(TSiAnl& SiAnl, const TGwL& GwL);
void AusNN(TSiAnl& SiAnl, const TGwL& GwL);
// All records of a well (slot) project in their order; act only in their direction, set IstNN.
void BrAnlZuNN(TGwL& GwL, TBauGr& BauGr, TBrAnl& BrAnl, bool& IstNN);
void BrAnlAusNN(TGwL& GwL, TBauGr& BauGr, TBrAnl& BrAnl, bool& IstNN);
void SiAnlZuNN(TGwL& GwL, TBauGr& BauGr, TSiAnl& SiAnl, bool& IstNN);
void SiAnlAusNN(TGwL& GwL, TBauGr& BauGr, TSiAnl& SiAnl, bool& IstNN);
// The depth of the rest water level changed by d (depth form): every other level keeps its height.
void VerschiebeNN(TGwL& GwL, TBauGr& BauGr, TBrAnl& BrAnl, TSiAnl& SiAnl, double d);

// Caption of a height system ("m NHN", "m NHN", "m HN", "m NN", "m DB_REF"; a code above 4 counts
// as 0); mitJahr appends " (DHHN2016)" or " (DHHN92)" to the first two.
std::string NNArtStr(int a, bool mitJahr);

// ---------------------------------------------------------------------------------------------
// Captions and checks
// ---------------------------------------------------------------------------------------------

// The level labels of the hydrogeology dialogs.
enum class TSchichtLabel { TSp, TSt, kum, kuk, kdm, kdk };
// Caption of a label for the aquifer type and the height system; none where the label keeps its
// caption (kd.k always, ku.k for types other than 2 and 3).
std::optional<std::string> SchichtLabelText(TSchichtLabel Label, int GwT, bool NN);
// Caption of the label beside p: "≤ " + pMaxAusK(k) rounded to 2 decimals when that is > 0, else
// "-?-"; none when k is undefined.
std::optional<std::string> PMaxText(double k);
// Picture mask of p: "#.####" for a free aquifer (type 1), "#.#####" otherwise.
std::string PMask(int GwT);
// Default storage coefficient of the settings: cpFrei for types 1 and 5, cpGesp otherwise.
double StdP(int GwT);
// Text colour of a value that should be positive: window text when x > 0, else light red.
inline constexpr TColor cWertRot = 0x006F6FFF;
TColor WertFarbe(double x);

// "Es ist R/T = <v>.\r\nDie Formel von Chapman setzt R/T > 3 voraus." or, when R/T cannot be
// computed, "Die Formel von Chapman setzt R/T > 3 voraus, aber R/T kann nicht berechnet werden!".
std::string ChapmanRTText(double R, double T);
// hAbs := tSohle + cSohle; undefined when either is undefined.
void CalcHAbs(TBauGr& BauGr);
// Immersion depth H against the aquiclude, the drawdown (relief) depth s and the cover; shows the
// first error box through the prompt (s = 0 an information that is no error). True on an error.
bool CheckEintauchtiefe(double s, double H, const TGwL& GwL);
