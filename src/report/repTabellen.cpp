/*
 * Prints the tables of pit corners and circles, points, wells, wellpoint strings and control
 * points into the open report. A table function reads the shared object lists and the project
 * data, sets the column layout, registers its headers, writes one row per matching object, then
 * clears the headers and returns to the standard columns. Pit and point tables pick their rows by
 * dynamic_cast, so one mixed list can feed several tables. BerechneFilterReserven prints nothing
 * itself; its result feeds the wellpoint branch of DruckeBrunnenUnterkante.
 */
#include "repTabellen.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grGruben.h"
#include "grObj.h"
#include "rep0.h"
#include "repBilder.h"
#include "repVDim.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

TGdiPages& Pages()
{
    return repOffeneSeiten();
}

std::string Koo(double v)
{
    return repLike("########.##", v);
}

// The printed level of a plan-view depth ("####.##").
std::string Niveau(double z)
{
    return repDef(z) ? repLike("####.##", Prj.FilterNN(z)) : std::string("-");
}

// The object's own label wins; without one the list position counted from 1 stands in, so index 0
// without a label prints "1".
std::string Nummer(const TGraphicObj& o, int i)
{
    const std::string l = o.GetLabelStr();
    return l.empty() ? std::to_string(i + 1) : l;
}

// Level of the well bottom: "Brunnenunterkante" with a height system, else
// "Brunneneintauchtiefe" as a depth.
void BrunnenTiefeZeile(double z)
{
    if (Prj.Opt.mitNN)
        repWertZeile(repTxt("Brunnenunterkante"), "H", "=", repDef(z) ? Prj.FilterNN(z) : cUndef,
                     RepNiveauEinheit);
    else
        repWertZeile(repTxt("Brunneneintauchtiefe"), "H", "=", z, "m");
}

// Depth for the heading row of DruckeBrunnenUnterkante, taken from the first object of the well
// list. An absent or empty list, or a first object that is no TGraphicPnt, gives cUndef.
double ErsteTiefe()
{
    if (!BrLst || BrLst->Count() == 0) return cUndef;
    const auto* p = dynamic_cast<const TGraphicPnt*>(BrLst->Get(0));
    return p ? p->P1.z : cUndef;
}

// Relies on DruckeBrunnenUnterkante for two things: it has checked BrLst for null, and it clears
// the column headers afterwards.
void FilterTabelle()
{
    TGdiPages& P = Pages();
    repSpalten(7, 5, true);
    repPlatzFuer(3);
    P.AddColumnHeaders({"", "", "", "", repTxt("Filterstrecke"), "", ""}, true);
    P.AddColumnHeaders({repTxt("Nr"), "x", "y", "h' erf.", "h' vhd.", "Δ", ""}, true);
    P.AddColumnHeaders({"", "m", "m", "m", "m", "m", ""}, false);
    const bool mitQ = DpLst && DpLst->QBem > 0;
    for (int i = 0; i < BrLst->Count(); ++i) {
        const TBrPnt* b = BrLst->GetBrPnt(i);
        if (!b) continue;
        std::vector<std::string> z = {std::to_string(i + 1), Koo(b->P1.x), Koo(b->P1.y)};
        // Without a positive QBem there is no required height to compare, so the "h' erf." and "Δ"
        // cells stay empty and the "h' vhd." cell carries P1.z itself.
        if (!mitQ) {
            z.insert(z.end(), {"", repDef(b->P1.z) ? FloatToStrFix(b->P1.z, 2, true) : "-", ""});
        }
        else {
            const double erf = b->FilErf;
            const double vhd = notBad2(b->P1.z, b->Absenk) ? b->P1.z - b->Absenk : cUndef;
            if (repDef(erf) && repDef(vhd)) {
                // Both heights are rounded before they are subtracted, so the printed difference
                // agrees with the two printed values: 5.004 and 3.006 give 5.00 - 3.01 = 1.99,
                // while the raw difference would print as 2.00.
                const double e = RoundToDec(erf, 2), v = RoundToDec(vhd, 2);
                z.insert(z.end(),
                         {FloatToStrDec(e, 2), FloatToStrDec(v, 2), FloatToStrDec(RoundToDec(v - e, 2), 2)});
            }
            else
                z.insert(z.end(), {"-", "-", "-"});
        }
        P.DrawTextAcrossCols(z);
    }
}

