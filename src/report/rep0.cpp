/*
 * Lays out report pages: it opens a page object, sets paper, margins and font, writes header and
 * footer, and then draws rows, grids and numbered headings on it. A full report starts with
 * repBeginDoc, continues with the row and chapter routines, and finishes with repEndDoc, which
 * hands the pages to the installed output. The routines share one page object, one number format
 * (RepStellen, RepNk) and one pair of chapter counters, so a change made for one row stays in
 * force until it is set back. The column layout and the font style persist in the same way, which
 * is why many routines end by restoring the standard.
 */
#include "rep0.h"

#include "cmAnsi.h"
#include "cmMathe.h"
#include "cmString.h"
#include "grTypes.h"
#include "hgTools.h"
#include "lexBasis.h"
#include "rep1.h"
#include "repBild.h"
#include "repMain.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

std::unique_ptr<TGdiPages> RepPages;
TDruckInfo DruckInfo;
std::string RepNiveauEinheit;
bool RepVorschau = true;
int RepStellen = 5;
int RepNk = 2;

std::vector<TKapitelRec> RepInhalt;
int RepKapNr = 0;
int RepUKapNr = 0;
std::string RepZuschlagKapNr;

namespace {

// May be empty; repEndDoc then just closes the document and leaves the pages in RepPages.
TRepAusgabe gAusgabe;

std::tm JetztLokal()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r writes into the local tm, so no shared static buffer is involved.
    localtime_r(&t, &tm);
    return tm;
}

TRepUhr gUhr = JetztLokal;

std::string Zwei(int v)
{
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// Creates the page object on demand, so a row routine called before repBeginDoc draws on a fresh,
// unconfigured page object instead of failing. repOffeneSeiten is the variant that insists on an
// open report.
TGdiPages& Pages()
{
    if (!RepPages) RepPages = std::make_unique<TGdiPages>();
    return *RepPages;
}

} // namespace

TGdiPages& repOffeneSeiten()
{
    if (!RepPages) throw std::logic_error("Es ist kein Bericht geöffnet.");
    return *RepPages;
}

std::string repLike(std::string_view Muster, double v)
{
    return repDef(v) ? FloatToStrLike(Muster, v) : std::string("-");
}

bool repDef(double v)
{
    return notBad(v) && std::isfinite(v);
}

void TDruckInfo::SetValues(std::string_view FN, std::string_view Info, std::string_view Titel)
{
    PrjFN = std::string(FN);
    PrjInfo = std::string(Info);
    repTitel = Titel;
}

// The installed output and clock are not touched here; only the section picture hook is removed
// along with the frame's state.
void ResetRepGlobals()
{
    RepPages.reset();
    DruckInfo = {};
    RepNiveauEinheit.clear();
    RepVorschau = true;
    repStdFormat();
    RepInhalt.clear();
    RepKapNr = 0;
    RepUKapNr = 0;
    RepZuschlagKapNr.clear();
    HoehenInNN = false;
    SetRepSchnittBild(nullptr);
    ResetRepBildGlobals();
}

void SetRepAusgabe(TRepAusgabe Ausgabe)
{
    gAusgabe = std::move(Ausgabe);
}

void SetRepUhr(TRepUhr Uhr)
{
    // An empty function restores the local clock, so gUhr can be called without a test.
    gUhr = Uhr ? std::move(Uhr) : TRepUhr(JetztLokal);
}

// ---------------------------------------------------------------------------------------------
// Document
// ---------------------------------------------------------------------------------------------

void repBeginDoc(bool mitBeginDoc)
{
    RepNiveauEinheit = Prj.Opt.mitNN ? NNArtStr(Prj.Opt.NNArt, false) : "m";
    if (!Lexikon) InitLexikon(Cfg.Druck.Kuerzel);
    RepPages = std::make_unique<TGdiPages>();
    repKopfFuss(DruckInfo.PrjFN, DruckInfo.PrjInfo, mitBeginDoc);
}

namespace {

// Paper, margins, font, line spacing and alignment of every report page.
void SeiteEinrichten(bool mitBeginDoc)
{
    TGdiPages& P = Pages();
    P.SetA4Hochformat();
    // The paper format is set before the document starts. With mitBeginDoc false only the page
    // settings are applied, and starting the document is left to the caller.
    if (mitBeginDoc) P.BeginDoc();
    P.SetPageMargins(RepRandLinks, RepRandOben, RepRandRechts, RepRandUnten);
    P.Font.Name = Cfg.Druck.PrintFontName;
    P.Font.Size = Cfg.Druck.PrintFontSize;
    repNormal();
    P.Font.Color = Cfg.Druck.PrintFontColor;
    // Only the two spacings 1.0 and 1.5 are taken over; with another setting the page object keeps
    // the spacing it has.
    if (Cfg.Druck.Zeilenabst == 1.0)
        P.LineSpacing = 1.0;
    else if (Cfg.Druck.Zeilenabst == 1.5)
        P.LineSpacing = 1.5;
    P.TextAlign = gaLeft;
}

} // namespace

