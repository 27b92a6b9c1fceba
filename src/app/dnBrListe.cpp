#include "dnBrListe.h"

#include "cmIniFile.h"
#include "cmString.h"

#include <algorithm>
#include <cmath>

namespace {

// A length field: empty means undefined.
bool LaengeAusText(std::string_view s, double& v)
{
    s = TrimView(s);
    if (s.empty()) {
        v = cUndef;
        return true;
    }
    double d = 0;
    if (!TryStrToFloat(s, d) || !std::isfinite(d)) return false;
    v = d;
    return true;
}

std::string LaengeZuText(double v)
{
    return istBad(v) ? std::string() : FloatToStr(v);
}

// Value of a section line "key=value"; false for a line without key.
bool WertDerZeile(std::string_view line, std::string_view& wert)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    wert = line.substr(eq + 1);
    return true;
}

std::size_t Trenner(std::string_view wert)
{
    return static_cast<std::size_t>(std::count(wert.begin(), wert.end(), '|'));
}

// The layout of the section: the older one when its first line has three separators and reads in
// that layout (an unreadable first line cannot tell the layout), otherwise the current one.
bool SektionIstAlt(const std::vector<std::string>& lines)
{
    std::string_view wert;
    if (lines.empty() || !WertDerZeile(lines[0], wert) || Trenner(wert) != 3) return false;
    TBrRec r;
    return BrRecAusText(wert, true, r);
}

// One line of the section. An entry with three separators is always in the older layout, since
// the current layout has at least four; entries with more follow the layout of the section.
bool LeseEintrag(std::string_view line, bool sektionAlt, TBrRec& r)
{
    std::string_view wert;
    if (!WertDerZeile(line, wert)) return false;
    const std::size_t n = Trenner(wert);
    if (n < 3) return false;
    return BrRecAusText(wert, n == 3 || sektionAlt, r);
}

} // namespace

bool BrRecAusText(std::string_view Wert, bool AltesFormat, TBrRec& Rec)
{
    const int felder = AltesFormat ? 3 : 4; // fields in front of the description
    std::string_view teil[4];
    std::string_view rest = Wert;
    for (int i = 0; i < felder; ++i) {
        const std::size_t p = rest.find('|');
        if (p == std::string_view::npos) return false;
        teil[i] = rest.substr(0, p);
        rest.remove_prefix(p + 1);
    }

    TBrRec r;
    r.Init();
    std::int32_t typ = 0;
    if (!TryStrToInt(TrimView(teil[0]), typ) || typ < 0 || typ > 255) return false;
    r.Typ = static_cast<std::uint8_t>(typ);
    if (!LaengeAusText(teil[1], r.DA) || !LaengeAusText(teil[2], r.DI)) return false;
    if (!AltesFormat && !LaengeAusText(teil[3], r.FilLen)) return false;
    r.Txt = rest;
    Rec = r;
    return true;
}

std::string BrRecZuText(const TBrRec& Rec)
{
    return std::to_string(Rec.Typ) + '|' + LaengeZuText(Rec.DA) + '|' + LaengeZuText(Rec.DI) + '|' +
           LaengeZuText(Rec.FilLen) + '|' + Rec.Txt.str();
}

bool LeseBrListe(TBrArr& BrArr, int Filter, const TMemIniFile& Ini, int* Uebersprungen)
{
    BrArr.clear();
    int skipped = 0;
    const std::vector<std::string> lines = Ini.ReadSectionValues(cBrunnenSektion);
    const bool alt = SektionIstAlt(lines);
    for (const std::string& line : lines) {
        TBrRec r;
        if (!LeseEintrag(line, alt, r)) {
            ++skipped;
            continue;
        }
        // Types 6 and 7 have no catalogue of their own.
        if (r.Typ == 6 || r.Typ == 7) continue;
        if (Filter == cAlleBrTypen || r.Typ == Filter) BrArr.push_back(r);
    }
    if (Uebersprungen) *Uebersprungen = skipped;
    return true;
}

void SchreibeBrListe(const TBrArr& BrArr, TMemIniFile& Ini)
{
    // Entries that cannot be read or are never listed, with their place among the keyed lines. Lines without
    // a key are no entries; they stay where they are.
    struct TBleibt {
        std::size_t Pos;
        std::string Wert;
    };
    std::vector<TBleibt> bleiben;
    const std::vector<std::string> lines = Ini.ReadSectionValues(cBrunnenSektion);
    const bool alt = SektionIstAlt(lines);
    std::size_t pos = 0;
    for (const std::string& line : lines) {
        std::string_view wert;
        if (!WertDerZeile(line, wert)) continue;
        TBrRec r;
        // Entries of types 6 and 7 are never listed, so no list can hold them: they stay too.
        if (!LeseEintrag(line, alt, r) || r.Typ == 6 || r.Typ == 7)
            bleiben.push_back({pos, std::string(wert)});
        ++pos;
    }

    std::vector<std::string> werte;
    werte.reserve(BrArr.size() + bleiben.size());
    for (const TBrRec& r : BrArr)
        werte.push_back(BrRecZuText(r));
    for (const TBleibt& b : bleiben)
        werte.insert(werte.begin() + static_cast<std::ptrdiff_t>(std::min(b.Pos, werte.size())), b.Wert);

    // The section keeps its place in the file; its keys are written anew.
    for (const std::string& key : Ini.ReadSection(cBrunnenSektion))
        Ini.DeleteKey(cBrunnenSektion, key);
    for (std::size_t i = 0; i < werte.size(); ++i)
        Ini.WriteString(cBrunnenSektion, std::to_string(i), werte[i]);
    if (!Ini.SectionExists(cBrunnenSektion)) Ini.EraseSection(cBrunnenSektion);
}

bool SelectBrTypWert(TBrRec& Rec, const TMemIniFile& Ini)
{
    TBrArr arr;
    LeseBrListe(arr, cAlleBrTypen, Ini);
    const auto it = std::find_if(arr.begin(), arr.end(),
                                 [&](const TBrRec& r) { return r.Typ == Rec.Typ && r.DA == Rec.DA; });
    Rec.DI = it == arr.end() ? cUndef : it->DI;
    return notBad(Rec.DI);
}
