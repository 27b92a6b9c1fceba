// The shared side calculations without their windows, against values worked by hand: the
// confined/transition choice, the drawdown at x, the time-dependent radius, the lead time and the
// total water volume; bad input gives empty results, never NaN.
#include "dnNebenRechnung.h"

#include "tbBeispiel.h"

#include "cmString.h"
#include "hgTools.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

#define EXPECT_UNDEF(x)                                                                                      \
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(x)), std::bit_cast<std::uint64_t>(cUndef))

template <class T> bool Gleich(const T& a, const T& b)
{
    return !MemUngleich(a, b);
}

} // namespace

TEST(SelGwT, InfoTextOfferAndSwitch)
{
    const std::string nicht = cSelGwTInfoText;
    struct {
        int GwT;
        double tSohle, kum;
        const char* Info;
        const char* Neu;
        bool Aktiv;
    } cases[] = {
        {2, 3, 5, nicht.c_str(), "Übergang: gesp-frei", false}, // above the horizon: no transition
        {3, 3, 5, nicht.c_str(), "gespannt", true},             // back to confined is offered
        {2, 6, 5, "Die Baugrube reicht in den durchlässigen Horizont.", "Übergang: gesp-frei", true},
        {2, 5, 5, nicht.c_str(), "Übergang: gesp-frei", false}, // bottom on the horizon
        {2, cUndef, 5, nicht.c_str(), "Übergang: gesp-frei", false},
        {2, 6, cUndef, nicht.c_str(), "Übergang: gesp-frei", false},
    };
    for (const auto& c : cases) {
        const TSelGwT a = SelGwTAnzeige(c.GwT, c.tSohle, c.kum);
        EXPECT_EQ(a.OldGwT, GwTNameOf(c.GwT));
        EXPECT_EQ(a.Info, c.Info);
        EXPECT_EQ(a.NewGwT, c.Neu);
        EXPECT_EQ(a.ChkAktiv, c.Aktiv);
    }
    EXPECT_EQ(GwTNachWechsel(2), 3);
    EXPECT_EQ(GwTNachWechsel(3), 2);
}

TEST(AbsX, DrawdownAtXByHand)
{
    // Free, ARe / h: s(x) = H - sqrt(Q/(pi k) ln(x/ARe) + (H - s)²); x = 20:
    // 31.830989 * 0.693147 + 49 = 71.063607, sqrt 8.429921 -> 1.5700795.
    // Confined, ARe / s: s - Q/(2 pi k m) ln(x/ARe) = 3 - 2.2736420 * 0.693147 = 1.4240314.
    struct {
        int GwT;
        double x, soll;
        const char* Meldung;
    } cases[] = {
        {1, 20, 1.5700794775238, ""},
        {2, 20, 1.4240314274811, ""},
        {1, 10, 3, ""}, // x = ARe gives the drawdown at the pit
        {1, 9.999, cUndef, "x muss ≥ 10,000 sein!"},
        {1, cUndef, cUndef, ""},
    };
    SetDecimalSeparator(',');
    for (const auto& c : cases) {
        TPrj f = tbAbsXBeispiel(c.GwT);
        TAbsX a(f.BauGr, f.GwL, f.BrAnl, false, false, 1);
        a.Aktiviere();
        a.FBauGr.xEntf = c.x;
        EXPECT_EQ(a.Berechne(), c.Meldung);
        if (istBad(c.soll))
            EXPECT_UNDEF(a.FBauGr.xAbs);
        else
            EXPECT_NEAR(a.FBauGr.xAbs, c.soll, 1e-9);
    }
}

TEST(AbsX, HeightsLeaveTheRecordsAndGiveTheLevel)
{
    TPrj f = tbAbsXBeispiel(1);
    TGwL g = f.GwL;
    TBauGr b = f.BauGr;
    TBrAnl a = f.BrAnl;
    bool nn = false;
    BrAnlZuNN(g, b, a, nn);
    TAbsX x(b, g, a, true, false, 1);
    x.Aktiviere();
    x.FBauGr.xEntf = 20;
    const TGwL g0 = x.FGwL;
    const TBrAnl a0 = x.FBrAnl;
    TBauGr b0 = x.FBauGr;
    EXPECT_EQ(x.Berechne(), "");
    EXPECT_TRUE(Gleich(x.FGwL, g0));
    EXPECT_TRUE(Gleich(x.FBrAnl, a0));
    b0.xAbs = x.FBauGr.xAbs;
    EXPECT_TRUE(Gleich(x.FBauGr, b0));
    // The level: water table 98 m minus the drawdown.
    EXPECT_NEAR(x.FBauGr.xAbs, 98 - 1.5700794775238, 1e-9);
    EXPECT_EQ(x.ErgebnisLabel(), "Wasserstand (NN)");
}

