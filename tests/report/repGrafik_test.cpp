// The graphic reports of wells made from the plan view of a small project: chapters and table of
// contents in step, the texts and tables, the pictures, the short form, empty drawings, and
// failures that must leave the project as it was.
#include "repTestHilfe.h"

#include "cmMathe.h"
#include "dnFile0.h"
#include "dnFileDnv.h"
#include "grBasis.h"
#include "grObj.h"
#include "plPrompt.h"
#include "rep1.h"
#include "repGrafikBericht.h"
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
    ASSERT_EQ(Prompt_.Shown.size(), 1u);
    EXPECT_EQ(Prompt_.Shown[0], "Error: Der Bericht konnte nicht erstellt werden.\nBild kaputt");
    // A finished report leaves the plan view's sections as they were, too.
    Prompt_.Shown.clear();
    DruckeGrafikReport(2);
    EXPECT_EQ(Ausgaben, 1);
    EXPECT_EQ(GrafikText(), grafik);
}
