// The side calculations of the deep-well dialog without their windows, against values worked by
// hand: sheet piles and surface water, the layer-wise inflow, the count from sEB and the largest
// drawdown of one well.
#include "tbZusatz.h"

#include "tbBeispiel.h"

#include "cmString.h"
#include "dnMathe.h"
#include "hgTools.h"
#include "tbVDim.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

#define EXPECT_UNDEF(x)                                                                                      \
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(x)), std::bit_cast<std::uint64_t>(cUndef))

void ErwarteWert(double ist, double soll, double tol = 1e-9)
{
    if (istBad(soll))
        EXPECT_UNDEF(ist);
    else
        EXPECT_NEAR(ist, soll, tol);
}

} // namespace

TEST(Zuschlag, TypedValues)
{
    TBauGr b;
    ZuSpWEingabe(b, 15);
    EXPECT_DOUBLE_EQ(b.zuSpW, -15);
    EXPECT_TRUE(b.getInfo(TBauGr::infoZuSpW));
    ZuSpWEingabe(b, 0);
    EXPECT_UNDEF(b.zuSpW);
    EXPECT_FALSE(b.getInfo(TBauGr::infoZuSpW));
    ZuOGewEingabe(b, 12.5);
    EXPECT_DOUBLE_EQ(b.zuOGew, 12.5);
    EXPECT_TRUE(b.getInfo(TBauGr::infoZuOGew));
    ZuOGewEingabe(b, 0);
    EXPECT_UNDEF(b.zuOGew);
    EXPECT_FALSE(b.getInfo(TBauGr::infoZuOGew));
}

TEST(Zuschlag, EnteredReductionOutlivesTheChain)
{
    TPrj P = tbBeispiel();
    P.BauGr.tSpW = 5; // t/T = 0.5 gives -26 %
    P.BauGr.zuSpW = -1;
    TtbVDim d;
    d.Lade(P);
    d.Aktiviere();
    EXPECT_NEAR(d.FBauGr.zuSpW, -26, 1e-9);
    ZuSpWEingabe(d.FBauGr, 15);
    d.Berechne();
    EXPECT_DOUBLE_EQ(d.FBauGr.zuSpW, -15);
    // A calculated reduction clears the mark: the chain follows the toe again.
    d.FBauGr.clearInfo(TBauGr::infoZuSpW);
    d.Berechne();
    EXPECT_NEAR(d.FBauGr.zuSpW, -26, 1e-9);
}

TEST(Spw, RatioAndReductionByHand)
{
    // Table 0 5 10 15 20 26 32 40 50 68 100 at t/T = 0 ... 1.
    struct {
        const char* Name;
        bool NN;
        double GwSp, TSt, Fuss;
        double Fuss2, tT, zu;
    } cases[] = {
        {"Tiefen 3,5 von 10", false, 0, 10, 3.5, 3.5, 0.35, -17.5},
        {"Fuß unter dem Stauer", false, 0, 10, 15, 10, 1, -100},
        {"negativ: keine Spundwand", false, 0, 10, -2, cUndef, cUndef, cUndef},
        {"Fuß 0", false, 0, 10, 0, cUndef, cUndef, cUndef},
        {"Stauer am Wasserspiegel", false, 0, 0, 3, cUndef, cUndef, cUndef},
        {"ohne Fuß", false, 0, 10, cUndef, cUndef, cUndef, cUndef},
        {"Höhen 94,5 bei 98 / 88", true, 98, 88, 94.5, 94.5, 0.35, -17.5},
        {"Höhen: unter dem Stauer", true, 98, 88, 80, 88, 1, -100},
        {"Höhen: über dem Wasserspiegel", true, 98, 88, 99, 98, 0, 0},
        {"Höhen: Stauer am Wasserspiegel", true, 98, 98, 95, cUndef, cUndef, cUndef},
        {"Höhen: Stauer über dem Wasserspiegel", true, 98, 99, 95, cUndef, cUndef, cUndef},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TSpw s(c.GwSp, c.TSt, c.Fuss, -3, c.NN);
        s.Aktiviere();
        ErwarteWert(s.FSpWT, c.Fuss2);
        ErwarteWert(s.FtT, c.tT);
        ErwarteWert(s.FzuSpW, c.zu);
    }
}

