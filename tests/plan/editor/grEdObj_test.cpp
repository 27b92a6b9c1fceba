// Hit search of the editing engine: collection per mode and view, "Grube" entries, narrowing and
// the choice through the prompt.
#include "../model/grObjTestHilfe.h"
#include "dnResDlgTxt.h"
#include "grEdObj.h"
#include "grKooSys.h"
#include "plPrompt.h"
#include "plRecCanvas.h"

#include <climits>

namespace {

// Plan window (0, 0)-(100, 100) on 1000 x 1000 pixels: 10 pixels per metre. Catch radius 8, every
// layer and number label on, beeps counted.
class GrEdObj : public GrObjTest {
  protected:
    int Piepser = 0;
    std::vector<int> Nachrichten;

    void SetUp() override
    {
        GrObjTest::SetUp();
        InitKooSys(1000, 1000, TVector2(0, 0), TVector2(100, 100));
        GrfOpt.Fangradius = 8;
        GrfOpt.Layer.fill(true);
        GrfOpt.Nummern.fill(true);
        Cfg.GrfAllg.mitTon = true;
        // Heights shown: a depth of 4 m is the height 100 - 2 - 4 = 94 m.
        Prj.Opt.mitNN = true;
        Prj.GwL.OkG = 100;
        Prj.GwL.TSp = 2;
        SetTonFunc([this](int, int) { ++Piepser; });
        Scene().Fenster.Nachricht = [this](TFensterCode c, std::intptr_t, bool) { Nachrichten.push_back(c); };
        KlickInfo.Init();
        ObjArr.clear();
    }
    void TearDown() override
    {
        SetTonFunc(nullptr);
        GrObjTest::TearDown();
    }

    static void Suche(double x, double y, std::uint8_t Modus)
    {
        ObjArr.clear();
        KlickInfo.Init();
        KlickInfo.Pnt = KooSys->Coord2Pix(TVector2(x, y));
        KlickInfo.Modus = Modus;
        SammleTreffer();
    }

    static std::vector<std::string> Texte()
    {
        std::vector<std::string> t;
        for (const TobjInfoRec& r : ObjArr)
            t.push_back(r.InfoTxt);
        return t;
    }

