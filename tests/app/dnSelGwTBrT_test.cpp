/*
 * Checks which installation and aquifer buttons the selection dialog enables and which codes it
 * hands back. A TSelGwTBrTRegeln object is first activated with the opening codes and then fed
 * clicks, each of which may lock or release buttons of the other group. SelGwTBrTErgebnis turns
 * the final selection into new codes and reports whether anything changed. The second test joins
 * both parts: it walks through the click sequences and compares the results with BrTGwTErlaubt.
 */
#include "dnSelGwTBrT.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace {

// A click on a button: 'b' installation, 'g' aquifer, with its code.
struct TKlick {
    char Gruppe;
    int Code;
};

// Enabled buttons as text: installation codes, "/", aquifer codes ("1234/123" ...).
std::string Enabled(const TSelGwTBrTRegeln& r)
{
    // Codes are joined in array order without separators, which stays readable because the
    // expected codes have one digit.
    std::string s;
    for (int b : cSelBrTCodes)
        if (r.BrTEnabled(b)) s += std::to_string(b);
    s += "/";
    for (int g : cSelGwTCodes)
        if (r.GwTEnabled(g)) s += std::to_string(g);
    return s;
}

TEST(DnSelGwTBrT, EnablingFollowsTheOpeningChoiceAndTheClicks)
{
    // Installation 4 locks aquifers 4 and 5, and those two lock installation 4. A click on aquifer
    // 1 or 2 releases it, while 3 leaves the lock as it was. With PrjArt 1 even 4/4 locks nothing.
    struct {
        const char* Name;
        int BrT, GwT, PrjArt;
        std::vector<TKlick> Klicks;
        const char* Expected;
    } cases[] = {
        {"Tiefbrunnen frei", 1, 1, 0, {}, "1234/12345"},
        {"Schlitze frei", 4, 1, 0, {}, "1234/123"},
        {"halbgespannt sperrt Schlitze", 1, 4, 0, {}, "123/12345"},
        {"schichtenweise sperrt Schlitze", 2, 5, 0, {}, "123/12345"},
        {"frei gibt Schlitze wieder frei", 1, 4, 0, {{'g', 1}}, "1234/12345"},
        {"gespannt gibt Schlitze frei", 1, 5, 0, {{'g', 2}}, "1234/12345"},
        {"Übergang lässt Sperre", 1, 4, 0, {{'g', 3}}, "123/12345"},
        {"Übergang lässt Freigabe", 1, 1, 0, {{'g', 3}}, "1234/12345"},
        {"Schlitze gewählt", 1, 2, 0, {{'b', 4}}, "1234/123"},
        {"weg von Schlitzen", 4, 2, 0, {{'b', 3}}, "1234/12345"},
        {"Förderbrunnen: keine Wahl, alles frei", 7, 1, 0, {}, "1234/12345"},
        {"andere Projektart: keine Auswahl", 4, 4, 1, {}, "1234/12345"},
        // A combination the calculations do not support, read from an old file: both sides locked.
        {"Schlitze halbgespannt", 4, 4, 0, {}, "123/123"},
    };
    for (const auto& c : cases) {
        TSelGwTBrTRegeln r;
        r.Activate(c.BrT, c.GwT, c.PrjArt);
        for (const TKlick& k : c.Klicks)
            k.Gruppe == 'b' ? r.BrTClick(k.Code) : r.gwTClick(k.Code);
        EXPECT_EQ(Enabled(r), c.Expected) << c.Name;
    }
}

