// The object inspector's logic: the layouts of every kind, the write-back with its undo records,
// the paging and the handlers of the rows.
#include "../model/grObjTestHilfe.h"
#include "dnResDlgTxt.h"
#include "grEdObj.h"
#include "grObjInspTestHilfe.h"
#include "grObjInspKern.h"
#include "plPrompt.h"
#include "plRecCanvas.h"

#include <cmath>

namespace {

class GrObjInsp : public GrObjTest {
  protected:
    int Piepser = 0;
    std::vector<std::pair<int, std::intptr_t>> Nachrichten;
    TScriptedPrompt Antworten;
    std::unique_ptr<TPromptGuard> Guard;

    void SetUp() override
    {
        GrObjTest::SetUp();
        Cfg.GrfAllg.mitTon = true;
        Cfg.GrfAllg.RelativKoo = false;
        Cfg.GrfAllg.ObjInspAutoSave = false;
        Prj.Opt.mitNN = false;
        Prj.GwL.OkG = 100;
        Prj.GwL.TSp = 2;
        Prj.GwL.TSt = 20;
        SetTonFunc([this](int, int) { ++Piepser; });
        Scene().Fenster.Nachricht = [this](TFensterCode c, std::intptr_t p, bool) {
            Nachrichten.emplace_back(c, p);
        };
        Guard = std::make_unique<TPromptGuard>(Antworten);
    }
    void TearDown() override
    {
        Guard.reset();
        SetTonFunc(nullptr);
        GrObjTest::TearDown();
    }

    // The stored lists as their file text, after the derived values were worked out (the
    // write-back recalculates the object and recognises the pits anew).
    static std::string Zustand()
    {
        for (TGraphicObj* L :
             std::initializer_list<TGraphicObj*>{BrLst.get(), DpLst.get(), KpLst.get(), ZpLst.get()})
            L->Update();
        GrubenManager.Init(GrLst.get());
        HlLst->FindeTeilgruben();
        if (SlLst->NichtLeer()) SlLst->SetAktSlNr(0);
        TLineList l;
        for (TGraphicObj* L : std::initializer_list<TGraphicObj*>{BrLst.get(), DpLst.get(), KpLst.get(),
                                                                  ZpLst.get(), TxtLst.get(), HlLst.get(),
                                                                  GrLst.get(), SlLst.get(), DistLst.get()})
            SchreibeObj(l, L, 1);
        return l.GetText();
    }

    // The members of one list as their file text.
    static std::string Mitglieder(const TGraphicLst& L)
    {
        TLineList l;
        for (int i = 0; i < L.Count(); ++i)
            SchreibeObj(l, L.Get(i), 2);
        return l.GetText();
    }

    static std::vector<std::string> Labels(const TObjInspKern& K)
    {
        std::vector<std::string> v;
        for (int i = 1; i <= K.FMaxIndex; ++i)
            v.push_back(K.Zeile[i].Label);
        return v;
    }
    static std::string Editierbar(const TObjInspKern& K)
    {
        std::string s;
        for (int i = 1; i <= K.FMaxIndex; ++i)
            s += K.Zeile[i].Editierbar ? 'E' : '-';
        return s;
    }

    // A pit circle around (20, 20) at depth 3, radius 5, in the pit-line list.
    static TGraphicPnt* NeuerGrubenkreis()
    {
        auto c = std::make_unique<TGrCircle>();
        c->Init(TVector3(20, 20, 3), 5);
        auto* kr = c.get();
        GrLst->Insert(std::move(c));
        return kr;
    }

    static void Zeige(TObjInspKern& K, TGraphicObj* o, TUndoAction a = udEdit)
    {
        K.udAction = a;
        K.BereiteVor(o, true, true);
        K.ZeigeObj();
    }
};

} // namespace

// Every kind's layout: its name, its row labels, which rows may be edited, in depths and in
// heights.
TEST_F(GrObjInsp, LayoutJederKlasse)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    struct Fall {
        std::function<TGraphicObj*()> Obj;
        bool NN;
        std::string Name;
        std::vector<std::string> Labels;
        std::string Edit;
    };
    auto br = [] {
        auto* b = NeuerPunkt<TSpPnt>(*BrLst, 1, 2, 8);
        b->SetLabelStr("B1");
        return b;
    };
    const std::vector<Fall> Faelle = {
        {br,
         false,
         "Einzelfilter",
         {"x-Koordinate", "y-Koordinate", "Beschriftung", "Brunnendurchmesser", "Filterdurchmesser",
          "Eintauchtiefe", "erf. Filterstrecke", "vorh. Filterstrecke", "Filterlänge"},
         "EE-------"},
        {br,
         true,
         "Einzelfilter",
         {"x-Koordinate", "y-Koordinate", "Beschriftung", "Brunnendurchmesser", "Filterdurchmesser",
          "Tiefe (NN)", "erf. Filterstrecke", "vorh. Filterstrecke", "Filterlänge"},
         "EE-------"},
        {[] {
             return NeueLinie<TGrLine>(*GrLst, {0, 0, 4}, {10, 0, 4});
         },
         false,
         "Baugrubenlinie",
         {"x1-Koordinate", "y1-Koordinate", "Tiefe unter RwSp.", "x2-Koordinate", "y2-Koordinate",
          "Tiefe unter RwSp.", "Länge", "Strichstärke / Farbe"},
         "EEEEEE-E"},
        {[] {
             return NeueLinie<THlLine>(*HlLst, {0, 0, 1}, {3, 4, 1});
         },
         true,
         "Hilfslinie",
         {"x1-Koordinate", "y1-Koordinate", "Tiefe (NN)", "x2-Koordinate", "y2-Koordinate", "Tiefe (NN)",
          "Länge", "Strichstärke / Farbe"},
         "EEEEEE-E"},
        {[] {
             auto* s = NeueLinie<TSpLine>(*BrLst, {0, 0, 8}, {10, 0, 8});
             return s;
         },
         false,
         "Filterstrang",
         {"x1-Koordinate", "y1-Koordinate", "Eintauchtiefe", "x2-Koordinate", "y2-Koordinate",
          "Eintauchtiefe", "Abstand", "Anzahl", "Länge", "Brunnendurchmesser", "Filterdurchmesser",
          "Filterlänge"},
         "EE-EE-E-----"},
        {[] {
             return NeueLinie<TSlLine>(*SlLst, {0, 0, 0}, {10, 0, 0});
         },
         false,
         "Schnittlinie",
         {"x1-Koordinate", "y1-Koordinate", "x2-Koordinate", "y2-Koordinate", "Länge", "Beschriftung",
          "Kontrollpunktabstand"},
         "EEEE--E"},
        {[] {
             return NeueLinie<TDistLine>(*DistLst, {0, 0, 0}, {10, 0, 0});
         },
         false,
         "Abstandslinie Brunnen",
         {"Strichstärke / Farbe"},
         "E"},
        {[] {
             auto c = std::make_unique<TGrCircle>();
             c->Init(TVector3(5, 5, 4), 3);
             auto* p = c.get();
             GrLst->Insert(std::move(c));
             return p;
         },
         false,
         "Baugrubenkreis",
         {"x-Koordinate", "y-Koordinate", "Radius", "Tiefe unter RwSp.", "Umfang", "Strichstärke / Farbe"},
         "EEEE-E"},
        {[] { return NeuerPunkt<TZPnt>(*ZpLst, 1, 1, 0); },
         false,
         "Zeit-Punkt",
         {"x-Koordinate", "y-Koordinate", "Beschriftung", "Absenkung"},
         "EE--"},
        {[] {
             auto* t = NeuerPunkt<TTextPnt>(*TxtLst, 1, 1, 0);
             t->SetLabelStr("Hallo");
             return t;
         },
         false,
         "Text",
         {"x-Koordinate", "y-Koordinate", "Text"},
         "EE-"},
    };
    for (const Fall& f : Faelle) {
        Prj.Opt.mitNN = f.NN;
        TObjInspKern K;
        Zeige(K, f.Obj());
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(K.NameLab, f.Name);
        EXPECT_EQ(Labels(K), f.Labels);
        EXPECT_EQ(Editierbar(K), f.Edit);
    }
}

