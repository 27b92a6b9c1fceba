// The rules of "Koordinatensystem" and "z-Achse einstellen" without their forms.
#include "grAchsen.h"

#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "plPrompt.h"
#include "plRecCanvas.h"
#include "tsGlobale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class GrAchsen : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ResetAlleGlobale();
        SetDecimalSeparator(',');
    }
    void TearDown() override { ResetAlleGlobale(); }

    // An isometric plan of 800 x 600 pixels over 0 .. 80 m and 0 .. 60 m (0.1 m per pixel).
    static TCoordCalc Plan(TVector2 A = {0, 0}, TVector2 B = {80, 60})
    {
        TCoordCalc k;
        k.SetIsometric(true);
        k.Init(800, 600, A, B);
        return k;
    }
    TScriptedPrompt FPrompt;
    TPromptGuard FGuard{FPrompt};
    TPlRecCanvas FCanvas; // 96 dpi
};

// Leaving xMinFld or yMaxFld re-derives the x end from the y range; leaving xMaxFld or yMinFld the
// y end from the x range (4 : 3 pixels). On a reversed x axis the end lies to the left.
TEST_F(GrAchsen, FieldExitsInTheIsometricSystem)
{
    struct TFall {
        const char* Name;
        double TAchsenFelder::*Feld;
        double Wert;
        bool xUpdate;
        TAchsenFelder Soll;
    };
    const TFall Faelle[] = {
        {"xMin", &TAchsenFelder::xMin, 10, true, {10, 90, 0, 60}},
        {"yMax", &TAchsenFelder::yMax, 30, true, {0, 40, 0, 30}},
        {"xMax", &TAchsenFelder::xMax, 40, false, {0, 40, 0, 30}},
        {"yMin", &TAchsenFelder::yMin, -30, false, {0, 80, -30, 30}},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TCoordCalc k = Plan();
        TAchsenRegeln r;
        TAchsenFelder F;
        r.Aktiviere(k, 800, 600, F);
        F.*f.Feld = f.Wert;
        if (f.xUpdate)
            r.UpdateX(F);
        else
            r.UpdateY(F);
        EXPECT_DOUBLE_EQ(F.xMin, f.Soll.xMin);
        EXPECT_DOUBLE_EQ(F.xMax, f.Soll.xMax);
        EXPECT_DOUBLE_EQ(F.yMin, f.Soll.yMin);
        EXPECT_DOUBLE_EQ(F.yMax, f.Soll.yMax);
        EXPECT_DOUBLE_EQ(F.xAusdehnung(), f.Soll.xMax - f.Soll.xMin);
    }
    // x runs from 80 down to 0: leaving xMin at 100 puts the end 80 m to its left.
    TCoordCalc k;
    k.SetIsometric(true);
    k.Init(800, 600, {80, 0}, {0, 60});
    TAchsenRegeln r;
    TAchsenFelder F;
    r.Aktiviere(k, 800, 600, F);
    EXPECT_FALSE(r.xPlus);
    F.xMin = 100;
    r.UpdateX(F);
    EXPECT_DOUBLE_EQ(F.xMax, 20);
    // An empty field changes nothing and derives nothing.
    F = {cUndef, 50, 0, 60};
    r.UpdateX(F);
    EXPECT_TRUE(istBad(F.xMin));
    EXPECT_DOUBLE_EQ(F.xMax, 50);
    EXPECT_DOUBLE_EQ(r.FA.x, 100);
}

// The fields show the visible area of the paint box, which can be larger than the corners.
TEST_F(GrAchsen, ActivationShowsTheVisibleArea)
{
    const TCoordCalc k = Plan();
    TAchsenRegeln r;
    TAchsenFelder F;
    r.Aktiviere(k, 1000, 700, F);
    EXPECT_DOUBLE_EQ(F.xMin, 0);
    EXPECT_DOUBLE_EQ(F.xMax, 100);
    EXPECT_DOUBLE_EQ(F.yMin, -10);
    EXPECT_DOUBLE_EQ(F.yMax, 60);
    EXPECT_DOUBLE_EQ(r.xBis, 80);
}

