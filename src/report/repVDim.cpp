/*
 * Prints the dimensioning reports for wells and for slots, each in a short and a long form, and
 * holds the blocks they are composed of. A long report first runs its contents function, prints
 * the table of contents and then prints the chapters, so both sequences have to follow the same
 * switches in Prj.Opt.Drucke and the same project conditions. The blocks read the shared project
 * data in Prj and write to the open RepPages, which must exist before the first row. Several
 * blocks take a flag that suits them to the graphic reports, some of them then reading the drawn
 * list BrLst.
 */
#include "repVDim.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnMathe.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"
#include "hgTools.h"
#include "lexBasis.h"
#include "rep0.h"
#include "rep1.h"
#include "repMain.h"

#include <cmath>
#include <stdexcept>

namespace {

// Throws std::logic_error while no report is open instead of dereferencing a null pointer, so the
// document has to be begun before any block here asks for its pages.
TGdiPages& Pages()
{
    if (!RepPages) throw std::logic_error("Es ist kein Bericht geöffnet.");
    return *RepPages;
}

void NeueZeile()
{
    Pages().NewLine();
}

// " (" + text + ")".
std::string Klammer(std::string_view t)
{
    return " (" + repTxt(t) + ")";
}

// A flow value row: per hour (standard format) or per second (format 3 / 6).
void QZeile(std::string_view text, std::string_view sym, double Q)
{
    // The value is converted before the row is printed, and the standard format is restored after
    // it, so that later rows do not depend on how the flow was formatted.
    const double q = QUmrechnen(Q);
    repWertZeile(repTxt(text), sym, "=", q, QEinheitStr());
    repStdFormat();
}

// "Die Absenkung erfolgt mit" or "Die Entspannung erfolgt mit", a blank and the type name.
std::string AnlageText()
{
    std::string t = repTxt(Prj.GwL.istUngesp() ? "Die Absenkung erfolgt mit" : "Die Entspannung erfolgt mit");
    // The ending "n" is added after translation to form the German dative plural, "Spülfilter"
    // becoming "Spülfiltern"; types 1 and 2 go without it. A type outside 1 to 4 leaves the
    // sentence without a name.
    const int BrT = Prj.Opt.BrT;
    if (BrT == 1 || BrT == 2)
        t += " " + repTxt(BrTNameOf(BrT));
    else if (BrT == 3)
        t += " " + repTxt("Spülfilter") + "n";
    else if (BrT == 4)
        t += " " + repTxt(BrTNameOf(BrT)) + "n";
    return t;
}

// The bold count row of the installation.
void AnzahlZeile(std::string_view text, double n)
{
    // Format and bold type are report state that outlives the row, so both are set before it and
    // taken back after it; otherwise the following lengths would print without decimals.
    repSetFormat(3, 0);
    repFett();
    repWertZeile(text, "n", "=", n, "Stück");
    repNormal();
    repStdFormat();
}

// The bracket tells the reader that the spacing was entered and not calculated; callers pass the
// matching info flag.
std::string AbstandText(bool eingegeben)
{
    std::string t = repTxt("Mittlerer Brunnenabstand");
    if (eingegeben) t += Klammer("Eingabe");
    return t;
}

// A long report's document with its title (page), then the table of contents.
void LangBeginn(void (*Inhalt)())
{
    repBeginDoc(true);
    Pages().Caption = repPrjFN();
    BerichtKopf();
    // The contents and the counters are shared state, so what an earlier report left behind has to
    // go before Inhalt() registers the chapters of this one.
    RepInhalt.clear();
    RepKapNr = 0;
    RepUKapNr = 0;
    RepZuschlagKapNr.clear();
    Inhalt();
    // The contents pass has advanced the counters, so they return to zero and the printed chapters
    // get the numbers listed in the contents. RepZuschlagKapNr is deliberately not cleared again
    // here, as InhaltTiefBrVDim may just have stored a number in it.
    RepKapNr = 0;
    RepUKapNr = 0;
    repInhaltsverzeichnis();
    NeueZeile();
}

// Sub-chapters "Allgemeines" (with notes), "Berechnungsverfahren" (print texts) and
// "Höhensystem".
void Grundlagen(const std::string& Abschnitt)
{
    repKapitel("Berechnungsgrundlagen");
    // The same test decides the entry in InhaltGrundlagenHydro. If the two differed, the
    // sub-chapters after it would carry other numbers than the contents show.
    if (repHatNotizen()) {
        repUnterkapitel("Allgemeines");
        repTextZeilen(Prj.Notizen);
        if (repPlatzFuer(7)) NeueZeile();
    }
    repUnterkapitel("Berechnungsverfahren");
    repTextZeilen(DruckText(Abschnitt));
    repPlatzFuer(4);
    repUnterkapitel("Höhensystem");
    DruckeHoehensystem();
    NeueZeile();
}

// Opens a short report: title and height system, with neither title sheet nor table of contents.
// The caller goes on with its own headings and has to close the document with repEndDoc.
void KurzBeginn()
{
    repBeginDoc(true);
    Pages().Caption = repPrjFN();
    repStdSpalten();
    repDruckeTitel(0);
    repUeberschrift(repTxt("Vorbemerkung"));
    DruckeHoehensystem();
    NeueZeile();
}

// Switch [2]: Davidenkoff's inflow, a chapter or a sub-chapter.
void Davidenkoff(bool alsKapitel)
{
    // The contents functions test the same switch. The well report prints this as a sub-chapter of
    // the inflow chapter, the slot report as a chapter of its own, and their contents register it
    // at the same level.
    if (!Prj.Opt.Drucke[2]) return;
    NeueZeile();
    if (alsKapitel)
        repKapitel("Wasserandrang nach Davidenkoff");
    else
        repUnterkapitel("Wasserandrang nach Davidenkoff");
    DruckeDavidenkoff();
}

// Switch [3]: the chapter of the drawdown at distance x.
void AbsenkungInX()
{
    // Returns before the blank line, so a report with this switch off shows no trace of the
    // chapter; both contents functions test the same switch.
    if (!Prj.Opt.Drucke[3]) return;
    NeueZeile();
    repKapitel(repTxtAbsX());
    DruckeAbsenkungInX();
}

} // namespace

