/*
 * Turns the results held in the dimensioning point list DpLst, together with the project options
 * in Prj, into rows, tables and sentences of the open report. The print functions write into the
 * pages that repOffeneSeiten() returns, so a document must be open before they run. Flows, radii
 * and depths are read from DpLst as it stands, so the dimensioning has to be up to date
 * beforehand. Values that do not exist travel as cUndef, and levels pass through Prj.FilterNN
 * before they are shown. The tables set their own columns and put the standard ones back for
 * whatever is printed next.
 */
#include "repBemessung.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnMathe.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"
#include "rep0.h"
#include "rep1.h"
#include "repVDim.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace {

TGdiPages& Pages()
{
    return repOffeneSeiten();
}

std::string Klammer(std::string_view Wort)
{
    return " (" + repTxt(Wort) + ")";
}

// An undefined value becomes "-", so a table cell does not show the cUndef number.
std::string Dec2(double v)
{
    return repDef(v) ? FloatToStrDec(v, 2) : std::string("-");
}

// The label of dimensioning point Nr (its position + 1 when it has none).
std::string PunktLabel(int Nr)
{
    const TDimPnt* d = DpLst ? DpLst->GetDimPnt(Nr) : nullptr;
    if (!d) return std::to_string(Nr + 1);
    const std::string l = d->GetLabelStr();
    return l.empty() ? std::to_string(Nr + 1) : l;
}

std::string AbsBemArtWort(TAbsBemArt a)
{
    switch (a) {
    case absBemMax:
        return "Maximaler Wert";
    case absBemMittel:
        return "Mittelwert";
    default:
        return "Eingabe";
    }
}

// Decides whether the depth captions must name a choice (maximum, mean, input). Each point is
// compared with the first one, not with its neighbour: 5.000, 5.008 and 4.992 count as equal
// although the last two differ by 0.016. An empty list counts as equal.
bool DpTiefeGleich()
{
    if (!DpLst || DpLst->Count() == 0) return true;
    const TDimPnt* d0 = DpLst->GetDimPnt(0);
    for (int i = 1; i < DpLst->Count(); ++i) {
        const TDimPnt* d = DpLst->GetDimPnt(i);
        if (d0 && d && std::abs(d->P1.z - d0->P1.z) > 0.01) return false;
    }
    return true;
}

double DesignRadius()
{
    return DpLst ? DpLst->getRwBem() : cUndef;
}

// Divides the withdrawal flow by the number of wells: with 90 and 3 wells the row reads "QEnt / 3"
// and shows 30. Without wells the row is left out, which also avoids a division by zero.
void BrunnenleistungErf()
{
    if (Prj.Opt.BrT == 7 || !DpLst) return;
    Pages().NewLine();
    const double Q = DpLst->PlusZuschlagAlle(QUmrechnen(DpLst->QBem0));
    const int n = BrLst ? BrLst->BrZ : 0;
    if (n > 0 && repDef(Q))
        repWertZeile(repTxt("Erforderliche Brunnenleistung") + " = QEnt / " + std::to_string(n), "", "=",
                     Q / n, QEinheitStr());
}

} // namespace

// Text must already hold the translated caption, since the choice is appended to it. A missing
// list empties the caption, just as an unlisted choice does.
void QBemArtStr(std::string& Text)
{
    if (!DpLst) {
        Text.clear();
        return;
    }
    switch (DpLst->QBemArt) {
    case qBemMax:
        Text += Klammer("Maximaler Wert");
        break;
    case qBemMittel:
        Text += Klammer("Mittelwert");
        break;
    case qBemPkt:
        // QPktNr is a zero-based position: 2 gives " (nach Punkt 3)" when that point has no label
        // of its own.
        Text += " (" + repTxt("nach Punkt") + " " + PunktLabel(DpLst->QPktNr) + ")";
        break;
    case qBemEing:
        Text += Klammer("Eingabe");
        break;
    default:
        Text.clear();
        break;
    }
}

