// grTypes: enumerations and small records shared by the plan-view objects, lists, pit manager, undo
// stack and drawdown painting; the graphic state, the graphic options, the drawdown-map and 3D
// options with their project-file sections [Grafik], [WK] and [Wk3D]; the records of the graphic
// dimensioning's side calculations with their sections [RZ-Grafik] and [BerBr-Grafik].
//
// Plan coordinates are metres, x to the right and y upwards; depths z are metres below the rest
// water level, positive downwards. Colours are the platform's colour values ($00BBGGRR). Every
// float without a value holds cUndef.
#pragma once

#include "cmGeo.h"
#include "dnTypes.h"
#include "plCanvas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TLineList;
class TGraphicObj;

// ---------------------------------------------------------------------------------------------
// Enumerations (the ordinals are stored in files)
// ---------------------------------------------------------------------------------------------

// Whether the pit manager works on the pit-outline lines or on the auxiliary lines.
enum TLinienArt : std::uint8_t { laBauGr, laHilfsL };
// Plan view or vertical section.
enum TgrAnsicht : std::uint8_t { grAufsicht, grSchnitt };
// Background grid of the plan view.
enum TGitterTyp : std::uint8_t { gtKeinGitter, gtPunkte, gtLinien };
// Text above or below a dimension line.
enum TTxtPos : std::uint8_t { tpUeberLinie, tpUnterLinie };
// Depth of the dimensioning points: the pit line plus the bottom allowance, or the design drawdown.
enum TBemTiefe : std::uint8_t { Tiefe_GrLine, Tiefe_AbsBem };
// Layers of the plan view. lyInfoPnt holds no objects; lyNone marks no layer.
enum TLayer : std::uint8_t {
    lyHlLinie,
    lyBrPnt,
    lyDPnt,
    lyKPnt,
    lyZPnt,
    lyTxtPnt,
    lyBauGr,
    lySlLinie,
    lyDistLine,
    lyInfoPnt,
    lyNone
};
inline constexpr int cLayerAnzahl = 11;
// Kinds of undo records.
enum TUndoAction : std::uint8_t {
    udDel,
    udIns,
    udDrag,
    udDragLabel,
    udEdit,
    udVerschieben,
    udDrehen,
    udNone
};
// Relative position of two pits: apart, adjoining, offset, touching, intersecting, none.
enum TGrubenLage : std::uint8_t {
    grLGetrennt,
    grLAnliegend,
    grLVersetzt,
    grLBeruehrend,
    grLSchnitt,
    grLNone
};
// Form of a pit outline: axis-parallel rectangle, closed polygon, open polyline, single line,
// circle, oblique rectangle, not recognised.
enum TGrForm : std::uint8_t { grFRectAP, grFNEck, grFPolyLine, grFStrecke, grFKreis, grFRectS, grFUnbek };
// Orientation of a pit outline.
enum TUmlaufSinn : std::uint8_t { usClock, usAgainstClock, usNone };
// How the design drawdown is chosen: maximum, mean, entered.
enum TAbsBemArt : std::uint8_t { absBemMax, absBemMittel, absBemEing };
// How the design equivalent radius is chosen: maximum, mean, at one point, entered.
enum TAReBemArt : std::uint8_t { areBemMax, areBemMittel, areBemPkt, areBemEing };
// How the design flow is chosen: maximum, mean, at one point, entered.
enum TQBemArt : std::uint8_t { qBemMax, qBemMittel, qBemPkt, qBemEing };

// One switch per TLayer value.
using TLayerArr = std::array<bool, cLayerAnzahl>;

// A water-level function: plan position -> value (drawdown or level), cUndef where none.
using TWkFunc = std::function<double(const TVector2& Pnt)>;

// ---------------------------------------------------------------------------------------------
// Small records
// ---------------------------------------------------------------------------------------------

// A point of a section line: position along the line, depth, pit and list index of its source.
struct TSchnittPunkt {
    double x = cUndef;
    double z = cUndef;
    std::int32_t grId = -1;
    std::int32_t LstId = -1;

