// grEdObj: the editing engine's hit search. It collects the objects of the visible layers under a
// pixel point into the scene's hit list ObjArr, narrows the list by the purpose of the search and
// lets the user choose when more than one candidate remains (through the prompt's choice, which
// the window answers with its object choice dialog).
#pragma once

#include "grBasis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// A world point the engine works with: defined and finite (a click far off the plan is one).
inline bool istKlickPunkt(const TVector2& P)
{
    return !P.istBad() && std::isfinite(P.x) && std::isfinite(P.y);
}

// A pixel point far off the paint box pulled in to 2^20 pixels: what shows on the box stays the
// same, and sums of coordinates cannot overflow.
inline TPlPoint PixBegrenzt(TPlPoint p)
{
    constexpr int g = 1 << 20;
    return {std::clamp(p.X, -g, g), std::clamp(p.Y, -g, g)};
}

// Purpose of a hit search.
enum TKlickModus : std::uint8_t {
    kmErster = 0,   // the first hit of each list
    kmZiehen = 1,   // dragging: point objects, then their labels (becomes kmLabel on the way)
    kmLabel = 2,    // number labels
    kmLoeschen = 3, // deleting
    kmAlle = 4      // all hits
};

// A hit-search request.
struct TKlickInfo {
    TPlPoint Pnt{0, 0};
    std::uint8_t Modus = kmAlle;
    // Class filter by class name; "" for none. Mode 0 chooses the wellpoint flag by it; in the
    // all-hits modes "TSpPnt" makes the wellpoint list skip strands.
    std::string ObjKlasse = "TGraphicObj";
    bool mitGruben = true;     // "Grube" entries for pits and auxiliary-line groups
    bool StrangFilter = false; // with "TSpLine" in mode 0: the filter on a strand (flag 4)

    void Init() { *this = TKlickInfo{}; }
};

// The request of the current search.
extern TKlickInfo KlickInfo;

// Appends the hits of one list for Info to the hit list.
void SammleObjInfos(const TGraphicLst& Lst, TKlickInfo& Info);
// Collects the hits of the plan view / the vertical section / of the current view for KlickInfo
// (the hit list is not emptied first).
void SammleTrefferAufsicht();
void SammleTrefferSchnitt();
void SammleTreffer();

// Narrowing of the hit list.
int ZaehleAbsPntTreffer();
void NurAbsPntTreffer();
void EntferneDistLineTreffer();
void BegrenzeLinienTreffer(std::uint8_t Art);
int TrefferIndexVonKlasse(const std::string& Klasse);
void EntferneEinzelfilterBeiStrang();
void EntferneBrunnenTreffer();

// The choice: no entry, a beep and -1; one entry, 0; more, the user's choice of the lines (their
// InfoTxt), -1 when cancelled.
int WaehleTreffer();

// ---------------------------------------------------------------------------------------------
// Distance between two picked objects
// ---------------------------------------------------------------------------------------------

// The measurement between its two clicks.
struct TAbstandRec {
    TobjInfoRec Objekte[2];
    TVector2 Click{cUndef, cUndef}; // world point of the first click
    std::int32_t Zaehler = 0;       // objects picked so far

    void Init() { *this = TAbstandRec{}; }
    void Swap() { std::swap(Objekte[0], Objekte[1]); }
};
extern TAbstandRec Abstand;

// Shows a measured distance (undefined: none) and its text; the window installs the information
// dialog on a distance. Without one nothing is shown.
using TAbstandAnzeige = std::function<void(double Wert, const std::string& Txt)>;
void SetAbstandAnzeige(TAbstandAnzeige f);

// One click of the distance tool at the world point P: picks an object, and after the second one
// measures, shows the result and starts over.
void MesseAbstand(const TVector2& P);
// Picks the object under P (point objects first, one line at most, the user's choice among
// several) into Abstand.
void WaehleAbstandsObjekt(const TVector2& P);
// The distance of the two picked objects (undefined when none) and its text; draws the red
// connector on the plan window when there is one.
void BerechneAbstand(double& Wert, std::string& Txt);
// The red connector from A to B on the plan window's canvas.
void ZeichneAbstandsLinie(const TVector2& A, const TVector2& B);
void ZeigeAbstand(double Wert, const std::string& Txt);

// ---------------------------------------------------------------------------------------------
// Snapping and generating lines, rectangles, circles and pits
// ---------------------------------------------------------------------------------------------

// Pulls the new world point P (at the pixel point Q) onto the object under the cursor: onto a line
// at the foot of the perpendicular, onto a circle towards its centre, onto a point object's point.
// The ruler (tool 3) also snaps onto point objects when no curve lies under the cursor.
void FangePunkt(TVector2& P, TPlPoint Q);
// The first curve under Q (slots or wellpoints, pit lines, auxiliary lines, section lines,
// distance lines) / the first point object under Q; false when none.
bool FangeObjekt(TPlPoint Q, TGraphicObj*& Obj);
bool FangePunktObjekt(TPlPoint Q, TGraphicObj*& Obj);
// O moves to the foot of its perpendicular on the line through L's ends (z kept; nothing for a
// line of no length) / onto the circle towards itself.
void LotAufLinie(const TLineArc& L, TGraphicPnt& O);
void SetzeAufKreis(const TCircle& C, TGraphicPnt& O);

