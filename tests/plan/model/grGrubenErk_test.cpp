// Chain geometry of the curve lists, pit recognition, forms, trees and distance lines.
#include "grGruben.h"

#include "grGrubenTestHilfe.h"
#include "grKooSys.h"
#include "grModellTestHilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Recognition does not follow changes to the line list: each test draws through L(), then calls
// Erkenne() or has the distance lines built, and only then reads M(). Gruben and the trees
// describe the lines as they were at that moment, so redrawing without a new Erkenne() would test
// the pits of the previous drawing.
class GrGrubenErk : public GrModellTest {
  protected:
    TLineLst& L() { return *GrLst; }
    TGrubenManager& M() { return GrubenManager; }
    void Erkenne() { M().Init(GrLst.get()); }
    // Gives null for an object that is not a TLineArc. The callers dereference the result
    // unchecked, so pass only indexes at which a line is known to stand.
    const TLineArc* LinieAt(int i) { return dynamic_cast<const TLineArc*>(L().Get(i)); }
};

// Collects the direct children only, in sibling order; grandchildren have to be read by a second
// call on the child.
std::vector<int> Kinder(const TNode* n)
{
    std::vector<int> d;
    for (const TNode* k : n->Items())
        d.push_back(k->Data);
    return d;
}

TEST_F(GrGrubenErk, FormsOrientationAndArea)
{
    struct TFall {
        std::string Name;
        std::function<void(TLineLst&)> Zeichne;
        TGrForm Form;
        // Not simply the number of points of an open run: one line gives 1, two lines give 2, but
        // three lines give 4 because the free end is then included. A circle has 1.
        std::size_t Ecken;
        double Flaeche; // cUndef: not computed (open outline)
        TUmlaufSinn Umlauf;
    };
    const std::vector<TFall> Faelle = {
        {"Rechteck gegen Uhrzeiger", [](TLineLst& l) { Rechteck(l, 0, 0, 10, 5); }, grFRectAP, 4, 50,
         usAgainstClock},
        {"Rechteck im Uhrzeiger", [](TLineLst& l) { Rechteck(l, 0, 0, 10, 5, true); }, grFRectAP, 4, 50,
         usClock},
        {"Rechteck 30 Grad",
         [](TLineLst& l) {
             // Turning keeps the side lengths and the area of 50, but no side is parallel to an
             // axis any more, so the form is grFRectS instead of grFRectAP.
             Zug(l, {Gedreht({0, 0}, 30), Gedreht({10, 0}, 30), Gedreht({10, 5}, 30), Gedreht({0, 5}, 30)});
         },
         grFRectS, 4, 50, usAgainstClock},
        {"Dreieck",
         [](TLineLst& l) {
             Zug(l, {{0, 0}, {10, 0}, {0, 10}});
         },
         grFNEck, 3, 50, usAgainstClock},
        {"Trapez",
         [](TLineLst& l) {
             // The parallel sides are 10 and 6 long and 5 apart: (10 + 6) / 2 * 5 = 40.
             Zug(l, {{0, 0}, {10, 0}, {8, 5}, {2, 5}});
         },
         grFNEck, 4, 40, usAgainstClock},
        {"drei offene Linien",
         [](TLineLst& l) {
             Linie(l, {0, 0}, {10, 0});
             Linie(l, {10, 0}, {10, 5});
             // Ends at (0, 5) and not at the start (0, 0), so the run stays open and has neither
             // area nor orientation.
             Linie(l, {10, 5}, {0, 5});
         },
         grFPolyLine, 4, cUndef, usNone},
        {"zwei offene Linien",
         [](TLineLst& l) {
             Linie(l, {0, 0}, {10, 0});
             Linie(l, {10, 0}, {10, 5});
         },
         grFPolyLine, 2, cUndef, usNone},
        {"eine Linie",
         [](TLineLst& l) {
             Linie(l, {0, 0}, {10, 5});
         },
         grFStrecke, 1, cUndef, usNone},
        {"Kreis",
         [](TLineLst& l) {
             Kreis(l, {3, 4}, 3);
         },
         grFKreis, 1, std::numbers::pi * 9, usNone},
        {"Raute",
         [](TLineLst& l) {
             // The diagonals are 20 and 10, which gives 20 * 10 / 2 = 100. All sides are equally
             // long but the corners are not right angles, so this must not pass as a rectangle.
             // The second corner lies above the first, which makes the round clockwise.
             Zug(l, {{0, 0}, {10, 5}, {20, 0}, {10, -5}});
         },
         grFNEck, 4, 100, usClock},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        L().Clear();
        f.Zeichne(L());
        Erkenne();
        ASSERT_EQ(M().Gruben.size(), 1u);
        const TGrube& g = M().Gruben[0];
        EXPECT_EQ(g.Form, f.Form);
        EXPECT_EQ(g.Grube.size(), f.Ecken);
        // An undefined area is tested with istBad, since EXPECT_NEAR against cUndef would not say
        // whether the value counts as undefined.
        if (notBad(f.Flaeche))
            EXPECT_NEAR(g.Flaeche, f.Flaeche, 1e-9);
        else
            EXPECT_TRUE(istBad(g.Flaeche));
        EXPECT_EQ(g.Umlauf, f.Umlauf);
        // The depth is the default z of the drawing helpers, taken over from the lines.
        EXPECT_EQ(g.Tiefe, 4);
    }
}

