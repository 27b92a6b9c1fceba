// grObj: the behaviour of the drawdown points (wells, wellpoints, dimensioning, control and time
// points) and of the text objects: their recalculation, water-level checks, symbols, labels and
// hit tests.
#include "grObj.h"

#include "cmFormPos.h"
#include "cmGeo.h"
#include "cmMathe.h"
#include "cmString.h"
#include "dnMathe.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObjIntern.h"
#include "grTools.h"

#include <algorithm>
#include <cmath>

namespace {

// A pixel length of the symbols: Faktor pixels on the screen, scaled for print and monitor.
int SymbolPix(double Scale, double Faktor)
{
    // Rounding happens once, after all factors are multiplied, so no precision is lost on the way.
    // With Scale 1.5, ScreenScale 2 and Faktor 5 the result is 15 pixels.
    return static_cast<int>(Round(Scale * Faktor * ScreenScale));
}

int PixRund(double v)
{
    return static_cast<int>(Round(v));
}

// The well list as the deep-well list or the wellpoint list (depth of the first well).
double ErsterBrunnenTiefe()
{
    // Callers pass this on as the well depth of the formulas, so an absent list shows up there as
    // cUndef and not as depth 0.
    return BrLst ? BrLst->getMaxTiefe() : cUndef;
}

} // namespace

using grDetail::Wert;

// Turns NaN, infinity and magnitudes from 1e300 upwards into cUndef, so that a failed formula can
// be recognised by the istBad and notBad tests used in this code.
double grDetail::Wert(double x)
{
    return std::isfinite(x) && std::fabs(x) < 1e300 ? x : cUndef;
}

// ---------------------------------------------------------------------------------------------
// TAbsPnt
// ---------------------------------------------------------------------------------------------

void TAbsPnt::Update()
{
    BerechneAbsenkung();
}

// Recomputes the drawdown at the point's position. Both results are cleared first, so an early
// return leaves them undefined and no value from an earlier state survives.
void TAbsPnt::BerechneAbsenkung()
{
    Absenk = cUndef;
    AbsZeit = cUndef;
    if (!BrLst || BrLst->istLeer()) return;
    // Deep wells need a positive design discharge QBem before a drawdown can exist; in the other
    // mode this condition does not apply.
    if (Prj.istTiefBr() && !(DpLst && DpLst->QBem > 0)) return;
    const TVector2 P = GetPP1();
    if (AbsenkFuncStat) Absenk = Wert(AbsenkFuncStat(P));
    // The time-dependent value is filled only in time mode and for the day WkTag; otherwise
    // AbsZeit stays cUndef.
    if (Wk2DOpt.istWkZeit() && AbsenkFuncZeit) AbsZeit = Wert(AbsenkFuncZeit(P, Wk2DOpt.WkTag));
}

// Writes the label at the point's pixel position plus the label offset, which is scaled with
// PixScale to follow the output device. The brush is set to clear before the checks, so that holds
// for the caller even when no label is drawn.
void TGraphicPnt::ZeichneLabel(TPlCanvas& Can, TLayer ly) const
{
    Can.Brush.Style = bsClear;
    if (KooSys == nullptr || GetPP1().istBad()) return;
    // The active object gets no label, and neither does a layer whose numbering is switched off.
    if (!GrfOpt.Nummern[ly] || GrfState.AktObj == this) return;
    const TPlPoint c = Vec2Pix(GetPP1());
    GrfOpt.SetzeSysFont(Can);
    Can.TextOut(c.X + PixRund(PixScale.x * FLabelPos.X), c.Y + PixRund(PixScale.y * FLabelPos.Y), FLabelStr);
}

bool TAbsPnt::IsLabelClicked(TPlPoint Pnt) const
{
    return LabelGeklickt(Pnt);
}

// Tests the click against the text's rectangle, widened on all sides by the catch radius. With x0
// = 100, a text width of 40 and a radius of 3, X from 97 to 143 counts as a hit. The text is
// measured with the font currently set on the canvas.
bool TGraphicPnt::LabelGeklickt(TPlPoint Pnt) const
{
    const TPlCanvas* Can = Scene().Fenster.Canvas;
    if (Can == nullptr || KooSys == nullptr || GetPP1().istBad()) return false;
    const TPlPoint c = Vec2Pix(GetPP1());
    const int f = GrfOpt.Fangradius;
    const int w = Can->TextWidth(FLabelStr);
    const int h = Can->TextHeight(FLabelStr);
    const int x0 = c.X + FLabelPos.X;
    const int y0 = c.Y + FLabelPos.Y;
    return x0 - f <= Pnt.X && Pnt.X <= x0 + w + f && y0 - f <= Pnt.Y && Pnt.Y <= y0 + h + f;
}

