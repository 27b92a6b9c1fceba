/*
 * Writes the two full reports on the plan view, one for wells and one for slots. Each body starts
 * with Anfang, which opens the document and in Modus 2 first runs the matching Inhalt function to
 * list the chapters, then sets the chapter counters back for the printing. The body goes on
 * through the project data in Prj and the object lists of the graphic and closes with repEndDoc.
 * An Inhalt function and its body decide separately which chapters exist, so a chapter added,
 * moved or made conditional in one has to be changed in the other, or the numbers drift apart.
 */
#include "repGrafikBericht.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnMathe.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grDimRegeln.h"
#include "grObj.h"
#include "grZeichne.h"
#include "rep0.h"
#include "rep1.h"
#include "repBemessung.h"
#include "repBilder.h"
#include "repSchnittlinien.h"
#include "repTabellen.h"
#include "repVDim.h"

#include <cmath>
#include <stdexcept>

namespace {

TGdiPages& Pages()
{
    return repOffeneSeiten();
}

void NeueZeile()
{
    Pages().NewLine();
}

// " Tag = 3" at the map's day (whole days without decimals).
std::string TagZusatz()
{
    // The day is tested before formatting, so an undefined one gives " Tag = -" and not a number.
    const double t = Wk2DOpt.WkTag;
    std::string z = repDef(t) ? FloatToStrDec(t, 2) : std::string("-");
    if (repDef(t) && t == std::floor(t)) z = repOhneNullen(z);
    return " " + repTxt("Tag") + " = " + z;
}

// Empty unless the map is set to a point in time, so the headings that take it as an addition stay
// unchanged in the steady state.
std::string ZeitZusatz()
{
    return Wk2DOpt.istWkZeit() ? TagZusatz() : std::string();
}

// False for a missing list as well as for an empty one, so callers need no null check before they
// choose between table and hint.
bool BrunnenDa()
{
    return BrLst && BrLst->Count() > 0;
}

// Used by the contents and by the body, which keeps both to the same answer about the chapter of
// results at these points.
bool DimPunkteDa()
{
    return DpLst && DpLst->Count() > 0;
}

// The report ends early: after "Ein Lageplan wurde nicht erstellt.".
void OhneLageplan()
{
    // Closes the document itself. The caller has to return right after it and must not reach its
    // own repEndDoc.
    repUeberschrift(repTxt("Ein Lageplan wurde nicht erstellt."));
    repEndDoc();
}

// Ends with an open heading: the text under "Höhensystem" comes from DruckeHoehensystem, which
// Anfang calls next. PlatzNachNotizen chooses what follows the notes, a request for 7 lines or a
// blank line.
void Grundlagen(const char* Abschnitt, bool PlatzNachNotizen)
{
    repKapitel("Berechnungsgrundlagen");
    if (repHatNotizen()) {
        repUnterkapitel("Allgemeines");
        repTextZeilen(Prj.Notizen);
        if (PlatzNachNotizen)
            repPlatzFuer(7);
        else
            NeueZeile();
    }
    repUnterkapitel("Berechnungsverfahren");
    repTextZeilen(DruckText(Abschnitt));
    repPlatzFuer(4);
    repUnterkapitel("Höhensystem");
}

// The first pages of both graphic reports up to the height system.
void Anfang(int Modus, void (*Inhalt)(), const char* Abschnitt, bool PlatzNachNotizen)
{
    repBeginDoc(true);
    Pages().Caption = repPrjFN();
    // Contents and surcharge chapter number are globals and may still hold those of the report
    // printed before.
    RepInhalt.clear();
    RepZuschlagKapNr.clear();
    if (Modus == 2)
        BerichtKopf();
    else
        repDruckeTitel(0);
    RepKapNr = 0;
    RepUKapNr = 0;
    // Inhalt counts through the chapters while it fills the contents, so the counters go back to 0
    // before the first real chapter; otherwise printing would go on from the last number of the
    // list. RepZuschlagKapNr is left as Inhalt set it, so that pages before that chapter can
    // already refer to it.
    if (Modus == 2) {
        Inhalt();
        RepKapNr = 0;
        RepUKapNr = 0;
        repInhaltsverzeichnis();
        NeueZeile();
        Grundlagen(Abschnitt, PlatzNachNotizen);
    }
    else
        repUeberschrift(repTxt("Vorbemerkung"));
    DruckeHoehensystem();
    NeueZeile();
}

// Flow per hour or per second as the slot tables print it; "-" for an undefined flow.
std::string SchlitzQStr(double Q)
{
    if (!repDef(Q)) return "-";
    return Prj.Opt.qStd ? FloatToStrLike("####.##", ProStunde(Q)) : FloatToStrLike("##.######", Q);
}

// Undefined as soon as the flow or the surcharge is, so a slot without a result does not enter the
// sum with surcharge.
double MitZuschlag(double Q)
{
    return repDef(Q) && notBad(Prj.BauGr.zuUnvk) ? Q * ZuschlagFaktor(Prj.BauGr.zuUnvk) : cUndef;
}

// Gives nullptr when there is no list and when the list holds wells instead of slots. The
// functions below test for it before they use the list.
const TSiBrLst* SiLst()
{
    return dynamic_cast<const TSiBrLst*>(BrLst.get());
}

// A blank line before a slot of another group than the one before it.
void GruppenAbstand(const TSiLine& s, int i, std::int32_t& id)
{
    // The caller keeps id between the calls, starting with 0; the test of i spares the first slot
    // a blank line whatever its group is.
    if (i > 0 && s.Id != id) NeueZeile();
    id = s.Id;
}

// The slot list with slots; without any the text row that says so, and nullptr.
const TSiBrLst* SchlitzeOderHinweis()
{
    // After a non-null result the caller may rely on at least one entry; after nullptr the hint is
    // already printed and it just returns.
    const TSiBrLst* L = SiLst();
    if (L && L->Count() > 0) return L;
    repTextZeile(repTxt("Sickerschlitze wurden nicht erstellt."));
    return nullptr;
}

// Sums of the defined flows of the slots, without and with the surcharge.
struct TQSumme {
    double Q = 0, QPlus = 0;
    // The flags tell a sum of 0 from a sum without any defined flow. Flows of 2, undefined and 3
    // add up to 5 with mitQ set; if all are undefined, mitQ stays false and the table shows "-".
    bool mitQ = false, mitQPlus = false;
    void Add(double q, double qp)
    {
        if (repDef(q)) {
            Q += q;
            mitQ = true;
        }
        if (repDef(qp)) {
            QPlus += qp;
            mitQPlus = true;
        }
    }
};

// Anfang holds the cells to the left of the Q column and has to fill all of them, since the two
// sums are appended behind it. Without a surcharge the last cell stays empty; with one but no
// defined sum it is "-".
void SummenZeile(const TQSumme& s, bool mitZuschlag, std::vector<std::string> Anfang)
{
    repFett();
    Anfang.push_back(s.mitQ ? SchlitzQStr(s.Q) : "-");
    Anfang.push_back(mitZuschlag && s.mitQPlus ? SchlitzQStr(s.QPlus) : (mitZuschlag ? "-" : ""));
    Pages().DrawTextAcrossCols(Anfang);
    repNormal();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Wells
// ---------------------------------------------------------------------------------------------

void InhaltTiefBrGrafik()
{
    // Lists the chapters in the order in which DruckeTiefBrGrafik prints them. The D switches and
    // list checks here have to agree with the ones there, because the numbers are counted anew
    // during printing.
    const auto& D = Prj.Opt.Drucke;
    InhaltGrundlagenHydro();
    repNeuesKapitel(AnlageKapitel());
    repNeuesKapitel("Lageplan");
    repNeuesKapitel("Bemessungswassermenge und Entnahmemenge");
    repNeuesUnterkapitel("Zuschläge zum Wasserandrang");
    // Noted right after the subchapter is counted; one more repNeuesUnterkapitel in between would
    // make it the number of the next one.
    RepZuschlagKapNr = repKapNrStr(RepKapNr, RepUKapNr);
    repNeuesUnterkapitel("Dimensionierungspunkte");
    repNeuesUnterkapitel(repTxtFestlegungen());
    if (GrfState.AbsBerechenbar && DimPunkteDa()) repNeuesKapitel(repTxtDimPkte());
    repNeuesKapitel(repTxtTrichter());
    if (SlLst && SlLst->Count() > 0)
        repNeuesKapitel(Prj.GwL.istUngesp() ? "Absenkung entlang von Schnittlinien"
                                            : "Entspannung entlang von Schnittlinien");
    if (D[4] && BrunnenDa()) repNeuesKapitel("sEB und Brunnenleistung");
    repNeuesKapitel("Wasserstand in den Brunnen");
    if (KpLst && KpLst->Count() > 0) repNeuesKapitel(repTxtKontrollPkte());
    if (D[0]) repNeuesKapitel("Gesamtwassermenge");
    const bool zeit = ZpLst && ZpLst->Count() > 0;
    // One chapter holds up to three subchapters, so it is listed as soon as one of them is wanted.
    if (D[6] || D[7] || zeit) {
        repNeuesKapitel("Raumzeitliche Untersuchungen");
        if (zeit)
            repNeuesUnterkapitel(Prj.GwL.istUngesp() ? "Zeitlicher Verlauf der Absenkung"
                                                     : "Zeitlicher Verlauf der Entspannung");
        if (D[6]) repNeuesUnterkapitel("Vorlaufzeit");
        if (D[7]) repNeuesUnterkapitel("Zeitabhängige Reichweite");
    }
}

void DruckeSebBrunnenleistung()
{
    repPlatzFuer(7);
    repStdSpalten();
    const int n = BrLst ? BrLst->BrZ : 0;
    // The design flow is shared evenly: 0.03 over 6 wells gives 0.005 each. Without wells or a
    // design flow it stays undefined, which also rules out a division by zero.
    const double qErf = (DpLst && notBad(DpLst->QBem) && n > 0) ? DpLst->QBem / n : cUndef;
    const double b2 = GetBrAbstGrf();
    double sEB = cUndef;
    // The class of the list and the chosen well type have to agree: type 3 reads a TSpBrLst, types
    // 1 and 2 a TTBrLst. If they do not, sEB stays undefined, and with it the available filter
    // length.
    if (const auto* s = dynamic_cast<const TSpBrLst*>(BrLst.get()); s && Prj.Opt.BrT == 3)
        sEB = s->sEB;
    else if (const auto* t = dynamic_cast<const TTBrLst*>(BrLst.get());
             t && (Prj.Opt.BrT == 1 || Prj.Opt.BrT == 2))
        sEB = t->sEB;
    double hVhd = cUndef;
    const auto* erstes =
        BrLst && BrLst->Count() > 0 ? dynamic_cast<const TGraphicPnt*>(BrLst->Get(0)) : nullptr;
    // What is left of the first well's z after the design drawdown and the local drawdown: 12 - 5
    // - 1 gives 6 m.
    if (erstes && DpLst && notBad(erstes->P1.z) && notBad(DpLst->AbsBem) && notBad(sEB))
        hVhd = erstes->P1.z - DpLst->AbsBem - sEB;
    // mEff is an upper limit: with 4 the 6 m above become 4, with 8 they stay 6. It does not stand
    // in for an undefined length.
    if (BrLst && repDef(BrLst->mEff)) hVhd = repDef(hVhd) ? std::min(hVhd, BrLst->mEff) : hVhd;
    const double dBrWi = Prj.BrAnl.dBrWi;
    const double k = Prj.GwL.kd.k;
    // Two opposite directions: the filter length needed for the required flow, and the flow that
    // the available length can take in. The rows below set them side by side.
    const double hErf = hStrErfSichardt(qErf, dBrWi, k);
    const double qVhd = QFassung(dBrWi, hVhd, k);
    auto qZeile = [](const char* t, const char* sym, double q) {
        const double v = QUmrechnen(q);
        repWertZeile(repTxt(t), sym, "=", v, QEinheitStr());
        repStdFormat();
    };
    qZeile("Erforderliche Brunnenleistung", "q erf.", qErf);
    repWertZeile(repTxt("Mittlerer Brunnenabstand"), "2·b", "=", b2, "m");
    repWertZeile(repTxt("Lokale Absenkung"), "sEB", "=", sEB, "m");
    NeueZeile();
    repWertZeile(repTxt("Vorhandene Filterstrecke"), "h' vhd.", "=", hVhd, "m");
    repWertZeile(repTxt("Erforderliche Filterstrecke"), "h' erf.", "=", hErf, "m");
    qZeile("Vorhandene Brunnenleistung", "q vhd.", qVhd);
}

// Modus 2 prints the long form with contents and explanatory texts, other values the short one.
// Both print the same result chapters; the switches in D and the contents of the lists decide
// which.
void DruckeTiefBrGrafik(int Modus)
{
    const auto& D = Prj.Opt.Drucke;
    const bool frei = Prj.GwL.istUngesp();
    Anfang(Modus, InhaltTiefBrGrafik, "tbGrundlagenGrf", true);
    // The input chapters up to the well plant print heights in NN. The way back follows before the
    // test for an empty graphic, so the early return also leaves the project converted back, and
    // the chapters drawn from the graphic start from its own heights.
    if (Prj.Opt.mitNN) PrjInNN();

    repPlatzFuer(5);
    repKapitel("Hydrogeologische Verhältnisse");
    DruckeGwL(RepKapNr, Prj.GwL);
    DruckeVertikalSchnitt(1);
    if (repPlatzFuer(6) && !D[5]) NeueZeile();

    repKapitel(AnlageKapitel());
    DruckeBrunnenanlage(true);
    NeueZeile();
    if (Prj.Opt.mitNN && HoehenInNN) PrjAusNN();

    // Without a drawn plan the chapters below have nothing to show. OhneLageplan has ended the
    // document, hence the plain return.
    if (GrafikLeer()) {
        OhneLageplan();
        return;
    }
    repPlatzFuer(20);
    repKapitel("Lageplan");
    DruckeLageplanBild(1);
    if (repPlatzFuer(5)) NeueZeile();
    if (GrLst && GrLst->Count() > 0) {
        DruckeGrubenKoordinaten();
        NeueZeile();
        DruckeBaugrubenTiefen();
    }
    else
        repTextZeile(repTxt("Es wurde keine Baugrube eingegeben."));
    NeueZeile();
    if (BrunnenDa()) {
        repPlatzFuer(5);
        DruckeBrunnenListe(repTxt("Lage der Brunnen"));
    }
    else {
        repPlatzFuer(3);
        repFettZeile(repTxt("Lage der Brunnen"));
        repTextZeile(repTxt("Brunnen wurden nicht erstellt."));
    }
    NeueZeile();

    if (Modus == 2) {
        repPlatzFuer(7);
        repKapitel("Bemessungswassermenge und Entnahmemenge");
        repStdSpalten();
        repTextZeilen(DruckText("tbDimensionierungGrf"));
    }
    else {
        repPlatzFuer(10);
        repKapitel("Bemessungswassermenge und Entnahmemenge");
    }
    repPlatzFuer(5);
    repUnterkapitel("Zuschläge zum Wasserandrang");
    // Set again here because in the short form no contents pass has run and the number would still
    // be empty.
    RepZuschlagKapNr = repKapNrStr(RepKapNr, RepUKapNr);
    if (Prj.BauGr.ZuschlagVhd())
        DruckeZuschlaege(true);
    else
        repTextZeile(repTxt("Zuschläge zum Wasserandrang wurden nicht festgelegt."));
    NeueZeile();

    repPlatzFuer(25);
    repUnterkapitel("Dimensionierungspunkte");
    if (DimPunkteDa()) {
        repFettZeile(repTxt("Lage der Dimensionierungspunkte"));
        // Art 2 switches the numbers of these points on and those of the wells off, so the rows of
        // the table that follows can be found in the picture.
        DruckeLageplanBild(2);
        NeueZeile();
        repPlatzFuer(6);
        DruckeDimPunkte(repTxt("Dimensionierungspunkte"), repTxt(frei ? "Absenkziel" : "Entspannungsziel"));
    }
    else {
        repStdSpalten();
        // A flow entered by hand takes the place of the points, so this case reports that
        // surcharges are ignored. In the other case there is neither, and the text says that the
        // drawdown cannot be computed.
        if (DpLst && DpLst->QBemArt == qBemEing && DpLst->QBem > 0) {
            repTextZeile(repTxt("Dimensionierungspunkte wurden nicht festgelegt."));
            repTextZeile(repTxt("Q wurde eingegeben, Zuschläge werden ignoriert."));
        }
        else
            repTextZeile(repTxt("Dimensionierungspunkte wurden nicht festgelegt.") + " " +
                         repTxt(frei ? "Die Absenkung kann nicht berechnet werden."
                                     : "Die Entspannung kann nicht berechnet werden."));
        NeueZeile();
    }
    if (Modus == 2) {
        NeueZeile();
        repPlatzFuer(7);
        repTextZeilen(DruckText("tbDimpunkteGrf"));
    }
    else
        NeueZeile();

    repStdSpalten();
    repPlatzFuer(10);
    DruckeWassermengen();
    repPlatzFuer(8);
    NeueZeile();
    repUnterkapitel(repTxtFestlegungen());
    DruckeBemessung();

    // The same condition as in InhaltTiefBrGrafik. If AbsBerechenbar changed between the contents
    // and this place, the later chapters would no longer match their listed numbers.
    if (GrfState.AbsBerechenbar && DimPunkteDa()) {
        if (repPlatzFuer(7)) NeueZeile();
        repKapitelMitZusatz(repTxtDimPkte(), ZeitZusatz());
        DruckeDimPunktErgebnisse();
    }
    if (repPlatzFuer(20)) NeueZeile();
    repKapitelMitZusatz(repTxtTrichter(), repZustandZusatz());
    DruckeWasserkarteBild();

    if (SlLst && SlLst->Count() > 0) {
        Pages().NewPage();
        DruckeSchnittlinien();
    }
    if (D[4] && BrunnenDa()) {
        if (repPlatzFuer(10)) NeueZeile();
        repKapitel("sEB und Brunnenleistung");
        DruckeSebBrunnenleistung();
    }
    if (repPlatzFuer(7)) NeueZeile();
    repKapitel("Wasserstand in den Brunnen");
    repStdSpalten();
    if (BrunnenDa())
        DruckeBrunnenUnterkante();
    else
        repTextZeile(repTxt("Brunnen wurden nicht erstellt."));
    if (KpLst && KpLst->Count() > 0) {
        if (repPlatzFuer(20)) NeueZeile();
        repKapitelMitZusatz(repTxtKontrollPkte(), ZeitZusatz());
        DruckeKontrollpunkte(static_cast<std::uint8_t>(Modus));
    }
    if (D[0]) {
        if (repPlatzFuer(6)) NeueZeile();
        repKapitel("Gesamtwassermenge");
        DruckeFoerdermengen(1);
    }
    const bool zeit = ZpLst && ZpLst->Count() > 0;
    if (D[6] || D[7] || zeit) {
        // Asks for the height of a picture of the current coordinate system when one opens the
        // chapter, else for the 6 lines of a heading with a small table. The count is taken before
        // the chapter heading, so heading and picture stay together.
        const int n = zeit ? repBildZeilen(KooSys ? KooSys->Height() : 0) : 6;
        if (repPlatzFuer(n)) NeueZeile();
        repKapitel("Raumzeitliche Untersuchungen");
        if (zeit) {
            repUnterkapitel(frei ? "Zeitlicher Verlauf der Absenkung" : "Zeitlicher Verlauf der Entspannung");
            DruckeZeitPunkte(static_cast<std::uint8_t>(Modus));
        }
        if (D[6]) {
            repPlatzFuer(6);
            NeueZeile();
            repUnterkapitel("Vorlaufzeit");
            DruckeVorlaufzeit(1);
        }
        if (D[7]) {
            if (repPlatzFuer(4)) NeueZeile();
            repUnterkapitel("Zeitabhängige Reichweite");
            DruckeRwZeit(1);
        }
    }
    repEndDoc();
}

// ---------------------------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------------------------

void InhaltSiSchlGrafik()
{
    // Counterpart of DruckeSiSchlGrafik for the contents. Without slots the chapter on the plant
    // is left out here as it is there, and the numbers of the later chapters move up by one.
    const auto& D = Prj.Opt.Drucke;
    const TSiBrLst* L = SiLst();
    const bool da = L && L->Count() > 0;
    const bool unvollk = L && L->istUnvollK();
    InhaltGrundlagenHydro();
    if (da) {
        repNeuesKapitel(AnlageKapitel());
        if (notBad(Prj.BauGr.zuUnvk) && !Prj.SiAnl.istVollk(Prj.GwL.TSt))
            repNeuesUnterkapitel("Zuschläge zum Wasserandrang");
    }
    repNeuesKapitel("Lageplan");
    repNeuesKapitel(Prj.GwL.GwT == 1 && unvollk ? "Wasserandrang nach Chapman" : "Wasserandrang");
    repNeuesKapitel(repTxtTrichter());
    if (SlLst && SlLst->Count() > 0)
        repNeuesKapitel(Prj.GwL.istUngesp() ? "Absenkung entlang von Schnittlinien"
                                            : "Entspannung entlang von Schnittlinien");
    if (KpLst && KpLst->Count() > 0) repNeuesKapitel(repTxtKontrollPkte());
    if (D[0]) repNeuesKapitel("Gesamtwassermenge");
}

void DruckeSchlitzListe()
{
    TGdiPages& P = Pages();
    repPlatzFuer(5);
    repFettZeile(repTxt("Lage der Sickerschlitze"));
    const TSiBrLst* L = SchlitzeOderHinweis();
    if (!L) return;
    repStdSpalten();
    // With equal depths the seventh column keeps its place but stays empty in the head, and the
    // rows end after the length.
    const bool gleich = L->TiefeGleich();
    NeueZeile();
    repSpalten(7, 6, true);
    P.AddColumnHeaders({repTxt("Nr"), "x1", "y1", "x2", "y2", repTxt("Länge"), gleich ? "" : repTxt("Tiefe")},
                       true);
    P.AddColumnHeaders({"", "m", "m", "m", "m", "m", gleich ? "" : RepNiveauEinheit}, false);
    std::int32_t id = 0;
    // Rows are numbered by the index in the list. An entry that is not a slot is passed over and
    // leaves a gap, so the other numbers still match the list.
    for (int i = 0; i < L->Count(); ++i) {
        const TSiLine* s = L->GetSiSchl(i);
        if (!s) continue;
        GruppenAbstand(*s, i, id);
        std::vector<std::string> z = {std::to_string(i + 1),           repLike("########.##", s->P1.x),
                                      repLike("########.##", s->P1.y), repLike("####.##", s->P2.x),
                                      repLike("####.##", s->P2.y),     repLike("###,##", s->getLength2())};
        if (!gleich) z.push_back(repLike("####.##", Prj.FilterNN(s->P1.z)));
        P.DrawTextAcrossCols(z);
    }
    P.ClearColumnHeaders();
    repStdSpalten();
}

// For groundwater type 1. The values above the table are read from the first slot and stand for
// all of them; just the flow is printed slot by slot.
void DruckeSchlitzQFrei()
{
    TGdiPages& P = Pages();
    const TSiBrLst* L = SchlitzeOderHinweis();
    if (!L) return;
    repStdSpalten();
    const TSiLine* s0 = L->GetSiSchl(0);
    // C1 and C2 are printed for several slots with inflow from both sides. With Zustr 1 or a
    // single slot the two rows are dropped, and less space is asked for.
    if (L->Zustr == 1 || L->Count() == 1)
        repPlatzFuer(2);
    else {
        repPlatzFuer(4);
        repWertZeile("C1", "", "=", s0 ? s0->C1 : cUndef, "");
        repWertZeile("C2", "", "=", s0 ? s0->C2 : cUndef, "");
    }
    repWertZeile(repTxt("Wasserstand im Schlitz über T"), "t₀", "=", s0 ? s0->t0 : cUndef, "m");
    std::string si = repTxt("Sickerstrecke nach Chapman");
    // Marks a seepage length that was entered by the user and not calculated.
    if (Prj.SiAnl.getInfo(TSiAnl::infoSiStr)) si += " (" + repTxt("Eingabe") + ")";
    repWertZeile(si, "Si", "=", s0 ? s0->SiStr : cUndef, "m");
    NeueZeile();
    const bool zu = notBad(Prj.BauGr.zuUnvk);
    repSpalten(7, 1, true);
    P.AddColumnHeaders({repTxt("Nr"), "Q", zu ? "Q⁺" : ""}, true);
    P.AddColumnHeaders({"", QEinheitStr(), zu ? QEinheitStr() : ""}, false);
    TQSumme summe;
    std::int32_t id = 0;
    for (int i = 0; i < L->Count(); ++i) {
        const TSiLine* s = L->GetSiSchl(i);
        if (!s) continue;
        GruppenAbstand(*s, i, id);
        const double qp = zu ? MitZuschlag(s->Q) : cUndef;
        summe.Add(s->Q, qp);
        P.DrawTextAcrossCols(
            {std::to_string(i + 1), SchlitzQStr(s->Q), zu ? SchlitzQStr(qp) : (Prj.Opt.qStd ? "" : "-")});
    }
    P.ClearColumnHeaders();
    SummenZeile(summe, true, {repTxt("Summe")});
    repStdSpalten();
}

// For slots of equal depth: the shared values are printed once above the table. Where the graphic
// has no slot, t₀ and Si come from the entered plant in Prj.SiAnl, so these rows still appear
// while the table stays empty.
void DruckeSchlitzQGleich()
{
    TGdiPages& P = Pages();
    const TSiBrLst* L = SiLst();
    const TSiAnl& S = Prj.SiAnl;
    const TSiLine* s0 = L ? L->GetSiSchl(0) : nullptr;
    repStdSpalten();
    const bool einseitig = L ? L->Zustr == 1 : S.Zustr == 1;
    repPlatzFuer(einseitig ? 3 : 4);
    repWertZeile(repTxt("ℓ nach Barron"), "ℓ", "=", S.lB, "");
    repWertZeile(repTxt("Wasserstand im Schlitz über T"), "tₑ", "=", s0 ? s0->t0 : S.t0, "m");
    // λ belongs to inflow from both sides, which is why the one-sided case asks for 3 lines and
    // not 4.
    if (!einseitig) repWertZeile(repTxt("λ für Q"), "λ", "=", S.LambdaSi, "");
    repWertZeile(repTxt("Sickerstrecke nach Chapman"), "Si", "=", s0 ? s0->SiStr : S.SiStr, "m");
    NeueZeile();
    const bool zu = notBad(Prj.BauGr.zuUnvk);
    repPlatzFuer(4);
    repSpalten(7, 1, true);
    P.AddColumnHeaders({repTxt("Nr"), "Q", zu ? "Q⁺" : ""}, true);
    P.AddColumnHeaders({"", QEinheitStr(), zu ? QEinheitStr() : ""}, false);
    TQSumme summe;
    const int n = L ? L->Count() : 0;
    for (int i = 0; i < n; ++i) {
        const TSiLine* s = L->GetSiSchl(i);
        if (!s) continue;
        const double qp = zu ? MitZuschlag(s->Q) : cUndef;
        summe.Add(s->Q, qp);
        P.DrawTextAcrossCols({std::to_string(i + 1), SchlitzQStr(s->Q), zu ? SchlitzQStr(qp) : ""});
    }
    P.ClearColumnHeaders();
    // Passes zu on, so that without a surcharge the last cell of the sum row is empty like those
    // above it.
    if (n > 0) SummenZeile(summe, zu, {repTxt("Summe")});
    repStdSpalten();
}

// For slots of different depth: ℓ, tₑ and λ differ from slot to slot and move from the rows above
// the table into columns of their own.
void DruckeSchlitzQEinzeln()
{
    TGdiPages& P = Pages();
    const TSiBrLst* L = SiLst();
    const bool zu = notBad(Prj.BauGr.zuUnvk);
    repPlatzFuer(4);
    repSpalten(8, 1, true);
    P.AddColumnHeaders({repTxt("Nr"), "ℓ", "tₑ", "λ", "Q", "Q⁺"}, true);
    P.AddColumnHeaders({"", "", "", "", QEinheitStr(), QEinheitStr()}, false);
    TQSumme summe;
    const int n = L ? L->Count() : 0;
    const bool einseitig = L && L->Zustr == 1;
    auto z2 = [](double v) { return repDef(v) ? FloatToStrLike("##,##", v) : std::string("-"); };
    for (int i = 0; i < n; ++i) {
        const TSiLine* s = L->GetSiSchl(i);
        if (!s) continue;
        const double qp = zu ? MitZuschlag(s->Q) : cUndef;
        summe.Add(s->Q, qp);
        P.DrawTextAcrossCols({std::to_string(i + 1), z2(s->lB), z2(s->t0), einseitig ? "-" : z2(s->Lambda),
                              SchlitzQStr(s->Q), zu ? SchlitzQStr(qp) : "-"});
    }
    P.ClearColumnHeaders();
    // Four leading cells put "Summe" under λ and the two sums under Q and Q⁺, the fifth and sixth
    // columns. The fixed true gives "-" without a surcharge, as in the rows above.
    if (n > 0) SummenZeile(summe, true, {"", "", "", repTxt("Summe")});
    repStdSpalten();
}

// A missing slot list also goes to DruckeSchlitzQEinzeln, which then prints the column heads
// without rows or sum.
void DruckeSchlitzQGesp()
{
    const TSiBrLst* L = SiLst();
    if (L && L->TiefeGleich())
        DruckeSchlitzQGleich();
    else
        DruckeSchlitzQEinzeln();
}

// Called for slots that do not reach the bottom of the aquifer; the others are printed by
// DruckeSchlitzQVollk. Type 1 takes the table that goes with the heading "Wasserandrang nach
// Chapman".
void DruckeSchlitzQ()
{
    if (Prj.GwL.GwT == 1)
        DruckeSchlitzQFrei();
    else
        DruckeSchlitzQGesp();
}

void DruckeSchlitzQVollk()
{
    TGdiPages& P = Pages();
    const TSiBrLst* L = SchlitzeOderHinweis();
    if (!L) return;
    repPlatzFuer(3);
    repSpalten(5, 1, true);
    P.AddColumnHeaders({repTxt("Nr"), "Q"}, true);
    P.AddColumnHeaders({"", QEinheitStr()}, false);
    TQSumme summe;
    for (int i = 0; i < L->Count(); ++i) {
        const TSiLine* s = L->GetSiSchl(i);
        if (!s) continue;
        // No surcharge applies in this table, so an undefined second flow keeps that sum out.
        summe.Add(s->Q, cUndef);
        P.DrawTextAcrossCols({std::to_string(i + 1), SchlitzQStr(s->Q)});
    }
    P.NewHalfLine();
    P.ClearColumnHeaders();
    repFett();
    // Written out here because SummenZeile would append a third cell to a table of two columns.
    P.DrawTextAcrossCols({repTxt("Summe"), summe.mitQ ? SchlitzQStr(summe.Q) : "-"});
    repNormal();
    repStdSpalten();
}

// Follows the same course as the well report: input chapters in NN, the way back to the project's
// own heights, then the chapters drawn from the graphic. Modus 2 again adds contents and
// calculation basics at the start.
void DruckeSiSchlGrafik(int Modus)
{
    const auto& D = Prj.Opt.Drucke;
    Anfang(Modus, InhaltSiSchlGrafik, "siGrundlagen", false);
    if (Prj.Opt.mitNN) PrjInNN();
    repKapitel("Hydrogeologische Verhältnisse");
    repStdSpalten();
    DruckeGwL(RepKapNr, Prj.GwL);
    DruckeVertikalSchnitt(1);
    const TSiBrLst* L = SiLst();
    if (L && L->Count() > 0) {
        if (repPlatzFuer(9)) NeueZeile();
        repKapitel(AnlageKapitel());
        DruckeSchlitzanlage(true);
        if (notBad(Prj.BauGr.zuUnvk)) {
            if (repPlatzFuer(4)) NeueZeile();
            DruckeSiZuschlag(true, Modus);
            NeueZeile();
        }
    }
    // Has to stand before the test for an empty graphic, so that the early return does not leave
    // the heights of the project in NN.
    if (Prj.Opt.mitNN && HoehenInNN) PrjAusNN();
    if (GrafikLeer()) {
        NeueZeile();
        OhneLageplan();
        return;
    }
    if (repPlatzFuer(22)) NeueZeile();
    repKapitel("Lageplan");
    DruckeLageplanBild(1);
    NeueZeile();
    repPlatzFuer(5);
    const bool grube = GrLst && GrLst->Count() > 0;
    if (grube)
        DruckeGrubenKoordinaten();
    else {
        NeueZeile();
        repTextZeile(repTxt("Es wurde keine Baugrube eingegeben."));
    }
    if (repPlatzFuer(4)) NeueZeile();
    if (grube) DruckeBaugrubenTiefen();
    repStdSpalten();
    // Without a list of design points the row is still printed, with type 0 and an undefined
    // reach.
    repWertZeile(repRwText(DpLst ? DpLst->RwBemArt : 0, 0), "R", "=", DpLst ? DpLst->RwBem : cUndef, "m");
    NeueZeile();
    DruckeSchlitzListe();
    if (repPlatzFuer(6)) NeueZeile();
    // A report without slots takes the else branch as well; DruckeSchlitzQVollk then prints the
    // hint that none were created.
    if (L && L->istUnvollK()) {
        repKapitel(Prj.GwL.GwT == 1 ? "Wasserandrang nach Chapman" : "Wasserandrang");
        DruckeSchlitzQ();
    }
    else {
        repKapitel("Wasserandrang vollkommene Schlitze");
        DruckeSchlitzQVollk();
    }
    NeueZeile();
    repPlatzFuer(21);
    repKapitel(repTxtTrichter());
    DruckeWasserkarteBild();
    const bool schnitte = SlLst && SlLst->Count() > 0;
    if (schnitte) {
        if (repPlatzFuer(20)) NeueZeile();
        DruckeSchnittlinien();
    }
    if (KpLst && KpLst->Count() > 0) {
        NeueZeile();
        // Extra space is requested just when section lines came before; otherwise the chapter
        // follows directly on the map and its legend.
        if (schnitte) repPlatzFuer(20);
        repKapitel(repTxtKontrollPkte());
        DruckeKontrollpunkte(static_cast<std::uint8_t>(Modus));
    }
    if (D[0]) {
        NeueZeile();
        repPlatzFuer(6);
        repKapitel("Gesamtwassermenge");
        DruckeFoerdermengen(1);
    }
    repEndDoc();
}
