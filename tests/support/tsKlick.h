// tsKlick: replays the user's clicks of the plan-view tools headless, in world coordinates, through
// the editing engine's click handling: the tool is chosen as its button would choose it (an action
// running ends first), the mouse moves to the point, then the click.
#pragma once

#include "grBasis.h"
#include "grEdKlick.h"
#include "grKooSys.h"

// The tool as its button chooses it.
inline void WaehleWerkzeug(int Werkzeug)
{
    if (GrfState.EditSchritt != 0) EditorAktionBeenden();
    GrfState.Werkzeug = static_cast<std::uint8_t>(Werkzeug);
}

inline void MausNach(const TVector2& P)
{
    EditorMausBewegung(Vec2Pix(P));
}

// A left click of the tool at P; false when the engine does not serve the tool.
inline bool Klick(int Werkzeug, const TVector2& P)
{
    if (GrfState.Werkzeug != Werkzeug) WaehleWerkzeug(Werkzeug);
    MausNach(P);
    return EditorKlick(P);
}

// Esc: the action ends.
inline void Esc()
{
    EditorAktionBeenden();
}
