// grKooLst: the coordinate lists of the plan view ("Koordinaten") as plain tables, and the
// commands that the list editor runs on the scene's lists.
//
// Each page of the editor shows one object list as a read-only table: a header row and one row
// per object whose cells are the object's coordinates and main values. Every data row carries a
// hidden number, the index of its object in the list (for the single filters of a wellpoint
// project the string index in the low and the filter index in the high 32 bits, as the object
// inspector pages them). The Qt form (ui/grKooLstDlg) shows these tables in string grids and
// calls the commands below; every rule lives here and is tested without a screen.
#pragma once

#include "grObj.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Pages of the editor in page-index order.
enum TKooSeite : int {
    ksGrube,
    ksBrunnen,
    ksSchlitze,
    ksDimPkt,
    ksKontrPkt,
    ksZeitPkt,
    ksSchnitt,
    ksHilfs,
    ksTexte,
    ksLn,
    cKooSeiten
};

inline constexpr int cKooLstHilfe = 1004;
// The page shown last; survives the editor.
extern int KooLstSeite;

// The page's caption ("Baugrube", "Brunnen", ...).
std::string KooSeitenName(int Seite);
// Pages 0, 4, 6, 7, 8 always; slots (type 4) page 2, the other types pages 1, 3, 5, 9.
bool KooSeiteSichtbar(int Seite, int BrT);
// The list behind a page (page 9: the dimensioning points); nullptr for a bad page.
TGraphicLst* KooSeitenLst(int Seite);

// One data row: its cells and its hidden number (-1: none, e.g. an empty list's row).
struct TKooZeile {
    std::vector<std::string> Zellen;
    std::int64_t Idx = -1;
};

// A page: header titles, designed column widths (pixels), data rows (rows 1, 2, ... of the grid).
struct TKooTabelle {
    std::vector<std::string> Kopf;
    std::vector<int> Breiten;
    std::vector<TKooZeile> Zeilen;
};

// Hidden number of a single filter: string (element) index and filter index within it.
std::int64_t SpFIdx(int Element, int Filter);
int SpFElement(std::int64_t Idx);
int SpFFilter(std::int64_t Idx);

// Width of a text on the grid's canvas in pixels (the logarithm page's summary labels).
using TTextBreite = std::function<int(std::string_view)>;

// The header and the rows of a page for installation type BrT: the wells page by type and view
// (VLanzEinzel: every single filter), nks decimals of the line pages' length column. An empty
// list gives one empty row. Page 9 pads its summary labels with TextBreite against the width of
// its third column Breite2 (see KooLnTabelle).
TKooTabelle KooTabelle(int Seite, int BrT, bool VLanzEinzel, int nks, const TTextBreite& TextBreite = {},
                       int Breite2 = 0);
// The logarithm page: per dimensioning point a title row, one row per well (per filter for
// wellpoints), Σ, the mean and the equivalent radius, and a separator before the next point.
TKooTabelle KooLnTabelle(int BrT, const TTextBreite& TextBreite, int Breite2);
// The label padded with leading blanks to Breite pixels, cut at its end when it is wider.
std::string KooAuffuellen(std::string_view Label, int Breite, const TTextBreite& TextBreite);

// The count label: "#" and the number of objects; the wells page of a wellpoint project counts
// the filters.
std::string KooAnzahlText(int Seite, int BrT);
// Title of a printed table: "Koordinaten: " and the page's name ("Dimensionierungspunkte" for
// "Dim.-Punkte"); page 9: "Logarithmen der Entfernungen: Dimensionierungspunkte - Brunnen".
std::string KooDruckTitel(int Seite);
// The pages "Drucke Alles" prints, in order: those holding objects, by installation type.
std::vector<int> KooDruckSeiten(int BrT);
// The active page alone prints when its list holds objects (page 9: wells and points).
bool KooSeiteDruckbar(int Seite, int BrT);

// ---------------------------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------------------------

// One more than the highest whole-number label, at least the count plus one ("1, 2, 4" -> "5").
std::string NaechsteNr(const TGraphicLst& L);
// Up: more than one object and the row below the first data row; down: more than one object and
// the row above the last.
bool KannVerschieben(int Anzahl, int Row, bool Hoch);
// The design-point references of the points at Idx and its neighbour (Idx - 1 up, Idx + 1 down)
// follow their points when the two change places.
void VerschiebeDpNr(TDpLst& L, int Idx, bool Hoch);
// Moves the object of grid row Row (list index Row - 1) up or down; the new row, -1 when nothing
// moved.
int KooVerschiebe(int Seite, int Row, bool Hoch);

// Insertion: the new object of a page (Auswahl: 0 "Linie"/"Filterstrang", 1 "Kreis"/"Einzelfilter")
// with its label, placed behind grid row SelRow (or at the end as the page says). The new list
// index, -1 when the page takes no insertion.
int KooEinfuegen(int Seite, int BrT, int Auswahl, int SelRow);

// Deletion of the object at Idx with its undo record (udDel, grpIdx -1, the record owns the
// object); the wells and the dimensioning points ask the window for the recalculation (code 9,
// 4, sent). False when there is no such object.
bool KooLoesche(int Seite, int Idx);

// Turns the line at Idx (pages 0, 7: not circles and arcs; pages 2, 6: the end points with their
// depths exchanged). True when turned.
bool KooDrehe(int Seite, int Idx);
// Labels 1, 2, ... in list order.
void KooNummeriere(int Seite);
// Pages 0, 7: the lines sorted head to tail (page 0 with the pits and distance lines rebuilt);
// page 2: the slots sorted across their direction and renumbered.
void KooSortiere(int Seite);
// The question of the conversion: "Diese Baugrubenlinien in Hilfslinien umwandeln?" on page 0,
// the other way on page 7.
std::string KooWandelFrage(int Seite);
// Pit lines into auxiliary lines (page 0) or back (page 7): the object at Idx, or every object of
// its pit id. True when objects were converted.
bool KooWandle(int Seite, int Idx);

// Layers of the plan view while the editor is open: every object kind shown, the well numbers as
// they were. The switches before, as text (LayerToStr), for KooLayerZurueck.
struct TKooLayer {
    std::string Layer;
    std::string Nummern;
};
TKooLayer KooLayerSetzen(int BrT);
void KooLayerZurueck(const TKooLayer& L);
