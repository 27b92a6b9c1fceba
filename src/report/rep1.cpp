/*
 * Prints the paragraphs that reports share about aquifer, pit, wells, inflow and time-dependent
 * values, reading the global project Prj and using the row routines of rep0. Where a routine takes
 * Quelle, 1 selects the plan-view lists and graphic records (BrLst, DpLst, GrfRwT, GrfVrlZ), and
 * other values select the project's own results. Prj.Opt.mitNN decides whether levels are printed
 * as heights or as depths; calculations and pictures that need depths convert the project for a
 * moment through TInTiefen. Flows are held in m³/s and pass through QUmrechnen, which also changes
 * the number format, so its callers set the standard format again. repAusfuehren runs a whole
 * report and cleans up after it.
 */
#include "rep1.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnMathe.h"
#include "dnMatheZeit.h"
#include "grBasis.h"
#include "grObj.h"
#include "hgTools.h"
#include "plPrompt.h"
#include "rep0.h"
#include "repBilder.h"

#include <cmath>
#include <exception>
#include <stdexcept>

// Handed to each conversion between heights and depths. DruckeVorlaufzeit reads it to tell whether
// the stored drawdown target is a level or already a depth.
bool HoehenInNN = false;

namespace {

// Replaces the built-in section picture when set; an empty function means DruckeSchnittBild is
// used.
TRepSchnittBild gSchnittBild;

TGdiPages& Pages()
{
    // Unlike the helper of the same name in rep0.cpp, this one does not create pages: the
    // paragraphs need a report that has been begun.
    if (!RepPages) throw std::logic_error("Es ist kein Bericht geöffnet.");
    return *RepPages;
}

// A k-value as the reports write it: exponent form with at most four decimals, "-" when undefined.
std::string kStr(double k)
{
    return (istBad(k) || !std::isfinite(k)) ? "-" : FloatToStrE(k, 4);
}

// A thickness ("####.##") or a k-value ("#.########", trailing zeros dropped) of the layer tables.
std::string DickeStr(double m)
{
    return (istBad(m) || !std::isfinite(m)) ? "-" : FloatToStrLike("####.##", m);
}

std::string kTabStr(double k)
{
    return (istBad(k) || !std::isfinite(k)) ? "-" : FloatToStrLikeTrim("#.########", k, true);
}

// While it lives the project's levels are depths (when the project shows heights); afterwards,
// also after a failure, heights again.
class TInTiefen {
  public:
    TInTiefen()
    {
        if (Prj.Opt.mitNN) PrjAusNN();
    }
    ~TInTiefen()
    {
        if (Prj.Opt.mitNN) PrjInNN();
    }
    // A copy would convert back a second time when it is destroyed.
    TInTiefen(const TInTiefen&) = delete;
    TInTiefen& operator=(const TInTiefen&) = delete;
};

bool SchichtTextVhd(const TBSch& B)
{
    for (const TBSchPrim& s : B.BSchArr)
        if (s.TxtVhd()) return true;
    return false;
}

// "Schicht", "Boden", "Kürzel" for the layers whose k is defined (from the first, at most six).
void BodenTabelle(const TBSch& B, bool nurMitK)
{
    repSpalten(3, 2, false);
    Pages().AddColumnHeaders({repTxt("Schicht"), repTxt("Boden"), repTxt("Kürzel")}, true);
    for (std::size_t i = 0; i < B.BSchArr.size(); ++i) {
        const TBSchPrim& s = B.BSchArr[i];
        if (nurMitK) {
            // Ends the table at the first layer without a k-value, even if later ones have one. In
            // the other mode layers without text are skipped but keep their number, so texts on
            // layers 1 and 3 print as rows 1 and 3.
            if (istBad(s.k)) break;
            repZeile(std::to_string(i + 1), s.Beschr.empty() ? "-" : s.Beschr.str(), s.KrzBez.str(), "", "");
        }
        else if (!(s.Beschr.str() + s.KrzBez.str()).empty())
            repZeile(std::to_string(i + 1), s.Beschr.str(), s.KrzBez.str(), "", "");
    }
}

std::string ZuschlagText(bool mitQ)
{
    if (!mitQ) {
        std::string t = repTxt("Die Wassermenge Q⁺ enthält die unter %s aufgeführten Zuschläge.");
        // RepZuschlagKapNr must be set before this text is printed; with "4.2" the sentence refers
        // to "unter 4.2".
        ReplaceAll(t, "%s", RepZuschlagKapNr);
        return t;
    }
    return repTxt("Für die Berechnung wurden keine Zuschläge gewählt.");
}

} // namespace

void SetRepSchnittBild(TRepSchnittBild f)
{
    gSchnittBild = std::move(f);
}