void TAbsPnt::DrawHighlighted(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.Highlight, 3);
}

// ---------------------------------------------------------------------------------------------
// TBrPnt, TSpPnt
// ---------------------------------------------------------------------------------------------

void TBrPnt::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.TiefBr, 1);
}

// Draws a circle with a cross. Deep wells have a fixed symbol size, while the other wells are
// drawn to scale from their diameter dBr if it is defined and positive.
void TBrPnt::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    ZeichneLabel(Can, lyBrPnt);
    SetzeStift(Can, Clr, penWidth);
    if (KooSys != nullptr && !GetPP1().istBad()) {
        const TPlPoint c = Vec2Pix(GetPP1());
        const bool Brunnen = Prj.istTiefBr();
        const bool mitD = !Brunnen && notBad(dBr) && dBr > 0;
        int rx = SymbolPix(PixScale.x, 5);
        int ry = SymbolPix(PixScale.y, 5);
        if (!Brunnen) {
            rx = mitD ? xPixLen(dBr * 0.5) : 0;
            // Keeps a small diameter visible: if the true radius comes to 2 pixels and the minimum
            // to 5, the circle is drawn with 5.
            if (PixScale.x * 5 * ScreenScale > rx) rx = SymbolPix(PixScale.x, 5);
            ry = rx;
            Can.Pen.Width = 2;
        }
        Can.Brush.Style = bsClear;
        Can.Ellipse({c.X - rx, c.Y - ry, c.X + rx, c.Y + ry});
        int hx = SymbolPix(PixScale.x, 7);
        int hy = SymbolPix(PixScale.y, 7);
        // For a circle drawn to scale the cross follows the diameter too, and its arms reach
        // beyond the rim: with dBr = 0.6 the radius is 0.3 and the arm 0.345.
        if (mitD) {
            hx = xPixLen(dBr * 0.575);
            hy = yPixLen(dBr * 0.575);
        }
        Can.MoveTo(c.X - hx, c.Y);
        Can.LineTo(c.X + hx, c.Y);
        Can.MoveTo(c.X, c.Y - hy);
        Can.LineTo(c.X, c.Y + hy);
    }
    Can.Pen.Width = 1;
}

void TBrPnt::DrawHighlighted(TPlCanvas& Can)
{
    DrawEx(Can, HighlightFarbe(Cfg.Farben.TiefBr), 4);
}

// Deep wells have a symbol of fixed size and use the general hit test. The others are tested in
// drawing coordinates against their real radius plus 0.01, so dBr = 1 gives a catch radius of
// 0.51; without a diameter they cannot be hit.
bool TBrPnt::IsClicked(TPlPoint Pnt) const
{
    if (Prj.istTiefBr()) return TGraphicPnt::IsClicked(Pnt);
    if (KooSys == nullptr || istBad(dBr)) return false;
    return PktImRadius(Pix2Vec(Pnt), GetPP1(), dBr / 2 + 0.01);
}

