// Hit search of the editing engine: collection per mode and view, "Grube" entries, narrowing and
// the choice through the prompt.
#include "grEdTestHilfe.h"
#include "dnResDlgTxt.h"
#include "grEdObj.h"
#include "grKooSys.h"
#include "plPrompt.h"
#include "plRecCanvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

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

// ---------------------------------------------------------------------------------------------
// Distance measurement
// ---------------------------------------------------------------------------------------------

namespace {

template <class T> T* Linie(TGraphicLst& L, double x1, double y1, double x2, double y2)
{
    auto l = std::make_unique<T>();
    l->Init(TVector3(x1, y1, 4), TVector3(x2, y2, 4));
    T* p = l.get();
    L.Insert(std::move(l));
    return p;
}

template <class T> T* Kreis(TGraphicLst& L, double x, double y, double r)
{
    auto c = std::make_unique<T>();
    c->Init(TVector3(x, y, 1), r);
    T* p = c.get();
    L.Insert(std::move(c));
    return p;
}

TBrPnt* Brunnen(double x, double y, double z)
{
    auto b = std::make_unique<TBrPnt>();
    b->Init(TVector3(x, y, z), "");
    TBrPnt* p = b.get();
    BrLst->Insert(std::move(b));
    return p;
}

// What the distance tool shows, for as long as it lives.
struct TMessung {
    double Wert = 0;
    std::string Txt;
    int Anzeigen = 0;

    TMessung()
    {
        SetAbstandAnzeige([this](double w, const std::string& t) {
            Wert = w;
            Txt = t;
            ++Anzeigen;
        });
    }
    ~TMessung() { SetAbstandAnzeige(nullptr); }
    TMessung(const TMessung&) = delete;
    TMessung& operator=(const TMessung&) = delete;
};

} // namespace

// Distances between picked objects: value, text and the red connector, against hand values.
TEST_F(GrEdObj, AbstandZwischenObjekten)
{
    TMessung m;
    TPlRecCanvas c;
    Scene().Fenster.Canvas = &c;
    auto messe = [&](TVector2 a, TVector2 b) {
        c.Ops.clear();
        MesseAbstand(a);
        MesseAbstand(b);
    };
    auto verbinder = [&c]() -> std::vector<TPlPoint> {
        for (const auto& op : c.Ops)
            if (op.Kind == opLine && op.Pen.Color == clRed && op.Pen.Width == 2) return op.Pts;
        return {};
    };

    // Two wells: the plan distance, depths ignored; connector between them; both beeps.
    Brunnen(10, 10, 8);
    Brunnen(13, 14, 2);
    messe({10, 10}, {13, 14});
    EXPECT_EQ(m.Anzeigen, 1);
    EXPECT_DOUBLE_EQ(m.Wert, 5);
    EXPECT_EQ(m.Txt, "");
    EXPECT_EQ(verbinder(), (std::vector<TPlPoint>{Vec2Pix({10, 10}), Vec2Pix({13, 14})}));
    EXPECT_EQ(Piepser, 2);
    EXPECT_EQ(Abstand.Zaehler, 0);
    EXPECT_EQ(Nachrichten.back(), fcMausZumKreuz);
    BrLst->Clear();

    // A well and a pit line: the perpendicular; beyond the line's end no value and no text.
    Brunnen(20, 30, 8);
    Linie<TGrLine>(*GrLst, 10, 20, 40, 20);
    messe({20, 30}, {30, 20});
    EXPECT_NEAR(m.Wert, 10, 1e-12);
    EXPECT_EQ(verbinder(), (std::vector<TPlPoint>{Vec2Pix({20, 30}), Vec2Pix({20, 20})}));
    BrLst->Clear();
    Brunnen(50, 30, 8);
    messe({50, 30}, {30, 20});
    EXPECT_EQ(m.Wert, cUndef);
    EXPECT_EQ(m.Txt, "");
    EXPECT_TRUE(verbinder().empty());
    BrLst->Clear();

    // Parallel lines facing each other: perpendicular connector through the first click.
    Linie<TGrLine>(*GrLst, 10, 28, 40, 28);
    messe({25, 20}, {30, 28});
    EXPECT_NEAR(m.Wert, 8, 1e-12);
    EXPECT_EQ(verbinder(), (std::vector<TPlPoint>{Vec2Pix({25, 20}), Vec2Pix({25, 28})}));
    // Only partly facing: offset, the distance of the infinite lines, no connector.
    GrLst->Clear();
    Linie<TGrLine>(*GrLst, 10, 20, 40, 20);
    Linie<TGrLine>(*GrLst, 30, 26, 60, 26);
    messe({15, 20}, {50, 26});
    EXPECT_NEAR(m.Wert, 6, 1e-12);
    EXPECT_EQ(m.Txt, "Die Strecken sind versetzt.");
    EXPECT_TRUE(verbinder().empty());
    // Crossing lines.
    Linie<THlLine>(*HlLst, 70, 0, 90, 20);
    messe({15, 20}, {80, 10});
    EXPECT_EQ(m.Wert, cUndef);
    EXPECT_EQ(m.Txt, "Die Linien sind nicht parallel.");
    GrLst->Clear();
    HlLst->Clear();

    // A line cutting a circle; a line beside a circle.
    Linie<THlLine>(*HlLst, 0, 50, 40, 50);
    Kreis<THlCircle>(*HlLst, 20, 52, 5);
    messe({5, 50}, {20, 57});
    EXPECT_EQ(m.Wert, cUndef);
    EXPECT_EQ(m.Txt, "Der Abstand ist nicht definiert.");
    HlLst->Clear();
    Linie<THlLine>(*HlLst, 0, 50, 40, 50);
    Kreis<THlCircle>(*HlLst, 20, 60, 4);
    messe({20, 64}, {5, 50}); // circle first: the pair is turned round
    EXPECT_NEAR(m.Wert, 6, 1e-6);
    EXPECT_EQ(m.Txt, "");
    HlLst->Clear();

    // A well and a circle: to the circle point towards the well.
    Brunnen(30, 30, 8);
    Kreis<THlCircle>(*HlLst, 30, 40, 4);
    messe({30, 30}, {34, 40});
    EXPECT_NEAR(m.Wert, 6, 1e-12);
    BrLst->Clear();
    HlLst->Clear();
}

