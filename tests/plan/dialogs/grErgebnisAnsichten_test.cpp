// The texts of the result views of the plan view: drawdown along section lines, drawdown at time
// points, distances and logarithms; values worked out by hand.
#include "../model/grRechenTestHilfe.h"

#include "grLnTab.h"
#include "grSlKp.h"
#include "grWStndZp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Checks the tables of strings shown by the result views, which SlKpAnzeige, ZpTabelle and
// LnTabWerte build from the global lists. The fixture inserts one well and replaces the steady
// drawdown by 2 + x / 100. A test then adds section lines, time points or wells, asks for the
// table and compares rows, single cells or, through Spalte, a whole column with its header. A row
// too short for the column yields "?" there, so a ragged table shows up as a mismatch and not as
// an access past the end.
std::vector<std::string> Spalte(const TZellen& z, std::size_t c)
{
    std::vector<std::string> r;
    for (const auto& zeile : z)
        r.push_back(c < zeile.size() ? zeile[c] : "?");
    return r;
}

class ErgebnisTest : public EinBrunnenTest {
  protected:
    void SetUp() override
    {
        EinBrunnenTest::SetUp();
        Brunnen(500, 500);
        AbsenkFuncStat = [](const TVector2& P) { return 2 + P.x / 100; };
    }

    // The line runs from the origin along the x axis, so distance and x agree in the tables. The
    // raw pointer is taken before the move; SlLst owns the line, and the pointer holds as long as
    // the line stays in that list.
    static TSlLine* Linie(double L)
    {
        auto sl = std::make_unique<TSlLine>();
        sl->Init(TVector3(0, 0, 0), TVector3(L, 0, 0));
        TSlLine* l = sl.get();
        SlLst->Add(std::move(sl));
        return l;
    }

    static TZPnt* ZPunkt(const std::string& Label, std::vector<double> Werte)
    {
        auto z = std::make_unique<TZPnt>();
        z->Init(TVector3(1, 1, 0), Label);
        z->AbsenkArr = std::move(Werte);
        TZPnt* p = z.get();
        ZpLst->Insert(std::move(z));
        return p;
    }
};

// ---------------------------------------------------------------------------------------------
// Section lines
// ---------------------------------------------------------------------------------------------

TEST_F(ErgebnisTest, SchnittlinieAbstand10Auf35Metern)
{
    TSlLine* l = Linie(35);
    // Points fall on 0, 10, 20 and 30. The remaining 5 m are shorter than a step, so the end at 35
    // gets no point.
    l->ErzeugeKPnts(10);
    const TSlKpAnzeige a = SlKpAnzeige(0);
    EXPECT_EQ(a.Anzahl, 4);
    EXPECT_EQ(a.Abst, 10);
    EXPECT_DOUBLE_EQ(a.Laenge, 35);
    EXPECT_EQ(a.Zellen[0], (std::vector<std::string>{"Nr", "Strecke", "x", "y", "Absenkung"}));
    EXPECT_EQ(Spalte(a.Zellen, 0), (std::vector<std::string>{"Nr", "1", "2", "3", "4"}));
    EXPECT_EQ(Spalte(a.Zellen, 1), (std::vector<std::string>{"Strecke", "0,00", "10,00", "20,00", "30,00"}));
    EXPECT_EQ(Spalte(a.Zellen, 2), (std::vector<std::string>{"x", "0,00", "10,00", "20,00", "30,00"}));
    // Drawdown 2 + x / 100 from the steady function, computed by the update of the list.
    EXPECT_EQ(Spalte(a.Zellen, 4), (std::vector<std::string>{"Absenkung", "2,00", "2,10", "2,20", "2,30"}));
    // In a height project the level: 100 − 1 (rest water level) − 2.3.
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    EXPECT_EQ(SlKpAnzeige(0).Zellen[4][4], "96,70");
}

