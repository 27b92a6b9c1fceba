#include "grTiefen.h"

#include "dnTypes.h"
#include "grAbsenk.h"
#include "grBasis.h"
#include "grGruben.h"
#include "grKooSys.h"
#include "grObj.h"
#include "plPrompt.h"

#include <algorithm>
#include <cmath>

namespace {

// Sets x to v; true when that changed it.
bool Setze(double& x, double v)
{
    if (!Verschieden(x, v)) return false;
    x = v;
    return true;
}

// The common depth of the list's members: that of the first when all have one, else undefined.
double GemeinsameTiefe(const TGraphicLst& Lst)
{
    if (Lst.Count() == 0 || !Lst.TiefeGleich()) return cUndef;
    const auto* p = dynamic_cast<const TGraphicPnt*>(Lst.Get(0));
    return p ? p->P1.z : cUndef;
}

// The depth of an arc at the point P: the ellipse point on the ray from the centre through P,
// its depth interpolated between the end points along the quarter; off the quarter the nearer
// end point's depth.
double BogenTiefe(const TArc& a, const TVector2& P)
{
    const double ax = std::fabs(a.P1.x + a.P2.x - 2 * a.M.x);
    const double ay = std::fabs(a.P1.y + a.P2.y - 2 * a.M.y);
    const auto naeher = [&] {
        return P.AbstandVon(a.GetPP1()) <= P.AbstandVon(a.GetPP2()) ? a.P1.z : a.P2.z;
    };
    if (!(ax > 0) || !(ay > 0)) return naeher();
    const auto winkel = [&](const TVector2& Q) { return std::atan2((Q.y - a.M.y) / ay, (Q.x - a.M.x) / ax); };
    const auto abstand = [](double w1, double w2) {
        double d = std::fmod(std::fabs(w1 - w2), 2 * cPi);
        return d > cPi ? 2 * cPi - d : d;
    };
    const double w = winkel(P), w1 = winkel(a.GetPP1()), w2 = winkel(a.GetPP2());
    const double d1 = abstand(w, w1), d2 = abstand(w, w2), d12 = abstand(w1, w2);
    if (!(d12 > 0) || d1 + d2 > d12 + 1e-9) return naeher();
    return a.P1.z + (a.P2.z - a.P1.z) * (d1 / d12);
}

// The plan's coordinate system in use while the scope lives (the dialog may be opened from the
// section view, whose pixels are not those of the plan).
class TAufsichtKoo {
  public:
    TAufsichtKoo() : FAlt(KooSys)
    {
        if (KooSysAufsicht) KooSys = KooSysAufsicht;
    }
    ~TAufsichtKoo() { KooSys = FAlt; }
    TAufsichtKoo(const TAufsichtKoo&) = delete;
    TAufsichtKoo& operator=(const TAufsichtKoo&) = delete;

  private:
    TCoordCalc* FAlt;
};

} // namespace

double GrubenTiefeBei(const TLineLst& Lst, double Px, double Py)
{
    const TVector2 P(Px, Py);
    const TAufsichtKoo plan;
    if (KooSys == nullptr || P.istBad()) return cUndef;
    int idx = -1;
    const TGraphicObj* o = Lst.GetClickedObj(Vec2Pix(P), 0, idx);
    if (const auto* a = dynamic_cast<const TArc*>(o)) return BogenTiefe(*a, P);
    if (const auto* l = dynamic_cast<const TLine*>(o)) {
        // The plan distance from the start as the share of the sloping line's length.
        const double L2 = l->getLength2(), d = l->GetPP1().AbstandVon(P);
        return l->GetPos(L2 > 0 ? d * l->getLength3() / L2 : 0).z;
    }
    if (const auto* k = dynamic_cast<const TCircle*>(o)) return k->P1.z;
    return cUndef;
}

int TTiefen::PruefeEingaben(double BrTiefe, double GrTiefe, double SollAbs, double TSp, bool mitSollAbs)
{
    const bool s = mitSollAbs || notBad(SollAbs);
    if (!(BrTiefe > 0)) return 3;
    if (istBad(GrTiefe) || (notBad(TSp) && GrTiefe < -TSp)) return 1;
    if (s && !(SollAbs > 0)) return 2;
    if (!(BrTiefe > GrTiefe) || (s && !(BrTiefe > SollAbs))) return 3;
    return 0;
}

void TTiefen::SetzeLinienTiefe(TLineLst& Lst, double Tiefe, bool Gruben)
{
    if (Lst.Count() == 0) return;
    neueTiefe = Tiefe;
    alteTiefe = GemeinsameTiefe(Lst);
    if (!Verschieden(neueTiefe, alteTiefe)) return;
    Lst.SetzeTiefe(neueTiefe);
    if (Gruben) GrubenManager.setTiefeAbs(neueTiefe);
    FChanged = true;
}

