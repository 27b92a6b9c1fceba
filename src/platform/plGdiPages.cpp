/*
 * Lays out a report as pages of positioned operations in millimetres, kept in memory for a
 * renderer to paint later. Content calls ask PlatzFuer for room, which opens the first page or
 * closes a full one and starts the next, then append operations at FY and mostly move FY down.
 * Opening a page places the header and sets FInhaltY, and closing it places the footer, so both
 * must be set up after BeginDoc and before the content they apply to. EndDoc has to come last,
 * because the final page gets its footer only there. Widths and heights come from the one metric
 * shared by all documents.
 */
#include "plGdiPages.h"

#include "cmAnsi.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace {

constexpr double cMmProPt = 25.4 / 72.0;
// Space between a cell's text and its column border, mm.
constexpr double cZellRand = 1.0;
// Gap between the footer rule and the footer text, mm.
constexpr double cFussAbstand = 1.0;
// Thickness of rules, mm.
constexpr double cLinienStaerke = 0.2;

const TGdiFesteMetrik cFesteMetrik;
// Not owned: an installed metric must stay alive until another one or nullptr replaces it.
// Operations store their measured W and H, so changing the metric halfway through a document
// leaves earlier operations with the old sizes.
const TGdiMetrik* gMetrik = &cFesteMetrik;

bool Endlich(double x)
{
    return std::isfinite(x);
}

// A font size that the report can draw: 1 to 200 points, else the default of 10.
double SichereGroesse(double pt)
{
    return (Endlich(pt) && pt >= 1 && pt <= 200) ? pt : 10.0;
}

} // namespace

double TGdiFesteMetrik::TextBreite(std::string_view s, const TGdiFont& f) const
{
    // At 10 points 1 em is 3.528 mm, so "abc" measures 3 × 3.528 × 0.55 = 5.82 mm, in bold 6.35
    // mm.
    const double em = SichereGroesse(f.Size) * cMmProPt;
    return static_cast<double>(Utf8Length(s)) * em * ((f.Style & fsBold) ? 0.6 : 0.55);
}

double TGdiFesteMetrik::Hoehe(const TGdiFont& f) const
{
    return SichereGroesse(f.Size) * cMmProPt * 1.164;
}

double TGdiFesteMetrik::Ascent(const TGdiFont& f) const
{
    return SichereGroesse(f.Size) * cMmProPt * 0.928;
}

const TGdiMetrik& GdiMetrik()
{
    return *gMetrik;
}

void SetGdiMetrik(const TGdiMetrik* m)
{
    gMetrik = m ? m : &cFesteMetrik;
}

std::string GdiSeitenNrText(std::string_view fmt, int seite, int anzahl)
{
    std::string r;
    int n = 0;
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        // With page 2 of 5, "%d | %d" gives "2 | 5". A third "%d" stays as it is, and "%%d"
        // becomes "%2", since the first percent sign is copied like any other character.
        if (fmt[i] == '%' && i + 1 < fmt.size() && fmt[i + 1] == 'd' && n < 2) {
            r += std::to_string(n == 0 ? seite : anzahl);
            ++n;
            ++i;
        }
        else
            r += fmt[i];
    }
    return r;
}

TGdiPages::TGdiPages()
{
    BeginDoc();
}

void TGdiPages::SetA4Hochformat()
{
    FPapierB = 210;
    FPapierH = 297;
}

void TGdiPages::BeginDoc()
{
    // Margins, header and footer are reset here, so they have to be set after this call. Font,
    // LineSpacing, paper size and Caption keep their values from the previous document.
    FSeiten.clear();
    FKopf.clear();
    FKopfAt.clear();
    FFussLinie = false;
    FFuss.clear();
    FSeitenNrGesetzt = false;
    FSeitenNr = {};
    FFussZeilenHoehe = 0;
    FSpalten.clear();
    FSpaltenKopf.clear();
    FSpaltenKopfGedruckt = false;
    FOffen = false;
    FRandL = FRandO = FRandR = FRandU = 10;
    TextAlign = gaLeft;
    FY = FInhaltY = FRandO;
}

void TGdiPages::EndDoc()
{
    // Calling this twice changes nothing: the page list is no longer empty and no page is open.
    if (FSeiten.empty()) SeiteOeffnen();
    if (FOffen) SeiteSchliessen();
}

