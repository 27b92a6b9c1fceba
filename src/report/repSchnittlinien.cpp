/*
 * Writes the section-line and time-point chapters into the report pages that are already open. The
 * first prints a site plan, then for each line its title, picture and, where switched on, the
 * control-point table; the second prints a plan, the point list and time tables with up to seven
 * points side by side. The data come from the shared lists SlLst and ZpLst, and levels pass
 * through Prj.FilterNN before they are printed, with "-" for undefined ones. Tables change the
 * column layout, so the standard columns are set again after them.
 */
#include "repSchnittlinien.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnMathe.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grWStndZp.h"
#include "rep0.h"
#include "repBilder.h"
#include "repTabellen.h"
#include "repVDim.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

TGdiPages& Pages()
{
    return repOffeneSeiten();
}

// Delphi's %f: fixed with two decimals.
std::string F2(double x)
{
    return FloatToStrF(x, ffFixed, 18, 2);
}

// Nr counts from 0, the printed name from 1: Nr 0 gives "1-1".
std::string SlNrStr(int Nr)
{
    const std::string n = std::to_string(Nr + 1);
    return n + "-" + n;
}

// The printed level of a depth, "-" when undefined.
std::string Niveau(double z, std::string_view Muster)
{
    const double v = Prj.FilterNN(z);
    return (istBad(v) || !std::isfinite(v)) ? std::string("-") : FloatToStrLike(Muster, v);
}

bool Ganz(double v)
{
    // Infinity equals its own floor, so without the finite test it would count as whole.
    return std::isfinite(v) && v == std::floor(v);
}

} // namespace

// GwT 2 and 3 take the "Entspannung" wording, other values "Absenkung". Form 1 is the long word, 3
// the abbreviation; any other Form gives an empty text.
std::string AbsTxt(int GwT, int Form)
{
    const bool gesp = GwT == 2 || GwT == 3;
    if (Form == 1) return gesp ? "Entspannung" : "Absenkung";
    if (Form == 3) return gesp ? "Entsp." : "Abs.";
    return "";
}

std::string SlTitel(int Nr)
{
    const bool frei = Prj.GwL.istUngesp();
    const std::string name = SlNrStr(Nr);
    std::string t;
    if (!SlLst || !SlLst->SlZeitlich) {
        t = repTxt(frei ? "Absenkung entlang von Schnittlinie %s"
                        : "Entspannung entlang von Schnittlinie %s");
        ReplaceAll(t, "%s", name);
        if (Prj.Opt.BrT != 4) t += " " + repTxt("im Beharrungszustand");
        return t;
    }
    const bool std = Prj.Opt.tInStd;
    // The times are kept in days; the factor applies to start, end and step alike, so day 0.5
    // becomes 12 h.
    const double f = std ? 24 : 1;
    const std::string einheit = std ? "h" : "d";
    const double start = SlLst->StartTag * f, ende = SlLst->EndTag * f, delta = SlLst->DeltaTag * f;
    if (SlLst->StartTag != SlLst->EndTag) {
        t = repTxt(frei ? "Absenkung entlang von Schnittlinie %s von %f bis %f mit Δ%s=%f"
                        : "Entspannung entlang von Schnittlinie %s von %f bis  %f mit Δ%s=%f");
        // The values must stand in the order of the placeholders, and a translation has to keep
        // that order too: name, start, end, unit, step.
        const std::array<std::string, 5> werte = {name, F2(start), F2(ende), einheit, F2(delta)};
        std::string r;
        std::size_t k = 0;
        // One pass from left to right: inserted values are not scanned again, and both %s and %f
        // simply take the next value.
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '%' && i + 1 < t.size() && (t[i + 1] == 's' || t[i + 1] == 'f') && k < werte.size()) {
                r += werte[k++];
                ++i;
            }
            else
                r += t[i];
        }
        return r;
    }
    t = repTxt(frei ? "Absenkung entlang von Schnittlinie %s: Zeit = %f %s"
                    : "Entspannung entlang von Schnittlinie %s: Zeit = %f %s");
    // The name is put in first, so that the later search for "%s" finds the unit's place. Each
    // placeholder must exist in the translated text, since replace throws std::out_of_range when
    // find returned npos.
    const auto p1 = t.find("%s");
    t.replace(p1, 2, name);
    // A whole time is written without decimals (shortening the finished title could not reach
    // the zeros in front of the unit).
    const auto p2 = t.find("%f");
    // Wholeness is judged after the unit conversion: day 0.5 is whole as 12 h but keeps its
    // decimals when printed in days.
    t.replace(p2, 2, Ganz(start) ? repOhneNullen(F2(start)) : F2(start));
    const auto p3 = t.find("%s");
    t.replace(p3, 2, einheit);
    return t;
}

