// Section lines: alignment, control points, the reference lines of the vertical section with
// their texts, the lowered water level along the line (steady and over time), and the depth
// caption by installation type.
#include "grRechenTestHilfe.h"

#include "grKooSys.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using GrSchnittLinie = GrRechenTest;

std::unique_ptr<TSlLine> Linie(TVector2 A, TVector2 B)
{
    auto s = std::make_unique<TSlLine>();
    s->Init(TVector3(A.x, A.y, 0), TVector3(B.x, B.y, 0));
    return s;
}

std::vector<std::string> Texte(const TGraphicLst& L)
{
    std::vector<std::string> t;
    for (int i = 0; i < L.Count(); ++i)
        t.push_back(L.Get(i)->GetLabelStr());
    return t;
}

TEST_F(GrSchnittLinie, Ausrichten)
{
    auto s = Linie({10, 3}, {0, 5}); // drawn from east to west
    s->Turned = true;
    s->Ausrichten();
    EXPECT_EQ(s->GetPP1(), TVector2(0, 5));
    EXPECT_EQ(s->GetPP2(), TVector2(10, 3));
    EXPECT_FALSE(s->Turned);
    auto v = Linie({2, 9}, {2, 1}); // north to south
    v->Ausrichten();
    EXPECT_EQ(v->GetPP1(), TVector2(2, 1));
    auto o = Linie({0, 0}, {4, 0});
    o->Ausrichten();
    EXPECT_EQ(o->GetPP1(), TVector2(0, 0));
}

TEST_F(GrSchnittLinie, NameAnBeidenEnden)
{
    InitKooSys(400, 300, TVector2(0, 0), TVector2(40, 30)); // 10 pixels per metre
    GrfOpt.Nummern[lySlLinie] = true;
    GrfOpt.SysFont.Size = 9; // characters 6, texts 15 pixels on the recording canvas
    auto lagen = [](TSlLine& s) {
        TPlRecCanvas c;
        s.Draw(c);
        std::vector<std::pair<int, int>> p;
        for (const TPlCanvasOp* op : c.OfKind(opTextOut))
            p.emplace_back(op->Pts[0].X, op->Pts[0].Y);
        return p;
    };
    // Horizontal: ending 5 pixels left of P1 and starting 5 pixels right of P2, centred in y on
    // half the height of "Ä" (7).
    auto h = Linie({10, 10}, {30, 10});
    h->SetLabelStr("1");
    EXPECT_EQ(lagen(*h), (std::vector<std::pair<int, int>>{{100 - 6 - 5, 200 - 7}, {300 + 5, 200 - 7}}));
    // Otherwise centred beyond each end at twice the world length of font size + 2 pixels (1.1 m).
    auto v = Linie({10, 5}, {10, 25});
    v->SetLabelStr("1");
    EXPECT_EQ(lagen(*v), (std::vector<std::pair<int, int>>{{100 - 3, 272 - 7}, {100 - 3, 28 - 7}}));
    GrfOpt.Nummern[lySlLinie] = false;
    EXPECT_TRUE(lagen(*v).empty());
}

TEST_F(GrSchnittLinie, Kontrollpunkte)
{
    Brunnen(5, 0);
    auto s = Linie({0, 0}, {25, 0});
    s->ErzeugeKPnts(10);
    ASSERT_EQ(s->KPntLst->Count(), 3);
    EXPECT_EQ(Texte(*s->KPntLst), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_NEAR(dynamic_cast<TKPnt*>(s->KPntLst->Get(2))->P1.x, 20, 1e-12);

    TGraphicLst Hor, Vert;
    s->KPntAbst = 10;
    s->InitSchnittLinien(Hor, Vert, 3);
    ASSERT_EQ(Vert.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* t = dynamic_cast<TTxtLinie*>(Vert.Get(i));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->P1.x, 10.0 * i);
        EXPECT_EQ(t->P2.x, 10.0 * i);
        EXPECT_EQ(t->P1.y, -1) << "from the ground";
        EXPECT_EQ(t->P2.y, 8) << "to the wells' depth (no aquiclude)";
        EXPECT_EQ(t->GetLabelStr(), std::to_string(i + 1));
    }
}

struct TRefFall {
    const char* Name;
    double TSp, TSt, BrTiefe;
    std::vector<std::string> Texte;
};

