// grKooSys: world and pixel coordinates of the plan view and of the vertical section.
//
// Every plan-view object stores world coordinates in metres (y upwards); every drawing goes to a
// paint box in pixels (y downwards). TCoordCalc is the linear transform between a world window
// (two corners) and a pixel area (width and height), optionally isometric, with a stack of earlier
// windows to go back to. Two systems exist: KooSysAufsicht (plan, isometric) and KooSysSchnitt
// (section, not isometric); KooSys names the one in use (or a printer system a report installs
// while it draws). TKooInfo keeps the visible plan window in the project file ([KooInfo]) so that
// a project reopens where it was left.
#pragma once

#include "cmGeo.h"
#include "grTypes.h"
#include "plCanvas.h"

#include <cstdint>
#include <string>
#include <vector>

class TLineList;

// The two corners of a world window.
struct TCoordRect {
    TVector2 A;
    TVector2 B;
};

class TCoordCalc {
  public:
    // World corners: FA at the pixel area's bottom-left (pixel x 0, pixel y Height), FB at its
    // top-right (pixel x Width, pixel y 0).
    TVector2 FA{0, 0};
    TVector2 FB{100, 100};
    // Windows to return to, the last pushed last.
    std::vector<TCoordRect> ZoomLst;

    TCoordCalc() = default;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Isometric() const { return FIsometric; }

    // Takes each size when it is positive, then ResetCoords(AA, AB).
    void Init(int AWidth, int AHeight, const TVector2& AA, const TVector2& AB);
    // New window A, B. A = B gives a 100 m square from A; a window of no height gets its height,
    // one of no width its width, from the aspect ratio of the pixel area.
    void ResetCoords(const TVector2& A, const TVector2& B);
    void SetA(const TVector2& A) { FA = A; }
    void SetB(const TVector2& B) { FB = B; }
    void SetIsometric(bool AIsometric);
    // The y extent follows from the x extent (FB.y stays on its side of FA.y).
    void MakeIsometric();
    bool IsRightSystem() const;

    double xPix2Coord(int x) const;
    double yPix2Coord(int y) const;
    TVector2 Pix2Coord(TPlPoint P) const;
    // Rounded to the nearest pixel (halves to even), limited to +-2^28 (room for offsets).
    int xCoord2Pix(double x) const;
    int yCoord2Pix(double y) const;
    TPlPoint Coord2Pix(const TVector2& P) const;

    // Factor > 1 shrinks the window about its centre (zoom in), < 1 widens it; 0 does nothing.
    void xScaleBy(double Factor);
    void yScaleBy(double Factor);
    void ScaleBy(double Factor);

    void StoreZoomCoords();
    void ClearZoomLst() { ZoomLst.clear(); }
    void ZoomIn(double ZoomFactor, bool Merken);
    void ZoomOut(double ZoomFactor, bool Merken);
    // Zooms to the rubber band between the pixel points P and R (pushing the current window);
    // nothing when they share their x or their y.
    void Zoom(TPlPoint P, TPlPoint R);
    bool ZoomBack();
    bool CanZoomBack() const { return !ZoomLst.empty(); }
    // The rubber band's moving corner adjusted to the aspect ratio of the pixel area.
    TPlPoint CalcZoomRect(TPlPoint Start, TPlPoint MausPos) const;
    void MoveCoords(const TVector2& Delta);
    // The largest of FA.x, FB.x, FA.y, FB.y.
    double getMaxKoo() const;
    // Scale denominators (1 : n) of the window on the canvas's device, in x and y.
    TVector2 GetScalingXY(const TPlCanvas& Canvas) const;
    // Sets the window about its centre to the scales 1 : AScaling (empties the zoom stack). A
    // scale that is not positive leaves its axis unchanged.
    void SetScalingXY(const TPlCanvas& Canvas, const TVector2& AScaling);
    void SetScaling(const TPlCanvas& Canvas, double AScaling);

  private:
    int FWidth = 1;
    int FHeight = 1;
    bool FIsometric = false;
};

// The project's record of the visible plan window and of the section view's height range.
struct TKooInfo {
    TVector2 PntA; // the plan window's corners
    TVector2 PntB;
    std::int32_t kooW = -1; // paint-box size that belonged to the window (-1 when not set)
    std::int32_t kooH = -1;
    double Sl_unten = cUndef; // lower and upper bound of the vertical section view
    double Sl_oben = cUndef;
    std::string myIniSect = "KooInfo";

    // Corners from KooSysAufsicht, sizes -1, section bounds undefined.
    void Init();
    // For the plan view: corners and paint-box size of KooSysAufsicht; for the section nothing.
    void GetValues(TgrAnsicht grState);
    // Appends "[KooInfo]" and its keys (no empty line after the block); true.
    bool WriteFileTxt(TLineList& StrLst) const;
    // Reads the block when it exists: missing corner and size keys keep the current values, a
    // missing "Sl_z1" or "Sl_z2" gives undefined. True, also when the block is missing (then
    // nothing changes). A value that is no number throws.
    bool ReadFileTxt(const TLineList& StrLst);
    // Loads the lines of the file FN and reads the block from them (a missing file throws).
    bool GetKooInfo(const std::string& FN);

