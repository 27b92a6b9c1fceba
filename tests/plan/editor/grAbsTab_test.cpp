// The tables of the water-level results: the well, wellpoint, slot, dimensioning-point and
// control-point rows as texts, the colour rules, the headers with the map's time, the page
// chosen on opening and the object a row stands for.
#include "../model/grObjTestHilfe.h"

#include "grAbsTab.h"
#include "plRecCanvas.h"

#include <cmath>
#include <memory>

namespace {

class GrAbsTab : public GrObjTest {
  protected:
    void SetUp() override
    {
        GrObjTest::SetUp();
        Prj.Opt.mitNN = false;
        K = AbsKontextAusPrj(1);
    }
    static TBrPnt* Brunnen(double x, double y, double z, double s, double erf)
    {
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(x, y, z), std::to_string(BrLst->Count() + 1));
        b->Absenk = s;
        b->FilErf = erf;
        TBrPnt* p = b.get();
        BrLst->Insert(std::move(b));
        return p;
    }
    static TDimPnt* DimPnt(double z, double s)
    {
        auto d = std::make_unique<TDimPnt>();
        d->Init(TVector3(1, 2, z), std::to_string(DpLst->Count() + 1));
        d->Absenk = s;
        TDimPnt* p = d.get();
        DpLst->Insert(std::move(d));
        return p;
    }
    static std::vector<std::string> Zeile(const TAbsTabelle& T, int r)
    {
        return T.Zellen.at(static_cast<std::size_t>(r));
    }
    TAbsKontext K;
};

} // namespace

// One row per well; the last three cells by the well's level and the design discharge. Δ stays
// empty when either operand is undefined (before, an undefined h' erf gave a 309-digit number).
TEST_F(GrAbsTab, BrunnenZeilen)
{
    struct Fall {
        const char* was;
        double QBem, s, erf;
        std::vector<std::string> ende; // h' erf., h' vhd., Δ
    };
    const Fall faelle[] = {
        {"level 3 of depth 10", 0.01, 3, 5.004, {"5,00", "7,00", "2,00"}},
        {"negative Δ", 0.01, 6, 4.5, {"4,50", "4,00", "-0,50"}},
        {"level exactly 0", 0.01, 0, 4.567, {"4,57", "s = 0", ""}},
        {"h' erf undefined", 0.01, 3, cUndef, {"", "7,00", ""}},
        {"level undefined", 0.01, cUndef, 4, {"", "", ""}},
        {"level below 0", 0.01, -0.5, 4, {"", "", ""}},
        {"no positive QBem", 0, 3, 4, {"", "", ""}},
        {"QBem undefined", cUndef, 3, 4, {"", "", ""}},
        {"h' erf not a number", 0.01, 3, std::nan(""), {"", "7,00", ""}},
        {"level infinite", 0.01, HUGE_VAL, 4, {"", "", ""}},
    };
    for (const Fall& f : faelle) {
        BrLst->Clear();
        DpLst->QBem = f.QBem;
        Brunnen(12.346, -7, 10, f.s, f.erf);
        const TAbsTabelle T = FuelleBrGrid(*BrLst, *DpLst, K);
        ASSERT_EQ(T.RowCount(), 2) << f.was;
        EXPECT_EQ(Zeile(T, 0), BrKopf());
        const std::vector<std::string> z = Zeile(T, 1);
        EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 4),
                  (std::vector<std::string>{"1", "12,35", "-7,00", "10,00"}))
            << f.was;
        EXPECT_EQ(std::vector<std::string>(z.begin() + 4, z.end()), f.ende) << f.was;
        EXPECT_EQ(BrDeltaRot(z[6]), f.ende[2].find('-') != std::string::npos) << f.was;
        for (const std::string& c : z)
            EXPECT_LT(c.size(), 20u) << f.was;
    }
}

