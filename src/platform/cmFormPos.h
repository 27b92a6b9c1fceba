// cmFormPos: desktop helpers without a window toolkit: where a window goes on the desktop, window
// bounds stored in the settings file, fonts as short texts, colour arithmetic, and the screen
// globals measured at start.
//
// The desktop is described by plain data (TDesktopInfo: the monitors with their work areas and
// the mouse position); ui/cmFormPosQt.h fills it from the real screens and applies the results
// to Qt windows.
//
// Text forms stored in the settings file:
// - Font: name, style, size in points and colour joined by ",": "Segoe UI,1,11,0" is Segoe UI,
//   bold, 11 points, black. The style is the sum of 1 bold, 2 italic, 4 underline, 8 strike-out;
//   the colour is the colour value as a signed decimal integer (system colours are negative).
// - Window bounds: top, left, width, height (outer size in pixels) and the monitor scale in
//   percent, joined by ",". Readers use the first four; the scale only tells on which kind of
//   monitor the bounds were taken.
#pragma once

#include "plCanvas.h"

#include "cmDatei.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TMemIniFile;

// ---------------------------------------------------------------------------------------------
// Screen globals (set by the main window at start from the monitor it opens on)
// ---------------------------------------------------------------------------------------------

extern int ScreenPPI;      // pixels per inch of the monitor last measured (initial 168)
extern double ScreenScale; // that monitor's pixels per inch / 96 (initial 1.75)
extern int ScreenScalePct; // the same in percent (initial 175)
extern double FontFaktor;  // factor on label and text font sizes (1.0)

// The four globals to their initial values.
void ResetScreenGlobals();

// Scale of a monitor of ppi pixels per inch: Scale := ppi / 96, Percent := Round(Scale × 100);
// returns Percent.
int MonitorScaleOfPPI(double ppi, double& Scale, int& Percent);

// ---------------------------------------------------------------------------------------------
// Desktop and placement
// ---------------------------------------------------------------------------------------------

struct TMonitorInfo {
    TPlRect Bounds;   // whole monitor, desktop pixels
    TPlRect WorkArea; // without task bars and docks
};

struct TDesktopInfo {
    std::vector<TMonitorInfo> Monitors; // the primary monitor first
    TPlPoint Cursor;                    // mouse position
};

// A coordinate of PlaceFormPos that is not given: the window goes next to the mouse cursor.
inline constexpr int cAmCursor = std::numeric_limits<int>::max();

// Index of the monitor that holds p, else of the one nearest to it; -1 without monitors.
int MonitorNearPoint(const TDesktopInfo& d, TPlPoint p);
// Index of the monitor that shares the largest area with r, else of the one nearest to it; -1
// without monitors.
int MonitorNearRect(const TDesktopInfo& d, const TPlRect& r);

// Top-left corner for a window of the given outer size placed at (X, Y), or next to the cursor
// for a coordinate given as cAmCursor, kept inside the work area:
// - one monitor: cursor + 5 for a missing coordinate; negative coordinates become 10; a window
//   that would reach past the work area's width (height) moves left (up) to end 30 (10) pixels
//   before it, but not past 0;
// - several monitors: everything happens on the monitor nearest to the cursor, so that given
//   coordinates are also moved onto it (see the implementation for the steps).
TPlPoint PlaceFormPos(const TDesktopInfo& d, int Width, int Height, int X, int Y);

// Centre of a window: (Left + Width div 2, Top + Height div 2).
TPlPoint FormMitte(const TPlRect& Bounds);

// ---------------------------------------------------------------------------------------------
// Stored bounds
// ---------------------------------------------------------------------------------------------

// "top,left,width,height,percent".
std::string FormBoundsToStr(const TPlRect& Bounds, int ScalePct);
// Reads the first four fields of a stored bounds value (blanks around the text and around each
// field are allowed; further fields are ignored). False, and Bounds unchanged, when the text has
// fewer than four fields, a field that is no integer, or a width or height below 1.
bool StrToFormBounds(std::string_view Text, TPlRect& Bounds);

// Writes Bounds with ScreenScalePct under Section / Key; does nothing without an ini object.
void SaveFormPos(const TPlRect& Bounds, TMemIniFile* Ini, std::string_view Section, std::string_view Key);
// Reads the bounds stored under Section / Key and places them on the desktop with PlaceFormPos,
// so that the window stays reachable; true when they were applied to Bounds. False, and Bounds
// unchanged, without an ini object, for a missing or empty value, or for a value that
// StrToFormBounds rejects.
bool LoadFormPos(TPlRect& Bounds, const TMemIniFile* Ini, std::string_view Section, std::string_view Key,
                 const TDesktopInfo& Desktop);

// ---------------------------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------------------------

// A font text that cannot be split into its four values: the error type of the file readers.
using EFontStrError = EDateiFehler;

std::string FontToStr(std::string_view Name, int Style, int Size, TColor Color);
std::string FontToStr(const TPlFont& Font);
// Splits a font text; the style keeps only its four lowest bits. Fewer than four fields, or a
// style, size or colour that is no integer, throw EFontStrError and leave the outputs unchanged.
void StrToFont(std::string_view Text, std::string& Name, std::uint8_t& Style, int& Size, TColor& Color);
// StrToFont into name, style, size and colour of Font (its orientation stays).
void SetFontStr(std::string_view Text, TPlFont& Font);

// ---------------------------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------------------------

// Red, green and blue bytes; a system colour is resolved first.
void FarbeToRGB(TColor Color, int& R, int& G, int& B);
// Three random bytes.
TColor ZufallsFarbe();
// Colours are stored in files as their integer value.
inline std::int32_t ColorToInt(TColor Color)
{
    return Color;
}
inline TColor IntToColor(std::int32_t Value)
{
    return Value;
}
// Euclidean distance in RGB space; negative values are masked to their low 24 bits.
double FarbAbstand(TColor C1, TColor C2);
// Round(0.27 R + 0.55 G + 0.2 B) of the resolved colour.
int Helligkeit(TColor Color);
// White for colours of brightness 130 or less, else black (a negative colour is masked to its
// low 24 bits first); for text on a coloured background.
TColor KontrastFarbe(TColor Color);
// The colour with its red, green and blue bytes inverted; a system colour is resolved first, so
// that the result is always an RGB colour.
TColor InversFarbe(TColor Color);
