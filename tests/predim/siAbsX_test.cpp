// Drawdown or relief at a distance x from slots, against values worked by hand from the steady
// slot profiles (example project: siBeispiel.h, R = 100 m).
#include "siAbsX.h"
#include "siVDim.h"

#include "siBeispiel.h"

#include "dnMathe.h"
#include "dnParam.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The records as the slot dialog holds them after its first recalculation.
TAbsXSi Fenster(const TPrj& P)
{
    TSiVDim d;
    d.Lade(P);
    d.Aktiviere();
    TAbsXSi a;
    a.Lade(d.FBauGr, d.FGwL, d.FSiAnl, d.FIstNN, d.FOpt.qStd);
    return a;
}

} // namespace

TEST(siAbsX, VollkommeneSchlitze)
{
    struct Fall {
        int GwT;
        double s;
        double x;
        double erwartet;
    };
    const Fall faelle[] = {
        // Free: H − √(H² − (1 − x/R)(H² − h²)), h = 7.
        {1, 3, 50, 1.3686617491839659},
        {1, 3, 0, 3},
        {1, 3, 150, 0},
        // Confined: s (1 − x/R).
        {2, 2, 25, 1.5},
        // Transition, s 5 (h 5), m 7: x_u = 100 · 24/66.
        {3, 5, 10, 4.378612270977921},
        {3, 5, 50, 2.357142857142857},
        {3, 5, 120, 0},
    };
    for (const Fall& f : faelle) {
        TPrj P = siBeispiel(f.GwT);
        P.BauGr.hAbs = f.s;
        P.BauGr.tSohle = 1;
        TAbsXSi a = Fenster(P);
        a.Berechne(f.x);
        EXPECT_NEAR(a.FBauGr.xAbs, f.erwartet, 1e-12) << f.GwT << " " << f.x;
        EXPECT_EQ(a.FBauGr.xEntf, f.x);
        if (f.GwT == 3) {
            EXPECT_NEAR(a.Uebergang, 100.0 * 24 / 66, 1e-12);
        }
        // An undefined x leaves the result empty in every case.
        a.Berechne(cUndef);
        EXPECT_TRUE(istBad(a.FBauGr.xAbs));
    }
}

TEST(siAbsX, UnvollkommenUndHoehen)
{
    // Incomplete, free, one slot: |(t0 − T)(x − R)/(R + λ T)| with λ of mEff/T = 8/10.
    TPrj P = siBeispiel();
    P.SiAnl.hTa = 8;
    P.SiAnl.SiZ = 1;
    TAbsXSi a = Fenster(P);
    a.Berechne(40);
    const double t0 = 6.671342088790908;
    EXPECT_NEAR(a.FBauGr.xAbs, std::abs((t0 - 10) * (40 - 100) / (100 + LambdaSi(8, 10) * 10)), 1e-9);

    // With NN heights held by the caller: the level of the lowered water table, from the same
    // depths; beyond R the rest-water level 98.
    TPrj N = P;
    N.Opt.mitNN = true;
    TAbsXSi n = Fenster(N);
    ASSERT_TRUE(n.FmitNN);
    n.Berechne(40);
    EXPECT_NEAR(n.FBauGr.xAbs, 98 - a.FBauGr.xAbs, 1e-9);
    n.Berechne(500);
    EXPECT_NEAR(n.FBauGr.xAbs, 98, 1e-12);
    EXPECT_EQ(n.ErgebnisLabel(), "Wasserstand (NN)");
    EXPECT_EQ(a.ErgebnisLabel(), "Erzielte Absenkung");
    EXPECT_EQ(a.Caption(), "Absenkung in der Entfernung x");
    TAbsXSi g = Fenster(siBeispiel(2));
    EXPECT_EQ(g.Caption(), "Entspannung in der Entfernung x");
    EXPECT_EQ(g.ErgebnisLabel(), "Entspannungstiefe");
}

TEST(siAbsX, UebernahmeNurBeiAenderung)
{
    TPrj P = siBeispiel();
    TAbsXSi a = Fenster(P);
    a.Berechne(50);
    TBauGr b = P.BauGr;
    EXPECT_TRUE(a.Uebernimm(b));
    EXPECT_EQ(b.xEntf, 50);
    // The same x again: nothing differs.
    TAbsXSi c = Fenster(P);
    c.FBauGr = b;
    c.Berechne(50);
    EXPECT_FALSE(c.Uebernimm(b));
    // Bad x values: no NaN, never negative.
    for (double x : {-10.0, 0.0, 1e300, -1e300}) {
        for (int GwT : {1, 2, 3}) {
            for (double H : {10.0, 8.0}) {
                TPrj Q = siBeispiel(GwT);
                Q.SiAnl.hTa = H;
                TAbsXSi d = Fenster(Q);
                d.Berechne(x);
                EXPECT_TRUE(istBad(d.FBauGr.xAbs) || (std::isfinite(d.FBauGr.xAbs) && d.FBauGr.xAbs >= 0));
            }
        }
    }
}