TEST_F(GrGrubenErk, SortJoinsHeadToTailAndRunsBecomePits)
{
    Linie(L(), {0, 0}, {10, 0});
    Linie(L(), {50, 50}, {60, 60});
    Linie(L(), {0, 5}, {10, 0}); // B: meets A with its end
    // The second line drawn has no end in common with A, so B moves up to index 1. B is also
    // reversed so that it starts at (10, 0), where A ends, and Turned records the swap. The
    // unconnected line ends up last.
    L().Sort();
    ASSERT_EQ(L().Count(), 3);
    EXPECT_EQ(LinieAt(1)->GetPP1(), TVector2(10, 0));
    EXPECT_EQ(LinieAt(1)->GetPP2(), TVector2(0, 5));
    EXPECT_TRUE(LinieAt(1)->Turned);
    EXPECT_EQ(LinieAt(2)->GetPP1(), TVector2(50, 50));
    L().FindeTeilgruben();
    EXPECT_EQ(LinieAt(0)->Id, 0);
    EXPECT_EQ(LinieAt(1)->Id, 0);
    EXPECT_EQ(LinieAt(2)->Id, 1);

    // Sort joins only exactly equal ends; the run accepts 0.01 between consecutive lines.
    L().Clear();
    Linie(L(), {0, 0}, {10, 0});
    Linie(L(), {20, 20}, {30, 30});
    Linie(L(), {10 + 1e-9, 0}, {10, 5});
    L().Sort();
    EXPECT_EQ(LinieAt(1)->GetPP1(), TVector2(20, 20));
    L().Clear();
    // Now the two lines are neighbours from the start and Sort is not called. The gap of 1e-9 is
    // far below 0.01, so both get the same Id.
    Linie(L(), {0, 0}, {10, 0});
    Linie(L(), {10 + 1e-9, 0}, {10, 5});
    L().FindeTeilgruben();
    EXPECT_EQ(LinieAt(1)->Id, 0);

    // A circle between two connected lines splits them: three pits.
    L().Clear();
    Linie(L(), {0, 0}, {10, 0});
    Kreis(L(), {50, 50}, 2);
    Linie(L(), {10, 0}, {10, 5});
    L().FindeTeilgruben();
    EXPECT_EQ(LinieAt(0)->Id, 0);
    EXPECT_EQ(dynamic_cast<const TCircle*>(L().Get(1))->Id, 1);
    EXPECT_EQ(LinieAt(2)->Id, 2);
    // The circle is closed on its own, a single line is not, and a pit number that does not occur
    // (7) gives false instead of an error.
    EXPECT_TRUE(L().istGeschlossen(1));
    EXPECT_FALSE(L().istGeschlossen(0));
    EXPECT_FALSE(L().istGeschlossen(7));
}