// One line of a chain from A to B in Lst (a pit line in the pit list, else an auxiliary line),
// recorded for undo on its own.
void ErzeugeLinie(const TVector2& A, const TVector2& B, TLineLst& Lst);
// The axis-parallel rectangle from GrfState.StartPkt to B as four lines, clockwise from the top
// left corner, as one undo group. A rectangle without width or height is refused with a beep
// (false).
bool ErzeugeRechteck(const TVector2& B, TLineLst& Lst, int Stift, TColor Farbe, bool mitUndo);
bool ErzeugeRechteckStd(const TVector2& B, TLineLst& Lst, bool mitUndo);
// A circle at M; a radius that is not positive is refused with a beep (false).
bool ErzeugeKreis(const TVector2& M, double Radius, TLineLst& Lst, int Stift, TColor Farbe, bool mitUndo);
bool ErzeugeKreisStd(const TVector2& M, double Radius, TLineLst& Lst, bool mitUndo);
// Closes the open chain of the pit lines ("TGrLine") or the auxiliary lines ("THlLine") with one
// line from its free end to its free start; false when there is none.
bool SchliesseLinienzug(const std::string& Klasse);
// A new section line from StartPkt to P: within 2 degrees of horizontal it becomes horizontal,
// from 88 degrees vertical. The angle in degrees.
double RichteSchnittlinieAus(TVector2& P);
bool istSchnittlinienName(const std::string& Txt);
// The pit outline of the pre-dimensioning: the rectangle (0, 0)-(long side, short side), or the
// circle of the equivalent radius when a side is undefined.
void ErzeugeGrubeAusVordim();

// ---------------------------------------------------------------------------------------------
// Wells and wellpoint strings along lines
// ---------------------------------------------------------------------------------------------

// Largest number of wells or filters one generation makes; more is refused with a beep.
inline constexpr int cMaxGenerierteBrunnen = 100000;

// Wells every GrfOpt.BrAbstAufLinie metres from StartPkt towards P (the first on StartPkt), as one
// undo group. A spacing that is undefined or not positive: a beep, nothing made.
void SetzeBrunnenAufLinie(const TVector2& P);
// One wellpoint string from StartPkt to P with its filters from GrfState.FilterPos on, as one
// undo group; FilterPos keeps the remainder for the next string of the chain.
void ErzeugeFilterstrang(const TVector2& P);
// Requests the global recalculation from the plan-view window.
void PostNeuBerechnen();
// n wells spread evenly along the distance lines (the list made anew, no undo): deep wells at
// (i - 0.5) spacings, wellpoints as strings with at most n filters. n <= 0, no distance lines:
// a beep, nothing changes.
void VerteileBrunnen(int n);
// One wellpoint string per distance line, the filter spacing carried from string to string.
void ErzeugeFilterstraenge();
// Every string's filters anew at the spacing BrAbstAufLinie, at most the distance lines' length
// divided by it; single filters count one each. A spacing that is not positive: a beep.
void ErneuereSpuelfilter();

// ---------------------------------------------------------------------------------------------
// Rubber band and the objects in a rectangle
// ---------------------------------------------------------------------------------------------

// The rubber-band figure of GrfState.EditSchritt from StartPkt to MausPix, in not-xor mode (a
// second call with the same state gives the picture back; only the centre mark of a circle is
// drawn in copy mode). The window calls it before and after each mouse move.
void ZeichneGummiLinie(TPlCanvas& Can);

// Replaces the hit list by the objects whose point (a line's start, a circle's centre) lies in R
// (closed, bounds in either order): pit lines, auxiliary lines, control, dimensioning and time
// points, texts and wells. With Id not -1, circles of a pit containing pit Id and pit lines of
// other pits (unless inside pit Id) are left out; with Nb not -1, points and texts inside pit
// Nb's outline.
void SammleObjekteImRechteck(const TRealRect& R, std::int32_t Id, std::int32_t Nb);

// ---------------------------------------------------------------------------------------------
// Dragging, deleting, moving pits and slots in the section
// ---------------------------------------------------------------------------------------------

// First click of the drag tool: the point object or number label under P becomes
// GrfState.AktObj (the user's choice among several), EditSchritt 7 (object) or 8 (label),
// StartPkt its point. Nothing found: a beep.
void WaehleZiehObjekt(const TVector2& P);
// A mouse move while an object is dragged (step 7): the object follows the mouse to P.
void ZieheObjekt(const TVector2& P);
// Second click of the drag tool: a point object snaps onto a pit, auxiliary, section or distance
// line (foot of the perpendicular) or circle under P, a label takes the mouse's shift; one undo
// record; wells and dimensioning points ask for the recalculation. Without Fangen (a well bound
// to the distance line) the object is put at P and not snapped.
void BeendeZiehen(const TVector2& P, bool Fangen = true);
// A drag given up (Esc, right click): the object goes back to StartPkt, nothing is recorded.
void BrecheZiehenAb();

// The delete tool at P: the object under P, or a whole pit or group of auxiliary lines (its
// "Grube" entry), is taken out as one undo group. Nothing found: a beep; a cancelled choice
// changes nothing.
void LoescheObjektAnPunkt(const TVector2& P);

// Takes member Idx out of L onto the undo stack as a udDel record of group Grp (the record keeps
// it until an undo returns it).
void LoescheMitUndo(TGraphicLst& L, int Idx, std::int32_t Grp);

// Moves (Drehen false: by (V.x, V.y)) or turns (about (V.x, V.y) by V.z degrees) pit or group Id
// of Lst (the pit or the auxiliary list) with every object standing on it, as one undo group.
bool VerschiebeGrube(bool Drehen, TLineLst& Lst, const TVector3& V, std::int32_t Id);

// Second click of the section's slot tools (GrfState.Werkzeug 29 one slot, 30 all slots) on the
// cut slot GrfState.AktObj: sideways along the active section line or, with TiefeVerschieben, in
// depth, one undo record.
void VerschiebeSchlitzImSchnitt(const TVector2& P);
// A slot depth z kept between the design drawdown and the aquiclude (0 at least), rounded to a
// multiple of 0.05.
void BegrenzeSchlitzTiefe(double& z);
