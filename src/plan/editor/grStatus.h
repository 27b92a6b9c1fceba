// grStatus: the texts of the plan-view window's status bar, worked out from the scene: the
// cursor's world point, the distances of the running action, the lowered water level under the
// cursor, the scale, the time state and the height system. The window puts them into its panels.
#pragma once

#include "cmGeo.h"
#include "plCanvas.h"

#include <array>
#include <optional>
#include <string>

// Panels 0 to 5 for the cursor pixel MausPix; an empty optional leaves the panel as it is. Panel 2
// (the water level) is always left: the window draws it from WasserstandText.
std::array<std::optional<std::string>, 6> MausKoordinatenTexte(TPlPoint MausPix);
// The water level under the cursor is shown: plan view, drawdown computable, no action running.
bool AbsenkungAnzeigen();
// The lowered water level at the world point P in the project's height system; empty without a
// water-level function, without wells or where it is undefined.
std::string AbsenkungAmPunkt(const TVector2& P);
// Panel 2 (owner-drawn): the water level at MausPix while the mouse is over the paint box.
std::string WasserstandText(TPlPoint MausPix, bool MausDrin);
// Panel 5 (owner-drawn): "r=" and the radius of a circle being drawn, "ℓ=" and the running length
// of a line, ruler or slot; else empty.
std::string LaengeText(TPlPoint MausPix);
// Panel 6: "1:" and the scale denominator without decimals; empty in the section.
std::string MassstabText(double Massstab);
// Panel 7: the time state ("d=" days, "h=" hours, the section's time range, "d=✗").
std::string ZeitStatusText();
// Status panels with a hand cursor (buttons): 6 and 8, 7 in well modes.
bool HandPanel(int Panel);
// Panel 8: "NN" for NN heights, else "nn".
std::string NNStatusText(bool mitNN);

// The message when the height system cannot be switched.
inline constexpr const char* cOkGUnbekannt =
    "OkG ist nicht bekannt - kann Höhensystem nicht umschalten! Geben Sie z.B. im Hauptmenü unter "
    "\"Bearbeiten | Eingangswerte\" einen Wert ein.";
// Inverts the project's height system and marks the graphic changed; false (nothing changed)
// while the ground level OkG is undefined.
bool SchalteNNUm();
