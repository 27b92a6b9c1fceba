// plGdiRender: the one renderer of the report engine's pages, the font metric it shares with the
// page layout, printing and the PDF export.
//
// Text is measured and drawn in one logical space of 1/100 mm: the report font (DejaVu Sans, bold
// when asked; DejaVu Sans Mono for the few characters DejaVu Sans lacks) at a fixed pixel size
// of points × 2540 / 72, hinting off; the painter is scaled to the device. So the screen, the
// printer and the PDF place every character where the layout measured it. Every font name of the
// settings is drawn in this font.
#pragma once

#include "plGdiPages.h"

#include <QByteArray>
#include <QFont>
#include <QRectF>
#include <QString>

#include <string>

class QPainter;
class QPrinter;

// The metric of the report font, measured through Qt. InstallGdiMetrik makes the page layout use
// it (called once at start, and by tests); it lives for the whole program.
class TQtGdiMetrik : public TGdiMetrik {
  public:
    double TextBreite(std::string_view s, const TGdiFont& f) const override;
    double Hoehe(const TGdiFont& f) const override;
    double Ascent(const TGdiFont& f) const override;
};
void InstallGdiMetrik();

// The report font in the logical space of 1/100 mm; ersatz: the fallback font.
QFont GdiQFont(const TGdiFont& f, bool ersatz = false);

// Sets the painter's transformation so that the page (210 × 297 mm in 1/100 mm) fills ziel
// (device coordinates of the painter as it was).
void GdiSeitenRaster(QPainter& p, const QRectF& ziel, double papierB = 210, double papierH = 297);
// Paints page seite (0-based) on a painter set up by GdiSeitenRaster.
void GdiZeichneSeite(QPainter& p, const TGdiPages& doc, int seite);

// Prints the pages from..bis (0-based, inclusive) on a printer that the caller set up; the whole
// paper is the page. False when the printer could not be started.
bool GdiDruckeSeiten(const TGdiPages& doc, QPrinter& printer, int von, int bis);
// The system print dialog (through the dialog runner), then printing the pages the user chose;
// cancelling prints nothing. True when printed.
bool GdiPrintPages(const TGdiPages& doc);

// The document as PDF in memory: pages painted through QPdfWriter (title the caption, creator the
// application's name, pictures lossless), then the document information /Author and /Subject and
// one outline entry per title added. False with the reason in German in err.
bool GdiPdfErzeugen(const TGdiPages& doc, std::string& pdf, std::string& err);
// GdiPdfErzeugen written atomically into fileName; on failure an existing file is untouched.
bool GdiPdfExport(const TGdiPages& doc, const std::string& fileName, std::string& err);
