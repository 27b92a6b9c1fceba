/*
 * Places windows on the desktop, turns window bounds and fonts into comma-separated text and back,
 * and does small colour calculations. A stored window runs from LoadFormPos through
 * StrToFormBounds to PlaceFormPos, which corrects its position for the present desktop;
 * SaveFormPos writes the matching text through FormBoundsToStr. Monitors and mouse position come
 * in as a TDesktopInfo, so placement depends on its arguments alone. The screen scale lives in
 * globals, of which the percentage is saved with the bounds.
 */
#include "cmFormPos.h"

#include "cmIniFile.h"
#include "cmMathe.h"
#include "cmString.h"

#include <algorithm>
#include <cmath>
#include <random>

// The first three values describe one scale and must agree: 168 / 96 = 1.75 = 175 %.
// ResetScreenGlobals repeats all four, so a new default belongs in both places.
int ScreenPPI = 168;
double ScreenScale = 1.75;
int ScreenScalePct = 175;
double FontFaktor = 1.0;

void ResetScreenGlobals()
{
    ScreenPPI = 168;
    ScreenScale = 1.75;
    ScreenScalePct = 175;
    FontFaktor = 1.0;
}

// 96 ppi counts as 100 %, so 120 ppi gives Scale 1.25 and 125 percent. The results go to the
// caller only; the screen globals stay as they are.
int MonitorScaleOfPPI(double ppi, double& Scale, int& Percent)
{
    Scale = ppi / 96.0;
    Percent = static_cast<int>(Round(Scale * 100.0));
    return Percent;
}

// ---------------------------------------------------------------------------------------------
// Desktop and placement
// ---------------------------------------------------------------------------------------------

namespace {

// Squared distance from p to the nearest point of r (0 inside; right and bottom edges excluded).
std::int64_t Dist2(const TPlRect& r, TPlPoint p)
{
    // The last pixel inside is hi - 1: for 0 to 100, v = 99 gives 0, v = 100 gives 1 and v = -3
    // gives 3. 64 bits keep the differences from overflowing.
    auto axis = [](std::int64_t v, std::int64_t lo, std::int64_t hi) -> std::int64_t {
        if (v < lo) return lo - v;
        if (v >= hi) return v - (hi - 1);
        return 0;
    };
    const std::int64_t dx = axis(p.X, r.Left, r.Right);
    const std::int64_t dy = axis(p.Y, r.Top, r.Bottom);
    return dx * dx + dy * dy;
}

// Squared distance between two rectangles (0 when they touch or overlap).
std::int64_t Dist2(const TPlRect& a, const TPlRect& b)
{
    auto gap = [](std::int64_t lo1, std::int64_t hi1, std::int64_t lo2, std::int64_t hi2) -> std::int64_t {
        if (hi1 <= lo2) return lo2 - hi1;
        if (hi2 <= lo1) return lo1 - hi2;
        return 0;
    };
    const std::int64_t dx = gap(a.Left, a.Right, b.Left, b.Right);
    const std::int64_t dy = gap(a.Top, a.Bottom, b.Top, b.Bottom);
    return dx * dx + dy * dy;
}

std::int64_t Overlap(const TPlRect& a, const TPlRect& b)
{
    const std::int64_t w = std::int64_t{std::min(a.Right, b.Right)} - std::max(a.Left, b.Left);
    const std::int64_t h = std::int64_t{std::min(a.Bottom, b.Bottom)} - std::max(a.Top, b.Top);
    // Both extents are tested before multiplying, since two negative ones, from rectangles apart
    // in both directions, would give a positive area.
    return (w > 0 && h > 0) ? w * h : 0;
}

} // namespace

int MonitorNearPoint(const TDesktopInfo& d, TPlPoint p)
{
    int best = -1;
    std::int64_t bestDist = 0;
    for (int i = 0; i < static_cast<int>(d.Monitors.size()); ++i) {
        const std::int64_t dist = Dist2(d.Monitors[i].Bounds, p);
        // The strict comparison keeps the first monitor when distances are equal; -1 is left only
        // for an empty list.
        if (best < 0 || dist < bestDist) {
            best = i;
            bestDist = dist;
        }
    }
    return best;
}

// The largest overlap wins. Only when no monitor overlaps r, which includes an r without extent,
// does the second pass choose the nearest one.
int MonitorNearRect(const TDesktopInfo& d, const TPlRect& r)
{
    int best = -1;
    std::int64_t bestArea = 0;
    for (int i = 0; i < static_cast<int>(d.Monitors.size()); ++i) {
        const std::int64_t a = Overlap(d.Monitors[i].Bounds, r);
        if (a > bestArea) {
            best = i;
            bestArea = a;
        }
    }
    if (best >= 0) return best;
    std::int64_t bestDist = 0;
    for (int i = 0; i < static_cast<int>(d.Monitors.size()); ++i) {
        const std::int64_t dist = Dist2(d.Monitors[i].Bounds, r);
        if (best < 0 || dist < bestDist) {
            best = i;
            bestDist = dist;
        }
    }
    return best;
}

