// The main window's own bounds and size, through the program's start and closing.
#include "dnMainTestHilfe.h"
#include "tsBild.h"

#include "cmIniFile.h"
#include "dnResDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The stored bounds of the main window ("top,left,width,height,scale"), read from the file.
std::string GespeicherteGrenzen(const std::string& ini, const std::string& sektion)
{
    TMemIniFile f;
    f.SetText(LeseDatei(ini));
    return f.ReadString(sektion, "Main", "");
}

} // namespace

// Started, shown and closed five times: the stored outer bounds come back exactly, and the
// window shows them; it does not grow by its frame at each start.
TEST_F(TMainTest, FenstergrenzenBleibenUeberStartsGleich)
{
    const std::string sektion = MonitorSizeStr(QRect(100, 100, 500, 400));
    SchreibeIni("\r\n[" + sektion + "]\r\nMain=40,30,720,560,100\r\n");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Starte();
        Main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
        QTest::qWait(20);
        const QRect f = Main->frameGeometry();
        EXPECT_EQ(f, QRect(30, 40, 720, 560));
        EXPECT_GT(f.height(), Main->height()) << "the frame is part of the stored size";
        ASSERT_TRUE(Schliesse());
        Main.reset();
        EXPECT_EQ(GespeicherteGrenzen(Ini, sektion), "40,30,720,560,100");
        ResetAlleGlobale();
    }
}

// Made as small as it goes, the window still shows both panels and the whole toolbar.
TEST_F(TMainTest, KleinsteFenstergroesseSchneidetNichts)
{
    SchreibeIni();
    Starte();
    Main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    Main->resize(10, 10);
    QTest::qWait(20);
    const QRect z = Main->centralWidget()->rect();
    EXPECT_TRUE(z.contains(Main->PrjInfoPan->geometry())) << "project panel cut";
    EXPECT_TRUE(z.contains(Main->GwAPan->geometry())) << "type panel cut";
    EXPECT_GE(Main->ToolBar->width(), Main->ToolBar->sizeHint().width()) << "toolbar cut";
    EXPECT_LT(Main->width(), 900); // it did get smaller than the start size

    EXPECT_BILD(Bildschirmfoto(Main.get()), QStringLiteral("MainWindowSmallest"));
}

// A project named relative to the working folder is opened, shown and kept in the recent list by
// its absolute name: the next start from another folder finds it.
TEST_F(TMainTest, RelativerNameWirdAbsolut)
{
    SchreibeIni();
    const std::string a = SchreibeProjekt("z.dnp", "Z-1");
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(Projekte);
    Starte("z.dnp");
    std::filesystem::current_path(vorher);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(Prj.FN, a);
    ASSERT_TRUE(Schliesse());
    Main.reset();
    TMemIniFile f;
    f.SetText(LeseDatei(Ini));
    EXPECT_EQ(f.ReadString("Zuletzt", "0", ""), a);
}

// Qt's own texts are German: shortcut names in the menus, the buttons of the standard dialogs.
TEST_F(TMainTest, StandardtexteDeutsch)
{
    SchreibeIni();
    Starte();
    EXPECT_EQ(Main->actLaden->shortcut().toString(QKeySequence::NativeText).toStdString(), "Strg+O");
    QFileDialog d(Main.get());
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    auto* knoepfe = d.findChild<QDialogButtonBox*>();
    ASSERT_NE(knoepfe, nullptr);
    EXPECT_EQ(knoepfe->button(QDialogButtonBox::Cancel)->text().toStdString(), "Abbrechen");
    EXPECT_EQ(knoepfe->button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')).toStdString(),
              "Öffnen");
}