// In a confined aquifer h' vhd. is capped by the list's effective thickness; a length caps it too.
TEST_F(GrAbsTab, VerfuegbareWassersaeule)
{
    EXPECT_DOUBLE_EQ(BerechneHVhd(cUndef, 10, 3, false, 5), 7);
    EXPECT_DOUBLE_EQ(BerechneHVhd(cUndef, 10, 3, true, 5), 5);
    EXPECT_DOUBLE_EQ(BerechneHVhd(2, 10, 3, false, 5), 2);
    EXPECT_EQ(BerechneHVhd(2, 10, cUndef, true, 5), cUndef);
    EXPECT_EQ(BerechneHVhd(2, cUndef, 3, true, 5), cUndef);

    Prj.GwL.GwT = 2;
    K = AbsKontextAusPrj(1);
    DpLst->QBem = 0.01;
    Brunnen(0, 0, 10, 3, 4);
    BrLst->mEff = 5;
    EXPECT_EQ(FuelleBrGrid(*BrLst, *DpLst, K).Zelle(5, 1), "5,00");
}

// Empty lists: one empty data row, standing for no object.
TEST_F(GrAbsTab, LeereListen)
{
    for (const TAbsTabelle& T : {FuelleBrGrid(*BrLst, *DpLst, K), FuelleSiGrid(*BrLst),
                                 FuelleDpGrid(*DpLst, K), FuelleKpGrid(*KpLst, K)}) {
        ASSERT_EQ(T.RowCount(), 2);
        for (const std::string& c : Zeile(T, 1))
            EXPECT_TRUE(c.empty());
        EXPECT_EQ(T.Objekte[1], -1);
        EXPECT_EQ(AbsObjektDerZeile(asBrunnen, T, 1, 1), nullptr);
    }
    EXPECT_EQ(DpRoteSpalte(*DpLst, FuelleDpGrid(*DpLst, K), 1, 8), -1);
}

// The map at 0.5 days: "h = 12,00" on screen with times in hours, "d = 0,50" in print.
TEST_F(GrAbsTab, ZeitKoepfe)
{
    Wk2DOpt.WkBeharr = false;
    Wk2DOpt.WkTag = 0.5;
    Prj.Opt.tInStd = true;
    K = AbsKontextAusPrj(1);
    EXPECT_EQ(DpKopf(K, false), (std::vector<std::string>{"Nr", "x", "y", "Absenkziel", "h = 12,00", "Δ"}));
    EXPECT_EQ(DpKopf(K, true)[4], "d = 0,50");
    EXPECT_EQ(KpKopf(K, false)[3], "h = 12,00");
    Prj.Opt.tInStd = false;
    K = AbsKontextAusPrj(1);
    EXPECT_EQ(KpKopf(K, false)[3], "d = 0,50");

    Wk2DOpt.WkBeharr = true;
    Prj.GwL.GwT = 3;
    K = AbsKontextAusPrj(1);
    EXPECT_EQ(DpKopf(K, false), (std::vector<std::string>{"Nr", "x", "y", "Ziel", "Entspann.", "Δ"}));
    EXPECT_EQ(KpKopf(K, false), (std::vector<std::string>{"Nr", "x", "y", "Entspann.", ""}));
    EXPECT_EQ(AbsDruckTitel(asKontrollPunkte, K.Ungesp), "Entspannung: Kontrollpunkte");
    EXPECT_EQ(AbsDruckTitel(asDimPunkte, true), "Absenkziel: Dimensionierungspunkte");
    EXPECT_EQ(AbsDruckTitel(asSchlitze, true), "Wasserstand: Sickerschlitze");
    EXPECT_EQ(AbsSeitenTitel(asBrunnen, false), "Wasserstand");
}