TEST_F(GrGrubenErk, PositionsLengthsRectanglesAndDepth)
{
    Linie(L(), {0, 0}, {4, 0});
    Linie(L(), {4, 0}, {4, 6});
    // The plain sum of the lengths, 4 + 6, not a squared length.
    EXPECT_DOUBLE_EQ(L().getLength2(), 10);
    // Distances run along the lines and wrap at the total length of 10: -1 becomes 9, which is 4
    // along the first line and 5 up the second, and 25 becomes 5. Whole multiples need care: 10
    // and 20 give the end of the run, while -10 gives its start.
    const std::vector<std::pair<double, TVector2>> Pos = {{-1, {4, 5}}, {25, {4, 1}},  {3, {3, 0}},
                                                          {10, {4, 6}}, {-10, {0, 0}}, {20, {4, 6}}};
    for (const auto& [d, P] : Pos) {
        SCOPED_TRACE(d);
        const TVector3 Q = L().GetPos(d);
        EXPECT_NEAR(Q.x, P.x, 1e-9);
        EXPECT_NEAR(Q.y, P.y, 1e-9);
    }
    // Without any length, or with an infinite distance, there is nothing to wrap, so the position
    // is undefined.
    EXPECT_TRUE(TLineLst().GetPos(3).istBad());
    EXPECT_TRUE(L().GetPos(std::numeric_limits<double>::infinity()).istBad());

    L().FindeTeilgruben();
    // The rectangle is looked up by the pit number that FindeTeilgruben has just assigned. Top is
    // the larger y value; a number without lines gives undefined borders.
    const TRealRect R = L().GetAreaRect(0);
    EXPECT_EQ(R.Left, 0);
    EXPECT_EQ(R.Right, 4);
    EXPECT_EQ(R.Top, 6);
    EXPECT_EQ(R.Bottom, 0);
    EXPECT_TRUE(istBad(L().GetAreaRect(5).Left));
    // Two connected lines are not enough for istStreckenZug; the third one added below makes it
    // true.
    EXPECT_FALSE(L().istStreckenZug(0));
    Linie(L(), {4, 6}, {0, 6});
    L().FindeTeilgruben();
    EXPECT_TRUE(L().istStreckenZug(0));

    // A circular pit's rectangle includes the well distance for wells.
    L().Clear();
    Kreis(L(), {10, 10}, 3);
    Erkenne();
    // The right border is 10 + 3 + 2 = 15 with BrT = 1, and 10 + 3 = 13 with BrT = 4, where the
    // distance is not added.
    GrfOpt.dBrGrGrf = 2;
    Prj.Opt.BrT = 1;
    EXPECT_EQ(L().GetAreaRect(0).Right, 15);
    Prj.Opt.BrT = 4;
    EXPECT_EQ(L().GetAreaRect(0).Right, 13);

    EXPECT_TRUE(L().TiefeGleich());
    // One object at depth 5 beside the circle at depth 4 is enough to make the depths unequal.
    // SetzeTiefe then writes the new depth to both, which is checked at the end point of the line.
    Linie(L(), {0, 0}, {1, 0}, 5);
    EXPECT_FALSE(L().TiefeGleich());
    L().SetzeTiefe(7);
    EXPECT_TRUE(L().TiefeGleich());
    EXPECT_EQ(LinieAt(1)->P2.z, 7);
}

TEST_F(GrGrubenErk, SnapTakesTheLastLineAndWellsFollowTheDistanceLines)
{
    InitKooSys(100, 100, {0, 0}, {100, 100});
    GrfOpt.Fangradius = 5;
    Linie(L(), {0, 0}, {10, 0});
    Linie(L(), {12, 0}, {20, 0});
    TVector3 A;
    // (11, 0) is exactly 1 away from both (10, 0) and (12, 0). The tie goes to the line inserted
    // later, so the order of the list matters here.
    ASSERT_TRUE(L().CatchLineArcPnt({11, 0}, A));
    EXPECT_EQ(A.x, 12);
    ASSERT_TRUE(L().CatchLineArcPnt({21, 1}, A));
    EXPECT_EQ(A.x, 20);
    EXPECT_FALSE(L().CatchLineArcPnt({50, 50}, A));

    // Init has to come before Insert, because the pointer is empty once it has been moved into the
    // list.
    auto d = std::make_unique<TDistLine>();
    d->Init(TVector3(0, 0, 0), TVector3(10, 0, 0));
    DistLst->Insert(std::move(d));
    auto d2 = std::make_unique<TDistLine>();
    d2->Init(TVector3(0, 20, 0), TVector3(10, 20, 0));
    DistLst->Insert(std::move(d2));
    EXPECT_EQ(TLineLst::NaechstesSegment({5, 3}, *DistLst, true), 0);
    EXPECT_EQ(TLineLst::NaechstesSegment({5, 10}, *DistLst, true), -1);
    EXPECT_EQ(DistLst->FindeSegment({5, 12}), 1);
    auto b = std::make_unique<TBrPnt>();
    b->Init(TVector3(5, 3, 8), "1");
    BrLst->Add(std::move(b));
    // The well at (5, 3) is put on the nearest distance line, at the foot of the perpendicular (5,
    // 0). Its z value of 8 must survive the move.
    DistLst->BrunnenMitNehmen();
    const auto* w = BrLst->GetBrPnt(0);
    EXPECT_EQ(w->P1.x, 5);
    EXPECT_EQ(w->P1.y, 0);
    EXPECT_EQ(w->P1.z, 8);
}

