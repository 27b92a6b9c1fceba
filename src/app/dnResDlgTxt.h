// dnResDlgTxt: the parts of the dialog set-up that need no window: the dialog font size, the
// hints of the standard toolbar buttons, the image index of the notes button, the name of the
// radius-of-influence method, where a message box opens, the warning tones, the status-bar texts
// of the project, the painting of list-grid cells and the location of the sibling program Flox.
// The dialogs themselves are in ui/dnResDlg.h.
#pragma once

#include "plCanvas.h"

#include <functional>
#include <string>
#include <string_view>

// Point size of dialog text (set by the main window; initial 10).
extern int DlgFontSize;
// DlgFontSize back to 10.
void ResetDlgGlobals();

// Hint of a standard toolbar button by its exact name ("TBApply" -> "Speichern und schließen");
// empty for other names (letter case counts).
std::string TBHintOf(std::string_view buttonName);

// Image index of a notes button: 10 without note lines, else 24.
int NotizenImgIdx(int count);

// Name of the radius-of-influence method: 1 "Sichardt", 2 "Kussakin", 3 "Minimalreichweite", 4
// "konstante Reichweite", others empty. Codes 1 and 2 only: "+Weber" appended when mitWeber,
// "Reichweite: " in front when mitPrefix.
std::string RwArtStr(int rwArt, bool mitWeber, bool mitPrefix);

// Where a message box asked for at p opens: with no active form p itself; else x = p.x + 5 and
// y = p.y - 15, moved left (up) when a box of a fifth of the screen's work-area width (0.15 of its
// height) would cross the right (bottom) edge of workArea, the work area of the monitor nearest
// to the active form.
TPlPoint MsgPosCalc(TPlPoint p, bool formActive, int screenWorkWidth, int screenWorkHeight,
                    const TPlRect& workArea);

// Warning tones; all silent unless Cfg.GrfAllg.mitTon. Piep: 750 Hz for 50 ms; PiepHoch: 2000 Hz
// for 50 ms; PiepWennTon: Piep.
void Piep();
void PiepHoch();
void PiepWennTon();
// What sounds a tone (hertz, milliseconds); the desktop layer installs it, without one tones are
// silent.
using TTonFunc = std::function<void(int, int)>;
void SetTonFunc(TTonFunc f);

// Text of a panel of the project status bar: 0 " " + short aquifer name, 1 " " + installation
// name, 2 "NN"/"nn", 3 "EE"/"ee", 5 " " + the file name without folder; other panels empty.
std::string PrjStatusText(int panel, int gwT, int brT, bool mitNN, bool mitEE, std::string_view fileName);
// Whether ShowPrjStatus with what writes the panel: what 0 to 3 and 5 that panel, 6 all of 0 to 3
// and 5; 4 none.
bool PrjStatusWrites(int what, int panel);

// Background of a list-grid cell: $FFD199 selected, button face fixed, window colour otherwise.
inline constexpr TColor cGridSelColor = 0xFFD199;
// Paints one cell of a list grid: bold font in row 0, background by state, the text at
// (left + 6, top + 4) in the window-text colour.
void DrawGridCellOn(TPlCanvas& canvas, std::string_view text, int aRow, const TPlRect& rect,
                    TGridDrawState state);

// The name of the sibling program's executable.
inline constexpr std::string_view cFloxExe = "Flox.exe";
// The file name (without folder) is "Flox.exe" in any letter case.
bool IstFloxExe(std::string_view FileName);
// Full name of the sibling program's executable "Flox.exe", or empty: first in the folder of the
// registry value "Pfad" under "Software\Ostrel-Software\Flox", then in the folder of the key
// "Flox" of [Optionen] in the settings; only when the file exists. The name is matched in any
// letter case, since the user may have picked it so (a Linux folder tells the cases apart).
std::string FloxExePfad();
