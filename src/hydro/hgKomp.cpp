/*
 * Carries out the rules behind an input form on the dialog's TGeoKopie copies: page order,
 * reactions to a field being left, cross-checks, transfer and change test. KompFldExit and the
 * exit rules for ground level, aquiclude and water level share one path: KompInTiefen turns the
 * numbers into depths, the rule computes, and KompInNN restores the form that the option asks for.
 * IstNN says which form the numbers have at the moment, while Opt.mitNN says which form is wanted.
 * KompPruefe works on a converted duplicate and lets TKompPruefung collect messages, first for
 * missing values and then for the relations within one height system. Data leaves through
 * KompZuPrj, again by way of a depth-form duplicate.
 */
#include "hgKomp.h"

#include "cmMathe.h"
#include "dnBrListe.h"
#include "dnIniFile.h"
#include "dnMathe.h"
#include "hgTools.h"

#include <cctype>
#include <cmath>

// The suffix is appended for codes 1 and 2 alone, so RwArtName(3, true) still gives
// "Minimalreichw.".
std::string RwArtName(int RwArt, bool mitWeber)
{
    const std::string wb = mitWeber ? "+Wb" : "";
    switch (RwArt) {
    case 1:
        return "Sichardt" + wb;
    case 2:
        return "Kussakin" + wb;
    case 3:
        return "Minimalreichw.";
    case 4:
        return "konstante Rw";
    default:
        return {};
    }
}

std::string Fehlt(const std::string& Name)
{
    return "Die " + Name + " muss bekannt sein";
}

// ---------------------------------------------------------------------------------------------
// Pages
// ---------------------------------------------------------------------------------------------

int KompAnlSeite(int BrT)
{
    if (BrT == 3) return cSeiteVlanz;
    if (BrT == 4) return cSeiteSiSchl;
    return cSeiteTiefBr;
}

bool KompGeschichtet(const TGwL& GwL)
{
    return GwL.ku.GetInfo(TBSch::infoOffset) || GwL.GwT == 5;
}

// Type 4 gives the pages 1, 2, 4, 6; type 7 has no pit page and gives 1, 2, 5.
std::vector<int> KompSeiten(int BrT)
{
    std::vector<int> s = {cSeiteHoehen, cSeiteBoden};
    if (BrT != 7) s.push_back(cSeiteBauGr);
    s.push_back(KompAnlSeite(BrT));
    return s;
}

// The pages form a ring: the installation page leads back to the first page. For type 3 the way is
// 1, 2, 4, 7 and then 1 again. The third parameter has no influence, and a page outside the ring,
// such as cSeiteHinweise, gives 0.
int KompWeiter(int Seite, int BrT, bool /*Geschichtet*/)
{
    switch (Seite) {
    case cSeiteHoehen:
        return cSeiteBoden;
    case cSeiteBoden:
        // A single pumping well has no pit page, whichever soil card is shown.
        return BrT == 7 ? cSeiteTiefBr : cSeiteBauGr;
    case cSeiteBauGr:
        return KompAnlSeite(BrT);
    case cSeiteTiefBr:
    case cSeiteSiSchl:
    case cSeiteVlanz:
        return cSeiteHoehen;
    default:
        return 0;
    }
}

