// Every routine of the formula library given the undefined value for an input it tests.
// One row per (routine, input); all other inputs are sound values.
#include "dnMatheTestHilfe.h"

#include <functional>
#include <vector>

namespace {

// Short name for the table rows. Because it is a namespace-scope constant and not a local
// variable, the lambdas below can use it without capturing anything.
const double U = cUndef;

// One row of the table. It is an aggregate, so the braces fill it in declaration order: name,
// call, expected value. Reordering the members would break every row.
struct TUndefFall {
    // Points at a string literal, which lives for the whole program, so copying a row into the
    // vector leaves the pointer valid.
    const char* name;
    // Each lambda has its own type; std::function gives them a common one so that they fit in one
    // vector. The call is only stored here and runs when the loop reaches the row.
    std::function<double()> f;
    // The rows that expect something else are QuotDef (1 for either input), ZuschlagFaktor (1) and
    // Hypot without ARe (100, its first argument unchanged). In these a missing value counts as
    // neutral: a factor of 1, or nothing added to the radius. Hypot without R still expects U.
    double soll; // what the routine returns then (mostly U)
};

// Builds a record with all the inputs the CalcsMax rows blank out, whichever aquifer type and
// radius method they pick. The one undefined field is then set by sMaxMit, so an undefined result
// can be put down to that field.
TsMaxRec sMaxRec(uint8_t GwT)
{
    TsMaxRec r;
    r.hTa = 10;
    r.dBrWi = 0.3;
    r.k = 1e-4;
    r.mu = 2;
    r.mEff = 8;
    r.cRwSi = 3000;
    r.tMinRw = 2592000;
    r.p = 0.2;
    r.ErsR = 10;
    // Fits the other fields: with k' = 1e-7, as in the LambdaHalbgesp rows, sqrt(k mEff mu / k') =
    // sqrt(1e-4 * 8 * 2 / 1e-7) = sqrt(16000), about 126.5.
    r.Lambda = 126;
    r.RwEing = 150;
    // As the row names show, 1 is free, 2 confined, 3 the transition between them and 4
    // semi-confined.
    r.GwT = GwT;
    // Only a starting value: sMaxMit replaces it with the method its row asks for.
    r.RwArt = 1;
    return r;
}

// Runs CalcsMax with one field undefined. The field comes as a pointer to member, so a row can
// name any double of TsMaxRec without a helper of its own. Type, method and field must match,
// since a field is only missed where the chosen branch needs it: hTa is blanked for free Kussakin
// (1, 2), mu for the transition (3, 2), RwEing for the entered radius (method 4) and Lambda for
// the semi-confined type (4).
double sMaxMit(uint8_t GwT, uint8_t RwArt, double TsMaxRec::*feld)
{
    // A fresh record for each call, so a value blanked by one row cannot carry over into the next.
    TsMaxRec r = sMaxRec(GwT);
    r.RwArt = RwArt;
    r.*feld = U;
    // CalcsMax takes Q as its second argument. The rows compare only the returned drawdown, so
    // what Q holds afterwards is not tested.
    double Q = 0;
    return CalcsMax(r, Q);
}

} // namespace

