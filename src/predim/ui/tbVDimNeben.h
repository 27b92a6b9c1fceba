// tbVDimNeben: the side calculations of the deep-well window: the items of its "Berechnen" menu,
// "Spundwände && Gewässer ...", the button beside Q⁺ (TBQSch) and the switch between a confined
// and a transition aquifer (TBGwTWechsel). Each hands copies of the window's working records to
// its form and takes back what the form returns; the window then recalculates.
#pragma once

#include <string>

class TtbVDimDlg;

// The action of a menu item of the side calculations; false when the item is none of them.
bool VDimNebenRechnung(TtbVDimDlg& d, const std::string& item);
// TBQSch: the layer inflows, or the message why Q is the one of the mean k.
void VDimQSchKnopf(TtbVDimDlg& d);
// TBGwTWechsel: "Wählen..." and the switch 2 <-> 3.
void VDimGwTWechsel(TtbVDimDlg& d);
// The enabling of the side-calculation items (EnableMenus).
void VDimSetzeMenues(TtbVDimDlg& d);

// The items of "Berechnen" that VDimNebenRechnung runs.
inline constexpr const char* cVDimNebenItems[] = {"Absenkung in der Entfernung x...",
                                                  "Vorlaufzeit...",
                                                  "zeitabhängige Reichweite...",
                                                  "max. Absenkung / Kapazität",
                                                  "Gesamtwassermenge...",
                                                  "Wassermengen: Schichten...",
                                                  "Brunnenzahl aus sEB...",
                                                  "Spundwände && Gewässer ..."};