// Two circles by their relative position (radii 5 and 3 unless noted), single-precision factors
// in the connector only.
TEST_F(GrEdObj, AbstandZweierKreise)
{
    struct Fall {
        double x2, r2;
        double Wert;
        bool Linie;
    };
    const Fall Faelle[] = {
        {20, 3, 12, true},     // apart: 20 - 8
        {8, 3, 0, false},      // touching from outside
        {6, 3, cUndef, false}, // cutting in two points
        {1, 3, 1, true},       // one inside the other: 5 - 3 - 1
        {2, 3, 0, false},      // touching from inside
        {0, 3, 2, true},       // concentric
    };
    TPlRecCanvas c;
    Scene().Fenster.Canvas = &c;
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.x2);
        HlLst->Clear();
        TCircle* k1 = Kreis<THlCircle>(*HlLst, 50, 50, 5);
        TCircle* k2 = Kreis<THlCircle>(*HlLst, 50 + f.x2, 50, f.r2);
        Abstand.Init();
        Abstand.Objekte[0].Obj = k1;
        Abstand.Objekte[1].Obj = k2;
        c.Ops.clear();
        double w = 0;
        std::string t = "x";
        BerechneAbstand(w, t);
        if (f.Wert == cUndef)
            EXPECT_EQ(w, cUndef);
        else
            EXPECT_NEAR(w, f.Wert, 1e-12);
        EXPECT_EQ(t, "");
        const bool linie =
            std::any_of(c.Ops.begin(), c.Ops.end(), [](const auto& op) { return op.Kind == opLine; });
        EXPECT_EQ(linie, f.Linie);
    }
    // Apart: from the first circle's edge (55, 50) to the second's (67, 50).
    HlLst->Clear();
    Abstand.Objekte[0].Obj = Kreis<THlCircle>(*HlLst, 50, 50, 5);
    Abstand.Objekte[1].Obj = Kreis<THlCircle>(*HlLst, 70, 50, 3);
    c.Ops.clear();
    double w = 0;
    std::string t;
    BerechneAbstand(w, t);
    ASSERT_FALSE(c.Ops.empty());
    EXPECT_EQ(c.Ops.back().Pts, (std::vector<TPlPoint>{Vec2Pix({55, 50}), Vec2Pix({67, 50})}));
    Scene().Fenster.Canvas = nullptr;
}

