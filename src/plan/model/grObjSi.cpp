// Infiltration slots: the slot's inflow and drawdown, its drawing and hit tests, and the slot
// list's sums, sorting, parallel direction and effective-area border.
#include "cmGeo.h"
#include "cmMathe.h"
#include "dnMathe.h"
#include "dnMatheZeit.h"
#include "dnParam.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grObjIntern.h"
#include "grTools.h"

#include <algorithm>
#include <cmath>

using grDetail::Wert;

namespace {

// BrLst can hold another kind of list. The result is null in that case as well as for a missing
// list, so each caller has to test it.
const TSiBrLst* SiListe()
{
    return dynamic_cast<const TSiBrLst*>(BrLst.get());
}

TVector2 Mitte(const TSiLine& s)
{
    return 0.5 * (s.GetPP1() + s.GetPP2());
}

// The aquiclude T, k and m of the lower layer, the design drawdown s and radius R.
struct TKennwerte {
    double T, k, m, s, R;
};
TKennwerte Kennwerte()
{
    // Design drawdown and radius come from DpLst and are undefined without it; the calculations
    // below check for that before they use them.
    const TGwL& g = Prj.GwL;
    return {g.TSt, g.kd.k, g.kd.m, DpLst ? DpLst->AbsBem : cUndef, DpLst ? DpLst->RwBem : cUndef};
}

double AbsenkungBei(const TVector2& P)
{
    return AbsenkFunc ? Wert(AbsenkFunc(P)) : cUndef;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TSiLine
// ---------------------------------------------------------------------------------------------

void TSiLine::Init2D(const TVector2& Pnt1, const TVector2& Pnt2, const std::string& LabelText)
{
    // Only the plan position changes; the depths at both ends are carried over from the present
    // points.
    Init(TVector3(Pnt1.x, Pnt1.y, P1.z), TVector3(Pnt2.x, Pnt2.y, P2.z), LabelText);
}

double TSiLine::AbstandVon(const TVector2& Pnt) const
{
    return AbstandPktStrecke(Pnt, GetPP1(), GetPP2());
}

bool TSiLine::WStndOk() const
{
    // Depths count downwards, so the bottom must lie at or below the water: bottom 8 with drawdown
    // 6 is fine, with drawdown 9 it is not. An undefined drawdown counts as not in order.
    return notBad(Absenk) && P1.z >= Absenk;
}

void TSiLine::Update()
{
    const TGwL& g = Prj.GwL;
    // This has to happen before the calculation, which picks its formulas by GwT. The list judges
    // by its first slot, while the choice below goes by the depth of this slot.
    if (BrLst && BrLst->NichtLeer() && BrLst->istUnvollK() && g.GwT == 3) {
        // Incomplete slots in a transition aquifer are computed as confined; the project changes.
        Prj.GwL.GwT = 2;
    }
    if (istUnvollkTiefe(Prj.GwL.TSt, P1.z))
        Update_Unvollkommen();
    else
        Update_Vollkommen();
}

void TSiLine::Update_Vollkommen()
{
    const TGwL& g = Prj.GwL;
    const auto [T, k, m, s, R] = Kennwerte();
    // The results are cleared first, so that missing input leaves them undefined instead of
    // keeping values of an earlier run.
    Q = cUndef;
    t0 = cUndef;
    // A complete slot carries no seepage length: nothing reads one.
    BerechneSiStr(false, s, R);
    if (AlleNichtNull({s, k}) && notBad(R) && R != 0) {
        // Each aquifer type needs different data: type 1 the aquiclude T, type 2 the thickness m,
        // type 3 both. If one is missing, Q stays undefined.
        switch (g.GwT) {
        case 1:
            Q = notBad(T) ? Wert(QmFreiVollk(k, R, s, T)) : cUndef;
            break;
        case 2:
            Q = notBad(m) ? Wert(QmGespVollk(k, m, R, s)) : cUndef;
            break;
        case 3:
            Q = notBad2(m, T) ? Wert(QmUebVollk(k, m, R, s, T)) : cUndef;
            break;
        default:
            break;
        }
        const TSiBrLst* l = SiListe();
        const double L = getLength3();
        // The formulas give the inflow per unit of length. It is multiplied by the slot's length
        // and the list's factor: 0.002 over a length of 50 with factor 2 gives 0.2. Without a slot
        // list there is no factor and Q becomes undefined.
        if (notBad(Q)) Q = l != nullptr && notBad2(L, l->FaktZustr) ? Wert(Q * L * l->FaktZustr) : cUndef;
    }
    // A complete slot gets no surcharge, so both inflows are equal here.
    QPlus = Q;
    Absenk = AbsenkungBei(Mitte(*this));
}

void TSiLine::Update_Unvollkommen()
{
    const TGwL& g = Prj.GwL;
    const auto [T, k, m, s, R] = Kennwerte();
    const double hTa = P1.z;
    const TSiBrLst* l = SiListe();
    const int Zustr = l != nullptr ? l->Zustr : 0;
    const int BrZ = l != nullptr ? l->BrZ : 0;
    const bool leer = l == nullptr || l->istLeer();
    Q = cUndef;
    h0 = cUndef;
    // Common precondition of the t0 formulas. R must also differ from zero.
    const bool Werte = notBad3(T, s, R) && R != 0;
    if (g.GwT == 1) {
        // One-sided inflow or a single slot uses the direct formula; two-sided inflow with several
        // slots needs the iteration, which also takes their spacing. T - s is the water height
        // left above the aquiclude, 6 for T = 10 and s = 4.
        if (!leer && (Zustr == 1 || BrZ == 1))
            t0 = Werte ? Wert(t0Chapman1(T, R, T - s)) : cUndef;
        else if (!leer && Zustr == 2 && BrZ > 1) {
            C2 = notBad(BrS) && notBad(T) && T != 0 ? Wert(ChapmanC2(BrS / T)) : cUndef;
            // The iteration hands its second coefficient back through c1. It starts undefined, so
            // C1 becomes undefined if the iteration is not run.
            double c1 = cUndef;
            t0 = Werte && notBad2(C2, l->BrAbst) ? Wert(t0ChapmanIter(C2, l->BrAbst, T, R, T - s, c1))
                                                 : cUndef;
            C1 = Wert(c1);
        }
        else if (leer)
            t0 = cUndef;
        if (notBad(t0)) {
            // SiStr still holds the result of the preceding calculation at this point. It is
            // renewed only at the end of the method, because that step needs the new t0.
            h0 = Wert(hStrVhdSi(t0, T, hTa, SiStr));
            // Without a positive water height h0 no inflow is computed and Q stays undefined.
            if (notBad(h0) && h0 > 0 && notBad(k) && T != 0) Q = Wert(QmChapmanFrei(T, t0, k, R));
        }
    }
    else if (g.GwT == 2) {
        if (!leer && Zustr == 1) {
            // With one-sided inflow lB is an input that must already be set; the two-sided branch
            // below computes it itself from the effective thickness.
            t0 = Werte && notBad(lB) ? Wert(t0Barron(T, s, lB, R)) : cUndef;
            h0 = notBad(t0) ? Wert(hStrVhdSi(t0, T, hTa, SiStr)) : cUndef;
            if (notBad(h0) && h0 > 0 && notBad2(k, m)) Q = Wert(QmGespGrafik(k, m, R, s));
        }
        else if (!leer && Zustr == 2) {
            const double mEff = g.get_mEff(hTa);
            if (notBad(mEff) && mEff > 0 && notBad(m)) {
                lB = Wert(lBarron(mEff, m));
                t0 = Werte && notBad(lB) ? Wert(t0Barron(T, s, lB, R)) : cUndef;
                h0 = notBad(t0) ? Wert(hStrVhdSi(t0, T, hTa, SiStr)) : cUndef;
                Lambda = Wert(LambdaSi(mEff, m));
                // The last condition rules out a zero sum of R and Lambda * m, which can occur
                // with values of opposite sign.
                if (notBad(h0) && h0 > 0 && notBad3(k, t0, Lambda) && R + Lambda * m != 0)
                    Q = Wert(QmLambdaGesp(k, m, T, t0, R, Lambda));
            }
        }
        else if (leer)
            t0 = cUndef;
    }
    if (notBad(Q)) {
        const double L = getLength3();
        Q = l != nullptr && notBad2(L, l->FaktZustr) ? Wert(Q * L * l->FaktZustr) : cUndef;
        const double zu = Prj.BauGr.zuUnvk;
        // The surcharge applies to the inflow of the whole slot, after length and factor. If none
        // is defined, QPlus equals Q.
        QPlus = notBad(Q) && notBad(zu) ? Wert(Q * ZuschlagFaktor(zu)) : Q;
    }
    // Must follow the calculation of t0, from which the seepage length is derived.
    BerechneSiStr(true, s, R);
    Absenk = cUndef;
    if (notBad(Q) && notBad(h0) && h0 > 0) {
        Absenk = AbsenkungBei(Mitte(*this));
        // The slot runs dry: no inflow, the surcharged value stays.
        if (notBad(Absenk) && Absenk > hTa) Q = 0;
    }
}

void TSiLine::BerechneSiStr(bool Unvollk, double AbsBem, double RwBem)
{
    const double hTa = P1.z;
    const double T = Prj.GwL.TSt;
    // The formulas divide by the depth hTa and build on t0, so a zero depth or an undefined or
    // negative t0 makes the seepage length undefined.
    if (istBad(hTa) || hTa == 0 || istBad(t0) || t0 < 0) {
        SiStr = cUndef;
        return;
    }
    if (Unvollk) {
        if (istBad(RwBem) || istBad(T)) return;
        // The formula works with ratios to the depth, and the result is scaled back by hTa. For
        // hTa = 8, T = 10, t0 = 5 and R = 80 it receives 10 and (8 + 5 - 10) / 8 = 0.375.
        SiStr = Wert(SickerstreckeChapman(RwBem / hTa, (hTa + t0 - T) / hTa) * hTa);
    }
    else {
        if (istBad(AbsBem) || istBad(RwBem)) return;
        // Here the second ratio comes from the design drawdown: 3 at a depth of 10 leaves 0.7.
        SiStr = Wert(SickerstreckeChapman(RwBem / hTa, 1 - AbsBem / hTa) * hTa);
    }
}

void TSiLine::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.SiSchlitz, 1);
}

