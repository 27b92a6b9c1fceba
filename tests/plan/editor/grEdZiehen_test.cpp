// Dragging, deleting, moving pits with what stands on them and moving slots in the section; every
// edit undone back to the scene it started from.
#include "grEdTestHilfe.h"
#include "plPrompt.h"
#include "plRecCanvas.h"
#include "tsKlick.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

class GrEdZiehen : public GrEdObj {
  protected:
    // Pit A (10, 10)-(40, 30) with pit B (15, 15)-(20, 20) inside it, and pit C (40, 10)-(60, 30)
    // beside A; wells every 2 m from the pit border.
    std::int32_t A = -1, B = -1, C = -1;

    void DreiGruben()
    {
        Grube(*GrLst, 10, 10, 40, 30);
        Grube(*GrLst, 15, 15, 20, 20);
        Grube(*GrLst, 40, 10, 60, 30);
        GrubenManager.Init(GrLst.get());
        GrfOpt.dBrGrGrf = 2;
        DistLst->BuildLst();
        A = IdBei(10, 10);
        B = IdBei(15, 15);
        C = IdBei(60, 10);
    }

    static std::int32_t IdBei(double x, double y)
    {
        for (int i = 0; i < GrLst->Count(); ++i) {
            const auto* l = static_cast<const TLineArc*>(GrLst->Get(i));
            if (l->GetPP1().AbstandVon(TVector2(x, y)) < 1e-9) return l->Id;
        }
        return -2;
    }

    static TBrPnt* Brunnen(double x, double y, const std::string& Label)
    {
        return Punkt<TBrPnt>(*BrLst, x, y, 8, Label);
    }

    // The points of the hit list's objects, in list order.
    static std::vector<TVector2> Punkte()
    {
        std::vector<TVector2> p;
        for (const TobjInfoRec& e : ObjArr)
            p.push_back(static_cast<const TGraphicPnt*>(e.Obj)->GetPP1());
        return p;
    }
};

bool Enthaelt(const std::vector<TVector2>& v, TVector2 p)
{
    return std::any_of(v.begin(), v.end(), [&](const TVector2& q) { return q.AbstandVon(p) < 1e-9; });
}

} // namespace

// A rectangle around pit A takes its own lines and those of the pit inside it, and the wells on
// it; not the lines of the neighbour C, nor a well or text inside C.
TEST_F(GrEdZiehen, ObjekteImRechteck)
{
    DreiGruben();
    ASSERT_TRUE(GrubenManager.istInnereGrubeVon(B, A));
    ASSERT_EQ(GrubenManager.FindeNachbar(A), C);
    Brunnen(39, 20, "1");
    Brunnen(25, 30.1, "2");
    Brunnen(40.1, 20, "3");
    Punkt<TTextPnt>(*TxtLst, 40.15, 29, 0, "C");
    Punkt<TDimPnt>(*DpLst, 41, 12, 3, "D");
    TRealRect R;
    R.Init(40.2, 9.8, 9.8, 30.2); // bounds in either order
    SammleObjekteImRechteck(R, A, C);
    const std::vector<TVector2> p = Punkte();
    EXPECT_EQ(p.size(), 10u);
    for (TVector2 q : {TVector2(10, 10), TVector2(40, 10), TVector2(40, 30), TVector2(10, 30),
                       TVector2(15, 15), TVector2(20, 20), TVector2(39, 20), TVector2(25, 30.1)})
        EXPECT_TRUE(Enthaelt(p, q)) << q.x << " " << q.y;
    for (const TobjInfoRec& e : ObjArr)
        if (e.ObjClass == "TGrLine") {
            EXPECT_NE(static_cast<const TGrLine*>(e.Obj)->Id, C);
        }
    EXPECT_FALSE(Enthaelt(p, TVector2(40.1, 20)));

    // Without a neighbour the points inside C come along.
    SammleObjekteImRechteck(R, A, -1);
    EXPECT_TRUE(Enthaelt(Punkte(), TVector2(40.1, 20)));
    EXPECT_TRUE(Enthaelt(Punkte(), TVector2(40.15, 29)));
}

