// The corner-point table: rows per pit form, new pits, the check of typed cells and a write-back
// that writes nothing when one row does not read.
#include "../model/grRechenTestHilfe.h"
#include "grEckPkt.h"
#include "grEdObj.h"
#include "grGruben.h"

namespace {

class GrEckPkt : public GrRechenTest {
  protected:
    static void Linie(TVector2 A, TVector2 B, std::int32_t Id)
    {
        auto l = std::make_unique<TGrLine>();
        l->Init(TVector3(A.x, A.y, 4), TVector3(B.x, B.y, 4));
        l->Id = Id;
        GrLst->Insert(std::move(l));
    }
    // A rectangle pit (form 0), a circle and an open polyline of two lines.
    static void DreiGruben()
    {
        GrfState.StartPkt = TVector2(0, 0);
        ErzeugeRechteckStd(TVector2(40, 20), *GrLst, false);
        ErzeugeKreisStd(TVector2(100, 0), 5, *GrLst, false);
        Linie({0, 50}, {10, 60}, 2);
        Linie({10, 60}, {20, 50}, 2);
        GrLst->FindeTeilgruben();
        GrubenManager.Init(GrLst.get());
    }
    static std::vector<std::string> Spalte(const TEckPktTabelle& T, int s)
    {
        std::vector<std::string> v;
        for (const TEckPktZeile& z : T)
            v.push_back(z[static_cast<std::size_t>(s)]);
        return v;
    }
};

} // namespace

// Closed outlines one row per line, a circle its centre with " ◯" and r, an open polyline one row
// more than it has lines; a filter shows one pit; depths in the height system.
TEST_F(GrEckPkt, ZeilenNachForm)
{
    DreiGruben();
    ASSERT_EQ(GrubenManager.Gruben[0].Form, grFRectAP);
    ASSERT_EQ(GrubenManager.Gruben[1].Form, grFKreis);
    ASSERT_EQ(GrubenManager.Gruben[2].Form, grFPolyLine);
    const TEckPktTabelle T = FuelleEckPktTabelle(*GrLst, -1);
    ASSERT_EQ(T.size(), 4u + 1u + 3u);
    EXPECT_EQ(Spalte(T, epNr), (std::vector<std::string>{"1", "2", "3", "4", "5 ◯", "6", "7", "8"}));
    EXPECT_EQ(Spalte(T, epGrube), (std::vector<std::string>{"0", "0", "0", "0", "1", "2", "2", "2"}));
    EXPECT_EQ(T[0][epX], "0,00");
    EXPECT_EQ(T[0][epY], "20,00");
    EXPECT_EQ(T[0][epZ], "4,00");
    EXPECT_EQ(T[4][epX], "100,00");
    EXPECT_EQ(T[4][epR], "5,00");
    EXPECT_EQ(T[0][epR], "");
    EXPECT_EQ(T[7][epX], "20,00");

    EXPECT_EQ(FuelleEckPktTabelle(*GrLst, 2).size(), 3u);
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    EXPECT_EQ(FuelleEckPktTabelle(*GrLst, 0)[0][epZ], "94,00");
}

// Typed cells: the first failing row and column; a blank r is fine, a letter in r is column 4.
TEST_F(GrEckPkt, PruefungMeldetZeileUndSpalte)
{
    TEckPktTabelle T = EckPktEingabeZeilen(3, false, "4,00");
    for (TEckPktZeile& z : T)
        z[epX] = z[epY] = "1,5";
    int Zeile = 0, Spalte = 0;
    EXPECT_TRUE(PruefeEckPktTabelle(T, Zeile, Spalte));
    struct Fall {
        int Zeile, Spalte;
        const char* Text;
    };
    for (const Fall& f : {Fall{1, epY, "a"}, Fall{2, epX, ""}, Fall{3, epZ, "NAN"}, Fall{2, epR, "x"},
                          Fall{1, epY, "1e400"}, Fall{3, epX, "INF"}}) {
        TEckPktTabelle U = T;
        U[static_cast<std::size_t>(f.Zeile - 1)][static_cast<std::size_t>(f.Spalte)] = f.Text;
        EXPECT_FALSE(PruefeEckPktTabelle(U, Zeile, Spalte)) << f.Text;
        EXPECT_EQ(Zeile, f.Zeile) << f.Text;
        EXPECT_EQ(Spalte, f.Spalte) << f.Text;
    }
}