TEST_F(ErgebnisTest, SchnittlinieOhnePunkteUndOhneBemessungsmenge)
{
    Linie(35);
    TSlKpAnzeige a = SlKpAnzeige(0);
    EXPECT_EQ(a.Anzahl, 0);
    EXPECT_TRUE(istBad(a.Abst));
    ASSERT_EQ(a.Zellen.size(), 2u);
    EXPECT_EQ(a.Zellen[1], std::vector<std::string>(5));
    // A deep-well project without design discharge lists the points without drawdowns.
    SlLst->GetSlLine(0)->ErzeugeKPnts(10);
    DpLst->QBem = cUndef;
    a = SlKpAnzeige(0);
    EXPECT_EQ(a.Zellen[2][1], "10,00");
    EXPECT_EQ(a.Zellen[2][4], "");
    // A line that does not exist: one empty row, nothing read.
    EXPECT_EQ(SlKpAnzeige(5).Zellen.size(), 2u);
}

TEST_F(ErgebnisTest, SchnittlinieZeitabhaengigeKoepfe)
{
    SlLst->SlZeitlich = true;
    Wk2DOpt.WkBeharr = false;
    Wk2DOpt.WkTag = 0.5;
    GrfVrlZ.VorlZeit = 12.34;
    // The 0.5 days appear as 0,5 here and, once tInStd is set, as 0.5 · 24 = 12,0 hours below. The
    // lead time stays in days in both heads, is rounded to one decimal, and when undefined leaves
    // nothing after the equals sign.
    EXPECT_EQ(SlKpKopf(), (std::vector<std::string>{"Nr", "Strecke", "x", "y", "Abs. d=0,5", "Abs. d=12,3"}));
    Prj.Opt.tInStd = true;
    Prj.GwL.GwT = 2;
    GrfVrlZ.VorlZeit = cUndef;
    EXPECT_EQ(SlKpKopf(),
              (std::vector<std::string>{"Nr", "Strecke", "x", "y", "Entsp. h=12,0", "Entsp. d="}));
    // The time column from the time function, the steady one after it.
    AbsenkFuncZeit = [](const TVector2&, double t) { return t; };
    Linie(20)->ErzeugeKPnts(20);
    const TSlKpAnzeige a = SlKpAnzeige(0);
    EXPECT_EQ(a.Zellen[1], (std::vector<std::string>{"1", "0,00", "0,00", "0,00", "0,50", "2,00"}));
}

TEST_F(ErgebnisTest, SchnittlinieNummerImKreis)
{
    struct {
        int Nr, Anzahl, Ergebnis;
    } const Faelle[] = {{4, 3, 1}, {0, 3, 3}, {-1, 3, 3}, {2, 3, 2}, {3, 3, 3}};
    for (const auto& f : Faelle)
        EXPECT_EQ(SlNrImKreis(f.Nr, f.Anzahl), f.Ergebnis) << f.Nr;
}

TEST_F(ErgebnisTest, SchnittlinieAnzahlFeld)
{
    TSlLine* l = Linie(35);
    // Count 1 gives two points, at both ends.
    int n = 1;
    // KpAbstAusAnzahl takes n by reference and raises the 1 to 2, since both ends need a point.
    // The spacing is the length over the gaps: 35 / 1 here, 35 / 2 = 17.5 for three points.
    l->ErzeugeKPnts(KpAbstAusAnzahl(n, 35));
    EXPECT_EQ(n, 2);
    ASSERT_EQ(l->KPntLst->Count(), 2);
    EXPECT_NEAR(dynamic_cast<TKPnt*>(l->KPntLst->Get(1))->P1.x, 35, 1e-9);
    n = 3;
    EXPECT_DOUBLE_EQ(KpAbstAusAnzahl(n, 35), 17.5);
    // 0 removes the points as the delete button does.
    n = 0;
    l->ErzeugeKPnts(KpAbstAusAnzahl(n, 35));
    EXPECT_EQ(l->KPntLst->Count(), 0);
    EXPECT_EQ(l->KPntAbst, 0);
    // The largest count of the field neither hangs nor creates ten thousands of points.
    n = 999999;
    l->ErzeugeKPnts(KpAbstAusAnzahl(n, 35));
    EXPECT_LE(l->KPntLst->Count(), 10000);
    EXPECT_EQ(SlKpAnzeige(0).Zellen.size(),
              static_cast<std::size_t>(l->KPntLst->Count()) + 1 + (l->KPntLst->Count() == 0 ? 1 : 0));
}

