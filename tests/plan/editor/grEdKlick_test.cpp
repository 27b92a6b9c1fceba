// The tools of the editing engine replayed as clicks in world coordinates; every edit undone back
// to the stored sections it started from.
#include "grEdKlick.h"
#include "grEdTestHilfe.h"
#include "tsKlick.h"

#include <cmath>
#include <functional>

namespace {

class GrEdKlick : public GrEdObj {
  protected:
    void SetUp() override
    {
        GrEdObj::SetUp();
        Grube(*GrLst, 10, 10, 40, 30);
        GrubenManager.Init(GrLst.get());
        GrfOpt.dBrGrGrf = 2;
        DistLst->BuildLst();
        Punkt<TBrPnt>(*BrLst, 20, 5, 8, "1");
        Punkt<TBrPnt>(*BrLst, 80, 80, 8, "2");
        Punkt<TBrPnt>(*BrLst, 85, 80, 8, "3");
        GrafikNeuBerechnen(true);
    }
};

} // namespace

// Each tool's clicks make what they should; undoing the groups they recorded gives back the
// stored sections (blocks as a set where a deleted object is appended again) once the window's
// recalculation after the undo has run.
TEST_F(GrEdKlick, JedesWerkzeugUndZurueck)
{
    struct TFall {
        const char* Name;
        int Werkzeug;
        std::vector<TVector2> Klicks;
        bool mitEsc;
        int Gruppen;
        std::function<bool()> Ergebnis;
    };
    const TFall Faelle[] = {
        {"Rechteck Baugrube",
         wzGrRechteck,
         {{50, 40}, {70, 60}},
         false,
         1,
         [] { return GrLst->Count() == 8; }},
        {"Rechteck gleicher Punkt",
         wzGrRechteck,
         {{50, 40}, {50, 40}},
         false,
         0,
         [] { return GrLst->Count() == 4 && GrfState.EditSchritt == 0; }},
        {"Kreis Hilfslinie",
         wzHlKreis,
         {{50, 50}, {53, 54}},
         false,
         1,
         [] {
             return HlLst->Count() == 1 && std::fabs(static_cast<TCircle*>(HlLst->Get(0))->R - 5) < 1e-12;
         }},
        {"Streckenzug Hilfslinien",
         wzHlLinie,
         {{50, 50}, {60, 50}, {60, 60}},
         true,
         2,
         [] { return HlLst->Count() == 2; }},
        {"Streckenzug Baugrube",
         wzGrLinie,
         {{50, 40}, {70, 40}, {70, 60}, {50, 60}, {50, 40}},
         true,
         4,
         [] { return GrLst->Count() == 8 && GrubenManager.Baugruben == 2; }},
        {"Brunnenlinie", wzBrLinie, {{60, 20}, {70, 20}}, false, 1, [] { return BrLst->Count() == 3 + 6; }},
        {"Löschen", wzLoeschen, {{80, 80}}, false, 1, [] { return BrLst->Count() == 2; }},
        {"Verschieben",
         wzZiehen,
         {{20, 5}, {25, 10.3}},
         false,
         1,
         [] {
             return BrLst->Get(0)->GetLabelStr() == "1" && static_cast<TBrPnt*>(BrLst->Get(0))->P1.y == 10;
         }},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const std::vector<std::string> vorher = Szene();
        const auto Linien = Bloecke(*GrLst), Brunnen = Bloecke(*BrLst);
        const int Stapel = UndoStack.Count();
        for (const TVector2& p : f.Klicks)
            EXPECT_TRUE(Klick(f.Werkzeug, p));
        if (f.mitEsc) Esc();
        EXPECT_TRUE(f.Ergebnis());
        EXPECT_EQ(GrfState.EditSchritt, 0);
        for (int i = 0; i < f.Gruppen; ++i)
            EXPECT_TRUE(UndoSchritt().Ausgefuehrt);
        EXPECT_EQ(UndoStack.Count(), Stapel);
        GrafikNeuBerechnen(true); // as the window does after an undo step
        if (f.Werkzeug == wzLoeschen) {
            EXPECT_EQ(Bloecke(*BrLst), Brunnen);
            continue;
        }
        EXPECT_EQ(Bloecke(*GrLst), Linien);
        ErwarteGleich(Szene(), vorher, 1e-9);
        WaehleWerkzeug(0);
    }
}

