// grEdKlick: the drawing tools of the plan-view window.
#include "grEdKlick.h"
#include "cmFormPos.h"
#include "cmMathe.h"

#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grAbsenkBild.h"
#include "grEdObj.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grRandNass.h"
#include "grSiCopy.h"
#include "plPrompt.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

// The input for a new object, set through SetObjektEingabe. While it is empty, the text tool and
// the entry of points, lines and circles by dialog do nothing.
TObjektEingabe GObjektEingabe;

// The choice rests on the numbering of the tools: ids from wzGrLinie on work on the pit lines,
// smaller ones on the auxiliary lines. It is meant for the line, rectangle and circle tools only,
// and a new one must be numbered on the proper side.
TLineLst* ListeVon(int Werkzeug)
{
    return Werkzeug >= wzGrLinie ? GrLst.get() : HlLst.get();
}

// This is a toggle: the first call shows the band, the next one with unchanged state removes it.
void Gummi()
{
    if (TPlCanvas* Can = Scene().Fenster.Canvas) ZeichneGummiLinie(*Can);
}

bool GummiDa()
{
    return GummiSichtbar();
}

// ---------------------------------------------------------------------------------------------
// New objects
// ---------------------------------------------------------------------------------------------

std::string NaechstesLabel(const TGraphicLst* L)
{
    // The label is the count plus one, "5" with four objects in the list and "1" without a list.
    // It is not compared with labels already in use.
    return std::to_string((L != nullptr ? L->Count() : 0) + 1);
}

// Obj into L with its insertion record (an owned copy), as one group; layer ly invalidated.
void FuegeEin(std::unique_ptr<TGraphicPnt> Obj, TGraphicLst& L, TLayer ly)
{
    const TUndoGruppe g;
    // The copy is made by class name, so it has the same concrete type as Obj. It must be filled
    // before L.Add, which takes Obj away.
    std::unique_ptr<TGraphicObj> k = FindeGrafikKlasse(Obj->ClassName())();
    Obj->CopyData(k.get());
    TUndoRec r;
    r.Action = udIns;
    r.Lst = &L;
    r.grpIdx = g.Nr();
    // The record owns the copy, while the list owns the original, so neither depends on the life
    // of the other.
    r.SetzeKopie(std::unique_ptr<TGraphicPnt>(static_cast<TGraphicPnt*>(k.release())));
    L.Add(std::move(Obj));
    UndoStack.Push(r);
    InvalidateLayer(ly);
    GrfState.SetChanged();
}

template <class T> std::unique_ptr<T> NeuerPunkt(const TVector2& P, const std::string& Label)
{
    auto o = std::make_unique<T>();
    o->SetPP1(P);
    o->SetLabelStr(Label);
    return o;
}

// P is a reference: the caught position goes back to GrafikKlick, which keeps it as StartPkt.
void Brunnen(TVector2& P, TPlPoint Pix)
{
    if (BrLst == nullptr) return;
    FangePunkt(P, Pix);
    FuegeEin(NeuerPunkt<TBrPnt>(P, NaechstesLabel(BrLst.get())), *BrLst, lyBrPnt);
    AbsenkungBerechenbar();
    PostNeuBerechnen();
}

void Einzelfilter(TVector2& P, TPlPoint Pix)
{
    // A temporary filter asks the list whether it takes this class. A refusal comes before
    // anything is made or recorded.
    if (BrLst == nullptr || !BrLst->Akzeptiert(TSpPnt())) {
        Piep();
        return;
    }
    FangePunkt(P, Pix);
    FuegeEin(NeuerPunkt<TSpPnt>(P, NaechstesLabel(BrLst.get())), *BrLst, lyBrPnt);
    PostNeuBerechnen();
}

void DimPunkt(TVector2& P, TPlPoint Pix)
{
    if (DpLst == nullptr) return;
    FangePunkt(P, Pix);
    auto Dp = NeuerPunkt<TDimPnt>(P, NaechstesLabel(DpLst.get()));
    if (GrfOpt.DpTiefeWieGrube && GrLst != nullptr) {
        int Idx = -1;
        // Without a hit on a pit line the height from the options is used; a hit replaces it by
        // the height of the pit there plus cSohle.
        double z = GrfOpt.DpTiefe;
        const TGraphicObj* o = GrLst->GetClickedObj(Pix, 0, Idx);
        if (o != nullptr) {
            GrfState.KlickIdx = Idx;
            if (const auto* c = dynamic_cast<const TCircle*>(o))
                z = c->P1.z + DpLst->cSohle;
            else if (const auto* l = dynamic_cast<const TLine*>(o)) {
                // GetPos walks along the sloping line: the plan distance scaled to it.
                const double L2 = l->getLength2(), L3 = l->getLength3();
                const double d = P.AbstandVon(l->GetPP1());
                z = l->GetPos(L2 > 0 ? d * L3 / L2 : 0).z + DpLst->cSohle;
            }
            else
                z = cUndef; // an arc: the height stays as made
        }
        // The undefined height set for an arc stops here, so the point keeps the height it was
        // constructed with.
        if (notBad(z) && std::isfinite(z)) Dp->P1.z = z;
    }
    FuegeEin(std::move(Dp), *DpLst, lyDPnt);
    PostNeuBerechnen();
}

// Unlike a new well or dimensioning point, a control point posts no recalculation.
void Kontrollpunkt(TVector2& P, TPlPoint Pix)
{
    if (KpLst == nullptr) return;
    FangePunkt(P, Pix);
    FuegeEin(NeuerPunkt<TKPnt>(P, NaechstesLabel(KpLst.get())), *KpLst, lyKPnt);
}

void Zeitpunkt(TVector2& P, TPlPoint Pix)
{
    if (ZpLst == nullptr) return;
    FangePunkt(P, Pix);
    FuegeEin(NeuerPunkt<TZPnt>(P, NaechstesLabel(ZpLst.get())), *ZpLst, lyZPnt);
}

// The tool makes no object; its only effect is the caught point, which GrafikKlick stores as the
// new StartPkt.
void Fangen(TVector2& P, TPlPoint Pix)
{
    FangePunkt(P, Pix);
}

// A text at P entered in the object inspector; it joins the text list only after OK.
void Text(TVector2& P, TPlPoint)
{
    if (TxtLst == nullptr || !GObjektEingabe) return;
    auto t = std::make_unique<TTextPnt>();
    t->SetPP1(P);
    // On cancel the text is freed here and neither the list nor the layer has been touched. Unlike
    // FuegeEin, this function pushes no undo record itself.
    if (!GObjektEingabe(*t)) return;
    TxtLst->Add(std::move(t));
    InvalidateLayer(lyTxtPnt);
    GrfState.SetChanged();
}

// ---------------------------------------------------------------------------------------------
// Zoom rectangle and moving the view
// ---------------------------------------------------------------------------------------------

void SchrittSetzen(std::uint8_t s)
{
    // The step says what the next click means and which band ZeichneGummiLinie draws; 0 means that
    // no action is pending.
    GrfState.EditSchritt = s;
}

