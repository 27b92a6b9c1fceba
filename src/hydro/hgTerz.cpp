/*
 * Keeps the thickness sum and the mean k of a layer stack in step with its layers while these may
 * stand as thicknesses or as NN bottoms. IstNN travels with the record and tells the conversions
 * which form it is in. Activation comes first, recalculation after each change, and the closing
 * step returns to thicknesses.
 */
#include "hgTerz.h"

#include "cmString.h"
#include "dnMathe.h"
#include "hgTools.h"

#include <cmath>

void TerzAktiviere(TBSch& B, bool mitNN, double OkSchNN, bool& IstNN)
{
    if (!B.GetInfo(TBSch::infoTerzaghi) && !B.GetInfo(TBSch::infoOffset)) {
        B.k = cUndef;
        B.m = cUndef;
    }
    // Sum and mean must be taken before SchichtenZuNN, which overwrites the same m fields with
    // heights.
    B.m = SchichtSumme6(B);
    kTerzaghi(B);
    if (mitNN) SchichtenZuNN(B, OkSchNN, IstNN);
}

void TerzNeuBerechnen(TBSch& B, bool mitNN, double OkSchNN, bool& IstNN)
{
    if (mitNN) SchichtenAusNN(B, OkSchNN, IstNN);
    B.m = SchichtSumme6(B);
    kTerzaghi(B);
    if (mitNN) SchichtenZuNN(B, OkSchNN, IstNN);
}

bool TerzSummeAbweichend(double m, double MaxHoehe)
{
    // The negated comparison makes a NaN difference count as deviating.
    return notBad2(m, MaxHoehe) && !(std::fabs(m - MaxHoehe) <= cTerzSummenTol);
}

void TerzLueckenSchliessen(TBSch& B)
{
    int pos = 1;
    for (int schritt = 0; schritt < 7 && pos <= 6; ++schritt) {
        // After a deletion pos stays, because the next layer has moved up into it and may be empty
        // too.
        if (SchichtLeer(B, pos) && pos < SchichtAnzahl(B))
            SchichtLoeschen(B, pos);
        else
            ++pos;
    }
}

std::string TerzSummenText(double MaxHoehe)
{
    return "Die Summe der Schichtdicken sollte " + FloatToStrFix(MaxHoehe, 2, false) +
           " sein. Möchten Sie die Daten überprüfen?";
}

std::string TerzZeileText(int r)
{
    return "Zeile " + std::to_string(r) +
           " ist vermutlich unvollständig.\r\nMöchten Sie die Daten überprüfen?";
}

void TerzAbschluss(TBSch& B, bool NurSch, double OkSchNN, bool& IstNN)
{
    SchichtenAusNN(B, OkSchNN, IstNN);
    // The assignment replaces the whole flag byte, while ClearInfo takes away these two bits
    // alone.
    if (notBad(B.m) && B.m != 0)
        B.Info = NurSch ? TBSch::infoOffset : TBSch::infoTerzaghi;
    else
        B.ClearInfo(TBSch::infoOffset | TBSch::infoTerzaghi);
}
