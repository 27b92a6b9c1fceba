// repParam: the printout of the parameter variations ("Drucken" of the variations dialog): the
// print table of each chosen page under "Parametervariationen: k" (s, H), after the H table the
// surcharge method, then the radius method and the footnote on the project's value.
#pragma once

#include "tbParam.h"

void repParamVar(const TtbParam& P, const TParamDruckWahl& Wahl);
