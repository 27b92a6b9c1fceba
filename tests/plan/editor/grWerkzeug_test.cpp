// The drawing tools of the plan-view window replayed as clicks in world coordinates: what each
// click makes, the records it pushes, the requests it posts to the window, and the stored sections
// after undo.
#include "grEdKlick.h"
#include "cmFormPos.h"
#include "grEdTestHilfe.h"
#include "grObjInspKern.h"
#include "plPrompt.h"
#include "plRecCanvas.h"
#include "tsKlick.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace {

class GrWerkzeug : public GrEdObj {
  protected:
    void SetUp() override
    {
        GrEdObj::SetUp();
        Grube(*GrLst, 10, 10, 40, 30);
        GrubenManager.Init(GrLst.get());
        Punkt<TBrPnt>(*BrLst, 80, 80, 8, "1");
        Punkt<TBrPnt>(*BrLst, 85, 80, 8, "2");
        GrafikNeuBerechnen(true);
        DpLst->cSohle = 0.5;
        GrfOpt.DpTiefe = 3;
        GrfOpt.DpTiefeWieGrube = true;
        Nachrichten.clear();
    }
    void TearDown() override
    {
        WaehleWerkzeug(0);
        SetObjektEingabe(nullptr);
        SetRechteckEingabe(nullptr);
        SetObjektBearbeitung(nullptr);
        GrEdObj::TearDown();
    }
    int Gesendet(int Code) const
    {
        return static_cast<int>(std::count(Nachrichten.begin(), Nachrichten.end(), Code));
    }
};

} // namespace

// The one-click tools: one object at the click, labelled count + 1, one insertion record; wells
// and dimensioning points ask for the recalculation (code 9), the others do not. One undo step
// gives back the stored sections.
TEST_F(GrWerkzeug, PunktWerkzeuge)
{
    struct TFall {
        const char* Name;
        int Werkzeug;
        std::function<TGraphicLst*()> Liste;
        bool Neuberechnung;
    };
    Punkt<TKPnt>(*KpLst, 1, 1, cUndef, "1");
    const TFall Faelle[] = {
        {"Brunnen", wzBrunnen, [] { return BrLst.get(); }, true},
        {"Dimensionierungspunkt", wzDimPunkt, [] { return DpLst.get(); }, true},
        {"Kontrollpunkt", wzKontrollpunkt, [] { return KpLst.get(); }, false},
        {"zeitabhängiger Punkt", wzZeitpunkt, [] { return ZpLst.get(); }, false},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const std::vector<std::string> vorher = Szene();
        TGraphicLst& L = *f.Liste();
        const int n = L.Count(), Stapel = UndoStack.Count();
        Nachrichten.clear();
        EXPECT_TRUE(Klick(f.Werkzeug, TVector2(60.04, 70)));
        ASSERT_EQ(L.Count(), n + 1);
        auto* o = dynamic_cast<TGraphicPnt*>(L.Get(L.Count() - 1));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetLabelStr(), std::to_string(n + 1));
        EXPECT_NEAR(o->P1.x, 60.04, 1e-12);
        EXPECT_EQ(GrfState.EditSchritt, 0);
        ASSERT_EQ(UndoStack.Count(), Stapel + 1);
        EXPECT_EQ(UndoStack.Peek().Action, udIns);
        EXPECT_EQ(Gesendet(fcNeuBerechnen), f.Neuberechnung ? 1 : 0);
        EXPECT_TRUE(UndoSchritt().Ausgefuehrt);
        GrafikNeuBerechnen(true);
        ErwarteGleich(Szene(), vorher, 1e-9);
    }
}

// A dimensioning point clicked on a straight pit line takes the line's height there plus the
// bottom surcharge; on a pit circle the circle's; on an arc and off the pit the default depth.
TEST_F(GrWerkzeug, DimPunktTiefeWieGrube)
{
    // A sloping pit line from depth 4 to depth 8 and an arc from (60, 60) to (70, 70).
    auto* l = Linie<TGrLine>(*GrLst, 50, 50, 90, 50, 4);
    l->P2.z = 8;
    auto* b = Linie<TGrArc>(*GrLst, 60, 60, 70, 70, 6);
    auto c = std::make_unique<TGrCircle>();
    c->Init(TVector3(20, 80, 5), 5);
    GrLst->Insert(std::move(c));
    const TVector3 AufBogen = b->GetPos(b->getLength3() / 2);
    struct TFall {
        const char* Name;
        TVector2 P;
        double z;
    };
    const TFall Faelle[] = {
        {"Linie", {60, 50}, 4 + 1 + 0.5},
        {"Kreis", {25, 80}, 5 + 0.5},
        {"Bogen", {AufBogen.x, AufBogen.y}, 3},
        {"frei", {95, 95}, 3},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        Klick(wzDimPunkt, f.P);
        const auto* d = dynamic_cast<const TDimPnt*>(DpLst->Get(DpLst->Count() - 1));
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(d->P1.z, f.z, 1e-9);
    }
    GrfOpt.DpTiefeWieGrube = false;
    Klick(wzDimPunkt, TVector2(60, 50));
    EXPECT_EQ(static_cast<const TDimPnt*>(DpLst->Get(DpLst->Count() - 1))->P1.z, 3);
}