// Works on the page object already in RepPages if there is one, whereas repBeginDoc replaces it.
void repBeginDocOhneKopf()
{
    SeiteEinrichten(true);
}

void repKopfFuss(const std::string& PrjFN, const std::string& PrjInfo, bool mitBeginDoc)
{
    SeiteEinrichten(mitBeginDoc);
    TGdiPages& P = Pages();
    const std::string prog(cRepProgramm);
    // Right-aligned by hand: the text starts its own width plus the right margin before the paper
    // edge, so it must be measured after SeiteEinrichten has set the font.
    P.AddTextToHeaderAt(prog, P.PaperWidth() - P.TextWidth(prog) - RepRandRechts);
    std::string s = Cfg.Druck.printFN ? PadR(repTxt("Projekt"), 14) : repTxt("Projekt");
    s += ": " + PrjInfo;
    if (Cfg.Druck.printTime) {
        s += s.empty() ? "[ " : "  [";
        std::string fmt;
        LexDatumFormat(fmt, Cfg.Druck.Kuerzel);
        const std::tm t = gUhr();
        // tm_mon counts from 0 and tm_year from 1900, hence the two offsets; Zwei pads, so day 7
        // in March gives "07.03.".
        s += Zwei(t.tm_mday) + "." + Zwei(t.tm_mon + 1) + "." + std::to_string(t.tm_year + 1900);
        s += " - " + Zwei(t.tm_hour) + ":" + Zwei(t.tm_min) + ":" + Zwei(t.tm_sec) + "]";
    }
    P.AddTextToHeader(s);
    if (Cfg.Druck.printFN) P.AddTextToHeader(PadR(repTxt("Dokument"), 9) + ": " + KurzPfad(PrjFN, 35, true));
    P.AddTextToHeader("");

    P.AddLineToFooter();
    const std::string& adr = Cfg.User.AdrZeile;
    // Centred between the margins (exactly, not rounded to whole millimetres).
    P.AddTextToFooterAt(adr, (P.PaperWidth() - P.TextWidth(adr) - RepRandRechts + RepRandLinks) / 2);
    // The start position is measured with one-digit numbers, so longer page numbers begin at the
    // same place and grow to the right.
    P.AddPagesToFooterAt("%d | %d", P.PaperWidth() - P.TextWidth("1 | 1") - RepRandRechts);
}

// The export settings are made before EndDoc and the output runs after it, so the output receives
// a closed document. RepPages is not freed here; repAusfuehren does that for reports run through
// it.
void repEndDoc()
{
    TGdiPages& P = Pages();
    P.ExportPDFJPEGCompression = 0;
    P.PreviewStretch = true;
    P.ExportPDFAuthor = std::string(cRepProgramm);
    P.ExportPDFSubject = repTxt("Berechnung einer Grundwasserabsenkung");
    P.EndDoc();
    if (gAusgabe) gAusgabe(P, RepVorschau);
}

std::string repPrjFN()
{
    // The length counts characters, not bytes, so umlauts do not shorten the limit. From 60
    // characters on, only the file name without path and extension is returned.
    if (Utf8Length(DruckInfo.PrjFN) >= 60) return FileNameNoExt(DruckInfo.PrjFN);
    return DruckInfo.PrjFN;
}

std::string repTxt(std::string_view Text)
{
    return std::string(Text);
}

// ---------------------------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------------------------

void repUeberschrift(std::string_view Text)
{
    Pages().DrawTitle(Text);
}

void repFettZeile(std::string_view Text)
{
    // The style must be back to normal before the next row, because the font belongs to the page
    // object and not to the single call.
    repFett();
    Pages().DrawText(Text, false);
    repNormal();
    Pages().NewLine();
}

std::string repStdTitel(int Art)
{
    return Art == 0 ? "Dimensionierung einer Grundwasserabsenkungsanlage" : "";
}

void repDruckeTitel(int Art)
{
    TGdiPages& P = Pages();
    // The project's own title wins; Art only matters when that title is empty, and any Art other
    // than 0 then gives an empty line.
    const std::string titel = DruckInfo.repTitel.empty() ? repStdTitel(Art) : DruckInfo.repTitel.str();
    P.TextAlign = gaCenter;
    repFett();
    P.Font.Size = 12;
    P.DrawText(titel, false);
    P.TextAlign = gaLeft;
    repNormal();
    P.Font.Size = Cfg.Druck.PrintFontSize;
    P.NewLine();
}

