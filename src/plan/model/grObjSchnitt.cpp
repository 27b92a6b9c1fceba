// grObj: section lines (drawing, alignment, the lowered water level along them and the
// reference lines of the vertical section), dimension text lines and the bars of wells and slots
// cut by the section.
#include "grObj.h"

#include "cmGeo.h"
#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObjIntern.h"
#include "grTools.h"

#include <algorithm>
#include <cmath>

using grDetail::Wert;

namespace {

int PixRund(double v)
{
    return static_cast<int>(Round(v));
}

std::string Zahl(double v)
{
    return FloatToStrLike("####.##", v);
}

// The rectangle between two pixel corners, whichever way round.
TPlRect Box(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Half the width w across the direction P1 -> P2 (the unit normal, turned clockwise, times w / 2);
// (0, 0) for an undefined width or a line of no length.
TVector2 HalbeBreite(const TLineArc& L, double w)
{
    // Drawn bars subtract h at one end and add it at the other. For a bar running straight down
    // from (5, 0) to (5, -10) with w = 0.6 the result is (-0.3, 0), so P1 - h lies at x = 5.3 and
    // the opposite corner at 4.7. Which side comes out left depends on the direction of the line,
    // which is why callers pass the corners through Box().
    if (istBad(w)) return {0, 0};
    return NormalVec(L.GetPP2() - L.GetPP1()) * (w / 2);
}

// The label of a bar centred above the pixel of its top.
void BalkenText(TPlCanvas& Can, const TLineArc& L, const std::string& Text)
{
    Can.Font.Color = GrfOpt.SysFont.Color;
    Can.Brush.Style = bsClear;
    const TPlPoint c = Vec2Pix(L.GetPP1());
    // Half the text width centres the label; the full text height lifts it so that it ends at the
    // bar's top pixel. The brush stays clear afterwards, so a caller that fills must set its own
    // style.
    Can.TextOut(c.X - Can.TextWidth(Text) / 2, c.Y - Can.TextHeight(Text), Text);
}

} // namespace

std::string BrunnenTiefeText()
{
    std::string s;
    // The kind of installation supplies the first half of the compound: BrT 4 gives "Schlitztiefe
    // ", an unlisted value just "tiefe ". The trailing blank lets callers append the number
    // directly.
    switch (Prj.Opt.BrT) {
    case 1:
    case 2:
    case 7:
        s = "Brunnen";
        break;
    case 3:
        s = "Spülfilter";
        break;
    case 4:
        s = "Schlitz";
        break;
    default:
        break;
    }
    return s + "tiefe ";
}

// ---------------------------------------------------------------------------------------------
// TTxtLinie
// ---------------------------------------------------------------------------------------------

void TTxtLinie::Init(const TVector2& Pnt1, const TVector2& Pnt2, const std::string& LabelText, TColor Col,
                     int penW)
{
    SetPP1(Pnt1);
    SetPP2(Pnt2);
    FLabelStr = LabelText;
    // Init() puts the label offset back to zero, so SetLabelPos() has to come after it, as in
    // InitSchnittLinien().
    FLabelPos = {0, 0};
    Farbe = Col;
    Stift = penW;
}

void TTxtLinie::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Farbe, Stift);
}

void TTxtLinie::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    SetzeStift(Can, Clr, penWidth);
    // The font colour is saved here and restored at the end, so a coloured label does not tint
    // later texts. Clr == -1 keeps the colour the canvas already has.
    const TColor FontFarbe = Can.Font.Color;
    if (Clr != -1) Can.Font.Color = Clr;
    if (KooSys != nullptr) {
        const TPlPoint c = Vec2Pix(GetPP1());
        const TPlPoint e = Vec2Pix(GetPP2());
        Can.MoveTo(c.X, c.Y);
        Can.LineTo(e.X, e.Y);
        Can.Brush.Style = bsClear;
        const int x = c.X + PixRund(PixScale.x * FLabelPos.X);
        // Only tpUnterLinie uses the vertical label offset, scaled like the horizontal one. In the
        // other positions the text stands one line height above the start of the line and
        // FLabelPos.Y has no effect.
        const int y = TxtPos == tpUnterLinie ? c.Y + PixRund(PixScale.y * FLabelPos.Y)
                                             : c.Y - Can.TextHeight("\xC3\x96");
        Can.TextOut(x, y, FLabelStr);
    }
    Can.Pen.Width = 1;
    Can.Font.Color = FontFarbe;
}