TPlPoint PlaceFormPos(const TDesktopInfo& d, int Width, int Height, int X, int Y)
{
    const TPlPoint c = d.Cursor;
    if (d.Monitors.size() <= 1) {
        // One monitor: only the work area's extent counts, measured from the desktop origin.
        const TPlRect wa = d.Monitors.empty() ? TPlRect{} : d.Monitors[0].WorkArea;
        // The marker is replaced before the range tests, which would otherwise treat it as a
        // coordinate.
        if (X == cAmCursor) X = c.X + 5;
        if (Y == cAmCursor) Y = c.Y + 5;
        if (X < 0) X = 10;
        if (Y < 0) Y = 10;
        TPlPoint p{X, Y};
        // With a work area 1920 wide, a window of 800 at X = 1500 would end at 2300 and moves to
        // 1920 - 800 - 30 = 1090. A window too wide for that starts at 0.
        if (std::int64_t{p.X} + Width > wa.Width()) p.X = std::max(wa.Width() - Width - 30, 0);
        if (std::int64_t{p.Y} + Height > wa.Height()) p.Y = std::max(wa.Height() - Height - 10, 0);
        return p;
    }

    // Several monitors: the work area of the monitor under the mouse.
    const TPlRect r = d.Monitors[MonitorNearPoint(d, c)].WorkArea;
    if (X == cAmCursor) X = c.X + 5;
    if (X < r.Left) X = r.Left + 10;
    if (Y == cAmCursor) Y = c.Y - 15;
    // A window above the work area would hide its title bar: it starts 10 pixels below the top,
    // as a window left of the work area starts 10 pixels right of its left edge.
    if (Y < r.Top) Y = r.Top + 10;
    if (std::int64_t{X} + Width > r.Right) {
        X = r.Right - Width - 20;
        // Reached when the window is nearly as wide as the work area or wider: 1910 in an area
        // from 0 to 1920 gives -10 and so becomes 100, with the right part sticking out.
        if (X < r.Left) X = r.Left + 100;
    }
    if (std::int64_t{Y} + Height > r.Bottom) Y = (Height < r.Height()) ? r.Bottom - Height - 10 : r.Top + 10;
    return {X, Y};
}

TPlPoint FormMitte(const TPlRect& Bounds)
{
    return {Bounds.Left + Bounds.Width() / 2, Bounds.Top + Bounds.Height() / 2};
}

// ---------------------------------------------------------------------------------------------
// Stored bounds
// ---------------------------------------------------------------------------------------------

namespace {

bool FieldToInt(std::string_view field, std::int32_t& v)
{
    return TryStrToInt(TrimView(field), v);
}

} // namespace

// The order is top, left, width, height, scale, and StrToFormBounds relies on it: left 10, top 20,
// right 110, bottom 70 at 175 % give "20,10,100,50,175".
std::string FormBoundsToStr(const TPlRect& Bounds, int ScalePct)
{
    return std::to_string(Bounds.Top) + ',' + std::to_string(Bounds.Left) + ',' +
           std::to_string(Bounds.Width()) + ',' + std::to_string(Bounds.Height()) + ',' +
           std::to_string(ScalePct);
}

// Four fields are enough; a fifth, the scale, is not read. Bounds is assigned only after every
// test has passed, so a false result leaves it unchanged.
bool StrToFormBounds(std::string_view Text, TPlRect& Bounds)
{
    const std::vector<std::string> f = SplitStr(TrimView(Text), U',');
    if (f.size() < 4) return false;
    std::int32_t v[4];
    for (int i = 0; i < 4; ++i)
        if (!FieldToInt(f[i], v[i])) return false;
    // A window of no extent cannot be seen or grabbed; such a value was never written by us.
    if (v[2] < 1 || v[3] < 1) return false;
    // Added in 64 bits, because a large stored position plus the extent could exceed int before
    // the test sees it.
    const std::int64_t right = std::int64_t{v[1]} + v[2];
    const std::int64_t bottom = std::int64_t{v[0]} + v[3];
    if (right > std::numeric_limits<int>::max() || bottom > std::numeric_limits<int>::max()) return false;
    Bounds = {v[1], v[0], static_cast<int>(right), static_cast<int>(bottom)};
    return true;
}

void SaveFormPos(const TPlRect& Bounds, TMemIniFile* Ini, std::string_view Section, std::string_view Key)
{
    if (!Ini) return;
    Ini->WriteString(Section, Key, FormBoundsToStr(Bounds, ScreenScalePct));
}

