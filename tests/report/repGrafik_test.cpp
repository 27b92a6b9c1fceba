// The graphic reports of wells made from the plan view of a small project: chapters and table of
// contents in step, the texts and tables, the pictures, the short form, empty drawings, and
// failures that must leave the project as it was.
#include "repTestHilfe.h"

#include "cmMathe.h"
#include "dnMathe.h"
#include "dnFile0.h"
#include "dnFileDnv.h"
#include "grBasis.h"
#include "grObj.h"
#include "plPrompt.h"
#include "rep1.h"
#include "repBemessung.h"
#include "repBilder.h"
#include "repGrafik.h"
#include "repGrafikBericht.h"
#include "repSchnittlinien.h"
#include "repMain.h"
#include "tsGrafikProjekt.h"

#include <stdexcept>

namespace {

class TRepGrafikTest : public TRepTest {
  protected:
    void SetUp() override
    {
        TRepTest::SetUp();
        Cfg.Druck.printFN = false;
        Cfg.Druck.printTime = false;
        Cfg.Druck.mitTitelBlatt = false;
        Cfg.Druck.InFarbe = true;
        SetRepAusgabe([this](TGdiPages& P, bool) {
            ++Ausgaben;
            Text = P.AlsText();
            Bilder = 0;
            for (const auto& s : P.Pages())
                for (const auto& op : s.Ops)
                    if (op.Art == TGdiOpArt::Bild) ++Bilder;
        });
        SetPrompt(&Prompt_);
        ErzeugeGrafikProjekt();
    }
    void TearDown() override
    {
        SetPrompt(nullptr);
        TRepTest::TearDown();
    }
    std::vector<std::string> Bericht(int Modus)
    {
        Text.clear();
        Ausgaben = 0;
        DruckeGrafikReport(Modus);
        EXPECT_EQ(RepPages, nullptr);
        EXPECT_TRUE(Prompt_.Shown.empty()) << (Prompt_.Shown.empty() ? "" : Prompt_.Shown.back());
        return LinesOf(Text);
    }

    TScriptedPrompt Prompt_;
    int Ausgaben = 0;
    int Bilder = 0;
    std::string Text;
};

} // namespace

