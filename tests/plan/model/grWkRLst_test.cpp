#include "grWkRLst.h"

#include "grModellTestHilfe.h"
#include "grTypes.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GrWkRLst : public GrModellTest {
  protected:
    // Ranges given in depth form, every colour the background.
    static void SetzeBereiche(TWkRLst& L, const std::vector<double>& Werte)
    {
        L.InitLst(static_cast<int>(Werte.size()));
        for (std::size_t i = 0; i < Werte.size(); ++i)
            L.SetRange(static_cast<int>(i), Werte[i]);
    }
    static std::vector<double> Bereiche(const TWkRLst& L)
    {
        std::vector<double> v;
        for (int i = 0; i < L.Count(); ++i)
            v.push_back(L.GetRange(i));
        return v;
    }
    static std::vector<TColor> Farben(const TWkRLst& L)
    {
        std::vector<TColor> v;
        for (int i = 0; i < L.Count(); ++i)
            v.push_back(L.GetColor(i));
        return v;
    }
};

void ErwarteBereiche(const std::vector<double>& Ist, const std::vector<double>& Soll)
{
    ASSERT_EQ(Ist.size(), Soll.size());
    for (std::size_t i = 0; i < Soll.size(); ++i)
        EXPECT_NEAR(Ist[i], Soll[i], 1e-12) << "range " << i;
}

const TColor Rot100 = RGBColor(100, 0, 0);
const TColor Gruen200 = RGBColor(0, 200, 0);

TEST_F(GrWkRLst, DefaultsComeFromTheSettings)
{
    CfgIni.WriteInteger("Verlauf", "Verlauf3", 4711);
    WkRLst.UserIso = true;
    WkRLst.wkMaxTiefe = 9;
    WkRLst.Init();
    const TWkRLst& w = WkRLst;
    EXPECT_EQ(w.Count(), 16); // Init keeps the number of ranges
    EXPECT_FALSE(w.UserIso);
    EXPECT_FALSE(w.UserClr);
    EXPECT_TRUE(w.Runden);
    EXPECT_EQ(w.Verlauf[1], 16769734);
    EXPECT_EQ(w.Verlauf[2], 7683595);
    EXPECT_EQ(w.Verlauf[3], 4711);
    EXPECT_EQ(w.Verlauf[4], 1196807);
    EXPECT_TRUE(w.MarkAbsBem);
    EXPECT_FALSE(w.GleichVert);
    EXPECT_EQ(w.AbsBemClr, 0x4646FF);
    EXPECT_EQ(w.AbsBemStift, 3);
    EXPECT_EQ(w.IsoLinieStift, 2);
    EXPECT_FALSE(w.IstNN);
    EXPECT_EQ(w.wkMaxTiefe, cUndef);
    EXPECT_EQ(w.wkAbsBem, cUndef);
    EXPECT_EQ(w.PBoxHeight, 1000);
    for (int i = 0; i < w.Count(); ++i) {
        EXPECT_EQ(w.GetRange(i), cUndef);
        EXPECT_EQ(w.GetColor(i), 0xFFFFFF);
    }
    // Beyond the list: no range, the background colour.
    EXPECT_EQ(w.GetRange(16), cUndef);
    EXPECT_EQ(w.GetColor(-1), 0xFFFFFF);
}

TEST_F(GrWkRLst, ComputedRangesAroundTheDesignDrawdown)
{
    WkRLst.wkMaxTiefe = 10;
    WkRLst.wkAbsBem = 4;
    struct TFall {
        int Anz;
        std::vector<double> Soll;
    };
    // 16 ranges: the design drawdown at index 7, upper steps 6/7 and lower steps 4/8, each
    // rounded to two decimals with the last a multiple of 5.
    const TFall Faelle[] = {
        {16, {10, 9.15, 8.3, 7.45, 6.55, 5.7, 4.85, 4, 3.5, 3, 2.5, 2, 1.5, 1, 0.5, 0}},
        {5, {10, 7, 4, 2, 0}},
        {4, {10, 4, 2, 0}},
        {3, {10, 4, 0}},
        {2, {4, 2}},
        {1, {4}},
        {0, {10, 9.15, 8.3, 7.45, 6.55, 5.7, 4.85, 4, 3.5, 3, 2.5, 2, 1.5, 1, 0.5, 0}},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Anz);
        WkRLst.UserIso = true;
        WkRLst.IstNN = true;
        WkRLst.CalcRanges(f.Anz);
        ErwarteBereiche(Bereiche(WkRLst), f.Soll);
        EXPECT_FALSE(WkRLst.UserIso);
        EXPECT_FALSE(WkRLst.IstNN);
        EXPECT_TRUE(WkRLst.Runden);
        EXPECT_TRUE(WkRLst.CheckRanges());
    }
}