// The title page at the start of a long report, else the report title.
void BerichtKopf()
{
    if (Cfg.Druck.mitTitelBlatt) {
        // LangBeginn has already begun a document; for a title sheet it is begun again, this time
        // without the page header.
        repBeginDocOhneKopf();
        DruckeTitelblatt(true);
        // The report proper begins on a page of its own, with header and footer.
        Pages().NewPage();
        // Set after the page change, so that the title sheet itself keeps neither header nor
        // footer.
        repKopfFuss(Prj.FN, Prj.getPrjInfo(), false);
    }
    else
        repDruckeTitel(0);
}

// The first entries of both tables of contents: the basics and the hydrogeology.
void InhaltGrundlagenHydro()
{
    repNeuesKapitel("Berechnungsgrundlagen");
    if (repHatNotizen()) repNeuesUnterkapitel("Allgemeines");
    repNeuesUnterkapitel("Berechnungsverfahren");
    repNeuesUnterkapitel("Höhensystem");
    repNeuesKapitel("Hydrogeologische Verhältnisse");
    if (HatSchichten(Prj.GwL.kd) || HatSchichten(Prj.GwL.ku)) repNeuesUnterkapitel("Angaben zu den k-Werten");
}

// Contents and body both take the heading from here, so the two wordings cannot drift apart:
// "Absenkanlage" for an unconfined aquifer, "Brunnenanlage" otherwise.
std::string AnlageKapitel()
{
    return Prj.GwL.istUngesp() ? "Absenkanlage" : "Brunnenanlage";
}

// A section that cannot be read gives an empty vector and no error, so a caller that sets
// something around the text has to test for empty first.
std::vector<std::string> DruckText(const std::string& Abschnitt)
{
    TLineList l;
    std::vector<std::string> r;
    if (!LeseDruckText(Abschnitt, l)) return r;
    for (int i = 0; i < l.Count(); ++i)
        r.push_back(l[i]);
    return r;
}

// Rounds both heights before subtracting, so the reserve agrees with the two heights as printed to
// two decimals: 4.126 and 2.874 give 4.13 - 2.87 = 1.26, not 1.25. A negative result means the
// filter is too short, and an undefined height makes the reserve undefined.
double ReserveFilterstrecke(double hStrVhd, double hStrErf)
{
    if (istBad(hStrVhd) || istBad(hStrErf)) return cUndef;
    return RoundToDec(hStrVhd, 2) - RoundToDec(hStrErf, 2);
}

// ---------------------------------------------------------------------------------------------
// Wells
// ---------------------------------------------------------------------------------------------

void DruckeTiefBrKurz()
{
    KurzBeginn();
    repUeberschrift(repTxt("Grundwasserleiter"));
    DruckeSpiegelflaeche(Prj.GwL);
    // Type 5 is the layered aquifer. It gets the table of its layers in place of the k values, and
    // further down its inflow is likewise listed layer by layer.
    if (Prj.GwL.GwT == 5) {
        NeueZeile();
        DruckeSchichtTabelle(Prj.GwL);
    }
    else
        DruckeKWerte(Prj.GwL, false);
    NeueZeile();
    repUeberschrift(repTxt("Baugrube"));
    DruckeBaugrubenMasse();
    NeueZeile();
    DruckeZuschlaegeKurz();
    repPlatzFuer(7);
    repUeberschrift(repTxt("Bestimmung des Wasserandrangs"));
    if (Prj.GwL.GwT == 5)
        DruckeWasserandrangSchichten();
    else
        DruckeWasserandrang();
    NeueZeile();
    repPlatzFuer(5);
    repUeberschrift(repTxt("Einzelbrunnennachweis"));
    DruckeEinzelbrunnenKurz();
    repEndDoc();
}

