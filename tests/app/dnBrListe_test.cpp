// Well-type catalogue in [Brunnen]: both layouts, type filter, byte-exact round trips through the
// settings text, "|" in descriptions, and entries that cannot be read (kept in their place).
#include "dnBrListe.h"

#include "cmAnsi.h"
#include "cmIniFile.h"
#include "cmString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

// Settings text (Windows-1252, CR LF) of sections given as lines in UTF-8.
std::string IniText(const std::vector<std::pair<std::string, TLines>>& sections)
{
    // Sections and lines are joined as UTF-8 and converted once at the end, so names and entries
    // both become Windows-1252. The blank line after each section belongs to the expected bytes:
    // the tests compare this text whole with what the settings object returns.
    std::string s;
    for (const auto& [name, lines] : sections) {
        s += "[" + name + "]\r\n";
        for (const std::string& l : lines)
            s += l + "\r\n";
        s += "\r\n";
    }
    return Utf8ToAnsi(s);
}

// The six entries of a new settings file.
const TLines cVorgabe = {
    "0=1|0,6|0,3||Tiefbrunnen",
    "1=1|0,7|0,35||Tiefbrunnen",
    "2=2|1|0,5||Vakuumtiefbrunnen",
    "3=3|0,15|0,07|1|Spülfilter 15/7 - 1 m",
    "4=3|0,15|0,07||Spülfilter 15/7 OTO-Filter.",
    "5=4|0,3|||Sickerschlitz",
};

// Takes typ as int so that the tables can use plain numbers; the cast to eight bits keeps 0 to 255
// only, so larger values cannot be built here. Fields that an entry leaves empty are passed as
// cUndef.
TBrRec Br(int typ, double da, double di, double filLen, const std::string& txt)
{
    TBrRec r;
    r.Typ = static_cast<std::uint8_t>(typ);
    r.DA = da;
    r.DI = di;
    r.FilLen = filLen;
    r.Txt = txt;
    return r;
}

// The records that cVorgabe must give, index for index. An empty field becomes cUndef, not 0:
// "5=4|0,3|||Sickerschlitz" has neither inner diameter nor filter length.
const TBrArr cVorgabeRecs = {
    Br(1, 0.6, 0.3, cUndef, "Tiefbrunnen"),
    Br(1, 0.7, 0.35, cUndef, "Tiefbrunnen"),
    Br(2, 1, 0.5, cUndef, "Vakuumtiefbrunnen"),
    Br(3, 0.15, 0.07, 1, "Spülfilter 15/7 - 1 m"),
    Br(3, 0.15, 0.07, cUndef, "Spülfilter 15/7 OTO-Filter."),
    Br(4, 0.3, cUndef, cUndef, "Sickerschlitz"),
};

// A failed ASSERT leaves only this helper, not the calling test; here it keeps the loop from
// indexing past the shorter list. MemUngleich is true for records that differ, hence EXPECT_FALSE.
void ExpectSame(const TBrArr& a, const TBrArr& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_FALSE(MemUngleich(a[i], b[i])) << "entry " << i << ": " << a[i].Txt.str();
}

class DnBrListe : public ::testing::Test {
  protected:
    // The decimal separator is global state and decides how numbers are written. It is set before
    // and after each test, so a test that switches to "." does not change the texts the next one
    // expects.
    void SetUp() override { SetDecimalSeparator(','); }
    void TearDown() override { SetDecimalSeparator(','); }

    // Reads the catalogue of the settings text and writes it back unchanged.
    static std::string LesenSchreiben(const std::string& text, TBrArr* gelesen = nullptr,
                                      int* skipped = nullptr)
    {
        // Reading and writing use the same settings object. SchreibeBrListe gets only the readable
        // records in arr; entries that could not be read survive because they still stand in ini
        // when the list is written back.
        TMemIniFile ini;
        ini.SetText(text);
        TBrArr arr;
        EXPECT_TRUE(LeseBrListe(arr, cAlleBrTypen, ini, skipped));
        SchreibeBrListe(arr, ini);
        if (gelesen) *gelesen = arr;
        return ini.GetText();
    }
};

} // namespace