void ZoomRechteck(const TVector2&, double)
{
    TGrfState& G = GrfState;
    const TPlCanvas* Can = Scene().Fenster.Canvas;
    if (KooSys == nullptr || Can == nullptr) return;
    // Window and zoom stack are copied before the zoom, because the new scale can only be tested
    // once the zoom is done.
    const TVector2 A = KooSys->FA, B = KooSys->FB;
    const auto Stapel = KooSys->ZoomLst;
    KooSys->Zoom(PixBegrenzt(Vec2Pix(G.StartPkt)), PixBegrenzt(G.MausPix));
    // Written as a negation so that a scale that is not a number is refused as well.
    if (!(Massstab(*Can) >= 1)) {
        // Finer than 1 : 1: back to the window the step began with.
        KooSys->SetA(A);
        KooSys->SetB(B);
        KooSys->ZoomLst = Stapel;
        Piep();
    }
    else {
        KooInfo.GetValues(grAufsicht);
        StarteAbsenkBild();
        G.SetChanged();
    }
    FensterNachricht(fcZoomZurueck);
    // The tool ends itself.
    G.Werkzeug = 0;
    G.AktButton = nullptr;
    if (G.WKarte) G.FadenkreuzEin = false;
    FensterNachricht(fcNeuBerechnen, 12);
}

void ZoomRechteckBewegung(TPlPoint, TPlPoint Neu)
{
    // Pixels far off the box are pulled in first: their differences must not overflow.
    if (KooSys != nullptr)
        GrfState.MausPix = KooSys->CalcZoomRect(PixBegrenzt(Vec2Pix(GrfState.StartPkt)), PixBegrenzt(Neu));
}

void AnsichtSchieben(TVector2&, TPlPoint)
{
    // Step 2 has no rubber band, and GrafikKlick sets StartPkt to zero for it.
    SchrittSetzen(2);
}

void AnsichtBewegung(TPlPoint Alt, TPlPoint Neu)
{
    if (KooSys == nullptr) return;
    // Both pixels must be converted before MoveKoo, under the same window; afterwards the old
    // pixel would stand for another point.
    const TVector2 d = Pix2Vec(Alt) - Pix2Vec(Neu);
    MoveKoo(d);
    KooInfo.GetValues(grAufsicht);
    GrfState.SetChanged();
    GrfState.StartPkt = GrfState.StartPkt + d;
    FensterRefresh();
}

// ---------------------------------------------------------------------------------------------
// Lines, rectangles, circles, chains
// ---------------------------------------------------------------------------------------------

void Linienschritt(TVector2&, TPlPoint)
{
    SchrittSetzen(3);
}

// Every click of a chain goes to the nearest end of a line of its list within the catch radius:
// a chain starts on a line's end, joins another one, and closes exactly on its own start.
void FangeKettenende(TVector2& P)
{
    TVector3 A;
    const TLineLst* L = ListeVon(GrfState.Werkzeug);
    // Without a line end in reach P stays where the click was.
    if (L != nullptr && L->CatchLineArcPnt(P, A)) P = TVector2(A.x, A.y);
}

void Spuelfilterlinie(TVector2&, TPlPoint)
{
    SchrittSetzen(3);
    // Each filter line starts again at position 0, so nothing is carried over from the line
    // before.
    GrfState.FilterPos = 0;
}

void Rechteckschritt(TVector2&, TPlPoint)
{
    SchrittSetzen(4);
}

void Kreisschritt(TVector2&, TPlPoint)
{
    SchrittSetzen(5);
}

// Step 3 stays after each click, so the sections add up: clicks 3 and then 4 apart leave Strecke
// at 7, until EditAktionReset clears it.
void Lineal(const TVector2&, double Weg)
{
    GrfState.Strecke += Weg;
}

// One link runs from the last click to this one. Clicks on A, B and C make AB and BC, since step 3
// stays and GrafikKlick moves StartPkt along. A second click on the same point makes no line but
// leaves the chain open.
void KettenGlied(const TVector2& P, double Weg)
{
    const int w = GrfState.Werkzeug;
    if (!(Weg > 0)) return;
    ErzeugeLinie(GrfState.StartPkt, P, *ListeVon(w));
    if (w == wzGrLinie && GrfState.ZeigeNass) PostNeuBerechnen();
}

void Rechteck(const TVector2& P, double Weg)
{
    const int w = GrfState.Werkzeug;
    // Only a pit rectangle changes the pits, so only then are they read anew and the calculation
    // posted.
    if (Weg > 0 && ErzeugeRechteckStd(P, *ListeVon(w), true) && w == wzGrRechteck) {
        GrubenManager.Init(GrLst.get());
        PostNeuBerechnen();
    }
}

// The distance from the first to the second click is the radius.
void Kreis(const TVector2&, double Weg)
{
    if (Weg > 0) ErzeugeKreisStd(GrfState.StartPkt, Weg, *ListeVon(GrfState.Werkzeug), true);
}

// A click on the start point makes no line: the line still waits for its end (step 3 stays).
void Brunnenlinie(const TVector2& P, double Weg)
{
    if (!(Weg > 0)) return;
    SetzeBrunnenAufLinie(P);
    PostNeuBerechnen();
    // KlickFolgeschritt leaves step 3 standing for the sake of chains, so a tool that is done
    // after two clicks has to end it itself.
    SchrittSetzen(0);
}

void Filterstrang(const TVector2& P, double Weg)
{
    if (!(Weg > 0)) return;
    // As with the well line, a second click on the start point returned above and leaves the line
    // waiting for its end.
    ErzeugeFilterstrang(P);
    PostNeuBerechnen();
    SchrittSetzen(0);
}

// A chain of auxiliary lines ends: its closed groups numbered.
void HlKetteEnde()
{
    if (HlLst == nullptr) return;
    HlLst->FindeTeilgruben();
    HlLst->Sort();
}

// A chain of pit lines ends: the pits recognised anew.
void GrKetteEnde()
{
    if (GrLst == nullptr) return;
    // This runs once per chain, as the tool's Ende from BeendeEditAktion, and not per click. The
    // list is sorted and its groups found before the manager reads it, and the distance lines
    // follow last.
    GrubenManager.SetModified();
    GrLst->Sort();
    GrLst->FindeTeilgruben();
    GrubenManager.Init(GrLst.get());
    if (DistLst != nullptr) DistLst->BuildLst();
    if (GrfState.WKarte || GrfState.ZeigeNass) PostNeuBerechnen();
    FensterNachricht(fcNeuZeichnen);
}

// ---------------------------------------------------------------------------------------------
// Slots in the plan view
// ---------------------------------------------------------------------------------------------

TSiBrLst* Schlitze()
{
    // Null when there is no well list or when it holds wells or filters instead of slots, so this
    // also answers whether the slot tools may work.
    return dynamic_cast<TSiBrLst*>(BrLst.get());
}