TEST_F(GrWkRLst, SmallDesignDrawdownSwitchesRoundingOff)
{
    // The lower step 0.2/8 = 0.025 cannot become 0.05 (0.2 x 10000 <= 7 x 500): rounding goes
    // off and the steps stay 0.025.
    WkRLst.wkMaxTiefe = 10;
    WkRLst.wkAbsBem = 0.2;
    WkRLst.CalcRanges(16);
    EXPECT_FALSE(WkRLst.Runden);
    const std::vector<double> v = Bereiche(WkRLst);
    for (int j = 1; j < 7; ++j)
        EXPECT_NEAR(v[j], 10 - j * 9.8 / 7, 1e-12);
    for (int k = 8; k < 15; ++k)
        EXPECT_NEAR(v[k], 0.2 - (k - 7) * 0.025, 1e-12);

    // A short part that can hold steps of 0.05 gets them: 0.38 / 8 = 0.0475 -> 0.05.
    WkRLst.Runden = true;
    WkRLst.wkAbsBem = 0.38;
    WkRLst.CalcRanges(16);
    EXPECT_TRUE(WkRLst.Runden);
    const std::vector<double> w = Bereiche(WkRLst);
    ErwarteBereiche({w.begin() + 8, w.end() - 1}, {0.35, 0.3, 0.25, 0.2, 0.15, 0.1, 0.05});
}

TEST_F(GrWkRLst, EvenlySpacedRangesAndUndefinedInputs)
{
    WkRLst.GleichVert = true;
    WkRLst.MarkAbsBem = true;
    WkRLst.wkMaxTiefe = 10;
    WkRLst.wkAbsBem = 4;
    WkRLst.CalcRanges(5);
    // 10, 7.5, 5, 2.5, 0; the first range not above the design drawdown becomes it.
    ErwarteBereiche(Bereiche(WkRLst), {10, 7.5, 5, 4, 0});
    EXPECT_EQ(WkRLst.GetColor(3), Cfg.Farben.AbsZiel);
    WkRLst.CalcRanges(1);
    ErwarteBereiche(Bereiche(WkRLst), {4}); // 4/2 = 2, then fitted to the design drawdown
    WkRLst.MarkAbsBem = false;
    WkRLst.CalcRanges(1);
    ErwarteBereiche(Bereiche(WkRLst), {2});

    // Without the largest depth the values that depend on it stay undefined.
    WkRLst.GleichVert = false;
    WkRLst.wkMaxTiefe = cUndef;
    WkRLst.CalcRanges(5);
    EXPECT_EQ(WkRLst.GetRange(0), cUndef);
    EXPECT_EQ(WkRLst.GetRange(1), cUndef);
    EXPECT_EQ(WkRLst.GetRange(2), 4);
    EXPECT_EQ(WkRLst.GetRange(3), 2);
}