TEST_F(DnBrListe, DefaultCatalogueReadsAndRoundTripsByteForByte)
{
    const std::string text = IniText({{"Optionen", {"LadeLetztes=1"}},
                                      {"Brunnen", cVorgabe},
                                      {"Zuletzt", {"Datei0=C:\\Projekte\\Baugrube Nord.dnp"}}});
    TBrArr arr;
    // Starts at -1, so the 0 expected below shows that the reader really set the counter.
    int skipped = -1;
    EXPECT_EQ(LesenSchreiben(text, &arr, &skipped), text);
    EXPECT_EQ(skipped, 0);
    ExpectSame(arr, cVorgabeRecs);

    // With "." as decimal separator the numbers are written that way and read back the same.
    SetDecimalSeparator('.');
    // The text is loaded with "," numbers and its entries are rewritten under ".", so entry 3
    // changes from "0,15" to "0.15". ReadString gives UTF-8 again, which is why it can be compared
    // with a plain literal.
    TMemIniFile ini;
    ini.SetText(text);
    SchreibeBrListe(arr, ini);
    EXPECT_EQ(ini.ReadString("Brunnen", "3", ""), "3|0.15|0.07|1|Spülfilter 15/7 - 1 m");
    TBrArr back;
    LeseBrListe(back, cAlleBrTypen, ini);
    ExpectSame(back, cVorgabeRecs);
}

