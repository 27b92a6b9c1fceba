// grEdObj: the rubber band of the edit steps and the collection of the objects in a rectangle.
#include "dnTypes.h"
#include "grEdObj.h"
#include "grKooSys.h"
#include "grObj.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

TPlPoint Begrenzt(TPlPoint p)
{
    return PixBegrenzt(p);
}

// World coordinates are limited after the conversion to pixels, so a point far outside the view
// still gives usable pixel differences.
TPlPoint Pixel(const TVector2& P)
{
    return Begrenzt(Vec2Pix(P));
}

// The closed outline through the corners, each pixel once (LineTo leaves the end pixel out).
void Umriss(TPlCanvas& Can, std::initializer_list<TPlPoint> Ecken)
{
    const TPlPoint* p = Ecken.begin();
    // The first corner is read without a check, so the list must not be empty. The outline closes
    // only when the caller repeats the first corner at the end.
    Can.MoveTo(p->X, p->Y);
    for (++p; p != Ecken.end(); ++p)
        Can.LineTo(p->X, p->Y);
}

void Linie(TPlCanvas& Can, TPlPoint A, TPlPoint B)
{
    Can.MoveTo(A.X, A.Y);
    Can.LineTo(B.X, B.Y);
}

void Rechteck(TPlCanvas& Can, TPlPoint S, TPlPoint M)
{
    Umriss(Can, {S, {S.X, M.Y}, M, {M.X, S.Y}, S});
}

// Step 6: the outline of a new slot from StartPkt to the mouse.
void SchlitzUmriss(TPlCanvas& Can, TPlPoint M)
{
    const TVector2 S = GrfState.StartPkt;
    const TVector2 W = Pix2Vec(M);
    const TVector2 d = W - S;
    const double len = d.Betrag();
    const double b = istBad(Prj.SiAnl.BrS) ? 0 : Prj.SiAnl.BrS / 2;
    // o stands at right angles to the slot and is half its width long: d = (3, 4) has length 5,
    // and b = 0.5 gives o = (-0.4, 0.3). A zero length gives no direction, so o is zero and
    // nothing is divided by 0.
    const TVector2 o = len > 0 ? TVector2(-d.y / len * b, d.x / len * b) : TVector2(0, 0);
    const TPlPoint A = Pixel(S - o), B = Pixel(S + o);
    // A slot thinner than a pixel is drawn as one line. The outline would run there and back over
    // the same pixels, and the inverting pen would wipe it out again.
    if (A == B)
        Linie(Can, A, M);
    else
        Umriss(Can, {A, B, Pixel(W + o), Pixel(W - o), A});
}

// Step 8: the frame of the dragged number label.
void LabelRahmen(TPlCanvas& Can, TPlPoint S, TPlPoint M)
{
    auto* o = dynamic_cast<const TGraphicPnt*>(GrfState.AktObj);
    if (o == nullptr) return;
    const TColor alt = Can.Pen.Color;
    Can.Pen.Color = Can.Font.Color;
    const TPlPoint p = Pixel(o->GetPP1());
    const TPlPoint l = Begrenzt(o->GetLabelPos());
    // The label position is an offset from the point's pixel, and the mouse travel since the start
    // is added: point 100, offset 6, mouse from 200 to 230 puts the frame at x = 136.
    const int x = p.X + l.X + (M.X - S.X);
    const int y = p.Y + l.Y + (M.Y - S.Y);
    Can.Rectangle({x, y, x + Can.TextWidth(o->GetLabelStr()), y + Can.TextHeight("Ä")});
    Can.Pen.Color = alt;
}

// Step 11: the cross-section of the slot moved in the section.
void SchnittSchlitz(TPlCanvas& Can, TPlPoint M)
{
    auto* O = dynamic_cast<const TCutSiLine*>(GrfState.AktObj);
    if (O == nullptr) return;
    // The slot moves in one direction only: in depth it keeps its x and takes y from the mouse,
    // otherwise it takes x from the mouse and keeps its depth.
    const TVector2 V =
        GrfState.TiefeVerschieben ? TVector2(O->P2.x, yCoord(M.Y)) : TVector2(xCoord(M.X), O->P2.y);
    const double b = istBad(O->BrS) ? 0 : O->BrS / 2;
    const TPlPoint A = Pixel(TVector2(V.x - b, O->P1.y));
    const TPlPoint B = Pixel(TVector2(V.x + b, V.y));
    if (A.X == B.X)
        Linie(Can, A, B);
    else
        Umriss(Can, {A, {A.X, B.Y}, B, {B.X, A.Y}, A});
}

} // namespace