void DruckeBemessung()
{
    repPlatzFuer(6);
    repStdSpalten();
    // With a missing or empty list the three design values become cUndef, and their rows are still
    // written.
    const bool leer = !DpLst || DpLst->Count() == 0;
    const double RwBem = leer ? cUndef : DpLst->RwBem;
    const double AbsBem = leer ? cUndef : DpLst->AbsBem;
    const double AReBem = leer ? cUndef : DpLst->AReBem;
    const bool frei = Prj.GwL.istUngesp();
    const bool gleich = DpTiefeGleich();
    // An entered radius of influence does not come from a drawdown, so the sRw row and the Weber
    // row appear only in the other branch.
    if (DpLst && DpLst->RwBemArt == 4)
        repWertZeile(repTxt("Bemessungsreichweite") + Klammer("Eingabe"), "R", "=", RwBem, "m");
    else {
        std::string t = repTxt(frei ? "Absenktiefe für Reichweitenberechnung"
                                    : "Entspannungstiefe für Reichweitenberechnung");
        // At equal depths maximum and mean coincide, so the choice is named only when the depths
        // differ.
        if (!gleich && DpLst) t += Klammer(AbsBemArtWort(DpLst->AbsBemArt));
        repWertZeile(t, "sRw", "=", AbsBem, "m");
        repWertZeile(repRwText(Prj.BauGr.RwArt, 1), "R", "=", RwBem, "m");
        if (DpLst && DpLst->mitWeber) {
            std::string w = repTxt("Bemessungsreichweite nach %s");
            ReplaceAll(w, "%s", "Weber");
            repWertZeile(w, "RWb", "=", leer ? cUndef : DpLst->RwBemWb, "m");
        }
    }
    std::string are = repTxt("Ersatzradius der Baugrube");
    if (DpLst) {
        switch (DpLst->AReBemArt) {
        case areBemMax:
            are += Klammer("Maximaler Wert");
            break;
        case areBemMittel:
            are += Klammer("Mittelwert");
            break;
        case areBemPkt:
            are += " (" + repTxt("nach Punkt") + " " + PunktLabel(DpLst->ARePktNr) + ")";
            break;
        default:
            are += Klammer("Eingabe");
            break;
        }
    }
    if (Prj.Opt.BrT == 7) repSetNk(3);
    repWertZeile(are, "ARe", "=", AReBem, "m");
    repStdFormat();
    std::string s;
    if (gleich) {
        s = repTxt(frei ? "Bemessungsabsenkung" : "Bemessungsentspannung");
        if (DpLst && DpLst->AbsBemArt == absBemEing) s += Klammer("Eingabe");
    }
    else {
        s = repTxt("Bemessungsabsenkung");
        if (DpLst) s += Klammer(AbsBemArtWort(DpLst->AbsBemArt));
    }
    // FilterNN is applied to defined values only; cUndef is handed on unchanged.
    repWertZeile(s, "sBem", "=", repDef(AbsBem) ? Prj.FilterNN(AbsBem) : cUndef, RepNiveauEinheit);
    if (DpLst && DpLst->QBemArt != qBemEing) {
        const double R = leer ? cUndef : DesignRadius();
        const double l = LnQuot(R, AReBem);
        // A logarithm of zero or less means that R does not exceed ARe: R = 20 and ARe = 25 give
        // ln 0.8 = -0.22, and the hint is printed. An entered design flow skips this check.
        if (repDef(R) && repDef(AReBem) && repDef(l) && l <= 0) {
            if (repPlatzFuer(4)) Pages().NewLine();
            DruckeHinweisRkleinerARe();
        }
    }
}

