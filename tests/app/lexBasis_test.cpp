// Print-text files: names per language, sections without comments, the one-time rewrite of a
// Windows-1252 file as UTF-8, the standard preliminary remarks, and files that are missing,
// empty, binary or in the wrong encoding.
#include "lexBasis.h"
#include "tsGlobale.h"

#include "../lib/cmTestHilfe.h"
#include "cmAnsi.h"
#include "dnTypes.h"
#include "plPrompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TLines = std::vector<std::string>;

TLines LinesOf(const TLineList& l)
{
    return {l.begin(), l.end()};
}

// Lines joined with CR LF, each line ended.
std::string Crlf(const TLines& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += l + "\r\n";
    return s;
}

const fs::path cFixtures = fs::path(DRN_TEST_DATA) / "drucktext";

// A print-text folder of its own per test, with the fixtures copied in (the reader rewrites
// Windows-1252 files).
class LexBasis : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ResetAlleGlobale();
        Dir = fs::temp_directory_path() / ("drn_lex_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        for (const char* f : {"Druck_de.txt", "Druck_en.txt"})
            fs::copy_file(cFixtures / f, Dir / f);
        DruckTxtDir = Dir.string() + "/";
    }
    void TearDown() override
    {
        fs::remove_all(Dir);
        ResetAlleGlobale();
    }
    // Uses a file of the given bytes as the print-text file.
    void Datei(const std::string& bytes)
    {
        WriteBytes(Dir / "Druck_xx.txt", bytes);
        SetzeDruckTextDateien("xx");
    }
    fs::path Dir;
};

const TLines cGrundlagenVDim = {
    "Die Vordimensionierung der Grundwasserabsenkung erfolgt nach den bewährten Näherungsverfahren.",
    "Der Zufluss zur Baugrube wird aus der Ersatzbrunnenformel nach Dupuit/Thiem ermittelt;",
    "die Reichweite R nach Sichardt bzw. Kussakin.",
    "Zuschläge für Spundwände und Oberflächenwasser werden prozentual berücksichtigt.",
    "Maßgebend ist die Absenkung in Baugrubenmitte (Größe „s“, Einheit m).",
    "",
};

const TLines cVorbemerkungDe = {
    "Die nachfolgende Berechnung dient der Vordimensionierung einer Grundwasserabsenkung.",
    "Grundlage sind die Angaben des Baugrundgutachtens.",
    "// Dieser Satz gehört zum Text.",
    "[Hinweis]",
    "Die Ergebnisse sind vor Ausführung durch einen Pumpversuch zu überprüfen.",
};

} // namespace

TEST_F(LexBasis, FileNamesPerLanguage)
{
    SetzeDruckTextDateien("en");
    EXPECT_EQ(DruckTxtFN, DruckTxtDir + "Druck_en.txt");
    EXPECT_EQ(DruckTxtDeFN, DruckTxtDir + "Druck_de_en.txt");
    SetzeDruckTextDateien("de");
    EXPECT_EQ(DruckTxtFN, DruckTxtDir + "Druck_de.txt");
    EXPECT_EQ(DruckTxtDeFN, "");
}

TEST_F(LexBasis, Windows1252FileIsReadAndRewrittenOnceAsUtf8)
{
    SetzeDruckTextDateien("de");
    const std::string original = ReadBytes(DruckTxtFN);
    ASSERT_FALSE(HasUtf8Bom(original));

    TLineList lst{"alt"};
    ASSERT_TRUE(LeseDruckText("tbGrundlagenVDim", lst));
    // Both comment lines in a row are gone; the ";" inside a line stays.
    EXPECT_EQ(LinesOf(lst), cGrundlagenVDim);

    // The rewrite holds the same text, byte for byte, as UTF-8 behind a byte-order mark.
    const std::string umgeschrieben = ReadBytes(DruckTxtFN);
    EXPECT_EQ(umgeschrieben, std::string(cUtf8Bom) + AnsiToUtf8(original));

    // Read again from the UTF-8 file: the same lines, and the file stays as it is.
    TLineList again;
    ASSERT_TRUE(LeseDruckText("tbGrundlagenVDim", again));
    EXPECT_EQ(LinesOf(again), cGrundlagenVDim);
    EXPECT_EQ(ReadBytes(DruckTxtFN), umgeschrieben);
}

