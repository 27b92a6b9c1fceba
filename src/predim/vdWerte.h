// vdWerte: the small value rules that the deep-well and the slot pre-dimensioning share.
#pragma once

#include "cmMathe.h"

#include <cmath>

namespace vd {

// A value of exactly 0 read from a length, count or factor field empties it.
inline void NullLeert(double& x)
{
    if (notBad(x) && x == 0) x = cUndef;
}

inline bool Pos(double x)
{
    return notBad(x) && x > 0;
}

// A result that the formulas could not give as a number (an infinity or NaN from a root or a
// logarithm of bad input) is no result: it becomes undefined, never a number shown.
inline void Endlich(double& x)
{
    if (!std::isfinite(x)) x = cUndef;
}

template <class... T> void Endlich(T&... x)
{
    (Endlich(static_cast<double&>(x)), ...);
}

} // namespace vd