// ---------------------------------------------------------------------------------------------
// Height system and aquifer
// ---------------------------------------------------------------------------------------------

void DruckeHoehensystem()
{
    if (Prj.Opt.mitNN)
        Pages().DrawText(repTxt("Höhensystem") + ": " + NNArtStr(Prj.Opt.NNArt, true));
    else
        Pages().DrawText(repTxt("Alle Höhenangaben sind auf den Ruhewasserspiegel bezogen."));
}

// GwT 5 is the layered aquifer, which gets a layer table instead of single k-values. BrT 4, the
// slots, has no storage coefficient row. The sub-chapter about the origin of the k-values appears
// only if HatSchichten finds something to tell for ku or kd.
void DruckeGwL(int Kap, const TGwL& GwL)
{
    repStdSpalten();
    DruckeSpiegelflaeche(GwL);
    if (GwL.GwT == 5) {
        Pages().NewLine();
        if (Prj.Opt.BrT != 4) {
            DruckeSpeicherKoeff(GwL.p);
            Pages().NewLine();
        }
        DruckeSchichtTabelle(GwL);
    }
    else
        DruckeKWerte(GwL, Prj.Opt.BrT != 4);
    const bool ku = HatSchichten(GwL.ku);
    const bool kd = HatSchichten(GwL.kd);
    if (!ku && !kd) return;
    // When the heading moves to a new page the blank line before it is left out.
    if (repPlatzFuer(6)) Pages().NewLine();
    repUeberschrift(repKapNrStr(Kap, 1) + " " + repTxt("Angaben zu den k-Werten"));
    if (GwL.GwT == 5)
        DruckeKWertAngaben(GwL.ku, -1);
    else {
        if (ku) DruckeKWertAngaben(GwL.ku, 0);
        if (kd) DruckeKWertAngaben(GwL.kd, 1);
    }
}

// With heights, the water table and the aquifer base are printed as levels in the project's unit.
// Without them the same fields are depths in metres: TSp below ground and TSt below the resting
// water table, so the labels must change together with the mode.
void DruckeSpiegelflaeche(const TGwL& GwL)
{
    const std::string art = repTxt("Art der Spiegelfläche");
    const std::string name = GwTNameOf(GwL.GwT);
    if (GwL.GwT == 5)
        repZeile2Sp(art, name);
    else
        repZeile(art, "", "", name, "");
    repWertZeile(repTxt("Oberkante Gelände"), "OkG", "=", GwL.OkG, RepNiveauEinheit);
    if (Prj.Opt.mitNN) {
        repWertZeile(repTxt("Tiefe ruhender GW-Spiegel"), "GwSp", "=", GwL.TSp, RepNiveauEinheit);
        repWertZeile(repTxt("Tiefe Wasserstauer"), "T", "=", GwL.TSt, RepNiveauEinheit);
    }
    else {
        repWertZeile(repTxt("Tiefe ruhender GW-Spiegel unter OkG"), "tGw", "=", GwL.TSp, "m");
        repWertZeile(repTxt("Tiefe Wasserstauer unter Ruhewasserspiegel"), "T", "=", GwL.TSt, "m");
    }
}

void DruckeKWerte(const TGwL& GwL, bool mitSpeicher)
{
    const bool nn = Prj.Opt.mitNN;
    auto kZeile = [](const char* text, const char* sym, double k) {
        repZeile(repTxt(text), sym, "=", kStr(k), "m/s");
    };
    // The field kd.m carries the top of the layer when heights are shown and its thickness
    // otherwise, hence the two labels for one value. The same holds for ku.m in case 4.
    auto durchlaessig = [&] {
        kZeile("k-Wert durchlässige Schicht", "k", GwL.kd.k);
        repWertZeile(repTxt(nn ? "Oberkante durchlässige Schicht" : "Mächtigkeit durchlässige Schicht"), "m",
                     "=", GwL.kd.m, RepNiveauEinheit);
    };
    switch (GwL.GwT) {
    case 1:
        kZeile("k-Wert des Bodens", "k", GwL.kd.k);
        break;
    case 2:
    case 3:
        // Printed only in depth mode for cases 2 and 3; with heights the row for the top of the
        // permeable layer is the one that remains.
        if (!nn)
            repWertZeile(repTxt("Mächtigkeit unurchlässige Schicht"), "m", "=", GwL.ku.m, RepNiveauEinheit);
        durchlaessig();
        break;
    case 4:
        Pages().NewLine();
        kZeile("k-Wert weniger durchlässige Schicht", "k'", GwL.ku.k);
        repWertZeile(repTxt(nn ? "Oberkante weniger durchlässige Schicht"
                               : "Mächtigkeit weniger durchlässige Schicht"),
                     "m'", "=", GwL.ku.m, RepNiveauEinheit);
        durchlaessig();
        break;
    default:
        break;
    }
    if (mitSpeicher) DruckeSpeicherKoeff(GwL.p);
}

