/*
 * Checks the decisions taken at program start: which file to open, where settings and texts live,
 * and under which name an instance is known. The functions get arguments, folders and lists as
 * parameters; only the path test also depends on environment variables and writes to globals, so
 * it has a fixture that restores both. The start file takes the command line first and falls back
 * on the recent list.
 */
#include "dnMainStart.h"
#include "tsGlobale.h"

#include "cmHstLst.h"
#include "dnIniFile.h"
#include "lexBasis.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The program name in front is dropped, the remaining arguments are joined with one blank and all
// quotes are removed, also those inside a name: "a" and "b" in quotes give a b.
TEST(DnMainStart, CmdLineFileIsTheWholeRestWithoutQuotes)
{
    struct TFall {
        std::vector<std::string> Args;
        std::string Datei;
    };
    const TFall faelle[] = {
        {{}, ""},
        {{"/opt/drenova/drenova"}, ""},
        {{"/opt/drenova/drenova", "/home/ab/Baugrube.dnp"}, "/home/ab/Baugrube.dnp"},
        // the quoted project path with a blank, as a shell that kept the quotes hands it over
        {{"/opt/drenova/drenova", "\"/home/ab/Bau grube.dnp\""}, "/home/ab/Bau grube.dnp"},
        // an unquoted path split by the shell arrives whole, joined by one blank
        {{"/opt/drenova/drenova", "/home/ab/Bau", "grube.dnp"}, "/home/ab/Bau grube.dnp"},
        {{"drenova", "\"a\"", "\"b\""}, "a b"},
        {{"drenova", "Müller \"Süd\".dnp"}, "Müller Süd.dnp"},
    };
    // The first two rows have no argument after the program name, so the failure text checks the
    // size before it reads Args[1].
    for (const TFall& f : faelle)
        EXPECT_EQ(GetCmdLineFile(f.Args), f.Datei) << (f.Args.size() > 1 ? f.Args[1] : "");
}

class DnMainPfade : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The value is copied into a string at once, since the pointer from getenv may become
        // invalid when the test calls setenv.
        const char* xdg = std::getenv("XDG_CONFIG_HOME");
        if (xdg != nullptr) FXdgAlt = xdg;
    }
    void TearDown() override
    {
        // The tests run in one process, so a variable left set would redirect the paths of later
        // tests.
        unsetenv("APPDATA");
        // The config folder is changed by the test: put back what the environment had.
        if (FXdgAlt)
            setenv("XDG_CONFIG_HOME", FXdgAlt->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        ResetAlleGlobale();
    }

  private:
    // Empty if the variable did not exist, which is different from existing with an empty value;
    // TearDown then removes it instead of setting it.
    std::optional<std::string> FXdgAlt;
};

TEST_F(DnMainPfade, FromAppDataOrTheConfigFolder)
{
    // APPDATA wins when it is set. The two calls swap which argument ends in a slash, and the
    // results must be the same without doubled or missing separators.
    setenv("APPDATA", "/tmp/drn-appdata", 1);
    SetzePfade("/opt/drenova", "/home/ab/Dokumente/");
    EXPECT_EQ(HelpFN, "/opt/drenova/Dnv.chm");
    EXPECT_EQ(FormelFN, "/opt/drenova/formelsammlung.pdf");
    EXPECT_EQ(DruckTxtDir, "/tmp/drn-appdata/Ostrel-Software/Drenova/");
    EXPECT_EQ(IniFN, "/tmp/drn-appdata/Ostrel-Software/Drenova/Dnv.ini");
    EXPECT_EQ(PrjDirVorgabe, "/home/ab/Dokumente/Ostrel-Software/Drenova");

    // APPDATA has to go first, otherwise the config folder would not be consulted.
    unsetenv("APPDATA");
    setenv("XDG_CONFIG_HOME", "/tmp/drn-config", 1);
    SetzePfade("/opt/drenova/", "/home/ab/Dokumente");
    EXPECT_EQ(HelpFN, "/opt/drenova/Dnv.chm");
    EXPECT_EQ(IniFN, "/tmp/drn-config/Ostrel-Software/Drenova/Dnv.ini");
    EXPECT_EQ(PrjDirVorgabe, "/home/ab/Dokumente/Ostrel-Software/Drenova");
}

TEST(DnMainStart, StartFileCommandLineBeforeTheLastProject)
{
    // The first argument is the capacity, so the list aus can hold nothing.
    TRecentList voll(5, 80, 110, nullptr);
    voll.AddItem("/p/alt.dnp");
    // Added last and therefore the one offered as the last project.
    voll.AddItem("/p/letztes.dnp");
    TRecentList leer(5, 80, 110, nullptr);
    TRecentList aus(0, 80, 110, nullptr);
    aus.Add("/p/x.dnp"); // a list without capacity is not used, whatever it holds

    struct TFall {
        std::string Cmd;
        bool LadeLetztes;
        const TRecentList* Hst;
        std::string Datei;
    };
    // The command line wins even with a filled list. The fallback needs the setting, a list that
    // exists and an entry in it; if one is missing, the result is an empty name and not an error.
    const TFall faelle[] = {
        {"/p/cmd.dnp", true, &voll, "/p/cmd.dnp"},
        {"", true, &voll, "/p/letztes.dnp"},
        {"", false, &voll, ""},
        {"", true, &leer, ""},
        {"", true, &aus, ""},
        {"", true, nullptr, ""},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(StartDatei(f.Cmd, f.LadeLetztes, f.Hst), f.Datei) << f.Cmd << " " << f.LadeLetztes;
}

TEST(DnMainStart, InstanceNamePerUserAndDataFolder)
{
    const std::string a = InstanzName("/home/ab/.config/Ostrel-Software/Drenova/", 1000);
    EXPECT_EQ(a, InstanzName("/home/ab/.config/Ostrel-Software/Drenova/", 1000));
    const std::set<std::string> namen = {a, InstanzName("/tmp/test/Ostrel-Software/Drenova/", 1000),
                                         InstanzName("/home/ab/.config/Ostrel-Software/Drenova/", 1001),
                                         InstanzName("", 0)};
    // A set drops duplicates, so four entries prove that another folder, another user number and
    // an empty folder each give a different name.
    EXPECT_EQ(namen.size(), 4u);
    for (const std::string& n : namen) {
        // The name stays short and within lower-case letters, digits and hyphens, however long the
        // folder is and whatever characters it contains.
        EXPECT_LE(n.size(), 40u) << n;
        EXPECT_EQ(n.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos) << n;
    }
}

} // namespace

// Relative names are joined to the given folder and their dot parts resolved: ../alt/./z.dnp in
// /home/ing/projekte/ becomes /home/ing/alt/z.dnp. Absolute names ignore the folder, and an empty
// name stays empty instead of turning into the folder.
TEST(DnMainStart, AbsoluterDateiname)
{
    EXPECT_EQ(AbsoluterDateiname("z.dnp", "/home/ing/projekte"), "/home/ing/projekte/z.dnp");
    EXPECT_EQ(AbsoluterDateiname("../alt/./z.dnp", "/home/ing/projekte/"), "/home/ing/alt/z.dnp");
    EXPECT_EQ(AbsoluterDateiname("/daten/z.dnp", "/home"), "/daten/z.dnp");
    EXPECT_EQ(AbsoluterDateiname("", "/home"), "");
    EXPECT_EQ(AbsoluterDateiname("Bau grube.dnp", "/p"), "/p/Bau grube.dnp");
}