TEST_F(TRepGrafikTest, LongReportListsItsChaptersAsPrinted)
{
    const auto l = Bericht(2);
    ASSERT_EQ(Ausgaben, 1);
    // The table of contents and the headings agree in number, title and order.
    const std::vector<std::string> erwartet = {
        "1  Berechnungsgrundlagen",
        "1.1  Berechnungsverfahren",
        "1.2  Höhensystem",
        "2  Hydrogeologische Verhältnisse",
        "3  Absenkanlage",
        "4  Lageplan",
        "5  Bemessungswassermenge und Entnahmemenge",
        "5.1  Zuschläge zum Wasserandrang",
        "5.2  Dimensionierungspunkte",
        "5.3  Festlegungen für die Berechnung der Absenkung",
        "6  Absenkung in den Dimensionierungspunkten",
        "7  Darstellung des Absenktrichters im Beharrungszustand",
        "8  Absenkung entlang von Schnittlinien",
        "8.1  Absenkung entlang von Schnittlinie 1-1 im Beharrungszustand",
        "8.2  Absenkung entlang von Schnittlinie 2-2 im Beharrungszustand",
        "9  sEB und Brunnenleistung",
        "10  Wasserstand in den Brunnen",
        "11  Absenkung in den Kontrollpunkten",
        "12  Gesamtwassermenge",
        "13  Raumzeitliche Untersuchungen",
        "13.1  Zeitlicher Verlauf der Absenkung",
        "13.2  Vorlaufzeit",
        "13.3  Zeitabhängige Reichweite"};
    EXPECT_EQ(Ueberschriften(l), erwartet) << Text;
    std::vector<std::string> inhalt;
    for (const TKapitelRec& k : RepInhalt)
        inhalt.push_back(k.KapNr + "  " + k.Titel);
    for (const std::string& k : inhalt) {
        const bool gedruckt = Enthaelt(erwartet, k) || k == "7  Darstellung des Absenktrichters";
        EXPECT_TRUE(gedruckt) << k;
    }
    EXPECT_EQ(inhalt.size(), erwartet.size() - 2) << "the section lines' titles are not listed";

    for (const char* t : {"Lage der Brunnen", "Lage der Dimensionierungspunkte", "Lage der Schnittlinien",
                          "Lage der Kontrollpunkte", "Lage der zeitabhängig berechneten Punkte"})
        EXPECT_TRUE(Enthaelt(l, t)) << t;
    auto beginnt = [&](const std::string& a) {
        return std::any_of(l.begin(), l.end(), [&](const std::string& z) { return z.rfind(a, 0) == 0; });
    };
    for (const char* t :
         {"Bemessungsabsenkung\tsBem\t=\t5,50\tm", "Ersatzradius der Baugrube (Maximaler Wert)\tARe\t=",
          "Bemessungswassermenge (Maximaler Wert)\tQBem", "Brunneneintauchtiefe\tH\t=\t12,00\tm",
          "Entnahmemenge\tQEnt", "Erforderliche Brunnenleistung = QEnt / 8", "Lokale Absenkung\tsEB",
          "Baugrubeneckpunkte", "Einheitliche Absenktiefe\ts\t=\t5,50\tm", "Die Brunnen sind\tunvollkommen"})
        EXPECT_TRUE(beginnt(t)) << t << "\n" << Text;
    // One picture per picture call: the soil section, the plan, the points, the map, the position
    // of the section lines and each line, the control and the time points.
    EXPECT_EQ(Bilder, 9);
    // Time table: the two points' columns.
    EXPECT_TRUE(beginnt("dVrl\tP1\tP2")) << Text;

    // Values worked by hand. Sichardt: R = 3000 s sqrt(k) = 3000 * 5.5 * 0.01 = 165 m. At each
    // corner Q = pi k (2 H - s) s / ln(R / ARe) with H 12 (the wells), s 5.5; Q+ = 1.1 Q.
    const double ARe = DpLst->AReBem;
    const double Q = 3.14159265358979 * 1e-4 * (24 - 5.5) * 5.5 / std::log(165 / ARe);
    EXPECT_NEAR(DpLst->QBem, 1.1 * Q, 1e-12);
    EXPECT_TRUE(beginnt("Bemessungsreichweite nach Sichardt\tR\t=\t165,00\tm"));
    EXPECT_TRUE(beginnt("Bemessungswassermenge (Maximaler Wert)\tQBem\t=\t" +
                        FloatToStrDec(1.1 * Q * 3600, 2) + "\tm³/h"));
    // sEB of the free aquifer: b = 12 - 5.5, q = QBem / 8, 2b = 20 (the closed chain / 8),
    // sEB = b - sqrt(b² - cSeb q ln(2b / d) / (pi k)) with cSeb 0.1, d 0.3.
    const double q = DpLst->QBem / 8;
    const double sEB = 6.5 - std::sqrt(6.5 * 6.5 - 0.1 * q * std::log(20 / 0.3) / (3.14159265358979 * 1e-4));
    const double hVhd = 6.5 - sEB;
    EXPECT_TRUE(beginnt("Lokale Absenkung\tsEB\t=\t" + FloatToStrDec(sEB, 2) + "\tm")) << sEB;
    EXPECT_TRUE(beginnt("Vorhandene Filterstrecke\th' vhd.\t=\t" + FloatToStrDec(hVhd, 2) + "\tm"));
    EXPECT_TRUE(beginnt("Erforderliche Filterstrecke\th' erf.\t=\t" +
                        FloatToStrDec(15 * q / (3.14159265358979 * 0.3 * 0.01), 2) + "\tm"));
    EXPECT_TRUE(beginnt("Vorhandene Brunnenleistung\tq vhd.\t=\t" +
                        FloatToStrDec(3.14159265358979 * 0.3 * hVhd * 0.01 / 15 * 3600, 2) + "\tm³/h"));
    // The filter table of the first well: h' erf, h' vhd = depth - drawdown, their difference.
    const TBrPnt* b = BrLst->GetBrPnt(0);
    const double erf = RoundToDec(b->FilErf, 2), vhd = RoundToDec(12 - b->Absenk, 2);
    EXPECT_TRUE(beginnt("1\t      -5,00\t      -5,00\t" + FloatToStrDec(erf, 2) + "\t" +
                        FloatToStrDec(vhd, 2) + "\t" + FloatToStrDec(RoundToDec(vhd - erf, 2), 2)))
        << Text;
}

