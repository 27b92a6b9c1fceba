// The slot recalculation chain against values worked by hand from the formulas (example project:
// siBeispiel.h), the field exits, the aquifer-type checks and the T correction.
#include "siVDim.h"

#include "siBeispiel.h"

#include "cmString.h"
#include "dnMathe.h"
#include "dnParam.h"
#include "plPrompt.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

#define EXPECT_UNDEF(x)                                                                                      \
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(x)), std::bit_cast<std::uint64_t>(cUndef))

TSiVDim Offen(const TPrj& P)
{
    TSiVDim d;
    d.Lade(P);
    d.Aktiviere();
    return d;
}

// t0 of one slot after Chapman for T 10, R 100, s 3: the smaller root of
// t² − (10 + 100/1.48) t + 100 · 7/1.48 = 0.
constexpr double ct0Einseitig = 6.671342088790908;

} // namespace

TEST(siVDimKette, VollkommenerSchlitzFreierLeiter)
{
    // q = k (T² − (T − s)²)/(2R) = 1e-4 · 51/200 = 2.55e-5; Q = q · 4 · 20 · 2 = 4.08e-3 m³/s.
    TSiVDim d = Offen(siBeispiel());
    EXPECT_TRUE(d.Vollk());
    EXPECT_NEAR(d.FSiAnl.QProM, 2.55e-5, 1e-15);
    EXPECT_NEAR(d.FSiAnl.Q, 4.08e-3, 1e-13);
    EXPECT_EQ(d.FSiAnl.QPlus, d.FSiAnl.Q);
    EXPECT_NEAR(d.FSiAnl.SiAbst, 6.0, 1e-12); // (20 − 2 · 1)/3
    EXPECT_EQ(d.QCaption(), "Q  Gesamt");
    EXPECT_EQ(d.QPlusCaption(), "Q⁺  Gesamt");
    EXPECT_EQ(d.t0Caption(), "Wasserstand im Schlitz");
    EXPECT_EQ(d.t0Symbol(), "h₀");
    // h' required: 15 q/(0.5 √k) with q per metre of both sides, 5.1e-5: 0.153 m.
    EXPECT_NEAR(d.FSiAnl.hStrErf, 0.153, 1e-12);
    // The first run has no seepage length yet: t0 = H − s = 7; the seepage length follows from
    // Chapman's curve at R/H = 10 for the relative level 0.7 (counted as 0.4).
    EXPECT_NEAR(d.FSiAnl.t0, 7.0, 1e-12);
    EXPECT_NEAR(d.FSiAnl.SiStr, 10 * SickerstreckeChapman(10, 0.4), 1e-12);
    EXPECT_NEAR(d.FSiAnl.hStrVhd, 7.0 - d.FSiAnl.SiStr, 1e-12);
    EXPECT_NEAR(d.FSiAnl.hStrRes, RoundToDec(d.FSiAnl.hStrVhd, 2) - 0.15, 1e-12);
    // The second run uses the seepage length of the first for the water level in the slot.
    const double si = d.FSiAnl.SiStr;
    d.Berechne();
    EXPECT_NEAR(d.FSiAnl.t0, 7.0 - si, 1e-12);

    // Shown in m³/h: 14,69.
    TPrj P = siBeispiel();
    P.Opt.qStd = true;
    SetDecimalSeparator(',');
    const TSiVDim h = Offen(P);
    EXPECT_NEAR(h.FSiAnl.Q, 14.688, 1e-9);
    EXPECT_EQ(FloatToStrFix(h.FSiAnl.Q, 2, false), "14,69");
    EXPECT_NEAR(h.FSiAnl.QProM, 2.55e-5, 1e-15); // per metre stays per second
    // Back to the project's units on closing.
    TSiVDim z = h;
    z.VorSchliessen(P);
    EXPECT_NEAR(z.FSiAnl.Q, 4.08e-3, 1e-13);
}

