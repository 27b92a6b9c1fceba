// Slot proposal and automatic graphic from the pre-dimensioning: rows against hand-worked
// positions, cutting at polygons, oblique rectangles and circles, the short slots, and the whole
// plan of a deep-well, a circular, a slot and a single-well project; bad pre-dimensioning values.
#include "../model/grRechenTestHilfe.h"
#include "grAutoGrafik.h"
#include "grEdObj.h"
#include "grGruben.h"
#include "grKooSys.h"

#include <cmath>
#include <limits>

namespace {

constexpr double Tol = 1e-4;

class GrAutoGrafik : public GrRechenTest {
  protected:
    int Zentrieren = 0;
    int Verarbeitet = 0;
    bool ZentriertVorVerarbeitung = false;

    void SetUp() override
    {
        GrRechenTest::SetUp();
        Cfg.Konst.cSiMinLen = 1;
        Scene().Fenster.Nachricht = [this](TFensterCode c, std::intptr_t p, bool Senden) {
            if (c == fcZentrieren && p == 0 && !Senden) ++Zentrieren;
        };
        Scene().Fenster.Verarbeite = [this] {
            ++Verarbeitet;
            ZentriertVorVerarbeitung = Zentrieren > 0;
        };
    }

    // A closed polygon pit of the given corners, recognised by the pit manager.
    static void Polygon(const std::vector<TVector2>& P, double z = 4)
    {
        for (std::size_t i = 0; i < P.size(); ++i) {
            auto l = std::make_unique<TGrLine>();
            const TVector2 a = P[i], b = P[(i + 1) % P.size()];
            l->Init(TVector3(a.x, a.y, z), TVector3(b.x, b.y, z));
            GrLst->Insert(std::move(l));
        }
        GrLst->Sort();
        GrLst->FindeTeilgruben();
        GrubenManager.Init(GrLst.get());
    }
    static void Rechteck(double x0, double y0, double x1, double y1)
    {
        Polygon({{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}});
    }

    static TSiLine* Si(int i) { return BrLst->GetSiSchl(i); }

    // Slot i runs (in either direction) from A to B in plan.
    static void ErwarteSchlitz(int i, TVector2 A, TVector2 B)
    {
        const TSiLine* s = Si(i);
        ASSERT_NE(s, nullptr) << "slot " << i;
        TVector2 P = s->GetPP1(), Q = s->GetPP2();
        if (std::fabs(P.x - A.x) + std::fabs(P.y - A.y) > std::fabs(Q.x - A.x) + std::fabs(Q.y - A.y))
            std::swap(P, Q);
        EXPECT_NEAR(P.x, A.x, Tol) << "slot " << i;
        EXPECT_NEAR(P.y, A.y, Tol) << "slot " << i;
        EXPECT_NEAR(Q.x, B.x, Tol) << "slot " << i;
        EXPECT_NEAR(Q.y, B.y, Tol) << "slot " << i;
    }

    // A deep-well pre-dimensioning with a pit of 40 m x 20 m, 12 wells.
    static void TiefbrunnenVordim()
    {
        Prj.Opt.BrT = 1;
        Prj.GwL.GwT = 1;
        Prj.GwL.TSp = 1;
        Prj.GwL.TSt = 20;
        Prj.BrAnl.BrZ = 12;
        Prj.BrAnl.dBrWi = 0.3;
        Prj.BrAnl.hTa = 10;
        Prj.BrAnl.dBrGr = 1;
        Prj.BrAnl.BrAbst = cUndef;
        Prj.BauGr.GrB = 20;
        Prj.BauGr.GrL = 40;
        Prj.BauGr.tSohle = 4;
        Prj.BauGr.cSohle = 0.5;
        Prj.BauGr.hAbs = 4.5;
        Prj.BauGr.RwArt = 1;
        ErsetzeBrLst(1);
        // The plan window is as wide as it is high in pixels per metre: 240 x 120 m.
        InitKooSys(960, 480, TVector2(0, 0), TVector2(100, 100));
    }