void TGdiPages::SetPageMargins(double links, double oben, double rechts, double unten)
{
    // One bad value rejects all four. Keeping each margin below 100 leaves more than 10 mm of the
    // 210 mm paper width to print on.
    auto ok = [](double v) { return Endlich(v) && v >= 0 && v < 100; };
    if (!ok(links) || !ok(oben) || !ok(rechts) || !ok(unten)) return;
    FRandL = links;
    FRandO = oben;
    FRandR = rechts;
    FRandU = unten;
    // An open page keeps its position, since its header has already been placed with the old top
    // margin.
    if (!FOffen) FY = FInhaltY = FRandO;
}

void TGdiPages::AddTextToHeader(std::string_view s)
{
    // Texts queued by AddTextToHeaderAt become part of this line; without a following
    // AddTextToHeader they are not drawn. The clear after the move puts the queue into a known
    // empty state for the next line.
    std::vector<TKopfItem> zeile = std::move(FKopfAt);
    FKopfAt.clear();
    // The X of -1 is turned into the left margin when a page opens, so a margin changed later
    // still applies to this text.
    zeile.push_back({std::string(s), -1, Font});
    FKopf.push_back(std::move(zeile));
}

void TGdiPages::AddTextToHeaderAt(std::string_view s, double x)
{
    if (!Endlich(x)) x = FRandL;
    FKopfAt.push_back({std::string(s), x, Font});
}

void TGdiPages::AddLineToFooter()
{
    FFussLinie = true;
}

void TGdiPages::AddTextToFooterAt(std::string_view s, double x)
{
    if (!Endlich(x)) x = FRandL;
    FFuss.push_back({std::string(s), x, Font});
    // All footer texts share one line, so the tallest font sets its height. FussOben reads this
    // value on each call, so a taller footer reduces the room on an already open page at once.
    FFussZeilenHoehe = std::max(FFussZeilenHoehe, GdiMetrik().Hoehe(Font));
}

void TGdiPages::AddPagesToFooterAt(std::string_view fmt, double x)
{
    if (FSeitenNrGesetzt) return;
    if (!Endlich(x)) x = FRandL;
    FSeitenNrGesetzt = true;
    FSeitenNr = {std::string(fmt), x, Font};
    FFussZeilenHoehe = std::max(FFussZeilenHoehe, GdiMetrik().Hoehe(Font));
}

double TGdiPages::KopfHoehe() const
{
    double h = 0;
    for (const auto& zeile : FKopf) {
        double zh = 0;
        for (const auto& it : zeile)
            zh = std::max(zh, GdiMetrik().Hoehe(it.Font));
        h += zh;
    }
    return h;
}

double TGdiPages::InhaltOben() const
{
    return FRandO + KopfHoehe();
}

double TGdiPages::FussOben() const
{
    // With a rule and a 10 point footer in the fixed model: 297 - 10 - (4.11 + 1) = 281.89 mm is
    // the lower limit for content.
    double h = FFussZeilenHoehe;
    if (FFussLinie) h += cFussAbstand;
    return FPapierH - FRandU - h;
}

void TGdiPages::TextOp(std::string_view s, double x, double y, const TGdiFont& f, TGdiOpArt art)
{
    TGdiOp op;
    op.Art = art;
    op.X = x;
    op.Y = y;
    op.W = GdiMetrik().TextBreite(s, f);
    op.H = GdiMetrik().Hoehe(f);
    op.Text = std::string(s);
    op.Font = f;
    Seite().Ops.push_back(std::move(op));
}

void TGdiPages::SeiteOeffnen()
{
    FSeiten.emplace_back();
    FOffen = true;
    double y = FRandO;
    for (const auto& zeile : FKopf) {
        double zh = 0;
        for (const auto& it : zeile) {
            TextOp(it.Text, it.X < 0 ? FRandL : it.X, y, it.Font);
            zh = std::max(zh, GdiMetrik().Hoehe(it.Font));
        }
        y += zh;
    }
    // FInhaltY marks the top of the content; comparing FY with it tells whether the position has
    // moved on this page. The operation count below catches content that leaves FY alone, such as
    // DrawTextAt or DrawBMPRect.
    FY = FInhaltY = y;
    FKopfOps = Seite().Ops.size();
    // Makes the next table row print the column headers again on this page.
    FSpaltenKopfGedruckt = false;
}

