// Line format of keys and values: line list, writers and readers, sections, counted blocks and the
// file form (Windows-1252, CR LF, atomic replacement).
#include "dnFile0.h"
#include "tsGlobale.h"

#include "../lib/cmTestHilfe.h"
#include "cmMathe.h"
#include "cmString.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sys/resource.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Copies the lines into a plain vector, so that a whole list can be compared with literals in one
// expectation and shown on failure.
std::vector<std::string> LinesOf(const TLineList& l)
{
    return {l.begin(), l.end()};
}

class DnFile0 : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Separators and other settings are global, so they are reset before and after the test.
        // "," is then set explicitly because the expected texts are written with it.
        ResetAlleGlobale();
        SetDecimalSeparator(',');
        // Process number and test name together make the folder unique, so tests running side by
        // side do not meet; leftovers under the same name are removed first.
        dir = fs::temp_directory_path() / ("dnFile0_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        ResetAlleGlobale();
    }
    // Files in the test folder other than the ones named.
    std::vector<std::string> OtherFiles(std::initializer_list<std::string> known) const
    {
        // Used after saving: an empty result shows that no temporary file was left beside the
        // expected ones.
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string n = e.path().filename().string();
            if (std::find(known.begin(), known.end(), n) == known.end()) r.push_back(n);
        }
        return r;
    }
    fs::path dir;
};

// ---------------------------------------------------------------------------------------------
// Writer -> reader round trips
// ---------------------------------------------------------------------------------------------

TEST_F(DnFile0, FloatsRoundTripBitExactUnderBothSeparators)
{
    struct Case {
        double v;
        const char* comma; // text written under "," (nullptr: not checked)
    };
    // Seventeen significant digits identify a double exactly, hence "0,10000000000000001" for 0.1.
    // The table also fixes where the exponent form starts: 4.0e-4 is still written plainly, 2e-5
    // is not; a whole number of 17 digits is plain, one of 18 gets E17. The direct neighbour of
    // cUndef is included because it must count as a real number.
    const Case cases[] = {
        {0.0, "0"},
        {-12.75, "-12,75"},
        {2.5, "2,5"},
        {1e-5, "1,0000000000000001E-5"}, // 17 digits of the nearest double to 1e-5
        {2e-5, "2,0000000000000002E-5"},
        {1e-300, "1E-300"},
        {0.0001, "0,0001"},
        {0.1, "0,10000000000000001"},
        {1.5e20, "1,5E20"},
        {-3.3e-7, "-3,3000000000000002E-7"},
        {1.0 / 3.0, "0,33333333333333331"},
        {123456789012345678.0, "1,2345678901234568E17"},
        {12345678901234567.0, "12345678901234568"},
        {4.0e-4, "0,00040000000000000002"},
        {std::numeric_limits<double>::max(), "1,7976931348623157E308"},
        {std::numeric_limits<double>::min(), nullptr},
        {std::numeric_limits<double>::denorm_min(), nullptr},
        {std::nextafter(cUndef, 0.0), nullptr},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    // All four pairs of write and read separator are run, as a file may be read under another
    // setting than the one it was written with. The key is written indented and in lower case, and
    // found as "X".
    for (char writeSep : {',', '.'}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("sep ") + writeSep + " value " + FloatToStrGen(c.v, 17));
            SetDecimalSeparator(writeSep);
            TLineList l;
            WriteExt(l, "  x", c.v);
            ASSERT_EQ(l.Count(), 1);
            if (c.comma) {
                std::string expected = std::string("  x = ") + c.comma;
                // The table holds the comma form only; under "." the expected text differs in just
                // that character.
                if (writeSep == '.') std::replace(expected.begin(), expected.end(), ',', '.');
                EXPECT_EQ(l[0], expected);
            }
            for (char readSep : {',', '.'}) {
                SetDecimalSeparator(readSep);
                const double back = ReadExt(l, "X", cUndef);
                // Compares the bit patterns, since == would also accept -0.0 for 0.0.
                EXPECT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(c.v));
            }
        }
    }
}

TEST_F(DnFile0, UndefinedAndEmptyWriteNothingOthersAlwaysWrite)
{
    // A missing line stands for "undefined" or "empty", so both are left out. Zero and false are
    // values and must be written, otherwise the reader would put its default in their place.
    TLineList l;
    WriteExt(l, "a", cUndef);
    WriteStr(l, "b", "");
    EXPECT_EQ(l.Count(), 0);
    WriteExt(l, "a", 0.0);
    WriteInt(l, "i", 0);
    WriteBool(l, "t", true);
    WriteBool(l, "f", false);
    WriteExt(l, "n", std::nan(""));
    EXPECT_EQ(LinesOf(l), (std::vector<std::string>{"a = 0", "i = 0", "t = 1", "f = 0", "n = NAN"}));
    // "NAN" keeps the default: no NaN enters a record.
    EXPECT_EQ(ReadExt(l, "n", 7.5), 7.5);
}