// Computes first the required filter length from the discharge per well, QBem divided by the
// number of wells, and then the drawdown. WStndOk needs both results.
void TBrPnt::Update()
{
    if (BrLst && BrLst->BrZ > 0) {
        const double k = Prj.GwL.get_kseb();
        const double q = DpLst ? DpLst->QBem : 0;
        const double d = Prj.BrAnl.dBrWi;
        // Without a positive k or effective diameter there is no required length.
        if (q > 0 && notBad2(k, d) && k > 0 && d > 0)
            FilErf = Wert(hStrErfSichardt(q / BrLst->BrZ, d, k));
        else
            FilErf = cUndef;
    }
    BerechneAbsenkung();
    // For a single well the computed drawdown is limited to the maximum that CalcsMax yields for
    // this well and aquifer.
    if (BrLst && BrLst->BrZ == 1) {
        const TGwL& G = Prj.GwL;
        // The design values come from the dimensioning points if there are any, otherwise from the
        // graphic options and the excavation data.
        const bool mitDp = DpLst && DpLst->NichtLeer();
        TsMaxRec r;
        r.Init();
        r.hAbs = mitDp ? DpLst->AbsBem : GrfOpt.GrTiefe;
        r.hTa = ErsterBrunnenTiefe();
        r.dBrWi = Prj.BrAnl.dBrWi;
        r.k = G.get_kseb();
        r.M = G.kd.m;
        r.mu = G.ku.m;
        // hTa has to be filled before this line, because the effective thickness depends on it.
        r.mEff = G.get_mEff(r.hTa);
        r.cRwSi = Prj.BrAnl.cRwSi;
        r.tMinRw = G.tMinRw;
        r.p = G.p;
        r.ErsR = mitDp ? DpLst->AReBem : Prj.BauGr.ErsR;
        r.Lambda = G.Lambda;
        r.RwEing = mitDp ? DpLst->getRwBem() : Prj.BauGr.RwEing;
        r.GwT = G.GwT;
        r.RwArt = DpLst ? DpLst->RwBemArt : 1;
        r.mitWeber = false;
        double Q = cUndef;
        const double s = Wert(CalcsMax(r, Q));
        // An undefined limit leaves the drawdown as it is. A drawdown of 6.2 with a limit of 5.0
        // becomes 5.0.
        if (notBad2(Absenk, s)) Absenk = std::min(Absenk, s);
    }
}

// Checks whether the water column left in the well covers the required filter length. With P1.z =
// 12 and Absenk = 7 the column is 5; in a confined aquifer with mEff = 4 it counts as 4, which
// fails for FilErf = 4.5. Undefined inputs or a drawdown that is not positive also fail.
bool TBrPnt::WStndOk() const
{
    if (istBad3(Absenk, FilErf, P1.z) || Absenk <= 0) return false;
    double a = P1.z - Absenk;
    if (Prj.GwL.istGesp() && BrLst && notBad(BrLst->mEff)) a = std::min(a, BrLst->mEff);
    if (a < 0.01) return false;
    if (a >= FilErf) return true;
    // Values that agree at two decimals count as equal, so 4.496 passes against 4.504, both being
    // shown as 4.50.
    return std::fabs(RoundToDec(RoundToDec(a, 2) - RoundToDec(FilErf, 2), 2)) < 0.001;
}

void TSpPnt::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.VLanz, 1);
}

void TSpPnt::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    ZeichneLabel(Can, lyBrPnt);
    SetzeStift(Can, Clr, penWidth);
    if (KooSys != nullptr && !GetPP1().istBad()) {
        const TPlPoint c = Vec2Pix(GetPP1());
        // The fill keeps the configured colour whatever Clr is; Clr affects the outline.
        Can.Brush.Color = Cfg.Farben.VLanz;
        Can.Brush.Style = bsSolid;
        const int rx = SymbolPix(PixScale.x, 3);
        const int ry = SymbolPix(PixScale.y, 3);
        Can.Ellipse({c.X - rx, c.Y - ry, c.X + rx + 1, c.Y + ry + 1});
    }
    Can.Pen.Width = 1;
}

bool TSpPnt::WStndOk() const
{
    if (istBad2(Absenk, FilErf)) return false;
    if (!TBrPnt::WStndOk()) return false;
    // On top of the well check, the filter length given must reach the required one; if none is
    // given, this condition is waived.
    return istBad(FilLen) || FilLen >= FilErf;
}

// ---------------------------------------------------------------------------------------------
// TDimPnt
// ---------------------------------------------------------------------------------------------

void TDimPnt::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.DimPkt, 2);
}

void TDimPnt::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    ZeichneLabel(Can, lyDPnt);
    SetzeStift(Can, Clr, penWidth);
    if (KooSys != nullptr && !GetPP1().istBad()) {
        const TPlPoint c = Vec2Pix(GetPP1());
        const int a = SymbolPix(PixScale.x, 7);
        const int b = SymbolPix(PixScale.y, 7);
        Can.MoveTo(c.X - a, c.Y - b);
        Can.LineTo(c.X + a, c.Y + b);
        Can.MoveTo(c.X - a, c.Y + b);
        Can.LineTo(c.X + a, c.Y - b);
    }
    Can.Pen.Width = 1;
}

void TDimPnt::DrawHighlighted(TPlCanvas& Can)
{
    DrawEx(Can, HighlightFarbe(Cfg.Farben.DimPkt), 4);
}

// If BerechneQ returns false it has already cleared the results, so the drawdown must not be
// computed afterwards.
void TDimPnt::Update()
{
    if (BerechneQ()) BerechneAbsenkung();
}

