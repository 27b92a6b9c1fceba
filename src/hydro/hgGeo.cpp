/*
 * Applies dialog edits to a TGeoKopie, a set of project records plus the flag IstNN that tells
 * whether its levels are NN heights or depths. GeoKopieVon fills the copy, the functions ending in
 * Verlassen store one field and derive the dependent ones, and GeoKopieZuPrj writes the records
 * back. StdPruefe, GeoGeaendert and the write-back expect depths, so GeoAusNN has to run first
 * while IstNN is set. The field handlers branch on zeigtNN because the same member then holds a
 * height.
 */
#include "hgGeo.h"

#include "cmMathe.h"
#include "dnMathe.h"
#include "hgTools.h"

#include <cmath>

namespace {

bool TypMitDeckschicht(const TGwL& G)
{
    return istGespTyp(G.GwT);
}

} // namespace

TGeoKopie GeoKopieVon(const TPrj& P)
{
    // IstNN keeps its default false, so the records taken over count as depths.
    TGeoKopie K;
    K.Opt = P.Opt;
    K.GwL = P.GwL;
    K.BauGr = P.BauGr;
    K.BrAnl = P.BrAnl;
    K.SiAnl = P.SiAnl;
    return K;
}

void GeoKopieZuPrj(const TGeoKopie& K, TPrj& P)
{
    // IstNN is not handed over, so NN heights written here would later be read as depths.
    P.Opt = K.Opt;
    P.GwL = K.GwL;
    P.BauGr = K.BauGr;
    P.BrAnl = K.BrAnl;
    P.SiAnl = K.SiAnl;
}

TGeoKopie GeoInTiefen(const TGeoKopie& K)
{
    TGeoKopie T = K;
    // Tests IstNN rather than zeigtNN: the form of the data decides, even when the option mitNN is
    // off.
    if (T.IstNN) GeoAusNN(T);
    return T;
}

double GeoEintauchTiefe(const TGeoKopie& K)
{
    if (K.istTiefBr()) return K.BrAnl.hTa;
    if (K.istSiSchl()) return K.SiAnl.hTa;
    return cUndef;
}

bool GeoOkGFehlt(const TGeoKopie& K)
{
    return istBad(K.GwL.OkG) &&
           (notBad(K.GwL.TSp) || notBad(K.GwL.TSt) || notBad(K.BauGr.hAbs) || notBad(GeoEintauchTiefe(K)));
}

void GeoZuNN(TGeoKopie& K)
{
    // Both directions choose the installation record by Opt.BrT, so BrT must not change while the
    // copy is in NN form; the way back would pass the other record.
    if (K.istTiefBr())
        BrAnlZuNN(K.GwL, K.BauGr, K.BrAnl, K.IstNN);
    else
        SiAnlZuNN(K.GwL, K.BauGr, K.SiAnl, K.IstNN);
}

void GeoAusNN(TGeoKopie& K)
{
    if (K.istTiefBr())
        BrAnlAusNN(K.GwL, K.BauGr, K.BrAnl, K.IstNN);
    else
        SiAnlAusNN(K.GwL, K.BauGr, K.SiAnl, K.IstNN);
}

// ---------------------------------------------------------------------------------------------
// Standard dialog
// ---------------------------------------------------------------------------------------------

namespace {

// T minus the layers above the permeable one: the offset layers when ku carries them.
double StdVerfuegbar(const TGeoKopie& K, double m)
{
    // With T = 10, m = 6 and offset layers summing to 1 the result is 3. An undefined layer sum is
    // ignored, an undefined T or m gives cUndef.
    const TGwL& G = K.GwL;
    if (istBad2(G.TSt, m)) return cUndef;
    double r = G.TSt - m;
    if (G.ku.GetInfo(TBSch::infoOffset)) {
        const double s = SchichtSumme6(G.ku);
        if (notBad(s)) r -= s;
    }
    return r;
}

bool StdAbleitungAus(const TGeoKopie& K)
{
    // T - m holds only for depths, so nothing is derived in NN form, nor for a T of practically 0.
    // An undefined T passes and makes the derived thickness undefined.
    return K.zeigtNN() || (notBad(K.GwL.TSt) && std::abs(K.GwL.TSt) <= 1e-12);
}

} // namespace