// A pit chain of four clicks and Esc: three lines, sorted into one chain, the pits recognised
// anew, a repaint posted; the recalculation only with the map or the wet-border check shown.
TEST_F(GrWerkzeug, GrubenKetteMitEsc)
{
    for (const bool Karte : {false, true}) {
        SCOPED_TRACE(Karte ? "mit Karte" : "ohne Karte");
        GrfState.WKarte = Karte;
        const int n = GrLst->Count();
        for (const TVector2 p : {TVector2(50, 50), TVector2(70, 50), TVector2(70, 70), TVector2(50, 70)})
            Klick(wzGrLinie, p);
        EXPECT_EQ(GrfState.EditSchritt, 3);
        Nachrichten.clear();
        Esc();
        EXPECT_EQ(GrLst->Count(), n + 3);
        EXPECT_EQ(GrfState.EditSchritt, 0);
        EXPECT_GE(Gesendet(fcNeuZeichnen), 1);
        EXPECT_EQ(Gesendet(fcNeuBerechnen), Karte ? 1 : 0);
        // Sorted: each new line starts where the one before it ends.
        for (int i = n + 1; i < GrLst->Count(); ++i) {
            const auto* a = static_cast<const TLineArc*>(GrLst->Get(i - 1));
            const auto* z = static_cast<const TLineArc*>(GrLst->Get(i));
            if (a->Id == z->Id) {
                EXPECT_LT(a->GetPP2().AbstandVon(z->GetPP1()), 1e-9);
            }
        }
        // The open chain counts as no pit; the rectangle stays the one pit.
        EXPECT_EQ(GrubenManager.Baugruben, 1);
        for (int i = 0; i < 3; ++i)
            UndoSchritt();
    }
}

// Every click of a chain goes to a line end within the catch radius: a last click a few pixels off
// the first point closes the chain exactly on it, and a pit chain becomes a closed pit. Each line
// is its own undo step; undoing them gives back the lines as they were.
TEST_F(GrWerkzeug, KetteSchliesstGenauAufIhremAnfang)
{
    for (const int w : {wzGrLinie, wzHlLinie}) {
        SCOPED_TRACE(w);
        TLineLst& L = w == wzGrLinie ? *GrLst : *HlLst;
        const int n = L.Count();
        const std::vector<std::string> vorher = Bloecke(L);
        // 0.5 m from the start: 5 pixels, within the catch radius of 8.
        for (const TVector2 p : {TVector2(50, 50), TVector2(70, 50), TVector2(70, 70), TVector2(50.4, 50.3)})
            Klick(w, p);
        Esc();
        ASSERT_EQ(L.Count(), n + 3);
        int amAnfang = 0;
        for (int i = n; i < L.Count(); ++i) {
            const auto* l = static_cast<const TLineArc*>(L.Get(i));
            amAnfang += (l->P1.x == 50 && l->P1.y == 50) + (l->P2.x == 50 && l->P2.y == 50);
        }
        EXPECT_EQ(amAnfang, 2);
        EXPECT_EQ(GrubenManager.Baugruben, w == wzGrLinie ? 2 : 1);
        for (int i = 0; i < 3; ++i)
            UndoSchritt();
        EXPECT_EQ(Bloecke(L), vorher);
        GrubenManager.Init(GrLst.get());
    }
}

// A line of wells, a wellpoint strand and the direction line of the parallel tool: a second click
// on the start point makes nothing and the line still waits for its end; the next click elsewhere
// completes it.
TEST_F(GrWerkzeug, KlickAufDenStartpunktWartetAufDasEnde)
{
    struct TFall {
        int Werkzeug;
        std::uint8_t BrT;
        int neueObjekte;
    };
    GrfOpt.BrAbstAufLinie = 5;
    for (const TFall f : {TFall{wzBrLinie, 1, 3}, TFall{wzSpLinie, 3, 1}, TFall{wzSchlitzeParallel, 4, 0}}) {
        SCOPED_TRACE(f.Werkzeug);
        Prj.Opt.BrT = f.BrT;
        ErsetzeBrLst(f.BrT);
        const std::vector<std::string> vorher = Szene();
        Klick(f.Werkzeug, TVector2(50, 50));
        ASSERT_EQ(GrfState.EditSchritt, 3);
        Nachrichten.clear();
        const int Stapel = UndoStack.Count(), Gruppe = UndoGrpNr;
        Klick(f.Werkzeug, TVector2(50, 50));
        EXPECT_EQ(GrfState.EditSchritt, 3);
        EXPECT_EQ(Szene(), vorher);
        EXPECT_EQ(UndoStack.Count(), Stapel);
        EXPECT_EQ(UndoGrpNr, Gruppe);
        EXPECT_EQ(Gesendet(fcNeuBerechnen), 0);
        Klick(f.Werkzeug, TVector2(60, 50));
        EXPECT_EQ(GrfState.EditSchritt, 0);
        EXPECT_EQ(Gesendet(fcNeuBerechnen), 1);
        EXPECT_EQ(BrLst->Count(), f.neueObjekte);
        WaehleWerkzeug(0);
    }
}