void TSiLine::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    ZeichneLabel(Can, lyBrPnt);
    Can.Brush.Color = Clr;
    Can.Brush.Style = bsSolid;
    SetzeStift(Can, Clr, penWidth);
    // In the plain highlight colour the slot is filled solid; otherwise the pattern brush replaces
    // the colour.
    if (Clr != Cfg.Farben.Highlight) Can.Brush.Bitmap = GrfOpt.brBrush;
    if (KooSys != nullptr && notBad(BrS)) {
        const TVector2 n = NormalVec(GetPP2() - GetPP1());
        const TVector2 h = (BrS / 2) * n;
        // The corners go round the rectangle, along one end and back along the other. Swapping the
        // last two would make the outline cross itself.
        const TPlPoint pts[4] = {Vec2Pix(GetPP1() - h), Vec2Pix(GetPP1() + h), Vec2Pix(GetPP2() + h),
                                 Vec2Pix(GetPP2() - h)};
        Can.Polygon(pts);
    }
    Can.Brush.Bitmap.reset();
    Can.Brush.Color = Clr;
    Can.Pen.Width = 1;
}

void TSiLine::DrawHighlighted(TPlCanvas& Can)
{
    const TColor h = HighlightFarbe(Cfg.Farben.SiSchlitz);
    DrawEx(Can, h, 2);
    if (KooSys != nullptr) ZeichnePfeil(Can, Vec2Pix(GetPP1()), Vec2Pix(GetPP2()), h, 25, 50, true);
}