// New pits: one row a circle; a polygon with its first point repeated gets no closing line, one
// without it does; a circle without radius is refused.
TEST_F(GrEckPkt, NeueGruben)
{
    TEckPktTabelle K = EckPktEingabeZeilen(4, true, "3");
    ASSERT_EQ(K.size(), 1u);
    EXPECT_EQ(K[0][epNr], "1 ◯");
    K[0][epX] = "10";
    K[0][epY] = "20";
    EXPECT_FALSE(SchreibeNeueGrube(K, *GrLst));
    EXPECT_EQ(GrLst->Count(), 0);
    K[0][epR] = "7,5";
    ASSERT_TRUE(SchreibeNeueGrube(K, *GrLst));
    const auto* c = dynamic_cast<const TGrCircle*>(GrLst->Get(0));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->R, 7.5);
    EXPECT_EQ(c->P1, TVector3(10, 20, 3));

    TEckPktTabelle P = EckPktEingabeZeilen(4, false, "3");
    const char* xy[4][2] = {{"0", "0"}, {"10", "0"}, {"10", "10"}, {"0", "0"}};
    for (int i = 0; i < 4; ++i) {
        P[static_cast<std::size_t>(i)][epX] = xy[i][0];
        P[static_cast<std::size_t>(i)][epY] = xy[i][1];
    }
    ASSERT_TRUE(SchreibeNeueGrube(P, *GrLst));
    EXPECT_EQ(GrLst->Count(), 1 + 3);
    P[3][epY] = "10";
    ASSERT_TRUE(SchreibeNeueGrube(P, *GrLst));
    EXPECT_EQ(GrLst->Count(), 4 + 4);
    EXPECT_EQ(GrLst->getMaxId(), 2);
    EXPECT_TRUE(EckPktEingabeZeilen(0, false, "").empty());
}

// Write-back: moved corners reach the lines (the closing line of a closed outline too, none is
// added to an open polyline); a row that does not read leaves every line as it was.
TEST_F(GrEckPkt, ZurueckschreibenAllesOderNichts)
{
    DreiGruben();
    const int n = GrLst->Count();
    TEckPktTabelle T = FuelleEckPktTabelle(*GrLst, -1);
    T[0][epX] = "-1,00"; // first corner of the rectangle
    T[4][epR] = "6,00";  // the circle
    T[7][epY] = "55,00"; // the end of the polyline
    TEckPktTabelle Schlecht = T;
    Schlecht[6][epY] = "?";
    const TLineList Vorher = [] {
        TLineList l;
        GrLst->WriteFile(l, 1);
        return l;
    }();
    EXPECT_FALSE(SchreibeEckPktTabelle(Schlecht, *GrLst, -1));
    TLineList Nachher;
    GrLst->WriteFile(Nachher, 1);
    EXPECT_EQ(Zeilen(Nachher), Zeilen(Vorher));

    ASSERT_TRUE(SchreibeEckPktTabelle(T, *GrLst, -1));
    EXPECT_EQ(GrLst->Count(), n);
    const auto* l0 = dynamic_cast<const TLineArc*>(GrLst->Get(0));
    const auto* l3 = dynamic_cast<const TLineArc*>(GrLst->Get(3));
    EXPECT_EQ(l0->P1.x, -1);
    EXPECT_EQ(l3->P2.x, -1) << "the closing line ends at the first corner";
    EXPECT_EQ(dynamic_cast<const TCircle*>(GrLst->Get(4))->R, 6);
    EXPECT_EQ(dynamic_cast<const TLineArc*>(GrLst->Get(6))->P2.y, 55);

    // With a filter only that pit's rows are written.
    TEckPktTabelle F = FuelleEckPktTabelle(*GrLst, 1);
    F[0][epR] = "9";
    ASSERT_TRUE(SchreibeEckPktTabelle(F, *GrLst, 1));
    EXPECT_EQ(dynamic_cast<const TCircle*>(GrLst->Get(4))->R, 9);
}