void DruckeSlKontrollpunkte(int Nr)
{
    const TSlLine* sl = SlLst ? SlLst->GetSlLine(Nr) : nullptr;
    if (!sl || !sl->KPntLst) return;
    TGdiPages& P = Pages();
    repPlatzFuer(7);
    repFettZeile(repTxt(Prj.GwL.istUngesp() ? "Absenkung entlang von Schnittlinie"
                                            : "Entspannung entlang von Schnittlinie") +
                 " " + SlNrStr(Nr) + " (" + repTxt("Kontrollpunkte") + ")");
    const bool beharr = Wk2DOpt.WkBeharr;
    const int GwT = Prj.GwL.GwT;
    // The rows below must match these headers: five cells with the stored Absenk alone, or six
    // with the AbsenkFunc value before the stored one, which then stands under the lead time.
    if (beharr) {
        repSpalten(5, 1, true);
        P.AddColumnHeaders({repTxt("Nr"), repTxt("Strecke"), "x", "y", repTxt(AbsTxt(GwT, 1))}, true);
        P.AddColumnHeaders({"", "m", "m", "m", RepNiveauEinheit}, false);
    }
    else {
        repSpalten(6, 1, true);
        const std::string vrl = istBad(GrfVrlZ.VorlZeit) ? "" : FloatToStrDec(GrfVrlZ.VorlZeit, 2);
        P.AddColumnHeaders({repTxt("Nr"), repTxt("Strecke"), "x", "y",
                            repTxt(AbsTxt(GwT, 3)) + repZustandZusatz(),
                            repTxt(AbsTxt(GwT, 3)) + "d = " + vrl},
                           true);
        P.AddColumnHeaders({"", "m", "m", "m", RepNiveauEinheit, RepNiveauEinheit}, false);
    }
    bool keineWerte = false;
    if (istTiefBrTyp(Prj.Opt.BrT) && DpLst) {
        // If LnQuot is undefined or not positive, the level cells of the whole table become "-",
        // while number, distance and coordinates are still printed.
        const double l = LnQuot(DpLst->getRwBem(), DpLst->AReBem);
        keineWerte = istBad(l) || l <= 0;
    }
    for (int e = 0; e < sl->KPntLst->Count(); ++e) {
        const auto* k = dynamic_cast<const TAbsPnt*>(sl->KPntLst->Get(e));
        // A skipped entry still counts: number and distance follow the list position e, so with a
        // spacing of 2.5 the entry at e = 2 is number 3 at 5 m.
        if (!k) continue;
        std::vector<std::string> z = {std::to_string(e + 1), FloatToStrLike("####.#", e * sl->KPntAbst),
                                      FloatToStrLike("########.##", k->P1.x),
                                      FloatToStrLike("########.##", k->P1.y)};
        if (beharr)
            z.push_back(keineWerte ? "-" : Niveau(k->Absenk, "####.##"));
        else {
            // Without an AbsenkFunc the value starts as cUndef rather than failing on an empty
            // call.
            double a = AbsenkFunc ? AbsenkFunc(k->GetPP1()) : cUndef;
            a = Prj.FilterNN(a);
            z.push_back(keineWerte || istBad(a) || !std::isfinite(a) ? "-" : FloatToStrF(a, ffFixed, 18, 2));
            z.push_back(keineWerte ? "-" : Niveau(k->Absenk, "####.##"));
        }
        P.DrawTextAcrossCols(z);
    }
    P.ClearColumnHeaders();
    repStdSpalten();
}

