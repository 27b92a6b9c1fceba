// hgSchnitt: the drawing of the vertical soil section: a scaled cut from the ground level down to
// the lowest relevant depth with the soil layers (dotted by permeability), ground and water
// levels, aquiclude, pit, drawdown, the installation with its design heights and an NN scale at
// the right edge. Everything drawn comes from one project record in depth form (depths below the
// rest water level, positive downwards; TSp the depth of the rest water level below ground).
//
// The drawing knows no window: the section window (hgSchnittDlg) and the report writer hand in
// the canvas, the size of the drawing area, the pixel scale of fixed sizes and, for the drawdown
// map, the ranges to mark. The dots of the soil come from a generator that tests seed.
#pragma once

#include "dnTypes.h"
#include "plCanvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Fixed colours of the section.
inline constexpr TColor clMassPfeil = RGBColor(0, 0, 128);    // dimension arrows (navy)
inline constexpr TColor clKoernung = RGBColor(232, 153, 106); // dots of the soil
inline constexpr TColor clBenetzt = RGBColor(115, 137, 225);  // wetted filter part
inline constexpr TColor clHellRot = RGBColor(255, 111, 111);  // design height not reached
inline constexpr TColor clSchnittGruen = RGBColor(32, 144, 32);
// The 8 x 8 pattern of the installation body ("brBrush"): blue and black pixels.
TColor BrBrushPixel(int x, int y);

// One range of the drawdown map: its level (an NN height when the project shows NN heights,
// else a depth below the rest water level) and its colour.
struct TSchnittBereich {
    double Tiefe = cUndef;
    TColor Farbe = clBlack;
};

// A layer to draw.
struct TSchicht {
    double m = cUndef; // thickness
    double k = cUndef; // k-value
};

class TSchnittBild {
  public:
    TSchnittBild();

    // Design heights of the installation (h'vhd, h'erf, sEB, he, t0/te, wetted parts).
    bool zeigehStr = true;
    // Factors of the fixed pixel sizes (arrowheads, hatching, well bodies).
    double PixScaleX = 1;
    double PixScaleY = 1;
    // Drawdown ranges to mark in the pit, or none.
    std::optional<std::vector<TSchnittBereich>> WkRLst;
    // Width of the NN scale panel (200, or 220 above 120 pixels per inch).
    int NNPanWidth = 200;
    int mLi = 20;
    // Reference area of the dot density; 0 counts as 500000.
    double grfFlaeche = 0;
    TColor clBackgrd = clWhite;

    // The generator of the dots; Saat makes the drawing reproducible.
    void Saat(std::uint32_t s) { FZufall.seed(s); }

    // The whole section of P (depth form) on the canvas. GrafikW and GrafikH are the size of
    // the window's image (the drawing area is its width minus NNPanWidth); CanvasW and CanvasH
    // the size of the canvas drawn on, whose right edge carries the NN scale.
    void Zeichne(TPlCanvas& C, const TPrj& P, int GrafikW, int GrafikH, int CanvasW, int CanvasH);

    // Pixel row of depth z; 0 for an undefined depth or an undefined scale.
    int TiefeZuY(double z) const;

    // State of the last drawing (read by tests).
    int DrawWidth = 0;
    int DrawHeight = 0;
    int iOkG = 0;
    int iTSt = 0;
    int TxtHeight = 0;
    double hTaBr = cUndef;
    double TMax = cUndef;
    std::array<int, 7> iPos{};
    std::vector<TSchicht> Schichten;

    // The layer list of the project and the sum of its thicknesses (0 without a defined first m).
    void BaueSchichten(const TPrj& P);
    double SchichtSumme() const;

  private:
    int Zufall(int n);
    void Masspfeil(TPlCanvas& C, int x, double von, double bis, const std::string& Name, int Breite,
                   TColor Farbe);
    void HLinie(TPlCanvas& C, int x1, int x2, double z, int Breite, TColor Farbe);
    void HLinieText(TPlCanvas& C, int x1, int x2, double z, int Breite, TColor Farbe, int Lage,
                    const std::string& Text);
    void ZeichneSchicht(TPlCanvas& C, double von, double bis, double k, bool mitPfeil);
    void ZeichneSchichten(TPlCanvas& C);
    void ZeichneOkG(TPlCanvas& C);
    void ZeichneRuWSp(TPlCanvas& C);
    void ZeichneStauer(TPlCanvas& C);
    void ZeichneGrube(TPlCanvas& C);
    void ZeichneAbsenkung(TPlCanvas& C);
    void ZeichneAnlage(TPlCanvas& C);
    void ZeichneBrunnenKoerper(TPlCanvas& C, int x, int w, int yb);
    void ZeichneBrunnenWerte(TPlCanvas& C, int x, int w, int yb);
    void ZeichneSchlitzWerte(TPlCanvas& C, int w, int yb);
    void ZeichneNNSkala(TPlCanvas& C, int CanvasW);
    void ZeichneBereiche(TPlCanvas& C);
    // NN height of depth z (negated depth without ground level); cUndef when unknown.
    double NN(double z) const;

    const TPrj* FPrj = nullptr;
    int FCanvasH = 0;
    std::mt19937 FZufall;
};

// File name of the exported picture: the project's name without folder and extension followed
// by "-bodenschnitt", or "bodenschnitt" without a file name.
std::string SchnittBildName(const std::string& PrjFN);

// Bounds of a window placed beside a form (SetPos): right of it, 10 pixels apart, or left of it
// when it would pass the work area's right edge (but not left of the work area); lifted when it
// would pass the bottom.
struct TSchnittPos {
    int Left = 0;
    int Top = 0;
};
TSchnittPos SchnittPosNeben(int FrmLeft, int FrmTop, int FrmWidth, int OwnWidth, int OwnHeight, int WorkW,
                            int WorkH);