// The slot under the pixel (the wells layer shown), its index into KlickIdx.
TSiLine* SchlitzBei(TPlPoint Pix)
{
    TSiBrLst* si = Schlitze();
    // With the wells layer hidden nothing is hit, so a slot the user cannot see is not picked.
    if (si == nullptr || !GrfOpt.Layer[lyBrPnt]) return nullptr;
    int Idx = -1;
    auto* s = dynamic_cast<TSiLine*>(si->GetClickedObj(Pix, 0, Idx));
    if (s != nullptr) GrfState.KlickIdx = Idx;
    return s;
}

void Schlitzschritt(TVector2&, TPlPoint)
{
    if (Schlitze() == nullptr) {
        Piep();
        return;
    }
    SchrittSetzen(6);
}

void NeuerSchlitz(const TVector2& P, double Weg)
{
    TSiBrLst* si = Schlitze();
    // A second click on the start point makes no slot. Unlike a line it does not wait either:
    // KlickFolgeschritt then sets step 6 back to 0.
    if (si == nullptr || !(Weg > 0)) return;
    auto s = std::make_unique<TSiLine>();
    s->Init2D(GrfState.StartPkt, P, NaechstesLabel(si));
    FuegeEin(std::move(s), *si, lyBrPnt);
    PostNeuBerechnen();
    BeendeEditAktion();
}

// The first click picks the slot and notes its old ends, width and label in UndoRec. The slot is
// not changed yet and the record is not pushed; SchlitzAendern does both at the second click, so
// breaking off in between leaves no trace in the undo stack.
void SchlitzAendernErster(TVector2& P, TPlPoint Pix)
{
    TSiLine* s = SchlitzBei(Pix);
    if (s == nullptr) {
        Piep();
        return;
    }
    TGrfState& G = GrfState;
    G.AktObj = s;
    UndoRec.Init();
    UndoRec.SetzeMitglied(s);
    UndoRec.Action = udEdit;
    UndoRec.Lst = BrLst.get();
    UndoRec.P = s->P1;
    UndoRec.Q = s->P2;
    UndoRec.ExtVar = s->BrS;
    UndoRec.Txt = s->GetLabelStr();
    // The end nearer to the click is the one that moves: 1 from P1 and 5 from P2 moves P1 and
    // holds P2.
    G.AktObjP1 = P.AbstandVon(s->GetPP1()) < P.AbstandVon(s->GetPP2());
    // The fixed end goes back through P and becomes StartPkt, so band and distance start from it.
    P = G.AktObjP1 ? s->GetPP2() : s->GetPP1(); // the fixed end
    SchrittSetzen(6);
    Gummi();
}

void SchlitzAendern(const TVector2& P, double Weg)
{
    TGrfState& G = GrfState;
    auto* s = dynamic_cast<TSiLine*>(G.AktObj);
    if (s == nullptr || !(Weg > 0)) return;
    const TUndoGruppe g;
    UndoRec.grpIdx = g.Nr();
    // The record was filled at the first click, before any change, so it holds the old ends. Its
    // group number is only drawn now.
    UndoStack.Push(UndoRec);
    if (G.AktObjP1)
        s->SetPP1(P);
    else
        s->SetPP2(P);
    G.AktObj = nullptr;
    GrafikNeuBerechnen(true);
    StarteAbsenkBild();
    G.SetChanged();
}

// The point the slot list proposes for a slot from StartPkt towards P: parallel to the other
// slots when parallel slots are on.
TVector2 SchlitzVorschlag(const TVector2& P)
{
    const TSiBrLst* si = Schlitze();
    return si != nullptr ? si->BerechneParallelVector(GrfState.StartPkt, P) : P;
}

// While the second point of a slot is pending the mouse stands on the proposed point: the rubber
// band shows the slot the next click makes.
void SchlitzBewegung(TPlPoint, TPlPoint Neu)
{
    // The step is tested because the handler also runs for a pending action of another step. The
    // pixel is limited before and after the proposal, as the proposed point can lie far from the
    // mouse.
    if (GrfState.EditSchritt == 6 && KooSys != nullptr)
        GrfState.MausPix = PixBegrenzt(Vec2Pix(SchlitzVorschlag(Pix2Vec(PixBegrenzt(Neu)))));
}

void SchlitzEnde()
{
    // The slot itself needs no restoring, since it changes only at the second click; letting go of
    // it is enough.
    if (GrfState.EditSchritt == 6) GrfState.AktObj = nullptr;
}

// Directions are compared with their sign: (1, 0) and (-1, 0) count as different although the
// slots would be parallel.
bool GleicheRichtung(const TVector2& a, const TVector2& b)
{
    return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4;
}

void Parallelisieren(const TVector2& Richtung)
{
    TSiBrLst* si = Schlitze();
    if (si == nullptr) return;
    ++UndoGrpNr;
    si->MacheSchlitzeParallel(Richtung);
    PostNeuBerechnen();
    GrfState.SetChanged();
}

// There are two ways to give the direction. A click on a slot takes its direction at once and
// leaves the step at 0; a click beside the slots starts a line whose second point ParallelFolge
// turns into the direction.
void ParallelErster(TVector2&, TPlPoint Pix)
{
    if (Schlitze() == nullptr) {
        Piep();
        return;
    }
    const TSiLine* s = SchlitzBei(Pix);
    if (s == nullptr) {
        SchrittSetzen(3); // a direction line follows
        return;
    }
    const TVector2 d = TVector2(s->GetPP2() - s->GetPP1()).VUnit();
    // The slots already run this way, so the click only beeps and no undo group or recalculation
    // is started.
    if (GleicheRichtung(d, Schlitze()->SiVector) && Schlitze()->sindParallel()) {
        Piep();
        return;
    }
    Parallelisieren(d);
}

// The second point of the direction line; on its start point it waits on.
void ParallelFolge(const TVector2& P, double Weg)
{
    if (!(Weg > 0)) return;
    Parallelisieren(TVector2(P - GrfState.StartPkt).VUnit());
    SchrittSetzen(0);
}

// ---------------------------------------------------------------------------------------------
// Section lines
// ---------------------------------------------------------------------------------------------

void NeueSchnittlinie(const TVector2& Klick, double Weg)
{
    if (SlLst == nullptr || !(Weg > 0)) return;
    TVector2 P = Klick;
    // A line whose ends have exactly the same x is left as clicked; any other end point is passed
    // to RichteSchnittlinieAus first.
    if (P.x != GrfState.StartPkt.x) RichteSchnittlinieAus(P);
    // The free label is looked up before the line joins the list, because the search starts from
    // the count.
    const std::string Label = NeuesSchnittlinienLabel();
    auto l = std::make_unique<TSlLine>();
    l->Init2D(GrfState.StartPkt, P);
    l->Ausrichten();
    // The object stays at its address when the pointer moves into the list, so the reference can
    // be used after Add.
    TSlLine& Neu = *l;
    SlLst->Add(std::move(l)); // numbers it count + 1
    Neu.SetLabelStr(Label);
    SlLst->SetAktSlNr(SlLst->Count() - 1);
    TUndoRec r;
    r.Action = udIns;
    r.Lst = SlLst.get();
    // The copy for the undo record is taken only after Add and SetLabelStr, so it carries the
    // final label.
    auto k = std::make_unique<TSlLine>();
    Neu.CopyData(k.get());
    r.SetzeKopie(std::move(k));
    const TUndoGruppe g;
    r.grpIdx = g.Nr();
    UndoStack.Push(r);
    InvalidateLayer(lySlLinie);
    GrfState.SetChanged();
    BeendeEditAktion();
}

