// hgTerz: the rules of the dialog "k-Mittelwert nach Terzaghi" ("Schichtung des Bodens" for the
// layers of a cover): the sum of the layer thicknesses and their Terzaghi mean k, kept in depth
// form while the table may show NN bottoms, the closing of gaps, the questions on OK and the flag
// byte the layer record carries afterwards.
#pragma once

#include "dnTypes.h"

#include <string>

inline constexpr int cTerzHelpCtx = 387;
inline constexpr int cTerzNurSchHelpCtx = 388;
// Bits of the flags of ExecTerzDlg.
inline constexpr std::uint8_t cTerzUseEE = 1;
inline constexpr std::uint8_t cTerzMitNN = 2;
inline constexpr std::uint8_t cTerzNurSch = 4;
// Sums of thicknesses within this distance count as equal.
inline constexpr double cTerzSummenTol = 1e-9;

// Colours of the sum and mean rows, and of a sum that differs from the expected thickness.
inline constexpr std::int32_t cTerzGrau = 3947580;
inline constexpr std::int32_t cTerzRot = 7303167;

inline constexpr const char* cTerzAllesLoeschenText =
    "Alle Daten über die Bodenschichten werden gelöscht! Weiter?";

// Activation: a record without a Terzaghi mean or offset layers loses its k and m; then m := the
// sum of the layers and k := their Terzaghi mean; with mitNN the layers become NN bottoms below
// OkSchNN (IstNN set).
void TerzAktiviere(TBSch& B, bool mitNN, double OkSchNN, bool& IstNN);
// Sum and mean again (back to thicknesses and, with mitNN, to NN bottoms again).
void TerzNeuBerechnen(TBSch& B, bool mitNN, double OkSchNN, bool& IstNN);
// The sum differs from the thickness the stack should have (both defined, more than 1e-9 m apart).
bool TerzSummeAbweichend(double m, double MaxHoehe);
// Closes the gaps for OK: an empty layer is deleted and the position kept, at most seven steps.
void TerzLueckenSchliessen(TBSch& B);
// "Die Summe der Schichtdicken sollte <MaxHoehe, 2 decimals> sein. Möchten Sie die Daten überprüfen?"
std::string TerzSummenText(double MaxHoehe);
// "Zeile <r> ist vermutlich unvollständig.\r\nMöchten Sie die Daten überprüfen?"
std::string TerzZeileText(int r);
// Closing with OK: back to thicknesses; the flag byte becomes 128 (NurSch) or 16 when m is
// neither 0 nor undefined, else both bits are cleared.
void TerzAbschluss(TBSch& B, bool NurSch, double OkSchNN, bool& IstNN);