TEST(siVDimKette, GespannteUndUebergangVollkommen)
{
    // Confined: q = k m s/R = 1e-4 · 7 · 2/100 = 1.4e-5; Q = q · 160 = 2.24e-3.
    const TSiVDim g = Offen(siBeispiel(2));
    EXPECT_NEAR(g.FSiAnl.QProM, 1.4e-5, 1e-15);
    EXPECT_NEAR(g.FSiAnl.Q, 2.24e-3, 1e-13);
    EXPECT_EQ(g.t0Symbol(), "h₀");
    // Transition: s 5, m 7: q = k (100 − 25 − 9)/(2R) = 3.3e-5.
    TPrj P = siBeispiel(3);
    P.BauGr.hAbs = 5;
    const TSiVDim u = Offen(P);
    EXPECT_NEAR(u.FSiAnl.QProM, 3.3e-5, 1e-15);
    EXPECT_NEAR(u.FSiAnl.Q, 3.3e-5 * 160, 1e-13);
}

TEST(siVDimKette, EinSchlitzEinseitigerChapman)
{
    // Incomplete (H 8 < T 10), one slot, two-sided inflow chosen: no spacing, the one-sided t0.
    TPrj P = siBeispiel();
    P.SiAnl.hTa = 8;
    P.SiAnl.SiZ = 1;
    const TSiVDim d = Offen(P);
    EXPECT_UNDEF(d.FSiAnl.SiAbst);
    EXPECT_NEAR(d.FSiAnl.t0, ct0Einseitig, 1e-9);
    // q = (0.73 + 0.27 (T − t0)/T) k (T² − t0²)/(2R); Q = q · 1 · 20 · 2.
    EXPECT_NEAR(d.FSiAnl.QProM, 2.2748707210583575e-05, 1e-14);
    EXPECT_NEAR(d.FSiAnl.Q, 9.09948288423343e-4, 1e-13);
    EXPECT_EQ(d.QCaption(), "Q  Gesamt (Chapman)");
    EXPECT_EQ(d.QPlusCaption(), "Q⁺  Gesamt (Chapman)");
    EXPECT_EQ(d.t0Caption(), "Wasserstand über T");
    EXPECT_EQ(d.t0Symbol(), "t₀");
    // A surcharge of 10 % gives Q⁺ = 1.1 Q.
    TPrj Z = P;
    Z.BauGr.zuUnvk = 10;
    const TSiVDim z = Offen(Z);
    EXPECT_NEAR(z.FSiAnl.QPlus, 1.1 * z.FSiAnl.Q, 1e-15);
    EXPECT_FALSE(z.QBetont());
}

TEST(siVDimKette, MehrereSchlitzeZweiseitigIteriert)
{
    TPrj P = siBeispiel();
    P.SiAnl.hTa = 8;
    const TSiVDim d = Offen(P);
    ASSERT_TRUE(notBad(d.FSiAnl.t0));
    // The level lies between the aquiclude and the lowered water table; C1 and C2 of the last pass
    // are kept; C2 is read at b/T.
    EXPECT_GT(d.FSiAnl.t0, 0);
    EXPECT_LT(d.FSiAnl.t0, 7);
    EXPECT_NEAR(d.FSiAnl.C2, ChapmanC2(0.05), 1e-12);
    EXPECT_NEAR(d.FSiAnl.C1, ChapmanC1(3.0 / d.FSiAnl.t0), 0.01);
    EXPECT_NEAR(d.FSiAnl.Q, QmChapmanFrei(10, d.FSiAnl.t0, 1e-4, 100) * 160, 1e-13);
}

