// grCfgBefehle: the plan-view window's settings commands "zeitabhängige Schnittlinien...",
// "Brunnenanlage..." and "Tiefen...": each opens its dialog and, after OK, brings the drawing up
// to date (distance lines, wells on them, section objects, recalculation, repaint).
#pragma once

class TGrfDlg;

// "zeitabhängige Schnittlinien..." (also status panel 7 in the section view).
void SlZeitBefehl(TGrfDlg& D);
// "Brunnenanlage...".
void BrAnlageBefehl(TGrfDlg& D);
// "Tiefen...".
void TiefenBefehl(TGrfDlg& D);

// Connects the three menu entries with their commands.
void VerdrahteCfgBefehle(TGrfDlg& D);