// Section lines: the label is count + 1 raised past every label in use (1, 2, 5, 6 gives 7); a
// line 1.5 degrees off horizontal becomes horizontal, one at 89 degrees vertical; the new line
// is the active one, its undo step takes it out again.
TEST_F(GrWerkzeug, Schnittlinien)
{
    for (const char* t : {"1", "2", "5", "6"})
        Linie<TSlLine>(*SlLst, 0, 90, 10, 90, 0)->SetLabelStr(t);
    EXPECT_EQ(NeuesSchnittlinienLabel(), "7");
    SlLst->SetAktSlNr(3);
    const std::vector<std::string> vorher = Szene();
    const double dy = 40 * std::tan(1.5 * std::numbers::pi / 180);
    Klick(wzSchnittlinie, TVector2(50, 20));
    EXPECT_EQ(GrfState.EditSchritt, 3);
    Klick(wzSchnittlinie, TVector2(90, 20 + dy));
    ASSERT_EQ(SlLst->Count(), 5);
    const TSlLine* s = SlLst->GetSlLine(4);
    EXPECT_EQ(s->GetLabelStr(), "7");
    EXPECT_EQ(s->P1.y, 20);
    EXPECT_EQ(s->P2.y, 20);
    EXPECT_EQ(SlLst->AktSlNr, 4);
    EXPECT_EQ(GrfState.EditSchritt, 0);
    Klick(wzSchnittlinie, TVector2(50, 20));
    Klick(wzSchnittlinie, TVector2(50 + 30 / std::tan(89 * std::numbers::pi / 180), 50));
    EXPECT_EQ(SlLst->GetSlLine(5)->P1.x, SlLst->GetSlLine(5)->P2.x);
    EXPECT_EQ(SlLst->GetSlLine(5)->GetLabelStr(), "8");
    UndoSchritt();
    UndoSchritt();
    ErwarteGleich(Szene(), vorher, 1e-9);
    // A click on the start point makes nothing; the line waits for its end.
    Klick(wzSchnittlinie, TVector2(50, 20));
    Klick(wzSchnittlinie, TVector2(50, 20));
    EXPECT_EQ(SlLst->Count(), 4);
    EXPECT_EQ(GrfState.EditSchritt, 3);
}

// The aux chain of three clicks makes two lines; Esc while dragging puts the well back.
TEST_F(GrWerkzeug, HilfsketteUndZiehen)
{
    for (const TVector2 p : {TVector2(50, 50), TVector2(60, 50), TVector2(60, 60)})
        Klick(wzHlLinie, p);
    Esc();
    EXPECT_EQ(HlLst->Count(), 2);
    Klick(wzZiehen, TVector2(80, 80));
    MausNach(TVector2(60, 70));
    EXPECT_EQ(static_cast<TBrPnt*>(BrLst->Get(0))->P1.x, 60);
    Esc();
    EXPECT_EQ(static_cast<TBrPnt*>(BrLst->Get(0))->P1.x, 80);
}

// Zoom: a step finer than 1 : 1 is refused with one beep and leaves window and zoom stack as they
// were, also when the step is not remembered (the stack's older window stays); beyond 1 : 20000
// zooming out is refused, just below it still works.
TEST_F(GrWerkzeug, ZoomGrenzen)
{
    TPlRecCanvas Can(nullptr, 96); // 3.78 pixels per millimetre
    Cfg.GrfAllg.ZoomFaktor = 2;
    for (const bool Merken : {false, true}) {
        InitKooSys(1000, 1000, TVector2(0, 0), TVector2(0.3, 0.3)); // 1 : 1.13
        KooSys->ClearZoomLst();
        KooSys->ZoomLst.push_back(TCoordRect{TVector2(0, 0), TVector2(50, 50)});
        const int p = Piepser;
        EXPECT_FALSE(ZoomeHinein(Can, Merken));
        EXPECT_EQ(Piepser, p + 1);
        EXPECT_EQ(KooSys->FB.x, 0.3);
        EXPECT_EQ(KooSys->FA.x, 0);
        ASSERT_EQ(KooSys->ZoomLst.size(), 1u);
        EXPECT_EQ(KooSys->ZoomLst[0].B.x, 50);
    }
    InitKooSys(1000, 1000, TVector2(0, 0), TVector2(5291, 5291)); // 1 : 19997
    KooSys->ClearZoomLst();
    EXPECT_TRUE(ZoomeHeraus(Can, true));
    EXPECT_NEAR(Massstab(Can), 2 * 19997.5, 10);
    EXPECT_EQ(KooSys->ZoomLst.size(), 1u);
    const int p = Piepser;
    EXPECT_FALSE(ZoomeHeraus(Can, true));
    EXPECT_EQ(Piepser, p + 1);
    EXPECT_EQ(KooSys->ZoomLst.size(), 1u);
}

