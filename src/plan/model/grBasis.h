// grBasis: the scene of the plan view. One object, TScene, holds everything the plan view of the
// open project consists of: the object lists, the pit manager, the drawdown colour ranges, the
// graphic state and options, the coordinate systems, the results of the graphic dimensioning,
// the water-level functions with the slot constants, the drawdown map's bitmap and painting
// state, the hit list and the hooks through which the model reaches the plan-view window.
//
// The scene lives for the whole run (Scene()). The names the code has always used (BrLst,
// GrfOpt, KooSys, GrubenManager, ...) are references to its members, so a caller writes
// "BrLst->Count()" as before. ResetScene() brings all of it to the start state (tests).
//
// The nine lists BrLst ... DistLst are stored in the project file, each in its own section; the
// others are derived (rebuilt by their producers) and never stored. The project reader may
// replace any stored list by a freshly read list object (LeseListe in grObj); the old one is
// then freed with its objects.
#pragma once

#include "cmGeo.h"
#include "grGruben.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grTypes.h"
#include "grUndo.h"
#include "grWkRLst.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One entry of the hit list: an object found under the cursor (or its number label).
struct TobjInfoRec {
    TGraphicObj* Obj = nullptr;
    std::string ObjClass;       // class name of Obj; empty for none
    std::int32_t idxInLst = -1; // index in its list
    std::int32_t grId = -1;     // pit or group id
    bool isLabel = false;       // the entry stands for the object's number label
    std::string InfoTxt;        // text of the object choice

    void Init() { *this = TobjInfoRec{}; }
};
using TobjArr = std::vector<TobjInfoRec>;

// Codes of the requests to the plan-view window (message $8075 of the window).
enum TFensterCode : std::int32_t {
    fcNeuZeichnen = 0,      // repaint
    fcMausZumKreuz = 1,     // mouse back to the cross-hair point
    fcZoomZurueck = 4,      // zoom-back state
    fcLinieWeiter = 5,      // continue the well line (sent)
    fcZentrieren = 6,       // centre the view (Param 0)
    fcAktSchnitt = 7,       // active section line (Param its number)
    fcStatusZeile = 8,      // renew the status-bar panels (Param 3 or 9)
    fcNeuBerechnen = 9,     // global recalculation and refresh (Param flags, 4)
    fcSchlitzParallel = 10, // turn the slot in Param parallel to the slot direction
    fcKPntKnopf = 11,       // renew the control-point button
    fcVerteileBr = 12,      // redistribute Param wells
    fcSpuelfilter = 13      // renew the wellpoint filters
};

// How the model reaches the plan-view window. All empty while the window is closed; the model
// then draws nothing on the window and its requests go nowhere.
struct TPlanFenster {
    // The canvas of the plan-view paint box (label metrics, cross-hair and rubber bands in
    // not-xor mode) and its size in pixels.
    TPlCanvas* Canvas = nullptr;
    int Breite = 0;
    int Hoehe = 0;
    // Repaints the paint box.
    std::function<void()> Refresh;
    // A request with one of the codes above; Senden: handled before the call returns, else
    // queued. Param is a number or an object (the slot of code 10).
    std::function<void(TFensterCode Code, std::intptr_t Param, bool Senden)> Nachricht;
    // Handles the requests queued so far once (the window's event queue).
    std::function<void()> Verarbeite;
};

class TScene {
  public:
    TScene() = default;
    ~TScene();
    TScene(const TScene&) = delete;
    TScene& operator=(const TScene&) = delete;

    // Stored lists (written in this order).
    std::unique_ptr<TBrLst> BrLst;         // wells: TTBrLst, TSpBrLst or TSiBrLst by installation type
    std::unique_ptr<TDpLst> DpLst;         // dimensioning points and design values
    std::unique_ptr<TKpLst> KpLst;         // control points
    std::unique_ptr<TZpLst> ZpLst;         // time points
    std::unique_ptr<TTxtLst> TxtLst;       // texts
    std::unique_ptr<TLineLst> HlLst;       // auxiliary lines, arcs, circles
    std::unique_ptr<TLineLst> GrLst;       // pit outline
    std::unique_ptr<TSlLst> SlLst;         // section lines
    std::unique_ptr<TDistLineLst> DistLst; // distance lines (not stored for slots)

    // Derived lists.
    std::unique_ptr<TLineLst> WkGrenzeLst;        // border of the slots' effective area, plan
    std::unique_ptr<TLineLst> WkGrenzeLstSchnitt; // the same in the section
    std::unique_ptr<TLineLst> RandNassLst;        // marks of wet pit-border stretches
    std::unique_ptr<TGraphicLst> SchnittHorLst;   // section view: horizontal reference lines
    std::unique_ptr<TGraphicLst> SchnittVertLst;  // section view: vertical lines, control points
    std::unique_ptr<TGraphicLst> SchnittHlLst;    // section view: cut auxiliary objects
    std::unique_ptr<TGraphicLst> SchnittGrLst;    // section view: cut pit outline
    std::unique_ptr<TGraphicLst> SchnittBrLst;    // section view: cut wells or slots

