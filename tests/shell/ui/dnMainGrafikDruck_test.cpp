// The graphic reports through the program's own start: a project with a plan view opened from
// its file, "Drucken...", "Grafik lang" into the preview and from there into a PDF whose text is
// the report and whose first pages are looked at as pictures; the single graphics the same way;
// printing leaves the project file's plan view as it was.
#include "dnMainGrfDlgHilfe.h"

#include "dnFileDnv.h"
#include "plGdiVorschau.h"
#include "repDlg.h"
#include "tsGrafikProjekt.h"

#include <QAction>
#include <QProcess>
#include <QRadioButton>
#include <QToolButton>

#include <filesystem>

using TMainGrafikDruck = TGrfDlgTest;

TEST_F(TMainGrafikDruck, GraphicReportAndSingleGraphicsBecomePdfs)
{
    SchreibeIni();
    ErzeugeGrafikProjekt();
    const std::string fn = Projekte + "Baugrube Ost.dnp";
    ASSERT_TRUE(SchreibePrjDatei(fn));
    ResetAlleGlobale();

    TMain& m = Starte(fn);
    ASSERT_EQ(Prj.FN, fn);
    ASSERT_EQ(BrLst->Count(), 8);
    const std::string vorher = GrafikText();

    // Preview of the chosen report, "PDF Export" into the file.
    auto drucke = [&](bool grafikGruppe, int Index, const std::string& pdf) {
        Runner.FormActions.push_back([&, grafikGruppe, Index](QDialog& d) {
            auto& p = dynamic_cast<TPrintDlg&>(d);
            p.Aktivieren();
            QRadioButton* b = grafikGruppe ? p.GrfItems[static_cast<std::size_t>(Index)]
                                           : p.RepItems[static_cast<std::size_t>(Index)];
            EXPECT_TRUE(b->isEnabled()) << Index;
            b->click();
            VorschauAlsPdf(pdf);
            p.TBVorschau->trigger();
            p.TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        m.actDruck->trigger();
        EXPECT_TRUE(Runner.FormActions.empty());
        EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    };

    const std::string lang = Wurzel + "/grafik_lang.pdf";
    drucke(false, 3, lang);
    const QString text = Werkzeug("pdftotext", {"-layout", QString::fromStdString(lang), "-"}).simplified();
    for (const char* t :
         {"Inhaltsverzeichnis", "4 Lageplan", "Lage der Brunnen", "Lage der Dimensionierungspunkte",
          "Bemessungsabsenkung", "Ersatzradius der Baugrube (Maximaler Wert)",
          "8.2 Absenkung entlang von Schnittlinie 2-2 im Beharrungszustand", "10 Wasserstand in den Brunnen",
          "Zeitabhängig berechnete Punkte", "dVrl P1 P2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "12", QString::fromStdString(lang),
                                   ScreenshotDir() + "/grafik_lang"});

    for (int i : {0, 1, 2}) {
        const std::string pdf = Wurzel + "/einzel" + std::to_string(i) + ".pdf";
        drucke(true, i, pdf);
        QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", QString::fromStdString(pdf),
                                       ScreenshotDir() + "/einzelgrafik" + QString::number(i)});
    }
    EXPECT_EQ(Meldungen(), std::vector<std::string>{});
    // Printing changed nothing that the project file keeps of the plan view.
    const std::string nachher = GrafikText();
    EXPECT_EQ(nachher, vorher);
}

TEST_F(TMainGrafikDruck, PrintCommandOfThePlanViewWindowPrintsItsView)
{
    SchreibeIni();
    ErzeugeGrafikProjekt();
    GrfOpt.mitAbgleich = false;
    const std::string fn = Projekte + "Baugrube Ost.dnp";
    ASSERT_TRUE(SchreibePrjDatei(fn));
    ResetAlleGlobale();
    Starte(fn);
    ASSERT_EQ(Prj.FN, fn);

    const std::string plan = Wurzel + "/lageplan.pdf", schnitt = Wurzel + "/schnitt.pdf";
    Grafik([&](TGrfDlg& d) {
        EXPECT_TRUE(d.miDruck->isEnabled());
        EXPECT_TRUE(d.SBDruck->isEnabled());
        VorschauAlsPdf(plan);
        d.miDruck->trigger();
        // In the section view the print button prints the active section line.
        d.SBSchnitt->click();
        EXPECT_TRUE(GrfState.istSchnitt());
        VorschauAlsPdf(schnitt);
        d.SBDruck->click();
        EXPECT_TRUE(GrfState.istSchnitt()) << "the window keeps its view";
        return mrCancel;
    });
    EXPECT_EQ(Meldungen(), std::vector<std::string>{});
    const QString p = Werkzeug("pdftotext", {QString::fromStdString(plan), "-"}).simplified();
    EXPECT_TRUE(p.contains(QStringLiteral("Lageplan"))) << p.toStdString();
    const QString s = Werkzeug("pdftotext", {QString::fromStdString(schnitt), "-"}).simplified();
    EXPECT_TRUE(s.contains(QStringLiteral("Absenkung entlang von Schnittlinie 1-1 im Beharrungszustand")))
        << s.toStdString();
    QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", QString::fromStdString(schnitt),
                                   ScreenshotDir() + "/grafik_drucken_schnitt"});
}
