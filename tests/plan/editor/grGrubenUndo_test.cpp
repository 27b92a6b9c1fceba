// Pit lines made by every tool and taken back by the undo step: the project text written afterwards
// (pit lines, the pits with their trees, the distance lines, the Ids of pit and auxiliary lines)
// equals the text before, line by line, and the wet-border marks are those of the pits that are
// left.
#include "dnFileDnv.h"
#include "grAbsenk.h"
#include "grEdKlick.h"
#include "grEdTestHilfe.h"
#include "grGrubeEd.h"
#include "grObjInspKern.h"
#include "grRandNass.h"
#include "tsKlick.h"

#include <functional>
#include <utility>

namespace {

class GrGrubenUndo : public GrEdObj {
  protected:
    void SetUp() override
    {
        GrEdObj::SetUp();
        SetHeuteFunc([] { return std::string("18.12.26"); });
        // A pit, an auxiliary rectangle (the pit manager numbers its chains too) and a well; the
        // pits, their trees and the distance lines as the program derives them from these lines.
        Grube(*GrLst, 10, 10, 40, 30);
        for (const auto& [a, b] : {std::pair{TVector2(60, 10), TVector2(90, 10)},
                                   {{90, 10}, {90, 30}},
                                   {{90, 30}, {60, 30}},
                                   {{60, 30}, {60, 10}}})
            Linie<THlLine>(*HlLst, a.x, a.y, b.x, b.y, 1);
        HlLst->FindeTeilgruben();
        Punkt<TBrPnt>(*BrLst, 80, 80, 8, "1");
        GrubenManager.Init(GrLst.get());
        DistLst->BuildLst();
        // The wet-border check shown, with a drawdown that leaves every pit border wet.
        GrfState.AbsBerechenbar = true;
        AbsenkFunc = [](const TVector2&) { return 1.0; };
        DpLst->AbsBem = 6;
        GrfState.ZeigeNass = true;
        GrubenRandNass(true, *GrLst, DpLst->AbsBem);
    }
    void TearDown() override
    {
        WaehleWerkzeug(0);
        SetObjektEingabe(nullptr);
        SetRechteckEingabe(nullptr);
        SetHeuteFunc(nullptr);
        AbsenkFunc = nullptr;
        GrEdObj::TearDown();
    }

    static std::vector<std::string> Projekttext()
    {
        TLineList L;
        SchreibePrjInListe(L);
        return {L.begin(), L.end()};
    }
    static std::vector<std::string> NasseRaender()
    {
        const TLineList L = Schreibe(*RandNassLst);
        return {L.begin(), L.end()};
    }

    // The object inspector answered with the given rows (row, value) and OK.
    static void InspektorAntwortet(std::vector<std::pair<int, double>> Zeilen)
    {
        SetObjektEingabe([Zeilen](TGraphicObj& o) {
            TObjInspKern K;
            K.udAction = udIns;
            K.BereiteVor(&o, false, true);
            K.ZeigeObj();
            for (const auto& [z, v] : Zeilen)
                K.Eingabe(z, v);
            return K.TBApplyClick(false) && K.ModalResult == mrOk;
        });
    }
};

} // namespace

// Each tool that makes pit lines, then as many undo steps as it recorded actions: the pits it made
// are gone from the pit data, the distance lines and the wet-border marks, and the project text is
// the one before, every line of it.
TEST_F(GrGrubenUndo, AnlegenUndZuruecknehmenGibtDenProjekttextZurueck)
{
    struct TFall {
        const char* Name;
        std::function<void()> Anlegen;
        int Schritte; // undo steps of the action
    };
    const auto Klicks = [](int w, std::vector<TVector2> P) {
        for (const TVector2& p : P)
            Klick(w, p);
    };
    const TFall Faelle[] = {
        {"Kette aus vier Klicks und Esc",
         [&] {
             Klicks(wzGrLinie, {{50, 50}, {70, 50}, {70, 70}, {50, 70}});
             Esc();
         },
         3},
        {"geschlossene Kette",
         [&] {
             Klicks(wzGrLinie, {{50, 50}, {70, 50}, {70, 70}, {50, 50}});
         },
         3},
        {"Rechteck",
         [&] {
             Klicks(wzGrRechteck, {{50, 50}, {70, 65}});
         },
         1},
        {"Kreis",
         [&] {
             Klicks(wzGrKreis, {{60, 60}, {65, 60}});
         },
         1},
        {"Rechteck in der Grube",
         [&] {
             Klicks(wzGrRechteck, {{15, 15}, {25, 25}});
         },
         1},
        {"Linie per Return",
         [] {
             InspektorAntwortet({{1, 50}, {2, 50}, {4, 55}, {5, 58}});
             WaehleWerkzeug(wzGrLinie);
             NeuesObjektPerDialog(TVector2(60.4, 60.6));
         },
         1},
        // A height of 90 m is a depth of 8 m, not the default depth of 4 m.
        {"Kreis per Return mit eigener Höhe",
         [] {
             InspektorAntwortet({{1, 70}, {2, 60}, {3, 3}, {4, 90}});
             WaehleWerkzeug(wzGrKreis);
             NeuesObjektPerDialog(TVector2(70, 60));
         },
         1},
        {"Rechteck per Return",
         [] {
             SetRechteckEingabe([](TRechteckWerte& W) {
                 W.x = 50;
                 W.y = 50;
                 W.Laenge = 20;
                 W.Breite = 10;
                 W.Hoehe = 92;
                 W.Stift = 3;
                 W.Farbe = 0x123456;
                 return true;
             });
             WaehleWerkzeug(wzGrRechteck);
             NeuesObjektPerDialog(TVector2(50, 50));
         },
         1},
    };
    const std::vector<std::string> Vorher = Projekttext();
    const std::vector<std::string> NassVorher = NasseRaender();
    ASSERT_FALSE(NassVorher.empty());
    const int Linien = GrLst->Count(), Stapel = UndoStack.Count();
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        f.Anlegen();
        WaehleWerkzeug(0);
        ASSERT_GT(GrLst->Count(), Linien);
        // The new lines count in the pit data (a new pit, or lines added to a pit's outline).
        EXPECT_NE(Projekttext(), Vorher);
        for (int i = 0; i < f.Schritte; ++i)
            EXPECT_TRUE(UndoSchritt().Ausgefuehrt);
        EXPECT_EQ(UndoStack.Count(), Stapel);
        EXPECT_EQ(GrLst->Count(), Linien);
        EXPECT_FALSE(GrubenManager.Modified);
        EXPECT_EQ(Projekttext(), Vorher);
        EXPECT_EQ(NasseRaender(), NassVorher);
    }
}

