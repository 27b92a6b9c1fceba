// The wet-border check with water-level functions installed by the tests.
#include "grRandNass.h"

#include "grGrubenTestHilfe.h"
#include "grModellTestHilfe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

class GrRandNass : public GrModellTest {
  protected:
    void SetUp() override
    {
        GrModellTest::SetUp();
        DpLst->cSohle = 0.5;
        DpLst->AbsBem = 6;
        // A wet well of depth 8 and a design flow: the program's own check allows the drawdown.
        Prj.Opt.BrT = 1;
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(0, 0, 8), "");
        BrLst->Insert(std::move(b));
        DpLst->QBem = 0.002;
        ASSERT_TRUE(AbsenkungBerechenbar());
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
    DpLst->QBem = 0; // no design flow
    ASSERT_FALSE(AbsenkungBerechenbar());
    EXPECT_FALSE(AbsenkungAusreichend());
    EXPECT_EQ(Aufrufe.load(), 0);
}

// One run of the check as a plain walk, every sample evaluated where the walk reaches it: the
// reference the batched check must equal bit for bit (lines, sloped lines, circles, both depth
// modes, stretches carried over a vertex).
bool Referenzlauf(bool mark, double AbsBem, std::vector<TMarke>& m, const TLineLst& L = *GrLst)
{
    TVector2 S, E;
    S.InitBad();
    E.InitBad();
    bool gefunden = false;
    auto nass = [](double d) { return notBad(d) && d < 0 && std::fabs(d) > 1e-4; };
    auto diff = [](double a, double c) { return istBad(a) || istBad(c) ? cUndef : a - c; };
    auto mitSohle = [](double z) { return istBad(z) ? cUndef : z + DpLst->cSohle; };
    const bool bem = GrfOpt.BemTiefe == Tiefe_AbsBem;
    for (std::int32_t id = 0; L.IdToLstIndex(id) >= 0; ++id) {
        const int g = GrubenManager.IdToArrayIndex(id);
        const TGrube* gr = g >= 0 ? &GrubenManager.Gruben[static_cast<std::size_t>(g)] : nullptr;
        if (gr != nullptr && gr->Form == grFKreis && !gr->Grube.empty()) {
            const TVector2 M = gr->Grube[0];
            const double c = bem ? AbsBem : mitSohle(gr->Tiefe);
            auto punkt = [&](double a) {
                const double w = a * std::numbers::pi / 180;
                return TVector2(M.x + gr->Radius * std::cos(w), M.y + gr->Radius * std::sin(w));
            };
            for (double a = -0.1; a <= 360; a += 0.1) {
                if (!nass(diff(AbsenkFunc(punkt(a)), c))) continue;
                gefunden = true;
                if (!mark) return true;
                TVector2 vorher = punkt(a);
                for (a += 0.1; a <= 360 && nass(diff(AbsenkFunc(punkt(a)), c)); a += 0.1) {
                    m.push_back({vorher, punkt(a), 6, 255});
                    vorher = punkt(a);
                }
            }
            continue;
        }
        for (int i = L.IdToLstIndex(id); i < L.Count(); ++i) {
            const auto* l = dynamic_cast<const TLineArc*>(L.Get(i));
            if (l == nullptr || l->Id != id) break;
            const TVector2 P1 = l->GetPP1(), P2 = l->GetPP2(), D = P2 - P1;
            auto level = [&](const TVector2& p) {
                if (bem) return AbsBem;
                if (l->P1.z == l->P2.z) return mitSohle(l->P1.z);
                return mitSohle(l->P1.z + (l->P2.z - l->P1.z) * p.AbstandVon(P1) / P2.AbstandVon(P1));
            };
            auto d_ = [&](const TVector2& p) { return diff(AbsenkFunc(p), level(p)); };
            auto markiere = [&] {
                m.push_back({S, E, 6, 255});
                S.InitBad();
                E.InitBad();
            };
            double d = cUndef;
            bool gerechnet = false;
            for (double t = 0; t < 1; t += 1e-4) {
                TVector2 pos = P1 + t * D;
                d = d_(pos);
                gerechnet = true;
                if (nass(d)) {
                    gefunden = true;
                    if (!mark) return true;
                    S = pos;
                    do {
                        pos = P1 + t * D;
                        d = d_(pos);
                        t += 1e-4;
                    } while (!(d >= 0) && t < 1);
                    if (t < 1) t -= 1e-4;
                    if (d >= 0) E = pos;
                }
                if (S.notBad() && E.notBad()) markiere();
            }
            if (gerechnet && (istBad(d) || d < 0) && nass(d_(P2))) {
                E = P2;
                gefunden = true;
                if (S.notBad()) markiere();
            }
        }
    }
    return !mark && gefunden;
}