// Dimensioning points: Δ = drawdown - target; its sign colours column 5, a drawdown at the wells'
// depth colours column 4; with the map at a time the drawdown of that time is shown.
TEST_F(GrAbsTab, DimPunkte)
{
    DimPnt(3, 3.5);
    DimPnt(3, 2.25);
    DimPnt(3, 7.995); // within 0.01 of the wells' depth 8
    DimPnt(3, cUndef);
    TAbsTabelle T = FuelleDpGrid(*DpLst, K);
    EXPECT_EQ(Zeile(T, 1), (std::vector<std::string>{"1", "1,00", "2,00", "3,00", "3,50", "0,50"}));
    EXPECT_EQ(Zeile(T, 2)[5], "-0,75");
    EXPECT_EQ(Zeile(T, 4)[4], "");
    EXPECT_EQ(Zeile(T, 4)[5], "");
    EXPECT_EQ(DpRoteSpalte(*DpLst, T, 1, 8), -1);
    EXPECT_EQ(DpRoteSpalte(*DpLst, T, 2, 8), 5);
    EXPECT_EQ(DpRoteSpalte(*DpLst, T, 3, 8), 4);
    EXPECT_EQ(DpRoteSpalte(*DpLst, T, 4, 8), -1);

    K.WkZeit = true;
    DpLst->GetDimPnt(0)->AbsZeit = 2;
    T = FuelleDpGrid(*DpLst, K);
    EXPECT_EQ(Zeile(T, 1)[4], "2,00");
    EXPECT_EQ(Zeile(T, 1)[5], "-1,00");
    EXPECT_EQ(Zeile(T, 2)[5], "") << "AbsZeit undefined";

    // Heights: target and drawdown shown in NN, Δ from the depths.
    K.WkZeit = false;
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    T = FuelleDpGrid(*DpLst, K);
    EXPECT_EQ(Zeile(T, 1), (std::vector<std::string>{"1", "1,00", "2,00", "95,00", "94,50", "0,50"}));
}

// Control points: the check value column only when some point has one; "-" for an undefined
// drawdown at the map's time, empty for an undefined steady one.
TEST_F(GrAbsTab, KontrollPunkte)
{
    for (double z : {cUndef, 4.0}) {
        auto k = std::make_unique<TKPnt>();
        k->Init(TVector3(5, 6, z), std::to_string(KpLst->Count() + 1));
        KpLst->Insert(std::move(k));
    }
    KpLst->GetKPnt(1)->Absenk = 1.234;
    K = AbsKontextAusPrj(1);
    ASSERT_TRUE(K.mitKtrlW);
    TAbsTabelle T = FuelleKpGrid(*KpLst, K);
    EXPECT_EQ(Zeile(T, 0)[4], "Kontrollwert");
    EXPECT_EQ(Zeile(T, 1), (std::vector<std::string>{"1", "5,00", "6,00", "", ""}));
    EXPECT_EQ(Zeile(T, 2), (std::vector<std::string>{"2", "5,00", "6,00", "1,23", "4,00"}));
    K.WkZeit = true;
    T = FuelleKpGrid(*KpLst, K);
    EXPECT_EQ(Zeile(T, 1)[3], "-");
}

// Slots: running numbers, both ends and the water column; an undefined level leaves it empty.
TEST_F(GrAbsTab, Schlitze)
{
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    for (double s : {2.5, cUndef}) {
        auto l = std::make_unique<TSiLine>();
        l->Init(TVector3(0, 0, 6), TVector3(10, 0, 6), "S");
        l->Absenk = s;
        BrLst->Insert(std::move(l));
    }
    const TAbsTabelle T = FuelleSiGrid(*BrLst);
    ASSERT_EQ(T.RowCount(), 3);
    EXPECT_EQ(Zeile(T, 1), (std::vector<std::string>{"1", "0,00", "0,00", "10,00", "0,00", "3,50"}));
    EXPECT_EQ(Zeile(T, 2)[0], "2");
    EXPECT_EQ(Zeile(T, 2)[5], "");
    EXPECT_EQ(AbsObjektDerZeile(asSchlitze, T, 2, 4), BrLst->Get(1));
}