// The circle entered by Return takes the depth typed in the inspector (its undo record holds that
// depth); the undo step then finds it and takes it away.
TEST_F(GrGrubenUndo, KreisPerReturnHatDieEingegebeneTiefe)
{
    for (const int w : {int(wzGrKreis), int(wzHlKreis)}) {
        SCOPED_TRACE(w);
        TLineLst& L = w == wzGrKreis ? *GrLst : *HlLst;
        const double Vorgabe = w == wzGrKreis ? GrfOpt.GrTiefe : GrfOpt.HlTiefe;
        InspektorAntwortet({{1, 70}, {2, 60}, {3, 3}, {4, 90}});
        WaehleWerkzeug(w);
        const int n = L.Count();
        NeuesObjektPerDialog(TVector2(70, 60));
        ASSERT_EQ(L.Count(), n + 1);
        const TCircle* k = nullptr;
        for (int i = 0; i < L.Count(); ++i)
            if (const auto* c = dynamic_cast<const TCircle*>(L.Get(i))) k = c;
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->P1.z, 8); // height 90 m: 100 - 2 - 90
        EXPECT_EQ(w == wzGrKreis ? GrfOpt.GrTiefe : GrfOpt.HlTiefe, Vorgabe);
        EXPECT_TRUE(UndoSchritt().Ausgefuehrt);
        EXPECT_EQ(L.Count(), n);
        WaehleWerkzeug(0);
    }
}

// The pit editor: a chain deleted, or given a new depth, and one undo step: the project text and
// the wet-border marks are those before.
TEST_F(GrGrubenUndo, GrubenEditorUndZuruecknehmen)
{
    const std::int32_t Id = static_cast<const TCurveObj*>(GrLst->Get(0))->Id;
    const std::pair<const char*, std::function<bool()>> Faelle[] = {
        {"Löschen", [Id] { return LoescheGrubeKette(*GrLst, Id); }},
        {"Tiefe", [Id] { return SetzeGrubeKetteTiefe(*GrLst, Id, 7); }},
    };
    const std::vector<std::string> Vorher = Projekttext();
    const std::vector<std::string> NassVorher = NasseRaender();
    for (const auto& [Name, Aendere] : Faelle) {
        SCOPED_TRACE(Name);
        ASSERT_TRUE(Aendere());
        EXPECT_NE(Projekttext(), Vorher);
        EXPECT_TRUE(UndoSchritt().Ausgefuehrt);
        EXPECT_EQ(Projekttext(), Vorher);
        EXPECT_EQ(NasseRaender(), NassVorher);
    }
}

// A pit line entered by Return while the wet-border check is shown: the marks take in the new line
// at once (every border is wet here), as those of a line made by clicks.
TEST_F(GrGrubenUndo, LiniePerReturnErneuertDieNassenRaender)
{
    InspektorAntwortet({{1, 50}, {2, 50}, {4, 55}, {5, 58}});
    WaehleWerkzeug(wzGrLinie);
    const int n = RandNassLst->Count();
    NeuesObjektPerDialog(TVector2(60.4, 60.6));
    ASSERT_EQ(RandNassLst->Count(), n + 1);
    bool markiert = false;
    for (int i = 0; i < RandNassLst->Count(); ++i) {
        const auto* m = static_cast<const TLineArc*>(RandNassLst->Get(i));
        markiert = markiert || (m->GetPP1().AbstandVon(TVector2(50, 50)) < 1e-6 &&
                                m->GetPP2().AbstandVon(TVector2(55, 58)) < 1e-6);
    }
    EXPECT_TRUE(markiert);
}
