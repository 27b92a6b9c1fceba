// grAbgleich: the comparison of the plan view with the pre-dimensioning. The plan view took its
// depths and well measures from the project's pit, well and slot records; when the user changed
// those afterwards, the plan-view window offers to take the new values over.
#pragma once

#include <functional>

// Compares the project's pre-dimensioning with the plan view. FTiefen: the pit depth (only
// when all pit lines lie at one depth) or the drawdown target (types 1-3: the first dimensioning
// point when all lie at one depth; type 4: the design drawdown of the list) differs by more than
// 0.001 m. FBrMasse: the first well's (type 3: first filter's) diameter or filter diameter by
// more than 0.0001 m, its depth or filter length by more than 0.001 m, the first slot's width
// or depth (when all slots lie at one depth), or for types 1-3 the well-pit distance by more
// than 0.1 m. FRwArt: the radius-of-influence method or the Weber switch differs. True when any
// flag is set. False at once, the flags untouched, while report pictures are built or when the
// project switched the comparison off (GrfOpt.mitAbgleich).
bool PruefeDatenabgleich(bool& FTiefen, bool& FBrMasse, bool& FRwArt);

// The groups of the comparison the user ticked.
struct TAbgleichWahl {
    bool tSohle = false;   // pit depth
    bool hAbs = false;     // drawdown target with the safety margin
    bool Br = false;       // well, wellpoint or slot measures and depths
    bool Rw = false;       // radius-of-influence method
    bool AbstBrGr = false; // distance of the wells from the pit (types 1-3)
};

// Writes the ticked groups of the pre-dimensioning into the plan view (each group marks the
// graphic changed): the pit depth into every pit line and GrTiefe; the drawdown target into
// every dimensioning point, AbsBem and DpTiefe with the safety margin; the well measures into
// every well or filter (type 3 also the strings' end depths and filter lengths; type 4 width
// and depths of every slot), BrTiefe and mEff; the radius method (with the entered radius for
// method 4); the well-pit distance (two decimals) with the distance lines rebuilt, wells moved
// onto them (types 1, 2) or, for wellpoints, the spacing along the lines, after which
// Verteilen places the wellpoints anew (the window's code 12).
void UebernehmeVordim(const TAbgleichWahl& Wahl, const std::function<void()>& Verteilen);