TEST(siVDimKette, FehlendeErgebnisseBleibenLeer)
{
    // No real root of Chapman's quadratic (a level above the water table, s −5, R 29.6): t0 and
    // everything after it stay empty.
    TPrj P = siBeispiel();
    P.SiAnl.hTa = 8;
    P.SiAnl.Zustr = 1;
    P.BauGr.hAbs = -5;
    P.BauGr.Rw = P.BauGr.RwEing = 29.6;
    TSiVDim d = Offen(P);
    EXPECT_UNDEF(d.FSiAnl.t0);
    EXPECT_UNDEF(d.FSiAnl.Q);
    EXPECT_UNDEF(d.FSiAnl.QPlus);
    EXPECT_UNDEF(d.FSiAnl.QProM);
    EXPECT_UNDEF(d.FSiAnl.SiStr);
    EXPECT_UNDEF(d.FSiAnl.hStrErf);
    EXPECT_UNDEF(d.FSiAnl.hStrVhd);
    EXPECT_UNDEF(d.FSiAnl.hStrRes);

    // t0 at or below 0 (confined, incomplete, s = T: t0 = −s l/R): no inflow, no seepage length,
    // no heights.
    TPrj G = siBeispiel(2);
    G.SiAnl.hTa = 9;
    G.BauGr.hAbs = 10;
    const TSiVDim g = Offen(G);
    ASSERT_TRUE(notBad(g.FSiAnl.t0));
    EXPECT_LE(g.FSiAnl.t0, 0);
    EXPECT_UNDEF(g.FSiAnl.Q);
    EXPECT_UNDEF(g.FSiAnl.QPlus);
    EXPECT_UNDEF(g.FSiAnl.SiStr);
    EXPECT_UNDEF(g.FSiAnl.hStrErf);
    EXPECT_UNDEF(g.FSiAnl.hStrRes);

    // Without T (Delete in the T field) every T-dependent result is empty.
    TPrj T = siBeispiel();
    T.GwL.TSt = cUndef;
    const TSiVDim t = Offen(T);
    for (double x : {t.FSiAnl.t0, t.FSiAnl.Q, t.FSiAnl.QPlus, t.FSiAnl.QProM, t.FSiAnl.SiStr,
                     t.FSiAnl.hStrVhd, t.FSiAnl.hStrErf, t.FSiAnl.hStrRes})
        EXPECT_UNDEF(x);
    EXPECT_NEAR(t.FBauGr.Rw, 100, 0);

    // Types 4 and 5 give no slot results at all.
    for (int GwT : {4, 5}) {
        const TSiVDim x = Offen(siBeispiel(GwT));
        EXPECT_UNDEF(x.FSiAnl.Q);
    }
}

TEST(siVDimKette, Reichweite)
{
    // A constant radius is never recomputed, whatever k and s become.
    TSiVDim d = Offen(siBeispiel());
    d.FGwL.kd.k = 1e-3;
    d.FBauGr.hAbs = 5;
    d.Berechne();
    EXPECT_EQ(d.FBauGr.Rw, 100);
    // Sichardt with the slot factor: R = C s √k = 1500 · 3 · 0.01 = 45; without k no radius.
    TPrj P = siBeispiel();
    P.BauGr.RwArt = 1;
    TSiVDim s = Offen(P);
    EXPECT_NEAR(s.FBauGr.Rw, 45, 1e-9);
    s.FGwL.kd.k = cUndef;
    s.Berechne();
    EXPECT_UNDEF(s.FBauGr.Rw);
    EXPECT_UNDEF(s.FSiAnl.Q);
}

TEST(siVDimKette, Schlitzabstand)
{
    struct Fall {
        double GrB;
        int n;
        double a;
    };
    // A pit narrower than twice the edge distance has no room between its slots: no spacing.
    const Fall faelle[] = {{20, 4, 6},     {20, 2, 18},    {20, 1, cUndef},    {20, 0, cUndef},
                           {2, 3, cUndef}, {1, 3, cUndef}, {cUndef, 3, cUndef}};
    for (const Fall& f : faelle) {
        TPrj P = siBeispiel();
        P.BauGr.GrB = f.GrB;
        P.SiAnl.SiZ = static_cast<std::uint16_t>(f.n);
        const TSiVDim d = Offen(P);
        if (istBad(f.a))
            EXPECT_UNDEF(d.FSiAnl.SiAbst) << f.GrB << " " << f.n;
        else
            EXPECT_NEAR(d.FSiAnl.SiAbst, f.a, 1e-12);
    }
    // An entered spacing stays until the count changes.
    TSiVDim d = Offen(siBeispiel());
    d.FeldExit(TSiFeld::SiAbst, 4.5);
    EXPECT_TRUE(d.FSiAnl.getInfo(TSiAnl::infoSiAbst));
    d.FBauGr.GrB = 40;
    d.Berechne();
    EXPECT_EQ(d.FSiAnl.SiAbst, 4.5);
    d.FSiAnl.SiZ = 5;
    d.FeldExit(TSiFeld::SiZ);
    EXPECT_FALSE(d.FSiAnl.getInfo(TSiAnl::infoSiAbst));
    EXPECT_NEAR(d.FSiAnl.SiAbst, 9.5, 1e-12);
    // 0 typed into the spacing returns to the computed one.
    d.FeldExit(TSiFeld::SiAbst, 0);
    EXPECT_FALSE(d.FSiAnl.getInfo(TSiAnl::infoSiAbst));
}

