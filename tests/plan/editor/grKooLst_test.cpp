// The coordinate lists as plain tables and their commands on the scene's lists: the pages by
// installation type, the rows of lines, circles, wellpoints and section lines, labels of new
// objects, moves with the design-point references, deletion with its undo record, turning,
// conversion, and the logarithm page worked by hand.
#include "../model/grRechenTestHilfe.h"
#include "../model/grSzeneTestHilfe.h"

#include "grKooLst.h"
#include "grUndo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class GrKooLst : public GrRechenTest {
  protected:
    std::vector<std::pair<int, std::intptr_t>> Nachrichten;

    void SetUp() override
    {
        GrRechenTest::SetUp();
        Prj.Opt.BrT = 1;
        ErsetzeBrLst(1);
        Scene().Fenster.Nachricht = [this](TFensterCode c, std::intptr_t p, bool) {
            Nachrichten.emplace_back(c, p);
        };
    }

    static void Linie(TLineLst& L, TVector2 A, TVector2 B, std::int32_t Id, bool Grube = true)
    {
        std::unique_ptr<TLine> l;
        if (Grube)
            l = std::make_unique<TGrLine>();
        else
            l = std::make_unique<THlLine>();
        l->Init(TVector3(A.x, A.y, 4), TVector3(B.x, B.y, 5));
        l->Id = Id;
        L.Insert(std::move(l));
    }

    static std::vector<std::string> Zeile(const TKooTabelle& T, std::size_t r)
    {
        return r < T.Zeilen.size() ? T.Zeilen[r].Zellen : std::vector<std::string>{};
    }

    static std::vector<std::string> Labels(const TGraphicLst& L)
    {
        std::vector<std::string> v;
        for (int i = 0; i < L.Count(); ++i)
            v.push_back(L.Get(i)->GetLabelStr());
        return v;
    }
};

// Characters as pixels: one blank or sign is 6 pixels wide.
int Breite6(std::string_view s)
{
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return 6 * n;
}

std::string Trimmed(const std::string& s)
{
    return Trim(s);
}

} // namespace

TEST_F(GrKooLst, SichtbareSeitenNachAnlagentyp)
{
    struct Fall {
        int BrT;
        std::vector<std::string> Seiten;
    };
    const std::vector<Fall> Faelle = {
        {4, {"Baugrube", "Sickerschlitze", "Kontrollpunkte", "Schnittlinien", "Hilfslinien", "Texte"}},
        {1,
         {"Baugrube", "Brunnen", "Dim.-Punkte", "Kontrollpunkte", "Zeit-Punkte", "Schnittlinien",
          "Hilfslinien", "Texte", "Logarithmen"}},
        {3,
         {"Baugrube", "Brunnen", "Dim.-Punkte", "Kontrollpunkte", "Zeit-Punkte", "Schnittlinien",
          "Hilfslinien", "Texte", "Logarithmen"}},
    };
    for (const Fall& f : Faelle) {
        std::vector<std::string> s;
        for (int i = 0; i < cKooSeiten; ++i)
            if (KooSeiteSichtbar(i, f.BrT)) s.push_back(KooSeitenName(i));
        EXPECT_EQ(s, f.Seiten) << f.BrT;
    }
    EXPECT_FALSE(KooSeiteSichtbar(10, 1)); // the distance page is left out
}

