// Soil layers and height conversions: the worked examples, depth -> NN -> depth for every aquifer
// type with every level defined or not (also NaN and infinities), the row operations with their
// questions, the water-table shift, the captions and the immersion-depth check.
#include "hgTools.h"

#include "dnMatheTestHilfe.h"

#include "cmString.h"
#include "plPrompt.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Runs the level conversions there and back, edits stacks of six layers, and compares the texts
// and message boxes that the checks produce. The conversions rewrite the records in place, and a
// flag tells which form they hold, so each conversion to NN has to be followed by its counterpart
// before depths can be compared again. Undefined levels are part of the normal input and must come
// through unchanged unless they can be derived. Message boxes go to a scripted prompt, which
// supplies the answers and records what was shown.
constexpr double U = cUndef;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Both conditions are needed: the undefined marker, NaN and the two infinities all count as a
// missing level here.
bool Zahl(double x)
{
    return notBad(x) && std::isfinite(x);
}

// Same value within tol, or the same bits where the input was no number.
void ExpectGleich(double ist, double soll, const std::string& name)
{
    SCOPED_TRACE(name);
    // Numbers get a tolerance because the way there and back subtracts twice: 98 - (98 - 8.2) need
    // not be exactly 8.2. Any NaN equals any other, since its bits may differ; the undefined
    // marker and the infinities must return bit for bit.
    if (Zahl(soll)) {
        EXPECT_TRUE(Zahl(ist)) << ist;
        EXPECT_NEAR(ist, soll, 1e-9);
    }
    else if (std::isnan(soll))
        EXPECT_TRUE(std::isnan(ist));
    else
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ist), std::bit_cast<std::uint64_t>(soll));
}

// Holds all records a conversion can touch, so that one plain copy keeps the complete state from
// before the call.
struct TProjekt {
    TGwL G;
    TBauGr B;
    TBrAnl Br;
    TSiAnl Si;
};

