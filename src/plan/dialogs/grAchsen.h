// grAchsen: the rules of the two axis dialogs of the plan-view window, without their forms.
//
// "Koordinatensystem" edits the visible world window of the plan view, its scale and the
// background grid. Its four corner fields show the visible area; leaving a field re-derives the
// opposite end of the other axis when the system is isometric (both axes on one scale). OK applies
// a changed scale, or else a changed window, to the coordinate system itself.
//
// "z-Achse einstellen" edits the lower and upper level of the section view; the levels are shown
// in the project's height system, the project keeps them as depths.
#pragma once

#include "cmGeo.h"
#include "cmMathe.h"
#include "grTypes.h"

#include <string>

class TCoordCalc;
class TPlCanvas;
struct TKooInfo;

// The four corner fields (cUndef: the field is empty).
struct TAchsenFelder {
    double xMin = cUndef, xMax = cUndef, yMin = cUndef, yMax = cUndef;
    // "Ausdehnung": end minus start; undefined when either is empty.
    double xAusdehnung() const;
    double yAusdehnung() const;
};

// The state of the coordinate-system dialog between its fields.
struct TAchsenRegeln {
    TVector2 FA, FB;   // corners being edited
    bool xPlus = true; // the x (y) axis runs upwards: its end is greater than its start
    bool yPlus = true;
    double xVon = 0, xBis = 0, yVon = 0, yBis = 0; // corners when the dialog was activated
    bool Isometric = true;
    int W = 1, H = 1; // pixel size of the coordinate system

    // Takes the corners and the pixel size of K and fills the fields with the area visible in a
    // paint box of PbW x PbH pixels (with isometric scaling it can be larger than the corners).
    void Aktiviere(const TCoordCalc& K, int PbW, int PbH, TAchsenFelder& F);
    // Leaving xMinFld, yMaxFld (or the extents): the x corners from the fields; isometric: the x end
    // follows from the y range.
    void UpdateX(TAchsenFelder& F);
    // Leaving xMaxFld or yMinFld: the y corners from the fields; isometric: the y end follows from
    // the x range.
    void UpdateY(TAchsenFelder& F);
    // A corner moved by more than 0.01 since the activation.
    bool BereichGeaendert() const;
};

// The outcome of OK in the coordinate-system dialog.
enum class TAchsenOk {
    Bleibt,   // a message was shown, the dialog stays open (the scale field takes the focus)
    Massstab, // the new scale was applied
    Bereich,  // the new window was applied (pushed on the zoom stack first)
    Nichts    // nothing to apply
};

// The scale message for a scale below 1 : 1, else empty.
std::string MassstabFehler(double s);

// OK after the fields were validated: UpdateY, UpdateX; a modified scale s that differs from
// OldScale is applied to K (a scale below 1 : 1 is refused with its message), NewScale takes the
// resulting x scale; otherwise a changed window is applied to K (a zero extent reported first).
// Messages go through the prompt.
TAchsenOk AchsenAnwenden(TAchsenRegeln& R, TAchsenFelder& F, bool RatioModified, double s, double OldScale,
                         TCoordCalc& K, const TPlCanvas& Canvas, double& NewScale);

// The grid settings of the dialog.
struct TGitterWahl {
    std::int32_t dx = 0;
    TGitterTyp Art = gtLinien;
    bool Zeigen = false;
};
// The result of the dialog after OK: true when the window was applied, the scale changed or the
// grid differs from the state; then the state takes the grid settings.
bool AchsenErgebnis(bool BereichAngewandt, double OldScale, double NewScale, const TGitterWahl& G,
                    TGrfState& State);

// ---------------------------------------------------------------------------------------------
// z axis of the section view
// ---------------------------------------------------------------------------------------------

// The stored section bounds of Info become undefined ("Standardwerte einstellen"), so the
// defaults apply from now on.
void ZAchseStandard(TKooInfo& Info);
// Closing with OK is refused (the standard input message) while both levels are the same.
bool ZAchseGleich(double Unten, double Oben);
// The bounds after the dialog: true (and Unten, Oben taken) when it closed with OK and a bound
// differs.
bool ZAchseErgebnis(bool Ok, double FUnten, double FOben, double& Unten, double& Oben);
// Applies new section bounds (levels in the project's height system) to the section system K
// (x unchanged) and stores them in Info as depths.
void ZAchseAnwenden(double Unten, double Oben, TCoordCalc& K, TKooInfo& Info, const TPrj& P);