    static void SchlitzVordim()
    {
        SchlitzProjekt();
        DpLst->AbsBem = 0;
        Prj.SiAnl.SiZ = 3;
        Prj.SiAnl.hTa = 6;
        Prj.SiAnl.Q = 0.01;
        Prj.SiAnl.cRwSi = 3000;
        Prj.BauGr.GrB = 10;
        Prj.BauGr.GrL = 20;
        Prj.BauGr.tSohle = 4;
        Prj.BauGr.hAbs = 4.5;
        Prj.BauGr.RwArt = 1;
        InitKooSys(960, 480, TVector2(0, 0), TVector2(100, 100));
    }
};

} // namespace

// Pit 20 x 10: three slots 1, 5 and 9 m below the top edge across the full width (orientation 0),
// 1, 10 and 19 m left of the right edge across the full height (1); a single slot 4 m below the top
// edge. The slot direction follows the first slot.
TEST_F(GrAutoGrafik, SchlitzreihenUeberDerGrube)
{
    SchlitzProjekt();
    Rechteck(0, 0, 20, 10);
    ErzeugeSchlitzVorschlag(3, 0, 1);
    ASSERT_EQ(BrLst->Count(), 3);
    EXPECT_EQ(BrLst->BrZ, 3);
    ErwarteSchlitz(0, {0, 9}, {20, 9});
    ErwarteSchlitz(1, {0, 5}, {20, 5});
    ErwarteSchlitz(2, {0, 1}, {20, 1});
    EXPECT_EQ(Si(2)->GetLabelStr(), "3");
    EXPECT_NEAR(std::fabs(dynamic_cast<TSiBrLst&>(*BrLst).SiVector.x), 1, Tol);

    ErzeugeSchlitzVorschlag(3, 1, 1);
    ASSERT_EQ(BrLst->Count(), 3);
    ErwarteSchlitz(0, {19, 10}, {19, 0});
    ErwarteSchlitz(1, {10, 10}, {10, 0});
    ErwarteSchlitz(2, {1, 10}, {1, 0});

    ErzeugeSchlitzVorschlag(1, 0, 1);
    ASSERT_EQ(BrLst->Count(), 1);
    ErwarteSchlitz(0, {0, 6}, {20, 6});

    // The pit outline is left as it was.
    const TRealPolygon vorher = GrubenManager.getGrube(0);
    ErzeugeSchlitzVorschlag(2, 0, 1);
    EXPECT_EQ(GrubenManager.getGrube(0).size(), vorher.size());

    // More slots than a proposal lays per pit: refused, the list stays.
    ErzeugeSchlitzVorschlag(cMaxSchlitzeProGrube + 1, 0, 1);
    EXPECT_EQ(BrLst->Count(), 2);
    ErzeugeSchlitzVorschlag(0, 0, 1);
    EXPECT_EQ(BrLst->Count(), 0);
}

// A pit inside another gets no row of its own.
TEST_F(GrAutoGrafik, InnereGrubenOhneSchlitze)
{
    SchlitzProjekt();
    Rechteck(0, 0, 20, 10);
    Rechteck(5, 3, 8, 6);
    ASSERT_EQ(GrubenManager.Grubenzahl, 2);
    ErzeugeSchlitzVorschlag(2, 0, 1);
    ASSERT_EQ(BrLst->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(Si(i)->GetPP1().x == 0 ? Si(i)->GetPP2().x : Si(i)->GetPP1().x, 20, Tol);
        EXPECT_EQ(Si(i)->Id, GrubenManager.Gruben[0].Id);
    }
}

// A U-shaped pit crossed four times: the slot keeps the first two crossings, a second slot
// takes the third and fourth.
TEST_F(GrAutoGrafik, PolygonViermalGekreuzt)
{
    SchlitzProjekt();
    Polygon({{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 4}, {10, 4}, {10, 10}, {0, 10}});
    ASSERT_EQ(GrubenManager.Gruben[0].Form, grFNEck);
    ErzeugeSchlitzVorschlag(1, 0, 1);
    ASSERT_EQ(BrLst->Count(), 2);
    double Summe = 0;
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(Si(i)->P1.y, 6, Tol);
        EXPECT_NEAR(Si(i)->P2.y, 6, Tol);
        EXPECT_NEAR(Si(i)->getLength2(), 10, Tol);
        Summe += Si(i)->P1.x + Si(i)->P2.x;
    }
    EXPECT_NEAR(Summe, 0 + 10 + 20 + 30, Tol); // one on each leg of the U
    EXPECT_EQ(Si(0)->GetLabelStr(), Si(1)->GetLabelStr());

    // The third and fourth crossing closer than the minimum length: no second slot; the first
    // one, now shorter than the minimum too, goes as well.
    Cfg.Konst.cSiMinLen = 10.5;
    ErzeugeSchlitzVorschlag(1, 0, 1);
    EXPECT_EQ(BrLst->Count(), 0);
}