bool TSiLine::IsClicked(TPlPoint Pnt) const
{
    if (KooSys == nullptr || istBad(BrS)) return false;
    const TPlPoint a = Vec2Pix(GetPP1());
    const TPlPoint b = Vec2Pix(GetPP2());
    // The hit test works in pixels, so the capture radius stays the same at any zoom. al is the
    // position of the click along the slot, g its distance across it.
    const TVector2 v(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y);
    // A slot whose ends fall on the same pixel has no direction and cannot be hit.
    if (v.x == 0 && v.y == 0) return false;
    const TVector2 w(static_cast<double>(Pnt.X) - a.X, static_cast<double>(Pnt.Y) - a.Y);
    const double g = SkalarProd(w, NormalVec(v));
    const double al = SkalarProd(w, v.VUnit());
    const TVector2 hn = (BrS / 2) * NormalVec(GetPP2() - GetPP1());
    // The half width is a length in plan units. Converting it together with the origin and
    // measuring between the two pixels gives its size on the screen.
    const double hw = PixAbstand(Vec2Pix(TVector2(0, 0)), Vec2Pix(hn));
    const double f = GrfOpt.Fangradius;
    // The capture radius widens the slot on all sides: with f = 5, a length of 100 and a half
    // width of 4, al may run from -5 to 105 and |g| up to 9.
    return al >= -f && al <= v.Betrag() + f && hw + f >= std::fabs(g);
}

