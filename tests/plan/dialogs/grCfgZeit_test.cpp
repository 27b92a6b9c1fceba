// The rules of "zeitabhängige Schnittlinien" and "Einstellungen Brunnenanlage" without their forms:
// the times in days or hours with the swap and the step check, the lead time shown, and what OK
// writes into the graphic options by installation type.
#include "grCfgTB.h"
#include "grCfgZeit.h"

#include "../model/grObjTestHilfe.h"

#include <gtest/gtest.h>

namespace {

using GrCfgZeit = GrObjTest;

TEST_F(GrCfgZeit, ZeitenInTagenUndStundenTausch)
{
    struct Fall {
        double s, e, d;
        bool std;
        bool ok;
        double sTag, eTag, dTag;
    };
    const Fall faelle[] = {
        {10, 2, 2, false, true, 2, 10, 2},     // start after end: swapped
        {24, 240, 48, true, true, 1, 10, 2},   // hours stored as days
        {5, 5, 0, false, true, 5, 5, 0},       // one time needs no step
        {1, 10, 0, false, false, 1, 20, 2},    // a span with step 0 is refused, nothing stored
        {1, 1.05, 0, false, true, 1, 1.05, 0}, // a span up to 0.1 counts as one time
    };
    for (const Fall& f : faelle) {
        ResetGrafikListen(); // 1, 20, 2 days
        TCfgZeit z = TCfgZeit::Lesen(*SlLst, f.std);
        z.Start = f.s;
        z.Ende = f.e;
        z.Delta = f.d;
        ASSERT_EQ(z.Pruefe(), f.ok) << f.s << " " << f.e;
        bool inStd = false;
        if (f.ok) {
            EXPECT_TRUE(z.Uebernehmen(*SlLst, inStd));
        }
        EXPECT_EQ(SlLst->StartTag, f.sTag);
        EXPECT_EQ(SlLst->EndTag, f.eTag);
        EXPECT_EQ(SlLst->DeltaTag, f.dTag);
        EXPECT_EQ(inStd, f.ok && f.std);
    }
}

TEST_F(GrCfgZeit, WiederOeffnenOhneAenderungIstKeineAenderung)
{
    SlLst->StartTag = 1.0 / 3;
    SlLst->EndTag = 10.7;
    SlLst->DeltaTag = 0.1;
    for (bool std : {false, true}) {
        bool inStd = std;
        TCfgZeit z = TCfgZeit::Lesen(*SlLst, std);
        ASSERT_TRUE(z.Pruefe());
        EXPECT_FALSE(z.Uebernehmen(*SlLst, inStd)) << std;
        // Switched to hours and back: still no change, every bit kept.
        z.SetzeStunden(!std);
        z.SetzeStunden(std);
        EXPECT_FALSE(z.Uebernehmen(*SlLst, inStd));
        EXPECT_EQ(SlLst->StartTag, 1.0 / 3);
        EXPECT_EQ(SlLst->EndTag, 10.7);
    }
    // Only the unit switched: a change, the times kept.
    bool inStd = false;
    TCfgZeit z = TCfgZeit::Lesen(*SlLst, false);
    z.SetzeStunden(true);
    EXPECT_TRUE(z.Uebernehmen(*SlLst, inStd));
    EXPECT_TRUE(inStd);
    EXPECT_EQ(SlLst->EndTag, 10.7);
}

TEST_F(GrCfgZeit, UnbestimmteZeitenUndVorlaufzeit)
{
    // Undefined times from a file stay undefined in both units; an undefined step over a span
    // cannot step.
    SlLst->StartTag = cUndef;
    SlLst->DeltaTag = cUndef;
    TCfgZeit z = TCfgZeit::Lesen(*SlLst, true);
    EXPECT_TRUE(istBad(z.Start));
    EXPECT_EQ(z.Ende, 480);
    EXPECT_TRUE(z.Pruefe());
    z.Start = 24;
    EXPECT_FALSE(z.Pruefe());

    EXPECT_EQ(VorlZeitAnzeige(1500).Wert, 999.99);
    EXPECT_EQ(VorlZeitAnzeige(1500).Label, "Vorlaufzeit in Tagen  >");
    EXPECT_EQ(VorlZeitAnzeige(999.99).Label, "Vorlaufzeit in Tagen  >");
    EXPECT_EQ(VorlZeitAnzeige(12.5).Wert, 12.5);
    EXPECT_EQ(VorlZeitAnzeige(12.5).Label, "Vorlaufzeit in Tagen");
    EXPECT_TRUE(istBad(VorlZeitAnzeige(cUndef).Wert));
    EXPECT_EQ(cSchrittNullText, "Die Schrittweite kann nicht 0 sein!");
}

// ---------------------------------------------------------------------------------------------
// Well lines
// ---------------------------------------------------------------------------------------------

class GrCfgTB : public GrObjTest {
  protected:
    void SetUp() override
    {
        GrObjTest::SetUp();
        Scene().Fenster.Nachricht = [this](TFensterCode c, std::intptr_t, bool Senden) {
            Nachrichten.push_back({c, Senden});
        };
    }
    std::vector<std::pair<int, bool>> Nachrichten;
};

TEST_F(GrCfgTB, StartabstandUndStandardAbstand)
{
    GrfOpt.dBrGrGrf = 2.5;
    Prj.BrAnl.dBrGr = 3;
    EXPECT_EQ(CfgTBStartAbstand(), 2.5);
    GrfOpt.dBrGrGrf = cUndef;
    EXPECT_EQ(CfgTBStartAbstand(), 3);
    Prj.BrAnl.dBrGr = cUndef;
    EXPECT_EQ(CfgTBStartAbstand(), 1);

    // 10 pi r rounded to one decimal: dBr 0.3 gives 4.7 m; a spacing that is set stays.
    Prj.BrAnl.dBr = 0.3;
    GrfOpt.BrAbstAufLinie = cUndef;
    SetzeStdBrAbstand();
    EXPECT_NEAR(GrfOpt.BrAbstAufLinie, 4.7, 1e-12);
    GrfOpt.BrAbstAufLinie = 3.25;
    SetzeStdBrAbstand();
    EXPECT_EQ(GrfOpt.BrAbstAufLinie, 3.25);
    // Without a diameter nothing is made up.
    Prj.BrAnl.dBr = cUndef;
    GrfOpt.BrAbstAufLinie = cUndef;
    SetzeStdBrAbstand();
    EXPECT_TRUE(istBad(GrfOpt.BrAbstAufLinie));
}

TEST_F(GrCfgTB, UebernehmenNachAnlagentyp)
{
    struct Fall {
        const char* was;
        int BrT;
        TCfgTBEingabe E;
        bool NeuErstAnwenden;
        bool erwartet;
        double dBrGr, Abst;
        bool Linie;
    };
    // Start: distance 1, spacing 2, line hidden, wells follow.
    const Fall faelle[] = {
        {"distance 1.0 -> 1.5", 1, {1.5, true, true, 2, false}, false, true, 1.5, 2, true},
        {"nothing changed", 1, {1, true, false, 2, false}, false, false, 1, 2, false},
        {"emptied distance keeps it", 2, {cUndef, true, false, 2, false}, false, false, 1, 2, false},
        {"deep wells: spacing read as 0", 1, {1, true, false, 0, false}, false, true, 1, cUndef, false},
        {"deep wells: empty spacing", 2, {1, true, false, cUndef, false}, false, true, 1, cUndef, false},
        {"deep wells: new spacing", 1, {1, true, false, 3.5, false}, false, true, 1, 3.5, false},
        {"wellpoints: rebuild only", 3, {1, true, false, 2, true}, true, true, 1, 2, false},
        {"wellpoints: new spacing", 3, {1, true, false, 1.5, false}, true, true, 1, 1.5, false},
        {"wellpoints: empty spacing", 3, {1, true, false, cUndef, false}, true, false, 1, 2, false},
        {"slots: spacing ignored", 4, {1, true, false, 7, false}, false, false, 1, 2, false},
        {"slots: line switched on", 4, {1, true, true, 7, false}, false, true, 1, 2, true},
    };
    for (const Fall& f : faelle) {
        Prj.Opt.BrT = static_cast<std::uint8_t>(f.BrT);
        GrfOpt.dBrGrGrf = 1;
        GrfOpt.BrAbstAufLinie = 2;
        GrfOpt.Layer[lyDistLine] = false;
        GrfOpt.BrAnLinieAnpassen = true;
        Nachrichten.clear();
        const double vorher = GrfOpt.BrAbstAufLinie;
        if (f.NeuErstAnwenden) CfgTBSpuelfilterAnwenden(f.E);
        EXPECT_EQ(CfgTBUebernehmen(f.E, vorher), f.erwartet) << f.was;
        EXPECT_EQ(GrfOpt.dBrGrGrf, f.dBrGr) << f.was;
        if (istBad(f.Abst))
            EXPECT_TRUE(istBad(GrfOpt.BrAbstAufLinie)) << f.was;
        else
            EXPECT_EQ(GrfOpt.BrAbstAufLinie, f.Abst) << f.was;
        EXPECT_EQ(GrfOpt.Layer[lyDistLine], f.Linie) << f.was;
        // The strings are laid out again at once (sent, not posted) only when asked for.
        const std::vector<std::pair<int, bool>> soll =
            f.E.SpFNeuErst ? std::vector<std::pair<int, bool>>{{fcSpuelfilter, true}}
                           : std::vector<std::pair<int, bool>>{};
        EXPECT_EQ(Nachrichten, soll) << f.was;
    }
    // The switch of the wells following the line alone is a change.
    Prj.Opt.BrT = 1;
    EXPECT_TRUE(CfgTBUebernehmen({1, false, false, 2, false}, 2));
    EXPECT_FALSE(GrfOpt.BrAnLinieAnpassen);
}

TEST_F(GrCfgTB, AbstandslinieNachVerlassenDesAbstands)
{
    GrfOpt.Layer[lyDistLine] = false;
    EXPECT_TRUE(ZeigeDistLineNachAbstand(1.5, 1.0));
    EXPECT_FALSE(ZeigeDistLineNachAbstand(1.0, 1.0)) << "back to the layer switch";
    EXPECT_FALSE(ZeigeDistLineNachAbstand(cUndef, 1.0));
    GrfOpt.Layer[lyDistLine] = true;
    EXPECT_TRUE(ZeigeDistLineNachAbstand(1.0, 1.0));
}

} // namespace