// Fills only as many rows from the top as values are given and leaves the others as they were. k
// grows with the row (1e-4, 2e-4, 3e-4), so a k found later tells which layer it came from. An
// undefined m also gets an undefined k, which makes the row empty. The index is not checked, so
// the list must not be longer than BSchArr.
void SetzeSchichten(TBSch& b, std::initializer_list<double> m, double k = 1e-4)
{
    int i = 0;
    for (double x : m) {
        b.BSchArr[static_cast<std::size_t>(i)].m = x;
        b.BSchArr[static_cast<std::size_t>(i)].k = notBad(x) ? k * (i + 1) : U;
        ++i;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Worked examples
// ---------------------------------------------------------------------------------------------

TEST(HgToolsNN, FreierLeiterHinUndZurueck)
{
    TProjekt p;
    p.G.GwT = 1;
    p.G.OkG = 100;
    p.G.TSp = 2;
    p.G.TSt = 10;
    p.B.tSohle = 3;
    // 3 + 0.5 equals the hAbs below; for this aquifer type the way back derives hAbs from these
    // two, so other numbers would not return.
    p.B.cSohle = 0.5;
    p.B.hAbs = 3.5;
    p.Br.hTa = 8;
    bool nn = false;
    BrAnlZuNN(p.G, p.B, p.Br, nn);
    EXPECT_TRUE(nn);
    // Only TSp counts from the ground: 100 - 2 = 98. The other levels count from the water table,
    // so TSt becomes 98 - 10 = 88, the pit bottom 98 - 3 = 95 and the installation 98 - 8 = 90.
    EXPECT_DOUBLE_EQ(p.G.TSp, 98);
    EXPECT_DOUBLE_EQ(p.G.TSt, 88);
    EXPECT_DOUBLE_EQ(p.B.tSohle, 95);
    EXPECT_DOUBLE_EQ(p.B.hAbs, 94.5);
    EXPECT_DOUBLE_EQ(p.Br.hTa, 90);
    // The flag set by the first call stops the second one; otherwise 98 would be taken for a depth
    // and turned into 100 - 98 = 2.
    BrAnlZuNN(p.G, p.B, p.Br, nn); // already NN: nothing
    EXPECT_DOUBLE_EQ(p.G.TSp, 98);
    BrAnlAusNN(p.G, p.B, p.Br, nn);
    EXPECT_FALSE(nn);
    EXPECT_DOUBLE_EQ(p.G.OkG, 100);
    EXPECT_DOUBLE_EQ(p.G.TSp, 2);
    EXPECT_DOUBLE_EQ(p.G.TSt, 10);
    EXPECT_DOUBLE_EQ(p.B.tSohle, 3);
    EXPECT_DOUBLE_EQ(p.B.hAbs, 3.5);
    EXPECT_DOUBLE_EQ(p.Br.hTa, 8);
}

TEST(HgToolsNN, GespannterLeiterHinUndZurueck)
{
    TGwL g;
    g.GwT = 2;
    g.OkG = 100;
    g.TSp = 2;
    g.TSt = 10;
    g.ku.m = 6;
    g.kd.m = 4;
    ZuNN(g, false);
    EXPECT_DOUBLE_EQ(g.TSp, 98);
    EXPECT_DOUBLE_EQ(g.TSt, 88);
    // In NN form ku.m and kd.m hold the tops of their layers instead of thicknesses. The cover
    // starts at the water table, 98, and the layer below it at 98 - 6 = 92. The way back takes the
    // differences again: 98 - 92 = 6 and 92 - 88 = 4.
    EXPECT_DOUBLE_EQ(g.ku.m, 98);
    EXPECT_DOUBLE_EQ(g.kd.m, 92);
    // This overload gets the current form as a plain value, so the caller has to keep track of it.
    AusNN(g, false); // not in NN form: nothing
    EXPECT_DOUBLE_EQ(g.kd.m, 92);
    AusNN(g, true);
    EXPECT_DOUBLE_EQ(g.TSp, 2);
    EXPECT_DOUBLE_EQ(g.TSt, 10);
    EXPECT_DOUBLE_EQ(g.ku.m, 6);
    EXPECT_DOUBLE_EQ(g.kd.m, 4);
}

TEST(HgToolsNN, HalbgespanntMitOffsetUndSchichtenweise)
{
    // Semi-confined with an offset layer of 1 m below the water table: the cover's top lies 1 m
    // lower, and the way back does not take TSp from it.
    TGwL g;
    g.GwT = 4;
    g.OkG = 50;
    g.TSp = 1;
    g.TSt = 12;
    g.ku.SetInfo(TBSch::infoOffset);
    // The three thicknesses fill the depth to the aquiclude: 1 + 5 + 6 = 12. In NN form the
    // cover's top is 49 - 1 = 48 and the lower layer's top 48 - 5 = 43, which leaves 43 - 37 = 6
    // for kd.m on the way back.
    g.ku.BSchArr[0].m = 1;
    g.ku.m = 5;
    g.kd.m = 6;
    ZuNN(g, false);
    EXPECT_DOUBLE_EQ(g.TSp, 49);
    EXPECT_DOUBLE_EQ(g.ku.m, 48);
    EXPECT_DOUBLE_EQ(g.kd.m, 43);
    AusNN(g, true);
    EXPECT_DOUBLE_EQ(g.TSp, 1);
    EXPECT_DOUBLE_EQ(g.ku.m, 5);
    EXPECT_DOUBLE_EQ(g.kd.m, 6);

    // Layer-wise: thicknesses 2, 3, 4 below a water table at 98 give the bottoms 96, 93, 89.
    TGwL s;
    s.GwT = 5;
    s.OkG = 100;
    s.TSp = 2;
    SetzeSchichten(s.ku, {2, 3, 4});
    ZuNN(s, false);
    EXPECT_DOUBLE_EQ(s.ku.BSchArr[0].m, 96);
    EXPECT_DOUBLE_EQ(s.ku.BSchArr[1].m, 93);
    EXPECT_DOUBLE_EQ(s.ku.BSchArr[2].m, 89);
    EXPECT_UNDEF(s.ku.BSchArr[3].m);
    // Each thickness is the difference to the bottom above it, the first one to the water table:
    // 98 - 96, 96 - 93, 93 - 89.
    AusNN(s, true);
    EXPECT_DOUBLE_EQ(s.ku.BSchArr[0].m, 2);
    EXPECT_DOUBLE_EQ(s.ku.BSchArr[1].m, 3);
    EXPECT_DOUBLE_EQ(s.ku.BSchArr[2].m, 4);
}

// A confined project with a relief depth but no pit bottom keeps its relief depth both ways (it
// converts as a level of its own), and without a ground level the levels convert against the
// depth of the water table both ways.
TEST(HgToolsNN, hAbsOhneSohleUndOhneOkG)
{
    TProjekt p;
    p.G.GwT = 2;
    p.G.OkG = 100;
    p.G.TSp = 2;
    p.B.hAbs = 7;
    p.Si.hTa = 9;
    bool nn = false;
    SiAnlZuNN(p.G, p.B, p.Si, nn);
    EXPECT_DOUBLE_EQ(p.B.hAbs, 91);
    EXPECT_DOUBLE_EQ(p.Si.hTa, 89);
    SiAnlAusNN(p.G, p.B, p.Si, nn);
    EXPECT_DOUBLE_EQ(p.B.hAbs, 7);
    EXPECT_DOUBLE_EQ(p.Si.hTa, 9);

    p.G.OkG = U;
    SiAnlZuNN(p.G, p.B, p.Si, nn);
    // With no ground level to subtract from, TSp keeps its depth even after the conversion to NN.
    EXPECT_DOUBLE_EQ(p.G.TSp, 2);
    SiAnlAusNN(p.G, p.B, p.Si, nn);
    EXPECT_DOUBLE_EQ(p.B.hAbs, 7);
    EXPECT_DOUBLE_EQ(p.Si.hTa, 9);
}

// ---------------------------------------------------------------------------------------------
// Depth -> NN -> depth for every type and every combination of known levels
// ---------------------------------------------------------------------------------------------

TEST(HgToolsNN, RundlaufJedeKombination)
{
    // Levels of a consistent project (ku.m + kd.m = TSt) and a slot installation beside the wells.
    struct TFeld {
        const char* name;
        double wert;
    };
    // hAbs is 3.7 and not 3 + 0.5, so a relief depth that was kept can be told from one that was
    // derived.
    const std::vector<TFeld> felder = {{"OkG", 100},  {"TSp", 2},    {"TSt", 10},     {"ku.m", 6},
                                       {"kd.m", 4},   {"tSohle", 3}, {"cSohle", 0.5}, {"hAbs", 3.7},
                                       {"tSpW", 8.2}, {"xAbs", 1.2}, {"hTa", 8.5}};
    const std::vector<double> fehlwerte = {U, NaN, Inf, -Inf};
    int faelle = 0;
    for (int gwt = 1; gwt <= 5; ++gwt)
        for (unsigned maske = 0; maske < (1u << felder.size()); ++maske)
            for (std::size_t f = 0; f < fehlwerte.size(); ++f) {
                // Undefined values in every combination; NaN and infinities on a sample of them.
                if (f > 0 && maske % 7 != 0) continue;
                TProjekt p;
                p.G.GwT = static_cast<std::uint8_t>(gwt);
                // Must stay in the order of felder, because one index picks both the value and its
                // target.
                double* ziel[] = {&p.G.OkG,    &p.G.TSp,  &p.G.TSt,  &p.G.ku.m, &p.G.kd.m, &p.B.tSohle,
                                  &p.B.cSohle, &p.B.hAbs, &p.B.tSpW, &p.B.xAbs, &p.Br.hTa};
                // Bit i of the mask decides whether level i is known. Mask 5, for example, defines
                // OkG and TSt and leaves the other nine missing.
                for (std::size_t i = 0; i < felder.size(); ++i)
                    *ziel[i] = (maske >> i) & 1u ? felder[i].wert : fehlwerte[f];
                // Si.hTa has no bit of its own and follows that of the wells.
                p.Si.hTa = p.Br.hTa;
                // Without TSt the middle layer is missing too, so a stack with a gap also has to
                // survive both conversions.
                if (gwt == 5) SetzeSchichten(p.G.ku, {2, Zahl(p.G.TSt) ? 3.0 : U, 4});
                const TProjekt alt = p;

                bool nn = false;
                BrAnlZuNN(p.G, p.B, p.Br, nn);
                BrAnlAusNN(p.G, p.B, p.Br, nn);
                // The slot installation starts from the same untouched input with its own flag;
                // the records already converted with the wells would hide its errors.
                TProjekt q = alt;
                bool nnSi = false;
                SiAnlZuNN(q.G, q.B, q.Si, nnSi);
                SiAnlAusNN(q.G, q.B, q.Si, nnSi);

                // What comes back: the input, except the derived levels (nothing converts without
                // a water table).
                TProjekt soll = alt;
                // For types 1 and 5 the way back derives hAbs from the pit bottom, so 3.7 returns
                // as 3 + 0.5 = 3.5. If one of the three levels is missing, hAbs returns as it was
                // entered.
                if ((gwt == 1 || gwt == 5) && Zahl(alt.G.TSp) && Zahl(alt.B.tSohle) && Zahl(alt.B.cSohle))
                    soll.B.hAbs = alt.B.tSohle + alt.B.cSohle;
                // For types 2 to 4 the cover follows from the other two levels. This matters when
                // ku.m was missing: it comes back as 10 - 4 = 6 instead of undefined.
                if (gwt >= 2 && gwt <= 4 && Zahl(alt.G.TSp) && Zahl(alt.G.TSt) && Zahl(alt.G.kd.m))
                    soll.G.ku.m = alt.G.TSt - alt.G.kd.m;

                const std::string fall = "GwT " + std::to_string(gwt) + " Maske " + std::to_string(maske) +
                                         " Fehlwert " + std::to_string(f);
                SCOPED_TRACE(fall);
                ExpectGleich(p.G.OkG, soll.G.OkG, "OkG");
                ExpectGleich(p.G.TSp, soll.G.TSp, "TSp");
                ExpectGleich(p.G.TSt, soll.G.TSt, "TSt");
                ExpectGleich(p.G.ku.m, soll.G.ku.m, "ku.m");
                ExpectGleich(p.G.kd.m, soll.G.kd.m, "kd.m");
                ExpectGleich(p.B.tSohle, soll.B.tSohle, "tSohle");
                ExpectGleich(p.B.cSohle, soll.B.cSohle, "cSohle");
                ExpectGleich(p.B.hAbs, soll.B.hAbs, "hAbs");
                ExpectGleich(p.B.tSpW, soll.B.tSpW, "tSpW");
                ExpectGleich(p.B.xAbs, soll.B.xAbs, "xAbs");
                ExpectGleich(p.Br.hTa, soll.Br.hTa, "Br.hTa");
                ExpectGleich(q.Si.hTa, soll.Si.hTa, "Si.hTa");
                // Goes through all six rows, so the unused ones are checked for staying undefined
                // as well.
                for (std::size_t i = 0; i < 6; ++i)
                    ExpectGleich(p.G.ku.BSchArr[i].m, soll.G.ku.BSchArr[i].m,
                                 "Schicht " + std::to_string(i + 1));
                // Stops at the first failing combination, whose trace names type, mask and missing
                // value; thousands of later ones would bury it.
                if (::testing::Test::HasFailure()) return;
                ++faelle;
            }
    // Undefined values alone give 5 x 2^11 = 10240 cases. The sample adds 293 masks for each of
    // the three other missing values, 879 per type, so a full run counts 14635. The bound fails if
    // the loops skip that part.
    EXPECT_GT(faelle, 5 * 2048);
}

// ---------------------------------------------------------------------------------------------
// Water-table shift
// ---------------------------------------------------------------------------------------------

TEST(HgToolsVerschiebe, AlleEbenenBehaltenIhreHoehe)
{
    TProjekt p;
    p.G.GwT = 2;
    p.G.TSp = 2;
    p.G.TSt = 10;
    p.G.ku.m = 6;
    p.B.tSohle = 3;
    p.B.hAbs = U;
    p.B.tSpW = 9;
    p.Br.hTa = 8;
    p.Si.hTa = 5;
    VerschiebeNN(p.G, p.B, p.Br, p.Si, 1);
    // TSp grows by 1 and each level below the water table shrinks by 1, so its distance from the
    // ground stays the same: the pit bottom was at 2 + 3 = 5 and is now at 3 + 2 = 5.
    EXPECT_DOUBLE_EQ(p.G.TSp, 3);
    EXPECT_DOUBLE_EQ(p.G.TSt, 9);
    EXPECT_DOUBLE_EQ(p.G.ku.m, 5);
    EXPECT_DOUBLE_EQ(p.B.tSohle, 2);
    // An undefined level must not become a number by subtracting the shift.
    EXPECT_UNDEF(p.B.hAbs);
    EXPECT_DOUBLE_EQ(p.B.tSpW, 8);
    EXPECT_DOUBLE_EQ(p.Br.hTa, 7);
    EXPECT_DOUBLE_EQ(p.Si.hTa, 4);

    // Offset layers take up the change instead of the cover.
    TProjekt o;
    o.G.GwT = 4;
    o.G.TSp = 2;
    o.G.ku.m = 6;
    o.G.ku.SetInfo(TBSch::infoOffset);
    // This layer lies between the water table and the cover, so a drop of 0.5 shortens it to 1.5 -
    // 0.5 = 1 and leaves the cover's thickness alone.
    o.G.ku.BSchArr[0].m = 1.5;
    VerschiebeNN(o.G, o.B, o.Br, o.Si, 0.5);
    EXPECT_DOUBLE_EQ(o.G.ku.m, 6);
    EXPECT_DOUBLE_EQ(o.G.ku.BSchArr[0].m, 1);

    // Layer-wise: the first layer and the sum.
    TProjekt s;
    s.G.GwT = 5;
    s.G.ku.m = 9;
    SetzeSchichten(s.G.ku, {2, 3, 4});
    VerschiebeNN(s.G, s.B, s.Br, s.Si, 1);
    EXPECT_DOUBLE_EQ(s.G.ku.BSchArr[0].m, 1);
    EXPECT_DOUBLE_EQ(s.G.ku.m, 8);

    // No shift from a change that is no number.
    TProjekt n = p;
    // One NaN added to the levels would make every one of them NaN, so the records are compared as
    // a whole with their state before the call.
    VerschiebeNN(n.G, n.B, n.Br, n.Si, NaN);
    EXPECT_FALSE(MemUngleich(n.G, p.G));
    EXPECT_FALSE(MemUngleich(n.B, p.B));
}

// ---------------------------------------------------------------------------------------------
// Row operations
// ---------------------------------------------------------------------------------------------

class HgToolsSchicht : public ::testing::Test {
  protected:
    // Must be declared before Guard, which is built from it; members are destroyed in reverse
    // order, so Guard is gone before P.
    TScriptedPrompt P;
    TPromptGuard Guard{P};
};

TEST_F(HgToolsSchicht, EinfuegenFragtUndVerweigert)
{
    TBSch voll;
    SetzeSchichten(voll, {1, 2, 3, 4, 5, 6});

    // At 5 with six used layers: the question; No changes nothing.
    TBSch b = voll;
    P.Answers = {mrNo};
    EXPECT_FALSE(SchichtEinfuegen(b, 5));
    EXPECT_FALSE(MemUngleich(b, voll));
    // Yes: layer 6 holds the former layer 5, layer 5 is empty.
    P.Answers = {mrYes};
    EXPECT_TRUE(SchichtEinfuegen(b, 5));
    // The former layer 6 has dropped out of the stack, which is the loss the question warns of.
    EXPECT_DOUBLE_EQ(b.BSchArr[5].m, 5);
    EXPECT_TRUE(SchichtLeer(b, 5));
    // The new row already carries an origin and an aquifer type, yet it counts as empty, so
    // SchichtLeer must not look at these two fields.
    EXPECT_EQ(b.BSchArr[4].Herk, 1);
    EXPECT_EQ(b.BSchArr[4].GwT, 6);
    EXPECT_DOUBLE_EQ(b.BSchArr[3].m, 4);
    // The list still holds the question from the refused attempt, as it was not cleared between
    // the two calls.
    EXPECT_EQ(P.Shown, (std::vector<std::string>{"YesNo: Daten der letzen Schicht gehen verloren! Weiter?",
                                                 "YesNo: Daten der letzen Schicht gehen verloren! Weiter?"}));

    // At 6 (or beyond): refused with the box; outside 1..6 nothing changes.
    P.Shown.clear();
    for (int i : {6, 7, 0, -3}) {
        TBSch c = voll;
        EXPECT_FALSE(SchichtEinfuegen(c, i)) << i;
        EXPECT_FALSE(MemUngleich(c, voll)) << i;
    }
    // Four calls but two boxes: 6 and 7 show the message, 0 and -3 return false silently.
    EXPECT_EQ(P.Shown,
              (std::vector<std::string>{"Info: Maximale Schichtzahl ist erreicht! Einfügen nicht möglich.",
                                        "Info: Maximale Schichtzahl ist erreicht! Einfügen nicht möglich."}));

    // With room: no question, the layers below move down.
    P.Shown.clear();
    TBSch d;
    SetzeSchichten(d, {1, 2, 3});
    EXPECT_TRUE(SchichtEinfuegen(d, 2));
    EXPECT_TRUE(P.Shown.empty());
    EXPECT_DOUBLE_EQ(d.BSchArr[0].m, 1);
    EXPECT_TRUE(SchichtLeer(d, 2));
    EXPECT_DOUBLE_EQ(d.BSchArr[2].m, 2);
    EXPECT_DOUBLE_EQ(d.BSchArr[3].m, 3);
}

TEST_F(HgToolsSchicht, LoeschenLueckenUndErgebnisseDerGrube)
{
    // ErsteLuecke.
    TBSch a;
    SetzeSchichten(a, {1, U, 3});
    // The result counts from 1, and 0 means no gap. A gap needs a used layer below it, so the
    // empty rows at the end of a stack are none.
    EXPECT_EQ(ErsteLuecke(a), 2);
    TBSch b;
    SetzeSchichten(b, {1, 2});
    EXPECT_EQ(ErsteLuecke(b), 0);
    EXPECT_EQ(ErsteLuecke(TBSch{}), 0);

    // (empty, used, empty, used) becomes (used, used, empty, empty); the pit's per-layer results
    // move along.
    TGwL g;
    g.GwT = 5;
    SetzeSchichten(g.ku, {U, 2, U, 4});
    TBauGr bg;
    // Results belong to layers by row only. If the layers moved alone, 0.2 and 20 would end up
    // beside the wrong layer.
    bg.QSchArr = {U, 0.2, U, 0.4, U, U};
    bg.RwSchArr = {U, 20, U, 40, U, U};
    SchichtLueckenEntfernen(g, bg);
    EXPECT_DOUBLE_EQ(g.ku.BSchArr[0].m, 2);
    EXPECT_DOUBLE_EQ(g.ku.BSchArr[1].m, 4);
    EXPECT_EQ(SchichtAnzahl(g.ku), 2);
    EXPECT_DOUBLE_EQ(bg.QSchArr[0], 0.2);
    EXPECT_DOUBLE_EQ(bg.QSchArr[1], 0.4);
    EXPECT_DOUBLE_EQ(bg.RwSchArr[0], 20);
    EXPECT_DOUBLE_EQ(bg.RwSchArr[1], 40);
    // The rows that became free must lose their results, or the old 0.4 of row 4 would stay
    // without a layer.
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_UNDEF(bg.QSchArr[i]);
        EXPECT_UNDEF(bg.RwSchArr[i]);
    }

    // Inserting moves the results down and leaves the new row's results undefined.
    P.Answers = {mrYes};
    // The results 0.2 and 0.4 move from rows 1 and 2 to rows 2 and 3.
    EXPECT_TRUE(GwLSchichtEinfuegen(g, bg, 1));
    EXPECT_UNDEF(bg.QSchArr[0]);
    EXPECT_DOUBLE_EQ(bg.QSchArr[1], 0.2);
    EXPECT_DOUBLE_EQ(bg.RwSchArr[2], 40);

    // Deleting layer 6 empties it; indices outside 1..6 change nothing.
    TGwL v;
    SetzeSchichten(v.ku, {1, 2, 3, 4, 5, 6});
    TBauGr vb;
    vb.QSchArr = {1, 2, 3, 4, 5, 6};
    const TGwL vAlt = v;
    const TBauGr vbAlt = vb;
    for (int i : {0, 7, -1, 100}) {
        GwLSchichtLoeschen(v, vb, i);
        SchichtLoeschen(v.ku, i);
    }
    EXPECT_FALSE(MemUngleich(v, vAlt));
    EXPECT_FALSE(MemUngleich(vb, vbAlt));
    GwLSchichtLoeschen(v, vb, 6);
    EXPECT_TRUE(SchichtLeer(v.ku, 6));
    EXPECT_UNDEF(vb.QSchArr[5]);
    EXPECT_DOUBLE_EQ(vb.QSchArr[4], 5);
    // Layer 3 moves up into row 2 and takes its result along, so both read 3.
    GwLSchichtLoeschen(v, vb, 2);
    EXPECT_DOUBLE_EQ(v.ku.BSchArr[1].m, 3);
    EXPECT_DOUBLE_EQ(vb.QSchArr[1], 3);
}

TEST(HgToolsSchichtPruefung, VollstaendigFehlerhaftUndPlausibel)
{
    // NN bottoms 95, 95, 90: the second is faulty, but equal bottoms pass the plausibility test.
    TBSch nn;
    SetzeSchichten(nn, {95, 95, 90});
    // The two tests differ in strictness. A layer between the bottoms 95 and 95 has no thickness
    // and counts as faulty, while the plausibility test only objects when a bottom lies above the
    // previous one, as 96 after 95 does.
    EXPECT_EQ(FehlerhafteSchicht(nn, true), 2);
    EXPECT_TRUE(SchichtenOk(nn, true));
    SetzeSchichten(nn, {95, 96, 90});
    EXPECT_FALSE(SchichtenOk(nn, true));

    // A layer with m but no k is incomplete; depth form needs m > 0.
    TBSch t;
    SetzeSchichten(t, {2, 3, 4});
    t.BSchArr[1].k = U;
    EXPECT_EQ(FehlerhafteSchicht(t, false), 2);
    EXPECT_FALSE(SchichtVollst(t, 2, false));
    // An unused row has nothing missing and counts as complete, and so does an index beyond the
    // last row.
    EXPECT_TRUE(SchichtVollst(t, 5, false));
    EXPECT_TRUE(SchichtVollst(t, 9, false));
    t.BSchArr[1].k = 1e-5;
    EXPECT_EQ(FehlerhafteSchicht(t, false), 0);
    EXPECT_TRUE(SchichtenOk(t, false));
    t.BSchArr[2].m = 0;
    EXPECT_EQ(FehlerhafteSchicht(t, false), 3);
    EXPECT_FALSE(SchichtenOk(t, false));
    EXPECT_TRUE(SchichtenOk(TBSch{}, false));

    // The layer in which a depth lies: the sum 5 does not exceed 5 at layer 2.
    TBSch k;
    SetzeSchichten(k, {2, 3, 4});
    // The bottoms lie at 2, 5 and 9. A depth exactly on a boundary belongs to the layer below, so
    // 5 gives the k of layer 3 and 4.9 that of layer 2. At 9 no layer is left and the result is
    // undefined.
    EXPECT_DOUBLE_EQ(kSchichtBeiTiefe(k, true, 5), 3e-4);
    EXPECT_DOUBLE_EQ(kSchichtBeiTiefe(k, true, 4.9), 2e-4);
    EXPECT_UNDEF(kSchichtBeiTiefe(k, true, 9));
    EXPECT_UNDEF(kSchichtBeiTiefe(k, true, U));
    // With false the depth is not needed: the result is the k of layer 3, the lowest one in use.
    EXPECT_DOUBLE_EQ(kSchichtBeiTiefe(k, false, U), 3e-4);
    EXPECT_UNDEF(kSchichtBeiTiefe(TBSch{}, false, 1));
}

TEST(HgToolsBoden, KatalogeintragInDieSchicht)
{
    TBodenRec r;
    r.Beschr = "Mittelsand";
    r.KrzBez = "mS";
    r.DinK = 3e-4;
    TBSch b;
    b.kWk.m = 7;
    b.kWk.GwT = 2;
    b.SetInfo(TBSch::infoTerzaghi);
    // The catalogue entry replaces names, k and origin of kWk but keeps its thickness and aquifer
    // type, which the catalogue does not know. The last argument decides whether the value also
    // goes into b.k.
    BodenZuBSch(r, b, false);
    EXPECT_EQ(b.kWk.Beschr, "Mittelsand");
    EXPECT_EQ(b.kWk.KrzBez, "mS");
    EXPECT_DOUBLE_EQ(b.kWk.k, 3e-4);
    EXPECT_EQ(b.kWk.Herk, 2);
    EXPECT_DOUBLE_EQ(b.kWk.m, 7);
    EXPECT_EQ(b.kWk.GwT, 2);
    EXPECT_UNDEF(b.k);
    EXPECT_FALSE(b.GetInfo(TBSch::infoTerzaghi));
    BodenZuBSch(r, b, true);
    EXPECT_DOUBLE_EQ(b.k, 3e-4);
}

// ---------------------------------------------------------------------------------------------
// Texts and checks
// ---------------------------------------------------------------------------------------------

TEST(HgToolsTexte, HoehensystemeChapmanUndBeschriftungen)
{
    SetDecimalSeparator(',');
    EXPECT_EQ(NNArtStr(mNHN2016, true), "m NHN (DHHN2016)");
    EXPECT_EQ(NNArtStr(mNHN92, true), "m NHN (DHHN92)");
    EXPECT_EQ(NNArtStr(mNHN92, false), "m NHN");
    EXPECT_EQ(NNArtStr(mHN, true), "m HN");
    EXPECT_EQ(NNArtStr(mNN, true), "m NN");
    EXPECT_EQ(NNArtStr(DB_Ref, true), "m DB_REF");
    // Codes outside the known ones fall back to the DHHN2016 text, and the second argument decides
    // whether the name of the system is appended.
    EXPECT_EQ(NNArtStr(7, true), "m NHN (DHHN2016)");
    EXPECT_EQ(NNArtStr(-1, false), "m NHN");

    EXPECT_EQ(ChapmanRTText(10, 4), "Es ist R/T = 2,5.\r\nDie Formel von Chapman setzt R/T > 3 voraus.");
    // R/T is above 3 here and the text comes all the same: the function only words the message,
    // and whether to show it is up to the caller.
    EXPECT_EQ(ChapmanRTText(10, 3), "Es ist R/T = 3,33.\r\nDie Formel von Chapman setzt R/T > 3 voraus.");
    EXPECT_EQ(ChapmanRTText(10, U),
              "Die Formel von Chapman setzt R/T > 3 voraus, aber R/T kann nicht berechnet werden!");

    using L = TSchichtLabel;
    EXPECT_EQ(SchichtLabelText(L::TSp, 1, false), "Tiefe Ruhewasserspiegel unter OkG");
    EXPECT_EQ(SchichtLabelText(L::TSp, 1, true), "Tiefe Ruhewasserspiegel (NN)");
    EXPECT_EQ(SchichtLabelText(L::TSt, 4, true), "Tiefe Wasserstauer (NN)");
    // The caption has to follow the conversion: ku.m is a thickness in depth form and the top of
    // the layer in NN form. Type 4 calls the cover less permeable, types 2 and 3 impermeable.
    EXPECT_EQ(SchichtLabelText(L::kum, 4, false), "Mächtigkeit weniger durchl. Schicht");
    EXPECT_EQ(SchichtLabelText(L::kum, 4, true), "Ok weniger durchlässige Schicht (NN)");
    EXPECT_EQ(SchichtLabelText(L::kum, 3, false), "Mächtigkeit undurchlässige Schicht");
    EXPECT_EQ(SchichtLabelText(L::kum, 2, true), "Ok undurchlässige Schicht (NN)");
    EXPECT_EQ(SchichtLabelText(L::kuk, 2, true), "k-Wert undurchlässige Schicht");
    // No value means that there is no caption for this combination, which differs from an empty
    // text.
    EXPECT_FALSE(SchichtLabelText(L::kuk, 4, false).has_value());
    EXPECT_EQ(SchichtLabelText(L::kdm, 1, true), "Ok durchlässige Schicht (NN)");
    EXPECT_FALSE(SchichtLabelText(L::kdk, 2, false).has_value());

    EXPECT_EQ(PMask(1), "#.####");
    EXPECT_EQ(PMask(2), "#.#####");
    EXPECT_FALSE(PMaxText(U).has_value());
    // pMaxAusK(1e-4) = min(0.9, -0.1234 ln 1e-4 - 0.7059) = 0.4306 -> 0,43.
    EXPECT_EQ(PMaxText(1e-4), "≤ 0,43");
    // ln 1 = 0 leaves -0.7059, which is no possible p, so a placeholder appears. An undefined k
    // gives no text at all.
    EXPECT_EQ(PMaxText(1), "-?-");
    EXPECT_EQ(WertFarbe(1), clWindowText);
    EXPECT_EQ(WertFarbe(0), 0x006F6FFF);
    EXPECT_EQ(WertFarbe(U), 0x006F6FFF);

    TBauGr b;
    b.tSohle = 3;
    b.cSohle = 0.5;
    CalcHAbs(b);
    EXPECT_DOUBLE_EQ(b.hAbs, 3.5);
    b.tSohle = U;
    // The 3.5 from the first call must not remain once the pit bottom is unknown.
    CalcHAbs(b);
    EXPECT_UNDEF(b.hAbs);
    EXPECT_DOUBLE_EQ(DiffDef(5, 2), 3);
    // A missing first value makes DiffDef return the second one as it is, whereas DiffDefR gives
    // undefined when its second value is missing.
    EXPECT_DOUBLE_EQ(DiffDef(U, 2), 2);
    EXPECT_UNDEF(DiffDefR(5, U));
}

TEST(HgToolsTexte, StandardSpeicherkoeffizient)
{
    ResetCfgGlobals();
    Cfg.Konst.cpFrei = 0.2;
    Cfg.Konst.cpGesp = 0.001;
    EXPECT_DOUBLE_EQ(StdP(1), 0.2);
    EXPECT_DOUBLE_EQ(StdP(5), 0.2);
    EXPECT_DOUBLE_EQ(StdP(2), 0.001);
    EXPECT_DOUBLE_EQ(StdP(4), 0.001);
    // Cfg is global, so the changed coefficients would otherwise reach the tests that run later in
    // the same process.
    ResetCfgGlobals();
}

TEST(HgToolsEintauchtiefe, PruefungenInIhrerReihenfolge)
{
    struct TFall {
        const char* name;
        int GwT;
        double s, H, TSt, kum;
        bool fehler;
        std::vector<std::string> shown;
    };
    const std::string absenk = "Die Eintauchtiefe muss die größer sein als die Absenktiefe.";
    const std::string entsp = "Die Eintauchtiefe muss die größer sein als die Entspannungstiefe.";
    // H may exceed the aquiclude by a small margin: 10.01 against 10 passes, 10.02 does not.
    // Between s and H there is none, so equal values are an error. A comparison with an undefined
    // level is skipped, which is why the last case stays silent.
    const std::vector<TFall> faelle = {
        {"alles gut", 1, 3, 8, 10, U, false, {}},
        {"H unter dem Stauer",
         1,
         3,
         10.02,
         10,
         U,
         true,
         {"Error: Die Eintauchtiefe H ist größer als die Tiefe des Wasserstauers T. Bitte korrigieren Sie "
          "die "
          "Eingaben."}},
        {"H knapp am Stauer", 1, 3, 10.01, 10, U, false, {}},
        {"s gleich H frei", 1, 8, 8, 10, U, true, {"Error: " + absenk}},
        {"s groesser H gespannt", 3, 9, 8, 10, 2, true, {"Error: " + entsp}},
        {"s negativ",
         1,
         -1,
         8,
         10,
         U,
         true,
         {"Error: Die Absenktiefe liegt über dem ruhenden Grundwasserspiegel."}},
        {"s negativ gespannt",
         4,
         -1,
         U,
         U,
         U,
         true,
         {"Error: Die Entspannungstiefe liegt über dem ruhenden Grundwasserspiegel."}},
        {"s null frei", 1, 0, 8, 10, U, false, {"Info: Die Absenkung ist 0"}},
        {"s null gespannt, Deckschicht zu tief",
         2,
         0,
         8,
         10,
         8,
         true,
         {"Info: Die Entspannung ist 0", "Error: Die Absenkanlage muss den durchlässigen Bereich erfassen."}},
        {"Deckschicht",
         2,
         3,
         8,
         10,
         9,
         true,
         {"Error: Die Absenkanlage muss den durchlässigen Bereich erfassen."}},
        {"nichts bekannt", 2, U, U, U, U, false, {}},
    };
    for (const TFall& c : faelle) {
        SCOPED_TRACE(c.name);
        // A new prompt for each case keeps the boxes of earlier cases out of Shown.
        TScriptedPrompt p;
        TPromptGuard g(p);
        TGwL gwl;
        gwl.GwT = static_cast<std::uint8_t>(c.GwT);
        gwl.TSt = c.TSt;
        gwl.ku.m = c.kum;
        // An Info box alone does not make the result true. A drawdown of 0 is reported and the
        // checks go on, so the confined case with a cover of 8 shows the Info first and then the
        // Error.
        EXPECT_EQ(CheckEintauchtiefe(c.s, c.H, gwl), c.fehler);
        EXPECT_EQ(p.Shown, c.shown);
    }
}
