/*
 * Decides whether two records of one type differ enough to count as changed. The functions compare
 * field by field and stop with true at the first difference; false means that no tested field
 * differs. Codes, texts and flags are compared with !=, floating-point fields through Ungleich
 * with a tolerance chosen per field, and parameter arrays through UngleichExakt. The tests nest:
 * GwLGeaendert calls BSchGeaendert for its two tables, which calls BSchPrimGeaendert for each
 * entry. Nothing is stored or modified, so the calls need no order. A new field in one of the
 * types goes unnoticed until it is added here.
 */
#include "dnTypes.h"

// ---------------------------------------------------------------------------------------------
// Change tests
// ---------------------------------------------------------------------------------------------

namespace {

// Pairs the values by position under one common tolerance. Both arrays must hold at least n
// values; n = 0 gives false.
bool ArrUngleich(const double* a, const double* b, std::size_t n, double tol)
{
    for (std::size_t i = 0; i < n; ++i)
        if (Ungleich(a[i], b[i], tol)) return true;
    return false;
}

// The loop runs to the length of a, so b must not be shorter. No tolerance is passed here, unlike
// in ArrUngleich.
bool ParamUngleich(const TParamArr& a, const TParamArr& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UngleichExakt(a[i], b[i])) return true;
    return false;
}

} // namespace

bool BrAnlGeaendert(const TBrAnl& A, const TBrAnl& B)
{
    if (A.BrT != B.BrT || A.Info != B.Info || A.BrZ != B.BrZ) return true;
    // These two use a tolerance a hundred times finer than the 0.01 of the list below, so they
    // must not be moved into it.
    if (Ungleich(A.dBr, B.dBr, 0.0001) || Ungleich(A.dFil, B.dFil, 0.0001)) return true;
    if (Ungleich(A.dBrWi, B.dBrWi, 0.001)) return true;
    // a2 and b2 must name the same 20 fields in the same order, because ArrUngleich compares by
    // position and takes the length from a2 alone. A field added to one list only would pair
    // unrelated values or read past the end of b2.
    const double a2[] = {A.hTa,  A.BrAbst,  A.FilLen,  A.dBrGr,     A.pu,    A.UserSeb, A.cRwSi,
                         A.cSeb, A.sMax,    A.qMax,    A.StdProTag, A.qErf,  A.seb,     A.hStrErf,
                         A.qVhd, A.hStrVhd, A.hStrRes, A.qSich,     A.QLuft, A.qLuft1};
    const double b2[] = {B.hTa,  B.BrAbst,  B.FilLen,  B.dBrGr,     B.pu,    B.UserSeb, B.cRwSi,
                         B.cSeb, B.sMax,    B.qMax,    B.StdProTag, B.qErf,  B.seb,     B.hStrErf,
                         B.qVhd, B.hStrVhd, B.hStrRes, B.qSich,     B.QLuft, B.qLuft1};
    if (ArrUngleich(a2, b2, std::size(a2), 0.01)) return true;
    if (ParamUngleich(A.HParams, B.HParams)) return true;
    // The kind is compared on its own, so switching it counts as a change even when the number
    // entered stays the same.
    if (A.pUnvkArt != B.pUnvkArt) return true;
    return Ungleich(A.pUnvkEing, B.pUnvkEing, 0.01);
}

// Same scheme as BrAnlGeaendert with the fields written out singly, mostly at 0.01.
bool SiAnlGeaendert(const TSiAnl& A, const TSiAnl& B)
{
    if (A.BrT != B.BrT || A.Info != B.Info || A.SiZ != B.SiZ) return true;
    if (Ungleich(A.BrS, B.BrS, 0.01) || Ungleich(A.SiLen, B.SiLen, 0.01) ||
        Ungleich(A.SiAbst, B.SiAbst, 0.01) || Ungleich(A.hTa, B.hTa, 0.01))
        return true;
    if (Ungleich(A.SiStr, B.SiStr, 0.001) || Ungleich(A.t0, B.t0, 0.001)) return true;
    if (Ungleich(A.hStrRes, B.hStrRes, 0.01) || Ungleich(A.hStrErf, B.hStrErf, 0.01) ||
        Ungleich(A.hStrVhd, B.hStrVhd, 0.01))
        return true;
    if (Ungleich(A.Zustr, B.Zustr, 0.01)) return true;
    if (Ungleich(A.FaktZustr, B.FaktZustr, 0.01) || Ungleich(A.QProM, B.QProM, 0.01)) return true;
    if (A.QProMSec != B.QProMSec) return true;
    if (Ungleich(A.Q, B.Q, 0.01) || Ungleich(A.QPlus, B.QPlus, 0.01)) return true;
    // This group is held to 0.001, ten times finer than the fields around it.
    if (Ungleich(A.C1, B.C1, 0.001) || Ungleich(A.C2, B.C2, 0.001) || Ungleich(A.lB, B.lB, 0.001) ||
        Ungleich(A.LambdaSi, B.LambdaSi, 0.001) || Ungleich(A.cRwSi, B.cRwSi, 0.001))
        return true;
    if (A.TKorr != B.TKorr) return true;
    return Ungleich(A.FaktGef, B.FaktGef, 0.001);
    // RandAbst is not part of the test.
}