TEST_F(TRepGrafikTest, ShortReportNumbersItsHeadingsWithoutContents)
{
    const auto l = Bericht(3);
    ASSERT_EQ(Ausgaben, 1);
    EXPECT_FALSE(Enthaelt(l, "Inhaltsverzeichnis"));
    EXPECT_TRUE(Enthaelt(l, "Vorbemerkung"));
    const auto u = Ueberschriften(l);
    ASSERT_FALSE(u.empty());
    EXPECT_EQ(u.front(), "1  Hydrogeologische Verhältnisse");
    EXPECT_TRUE(Enthaelt(u, "2  Absenkanlage"));
    EXPECT_TRUE(Enthaelt(u, "3  Lageplan"));
}

TEST_F(TRepGrafikTest, EmptyDrawingAndNoWells)
{
    // No well: the water levels say so, and the chapter of sEB is neither listed nor printed.
    BrLst->Clear();
    auto l = Bericht(2);
    EXPECT_FALSE(Enthaelt(Ueberschriften(l), "9  sEB und Brunnenleistung"));
    for (const TKapitelRec& k : RepInhalt)
        EXPECT_NE(k.Titel, "sEB und Brunnenleistung");
    EXPECT_TRUE(Enthaelt(l, "Brunnen wurden nicht erstellt."));
    // Without wells no drawdown can be computed: no points' results, the map without legend.
    EXPECT_FALSE(Text.find("Absenkung in den Dimensionierungspunkten") != std::string::npos);
    EXPECT_EQ(Text.find("Linie\tAbsenkung"), std::string::npos);

    // An empty drawing ends after its note.
    LoescheGrafik();
    l = Bericht(2);
    ASSERT_FALSE(l.empty());
    // The last row before the footer of the last page.
    std::size_t i = l.size();
    while (i > 0 && (l[i - 1].empty() || l[i - 1][0] == '\t'))
        --i;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(l[i - 1], "Ein Lageplan wurde nicht erstellt.") << Text;
    EXPECT_EQ(Ueberschriften(l).back(), "3  Absenkanlage");
}

TEST_F(TRepGrafikTest, AFailureAfterTheLevelsBecameHeightsChangesNothing)
{
    Prj.Opt.mitNN = true;
    DruckeGrafikReport(2);
    Prompt_.Shown.clear();
    const TPrj vorher = Prj;
    const std::string grafik = GrafikText();
    const TKooInfo koo = KooInfo;
    SetRepSchnittBild([](std::uint8_t) { throw std::runtime_error("Bild kaputt"); });
    Ausgaben = 0;
    DruckeGrafikReport(2);
    SetRepSchnittBild(nullptr);
    EXPECT_EQ(Ausgaben, 0);
    EXPECT_EQ(RepPages, nullptr);
    EXPECT_FALSE(HoehenInNN);
    EXPECT_DOUBLE_EQ(Prj.BrAnl.hTa, vorher.BrAnl.hTa);
    EXPECT_DOUBLE_EQ(Prj.GwL.TSt, vorher.GwL.TSt);
    EXPECT_EQ(GrafikText(), grafik);
    EXPECT_TRUE(KooInfo.Felder() == koo.Felder()) << "the stored plan window";
    ASSERT_EQ(Prompt_.Shown.size(), 1u);
    EXPECT_EQ(Prompt_.Shown[0], "Error: Der Bericht konnte nicht erstellt werden.\nBild kaputt");
    // A finished report leaves the plan view's sections as they were, too.
    Prompt_.Shown.clear();
    DruckeGrafikReport(2);
    EXPECT_EQ(Ausgaben, 1);
    EXPECT_EQ(GrafikText(), grafik);
}