// ---------------------------------------------------------------------------------------------
// Slots in the section
// ---------------------------------------------------------------------------------------------

TCutSiLine* SchnittSchlitzBei(TPlPoint Pix)
{
    if (!GrfOpt.Layer[lyBrPnt] || SchnittBrLst == nullptr) return nullptr;
    int Idx = -1;
    return dynamic_cast<TCutSiLine*>(SchnittBrLst->GetClickedObj(Pix, 0, Idx));
}

void SchnittSchlitzErster(TVector2& P, TPlPoint Pix)
{
    TCutSiLine* c = SchnittSchlitzBei(Pix);
    if (c == nullptr) {
        Piep();
        return;
    }
    TGrfState& G = GrfState;
    G.AktObj = c;
    SchrittSetzen(11);
    const bool Tiefe = G.Werkzeug == wzSiZiehenEins || G.Werkzeug == wzSiZiehenAlle;
    // Only the two drag tools can change the depth, and only when the click is near the lower end
    // or beyond it. With a converted depth of 10 and a width of 0.6, clicks from 9.4 on move the
    // depth; others move the slot sideways. An undefined width counts as 0.
    G.TiefeVerschieben = Tiefe && Prj.FilterNN(P.y) >= Prj.FilterNN(c->P2.y) - (istBad(c->BrS) ? 0 : c->BrS);
    // The drag starts from the slot's P2 and not from the clicked point; GrafikKlick takes P over
    // as StartPkt.
    P = c->GetPP2();
    Gummi();
}

// The wells cut again by the active section line.
void SchneideNeu()
{
    // The active line, the section list and the well list are all needed; without one of them the
    // section stays as it is.
    if (SlLst != nullptr && SlLst->AktSl != nullptr && SchnittBrLst != nullptr && BrLst != nullptr)
        BrLst->SchneideMitSchnittlinie(*SlLst->AktSl, *SchnittBrLst);
}

void SchnittSchlitzKopieren(const TVector2& P, double)
{
    TGrfState& G = GrfState;
    auto* c = dynamic_cast<TCutSiLine*>(G.AktObj);
    TSiBrLst* si = Schlitze();
    // The picked object belongs to the section list, which SchneideNeu cuts anew below, so the
    // state lets go of it first. c itself must not be used after that call.
    G.AktObj = nullptr;
    if (c == nullptr || c->SiPtr == nullptr || si == nullptr || SlLst == nullptr || SlLst->AktSl == nullptr)
        return;
    const TSlLine& S = *SlLst->AktSl;
    // GetPos turns a distance along the section line into a plan point. The difference is the
    // shift in plan: on a line running in direction 3 : 4, a move by 5 shifts the copy by (3, 4).
    const TVector3 a = S.GetPos(c->P1.x), b = S.GetPos(P.x);
    const TVector2 d(b.x - a.x, b.y - a.y);
    auto k = std::make_unique<TSiLine>();
    c->SiPtr->CopyData(k.get());
    k->Verschiebe(d);
    k->SetLabelStr(NaechstesLabel(si));
    FuegeEin(std::move(k), *si, lyBrPnt);
    // The order matters: the list is sorted with the new slot in it, then cut with the section
    // line, then calculated and drawn.
    si->Sortieren();
    SchneideNeu();
    GrafikNeuBerechnen(true);
    StarteAbsenkBild();
    FensterRefresh();
}

void SchnittSchlitzLoeschen(TVector2&, TPlPoint Pix)
{
    TCutSiLine* c = SchnittSchlitzBei(Pix);
    TSiBrLst* si = Schlitze();
    if (c == nullptr || c->SiPtr == nullptr || si == nullptr) {
        Piep();
        return;
    }
    // The section object knows its plan slot only by pointer, so the index that Delete needs is
    // searched for by comparing addresses.
    int Idx = -1;
    for (int i = 0; i < si->Count(); ++i)
        if (si->Get(i) == c->SiPtr) Idx = i;
    if (Idx < 0) return;
    GrfState.AktObj = nullptr;
    const TUndoGruppe g;
    TUndoRec r;
    r.Action = udDel;
    r.Lst = si;
    r.ObjClass = "TSiLine";
    r.grpIdx = g.Nr();
    // Delete hands the slot over to the record and does not free it, so undo can put back the same
    // object.
    r.SetzeGeloescht(si->Delete(Idx));
    UndoStack.Push(r);
    std::int32_t n = 1;
    // The remaining slots are numbered anew from 1, and the section is then cut again, because its
    // objects still point to the slot just taken out.
    si->SetNumbers(n);
    SchneideNeu();
    PostNeuBerechnen();
    GrfState.SetChanged();
}

void SchnittSchlitzZiehen(const TVector2& P, double)
{
    VerschiebeSchlitzImSchnitt(P);
}

// ---------------------------------------------------------------------------------------------
// The tool table
// ---------------------------------------------------------------------------------------------

void Abstandsklick(TVector2& P, TPlPoint)
{
    MesseAbstand(P);
}

void Loeschklick(TVector2& P, TPlPoint)
{
    LoescheObjektAnPunkt(P);
}

void Ziehklick(TVector2& P, TPlPoint)
{
    WaehleZiehObjekt(P);
}

void Ziehen(const TVector2& P, double)
{
    BeendeZiehen(P);
}

void ZiehBewegung(TPlPoint, TPlPoint Neu)
{
    // Only a dragged object follows the mouse here. A dragged label, step 8, is shown by the frame
    // of the rubber band alone.
    if (GrfState.EditSchritt == 7 && KooSys != nullptr) ZieheObjekt(Pix2Vec(Neu));
}

void ZiehEnde()
{
    // Breaking off, either kind of drag is cancelled and not completed; completing goes through
    // Ziehen at the second click.
    if (GrfState.EditSchritt == 7 || GrfState.EditSchritt == 8) BrecheZiehenAb();
}