// Zoom rectangle: two clicks zoom to the rectangle and end the tool (zoom-back button and the map
// requested); below 1 : 1 it goes back with a beep. Moving the view follows the mouse and counts
// the shift in StartPkt.
TEST_F(GrWerkzeug, ZoomRechteckUndVerschieben)
{
    TPlRecCanvas Can(nullptr, 96);
    Scene().Fenster.Canvas = &Can;
    Klick(wzZoomRechteck, TVector2(10, 10));
    EXPECT_EQ(GrfState.EditSchritt, 1);
    Klick(wzZoomRechteck, TVector2(30, 30));
    EXPECT_EQ(GrfState.Werkzeug, 0);
    EXPECT_EQ(GrfState.EditSchritt, 0);
    EXPECT_NEAR(KooSys->FA.x, 10, 0.1);
    EXPECT_NEAR(KooSys->FB.x, 30, 0.1);
    EXPECT_EQ(KooSys->ZoomLst.size(), 1u);
    EXPECT_EQ(Gesendet(fcZoomZurueck), 1);
    EXPECT_EQ(Gesendet(fcNeuBerechnen), 1);
    const int p = Piepser;
    Klick(wzZoomRechteck, TVector2(10, 10));
    Klick(wzZoomRechteck, TVector2(10.04, 10.04));
    EXPECT_EQ(Piepser, p + 1);
    EXPECT_NEAR(KooSys->FB.x, 30, 0.1);
    EXPECT_EQ(KooSys->ZoomLst.size(), 1u);

    InitKooSys(1000, 1000, TVector2(0, 0), TVector2(100, 100));
    Klick(wzAnsichtSchieben, TVector2(50, 50));
    EXPECT_EQ(GrfState.EditSchritt, 2);
    EditorMausBewegung(TPlPoint{600, 500});
    EditorMausBewegung(TPlPoint{700, 400});
    EXPECT_NEAR(KooSys->FA.x, -20, 1e-9);
    EXPECT_NEAR(KooSys->FA.y, -10, 1e-9);
    EXPECT_NEAR(GrfState.StartPkt.x, -20, 1e-9);
    Scene().Fenster.Canvas = nullptr;
}