void DruckeSpeicherKoeff(double p)
{
    // Takes as many decimals as the value asks for, because the usual two could round a small
    // coefficient away. The format is global, so it must be restored after the row.
    RepNk = istBad(p) ? 2 : NachkommaStellen(p, 0);
    repWertZeile(repTxt("Speicherkoeffizient"), "p", "=", p, "");
    repStdFormat();
}

// Prints one row per layer of ku, then the sum row, and below it the k-values used for the range
// and for sEB, each with its origin. With heights the second column holds lower edges instead of
// thicknesses.
void DruckeSchichtTabelle(const TGwL& GwL)
{
    TGdiPages& P = Pages();
    repSpalten(5, 1, false);
    repPlatzFuer(5);
    P.AddColumnHeaders({repTxt("Schicht"), repTxt(Prj.Opt.mitNN ? "Unterkante" : "Dicke"), repTxt("k-Wert"),
                        repTxt("Herkunft"), repTxt("Typ")},
                       true);
    for (std::size_t i = 0; i < GwL.ku.BSchArr.size(); ++i) {
        const TBSchPrim& s = GwL.ku.BSchArr[i];
        // The first layer without a thickness ends the list; the array may have unused places
        // behind it.
        if (istBad(s.m)) break;
        repZeile(std::to_string(i + 1), DickeStr(s.m), kTabStr(s.k), kHerkunftStr(s.Herk, 1, s.k),
                 GwTKurzNameOf(s.GwT));
    }
    P.NewHalfLine();
    repZeile("Σ", DickeStr(GwL.ku.m), kTabStr(GwL.ku.k), "Terzaghi", "");
    repStdSpalten();
    P.NewLine();
    repPlatzFuer(6);
    repTextZeile(repTxt("k-Wert für Reichweitenbestimmung") + ":");
    std::string herk;
    // The origin codes of the two k-values are separate sets: 1, 2 and 4 here, 16 to 128 below. A
    // code outside its set leaves the row with just the dash in front.
    switch (GwL.kd.kWk.Herk) {
    case 1:
        herk = "Mittelwert nach Terzaghi";
        break;
    case 2:
        herk = "Eingabe";
        break;
    case 4:
        herk = "k-Wert aus Tabelle ausgewählt";
        break;
    default:
        break;
    }
    repZeile("- " + repTxt(herk), "k", "=", kStr(GwL.kd.k), "m/s");
    P.NewLine();
    repTextZeile(repTxt("k-Wert für sEB-Bestimmung") + ":");
    herk.clear();
    switch (GwL.ku.kWk.Herk) {
    case 16:
        herk = "k-Wert der untersten Schicht";
        break;
    case 32:
        herk = "Mittelwert nach Terzaghi";
        break;
    case 64:
        herk = "Eingabe";
        break;
    case 128:
        herk = "k-Wert aus Tabelle ausgewählt";
        break;
    default:
        break;
    }
    repZeile("- " + repTxt(herk), "k", "=", kStr(GwL.ku.kWk.k), "m/s");
    P.ClearColumnHeaders();
}

// Decides whether the sub-chapter about k-values has any content. Whether the aquifer is layered
// is taken from the project, not from BSch.
bool HatSchichten(const TBSch& BSch)
{
    bool r = false;
    const bool geschichtet = Prj.GwL.GwT == 5;
    if (geschichtet)
        for (const TBSchPrim& s : BSch.BSchArr)
            if (notBad(s.k) && (s.Herk != 1 || s.TxtVhd())) r = true;
    if (BSch.Info != 0 || geschichtet) {
        if (BSch.GetInfo(TBSch::infoTerzaghi)) r = true;
    }
    else if (BSch.kWk.Herk == 1) {
        if (!BSch.kWk.Beschr.empty()) r = true;
    }
    else if (BSch.kWk.Herk == 2)
        r = true;
    return r;
}

// Form 0 gives the long wording for a paragraph, form 1 the short one for a table column. The
// codes 4 and 8 are known only in form 1, where they count as input. An undefined k has no origin
// and gives an empty text.
std::string kHerkunftStr(int Herk, int Form, double k)
{
    if (istBad(k)) return "";
    if (Form == 0) {
        if (Herk == 1) return repTxt("Eingabe");
        if (Herk == 2) return repTxt("k-Wert aus Tabelle ausgewählt");
        return "";
    }
    if (Form == 1) {
        if (Herk == 1 || Herk == 4 || Herk == 8) return repTxt("Eingabe");
        if (Herk == 2) return repTxt("Tabelle");
    }
    return "";
}