TEST_F(GrKooLst, LinienKreisUndBogen)
{
    auto k = std::make_unique<TGrCircle>();
    k->Init(TVector3(10, 20, 3), 2.5);
    GrLst->Insert(std::move(k));
    Linie(*GrLst, {0, 0}, {3, 4}, 1);
    auto b = std::make_unique<TGrArc>();
    b->Init(TVector3(0, 0, 4), TVector3(10, 10, 4));
    GrLst->Insert(std::move(b));

    const TKooTabelle T = KooTabelle(ksGrube, 1, false, 2);
    EXPECT_EQ(T.Kopf, (std::vector<std::string>{"  Nr", "x1", "y1", "z1", "x2", "y2", "z2", "Länge"}));
    ASSERT_EQ(T.Zeilen.size(), 3u);
    const auto z0 = Zeile(T, 0);
    EXPECT_EQ(z0[0], "1 ◯");
    EXPECT_EQ(z0[1], "10,00");
    EXPECT_EQ(z0[3], "3,00");
    EXPECT_EQ(z0[4], "r=2,500");
    EXPECT_EQ(z0[5], "");
    EXPECT_EQ(z0[7], FloatToStrFix(2 * M_PI * 2.5, 2, false));
    EXPECT_EQ(Zeile(T, 1),
              (std::vector<std::string>{"2", "0,00", "0,00", "4,00", "3,00", "4,00", "5,00", "5,00"}));
    EXPECT_EQ(Zeile(T, 2)[0], "3⌒");
    EXPECT_EQ(T.Zeilen[2].Idx, 2);

    // Heights in a project with NN: OkG 100, TSp 2, depth 4 -> 94.
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    EXPECT_EQ(Zeile(KooTabelle(ksGrube, 1, false, 2), 1)[3], "94,00");

    // An empty list: one empty row.
    const TKooTabelle H = KooTabelle(ksHilfs, 1, false, 2);
    ASSERT_EQ(H.Zeilen.size(), 1u);
    EXPECT_TRUE(H.Zeilen[0].Zellen.empty());
    EXPECT_EQ(H.Zeilen[0].Idx, -1);
}

// Wellpoints: the compact view has a row per string or single filter, the all-filters view one
// per filter with string and filter index as its hidden number; the same filter shows the same
// height in both views.
TEST_F(GrKooLst, SpuelfilterKompaktUndAlle)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    BrLst->Insert(Strang({0, 0}, {4, 0}, 2));
    auto f = std::make_unique<TSpPnt>();
    f->Init(TVector3(9, 9, 7), "");
    BrLst->Insert(std::move(f));

    const TKooTabelle K = KooTabelle(ksBrunnen, 3, false, 2);
    EXPECT_EQ(K.Kopf.size(), 8u);
    ASSERT_EQ(K.Zeilen.size(), 2u);
    const int n = static_cast<TSpLine*>(BrLst->Get(0))->FilterZahl();
    EXPECT_EQ(Zeile(K, 0), (std::vector<std::string>{"1", "0,00", "0,00", "4,00", "0,00", "90,00", "2,00",
                                                     std::to_string(n)}));
    EXPECT_EQ(Zeile(K, 1), (std::vector<std::string>{"2 *", "9,00", "9,00", "-", "-", "91,00", "-", "1"}));

    const TKooTabelle A = KooTabelle(ksBrunnen, 3, true, 2);
    EXPECT_EQ(A.Kopf, (std::vector<std::string>{"  Nr", "x1", "y1", "H"}));
    ASSERT_EQ(A.Zeilen.size(), static_cast<std::size_t>(n + 1));
    EXPECT_EQ(SpFElement(A.Zeilen[1].Idx), 0);
    EXPECT_EQ(SpFFilter(A.Zeilen[1].Idx), 1);
    EXPECT_EQ(Zeile(A, 0)[3], Zeile(K, 0)[5]);
    EXPECT_EQ(Zeile(A, static_cast<std::size_t>(n))[0], std::to_string(n + 1) + " *");
    EXPECT_EQ(Zeile(A, static_cast<std::size_t>(n))[3], "91,00");
    EXPECT_EQ(KooAnzahlText(ksBrunnen, 3), "#" + std::to_string(n + 1));
}

TEST_F(GrKooLst, SchnittlinienAbstandUndHaken)
{
    struct Fall {
        double Abst;
        bool Zeige;
        std::string Zelle, Haken;
    };
    for (const Fall& f : std::vector<Fall>{
             {0, true, "", ""}, {-2, true, "-2,00", ""}, {5, true, "5,00", "✓"}, {5, false, "5,00", "✗"}}) {
        SlLst->Clear();
        auto s = std::make_unique<TSlLine>();
        s->Init(TVector3(0, 0, 0), TVector3(30, 40, 0));
        s->KPntAbst = f.Abst;
        s->ZeigeKPnts = f.Zeige;
        SlLst->Add(std::move(s));
        const auto z = Zeile(KooTabelle(ksSchnitt, 1, false, 2), 0);
        ASSERT_EQ(z.size(), 8u);
        EXPECT_EQ(z[5], "50,00");
        EXPECT_EQ(z[6], f.Zelle) << f.Abst;
        EXPECT_EQ(z[7], f.Haken) << f.Abst;
    }
}