TEST(siVDimChecks, UebergangUnvollkommenWirdGespannt)
{
    TScriptedPrompt p;
    TPromptGuard g(p);
    TPrj P = siBeispiel(3);
    P.SiAnl.hTa = 8;
    const TSiVDim d = Offen(P);
    ASSERT_FALSE(p.Shown.empty());
    EXPECT_EQ(p.Shown[0], std::string("Error: ") + cSiUebergangText);
    EXPECT_EQ(d.FGwL.GwT, 2);
    // The inflow is the confined one (Barron, two-sided with lambda).
    ASSERT_TRUE(notBad(d.FSiAnl.Q));
    EXPECT_NEAR(d.FSiAnl.QProM, QmLambdaGesp(1e-4, 7, 10, d.FSiAnl.t0, 100, d.FSiAnl.LambdaSi) / 2, 1e-15);
}

TEST(siVDimChecks, CheckGwTFragtUndInformiert)
{
    // Complete, confined, m' 3 above the bottom at 4: the question; Yes makes it a transition.
    TScriptedPrompt p;
    TPromptGuard g(p);
    p.Answers = {mrYes};
    TSiVDim d = Offen(siBeispiel(2));
    d.FBauGr.tSohle = 4;
    d.FeldExit(TSiFeld::tSohle);
    ASSERT_EQ(p.Shown.size(), 1u);
    EXPECT_EQ(p.Shown[0], std::string("YesNo: ") + cSiGwT3Frage);
    EXPECT_EQ(d.FGwL.GwT, 3);
    // Back above m': the information and type 2.
    d.FBauGr.tSohle = 2;
    d.FeldExit(TSiFeld::tSohle);
    ASSERT_EQ(p.Shown.size(), 2u);
    EXPECT_EQ(p.Shown[1], std::string("Info: ") + cSiGwT2Info);
    EXPECT_EQ(d.FGwL.GwT, 2);
    EXPECT_TRUE(d.GwTWechselMoeglich() == false || d.FBauGr.tSohle >= d.FGwL.ku.m);
}

TEST(siVDimChecks, RTKorrektur)
{
    SetDecimalSeparator(',');
    TScriptedPrompt p;
    TPromptGuard g(p);
    // Incomplete, T 50 with R 100: R/T = 2 ≤ 3, the button and the red T.
    TPrj P = siBeispiel();
    P.GwL.TSt = 50;
    P.SiAnl.hTa = 8;
    P.SiAnl.TKorr = true;
    TSiVDim d = Offen(P);
    EXPECT_TRUE(d.FRTKnopf);
    p.Answers = {2}; // "Nein"
    EXPECT_FALSE(d.TKorrektur());
    EXPECT_EQ(d.FGwL.TSt, 50);
    ASSERT_EQ(p.Shown.size(), 1u);
    EXPECT_EQ(p.Shown[0],
              "Confirm: Bestätigen: Chapman setzt R/T > 3 voraus. Soll T = 33,32 gesetzt werden?");
    p.Answers = {1}; // "Ja"
    EXPECT_TRUE(d.TKorrektur());
    EXPECT_NEAR(d.FGwL.TSt, 100.0 / 3 - 0.01, 1e-12);
    EXPECT_FALSE(d.FRTKnopf);
    // Without TKorr: the R/T text as an error, nothing changes.
    d.FSiAnl.TKorr = false;
    d.FGwL.TSt = 50;
    d.Berechne();
    EXPECT_FALSE(d.TKorrektur());
    EXPECT_EQ(p.Shown.back(), "Error: Es ist R/T = 2.\r\nDie Formel von Chapman setzt R/T > 3 voraus.");
    // With NN heights the question names the level: 98 − 33.32 = 64.68.
    TPrj N = P;
    N.Opt.mitNN = true;
    TSiVDim n = Offen(N);
    ASSERT_TRUE(n.FIstNN);
    p.Answers = {1};
    EXPECT_TRUE(n.TKorrektur());
    EXPECT_EQ(p.Shown.back(),
              "Confirm: Bestätigen: Chapman setzt R/T > 3 voraus. Soll T = 64,68 gesetzt werden?");
    n.AusNN();
    EXPECT_NEAR(n.FGwL.TSt, 100.0 / 3 - 0.01, 1e-9);
}

