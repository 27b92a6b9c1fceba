// The parameter variations against the deep-well chain and values worked by hand: defaults, the
// checks with their messages, order and sorting with gaps, the surcharge choice, the well count.
#include "tbParam.h"
#include "tbVDim.h"

#include "tbBeispiel.h"

#include "cmString.h"
#include "dnMathe.h"
#include "plPrompt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TtbParam Offen(const TPrj& P)
{
    TtbParam t;
    t.Lade(P);
    t.Aktiviere();
    return t;
}

} // namespace

TEST(tbParam, VorgabenUndProjektwert)
{
    TPrj P = tbBeispiel();
    P.BrAnl.hTa = 8;
    const TtbParam t = Offen(tbGerechnet(P));
    const TParamArr& k = t.FParams[psK];
    EXPECT_DOUBLE_EQ(k[0], 1e-3);
    EXPECT_DOUBLE_EQ(k[1], 1e-4);
    EXPECT_DOUBLE_EQ(k[2], 1e-5);
    EXPECT_TRUE(istBad(k[3]) && istBad(k[4]));
    EXPECT_EQ(t.FSortArr[psK], 2);
    // Incomplete wells with 2 m below them: around H.
    const TParamArr& h = t.FParams[psH];
    EXPECT_EQ(h[0], 7.5);
    EXPECT_EQ(h[1], 8);
    EXPECT_EQ(h[2], 8.5);
    EXPECT_TRUE(istBad(h[3]) && istBad(h[4]));
    // s 3.5: 3, 3.5, 4, ascending.
    EXPECT_EQ(t.FParams[psS][0], 3);
    EXPECT_EQ(t.FParams[psS][2], 4);
    EXPECT_EQ(t.FSortArr[psS], 1);
    for (int p : {psK, psS, psH})
        EXPECT_EQ(t.FPrjParamArr[static_cast<std::size_t>(p)], 2); // the middle one bold
    EXPECT_EQ(t.SortLabel(psK), "k ∇");
    EXPECT_EQ(t.SortLabel(psS), "s ∆");
    // Complete wells: H − 1, H − 0.5, H; s small: s/2.
    TPrj V = tbBeispiel();
    V.BauGr.hAbs = 0.4;
    const TtbParam v = Offen(tbGerechnet(V));
    EXPECT_EQ(v.FParams[psH][0], 9);
    EXPECT_EQ(v.FParams[psH][2], 10);
    EXPECT_EQ(v.FPrjParamArr[psH], 3);
    EXPECT_DOUBLE_EQ(v.FParams[psS][0], 0.2);
}

TEST(tbParam, ProjektvarianteWieDieKette)
{
    // The variant with the project's own k is the deep-well chain's result: R = 3000 · 3.5 · 0.01,
    // Q and Q⁺ (10 % surcharge) as there.
    const TPrj P = tbGerechnet(tbBeispiel());
    const TtbParam t = Offen(P);
    for (int p : {psK, psS, psH}) {
        const TParamResRec& r =
            t.FRes[static_cast<std::size_t>(p)]
                  [static_cast<std::size_t>(t.FPrjParamArr[static_cast<std::size_t>(p)] - 1)];
        EXPECT_NEAR(r.Rw, 105, 1e-9) << p;
        EXPECT_NEAR(r.Q, P.BauGr.Q, 1e-12) << p;
        EXPECT_NEAR(r.QPlus, P.BauGr.QPlus, 1e-12) << p;
        EXPECT_GE(r.BrZ, 1);
    }
    // k ten times larger: R grows with √k (√10 · 105).
    EXPECT_NEAR(t.FRes[psK][0].Rw, 105 * std::sqrt(10.0), 1e-9);
    // The table texts: R, Q⁺ per second with 5 decimals, wells.
    SetDecimalSeparator(',');
    const auto z = t.Zeile(psK, 1);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0], "105,00");
    EXPECT_EQ(z[1], "0,00818");
    EXPECT_EQ(t.Kopf(psH)[1], "Zuschlag (%)");
    // Types 4 and 5 have no inflow formula here: empty results.
    for (int GwT : {4, 5}) {
        const TtbParam x = Offen(tbGerechnet(tbBeispiel(GwT)));
        for (int p : {psK, psS, psH})
            for (const TParamResRec& r : x.FRes[static_cast<std::size_t>(p)]) {
                EXPECT_TRUE(istBad(r.Q));
                EXPECT_EQ(r.BrZ, 0);
            }
    }
}