bool BauGrGeaendert(const TBauGr& A, const TBauGr& B)
{
    if (A.Info != B.Info) return true;
    if (Ungleich(A.GrB, B.GrB, 0.01) || Ungleich(A.GrL, B.GrL, 0.01) || Ungleich(A.tSohle, B.tSohle, 0.01) ||
        Ungleich(A.cSohle, B.cSohle, 0.01) || Ungleich(A.hAbs, B.hAbs, 0.01) ||
        Ungleich(A.ErsR, B.ErsR, 0.01))
        return true;
    if (A.ErsRArt != B.ErsRArt) return true;
    if (Ungleich(A.Rw, B.Rw, 0.001) || Ungleich(A.RwWb, B.RwWb, 0.001) || Ungleich(A.RwEing, B.RwEing, 0.001))
        return true;
    if (A.RwArt != B.RwArt || A.mitWeber != B.mitWeber || A.mitWeyrauch != B.mitWeyrauch) return true;
    if (Ungleich(A.zuUnvk, B.zuUnvk, 0.01) || Ungleich(A.zuLeP, B.zuLeP, 0.01) ||
        Ungleich(A.zuVak, B.zuVak, 0.01))
        return true;
    if (A.zuVakArt != B.zuVakArt) return true;
    // Paired lists as in BrAnlGeaendert: 11 fields each, in the same order.
    const double a2[] = {A.zuOGew, A.dGrGew, A.cGrGew,  A.zuSpW,  A.tSpW,  A.Q,
                         A.QPlus,  A.tQGes,  A.QGesamt, A.QDavid, A.tDavid};
    const double b2[] = {B.zuOGew, B.dGrGew, B.cGrGew,  B.zuSpW,  B.tSpW,  B.Q,
                         B.QPlus,  B.tQGes,  B.QGesamt, B.QDavid, B.tDavid};
    if (ArrUngleich(a2, b2, std::size(a2), 0.01)) return true;
    if (Ungleich(A.mDavid, B.mDavid, 0.001) || Ungleich(A.nDavid, B.nDavid, 0.001)) return true;
    // The lengths come from A, so the arrays of B must be at least as long. Values are compared
    // index by index; exchanging two different ones is therefore a change.
    if (ArrUngleich(A.QSchArr.data(), B.QSchArr.data(), A.QSchArr.size(), 0.01) ||
        ArrUngleich(A.RwSchArr.data(), B.RwSchArr.data(), A.RwSchArr.size(), 0.01))
        return true;
    const double a3[] = {A.QSchGes, A.QSchMw, A.sRest, A.qRest, A.tRwT};
    const double b3[] = {B.QSchGes, B.QSchMw, B.sRest, B.qRest, B.tRwT};
    if (ArrUngleich(a3, b3, std::size(a3), 0.01)) return true;
    // This flag and the two further down are tested apart from the numbers, so a switch is noticed
    // even when the values beside it are equal.
    if (A.RwTMitQ != B.RwTMitQ) return true;
    if (Ungleich(A.RwTsR, B.RwTsR, 0.01) || Ungleich(A.RwTqR, B.RwTqR, 0.01) ||
        Ungleich(A.xEntf, B.xEntf, 0.01))
        return true;
    if (A.xAbsMitQ != B.xAbsMitQ) return true;
    if (Ungleich(A.xAbs, B.xAbs, 0.01)) return true;
    if (A.VrlZMitQ != B.VrlZMitQ) return true;
    if (Ungleich(A.VorlZeit, B.VorlZeit, 0.01)) return true;
    return ParamUngleich(A.sParams, B.sParams);
    // RandBed is not part of the test.
}

// The tolerance of k is a million times finer than that of m (1e-8 against 0.01). The texts count
// too: equal numbers under another description are a change.
bool BSchPrimGeaendert(const TBSchPrim& A, const TBSchPrim& B)
{
    return Ungleich(A.k, B.k, 1e-8) || Ungleich(A.m, B.m, 0.01) || A.Beschr != B.Beschr ||
           A.KrzBez != B.KrzBez || A.Herk != B.Herk || A.GwT != B.GwT;
}

bool BSchGeaendert(const TBSch& A, const TBSch& B)
{
    if (Ungleich(A.k, B.k, 1e-8) || Ungleich(A.m, B.m, 0.01) || A.Info != B.Info) return true;
    if (BSchPrimGeaendert(A.kWk, B.kWk)) return true;
    // Entries are compared at the same index, so a table with its entries in another order counts
    // as changed.
    for (std::size_t i = 0; i < A.BSchArr.size(); ++i)
        if (BSchPrimGeaendert(A.BSchArr[i], B.BSchArr[i])) return true;
    return false;
}

bool GwLGeaendert(const TGwL& A, const TGwL& B)
{
    if (A.GwT != B.GwT) return true;
    if (Ungleich(A.OkG, B.OkG, 0.001) || Ungleich(A.TSp, B.TSp, 0.001) || Ungleich(A.TSt, B.TSt, 0.001))
        return true;
    // Each of the two is a complete table with its own values, so a difference in any single entry
    // of either one marks the whole record as changed.
    if (BSchGeaendert(A.ku, B.ku) || BSchGeaendert(A.kd, B.kd)) return true;
    if (Ungleich(A.mEff, B.mEff, 0.001) || Ungleich(A.p, B.p, 0.00001)) return true;
    if (Ungleich(A.tMinRw, B.tMinRw, 0.001) || Ungleich(A.Lambda, B.Lambda, 0.001)) return true;
    return ParamUngleich(A.kParams, B.kParams);
}