void DruckeSchnittlinien()
{
    if (!SlLst) return;
    TGdiPages& P = Pages();
    repKapitel(Prj.GwL.istUngesp() ? "Absenkung entlang von Schnittlinien"
                                   : "Entspannung entlang von Schnittlinien");
    repFettZeile(repTxt("Lage der Schnittlinien"));
    {
        const bool grenze = GrfState.SiWkGrenze, nass = GrfState.ZeigeNass;
        // The destructor puts both flags back at the end of this block, also on an exception. The
        // block must close before SiWkGrenze is tested further down, or that test would see the
        // temporary false.
        struct TZurueck {
            bool g, n;
            ~TZurueck()
            {
                GrfState.SiWkGrenze = g;
                GrfState.ZeigeNass = n;
            }
        } zurueck{grenze, nass};
        GrfState.SiWkGrenze = false;
        GrfState.ZeigeNass = false;
        DruckeLageplanBild(3);
    }
    const bool siGrenze = UnvollkSchlitzeMitGrube();
    // Null when BrLst holds no slot list; the boundary steps are then left out.
    auto* si = dynamic_cast<TSiBrLst*>(BrLst.get());
    if (siGrenze && GrfState.SiWkGrenze && si && WkGrenzeLst && WkGrenzeLst->Count() == 0)
        si->ErstelleWkGrenzeSiGesp_Aufsicht();
    const int n = SlLst->Count();
    for (int i = 0; i < n; ++i) {
        repPlatzFuer(KooSys && KooSys->Width() >= 1000 ? 20 : 15);
        repUnterkapitelOhneTxt(SlTitel(i));
        P.NewHalfLine();
        // Plan and section boundary are built anew for each line, ahead of its picture.
        if (siGrenze && si) {
            si->ErstelleWkGrenzeSiGesp_Aufsicht();
            si->ErstelleWkGrenzeSiGesp_Schnitt();
        }
        DruckeSchnittlinieBild(i);
        const TSlLine* sl = SlLst->GetSlLine(i);
        if (sl && sl->ZeigeKPnts && sl->KPntLst && sl->KPntLst->Count() > 0) {
            DruckeSlKontrollpunkte(i);
            // A blank line separates the table from the next section line, so none follows the
            // last.
            if (i + 1 < n) P.NewLine();
        }
    }
    SetAufsichtKoo();
}

// ---------------------------------------------------------------------------------------------
// Time points
// ---------------------------------------------------------------------------------------------

std::string ZPunktName(const TZPnt& Pnt, int i)
{
    return ZpName(Pnt, i);
}