TEST(siVDimFelder, Feldregeln)
{
    TScriptedPrompt p;
    TPromptGuard g(p);
    // Pit size: 0 clears; a length appears as slot length when none is given.
    TSiVDim d = Offen(siBeispiel());
    d.FSiAnl.SiLen = cUndef;
    d.FBauGr.GrL = 12;
    d.FeldExit(TSiFeld::GrL);
    EXPECT_EQ(d.FSiAnl.SiLen, 20); // the larger side
    d.FBauGr.GrB = 0;
    d.FeldExit(TSiFeld::GrB);
    EXPECT_UNDEF(d.FBauGr.GrB);
    EXPECT_UNDEF(d.FSiAnl.Q);

    // Inflow factor: 1 with two-sided inflow selects one side, 2 with one side two; empty takes the
    // default of the inflow.
    TSiVDim f = Offen(siBeispiel());
    f.FSiAnl.FaktZustr = 1;
    f.FeldExit(TSiFeld::ZustrFakt);
    EXPECT_EQ(f.FSiAnl.Zustr, 1);
    f.FSiAnl.FaktZustr = 2;
    f.FeldExit(TSiFeld::ZustrFakt);
    EXPECT_EQ(f.FSiAnl.Zustr, 2);
    f.FSiAnl.FaktZustr = 0;
    f.FeldExit(TSiFeld::ZustrFakt);
    EXPECT_EQ(f.FSiAnl.FaktZustr, 2);
    f.ZustrWahl(1);
    EXPECT_EQ(f.FSiAnl.FaktZustr, 1);

    // Free aquifer: the drawdown follows bottom + margin.
    TSiVDim s = Offen(siBeispiel());
    s.FBauGr.tSohle = 4;
    s.FBauGr.cSohle = 0.5;
    s.FeldExit(TSiFeld::cSohle);
    EXPECT_EQ(s.FBauGr.hAbs, 4.5);
    // T of 0 clears; H beyond T gives the depth message and the focus back on the field.
    s.FGwL.TSt = 0;
    s.FeldExit(TSiFeld::TSt);
    EXPECT_UNDEF(s.FGwL.TSt);
    s.FGwL.TSt = 10;
    s.FSiAnl.hTa = 12;
    const TSiExit e = s.FeldExit(TSiFeld::hTa);
    EXPECT_EQ(e.Fokus, TSiFeld::hTa);
    ASSERT_FALSE(p.Shown.empty());
    EXPECT_EQ(p.Shown.back(),
              "Error: Die Eintauchtiefe H ist größer als die Tiefe des Wasserstauers T. Bitte "
              "korrigieren Sie die Eingaben.");

    // Confined layers follow each other while depths are shown.
    TSiVDim c = Offen(siBeispiel(2));
    c.FGwL.ku.m = 4;
    c.FeldExit(TSiFeld::kum);
    EXPECT_EQ(c.FGwL.kd.m, 6);
    c.FGwL.kd.m = 8;
    c.FeldExit(TSiFeld::kdm);
    EXPECT_EQ(c.FGwL.ku.m, 2);

    // A complete slot has no surcharge.
    TPrj U = siBeispiel();
    U.BauGr.zuUnvk = 15;
    const TSiVDim u = Offen(U);
    EXPECT_UNDEF(u.FBauGr.zuUnvk);
    EXPECT_TRUE(u.QBetont());
}