TEST_F(GrKooLst, NaechsteNummer)
{
    struct Fall {
        std::vector<std::string> Labels;
        std::string Nr;
    };
    for (const Fall& f : std::vector<Fall>{{{}, "1"},
                                           {{"1", "2", "4"}, "5"},
                                           {{"a", "b"}, "3"},
                                           {{"1", "10"}, "11"},
                                           {{"7", "", "x"}, "8"}}) {
        KpLst->Clear();
        for (const std::string& l : f.Labels)
            Punkt<TKPnt>(*KpLst, 0, 0, 0, l);
        EXPECT_EQ(NaechsteNr(*KpLst), f.Nr);
    }
}

// A dimensioning point inserted behind the selected row 1 of a list labelled 1, 2, 4 is "5" at
// index 1; the design-point references behind it move on with their points.
TEST_F(GrKooLst, EinfuegenDimPunkt)
{
    for (const char* l : {"1", "2", "4"})
        Punkt<TDimPnt>(*DpLst, 0, 0, 3, l);
    DpLst->QPktNr = 2;
    DpLst->QMaxNr = 0;
    EXPECT_EQ(KooEinfuegen(ksDimPkt, 1, 0, 1), 1);
    EXPECT_EQ(Labels(*DpLst), (std::vector<std::string>{"1", "5", "2", "4"}));
    EXPECT_EQ(DpLst->QPktNr, 3);
    EXPECT_EQ(DpLst->QMaxNr, 0);
    // Lines go to the end with an id of their own; texts without a label.
    Linie(*GrLst, {0, 0}, {1, 0}, 0);
    EXPECT_EQ(KooEinfuegen(ksGrube, 1, 1, 1), 1);
    EXPECT_NE(dynamic_cast<TGrCircle*>(GrLst->Get(1)), nullptr);
    EXPECT_EQ(static_cast<TCurveObj*>(GrLst->Get(1))->Id, 1);
    EXPECT_EQ(KooEinfuegen(ksTexte, 1, 0, 0), 0);
    EXPECT_EQ(TxtLst->Get(0)->GetLabelStr(), "");
    EXPECT_EQ(KooEinfuegen(ksLn, 1, 0, 0), -1);
}

TEST_F(GrKooLst, VerschiebenMitBemessungspunkten)
{
    struct Fall {
        int Row;
        bool Hoch;
        bool Kann;
    };
    for (const Fall& f : std::vector<Fall>{{1, true, false},
                                           {2, true, true},
                                           {3, false, false},
                                           {2, false, true},
                                           {0, false, false},
                                           {4, true, false}})
        EXPECT_EQ(KannVerschieben(3, f.Row, f.Hoch), f.Kann) << f.Row << f.Hoch;
    EXPECT_FALSE(KannVerschieben(1, 1, false));

    for (const char* l : {"1", "2", "3"})
        Punkt<TDimPnt>(*DpLst, 0, 0, 3, l);
    DpLst->QPktNr = 2;
    DpLst->QMaxNr = 1;
    DpLst->ARePktNr = 0;
    // Point 3 (index 2, row 3) up: QPktNr 2 -> 1, the neighbour's QMaxNr follows it to 2.
    EXPECT_EQ(KooVerschiebe(ksDimPkt, 3, true), 2);
    EXPECT_EQ(Labels(*DpLst), (std::vector<std::string>{"1", "3", "2"}));
    EXPECT_EQ(DpLst->QPktNr, 1);
    EXPECT_EQ(DpLst->QMaxNr, 2);
    EXPECT_EQ(DpLst->ARePktNr, 0);
    // The first row up and the last row down do nothing.
    EXPECT_EQ(KooVerschiebe(ksDimPkt, 1, true), -1);
    EXPECT_EQ(KooVerschiebe(ksDimPkt, 3, false), -1);
    EXPECT_EQ(Labels(*DpLst), (std::vector<std::string>{"1", "3", "2"}));
}

