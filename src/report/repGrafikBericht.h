// repGrafikBericht: the graphic reports of wells (installation types 1 to 3) and of infiltration
// slots (type 4), short (Modus 3) and long (Modus 2): the project, aquifer and installation, the
// site plan with the pit and well tables, the design values, the drawdown map, the section lines,
// the wells' water levels, the control points, the total quantity and the time-dependent
// chapters, each a document of its own. The drawing environment (repGrafik) must be begun.
#pragma once

void DruckeTiefBrGrafik(int Modus);
void InhaltTiefBrGrafik();
void DruckeSebBrunnenleistung();

void DruckeSiSchlGrafik(int Modus);
void InhaltSiSchlGrafik();
void DruckeSchlitzListe();
void DruckeSchlitzQ();
void DruckeSchlitzQFrei();
void DruckeSchlitzQGesp();
void DruckeSchlitzQGleich();
void DruckeSchlitzQEinzeln();
void DruckeSchlitzQVollk();
