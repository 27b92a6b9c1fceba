// tbParam: the parameter variations of the deep-well design without their window.
//
// TtbParam holds copies of the option, aquifer, pit and well records (depths, flows in m³/s), the
// three value lists of k, s and H (five places each, an undefined value an empty place), their
// results, the sort state and the place of the project's own value per page. It fills empty lists
// with their defaults, recomputes one variant (radius, inflow, surcharge, inflow with surcharges,
// lead time, well count with the sEB adjustment), checks, sorts and resets the lists, and builds
// the texts of the result tables and of the print tables. The window (ui/tbParamDlg) shows them;
// the printout (report/repParam) prints the print tables.
#pragma once

#include "dnTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One result of a variation.
struct TParamResRec {
    double Rw = cUndef;    // radius by the chosen method, m
    double RWb = cUndef;   // radius with Weber's correction, m
    double unvk = cUndef;  // surcharge for incomplete wells, %
    double Q = cUndef;     // inflow, m³/s
    double QPlus = cUndef; // inflow with surcharges, m³/s
    double tVor = cUndef;  // lead time, days
    double xBrZ = cUndef;  // fractional number of wells
    std::int32_t BrZ = 0;  // number of wells

    // The six floats Rw to tVor undefined and BrZ 0 (xBrZ keeps its value).
    void Init();
};
using TParamResArr = std::array<TParamResRec, 5>;

// The pages: k, s and H.
enum TParamSeite : int { psK = 0, psS = 1, psH = 2 };

// The items of the surcharge choice and their codes (pUnvkArt).
inline constexpr std::array<const char*, 5> cParamZuschlagText = {"Forchheimer", "Breitenöder", "Faustformel",
                                                                  "pauschal", "kein Zuschlag"};
inline constexpr std::array<std::int32_t, 5> cParamZuschlagArt = {2, 1, 8, 4, 0};
inline constexpr const char* cParamNurPauschal =
    "Die Tiefe des Stauers ist nicht bekannt, es ist nur ein pauschaler Zuschlag möglich.";

// What "Drucken" prints: the ticks of its menu and the page shown.
struct TParamDruckWahl {
    bool Alles = true, k = false, s = false, H = false;
    int Seite = psK;
    // The pages to print in order: the ticked ones, or the page shown when none is ticked.
    std::vector<int> Seiten() const;
};

class TtbParam {
  public:
    TPrjOpt FOpt;
    TGwL FGwL;
    TBauGr FBauGr;
    TBrAnl FBrAnl;
    std::string FN;

    std::array<TParamArr, 3> FParams{}; // k, s, H
    std::array<TParamArr, 3> FSave{};   // the lists at opening
    std::int32_t saveUnvkArt = 0;
    double saveUnvkEing = cUndef;
    TPrjOpt saveOpt;
    std::array<TParamResArr, 3> FRes{};
    TRwRec RwRec;
    double zuFakt = cUndef;
    std::array<std::int8_t, 3> FSortArr{}; // 0 none, 1 ascending, 2 descending
    std::array<int, 3> FPrjParamArr{-1, -1, -1};
    bool FChanged = false;

    // Copies the records and lists of the project (depths, m³/s).
    void Lade(const TPrj& P);
    // Activation: defaults for empty lists, the radius template, all fifteen variants, the places
    // of the project's values and the sort states.
    void Aktiviere();
    // Fills a list that is entirely empty with its defaults and sets its sort state.
    void Vorgaben(int Seite);
    void SetzeRwRec();
    void BerechneVariante(int Seite, int i);
    void BerechneSeite(int Seite);
    void BerechneAlle();
    void FindePrjParam(int Seite);
    // 1 ascending, 2 descending, 0 neither, as the values are shown (NN heights run the other way).
    int Reihenfolge(int Seite) const;
    std::string SortLabel(int Seite) const;
    // A click on the sort label: state 1 sorts descending, any other ascending; gaps last.
    void Sortiere(int Seite);
    // "Parameter zurücksetzen, neu berechnen" on a page.
    void Zuruecksetzen(int Seite);
    // Leaving a changed value field (value as shown, undefined for an empty field). Returns the
    // message when the value is refused (it stays in the list, its variant is not recomputed),
    // else an empty text; Fokus receives the place that now holds the value.
    std::string WertVerlassen(int Seite, int Pos, double Wert, int& Fokus);
    // The surcharge choice closed on an item; returns the message when T is unknown (the choice
    // then becomes "pauschal"). Recomputes all variants.
    std::string ZuschlagWahl(int Item);
    // The item of the surcharge choice for the current code.
    int ZuschlagItem() const;
    // The flat percentage left changed.
    void ZuschlagEingabe(double p);
    void WechsleEE() { FOpt.mitEE = !FOpt.mitEE; }
    void WechsleQEinheit() { FOpt.qStd = !FOpt.qStd; }
    // The change test of the close.
    bool istGeaendert();
    // The lists, the surcharge method and the options into a project record.
    void HoleFuerPrj(TPrj& P) const;

    // Display.
    double AnzeigeWert(int Seite, int i) const; // s and H as NN heights while mitNN
    std::vector<std::string> Kopf(int Seite) const;
    std::vector<std::string> Zeile(int Seite, int i) const;
    std::string QPlusKopf() const;  // "Q⁺ (m³/h)" / "Q⁺ (m³/s)"
    std::string RadiusKopf() const; // "R (m)" / "RWb (m)"
    bool HSeiteSichtbar() const { return FGwL.GwT != 3; }
    // The print table of a page: header and five rows, one column more than the screen table.
    std::vector<std::vector<std::string>> DruckTabelle(int Seite) const;
    // The right text of "Zuschlag für unvollkommene Brunnen: ".
    std::string ZuschlagDruckText() const;

  private:
    double Tiefe(int Seite, double Wert) const; // a value as shown back to a depth
    double NN(double z) const;
    std::string Pruefe(int Seite, double v) const;
    void BrunnenZahl(TParamResRec& r, double k, double s, double H, double mEff);
    double Reserve(int n, const TParamResRec& r, double k, double s, double H);
};

// The printout of the parameter variations; installed by the program (the report engine sits
// above this module). Empty: the dialog's print button stays disabled.
using TParamDruck = std::function<void(const TtbParam&, const TParamDruckWahl&)>;
void SetParamDruck(TParamDruck f);
const TParamDruck& ParamDruck();