// Deleting a well pushes one deletion record that owns it and asks for the recalculation; a
// control point is deleted without it. Undo brings both back.
TEST_F(GrKooLst, LoeschenMitUndo)
{
    Brunnen(0, 0);
    Brunnen(10, 0);
    Punkt<TKPnt>(*KpLst, 5, 5, 0, "1");
    const auto vorher = Szene();

    ASSERT_TRUE(KooLoesche(ksBrunnen, 1));
    EXPECT_EQ(BrLst->Count(), 1);
    ASSERT_EQ(UndoStack.Count(), 1);
    EXPECT_EQ(UndoStack.Peek().Action, udDel);
    EXPECT_EQ(UndoStack.Peek().Lst, BrLst.get());
    EXPECT_EQ(UndoStack.Peek().grpIdx, -1);
    EXPECT_TRUE(UndoStack.Peek().BesitztObj());
    EXPECT_EQ(Nachrichten, (std::vector<std::pair<int, std::intptr_t>>{{fcNeuBerechnen, 4}}));

    Nachrichten.clear();
    ASSERT_TRUE(KooLoesche(ksKontrPkt, 0));
    EXPECT_TRUE(Nachrichten.empty());
    EXPECT_FALSE(KooLoesche(ksKontrPkt, 0));

    UndoSchritt();
    UndoSchritt();
    EXPECT_EQ(UndoStack.Count(), 0);
    EXPECT_EQ(Szene(), vorher);
}

TEST_F(GrKooLst, DrehenUndNummerieren)
{
    auto k = std::make_unique<TGrCircle>();
    k->Init(TVector3(10, 20, 3), 2.5);
    GrLst->Insert(std::move(k));
    auto b = std::make_unique<TGrArc>();
    b->Init(TVector3(0, 0, 4), TVector3(10, 10, 4));
    GrLst->Insert(std::move(b));
    Linie(*GrLst, {0, 0}, {3, 4}, 1);
    const auto vorher = Szene();
    EXPECT_FALSE(KooDrehe(ksGrube, 0));
    EXPECT_FALSE(KooDrehe(ksGrube, 1));
    EXPECT_EQ(Szene(), vorher);
    EXPECT_TRUE(KooDrehe(ksGrube, 2));
    const auto* l = static_cast<TLine*>(GrLst->Get(2));
    EXPECT_EQ(l->P1, TVector3(3, 4, 5));
    EXPECT_TRUE(l->Turned);

    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(0, 0, 3), TVector3(10, 0, 4), "1");
    BrLst->Insert(std::move(s));
    EXPECT_TRUE(KooDrehe(ksSchlitze, 0));
    EXPECT_EQ(BrLst->GetSiSchl(0)->P1, TVector3(10, 0, 4));
    EXPECT_EQ(BrLst->GetSiSchl(0)->P2, TVector3(0, 0, 3));

    for (const char* lb : {"7", "x", ""})
        Punkt<TKPnt>(*KpLst, 0, 0, 0, lb);
    KooNummeriere(ksKontrPkt);
    EXPECT_EQ(Labels(*KpLst), (std::vector<std::string>{"1", "2", "3"}));
}

