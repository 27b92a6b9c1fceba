// The global recalculation's three branches, the traffic light, whether a drawdown check is
// possible, moving and rotating the drawing and the type tests.
#include "grAbsenk.h"
#include "grGrubenTestHilfe.h"
#include "grRechenTestHilfe.h"
#include "grZeichne.h"
#include "plRecCanvas.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

struct TAmpelStand {
    int Bild = 0;
    std::string Hint;
    int Tag = 0;
    int Aufrufe = 0;
};

class NeuBerechnenTest : public EinBrunnenTest {
  protected:
    TAmpelStand Ampel;

    void SetUp() override
    {
        EinBrunnenTest::SetUp();
        Ampel = {};
        Scene().AmpelKnopf = [this](int b, const std::string& h, int t) {
            Ampel = {b, h, t, Ampel.Aufrufe + 1};
        };
        DpLst->RwBemArt = 4;
        DpLst->RwEing = 100;
    }
};

} // namespace

TEST_F(NeuBerechnenTest, AmpelLeereZeichnung)
{
    EXPECT_TRUE(GrafikLeer());
    EXPECT_FALSE(AbsenkungBerechenbar());
    EXPECT_FALSE(GrfState.AbsBerechenbar);
    AktualisiereAmpel();
    EXPECT_EQ(Ampel.Bild, 31);
    EXPECT_EQ(Ampel.Hint, "Absenkung nicht ausreichend?");
    EXPECT_EQ(Ampel.Tag, -1);
    // Ok for wells needs all three checks.
    SetzeAmpel(true, true, true);
    EXPECT_EQ(Ampel.Bild, 33);
    EXPECT_EQ(Ampel.Hint, "Absenkung vermutlich ausreichend");
    EXPECT_EQ(Ampel.Tag, 1);
    SetzeAmpel(true, false, true);
    EXPECT_EQ(Ampel.Bild, 31);
    // Slots: the wells' check and the border, or the wells alone for incomplete slots with a pit.
    Prj.Opt.BrT = 4;
    SetzeAmpel(true, false, true);
    EXPECT_EQ(Ampel.Bild, 33);
    SetzeAmpel(true, true, false);
    EXPECT_EQ(Ampel.Bild, 31);
    // Other types: never ok. Without a button nothing is set.
    Prj.Opt.BrT = 7;
    SetzeAmpel(true, true, true);
    EXPECT_EQ(Ampel.Bild, 31);
    Scene().AmpelKnopf = nullptr;
    const int n = Ampel.Aufrufe;
    SetzeAmpel(true, true, true);
    AktualisiereAmpel();
    EXPECT_EQ(Ampel.Aufrufe, n);
}

TEST_F(NeuBerechnenTest, ZweigBOhnePunkteOhneEingabe)
{
    Brunnen(0, 0, 10);
    DpLst->QBem = 0.3;
    DpLst->QMax = 0.4;
    DpLst->QMittel = 0.2;
    DpLst->QBem0 = 0.1;
    DpLst->QMaxNr = 3;
    DpLst->QPktNr = 2;
    GrafikNeuBerechnen(true);
    EXPECT_EQ(DpLst->QMax, 0);
    // The point list's own recalculation leaves the mean of no points undefined.
    EXPECT_TRUE(istBad(DpLst->QMittel));
    EXPECT_EQ(DpLst->QBem0, 0);
    EXPECT_EQ(DpLst->QBem, 0);
    EXPECT_EQ(DpLst->QMaxNr, 0);
    EXPECT_EQ(DpLst->QPktNr, 0);
    EXPECT_FALSE(GrfState.AbsBerechenbar);
    EXPECT_EQ(Ampel.Bild, 31);
    // An entered design flow stays.
    DpLst->QBemArt = qBemEing;
    DpLst->QEing = 0.3;
    DpLst->QBem = 0.3;
    GrafikNeuBerechnen(true);
    EXPECT_EQ(DpLst->QBem, 0.3);
}