TEST_F(GrSchnittLinie, Bezugslinien)
{
    Brunnen(5, 0);
    auto s = Linie({0, 0}, {25, 0});
    const TRefFall Faelle[] = {
        {"Ruhewasser 0,1 unter Gelaende",
         0.1,
         cUndef,
         8,
         {"OkG   -0,10 / Grundwasser    0,00", "Bemessungsabsenkung    3,00", "Brunnentiefe    8,00"}},
        {"Ruhewasser 2,0 unter Gelaende",
         2.0,
         cUndef,
         8,
         {"OkG   -2,00", "Grundwasser    0,00", "Bemessungsabsenkung    3,00", "Brunnentiefe    8,00"}},
        {"Brunnen 0,3 ueber dem Stauer",
         2.0,
         8.3,
         8,
         {"OkG   -2,00", "Grundwasser    0,00", "Bemessungsabsenkung    3,00",
          "Brunnentiefe    8,00 / Wasserstauer    8,30"}},
        {"Brunnen 0,6 ueber dem Stauer",
         2.0,
         8.6,
         8,
         {"OkG   -2,00", "Grundwasser    0,00", "Bemessungsabsenkung    3,00", "Brunnentiefe    8,00",
          "Wasserstauer    8,60"}},
    };
    for (const TRefFall& f : Faelle) {
        Prj.GwL.TSp = f.TSp;
        Prj.GwL.TSt = f.TSt;
        dynamic_cast<TBrPnt*>(BrLst->Get(0))->P1.z = f.BrTiefe;
        TGraphicLst Hor, Vert;
        s->InitSchnittLinien(Hor, Vert, 3);
        EXPECT_EQ(Texte(Hor), f.Texte) << f.Name;
        for (int i = 0; i < Hor.Count(); ++i)
            EXPECT_EQ(dynamic_cast<TTxtLinie*>(Hor.Get(i))->P2.x, 25) << f.Name;
    }
    // The label offsets: the ground line (6, 2) and what follows keeps y 2; the aquiclude 8.
    TGraphicLst Hor, Vert;
    s->InitSchnittLinien(Hor, Vert, 3);
    EXPECT_EQ(Hor.Get(0)->GetLabelPos(), (TPlPoint{6, 2}));
    EXPECT_EQ(Hor.Get(4)->GetLabelPos(), (TPlPoint{6, 8}));
    EXPECT_EQ(dynamic_cast<TTxtLinie*>(Hor.Get(4))->Farbe, Cfg.Farben.TSt);
}

TEST_F(GrSchnittLinie, BezugslinienGespanntUndMitHoehen)
{
    // Confined aquifer: the impermeable layer (without text when it lies within 0.5 of the
    // design drawdown) and the relief depth.
    Prj.GwL.GwT = 2;
    Prj.GwL.TSp = 2;
    Prj.GwL.ku.m = 3.2;
    Brunnen(5, 0);
    auto s = Linie({0, 0}, {25, 0});
    TGraphicLst Hor, Vert;
    s->InitSchnittLinien(Hor, Vert, 3);
    EXPECT_EQ(Texte(Hor), (std::vector<std::string>{"OkG   -2,00", "Grundwasser    0,00", "",
                                                    "Entspannungstiefe    3,00", "Brunnentiefe    8,00"}));
    // Heights: ground 100, rest water 98; no aquiclude: the control-point lines end at the
    // level of the deepest well (98 - 8 = 90).
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    Prj.GwL.GwT = 1;
    s->ErzeugeKPnts(10);
    s->InitSchnittLinien(Hor, Vert, 3);
    ASSERT_EQ(Vert.Count(), 3);
    EXPECT_EQ(dynamic_cast<TTxtLinie*>(Vert.Get(0))->P1.y, 100);
    EXPECT_EQ(dynamic_cast<TTxtLinie*>(Vert.Get(0))->P2.y, 90);
    EXPECT_EQ(Hor.Get(0)->GetLabelStr(), "OkG  100,00");
}

TEST_F(GrSchnittLinie, BrunnenTiefeText)
{
    const std::pair<int, const char*> Faelle[] = {{1, "Brunnentiefe "}, {2, "Brunnentiefe "},
                                                  {7, "Brunnentiefe "}, {3, "Spülfiltertiefe "},
                                                  {4, "Schlitztiefe "}, {5, "tiefe "}};
    for (const auto& [BrT, Text] : Faelle) {
        Prj.Opt.BrT = static_cast<std::uint8_t>(BrT);
        EXPECT_EQ(BrunnenTiefeText(), Text) << BrT;
    }
}

// The days for which the lowered water level along the line is drawn.
std::set<double> GezeichneteTage(TSlLine& s)
{
    std::set<double> Tage;
    AbsenkFuncZeit = [&Tage](const TVector2&, double t) {
        Tage.insert(t);
        return 2.0;
    };
    TPlRecCanvas c;
    s.ZeichneSchnittlinie(c);
    return Tage;
}