TEST_F(GrWkRLst, ColourOfADrawdown)
{
    SetzeBereiche(WkRLst, {10, 4, 0});
    WkRLst.SetColor(0, 11);
    WkRLst.SetColor(1, 22);
    WkRLst.SetColor(2, 33);
    struct TFall {
        double s;
        int Index;
        TColor Farbe;
    };
    const TFall Faelle[] = {
        {11, 0, 11},  {10 + 1e-9, 0, 11}, {10 + 1e-11, 1, 22}, {10, 1, 22},           {4.5, 1, 22},
        {0.5, 2, 33}, {0, 3, 0xFFFFFF},   {-1, 3, 0xFFFFFF},   {cUndef, 3, 0xFFFFFF},
    };
    for (const TFall& f : Faelle) {
        EXPECT_EQ(WkRLst.GetIndex(f.s), f.Index) << f.s;
        EXPECT_EQ(WkRLst.GetAbsenkClr(f.s), f.Farbe) << f.s;
    }
    EXPECT_EQ(WkRLst.GetIndexExakt(4 + 1e-13), 1);
    EXPECT_EQ(WkRLst.GetIndexExakt(4.1), -1);
    WkRLst.InitLst(0);
    EXPECT_EQ(WkRLst.GetAbsenkClr(5), 0xFFFFFF);
    EXPECT_EQ(WkRLst.GetIndexExakt(0), -1);
}

TEST_F(GrWkRLst, GradientRows)
{
    // Steps of 2.5 per row, each row rounded (halves to even).
    const std::vector<TColor> z = VerlaufZeilen(4, 0, RGBColor(10, 0, 0));
    EXPECT_EQ(z, (std::vector<TColor>{0, RGBColor(2, 0, 0), RGBColor(5, 0, 0), RGBColor(8, 0, 0)}));
    EXPECT_EQ(VerlaufZeilen(1, clBtnFace, 0), std::vector<TColor>{0xF0F0F0});
    EXPECT_TRUE(VerlaufZeilen(0, 0, 0).empty());

    TPlRecCanvas c;
    ZeichneVerlauf(c, {0, 14, 5, 10}, 0, RGBColor(0, 0, 40)); // painted from the top row down
    const auto Ops = c.OfKind(opFillRect);
    ASSERT_EQ(Ops.size(), 4u);
    EXPECT_EQ(Ops[0]->Rect, (TPlRect{0, 14, 5, 15}));
    EXPECT_EQ(Ops[3]->Rect, (TPlRect{0, 17, 5, 18}));
    EXPECT_EQ(Ops[3]->Brush.Color, RGBColor(0, 0, 30));
    EXPECT_EQ(Ops[3]->Pen.Color, RGBColor(0, 0, 30));
}

TEST_F(GrWkRLst, ColoursFromTheTwoPartGradient)
{
    WkRLst.Verlauf[1] = 0;
    WkRLst.Verlauf[2] = Rot100;
    WkRLst.Verlauf[3] = Gruen200;
    WkRLst.Verlauf[4] = 0;
    WkRLst.wkMaxTiefe = 10;
    WkRLst.wkAbsBem = 4; // the upper part covers rows 0 .. 399 of 1000
    WkRLst.MarkAbsBem = false;
    WkRLst.UserClr = true;
    SetzeBereiche(WkRLst, {10, 7, 4, 2, 0, 12, cUndef});
    WkRLst.CalcColors();
    EXPECT_EQ(Farben(WkRLst),
              (std::vector<TColor>{0,                   // row 999: 200 - 599 x 200/600 = 0.33
                                   RGBColor(0, 100, 0), // row 700: 300 rows into the lower part
                                   Gruen200,            // row 400: first row of the lower part
                                   RGBColor(50, 0, 0),  // row 200: half way down the upper part
                                   0,                   // row 0: colour 1
                                   0,                   // deeper than the map: its deepest colour
                                   0xFFFFFF}));         // no value: the background
    EXPECT_FALSE(WkRLst.UserClr);
    EXPECT_EQ(WkRLst.GetColor(0.4, 2), RGBColor(50, 0, 0));

    // Isolines with the design drawdown marked: its range gets the target colour.
    WkRLst.MarkAbsBem = true;
    Wk2DOpt.WkStil = msIsoGrf;
    WkRLst.CalcColors();
    EXPECT_EQ(WkRLst.GetColor(2), WkRLst.AbsBemClr);
    Wk2DOpt.WkStil = msBlockGrf;
    WkRLst.CalcColors();
    EXPECT_EQ(WkRLst.GetColor(2), Gruen200);

    // Four equal colours: one colour for every range; a single range takes colour 3.
    WkRLst.Verlauf.Farbe.fill(Rot100);
    WkRLst.CalcColors();
    for (TColor c : Farben(WkRLst))
        EXPECT_EQ(c, Rot100);
    WkRLst.Verlauf[3] = Gruen200;
    SetzeBereiche(WkRLst, {4});
    WkRLst.MarkAbsBem = false;
    WkRLst.CalcColors();
    EXPECT_EQ(WkRLst.GetColor(0), Gruen200);
    WkRLst.MarkAbsBem = true;
    WkRLst.CalcColors();
    EXPECT_EQ(WkRLst.GetColor(0), WkRLst.AbsBemClr);
}