// Each entry gives the handlers for the first click, the later clicks, the mouse move and the end
// of the action, then whether the crosshair may show. Ids not set here keep empty handlers, which
// Werkzeug reports as no editor tool.
std::array<TWerkzeug, cWerkzeugMax + 1> ErstelleTabelle()
{
    std::array<TWerkzeug, cWerkzeugMax + 1> t{};
    auto setze = [&t](int id, TWerkzeug w) { t[static_cast<std::size_t>(id)] = w; };
    setze(wzZoomRechteck,
          {[](TVector2&, TPlPoint) { SchrittSetzen(1); }, ZoomRechteck, ZoomRechteckBewegung, nullptr, true});
    setze(wzAnsichtSchieben, {AnsichtSchieben, nullptr, AnsichtBewegung, nullptr, false});
    setze(wzLineal, {Linienschritt, Lineal, nullptr, nullptr, true});
    setze(wzAbstand, {Abstandsklick, nullptr, nullptr, nullptr, true});
    setze(wzHlLinie, {Linienschritt, KettenGlied, nullptr, HlKetteEnde, true});
    setze(wzHlRechteck, {Rechteckschritt, Rechteck, nullptr, nullptr, true});
    setze(wzHlKreis, {Kreisschritt, Kreis, nullptr, nullptr, true});
    setze(wzBrunnen, {Brunnen, nullptr, nullptr, nullptr, true});
    setze(wzBrLinie, {Linienschritt, Brunnenlinie, nullptr, nullptr, true});
    setze(wzSpLinie, {Spuelfilterlinie, Filterstrang, nullptr, nullptr, true});
    setze(wzEinzelfilter, {Einzelfilter, nullptr, nullptr, nullptr, true});
    setze(wzDimPunkt, {DimPunkt, nullptr, nullptr, nullptr, true});
    setze(wzKontrollpunkt, {Kontrollpunkt, nullptr, nullptr, nullptr, true});
    setze(wzZeitpunkt, {Zeitpunkt, nullptr, nullptr, nullptr, true});
    setze(wzSchlitz, {Schlitzschritt, NeuerSchlitz, SchlitzBewegung, SchlitzEnde, true});
    setze(wzSchlitzAendern, {SchlitzAendernErster, SchlitzAendern, SchlitzBewegung, SchlitzEnde, true});
    setze(wzSchlitzeParallel, {ParallelErster, ParallelFolge, nullptr, nullptr, true});
    setze(wzLoeschen, {Loeschklick, nullptr, nullptr, nullptr, false});
    setze(wzZiehen, {Ziehklick, Ziehen, ZiehBewegung, ZiehEnde, false});
    setze(wzGrLinie, {Linienschritt, KettenGlied, nullptr, GrKetteEnde, true});
    setze(wzGrRechteck, {Rechteckschritt, Rechteck, nullptr, nullptr, true});
    setze(wzGrKreis, {Kreisschritt, Kreis, nullptr, nullptr, true});
    setze(wzText, {Text, nullptr, nullptr, nullptr, true});
    setze(wzFangen, {Fangen, nullptr, nullptr, nullptr, true});
    setze(wzSchnittlinie, {Linienschritt, NeueSchnittlinie, nullptr, nullptr, true});
    setze(wzSiKopierenSchnitt, {SchnittSchlitzErster, SchnittSchlitzKopieren, nullptr, nullptr, true});
    setze(wzSiLoeschenSchnitt, {SchnittSchlitzLoeschen, nullptr, nullptr, nullptr, false});
    setze(wzSiZiehenEins, {SchnittSchlitzErster, SchnittSchlitzZiehen, nullptr, nullptr, true});
    setze(wzSiZiehenAlle, {SchnittSchlitzErster, SchnittSchlitzZiehen, nullptr, nullptr, true});
    return t;
}

const std::array<TWerkzeug, cWerkzeugMax + 1>& Tabelle()
{
    // The table is built once, at the first call, and the pointers Werkzeug returns into it stay
    // valid from then on.
    static const auto t = ErstelleTabelle();
    return t;
}

} // namespace

const TWerkzeug* Werkzeug(int Id)
{
    // Id 0 means that no tool is chosen; the upper bound protects the array access below.
    if (Id <= 0 || Id > cWerkzeugMax) return nullptr;
    const TWerkzeug& w = Tabelle()[static_cast<std::size_t>(Id)];
    return w.Erster != nullptr ? &w : nullptr;
}

bool istEditorWerkzeug(int Id)
{
    return Werkzeug(Id) != nullptr;
}

bool FadenkreuzErlaubt(int Id)
{
    if (Id == wzSiKopieren) return true;
    const TWerkzeug* w = Werkzeug(Id);
    // Tools outside the table may show the crosshair; only an entry with false forbids it.
    return w == nullptr || w->Fadenkreuz;
}

void SetObjektEingabe(TObjektEingabe f)
{
    GObjektEingabe = std::move(f);
}

void KlickNeuesObjekt(TVector2& P, TPlPoint Pix)
{
    if (const TWerkzeug* w = Werkzeug(GrfState.Werkzeug)) w->Erster(P, Pix);
}

void KlickFolgeschritt(const TVector2& P, double Weg)
{
    TGrfState& G = GrfState;
    // The old band has to go before the handler changes the state it was drawn from. In steps 7
    // and 8, the dragging ones, it is not erased here.
    if (GummiDa() && G.EditSchritt != 7 && G.EditSchritt != 8) Gummi();
    const TWerkzeug* w = Werkzeug(G.Werkzeug);
    if (w != nullptr && w->Folge != nullptr) w->Folge(P, Weg);
    // Step 3 survives so that chains and the ruler go on with the next click; every other step
    // ends with its second click, whatever the handler did.
    if (G.EditSchritt != 3) G.EditSchritt = 0;
}

bool KlickNeuZeichnen()
{
    const TGrfState& G = GrfState;
    switch (G.Werkzeug) {
    case wzBrunnen:
    case wzBrLinie:
    case wzSpLinie:
    case wzEinzelfilter:
    case wzSchlitz:
    case wzSiKopieren:
    case wzGrLinie:
    case wzGrRechteck:
    case wzGrKreis:
        return true;
    default:
        // For the remaining tools it depends on what is shown: only the water map or the wet marks
        // call for it, and neither during a drag nor while measuring a distance.
        return (G.WKarte || G.ZeigeNass) && G.EditSchritt != 7 && G.EditSchritt != 8 &&
               G.Werkzeug != wzAbstand;
    }
}

// This is the path of each click: catch a point, run the handler for a first or a later click,
// then store the start for the next one. The handler gets P by reference at the first click, so
// the order is binding. False means that the click was not taken and nothing has changed.
bool GrafikKlick(const TVector2& Punkt)
{
    TGrfState& G = GrfState;
    if (!istKlickPunkt(Punkt) || KooSys == nullptr) return false;
    if (G.EditSchritt == 0 && !istEditorWerkzeug(G.Werkzeug)) return false;
    TVector2 P = Punkt;
    // Chain clicks are caught before the pixel is computed, so Pix and MausPix match the caught
    // line end.
    if (G.Werkzeug == wzHlLinie || G.Werkzeug == wzGrLinie) FangeKettenende(P);
    const TPlPoint Pix = Vec2Pix(P);
    if (G.Werkzeug == wzLineal && G.istAufsicht()) FangePunkt(P, Pix);
    if (G.EditSchritt == 0) {
        UndoRec.Init();
        KlickNeuesObjekt(P, Pix);
    }
    else {
        // The click goes through the same proposal as the mouse move, so the slot made is the one
        // the band showed.
        if (G.EditSchritt == 6) P = SchlitzVorschlag(P);
        // An invalid start counts as distance 0, which most follow-up handlers treat as "no second
        // point yet".
        const double Weg = !istKlickPunkt(G.StartPkt) ? 0 : (P - G.StartPkt).Betrag();
        KlickFolgeschritt(P, Weg);
    }
    // The step is read after the handler has run, so this is the new step. A drag in step 7 keeps
    // the start it was given; in the other steps P, perhaps moved by the handler, becomes the
    // start of the next click.
    if (G.EditSchritt == 2)
        G.StartPkt = TVector2(0, 0);
    else if (G.EditSchritt != 7)
        G.StartPkt = P;
    G.MausPix = Pix;
    if (KlickZeichnetNeu()) FensterRefresh();
    return true;
}