TEST_F(ErgebnisTest, SchnittlinieSchnappschussUndAbbrechen)
{
    Linie(35)->ErzeugeKPnts(10);
    Linie(50);
    SlLst->SetAktSlNr(0);
    SlLst->GetSlLine(0)->ZeigeKPnts = true;
    const TSlKpMerker m = MerkeKPnts();
    EXPECT_FALSE(SlKpGeaendert(m, 0));
    SlLst->GetSlLine(0)->ErzeugeKPnts(5);
    SlLst->GetSlLine(1)->ErzeugeKPnts(25);
    SlLst->GetSlLine(1)->ZeigeKPnts = true;
    EXPECT_TRUE(SlKpGeaendert(m, 0));
    SlKpZurueck(m);
    EXPECT_EQ(SlLst->GetSlLine(0)->KPntLst->Count(), 4);
    EXPECT_TRUE(SlLst->GetSlLine(0)->ZeigeKPnts);
    EXPECT_EQ(SlLst->GetSlLine(1)->KPntLst->Count(), 0);
    EXPECT_FALSE(SlLst->GetSlLine(1)->ZeigeKPnts);
    EXPECT_FALSE(SlKpGeaendert(m, 0));
    // The dialog's line becomes the active one.
    EXPECT_TRUE(SlKpGeaendert(m, 1));
    EXPECT_EQ(SlLst->AktSlNr, 1);
}

// ---------------------------------------------------------------------------------------------
// Time points
// ---------------------------------------------------------------------------------------------

TEST_F(ErgebnisTest, ZeitpunkteInStunden)
{
    ZpLst->StartTag = 0;
    ZpLst->EndTag = 1;
    ZpLst->DeltaTag = 0.25;
    ZPunkt("3", {0.5, 1, 1.5, 2, 2.5});
    ZPunkt("B1", {0.1, 0.2});
    ZPunkt("", {});
    GrfVrlZ.VorlZeit = 3.25;
    ZpLst->GetZPnt(0)->Absenk = 4;
    // With −1 the points stand side by side. A numeric label gets a P, B1 stays, and an empty
    // label is numbered by position, so two columns read P3. Row 1 holds the lead time, 3.25
    // rounded up to 3,3, and row 2 is blank. The series starts in row 3 with steps of 0.25 · 24 =
    // 6 hours and runs to the longest one, leaving the cells of shorter ones empty.
    const TZellen z = ZpTabelle(-1, true, 3);
    EXPECT_EQ(z[0], (std::vector<std::string>{"Std.", "P3", "B1", "P3"}));
    EXPECT_EQ(z[1], (std::vector<std::string>{"dV=3,3", "4,00", "", ""}));
    EXPECT_EQ(z[2], std::vector<std::string>(4));
    EXPECT_EQ(Spalte(z, 0),
              (std::vector<std::string>{"Std.", "dV=3,3", "", " 0", " 6", " 12", " 18", " 24"}));
    EXPECT_EQ(Spalte(z, 2), (std::vector<std::string>{"B1", "", "", "0,10", "0,20", "", "", ""}));
    EXPECT_EQ(ZpStatus(-1), (std::vector<std::string>{"Zeilen:", "5", "2", "0"}));
    // Days: the time rounded to three decimals.
    EXPECT_EQ(Spalte(ZpTabelle(-1, false, 3), 0)[4], " 0,250");
}

TEST_F(ErgebnisTest, ZeitpunktMitGrenzeEndetBeimErstenErreichen)
{
    ZpLst->StartTag = 1;
    ZpLst->DeltaTag = 1;
    ZpLst->bisAbsenk = true;
    ZpLst->MaxAbsenk = 2.5;
    ZPunkt("1", {1, 2, 3, 4});
    // The series first reaches 2.5 with its third value, on day 1 + 2 = 3. For a single point the
    // times start in row 2, one row earlier than in the table of all points, so day 3 is row 4 and
    // the last. The status below still counts the full 4 values.
    const TZellen z = ZpTabelle(0, false, 3);
    ASSERT_EQ(z.size(), 5u); // 3 + the two rows before the one reaching the limit
    EXPECT_EQ(z[0], (std::vector<std::string>{"Tag", "P1"}));
    EXPECT_EQ(z[4], (std::vector<std::string>{" 3,000", "3,00"}));
    EXPECT_EQ(ZpStatus(0), (std::vector<std::string>{"Zeilen:", "4"}));
    // Without the limit: 3 + the series length, the last row empty.
    ZpLst->bisAbsenk = false;
    EXPECT_EQ(ZpTabelle(0, true, 3).size(), 7u);
    EXPECT_EQ(ZpTabelle(0, true, 3)[2][0], " 24,000");
}

