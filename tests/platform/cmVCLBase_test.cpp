/*
 * Checks the file, folder, settings and bitmap helpers against real files and environment
 * variables, comparing exact texts, colours and bytes. Tests that need the disk work inside a
 * TempDir and compare what the helpers leave there with literal expectations. EnvGuard swaps
 * environment variables for one scope, and LE decodes the numbers in a bitmap header. The
 * environment and the registry file path belong to the whole process, so a test that changes them
 * has to undo that before it ends.
 */
#include "cmVCLBase.h"

#include "../lib/cmTestHilfe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class TempDir {
  public:
    TempDir()
    {
        // The process id keeps test processes running side by side apart; the counter separates
        // several folders within one process.
        FPath = fs::temp_directory_path() /
                ("drn_vcl_" + std::to_string(::getpid()) + "_" + std::to_string(FCounter++));
        // Process ids are reused, so a folder left by an aborted run could otherwise bring old
        // files into this test.
        fs::remove_all(FPath);
        fs::create_directories(FPath);
    }
    ~TempDir() { fs::remove_all(FPath); }
    std::string operator/(const std::string& name) const { return (FPath / name).string(); }
    std::string Str() const { return FPath.string(); }

  private:
    fs::path FPath;
    static inline int FCounter = 0;
};

// Reads an unsigned little-endian number by starting at its last byte and shifting towards the
// first: 4E 00 00 00 gives 78. The caller keeps bytes at 4 or less and at + bytes within the
// string.
std::uint32_t LE(const std::string& s, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// Sets an environment variable for one test and restores it.
class EnvGuard {
  public:
    // A null value removes the variable, which lets a test reach the fallback for a missing
    // setting.
    EnvGuard(const char* name, const char* value) : FName(name)
    {
        const char* old = std::getenv(name);
        FHad = old != nullptr;
        // The text is copied because setenv and unsetenv may invalidate the pointer that getenv
        // returned.
        if (old) FOld = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard()
    {
        // FHad tells a variable that was unset from one that was set to an empty text; each is
        // restored as it was.
        if (FHad)
            ::setenv(FName, FOld.c_str(), 1);
        else
            ::unsetenv(FName);
    }

  private:
    const char* FName;
    std::string FOld;
    bool FHad = false;
};

} // namespace

TEST(CmVCLBase, FilesAndFolders)
{
    TempDir d;
    WriteBytes(d / "a.dnp", "x");
    struct Case {
        std::string name;
        bool file, dir;
    };
    const Case cases[] = {
        {d / "a.dnp", true, false}, {d.Str(), false, true}, {d / "fehlt.dnp", false, false},
        {"", false, false},         {"   ", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileOk(c.name), c.file);
        EXPECT_EQ(DirOk(c.name), c.dir);
    }
    const std::string deep = d / "x/y/z";
    EXPECT_TRUE(ForceDir(deep));
    EXPECT_TRUE(DirOk(deep));
    EXPECT_TRUE(ForceDir(deep)); // already there
    EXPECT_FALSE(ForceDir(""));
    EXPECT_FALSE(ForceDir(d / "a.dnp/unter")); // below a file
}

TEST(CmVCLBase, AtomicWriteKeepsTheOldFileOnFailure)
{
    TempDir d;
    std::string err;
    // The explicit length 3 carries the zero byte into the string; without it the text would end
    // after "A".
    ASSERT_TRUE(WriteFileAtomic(d / "p.bin", std::string("A\0B", 3), err));
    EXPECT_EQ(ReadBytes(d / "p.bin"), std::string("A\0B", 3));
    EXPECT_TRUE(WriteFileAtomic(d / "p.bin", "neu", err));
    EXPECT_EQ(ReadBytes(d / "p.bin"), "neu");
    EXPECT_FALSE(fs::exists(d / "p.bin.~tmp"));

    // A folder in the way of the target: the write fails and leaves nothing behind.
    fs::create_directories(d / "ordner");
    // The file inside shows afterwards whether the failed write touched the folder's contents.
    WriteBytes(d / "ordner/inhalt", "bleibt");
    EXPECT_FALSE(WriteFileAtomic(d / "ordner", "x", err));
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(ReadBytes(d / "ordner/inhalt"), "bleibt");
    EXPECT_FALSE(fs::exists(d / "ordner.~tmp"));
    EXPECT_FALSE(WriteFileAtomic(d / "fehlt/p.bin", "x", err));
}

TEST(CmVCLBase, UserFolders)
{
    {
        EnvGuard a("APPDATA", "/daten/app");
        EXPECT_EQ(AppDataDir(), "/daten/app/");
    }
    // From here on APPDATA is absent, so AppDataDir falls back to the XDG folder; with that gone
    // too, ConfigDir builds its path from HOME.
    EnvGuard a("APPDATA", nullptr);
    {
        EnvGuard x("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(ConfigDir(), "/cfg/");
        EXPECT_EQ(AppDataDir(), "/cfg/");
    }
    EnvGuard x("XDG_CONFIG_HOME", nullptr);
    EnvGuard h("HOME", "/home/ing");
    EXPECT_EQ(ConfigDir(), "/home/ing/.config/");
    EXPECT_EQ(RegistryFile(HKEY_CURRENT_USER), "/home/ing/.config/Ostrel-Software/registry.ini");
}

TEST(CmVCLBase, TodayAsShortDate)
{
    EXPECT_TRUE(std::regex_match(HeuteStr(), std::regex(R"(\d\d\.\d\d\.\d\d)"))) << HeuteStr();
}

TEST(CmVCLBase, RegistryValueFromIniFile)
{
    TempDir d;
    // Both sections hold the key "Pfad", so a lookup that ignored the section could return the
    // wrong value.
    WriteBytes(d / "registry.ini",
               "[Software\\Ostrel-Software\\Flox]\r\nPfad=C:\\Flox\r\n[Andere]\r\nPfad=x\r\n");
    SetRegistryFile(HKEY_CURRENT_USER, d / "registry.ini");
    struct Case {
        const char* key;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"Software\\Ostrel-Software\\Flox", "Pfad", "C:\\Flox"},
        {"software\\ostrel-software\\FLOX", "pfad", "C:\\Flox"}, // letter case does not count
        {"Software\\Ostrel-Software\\Flox", "Fehlt", ""},
        {"Software\\Fehlt", "Pfad", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ReadRegStr(HKEY_CURRENT_USER, c.key, c.value), c.expected);
    }
    SetRegistryFile(HKEY_CURRENT_USER, d / "fehlt.ini");
    EXPECT_EQ(ReadRegStr(HKEY_CURRENT_USER, "Software\\Ostrel-Software\\Flox", "Pfad"), "");
    EXPECT_EQ(ReadRegStr(0x12345u, "Software\\Ostrel-Software\\Flox", "Pfad"), "");
    // The path set above outlives this test while its folder does not, so it is replaced before d
    // is destroyed.
    SetRegistryFile(HKEY_CURRENT_USER, "");
}

TEST(CmVCLBase, GreyAndWhiteBitmaps)
{
    TPlBitmap b(2, 1);
    b.SetPixel(0, 0, RGBColor(10, 20, 31));
    b.SetPixel(1, 0, RGBColor(255, 255, 254));
    GrauBitmap(b);
    EXPECT_EQ(b.PixelFormat, pf24bit);
    // The grey level is the plain average, rounded down: (10 + 20 + 31) div 3 = 61 div 3 = 20.
    EXPECT_EQ(b.Pixel(0, 0), RGBColor(20, 20, 20));
    EXPECT_EQ(b.Pixel(1, 0), RGBColor(254, 254, 254)); // 764 div 3
    ClearBitmap(b);
    EXPECT_EQ(b.Pixel(0, 0), clWhite);
    EXPECT_EQ(b.Pixel(1, 0), clWhite);

    // 32768 pixels is the widest row accepted; one more throws.
    TPlBitmap wide(32769, 1);
    EXPECT_THROW(GrauBitmap(wide), std::range_error);
    TPlBitmap widest(32768, 1);
    EXPECT_NO_THROW(GrauBitmap(widest));
}

TEST(CmVCLBase, WindowsBitmapBytes)
{
    TPlBitmap b(3, 2); // 3 pixels of 3 bytes: rows padded from 9 to 12 bytes
    b.SetPixel(0, 0, RGBColor(1, 2, 3));
    // This pixel is in the lower row, which is stored first, so its bytes start at 54 + 2 * 3 =
    // 60.
    b.SetPixel(2, 1, RGBColor(200, 100, 50));
    const std::string s = BmpFileBytes(b);
    // 14 bytes of file header and 40 of info header come before the two padded rows: 54 + 24 = 78.
    ASSERT_EQ(s.size(), 54u + 2 * 12);
    EXPECT_EQ(s.substr(0, 2), "BM");
    EXPECT_EQ(LE(s, 2, 4), 78u);  // file size
    EXPECT_EQ(LE(s, 10, 4), 54u); // pixel offset
    EXPECT_EQ(LE(s, 14, 4), 40u);
    EXPECT_EQ(LE(s, 18, 4), 3u);
    EXPECT_EQ(LE(s, 22, 4), 2u);
    EXPECT_EQ(LE(s, 26, 2), 1u);
    EXPECT_EQ(LE(s, 28, 2), 24u);
    EXPECT_EQ(LE(s, 34, 4), 24u);
    EXPECT_EQ(LE(s, 38, 4), 3780u);
    // Bottom row first, blue-green-red.
    EXPECT_EQ(static_cast<unsigned char>(s[54 + 6]), 50);
    EXPECT_EQ(static_cast<unsigned char>(s[54 + 7]), 100);
    EXPECT_EQ(static_cast<unsigned char>(s[54 + 8]), 200);
    // The padding after the 9 pixel bytes has to be zero, and the upper row starts behind it at 54
    // + 12.
    EXPECT_EQ(s.substr(54 + 9, 3), std::string(3, '\0'));
    EXPECT_EQ(static_cast<unsigned char>(s[54 + 12]), 3);
    EXPECT_EQ(static_cast<unsigned char>(s[54 + 13]), 2);
    EXPECT_EQ(static_cast<unsigned char>(s[54 + 14]), 1);
    EXPECT_EQ(static_cast<unsigned char>(s[54 + 15]), 255); // white

    TempDir d;
    SaveAsBmp(b, d / "bild.bmp");
    EXPECT_EQ(ReadBytes(d / "bild.bmp"), s);
    EXPECT_THROW(SaveAsBmp(b, d / "fehlt/bild.bmp"), std::runtime_error);
}