void TGdiPages::SeiteSchliessen()
{
    if (!FOffen) return;
    double y = FussOben();
    if (FFussLinie) {
        TGdiOp op;
        op.Art = TGdiOpArt::Linie;
        op.X = FRandL;
        op.Y = y;
        op.W = FPapierB - FRandL - FRandR;
        op.H = cLinienStaerke;
        Seite().Ops.push_back(std::move(op));
        y += cFussAbstand;
    }
    for (const auto& it : FFuss)
        TextOp(it.Text, it.X, y, it.Font);
    // The page count is not final yet, so the operation carries the raw format and its W is the
    // width of that format, not of the finished number.
    if (FSeitenNrGesetzt) TextOp(FSeitenNr.Text, FSeitenNr.X, y, FSeitenNr.Font, TGdiOpArt::SeitenNr);
    FOffen = false;
    FY = FInhaltY = FRandO;
}

void TGdiPages::NewPage()
{
    if (!FOffen) return;
    // A page that holds nothing below its header stays the current page.
    if (FY <= FInhaltY + 1e-9 && Seite().Ops.size() == FKopfOps) return;
    SeiteSchliessen();
}

double TGdiPages::LineHeight() const
{
    const double f = (Endlich(LineSpacing) && LineSpacing > 0 && LineSpacing <= 5) ? LineSpacing : 1.0;
    return GdiMetrik().Hoehe(Font) * f;
}

double TGdiPages::CurrentYPos() const
{
    // With no page open FY holds just the top margin, so the start below the header is computed
    // for the page that would open next.
    return FOffen ? FY : InhaltOben();
}

void TGdiPages::SetCurrentYPos(double y)
{
    if (!Endlich(y)) return;
    if (!FOffen) SeiteOeffnen();
    FY = std::clamp(y, 0.0, FPapierH);
}

bool TGdiPages::HasSpaceForLines(int n) const
{
    // The tiny tolerance keeps rounding errors from summed line heights from refusing a line that
    // fits exactly.
    return CurrentYPos() + n * LineHeight() <= FussOben() + 1e-9;
}

void TGdiPages::PlatzFuer(double hoehe)
{
    if (!FOffen) SeiteOeffnen();
    // The second condition stops a break when the position is still at the top: content taller
    // than a whole page would otherwise leave an empty page behind and fit no better on the next.
    if (FY + hoehe > FussOben() + 1e-9 && FY > FInhaltY + 1e-9) {
        SeiteSchliessen();
        SeiteOeffnen();
    }
}

void TGdiPages::NewLine()
{
    if (!FOffen) SeiteOeffnen();
    // The footer limit is not checked here; the next content that calls PlatzFuer makes the break.
    FY += LineHeight();
}

void TGdiPages::NewHalfLine()
{
    if (!FOffen) SeiteOeffnen();
    FY += LineHeight() / 2;
}

void TGdiPages::NewLines(int n)
{
    for (int i = 0; i < n && i < 1000; ++i)
        NewLine();
}

double TGdiPages::TextWidth(std::string_view s) const
{
    return GdiMetrik().TextBreite(s, Font);
}

void TGdiPages::DrawText(std::string_view s, bool lineFeed)
{
    const double breite = FPapierB - FRandL - FRandR;
    // Lines: split at "\n", then at blanks where a line is wider than the printable width.
    std::vector<std::string> zeilen;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = s.find('\n', start);
        std::string_view absatz =
            s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!absatz.empty() && absatz.back() == '\r') absatz.remove_suffix(1);
        std::string zeile;
        std::size_t p = 0;
        // The <= lets an empty paragraph pass through once, so that "a\n\nb" yields three lines
        // with a blank one in the middle.
        while (p <= absatz.size()) {
            std::size_t q = absatz.find(' ', p);
            if (q == std::string_view::npos) q = absatz.size();
            std::string_view wort = absatz.substr(p, q - p);
            std::string probe = zeile.empty() ? std::string(wort) : zeile + " " + std::string(wort);
            // A word is moved down only if the line already holds something, so a single word
            // wider than the page gets its own line and is never cut.
            if (!zeile.empty() && TextWidth(probe) > breite) {
                zeilen.push_back(zeile);
                zeile = std::string(wort);
            }
            else
                zeile = std::move(probe);
            p = q + 1;
        }
        zeilen.push_back(zeile);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // Room is requested line by line, so a long paragraph can continue on the next page.
        PlatzFuer(LineHeight());
        const double w = TextWidth(zeilen[i]);
        double x = FRandL;
        if (TextAlign == gaCenter)
            x = FRandL + (breite - w) / 2;
        else if (TextAlign == gaRight)
            x = FPapierB - FRandR - w;
        TextOp(zeilen[i], x, FY, Font);
        // Wrapped lines always advance; lineFeed decides only about the last one, which lets a
        // later call continue on that line.
        if (lineFeed || i + 1 < zeilen.size()) FY += LineHeight();
    }
}

