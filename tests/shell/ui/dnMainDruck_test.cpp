// Printing from the main window: "Drucken..." opens the print dialog over the open project, the
// long pre-dimensioning report goes through the preview into a PDF file whose text is the report;
// the print-text file the program brings along is put in place at start, never over the user's.
#include "dnMainTestHilfe.h"

#include "plGdiVorschau.h"
#include "repDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

using TMainDruck = TMainTest;

namespace {

std::string Mitgeliefert()
{
    return LeseDatei(std::string(DRN_TEST_DATA) + "/../../src/shell/ui/Druck_de.txt");
}

} // namespace

TEST_F(TMainDruck, PrintCommandWritesTheLongReportAsPdf)
{
    SchreibeIni();
    const std::string fn = Projekte + "Tiefgarage Marktplatz.dnp";
    std::filesystem::copy_file(std::string(DRN_TEST_DATA) + "/dnp/bericht_tiefbrunnen.dnp", fn);
    TMain& m = Starte(fn);
    ASSERT_EQ(Prj.FN, fn);
    ASSERT_TRUE(m.actDruck->isEnabled());
    const std::string pdf = Wurzel + "/bericht.pdf";

    Runner.FormActions.push_back([&](QDialog& d) {
        auto& p = dynamic_cast<TPrintDlg&>(d);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Druckvorschau / Druck"));
        p.RepItems[1]->click();                                         // "Vordimensionierung lang"
        p.findChild<QCheckBox*>(QStringLiteral("QGesamtChk"))->click(); // total quantity
        p.TitelFld->setText(QStringLiteral("Wasserhaltung Tiefgarage"));
        // The preview: "PDF Export" into a file.
        VorschauAlsPdf(pdf);
        p.TBVorschau->trigger();
        p.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    m.actDruck->trigger();
    EXPECT_TRUE(Runner.FormActions.empty());
    EXPECT_TRUE(m.FForceSave);
    EXPECT_FALSE(Prj.Changed); // typing a title is no change by itself
    EXPECT_EQ(Prj.Opt.Titel.str(), "Wasserhaltung Tiefgarage");
    EXPECT_TRUE(Prj.Opt.Drucke[0]);
    EXPECT_EQ(CfgIni.ReadString("Druck", "Report", ""), "1,1");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{});

    ASSERT_TRUE(std::filesystem::exists(pdf));
    const QString text = Werkzeug("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    for (const char* t :
         {"Wasserhaltung Tiefgarage", "Inhaltsverzeichnis", "1 Berechnungsgrundlagen",
          "4.1 Bestimmung des Wasserandrangs", "5 Einzelbrunnennachweis", "6 Gesamtwassermenge",
          "Die Absenkung erfolgt mit Tiefbrunnen", "Reserve Filterstrecke", "3,34",
          "Ersatzbrunnenformel nach Dupuit/Thiem", "Grundbau 26-117"})
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    QProcess::execute("pdftoppm",
                      {"-png", "-r", "60", QString::fromStdString(pdf), ScreenshotDir() + "/druck_lang"});
}

TEST_F(TMainDruck, ShippedPrintTextsArePutInPlaceButNeverOverTheUsers)
{
    // A user without print texts: the new project finds them and says nothing about them.
    SchreibeText(Ini, "[Optionen]\r\nFnHist=5\r\n");
    Starte();
    EXPECT_EQ(LeseDatei(DatenOrdner + "Druck_de.txt"), Mitgeliefert());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{});
    Main.reset();

    // The user's own file stays as it is.
    ResetAlleGlobale();
    SchreibeText(DatenOrdner + "Druck_de.txt", "[tbGrundlagenVDim]\r\nEigener Text\r\n");
    Starte();
    EXPECT_EQ(LeseDatei(DatenOrdner + "Druck_de.txt"), "[tbGrundlagenVDim]\r\nEigener Text\r\n");
}

TEST_F(TMainDruck, ChoiceStaysAfterThePreviewSoPrintGivesThePreviewedReport)
{
    SchreibeIni();
    const std::string fn = Projekte + "Tiefgarage Marktplatz.dnp";
    std::filesystem::copy_file(std::string(DRN_TEST_DATA) + "/dnp/bericht_tiefbrunnen.dnp", fn);
    TMain& m = Starte(fn);
    int vorschauen = 0;
    Runner.FormActions.push_back([&](QDialog& d) {
        auto& p = dynamic_cast<TPrintDlg&>(d);
        p.Aktivieren();
        EXPECT_TRUE(p.RepItems[0]->isChecked()); // the stored choice, "1,0" at first
        p.RepItems[1]->click();                  // "Vordimensionierung lang"
        Runner.FormActions.push_front([&](QDialog&) {
            ++vorschauen;
            return mrOk;
        });
        p.TBVorschau->trigger();
        // Back from the preview the dialog is activated again: the choice is the one previewed.
        p.Aktivieren();
        EXPECT_TRUE(p.RepItems[1]->isChecked());
        EXPECT_FALSE(p.RepItems[0]->isChecked());
        p.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    m.actDruck->trigger();
    EXPECT_EQ(vorschauen, 1);
    EXPECT_EQ(CfgIni.ReadString("Druck", "Report", ""), "1,1");
}