// Every way a user can click through the dialog, from every opening choice, never gives a
// changed choice that the calculations do not support, nor a code without a type.
TEST(DnSelGwTBrT, NoClickSequenceEndsInAnUnsupportedChange)
{
    // Holds the rules by value, so copying a state branches the click sequence without touching
    // its siblings.
    struct TZustand {
        TSelGwTBrTRegeln R;
        int b, g; // selected codes, -1 none
    };
    std::vector<TKlick> knoepfe;
    for (int b : cSelBrTCodes)
        knoepfe.push_back({'b', b});
    for (int g : cSelGwTCodes)
        knoepfe.push_back({'g', g});

    std::set<std::pair<int, int>> vonTiefFrei; // changed choices reached from deep wells, free aquifer
    for (int FBrT : cSelBrTCodes)
        for (int FGwT : cSelGwTCodes) {
            TZustand start;
            start.R.Activate(FBrT, FGwT, 0);
            start.b = FBrT == 7 ? -1 : FBrT;
            start.g = FGwT;
            std::vector<TZustand> stufe = {start};
            // Breadth-first walk: each round holds the states after that many clicks, from none up
            // to four.
            for (int tiefe = 0; tiefe <= 4; ++tiefe) {
                std::vector<TZustand> naechste;
                for (const TZustand& z : stufe) {
                    // The same variables go in as opening codes and come out as results, so they
                    // are set up anew for every state.
                    std::uint8_t BrT = static_cast<std::uint8_t>(FBrT), GwT = static_cast<std::uint8_t>(FGwT);
                    // Only changed choices are checked, since an unsupported pair may be the
                    // opening choice itself and is kept if the user changes nothing.
                    if (SelGwTBrTErgebnis(z.b, z.g, BrT, GwT, BrT, GwT)) {
                        EXPECT_TRUE(BrTGwTErlaubt(BrT, GwT))
                            << FBrT << "/" << FGwT << " -> " << int(BrT) << "/" << int(GwT);
                        // 7 is allowed because it stays when no installation is selected and only
                        // the aquifer changes.
                        EXPECT_TRUE(BrT == 1 || BrT == 2 || BrT == 3 || BrT == 4 || BrT == 7) << int(BrT);
                        EXPECT_TRUE(GwT >= 1 && GwT <= 5) << int(GwT);
                        if (FBrT == 1 && FGwT == 1) vonTiefFrei.insert({BrT, GwT});
                    }
                    // States after the fourth click are still checked above but not expanded.
                    if (tiefe == 4) continue;
                    for (const TKlick& k : knoepfe) {
                        // A disabled button cannot be clicked, so this sequence ends here.
                        if (k.Gruppe == 'b' ? !z.R.BrTEnabled(k.Code) : !z.R.GwTEnabled(k.Code)) continue;
                        TZustand n = z;
                        if (k.Gruppe == 'b') {
                            n.b = k.Code;
                            n.R.BrTClick(k.Code);
                        }
                        else {
                            n.g = k.Code;
                            n.R.gwTClick(k.Code);
                        }
                        naechste.push_back(n);
                    }
                }
                stufe = std::move(naechste);
            }
        }
    // ... and every supported combination stays within reach.
    std::set<std::pair<int, int>> erlaubt;
    // 1/1 is left out because it is the opening choice and therefore never counts as a change.
    for (int b : {1, 2, 3, 4})
        for (int g : cSelGwTCodes)
            if (BrTGwTErlaubt(b, g) && !(b == 1 && g == 1)) erlaubt.insert({b, g});
    EXPECT_EQ(vonTiefFrei, erlaubt);
}

TEST(DnSelGwTBrT, ResultKeepsCodesWhenNothingChangedOrNothingIsSelected)
{
    // A selection of -1 keeps the opening code of that side, even one outside the usual range: 3
    // and -1 on 2/9 give 3/9.
    struct {
        int b, g;
        std::uint8_t FBrT, FGwT;
        bool Ergebnis;
        int BrT, GwT;
    } cases[] = {
        {1, 1, 1, 1, false, 1, 1},
        {4, 2, 1, 2, true, 4, 2},
        {1, 5, 1, 1, true, 1, 5},
        // The pumping well opens without a selected installation: only the aquifer can change.
        {-1, 1, 7, 1, false, 7, 1},
        {-1, 2, 7, 1, true, 7, 2},
        {2, -1, 2, 9, false, 2, 9},
        {3, -1, 2, 9, true, 3, 9},
    };
    for (const auto& c : cases) {
        // Starting from the opening codes, the rows without a change hold whether the function
        // writes the results or leaves them alone.
        std::uint8_t BrT = c.FBrT, GwT = c.FGwT;
        EXPECT_EQ(SelGwTBrTErgebnis(c.b, c.g, c.FBrT, c.FGwT, BrT, GwT), c.Ergebnis) << c.b << "/" << c.g;
        EXPECT_EQ(BrT, c.BrT);
        EXPECT_EQ(GwT, c.GwT);
    }
}

} // namespace
