// The rules of "Einstellung der Tiefen" without the form: the check of OK, the page "absolut"
// (all pit lines, wells, slots, points), dimensioning points at the pit depth under them (lines,
// arcs, circles), the page "relativ" in depths and NN heights, and large or empty lists.
#include "grTiefen.h"

#include "../model/grSzeneTestHilfe.h"
#include "grAbsenk.h"
#include "grGruben.h"
#include "grKooSys.h"
#include "plPrompt.h"

#include <gtest/gtest.h>

namespace {

// Plan window (0, 0)-(100, 100) on 1000 x 1000 pixels, catch radius 8 pixels; a rectangular pit
// (10, 10)-(50, 30) at depth 5, wells at 8, window requests recorded.
class GrTiefen : public GrObjTest {
  protected:
    void SetUp() override
    {
        GrObjTest::SetUp();
        InitKooSys(1000, 1000, TVector2(0, 0), TVector2(100, 100));
        GrfOpt.Fangradius = 8;
        Prj.GwL.TSp = 2;
        Prj.GwL.OkG = 100;
        Scene().Fenster.Nachricht = [this](TFensterCode c, std::intptr_t p, bool Senden) {
            Nachrichten.push_back({c, static_cast<int>(p), Senden});
        };
    }
    static void Grube()
    {
        Linie<TGrLine>(*GrLst, 10, 10, 50, 10, 5);
        Linie<TGrLine>(*GrLst, 50, 10, 50, 30, 5);
        Linie<TGrLine>(*GrLst, 50, 30, 10, 30, 5);
        Linie<TGrLine>(*GrLst, 10, 30, 10, 10, 5);
        GrubenManager.Init(GrLst.get());
    }
    struct Nachricht {
        int Code, Param;
        bool Senden;
        bool operator==(const Nachricht&) const = default;
    };
    std::vector<Nachricht> Nachrichten;
    TScriptedPrompt FPrompt;
    TPromptGuard FGuard{FPrompt};
};

TEST_F(GrTiefen, PruefeEingabenTabelle)
{
    struct Fall {
        double Br, Gr, Soll;
        bool mitSoll;
        int erwartet;
    };
    // TSp 2: the ground surface lies at the depth -2.
    const Fall faelle[] = {
        {8, 5, 6, true, 0},      // fine
        {6, 5, 6, true, 3},      // well not below the drawdown: the well field
        {5, 5, 3, true, 3},      // well not below the pit
        {8, -3, 6, true, 1},     // pit above the ground surface
        {8, -2, 6, true, 0},     // pit at the ground surface
        {8, cUndef, 6, true, 1}, // pit empty
        {8, 5, 0, true, 2},      // drawdown 0 (an empty field without NN)
        {8, 5, cUndef, true, 2}, // drawdown empty
        {0, 5, 6, true, 3},      // well 0
        {cUndef, cUndef, cUndef, true, 3},
        {8, 5, cUndef, false, 0}, // slots: an undefined drawdown cannot be corrected here
        {8, 5, 9, false, 3},      // slots: a defined one is still checked
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TTiefen::PruefeEingaben(f.Br, f.Gr, f.Soll, 2, f.mitSoll), f.erwartet)
            << f.Br << " " << f.Gr << " " << f.Soll;
    // Without a rest-water depth the ground surface is unknown: not checked.
    EXPECT_EQ(TTiefen::PruefeEingaben(8, -30, 6, cUndef), 0);
}

TEST_F(GrTiefen, AbsolutAlleLinienBrunnenPunkte)
{
    Grube();
    Linie<THlLine>(*HlLst, 0, 0, 5, 5, 1);
    Punkt<TBrPnt>(*BrLst, 5, 5, 8, "1");
    Punkt<TBrPnt>(*BrLst, 55, 35, 9, "2");
    Punkt<TDimPnt>(*DpLst, 20, 20, 3, "1");
    Punkt<TDimPnt>(*DpLst, 30, 20, 4, "2");
    TTiefen T;
    T.A = {6, 10, 7, 0.5, true, true, true, false, true, false};
    T.UebernehmeAbsolut();
    EXPECT_TRUE(T.FChanged);
    for (int i = 0; i < GrLst->Count(); ++i) {
        const auto* l = dynamic_cast<TLine*>(GrLst->Get(i));
        EXPECT_EQ(l->P1.z, 6);
        EXPECT_EQ(l->P2.z, 6);
    }
    EXPECT_EQ(GrubenManager.getTiefe(0), 6) << "the pit manager follows its lines";
    EXPECT_EQ(dynamic_cast<TLine*>(HlLst->Get(0))->P1.z, 0.5);
    EXPECT_EQ(BrLst->GetBrPnt(0)->P1.z, 10);
    EXPECT_EQ(BrLst->GetBrPnt(1)->P1.z, 10);
    EXPECT_EQ(BrLst->mEff, 10) << "free aquifer: mEff is the depth";
    EXPECT_EQ(DpLst->GetDimPnt(0)->P1.z, 7);
    EXPECT_EQ(DpLst->AbsBem, 7);
    EXPECT_EQ(GrfOpt.GrTiefe, 6);
    EXPECT_EQ(GrfOpt.BrTiefe, 10);
    EXPECT_EQ(GrfOpt.DpTiefe, 7);
    EXPECT_EQ(GrfOpt.HlTiefe, 0.5);
    EXPECT_FALSE(GrfOpt.DpTiefeWieGrube);

    // The same again: nothing changes.
    TTiefen U;
    U.A = T.A;
    U.UebernehmeAbsolut();
    EXPECT_FALSE(U.FChanged);
}

TEST_F(GrTiefen, DimPunkteWieGrubeLinieBogenKreis)
{
    // A pit of a line from (10, 10) at 4 to (50, 10) at 6, an arc and a circle.
    auto* l = Linie<TGrLine>(*GrLst, 10, 10, 50, 10, 4);
    l->P2.z = 6;
    auto a = std::make_unique<TGrArc>();
    a->Init(TVector3(60, 10, 5), TVector3(80, 30, 5)); // quarter about (60, 30) or (80, 10)
    TArc* bogen = a.get();
    GrLst->Insert(std::move(a));
    auto k = std::make_unique<TGrCircle>();
    k->Init(TVector3(30, 70, 7), 10);
    GrLst->Insert(std::move(k));
    DpLst->cSohle = 0.5;
    // On the line a quarter of the way (depth 4.5), at the middle of the arc, on the circle,
    // away from every line.
    const TVector3 mitteBogen = bogen->GetPos(bogen->getLength3() / 2);
    auto* p1 = Punkt<TDimPnt>(*DpLst, 20, 10, 1, "1");
    auto* p2 = Punkt<TDimPnt>(*DpLst, mitteBogen.x, mitteBogen.y, 2, "2");
    auto* p3 = Punkt<TDimPnt>(*DpLst, 40, 70, 3, "3");
    auto* p4 = Punkt<TDimPnt>(*DpLst, 30, 50, 9, "4");
    auto* p5 = Punkt<TDimPnt>(*DpLst, 20, 10.5, 1, "5"); // 5 pixels beside the line in the plan
    for (int Runde = 0; Runde < 2; ++Runde) {
        TTiefen T;
        T.SetzeDpWieGrube();
        EXPECT_EQ(T.FChanged, Runde == 0) << "applied again, no point goes deeper";
        EXPECT_NEAR(p1->P1.z, 4.5 + 0.5, 1e-9);
        EXPECT_NEAR(p2->P1.z, 5 + 0.5, 1e-9) << "an arc gives its depth at the point";
        EXPECT_NEAR(p3->P1.z, 7 + 0.5, 1e-9);
        EXPECT_EQ(p4->P1.z, 9) << "no pit line under it: the depth is kept";
        EXPECT_NEAR(p5->P1.z, 4.5 + 0.5, 1e-3) << "within the catch radius of the plan";
    }
    // From the section view (another scale): the plan's pixels still decide.
    p5->P1.z = 1;
    SetSchnittKoo(TVector2(0, 0), TVector2(20, 20));
    {
        TTiefen T;
        T.SetzeDpWieGrube();
    }
    EXPECT_NEAR(p5->P1.z, 4.5 + 0.5, 1e-3);
    EXPECT_EQ(KooSys, KooSysSchnitt) << "the section's system is in use again";
    SetAufsichtKoo();
    // A sloping arc: the depth follows the position along it.
    bogen->P2.z = 9;
    TTiefen T;
    T.SetzeDpWieGrube();
    EXPECT_NEAR(p2->P1.z, 7 + 0.5, 1e-6);
    EXPECT_NEAR(GrubenTiefeBei(*GrLst, bogen->P1.x, bogen->P1.y), 5, 1e-9);
    EXPECT_NEAR(GrubenTiefeBei(*GrLst, bogen->P2.x, bogen->P2.y), 9, 1e-9);
    EXPECT_TRUE(istBad(GrubenTiefeBei(*GrLst, cUndef, 3)));
}

TEST_F(GrTiefen, RelativInTiefenUndNN)
{
    Grube();
    Punkt<TBrPnt>(*BrLst, 5, 5, 8, "1");
    Punkt<TDimPnt>(*DpLst, 20, 20, 3, "1");
    Punkt<TKPnt>(*KpLst, 70, 70, 2, "1");
    DpLst->AbsBem = 3;
    GrfOpt.DpTiefe = cUndef;
    struct Fall {
        double dz;
        bool nn;
        double br; // the well's depth afterwards
    };
    const Fall faelle[] = {
        {1, true, 7}, {1, false, 8}, {-2, false, 6}, {0.0005, false, 6}, {cUndef, true, 6}};
    for (const Fall& f : faelle) {
        TTiefen T;
        GrfState.Geaendert = false;
        T.UebernehmeRelativ({f.dz, false, true, false, false}, f.nn);
        EXPECT_EQ(BrLst->GetBrPnt(0)->P1.z, f.br) << f.dz << " " << f.nn;
        EXPECT_EQ(T.FChanged, GrfState.Geaendert);
    }
    EXPECT_EQ(GrfOpt.BrTiefe, 6) << "8 - 1 + 1 - 2";

    // All kinds: the pit manager and the defaults follow, an undefined default stays undefined.
    TTiefen T;
    T.UebernehmeRelativ({0.5, true, false, true, true}, false);
    EXPECT_TRUE(T.FChanged);
    EXPECT_EQ(dynamic_cast<TLine*>(GrLst->Get(2))->P2.z, 5.5);
    EXPECT_EQ(GrubenManager.getTiefe(0), 5.5);
    EXPECT_EQ(GrfOpt.GrTiefe, 4.5);
    EXPECT_EQ(DpLst->GetDimPnt(0)->P1.z, 3.5);
    EXPECT_EQ(DpLst->AbsBem, 3.5);
    EXPECT_TRUE(istBad(GrfOpt.DpTiefe));
    EXPECT_EQ(KpLst->GetKPnt(0)->P1.z, 2.5);
    // No kind ticked: nothing.
    TTiefen U;
    U.UebernehmeRelativ({3, false, false, false, false}, false);
    EXPECT_FALSE(U.FChanged);
}

TEST_F(GrTiefen, SchlitzeUebergangWirdGespannt)
{
    Prj.Opt.BrT = 4;
    Prj.GwL.GwT = 3;
    Prj.GwL.TSt = 20;
    Prj.GwL.kd.m = 15;
    Prj.GwL.ku.m = 3;
    ErsetzeBrLst(4);
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(0, 0, 8), TVector3(10, 0, 8), "1");
    BrLst->Insert(std::move(s));
    TTiefen T;
    T.A.BrTiefe = 12;
    T.A.TiefeBr = true;
    T.UebernehmeAbsolut();
    EXPECT_TRUE(T.FChanged);
    EXPECT_EQ(BrLst->GetSiSchl(0)->P1.z, 12);
    EXPECT_EQ(BrLst->mEff, 9) << "confined: depth minus the cover";
    EXPECT_EQ(Prj.GwL.GwT, 2);
    EXPECT_EQ(FPrompt.Shown, std::vector<std::string>{"Info: " + cUebergangText});
    EXPECT_EQ(cUebergangText,
              "Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich.");
    EXPECT_EQ(Nachrichten, (std::vector<Nachricht>{{fcStatusZeile, 9, false}})) << "posted, not sent";
    EXPECT_EQ(GrfOpt.BrTiefe, 12);

