/*
 * Carries the distance-line and spacing settings between the dialog's values and GrfOpt. For
 * wellpoints CfgTBSpuelfilterAnwenden stores the spacing before the dialog closes, and
 * CfgTBUebernehmen, called afterwards, detects that change through AbstVorher. For deep wells
 * CfgTBUebernehmen stores the spacing itself.
 */
#include "grCfgTB.h"

#include "dnMathe.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grTypes.h"

int CfgTBSeite = 0;

double CfgTBStartAbstand()
{
    if (notBad(GrfOpt.dBrGrGrf)) return GrfOpt.dBrGrGrf;
    if (notBad(Prj.BrAnl.dBrGr)) return Prj.BrAnl.dBrGr;
    return 1;
}

void SetzeStdBrAbstand()
{
    // A spacing already defined is kept; without a well diameter above 0 it stays undefined.
    if (istBad(GrfOpt.BrAbstAufLinie) && notBad(Prj.BrAnl.dBr) && Prj.BrAnl.dBr > 0)
        GrfOpt.BrAbstAufLinie = StdAbstandGrafik(Prj.BrAnl.dBr / 2);
}

bool ZeigeDistLineNachAbstand(double Abst, double FAbst)
{
    if (Verschieden(Abst, FAbst) && notBad(Abst)) return true;
    return GrfOpt.Layer[lyDistLine];
}

void CfgTBSpuelfilterAnwenden(const TCfgTBEingabe& E)
{
    if (notBad(E.Abst) && E.Abst > 0) GrfOpt.BrAbstAufLinie = E.Abst;
    if (E.SpFNeuErst) FensterNachricht(fcSpuelfilter, 0, true);
}

bool CfgTBUebernehmen(const TCfgTBEingabe& E, double AbstVorher)
{
    // An emptied distance field keeps the distance.
    const double d = notBad(E.dBrGr) ? E.dBrGr : GrfOpt.dBrGrGrf;
    bool geaendert = Verschieden(d, GrfOpt.dBrGrGrf) || E.ZeigeDistLine != GrfOpt.Layer[lyDistLine] ||
                     E.BrVersch != GrfOpt.BrAnLinieAnpassen;
    if (geaendert) {
        GrfOpt.dBrGrGrf = d;
        GrfOpt.Layer[lyDistLine] = E.ZeigeDistLine;
        GrfOpt.BrAnLinieAnpassen = E.BrVersch;
    }
    // For type 3 the new spacing is already in GrfOpt by now, so it is compared with the one from
    // before the dialog; type 4 ignores the spacing.
    switch (Prj.Opt.BrT) {
    case 3:
        return geaendert || Verschieden(GrfOpt.BrAbstAufLinie, AbstVorher) || E.SpFNeuErst;
    case 4:
        return geaendert;
    default: {
        // An empty field reads 0: the spacing becomes undefined.
        const double a = notBad(E.Abst) && E.Abst > 0 ? E.Abst : cUndef;
        if (Verschieden(a, GrfOpt.BrAbstAufLinie)) {
            GrfOpt.BrAbstAufLinie = a;
            geaendert = true;
        }
        return geaendert;
    }
    }
}