// Info 0 means one single k-value, described by its text or its origin. With the mean-value flag
// the layers behind the mean are listed, then their sum, then their texts. Any other Info prints
// nothing beyond the soil table of a layered aquifer.
void DruckeKWertAngaben(const TBSch& BSch, int Art)
{
    TGdiPages& P = Pages();
    if (Prj.GwL.GwT == 5 && SchichtTextVhd(BSch)) {
        BodenTabelle(BSch, true);
        P.NewLine();
    }
    if (BSch.Info == 0) {
        if (BSch.kWk.Herk == 1) {
            if (!BSch.kWk.Beschr.empty())
                repTextZeile(repTxt("Boden") + ": " + PadR(BSch.kWk.Beschr.str(), 42) +
                             PadR(BSch.kWk.KrzBez.str(), 8));
            else
                repTextZeile(kHerkunftStr(1, 0, BSch.k));
        }
        else if (BSch.kWk.Herk == 2) {
            repTextZeile(kHerkunftStr(2, 0, BSch.k));
            const std::string t = BSch.kWk.Beschr.str() + "  " + BSch.kWk.KrzBez.str();
            // The two joined texts always contain the blanks between them, so the test needs Trim
            // to notice that both are empty.
            if (!Trim(t).empty()) repTextZeile(t);
        }
    }
    else if (BSch.GetInfo(TBSch::infoTerzaghi)) {
        repTextZeile(
            repTxt(Art == 0 ? "k-Wert der undurchlässigeren Schicht" : "k-Wert der durchlässigeren Schicht") +
            ": " + repTxt("Mittelwert nach Terzaghi"));
        P.NewLine();
        repSpalten(5, 3, false);
        P.AddColumnHeaders({repTxt("Schicht"), repTxt("Dicke"), repTxt("k-Wert"), repTxt("Herkunft")}, true);
        const int anzahl = SchichtAnzahl(BSch);
        for (std::size_t i = 0; i < BSch.BSchArr.size(); ++i) {
            const TBSchPrim& s = BSch.BSchArr[i];
            if (istBad(s.k)) break;
            repZeile(std::to_string(i + 1), DickeStr(s.m), kTabStr(s.k), kHerkunftStr(s.Herk, 1, s.k), "");
            // Breaks only if another layer follows: with three layers, the third (i = 2) gives 3 <
            // 3 and stays without a new page.
            if (repRestZeilen() < 2 && static_cast<int>(i) + 1 < anzahl) P.NewPage();
        }
        P.NewHalfLine();
        repZeile("Σ", DickeStr(SchichtSumme6(BSch)), kTabStr(BSch.k), "Terzaghi", "");
        if (SchichtTextVhd(BSch)) {
            P.NewLine();
            BodenTabelle(BSch, false);
        }
    }
    P.ClearColumnHeaders();
}

// The counterpart of PrjAusNN. Both must choose the same plant by istTiefBr, since a conversion is
// undone only on the object it was made on.
void PrjInNN()
{
    if (Prj.istTiefBr())
        BrAnlZuNN(Prj.GwL, Prj.BauGr, Prj.BrAnl, HoehenInNN);
    else
        SiAnlZuNN(Prj.GwL, Prj.BauGr, Prj.SiAnl, HoehenInNN);
}

void PrjAusNN()
{
    if (Prj.istTiefBr())
        BrAnlAusNN(Prj.GwL, Prj.BauGr, Prj.BrAnl, HoehenInNN);
    else
        SiAnlAusNN(Prj.GwL, Prj.BauGr, Prj.SiAnl, HoehenInNN);
}

void DruckeVertikalSchnitt(std::uint8_t Quelle)
{
    if (!Prj.Opt.Drucke[5]) return;
    // Declared after the switch is tested and kept to the end of the function, so the picture is
    // drawn with depths and the heights return even if drawing throws.
    TInTiefen tiefen;
    Pages().NewHalfLine();
    if (gSchnittBild)
        gSchnittBild(Quelle);
    else
        DruckeSchnittBild(Quelle);
}

// ---------------------------------------------------------------------------------------------
// Pit, wells and inflow
// ---------------------------------------------------------------------------------------------

std::string QEinheitStr()
{
    return Prj.Opt.qStd ? "m³/h" : "m³/s";
}

std::string QWertStr(double Q)
{
    if (istBad(Q) || !std::isfinite(Q)) return "-";
    // 0.005 m³/s become 18 m³/h. This text does not depend on RepNk and leaves it alone, unlike
    // QUmrechnen.
    return Prj.Opt.qStd ? FloatToStrLike("####.##", Q * 3600) : FloatToStrLike("##.######", Q);
}