void DruckeZeitPunkte(std::uint8_t Art)
{
    if (!ZpLst) return;
    TGdiPages& P = Pages();
    repPlatzFuer(12);
    repFettZeile(repTxt("Lage der zeitabhängig berechneten Punkte"));
    DruckeLageplanBild(5);
    if (Art == 2) {
        const auto txt = DruckText("tbZeitpunkteGrf");
        if (!txt.empty()) {
            repStdSpalten();
            repTextZeilen(txt);
        }
    }
    repPlatzFuer(7);
    DruckePunktListe(*ZpLst, repTxt("Zeitabhängig berechnete Punkte"), "");
    P.NewLine();
    repPlatzFuer(5);
    repPlatzFuer(7);
    const bool frei = Prj.GwL.istUngesp();
    std::string titel = repTxt(frei ? "Zeitabhängige Absenkung in den definierten Punkten"
                                    : "Zeitabhängige Entspannung in den definierten Punkten");
    titel += Prj.Opt.mitNN ? " in " + RepNiveauEinheit : " in Meter " + repTxt("unter Ruhewasserspiegel");
    repFettZeile(titel);
    repVorschub(255);
    const TZpLst& Z = *ZpLst;
    const bool std = Prj.Opt.tInStd;
    auto schrittZeile = [&] {
        if (std)
            repWertZeile(repTxt("Schrittweite"), "Δ", "=", notBad(Z.DeltaTag) ? Z.DeltaTag * 24 : cUndef,
                         "h");
        else
            repWertZeile(repTxt("Schrittweite"), "Δ", "=", Z.DeltaTag, "d");
    };
    int schritte;
    // Two modes set the number of table rows: calculation up to a limiting drawdown takes it from
    // getMaxAbsArrLen, a fixed period from the stored values of the first point.
    if (Z.bisAbsenk) {
        std::string muster;
        // As a height the level falls below the limit ("unterschritten"), as a depth it exceeds it
        // ("überschritten").
        if (frei)
            muster = Prj.Opt.mitNN ? "Berechnung der Absenkung bis %f mNN unterschritten werden."
                                   : "Berechnung der Absenkung bis %f m überschritten werden.";
        else
            muster = Prj.Opt.mitNN ? "Berechnung der Entspannung bis %f mNN unterschritten werden."
                                   : "Berechnung der Entspannung bis %f m überschritten werden.";
        repStdSpalten();
        repWertZeile(repTxt("Starttag"), "dS", "=", Z.StartTag, "d");
        schrittZeile();
        P.NewLine();
        std::string t = repTxt(muster);
        const double ma = Prj.FilterNN(Z.MaxAbsenk);
        ReplaceAll(t, "%f", istBad(ma) || !std::isfinite(ma) ? "-" : F2(ma));
        repTextZeile(t);
        P.NewLine();
        schritte = Z.getMaxAbsArrLen();
    }
    else {
        P.NewLine();
        repStdSpalten();
        repWertZeile(repTxt("Starttag"), "dS", "=", Z.StartTag, "d");
        repWertZeile(repTxt("Endtag"), "dE", "=", Z.EndTag, "d");
        schrittZeile();
        P.NewLine();
        repWertZeile(repTxt("Vorlaufzeit"), "tV", "=", GrfVrlZ.VorlZeit, "d");
        P.NewLine();
        const TZPnt* z0 = Z.GetZPnt(0);
        // The first point's length holds for all points: longer arrays are cut there, shorter ones
        // leave cells empty. Without points there are no time rows.
        schritte = z0 ? static_cast<int>(z0->AbsenkArr.size()) : 0;
    }
    repPlatzFuer(6);
    repSpalten(8, 1, true);
    const double x0 = RepRandLinks;
    // Shared by the heading and the values so that they line up: the first point stands at 38, the
    // seventh at 152.
    auto xSpalte = [](int k) { return 38.0 + 19.0 * k; };
    const int n = Z.Count();
    // Each block repeats the whole time range for its points: 16 points give blocks of 7, 7 and 2.
    for (int erster = 0; erster < n; erster += 7) {
        const int letzter = std::min(n, erster + 7);
        std::array<bool, 7> erreicht{};
        auto kopf = [&] {
            repFett();
            P.DrawTextAt("dVrl", x0);
            for (int i = erster; i < letzter; ++i)
                if (const TZPnt* p = Z.GetZPnt(i)) P.DrawTextAt(ZPunktName(*p, i), xSpalte(i - erster));
            repNormal();
            P.NewLine();
        };
        kopf();
        // The first row shows the lead time and each point's Absenk, apart from the time series
        // below it.
        P.DrawTextAt(istBad(GrfVrlZ.VorlZeit) ? "" : FloatToStrDec(GrfVrlZ.VorlZeit, 2), x0 + 1);
        for (int i = erster; i < letzter; ++i) {
            const TZPnt* p = Z.GetZPnt(i);
            const double v = p ? Prj.FilterNN(p->Absenk) : cUndef;
            P.DrawTextAt(istBad(v) || !std::isfinite(v) ? "-" : FloatToStrF(v, ffFixed, 17, 2),
                         xSpalte(i - erster));
        }
        P.NewLines(2);
        repFett();
        P.DrawTextAt(std ? "Std." : "Tag", x0);
        repNormal();
        P.NewLine();
        double t = Z.StartTag;
        for (int j = 1; j <= schritte; ++j) {
            // Hours are rounded because t is a running sum whose small errors a plain cast would
            // cut down to the hour before. Start 0.5 and step 0.25 give 12, 18, 24.
            if (std)
                P.DrawTextAt(istBad(t) ? "-" : std::to_string(static_cast<long long>(Round(t * 24))), x0 + 1);
            else
                P.DrawTextAt(istBad(t) ? "-" : FloatToStrDec(t, 4), x0 + 1);
            for (int i = erster; i < letzter; ++i) {
                const TZPnt* p = Z.GetZPnt(i);
                // j counts from 1 and the array from 0, so a size below j means that entry j - 1
                // does not exist; the cell stays blank instead of showing "-".
                if (!p || static_cast<int>(p->AbsenkArr.size()) < j) continue;
                const double v = Z.GetAbsZeit(i, j - 1);
                const double nn = Prj.FilterNN(v);
                P.DrawTextAt(istBad(nn) || !std::isfinite(nn) ? "-" : FloatToStrF(nn, ffFixed, 5, 2),
                             xSpalte(i - erster));
                // The limit is compared with the unconverted v, not with nn: as a height, a deeper
                // level is a smaller number and the comparison would turn round. Once set, a flag
                // stays set for the block.
                if (Z.bisAbsenk && notBad2(v, Z.MaxAbsenk) && v >= Z.MaxAbsenk) erreicht[i - erster] = true;
            }
            P.NewLine();
            // With an undefined start or step the later times print as "-", but the values still
            // appear.
            t = notBad2(t, Z.DeltaTag) ? t + Z.DeltaTag : cUndef;
            // A new page begins only if another row follows, and the heading is repeated there
            // because it is drawn as plain text at fixed positions.
            if (repRestZeilen() < 2 && j < schritte) {
                P.NewPage();
                kopf();
            }
            // The test follows the output, so the row in which the last of seven points reaches
            // the limit is still printed. A block with fewer points runs through all steps.
            if (Z.bisAbsenk && letzter - erster == 7 &&
                std::all_of(erreicht.begin(), erreicht.end(), [](bool b) { return b; }))
                break;
        }
        if (letzter < n) P.NewLine();
    }
    repStdSpalten();
}