bool KlickZeichnetNeu()
{
    // While a distance measurement stands at a count of 1 the window is not refreshed; all other
    // clicks redraw it.
    return GrfState.Werkzeug != wzAbstand || Abstand.Zaehler != 1;
}

bool GummiSichtbar()
{
    const TGrfState& G = GrfState;
    // Step 8 without an object has no label frame to draw, so it counts as no band.
    return G.EditSchritt != 0 && G.EditSchritt != 2 && !(G.EditSchritt == 8 && G.AktObj == nullptr);
}

bool EditorKlick(const TVector2& P)
{
    return GrafikKlick(P);
}

void EditorMausBewegung(TPlPoint Pix)
{
    TGrfState& G = GrfState;
    const bool Band = GummiDa();
    // The old band is erased with the old MausPix, then the state changes, then the new one is
    // drawn. Swapping these steps would leave stray lines, since the pen inverts.
    if (Band) Gummi();
    const TPlPoint Alt = G.MausPix;
    G.MausPix = Pix;
    const TWerkzeug* w = Werkzeug(G.Werkzeug);
    // The handler runs after MausPix has been set and may replace it, as the zoom rectangle and
    // the slot tools do.
    if (G.EditSchritt != 0 && w != nullptr && w->Bewegung != nullptr) w->Bewegung(Alt, Pix);
    // The second test is needed because the handler can end the action, and then nothing may be
    // drawn.
    if (Band && GummiDa()) Gummi();
}

void EditAktionReset()
{
    TGrfState& G = GrfState;
    G.EditSchritt = 0;
    G.Strecke = 0;
    G.FilterPos = 0;
    // The refresh paints the window anew; StartPkt and the tool stay as they were, so the same
    // tool can start again.
    FensterRefresh();
}

namespace {

std::function<void()> GWkBereichAbgebrochen;

} // namespace

void SetWkBereichAbgebrochen(std::function<void()> f)
{
    GWkBereichAbgebrochen = std::move(f);
}

void BeendeEditAktion()
{
    TGrfState& G = GrfState;
    if (G.WaehltWkBereich()) {
        // The area of the water map was being picked: its settings come back at the next press.
        G.WkDlgOeffnen = true;
        if (GWkBereichAbgebrochen) GWkBereichAbgebrochen();
    }
    if (G.EditSchritt != 0) {
        // The band is removed before the tool's Ende, which may drop the object it is drawn from.
        // For the drag tool this is left out.
        if (G.Werkzeug != wzZiehen && GummiDa()) Gummi();
        const TWerkzeug* w = Werkzeug(G.Werkzeug);
        if (w != nullptr && w->Ende != nullptr) w->Ende();
    }
    G.AktObj = nullptr;
    EditAktionReset();
}

void EditorAktionBeenden()
{
    BeendeEditAktion();
}

// The result tells what was found: 0 nothing, 1 an object in Obj, 2 a whole pit or group, with one
// of its lines in Obj and the list in Lst, 3 the choice was cancelled. Lst is set only for a pit
// or group. KlickIdx is updated for 1 and 2.
int WaehleObjektAnPunkt(TPlPoint Pix, TGraphicLst*& Lst, TGraphicObj*& Obj)
{
    Lst = nullptr;
    Obj = nullptr;
    ObjArr.clear();
    if (GrfState.istSchnitt() || KooSys == nullptr) return 0;
    KlickInfo.Init();
    KlickInfo.Pnt = PixBegrenzt(Pix);
    SammleTreffer();
    if (ObjArr.empty()) return 0;
    // Only with several hits is the list thinned out; a single hit is taken as it is, without
    // asking.
    if (ObjArr.size() > 1) {
        NurAbsPntTreffer();
        BegrenzeLinienTreffer(1);
    }
    int i = 0;
    if (ObjArr.size() > 1) {
        std::vector<std::string> Zeilen;
        for (const TobjInfoRec& r : ObjArr)
            Zeilen.push_back(r.InfoTxt);
        i = Prompt().Choose(Zeilen);
        FensterNachricht(fcMausZumKreuz);
        if (i < 0 || i >= static_cast<int>(ObjArr.size())) return 3;
    }
    const TobjInfoRec& e = ObjArr[static_cast<std::size_t>(i)];
    if (e.Obj != nullptr) {
        Obj = e.Obj;
        GrfState.KlickIdx = e.idxInLst;
        return 1;
    }
    // A "Grube" entry: the line before it names the pit or the group.
    if (i == 0) return 0;
    // The entry itself has no object, so the one just before it is used. This relies on
    // SammleTreffer and the filters above keeping the two next to each other.
    const TobjInfoRec& l = ObjArr[static_cast<std::size_t>(i) - 1];
    if (l.ObjClass == "TGrLine" || l.ObjClass == "TGrCircle" || l.ObjClass == "TGrArc")
        Lst = GrLst.get();
    else if (l.ObjClass == "THlLine" || l.ObjClass == "THlCircle" || l.ObjClass == "THlArc")
        Lst = HlLst.get();
    if (Lst == nullptr || l.Obj == nullptr) return 0;
    Obj = l.Obj;
    GrfState.KlickIdx = l.idxInLst;
    return 2;
}

std::string NeuesSchnittlinienLabel()
{
    // Example: with two lines named "1" and "3" the search starts at 3, finds it taken and returns
    // "4".
    int n = (SlLst != nullptr ? SlLst->Count() : 0) + 1;
    while (istSchnittlinienName(std::to_string(n)))
        ++n;
    return std::to_string(n);
}