// Dimensioning point: 8 rows with a steady map, 9 with a time-dependent one; flows per hour or
// per second; the drawdown label coloured against the target; heights as NN.
TEST_F(GrObjInsp, DimPunktZeilenUndFarben)
{
    DpLst->Insert(std::make_unique<TDimPnt>());
    auto* d = static_cast<TDimPnt*>(DpLst->Get(0));
    d->P1 = TVector3(1, 2, 5);
    d->Q = 0.01;
    d->Absenk = 4;
    d->AbsZeit = 3;
    Prj.Opt.qStd = true;
    Prj.GwL.GwT = 1;
    TObjInspKern K;
    Zeige(K, d);
    EXPECT_EQ(K.FMaxIndex, 8);
    EXPECT_EQ(Labels(K),
              (std::vector<std::string>{"x-Koordinate", "y-Koordinate", "Beschriftung", "Ersatzradius",
                                        "Wasserandrang Q", "Wasserandrang Q⁺", "Absenkziel", "Absenkung"}));
    EXPECT_EQ(K.Zeile[5].Einheit, "m³/h");
    EXPECT_EQ(K.Zeile[5].Maske, "####.##");
    EXPECT_DOUBLE_EQ(K.Zeile[5].Wert, 36);
    // 4 < 5: light red, bold.
    EXPECT_EQ(K.Zeile[8].LabelFarbe, std::optional<TColor>(cInspRot));
    EXPECT_TRUE(K.Zeile[8].LabelFett);
    EXPECT_EQ(cInspRot, 0x6F6FFFu);
    EXPECT_EQ(cInspGruen, 0x209020u);

    // Unit toggle: per second, the project record itself, not marked changed.
    K.Label_reClick(5);
    EXPECT_FALSE(Prj.Opt.qStd);
    EXPECT_FALSE(Prj.Changed);
    EXPECT_EQ(K.Zeile[6].Einheit, "m³/s");
    EXPECT_EQ(K.Zeile[5].Maske, "##.######");
    EXPECT_DOUBLE_EQ(K.Zeile[5].Wert, 0.01);

    // Time-dependent map with a lead time, confined aquifer, heights as NN.
    Wk2DOpt.WkBeharr = false;
    Wk2DOpt.WkTag = 2.5;
    GrfVrlZ.VorlZeit = 1.25;
    Prj.GwL.GwT = 2;
    Prj.Opt.mitNN = true;
    d->Absenk = 6;
    Zeige(K, d);
    EXPECT_EQ(K.FMaxIndex, 9);
    EXPECT_EQ(K.Zeile[7].Label, "Entspannungsziel");
    EXPECT_EQ(K.Zeile[8].Label, "Entspannung (d=1,25)");
    EXPECT_EQ(K.Zeile[9].Label, "Entspannung (d=2.50)");
    EXPECT_EQ(K.Zeile[8].Einheit, "NN");
    EXPECT_EQ(K.Zeile[9].Einheit, "NN");
    EXPECT_DOUBLE_EQ(K.Zeile[7].Wert, 93); // 100 - 2 - 5
    EXPECT_EQ(K.Zeile[8].LabelFarbe, std::optional<TColor>(cInspGruen));
    EXPECT_EQ(K.Zeile[9].LabelFarbe, std::optional<TColor>(cInspRot)); // 3 below 5

    // Heights as NN without aquiclude: no range on the target row.
    Prj.GwL.TSt = cUndef;
    Zeige(K, d);
    EXPECT_TRUE(istBad(K.Zeile[7].Lo));
    EXPECT_TRUE(K.ZeileGueltig(7));
    Prj.GwL.TSt = 20;
    Zeige(K, d);
    EXPECT_DOUBLE_EQ(K.Zeile[7].Lo, 78);
    EXPECT_DOUBLE_EQ(K.Zeile[7].Hi, 98);
}

// Rules W1 and W2 of the filter reach: short of the required length red, else green.
TEST_F(GrObjInsp, FilterstreckeFaerbung)
{
    auto* b = NeuerPunkt<TBrPnt>(*BrLst, 0, 0, 10);
    b->FilErf = 5;
    struct Fall {
        double Absenk;
        int GwT;
        std::optional<TColor> Farbe;
        double vorh;
    };
    const Fall Faelle[] = {
        {4, 1, cInspGruen, 6},         // 10 - 4 = 6 >= 5
        {6, 1, cInspRot, 4},           // 4 < 5
        {cUndef, 1, cInspRot, cUndef}, // no drawdown: the row empty, red
        {0, 2, cInspRot, 10},          // confined with no drawdown: red
        {2, 2, cInspGruen, 8},         // min(mEff 12, 8)
    };
    for (const Fall& f : Faelle) {
        b->Absenk = f.Absenk;
        Prj.GwL.GwT = f.GwT;
        TObjInspKern K;
        Zeige(K, b);
        SCOPED_TRACE(f.Absenk);
        EXPECT_EQ(K.Zeile[8].LabelFarbe, f.Farbe);
        EXPECT_EQ(K.Zeile[8].Wert, f.vorh);
    }
}