// Pit A moved and turned with its inner pit and its wells; the neighbour and its well stay. One undo
// step brings every coordinate back and leaves the earlier record.
TEST_F(GrEdZiehen, GrubeVerschiebenUndDrehen)
{
    DreiGruben();
    TBrPnt* a1 = Brunnen(39, 20, "1");
    TBrPnt* a2 = Brunnen(8.5, 20, "2");
    TBrPnt* c1 = Brunnen(40.5, 20, "3");
    TBrPnt* c2 = Brunnen(61.5, 20, "4");
    LoescheObjektAnPunkt(TVector2(90, 90)); // nothing there: a beep, no record
    EXPECT_EQ(Piepser, 1);
    {
        const TUndoGruppe g;
        TUndoRec r;
        r.Action = udVerschieben;
        r.P = TVector3(0, 0, 0);
        r.SetzeMitglied(c2);
        r.grpIdx = g.Nr();
        UndoStack.Push(r);
    }
    const std::vector<std::string> vorher = Szene();

    EXPECT_TRUE(VerschiebeGrube(false, *GrLst, TVector3(5, 3, 0), A));
    EXPECT_EQ(UndoStack.Count(), 1 + 8 + 2);
    EXPECT_NEAR(a1->P1.x, 44, 1e-12);
    EXPECT_NEAR(a2->P1.y, 23, 1e-12);
    EXPECT_EQ(c1->GetPP1().x, 40.5);
    EXPECT_EQ(c2->GetPP1().x, 61.5);
    EXPECT_NE(IdBei(20, 18), -2); // the inner pit went along
    EXPECT_EQ(IdBei(60, 10), C);
    UndoSchritt();
    EXPECT_EQ(UndoStack.Count(), 1);
    ErwarteGleich(Szene(), vorher, 1e-9);

    EXPECT_TRUE(VerschiebeGrube(true, *GrLst, TVector3(25, 20, 90), A));
    EXPECT_NEAR(a1->P1.x, 25, 1e-9);
    EXPECT_NEAR(a1->P1.y, 34, 1e-9);
    UndoSchritt();
    ErwarteGleich(Szene(), vorher, 1e-9);
}

// The "Grube" entry of a four-line pit removes its four lines as one group; one undo brings them
// back and leaves the earlier record. A well labelled "Grube 1" is only a well.
TEST_F(GrEdZiehen, LoeschenMitGrube)
{
    TScriptedPrompt Pr;
    TPromptGuard pg(Pr);
    Grube(*GrLst, 10, 10, 40, 30);
    GrubenManager.Init(GrLst.get());
    GrfState.StartPkt = TVector2(60, 60);
    SetzeBrunnenAufLinie(TVector2(70, 60)); // six wells, one group
    ASSERT_EQ(BrLst->Count(), 6);
    LoescheObjektAnPunkt(TVector2(64, 60));
    EXPECT_EQ(BrLst->Count(), 5);
    UndoSchritt(); // only the deleted well comes back
    EXPECT_EQ(BrLst->Count(), 6);
    EXPECT_EQ(UndoStack.Count(), 6);

    const std::vector<std::string> Linien = Bloecke(*GrLst);
    Pr.Answers = {1};
    LoescheObjektAnPunkt(TVector2(40, 10));
    EXPECT_EQ(GrLst->Count(), 0);
    EXPECT_EQ(UndoStack.Count(), 6 + 4);
    EXPECT_EQ(Nachrichten.back(), fcMausZumKreuz);
    UndoSchritt();
    EXPECT_EQ(UndoStack.Count(), 6);
    EXPECT_EQ(Bloecke(*GrLst), Linien);
    EXPECT_TRUE(GrfState.Geaendert);

    // Cancelled choice: nothing removed, nothing recorded.
    Pr.Answers = {-1};
    LoescheObjektAnPunkt(TVector2(40, 10));
    EXPECT_EQ(GrLst->Count(), 4);
    EXPECT_EQ(UndoStack.Count(), 6);

    // Two wells on one spot, the second labelled "Grube 1": choosing it removes that well only.
    Brunnen(80, 20, "7");
    TBrPnt* g = Brunnen(80, 20, "Grube 1");
    Pr.Answers = {1};
    LoescheObjektAnPunkt(TVector2(80, 20));
    EXPECT_EQ(Pr.Shown.back(), "Choose: " + GetObjTypName(g) + " - 7 | " + GetObjTypName(g) + " - Grube 1");
    EXPECT_EQ(BrLst->Count(), 7);
    EXPECT_EQ(BrLst->Get(6)->GetLabelStr(), "7");
    EXPECT_EQ(GrLst->Count(), 4);
}

