// Pits of a project read from its file.
#include "dnFileDnvTestHilfe.h"

#include "grObj.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using dnvtest::TDnvTest;

void Linie(TVector2 A, TVector2 B)
{
    auto l = std::make_unique<TGrLine>();
    l->Init(TVector3(A.x, A.y, 4), TVector3(B.x, B.y, 4));
    GrLst->Insert(std::move(l));
}

// Opening a project starts without the error mark of the project before; arcs, which store no
// Id, take that of their pit.
TEST_F(TDnvTest, GeoeffnetesProjektHatSeineGruben)
{
    Linie({100, 0}, {110, 0});
    Linie({110, 0}, {110, 10});
    Linie({110, 10}, {100, 10});
    Linie({100, 10}, {100, 0});
    Linie({0, 0}, {10, 0});
    auto a = std::make_unique<TGrArc>();
    a->Init(TVector3(10, 0, 4), TVector3(15, 5, 4));
    GrLst->Insert(std::move(a));
    Linie({15, 5}, {0, 5});
    Linie({0, 5}, {0, 0});
    GrubenManager.Init(GrLst.get());
    ASSERT_EQ(GrubenManager.Gruben.size(), 2u);
    ASSERT_EQ(dynamic_cast<TCurveObj*>(GrLst->Get(5))->Id, 1);
    TLineList L;
    SchreibePrjInListe(L);

    GrubenManager.PolygonFehler = true;
    ASSERT_TRUE(LesePrjAusListe(L, "pits.dnp"));
    EXPECT_FALSE(GrubenManager.PolygonFehler);
    EXPECT_FALSE(GrubenManager.Modified);
    EXPECT_EQ(GrubenManager.myLineLst, GrLst.get());
    ASSERT_EQ(GrubenManager.Gruben.size(), 2u);
    EXPECT_EQ(GrubenManager.Gruben[1].Form, grFNEck);
    EXPECT_EQ(GrubenManager.Baugruben, 2);
    EXPECT_EQ(dynamic_cast<TArc*>(GrLst->Get(5))->Id, 1);

    // A new project as well.
    GrubenManager.PolygonFehler = true;
    LoescheGrafik();
    EXPECT_FALSE(GrubenManager.PolygonFehler);
    EXPECT_TRUE(GrubenManager.Gruben.empty());
}

} // namespace
