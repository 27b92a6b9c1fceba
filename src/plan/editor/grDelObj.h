// grDelObj: emptying whole object lists of the plan view ("Lösche alle..."), with the resets
// that belong to each kind. Not recorded for undo; freed objects leave the undo stack with them.
#pragma once

#include <cstdint>
#include <string>

// The kinds of objects, as bits of one set, in the order they are deleted.
enum TLoeschArt : std::uint32_t {
    loGruben = 1,       // pit lines (with distance lines, pit data, wet marks, slot border)
    loBrunnen = 2,      // wells, wellpoints or slots
    loDimPnt = 4,       // dimensioning points
    loKPnt = 8,         // control points
    loZPnt = 16,        // time-dependent points
    loSchnitt = 32,     // section lines (with the lists of the vertical section)
    loTexte = 64,       // texts
    loHilfslinien = 128 // auxiliary lines
};

// Deletes every object of the kinds in Arten; true when a kind was given.
bool LoescheAlleObjekte(std::uint32_t Arten);
// The list of one kind holds objects.
bool ArtNichtLeer(TLoeschArt Art);
// Caption of the wells' box by the class of the well list: "&Brunnen", "&Spülfilter",
// "&Schlitze".
std::string BrunnenArtText();