// ---------------------------------------------------------------------------------------------
// Bars of the section view
// ---------------------------------------------------------------------------------------------

void TCutBrLine::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.VLanz, Cfg.Stift.SpFLinieS);
}

void TCutBrLine::DrawHighlighted(TPlCanvas& Can)
{
    DrawEx(Can, HighlightFarbe(Cfg.Farben.TiefBr), Cfg.Stift.SpFLinieS);
}

void TCutBrLine::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    const std::uint8_t BrT = Prj.Opt.BrT;
    // Only BrT 1, 2 and 7 are drawn as a bar with a width; other kinds, or a missing coordinate
    // system, fall back to the plain line. Clr and penWidth matter only for that line, as the bar
    // sets its own blue pen.
    if ((BrT != 1 && BrT != 2 && BrT != 7) || KooSys == nullptr) {
        TLine::DrawEx(Can, Clr, penWidth);
        return;
    }
    BalkenText(Can, *this, BrPtr != nullptr ? BrPtr->GetLabelStr() : std::string());
    double v = cUndef;
    // The water level in the bar follows the mode of the section: the value over time if
    // SlZeitlich is set, otherwise the steady drawdown.
    if (BrPtr != nullptr) v = SlLst && SlLst->SlZeitlich ? BrPtr->AbsZeit : BrPtr->Absenk;
    const double Tiefe = Prj.FilterNN(GrfOpt.BrTiefe);
    // Without a known water level the bar reaches down to the general depth in one piece; the
    // second rectangle below then has no height.
    v = notBad(v) ? Prj.FilterNN(v) : Tiefe;
    const TVector2 W(P2.x, v);
    Can.Brush.Bitmap.reset();
    Can.Brush.Style = bsClear;
    Can.Pen.Color = clBlue;
    Can.Pen.Width = 2;
    const TVector2 h = HalbeBreite(*this, Prj.BrAnl.dBr);
    const TPlPoint A = Vec2Pix(GetPP1() - h);
    const TPlPoint B = Vec2Pix(W + h);
    // The first outline runs from the top of the bar to the water level, the second from there to
    // the depth. Both share the pixel row B.Y, so they join without a gap.
    Can.Rectangle(Box(A.X, A.Y, B.X + 1, B.Y));
    if (notBad(Tiefe)) Can.Rectangle(Box(A.X, B.Y, B.X + 1, yPix(Tiefe)));
    Can.Brush.Bitmap.reset();
    Can.Pen.Width = 1;
}

void TCutSiLine::Init(double x, double y, TSiLine* PtrToSi)
{
    // The bar reads the drawdown through this pointer each time it is drawn, whereas label and
    // width are taken over once here. The slot must therefore outlive the bar, and the bars have
    // to be rebuilt after a change of label or width.
    SiPtr = PtrToSi;
    // Depths count downwards from the resting water level, so the ground lies at -TSp: with TSp =
    // 3 the bar starts at depth -3. FilterNN() turns depths into the levels of the section view.
    // Both ends get the same x, which makes the bar vertical.
    const double TSp = Prj.GwL.TSp;
    TSiLine::Init(TVector3(x, Prj.FilterNN(istBad(TSp) ? cUndef : -TSp), 0), TVector3(x, Prj.FilterNN(y), 0),
                  PtrToSi != nullptr ? PtrToSi->GetLabelStr() : std::string());
    if (PtrToSi != nullptr) BrS = PtrToSi->BrS;
}

void TCutSiLine::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.Benetzt, 1);
}

void TCutSiLine::DrawHighlighted(TPlCanvas& Can)
{
    DrawEx(Can, HighlightFarbe(Cfg.Farben.Benetzt), 2);
}