TEST(tbParam, PruefungenMitMeldungen)
{
    SetDecimalSeparator(',');
    TtbParam t = Offen(tbGerechnet(tbBeispiel()));
    int fokus = 0;
    // k of 1 or more: the message (two blanks), the value stays, its row keeps its results.
    const double qVorher = t.FRes[psK][0].Q;
    EXPECT_EQ(t.WertVerlassen(psK, 1, 1.5, fokus), "Zulässig ist:  0 < k < 1");
    EXPECT_EQ(t.FParams[psK][0], 1.5);
    EXPECT_EQ(t.FRes[psK][0].Q, qVorher);
    // s equal to H is refused; the row is emptied.
    EXPECT_EQ(t.WertVerlassen(psS, 2, 10, fokus), "Zulässig ist: 0 < s < 10");
    EXPECT_TRUE(istBad(t.FRes[psS][1].Q));
    EXPECT_EQ(t.WertVerlassen(psH, 1, 12, fokus), "Zulässig ist: 3,5 < H < 10");
    // With NN heights (ground 100, water 2 below): the levels.
    TPrj N = tbGerechnet(tbBeispiel());
    N.Opt.mitNN = true;
    TtbParam n = Offen(N);
    EXPECT_EQ(n.AnzeigeWert(psS, 1), 94.5);
    EXPECT_EQ(n.WertVerlassen(psS, 2, 88, fokus), "Zulässig ist: 88,00 < s < 98,00");
    EXPECT_EQ(n.WertVerlassen(psH, 2, 95, fokus), "Zulässig ist: 88,00 ≤ H < 94,50");
    // Without T.
    TPrj U = tbGerechnet(tbBeispiel());
    U.GwL.TSt = cUndef;
    TtbParam u = Offen(U);
    EXPECT_EQ(u.WertVerlassen(psH, 1, 2, fokus), "Zulässig ist: H > 3,5");
    // A good value joins the sorted list: 5e-4 between 1e-3 and 1e-4, the focus moves with it.
    TtbParam g = Offen(tbGerechnet(tbBeispiel()));
    EXPECT_EQ(g.WertVerlassen(psK, 4, 5e-4, fokus), "");
    EXPECT_EQ(fokus, 2);
    EXPECT_EQ(g.FParams[psK][1], 5e-4);
    EXPECT_EQ(g.FPrjParamArr[psK], 3);
    EXPECT_TRUE(notBad(g.FRes[psK][1].Q));
}

TEST(tbParam, SortierenUndZuruecksetzen)
{
    TtbParam t = Offen(tbGerechnet(tbBeispiel()));
    t.FParams[psS] = {cUndef, 5, cUndef, 2, 4};
    EXPECT_EQ(t.Reihenfolge(psS), 0);
    t.FSortArr[psS] = 0;
    t.Sortiere(psS);
    EXPECT_EQ(t.FSortArr[psS], 1);
    EXPECT_EQ(t.FParams[psS][0], 2);
    EXPECT_EQ(t.FParams[psS][1], 4);
    EXPECT_EQ(t.FParams[psS][2], 5);
    EXPECT_TRUE(istBad(t.FParams[psS][3]) && istBad(t.FParams[psS][4]));
    t.Sortiere(psS);
    EXPECT_EQ(t.FParams[psS][0], 5);
    EXPECT_EQ(t.SortLabel(psS), "s ∇");
    t.Zuruecksetzen(psS);
    EXPECT_EQ(t.FParams[psS][1], 3.5);
    EXPECT_EQ(t.FSortArr[psS], 1);
    // With heights shown, ascending depths are descending heights.
    TPrj N = tbGerechnet(tbBeispiel());
    N.Opt.mitNN = true;
    TtbParam n = Offen(N);
    EXPECT_EQ(n.FSortArr[psS], 2);
    EXPECT_EQ(n.SortLabel(psS), "s ∇");
    n.FSortArr[psS] = 0;
    n.Sortiere(psS); // ascending heights: descending depths
    EXPECT_EQ(n.FParams[psS][0], 4);
    EXPECT_EQ(n.SortLabel(psS), "s ∆");
}

