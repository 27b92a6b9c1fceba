#include "cmIniFile.h"

#include "cmAnsi.h"
#include "cmMathe.h"
#include "cmString.h"
#include "cmTestHilfe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A fresh empty folder per test, removed afterwards.
class TTempDir {
  public:
    TTempDir()
    {
        std::string tmpl = (fs::temp_directory_path() / "cmIniFile_XXXXXX").string();
        FPath = ::mkdtemp(tmpl.data());
    }
    ~TTempDir() { fs::remove_all(FPath); }
    std::string operator/(const std::string& name) const { return (FPath / name).string(); }
    const fs::path& Path() const { return FPath; }

  private:
    fs::path FPath;
};

TMemIniFile FromText(std::string_view bytes)
{
    TMemIniFile ini;
    ini.SetText(bytes);
    return ini;
}

std::vector<std::string> FolderEntries(const fs::path& dir)
{
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir))
        r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

// A file in the written form reads and writes back byte for byte, Windows-1252 text included.
TEST(CmIniFile, CanonicalFileRoundTripsByteForByte)
{
    const std::string bytes = "[Optionen]\r\nAbt=Stra\xDF"
                              "enbau\r\nleer=\r\nFnHist=5\r\n\r\n"
                              "[Adressen]\r\n0=M\xFCller GmbH||Hauptstr. 1|12345 Neustadt|0123 \x80|\r\n\r\n"
                              "[Leer]\r\n\r\n";
    TMemIniFile ini = FromText(bytes);
    EXPECT_EQ(ini.ReadString("Optionen", "Abt", "x"), "Straßenbau");
    EXPECT_EQ(ini.ReadString("Adressen", "0", ""), "Müller GmbH||Hauptstr. 1|12345 Neustadt|0123 €|");
    EXPECT_EQ(ini.GetText(), bytes);
}

// How lines of other writers (hand-edited files, other line ends, a UTF-8 file) are taken.
TEST(CmIniFile, ParsingNormalisesLayout)
{
    struct TCase {
        const char* name;
        std::string in;
        std::string out;
    };
    const std::vector<TCase> cases = {
        {"LF and CR line ends", "[A]\nx=1\ry=2\n", "[A]\r\nx=1\r\ny=2\r\n\r\n"},
        {"blanks around names and values", "  [ A ]  \r\n  x  =  1 2  \r\n", "[A]\r\nx=1 2\r\n\r\n"},
        {"comments, empty lines, lines before the first section",
         "vorne=1\r\n; Kommentar\r\n\r\n[A]\r\n;x=1\r\n\r\nx=2\r\n", "[A]\r\nx=2\r\n\r\n"},
        {"value holding = and brackets", "[A]\r\nx=a=b [c]\r\n", "[A]\r\nx=a=b [c]\r\n\r\n"},
        {"line without = is kept", "[A]\r\nfrei\r\nx=1\r\n", "[A]\r\nfrei\r\nx=1\r\n\r\n"},
        {"duplicate section merged, first value wins", "[A]\r\nx=1\r\n[B]\r\nz=3\r\n[a]\r\nX=9\r\ny=2\r\n",
         "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n\r\n"},
        {"duplicate key in one section", "[A]\r\nx=1\r\nx=2\r\n", "[A]\r\nx=1\r\n\r\n"},
        {"UTF-8 behind a byte-order mark",
         "\xEF\xBB\xBF[A]\r\nx=Stra\xC3\x9F"
         "e\r\n",
         "[A]\r\nx=Stra\xDF"
         "e\r\n\r\n"},
        {"empty file", "", ""},
        {"no line break at the end", "[A]\r\nx=1", "[A]\r\nx=1\r\n\r\n"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FromText(c.in).GetText(), c.out) << c.name;
}

TEST(CmIniFile, BinaryGarbageNeitherCrashesNorInventsKeys)
{
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 7919 + 13) % 256);
    bytes += std::string("\n\0[Z]\0\nq=1\n", 12);
    TMemIniFile ini = FromText(bytes);
    const std::string text = ini.GetText();
    TMemIniFile again = FromText(text);
    EXPECT_EQ(again.GetText(), text);           // what survives is stable
    EXPECT_EQ(ini.ReadInteger("Z", "q", 0), 1); // a section after the garbage is found
}