// The slot tools: two clicks make a slot, a click near its end and a new point move that end (one
// undo step back), a click on another slot turns every slot parallel to it; in the section a cut
// slot is copied along the line and deleted, each one step.
TEST_F(GrWerkzeug, Schlitzwerkzeuge)
{
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    DpLst->AbsBem = 3;
    GrfOpt.BrTiefe = 6;
    auto* si = dynamic_cast<TSiBrLst*>(BrLst.get());
    ASSERT_NE(si, nullptr);
    // The window turns each slot the list asks for, through the list's own answer.
    Scene().Fenster.Nachricht = [si](TFensterCode c, std::intptr_t p, bool) {
        if (c == fcSchlitzParallel) si->RichteSchlitzParallel(p);
    };
    Klick(wzSchlitz, TVector2(50, 50));
    EXPECT_EQ(GrfState.EditSchritt, 6);
    Klick(wzSchlitz, TVector2(70, 50));
    ASSERT_EQ(si->Count(), 1);
    EXPECT_EQ(si->Get(0)->GetLabelStr(), "1");
    EXPECT_EQ(GrfState.EditSchritt, 0);
    Klick(wzSchlitz, TVector2(50, 60));
    Klick(wzSchlitz, TVector2(60, 70));
    ASSERT_EQ(si->Count(), 2);
    const std::vector<std::string> vorher = Szene();

    Klick(wzSchlitzAendern, TVector2(69.5, 50));
    EXPECT_EQ(GrfState.EditSchritt, 6);
    Klick(wzSchlitzAendern, TVector2(80, 55));
    EXPECT_NEAR(si->GetSiSchl(0)->P2.x, 80, 1e-9);
    EXPECT_EQ(si->GetSiSchl(0)->P1.x, 50);
    UndoSchritt();
    ErwarteGleich(Szene(), vorher, 1e-9);

    // Return while the end of a slot is held: the slot is edited in the inspector; Cancel keeps
    // it and the action, OK moves the end to the typed point, ends the action, one undo step.
    bool Ok = false;
    SetObjektBearbeitung([&Ok](TGraphicObj& o, const TVector2&) {
        TObjInspKern K;
        K.udAction = udEdit;
        K.BereiteVor(&o, false, true);
        K.ZeigeObj();
        if (!Ok) return false;
        K.Eingabe(4, 75);
        K.Eingabe(5, 52);
        return K.TBApplyClick(false) && K.ModalResult == mrOk;
    });
    Klick(wzSchlitzAendern, TVector2(69.5, 50));
    const int Stapel = UndoStack.Count();
    NeuesObjektPerDialog(TVector2(75, 52));
    EXPECT_EQ(GrfState.EditSchritt, 6);
    EXPECT_EQ(UndoStack.Count(), Stapel);
    EXPECT_EQ(si->GetSiSchl(0)->P2.x, 70);
    Ok = true;
    NeuesObjektPerDialog(TVector2(75, 52));
    EXPECT_EQ(GrfState.EditSchritt, 0);
    EXPECT_EQ(GrfState.AktObj, nullptr);
    EXPECT_NEAR(si->GetSiSchl(0)->P2.x, 75, 1e-9);
    EXPECT_NEAR(si->GetSiSchl(0)->P2.y, 52, 1e-9);
    EXPECT_EQ(si->GetSiSchl(0)->P1.x, 50);
    EXPECT_EQ(UndoStack.Count(), Stapel + 1);
    UndoSchritt();
    ErwarteGleich(Szene(), vorher, 1e-9);
    // Return with the new-slot tool: the typed slot joins the slots, one undo step removes it.
    SetObjektEingabe([](TGraphicObj& o) {
        TObjInspKern K;
        K.udAction = udIns;
        K.BereiteVor(&o, false, true);
        K.ZeigeObj();
        K.Eingabe(1, 20);
        K.Eingabe(2, 20);
        K.Eingabe(4, 30);
        K.Eingabe(5, 20);
        return K.TBApplyClick(false) && K.ModalResult == mrOk;
    });
    // The slot is turned after OK (its ends exchanged, marked turned) and its label sits above
    // the first point: 6 px right, 12,5 px × screen scale up, rounded as Delphi rounds.
    WaehleWerkzeug(wzSchlitz);
    for (const auto& [Skala, Hoch] : {std::pair{1.75, -22}, std::pair{1.0, -12}, std::pair{1.5, -19}}) {
        const double AlteSkala = ScreenScale;
        ScreenScale = Skala;
        NeuesObjektPerDialog(TVector2(20, 20));
        ScreenScale = AlteSkala;
        ASSERT_EQ(si->Count(), 3);
        const TSiLine* neu = nullptr;
        for (int i = 0; i < si->Count(); ++i)
            if (si->GetSiSchl(i)->GetPP1().AbstandVon(TVector2(30, 20)) < 1e-9 &&
                si->GetSiSchl(i)->GetPP2().AbstandVon(TVector2(20, 20)) < 1e-9)
                neu = si->GetSiSchl(i);
        ASSERT_NE(neu, nullptr) << Skala;
        EXPECT_TRUE(neu->Turned);
        EXPECT_EQ(neu->GetLabelPos().X, 6);
        EXPECT_EQ(neu->GetLabelPos().Y, Hoch) << Skala;
        EXPECT_EQ(GrfState.EditSchritt, 0);
        UndoSchritt();
        EXPECT_EQ(si->Count(), 2);
        WaehleWerkzeug(wzSchlitz);
    }

    Klick(wzSchlitzeParallel, TVector2(60, 50));
    EXPECT_TRUE(si->sindParallel());
    const int p = Piepser;
    Klick(wzSchlitzeParallel, TVector2(60, 50)); // already parallel
    EXPECT_EQ(Piepser, p + 1);
    WaehleWerkzeug(0);

    // The section along x = 55 crosses both slots.
    Linie<TSlLine>(*SlLst, 55, 40, 55, 90, 0);
    SlLst->SetAktSlNr(0);
    GrfState.Ansicht = grSchnitt;
    InitKooSys(1000, 500, TVector2(0, 80), TVector2(50, 100));
    Prj.GwL.TSt = 12;
    BrLst->SchneideMitSchnittlinie(*SlLst->AktSl, *SchnittBrLst);
    ASSERT_GE(SchnittBrLst->Count(), 1);
    const auto* c = static_cast<const TCutSiLine*>(SchnittBrLst->Get(0));
    const double x0 = c->P1.x;
    const int n = si->Count();
    Klick(wzSiKopierenSchnitt, TVector2(x0, 95));
    EXPECT_EQ(GrfState.EditSchritt, 11);
    EXPECT_FALSE(GrfState.TiefeVerschieben);
    Klick(wzSiKopierenSchnitt, TVector2(x0 + 5, 95));
    ASSERT_EQ(si->Count(), n + 1);
    EXPECT_EQ(UndoStack.Peek().Action, udIns);
    UndoSchritt();
    EXPECT_EQ(si->Count(), n);
    BrLst->SchneideMitSchnittlinie(*SlLst->AktSl, *SchnittBrLst);
    Klick(wzSiLoeschenSchnitt, TVector2(x0, 95));
    EXPECT_EQ(si->Count(), n - 1);
    EXPECT_EQ(si->Get(0)->GetLabelStr(), "1");
    UndoSchritt();
    EXPECT_EQ(si->Count(), n);
}

