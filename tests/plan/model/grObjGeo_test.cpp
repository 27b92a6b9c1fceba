// Drawing, hit tests, moving, rotating and crossings of the curve objects; the services on objects
// of any kind; the drawing tools.
#include "grObjTestHilfe.h"
#include "grTools.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Plan window (0, 0)-(100, 100) on 1000 x 1000 pixels: 10 pixels per metre, y up. Catch radius 8.
class GrGeoTest : public GrObjTest {
  protected:
    void SetUp() override
    {
        GrObjTest::SetUp();
        InitKooSys(1000, 1000, TVector2(0, 0), TVector2(100, 100));
        GrfOpt.Fangradius = 8;
    }
};

std::unique_ptr<TLine> Linie(double x1, double y1, double x2, double y2, int Stift = 1)
{
    auto l = std::make_unique<TLine>();
    l->Init(TVector3(x1, y1, 0), TVector3(x2, y2, 0));
    l->Stift = Stift;
    return l;
}

} // namespace

// Pixel rules of the three hit tests (catch radius 8): a line adds half its pen rounded to even
// and must be nearer than that; a circle may be as far; an arc counts the pen not at all.
TEST_F(GrGeoTest, HitTestsByPixelDistance)
{
    auto l1 = Linie(10, 50, 90, 50, 1); // pixel row 500, x 100 .. 900
    auto l3 = Linie(10, 50, 90, 50, 3);
    TCircle k;
    k.Init(TVector3(50, 50, 0), 10); // ring of 100 pixels about (500, 500)
    k.Stift = 1;
    struct TFall {
        const TGraphicObj* obj;
        TPlPoint p;
        bool treffer;
    };
    const TFall faelle[] = {
        {l1.get(), {500, 507}, true},
        {l1.get(), {500, 508}, false},
        {l1.get(), {300, 493}, true},
        {l3.get(), {500, 509}, true},
        {l3.get(), {500, 510}, false},
        // Beyond an end, however close to the line's extension.
        {l1.get(), {905, 500}, false},
        {l1.get(), {94, 500}, false},
        {l1.get(), {900, 505}, true},
        {&k, {608, 500}, true},
        {&k, {609, 500}, false},
        {&k, {500, 392}, true},
        {&k, {500, 500}, false}, // the centre: the ray goes east, 100 pixels away
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(f.obj->IsClicked(f.p), f.treffer) << f.p.X << "," << f.p.Y;
    k.R = 0;
    EXPECT_TRUE(k.IsClicked({500, 500})) << "a circle of radius 0 is hit at its centre";
}

// An arc from (50, 30) to (70, 50): M = (50, 50), the quarter in the south-east.
TEST_F(GrGeoTest, ArcHitInAndOutOfItsQuadrant)
{
    TArc a;
    a.Init(TVector3(50, 30, 0), TVector3(70, 50, 0));
    EXPECT_EQ(a.M, TVector2(50, 50));
    const double w = 20 / std::sqrt(2.0);
    auto pix = [](double x, double y) { return Vec2Pix(TVector2(x, y)); };
    EXPECT_TRUE(a.IsClicked(pix(50 + w, 50 - w)));
    EXPECT_TRUE(a.IsClicked(pix(50 + w * 1.035, 50 - w * 1.035))) << "7 pixels outside";
    EXPECT_FALSE(a.IsClicked(pix(50 + w * 1.05, 50 - w * 1.05))) << "10 pixels outside";
    EXPECT_FALSE(a.IsClicked(pix(50 - w, 50 + w))) << "the opposite quadrant";
    EXPECT_FALSE(a.IsClicked(pix(50 + w, 50 + w))) << "the mirrored quadrant";
    // Outside the quadrant only the end points count.
    EXPECT_TRUE(a.IsClicked({495, 700}));
    EXPECT_FALSE(a.IsClicked({491, 700}));
    a.Stift = 9;
    EXPECT_FALSE(a.IsClicked(pix(50 + w * 1.05, 50 - w * 1.05))) << "the pen is not counted";
}

// An arc from (0, 0) to (10, 5) in a right-handed system; its drawing, turned and rotated.
TEST_F(GrGeoTest, ArcGeometryDrawingAndRotation)
{
    TArc a;
    a.Init(TVector3(0, 0, 1), TVector3(10, 5, 3));
    EXPECT_EQ(a.M, TVector2(0, 5));
    EXPECT_FALSE(a.Turned);
    EXPECT_NEAR(a.getLength2(), 15 * cPi / 4, 1e-12);
    const TVector3 p0 = a.GetPos(0);
    const TVector3 pe = a.GetPos(a.getLength3());
    EXPECT_TRUE(istPktGleich3Tol(p0, a.P1, 1e-9));
    EXPECT_TRUE(istPktGleich3Tol(pe, a.P2, 1e-9));
    // Half way along the curve lies on the ellipse, in the arc's quadrant.
    const TVector3 pm = a.GetPos(a.getLength3() / 2);
    EXPECT_NEAR(std::pow(pm.x / 10, 2) + std::pow((pm.y - 5) / 5, 2), 1, 1e-9);
    EXPECT_GT(pm.x, 0);
    EXPECT_LT(pm.y, 5);

    TPlRecCanvas c1;
    a.Draw(c1);
    ASSERT_EQ(c1.Ops.size(), 1u);
    const TPlCanvasOp& op = c1.Ops[0];
    EXPECT_EQ(op.Kind, opArc);
    EXPECT_EQ(op.Rect, (TPlRect{-100, 900, 100, 1000})) << "the box of the whole ellipse about M";
    EXPECT_EQ(op.Pts, (std::vector<TPlPoint>{{0, 1000}, {100, 950}})) << "from P1 counter-clockwise to P2";
    EXPECT_EQ(c1.Pen.Width, 1);

    // Turned, it draws the same curve.
    TArc b;
    a.CopyData(&b);
    b.Turn();
    TPlRecCanvas c2;
    b.Draw(c2);
    ASSERT_EQ(c2.Ops.size(), 1u);
    EXPECT_EQ(c2.Ops[0].Rect, op.Rect);
    EXPECT_EQ(c2.Ops[0].Pts, op.Pts);

    // Rotated by 45 degrees it stays axis-parallel: M is a corner of the end points' rectangle.
    a.Drehe(TVector2(3, 4), 45);
    const bool ecke1 = std::fabs(a.M.x - a.P1.x) < 1e-9 && std::fabs(a.M.y - a.P2.y) < 1e-9;
    const bool ecke2 = std::fabs(a.M.x - a.P2.x) < 1e-9 && std::fabs(a.M.y - a.P1.y) < 1e-9;
    EXPECT_TRUE(ecke1 || ecke2);
    EXPECT_EQ(a.P1.z, 1);
    EXPECT_EQ(a.P2.z, 3);
    a.Verschiebe(TVector2(1, 2));
    a.SetzeTiefeRelativ(0.5);
    EXPECT_EQ(a.P2.z, 3.5);
    EXPECT_TRUE(ecke1 ? std::fabs(a.M.x - a.P1.x) < 1e-9 : std::fabs(a.M.x - a.P2.x) < 1e-9);
}

// Drawing of lines and circles: own colour and pen, -1 keeps the canvas's, the pen ends 1 wide;
// the highlighted line carries an arrow head, the highlighted circle a dot at its centre.
TEST_F(GrGeoTest, DrawingOfLinesAndCircles)
{
    auto l = Linie(10, 50, 90, 50, 2);
    l->Farbe = clRed;
    TPlRecCanvas c;
    c.Pen.Color = clGreen;
    c.Pen.Width = 7;
    l->DrawEx(c, -1, -1);
    ASSERT_EQ(c.Ops.size(), 1u);
    EXPECT_EQ(c.Ops[0].Pen.Color, clGreen);
    EXPECT_EQ(c.Ops[0].Pen.Width, 7);
    EXPECT_EQ(c.Ops[0].Pts, (std::vector<TPlPoint>{{100, 500}, {900, 500}}));
    EXPECT_EQ(c.Pen.Width, 1);
    l->Draw(c);
    EXPECT_EQ(c.Ops[1].Pen.Color, clRed);
    EXPECT_EQ(c.Ops[1].Pen.Width, 2);

    Cfg.Farben.Highlight = clYellow;
    Cfg.Farben.Hintergrund = clWhite;
    TPlRecCanvas h;
    l->DrawHighlighted(h);
    ASSERT_EQ(h.Ops.size(), 2u);
    EXPECT_EQ(h.Ops[0].Kind, opLine);
    EXPECT_EQ(h.Ops[0].Pen.Width, 4);
    EXPECT_EQ(h.Ops[1].Kind, opPolygon);
    EXPECT_EQ(h.Ops[1].Pts[0], (TPlPoint{900, 500}));
    EXPECT_EQ(h.Ops[1].Brush.Color, HighlightFarbe(clRed));

    TCircle k;
    k.Init(TVector3(50, 50, 0), 10);
    k.Farbe = clBlue;
    k.Stift = 1;
    TPlRecCanvas ck;
    k.DrawHighlighted(ck);
    ASSERT_EQ(ck.Ops.size(), 2u);
    EXPECT_EQ(ck.Ops[0].Rect, (TPlRect{400, 400, 600, 600}));
    EXPECT_EQ(ck.Ops[0].Brush.Style, bsClear);
    EXPECT_EQ(ck.Ops[0].Pen.Width, 3);
    EXPECT_EQ(ck.Ops[1].Rect, (TPlRect{496, 496, 504, 504}));
    EXPECT_EQ(ck.Ops[1].Brush.Style, bsSolid);
}

// Crossings with a section line: the x along the section line and the depth of the curve there.
TEST_F(GrGeoTest, CrossingsWithASectionLine)
{
    TSlLine quer;
    quer.Init(TVector3(0, 50, 0), TVector3(100, 50, 0));
    TSlLine kurz;
    kurz.Init(TVector3(0, 50, 0), TVector3(50, 50, 0));

    TGrCircle k;
    k.Init(TVector3(50, 50, 4), 10);
    k.Id = 3;
    TSchnittArr arr;
    k.BestimmeSchnitte(arr, quer, 7);
    ASSERT_EQ(arr.size(), 2u);
    EXPECT_NEAR(arr[0].x, 40, 1e-9);
    EXPECT_NEAR(arr[1].x, 60, 1e-9);
    for (const TSchnittPunkt& p : arr) {
        EXPECT_EQ(p.z, 4);
        EXPECT_EQ(p.grId, 3);
        EXPECT_EQ(p.LstId, 7);
    }
    arr.clear();
    k.BestimmeSchnitte(arr, kurz, 0);
    ASSERT_EQ(arr.size(), 1u) << "a section line ending inside the circle";
    EXPECT_NEAR(arr[0].x, 40, 1e-9);

    // A line from depth 2 to depth 6, crossed at its middle.
    auto g = Linie(30, 0, 30, 100);
    g->P1.z = 2;
    g->P2.z = 6;
    arr.clear();
    g->BestimmeSchnitte(arr, quer, 1);
    ASSERT_EQ(arr.size(), 1u);
    EXPECT_NEAR(arr[0].x, 30, 1e-9);
    EXPECT_NEAR(arr[0].z, 4, 1e-9);
    arr.clear();
    auto weg = Linie(30, 60, 30, 100);
    weg->BestimmeSchnitte(arr, quer, 1);
    auto parallel = Linie(0, 40, 100, 40);
    parallel->BestimmeSchnitte(arr, quer, 1);
    EXPECT_TRUE(arr.empty());

    // The arc (50, 30)-(70, 50) about (50, 50), depth 2 to 5, crossed by y = 40 once, at 60
    // degrees from P1: two thirds of the way down.
    TArc a;
    a.Init(TVector3(50, 30, 2), TVector3(70, 50, 5));
    TSlLine s40;
    s40.Init(TVector3(0, 40, 0), TVector3(100, 40, 0));
    a.BestimmeSchnitte(arr, s40, 0);
    ASSERT_EQ(arr.size(), 1u);
    EXPECT_NEAR(arr[0].x, 50 + std::sqrt(300.0), 1e-9);
    EXPECT_NEAR(arr[0].z, 4, 1e-6); // the angle comes from an arc cosine
}

// Moving, rotating and depth changes of single objects; SetzeTiefe does nothing to one object;
// SetNumbers labels and counts.
TEST_F(GrGeoTest, MovingRotatingAndNumbering)
{
    auto l = Linie(0, 0, 10, 0);
    l->Verschiebe(TVector2(1, 2));
    l->Drehe(TVector2(1, 2), 90);
    EXPECT_TRUE(istPktGleichTol(l->GetPP1(), TVector2(1, 2), 1e-9));
    EXPECT_TRUE(istPktGleichTol(l->GetPP2(), TVector2(1, 12), 1e-9));
    l->SetzeTiefeRelativ(1.5);
    EXPECT_EQ(l->P1.z, 1.5);
    EXPECT_EQ(l->P2.z, 1.5);

    TKPnt kp;
    kp.Init(TVector3(3, 4, 2), "x");
    kp.SetzeTiefe(9);
    EXPECT_EQ(kp.P1.z, 2);
    kp.Drehe(TVector2(0, 0), 180);
    EXPECT_TRUE(istPktGleichTol(kp.GetPP1(), TVector2(-3, -4), 1e-9));
    std::int32_t i = 5;
    kp.SetNumbers(i);
    EXPECT_EQ(kp.GetLabelStr(), "5");
    EXPECT_EQ(i, 6);
    EXPECT_TRUE(kp.IsClicked(Vec2Pix(TVector2(-3, -4.5)))) << "a point: within the catch radius";
    EXPECT_FALSE(kp.IsLabelClicked({0, 0}));
}

// Display names and owning lists by kind.
TEST_F(GrGeoTest, NamesAndListsOfKinds)
{
    struct TFall {
        TBauer obj;
        const char* name;
        TGraphicLst* lst;
    };
    const TFall faelle[] = {
        {Mit<TSpPnt>(), "Einzelfilter", BrLst.get()},
        {Mit<TBrPnt>(), "Brunnen", BrLst.get()},
        {Mit<TSpLine>(), "Brunnenlinie", BrLst.get()},
        {Mit<TSiLine>(), "Sickerschlitz", BrLst.get()},
        {Mit<TGrLine>(), "Baugrubenlinie", GrLst.get()},
        {Mit<TGrArc>(), "Baugrubenbogen", GrLst.get()},
        {Mit<TGrCircle>(), "Baugrubenkreis", GrLst.get()},
        {Mit<TDimPnt>(), "Dimensionierungspunkt", DpLst.get()},
        {Mit<TKPnt>(), "Kontrollpunkt", KpLst.get()},
        {Mit<TZPnt>(), "Zeit-Punkt", ZpLst.get()},
        {Mit<TTextPnt>(), "Text", TxtLst.get()},
        {Mit<THlLine>(), "Hilfslinie", HlLst.get()},
        {Mit<THlArc>(), "Hilfsbogen", HlLst.get()},
        {Mit<THlCircle>(), "Hilfskreis", HlLst.get()},
        {Mit<TSlLine>(), "Schnittlinie", SlLst.get()},
        {Mit<TTxtLinie>(), "waagrechte Maßlinie", nullptr},
        {Mit<TDistLine>(), "Abstandslinie Brunnen", DistLst.get()},
        {Mit<TLine>(), "", nullptr},
        {Mit<TCircle>(), "", nullptr},
        {Mit<TTBrLst>(), "", nullptr},
    };
    for (const TFall& f : faelle) {
        auto o = f.obj();
        EXPECT_EQ(GetObjTypName(o.get()), f.name) << o->ClassName();
        EXPECT_EQ(GetObjLst(o.get()), f.lst) << o->ClassName();
    }
    EXPECT_EQ(GetObjTypName(nullptr), "");
    EXPECT_EQ(GetObjLst(nullptr), nullptr);
    Prj.Opt.BrT = 3;
    TSpLine s;
    EXPECT_EQ(GetObjTypName(&s), "Filterstrang");
}

// The search for an equal object: lines either way round within 0.01 and only of the same class;
// a section line by both of its ends (not by one shared end); circles by their exact radius.
TEST_F(GrGeoTest, FindeGleichesObj)
{
    TLineLst L;
    auto gr = std::make_unique<TGrLine>();
    gr->Init(TVector3(0, 0, 4), TVector3(10, 0, 4));
    L.Insert(std::move(gr));
    auto hl = std::make_unique<THlLine>();
    hl->Init(TVector3(0, 0, 1), TVector3(10, 0, 1));
    L.Insert(std::move(hl));
    THlLine q;
    q.Init(TVector3(10.005, 0, 1), TVector3(0, 0.008, 1));
    EXPECT_EQ(FindeGleichesObj(&q, &L, false), 1);
    q.P1.x = 10.02;
    EXPECT_EQ(FindeGleichesObj(&q, &L, false), -1);
    TLine andere;
    andere.Init(TVector3(0, 0, 1), TVector3(10, 0, 1));
    EXPECT_EQ(FindeGleichesObj(&andere, &L, false), -1) << "another line class";
    THlLine beschriftet;
    beschriftet.Init(TVector3(0, 0, 1), TVector3(10, 0, 1));
    beschriftet.SetLabelStr("7");
    EXPECT_EQ(FindeGleichesObj(&beschriftet, &L, false), 1);
    EXPECT_EQ(FindeGleichesObj(&beschriftet, &L, true), -1);

    // Two section lines from the same start: only the one with both ends equal is found.
    auto sl = [](double x2) {
        auto s = std::make_unique<TSlLine>();
        s->Init(TVector3(0, 0, 0), TVector3(x2, 0, 0));
        return s;
    };
    SlLst->Add(sl(10));
    SlLst->Add(sl(20));
    auto suche = sl(20.004);
    suche->SetLabelStr("2");
    EXPECT_EQ(FindeGleichesObj(suche.get(), SlLst.get(), true), 1);
    auto gedreht = sl(20);
    gedreht->Turn();
    EXPECT_EQ(FindeGleichesObj(gedreht.get(), SlLst.get(), false), -1) << "a section line has a direction";

    TLineLst K;
    auto k = std::make_unique<THlCircle>();
    k->Init(TVector3(5, 5, 1), 2);
    K.Insert(std::move(k));
    THlCircle kq;
    kq.Init(TVector3(5.01, 5, 1), 2);
    EXPECT_EQ(FindeGleichesObj(&kq, &K, false), 0);
    kq.R = 2.001;
    EXPECT_EQ(FindeGleichesObj(&kq, &K, false), -1);

    // Drawdown points with and without their label, texts by place only.
    DpLst->Insert(std::make_unique<TDimPnt>());
    TDimPnt dp;
    dp.SetLabelStr("x");
    EXPECT_EQ(FindeGleichesObj(&dp, DpLst.get(), false), 0);
    EXPECT_EQ(FindeGleichesObj(&dp, DpLst.get(), true), -1);
    TxtLst->Insert(std::make_unique<TTextPnt>());
    TTextPnt t;
    t.SetLabelStr("anders");
    EXPECT_EQ(FindeGleichesObj(&t, TxtLst.get(), true), 0);
    EXPECT_EQ(FindeGleichesObj(nullptr, TxtLst.get(), true), -1);
    EXPECT_EQ(FindeGleichesObj(&t, nullptr, true), -1);
}

// ---------------------------------------------------------------------------------------------
// Drawing tools
// ---------------------------------------------------------------------------------------------

TEST_F(GrGeoTest, IntegerList)
{
    TIntegerList l(3);
    EXPECT_EQ(l.CountValue(0), 3);
    EXPECT_EQ(l.Add(7), 3);
    l.SetInt(3, 5);
    l.SetInt(4, 9); // index equal to the count: nothing
    l.SetInt(-1, 9);
    EXPECT_EQ(l[3], 5);
    EXPECT_EQ(l.Count(), 4);
    EXPECT_EQ(l.CountValue(9), 0);
    l.Clear();
    EXPECT_EQ(l.CountValue(0), 0);
}

// The highlight colour by its distance from the settings' highlight colour.
TEST_F(GrGeoTest, HighlightFarbe)
{
    Cfg.Farben.Highlight = RGBColor(255, 0, 0);
    Cfg.Farben.Hintergrund = RGBColor(255, 255, 255);
    EXPECT_EQ(HighlightFarbe(RGBColor(255, 0, 0)), RGBColor(0, 255, 255)) << "equal: its inverse";
    EXPECT_EQ(HighlightFarbe(RGBColor(245, 10, 0)), RGBColor(10, 245, 255)) << "distance 14: inverse";
    EXPECT_EQ(HighlightFarbe(RGBColor(0, 0, 255)), RGBColor(255, 0, 0)) << "far: the highlight colour";
    // Distance 134: the contrast colour, black for this bright orange ...
    EXPECT_EQ(HighlightFarbe(RGBColor(255, 120, 60)), clBlack);
    // ... but white is the background, so the highlight colour instead.
    EXPECT_EQ(HighlightFarbe(RGBColor(140, 0, 0)), RGBColor(255, 0, 0));
}

TEST_F(GrGeoTest, PenArrowAndRectangle)
{
    TPlRecCanvas c;
    c.Pen.Color = clRed;
    c.Pen.Width = 3;
    SetzeStift(c, -1, 5);
    EXPECT_EQ(c.Pen.Color, clRed);
    EXPECT_EQ(c.Pen.Width, 5);
    SetzeStift(c, clBlue, -1);
    EXPECT_EQ(c.Pen.Color, clBlue);
    EXPECT_EQ(c.Pen.Width, 5);

    // Both barbs behind the tip, symmetric about the line.
    TPlPoint s1;
    TPlPoint s2;
    PfeilSpitzen({0, 0}, {10, 0}, 15, 50, s1, s2);
    EXPECT_EQ(s1, (TPlPoint{-4, -6}));
    EXPECT_EQ(s2, (TPlPoint{-4, 6}));
    PfeilSpitzen({0, 0}, {0, -10}, 10, 90, s1, s2); // pointing up on the screen
    EXPECT_EQ(s1.Y, s2.Y);
    EXPECT_EQ(s1.X, -s2.X);
    EXPECT_GT(s1.Y, -10);
    TPlRecCanvas p;
    p.Pen.Width = 6;
    ZeichnePfeil(p, {0, 0}, {10, 0}, clGreen, 15, 50, false);
    ASSERT_EQ(p.Ops.size(), 3u);
    EXPECT_EQ(p.Ops[1].Pen.Width, 3) << "barbs of a wide pen are drawn 3 wide";
    EXPECT_EQ(p.Ops[2].Pts[1], (TPlPoint{-4, 6}));

    TRealRect r;
    r.Init(0, 4, 10, 0);
    ErweitereRect(r);
    EXPECT_EQ(r.Left, -10);
    EXPECT_EQ(r.Right, 20);
    EXPECT_EQ(r.Top, 8);
    EXPECT_EQ(r.Bottom, -4);

    EXPECT_NEAR(InterpoliereTiefe(TVector3(0, 0, 2), TVector3(10, 0, 6), TVector2(2.5, 3)),
                2 + 4 * std::hypot(2.5, 3) / 10, 1e-12);
}

// Grid kinds and the marks of the section view.
TEST_F(GrGeoTest, GridAndSectionMarks)
{
    GrfState.Gitter_dx = 25;
    GrfState.Gitter_dy = 25;
    TPlRecCanvas keins;
    GrfState.GitterArt = gtKeinGitter;
    ZeichneGitter(keins);
    EXPECT_TRUE(keins.Ops.empty());
    TPlRecCanvas linien;
    GrfState.GitterArt = gtLinien;
    ZeichneGitter(linien);
    EXPECT_FALSE(linien.OfKind(opLine).empty());
    TPlRecCanvas punkte;
    GrfState.GitterArt = gtPunkte;
    ZeichneGitter(punkte);
    EXPECT_EQ(punkte.OfKind(opEllipse).size(),
              linien.OfKind(opLine).size() / 2 * linien.OfKind(opLine).size() / 2);

    // Without a ground level a project that shows heights has no row for the marks.
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = cUndef;
    Prj.GwL.TSp = 2;
    TPlRecCanvas ohne;
    ZeichneWspMarken(ohne, 100);
    ZeichneStauerSchraffur(ohne, 100);
    EXPECT_TRUE(ohne.Ops.empty());
    // Section system: x 0 .. 100 m, depth -5 .. 15 m downwards on 200 x 200 pixels.
    Prj.Opt.mitNN = false;
    Prj.GwL.TSp = 2;
    Prj.GwL.TSt = 10;
    SetSchnittKoo(TVector2(0, 15), TVector2(100, -5));
    TPlRecCanvas s;
    ZeichneWspMarken(s, 100);
    const auto marken = s.OfKind(opLine);
    ASSERT_EQ(marken.size(), 22u); // x = 0, 10, ..., 100: two strokes each
    const int y = yPix(Prj.FilterNN(-2));
    EXPECT_EQ(marken[0]->Pts, (std::vector<TPlPoint>{{0, y}, {5, y + 12}}));
    EXPECT_EQ(marken[1]->Pts, (std::vector<TPlPoint>{{5, y}, {0, y + 12}}));
    EXPECT_EQ(marken[0]->Pen.Color, Cfg.Farben.OkG);
    TPlRecCanvas st;
    ZeichneStauerSchraffur(st, 100);
    const auto striche = st.OfKind(opLine);
    ASSERT_EQ(striche.size(), 10u); // k = 0 .. 9: (k + 1) * 10 <= 100
    const int yt = yPix(Prj.FilterNN(10));
    EXPECT_EQ(striche[9]->Pts, (std::vector<TPlPoint>{{95, yt}, {90, yt + 15}}));
}

// ---------------------------------------------------------------------------------------------
// Whole-list operations
// ---------------------------------------------------------------------------------------------

// Numbering goes on from list to list; a text list keeps its labels.
TEST_F(GrGeoTest, SetNumbersOverLists)
{
    for (int i = 0; i < 3; ++i)
        KpLst->Add(std::make_unique<TKPnt>());
    for (int i = 0; i < 2; ++i)
        ZpLst->Add(std::make_unique<TZPnt>());
    auto t = std::make_unique<TTextPnt>();
    t->SetLabelStr("Baugrube Nord");
    TxtLst->Add(std::move(t));
    std::int32_t i = 1;
    KpLst->SetNumbers(i);
    ZpLst->SetNumbers(i);
    TxtLst->SetNumbers(i);
    EXPECT_EQ(i, 6);
    EXPECT_EQ(KpLst->Get(0)->GetLabelStr(), "1");
    EXPECT_EQ(KpLst->Get(2)->GetLabelStr(), "3");
    EXPECT_EQ(ZpLst->Get(1)->GetLabelStr(), "5");
    EXPECT_EQ(TxtLst->Get(0)->GetLabelStr(), "Baugrube Nord");
}

// The picked member is the first hit in list order; the lists pass moves, rotations and depth
// changes on to every member.
TEST_F(GrGeoTest, ListPickMoveRotateAndDepth)
{
    TLineLst L;
    L.Add(Linie(10, 50, 90, 50));
    L.Add(Linie(50, 10, 50, 90));
    auto k = std::make_unique<THlCircle>();
    k->Init(TVector3(50, 50, 3), 10);
    L.Add(std::move(k));
    int idx = 7;
    EXPECT_EQ(L.GetClickedObj({500, 500}, false, idx), L.Get(0)) << "the crossing: the first one";
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(L.GetClickedObj({500, 200}, false, idx), L.Get(1));
    EXPECT_EQ(idx, 1);
    EXPECT_EQ(L.GetClickedObj({600, 605}, false, idx), nullptr) << "no line there, the ring is 141 px away";
    EXPECT_EQ(idx, -1);
    EXPECT_TRUE(L.IsClicked({570, 570}));
    EXPECT_FALSE(L.IsClicked({20, 20}));

    L.Verschiebe(TVector2(1, 1));
    L.Drehe(TVector2(51, 51), 90);
    L.SetzeTiefeRelativ(1);
    auto* l0 = static_cast<TLine*>(L.Get(0));
    EXPECT_TRUE(istPktGleichTol(l0->GetPP1(), TVector2(51, 11), 1e-9));
    EXPECT_EQ(l0->P2.z, 1);
    L.SetzeTiefe(6);
    EXPECT_EQ(l0->P1.z, 6);
    EXPECT_EQ(l0->P2.z, 6) << "a line list sets both ends of its lines";
    EXPECT_EQ(static_cast<TGraphicPnt*>(L.Get(2))->P1.z, 6);

    TPlRecCanvas c;
    L.DrawEx(c, clRed, 3);
    EXPECT_EQ(c.Ops.size(), 3u);
    for (const auto& op : c.Ops)
        EXPECT_EQ(op.Pen.Color, clRed);
}

// Searches by Id, by point, by circle; the area of the members; the line lists' own searches.
TEST_F(GrGeoTest, ListSearchesAndArea)
{
    TLineLst L;
    EXPECT_EQ(L.getMaxId(), -1);
    TRealRect leer = L.GetAreaRect();
    EXPECT_EQ(leer.Left, 0);
    EXPECT_EQ(leer.Top, 0);
    EXPECT_EQ(leer.Right, 0);
    EXPECT_EQ(leer.Bottom, 0);

    auto k = std::make_unique<TGrCircle>();
    k->Init(TVector3(10, 10, 0), 2);
    k->Id = 4;
    L.Add(std::move(k));
    TRealRect r = L.GetAreaRect();
    EXPECT_EQ(r.Left, 8);
    EXPECT_EQ(r.Top, 12);
    EXPECT_EQ(r.Right, 12);
    EXPECT_EQ(r.Bottom, 8);

    for (double y : {0.0, 20.0}) {
        auto g = Linie(0, y, 30, y);
        g->Id = 2;
        L.Add(std::move(g));
    }
    auto arc = std::make_unique<TGrArc>();
    arc->Init(TVector3(30, 0, 0), TVector3(40, 10, 0));
    arc->Id = 2;
    L.Add(std::move(arc));
    r = L.GetAreaRect();
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 20);
    EXPECT_EQ(r.Right, 40) << "an arc counts by its end points";
    EXPECT_EQ(r.Bottom, 0);

    EXPECT_EQ(L.getMaxId(), 4);
    EXPECT_EQ(L.CountId(2), 3);
    EXPECT_EQ(L.CountId(9), 0);
    EXPECT_EQ(L.IdToLstIndex(2), 1);
    EXPECT_EQ(L.IdToLstIndex(5), -1);
    TVector3 p1;
    TVector3 p2;
    ASSERT_TRUE(L.getP1P2(3, p1, p2));
    EXPECT_EQ(p2, TVector3(40, 10, 0));
    EXPECT_FALSE(L.getP1P2(0, p1, p2));

    // GetLineArc: 0.015 from the line found, 0.025 not, beyond an end not; by end point P1 only.
    EXPECT_EQ(L.GetLineArc(TVector2(15, 20.015), 2, false), 2);
    EXPECT_EQ(L.GetLineArc(TVector2(15, 20.025), 2, false), -1);
    EXPECT_EQ(L.GetLineArc(TVector2(31, 20), 2, false), -1);
    EXPECT_EQ(L.GetLineArc(TVector2(15, 20.015), 3, false), -1) << "another Id";
    EXPECT_EQ(L.GetLineArc(TVector2(0.005, 20), 2, true), 2);
    EXPECT_EQ(L.GetLineArc(TVector2(30, 20), 2, true), -1) << "P2 is not tested";

    EXPECT_EQ(L.FindePunktObj(TVector2(10, 10.5), 0.5), 0);
    EXPECT_EQ(L.FindePunktObj(TVector2(10, 10.6), 0.5), -1);
    EXPECT_EQ(L.FindeKreis(TVector2(10.01, 10), 2, 0.02), 0);
    EXPECT_EQ(L.FindeKreis(TVector2(10, 10), 2.001, 0.02), -1);

    L.Get(1)->SetLabelPos({30, 40});
    L.ResetLabelPos();
    EXPECT_EQ(L.Get(1)->GetLabelPos(), StdLabelPos);

    // The rectangle on the plan window: both corners in pixels, pen 2, hollow.
    TPlRecCanvas c;
    TGraphicLst::zeigeAreaRect(r, clBlue); // no window: nothing
    Scene().Fenster.Canvas = &c;
    TGraphicLst::zeigeAreaRect(r, clBlue);
    Scene().Fenster.Canvas = nullptr;
    ASSERT_EQ(c.Ops.size(), 1u);
    EXPECT_EQ(c.Ops[0].Kind, opRectangle);
    EXPECT_EQ(c.Ops[0].Rect, (TPlRect{0, 800, 400, 1000}));
    EXPECT_EQ(c.Ops[0].Pen.Width, 2);
    EXPECT_EQ(c.Ops[0].Brush.Style, bsClear);
}