// Wellpoints: one row per filter; the filters of a string numbered on, single filters marked
// " *"; each row names its (element, filter) pair, so a row finds its filter although the list
// holds strings.
TEST_F(GrAbsTab, Spuelfilter)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    auto s = std::make_unique<TSpLine>();
    s->Init(TVector3(0, 0, 5), TVector3(4, 0, 5));
    s->SpFDist = 2;
    double x = 0;
    std::int32_t i = 1;
    s->ErzeugeFilter(x, i, 2147483647);
    BrLst->Insert(std::move(s));
    auto e = std::make_unique<TSpPnt>();
    e->Init(TVector3(9, 9, 5), "");
    e->Absenk = 1;
    e->FilErf = 1.5;
    BrLst->Insert(std::move(e));
    auto& sp = dynamic_cast<TSpBrLst&>(*BrLst);
    const int n = sp.FilterAufStrang(0);
    ASSERT_GE(n, 2);
    for (int j = 0; j < n; ++j) {
        TSpPnt* f = sp.SpFPnts(0, j);
        f->SetLabelStr(j == 0 ? "" : "F" + std::to_string(j));
        f->FilLen = 1;
        f->Absenk = j == 0 ? 0 : 2;
        f->FilErf = j == 0 ? 0 : 0.8;
    }
    K = AbsKontextAusPrj(3);
    const TAbsTabelle T = FuelleVLanzGrid(sp, K);
    ASSERT_EQ(T.RowCount(), n + 2);
    // The string's filters lie at the wells' depth 8. First filter: no label, level 0, no required length:
    // all three empty.
    EXPECT_EQ(Zeile(T, 1), (std::vector<std::string>{"1", "0,00", "0,00", "8,00", "", "", ""}));
    // Capped by the filter length 1: 1 - 0,8.
    EXPECT_EQ(Zeile(T, 2), (std::vector<std::string>{"F1", "2,00", "0,00", "8,00", "0,80", "1,00", "0,20"}));
    EXPECT_EQ(Zeile(T, n + 1), (std::vector<std::string>{std::to_string(n + 1) + " *", "9,00", "9,00", "5,00",
                                                         "1,50", "4,00", "2,50"}));
    EXPECT_EQ(AbsObjektDerZeile(asBrunnen, T, 2, 3), sp.SpFPnts(0, 1));
    EXPECT_EQ(AbsObjektDerZeile(asBrunnen, T, n + 1, 3), BrLst->Get(1));
    EXPECT_DOUBLE_EQ(ErsteFilterLaenge(sp), 1);
}

// The page on opening: the remembered one when it is shown, else wells for types 1 to 3 and slots
// for a slot project.
TEST_F(GrAbsTab, StartSeite)
{
    const bool brunnen[4] = {true, false, true, true};
    const bool schlitze[4] = {false, true, false, true};
    EXPECT_EQ(AbsStartSeite(3, 1, brunnen), 3);
    EXPECT_EQ(AbsStartSeite(-1, 2, brunnen), 0);
    EXPECT_EQ(AbsStartSeite(1, 1, brunnen), 0);
    EXPECT_EQ(AbsStartSeite(0, 4, schlitze), 1);
    EXPECT_EQ(AbsStartSeite(7, 4, schlitze), 1);
    EXPECT_EQ(AbsStartSeite(-1, 7, brunnen), 0) << "type 7 has no slot page";
}

// A click on a row draws its object highlighted after a repaint; nothing in the section view,
// nor while the well layer is hidden.
TEST_F(GrAbsTab, Hervorheben)
{
    TPlRecCanvas Can;
    int Neu = 0;
    Scene().Fenster.Canvas = &Can;
    Scene().Fenster.Refresh = [&Neu] { ++Neu; };
    DpLst->QBem = 0.01;
    Brunnen(1, 1, 8, 2, 3);
    Brunnen(5, 1, 8, 2, 3);
    const TAbsTabelle T = FuelleBrGrid(*BrLst, *DpLst, K);
    GrfOpt.Layer[lyBrPnt] = true;
    EXPECT_EQ(AbsHervorheben(asBrunnen, T, 2, 1), BrLst->Get(1));
    EXPECT_EQ(Neu, 1);
    GrfOpt.Layer[lyBrPnt] = false;
    EXPECT_EQ(AbsHervorheben(asBrunnen, T, 2, 1), nullptr);
    EXPECT_EQ(Neu, 1);
    GrfOpt.Layer[lyBrPnt] = true;
    GrfState.Ansicht = grSchnitt;
    EXPECT_EQ(AbsHervorheben(asBrunnen, T, 2, 1), nullptr);
    EXPECT_EQ(Neu, 1);
    Scene().Fenster = TPlanFenster{};
}