// An oblique rectangle (a square turned by 45 degrees): the rows laid over its bounding
// rectangle are cut at its sides; slots shorter than the minimum disappear, the last one of the
// list too.
TEST_F(GrAutoGrafik, SchraegesRechteckSchneidet)
{
    SchlitzProjekt();
    Polygon({{10, 0}, {20, 10}, {10, 20}, {0, 10}});
    ASSERT_EQ(GrubenManager.Gruben[0].Form, grFRectS);
    const TRealPolygon Umriss = GrubenManager.getGrube(0);
    ErzeugeSchlitzVorschlag(3, 0, 1);
    ASSERT_EQ(BrLst->Count(), 3);
    ErwarteSchlitz(0, {9, 19}, {11, 19});
    ErwarteSchlitz(1, {0, 10}, {20, 10});
    ErwarteSchlitz(2, {9, 1}, {11, 1});

    Cfg.Konst.cSiMinLen = 3; // the first and the last slot are 2 m long
    ErzeugeSchlitzVorschlag(3, 0, 1);
    ASSERT_EQ(BrLst->Count(), 1);
    ErwarteSchlitz(0, {0, 10}, {20, 10});
    EXPECT_EQ(GrubenManager.getGrube(0).size(), Umriss.size());
}

// A circular pit: the rows are cut at the circle reduced by half the slot width; with the edge
// distance 0 the rows start half a metre inside. A slot that does not cross the circle twice
// within its length keeps its ends.
TEST_F(GrAutoGrafik, KreisGrubeReduzierterKreis)
{
    SchlitzProjekt(); // slot width 1
    ErzeugeKreisStd(TVector2(0, 0), 10, *GrLst, false);
    ASSERT_EQ(GrubenManager.Gruben[0].Form, grFKreis);
    ErzeugeSchlitzVorschlag(3, 0, 1);
    ASSERT_EQ(BrLst->Count(), 3);
    const double x9 = std::sqrt(9.5 * 9.5 - 81);
    ErwarteSchlitz(0, {-x9, 9}, {x9, 9});
    ErwarteSchlitz(1, {-9.5, 0}, {9.5, 0});
    ErwarteSchlitz(2, {-x9, -9}, {x9, -9});

    // Edge distance 0: half a metre inside the top and the bottom edge.
    Prj.SiAnl.BrS = 0.5;
    ErzeugeSchlitzVorschlag(2, 0, 0);
    ASSERT_EQ(BrLst->Count(), 2);
    const double x95 = std::sqrt(9.75 * 9.75 - 9.5 * 9.5);
    ErwarteSchlitz(0, {-x95, 9.5}, {x95, 9.5});
    ErwarteSchlitz(1, {-x95, -9.5}, {x95, -9.5});

    TSiVorschlag V;
    V.Lst = &dynamic_cast<TSiBrLst&>(*BrLst);
    Si(0)->Init(TVector3(-2, 1, 6), TVector3(2, 1, 6), "1");
    SchneideSchlitzMitKreis(V, 0, TVector2(0, 0), 9.5);
    ErwarteSchlitz(0, {-2, 1}, {2, 1});

    // A slot wholly outside the reduced circle does not stay outside the pit.
    Prj.SiAnl.BrS = 2;
    ErzeugeSchlitzVorschlag(2, 0, 0);
    EXPECT_EQ(BrLst->Count(), 0);
}

