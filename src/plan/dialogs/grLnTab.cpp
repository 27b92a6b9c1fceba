/*
 * Builds the table of distances and logarithms from one dimensioning point to the wells and
 * derives ARe as their geometric mean. LnTabWerte collects the wells according to the well type,
 * adds up the logarithms row by row and then appends the summary. ZeigeLnTabStern leaves the
 * drawing of the lines to the well list. Both read the globals DpLst and BrLst and change neither.
 */
#include "grLnTab.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"

#include <cmath>
#include <vector>

TLnTab LnTabWerte(int DpNr)
{
    TLnTab t{"", {{"Brunnen", "  dx (=Entf.)", "  ln(dx)", "  lg(dx)"}}, cUndef, cUndef, cUndef};
    const TDimPnt* dp = DpLst != nullptr ? DpLst->GetDimPnt(DpNr) : nullptr;
    if (dp == nullptr || BrLst == nullptr) {
        // One blank row under the header keeps the table at two rows when there is nothing to
        // show.
        t.Zellen.emplace_back(4);
        return t;
    }
    const int BrZ = BrLst->BrZ;
    const std::string lab = dp->GetLabelStr();
    // DpNr counts from 0, so a point without a label appears under DpNr + 1.
    t.Info = "Dimensionierungspunkt " + (lab.empty() ? std::to_string(DpNr + 1) : lab) + ": (" +
             Trim(FloatToStrLike("########.##", dp->P1.x)) + " | " +
             Trim(FloatToStrLike("########.##", dp->P1.y)) + ")";

    // The wells (filters) in list order.
    std::vector<const TBrPnt*> br;
    const int BrT = Prj.Opt.BrT;
    if (BrT == 1 || BrT == 2 || BrT == 7) {
        for (int i = 0; i < BrLst->Count(); ++i)
            if (const TBrPnt* b = BrLst->GetBrPnt(i)) br.push_back(b);
    }
    else if (const auto* sp = dynamic_cast<const TSpBrLst*>(BrLst.get()); sp != nullptr && BrT == 3) {
        for (int i = 0; i < sp->Count(); ++i) {
            // A strand with filters supplies each of them, any other element supplies exactly one.
            const int n = sp->istFilterstrang(i) ? sp->FilterAufStrang(i) : 1;
            for (int j = 0; j < n; ++j)
                if (const TSpPnt* f = sp->SpFPnts(i, j)) br.push_back(f);
        }
    }
    else {
        t.Zellen.emplace_back(4);
        return t;
    }

    const TVector2 P = dp->GetPP1();
    const double minAbst = GrfOpt.WkdMinAbst;
    double S = 0;
    int nr = 0;
    for (const TBrPnt* b : br) {
        ++nr;
        double dx = P.AbstandVon(b->GetPP1());
        // The minimum also keeps a well lying on the point from giving a distance of 0, which has
        // no logarithm.
        if (notBad(minAbst) && dx < minAbst) dx = minAbst;
        const double L = dx > 0 ? std::log(dx) : cUndef;
        // One undefined logarithm makes the sum undefined for good, so the summary stays empty
        // instead of leaving out a well silently.
        S = istBad(L) || istBad(S) ? cUndef : S + L;
        // Dividing by ln 10 turns the natural logarithm into the decimal one: for dx = 100, 4.6052
        // becomes 2.
        t.Zellen.push_back({std::to_string(nr), FloatToStrLike("###.###", dx),
                            istBad(L) ? "" : FloatToStrLike("##.####", L),
                            istBad(L) ? "" : FloatToStrLike("##.####", L / std::log(10.0))});
    }
    std::vector<std::string> r1 = {"   Σ log xᵢ =", "", "", ""};
    std::vector<std::string> r2 = {"   1/" + std::to_string(BrZ) + "∙(Σ log xᵢ) =", "", "", ""};
    std::vector<std::string> r3 = {"   ⇒ ARe =", "", "", ""};
    if (BrZ > 0 && nr > 0 && notBad(S)) {
        t.Summe = S;
        // Two wells at 10 and 1000 give S = 9.2103, a mean of 4.6052 and ARe = 100.
        t.Mittel = S / BrZ;
        t.ARe = std::exp(t.Mittel);
        r1[2] = FloatToStrLike("###.####", S);
        r1[3] = FloatToStrLike("###.####", S / std::log(10.0));
        r2[2] = FloatToStrLike("##.####", t.Mittel);
        r2[3] = FloatToStrLike("##.####", t.Mittel / std::log(10.0));
        r3[1] = FloatToStrLike("###.###", t.ARe);
    }
    // The summary rows are added even when their values are empty, so the labels remain visible.
    t.Zellen.push_back(std::move(r1));
    t.Zellen.push_back(std::move(r2));
    t.Zellen.push_back(std::move(r3));
    return t;
}

void ZeigeLnTabStern(int DpNr)
{
    // Points are converted to pixels of the plan view, so an open canvas and the plan view itself
    // are required. For lists other than the two types below nothing is drawn.
    const TDimPnt* dp = DpLst != nullptr ? DpLst->GetDimPnt(DpNr) : nullptr;
    if (dp == nullptr || BrLst == nullptr || Scene().Fenster.Canvas == nullptr || !GrfState.istAufsicht())
        return;
    const TPlPoint p = Vec2Pix(dp->GetPP1());
    if (const auto* t = dynamic_cast<const TTBrLst*>(BrLst.get()))
        t->ZeigeBrunnenStern(p);
    else if (const auto* s = dynamic_cast<const TSpBrLst*>(BrLst.get()))
        s->ZeigeBrunnenStern(p);
}
