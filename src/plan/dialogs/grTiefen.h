// grTiefen: the rules of "Einstellung der Tiefen" without the form. The page "absolut" gives the
// depth of the pit bottom, of the wells (or slots), the design drawdown of the dimensioning
// points and the depth of auxiliary lines as defaults for new objects and, where asked, to all
// existing objects of the kind; the page "relativ" shifts the depths of chosen kinds. Every value
// here is an internal depth below the rest water level (positive downwards); the form converts
// the fields of the project's height system with TPrj.FilterNN.
#pragma once

#include "cmMathe.h"

#include <string>

class TLineLst;

// The page "absolut" as entered (cUndef: an empty field).
struct TTiefenAbsolut {
    double GrTiefe = cUndef;    // "Tiefe Baugrubensohle"
    double BrTiefe = cUndef;    // well or slot depth
    double SollAbs = cUndef;    // design drawdown of the dimensioning points
    double HlTiefe = cUndef;    // depth of auxiliary lines
    bool TiefeGr = false;       // " für alle Linien übernehmen" (pit lines)
    bool TiefeBr = true;        // "für alle Brunnen übernehmen" / "für alle Schlitze übernehmen"
    bool SollAbsGleich = false; // the design drawdown for all points
    bool SollAbsGrube = false;  // all points at the pit depth plus the margin
    bool TiefeHl = false;       // " für alle Linien übernehmen" (auxiliary lines)
    bool WieBaugrube = true;    // "wie Baugrubentiefe" (else "einheitlicher Wert")
};

// The page "relativ": the change of height Δz as entered and the kinds it applies to.
struct TTiefenRelativ {
    double dz = cUndef;
    bool Gr = false, Br = false, Dp = false, Kp = false;
};

// The message of slots that end above the aquiclude in a transition aquifer.
inline const std::string cUebergangText =
    "Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich.";

// The depths dialog's working values and its operations on the scene's lists and GrfOpt.
class TTiefen {
  public:
    bool FChanged = false;     // something was changed
    double neueTiefe = cUndef; // the depth being applied
    double alteTiefe = cUndef; // the previous common depth of the objects concerned
    TTiefenAbsolut A;

    // The check of OK on the page "absolut" (internal depths, undefined when empty): 0 fine;
    // 3 the well depth is not above 0, or not below the pit and the drawdown; 1 the pit depth is
    // undefined or above the ground surface (less than -TSp); 2 the drawdown is not above 0.
    // Without a drawdown to check (a slot project, whose field is not editable) its rules are
    // left out.
    static int PruefeEingaben(double BrTiefe, double GrTiefe, double SollAbs, double TSp,
                              bool mitSollAbs = true);
    // The page "absolut" applied (A).
    void UebernehmeAbsolut();
    // The page "relativ" applied; with NN heights a rise (Δz above 0) is a smaller depth.
    void UebernehmeRelativ(const TTiefenRelativ& R, bool mitNN);

    // Every line of Lst at neueTiefe when they do not all have it; pit lines also in the pit
    // manager.
    void SetzeLinienTiefe(TLineLst& Lst, double Tiefe, bool Gruben);
    void SetzeBrTiefe();
    // Every slot at the entered depth; a transition aquifer whose slots end above the aquiclude
    // becomes confined (message, status bar of the window).
    void SetzeSiTiefe();
    void SetzeDpTiefe();
    // Every dimensioning point on a pit line at that line's depth there plus the margin cSohle of
    // DpLst; a point on no pit line keeps its depth.
    void SetzeDpWieGrube();
};

// The depth of the pit line hit at the pixel position of the world point P (a line at its point
// at P's plan distance from the start, an arc at P, a circle its depth); undefined when no pit
// line lies there.
double GrubenTiefeBei(const TLineLst& Lst, double Px, double Py);