void TCutSiLine::DrawEx(TPlCanvas& Can, TColor Clr, int)
{
    if (KooSys == nullptr) return;
    BalkenText(Can, *this, FLabelStr);
    // The water level is sought in steps: the slot's drawdown, then the slot's own depth, and
    // finally the lower end of the bar. In the last case the filled lower part shrinks to nothing.
    double v = P2.y;
    if (SiPtr != nullptr) v = Prj.FilterNN(notBad(SiPtr->Absenk) ? SiPtr->Absenk : SiPtr->P1.z);
    if (istBad(v)) v = P2.y;
    const TVector2 W(P1.x, v);
    Can.Pen.Color = Clr;
    const TColor BrushFarbe = Can.Brush.Color;
    // The part above the water level gets the pattern brush. The bitmap must be dropped before the
    // part below is painted, so that the solid colour Clr shows there.
    Can.Brush.Bitmap = GrfOpt.brBrush;
    Can.Brush.Style = bsSolid;
    const TVector2 h = HalbeBreite(*this, BrS);
    TPlPoint A = Vec2Pix(GetPP1() - h);
    TPlPoint B = Vec2Pix(W + h);
    Can.Rectangle(Box(A.X, A.Y, B.X, B.Y));
    Can.Brush.Bitmap.reset();
    Can.Brush.Color = Clr;
    A = Vec2Pix(W - h);
    B = Vec2Pix(GetPP2() + h);
    Can.Rectangle(Box(A.X, A.Y, B.X, B.Y));
    Can.Brush.Color = BrushFarbe;
    Can.Pen.Width = 1;
}

// ---------------------------------------------------------------------------------------------
// TSlLine
// ---------------------------------------------------------------------------------------------

void TSlLine::Draw(TPlCanvas& Can)
{
    DrawEx(Can, Cfg.Farben.SlLinieA, Cfg.Stift.SlLinieA);
}

void TSlLine::DrawHighlighted(TPlCanvas& Can)
{
    DrawWithArrow(Can, HighlightFarbe(Farbe), Stift + 2);
}

void TSlLine::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    TLine::DrawEx(Can, Clr, penWidth);
    if (GrfOpt.Nummern[lySlLinie] && KooSys != nullptr) {
        Can.Brush.Style = bsClear;
        GrfOpt.SetzeSysFont(Can);
        if (Clr != -1) Can.Font.Color = Clr;
        const int w = Can.TextWidth(FLabelStr) / 2;
        const int h = Can.TextHeight("\xC3\x84") / 2;
        // On a line that is not horizontal the labels sit beyond both ends, in line with it. u
        // points from P2 to P1, hence plus at P1 and minus at P2. With font size 10, a stands for
        // 12 pixels and the label's centre lies 24 pixels past the end.
        if (P1.y != P2.y) {
            const double a = xCoordLen(Can.Font.Size + 2);
            const TVector2 u = (GetPP1() - GetPP2()).VUnit();
            const TPlPoint c1 = Vec2Pix(GetPP1() + (2 * a) * u);
            const TPlPoint c2 = Vec2Pix(GetPP2() - (2 * a) * u);
            Can.TextOut(c1.X - w, c1.Y - h, FLabelStr);
            Can.TextOut(c2.X - w, c2.Y - h, FLabelStr);
        }
        else {
            const TPlPoint c1 = Vec2Pix(GetPP1());
            const TPlPoint c2 = Vec2Pix(GetPP2());
            // On a horizontal line the labels go beside the ends with a gap of 5 pixels. At P1 the
            // whole text width (2 * w) is subtracted, which assumes P1 is the left end, the order
            // Ausrichten() establishes.
            Can.TextOut(c1.X - 2 * w - 5, c1.Y - h, FLabelStr);
            Can.TextOut(c2.X + 5, c2.Y - h, FLabelStr);
        }
    }
    if (ZeigeKPnts) KPntLst->DrawEx(Can, Clr, penWidth);
    Can.Pen.Width = 1;
}

void TSlLine::Verschiebe(const TVector2& Delta)
{
    TLine::Verschiebe(Delta);
    // The control points have coordinates of their own and must move with the line, otherwise they
    // would no longer lie on it. Drehe() does the same for a rotation.
    KPntLst->Verschiebe(Delta);
}