// The design values of the pre-dimensioning go into the list only while its drawdown is 0.
TEST_F(GrAutoGrafik, BemessungNurOhneAbsBem)
{
    SchlitzProjekt();
    Prj.BauGr.hAbs = 4.5;
    Prj.BauGr.RwEing = 300;
    Prj.BauGr.RwArt = 4;
    DpLst->AbsBem = 0;
    DpLst->mitWeber = true;
    DpLst->ZuschlagInfo = 3;
    SetzeBemessungAusVordim();
    EXPECT_EQ(DpLst->AbsBem, 4.5);
    EXPECT_EQ(DpLst->AbsEing, 4.5);
    EXPECT_EQ(DpLst->AbsBemArt, absBemEing);
    EXPECT_EQ(DpLst->RwEing, 300);
    EXPECT_EQ(DpLst->RwBemArt, 4);
    EXPECT_FALSE(DpLst->mitWeber);
    EXPECT_EQ(DpLst->ZuschlagInfo, 0);
    Prj.BauGr.hAbs = 7;
    SetzeBemessungAusVordim();
    EXPECT_EQ(DpLst->AbsBem, 4.5);
}

// Enough data for the automatic graphic, by installation type.
TEST_F(GrAutoGrafik, VordimGrafikMoeglich)
{
    struct Fall {
        const char* Name;
        void (*Aendern)();
        bool Ergebnis;
    };
    const Fall Faelle[] = {
        {"deep wells complete", [] {}, true},
        {"only the equivalent radius", [] { Prj.BauGr.GrL = cUndef, Prj.BauGr.ErsR = 8; }, true},
        {"no pit size", [] { Prj.BauGr.GrL = cUndef; }, false},
        {"design drawdown 0", [] { Prj.BauGr.hAbs = 0; }, false},
        {"design drawdown undefined", [] { Prj.BauGr.hAbs = cUndef; }, false},
        {"no wells", [] { Prj.BrAnl.BrZ = 0; }, false},
        {"no effective diameter", [] { Prj.BrAnl.dBrWi = cUndef; }, false},
        {"single well", [] { Prj.Opt.BrT = 7; }, true},
        {"slots complete", [] { SchlitzVordim(); }, true},
        {"slots without pit length", [] { SchlitzVordim(), Prj.BauGr.GrL = cUndef, Prj.BauGr.ErsR = 8; },
         false},
        {"slots without Q", [] { SchlitzVordim(), Prj.SiAnl.Q = cUndef; }, false},
        {"slot count 0", [] { SchlitzVordim(), Prj.SiAnl.SiZ = 0; }, false},
        {"other type", [] { Prj.Opt.BrT = 5; }, false},
    };
    for (const Fall& f : Faelle) {
        TiefbrunnenVordim();
        Prj.BauGr.ErsR = cUndef;
        f.Aendern();
        EXPECT_EQ(VordimGrafikMoeglich(), f.Ergebnis) << f.Name;
    }
}