    static void Grube(TLineLst& L, double x0, double y0, double x1, double y1)
    {
        const TVector2 P[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (int i = 0; i < 4; ++i) {
            auto l = std::make_unique<TGrLine>();
            l->Init(TVector3(P[i].x, P[i].y, 4), TVector3(P[(i + 1) % 4].x, P[(i + 1) % 4].y, 4));
            L.Insert(std::move(l));
        }
        L.Sort();
        L.FindeTeilgruben();
    }
};

} // namespace

// Nothing under the cursor (empty plan, far and extreme clicks): no entry, the choice beeps.
TEST_F(GrEdObj, LeererPlanPiept)
{
    for (std::uint8_t m : {0, 1, 3, 4}) {
        Suche(50, 50, m);
        EXPECT_TRUE(ObjArr.empty());
    }
    Grube(*GrLst, 10, 10, 40, 30);
    KlickInfo.Init();
    for (TPlPoint p : {TPlPoint{INT_MAX, INT_MAX}, TPlPoint{INT_MIN, 0}, TPlPoint{-5000, 99999}}) {
        ObjArr.clear();
        KlickInfo.Pnt = p;
        SammleTreffer();
        EXPECT_TRUE(ObjArr.empty());
    }
    EXPECT_EQ(WaehleTreffer(), -1);
    EXPECT_EQ(Piepser, 1);
}

// Dragging: a well whose symbol and label lie under the cursor is one entry, the well; its label
// alone gives the label entry.
TEST_F(GrEdObj, BrunnenUndSeinLabel)
{
    auto b = std::make_unique<TBrPnt>();
    b->Init(TVector3(50, 50, 8), "7");
    TBrPnt* br = b.get();
    BrLst->Insert(std::move(b));
    TPlRecCanvas c; // label metrics
    Scene().Fenster.Canvas = &c;
    Suche(50, 50, kmZiehen);
    ASSERT_EQ(ObjArr.size(), 1u);
    EXPECT_EQ(ObjArr[0].Obj, br);
    EXPECT_FALSE(ObjArr[0].isLabel);
    EXPECT_EQ(KlickInfo.Modus, kmLabel);
    EXPECT_EQ(WaehleTreffer(), 0);

    // The label's text box starts 6 pixels right of and below the well; 17 pixels off the well.
    const TPlPoint p = KooSys->Coord2Pix(TVector2(50, 50));
    ObjArr.clear();
    KlickInfo.Init();
    KlickInfo.Modus = kmZiehen;
    KlickInfo.Pnt = TPlPoint{p.X + 14, p.Y + 10};
    SammleTreffer();
    Scene().Fenster.Canvas = nullptr;
    ASSERT_EQ(ObjArr.size(), 1u);
    EXPECT_TRUE(ObjArr[0].isLabel);
    EXPECT_EQ(ObjArr[0].InfoTxt, GetObjTypName(br) + "-Nummer");
}

// Deleting at the corner of a closed pit: the two lines, and one "Grube" entry after the first.
// Circles in delete mode and arcs get no "Grube" entry, and lines after them are still found.
TEST_F(GrEdObj, GrubenEintraege)
{
    Grube(*GrLst, 10, 10, 40, 30);
    Suche(40, 10, kmLoeschen);
    const std::string Linie = GetObjTypName(GrLst->Get(0)) + " - 94,00 m";
    EXPECT_EQ(Texte(), (std::vector<std::string>{Linie, "Grube", Linie}));
    EXPECT_EQ(ObjArr[1].Obj, nullptr);
    EXPECT_EQ(ObjArr[1].grId, 0);

    // Two lines alone are no chain: no "Grube".
    GrLst->Clear();
    auto l = std::make_unique<TGrLine>();
    l->Init(TVector3(0, 50, 4), TVector3(50, 50, 4));
    GrLst->Insert(std::move(l));
    Suche(20, 50, kmAlle);
    EXPECT_EQ(ObjArr.size(), 1u);

    // An arc, then a circle and a line under the same point, in the auxiliary list.
    auto a = std::make_unique<THlArc>();
    a->Init(TVector3(60, 70, 1), TVector3(70, 60, 1));
    HlLst->Insert(std::move(a));
    auto c = std::make_unique<THlCircle>();
    c->Init(TVector3(60, 60, 1), 10);
    HlLst->Insert(std::move(c));
    auto h = std::make_unique<THlLine>();
    h->Init(TVector3(60, 75, 1), TVector3(60, 65, 1));
    HlLst->Insert(std::move(h));
    HlLst->FindeTeilgruben();
    Suche(60, 70, kmLoeschen);
    ASSERT_EQ(ObjArr.size(), 3u);
    EXPECT_EQ(ObjArr[0].ObjClass, "THlArc");
    EXPECT_EQ(ObjArr[1].InfoTxt, GetObjTypName(HlLst->Get(1)) + " - r = 10,00 m");
    EXPECT_EQ(ObjArr[2].ObjClass, "THlLine");
    Suche(60, 70, kmAlle); // outside delete mode the circle is a pit of its own
    EXPECT_EQ(TrefferIndexVonKlasse(""), 2);
    EXPECT_EQ(ObjArr[2].InfoTxt, "Grube");
}

// The choice: the lines shown in list order, the chosen index, Cancel -1, an answer out of range
// -1; the mouse goes back to the cross-hair after each.
TEST_F(GrEdObj, AuswahlUeberDenPrompt)
{
    TScriptedPrompt P;
    TPromptGuard g(P);
    Grube(*GrLst, 10, 10, 40, 30);
    Suche(40, 10, kmLoeschen);
    P.Answers = {2, -1, 3};
    EXPECT_EQ(WaehleTreffer(), 2);
    EXPECT_EQ(WaehleTreffer(), -1);
    EXPECT_EQ(WaehleTreffer(), -1);
    ASSERT_EQ(P.Shown.size(), 3u);
    const std::string Linie = GetObjTypName(GrLst->Get(0)) + " - 94,00 m";
    EXPECT_EQ(P.Shown[0], "Choose: " + Linie + " | Grube | " + Linie);
    EXPECT_EQ(Nachrichten, (std::vector<int>{fcMausZumKreuz, fcMausZumKreuz, fcMausZumKreuz}));
    EXPECT_EQ(Piepser, 0);
}

// Narrowing rules on a hand-made hit list.
TEST_F(GrEdObj, Eingrenzen)
{
    TBrPnt br;
    br.Init(TVector3(1, 1, 8), "");
    TDimPnt dp;
    dp.Init(TVector3(1, 1, 3), "");
    TGrLine gl;
    TDistLine dl;
    TSpPnt sp;
    TSpLine st;
    auto setze = [](std::vector<TGraphicObj*> o) {
        ObjArr.clear();
        for (TGraphicObj* x : o) {
            TobjInfoRec r;
            r.Obj = x;
            r.ObjClass = std::string(x->ClassName());
            ObjArr.push_back(r);
        }
    };
    auto klassen = [] {
        std::vector<std::string> k;
        for (const TobjInfoRec& r : ObjArr)
            k.push_back(r.ObjClass);
        return k;
    };
    using V = std::vector<std::string>;
    setze({&gl, &br, &dl, &dp});
    EXPECT_EQ(ZaehleAbsPntTreffer(), 2);
    NurAbsPntTreffer();
    EXPECT_EQ(klassen(), (V{"TBrPnt", "TDimPnt"}));
    setze({&gl, &dl});
    NurAbsPntTreffer(); // no point object: nothing removed
    EXPECT_EQ(ObjArr.size(), 2u);
    BegrenzeLinienTreffer(4);
    EXPECT_EQ(klassen(), (V{"TGrLine"}));
    setze({&dl, &gl, &br});
    BegrenzeLinienTreffer(0);
    EXPECT_EQ(klassen(), (V{"TDistLine"}));
    setze({&sp, &br, &st, &sp});
    EntferneEinzelfilterBeiStrang();
    EXPECT_EQ(klassen(), (V{"TBrPnt", "TSpLine", "TSpPnt"}));

    // Single production well (type 7): a well not at the place of the first other hit goes.
    Prj.Opt.BrT = 7;
    dp.P1.z = 8;
    setze({&br, &dp});
    EntferneBrunnenTreffer();
    EXPECT_EQ(klassen(), (V{"TBrPnt", "TDimPnt"}));
    dp.P1.z = 3;
    EntferneBrunnenTreffer();
    EXPECT_EQ(klassen(), (V{"TDimPnt"}));
    Prj.Opt.BrT = 1;
    setze({&br, &dp});
    EntferneBrunnenTreffer();
    EXPECT_EQ(ObjArr.size(), 2u);
}

// Many objects under one pixel: every one collected once, nothing lost or changed.
TEST_F(GrEdObj, VieleObjekteUnterEinemPixel)
{
    for (int i = 0; i < 2000; ++i) {
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(50, 50, 8), std::to_string(i));
        BrLst->Insert(std::move(b));
    }
    Suche(50, 50, kmAlle);
    EXPECT_EQ(ObjArr.size(), 2000u);
    Suche(50, 50, kmErster);
    EXPECT_EQ(ObjArr.size(), 1u);
    EXPECT_EQ(ObjArr[0].idxInLst, 0);
    EXPECT_EQ(BrLst->Count(), 2000);
}
