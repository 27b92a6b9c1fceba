// grEdKlick: the drawing tools of the plan-view window. Each tool is a plain object indexed by its
// id (first click, following click, mouse move, end); GrafikKlick dispatches a left click in world
// coordinates to the chosen tool (GrfState.Werkzeug): with no action running it is the tool's
// first click (one-click objects are made at once, multi-click tools enter their edit step), with
// an action running a following click, which completes it (a click on the start point creates
// nothing). BeendeEditAktion ends or cancels a running action (Esc, a right click). Every object a
// click makes is in its list at once, its undo records pushed as one group.
#pragma once

#include "cmGeo.h"
#include "plCanvas.h"

#include <cstdint>
#include <functional>

class TGraphicObj;
class TGraphicLst;
class TTextPnt;

// The tool ids.
enum TEdWerkzeug : std::uint8_t {
    wzKeins = 0,
    wzZoomRechteck = 1,
    wzAnsichtSchieben = 2,
    wzLineal = 3,
    wzAbstand = 4,
    wzHlLinie = 5,
    wzHlRechteck = 6,
    wzHlKreis = 7,
    wzBrunnen = 8,
    wzBrLinie = 9,
    wzSpLinie = 10,
    wzEinzelfilter = 11,
    wzDimPunkt = 12,
    wzKontrollpunkt = 13,
    wzZeitpunkt = 14,
    wzSchlitz = 15,
    wzSchlitzAendern = 16,
    wzSchlitzeParallel = 17,
    wzLoeschen = 19,
    wzZiehen = 20,
    wzGrLinie = 21,
    wzGrRechteck = 22,
    wzGrKreis = 23,
    wzText = 24,
    wzFangen = 25,
    wzSchnittlinie = 26,
    wzSiKopierenSchnitt = 27,
    wzSiLoeschenSchnitt = 28,
    wzSiZiehenEins = 29,
    wzSiZiehenAlle = 30
};
inline constexpr int cWerkzeugMax = 30;

// One drawing tool. Erster: the first click at P (it may snap P; the caller keeps the moved
// point), Pix its pixel. Folge: a following click at P, Weg the world distance from StartPkt.
// Bewegung: the mouse moved from pixel Alt to Neu while the tool's step runs. Ende: the tool's own
// part of ending its action. Empty entries do nothing.
struct TWerkzeug {
    void (*Erster)(TVector2& P, TPlPoint Pix) = nullptr;
    void (*Folge)(const TVector2& P, double Weg) = nullptr;
    void (*Bewegung)(TPlPoint Alt, TPlPoint Neu) = nullptr;
    void (*Ende)() = nullptr;
    bool Fadenkreuz = true; // the cross-hair is shown with the tool
};

// The tool of an id; nullptr for ids that name none (0, 18: its click is the slot-copy dialog's).
const TWerkzeug* Werkzeug(int Id);
// The engine serves the tool.
bool istEditorWerkzeug(int Id);
// The cross-hair is allowed with the tool (false for 2, 19, 20 and 28).
bool FadenkreuzErlaubt(int Id);

// A left click of GrfState.Werkzeug at the world point P (a tool chosen or an action running);
// false when there is neither or P is no usable point.
bool GrafikKlick(const TVector2& P);
// The same, kept for the callers of the editing engine.
bool EditorKlick(const TVector2& P);
// First click and following click of the tool (GrafikKlick's two branches).
void KlickNeuesObjekt(TVector2& P, TPlPoint Pix);
void KlickFolgeschritt(const TVector2& P, double Weg);
// The click needs a full repaint.
bool KlickNeuZeichnen();
// The click just handled has repainted the paint box: not while the distance tool holds its first
// object, whose highlight stays on the picture until the second is picked.
bool KlickZeichnetNeu();
// The mouse moved to the pixel Pix of the paint box: the rubber band follows (a dragged object, a
// moved view with it).
void EditorMausBewegung(TPlPoint Pix);
// Esc, a right click or another tool: the running action ends (a chain of lines is sorted into
// pits, a dragged object goes back), the rubber band goes. Without an action only the reset.
void BeendeEditAktion();
void EditorAktionBeenden();
// The rubber band of the running step is on the paint box: it is drawn with every repaint and
// again after every mouse move.
bool GummiSichtbar();
// Step, measured length and filter position back to 0, repaint.
void EditAktionReset();