    auto Felder() const
    {
        return std::tie(PntA.x, PntA.y, PntB.x, PntB.y, kooW, kooH, Sl_unten, Sl_oben, myIniSect);
    }
};

// ---------------------------------------------------------------------------------------------
// Globals
// ---------------------------------------------------------------------------------------------

// Names of the scene's members (grBasis).
extern TCoordCalc*& KooSysAufsicht; // plan view, isometric
extern TCoordCalc*& KooSysSchnitt;  // vertical section, not isometric
extern TCoordCalc*& KooSys;         // the system in use
extern TKooInfo& KooInfo;           // the project's plan window

// Creates both systems (plan isometric and current) and initialises KooInfo.
void ErzeugeKooSys();
// Frees both systems and clears the three references.
void FreigebenKooSys();
// Init of both systems with the paint-box size and the world window.
void InitKooSys(int AWidth, int AHeight, const TVector2& A, const TVector2& B);
// The section system reset to A, B and made current.
void SetSchnittKoo(const TVector2& A, const TVector2& B);
// The plan system made current.
void SetAufsichtKoo();

// Conversions through KooSys.
TVector2 Pix2Vec(TPlPoint P);
double xCoord(int x);
double yCoord(int y);
TPlPoint Vec2Pix(const TVector2& P);
int xPix(double x);
int yPix(double y);
int xPixLen(double d);   // xPix(d) - xPix(0)
int yPixLen(double d);   // yPix(0) - yPix(d)
double xCoordLen(int n); // xCoord(n) - xCoord(0)
void ResetKoo(const TVector2& A, const TVector2& B);
// Shifts the current system by Delta; not the section system.
void MoveKoo(const TVector2& Delta);

// Tick spacing of a ruler for a world length d: 2, 5 or 10 times a power of ten, with the sign
// of d; 0 for d = 0.
double TickStep(double d);
// Every n-th tick of a scale of step g is long and labelled: every 4th when 2 |g| is a power of
// ten (ticks of 0.5, 5, 50 ... are labelled at 2, 20, 200 ...), else every 5th.
int LangerStrichAlle(double g);
// The tick at v (a multiple of g) is one of the long ones.
bool IstLangerStrich(double v, double g, int n);
// v has not yet passed the end e in the direction of the step g.
bool VorEnde(double v, double g, double e);

// ---------------------------------------------------------------------------------------------
// Rulers and background grid of the paint box (through KooSys)
// ---------------------------------------------------------------------------------------------

// Horizontal ruler of a x b pixels, scrolled by c pixels, with ticks about e pixels apart: every
// tick short, every 4th or 5th long with its value as label.
void ZeichneXAchse(TPlCanvas& Canvas, int a, int b, int c, int e);
// Vertical ruler of a x b pixels, the same from the bottom edge upwards.
void ZeichneYAchse(TPlCanvas& Canvas, int a, int b, int c, int e);
// Grid marks closer than this many pixels are not drawn: they would cover the plan, and far below
// a pixel (1 m at 1 : 20000) they would cost millions of drawing calls.
inline constexpr double cGitterMinPix = 4;
// A grid of dx, dy metres is drawn in the current system: both spacings positive and at least
// cGitterMinPix pixels on the paint box.
bool GitterSichtbar(int dx, int dy);
// Dots of the given radius at every multiple of dx, dy (world metres) in a paint box of
// Breite x Hoehe pixels, in the settings' grid colour.
void ZeichneGitterPunkte(TPlCanvas& Canvas, int Breite, int Hoehe, int dx, int dy, int Radius);
// Lines over the whole paint box at the same places.
void ZeichneGitterLinien(TPlCanvas& Canvas, int Breite, int Hoehe, int dx, int dy);

// ---------------------------------------------------------------------------------------------
// Height range of the vertical section
// ---------------------------------------------------------------------------------------------

// Default lower bound: 1.075 d (GrfOpt.BrTiefe when d is undefined) rounded to one decimal in
// steps of 0.05; undefined when no depth is known.
double SchnittUnten(double d);
// The same with the given default depth of the wells in place of GrfOpt.BrTiefe.
double SchnittUnten(double d, double BrTiefe);
// Default upper bound: -0.5 - d (half a metre above the ground at depth -d); undefined for d
// undefined.
double SchnittOben(double d);
// Undefined section bounds of Info filled: the lower from the aquiclude TSt (Opt.BrTiefe when
// that is undefined), the upper from the rest water level TSp of the project.
void SetSchnittBereich(TKooInfo& Info, const TPrj& P, const TGrfOpt& Opt);
// The same on KooInfo, Prj and GrfOpt.
void SetSchnittBereich();
