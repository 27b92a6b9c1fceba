/*
 * Measures report text and draws report pages with Qt, onto a printer or into a PDF. Pages are
 * lists of operations placed in millimetres; everything is laid out and drawn in logical units of
 * 1/100 mm, and one transform per page fits these to the output device. Measuring and drawing take
 * fonts, fallback and widths from the same cache, so text takes up the width the layout reckoned
 * with. Printing and PDF output share the page drawing; a PDF is then reopened with qpdf to
 * receive its outline and further document information.
 */
#include "plGdiRender.h"

#include "cmAnsi.h"
#include "cmDatei.h"
#include "plDialogs.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

constexpr double cEinheitenProMm = 100.0; // logical units: 1/100 mm

// Font height in logical units: 10 pt gives 10 * 2540 / 72 = 352.8, rounded to 353.
int PixelGroesse(double pt)
{
    // NaN would pass both comparisons, hence the separate test for finite values.
    if (!std::isfinite(pt) || pt < 1 || pt > 200) pt = 10;
    return std::max(1, static_cast<int>(std::lround(pt * 2540.0 / 72.0)));
}

void SchriftenSichern()
{
    // The flag is set before the work, so the fonts are looked for once per process, even when
    // loading them fails.
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    const char* dateien[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                             "DejaVuSansMono-Bold.ttf"};
    if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")) &&
        QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Mono")))
        return;
    for (const char* d : dateien)
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/") + Q(d));
}

// One font of the report at one size and style: the font, its fallback, which characters the
// font has, and the widths of the texts measured so far.
struct TSchrift {
    QFont Haupt, Ersatz;
    QRawFont Roh;
    std::unique_ptr<QFontMetricsF> MHaupt, MErsatz;
    std::unordered_map<std::string, double> Breiten; // 1/100 mm
};

using TSchriftSchluessel = std::tuple<int, int>;

// The key leaves out the colour, which changes no metrics and is set when drawing. Entries are
// never removed and sit behind pointers, so a returned reference stays valid while the cache
// grows.
TSchrift& SchriftFuer(const TGdiFont& f)
{
    static std::map<TSchriftSchluessel, std::unique_ptr<TSchrift>> cache;
    const TSchriftSchluessel key{PixelGroesse(f.Size),
                                 f.Style & (fsBold | fsItalic | fsUnderline | fsStrikeOut)};
    auto it = cache.find(key);
    if (it != cache.end()) return *it->second;
    // Must come before the fonts are built, so that the families they name can be found.
    SchriftenSichern();
    auto s = std::make_unique<TSchrift>();
    s->Haupt = GdiQFont(f, false);
    s->Ersatz = GdiQFont(f, true);
    s->Roh = QRawFont::fromFont(s->Haupt);
    s->MHaupt = std::make_unique<QFontMetricsF>(s->Haupt);
    s->MErsatz = std::make_unique<QFontMetricsF>(s->Ersatz);
    return *cache.emplace(key, std::move(s)).first->second;
}

struct TLauf {
    QString Text;
    bool Ersatz = false;
};

// The text split into runs of the report font and of its fallback.
std::vector<TLauf> Laeufe(const TSchrift& sch, std::string_view s)
{
    // A run ends where the font changes. If the report font lacks X, "aX b" gives the runs "a",
    // "X" (fallback) and " b".
    std::vector<TLauf> r;
    std::size_t pos = 0;
    while (pos < s.size()) {
        char32_t c = Utf8Next(s, pos);
        // Undecodable bytes become the replacement character, so they take up visible space
        // instead of vanishing.
        if (c >= cUtf8BadByte) c = 0xFFFD;
        // Blanks and control characters stay with the report font, whether or not it has a glyph
        // for them.
        const bool ersatz = c > ' ' && !sch.Roh.supportsCharacter(static_cast<uint>(c));
        const QString z = QString::fromUcs4(&c, 1);
        if (r.empty() || r.back().Ersatz != ersatz)
            r.push_back({z, ersatz});
        else
            r.back().Text += z;
    }
    return r;
}