// Deep wells, pit 40 x 20: the pit at the origin, the window three times its size each way, the
// section line through the middle 10 m inside the window, points at the four corners, the wells
// spread along the distance lines, the governing point's inflow with the surcharge as the design
// flow; the window centred once and its queue processed after that.
TEST_F(GrAutoGrafik, TiefbrunnenGrube40x20)
{
    TiefbrunnenVordim();
    Prj.BauGr.zuLeP = 10;
    ASSERT_TRUE(VordimGrafikMoeglich());
    ErstelleGrafikAusVordim();

    const TRealRect R = GrLst->GetAreaRect(-1);
    EXPECT_EQ(GrLst->Count(), 4);
    EXPECT_NEAR(R.Left, 0, Tol);
    EXPECT_NEAR(R.Bottom, 0, Tol);
    EXPECT_NEAR(R.Right, 40, Tol);
    EXPECT_NEAR(R.Top, 20, Tol);
    EXPECT_EQ(KooSys->FA.x, -120);
    EXPECT_EQ(KooSys->FA.y, -60);
    EXPECT_EQ(KooSys->FB.x, 120);
    EXPECT_EQ(KooSys->FB.y, 60);

    ASSERT_EQ(SlLst->Count(), 1);
    const TSlLine* Sl = SlLst->GetSlLine(0);
    EXPECT_NEAR(Sl->P1.x, -110, Tol);
    EXPECT_NEAR(Sl->P2.x, 110, Tol);
    EXPECT_NEAR(Sl->P1.y, 10, Tol);
    EXPECT_NEAR(Sl->P2.y, 10, Tol);
    EXPECT_EQ(SlLst->AktSl, Sl);

    ASSERT_GE(DpLst->Count(), 4);
    const TVector2 Ecken[4] = {{0, 20}, {40, 20}, {40, 0}, {0, 0}};
    for (const TVector2& E : Ecken) {
        const int i = DpLst->FindePunktObj(E, 0.01);
        ASSERT_GE(i, 0) << E.x << " " << E.y;
        EXPECT_NEAR(DpLst->GetDimPnt(i)->P1.z, 4.5, Tol); // pit bottom + margin
    }
    for (int i = 0; i < DpLst->Count(); ++i)
        for (int j = i + 1; j < DpLst->Count(); ++j)
            EXPECT_GT((DpLst->GetDimPnt(i)->GetPP1() - DpLst->GetDimPnt(j)->GetPP1()).Betrag(),
                      Cfg.GrfAllg.minDPDist - 1e-9);

    EXPECT_EQ(BrLst->BrZ, 12);
    EXPECT_GT(DistLst->getLength2(), 120);
    EXPECT_NEAR(GrfOpt.BrAbstAufLinie, DistLst->getLength2() / 12, 1e-9);
    EXPECT_TRUE(istBad(dynamic_cast<TTBrLst&>(*BrLst).BrAbstsEB));

    // The governing point: no probe of the outline has a larger inflow.
    const TDimPnt* M = DpLst->GetDimPnt(DpLst->QMaxNr);
    ASSERT_NE(M, nullptr);
    TDimPnt Sonde;
    for (double d = 0; d < 120; d += 0.5) {
        const TVector3 P = GrLst->GetPos(d);
        Sonde.P1 = TVector3(P.x, P.y, 4.5);
        Sonde.BerechneQ();
        EXPECT_LE(Sonde.Q, M->Q + 1e-12) << d;
    }
    EXPECT_GT(M->Q, 0);
    EXPECT_EQ(DpLst->ZuschlagInfo & TDpLst::zuLeP, TDpLst::zuLeP);
    EXPECT_NEAR(DpLst->QBem, M->Q * 1.1, 1e-12);
    EXPECT_EQ(DpLst->AReBem, M->ErsR);
    EXPECT_EQ(DpLst->AReBemArt, areBemMax);
    EXPECT_EQ(DpLst->AbsBemArt, absBemMax);
    EXPECT_EQ(DpLst->cSohle, 0.5);

    EXPECT_EQ(Zentrieren, 1);
    EXPECT_EQ(Verarbeitet, 1);
    EXPECT_TRUE(ZentriertVorVerarbeitung);
    EXPECT_EQ(KooInfo.Sl_oben, SchnittOben(1));
    EXPECT_EQ(KooInfo.Sl_unten, SchnittUnten(20));
}

// Only an equivalent radius of 8 m: a circle of 8 m at the origin, the window +-72 m, four
// points on the circle, the section line through the origin.
TEST_F(GrAutoGrafik, NurErsatzradius)
{
    TiefbrunnenVordim();
    Prj.BauGr.GrB = cUndef;
    Prj.BauGr.ErsR = 8;
    ErstelleGrafikAusVordim();
    ASSERT_EQ(GrLst->Count(), 1);
    const auto* K = dynamic_cast<const TGrCircle*>(GrLst->Get(0));
    ASSERT_NE(K, nullptr);
    EXPECT_EQ(K->R, 8);
    EXPECT_EQ(K->GetPP1(), TVector2(0, 0));
    EXPECT_EQ(KooSys->FA.x, -72);
    EXPECT_EQ(KooSys->FB.x, 72);
    const TVector2 Auf[4] = {{8, 0}, {-8, 0}, {0, 8}, {0, -8}};
    for (const TVector2& P : Auf)
        EXPECT_GE(DpLst->FindePunktObj(P, 0.01), 0) << P.x << " " << P.y;
    EXPECT_NEAR(SlLst->GetSlLine(0)->P1.y, 0, Tol);
    EXPECT_EQ(BrLst->BrZ, 12);
}