void TGdiPages::DrawTextAt(std::string_view s, double x)
{
    if (!Endlich(x)) return;
    PlatzFuer(LineHeight());
    TextOp(s, x, FY, Font);
}

void TGdiPages::DrawTitle(std::string_view s, int ebene)
{
    TGdiFont f = Font;
    f.Style |= fsBold;
    f.Size = SichereGroesse(Font.Size) + 2;
    const double h = GdiMetrik().Hoehe(f);
    // The heading and at least one line below it on one page.
    PlatzFuer(h + LineHeight() / 2 + LineHeight());
    // Checked after PlatzFuer, because a page break may just have put the heading at the top,
    // where the extra space is dropped.
    if (FY > FInhaltY + 1e-9) FY += LineHeight() / 2;
    TGdiOp g;
    g.Art = TGdiOpArt::Gliederung;
    g.X = FRandL;
    g.Y = FY;
    g.Text = std::string(s);
    g.Ebene = ebene;
    Seite().Ops.push_back(std::move(g));
    TextOp(s, FRandL, FY, f);
    FY += h;
}

void TGdiPages::DrawBMP(const TPlBitmap& bmp, double links, double breite)
{
    if (bmp.Empty() || !Endlich(links) || !Endlich(breite) || breite <= 0) return;
    double w = breite;
    // A picture of 800 × 400 pixels drawn 100 mm wide becomes 50 mm high.
    double h = w * bmp.Height() / bmp.Width();
    if (!FOffen) SeiteOeffnen();
    if (FY + h > FussOben() + 1e-9) {
        PlatzFuer(h);
        const double raum = FussOben() - FY;
        if (h > raum && raum > 0) {
            // The width must be scaled before h is overwritten. With 277 mm of room, a picture of
            // 100 × 400 mm shrinks to 69.25 × 277 mm and keeps its left edge.
            w *= raum / h;
            h = raum;
        }
    }
    TGdiOp op;
    op.Art = TGdiOpArt::Bild;
    op.X = FRandL + links;
    op.Y = FY;
    op.W = w;
    op.H = h;
    op.Bild = std::make_shared<const TPlBitmap>(bmp);
    Seite().Ops.push_back(std::move(op));
    FY += h;
}

void TGdiPages::DrawBMPRect(const TPlBitmap& bmp, double x, double y, double w, double h)
{
    if (bmp.Empty() || !Endlich(x) || !Endlich(y) || !Endlich(w) || !Endlich(h) || w <= 0 || h <= 0) return;
    if (!FOffen) SeiteOeffnen();
    TGdiOp op;
    op.Art = TGdiOpArt::Bild;
    op.X = x;
    op.Y = y;
    op.W = w;
    op.H = h;
    op.Bild = std::make_shared<const TPlBitmap>(bmp);
    Seite().Ops.push_back(std::move(op));
}

void TGdiPages::AddColumns(const std::vector<double>& breiten, TGdiAlign align)
{
    FSpalten.clear();
    FSpaltenKopf.clear();
    if (breiten.empty()) return;
    double summe = 0;
    for (double b : breiten)
        if (Endlich(b) && b > 0) summe += b;
    const double druckB = FPapierB - FRandL - FRandR;
    double x = FRandL;
    for (double b : breiten) {
        // Widths {1, 3, 0} on 190 mm give 47.5, 142.5 and 0 mm. Negative or non-finite widths
        // count as 0. The results are absolute positions, so margins changed afterwards do not
        // move existing columns.
        const double anteil = summe > 0 ? ((Endlich(b) && b > 0) ? b / summe : 0) : 1.0 / breiten.size();
        TSpalte s;
        s.Links = x;
        s.Breite = anteil * druckB;
        s.Align = align;
        x += s.Breite;
        FSpalten.push_back(s);
    }
}

void TGdiPages::SetColumnAlign(int index, TGdiAlign align)
{
    if (index < 0 || index >= ColumnCount())
        throw std::out_of_range("TGdiPages.SetColumnAlign(" + std::to_string(index) +
                                "): index out of range");
    FSpalten[static_cast<std::size_t>(index)].Align = align;
}

void TGdiPages::AddColumnHeaders(const std::vector<std::string>& texte, bool fett)
{
    FSpaltenKopf.push_back({texte, fett});
    // Headers added in the middle of a page make the whole set, earlier header rows included,
    // print again above the next row.
    FSpaltenKopfGedruckt = false;
}