// OK: a scale below 1 : 1 is refused; scale and window changed together apply only the scale;
// corners moved by 0.005 apply nothing; x from 100 to 100 is reported and widened from the paint
// box's proportions; a window that was applied is a change even when the system took it as given.
TEST_F(GrAchsen, OkAppliesScaleOrWindow)
{
    TCoordCalc k = Plan();
    const double alt = k.GetScalingXY(FCanvas).x;
    EXPECT_NEAR(alt, 377.95, 0.01); // 0.1 m per pixel at 96 dpi
    TAchsenRegeln r;
    TAchsenFelder F;
    double neu = alt;
    r.Aktiviere(k, 800, 600, F);
    EXPECT_EQ(AchsenAnwenden(r, F, true, 0.5, alt, k, FCanvas, neu), TAchsenOk::Bleibt);
    EXPECT_EQ(FPrompt.Shown, (std::vector<std::string>{"Info: Der Maßstab muss mindestens 1:1 sein."}));
    EXPECT_DOUBLE_EQ(k.FB.x, 80);
    EXPECT_EQ(MassstabFehler(1), "");

    // Scale 1 : 1000 and x 20 .. 60: the scale about the centre, the corners left alone.
    F.xMin = 20;
    F.xMax = 60;
    EXPECT_EQ(AchsenAnwenden(r, F, true, 1000, alt, k, FCanvas, neu), TAchsenOk::Massstab);
    EXPECT_NEAR(neu, 1000, 1e-9);
    EXPECT_NEAR((k.FA.x + k.FB.x) / 2, 40, 1e-9);
    EXPECT_NEAR(k.FB.x - k.FA.x, 800 * 25.4 / 96, 1e-9);
    EXPECT_TRUE(k.ZoomLst.empty());

    // Every corner moved by 0.005: nothing.
    k = Plan();
    r.Aktiviere(k, 800, 600, F);
    F = {0.005, 80.005, 0.005, 60.005};
    EXPECT_EQ(AchsenAnwenden(r, F, false, cUndef, alt, k, FCanvas, neu), TAchsenOk::Nichts);
    TGrfState st;
    st.Gitter_dx = 10;
    st.GitterArt = gtLinien;
    EXPECT_FALSE(AchsenErgebnis(false, alt, alt, {10, gtLinien, false}, st));

    // x from 100 to 100: the y end follows the empty x range, so both extents are 0; the message,
    // then a window of 100 m from the paint box's proportions (75 m high); the old window on the
    // zoom stack.
    FPrompt.Shown.clear();
    r.Aktiviere(k, 800, 600, F);
    F = {100, 100, 0, 60};
    EXPECT_EQ(AchsenAnwenden(r, F, false, cUndef, alt, k, FCanvas, neu), TAchsenOk::Bereich);
    EXPECT_EQ(FPrompt.Shown,
              (std::vector<std::string>{
                  "Info: Fehler: Die Ausdehnung ist 0. Das Koordinatensystem wird korrigiert."}));
    EXPECT_DOUBLE_EQ(k.FA.x, 100);
    EXPECT_DOUBLE_EQ(k.FA.y, 0);
    EXPECT_DOUBLE_EQ(k.FB.x, 200);
    EXPECT_DOUBLE_EQ(k.FB.y, 75);
    ASSERT_EQ(k.ZoomLst.size(), 1u);
    EXPECT_DOUBLE_EQ(k.ZoomLst[0].B.x, 80);

    // x 10 .. 90 over y 0 .. 60: the system takes it unchanged, so the corners equal the fields;
    // the window was still applied and must be reported as a change.
    k = Plan();
    r.Aktiviere(k, 800, 600, F);
    F.xMin = 10;
    r.UpdateX(F);
    EXPECT_EQ(AchsenAnwenden(r, F, false, cUndef, alt, k, FCanvas, neu), TAchsenOk::Bereich);
    EXPECT_DOUBLE_EQ(k.FA.x, 10);
    EXPECT_DOUBLE_EQ(k.FB.x, 90);
    EXPECT_TRUE(AchsenErgebnis(true, alt, alt, {10, gtLinien, false}, st));
}

// The grid settings go into the window state after OK; the spacing 0 is taken as it is.
TEST_F(GrAchsen, GridSettingsAfterOk)
{
    TGrfState st;
    st.Gitter_dx = 10;
    st.Gitter_dy = 10;
    st.GitterArt = gtLinien;
    st.ZeigeGitter = false;
    EXPECT_TRUE(AchsenErgebnis(false, 500, 500, {0, gtPunkte, true}, st));
    EXPECT_EQ(st.Gitter_dx, 0);
    EXPECT_EQ(st.Gitter_dy, 0);
    EXPECT_EQ(st.GitterArt, gtPunkte);
    EXPECT_TRUE(st.ZeigeGitter);
    EXPECT_TRUE(AchsenErgebnis(false, 500, 1000, {0, gtPunkte, true}, st)); // the scale alone
}

// z axis: OK with unchanged bounds is no change; equal bounds are refused; new bounds go to the
// section system and, as depths, into the project's window (OkG 100, TSp 2 with NN heights: the
// level 90 is the depth 8).
TEST_F(GrAchsen, ZAxis)
{
    double u = 5, o = -1;
    EXPECT_FALSE(ZAchseErgebnis(true, 5, -1, u, o));
    EXPECT_FALSE(ZAchseErgebnis(false, 7, -1, u, o));
    EXPECT_TRUE(ZAchseErgebnis(true, 7, -1, u, o));
    EXPECT_DOUBLE_EQ(u, 7);
    EXPECT_TRUE(ZAchseGleich(10, 10));
    EXPECT_FALSE(ZAchseGleich(10, 10.01));

    TPrj P;
    P.Init();
    P.Opt.mitNN = true;
    P.GwL.OkG = 100;
    P.GwL.TSp = 2;
    TCoordCalc k;
    k.Init(400, 300, {0, 88}, {50, 99});
    TKooInfo info;
    ZAchseAnwenden(90, 99.5, k, info, P);
    EXPECT_DOUBLE_EQ(k.FA.x, 0);
    EXPECT_DOUBLE_EQ(k.FB.x, 50);
    EXPECT_DOUBLE_EQ(k.FA.y, 90);
    EXPECT_DOUBLE_EQ(info.Sl_unten, 8);
    EXPECT_DOUBLE_EQ(info.Sl_oben, -1.5);
    ZAchseStandard(info);
    EXPECT_TRUE(istBad(info.Sl_unten));
    EXPECT_TRUE(istBad(info.Sl_oben));
}

} // namespace