TEST_F(DnBrListe, TypeFilter)
{
    TMemIniFile ini;
    ini.SetText(IniText({{"Brunnen", cVorgabe}}));
    // The numbers are indices into cVorgabeRecs. Filter 5 matches no entry and still counts as a
    // successful read with an empty list; filter 8 lists all six.
    const struct {
        int Filter;
        std::vector<std::size_t> Indizes;
    } cases[] = {{1, {0, 1}}, {2, {2}}, {3, {3, 4}}, {4, {5}}, {5, {}}, {8, {0, 1, 2, 3, 4, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Filter);
        // The list starts with a foreign record: reading has to replace the content, not append to
        // it, also when nothing matches the filter.
        TBrArr arr{Br(1, 9, 9, 9, "vorher")};
        EXPECT_TRUE(LeseBrListe(arr, c.Filter, ini));
        TBrArr erwartet;
        for (std::size_t i : c.Indizes)
            erwartet.push_back(cVorgabeRecs[i]);
        ExpectSame(arr, erwartet);
    }
}

TEST_F(DnBrListe, OlderLayoutWithoutFilterLength)
{
    // Entries 2 and 3 contain four separators, as many as the current layout needs, but stand in a
    // catalogue whose first entry has three. They are read as older ones too: "1|0,6|0,3||mit
    // Filterlänge?" gives the description "|mit Filterlänge?", and writing adds the empty filter
    // length in front of it, hence three separators in a row.
    const std::string text = IniText({{"Brunnen",
                                       {"0=1|0,6|0,3|Tiefbrunnen DN 300", "1=3|0,15|0,07|Spülfilter",
                                        "2=4|0,3||Schlitz | breit", "3=1|0,6|0,3||mit Filterlänge?"}}});
    TBrArr arr;
    const std::string neu = LesenSchreiben(text, &arr);
    // In the older layout everything behind the third separator is the description.
    ExpectSame(arr,
               {Br(1, 0.6, 0.3, cUndef, "Tiefbrunnen DN 300"), Br(3, 0.15, 0.07, cUndef, "Spülfilter"),
                Br(4, 0.3, cUndef, cUndef, "Schlitz | breit"), Br(1, 0.6, 0.3, cUndef, "|mit Filterlänge?")});
    // Written back in the current layout, which reads the same.
    EXPECT_EQ(neu, IniText({{"Brunnen",
                             {"0=1|0,6|0,3||Tiefbrunnen DN 300", "1=3|0,15|0,07||Spülfilter",
                              "2=4|0,3|||Schlitz | breit", "3=1|0,6|0,3|||mit Filterlänge?"}}}));
    TBrArr back;
    EXPECT_EQ(LesenSchreiben(neu, &back), neu);
    ExpectSame(back, arr);
}

TEST_F(DnBrListe, OlderEntriesInACurrentCatalogue)
{
    // An entry with three separators can only be in the older layout, also when the first entry
    // is in the current one, and when that first entry has "|" in its description.
    for (const std::string first : {"0=1|0,6|0,3||Tiefbrunnen", "0=1|0,6|0,3|Tief|brunnen"}) {
        // With "0,3|Tief|brunnen" the first entry has four separators, so "Tief" is taken as the
        // filter length, is no number, and the entry is skipped. With "||Tiefbrunnen" both entries
        // are read. In either case the older second entry must come out as the last record.
        SCOPED_TRACE(first);
        TMemIniFile ini;
        ini.SetText(IniText({{"Brunnen", {first, "1=2|1|0,5|Vakuum"}}}));
        TBrArr arr;
        int skipped = -1;
        LeseBrListe(arr, cAlleBrTypen, ini, &skipped);
        ASSERT_EQ(arr.size(), first.ends_with("||Tiefbrunnen") ? 2u : 1u);
        EXPECT_FALSE(MemUngleich(arr.back(), Br(2, 1, 0.5, cUndef, "Vakuum")));
        EXPECT_EQ(skipped, first.ends_with("||Tiefbrunnen") ? 0 : 1);
    }
}

TEST_F(DnBrListe, PipeInTheDescriptionSurvives)
{
    // "|" typed into descriptions, in the first entry too: every entry reads back unchanged.
    const TBrArr arr = {Br(1, 0.3, 0.15, cUndef, "DN 300 | PVC"), Br(3, 0.15, 0.07, 1, "|"),
                        Br(4, 0.3, cUndef, cUndef, "a||b|"), Br(2, 1, 0.5, cUndef, "")};
    // Writing into empty settings creates the section. Only the first four separators divide
    // fields, everything behind them is description: "3|0,15|0,07|1||" ends in the description
    // "|", and "2|1|0,5||" has neither filter length nor description.
    TMemIniFile ini;
    SchreibeBrListe(arr, ini);
    const std::string text = ini.GetText();
    EXPECT_EQ(
        text,
        IniText({{"Brunnen",
                  {"0=1|0,3|0,15||DN 300 | PVC", "1=3|0,15|0,07|1||", "2=4|0,3|||a||b|", "3=2|1|0,5||"}}}));
    TBrArr back;
    int skipped = -1;
    EXPECT_EQ(LesenSchreiben(text, &back, &skipped), text);
    EXPECT_EQ(skipped, 0);
    ExpectSame(back, arr);
}

TEST_F(DnBrListe, UnreadableEntriesAreSkippedAndKeptInPlace)
{
    // Each text fails for a reason of its own: a field that is no number, too few separators,
    // nothing at all, a type beyond the eight bits of the field, a number that is not finite,
    // control characters.
    const char* bad[] = {
        "x|0,6|0,3||Typ ist keine Zahl",
        "1|abc|0,3||DA ist keine Zahl",
        "1|0,6|0,3|zz|Filterlänge ist keine Zahl",
        "1|0,6",
        "",
        "300|0,6|0,3||Typ zu groß",
        "1|NAN|0,3||keine endliche Zahl",
        "ÿ\x01\x02|\x7f|||",
    };
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        TLines lines = cVorgabe;
        // The bad entry becomes the third line and the entries behind it move up by one: substr(1)
        // drops the old one-digit key, so "2=2|1|0,5||..." becomes "3=2|1|0,5||...". The keys stay
        // consecutive, which the unchanged round trip below needs.
        lines.insert(lines.begin() + 2, std::string("2=") + b);
        for (std::size_t i = 3; i < lines.size(); ++i)
            lines[i] = std::to_string(i) + lines[i].substr(1);
        const std::string text = IniText({{"Optionen", {"a=1"}}, {"Brunnen", lines}, {"Zuletzt", {"x=y"}}});

        TBrArr arr;
        int skipped = -1;
        EXPECT_EQ(LesenSchreiben(text, &arr, &skipped), text);
        EXPECT_EQ(skipped, 1);
        ExpectSame(arr, cVorgabeRecs);

        // Edited list: the first entry deleted, one appended; the unreadable entry keeps its
        // place among the others.
        TMemIniFile ini;
        // Five of the six readable records remain and one is added. They fill places 0, 1 and 3 to
        // 6 around the bad entry at 2, which makes seven lines; the former entry 1 now has key 0.
        ini.SetText(text);
        arr.erase(arr.begin());
        arr.push_back(Br(4, 0.25, cUndef, cUndef, "neu"));
        SchreibeBrListe(arr, ini);
        const std::vector<std::string> neu = ini.ReadSectionValues("Brunnen");
        ASSERT_EQ(neu.size(), 7u);
        EXPECT_EQ(neu[0], "0=1|0,7|0,35||Tiefbrunnen");
        EXPECT_EQ(neu[2], "2=" + std::string(b));
        EXPECT_EQ(neu[6], "6=4|0,25|||neu");
        EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Optionen", "Brunnen", "Zuletzt"}));
    }
}