double BreiteLogisch(const TGdiFont& f, std::string_view s)
{
    // The width is the sum of the runs' advances, each measured in its own font, just as
    // ZeichneText moves along the line.
    TSchrift& sch = SchriftFuer(f);
    auto it = sch.Breiten.find(std::string(s));
    if (it != sch.Breiten.end()) return it->second;
    double w = 0;
    for (const TLauf& l : Laeufe(sch, s))
        w += (l.Ersatz ? sch.MErsatz : sch.MHaupt)->horizontalAdvance(l.Text);
    // Bounds the memory of long sessions. The whole table is dropped, and later texts are simply
    // measured again.
    if (sch.Breiten.size() > 200000) sch.Breiten.clear();
    sch.Breiten.emplace(std::string(s), w);
    return w;
}

void ZeichneText(QPainter& p, const TGdiFont& f, std::string_view s, double x, double y)
{
    TSchrift& sch = SchriftFuer(f);
    // y is the top of the line. Both fonts share the baseline of the report font, so fallback
    // characters don't jump up or down.
    const double basis = y + sch.MHaupt->ascent();
    p.setPen(ToQColor(f.Color));
    for (const TLauf& l : Laeufe(sch, s)) {
        const QFont& qf = l.Ersatz ? sch.Ersatz : sch.Haupt;
        p.setFont(qf);
        p.drawText(QPointF(x, basis), l.Text);
        x += (l.Ersatz ? sch.MErsatz : sch.MHaupt)->horizontalAdvance(l.Text);
    }
}

} // namespace

QFont GdiQFont(const TGdiFont& f, bool ersatz)
{
    QFont q(ersatz ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    // The pixel size is in logical units; the painter's scale turns it into device size. Using
    // this font without GdiSeitenRaster would give huge letters.
    q.setPixelSize(PixelGroesse(f.Size));
    q.setBold((f.Style & fsBold) != 0);
    q.setItalic((f.Style & fsItalic) != 0);
    q.setUnderline((f.Style & fsUnderline) != 0);
    q.setStrikeOut((f.Style & fsStrikeOut) != 0);
    // Hinting would fit advances to a pixel grid; without it, widths scale evenly to every device.
    q.setHintingPreference(QFont::PreferNoHinting);
    // Without merging, Qt doesn't quietly take missing glyphs from other fonts, so the choice made
    // in Laeufe is the one that counts.
    q.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoFontMerging | QFont::ForceOutline));
    return q;
}

double TQtGdiMetrik::TextBreite(std::string_view s, const TGdiFont& f) const
{
    return BreiteLogisch(f, s) / cEinheitenProMm;
}

// Height of the report font alone, in mm; fallback characters in a text don't change it.
double TQtGdiMetrik::Hoehe(const TGdiFont& f) const
{
    return SchriftFuer(f).MHaupt->height() / cEinheitenProMm;
}

double TQtGdiMetrik::Ascent(const TGdiFont& f) const
{
    return SchriftFuer(f).MHaupt->ascent() / cEinheitenProMm;
}

void InstallGdiMetrik()
{
    // Static, because its address is handed on and must stay valid after this function returns.
    static const TQtGdiMetrik metrik;
    SetGdiMetrik(&metrik);
}

// Maps logical units to the target: A4 is 21000 units wide, so a target 9921 pixels wide gives a
// scale of about 0.472. The painter stays changed, so callers wrap this in save and restore, or
// the scales of successive pages would multiply.
void GdiSeitenRaster(QPainter& p, const QRectF& ziel, double papierB, double papierH)
{
    // Moved before scaling, so that the offset counts in target units.
    p.translate(ziel.topLeft());
    p.scale(ziel.width() / (papierB * cEinheitenProMm), ziel.height() / (papierH * cEinheitenProMm));
}

