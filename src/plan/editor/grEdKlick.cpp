// grEdKlick: the clicks of the editing engine's tools.
#include "grEdKlick.h"

#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grEdObj.h"
#include "grKooSys.h"
#include "grObj.h"

namespace {

TLineLst* ListeVon(int Werkzeug)
{
    return Werkzeug >= wzGrLinie ? GrLst.get() : HlLst.get();
}

void Gummi()
{
    if (TPlCanvas* Can = Scene().Fenster.Canvas) ZeichneGummiLinie(*Can);
}

// First click: the edit step of the tool, or its one-click operation.
void ErsterKlick(int Werkzeug, TVector2& P)
{
    TGrfState& G = GrfState;
    switch (Werkzeug) {
    case wzLineal:
    case wzBrLinie:
        G.EditSchritt = 3;
        break;
    case wzSpLinie:
        G.EditSchritt = 3;
        G.FilterPos = 0;
        break;
    case wzHlLinie:
    case wzGrLinie: {
        TVector3 A;
        if (ListeVon(Werkzeug) != nullptr && ListeVon(Werkzeug)->CatchLineArcPnt(P, A))
            P = TVector2(A.x, A.y);
        G.EditSchritt = 3;
        break;
    }
    case wzHlRechteck:
    case wzGrRechteck:
        G.EditSchritt = 4;
        break;
    case wzHlKreis:
    case wzGrKreis:
        G.EditSchritt = 5;
        break;
    case wzAbstand:
        MesseAbstand(P);
        break;
    case wzLoeschen:
        LoescheObjektAnPunkt(P);
        break;
    case wzZiehen:
        WaehleZiehObjekt(P);
        break;
    case wzSiZiehenEins:
    case wzSiZiehenAlle: {
        int Idx = -1;
        TGraphicObj* o = GrfOpt.Layer[lyBrPnt] && SchnittBrLst != nullptr
                             ? SchnittBrLst->GetClickedObj(Vec2Pix(P), 0, Idx)
                             : nullptr;
        auto* c = dynamic_cast<TCutSiLine*>(o);
        if (c == nullptr) {
            Piep();
            return;
        }
        G.AktObj = c;
        G.EditSchritt = 11;
        G.TiefeVerschieben = Prj.FilterNN(P.y) >= Prj.FilterNN(c->P2.y) - (istBad(c->BrS) ? 0 : c->BrS);
        P = c->GetPP2();
        Gummi();
        break;
    }
    default:
        break;
    }
}

// Following click at P, Weg from StartPkt; a click on the start point creates nothing.
void FolgeKlick(int Werkzeug, const TVector2& P, double Weg)
{
    TGrfState& G = GrfState;
    if (G.EditSchritt != 7 && G.EditSchritt != 8) Gummi();
    const bool Laenge = Weg > 0;
    switch (Werkzeug) {
    case wzLineal:
        G.Strecke += Weg;
        break;
    case wzHlLinie:
    case wzGrLinie:
        if (Laenge) ErzeugeLinie(G.StartPkt, P, *ListeVon(Werkzeug));
        if (Laenge && Werkzeug == wzGrLinie && G.ZeigeNass) PostNeuBerechnen();
        break;
    case wzHlRechteck:
    case wzGrRechteck:
        if (Laenge && ErzeugeRechteckStd(P, *ListeVon(Werkzeug), true) && Werkzeug == wzGrRechteck) {
            GrubenManager.Init(GrLst.get());
            PostNeuBerechnen();
        }
        break;
    case wzHlKreis:
    case wzGrKreis:
        if (Laenge) ErzeugeKreisStd(G.StartPkt, Weg, *ListeVon(Werkzeug), true);
        break;
    case wzBrLinie:
        if (Laenge) {
            SetzeBrunnenAufLinie(P);
            PostNeuBerechnen();
        }
        G.EditSchritt = 0;
        break;
    case wzSpLinie:
        if (Laenge) {
            ErzeugeFilterstrang(P);
            PostNeuBerechnen();
        }
        G.EditSchritt = 0;
        break;
    case wzZiehen:
        BeendeZiehen(P);
        break;
    case wzSiZiehenEins:
    case wzSiZiehenAlle:
        VerschiebeSchlitzImSchnitt(P);
        break;
    default:
        break;
    }
    if (G.EditSchritt != 3) G.EditSchritt = 0;
}

} // namespace

bool istEditorWerkzeug(int Werkzeug)
{
    switch (Werkzeug) {
    case wzLineal:
    case wzAbstand:
    case wzHlLinie:
    case wzHlRechteck:
    case wzHlKreis:
    case wzBrLinie:
    case wzSpLinie:
    case wzLoeschen:
    case wzZiehen:
    case wzGrLinie:
    case wzGrRechteck:
    case wzGrKreis:
    case wzSiZiehenEins:
    case wzSiZiehenAlle:
        return true;
    default:
        return false;
    }
}

bool EditorKlick(const TVector2& Punkt)
{
    TGrfState& G = GrfState;
    const int Werkzeug = G.Werkzeug;
    if (!istEditorWerkzeug(Werkzeug) || !istKlickPunkt(Punkt) || KooSys == nullptr) return false;
    TVector2 P = Punkt;
    const TPlPoint Pix = Vec2Pix(P);
    if (Werkzeug == wzLineal && G.istAufsicht()) FangePunkt(P, Pix);
    const double Weg = !istKlickPunkt(G.StartPkt) ? 0 : (P - G.StartPkt).Betrag();
    if (G.EditSchritt == 0) {
        UndoRec.Init();
        ErsterKlick(Werkzeug, P);
    }
    else
        FolgeKlick(Werkzeug, P, Weg);
    if (G.EditSchritt != 7) G.StartPkt = P;
    G.MausPix = Pix;
    if (Werkzeug != wzAbstand) FensterRefresh();
    return true;
}

void EditorMausBewegung(TPlPoint Pix)
{
    TGrfState& G = GrfState;
    const bool Gummiband = G.EditSchritt != 0 && !(G.EditSchritt == 8 && G.AktObj == nullptr);
    if (Gummiband) Gummi();
    G.MausPix = Pix;
    if (G.EditSchritt == 7 && KooSys != nullptr) ZieheObjekt(Pix2Vec(Pix));
    if (Gummiband) Gummi();
}

void EditorAktionBeenden()
{
    TGrfState& G = GrfState;
    if (G.EditSchritt != 0) {
        if (G.Werkzeug != wzZiehen) Gummi();
        if (G.EditSchritt == 7 || G.EditSchritt == 8) BrecheZiehenAb();
        if (G.Werkzeug == wzHlLinie && HlLst != nullptr) {
            HlLst->FindeTeilgruben();
            HlLst->Sort();
        }
        if (G.Werkzeug == wzGrLinie && GrLst != nullptr) {
            GrLst->Sort();
            GrLst->FindeTeilgruben();
            GrubenManager.Init(GrLst.get());
            if (DistLst != nullptr) DistLst->BuildLst();
            if (G.WKarte || G.ZeigeNass) PostNeuBerechnen();
        }
    }
    G.EditSchritt = 0;
    G.AktObj = nullptr;
    G.Strecke = 0;
    G.FilterPos = 0;
    FensterRefresh();
}