TEST_F(NeuBerechnenTest, ZweigBErsatzradiusMitAnzeige)
{
    Brunnen(0, 0, 10);
    Brunnen(20, 0, 10);
    TDimPnt* p = DimPnt(10, 10);
    DimPnt(10, 0);
    WaehleAbsenkFunktionen();
    GrafikNeuBerechnen(true);
    ASSERT_NEAR(p->ErsR, std::sqrt(200.0), 1e-9);
    EXPECT_TRUE(DpLst->QBem > 0);
    EXPECT_TRUE(GrfState.AbsBerechenbar);
    // Nothing changed: false.
    EXPECT_FALSE(GrafikNeuBerechnen(true));
    // A point's substitute radius 0.002 off before the recalculation: it changes by 0.002.
    p->ErsR += 0.002;
    EXPECT_TRUE(GrafikNeuBerechnen(true));
    p->ErsR += 0.002;
    EXPECT_FALSE(GrafikNeuBerechnen(false));
    p->ErsR += 0.0005;
    EXPECT_FALSE(GrafikNeuBerechnen(true));
    // The points and wells were updated: the drawdown at the points from the water-level function.
    EXPECT_NEAR(p->Absenk, AbsFreiStat(p->GetPP1()), 1e-12);
    // The colour ranges are made when there are none.
    EXPECT_EQ(WkRLst.Count(), 16);
}

TEST_F(NeuBerechnenTest, Typ7NimmtDieEingegebenenWerte)
{
    Prj.Opt.BrT = 7;
    Prj.BrAnl.qErf = 0.004;
    Prj.BauGr.hAbs = 2;
    Prj.BrAnl.dBr = 0.6;
    DpLst->QBem = 0;
    DpLst->AbsBem = 0;
    Brunnen(0, 0, 10);
    EXPECT_TRUE(GrafikNeuBerechnen(true));
    EXPECT_EQ(DpLst->QBem, 0.004);
    EXPECT_EQ(DpLst->QEing, 0.004);
    EXPECT_EQ(DpLst->AbsBem, 2);
    EXPECT_EQ(DpLst->AbsBemArt, absBemEing);
    EXPECT_DOUBLE_EQ(DpLst->AReBem, 0.3);
    EXPECT_EQ(DpLst->RwBem, 100);
    // With dimensioning points the same branch, and the points are recalculated.
    TDimPnt* d = DimPnt(10, 0);
    EXPECT_TRUE(GrafikNeuBerechnen(true));
    EXPECT_NEAR(d->ErsR, 10, 1e-9);
    EXPECT_EQ(Ampel.Bild, 31); // type 7 never shows ok
}

TEST_F(NeuBerechnenTest, ZweigCSchlitze)
{
    SchlitzProjekt();
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(0, 0, 20), TVector3(20, 0, 20), "1");
    BrLst->Insert(std::move(s));
    WaehleAbsenkFunktionen();
    EXPECT_TRUE(GrafikNeuBerechnen(true));
    // The entered radius of influence; a complete slot: k (T² - (T - s)²)/(2R) x 20 m.
    EXPECT_EQ(DpLst->RwBem, 100);
    EXPECT_NEAR(BrLst->GetSiSchl(0)->Q, 1e-4 * (400 - 289) / 200 * 20, 1e-15);
    EXPECT_TRUE(GrfState.AbsBerechenbar);
    EXPECT_EQ(Ampel.Aufrufe, 1);
}

TEST_F(NeuBerechnenTest, ZweigCBautDieWirkungsgrenzeDerSchlitzeNeu)
{
    // Confined aquifer, a slot 5 m deep (the aquiclude at 20 m), a pit and a section across it.
    SchlitzProjekt();
    Prj.GwL.GwT = 2;
    Prj.GwL.ku.m = 15;
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(0, -3, 5), TVector3(20, -3, 5), "1");
    BrLst->Insert(std::move(s));
    auto sl = std::make_unique<TSlLine>();
    sl->Init(TVector3(10, -50, 0), TVector3(10, 50, 0));
    SlLst->Add(std::move(sl));
    SlLst->SetAktSlNr(0);
    WaehleAbsenkFunktionen();
    GrafikNeuBerechnen(true);
    EXPECT_TRUE(WkGrenzeLst->istLeer()); // no pit yet
    Rechteck(*GrLst, 0, 0, 20, 10);
    ASSERT_TRUE(UnvollkSchlitzeMitGrube());
    GrafikNeuBerechnen(true);
    EXPECT_FALSE(WkGrenzeLst->istLeer());
    EXPECT_EQ(WkGrenzeLstSchnitt->Count(), 2); // both long sides of the pit
    // A changed pit: its border follows.
    const int n = WkGrenzeLst->Count();
    const double y0 = dynamic_cast<const TLineArc*>(WkGrenzeLst->Get(0))->P1.y;
    GrLst->Verschiebe(TVector2(0, 7));
    GrubenManager.Init(GrLst.get());
    GrafikNeuBerechnen(false);
    EXPECT_EQ(WkGrenzeLst->Count(), n);
    EXPECT_NEAR(dynamic_cast<const TLineArc*>(WkGrenzeLst->Get(0))->P1.y, y0 + 7, 1e-5);
    // Complete slots, a free aquifer or no pit: no border in plan or section.
    const std::vector<std::function<void()>> Faelle{[] { BrLst->SetzeTiefe(20); }, [] { Prj.GwL.GwT = 1; },
                                                    [] { GrLst->Clear(); }};
    for (std::size_t i = 0; i < Faelle.size(); ++i) {
        SCOPED_TRACE(i);
        Prj.GwL.GwT = 2;
        BrLst->SetzeTiefe(5);
        if (GrLst->istLeer()) Rechteck(*GrLst, 0, 0, 20, 10);
        GrafikNeuBerechnen(true);
        ASSERT_FALSE(WkGrenzeLst->istLeer());
        Faelle[i]();
        GrafikNeuBerechnen(true);
        EXPECT_TRUE(WkGrenzeLst->istLeer());
        EXPECT_TRUE(WkGrenzeLstSchnitt->istLeer());
    }
}