// The second point of a line shown relative to the first: 0 for points within 0.001; switching
// back and forth returns the values.
TEST_F(GrObjInsp, RelativeZeilen)
{
    Cfg.GrfAllg.RelativKoo = true;
    auto* l = NeueLinie<TGrLine>(*GrLst, {10, 20, 4}, {10.0005, 25, 4});
    TObjInspKern K;
    Zeige(K, l);
    EXPECT_TRUE(K.RelSichtbar);
    EXPECT_EQ(K.Zeile[4].Label, "Δx");
    EXPECT_EQ(K.Zeile[5].Label, "Δy");
    EXPECT_EQ(K.Zeile[4].Wert, 0);
    EXPECT_EQ(K.Zeile[5].Wert, 5);
    K.RelChkBoxClick(false);
    EXPECT_EQ(K.Zeile[4].Label, "x2-Koordinate");
    EXPECT_EQ(K.Zeile[4].Wert, 10);
    EXPECT_EQ(K.Zeile[5].Wert, 25);
    K.RelChkBoxClick(true);
    EXPECT_EQ(K.Zeile[5].Wert, 5);

    // Section lines: rows 3 and 4 relative to 1 and 2, labelled Δx and Δy.
    auto* s = NeueLinie<TSlLine>(*SlLst, {0, 0, 0}, {3, 4, 0});
    Zeige(K, s);
    EXPECT_EQ(K.Zeile[3].Label, "Δx");
    EXPECT_EQ(K.Zeile[4].Label, "Δy");
    EXPECT_EQ(K.RelZeile, 3);
}

// The rectangle tools: the pit sides of the project on an empty drawing, the arrow of the width.
TEST_F(GrObjInsp, Rechteck)
{
    GrfState.Werkzeug = 22;
    GrfState.EditSchritt = 0;
    GrfState.StartPkt = TVector2(2.5, 3.5);
    Prj.BauGr.GrB = 20;
    Prj.BauGr.GrL = 30;
    TObjInspKern K;
    Zeige(K, nullptr);
    EXPECT_EQ(K.NameLab, "Baugrubenrechteck");
    EXPECT_EQ(K.Zeile[1].Wert, 2); // Round half to even
    EXPECT_EQ(K.Zeile[2].Wert, 4);
    EXPECT_EQ(K.Zeile[3].Wert, 30);
    EXPECT_EQ(K.Zeile[4].Wert, -20);
    EXPECT_EQ(K.Zeile[4].Label, "Breite ↓");
    EXPECT_EQ(K.Zeile[6].Wert, Cfg.Stift.GrLinie);
    EXPECT_EQ(K.Farbe, Cfg.Farben.GrLinie);
    K.Eingabe(4, 5);
    EXPECT_EQ(K.Zeile[4].Label, "Breite ↑");

    // No sides: both empty. Length 0 refused with a beep.
    Prj.BauGr.GrB = cUndef;
    Zeige(K, nullptr);
    EXPECT_TRUE(istBad(K.Zeile[3].Wert));
    EXPECT_TRUE(istBad(K.Zeile[4].Wert));
    EXPECT_EQ(K.Zeile[4].Label, "Breite");
    GrfState.EditSchritt = 4;
    K.Eingabe(3, 0);
    K.Eingabe(4, 5);
    EXPECT_FALSE(K.TBApplyClick(false));
    EXPECT_EQ(K.ModalResult, 0);
    EXPECT_EQ(Piepser, 1);
    GrfState.Werkzeug = 6;
    Zeige(K, nullptr);
    EXPECT_EQ(K.NameLab, "Hilfsrechteck");
}

// A pit circle of radius 0 takes the equivalent radius while there are no pits; with pits it
// keeps 0.
TEST_F(GrObjInsp, GrubenkreisErsatzradius)
{
    Prj.BauGr.ErsR = 12.5;
    auto c = std::make_unique<TGrCircle>();
    c->Init(TVector3(0, 0, 4), 0);
    auto* k = c.get();
    GrLst->Insert(std::move(c));
    TObjInspKern K;
    Zeige(K, k);
    EXPECT_EQ(K.Zeile[3].Wert, 12.5);
    NeueLinie<TGrLine>(*GrLst, {20, 0, 4}, {30, 0, 4});
    NeueLinie<TGrLine>(*GrLst, {30, 0, 4}, {30, 10, 4});
    NeueLinie<TGrLine>(*GrLst, {30, 10, 4}, {20, 0, 4});
    GrubenManager.Init(GrLst.get());
    ASSERT_FALSE(GrubenManager.Gruben.empty());
    Zeige(K, k);
    EXPECT_EQ(K.Zeile[3].Wert, 0);
    // Row 3 follows with the circumference.
    K.Eingabe(3, 2);
    EXPECT_NEAR(K.Zeile[5].Wert, 12.57, 1e-9);
}

// Every edit and every insertion undone through the engine gives back the lists of before.
TEST_F(GrObjInsp, UndoGibtDenZustandZurueck)
{
    Prj.Opt.BrT = 1;
    auto* b = NeuerPunkt<TBrPnt>(*BrLst, 1, 1, 8);
    b->SetLabelStr("1");
    auto* d = NeuerPunkt<TDimPnt>(*DpLst, 2, 2, 3);
    auto* kp = NeuerPunkt<TKPnt>(*KpLst, 3, 3, 1.5);
    auto* zp = NeuerPunkt<TZPnt>(*ZpLst, 4, 4, 0);
    auto* t = NeuerPunkt<TTextPnt>(*TxtLst, 5, 5, 0);
    t->SetLabelStr("Text");
    t->FontName = "Arial";
    t->FontSize = 20;
    auto* gl = NeueLinie<TGrLine>(*GrLst, {0, 0, 4}, {10, 0, 4});
    auto* hl = NeueLinie<THlLine>(*HlLst, {0, 5, 1}, {10, 5, 1});
    auto* sl = NeueLinie<TSlLine>(*SlLst, {0, 8, 0}, {10, 8, 0});
    auto c = std::make_unique<THlCircle>();
    c->Init(TVector3(20, 20, 1), 5);
    auto* hc = c.get();
    HlLst->Insert(std::move(c));

    struct Fall {
        TGraphicObj* o;
        int Zeile;
        double Wert;
    };
    const Fall Faelle[] = {{b, 1, 7.25}, {d, 7, 6},  {kp, 5, 9}, {zp, 2, 9.5}, {t, 1, 3},
                           {gl, 6, 5.5}, {hl, 5, 9}, {sl, 7, 2}, {hc, 3, 7}};
    for (const Fall& f : Faelle) {
        const std::string vorher = Zustand();
        TObjInspKern K;
        Zeige(K, f.o);
        K.Eingabe(f.Zeile, f.Wert);
        K.BeschrEingabe(K.BeschrSichtbar ? "neu" : "");
        ASSERT_TRUE(K.TBApplyClick(false)) << f.o->ClassName();
        EXPECT_TRUE(K.Ergebnis());
        EXPECT_NE(Zustand(), vorher) << f.o->ClassName();
        ASSERT_GT(UndoStack.Count(), 0);
        UndoSchritt();
        EXPECT_EQ(Zustand(), vorher) << f.o->ClassName();
        EXPECT_EQ(UndoStack.Count(), 0);
    }
}

