// The pre-dimensioning reports of wells and slots, the title page and the dispatch: the German
// texts, chapter numbers and number formats of the reports made from project files that store
// their results, failures inside a report, and projects with nothing defined.
#include "repTestHilfe.h"

#include "dnFileDnv.h"
#include "lexBasis.h"
#include "plPrompt.h"
#include "rep1.h"
#include "repMain.h"
#include "repVDim.h"

#include <filesystem>
#include <unistd.h>
#include <stdexcept>

namespace {

// Prints projects through the real dispatch and keeps what reaches the output. The pages are freed
// when a report ends, so the callback from SetUp copies their text and counts into the fields, and
// the tests compare those.
class TRepVDimTest : public TRepTest {
  protected:
    void SetUp() override
    {
        // The base class resets the global settings, so it has to run before this fixture puts its
        // own values in place.
        TRepTest::SetUp();
        // The print texts that the program ships, copied (reading may rewrite the file).
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep tests that run at the same time out of each other's
        // directory; whatever an earlier run left under the same name is removed before the copy.
        FTmp = std::filesystem::temp_directory_path() /
               ("drn_repvdim_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(FTmp);
        std::filesystem::create_directories(FTmp);
        // The slash belongs to the value, since file names are appended to it directly.
        const std::string dir = FTmp.string() + "/";
        std::filesystem::copy_file(std::string(DRN_TEST_DATA) + "/../../src/shell/ui/Druck_de.txt",
                                   dir + "Druck_de.txt");
        DruckTxtDir = dir;
        SetzeDruckTextDateien("de");
        // Text, Seiten and Bilder describe the last report that was output. Ausgaben goes on
        // counting across reports, so a test that expects "no output" after an earlier one sets it
        // to 0 first.
        SetRepAusgabe([this](TGdiPages& P, bool) {
            ++Ausgaben;
            Text = P.AlsText();
            Seiten = P.PageCount();
            Bilder = 0;
            for (const auto& s : P.Pages())
                for (const auto& op : s.Ops)
                    if (op.Art == TGdiOpArt::Bild) ++Bilder;
        });
        SetPrompt(&Prompt_);
        Cfg.Druck.mitTitelBlatt = false;
    }
    void TearDown() override
    {
        // The global pointer refers to a member of this fixture and must be gone before the
        // fixture is. The base class then drops the output callback, which holds this.
        SetPrompt(nullptr);
        std::filesystem::remove_all(FTmp);
        TRepTest::TearDown();
    }

    // Replaces the global project by a file from the test data. DruckInfo is filled after reading,
    // because it takes the file name and the project info from the project just loaded. The
    // function returns void because ASSERT_TRUE leaves it with a plain return.
    void Lade(const char* name)
    {
        const TDateiErgebnis e = LesePrjDatei(std::string(DRN_TEST_DATA) + "/dnp/" + name);
        ASSERT_TRUE(e.Ok()) << name;
        DruckInfo.SetValues(Prj.FN, Prj.getPrjInfo(), "");
    }
    std::vector<std::string> Bericht(int Modus)
    {
        // Clearing first makes a report without output return no lines instead of those of the
        // report before.
        Text.clear();
        DruckeVordimensionierung(Modus);
        EXPECT_EQ(RepPages, nullptr);
        return LinesOf(Text);
    }

    std::filesystem::path FTmp;
    // Collects the messages in Shown, so a test can demand that there were none or compare their
    // exact wording.
    TScriptedPrompt Prompt_;
    int Ausgaben = 0;
    int Seiten = 0;
    int Bilder = 0;
    std::string Text;
};

} // namespace

TEST_F(TRepVDimTest, LongWellReportChaptersFollowTheSwitchesAndTheAquifer)
{
    Lade("bericht_tiefbrunnen.dnp");
    auto l = Bericht(2);
    const std::vector<std::string> kapitel = {"1  Berechnungsgrundlagen",
                                              "1.1  Berechnungsverfahren",
                                              "1.2  Höhensystem",
                                              "2  Hydrogeologische Verhältnisse",
                                              "3  Absenkanlage",
                                              "4  Wasserandrang nach Dupuit/Thiem",
                                              "4.1  Bestimmung des Wasserandrangs",
                                              "5  Einzelbrunnennachweis"};
    EXPECT_EQ(Ueberschriften(l), kapitel) << Text;
    // An entry of the contents has a tab behind its number, a heading two spaces. The same chapter
    // can therefore be checked in both places without one being taken for the other.
    for (const char* z :
         {"1\tBerechnungsgrundlagen", "1.1\tBerechnungsverfahren", "1.2\tHöhensystem",
          "2\tHydrogeologische Verhältnisse", "3\tAbsenkanlage", "4\tWasserandrang nach Dupuit/Thiem",
          "4.1\tBestimmung des Wasserandrangs", "5\tEinzelbrunnennachweis"})
        EXPECT_TRUE(Enthaelt(l, z)) << z;
    EXPECT_FALSE(Enthaelt(l, "6\tGesamtwassermenge"));

    // [3] and [0]: drawdown at x and the total quantity as chapters 6 and 7.
    Prj.Opt.Drucke[3] = Prj.Opt.Drucke[0] = true;
    l = Bericht(2);
    EXPECT_TRUE(Enthaelt(l, "6\tAbsenkung in der Entfernung x"));
    EXPECT_TRUE(Enthaelt(l, "7\tGesamtwassermenge"));
    EXPECT_TRUE(Enthaelt(l, "6  Absenkung in der Entfernung x"));
    EXPECT_TRUE(Enthaelt(l, "7  Gesamtwassermenge"));
    EXPECT_TRUE(Enthaelt(l, "Gesamtwassermenge\tQGes\t=\t583200\tm³")) << Text; // 0,075 · 3600 · 24 · 90

    // Confined: the installation is a "Brunnenanlage", the chapter speaks of "Entspannung".
    Prj.GwL.GwT = 2;
    l = Bericht(2);
    EXPECT_TRUE(Enthaelt(l, "3  Brunnenanlage"));
    EXPECT_TRUE(Enthaelt(l, "6  Entspannung in der Entfernung x"));

    // Surcharges bring sub-chapter 4.1, its number is kept for the paragraphs that cite it.
    Prj.GwL.GwT = 1;
    // All switches off again, so chapters 6 and 7 from above disappear and number 6 is free for
    // the time chapter further down.
    Prj.Opt.Drucke = {};
    Prj.BauGr.zuLeP = 10;
    // The result with surcharge is set by hand to match the 10 %: 0,075 * 1,1 = 0,0825 m³/s.
    Prj.BauGr.QPlus = 0.0825;
    l = Bericht(2);
    EXPECT_TRUE(Enthaelt(l, "4.1\tZuschläge zum Wasserandrang"));
    EXPECT_TRUE(Enthaelt(l, "4.2\tBestimmung des Wasserandrangs"));
    EXPECT_EQ(RepZuschlagKapNr, "4.1");
    EXPECT_TRUE(Enthaelt(l, "Leerpumpen des Absenktrichters\tZ1\t=\t10,00\t%"));
    EXPECT_TRUE(Enthaelt(l, "Wasserandrang mit Zuschlägen\tQ⁺\t=\t0,082500\tm³/s"));

    // The time chapter with both sub-chapters.
    Prj.Opt.Drucke[6] = Prj.Opt.Drucke[7] = true;
    l = Bericht(2);
    EXPECT_TRUE(Enthaelt(l, "6\tRaumzeitliche Untersuchungen"));
    EXPECT_TRUE(Enthaelt(l, "6.1\tVorlaufzeit"));
    EXPECT_TRUE(Enthaelt(l, "6.2\tZeitabhängige Reichweite"));
}

TEST_F(TRepVDimTest, LongWellReportPrintsTheRowsOfTheProject)
{
    Lade("bericht_tiefbrunnen.dnp");
    const auto l = Bericht(2);
    // The print texts of the method, the rows of the installation, inflow and single well.
    EXPECT_NE(Text.find("Der Wasserandrang Q wird mit der Brunnenformel nach Dupuit/Thiem aus dem"),
              std::string::npos);
    // Enthaelt compares whole lines, so tabs and the blank before some numbers count. The single
    // well's figures hang together: q erf. = 0,075 / 6 wells = 0,0125, and Rq = 0,016 - 0,0125 =
    // 0,0035.
    for (const char* z : {
             "Die Absenkung erfolgt mit Tiefbrunnen\tn\t=\t6\tStück",
             "Brunneneintauchtiefe\tH\t=\t12,00\tm",
             "Die Brunnen sind\tunvollkommen",
             "Wirksamer Brunnendurchmesser\tdWir\t=\t0,60\tm",
             "Mittlerer Brunnenabstand\t2·b\t=\t10,50\tm",
             "Reichweite: Sichardt\tR\t=\t150,00\tm",
             "Wasserandrang\tQ\t=\t0,075000\tm³/s",
             "Zuschläge zum Wasserandrang wurden nicht festgelegt.",
             "Brunnenzahl\tn\t=\t6\tStück",
             "Erforderliches Fassungsvermögen\tq erf.\t=\t 0,012500\tm³/s",
             "Erforderliche Filterstrecke\th' erf.\t=\t2,34\tm",
             "Höhe des lokalen Absenktrichters\tsEB\t=\t0,80\tm",
             "Vorhandene Filterstrecke (H-s-sEB)\th' vhd.\t=\t5,68\tm",
             "Vorhandenes Fassungsvermögen\tq vhd.\t=\t 0,016000\tm³/s",
             "Reserve Filterstrecke\tRs\t=\t3,34\tm", // 5,68 - 2,34
             "Reserve Fassungsvermögen\tRq\t=\t 0,003500\tm³/s",
         })
        EXPECT_TRUE(Enthaelt(l, z)) << z << "\n" << Text;
    // The k-value was entered without a soil text: no sub-chapter on the k-values.
    EXPECT_FALSE(Enthaelt(l, "2.1\tAngaben zu den k-Werten"));

    // Without the print-text file the sub-chapter stands without text.
    std::filesystem::remove(DruckTxtFN);
    const auto ohne = Bericht(2);
    // The search uses the heading form with two spaces. It skips the contents, where 1.2 would
    // follow 1.1 in any case, and lands in the body of the report.
    const auto p = std::find(ohne.begin(), ohne.end(), "1.1  Berechnungsverfahren");
    ASSERT_NE(p, ohne.end());
    EXPECT_EQ(*(p + 1), "1.2  Höhensystem");
    // A missing text file is no error for the user: the report is still output, without a message.
    EXPECT_TRUE(Prompt_.Shown.empty());
}

TEST_F(TRepVDimTest, ShortWellReportHeadingsAndInflowBlocks)
{
    Lade("bericht_tiefbrunnen.dnp");
    auto l = Bericht(3);
    ASSERT_FALSE(l.empty());
    EXPECT_TRUE(Enthaelt(l, "Dimensionierung einer Grundwasserabsenkungsanlage"));
    std::vector<std::string> heads;
    // Only the headings that are present are collected, so one that is missing shows as a count
    // below five.
    for (const char* h : {"Vorbemerkung", "Grundwasserleiter", "Baugrube", "Bestimmung des Wasserandrangs",
                          "Einzelbrunnennachweis"})
        if (Enthaelt(l, h)) heads.push_back(h);
    EXPECT_EQ(heads.size(), 5u) << Text;
    // The short form of this report prints its headings without numbers, whereas the short graphic
    // report numbers them.
    EXPECT_TRUE(Ueberschriften(l).empty());
    EXPECT_TRUE(Enthaelt(l, "Zuschläge zum Wasserandrang wurden nicht festgelegt."));

    // Entered Q: the hint and Q only.
    Prj.BauGr.setInfo(TBauGr::infoQEing);
    l = Bericht(3);
    EXPECT_TRUE(Enthaelt(l, "Q wurde eingegeben, Zuschläge werden ignoriert."));
    EXPECT_TRUE(Enthaelt(l, "Wasserandrang\tQ\t=\t 0,075000\tm³/s"));
    // With an entered Q the surcharges are ignored, so the remark that none were chosen has to go
    // as well.
    EXPECT_FALSE(Enthaelt(l, "Zuschläge zum Wasserandrang wurden nicht festgelegt."));

    // R <= ARe: ln(R/ARe) and the hint.
    Prj.BauGr.clearInfo(TBauGr::infoQEing);
    // The radius now lies below the ARe of 16,5, which makes the logarithm negative. The mark for
    // an entered Q is cleared beforehand, as that case prints only its own hint and Q.
    Prj.BauGr.Rw = 12;
    l = Bericht(3);
    EXPECT_TRUE(Enthaelt(l, "Hinweis: Wegen R ≤ ARe ist eine Berechnung von Q nicht möglich."));
    EXPECT_TRUE(Enthaelt(l, "ln(R / ARe)\t=\t-0,32")) << Text; // ln(12 / 16,5)

    // Per hour, surcharges in the short block with the lump-sum suffix.
    Prj.BauGr.Rw = 150;
    Prj.Opt.qStd = true;
    Prj.BauGr.zuSpW = -5;
    Prj.BauGr.setInfo(TBauGr::infoZuSpW);
    // Matches the reduction of 5 %: 0,075 * 0,95 = 0,07125 m³/s. Printed per hour, the two flows
    // become 0,075 * 3600 = 270 and 0,07125 * 3600 = 256,5 m³/h.
    Prj.BauGr.QPlus = 0.07125;
    l = Bericht(3);
    EXPECT_TRUE(Enthaelt(l, "Zuschläge zum Wasserandrang"));
    EXPECT_TRUE(Enthaelt(l, "Reduktion durch Spundwände (pauschal)\tZ1\t=\t-5,00\t%"));
    EXPECT_TRUE(Enthaelt(l, "Wasserandrang ohne Zuschläge\tQ\t=\t270,00\tm³/h")) << Text;
    EXPECT_TRUE(Enthaelt(l, "Wasserandrang mit Zuschlägen\tQ⁺\t=\t256,50\tm³/h"));
}

TEST_F(TRepVDimTest, WellpointsVacuumAndSurchargeMethods)
{
    Lade("bericht_tiefbrunnen.dnp");
    // The installation type is held both in the options and in the installation's own data; the
    // tests change the two together so that they agree.
    Prj.Opt.BrT = Prj.BrAnl.BrT = 3;
    Prj.BrAnl.FilLen = 1.5;
    // Marks the spacing as entered. The row then carries "(Eingabe)" in its label, which it lacks
    // for the project as loaded.
    Prj.BrAnl.setInfo(TBrAnl::infoBrAbst);
    auto l = Bericht(2);
    EXPECT_TRUE(Enthaelt(l, "Die Absenkung erfolgt mit Spülfiltern\tn\t=\t6\tStück"));
    EXPECT_TRUE(Enthaelt(l, "Filterlänge\tFl\t=\t1,50\tm"));
    EXPECT_TRUE(Enthaelt(l, "Mittlerer Brunnenabstand (Eingabe)\t2·b\t=\t10,50\tm"));

    Prj.Opt.BrT = Prj.BrAnl.BrT = 2;
    Prj.BrAnl.pu = 0.6;
    Prj.BrAnl.QLuft = 120;
    Prj.BrAnl.qLuft1 = 20;
    Prj.BauGr.zuUnvk = 15;
    // The method of a surcharge appears in brackets behind its name: this choice gives
    // "(Forchheimer)", and zuVakArt = 1 gives "(Kovacs)".
    Prj.BrAnl.setUnvkArt(TBrAnl::infoUnvkForchheimer);
    Prj.BauGr.zuVak = 5;
    Prj.BauGr.zuVakArt = 1;
    Prj.BauGr.zuOGew = 20;
    Prj.BauGr.cGrGew = 3;
    Prj.BauGr.dGrGew = 40;
    l = Bericht(2);
    // Z1 to Z3 are counted over the surcharges in the order they are printed, open water before
    // vacuum, although the values were set the other way round. The two indented detail rows of
    // the open water take no number of their own.
    for (const char* z :
         {"angestrebter Unterdruck\tpU\t=\t0,60\tbar",
          "dafür erforderliches Pumpvolumen Luft (Gesamt)\tQL\t=\t120,00\tm³/h",
          "Unvollkommene Brunnen (Forchheimer)\tZ1\t=\t15,00\t%",
          "Offene Gewässer in Absenknähe\tZ2\t=\t20,00\t%", " - Abstand Baugrube-Gewässer\te\t=\t40,00\tm",
          " - Zuschlag berechnet mit dem Faktor\tc\t=\t3,00", "Vakuumzuschlag (Kovacs)\tZ3\t=\t5,00\t%"})
        EXPECT_TRUE(Enthaelt(l, z)) << z << "\n" << Text;
}

TEST_F(TRepVDimTest, SlotReportsRows)
{
    Lade("bericht_schlitze.dnp");
    // [6] and [7] are stored set: the slot reports have no time chapter.
    ASSERT_TRUE(Prj.Opt.Drucke[6] && Prj.Opt.Drucke[7]);
    auto l = Bericht(2);
    // Unlike the well report there is a chapter for the pit and none for the inflow. Surcharges
    // therefore appear under chapter 4, the installation, as the checks for 4.1 below show.
    const std::vector<std::string> kapitel = {"1  Berechnungsgrundlagen",
                                              "1.1  Berechnungsverfahren",
                                              "1.2  Höhensystem",
                                              "2  Hydrogeologische Verhältnisse",
                                              "3  Baugrube",
                                              "4  Absenkanlage",
                                              "5  Einzelschlitznachweis"};
    EXPECT_EQ(Ueberschriften(l), kapitel) << Text;
    EXPECT_EQ(Text.find("Raumzeitliche"), std::string::npos);
    EXPECT_NE(Text.find("nach Chapman"), std::string::npos);
    // The required filter length has no value here and prints as a dash. The reserve, which is the
    // difference of the two lengths, then has to be a dash too, although the existing length of
    // 3,20 m is known.
    for (const char* z :
         {"Die Absenkung erfolgt mit Sickerschlitzen\tn\t=\t4\tStück",
          "Mittlere Eintauchtiefe\tH\t=\t7,00\tm", "Mittlere Frästiefe\tHf\t=\t8,50\tm",
          "Die Schlitze sind\tunvollkommen", "Schlitzbreite\tb₁\t=\t0,30\tm",
          "Gesamtlänge der Schlitze\tLn\t=\t100,00\tm", "Zuströmung erfolgt\teinseitig",
          "Faktor für Zuströmung (Eingabe)\t=\t1,50", "Wasserstand im Schlitz über T\tt₀\t=\t2,50\tm",
          "Wasserandrang pro Meter, einseitiger Zufluss\tQ1\t=\t1.0 E-4\tm³/s",
          "Wasserandrang nach Chapman\tQ\t=\t 0,004000\tm³/s",
          "Vorhandene Filterstrecke\th' vhd.\t=\t3,20\tm", "Erforderliche Filterstrecke\th' erf.\t=\t-\tm",
          "Reserve Filterstrecke\t Ss\t=\t-\tm"})
        EXPECT_TRUE(Enthaelt(l, z)) << z << "\n" << Text;

    // The slot dialog's display unit does not change the printed flow; per hour as "##,####".
    Prj.SiAnl.QProMSec = false;
    EXPECT_TRUE(Enthaelt(Bericht(3), "Wasserandrang pro Meter, einseitiger Zufluss\tQ1\t=\t1.0 E-4\tm³/s"));
    Prj.Opt.qStd = true;
    // 1,0E-4 m³/s * 3600 = 0,36 m³/h, and the form with exponent gives way to four decimals.
    EXPECT_TRUE(Enthaelt(Bericht(3), "Wasserandrang pro Meter, einseitiger Zufluss\tQ1\t=\t 0,3600\tm³/h"))
        << Text;
    // Back to flows per second, which the rows with surcharge below expect.
    Prj.Opt.qStd = false;

    // A surcharge for partially penetrating slots: sub-chapter in the long, heading in the short.
    Prj.BauGr.zuUnvk = 20;
    // Matches the 20 %: 0,004 * 1,2 = 0,0048 m³/s.
    Prj.SiAnl.QPlus = 0.0048;
    l = Bericht(2);
    // The contents use the plural "Zuschläge" and the heading the singular "Zuschlag", so the two
    // checks differ in more than the tab.
    EXPECT_TRUE(Enthaelt(l, "4.1\tZuschläge zum Wasserandrang"));
    EXPECT_TRUE(Enthaelt(l, "4.1  Zuschlag zum Wasserandrang"));
    EXPECT_TRUE(Enthaelt(l, "für unvollkommene Schlitze (pauschal)\t=\t20,00\t%"));
    EXPECT_TRUE(Enthaelt(l, "Wasserandrang mit Zuschlägen\tQ⁺\t=\t 0,004800\tm³/s"));
    l = Bericht(3);
    EXPECT_TRUE(Enthaelt(l, "Zuschlag zum Wasserandrang"));
    EXPECT_TRUE(Enthaelt(l, "Einzelschlitznachweis"));

    // Fully penetrating: no surcharge, no sub-chapter; factor 1 one-sided: no factor row.
    Prj.SiAnl.hTa = 12;
    Prj.SiAnl.FaktZustr = 1;
    Prj.SiAnl.SiLen = cUndef;
    l = Bericht(2);
    // zuUnvk still holds 20 at this point. It is the depth of the slots that removes the
    // surcharge, not a missing value.
    EXPECT_FALSE(Enthaelt(l, "4.1\tZuschläge zum Wasserandrang"));
    EXPECT_EQ(Text.find("für unvollkommene Schlitze (pauschal)"), std::string::npos);
    EXPECT_EQ(Text.find("Faktor für Zuströmung"), std::string::npos);
    EXPECT_TRUE(Enthaelt(l, "Gesamtlänge der Schlitze\tLn\t=\t-\tm"));
}

TEST_F(TRepVDimTest, TitlePageAloneAndInsideAReport)
{
    Lade("bericht_tiefbrunnen.dnp");
    DruckeTitelblatt(false);
    EXPECT_EQ(Ausgaben, 1);
    EXPECT_EQ(RepPages, nullptr);
    EXPECT_EQ(Seiten, 1);
    EXPECT_EQ(Bilder, 1); // the program icon
    auto l = LinesOf(Text);
    for (const char* z :
         {"Dimensionierung einer Grundwasserabsenkungsanlage", "Bauvorhaben:\tNeubau Tiefgarage Marktplatz",
          "Baufeld Süd", "Bauherr:\tStadtwerke Musterstadt", "12345 Musterstadt", "Bauort:\tMusterstadt",
          "Aufsteller:\tErstellt mit Drenova 5.3", "www.ostrel-software.de"})
        EXPECT_TRUE(Enthaelt(l, z)) << z << "\n" << Text;
    // No client is stored in the file, so the row is left out entirely rather than printed empty;
    // it appears once Auftrag is filled below.
    EXPECT_EQ(Text.find("Auftraggeber"), std::string::npos);
    EXPECT_EQ(Text.find("Projekt"), std::string::npos); // no header

    Prj.Auftr.Auftrag = {"Ingenieurbüro Nord", "", "", ""};
    // A title given here takes the place of the standard one. Emptying it further down leaves the
    // long report to the standard title again.
    DruckInfo.repTitel = "Wasserhaltung Tiefgarage";
    DruckeTitelblatt(false);
    l = LinesOf(Text);
    EXPECT_TRUE(Enthaelt(l, "Auftraggeber:\tIngenieurbüro Nord"));
    EXPECT_TRUE(Enthaelt(l, "Wasserhaltung Tiefgarage"));

    // Inside the long report: the title page first, the report from the next page with header.
    Cfg.Druck.mitTitelBlatt = true;
    DruckInfo.repTitel = "";
    l = Bericht(2);
    EXPECT_EQ(Bilder, 1);
    ASSERT_GE(Seiten, 2);
    // Positions in the text stand for the order of the pages: title page, then the first header,
    // then the contents.
    const std::size_t titel = Text.find("Aufsteller:");
    const std::size_t inhalt = Text.find("Inhaltsverzeichnis");
    EXPECT_LT(titel, inhalt);
    EXPECT_LT(Text.find("Projekt"), inhalt);
    // find returns the first occurrence, so a "Projekt" behind the title page's rows proves that
    // the title page itself has no header.
    EXPECT_GT(Text.find("Projekt"), titel);
}

TEST_F(TRepVDimTest, AFailureInsideAReportRestoresDepthsAndPrintsNothing)
{
    Lade("bericht_tiefbrunnen.dnp");
    Prj.Opt.mitNN = true;
    // The copy holds the levels as depths, before any report turns them into heights. The checks
    // compare with it after the failure and again after a successful report.
    const TPrj vorher = Prj;
    // A failure while the levels are heights: the soil section picture throws.
    Prj.Opt.Drucke[5] = true;
    // The exception comes from the middle of the report, when the levels have already been
    // converted. That is the moment at which leaving early could keep heights in the project.
    SetRepSchnittBild([](std::uint8_t) { throw std::runtime_error("Bild kaputt"); });
    DruckeVordimensionierung(2);
    // A report that breaks off is not output, not even the pages finished so far.
    EXPECT_EQ(Ausgaben, 0);
    EXPECT_EQ(RepPages, nullptr);
    EXPECT_FALSE(HoehenInNN);
    EXPECT_DOUBLE_EQ(Prj.BrAnl.hTa, vorher.BrAnl.hTa);
    EXPECT_DOUBLE_EQ(Prj.GwL.TSt, vorher.GwL.TSt);
    EXPECT_DOUBLE_EQ(Prj.BauGr.hAbs, vorher.BauGr.hAbs);
    ASSERT_EQ(Prompt_.Shown.size(), 1u);
    // The exception's own text follows the general message on a new line. Exactly one message may
    // appear.
    EXPECT_EQ(Prompt_.Shown[0], "Error: Der Bericht konnte nicht erstellt werden.\nBild kaputt");

    // Without failure the levels are printed as heights and are depths again afterwards.
    SetRepSchnittBild(nullptr);
    const auto l = Bericht(3);
    EXPECT_EQ(Ausgaben, 1);
    EXPECT_FALSE(HoehenInNN);
    EXPECT_DOUBLE_EQ(Prj.BrAnl.hTa, vorher.BrAnl.hTa);
    EXPECT_TRUE(Enthaelt(l, "Brunnenunterkante\tH\t=\t-4,00\tm NHN")) << Text; // 10 - 2 - 12

    // The graphic report restores the depths after a failure too (its soil section throws
    // while the levels are heights).
    SetRepSchnittBild([](std::uint8_t) { throw std::runtime_error("Grafik kaputt"); });
    DruckeGrafikReport(2);
    // The hook is global and would make later reports fail as well, so it is taken out before the
    // checks.
    SetRepSchnittBild(nullptr);
    EXPECT_FALSE(HoehenInNN);
    EXPECT_DOUBLE_EQ(Prj.BrAnl.hTa, vorher.BrAnl.hTa);
    EXPECT_EQ(RepPages, nullptr);
}

TEST_F(TRepVDimTest, BadProjectsPrintDashesAndNeverCrash)
{
    // Every value undefined, for each installation type and both forms.
    for (int BrT : {1, 2, 3, 4, 7}) {
        // Each type starts from a fresh project, because the pass before has filled in titles,
        // notes and switches.
        Prj.Init();
        Prj.Opt.BrT = Prj.BrAnl.BrT = Prj.SiAnl.BrT = static_cast<std::uint8_t>(BrT);
        Prj.GwL.GwT = 1;
        // With every switch on, the optional chapters also have to cope with undefined values.
        Prj.Opt.Drucke.fill(true);
        Prj.Opt.Titel = std::string(200, 'T');
        DruckInfo.repTitel = std::string(200, 'X');
        Cfg.Druck.mitTitelBlatt = true;
        Prj.Notizen.assign(5000, "Notiz");
        for (int Modus : {2, 3}) {
            // Bericht is not used here, so counter and text are reset by hand; otherwise the type
            // without a report would show the output of the type before.
            Ausgaben = 0;
            Text.clear();
            DruckeVordimensionierung(Modus);
            EXPECT_EQ(RepPages, nullptr);
            // The streamed part is evaluated only when the check fails. Shown then has an entry,
            // so back() has something to return.
            EXPECT_TRUE(Prompt_.Shown.empty()) << BrT << " " << Modus << ": " << Prompt_.Shown.back();
            if (BrT == 7) {
                // No pre-dimensioning report for this type.
                EXPECT_EQ(Ausgaben, 0);
                continue;
            }
            EXPECT_EQ(Ausgaben, 1) << BrT << " " << Modus;
            // E308 and 1797 are what the largest double, about 1,797E308, leaves behind in
            // exponent or in plain form. Neither may stand where a dash belongs.
            EXPECT_EQ(Text.find("E308"), std::string::npos) << BrT << " " << Modus;
            EXPECT_EQ(Text.find("1797"), std::string::npos) << BrT << " " << Modus;
            EXPECT_NE(Text.find("Reserve Filterstrecke"), std::string::npos);
            if (Modus == 2) {
                // More than 50 pages for 5000 notes still allows almost 100 rows on a page, so the
                // limit does not depend on the exact layout.
                EXPECT_GT(Seiten, 50); // all 5000 note lines
            }
        }
        // Printing must leave the notes in the project untouched, for both forms.
        EXPECT_EQ(Prj.Notizen.size(), 5000u);
    }
}

TEST(RepMain, StoredReportChoice)
{
    struct Fall {
        const char* s;
        TReportWahl w;
    };
    // A part that is no number falls back on its own default, 1 in front and 0 behind: "x,2" gives
    // {1, 2} and "2,y" gives {2, 0}. A number outside its range discards the whole choice, so
    // "2,7" gives {1, 0} and not {2, 0}. The limit depends on the first part: 4 is accepted after
    // 1 but not after 2.
    for (const Fall& f : std::initializer_list<Fall>{{"1,0", {1, 0}},
                                                     {"1,4", {1, 4}},
                                                     {"2,1", {2, 1}},
                                                     {"2,3", {2, 3}},
                                                     {"1,3", {1, 3}},
                                                     {"", {1, 0}},
                                                     {"x,2", {1, 2}},
                                                     {"2,y", {2, 0}},
                                                     {"1,9", {1, 0}},
                                                     {"2,7", {1, 0}},
                                                     {"2,4", {1, 0}},
                                                     {"1,-1", {1, 0}},
                                                     {"3,0", {1, 0}},
                                                     {"1,99999999999999999999", {1, 0}}})
        EXPECT_EQ(LeseReportWahl(f.s), f.w) << f.s;
    EXPECT_EQ(ReportWahlStr({2, 3}), "2,3");
    // An invalid choice is written as an empty string, which the table above reads back as {1, 0}.
    EXPECT_EQ(ReportWahlStr({1, -1}), "");
}

TEST(RepMain, ReportSwitchesByInstallationType)
{
    // Tags 1..7 for the types 1, 3, 4 and 7.
    auto aktiv = [](int BrT) {
        std::string r;
        // One character per switch in the order of the table, so the position in the string is the
        // tag.
        for (const TDruckSchalter& s : cDruckSchalter)
            r += DruckSchalterAktiv(s, BrT) ? '1' : '0';
        return r;
    };
    EXPECT_EQ(aktiv(1), "1111111");
    EXPECT_EQ(aktiv(3), "1111111");
    // Slots lack tags 3, 6 and 7. The last two agree with the slot reports above, which print no
    // time chapter even when [6] and [7] are set.
    EXPECT_EQ(aktiv(4), "1101100");
    EXPECT_EQ(aktiv(7), "1100111");
}
