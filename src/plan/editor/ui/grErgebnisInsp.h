// grErgebnisInsp: the object inspector opens the result views of the plan view with its extra
// button (the distance table of a dimensioning point, the time-point view of a time point, the
// control-point dialog of a section line), moves the open non-modal view while it pages and
// closes it when it hides or changes the kind.
#pragma once

class TObjInsp;

void VerbindeErgebnisAnsichten(TObjInsp& I);
