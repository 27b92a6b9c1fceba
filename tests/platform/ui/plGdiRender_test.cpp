#include "plGdiRender.h"
#include "plGdiVorschau.h"

#include "cmDatei.h"
#include "plDialogs.h"
#include "plUiTestHelp.h"

#include <QFile>
#include <QImage>
#include <QScrollArea>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every special character the reports use, with umlauts; "⌒" is drawn in the fallback font.
const std::string cSonder = "Σ Δ λ ℓ t₀ tₑ b₁ Q⁺ ≤ ⇒ xᵢ ∙ ³ · ◯ ⌒ ✓ ✗ ä ö ü ß";

class GdiRender : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        EnsureQtApp();
        InstallGdiMetrik();
    }
};

// A document with the special characters regular and bold, a long row, a picture and two titles
// on two pages.
TGdiPages TestDokument(double& zeilenBreite, double& zeilenX)
{
    TGdiPages d;
    d.SetA4Hochformat();
    d.BeginDoc();
    d.SetPageMargins(20, 15, 10, 15);
    d.Font.Name = "Segoe UI";
    d.Font.Size = 10;
    d.AddPagesToFooterAt("%d | %d", 180);
    d.DrawTitle("1  Erste Seite");
    d.DrawText(cSonder);
    d.Font.Style = fsBold;
    d.DrawText(cSonder);
    d.Font.Style = 0;
    // A long row ending in a full block, whose ink fills its advance exactly.
    const std::string zeile = "Wasserandrang mit Zuschlägen Q⁺ = 36,00 m³/h; Σ Δ λ ℓ ⌒ █";
    zeilenX = 20;
    zeilenBreite = d.TextWidth(zeile);
    d.DrawTextAt(zeile, zeilenX);
    d.NewLine();
    TPlBitmap bmp(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            bmp.SetPixel(x, y, RGBColor(x * 4, y * 8, 128));
    d.DrawBMP(bmp, 0, 60);
    d.NewPage();
    d.DrawTitle("2  Zweite Seite");
    d.DrawText("Ende");
    d.Caption = "Testbericht";
    d.ExportPDFAuthor = "Drenova 5.3";
    d.ExportPDFSubject = "Berechnung einer Grundwasserabsenkung";
    d.EndDoc();
    return d;
}

// Right edge in mm of the ink on the line band [y0, y1) mm of a page painted at dpi, with the
// coverage of the last column as the fraction of a pixel.
double TintenEnde(const TGdiPages& d, int dpi, double y0, double y1)
{
    const double pxProMm = dpi / 25.4;
    QImage img(static_cast<int>(210 * pxProMm), static_cast<int>(297 * pxProMm), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        GdiSeitenRaster(p, QRectF(0, 0, 210 * pxProMm, 297 * pxProMm));
        GdiZeichneSeite(p, d, 0);
    }
    const int r0 = static_cast<int>(y0 * pxProMm), r1 = static_cast<int>(y1 * pxProMm);
    for (int x = img.width() - 1; x >= 0; --x) {
        int dunkel = 0;
        for (int y = r0; y < r1; ++y)
            dunkel = std::max(dunkel, 255 - qGray(img.pixel(x, y)));
        if (dunkel > 8) return (x + dunkel / 255.0) / pxProMm;
    }
    return 0;
}

} // namespace