    // Slots down to the aquiclude keep the transition type.
    Prj.GwL.GwT = 3;
    FPrompt.Shown.clear();
    TTiefen U;
    U.A.BrTiefe = 20;
    U.UebernehmeAbsolut();
    EXPECT_EQ(Prj.GwL.GwT, 3);
    EXPECT_TRUE(FPrompt.Shown.empty());
}

TEST_F(GrTiefen, LeereUndGrosseListen)
{
    // Empty lists: nothing to do, nothing breaks.
    TTiefen T;
    T.A = {6, 10, 7, 0.5, true, true, true, true, true, true};
    T.SetzeDpWieGrube();
    T.SetzeBrTiefe();
    T.SetzeDpTiefe();
    T.SetzeLinienTiefe(*GrLst, 6, true);
    EXPECT_FALSE(T.FChanged);
    T.UebernehmeRelativ({1, true, true, true, true}, true);

    // 10 000 wells and points: one depth for all.
    for (int i = 0; i < 10000; ++i) {
        Punkt<TBrPnt>(*BrLst, i % 100, i / 100, 8, "");
        Punkt<TDimPnt>(*DpLst, i % 100, i / 100, 3, "");
    }
    TTiefen U;
    U.A.BrTiefe = 11;
    U.SetzeBrTiefe();
    U.A.SollAbs = 4;
    U.SetzeDpTiefe();
    EXPECT_TRUE(U.FChanged);
    EXPECT_EQ(BrLst->getMaxTiefe(), 11);
    EXPECT_TRUE(BrLst->TiefeGleich());
    EXPECT_TRUE(DpLst->TiefeGleich());
    EXPECT_EQ(DpLst->GetDimPnt(9999)->P1.z, 4);
}

} // namespace
