// The status texts of the plan-view window worked out from the scene.
#include "grStatus.h"

#include "cmString.h"
#include "grEdKlick.h"
#include "grEdTestHilfe.h"
#include "tsDezimal.h"

// Panel 7: the map's day in days or hours, the section's time range, the steady state.
TEST_F(GrEdObj, ZeitStatusText)
{
    struct TFall {
        const char* Name;
        bool Schnitt, Stunden, Beharr, Zeitlich;
        double Tag, Start, Ende, Schritt;
        const char* Text;
    };
    const TFall Faelle[] = {
        {"Tage unter 1", false, false, false, false, 0.5, 0, 0, 0, "d=0,50"},
        {"Stunden", false, true, false, false, 0.5, 0, 0, 0, "h=12,0"},
        {"Tage ab 1", false, false, false, false, 3, 0, 0, 0, "d=3,0"},
        {"stationär", false, false, true, false, 3, 0, 0, 0, "d=✗"},
        {"Schnitt Bereich", true, false, false, true, 0, 1, 10, 2, "1,00-10,00; 2,00"},
        {"Schnitt Bereich Stunden", true, true, false, true, 0, 1, 10, 2, "24,0-240,0; 48,0"},
        {"Schnitt ein Tag", true, false, false, true, 0, 4, 4, 0, "d=4,0"},
        {"Schnitt aus", true, false, false, false, 0, 1, 10, 2, "d=✗"},
    };
    const TSepScope Komma(',');
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        GrfState.Ansicht = f.Schnitt ? grSchnitt : grAufsicht;
        Prj.Opt.tInStd = f.Stunden;
        Wk2DOpt.WkBeharr = f.Beharr;
        Wk2DOpt.WkTag = f.Tag;
        SlLst->SlZeitlich = f.Zeitlich;
        SlLst->StartTag = f.Start;
        SlLst->EndTag = f.Ende;
        SlLst->DeltaTag = f.Schritt;
        EXPECT_EQ(ZeitStatusText(), f.Text);
    }
}

// Panels 0 to 5 and 6: the cursor, the distances of a running action, the scale; the height
// switch refuses without a ground level and changes nothing.
TEST_F(GrEdObj, KoordinatenMassstabUndNN)
{
    const TSepScope Komma(',');
    const TPlPoint m = Vec2Pix(TVector2(12.5, 40));
    auto t = MausKoordinatenTexte(m);
    EXPECT_EQ(*t[0], "12,50");
    EXPECT_EQ(*t[1], "40,00");
    EXPECT_EQ(*t[3], "");
    EXPECT_EQ(*t[5], "");
    GrfState.Werkzeug = wzHlKreis;
    GrfState.EditSchritt = 5;
    GrfState.StartPkt = TVector2(9.5, 36);
    t = MausKoordinatenTexte(m);
    EXPECT_EQ(*t[3], "Δx=3,00");
    EXPECT_EQ(*t[4], "Δy=4,00");
    EXPECT_EQ(*t[5], "r=5,00");
    GrfState.EditSchritt = 3;
    GrfState.Strecke = 2;
    EXPECT_EQ(LaengeText(m), "ℓ=7,00");
    // Moving the view shows the shift so far, negated.
    GrfState.EditSchritt = 2;
    GrfState.StartPkt = TVector2(-2, 1);
    t = MausKoordinatenTexte(m);
    EXPECT_EQ(*t[3], "Δx=2,00");
    EXPECT_EQ(*t[4], "Δy=-1,00");
    GrfState.EditSchritt = 0;

    EXPECT_EQ(MassstabText(378.4), "1:378");
    GrfState.Ansicht = grSchnitt;
    EXPECT_EQ(MassstabText(378.4), "");
    GrfState.Ansicht = grAufsicht;

    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = cUndef;
    GrfState.Geaendert = false;
    EXPECT_FALSE(SchalteNNUm());
    EXPECT_TRUE(Prj.Opt.mitNN);
    EXPECT_FALSE(GrfState.Geaendert);
    Prj.GwL.OkG = 100;
    EXPECT_TRUE(SchalteNNUm());
    EXPECT_FALSE(Prj.Opt.mitNN);
    EXPECT_TRUE(GrfState.Geaendert);
    EXPECT_EQ(NNStatusText(true), "NN");
    EXPECT_EQ(NNStatusText(false), "nn");
}

// The water level under the cursor: in the project's heights, empty without wells or off the
// computation.
TEST_F(GrEdObj, WasserstandUnterDemCursor)
{
    const TSepScope Komma(',');
    const TPlPoint m = Vec2Pix(TVector2(50, 50));
    GrfState.AbsBerechenbar = true;
    AbsenkFunc = [](const TVector2&) { return 3.25; };
    EXPECT_EQ(WasserstandText(m, true), ""); // no wells
    Punkt<TBrPnt>(*BrLst, 20, 20, 8, "1");
    EXPECT_EQ(WasserstandText(m, true), "94,75"); // 100 - 2 - 3.25
    EXPECT_EQ(WasserstandText(m, false), "");
    GrfState.EditSchritt = 3;
    EXPECT_EQ(WasserstandText(m, true), "");
    GrfState.EditSchritt = 0;
    AbsenkFunc = [](const TVector2&) { return cUndef; };
    EXPECT_EQ(WasserstandText(m, true), "");
    AbsenkFunc = nullptr;
}
