// grBasis: the scene of the plan view, that is the global object lists of the open project, and
// their creation, clearing and release.
//
// The nine lists BrLst ... DistLst are stored in the project file, each in its own section; the
// others are derived (rebuilt by their producers) and never stored. The project reader may
// replace any stored list by a freshly read list object (LeseListe in grObj); the old one is
// then freed with its objects.
#pragma once

#include "cmGeo.h"
#include "grObj.h"

#include <cstdint>
#include <memory>

// Stored lists (written in this order).
extern std::unique_ptr<TBrLst> BrLst;         // wells: TTBrLst, TSpBrLst or TSiBrLst by installation type
extern std::unique_ptr<TDpLst> DpLst;         // dimensioning points and design values
extern std::unique_ptr<TKpLst> KpLst;         // control points
extern std::unique_ptr<TZpLst> ZpLst;         // time points
extern std::unique_ptr<TTxtLst> TxtLst;       // texts
extern std::unique_ptr<TLineLst> HlLst;       // auxiliary lines, arcs, circles
extern std::unique_ptr<TLineLst> GrLst;       // pit outline
extern std::unique_ptr<TSlLst> SlLst;         // section lines
extern std::unique_ptr<TDistLineLst> DistLst; // distance lines (not stored for slots)

// Derived lists.
extern std::unique_ptr<TLineLst> WkGrenzeLst;        // border of the slots' effective area, plan
extern std::unique_ptr<TLineLst> WkGrenzeLstSchnitt; // the same in the section
extern std::unique_ptr<TLineLst> RandNassLst;        // marks of wet pit-border stretches
extern std::unique_ptr<TGraphicLst> SchnittHorLst;   // section view: horizontal reference lines
extern std::unique_ptr<TGraphicLst> SchnittVertLst;  // section view: vertical lines, control points
extern std::unique_ptr<TGraphicLst> SchnittHlLst;    // section view: cut auxiliary objects
extern std::unique_ptr<TGraphicLst> SchnittGrLst;    // section view: cut pit outline
extern std::unique_ptr<TGraphicLst> SchnittBrLst;    // section view: cut wells or slots

// True while the report writer builds pictures.
extern bool FuerDruck;
// Factors of the fixed pixel sizes of drawings (arrowheads, hatching, well bodies).
extern TVector2 PixScale;

// A new, empty well list of the class the installation type asks for: TSpBrLst for 3 (wellpoints),
// TSiBrLst for 4 (slots), TTBrLst for deep wells (1, 2, 7) and for any other code.
std::unique_ptr<TBrLst> ErzeugeBrLst(std::uint8_t BrT);
// Replaces BrLst by a new list for the installation type (a new project).
void ErsetzeBrLst(std::uint8_t BrT);

// Creates every list of the scene, the well list by the installation type of Prj. Called once at
// start, after the settings and the project record.
void ErzeugeGrafikListen();
// Frees every list of the scene (program end); the globals become nullptr.
void FreigebenGrafikListen();
// Empties every list (the well list keeps its class), resets the list values and the pit data
// and the graphic records that belong to the drawing. Called before a new project and before a
// sibling file is read.
void LoescheGrafik();
// The scene to its start state (for tests): freed and created anew, FuerDruck false, PixScale 1.
void ResetGrafikListen();
