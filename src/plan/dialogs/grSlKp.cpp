/*
 * Prepares the table of control points along a section line and manages their spacing, with a
 * snapshot for undoing changes. SlKpKopf fixes the columns, and SlKpAnzeige sizes each row by them
 * and fills in coordinates and drawdowns. MerkeKPnts takes the state of all lines by index,
 * SlKpGeaendert compares it with the current one and SlKpZurueck restores it. All work on the
 * global SlLst.
 */
#include "grSlKp.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"

#include <cmath>

namespace {

// A drawdown in the project's height system with two decimals; "-?-" when undefined.
std::string AbsTxt(double z)
{
    // The finite check also catches infinite results, which would otherwise be printed as a
    // number.
    if (istBad(z) || !std::isfinite(z)) return "-?-";
    return FloatToStrFix(Prj.FilterNN(z), 2, false);
}

bool Zeitlich()
{
    return SlLst != nullptr && SlLst->SlZeitlich;
}

} // namespace

std::vector<std::string> SlKpKopf()
{
    // Four fixed columns are followed by one drawdown column, or by two for a time-dependent
    // section.
    std::vector<std::string> k = {"Nr", "Strecke", "x", "y"};
    if (!Zeitlich()) {
        k.emplace_back("Absenkung");
        return k;
    }
    const std::string art = Prj.GwL.istUngesp() ? "Abs. " : "Entsp. ";
    // WkTag is in days, so 1.5 is shown as 36 hours. The lead time further down is always labelled
    // in days.
    if (Prj.Opt.tInStd)
        k.push_back(art + "h=" + FloatToStrFix(Wk2DOpt.WkTag * 24, 1, false));
    else
        k.push_back(art + "d=" + FloatToStr(Wk2DOpt.WkTag));
    const double v = GrfVrlZ.VorlZeit;
    k.push_back(art + "d=" + (istBad(v) ? std::string() : FloatToStrFix(v, 1, false)));
    return k;
}

TSlKpAnzeige SlKpAnzeige(int SlNr)
{
    TSlKpAnzeige a;
    a.Zellen.push_back(SlKpKopf());
    const std::size_t spalten = a.Zellen[0].size();
    TSlLine* l = SlLst != nullptr ? SlLst->GetSlLine(SlNr) : nullptr;
    if (l == nullptr) {
        a.Abst = cUndef;
        a.Zellen.emplace_back(spalten);
        return a;
    }
    // A spacing of 0 means no control points and is shown like an undefined one.
    a.Abst = istBad(l->KPntAbst) || l->KPntAbst == 0 ? cUndef : l->KPntAbst;
    a.Anzahl = l->KPntLst->Count();
    a.Laenge = l->getLength2();
    a.ZeigeKPnts = l->ZeigeKPnts;
    if (a.Anzahl == 0) {
        a.Zellen.emplace_back(spalten);
        return a;
    }
    // Runs before the rows are read, so that the points' drawdowns are up to date.
    SlLst->Update();
    const bool tief = istTiefBrTyp(Prj.Opt.BrT);
    // For deep-well types the drawdowns need a positive design discharge. Without one the cells
    // stay blank, while number, distance and coordinates still appear.
    const bool ohneQ = tief && (DpLst == nullptr || istBad(DpLst->QBem) || !(DpLst->QBem > 0));
    for (int i = 0; i < l->KPntLst->Count(); ++i) {
        const auto* k = dynamic_cast<const TKPnt*>(l->KPntLst->Get(i));
        std::vector<std::string> z(spalten);
        z[0] = std::to_string(i + 1);
        // The distance follows from the index: with a spacing of 5 the third point lies at 10.
        z[1] = FloatToStrFix(i * l->KPntAbst, 2, false);
        if (k != nullptr) {
            z[2] = FloatToStrFix(k->P1.x, 2, false);
            z[3] = FloatToStrFix(k->P1.y, 2, false);
            std::size_t s = 4;
            // The index s moves on only when AbsZeit was written, so Absenk lands in column 5
            // beside it, or in column 4 without it.
            if (tief && Zeitlich() && s < spalten) z[s++] = ohneQ ? "" : AbsTxt(k->AbsZeit);
            if (s < spalten) z[s] = ohneQ ? "" : AbsTxt(k->Absenk);
        }
        a.Zellen.push_back(std::move(z));
    }
    return a;
}

int SlNrImKreis(int Nr, int Anzahl)
{
    if (Nr > Anzahl) return 1;
    if (Nr <= 0) return Anzahl;
    return Nr;
}

double KpAbstAusAnzahl(int& Anzahl, double L)
{
    if (Anzahl <= 0) {
        Anzahl = 0;
        return 0;
    }
    // Both ends of the line carry a point, so n points leave n - 1 gaps and a single point would
    // divide by zero. It is raised to 2, also for the caller. With L = 20, 5 points give a spacing
    // of 5 and 1 point gives 20.
    if (Anzahl == 1) Anzahl = 2;
    return L / (Anzahl - 1);
}

TSlKpMerker MerkeKPnts()
{
    TSlKpMerker m;
    for (int i = 0; SlLst != nullptr && i < SlLst->Count(); ++i) {
        const TSlLine* l = SlLst->GetSlLine(i);
        m.Abst.push_back(l->KPntAbst);
        m.Zeige.push_back(l->ZeigeKPnts);
        m.Anzahl.push_back(l->KPntLst->Count());
    }
    return m;
}

bool SlKpGeaendert(const TSlKpMerker& M, int SlNr)
{
    if (SlLst == nullptr) return false;
    // This is more than a query: a valid SlNr other than the active line is made active here and
    // counts as a change at once, before any comparison.
    if (SlNr >= 0 && SlNr < SlLst->Count() && SlNr != SlLst->AktSlNr) {
        SlLst->SetAktSlNr(SlNr);
        return true;
    }
    // Must precede the loop, which indexes the snapshot by the current line count.
    if (static_cast<int>(M.Abst.size()) != SlLst->Count()) return true;
    for (int i = 0; i < SlLst->Count(); ++i) {
        const TSlLine* l = SlLst->GetSlLine(i);
        const double a = M.Abst[static_cast<std::size_t>(i)];
        const bool gleich = (istBad(a) && istBad(l->KPntAbst)) || a == l->KPntAbst;
        if (!gleich || M.Zeige[static_cast<std::size_t>(i)] != l->ZeigeKPnts ||
            M.Anzahl[static_cast<std::size_t>(i)] != l->KPntLst->Count())
            return true;
    }
    return false;
}

void SlKpZurueck(const TSlKpMerker& M)
{
    for (int i = 0; SlLst != nullptr && i < SlLst->Count() && i < static_cast<int>(M.Abst.size()); ++i) {
        TSlLine* l = SlLst->GetSlLine(i);
        // The points are created anew from the remembered spacing, and the flag is set afterwards
        // so that the remembered one holds. The remembered count serves only the comparison, and
        // the active line is not reset.
        l->ErzeugeKPnts(M.Abst[static_cast<std::size_t>(i)]);
        l->ZeigeKPnts = M.Zeige[static_cast<std::size_t>(i)];
    }
}