void StdBerechneKuM(TGeoKopie& K)
{
    if (StdAbleitungAus(K) || istBad(K.GwL.kd.m)) return;
    K.GwL.ku.m = StdVerfuegbar(K, K.GwL.kd.m);
}

void StdBerechneKdM(TGeoKopie& K)
{
    if (StdAbleitungAus(K) || istBad(K.GwL.ku.m)) return;
    K.GwL.kd.m = StdVerfuegbar(K, K.GwL.ku.m);
}

void StdMStrichAbleiten(TGeoKopie& K)
{
    TGwL& G = K.GwL;
    if (!TypMitDeckschicht(G) || G.ku.GetInfo(TBSch::infoOffset) || istBad(G.kd.m)) return;
    if (K.zeigtNN())
        G.ku.m = G.TSp;
    else
        G.ku.m = notBad(G.TSt) ? G.TSt - G.kd.m : cUndef;
}

bool GeoOkGVerlassen(TGeoKopie& K, double v)
{
    TGwL& G = K.GwL;
    G.OkG = v;
    if (notBad2(G.OkG, Cfg.Konst.cTSp) && K.zeigtNN() && istBad(G.TSp)) {
        // OkG is a height here, so the default depth cTSp is subtracted: OkG 100 and cTSp 2 would
        // give 98. A TSp already known is not overwritten.
        G.TSp = G.OkG - Cfg.Konst.cTSp;
        if ((G.GwT == 2 || G.GwT == 3) && istBad(G.ku.m)) G.ku.m = G.TSp;
        return true;
    }
    return false;
}

bool StdTStVerlassen(TGeoKopie& K, double v)
{
    TGwL& G = K.GwL;
    if (istBad(v)) {
        G.TSt = cUndef;
        return false;
    }
    double t = v;
    // t serves the range test only. In NN form TSp = 98 and v = 90 give t = 8, which is accepted,
    // while TSt stores the height 90 itself.
    if (K.zeigtNN() && notBad(G.TSp)) t = G.TSp - v;
    if (t <= 0) {
        G.TSt = cUndef;
        return false;
    }
    G.TSt = v;
    if (TypMitDeckschicht(G)) StdBerechneKdM(K);
    return true;
}

void StdTSpVerlassen(TGeoKopie& K, double v)
{
    TGwL& G = K.GwL;
    if (K.zeigtNN()) {
        // In NN form the cover begins at the water table, so m' moves along with TSp unless offset
        // layers define it.
        if (TypMitDeckschicht(G) && !G.ku.GetInfo(TBSch::infoOffset)) G.ku.m = v;
        G.TSp = v;
        return;
    }
    if (GleichExakt(v, G.TSp)) return;
    // Must run before TSp is overwritten, since the shift is new minus old TSp: 2 changed to 3
    // passes 1.
    if (notBad2(v, G.TSp) && K.Opt.istGwA()) VerschiebeNN(G, K.BauGr, K.BrAnl, K.SiAnl, v - G.TSp);
    G.TSp = v;
}

void StdSoilVerlassen(TGeoKopie& K, TStdFeld Feld, double v)
{
    TGwL& G = K.GwL;
    const bool aufKu = Feld == TStdFeld::kuk || Feld == TStdFeld::kum;
    TBSch& B = aufKu ? G.ku : G.kd;
    if (notBad(v) && std::abs(v) <= 1e-12) v = cUndef; // 0 means "not given"
    switch (Feld) {
    case TStdFeld::kuk:
    case TStdFeld::kdk:
        B.k = v;
        B.kWk.Herk = 1;
        B.ClearInfo(TBSch::infoTerzaghi);
        if (istBad(B.k)) {
            B.kWk.Beschr.clear();
            B.kWk.KrzBez.clear();
        }
        break;
    case TStdFeld::kum:
        B.m = v;
        // The two thicknesses share T, so a change of one recomputes the other: T = 10 and m' = 4
        // give m = 6. An undefined entry leaves the other one alone.
        if (TypMitDeckschicht(G)) StdBerechneKdM(K);
        break;
    case TStdFeld::kdm:
        B.m = v;
        if (TypMitDeckschicht(G)) StdBerechneKuM(K);
        break;
    }
}