TEST(CmIniFile, TypedReadsTakeTheDefaultForUnreadableText)
{
    TSepScope sep(',');
    struct TCase {
        std::string value;
        std::int32_t asInt;
        bool asBool;
        double asFloat;
    };
    // Defaults: 77, true, 2.5
    const std::vector<TCase> cases = {
        {"12", 12, true, 12},     {"-3", -3, true, -3},
        {"0", 0, false, 0},       {"0x1F", 31, true, 2.5}, // hexadecimal only for integers
        {"$FF", 255, true, 2.5},  {"1,5", 77, true, 1.5},
        {"1.5", 77, true, 1.5}, // the other separator is read as well
        {"abc", 77, true, 2.5},   {"", 77, true, 2.5},
        {"12abc", 77, true, 2.5}, {"99999999999", 77, true, 9.9999999999e10},
        {"NAN", 77, true, 2.5},   {"INF", 77, true, 2.5},
        {"1E-5", 77, true, 1e-5},
    };
    for (const TCase& c : cases) {
        TMemIniFile ini;
        ini.WriteString("S", "k", c.value);
        EXPECT_EQ(ini.ReadInteger("S", "K", 77), c.asInt) << c.value;
        EXPECT_EQ(ini.ReadBool("s", "k", true), c.asBool) << c.value;
        EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "k", 2.5), c.asFloat) << c.value;
    }
    TMemIniFile ini;
    EXPECT_EQ(ini.ReadString("S", "fehlt", "vorgabe"), "vorgabe");
    EXPECT_EQ(ini.ReadInteger("S", "fehlt", -4), -4);
    EXPECT_FALSE(ini.ReadBool("S", "fehlt", false));
    EXPECT_EQ(ini.ReadFloat("S", "fehlt", cUndef), cUndef);
    ini.WriteString("S", "leer", "");
    EXPECT_EQ(ini.ReadString("S", "leer", "vorgabe"), ""); // an existing empty key is empty
}

TEST(CmIniFile, TypedWritesUseTheirTextForms)
{
    struct TCase {
        char sep;
        double x;
        const char* text;
    };
    for (const TCase& c : std::vector<TCase>{{',', 0.00255, "0,00255"},
                                             {'.', 0.00255, "0.00255"},
                                             {',', 2592000.0, "2592000"},
                                             {',', -1.1, "-1,1"},
                                             {',', 1e-5, "1E-5"}}) {
        TSepScope sep(c.sep);
        TMemIniFile ini;
        ini.WriteFloat("S", "f", c.x);
        EXPECT_EQ(ini.ReadString("S", "f", ""), c.text);
        EXPECT_EQ(ini.ReadFloat("S", "f", 0), c.x);
    }
    TMemIniFile ini;
    ini.WriteInteger("S", "i", -2147483647 - 1);
    ini.WriteBool("S", "t", true);
    ini.WriteBool("S", "f", false);
    EXPECT_EQ(ini.GetText(), "[S]\r\ni=-2147483648\r\nt=1\r\nf=0\r\n\r\n");
    EXPECT_EQ(ini.ReadInteger("S", "i", 0), -2147483647 - 1);
}