namespace {

// A control point whose label is hit at one pixel (labels of points are drawn by their own kinds).
class TBeschriftet : public TKPnt {
  public:
    explicit TBeschriftet(TPlPoint p) : FTreffer(p) {}
    bool IsLabelClicked(TPlPoint Pnt) const override { return Pnt == FTreffer; }

  private:
    TPlPoint FTreffer;
};

} // namespace

// Labels are searched in list order, nested lists inside (their index goes to the graphic state);
// members other than drawdown points and slots are passed over.
TEST_F(GrGeoTest, LabelPickSearchesNestedLists)
{
    TGraphicLst L;
    L.Add(Linie(0, 0, 10, 0));
    L.Add(std::make_unique<TBeschriftet>(TPlPoint{5, 5}));
    auto innen = std::make_unique<TGraphicLst>();
    innen->Add(std::make_unique<TBeschriftet>(TPlPoint{1, 1}));
    innen->Add(std::make_unique<TBeschriftet>(TPlPoint{7, 7}));
    TGraphicObj* ziel = innen->Get(1);
    L.Add(std::move(innen));
    int idx = -1;
    EXPECT_EQ(L.GetClickedLabelObj({5, 5}, idx), L.Get(1));
    EXPECT_EQ(idx, 1);
    EXPECT_EQ(L.GetClickedLabelObj({7, 7}, idx), ziel);
    EXPECT_EQ(idx, 2);
    EXPECT_EQ(GrfState.LabelLstIdx, 1);
    EXPECT_EQ(L.GetClickedLabelObj({9, 9}, idx), nullptr);
    EXPECT_EQ(idx, -1);
}

// The frame of the map's partial area: the two world corners in pixels, a brush frame in the
// distance-line colour.
TEST_F(GrGeoTest, FrameOfTheMapArea)
{
    Cfg.Farben.DistLinie = clTeal;
    Wk2DOpt.wkRectA = TVector2(10, 60);
    Wk2DOpt.wkRectB = TVector2(40, 20);
    TPlRecCanvas c;
    ZeichneWkRahmen(c);
    ASSERT_EQ(c.Ops.size(), 1u);
    EXPECT_EQ(c.Ops[0].Kind, opFrameRect);
    EXPECT_EQ(c.Ops[0].Rect, (TPlRect{100, 400, 400, 800}));
    EXPECT_EQ(c.Ops[0].Brush.Color, clTeal);
}
