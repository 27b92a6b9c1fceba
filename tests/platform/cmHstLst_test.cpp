#include "cmHstLst.h"

#include "../lib/cmTestHilfe.h"
#include "cmIniFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TNames = std::vector<std::string>;

// A menu that keeps its items as texts ("-" for a separator) and their click handlers.
class TRecMenu : public THistMenu {
  public:
    struct TItem {
        std::string Caption;
        int HelpCtx = 0;
        std::function<void(const std::string&)> OnClick;
    };
    std::vector<TItem> Items;

    int ItemCount() const override { return static_cast<int>(Items.size()); }
    void AddSeparator() override { Items.push_back({"-", 0, {}}); }
    void AddItem(const std::string& caption, int helpCtx,
                 std::function<void(const std::string&)> onClick) override
    {
        Items.push_back({caption, helpCtx, std::move(onClick)});
    }
    void DeleteLastItem() override { Items.pop_back(); }

    TNames Captions() const
    {
        TNames r;
        for (const TItem& i : Items)
            r.push_back(i.Caption);
        return r;
    }
    void Click(int index)
    {
        Items.at(static_cast<std::size_t>(index)).OnClick(Items[static_cast<std::size_t>(index)].Caption);
    }
};

TRecentList& Fill(TRecentList& l, const TNames& oldestFirst)
{
    for (const std::string& n : oldestFirst)
        l.AddItem(n);
    return l;
}

struct TAddCase {
    const char* Name;
    int Capacity;
    TNames Added;    // in this order
    TNames Expected; // newest first
};

class CmHstLstAdd : public ::testing::TestWithParam<TAddCase> {};