TEST_F(ErgebnisTest, ZeitpunkteOhneBemessungsmengeNurKopf)
{
    ZPunkt("1", {1, 2});
    DpLst->QBem = cUndef;
    EXPECT_EQ(ZpTabelle(-1, false, 3).size(), 1u);
    DpLst->QBem = -1;
    EXPECT_EQ(ZpTabelle(0, false, 3).size(), 1u);
    // A point that is gone: the header of an empty column, nothing read.
    DpLst->QBem = 0.002;
    EXPECT_EQ(ZpTabelle(7, false, 3), (TZellen{{"Tag", ""}}));
}

TEST_F(ErgebnisTest, ZeitpunkteFelder)
{
    bool gross = false;
    GrfVrlZ.VorlZeit = 1200;
    // The field shows at most 999.99, and gross reports that the real lead time is larger. It is
    // also set back to false when the value fits, so one flag can serve several calls.
    EXPECT_EQ(ZpVorlZeitFeld(gross), 999.99);
    EXPECT_TRUE(gross);
    GrfVrlZ.VorlZeit = 12;
    EXPECT_EQ(ZpVorlZeitFeld(gross), 12);
    EXPECT_FALSE(gross);
    EXPECT_EQ(ZpDelta(0), 1);
    EXPECT_EQ(ZpDelta(-3), 1);
    EXPECT_EQ(ZpDelta(0.5), 0.5);
    Prj.BrAnl.hTa = 8;
    struct {
        double z;
        bool ok;
    } const Grenzen[] = {{0, false}, {-1, false}, {3, true}, {8, false}, {9, false}, {cUndef, false}};
    for (const auto& g : Grenzen)
        EXPECT_EQ(ZpMaxAbsenkOk(g.z), g.ok) << g.z;
    EXPECT_EQ(cZpMaxAbsenkFehler,
              "Die Absenktiefe muss zwischen ruhendem Grundwasserspiegel und Bunnentiefe liegen");
    ZpLst->StartTag = 5;
    ZpLst->EndTag = 2;
    // Swaps the two days in place and tells whether it had to: 5 and 2 become 2 and 5, and the
    // second call finds them in order.
    EXPECT_TRUE(ZpTauscheStartEnde());
    EXPECT_EQ(ZpLst->StartTag, 2);
    EXPECT_EQ(ZpLst->EndTag, 5);
    EXPECT_FALSE(ZpTauscheStartEnde());
}

TEST_F(ErgebnisTest, ZeitpunkteLangeReihenVieleePunkte)
{
    for (int i = 0; i < 30; ++i)
        ZPunkt(std::to_string(i + 1), std::vector<double>(200, cUndef));
    // Three rows before the series and 200 steps make 203 rows; the time and 30 points make 31
    // columns. Undefined values become empty cells, so the rows keep their full width.
    const TZellen z = ZpTabelle(-1, false, 3);
    ASSERT_EQ(z.size(), 203u);
    for (const auto& r : z)
        EXPECT_EQ(r.size(), 31u);
    EXPECT_EQ(z[202][30], "");
}

// ---------------------------------------------------------------------------------------------
// Distances and logarithms
// ---------------------------------------------------------------------------------------------

