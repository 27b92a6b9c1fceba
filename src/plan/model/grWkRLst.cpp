/*
 * Holds the drawdown ranges of the map, each a limit with a colour, computes them from wkMaxTiefe
 * and wkAbsBem and stores them as text. Calculate first sets the limits in CalcRanges and then
 * lets CalcColors paint the four gradient colours into a column of pixels and pick one colour per
 * limit. IstNN tells whether the limits and wkMaxTiefe are currently converted by FilterNN;
 * wkAbsBem is not converted. UserIso and UserClr mark entered values and decide whether single
 * ranges are written to the file.
 */
#include "grWkRLst.h"

#include "cmFormPos.h"
#include "cmIniFile.h"
#include "dnFile0.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grTypes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const char* const cVerlaufSektion = "Verlauf";

// The same keys, Verlauf1 to Verlauf4, serve the ini file and the text block, so changing them
// cuts off stored gradients in both.
std::string VerlaufKey(int i)
{
    return "Verlauf" + std::to_string(i);
}

// Paints n rows of the gradient Clr1 -> Clr2 into Spalte from row Oben on: per channel a running
// sum that starts at Clr1 and advances by (Clr2 - Clr1)/n per row; every row takes the nearest
// integers. Rows outside Spalte are not kept (those above it are skipped by one product).
void MaleVerlauf(std::vector<TColor>& Spalte, std::int64_t Oben, std::int64_t n, TColor Clr1, TColor Clr2)
{
    const std::int64_t Hoehe = static_cast<std::int64_t>(Spalte.size());
    const std::int64_t von = std::max<std::int64_t>(Oben, 0);
    const std::int64_t bis = std::min<std::int64_t>(Oben + n, Hoehe);
    // Also keeps the division by n below away from zero.
    if (n <= 0 || von >= bis) return;
    int r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
    FarbeToRGB(Clr1, r1, g1, b1);
    FarbeToRGB(Clr2, r2, g2, b2);
    const double nd = static_cast<double>(n);
    // The last row stays one step short of Clr2: a channel going from 0 to 100 over 4 rows gives
    // 0, 25, 50, 75.
    const double dr = (r2 - r1) / nd, dg = (g2 - g1) / nd, db = (b2 - b1) / nd;
    // Rows cut off at the top still count for the colour: with Oben = -3 the first visible row
    // starts three steps into the gradient.
    const double k0 = static_cast<double>(von - Oben);
    double r = r1 + k0 * dr, g = g1 + k0 * dg, b = b1 + k0 * db;
    for (std::int64_t y = von; y < bis; ++y) {
        Spalte[static_cast<std::size_t>(y)] =
            RGBColor(static_cast<int>(Round(r)), static_cast<int>(Round(g)), static_cast<int>(Round(b)));
        r += dr;
        g += dg;
        b += db;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Gradient
// ---------------------------------------------------------------------------------------------

void InitVerlauf(TVerlauf& V)
{
    V = TVerlauf{};
}

void LeseVerlauf(TVerlauf& V, const TMemIniFile& Ini)
{
    // The present V[i] serves as the default, so V must hold valid colours before the call; a
    // missing key leaves its colour unchanged.
    for (int i = 1; i <= 4; ++i)
        V[i] = Ini.ReadInteger(cVerlaufSektion, VerlaufKey(i), V[i]);
}

void SchreibeVerlauf(const TVerlauf& V, TMemIniFile& Ini)
{
    for (int i = 1; i <= 4; ++i)
        Ini.WriteInteger(cVerlaufSektion, VerlaufKey(i), V[i]);
}

void LeseVerlauf(TVerlauf& V)
{
    LeseVerlauf(V, CfgIni);
}

void SchreibeVerlauf(const TVerlauf& V)
{
    SchreibeVerlauf(V, CfgIni);
}

std::vector<TColor> VerlaufZeilen(int n, TColor Clr1, TColor Clr2)
{
    // A negative n gives an empty column.
    std::vector<TColor> Zeilen(static_cast<std::size_t>(std::max(n, 0)), 0);
    MaleVerlauf(Zeilen, 0, n, Clr1, Clr2);
    return Zeilen;
}

void ZeichneVerlauf(TPlCanvas& Canvas, const TPlRect& R, TColor Clr1, TColor Clr2)
{
    const int n = std::abs(R.Bottom - R.Top);
    const std::vector<TColor> Zeilen = VerlaufZeilen(n, Clr1, Clr2);
    for (int k = 0; k < n; ++k) {
        Canvas.Brush.Color = Zeilen[static_cast<std::size_t>(k)];
        Canvas.Pen.Color = Zeilen[static_cast<std::size_t>(k)];
        // One rectangle per row, one pixel high, since the lower edge is the top of the next row.
        Canvas.FillRect({R.Left, R.Top + k, R.Right, R.Top + k + 1});
    }
}

// ---------------------------------------------------------------------------------------------
// Ranges
// ---------------------------------------------------------------------------------------------

void TWkRange::Init()
{
    Range = cUndef;
    Color = Cfg.Farben.Hintergrund;
}

void TWkRLst::Init()
{
    // The number of ranges survives the reset; their limits and colours do not, because InitLst
    // builds new entries.
    const int n = Count();
    UserIso = false;
    UserClr = false;
    Runden = true;
    // Start colours first, since LeseVerlauf replaces only those found in the configuration.
    InitVerlauf(Verlauf);
    LeseVerlauf(Verlauf);
    MarkAbsBem = Cfg.GrfAllg.MarkhAbs;
    GleichVert = false;
    AbsBemClr = Cfg.Farben.AbsZiel;
    AbsBemStift = Cfg.Stift.AbsZiel;
    IsoLinieStift = Cfg.Stift.IsoLinie;
    IstNN = false;
    wkMaxTiefe = cUndef;
    wkAbsBem = cUndef;
    PBoxHeight = 1000;
    InitLst(n);
}

void TWkRLst::InitLst(int Anz)
{
    // Limits the count to 0 .. cWkMaxBereiche and drops all former entries, even when the count
    // stays the same.
    Arr.assign(static_cast<std::size_t>(std::clamp(Anz, 0, cWkMaxBereiche)), TWkRange{});
    for (TWkRange& r : Arr)
        r.Init();
}

// An index outside the list gives cUndef here and the background colour in GetColor; the setters
// ignore it. Callers thus need no range check of their own.
double TWkRLst::GetRange(int Index) const
{
    if (Index < 0 || Index >= Count()) return cUndef;
    return Arr[static_cast<std::size_t>(Index)].Range;
}

void TWkRLst::SetRange(int Index, double Range)
{
    if (Index < 0 || Index >= Count()) return;
    Arr[static_cast<std::size_t>(Index)].Range = Range;
}

TColor TWkRLst::GetColor(int Index) const
{
    if (Index < 0 || Index >= Count()) return Cfg.Farben.Hintergrund;
    return Arr[static_cast<std::size_t>(Index)].Color;
}

void TWkRLst::SetColor(int Index, TColor Color)
{
    if (Index < 0 || Index >= Count()) return;
    Arr[static_cast<std::size_t>(Index)].Color = Color;
}

void TWkRLst::GetRangeAndColor(int Index, double& Range, TColor& Farbe) const
{
    Range = GetRange(Index);
    Farbe = GetColor(Index);
}

double TWkRLst::GetRangeNN(int Index) const
{
    return FilterNN(GetRange(Index));
}

double TWkRLst::FilterNN(double z) const
{
    return Prj.FilterNN(z);
}

// SetToNN and SetToStnd run the same FilterNN and differ only in the flag, so they rely on
// FilterNN being its own inverse. Neither tests IstNN: a second call in a row would convert the
// values again.
void TWkRLst::SetToNN()
{
    for (TWkRange& r : Arr)
        r.Range = FilterNN(r.Range);
    wkMaxTiefe = FilterNN(wkMaxTiefe);
    IstNN = true;
}

void TWkRLst::SetToStnd()
{
    for (TWkRange& r : Arr)
        r.Range = FilterNN(r.Range);
    wkMaxTiefe = FilterNN(wkMaxTiefe);
    IstNN = false;
}

// Finds the first limit below Absenk, which presumes limits that fall with the index. With 4, 2, 0
// a drawdown of 3 gives 1, and -1 gives 3, the count, meaning none.
int TWkRLst::GetIndex(double Absenk) const
{
    for (int i = 0; i < Count(); ++i)
        if (GroesserTol(Absenk, GetRange(i), 1e-10)) return i;
    return Count();
}

// Unlike GetIndex it reports a miss with -1, so the two results need different tests.
int TWkRLst::GetIndexExakt(double Grenze) const
{
    for (int i = 0; i < Count(); ++i)
        if (GleichExakt(GetRange(i), Grenze)) return i;
    return -1;
}

TColor TWkRLst::GetAbsenkClr(double Absenk) const
{
    const int i = GetIndex(Absenk);
    if (i >= Count()) return Cfg.Farben.Hintergrund;
    return GetColor(i);
}

double TWkRLst::RundeBereich(double v) const
{
    return Runden ? RoundTo5(v, 2) : v;
}

void TWkRLst::CalcRanges(int Anz)
{
    if (Anz < 1) Anz = 16;
    Anz = std::min(Anz, cWkMaxBereiche);
    // Entries are rebuilt only when the count changes; otherwise the colours stay until CalcColors
    // runs.
    if (Count() != Anz) InitLst(Anz);
    // A value computed from an undefined input stays undefined.
    const auto Quot = [](double a, double b) { return notBad2(a, b) ? a / b : cUndef; };
    const auto Diff = [](double a, double b) { return notBad2(a, b) ? a - b : cUndef; };
    // Every limit is computed from Start and not from its neighbour, so the rounding of one does
    // not add up in the next.
    const auto Schritt = [&](double Start, int j, double d) {
        return notBad2(Start, d) ? RundeBereich(Start - j * d) : cUndef;
    };

    if (GleichVert) {
        // Handled apart because the equal spacing divides by Anz - 1.
        if (Anz == 1)
            SetRange(0, Quot(wkAbsBem, 2));
        else {
            // For a depth of 6 and 4 ranges d is 2, and the limits before rounding are 6, 4, 2, 0.
            const double d = Quot(wkMaxTiefe, Anz - 1);
            SetRange(0, wkMaxTiefe);
            for (int j = 1; j < Anz; ++j)
                SetRange(j, Schritt(wkMaxTiefe, j, d));
        }
        if (MarkAbsBem) AbsBemEinpassen();
    }
    else if (Anz == 1) {
        SetRange(0, wkAbsBem);
        CalcColors();
    }
    else if (Anz == 2) {
        SetRange(0, wkAbsBem);
        SetRange(1, Quot(wkAbsBem, 2));
        CalcColors();
    }
    else {
        // The design drawdown sits in the middle; b ranges lie between the deepest value and it,
        // e between it and 0.
        const int i0 = Anz % 2 == 1 ? Anz / 2 : (Anz - 1) / 2;
        // Three places are fixed: the first, i0 and the last. For Anz = 16, i0 is 7, b is 6 and e
        // is 7, together 6 + 7 + 3 = 16. For Anz = 5 with depths 10 and 4 the steps are 3 and 2,
        // giving 10, 7, 4, 2, 0.
        const int b = i0 - 1;
        const int e = Anz - b - 3;
        const double Oben = Diff(wkMaxTiefe, wkAbsBem);
        double d1 = Quot(Oben, b + 1);
        if (notBad(d1) && d1 < 0.05) {
            // Asks whether b steps of 0.05 fit into Oben. With b = 6, 0.32 gives a step of about
            // 0.046 and is raised to 0.05, as 0.30 still fits; 0.28 does not leave room, so
            // rounding is switched off and the small step kept. Runden is a member and stays off
            // for later calls. The lower half below works the same way.
            if (Oben * 10000 > b * 500)
                d1 = 0.05;
            else
                Runden = false;
        }
        double d2 = Quot(wkAbsBem, e + 1);
        if (notBad(d2) && d2 < 0.05) {
            if (wkAbsBem * 10000 > e * 500)
                d2 = 0.05;
            else
                Runden = false;
        }
        // The three fixed limits are entered unrounded, so wkAbsBem can later be found by exact
        // comparison.
        SetRange(0, wkMaxTiefe);
        SetRange(i0, wkAbsBem);
        SetRange(Anz - 1, 0);
        for (int j = 1; j < i0; ++j)
            SetRange(j, Schritt(wkMaxTiefe, j, d1));
        for (int k = i0 + 1; k < Anz - 1; ++k)
            SetRange(k, Schritt(wkAbsBem, k - i0, d2));
    }
    // The limits have just been computed from unconverted depths and replace any entered ones.
    IstNN = false;
    UserIso = false;
}

void TWkRLst::Calculate(int Anz)
{
    CalcRanges(Anz == 0 ? 16 : Anz);
    // Colours depend on the position of each limit, so they follow the limits.
    CalcColors();
}

void TWkRLst::CalcColors()
{
    if (Count() == 1) {
        SetColor(0, MarkAbsBem ? AbsBemClr : Verlauf[3]);
        return;
    }
    if (istEinfarbig()) {
        for (TWkRange& r : Arr)
            r.Color = Verlauf[1];
    }
    else {
        // The share of the column given to the first colour pair: 4 of 10 gives 0.4.
        const double Teiler = notBad2(wkAbsBem, wkMaxTiefe) ? wkAbsBem / wkMaxTiefe : cUndef;
        TWkFarben Farben{};
        BerechneVerlauf(Teiler, PBoxHeight, Farben);
        for (int i = 0; i < Count() && i < cWkMaxBereiche; ++i)
            SetColor(i, Farben[static_cast<std::size_t>(i)]);
        UserClr = false;
    }
    // Runs last, so the mark of the design drawdown replaces the gradient colour.
    setAbsZielClr();
}

std::vector<TColor> TWkRLst::VerlaufSpalte(double Teiler, int Hoehe) const
{
    // One column of the painted gradient: colours 1 -> 2 from row 0 over t rows, colours 3 -> 4
    // from row t over |Hoehe - t| rows, t = Teiler * Hoehe rounded.
    std::vector<TColor> Spalte(static_cast<std::size_t>(std::max(Hoehe, 0)), 0);
    if (Hoehe <= 0) return Spalte;
    // An undefined Teiler puts the boundary at row 0, and colours 3 -> 4 fill the whole column.
    // With 0.4 and 1000 rows, colours 1 -> 2 take rows 0 to 399 and colours 3 -> 4 the rest.
    const double tf = istBad(Teiler) ? 0.0 : Teiler * Hoehe;
    // The clamp keeps huge or infinite products within the 64-bit range before rounding.
    const std::int64_t t = Round(std::clamp(tf, -1e15, 1e15));
    MaleVerlauf(Spalte, 0, t < 0 ? -t : t, Verlauf[1], Verlauf[2]);
    MaleVerlauf(Spalte, t, Hoehe > t ? Hoehe - t : t - Hoehe, Verlauf[3], Verlauf[4]);
    return Spalte;
}

TColor TWkRLst::FarbeInSpalte(const std::vector<TColor>& Spalte, double Tiefe) const
{
    const int Hoehe = static_cast<int>(Spalte.size());
    if (Hoehe == 0 || istBad(Tiefe) || istBad(wkMaxTiefe) || wkMaxTiefe == 0) return Cfg.Farben.Hintergrund;
    // Depth 4 of 10 on 1000 rows is row 400; depth 10 itself gives 1000 and is clamped to the last
    // row, 999.
    const double q = Tiefe / wkMaxTiefe * Hoehe;
    if (!std::isfinite(q)) return Cfg.Farben.Hintergrund;
    // A depth outside 0 .. wkMaxTiefe takes the colour of the nearer end of the gradient.
    const std::int64_t y = std::clamp<std::int64_t>(Round(q), 0, Hoehe - 1);
    return Spalte[static_cast<std::size_t>(y)];
}

void TWkRLst::BerechneVerlauf(double Teiler, int Hoehe, TWkFarben& Farben) const
{
    Farben.fill(0);
    // The column is painted once for all ranges, whereas GetColor with Teiler and Tiefe paints a
    // new one on each call.
    const std::vector<TColor> Spalte = VerlaufSpalte(Teiler, Hoehe);
    for (int i = 0; i < Count() && i < cWkMaxBereiche; ++i) {
        const double v = IstNN ? FilterNN(GetRange(i)) : GetRange(i);
        Farben[static_cast<std::size_t>(i)] = FarbeInSpalte(Spalte, v);
    }
}

TColor TWkRLst::GetColor(double Teiler, double Tiefe) const
{
    const std::vector<TColor> Spalte = VerlaufSpalte(Teiler, PBoxHeight);
    return FarbeInSpalte(Spalte, IstNN ? FilterNN(Tiefe) : Tiefe);
}

TColor TWkRLst::TiefeZuFarbe(double Tiefe)
{
    // m is read before SetToStnd changes wkMaxTiefe and is converted separately below. The list
    // itself is switched too, because GetColor works with the member wkMaxTiefe.
    double m = wkMaxTiefe;
    if (IstNN) {
        Tiefe = Prj.FilterNN(Tiefe);
        m = Prj.FilterNN(m);
        SetToStnd();
    }
    TColor c;
    if (Tiefe == wkAbsBem && MarkAbsBem)
        c = AbsBemClr;
    else
        c = GetColor(notBad2(wkAbsBem, m) ? wkAbsBem / m : cUndef, Tiefe);
    // The state on return follows Prj.Opt.mitNN: with it set, the limits are left converted.
    if (Prj.Opt.mitNN && !IstNN) SetToNN();
    return c;
}

void TWkRLst::setAbsZielClr()
{
    if (Wk2DOpt.WkStil != msIsoGrf || !MarkAbsBem) return;
    // wkAbsBem is never converted by SetToNN, so it has to be brought into the form of the limits
    // before the search.
    const int i = GetIndexExakt(IstNN ? FilterNN(wkAbsBem) : wkAbsBem);
    if (i >= 0) SetColor(i, AbsBemClr);
}

// Replaces the first limit that is not above wkAbsBem, so the falling order holds: 6, 4, 2, 0 with
// 3 becomes 6, 4, 3, 0.
void TWkRLst::AbsBemEinpassen()
{
    for (int i = 0; i < Count(); ++i)
        if (!(GetRange(i) > wkAbsBem)) {
            SetRange(i, wkAbsBem);
            SetColor(i, Cfg.Farben.AbsZiel);
            return;
        }
}

bool TWkRLst::CheckRanges() const
{
    if (Count() < 2) return true;
    for (int i = 1; i < Count(); ++i) {
        const double vor = GetRange(i - 1), v = GetRange(i);
        // Converted limits must rise and unconverted ones must fall; equal neighbours fail in both
        // cases.
        if (IstNN ? !(v > vor) : !(v < vor)) return false;
    }
    return true;
}

// Was selects the question: 1 the limits, 2 the colours, 3 both; another value counts as computed.
bool TWkRLst::istBerechnet(int Was) const
{
    switch (Was) {
    case 1:
        return !UserIso;
    case 2:
        return !UserClr;
    case 3:
        return !UserIso && !UserClr;
    default:
        return true;
    }
}

bool TWkRLst::istEinfarbig() const
{
    return Verlauf[1] == Verlauf[2] && Verlauf[2] == Verlauf[3] && Verlauf[3] == Verlauf[4];
}

void TWkRLst::WriteFileTxt(TLineList& StrLst) const
{
    StrLst.Add("[Wk-Bereiche]");
    WriteBool(StrLst, "Editiert", UserIso);
    WriteBool(StrLst, "Farben", UserClr);
    WriteBool(StrLst, "Runden", Runden);
    WriteExt(StrLst, "Anzahl", Count());
    WriteBool(StrLst, "MarkhAbs", MarkAbsBem);
    WriteBool(StrLst, "Gleichverteilt", GleichVert);
    WriteInt(StrLst, "clrhAbs", AbsBemClr);
    WriteInt(StrLst, "hAbsWidth", AbsBemStift);
    WriteInt(StrLst, "IsoWidth", IsoLinieStift);
    WriteExt(StrLst, "MaxTiefe", wkMaxTiefe);
    // Computed ranges are not stored, only their count and inputs. After reading such a file the
    // entries hold their start values until they are calculated.
    if (UserIso || UserClr)
        for (int i = 0; i < Count(); ++i) {
            WriteExt(StrLst, "Bereich" + std::to_string(i), GetRange(i));
            WriteInt(StrLst, "Farbe" + std::to_string(i), GetColor(i));
        }
    StrLst.Add("");
    StrLst.Add("[Wk-Verlauf]");
    for (int i = 1; i <= 4; ++i)
        WriteInt(StrLst, VerlaufKey(i), Verlauf[i]);
    StrLst.Add("");
}

bool TWkRLst::ReadFileTxt(const TLineList& StrLst)
{
    TLineList B;
    // Read into a copy, so that a value that is no number leaves the list as it was.
    TWkRLst Neu = *this;
    if (ReadTxtBlock("Wk-Verlauf", StrLst, B)) {
        for (int i = 1; i <= 4; ++i)
            Neu.Verlauf[i] = ReadInt(B, VerlaufKey(i), Neu.Verlauf[i]);
    }
    else
        LeseVerlauf(Neu.Verlauf);
    if (!ReadTxtBlock("Wk-Bereiche", StrLst, B)) {
        *this = Neu;
        // False reports the missing range block only; the gradient found above has already been
        // taken over.
        return false;
    }
    // Older files call the switch of entered ranges "Bereiche".
    Neu.UserIso = B.FindKey("Editiert", false) >= 0 ? ReadBool(B, "Editiert", UserIso)
                                                    : ReadBool(B, "Bereiche", UserIso);
    // Here and below, the list's present value is the default for a missing key.
    Neu.UserClr = ReadBool(B, "Farben", UserClr);
    Neu.Runden = ReadBool(B, "Runden", Runden);
    int n = ReadInt(B, "Anzahl", 16);
    if (n < 1) n = 16;
    n = std::min(n, cWkMaxBereiche);
    Neu.MarkAbsBem = ReadBool(B, "MarkhAbs", MarkAbsBem);
    // Entered limits rule out equal spacing, whatever the file says.
    Neu.GleichVert = Neu.UserIso ? false : ReadBool(B, "Gleichverteilt", GleichVert);
    Neu.AbsBemClr = ReadInt(B, "clrhAbs", AbsBemClr);
    Neu.AbsBemStift = ReadInt(B, "hAbsWidth", AbsBemStift);
    Neu.IsoLinieStift = ReadInt(B, "IsoWidth", IsoLinieStift);
    Neu.wkMaxTiefe = ReadExt(B, "MaxTiefe", wkMaxTiefe);
    // Must come before the loop, because SetRange and SetColor ignore an index beyond the count.
    Neu.InitLst(n);
    if (Neu.UserIso || Neu.UserClr)
        for (int j = 0; j < n; ++j) {
            Neu.SetRange(j, ReadExt(B, "Bereich" + std::to_string(j), 0));
            // A system colour (negative) cannot be shown in the map: black.
            const TColor c = ReadInt(B, "Farbe" + std::to_string(j), 0);
            Neu.SetColor(j, c < 0 ? clBlack : c);
        }
    *this = Neu;
    return true;
}
