/*
 * Turns the drawdown series of the time points in ZpLst into table and status texts, and moves the
 * series parameters between the list and a plain struct. The functions work on the shared ZpLst,
 * DpLst, GrfVrlZ and Prj and keep no state of their own. The table only reads values already
 * stored in the points, so after a change of parameters ZpBerechneNeu has to run before ZpTabelle
 * shows matching numbers.
 */
#include "grWStndZp.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// An undefined or non-finite drawdown becomes an empty cell, so gaps in a series stay visible as
// gaps.
std::string AbsTxt(double z)
{
    if (istBad(z) || !std::isfinite(z)) return "";
    return FloatToStrFix(Prj.FilterNN(z), 2, false);
}

// The series may be read: a time point list with a non-negative design discharge.
bool MitWerten()
{
    return ZpLst != nullptr && DpLst != nullptr && notBad(DpLst->QBem) && !(DpLst->QBem < 0);
}

} // namespace

TZpParameter ZpParameter()
{
    TZpParameter p;
    p.tInStd = Prj.Opt.tInStd;
    if (ZpLst == nullptr) return p;
    p.StartTag = ZpLst->StartTag;
    p.EndTag = ZpLst->EndTag;
    p.DeltaTag = ZpLst->DeltaTag;
    p.bisAbsenk = ZpLst->bisAbsenk;
    p.MaxAbsenk = ZpLst->MaxAbsenk;
    return p;
}

void SetzeZpParameter(const TZpParameter& P)
{
    // The hours option belongs to the project and is written even when there is no point list.
    Prj.Opt.tInStd = P.tInStd;
    if (ZpLst == nullptr) return;
    ZpLst->StartTag = P.StartTag;
    ZpLst->EndTag = P.EndTag;
    ZpLst->DeltaTag = P.DeltaTag;
    ZpLst->bisAbsenk = P.bisAbsenk;
    ZpLst->MaxAbsenk = P.MaxAbsenk;
}

std::string ZpName(const TZPnt& Pnt, int i)
{
    const std::string l = Pnt.GetLabelStr();
    if (l.empty()) return "P" + std::to_string(i + 1);
    return istIntStr(l) ? "P" + l : l;
}

std::string ZpZeitText(double t, bool InStd, int Nk, bool Alle)
{
    if (InStd && Alle) return " " + std::to_string(Round(t * 24));
    return " " + FloatToStrFix(InStd ? t * 24 : t, Nk, false);
}