// Returns Q in the unit that QEinheitStr names and sets the number format to match: two decimals
// for m³/h, six for m³/s. Call it directly before the row is printed, and call repStdFormat
// afterwards, or later values appear with six decimals.
double QUmrechnen(double Q)
{
    if (Prj.Opt.qStd) {
        repStdFormat();
        return ProStunde(Q);
    }
    repFormat6Nk();
    return Q;
}

void DruckeHinweisRkleinerARe()
{
    repFett();
    repTextZeile(repTxt("Hinweis: Wegen R ≤ ARe ist eine Berechnung von Q nicht möglich."));
    repNormal();
}

void DruckeVollkommen(std::uint8_t Quelle)
{
    bool unvollk;
    {
        TInTiefen tiefen;
        if (Quelle == 1 && BrLst)
            unvollk = BrLst->istUnvollK();
        else
            unvollk =
                Prj.Opt.BrT == 4 ? Prj.SiAnl.istUnvollk(Prj.GwL.TSt) : Prj.BrAnl.istUnvollk(Prj.GwL.TSt);
    }
    std::string t;
    switch (Prj.Opt.BrT) {
    case 1:
    case 2:
        t = "Die Brunnen sind";
        break;
    case 3:
        t = "Die Spülfilter sind";
        break;
    case 4:
        t = "Die Schlitze sind";
        break;
    case 7:
        t = "Der Brunnen ist";
        break;
    default:
        break;
    }
    repZeile(repTxt(t), "", "", repTxt(unvollk ? "unvollkommen" : "vollkommen"), "");
}

void DruckeBaugrubenMasse()
{
    const TBauGr& B = Prj.BauGr;
    repWertZeile(repTxt("Baugrubenlänge"), "L", "=", B.GrL, "m");
    repWertZeile(repTxt("Baugrubenbreite"), "B", "=", B.GrB, "m");
    if (Prj.Opt.mitNN)
        repWertZeile(repTxt("Sohlentiefe"), "tS", "=", B.tSohle, RepNiveauEinheit);
    else
        repWertZeile(repTxt("Sohle unter Ruhewasserspiegel"), "tS", "=", B.tSohle, "m");
    repWertZeile(repTxt("Sicherheitszuschlag zur Baugrubentiefe"), "tZ", "=", B.cSohle, "m");
    repWertZeile(repTxt(Prj.GwL.istGesp() ? "Entspannungstiefe" : "Absenkziel"), "s", "=", B.hAbs,
                 RepNiveauEinheit);
    // Slots (BrT 4) have neither a distance between well and pit nor an equivalent radius.
    if (Prj.Opt.BrT != 4) {
        repWertZeile(repTxt("Mittlerer Abstand Brunnen-Baugrube"), "d", "=", Prj.BrAnl.dBrGr, "m");
        std::string t = repTxt("Ersatzradius der Baugrube");
        if (B.ErsRArt == 3) t += " (" + repTxt("Eingabe") + ")";
        repWertZeile(t, "ARe", "=", B.ErsR, "m");
    }
}

// In plan view the first well of the list stands for the depth of the plant; if the list is
// missing or empty, the project's hTa is printed instead.
void DruckeBrunnenTiefe(std::uint8_t Quelle)
{
    const TGwL& G = Prj.GwL;
    const bool nn = Prj.Opt.mitNN;
    double H = Prj.BrAnl.hTa;
    if (Quelle == 1 && BrLst && BrLst->Count() > 0) {
        const auto* p = dynamic_cast<const TGraphicPnt*>(BrLst->Get(0));
        const double z = p ? p->P1.z : cUndef;
        // The list holds depths below the resting water table. With TSp = 42 and z = 8 the lower
        // edge lies at 34.
        H = nn ? (notBad2(G.TSp, z) ? G.TSp - z : cUndef) : z;
    }
    // The drilled length runs from the ground surface. With heights, OkG = 45 and H = 34 give 11
    // m; with depths, H = 8 below the water table and a water table 3 m below ground also give 11
    // m. If one of the two is undefined the length is undefined and prints as "-".
    const double Bs =
        nn ? (notBad2(G.OkG, H) ? G.OkG - H : cUndef) : (notBad2(H, G.TSp) ? H + G.TSp : cUndef);
    repWertZeile(repTxt(nn ? "Brunnenunterkante" : "Brunneneintauchtiefe"), "H", "=", H, RepNiveauEinheit);
    DruckeVollkommen(Quelle);
    repWertZeile(repTxt("Bohrstrecke"), "Bs", "=", Bs, "m");
    repWertZeile(repTxt("Bohrlochdurchmesser"), "dB", "=", Prj.BrAnl.dBr, "m");
    // Filter diameters are shown with three decimals, one more than the bore hole.
    repSetNk(3);
    repWertZeile(repTxt("Filterdurchmesser"), "dF", "=", Prj.BrAnl.dFil, "m");
    repStdFormat();
}