TEST(siVDimFelder, QWechselUndNN)
{
    // Q⁺ above 9999.99 m³/h switches the display to m³/s on the next field exit.
    TPrj P = siBeispiel();
    P.Opt.qStd = true;
    TSiVDim d = Offen(P);
    d.FSiAnl.SiLen = 9000;
    d.FSiAnl.SiZ = 999;
    const TSiExit e = d.FeldExit(TSiFeld::SiLen);
    EXPECT_TRUE(e.QWechsel);
    EXPECT_FALSE(d.FOpt.qStd);
    EXPECT_EQ(d.QMaske(), "##.######");
    EXPECT_NEAR(d.FSiAnl.Q, 2.55e-5 * 999 * 9000 * 2, 1e-9);

    // With NN heights the records hold heights between operations and the results equal those
    // on depths.
    TPrj N = siBeispiel();
    N.Opt.mitNN = true;
    N.SiAnl.hTa = 8;
    const TSiVDim n = Offen(N);
    EXPECT_TRUE(n.FIstNN);
    EXPECT_NEAR(n.FSiAnl.hTa, 90, 1e-9); // 100 − 2 − 8
    TPrj T = N;
    T.Opt.mitNN = false;
    const TSiVDim t = Offen(T);
    EXPECT_NEAR(n.FSiAnl.Q, t.FSiAnl.Q, 1e-15);
    EXPECT_NEAR(n.FSiAnl.t0, t.FSiAnl.t0, 1e-12);
    // The height switch without OkG: the message and nothing changes.
    TScriptedPrompt p;
    TPromptGuard g(p);
    TSiVDim o = t;
    o.FGwL.OkG = cUndef;
    EXPECT_FALSE(o.WechsleHoehensystem());
    EXPECT_FALSE(o.FOpt.mitNN);
    ASSERT_EQ(p.Shown.size(), 1u);
    EXPECT_EQ(p.Shown[0].substr(0, 39), "Error: OkG ist nicht bekannt - kann Hö");
}

TEST(siVDimFelder, AenderungsTestUndTexte)
{
    // A project whose results are those of the chain: opening and closing changes nothing.
    TPrj P = siBeispiel();
    Offen(P).HoleFuerPrj(P.Opt, P.GwL, P.BauGr, P.SiAnl);
    TSiVDim d = Offen(P);
    d.VorSchliessen(P);
    EXPECT_FALSE(d.FChanged);
    d.ZurueckZurAnzeige();
    TSiVDim c = Offen(P);
    c.FSiAnl.BrS = 0.6;
    c.VorSchliessen(P);
    EXPECT_TRUE(c.FChanged);

    const TSiLabels l = SiLabels(2, true);
    EXPECT_EQ(l.hTa, "Schlitztiefe (NN) / mEff");
    EXPECT_EQ(l.hAbs, "Entspannungstiefe (NN)");
    EXPECT_EQ(l.TSt, "Tiefe Wasserstauer (NN)");
    EXPECT_EQ(l.kum, "Ok undurchlässige Schicht (NN)");
    EXPECT_EQ(l.miAbsX, "Entspannung in der Entfernung x");
    const TSiLabels f = SiLabels(1, false);
    EXPECT_EQ(f.hAbs, "Absenkung unter Ruhewasserspiegel");
    EXPECT_EQ(f.TSt, "Tiefe Stauer unter Ruhewasserspiegel");
    EXPECT_EQ(f.miAbsX, "Absenkung in der Entfernung x...");

    EXPECT_EQ(d.SiAbstInfoText(), "Der Schlitzabstand wurde mit der Grubenbreite berechnet; d.h die Schlitze "
                                  "sind parallel zur Grubenlänge.");
    EXPECT_EQ(d.FaktInfoText(),
              "Der Faktor für die Zuströmung wurde abhängig von der Zuströmung festgelegt.");
    d.FSiAnl.FaktZustr = 1.5;
    EXPECT_EQ(d.FaktInfoText(), "Der Faktor für die Zuströmung wurde eingegeben.");
    const auto pop = d.Popup(TSiFeld::BrS);
    EXPECT_EQ(pop[0].Text, "Sickerschtrecke eingeben");
    EXPECT_TRUE(pop[2].Sichtbar);
    EXPECT_FALSE(pop[4].Sichtbar);
    EXPECT_FALSE(pop[1].Sichtbar);
}