// Sections and keys keep the order of their first write; names are case-insensitive and keep the
// spelling of their first write; an erased section comes back at the end.
TEST(CmIniFile, OrderAndCaseOfNames)
{
    TMemIniFile ini;
    ini.WriteString("Erste", "b", "1");
    ini.WriteString("Zweite", "x", "1");
    ini.WriteString("erste", "A", "2");
    ini.WriteString("ERSTE", "B", "3"); // in place, spelling kept
    ini.WriteString("Österreich", "ä", "1");
    ini.WriteString("ÖSTERREICH", "Ä", "2");
    EXPECT_EQ(ini.GetText(),
              "[Erste]\r\nb=3\r\nA=2\r\n\r\n[Zweite]\r\nx=1\r\n\r\n[\xD6sterreich]\r\n\xE4=2\r\n\r\n");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Erste", "Zweite", "Österreich"}));
    EXPECT_EQ(ini.ReadSection("ERSTE"), (std::vector<std::string>{"b", "A"}));

    ini.EraseSection("erste");
    ini.WriteString("Erste", "neu", "1");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Zweite", "Österreich", "Erste"}));
    EXPECT_EQ(ini.ReadString("Erste", "b", "weg"), "weg");

    ini.DeleteKey("zweite", "X");
    EXPECT_FALSE(ini.ValueExists("Zweite", "x"));
    EXPECT_FALSE(ini.SectionExists("Zweite")); // empty sections count as missing ...
    EXPECT_EQ(ini.ReadSections().size(), 3u);  // ... but stay in the file
    ini.DeleteKey("Fehlt", "x");               // no effect, no crash
    ini.EraseSection("Fehlt");
    EXPECT_TRUE(ini.SectionExists("ERSTE"));
    EXPECT_TRUE(ini.ValueExists("erste", "NEU"));
}

TEST(CmIniFile, SectionValuesListEveryLine)
{
    TMemIniFile ini = FromText("[K]\r\n0=a|b|1\r\nfrei\r\n1=c|d|2\r\n");
    EXPECT_EQ(ini.ReadSectionValues("k"), (std::vector<std::string>{"0=a|b|1", "frei", "1=c|d|2"}));
    EXPECT_EQ(ini.ReadSection("k"), (std::vector<std::string>{"0", "1"}));
    EXPECT_FALSE(ini.ValueExists("K", "frei"));
    EXPECT_TRUE(ini.ReadSectionValues("fehlt").empty());
}

TEST(CmIniFile, LineBreakInValueCannotStartAKeyOrSection)
{
    TMemIniFile ini;
    ini.WriteString("A", "x", "eins\r\n[Version]\niniVer=0");
    const std::string text = ini.GetText();
    EXPECT_EQ(text, "[A]\r\nx=eins  [Version] iniVer=0\r\n\r\n");
    EXPECT_FALSE(FromText(text).SectionExists("Version"));
}

TEST(CmIniFile, FileIsWrittenAndReadBack)
{
    TTempDir dir;
    const std::string fn = dir / "Dnv.ini";
    TMemIniFile ini(fn);
    EXPECT_TRUE(ini.LoadError().empty()); // a missing file is an empty object
    EXPECT_TRUE(ini.ReadSections().empty());
    ini.WriteString("A", "Ort", "Gießen");
    EXPECT_TRUE(ini.Modified());
    ASSERT_TRUE(ini.UpdateFile()) << ini.LastError();
    EXPECT_FALSE(ini.Modified());
    EXPECT_EQ(ReadBytes(fn), "[A]\r\nOrt=Gie\xDF"
                             "en\r\n\r\n");
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"Dnv.ini"});

    TMemIniFile back(fn);
    EXPECT_EQ(back.ReadString("a", "ort", ""), "Gießen");
    EXPECT_FALSE(back.Modified());

    WriteBytes(fn, "[B]\r\ny=2\r\n");
    ASSERT_TRUE(back.Reload());
    EXPECT_FALSE(back.SectionExists("A"));
    EXPECT_EQ(back.ReadInteger("B", "y", 0), 2);
}

