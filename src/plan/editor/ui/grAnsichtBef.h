// grAnsichtBef: the view commands of the plan-view window that open "Zeigen & Verbergen" and the
// axis dialogs ("Koordinatensystem" in the plan view, "z-Achse einstellen" in the section), with
// the window's follow-up. The coordinate system is reached from the menu, the popup, both rulers,
// the corner between them, a double click on the window's free area and status panel 6.
#pragma once

class TGrfDlg;

// Where AchseClick came from: the x ruler opens nothing in the section view.
enum class TAchseQuelle { Menue, XAchse, Sonst };

// "Zeigen && Verbergen..." and the popup's "Zeigen && Verbergen".
void LayerBefehl(TGrfDlg& D);
// "Koordinatensystem..." and its other ways in.
void AchseClick(TGrfDlg& D, TAchseQuelle Quelle);
// Connects the menu and popup entries, the rulers, the corner panel, the double click and status
// panel 6 with these commands.
void VerdrahteAnsichtBefehle(TGrfDlg& D);
