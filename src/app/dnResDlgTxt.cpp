/*
 * Supplies texts, positions, tones and cell painting to dialogs without needing a window of its
 * own. Most functions map a code or name to a result and answer unknown input with an empty text.
 * The tones run through one installed callback and the switch in Cfg, and the search for the
 * sibling program needs CfgIni to be loaded for its second step.
 */
#include "dnResDlgTxt.h"

#include "cmMathe.h"
#include "cmString.h"
#include "cmVCLBase.h"
#include "dnIniFile.h"
#include "dnTypes.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

int DlgFontSize = 10;

void ResetDlgGlobals()
{
    DlgFontSize = 10;
}

std::string TBHintOf(std::string_view buttonName)
{
    // The array size must match the number of entries: too many do not compile, too few leave
    // pairs with empty names at the end.
    static const std::array<std::pair<std::string_view, std::string_view>, 7> hints{{
        {"TBApply", "Speichern und schließen"},
        {"TBExit", "Schließen ohne zu speichern"},
        {"TBDruck", "Vorschau zeigen, drucken"},
        {"TBKonst", "Optionen & Konstanten"},
        {"TBNotizen", "Notizblock"},
        {"TBSchnitt", "vertikalen Schnittt zeigen"},
        {"TBSelRw", "Reichweite einstellen"},
    }};
    for (const auto& [name, hint] : hints)
        if (name == buttonName) return std::string(hint);
    return {};
}

int NotizenImgIdx(int count)
{
    return count <= 0 ? 10 : 24;
}

std::string RwArtStr(int rwArt, bool mitWeber, bool mitPrefix)
{
    switch (rwArt) {
    case 1:
    case 2: {
        // The suffix is added before the prefix, so rwArt 1 with both switches gives "Reichweite:
        // Sichardt+Weber". The switches have no effect on the other codes.
        std::string s = rwArt == 1 ? "Sichardt" : "Kussakin";
        if (mitWeber) s += "+Weber";
        if (mitPrefix) s = "Reichweite: " + s;
        return s;
    }
    case 3:
        return "Minimalreichweite";
    case 4:
        return "konstante Reichweite";
    default:
        return {};
    }
}

TPlPoint MsgPosCalc(TPlPoint p, bool formActive, int screenWorkWidth, int screenWorkHeight,
                    const TPlRect& workArea)
{
    if (!formActive) return p;
    // The real size of the box is not known here, so a share of the screen stands in for it: 1920
    // x 1080 gives 384 x 162. With workArea.Right = 1920 and p.X = 1600, r.X is 1605; 1605 + 384
    // exceeds 1920, so r.X becomes 1920 - 384 - 20 = 1516.
    const int dw = static_cast<int>(Round(0.2 * screenWorkWidth));
    const int dh = static_cast<int>(Round(0.15 * screenWorkHeight));
    TPlPoint r{p.X + 5, p.Y - 15};
    if (r.X + dw > workArea.Right) r.X = workArea.Right - dw - 20;
    if (r.Y + dh > workArea.Bottom) r.Y = workArea.Bottom - dh - 10;
    return r;
}

namespace {

// Holds the callback as a function-local static, so it exists at the first use, even when
// SetTonFunc is called while other globals are still being initialised.
TTonFunc& TonFunc()
{
    static TTonFunc f;
    return f;
}

void Ton(int hz, int ms)
{
    // The switch is read at each tone, so a changed setting takes effect at once. An empty
    // std::function would throw when called, hence the second test.
    if (Cfg.GrfAllg.mitTon && TonFunc()) TonFunc()(hz, ms);
}

} // namespace

void SetTonFunc(TTonFunc f)
{
    TonFunc() = std::move(f);
}

void Piep()
{
    Ton(750, 50);
}

void PiepHoch()
{
    Ton(2000, 50);
}

void PiepWennTon()
{
    Piep();
}

std::string PrjStatusText(int panel, int gwT, int brT, bool mitNN, bool mitEE, std::string_view fileName)
{
    switch (panel) {
    case 0:
        return " " + GwTKurzNameOf(gwT);
    case 1:
        return " " + BrTNameOf(brT);
    case 2:
        return mitNN ? "NN" : "nn";
    case 3:
        return mitEE ? "EE" : "ee";
    case 5:
        return " " + FileNameOf(fileName);
    default:
        return {};
    }
}

bool PrjStatusWrites(int what, int panel)
{
    // Panel 4 and numbers outside 0 to 5 are refused first; otherwise what = 6 would match them
    // too.
    if (panel == 4 || panel < 0 || panel > 5) return false;
    return what == 6 || what == panel;
}

void DrawGridCellOn(TPlCanvas& canvas, std::string_view text, int aRow, const TPlRect& rect,
                    TGridDrawState state)
{
    // Changes the bold bit alone, so other style bits of the canvas font survive. It has to be
    // cleared for the other rows because the canvas keeps its font from one cell to the next.
    if (aRow == 0)
        canvas.Font.Style |= fsBold;
    else
        canvas.Font.Style &= static_cast<std::uint8_t>(~fsBold);
    // Selection is tested before the fixed state, so a cell with both flags gets the selection
    // colour.
    if (state & gdSelected)
        canvas.Brush.Color = cGridSelColor;
    else if (state & gdFixed)
        canvas.Brush.Color = clBtnFace;
    else
        canvas.Brush.Color = clWindow;
    canvas.Brush.Style = bsSolid;
    canvas.Font.Color = clWindowText;
    canvas.FillRect(rect);
    canvas.TextOut(rect.Left + 6, rect.Top + 4, text);
}

bool IstFloxExe(std::string_view FileName)
{
    return GrossStr(FileNameOf(FileName)) == GrossStr(cFloxExe);
}

namespace {

// "Flox.exe" in the folder, in whatever letter case it is stored there; empty when none.
std::string FloxInOrdner(const std::string& Dir)
{
    std::string fn = PathPlusFile(Dir, cFloxExe);
    // The exact spelling is tried first, which saves reading the folder in the usual case.
    if (FileOk(fn)) return fn;
    std::error_code ec;
    // The error_code forms do not throw for a missing or unreadable folder; the loop then ends and
    // the result is empty.
    for (std::filesystem::directory_iterator it(Dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IstFloxExe(name) && FileOk(PathPlusFile(Dir, name))) return PathPlusFile(Dir, name);
    }
    return {};
}

} // namespace

std::string FloxExePfad()
{
    const std::string reg = ReadRegStr(HKEY_CURRENT_USER, "Software\\Ostrel-Software\\Flox", "Pfad");
    if (!reg.empty()) {
        // A registry folder without the program does not end the search; the folder from the
        // settings still gets its turn.
        std::string fn = FloxInOrdner(reg);
        if (!fn.empty()) return fn;
    }
    const std::string dir = CfgIni.ReadString(cIniSecOptionen, "Flox", "");
    if (dir.empty()) return {};
    return FloxInOrdner(dir);
}
