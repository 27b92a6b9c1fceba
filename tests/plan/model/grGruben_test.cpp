/*
 * Checks the tree of pits, its text form in the project file, and the queries that the pit manager
 * answers from its array and its two trees. The trees and pits are set up by hand or read from
 * section lines, so no geometry is recognised here and the data need not fit together
 * geometrically. One fixed set of three pits and its expected file text serve both the writing and
 * the reading tests, so a change to either has to be made in both.
 */
#include "grGruben.h"

#include "grModellTestHilfe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class GrGruben : public GrModellTest {};

std::vector<int> Daten(const std::vector<TNode*>& Knoten)
{
    std::vector<int> d;
    for (const TNode* n : Knoten)
        d.push_back(n->Data);
    return d;
}

// The tree as the project file writes it, without the header.
std::vector<std::string> BaumZeilen(const TNode& Baum)
{
    // The writer puts the section header first; it is dropped so that only the node lines are
    // compared. A plus sign stands for each level below the top one.
    TLineList L;
    SchreibeGrubenTree(L, "Baum", Baum);
    std::vector<std::string> z = Zeilen(L);
    z.erase(z.begin());
    return z;
}

TEST_F(GrGruben, NodeChildrenLevelsAndMoves)
{
    // The root carries -1 and is no pit itself: its level is 0, its index -1, and the pits start
    // at level 1. The pointers returned by Add belong to the tree and must not be freed twice.
    TNode Wurzel(-1);
    TNode* n1 = Wurzel.Add(1);
    Wurzel.Add(2);
    Wurzel.Add(3);
    TNode* n4 = Wurzel.Add(4);
    TNode* n5 = n4->Add(5);
    TNode* n6 = n5->Add(6);
    TNode* n7 = n6->Add(7);
    EXPECT_EQ(Wurzel.Level(), 0);
    EXPECT_EQ(n7->Level(), 4);
    EXPECT_EQ(n4->Index(), 3);
    EXPECT_EQ(Wurzel.Index(), -1);
    EXPECT_THROW(Wurzel.Get(4), std::out_of_range);
    // Only children 0 to 3 exist, so two from index 3 reach too far. The call must throw before it
    // removes anything, as the next deletion counts on all four being there.
    EXPECT_THROW(Wurzel.Delete(3, 2), std::out_of_range);

    // Two children from index 1: children 0 and 3 remain.
    Wurzel.Delete(1, 2);
    EXPECT_EQ(Daten(Wurzel.Items()), (std::vector<int>{1, 4}));
    EXPECT_EQ(n4->Index(), 1);

    // Moving a node takes its subtree along and appends it last.
    n5->SetParent(n1);
    EXPECT_EQ(Daten(n1->Items()), std::vector<int>{5});
    EXPECT_TRUE(n4->Empty());
    // The chain 5, 6, 7 now hangs below 1 instead of 4, both at level 1, so the depth of 7 stays
    // the same.
    EXPECT_EQ(n7->Level(), 4);
    n5->SetParent(n1); // already there: nothing happens
    EXPECT_EQ(n1->Count(), 1);
    // 6 is below 5 and 5 is below 1, so this move would close a ring that no longer hangs on the
    // root.
    EXPECT_THROW(n1->SetParent(n6), std::invalid_argument); // a node cannot go below itself

    std::vector<int> Reihe;
    // With true the walk goes through all descendants, each parent before its children; with false
    // it stops at the direct children. The root is not visited in either case.
    Wurzel.ForEach([&](TNode* n) { Reihe.push_back(n->Data); }, true);
    EXPECT_EQ(Reihe, (std::vector<int>{1, 5, 6, 7, 4}));
    Reihe.clear();
    Wurzel.ForEach([&](TNode* n) { Reihe.push_back(n->Data); }, false);
    EXPECT_EQ(Reihe, (std::vector<int>{1, 4}));

    // A node freed on its own leaves its parent's children.
    delete n6;
    EXPECT_TRUE(n5->Empty());
    Wurzel.Clear();
    EXPECT_TRUE(Wurzel.Empty());
}