// Insertions: the record owns a copy of the new object; undo removes the object again, also
// after a typed depth or control value.
TEST_F(GrObjInsp, EinfuegenUndUndo)
{
    struct Fall {
        std::function<std::unique_ptr<TGraphicPnt>()> Neu;
        TGraphicLst* L;
        int Zeile;
        double Wert;
    };
    const Fall Faelle[] = {
        {[] { return std::make_unique<TDimPnt>(); }, DpLst.get(), 7, 6.5},
        {[] { return std::make_unique<TKPnt>(); }, KpLst.get(), 5, 2.25},
        {[] { return std::make_unique<TKPnt>(); }, KpLst.get(), 5, cUndef},
        {[] { return std::make_unique<TBrPnt>(); }, BrLst.get(), 1, 3},
        {[] { return std::make_unique<TZPnt>(); }, ZpLst.get(), 1, 3},
    };
    for (const Fall& f : Faelle) {
        const std::string vorher = Mitglieder(*f.L);
        auto o = f.Neu();
        o->P1 = TVector3(1, 1, 3);
        TObjInspKern K;
        K.mitObjCB = false;
        K.BrowseLst = false;
        Zeige(K, o.get(), udIns);
        K.Eingabe(f.Zeile, f.Wert);
        K.BeschrEingabe("P");
        ASSERT_TRUE(K.TBApplyClick(false));
        ASSERT_EQ(UndoStack.Count(), 1);
        EXPECT_EQ(UndoStack.Peek().Action, udIns);
        EXPECT_TRUE(UndoStack.Peek().BesitztObj());
        if (auto* kp = dynamic_cast<TKPnt*>(o.get()); kp != nullptr && istBad(f.Wert)) {
            EXPECT_TRUE(istBad(kp->P1.z));
        }
        f.L->Add(std::move(o)); // the drawing tool adds it on OK
        EXPECT_NE(Mitglieder(*f.L), vorher);
        UndoSchritt();
        EXPECT_EQ(Mitglieder(*f.L), vorher) << f.L->ClassName();
        EXPECT_EQ(UndoStack.Count(), 0);
    }
}

// OK without a change pushes nothing and returns false; "Speichern ohne zu schließen" writes,
// pushes, stays open and clears the flags, so a following OK returns false.
TEST_F(GrObjInsp, OkOhneAenderungUndSpeichern)
{
    auto* z = NeuerPunkt<TZPnt>(*ZpLst, 4, 4, 0);
    TObjInspKern K;
    Zeige(K, z);
    EXPECT_TRUE(K.TBApplyClick(false));
    EXPECT_EQ(K.ModalResult, mrOk);
    EXPECT_FALSE(K.Ergebnis());
    EXPECT_EQ(UndoStack.Count(), 0);
    EXPECT_FALSE(GrfState.Geaendert);

    Zeige(K, z);
    K.Eingabe(1, 6);
    EXPECT_TRUE(K.TBApplyClick(true));
    EXPECT_EQ(K.ModalResult, 0);
    EXPECT_EQ(z->P1.x, 6);
    EXPECT_EQ(UndoStack.Count(), 1);
    EXPECT_FALSE(K.IrgendwasGeaendert());
    EXPECT_TRUE(K.TBApplyClick(false));
    EXPECT_FALSE(K.Ergebnis());
    EXPECT_EQ(UndoStack.Count(), 1);
}

// Lines: "relativ" stores P1 + delta; a turned line keeps its flag; equal ends beep and keep
// the dialog open; a distance line's colour and pen go to every distance line.
TEST_F(GrObjInsp, Linien)
{
    auto* l = NeueLinie<TGrLine>(*GrLst, {0, 0, 4}, {10, 0, 4});
    TObjInspKern K;
    K.isRelativ = true;
    Zeige(K, l);
    K.Eingabe(4, 3);
    K.Eingabe(5, 4);
    ASSERT_TRUE(K.TBApplyClick(false));
    EXPECT_EQ(l->P2.x, 3);
    EXPECT_EQ(l->P2.y, 4);
    EXPECT_NEAR(K.Zeile[7].Wert, 5, 1e-9);

    auto* t = NeueLinie<TGrLine>(*GrLst, {50, 0, 4}, {60, 0, 4});
    t->Turn();
    ASSERT_TRUE(t->Turned);
    K.isRelativ = false;
    Zeige(K, t);
    K.Eingabe(3, 5);
    ASSERT_TRUE(K.TBApplyClick(false));
    EXPECT_TRUE(t->Turned);
    EXPECT_EQ(t->P1.z, 5);

    Zeige(K, t);
    K.Eingabe(4, K.Wert(1));
    K.Eingabe(5, K.Wert(2));
    const int n = UndoStack.Count();
    EXPECT_FALSE(K.TBApplyClick(false));
    EXPECT_EQ(K.ModalResult, 0);
    EXPECT_EQ(Piepser, 1);
    EXPECT_EQ(UndoStack.Count(), n);

    auto* d1 = NeueLinie<TDistLine>(*DistLst, {0, -2, 0}, {10, -2, 0});
    auto* d2 = NeueLinie<TDistLine>(*DistLst, {10, -2, 0}, {12, 0, 0});
    Zeige(K, d1);
    K.FarbeGewaehlt(0x123456);
    K.Eingabe(1, 4);
    ASSERT_TRUE(K.TBApplyClick(false));
    for (auto* d : {d1, d2}) {
        EXPECT_EQ(d->Farbe, 0x123456);
        EXPECT_EQ(d->Stift, 4);
    }
    EXPECT_EQ(GrfOpt.DistStift, 4);
    EXPECT_EQ(UndoStack.Count(), n);
}