TEST_F(GrGrubenErk, ContainmentTreeAndPointLocation)
{
    Rechteck(L(), 0, 0, 20, 20);
    Rechteck(L(), 5, 5, 10, 10);
    Erkenne();
    EXPECT_EQ(M().Baugruben, 1);
    EXPECT_EQ(M().innereGruben, 1);
    // Asserted rather than expected, because Get(0) in the next check throws if the root has no
    // children.
    ASSERT_EQ(Kinder(M().grTree.get()), std::vector<int>{0});
    EXPECT_EQ(Kinder(M().grTree->Get(0)), std::vector<int>{1});
    EXPECT_TRUE(M().istInnereGrube(1));
    EXPECT_EQ(M().getParent(1), 0);
    EXPECT_EQ(M().getParent(0), -1);
    // (7, 7) lies in both pits and the innermost one wins; (15, 15) is only in the outer one.
    EXPECT_EQ(M().FindeGrube({7, 7}), 1);
    EXPECT_EQ(M().FindeGrube({15, 15}), 0);
    EXPECT_EQ(M().FindeGrube({25, 15}), -1);
    EXPECT_TRUE(M().nTree->Empty());

    // Side by side, touching: neighbours both ways, both construction pits.
    L().Clear();
    Rechteck(L(), 0, 0, 10, 10);
    Rechteck(L(), 10, 0, 20, 10);
    Erkenne();
    EXPECT_EQ(M().Baugruben, 2);
    EXPECT_EQ(M().getLevel(0), 1);
    EXPECT_EQ(M().getLevel(1), 1);
    // The tree holds the pair only once, with pit 1 below pit 0. The queries have to look at both
    // parent and children to answer the same in either direction.
    ASSERT_EQ(Kinder(M().nTree.get()), std::vector<int>{0});
    EXPECT_EQ(Kinder(M().nTree->Get(0)), std::vector<int>{1});
    EXPECT_TRUE(M().istNachbarVon(0, 1));
    EXPECT_TRUE(M().istNachbarVon(1, 0));
    EXPECT_EQ(M().FindeNachbar(1), 0);
    TPolySchnitt S;
    // A shared side is contact, not a crossing, so no intersection is reported.
    EXPECT_FALSE(M().PolygonSchnitt(0, 1, S));

    // Apart: level 1 each, no neighbours.
    L().Clear();
    Rechteck(L(), 0, 0, 10, 10);
    Rechteck(L(), 30, 0, 40, 10);
    Erkenne();
    EXPECT_EQ(Kinder(M().grTree.get()), (std::vector<int>{0, 1}));
    EXPECT_TRUE(M().nTree->Empty());

    // A row A-B-C touching pairwise: B a child of A, C of B.
    L().Clear();
    Rechteck(L(), 0, 0, 10, 10);
    Rechteck(L(), 10, 0, 20, 10);
    Rechteck(L(), 20, 0, 30, 10);
    Erkenne();
    std::vector<std::int32_t> K;
    // The chain follows neighbours of neighbours and leaves out the pit it starts from.
    M().NachbarKetteVon(0, K);
    EXPECT_EQ(K, (std::vector<std::int32_t>{1, 2}));

    // Overlapping rectangles cross in two points.
    L().Clear();
    Rechteck(L(), 0, 0, 10, 10);
    Rechteck(L(), 5, 5, 15, 15);
    Erkenne();
    ASSERT_TRUE(M().PolygonSchnitt(0, 1, S));
    ASSERT_EQ(S.size(), 2u);
    // The right side x = 10 of the first pit meets the lower side y = 5 of the second, and the
    // upper side y = 10 meets the left side x = 5.
    EXPECT_EQ(S[0].Pkt, TVector2(10, 5));
    EXPECT_EQ(S[1].Pkt, TVector2(5, 10));

    // A circle in a rectangle, a rectangle in a circle.
    L().Clear();
    Rechteck(L(), 0, 0, 20, 20);
    Kreis(L(), {10, 10}, 3);
    Kreis(L(), {100, 100}, 30);
    Rechteck(L(), 95, 95, 105, 105);
    // Pits are numbered in drawing order: 0 rectangle, 1 small circle, 2 large circle, 3 small
    // rectangle. The corners of pit 3 are about 7.07 from the centre of pit 2, well within its
    // radius of 30.
    Erkenne();
    EXPECT_EQ(M().getParent(1), 0);
    EXPECT_EQ(M().getParent(3), 2);
    EXPECT_EQ(M().FindeGrube({10, 12}), 1);
    EXPECT_EQ(M().FindeGrube({100, 100}), 3);
}