// Builds the whole table first and then runs it row by row. A new check of an input in the library
// needs one more row here, with the remaining arguments chosen so that the call reaches the branch
// holding that check.
TEST(DnMatheUndef, JedeGepruefteEingabe)
{
    // Has to be a named object: it then lives to the end of the test body and spans the loop in
    // which the lambdas run. An unnamed temporary would be destroyed at the end of this statement,
    // before the first routine is called.
    const TPruefeLnRAReSetzen an(true);
    // In the CalcRwArt rows the last two arguments are the aquifer type and the radius method, and
    // they decide which input matters: (1, 2) is free Kussakin, (2, 2) the confined case, (1, 4)
    // the entered radius. Some rows differ from the one-input pattern. LnQuot both, CalcBrAbst a
    // and ARe, and BrAbstNachForm 0 and 1 leave several inputs undefined. The two "wrong type"
    // rows have only defined numbers and expect U because the first argument is an aquifer type
    // the routine does not handle, such as 2 for hBrFrei.
    const std::vector<TUndefFall> faelle = {
        // helpers
        {"ProStunde", [] { return ProStunde(U); }, U},
        {"ProStundeWenn on", [] { return ProStundeWenn(U, true); }, U},
        {"ProStundeWenn off", [] { return ProStundeWenn(U, false); }, U},
        {"ProSek", [] { return ProSek(U); }, U},
        {"ProSekWenn on", [] { return ProSekWenn(U, true); }, U},
        {"ProSekWenn off", [] { return ProSekWenn(U, false); }, U},
        {"SekZuTagen", [] { return SekZuTagen(U); }, U},
        {"TageZuSek", [] { return TageZuSek(U); }, U},
        {"StdZuTagen", [] { return StdZuTagen(U); }, U},
        {"QuotDef a", [] { return QuotDef(U, 2); }, 1},
        {"QuotDef b", [] { return QuotDef(2, U); }, 1},
        {"QuotOderUndef a", [] { return QuotOderUndef(U, 2); }, U},
        {"QuotOderUndef b", [] { return QuotOderUndef(2, U); }, U},
        {"ZuschlagFaktor", [] { return ZuschlagFaktor(U); }, 1},
        {"SummePos a", [] { return SummePos(U, 1); }, U},
        {"SummePos b", [] { return SummePos(1, U); }, U},
        // equivalent radius
        {"EtaWeber", [] { return EtaWeber(U); }, U},
        // radius of influence
        {"RwSichardt C", [] { return RwSichardt(U, 3, 1e-4); }, U},
        {"RwSichardt s", [] { return RwSichardt(3000, U, 1e-4); }, U},
        {"RwSichardt k", [] { return RwSichardt(3000, 3, U); }, U},
        {"RwKussakin s", [] { return RwKussakin(U, 10, 1e-4); }, U},
        {"RwKussakin H", [] { return RwKussakin(2, U, 1e-4); }, U},
        {"RwKussakin k", [] { return RwKussakin(2, 10, U); }, U},
        {"Hypot R", [] { return Hypot(U, 5); }, U},
        {"Hypot ARe", [] { return Hypot(100, U); }, 100},
        {"CalcRwArt 1 s", [] { return CalcRwArt(U, 10, 1e-4, 3000, 1, 1, 2, 150, 1, 1); }, U},
        {"CalcRwArt 1 k", [] { return CalcRwArt(3, 10, U, 3000, 1, 1, 2, 150, 1, 1); }, U},
        {"CalcRwArt 1 C", [] { return CalcRwArt(3, 10, 1e-4, U, 1, 1, 2, 150, 1, 1); }, U},
        {"CalcRwArt 2 frei s", [] { return CalcRwArt(U, 10, 1e-4, 3000, 1, 1, 2, 150, 1, 2); }, U},
        {"CalcRwArt 2 frei H", [] { return CalcRwArt(2, U, 1e-4, 3000, 1, 1, 2, 150, 1, 2); }, U},
        {"CalcRwArt 2 frei k", [] { return CalcRwArt(2, 10, U, 3000, 1, 1, 2, 150, 1, 2); }, U},
        {"CalcRwArt 2 gesp m'", [] { return CalcRwArt(2, 10, 1e-4, 3000, 1, 1, U, 150, 2, 2); }, U},
        {"CalcRwArt 2 gesp H", [] { return CalcRwArt(2, U, 1e-4, 3000, 1, 1, 2, 150, 3, 2); }, U},
        {"CalcRwArt 3 frei H", [] { return CalcRwArt(2, U, 1e-4, 3000, 1, 1, 2, 150, 1, 3); }, U},
        {"CalcRwArt 3 frei k", [] { return CalcRwArt(2, 10, U, 3000, 1, 1, 2, 150, 1, 3); }, U},
        {"CalcRwArt 3 gesp m'", [] { return CalcRwArt(2, 10, 1e-4, 3000, 1, 1, U, 150, 4, 3); }, U},
        {"CalcRwArt 3 gesp k", [] { return CalcRwArt(2, 10, U, 3000, 1, 1, 2, 150, 2, 3); }, U},
        {"CalcRwArt 4 Reing", [] { return CalcRwArt(2, 10, 1e-4, 3000, 1, 1, 2, U, 1, 4); }, U},
        // inflow
        {"LnQuot a", [] { return LnQuot(U, 1); }, U},
        {"LnQuot b", [] { return LnQuot(1, U); }, U},
        {"LnQuot both", [] { return LnQuot(U, U); }, U},
        {"QDupuitFrei k", [] { return QDupuitFrei(U, 3, 10, 10, 100, true); }, U},
        {"QDupuitFrei s", [] { return QDupuitFrei(1e-4, U, 10, 10, 100, true); }, U},
        {"QDupuitFrei H", [] { return QDupuitFrei(1e-4, 3, U, 10, 100, true); }, U},
        {"QDupuitFrei ARe", [] { return QDupuitFrei(1e-4, 3, 10, U, 100, true); }, U},
        {"QDupuitFrei R", [] { return QDupuitFrei(1e-4, 3, 10, 10, U, true); }, U},
        {"QDupuitGesp k", [] { return QDupuitGesp(U, 3, 8, 10, 100, true); }, U},
        {"QDupuitGesp s", [] { return QDupuitGesp(1e-4, U, 8, 10, 100, true); }, U},
        {"QDupuitGesp m", [] { return QDupuitGesp(1e-4, 3, U, 10, 100, true); }, U},
        {"QDupuitGesp ARe", [] { return QDupuitGesp(1e-4, 3, 8, U, 100, true); }, U},
        {"QDupuitGesp R", [] { return QDupuitGesp(1e-4, 3, 8, 10, U, true); }, U},
        {"QDupuitUebergang k", [] { return QDupuitUebergang(U, 2, 3, 10, 10, 100, true); }, U},
        {"QDupuitUebergang m'", [] { return QDupuitUebergang(1e-4, U, 3, 10, 10, 100, true); }, U},
        {"QDupuitUebergang s", [] { return QDupuitUebergang(1e-4, 2, U, 10, 10, 100, true); }, U},
        {"QDupuitUebergang H", [] { return QDupuitUebergang(1e-4, 2, 3, U, 10, 100, true); }, U},
        {"QDupuitUebergang ARe", [] { return QDupuitUebergang(1e-4, 2, 3, 10, U, 100, true); }, U},
        {"QDupuitUebergang R", [] { return QDupuitUebergang(1e-4, 2, 3, 10, 10, U, true); }, U},
        {"LambdaHalbgesp k'", [] { return LambdaHalbgesp(U, 2, 1e-4, 8); }, U},
        {"LambdaHalbgesp m'", [] { return LambdaHalbgesp(1e-7, U, 1e-4, 8); }, U},
        {"LambdaHalbgesp k", [] { return LambdaHalbgesp(1e-7, 2, U, 8); }, U},
        {"LambdaHalbgesp m", [] { return LambdaHalbgesp(1e-7, 2, 1e-4, U); }, U},
        {"QHalbgesp k", [] { return QHalbgesp(U, 8, 1e-7, 2, 3, 10); }, U},
        {"QHalbgesp m", [] { return QHalbgesp(1e-4, U, 1e-7, 2, 3, 10); }, U},
        {"QHalbgesp k'", [] { return QHalbgesp(1e-4, 8, U, 2, 3, 10); }, U},
        {"QHalbgesp m'", [] { return QHalbgesp(1e-4, 8, 1e-7, U, 3, 10); }, U},
        {"QHalbgesp s", [] { return QHalbgesp(1e-4, 8, 1e-7, 2, U, 10); }, U},
        {"QHalbgesp ARe", [] { return QHalbgesp(1e-4, 8, 1e-7, 2, 3, U); }, U},
        {"BesselK0", [] { return BesselK0(U); }, U},
        {"BesselK1", [] { return BesselK1(U); }, U},
        {"AbsXHalbgesp k'", [] { return AbsXHalbgesp(20, 0.005, U, 2, 1e-4, 8, 10); }, U},
        // surcharges
        {"ForchheimerFaktor t", [] { return ForchheimerFaktor(U, 10); }, U},
        {"ForchheimerFaktor T", [] { return ForchheimerFaktor(8, U); }, U},
        {"ZuUnvkForchheimer H", [] { return ZuUnvkForchheimer(U, 10, 3); }, U},
        {"ZuUnvkForchheimer T", [] { return ZuUnvkForchheimer(8, U, 3); }, U},
        {"ZuUnvkForchheimer s", [] { return ZuUnvkForchheimer(8, 10, U); }, U},
        {"ZuUnvkBreitenoeder H", [] { return ZuUnvkBreitenoeder(U, 10, 3); }, U},
        {"ZuUnvkBreitenoeder T", [] { return ZuUnvkBreitenoeder(8, U, 3); }, U},
        {"ZuUnvkBreitenoeder s", [] { return ZuUnvkBreitenoeder(8, 10, U); }, U},
        {"ZuUnvkFaustformel H", [] { return ZuUnvkFaustformel(U, 10); }, U},
        {"ZuUnvkFaustformel T", [] { return ZuUnvkFaustformel(8, U); }, U},
        {"ZuOGew R", [] { return ZuOGew(U, 10, 50); }, U},
        {"ZuOGew ARe", [] { return ZuOGew(100, U, 50); }, U},
        {"ZuOGew dEff", [] { return ZuOGew(100, 10, U); }, U},
        {"ZuSpW", [] { return ZuSpW(U); }, U},
        {"KovacsFaktor pu", [] { return KovacsFaktor(U, 5); }, U},
        {"KovacsFaktor s", [] { return KovacsFaktor(0.5, U); }, U},
        {"ZuVakKovacs pu", [] { return ZuVakKovacs(U, 5); }, U},
        {"ZuVakKovacs s", [] { return ZuVakKovacs(0.5, U); }, U},
        // single well
        {"sEBFrei q", [] { return sEBFrei(1e-4, 10, 4, U, 10, 0.3, 1); }, U},
        {"sEBFrei d", [] { return sEBFrei(1e-4, 10, 4, 0.002, 10, U, 1); }, U},
        {"sEBFrei a", [] { return sEBFrei(1e-4, 10, 4, 0.002, U, 0.3, 1); }, U},
        {"sEBGesp q", [] { return sEBGesp(1e-4, 8, U, 10, 0.3, 1); }, U},
        {"sEBGesp d", [] { return sEBGesp(1e-4, 8, 0.002, 10, U, 1); }, U},
        {"sEBGesp mEff", [] { return sEBGesp(1e-4, U, 0.002, 10, 0.3, 1); }, U},
        {"sEBGesp a", [] { return sEBGesp(1e-4, 8, 0.002, U, 0.3, 1); }, U},
        // largest drawdown: through the radius of influence, and the leakage factor
        {"CalcsMax frei Sichardt C", [] { return sMaxMit(1, 1, &TsMaxRec::cRwSi); }, U},
        {"CalcsMax frei Sichardt k", [] { return sMaxMit(1, 1, &TsMaxRec::k); }, U},
        {"CalcsMax frei Kussakin H", [] { return sMaxMit(1, 2, &TsMaxRec::hTa); }, U},
        {"CalcsMax Übergang Kussakin m'", [] { return sMaxMit(3, 2, &TsMaxRec::mu); }, U},
        {"CalcsMax frei entered R", [] { return sMaxMit(1, 4, &TsMaxRec::RwEing); }, U},
        {"CalcsMax gespannt entered R", [] { return sMaxMit(2, 4, &TsMaxRec::RwEing); }, U},
        {"CalcsMax halbgespannt lambda", [] { return sMaxMit(4, 1, &TsMaxRec::Lambda); }, U},
        // spacing
        {"BrAbstNachForm 0 ARe", [] { return BrAbstNachForm(U, U, U, U, 4, 0); }, U},
        {"BrAbstNachForm 0 n", [] { return BrAbstNachForm(U, U, U, 10, U, 0); }, U},
        {"BrAbstNachForm 1 ARe", [] { return BrAbstNachForm(U, U, U, U, 4, 1); }, U},
        {"BrAbstNachForm 1 n", [] { return BrAbstNachForm(U, U, U, 10, U, 1); }, U},
        {"BrAbstNachForm 2 a", [] { return BrAbstNachForm(U, 10, 1, 10, 12, 2); }, U},
        {"BrAbstNachForm 2 b", [] { return BrAbstNachForm(20, U, 1, 10, 12, 2); }, U},
        {"BrAbstNachForm 2 c", [] { return BrAbstNachForm(20, 10, U, 10, 12, 2); }, U},
        {"BrAbstNachForm 2 n", [] { return BrAbstNachForm(20, 10, 1, 10, U, 2); }, U},
        {"CalcBrAbst n", [] { return CalcBrAbst(20, 10, 1, 10, U); }, U},
        {"CalcBrAbst a and ARe", [] { return CalcBrAbst(U, 10, 1, U, 12); }, U},
        {"BrAbstKreis ARe", [] { return BrAbstKreis(U, 4, 0); }, U},
        // well count
        {"BrZErf frei Q", [] { return BrZErf(1, U, 0.15, 10, 4, 10, 2, 1e-4); }, U},
        {"BrZErf frei r", [] { return BrZErf(1, 0.05, U, 10, 4, 10, 2, 1e-4); }, U},
        {"BrZErf frei H", [] { return BrZErf(1, 0.05, 0.15, U, 4, 10, 2, 1e-4); }, U},
        {"BrZErf frei s", [] { return BrZErf(1, 0.05, 0.15, 10, U, 10, 2, 1e-4); }, U},
        {"BrZErf frei ARe", [] { return BrZErf(1, 0.05, 0.15, 10, 4, U, 2, 1e-4); }, U},
        {"BrZErf frei k", [] { return BrZErf(1, 0.05, 0.15, 10, 4, 10, 2, U); }, U},
        {"BrZErf gespannt Q", [] { return BrZErf(2, U, 0.15, 10, 4, 10, 2, 1e-4); }, U},
        {"BrZErf gespannt r", [] { return BrZErf(2, 0.05, U, 10, 4, 10, 2, 1e-4); }, U},
        {"BrZErf gespannt H", [] { return BrZErf(2, 0.05, 0.15, U, 4, 10, 2, 1e-4); }, U},
        {"BrZErf gespannt s", [] { return BrZErf(2, 0.05, 0.15, 10, U, 10, 2, 1e-4); }, U},
        {"BrZErf gespannt ARe", [] { return BrZErf(2, 0.05, 0.15, 10, 4, U, 2, 1e-4); }, U},
        {"BrZErf gespannt M", [] { return BrZErf(3, 0.05, 0.15, 10, 4, 10, U, 1e-4); }, U},
        {"BrZErf gespannt k", [] { return BrZErf(2, 0.05, 0.15, 10, 4, 10, 2, U); }, U},
        {"hBrFrei wrong type", [] { return hBrFrei(2, 0.05, 0.15, 10, 10, 1e-4, 4); }, U},
        {"hBrGesp wrong type", [] { return hBrGesp(1, 0.05, 0.15, 10, 10, 1e-4, 4, 2); }, U},
        // vacuum wells
        {"LuftFaktorK", [] { return LuftFaktorK(U); }, U},
        {"QLuftBedarf k", [] { return QLuftBedarf(U, 0.3, 5, 0.5); }, U},
        {"puAusQLuft k", [] { return puAusQLuft(U, 0.3, 5, 600); }, U},
    };
    // The routines run here, not while the table is built. The tolerance is 0, so the rows that
    // expect 1 or 100 must meet the number exactly. The name goes along to tell which row failed.
    for (const auto& c : faelle)
        ExpectWert(c.f(), c.soll, 0, c.name);
}