// While the form shows an object it is drawn highlighted on the plan view; the repaint on paging
// and on hiding takes the highlight away. Showing sends the mouse to the click point (before the
// form is placed), hiding posts it back unless a list dialog opened the form. Nothing is drawn
// while the section view is shown; "Zeigen" of a section line marks it in the highlight colour.
TEST_F(GrObjInsp, HervorhebungUndMaus)
{
    TDimPnt* d[2];
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<TDimPnt>();
        p->Init(TVector3(10 + 20 * i, 10, 3), std::to_string(i + 1));
        d[i] = p.get();
        DpLst->Add(std::move(p));
    }
    TPlRecCanvas c;
    Scene().Fenster.Canvas = &c;
    Scene().Fenster.Refresh = [&c] { c.Ops.clear(); }; // a repaint leaves the plain plan
    std::vector<std::pair<int, bool>> Msg;
    Scene().Fenster.Nachricht = [&Msg](TFensterCode k, std::intptr_t, bool Senden) {
        Msg.emplace_back(k, Senden);
    };
    // What was drawn: every operation with its points, pen (texts: font colour) and text, the
    // canvas's state left from earlier drawing aside.
    auto striche = [](const TPlRecCanvas& r) {
        std::string t;
        for (const TPlCanvasOp& op : r.Ops) {
            const bool text = op.Kind == opTextOut;
            t += std::string(OpName(op.Kind)) + " " + std::to_string(text ? op.Font.Color : op.Pen.Color) +
                 "/" + std::to_string(text ? 0 : op.Pen.Width) + " " + op.Text;
            for (const TPlPoint& q : op.Pts)
                t += " " + std::to_string(q.X) + "," + std::to_string(q.Y);
            t += "\n";
        }
        return t;
    };
    auto hervor = [&striche](TGraphicObj* o) {
        TPlRecCanvas r;
        o->DrawHighlighted(r);
        EXPECT_FALSE(r.Ops.empty());
        return striche(r);
    };

    TObjInspKern K;
    K.BereiteVor(d[1], true, true);
    K.FormShow();
    ASSERT_FALSE(Msg.empty());
    EXPECT_EQ(Msg[0], std::make_pair(int(fcMausZumKreuz), true));
    EXPECT_EQ(striche(c), hervor(d[1]));
    K.TBNextClick(); // wraps to the first
    EXPECT_EQ(K.inspObj, d[0]);
    EXPECT_EQ(striche(c), hervor(d[0]));
    Msg.clear();
    K.FormHide();
    EXPECT_TRUE(c.Ops.empty());
    EXPECT_EQ(Msg, (std::vector<std::pair<int, bool>>{{fcMausZumKreuz, false}}));

    // Opened by a list dialog: the mouse stays.
    K.ParentFrm = [] {};
    Msg.clear();
    K.FormHide();
    EXPECT_TRUE(Msg.empty());
    K.ParentFrm = nullptr;

    GrfState.Ansicht = grSchnitt;
    K.BereiteVor(d[0], true, true);
    K.FormShow();
    EXPECT_EQ(K.FIndex, 0);
    EXPECT_TRUE(c.Ops.empty());
    GrfState.Ansicht = grAufsicht;

    auto* s = NeueLinie<TSlLine>(*SlLst, {0, 0, 0}, {10, 0, 0});
    s->ErzeugeKPnts(2);
    K.BereiteVor(s, true, true);
    K.FormShow();
    EXPECT_EQ(striche(c), hervor(s));
    c.Ops.clear();
    K.ZeigenChkBoxClick(true);
    TPlRecCanvas r;
    s->DrawEx(r, Cfg.Farben.Highlight, 2);
    EXPECT_EQ(striche(c), striche(r));
    Scene().Fenster = {};
}

// Section lines: "Zeigen" alone pushes and posts nothing from the write-back; the spacing 0
// removes the control points and hides the drawdown button.
TEST_F(GrObjInsp, Schnittlinie)
{
    auto* s = NeueLinie<TSlLine>(*SlLst, {0, 0, 0}, {10, 0, 0});
    s->ErzeugeKPnts(2);
    TObjInspKern K;
    Zeige(K, s);
    EXPECT_EQ(K.Extra, exAbsenkSl);
    EXPECT_EQ(K.FIndex, 0);
    K.ZeigenChkBoxClick(true);
    EXPECT_TRUE(s->ZeigeKPnts);
    Nachrichten.clear();
    ASSERT_TRUE(K.TBApplyClick(false));
    EXPECT_EQ(UndoStack.Count(), 0);
    EXPECT_TRUE(Nachrichten.empty());

    Zeige(K, s);
    K.Eingabe(7, 0);
    K.Edit7Exit();
    EXPECT_TRUE(istBad(K.Zeile[7].Wert));
    EXPECT_TRUE(s->KPntLst->istLeer());
    EXPECT_EQ(K.Extra, exKeine);
    // Row 5 follows the ends.
    K.Eingabe(3, 6);
    K.Eingabe(4, 8);
    EXPECT_NEAR(K.Zeile[5].Wert, 10, 1e-9);
}

// Wellpoint strings: spacing 2,5 on 10 m makes 5 filters; a well line of the well-line tool
// with no spacing is refused like equal ends.
TEST_F(GrObjInsp, StrangUndBrunnenlinie)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    auto* s = NeueLinie<TSpLine>(*BrLst, {0, 0, 8}, {10, 0, 8});
    TObjInspKern K;
    Zeige(K, s);
    K.Eingabe(7, 2.5);
    K.Edit7Exit();
    EXPECT_EQ(K.Zeile[8].Wert, 5);
    K.Eingabe(4, 20);
    EXPECT_NEAR(K.Zeile[9].Wert, 20, 1e-9);
    EXPECT_EQ(K.Zeile[8].Wert, 9);
    ASSERT_TRUE(K.TBApplyClick(false));
    EXPECT_EQ(s->SpFDist, 2.5);
    EXPECT_EQ(s->GetFilter(1)->P1.x, 2.5);
    UndoSchritt();
    EXPECT_EQ(s->P2.x, 10);

    // The well line of deep wells: empty or zero spacing beeps, nothing is sent.
    Prj.Opt.BrT = 1;
    auto w = std::make_unique<TSpLine>();
    w->Init(TVector3(0, 0, 8), TVector3(10, 0, 8));
    for (double a : {cUndef, 0.0}) {
        Zeige(K, w.get(), udIns);
        K.Eingabe(7, a);
        Nachrichten.clear();
        const int p = Piepser;
        EXPECT_FALSE(K.TBApplyClick(false));
        EXPECT_EQ(K.ModalResult, 0);
        EXPECT_EQ(Piepser, p + 1);
        EXPECT_TRUE(Nachrichten.empty());
    }
    Zeige(K, w.get(), udIns);
    K.Eingabe(7, 5);
    ASSERT_TRUE(K.TBApplyClick(false));
    EXPECT_EQ(GrfOpt.BrAbstAufLinie, 5);
    ASSERT_EQ(Nachrichten.size(), 1u);
    EXPECT_EQ(Nachrichten[0].first, fcLinieWeiter);
    EXPECT_EQ(UndoStack.Count(), 0);
}