// With parallel slots on, the second point of a new slot and the moved end of a slot are both held
// parallel to the slots; while that point is pending the mouse stands on the proposed point, so
// the rubber band shows the slot the click makes.
TEST_F(GrWerkzeug, SchlitzpunktParallelGehalten)
{
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    auto* si = dynamic_cast<TSiBrLst*>(BrLst.get());
    ASSERT_NE(si, nullptr);
    const auto SchlitzAb = [si](const TVector2& P1) -> const TSiLine* {
        for (int i = 0; i < si->Count(); ++i)
            if (si->GetSiSchl(i)->GetPP1() == P1) return si->GetSiSchl(i);
        return nullptr;
    };
    Klick(wzSchlitz, TVector2(50, 50));
    Klick(wzSchlitz, TVector2(70, 50));
    ASSERT_EQ(si->Count(), 1);
    si->MacheSchlitzeParallel(TVector2(1, 0));
    ASSERT_TRUE(si->SiParallel);

    Klick(wzSchlitz, TVector2(50, 60));
    MausNach(TVector2(70, 63));
    EXPECT_EQ(GrfState.MausPix, Vec2Pix(TVector2(70, 60)));
    Klick(wzSchlitz, TVector2(70, 63));
    ASSERT_EQ(si->Count(), 2);
    ASSERT_NE(SchlitzAb(TVector2(50, 60)), nullptr);
    EXPECT_NEAR(SchlitzAb(TVector2(50, 60))->GetPP2().AbstandVon(TVector2(70, 60)), 0, 1e-9);

    Klick(wzSchlitzAendern, TVector2(69.5, 50));
    ASSERT_EQ(GrfState.EditSchritt, 6);
    MausNach(TVector2(80, 55));
    EXPECT_EQ(GrfState.MausPix, Vec2Pix(TVector2(80, 50)));
    Klick(wzSchlitzAendern, TVector2(80, 55));
    EXPECT_EQ(GrfState.EditSchritt, 0);
    ASSERT_NE(SchlitzAb(TVector2(50, 50)), nullptr);
    EXPECT_NEAR(SchlitzAb(TVector2(50, 50))->GetPP2().AbstandVon(TVector2(80, 50)), 0, 1e-9);
}

// The text tool shows the new text in the input; only OK adds it.
TEST_F(GrWerkzeug, Text)
{
    bool Ok = false;
    SetObjektEingabe([&Ok](TGraphicObj& o) {
        o.SetLabelStr("Baufeld");
        return Ok;
    });
    Klick(wzText, TVector2(20, 20));
    EXPECT_EQ(TxtLst->Count(), 0);
    Ok = true;
    Klick(wzText, TVector2(20, 20));
    ASSERT_EQ(TxtLst->Count(), 1);
    EXPECT_EQ(TxtLst->Get(0)->GetLabelStr(), "Baufeld");
}

// Return with a line or circle tool: the new object is shown in the inspector, which is answered
// with the given rows; OK adds it to its list with those values and one undo step removes it
// again, Cancel adds nothing and records nothing.
TEST_F(GrWerkzeug, LinieUndKreisPerDialog)
{
    struct TFall {
        const char* Name;
        int Werkzeug;
        std::function<TGraphicLst*()> Liste;
        const char* Klasse;
        std::vector<std::pair<int, double>> Zeilen; // row, value entered
        TVector2 A, B;                              // expected ends (circle: centre, (radius, 0))
    };
    const TFall Faelle[] = {
        {"Hilfslinie",
         wzHlLinie,
         [] { return HlLst.get(); },
         "THlLine",
         {{1, 61}, {2, 62}, {4, 71}, {5, 66}},
         {61, 62},
         {71, 66}},
        {"Grubenlinie",
         wzGrLinie,
         [] { return GrLst.get(); },
         "TGrLine",
         {{1, 50}, {2, 50}, {4, 55}, {5, 58}},
         {50, 50},
         {55, 58}},
        {"Schnittlinie",
         wzSchnittlinie,
         [] { return SlLst.get(); },
         "TSlLine",
         {{1, 0}, {2, 45}, {3, 90}, {4, 45}},
         {0, 45},
         {90, 45}},
        {"Hilfskreis",
         wzHlKreis,
         [] { return HlLst.get(); },
         "THlCircle",
         {{1, 64}, {2, 65}, {3, 4.5}},
         {64, 65},
         {4.5, 0}},
        {"Grubenkreis",
         wzGrKreis,
         [] { return GrLst.get(); },
         "TGrCircle",
         {{1, 70}, {2, 20}, {3, 3}},
         {70, 20},
         {3, 0}},
        // The depth row emptied: the circle keeps the default depth, and undo still finds it.
        {"Grubenkreis ohne Tiefe",
         wzGrKreis,
         [] { return GrLst.get(); },
         "TGrCircle",
         {{1, 72}, {2, 22}, {3, 2.5}, {4, cUndef}},
         {72, 22},
         {2.5, 0}},
    };
    const TFall* Aktuell = nullptr;
    bool Ok = true;
    SetObjektEingabe([&](TGraphicObj& o) {
        TObjInspKern K;
        K.udAction = udIns;
        K.BereiteVor(&o, false, true);
        K.ZeigeObj();
        if (!Ok) return false;
        for (const auto& [z, v] : Aktuell->Zeilen)
            K.Eingabe(z, v);
        return K.TBApplyClick(false) && K.ModalResult == mrOk;
    });
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        Aktuell = &f;
        WaehleWerkzeug(f.Werkzeug);
        TGraphicLst& L = *f.Liste();
        const std::vector<std::string> vorher = Bloecke(L);
        const int n = L.Count(), Stapel = UndoStack.Count();
        Ok = false;
        NeuesObjektPerDialog(TVector2(60.4, 60.6));
        EXPECT_EQ(L.Count(), n);
        EXPECT_EQ(UndoStack.Count(), Stapel);
        Ok = true;
        NeuesObjektPerDialog(TVector2(60.4, 60.6));
        ASSERT_EQ(L.Count(), n + 1);
        if (std::string(f.Klasse).ends_with("Circle")) {
            const TCircle* k = nullptr;
            for (int i = 0; i < L.Count(); ++i)
                if (const auto* ci = dynamic_cast<const TCircle*>(L.Get(i)); ci != nullptr && ci->R == f.B.x)
                    k = ci;
            ASSERT_NE(k, nullptr);
            EXPECT_DOUBLE_EQ(k->P1.x, f.A.x);
            EXPECT_DOUBLE_EQ(k->P1.y, f.A.y);
            EXPECT_EQ(k->ClassName(), f.Klasse);
            EXPECT_TRUE(notBad(k->P1.z));
        }
        else {
            bool gefunden = false;
            for (int i = 0; i < L.Count(); ++i)
                if (const auto* l = dynamic_cast<const TLine*>(L.Get(i)))
                    gefunden = gefunden ||
                               (l->GetPP1().AbstandVon(f.A) < 1e-9 && l->GetPP2().AbstandVon(f.B) < 1e-9);
            EXPECT_TRUE(gefunden);
            EXPECT_DOUBLE_EQ(GrfState.StartPkt.x, f.B.x); // the next line continues there
        }
        EXPECT_TRUE(GrfState.Geaendert);
        EXPECT_TRUE(UndoSchritt().Ausgefuehrt);
        EXPECT_EQ(L.Count(), n);
        EXPECT_EQ(Bloecke(L), vorher);
        EXPECT_EQ(UndoStack.Count(), Stapel);
        WaehleWerkzeug(0);
    }
}