// The chapters have to keep the order and the conditions of InhaltTiefBrVDim, which has already
// listed them by the time the first one is printed. A chapter added, moved or made conditional
// here needs the same change there.
void DruckeTiefBrLang()
{
    const auto& D = Prj.Opt.Drucke;
    LangBeginn(InhaltTiefBrVDim);
    Grundlagen("tbGrundlagenVDim");

    repPlatzFuer(5);
    repKapitel("Hydrogeologische Verhältnisse");
    repStdSpalten();
    // Has to follow repKapitel, since it is handed the number of the chapter now open.
    DruckeGwL(RepKapNr, Prj.GwL);
    DruckeVertikalSchnitt(0);
    if (repPlatzFuer(6) && !D[5]) NeueZeile();

    repKapitel(AnlageKapitel());
    DruckeBrunnenanlage(false);
    NeueZeile();

    repPlatzFuer(5);
    repKapitel("Wasserandrang nach Dupuit/Thiem");
    DruckeBaugrubenMasse();
    NeueZeile();
    // The contents function uses the same test, and stores the number of this sub-chapter for
    // later reference.
    if (Prj.BauGr.ZuschlagVhd()) {
        repPlatzFuer(5);
        repUnterkapitel("Zuschläge zum Wasserandrang");
        DruckeZuschlaege(false);
        NeueZeile();
    }
    repPlatzFuer(7);
    repUnterkapitel("Bestimmung des Wasserandrangs");
    if (Prj.GwL.GwT == 5)
        DruckeWasserandrangSchichten();
    else
        DruckeWasserandrang();
    repPlatzFuer(5);
    // Passed false because it belongs under the inflow chapter opened above, as the contents list
    // it.
    Davidenkoff(false);

    if (repPlatzFuer(5)) NeueZeile();
    repKapitel("Einzelbrunnennachweis");
    DruckeEinzelbrunnenLang();
    AbsenkungInX();
    if (D[0]) {
        repPlatzFuer(4);
        NeueZeile();
        repKapitel("Gesamtwassermenge");
        DruckeFoerdermengen(0);
    }
    repStdSpalten();
    // One chapter serves both studies, so either switch opens it, and each switch then adds its
    // own sub-chapter.
    if (D[6] || D[7]) {
        if (repPlatzFuer(8)) NeueZeile();
        repKapitel("Raumzeitliche Untersuchungen");
        if (D[6]) {
            repUnterkapitel("Vorlaufzeit");
            DruckeVorlaufzeit(0);
        }
        if (D[7]) {
            // Separates the two studies; with the lead time switched off, the second one follows
            // the chapter heading directly.
            if (D[6]) NeueZeile();
            repPlatzFuer(6);
            repUnterkapitel("Zeitabhängige Reichweite");
            DruckeRwZeit(0);
        }
    }
    repEndDoc();
}

// Registers the entries without printing the chapters. LangBeginn calls it after zeroing the
// counters, and DruckeTiefBrLang must then print chapters in this same order.
void InhaltTiefBrVDim()
{
    const auto& D = Prj.Opt.Drucke;
    InhaltGrundlagenHydro();
    repNeuesKapitel(AnlageKapitel());
    repNeuesKapitel("Wasserandrang nach Dupuit/Thiem");
    if (Prj.BauGr.ZuschlagVhd()) {
        repNeuesUnterkapitel("Zuschläge zum Wasserandrang");
        // Has to come straight after the entry is registered, while both counters still stand on
        // this sub-chapter; the next entry moves them on.
        RepZuschlagKapNr = repKapNrStr(RepKapNr, RepUKapNr);
    }
    repNeuesUnterkapitel("Bestimmung des Wasserandrangs");
    if (D[2]) repNeuesUnterkapitel("Wasserandrang nach Davidenkoff");
    repNeuesKapitel("Einzelbrunnennachweis");
    if (D[3]) repNeuesKapitel(repTxtAbsX());
    if (D[0]) repNeuesKapitel("Gesamtwassermenge");
    if (D[6] || D[7]) {
        repNeuesKapitel("Raumzeitliche Untersuchungen");
        if (D[6]) repNeuesUnterkapitel("Vorlaufzeit");
        if (D[7]) repNeuesUnterkapitel("Zeitabhängige Reichweite");
    }
}

void DruckeBrunnenanlage(bool ausGrafik)
{
    const TBrAnl& A = Prj.BrAnl;
    repPlatzFuer(3);
    repStdSpalten();
    AnzahlZeile(AnlageText(), ausGrafik ? (BrLst ? BrLst->BrZ : 0) : A.BrZ);
    DruckeBrunnenTiefe(ausGrafik ? 1 : 0);
    repWertZeile(repTxt("Wirksamer Brunnendurchmesser"), "dWir", "=", A.dBrWi, "m");
    if (Prj.istVLanz() && notBad(A.FilLen)) repWertZeile(repTxt("Filterlänge"), "Fl", "=", A.FilLen, "m");
    if (ausGrafik)
        repWertZeile(repTxt("Mittlerer Brunnenabstand"), "dB", "=", BrLst ? BrLst->BrAbst : cUndef, "m");
    else
        repWertZeile(AbstandText(A.getInfo(TBrAnl::infoBrAbst)), "2·b", "=", A.BrAbst, "m");
    // Type 2 works with an underpressure. A defined value other than zero brings the block with
    // the air volumes, while zero or undefined leaves a single row for pU.
    if (A.BrT == 2) {
        if (notBad(A.pu) && A.pu != 0) {
            NeueZeile();
            DruckeVakuumLuft();
        }
        else
            repWertZeile(repTxt("Unterdruck"), "pU", "=", A.pu, "bar");
    }
}

void DruckeVakuumLuft()
{
    const TBrAnl& A = Prj.BrAnl;
    repWertZeile(repTxt("angestrebter Unterdruck"), "pU", "=", A.pu, "bar");
    repWertZeile(repTxt("dafür erforderliches Pumpvolumen Luft (Gesamt)"), "QL", "=", A.QLuft, "m³/h");
    repWertZeile(repTxt("Luftbedarf: pro Brunnen"), "qL", "=", A.qLuft1, "m³/h");
}

