// repBilder: the pictures of the reports: the site plan with a choice of layers, the drawdown map
// with the legend of its ranges, the 3D funnel, the vertical soil section and the section view
// along a section line. Each is drawn on an off-screen picture, turned grey when the settings
// print in black and white, and placed into the open report; every switch, flag, view and
// coordinate system a picture changes is restored, also when it fails. Besides, the two small
// reports of one picture: a single graphic of the print dialog and the graphic window's view.
#pragma once

#include <cstdint>

void DruckeLageplanBild(std::uint8_t Art);
void DruckeWasserkarteBild();
void DruckeWkLegende();
void DruckeWk3d();
void DruckeSchnittBild(std::uint8_t Quelle);
void DruckeSchnittlinieBild(int Nr);

// One picture as its own report: 0 site plan, 1 vertical section, 2 drawdown map, 3 3D funnel.
// A report body for repAusfuehren (the page object is freed by it).
void DruckeGrafikBericht(std::uint8_t Art);
// The graphic window's current view (plan or the active section line) as its own report.
void DruckeLageplan();