// A dropped well lands on the foot of a pit line, on a circle towards it, on an arc where dropped;
// a dragged label moves only the label. Each undo puts it back.
TEST_F(GrEdZiehen, ZiehenUndFangen)
{
    Grube(*GrLst, 10, 10, 40, 30);
    auto k = std::make_unique<THlCircle>();
    k->Init(TVector3(70, 70, 1), 10);
    HlLst->Insert(std::move(k));
    auto a = std::make_unique<THlArc>();
    a->Init(TVector3(60, 30, 1), TVector3(80, 30, 1));
    const TVector3 aufBogen = a->GetPos(a->getLength2() / 2);
    HlLst->Insert(std::move(a));
    TBrPnt* w = Brunnen(20, 5, "1");
    GrafikNeuBerechnen(true); // the values a drop computes anew
    const std::vector<std::string> vorher = Szene();

    struct TFall {
        TVector2 Ablage, Ziel;
    };
    const TFall Faelle[] = {
        {{25, 10.3}, {25, 10}},                                           // pit line: the foot
        {{80.4, 70}, {80, 70}},                                           // circle: towards the drop
        {{aufBogen.x, aufBogen.y + 0.2}, {aufBogen.x, aufBogen.y + 0.2}}, // arc: where dropped
        {{50, 50}, {50, 50}},                                             // nothing there
    };
    for (const TFall& f : Faelle) {
        WaehleZiehObjekt(w->GetPP1());
        ASSERT_EQ(GrfState.AktObj, w);
        EXPECT_EQ(GrfState.EditSchritt, 7);
        ZieheObjekt(TVector2(33, 33));
        BeendeZiehen(f.Ablage);
        EXPECT_EQ(GrfState.EditSchritt, 0);
        EXPECT_EQ(GrfState.AktObj, nullptr);
        EXPECT_NEAR(w->P1.x, f.Ziel.x, 1e-9);
        EXPECT_NEAR(w->P1.y, f.Ziel.y, 1e-9);
        EXPECT_EQ(Nachrichten.back(), fcNeuBerechnen);
        UndoSchritt();
        ErwarteGleich(Szene(), vorher, 1e-9);
    }

    // The label: 14, 10 pixels off the well; moved by (30, 20) pixels.
    TPlRecCanvas can;
    Scene().Fenster.Canvas = &can;
    const TPlPoint p = Vec2Pix(w->GetPP1());
    const TPlPoint L0 = w->GetLabelPos();
    WaehleZiehObjekt(Pix2Vec({p.X + 14, p.Y + 10}));
    EXPECT_EQ(GrfState.EditSchritt, 8);
    GrfState.MausPix = {p.X + 30, p.Y + 20};
    BeendeZiehen(Pix2Vec(GrfState.MausPix));
    EXPECT_EQ(w->GetLabelPos(), (TPlPoint{L0.X + 30, L0.Y + 20}));
    EXPECT_EQ(w->GetPP1().x, 20);
    UndoSchritt();
    EXPECT_EQ(w->GetLabelPos(), L0);

    // Given up: back to the start, nothing recorded.
    WaehleZiehObjekt(w->GetPP1());
    ZieheObjekt(TVector2(1, 1));
    BrecheZiehenAb();
    EXPECT_EQ(w->GetPP1().x, 20);
    EXPECT_EQ(UndoStack.Count(), 0);
    Scene().Fenster.Canvas = nullptr;
    // Nothing under the cursor: a beep, no object.
    const int n = Piepser;
    WaehleZiehObjekt(TVector2(95, 95));
    EXPECT_EQ(GrfState.AktObj, nullptr);
    EXPECT_EQ(Piepser, n + 1);
}

