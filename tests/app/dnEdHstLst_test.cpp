/*
 * Checks the editing of the list of recently used project files: its table of number, presence
 * mark and path, the deletion of single, missing or all entries, and the restoring of an earlier
 * state. Presence is a matter of the disk, so the fixture creates real files in a temporary folder
 * and fills the list with their full paths. The tests then compare either the table rows or the
 * short names, newest first.
 */
#include "dnEdHstLst.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TNames = std::vector<std::string>;

// Project files in a fresh folder: names ending in "+" exist, the others are missing.
class DnEdHstLst : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place by a unique ending, so it needs a writable string
        // rather than a literal.
        std::string tmpl = (fs::temp_directory_path() / "dnEdHstLst_XXXXXX").string();
        FDir = ::mkdtemp(tmpl.data());
    }
    void TearDown() override { fs::remove_all(FDir); }

    // The list newest first; "a+" names an existing file a.dnp, "b" a missing b.dnp.
    void Fill(TRecentList& l, const TNames& newestFirst)
    {
        // AddItem puts the newest entry in front, so the names are added from the back: for {"a+",
        // "b", "c+"} first c, then b, then a.
        for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
            std::string n = *it;
            const bool da = n.back() == '+';
            if (da) n.pop_back();
            const std::string fn = (FDir / (n + ".dnp")).string();
            if (da)
                std::ofstream(fn) << "[Projekt]\r\n";
            else
                fs::remove(fn);
            l.AddItem(fn);
        }
    }
    TNames Short(const TRecentList& l) const
    {
        TNames r;
        for (const std::string& s : l.Items())
            r.push_back(fs::path(s).stem().string());
        return r;
    }
    fs::path FDir;
};

TEST_F(DnEdHstLst, TableMarksMissingFiles)
{
    TRecentList l(5, 0, 0, nullptr);
    Fill(l, {"a+", "b", "c+"});
    const std::vector<THstZeile> z = HstLstZeilen(l);
    // Row 0 is the heading, so row n shows entry n - 1 of the list, and an empty list still gives
    // one row.
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0], (THstZeile{"Nr", "Vhd?", "Pfad"}));
    EXPECT_EQ(z[1], (THstZeile{"1", "✓", l[0]}));
    EXPECT_EQ(z[2], (THstZeile{"2", "✗", l[1]}));
    EXPECT_EQ(z[3], (THstZeile{"3", "✓", l[2]}));
    TRecentList leer(5, 0, 0, nullptr);
    EXPECT_EQ(HstLstZeilen(leer).size(), 1u);
}

TEST_F(DnEdHstLst, DeleteRowSparesAnExistingFirstEntry)
{
    // Only row 1 is protected, and only while its file exists: "a+" stays, a missing "a" goes, and
    // an existing file in row 2 can be deleted. Row 0 is the heading and row 3 lies behind a list
    // of two; both change nothing.
    struct {
        TNames Liste;
        int Zeile;
        bool Geloescht;
        TNames Danach;
    } cases[] = {
        {{"a+", "b+", "c"}, 1, false, {"a", "b", "c"}},
        {{"a+", "b+", "c"}, 2, true, {"a", "c"}},
        {{"a", "b+"}, 1, true, {"b"}},
        {{"a+", "b+"}, 3, false, {"a", "b"}},
        {{"a+", "b+"}, 0, false, {"a", "b"}},
        {{}, 1, false, {}},
    };
    for (const auto& c : cases) {
        TRecentList l(5, 0, 0, nullptr);
        Fill(l, c.Liste);
        const std::vector<THstZeile> z = HstLstZeilen(l);
        // The presence mark is taken from the table as shown and handed to the deletion; a row
        // outside the table gets an empty mark, which avoids indexing past z.
        const std::string vhd = c.Zeile >= 0 && c.Zeile < static_cast<int>(z.size())
                                    ? z[static_cast<std::size_t>(c.Zeile)][1]
                                    : "";
        EXPECT_EQ(HstZeileLoeschen(l, c.Zeile, vhd), c.Geloescht) << c.Zeile;
        EXPECT_EQ(Short(l), c.Danach) << c.Zeile;
    }
}

TEST_F(DnEdHstLst, DeleteMissingClearAndRestore)
{
    TRecentList l(5, 0, 0, nullptr);
    Fill(l, {"a", "b+", "c"});
    // A copy, since the list is emptied below. Restoring brings back every path in its order,
    // although the files of all three are missing by then.
    const TNames vorher = l.Items();
    EXPECT_TRUE(HstUngueltigeLoeschen(l));
    EXPECT_EQ(Short(l), (TNames{"b"}));
    // The result tells whether anything was removed, so a second call without new missing files
    // returns false, as does clearing an empty list further down.
    EXPECT_FALSE(HstUngueltigeLoeschen(l));

    // A file that disappears while the editor is open counts as missing at the click.
    fs::remove(l[0]);
    EXPECT_TRUE(HstUngueltigeLoeschen(l));
    EXPECT_EQ(l.Count(), 0);
    EXPECT_FALSE(HstAllesLoeschen(l));

    HstLstWiederherstellen(l, vorher);
    EXPECT_EQ(l.Items(), vorher);
    EXPECT_TRUE(HstAllesLoeschen(l));
    EXPECT_EQ(l.Count(), 0);
}

} // namespace
