// Rules of the p table and of the soil catalogue.
#include "hgSelK.h"

#include "cmString.h"

#include <gtest/gtest.h>

#include <vector>

// Pins down how a p value maps to a table row and back, then how catalogue entries are found,
// swapped, formatted and validated. The first test goes from p to a row with SelPVorwahl and from
// a row back into p with SelPUebernimm. Rows count from 1, while the arrays behind them count from
// 0. Both tests set the global decimal separator first, because the value texts depend on it.
TEST(HgSelP, VorwahlUndUebernahme)
{
    SetDecimalSeparator(',');
    struct TFall {
        double p;
        int zeile;
    };
    // 0.30005 still selects row 3, but 0.1000001 no longer selects row 1 and falls to the empty
    // row 4, as an undefined p does.
    const std::vector<TFall> faelle = {{0.1, 1},     {0.2, 2},   {0.25, 4},   {0.30005, 3}, {0.00015, 5},
                                       {0.00255, 6}, {0.005, 7}, {cUndef, 4}, {0, 5},       {0.1000001, 4}};
    for (const TFall& f : faelle)
        EXPECT_EQ(SelPVorwahl(f.p), f.zeile) << f.p;

    double p = cUndef;
    EXPECT_FALSE(SelPUebernimm(4, p)); // the empty row
    EXPECT_EQ(p, cUndef);
    EXPECT_TRUE(SelPUebernimm(6, p));
    EXPECT_DOUBLE_EQ(p, 0.00255);
    // The result reports a change, not a valid row: p already is 0.2, so row 2 returns false.
    p = 0.2;
    EXPECT_FALSE(SelPUebernimm(2, p)); // no change
    EXPECT_TRUE(SelPUebernimm(3, p));
    EXPECT_DOUBLE_EQ(p, 0.3);
    EXPECT_FALSE(SelPUebernimm(0, p));
    EXPECT_FALSE(SelPUebernimm(9, p));
    // The value texts read with either separator.
    SetDecimalSeparator('.');
    EXPECT_DOUBLE_EQ(SelPWert(1), 0.1);
    EXPECT_DOUBLE_EQ(SelPWert(2), 0.2);
    SetDecimalSeparator(',');
    EXPECT_EQ(SelPZeilen()[5].Wert, "0,00255");
}

TEST(HgSelK, SuchenTauschenZellenUndPruefung)
{
    SetDecimalSeparator(',');
    TkArr l(3);
    l[0].Beschr = "Feinsand";
    l[0].KrzBez = "fS";
    l[0].DinK = 5e-5;
    l[1].Beschr = "Mittelsand";
    l[1].KrzBez = "mS";
    l[1].DinK = 3e-4;
    l[2].Beschr = "Mittelsand 2";
    l[2].KrzBez = "mS2";
    l[2].DinK = 3e-4;
    TBodenRec r;
    // 5e-9 beside 3e-4 still matches, and of the two entries with that DinK the first one wins.
    r.DinK = 0.0003 + 5e-9;
    EXPECT_EQ(SucheEintrag(l, r, false), 1);
    r.KrzBez = "fS";
    EXPECT_EQ(SucheEintrag(l, r, true), 0);
    // The short name is compared with its case, and a miss does not fall back to the matching
    // DinK.
    r.KrzBez = "FS";
    EXPECT_EQ(SucheEintrag(l, r, true), -1);
    r.DinK = cUndef;
    EXPECT_EQ(SucheEintrag(l, r, false), -1);

    Tausche(l, 0, 2);
    EXPECT_EQ(l[0].KrzBez, "mS2");
    EXPECT_EQ(l[2].KrzBez, "fS");
    Tausche(l, 0, 3); // out of range: nothing
    EXPECT_EQ(l[0].KrzBez, "mS2");

    EXPECT_EQ(KWertZellen(l[1]), (std::array<std::string, 4>{"Mittelsand", "mS", "0,000300", "3E-4"}));
    EXPECT_EQ(SelKStatusText(1, 0), "Zeile: 1 | 0");

    TBodenRec e;
    EXPECT_TRUE(EdBodenGueltig(e, kselNurTxt));
    EXPECT_FALSE(EdBodenGueltig(e, kselAlles));
    e.Beschr = "Ton";
    EXPECT_FALSE(EdBodenGueltig(e, kselAlles));
    e.DinK = 0;
    EXPECT_FALSE(EdBodenGueltig(e, kselAlles));
    e.DinK = 1e-9;
    EXPECT_TRUE(EdBodenGueltig(e, kselAlles));
    EXPECT_EQ(OhneStrich("a|b||c"), "abc");
}
