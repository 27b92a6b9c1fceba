// The pit editor's table and its operations on a whole chain, each undone in one step back to the
// stored scene it started from.
#include "grEdTestHilfe.h"
#include "grGrubeEd.h"
#include "grGruben.h"
#include "grUndo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

class GrGrubeEd : public GrEdObj {
  protected:
    // A line (0, 50)-(10, 50) and a quarter arc on to (20, 60), pit 7, depth 4, own colours.
    template <class Linie = TGrLine, class Bogen = TGrArc>
    static void LinieUndBogen(TLineLst& L, std::int32_t Id = 7)
    {
        auto Neu = [&L, Id](auto e, double x0, double y0, double x1, double y1, TColor Farbe, int Stift) {
            e->Init(TVector3(x0, y0, 4), TVector3(x1, y1, 4));
            e->Id = Id;
            e->Farbe = Farbe;
            e->Stift = Stift;
            L.Insert(std::move(e));
        };
        Neu(std::make_unique<Linie>(), 0, 50, 10, 50, 11, 2);
        Neu(std::make_unique<Bogen>(), 10, 50, 20, 60, 12, 3);
    }
    static std::vector<std::string> Spalte(const TGrubeEdTabelle& T, int s)
    {
        std::vector<std::string> v;
        for (const TGrubeEdZeile& z : T.Zeilen)
            v.push_back(z.Zellen[static_cast<std::size_t>(s)]);
        return v;
    }
};

} // namespace