TZellen ZpTabelle(int PktNr, bool InStd, int DeltaNk)
{
    TZellen z;
    // Any negative PktNr means all points. The column count follows from it: one time column plus
    // one per point, or exactly two for a single point.
    const bool alle = PktNr < 0;
    const int n = ZpLst == nullptr ? 0 : ZpLst->Count();
    const TZPnt* eins = alle || ZpLst == nullptr ? nullptr : ZpLst->GetZPnt(PktNr);
    const std::size_t spalten = alle ? static_cast<std::size_t>(n) + 1 : 2;
    std::vector<std::string> kopf(spalten);
    kopf[0] = InStd ? "Std." : "Tag";
    for (int i = 0; alle && i < n; ++i)
        if (const TZPnt* p = ZpLst->GetZPnt(i)) kopf[static_cast<std::size_t>(i) + 1] = ZpName(*p, i);
    if (eins != nullptr) kopf[1] = ZpName(*eins, PktNr);
    z.push_back(std::move(kopf));
    if (!MitWerten() || (!alle && eins == nullptr)) return z;

    std::vector<std::string> dv(spalten);
    const double v = GrfVrlZ.VorlZeit;
    dv[0] = "dV=" + (istBad(v) ? std::string() : FloatToStrFix(v, 1, false));
    if (alle)
        for (int i = 0; i < n; ++i)
            dv[static_cast<std::size_t>(i) + 1] = AbsTxt(ZpLst->GetZPnt(i)->Absenk);
    else
        dv[1] = AbsTxt(eins->Absenk);
    z.push_back(std::move(dv));

    const double start = ZpLst->StartTag, delta = ZpLst->DeltaTag;
    if (alle) {
        const int zeilen = ZpLst->getMaxAbsArrLen();
        // The empty row 2 that separates the steady values from the time rows, which is why the
        // series starts at row 3 here.
        z.emplace_back(spalten);
        double t = start;
        for (int k = 0; k < zeilen; ++k) {
            std::vector<std::string> r(spalten);
            r[0] = ZpZeitText(t, InStd, DeltaNk, true);
            for (int i = 0; i < n; ++i)
                r[static_cast<std::size_t>(i) + 1] = AbsTxt(ZpLst->GetAbsZeit(i, k));
            z.push_back(std::move(r));
            t += delta;
            // In days the running time is rounded after each step so that binary fractions do not
            // add up. In hours it stays unrounded: a step of one hour is 0.0417 days, which two
            // decimals would cut to 0.04.
            if (!InStd) t = RoundToDec(t, DeltaNk);
        }
        return z;
    }
    const std::vector<double>& a = eins->AbsenkArr;
    const bool grenze = ZpLst->bisAbsenk && notBad(ZpLst->MaxAbsenk);
    for (std::size_t k = 0; k < a.size(); ++k) {
        std::vector<std::string> r(2);
        // Computed from the index instead of a running sum, so no error builds up along the
        // series.
        r[0] = ZpZeitText(start + static_cast<double>(k) * delta, InStd, DeltaNk, false);
        r[1] = AbsTxt(a[k]);
        z.push_back(std::move(r));
        // The value that reaches the limit is still shown: with a limit of 2 the values 1.5, 1.9,
        // 2.1, 2.4 give three rows. Undefined values do not end the table, and the closing empty
        // row is left out in this case.
        if (grenze && notBad(a[k]) && a[k] >= ZpLst->MaxAbsenk) return z;
    }
    z.emplace_back(2);
    return z;
}

std::vector<std::string> ZpStatus(int PktNr)
{
    std::vector<std::string> s = {"Zeilen:"};
    if (ZpLst == nullptr) return s;
    auto laenge = [](const TZPnt* p) { return std::to_string(p == nullptr ? 0 : p->AbsenkArr.size()); };
    if (PktNr >= 0)
        s.push_back(laenge(ZpLst->GetZPnt(PktNr)));
    else
        for (int i = 0; i < ZpLst->Count(); ++i)
            s.push_back(laenge(ZpLst->GetZPnt(i)));
    return s;
}

double ZpDelta(double v)
{
    // The negated comparison also turns a NaN step into 1.
    return istBad(v) || !(v > 0) ? 1 : v;
}

bool ZpTauscheStartEnde()
{
    if (ZpLst == nullptr || !(ZpLst->StartTag > ZpLst->EndTag)) return false;
    std::swap(ZpLst->StartTag, ZpLst->EndTag);
    return true;
}

bool ZpMaxAbsenkOk(double z)
{
    if (istBad(z) || !(z > 0)) return false;
    const double hTa = Prj.BrAnl.hTa;
    // Both bounds are strict: with hTa = 12 a limit of 11.9 passes and 12 does not.
    return istBad(hTa) || z < hTa;
}

double ZpVorlZeitFeld(bool& Gross)
{
    const double v = GrfVrlZ.VorlZeit;
    // An undefined lead time is handed on unchanged with Gross false; 1200 gives 999.99 with Gross
    // true.
    Gross = notBad(v) && !(v < 999.99);
    return Gross ? 999.99 : v;
}

void ZpBerechneNeu()
{
    if (ZpLst == nullptr) return;
    if (!ZpLst->bisAbsenk)
        ZpLst->Update();
    else
        for (int i = 0; i < ZpLst->Count(); ++i)
            if (TZPnt* p = ZpLst->GetZPnt(i)) p->Update();
}