TEST_P(CmHstLstAdd, KeepsNewestFirstWithinCapacity)
{
    const TAddCase& c = GetParam();
    TRecentList l(c.Capacity, 0, 0, nullptr);
    Fill(l, c.Added);
    EXPECT_EQ(l.Items(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CmHstLstAdd,
    ::testing::Values(
        TAddCase{
            "NewestOnTop", 5, {"/p/a.dnp", "/p/b.dnp", "/p/c.dnp"}, {"/p/c.dnp", "/p/b.dnp", "/p/a.dnp"}},
        TAddCase{"AgainMovesToTop",
                 5,
                 {"/p/a.dnp", "/p/b.dnp", "/p/c.dnp", "/p/a.dnp"},
                 {"/p/a.dnp", "/p/c.dnp", "/p/b.dnp"}},
        TAddCase{"FullListDropsOldest",
                 3,
                 {"/p/a.dnp", "/p/b.dnp", "/p/c.dnp", "/p/d.dnp"},
                 {"/p/d.dnp", "/p/c.dnp", "/p/b.dnp"}},
        // Linux file names differ by letter case: both spellings are separate files.
        TAddCase{
            "LetterCaseIsAnotherFile", 5, {"/p/Grube.dnp", "/p/grube.dnp"}, {"/p/grube.dnp", "/p/Grube.dnp"}},
        TAddCase{"EmptyAndWildcardIgnored", 5, {"/p/a.dnp", "", "/p/*.dnp"}, {"/p/a.dnp"}},
        TAddCase{"CapacityZeroKeepsNothing", 0, {"/p/a.dnp", "/p/b.dnp"}, {}}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(CmHstLst, CapacitySetterKeepsNewestAndIgnoresOutOfRange)
{
    const TNames five = {"/p/1", "/p/2", "/p/3", "/p/4", "/p/5"};
    struct {
        int Value;
        int CapacityAfter;
        TNames Expected;
    } cases[] = {
        {40, 10, {"/p/5", "/p/4", "/p/3", "/p/2", "/p/1"}},
        {-1, 10, {"/p/5", "/p/4", "/p/3", "/p/2", "/p/1"}},
        {2, 2, {"/p/5", "/p/4"}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        TRecMenu m;
        TRecentList l(10, 0, 0, nullptr);
        Fill(l, five);
        l.SetMenu(&m);
        l.SetCapacity(c.Value);
        EXPECT_EQ(l.Capacity(), c.CapacityAfter) << c.Value;
        EXPECT_EQ(l.Items(), c.Expected) << c.Value;
        // The menu follows the list: a separator and one item per entry, or nothing.
        EXPECT_EQ(m.ItemCount(), c.Expected.empty() ? 0 : static_cast<int>(c.Expected.size()) + 1) << c.Value;
        EXPECT_EQ(l.useHistList(), c.CapacityAfter > 0);
    }
}

TEST(CmHstLst, DisplayWidthOutsideAByteIsARangeError)
{
    EXPECT_THROW(TRecentList(5, 256, 0, nullptr), std::out_of_range);
    EXPECT_THROW(TRecentList(5, -1, 0, nullptr), std::out_of_range);
    TRecentList l(5, 80, 0, nullptr);
    l.SetDisplayWidth(0);
    l.SetDisplayWidth(255);
    EXPECT_EQ(l.DisplayWidth(), 80);
    l.SetDisplayWidth(60);
    EXPECT_EQ(l.DisplayWidth(), 60);
}

TEST(CmHstLst, ShortNames)
{
    struct {
        int Width;
        bool Ext;
        const char* Fn;
        const char* Expected;
    } cases[] = {
        {0, false, "/home/me/Baugrube.dnp", "/home/me/Baugrube.dnp"},
        {80, false, "/home/me/Baugrube.dnp", "/home/me/Baugrube"},
        {80, true, "/home/me/Baugrube.dnp", "/home/me/Baugrube.dnp"},
        // n = 60 - 35 = 25: a 40-character name keeps its first 10 and its last 13 characters.
        {60, true, "/p/abcdefghijABCDEFGHIJklmnopqrstKLMNOPQRST", "/p/abcdefghij...rstKLMNOPQRST"},
        {60, true, "/p/0123456789abcdefghijklmnopqrstuvwxyzÄÖÜ", "/p/0123456789...qrstuvwxyzÄÖÜ"},
        {60, true, "/p/0123456789012345678901234", "/p/0123456789012345678901234"},
        // A folder part over 32 characters is shortened with "..", keeping the last folder.
        {80, true, "C:\\Users\\me\\Documents\\Projects\\Sub\\x.dnp",
         "C:\\Users\\me\\Documents\\..\\Sub\\x.dnp"},
        {80, false, "/home/benutzer/Projekte/Baustellen/Nord/Grube.dnp",
         "/home/benutzer/Projekte/../Nord/Grube"},
        // Widths below the folder allowance leave only the dots and never cut into a character.
        {20, true, "/p/Übersicht.dnp", "/p/..."},
    };
    for (const auto& c : cases) {
        TRecentList l(5, c.Width, 0, nullptr);
        l.SetShowExtension(c.Ext);
        EXPECT_EQ(l.ShortName(c.Fn), c.Expected) << c.Fn << " / " << c.Width;
    }
    // Unicode characters count as one: 40 characters with umlauts are cut like plain ones.
    TRecentList l(5, 60, 0, nullptr);
    l.SetShowExtension(true);
    EXPECT_EQ(l.ShortName("/p/äöüäöüäöüäABCDEFGHIJklmnopqrstKLMNOPQRST"), "/p/äöüäöüäöüä...rstKLMNOPQRST");
}

TEST(CmHstLst, MenuItemsFollowTheListAndClicksGiveFullNames)
{
    TRecMenu m;
    m.Items = {{"Öffnen...", 0, {}}, {"Beenden", 0, {}}};
    TRecentList l(5, 60, 110, nullptr);
    Fill(l, {"/daten/a.dnp", "/daten/b.dnp"});
    l.SetMenu(&m);
    EXPECT_EQ(m.Captions(), (TNames{"Öffnen...", "Beenden", "-", "&1 /daten/b", "&2 /daten/a"}));
    EXPECT_EQ(m.Items[3].HelpCtx, 110);

    const std::string longName = "/daten/abcdefghijABCDEFGHIJklmnopqrstKLMNOPQRST.dnp";
    l.AddItem(longName);
    EXPECT_EQ(m.Captions(), (TNames{"Öffnen...", "Beenden", "-", "&1 /daten/abcdefghij...rstKLMNOPQRST",
                                    "&2 /daten/b", "&3 /daten/a"}));

    std::vector<std::pair<THistMenu*, std::string>> clicks;
    m.Click(3); // no handler yet: nothing happens
    l.SetOnHistItemClick([&](THistMenu* s, const std::string& fn) { clicks.emplace_back(s, fn); });
    m.Click(3);
    m.Click(5);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].first, &m);
    EXPECT_EQ(clicks[0].second, longName);
    EXPECT_EQ(clicks[1].second, "/daten/a.dnp");

    // Captions that name no entry choose nothing.
    for (const char* c : {"&0 x", "&9 x", "&x y", ""})
        l.HistItemClick(c);
    EXPECT_EQ(clicks.size(), 2u);

    // A handler that reorders the list gets the name it chose.
    l.SetOnHistItemClick([&](THistMenu*, const std::string& fn) {
        l.AddItem(fn);
        clicks.emplace_back(nullptr, fn);
    });
    m.Click(5);
    EXPECT_EQ(clicks.back().second, "/daten/a.dnp");
    EXPECT_EQ(l[0], "/daten/a.dnp");

    l.DeleteItem("/daten/nicht-da.dnp");
    EXPECT_EQ(l.Count(), 3);
    l.DeleteItem(longName);
    EXPECT_EQ(m.Captions(), (TNames{"Öffnen...", "Beenden", "-", "&1 /daten/a", "&2 /daten/b"}));
    l.SetShowExtension(true);
    EXPECT_EQ(m.Captions(), (TNames{"Öffnen...", "Beenden", "-", "&1 /daten/a.dnp", "&2 /daten/b.dnp"}));
    // Plain list operations leave the menu alone until it is rebuilt.
    l.Clear();
    EXPECT_EQ(m.ItemCount(), 5);
    l.RemoveItems();
    l.AddMenuItems();
    EXPECT_EQ(m.Captions(), (TNames{"Öffnen...", "Beenden"}));
}

TEST(CmHstLst, MovingToAnotherMenuAndDestroyingRemoveTheItems)
{
    TRecMenu m1, m2;
    m2.Items = {{"eigen", 0, {}}};
    {
        TRecentList l(5, 0, 0, nullptr);
        Fill(l, {"/a", "/b"});
        l.SetMenu(&m1);
        EXPECT_EQ(m1.ItemCount(), 3);
        l.SetMenu(&m2);
        EXPECT_EQ(m1.ItemCount(), 0);
        EXPECT_EQ(m2.Captions(), (TNames{"eigen", "-", "&1 /b", "&2 /a"}));
    }
    EXPECT_EQ(m2.Captions(), (TNames{"eigen"}));
}

// A fresh folder per test, removed afterwards.
class CmHstLstIni : public ::testing::Test {
  protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "cmHstLst_XXXXXX").string();
        FDir = ::mkdtemp(tmpl.data());
    }
    void TearDown() override { fs::remove_all(FDir); }
    std::string Path(const std::string& name) const { return (FDir / name).string(); }
    fs::path FDir;
};

TEST_F(CmHstLstIni, SaveAndLoadRoundTripThroughTheSettingsFile)
{
    const std::string fn = Path("Dnv.ini");
    WriteBytes(fn, "[Optionen]\r\nFnHist=5\r\n\r\n[Zuletzt]\r\n0=/alt/x.dnp\r\n1=/alt/y.dnp\r\n2=/alt/"
                   "z.dnp\r\n\r\n");
    TMemIniFile ini(fn);
    TRecentList l(5, 80, 110, &ini);
    Fill(l, {"/daten/Baugrube Süd.dnp", "/daten/Grube&Co.dnp"});
    l.SaveToIni("Zuletzt");
    ASSERT_TRUE(ini.UpdateFile()) << ini.LastError();
    // The old keys 2 and beyond are gone; other sections stay; umlauts in Windows-1252.
    EXPECT_EQ(ReadBytes(fn), "[Optionen]\r\nFnHist=5\r\n\r\n[Zuletzt]\r\n0=/daten/Grube&Co.dnp\r\n"
                             "1=/daten/Baugrube S\xFC"
                             "d.dnp\r\n\r\n");

    TMemIniFile back(fn);
    TRecentList l2(5, 80, 110, &back);
    l2.LoadFromIni("Zuletzt");
    EXPECT_EQ(l2.Items(), l.Items());

    l2.DeleteSection("Zuletzt");
    EXPECT_EQ(l2.Count(), 0);
    EXPECT_FALSE(back.SectionExists("Zuletzt"));
    EXPECT_TRUE(back.SectionExists("Optionen"));
}

TEST_F(CmHstLstIni, LoadSkipsGapsRepeatsAndKeysBeyondTheCapacity)
{
    TMemIniFile ini;
    ini.SetText(
        "[Zuletzt]\r\n0=/p/a.dnp\r\n2=/p/b.dnp\r\n3=/p/A.dnp\r\n4=/p/a.dnp\r\n5=/p/c.dnp\r\n6=/p/d.dnp\r\n");
    TRecentList l(6, 0, 0, &ini);
    l.Add("/vorher.dnp");
    l.LoadFromIni("Zuletzt");
    // Key 1 is missing, key 4 repeats key 0, key 6 lies beyond capacity 6; "/p/A.dnp" is its own file.
    EXPECT_EQ(l.Items(), (TNames{"/p/a.dnp", "/p/b.dnp", "/p/A.dnp", "/p/c.dnp"}));

    // A capacity from a damaged settings file reads what is there, at once; only keys written as
    // the list writes them count.
    ini.SetText("[Zuletzt]\r\n100000=/p/c.dnp\r\n01=/p/x.dnp\r\n+1=/p/y.dnp\r\n7=/p/b.dnp\r\n0=/p/a.dnp\r\n");
    TRecentList gross(2147483647, 0, 0, &ini);
    gross.LoadFromIni("Zuletzt");
    EXPECT_EQ(gross.Items(), (TNames{"/p/a.dnp", "/p/b.dnp", "/p/c.dnp"}));

    TRecentList none(0, 0, 0, &ini);
    none.LoadFromIni("Zuletzt");
    EXPECT_EQ(none.Count(), 0);
    EXPECT_FALSE(none.useHistList());
}

TEST_F(CmHstLstIni, AFileThatIsGoneLeavesListAndSection)
{
    // What the main window does after opening a recent entry failed: drop it and save at once.
    TMemIniFile ini;
    TRecentList l(5, 0, 0, &ini);
    Fill(l, {"/p/weg.dnp", "/p/da.dnp"});
    l.SaveToIni("Zuletzt");
    l.DeleteItem("/p/weg.dnp");
    l.SaveToIni("Zuletzt");
    EXPECT_EQ(ini.ReadSectionValues("Zuletzt"), (TNames{"0=/p/da.dnp"}));
}

} // namespace