// Return with a rectangle tool: the rectangle entered on the inspector's page becomes four lines
// at the entered corner and extent with the entered height, pen and colour; one undo step removes
// all four; the default height comes back; Cancel adds nothing.
TEST_F(GrWerkzeug, RechteckPerDialog)
{
    for (const int w : {int(wzHlRechteck), int(wzGrRechteck)}) {
        SCOPED_TRACE(w);
        TLineLst& L = w == wzGrRechteck ? *GrLst : *HlLst;
        const double Vorgabe = w == wzGrRechteck ? GrfOpt.GrTiefe : GrfOpt.HlTiefe;
        bool Ok = false;
        TVector2 Gezeigt;
        double Hoehe = Prj.FilterNN(-4.5); // as typed, in the project's height system
        SetRechteckEingabe([&](TRechteckWerte& W) {
            Gezeigt = W.ActPnt;
            W.x = 100;
            W.y = 120;
            W.Laenge = 20;
            W.Breite = -10;
            W.Hoehe = Hoehe;
            W.Stift = 3;
            W.Farbe = 0x123456;
            return Ok;
        });
        WaehleWerkzeug(w);
        const std::vector<std::string> vorher = Bloecke(L);
        const int n = L.Count(), Stapel = UndoStack.Count();
        NeuesObjektPerDialog(TVector2(60.4, 70.6));
        EXPECT_DOUBLE_EQ(Gezeigt.x, 60);
        EXPECT_DOUBLE_EQ(Gezeigt.y, 71);
        EXPECT_EQ(L.Count(), n);
        EXPECT_EQ(UndoStack.Count(), Stapel);
        Ok = true;
        NeuesObjektPerDialog(TVector2(60.4, 70.6));
        ASSERT_EQ(L.Count(), n + 4);
        int Treffer = 0;
        for (int i = 0; i < L.Count(); ++i) {
            const auto* l = dynamic_cast<const TLine*>(L.Get(i));
            if (l == nullptr || l->Stift != 3) continue;
            ++Treffer;
            EXPECT_EQ(l->Farbe, 0x123456);
            EXPECT_DOUBLE_EQ(l->P1.z, -4.5);
            for (const TVector2& p : {l->GetPP1(), l->GetPP2()}) {
                EXPECT_TRUE(p.x == 100 || p.x == 120);
                EXPECT_TRUE(p.y == 120 || p.y == 110);
            }
        }
        EXPECT_EQ(Treffer, 4);
        EXPECT_DOUBLE_EQ(w == wzGrRechteck ? GrfOpt.GrTiefe : GrfOpt.HlTiefe, Vorgabe);
        EXPECT_EQ(GrfState.EditSchritt, 0);
        EXPECT_TRUE(UndoSchritt().Ausgefuehrt);
        EXPECT_EQ(L.Count(), n);
        EXPECT_EQ(Bloecke(L), vorher);

        // Heights without a ground level to turn them into depths: the lines keep the default
        // depth instead of an undefined one.
        const TPrjOpt AltOpt = Prj.Opt;
        const double AltOkG = Prj.GwL.OkG;
        Prj.Opt.mitNN = true;
        Prj.GwL.OkG = cUndef;
        Hoehe = 90;
        NeuesObjektPerDialog(TVector2(60.4, 70.6));
        ASSERT_EQ(L.Count(), n + 4);
        int Neue = 0;
        for (int i = 0; i < L.Count(); ++i) {
            const auto* l = dynamic_cast<const TLine*>(L.Get(i));
            if (l == nullptr || l->Stift != 3) continue;
            ++Neue;
            EXPECT_DOUBLE_EQ(l->P1.z, Vorgabe);
            EXPECT_DOUBLE_EQ(l->P2.z, Vorgabe);
        }
        EXPECT_EQ(Neue, 4);
        Prj.Opt = AltOpt;
        Prj.GwL.OkG = AltOkG;
        EXPECT_TRUE(UndoSchritt().Ausgefuehrt);
        EXPECT_EQ(L.Count(), n);
        WaehleWerkzeug(0);
    }
}