void TSlLine::Drehe(const TVector2& DrehZ, double DrehW)
{
    TLine::Drehe(DrehZ, DrehW);
    KPntLst->Drehe(DrehZ, DrehW);
}

void TSlLine::Ausrichten()
{
    // Orders the ends from left to right, and by ascending y on a vertical line: (8, 1) -> (2, 5)
    // becomes (2, 5) -> (8, 1). Clearing Turned afterwards makes this order the basic direction.
    if (P1.x > P2.x || (P1.x == P2.x && P1.y > P2.y)) Turn();
    Turned = false;
}

void TSlLine::ZeichneSchnittlinie(TPlCanvas& Can)
{
    // At most as many curves over time as a time point holds values.
    constexpr int MaxKurven = TZPnt::MaxWerte;

    // Where istTiefBr() holds, a drawdown curve needs a positive design inflow; without DpLst
    // nothing is drawn.
    if (Prj.istTiefBr() && !(DpLst && DpLst->QBem > 0)) return;
    SetzeStift(Can, Cfg.Farben.SlLinieS, Cfg.Stift.SlLinieS);
    if (KooSys == nullptr) return;
    const int Breite = KooSys->Width();

    // One curve of the levels f(plan point) over the pixel columns; undefined values leave a gap
    // that the next defined value bridges.
    auto Kurve = [&](const auto& f) {
        bool begonnen = false;
        for (int col = 0; col <= Breite; ++col) {
            // Column 0 is tied to the start of the section instead of being converted from pixels.
            // d is the distance along the line, which GetPos() turns into the plan point where the
            // level is evaluated.
            const double d = col == 0 ? 0 : xCoord(col);
            const TVector3 P = GetPos(d);
            const double v = Prj.FilterNN(Wert(f(TVector2(P.x, P.y))));
            if (istBad(v)) continue;
            if (begonnen)
                Can.LineTo(col, yPix(v));
            else
                Can.MoveTo(col, yPix(v));
            begonnen = true;
        }
    };

    if (!SlLst || !SlLst->SlZeitlich) {
        if (AbsenkFuncStat) Kurve([](const TVector2& P) { return AbsenkFuncStat(P); });
    }
    else if (AbsenkFuncZeit && notBad2(SlLst->StartTag, SlLst->EndTag)) {
        // One curve per time step, from StartTag up to EndTag: 0 to 10 days in steps of 4 gives
        // curves for days 0, 4 and 8. The last day gets a curve only if a step lands on it, and
        // MaxKurven ends the loop for very small steps.
        const double dt = SlLst->DeltaTag;
        double t = SlLst->StartTag;
        for (int n = 0; t <= SlLst->EndTag && n < MaxKurven; ++n) {
            Kurve([t](const TVector2& P) { return AbsenkFuncZeit(P, t); });
            // A step that is not positive draws one curve.
            if (istBad(dt) || !(dt > 0)) break;
            t += dt;
        }
    }
    Can.Pen.Width = 1;
}

