// Wells and dimensioning points through the program's own start: a project with wells and
// dimensioning points, opened with the main window's open command, gives the inflow at the
// points and the design values worked by hand, and a point deleted keeps the chosen indices
// inside the list. (The plan-view window and the global recalculation come later: the test
// runs the dimensioning-point list's recalculation itself after opening.)
#include "dnMainTestHilfe.h"

#include "grObj.h"

#include <QAction>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

TEST_F(TMainTest, GeoeffnetesProjektBemessungswerte)
{
    SchreibeIni();
    // The project: free aquifer, k 1e-4; wells at 8 m depth at (0, 0) and (20, 0); dimensioning
    // points at 3 m depth at (10, 10) and (10, 0); radius of influence entered: 100 m.
    Prj.Init();
    Prj.Opt.BrT = 1;
    Prj.Opt.mitNN = false;
    Prj.BrAnl.BrT = 1;
    Prj.GwL.GwT = 1;
    Prj.GwL.kd.k = 1e-4;
    Prj.GwL.TSp = 1;
    Prj.BrAnl.dBr = 0.5;
    Prj.BrAnl.dBrWi = 0.3;
    Prj.FileVer = "5.3";
    ResetScene();
    for (double x : {0.0, 20.0}) {
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(x, 0, 8), "");
        BrLst->Insert(std::move(b));
    }
    for (double y : {10.0, 0.0}) {
        auto d = std::make_unique<TDimPnt>();
        d->Init(TVector3(10, y, 3), std::to_string(DpLst->Count() + 1));
        DpLst->Insert(std::move(d));
    }
    DpLst->RwBemArt = 4;
    DpLst->RwEing = 100;
    DpLst->QPktNr = 1;
    const std::string fn = Projekte + "brunnen.dnp";
    ASSERT_TRUE(SchreibePrjDatei(fn));
    ResetAlleGlobale();

    Starte();
    Oeffne(fn);
    ASSERT_EQ(Prj.FN, fn);
    ASSERT_EQ(BrLst->BrZ, 2);
    ASSERT_EQ(DpLst->Count(), 2);
    EXPECT_EQ(DpLst->RwBemArt, 4);
    EXPECT_FALSE(DpLst->mitWeyrauch) << "not with an entered radius";
    EXPECT_DOUBLE_EQ(GrfOpt.WkdMinAbst, 0.25);

    DpLst->NeuBerechnung();
    // Point 1 at (10, 10): ErsR sqrt(200); point 2 at (10, 0): ErsR 10.
    // Q = pi k s (2H - s) / ln(R / ErsR) with k 1e-4, s 3, H 8, R 100.
    const double q = 3.14159265358979 * 1e-4 * 3 * 13;
    const TDimPnt* d1 = DpLst->GetDimPnt(0);
    const TDimPnt* d2 = DpLst->GetDimPnt(1);
    EXPECT_NEAR(d1->ErsR, std::sqrt(200.0), 1e-9);
    EXPECT_NEAR(d2->ErsR, 10, 1e-9);
    EXPECT_NEAR(d1->Q, q / std::log(100 / std::sqrt(200.0)), 1e-12);
    EXPECT_NEAR(d2->Q, q / std::log(10.0), 1e-12);
    EXPECT_EQ(DpLst->QMaxNr, 0) << "the larger substitute radius draws more water";
    EXPECT_NEAR(DpLst->QBem, d1->Q, 1e-15);
    EXPECT_NEAR(DpLst->AReBem, std::sqrt(200.0), 1e-9) << "the largest substitute radius";
    EXPECT_EQ(DpLst->AbsBem, 3);

    // The wells: required filter length of half the design flow each.
    BrLst->Update();
    const auto* b = dynamic_cast<const TBrPnt*>(BrLst->Get(0));
    EXPECT_NEAR(b->FilErf, 15 * (DpLst->QBem / 2) / (3.14159265358979 * 0.3 * 0.01), 1e-9);
    EXPECT_DOUBLE_EQ(BrLst->BrAbst, 20);

    // The point chosen by index is the last one; deleting it leaves no index past the end.
    DpLst->QBemArt = qBemPkt;
    DpLst->DeleteAndFree(1);
    EXPECT_EQ(DpLst->QPktNr, 0);
    EXPECT_NEAR(DpLst->QBem, DpLst->GetDimPnt(0)->Q, 1e-15);
}