TEST_F(ErgebnisTest, EntfernungenZweierBrunnen)
{
    BrLst->Clear();
    Brunnen(10, 0);
    Brunnen(100, 0);
    DimPnt(0, 0);
    // The fixture's own well was cleared first, as it would add a row and shift the mean. The sum
    // 2.3026 + 4.6052 = 6.9078 halved is 3.4539, and e to that power is 31.623, the geometric mean
    // of 10 and 100.
    const TLnTab t = LnTabWerte(0);
    EXPECT_EQ(t.Info, "Dimensionierungspunkt 1: (0,00 | 0,00)");
    ASSERT_EQ(t.Zellen.size(), 6u);
    EXPECT_EQ(t.Zellen[0], (std::vector<std::string>{"Brunnen", "  dx (=Entf.)", "  ln(dx)", "  lg(dx)"}));
    EXPECT_EQ(t.Zellen[1], (std::vector<std::string>{"1", " 10,000", " 2,3026", " 1,0000"}));
    EXPECT_EQ(t.Zellen[2], (std::vector<std::string>{"2", "100,000", " 4,6052", " 2,0000"}));
    EXPECT_EQ(t.Zellen[3], (std::vector<std::string>{"   Σ log xᵢ =", "", "  6,9078", "  3,0000"}));
    EXPECT_EQ(t.Zellen[4], (std::vector<std::string>{"   1/2∙(Σ log xᵢ) =", "", " 3,4539", " 1,5000"}));
    EXPECT_EQ(t.Zellen[5], (std::vector<std::string>{"   ⇒ ARe =", " 31,623", "", ""}));
    EXPECT_NEAR(t.ARe, std::sqrt(1000.0), 1e-9);
}

TEST_F(ErgebnisTest, EntfernungBrunnenAufDemPunktUndOhneBrunnen)
{
    BrLst->Clear();
    Brunnen(3, 4);
    DpLst->Insert([] {
        auto d = std::make_unique<TDimPnt>();
        d->Init(TVector3(3, 4, 3), "");
        return d;
    }());
    // The well lies exactly on the point, and the logarithm of distance 0 is not finite. The table
    // therefore calculates with 0.25 m, and ln 0.25 = −1.386 is the whole sum.
    TLnTab t = LnTabWerte(0);
    EXPECT_EQ(t.Info, "Dimensionierungspunkt 1: (3,00 | 4,00)");
    EXPECT_EQ(t.Zellen[1][1], "  0,250"); // the smallest well distance
    EXPECT_NEAR(t.Summe, std::log(0.25), 1e-12);
    // Without wells: no division by zero, the summary values stay empty.
    BrLst->Clear();
    t = LnTabWerte(0);
    ASSERT_EQ(t.Zellen.size(), 4u);
    EXPECT_EQ(t.Zellen[2], (std::vector<std::string>{"   1/0∙(Σ log xᵢ) =", "", "", ""}));
    EXPECT_EQ(t.Zellen[3], (std::vector<std::string>{"   ⇒ ARe =", "", "", ""}));
    EXPECT_TRUE(istBad(t.ARe));
    // A point that is gone.
    EXPECT_EQ(LnTabWerte(4).Zellen.size(), 2u);
    EXPECT_EQ(LnTabWerte(4).Info, "");
}

TEST_F(ErgebnisTest, EntfernungenSpuelfilterJeFilter)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    GrfOpt.WkdMinAbst = 0.1;
    BrLst->Insert(Strang({0, 10}, {5, 10}, 2)); // filters at x 0, 2, 4
    auto f = std::make_unique<TSpPnt>();
    f->Init(TVector3(0, -10, 8), "");
    BrLst->Insert(std::move(f));
    DimPnt(0, 0);
    // Rows follow the filters, not the list entries: the string gives three and the single TSpPnt
    // one, so two entries fill 4 rows. With the header and three summary rows that makes 8, and
    // the mean divides by 4.
    const TLnTab t = LnTabWerte(0);
    ASSERT_EQ(BrLst->BrZ, 4);
    ASSERT_EQ(t.Zellen.size(), 8u);
    EXPECT_EQ(Spalte(t.Zellen, 0), (std::vector<std::string>{"Brunnen", "1", "2", "3", "4", "   Σ log xᵢ =",
                                                             "   1/4∙(Σ log xᵢ) =", "   ⇒ ARe ="}));
    const double S =
        std::log(10.0) + std::log(std::hypot(2, 10)) + std::log(std::hypot(4, 10)) + std::log(10.0);
    EXPECT_NEAR(t.Mittel, S / 4, 1e-12);
    // A slot project has no rows.
    Prj.Opt.BrT = 4;
    EXPECT_EQ(LnTabWerte(0).Zellen.size(), 2u);
}

} // namespace