// The choice: a click that hits a well and a line keeps the well; Cancel of the choice between a
// well and a dimensioning point picks nothing; bad clicks pick nothing.
TEST_F(GrEdObj, AbstandAuswahl)
{
    TScriptedPrompt P;
    TPromptGuard g(P);
    Abstand.Init();
    Brunnen(20, 20, 8);
    Linie<TGrLine>(*GrLst, 0, 20, 40, 20);
    WaehleAbstandsObjekt({20, 20});
    ASSERT_EQ(Abstand.Zaehler, 1);
    EXPECT_EQ(Abstand.Objekte[0].ObjClass, "TBrPnt");
    Brunnen(40, 40, 8); // a well and a dimensioning point: one hit from each list
    auto d = std::make_unique<TDimPnt>();
    d->Init(TVector3(40, 40, 3), "");
    DpLst->Insert(std::move(d));
    P.Answers = {-1};
    WaehleAbstandsObjekt({40, 40});
    EXPECT_EQ(Abstand.Zaehler, 1);
    EXPECT_EQ(P.Shown.size(), 1u);
    WaehleAbstandsObjekt({cUndef, cUndef});
    WaehleAbstandsObjekt({1e300, -1e300});
    EXPECT_EQ(Abstand.Zaehler, 1);
    Abstand.Init();
}

// The first picked object taken away before the second pick (an undo of its insertion, the
// delete tool): the half measurement ends, the next two picks measure afresh.
TEST_F(GrEdObj, AbstandObjektVorDemZweitenKlickEntfernt)
{
    TMessung m;
    Abstand.Init();
    Brunnen(10, 10, 8);
    Brunnen(13, 14, 2);
    Brunnen(30, 14, 2);
    MesseAbstand({10, 10});
    ASSERT_EQ(Abstand.Zaehler, 1);
    BrLst->DeleteAndFree(0); // the picked well is freed
    EXPECT_EQ(Abstand.Zaehler, 0);
    EXPECT_EQ(Abstand.Objekte[0].Obj, nullptr);

    MesseAbstand({13, 14});
    MesseAbstand({30, 14});
    EXPECT_EQ(m.Anzeigen, 1);
    EXPECT_DOUBLE_EQ(m.Wert, 17);

    // Another object leaving its list leaves the waiting pick alone.
    MesseAbstand({13, 14});
    BrLst->DeleteAndFree(BrLst->Count() - 1);
    EXPECT_EQ(Abstand.Zaehler, 1);
    Abstand.Init();
}

// ---------------------------------------------------------------------------------------------
// Snapping and generating
// ---------------------------------------------------------------------------------------------

// A rectangle drawn either way: the same four lines clockwise from the top left, one undo group;
// the undo takes all four back. Zero width or height: a beep, nothing drawn.
TEST_F(GrEdObj, RechteckBeideRichtungen)
{
    const auto leer = Zeilen(Schreibe(*GrLst));
    GrfState.StartPkt = TVector2(30, 0);
    ASSERT_TRUE(ErzeugeRechteckStd(TVector2(0, 20), *GrLst, true));
    const auto a = Zeilen(Schreibe(*GrLst));
    ASSERT_EQ(GrLst->Count(), 4);
    const TLine* l0 = dynamic_cast<const TLine*>(GrLst->Get(0));
    EXPECT_EQ(l0->GetPP1(), TVector2(0, 20));
    EXPECT_EQ(l0->GetPP2(), TVector2(30, 20));
    EXPECT_EQ(l0->Stift, 2);
    EXPECT_EQ(l0->Farbe, 222);
    EXPECT_EQ(dynamic_cast<const TLine*>(GrLst->Get(3))->GetPP2(), TVector2(0, 20));
    EXPECT_EQ(UndoStack.Count(), 4);
    UndoSchritt();
    EXPECT_EQ(Zeilen(Schreibe(*GrLst)), leer);
    EXPECT_EQ(UndoStack.Count(), 0);
    GrfState.StartPkt = TVector2(0, 20);
    ErzeugeRechteckStd(TVector2(30, 0), *GrLst, true);
    EXPECT_EQ(Zeilen(Schreibe(*GrLst)), a);

    for (TVector2 B : {TVector2(0, 50), TVector2(45, 20), TVector2(cUndef, cUndef)}) {
        GrfState.StartPkt = TVector2(0, 20);
        EXPECT_FALSE(ErzeugeRechteckStd(B, *HlLst, true));
    }
    EXPECT_TRUE(HlLst->istLeer());
    EXPECT_EQ(Piepser, 3);
}