TEST_F(DnFile0, IntegersBooleansAndTextsRoundTrip)
{
    // The default 99 is none of the values tested, so a key that is not found cannot pass for a
    // correct result. The booleans below use !v as default for the same reason.
    for (int v : {0, 1, -1, 42, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        TLineList l;
        WriteInt(l, "Anzahl", v);
        EXPECT_EQ(l[0], "Anzahl = " + std::to_string(v));
        EXPECT_EQ(ReadInt(l, "anzahl", 99), v);
    }
    for (bool v : {true, false}) {
        TLineList l;
        WriteBool(l, "NN", v);
        EXPECT_EQ(ReadBool(l, "nn", !v), v);
    }
    // Texts that look like structure: only the first "=" of a line divides key and value, and
    // brackets or "END" behind it are plain text. "BauVorh1 = a = b" therefore reads back as "a =
    // b".
    const std::string texts[] = {"Müller & Söhne GmbH", "a = b", "Neubau [Haus A]", "[x]",
                                 "€ „Zitat“ ÄÖÜß",      "END",   "Zeile1 = frei",   "x=y=z"};
    for (const std::string& t : texts) {
        TLineList l;
        WriteStr(l, "BauVorh1", t);
        EXPECT_EQ(l[0], "BauVorh1 = " + t);
        EXPECT_EQ(ReadStr(l, "BAUVORH1", "-"), t);
    }
}

TEST_F(DnFile0, BooleanTexts)
{
    struct Case {
        const char* text;
        bool def;
        bool expected;
    };
    // Case does not matter for the known words. Any other text, such as "2" or "yes", and an empty
    // value give the caller's default, so these are tried with both defaults.
    const Case cases[] = {{"1", false, true},     {"TRUE", false, true}, {"ja", false, true},
                          {"Ja", false, true},    {"true", false, true}, {"0", true, false},
                          {"FALSE", true, false}, {"nein", true, false}, {"2", false, false},
                          {"2", true, true},      {"yes", false, false}, {"yes", true, true},
                          {"", true, true},       {"", false, false}};
    for (const Case& c : cases) {
        TLineList l{std::string("b = ") + c.text};
        EXPECT_EQ(ReadBool(l, "b", c.def), c.expected) << c.text << " default " << c.def;
    }
}

TEST_F(DnFile0, SiblingSeparatorWritesWithoutBlanksAndIsRestored)
{
    TLineList l;
    {
        // The scope object changes the global separator for the writers and puts the old one back
        // at the end of the block. The readers need no such setting: they split at "=" with or
        // without blanks around it.
        TKeyValueSepScope sep("=");
        WriteInt(l, "BrZ", 12);
        WriteExt(l, "k", 0.5);
        WriteStr(l, "Name", "A = B");
    }
    EXPECT_EQ(KeyValueSep, " = ");
    EXPECT_EQ(LinesOf(l), (std::vector<std::string>{"BrZ=12", "k=0,5", "Name=A = B"}));
    EXPECT_EQ(ReadInt(l, "brz", 0), 12);
    EXPECT_EQ(ReadExt(l, "K", 0), 0.5);
    EXPECT_EQ(ReadStr(l, "name", ""), "A = B");

    // Leaving the scope through an exception must restore the separator too; otherwise later files
    // would be written in the wrong form.
    try {
        TKeyValueSepScope sep("=");
        throw std::runtime_error("Schreibfehler");
    }
    catch (const std::runtime_error&) {
    }
    EXPECT_EQ(KeyValueSep, " = ");
}

// ---------------------------------------------------------------------------------------------
// Key lookup
// ---------------------------------------------------------------------------------------------

TEST_F(DnFile0, KeyLookupTrimsIgnoresCaseAndTakesTheFirstLine)
{
    // One list for all rules of the lookup: blanks around key and value, mixed case also with
    // umlauts, a key that occurs twice, a line without "=", and a key with nothing behind it.
    const TLineList l{"[Sektion]",       "  P1x   =  12,5 ", "P1y = 12.5", "Titel = a = b ", "titel = zweite",
                      "ohne Gleichheit", " Öl = ja",         "leer =",     "  end",          "Z = 3"};
    for (char sep : {',', '.'}) {
        SetDecimalSeparator(sep);
        EXPECT_EQ(ReadExt(l, "p1x", 0), 12.5);
        EXPECT_EQ(ReadExt(l, " P1Y ", 0), 12.5);
    }
    // Of "Titel = a = b " and "titel = zweite" the first line counts, and its value keeps the
    // second "=".
    EXPECT_EQ(ReadStr(l, "TITEL", ""), "a = b");
    EXPECT_EQ(ReadBool(l, "öl", false), true);
    // A key with an empty value is treated like a missing key: the default is returned for text
    // and number alike.
    EXPECT_EQ(ReadStr(l, "leer", "def"), "def");
    EXPECT_EQ(ReadExt(l, "leer", 4.0), 4.0);
    EXPECT_EQ(ReadInt(l, "fehlt", -1), -1);
    EXPECT_EQ(FindValue(l, "ohne Gleichheit", false), "");

    std::string key, value;
    SplitKeyValue("  p1x   =  12,5 ", key, value);
    EXPECT_EQ(key, "P1X");
    EXPECT_EQ(value, "12,5");
    // key and value still hold the results of the previous call; a line without "=" has to clear
    // both.
    SplitKeyValue("ohne", key, value);
    EXPECT_EQ(key, "");
    EXPECT_EQ(value, "");

    // With StopAtEnd a key below the first end line belongs to the next object.
    TLineList norm;
    // The block reader rewrites "  end" as "END", the form that StopAtEnd looks for. "Z = 3"
    // stands below it, so it is found only without StopAtEnd, and ReadIntBlock falls back to -7.
    ASSERT_TRUE(ReadTxtBlock("Sektion", l, norm));
    EXPECT_EQ(FindValue(norm, "Z", false), "3");
    EXPECT_EQ(FindValue(norm, "Z", true), "");
    EXPECT_EQ(ReadExtBlock(norm, "P1x", true, 0), 12.5);
    EXPECT_EQ(ReadIntBlock(norm, "Z", true, -7), -7);
}

// The key index of long lists gives the same answers as a plain search from the top, also while
// lines are removed from the top (the object readers) and appended.
TEST_F(DnFile0, IndexedLookupMatchesPlainSearch)
{
    auto reference = [](const TLineList& l, const std::string& key, bool stopAtEnd) {
        const std::string up = GrossStr(key);
        std::string k, v;
        for (int i = 0; i < l.Count(); ++i) {
            if (stopAtEnd && i > 0 && l[i].find_first_not_of(' ') != std::string::npos &&
                l[i].substr(l[i].find_first_not_of(' ')) == "END")
                return -1;
            SplitKeyValue(l[i], k, v);
            if (!k.empty() && k == up) return i;
        }
        return -1;
    };
    // The fixed seed gives the same sequence of edits in each run, so a failure can be repeated;
    // the round number is part of the message.
    std::mt19937 rng(4711);
    // "P1x" and "p1X" are the same key in different spelling. Only the first six are put into
    // lines, so "fehlt" checks that a key without a line is reported as -1.
    const std::vector<std::string> keys{"P1x", "p1X", "Name", "Id", "Farbe", "Äquivalent", "fehlt"};
    TLineList l;
    auto addRandom = [&] {
        const unsigned r = rng() % 10;
        if (r == 0)
            l.Add(rng() % 2 ? "end" : "  END");
        else if (r == 1)
            l.Add("Zeile ohne Schlüssel");
        else
            l.Add(std::string(rng() % 3, ' ') + keys[rng() % 6] + " = " + std::to_string(rng() % 100));
    };
    for (int i = 0; i < 600; ++i)
        addRandom();
    // Lookups come before each change, so an index built in one round has to survive or notice the
    // edit that follows. On average two rounds in three remove a line and one appends, which
    // shrinks the list from 600 lines to about 400.
    for (int round = 0; round < 600; ++round) {
        for (const std::string& k : keys)
            for (bool stop : {false, true})
                ASSERT_EQ(l.FindKey(k, stop), reference(l, k, stop)) << k << round;
        const unsigned r = rng() % 6;
        if (r < 2)
            addRandom();
        else if (r < 4 || l.Count() < 2)
            l.Delete(0);
        else // a line near the top (the index is kept) or deeper (it is rebuilt)
            l.Delete(static_cast<int>(rng() % std::min<unsigned>(90, static_cast<unsigned>(l.Count()))));
    }
}

// ---------------------------------------------------------------------------------------------
// Sections
// ---------------------------------------------------------------------------------------------

TEST_F(DnFile0, SectionsEndAtTheNextHeaderNotAtBracketsInValues)
{
    // Headers appear in several forms: other case, indented, and brackets inside values, which
    // must not end a section.
    const TLineList file{"[Version]",
                         "Version = 5.3",
                         "",
                         "[auftrag]",
                         "BauVorh1 = Neubau [Haus A]",
                         "BauVorh2 = [B]",
                         "Abt = Statik",
                         "  end",
                         "",
                         "  [GwL]",
                         "GwT = 2",
                         "[TxtLst]",
                         "Name = TTxtLst",
                         "  Text = [x]",
                         "[Notiz]",
                         "  end",
                         "[HlLst]",
                         "Name = THlLst"};
    struct Case {
        const char* name;
        std::vector<std::string> block;
    };
    const Case cases[] = {
        {"Auftrag", {"[auftrag]", "BauVorh1 = Neubau [Haus A]", "BauVorh2 = [B]", "Abt = Statik", "END", ""}},
        {"GwL", {"  [GwL]", "GwT = 2"}},
        {"TxtLst", {"[TxtLst]", "Name = TTxtLst", "  Text = [x]", "[Notiz]", "END"}},
        {"HlLst", {"[HlLst]", "Name = THlLst"}},
    };
    for (const Case& c : cases) {
        // The old content must go in both outcomes: a found block replaces it, and a section that
        // is not found leaves the list empty.
        TLineList out{"alt"};
        // The indented "[GwL]" cannot be found by name, yet it does end the section before it: the
        // block of "Auftrag" stops at the blank line above it. The block of "TxtLst", in contrast,
        // runs past "[Notiz]" and ends at "[HlLst]".
        if (std::string(c.name) == "GwL") {
            // Header found as a whole line only: the indented one is no match.
            EXPECT_FALSE(ReadTxtBlock(c.name, file, out));
            EXPECT_EQ(out.Count(), 0);
            continue;
        }
        ASSERT_TRUE(ReadTxtBlock(c.name, file, out)) << c.name;
        EXPECT_EQ(LinesOf(out), c.block) << c.name;
    }
    // The key is searched in its own section only: "GwT" exists in the file, but below the next
    // header, and gives an empty text.
    EXPECT_EQ(ReadBlockStr(file, "Auftrag", "abt"), "Statik");
    EXPECT_EQ(ReadBlockStr(file, "Auftrag", "GwT"), "");
    EXPECT_EQ(ReadBlockStr(file, "Fehlt", "Abt"), "");

    // An empty name or an empty file is turned down before the output is touched, unlike a section
    // that is searched for and not found.
    TLineList untouched{"bleibt"};
    EXPECT_FALSE(ReadTxtBlock("", file, untouched));
    EXPECT_FALSE(ReadTxtBlock("Version", TLineList{}, untouched));
    EXPECT_EQ(LinesOf(untouched), std::vector<std::string>{"bleibt"});

    // A header is a line that is bracketed as a whole once outer blanks are removed; "[a] = [b]"
    // starts and ends with brackets but is a key with a value.
    EXPECT_TRUE(IsSectionHeader("  [Grafik] "));
    EXPECT_FALSE(IsSectionHeader("Text = [Grafik]"));
    EXPECT_FALSE(IsSectionHeader("[a] = [b]"));
    EXPECT_FALSE(IsSectionHeader("Neubau [Haus A]"));
}

TEST_F(DnFile0, CountedBlocks)
{
    struct Case {
        const char* name;
        std::vector<std::string> file;
        bool ok;
        std::vector<std::string> block;
    };
    // Here the number of lines comes from "Anzahl", not from the next header. A count of 2 takes
    // exactly two lines and leaves out a following "x"; a count of 5 with one line present ends at
    // the end of the file and is still a success. A negative count leaves the header alone, and a
    // missing count returns false with just the header in the output.
    const Case cases[] = {
        {"Notizen",
         {"[Notizen]", "Anzahl = 2", "Zeile0 = a", "Zeile1 = [b]", "[KooInfo]"},
         true,
         {"[Notizen]", "Anzahl = 2", "Zeile0 = a", "Zeile1 = [b]"}},
        {"Notizen", {"[Notizen]", "Anzahl = 0", "", "[KooInfo]"}, true, {"[Notizen]", "Anzahl = 0"}},
        {"Vorbemerkung",
         {"[Vorbemerkung]", "Anzahl = 5", "Zeile0 = a"},
         true,
         {"[Vorbemerkung]", "Anzahl = 5", "Zeile0 = a"}},
        {"Vorbemerkung",
         {"[Vorbemerkung]", "Anzahl=2", "Zeile0=a", "Zeile1=b", "x"},
         true,
         {"[Vorbemerkung]", "Anzahl=2", "Zeile0=a", "Zeile1=b"}},
        {"Notizen", {"[Notizen]", "Anzahl = -1", "Zeile0 = a"}, true, {"[Notizen]"}},
        {"Notizen", {"[Notizen]", "kein Zähler"}, false, {"[Notizen]"}},
        {"Notizen", {"[Notizen]"}, false, {"[Notizen]"}},
    };
    for (const Case& c : cases) {
        TLineList file;
        for (const auto& s : c.file)
            file.Add(s);
        TLineList out;
        EXPECT_EQ(ReadTxtBlock(c.name, file, out), c.ok) << c.file[1 % c.file.size()];
        EXPECT_EQ(LinesOf(out), c.block);
    }
    TLineList out;
    // A count that is present but no number raises an error instead of being treated as missing.
    EXPECT_THROW(ReadTxtBlock("Notizen", TLineList{"[Notizen]", "Anzahl = zwölf"}, out), EValueError);
}

TEST_F(DnFile0, TextListsRoundTripThroughCountedBlocks)
{
    // The lines imitate everything the format gives a meaning to: an empty line, a header, "end",
    // another line's key and the counter itself. As values behind "ZeileN" they have to come back
    // unchanged, with leading blanks.
    TLineList text;
    for (const char* s : {"Baugrube Süd", "", "  eingerückt", "siehe Zeile1 = oben", "a = b", "[Haus A]",
                          "end", "Anzahl = 99"})
        text.Add(s);
    // Six more lines make fourteen, so the keys reach "Zeile13" and "Zeile1" must not be confused
    // with "Zeile10".
    for (int i = 0; i < 6; ++i)
        text.Add("Nr. " + std::to_string(i + 8));

    for (const char* sep : {" = ", "="}) {
        // Sets the global separator directly, without the scope object, so it has to be put back
        // by hand after the loop.
        KeyValueSep = sep;
        TLineList file{"[Notizen]"};
        WriteInt(file, "Anzahl", text.Count());
        WriteStrLst(text, file, "Zeile");
        file.Add("");
        file.Add("[KooInfo]");
        // Header, count and "Zeile0" come first, so index 3 is the empty second text. It is
        // written with its key although WriteStr leaves empty texts out; the line would otherwise
        // be missing from the block.
        EXPECT_EQ(file[3], std::string("Zeile1") + sep);
        TLineList block, back;
        ASSERT_TRUE(ReadTxtBlock("Notizen", file, block));
        ReadStrLst(block, back);
        EXPECT_EQ(LinesOf(back), LinesOf(text)) << "separator '" << sep << "'";
    }
    KeyValueSep = " = ";

    // A note that mentions another line's key, a line of index 10 before line 1, a missing line.
    const TLineList block{"[Vorbemerkung]", "Anzahl = 5",    "Zeile0 = vgl. Zeile3 = x",
                          "Zeile10 = zehn", "Zeile1 = eins", "Zeile2 = zwei",
                          "Zeile4 = vier"};
    TLineList back{"alt"};
    // Lines are fetched by their number, not by their order in the block. "Zeile3" is missing and
    // gives an empty line, so that "vier" keeps index 4; "Zeile10" lies beyond the count of 5 and
    // is ignored.
    ReadStrLst(block, back);
    EXPECT_EQ(LinesOf(back), (std::vector<std::string>{"vgl. Zeile3 = x", "eins", "zwei", "", "vier"}));

    ReadStrLst(TLineList{"[Notizen]", "Anzahl = 0"}, back);
    EXPECT_EQ(back.Count(), 0);
    ReadStrLst(TLineList{"[Notizen]"}, back);
    EXPECT_EQ(back.Count(), 0);
    // A count far beyond the block ends at the end of the block.
    ReadStrLst(TLineList{"[Notizen]", "Anzahl = 2000000000", "Zeile0 = a"}, back);
    // The block has three lines in all, and the result ends at three: the one text present and two
    // empty lines, not two billion.
    EXPECT_EQ(LinesOf(back), (std::vector<std::string>{"a", "", ""}));
    EXPECT_THROW(ReadStrLst(TLineList{"[Notizen]", "Anzahl = viele"}, back), EValueError);
}

// ---------------------------------------------------------------------------------------------
// Broken input
// ---------------------------------------------------------------------------------------------

TEST_F(DnFile0, BrokenValuesKeepTheDefaultOrRaiseAConversionError)
{
    // ext is what ReadExt returns when it does not throw; for a value that ReadInt accepts, it is
    // also the expected integer.
    struct Case {
        const char* value;
        bool throws;    // ReadExt
        double ext;     // ReadExt result when it does not throw (default 7)
        bool intThrows; // ReadInt
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The limits of both readers. "-1,69E308" is still a number while "-1,7E308" means undefined.
    // Too large a number raises an error, too small a one becomes 0. "1.234,5" fails because there
    // are no thousands separators. ReadInt refuses "NAN" and "INF", which ReadExt takes, and whole
    // numbers beyond 32 bits, but accepts the smallest one, -2147483648.
    const Case cases[] = {
        {"", false, 7, false},
        {"NAN", false, 7, true},
        {"nan", false, 7, true},
        {"-1,7E308", false, 7, true}, // the undefined value reads as a missing key
        {"-1.7e308", false, 7, true},
        {"-1,69E308", false, -1.69e308, true},
        {"INF", false, inf, true},
        {"-INF", false, -inf, true},
        {"abc", true, 0, true},
        {"1,2,3", true, 0, true},
        {"1.234,5", true, 0, true},
        {"12a", true, 0, true},
        {"1e999", true, 0, true},
        {"1E-999", false, 0, true},
        {"--1", true, 0, true},
        {"99999999999", false, 99999999999.0, true},
        {"-2147483648", false, -2147483648.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The second line is read at the end of each case to show that a bad value does not
        // disturb the keys after it.
        TLineList l{std::string("v = ") + c.value, "w = 1"};
        if (c.throws)
            EXPECT_THROW(ReadExt(l, "v", 7), EValueError);
        else
            EXPECT_EQ(ReadExt(l, "v", 7), c.ext);
        if (c.intThrows)
            EXPECT_THROW(ReadInt(l, "v", 7), EValueError);
        else if (*c.value)
            EXPECT_EQ(ReadInt(l, "v", 7), static_cast<int>(c.ext));
        else
            EXPECT_EQ(ReadInt(l, "v", 7), 7);
        EXPECT_EQ(ReadInt(l, "w", 0), 1);
    }
}

TEST_F(DnFile0, DamagedFilesReadWithoutHarmToLaterKeys)
{
    // One value of a mebibyte; the keys behind it must still be found.
    const std::string longValue(1 << 20, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        std::string name; // value of "Name" expected
    };
    // The encoding follows from the byte-order mark alone: without it "\xC3\xBC" is read as two
    // Windows-1252 characters, with it as one "ü". A damaged sequence after the mark becomes the
    // replacement character. The case with the NUL byte uses the s suffix, since a plain literal
    // would end at that byte; it also shows that a lone LF and a lone CR both end a line.
    const Case cases[] = {
        {"overlong line", "[Global]\r\nTitel1 = " + longValue + "\r\nBrT = 3\r\nqStd = 1\r\n", ""},
        {"UTF-8 without mark", "[Global]\r\nName = M\xC3\xBCller\r\nBrT = 3\r\nqStd = 1\r\n",
         "M\xC3\x83\xC2\xBC"
         "ller"},
        {"UTF-8 with mark", "\xEF\xBB\xBF[Global]\r\nName = M\xC3\xBCller\r\nBrT = 3\r\nqStd = 1\r\n",
         "M\xC3\xBCller"},
        {"1252", "[Global]\r\nName = M\xFCller \x80\r\nBrT = 3\r\nqStd = 1\r\n",
         "M\xC3\xBCller \xE2\x82\xAC"},
        {"bare LF and CR, NUL byte", "[Global]\nName = a\0b\rBrT = 3\n\nqStd = 1"s, "a\0b"s},
        {"broken UTF-8 after mark", "\xEF\xBB\xBF[Global]\r\nName = \xC3(\r\nBrT = 3\r\nqStd = 1\r\n",
         "\xEF\xBF\xBD("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path p = dir / "x.dnp";
        WriteBytes(p, c.bytes);
        TLineList l;
        l.LoadFromFile(p.string());
        TLineList g;
        ASSERT_TRUE(ReadTxtBlock("Global", l, g));
        EXPECT_EQ(ReadInt(g, "BrT", 0), 3);
        EXPECT_EQ(ReadBool(g, "qStd", false), true);
        EXPECT_EQ(ReadStr(g, "Name", ""), c.name);
    }
    // A file that cannot be opened raises an error before the list is changed, so the caller keeps
    // the lines it had.
    TLineList l{"alt"};
    EXPECT_THROW(l.LoadFromFile((dir / "fehlt.dnp").string()), ELineFileError);
    EXPECT_EQ(LinesOf(l), std::vector<std::string>{"alt"});
    EXPECT_THROW(ReadFileBlockStr((dir / "fehlt.dnp").string(), "Global", "BrT"), ELineFileError);
}

// ---------------------------------------------------------------------------------------------
// Line list and file form
// ---------------------------------------------------------------------------------------------

TEST_F(DnFile0, LineListEditing)
{
    TLineList l;
    l.Add("b");
    l.Insert(0, "a");
    // Inserting at index 2 of a list of two appends. The next insert at 2 goes in front of "d",
    // and Put then overwrites "d" at index 3.
    l.Insert(2, "d");
    l.Insert(2, "c");
    l.Put(3, "[Ämter]");
    EXPECT_EQ(LinesOf(l), (std::vector<std::string>{"a", "b", "c", "[Ämter]"}));
    // The search ignores case, umlauts included, but compares whole lines without trimming, so "
    // b" is not found.
    EXPECT_EQ(l.IndexOf("[ämter]"), 3);
    EXPECT_EQ(l.IndexOf("B"), 1);
    EXPECT_EQ(l.IndexOf(" b"), -1);
    l.Delete(0);
    // Indices move up after the first deletion: index 1 is now "c", not "b".
    l.Delete(1);
    EXPECT_EQ(LinesOf(l), (std::vector<std::string>{"b", "[Ämter]"}));
    EXPECT_EQ(l[1], "[Ämter]");
    EXPECT_THROW(l.Get(2), std::out_of_range);
    EXPECT_THROW(l.Delete(-1), std::out_of_range);
    // The list has two lines; an insert is allowed up to index 2, and 3 is out of range.
    EXPECT_THROW(l.Insert(3, "x"), std::out_of_range);
    TLineList copy = l;
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(copy.Count(), 2);

    // Removing lines from the top of a long list, as the object readers do.
    auto key = [](int i) {
        std::string k(1, 'k');
        return k.append(std::to_string(i));
    };
    TLineList big;
    for (int i = 0; i < 5000; ++i)
        WriteInt(big, key(i), i);
    // The key wanted is in the first line each time and is removed right after it was read. A
    // stale index would return the wrong line or none from the second step on. After 4990 steps
    // "k4990" stands at the top, and a removed key such as "k17" gives the default.
    for (int i = 0; i < 4990; ++i) {
        ASSERT_EQ(ReadInt(big, key(i), -1), i);
        big.Delete(0);
    }
    EXPECT_EQ(big.Count(), 10);
    EXPECT_EQ(big[0], "k4990 = 4990");
    EXPECT_EQ(ReadInt(big, "k17", -1), -1);
}

TEST_F(DnFile0, SavedFileHasTheExactBytesAndLoadsBackLineByLine)
{
    SetDecimalSeparator(',');
    TLineList l{"[Version]"};
    WriteStr(l, "Version", "5.3");
    l.Add("");
    l.Add("[Auftrag]");
    WriteStr(l, "BauVorh1", "Neubau Straße „Süd“ 5 €");
    WriteExt(l, "  OkG", 101.25);
    WriteBool(l, "qStd", true);
    // This character does not exist in Windows-1252 and is saved as "?", so it is lost in this
    // file form.
    WriteStr(l, "Zeichen", "ł");
    // A line break inside a value would split the line in the file. Each break character becomes
    // one blank, so "a\nb\r\nc" is saved as "a b  c".
    WriteStr(l, "Umbruch", "a\nb\r\nc");
    l.Add("end");
    const fs::path p = dir / "p.dnp";
    l.SaveToFile(p.string());

    // The literals are split behind \xDF and \xFC because a hexadecimal escape takes in all hex
    // digits that follow, and the "e" and "d" of the words would be read as part of it.
    const std::string expected = "[Version]\r\nVersion = 5.3\r\n\r\n[Auftrag]\r\n"
                                 "BauVorh1 = Neubau Stra\xDF"
                                 "e \x84S\xFC"
                                 "d\x93 5 \x80\r\n"
                                 "  OkG = 101,25\r\nqStd = 1\r\nZeichen = ?\r\nUmbruch = a b  c\r\nend\r\n";
    EXPECT_EQ(ReadBytes(p), expected);
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::owner_write, fs::perms::owner_write);
    EXPECT_TRUE(OtherFiles({"p.dnp"}).empty());

    TLineList back;
    back.LoadFromFile(p.string());
    std::vector<std::string> want = LinesOf(l);
    want[7] = "Zeichen = ?";
    want[8] = "Umbruch = a b  c";
    EXPECT_EQ(LinesOf(back), want);
    EXPECT_EQ(ReadExt(back, "okg", 0), 101.25);
    EXPECT_EQ(ReadFileBlockStr(p.string(), "Auftrag", "BauVorh1"), "Neubau Straße „Süd“ 5 €");

    // Saving over a file keeps its permissions.
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // With true the file is written as UTF-8 with a byte-order mark, which keeps the character
    // that became "?" before. The mark takes 3 bytes, "[Version]" 9 and the line end 2, hence the
    // 14 bytes compared below.
    l.SaveToFile(p.string(), true);
    EXPECT_EQ(fs::status(p).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadBytes(p).substr(0, 14), "\xEF\xBB\xBF[Version]\r\n");
    back.LoadFromFile(p.string());
    EXPECT_EQ(back[7], "Zeichen = ł");
}

// A save to a symbolic link (also through a chain of links, also when the linked file does not
// exist yet) writes the linked file; the links stay links.
TEST_F(DnFile0, SaveThroughALinkWritesTheLinkedFile)
{
    fs::create_directory(dir / "echt");
    WriteBytes(dir / "echt" / "p.dnp", "alt\r\n");
    // A relative target counts from the folder of the link, not from the working folder. The
    // second link points to the first, and the third to a file that only the save creates.
    fs::create_symlink("echt/p.dnp", dir / "link.dnp");
    fs::create_symlink(dir / "link.dnp", dir / "kette.dnp");
    fs::create_symlink("echt/neu.dnp", dir / "vorab.dnp");

    const TLineList l{"[Version]", "Version = 5.3"};
    for (const char* name : {"link.dnp", "kette.dnp", "vorab.dnp"})
        l.SaveToFile((dir / name).string());

    for (const char* name : {"link.dnp", "kette.dnp", "vorab.dnp"})
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    EXPECT_EQ(ReadBytes(dir / "echt" / "p.dnp"), "[Version]\r\nVersion = 5.3\r\n");
    EXPECT_EQ(ReadBytes(dir / "echt" / "neu.dnp"), "[Version]\r\nVersion = 5.3\r\n");
    // Neither folder may hold anything extra: no temporary file beside the links, and exactly the
    // two real files in "echt".
    EXPECT_TRUE(OtherFiles({"echt", "link.dnp", "kette.dnp", "vorab.dnp"}).empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "echt"), fs::directory_iterator()), 2);
}

// A save that fails leaves the old file as it was and no temporary file behind.
TEST_F(DnFile0, FailedSaveKeepsTheOldFile)
{
    const fs::path p = dir / "alt.dnp";
    WriteBytes(p, "[Version]\r\nVersion = 5.2\r\n");
    // 2000 lines of at least 12 bytes each are far more than the limit set below allows.
    TLineList big;
    for (int i = 0; i < 2000; ++i)
        WriteInt(big, "Zeile" + std::to_string(i), i);

    // Files may grow to 1000 bytes only: writing the temporary file fails half-way.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a file exceeds the limit. Ignored, it lets the
    // write return an error, which SaveToFile has to turn into its exception.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit lim = old;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
    // afterwards.
    lim.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
    EXPECT_THROW(big.SaveToFile(p.string()), ELineFileError);
    // The limit holds for the whole process and is lifted before anything else is written; the
    // signal handler follows.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // The old bytes are complete and nothing lies beside them, so the failed attempt neither
    // shortened the target nor left its partial file.
    EXPECT_EQ(ReadBytes(p), "[Version]\r\nVersion = 5.2\r\n");
    EXPECT_TRUE(OtherFiles({"alt.dnp"}).empty());

    // A write-protected file is not replaced, whoever saves.
    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_THROW(big.SaveToFile(p.string()), ELineFileError);
    EXPECT_EQ(ReadBytes(p), "[Version]\r\nVersion = 5.2\r\n");
    EXPECT_TRUE(OtherFiles({"alt.dnp"}).empty());
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);

    // The remaining ways to fail: a folder that does not exist, an empty name, and a name that
    // belongs to a folder. The last one must not be replaced by the file, even though it is empty.
    EXPECT_THROW(big.SaveToFile((dir / "fehlt" / "x.dnp").string()), ELineFileError);
    EXPECT_THROW(big.SaveToFile(""), ELineFileError);
    fs::create_directory(dir / "ordner.dnp");
    EXPECT_THROW(big.SaveToFile((dir / "ordner.dnp").string()), ELineFileError);
    EXPECT_TRUE(fs::is_directory(dir / "ordner.dnp"));
    EXPECT_TRUE(OtherFiles({"alt.dnp", "ordner.dnp"}).empty());
}

} // namespace