    void Init();
};

// A shared or division point of a pit outline and the id of the pit it belongs to.
struct TTeilungsPunkt {
    TVector2 Pkt{cUndef, cUndef};
    std::int32_t grId = -1;

    void Init();
};

// One pit: its outline (a circle holds only its centre), id, depth, circle radius, form,
// orientation, a scratch mark and its area.
struct TGrube {
    TRealPolygon Grube;
    std::int32_t Id = -1;
    double Tiefe = 0; // stays 0, not undefined, until the lines give a depth
    double Radius = cUndef;
    TGrForm Form = grFUnbek;
    TUmlaufSinn Umlauf = usNone;
    bool boolVar = false;
    double Flaeche = cUndef; // always positive once computed

    void Init();
};

// Evaluation of a single production well in the graphic dimensioning (installation type 7).
struct TBerBrAuswRec {
    double AbsBrStd = cUndef;
    double AbsBr = cUndef;
    double AbsInXStd = cUndef;
    double AbsInXEntF = cUndef;
    double AbsInX = cUndef;
    double RwTStd = cUndef;
    double RwTsRest = cUndef;
    double RwTsR = cUndef;
    double PumpZEntf = cUndef;
    double PumpZAbs = cUndef;
    double Pumpzeit = cUndef;

    void Init(); // all eleven undefined

    auto Felder() const
    {
        return std::tie(AbsBrStd, AbsBr, AbsInXStd, AbsInXEntF, AbsInX, RwTStd, RwTsRest, RwTsR, PumpZEntf,
                        PumpZAbs, Pumpzeit);
    }
};

using TSchnittArr = std::vector<TSchnittPunkt>;
using TGemeinsam = std::array<TTeilungsPunkt, 4>;
using TPolySchnitt = std::vector<TTeilungsPunkt>;
using TGrubenArr = std::vector<TGrube>;

// ---------------------------------------------------------------------------------------------
// Painting state of the drawdown map
// ---------------------------------------------------------------------------------------------

inline constexpr int cIsoListen = 32;
// The label points of the contours traced so far, one list per isoline index. A list that has
// been released is nullptr until it is made anew.
using TIsoPunktListe = std::vector<TPlPoint>;
using TIsoListen = std::array<std::unique_ptr<TIsoPunktListe>, cIsoListen>;

// Makes every list that is missing (the existing ones are kept).
void ErzeugeIsoListen(TIsoListen& Listen);
// Empties each of the 32 lists in order; with Freigeben the lists themselves are released too.
void LeereIsoListen(TIsoListen& Listen, bool Freigeben);

// The state of the drawdown map painted slice by slice; all zero when the map's bitmap is made.
struct TAbsenkBild {
    TPlCanvas* Canvas = nullptr; // canvas of the map's bitmap
    TPlPoint IsoStartPkt;        // where the current contour trace began
    TPlPoint Pkt;                // current sample point, paint-box pixels
    TPlPoint Richtung;           // step vector of the contour tracer
    TPlRect Bereich;             // map area, paint-box pixels
    std::int32_t Schritt = 0;    // raster step, pixels
    std::int32_t ZelleLinks = 0, ZelleRechts = 0, ZelleOben = 0, ZelleUnten = 0;
    std::int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::int32_t Budget = 0;   // evaluations allowed in one slice
    std::int32_t Schritte = 0; // evaluations done in the current slice
    std::int32_t Drehungen = 0;
    std::int32_t StartDrehungen = 0;
    std::int64_t BrIdx = 0;
    std::int64_t FilIdx = 0;
    std::int64_t IsoIdx = 0;
    double IsoWert = 0;
    TColor IsoFarbe = 0;
    bool Suchen = false;
    bool Beschriften = false;
    bool StartGesetzt = false;
    bool IsoFertig = false;
    bool NaechsterStart = false;
    bool Gefunden = false;
    TIsoListen IsoListen;
    double ProzentFaktor = 0;
};

