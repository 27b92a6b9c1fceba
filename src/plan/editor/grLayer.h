// grLayer: the rules of the dialog "Zeigen & Verbergen", without its form. The dialog switches the
// layers of the plan view and the numbers drawn per object kind; it edits the two switch sets in
// place, so each click shows at once behind it. TLayerWahl is the state of its fourteen check boxes
// (checked, enabled); every click writes its switch, the form only mirrors the boxes.
#pragma once

#include "grTypes.h"

#include <array>

// The check boxes in the order of the form: nine layer boxes, then five number boxes.
enum TLayerBox : int {
    lbGr,
    lbBr,
    lbAbstLinie,
    lbDp,
    lbKp,
    lbZp,
    lbSl,
    lbHl,
    lbTxt,
    lbBrNr,
    lbDpNr,
    lbKpNr,
    lbZpNr,
    lbSlNr,
    lbAnzahl
};

// Which switch a box stands for: the layer, and whether it is the number switch of that layer.
struct TLayerBoxDef {
    int Tag;
    TLayer Layer;
    bool Nummer;
};
extern const std::array<TLayerBoxDef, lbAnzahl> cLayerBoxen;

// The layer box of the same kind as a number box (lbBrNr -> lbBr ...).
TLayerBox LayerBoxZu(TLayerBox NrBox);

struct TLayerWahl {
    std::array<bool, lbAnzahl> An{};   // checked
    std::array<bool, lbAnzahl> Frei{}; // enabled
    bool FAlleNrn = false;             // state of the all-numbers toggle ("Nummer")

    // Activation: boxes of the wells' distance line, dimensioning and time points only in the
    // well modes; every box takes its switch (the distance line unchecked in slot mode).
    void Aktiviere(const TLayerArr& Layer, const TLayerArr& Nummern, bool Brunnen);
    // Writes the enabled boxes into their switches. A disabled box is not the user's to change, so
    // its switch stays as it was.
    void SchreibeAlle(TLayerArr& Layer, TLayerArr& Nummern) const;
    // Every enabled box := on (no click).
    void SetzeAlle(bool On);

    // The user checked or unchecked a layer box.
    void LayerClick(TLayerBox Box, bool On, TLayerArr& Layer);
    // The user checked or unchecked a number box: checked, it switches its layer on too.
    void NrClick(TLayerBox Box, bool On, TLayerArr& Layer, TLayerArr& Nummern);
    // "Nummer": all numbers on or off (the boxes of the well modes only while enabled).
    void NrLabClick(TLayerArr& Layer, TLayerArr& Nummern);
    // "Nur Baugrube", "Nur Baugrube und Brunnen zeigen", "Alle auswählen".
    void NurBaugrube(TLayerArr& Layer, TLayerArr& Nummern);
    void NurBaugrubeUndBrunnen(TLayerArr& Layer, TLayerArr& Nummern);
    void AlleAuswaehlen(TLayerArr& Layer, TLayerArr& Nummern);
};

// Either set differs from its copy.
bool LayerGeaendert(const TLayerArr& Layer0, const TLayerArr& Nummern0, const TLayerArr& Layer,
                    const TLayerArr& Nummern);