// A rectangle: four numbered rows with plan lengths; a circle: one "(Kreis)" row with the circle
// headers, the radius to three decimals and its length; a line and an arc: "2 (Bogen)", whose
// number names the arc. Depths shown as heights (depth 4 is 94).
TEST_F(GrGrubeEd, TabelleNachForm)
{
    GrfState.StartPkt = TVector2(0, 0);
    GrfOpt.GrTiefe = 4;
    ASSERT_TRUE(ErzeugeRechteckStd(TVector2(40, 20), *GrLst, false));
    ASSERT_TRUE(ErzeugeKreisStd(TVector2(80, 10), 2.3456, *GrLst, false));
    GrLst->FindeTeilgruben();
    const auto Id = [](int i) { return static_cast<const TCurveObj*>(GrLst->Get(i))->Id; };

    const TGrubeEdTabelle R = FuelleGrubeEdTabelle(*GrLst, Id(0));
    EXPECT_EQ(R.Kopf, cGrubeEdKopf);
    EXPECT_EQ(R.Kopf[7], "Länge");
    EXPECT_EQ(Spalte(R, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Spalte(R, 7), (std::vector<std::string>{"40,00", "20,00", "40,00", "20,00"}));
    EXPECT_EQ(R.Zeilen[0].Zellen[1], "0,00");
    EXPECT_EQ(R.Zeilen[0].Zellen[2], "20,00");
    EXPECT_EQ(R.Zeilen[0].Zellen[3], "94,00");

    const TGrubeEdTabelle K = FuelleGrubeEdTabelle(*GrLst, Id(4));
    ASSERT_EQ(K.Zeilen.size(), 1u);
    EXPECT_EQ(K.Kopf, (TGrubeEdZellen{"Nr", "x1", "y1", "z1", "R", "", "", "Umfang"}));
    EXPECT_EQ(K.Zeilen[0].Zellen[0], "1 (Kreis)");
    EXPECT_EQ(K.Zeilen[0].Zellen[1], "80,00");
    EXPECT_EQ(K.Zeilen[0].Zellen[4], "2,346");
    EXPECT_EQ(K.Zeilen[0].Zellen[5], "");
    EXPECT_EQ(K.Zeilen[0].Zellen[6], "");
    EXPECT_EQ(K.Zeilen[0].Zellen[7], "14,74"); // 2 pi 2.3456

    // A circle that shares the rectangle's Id (a file can say so): the line headers stay, the
    // circle's row shows its radius and length.
    static_cast<TCurveObj*>(GrLst->Get(4))->Id = Id(0);
    const TGrubeEdTabelle M = FuelleGrubeEdTabelle(*GrLst, Id(0));
    EXPECT_EQ(M.Kopf, cGrubeEdKopf);
    EXPECT_EQ(Spalte(M, 0).back(), "5 (Kreis)");
    EXPECT_EQ(M.Zeilen.back().Zellen[4], "2,346");

    LinieUndBogen(*GrLst);
    const TGrubeEdTabelle B = FuelleGrubeEdTabelle(*GrLst, 7);
    EXPECT_EQ(Spalte(B, 0), (std::vector<std::string>{"1", "2 (Bogen)"}));
    EXPECT_EQ(B.Zeilen[1].Zellen[3], "94,00");
    EXPECT_EQ(B.Zeilen[1].Zellen[6], "94,00");
    EXPECT_EQ(B.Zeilen[1].Zellen[7], "15,71"); // a quarter of a circle of radius 10
    const int Bogen = GrubeEdIndexZuNr(B, "2 (Bogen)");
    ASSERT_GE(Bogen, 0);
    EXPECT_NE(dynamic_cast<const TGrArc*>(GrLst->Get(Bogen)), nullptr);
    EXPECT_EQ(GrubeEdIndexZuNr(B, "3"), -1);
    EXPECT_EQ(GrubeEdIndexZuNr(B, ""), -1);
    EXPECT_TRUE(FuelleGrubeEdTabelle(*GrLst, 99).Zeilen.empty());
}

// Delete, depth and style of a chain of a line and an arc beside another pit: each is one undo
// group; one undo step brings back every stored list as it was, the arc included.
TEST_F(GrGrubeEd, JedeAenderungEinSchrittZurueck)
{
    Grube(*GrLst, 10, 10, 40, 30);
    LinieUndBogen(*GrLst);
    LinieUndBogen<THlLine, THlArc>(*HlLst, 3);
    // The order and numbering an undo step of the pit lines leaves behind.
    GrLst->Sort();
    GrLst->FindeTeilgruben();
    GrubenManager.Init(GrLst.get());
    DistLst->BuildLst();
    const std::int32_t K = static_cast<const TCurveObj*>(GrLst->Get(GrLst->Count() - 1))->Id;
    const std::vector<std::string> Vorher = Szene();
    const int n = GrLst->Count();

    struct Fall {
        const char* Name;
        std::function<bool()> Aendere;
        std::function<void()> Pruefe;
    };
    const std::vector<Fall> Faelle = {
        {"Löschen", [K] { return LoescheGrubeKette(*GrLst, K); },
         [n, K] {
             EXPECT_EQ(GrLst->Count(), n - 2);
             EXPECT_EQ(GrLst->CountId(K), 0);
         }},
        // 90 m in heights is 8 m depth; shown again as 90.
        {"Tiefe", [K] { return SetzeGrubeKetteTiefe(*GrLst, K, Prj.FilterNN(90)); },
         [K] {
             for (int i = 0; i < GrLst->Count(); ++i)
                 if (const auto* l = dynamic_cast<const TLineArc*>(GrLst->Get(i));
                     l != nullptr && l->Id == K) {
                     EXPECT_EQ(l->P1.z, 8);
                     EXPECT_EQ(l->P2.z, 8);
                 }
             const TGrubeEdTabelle T = FuelleGrubeEdTabelle(*GrLst, K);
             EXPECT_EQ(T.Zeilen[0].Zellen[3], "90,00");
             EXPECT_EQ(T.Zeilen[1].Zellen[6], "90,00");
         }},
        {"Darstellung", [K] { return SetzeGrubeKetteDarstellung(*GrLst, K, 0x0000FF, 5); },
         [K] {
             for (int i = 0; i < GrLst->Count(); ++i)
                 if (const auto* c = static_cast<const TCurveObj*>(GrLst->Get(i)); c->Id == K) {
                     EXPECT_EQ(c->Farbe, 0x0000FF);
                     EXPECT_EQ(c->Stift, 5);
                 }
         }},
        {"Hilfslinien",
         [] {
             // The pit manager numbers the auxiliary chains anew whenever it is set up.
             return SetzeGrubeKetteTiefe(*HlLst, static_cast<const TCurveObj*>(HlLst->Get(0))->Id,
                                         Prj.FilterNN(91));
         },
         [K] {
             EXPECT_EQ(static_cast<const TGraphicPnt*>(HlLst->Get(1))->P1.z, 7);
             EXPECT_EQ(GrLst->CountId(K), 2);
         }},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        GrfState.Geaendert = false;
        const int Stapel = UndoStack.Count();
        ASSERT_TRUE(f.Aendere());
        f.Pruefe();
        EXPECT_TRUE(GrfState.Geaendert);
        ASSERT_EQ(UndoStack.Count(), Stapel + 2);
        // Each record carries its own element's class.
        std::vector<std::string> Klassen;
        for (int i = Stapel; i < UndoStack.Count(); ++i)
            Klassen.push_back(UndoStack.UndoArr[static_cast<std::size_t>(i)].ObjClass);
        std::sort(Klassen.begin(), Klassen.end());
        const std::string Art = f.Name == std::string("Hilfslinien") ? "THl" : "TGr";
        EXPECT_EQ(Klassen, (std::vector<std::string>{Art + "Arc", Art + "Line"}));
        UndoSchritt();
        EXPECT_EQ(UndoStack.Count(), Stapel);
        ErwarteGleich(Szene(), Vorher, 0);
    }
}

// Nothing happens to an undefined or infinite depth or an Id without elements.
TEST_F(GrGrubeEd, UngueltigesAendertNichts)
{
    LinieUndBogen(*GrLst);
    const std::vector<std::string> Vorher = Szene();
    EXPECT_FALSE(SetzeGrubeKetteTiefe(*GrLst, 7, cUndef));
    EXPECT_FALSE(SetzeGrubeKetteTiefe(*GrLst, 7, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(SetzeGrubeKetteTiefe(*GrLst, 8, 3));
    EXPECT_FALSE(SetzeGrubeKetteDarstellung(*GrLst, 8, 1, 1));
    EXPECT_FALSE(LoescheGrubeKette(*GrLst, 8));
    EXPECT_EQ(UndoStack.Count(), 0);
    ErwarteGleich(Szene(), Vorher, 0);
}
