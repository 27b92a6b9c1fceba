// repMain: what starts a report: the dispatch of the pre-dimensioning and graphic reports by the
// installation type, the title page, and the rules of the print dialog that do not need a window
// (the stored report choice, which report switches an installation type offers).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The graphic reports ("Grafik kurz", "Grafik lang") and the single report pictures.
inline constexpr bool cGrafikBerichteVerfuegbar = true;
// The soil-section picture of the long reports (switch [5]).
inline constexpr bool cBodenschnittVerfuegbar = true;

// Pre-dimensioning report (Modus 3 short, 2 long) by the installation type: types 1 to 3 wells,
// 4 slots, others nothing; the levels are heights while it runs (projects with a height system)
// and depths again afterwards, also after a failure. Only for a lowering project.
void DruckeVordimensionierung(int Modus);
// Graphic report (Modus 3 short, 2 long) by the installation type: types 1 to 3 wells, 4 slots,
// others nothing; inside the report graphic's drawing environment. The levels are depths again
// afterwards, also after a failure. Only for a lowering project.
void DruckeGrafikReport(int Modus);
// A single report picture as a document (index of the single-graphic group: 0 site plan, 1 soil
// section, 2 drawdown map, 3 3D funnel). Only for a lowering project.
void DruckeGrafik(int Index);

// The title page: inside a report's open document (imBericht), or as a document of its own.
void DruckeTitelblatt(bool imBericht);

// ---------------------------------------------------------------------------------------------
// Rules of the print dialog
// ---------------------------------------------------------------------------------------------

// Items of the two radio groups.
inline constexpr std::array<const char*, 5> cReportItems = {"Vordimensionierung kurz",
                                                            "Vordimensionierung lang", "Grafik kurz",
                                                            "Grafik lang", "Titelblatt (Einzelseite)"};
inline constexpr std::array<const char*, 4> cEinzelGrafikItems = {"Lageplan (wie eingestellt)", "Bodenaufbau",
                                                                  "Wasserkarte ", "Absenktrichter (3D)"};

// The choice stored under "Report": group 1 the reports, 2 the single graphics; Index -1: none.
struct TReportWahl {
    int Gruppe = 1;
    int Index = 0;
    friend bool operator==(const TReportWahl&, const TReportWahl&) = default;
};
// Reads "Gruppe,Index": a group that is no number is 1, an index that is no number 0; a group
// other than 1 and 2, or an index beyond its group's items, selects "Vordimensionierung kurz".
TReportWahl LeseReportWahl(std::string_view s);
// "Gruppe,Index", or "" for no choice (Index < 0).
std::string ReportWahlStr(const TReportWahl& w);

// The seven report switches of the dialog: tag (1..7), index in Prj.Opt.Drucke, caption, and the
// installation types (bits 1 << BrT) that offer it.
struct TDruckSchalter {
    int Tag;
    int Schalter;
    const char* Name;
    const char* Text;
    unsigned Typen;
};
inline constexpr unsigned cAlleTypen = 0xFFu;
inline constexpr std::array<TDruckSchalter, 7> cDruckSchalter = {{
    {1, 0, "QGesamtChk", "Gesamtwassermenge  (Vordimensionierung lang / Grafik)", cAlleTypen},
    {2, 5, "SchnittChk", "Bodenschnitt (Vordimensionierung lang / Grafik)", cAlleTypen},
    {3, 4, "sebGrfChk", "sEB und Brunnenleistung (Grafik)", (1u << 1) | (1u << 2) | (1u << 3)},
    {4, 2, "QDavidChk", "Q nach Davidenkoff (Vordimensionierung lang)",
     (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4)},
    {5, 3, "AbsXChk", "Absenkung in der Entfernung x (Vordimensionierung lang)", cAlleTypen},
    {6, 6, "VorlZeitChk", "Vorlaufzeit (Vordimensionierung lang / Grafik)",
     (1u << 1) | (1u << 2) | (1u << 3) | (1u << 7)},
    {7, 7, "RwTChk", "zeitabhängige Reichweite (Vordimensionierung lang / Grafik)",
     (1u << 1) | (1u << 2) | (1u << 3) | (1u << 7)},
}};
// The switch is offered for the installation type (and its picture or chapter exists).
bool DruckSchalterAktiv(const TDruckSchalter& s, int BrT);