// The drawdown at the sample points of the isolines, computed ahead in parallel blocks of
// cAbsenkRasterBlock x cAbsenkRasterBlock points: the contour tracer reads a value here and has the
// block around it (and its missing neighbours) computed on the worker pool when it is not there
// yet. Empty (no values) while the tracer evaluates every point itself.
inline constexpr int cAbsenkRasterBlock = 16;
struct TAbsenkRaster {
    std::int32_t x0 = 0, y0 = 0;  // the first sample point, paint-box pixels
    std::int32_t Schritt = 0;     // raster step, pixels
    std::int32_t nx = 0, ny = 0;  // sample points across and down
    std::int32_t bx = 0, by = 0;  // blocks across and down
    std::vector<double> Werte;    // row by row, nx x ny
    std::vector<std::uint8_t> Da; // per block: its values are computed
};

// A water-level function of a plan point and a time in days.
using TWkZeitFunc = std::function<double(const TVector2& Pnt, double t)>;

// ---------------------------------------------------------------------------------------------
// Graphic state
// ---------------------------------------------------------------------------------------------

// Everything about the plan-view window that is not an object: view, tool, edit step, display
// switches and grid. Mostly transient; the display switches are saved in [Grafik]. The window
// references are opaque handles of the Qt layer (nullptr while no window exists).
struct TGrfState {
    std::uint8_t EditSchritt = 0;    // edit step in progress
    std::uint8_t Werkzeug = 0;       // drawing tool chosen by the tool buttons
    bool MausImBild = false;         // the mouse is over the paint box
    bool FadenkreuzEin = true;       // the cross-hair is switched on
    TgrAnsicht Ansicht = grAufsicht; // plan view or vertical section
    void* PaintBox = nullptr;        // the plan-view paint box while the window is open
    void* AktButton = nullptr;       // the tool button pressed last
    void* ToolBtnAufsicht = nullptr; // tool button last chosen in the plan view
    void* ToolBtnSchnitt = nullptr;  // tool button last chosen in the section
    void* TBAmpel = nullptr;         // the traffic-light button while the window is open
    bool WkDlgOeffnen = false;       // reopen the water-map options at the next click
    bool WkLegende = false;          // legend of the drawdown map shown
    bool WkFertig = false;           // the drawdown map is complete
    bool ZeigeUndurchl = false;      // the impermeable base is shown
    bool ZeigeNass = false;          // wet pit-border marks shown
    bool AbsBerechenbar = false;     // the data allow a drawdown computation
    bool WKarte = false;             // the drawdown map is switched on
    bool ZeigeGitter = false;        // the background grid is shown
    bool FensterMerker = false;      // further state of the graphic window
    bool BrBlinken = false;          // wells blink
    bool Geaendert = false;          // the graphic was changed
    TVector2 StartPkt;               // world start point of the current edit action
    TPlPoint MausPix;                // last mouse position in pixels
    double FilterPos = 0;            // filter position along a wellpoint strand
    double Strecke = 0;              // summed measured length of the editing engine
    TGraphicObj* AktObj = nullptr;   // object being dragged or edited
    bool TiefeVerschieben = false;   // a depth is being dragged in the section
    bool AktObjP1 = false;           // the end of AktObj being moved is its first point
    bool SiWkGrenze = false;         // border of the slots' effective area shown
    std::int32_t KlickIdx = -1;      // list index of the object last hit
    std::int32_t LabelLstIdx = -1;   // index inside a nested list of the label last hit
    TGitterTyp GitterArt = gtLinien; // grid kind
    std::int32_t Gitter_dx = 0;      // grid spacing, world metres
    std::int32_t Gitter_dy = 0;      // always equal to Gitter_dx once read or written

