// Pits through the program's own start: a project with pits opened from the main window's open
// command has its pits, trees and distance lines, and the error mark of an earlier project is gone.
#include "dnMainTestHilfe.h"

#include "grObj.h"
#include "grRandNass.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TMainGruben : public TMainTest {};

void Linie(TVector2 A, TVector2 B, double z)
{
    auto l = std::make_unique<TGrLine>();
    l->Init(TVector3(A.x, A.y, z), TVector3(B.x, B.y, z));
    GrLst->Insert(std::move(l));
}

void Rechteck(double x0, double y0, double x1, double y1, double z)
{
    Linie({x0, y0}, {x1, y0}, z);
    Linie({x1, y0}, {x1, y1}, z);
    Linie({x1, y1}, {x0, y1}, z);
    Linie({x0, y1}, {x0, y0}, z);
}

} // namespace

TEST_F(TMainGruben, GeoeffnetesProjektErkenntSeineGruben)
{
    SchreibeIni();
    // The project: two touching pits, one inside the first, a circular pit; written by the
    // program's writer with the pits as the pit manager found them.
    Rechteck(0, 0, 20, 10, 4);
    Rechteck(20, 0, 30, 10, 5);
    Rechteck(5, 3, 10, 7, 6);
    auto k = std::make_unique<TGrCircle>();
    k->Init(TVector3(60, 5, 4), 5);
    GrLst->Insert(std::move(k));
    GrubenManager.Init(GrLst.get());
    const std::string fn = Projekte + "gruben.dnp";
    ASSERT_TRUE(SchreibePrjDatei(fn));
    ResetAlleGlobale();

    Starte();
    GrubenManager.PolygonFehler = true; // left over from an earlier project
    Oeffne(fn);
    ASSERT_EQ(Prj.FN, fn);
    EXPECT_TRUE(Meldungen().empty());

    const TGrubenManager& M = GrubenManager;
    EXPECT_FALSE(M.PolygonFehler);
    ASSERT_EQ(M.Gruben.size(), 4u);
    EXPECT_EQ(M.Gruben[0].Form, grFRectAP);
    EXPECT_EQ(M.Gruben[3].Form, grFKreis);
    EXPECT_EQ(M.Baugruben, 3);
    EXPECT_EQ(M.innereGruben, 1);
    EXPECT_EQ(M.getParent(2), 0);
    EXPECT_TRUE(M.istNachbarVon(0, 1));
    EXPECT_EQ(M.FindeGrube({7, 5}), 2);

    // Distance lines: one joint outline around the touching pits, the 12-gon around the circle.
    GrfOpt.dBrGrGrf = 2;
    DistLst->BuildLst();
    int um01 = 0, um3 = 0;
    for (int i = 0; i < DistLst->Count(); ++i) {
        const int id = dynamic_cast<const TCurveObj*>(DistLst->Get(i))->Id;
        um01 += id == 0;
        um3 += id == 3;
    }
    EXPECT_EQ(um01, 4);
    EXPECT_EQ(um3, 12);
    EXPECT_EQ(DistLst->Count(), 16);

    // The traffic light's question with a water level 1 m short at the circular pit.
    GrfState.AbsBerechenbar = true;
    DpLst->cSohle = 0.5;
    AbsenkFunc = [](const TVector2& P) { return P.x > 50 ? 3.5 : 7.0; };
    EXPECT_FALSE(AbsenkungAusreichend());
    AbsenkFunc = [](const TVector2&) { return 7.0; };
    EXPECT_TRUE(AbsenkungAusreichend());
}