// A zero drawdown target: the message, nothing changed, the dialog stays open.
TEST_F(GrObjInsp, AbsenkzielNull)
{
    auto* d = NeuerPunkt<TDimPnt>(*DpLst, 2, 2, 3);
    const std::string vorher = Zustand();
    TObjInspKern K;
    Zeige(K, d);
    K.Eingabe(7, 0);
    K.Eingabe(1, 5);
    EXPECT_FALSE(K.TBApplyClick(false));
    EXPECT_EQ(K.ModalResult, 0);
    EXPECT_EQ(Antworten.Shown,
              (std::vector<std::string>{
                  "Error: Die Absenkung darf nicht 0 sein. Bitte korrigieren Sie die Eingaben."}));
    EXPECT_EQ(Zustand(), vorher);
    EXPECT_EQ(UndoStack.Count(), 0);
}

// Paging: wrap-around both ways, Ctrl to the ends; with one object the buttons are off.
TEST_F(GrObjInsp, Blaettern)
{
    TZPnt* z[3];
    for (int i = 0; i < 3; ++i)
        z[i] = NeuerPunkt<TZPnt>(*ZpLst, i * 10, 0, 0);
    TObjInspKern K;
    Zeige(K, z[2]);
    EXPECT_TRUE(K.NavAktiv);
    EXPECT_EQ(K.FIndex, 2);
    K.TBNextClick();
    EXPECT_EQ(K.inspObj, z[0]);
    K.TBPriorClick();
    EXPECT_EQ(K.inspObj, z[2]);
    K.TBFirstClick();
    EXPECT_EQ(K.inspObj, z[0]);
    K.TBLastClick();
    EXPECT_EQ(K.inspObj, z[2]);
    K.FormKeyDown(cVkNext, false);
    EXPECT_EQ(K.inspObj, z[0]);
    EXPECT_EQ(K.Zeile[1].Wert, 0);

    // Not while an object of a drawing tool is shown.
    K.BrowseLst = false;
    K.TBNextClick();
    EXPECT_EQ(K.inspObj, z[0]);

    auto* t = NeuerPunkt<TTextPnt>(*TxtLst, 1, 1, 0);
    t->SetLabelStr("a");
    Zeige(K, t);
    EXPECT_FALSE(K.NavAktiv);
    K.TBNextClick();
    EXPECT_EQ(K.inspObj, t);
}

// Pending changes when paging: the question, No drops them; Yes saves; a refused save keeps the
// current object.
TEST_F(GrObjInsp, BlaetternMitAenderungen)
{
    auto* a = NeuerPunkt<TDimPnt>(*DpLst, 0, 0, 3);
    auto* b = NeuerPunkt<TDimPnt>(*DpLst, 10, 0, 3);
    TObjInspKern K;
    Zeige(K, a);
    K.Eingabe(1, 5);
    Antworten.Answers.push_back(mrNo);
    K.TBNextClick();
    EXPECT_EQ(K.inspObj, b);
    EXPECT_EQ(a->P1.x, 0);
    EXPECT_EQ(Antworten.Shown.back(), "YesNo: Änderungen speichern?");

    K.Eingabe(1, 15);
    Antworten.Answers.push_back(mrYes);
    K.TBNextClick();
    EXPECT_EQ(K.inspObj, a);
    EXPECT_EQ(b->P1.x, 15);
    EXPECT_EQ(UndoStack.Count(), 1);

    // Auto-save with a zero target: refused, the object and what was typed stay.
    Cfg.GrfAllg.ObjInspAutoSave = true;
    K.Eingabe(7, 0);
    K.TBNextClick();
    EXPECT_EQ(K.inspObj, a);
    EXPECT_EQ(K.Zeile[7].Wert, 0);
    EXPECT_TRUE(K.IrgendwasGeaendert());
}

// Single wellpoints of a list dialog page over the grid's rows.
TEST_F(GrObjInsp, EinzelfilterImGitter)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    auto* s = NeueLinie<TSpLine>(*BrLst, {0, 0, 8}, {12, 0, 8});
    double x = 0;
    std::int32_t nr = 1;
    s->SpFDist = 5;
    s->ErzeugeFilter(x, nr, 100);
    ASSERT_EQ(s->FilterZahl(), 3);
    TInspGitter g;
    g.Objekte = {0, 0, std::int64_t{1} << 32, std::int64_t{2} << 32};
    g.Row = 3;
    TObjInspKern K;
    K.myGrid = &g;
    K.VLanzEinzel = true;
    Zeige(K, s->GetFilter(2));
    K.TBLastClick();
    EXPECT_EQ(g.Row, 1);
    EXPECT_EQ(K.inspObj, s->GetFilter(0));
    K.TBPriorClick();
    EXPECT_EQ(g.Row, 3);
    EXPECT_EQ(K.inspObj, s->GetFilter(2));
    K.TBFirstClick();
    EXPECT_EQ(g.Row, 1);
    K.TBFirstClick();
    EXPECT_EQ(g.Row, 3);
}

// The range message names the lower limit and the largest value of the mask.
TEST_F(GrObjInsp, Bereichsmeldung)
{
    Prj.GwL.TSt = 8.5;
    auto* l = NeueLinie<TGrLine>(*GrLst, {0, 0, 4}, {10, 0, 4});
    TObjInspKern K;
    Zeige(K, l);
    K.Zeile[3].Lo = 0; // as SetzeFeld with the depth check sets it
    K.Zeile[3].Hi = 8.5;
    K.Eingabe(3, 9);
    EXPECT_FALSE(K.ZeileGueltig(3));
    EXPECT_EQ(K.EditErrorText(3), "Der Wert liegt außerhalb des zulässigen Bereichs: \r\n0 ≤ x ≤ 9999,99");
    EXPECT_FALSE(K.TBApplyClick(false));
    EXPECT_EQ(K.ModalResult, 0);
    EXPECT_EQ(l->P1.z, 4);
    K.Zeile[3].Lo = cUndef;
    EXPECT_EQ(K.EditErrorText(3), "Der Wert liegt außerhalb des zulässigen Bereichs: \r\n... ≤ x ≤ 9999,99");
}