void TSlLine::InitSchnittLinien(TGraphicLst& HorLst, TGraphicLst& VertLst, double AbsBem)
{
    const TGwL& G = Prj.GwL;
    const double L = getLength2();
    // Shared label offset. The branches below change o.Y, and later lines use whatever value was
    // set last, so the order of the blocks affects where their labels stand.
    TPlPoint o{6, 6};
    auto Neu = [&](double y, const std::string& Text, TColor Col, int penW, TPlPoint Pos) {
        auto t = std::make_unique<TTxtLinie>();
        // Horizontal reference lines span the whole section, x being the distance from its start
        // and y the level. HorLst takes ownership of each line.
        t->Init(TVector2(0, y), TVector2(L, y), Text, Col, penW);
        t->SetLabelPos(Pos);
        HorLst.Add(std::move(t));
    };

    HorLst.Clear();
    const double TSp = G.TSp;
    const double NN0 = Prj.FilterNN(0);
    // If the ground lies at most 0.2 above the water level, or below it, two lines and their texts
    // would run into each other. One line at ground level then names both values.
    if (istBad(TSp) || TSp <= 0.2) {
        // Ground and water level together (an unknown ground counts as the water level).
        const double y = Prj.FilterNN(istBad(TSp) ? 0 : -TSp);
        Neu(y, "OkG " + Zahl(y) + " / " + "Grundwasser " + Zahl(NN0), Cfg.Farben.RuGwSp, 1, {6, 6});
    }
    else {
        const double y = Prj.FilterNN(-TSp);
        o.Y = 2;
        Neu(y, "OkG " + Zahl(y), Cfg.Farben.OkG, 1, o);
        if (notBad(NN0)) Neu(NN0, "Grundwasser " + Zahl(NN0), Cfg.Farben.RuGwSp, 2, o);
    }

    if ((G.GwT == 2 || G.GwT == 3) && notBad(G.ku.m)) {
        const double y = Prj.FilterNN(G.ku.m);
        const double b = Prj.FilterNN(AbsBem);
        // The text is dropped if the line of the design drawdown lies within 0.5, because the
        // labels would overprint: levels -4.0 and -4.3 leave this line without text. If either
        // level is undefined the text stays.
        const bool mitText = notBad2(y, b) ? std::fabs(b - y) > 0.5 : true;
        Neu(y, mitText ? "undurchlässig " + Zahl(y) : std::string(), Cfg.Farben.TSt, 4, o);
    }

    if (notBad(AbsBem) && AbsBem > 0) {
        const double y = Prj.FilterNN(AbsBem);
        Neu(y, (G.istUngesp() ? "Bemessungsabsenkung " : "Entspannungstiefe ") + Zahl(y), WkRLst.AbsBemClr, 2,
            o);
    }

    double D = BrLst ? BrLst->getMaxTiefe() : GrfOpt.BrTiefe;
    const double T = G.TSt;
    // Depth and aquiclude closer than 0.5 share one line, drawn at the aquiclude but labelled with
    // both values: T = 12 and D = 11.7 give a single line at T.
    if (notBad2(T, D) && std::fabs(D - T) < 0.5) {
        Neu(Prj.FilterNN(T),
            BrunnenTiefeText() + Zahl(Prj.FilterNN(D)) + " / " + "Wasserstauer " + Zahl(Prj.FilterNN(T)),
            Cfg.Farben.TSt, 2, {6, 6});
    }
    else {
        // D may still hold the general depth from GrfOpt. It is discarded so that a depth line
        // appears, and the vertical lines use a depth, only if the list really has entries.
        D = cUndef;
        if (BrLst && BrLst->NichtLeer()) {
            D = BrLst->getMaxTiefe();
            Neu(Prj.FilterNN(D), BrunnenTiefeText() + Zahl(Prj.FilterNN(D)), Cfg.Farben.TiefBr, 2, o);
        }
        if (notBad(T)) {
            o.Y = 8;
            Neu(Prj.FilterNN(T), "Wasserstauer " + Zahl(Prj.FilterNN(T)), Cfg.Farben.TSt, 2, o);
        }
    }

    VertLst.Clear();
    // The vertical lines end at the aquiclude if it is known, otherwise at the greatest depth.
    // They start at the ground, or at the water level if the ground is unknown.
    const double b = notBad(T) ? Prj.FilterNN(T) : Prj.FilterNN(D);
    const double oben = Prj.FilterNN(istBad(TSp) ? 0 : -TSp);
    const TPlCanvas* Can = Scene().Fenster.Canvas;
    for (int i = 0; i < KPntLst->Count(); ++i) {
        const std::string Text = KPntLst->Get(i)->GetLabelStr();
        // Control point i lies i spacings from the start of the section: with KPntAbst = 5 the
        // third point (i = 2) stands at x = 10.
        const double x = i * KPntAbst;
        auto t = std::make_unique<TTxtLinie>();
        t->Init(TVector2(x, oben), TVector2(x, b), Text, Cfg.Farben.KPktLinie, 1);
        // Without a canvas the text cannot be measured; size 0 then leaves the label uncentred.
        // For a text of 40 by 14 the offset becomes (-20, -9), which centres it across the line.
        const int w = Can != nullptr ? Can->TextWidth(Text) : 0;
        const int h = Can != nullptr ? Can->TextHeight(Text) : 0;
        t->SetLabelPos({-(w / 2), 5 - h});
        VertLst.Add(std::move(t));
    }
}