// The short report has no section for the installation, so this block prints the installation's
// data first and then the same proof that the long report uses.
void DruckeEinzelbrunnenKurz()
{
    const TBrAnl& A = Prj.BrAnl;
    AnzahlZeile(AnlageText(), A.BrZ);
    NeueZeile();
    if (Prj.Opt.mitNN)
        repWertZeile(repTxt("Brunnenunterkante"), "H", "=", A.hTa, RepNiveauEinheit);
    else
        repWertZeile(repTxt("Brunneneintauchtiefe"), "H", "=", A.hTa, "m");
    DruckeVollkommen(0);
    repWertZeile(repTxt("Bohrlochdurchmesser"), "dB", "=", A.dBr, "m");
    repWertZeile(repTxt("Filterdurchmesser"), "dF", "=", A.dFil, "m");
    repWertZeile(repTxt("Wirksamer Brunnendurchmesser"), "dWirk", "=", A.dBrWi, "m");
    if (Prj.istVLanz() && notBad(A.FilLen)) repWertZeile(repTxt("Filterlänge"), "Fl", "=", A.FilLen, "m");
    repWertZeile(AbstandText(A.getInfo(TBrAnl::infoBrAbst)), "2·b", "=", A.BrAbst, "m");
    if (A.BrT == 2) {
        if (notBad(A.pu) && A.pu > 0)
            DruckeVakuumLuft();
        else
            repWertZeile(repTxt("Unterdruck"), "pU", "=", A.pu, "bar");
    }
    NeueZeile();
    repPlatzFuer(5);
    DruckeEinzelbrunnenNachweis();
}

void DruckeEinzelbrunnenLang()
{
    // Prints the count without decimals. The other installation data are left out here because the
    // long report has shown them in the chapter of the installation.
    repSetFormat(3, 0);
    repWertZeile(repTxt("Brunnenzahl"), "n", "=", Prj.BrAnl.BrZ, "Stück");
    repStdFormat();
    DruckeEinzelbrunnenNachweis();
}

// Shared by the short and the long report. Required values come first, then the local drawdown
// cone, the available values and at the end the reserves in bold, so that a reader can follow the
// subtraction from top to bottom.
void DruckeEinzelbrunnenNachweis()
{
    const TBrAnl& A = Prj.BrAnl;
    repPlatzFuer(2);
    repZeile(repTxt("Erforderliches Fassungsvermögen"), "q erf.", "=", QWertStr(A.qErf), QEinheitStr());
    repWertZeile(repTxt("Erforderliche Filterstrecke"), "h' erf.", "=", A.hStrErf, "m");
    NeueZeile();
    repWertZeile(repTxt("Höhe des lokalen Absenktrichters"), "sEB", "=", A.seb, "m");
    // The available filter length is derived from these three values. If one is undefined, a dash
    // is printed whatever hStrVhd holds, and the row of the available capacity is left out.
    if (notBad3(A.hTa, Prj.BauGr.hAbs, A.seb)) {
        repWertZeile(repTxt("Vorhandene Filterstrecke (H-s-sEB)"), "h' vhd.", "=", A.hStrVhd, "m");
        repPlatzFuer(2);
        repZeile(repTxt("Vorhandenes Fassungsvermögen"), "q vhd.", "=", QWertStr(A.qVhd), QEinheitStr());
    }
    else
        repZeile(repTxt("Vorhandene Filterstrecke (H-s-sEB)"), "h' vhd.", "=", "-", "m");
    if (repPlatzFuer(4)) NeueZeile();
    repFett();
    repWertZeile(repTxt("Reserve Filterstrecke"), "Rs", "=", ReserveFilterstrecke(A.hStrVhd, A.hStrErf), "m");
    repZeile(repTxt("Reserve Fassungsvermögen"), "Rq", "=", QWertStr(A.qSich), QEinheitStr());
    repNormal();
}

void DruckeWasserandrang()
{
    const TBauGr& B = Prj.BauGr;
    repWertZeile(repRwText(B.RwArt, 0), "R", "=", B.Rw, "m");
    if (B.mitWeber) repWertZeile(repTxt("Reichweite nach Weber berechnet"), "RWb", "=", B.RwWb, "m");
    // With an entered Q the reaches above are still shown, but the radius check and the surcharges
    // no longer apply, so the function ends after the short block.
    if (B.getInfo(TBauGr::infoQEing)) {
        NeueZeile();
        DruckeQEingabe();
        return;
    }
    const double R = B.GetRw();
    if (notBad2(R, B.ErsR)) {
        // L is ln(R / ARe), where ErsR is the equivalent radius. R = 100 and ErsR = 50 give 0.69:
        // below 1, so the value is printed, along with the Weyrauch sentence if mitWeyrauch is
        // set. R = 40 gives -0.22, which also prints the note that the reach is smaller than the
        // radius.
        const double L = LnQuot(R, B.ErsR);
        if (notBad(L) && L < 1) repZeile(repTxt("ln(R / ARe)"), "", "=", FloatToStrDec(L, 2), "");
        if (notBad(L) && L <= 0) {
            DruckeHinweisRkleinerARe();
            NeueZeile();
        }
        if (B.mitWeyrauch && notBad(L) && L < 1)
            repTextZeile(repTxt("Der Wasserandrang wird nach Weyrauch berechnet."));
    }
    repFett();
    if (B.ZuschlagVhd()) {
        QZeile("Wasserandrang ohne Zuschläge", "Q", B.Q);
        QZeile("Wasserandrang mit Zuschlägen", "Q⁺", B.QPlus);
        repNormal();
    }
    else {
        QZeile("Wasserandrang", "Q", B.Q);
        // Bold type ends before the sentence, so that just the flow row stands out.
        repNormal();
        repTextZeile(repTxt("Zuschläge zum Wasserandrang wurden nicht festgelegt."));
    }
    repNormal();
    repStdFormat();
}