// The bytes of the marks' coordinates, hashed (FNV-1a): pins the marks bit for bit.
std::uint64_t Fingerabdruck()
{
    std::uint64_t h = 14695981039346656037ull;
    for (const TMarke& k : Marken())
        for (double v : {k.A.x, k.A.y, k.B.x, k.B.y}) {
            unsigned char b[sizeof v];
            std::memcpy(b, &v, sizeof v);
            for (unsigned char c : b)
                h = (h ^ c) * 1099511628211ull;
        }
    return h;
}

void ErwarteWieReferenz(const char* Fall)
{
    SCOPED_TRACE(Fall);
    std::vector<TMarke> soll;
    const bool nassSoll = Referenzlauf(false, DpLst->AbsBem, soll);
    EXPECT_EQ(AbsenkungAusreichend(), !nassSoll);
    soll.clear();
    Referenzlauf(true, DpLst->AbsBem, soll);
    ZeigeNasseRaender();
    const auto ist = Marken();
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        ASSERT_EQ(ist[i].A.x, soll[i].A.x) << i;
        ASSERT_EQ(ist[i].A.y, soll[i].A.y) << i;
        ASSERT_EQ(ist[i].B.x, soll[i].B.x) << i;
        ASSERT_EQ(ist[i].B.y, soll[i].B.y) << i;
    }
}

// Many short wet stretches: the batches on the worker pool give exactly the marks of the
// sequential walk.
TEST_F(GrRandNass, BatchesEqualTheSequentialWalk)
{
    Zug(*GrLst, {{0, 0}, {37, 3}, {41, 29}, {-5, 22}});
    Erkenne();
    AbsenkFunc = [](const TVector2& P) { return 4.5 + 0.3 * std::sin(P.x * 1.7) * std::cos(P.y * 0.9); };
    ErwarteWieReferenz("Zug");
    EXPECT_GT(RandNassLst->Count(), 20);
}

// The pits of the benchmark (15 pentagons, 75 lines) with its water-level function: nothing
// wet. Then with sloped lines, a circle and a wavy function: many stretches, equal to the walk.
TEST_F(GrRandNass, BenchmarkPitsEqualTheSequentialWalk)
{
    Fuenfecke75(*GrLst);
    Erkenne();
    AbsenkFunc = Brunnenkreis200();
    EXPECT_TRUE(AbsenkungAusreichend());
    ZeigeNasseRaender();
    EXPECT_TRUE(RandNassLst->istLeer());

    // Sloped lines (depth 3 to 5 on every second one) and a circle of radius 7 as a 16th pit.
    for (int i = 0; i < GrLst->Count(); i += 2) {
        auto* l = dynamic_cast<TLineArc*>(GrLst->Get(i));
        l->P1.z = 3;
        l->P2.z = 5;
    }
    Kreis(*GrLst, {100, 100}, 7);
    GrLst->DeleteAndFree(0); // 75 members again
    Erkenne();
    AbsenkFunc = [](const TVector2& P) {
        return 4.5 + 0.4 * std::sin(P.x * 0.37) * std::cos(P.y * 0.23 + 0.5);
    };
    ErwarteWieReferenz("Fuenfecke");
    EXPECT_EQ(RandNassLst->Count(), 1930);
    EXPECT_EQ(Fingerabdruck(), 6044219637241300299ull);
    GrfOpt.BemTiefe = Tiefe_AbsBem;
    DpLst->AbsBem = 4.6;
    ErwarteWieReferenz("AbsBem");
    EXPECT_EQ(RandNassLst->Count(), 2465);
    EXPECT_EQ(Fingerabdruck(), 18163406644841621282ull);
    // Wet on the circle only: the test run must still find it.
    DpLst->AbsBem = 4.0;
    AbsenkFunc = [](const TVector2& P) { return P.y > 95 && P.x > 100 ? 3.0 : 5.0; };
    ErwarteWieReferenz("Kreis");
    EXPECT_FALSE(AbsenkungAusreichend());
}

