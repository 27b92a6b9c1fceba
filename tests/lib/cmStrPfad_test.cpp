/*
 * Checks the helpers that split, join and shorten file names, using plain text only, so no file
 * has to exist on disk. One table sends each name through HatExt and the functions that return its
 * folder, name and extension, so their answers for one name must agree with each other. The other
 * tests cover the delimiter that joins a folder to a file name and the shortening of long paths to
 * a wanted length. Windows and Unix forms stand side by side, because both kinds must work in the
 * same build.
 */
#include "cmString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// ---------------------------------------------------------------------------------------------
// File names and paths
// ---------------------------------------------------------------------------------------------

TEST(CmStringPath, NamesAndExtensions)
{
    // pos is the index just behind the last dot, or 0 without a dot: in "x.tar.gz" the last dot
    // has index 5, so pos is 6. It is set even when hasExt is false: in "C:\a.b\file" the dot
    // belongs to a folder, yet pos is 5. An empty name stays empty in ChangeExt, while "noext"
    // gains ".dnp".
    const struct {
        const char* name;
        bool hasExt;
        std::size_t pos;
        const char* fileName;
        const char* path;
        const char* noExt;
        const char* ext;
        const char* changed; // ChangeExt(name, "dnp")
        const char* removed;
    } cases[] = {
        {"C:\\a.b\\file", false, 5, "file", "C:\\a.b\\", "file", "", "C:\\a.b\\file.dnp", "C:\\a.b\\file"},
        {"x.txt", true, 2, "x.txt", "", "x", "txt", "x.dnp", "x"},
        {"x.tar.gz", true, 6, "x.tar.gz", "", "x.tar", "gz", "x.tar.dnp", "x.tar"},
        {"C:\\Daten\\Projekt.dnp", true, 17, "Projekt.dnp", "C:\\Daten\\", "Projekt", "dnp",
         "C:\\Daten\\Projekt.dnp", "C:\\Daten\\Projekt"},
        {"/home/a.b/file", false, 8, "file", "/home/a.b/", "file", "", "/home/a.b/file.dnp",
         "/home/a.b/file"},
        {"/home/me/p.flx", true, 11, "p.flx", "/home/me/", "p", "flx", "/home/me/p.dnp", "/home/me/p"},
        {"C:p.dnp", true, 4, "p.dnp", "C:", "p", "dnp", "C:p.dnp", "C:p"},
        {".dnp", true, 1, ".dnp", "", "", "", ".dnp", ""},
        {"C:\\d\\.dnp", true, 6, ".dnp", "C:\\d\\", "", "", "C:\\d\\.dnp", "C:\\d\\"},
        {"noext", false, 0, "noext", "", "noext", "", "noext.dnp", "noext"},
        {"", false, 0, "", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        // No row expects 99, so a call that left pos unwritten would fail, also where HatExt
        // returns false.
        std::size_t pos = 99;
        EXPECT_EQ(HatExt(c.name, pos), c.hasExt) << c.name;
        EXPECT_EQ(pos, c.pos) << c.name;
        EXPECT_EQ(FileNameOf(c.name), c.fileName) << c.name;
        EXPECT_EQ(FilePathOf(c.name), c.path) << c.name;
        EXPECT_EQ(FileNameNoExt(c.name), c.noExt) << c.name;
        EXPECT_EQ(FileExtNoDot(c.name), c.ext) << c.name;
        EXPECT_EQ(ChangeExt(c.name, "dnp"), c.changed) << c.name;
        EXPECT_EQ(RemoveExt(c.name), c.removed) << c.name;
    }
}

TEST(CmStringPath, Delimiters)
{
    // The delimiter follows the style of the path: a backslash after "C:" or a text with
    // backslashes, otherwise a slash. One that is already there is not doubled.
    EXPECT_EQ(AddPathDelim("C:\\Daten"), "C:\\Daten\\");
    EXPECT_EQ(AddPathDelim("C:\\Daten\\"), "C:\\Daten\\");
    EXPECT_EQ(AddPathDelim("C:"), "C:\\");
    EXPECT_EQ(AddPathDelim("/home/me"), "/home/me/");
    EXPECT_EQ(AddPathDelim("/home/me/"), "/home/me/");
    EXPECT_EQ(AddPathDelim("docs"), "docs/");
    EXPECT_EQ(AddPathDelim(""), "");
    EXPECT_EQ(PathPlusFile("C:\\Daten", "x.dnp"), "C:\\Daten\\x.dnp");
    EXPECT_EQ(PathPlusFile("/tmp", "x.dnp"), "/tmp/x.dnp");
    // An empty folder never turns the name into one in the root folder.
    EXPECT_EQ(PathPlusFile("", "x.dnp"), "x.dnp");
}

TEST(CmStringPath, KurzPfad)
{
    // The table relies on this length: n = 39 must return the path unchanged and n = 38 must
    // shorten it. The string must also outlive the table, whose out fields point into it.
    const std::string p39 = "C:\\Users\\me\\Documents\\Projects\\file.dnp";
    ASSERT_EQ(p39.size(), 39u);
    // n is the wanted length, and keepDir keeps the last folder. With 30 and true,
    // "C:\Users\..\Projects\file.dnp" has 29 characters; keeping "me\" too would make 32. The
    // limit is not strict: for n = 12 the shortest form still has 15 characters, and for n = 9 the
    // path comes back whole.
    const struct {
        std::string path;
        int n;
        bool keepDir;
        const char* out;
    } cases[] = {
        {p39, 30, true, "C:\\Users\\..\\Projects\\file.dnp"},
        {p39, 30, false, "C:\\Users\\me\\..\\file.dnp"},
        {p39, 9, false, p39.c_str()},
        {p39, 39, false, p39.c_str()},
        {p39, 38, false, "C:\\Users\\me\\Documents\\..\\file.dnp"},
        // Every folder removed: the drive stays.
        {"C:\\Verzeichnis\\Unterverzeichnis\\datei.dnp", 12, false, "C:\\..\\datei.dnp"},
        {"/home/me/Documents/Projects/file.dnp", 30, false, "/home/me/Documents/../file.dnp"},
        {"/home/me/Documents/Projects/file.dnp", 30, true, "/home/me/../Projects/file.dnp"},
        {"/aaaaaaaa/bbbbbbbbbb/f.dnp", 10, false, "/../f.dnp"},
        // A name without folders has nothing to shorten.
        {"sehr_langer_dateiname.dnp", 10, false, "sehr_langer_dateiname.dnp"},
        {"", 20, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KurzPfad(c.path, c.n, c.keepDir), c.out) << c.path << " " << c.n;
}

} // namespace