void GdiZeichneSeite(QPainter& p, const TGdiPages& doc, int seite)
{
    if (seite < 0 || seite >= doc.PageCount()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double k = cEinheitenProMm;
    for (const TGdiOp& op : doc.Pages()[static_cast<std::size_t>(seite)].Ops) {
        switch (op.Art) {
        case TGdiOpArt::Text:
            ZeichneText(p, op.Font, op.Text, op.X * k, op.Y * k);
            break;
        case TGdiOpArt::SeitenNr:
            // The number is put in only now, when the total page count is known; pages count from
            // 0 here and from 1 in the text.
            ZeichneText(p, op.Font, GdiSeitenNrText(op.Text, seite + 1, doc.PageCount()), op.X * k, op.Y * k);
            break;
        case TGdiOpArt::Linie:
            // Lines are filled rectangles: their thickness is the W or H of the operation,
            // independent of any pen.
            p.fillRect(QRectF(op.X * k, op.Y * k, op.W * k, op.H * k), Qt::black);
            break;
        case TGdiOpArt::Bild:
            if (op.Bild) p.drawImage(QRectF(op.X * k, op.Y * k, op.W * k, op.H * k), ImageOfBitmap(*op.Bild));
            break;
        // Outline entries leave no mark on the page; PdfErgaenzen gets them through
        // doc.Gliederung().
        case TGdiOpArt::Gliederung:
            break;
        }
    }
    p.restore();
}

bool GdiDruckeSeiten(const TGdiPages& doc, QPrinter& printer, int von, int bis)
{
    // Puts the origin at the paper's corner rather than at the printable area, as the mapping of
    // the whole sheet below assumes.
    printer.setFullPage(true);
    QPainter p;
    if (!p.begin(&printer)) return false;
    // von and bis are 0-based and inclusive. They are clamped to the document: with 12 pages, a
    // bis of 99 becomes 11.
    von = std::max(0, von);
    bis = std::min(bis, doc.PageCount() - 1);
    const QRectF papier = printer.paperRect(QPrinter::DevicePixel);
    for (int s = von; s <= bis; ++s) {
        // begin() has already opened the first sheet, so a new one is needed only between pages.
        if (s > von) printer.newPage();
        p.save();
        GdiSeitenRaster(p, QRectF(QPointF(0, 0), papier.size()), doc.PaperWidth(), doc.PaperHeight());
        GdiZeichneSeite(p, doc, s);
        p.restore();
    }
    return p.end();
}

bool GdiPrintPages(const TGdiPages& doc)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(Q(doc.Caption));
    printer.setFromTo(1, std::max(1, doc.PageCount()));
    // False therefore means either a cancelled dialog or failed output.
    if (!DialogRunner().PrintDialog(printer)) return false;
    int von = 0, bis = doc.PageCount() - 1;
    // The printer counts pages from 1, with 0 for no range: 2 to 4 becomes 1 to 3 here. Without a
    // chosen range the whole document is printed.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        von = printer.fromPage() - 1;
        bis = printer.toPage() - 1;
    }
    return GdiDruckeSeiten(doc, printer, von, bis);
}

