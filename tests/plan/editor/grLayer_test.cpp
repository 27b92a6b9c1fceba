// The rules of "Zeigen & Verbergen" without the form.
#include "grLayer.h"

#include <gtest/gtest.h>

namespace {

TLayerArr Alle(bool b)
{
    TLayerArr a;
    a.fill(b);
    return a;
}

// Well mode: checking the time points' number box checks "zeitabhängige Punkte" and both
// switches; unchecking it leaves the layer on. "Nummer" with no number shown switches on all five.
TEST(GrLayer, NumberBoxesAndTheNumberLabel)
{
    TLayerArr L = Alle(false), N = Alle(false);
    TLayerWahl w;
    w.Aktiviere(L, N, true);
    EXPECT_FALSE(w.FAlleNrn);
    w.NrClick(lbZpNr, true, L, N);
    EXPECT_TRUE(w.An[lbZp]);
    EXPECT_TRUE(L[lyZPnt]);
    EXPECT_TRUE(N[lyZPnt]);
    w.NrClick(lbZpNr, false, L, N);
    EXPECT_TRUE(L[lyZPnt]);
    EXPECT_FALSE(N[lyZPnt]);

    w.Aktiviere(L, N, true);
    w.NrLabClick(L, N);
    EXPECT_TRUE(w.FAlleNrn);
    for (TLayer l : {lyBrPnt, lyDPnt, lyKPnt, lyZPnt, lySlLinie}) {
        EXPECT_TRUE(N[l]) << int(l);
        EXPECT_TRUE(L[l]) << int(l);
    }
    w.NrLabClick(L, N);
    for (TLayer l : {lyBrPnt, lyDPnt, lyKPnt, lyZPnt, lySlLinie})
        EXPECT_FALSE(N[l]) << int(l);
    // Switches the dialog does not show are never touched.
    EXPECT_FALSE(L[lyInfoPnt]);
    EXPECT_FALSE(N[lyHlLinie]);
}

// Slot mode: "Nur Baugrube und Brunnen zeigen" shows pit and slots, hides the enabled rest and
// leaves the switches of the disabled boxes (distance line, dimensioning and time points) as they
// were, the distance line included although its box shows unchecked.
TEST(GrLayer, SlotModeKeepsTheDisabledSwitches)
{
    TLayerArr L = Alle(true), N = Alle(true);
    L[lyBauGr] = false;
    TLayerWahl w;
    w.Aktiviere(L, N, false);
    for (TLayerBox b : {lbAbstLinie, lbDp, lbDpNr, lbZp, lbZpNr})
        EXPECT_FALSE(w.Frei[b]) << int(b);
    EXPECT_FALSE(w.An[lbAbstLinie]);
    EXPECT_TRUE(w.An[lbDp]);
    w.NurBaugrubeUndBrunnen(L, N);
    EXPECT_TRUE(L[lyBauGr]);
    EXPECT_TRUE(L[lyBrPnt]);
    for (TLayer l : {lyKPnt, lySlLinie, lyHlLinie, lyTxtPnt})
        EXPECT_FALSE(L[l]) << int(l);
    for (TLayer l : {lyKPnt, lySlLinie, lyBrPnt})
        EXPECT_FALSE(N[l]) << int(l);
    for (TLayer l : {lyDistLine, lyDPnt, lyZPnt})
        EXPECT_TRUE(L[l]) << int(l);
    EXPECT_TRUE(N[lyDPnt]);
    EXPECT_TRUE(N[lyZPnt]);

    w.NurBaugrube(L, N);
    EXPECT_FALSE(L[lyBrPnt]);
    EXPECT_TRUE(L[lyBauGr]);
    w.AlleAuswaehlen(L, N);
    EXPECT_EQ(L, Alle(true));
}

// OK without a net change is no change; a switch turned and turned back is none either.
TEST(GrLayer, NetChange)
{
    const TLayerArr L0 = Alle(true), N0 = Alle(false);
    TLayerArr L = L0, N = N0;
    TLayerWahl w;
    w.Aktiviere(L, N, true);
    w.LayerClick(lbHl, false, L);
    EXPECT_TRUE(LayerGeaendert(L0, N0, L, N));
    w.LayerClick(lbHl, true, L);
    w.SchreibeAlle(L, N);
    EXPECT_FALSE(LayerGeaendert(L0, N0, L, N));
}

} // namespace