// Takes the place of the calculated flow rows. Q is shown alone, without a Q⁺ row, in line with
// the sentence that surcharges are ignored.
void DruckeQEingabe()
{
    repTextZeile(repTxt("Q wurde eingegeben, Zuschläge werden ignoriert."));
    repFett();
    repZeile(repTxt("Wasserandrang"), "Q", "=", QWertStr(Prj.BauGr.Q), QEinheitStr());
    repStdFormat();
    repNormal();
}

// Both header rows need the same number of cells, so the surcharge column is added to the two
// vectors together. The caller lays out the columns beforehand and clears the headers after its
// last row.
void DruckeQSchKopf(bool mitZuschlag)
{
    std::vector<std::string> fett = {repTxt("Schicht"), repTxt("Reichweite"), repTxt("Typ"), "Q"};
    std::vector<std::string> einheit = {"", "   m", "", "   " + QEinheitStr()};
    if (mitZuschlag) {
        fett.push_back("Q⁺");
        einheit.push_back(QEinheitStr());
    }
    Pages().AddColumnHeaders(fett, true);
    Pages().AddColumnHeaders(einheit, false);
}

void DruckeWasserandrangSchichten()
{
    TBauGr B = Prj.BauGr;
    const TBSch& ku = Prj.GwL.ku;
    repSpalten(5, 2, false);
    const bool mitZ = B.ZuschlagVhd();
    DruckeQSchKopf(mitZ);
    // Stops at the shorter of the two arrays. RwSchArr is read with the same index, so it has to
    // hold an entry for each layer that has a flow.
    for (std::size_t i = 0; i < ku.BSchArr.size() && i < B.QSchArr.size(); ++i) {
        const TBSchPrim& s = ku.BSchArr[i];
        // The first layer with an undefined m ends the table, even if entries after it are filled.
        if (istBad(s.m)) break;
        const double Rw = B.RwSchArr[i];
        const std::string rw = istBad(Rw) ? "-" : FloatToStrLike("####.##", Rw);
        const double Q = B.QSchArr[i];
        const std::string q = istBad(Q) ? " -" : QWertStr(Q);
        if (mitZ) {
            // PlusZuschlag runs on a fresh copy per layer, so nothing it may change reaches the
            // project or the next row.
            TBauGr Kopie = Prj.BauGr;
            repZeile(std::to_string(i + 1), rw, GwTKurzNameOf(s.GwT), q,
                     QWertStr(Kopie.PlusZuschlag(Q, Prj.Opt.BrT)));
        }
        else
            repZeile(std::to_string(i + 1), rw, GwTKurzNameOf(s.GwT), q, "");
    }
    Pages().ClearColumnHeaders();
    Pages().NewHalfLine();
    repFett();
    // Both totals are the stored results of the calculation and are not summed from the rounded
    // values in the table.
    repZeile("", "", repTxt("Summe"), QWertStr(B.QSchGes), mitZ ? QWertStr(B.QPlus) : "");
    repNormal();
    repStdFormat();
    repStdSpalten();
    NeueZeile();
    if (B.mitWeber)
        repTextZeile(repTxt("Reichweiten werden nach Sichardt berechnet und nach Weber korrigiert."));
    // Same check as in DruckeWasserandrang, reduced to the note: it appears when the logarithm is
    // zero or negative, that is when R does not exceed ErsR.
    const double R = B.GetRw();
    if (notBad2(R, B.ErsR)) {
        const double L = LnQuot(R, B.ErsR);
        if (notBad(L) && L <= 0) {
            DruckeHinweisRkleinerARe();
            NeueZeile();
        }
    }
    repWertZeile(repTxt("Reichweite mit k-Mittel"), "Rkm", "=", B.Rw, "m");
    // Comparison value calculated with the mean k, printed under the sum of the layers. The label
    // changes with the surcharges, while the value is QSchMw in both cases.
    QZeile(mitZ ? "Q⁺ mit k-Mittel" : "Q mit k-Mittel", "Qkm", B.QSchMw);
}

void DruckeZuschlaegeKurz()
{
    const TBauGr& B = Prj.BauGr;
    if (!B.ZuschlagVhd()) return;
    repUeberschrift(repTxt("Zuschläge zum Wasserandrang"));
    int Nr = 0;
    // Undefined surcharges leave before the counter is raised, so the Z numbers stay without gaps:
    // if just waters and sheet piles are defined, they become Z1 and Z2. The text is taken by
    // value because the bracket is appended to it.
    auto zeile = [&](std::string text, bool pauschal, double v) {
        if (istBad(v)) return;
        if (pauschal) text += Klammer("pauschal");
        repWertZeile(text, "Z" + std::to_string(++Nr), "=", v, "%");
    };
    zeile(repTxt("Leerpumpen des Absenktrichters"), false, B.zuLeP);
    zeile(repTxt("Unvollkommene Brunnen"), Prj.BrAnl.getInfo(TBrAnl::infoUnvkEingabe), B.zuUnvk);
    zeile(repTxt("Offene Gewässer in Absenknähe"), B.getInfo(TBauGr::infoZuOGew), B.zuOGew);
    zeile(repTxt("Reduktion durch Spundwände"), B.getInfo(TBauGr::infoZuSpW), B.zuSpW);
    // Continues the numbering of the rows above, since the counter is shared with the lambda.
    if (B.vakZuVhd(Prj.Opt.BrT)) DruckeVakuumZuschlag(++Nr);
    NeueZeile();
}