TEST_F(GdiRender, RowEndsWhereMeasuredOnScreenPrinterAndPdf)
{
    double breite = 0, x0 = 0;
    const TGdiPages d = TestDokument(breite, x0);
    const TGdiOp* zeile = nullptr;
    for (const auto& op : d.Pages()[0].Ops)
        if (op.Art == TGdiOpArt::Text && op.Text.find("█") != std::string::npos) zeile = &op;
    ASSERT_TRUE(zeile);
    const double ende = x0 + breite;
    for (int dpi : {96, 300}) {
        const double tinte = TintenEnde(d, dpi, zeile->Y, zeile->Y + zeile->H);
        EXPECT_NEAR(tinte, ende, 0.1) << dpi << " dpi";
    }
    // The PDF: the last word's box as poppler measures it.
    std::string pdf, err;
    ASSERT_TRUE(GdiPdfErzeugen(d, pdf, err)) << err;
    QTemporaryDir dir;
    const std::string fn = dir.filePath("b.pdf").toStdString();
    ASSERT_TRUE(WriteFileAtomic(fn, pdf, err));
    const QString bbox =
        Werkzeug("pdftotext", {"-bbox", "-f", "1", "-l", "1", QString::fromStdString(fn), "-"});
    const QRegularExpression re(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>█<"));
    const auto m = re.match(bbox);
    ASSERT_TRUE(m.hasMatch()) << bbox.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble() * 25.4 / 72, ende, 0.1);
}