// The plan window by the values the pre-dimensioning holds.
TEST_F(GrAutoGrafik, KoordinatenfensterAusVordim)
{
    struct Fall {
        double GrB, GrL, ErsR, Rw;
        std::uint8_t BrT;
        double a, b;
    };
    const Fall Faelle[] = {
        {20, 40, cUndef, cUndef, 1, 40, 20},
        {cUndef, 40, 0.5, cUndef, 1, 3, 3},
        {cUndef, 40, 8, cUndef, 1, 24, 24},
        {cUndef, cUndef, 12, cUndef, 1, 12, 12},
        {cUndef, cUndef, 12, 300, 7, 50, 50},
        {cUndef, cUndef, cUndef, 1234, 1, 200, 200},
        {cUndef, cUndef, cUndef, cUndef, 1, 100, 100},
    };
    for (const Fall& f : Faelle) {
        Prj.BauGr.GrB = f.GrB;
        Prj.BauGr.GrL = f.GrL;
        Prj.BauGr.ErsR = f.ErsR;
        Prj.BauGr.Rw = f.Rw;
        Prj.Opt.BrT = f.BrT;
        InitKooSys(1000, 1000 * f.b / f.a, TVector2(0, 0), TVector2(1, 1));
        SetzeKoordinatenAusVordim(1);
        EXPECT_EQ(KooSys->FA.x, -f.a) << f.ErsR << " " << f.Rw;
        EXPECT_EQ(KooSys->FB.x, f.a) << f.ErsR << " " << f.Rw;
    }
}

// Dimensioning points: a depth of exactly 0 makes none; inner pits are skipped on request; a
// point within the smallest distance of another is not added.
TEST_F(GrAutoGrafik, DimPunkteAnGruben)
{
    Rechteck(0, 0, 40, 20);
    Rechteck(10, 5, 20, 15);
    GrfOpt.DpTiefe = 0;
    ErzeugeDimPunkteAnGruben(false, false, 0);
    EXPECT_EQ(DpLst->Count(), 0);
    GrfOpt.DpTiefe = 3;
    ErzeugeDimPunkteAnGruben(false, true, 0);
    EXPECT_EQ(DpLst->Count(), 4);
    ErzeugeDimPunkteAnGruben(false, false, 0);
    EXPECT_EQ(DpLst->Count(), 8);
    FuegeDimPunktHinzu(TVector2(3, 0), 3); // 3 m from a corner, the smallest distance is 7
    EXPECT_EQ(DpLst->Count(), 8);
    FuegeDimPunktHinzu(TVector2(20, -10), 3);
    ASSERT_EQ(DpLst->Count(), 9);
    EXPECT_EQ(DpLst->Get(8)->GetLabelStr(), "9");
    EXPECT_EQ(DpLst->GetDimPnt(8)->P1.z, 3);
}

// A single well: one auxiliary circle of half the well diameter at the installation depth, no
// pit, the design values from the well's required flow.
TEST_F(GrAutoGrafik, Einzelbrunnen)
{
    TiefbrunnenVordim();
    Prj.Opt.BrT = 7;
    Prj.BrAnl.dBr = 0.6;
    Prj.BrAnl.qErf = 0.004;
    ErsetzeBrLst(7);
    ErstelleGrafikAusVordim();
    EXPECT_EQ(GrLst->Count(), 0);
    ASSERT_EQ(HlLst->Count(), 1);
    const auto* K = dynamic_cast<const TCircle*>(HlLst->Get(0));
    ASSERT_NE(K, nullptr);
    EXPECT_NEAR(K->R, 0.3, 1e-12);
    EXPECT_EQ(K->P1.z, 10);
    EXPECT_EQ(DpLst->QBem, 0.004);
    EXPECT_EQ(DpLst->QEing, 0.004);
    EXPECT_EQ(DpLst->AbsEing, 4.5);
    EXPECT_EQ(DpLst->AbsBemArt, absBemEing);
    ASSERT_EQ(SlLst->Count(), 1);
    EXPECT_NEAR(SlLst->GetSlLine(0)->P1.x, 0, Tol);
}

