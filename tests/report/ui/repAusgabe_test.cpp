/*
 * Runs a two-page report through preview, printing and PDF export, with a scripted runner in place
 * of the user, then reads back the clipboard, the PDF (with poppler's tools and qpdf) and the
 * messages shown. The dialogs open while ZweiSeitenBericht() runs, so the preview's action is
 * queued first and the results are compared once the call is back. Answers to dialogs opened from
 * the preview are queued inside that action, before the step that needs them. With no print action
 * queued, a print request counts as cancelled.
 */
#include "repAusgabe.h"

#include "../repTestHilfe.h"
#include "cmDatei.h"
#include "plControls.h"
#include "plDialogs.h"
#include "plGdiRender.h"
#include "plGdiVorschau.h"
#include "../../platform/ui/plUiTestHelp.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace {

class RepAusgabe : public TRepTest {
  protected:
    static void SetUpTestSuite()
    {
        EnsureQtApp();
        InstallRepAusgabe();
    }
    void SetUp() override
    {
        TRepTest::SetUp();
        InstallRepAusgabe();
    }
};

} // namespace

TEST_F(RepAusgabe, PreviewPagesJumpsCopiesPrintsAndExports)
{
    TScriptedDialogRunner runner;
    TDialogRunnerGuard guard(runner);
    QTemporaryDir dir;
    const QString pdfFn = dir.filePath("bericht.pdf");
    const QString druckFn = dir.filePath("gedruckt.pdf");
    QString seite1, seite2, nachSprung, nachGeheZu;
    QSize ganz, breit;
    runner.FormActions.push_back([&](QDialog& f) {
        auto& v = dynamic_cast<TGdiVorschau&>(f);
        v.resize(800, 900);
        QCoreApplication::processEvents();
        const QStringList knoepfe = ButtonTexts(&v);
        for (const char* t : {"&Nächste", "&Vorherige", "&Gehe zu...", "&Zoom...", "&Inhalt",
                              "Kopiere als &Text", "Drucken", "PDF &Export", "&Schließen"})
            EXPECT_TRUE(knoepfe.contains(QString::fromUtf8(t))) << t;
        seite1 = v.SeitenText();
        ClickButton(&v, QStringLiteral("Nächste"));
        seite2 = v.SeitenText();
        ClickButton(&v, QStringLiteral("Nächste")); // stays on the last page
        EXPECT_EQ(v.SeitenText(), seite2);
        // Back to page 1, so that the jump from the contents list has to change the page to pass.
        ClickButton(&v, QStringLiteral("Vorherige"));
        // Zoom modes.
        v.ZoomAktion(TGdiVorschau::zSeitenbreite)->trigger();
        breit = v.BildGroesse();
        v.ZoomAktion(TGdiVorschau::zGanzeSeite)->trigger();
        ganz = v.BildGroesse();
        // Contents: the second title jumps to page 2.
        ClickButton(&v, QStringLiteral("Inhalt"));
        EXPECT_TRUE(v.Inhalt()->isVisible());
        EXPECT_EQ(v.Inhalt()->count(), 2);
        // Rows count from 0, so row 1 is the second title. Selecting the row is enough to jump; no
        // click follows.
        v.Inhalt()->setCurrentRow(1);
        nachSprung = v.SeitenText();
        // "Gehe zu..." page 1.
        runner.FormActions.push_back([](QDialog& g) {
            // Queued before the click, since the "Gehe zu..." dialog opens and closes within it.
            // done() closes the dialog itself, and cFormResult leaves that result standing.
            g.findChild<QSpinBox*>()->setValue(1);
            g.done(mrOk);
            return TScriptedDialogRunner::cFormResult;
        });
        ClickButton(&v, QStringLiteral("Gehe zu..."));
        nachGeheZu = v.SeitenText();
        ClickButton(&v, QStringLiteral("Kopiere als Text"));
        // Print: cancelled, then into a PDF-format printer.
        ClickButton(&v, QStringLiteral("Drucken"));
        // The click before this found no print action and so was a cancel. This one answers the
        // next click: it turns the printer into a PDF writer, and true accepts the dialog.
        runner.PrintActions.push_back([&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(druckFn);
            return true;
        });
        ClickButton(&v, QStringLiteral("Drucken"));
        runner.FileAnswers.push_back(TScriptedDialogRunner::TFileAnswer{pdfFn});
        ClickButton(&v, QStringLiteral("PDF Export"));
        // The page as a picture.
        v.grab().save(ScreenshotDir() + "/report_vorschau.png");
        ClickButton(&v, QStringLiteral("Schließen"));
        return TScriptedDialogRunner::cFormResult;
    });
    ZweiSeitenBericht();
    ASSERT_EQ(runner.Forms.size(), 2u);
    EXPECT_EQ(runner.Forms[0], QString::fromUtf8(cBerichtPfad)); // the caption
    EXPECT_EQ(seite1, QStringLiteral("Seite 1 | 2"));
    EXPECT_EQ(seite2, QStringLiteral("Seite 2 | 2"));
    EXPECT_EQ(nachSprung, QStringLiteral("Seite 2 | 2"));
    EXPECT_EQ(nachGeheZu, QStringLiteral("Seite 1 | 2"));
    // In a window 900 pixels high a whole A4 page can be at most about 900 * 210 / 297 = 636 wide,
    // while the page-width mode may use the 800 pixels across.
    EXPECT_GT(breit.width(), ganz.width());
    EXPECT_NEAR(static_cast<double>(ganz.height()) / ganz.width(), 297.0 / 210, 0.02);
    const QString kopie = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(kopie.contains(QStringLiteral("Projekt       : Abt 4711\tDrenova 5.3")));
    // The copy was made with page 1 on show; the second page's number proves that the text of the
    // whole report is copied.
    EXPECT_TRUE(kopie.contains(QStringLiteral("2 | 2")));
    EXPECT_EQ(runner.PrintRequests, 2);
    EXPECT_TRUE(runner.Messages.empty());

    // The exported PDF.
    // The reader folds a row of blanks into one (it infers blanks from the gaps); the blanks are
    // in the page operations (the copied text above) and at their places on the page.
    const QString text = Werkzeug("pdftotext", {"-raw", pdfFn, "-"});
    for (const char* t : {"Projekt : Abt 4711", "Drenova 5.3", "Dokument : /home/../Abschnitt 2/Brunnen.dnp",
                          "1 | 2", "2 | 2", "Wert 69 Q⁺ = 86,25 m³/h", "Zeile 19"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    const QString info = Werkzeug("pdfinfo", {pdfFn});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Drenova 5.3\\n"))));
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Subject:\\s+Berechnung einer Grundwasserabsenkung\\n"))));
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Title:\\s+") + QString::fromUtf8(cBerichtPfad) + "\n")));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    QPDF q;
    q.processFile(pdfFn.toStdString().c_str());
    QPDFOutlineDocumentHelper ol(q);
    auto top = ol.getTopLevelOutlines();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].getTitle(), "1  Allgemeines");
    EXPECT_EQ(top[1].getTitle(), "2  Hydrogeologie");
    const auto seiten = QPDFPageDocumentHelper(q).getAllPages();
    // The first item of a PDF destination is the page it leads to. Comparing object numbers shows
    // that each title points to its own page, the second to page 2.
    EXPECT_EQ(top[0].getDest().getArrayItem(0).getObjGen(), seiten[0].getObjectHandle().getObjGen());
    EXPECT_EQ(top[1].getDest().getArrayItem(0).getObjGen(), seiten[1].getObjectHandle().getObjGen());
    // "Drenova 5.3" ends at 200 mm (poppler's box of the word).
    const QString bbox = Werkzeug("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdfFn, "-"});
    // poppler boxes each word alone, so the right edge of the line is that of its last word,
    // "5.3".
    const auto m = QRegularExpression(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>5.3<")).match(bbox);
    ASSERT_TRUE(m.hasMatch());
    // The box is in points, 72 to the inch: 200 mm is about 566.93 points.
    EXPECT_NEAR(m.captured(1).toDouble() * 25.4 / 72, 200, 0.1);
    // Printing into a PDF printer gives the export's text.
    EXPECT_EQ(Werkzeug("pdftotext", {"-raw", druckFn, "-"}), text);
    // The PDF pages as pictures.
    QDir().mkpath(ScreenshotDir());
    QProcess::execute("pdftoppm", {"-png", "-r", "60", pdfFn, ScreenshotDir() + "/report_pdf"});
}

TEST_F(RepAusgabe, ExportIntoAWriteProtectedFolderNamesTheReason)
{
    TScriptedDialogRunner runner;
    TDialogRunnerGuard guard(runner);
    QTemporaryDir dir;
    const std::string ordner = dir.filePath("schutz").toStdString();
    std::filesystem::create_directory(ordner);
    // permissions() replaces the mode unless told otherwise, so the folder can be read and entered
    // but takes no new file.
    std::filesystem::permissions(ordner,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // If the probe can be written, the mode did not stop this user, and the target moves to /proc,
    // where even the superuser cannot create a file.
    std::string err;
    // Where the folder's protection does not hold (the superuser), a folder of the kernel's.
    const std::string ziel = WriteFileAtomic(ordner + "/probe", "x", err) ? "/proc/b.pdf" : ordner + "/b.pdf";
    runner.FormActions.push_back([&](QDialog& f) {
        runner.FileAnswers.push_back(TScriptedDialogRunner::TFileAnswer{QString::fromStdString(ziel)});
        EXPECT_FALSE(dynamic_cast<TGdiVorschau&>(f).PdfExport());
        return mrOk;
    });
    ZweiSeitenBericht();
    // Full rights come back before the temporary folder is removed, and ahead of the ASSERT below,
    // which leaves the test when it fails.
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_all);
    ASSERT_EQ(runner.Messages.size(), 1u);
    EXPECT_EQ(runner.Messages[0].Type, mtError);
    EXPECT_TRUE(runner.Messages[0].Text.startsWith(QStringLiteral("Die PDF-Datei \"")))
        << runner.Messages[0].Text.toStdString();
    // The reason is the second line of the message. value(1) gives an empty string where there is
    // none, so a missing reason fails the check instead of reading past the list.
    EXPECT_GT(runner.Messages[0].Text.split('\n').value(1).size(), 5); // the reason
}

TEST_F(RepAusgabe, DirectPrintAndTheGridOfADialog)
{
    TScriptedDialogRunner runner;
    TDialogRunnerGuard guard(runner);
    RepVorschau = false;
    ZweiSeitenBericht(); // straight to the print dialog, cancelled
    EXPECT_EQ(runner.PrintRequests, 1);
    EXPECT_TRUE(runner.Forms.empty());

    TPlStringGrid g;
    g.SetColCount(2);
    g.SetRowCount(2);
    g.setColumnWidth(0, 60);
    g.setColumnWidth(1, 180);
    // SetCell takes column, then row, while Zellen is indexed by row, then column: SetCell(1, 0,
    // ...) comes back as Zellen[0][1].
    g.SetCell(0, 0, QStringLiteral("Nr"));
    g.SetCell(1, 0, QStringLiteral("Q⁺ [m³/h]"));
    g.SetCell(0, 1, QStringLiteral("1"));
    g.SetCell(1, 1, QStringLiteral("36,00"));
    const TRepGrid r = RepGridAus(g);
    EXPECT_EQ(r.Breiten, (std::vector<int>{60, 180}));
    ASSERT_EQ(r.Zellen.size(), 2u);
    EXPECT_EQ(r.Zellen[0][1], "Q⁺ [m³/h]");
    EXPECT_EQ(r.Zellen[1][1], "36,00");
}
