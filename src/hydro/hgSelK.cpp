/*
 * Looks up storage coefficient rows and soil catalogue entries, and builds and checks the texts
 * shown for them, without keeping state of its own. Rows of the coefficient table count from 1,
 * and both the preselection and the takeover on OK read their values through SelPWert. Catalogue
 * entries count from 0.
 */
#include "hgSelK.h"

#include "cmMathe.h"
#include "cmString.h"

std::array<TSelPZeile, 7> SelPZeilen()
{
    return {{{"p frei min", "0,1"},
             {"p frei mittel", FloatToStr(0.2)},
             {"p frei max", "0,3"},
             {"", ""},
             {"p gesp. min", "0,0001"},
             {"p gesp. mittel", FloatToStr(0.00255)},
             {"p gesp. max", "0,005"}}};
}

int SelPVorwahl(double p)
{
    // This test has no tolerance, so p = 0.10005 misses row 1 and, with no other row near it, ends
    // at row 4.
    if (p == 0.1) return 1;
    // The tolerance is absolute: p = 0.00015 still selects row 5, whose value is 0.0001.
    for (int z : {2, 3, 5, 6, 7})
        if (GleichTol(SelPWert(z), p, 1e-4)) return z;
    return 4;
}

double SelPWert(int Zeile)
{
    if (Zeile < 1 || Zeile > 7) return cUndef;
    return StrToFloat(SelPZeilen()[static_cast<std::size_t>(Zeile - 1)].Wert);
}

bool SelPUebernimm(int Zeile, double& p)
{
    const double v = SelPWert(Zeile);
    // Row 4 and row numbers outside 1 to 7 end here and leave p as it was.
    if (istBad(v)) return false;
    if (notBad(p) && v == p) return false;
    p = v;
    return true;
}

int SucheEintrag(const TkArr& Liste, const TBodenRec& BRec, bool NachKrzBez)
{
    for (std::size_t i = 0; i < Liste.size(); ++i) {
        // The k tolerance is absolute as well: 1e-9 and 5e-9 count as equal, and the earlier entry
        // wins.
        const bool gleich =
            NachKrzBez ? Liste[i].KrzBez == BRec.KrzBez : GleichTol(Liste[i].DinK, BRec.DinK, 1e-8);
        if (gleich) return static_cast<int>(i);
    }
    return -1;
}

void Tausche(TkArr& Liste, int i, int j)
{
    const int n = static_cast<int>(Liste.size());
    if (i < 0 || j < 0 || i >= n || j >= n) return;
    std::swap(Liste[static_cast<std::size_t>(i)], Liste[static_cast<std::size_t>(j)]);
}

std::array<std::string, 4> KWertZellen(const TBodenRec& r)
{
    // An undefined k leaves both number cells empty.
    const bool k = notBad(r.DinK);
    return {r.Beschr.str(), r.KrzBez.str(), k ? FormatFloat("0.000000", r.DinK) : std::string(),
            k ? FloatToStrExp(r.DinK) : std::string()};
}

std::string SelKStatusText(int Zeile, int Anzahl)
{
    return "Zeile: " + std::to_string(Zeile) + " | " + std::to_string(Anzahl);
}

bool BodenUngleich(const TBodenRec& a, const TBodenRec& b)
{
    return MemUngleich(a, b);
}

bool EdBodenGueltig(const TBodenRec& r, TSelKResult Art)
{
    if (Art != kselAlles) return true;
    return !r.Beschr.empty() && notBad(r.DinK) && r.DinK > 0;
}

std::string OhneStrich(const std::string& s)
{
    std::string r = s;
    DeleteAll(r, "|", false);
    return r;
}