// A list of far more lines than one pass of the check takes: the passes hand the open stretch on.
TEST_F(GrRandNass, LongListInPasses)
{
    TLineLst L;
    for (int i = 0; i < 150; ++i)
        Linie(L, {10.0 * i, 0}, {10.0 * (i + 1), 0});
    for (int i = 0; i < L.Count(); ++i)
        dynamic_cast<TLineArc*>(L.Get(i))->Id = 0;
    // Wet where the sine is negative, among others around x 1040, where the first pass ends (104
    // lines of 10 001 samples).
    AbsenkFunc = [](const TVector2& P) { return 4.5 + 0.4 * std::sin(P.x * 0.037 + 2.5); };
    for (bool mark : {false, true}) {
        std::vector<TMarke> soll;
        const bool nass = Referenzlauf(mark, DpLst->AbsBem, soll, L);
        EXPECT_EQ(GrubenRandNass(mark, L, DpLst->AbsBem), nass);
        const auto ist = Marken();
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            ASSERT_EQ(ist[i].A.x, soll[i].A.x) << i;
            ASSERT_EQ(ist[i].B.x, soll[i].B.x) << i;
        }
    }
    EXPECT_GT(RandNassLst->Count(), 50);
}

// Small cases worked by hand: a line (0,0)-(10,0) at depth 4 needs 4.5.
TEST_F(GrRandNass, StretchesWorkedByHand)
{
    Linie(*GrLst, {0, 0}, {10, 0});
    Linie(*GrLst, {10, 0}, {10, 10});
    Erkenne();
    // Wet between x 2.5 and 5 on the first line: one mark from the first wet sample to the first
    // dry one.
    AbsenkFunc = [](const TVector2& P) { return P.y == 0 && P.x > 2.5 && P.x < 5 ? 4.0 : 5.0; };
    ZeigeNasseRaender();
    auto m = Marken();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0].A.x, 2.5, 1.1e-3);
    EXPECT_NEAR(m[0].B.x, 5, 1.1e-3);
    EXPECT_GT(m[0].A.x, 2.5);
    EXPECT_GE(m[0].B.x, 5);
    ErwarteWieReferenz("Mitte");

    // Wet from x 8 over the corner up to y 3: the first line is marked to its end point, the
    // second from its start to its first dry sample.
    AbsenkFunc = [](const TVector2& P) { return P.x > 8 && P.y < 3 ? 4.0 : 5.0; };
    ZeigeNasseRaender();
    m = Marken();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NEAR(m[0].A.x, 8, 1.1e-3);
    EXPECT_EQ(m[0].B, TVector2(10, 0));
    EXPECT_EQ(m[0].B.x, 10);
    EXPECT_EQ(m[1].A.x, 10);
    EXPECT_EQ(m[1].A.y, 0);
    EXPECT_NEAR(m[1].B.y, 3, 1.1e-3);
    ErwarteWieReferenz("Ecke");

    // A circular pit of radius 10, wet between 10.05 and 19.95 degrees: the samples 10.1 ... 19.9
    // degrees are wet, 98 chords of 0.1 degree.
    GrLst->Clear();
    Kreis(*GrLst, {0, 0}, 10);
    Erkenne();
    AbsenkFunc = [](const TVector2& P) {
        const double w = std::atan2(P.y, P.x) * 180 / std::numbers::pi;
        return w > 10.05 && w < 19.95 ? 4.0 : 5.0;
    };
    ZeigeNasseRaender();
    m = Marken();
    ASSERT_EQ(m.size(), 98u);
    EXPECT_NEAR(std::atan2(m.front().A.y, m.front().A.x) * 180 / std::numbers::pi, 10.1, 1e-9);
    EXPECT_NEAR(std::atan2(m.back().B.y, m.back().B.x) * 180 / std::numbers::pi, 19.9, 1e-9);
    ErwarteWieReferenz("Kreis");
}

} // namespace