TEST_F(TRepGrafikTest, TitlesOfSectionLinesAndNamesOfTimePoints)
{
    struct TFall {
        int BrT;
        bool zeitlich, std;
        double Start, Ende, Delta;
        int Nr;
        const char* Titel;
    };
    const TFall faelle[] = {
        {1, false, false, 0, 0, 0, 1, "Absenkung entlang von Schnittlinie 2-2 im Beharrungszustand"},
        {4, false, false, 0, 0, 0, 0, "Absenkung entlang von Schnittlinie 1-1"},
        {1, true, false, 1, 10, 2, 0,
         "Absenkung entlang von Schnittlinie 1-1 von 1,00 bis 10,00 mit Δd=2,00"},
        {1, true, true, 1, 2, 0.5, 0,
         "Absenkung entlang von Schnittlinie 1-1 von 24,00 bis 48,00 mit Δh=12,00"},
        {1, true, true, 2, 2, 1, 1, "Absenkung entlang von Schnittlinie 2-2: Zeit = 48 h"},
        {1, true, false, 2.5, 2.5, 1, 0, "Absenkung entlang von Schnittlinie 1-1: Zeit = 2,50 d"},
    };
    for (const TFall& f : faelle) {
        Prj.Opt.BrT = static_cast<std::uint8_t>(f.BrT);
        Prj.Opt.tInStd = f.std;
        SlLst->SlZeitlich = f.zeitlich;
        SlLst->StartTag = f.Start;
        SlLst->EndTag = f.Ende;
        SlLst->DeltaTag = f.Delta;
        EXPECT_EQ(SlTitel(f.Nr), f.Titel);
    }
    Prj.GwL.GwT = 2;
    Prj.Opt.tInStd = false;
    SlLst->SlZeitlich = true;
    SlLst->StartTag = 1;
    SlLst->EndTag = 3;
    EXPECT_EQ(SlTitel(0), "Entspannung entlang von Schnittlinie 1-1 von 1,00 bis  3,00 mit Δd=1,00");
    EXPECT_EQ(AbsTxt(2, 1), "Entspannung");
    EXPECT_EQ(AbsTxt(3, 3), "Entsp.");
    EXPECT_EQ(AbsTxt(1, 3), "Abs.");

    const char* namen[][2] = {{"3", "P3"}, {"B1", "B1"}, {"", "P4"}};
    for (const auto& n : namen) {
        TZPnt p;
        p.SetLabelStr(n[0]);
        EXPECT_EQ(ZPunktName(p, 3), n[1]);
    }
}

TEST_F(TRepGrafikTest, TheMapsDayNamesTheChaptersAndNineTimePointsMakeTwoBlocks)
{
    Wk2DOpt.WkBeharr = false;
    Wk2DOpt.WkTag = 3;
    for (int i = 0; i < 7; ++i) {
        auto z = std::make_unique<TZPnt>();
        z->Init(TVector3(-40 + 10 * i, 40, 0), i == 6 ? "" : "Z" + std::to_string(i));
        ZpLst->Insert(std::move(z));
    }
    auto l = Bericht(2);
    const auto u = Ueberschriften(l);
    EXPECT_TRUE(Enthaelt(u, "11  Absenkung in den Kontrollpunkten Tag = 3")) << Text;
    EXPECT_TRUE(Enthaelt(u, "6  Absenkung in den Dimensionierungspunkten Tag = 3"));
    EXPECT_TRUE(Enthaelt(u, "7  Darstellung des Absenktrichters d=3"));
    // Nine points: a block of seven, then one of two.
    EXPECT_TRUE(Enthaelt(l, "dVrl\tP1\tP2\tZ0\tZ1\tZ2\tZ3\tZ4")) << Text;
    EXPECT_TRUE(Enthaelt(l, "dVrl\tZ5\tP9")) << Text;

    Wk2DOpt.WkTag = 2.5;
    l = Bericht(3);
    EXPECT_TRUE(Enthaelt(Ueberschriften(l), "10  Absenkung in den Kontrollpunkten Tag = 2,50")) << Text;
}