// The pit of the pre-dimensioning: 20 x 30 lies along x from (0, 0) to (30, 20); with only an
// equivalent radius a circle at the origin; nothing recorded for undo.
TEST_F(GrEdObj, GrubeAusVordimensionierung)
{
    Prj.BauGr.GrB = 20;
    Prj.BauGr.GrL = 30;
    ErzeugeGrubeAusVordim();
    ASSERT_EQ(GrLst->Count(), 4);
    EXPECT_EQ(GrLst->GetAreaRect(-1).Left, 0);
    const TRealRect R = GrLst->GetAreaRect();
    EXPECT_EQ(std::min(R.Left, R.Right), 0);
    EXPECT_EQ(std::max(R.Left, R.Right), 30);
    EXPECT_EQ(std::min(R.Top, R.Bottom), 0);
    EXPECT_EQ(std::max(R.Top, R.Bottom), 20);
    EXPECT_EQ(UndoStack.Count(), 0);
    GrLst->Clear();
    Prj.BauGr.GrL = cUndef;
    Prj.BauGr.ErsR = 12;
    ErzeugeGrubeAusVordim();
    ASSERT_EQ(GrLst->Count(), 1);
    const auto* k = dynamic_cast<const TGrCircle*>(GrLst->Get(0));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->R, 12);
    EXPECT_EQ(k->GetPP1(), TVector2(0, 0));
    EXPECT_EQ(GrubenManager.Baugruben, 1);
    // Nothing to build from: nothing, no beep.
    GrLst->Clear();
    Prj.BauGr.ErsR = cUndef;
    ErzeugeGrubeAusVordim();
    EXPECT_TRUE(GrLst->istLeer());
}

// Section lines: within 2 degrees horizontal, from 88 degrees vertical; names.
TEST_F(GrEdObj, SchnittlinieAusrichten)
{
    GrfState.StartPkt = TVector2(10, 10);
    struct Fall {
        TVector2 P, Ergebnis;
    };
    const double t15 = std::tan(1.5 * std::numbers::pi / 180) * 20;
    const double t885 = 20 / std::tan(88.5 * std::numbers::pi / 180);
    for (const Fall& f : {Fall{{30, 10 + t15}, {30, 10}}, Fall{{30, 30}, {30, 30}},
                          Fall{{10 + t885, 30}, {10, 30}}, Fall{{-10, 10 - t15}, {-10, 10}}}) {
        TVector2 P = f.P;
        RichteSchnittlinieAus(P);
        EXPECT_NEAR(P.x, f.Ergebnis.x, 1e-12);
        EXPECT_NEAR(P.y, f.Ergebnis.y, 1e-12);
    }
    TVector2 P(30, 30);
    EXPECT_NEAR(RichteSchnittlinieAus(P), 45, 1e-12);
    auto sl = std::make_unique<TSlLine>();
    sl->Init(TVector3(0, 0, 0), TVector3(10, 0, 0));
    SlLst->Add(std::move(sl));
    EXPECT_TRUE(istSchnittlinienName("1"));
    EXPECT_FALSE(istSchnittlinienName("2"));
    EXPECT_FALSE(istSchnittlinienName(""));
}

