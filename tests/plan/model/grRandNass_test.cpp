// The wet-border check with water-level functions installed by the tests.
#include "grRandNass.h"

#include "grGrubenTestHilfe.h"
#include "grModellTestHilfe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <vector>

namespace {

class GrRandNass : public GrModellTest {
  protected:
    void SetUp() override
    {
        GrModellTest::SetUp();
        GrfState.AbsBerechenbar = true;
        DpLst->cSohle = 0.5;
        DpLst->AbsBem = 6;
    }
    void Erkenne() { GrubenManager.Init(GrLst.get()); }
};

struct TMarke {
    TVector2 A, B;
    int Stift;
    int Farbe;
};

std::vector<TMarke> Marken()
{
    std::vector<TMarke> m;
    for (int i = 0; i < RandNassLst->Count(); ++i) {
        const auto* h = dynamic_cast<const THlLine*>(RandNassLst->Get(i));
        m.push_back({h->GetPP1(), h->GetPP2(), h->Stift, h->Farbe});
    }
    return m;
}

// Required 4 + 0.5 along lines at depth 4; the function stays 0.5 below it everywhere.
TEST_F(GrRandNass, EverywhereTooLittleMarksEveryLineWhole)
{
    Rechteck(*GrLst, 0, 0, 10, 10);
    Erkenne();
    AbsenkFunc = [](const TVector2&) { return 4.0; };
    EXPECT_FALSE(AbsenkungAusreichend());
    EXPECT_TRUE(RandNassLst->istLeer());

    ZeigeNasseRaender();
    const auto m = Marken();
    ASSERT_EQ(m.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto* l = dynamic_cast<const TLineArc*>(GrLst->Get(i));
        EXPECT_EQ(m[static_cast<std::size_t>(i)].A, l->GetPP1());
        EXPECT_EQ(m[static_cast<std::size_t>(i)].B, l->GetPP2());
        EXPECT_EQ(m[static_cast<std::size_t>(i)].Stift, 6);
        EXPECT_EQ(m[static_cast<std::size_t>(i)].Farbe, 255);
    }
    // A test run afterwards leaves no marks of the marking run.
    AbsenkungAusreichend();
    EXPECT_TRUE(RandNassLst->istLeer());

    // Enough drawdown: dry. 1e-4 short still counts as dry.
    AbsenkFunc = [](const TVector2&) { return 4.5 - 0.5e-4; };
    EXPECT_TRUE(AbsenkungAusreichend());
    // Undefined drawdown never counts as wet.
    AbsenkFunc = [](const TVector2&) { return cUndef; };
    EXPECT_TRUE(AbsenkungAusreichend());
}

TEST_F(GrRandNass, DesignDrawdownSlopedLinesAndCircles)
{
    Rechteck(*GrLst, 0, 0, 10, 10);
    Erkenne();
    AbsenkFunc = [](const TVector2&) { return 5.0; };
    EXPECT_TRUE(AbsenkungAusreichend()); // 5 >= 4.5
    GrfOpt.BemTiefe = Tiefe_AbsBem;      // the design drawdown 6 everywhere
    EXPECT_FALSE(AbsenkungAusreichend());
    DpLst->AbsBem = 5;
    EXPECT_TRUE(AbsenkungAusreichend());

    // A line from depth 2 to depth 6: required 2.5 ... 6.5, the function 4.5 is wet from the
    // middle on.
    GrfOpt.BemTiefe = Tiefe_GrLine;
    GrLst->Clear();
    auto l = std::make_unique<TGrLine>();
    l->Init(TVector3(0, 0, 2), TVector3(10, 0, 6));
    GrLst->Insert(std::move(l));
    Erkenne();
    AbsenkFunc = [](const TVector2&) { return 4.5; };
    ZeigeNasseRaender();
    auto m = Marken();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0].A.x, 5, 2e-3);
    EXPECT_EQ(m[0].B, TVector2(10, 0));

    // A circular pit wet on its right half: chords on the right half only.
    GrLst->Clear();
    Kreis(*GrLst, {0, 0}, 10);
    Erkenne();
    AbsenkFunc = [](const TVector2& P) { return P.x > 0.001 ? 4.0 : 5.0; };
    EXPECT_FALSE(AbsenkungAusreichend());
    ZeigeNasseRaender();
    m = Marken();
    ASSERT_GT(m.size(), 1700u);
    ASSERT_LT(m.size(), 1800u);
    for (const TMarke& k : m) {
        EXPECT_GT(k.A.x, 0);
        EXPECT_GT(k.B.x, 0);
        EXPECT_NEAR(k.A.AbstandVon(k.B), 10 * 0.1 * std::numbers::pi / 180, 1e-6);
    }
}