TEST(AbsX, FlowChoiceAndUnits)
{
    TPrj f = tbAbsXBeispiel(1);
    // Q* leaves out the incomplete-well surcharge only; without it the box offers Q⁺.
    f.BauGr.xAbsMitQ = false;
    f.BauGr.zuLeP = 10;
    TAbsX a(f.BauGr, f.GwL, f.BrAnl, false, false, 1);
    a.Aktiviere();
    EXPECT_TRUE(a.ChkAktiv);
    EXPECT_TRUE(a.ChkHaken);
    EXPECT_EQ(a.ChkText, "Q⁺ verwenden");
    EXPECT_DOUBLE_EQ(a.FQxAbs, 0.011);
    a.ChkKlick(false);
    EXPECT_DOUBLE_EQ(a.FQxAbs, 0.01);
    EXPECT_TRUE(a.FBauGr.xAbsMitQ);
    // Records in m³/h are computed in m³/s; the display unit toggles apart from them.
    f.BauGr.Q = 36;
    f.BauGr.QPlus = 36;
    TAbsX h(f.BauGr, f.GwL, f.BrAnl, false, true, 1);
    h.Aktiviere();
    EXPECT_FALSE(h.ChkAktiv);
    EXPECT_DOUBLE_EQ(h.FQxAbs, 0.01);
    EXPECT_DOUBLE_EQ(h.QAnzeige(), 36);
    h.FqStd = false;
    EXPECT_DOUBLE_EQ(h.QAnzeige(), 0.01);
    // Types 3 and 4 have no boundary condition to choose.
    for (int GwT : {3, 4}) {
        TPrj g = tbAbsXBeispiel(GwT);
        TAbsX t(g.BauGr, g.GwL, g.BrAnl, false, false, 1);
        t.Aktiviere();
        EXPECT_FALSE(t.RandBedAktiv);
        EXPECT_EQ(t.Caption(), "Entspannung in der Entfernung x");
    }
}

TEST(RwT, TimesAndRadiiByHand)
{
    // qR = 2 sqrt(86400 k m t ln(100/q) / S) with k 1e-4, m 10, t 1.5 d, q 35 %, S 0.2: 52.164537.
    TRwT r;
    r.R.Q = 0.01;
    r.R.QPlus = 0.01;
    r.R.p = 0.2;
    r.R.mEff = 10;
    r.R.qRest = 35;
    r.R.sRest = 1;
    r.k = 1e-4;
    r.Aktiviere();
    EXPECT_FALSE(r.ChkAktiv);
    EXPECT_UNDEF(r.R.RwTqR);
    r.StundenExit(36);
    EXPECT_DOUBLE_EQ(r.R.tRwT, 1.5);
    EXPECT_NEAR(r.R.RwTqR, 52.164537251859, 1e-9);
    EXPECT_TRUE(notBad(r.R.RwTsR));
    r.k = 4e-4; // four times k: twice the radius
    r.Berechne();
    EXPECT_NEAR(r.R.RwTqR, 104.32907450372, 1e-9);
    EXPECT_DOUBLE_EQ(r.sRestExit(0), 1);
    EXPECT_DOUBLE_EQ(r.qRestExit(0), 35);
    r.TageExit(0);
    EXPECT_UNDEF(r.R.tRwT);
    EXPECT_UNDEF(r.Stunden());
    EXPECT_UNDEF(r.R.RwTsR);
    EXPECT_UNDEF(r.R.RwTqR);
    // Bad input: no NaN.
    for (double p : {cUndef, -1.0, 1e300}) {
        r.R.p = p;
        r.TageExit(2);
        EXPECT_TRUE(std::isfinite(r.R.RwTqR));
        EXPECT_TRUE(std::isfinite(r.R.RwTsR));
    }
}

