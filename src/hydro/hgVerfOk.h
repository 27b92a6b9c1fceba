// hgVerfOk: the range of application of an installation type: the band of k-values it works in,
// the state of the small button "Ok?" that every main input dialog carries, and the picture of the
// dialog "Anwendbarkeit des Wasserhaltungsverfahrens": a linear k-axis with the band as a coloured
// bar and arrows at its bounds and at the project's k.
#pragma once

#include "cmMathe.h"
#include "plCanvas.h"

#include <string>

// Help context of the dialog.
inline constexpr int cVerfOkHelpCtx = 1001;
// Images of the button: in the band, outside it.
inline constexpr int cVerfOkBildOk = 33;
inline constexpr int cVerfOkBildFehler = 31;
// Colours of the band bar and of the project's k.
inline constexpr TColor clRot = 658407;
inline constexpr TColor clGruen = 5346367;
inline constexpr TColor cVerfOkKFarbe = 16217640;

// The band of an installation type (m/s, bounds included): 1 and 7 from 1e-5 to 1e-2, 2 from 1e-7
// to 1e-5, 3 and 4 from 1e-7 to 1e-3. Other codes leave kMin and kMax as they are; the result
// says whether the type has a band.
bool VerfKBereich(int BrT, double& kMin, double& kMax);
// 1 when k is defined and lies in the closed interval (bounds in either order), else -1.
int VerfImBereich(double k, double kMin, double kMax);
// The k-value in mantissa-E-exponent form; a text longer than 5 characters is made from the value
// rounded to 6 decimals (unless that rounds it to nothing). Empty for an undefined k.
std::string kZuText(double k);

// What the button "Ok?" shows for a k and an installation type.
struct TVerfOkBtnZustand {
    bool Sichtbar = false; // hidden for an undefined k and for codes without a band
    int Bild = cVerfOkBildFehler;
    bool MitHint = false; // the hint is set (not for BrT = -1)
    std::string Hint;
};
TVerfOkBtnZustand VerfOkBtnZustand(double k, int BrT);

// The picture of the dialog: the fields' values, the axis range and the painting.
class TVerfOkBild {
  public:
    // Activation: band of the installation type, test result, axis range. A k that is undefined,
    // no finite number or not above 0 leaves the axis to the band.
    void Init(double k, int BrT);

    double FkMin = cUndef;
    double FkMax = cUndef;
    double FkPrj = cUndef;
    int FBrTyp = 0;
    int iLeft = 0, iRight = 0, iBottom = 0;
    int cH = 0, cW = 0;
    int kfFarbe = -1;
    double Ax = 0, Bx = 1; // k at the left and right edge of the paint box

    // Texts of the fields kMinFld, kMaxFld, kFld.
    std::string kMinText() const;
    std::string kMaxText() const;
    std::string kText() const;

    // Pixel column of k in a paint box of the width.
    int XPix(double k, int Breite) const;
    // Paints the box of Breite x Hoehe pixels on the canvas with the background colour.
    void Zeichne(TPlCanvas& c, int Breite, int Hoehe, TColor Hintergrund);
    // Label of the tick at x (step e): "0", the exponent form, or the four-digit exponent form when
    // that shows a rounding artefact.
    static std::string TickText(double x, double e);

  private:
    void ZeichneAchse(TPlCanvas& c, int Breite, int Hoehe, TColor Hintergrund);
    void ZeichnePfeil(TPlCanvas& c, const std::string& Text, int Zeile, TColor Farbe, int Breite);
    bool HatBand() const;
};