// Slots: the proposal of the project's count across the pit, the section line across the
// first slot, the entered design drawdown and a radius of influence.
TEST_F(GrAutoGrafik, SchlitzeAusVordim)
{
    SchlitzVordim();
    ErstelleGrafikAusVordim();
    ASSERT_EQ(BrLst->Count(), 3);
    ErwarteSchlitz(0, {0, 9}, {20, 9});
    ErwarteSchlitz(2, {0, 1}, {20, 1});
    EXPECT_EQ(Si(0)->P1.z, 6);
    EXPECT_EQ(DpLst->Count(), 0);
    ASSERT_EQ(SlLst->Count(), 1);
    EXPECT_NEAR(SlLst->GetSlLine(0)->P1.x, 10, Tol);
    EXPECT_NEAR(SlLst->GetSlLine(0)->P1.y, KooSys->FA.y + 10, 0.5);
    EXPECT_EQ(DpLst->AbsBem, 4.5);
    EXPECT_EQ(DpLst->AbsBemArt, absBemEing);
    EXPECT_TRUE(notBad(DpLst->RwBem));
    EXPECT_GT(DpLst->RwBem, 0);
}

// Undefined, zero, negative and huge pre-dimensioning values, many wells, no slots, a degenerate
// pit: the build ends, and no number of the plan is NaN or infinite.
TEST_F(GrAutoGrafik, SchlechteVordimWerte)
{
    struct Fall {
        const char* Name;
        void (*Aendern)();
    };
    const Fall Faelle[] = {
        {"undefined size", [] { Prj.BauGr.GrB = Prj.BauGr.GrL = cUndef; }},
        {"zero size", [] { Prj.BauGr.GrB = 0; }},
        {"negative size", [] { Prj.BauGr.GrB = -20; }},
        {"huge size", [] { Prj.BauGr.GrL = 1e12; }},
        {"infinite size", [] { Prj.BauGr.GrL = std::numeric_limits<double>::infinity(); }},
        {"999 wells", [] { Prj.BrAnl.BrZ = 999; }},
        {"undefined margin", [] { Prj.BauGr.cSohle = cUndef; }},
        {"negative radius", [] { Prj.BauGr.GrB = cUndef, Prj.BauGr.ErsR = -3; }},
        {"slots without count", [] { SchlitzVordim(), Prj.SiAnl.SiZ = 0; }},
        {"slots in a pit of no height", [] { SchlitzVordim(), Prj.BauGr.GrB = 0; }},
        {"slots in a huge pit", [] { SchlitzVordim(), Prj.BauGr.GrL = 1e9, Prj.SiAnl.SiZ = 65535; }},
        {"many slots", [] { SchlitzVordim(), Prj.SiAnl.SiZ = 500; }},
        {"slots with undefined width", [] { SchlitzVordim(), Prj.SiAnl.BrS = cUndef; }},
        {"single well without diameter", [] { Prj.Opt.BrT = 7, Prj.BrAnl.dBr = cUndef; }},
    };
    for (const Fall& f : Faelle) {
        ResetGrafikListen();
        GrubenManager.Clear();
        TiefbrunnenVordim();
        f.Aendern();
        ErsetzeBrLst(Prj.Opt.BrT);
        ErstelleGrafikAusVordim();
        for (int i = 0; i < BrLst->Count(); ++i)
            if (const auto* s = BrLst->GetSiSchl(i)) {
                EXPECT_TRUE(Sauber(s->P1.x) && Sauber(s->P2.y)) << f.Name;
                EXPECT_GE(s->getLength3(), Cfg.Konst.cSiMinLen) << f.Name;
            }
        for (int i = 0; i < DpLst->Count(); ++i)
            EXPECT_TRUE(Sauber(DpLst->GetDimPnt(i)->P1.x) && Sauber(DpLst->GetDimPnt(i)->P1.z)) << f.Name;
        EXPECT_TRUE(Sauber(KooSys->FA.x) && Sauber(KooSys->FB.y)) << f.Name;
        EXPECT_TRUE(Sauber(DpLst->QBem)) << f.Name;
    }
}