TEST(tbParam, ZuschlagUndAenderung)
{
    TPrj U = tbGerechnet(tbBeispiel());
    U.GwL.TSt = cUndef;
    U.BrAnl.pUnvkArt = 0;
    TtbParam u = Offen(U);
    EXPECT_EQ(u.ZuschlagWahl(0), cParamNurPauschal);
    EXPECT_EQ(u.FBrAnl.pUnvkArt, 4);
    EXPECT_EQ(u.ZuschlagItem(), 3);
    u.ZuschlagEingabe(20);
    // The flat surcharge on the H variants: Q⁺ = Q · 1.1 · 1.2.
    const TParamResRec& r = u.FRes[psH][1];
    EXPECT_EQ(r.unvk, 20);
    EXPECT_NEAR(r.QPlus, r.Q * 1.1 * 1.2, 1e-15);
    EXPECT_EQ(u.ZuschlagDruckText(), "pauschal 20%");
    EXPECT_TRUE(u.istGeaendert());
    // Forchheimer with T: incomplete H variants get its surcharge.
    TPrj F = tbGerechnet(tbBeispiel());
    F.BrAnl.hTa = 8;
    F.BrAnl.pUnvkArt = 2;
    TtbParam f = Offen(F);
    EXPECT_NEAR(f.FRes[psH][1].unvk, ZuUnvkForchheimer(8, 10, 3.5), 1e-12);
    EXPECT_EQ(f.ZuschlagDruckText(), "nach Forchheimer");
    // Opened and closed without a change: nothing changed, also with default lists filled in
    // from lists that were already stored.
    TPrj S = tbGerechnet(tbBeispiel());
    TtbParam a = Offen(S);
    a.HoleFuerPrj(S);
    TtbParam b = Offen(S);
    EXPECT_FALSE(b.istGeaendert());
}

TEST(tbParam, EinBrunnenUndSchlechteWerte)
{
    // A well so wide that one suffices: the estimate of about two rounds up to three, the reserve
    // stays positive down to one well (no sEB), where the adjustment stops at once.
    TPrj E = tbBeispiel();
    E.BrAnl.dBr = 3;
    E.BrAnl.dFil = 1.5;
    const TtbParam t = Offen(tbGerechnet(E));
    EXPECT_EQ(t.FRes[psK][1].BrZ, 1);
    // Bad values: empty, 0, negative, huge; no NaN in any text, nothing lost.
    for (int p : {psK, psS, psH}) {
        for (double v : {cUndef, 0.0, -3.0, 1e300, 1e-300}) {
            TtbParam x = Offen(tbGerechnet(tbBeispiel()));
            int fokus = 0;
            x.WertVerlassen(p, 4, v, fokus);
            x.BerechneAlle();
            for (int i = 0; i < 5; ++i)
                for (const std::string& c : x.Zeile(p, i))
                    EXPECT_EQ(c.find("NAN"), std::string::npos) << c;
            for (const auto& z : x.DruckTabelle(p))
                for (const std::string& c : z)
                    EXPECT_EQ(c.find("INF"), std::string::npos) << c;
        }
    }
}