std::string StdPruefe(const TGeoKopie& K, int Teil)
{
    const TGwL& G = K.GwL;
    const bool gesp = TypMitDeckschicht(G);
    if (Teil == 1) {
        if (istBad(G.TSp) || G.TSp < 0) return cNichtKonsistentText;
        if (gesp && istBad(G.TSt)) return cTStText;
        return {};
    }
    // Faults are gathered first and reported in a fixed order: thickness, then k, then T. For
    // types 2 to 4, m must stay below a known T, so m = T = 10 is a fault because no cover would
    // remain.
    auto kNull = [](double k) { return istBad(k) || std::abs(k) <= 1e-12; };
    bool dick = false, kFehl = false, tFehl = false;
    if (G.GwT == 1) {
        kFehl = kNull(G.kd.k);
    }
    else if (G.GwT == 2 || G.GwT == 3) {
        kFehl = kNull(G.kd.k);
        dick = istBad(G.kd.m) || G.kd.m < 0.01 || (notBad(G.TSt) && G.kd.m >= G.TSt);
        tFehl = istBad(G.TSt);
    }
    else if (G.GwT == 4) {
        kFehl = kNull(G.kd.k) || kNull(G.ku.k);
        tFehl = istBad(G.TSt);
        dick = istBad(G.ku.m) || G.ku.m < 0.01 || istBad(G.kd.m) || G.kd.m < 0.01 ||
               (notBad(G.TSt) && G.kd.m >= G.TSt);
    }
    if (dick) return cMaechtigkeitText;
    if (kFehl) return ckWertText;
    if (tFehl) return cTStText;
    return {};
}

// ---------------------------------------------------------------------------------------------
// Layered dialog
// ---------------------------------------------------------------------------------------------

void SchBerechneSumme(TGeoKopie& K)
{
    // The thicknesses can be summed only in depth form. The form is remembered beforehand because
    // GeoAusNN changes IstNN.
    const bool nn = K.IstNN;
    if (nn) GeoAusNN(K);
    K.GwL.ku.m = SchichtSumme6(K.GwL.ku);
    kTerzaghi(K.GwL.ku);
    if (nn) GeoZuNN(K);
}

void SchLeseRest(TGeoKopie& K)
{
    TGwL& G = K.GwL;
    G.kd.k = G.ku.k;
    G.kd.kWk.Herk = 1;
    // The well zone in depths, whatever form the copies show.
    const TGeoKopie T = GeoInTiefen(K);
    // Source 16 means the k is looked up by installation depth, and an undefined k falls back to
    // it. Source 32 copies the mean ku.k, so SchBerechneSumme has to run before. Other sources
    // keep their value.
    const bool unvollk = T.BrAnl.istUnvollk(T.GwL.TSt);
    if (G.ku.kWk.Herk == 16 || istBad(G.ku.kWk.k)) {
        G.ku.kWk.k = kSchichtBeiTiefe(T.GwL.ku, unvollk, T.BrAnl.hTa);
        G.ku.kWk.Herk = 16;
    }
    else if (G.ku.kWk.Herk == 32) {
        G.ku.kWk.k = G.ku.k;
    }
}

bool SchFeldVerlassen(TGeoKopie& K, int r, bool istK)
{
    // Checked before recomputing, so implausible layers leave the previous sum and mean in place.
    // Rows count from 1, the array from 0.
    if (!SchichtenOk(K.GwL.ku, K.IstNN)) return false;
    if (istK && r >= 1 && r <= 6) K.GwL.ku.BSchArr[r - 1].Herk = 1;
    SchBerechneSumme(K);
    return true;
}