void TTiefen::SetzeBrTiefe()
{
    if (!BrLst || BrLst->Count() == 0) return;
    neueTiefe = A.BrTiefe;
    alteTiefe = BrLst->getMaxTiefe();
    if (!Verschieden(neueTiefe, alteTiefe)) return;
    BrLst->SetzeTiefe(neueTiefe);
    BrLst->mEff = Prj.GwL.get_mEff(neueTiefe);
    FChanged = true;
}

void TTiefen::SetzeSiTiefe()
{
    if (!BrLst || BrLst->Count() == 0) return;
    neueTiefe = A.BrTiefe;
    BrLst->SetzeTiefe(neueTiefe);
    BrLst->mEff = Prj.GwL.get_mEff(neueTiefe);
    if (Prj.GwL.GwT == 3 && BrLst->istUnvollK()) {
        Prj.GwL.GwT = 2;
        Prompt().Info(cUebergangText);
        FensterNachricht(fcStatusZeile, 9, false);
    }
    if (Prj.GwL.istGesp()) BerechneSiKonstanten();
    FChanged = true;
}

void TTiefen::SetzeDpTiefe()
{
    if (!DpLst || DpLst->Count() == 0) return;
    neueTiefe = A.SollAbs;
    if (Setze(DpLst->AbsBem, neueTiefe)) FChanged = true;
    alteTiefe = GemeinsameTiefe(*DpLst);
    if (!Verschieden(neueTiefe, alteTiefe)) return;
    DpLst->SetzeTiefe(neueTiefe);
    FChanged = true;
}

void TTiefen::SetzeDpWieGrube()
{
    if (!DpLst || !GrLst || DpLst->Count() == 0) return;
    // An undefined margin adds nothing.
    const double c = notBad(DpLst->cSohle) ? DpLst->cSohle : 0;
    for (int i = 0; i < DpLst->Count(); ++i) {
        TDimPnt* d = DpLst->GetDimPnt(i);
        if (d == nullptr) continue;
        // The margin goes below the pit line's depth at the point, never below the point's own.
        const double t = GrubenTiefeBei(*GrLst, d->P1.x, d->P1.y);
        if (istBad(t)) continue;
        if (Setze(d->P1.z, t + c)) FChanged = true;
    }
}

void TTiefen::UebernehmeAbsolut()
{
    if (A.TiefeGr && GrLst) SetzeLinienTiefe(*GrLst, A.GrTiefe, true);
    const bool slots = Prj.Opt.BrT == 4;
    if (!slots) {
        if (A.TiefeBr && Verschieden(A.BrTiefe, GrfOpt.BrTiefe)) SetzeBrTiefe();
        if (A.SollAbsGleich)
            SetzeDpTiefe();
        else if (A.SollAbsGrube)
            SetzeDpWieGrube();
    }
    else if (A.TiefeBr)
        SetzeSiTiefe();
    if (A.TiefeHl && HlLst) SetzeLinienTiefe(*HlLst, A.HlTiefe, false);
    if (Setze(GrfOpt.GrTiefe, A.GrTiefe)) FChanged = true;
    if (Setze(GrfOpt.BrTiefe, A.BrTiefe)) FChanged = true;
    if (!slots) {
        if (GrfOpt.DpTiefeWieGrube != A.WieBaugrube) {
            GrfOpt.DpTiefeWieGrube = A.WieBaugrube;
            FChanged = true;
        }
        if (Setze(GrfOpt.DpTiefe, A.SollAbs)) FChanged = true;
    }
    if (Setze(GrfOpt.HlTiefe, A.HlTiefe)) FChanged = true;
}

void TTiefen::UebernehmeRelativ(const TTiefenRelativ& R, bool mitNN)
{
    if (!(R.Gr || R.Br || R.Dp || R.Kp) || istBad(R.dz) || std::fabs(R.dz) <= 0.001) return;
    const double dz = mitNN ? -R.dz : R.dz;
    const auto plus = [dz](double& x) {
        if (notBad(x)) x += dz;
    };
    if (R.Gr && GrLst) {
        GrLst->SetzeTiefeRelativ(dz);
        // The pits follow their lines, as on the page "absolut".
        for (TGrube& g : GrubenManager.Gruben)
            plus(g.Tiefe);
        plus(GrfOpt.GrTiefe);
    }
    if (R.Br && BrLst) {
        BrLst->SetzeTiefeRelativ(dz);
        plus(GrfOpt.BrTiefe);
    }
    if (R.Dp && DpLst) {
        DpLst->SetzeTiefeRelativ(dz);
        plus(DpLst->AbsBem);
        plus(GrfOpt.DpTiefe);
    }
    if (R.Kp && KpLst) KpLst->SetzeTiefeRelativ(dz);
    GrfState.SetChanged();
    FChanged = true;
}