// Right click: nothing under the mouse 0, a well 1, the "Grube" entry of a pit line 2 with the pit
// list and its line, a cancelled choice 3; in the section nothing is searched.
TEST_F(GrWerkzeug, ObjektAnPunkt)
{
    TScriptedPrompt P;
    TPromptGuard g(P);
    TGraphicLst* L = nullptr;
    TGraphicObj* O = nullptr;
    EXPECT_EQ(WaehleObjektAnPunkt(Vec2Pix(TVector2(60, 60)), L, O), 0);
    EXPECT_EQ(WaehleObjektAnPunkt(Vec2Pix(TVector2(80, 80)), L, O), 1);
    EXPECT_EQ(O, BrLst->Get(0));
    P.Answers = {1, -1};
    EXPECT_EQ(WaehleObjektAnPunkt(Vec2Pix(TVector2(25, 10)), L, O), 2);
    EXPECT_EQ(L, GrLst.get());
    EXPECT_EQ(dynamic_cast<TGrLine*>(O) != nullptr, true);
    EXPECT_EQ(WaehleObjektAnPunkt(Vec2Pix(TVector2(25, 10)), L, O), 3);
    GrfState.Ansicht = grSchnitt;
    EXPECT_EQ(WaehleObjektAnPunkt(Vec2Pix(TVector2(80, 80)), L, O), 0);
    GrfState.Ansicht = grAufsicht;
}

// Every tool with clicks far outside the world, figures of no length, Esc and the right click in
// each step, mouse moves far off the box: nothing crashes, nothing of the drawing is lost, and
// undoing what was recorded gives back the stored sections.
TEST_F(GrWerkzeug, JedesWerkzeugOhneAbsturz)
{
    TPlRecCanvas Can(nullptr, 96);
    Scene().Fenster.Canvas = &Can;
    Linie<TSlLine>(*SlLst, 0, 50, 100, 50, 0);
    SlLst->SetAktSlNr(0);
    GrafikNeuBerechnen(true);
    // The drawing: the objects of every list, each list as a set.
    const auto Zeichnung = [] {
        std::vector<std::vector<std::string>> z;
        for (TGraphicLst* L :
             std::initializer_list<TGraphicLst*>{GrLst.get(), HlLst.get(), BrLst.get(), DpLst.get(),
                                                 KpLst.get(), ZpLst.get(), TxtLst.get(), SlLst.get()})
            z.push_back(Bloecke(*L));
        return z;
    };
    const auto vorher = Zeichnung();
    const TVector2 Weit(1e12, -1e12), Nah(55, 55);
    const std::vector<std::vector<TVector2>> Folgen = {
        {Weit, Weit}, {Nah, Nah}, {Nah, Weit}, {Weit, Nah}, {TVector2(cUndef, cUndef), Nah}};
    for (int w = 1; w <= cWerkzeugMax; ++w)
        for (std::size_t f = 0; f < Folgen.size(); ++f)
            for (const bool Rechts : {false, true}) {
                SCOPED_TRACE("Werkzeug " + std::to_string(w) + ", Folge " + std::to_string(f));
                InitKooSys(1000, 1000, TVector2(0, 0), TVector2(100, 100));
                const int Stapel = UndoStack.Count();
                WaehleWerkzeug(w);
                for (const TVector2& p : Folgen[f]) {
                    EditorMausBewegung(TPlPoint{1 << 30, -(1 << 30)});
                    GrafikKlick(p);
                }
                EditorMausBewegung(TPlPoint{-5, 2000});
                if (Rechts)
                    BeendeEditAktion(); // the right click
                else
                    Esc();
                EXPECT_EQ(GrfState.EditSchritt, 0);
                while (UndoStack.Count() > Stapel)
                    UndoSchritt();
                WaehleWerkzeug(0);
                GrafikNeuBerechnen(true);
                EXPECT_EQ(Zeichnung(), vorher);
            }
    Scene().Fenster.Canvas = nullptr;
}