TEST_F(GdiRender, PdfKeepsTextFontsPicturesInfoAndOutline)
{
    double breite = 0, x0 = 0;
    const TGdiPages d = TestDokument(breite, x0);
    QTemporaryDir dir;
    const std::string fn = dir.filePath("bericht.pdf").toStdString();
    std::string err;
    ASSERT_TRUE(GdiPdfExport(d, fn, err)) << err;
    const QString f = QString::fromStdString(fn);

    const QString text = Werkzeug("pdftotext", {"-raw", f, "-"});
    const QString sonder = QString::fromStdString(cSonder);
    EXPECT_EQ(text.count(sonder), 2) << text.toStdString(); // regular and bold
    EXPECT_TRUE(text.contains(QStringLiteral("1 | 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("2 | 2")));

    const QString info = Werkzeug("pdfinfo", {f});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Testbericht\\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Drenova 5.3\\n"))));
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Subject:\\s+Berechnung einer Grundwasserabsenkung\\n"))));
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Creator:\\s+") + QCoreApplication::applicationName() + "\n")));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));

    // All fonts embedded (subsets) with a Unicode map; no other font than DejaVu.
    const QStringList fonts = Werkzeug("pdffonts", {f}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_GE(fonts.size(), 3); // regular, bold, the fallback
    for (const QString& z : fonts) {
        EXPECT_TRUE(z.contains(QStringLiteral("DejaVu"))) << z.toStdString();
        EXPECT_TRUE(z.contains(QRegularExpression(QStringLiteral("yes\\s+(yes|no)\\s+yes"))))
            << z.toStdString();
    }
    // The picture lossless (Flate), never JPEG.
    const QString bilder = Werkzeug("pdfimages", {"-list", f});
    EXPECT_FALSE(bilder.contains(QStringLiteral("jpeg")));
    EXPECT_TRUE(bilder.contains(QStringLiteral("image"))) << bilder.toStdString();

    // One outline entry per title, pointing to its page.
    QPDF q;
    q.processFile(fn.c_str());
    QPDFOutlineDocumentHelper ol(q);
    auto top = ol.getTopLevelOutlines();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].getTitle(), "1  Erste Seite");
    EXPECT_EQ(top[1].getTitle(), "2  Zweite Seite");
    const auto seiten = QPDFPageDocumentHelper(q).getAllPages();
    EXPECT_EQ(top[1].getDest().getArrayItem(0).getObjGen(), seiten[1].getObjectHandle().getObjGen());
}

TEST_F(GdiRender, FailedExportLeavesTheOldFileAndSaysWhy)
{
    double breite = 0, x0 = 0;
    const TGdiPages d = TestDokument(breite, x0);
    QTemporaryDir dir;
    const std::string ordner = dir.filePath("schutz").toStdString();
    std::filesystem::create_directory(ordner);
    const std::string fn = ordner + "/alt.pdf";
    std::string err;
    ASSERT_TRUE(WriteFileAtomic(fn, "alter Inhalt", err));
    std::filesystem::permissions(ordner,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool geschuetzt = !WriteFileAtomic(ordner + "/probe", "x", err);
    err.clear();
    if (geschuetzt) {
        EXPECT_FALSE(GdiPdfExport(d, fn, err));
        EXPECT_FALSE(err.empty());
        std::string inhalt;
        ASSERT_TRUE(ReadFileBytes(fn, inhalt, err));
        EXPECT_EQ(inhalt, "alter Inhalt");
    }
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_all);
    // A document without pages cannot be exported.
    TGdiPages leer;
    std::string pdf;
    EXPECT_FALSE(GdiPdfErzeugen(leer, pdf, err));
    EXPECT_EQ(err, "Der Bericht enthält keine Seiten.");
}

TEST_F(GdiRender, PrintingCancelledPrintsNothingAndAPdfPrinterGetsTheText)
{
    double breite = 0, x0 = 0;
    const TGdiPages d = TestDokument(breite, x0);
    TScriptedDialogRunner runner;
    TDialogRunnerGuard guard(runner);
    EXPECT_FALSE(GdiPrintPages(d)); // no answer: cancelled
    EXPECT_EQ(runner.PrintRequests, 1);

    QTemporaryDir dir;
    const QString fn = dir.filePath("gedruckt.pdf");
    runner.PrintActions.push_back([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(fn);
        return true;
    });
    EXPECT_TRUE(GdiPrintPages(d));
    const QString text = Werkzeug("pdftotext", {"-raw", fn, "-"});
    EXPECT_TRUE(text.contains(QString::fromStdString(cSonder)));
    EXPECT_TRUE(text.contains(QStringLiteral("2 | 2")));
}

TEST_F(GdiRender, EveryFontNameDrawsInTheReportFont)
{
    TGdiFont a, b;
    a.Name = "Segoe UI";
    b.Name = "Times New Roman";
    a.Size = b.Size = 11;
    const TQtGdiMetrik m;
    EXPECT_DOUBLE_EQ(m.TextBreite("Grundwasser", a), m.TextBreite("Grundwasser", b));
    EXPECT_EQ(GdiQFont(a).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(GdiQFont(a).pixelSize(), 388); // 11 pt in 1/100 mm
    EXPECT_EQ(GdiQFont(a, true).family(), QStringLiteral("DejaVu Sans Mono"));
    // Widths grow with the size in proportion (no hinting).
    b.Size = 22;
    EXPECT_NEAR(m.TextBreite("Grundwasser", b), 2 * m.TextBreite("Grundwasser", a), 0.02);
    // Bold is wider; an empty text has no width.
    b.Size = 11;
    b.Style = fsBold;
    EXPECT_GT(m.TextBreite("Grundwasser", b), m.TextBreite("Grundwasser", a));
    EXPECT_EQ(m.TextBreite("", a), 0);
}

// The preview opens with the whole first page filling its window, not as a postage stamp: the page
// follows the size of the scroll area's viewport, which is laid out only after the dialog's resize.
TEST_F(GdiRender, PreviewOpensWithThePageFillingTheWindow)
{
    double breite = 0, x0 = 0;
    const TGdiPages d = TestDokument(breite, x0);
    TGdiVorschau v(d);
    v.show();
    QCoreApplication::processEvents();
    const QSize vp = v.findChild<QScrollArea*>()->viewport()->size();
    ASSERT_GT(vp.height(), 400);
    EXPECT_EQ(v.Zoom(), TGdiVorschau::zGanzeSeite);
    EXPECT_EQ(v.BildGroesse().height(), vp.height() - 8);
    EXPECT_NEAR(static_cast<double>(v.BildGroesse().height()) / v.BildGroesse().width(), 297.0 / 210, 0.02);
    // Made wider: at page width the page follows the window.
    v.SetZoom(TGdiVorschau::zSeitenbreite);
    v.resize(1200, 1000);
    QCoreApplication::processEvents();
    EXPECT_GT(v.BildGroesse().width(), v.findChild<QScrollArea*>()->viewport()->width() - 30);
}