void DruckeZuschlaege(bool ausGrafik)
{
    const TBauGr& B = Prj.BauGr;
    repPlatzFuer(2);
    repStdSpalten();
    int Nr = 0;
    if (notBad(B.zuLeP))
        repWertZeile(repTxt("Leerpumpen des Absenktrichters"), "Z" + std::to_string(++Nr), "=", B.zuLeP, "%");
    if (notBad(B.zuUnvk)) {
        std::string t = repTxt("Unvollkommene Brunnen");
        const TBrAnl& A = Prj.BrAnl;
        // The first flag that is set names the method by which the surcharge was found, so the
        // order of the tests matters if several are set; with none set the row has no bracket.
        const char* art = nullptr;
        if (A.getInfo(TBrAnl::infoUnvkForchheimer))
            art = "Forchheimer";
        else if (A.getInfo(TBrAnl::infoUnvkBreitenoeder))
            art = "Breitenöder";
        else if (A.getInfo(TBrAnl::infoUnvkFaustformel))
            art = "Faustformel";
        else if (A.getInfo(TBrAnl::infoUnvkEingabe))
            art = "pauschal";
        if (art) t += Klammer(art);
        // A graphic report prints the row for any installation, the dimensioning report just for
        // deep-well types. The counter is raised inside the branches, so a row left out uses up no
        // Z number.
        if (ausGrafik)
            repWertZeile(t, "Z" + std::to_string(++Nr), "=", B.zuUnvk, "%");
        else if (istTiefBrTyp(Prj.Opt.BrT)) {
            repPlatzFuer(2);
            repWertZeile(t, "Z" + std::to_string(++Nr), "=", B.zuUnvk, "%");
        }
    }
    if (notBad(B.zuOGew)) {
        repPlatzFuer(4);
        DruckeGewaesserZuschlag(++Nr);
    }
    if (notBad(B.zuSpW)) {
        repPlatzFuer(2);
        DruckeSpundwandZuschlag(++Nr);
    }
    if (B.vakZuVhd(Prj.Opt.BrT)) DruckeVakuumZuschlag(++Nr);
}

// The caller supplies the running number, because this row closes both the short and the long list
// of surcharges. Kinds other than 1 and 3 print the title without a bracket.
void DruckeVakuumZuschlag(int Nr)
{
    const TBauGr& B = Prj.BauGr;
    std::string t = repTxt("Vakuumzuschlag") + " ";
    if (B.zuVakArt == 1)
        t += "(Kovacs)";
    else if (B.zuVakArt == 3)
        t += "(" + repTxt("pauschal") + ")";
    repWertZeile(t, "Z" + std::to_string(Nr), "=", B.zuVak, "%");
}

void DruckeGewaesserZuschlag(int Nr)
{
    const TBauGr& B = Prj.BauGr;
    const bool pauschal = B.getInfo(TBauGr::infoZuOGew);
    std::string t = repTxt("Offene Gewässer in Absenknähe");
    if (pauschal) t += Klammer("pauschal");
    repWertZeile(t, "Z" + std::to_string(Nr), "=", B.zuOGew, "%");
    // A flat-rate surcharge was not derived from a distance, so the detail rows would explain
    // nothing; they are also left out when no factor is defined.
    if (pauschal || istBad(B.cGrGew)) return;
    // The factor doubles as a case marker: 1 means water parallel to the pit, 2 a local body of
    // water, and these print the distance alone. Another value, say 1.5, is printed as the factor
    // c below the distance.
    if (B.cGrGew == 1)
        repWertZeile(" - " + repTxt("parallel zur Grube im Abstand"), "e", "=", B.dGrGew, "m");
    else if (B.cGrGew == 2)
        repWertZeile(" - " + repTxt("lokales Gewässer im Abstand"), "e", "=", B.dGrGew, "m");
    else {
        repWertZeile(" - " + repTxt("Abstand Baugrube-Gewässer"), "e", "=", B.dGrGew, "m");
        repWertZeile(" - " + repTxt("Zuschlag berechnet mit dem Faktor"), "c", "=", B.cGrGew, "");
    }
}

void DruckeSpundwandZuschlag(int Nr)
{
    const TBauGr& B = Prj.BauGr;
    const bool pauschal = B.getInfo(TBauGr::infoZuSpW);
    std::string t = repTxt("Reduktion durch Spundwände");
    if (pauschal) t += Klammer("pauschal");
    repWertZeile(t, "Z" + std::to_string(Nr), "=", B.zuSpW, "%");
    if (pauschal) return;
    // The row shows a depth, but tSpW may be held as a height while the report runs. It is then
    // subtracted from TSp: 52.00 and 44.00 give 8.00 m. Otherwise tSpW already is the depth and is
    // printed as it stands.
    const double t0 = (HoehenInNN && Prj.Opt.mitNN) ? DiffDef(Prj.GwL.TSp, B.tSpW) : B.tSpW;
    repWertZeile(" - " + repTxt("Eintauchtiefe der Spundwand"), "t", "=", t0, "m");
}

// ---------------------------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------------------------

namespace {

// Changes the shared project for the length of the test and puts it back, so the two conversions
// have to stay paired, with no return between them. The state is saved first because the second
// conversion must depend on how the project was found, not on how the first one left it.
bool SchlitzeVollk()
{
    // The levels may hold heights while the report runs; the test takes depths.
    const bool nn = HoehenInNN;
    if (nn) PrjAusNN();
    const bool r = Prj.SiAnl.istVollk(Prj.GwL.TSt);
    if (nn) PrjInNN();
    return r;
}

} // namespace

