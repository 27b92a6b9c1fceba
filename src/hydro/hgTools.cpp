/*
 * Edits the six-layer stacks of an aquifer, converts project records between depths and NN
 * heights, and supplies captions and input checks. In depth form TSp counts from the ground level
 * and the other levels from the rest water level, so the aquifer has to be converted before the
 * pit and the installation, which read TSp from it. The AnlZuNN and AnlAusNN templates keep that
 * order and flip IstNN, which guards against converting twice. Per-layer results in the pit record
 * share the layers' index and are shifted together with them.
 */
#include "hgTools.h"

#include "cmString.h"
#include "dnMathe.h"
#include "plCanvas.h"
#include "plPrompt.h"

#include <cmath>
#include <cstddef>

namespace {

// A level the conversions may compute with: defined and finite. An infinity or NaN (which count
// as defined elsewhere) is left as it stands, so that no level is lost by a conversion.
bool Zahl(double x)
{
    // Both tests are needed: notBad alone lets an infinity or NaN through.
    return notBad(x) && std::isfinite(x);
}

bool GueltigeSchicht(int i)
{
    return i >= 1 && i <= 6;
}

TBSchPrim& Schicht(TBSch& B, int i)
{
    // There is no range check here, so callers must keep i within 1 to 6.
    return B.BSchArr[static_cast<std::size_t>(i - 1)];
}

const TBSchPrim& Schicht(const TBSch& B, int i)
{
    return B.BSchArr[static_cast<std::size_t>(i - 1)];
}

// x := a - x when both are numbers.
void VonOben(double a, double& x)
{
    // The step is its own inverse for an unchanged a: with a = 100, 3 becomes 97 and 97 becomes 3
    // again. Both directions of the conversion rely on this.
    if (Zahl(a) && Zahl(x)) x = a - x;
}

// x := x - d when both are numbers.
void Minus(double& x, double d)
{
    if (Zahl(x) && Zahl(d)) x -= d;
}

// The offset of a semi-confined aquifer: the first offset layer's thickness when ku carries offset
// layers (a missing thickness counts as 0), else 0.
double Offset(const TGwL& G)
{
    if (!G.ku.GetInfo(TBSch::infoOffset)) return 0;
    const double e = G.ku.BSchArr[0].m;
    return Zahl(e) ? e : 0;
}

// Types 2 to 4 hold the tops of their layers in NN form only when these levels are known.
bool TopsInNN(const TGwL& G)
{
    // ku.m is not tested, since both conversions derive it anew from the other levels.
    return istGespTyp(G.GwT) && Zahl(G.TSp) && Zahl(G.TSt) && Zahl(G.kd.m);
}

// The free aquifer's drawdown depth follows the pit bottom.
bool hAbsAusSohle(const TGwL& G, const TBauGr& B)
{
    return G.istUngesp() && Zahl(B.tSohle) && Zahl(B.cSohle);
}

// NN height of the rest water level of an aquifer back in depth form: OkG - TSp; without a ground
// level TSp was never converted, and the levels convert against it as they did on the way there.
double WasserNN(const TGwL& G)
{
    // Valid only once AusNN has put the aquifer back in depth form: OkG 100 and TSp 3 give 97
    // again.
    if (!Zahl(G.TSp)) return cUndef;
    return Zahl(G.OkG) ? G.OkG - G.TSp : G.TSp;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Layer operations
// ---------------------------------------------------------------------------------------------

double DiffDef(double a, double b)
{
    // With an undefined operand the result is b: an undefined a and b = 2 give 2, while an
    // undefined b gives undefined.
    return notBad2(a, b) ? a - b : b;
}

double DiffDefR(double a, double b)
{
    return DiffDef(a, b);
}

void BodenZuBSchPrim(const TBodenRec& Boden, TBSchPrim& Schicht)
{
    Schicht.Beschr = Boden.Beschr.str();
    Schicht.KrzBez = Boden.KrzBez.str();
    Schicht.k = Boden.DinK;
    Schicht.Herk = 2;
}

void BodenZuBSch(const TBodenRec& Boden, TBSch& BSch, bool mitK)
{
    BodenZuBSchPrim(Boden, BSch.kWk);
    if (mitK) BSch.k = Boden.DinK;
    BSch.ClearInfo(TBSch::infoTerzaghi);
}

bool SchichtVollst(const TBSch& B, int i, bool NN)
{
    // Empty layers and indexes outside the stack count as complete, so gaps have to be found by
    // ErsteLuecke.
    if (!GueltigeSchicht(i) || SchichtLeer(B, i)) return true;
    const TBSchPrim& L = Schicht(B, i);
    // NN heights may be zero or negative, so the sign is checked for thicknesses only.
    return notBad2(L.k, L.m) && (NN || L.m > 0);
}

int ErsteLuecke(const TBSch& B)
{
    int i = 1;
    while (i < 6 && !SchichtLeer(B, i))
        ++i;
    // An empty layer is a gap only when it lies above the end given by SchichtAnzahl; the empty
    // tail of the stack yields 0.
    return i < SchichtAnzahl(B) ? i : 0;
}

double kSchichtBeiTiefe(const TBSch& B, bool mitTiefe, double x)
{
    const auto qualifiziert = [](const TBSchPrim& L) { return notNullDef(L.k) && notNullDef(L.m); };
    if (mitTiefe) {
        if (istBad(x)) return cUndef;
        double summe = 0;
        for (const TBSchPrim& L : B.BSchArr) {
            // A layer lacking k or m is skipped and adds nothing to the depth reached.
            if (!qualifiziert(L)) continue;
            summe += L.m;
            // The comparison is strict, so a boundary belongs to the layer below: with layers of 2
            // m and 3 m, x = 2 gives the second k and x = 5 gives undefined.
            if (summe > x) return L.k;
        }
        return cUndef;
    }
    // Without a depth the lowest usable layer supplies k.
    for (int i = 6; i >= 1; --i)
        if (qualifiziert(Schicht(B, i))) return Schicht(B, i).k;
    return cUndef;
}

void SchichtLoeschen(TBSch& B, int i)
{
    if (!GueltigeSchicht(i)) return;
    // Copying runs downwards through the stack so that each source is read before it is
    // overwritten.
    for (int j = i; j < 6; ++j)
        Schicht(B, j) = Schicht(B, j + 1);
    // Without this, layer 6 would remain as a duplicate of layer 5.
    Schicht(B, 6).Init();
}

bool SchichtEinfuegen(TBSch& B, int i)
{
    if (i >= 6) {
        Prompt().Info(cMaxSchichtText);
        return false;
    }
    if (i < 1) return false;
    // Layer 6 drops out of the stack when the others move down, so consent is asked only if it
    // holds data.
    if (!SchichtLeer(B, 6) && Prompt().YesNo(cLetzteSchichtText) != mrYes) return false;
    // Starting at the bottom is essential: the other direction would copy layer i into every layer
    // below it.
    for (int j = 6; j > i; --j)
        Schicht(B, j) = Schicht(B, j - 1);
    Schicht(B, i).Init();
    return true;
}

void GwLSchichtLoeschen(TGwL& GwL, TBauGr& BauGr, int i)
{
    if (!GueltigeSchicht(i)) return;
    SchichtLoeschen(GwL.ku, i);
    // Both result arrays take the same shift as the layers, or the values would belong to the
    // wrong layer afterwards.
    for (auto* arr : {&BauGr.QSchArr, &BauGr.RwSchArr}) {
        for (int j = i; j < 6; ++j)
            (*arr)[static_cast<std::size_t>(j - 1)] = (*arr)[static_cast<std::size_t>(j)];
        (*arr)[5] = cUndef;
    }
}

bool GwLSchichtEinfuegen(TGwL& GwL, TBauGr& BauGr, int i)
{
    // A refused insertion returns before the result arrays are touched, so they stay aligned with
    // the layers.
    if (!SchichtEinfuegen(GwL.ku, i)) return false;
    for (auto* arr : {&BauGr.QSchArr, &BauGr.RwSchArr}) {
        for (int j = 6; j > i; --j)
            (*arr)[static_cast<std::size_t>(j - 1)] = (*arr)[static_cast<std::size_t>(j - 2)];
        (*arr)[static_cast<std::size_t>(i - 1)] = cUndef;
    }
    return true;
}

int FehlerhafteSchicht(const TBSch& B, bool NN)
{
    const int n = SchichtAnzahl(B);
    for (int i = 1; i <= n; ++i)
        if (!SchichtVollst(B, i, NN)) return i;
    // Bottoms must fall strictly: 95, 92, 92 reports layer 3. Incomplete layers are reported
    // first, even when a wrong order lies higher up.
    if (NN)
        for (int i = 2; i <= n; ++i)
            if (!(Schicht(B, i).m < Schicht(B, i - 1).m)) return i;
    return 0;
}

bool SchichtenOk(const TBSch& B, bool NN)
{
    const int n = SchichtAnzahl(B);
    if (n < 1) return true;
    if (NN) {
        for (int i = 2; i <= n; ++i) {
            const double oben = Schicht(B, i - 1).m;
            const double unten = Schicht(B, i).m;
            // More lenient than FehlerhafteSchicht: equal bottoms pass and pairs with an undefined
            // bottom are skipped.
            if (notBad2(oben, unten) && unten > oben) return false;
        }
        return true;
    }
    for (int i = 1; i <= n; ++i) {
        const double m = Schicht(B, i).m;
        // In depth form an empty layer above the end fails here, although SchichtVollst accepts
        // it.
        if (istBad(m) || !(m > 0)) return false;
    }
    return true;
}

void SchichtLueckenEntfernen(TGwL& GwL, TBauGr& BauGr)
{
    for (int durchlauf = 0; durchlauf < 7; ++durchlauf) {
        const int i = ErsteLuecke(GwL.ku);
        if (i <= 0) break;
        // Deleting through the aquifer version moves the pit's per-layer results along. One gap
        // goes per pass, and the next search starts from the top again.
        GwLSchichtLoeschen(GwL, BauGr, i);
    }
}

// ---------------------------------------------------------------------------------------------
// Height systems
// ---------------------------------------------------------------------------------------------

void ZuNN(TGwL& GwL, bool IstNN)
{
    if (IstNN) return;
    TGwL& G = GwL;
    const bool tops = TopsInNN(G);
    VonOben(G.OkG, G.TSp);
    VonOben(G.TSp, G.TSt);
    if (tops) {
        // Top of the cover (below the offset layer of a semi-confined aquifer) and top of the
        // permeable layer.
        G.ku.m = G.GwT == 4 ? G.TSp - Offset(G) : G.TSp;
        G.kd.m = G.TSt + G.kd.m;
    }
    if (G.GwT == 5) {
        // The caller's IstNN covers the whole aquifer, so the layer conversion gets a local flag.
        bool nn = false;
        SchichtenZuNN(G.ku, G.TSp, nn);
    }
}

void AusNN(TGwL& GwL, bool IstNN)
{
    if (!IstNN) return;
    TGwL& G = GwL;
    if (TopsInNN(G)) {
        const double e = Offset(G);
        // The top of the cover is the water table unless offset layers lie between them.
        if (!(G.GwT == 4 && G.ku.GetInfo(TBSch::infoOffset)) && Zahl(G.ku.m)) G.TSp = G.ku.m;
        // The cover thickness needs kd.m while it is still a height: 97 - 0 - 93 = 4. With a 1 m
        // offset layer it would be 3.
        G.ku.m = G.TSp - e - G.kd.m;
        // TSt must still be an NN height here, 93 - 87 = 6, which is why it is converted only
        // further down.
        G.kd.m = G.kd.m - G.TSt;
    }
    if (G.GwT == 5) {
        bool nn = true;
        SchichtenAusNN(G.ku, G.TSp, nn);
    }
    // TSt goes back before TSp, because it needs the water level as a height: 97 - 87 = 10, then
    // 100 - 97 = 3.
    VonOben(G.TSp, G.TSt);
    VonOben(G.OkG, G.TSp);
}

void SchichtenZuNN(TBSch& B, double W, bool& IstNN)
{
    if (IstNN) return;
    // Each bottom is taken from the one just converted above it: with W = 97, thicknesses 2 and 3
    // become 95 and 92.
    VonOben(W, Schicht(B, 1).m);
    for (int i = 2; i <= 6; ++i)
        VonOben(Schicht(B, i - 1).m, Schicht(B, i).m);
    IstNN = true;
}

void SchichtenAusNN(TBSch& B, double W, bool& IstNN)
{
    if (!IstNN) return;
    // The way back starts at the bottom, since each step needs the upper neighbour still as a
    // height: 95 - 92 = 3, then 97 - 95 = 2. An undefined layer leaves the one below it unchanged
    // in both directions, so the round trip still fits.
    for (int i = 6; i >= 2; --i)
        VonOben(Schicht(B, i - 1).m, Schicht(B, i).m);
    VonOben(W, Schicht(B, 1).m);
    IstNN = false;
}

void ZuNN(TBauGr& BauGr, const TGwL& GwL)
{
    // Expects TSp already as an NN height, so the aquifer must have been converted before.
    const double S = GwL.TSp;
    if (!Zahl(S)) return;
    const bool ausSohle = hAbsAusSohle(GwL, BauGr);
    VonOben(S, BauGr.tSohle);
    // A clearance below the pit bottom is subtracted in heights but added in depths: S = 97,
    // tSohle 2 and cSohle 0.5 give 95 and 94.5, and AusNN returns 2 and 2.5.
    if (ausSohle)
        BauGr.hAbs = BauGr.tSohle - BauGr.cSohle;
    else
        VonOben(S, BauGr.hAbs);
    VonOben(S, BauGr.tSpW);
    VonOben(S, BauGr.xAbs);
}

void AusNN(TBauGr& BauGr, const TGwL& GwL)
{
    // The aquifer is already back in depth form at this point, so the water height has to be
    // rebuilt from it.
    const double W = WasserNN(GwL);
    if (!Zahl(W)) return;
    VonOben(W, BauGr.tSohle);
    if (hAbsAusSohle(GwL, BauGr))
        BauGr.hAbs = BauGr.tSohle + BauGr.cSohle;
    else
        VonOben(W, BauGr.hAbs);
    VonOben(W, BauGr.tSpW);
    VonOben(W, BauGr.xAbs);
}

void ZuNN(TBrAnl& BrAnl, const TGwL& GwL)
{
    VonOben(GwL.TSp, BrAnl.hTa);
}

void AusNN(TBrAnl& BrAnl, const TGwL& GwL)
{
    VonOben(WasserNN(GwL), BrAnl.hTa);
}

void ZuNN(TSiAnl& SiAnl, const TGwL& GwL)
{
    VonOben(GwL.TSp, SiAnl.hTa);
}

void AusNN(TSiAnl& SiAnl, const TGwL& GwL)
{
    VonOben(WasserNN(GwL), SiAnl.hTa);
}

namespace {

template <class TAnl> void AnlZuNN(TGwL& GwL, TBauGr& BauGr, TAnl& Anl, bool& IstNN)
{
    if (IstNN) return;
    // The aquifer goes first because the next two calls subtract from its converted TSp.
    ZuNN(GwL, false);
    ZuNN(BauGr, GwL);
    ZuNN(Anl, GwL);
    IstNN = true;
}

template <class TAnl> void AnlAusNN(TGwL& GwL, TBauGr& BauGr, TAnl& Anl, bool& IstNN)
{
    if (!IstNN) return;
    // The aquifer goes first here too, as WasserNN expects its TSp as a depth again.
    AusNN(GwL, true);
    AusNN(BauGr, GwL);
    AusNN(Anl, GwL);
    IstNN = false;
}

} // namespace

void BrAnlZuNN(TGwL& GwL, TBauGr& BauGr, TBrAnl& BrAnl, bool& IstNN)
{
    AnlZuNN(GwL, BauGr, BrAnl, IstNN);
}

void BrAnlAusNN(TGwL& GwL, TBauGr& BauGr, TBrAnl& BrAnl, bool& IstNN)
{
    AnlAusNN(GwL, BauGr, BrAnl, IstNN);
}

void SiAnlZuNN(TGwL& GwL, TBauGr& BauGr, TSiAnl& SiAnl, bool& IstNN)
{
    AnlZuNN(GwL, BauGr, SiAnl, IstNN);
}

void SiAnlAusNN(TGwL& GwL, TBauGr& BauGr, TSiAnl& SiAnl, bool& IstNN)
{
    AnlAusNN(GwL, BauGr, SiAnl, IstNN);
}

// Lowers the rest water level by d in depth form while the levels adjusted here keep their
// absolute height. With d = 1, TSp 3 and TSt 10 become 4 and 9, and the aquiclude stays 13 below
// ground.
void VerschiebeNN(TGwL& GwL, TBauGr& BauGr, TBrAnl& BrAnl, TSiAnl& SiAnl, double d)
{
    if (!Zahl(d)) return;
    if (Zahl(GwL.TSp)) GwL.TSp += d;
    Minus(GwL.TSt, d);
    if (istGespTyp(GwL.GwT))
        Minus(GwL.ku.m, d);
    else if (GwL.GwT == 5 && Zahl(GwL.ku.BSchArr[0].m)) {
        // The first layer starts at the water level, so it and the total lose d while the layers
        // below keep their thickness.
        GwL.ku.BSchArr[0].m -= d;
        Minus(GwL.ku.m, d);
    }
    if (GwL.ku.GetInfo(TBSch::infoOffset) && Zahl(GwL.ku.BSchArr[0].m)) {
        // The first offset layer takes up the change instead of the cover.
        GwL.ku.BSchArr[0].m -= d;
        // This gives back what the cover lost above.
        if (Zahl(GwL.ku.m)) GwL.ku.m += d;
    }
    for (double* x : {&BauGr.tSohle, &BauGr.hAbs, &BauGr.tSpW, &BrAnl.hTa, &SiAnl.hTa})
        Minus(*x, d);
}

std::string NNArtStr(int a, bool mitJahr)
{
    if (a < 0 || a > 4) a = 0;
    std::string s = NNArtNameOf(a);
    if (mitJahr) {
        if (a == mNHN2016) s += " (DHHN2016)";
        if (a == mNHN92) s += " (DHHN92)";
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// Captions and checks
// ---------------------------------------------------------------------------------------------

std::optional<std::string> SchichtLabelText(TSchichtLabel Label, int GwT, bool NN)
{
    const bool echtGesp = GwT == 2 || GwT == 3;
    switch (Label) {
    case TSchichtLabel::TSp:
        return NN ? "Tiefe Ruhewasserspiegel (NN)" : "Tiefe Ruhewasserspiegel unter OkG";
    case TSchichtLabel::TSt:
        return NN ? "Tiefe Wasserstauer (NN)" : "Tiefe Stauer unter Ruhewasserspiegel";
    case TSchichtLabel::kum:
        if (echtGesp) return NN ? "Ok undurchlässige Schicht (NN)" : "Mächtigkeit undurchlässige Schicht";
        return NN ? "Ok weniger durchlässige Schicht (NN)" : "Mächtigkeit weniger durchl. Schicht";
    case TSchichtLabel::kuk:
        // An empty optional means that no caption is supplied for this combination.
        if (echtGesp) return "k-Wert undurchlässige Schicht";
        return std::nullopt;
    case TSchichtLabel::kdm:
        return NN ? "Ok durchlässige Schicht (NN)" : "Mächtigkeit durchlässige Schicht";
    case TSchichtLabel::kdk:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> PMaxText(double k)
{
    if (istBad(k)) return std::nullopt;
    // Rounding precedes the sign test, so a positive limit of 0.004 becomes 0 and shows as "-?-".
    const double v = RoundToDec(pMaxAusK(k), 2);
    if (notBad(v) && v > 0) return "≤ " + FloatToStr(v);
    return "-?-";
}

std::string PMask(int GwT)
{
    return GwT == 1 ? "#.####" : "#.#####";
}

double StdP(int GwT)
{
    return (GwT == 1 || GwT == 5) ? Cfg.Konst.cpFrei : Cfg.Konst.cpGesp;
}

TColor WertFarbe(double x)
{
    return x > 0 ? clWindowText : cWertRot;
}

std::string ChapmanRTText(double R, double T)
{
    const double v = QuotOderUndef(R, T);
    if (notBad(v))
        return "Es ist R/T = " + FloatToStr(RoundToDec(v, 2)) +
               ".\r\nDie Formel von Chapman setzt R/T > 3 voraus.";
    return "Die Formel von Chapman setzt R/T > 3 voraus, aber R/T kann nicht berechnet werden!";
}

void CalcHAbs(TBauGr& BauGr)
{
    BauGr.hAbs = notBad2(BauGr.tSohle, BauGr.cSohle) ? BauGr.tSohle + BauGr.cSohle : cUndef;
}

// Returns true when an error was reported. The first failed check ends the function, and a check
// with undefined values is skipped. Levels are compared as depths below the rest water level, so
// the records must be in depth form.
bool CheckEintauchtiefe(double s, double H, const TGwL& GwL)
{
    const bool gesp = istGespTyp(GwL.GwT);
    const std::string X = gesp ? "Entspannungstiefe" : "Absenktiefe";
    // One centimetre of excess is tolerated: H = 10.005 passes with TSt = 10.
    if (notBad2(H, GwL.TSt) && H - GwL.TSt > 0.01) {
        Prompt().Error("Die Eintauchtiefe H ist größer als die Tiefe des Wasserstauers T. Bitte korrigieren "
                       "Sie die Eingaben.");
        return true;
    }
    if (notBad2(H, s) && s >= H) {
        Prompt().Error("Die Eintauchtiefe muss die größer sein als die " + X + ".");
        return true;
    }
    if (notBad(s) && s < 0) {
        Prompt().Error("Die " + X + " liegt über dem ruhenden Grundwasserspiegel.");
        return true;
    }
    // Zero is only mentioned and does not stop the remaining check.
    if (notBad(s) && s == 0) Prompt().Info(gesp ? "Die Entspannung ist 0" : "Die Absenkung ist 0");
    // In depth form ku.m is the cover's thickness, so H = 4 under a 4 m cover is refused.
    if (gesp && notBad2(H, GwL.ku.m) && GwL.ku.m >= H) {
        Prompt().Error("Die Absenkanlage muss den durchlässigen Bereich erfassen.");
        return true;
    }
    return false;
}
