// grEdObj: the editing engine's hit search. It collects the objects of the visible layers under a
// pixel point into the scene's hit list ObjArr, narrows the list by the purpose of the search and
// lets the user choose when more than one candidate remains (through the prompt's choice, which
// the window answers with its object choice dialog).
#pragma once

#include "grBasis.h"

#include <cstdint>
#include <string>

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
