// The profile of the pits along a section line.
#include "grGrubenTestHilfe.h"
#include "grModellTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GrSchnittGr : public GrModellTest {
  protected:
    void SetUp() override
    {
        GrModellTest::SetUp();
        Prj.Opt.mitNN = false;
        Prj.GwL.TSp = 2;
    }
    // The profile of the pit lines along the section A-B as "x1 z1 x2 z2" texts.
    std::vector<std::string> Profil(TVector2 A, TVector2 B)
    {
        GrubenManager.Init(GrLst.get());
        TSlLine Sl;
        Sl.Init(TVector3(A.x, A.y, 0), TVector3(B.x, B.y, 0));
        GrLst->SchneideMitSchnittlinie(Sl, *SchnittGrLst, "TGrLine");
        std::vector<std::string> z;
        for (int i = 0; i < SchnittGrLst->Count(); ++i) {
            const auto* l = dynamic_cast<const TGrLine*>(SchnittGrLst->Get(i));
            EXPECT_NE(l, nullptr);
            auto t = [](double v) { return FloatToStrDec(v, 1); };
            z.push_back(t(l->P1.x) + " " + t(l->P1.y) + " " + t(l->P2.x) + " " + t(l->P2.y));
        }
        return z;
    }
};

TEST_F(GrSchnittGr, ProfilesOfTheCaseTable)
{
    // Across one pit, starting and ending outside: walls up to the ground (depth -2), the bottom
    // between them.
    Rechteck(*GrLst, 0, 0, 10, 10);
    EXPECT_EQ(Profil({-5, 5}, {15, 5}),
              (std::vector<std::string>{"5,0 4,0 5,0 -2,0", "5,0 4,0 15,0 4,0", "15,0 4,0 15,0 -2,0"}));
    // Inside the pit, no crossing: its bottom over the whole section.
    EXPECT_EQ(Profil({2, 5}, {8, 5}), (std::vector<std::string>{"0,0 4,0 6,0 4,0"}));
    // From inside to outside: the bottom to the wall, the wall up.
    EXPECT_EQ(Profil({5, 5}, {15, 5}), (std::vector<std::string>{"0,0 4,0 5,0 4,0", "5,0 4,0 5,0 -2,0"}));
    // From outside to inside: the wall, then the bottom to the end.
    EXPECT_EQ(Profil({-5, 5}, {5, 5}), (std::vector<std::string>{"5,0 4,0 5,0 -2,0", "5,0 4,0 10,0 4,0"}));

    // Heights: the levels are converted; the walls reach the ground (depth -TSp).
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    EXPECT_EQ(Profil({-5, 5}, {15, 5}),
              (std::vector<std::string>{"5,0 94,0 5,0 100,0", "5,0 94,0 15,0 94,0", "15,0 94,0 15,0 100,0"}));
}

TEST_F(GrSchnittGr, TouchingPitsTheStartPitFirst)
{
    Rechteck(*GrLst, 0, 0, 10, 10, false, 3);
    Rechteck(*GrLst, 10, 0, 20, 10, false, 5);
    // Starting in the second pit towards the first: the common wall is crossed at 5 m; the first
    // line runs at the start pit's depth 5.
    const auto p = Profil({15, 5}, {-5, 5});
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[0], "0,0 5,0 5,0 5,0");
    EXPECT_EQ(p[1], "5,0 5,0 5,0 3,0");

    // An empty list leaves an empty profile.
    SchnittGrLst->Add(std::make_unique<TGrLine>());
    GrLst->Clear();
    EXPECT_TRUE(Profil({15, 5}, {-5, 5}).empty());
}

// An inner pit: the profile runs from the outer bottom down into the inner pit and back.
TEST_F(GrSchnittGr, InnerPitAndBadInput)
{
    Rechteck(*GrLst, 0, 0, 30, 30, false, 3);
    Rechteck(*GrLst, 10, 10, 20, 20, false, 6);
    const auto p = Profil({-5, 15}, {35, 15});
    EXPECT_FALSE(p.empty());
    EXPECT_EQ(p.front(), "5,0 3,0 5,0 -2,0");
    EXPECT_EQ(p.back(), "35,0 3,0 35,0 -2,0");

    // Damaged pits and sections: no crash.
    GrLst->Clear();
    Zug(*GrLst, {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, cUndef);
    Kreis(*GrLst, {5, 5}, 0);
    Profil({-5, 5}, {15, 5});
    Profil({5, 5}, {5, 5});
    Profil({cUndef, 5}, {15, cUndef});
}

} // namespace