TEST_F(GrGrubenErk, CleaningRemovesOnlyAxisParallelMiddlePoints)
{
    // (5, 0) lies between its neighbours on a horizontal side and is dropped.
    const TRealPolygon P = TGrubenManager::BereinigePolygon({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(P, (TRealPolygon{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    // (5, 5) is just as much in line with its neighbours, but on a sloping side, so it must stay.
    const TRealPolygon Schraeg{{0, 0}, {5, 5}, {10, 10}, {0, 10}};
    EXPECT_EQ(TGrubenManager::BereinigePolygon(Schraeg), Schraeg);
    EXPECT_TRUE(TGrubenManager::BereinigePolygon({{1, 1}}).empty());
    EXPECT_TRUE(TGrubenManager::istRechteck(TRealPolygon{{0, 0}, {10, 0}, {10, 5}, {0, 5}}));
    // A parallelogram: opposite sides are equal and parallel, so only the angles tell it from a
    // rectangle.
    EXPECT_FALSE(TGrubenManager::istRechteck(TRealPolygon{{0, 0}, {10, 0}, {12, 5}, {2, 5}}));
}

// PolygonFehler holds within a project and is cleared for a new one.
TEST_F(GrGrubenErk, PolygonErrorIsStickyOnlyWithinAProject)
{
    // 150 concentric circles nest deeper than the containment tree's 100 rounds.
    for (int i = 0; i < 150; ++i)
        Kreis(L(), {0, 0}, 1 + i);
    Erkenne();
    EXPECT_TRUE(M().PolygonFehler);

    // Clearing the list does not reset the error. The two rectangles alone would give a valid
    // tree, yet none is built while PolygonFehler is set.
    L().Clear();
    Rechteck(L(), 0, 0, 20, 20);
    Rechteck(L(), 5, 5, 10, 10);
    Erkenne();
    EXPECT_TRUE(M().PolygonFehler);
    EXPECT_TRUE(M().grTree->Empty()); // no tree within the project

    LoescheGrafik(); // a new project
    EXPECT_FALSE(M().PolygonFehler);
    Rechteck(L(), 0, 0, 20, 20);
    Rechteck(L(), 5, 5, 10, 10);
    Erkenne();
    EXPECT_EQ(M().getParent(1), 0);
}

// ---------------------------------------------------------------------------------------------
// Distance lines
// ---------------------------------------------------------------------------------------------

std::vector<std::pair<TVector2, TVector2>> Segmente(const TLineLst& D)
{
    std::vector<std::pair<TVector2, TVector2>> s;
    for (int i = 0; i < D.Count(); ++i) {
        const auto* l = dynamic_cast<const TLineArc*>(D.Get(i));
        s.emplace_back(l->GetPP1(), l->GetPP2());
    }
    return s;
}

// The segments close a loop through exactly the expected corners.
void ErwarteUmriss(const TLineLst& D, std::vector<TVector2> Ecken)
{
    // Corners is a copy from which each match is erased, so a corner visited twice fails. The loop
    // may start at any corner and run in either direction, as only the set and the closure count.
    const auto s = Segmente(D);
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(s.size(), Ecken.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].second, s[(i + 1) % s.size()].first);
        const auto it = std::find(Ecken.begin(), Ecken.end(), s[i].first);
        EXPECT_NE(it, Ecken.end()) << s[i].first.x << " " << s[i].first.y;
        if (it != Ecken.end()) Ecken.erase(it);
    }
}

TEST_F(GrGrubenErk, DistanceLinesAroundSinglePits)
{
    GrfOpt.DistFarbe = 0x123456;
    GrfOpt.DistStift = 3;
    // The drawing direction must not decide which side the lines fall on: clockwise or not, they
    // lie 2 outside the pit.
    for (const bool uhr : {true, false}) {
        SCOPED_TRACE(uhr);
        L().Clear();
        Rechteck(L(), 0, 0, 10, 10, uhr);
        // Erkenne() is not called in the distance line tests. SetModified marks the recognised
        // pits as outdated, so that BuildLst starts from the lines just drawn.
        M().SetModified();
        DistLst->BuildLst(*GrLst, 2);
        ErwarteUmriss(*DistLst, {{-2, -2}, {12, -2}, {12, 12}, {-2, 12}});
        const auto* d = dynamic_cast<const TDistLine*>(DistLst->Get(0));
        EXPECT_EQ(d->Farbe, 0x123456);
        EXPECT_EQ(d->Stift, 3);
        EXPECT_EQ(d->Id, 0);
    }

    // An extra corner in the middle of a side changes nothing.
    L().Clear();
    Zug(L(), {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    M().SetModified();
    DistLst->BuildLst(*GrLst, 2);
    ErwarteUmriss(*DistLst, {{-2, -2}, {12, -2}, {12, 12}, {-2, 12}});
    EXPECT_EQ(L().Count(), 5); // the pit lines themselves stay as drawn
    // After the build the manager must refer to the pit list again, or later queries would work on
    // other lines.
    EXPECT_EQ(M().myLineLst, GrLst.get());

    // An inner pit gets none, the outer one does.
    L().Clear();
    Rechteck(L(), 0, 0, 20, 20);
    Rechteck(L(), 5, 5, 10, 10);
    M().SetModified();
    DistLst->BuildLst(*GrLst, 1);
    ErwarteUmriss(*DistLst, {{-1, -1}, {21, -1}, {21, 21}, {-1, 21}});

    // No construction pit: the list is emptied.
    L().Clear();
    // A single line encloses nothing. The list still holds the outline of the case before, so it
    // has to be cleared and not just left alone.
    Linie(L(), {0, 0}, {10, 0});
    M().SetModified();
    DistLst->BuildLst(*GrLst, 1);
    EXPECT_TRUE(DistLst->istLeer());
}

TEST_F(GrGrubenErk, DistanceLinesOfTouchingPitsAndCircles)
{
    Rechteck(L(), 0, 0, 10, 10);
    Rechteck(L(), 10, 0, 20, 10);
    M().SetModified();
    DistLst->BuildLst(*GrLst, 2);
    // Both pits together cover 0 to 20 by 0 to 10, moved out by 2. The shared side at x = 10 gets
    // no line, and the joint outline carries the Id of the first pit.
    ErwarteUmriss(*DistLst, {{-2, -2}, {22, -2}, {22, 12}, {-2, 12}});
    for (int i = 0; i < DistLst->Count(); ++i)
        EXPECT_EQ(dynamic_cast<const TCurveObj*>(DistLst->Get(i))->Id, 0);
    EXPECT_EQ(L().Count(), 8);

    // A pit touching the middle of the first one's side: the side is divided at the shared
    // corners and the joint outline goes round both.
    L().Clear();
    Rechteck(L(), 0, 0, 20, 10);
    Rechteck(L(), 5, 10, 15, 20);
    M().SetModified();
    DistLst->BuildLst(*GrLst, 1);
    // Where the pits meet, the outline turns inwards: the upper side y = 10 moves to 11 and the
    // left side x = 5 moves to 4, which gives the corner (4, 11).
    ErwarteUmriss(*DistLst, {{-1, -1}, {21, -1}, {21, 11}, {16, 11}, {16, 21}, {4, 21}, {4, 11}, {-1, 11}});

    // A circle: twelve sides touching the circle of radius + distance.
    L().Clear();
    Kreis(L(), {5, 5}, 3);
    M().SetModified();
    GrfOpt.dBrGrGrf = 2;
    DistLst->BuildLst();
    const auto s = Segmente(*DistLst);
    ASSERT_EQ(s.size(), 12u);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The sides are 3 + 2 = 5 from the centre. The corners lie further out, at 5 / cos(15
        // degrees), about 5.18, because a side spans 30 degrees and its middle touches the circle.
        EXPECT_NEAR(AbstandPktStrecke({5, 5}, s[i].first, s[i].second), 5, 1e-9);
        EXPECT_NEAR(s[i].first.AbstandVon({5, 5}), 5 / std::cos(std::numbers::pi / 12), 1e-9);
        EXPECT_EQ(s[i].second, s[(i + 1) % 12].first);
    }
    // The distance given (the slots' border at 1.3) applies to circles as well.
    DistLst->BuildLst(*GrLst, 1.3);
    // 3 + 1.3 = 4.3. SetModified is not needed before this build, as only the distance changed and
    // not the pits.
    EXPECT_NEAR(AbstandPktStrecke({5, 5}, Segmente(*DistLst)[0].first, Segmente(*DistLst)[0].second), 4.3,
                1e-9);
}

// Damaged or odd geometry must neither crash nor hang.
TEST_F(GrGrubenErk, BadGeometryTable)
{
    const std::vector<std::pair<std::string, std::function<void(TLineLst&)>>> Faelle = {
        {"Linien der Laenge 0",
         [](TLineLst& l) {
             Zug(l, {{0, 0}, {0, 0}, {0, 0}, {0, 0}});
         }},
        {"doppelte Ecken",
         [](TLineLst& l) {
             Zug(l, {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}});
         }},
        {"Acht",
         [](TLineLst& l) {
             // The first and third sides cross in (5, 5), so the signed areas of the two halves
             // have opposite signs.
             Zug(l, {{0, 0}, {10, 10}, {10, 0}, {0, 10}});
         }},
        {"sich beruehrend",
         [](TLineLst& l) {
             // (5, 5) is a corner twice, so a walk along the outline that looks for the next line
             // by its start point has two choices there.
             Zug(l, {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}});
         }},
        {"offen",
         [](TLineLst& l) {
             Zug(l, {{0, 0}, {10, 0}, {10, 10}});
             // Removes the closing line from (10, 10) back to (0, 0).
             l.DeleteAndFree(2);
         }},
        {"ueberlappende Rechtecke",
         [](TLineLst& l) {
             Rechteck(l, 0, 0, 10, 10);
             Rechteck(l, 5, 5, 15, 15);
         }},
        {"gleiche Rechtecke",
         [](TLineLst& l) {
             // Neither pit is properly inside the other, which tempts a containment test into
             // making each the parent of the other.
             Rechteck(l, 0, 0, 10, 10);
             Rechteck(l, 0, 0, 10, 10);
         }},
        {"tiefe Schachtelung",
         [](TLineLst& l) {
             // 60 levels, the innermost from 59 to 141, which stays below the limit of 100 rounds.
             for (int i = 0; i < 60; ++i)
                 Rechteck(l, i, i, 200 - i, 200 - i);
         }},
        {"Kreise ohne Radius",
         [](TLineLst& l) {
             Kreis(l, {0, 0}, 0);
             Kreis(l, {0, 0}, cUndef);
         }},
        {"Tiefe undefiniert", [](TLineLst& l) { Rechteck(l, 0, 0, 10, 10, false, cUndef); }},
        {"Koordinaten undefiniert",
         [](TLineLst& l) {
             Zug(l, {{cUndef, 0}, {10, cUndef}, {10, 10}});
         }},
        {"mehr als 252 Linien",
         [](TLineLst& l) {
             // 70 rectangles of four lines make 280 lines.
             for (int i = 0; i < 70; ++i)
                 Rechteck(l, 20.0 * i, 0, 20.0 * i + 10, 10);
         }},
    };
    for (const auto& [Name, Zeichne] : Faelle) {
        SCOPED_TRACE(Name);
        // A full reset and not just L().Clear(), since a PolygonFehler raised by one case would
        // otherwise keep the tree from being built in the next.
        LoescheGrafik();
        Zeichne(L());
        Erkenne();
        // The result is ignored on purpose; the call only has to return.
        M().FindeGrube({5, 5});
        M().SetModified();
        DistLst->BuildLst(*GrLst, 2);
        for (int i = 0; i < static_cast<int>(M().Gruben.size()); ++i)
            M().PunktInGrube({1, 1}, i);
        // Each pit needs at least one object of the list, so more pits than objects would mean
        // that some were counted twice.
        EXPECT_LE(static_cast<int>(M().Gruben.size()), L().Count());
    }
}

} // namespace