// Slot depths: not above the design drawdown, not below the aquiclude, a multiple of 0.05.
TEST_F(GrEdZiehen, SchlitzTiefeBegrenzt)
{
    DpLst->AbsBem = 3;
    Prj.GwL.TSt = 12;
    const double Faelle[][2] = {{-1, 3},      {2, 3},   {5.03, 5.05}, {7.26, 7.25},
                                {7.224, 7.2}, {13, 12}, {12, 12}};
    for (const auto& f : Faelle) {
        double z = f[0];
        BegrenzeSchlitzTiefe(z);
        EXPECT_NEAR(z, f[1], 1e-12) << f[0];
    }
}

// All slots moved by (2, 1) along the section line and back with one undo; a depth move stopped at
// the aquiclude comes back to the depth it started from.
TEST_F(GrEdZiehen, SchlitzeImSchnitt)
{
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    DpLst->AbsBem = 3;
    Prj.GwL.TSt = 12;
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(-4, 0, 6), TVector3(-4, 20, 6), "1");
    TSiLine* s1 = s.get();
    BrLst->Insert(std::move(s));
    s = std::make_unique<TSiLine>();
    s->Init(TVector3(34, 0, 6), TVector3(34, 20, 6), "2");
    BrLst->Insert(std::move(s));
    auto sl = std::make_unique<TSlLine>();
    sl->Init(TVector3(0, 0, 0), TVector3(20, 10, 0));
    SlLst->Add(std::move(sl));
    SlLst->SetAktSlNr(0);
    const std::vector<std::string> vorher = Szene();

    auto schnitt = [&] {
        auto c = std::make_unique<TCutSiLine>();
        c->Init(0, 6, s1);
        GrfState.AktObj = c.get();
        SchnittBrLst->Insert(std::move(c));
    };
    schnitt();
    GrfState.Werkzeug = 30;
    GrfState.TiefeVerschieben = false;
    VerschiebeSchlitzImSchnitt(TVector2(std::sqrt(5.0), 90));
    EXPECT_EQ(GrfState.AktObj, nullptr);
    EXPECT_NEAR(BrLst->GetSiSchl(0)->P1.x, -2, 1e-9);
    EXPECT_NEAR(BrLst->GetSiSchl(1)->P2.y, 21, 1e-9);
    UndoSchritt();
    ErwarteGleich(Szene(), vorher, 1e-9);

    // One slot 14 m deeper: it stops at the aquiclude; undo: 6 m again.
    schnitt();
    GrfState.Werkzeug = 29;
    GrfState.TiefeVerschieben = true;
    GrfState.StartPkt = TVector2(0, Prj.FilterNN(6));
    VerschiebeSchlitzImSchnitt(TVector2(0, Prj.FilterNN(20)));
    EXPECT_EQ(s1->P1.z, 12);
    EXPECT_EQ(s1->P2.z, 12);
    EXPECT_EQ(BrLst->GetSiSchl(1)->P1.z, 6);
    UndoSchritt();
    ErwarteGleich(Szene(), vorher, 0);
}