// A closed pit of four lines and an arc becomes five straight auxiliary lines; the pit list
// keeps the other pit only. A single arc with its own id is not converted; a single circle
// becomes a circle of the other kind.
TEST_F(GrKooLst, Umwandeln)
{
    EXPECT_EQ(KooWandelFrage(ksGrube), "Diese Baugrubenlinien in Hilfslinien umwandeln?");
    EXPECT_EQ(KooWandelFrage(ksHilfs), "Diese Hilfslinien in Baugrubenlinien umwandeln?");

    Linie(*GrLst, {0, 0}, {10, 0}, 0);
    Linie(*GrLst, {10, 0}, {10, 10}, 0);
    auto b = std::make_unique<TGrArc>();
    b->Init(TVector3(10, 10, 4), TVector3(5, 15, 4));
    b->Id = 0;
    GrLst->Insert(std::move(b));
    Linie(*GrLst, {5, 15}, {0, 10}, 0);
    Linie(*GrLst, {0, 10}, {0, 0}, 0);
    auto k = std::make_unique<TGrCircle>();
    k->Init(TVector3(50, 50, 3), 4);
    k->Id = 1;
    GrLst->Insert(std::move(k));
    auto a = std::make_unique<TGrArc>();
    a->Init(TVector3(80, 80, 4), TVector3(90, 90, 4));
    a->Id = 2;
    GrLst->Insert(std::move(a));

    // An earlier edit of the arc's pit line: its record leaves the stack with the freed line, so
    // that no undo reaches it.
    {
        TUndoRec r;
        r.SetzeMitglied(static_cast<TGraphicPnt*>(GrLst->Get(0)));
        r.Action = udEdit;
        r.Lst = GrLst.get();
        r.P = TVector3(1, 1, 1);
        UndoStack.Push(r);
    }
    const auto vorher = Szene();
    EXPECT_FALSE(KooWandle(ksGrube, 6));
    EXPECT_EQ(Szene(), vorher);

    ASSERT_TRUE(KooWandle(ksGrube, 2));
    EXPECT_EQ(GrLst->Count(), 2);
    ASSERT_EQ(HlLst->Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(HlLst->Get(i)->ClassName(), "THlLine");
    EXPECT_EQ(static_cast<THlLine*>(HlLst->Get(2))->P2, TVector3(5, 15, 4));
    EXPECT_TRUE(GrfState.Geaendert);
    EXPECT_EQ(UndoStack.Count(), 0);
    UndoSchritt();
    EXPECT_EQ(HlLst->Count(), 5);

    ASSERT_TRUE(KooWandle(ksGrube, 0));
    ASSERT_EQ(HlLst->Count(), 6);
    const auto* kreis = dynamic_cast<THlCircle*>(HlLst->Get(5));
    ASSERT_NE(kreis, nullptr);
    EXPECT_EQ(kreis->R, 4);
    EXPECT_EQ(kreis->P1, TVector3(50, 50, 3));

    // Back: the circle alone becomes a pit circle again.
    ASSERT_TRUE(KooWandle(ksHilfs, 5));
    EXPECT_EQ(HlLst->Count(), 5);
    ASSERT_EQ(GrLst->Count(), 2);
    EXPECT_EQ(GrLst->Get(1)->ClassName(), "TGrCircle");
}

TEST_F(GrKooLst, LayerGesetztUndZurueck)
{
    GrfOpt.Layer.fill(false);
    GrfOpt.Nummern.fill(false);
    GrfOpt.Nummern[lyKPnt] = true;
    const std::string L0 = LayerToStr(GrfOpt.Layer), N0 = LayerToStr(GrfOpt.Nummern);
    const TKooLayer alt = KooLayerSetzen(1);
    EXPECT_TRUE(GrfOpt.Layer[lyBauGr]);
    EXPECT_TRUE(GrfOpt.Layer[lyBrPnt]);
    EXPECT_FALSE(GrfOpt.Layer[lyInfoPnt]);
    EXPECT_FALSE(GrfOpt.Nummern[lyBrPnt]); // the well numbers as they were
    KooLayerZurueck(alt);
    EXPECT_EQ(LayerToStr(GrfOpt.Layer), L0);
    EXPECT_EQ(LayerToStr(GrfOpt.Nummern), N0);
}

// Wells at 10 m and 40 m from the point: Σ ln = 5,9915, mean 2,9957, equivalent radius 20,0000.
// A well 0,01 m away counts with the smallest distance of the options.
TEST_F(GrKooLst, LogarithmenVonHand)
{
    GrfOpt.WkdMinAbst = 0.25;
    DimPnt(0, 0);
    Brunnen(10, 0)->SetLabelStr("B1");
    Brunnen(0, 40)->SetLabelStr("B2");
    TKooTabelle T = KooLnTabelle(1, Breite6, 180);
    EXPECT_EQ(T.Kopf, (std::vector<std::string>{"  Nr", "xᵢ", " ln(xᵢ)"}));
    // Title, two wells, Σ, mean, equivalent radius; no separator after the last block.
    ASSERT_EQ(T.Zeilen.size(), 6u);
    EXPECT_EQ(Zeile(T, 0)[1], "Dp 1: (0,00 | 0,00)");
    EXPECT_EQ(Zeile(T, 1)[0], "B1");
    EXPECT_EQ(Trimmed(Zeile(T, 1)[1]), "10,00");
    EXPECT_EQ(Trimmed(Zeile(T, 1)[2]), "2,3026");
    EXPECT_EQ(Trimmed(Zeile(T, 2)[2]), "3,6889");
    EXPECT_EQ(Trimmed(Zeile(T, 3)[1]), "Σ");
    EXPECT_EQ(Trimmed(Zeile(T, 3)[2]), "5,9915");
    EXPECT_EQ(Trimmed(Zeile(T, 4)[1]), "1/2∙Σ ln(xᵢ)");
    EXPECT_EQ(Trimmed(Zeile(T, 4)[2]), "2,9957");
    EXPECT_EQ(Trimmed(Zeile(T, 5)[1]), "⇒ARe");
    EXPECT_EQ(Trimmed(Zeile(T, 5)[2]), "20,0000");
    // Padded to 175, 225 and 195 pixels.
    EXPECT_EQ(Breite6(Zeile(T, 3)[1]), 174);
    EXPECT_EQ(Breite6(Zeile(T, 4)[1]), 222);
    EXPECT_EQ(Breite6(Zeile(T, 5)[1]), 192);
    for (const auto& z : T.Zeilen)
        EXPECT_EQ(z.Idx, 0);

    // A second point 0,01 m from the first well: two blocks with a separator, (1 + 2 + 3) * 2 + 1
    // rows, i.e. points * (wells + 5) with the header and without the last separator.
    DimPnt(10.01, 0);
    T = KooLnTabelle(1, Breite6, 180);
    ASSERT_EQ(T.Zeilen.size() + 1, 2u * (2 + 5));
    EXPECT_EQ(T.Zeilen[6].Idx, -1);
    EXPECT_EQ(Trimmed(Zeile(T, 8)[1]), "0,25");
    EXPECT_EQ(Trimmed(Zeile(T, 8)[2]), FloatToStrFix(std::log(0.25), 4, false));

    // No wells: one empty row.
    BrLst->Clear();
    T = KooLnTabelle(1, Breite6, 180);
    ASSERT_EQ(T.Zeilen.size(), 1u);
}

TEST_F(GrKooLst, LogarithmenSpuelfilterVonEinsGezaehlt)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    BrLst->Insert(Strang({0, 0}, {4, 0}, 2));
    auto f = std::make_unique<TSpPnt>();
    f->Init(TVector3(9, 9, 7), "77");
    BrLst->Insert(std::move(f));
    DimPnt(0, 5);
    const TKooTabelle T = KooLnTabelle(3, {}, 180);
    const int n = BrLst->BrZ;
    ASSERT_EQ(T.Zeilen.size(), static_cast<std::size_t>(n + 4));
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(Zeile(T, static_cast<std::size_t>(i))[0], std::to_string(i));
    EXPECT_EQ(Zeile(T, static_cast<std::size_t>(n + 2))[1], "1/" + std::to_string(n) + "∙Σ ln(xᵢ)");
}