void DruckeDavidenkoff()
{
    const TBauGr& B = Prj.BauGr;
    repWertZeile(repTxt("Aktive Zone"), "t", "=", B.tDavid, "m");
    repWertZeile(repTxt("Faktor m"), "m", "=", B.mDavid, "");
    repWertZeile(repTxt("Faktor n"), "n", "=", B.nDavid, "");
    // Converted before the row is printed, because the call also selects the decimals for it.
    const double q = QUmrechnen(B.QDavid);
    repWertZeile(repTxt("Wasserandrang"), "Q", "=", q, QEinheitStr());
    repStdFormat();
}

std::string ZuschlagUnvkHinweis()
{
    return Prj.GwL.istUngesp()
               ? "Der Zuschlag für unvollk. Brunnen wird bei der Berechnung der Absenkung nicht angesetzt."
               : "Der Zuschlag für unvollk. Brunnen wird bei der Berechnung der Entspannung nicht angesetzt.";
}

// Prints the drawdown at distance x together with the flow it was calculated with. That flow is
// the plain Q if it was asked for or if there are no surcharges, otherwise Q⁺. If a surcharge for
// partially penetrating wells is part of Q⁺, it is taken out again and the result is marked Q*.
void DruckeAbsenkungInX()
{
    const TBauGr& B = Prj.BauGr;
    repWertZeile(repTxt("Abstand von der Baugrube"), "x", "=", B.xEntf, "m");
    if (Prj.istTiefBr()) {
        double Q;
        std::string sym;
        if (B.xAbsMitQ || !B.ZuschlagVhd()) {
            Q = B.Q;
            sym = "Q";
        }
        else if (notBad(B.zuUnvk)) {
            Q = OhneZuschlag(B.zuUnvk, B.QPlus);
            sym = "Q*";
        }
        else {
            Q = B.QPlus;
            sym = "Q⁺";
        }
        const double q = QUmrechnen(Q);
        repWertZeile(repTxt("Berechnet mit"), sym, "=", q, QEinheitStr());
        if (B.ZuschlagVhd() && B.xAbsMitQ)
            repTextZeile(repTxt("Für die Berechnung wurden keine Zuschläge gewählt."));
        repStdFormat();
    }
    repWertZeile(repTxt(Prj.GwL.istUngesp() ? "Erzielte Absenkung" : "Erzielte Entspannung"), "sx", "=",
                 B.xAbs, RepNiveauEinheit);
    // Explains the Q* printed above; the flow row exists only for wells, so the note is limited to
    // them as well.
    if (notBad(B.zuUnvk) && Prj.istTiefBr() && !B.xAbsMitQ) {
        Pages().NewLine();
        repTextZeile(repTxt(ZuschlagUnvkHinweis()));
    }
}

void DruckeFoerdermengen(std::uint8_t Quelle)
{
    const int BrT = Prj.Opt.BrT;
    // Stays undefined when the list for the chosen source is missing or the type is not handled;
    // every amount derived from it then prints as "-" instead of a false number.
    double Q = cUndef;
    if (istTiefBrTyp(BrT))
        Q = Quelle == 1 ? (DpLst ? DpLst->PlusZuschlag(DpLst->QBem0) : cUndef) : Prj.BauGr.QPlus;
    else if (BrT == 4) {
        // The slot flow exists only in the derived list type, so a well list in BrLst gives a null
        // pointer here and an undefined flow.
        const auto* si = dynamic_cast<const TSiBrLst*>(BrLst.get());
        Q = Quelle == 1 ? (si ? si->getQPlusGesamt() : cUndef) : Prj.SiAnl.QPlus;
    }
    else if (BrT == 7)
        Q = Prj.BrAnl.qErf;
    const double Qh = ProStunde(Q);
    double QTag = cUndef;
    if (notBad(Qh)) {
        // Plants run around the clock except type 7, which has daily operating hours. At 7.2 m³/h
        // a day gives 172.8 m³, or 57.6 m³ with 8 hours; over 30 days the first makes 5184 m³.
        if (BrT != 7)
            QTag = Qh * 24;
        else if (notBad(Prj.BrAnl.StdProTag))
            QTag = Qh * Prj.BrAnl.StdProTag;
    }
    const double QGes = notBad2(QTag, Prj.BauGr.tQGes) ? QTag * Prj.BauGr.tQGes : cUndef;
    repStdSpalten();
    if (BrT >= 1 && BrT <= 4) {
        if (Prj.BauGr.ZuschlagVhd())
            repWertZeile(repTxt("Wasserandrang mit Zuschlägen"), "Q⁺", "=", Qh, "m³/h");
        else
            repWertZeile(repTxt("Wasserandrang"), "Q", "=", Qh, "m³/h");
    }
    else if (BrT == 7) {
        repWertZeile(repTxt("Fördermenge pro Stunde"), "QF", "=", Qh, "m³/h");
        repWertZeile(repTxt("tägliche Betriebszeit"), "td", "=", Prj.BrAnl.StdProTag, "h");
    }
    repWertZeile(repTxt("Laufzeit der Anlage"), "tL", "=", Prj.BauGr.tQGes, "d");
    // Daily and total amounts are large, so they are printed in whole cubic metres until the
    // format is restored at the end.
    repSetFormat(10, 0);
    repWertZeile(repTxt("Wassermenge pro Tag"), "QTag", "=", QTag, "m³");
    repFett();
    repWertZeile(repTxt("Gesamtwassermenge"), "QGes", "=", QGes, "m³");
    repNormal();
    repStdFormat();
}

