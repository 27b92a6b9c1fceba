// grWkRLst: the colour ranges of the drawdown map and the two-part colour gradient they take their
// colours from.
//
// The map colours every raster cell by the range its drawdown falls into and draws one isoline per
// range value. With the ranges in depth form (index 0 the deepest, strictly decreasing), the colour
// of index i covers the drawdowns s with Range[i] < s <= Range[i-1] (index 0 everything deeper than
// Range[0]); drawdowns not above the last range (normally 0) and undefined drawdowns get the
// background colour. The ranges are computed from the design drawdown wkAbsBem and the largest
// drawdown shown wkMaxTiefe, or entered by the user in the colour-range dialog.
//
// The gradient has two parts: colours 1 -> 2 for drawdowns down to the design drawdown, colours
// 3 -> 4 for the deeper ones. It is a user setting (section "Verlauf" of the settings file) and a
// project value ([Wk-Verlauf]); the ranges are saved in [Wk-Bereiche].
#pragma once

#include "cmMathe.h"
#include "plCanvas.h"

#include <array>
#include <cstdint>
#include <vector>

class TLineList;
class TMemIniFile;

// At most this many ranges (the colour table of the gradient has this many places).
inline constexpr int cWkMaxBereiche = 32;

// The four gradient colours, indexed 1 to 4 as in the files ("Verlauf1" ... "Verlauf4").
struct TVerlauf {
    std::array<TColor, 4> Farbe{16769734, 7683595, 13233857, 1196807};

    TColor& operator[](int i) { return Farbe.at(static_cast<std::size_t>(i - 1)); }
    const TColor& operator[](int i) const { return Farbe.at(static_cast<std::size_t>(i - 1)); }
    friend bool operator==(const TVerlauf&, const TVerlauf&) = default;
};

// The default gradient: light blue, dark blue, light green, dark green.
void InitVerlauf(TVerlauf& V);
// "Verlauf1" ... "Verlauf4" of the settings section "Verlauf", the current colours as defaults.
void LeseVerlauf(TVerlauf& V, const TMemIniFile& Ini);
void SchreibeVerlauf(const TVerlauf& V, TMemIniFile& Ini);
// The same on the settings file CfgIni.
void LeseVerlauf(TVerlauf& V);
void SchreibeVerlauf(const TVerlauf& V);

// The n row colours of a vertical gradient from Clr1 (row 0, exactly) towards Clr2: per channel a
// running sum advanced by (Clr2 - Clr1)/n per row, each row taking the nearest integers. System
// colours are resolved first; the results are RGB colours.
std::vector<TColor> VerlaufZeilen(int n, TColor Clr1, TColor Clr2);
// Fills R row by row with that gradient (|R.Bottom - R.Top| rows from R.Top on).
void ZeichneVerlauf(TPlCanvas& Canvas, const TPlRect& R, TColor Clr1, TColor Clr2);

// One range: a drawdown in m (an NN height while the list is in NN form) and its colour.
struct TWkRange {
    double Range = cUndef;
    TColor Color = 0;

    // Range undefined, Color the settings' background colour.
    void Init();
};

using TWkFarben = std::array<TColor, cWkMaxBereiche>;

class TWkRLst {
  public:
    std::vector<TWkRange> Arr;      // the ranges, index 0 the deepest
    bool UserIso = false;           // the range values were entered by the user
    bool UserClr = false;           // the colours were chosen by the user
    bool Runden = true;             // computed values are rounded to multiples of 0.05
    TVerlauf Verlauf;               // colour gradient
    bool MarkAbsBem = false;        // the design drawdown is marked (own colour and pen)
    bool GleichVert = false;        // ranges evenly spaced from wkMaxTiefe to 0
    TColor AbsBemClr = 0;           // colour of the design drawdown
    std::int32_t AbsBemStift = 1;   // pen width of the design drawdown's isoline
    std::int32_t IsoLinieStift = 1; // pen width of the isolines
    bool IstNN = false;             // Arr and wkMaxTiefe hold NN heights instead of drawdowns
    double wkMaxTiefe = cUndef;     // largest drawdown shown (the deepest range)
    double wkAbsBem = cUndef;       // the design drawdown (always a depth; not saved)
    std::int32_t PBoxHeight = 1000; // height in pixels of the gradient used to pick colours

    // An empty list with the plain defaults above; Init takes the settings' values.
    TWkRLst() = default;

    // Defaults with the settings' colours, pens and gradient; keeps the number of entries.
    void Init();
    // Anz entries (at most cWkMaxBereiche), each TWkRange::Init.
    void InitLst(int Anz);
    int Count() const { return static_cast<int>(Arr.size()); }

    // Entries out of range: GetRange gives cUndef, GetColor the background colour, the setters
    // do nothing.
    double GetRange(int Index) const;
    void SetRange(int Index, double Range);
    TColor GetColor(int Index) const;
    void SetColor(int Index, TColor Color);
    void GetRangeAndColor(int Index, double& Range, TColor& Farbe) const;
    double GetRangeNN(int Index) const;
    // Colour of a depth read from the two-part gradient split at Teiler (0..1 from the top).
    TColor GetColor(double Teiler, double Tiefe) const;

    // The NN height of a water level lowered by z when the project shows heights; else z. Its own
    // inverse.
    double FilterNN(double z) const;
    void SetToNN();
    void SetToStnd();

    // First index i with Range[i] below Absenk by more than 1e-10; Count when there is none.
    int GetIndex(double Absenk) const;
    // First index whose Range equals Grenze within 1e-12; -1 when none.
    int GetIndexExakt(double Grenze) const;
    // Colour of a drawdown; the settings' background colour when it is not above the last range.
    TColor GetAbsenkClr(double Absenk) const;

    // Range values computed from wkAbsBem and wkMaxTiefe (Anz < 1 means 16; without argument the
    // current number).
    void CalcRanges(int Anz);
    void CalcRanges() { CalcRanges(Count()); }
    void Calculate(int Anz);
    void Calculate() { Calculate(Count()); }
    void CalcColors();
    // The colour of every range from the gradient painted Hoehe rows high.
    void BerechneVerlauf(double Teiler, int Hoehe, TWkFarben& Farben) const;
    // Colour of one depth for the dialog's preview.
    TColor TiefeZuFarbe(double Tiefe);
    // In the isoline style with MarkAbsBem: the entry equal to the design drawdown gets AbsBemClr.
    void setAbsZielClr();
    // The first entry not above wkAbsBem becomes wkAbsBem in the settings' colour of the target.
    void AbsBemEinpassen();
    // Strictly decreasing in depth form, increasing in NN form; true for fewer than 2 entries.
    bool CheckRanges() const;
    // 1: not UserIso; 2: not UserClr; 3: neither; any other value: true.
    bool istBerechnet(int Was) const;
    bool istEinfarbig() const;

    // Appends [Wk-Bereiche] and [Wk-Verlauf], each followed by an empty line.
    void WriteFileTxt(TLineList& StrLst) const;
    // Reads [Wk-Verlauf] (without it the gradient comes from the settings file) and [Wk-Bereiche];
    // false, with only the gradient changed, when [Wk-Bereiche] is missing. The number of ranges
    // is kept to 1..cWkMaxBereiche. A value that is no number throws.
    bool ReadFileTxt(const TLineList& StrLst);

  private:
    std::vector<TColor> VerlaufSpalte(double Teiler, int Hoehe) const;
    TColor FarbeInSpalte(const std::vector<TColor>& Spalte, double Tiefe) const;
    double RundeBereich(double v) const;
};

extern TWkRLst& WkRLst; // a member of the scene (grBasis)
