/*
 * Exercises the small widget and desktop helpers against real Qt objects. Setters, grid, status
 * bar and button helpers are called on widgets built in the test and then read back. Desktop calls
 * are diverted: URL handlers collect what would be opened, a scripted runner answers the folder
 * dialogs, and an environment variable moves the trash into a temporary directory. These
 * diversions act beyond a single object, so the tests put them back at the end. File and picture
 * helpers are checked by reading their results again.
 */
#include "cmVCL.h"

#include "plDialogs.h"
#include "plQtCanvas.h"
#include "plUiTestHelp.h"
#include "tsDatei.h"
#include "tsJpeg.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <fstream>

// Receives the addresses the desktop was asked to open.
class TUrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> Urls;
  public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it must stay a
    // slot called "Open" that takes a QUrl.
    void Open(const QUrl& url) { Urls << url; }
};

namespace {

class CmVCL : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite; the widgets are created inside the test bodies
    // and so come after it.
    static void SetUpTestSuite() { EnsureQtApp(); }
};

} // namespace

TEST_F(CmVCL, QuietSettersFireNoHandlerAndKeepIt)
{
    int calls = 0;
    QCheckBox box;
    QObject::connect(&box, &QCheckBox::toggled, [&] { ++calls; });
    SetCheckBoxQuiet(&box, true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(calls, 0);
    // A real click does reach the handler, which shows that the quiet setter silenced it only for
    // the duration of its call.
    box.click(); // the handler is still attached
    EXPECT_EQ(calls, 1);

    QRadioButton radio;
    QObject::connect(&radio, &QRadioButton::toggled, [&] { ++calls; });
    SetCheckedQuiet(&radio, true);
    EXPECT_TRUE(radio.isChecked());
    EXPECT_EQ(calls, 1);

    struct Case {
        bool handler;
        int value;
        const char* text;
    };
    // Zero depends on the handler: with one attached the field shows an empty text, without one it
    // shows "0". Other values show as they are in both cases.
    const Case cases[] = {{true, 0, ""}, {false, 0, "0"}, {true, 5, "5"}, {false, 7, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handler << " " << c.value);
        QSpinBox spin;
        spin.setRange(0, 100);
        // Starting at 50 makes each case a real change, which would raise valueChanged if it were
        // not held back.
        spin.setValue(50);
        int changes = 0;
        if (c.handler) QObject::connect(&spin, &QSpinBox::valueChanged, [&] { ++changes; });
        SetSpinQuiet(&spin, c.value);
        EXPECT_EQ(spin.value(), c.value);
        // The text is read from the inner line edit because value() is 0 whether the field shows
        // "0" or nothing.
        EXPECT_EQ(spin.findChild<QLineEdit*>()->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(CmVCL, GridsAndStatusBar)
{
    TPlStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    auto fill = [&] {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                grid.SetCell(c, r, QStringLiteral("%1%2").arg(c).arg(r));
    };
    // Gives nine characters, row by row, with x for a filled cell. "xxxx--x--" is thus a full row
    // 0 followed by two rows with only column 0 filled.
    auto texts = [&] {
        QString s;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                s += grid.Cell(c, r).isEmpty() ? QStringLiteral("-") : QStringLiteral("x");
        return s;
    };
    fill();
    ClearGridCells(&grid, false);
    EXPECT_EQ(texts(), QStringLiteral("xxxx--x--")); // headings kept
    fill();
    // With these flags the heading row is emptied as well and only column 0 survives, hence "x--"
    // three times.
    ClearGridCellsEx(&grid, true, false);
    EXPECT_EQ(texts(), QStringLiteral("x--x--x--"));
    fill();
    ClearGridCells(&grid, true);
    EXPECT_EQ(texts(), QStringLiteral("---------"));

    fill();
    // Cell texts are column then row, so "01" started in row 1. It is now in row 2, and the former
    // row 2 has moved up.
    grid.MoveRow(1, 2);
    EXPECT_EQ(grid.Cell(0, 2), QStringLiteral("01"));
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("02"));

    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    auto* g = new TPlStringGrid(&form);
    g->SetFixedRows(1);
    auto* bar = new TPlStatusBar(&form);
    bar->SetPanelWidths({60, 60, 60});
    lay->addWidget(g);
    lay->addWidget(bar);
    form.resize(400, 300);
    form.show();
    // Row and panel positions are only meaningful after the layout has run, so the events are
    // handled before any point is computed.
    QCoreApplication::processEvents();
    const QPoint inRow0 = g->viewport()->mapToGlobal(QPoint(5, g->rowViewportPosition(0) + 2));
    const QPoint inRow1 = g->viewport()->mapToGlobal(QPoint(5, g->rowViewportPosition(1) + 2));
    EXPECT_TRUE(PtInFixedRow(g, inRow0));
    EXPECT_FALSE(PtInFixedRow(g, inRow1));
    g->SetFixedRows(0);
    EXPECT_FALSE(PtInFixedRow(g, inRow0));

    EXPECT_EQ(PanelAtPoint(bar, bar->mapToGlobal(bar->PanelRect(1).center())), 1);
    EXPECT_EQ(PanelAtPoint(bar, bar->mapToGlobal(bar->PanelRect(2).center())), 2);
    // This point lies in the layout's margin, outside the bar, and gives -1 instead of a panel
    // index.
    EXPECT_EQ(PanelAtPoint(bar, form.mapToGlobal(QPoint(1, 1))), -1);
    EXPECT_TRUE(ScreenPtInControl(bar->mapToGlobal(QPoint(1, 1)), bar));
    EXPECT_FALSE(ScreenPtInControl(bar->mapToGlobal(QPoint(-1, 1)), bar));
}

TEST_F(CmVCL, ButtonImageFromList)
{
    TPlImageList list(16, 16);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    // Fills index 0, so that the red picture at index 1 is found only if the index is respected.
    list.Add(QPixmap(16, 16));
    list.Add(red);
    QPushButton b;
    // The bitmap starts at 3 by 3 on purpose: the call must resize it to the list's 16 by 16.
    TPlBitmap bmp(3, 3);
    SetSpeedBtnGlyphBmp(&b, bmp, list, 1);
    EXPECT_EQ(bmp.Width(), 16);
    EXPECT_EQ(bmp.Pixel(8, 8), clRed);
    EXPECT_EQ(b.iconSize(), QSize(16, 16));
    EXPECT_EQ(b.icon().pixmap(16, 16).toImage().pixelColor(4, 4), QColor(Qt::red));
    SetSpeedBtnGlyph(&b, list, 7); // no such image: a white glyph
    EXPECT_EQ(b.icon().pixmap(16, 16).toImage().pixelColor(4, 4), QColor(Qt::white));
}

TEST_F(CmVCL, DesktopOpenMailAndFolders)
{
    QTemporaryDir dir;
    TUrlCatcher files, mails;
    // Handlers are registered per scheme for the whole process; while they are set, no real viewer
    // or mail program is started.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &files, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mails, "Open");
    TScriptedDialogRunner s;
    TDialogRunnerGuard guard(s);

    const QString doc = dir.filePath(QStringLiteral("Bericht.pdf"));
    QFile(doc).open(QIODevice::WriteOnly);
    EXPECT_TRUE(ShellOpen(doc, {}));
    EXPECT_FALSE(ShellOpen(dir.filePath(QStringLiteral("fehlt.pdf")), {}));
    EXPECT_TRUE(ExploreDir(nullptr, dir.path()));
    EXPECT_FALSE(ExploreDir(nullptr, doc)); // no folder
    OpenDoc(doc);
    // Three addresses from five calls: the document, the folder and the document again through
    // OpenDoc. The missing file and the file passed as a folder were refused before anything was
    // opened.
    ASSERT_EQ(files.Urls.size(), 3);
    EXPECT_EQ(files.Urls[0].toLocalFile(), doc);
    EXPECT_EQ(files.Urls[1].toLocalFile(), dir.path());

    // An empty address opens nothing and blanks around an address are trimmed, so the two calls
    // leave one mail.
    SendMail(QString());
    SendMail(QStringLiteral(" ing@example.de "));
    ASSERT_EQ(mails.Urls.size(), 1);
    EXPECT_EQ(mails.Urls[0].toString(), QStringLiteral("mailto:ing@example.de"));
    EXPECT_TRUE(s.Messages.empty());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

    // A program gets its parameters as arguments, never through a shell.
    const QString script = dir.filePath(QStringLiteral("flox.sh"));
    const QString marker = dir.filePath(QStringLiteral("marker.txt"));
    {
        // The enclosing block closes the stream before the script is started; otherwise its text
        // might not be written yet, or the system might refuse to run a file still open for
        // writing.
        std::ofstream out(script.toStdString());
        out << "#!/bin/sh\nprintf '%s' \"$1\" > \"$2\"\n";
    }
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    // A shell would split this at the blanks and semicolon and expand the $(...). Arriving
    // unchanged as one argument shows that none was involved.
    const QString arg = QStringLiteral("Projekt mit Leerzeichen; $(rm -rf x).dnp");
    ASSERT_TRUE(ShellOpen(script, {arg, marker}));
    // The script writes the marker in its own process, so the content need not be there when
    // ShellOpen returns.
    EXPECT_EQ(WarteAufInhalt(marker.toStdString(), arg.toStdString()), arg.toStdString());

    QString folder = QStringLiteral("/alt");
    // One answer per call: the first picks a folder, nullopt stands for cancelling, which returns
    // false and leaves the variable alone. The empty caption is replaced by "Wählen...".
    s.FolderAnswers = {QStringLiteral("/neu"), std::nullopt};
    EXPECT_TRUE(SelectFolder(QString(), folder, true));
    EXPECT_EQ(folder, QStringLiteral("/neu"));
    EXPECT_FALSE(SelectFolder(QStringLiteral("Projektordner"), folder, false));
    EXPECT_EQ(folder, QStringLiteral("/neu"));
    EXPECT_EQ(s.FolderCaptions, (std::vector<QString>{"Wählen...", "Projektordner"}));

    EXPECT_FALSE(GetSpecialFolder(CSIDL_PERSONAL).empty());
    EXPECT_NE(GetSpecialFolder(CSIDL_PERSONAL).back(), '/');
    // An unknown folder number gives an empty text rather than an error.
    EXPECT_EQ(GetSpecialFolder(0x7777), "");
    EXPECT_EQ(EigeneDateienDir(), GetSpecialFolder(CSIDL_PERSONAL) + "/");
}

TEST_F(CmVCL, DeleteToTrashOrForGood)
{
    QTemporaryDir dir;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    QDir().mkpath(dir.filePath(QStringLiteral("xdg")));
    // On Linux desktops the trash lies below XDG_DATA_HOME, so the deleted file lands in the
    // temporary directory and not in the user's own trash.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("xdg")).toUtf8());
    const QString a = dir.filePath(QStringLiteral("a.dnp"));
    const QString b = dir.filePath(QStringLiteral("b.dnp"));
    QFile(a).open(QIODevice::WriteOnly);
    QFile(b).open(QIODevice::WriteOnly);
    EXPECT_TRUE(ShellDeleteFile(a, FOF_ALLOWUNDO));
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("xdg/Trash/files/a.dnp"))));
    EXPECT_TRUE(ShellDeleteFile(b, 0));
    EXPECT_FALSE(QFileInfo::exists(b));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("xdg/Trash/files/b.dnp"))));
    // The file is already gone, so there is nothing to move and the call reports failure.
    EXPECT_FALSE(ShellDeleteFile(b, FOF_ALLOWUNDO));
    // A null array means the variable was not set at all, as opposed to set but empty, so it is
    // removed again instead of being set to an empty text.
    if (oldData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
}

