// plGdiPages: the report engine's page object. A report is laid out here, without any window
// toolkit: every operation (text, rule, picture, outline entry, page number) is placed on a page
// at a position in millimetres from the paper's top-left corner, and the pages are kept as lists
// of these positioned operations. The preview, the printer and the PDF paint the same lists
// through one renderer (ui/plGdiRender.h), so they break lines and pages alike.
//
// Text is measured through TGdiMetrik. The Qt layer installs the one that knows the report font
// (DejaVu Sans, measured in a logical space of 1/100 mm); without it a fixed model applies, which
// plain tests use.
//
// A page is opened by its first content: the header lines are placed then; the footer (rule,
// texts, page number) is placed when the page is closed (NewPage, EndDoc). Column headers are
// repeated above the first table row of every page for as long as they are set. The page number
// is kept as its format ("%d | %d") and filled in when the page is drawn.
#pragma once

#include "plCanvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TGdiFont {
    std::string Name = "Segoe UI"; // kept as given; every name is drawn in the report font
    double Size = 10;              // points
    std::uint8_t Style = 0;        // TFontStyleBit bits
    TColor Color = clBlack;
    friend bool operator==(const TGdiFont&, const TGdiFont&) = default;
};

// Widths and heights of texts in the report font, in mm.
class TGdiMetrik {
  public:
    virtual ~TGdiMetrik() = default;
    virtual double TextBreite(std::string_view s, const TGdiFont& f) const = 0;
    // Height of a line of the font (ascent + descent) and its ascent.
    virtual double Hoehe(const TGdiFont& f) const = 0;
    virtual double Ascent(const TGdiFont& f) const = 0;
};

// The fixed model: every character (code point) 0.55 em wide, bold 0.6 em; a line 1.164 em high
// with an ascent of 0.928 em (the proportions of the report font); 1 em = size × 25.4 / 72 mm.
class TGdiFesteMetrik : public TGdiMetrik {
  public:
    double TextBreite(std::string_view s, const TGdiFont& f) const override;
    double Hoehe(const TGdiFont& f) const override;
    double Ascent(const TGdiFont& f) const override;
};

// The metric in force (the fixed model unless another was installed).
const TGdiMetrik& GdiMetrik();
// Installs a metric (not owned); nullptr restores the fixed model.
void SetGdiMetrik(const TGdiMetrik* m);

enum TGdiAlign : std::uint8_t { gaLeft, gaCenter, gaRight };

enum class TGdiOpArt : std::uint8_t {
    Text,       // Text in Font, top-left corner (X, Y), measured width W, line height H
    Linie,      // horizontal rule from (X, Y), length W, thickness H
    Bild,       // picture in the rectangle (X, Y, W, H)
    Gliederung, // outline entry: title Text, level Ebene, at height Y
    SeitenNr    // page number: format Text with two "%d", drawn like Text
};

struct TGdiOp {
    TGdiOpArt Art = TGdiOpArt::Text;
    double X = 0, Y = 0, W = 0, H = 0; // mm
    std::string Text;
    TGdiFont Font;
    std::shared_ptr<const TPlBitmap> Bild;
    int Ebene = 0;
};

struct TGdiSeite {
    std::vector<TGdiOp> Ops;
};

// One entry of the contents list (outline).
struct TGdiGliederung {
    std::string Titel;
    int Seite = 0; // 0-based
    double Y = 0;  // mm
    int Ebene = 0;
};

// The text of a page number: the first "%d" of the format replaced by the page, the second by
// the page count; nothing else of the format is interpreted.
std::string GdiSeitenNrText(std::string_view fmt, int seite, int anzahl);

class TGdiPages {
  public:
    TGdiPages();

    // Paper (A4 portrait: 210 × 297 mm).
    void SetA4Hochformat();
    double PaperWidth() const { return FPapierB; }
    double PaperHeight() const { return FPapierH; }

    // A new, empty document: pages, header, footer, page-number request and columns cleared;
    // margins 10 mm, alignment left.
    void BeginDoc();
    // Closes the last page; a document without content gets one empty page.
    void EndDoc();

    void SetPageMargins(double links, double oben, double rechts, double unten);
    double RandLinks() const { return FRandL; }
    double RandRechts() const { return FRandR; }

    TGdiFont Font;
    TGdiAlign TextAlign = gaLeft;
    // Line spacing factor: 1 single, 1.5 one and a half.
    double LineSpacing = 1.0;

    // Header: a line of its own; text at x placed on the line of the next header text.
    void AddTextToHeader(std::string_view s);
    void AddTextToHeaderAt(std::string_view s, double x);
    void AddLineToFooter();
    void AddTextToFooterAt(std::string_view s, double x);
    // Only the first request counts.
    void AddPagesToFooterAt(std::string_view fmt, double x);