TEST(OGew, SurchargeByHand)
{
    // R 100, ARe 10: (ln(R/ARe)/ln(dEff/ARe) - 1) * 100; e 20 local (dEff 40): 66.096405 %.
    TBauGr b;
    b.ErsR = 10;
    b.dGrGew = 20;
    b.cGrGew = cUndef; // no factor yet: the default 2
    TOGew o(b, 1e-4, 10, 100);
    o.Aktiviere();
    EXPECT_EQ(o.Lage, 1);
    o.Berechne();
    EXPECT_NEAR(o.FZuSchl, 66.096404744368, 1e-9);
    EXPECT_EQ(o.Vergleich, "dEff < R");
    EXPECT_EQ(o.VergleichFarbe, 0x00209020);
    // dEff beyond R: 0 % and the red "≥".
    o.FAbst = 60;
    o.Berechne();
    EXPECT_DOUBLE_EQ(o.FdEff, 120);
    EXPECT_DOUBLE_EQ(o.FZuSchl, 0);
    EXPECT_EQ(o.Vergleich, "dEff ≥ R");
    EXPECT_EQ(o.VergleichFarbe, 0x006F6FFF);
    TBauGr z = b;
    EXPECT_TRUE(o.Uebernehmen(z));
    EXPECT_DOUBLE_EQ(z.zuOGew, 0);
    EXPECT_DOUBLE_EQ(z.dGrGew, 60);
    EXPECT_DOUBLE_EQ(z.cGrGew, 2);
    // A hand-entered surcharge opens without a selection: c counts 1 (dEff = e = 40).
    b.setInfo(TBauGr::infoZuOGew);
    b.zuOGew = 5;
    b.dGrGew = 40;
    TOGew h(b, 1e-4, 10, 100);
    h.Aktiviere();
    EXPECT_EQ(h.Lage, 0);
    h.Berechne();
    EXPECT_DOUBLE_EQ(h.FdEff, 40);
    EXPECT_NEAR(h.FZuSchl, 66.096404744368, 1e-9);
    // Below 0.1 m, or without R, no surcharge; nothing is NaN.
    for (double e : {0.05, cUndef, -3.0}) {
        h.FAbst = e;
        h.Berechne();
        EXPECT_UNDEF(h.FZuSchl);
    }
    TOGew ohneR(b, 1e-4, 10, cUndef);
    ohneR.Aktiviere();
    ohneR.Berechne();
    EXPECT_EQ(ohneR.Vergleich, "dEff   R");
    EXPECT_UNDEF(ohneR.FZuSchl);
    // Unchanged surcharge and distance: nothing taken over.
    TBauGr u = b;
    TOGew g(u, 1e-4, 10, 100);
    g.Aktiviere();
    EXPECT_FALSE(g.Uebernehmen(u));
}

TEST(QSch, LayersSumsAndTypes)
{
    TPrj P = tbBeispiel(5);
    TGwL& G = P.GwL;
    G.TSt = 10;
    const double k[] = {1e-4, 1e-5, 2e-4};
    const double m[] = {3, 3, 3};
    for (int i = 0; i < 3; ++i) {
        G.ku.BSchArr[i].k = k[i];
        G.ku.BSchArr[i].m = m[i];
        G.ku.BSchArr[i].GwT = 1;
    }
    P.BauGr.ErsR = 9.167;
    P.BauGr.Rw = 105;
    QSchBerechne(P.BauGr, G, P.BrAnl, false);
    EXPECT_EQ(SchichtAnzahl(G.ku), 3);
    EXPECT_DOUBLE_EQ(G.ku.m, 9);
    // Terzaghi: (1e-4 * 3 + 1e-5 * 3 + 2e-4 * 3) / 9 = 9.3e-4 / 9 = 1.03333e-4.
    EXPECT_NEAR(G.ku.k, 9.3e-4 / 9, 1e-18);
    EXPECT_TRUE(QSchSummeFalsch(G)); // 9 m of layers for T = 10 m
    G.TSt = 9;
    EXPECT_FALSE(QSchSummeFalsch(G));
    EXPECT_FALSE(QSchTypWaehlen(G, 1, 2));
    EXPECT_EQ(G.ku.BSchArr[0].GwT, 1);
    EXPECT_TRUE(QSchTypWaehlen(G, 2, 2));
    EXPECT_EQ(G.ku.BSchArr[1].GwT, 3);
    EXPECT_FALSE(QSchTypWaehlen(G, 7, 0));
}

namespace {

// Free aquifer, hTa 10, hAbs 3.5, mEff 10, dBrWi 0.6, k 1e-4, Q⁺ 0.0366 m³/s.
TBrzSeb SebFall(bool qStd)
{
    TPrj P = tbBeispiel();
    P.GwL.mEff = 10;
    P.BrAnl.dBrWi = 0.6;
    P.BrAnl.seb = 2.5;
    P.BauGr.Q = 0.0333;
    P.BauGr.QPlus = qStd ? 0.0366 * 3600 : 0.0366;
    return TBrzSeb(P.GwL, P.BauGr, P.BrAnl, qStd);
}

} // namespace