// A write that cannot be done is reported and leaves whatever was there untouched.
TEST(CmIniFile, FailedWriteIsReportedAndHarmsNothing)
{
    TTempDir dir;
    fs::create_directory(dir.Path() / "Dnv.ini");
    WriteBytes(dir / "Dnv.ini/inhalt", "bleibt");
    WriteBytes(dir / "datei", "bleibt");
    const std::vector<std::string> targets = {
        dir / "fehlt/Dnv.ini", // folder missing
        dir / "datei/Dnv.ini", // "folder" is a file
        dir / "Dnv.ini",       // target is a folder: the rename fails after the data was written
        "",
    };
    for (const std::string& fn : targets) {
        TMemIniFile ini(fn);
        ini.WriteString("A", "x", "1");
        EXPECT_FALSE(ini.UpdateFile()) << fn;
        EXPECT_FALSE(ini.LastError().empty()) << fn;
        EXPECT_TRUE(ini.Modified()) << fn;
    }
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"Dnv.ini", "datei"})); // no temporary left
    EXPECT_EQ(ReadBytes(dir / "Dnv.ini/inhalt"), "bleibt");
    EXPECT_EQ(ReadBytes(dir / "datei"), "bleibt");
}

TEST(CmIniFile, UnreadableFileIsReported)
{
    TTempDir dir;
    fs::create_directory(dir.Path() / "Dnv.ini");
    TMemIniFile ini(dir / "Dnv.ini");
    EXPECT_FALSE(ini.LoadError().empty());
    EXPECT_TRUE(ini.ReadSections().empty());
}

// Names that Windows-1252 cannot hold (file names and addresses from Linux desktops) are stored as
// they are, in a UTF-8 file behind a byte-order mark; text that the code page holds keeps the
// Windows-1252 form.
TEST(CmIniFile, CharactersBeyondTheCodePageAreNotLost)
{
    struct TCase {
        std::string value;
        bool utf8;
    };
    const std::vector<TCase> cases = {
        {"/home/nutzer/Projekte/Łódź Baugrube.dnp", true},
        {"Stavební firma Dvořák", true},
        {"Ελληνικά", true},
        {"Müller & Söhne, 1.200 € „Nord“", false},
    };
    TTempDir dir;
    for (const TCase& c : cases) {
        const std::string fn = dir / "Dnv.ini";
        TMemIniFile ini(fn);
        ini.WriteString("Zuletzt", "0", c.value);
        ASSERT_TRUE(ini.UpdateFile()) << ini.LastError();
        const std::string text = "[Zuletzt]\r\n0=" + c.value + "\r\n\r\n";
        EXPECT_EQ(ReadBytes(fn), c.utf8 ? std::string(cUtf8Bom) + text : Utf8ToAnsi(text)) << c.value;
        EXPECT_EQ(TMemIniFile(fn).ReadString("Zuletzt", "0", ""), c.value);
    }
}

// A settings file that exists but could not be read (here: no file handle left) is never replaced
// by the memory copy, which lacks all of its sections; a later successful read allows writing.
TEST(CmIniFile, FileThatCouldNotBeReadIsNotOverwritten)
{
    TTempDir dir;
    const std::string fn = dir / "Dnv.ini";
    const std::string bytes = "[Brunnen]\r\n0=1|0,6|0,3||Tiefbrunnen\r\n\r\n";
    WriteBytes(fn, bytes);

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> fds;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
        fds.push_back(fd);
    const int err = errno;
    TMemIniFile ini(fn);
    for (int fd : fds)
        ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &old), 0);
    ASSERT_EQ(err, EMFILE);

    EXPECT_FALSE(ini.LoadError().empty());
    ini.WriteString("Optionen", "Abt", "x");
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_FALSE(ini.LastError().empty());
    EXPECT_EQ(ReadBytes(fn), bytes);

    // Another file may take the memory copy.
    ini.Rename(dir / "anders.ini", false);
    ASSERT_TRUE(ini.UpdateFile()) << ini.LastError();
    EXPECT_EQ(ReadBytes(dir / "anders.ini"), "[Optionen]\r\nAbt=x\r\n\r\n");
    EXPECT_EQ(ReadBytes(fn), bytes);

    ini.Rename(fn, true);
    ASSERT_TRUE(ini.LoadError().empty());
    ini.WriteString("Optionen", "Abt", "x");
    ASSERT_TRUE(ini.UpdateFile()) << ini.LastError();
    EXPECT_EQ(ReadBytes(fn), bytes + "[Optionen]\r\nAbt=x\r\n\r\n");
}