// Emptying the drawing empties the undo stack.
TEST_F(GrEdZiehen, LoescheGrafikLeertUndo)
{
    Grube(*GrLst, 10, 10, 40, 30);
    GrfState.StartPkt = TVector2(60, 60);
    SetzeBrunnenAufLinie(TVector2(70, 60));
    LoescheObjektAnPunkt(TVector2(60, 60));
    ASSERT_GT(UndoStack.Count(), 0);
    LoescheGrafik();
    EXPECT_EQ(UndoStack.Count(), 0);
    EXPECT_FALSE(UndoSchritt().Ausgefuehrt);
}

// Records that only point at list members: a pit moved with its wells, then the wells
// redistributed (the list frees them): the move's group leaves the stack with them, and undoing
// down to the bottom reaches no freed object (this runs under the sanitizers too).
TEST_F(GrEdZiehen, VerschobenUndNeuVerteiltBisZumBoden)
{
    DreiGruben();
    Brunnen(39, 20, "1");
    Brunnen(8.5, 20, "2");
    GrfState.StartPkt = TVector2(60, 60);
    SetzeBrunnenAufLinie(TVector2(64, 60));
    EXPECT_TRUE(VerschiebeGrube(false, *GrLst, TVector3(5, 3, 0), A));
    const int mitZug = UndoStack.Count();
    ASSERT_GT(mitZug, 3);
    VerteileBrunnen(4);
    EXPECT_EQ(BrLst->Count(), 4);
    EXPECT_EQ(UndoStack.Count(), 3); // the well line's copies stay; the move went with its wells
    while (UndoSchritt().Ausgefuehrt) {
    }
    EXPECT_EQ(UndoStack.Count(), 0);
    EXPECT_EQ(BrLst->Count(), 4);
    EXPECT_GE(IdBei(15, 13), 0); // the pit stays where it was moved to
}

// Bad input at every entry: undefined, infinite and far points, a pit that does not exist, tools
// without their object. Nothing changes, nothing is recorded.
TEST_F(GrEdZiehen, SchlechteEingaben)
{
    DreiGruben();
    Brunnen(39, 20, "1");
    Punkt<TDimPnt>(*DpLst, 30, 40, 3, "D");
    Punkt<TKPnt>(*KpLst, 35, 40, 1, "K");
    Punkt<TZPnt>(*ZpLst, 45, 40, 1, "Z");
    Punkt<TTextPnt>(*TxtLst, 50, 40, 0, "T");
    Linie<THlArc>(*HlLst, 60, 30, 80, 30, 1);
    auto k = std::make_unique<THlCircle>();
    k->Init(TVector3(70, 70, 1), 10);
    HlLst->Insert(std::move(k));
    HlLst->FindeTeilgruben();
    Linie<TSlLine>(*SlLst, 0, 50, 90, 50, 0);
    SlLst->SetAktSlNr(0);
    TPlRecCanvas can; // label and text metrics
    Scene().Fenster.Canvas = &can;
    const std::vector<std::string> vorher = Szene();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const TVector2 p : {TVector2(cUndef, cUndef), TVector2(nan, 5), TVector2(inf, -inf),
                             TVector2(1e300, -1e300), TVector2(-1e9, 5)}) {
        LoescheObjektAnPunkt(p);
        WaehleZiehObjekt(p);
        ZieheObjekt(p);
        BeendeZiehen(p);
        VerschiebeSchlitzImSchnitt(p);
        MesseAbstand(p);
        for (int w : {3, 4, 5, 6, 7, 9, 10, 19, 20, 21, 22, 23, 29, 30}) {
            Klick(w, p);
            Klick(w, p);
            Esc();
        }
    }
    EXPECT_TRUE(VerschiebeGrube(false, *GrLst, TVector3(5, 3, 0), 999));
    EXPECT_TRUE(VerschiebeGrube(true, *HlLst, TVector3(0, 0, 45), 999));
    Scene().Fenster.Canvas = nullptr;
    EXPECT_EQ(UndoStack.Count(), 0);
    ErwarteGleich(Szene(), vorher, 0);
    EXPECT_EQ(GrfState.AktObj, nullptr);
}