TEST_F(GrGruben, DeepTreesAreSearchedAndFreedWithoutRecursion)
{
    auto Wurzel = std::make_unique<TNode>(-1);
    TNode* n = Wurzel.get();
    // Each Add returns the new child, so this makes a single chain 200000 levels deep. One call
    // per level in the search or in the destructor could exhaust the stack.
    for (int i = 0; i < 200000; ++i)
        n = n->Add(i);
    EXPECT_EQ(TGrubenManager::TreeFindItem(Wurzel.get(), 199999), n);
    Wurzel.reset();
}

TEST_F(GrGruben, TreeLinesReadBack)
{
    struct TFall {
        const char* Name;
        // Datei holds the lines below the header, Baum the lines expected when the tree that was
        // read is written again.
        std::vector<std::string> Datei, Baum;
    };
    // After "1" a line may have at most one plus sign. "++5" skips one level and lands at the
    // root, while "+++5" is dropped and the following "+2" still finds its parent 1.
    const TFall Faelle[] = {
        {"written form", {"1", "+2", "++3", "4"}, {"1", "+2", "++3", "4"}},
        {"back two levels", {"1", "+2", "++3", "+4", "5"}, {"1", "+2", "++3", "+4", "5"}},
        {"too deep is ignored", {"1", "+++5", "+2"}, {"1", "+2"}},
        {"one level skipped goes to the root", {"1", "++5"}, {"1", "5"}},
        {"ends at an empty line", {"1", "+2", "  ", "3"}, {"1", "+2"}},
        {"first line indented", {"+7", "8"}, {"7", "8"}},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TLineList B{"[Gruben-Baum]"};
        for (const std::string& z : f.Datei)
            B.Add(z);
        TNode Baum(-1);
        Baum.Add(99); // replaced by the file's tree
        LeseGrubenTree(B, Baum);
        EXPECT_EQ(BaumZeilen(Baum), f.Baum);
    }
    TNode Baum(-1);
    TLineList Falsch{"[Nachbarn]", "1", "+zwei"};
    // Text that is no number stops the read with an exception, unlike a wrong indentation, which
    // is tolerated.
    EXPECT_THROW(LeseGrubenTree(Falsch, Baum), EValueError);
}

TEST_F(GrGruben, ContainmentAndNeighbourQueries)
{
    TGrubenManager& M = GrubenManager;
    // Pit 1 inside pit 0, pit 2 apart; pits 3, 4, 5 in a row touching pairwise.
    TLineList B{"[Gruben-Baum]", "0", "+1", "2", "", "[Nachbarn]", "3", "+4", "++5"};
    LeseGrubenDaten(B, M);
    EXPECT_TRUE(M.istInnereGrube(1));
    EXPECT_FALSE(M.istInnereGrube(0));
    EXPECT_TRUE(M.istTopLevelGrube(2));
    EXPECT_EQ(M.getLevel(1), 2);
    EXPECT_EQ(M.getLevel(9), -1);
    EXPECT_EQ(M.getParent(1), 0);
    // -1 has two meanings: pit 0 has no parent because it is at the top, while 9 is not in the
    // tree. Use getLevel to tell them apart.
    EXPECT_EQ(M.getParent(0), -1);
    EXPECT_EQ(M.getParent(-1), -1);
    EXPECT_EQ(M.getParent(9), -1);
    EXPECT_TRUE(M.istInnereGrubeVon(1, 0));
    // -1 as the outer pit means the root, which contains everything.
    EXPECT_TRUE(M.istInnereGrubeVon(1, -1));
    EXPECT_FALSE(M.istInnereGrubeVon(0, 1));
    EXPECT_TRUE(M.istParentVon(0, 1));

    EXPECT_TRUE(M.istNachbarVon(3, 4));
    EXPECT_TRUE(M.istNachbarVon(4, 3));
    EXPECT_TRUE(M.istNachbarVon(4, 5));
    EXPECT_FALSE(M.istNachbarVon(3, 5));
    // The parent in the neighbour tree comes first, so 4 gives 3 and not 5. Pit 3 has no parent
    // and gives its child.
    EXPECT_EQ(M.FindeNachbar(4), 3);
    EXPECT_EQ(M.FindeNachbar(3), 4);
    EXPECT_EQ(M.FindeNachbar(9), -1);
    std::vector<std::int32_t> Kette;
    M.NachbarKetteVon(3, Kette);
    EXPECT_EQ(Kette, (std::vector<std::int32_t>{4, 5}));

    M.Clear();
    // Clear empties the trees but keeps their roots, so grTree and nTree can be used straight
    // afterwards.
    EXPECT_TRUE(M.grTree->Empty());
    EXPECT_TRUE(M.nTree->Empty());
    EXPECT_EQ(M.grTree->Data, -1);
    EXPECT_EQ(M.FindeNachbar(4), -1);
}