// Every filter of the wellpoint list: single wellpoints and the filters of each string.
template <class F> void JederFilter(const TBrLst& L, F&& Fn)
{
    // A string stands for its filters and a single wellpoint for itself; null filters and objects
    // of other types are passed over without a call.
    for (int i = 0; i < L.Count(); ++i) {
        if (const auto* s = dynamic_cast<const TSpLine*>(L.Get(i))) {
            for (int j = 0; j < s->FilterZahl(); ++j)
                if (const TSpPnt* f = s->GetFilter(j)) Fn(*f);
        }
        else if (const auto* f = dynamic_cast<const TSpPnt*>(L.Get(i)))
            Fn(*f);
    }
}

void FilterReserven()
{
    const TFilterReserven r = BerechneFilterReserven();
    repStdSpalten();
    // With no filter checked, neither verdict is printed, because a missing shortfall would then
    // prove nothing.
    if (r.Unzureichend > 0)
        repZeile(repTxt("Filterstrecken nicht ausreichend für"), "n", "=",
                 IntToStrLike("###", r.Unzureichend) + "/" + std::to_string(BrLst->BrZ), "Stk");
    else if (r.Geprueft > 0)
        repTextZeile(repTxt("Alle Filterstrecken sind ausreichend"));
    repZeile(repTxt("Maximale Reserve"), "R max", "=", repLike("####.##", r.RMax), "m");
    repZeile(repTxt("Minimale Reserve"), "R min", "=", repLike("####.##", r.RMin), "m");
    repZeile(repTxt("Mittlere Reserve"), "R mitt", "=", repLike("####.##", r.RMitt), "m");
}

} // namespace

TFilterReserven BerechneFilterReserven()
{
    TFilterReserven r{0, 0, cUndef, cUndef, cUndef};
    if (!BrLst) return r;
    const bool gesp = Prj.GwL.istGesp();
    JederFilter(*BrLst, [&](const TSpPnt& f) {
        const double erf = f.FilErf;
        double vhd = notBad2(f.P1.z, f.Absenk) ? f.P1.z - f.Absenk : cUndef;
        if (repDef(vhd) && gesp && repDef(BrLst->mEff)) vhd = std::min(vhd, BrLst->mEff);
        if (repDef(vhd) && repDef(f.FilLen)) vhd = std::min(vhd, f.FilLen);
        // A filter lacking either height leaves the lambda here, before the counters and extremes
        // are touched, so it influences neither the verdict nor the reserves.
        if (!repDef(erf) || !repDef(vhd)) return;
        const double res = vhd - erf;
        ++r.Geprueft;
        if (res < 0) ++r.Unzureichend;
        // The extremes start as cUndef, so the first reserve has to seed them; comparing against
        // the undefined marker would spoil the result.
        r.RMax = istBad(r.RMax) ? res : std::max(r.RMax, res);
        r.RMin = istBad(r.RMin) ? res : std::min(r.RMin, res);
    });
    // This is the midpoint of the two extremes, not the average over the filters: reserves of 0, 0
    // and 3 give 1.5, not 1.
    if (r.Geprueft > 0) r.RMitt = (r.RMax + r.RMin) / 2;
    return r;
}