TSchTSt SchTStVerlassen(TGeoKopie& K, double v, double TStAlt)
{
    TGwL& G = K.GwL;
    if (istBad(v)) {
        G.TSt = cUndef;
        return TSchTSt::Leer;
    }
    double t = v;
    if (K.zeigtNN() && notBad(G.TSp)) t = G.TSp - v;
    if (t <= 0) {
        G.TSt = cUndef;
        return TSchTSt::Ungueltig;
    }
    G.TSt = v;
    // d is positive when the entered number gets smaller. In depths, T from 10 to 8 gives d = 2
    // and a last layer of 3 shrinks to 1. The warning does not hold the change back.
    const double d = notBad(TStAlt) ? TStAlt - v : cUndef;
    const int n = SchichtAnzahl(G.ku);
    if (n == 0 || istBad(d)) {
        if (n > 0 && !K.zeigtNN()) G.ku.m = SchichtSumme6(G.ku);
        return TSchTSt::Ok;
    }
    auto& L = G.ku.BSchArr;
    TSchTSt erg = TSchTSt::Ok;
    if (K.zeigtNN()) {
        // In NN form the entries are lower edges. With edges 92 and 90, raising T from 90 to 93
        // gives d = -3, more than the last layer's 2, hence the warning.
        if (n >= 2 && notBad2(L[n - 1].m, L[n - 2].m)) {
            if (d < 0 && std::abs(d) > L[n - 2].m - L[n - 1].m) erg = TSchTSt::Warnung;
            L[n - 1].m -= d;
            if (notBad(G.TSp)) G.ku.m = G.TSp - L[n - 1].m;
        }
    }
    else {
        if (notBad(L[n - 1].m)) {
            if (d > L[n - 1].m) erg = TSchTSt::Warnung;
            L[n - 1].m -= d;
        }
        G.ku.m = SchichtSumme6(G.ku);
    }
    return erg;
}

void SchTSpVerlassen(TGeoKopie& K, double v)
{
    TGwL& G = K.GwL;
    if (K.zeigtNN()) {
        // In NN form ku.m is TSp minus the lowest edge. That edge stays put, so the thickness
        // grows by as much as TSp rises.
        if (notBad3(G.ku.m, G.TSp, v)) G.ku.m += v - G.TSp;
        G.TSp = v;
        return;
    }
    if (GleichExakt(v, G.TSp)) return;
    if (notBad2(v, G.TSp) && K.Opt.istGwA()) VerschiebeNN(G, K.BauGr, K.BrAnl, K.SiAnl, v - G.TSp);
    G.TSp = v;
}

int SchFehlerZeile(const TGeoKopie& K)
{
    return FehlerhafteSchicht(K.GwL.ku, K.IstNN);
}

std::string SchZeileText(int n)
{
    return "Zeile " + std::to_string(n) + " ist vermutlich unvollständig.\nMöchten Sie die Daten überprüfen?";
}

bool SchSummeUngleichT(const TGeoKopie& K)
{
    const TGwL& G = K.GwL;
    // The tolerance absorbs rounding in the sum, such as 0.1 + 0.2 against 0.3. An undefined value
    // on either side counts as no mismatch.
    return notBad2(G.ku.m, G.TSt) && std::abs(G.ku.m - G.TSt) > cSummeTol;
}

bool GeoGeaendert(const TGeoKopie& K, const TPrj& Org)
{
    // Only the installation record that BrT selects is compared; edits left in the other one do
    // not count as a change.
    if (GwLGeaendert(Org.GwL, K.GwL) || BauGrGeaendert(Org.BauGr, K.BauGr)) return true;
    if (istTiefBrTyp(K.Opt.BrT) && BrAnlGeaendert(Org.BrAnl, K.BrAnl)) return true;
    if (K.Opt.BrT == 4 && SiAnlGeaendert(Org.SiAnl, K.SiAnl)) return true;
    return MemUngleich(Org.Opt, K.Opt);
}