bool TSiLine::IsLabelClicked(TPlPoint Pnt) const
{
    return LabelGeklickt(Pnt);
}

// ---------------------------------------------------------------------------------------------
// TSiBrLst
// ---------------------------------------------------------------------------------------------

void TSiBrLst::SetzeTiefe(double zValue)
{
    TGraphicLst::SetzeTiefe(zValue);
    for (auto& o : List)
        if (auto* s = dynamic_cast<TSiLine*>(o.get())) s->P2.z = zValue;
}

void TSiBrLst::Update()
{
    // The spacing has to be up to date before the slots are calculated, because
    // Update_Unvollkommen() reads BrAbst from this list.
    BerechneBrAbst();
    TGraphicLst::Update();
}

bool TSiBrLst::istVollK() const
{
    // Not the opposite of istUnvollK(): an empty list is incomplete, and with differing depths
    // this is false whatever the first slot says, while istUnvollK() looks at that slot alone.
    if (istLeer() || !TiefeGleich()) return false;
    return istVollkTiefe(Prj.GwL.TSt, GetSiSchl(0)->P1.z);
}

bool TSiBrLst::istUnvollK() const
{
    if (istLeer()) return true;
    return istUnvollkTiefe(Prj.GwL.TSt, GetSiSchl(0)->P1.z);
}

bool TSiBrLst::WStndOk() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TSiLine* s = GetSiSchl(i); s != nullptr && !s->WStndOk()) return false;
    // An empty list counts as in order, since no slot fails.
    return true;
}

double TSiBrLst::getLength3() const
{
    double L = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TSiLine* s = GetSiSchl(i)) L += s->getLength3();
    return L;
}

void TSiBrLst::SchneideMitSchnittlinie(const TSlLine& SlLine, TGraphicLst& Lst) const
{
    Lst.Clear();
    for (int i = 0; i < Count(); ++i) {
        TSiLine* s = GetSiSchl(i);
        if (s == nullptr) continue;
        TSchnittArr Arr;
        s->BestimmeSchnitte(Arr, SlLine, i);
        for (const TSchnittPunkt& p : Arr) {
            auto c = std::make_unique<TCutSiLine>();
            // p.x becomes the position along the section and p.z the depth of the bar. Lst owns
            // the bars, but they point back to the slots of this list, so they must not be used
            // after a slot has been deleted.
            c->Init(p.x, p.z, s);
            Lst.Insert(std::move(c));
        }
    }
}

