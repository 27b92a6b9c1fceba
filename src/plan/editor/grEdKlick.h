// grEdKlick: the clicks of the editing engine's tools in the plan-view window. A click with no
// action running starts the tool's edit step or runs its one-click operation; a click while a
// step runs completes it (a click on the start point creates nothing). Tools whose objects the
// window makes itself (single points, texts, slots, zoom) are not handled here.
#pragma once

#include "cmGeo.h"
#include "plCanvas.h"

// The tool ids of the editing engine's tools.
enum TEdWerkzeug : std::uint8_t {
    wzLineal = 3,
    wzAbstand = 4,
    wzHlLinie = 5,
    wzHlRechteck = 6,
    wzHlKreis = 7,
    wzBrLinie = 9,
    wzSpLinie = 10,
    wzLoeschen = 19,
    wzZiehen = 20,
    wzGrLinie = 21,
    wzGrRechteck = 22,
    wzGrKreis = 23,
    wzSiZiehenEins = 29,
    wzSiZiehenAlle = 30
};

// The engine serves the tool.
bool istEditorWerkzeug(int Werkzeug);
// A left click of GrfState.Werkzeug at the world point P; false when the tool is not the
// engine's. Points of the ruler, of the pit and auxiliary lines are snapped first.
bool EditorKlick(const TVector2& P);
// The mouse moved to the pixel Pix of the paint box: the rubber band follows (a dragged object
// with it).
void EditorMausBewegung(TPlPoint Pix);
// Esc, a right click or another tool: the action ends (a chain of lines is sorted into pits, a
// dragged object goes back), the rubber band goes.
void EditorAktionBeenden();