void repZeile(std::string_view t1, std::string_view t2, std::string_view t3, std::string_view t4,
              std::string_view t5)
{
    Pages().DrawTextAcrossCols(
        {std::string(t1), std::string(t2), std::string(t3), std::string(t4), std::string(t5)});
}

void repZeile2Sp(std::string_view t1, std::string_view t2)
{
    TGdiPages& P = Pages();
    P.ClearColumns();
    P.AddColumns({65, 35}, gaLeft);
    P.DrawTextAcrossCols({std::string(t1), std::string(t2)});
    // The 65/35 split holds for this one row; following repZeile calls need the five standard
    // columns again.
    repStdSpalten();
}

std::string repWertStr(double x)
{
    // Tested first, so that neither format ever sees an undefined or infinite number. A negative
    // RepNk selects exponent form, where RepStellen is limited to 1 to 18 digits.
    if (istBad(x) || !std::isfinite(x)) return "-";
    if (RepNk >= 0) return FloatToStrDec(x, RepNk);
    return FloatToStrF(x, ffExponent, std::clamp(RepStellen, 1, 18), 0);
}

void repWertZeile(std::string_view t1, std::string_view t2, std::string_view t3, double x,
                  std::string_view einheit)
{
    repZeile(t1, t2, t3, repWertStr(x), einheit);
}

void repTextZeile(std::string_view Text)
{
    repZeile(Text, "", "", "", "");
}

void repTextZeilen(const std::vector<std::string>& Lst)
{
    for (const std::string& s : Lst)
        repTextZeile(s);
}