TVector2 TSiBrLst::BerechneParallelVector(const TVector2& P1, const TVector2& P2) const
{
    if (!SiParallel) return P2;
    const double vx = SiVector.x;
    const double vy = SiVector.y;
    const double a = (P2.x - P1.x) * vy;
    const double b = (P2.y - P1.y) * vx;
    // Moves P2 onto the line through P1 along SiVector by changing one coordinate and keeping the
    // other, chosen so that the segment gets shorter. With P1 = (0, 0) and direction (0.6, 0.8),
    // P2 = (9, 4) gives a = 7.2, b = 2.4 and x = 2.4 / 0.8 = 3, hence (3, 4). P2 = (3, 10) gives
    // the same point through the next line.
    if (std::fabs(a) > std::fabs(b) && vy != 0) return TVector2(P1.x + b / vy, P2.y);
    if (std::fabs(a) < std::fabs(b) && vx != 0) return TVector2(P2.x, P1.y + a / vx);
    return P2;
}

void TSiBrLst::MacheSchlitzeParallel(const TVector2& Richtung)
{
    // The direction must be set before the messages go out, as it is the common reference for the
    // alignment.
    SiVector = Richtung.VUnit();
    for (int i = 0; i < Count(); ++i)
        if (TSiLine* s = GetSiSchl(i))
            FensterNachricht(fcSchlitzParallel, reinterpret_cast<std::intptr_t>(s), false);
    GrfState.SetChanged();
    SiParallel = NichtLeer();
}

void TSiBrLst::RichteSchlitzParallel(std::intptr_t Schlitz)
{
    // The number from the message is only compared with the addresses in the list, not used as a
    // pointer. A slot that has since been removed is thus simply not found.
    for (int i = 0; i < Count(); ++i)
        if (reinterpret_cast<std::intptr_t>(Get(i)) == Schlitz)
            if (TSiLine* s = GetSiSchl(i)) s->ParallelAusrichten();
}

bool TSiBrLst::sindParallel() const
{
    // Fewer than two slots do not count as parallel. Beyond that, comparing each slot with its
    // predecessor is enough.
    if (Count() < 2) return false;
    for (int i = 1; i < Count(); ++i) {
        const TSiLine* a = GetSiSchl(i - 1);
        const TSiLine* b = GetSiSchl(i);
        if (a == nullptr || b == nullptr) return false;
        if (!istParallel(a->GetPP2() - a->GetPP1(), b->GetPP2() - b->GetPP1())) return false;
    }
    return true;
}

namespace {

template <class F> double SummeNichtNegativ(const TSiBrLst& l, F&& Wert_)
{
    double Summe = 0;
    for (int i = 0; i < l.Count(); ++i)
        if (const TSiLine* s = l.GetSiSchl(i)) {
            const double v = Wert_(*s);
            // Undefined and negative values are left out: 0.2, undefined, -1 and 0.3 add up to
            // 0.5. A total of zero is returned as undefined, so slots that have all run dry give
            // no sum.
            if (notBad(v) && v >= 0) Summe += v;
        }
    return Summe == 0 ? cUndef : Summe;
}

} // namespace

double TSiBrLst::getQGesamt() const
{
    return SummeNichtNegativ(*this, [](const TSiLine& s) { return s.Q; });
}

double TSiBrLst::getQPlusGesamt() const
{
    return SummeNichtNegativ(*this, [](const TSiLine& s) { return s.QPlus; });
}

double TSiBrLst::getTiefeMittel() const
{
    // An empty list yields 0, not an undefined value, which also keeps the division below away
    // from zero.
    if (BrZ == 0 || istLeer()) return 0;
    if (TiefeGleich()) return GetSiSchl(0)->P1.z;
    double Summe = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TSiLine* s = GetSiSchl(i)) Summe += s->P1.z;
    return Summe / BrZ;
}