TEST(BrzSeb, CapacityAndCountByHand)
{
    // sEB 2.5: h' = 10 - 3.5 - 2.5 = 4; q = pi 0.6 4 sqrt(1e-4)/15 = 0.0050265482 m³/s;
    // n = 0.0366 / q = 7.2813; 8 wells.
    TBrzSeb s = SebFall(false);
    s.Aktiviere();
    EXPECT_DOUBLE_EQ(s.FBrAnl.UserSeb, 2.5);
    EXPECT_DOUBLE_EQ(s.FhStr, 4);
    EXPECT_NEAR(s.qhStr, 0.0050265482457437, 1e-15);
    EXPECT_NEAR(s.FBrZ, 0.0366 / 0.0050265482457437, 1e-9);
    EXPECT_DOUBLE_EQ(s.iBrZ(), 8);
    EXPECT_EQ(s.MaxhStrText(), "≤ 6,50 m");
    // Typing h' derives sEB and turns the arrow.
    s.hStrExit(3);
    EXPECT_DOUBLE_EQ(s.FBrAnl.UserSeb, 3.5);
    EXPECT_EQ(s.Pfeil, "⇐\u202D");
    EXPECT_EQ(s.sebLab, "sEB");
    EXPECT_EQ(s.hStrLab, "Schätzwert für h'");
    // h' = 0: no capacity and no count.
    s.hStrExit(0);
    EXPECT_UNDEF(s.qhStr);
    EXPECT_UNDEF(s.FBrZ);
    EXPECT_UNDEF(s.iBrZ());
    // The unit: Q⁺ and q by 3600, the counts stay.
    s.sebExit(2.5);
    EXPECT_EQ(s.Pfeil, "⇒");
    const double n = s.FBrZ, q = s.qhStr, Qp = s.QPlus;
    s.EinheitKlick();
    EXPECT_NEAR(s.qhStr, 3600 * q, 1e-12);
    EXPECT_NEAR(s.QPlus, 3600 * Qp, 1e-12);
    EXPECT_DOUBLE_EQ(s.FBrZ, n);
    EXPECT_EQ(s.QEinheit(), "m³/h");
    // Opened in m³/h: the same count.
    TBrzSeb h = SebFall(true);
    h.Aktiviere();
    EXPECT_NEAR(h.FBrZ, n, 1e-9);
    // Bad input: nothing NaN.
    for (double v : {cUndef, -100.0, 1e300, 0.0}) {
        s.sebExit(v);
        EXPECT_FALSE(std::isnan(s.qhStr));
        EXPECT_FALSE(std::isnan(s.FBrZ));
    }
}

TEST(sMax, ConfinedLabelAndHeightsGiveTheSameValues)
{
    TPrj P = tbBeispiel(2);
    TtbVDim d;
    d.Lade(P);
    d.Aktiviere();
    TsMax t(d.FGwL, d.FBauGr, d.FBrAnl, d.FOpt);
    t.Zeige();
    EXPECT_EQ(t.L6Text(), "maximale Entspannung");
    ASSERT_TRUE(notBad(t.FsMax));
    // q = dBrWi pi sqrt(k) (hTa - s) / 15.
    EXPECT_NEAR(t.FqMax, d.FBrAnl.dBrWi * M_PI * 0.01 * (10 - t.FsMax) / 15, 1e-12);
    TPrj H = P;
    H.Opt.mitNN = true;
    TtbVDim dh;
    dh.Lade(H);
    dh.Aktiviere();
    ASSERT_TRUE(dh.FIstNN);
    TsMax th(dh.FGwL, dh.FBauGr, dh.FBrAnl, dh.FOpt);
    th.Zeige();
    EXPECT_NEAR(th.FsMax, t.FsMax, 1e-9);
    EXPECT_NEAR(th.FqMax, t.FqMax, 1e-12);
    const double q = t.FqMax;
    t.EinheitKlick();
    EXPECT_NEAR(t.FqMax, 3600 * q, 1e-9);
    EXPECT_EQ(t.QEinheit(), "m³/h");
    // Free aquifer label; without dBrWi nothing.
    TsMax f(P.GwL, P.BauGr, P.BrAnl, P.Opt);
    f.FGwL.GwT = 1;
    f.FBrAnl.dBrWi = cUndef;
    f.Zeige();
    EXPECT_EQ(f.L6Text(), "maximale Absenkung");
    EXPECT_UNDEF(f.FsMax);
    EXPECT_UNDEF(f.FqMax);
}