TEST_F(TRepGrafikTest, LegendOfFiveRangesAndTheSurchargeTexts)
{
    WkRLst.InitLst(5);
    for (int i = 0; i < 5; ++i)
        WkRLst.SetRange(i, 5 - i);
    GrfState.AbsBerechenbar = true;
    repBeginDoc(true);
    DruckeWkLegende();
    auto z = AlleZeilen();
    std::vector<std::string> legende;
    for (const auto& r : z)
        if (r.rfind("Linie", 0) == 0 || (!r.empty() && std::isdigit(static_cast<unsigned char>(r[0]))))
            legende.push_back(r);
    EXPECT_EQ(legende, (std::vector<std::string>{"Linie|Absenkung|Linie|Absenkung", "1|1,00|2|2,00",
                                                 "3|3,00|4|4,00", "5|5,00"}));
    RepPages.reset();

    // Only the surcharge for imperfect wells chosen: no surcharge for the drawdown, and the note.
    Prj.BauGr.zuUnvk = 20;
    DpLst->ZuschlagInfo = TDpLst::zuUnvk;
    repBeginDoc(true);
    DruckeWassermengen();
    z = AlleZeilen();
    auto pos = [&](const std::string& t) { return std::find(z.begin(), z.end(), t) - z.begin(); };
    const auto a = pos("Es wurde kein Zuschlag für die Berechnung der Absenkung ausgewählt.");
    ASSERT_LT(a, static_cast<long>(z.size())) << testing::PrintToString(z);
    EXPECT_EQ(pos("Der Zuschlag für unvollk. Brunnen wird bei der Berechnung der Absenkung nicht angesetzt."),
              a + 1);
    RepPages.reset();

    // Weyrauch: ln(R/ARe) of 0.5 gives the hint, of 1.5 it does not.
    DpLst->mitWeyrauch = true;
    DpLst->RwBemArt = 4;
    DpLst->RwEing = 100;
    for (const auto& [ARe, mit] :
         {std::pair{100 / std::exp(0.5), true}, std::pair{100 / std::exp(1.5), false}}) {
        DpLst->AReBem = ARe;
        repBeginDoc(true);
        DruckeWassermengen();
        z = AlleZeilen();
        EXPECT_EQ(Enthaelt(z, "Der Wasserandrang wird nach Weyrauch berechnet."), mit) << ARe;
        RepPages.reset();
    }
}

TEST_F(TRepGrafikTest, SlotReportTablesSumTheSurchargedFlows)
{
    // Three partially penetrating slots at one depth in a confined aquifer, the surcharge for
    // imperfect slots 10 %; the third slot in a group of its own.
    ASSERT_TRUE(LesePrjDatei(std::string(DRN_TEST_DATA) + "/dnp/sickerschlitze_gespannt.dnp").Ok());
    ASSERT_EQ(Prj.Opt.BrT, 4);
    ASSERT_EQ(BrLst->Count(), 3);
    Prj.BauGr.zuUnvk = 10;
    BrLst->GetSiSchl(2)->Id = 7;
    const auto l = Bericht(2);
    ASSERT_EQ(Ausgaben, 1);
    // Chapters and contents agree.
    const auto u = Ueberschriften(l);
    for (const TKapitelRec& k : RepInhalt) {
        if (k.Titel == "Angaben zu den k-Werten") continue; // the aquifer's own heading
        const std::string titel =
            k.Titel == "Zuschläge zum Wasserandrang" ? "Zuschlag zum Wasserandrang" : k.Titel;
        EXPECT_TRUE(Enthaelt(u, k.KapNr + "  " + titel)) << k.KapNr << " " << k.Titel << "\n" << Text;
    }
    EXPECT_TRUE(Enthaelt(u, "5  Wasserandrang")) << Text;
    // The position table: no depth column for equal depths.
    EXPECT_TRUE(Enthaelt(l, "Nr\tx1\ty1\tx2\ty2\tLänge")) << Text;
    // The inflow table: each Q+ is Q x 1.1, the sum row holds the sum of Q+.
    const auto q = std::find(l.begin(), l.end(), "Nr\tQ\tQ⁺");
    ASSERT_NE(q, l.end()) << Text;
    double summe = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string& z = *(q + 2 + i);
        const auto t1 = z.find('\t'), t2 = z.find('\t', t1 + 1);
        const double Q = StrToFloat(Trim(z.substr(t1 + 1, t2 - t1 - 1)));
        const double QPlus = StrToFloat(Trim(z.substr(t2 + 1)));
        EXPECT_NEAR(QPlus, Q * 1.1, 0.011) << z;
        EXPECT_NEAR(QPlus, ProStunde(BrLst->GetSiSchl(i)->Q) * 1.1, 0.006) << z;
        summe += ProStunde(BrLst->GetSiSchl(i)->Q) * 1.1;
    }
    const std::string& s = *(q + 5);
    ASSERT_EQ(s.rfind("Summe\t", 0), 0u) << s;
    EXPECT_NEAR(StrToFloat(Trim(s.substr(s.rfind('\t') + 1))), summe, 0.006) << s;

    // A failure after the levels became heights: depths again, the plan view as it was.
    Prj.Opt.mitNN = true;
    Prj.Opt.Drucke[5] = true;
    const TPrj vorher = Prj;
    const std::string grafik = GrafikText();
    SetRepSchnittBild([](std::uint8_t) { throw std::runtime_error("Bild kaputt"); });
    Ausgaben = 0;
    DruckeGrafikReport(3);
    SetRepSchnittBild(nullptr);
    EXPECT_EQ(Ausgaben, 0);
    EXPECT_FALSE(HoehenInNN);
    EXPECT_DOUBLE_EQ(Prj.SiAnl.hTa, vorher.SiAnl.hTa);
    EXPECT_DOUBLE_EQ(Prj.GwL.TSt, vorher.GwL.TSt);
    EXPECT_EQ(GrafikText(), grafik);
    EXPECT_EQ(Prompt_.Shown.size(), 1u);
    Prompt_.Shown.clear();
}

