// Rules of the Terzaghi dialog: sum and mean, the tolerance of the sum, closing gaps, the texts and
// the flag byte on OK.
#include "hgTerz.h"

#include "dnMatheTestHilfe.h"
#include "cmString.h"
#include "dnMathe.h"

#include <gtest/gtest.h>

namespace {

} // namespace

TEST(HgTerz, SummeMittelUndNN)
{
    // 2 m with 1e-4 and 8 m with 1e-6: sum 10, mean (2e-4 + 8e-6) / 10 = 2.08e-5.
    TBSch b = SchichtStapel({{2, 1e-4}, {8, 1e-6}});
    b.k = 5;
    b.m = 5; // no Terzaghi mean yet: replaced
    bool nn = false;
    TerzAktiviere(b, false, cUndef, nn);
    EXPECT_DOUBLE_EQ(b.m, 10);
    EXPECT_NEAR(b.k, 2.08e-5, 1e-18);
    EXPECT_FALSE(nn);

    // In NN form the layers hold bottoms below the top; sum and mean stay those of the thicknesses.
    TBSch n = SchichtStapel({{2, 1e-4}, {8, 1e-6}});
    TerzAktiviere(n, true, 100, nn);
    EXPECT_TRUE(nn);
    EXPECT_DOUBLE_EQ(n.BSchArr[0].m, 98);
    EXPECT_DOUBLE_EQ(n.BSchArr[1].m, 90);
    n.BSchArr[1].m = 88; // the user lowers the bottom of layer 2
    TerzNeuBerechnen(n, true, 100, nn);
    EXPECT_DOUBLE_EQ(n.m, 12);
    EXPECT_DOUBLE_EQ(n.BSchArr[1].m, 88);
    TerzAbschluss(n, false, 100, nn);
    EXPECT_FALSE(nn);
    EXPECT_DOUBLE_EQ(n.BSchArr[1].m, 10);
    EXPECT_EQ(n.Info, TBSch::infoTerzaghi);
    TBSch o = n;
    TerzAbschluss(o, true, 100, nn);
    EXPECT_EQ(o.Info, TBSch::infoOffset);
    TBSch leer;
    leer.Info = TBSch::infoTerzaghi;
    TerzAbschluss(leer, false, 100, nn);
    EXPECT_EQ(leer.Info, 0);
}

TEST(HgTerz, SummeMitToleranzUndTexte)
{
    SetDecimalSeparator(',');
    // Typed layers 2,1 + 3,3 + 4,6 against 10: a rounding error of the float sum is no difference.
    TBSch b = SchichtStapel({{2.1, 1e-4}, {3.3, 1e-4}, {4.6, 1e-4}});
    bool nn = false;
    TerzAktiviere(b, false, cUndef, nn);
    EXPECT_FALSE(TerzSummeAbweichend(b.m, 10));
    EXPECT_TRUE(TerzSummeAbweichend(b.m, 10.01));
    EXPECT_TRUE(TerzSummeAbweichend(10, 12));
    EXPECT_FALSE(TerzSummeAbweichend(cUndef, 12));
    EXPECT_FALSE(TerzSummeAbweichend(10, cUndef));

    EXPECT_EQ(TerzSummenText(12),
              "Die Summe der Schichtdicken sollte 12,00 sein. Möchten Sie die Daten überprüfen?");
    EXPECT_EQ(TerzZeileText(2), "Zeile 2 ist vermutlich unvollständig.\r\nMöchten Sie die Daten überprüfen?");

    // Gaps close from the top; the layers below move up.
    TBSch g = SchichtStapel({{cUndef, cUndef}, {2, 1e-4}, {cUndef, cUndef}, {3, 1e-5}});
    TerzLueckenSchliessen(g);
    EXPECT_DOUBLE_EQ(g.BSchArr[0].m, 2);
    EXPECT_DOUBLE_EQ(g.BSchArr[1].m, 3);
    EXPECT_EQ(SchichtAnzahl(g), 2);
}