TEST_F(NeuBerechnenTest, VerschiebenUndDrehen)
{
    Brunnen(1, 2, 10);
    DimPnt(3, 4);
    Wk2DOpt.Teilbereich = true;
    Wk2DOpt.wkRectA = {0, 0};
    Wk2DOpt.wkRectB = {10, 10};
    VerschiebeGrafik({5, -1});
    EXPECT_EQ(BrLst->GetBrPnt(0)->GetPP1(), TVector2(6, 1));
    EXPECT_EQ(DpLst->GetDimPnt(0)->GetPP1(), TVector2(8, 3));
    EXPECT_EQ(Wk2DOpt.wkRectB, TVector2(15, 9));
    DreheGrafik({0, 0}, 90);
    EXPECT_EQ(BrLst->GetBrPnt(0)->GetPP1(), TVector2(-1, 6));
    EXPECT_EQ(Wk2DOpt.wkRectA, TVector2(1, 5));
    EXPECT_FALSE(GrafikLeer());
}

TEST_F(NeuBerechnenTest, Typtests)
{
    TBrPnt b;
    TTextPnt t;
    TSiLine s;
    TLine l;
    THlCircle c;
    struct TFall {
        const TGraphicObj* Obj;
        bool Abs, Punkt, Label, Linie, Kreis;
    };
    const TFall Faelle[] = {
        {&b, true, true, true, false, false},   {&t, false, true, true, false, false},
        {&s, false, false, true, true, false},  {&l, false, false, false, true, false},
        {&c, false, false, false, false, true}, {nullptr, false, false, false, false, false},
    };
    for (const TFall& f : Faelle) {
        EXPECT_EQ(IstAbsPnt(f.Obj), f.Abs);
        EXPECT_EQ(IstPunktObj(f.Obj), f.Punkt);
        EXPECT_EQ(HatLabel(f.Obj), f.Label);
        EXPECT_EQ(IstLinie(f.Obj), f.Linie);
        EXPECT_EQ(IstKreis(f.Obj), f.Kreis);
    }
}

namespace {

// The operations of a drawing as text (kind and points), the pens left out.
std::string Ablauf(const TPlRecCanvas& c)
{
    std::string t;
    for (const TPlCanvasOp& o : c.Ops) {
        t += OpName(o.Kind);
        for (const TPlPoint& p : o.Pts)
            t += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
        t += "\n";
    }
    return t;
}

std::string Liste(TGraphicLst* l)
{
    TPlRecCanvas c;
    l->Draw(c);
    return Ablauf(c);
}

template <class T> void Linie(TGraphicLst& L, TVector2 A, TVector2 B)
{
    auto l = std::make_unique<T>();
    l->Init2D(A, B);
    L.Insert(std::move(l));
}

} // namespace

