// Conversion of old section-line lists: expected lines worked through by hand from the conversion
// rules.
#include "dnKonvSlLst.h"

#include "dnFile0.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TZeilen = std::vector<std::string>;

// Adds the lines in order to a list of its own, so the vector passed in stays untouched and can
// serve as the expected value after the conversion has changed the list.
TLineList Liste(const TZeilen& z)
{
    TLineList L;
    for (const std::string& s : z)
        L.Add(s);
    return L;
}

// Copies the list back into a vector, which lets one EXPECT_EQ compare number, order and text of
// the lines and print both sides on a mismatch.
TZeilen Zeilen(const TLineList& L)
{
    return {L.begin(), L.end()};
}

// Joins the blocks in the order given. A block may appear twice, as the control points do further
// down.
TZeilen Verbinde(std::initializer_list<TZeilen> teile)
{
    TZeilen r;
    for (const TZeilen& t : teile)
        r.insert(r.end(), t.begin(), t.end());
    return r;
}

// Lines that stand before [SlLst] in the inputs. They must come through unchanged, also when the
// conversion has to find its section behind them.
const TZeilen cVorher = {"[Version]", "Version = 3.9.2", "", "[KpLst]", "Name = TKpLst", "Anzahl = 0", ""};

} // namespace

TEST(KonvertiereSlLst, OhneAltesObjektBleibtAllesGleich)
{
    // Two inputs without a TSlLineLst object: one has no [SlLst] at all, the other an empty list
    // that already has its "AktNr" line. In both cases the output must equal the input line by
    // line.
    for (const TZeilen& z :
         {cVorher, Verbinde({cVorher, {"[SlLst]", "Name = TSlLst", "AktNr = 0", "Anzahl = 0", ""}})}) {
        TLineList L = Liste(z);
        KonvertiereSlLst(L);
        EXPECT_EQ(Zeilen(L), z);
    }
}

// Old objects that hold one section line each, a list without "AktNr", [SlLst] as the last section:
// "AktNr = 0" becomes the third line, the last line of the file stays, the count is that of the
// new objects.
TEST(KonvertiereSlLst, EinfacheObjekteOhneAktNrAmDateiende)
{
    // Each TSlLineLst wraps one TSlLine. The final empty string is the last line of the file, with
    // no further section behind it.
    const TZeilen alt = {"[SlLst]",
                         "Name = TSlLst",
                         "Starttag = 1",
                         "Endtag = 20",
                         "dTag = 2",
                         "Anzahl = 2",
                         "Name = TSlLineLst",
                         "  Text = 1",
                         "  ZeigeKpkte = 0",
                         "  KPktAbst = 0",
                         "  Anzahl = 0",
                         "  Name = TSlLine",
                         "  Anzahl = 0",
                         "  P1x = 0",
                         "  Stift = 1",
                         "  end",
                         "end",
                         "Name = TSlLineLst",
                         "  Text = 2",
                         "  ZeigeKpkte = 0",
                         "  KPktAbst = 0",
                         "  Anzahl = 0",
                         "  Name = TSlLine",
                         "  Anzahl = 0",
                         "  P1x = 5",
                         "  Stift = 1",
                         "  end",
                         "end",
                         ""};
    // Each object shrinks from eleven lines to eight: the inner "Name", the inner "Anzahl" and one
    // "end" go, and the outer name becomes TSlLine. With the added "AktNr" line the section goes
    // from 29 lines to 24 (29 + 1 - 2 * 3).
    const TZeilen neu = {"[SlLst]",
                         "Name = TSlLst",
                         "AktNr = 0",
                         "Starttag = 1",
                         "Endtag = 20",
                         "dTag = 2",
                         "Anzahl = 2",
                         "Name = TSlLine",
                         "  Text = 1",
                         "  ZeigeKpkte = 0",
                         "  KPktAbst = 0",
                         "  Anzahl = 0",
                         "  P1x = 0",
                         "  Stift = 1",
                         "end",
                         "Name = TSlLine",
                         "  Text = 2",
                         "  ZeigeKpkte = 0",
                         "  KPktAbst = 0",
                         "  Anzahl = 0",
                         "  P1x = 5",
                         "  Stift = 1",
                         "end",
                         ""};
    TLineList L = Liste(Verbinde({cVorher, alt}));
    KonvertiereSlLst(L);
    EXPECT_EQ(Zeilen(L), Verbinde({cVorher, neu}));
}

// An old object with nested section lines and two control points: the fourteen control-point
// lines go, their count becomes 0, the nested lines become section lines of their own.
TEST(KonvertiereSlLst, VerschachtelteLinienVerlierenIhreKontrollpunkte)
{
    // One control point takes seven lines, so the two copies used below make up the fourteen that
    // disappear.
    const TZeilen kp = {"  Name = TKPnt", "    P1x = 0",         "    P1y = 0", "    P1z = 0",
                        "    Text = 1",   "    ZeigeAbsenk = 0", "  end"};
    // "Anzahl = 2" inside the object counts its control points, while "Anzahl = 1" in the list
    // head counts the objects. The second TSlLine starts before the first one has an "end".
    // [DistLst] follows to show that removing lines stops at the end of the section.
    const TZeilen alt = Verbinde(
        {{"[SlLst]", "Name = TSlLst", "AktNr = 0", "Starttag = 1", "Endtag = 20", "dTag = 2", "Anzahl = 1",
          "Name = TSlLineLst", "  Text = A", "  ZeigeKpkte = 1", "  KPktAbst = 5", "  Anzahl = 2"},
         kp,
         kp,
         {"  Name = TSlLine", "    P1x = 0", "    P1y = 0", "  Name = TSlLine", "    P2x = 3", "  end",
          "  Stift = 1", "end", ""},
         {"[DistLst]", "Name = TDistLineLst", "Anzahl = 0", ""}});
    // The count in the list head rises from 1 to 2 because one old object yields two section
    // lines. Both repeat the ZeigeKpkte and KPktAbst values of the old object, and the point lines
    // move from four blanks of indentation to two.
    const TZeilen neu = {"[SlLst]",
                         "Name = TSlLst",
                         "AktNr = 0",
                         "Starttag = 1",
                         "Endtag = 20",
                         "dTag = 2",
                         "Anzahl = 2",
                         "Name = TSlLine",
                         "  ZeigeKpkte = 1",
                         "  KPktAbst = 5",
                         "  Anzahl = 0",
                         "  P1y = 0",
                         "Name = TSlLine",
                         "  ZeigeKpkte = 1",
                         "  KPktAbst = 5",
                         "  Anzahl = 0",
                         "  P2x = 3",
                         "end",
                         "end",
                         "",
                         "[DistLst]",
                         "Name = TDistLineLst",
                         "Anzahl = 0",
                         ""};
    TLineList L = Liste(Verbinde({cVorher, alt}));
    KonvertiereSlLst(L);
    EXPECT_EQ(Zeilen(L), Verbinde({cVorher, neu}));
}

// A damaged section that announces more objects than it holds does not read beyond its lines.
TEST(KonvertiereSlLst, ZuKurzerAbschnittIstEinFehler)
{
    // The object name is enough to start a conversion, but only one empty line follows it, so the
    // fields expected next run past the end of the list.
    TLineList L = Liste({"[SlLst]", "Name = TSlLst", "Name = TSlLineLst", ""});
    // Only the type of the exception is fixed here; the content of the list after the failure is
    // not checked.
    EXPECT_THROW(KonvertiereSlLst(L), std::out_of_range);
}