bool LoadFormPos(TPlRect& Bounds, const TMemIniFile* Ini, std::string_view Section, std::string_view Key,
                 const TDesktopInfo& Desktop)
{
    if (!Ini) return false;
    const std::string text = Ini->ReadString(Section, Key, "");
    TPlRect stored;
    if (TrimView(text).empty() || !StrToFormBounds(text, stored)) return false;
    // The stored size is kept and only the position is adapted, since the monitor it was saved on
    // may be gone or smaller now.
    const TPlPoint p = PlaceFormPos(Desktop, stored.Width(), stored.Height(), stored.Left, stored.Top);
    Bounds = {p.X, p.Y, p.X + stored.Width(), p.Y + stored.Height()};
    return true;
}

// ---------------------------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------------------------

std::string FontToStr(std::string_view Name, int Style, int Size, TColor Color)
{
    // Name must not contain a comma, because StrToFont splits at each one and would read the wrong
    // fields.
    std::string s(Name);
    s += ',' + std::to_string(Style) + ',' + std::to_string(Size) + ',' + std::to_string(Color);
    return s;
}

std::string FontToStr(const TPlFont& Font)
{
    return FontToStr(Font.Name, Font.Style, Font.Size, Font.Color);
}

void StrToFont(std::string_view Text, std::string& Name, std::uint8_t& Style, int& Size, TColor& Color)
{
    const std::vector<std::string> f = SplitStr(Text, U',');
    if (f.size() < 4)
        throw EFontStrError({}, Text, "\"" + std::string(Text) + "\" ist keine gültige Schriftbeschreibung");
    std::int32_t style = 0, size = 0, color = 0;
    auto need = [&](const std::string& field, std::int32_t& v) {
        if (!FieldToInt(field, v))
            throw EFontStrError({}, Text, "\"" + field + "\" ist kein gültiger Integerwert");
    };
    need(f[1], style);
    need(f[2], size);
    need(f[3], color);
    // Nothing is assigned until all three numbers have been read, so an exception leaves the
    // caller's values intact, also the font that SetFontStr passes in directly.
    Name = f[0];
    // Only the lowest four bits are kept: 19 becomes 3.
    Style = static_cast<std::uint8_t>(style & 15);
    Size = size;
    Color = color;
}

void SetFontStr(std::string_view Text, TPlFont& Font)
{
    StrToFont(Text, Font.Name, Font.Style, Font.Size, Font.Color);
}

// ---------------------------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------------------------

void FarbeToRGB(TColor Color, int& R, int& G, int& B)
{
    // A system colour holds an index instead of channel values and has to be resolved before the
    // channels are taken.
    const TColor c = IsSysColor(Color) ? ColorToRGB(Color) : Color;
    R = GetRValue(c);
    G = GetGValue(c);
    B = GetBValue(c);
}

TColor ZufallsFarbe()
{
    // Static, so the generator is seeded once and later calls continue its sequence.
    static std::mt19937 gen{std::random_device{}()};
    std::uniform_int_distribution<int> byte(0, 255);
    const int r = byte(gen);
    const int g = byte(gen);
    const int b = byte(gen);
    return RGBColor(r, g, b);
}

double FarbAbstand(TColor C1, TColor C2)
{
    // Only the high byte is cleared; a system colour is not looked up as in FarbeToRGB. Results
    // run from 0 to about 441.7, the distance between black and white.
    if (C1 < 0) C1 &= 0xFFFFFF;
    if (C2 < 0) C2 &= 0xFFFFFF;
    const double dr = GetRValue(C1) - GetRValue(C2);
    const double dg = GetGValue(C1) - GetGValue(C2);
    const double db = GetBValue(C1) - GetBValue(C2);
    return std::sqrt(dr * dr + dg * dg + db * db);
}

int Helligkeit(TColor Color)
{
    int r, g, b;
    FarbeToRGB(Color, r, g, b);
    // The weights add up to 1.02, so the result runs from 0 for black to 260 for white, and the
    // limit of 130 in KontrastFarbe is the middle.
    return static_cast<int>(Round(0.27 * r + 0.55 * g + 0.2 * b));
}

TColor KontrastFarbe(TColor Color)
{
    if (Color < 0) Color &= 0xFFFFFF;
    // Pure red has brightness 69 and gets white, pure green has 140 and gets black; 130 itself
    // still gets white.
    return Helligkeit(Color) <= 130 ? clWhite : clBlack;
}

TColor InversFarbe(TColor Color)
{
    if (IsSysColor(Color)) Color = ColorToRGB(Color);
    const std::uint32_t u = static_cast<std::uint32_t>(Color);
    // Flips the three channel bytes and keeps the top byte, so 0x0000FF becomes 0xFFFF00. Applying
    // it twice gives a plain RGB colour back.
    return static_cast<TColor>((u & 0xFF000000u) | (~u & 0x00FFFFFFu));
}