void TSiBrLst::Sortieren()
{
    if (Count() < 2) return;
    const TVector2 d = GetSiSchl(0)->GetPP2() - GetSiSchl(0)->GetPP1();
    // The first slot sets the direction for all: if it runs mainly along x, the slots lie one
    // above the other and are ordered by y, otherwise by x. P1 alone supplies the key.
    const bool nachY = std::fabs(d.x) >= std::fabs(d.y);
    auto key = [&](int i) {
        const TSiLine* s = GetSiSchl(i);
        return nachY ? s->P1.y : s->P1.x;
    };
    // Each pass carries the smallest remaining key to the front: 5, 9, 2 becomes 2, 5, 9 in the
    // first one. Slots with equal keys keep their order.
    for (int i = 1; i < Count(); ++i)
        for (int j = Count() - 1; j >= i; --j)
            if (key(j - 1) > key(j))
                std::swap(List[static_cast<std::size_t>(j - 1)], List[static_cast<std::size_t>(j)]);
}

void TSiBrLst::ErstelleWkGrenzeSiGesp_Aufsicht()
{
    if (!WkGrenzeLst) return;
    // Cleared before the next check, so that no old border remains when the outline is missing.
    WkGrenzeLst->Clear();
    if (!GrLst || GrLst->istLeer() || !DistLst) return;
    // DistLst serves as working storage: it is filled from the outline, its coordinates are copied
    // into new lines, and it is emptied again at the end.
    DistLst->BuildLst(*GrLst, 1.3);
    double z = 0;
    if (Prj.Opt.mitNN) z = Prj.FilterNN(notBad(Prj.GwL.OkG) ? Prj.GwL.OkG : Prj.GwL.TSp);
    for (int i = 0; i < DistLst->Count(); ++i) {
        const auto* d = dynamic_cast<const TLineArc*>(DistLst->Get(i));
        if (d == nullptr) continue;
        auto h = std::make_unique<THlLine>();
        h->Init(TVector3(d->P1.x, d->P1.y, z), TVector3(d->P2.x, d->P2.y, z));
        h->Stift = 3;
        h->Farbe = Cfg.Farben.MaxDimPkt;
        WkGrenzeLst->Insert(std::move(h));
    }
    DistLst->Clear();
}

void TSiBrLst::ErstelleWkGrenzeSiGesp_Schnitt()
{
    if (!WkGrenzeLstSchnitt || !WkGrenzeLst || !SlLst || SlLst->AktSl == nullptr) return;
    const TVector2 a = SlLst->AktSl->GetPP1();
    const TVector2 b = SlLst->AktSl->GetPP2();
    WkGrenzeLstSchnitt->Clear();
    // An existing border is used as it is and only an empty one is built here. After a change of
    // the outline the plan border must therefore be renewed first.
    if (WkGrenzeLst->istLeer()) ErstelleWkGrenzeSiGesp_Aufsicht();
    for (int i = 0; i < WkGrenzeLst->Count(); ++i) {
        const auto* l = dynamic_cast<const TLineArc*>(WkGrenzeLst->Get(i));
        if (l == nullptr) continue;
        TVector2 S;
        if (!SchnittStrecken(TSegment2{a, b}, TSegment2{l->GetPP1(), l->GetPP2()}, S)) continue;
        // The distance from the start of the section becomes the x of the section view: start (2,
        // 0) and intersection (2, 7) give x = 7. There the border stands as a vertical line from
        // the ground to the general depth.
        const double x = a.AbstandVon(S);
        auto h = std::make_unique<THlLine>();
        h->Init(TVector3(x, Prj.FilterNN(istBad(Prj.GwL.TSp) ? cUndef : -Prj.GwL.TSp), 0),
                TVector3(x, Prj.FilterNN(GrfOpt.BrTiefe), 0));
        h->Stift = 3;
        h->Farbe = Cfg.Farben.MaxDimPkt;
        WkGrenzeLstSchnitt->Insert(std::move(h));
    }
}