TEST_F(TRepGrafikTest, SlotGroupsAreSeparatedInThePositionTable)
{
    ASSERT_TRUE(LesePrjDatei(std::string(DRN_TEST_DATA) + "/dnp/sickerschlitze_gespannt.dnp").Ok());
    BrLst->GetSiSchl(2)->Id = 7;
    repBeginDoc(true);
    DruckeSchlitzListe();
    const TGdiSeite& s = RepPages->Pages().back();
    const TGdiOp* z1 = FindeText(s, "1");
    const TGdiOp* z2 = FindeText(s, "2");
    const TGdiOp* z3 = FindeText(s, "3");
    ASSERT_TRUE(z1 && z2 && z3);
    EXPECT_GT(z3->Y - z2->Y, 1.5 * (z2->Y - z1->Y)) << "a blank line before the slot of the other group";
    EXPECT_EQ(FindeText(s, "Tiefe"), nullptr);
    RepPages.reset();

    // Slots at different depths: the depth column.
    BrLst->GetSiSchl(1)->P1.z = BrLst->GetSiSchl(1)->P2.z = 8;
    repBeginDoc(true);
    DruckeSchlitzListe();
    EXPECT_NE(FindeText(RepPages->Pages().back(), "Tiefe"), nullptr);
}

TEST_F(TRepGrafikTest, BadInputNeverCrashesAndPrintsDashes)
{
    // Never opened in the graphic window and no file: a window of 2000 x 1000 pixels.
    KooInfo.kooW = KooInfo.kooH = -1;
    {
        TBerichtGrafik g;
        EXPECT_EQ(KooSys->Width(), 2000);
        EXPECT_EQ(KooSys->Height(), 1000);
    }
    EXPECT_EQ(KooInfo.kooW, -1);

    // Empty lists in every combination of wells, dimensioning, control and time points and
    // section lines, undefined design values, a section line of length 0, 32 ranges and a time
    // series of 200 steps; small pictures keep the many reports quick.
    for (int maske = 0; maske < 32; ++maske) {
        ErzeugeGrafikProjekt();
        KooInfo.kooW = 300;
        KooInfo.kooH = 200;
        auto s = std::make_unique<TSlLine>();
        s->Init(TVector3(5, 5, 0), TVector3(5, 5, 0));
        s->ErzeugeKPnts(10);
        s->ZeigeKPnts = true;
        SlLst->Add(std::move(s));
        WkRLst.InitLst(32);
        ZpLst->EndTag = 1000;
        if (maske & 1) BrLst->Clear();
        if (maske & 2) DpLst->Clear();
        if (maske & 4) KpLst->Clear();
        if (maske & 8) ZpLst->Clear();
        if (maske & 16) SlLst->Clear();
        DpLst->QBem = DpLst->AbsBem = DpLst->AReBem = DpLst->RwBem = cUndef;
        Prompt_.Shown.clear();
        const auto l = Bericht(maske % 2 ? 3 : 2);
        EXPECT_EQ(Ausgaben, 1) << maske;
        EXPECT_FALSE(l.empty()) << maske;
        if (maske == 2) {
            EXPECT_TRUE(Enthaelt(l, "Bemessungsabsenkung\tsBem\t=\t-\tm")) << Text;
        }
    }
}
