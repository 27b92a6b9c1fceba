// The global recalculation's three branches, the traffic light, whether a drawdown check is
// possible, moving and rotating the drawing and the type tests.
#include "grAbsenk.h"
#include "grRechenTestHilfe.h"

#include <cmath>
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