// Derives the equivalent radius, then the range Rw, then for deep wells the discharge Q; each step
// uses the results before it. P1.z holds the target drawdown s, and 0 means that none is set.
bool TDimPnt::BerechneQ()
{
    if (!BrLst || BrLst->istLeer() || dynamic_cast<const TSiBrLst*>(BrLst.get()) != nullptr || P1.z == 0 ||
        !DpLst) {
        ErsR = Rw = Absenk = AbsZeit = cUndef;
        Q = 0;
        return false;
    }
    const TGwL& G = Prj.GwL;
    const TVector2 P = GetPP1();
    const double s = P1.z;
    const double H = ErsterBrunnenTiefe();

    ErsR = BrLst->GetLnMittel(P);
    // The list supplies a mean logarithm, and the exponential turns it back into a length: 2.303
    // gives about 10.
    if (notBad(ErsR)) ErsR = Wert(std::exp(ErsR));

    if (DpLst->RwBemArt == 4) {
        Rw = DpLst->RwEing;
    }
    else if (G.GwT == 5) {
        // Type 5 works with the conductivity of ku instead of kd, both here and in the discharge
        // formula below.
        Rw = RwSichardt(Prj.BrAnl.cRwSi, s, G.ku.k);
    }
    else {
        TRwRec r;
        r.Init();
        r.hAbs = s;
        r.hTa = H;
        r.kd = G.kd.k;
        r.cRwSi = Prj.BrAnl.cRwSi;
        r.tMinRw = G.tMinRw;
        r.p = G.p;
        r.mu = G.ku.m;
        r.RwEing = DpLst->RwEing;
        r.GwT = G.GwT;
        r.RwArt = DpLst->RwBemArt;
        Rw = Wert(CalcRw(r));
        // Combines range and equivalent radius as the root of the sum of squares: 30 and 40 give
        // 50.
        if (DpLst->mitWeber) Rw = Wert(Hypot(Rw, ErsR));
    }

    if (Prj.istTiefBr()) {
        const double k = G.kd.k;
        const bool w = DpLst->mitWeyrauch;
        // The aquifer type selects the formula. Type 2 takes the list's mEff in place of the well
        // depth H, and type 4 manages without Rw; an unlisted type leaves Q unchanged.
        switch (G.GwT) {
        case 1:
            Q = QDupuitFrei(k, s, H, ErsR, Rw, w);
            break;
        case 2:
            Q = QDupuitGesp(k, s, BrLst->mEff, ErsR, Rw, w);
            break;
        case 3:
            Q = QDupuitUebergang(k, G.ku.m, s, H, ErsR, Rw, w);
            break;
        case 4:
            Q = QHalbgesp(k, G.kd.m, G.ku.k, G.ku.m, s, ErsR);
            break;
        case 5:
            Q = QDupuitFrei(G.ku.k, s, H, ErsR, Rw, w);
            break;
        default:
            break;
        }
        Q = Wert(Q);
    }
    // Success means that the inputs were present; Q itself may still be undefined.
    return true;
}

// A point without wells or without a target drawdown has nothing to fulfil and passes. In time
// mode the target is compared with AbsZeit, otherwise with Absenk, although Absenk has to be
// defined in both cases.
bool TDimPnt::WStndOk() const
{
    if (!BrLst || BrLst->istLeer() || P1.z == 0) return true;
    if (istBad(Absenk)) return false;
    if (Wk2DOpt.istWkZeit()) return notBad(AbsZeit) && RoundToDec(P1.z, 2) <= RoundToDec(AbsZeit, 2);
    // A drawdown within 0.01 of the well depth BrTiefe is rejected, even if it reaches the target.
    if (notBad(GrfOpt.BrTiefe) && std::fabs(Absenk - GrfOpt.BrTiefe) < 0.01) return false;
    // Comparing at two decimals lets a target of 3.004 pass with a drawdown of 2.996.
    return RoundToDec(P1.z, 2) <= RoundToDec(Absenk, 2);
}

// ---------------------------------------------------------------------------------------------
// TKPnt
// ---------------------------------------------------------------------------------------------

void TKPnt::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.KPkt, 1);
}