TEST_F(GrWkRLst, HeightsShownAsNN)
{
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2; // depth z is the height 98 - z
    WkRLst.Verlauf[1] = 0;
    WkRLst.Verlauf[2] = Rot100;
    WkRLst.Verlauf[3] = Gruen200;
    WkRLst.Verlauf[4] = 0;
    WkRLst.wkMaxTiefe = 10;
    WkRLst.wkAbsBem = 4;
    SetzeBereiche(WkRLst, {10, 4, 0});
    WkRLst.SetToNN();
    ErwarteBereiche(Bereiche(WkRLst), {88, 94, 98});
    EXPECT_EQ(WkRLst.wkMaxTiefe, 88);
    EXPECT_EQ(WkRLst.wkAbsBem, 4); // always a depth
    EXPECT_TRUE(WkRLst.CheckRanges());
    EXPECT_EQ(WkRLst.GetRangeNN(0), 10);

    // The preview colour of the height 96 (depth 2); the list comes back in NN form.
    WkRLst.MarkAbsBem = true;
    EXPECT_EQ(WkRLst.TiefeZuFarbe(96), RGBColor(50, 0, 0));
    EXPECT_EQ(WkRLst.TiefeZuFarbe(94), WkRLst.AbsBemClr);
    EXPECT_TRUE(WkRLst.IstNN);
    ErwarteBereiche(Bereiche(WkRLst), {88, 94, 98});

    WkRLst.SetToStnd();
    ErwarteBereiche(Bereiche(WkRLst), {10, 4, 0});
    EXPECT_EQ(WkRLst.wkMaxTiefe, 10);
}

TEST_F(GrWkRLst, RangeChecksAndComputedFlags)
{
    struct TFall {
        std::vector<double> Werte;
        bool NN, Ok;
    };
    const TFall Faelle[] = {{{10, 5, 0}, false, true},  {{10, 10, 0}, false, false}, {{0, 5}, false, false},
                            {{80, 90, 98}, true, true}, {{90, 80}, true, false},     {{5}, false, true}};
    for (const TFall& f : Faelle) {
        SetzeBereiche(WkRLst, f.Werte);
        WkRLst.IstNN = f.NN;
        EXPECT_EQ(WkRLst.CheckRanges(), f.Ok) << f.Werte.size() << " " << f.Werte[0];
    }
    WkRLst.UserIso = true;
    WkRLst.UserClr = false;
    EXPECT_FALSE(WkRLst.istBerechnet(1));
    EXPECT_TRUE(WkRLst.istBerechnet(2));
    EXPECT_FALSE(WkRLst.istBerechnet(3));
    EXPECT_TRUE(WkRLst.istBerechnet(9));
}

