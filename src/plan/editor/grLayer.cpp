/*
 * Links the fourteen check boxes to the two switch arrays of the plan view through one table that
 * names the layer and the array behind a box. Aktiviere loads the boxes from the arrays and
 * decides which are enabled. A click writes its switch at once, while the bulk commands set the
 * boxes first and then store the enabled ones with SchreibeAlle.
 */
#include "grLayer.h"

// Indexed by TLayerBox, so the rows must keep the order of the enum. The layer rows must stay
// ahead of the number rows, because LayerBoxZu and the loop over FAlleNrn split the table at
// lbBrNr.
const std::array<TLayerBoxDef, lbAnzahl> cLayerBoxen = {{
    {1, lyBauGr, false},
    {2, lyBrPnt, false},
    {3, lyDistLine, false},
    {4, lyDPnt, false},
    {5, lyKPnt, false},
    {6, lyZPnt, false},
    {7, lySlLinie, false},
    {8, lyHlLinie, false},
    {9, lyTxtPnt, false},
    {-2, lyBrPnt, true},
    {-4, lyDPnt, true},
    {-5, lyKPnt, true},
    {-6, lyZPnt, true},
    {-7, lySlLinie, true},
}};

TLayerBox LayerBoxZu(TLayerBox NrBox)
{
    // For lbDpNr the layer is lyDPnt, which the search meets first at index 3, lbDp.
    const TLayer l = cLayerBoxen[NrBox].Layer;
    for (int i = 0; i < lbBrNr; ++i)
        if (cLayerBoxen[i].Layer == l) return static_cast<TLayerBox>(i);
    return NrBox;
}

void TLayerWahl::Aktiviere(const TLayerArr& Layer, const TLayerArr& Nummern, bool Brunnen)
{
    Frei.fill(true);
    for (TLayerBox b : {lbAbstLinie, lbDp, lbDpNr, lbZp, lbZpNr})
        Frei[b] = Brunnen;
    for (int i = 0; i < lbAnzahl; ++i) {
        const TLayerBoxDef& d = cLayerBoxen[i];
        An[i] = d.Nummer ? Nummern[d.Layer] : Layer[d.Layer];
    }
    if (!Brunnen) An[lbAbstLinie] = false;
    FAlleNrn = false;
    // One checked number box is enough to start the toggle as on, so the first click on "Nummer"
    // then clears the numbers.
    for (int i = lbBrNr; i < lbAnzahl; ++i)
        FAlleNrn = FAlleNrn || An[i];
}

void TLayerWahl::SchreibeAlle(TLayerArr& Layer, TLayerArr& Nummern) const
{
    for (int i = 0; i < lbAnzahl; ++i) {
        if (!Frei[i]) continue;
        const TLayerBoxDef& d = cLayerBoxen[i];
        (d.Nummer ? Nummern : Layer)[d.Layer] = An[i];
    }
}

void TLayerWahl::SetzeAlle(bool On)
{
    for (int i = 0; i < lbAnzahl; ++i)
        if (Frei[i]) An[i] = On;
}

void TLayerWahl::LayerClick(TLayerBox Box, bool On, TLayerArr& Layer)
{
    An[Box] = On;
    Layer[cLayerBoxen[Box].Layer] = On;
}

void TLayerWahl::NrClick(TLayerBox Box, bool On, TLayerArr& Layer, TLayerArr& Nummern)
{
    An[Box] = On;
    if (On) {
        const TLayerBox l = LayerBoxZu(Box);
        // Checking a box that is already checked fires nothing; the switch is set either way.
        LayerClick(l, true, Layer);
    }
    Nummern[cLayerBoxen[Box].Layer] = On;
}

void TLayerWahl::NrLabClick(TLayerArr& Layer, TLayerArr& Nummern)
{
    FAlleNrn = !FAlleNrn;
    for (TLayerBox b : {lbBrNr, lbDpNr, lbZpNr, lbKpNr, lbSlNr}) {
        const bool immer = b == lbKpNr || b == lbSlNr;
        // Boxes already in the wanted state are skipped, so their layer is not switched on again.
        if ((immer || Frei[b]) && An[b] != FAlleNrn) NrClick(b, FAlleNrn, Layer, Nummern);
    }
}

void TLayerWahl::NurBaugrube(TLayerArr& Layer, TLayerArr& Nummern)
{
    SetzeAlle(false);
    LayerClick(lbGr, true, Layer);
    SchreibeAlle(Layer, Nummern);
}

void TLayerWahl::NurBaugrubeUndBrunnen(TLayerArr& Layer, TLayerArr& Nummern)
{
    SetzeAlle(false);
    LayerClick(lbBr, true, Layer);
    LayerClick(lbGr, true, Layer);
    SchreibeAlle(Layer, Nummern);
}

void TLayerWahl::AlleAuswaehlen(TLayerArr& Layer, TLayerArr& Nummern)
{
    SetzeAlle(true);
    SchreibeAlle(Layer, Nummern);
}

bool LayerGeaendert(const TLayerArr& Layer0, const TLayerArr& Nummern0, const TLayerArr& Layer,
                    const TLayerArr& Nummern)
{
    return Layer0 != Layer || Nummern0 != Nummern;
}