TEST(VorlZ, LeadTimeByHand)
{
    // Confined: t = r² S/(2.25 k m) exp(4 pi k m s / Q) with r 10, S 1e-4, k 1e-4, m 7, s 3,
    // Q 0.01: 6.349206 s * exp(2.638937) = 88.87 s = 0.0010287 d; k 4e-4: 0.7054240 d.
    TVorlZ v;
    v.R.Q = 0.01;
    v.R.QPlus = 0.011;
    v.R.VrlZMitQ = true;
    v.R.p = 1e-4;
    v.R.hAbs = 3;
    v.R.hTa = 7;
    v.R.ErsR = 10;
    v.GwT = 2;
    v.k = 1e-4;
    v.Aktiviere();
    EXPECT_TRUE(v.ChkAktiv);
    EXPECT_FALSE(v.ChkHaken);
    EXPECT_NEAR(v.FVrlZTage, 0.001028683648704, 1e-12);
    v.k = 4e-4;
    v.Berechne();
    EXPECT_NEAR(v.TageAnzeige(), 0.70542404188516, 1e-11);
    EXPECT_NEAR(v.StundenAnzeige(), 24 * 0.70542404188516, 1e-9);
    EXPECT_FALSE(v.ZuLang());
    // Very long: shown capped, no hours.
    v.FVrlZTage = 12000;
    EXPECT_DOUBLE_EQ(v.TageAnzeige(), 9999.9999);
    EXPECT_UNDEF(v.StundenAnzeige());
    EXPECT_TRUE(v.ZuLang());
    // A zero inflow gives no flow and no time.
    v.R.Q = 0;
    v.Aktiviere();
    EXPECT_UNDEF(v.FQVrlZ);
    EXPECT_UNDEF(v.FVrlZTage);
    // Type 7 always uses Q.
    TVorlZ w = v;
    w.R.Q = 0.01;
    w.R.VrlZMitQ = false;
    w.BrT = 7;
    w.Aktiviere();
    EXPECT_FALSE(w.ChkAktiv);
    EXPECT_DOUBLE_EQ(w.FQVrlZ, 0.01);
}

TEST(QGes, VolumesByHand)
{
    struct {
        double Q;
        bool QStd;
        double t;
        double ProStd, ProTag, Gesamt;
    } cases[] = {
        {36, true, 30, 36, 864, 25920},         {0.01, false, 30, 36, 864, 25920},
        {0, true, 30, cUndef, cUndef, cUndef},  {-5, true, 30, cUndef, cUndef, cUndef},
        {36, true, cUndef, 36, cUndef, cUndef},
    };
    for (const auto& c : cases) {
        TQGes g;
        g.FQ = c.Q;
        g.FQStd = c.QStd;
        g.FtQGes = c.t;
        g.Aktiviere();
        for (auto [ist, soll] :
             {std::pair{g.FQProStd, c.ProStd}, {g.FQProTag, c.ProTag}, {g.FQGesamt, c.Gesamt}}) {
            if (istBad(soll))
                EXPECT_UNDEF(ist);
            else
                EXPECT_NEAR(ist, soll, 1e-9);
        }
    }
    TQGes g;
    g.FQ = 36;
    g.FQStd = true;
    g.FtQGes = 30;
    g.Aktiviere();
    g.tQGesExit(0);
    EXPECT_UNDEF(g.FtQGes);
    EXPECT_UNDEF(g.FQGesamt);
    // OK writes the three values back only when one differs.
    double h = 24, t = cUndef, ges = cUndef;
    EXPECT_FALSE(QGesUebernehmen(g, h, t, ges));
    g.tQGesExit(10);
    EXPECT_TRUE(QGesUebernehmen(g, h, t, ges));
    EXPECT_DOUBLE_EQ(t, 10);
    EXPECT_DOUBLE_EQ(ges, 8640);
    EXPECT_DOUBLE_EQ(h, 24);
    EXPECT_FALSE(QGesUebernehmen(g, h, t, ges));
    // Type 7: the operating hours are the caller's.
    TQGes f;
    f.BrT = 7;
    f.FQ = 10;
    f.FQStd = true;
    f.FStdProTag = 8;
    f.FtQGes = 2;
    f.Aktiviere();
    EXPECT_DOUBLE_EQ(f.FQProTag, 80);
    EXPECT_DOUBLE_EQ(f.FQGesamt, 160);
}