void DruckeGrubenKoordinaten()
{
    if (!GrLst) return;
    TGdiPages& P = Pages();
    int strecken = 0, boegen = 0, kreise = 0;
    GrubenManager.getLinienZahl(strecken, boegen, kreise);
    // When this holds, the depth header stays blank and the rows get no depth cell, so headers and
    // rows must test the same flag.
    const bool gleich = GrLst->TiefeGleich();
    if (strecken > 0) {
        repFettZeile(repTxt("Baugrubeneckpunkte"));
        repSpalten(5, 3, true);
        P.AddColumnHeaders({repTxt("Nr"), "x", "y", gleich ? "" : repTxt("Tiefe")}, true);
        P.AddColumnHeaders({"", "m", "m", gleich ? "" : RepNiveauEinheit}, false);
        std::int32_t id = 0;
        for (int i = 0; i < GrLst->Count(); ++i) {
            const auto* l = dynamic_cast<const TLine*>(GrLst->Get(i));
            if (!l) continue;
            // Consecutive lines with the same Id stay together and a change of Id opens a small
            // gap. Because id starts at 0, a first line with another Id also gets a gap above it.
            if (l->Id != id) P.NewHalfLine();
            id = l->Id;
            // The number is the position in the pit list, not a row count. Objects skipped here
            // leave gaps, and the circle table below numbers by the same positions.
            std::vector<std::string> z = {std::to_string(i + 1), Koo(l->P1.x), Koo(l->P1.y)};
            if (!gleich) z.push_back(Niveau(l->P1.z));
            P.DrawTextAcrossCols(z);
        }
    }
    repPlatzFuer(4);
    if (kreise > 0) {
        P.NewLine();
        repFettZeile(repTxt("Baugrubenkreise"));
        repSpalten(6, 2, true);
        P.AddColumnHeaders({repTxt("Nr"), "x", "y", repTxt("Radius"), repTxt("Tiefe")}, true);
        P.AddColumnHeaders({"", "m", "m", "m", RepNiveauEinheit}, false);
        for (int i = 0; i < GrLst->Count(); ++i) {
            const auto* c = dynamic_cast<const TCircle*>(GrLst->Get(i));
            if (!c) continue;
            P.DrawTextAcrossCols({std::to_string(i + 1), Koo(c->P1.x), Koo(c->P1.y), repLike("###.##", c->R),
                                  Niveau(c->P1.z)});
        }
    }
    P.ClearColumnHeaders();
    repStdSpalten();
}

void DruckePunktListe(const TGraphicLst& Lst, const std::string& TabTitel, const std::string& TiefeTitel)
{
    TGdiPages& P = Pages();
    repPlatzFuer(3);
    repStdSpalten();
    if (!TabTitel.empty()) repFettZeile(TabTitel);
    // The well list is recognised by its address, so the heading with the common depth appears for
    // the project's own list and not for a copy of it.
    if (&Lst == BrLst.get()) {
        if (Prj.Opt.mitNN)
            repWertZeile(repTxt("Brunnenunterkante"), "H", "=", Prj.FilterNN(Prj.BrAnl.hTa),
                         RepNiveauEinheit);
        else
            repWertZeile(repTxt("Brunneneintauchtiefe"), "H", "=", Prj.BrAnl.hTa, RepNiveauEinheit);
        P.NewLine();
    }
    // An empty TiefeTitel switches the depth column off; DruckeBrunnenListe uses this because the
    // heading above already gives the wells' depth.
    const bool tiefe = !TiefeTitel.empty();
    repSpalten(5, 1, true);
    P.AddColumnHeaders({repTxt("Nr"), "x", "y", TiefeTitel}, true);
    P.AddColumnHeaders({"", "m", "m", tiefe ? RepNiveauEinheit : ""}, false);
    for (int i = 0; i < Lst.Count(); ++i) {
        const auto* p = dynamic_cast<const TGraphicPnt*>(Lst.Get(i));
        if (!p) continue;
        std::vector<std::string> z = {Nummer(*p, i), Koo(p->P1.x), Koo(p->P1.y)};
        if (tiefe) z.push_back(Niveau(p->P1.z));
        P.DrawTextAcrossCols(z);
    }
    P.ClearColumnHeaders();
    repStdSpalten();
}

void DruckeDimPunkte(const std::string& TabTitel, const std::string& TiefeTitel)
{
    if (DpLst) DruckePunktListe(*DpLst, TabTitel, TiefeTitel);
}

void DruckeBrunnenListe(const std::string& TabTitel)
{
    if (!BrLst) return;
    if (Prj.BrAnl.BrT == 3)
        DruckeSpFListe(*BrLst, TabTitel);
    else
        DruckePunktListe(*BrLst, TabTitel, "");
}