void NeuerPunktPerDialog(const TVector2& P)
{
    if (!GObjektEingabe) return;
    const int w = GrfState.Werkzeug;
    std::unique_ptr<TGraphicPnt> o;
    TGraphicLst* L = nullptr;
    TLayer ly = lyNone;
    switch (w) {
    case wzBrunnen:
        o = std::make_unique<TBrPnt>();
        L = BrLst.get();
        ly = lyBrPnt;
        break;
    case wzEinzelfilter:
        o = std::make_unique<TSpPnt>();
        L = BrLst.get();
        ly = lyBrPnt;
        break;
    case wzDimPunkt:
        o = std::make_unique<TDimPnt>();
        L = DpLst.get();
        ly = lyDPnt;
        break;
    case wzKontrollpunkt:
        o = std::make_unique<TKPnt>();
        L = KpLst.get();
        ly = lyKPnt;
        break;
    case wzZeitpunkt:
        o = std::make_unique<TZPnt>();
        L = ZpLst.get();
        ly = lyZPnt;
        break;
    case wzText:
        o = std::make_unique<TTextPnt>();
        L = TxtLst.get();
        ly = lyTxtPnt;
        break;
    default:
        return;
    }
    // A list that does not take this class ends the entry before the dialog opens.
    if (L == nullptr || !L->Akzeptiert(*o)) return;
    if (GummiSichtbar()) Gummi();
    // The click is rounded for the dialog. Without a valid click point the coordinates start
    // undefined, to be filled in there.
    if (istKlickPunkt(P))
        o->SetPP1(TVector2(Round(P.x), Round(P.y)));
    else
        o->SetPP1(TVector2(cUndef, cUndef));
    if (w != wzText) o->SetLabelStr(NaechstesLabel(L));
    const bool Ok = GObjektEingabe(*o);
    // On cancel the object is freed with o, and only the band has to come back.
    if (Ok) {
        L->Add(std::move(o));
        InvalidateLayer(ly);
        if (w == wzBrunnen || w == wzEinzelfilter || w == wzDimPunkt) PostNeuBerechnen();
        GrfState.SetChanged();
        FensterRefresh();
    }
    if (GummiSichtbar()) Gummi();
}

namespace {

TRechteckEingabe GRechteckEingabe;
TObjektBearbeitung GObjektBearbeitung;

} // namespace

void SetObjektBearbeitung(TObjektBearbeitung f)
{
    GObjektBearbeitung = std::move(f);
}

void SchlitzPerDialog(const TVector2& P)
{
    TGrfState& G = GrfState;
    auto* s = dynamic_cast<TSiLine*>(G.AktObj);
    // The dialog works only between the two clicks of the change tool, when SchlitzAendernErster
    // has already picked the slot.
    if (!GObjektBearbeitung || G.Werkzeug != wzSchlitzAendern || G.EditSchritt != 6 || s == nullptr) return;
    const bool Ok = GObjektBearbeitung(*s, P);
    if (GummiSichtbar()) Gummi();
    // After a cancel the slot stays picked and step 6 stays open, so the user can still click the
    // new end.
    if (!Ok) return;
    // The slot is let go before the action is ended, as after the second click.
    G.AktObj = nullptr;
    GrafikNeuBerechnen(true);
    StarteAbsenkBild();
    G.SetChanged();
    BeendeEditAktion();
}

void SetRechteckEingabe(TRechteckEingabe f)
{
    GRechteckEingabe = std::move(f);
}

namespace {
// A slot made by Return carries its label above the first point, scaled with the screen.
TPlPoint SchlitzLabelPos()
{
    // Only the height follows the screen: a scale of 2 gives 25 pixels upwards, while the 6 to the
    // right stay fixed.
    return TPlPoint{6, -static_cast<int>(Round(ScreenScale * 12.5))};
}
} // namespace

void NeueLiniePerDialog(const TVector2& P)
{
    if (!GObjektEingabe) return;
    TGrfState& G = GrfState;
    const int w = G.Werkzeug;
    std::unique_ptr<TLine> o;
    TGraphicLst* L = nullptr;
    TLayer ly = lyNone;
    switch (w) {
    case wzHlLinie:
        o = std::make_unique<THlLine>();
        L = HlLst.get();
        ly = lyHlLinie;
        break;
    case wzBrLinie:
    case wzSpLinie:
        o = std::make_unique<TSpLine>();
        L = BrLst.get();
        ly = lyBrPnt;
        break;
    case wzSchlitz:
        o = std::make_unique<TSiLine>();
        L = BrLst.get();
        ly = lyBrPnt;
        break;
    case wzGrLinie:
        o = std::make_unique<TGrLine>();
        L = GrLst.get();
        ly = lyBauGr;
        break;
    case wzSchnittlinie:
        o = std::make_unique<TSlLine>();
        L = SlLst.get();
        ly = lySlLinie;
        break;
    default:
        return;
    }
    // A well line of deep wells only carries its ends and the spacing through the input: the
    // window sets the wells along it while the input writes it back; the line joins no list.
    if (L == nullptr) return;
    // The list refusing the class is an error for all tools but the well line, which goes on with
    // a line that serves the input only.
    const bool NurBrunnen = !L->Akzeptiert(*o);
    if (NurBrunnen && w != wzBrLinie) return;
    // With a line already begun the dialog gets start and mouse position; without one both ends
    // begin at P.
    const TVector2 A = G.EditSchritt != 0 && istKlickPunkt(G.StartPkt) ? G.StartPkt : P;
    o->SetPP1(A);
    o->SetPP2(P);
    if (w == wzSchnittlinie)
        o->SetLabelStr(NeuesSchnittlinienLabel());
    else if (w == wzSchlitz) {
        o->SetLabelStr(NaechstesLabel(L));
        o->SetLabelPos(SchlitzLabelPos());
    }
    if (!GObjektEingabe(*o)) {
        if (GummiSichtbar()) Gummi();
        return;
    }
    // The entered end becomes the next start, so a chain can go on by click or by dialog.
    G.StartPkt = o->GetPP2();
    if (NurBrunnen) {
        // As after a well line clicked: the drawdown with the new wells.
        G.SetChanged();
        PostNeuBerechnen();
        FensterRefresh();
        if (GummiSichtbar()) Gummi();
        return;
    }
    // A slot not yet turned is turned before it joins the list, and its label is then placed again
    // so that it still hangs at the first point.
    if (w == wzSchlitz && !o->Turned) {
        o->Turn();
        o->SetLabelPos(SchlitzLabelPos());
    }
    const std::string Label = o->GetLabelStr();
    // The reference outlives the move, because the list takes over the same object.
    TLine& Neu = *o;
    L->Add(std::move(o)); // a section line is numbered anew: it keeps the label it was given
    Neu.SetLabelStr(Label);
    InvalidateLayer(ly);
    if (w == wzSchlitz) {
        if (TSiBrLst* si = Schlitze()) {
            si->Sortieren();
            std::int32_t n = 1;
            si->SetNumbers(n);
        }
        PostNeuBerechnen();
    }
    else if (w == wzBrLinie || w == wzSpLinie) {
        std::int32_t n = 1;
        BrLst->SetNumbers(n);
        // The drawdown picture is started only when the calculation has succeeded.
        if (GrafikNeuBerechnen(true)) StarteAbsenkBild();
    }
    else if (w == wzGrLinie) {
        GrubenManager.SetModified();
        if (DistLst != nullptr) DistLst->BuildLst();
        // The wet-border marks shown take in the new line, as after a line made by clicks.
        if (G.ZeigeNass && DpLst != nullptr) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
    }
    else if (w == wzSchnittlinie)
        SlLst->SetAktSlNr(SlLst->Count() - 1);
    G.SetChanged();
    FensterRefresh();
    // A slot or section line is finished with one entry; the other kinds leave the step as it was,
    // so a chain stays open.
    if (w == wzSchlitz || w == wzSchnittlinie) BeendeEditAktion();
    if (GummiSichtbar()) Gummi();
}

