// grMenueBef: the commands of the plan-view window's menus and mouse panel that open the
// dimensioning dialogs, save the project under a new name, export the drawing as a picture,
// recompute the plan and reset the view. Each command takes the window and ends with the common
// follow-up NachBefehl; the window's menu connects its entries to them.
#pragma once

#include <functional>
#include <string>

class TGrfDlg;
class QWidget;

// The main window's part when the plan view saved the project under a new name (set while the
// window is open).
extern std::function<void()> GrfPrjGespeichert;

// Connects the window's menu entries and buttons with the commands of this unit. Entries whose
// forms do not exist yet stay disabled.
void VerdrahteMenueBefehle(TGrfDlg& D);

// "Speichern unter...": the save dialog; the project takes the new name, the snapshot and the
// saved state only after a successful write (else the message with its reason, the old name kept).
// True when written.
bool SpeicherePrjUnter(TGrfDlg& D);
// The name proposed for the picture of the drawing: "<project>-wasserkarte", "-lageplan" or
// "-Schnittlinie_<n>".
std::string BildName(bool Aufsicht, bool WKarte, int SlNr);
// "Als Grafik speichern...": the drawing with its rulers as JPEG or bitmap.
void SpeichereAlsBild(TGrfDlg& D);
// "Neu zeichnen".
void NeuZeichnen(TGrfDlg& D);
// "Neu berechnen": after "Projekt neu berechnen?" answered "Ja".
void NeuBerechnenBefehl(TGrfDlg& D);
// "Vorschlag: Br / Dp...".
void VorschlagBefehl(TGrfDlg& D);

// "Dimensionierung...": the deep-well or the slot settings.
void DimensionierungsDlg(TGrfDlg& D);
// "Vorlaufzeit...".
void VorlaufzeitDlg(TGrfDlg& D);
// "zeitabhängige Reichweite...".
void ReichweiteZeitDlg(TGrfDlg& D);
// "sEB und Brunnenleistung...".
void SebBefehl(TGrfDlg& D);
// "Gesamtwassermenge...".
void GesamtwassermengeDlg(TGrfDlg& D);
// TBUngDP: the governing point on the pit outline.
void UngDPBefehl(TGrfDlg& D);

// "Schnittlinien..." (and the section's control-point button on a line without points): the
// section-line dialog for the active line; true when applied (the section objects rebuilt).
bool SchnittlinienDlg();
// "zeitabhängige Punkte...": the modal time-point view of all points.
void ZeitPunkteBefehl(TGrfDlg& D);

// "Ansicht zurücksetzen": the view over the pits (else the wells), widened; the section's bounds
// to their defaults.
void AnsichtZuruecksetzen(TGrfDlg& D);
// "Optionen && Konstanten..." and SBKonst.
void KonstBefehl(TGrfDlg& D);
// The grid buttons.
void SetzeLinienGitter(TGrfDlg& D, bool An);
void SetzePunktGitter(TGrfDlg& D, bool An);
