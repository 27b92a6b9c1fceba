// grAbsenk: the water-level functions of the computation cases. Each gives the drawdown below the
// rest water level at a plan point (0 where there is none, or the undefined value) from the wells
// or slots of BrLst, the design values of DpLst and the project's aquifer; WaehleAbsenkFunktionen
// picks the pair (steady, after t days) of the current case into AbsenkFuncStat/AbsenkFuncZeit and
// the one the map shows into AbsenkFunc.
//
// The functions read the scene at every call and write nothing, so the map may call them from
// several threads at once while the scene stands still.
#pragma once

#include "cmGeo.h"

// Wells (installation types 1 to 3).
double AbsFreiStat(const TVector2& P);
double AbsFreiZeit(const TVector2& P, double t);
double AbsGespStat(const TVector2& P);
double AbsGespZeit(const TVector2& P, double t);
double AbsHalbgespStat(const TVector2& P);
// Slots (installation type 4).
double AbsSiFreiStat(const TVector2& P);
double AbsSiGespStat(const TVector2& P);
double AbsSiUnvollkStat(const TVector2& P);
double AbsSiZeit(const TVector2& P, double t);
// AbsenkFuncZeit at the map's day.
double AbsKarteZeit(const TVector2& P);
// Water surface relative to the rest water level for the 3D view.
double Wk3DFuncAkt(const TVector2& P);
double Wk3DFuncTag(const TVector2& P);
double Wk3DFuncRuhe(const TVector2& P);

// WkSiBarronL, WkSiT0 and WkSiLambda of partially penetrating slots.
void BerechneSiKonstanten();

// Chooses the functions of the computation case (installation type, aquifer type, map options),
// and prepares the drawdown map: its painting step by the settings' map style, the budget 1 and,
// on the first call, the bitmap with an empty painting state.
void WaehleAbsenkFunktionen();