void NeuerKreisPerDialog(const TVector2& P)
{
    if (!GObjektEingabe) return;
    TGrfState& G = GrfState;
    const int w = G.Werkzeug;
    if (w != wzHlKreis && w != wzGrKreis) return;
    TLineLst* L = ListeVon(w);
    if (L == nullptr) return;
    if (GummiSichtbar()) Gummi();
    std::unique_ptr<TCircle> o;
    if (w == wzGrKreis)
        o = std::make_unique<TGrCircle>();
    else
        o = std::make_unique<THlCircle>();
    const TVector2 Q = istKlickPunkt(P) ? TVector2(Round(P.x), Round(P.y)) : P;
    o->SetPP1(Q);
    // With the centre already clicked, the point given now lies on the circle: start (0, 0) and Q
    // = (3, 4) propose R = 5. Otherwise Q itself is proposed as the centre.
    if (G.EditSchritt != 0 && istKlickPunkt(G.StartPkt) && istKlickPunkt(Q)) {
        o->SetPP1(G.StartPkt);
        o->R = G.StartPkt.AbstandVon(Q);
    }
    if (!GObjektEingabe(*o)) return;
    // The inspector has recorded the insertion: the circle joins its list without a second record.
    // It takes the depth entered there, as the record does: the undo step finds it by its centre,
    // radius and depth, and the pit is computed at the depth the user typed.
    G.StartPkt = o->GetPP1();
    // The depth option is exchanged for the one ErzeugeKreis call and then put back, so the typed
    // depth does not become the default for later circles. No return may come between the two.
    double& Tiefe = w == wzGrKreis ? GrfOpt.GrTiefe : GrfOpt.HlTiefe;
    const double AlteTiefe = Tiefe;
    if (notBad(o->P1.z)) Tiefe = o->P1.z;
    ErzeugeKreis(G.StartPkt, o->R, *L, o->Stift, static_cast<TColor>(o->Farbe), false);
    Tiefe = AlteTiefe;
    G.SetChanged();
    BeendeEditAktion();
    if (GummiSichtbar()) Gummi();
}

void NeuesRechteckPerDialog(const TVector2& P)
{
    if (!GRechteckEingabe) return;
    TGrfState& G = GrfState;
    const int w = G.Werkzeug;
    if (w != wzHlRechteck && w != wzGrRechteck) return;
    TLineLst* L = ListeVon(w);
    if (L == nullptr) return;
    double& Hoehe = w == wzHlRechteck ? GrfOpt.HlTiefe : GrfOpt.GrTiefe;
    const double AlteHoehe = Hoehe;
    const TVector2 Q = istKlickPunkt(P) ? TVector2(Round(P.x), Round(P.y)) : P;
    // Without a pending first corner the given point serves as the start. After a cancel it stays
    // in StartPkt, but the step is still 0.
    if (G.EditSchritt == 0) G.StartPkt = Q;
    TRechteckWerte Werte;
    Werte.ActPnt = Q;
    if (!GRechteckEingabe(Werte)) {
        if (GummiSichtbar()) Gummi();
        return;
    }
    // A height the project cannot turn into a depth (NN without ground level) keeps the default.
    if (const double z = Prj.FilterNN(Werte.Hoehe); notBad(z)) Hoehe = z;
    G.StartPkt = TVector2(Werte.x, Werte.y);
    // The opposite corner follows from the entered size: x = 10, y = 5, Laenge = 4 and Breite = 3
    // give (14, 8).
    const TVector2 B(Werte.x + Werte.Laenge, Werte.y + Werte.Breite);
    // Pit rectangles and auxiliary ones need different follow-up work: the first have the pits
    // read anew and calculated, the others only get their closed groups found.
    if (ErzeugeRechteck(B, *L, Werte.Stift, Werte.Farbe, true)) {
        if (w == wzGrRechteck) {
            GrubenManager.Init(GrLst.get());
            PostNeuBerechnen();
        }
        else
            HlLst->FindeTeilgruben();
        G.SetChanged();
    }
    if (GummiSichtbar()) Gummi();
    BeendeEditAktion();
    // The option gets its old value back here, so a return added above, after Hoehe has been set,
    // would make the typed height the new default.
    Hoehe = AlteHoehe;
}

void NeuesObjektPerDialog(const TVector2& P)
{
    switch (GrfState.Werkzeug) {
    case wzBrunnen:
    case wzEinzelfilter:
    case wzDimPunkt:
    case wzKontrollpunkt:
    case wzZeitpunkt:
    case wzText:
        NeuerPunktPerDialog(P);
        break;
    case wzHlLinie:
    case wzBrLinie:
    case wzSpLinie:
    case wzSchlitz:
    case wzGrLinie:
    case wzSchnittlinie:
        NeueLiniePerDialog(P);
        break;
    case wzHlKreis:
    case wzGrKreis:
        NeuerKreisPerDialog(P);
        break;
    case wzHlRechteck:
    case wzGrRechteck:
        NeuesRechteckPerDialog(P);
        break;
    case wzSchlitzAendern:
        SchlitzPerDialog(P);
        break;
    default:
        break;
    }
}

double Massstab(const TPlCanvas& Can)
{
    // Without a coordinate system the scale is 0, which the zoom functions would read as finer
    // than 1 : 1; they test KooSys first.
    return KooSys != nullptr ? KooSys->GetScalingXY(Can).x : 0;
}

bool ZoomeHinein(const TPlCanvas& Can, bool Merken)
{
    if (KooSys == nullptr) return false;
    // The window and the zoom stack the step began with: a refused step leaves both as they were.
    const TVector2 A = KooSys->FA, B = KooSys->FB;
    const auto Stapel = KooSys->ZoomLst;
    KooSys->ZoomIn(Cfg.GrfAllg.ZoomFaktor, Merken);
    // The scale is known only after zooming, so the step is made first and taken back if it goes
    // below 1. The negated test also refuses a value that is not a number.
    if (!(Massstab(Can) >= 1)) {
        KooSys->SetA(A);
        KooSys->SetB(B);
        KooSys->ZoomLst = Stapel;
        Piep();
        return false;
    }
    KooInfo.GetValues(grAufsicht);
    GrfState.SetChanged();
    return true;
}

bool ZoomeHeraus(const TPlCanvas& Can, bool Merken)
{
    if (KooSys == nullptr) return false;
    // Here the limit is tested before the step, so nothing has to be restored on refusal. One step
    // from just below 20000 may therefore end above it, and only the next one is refused.
    if (Massstab(Can) > 20000) {
        Piep();
        return false;
    }
    KooSys->ZoomOut(Cfg.GrfAllg.ZoomFaktor, Merken);
    KooInfo.GetValues(grAufsicht);
    GrfState.SetChanged();
    return true;
}
