/*
 * Turns lengths and counts into proposed spacings and counts by plain arithmetic, and reads the
 * direction and rows of the slots from BrLst without changing it.
 */
#include "grVorschlag.h"

#include "cmMathe.h"
#include "cmString.h"
#include "grBasis.h"
#include "grObj.h"

#include <set>
#include <string>

double VorschlagBrAbst(double Laenge, int n)
{
    if (n < 2 || istBad(Laenge)) return cUndef;
    return Laenge / n;
}

int VorschlagBrZ(double Laenge, double s)
{
    if (istBad2(Laenge, s) || !(s > 0)) return 0;
    const double n = Laenge / s;
    // Written as a negated comparison so that a NaN quotient also gives 0; the bound keeps the
    // rounded value within int.
    if (!(n < 1e9)) return 0;
    return static_cast<int>(Round(n));
}

double VorschlagSiAbst(double dx, double dy, double r, int n, bool horizontal)
{
    if (n < 2 || istBad2(dx, dy)) return cUndef;
    if (istBad(r)) r = 0;
    // n slots have n - 1 gaps: dy = 10, r = 1 and n = 5 horizontal slots give (10 - 2) / 4 = 2.
    return ((horizontal ? dy : dx) - 2 * r) / (n - 1);
}

int GetSiAusrichtung()
{
    if (!BrLst || BrLst->Count() == 0) return 2;
    const TSiLine* s = BrLst->GetSiSchl(0);
    if (!s) return 2;
    if (s->P1.x == s->P2.x) return 1;
    if (s->P1.y == s->P2.y) return 0;
    return 2;
}

int ZaehleSiReihen(int Ausrichtung)
{
    if (!BrLst) return 0;
    if (Ausrichtung != 0 && Ausrichtung != 1) return BrLst->BrZ;
    std::set<std::string> werte;
    for (int i = 0; i < BrLst->Count(); ++i)
        if (const TSiLine* s = BrLst->GetSiSchl(i))
            werte.insert(FloatToStrFix(Ausrichtung == 1 ? s->P1.x : s->P1.y, 1, false));
    return static_cast<int>(werte.size());
}
