// grCfgTB: the rules of "Einstellungen Brunnenanlage" without the form: the distance of the wells
// from the pit (the distance line), whether the wells follow it, whether it is drawn, and the
// spacing of wells or wellpoint filters along it. The values live in GrfOpt; the form
// (ui/grCfgTBDlg) shows them and calls these functions.
#pragma once

#include "cmMathe.h"

// The page shown last (0 "Abstandslinie", 1 the spacing page), for the program run.
extern int CfgTBSeite;

// The distance shown when the dialog opens (FAbst): GrfOpt.dBrGrGrf, else the pit distance of the
// deep-well record, else 1.
double CfgTBStartAbstand();
// An undefined spacing on the line becomes the default for the well diameter (StdAbstandGrafik
// of half the diameter of the deep-well record).
void SetzeStdBrAbstand();
// The distance-line switch after leaving the distance field: on when the distance differs from
// FAbst, otherwise the layer switch.
bool ZeigeDistLineNachAbstand(double Abst, double FAbst);

// What the form holds when OK is pressed.
struct TCfgTBEingabe {
    double dBrGr = cUndef;      // distance field; cUndef when empty
    bool BrVersch = false;      // "Brunnen mit verschieben "
    bool ZeigeDistLine = false; // "Abstandslinie anzeigen"
    double Abst = cUndef;       // spacing field; cUndef when empty
    bool SpFNeuErst = false;    // "Spülfilter neu erstellen"
};

// TBApply for wellpoints, before the dialog closes: the spacing into GrfOpt.BrAbstAufLinie (an
// empty field changes nothing); with "Spülfilter neu erstellen" the plan-view window lays the
// strings out again at once.
void CfgTBSpuelfilterAnwenden(const TCfgTBEingabe& E);
// After OK, by the installation type of the project: the distance, the switch of the wells
// following the line and the distance-line layer into GrfOpt when one of them changed; for deep
// wells the spacing (not above 0: undefined). AbstVorher is the spacing before the dialog. True
// when something changed (for wellpoints also a changed spacing or the rebuild asked for).
bool CfgTBUebernehmen(const TCfgTBEingabe& E, double AbstVorher);
