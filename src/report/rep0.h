// rep0: the report frame over the report engine, and the chapter numbering, table of contents
// and small fixed texts that the reports share.
//
// Every printout is laid out on the one page object RepPages through these routines: A4 portrait,
// margins, the print font of the settings, header ("Drenova 5.3", project, document) and footer
// (address line, page numbers), the row kinds of a report (value rows, text rows, bold lines,
// headings, five- and two-column rows, grids), the column layouts, the room checks, the number
// format of values and the end of a document (preview or printer through the output that the Qt
// layer installs).
#pragma once

#include "dnTypes.h"
#include "plGdiPages.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Globals of the frame
// ---------------------------------------------------------------------------------------------

// Header data of the current project.
struct TDruckInfo {
    std::string PrjFN;      // project file name
    std::string PrjInfo;    // project information of the header (TPrj::getPrjInfo)
    TShortStr<70> repTitel; // report title; empty: the standard title

    // Assigns the three, the title cut to 70 characters.
    void SetValues(std::string_view FN, std::string_view Info, std::string_view Titel);
};

// The page object of the report under construction; empty between reports.
extern std::unique_ptr<TGdiPages> RepPages;
extern TDruckInfo DruckInfo;
// Unit behind levels: "m", or the unit of the height system when the project shows heights.
extern std::string RepNiveauEinheit;
// The finished report goes to the preview (true) or straight to the printer.
extern bool RepVorschau;

inline constexpr int RepRandLinks = 20;
inline constexpr int RepRandOben = 15;
inline constexpr int RepRandRechts = 10;
inline constexpr int RepRandUnten = 15;
inline constexpr int RepBildBreiteGross = 175;
// Product name and version in the header and as the PDF author.
inline constexpr std::string_view cRepProgramm = "Drenova 5.3";

// Significant digits of values in exponent form; decimals of value rows (negative: exponent form).
extern int RepStellen;
extern int RepNk;

// The frame's globals to their start values (RepPages freed, DruckInfo empty, preview on,
// standard format, chapter counters and table cleared).
void ResetRepGlobals();

// Where a finished report goes: the Qt layer installs the preview window and the printer;
// without one the pages stay in RepPages for the caller (tests read them).
using TRepAusgabe = std::function<void(TGdiPages& Pages, bool Vorschau)>;
void SetRepAusgabe(TRepAusgabe Ausgabe);
// The clock of the header's date and time (local time; tests install a fixed one).
using TRepUhr = std::function<std::tm()>;
void SetRepUhr(TRepUhr Uhr);

// ---------------------------------------------------------------------------------------------
// Frame operations
// ---------------------------------------------------------------------------------------------

// The page object of the report being written; a std::logic_error when none is open.
TGdiPages& repOffeneSeiten();
// v laid out like the sample (FloatToStrLike), "-" when it is undefined or not finite.
std::string repLike(std::string_view Muster, double v);
// v is defined and finite.
bool repDef(double v);

void repBeginDoc(bool mitBeginDoc);
void repBeginDocOhneKopf();
void repKopfFuss(const std::string& PrjFN, const std::string& PrjInfo, bool mitBeginDoc);
void repEndDoc();
std::string repPrjFN();
std::string repTxt(std::string_view Text);
void repUeberschrift(std::string_view Text);
void repFettZeile(std::string_view Text);
void repDruckeTitel(int Art);
std::string repStdTitel(int Art);
void repZeile(std::string_view t1, std::string_view t2, std::string_view t3, std::string_view t4,
              std::string_view t5);
void repZeile2Sp(std::string_view t1, std::string_view t2);
// The value's text: "-" when undefined (or not a finite number), else by RepNk / RepStellen.
std::string repWertStr(double x);
void repWertZeile(std::string_view t1, std::string_view t2, std::string_view t3, double x,
                  std::string_view einheit);
void repTextZeile(std::string_view Text);
void repTextZeilen(const std::vector<std::string>& Lst);

// A string grid as the print buttons of the dialogs hand it over: the column widths in screen
// pixels and the cells row by row (row 0 the header).
struct TRepGrid {
    std::vector<int> Breiten;
    std::vector<std::vector<std::string>> Zellen;
};
void repDruckeGrid(const TRepGrid& Grid, std::string_view Titel, bool mitTxt);

int repRestZeilen();
bool repPlatzFuer(int n);
// Moves the position by n line heights, n taken as a signed byte (255 is one line up).
void repVorschub(std::uint8_t n);
int repBildBreite(int px);
int repBildZeilen(int px);
void repSpalten(int Layout, int Variante, bool zentrieren);
void repSpaltenZentrieren();
void repStdSpalten();
void repFett();
void repNormal();
void repSetFormat(int Stellen, int Nk);
void repSetNk(int Nk);
void repStdFormat();
void repFormat6Nk();

// ---------------------------------------------------------------------------------------------
// Chapter numbering, table of contents and fixed texts
// ---------------------------------------------------------------------------------------------

struct TKapitelRec {
    std::string KapNr; // "n" or "n.m"
    std::string Titel;
};

extern std::vector<TKapitelRec> RepInhalt;
extern int RepKapNr;
extern int RepUKapNr;
extern std::string RepZuschlagKapNr;

std::string repKapNrStr(int n, int m);
void repAddKapitel(std::string_view Titel);
void repNeuesKapitel(std::string_view Titel);
void repNeuesUnterkapitel(std::string_view Titel);
void repKapitel(std::string_view Titel);
void repKapitelMitZusatz(std::string_view Titel, std::string_view Zusatz);
void repUnterkapitel(std::string_view Titel);
void repUnterkapitelOhneTxt(std::string_view Titel);
void repInhaltsverzeichnis();
std::string repRwText(std::uint8_t RwArt, int Form);
std::string repTxtTrichter();
std::string repTxtAbsX();
std::string repTxtDimPkte();
std::string repTxtKontrollPkte();
std::string repTxtFestlegungen();
bool repHatNotizen();
std::string repZustandTxt();
// repZustandTxt behind one blank (the time state's text brings its own).
std::string repZustandZusatz();
std::string repOhneNullen(std::string_view s);