TEST_F(LexBasis, SectionsOfBothLanguages)
{
    const struct {
        const char* Kuerzel;
        const char* Abschnitt;
        TLines Erwartet;
    } cases[] = {
        {"de", "tbDimensionierungGrf", {"Die Brunnenanordnung wurde graphisch festgelegt.", ""}},
        {"de",
         "siGrundlagen",
         {"Die Bemessung der Sickerschlitze erfolgt nach Chapman bzw. Barron.",
          "Kosten je Schlitz: ca. 1.200 € (Schätzwert).", ""}},
        {"de",
         "TBKONTROLLPUNKTEGRF",
         {"In den Kontrollpunkten wird die Absenkung nur angezeigt, nicht geprüft.", ""}},
        {"en", "tbZeitpunkteGrf", {"The drawdown in the time points is computed for the given time t.", ""}},
        {"en",
         "siGrundlagen",
         {"Infiltration slots are designed after Chapman or Barron (Ø, width; cost ≈ 1,200 €).", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Kuerzel) + " " + c.Abschnitt);
        SetzeDruckTextDateien(c.Kuerzel);
        TLineList lst;
        ASSERT_TRUE(LeseDruckText(c.Abschnitt, lst));
        EXPECT_EQ(LinesOf(lst), c.Erwartet);
    }
    // Every report section of both files is there and free of comments.
    for (const char* k : {"de", "en"}) {
        SetzeDruckTextDateien(k);
        for (std::size_t i = 0; i < 7; ++i) {
            SCOPED_TRACE(std::string(k) + " " + DruckTextAbschnitte[i]);
            TLineList lst;
            ASSERT_TRUE(LeseDruckText(DruckTextAbschnitte[i], lst));
            ASSERT_FALSE(lst.Empty());
            for (const std::string& l : lst)
                EXPECT_FALSE(l.starts_with(";") || l.starts_with("//")) << l;
        }
    }
}

TEST_F(LexBasis, Utf8FileWithBomIsNotRewritten)
{
    SetzeDruckTextDateien("en");
    const std::string original = ReadBytes(DruckTxtFN);
    TLineList lst;
    ASSERT_TRUE(LeseDruckText("tbGrundlagenVDim", lst));
    EXPECT_EQ(
        LinesOf(lst),
        (TLines{"The pre-dimensioning of the groundwater lowering uses the established approximations.",
                "The inflow to the pit follows from the equivalent-well formula after Dupuit/Thiem.", ""}));
    EXPECT_EQ(ReadBytes(DruckTxtFN), original);
}

TEST_F(LexBasis, MissingFileSectionOrNameAndEmptyFiles)
{
    // Missing file: false, the list as it was.
    SetzeDruckTextDateien("fr");
    TLineList lst{"bleibt"};
    EXPECT_FALSE(LeseDruckText("siGrundlagen", lst));
    EXPECT_EQ(LinesOf(lst), TLines{"bleibt"});

    // Empty file and a file of only a byte-order mark: false, list and file as they were.
    for (const std::string& bytes : {std::string(), std::string(cUtf8Bom)}) {
        Datei(bytes);
        EXPECT_FALSE(LeseDruckText("siGrundlagen", lst));
        EXPECT_EQ(LinesOf(lst), TLines{"bleibt"});
        EXPECT_EQ(ReadBytes(DruckTxtFN), bytes);
    }

    // Missing section, empty name: false with an empty list.
    SetzeDruckTextDateien("de");
    EXPECT_FALSE(LeseDruckText("tbGibtEsNicht", lst));
    EXPECT_TRUE(lst.Empty());
    lst.Add("x");
    EXPECT_FALSE(LeseDruckText("", lst));
    EXPECT_TRUE(lst.Empty());

    // A section with nothing but comments is there, with no line.
    Datei(Crlf({"[siGrundlagen]", "; nur Kommentar", "// noch einer", "[Vorbemerkung]", "Text"}));
    EXPECT_TRUE(LeseDruckText("siGrundlagen", lst));
    EXPECT_TRUE(lst.Empty());
}

TEST_F(LexBasis, WrongEncodingAndBinaryFilesAreNeverRewritten)
{
    // Saved as UTF-8 without byte-order mark: read as Windows-1252 like every file without mark,
    // but the file keeps its bytes, so nothing is made permanent.
    const std::string utf8 = Crlf({"[siGrundlagen]", "Schlitzbreite für Böden", "[Vorbemerkung]"});
    Datei(utf8);
    TLineList lst;
    ASSERT_TRUE(LeseDruckText("siGrundlagen", lst));
    EXPECT_EQ(LinesOf(lst), TLines{AnsiToUtf8("Schlitzbreite für Böden")});
    EXPECT_EQ(ReadBytes(DruckTxtFN), utf8);

    // Binary garbage: nothing found, nothing crashes, the file stays.
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919 + 13) % 256);
    garbage += "\r\n[siGrundlagen]\r\n\x01\x02\xff\r\n";
    Datei(garbage);
    EXPECT_TRUE(LeseDruckText("siGrundlagen", lst));
    EXPECT_EQ(LinesOf(lst), TLines{AnsiToUtf8("\x01\x02\xff")});
    EXPECT_FALSE(LeseDruckText("tbGrundlagenGrf", lst));
    EXPECT_EQ(ReadBytes(DruckTxtFN), garbage);
}

