// Parallel copies of a slot: distances, sides, depths, undo steps and the preselected side.
#include "../model/grRechenTestHilfe.h"
#include "grSiCopy.h"
#include "grUndo.h"

#include <algorithm>
#include <cmath>

namespace {

class GrSiCopy : public GrRechenTest {
  protected:
    void SetUp() override
    {
        GrRechenTest::SetUp();
        SchlitzProjekt();
        SiKopie = TSiKopie{};
    }
    static TSiLine* Schlitz(TVector3 A, TVector3 B)
    {
        auto s = std::make_unique<TSiLine>();
        s->Init(A, B, std::to_string(BrLst->Count() + 1));
        s->BrS = 0.8;
        TSiLine* p = s.get();
        BrLst->Add(std::move(s));
        return p;
    }
    // The slots' distances from the line y = 0 (along x) in list order.
    static std::vector<double> Ys()
    {
        std::vector<double> y;
        for (int i = 0; i < BrLst->Count(); ++i)
            y.push_back(std::round(BrLst->GetSiSchl(i)->P1.y * 1e6) /
                        1e6); // the unit normal is single precision
        std::sort(y.begin(), y.end());
        return y;
    }
};

} // namespace

// Count 3 at 2 m: copies at 2, 4 and 6 m on the chosen side, both ends at the first point's depth,
// the slot's width; three undo steps remove them one by one.
TEST_F(GrSiCopy, DreiKopienUndDreiUndoSchritte)
{
    const TSiLine* S = Schlitz(TVector3(0, 0, 5), TVector3(10, 0, 7));
    ASSERT_EQ(KopiereSchlitz(*S, 2, 3, 1), 3);
    EXPECT_EQ(Ys(), (std::vector<double>{0, 2, 4, 6}));
    for (int i = 0; i < BrLst->Count(); ++i) {
        const TSiLine* k = BrLst->GetSiSchl(i);
        if (k == S) continue;
        EXPECT_EQ(k->P1.z, 5);
        EXPECT_EQ(k->P2.z, 5);
        EXPECT_EQ(k->BrS, 0.8);
        EXPECT_NEAR(k->P2.x - k->P1.x, 10, 1e-12);
    }
    ASSERT_EQ(UndoStack.Count(), 3);
    UndoSchritt();
    EXPECT_EQ(Ys(), (std::vector<double>{0, 2, 4}));
    UndoSchritt();
    UndoSchritt();
    EXPECT_EQ(Ys(), (std::vector<double>{0}));

    ASSERT_EQ(KopiereSchlitz(*S, 2, 1, 2), 1);
    EXPECT_EQ(Ys(), (std::vector<double>{-2, 0}));
}

// Sides by the slot's direction: along x (a diagonal too) 1 is +y, 2 is -y; along y 1 is -x
// ("links"), 2 is +x ("rechts"), whichever way the slot was drawn.
TEST_F(GrSiCopy, SeitenNachRichtung)
{
    struct Fall {
        TVector2 A, B;
        int Richtung;
        TVector2 Versatz;
    };
    const Fall Faelle[] = {
        {{0, 0}, {10, 0}, 1, {0, 3}},
        {{10, 0}, {0, 0}, 1, {0, 3}},
        {{0, 0}, {10, 0}, 2, {0, -3}},
        {{0, 0}, {0, 10}, 1, {-3, 0}},
        {{0, 10}, {0, 0}, 2, {3, 0}},
        {{0, 0}, {0, 10}, 2, {3, 0}},
        {{0, 0}, {4, 4}, 1, {-2.1213203435596424, 2.1213203435596424}},
    };
    for (const Fall& f : Faelle) {
        BrLst->Clear();
        const TSiLine* S = Schlitz(TVector3(f.A.x, f.A.y, 5), TVector3(f.B.x, f.B.y, 5));
        EXPECT_EQ(SchlitzWaagerecht(*S), std::fabs(f.B.x - f.A.x) >= std::fabs(f.B.y - f.A.y));
        ASSERT_EQ(KopiereSchlitz(*S, 3, 1, f.Richtung), 1);
        const TSiLine* K = BrLst->GetSiSchl(0) == S ? BrLst->GetSiSchl(1) : BrLst->GetSiSchl(0);
        EXPECT_NEAR(K->P1.x - S->P1.x, f.Versatz.x, 1e-6) << f.A.x << f.A.y << f.B.x << f.B.y << f.Richtung;
        EXPECT_NEAR(K->P1.y - S->P1.y, f.Versatz.y, 1e-6) << f.A.x << f.A.y << f.B.x << f.B.y << f.Richtung;
    }
}

// Distances below 0.1, counts of 0 and above 99, a slot of no length: no copy.
TEST_F(GrSiCopy, GrenzenVerweigert)
{
    const TSiLine* S = Schlitz(TVector3(0, 0, 5), TVector3(10, 0, 5));
    EXPECT_EQ(KopiereSchlitz(*S, 0.05, 1, 1), 0);
    EXPECT_EQ(KopiereSchlitz(*S, cUndef, 1, 1), 0);
    EXPECT_EQ(KopiereSchlitz(*S, 2, 0, 1), 0);
    EXPECT_EQ(KopiereSchlitz(*S, 2, 100, 1), 0);
    const TSiLine* Null = Schlitz(TVector3(3, 3, 5), TVector3(3, 3, 5));
    EXPECT_EQ(KopiereSchlitz(*Null, 2, 1, 1), 0);
    EXPECT_EQ(BrLst->Count(), 2);
    EXPECT_EQ(UndoStack.Count(), 0);
    EXPECT_EQ(KopiereSchlitz(*S, 0.1, 99, 1), 99);
}

// The side offered first: the outer slot with the smaller y (x) copies outwards, any other slot
// keeps the previous choice.
TEST_F(GrSiCopy, VorwahlDerAeusserenSchlitze)
{
    const TSiLine* U = Schlitz(TVector3(0, 0, 5), TVector3(10, 0, 5));
    const TSiLine* M = Schlitz(TVector3(0, 2, 5), TVector3(10, 2, 5));
    const TSiLine* O = Schlitz(TVector3(0, 4, 5), TVector3(10, 4, 5));
    EXPECT_EQ(VorwahlRichtung(*U, 2), 1);
    EXPECT_EQ(VorwahlRichtung(*O, 1), 2);
    EXPECT_EQ(VorwahlRichtung(*M, 2), 2);
    EXPECT_EQ(VorwahlRichtung(*M, 1), 1);
    BrLst->Clear();
    const TSiLine* L = Schlitz(TVector3(0, 0, 5), TVector3(0, 10, 5));
    const TSiLine* R = Schlitz(TVector3(6, 0, 5), TVector3(6, 10, 5));
    EXPECT_EQ(VorwahlRichtung(*L, 1), 2);
    EXPECT_EQ(VorwahlRichtung(*R, 2), 1);
}