// Bad input in every row of every kind: no crash, nothing half written, an empty text cancels.
TEST_F(GrObjInsp, SchlechteEingaben)
{
    Prj.Opt.BrT = 1;
    std::vector<TGraphicObj*> Objekte = {
        NeuerPunkt<TBrPnt>(*BrLst, 1, 1, 8),
        NeuerPunkt<TDimPnt>(*DpLst, 2, 2, 3),
        NeuerPunkt<TKPnt>(*KpLst, 3, 3, 1),
        NeuerPunkt<TZPnt>(*ZpLst, 4, 4, 0),
        NeuerPunkt<TTextPnt>(*TxtLst, 5, 5, 0),
        NeueLinie<TGrLine>(*GrLst, {0, 0, 4}, {10, 0, 4}),
        NeueLinie<THlLine>(*HlLst, {0, 5, 1}, {10, 5, 1}),
        NeueLinie<TSlLine>(*SlLst, {0, 8, 0}, {10, 8, 0}),
        NeueLinie<TDistLine>(*DistLst, {0, -2, 0}, {10, -2, 0}),
    };
    static_cast<TTextPnt*>(Objekte[4])->SetLabelStr("T");
    for (TGraphicObj* o : Objekte)
        for (double w : {cUndef, 0.0, -5.0, 1e9}) {
            TObjInspKern K;
            Zeige(K, o);
            for (int i = 1; i <= K.FMaxIndex; ++i)
                if (K.Zeile[i].Editierbar) K.Eingabe(i, w);
            if (K.BeschrSichtbar) K.BeschrEingabe(" ");
            K.TBApplyClick(false);
            UndoStack.Clear();
        }
    // The empty text cancelled and kept its text.
    EXPECT_EQ(Objekte[4]->GetLabelStr(), "T");
    for (TGraphicObj* o : Objekte)
        if (auto* p = dynamic_cast<TGraphicPnt*>(o)) {
            EXPECT_TRUE(std::isfinite(p->P1.x)) << o->ClassName();
        }
}

// A well edited here, then the wells redistributed (the list is made anew) and undone to the
// bottom: the edit's record leaves with its freed well, nothing reaches freed memory.
TEST_F(GrObjInsp, BrunnenNeuVerteiltUndUndo)
{
    Prj.Opt.BrT = 1;
    NeueLinie<TDistLine>(*DistLst, {0, 0, 0}, {30, 0, 0});
    auto* b = NeuerPunkt<TBrPnt>(*BrLst, 1, 1, 8);
    TObjInspKern K;
    Zeige(K, b);
    K.Eingabe(1, 4);
    ASSERT_TRUE(K.TBApplyClick(false));
    ASSERT_EQ(UndoStack.Count(), 1);
    VerteileBrunnen(3);
    EXPECT_EQ(BrLst->Count(), 3);
    while (UndoStack.Count() > 0)
        UndoSchritt();
    EXPECT_EQ(BrLst->Count(), 3);
}

// Rows the user did not touch keep the object's value in full precision; a relative row read
// back gives the second point as it was.
TEST_F(GrObjInsp, UnberuehrteZeilenBehaltenAlleStellen)
{
    auto* b = NeuerPunkt<TBrPnt>(*BrLst, 10.123456, 20.987654, 8);
    TObjInspKern K;
    Zeige(K, b);
    EXPECT_EQ(K.Zeile[1].Wert, 10.12);
    K.BeschrEingabe("neu");
    ASSERT_TRUE(K.TBApplyClick(false));
    EXPECT_EQ(b->P1.x, 10.123456);
    EXPECT_EQ(b->P1.y, 20.987654);
    EXPECT_EQ(b->GetLabelStr(), "neu");
    // Typed, the row counts as shown.
    Zeige(K, b);
    K.Eingabe(1, 11.005);
    ASSERT_TRUE(K.TBApplyClick(false));
    EXPECT_EQ(b->P1.x, 11.01);

    auto* l = NeueLinie<TGrLine>(*GrLst, {1.2345, 2.3456, 4}, {7.6543, 8.7654, 4});
    K.isRelativ = true;
    Zeige(K, l);
    K.Eingabe(6, 5);
    ASSERT_TRUE(K.TBApplyClick(false));
    EXPECT_NEAR(l->P2.x, 7.6543, 1e-12);
    EXPECT_NEAR(l->P2.y, 8.7654, 1e-12);
    EXPECT_EQ(l->P2.z, 5);
    K.RelChkBoxClick(false);
    K.RelChkBoxClick(true);
    Zeige(K, l);
    K.RelChkBoxClick(false);
    K.Eingabe(3, 6);
    ASSERT_TRUE(K.TBApplyClick(false));
    EXPECT_NEAR(l->P2.x, 7.6543, 1e-12);
}

// Bad input in the rows of slots, wellpoint strings and circles: nothing crashes, a refused OK
// writes nothing.
TEST_F(GrObjInsp, SchlechteEingabenLinienUndKreise)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    auto* str = NeueLinie<TSpLine>(*BrLst, {0, 0, 8}, {10, 0, 8});
    auto c = std::make_unique<THlCircle>();
    c->Init(TVector3(20, 20, 1), 5);
    auto* kr = c.get();
    HlLst->Insert(std::move(c));
    for (TGraphicObj* o : std::initializer_list<TGraphicObj*>{str, kr})
        for (double w : {cUndef, 0.0, -5.0}) {
            TObjInspKern K;
            Zeige(K, o);
            for (int i = 1; i <= K.FMaxIndex; ++i)
                if (K.Zeile[i].Editierbar) K.Eingabe(i, w);
            K.Edit7Exit();
            K.TBApplyClick(false);
            UndoStack.Clear();
        }
    // Radius and pen 0, negative or empty: the circle stays; equal ends: the string stays.
    EXPECT_EQ(kr->R, 5);
    EXPECT_EQ(kr->P1.x, 20);
    EXPECT_EQ(str->P2.x, 10);
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    auto* si = NeueLinie<TSiLine>(*BrLst, {0, 0, 6}, {10, 0, 6});
    si->BrS = 0.755;
    for (double w : {cUndef, 0.0, -5.0, 1e9}) {
        TObjInspKern K;
        Zeige(K, si);
        EXPECT_EQ(K.Zeile[10].Label, "t₀");
        for (int i = 1; i <= K.FMaxIndex; ++i)
            if (K.Zeile[i].Editierbar) K.Eingabe(i, w);
        EXPECT_FALSE(K.TBApplyClick(false)) << w; // both ends equal
        EXPECT_EQ(K.ModalResult, 0);
    }
    EXPECT_EQ(UndoStack.Count(), 0);
    EXPECT_EQ(si->P2.x, 10);
    // A depth typed: the width, a display row, is not rounded into the slot.
    TObjInspKern K;
    Zeige(K, si);
    K.Eingabe(3, 7);
    EXPECT_EQ(K.Zeile[6].Wert, 7);
    ASSERT_TRUE(K.TBApplyClick(false));
    EXPECT_EQ(si->P1.z, 7);
    EXPECT_EQ(si->P2.z, 7);
    EXPECT_EQ(si->BrS, 0.755);
}