// A rectangle (10 x 5), a circle and an open polyline.
void SetzeGruben(TGrubenManager& M)
{
    // The trees set below do not match the corners: pit 2 lies apart from pit 0 and is still its
    // child. That is enough for reading and writing, but not for tests of recognition.
    M.Gruben.resize(3);
    TGrube& r = M.Gruben[0];
    r.Id = 0;
    r.Grube = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    r.Tiefe = 4.5;
    r.Form = grFRectAP;
    r.Umlauf = usAgainstClock;
    r.Flaeche = 50;
    TGrube& k = M.Gruben[1];
    k.Id = 1;
    k.Grube = {{20.5, -3.25}};
    k.Tiefe = 6;
    k.Radius = 5;
    k.Form = grFKreis;
    k.Flaeche = 78.5;
    TGrube& p = M.Gruben[2];
    p.Id = 2;
    // 40.125 has three decimals on purpose, to show the rounding to 40,13 in the file.
    p.Grube = {{30, 0}, {40.125, 0}};
    p.Tiefe = 3;
    p.Form = grFPolyLine;
    M.Baugruben = 2;
    M.grTree->Add(0)->Add(2);
    M.grTree->Add(1);
    M.nTree->Add(0)->Add(1);
}

// Numbers have a decimal comma, and corners always two decimals. Undefined values get no line: the
// rectangle has no Radius, the polyline no Flaeche. Form and Umlauf are stored as plain numbers,
// so renumbering these enums would change the meaning of existing files.
const std::vector<std::string> GrubenDatei = {
    "",
    "[Gruben]",
    "Gruben = 3",
    "Name = Grube",
    "  Id = 0",
    "  Punkte = 4",
    "  P0 = (0,00 | 0,00)",
    "  P1 = (10,00 | 0,00)",
    "  P2 = (10,00 | 5,00)",
    "  P3 = (0,00 | 5,00)",
    "  Tiefe = 4,5",
    "  Form = 0",
    "  Umlauf = 1",
    "  Flaeche = 50",
    "end",
    "Name = Grube",
    "  Id = 1",
    "  Punkte = 1",
    "  P0 = (20,50 | -3,25)",
    "  Tiefe = 6",
    "  Radius = 5",
    "  Form = 4",
    "  Umlauf = 2",
    "  Flaeche = 78,5",
    "end",
    "Name = Grube",
    "  Id = 2",
    "  Punkte = 2",
    "  P0 = (30,00 | 0,00)",
    "  P1 = (40,13 | 0,00)",
    "  Tiefe = 3",
    "  Form = 2",
    "  Umlauf = 2",
    "end",
    "",
    "[Gruben-Baum]",
    "0",
    "+2",
    "1",
    "",
    "[Nachbarn]",
    "0",
    "+1",
};