TEST_F(GrKooLst, DruckTitelUndSeiten)
{
    EXPECT_EQ(KooDruckTitel(ksDimPkt), "Koordinaten: Dimensionierungspunkte");
    EXPECT_EQ(KooDruckTitel(ksGrube), "Koordinaten: Baugrube");
    EXPECT_EQ(KooDruckTitel(ksLn), "Logarithmen der Entfernungen: Dimensionierungspunkte - Brunnen");
    EXPECT_TRUE(KooDruckSeiten(1).empty());

    Linie(*GrLst, {0, 0}, {1, 0}, 0);
    Brunnen(0, 0);
    DimPnt(5, 5);
    Punkt<TTextPnt>(*TxtLst, 1, 1, 0, "Hallo");
    EXPECT_EQ(KooDruckSeiten(1), (std::vector<int>{ksGrube, ksBrunnen, ksDimPkt, ksTexte, ksLn}));
    // Type 7 prints no wells, points or logarithms.
    EXPECT_EQ(KooDruckSeiten(7), (std::vector<int>{ksGrube, ksTexte}));

    // A slot project: pit, slots, control points, sections, auxiliary lines, texts; no logarithms.
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(0, 0, 3), TVector3(10, 0, 3), "1");
    BrLst->Insert(std::move(s));
    Punkt<TKPnt>(*KpLst, 0, 0, 0, "1");
    Linie(*HlLst, {0, 0}, {1, 1}, 0, false);
    EXPECT_EQ(KooDruckSeiten(4), (std::vector<int>{ksGrube, ksSchlitze, ksKontrPkt, ksHilfs, ksTexte}));
    EXPECT_FALSE(KooSeiteDruckbar(ksZeitPkt, 4));
}