void DruckeBaugrubenTiefen()
{
    // Also guarantees that the first pit read further down exists.
    if (!GrLst || GrLst->Count() == 0) return;
    repStdSpalten();
    const double c = DpLst ? DpLst->cSohle : cUndef;
    // Without a common depth there is no single level to print, so only the allowance is given.
    if (!GrLst->TiefeGleich()) {
        repTextZeile(repTxt("Baugruben mit unterschiedlichen Tiefen") + ".");
        repWertZeile(repTxt("Sicherheitszuschlag zur Baugrubentiefe"), "c", "=", c, "m");
        return;
    }
    repPlatzFuer(4);
    // The level of the bottom with the allowance: the depth is a plan-view depth, turned into a
    // level only once.
    const auto* erste = dynamic_cast<const TGraphicPnt*>(GrLst->Get(0));
    const double z = erste ? erste->P1.z : cUndef;
    const double s = notBad2(z, c) ? Prj.FilterNN(z + c) : cUndef;
    // Without an allowance the value is the pit depth itself and is labelled as such; otherwise it
    // is the depth to be drained to.
    if (c != 0) {
        repWertZeile(repTxt("Sicherheitszuschlag zur Baugrubentiefe"), "c", "=", c, "m");
        repWertZeile(repTxt("Einheitliche Absenktiefe"), "s", "=", s, RepNiveauEinheit);
    }
    else
        repWertZeile(repTxt("Einheitliche Baugrubentiefe"), "s", "=", s, RepNiveauEinheit);
}

// ---------------------------------------------------------------------------------------------
// Time-dependent paragraphs
// ---------------------------------------------------------------------------------------------

std::string QSymbolStr(bool mitQ)
{
    return mitQ ? "Q" : "Q⁺";
}

// Works out the range at time t in two ways, from the tolerated residual drawdown and from the
// residual inflow at the rim of the cone. The inputs are gathered in a local record, so printing
// leaves the project unchanged. Time, k and storage coefficient come from the project for both
// sources; the residuals, the flow and the effective thickness depend on Quelle.
void DruckeRwZeit(std::uint8_t Quelle)
{
    const TBauGr& B = Prj.BauGr;
    const TGwL& G = Prj.GwL;
    TRwTRec r;
    r.Init();
    r.tRwT = B.tRwT;
    double Q = cUndef;
    std::string sym = "Q";
    double mEff = G.mEff;
    if (Quelle == 1) {
        r.sRest = GrfRwT.sRest;
        r.qRest = GrfRwT.qRest;
        r.RwTMitQ = GrfRwT.RwTMitQ;
        // QBem0 is the flow without surcharges; PlusZuschlag adds them when the range is not to be
        // based on the plain flow.
        if (DpLst) Q = r.RwTMitQ ? DpLst->QBem0 : DpLst->PlusZuschlag(DpLst->QBem0);
        sym = QSymbolStr(r.RwTMitQ);
        mEff = BrLst ? BrLst->mEff : cUndef;
    }
    else {
        r.sRest = B.sRest;
        r.qRest = B.qRest;
        if (Prj.istTiefBr()) {
            Q = B.RwTMitQ ? B.Q : B.QPlus;
            sym = QSymbolStr(B.RwTMitQ);
        }
        else if (Prj.Opt.BrT == 7)
            Q = Prj.BrAnl.qErf;
        r.RwTMitQ = B.RwTMitQ;
    }
    // Only the range from the residual drawdown depends on Q, so the second one can be printed
    // even if no flow is known.
    r.RwTsR = RwTsRest(G.kd.k, G.p, mEff, r.tRwT, r.sRest, Q);
    r.RwTqR = RwTqRest(G.kd.k, G.p, mEff, r.tRwT, r.qRest);

    repStdSpalten();
    double t = r.tRwT;
    std::string einheit = "d";
    if (Prj.Opt.tInStd) {
        // Only the printed time changes to hours; both ranges were calculated before with days.
        // The test keeps an undefined time undefined.
        if (notBad(t)) t *= 24;
        einheit = "h";
    }
    repWertZeile(repTxt("Reichweite zum Zeitpunkt"), "t", "=", t, einheit);
    const double q = QUmrechnen(Q);
    repWertZeile(repTxt("Wasserandrang"), sym, "=", q, QEinheitStr());
    repStdFormat();
    repTextZeile(ZuschlagText(r.RwTMitQ));
    Pages().NewLine();
    repWertZeile(repTxt("tolerierte Restabsenkung am Trichterrand"), "sR", "=", r.sRest, "m");
    repWertZeile(repTxt("daraus resultierende Reichweite"), "R sR", "=", r.RwTsR, "m");
    Pages().NewLine();
    repWertZeile(repTxt("Restzufluß am Trichterrand"), "qR", "=", r.qRest, "%");
    repWertZeile(repTxt("daraus resultierende Reichweite"), "R qR", "=", r.RwTqR, "m");
}