void DruckeSiSchlKurz()
{
    KurzBeginn();
    repUeberschrift(repTxt("Grundwasserleiter"));
    DruckeSpiegelflaeche(Prj.GwL);
    // No k values are printed here for the layered aquifer, type 5.
    if (Prj.GwL.GwT != 5) DruckeKWerte(Prj.GwL, false);
    NeueZeile();
    repUeberschrift(repTxt("Baugrube"));
    DruckeBaugrubenMasse();
    NeueZeile();
    repPlatzFuer(7);
    repUeberschrift(repTxt(AnlageKapitel()));
    DruckeSchlitzanlage(false);
    // Modus 3 gives the surcharge a plain heading, as the short report has no numbered chapters.
    DruckeSiZuschlag(false, 3);
    if (repPlatzFuer(7)) NeueZeile();
    repUeberschrift(repTxt("Einzelschlitznachweis"));
    DruckeSiReichweite();
    DruckeEinzelschlitzNachweis();
    repEndDoc();
}

void DruckeSiSchlLang()
{
    const auto& D = Prj.Opt.Drucke;
    // LangBeginn takes a plain function without parameters; a lambda without captures converts to
    // one and fixes the mode at 2.
    LangBeginn([] { InhaltSiSchlVDim(2); });
    Grundlagen("siGrundlagen");

    repKapitel("Hydrogeologische Verhältnisse");
    if (Prj.Opt.mitNN) PrjInNN();
    DruckeGwL(RepKapNr, Prj.GwL);
    DruckeVertikalSchnitt(0);
    if (repPlatzFuer(5) && !D[5]) NeueZeile();

    repKapitel("Baugrube");
    DruckeBaugrubenMasse();
    NeueZeile();

    repPlatzFuer(7);
    repKapitel(AnlageKapitel());
    DruckeSchlitzanlage(false);
    // Modus 2 makes this a numbered sub-chapter of the installation chapter, as InhaltSiSchlVDim
    // lists it.
    DruckeSiZuschlag(false, 2);

    // Passed true because the slot report has no inflow chapter to hold it, so it stands as a
    // chapter of its own.
    Davidenkoff(true);
    if (repPlatzFuer(5)) NeueZeile();
    repKapitel("Einzelschlitznachweis");
    DruckeSiReichweite();
    DruckeEinzelschlitzNachweis();
    AbsenkungInX();
    if (D[0]) {
        if (repPlatzFuer(6)) NeueZeile();
        repKapitel("Gesamtwassermenge");
        DruckeFoerdermengen(0);
    }
    repEndDoc();
}

void InhaltSiSchlVDim(int Modus)
{
    const auto& D = Prj.Opt.Drucke;
    InhaltGrundlagenHydro();
    repNeuesKapitel("Baugrube");
    repNeuesKapitel(AnlageKapitel());
    // The same two conditions under which DruckeSiZuschlag prints its sub-chapter; entry and
    // sub-chapter have to appear or vanish together.
    if (notBad(Prj.BauGr.zuUnvk) && !SchlitzeVollk()) repNeuesUnterkapitel("Zuschläge zum Wasserandrang");
    // Listed for Modus 2 alone; with other modes the entry is missing even if the switch is set.
    if (Modus == 2 && D[2]) repNeuesKapitel("Wasserandrang nach Davidenkoff");
    repNeuesKapitel("Einzelschlitznachweis");
    if (D[3]) repNeuesKapitel(repTxtAbsX());
    if (D[0]) repNeuesKapitel("Gesamtwassermenge");
}

void DruckeSchlitzanlage(bool ausGrafik)
{
    const TSiAnl& S = Prj.SiAnl;
    const TGwL& G = Prj.GwL;
    // The drawn values are used if the plan really holds a list of slots. With another or no list
    // the cast gives null, and the block falls back to the values of the dimensioning, even for a
    // graphic report.
    const auto* L = ausGrafik ? dynamic_cast<const TSiBrLst*>(BrLst.get()) : nullptr;
    const bool grafik = L != nullptr;
    const bool vollk = grafik ? L->istVollK() : SchlitzeVollk();
    const double n = grafik ? L->Count() : S.SiZ;
    const double tMittel = grafik ? L->getTiefeMittel() : cUndef;
    double H = S.hTa;
    // The list gives a mean depth, which the height system turns into a level: TSp 50.00 and a
    // mean of 6.00 give 44.00. Without the height system the depth itself is printed.
    if (grafik) H = (Prj.Opt.mitNN && notBad2(G.TSp, tMittel)) ? G.TSp - tMittel : tMittel;
    const double B = grafik ? L->BrAbst : S.SiAbst;
    const std::uint8_t Zustr = grafik ? L->Zustr : S.Zustr;
    const double FaktZustr = grafik ? L->FaktZustr : S.FaktZustr;
    repStdSpalten();
    AnzahlZeile(AnlageText(), n);
    if (Prj.Opt.mitNN) {
        repWertZeile(repTxt("Unterkante Schlitze"), "H", "=", H, RepNiveauEinheit);
        double Hf = notBad2(G.OkG, S.hTa) ? G.OkG - S.hTa : cUndef;
        // The cutting depth counts from OkG, so the distance between OkG and TSp is added to the
        // mean depth: 6.00 + (53.00 - 50.00) = 9.00 m.
        if (grafik) Hf = notBad(tMittel) && notBad2(G.OkG, G.TSp) ? tMittel + (G.OkG - G.TSp) : cUndef;
        repWertZeile(repTxt("Mittlere Frästiefe"), "Hf", "=", Hf, "m");
    }
    else {
        repWertZeile(repTxt("Mittlere Eintauchtiefe"), "H", "=", H, "m");
        repWertZeile(repTxt("Mittlere Frästiefe"), "Hf", "=", notBad2(S.hTa, G.TSp) ? S.hTa + G.TSp : cUndef,
                     "m");
    }
    DruckeVollkommen(grafik ? 1 : 0);
    repWertZeile(repTxt("Schlitzbreite"), "b₁", "=", S.BrS, "m");
    std::string t = repTxt("Mittlerer Schlitzabstand");
    if (!grafik && S.getInfo(TSiAnl::infoSiAbst)) t += Klammer("Eingabe");
    repWertZeile(t, "B", "=", B, "m");
    // These rows rest on the one slot length of the dimensioning, so they are left out for drawn
    // slots. The total is count times length: 8 slots of 25 m give 200 m.
    if (!grafik) {
        repWertZeile(repTxt("Schlitzlänge"), "L1", "=", S.SiLen, "m");
        repWertZeile(repTxt("Gesamtlänge der Schlitze"), "Ln", "=",
                     notBad(S.SiLen) ? S.SiZ * S.SiLen : cUndef, "m");
    }
    repZeile(repTxt("Zuströmung erfolgt"), "", "", repTxt(Zustr == 1 ? "einseitig" : "zweiseitig"), "");
    bool abweichend = false;
    if (notBad(FaktZustr)) {
        // The factor is printed when it departs from the expected value. With full penetration or
        // aquifer type 1 that is 1 for one-sided and 2 for two-sided inflow, so 1.5 is reported in
        // either case. For type 2 with partial penetration 1 is expected, whatever the sides.
        if (vollk || G.GwT == 1)
            abweichend = (Zustr == 1 && FaktZustr != 1) || (Zustr == 2 && FaktZustr != 2);
        else if (G.GwT == 2)
            abweichend = FaktZustr != 1;
    }
    if (abweichend)
        repWertZeile(repTxt("Faktor für Zuströmung") + Klammer("Eingabe"), "", "=", FaktZustr, "");
}