void TGdiPages::ClearColumns()
{
    FSpalten.clear();
    FSpaltenKopf.clear();
}

void TGdiPages::ClearColumnHeaders()
{
    FSpaltenKopf.clear();
}

void TGdiPages::Zeile(const std::vector<std::string>& texte, const TGdiFont& f)
{
    // Without columns the row is one column over the printable width.
    const std::vector<TSpalte> eine = {{FRandL, FPapierB - FRandL - FRandR, gaLeft}};
    const std::vector<TSpalte>& spalten = FSpalten.empty() ? eine : FSpalten;
    for (std::size_t i = 0; i < texte.size() && i < spalten.size(); ++i) {
        if (texte[i].empty()) continue;
        const TSpalte& sp = spalten[i];
        const double w = GdiMetrik().TextBreite(texte[i], f);
        double x = sp.Links + cZellRand;
        if (sp.Align == gaCenter)
            x = sp.Links + (sp.Breite - w) / 2;
        else if (sp.Align == gaRight)
            x = sp.Links + sp.Breite - cZellRand - w;
        // A text wider than its column starts at the column's left edge and runs on.
        if (w > sp.Breite - 2 * cZellRand) x = sp.Links + (sp.Align == gaLeft ? cZellRand : 0);
        // In a right-aligned column from 10 to 30 mm, a text of 15 mm starts at 10 + 20 - 1 - 15 =
        // 14 mm, while one of 19 mm exceeds the 18 mm inside the borders and starts at 10 mm.
        TextOp(texte[i], x, FY, f);
    }
    // The row advances by the line height of Font, not of f, which matches the height
    // DrawTextAcrossCols reserves. Empty cells add no operation, but the row still takes its
    // space.
    FY += LineHeight();
}

void TGdiPages::DrawTextAcrossCols(const std::vector<std::string>& texte)
{
    const bool kopf = !FSpaltenKopf.empty() && !FSpaltenKopfGedruckt;
    // Header rows and the first data row are reserved together, so two header rows ask for three
    // line heights and headers do not end up alone at the foot of a page.
    PlatzFuer(LineHeight() * (1 + (kopf ? static_cast<double>(FSpaltenKopf.size()) : 0)));
    // The flag is read again instead of using kopf, because PlatzFuer may have opened a new page
    // and reset it.
    if (!FSpaltenKopf.empty() && !FSpaltenKopfGedruckt) {
        for (const auto& k : FSpaltenKopf) {
            TGdiFont f = Font;
            if (k.Fett) f.Style |= fsBold;
            Zeile(k.Texte, f);
        }
        FSpaltenKopfGedruckt = true;
    }
    Zeile(texte, Font);
}

std::vector<TGdiGliederung> TGdiPages::Gliederung() const
{
    std::vector<TGdiGliederung> r;
    for (std::size_t s = 0; s < FSeiten.size(); ++s)
        for (const auto& op : FSeiten[s].Ops)
            if (op.Art == TGdiOpArt::Gliederung) r.push_back({op.Text, static_cast<int>(s), op.Y, op.Ebene});
    return r;
}

std::string TGdiPages::AlsText(int seite) const
{
    std::string r;
    const int n = PageCount();
    for (int s = 0; s < n; ++s) {
        if (seite >= 0 && s != seite) continue;
        std::vector<const TGdiOp*> texte;
        for (const auto& op : FSeiten[static_cast<std::size_t>(s)].Ops)
            if (op.Art == TGdiOpArt::Text || op.Art == TGdiOpArt::SeitenNr) texte.push_back(&op);
        std::stable_sort(texte.begin(), texte.end(), [](const TGdiOp* a, const TGdiOp* b) {
            if (std::abs(a->Y - b->Y) > 0.01) return a->Y < b->Y;
            return a->X < b->X;
        });
        if (!r.empty()) r += "\n";
        double y = 0;
        bool erste = true;
        for (const TGdiOp* op : texte) {
            // Texts within 0.01 mm of the previous height count as the same line and are joined by
            // a tab.
            if (!erste) r += std::abs(op->Y - y) > 0.01 ? "\n" : "\t";
            r += op->Art == TGdiOpArt::SeitenNr ? GdiSeitenNrText(op->Text, s + 1, n) : op->Text;
            y = op->Y;
            erste = false;
        }
        // This line end and the one added before the next page together form the empty line
        // between pages. A page number out of range returns an empty string.
        r += "\n";
    }
    return r;
}