TEST_F(GrSchnittLinie, AbsenkungLangsDerLinie)
{
    auto s = Linie({0, 0}, {25, 0});
    InitKooSys(100, 50, TVector2(0, -1), TVector2(25, 10));
    KooSys = KooSysAufsicht;
    Brunnen(5, 0);

    // No design flow in a well project: nothing.
    AbsenkFuncStat = [](const TVector2& P) { return P.x < 10 ? 2.0 : cUndef; };
    TPlRecCanvas leer;
    s->ZeichneSchnittlinie(leer);
    EXPECT_TRUE(leer.Ops.empty());

    // Steady: one curve over the defined part, from column 0.
    DpLst->QBem = 0.01;
    TPlRecCanvas c;
    s->ZeichneSchnittlinie(c);
    const auto linien = c.OfKind(opLine);
    ASSERT_FALSE(linien.empty());
    EXPECT_EQ(linien.front()->Pts[0].X, 0);
    EXPECT_EQ(linien.front()->Pts[0].Y, yPix(2));
    EXPECT_LT(linien.back()->Pts[1].X, xPix(10) + 1);

    // Over time: days 1, 3, ..., 19; a step that is not positive draws one curve; at most 200.
    SlLst->SlZeitlich = true;
    SlLst->StartTag = 1;
    SlLst->EndTag = 20;
    SlLst->DeltaTag = 2;
    EXPECT_EQ(GezeichneteTage(*s), (std::set<double>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
    for (double d : {0.0, -3.0, cUndef}) {
        SlLst->DeltaTag = d;
        EXPECT_EQ(GezeichneteTage(*s), (std::set<double>{1})) << d;
    }
    SlLst->DeltaTag = 1e-9;
    EXPECT_EQ(GezeichneteTage(*s).size(), 200u);
    SlLst->StartTag = 30;
    SlLst->DeltaTag = 1;
    EXPECT_TRUE(GezeichneteTage(*s).empty()) << "start after the end";
}

TEST_F(GrSchnittLinie, BalkenVonBrunnenUndSchlitz)
{
    // Section coordinates: x 0..40 m on 400 pixels, depth -5..25 m downwards on 300 pixels.
    InitKooSys(400, 300, TVector2(0, 25), TVector2(40, -5));
    Prj.BrAnl.dBr = 0.6;
    Cfg.Farben.SlLinieA = 444;
    TBrPnt b;
    b.Init(TVector3(0, 0, 8), "7");
    TCutBrLine bar;
    bar.Init(TVector3(10, -1, 0), TVector3(10, 8, 0));
    bar.BrPtr = &b;
    auto Rechtecke = [](TGraphicObj& o) {
        TPlRecCanvas c;
        o.Draw(c);
        std::vector<TPlRect> r;
        for (const TPlCanvasOp* op : c.OfKind(opRectangle))
            r.push_back(op->Rect);
        return std::make_pair(r, c.OfKind(opTextOut).size());
    };
    // Drawdown 5: the well from its top to the water, then from the water to the installation
    // depth 8; 0.3 m either side (3 pixels).
    b.Absenk = 5;
    auto [r, texte] = Rechtecke(bar);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], (TPlRect{97, yPix(-1), 104, yPix(5)}));
    EXPECT_EQ(r[1], (TPlRect{97, yPix(5), 104, yPix(8)}));
    EXPECT_EQ(texte, 1u) << "the well's label above the bar";
    // No drawdown: split at the installation depth, the lower part has no height.
    b.Absenk = cUndef;
    r = Rechtecke(bar).first;
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].Height(), 0);
    // Over time: split at the drawdown of the map's day.
    SlLst->SlZeitlich = true;
    b.AbsZeit = 3;
    EXPECT_EQ(Rechtecke(bar).first[0].Bottom, yPix(3));
    // Wellpoints: a plain line.
    Prj.Opt.BrT = 3;
    TPlRecCanvas c;
    bar.Draw(c);
    EXPECT_TRUE(c.OfKind(opRectangle).empty());
    EXPECT_EQ(c.OfKind(opLine).size(), 1u);

    // A slot without drawdown: the dry (hatched) part reaches down to the foot.
    Prj.Opt.BrT = 4;
    TSiLine s;
    s.Init(TVector3(0, 0, 6), TVector3(10, 0, 6), "S1");
    s.BrS = 0.8;
    TCutSiLine sb;
    sb.Init(20, 6, &s);
    EXPECT_EQ(sb.P1.y, -1);
    EXPECT_EQ(sb.P2.y, 6);
    EXPECT_EQ(sb.GetLabelStr(), "S1");
    auto [rs, ts] = Rechtecke(sb);
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_EQ(rs[0], (TPlRect{196, yPix(-1), 204, yPix(6)}));
    EXPECT_EQ(rs[1].Height(), 0);
    s.Absenk = 2;
    rs = Rechtecke(sb).first;
    EXPECT_EQ(rs[0].Bottom, yPix(2));
    EXPECT_EQ(rs[1], (TPlRect{196, yPix(2), 204, yPix(6)}));
}

} // namespace