// What lies under the pixel Pix for a right click: 0 nothing, 1 one object (Obj), 2 a pit or an
// auxiliary-line group chosen as "Grube" (Lst its list, Obj the line before that entry), 3 the
// choice was cancelled. Nothing is searched in the section.
int WaehleObjektAnPunkt(TPlPoint Pix, TGraphicLst*& Lst, TGraphicObj*& Obj);

// The label of a new section line: the line count + 1, raised until no line carries it.
std::string NeuesSchnittlinienLabel();

// The window's input for the objects that are entered rather than clicked: a new object shown in
// the object inspector for insertion; true after OK (the inspector has pushed its record). Empty
// while no window is open: such objects are not made.
using TObjektEingabe = std::function<bool(TGraphicObj& Obj)>;
void SetObjektEingabe(TObjektEingabe f);

// Return with a point tool (8, 11 to 14, 24): a new point at P rounded to whole metres (P
// undefined: the user enters it) shown in the input; after OK it joins its list.
void NeuerPunktPerDialog(const TVector2& P);

// Return with a line tool (5, 9, 10, 15, 21, 26): a new line from the running chain's end (else
// from P) to P shown in the input; after OK it joins its list and the next line starts at its end.
void NeueLiniePerDialog(const TVector2& P);
// Return with a circle tool (7, 23): the circle at P (with an action running about the clicked
// centre through P) shown in the input; after OK it joins its list.
void NeuerKreisPerDialog(const TVector2& P);
// The values of the rectangle page of the input: corner, extent (signed), height as shown, pen
// width and colour. ActPnt is the point the Return key was given at.
struct TRechteckWerte {
    TVector2 ActPnt{0, 0};
    double x = 0, y = 0, Laenge = 0, Breite = 0, Hoehe = 0;
    int Stift = 1;
    TColor Farbe = 0;
};
using TRechteckEingabe = std::function<bool(TRechteckWerte& Werte)>;
void SetRechteckEingabe(TRechteckEingabe f);
// Return with a rectangle tool (6, 22): the rectangle entered on the input's rectangle page, its
// four lines as one undo group.
void NeuesRechteckPerDialog(const TVector2& P);
// The water-map settings told that the picking of their area ended without a rectangle (Esc, a
// tool chosen, the view switched); they come back at the next press in the drawing.
void SetWkBereichAbgebrochen(std::function<void()> f);

// The window's input for an object of a list, edited in place (the object inspector in edit mode,
// ActPnt the point the Return key was given at); true after OK (the inspector has recorded the
// change).
using TObjektBearbeitung = std::function<bool(TGraphicObj& Obj, const TVector2& ActPnt)>;
void SetObjektBearbeitung(TObjektBearbeitung f);
// Return while the slot tool 16 holds a slot's end: the slot is edited in the input; after OK the
// action ends.
void SchlitzPerDialog(const TVector2& P);
// The Return key: the object of the current tool at P through the input (P undefined: entered).
void NeuesObjektPerDialog(const TVector2& P);

// Zoom by the factor of the settings about the window's centre, kept between 1 : 1 and
// 1 : 20000 on the canvas Can. Merken pushes the window left onto the zoom stack. A refused zoom
// beeps and leaves window and zoom stack as they were; true when zoomed.
bool ZoomeHinein(const TPlCanvas& Can, bool Merken);
bool ZoomeHeraus(const TPlCanvas& Can, bool Merken);
// The scale denominator of the current window on Can (x).
double Massstab(const TPlCanvas& Can);