TEST_F(NeuBerechnenTest, ZeichnenInDerReihenfolgeDerAnsichten)
{
    InitKooSys(400, 300, TVector2(-40, -30), TVector2(40, 30));
    WaehleAbsenkFunktionen();
    Brunnen(0, 0, 10);
    DimPnt(3, 0);
    const TVector2 Ecken[] = {{-20, -15}, {20, -15}, {20, 15}, {-20, 15}};
    for (int i = 0; i < 4; ++i) { // a pit 4 m deep, far too deep for the well at 20 m
        auto g = std::make_unique<TGrLine>();
        g->Init(TVector3(Ecken[i].x, Ecken[i].y, 4), TVector3(Ecken[(i + 1) % 4].x, Ecken[(i + 1) % 4].y, 4));
        GrLst->Insert(std::move(g));
    }
    GrubenManager.Init(GrLst.get());
    Linie<THlLine>(*HlLst, TVector2(-30, 20), TVector2(30, 20));
    auto t = std::make_unique<TTextPnt>();
    t->Init(TVector3(5, 5, 0), "Text");
    TxtLst->Insert(std::move(t));
    GrfOpt.Layer.fill(true);
    ASSERT_TRUE(AbsenkungBerechenbar());
    // Plan view: wells, points and texts first, then auxiliary lines and the pit; the wet-border
    // marks, none yet, are computed while drawing and come last.
    GrfState.ZeigeNass = true;
    ASSERT_TRUE(RandNassLst->istLeer());
    TPlRecCanvas c;
    ZeichneGrafik(c);
    ASSERT_FALSE(RandNassLst->istLeer());
    EXPECT_EQ(Ablauf(c), Liste(DistLst.get()) + Liste(BrLst.get()) + Liste(DpLst.get()) + Liste(KpLst.get()) +
                             Liste(ZpLst.get()) + Liste(TxtLst.get()) + Liste(HlLst.get()) +
                             Liste(GrLst.get()) + Liste(SlLst.get()) + Liste(RandNassLst.get()));

    // Section view 200 pixels wide, depth -5 m at the top and 15 m at the bottom (10 pixels a
    // metre): ground at depth -1, less permeable layer to 6 m, aquiclude at 9 m.
    Prj.GwL.ku.m = 6;
    Prj.GwL.TSt = 9;
    Cfg.Farben.Undurchl = 0x00ABCDEF;
    Cfg.Farben.Hintergrund = 0x00FEDCBA;
    Scene().Fenster.Breite = 200;
    Scene().Fenster.Hoehe = 200;
    TCoordCalc Schnitt;
    Schnitt.Init(200, 200, TVector2(0, 15), TVector2(20, -5));
    KooSys = &Schnitt;
    GrfState.Ansicht = grSchnitt;
    Linie<THlLine>(*SchnittHorLst, TVector2(0, 0), TVector2(20, 0));
    Linie<THlLine>(*SchnittVertLst, TVector2(5, -1), TVector2(5, 10));
    Linie<THlLine>(*SchnittGrLst, TVector2(2, -1), TVector2(2, 4));
    Linie<THlLine>(*WkGrenzeLstSchnitt, TVector2(8, -1), TVector2(8, 10));
    for (bool Undurchl : {true, false}) {
        SCOPED_TRACE(Undurchl);
        GrfState.ZeigeUndurchl = Undurchl;
        GrfState.SiWkGrenze = true;
        TPlRecCanvas s;
        ZeichneGrafik(s);
        ASSERT_FALSE(s.Ops.empty());
        std::size_t i = 0;
        if (Undurchl) {
            // The band from the ground (row 40) to the layer's depth (row 110), over the width.
            EXPECT_EQ(s.Ops[0].Kind, opFillRect);
            EXPECT_EQ(s.Ops[0].Rect, (TPlRect{0, 40, 200, 110}));
            EXPECT_EQ(s.Ops[0].Brush.Color, Cfg.Farben.Undurchl);
            EXPECT_EQ(s.Ops[0].Brush.Style, bsSolid);
            EXPECT_EQ(s.Brush.Color, Cfg.Farben.Hintergrund);
            i = 1;
        }
        // The reference line, the ground marks (X marks on row 40), the hatching (row 140), the
        // pit; the vertical lines only while the active section line shows its points.
        const std::string Hor = Liste(SchnittHorLst.get());
        std::string Rest = Ablauf(s);
        for (std::size_t k = 0; k < i; ++k)
            Rest.erase(0, Rest.find('\n') + 1);
        ASSERT_EQ(Rest.compare(0, Hor.size(), Hor), 0) << Rest;
        std::size_t Marken = 0, Schraffur = 0;
        for (std::size_t k = i + 1; k < s.Ops.size(); ++k) {
            if (s.Ops[k].Pen.Color == Cfg.Farben.OkG && Schraffur == 0 && s.Ops[k].Pts[0].Y == 40) ++Marken;
            if (s.Ops[k].Pen.Color == Cfg.Farben.TSt && s.Ops[k].Pts[0].Y == 140) ++Schraffur;
        }
        EXPECT_EQ(Marken, 2u * 21u); // an X every 10 pixels from 0 to 200
        EXPECT_EQ(Schraffur, 20u);
        EXPECT_EQ(Ablauf(s).substr(Ablauf(s).size() - Liste(WkGrenzeLstSchnitt.get()).size()),
                  Liste(WkGrenzeLstSchnitt.get()));
        EXPECT_EQ(Ablauf(s).find(Liste(SchnittVertLst.get())), std::string::npos);
    }
}