// The stored lead time only decides whether the paragraph appears; the printed value is calculated
// again from the chosen flow. Two drawdowns are kept apart: s is the depth the calculation needs,
// sDruck the figure shown in the report.
void DruckeVorlaufzeit(std::uint8_t Quelle)
{
    if (!Prj.Opt.Drucke[6]) return;
    const TBauGr& B = Prj.BauGr;
    const TGwL& G = Prj.GwL;
    double s, sDruck, Q, tV;
    bool mitQ;
    if (Quelle == 1) {
        if (istBad(GrfVrlZ.VorlZeit) || !DpLst) return;
        s = DpLst->AbsBem;
        sDruck = Prj.Opt.mitNN ? (notBad(s) ? Prj.FilterNN(s) : cUndef) : s;
        // Without a design flow or a design surcharge the flow without surcharges is the one. The
        // graphic's record is left as it is: printing changes nothing of the project.
        mitQ = GrfVrlZ.VrlZMitQ || istBad(DpLst->QBem) || DpLst->ohneZuschlaege();
        Q = mitQ ? DpLst->QBem0 : DpLst->PlusZuschlag(DpLst->QBem0);
        tV = ZeitBisAbsenkung(G.GwT, Q, G.p, s, G.get_kd(), BrLst ? BrLst->mEff : cUndef, DpLst->AReBem);
    }
    else {
        if (istBad(B.VorlZeit)) return;
        s = B.hAbs;
        // If the target is stored as a level, the drawdown is its distance from the resting water
        // table: TSp = 42 and hAbs = 36 give s = 6, while 36 is what gets printed.
        if (Prj.Opt.mitNN && HoehenInNN && notBad2(G.TSp, B.hAbs)) s = G.TSp - B.hAbs;
        sDruck = Prj.Opt.mitNN ? B.hAbs : s;
        mitQ = B.VrlZMitQ;
        Q = mitQ ? B.Q : B.QPlus;
        tV = ZeitBisAbsenkung(G.GwT, Q, G.p, s, G.get_kd(), G.mEff, B.ErsR);
    }

    repPlatzFuer(3);
    repStdSpalten();
    const double q = QUmrechnen(Q);
    repWertZeile(repTxt("Wasserandrang"), QSymbolStr(mitQ), "=", q, QEinheitStr());
    repStdFormat();
    repTextZeile(ZuschlagText(mitQ));
    repWertZeile(repTxt(G.istUngesp() ? "Mittleres Absenkziel" : "Entspannungstiefe"), "s", "=", sDruck, "m");
    repSetNk(3);
    repWertZeile(repTxt("Vorlaufzeit"), "tV", "=", tV, "d");
    repStdFormat();
}

// Runs Bericht, frees the pages in either case and returns whether it got through without a
// std::exception. After a failure it also brings levels and number format back and shows the
// reason.
bool repAusfuehren(const std::function<void()>& Bericht)
{
    bool ok = true;
    std::string grund;
    try {
        Bericht();
    }
    catch (const std::exception& e) {
        ok = false;
        // Copied, because the exception object is gone once the handler ends and the message is
        // shown later.
        grund = e.what();
    }
    RepPages.reset();
    if (!ok) {
        // Counts on the levels being heights when a report with heights breaks off. A TInTiefen
        // that was alive has already restored them while the exception passed through, so one
        // conversion back to depths is enough.
        if (Prj.Opt.mitNN) PrjAusNN();
        repStdFormat();
        Prompt().Error("Der Bericht konnte nicht erstellt werden.\n" + grund);
    }
    return ok;
}