// Scales the pixel widths to the printable width, prints the title and row 0 in bold, and then the
// other rows, repeating row 0 after each page break. An empty grid still gets its title. Cells
// beyond the number of widths are not drawn, and short rows are allowed. The column layout is left
// empty at the end, so a caller must set its own before the next column row.
void repDruckeGrid(const TRepGrid& Grid, std::string_view Titel, bool mitTxt)
{
    TGdiPages& P = Pages();
    const std::size_t n = Grid.Breiten.size();
    double S = 0;
    for (int b : Grid.Breiten)
        S += std::max(0, b);
    const double druckB = P.PaperWidth() - RepRandLinks - RepRandRechts;
    std::vector<double> x(n + 1);
    x[0] = RepRandLinks + 1;
    for (std::size_t i = 0; i < n; ++i) {
        const double anteil = S > 0 ? std::max(0, Grid.Breiten[i]) / S : 1.0 / static_cast<double>(n);
        // Each start is the previous one plus the column's share, rounded to whole units. On 210
        // mm wide paper 180 mm are printable: widths 100 and 300 give starts 21 and 66 and the end
        // 201. Negative widths count as 0, and if no width is positive all columns share equally.
        x[i + 1] = static_cast<double>(Round(x[i] + anteil * druckB));
    }
    repStdSpalten();
    repFettZeile(Titel);
    P.NewLine();
    P.ClearColumns();
    if (Grid.Zellen.empty() || n == 0) return;
    auto kopf = [&](bool erste) {
        const auto& z = Grid.Zellen[0];
        for (std::size_t i = 0; i < n && i < z.size(); ++i) {
            std::string t = erste ? Trim(z[i]) : z[i];
            if (erste && mitTxt) t = repTxt(t);
            P.DrawTextAt(t, x[i]);
        }
    };
    repFett();
    kopf(true);
    repNormal();
    P.NewLine();
    for (std::size_t r = 1; r < Grid.Zellen.size(); ++r) {
        const auto& z = Grid.Zellen[r];
        for (std::size_t i = 0; i < n && i < z.size(); ++i)
            P.DrawTextAt(z[i], x[i]);
        P.NewLine();
        // Breaks only when another row follows, so the last row never leaves a page with nothing
        // but the header.
        if (repRestZeilen() < 2 && r + 1 < Grid.Zellen.size()) {
            P.NewPage();
            kopf(false);
            P.NewLine();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Room, pictures, columns and formats
// ---------------------------------------------------------------------------------------------

int repRestZeilen()
{
    TGdiPages& P = Pages();
    for (int n = 0; n <= 60; ++n)
        if (!P.HasSpaceForLines(n)) return n - 2;
    return 59;
}

// True means the lines fit on the current page, false that a new page was begun. Callers use the
// result to leave out a blank line at the top of a page.
bool repPlatzFuer(int n)
{
    if (repRestZeilen() >= n) return true;
    Pages().NewPage();
    return false;
}

void repVorschub(std::uint8_t n)
{
    if (n == 0) return;
    TGdiPages& P = Pages();
    const auto v = static_cast<std::int8_t>(n);
    // The step uses the current line height, so it depends on the font and line spacing set at
    // this moment.
    P.SetCurrentYPos(P.CurrentYPos() + v * P.LineHeight());
}

int repBildBreite(int px)
{
    return px >= 1000 ? RepBildBreiteGross : 125;
}

int repBildZeilen(int px)
{
    // One text line stands for 50 pixels: a picture 620 pixels high gives 12.4, rounded to 12
    // lines.
    return static_cast<int>(Round(px / 50.0));
}

// Replaces the columns by a fixed set of widths. The pair is only a key; the number of columns
// comes from the entry, for example five for {4, 1}. An unknown pair leaves no columns at all, and
// layout 2 stays left-aligned even when centring is asked for.
void repSpalten(int Layout, int Variante, bool zentrieren)
{
    static const std::map<std::pair<int, int>, std::vector<double>> layouts = {
        {{2, 1}, {25, 75}},
        {{2, 2}, {10, 90}},
        {{3, 1}, {28, 17, 55}},
        {{3, 2}, {10, 67, 23}},
        {{3, 3}, {10, 30, 30, 30}},
        {{4, 1}, {10, 15, 15, 18, 42}},
        {{5, 0}, {63, 9, 8, 11, 12}},
        {{5, 1}, {10, 20, 20, 20, 30}},
        {{5, 2}, {12, 18, 18, 23, 29}},
        {{5, 3}, {10, 15, 15, 18, 42}},
        {{5, 4}, {10, 15, 15, 15, 15}},
        {{6, 1}, {10, 18, 18, 18, 18, 18}},
        {{6, 2}, {10, 15, 15, 18, 18, 24}},
        {{7, 1}, {7, 15, 15, 20, 10, 18, 15}},
        {{7, 2}, {9, 17, 17, 17, 17, 12, 11}},
        {{7, 4}, {10, 18, 18, 12, 12, 12, 18}},
        {{7, 5}, {10, 18, 18, 15, 15, 12, 15}},
        {{7, 6}, {10, 13, 13, 13, 13, 16, 16}},
        {{8, 1}, {9, 13, 13, 13, 13, 13, 13, 13}},
    };
    TGdiPages& P = Pages();
    P.ClearColumns();
    const auto it = layouts.find({Layout, Variante});
    if (it == layouts.end()) return;
    P.AddColumns(it->second, gaLeft);
    if (zentrieren && Layout != 2) repSpaltenZentrieren();
}

void repSpaltenZentrieren()
{
    TGdiPages& P = Pages();
    // Starts at 1, so the first column keeps its left alignment.
    for (int i = 1; i < P.ColumnCount(); ++i)
        P.SetColumnAlign(i, gaCenter);
}

void repStdSpalten()
{
    repSpalten(5, 0, false);
}

void repFett()
{
    Pages().Font.Style = static_cast<std::uint8_t>(Cfg.Druck.PrintFontStyle | fsBold);
}

void repNormal()
{
    // Takes the style from the settings instead of removing the bold bit, so a print font that is
    // bold by setting stays bold.
    Pages().Font.Style = Cfg.Druck.PrintFontStyle;
}

void repSetFormat(int Stellen, int Nk)
{
    RepStellen = Stellen;
    RepNk = Nk;
}

void repSetNk(int Nk)
{
    repSetFormat(5, Nk);
}

void repStdFormat()
{
    repSetFormat(5, 2);
}

void repFormat6Nk()
{
    repSetFormat(3, 6);
}

// ---------------------------------------------------------------------------------------------
// Chapters
// ---------------------------------------------------------------------------------------------

std::string repKapNrStr(int n, int m)
{
    return m == 0 ? std::to_string(n) : std::to_string(n) + "." + std::to_string(m);
}

void repAddKapitel(std::string_view Titel)
{
    RepInhalt.push_back({repKapNrStr(RepKapNr, RepUKapNr), repTxt(Titel)});
}

// Fills the table of contents without drawing, while repKapitel and its relatives draw without
// filling the table. Both advance the same counters, so the numbers agree only if the counters are
// set back between the two passes and the chapters come in the same order.
void repNeuesKapitel(std::string_view Titel)
{
    ++RepKapNr;
    // Sub-chapters restart in every chapter: after 2.3 the next chapter is 3 and its first
    // sub-chapter 3.1.
    RepUKapNr = 0;
    repAddKapitel(Titel);
}

void repNeuesUnterkapitel(std::string_view Titel)
{
    ++RepUKapNr;
    repAddKapitel(Titel);
}

void repKapitel(std::string_view Titel)
{
    ++RepKapNr;
    RepUKapNr = 0;
    repUeberschrift(repKapNrStr(RepKapNr, 0) + "  " + repTxt(Titel));
}

void repKapitelMitZusatz(std::string_view Titel, std::string_view Zusatz)
{
    ++RepKapNr;
    RepUKapNr = 0;
    repUeberschrift(repKapNrStr(RepKapNr, 0) + "  " + repTxt(Titel) + std::string(Zusatz));
}

void repUnterkapitel(std::string_view Titel)
{
    ++RepUKapNr;
    repUeberschrift(repKapNrStr(RepKapNr, RepUKapNr) + "  " + repTxt(Titel));
}

void repUnterkapitelOhneTxt(std::string_view Titel)
{
    ++RepUKapNr;
    repUeberschrift(repKapNrStr(RepKapNr, RepUKapNr) + "  " + std::string(Titel));
}

void repInhaltsverzeichnis()
{
    repUeberschrift(repTxt("Inhaltsverzeichnis"));
    repSpalten(2, 2, true);
    for (const TKapitelRec& k : RepInhalt)
        Pages().DrawTextAcrossCols({k.KapNr, k.Titel});
    repStdSpalten();
}

std::string repRwText(std::uint8_t RwArt, int Form)
{
    static const char* namen[] = {"Sichardt", "Kussakin", "Minimalreichweite", "Eingabe"};
    // Guards the array access, since RwArt starts at 1. Outside 1 to 4, form 0 still returns the
    // label with nothing behind it, and the other forms return an empty text.
    const bool bekannt = RwArt >= 1 && RwArt <= 4;
    switch (Form) {
    case 0:
        return repTxt("Reichweite") + ": " + (bekannt ? std::string(namen[RwArt - 1]) : std::string());
    case 1: {
        if (!bekannt) return "";
        // Kinds 1 and 2 are named after a formula ("nach"), 3 and 4 describe a choice ("als"), as
        // in "Bemessungsreichweite als Minimalreichweite".
        std::string fmt = repTxt(RwArt <= 2 ? "Bemessungsreichweite nach %s" : "Bemessungsreichweite als %s");
        ReplaceAll(fmt, "%s", namen[RwArt - 1]);
        return fmt;
    }
    case 2:
        return bekannt ? namen[RwArt - 1] : "";
    default:
        return "";
    }
}

std::string repTxtTrichter()
{
    return Prj.GwL.istUngesp() ? "Darstellung des Absenktrichters" : "Darstellung des Entspannungstrichters";
}

std::string repTxtAbsX()
{
    return Prj.GwL.istUngesp() ? "Absenkung in der Entfernung x" : "Entspannung in der Entfernung x";
}

std::string repTxtDimPkte()
{
    return Prj.GwL.istUngesp() ? "Absenkung in den Dimensionierungspunkten"
                               : "Entspannung in den Dimensionierungspunkten";
}

std::string repTxtKontrollPkte()
{
    return Prj.GwL.istUngesp() ? "Absenkung in den Kontrollpunkten" : "Entspannung in den Kontrollpunkten";
}

std::string repTxtFestlegungen()
{
    return Prj.GwL.istUngesp() ? "Festlegungen für die Berechnung der Absenkung"
                               : "Festlegungen für die Berechnung der Entspannung";
}

bool repHatNotizen()
{
    return !Prj.Notizen.empty();
}

std::string repZustandTxt()
{
    if (Wk2DOpt.WkBeharr) return "im Beharrungszustand";
    double t = Wk2DOpt.WkTag;
    std::string z = "d";
    if (Prj.Opt.tInStd) {
        t *= 24;
        z = "h";
    }
    // Tested after the change to hours: 2.5 days become 60 hours, which is whole and gets no
    // decimals, while 2.5 days shown in days get two.
    const bool ganz = std::isfinite(t) && t == std::floor(t);
    return " " + z + "=" + FloatToStrDec(t, ganz ? 0 : 2);
}

std::string repZustandZusatz()
{
    const std::string z = repZustandTxt();
    return (!z.empty() && z[0] == ' ') ? z : " " + z;
}

std::string repOhneNullen(std::string_view s)
{
    std::string r = OhneNullen(s);
    // A decimal comma with no digits left behind it is removed, so "12," becomes "12".
    if (!r.empty() && r.back() == ',') r.pop_back();
    return r;
}