namespace {

// Document information and outline added to a PDF written by Qt.
bool PdfErgaenzen(const TGdiPages& doc, const QByteArray& roh, std::string& pdf, std::string& err)
{
    try {
        QPDF q;
        // qpdf reads from this memory without copying it, so roh must outlive q.
        q.processMemoryFile("Bericht", roh.constData(), static_cast<std::size_t>(roh.size()));
        QPDFObjectHandle trailer = q.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        // A new dictionary must be hung into the trailer, or the entries set below would not reach
        // the file.
        if (!info.isDictionary()) {
            info = q.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(doc.ExportPDFAuthor));
        info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(doc.ExportPDFSubject));

        const std::vector<TGdiGliederung> gl = doc.Gliederung();
        std::vector<QPDFPageObjectHelper> seiten = QPDFPageDocumentHelper(q).getAllPages();
        if (!gl.empty() && !seiten.empty()) {
            QPDFObjectHandle outlines = q.makeIndirectObject(QPDFObjectHandle::newDictionary());
            outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
            std::vector<QPDFObjectHandle> items;
            for (const TGdiGliederung& g : gl) {
                // Page numbers outside the document are clamped: -1 leads to the first page, 15 of
                // 10 pages to the last.
                const std::size_t si =
                    std::min(static_cast<std::size_t>(std::max(0, g.Seite)), seiten.size() - 1);
                QPDFObjectHandle seite = seiten[si].getObjectHandle();
                QPDFObjectHandle box = seiten[si].getMediaBox();
                // Height of A4 in points, used when the page has no usable media box.
                double hoehe = 841.89;
                if (box.isArray() && box.getArrayNItems() == 4) hoehe = box.getArrayItem(3).getNumericValue();
                // PDF measures upwards from the bottom edge in points, the report downwards in mm:
                // Y = 25.4 on A4 gives 841.89 - 72 = 769.89.
                const double oben = hoehe - g.Y * 72.0 / 25.4;
                QPDFObjectHandle item = q.makeIndirectObject(QPDFObjectHandle::newDictionary());
                item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(g.Titel));
                item.replaceKey("/Parent", outlines);
                // The nulls for left edge and zoom keep the viewer's current values.
                item.replaceKey("/Dest",
                                QPDFObjectHandle::newArray(
                                    {seite, QPDFObjectHandle::newName("/XYZ"), QPDFObjectHandle::newNull(),
                                     QPDFObjectHandle::newReal(oben, 2), QPDFObjectHandle::newNull()}));
                // Entries form a doubly linked list. The handles refer to the objects inside q, so
                // changing items.back() changes the document.
                if (!items.empty()) {
                    item.replaceKey("/Prev", items.back());
                    items.back().replaceKey("/Next", item);
                }
                items.push_back(item);
            }
            outlines.replaceKey("/First", items.front());
            outlines.replaceKey("/Last", items.back());
            // The outline is flat, so the count is simply the number of entries; a positive value
            // marks them as shown.
            outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(items.size())));
            q.getRoot().replaceKey("/Outlines", outlines);
            q.getRoot().replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
        }
        QPDFWriter w(q);
        w.setOutputMemory();
        w.write();
        std::shared_ptr<Buffer> b = w.getBufferSharedPointer();
        pdf.assign(reinterpret_cast<const char*>(b->getBuffer()), b->getSize());
        return true;
    }
    catch (const std::exception& e) {
        err = std::string("Die PDF-Datei konnte nicht vervollständigt werden: ") + e.what();
        return false;
    }
}

} // namespace

bool GdiPdfErzeugen(const TGdiPages& doc, std::string& pdf, std::string& err)
{
    if (doc.PageCount() == 0) {
        err = "Der Bericht enthält keine Seiten.";
        return false;
    }
    QByteArray roh;
    {
        // The inner block ends painter, writer and buffer before roh is read, so the PDF is
        // complete by then.
        QBuffer puffer(&roh);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter w(&puffer);
        w.setPageSize(QPageSize(QPageSize::A4));
        w.setPageOrientation(QPageLayout::Portrait);
        // Zero margins make width() and height() cover the full sheet; size, margins and
        // resolution must be set before they are read below.
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        w.setResolution(1200);
        w.setTitle(Q(doc.Caption));
        w.setCreator(QCoreApplication::applicationName());
        QPainter p;
        if (!p.begin(&w)) {
            err = "Die PDF-Ausgabe konnte nicht gestartet werden.";
            return false;
        }
        // Keeps pictures from being recompressed as JPEG.
        p.setRenderHint(QPainter::LosslessImageRendering, true);
        const QRectF seite(0, 0, w.width(), w.height());
        for (int s = 0; s < doc.PageCount(); ++s) {
            if (s > 0) w.newPage();
            p.save();
            GdiSeitenRaster(p, seite, doc.PaperWidth(), doc.PaperHeight());
            GdiZeichneSeite(p, doc, s);
            p.restore();
        }
        p.end();
    }
    if (roh.isEmpty()) {
        err = "Die PDF-Ausgabe hat keine Daten geliefert.";
        return false;
    }
    return PdfErgaenzen(doc, roh, pdf, err);
}

bool GdiPdfExport(const TGdiPages& doc, const std::string& fileName, std::string& err)
{
    std::string pdf;
    // The PDF is built completely in memory first, so a failure here leaves an existing file
    // untouched.
    if (!GdiPdfErzeugen(doc, pdf, err)) return false;
    return WriteFileAtomic(fileName, pdf, err);
}
