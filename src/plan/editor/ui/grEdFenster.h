// grEdFenster: the editing engine's tools in the plan-view window. Their buttons choose the tool;
// left clicks in the paint box go to the engine's click handling, mouse moves draw the rubber
// band, Esc and a right click end an action.
#pragma once

class TGrfDlg;

// Wires the tool buttons of the engine and installs the mouse and key handling on the window.
void VerbindeEditor(TGrfDlg& Dlg);
