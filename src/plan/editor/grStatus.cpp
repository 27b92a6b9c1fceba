// grStatus: the texts of the plan-view window's status bar.
#include "grStatus.h"

#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grEdObj.h"
#include "grObj.h"

#include <cmath>

namespace {

std::string Fest2(double x)
{
    return FloatToStrF(x, ffFixed, 18, 2);
}

// The offset of the running action: the shift of the view so far while it is moved, else from
// the start point to C.
TVector2 Versatz(const TVector2& C)
{
    const TGrfState& G = GrfState;
    if (G.EditSchritt == 2) return TVector2(-G.StartPkt.x, -G.StartPkt.y);
    return C - G.StartPkt;
}

// A time in days in the project's unit with d decimals (hours: times 24).
std::string Zeit(double Tage, int d)
{
    return FloatToStrF(Prj.Opt.tInStd ? Tage * 24 : Tage, ffFixed, 18, d);
}

} // namespace

bool AbsenkungAnzeigen()
{
    return GrfState.istAufsicht() && GrfState.AbsBerechenbar && GrfState.EditSchritt == 0;
}

std::string AbsenkungAmPunkt(const TVector2& P)
{
    if (!AbsenkFunc || BrLst == nullptr || BrLst->Count() == 0 || !istKlickPunkt(P)) return {};
    const double v = AbsenkFunc(P);
    if (istBad(v) || !std::isfinite(v) || std::fabs(v) >= 1e300) return {};
    return FloatToStrDec(Prj.FilterNN(v), 2);
}

std::array<std::optional<std::string>, 6> MausKoordinatenTexte(TPlPoint MausPix)
{
    std::array<std::optional<std::string>, 6> t;
    if (KooSys == nullptr) return t;
    const TGrfState& G = GrfState;
    const TVector2 C = Pix2Vec(MausPix);
    t[0] = Fest2(C.x);
    t[1] = Fest2(C.y);
    // Panel 2 is drawn by the window from WasserstandText: the water level is worked out there
    // alone, once per repaint of the panel, and is never a stale copy.
    if (G.EditSchritt == 0) {
        if (G.istAufsicht()) {
            t[3] = std::string();
            t[4] = std::string();
        }
        t[5] = std::string();
        return t;
    }
    const TVector2 d = Versatz(C);
    if (G.istAufsicht()) {
        t[3] = "Δx=" + Fest2(d.x);
        t[4] = "Δy=" + Fest2(d.y);
    }
    else if (!G.TiefeVerschieben) {
        t[3] = "Δx=" + Fest2(d.x);
        t[4] = std::string();
    }
    else {
        t[3] = std::string();
        t[4] = "Δz=" + Fest2(d.y);
    }
    t[5] = LaengeText(MausPix);
    return t;
}

std::string WasserstandText(TPlPoint MausPix, bool MausDrin)
{
    if (!MausDrin || KooSys == nullptr || !AbsenkungAnzeigen()) return {};
    return AbsenkungAmPunkt(Pix2Vec(MausPix));
}

std::string LaengeText(TPlPoint MausPix)
{
    const TGrfState& G = GrfState;
    if (KooSys == nullptr) return {};
    const TVector2 C = Pix2Vec(MausPix);
    if (G.EditSchritt == 5) return "r=" + FloatToStrDec(G.StartPkt.AbstandVon(C), 2);
    if (G.EditSchritt == 3 || G.EditSchritt == 6)
        return "ℓ=" + FloatToStrDec(G.Strecke + (C - G.StartPkt).Betrag(), 2);
    return {};
}

std::string MassstabText(double Massstab)
{
    if (GrfState.istSchnitt() || !std::isfinite(Massstab)) return {};
    return "1:" + FloatToStrF(Massstab, ffFixed, 18, 0);
}

std::string ZeitStatusText()
{
    const std::string Praefix = Prj.Opt.tInStd ? "h=" : "d=";
    const std::string Keine = "d=✗";
    const int Stellen = Prj.Opt.tInStd ? 1 : 2;
    if (GrfState.istSchnitt()) {
        if (SlLst == nullptr || !SlLst->SlZeitlich) return Keine;
        if (SlLst->StartTag != SlLst->EndTag)
            return Zeit(SlLst->StartTag, Stellen) + "-" + Zeit(SlLst->EndTag, Stellen) + "; " +
                   Zeit(SlLst->DeltaTag, Stellen);
        return Praefix + Zeit(SlLst->StartTag, 1);
    }
    if (Wk2DOpt.WkBeharr) return Keine;
    const double t = Prj.Opt.tInStd ? Wk2DOpt.WkTag * 24 : Wk2DOpt.WkTag;
    return Praefix + FloatToStrF(t, ffFixed, 18, t < 1 ? 2 : 1);
}

bool HandPanel(int Panel)
{
    return Panel == 6 || Panel == 8 || (Panel == 7 && Prj.istTiefBr());
}

std::string NNStatusText(bool mitNN)
{
    return mitNN ? "NN" : "nn";
}

bool SchalteNNUm()
{
    if (istBad(Prj.GwL.OkG)) return false;
    Prj.Opt.mitNN = !Prj.Opt.mitNN;
    GrfState.SetChanged();
    return true;
}
