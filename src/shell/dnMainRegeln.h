// dnMainRegeln: the rules of the main window that need no window: when a project must be saved
// or the user asked before it is left, which commands the project's data allow, the defaults that
// follow a change of the installation or aquifer type, and the start, renewal and release of the
// project record with the plan-view data.
#pragma once

#include "dnTypes.h"

#include <cstdint>
#include <functional>
#include <string_view>

// The question before a changed project is left.
inline constexpr std::string_view cFrageGeaendert = "Projekt wurde geändert! Soll gespeichert werden?";

// ---------------------------------------------------------------------------------------------
// Leaving a project
// ---------------------------------------------------------------------------------------------

enum class TVerlassen {
    Oeffnen,   // open command, recent entry, file handed over by a second start
    Neu,       // new project
    Schliessen // closing the main window
};

// How the window asks and saves.
struct TVerlassenAktionen {
    // Asks cFrageGeaendert with Yes, No and Cancel; mrYes, mrNo or mrCancel (anything else counts
    // as Cancel).
    std::function<int()> Frage;
    // Saves the project (asking for a name when it has none); true only when it was written.
    std::function<bool()> Speichern;
};

// Whether the command may leave the project; the project is saved or the user asked on the way.
//  - Oeffnen: a changed project is saved without a question when the forced-save flag is set and
//    it has a file name; otherwise the user is asked.
//  - Neu: a changed project, named or not, is asked for.
//  - Schliessen: a changed project, or one with the forced-save flag, is saved without a question
//    when it has a file name; otherwise the user is asked.
// Yes saves, No goes on without saving, Cancel stays. A save that fails (a write error, or the save
// dialog cancelled) stays as well, so that no changed project is ever dropped unsaved unless the
// user answered No.
bool ProjektVerlassen(TVerlassen Anlass, bool Changed, bool ForceSave, bool HatName,
                      const TVerlassenAktionen& A);

// ---------------------------------------------------------------------------------------------
// Enabling of the commands
// ---------------------------------------------------------------------------------------------

struct TMainFreigabe {
    bool PrjLoeschen = false; // "Projekt löschen...": the project has a file name
    int NotizenImg = 10;      // image of the notes button
    // For a groundwater lowering (project kind 0) the two switches below hold; for other kinds
    // the commands keep their state.
    bool GwA = true;
    bool Grafik = false; // graphic dimensioning
    bool VDim = false;   // pre-dimensioning
};

// The pre-dimensioning needs levels it can convert: the project shows depths, or ground level and
// rest water level are both known.
bool VDimMoeglich(const TPrj& P);
TMainFreigabe MainFreigabe(const TPrj& P);

// ---------------------------------------------------------------------------------------------
// Defaults after a change of the installation or aquifer type
// ---------------------------------------------------------------------------------------------

// Radius switches, Sichardt factor, effective diameter and well distance for the installation
// type of P.Opt.BrT, from the settings Cfg (the dimensioning points take the radius switches).
void SetBrTVorgaben(TPrj& P);
// Storage coefficient and minimum time for the aquifer type, effective thickness at the
// installation depth.
void SetGwTVorgaben(TPrj& P);
// Everything that follows the type choice in which P's types changed from AltBrT / AltGwT to
// P.Opt.BrT / P.GwL.GwT: P is marked changed, the defaults of the changed type(s), the
// partial-penetration surcharge, the surcharge for pumping out the cone, and the graphic options.
void TypWahlFolgen(TPrj& P, std::uint8_t AltBrT, std::uint8_t AltGwT);

// ---------------------------------------------------------------------------------------------
// Project record and plan-view data
// ---------------------------------------------------------------------------------------------

// At start: the project record and every plan-view global created and initialised.
void ErzeugePrjUndGrafik();
// A new empty project in Prj with the standard preliminary remarks, and the plan-view data that
// belong to it started anew (the plan-view object lists are emptied first).
void NeuesPrjDaten();
// At the end: the project record emptied and the plan-view globals released.
void FreigebenPrjUndGrafik();