    TGrubenManager GrubenManager;
    TWkRLst WkRLst;

    // Graphic state and options, results of the graphic dimensioning.
    TGrfState GrfState;
    TGrfOpt GrfOpt;
    TWk2DOpt Wk2DOpt;
    TWk3DOpt Wk3DOpt;
    TBerBrAuswRec GrfBerBrAusw;
    TRwTRec GrfRwT;
    TVrlZRec GrfVrlZ;

    // Coordinate systems: KooSys points to the plan or the section system (or a printer system
    // while a report draws).
    std::unique_ptr<TCoordCalc> AufsichtObj;
    std::unique_ptr<TCoordCalc> SchnittObj;
    TCoordCalc* KooSysAufsicht = nullptr;
    TCoordCalc* KooSysSchnitt = nullptr;
    TCoordCalc* KooSys = nullptr;
    TKooInfo KooInfo;

    // Water-level functions of the computation case; empty (undefined) until chosen.
    TWkFunc AbsenkFuncStat;
    TWkZeitFunc AbsenkFuncZeit;
    TWkFunc AbsenkFunc;
    // Constants of partially penetrating slots.
    double WkSiBarronL = cUndef;
    double WkSiT0 = cUndef;
    double WkSiLambda = cUndef;

    // Drawdown map: the off-screen bitmap (made on first use) and its painting state.
    std::unique_ptr<TPlBitmap> AbsenkBitmap;
    TAbsenkBild AbsenkBild;
    // The painting step of the map (one slice, progress 0 to 100); empty until chosen.
    std::function<int()> AbsenkStep;
    // A budget that StarteAbsenkBild keeps instead of measuring one (tests); 0 measures.
    std::int32_t AbsenkBudgetFest = 0;
    // The clock StarteAbsenkBild measures its slices with, in seconds (tests); empty: the steady
    // clock.
    std::function<double()> AbsenkUhr;
    // The isolines read their values from the raster computed ahead in parallel blocks (on four
    // threads or more); false: the tracer evaluates each point itself on the calling thread (the
    // same picture).
    bool AbsenkVoraus = true;
    TAbsenkRaster AbsenkRaster;

    // Objects under the cursor.
    TobjArr ObjArr;

    // True while the report writer builds pictures.
    bool FuerDruck = false;
    // Factors of the fixed pixel sizes of drawings (arrowheads, hatching, well bodies).
    TVector2 PixScale{1, 1};

    TPlanFenster Fenster;
    // The traffic-light button of the plan-view window: image index, hint and tag. Empty while
    // the window is closed (no button).
    std::function<void(int ImageIndex, const std::string& Hint, int Tag)> AmpelKnopf;
    // The cursor of the paint box: -1 hides it (while a rectangle is drawn), 0 the normal one.
    // Empty while the window is closed.
    std::function<void(int Cursor)> PaintBoxCursor;

    // Undo: the stack, the record being built or undone, the group counter of user actions.
    TUndoStack UndoStack;
    TUndoRec UndoRec;
    std::int32_t UndoGrpNr = -1;
};

// The one scene.
TScene& Scene();

// Names of the scene's members.
extern std::unique_ptr<TBrLst>& BrLst;
extern std::unique_ptr<TDpLst>& DpLst;
extern std::unique_ptr<TKpLst>& KpLst;
extern std::unique_ptr<TZpLst>& ZpLst;
extern std::unique_ptr<TTxtLst>& TxtLst;
extern std::unique_ptr<TLineLst>& HlLst;
extern std::unique_ptr<TLineLst>& GrLst;
extern std::unique_ptr<TSlLst>& SlLst;
extern std::unique_ptr<TDistLineLst>& DistLst;
extern std::unique_ptr<TLineLst>& WkGrenzeLst;
extern std::unique_ptr<TLineLst>& WkGrenzeLstSchnitt;
extern std::unique_ptr<TLineLst>& RandNassLst;
extern std::unique_ptr<TGraphicLst>& SchnittHorLst;
extern std::unique_ptr<TGraphicLst>& SchnittVertLst;
extern std::unique_ptr<TGraphicLst>& SchnittHlLst;
extern std::unique_ptr<TGraphicLst>& SchnittGrLst;
extern std::unique_ptr<TGraphicLst>& SchnittBrLst;
extern TWkFunc& AbsenkFuncStat;
extern TWkZeitFunc& AbsenkFuncZeit;
extern TWkFunc& AbsenkFunc;
extern double& WkSiBarronL;
extern double& WkSiT0;
extern double& WkSiLambda;
extern std::unique_ptr<TPlBitmap>& AbsenkBitmap;
extern TAbsenkBild& AbsenkBild;
extern TobjArr& ObjArr;
extern bool& FuerDruck;
extern TVector2& PixScale;
extern TUndoStack& UndoStack;
extern TUndoRec& UndoRec;
extern std::int32_t& UndoGrpNr;