// A depth row emptied, or a height typed that the project cannot convert (heights as NN without
// ground level, where the display-only depth rows of strings and well lines show empty): lines,
// circles, slots, wellpoint strings, well lines and dimensioning points keep their depth, a new one
// its default depth, while the other rows are written. None of them goes on without a depth: a
// slot's would turn the slots' mean depth into nonsense, a dimensioning point's its inflow, and the
// record of a new string would not find the string to undo its insertion.
TEST_F(GrObjInsp, LeereTiefenzeileBehaeltDieTiefe)
{
    std::unique_ptr<TGraphicPnt> Neu; // a new string, listed by the tool only on OK
    auto neuerStrang = [&Neu] {
        auto s = std::make_unique<TSpLine>();
        s->SetPP1({0, 0});
        s->SetPP2({10, 0});
        Neu = std::move(s);
        return Neu.get();
    };
    struct TFall {
        std::uint8_t BrT;
        std::function<TGraphicPnt*()> Obj;
        std::vector<int> Tiefen;
    };
    const TFall Faelle[] = {
        {4,
         [] {
             return NeueLinie<TGrLine>(*GrLst, {0, 0, 4}, {10, 0, 5});
         },
         {3, 6}},
        {4,
         [] {
             return NeueLinie<THlLine>(*HlLst, {0, 5, 1}, {10, 5, 2});
         },
         {3, 6}},
        {4,
         [] {
             return NeueLinie<TSiLine>(*BrLst, {0, 20, 6}, {10, 20, 6});
         },
         {3}},
        {4, NeuerGrubenkreis, {4}},
        {1, [] { return NeuerPunkt<TDimPnt>(*DpLst, 2, 2, 3); }, {7}},
        {3, neuerStrang, {3, 6}}, // a new wellpoint string
        {1, neuerStrang, {3, 6}}, // a well line of the well-line tool
    };
    for (const bool NN : {false, true})
        for (const TFall& f : Faelle) {
            Prj.Opt.mitNN = NN;
            Prj.GwL.OkG = NN ? cUndef : 100;
            Prj.GwL.TSt = NN ? cUndef : 20;
            Prj.Opt.BrT = f.BrT;
            ErsetzeBrLst(f.BrT);
            UndoStack.Clear();
            TGraphicPnt* o = f.Obj();
            auto* Linie = dynamic_cast<TLineArc*>(o);
            SCOPED_TRACE(std::string(o->ClassName()) + (NN ? " NN" : "") + " BrT " + std::to_string(f.BrT));
            const double z1 = o->P1.z, z2 = Linie != nullptr ? Linie->P2.z : cUndef;
            const double x = o->P1.x + 1;
            TObjInspKern K;
            Zeige(K, o, Neu ? udIns : udEdit);
            K.Eingabe(1, x);
            for (const int i : f.Tiefen)
                if (K.Zeile[i].Editierbar) K.Eingabe(i, NN ? 95 : cUndef);
            ASSERT_TRUE(K.TBApplyClick(false));
            EXPECT_EQ(o->P1.x, x);
            EXPECT_EQ(o->P1.z, z1);
            if (Linie != nullptr) {
                EXPECT_EQ(Linie->P2.z, z2);
            }
            if (Neu) {
                // The tool adds a new string on OK (a well line only sets its wells): undo removes
                // it again.
                TGraphicLst* L = GetObjLst(o);
                const int n = L->Count();
                if (UndoStack.Count() > 0) L->Add(std::move(Neu));
                while (UndoStack.Count() > 0)
                    UndoSchritt();
                EXPECT_EQ(L->Count(), n);
                Neu.reset();
            }
        }
}

// An x or y row (or a Δ row) left empty: every kind beeps, stays open and writes nothing, where it
// would have put the object at -1.7e308; filled, the same dialog writes.
TEST_F(GrObjInsp, LeereKoordinatePiepst)
{
    std::unique_ptr<TBrPnt> Neu; // a new well, listed by the tool only on OK
    struct TFall {
        std::uint8_t BrT;
        std::function<TGraphicPnt*()> Obj;
        int Zeile;
        bool Relativ = false;
    };
    const TFall Faelle[] = {
        {1, [] { return NeuerPunkt<TBrPnt>(*BrLst, 1, 1, 8); }, 1},
        {1,
         [&Neu] {
             Neu = std::make_unique<TBrPnt>();
             Neu->P1 = TVector3(3, 3, 8);
             return Neu.get();
         },
         2},
        {1, [] { return NeuerPunkt<TDimPnt>(*DpLst, 2, 2, 3); }, 2},
        {1, [] { return NeuerPunkt<TKPnt>(*KpLst, 3, 3, 1); }, 1},
        {1, [] { return NeuerPunkt<TZPnt>(*ZpLst, 4, 4, 0); }, 2},
        {1,
         [] {
             auto* t = NeuerPunkt<TTextPnt>(*TxtLst, 5, 5, 0);
             t->SetLabelStr("T");
             return t;
         },
         1},
        {1,
         [] {
             return NeueLinie<TGrLine>(*GrLst, {0, 0, 4}, {10, 0, 4});
         },
         5},
        {1,
         [] {
             return NeueLinie<THlLine>(*HlLst, {0, 5, 1}, {10, 5, 1});
         },
         4, true},
        {1,
         [] {
             return NeueLinie<TSlLine>(*SlLst, {0, 8, 0}, {10, 8, 0});
         },
         3},
        {1, NeuerGrubenkreis, 2},
        {3,
         [] {
             return NeueLinie<TSpLine>(*BrLst, {0, 0, 8}, {10, 0, 8});
         },
         2},
        {4,
         [] {
             return NeueLinie<TSiLine>(*BrLst, {0, 20, 6}, {10, 20, 6});
         },
         4},
    };
    for (const TFall& f : Faelle) {
        Prj.Opt.BrT = f.BrT;
        ErsetzeBrLst(f.BrT);
        UndoStack.Clear();
        TGraphicPnt* o = f.Obj();
        SCOPED_TRACE(std::string(o->ClassName()) + " row " + std::to_string(f.Zeile));
        const std::string vorher = Zustand();
        const TVector3 P1 = o->P1;
        TObjInspKern K;
        K.isRelativ = f.Relativ;
        Zeige(K, o, Neu ? udIns : udEdit);
        K.Eingabe(f.Zeile, cUndef);
        const int p = Piepser;
        EXPECT_FALSE(K.TBApplyClick(false));
        EXPECT_EQ(Piepser, p + 1);
        EXPECT_EQ(K.ModalResult, 0);
        EXPECT_EQ(UndoStack.Count(), 0);
        EXPECT_EQ(o->P1.x, P1.x);
        EXPECT_EQ(o->P1.y, P1.y);
        EXPECT_EQ(Zustand(), vorher);
        K.Eingabe(f.Zeile, 7);
        EXPECT_TRUE(K.TBApplyClick(false));
        EXPECT_EQ(K.ModalResult, mrOk);
        Neu.reset();
    }
}