TEST_F(CmVCL, JpegFilesAndWidgetPictures)
{
    QTemporaryDir dir;
    TPlBitmap bmp(37, 23);
    bmp.Fill(RGBColor(200, 120, 40));
    const std::string fn = dir.filePath(QStringLiteral("plan.bmp")).toStdString();
    SaveAsJpg(bmp, fn, 100); // the extension becomes "jpg"
    const std::string jpg = dir.filePath(QStringLiteral("plan.jpg")).toStdString();
    const TJpegBild info = LeseJpeg(jpg);
    EXPECT_EQ(info.Breite, 37);
    EXPECT_EQ(info.Hoehe, 23);
    // Two opposite corners and the middle; for 37 by 23 pixels the last valid position is 36, 22.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{18, 11}, std::pair{36, 22}}) {
        const auto rgb = info.Pixel(x, y);
        // JPEG is lossy even at quality 100, so each channel may be off by up to 3.
        EXPECT_NEAR(rgb[0], 200, 3);
        EXPECT_NEAR(rgb[1], 120, 3);
        EXPECT_NEAR(rgb[2], 40, 3);
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(fn)));
    // The + 1 turns "less than" into "at most": a plain one-colour picture may come out equally
    // large at both qualities.
    EXPECT_LT(JpegBytes(bmp, 10).size(), JpegBytes(bmp, 100).size() + 1);
    EXPECT_THROW(SaveAsJpg(bmp, dir.filePath(QStringLiteral("fehlt/x.jpg")).toStdString(), 90),
                 std::runtime_error);
    EXPECT_THROW(JpegBytes(TPlBitmap(), 90), std::runtime_error);

    QWidget panel;
    panel.resize(30, 20);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, Qt::blue);
    panel.setPalette(pal);
    // Without this a plain QWidget does not paint its palette's window colour, and the picture
    // would not turn out blue.
    panel.setAutoFillBackground(true);
    TPlBitmap pic;
    PanelToBitmap(&panel, pic);
    EXPECT_EQ(pic.Width(), 30);
    EXPECT_EQ(pic.Height(), 20);
    EXPECT_EQ(pic.Pixel(15, 10), clBlue);
}

#include "cmVCL_test.moc"