// Closing a chain of three lines adds the fourth from the free end to the free start; a closed
// pit and an empty list give false. Each line of a chain is its own undo step.
TEST_F(GrEdObj, LinienzugSchliessen)
{
    EXPECT_FALSE(SchliesseLinienzug("TGrLine"));
    ErzeugeLinie({0, 0}, {30, 0}, *GrLst);
    ErzeugeLinie({30, 0}, {30, 20}, *GrLst);
    ErzeugeLinie({30, 20}, {0, 20}, *GrLst);
    EXPECT_EQ(UndoStack.Count(), 3);
    ASSERT_TRUE(SchliesseLinienzug("TGrLine"));
    ASSERT_EQ(GrLst->Count(), 4);
    const auto* l = dynamic_cast<const TLine*>(GrLst->Get(3));
    EXPECT_EQ(l->GetPP1(), TVector2(0, 20));
    EXPECT_EQ(l->GetPP2(), TVector2(0, 0));
    EXPECT_FALSE(SchliesseLinienzug("TGrLine"));
    EXPECT_EQ(GrLst->Count(), 4);
    UndoSchritt();
    EXPECT_EQ(GrLst->Count(), 3);
    EXPECT_EQ(UndoStack.Count(), 3);
    EXPECT_FALSE(SchliesseLinienzug("TTextPnt"));
}

// Snapping: onto a pit line at the foot, onto a circle towards the centre, an arc keeps the
// point; the ruler takes a dimensioning point only when no curve lies under the cursor.
TEST_F(GrEdObj, Fangen)
{
    ErzeugeLinie({0, 50}, {100, 50}, *GrLst);
    ErzeugeKreisStd({50, 20}, 5, *HlLst, true);
    auto a = std::make_unique<THlArc>();
    a->Init(TVector3(80, 90, 1), TVector3(90, 80, 1));
    HlLst->Insert(std::move(a));
    auto fange = [](TVector2 P) {
        FangePunkt(P, Vec2Pix(P));
        return P;
    };
    GrfState.Werkzeug = 8;
    const TVector2 p = fange({40.3, 50.4});
    EXPECT_NEAR(p.x, 40.3, 1e-12);
    EXPECT_NEAR(p.y, 50, 1e-12);
    const TVector2 q = fange({50.2, 25.4});
    EXPECT_NEAR((q - TVector2(50, 20)).Betrag(), 5, 1e-9);
    EXPECT_NEAR(q.x - 50, 0.2 * 5 / std::hypot(0.2, 5.4), 1e-9);
    const TVector2 arc = fange({80.1, 90.05});
    EXPECT_EQ(arc, TVector2(80.1, 90.05));
    const TVector2 frei = fange({10, 10});
    EXPECT_EQ(frei, TVector2(10, 10));

    auto d = std::make_unique<TDimPnt>();
    d->Init(TVector3(40.5, 50.5, 3), "");
    DpLst->Insert(std::move(d));
    d = std::make_unique<TDimPnt>();
    d->Init(TVector3(70.5, 70.5, 3), "");
    DpLst->Insert(std::move(d));
    GrfState.Werkzeug = 3;
    EXPECT_NEAR(fange({40.4, 50.4}).y, 50, 1e-12); // the line wins
    EXPECT_EQ(fange({70.4, 70.4}), TVector2(70.5, 70.5));
    GrfState.Werkzeug = 12;
    EXPECT_EQ(fange({70.4, 70.4}), TVector2(70.4, 70.4));
    TVector2 u(cUndef, cUndef);
    FangePunkt(u, {0, 0});
    EXPECT_TRUE(u.istBad());
}

// The standard pen of a drawn rectangle and circle: pit lines and auxiliary lines each take their
// own of the settings (the display dialog's "Standard"), any other list black with pen 2.
TEST_F(GrEdObj, StandardStiftJeListe)
{
    Cfg.Stift.GrLinie = 3;
    Cfg.Farben.GrLinie = 0x0000FF;
    Cfg.Stift.HlLinie = 5;
    Cfg.Farben.HlLinie = 0x00FF00;
    TLineLst andere;
    struct TFall {
        const char* Name;
        TLineLst* Lst;
        std::int32_t Stift;
        TColor Farbe;
    };
    for (const TFall& f : {TFall{"GrLst", GrLst.get(), 3, 0x0000FF}, TFall{"HlLst", HlLst.get(), 5, 0x00FF00},
                           TFall{"andere", &andere, 2, 0}}) {
        SCOPED_TRACE(f.Name);
        f.Lst->Clear();
        GrfState.StartPkt = TVector2(0, 0);
        ASSERT_TRUE(ErzeugeRechteckStd(TVector2(10, 10), *f.Lst, false));
        ASSERT_TRUE(ErzeugeKreisStd(TVector2(5, 5), 2, *f.Lst, false));
        ASSERT_EQ(f.Lst->Count(), 5);
        for (int i = 0; i < 5; ++i) {
            const auto* k = dynamic_cast<const TCurveObj*>(f.Lst->Get(i));
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->Stift, f.Stift);
            EXPECT_EQ(k->Farbe, f.Farbe);
        }
    }
}