// The ruler sums its segments; the distance tool shows the distance of two wells.
TEST_F(GrEdKlick, MessenUndAbstand)
{
    for (const TVector2 p : {TVector2(50, 50), TVector2(53, 54), TVector2(53, 60)})
        Klick(wzLineal, p);
    EXPECT_NEAR(GrfState.Strecke, 11, 1e-12);
    Esc();
    EXPECT_EQ(GrfState.Strecke, 0);

    double Wert = 0;
    SetAbstandAnzeige([&Wert](double w, const std::string&) { Wert = w; });
    Klick(wzAbstand, TVector2(80, 80));
    Klick(wzAbstand, TVector2(85, 80));
    SetAbstandAnzeige(nullptr);
    EXPECT_NEAR(Wert, 5, 1e-12);
    EXPECT_EQ(UndoStack.Count(), 0);
    // Tools that are not the engine's are left to the window.
    EXPECT_FALSE(Klick(18, TVector2(1, 1)));
}

// Esc while dragging puts the well back and records nothing.
TEST_F(GrEdKlick, EscBeimZiehen)
{
    Klick(wzZiehen, TVector2(80, 80));
    EXPECT_EQ(GrfState.EditSchritt, 7);
    MausNach(TVector2(60, 70));
    EXPECT_EQ(static_cast<TBrPnt*>(BrLst->Get(1))->P1.x, 60);
    Esc();
    EXPECT_EQ(static_cast<TBrPnt*>(BrLst->Get(1))->P1.x, 80);
    EXPECT_EQ(UndoStack.Count(), 0);
}

// The section's slot tools: a click on a cut slot picks it; near its bottom it moves in depth (all
// slots with tool 30), elsewhere sideways along the section line (one slot with tool 29). Each
// move is one undo step back to where the slots were.
TEST_F(GrEdKlick, SchlitzeImSchnitt)
{
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    DpLst->AbsBem = 3;
    Prj.GwL.TSt = 12;
    for (double x : {10.0, 30.0}) {
        auto s = std::make_unique<TSiLine>();
        s->Init(TVector3(x, 0, 6), TVector3(x, 20, 6), "S");
        BrLst->Insert(std::move(s));
    }
    Linie<TSlLine>(*SlLst, 0, 10, 40, 10, 0);
    SlLst->SetAktSlNr(0);
    // The section: 0 to 40 m along the line, heights 80 to 100 m (the slots reach from 98 to 92).
    GrfState.Ansicht = grSchnitt;
    InitKooSys(1000, 500, TVector2(0, 80), TVector2(40, 100));
    auto schneide = [] { BrLst->SchneideMitSchnittlinie(*SlLst->AktSl, *SchnittBrLst); };
    schneide();
    ASSERT_EQ(SchnittBrLst->Count(), 2);
    const std::vector<std::string> vorher = Szene();
    auto* s1 = BrLst->GetSiSchl(0);

    Klick(wzSiZiehenEins, TVector2(10, 95));
    EXPECT_EQ(GrfState.EditSchritt, 11);
    EXPECT_FALSE(GrfState.TiefeVerschieben);
    Klick(wzSiZiehenEins, TVector2(12, 95));
    EXPECT_EQ(GrfState.EditSchritt, 0);
    EXPECT_NEAR(s1->P1.x, 12, 1e-9);
    EXPECT_EQ(BrLst->GetSiSchl(1)->P1.x, 30);
    UndoSchritt();
    ErwarteGleich(Szene(), vorher, 1e-9);

    schneide();
    Klick(wzSiZiehenAlle, TVector2(10, 92.3));
    EXPECT_TRUE(GrfState.TiefeVerschieben);
    Klick(wzSiZiehenAlle, TVector2(10, 90));
    EXPECT_EQ(s1->P1.z, 8);
    EXPECT_EQ(BrLst->GetSiSchl(1)->P2.z, 8);
    UndoSchritt();
    ErwarteGleich(Szene(), vorher, 0);

    // No cut slot under the click: a beep, no step.
    const int n = Piepser;
    Klick(wzSiZiehenEins, TVector2(20, 95));
    EXPECT_EQ(GrfState.EditSchritt, 0);
    EXPECT_EQ(Piepser, n + 1);
}