// Formats the time value or the steady value, depending on the mode, after FilterNN has converted
// it. An empty result tells DrawEx to show the label instead.
std::string TKPnt::AbsenkText() const
{
    const double v = Prj.FilterNN(Wk2DOpt.istWkZeit() ? AbsZeit : Absenk);
    if (istBad(v)) return "";
    const std::string t = FloatToStrDec(v, 2);
    return Prj.Opt.mitNN ? t + " NN" : "\xE2\x86\x93" + t;
}

void TKPnt::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    // The point's own label and the drawdown value exclude each other; with ZeigeAbsenk set, the
    // text is written further down.
    if (!ZeigeAbsenk) ZeichneLabel(Can, lyKPnt);
    SetzeStift(Can, Clr, penWidth);
    if (KooSys != nullptr && !GetPP1().istBad()) {
        const TPlPoint c = Vec2Pix(GetPP1());
        const int a = SymbolPix(PixScale.x, 7);
        const int b = SymbolPix(PixScale.y, 7);
        Can.MoveTo(c.X - a, c.Y);
        Can.LineTo(c.X + a, c.Y);
        Can.MoveTo(c.X, c.Y - b);
        Can.LineTo(c.X, c.Y + b);
        if (ZeigeAbsenk && GrfState.AktObj != this) {
            std::string t = AbsenkText();
            if (t.empty()) t = FLabelStr;
            Can.Brush.Style = bsClear;
            const int w = Can.TextWidth(t);
            // Half the text width is subtracted to centre the text under or over the cross.
            Can.TextOut(c.X - PixRund(w / 2.0), c.Y + PixRund(PixScale.y * FLabelPos.Y), t);
        }
    }
    Can.Pen.Width = 1;
}

void TKPnt::DrawHighlighted(TPlCanvas& Can)
{
    DrawEx(Can, HighlightFarbe(Cfg.Farben.KPkt), 4);
}

void TKPnt::Update()
{
    // BerechneAbsenkung has the same condition, but the early return is needed here as well,
    // because the time value below would otherwise be computed without a discharge.
    if (Prj.istTiefBr() && !(DpLst && DpLst->QBem > 0)) {
        Absenk = AbsZeit = cUndef;
        return;
    }
    BerechneAbsenkung();
    // With SlZeitlich set, AbsZeit is computed even outside time mode and replaces what
    // BerechneAbsenkung left there.
    if (SlLst && SlLst->SlZeitlich)
        AbsZeit = AbsenkFuncZeit ? Wert(AbsenkFuncZeit(GetPP1(), Wk2DOpt.WkTag)) : cUndef;
}

// ---------------------------------------------------------------------------------------------
// TZPnt
// ---------------------------------------------------------------------------------------------

void TZPnt::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.ZPkt, 1);
}

// Draws a clock face: two half arcs form the ring, and the two hands run from the top to the
// centre and on to the right, a little beyond the ring.
void TZPnt::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    ZeichneLabel(Can, lyZPnt);
    SetzeStift(Can, Clr, penWidth);
    if (KooSys != nullptr && !GetPP1().istBad()) {
        const TPlPoint c = Vec2Pix(GetPP1());
        const int a = SymbolPix(PixScale.x, 5);
        const int b = SymbolPix(PixScale.y, 5);
        const TPlRect box{c.X - a, c.Y - b, c.X + a + 1, c.Y + b + 1};
        Can.Arc(box, {c.X - a, c.Y}, {c.X + a, c.Y}); // lower half
        Can.Arc(box, {c.X + a, c.Y}, {c.X - a, c.Y}); // upper half
        Can.MoveTo(c.X, c.Y - SymbolPix(PixScale.y, 7));
        Can.LineTo(c.X, c.Y);
        Can.LineTo(c.X + SymbolPix(PixScale.x, 7), c.Y);
    }
    Can.Pen.Width = 1;
}

void TZPnt::DrawHighlighted(TPlCanvas& Can)
{
    DrawEx(Can, HighlightFarbe(Cfg.Farben.ZPkt), 3);
}