    // Defaults; the main window passes TGwL::istEchtGesp of the project.
    void Init(bool aZeigeUndurchl);
    bool istAufsicht() const { return Ansicht == grAufsicht; }
    bool istSchnitt() const { return Ansicht == grSchnitt; }
    // The partial area of the water map is being picked (before or after its first corner).
    bool WaehltWkBereich() const { return EditSchritt == 9 || EditSchritt == 10; }
    // The drawdown map of the plan view is still being painted: clicks wait for it (a beep).
    bool KarteInArbeit() const { return WKarte && !WkFertig && istAufsicht(); }
    void SetChanged() { Geaendert = true; }
    bool FadenkreuzAn() const { return FadenkreuzEin && MausImBild; }

    auto Felder() const
    {
        return std::tie(EditSchritt, Werkzeug, MausImBild, FadenkreuzEin, Ansicht, PaintBox, AktButton,
                        ToolBtnAufsicht, ToolBtnSchnitt, TBAmpel, WkDlgOeffnen, WkLegende, WkFertig,
                        ZeigeUndurchl, ZeigeNass, AbsBerechenbar, WKarte, ZeigeGitter, FensterMerker,
                        BrBlinken, Geaendert, StartPkt.x, StartPkt.y, MausPix.X, MausPix.Y, FilterPos,
                        Strecke, AktObj, TiefeVerschieben, AktObjP1, SiWkGrenze, KlickIdx, LabelLstIdx,
                        GitterArt, Gitter_dx, Gitter_dy);
    }
};

// ---------------------------------------------------------------------------------------------
// Graphic options
// ---------------------------------------------------------------------------------------------

// Drawdown-map options.
struct TWk2DOpt {
    TWkStil WkStil = msBlockGrf; // colour blocks or isolines
    TIsoLinienTxt WkTxt = isoNr; // isoline labels
    bool Teilbereich = false;    // the map covers a rectangle only
    bool mitRand = true;         // frame that rectangle
    bool WkBeharr = true;        // the map shows the steady state
    double WkTag = 1.0;          // day shown otherwise
    TVector2 wkRectA;            // the rectangle's left-top corner, world
    TVector2 wkRectB;            // its right-bottom corner
    std::uint8_t RasterId = 0;   // raster step of the settings: 1 fine, 2 medium, 3 coarse

    // WkStil, WkTxt and RasterId from the settings, the rest as above.
    void Init();
    bool istWkZeit() const { return !WkBeharr; }

    auto Felder() const
    {
        return std::tie(WkStil, WkTxt, Teilbereich, mitRand, WkBeharr, WkTag, wkRectA.x, wkRectA.y, wkRectB.x,
                        wkRectB.y, RasterId);
    }
};

// Options of the plan view stored with the project: default depths of new objects, layers and
// number labels, fonts, well brush and distances.
struct TGrfOpt {
    double GrTiefe = cUndef;                  // default depth of new pit lines (pit bottom)
    double BrTiefe = cUndef;                  // default depth of new wells or slots (installation depth)
    double DpTiefe = cUndef;                  // default depth of new dimensioning points
    double HlTiefe = cUndef;                  // default depth of new auxiliary lines
    TBemTiefe BemTiefe = Tiefe_GrLine;        // depth reference of the dimensioning
    double minDPDist = cUndef;                // smallest distance between generated dimensioning points
    bool DpTiefeWieGrube = true;              // new dimensioning points take the pit depth
    double dBrGrGrf = cUndef;                 // distance of the well line from the pit border
    double BrAbstAufLinie = cUndef;           // well spacing along a well line
    bool BrAnLinieAnpassen = true;            // wellpoints follow a changed distance line
    std::int32_t Fangradius = 0;              // snap radius in pixels
    TLayerArr Layer{};                        // layer visibility
    TLayerArr Nummern{};                      // number labels per layer
    TPlFont SysFont;                          // labels of the program (isoline labels)
    TPlFont UserFont;                         // the user's font of the plan view
    std::optional<TPlFont> TxtFont;           // font of text objects, made by the text dialog on first use
    std::shared_ptr<const TPlBitmap> brBrush; // pattern of well symbols, slots and section bars
    bool mitAbgleich = true;                  // compare the graphic with the pre-dimensioning
    bool AbsFreiSchalter = true;              // constant switch of the free-aquifer water level
    double WkdMinAbst = cUndef;               // smallest distance for the water-level functions
    TColor DistFarbe = 0;                     // colour of new distance lines
    std::int32_t DistStift = 0;               // pen width of new distance lines