TEST_F(DnBrListe, LinesWithoutKeyStayInTheSection)
{
    // A line without "=" has no number and so no place among the entries. It counts as skipped,
    // and after saving it stands ahead of the numbered entries although it was between them
    // before.
    TMemIniFile ini;
    ini.SetText(
        IniText({{"Brunnen", {"0=1|0,6|0,3||Tiefbrunnen", "Müll ohne Schlüssel", "1=4|0,3|||Schlitz"}}}));
    TBrArr arr;
    int skipped = -1;
    LeseBrListe(arr, cAlleBrTypen, ini, &skipped);
    EXPECT_EQ(skipped, 1);
    ASSERT_EQ(arr.size(), 2u);
    SchreibeBrListe(arr, ini);
    EXPECT_EQ(
        ini.ReadSectionValues("Brunnen"),
        (std::vector<std::string>{"Müll ohne Schlüssel", "0=1|0,6|0,3||Tiefbrunnen", "1=4|0,3|||Schlitz"}));
}

TEST_F(DnBrListe, TypesSixAndSevenAreNeverListedAndKeptOnSave)
{
    // Types 6 and 7 are well formed, so they do not count as skipped; they are left out of the
    // list even when the filter asks for 7. On saving they keep places 0 and 1, and the new record
    // gets the next free key, 3.
    TMemIniFile ini;
    ini.SetText(IniText(
        {{"Brunnen", {"0=7|0,5|0,25||Förderbrunnen", "1=6|0,5|0,25||sechs", "2=1|0,6|0,3||Tiefbrunnen"}}}));
    TBrArr arr;
    int skipped = -1;
    LeseBrListe(arr, cAlleBrTypen, ini, &skipped);
    EXPECT_EQ(skipped, 0);
    ExpectSame(arr, {Br(1, 0.6, 0.3, cUndef, "Tiefbrunnen")});
    LeseBrListe(arr, 7, ini);
    EXPECT_TRUE(arr.empty());
    // The read with filter 7 has emptied arr, so the full list is read again before it is extended
    // and saved.
    LeseBrListe(arr, cAlleBrTypen, ini);
    arr.push_back(Br(3, 0.15, 0.07, 1, "neu"));
    SchreibeBrListe(arr, ini);
    EXPECT_EQ(ini.ReadSectionValues("Brunnen"),
              (std::vector<std::string>{"0=7|0,5|0,25||Förderbrunnen", "1=6|0,5|0,25||sechs",
                                        "2=1|0,6|0,3||Tiefbrunnen", "3=3|0,15|0,07|1|neu"}));
}

TEST_F(DnBrListe, MissingEmptyAndWronglyEncodedCatalogues)
{
    // No section: an empty list; writing an empty list adds no section.
    TMemIniFile ini;
    ini.SetText(IniText({{"Optionen", {"a=1"}}}));
    // A leftover record shows that a missing section clears the list; the read still reports
    // success.
    TBrArr arr{Br(1, 1, 1, 1, "vorher")};
    EXPECT_TRUE(LeseBrListe(arr, cAlleBrTypen, ini));
    EXPECT_TRUE(arr.empty());
    SchreibeBrListe(arr, ini);
    EXPECT_EQ(ini.GetText(), IniText({{"Optionen", {"a=1"}}}));

    // Emptying a catalogue removes the section.
    ini.SetText(IniText({{"Brunnen", cVorgabe}, {"Optionen", {"a=1"}}}));
    // All six default entries are of types that are listed, so nothing has to be kept and the
    // section goes together with its header.
    SchreibeBrListe({}, ini);
    EXPECT_EQ(ini.GetText(), IniText({{"Optionen", {"a=1"}}}));

    // A settings file saved as UTF-8 without byte-order mark reads as Windows-1252: the
    // description looks odd, but its bytes are written back unchanged.
    std::string utf8;
    // The empty last element gives the blank line that closes a section; without it the text
    // written back would differ by one line end.
    for (const std::string& l : TLines{"[Brunnen]", "0=3|0,15|0,07|1|Spülfilter 15/7 - 1 m", ""})
        utf8 += l + "\r\n";
    EXPECT_EQ(LesenSchreiben(utf8, &arr), utf8);
    ASSERT_EQ(arr.size(), 1u);
    // AnsiToUtf8 is applied on purpose to a text that is UTF-8 already: the two bytes of "ü" turn
    // into two characters, just as the reader sees them.
    EXPECT_EQ(arr[0].Txt, AnsiToUtf8("Spülfilter 15/7 - 1 m"));
}