TEST_F(GrGruben, PitSectionsAsWritten)
{
    SetzeGruben(GrubenManager);
    TLineList L;
    SchreibeGrubenDaten(L, GrubenManager);
    EXPECT_EQ(Zeilen(L), GrubenDatei);

    // The auxiliary lines' pits are not stored.
    GrubenManager.LinienArt = laHilfsL;
    TLineList H;
    SchreibeGrubenDaten(H, GrubenManager);
    // Both writers are called, as each has to leave out the auxiliary lines on its own.
    SchreibeGruben(H, "Gruben", GrubenManager);
    EXPECT_TRUE(H.Empty());
}

TEST_F(GrGruben, PitSectionsRoundTrip)
{
    // Section lines as a project file holds them, with more sections around.
    TLineList Datei{"[Wk-Verlauf]", "Verlauf1 = 1", ""};
    for (const std::string& z : GrubenDatei)
        Datei.Add(z);

    TGrubenManager M;
    // A new manager counts as modified; reading stored pits clears the mark, since they then stand
    // for the current state.
    EXPECT_TRUE(M.Modified);
    LeseGrubenDaten(Datei, M);
    EXPECT_FALSE(M.Modified);
    TLineList L2;
    SchreibeGrubenDaten(L2, M);
    // Writing what was read gives the same text again, so the rounding of corners happens once and
    // does not build up.
    EXPECT_EQ(Zeilen(L2), GrubenDatei);

    ASSERT_EQ(M.Gruben.size(), 3u);
    EXPECT_EQ(M.Gruben[0].Grube.size(), 4u);
    EXPECT_EQ(M.Gruben[0].Grube[2].x, 10);
    EXPECT_EQ(M.Gruben[0].Umlauf, usAgainstClock);
    EXPECT_EQ(M.Gruben[1].Radius, 5);
    EXPECT_EQ(M.Gruben[2].Grube[1].x, 40.13); // corners are stored with two decimals
    // Keys a record lacks are not taken from the next record.
    EXPECT_EQ(M.Gruben[0].Radius, cUndef);
    EXPECT_EQ(M.Gruben[2].Flaeche, cUndef);
    EXPECT_EQ(M.getParent(2), 0);
    EXPECT_TRUE(M.istNachbarVon(1, 0));
}

TEST_F(GrGruben, PitRecordDefaultsAndDamagedRecords)
{
    TGrubenManager M;
    // The first record has no Id, Form or Umlauf and gets the defaults. In the second, Form 17 and
    // Umlauf 9 are outside the enums and must become grFUnbek and usNone instead of being cast as
    // they are.
    TLineList B{"[Gruben]", "Gruben = 2",   "LinienArt = 1", "Name = Grube", "  Punkte = 1", "  P0 = (1 | 2)",
                "end",      "Name = Grube", "  Id = 4",      "  Form = 17",  "  Umlauf = 9", "end"};
    LeseGruben(B, M);
    ASSERT_EQ(M.Gruben.size(), 2u);
    EXPECT_EQ(M.LinienArt, laHilfsL);
    EXPECT_EQ(M.Gruben[0].Id, -1);
    EXPECT_EQ(M.Gruben[0].Form, grFUnbek);
    EXPECT_EQ(M.Gruben[0].Umlauf, usNone);
    EXPECT_EQ(M.Gruben[0].Tiefe, cUndef);
    EXPECT_EQ(M.Gruben[0].Grube[0].y, 2);
    EXPECT_EQ(M.Gruben[1].Id, 4); // not taken by the first record
    EXPECT_EQ(M.Gruben[1].Form, grFUnbek);
    EXPECT_EQ(M.Gruben[1].Umlauf, usNone);

    // Counts far beyond the lines present neither read beyond them nor reserve memory for them;
    // a corner without "|" is undefined, and its pit is left out.
    TLineList C{"[Gruben]", "Gruben = 2000000000",   "Name = Grube",
                "  Id = 0", "  Punkte = 2000000000", "  P0 = 5",
                "end"};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LeseGruben(C, M), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Key P0"), std::string::npos);
    // The section has seven lines, so no more than seven pits may be set up, whatever the count
    // says.
    EXPECT_LE(M.Gruben.size(), 7u);
    // The record does give Id 0; the default shows that the pit was left out as a whole.
    EXPECT_EQ(M.Gruben[0].Id, -1);

    // No pits: nothing changes.
    M.Modified = true;
    // Modified is set by hand first, so that a read which wrongly clears it would show.
    TLineList D{"[Gruben]", "Gruben = 0"};
    LeseGruben(D, M);
    EXPECT_TRUE(M.Modified);
    EXPECT_EQ(M.Gruben[0].Id, -1);
    // A corner that is no number fails the read.
    TLineList E{"[Gruben]", "Gruben = 1", "Name = Grube", "  Punkte = 1", "  P0 = (a | b)", "end"};
    EXPECT_THROW(LeseGruben(E, M), EDateiFehler);
}