// Circles: pen and colour of the settings, the pit recognised, one undo step; a radius that is
// not positive is refused.
TEST_F(GrEdObj, Kreise)
{
    ASSERT_TRUE(ErzeugeKreisStd({10, 10}, 6, *GrLst, true));
    const auto* k = dynamic_cast<const TGrCircle*>(GrLst->Get(0));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Stift, 2);
    EXPECT_EQ(k->Farbe, 222);
    EXPECT_EQ(GrubenManager.Baugruben, 1);
    for (double r : {0.0, -1.0, cUndef, std::nan("")})
        EXPECT_FALSE(ErzeugeKreisStd({10, 10}, r, *GrLst, true));
    EXPECT_EQ(GrLst->Count(), 1);
    EXPECT_EQ(Piepser, 4);
    UndoSchritt();
    EXPECT_TRUE(GrLst->istLeer());
}

// ---------------------------------------------------------------------------------------------
// Wells and wellpoint strings along lines
// ---------------------------------------------------------------------------------------------

namespace {

std::vector<TVector2> BrunnenOrte()
{
    std::vector<TVector2> v;
    for (int i = 0; i < BrLst->Count(); ++i)
        v.push_back(dynamic_cast<const TGraphicPnt*>(BrLst->Get(i))->GetPP1());
    return v;
}

void Abstandslinien(std::initializer_list<std::pair<TVector2, TVector2>> Linien)
{
    DistLst->Clear();
    for (const auto& [a, b] : Linien) {
        auto d = std::make_unique<TDistLine>();
        d->Init2D(a, b);
        DistLst->Insert(std::move(d));
    }
}

} // namespace

// A 20 m well line: every 5 m five wells (0 .. 20 m), every 6 m four; one undo group. A spacing
// that is undefined, not positive or far too small: a beep, nothing.
TEST_F(GrEdObj, BrunnenAufLinie)
{
    GrfState.StartPkt = TVector2(10, 10);
    GrfOpt.BrAbstAufLinie = 5;
    SetzeBrunnenAufLinie({22, 26}); // 20 m
    const std::vector<TVector2> erwartet = {{10, 10}, {13, 14}, {16, 18}, {19, 22}, {22, 26}};
    ASSERT_EQ(BrLst->Count(), 5);
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_NEAR(BrunnenOrte()[i].x, erwartet[i].x, 1e-12);
        EXPECT_NEAR(BrunnenOrte()[i].y, erwartet[i].y, 1e-12);
    }
    EXPECT_EQ(BrLst->Get(4)->GetLabelStr(), "5");
    EXPECT_EQ(BrLst->GetBrPnt(0)->P1.z, 8);
    UndoSchritt();
    EXPECT_TRUE(BrLst->istLeer());
    GrfOpt.BrAbstAufLinie = 6;
    SetzeBrunnenAufLinie({30, 10});
    EXPECT_EQ(BrLst->Count(), 4);
    EXPECT_NEAR(BrunnenOrte()[3].x, 28, 1e-12);
    BrLst->Clear();
    for (double a : {cUndef, 0.0, -5.0, 1e-300, std::numeric_limits<double>::infinity()}) {
        GrfOpt.BrAbstAufLinie = a;
        SetzeBrunnenAufLinie({30, 10});
    }
    EXPECT_TRUE(BrLst->istLeer());
    EXPECT_EQ(Piepser, 5);
}