void DruckeWassermengen()
{
    if (!DpLst) return;
    TGdiPages& P = Pages();
    const TDpLst& D = *DpLst;
    const bool frei = Prj.GwL.istUngesp();
    const bool zu = D.ZuschlagVhd();
    repFettZeile(repTxt("Wasserandrang"));
    repSpalten(7, 6, true);
    // The table keeps seven columns even without surcharges; the Q⁺ column then has an empty
    // heading and empty cells.
    P.AddColumnHeaders({repTxt("Nr"), repTxt(frei ? "Absenkziel" : "Entsp.ziel"), "ARe",
                        D.mitWeber ? "RWb" : "R", "ln(R/ARe)", "Q", zu ? "Q⁺" : ""},
                       true);
    P.AddColumnHeaders({"", RepNiveauEinheit, "m", "m", "", QEinheitStr(), zu ? QEinheitStr() : ""}, false);
    for (int i = 0; i < D.Count(); ++i) {
        const TDimPnt* d = D.GetDimPnt(i);
        if (!d) continue;
        // Both radii must be defined and positive before the logarithm is taken. Rw = 150 and ErsR
        // = 12 give ln 12.5, shown as 2.53.
        const double ln =
            notBad2(d->Rw, d->ErsR) && d->ErsR > 0 && d->Rw > 0 ? std::log(d->Rw / d->ErsR) : cUndef;
        std::vector<std::string> z = {PunktLabel(i), Dec2(repDef(d->P1.z) ? Prj.FilterNN(d->P1.z) : cUndef),
                                      Dec2(d->ErsR), Dec2(d->Rw), Dec2(ln)};
        if (repDef(d->Q) && d->Q > 0) {
            z.push_back(QWertStr(d->Q));
            z.push_back(zu ? QWertStr(D.PlusZuschlag(d->Q)) : "");
        }
        else
            z.insert(z.end(), {"-", ""});
        P.DrawTextAcrossCols(z);
    }
    P.ClearColumnHeaders();
    repStdSpalten();

    // Weyrauch.
    if (D.mitWeyrauch && D.QBemArt != qBemEing) {
        // The hint appears only for R/ARe between 1 and e, about 2.72: R = 30 with ARe = 15 gives
        // 0.69 and prints it, R = 45 gives 1.10 and does not.
        const double l = LnQuot(DesignRadius(), D.AReBem);
        if (repDef(l) && l > 0 && l < 1) {
            P.NewLine();
            repTextZeile(repTxt("Der Wasserandrang wird nach Weyrauch berechnet."));
        }
    }

    if (zu) {
        if (repPlatzFuer(5)) P.NewLine();
        std::string t = repTxt("Bemessungswassermenge");
        QBemArtStr(t);
        repFett();
        const double q = QUmrechnen(D.QBem);
        repWertZeile(t, "QBem", "=", q, QEinheitStr());
        repNormal();
        if (D.QBemArt != qBemEing) {
            repStdFormat();
            // Counts the surcharge bits that are set, to pick the plural, the singular or the
            // "none selected" sentence. zuUnvk alone has to be tested before the plain single
            // case, because it has no entry in the list of names and gets its own hint below.
            const int n = std::popcount(static_cast<unsigned>(D.ZuschlagInfo & 31));
            if (n > 1)
                repTextZeile(repTxt("Die Bemessungswassermenge enthält folgende Zuschläge") + ":");
            else if (n == 1 && (D.ZuschlagInfo & TDpLst::zuUnvk))
                repTextZeile(repTxt("Es wurde kein Zuschlag für die Berechnung der Absenkung ausgewählt."));
            else if (n == 1)
                repTextZeile(repTxt("Die Bemessungswassermenge enthält folgenden Zuschlag") + ":");
            if (n > 0) {
                const std::pair<std::uint8_t, const char*> namen[] = {
                    {TDpLst::zuLeP, "Zuschlag für das Leerpumpen des Absenktrichters"},
                    {TDpLst::zuVak, "Zuschlag für Vakuumbrunnen"},
                    {TDpLst::zuOGew, "Zuschlag wegen der Nähe offener Gewässer"},
                    {TDpLst::zuSpW, "Reduktion durch Spundwände"}};
                for (const auto& [bit, name] : namen)
                    if (D.ZuschlagInfo & bit) repTextZeile("- " + repTxt(name));
            }
            if ((D.ZuschlagInfo & TDpLst::zuUnvk) && notBad(Prj.BauGr.zuUnvk))
                repTextZeile(repTxt(ZuschlagUnvkHinweis()));
        }
    }
    repStdFormat();

    // Withdrawal quantity.
    P.NewLine();
    const TBauGr& B = Prj.BauGr;
    if (zu) {
        repFett();
        // The withdrawal flow starts again from QBem0 and takes all surcharges, whereas QBem above
        // is printed as stored in the list.
        const double q = QUmrechnen(D.PlusZuschlagAlle(D.QBem0));
        repWertZeile(repTxt("Entnahmemenge"), "QEnt", "=", q, QEinheitStr());
        repNormal();
        std::string t = repTxt("Die Entnahmemenge enthält die unter %s aufgeführten Zuschläge.");
        ReplaceAll(t, "%s", RepZuschlagKapNr);
        repTextZeile(t);
        BrunnenleistungErf();
        if (notBad(B.zuLeP)) {
            P.NewLine();
            repFett();
            const double qs =
                QUmrechnen(PlusZuschlaege(D.QBem0, B.zuUnvk, B.zuOGew, B.zuSpW, B.zuVak, cUndef));
            repWertZeile(repTxt("Entnahmemenge im stationären Zustand"), "QEnt", "=", qs, QEinheitStr());
            repNormal();
            repTextZeile(repTxt("Berechnet ohne den Zuschlag für das Leerpumpen des Absenktrichters."));
        }
    }
    else {
        std::string t = repTxt("Bemessungswassermenge");
        QBemArtStr(t);
        repFett();
        double q = QUmrechnen(D.QBem0);
        // A flow of zero is handed on as undefined, not as the number 0.
        if (q == 0) q = cUndef;
        repWertZeile(t, "QBem", "=", q, QEinheitStr());
        repNormal();
        // Printed when the project has surcharges but none was chosen for the design flow.
        if (B.ZuschlagVhd()) repTextZeile(repTxt("Für die Berechnung wurden keine Zuschläge gewählt."));
        repTextZeile(repTxt("Die Entnahmemenge ist gleich der Bemessungswassermenge."));
        BrunnenleistungErf();
    }
    repStdFormat();
}

