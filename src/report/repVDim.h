// repVDim: the pre-dimensioning reports of wells (installation types 1, 2, 3) and of infiltration
// slots (type 4), each as a short report without chapter numbers and as a long report with an
// optional title page, a table of contents, numbered chapters and the optional chapters chosen in
// the print dialog (Prj.Opt.Drucke). Every report is a document of its own: it begins, ends (preview
// or printer) and frees RepPages; a failure inside it ends it without output.
//
// The row blocks of the installation, the inflow and the surcharges are shared with the graphic
// reports, which pass ausGrafik = true; those branches read the plan view's lists.
#pragma once

#include <string>
#include <vector>

// The lines of a section of the print-text file (empty when the file or the section is missing).
std::vector<std::string> DruckText(const std::string& Abschnitt);
// The title page at the start of a long report (when the settings ask for one), else the report
// title.
void BerichtKopf();
// The first entries of the tables of contents: the basics and the hydrogeology.
void InhaltGrundlagenHydro();
// "Absenkanlage" (free aquifer) or "Brunnenanlage".
std::string AnlageKapitel();
// Reserve of a filter length: Round(vhd, 2) - Round(erf, 2); undefined when either is undefined.
double ReserveFilterstrecke(double hStrVhd, double hStrErf);

// ---------------------------------------------------------------------------------------------
// Wells
// ---------------------------------------------------------------------------------------------

void DruckeTiefBrKurz();
void DruckeTiefBrLang();
void InhaltTiefBrVDim();
void DruckeBrunnenanlage(bool ausGrafik);
void DruckeVakuumLuft();
void DruckeEinzelbrunnenKurz();
void DruckeEinzelbrunnenLang();
void DruckeEinzelbrunnenNachweis();
void DruckeWasserandrang();
void DruckeQEingabe();
void DruckeQSchKopf(bool mitZuschlag);
void DruckeWasserandrangSchichten();
void DruckeZuschlaegeKurz();
void DruckeZuschlaege(bool ausGrafik);
void DruckeVakuumZuschlag(int Nr);
void DruckeGewaesserZuschlag(int Nr);
void DruckeSpundwandZuschlag(int Nr);

// ---------------------------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------------------------

void DruckeSiSchlKurz();
void DruckeSiSchlLang();
void InhaltSiSchlVDim(int Modus);
void DruckeSchlitzanlage(bool ausGrafik);
void DruckeSiZuschlag(bool ausGrafik, int Modus);
void DruckeSiReichweite();
void DruckeEinzelschlitzNachweis();