void DruckeSpFListe(const TBrLst& Lst, const std::string& TabTitel)
{
    TGdiPages& P = Pages();
    repStdSpalten();
    repFettZeile(TabTitel);
    const double t = Lst.getMaxTiefe();
    BrunnenTiefeZeile(t);
    P.NewLine();
    repSpalten(7, 2, true);
    repPlatzFuer(4);
    P.AddColumnHeaders({repTxt("Nr"), "x1", "y1", "x2", "y2", repTxt("Abst."), repTxt("Anzahl")}, true);
    // The counter runs on through both loops, strings first and single wellpoints after them with
    // an asterisk: two strings and one single wellpoint give 1, 2 and 3*.
    int n = 1;
    for (int i = 0; i < Lst.Count(); ++i)
        if (const auto* s = dynamic_cast<const TSpLine*>(Lst.Get(i)))
            P.DrawTextAcrossCols({std::to_string(n++), Koo(s->P1.x), Koo(s->P1.y), Koo(s->P2.x), Koo(s->P2.y),
                                  repDef(s->SpFDist) ? FloatToStrLike("##.##", s->SpFDist) : "",
                                  std::to_string(s->FilterZahl())});
    for (int i = 0; i < Lst.Count(); ++i)
        if (const auto* f = dynamic_cast<const TSpPnt*>(Lst.Get(i)))
            P.DrawTextAcrossCols({std::to_string(n++) + "*", Koo(f->P1.x), Koo(f->P1.y), "", "", "", "1"});
    // The total comes from the list's stored count BrZ and is not added up from the rows printed
    // above.
    P.DrawTextAcrossCols({"", "", "", "", "", repTxt("Summe"), std::to_string(Lst.BrZ)});
    P.ClearColumnHeaders();
    repStdSpalten();
}

void DruckeBrunnenUnterkante()
{
    if (!BrLst) return;
    repPlatzFuer(3);
    repStdSpalten();
    BrunnenTiefeZeile(ErsteTiefe());
    Pages().NewLine();
    if (Prj.BrAnl.BrT == 3)
        FilterReserven();
    else
        FilterTabelle();
    Pages().ClearColumnHeaders();
    repStdSpalten();
}

void DruckeKontrollpunkte(std::uint8_t Art)
{
    if (!KpLst) return;
    TGdiPages& P = Pages();
    // The introductory text is tied to Art 2 and the deep-well types; if its section yields no
    // lines, the chapter starts directly with the plan.
    if (istTiefBrTyp(Prj.Opt.BrT) && Art == 2) {
        const auto txt = DruckText("tbKontrollpunkteGrf");
        if (!txt.empty()) {
            repStdSpalten();
            repTextZeilen(txt);
        }
    }
    repFettZeile(repTxt("Lage der Kontrollpunkte"));
    DruckeLageplanBild(4);
    repPlatzFuer(5);
    // Decides the column layout, both header rows and the row cells together; testing it
    // differently in one place would shift the drawdown under the wrong title.
    const bool mitWert = KpLst->HatKontrollwerte();
    repFettZeile(repTxt("Kontrollpunkte"));
    repSpalten(5, mitWert ? 2 : 3, true);
    const std::string abs = repTxt(Prj.GwL.istUngesp() ? "Absenkung" : "Entspannung");
    if (mitWert) {
        P.AddColumnHeaders({repTxt("Nr"), "x", "y", repTxt("Kontrollwert"), abs}, true);
        P.AddColumnHeaders({"", "m", "m", RepNiveauEinheit, RepNiveauEinheit}, false);
    }
    else {
        P.AddColumnHeaders({repTxt("Nr"), "x", "y", abs}, true);
        P.AddColumnHeaders({"", "m", "m", RepNiveauEinheit}, false);
    }
    for (int i = 0; i < KpLst->Count(); ++i) {
        const TKPnt* k = KpLst->GetKPnt(i);
        if (!k) continue;
        std::vector<std::string> z = {std::to_string(i + 1), Koo(k->P1.x), Koo(k->P1.y)};
        if (mitWert) z.push_back(Niveau(k->P1.z));
        // With a time-dependent calculation the drawdown comes from AbsZeit, otherwise from
        // Absenk; the column title is the same in both cases.
        z.push_back(Niveau(Wk2DOpt.istWkZeit() ? k->AbsZeit : k->Absenk));
        P.DrawTextAcrossCols(z);
    }
    P.ClearColumnHeaders();
    repStdSpalten();
}
