/*
 * Checks whether the project's pit, well and slot records still agree with the plan view, and
 * copies the chosen groups from the project into the plan-view lists and GrfOpt. Both functions
 * branch on Prj.Opt.BrT, because the well list holds wells, strings with filters or slots
 * depending on that type. A group that was transferred compares as equal on the next check.
 */
#include "grAbgleich.h"

#include "cmMathe.h"
#include "dnTypes.h"
#include "grBasis.h"

#include <cmath>

namespace {

bool Verschieden(double a, double b, double Eps)
{
    // A difference of less than the limit counts as equal: with Eps 0.001, 5.000 and 5.0005 agree,
    // while 5.000 and 5.002 differ.
    return std::abs(a - b) > Eps;
}

// Depth of the list's first member (its first point).
double ErsteTiefe(const TGraphicLst& Lst)
{
    const auto* p = dynamic_cast<const TGraphicPnt*>(Lst.Get(0));
    return p ? p->P1.z : cUndef;
}

} // namespace

bool PruefeDatenabgleich(bool& FTiefen, bool& FBrMasse, bool& FRwArt)
{
    if (FuerDruck || !GrfOpt.mitAbgleich) return false;
    const TBauGr& g = Prj.BauGr;
    const int t = Prj.Opt.BrT;

    // The first line can stand for all only because TiefeGleich is asked before; with mixed depths
    // the flag stays false here.
    FTiefen = GrLst->Count() > 0 && GrLst->TiefeGleich() && Verschieden(g.tSohle, ErsteTiefe(*GrLst), 0.001);
    if (t >= 1 && t <= 3) {
        if (DpLst->Count() > 0 && DpLst->TiefeGleich())
            FTiefen = FTiefen || Verschieden(g.hAbs, ErsteTiefe(*DpLst), 0.001);
    }
    else if (t == 4)
        FTiefen = FTiefen || Verschieden(g.hAbs, DpLst->AbsBem, 0.001);

    FBrMasse = false;
    if (BrLst->Count() > 0) {
        const TBrAnl& a = Prj.BrAnl;
        const TBrPnt* b = nullptr;
        if (t == 1 || t == 2 || t == 7)
            b = dynamic_cast<const TBrPnt*>(BrLst->Get(0));
        else if (t == 3)
            if (const auto* sp = dynamic_cast<const TSpBrLst*>(BrLst.get())) b = sp->FindeErstenFilter();
        if (b) {
            FBrMasse = Verschieden(a.dBr, b->dBr, 0.0001) || Verschieden(a.hTa, b->P1.z, 0.001) ||
                       (t == 3 && Verschieden(a.FilLen, b->FilLen, 0.001));
            // An undefined filter diameter in the project is no difference. The check is skipped
            // once another measure has set the flag.
            if (!FBrMasse && !istBad(a.dFil)) FBrMasse = Verschieden(a.dFil, b->dFil, 0.0001);
        }
        if (t == 4)
            if (const auto* s = dynamic_cast<const TSiLine*>(BrLst->Get(0)))
                FBrMasse = Verschieden(Prj.SiAnl.BrS, s->BrS, 0.001) ||
                           (BrLst->TiefeGleich() && Verschieden(Prj.SiAnl.hTa, s->P1.z, 0.001));
        // The tolerance lies well above the rounding done on transfer: 1.234 is stored as 1.23,
        // and the remaining 0.004 raises no flag.
        if (t >= 1 && t <= 3) FBrMasse = FBrMasse || Verschieden(a.dBrGr, GrfOpt.dBrGrGrf, 0.1);
    }
    FRwArt = g.RwArt != DpLst->RwBemArt || g.mitWeber != DpLst->mitWeber;
    return FTiefen || FBrMasse || FRwArt;
}

void UebernehmeVordim(const TAbgleichWahl& Wahl, const std::function<void()>& Verteilen)
{
    const TBauGr& g = Prj.BauGr;
    const TBrAnl& a = Prj.BrAnl;
    const int t = Prj.Opt.BrT;
    if (Wahl.tSohle) {
        GrLst->SetzeTiefe(g.tSohle);
        GrfOpt.GrTiefe = g.tSohle;
        GrfState.SetChanged();
    }
    if (Wahl.hAbs) {
        DpLst->cSohle = g.cSohle;
        DpLst->SetzeTiefe(g.hAbs);
        // The comparison reads the points for types 1 to 3 but AbsBem for type 4, so both need the
        // same value or the difference would be reported again.
        DpLst->AbsBem = g.hAbs;
        GrfOpt.DpTiefe = g.hAbs;
        GrfState.SetChanged();
    }
    if (Wahl.Br) {
        auto setzeBrunnen = [&a](TBrPnt& b) {
            b.dBr = a.dBr;
            b.dFil = a.dFil;
            b.P1.z = a.hTa;
        };
        for (int i = 0; i < BrLst->Count(); ++i) {
            TGraphicObj* o = BrLst->Get(i);
            if (t == 4) {
                if (auto* s = dynamic_cast<TSiLine*>(o)) {
                    s->BrS = Prj.SiAnl.BrS;
                    s->P1.z = Prj.SiAnl.hTa;
                    s->P2.z = Prj.SiAnl.hTa;
                }
            }
            else if (t == 3) {
                if (auto* s = dynamic_cast<TSpLine*>(o)) {
                    s->P1.z = a.hTa;
                    s->P2.z = a.hTa;
                    for (int j = 0; j < s->FilterZahl(); ++j)
                        if (TSpPnt* f = s->GetFilter(j)) {
                            setzeBrunnen(*f);
                            f->FilLen = a.FilLen;
                        }
                }
                else if (auto* f = dynamic_cast<TSpPnt*>(o)) {
                    setzeBrunnen(*f);
                    f->FilLen = a.FilLen;
                }
            }
            else if (auto* b = dynamic_cast<TBrPnt*>(o))
                setzeBrunnen(*b);
        }
        GrfOpt.BrTiefe = t == 4 ? Prj.SiAnl.hTa : a.hTa;
        BrLst->mEff = Prj.GwL.get_mEff(a.hTa);
        GrfState.SetChanged();
    }
    if (Wahl.Rw) {
        DpLst->RwBemArt = g.RwArt;
        DpLst->mitWeber = g.mitWeber;
        if (g.RwArt == 4) {
            DpLst->RwBem = g.RwEing;
            DpLst->RwEing = g.RwEing;
        }
        GrfState.SetChanged();
    }
    if (Wahl.AbstBrGr && t >= 1 && t <= 3) {
        GrfOpt.dBrGrGrf = RoundToDec(a.dBrGr, 2);
        // The rebuild must follow the new distance and precede the length query and the moving of
        // wells, which would otherwise work on the old lines.
        DistLst->BuildLst();
        if (t == 3) {
            // The line length is shared out by the count: 60 m and 24 wellpoints give 2.5 m. The
            // test prevents a division by zero.
            if (BrLst->BrZ > 0) {
                GrfOpt.BrAbstAufLinie = DistLst->getLength2() / BrLst->BrZ;
                // Verteilen may be empty, and calling an empty std::function throws.
                if (Verteilen) Verteilen();
            }
        }
        else
            DistLst->BrunnenMitNehmen();
        GrfState.SetChanged();
    }
}