void DruckeDimPunktErgebnisse()
{
    if (!DpLst) return;
    TGdiPages& P = Pages();
    repPlatzFuer(6);
    repSpalten(7, 5, true);
    const bool frei = Prj.GwL.istUngesp();
    P.AddColumnHeaders({repTxt("Nr"), "x", "y", repTxt(frei ? "Absenkziel" : "Entsp.ziel"),
                        repTxt(frei ? "Absenkung" : "Entspann."), "Δ", ""},
                       true);
    P.AddColumnHeaders({"", "m", "m", RepNiveauEinheit, RepNiveauEinheit, "m", ""}, false);
    for (int i = 0; i < DpLst->Count(); ++i) {
        const TDimPnt* d = DpLst->GetDimPnt(i);
        if (!d) continue;
        const double ziel = repDef(d->P1.z) ? Prj.FilterNN(d->P1.z) : cUndef;
        // With WkBeharr set, the drawdown stored in the point is used; otherwise AbsenkFunc is
        // evaluated at the point, and without a function the value stays undefined.
        double a = Wk2DOpt.WkBeharr ? d->Absenk : (AbsenkFunc ? AbsenkFunc(d->GetPP1()) : cUndef);
        a = repDef(a) ? Prj.FilterNN(a) : cUndef;
        double delta = cUndef;
        // The sign is turned with the height system so that a positive difference means the target
        // is exceeded. As heights, target 95.00 and achieved 94.60 give 0.40; as depths, 5.00 and
        // 5.40 give 0.40 too. Both values must have passed FilterNN first.
        if (repDef(a) && repDef(ziel)) delta = Prj.Opt.mitNN ? ziel - a : a - ziel;
        P.DrawTextAcrossCols({PunktLabel(i), repLike("########.##", d->P1.x), repLike("########.##", d->P1.y),
                              repLike("####.##", ziel), repLike("####.##", a), repLike("###.##", delta), ""});
    }
    P.ClearColumnHeaders();
    repStdSpalten();
}