TEST_F(GrRandNass, MoreThan75LinesOrNoComputationAreNotSufficient)
{
    std::atomic<int> Aufrufe = 0;
    AbsenkFunc = [&](const TVector2&) {
        ++Aufrufe;
        return 10.0;
    };
    for (int i = 0; i < 75; ++i)
        Linie(*GrLst, {double(i), 0}, {double(i + 1), 0});
    Erkenne();
    EXPECT_TRUE(AbsenkungAusreichend());
    EXPECT_GT(Aufrufe.load(), 75 * 9999);
    Linie(*GrLst, {75, 0}, {76, 0});
    Erkenne();
    Aufrufe = 0;
    EXPECT_FALSE(AbsenkungAusreichend());
    EXPECT_EQ(Aufrufe.load(), 0);

    GrLst->Clear();
    Rechteck(*GrLst, 0, 0, 10, 10);
    Erkenne();
    GrfState.AbsBerechenbar = false;
    EXPECT_FALSE(AbsenkungAusreichend());
    EXPECT_EQ(Aufrufe.load(), 0);
}

// The sequential walk of one run over the lines, as the check is defined, for comparison.
std::vector<TMarke> SequentiellerLauf(const TLineLst& L)
{
    std::vector<TMarke> m;
    TVector2 S, E;
    S.InitBad();
    E.InitBad();
    auto markiere = [&] {
        m.push_back({S, E, 6, 255});
        S.InitBad();
        E.InitBad();
    };
    auto nass = [](double d) { return notBad(d) && d < 0 && std::fabs(d) > 1e-4; };
    for (int i = 0; i < L.Count(); ++i) {
        const auto* l = dynamic_cast<const TLineArc*>(L.Get(i));
        const TVector2 P1 = l->GetPP1(), D = l->GetPP2() - P1;
        auto diff = [&](const TVector2& p) { return AbsenkFunc(p) - (l->P1.z + 0.5); };
        double d = 0;
        for (double t = 0; t < 1; t += 1e-4) {
            TVector2 pos = P1 + t * D;
            d = diff(pos);
            if (nass(d)) {
                S = pos;
                do {
                    pos = P1 + t * D;
                    d = diff(pos);
                    t += 1e-4;
                } while (!(d >= 0) && t < 1);
                if (t < 1) t -= 1e-4;
                if (d >= 0) E = pos;
            }
            if (S.notBad() && E.notBad()) markiere();
        }
        if (d < 0 && nass(diff(l->GetPP2()))) {
            E = l->GetPP2();
            if (S.notBad()) markiere();
        }
    }
    return m;
}

// Many short wet stretches: the batches on the worker pool give exactly the marks of the
// sequential walk.
TEST_F(GrRandNass, BatchesEqualTheSequentialWalk)
{
    Zug(*GrLst, {{0, 0}, {37, 3}, {41, 29}, {-5, 22}});
    Erkenne();
    AbsenkFunc = [](const TVector2& P) { return 4.5 + 0.3 * std::sin(P.x * 1.7) * std::cos(P.y * 0.9); };
    ZeigeNasseRaender();
    const auto ist = Marken();
    const auto soll = SequentiellerLauf(*GrLst);
    ASSERT_GT(soll.size(), 20u);
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        EXPECT_EQ(ist[i].A.x, soll[i].A.x);
        EXPECT_EQ(ist[i].A.y, soll[i].A.y);
        EXPECT_EQ(ist[i].B.x, soll[i].B.x);
        EXPECT_EQ(ist[i].B.y, soll[i].B.y);
    }
}

} // namespace