// Fills AbsenkArr with the drawdown at StartTag and then every DeltaTag, so entry i belongs to day
// StartTag + i * DeltaTag. The old series is dropped first, also when nothing can be computed.
void TZPnt::Update()
{
    AbsenkArr.clear();
    if (!GrfState.AbsBerechenbar) {
        Absenk = AbsZeit = cUndef;
        return;
    }
    BerechneAbsenkung();
    if (!ZpLst) return;
    const TZpLst& Z = *ZpLst;
    const TVector2 P = GetPP1();
    auto wert = [&](double t) { return AbsenkFuncZeit ? Wert(AbsenkFuncZeit(P, t)) : cUndef; };
    double t = Z.StartTag;
    // The cap ends both loops if the target is never reached or the step does not advance the
    // time.
    const auto voll = [&] { return AbsenkArr.size() >= static_cast<std::size_t>(MaxWerte); };
    if (Z.bisAbsenk && notBad(Z.MaxAbsenk)) {
        // A target of 0 is met from the start, so the series stays empty.
        if (Z.MaxAbsenk == 0) return;
        double v = cUndef;
        do {
            v = wert(t);
            AbsenkArr.push_back(v);
            // The value that reaches the target is still stored: with a target of 3 and values 1,
            // 2.5 and 3.2, all three are kept. Undefined values are stored too and do not end the
            // loop.
            t += Z.DeltaTag;
        } while (!(notBad(v) && v >= Z.MaxAbsenk) && !voll());
    }
    else {
        do {
            AbsenkArr.push_back(wert(t));
            // The end day is included: start 0, step 1 and end 3 give four values. At least one
            // value is stored, even if the start lies after the end.
            t += Z.DeltaTag;
        } while (!(t > Z.EndTag) && !voll());
    }
}

// ---------------------------------------------------------------------------------------------
// TTextPnt
// ---------------------------------------------------------------------------------------------

namespace {

// Shared by drawing and hit test, so that both measure the text with the same font.
void SetzeTextFont(TPlCanvas& Can, const TTextPnt& T)
{
    Can.Font.Name = T.FontName;
    Can.Font.Size = PixRund(T.FontSize * FontFaktor);
    Can.Font.Style = T.FontStyle;
}

} // namespace

void TTextPnt::Draw(TPlCanvas& Can)
{
    DrawEx(Can, FontColor, FontSize);
}

// The third parameter is ignored, since the size comes from the object's own font. A colour of -1
// leaves the canvas colour unchanged.
void TTextPnt::DrawEx(TPlCanvas& Can, TColor Clr, int)
{
    SetzeTextFont(Can, *this);
    if (Clr != -1) Can.Font.Color = Clr;
    if (KooSys != nullptr && !GetPP1().istBad()) {
        const TPlPoint c = Vec2Pix(GetPP1());
        const int w = Can.TextWidth(FLabelStr);
        const int h = Can.TextHeight(FLabelStr);
        const int top = c.Y - PixRund(h * 0.5);
        // The active text appears as an empty frame of its own size, filled with the background
        // colour; the text itself is not written.
        if (GrfState.AktObj == this) {
            if (Clr != -1) Can.Pen.Color = Clr;
            Can.Brush.Color = Cfg.Farben.Hintergrund;
            Can.Brush.Style = bsSolid;
            Can.Rectangle({c.X, top, c.X + w, top + h});
        }
        else {
            Can.Brush.Style = bsClear;
            Can.TextOut(c.X, top, FLabelStr);
        }
    }
    // The canvas is shared, so the system font is put back for whatever is drawn next.
    GrfOpt.SetzeSysFont(Can);
    Can.Pen.Width = 1;
}

void TTextPnt::DrawHighlighted(TPlCanvas& Can)
{
    DrawEx(Can, HighlightFarbe(FontColor), FontSize);
}

// Sets the text's own font on the window canvas to measure it, then restores the system font
// before the test. The rectangle is centred vertically on the point and widened by the catch
// radius: with c.X = 100, width 40 and radius 3 it spans 97 to 143.
bool TTextPnt::IsClicked(TPlPoint Pnt) const
{
    TPlCanvas* Can = Scene().Fenster.Canvas;
    if (Can == nullptr || KooSys == nullptr || GetPP1().istBad()) return false;
    SetzeTextFont(*Can, *this);
    const int w = Can->TextWidth(FLabelStr);
    const int h = Can->TextHeight(FLabelStr);
    Can->Font.Size = PixRund(GrfOpt.SysFont.Size * FontFaktor);
    Can->Font.Name = GrfOpt.SysFont.Name;
    Can->Font.Style = GrfOpt.SysFont.Style;
    const TPlPoint c = Vec2Pix(GetPP1());
    const int f = GrfOpt.Fangradius;
    const TPlRect r{c.X - f, c.Y - PixRund(h * 0.5) - f, c.X - f + w + 2 * f,
                    c.Y - PixRund(h * 0.5) - f + h + 2 * f};
    return r.Contains(Pnt);
}