// The surcharge concerns partially penetrating slots, so nothing is printed, not even the blank
// line, when it is undefined or the slots penetrate fully.
void DruckeSiZuschlag(bool ausGrafik, int Modus)
{
    const double z = Prj.BauGr.zuUnvk;
    if (istBad(z) || SchlitzeVollk()) return;
    NeueZeile();
    if (ausGrafik || Modus != 3)
        repUnterkapitel("Zuschlag zum Wasserandrang");
    else
        repUeberschrift(repTxt("Zuschlag zum Wasserandrang"));
    repWertZeile(repTxt("für unvollkommene Schlitze") + Klammer("pauschal"), "", "=", z, "%");
}

void DruckeSiReichweite()
{
    repWertZeile(repRwText(Prj.BauGr.RwArt, 0), "R", "=", Prj.BauGr.Rw, "m");
}

void DruckeEinzelschlitzNachweis()
{
    const TSiAnl& S = Prj.SiAnl;
    repWertZeile(repTxt("Wasserstand im Schlitz über T"), Prj.GwL.GwT == 1 ? "t₀" : "tₑ", "=", S.t0, "m");
    std::string q1 = "-";
    // An undefined or infinite flow keeps the dash set above, so no meaningless number reaches the
    // report.
    if (notBad(S.QProM) && std::isfinite(S.QProM)) {
        // QProM is held per second; QProMSec is only how the slot dialog shows it.
        q1 = Prj.Opt.qStd ? FloatToStrLike("##,####", ProStunde(S.QProM)) : FloatToStrE(S.QProM, 3);
    }
    repZeile(repTxt("Wasserandrang pro Meter, einseitiger Zufluss"), "Q1", "=", q1, QEinheitStr());
    repFett();
    repStdFormat();
    // Chapman for a free aquifer with partially penetrating slots (tested on depths).
    const bool chapman = Prj.GwL.GwT == 1 && !SchlitzeVollk();
    repZeile(repTxt(chapman ? "Wasserandrang nach Chapman" : "Wasserandrang"), "Q", "=", QWertStr(S.Q),
             QEinheitStr());
    repNormal();
    // The row with surcharges depends on a defined zuUnvk; without one Q stands alone.
    if (notBad(Prj.BauGr.zuUnvk)) {
        repFett();
        repZeile(repTxt("Wasserandrang mit Zuschlägen"), "Q⁺", "=", QWertStr(S.QPlus), QEinheitStr());
        repNormal();
    }
    // Zero means there is no seepage face to report, so the row needs a positive value; the
    // bracket marks a length that was entered.
    if (notBad(S.SiStr) && S.SiStr > 0) {
        std::string t = repTxt("Sickerstrecke nach Chapman");
        if (S.getInfo(TSiAnl::infoSiStr)) t += Klammer("Eingabe");
        repWertZeile(t, "Si", "=", S.SiStr, "m");
    }
    NeueZeile();
    repWertZeile(repTxt("Vorhandene Filterstrecke"), "h' vhd.", "=", S.hStrVhd, "m");
    repWertZeile(repTxt("Erforderliche Filterstrecke"), "h' erf.", "=", S.hStrErf, "m");
    repFett();
    // Uses the same rounding as the well report, so the bold reserve agrees with the two lengths
    // printed above it.
    repWertZeile(repTxt("Reserve Filterstrecke"), " Ss", "=", ReserveFilterstrecke(S.hStrVhd, S.hStrErf),
                 "m");
    repNormal();
}
