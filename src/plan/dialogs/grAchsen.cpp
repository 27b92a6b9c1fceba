#include "grAchsen.h"

#include "cmString.h"
#include "dnTypes.h"
#include "grKooSys.h"
#include "plCanvas.h"
#include "plPrompt.h"

#include <cmath>

namespace {

double Differenz(double von, double bis)
{
    return istBad2(von, bis) ? cUndef : bis - von;
}

// The end of an axis at the distance d from its start, on the side the axis runs to. An end that
// differs from the one the field holds only by the rounding of the ratio is kept: the x end
// derived from a y range that was itself derived from the x range stays the x end the user typed
// (100, not 99.999999999999986).
void Ende(double Start, double d, bool Plus, double& Feld)
{
    const double e = Plus ? Start + d : Start - d;
    if (istBad(Feld) || !(std::abs(e - Feld) <= 1e-9 * std::max(1.0, std::abs(Feld)))) Feld = e;
}

} // namespace

double TAchsenFelder::xAusdehnung() const
{
    return Differenz(xMin, xMax);
}

double TAchsenFelder::yAusdehnung() const
{
    return Differenz(yMin, yMax);
}

void TAchsenRegeln::Aktiviere(const TCoordCalc& K, int PbW, int PbH, TAchsenFelder& F)
{
    FA = K.FA;
    FB = K.FB;
    W = std::max(K.Width(), 1);
    H = std::max(K.Height(), 1);
    Isometric = K.Isometric();
    F.xMin = FA.x;
    F.xMax = K.xPix2Coord(PbW);
    F.yMin = K.yPix2Coord(PbH);
    F.yMax = FB.y;
    xPlus = FB.x > FA.x;
    yPlus = FB.y > FA.y;
    xVon = FA.x;
    xBis = FB.x;
    yVon = FA.y;
    yBis = FB.y;
}

void TAchsenRegeln::UpdateX(TAchsenFelder& F)
{
    if (notBad(F.xMin)) FA.x = F.xMin;
    if (notBad(F.xMax)) FB.x = F.xMax;
    if (!Isometric || istBad3(F.xMin, F.yMin, F.yMax)) return;
    yPlus = F.yMax > F.yMin;
    const double d = std::abs(F.yMax - F.yMin) * W / H;
    Ende(F.xMin, d, xPlus, F.xMax);
}

void TAchsenRegeln::UpdateY(TAchsenFelder& F)
{
    if (notBad(F.yMin)) FA.y = F.yMin;
    if (notBad(F.yMax)) FB.y = F.yMax;
    if (!Isometric || istBad3(F.yMin, F.xMin, F.xMax)) return;
    xPlus = F.xMax > F.xMin;
    const double d = std::abs(F.xMax - F.xMin) * H / W;
    Ende(F.yMin, d, yPlus, F.yMax);
}

bool TAchsenRegeln::BereichGeaendert() const
{
    // The comparison is written so that a corner that is not a number counts as moved.
    const auto weg = [](double a, double b) { return !(std::abs(a - b) <= 0.01); };
    return weg(FA.x, xVon) || weg(FB.x, xBis) || weg(FA.y, yVon) || weg(FB.y, yBis);
}

std::string MassstabFehler(double s)
{
    if (!(s < 1)) return {};
    return "Der Maßstab muss mindestens 1:" + FloatToStrWD(1, 0, 0) + " sein.";
}

TAchsenOk AchsenAnwenden(TAchsenRegeln& R, TAchsenFelder& F, bool RatioModified, double s, double OldScale,
                         TCoordCalc& K, const TPlCanvas& Canvas, double& NewScale)
{
    R.UpdateY(F);
    R.UpdateX(F);
    if (RatioModified && notBad(s) && s != OldScale) {
        const std::string Fehler = MassstabFehler(s);
        if (!Fehler.empty()) {
            Prompt().Info(Fehler);
            return TAchsenOk::Bleibt;
        }
        K.SetScaling(Canvas, s);
        NewScale = K.GetScalingXY(Canvas).x;
        return TAchsenOk::Massstab;
    }
    if (!R.BereichGeaendert()) return TAchsenOk::Nichts;
    // The fields of an empty corner keep the corner being edited.
    const TVector2 A(notBad(F.xMin) ? F.xMin : R.FA.x, notBad(F.yMin) ? F.yMin : R.FA.y);
    const TVector2 B(notBad(F.xMax) ? F.xMax : R.FB.x, notBad(F.yMax) ? F.yMax : R.FB.y);
    // A window that is no finite rectangle would leave the plan without a scale.
    if (!std::isfinite(A.x) || !std::isfinite(A.y) || !std::isfinite(B.x) || !std::isfinite(B.y))
        return TAchsenOk::Nichts;
    K.StoreZoomCoords();
    if (B.x - A.x == 0 || B.y - A.y == 0)
        Prompt().Info("Fehler: Die Ausdehnung ist 0. Das Koordinatensystem wird korrigiert.");
    K.ResetCoords(A, B);
    return TAchsenOk::Bereich;
}

bool AchsenErgebnis(bool BereichAngewandt, double OldScale, double NewScale, const TGitterWahl& G,
                    TGrfState& State)
{
    const bool geaendert = BereichAngewandt || OldScale != NewScale || G.dx != State.Gitter_dx ||
                           G.Art != State.GitterArt || G.Zeigen != State.ZeigeGitter;
    if (!geaendert) return false;
    State.GitterArt = G.Art;
    State.Gitter_dx = G.dx;
    State.Gitter_dy = G.dx;
    State.ZeigeGitter = G.Zeigen;
    return true;
}

// ---------------------------------------------------------------------------------------------
// z axis
// ---------------------------------------------------------------------------------------------

void ZAchseStandard(TKooInfo& Info)
{
    Info.Sl_unten = cUndef;
    Info.Sl_oben = cUndef;
}

bool ZAchseGleich(double Unten, double Oben)
{
    return Unten == Oben;
}

bool ZAchseErgebnis(bool Ok, double FUnten, double FOben, double& Unten, double& Oben)
{
    if (!Ok || (FUnten == Unten && FOben == Oben)) return false;
    Unten = FUnten;
    Oben = FOben;
    return true;
}

void ZAchseAnwenden(double Unten, double Oben, TCoordCalc& K, TKooInfo& Info, const TPrj& P)
{
    TVector2 A = K.FA, B = K.FB;
    A.y = Unten;
    B.y = Oben;
    K.ResetCoords(A, B);
    Info.Sl_unten = P.FilterNN(K.FA.y);
    Info.Sl_oben = P.FilterNN(K.FB.y);
}