TEST(siVDimFelder, SchlechteEingabenOhneNaN)
{
    // Empty, 0, negative and huge values through every field exit: no NaN or infinity anywhere.
    const double werte[] = {cUndef, 0, -5, 1e300, -1e300, 1e-300};
    const TSiFeld felder[] = {TSiFeld::GrL,    TSiFeld::GrB,       TSiFeld::tSohle, TSiFeld::cSohle,
                              TSiFeld::hAbs,   TSiFeld::kum,       TSiFeld::kdm,    TSiFeld::kdk,
                              TSiFeld::TSt,    TSiFeld::BrS,       TSiFeld::hTa,    TSiFeld::SiLen,
                              TSiFeld::SiAbst, TSiFeld::ZustrFakt, TSiFeld::zuUnvk, TSiFeld::SiStr};
    TScriptedPrompt p;
    TPromptGuard g(p);
    for (int GwT : {1, 2, 3}) {
        for (bool vollk : {true, false}) {
            for (TSiFeld f : felder) {
                for (double w : werte) {
                    TPrj P = siBeispiel(GwT);
                    P.BauGr.RwArt = 1;
                    if (!vollk) P.SiAnl.hTa = 7;
                    TSiVDim d = Offen(P);
                    double* ziel = nullptr;
                    switch (f) {
                    case TSiFeld::GrL:
                        ziel = &d.FBauGr.GrL;
                        break;
                    case TSiFeld::GrB:
                        ziel = &d.FBauGr.GrB;
                        break;
                    case TSiFeld::tSohle:
                        ziel = &d.FBauGr.tSohle;
                        break;
                    case TSiFeld::cSohle:
                        ziel = &d.FBauGr.cSohle;
                        break;
                    case TSiFeld::hAbs:
                        ziel = &d.FBauGr.hAbs;
                        break;
                    case TSiFeld::kum:
                        ziel = &d.FGwL.ku.m;
                        break;
                    case TSiFeld::kdm:
                        ziel = &d.FGwL.kd.m;
                        break;
                    case TSiFeld::kdk:
                        ziel = &d.FGwL.kd.k;
                        break;
                    case TSiFeld::TSt:
                        ziel = &d.FGwL.TSt;
                        break;
                    case TSiFeld::BrS:
                        ziel = &d.FSiAnl.BrS;
                        break;
                    case TSiFeld::hTa:
                        ziel = &d.FSiAnl.hTa;
                        break;
                    case TSiFeld::SiLen:
                        ziel = &d.FSiAnl.SiLen;
                        break;
                    case TSiFeld::ZustrFakt:
                        ziel = &d.FSiAnl.FaktZustr;
                        break;
                    case TSiFeld::zuUnvk:
                        ziel = &d.FBauGr.zuUnvk;
                        break;
                    default:
                        break;
                    }
                    if (ziel) *ziel = w;
                    d.FeldExit(f, w);
                    for (double x : {d.FBauGr.Rw, d.FSiAnl.SiAbst, d.FSiAnl.t0, d.FSiAnl.Q, d.FSiAnl.QPlus,
                                     d.FSiAnl.QProM, d.FSiAnl.SiStr, d.FSiAnl.hStrErf, d.FSiAnl.hStrVhd,
                                     d.FSiAnl.hStrRes, d.FGwL.mEff, d.FSiAnl.C1, d.FSiAnl.C2, d.FSiAnl.lB,
                                     d.FSiAnl.LambdaSi, d.GesLen()})
                        EXPECT_TRUE(std::isfinite(x)) << GwT << " " << static_cast<int>(f) << " " << w;
                }
            }
        }
    }
}