// Radius of influence computed from records that miss a value.
TEST(DnMatheUndef, Saetze)
{
    // First case: the drawdown is the missing value. It is not assigned anywhere here, so the case
    // depends on a fresh TRwRec holding the undefined value for it. A default of 0 would make it a
    // different test.
    TRwRec rw;
    rw.hTa = 10;
    rw.kd = 1e-4;
    rw.cRwSi = 3000;
    rw.GwT = 1;
    // Method 1 is Sichardt, R = C s sqrt(k). C and k are set above, which leaves s as the only
    // gap; with s = 3 the radius would be 3000 * 3 * sqrt(1e-4) = 90.
    rw.RwArt = 1; // no drawdown
    EXPECT_UNDEF(CalcRw(rw));

    // Second case, the reverse of the first: the drawdown is given and k is missing. It goes
    // through GetRw, which takes its inputs from two records, the aquifer type from TGwL and the
    // drawdown and radius method from TBauGr.
    TGwL gw;
    gw.GwT = 1;
    TBauGr bg;
    // Must be a defined value; otherwise the missing drawdown alone could make the radius
    // undefined and the missing k would go untested.
    bg.hAbs = 3;
    // Sichardt again, because it needs k. With the entered radius (method 4) the missing value
    // would be another one.
    bg.RwArt = 1; // no k of the permeable layer
    // The 3000 and 10 are the numbers the first case stores in cRwSi and hTa; here they are passed
    // as arguments, so k remains the gap.
    EXPECT_UNDEF(GetRw(gw, bg, 3000, 10));
}