// Four wells over 100 m of distance lines at 12.5, 37.5, 62.5 and 87.5 m, spacing 25; bad counts
// and missing distance lines beep and keep the list.
TEST_F(GrEdObj, BrunnenVerteilen)
{
    Abstandslinien({{{0, 0}, {60, 0}}, {{60, 0}, {60, 40}}});
    VerteileBrunnen(4);
    ASSERT_EQ(BrLst->Count(), 4);
    EXPECT_DOUBLE_EQ(BrLst->BrAbst, 25);
    const std::vector<TVector2> erwartet = {{12.5, 0}, {37.5, 0}, {60, 2.5}, {60, 27.5}};
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_NEAR(BrunnenOrte()[i].x, erwartet[i].x, 1e-9);
        EXPECT_NEAR(BrunnenOrte()[i].y, erwartet[i].y, 1e-9);
    }
    EXPECT_EQ(BrLst->Get(3)->GetLabelStr(), "4");
    const auto vorher = BrunnenOrte();
    for (int n : {0, -3, 2000000000})
        VerteileBrunnen(n);
    DistLst->Clear();
    VerteileBrunnen(4);
    EXPECT_EQ(BrunnenOrte(), vorher);
    EXPECT_EQ(Piepser, 4);
}

// Renewing the filters of strings on distance lines of 10 m and 8 m at 2 m: SpFZMax 9, filters
// 1 to 5 at 0 .. 8 m on the first, 6 to 9 at 0 .. 6 m on the second; a single filter counts one.
TEST_F(GrEdObj, SpuelfilterErneuern)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    GrfOpt.BrAbstAufLinie = 2;
    Abstandslinien({{{0, 0}, {10, 0}}, {{10, 0}, {10, 8}}});
    VerteileBrunnen(1000); // strings along the distance lines
    auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get());
    ASSERT_EQ(sp->Count(), 2);
    EXPECT_EQ(sp->SpFZMax, 2147483647);
    auto f = std::make_unique<TSpPnt>();
    f->Init(TVector3(50, 50, 8), "x");
    sp->Insert(std::move(f));
    ErneuereSpuelfilter();
    EXPECT_EQ(sp->SpFZMax, 9);
    const auto* s1 = dynamic_cast<const TSpLine*>(sp->Get(0));
    const auto* s2 = dynamic_cast<const TSpLine*>(sp->Get(1));
    ASSERT_EQ(s1->FilterZahl(), 5);
    ASSERT_EQ(s2->FilterZahl(), 4);
    for (int j = 0; j < 5; ++j) {
        EXPECT_NEAR(s1->GetFilter(j)->P1.x, 2 * j, 1e-9);
        EXPECT_EQ(s1->GetFilter(j)->GetLabelStr(), std::to_string(j + 1));
    }
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(s2->GetFilter(j)->P1.y, 2 * j, 1e-9);
        EXPECT_EQ(s2->GetFilter(j)->GetLabelStr(), std::to_string(j + 6));
    }
    EXPECT_EQ(sp->BrZ, 10);
    for (double a : {0.0, cUndef, -2.0, 1e-300}) {
        GrfOpt.BrAbstAufLinie = a;
        ErneuereSpuelfilter();
    }
    EXPECT_EQ(sp->SpFZMax, 9);
    EXPECT_EQ(s1->FilterZahl(), 5);
    EXPECT_EQ(Piepser, 4);
}

// Wells redistributed and strings generated over records of the wells before, then undo to the
// bottom: nothing reaches a freed well (AddressSanitizer).
TEST_F(GrEdObj, UndoNachNeuverteilung)
{
    Abstandslinien({{{0, 0}, {60, 0}}});
    GrfState.StartPkt = TVector2(0, 10);
    GrfOpt.BrAbstAufLinie = 10;
    SetzeBrunnenAufLinie({30, 10});
    {
        const TUndoGruppe g;
        for (int i = 0; i < BrLst->Count(); ++i) {
            auto* b = BrLst->GetBrPnt(i);
            b->Verschiebe({1, 1});
            TUndoRec r;
            r.Action = udVerschieben;
            r.SetzeMitglied(b);
            r.P = TVector3(1, 1, 0);
            r.grpIdx = g.Nr();
            UndoStack.Push(r);
        }
    }
    EXPECT_EQ(UndoStack.Count(), 8);
    VerteileBrunnen(3);
    EXPECT_EQ(UndoStack.Count(), 4); // the moves of the freed wells are gone
    while (UndoSchritt().Ausgefuehrt) {
    }
    EXPECT_EQ(BrLst->Count(), 3);
}