// Obj is being freed: VergissObj, and the undo records that refer to it leave the stack.
void ObjFreigegeben(const TGraphicObj* Obj);

// Views outside the scene that show an object hear through VergissObj when it leaves its list or
// is freed (they must only compare the pointer). The id unregisters the listener.
std::map<int, std::function<void(const TGraphicObj*)>>& ObjBeobachter();
int MeldeObjBeobachter(std::function<void(const TGraphicObj*)> f);
void AbmeldeObjBeobachter(int Id);

// Appends Rec to the hit list unless its object (not nil) is listed already.
void ObjInfoHinzufuegen(const TobjInfoRec& Rec);

// Requests to the plan-view window; nothing while it is closed.
void FensterRefresh();
void FensterNachricht(TFensterCode Code, std::intptr_t Param = 0, bool Senden = false);
void FensterCursor(int Cursor);
// The window handles its queued requests once.
void FensterVerarbeite();

// A new, empty well list of the class the installation type asks for: TSpBrLst for 3 (wellpoints),
// TSiBrLst for 4 (slots), TTBrLst for deep wells (1, 2, 7) and for any other code.
std::unique_ptr<TBrLst> ErzeugeBrLst(std::uint8_t BrT);
// Replaces BrLst by a new list for the installation type (a new project).
void ErsetzeBrLst(std::uint8_t BrT);

// Creates every list of the scene, the well list by the installation type of Prj. Called once at
// start, after the settings and the project record.
void ErzeugeGrafikListen();
// Frees every list of the scene (program end); the globals become nullptr.
void FreigebenGrafikListen();
// Empties every list (the well list keeps its class), resets the list values and the pit data
// and the graphic records that belong to the drawing, and empties the undo stack (its records
// belong to the drawing that is gone). Called before a new project and before a
// sibling file is read.
void LoescheGrafik();
// The lists to their start state: freed and created anew, FuerDruck false, PixScale 1.
void ResetGrafikListen();
// The whole scene to its start state from the current Cfg and Prj (tests start here): the
// records and coordinate systems (ResetGrfGlobals), the lists (ResetGrafikListen), the
// water-level functions unset, the slot constants undefined, no map bitmap, an empty painting
// state and hit list, an empty undo stack with the group counter at -1, and no window.
void ResetScene();

// ---------------------------------------------------------------------------------------------
// Drawing, moving and the global recalculation
// ---------------------------------------------------------------------------------------------

// No object in the main lists (GrafikNichtLeer of grZeichne negated).
bool GrafikLeer();
// The whole drawing moved by Delta / rotated about DrehZ by DrehW degrees; pits recognised anew.
void VerschiebeGrafik(const TVector2& Delta);
void DreheGrafik(const TVector2& DrehZ, double DrehW);

// The global recalculation after an edit: design values, wells, points and section lines.
// True when design results changed (with mitAnzeige also a substitute radius by more than 0.001).
bool GrafikNeuBerechnen(bool mitAnzeige);
// A drawdown check is possible; stored in GrfState.AbsBerechenbar.
bool AbsenkungBerechenbar();
// The limits of the map ranges: the design drawdown (else the project's), the lower limit the
// graphic's well depth when it is undefined or not below the design drawdown.
void SetzeWkGrenzen();

// Not equal; an undefined value differs from every number but not from another undefined one.
bool Verschieden(double alt, double neu);
// Slot mode, confined aquifer, partially penetrating slots and at least one pit line.
bool UnvollkSchlitzeMitGrube();
// Slot mode: the border of the slot system's effective area in plan and, with an active section
// line, in the section, built anew when UnvollkSchlitzeMitGrube holds, else both emptied. The
// slot recalculation calls it, so the border follows every change of slots, pits and section
// lines that recalculates; editors that change pits without a recalculation call it themselves.
void ErneuereSiWkGrenze();

// The traffic light of the plan-view window.
inline constexpr int cAmpelOk = 33;
inline constexpr int cAmpelNichtOk = 31;
inline const std::string cAmpelOkHint = "Absenkung vermutlich ausreichend";
inline const std::string cAmpelNichtOkHint = "Absenkung nicht ausreichend?";
// Evaluates the checks and sets the traffic light (nothing without a button).
void AktualisiereAmpel();
void SetzeAmpel(bool BrOk, bool DpOk, bool RandOk);

// Type tests of plan-view objects.
bool IstAbsPnt(const TGraphicObj* Obj);
bool IstPunktObj(const TGraphicObj* Obj);
bool HatLabel(const TGraphicObj* Obj);
bool IstLinie(const TGraphicObj* Obj);
bool IstKreis(const TGraphicObj* Obj);