// The band is drawn with an inverting pen, so a second call with the same state erases it. Callers
// therefore call this before they change StartPkt, MausPix, the step or the object, and again
// afterwards.
void ZeichneGummiLinie(TPlCanvas& Can)
{
    if (KooSys == nullptr) return;
    const std::uint8_t Schritt = GrfState.EditSchritt;
    if (Schritt == 0 || Schritt == 2 || Schritt == 9) return;
    Can.Pen.Mode = pmNotXor;
    Can.Pen.Color = static_cast<TColor>(Cfg.Farben.GummiLinie);
    Can.Pen.Width = 1;
    Can.Pen.Style = psSolid;
    Can.Brush.Style = bsClear;
    const TPlPoint S = Pixel(GrfState.StartPkt);
    const TPlPoint M = Begrenzt(GrfState.MausPix);
    switch (Schritt) {
    case 1:
    case 4:
    case 10:
        FensterCursor(-1);
        Rechteck(Can, S, M);
        if (Schritt != 4) Umriss(Can, {{M.X + 2, M.Y - 20}, {M.X + 2, M.Y + 2}, {M.X - 20, M.Y + 2}});
        break;
    case 3:
        Linie(Can, S, M);
        break;
    case 5: {
        const double d = (Pix2Vec(M) - GrfState.StartPkt).Betrag();
        // Subtracting xPix(0) takes out the position of the axis and leaves a pure length in
        // pixels. The cap of 1048576 keeps the sums with S inside the range of int.
        const int r =
            static_cast<int>(std::min<double>(std::fabs(static_cast<double>(xPix(d)) - xPix(0)), 1 << 20));
        Can.Ellipse({S.X - r, S.Y - r, S.X + r, S.Y + r});
        Can.Pen.Mode = pmCopy;
        Can.Ellipse({S.X - 4, S.Y - 4, S.X + 4, S.Y + 4});
        break;
    }
    case 6:
        Can.Pen.Color = static_cast<TColor>(Cfg.Farben.SiSchlitz);
        SchlitzUmriss(Can, M);
        break;
    case 7:
        if (GrfState.AktObj != nullptr) GrfState.AktObj->Draw(Can);
        break;
    case 8:
        LabelRahmen(Can, S, M);
        break;
    case 11:
        Can.Pen.Color = static_cast<TColor>(Cfg.Farben.SiSchlitz);
        SchnittSchlitz(Can, M);
        break;
    default:
        break;
    }
    // Only the pen mode is put back; the width, the style and the clear brush stay as set above.
    Can.Pen.Mode = pmCopy;
}

void SammleObjekteImRechteck(const TRealRect& R, std::int32_t Id, std::int32_t Nb)
{
    // The result replaces whatever an earlier click or rectangle left in ObjArr.
    ObjArr.clear();
    const TRealPolygon Nachbar =
        Nb != -1 ? GrubenManager.getGrube(GrubenManager.IdToArrayIndex(Nb)) : TRealPolygon{};
    for (const TGraphicLst* L :
         {static_cast<const TGraphicLst*>(GrLst.get()), static_cast<const TGraphicLst*>(HlLst.get()),
          static_cast<const TGraphicLst*>(KpLst.get()), static_cast<const TGraphicLst*>(DpLst.get()),
          static_cast<const TGraphicLst*>(ZpLst.get()), static_cast<const TGraphicLst*>(TxtLst.get()),
          static_cast<const TGraphicLst*>(BrLst.get())}) {
        if (L == nullptr) continue;
        for (int i = 0; i < L->Count(); ++i) {
            const auto* o = dynamic_cast<const TGraphicPnt*>(L->Get(i));
            if (o == nullptr) continue;
            const TVector2 p = o->GetPP1();
            // Only the first point decides: a line that crosses the rectangle but starts outside
            // it is not collected.
            if (!R.Contains(p)) continue;
            if (const auto* c = dynamic_cast<const TCircle*>(o))
                if (Id != -1 && GrubenManager.istParentVon(c->Id, Id)) continue;
            if (o->ClassName() == "TGrLine") {
                const std::int32_t g = static_cast<const TGrLine*>(o)->Id;
                // Pit lines count only when they belong to the pit Id itself or to a pit inside
                // it.
                if (g != Id && !GrubenManager.istInnereGrubeVon(g, Id)) continue;
            }
            // Points and texts that lie in the neighbouring pit Nb are left to that pit. An
            // outline of fewer than three corners encloses nothing and is ignored.
            if (Nb != -1 && (IstAbsPnt(o) || dynamic_cast<const TTextPnt*>(o) != nullptr) &&
                Nachbar.size() > 2 && PktInPolygon(p, Nachbar))
                continue;
            TobjInfoRec e;
            e.Obj = const_cast<TGraphicPnt*>(o);
            e.ObjClass = std::string(o->ClassName());
            // The index refers to the object's own list and holds only until that list is changed
            // or sorted.
            e.idxInLst = i;
            ObjInfoHinzufuegen(e);
        }
    }
}