TEST_F(LexBasis, RewriteFailureKeepsTheOldFileAndStillReads)
{
    // A file name of the longest length a folder allows leaves no room for the name of the
    // temporary file beside it, so the rewrite fails (also for root, whom permissions don't stop).
    const std::string kuerzel(255 - std::string("Druck_.txt").size(), 'k');
    SetzeDruckTextDateien(kuerzel);
    const std::string bytes = Crlf({"[siGrundlagen]", "Gr\xf6\xdf"
                                                      "e"});
    WriteBytes(DruckTxtFN, bytes);
    TLineList lst;
    ASSERT_TRUE(LeseDruckText("siGrundlagen", lst));
    EXPECT_EQ(LinesOf(lst), TLines{"Größe"});
    EXPECT_EQ(ReadBytes(DruckTxtFN), bytes);
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Dir))
        ++dateien;
    EXPECT_EQ(dateien, 3); // the two fixtures and this file, no temporary file left
}

TEST_F(LexBasis, StdVorbemerkungFromTheFixture)
{
    SetzeDruckTextDateien("de");
    TLineList lst{"alter Text"};
    LeseStdVorbemerkung(lst);
    EXPECT_EQ(LinesOf(lst), cVorbemerkungDe);

    std::vector<std::string> vbem{"alter Text"};
    LeseStdVorbemerkung(vbem);
    EXPECT_EQ(vbem, cVorbemerkungDe);
}

TEST_F(LexBasis, StdVorbemerkungRules)
{
    const struct {
        const char* Name;
        TLines Datei;
        TLines Erwartet;
    } cases[] = {
        {"ends before siGrundlagen, runs over other brackets",
         {"[Vorbemerkung]", "Satz 1", "[Hinweis]", "; Kommentar", "[siGrundlagen]", "Schlitz"},
         {"Satz 1", "[Hinweis]", "; Kommentar"}},
        {"only the first line with // is left out",
         {"[Vorbemerkung]", "Text // erste Zeile", "Satz", "// bleibt"},
         {"Satz", "// bleibt"}},
        {"of two empty lines at the end one stays",
         {"[Vorbemerkung]", "Satz", "", "", "[tbGrundlagenGrf]"},
         {"Satz", ""}},
        {"header is the last line", {"[tbGrundlagenGrf]", "x", "[Vorbemerkung]"}, {}},
        {"header found in any letter case, end headers only exact",
         {"[VORBEMERKUNG]", "Satz", "[SIGRUNDLAGEN]", " [siGrundlagen]", "[siGrundlagen]", "weg"},
         {"Satz", "[SIGRUNDLAGEN]", " [siGrundlagen]"}},
        {"a second remarks header ends it", {"[Vorbemerkung]", "a", "[Vorbemerkung]", "b"}, {"a"}},
        {"no remarks section", {"[siGrundlagen]", "Schlitz"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Datei(Crlf(c.Datei));
        TLineList lst{"alt"};
        LeseStdVorbemerkung(lst);
        EXPECT_EQ(LinesOf(lst), c.Erwartet);
    }
}

TEST_F(LexBasis, StdVorbemerkungMissingOrEmptyFile)
{
    TScriptedPrompt prompt;
    TPromptGuard guard(prompt);

    // The file name is taken from the print language of the settings when the current one is
    // missing.
    Cfg.Druck.Kuerzel = "en";
    DruckTxtFN = (Dir / "weg.txt").string();
    TLineList lst{"alt"};
    LeseStdVorbemerkung(lst);
    EXPECT_EQ(DruckTxtFN, DruckTxtDir + "Druck_en.txt");
    EXPECT_EQ(LinesOf(lst),
              (TLines{"The following computation is a pre-dimensioning of a groundwater lowering.",
                      "It is based on the geotechnical report."}));
    EXPECT_TRUE(prompt.Shown.empty());

    // No file for the language either: an empty list and the message.
    Cfg.Druck.Kuerzel = "fr";
    DruckTxtFN.clear();
    LeseStdVorbemerkung(lst);
    EXPECT_TRUE(lst.Empty());
    ASSERT_EQ(prompt.Shown.size(), 1u);
    EXPECT_EQ(prompt.Shown[0], "Error: Texte für den Druck " + DruckTxtDir + "Druck_fr.txt nicht gefunden.");

    // An empty file: no remarks, no message.
    Datei("");
    lst.Add("alt");
    LeseStdVorbemerkung(lst);
    EXPECT_TRUE(lst.Empty());
    EXPECT_EQ(prompt.Shown.size(), 1u);
}

TEST_F(LexBasis, NoDictionaryIsNeeded)
{
    InitLexikon("en");
    EXPECT_EQ(Lexikon, nullptr);
    std::string fmt;
    LexDatumFormat(fmt, "en");
    EXPECT_EQ(fmt, "");
}