    // Defaults and fonts from the settings, layers for the project's installation type.
    void Init();
    // Drops the fonts made on demand and the brush pattern.
    void Done();
    // UserFont and SysFont from the settings.
    void SetFonts();
    // The canvas font takes name, style and colour of SysFont and its size times FontFaktor.
    void SetzeSysFont(TPlCanvas& Canvas) const;
    // Depths and well values of the project.
    void SetPrjWerte(std::uint8_t BrT, const TBrAnl& BrAnl, const TSiAnl& SiAnl, const TBauGr& BauGr);
    // Layers and number labels for the installation type.
    void SetLayer(std::uint8_t BrT);

    // Appends [Grafik] (with the display switches of State) and [WK] (with Wk2D). Keys that only
    // wells or only slots use are written by BrT. Sets State.Gitter_dy := State.Gitter_dx first.
    void WriteFileTxt(TLineList& StrLst, std::uint8_t BrT, TGrfState& State, const TWk2DOpt& Wk2D) const;
    // Reads the keys of [Grafik] and [WK] from the whole line list (first match from the top),
    // with the current values as defaults; always true. A value that is no number, or a font text
    // that cannot be split, throws (the project read then fails as a whole).
    bool ReadFileTxt(const TLineList& StrLst, TGrfState& State, TWk2DOpt& Wk2D);
    // The same on the globals GrfState, Wk2DOpt and the installation type of Prj.
    void WriteFileTxt(TLineList& StrLst);
    bool ReadFileTxt(const TLineList& StrLst);

    auto Felder() const
    {
        return std::tie(GrTiefe, BrTiefe, DpTiefe, HlTiefe, BemTiefe, minDPDist, DpTiefeWieGrube, dBrGrGrf,
                        BrAbstAufLinie, BrAnLinieAnpassen, Fangradius, Layer, Nummern, SysFont, UserFont,
                        TxtFont, brBrush, mitAbgleich, AbsFreiSchalter, WkdMinAbst, DistFarbe, DistStift);
    }
};

// The brush pattern of well symbols, slots and section bars: a small hatch (one instance, shared).
std::shared_ptr<const TPlBitmap> BrBrushMuster();

// 3D view options.
struct TWk3DOpt {
    double Rotation = 30;
    double Neigung = 20;
    double Streckung = cUndef;
    double ProjFaktor = 3.0;  // handed to the 3D projection, not saved
    double Raster3D = cUndef; // raster of the 3D net ("3DRaster" in the file)
    double zAchse = cUndef;
    std::uint8_t Darstellung = 1; // 1 net, 2 coloured surface, 3 pit only
    bool UeberWasser = true;
    bool UnterWasser = true;
    bool GrenzLinie = true;
    bool Baugrube = true;
    bool HilfsLinien = true;
    // The seven colours of the 3D drawing (not saved), indexed by these names.
    enum : int { FarbeOben, FarbeUnten, FlaecheOben, FlaecheUnten, FarbeAchsen, FarbeNass, FarbeGrenze };
    std::array<TColor, 7> Farben{};
    bool Zeichnet = false;  // the 3D window is drawing
    bool Abbrechen = false; // the drawing is to stop

    void Init();
    // Vertical axis z and the stretch and raster that suit the visible plan window.
    void SetStdRaster(double z);
    // Appends [Wk3D].
    void WriteFileTxt(TLineList& StrLst) const;
    // Reads the keys of [Wk3D] from the whole line list with the current values as defaults; a
    // missing "3DRaster" is taken from an old "Raster" inside [Wk3D]. Always true.
    bool ReadFileTxt(const TLineList& StrLst);

