// hgInfo: the texts of the information dialog "Info..." in its five modes: where a k-value comes
// from and what it means, how the imperfect-well surcharge was found, where the open-water
// surcharge or the sheet-pile reduction comes from, a distance, and the state of the drawdown
// results of the plan view.
#pragma once

#include "dnTypes.h"
#include "plCanvas.h"

#include <cstdint>
#include <string>

// Which layer a k-value belongs to: the upper, less permeable ku or the permeable kd.
enum TkInfo { kInf_ku, kInf_kd };

// Mode 1: the k shown (for type 5 and kd the well-zone layer's k), as "-" for an undefined value,
// "0" for 0, else the fixed form with 8 decimals without trailing zeros, "  =  " and the
// mantissa-exponent form.
double InfoKWert(const TBSch& B, int GwT, TkInfo Flag);
std::string InfoKWertText(double k);
std::string InfoKBedeutung(int GwT, TkInfo Flag);
// The origin of the k-value; "-" when it is unknown or the k undefined.
std::string InfoKHerkunft(const TBSch& B, int GwT, TkInfo Flag);

// Mode 2: "Der Zuschlag für unvollkommene Brunnen wurde " and the first method the flag byte of
// the well record names; empty when it names none.
std::string InfoZuschlagText(std::uint8_t BrAnlInfo);
// Mode 3: kind 8 the open-water surcharge, 16 the sheet-pile reduction (flag byte of the pit).
std::string InfoZuschlagGewText(std::uint8_t BauGrInfo, std::uint8_t Art, int GwT);

// Mode 4: the value line "d = <d> m" ("d = " without a distance) and the text ("Der Abstand ist
// nicht definiert." without both).
std::string InfoAbstandWert(double d);
std::string InfoAbstandText(double d, const std::string& Text);

// Mode 5: status label of a state: "✓" (1), "✗" (-1), "―" (0), and its colour.
inline constexpr TColor cInfoOkFarbe = 2134048;
inline constexpr TColor cInfoFehlerFarbe = 7303167;
inline constexpr TColor cInfoZeitFarbe = 3947580;
std::string InfoStatusText(int State);
TColor InfoStatusFarbe(int State);
// The time line of a time-dependent drawdown: caption "h = " with the hours below one day, else
// "d = " with the days; the caption "Absenkung: Beharrungszustand" and no value without a time.
struct TInfoZeit {
    std::string Caption;
    std::string Wert;
    bool MitWert = false;
};
TInfoZeit InfoZeit(double Tag);