TEST_F(GrGruben, PitArrayQueries)
{
    TGrubenManager& M = GrubenManager;
    SetzeGruben(M);
    EXPECT_DOUBLE_EQ(M.getArea(0, false), 50);
    // Computed from the radius, 25 * pi, and not taken from the stored 78.5.
    EXPECT_DOUBLE_EQ(M.getArea(1, true), 25 * cPi);
    EXPECT_EQ(M.getUmlaufSinn(0), usAgainstClock);
    EXPECT_EQ(M.getUmlaufSinn(1), usNone); // circles have no orientation
    EXPECT_EQ(M.getUmlaufSinn(7), usNone);
    M.setUmlaufSinn(0, usClock);
    EXPECT_EQ(M.getUmlaufSinn(0), usClock);
    // With false the area keeps its sign, which is negative for a clockwise pit. Setting the
    // orientation reverses the corners but keeps the first one: (0, 0) stays, and (0, 5) follows
    // instead of (10, 0).
    EXPECT_DOUBLE_EQ(M.getArea(0, false), -50);
    EXPECT_EQ(M.Gruben[0].Grube[0].x, 0);
    EXPECT_EQ(M.Gruben[0].Grube[1].y, 5);
    // An area this close to zero has no orientation, so rounding errors cannot choose one.
    EXPECT_EQ(TGrubenManager::getUmlaufSinnByA(1e-13), usNone);
    // The form given is the one to leave out: the result holds the Ids of the pits that are not
    // circles.
    EXPECT_EQ(M.getIds(grFKreis), (std::vector<std::int32_t>{0, 2}));
    EXPECT_TRUE(M.BaugrubeVhd());
    EXPECT_EQ(M.getKreisZahl(), 1);
    // Neither the rectangle nor the open polyline counts as a polygon here.
    EXPECT_EQ(M.getPolygonZahl(), 0);
    EXPECT_EQ(M.getTiefe(1), 6);
    EXPECT_EQ(M.getTiefe(3), cUndef);
    EXPECT_TRUE(M.getGrube(-1).empty());
    // Makes Id and array index differ, which drawing in order does not. Id 1 then no longer
    // exists, although index 1 does.
    M.Gruben[1].Id = 7;
    EXPECT_EQ(M.IdToArrayIndex(0), 0);
    EXPECT_EQ(M.IdToArrayIndex(7), 1);
    EXPECT_EQ(M.IdToArrayIndex(1), -1);
    M.Baugruben = 0;
    // Without construction pits no orientation is reported, even though the corners of pit 0 are
    // unchanged.
    EXPECT_EQ(M.getUmlaufSinn(0), usNone);

    M.Clear();
    EXPECT_TRUE(M.Gruben.empty());
    EXPECT_EQ(M.Baugruben + M.innereGruben + M.Grubenzahl, 0);
    EXPECT_FALSE(M.BaugrubeVhd());
}

} // namespace