TEST_F(DnBrListe, DescriptionKeepsSixtyCharacters)
{
    // The text has 63 characters. The cut is counted in characters, not bytes, and falls behind
    // "Abschnitt 7 ", so the blank at position 60 is dropped and 59 remain.
    const std::string lang = "Spülfilter mit Überlänge für die Baugrube Nord, Abschnitt 7 äöü";
    ASSERT_GT(Utf8Length(lang), 60u);
    TMemIniFile ini;
    ini.WriteString("Brunnen", "0", "3|0,15|0,07|1|" + lang);
    TBrArr arr;
    LeseBrListe(arr, cAlleBrTypen, ini);
    ASSERT_EQ(arr.size(), 1u);
    // Sixty characters, of which the last, a blank, goes: a cut text ends without blanks.
    EXPECT_EQ(Utf8Length(arr[0].Txt.str()), 59u);
    EXPECT_TRUE(lang.starts_with(arr[0].Txt.str()));
}

TEST_F(DnBrListe, EntryTextHelpers)
{
    // A failed conversion must leave the record untouched: two separators are too few, and a
    // negative type is refused.
    TBrRec r = Br(9, 9, 9, 9, "vorher");
    const TBrRec vorher = r;
    EXPECT_FALSE(BrRecAusText("1|0,6|0,3", false, r));
    EXPECT_FALSE(BrRecAusText("-1|0,6|0,3||x", false, r));
    EXPECT_FALSE(MemUngleich(r, vorher));
    // Both "." and "," are accepted within one entry, whatever separator is set. Blanks around
    // numbers are ignored and a field of blanks counts as undefined, but the description keeps its
    // blanks.
    ASSERT_TRUE(BrRecAusText(" 2 | 1.5 | 0,5 |  | Text ", false, r));
    EXPECT_FALSE(MemUngleich(r, Br(2, 1.5, 0.5, cUndef, " Text ")));
    ASSERT_TRUE(BrRecAusText("8||||", false, r));
    EXPECT_FALSE(MemUngleich(r, Br(8, cUndef, cUndef, cUndef, "")));
    EXPECT_EQ(BrRecZuText(Br(8, cUndef, cUndef, cUndef, "")), "8||||");
    EXPECT_EQ(BrRecZuText(Br(3, 0.15, 0.07, 1.25, "SF")), "3|0,15|0,07|1,25|SF");
}

TEST_F(DnBrListe, SelectBrTypWertCompletesTheInnerDiameter)
{
    TMemIniFile ini;
    ini.SetText(IniText({{"Brunnen",
                          {"0=1|0,6|0,3||Tiefbrunnen", "1=2|0,3|0,2||Vakuum 300", "2=1|0,3|0,15||DN 300",
                           "3=1|0,3|0,1||DN 300 zweite", "4=4|0,3|||Schlitz", "5=1|0,5|||ohne Innen"}}}));
    // Two entries of type 1 have the outer diameter 0.3; the first one wins, so 0.15 is expected
    // and not 0.1. The diameter is compared exactly: 0.30000000000000004 finds nothing. An entry
    // that matches but has no inner diameter also counts as failure.
    const struct {
        int Typ;
        double DA;
        double DI; // expected
        bool Ok;
    } cases[] = {{1, 0.3, 0.15, true},      {2, 0.3, 0.2, true},     {1, 0.30000000000000004, cUndef, false},
                 {3, 0.3, cUndef, false},   {4, 0.3, cUndef, false}, {1, 0.5, cUndef, false},
                 {1, cUndef, cUndef, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Typ) + " " + std::to_string(c.DA));
        // The inner diameter starts at 0.99, a value in no entry, so a failed lookup must be seen
        // to reset it to cUndef. Filter length and description are the caller's own and stay as
        // they are.
        TBrRec r = Br(c.Typ, c.DA, 0.99, 2, "eigener Text");
        EXPECT_EQ(SelectBrTypWert(r, ini), c.Ok);
        EXPECT_FALSE(MemUngleich(r, Br(c.Typ, c.DA, c.DI, 2, "eigener Text")));
    }
}