// This is the same ring walked backwards, so a change to KompWeiter needs its counterpart here.
// For type 7 the way is 1, 5, 2, 1.
int KompZurueck(int Seite, int BrT, bool /*Geschichtet*/)
{
    switch (Seite) {
    case cSeiteHoehen:
        return KompAnlSeite(BrT);
    case cSeiteBoden:
        return cSeiteHoehen;
    case cSeiteBauGr:
        // Type 7 never reaches the pit page through KompWeiter, so there is no way back from it
        // either.
        return BrT == 7 ? 0 : cSeiteBoden;
    case cSeiteTiefBr:
    case cSeiteSiSchl:
        return BrT == 7 ? cSeiteBoden : cSeiteBauGr;
    case cSeiteVlanz:
        return cSeiteBauGr;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Form of the copies
// ---------------------------------------------------------------------------------------------

namespace {

// Type 4 selects SiAnl, any other type BrAnl. The conversions below are handed the selected record
// only, so the levels in the other one stay as they are.
bool mitSchlitzen(const TGeoKopie& K)
{
    return K.Opt.BrT == 4;
}

// Every installation but slots is a well installation (the single pumping well, type 7, too).
bool mitBrunnen(const TGeoKopie& K)
{
    return !mitSchlitzen(K);
}

} // namespace

// The number comes back in whatever form the copies have at the moment. Code that compares it with
// depths has to call KompInTiefen first.
double KompEintauchTiefe(const TGeoKopie& K)
{
    return mitSchlitzen(K) ? K.SiAnl.hTa : K.BrAnl.hTa;
}

void KompInTiefen(TGeoKopie& K)
{
    // The guard makes repeated calls harmless: copies that already hold depths would otherwise be
    // converted a second time.
    if (!K.IstNN) return;
    if (mitSchlitzen(K))
        SiAnlAusNN(K.GwL, K.BauGr, K.SiAnl, K.IstNN);
    else
        BrAnlAusNN(K.GwL, K.BauGr, K.BrAnl, K.IstNN);
}

void KompInNN(TGeoKopie& K)
{
    // Both conditions matter: without the option the copies remain depths, and copies that are
    // already heights must not be converted again.
    if (!K.Opt.mitNN || K.IstNN) return;
    if (mitSchlitzen(K))
        SiAnlZuNN(K.GwL, K.BauGr, K.SiAnl, K.IstNN);
    else
        BrAnlZuNN(K.GwL, K.BauGr, K.BrAnl, K.IstNN);
}

bool KompWechsleHoehensystem(TGeoKopie& K)
{
    // With no ground level and no other level known there are no numbers to mislabel, so an empty
    // form may still switch.
    const bool andereBekannt = notBad(K.GwL.TSp) || notBad(K.GwL.TSt) || notBad(K.BauGr.tSohle) ||
                               notBad(K.BauGr.hAbs) || notBad(KompEintauchTiefe(K));
    if (istBad(K.GwL.OkG) && andereBekannt) return false;
    // The order is essential. The copies go to depths under the old option, then the option flips,
    // and KompInNN reads the new one. When the switch leads to depths, that last call does
    // nothing.
    KompInTiefen(K);
    K.Opt.mitNN = !K.Opt.mitNN;
    KompInNN(K);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Checks
// ---------------------------------------------------------------------------------------------

namespace {

// Holds one run of the checks. FK is the caller's copy, T the duplicate already in display form,
// and G, B, A and S are references into T, so both copies must outlive the object. Pflichtwerte
// has to run first because it can change the aquifer type that PruefeNN and PruefeTiefen read;
// after it exactly one of these two applies, matching the form of T.
class TKompPruefung {
  public:
    TKompPruefung(TGeoKopie& K, TGeoKopie& Dup)
        : FK(K), T(Dup), G(Dup.GwL), B(Dup.BauGr), A(Dup.BrAnl), S(Dup.SiAnl)
    {
    }

    // The messages in the order found. An empty list is the only sign of success, so a listed
    // warning stops KompPruefe from returning true just as an error does.
    std::vector<std::string> Zeilen;

    void Meldung(char Art, const std::string& Text)
    {
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        Art = static_cast<char>(std::toupper(static_cast<unsigned char>(Art)));
        if (Art == 'W') {
            // A suppressed warning leaves no line at all, so input that has nothing but warnings
            // then passes.
            if (!T.Opt.Warnungen) return;
            Zeilen.push_back("Warnung: " + Text);
        }
        else if (Art == 'F') {
            Zeilen.push_back("Fehler: " + Text);
        }
        else {
            Zeilen.push_back(Text);
        }
    }

    // Tests what has to be filled in for the aquifer type and the installation. It collects all
    // gaps instead of stopping at the first, so the user sees them together.
    void Pflichtwerte()
    {
        const int GwT = G.GwT;
        const bool NN = T.Opt.mitNN;
        const bool echtGesp = GwT == 2 || GwT == 3;
        if (istBad(G.OkG) && NN) Meldung('F', "OkG muss bei NN bekannt sein");
        if (istBad(G.OkG) && !NN) Meldung('W', "OkG sollte bekannt sein");
        if (istBad(G.TSp)) Meldung('F', "Die Tiefe des Ruhewasserspiegels fehlt. Der Wert muss bekannt sein");
        if (istGespTyp(GwT) && istBad(G.TSt))
            Meldung('F', "Bei einem gespannten Leiter muss die Tiefe des Stauers bekannt sein");
        if (GwT == 1 && istBad(G.kd.k)) Meldung('F', "Ein k-Wert fehlt oder ist 0");
        if (echtGesp && istBad(G.kd.k)) Meldung('F', "Ein k-Wert fehlt oder ist 0");
        if (echtGesp && istBad(G.kd.m)) Meldung('F', Fehlt("Mächtigkeit der durchlässigen Schicht"));
        if (echtGesp && istBad(G.ku.m)) Meldung('F', Fehlt("Mächtigkeit der undurchlässigen Schicht"));
        if (GwT == 4 && (istBad(G.kd.k) || istBad(G.ku.k))) Meldung('F', "Ein k-Wert fehlt oder ist 0");
        if (GwT == 4 && (istBad(G.ku.m) || istBad(G.kd.m))) Meldung('F', "Eine Schichtmächtigkeit fehlt");
        // Without a dewatering installation the pit and well values are not asked for.
        if (!T.Opt.istGwA()) return;
        if (T.Opt.BrT != 7) {
            if (istBad(B.tSohle)) Meldung('F', Fehlt("Sohlentiefe"));
            if (istBad(B.hAbs)) Meldung('F', Fehlt(G.istGesp() ? "Entspannungstiefe" : "Absenktiefe"));
        }
        if (mitBrunnen(T)) {
            if (istBad(A.dBr) || istBad(A.dBrWi)) Meldung('F', Fehlt("Brunnendurchmesser"));
            if (istBad(A.dFil)) Meldung('W', "Der Filterdurchmesser sollte bekannt sein");
            if (istBad(A.hTa)) Meldung('F', Fehlt("Eintauchtiefe der Brunnen"));
            // The comparison needs both diameters; a missing one has its own message above.
            if (notBad2(A.dBr, A.dFil) && A.dFil > A.dBr) Meldung('F', "Der Filterdurchmesser ist zu groß");
        }
        else {
            if (istBad(S.BrS)) Meldung('F', Fehlt("Schlitzbreite"));
            if (istBad(S.hTa)) Meldung('F', Fehlt("Eintauchtiefe der Schlitze"));
            if (G.GwT == 3 && S.istUnvollk(G.TSt)) {
                Meldung('F', "Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen "
                             "möglich.");
                // Partially penetrating slots cannot serve a transition aquifer: it is treated as
                // confined from here on.
                G.GwT = 2;
                // The caller's copy has to change too, because T is dropped when KompPruefe ends.
                // The next check then sees type 2 and no longer raises this message.
                FK.GwL.GwT = 2;
            }
        }
    }

    // Works on heights, where the larger number lies higher, so the comparisons run opposite to
    // those in PruefeTiefen. Here ku.m and kd.m are compared as levels of layer tops, not as
    // thicknesses. For type 1, OkG 102, TSp 100, hAbs 96, hTa 90 and TSt 85 pass the whole chain
    // for wells.
    void PruefeNN(double H)
    {
        const int GwT = G.GwT;
        if (T.Opt.istGwA()) {
            if (notBad2(G.OkG, G.TSp) && G.TSp > G.OkG)
                Meldung('F', "OkG muss höher liegen als der Ruhewasserspiegel");
            if (notBad2(G.TSp, B.hAbs) && B.hAbs >= G.TSp)
                Meldung('F', "Die Absenktiefe muss tiefer sein als der Ruhewasserspiegel");
            if (notBad2(G.TSt, B.hAbs) && G.TSt > B.hAbs)
                Meldung('F', "Die Grubensohle muss höher liegen als der Wasserstauer");
            if (mitBrunnen(T)) {
                if (notBad2(A.hTa, G.TSt) && G.TSt > A.hTa)
                    Meldung('F', "Die Brunnen sind tiefer als der Wasserstauer");
                if (notBad2(B.hAbs, A.hTa) && A.hTa >= B.hAbs)
                    Meldung('F', "Die Brunnen müssen tiefer sein als die Absenkung");
                // The condition A.hTa < B.hAbs keeps this warning apart from the error above, so
                // one pair of values never yields both. With hAbs 96.00 a well foot at 95.995 is
                // warned about.
                if (notBad2(B.hAbs, A.hTa) && A.hTa < B.hAbs && GleichTol(B.hAbs, A.hTa, 0.01))
                    Meldung('W', "Die Absenktiefe ist ungefähr gleich der Eintauchtiefe");
            }
            else {
                if (notBad2(S.hTa, G.TSt) && G.TSt > S.hTa)
                    Meldung('F', "Die Schlitze sind tiefer als der Wasserstauer");
                if (notBad2(B.hAbs, S.hTa) && S.hTa >= B.hAbs)
                    Meldung('F', "Die Schlitze müssen tiefer sein als die Absenkung");
            }
            if (GwT == 3 && B.tSohle > G.ku.m) Meldung('F', cErfasstNicht);
        }
        if (GwT == 2 || GwT == 3) {
            // When this basic order is already wrong, the finer relations are skipped, which
            // avoids follow-up messages about the same value.
            if (G.TSt >= G.kd.m) {
                Meldung('F', "Die Oberkante der durchlässigen Schicht muss über dem Wasserstauer liegen");
            }
            else {
                if (notBad3(G.kd.m, G.TSp, G.TSt) && !istZwischen(G.kd.m, G.TSt, G.TSp))
                    Meldung('F',
                            "Die Oberkante der durchlässigen Schicht muss zwischen Ruhewasserspiegel und "
                            "Wasserstauer liegen");
                // The foot of the installation must lie below the top of the permeable layer: with
                // kd.m 92 a foot at 93 or 92 is refused, one at 90 accepted.
                if (notBad2(G.kd.m, H) && G.kd.m <= H) Meldung('F', cErfassen);
            }
        }
        if (GwT == 4) {
            // With offset layers the sum taken over ku is added to the level of the upper layer
            // before it is compared with the water level; otherwise that level alone has to reach
            // TSp.
            const double e = G.ku.GetInfo(TBSch::infoOffset) ? SchichtSumme6(G.ku) : 0;
            if (G.TSp > G.ku.m + e)
                Meldung('F', "Die Oberkante der oberen Schicht ist falsch (Ruhewasserspiegel)");
            if (G.kd.m <= G.TSt) Meldung('F', "Die Oberkante der unteren Schicht ist falsch (Wasserstauer)");
        }
    }

    // Works on depths below the resting water level, so larger numbers lie deeper, and ku.m and
    // kd.m are thicknesses.
    void PruefeTiefen(double H)
    {
        const int GwT = G.GwT;
        if ((GwT == 2 || GwT == 3) && notBad(G.kd.m)) {
            if (G.kd.m < 0.01) Meldung('F', "Die Mächtigkeit der durchlässigen Schicht ist zu klein");
            // Equality is refused as well: with TSt 10 and kd.m 10 nothing would be left for the
            // layer above.
            if (G.TSt <= G.kd.m) Meldung('F', "Die Mächtigkeit der durchlässigen Schicht ist zu groß");
        }
        if (GwT == 4) {
            if (istBad(G.kd.k) || istBad(G.ku.k)) Meldung('F', "Beide k-Werte müssen ungleich 0 sein");
            if (istBad(G.kd.m) || istBad(G.ku.m))
                Meldung('F', "Beide Schichtmächtigkeit müssen bekannt sein");
            if (G.ku.m < 0.01 || G.kd.m < 0.01)
                Meldung('F', "Die Mächtigkeit einer der beiden Schichten ist zu klein");
            if (G.TSt <= G.kd.m) Meldung('F', "Die Mächtigkeit der unteren Schicht ist zu groß");
        }
        if (!T.Opt.istGwA()) return;
        if (notBad(G.TSt)) {
            // One centimetre of overshoot is tolerated: with TSt 10 a depth of 10.005 passes and
            // 10.02 is reported.
            if (mitBrunnen(T) && notBad(A.hTa) && A.hTa - G.TSt > 0.01)
                Meldung('F', "Die Eintauchtiefe der Brunnen ist zu groß");
            if (mitSchlitzen(T) && notBad(S.hTa) && S.hTa - G.TSt > 0.01)
                Meldung('F', "Die Eintauchtiefe der Schlitze ist zu groß");
            if (GwT == 3 && B.tSohle < G.ku.m) Meldung('F', cErfasstNicht);
            if (mitBrunnen(T) && G.TSt <= B.hAbs) Meldung('F', "Die Absenktiefe ist zu groß");
            if (notBad(B.hAbs) && istNullTol(B.hAbs, 0.01))
                Meldung('F', "Die Absenktiefe muss tiefer sein als der Ruhewasserspiegel");
            // In a confined aquifer the foot has to get through the cover: with ku.m 4 an
            // installation depth of exactly 4 is still an error.
            if (G.istGesp() && H <= G.ku.m) Meldung('F', cErfassen);
        }
        const double hTa = mitBrunnen(T) ? A.hTa : S.hTa;
        if (notBad2(B.hAbs, hTa) && hTa <= B.hAbs)
            Meldung('F', "Die Eintauchtiefe muss größer sein als die Absenktiefe.");
    }

  private:
    static constexpr const char* cErfasstNicht =
        "Die Absenkung erfasst den durchlässigen Horizont nicht. Bitte wählen Sie den gespannten Leiter.";
    static constexpr const char* cErfassen = "Die Absenkanlage muss den durchlässigen Bereich erfassen.";

    TGeoKopie& FK;
    TGeoKopie& T;
    TGwL& G;
    TBauGr& B;
    TBrAnl& A;
    TSiAnl& S;
};

} // namespace

bool KompPruefe(TGeoKopie& K, std::vector<std::string>& Memo)
{
    Memo.clear();
    // The rules read a duplicate in the form the user sees, so that they never move a value.
    TGeoKopie T = K;
    if (T.Opt.mitNN)
        KompInNN(T);
    else
        KompInTiefen(T);
    TKompPruefung p(K, T);
    p.Pflichtwerte();
    // Read from the converted duplicate, so H has the same form as the levels it is compared with.
    const double H = KompEintauchTiefe(T);
    if (T.Opt.mitNN)
        p.PruefeNN(H);
    else
        p.PruefeTiefen(H);
    if (p.Zeilen.empty()) return true;
    Memo.push_back(cKompKopf);
    Memo.push_back(T.Opt.mitNN ? cKompNNText + NNArtStr(T.Opt.NNArt, true) : std::string(cKompRwsText));
    Memo.emplace_back();
    Memo.insert(Memo.end(), p.Zeilen.begin(), p.Zeilen.end());
    return false;
}

// ---------------------------------------------------------------------------------------------
// Field rules
// ---------------------------------------------------------------------------------------------

TVollk KompVollkommen(double H, double TSt, bool NN)
{
    // The millimetre tolerance is tested before the direction, so a foot that is a hair too deep
    // still counts as complete. In depth form with TSt 12, H 12.0005 is complete, 10 incomplete
    // and 12.5 an error. Without a known aquiclude there is nothing to reach, hence incomplete.
    if (istBad(H)) return TVollk::Leer;
    if (istBad(TSt)) return TVollk::Unvollkommen;
    if (std::fabs(H - TSt) <= 0.001) return TVollk::Vollkommen;
    const bool oberhalb = NN ? H > TSt : H < TSt;
    return oberhalb ? TVollk::Unvollkommen : TVollk::Fehler;
}

const char* VollkText(TVollk v)
{
    switch (v) {
    case TVollk::Vollkommen:
        return "vollkommen";
    case TVollk::Unvollkommen:
        return "unvollkommen";
    case TVollk::Fehler:
        return "Fehler";
    default:
        return "";
    }
}

TColor VollkFarbe(TVollk v)
{
    return v == TVollk::Fehler ? RGBColor(255, 111, 111) : RGBColor(36, 106, 223);
}

namespace {

// A typed 0 means "not given" in the fields that use this, and becomes undefined so that the
// istBad tests catch it.
void NullLeer(double& x)
{
    if (x == 0) x = cUndef;
}

} // namespace

// The default is a depth, so it has to be filled in between the two conversions. If the settings
// hold no default either, nothing is filled and the result is false.
bool KompOkGVerlassen(TGeoKopie& K)
{
    KompInTiefen(K);
    const bool gefuellt = istBad(K.GwL.TSp) && notBad(Cfg.Konst.cTSp);
    if (gefuellt) K.GwL.TSp = Cfg.Konst.cTSp;
    KompInNN(K);
    return gefuellt;
}

bool KompTStVerlassen(TGeoKopie& K)
{
    KompInTiefen(K);
    TGwL& G = K.GwL;
    // CheckEintauchtiefe returns true for an implausible depth, hence the negation.
    const bool ok = !CheckEintauchtiefe(K.BauGr.hAbs, KompEintauchTiefe(K), G);
    // The thickness follows only if it was known before: TSt 15 and ku.m 4 give kd.m 11, while an
    // empty kd.m stays empty.
    if (ok && G.GwT != 1 && notBad3(G.TSt, G.ku.m, G.kd.m)) G.kd.m = G.TSt - G.ku.m;
    // Runs after a failed check as well, so that the copies always leave in the form the option
    // asks for.
    KompInNN(K);
    return ok;
}

// The new value comes as a parameter because K must still hold the old level: the shift of the
// other levels is the difference between the two. An undefined v leaves everything untouched.
void KompTSpVerlassen(TGeoKopie& K, double v)
{
    if (istBad(v)) return;
    // Saved before the conversion, because v was typed in the form the copies had on entry.
    const bool warNN = K.IstNN;
    KompInTiefen(K);
    // The depth below ground that the value means (a height in NN form; without a ground level
    // the NN form holds the number itself).
    const double neu = warNN && notBad(K.GwL.OkG) ? K.GwL.OkG - v : v;
    // With OkG 100 and a typed height of 97 the new depth is 3; if the old one was 2, the other
    // levels are shifted by 1. Without an old level there is no difference to shift by, and TSp is
    // simply set.
    const double alt = K.GwL.TSp;
    if (notBad(alt) && neu != alt) VerschiebeNN(K.GwL, K.BauGr, K.BrAnl, K.SiAnl, neu - alt);
    K.GwL.TSp = neu;
    KompInNN(K);
}

// Applies the rule of the one field just left and reports through TKompExit what the form has to
// do. Each branch leaves the switch by break, so the closing KompInNN is always reached; an early
// return would leave the copies in depth form.
TKompExit KompFldExit(TGeoKopie& K, TKompFeld F)
{
    TKompExit e;
    KompInTiefen(K);
    TGwL& G = K.GwL;
    TBauGr& B = K.BauGr;
    TBrAnl& A = K.BrAnl;
    TSiAnl& S = K.SiAnl;
    const int BrT = K.Opt.BrT;
    switch (F) {
    case TKompFeld::tSohle:
    case TKompFeld::cSohle:
        // The drawdown depth is derived from the pit bottom first, because the check that follows
        // reads hAbs.
        CalcHAbs(B);
        e.Fehler = CheckEintauchtiefe(B.hAbs, KompEintauchTiefe(K), G);
        e.Schnitt = true;
        break;
    case TKompFeld::hAbs:
        e.Fehler = CheckEintauchtiefe(B.hAbs, KompEintauchTiefe(K), G);
        e.Schnitt = true;
        break;
    case TKompFeld::tQGes:
        NullLeer(B.tQGes);
        break;
    case TKompFeld::dBr:
        NullLeer(A.dBr);
        // For type 2 the effective diameter comes from the radius dBr / 2 and pu. While one of
        // them is missing, the previous dBrWi is kept.
        if (BrT == 2) {
            if (notBad2(A.dBr, A.pu)) A.dBrWi = dBrWirkAusPu(A.dBr / 2, A.pu);
        }
        else {
            A.dBrWi = A.dBr;
        }
        // The catalogue is asked only while the filter diameter is empty, so a typed value is
        // never overwritten. Type and outer diameter are put into the record beforehand as the
        // search key.
        if (notBad(A.dBr) && istBad(A.dFil)) {
            TBrRec r;
            r.Init();
            r.Typ = static_cast<std::uint8_t>(BrT);
            r.DA = A.dBr;
            if (SelectBrTypWert(r, CfgIni)) {
                A.dFil = r.DI;
                e.Weiter = true;
            }
        }
        break;
    case TKompFeld::dFil:
        NullLeer(A.dFil);
        break;
    case TKompFeld::pu:
        NullLeer(A.pu);
        if (notBad2(A.dBr, A.pu) && A.pu != 0) A.dBrWi = dBrWirkAusPu(A.dBr / 2, A.pu);
        break;
    case TKompFeld::hTa: {
        // A reference, so that the check and the clearing below act on the record of the
        // installation in use.
        double& hTa = BrT == 4 ? S.hTa : A.hTa;
        // Runs before NullLeer, so the check sees a typed 0 as 0 and not as undefined.
        e.Fehler = CheckEintauchtiefe(B.hAbs, hTa, G);
        NullLeer(hTa);
        e.Schnitt = true;
        break;
    }
    case TKompFeld::FilLen:
        NullLeer(A.FilLen);
        break;
    case TKompFeld::BrS:
        NullLeer(S.BrS);
        break;
    case TKompFeld::FaktZustr:
        // A factor of 0 asks for the standard factor of the current inflow kind; any other number
        // is kept as typed.
        if (S.FaktZustr == 0) KompZustr(K, S.Zustr);
        break;
    }
    KompInNN(K);
    return e;
}

// Unlike the other exit rules, this one does not convert the copies. It tidies the layer that was
// edited and adjusts the other thickness where both must add up to TSt.
void KompBodenVerlassen(TGeoKopie& K, TKompBoden F)
{
    TGwL& G = K.GwL;
    const bool aufKu = F == TKompBoden::kum || F == TKompBoden::kuk;
    // Leaving p must not touch a layer; since aufKu is false for p, kd would otherwise be changed.
    if (F != TKompBoden::p) {
        TBSch& L = aufKu ? G.ku : G.kd;
        NullLeer(L.k);
        NullLeer(L.m);
    }
    if (F == TKompBoden::kuk || F == TKompBoden::kdk) {
        TBSch& L = aufKu ? G.ku : G.kd;
        // A typed k replaces a value derived from a layer list. If the Terzaghi flag stayed set,
        // BaueSchichten in the section drawing would go on using the single layers instead of this
        // k.
        L.kWk.Herk = 1;
        L.ClearInfo(TBSch::infoTerzaghi);
    }
    if (F == TKompBoden::p && G.p == 0) G.p = StdP(G.GwT);
    // Restricted to depth form because ku.m and kd.m are levels in NN form and cannot be
    // subtracted from TSt as thicknesses. With TSt 15, leaving kd.m at 9 sets ku.m to 6, and the
    // reverse. In type 4 both thicknesses stay as typed.
    if ((G.GwT == 2 || G.GwT == 3) && !K.IstNN && notBad(G.TSt)) {
        if (F == TKompBoden::kdm && notBad(G.kd.m)) G.ku.m = G.TSt - G.kd.m;
        if (F == TKompBoden::kum && notBad(G.ku.m)) G.kd.m = G.TSt - G.ku.m;
    }
}

void KompZustr(TGeoKopie& K, int Zustr)
{
    TSiAnl& S = K.SiAnl;
    S.Zustr = static_cast<std::uint8_t>(Zustr);
    // The factor depends on the inflow kind, the aquifer type and whether the slots reach the
    // aquiclude, all as they stand at the time of the call.
    S.FaktZustr = TSiAnl::GetZuStrFakt(Zustr, K.GwL.GwT, S.istVollk(K.GwL.TSt));
}

// Overwrites the dimensions without asking, including a typed filter diameter. For slots the outer
// diameter of the entry serves as the width.
void KompBrTypUebernehmen(TGeoKopie& K, const TBrRec& Rec)
{
    if (mitSchlitzen(K)) {
        K.SiAnl.BrS = Rec.DA;
        return;
    }
    TBrAnl& A = K.BrAnl;
    A.dBr = Rec.DA;
    A.dFil = Rec.DI;
    A.FilLen = Rec.FilLen;
    // If pu is missing for type 2, the plain diameter is used, so dBrWi never keeps a value from
    // the previous entry.
    A.dBrWi = K.Opt.BrT == 2 && notBad(A.pu) ? dBrWirkAusPu(A.dBr / 2, A.pu) : A.dBr;
}

TRwRec KompRwRec(const TGeoKopie& K)
{
    // The dialog computes with depths below the water table.
    TGeoKopie T = K;
    // Needed for hAbs, hTa and ku.m below: in NN form they would be heights, not the depths and
    // the thickness the record expects.
    KompInTiefen(T);
    TRwRec r;
    r.Init();
    r.cRwSi = mitSchlitzen(T) ? T.SiAnl.cRwSi : T.BrAnl.cRwSi;
    r.tMinRw = T.GwL.tMinRw;
    r.kd = T.GwL.kd.k;
    r.p = T.GwL.p;
    r.Rw = T.BauGr.Rw;
    r.RwEing = T.BauGr.RwEing;
    r.RwArt = T.BauGr.RwArt;
    r.mitWeber = T.BauGr.mitWeber;
    r.ErsR = T.BauGr.ErsR;
    r.GwT = T.GwL.GwT;
    r.BrT = T.Opt.BrT;
    r.hAbs = T.BauGr.hAbs;
    r.hTa = KompEintauchTiefe(T);
    r.mu = T.GwL.ku.m;
    return r;
}

// Counterpart of KompRwRec: cRwSi belongs to the installation record, so it goes back separately,
// chosen by the same test as on the way out.
void KompRwZurueck(TGeoKopie& K, const TRwRec& Rec)
{
    RwRecZuPrj(Rec, K.BauGr, K.GwL);
    (mitSchlitzen(K) ? K.SiAnl.cRwSi : K.BrAnl.cRwSi) = Rec.cRwSi;
}

void KompGeoZurueck(TGeoKopie& K, const TPrj& Geo)
{
    K.GwL = Geo.GwL;
    K.BauGr = Geo.BauGr;
    K.BrAnl = Geo.BrAnl;
    K.SiAnl = Geo.SiAnl;
    // The values taken over are depths, so the flag has to say so whatever form the copies had
    // before. Until KompInNN is called they stay depths even with the option mitNN set.
    K.IstNN = false;
}

// The comparison is made in depths, so Org must be in depth form. Levels count at a tolerance of
// 0.001 and well diameters at 0.0001. Values that the installation type does not use are left out,
// for example the pit for type 7, or pu for anything but type 2.
bool KompGeaendert(const TGeoKopie& K, const TPrj& Org)
{
    TGeoKopie T = K;
    KompInTiefen(T);
    if (GwLGeaendert(Org.GwL, T.GwL)) return true;
    const TBauGr& B = T.BauGr;
    const TBauGr& OB = Org.BauGr;
    if (T.Opt.BrT != 7 && (Ungleich(B.tSohle, OB.tSohle, 0.001) || Ungleich(B.cSohle, OB.cSohle, 0.001) ||
                           Ungleich(B.hAbs, OB.hAbs, 0.001) || Ungleich(B.tQGes, OB.tQGes, 0.001)))
        return true;
    if (mitBrunnen(T)) {
        const TBrAnl& A = T.BrAnl;
        const TBrAnl& OA = Org.BrAnl;
        if (Ungleich(A.dBr, OA.dBr, 1e-4) || Ungleich(A.dFil, OA.dFil, 1e-4) ||
            Ungleich(A.dBrWi, OA.dBrWi, 1e-4) || Ungleich(A.hTa, OA.hTa, 0.001) ||
            Ungleich(A.dBrGr, OA.dBrGr, 0.001))
            return true;
        if (T.Opt.BrT == 2 && Ungleich(A.pu, OA.pu, 0.001)) return true;
        if (T.Opt.BrT == 3 && Ungleich(A.FilLen, OA.FilLen, 0.001)) return true;
    }
    else {
        const TSiAnl& S = T.SiAnl;
        const TSiAnl& OS = Org.SiAnl;
        if (Ungleich(S.BrS, OS.BrS, 0.001) || Ungleich(S.hTa, OS.hTa, 0.001) ||
            Ungleich(S.Zustr, OS.Zustr, 0.001) || Ungleich(S.FaktZustr, OS.FaktZustr, 0.001))
            return true;
    }
    // The options are compared as one block, so a changed option counts as a change even when all
    // levels are the same.
    return MemUngleich(T.Opt, Org.Opt);
}

// The dialog's copies keep their form because a duplicate is converted. The project is marked as
// changed without a comparison; KompGeaendert is the place to ask that question.
void KompZuPrj(const TGeoKopie& K, TPrj& P)
{
    TGeoKopie T = K;
    KompInTiefen(T);
    if (istBad(T.GwL.TSp)) T.GwL.TSp = Cfg.Konst.cTSp;
    GeoKopieZuPrj(T, P);
    P.Changed = true;
}