    // Text at the current position in the font and alignment; wrapped at word boundaries when
    // wider than the printable width. With lineFeed the position then moves to the next line.
    void DrawText(std::string_view s, bool lineFeed = true);
    // Text at x (mm from the paper's left edge) on the current line, no line feed.
    void DrawTextAt(std::string_view s, double x);
    // A heading: bold, two points larger, half a line of space above it unless it opens the
    // page; an outline entry of the level on its page; the position moves below it.
    void DrawTitle(std::string_view s, int ebene = 0);
    // A picture at the current position, left offset from the left margin, width in mm, height
    // by the picture's proportions; the position then lies below it. A picture taller than the
    // room left starts a new page; one taller than an empty page is scaled down to fit.
    void DrawBMP(const TPlBitmap& bmp, double links, double breite);
    // A picture in a rectangle (mm from the paper's corner) on the current page; the position
    // stays.
    void DrawBMPRect(const TPlBitmap& bmp, double x, double y, double w, double h);

    void NewLine();
    void NewHalfLine();
    void NewLines(int n);
    // Closes the current page; the next content opens a new one. A page that holds nothing but
    // its header is not closed (no empty pages).
    void NewPage();

    bool HasSpaceForLines(int n) const;
    double LineHeight() const;
    double CurrentYPos() const;
    void SetCurrentYPos(double y);

    double TextWidth(std::string_view s) const;

    // Columns: relative widths (any sum; a sum of 0 gives equal widths), one alignment for all.
    void AddColumns(const std::vector<double>& breiten, TGdiAlign align = gaLeft);
    // Throws std::out_of_range "TGdiPages.SetColumnAlign(i): index out of range".
    void SetColumnAlign(int index, TGdiAlign align);
    int ColumnCount() const { return static_cast<int>(FSpalten.size()); }
    double ColumnLeft(int i) const { return FSpalten.at(static_cast<std::size_t>(i)).Links; }
    double ColumnWidth(int i) const { return FSpalten.at(static_cast<std::size_t>(i)).Breite; }
    void AddColumnHeaders(const std::vector<std::string>& texte, bool fett);
    // One row across the columns (texts beyond the last column are left out; without columns the
    // first text over the printable width). A cell wider than its column is drawn whole, never
    // cut.
    void DrawTextAcrossCols(const std::vector<std::string>& texte);
    void ClearColumns();
    void ClearColumnHeaders();

    std::string Caption;
    std::string ExportPDFAuthor;
    std::string ExportPDFSubject;
    int ExportPDFJPEGCompression = 0; // 0: pictures kept lossless
    bool PreviewStretch = true;

    // The pages so far (an open page included).
    const std::vector<TGdiSeite>& Pages() const { return FSeiten; }
    int PageCount() const { return static_cast<int>(FSeiten.size()); }
    std::vector<TGdiGliederung> Gliederung() const;
    // The text of one page (or of all pages when seite < 0): the texts of each line in the order
    // of their x, separated by a tab, lines by "\n", pages by an empty line; page numbers filled.
    std::string AlsText(int seite = -1) const;

  private:
    struct TKopfItem {
        std::string Text;
        double X = -1; // < 0: at the left margin
        TGdiFont Font;
    };
    struct TSpalte {
        double Links = 0, Breite = 0;
        TGdiAlign Align = gaLeft;
    };
    struct TKopfZeile {
        std::vector<std::string> Texte;
        bool Fett = false;
    };

    void SeiteOeffnen();
    void SeiteSchliessen();
    double InhaltOben() const; // y of the first content line of a fresh page
    double FussOben() const;   // y where the footer begins
    double KopfHoehe() const;
    void TextOp(std::string_view s, double x, double y, const TGdiFont& f, TGdiOpArt art = TGdiOpArt::Text);
    void Zeile(const std::vector<std::string>& texte, const TGdiFont& f);
    void PlatzFuer(double hoehe);
    TGdiSeite& Seite() { return FSeiten.back(); }

    double FPapierB = 210, FPapierH = 297;
    double FRandL = 10, FRandO = 10, FRandR = 10, FRandU = 10;
    std::vector<std::vector<TKopfItem>> FKopf;
    std::vector<TKopfItem> FKopfAt; // waiting for the next header line
    bool FFussLinie = false;
    std::vector<TKopfItem> FFuss;
    bool FSeitenNrGesetzt = false;
    TKopfItem FSeitenNr;
    double FFussZeilenHoehe = 0;
    std::vector<TSpalte> FSpalten;
    std::vector<TKopfZeile> FSpaltenKopf;
    bool FSpaltenKopfGedruckt = false;
    std::vector<TGdiSeite> FSeiten;
    bool FOffen = false;
    double FY = 0;
    double FInhaltY = 0;      // y right below the header of the open page
    std::size_t FKopfOps = 0; // operations of the open page's header
};