TEST_F(GrWkRLst, SectionsRoundTrip)
{
    WkRLst.UserIso = true;
    WkRLst.UserClr = true;
    WkRLst.Runden = false;
    WkRLst.MarkAbsBem = false;
    WkRLst.GleichVert = false;
    WkRLst.AbsBemClr = 255;
    WkRLst.AbsBemStift = 4;
    WkRLst.IsoLinieStift = 1;
    WkRLst.wkMaxTiefe = 7.5;
    WkRLst.Verlauf = TVerlauf{{1, 2, 3, 4}};
    SetzeBereiche(WkRLst, {7.5, 3.25, 0});
    WkRLst.SetColor(0, 0xFF0000);
    WkRLst.SetColor(1, 0x00FF00);
    WkRLst.SetColor(2, 0x0000FF);
    TLineList L1;
    WkRLst.WriteFileTxt(L1);
    const std::vector<std::string> Soll = {"[Wk-Bereiche]",      "Editiert = 1",    "Farben = 1",
                                           "Runden = 0",         "Anzahl = 3",      "MarkhAbs = 0",
                                           "Gleichverteilt = 0", "clrhAbs = 255",   "hAbsWidth = 4",
                                           "IsoWidth = 1",       "MaxTiefe = 7,5",  "Bereich0 = 7,5",
                                           "Farbe0 = 16711680",  "Bereich1 = 3,25", "Farbe1 = 65280",
                                           "Bereich2 = 0",       "Farbe2 = 255",    "",
                                           "[Wk-Verlauf]",       "Verlauf1 = 1",    "Verlauf2 = 2",
                                           "Verlauf3 = 3",       "Verlauf4 = 4",    ""};
    EXPECT_EQ(Zeilen(L1), Soll);

    TWkRLst Neu;
    Neu.Init();
    Neu.InitLst(16);
    EXPECT_TRUE(Neu.ReadFileTxt(L1));
    TLineList L2;
    Neu.WriteFileTxt(L2);
    EXPECT_EQ(Zeilen(L2), Soll);

    // Computed ranges are not stored: they are computed again when the map is shown.
    WkRLst.UserIso = false;
    WkRLst.UserClr = false;
    TLineList L3;
    WkRLst.WriteFileTxt(L3);
    EXPECT_EQ(L3.FindKey("Bereich0", false), -1);
    EXPECT_TRUE(Neu.ReadFileTxt(L3));
    EXPECT_EQ(Neu.Count(), 3);
    EXPECT_EQ(Neu.GetRange(0), cUndef);
}

TEST_F(GrWkRLst, ReaderDefaultsAndOldFiles)
{
    // Without [Wk-Verlauf] the gradient comes from the settings (the current colours for keys
    // the settings lack); without [Wk-Bereiche] nothing else changes and the result is false.
    CfgIni.WriteInteger("Verlauf", "Verlauf2", 255);
    SetzeBereiche(WkRLst, {3, 1});
    EXPECT_FALSE(WkRLst.ReadFileTxt(TLineList{"[Grafik]", "Anzahl = 5"}));
    EXPECT_EQ(WkRLst.Verlauf[1], 16769734);
    EXPECT_EQ(WkRLst.Verlauf[2], 255);
    EXPECT_EQ(WkRLst.Count(), 2);

    // No count: 16 ranges. The old key "Bereiche" stands for "Editiert"; entered ranges are
    // never evenly spaced; missing values read 0 and system colours black.
    EXPECT_TRUE(WkRLst.ReadFileTxt(TLineList{"[Wk-Bereiche]", "Bereiche = 1", "Gleichverteilt = 1",
                                             "Bereich0 = 5", "Farbe0 = -16777201"}));
    EXPECT_EQ(WkRLst.Count(), 16);
    EXPECT_TRUE(WkRLst.UserIso);
    EXPECT_FALSE(WkRLst.GleichVert);
    EXPECT_EQ(WkRLst.GetRange(0), 5);
    EXPECT_EQ(WkRLst.GetColor(0), clBlack);
    EXPECT_EQ(WkRLst.GetRange(15), 0);

    // "Editiert" wins over the old key; counts are kept to 1 .. 32.
    EXPECT_TRUE(
        WkRLst.ReadFileTxt(TLineList{"[Wk-Bereiche]", "Editiert = 0", "Bereiche = 1", "Anzahl = 40"}));
    EXPECT_FALSE(WkRLst.UserIso);
    EXPECT_EQ(WkRLst.Count(), 32);
    EXPECT_TRUE(WkRLst.ReadFileTxt(TLineList{"[Wk-Bereiche]", "Anzahl = -3"}));
    EXPECT_EQ(WkRLst.Count(), 16);

    // A value that is no number fails and leaves the list as it was.
    SetzeBereiche(WkRLst, {3, 1});
    EXPECT_THROW(WkRLst.ReadFileTxt(TLineList{"[Wk-Bereiche]", "Anzahl = 3", "MaxTiefe = tief"}),
                 EValueError);
    EXPECT_EQ(WkRLst.Count(), 2);
}

} // namespace
