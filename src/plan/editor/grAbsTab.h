// grAbsTab: the tables of the water-level results ("Absenkung"): the water level in each well,
// wellpoint filter or slot with the available against the required water column, the drawdown
// reached at each dimensioning point against its target and at each control point against its
// check value. The rows are plain texts (TZellen, row 0 the header) that the result form shows
// in its grids, whose column widths it holds, and prints from them; the colour rules of the cells
// are plain too.
//
// Every value is read from the plan-view lists as the last recalculation left it; depths are
// shown through TPrj::FilterNN. An undefined value (or one that is not a finite number) leaves its
// cell empty.
#pragma once

#include "grZellen.h"

#include <cstdint>
#include <string>
#include <vector>

class TBrLst;
class TDpLst;
class TKpLst;
class TSpBrLst;

// Pages of the form (the tag is the index + 1).
enum TAbsSeite : int { asBrunnen = 0, asSchlitze = 1, asDimPunkte = 2, asKontrollPunkte = 3 };

// What the tables depend on besides the lists.
struct TAbsKontext {
    int BrT = 1;           // installation type of the options the form was opened with
    bool Ungesp = true;    // unconfined aquifer (types 1 and 5): "Absenkziel", "Absenkung"
    bool Gesp = false;     // confined aquifer (types 2 to 4): h' vhd. capped by mEff
    bool WkZeit = false;   // the map shows a point in time
    double WkTag = 1;      // its day
    bool tInStd = false;   // times in hours
    int nk = 2;            // decimals of the result columns
    double brTiefe = 0;    // depth of the wells (graphic options); cUndef: none
    bool mitKtrlW = false; // some control point has a check value
};

// The context from the project, the graphic options and the map for the options' installation
// type BrT.
TAbsKontext AbsKontextAusPrj(int BrT);

// A table and, per row, the object it shows: for wellpoints the element index in the low and the
// filter index on the string in the high 32 bits (0 for a single filter), else the list index;
// -1 for an empty row. Row 0 is the header (entry unused).
struct TAbsTabelle {
    TZellen Zellen;
    std::vector<std::int64_t> Objekte;

    int RowCount() const { return static_cast<int>(Zellen.size()); }
    const std::string& Zelle(int col, int row) const;
};

// The available water column: Tiefe - Stand, not more than Laenge when that is defined, and in a
// confined aquifer not more than mEff. cUndef when Tiefe or Stand is undefined.
double BerechneHVhd(double Laenge, double Tiefe, double Stand, bool Gesp, double mEff);

// Header rows.
std::vector<std::string> BrKopf();
std::vector<std::string> SiKopf();
// The time header: "h = " and the map's day times 24 with times in hours, else "d = " and the
// day; Druck: always in days.
std::string ZeitKopf(const TAbsKontext& K, bool Druck);
std::vector<std::string> DpKopf(const TAbsKontext& K, bool Druck);
std::vector<std::string> KpKopf(const TAbsKontext& K, bool Druck);

// The tables (header and rows; an empty list gives one empty data row).
TAbsTabelle FuelleBrGrid(const TBrLst& Br, const TDpLst& Dp, const TAbsKontext& K);
TAbsTabelle FuelleVLanzGrid(const TSpBrLst& Sp, const TAbsKontext& K);
TAbsTabelle FuelleSiGrid(const TBrLst& Si);
TAbsTabelle FuelleDpGrid(const TDpLst& Dp, const TAbsKontext& K);
TAbsTabelle FuelleKpGrid(const TKpLst& Kp, const TAbsKontext& K);

// The sEB shown for the installation type of the project (PrjBrT): the wellpoint list's for 3,
// the deep-well list's for 1 and 2, else undefined.
double AbsSEB(const TBrLst& Br, int PrjBrT);
// The filter length of the first filter of a wellpoint list; cUndef when there is none.
double ErsteFilterLaenge(const TBrLst& Br);

// Colour rules. A Δ text of the well table that is not empty and holds "-": bold, light red.
bool BrDeltaRot(const std::string& Text);
// The dimensioning-point table's column written light red in data row Row (1 ...): 4 when the
// point's drawdown lies within 0.01 m of the wells' depth, else 5 when the Δ text holds "-",
// else -1. An empty list gives -1.
int DpRoteSpalte(const TDpLst& Dp, const TAbsTabelle& T, int Row, double brTiefe);

// Print title of the page: "Wasserstand: Brunnen", "Wasserstand: Sickerschlitze", and
// "Absenkziel" or "Entspannung" with ": Dimensionierungspunkte" or ": Kontrollpunkte".
std::string AbsDruckTitel(TAbsSeite Seite, bool Ungesp);
// The form's caption of the page: "Wasserstand" on the well and slot pages, else "Absenkziel" or
// "Entspannung".
std::string AbsSeitenTitel(TAbsSeite Seite, bool Ungesp);
// The page to open: Gewuenscht when it is not -1 and shown, else the well page for installation
// types 1 to 3 and the slot page for the others; a page that is not shown gives the first shown.
int AbsStartSeite(int Gewuenscht, int BrT, const bool (&Sichtbar)[4]);

class TGraphicObj;

// The object that data row Row of the page's table shows (the inspector's object): the list
// entry of the row, for wellpoints on the well page the filter named by the row's (element,
// filter) pair. nullptr for an empty row or a row whose object is gone.
TGraphicObj* AbsObjektDerZeile(TAbsSeite Seite, const TAbsTabelle& T, int Row, int BrT);
// A click on data row Row: nothing in the section view, nor on the well page while the well layer
// is hidden; otherwise the plan view is repainted and the row's object drawn highlighted on it,
// unless its layer is hidden. The object drawn; nullptr when none.
TGraphicObj* AbsHervorheben(TAbsSeite Seite, const TAbsTabelle& T, int Row, int BrT);