    auto Felder() const
    {
        return std::tie(Rotation, Neigung, Streckung, ProjFaktor, Raster3D, zAchse, Darstellung, UeberWasser,
                        UnterWasser, GrenzLinie, Baugrube, HilfsLinien, Farben, Zeichnet, Abbrechen);
    }
};

// ---------------------------------------------------------------------------------------------
// Layer switches as text
// ---------------------------------------------------------------------------------------------

void SetLayerArr(TLayerArr& Layer, TLayerArr& Nummern, bool a, bool b);
// 11 characters "1"/"0" in TLayer order.
std::string LayerToStr(const TLayerArr& Arr);
// Entry i := (character i is "1") for the characters the text has (at most 11); entries beyond
// a shorter text keep their values.
void StrToLayer(std::string_view s, TLayerArr& Arr);

// ---------------------------------------------------------------------------------------------
// Helpers of the graphic window
// ---------------------------------------------------------------------------------------------

// Refreshes the plan-view paint box; installed by the graphic window while it is open.
using TPaintBoxRefresh = std::function<void()>;
void SetPaintBoxRefresh(TPaintBoxRefresh f);
// A hidden layer is switched on in GrfOpt.Layer and the paint box refreshed; a shown layer
// changes nothing.
void InvalidateLayer(TLayer Layer);

// Screen position for a small window of FormW x FormH pixels beside the world rectangle R (on a
// screen of ScreenW x ScreenH pixels whose paint box has its top-left corner at PaintBoxOrigin):
// right of R, or left of it when the window would leave the screen, vertically centred on R when
// R is lower than the window. An empty R gives a third of the screen size.
TPlPoint PosNearRect(int FormW, int FormH, int ScreenW, int ScreenH, TPlPoint PaintBoxOrigin,
                     const TRealRect& R);

// ---------------------------------------------------------------------------------------------
// [RZ-Grafik] and [BerBr-Grafik]
// ---------------------------------------------------------------------------------------------

// Time-dependent radius and lead time of the graphic dimensioning; wells only (types 1 to 3).
void SchreibeRZGrafik(TLineList& Lines, std::uint8_t BrT, const TRwTRec& RwT, const TVrlZRec& VrlZ);
void LeseRZGrafik(const TLineList& Lines, std::uint8_t BrT, TRwTRec& RwT, TVrlZRec& VrlZ);
// Single production well evaluation; installation type 7 only.
void SchreibeBerBrGrafik(TLineList& Lines, std::uint8_t BrT, const TBerBrAuswRec& Rec);
void LeseBerBrGrafik(const TLineList& Lines, std::uint8_t BrT, TBerBrAuswRec& Rec);
// The same on the globals and the installation type of Prj.
void SchreibeRZGrafik(TLineList& Lines);
void LeseRZGrafik(const TLineList& Lines);
void SchreibeBerBrGrafik(TLineList& Lines);
void LeseBerBrGrafik(const TLineList& Lines);

// ---------------------------------------------------------------------------------------------
// Globals
// ---------------------------------------------------------------------------------------------

// Names of the scene's records (grBasis holds them).
extern TGrfState& GrfState;
extern TGrfOpt& GrfOpt;
extern TWk2DOpt& Wk2DOpt;
extern TWk3DOpt& Wk3DOpt;
extern TBerBrAuswRec& GrfBerBrAusw;
extern TRwTRec& GrfRwT;
extern TVrlZRec& GrfVrlZ;

// The plan-view records of this module and of grKooSys, grWkRLst and grGruben to their start
// state (coordinate systems created anew, KooInfo, GrfState, GrfOpt, Wk2DOpt, Wk3DOpt,
// GrfBerBrAusw, GrfRwT, GrfVrlZ initialised, WkRLst with 16 fresh ranges, GrubenManager empty),
// from the current Cfg and Prj.
void ResetGrfGlobals();
