// A picture of the main window with a project loaded, compared with the golden picture
// tests/data/bilder/MainWindow.png and written to <build>/screenshots/MainWindow.png for a look.
#include "dnMainTestHilfe.h"

#include "plControls.h"
#include "tsBild.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TMainBild = TMainTest;

TEST_F(TMainBild, MainWindowWithAProject)
{
    SchreibeIni();
    Prj.Init();
    Prj.Opt.BrT = 2;
    Prj.BrAnl.BrT = 2;
    Prj.GwL.GwT = 1;
    Prj.Auftr.Abt = "Tiefbau";
    Prj.Auftr.PrjNr = "2024-117";
    Prj.Auftr.BauVorh[0] = "Neubau Stadtbibliothek, Tiefgarage";
    Prj.Auftr.BauOrt[0] = "Leipzig, Karl-Heine-Straße 12";
    Prj.Notizen = {"Pumpversuch abwarten"};
    const std::string fn = Projekte + "Stadtbibliothek Süd.dnp";
    SetHeuteFunc([] { return std::string("17.12.25"); }); // the same picture on every day
    ASSERT_TRUE(SchreibePrjDatei(fn));
    Prj.Init();

    TMain& m = Starte(fn);
    m.resize(960, 600);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QTest::qWait(50);

    EXPECT_EQ(m.PrjNr1Fld->text(), QStringLiteral("Tiefbau"));
    EXPECT_EQ(m.PrjNr2Fld->text(), QStringLiteral("2024-117"));
    EXPECT_EQ(m.PrjTxtFld->text(), QStringLiteral("Neubau Stadtbibliothek, Tiefgarage"));
    EXPECT_EQ(m.PrjOrtFld->text(), QStringLiteral("Leipzig, Karl-Heine-Straße 12"));
    // The long path is shortened in front, the full name is the field's hint.
    const std::string datei = m.DateiFld->text().toStdString();
    EXPECT_TRUE(datei.find("/../") != std::string::npos && datei.ends_with("/projekte/Stadtbibliothek Süd"))
        << datei;
    EXPECT_EQ(m.DateiFld->toolTip().toStdString(), fn);
    EXPECT_EQ(m.BrTLab->text(), QStringLiteral("Absenkung"));
    EXPECT_EQ(m.StBar->PanelText(5).toStdString(), " Stadtbibliothek Süd.dnp");
    EXPECT_EQ(m.actNotizen->property("ImageIndex").toInt(), 24);
    // Both panels centred in the window's free area.
    const QWidget* z = m.centralWidget();
    EXPECT_NEAR(m.PrjInfoPan->x() + m.PrjInfoPan->width() / 2, z->width() / 2, 1);
    EXPECT_EQ(m.GwAPan->y(), m.PrjInfoPan->y() + m.PrjInfoPan->height() + 20);

    EXPECT_BILD(Bildschirmfoto(&m), QStringLiteral("MainWindow"));
}

} // namespace
