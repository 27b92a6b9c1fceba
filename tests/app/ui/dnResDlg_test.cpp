/*
 * Exercises the helpers shared by the dialogs: image lists, toolbar hints, dialog style, message
 * boxes, status bar and grid drawing, saving of bitmaps and placement of windows. Many of them
 * read or write program-wide values such as ScreenPPI, DlgFontSize and FontFaktor, so the tests
 * set these right before the call they influence. Message and file dialogs mostly go to a scripted
 * runner that answers from a queue and records the requests. One test opens real boxes instead and
 * closes them through a handler that is set up beforehand, since the call blocks until the box is
 * closed.
 */
#include "dnResDlg.h"
#include "tsGlobale.h"

#include "cmFormPos.h"
#include "cmFormPosQt.h"
#include "dnDlgTestHilfe.h"
#include "plQtCanvas.h"
#include "tsJpeg.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The application object has to exist before a test creates widgets or pixmaps, hence the call in
// SetUp. The globals are reset afterwards because tests here change them.
class DnResDlg : public ::testing::Test {
  protected:
    void SetUp() override { EnsureDlgApp(); }
    void TearDown() override { ResetAlleGlobale(); }
};

// Tells whether a picture has at least one pixel that is not fully transparent. The search stops
// at the first hit; an empty pixmap has no pixels to visit and gives false.
bool DrawsSomething(const QPixmap& pm)
{
    const QImage img = pm.toImage();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).alpha() > 0) return true;
    return false;
}

} // namespace

TEST_F(DnResDlg, ImageListsAndTheirSelection)
{
    ASSERT_NE(ResDlg, nullptr);
    struct Case {
        const TPlImageList& list;
        int count, size;
    };
    const Case cases[] = {{ResDlg->ImageLst16, 56, 16},
                          {ResDlg->ImageLst24, 58, 24},
                          {ResDlg->grfImageLst16, 67, 16},
                          {ResDlg->grfImageLst24, 67, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(c.list.Count(), c.count);
        EXPECT_EQ(c.list.Width(), c.size);
        for (int i = 0; i < c.list.Count(); ++i) {
            EXPECT_EQ(c.list.Pixmap(i).size(), QSize(c.size, c.size));
            EXPECT_TRUE(DrawsSomething(c.list.Pixmap(i))) << i;
        }
    }
    // A sheet of all images (24 pixel lists, dialog list above the graphic list) to look at.
    QPixmap sheet(20 * 28, 8 * 28);
    sheet.fill(Qt::white);
    {
        // The painter lives in its own block, so that it has finished with the sheet before the
        // label below takes the pixmap.
        QPainter p(&sheet);
        // Twenty images go in a row, in cells of 28 pixels, which leaves a margin of 2 around an
        // image of 24. Image 57, the last one, lands in column 17 and row 2, at x = 2 + 28 * 17 =
        // 478 and y = 2 + 28 * 2 = 58.
        for (int i = 0; i < ResDlg->ImageLst24.Count(); ++i)
            p.drawPixmap(2 + 28 * (i % 20), 2 + 28 * (i / 20), ResDlg->ImageLst24.Pixmap(i));
        // The graphic list starts in row 4, below the three rows of the dialog list. Its 67 images
        // need four rows, 4 to 7, which is why the sheet is eight cells high.
        for (int i = 0; i < ResDlg->grfImageLst24.Count(); ++i)
            p.drawPixmap(2 + 28 * (i % 20), 2 + 28 * (4 + i / 20), ResDlg->grfImageLst24.Pixmap(i));
    }
    QLabel sheetLabel;
    sheetLabel.setPixmap(sheet);
    sheetLabel.resize(sheet.size());
    EXPECT_FALSE(SaveScreenshot(&sheetLabel, QStringLiteral("ImageLists")).isEmpty());

    // Save-and-close and close-without-saving look different.
    EXPECT_NE(ResDlg->ImageLst16.Pixmap(15).toImage(), ResDlg->ImageLst16.Pixmap(9).toImage());
    // The images of the main window's commands have pictures of their own, none the placeholder
    // of an index that no button uses (31 is such an index).
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 22, 27, 30, 55})
        EXPECT_NE(ResDlg->ImageLst24.Pixmap(i).toImage(), ResDlg->ImageLst24.Pixmap(31).toImage()) << i;

    // The border lies between 120 and 121 pixels per inch: up to 120 the small images are chosen,
    // above it the large ones. Both pointers have to switch together, so both are checked on
    // either side.
    ScreenPPI = 120;
    ResDlg->setMyImageLst();
    EXPECT_EQ(ResDlg->myImageLst, &ResDlg->ImageLst16);
    EXPECT_EQ(ResDlg->grfImgLst, &ResDlg->grfImageLst16);
    ScreenPPI = 121;
    ResDlg->setMyImageLst();
    EXPECT_EQ(ResDlg->myImageLst, &ResDlg->ImageLst24);
    EXPECT_EQ(ResDlg->grfImgLst, &ResDlg->grfImageLst24);

    // The toolbar measures its monitor (96 pixels per inch here) and takes the 16 pixel images.
    QWidget form;
    // The toolbar is a child of form and is deleted with it. The parent also gives the monitor
    // that the expected value below is measured on.
    auto* tb = new QToolBar(&form);
    QAction* apply = tb->addAction(QString());
    apply->setObjectName(QStringLiteral("TBApply"));
    // The image number travels as a dynamic property of the action. The second action has no such
    // property and so must stay without an icon.
    apply->setProperty(cImageIndexProp, 15);
    QAction* plain = tb->addAction(QStringLiteral("ohne Bild"));
    // ScreenPPI still holds 121 from above, which would mean the 24 pixel images. The call has to
    // overwrite it with the measured value before it chooses, otherwise the icon size below would
    // be wrong.
    ResDlg->setTBImageLst(tb);
    EXPECT_EQ(ScreenPPI, MonitorPPI(&form));
    EXPECT_EQ(tb->iconSize(), QSize(16, 16));
    EXPECT_EQ(apply->icon().pixmap(16, 16).toImage(), ResDlg->ImageLst16.Pixmap(15).toImage());
    EXPECT_TRUE(plain->icon().isNull());
}

TEST_F(DnResDlg, ToolbarHints)
{
    QToolBar tb;
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    };
    // Hints are found by the exact object name. "TBSchnitt" shows that a listed name replaces an
    // existing hint, while "tbapply" differs in case alone and keeps its own.
    const Case cases[] = {{"TBApply", "", "Speichern und schließen"},
                          {"TBSchnitt", "alt", "vertikalen Schnittt zeigen"},
                          {"tbapply", "eigener", "eigener"},
                          {"TBHilfe", "Hilfe", "Hilfe"}};
    std::vector<QAction*> acts;
    for (const Case& c : cases) {
        QAction* a = tb.addAction(QString::fromUtf8(c.name));
        a->setObjectName(QString::fromUtf8(c.name));
        a->setToolTip(QString::fromUtf8(c.before));
        acts.push_back(a);
    }
    SetTBHints(&tb);
    for (std::size_t i = 0; i < acts.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(acts[i]->toolTip(), QString::fromUtf8(cases[i].after));
    }
}

TEST_F(DnResDlg, DialogStyle)
{
    QWidget form;
    auto* direct = new QLabel(QStringLiteral("direkt"), &form);
    auto* inherits = new QLabel(QStringLiteral("erbt"), &form);
    auto* box = new QGroupBox(&form);
    auto* inner = new QLabel(QStringLiteral("im Rahmen"), box);
    // Both labels get the same font of their own, so that the different outcome below can come
    // just from where they sit: one directly on the form, one inside the group box.
    QFont own(QStringLiteral("DejaVu Serif"), 14);
    own.setBold(true);
    direct->setFont(own);
    inner->setFont(own);
    QPalette pal = direct->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    direct->setPalette(pal);

    // Differs from both the 14 points of the labels and the 10 set at the end, so a size of 11
    // below can be traced to this call.
    DlgFontSize = 11;
    SetDlgStyle(&form);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(form.autoFillBackground());
    EXPECT_EQ(form.font().pointSize(), 11);
    EXPECT_EQ(form.font().families().value(0), QStringLiteral("Segoe UI"));
    // A label with its own font directly on the form: size and name, but bold and red stay.
    EXPECT_EQ(direct->font().pointSize(), 11);
    EXPECT_EQ(direct->font().families().value(0), QStringLiteral("Segoe UI"));
    EXPECT_TRUE(direct->font().bold());
    EXPECT_EQ(direct->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Inside a group box it keeps its font.
    EXPECT_EQ(inner->font().pointSize(), 14);
    EXPECT_EQ(inner->font().family(), QStringLiteral("DejaVu Serif"));
    // This label has no font of its own and gets the new size from the form through Qt's font
    // inheritance.
    EXPECT_EQ(inherits->font().pointSize(), 11);
    DlgFontSize = 10;
}

TEST_F(DnResDlg, MessageBoxesThroughTheRunner)
{
    TScriptedDialogRunner s;
    TDialogRunnerGuard guard(s);
    // One answer for each row of the table below, in the same order. The last call of the test
    // then finds the queue empty.
    s.MsgAnswers = {mrOk, mrOk, mrYes, mrNo, mrCancel, mrYes, mrOk};
    struct Case {
        std::function<int()> call;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        int help;
        int result;
        bool positioned;
    };
    const QString t = QStringLiteral("Die Eingaben sind nicht vollständig oder nicht konsistent!");
    // The rows show how buttons and help context are joined: a context such as 12 adds the Help
    // button to the set, while -1 adds none. In the fourth row a button set of 0 is taken as Yes
    // and No. The functions ending in At also hand on a position, which the others leave unset.
    const Case cases[] = {
        {[&] { return InfoMsg(t); }, mtInformation, mbOK, -1, mrOk, false},
        {[&] { return ErrorMsg(t, 12); }, mtError, mbOK | mbHelp, 12, mrOk, false},
        {[&] { return YesNoMsg(t); }, mtConfirmation, mbYesNo, -1, mrYes, false},
        {[&] { return AskMsg(t, 0); }, mtConfirmation, mbYesNo, -1, mrNo, false},
        {[&] { return AskMsg(t, mbYesNoCancel, 5); }, mtConfirmation, mbYesNoCancel | mbHelp, 5, mrCancel,
         false},
        {[&] { return YesNoMsgAt(t, QPoint(50, 60), 1014); }, mtConfirmation, mbYesNo | mbHelp, 1014, mrYes,
         true},
        {[&] { return ErrorMsgAt(t, QPoint(50, 60)); }, mtError, mbOK, -1, mrOk, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        EXPECT_EQ(c.call(), c.result);
        // Proves that the call sent exactly one request, so that back() below is the one belonging
        // to this row.
        ASSERT_EQ(s.Messages.size(), i + 1);
        const TMsgRequest& m = s.Messages.back();
        EXPECT_EQ(m.Text, t);
        EXPECT_EQ(m.Type, c.type);
        EXPECT_EQ(m.Buttons, c.buttons);
        EXPECT_EQ(m.HelpCtx, c.help);
        EXPECT_EQ(m.Pos.has_value(), c.positioned);
    }
    EXPECT_EQ(InfoMsgAt(t, QPoint(1, 2)), mrOk); // queue empty: what Escape gives
    // The mark for "no help" is -1 and not 0: a context of 0 counts as a real one and brings the
    // Help button.
    EXPECT_EQ(MsgButtons(-1), mbOK);
    EXPECT_EQ(MsgButtons(0), mbOK | mbHelp);
}

TEST_F(DnResDlg, RealBoxesCarryHelpOnlyWithAContext)
{
    struct Case {
        int help;
        QStringList shown;
    };
    // The ampersands belong to the captions, as they mark the shortcut keys. The same call is made
    // with and without a context, and the Help button may appear just in the first case.
    const Case cases[] = {{1014, {"&Ja", "&Nein", "&Hilfe"}}, {-1, {"&Ja", "&Nein"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.help);
        QStringList shown;
        QString title;
        // Has to be set up before the box is opened, because YesNoMsgAt does not return until the
        // box is closed. The handler notes texts and title first and clicks last, as the click
        // ends the box.
        OnModal([&](QWidget* w) {
            shown = ButtonTexts(w);
            title = w->windowTitle();
            ClickButton(w, QStringLiteral("&Ja"));
        });
        EXPECT_EQ(YesNoMsgAt(QStringLiteral("Projekt neu berechnen?"), QPoint(10, 10), c.help), mrYes);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(title, QStringLiteral("Bestätigen"));
    }
    QStringList shown;
    OnModal([&](QWidget* w) {
        shown = ButtonTexts(w);
        ClickButton(w, QStringLiteral("OK"));
    });
    EXPECT_EQ(InfoMsg(QStringLiteral("Gespeichert.")), mrOk);
    EXPECT_EQ(shown, QStringList{"OK"});
}

TEST_F(DnResDlg, MessageBoxPositionNextToThePoint)
{
    QPoint p(500, 300);
    QApplication::setActiveWindow(nullptr);
    // Taking the activation away is a request to the window system and may not have worked at
    // once. The check for "no active form" therefore runs just when there really is none.
    if (!QApplication::activeWindow()) {
        MsgPos(p);
        EXPECT_EQ(p, QPoint(500, 300)); // no active form: unchanged
    }
    QWidget form;
    form.resize(200, 100);
    form.show();
    QApplication::setActiveWindow(&form);
    // Activation arrives through the event loop, so events are processed until the form is active,
    // in at most 100 rounds of up to 5 ms. The assertion after the loop ends the test if that was
    // not enough.
    for (int i = 0; i < 100 && QApplication::activeWindow() != &form; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(QApplication::activeWindow(), &form);
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // The position is limited as if the box were a fifth of the work area wide. With a width of
    // 1920 and a left edge of 0 that is 384, so x = 1915 is pulled back to 1920 - 384 - 20 = 1516.
    const int dw = static_cast<int>(std::lround(0.2 * work.width()));
    QPoint nearRight(work.left() + work.width() - 5, work.top() + 100);
    MsgPos(nearRight);
    EXPECT_EQ(nearRight.x(), work.left() + work.width() - dw - 20); // a fifth of the screen fits
    EXPECT_EQ(nearRight.y(), work.top() + 85);
    // Far from the right edge the limit does not act: the point moves 5 to the right and 15 up,
    // from (10, 100) to (15, 85) relative to the work area.
    QPoint inside(work.left() + 10, work.top() + 100);
    MsgPos(inside);
    EXPECT_EQ(inside, QPoint(work.left() + 15, work.top() + 85));
}

TEST_F(DnResDlg, StatusBarLabelsAndGrid)
{
    TPlStatusBar bar;
    bar.SetPanelWidths({50, 50, 50, 50, 50, 50});
    // Fills the panels with a known word, so that a panel still showing "alt" after a call was not
    // written.
    auto reset = [&] {
        for (int i = 0; i < 6; ++i)
            bar.SetPanelText(i, QStringLiteral("alt"));
    };
    reset();
    // With 4 as the second argument the six panels stay as they were. With 6, in the next call,
    // all but panel 4 are written, and the path is cut down to the file name behind a blank.
    ShowPrjStatus(&bar, 4, 2, 4, true, true, "/p/Grube.dnp");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bar.PanelText(i), QStringLiteral("alt"));
    ShowPrjStatus(&bar, 6, 2, 4, true, true, "/p/Grube.dnp");
    const QStringList all = {" gespannt", " Sickerschlitze", "NN", "EE", "alt", " Grube.dnp"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bar.PanelText(i), all[i]);
    reset();
    // With false for both switches and 3 as the second argument, panel 3 shows small letters
    // instead of capitals, while panel 2 is not touched.
    ShowPrjStatus(&bar, 3, 2, 4, false, false, "");
    EXPECT_EQ(bar.PanelText(3), QStringLiteral("ee"));
    EXPECT_EQ(bar.PanelText(2), QStringLiteral("alt"));

    QLabel q;
    SetQLabel(&q, true);
    EXPECT_EQ(q.text(), QStringLiteral("Q⁺"));
    SetQLabel(&q, false);
    EXPECT_EQ(q.text(), QStringLiteral("Q"));

    // The factor scales the size put on the label: 10 * 1.5 = 15. GetLabelFont reads back what the
    // label carries, so it returns 15 and not the 10 passed in.
    FontFaktor = 1.5;
    QLabel sample;
    ShowFontOnLabel(&sample, QStringLiteral("Beschriftung"), "DejaVu Sans", fsBold | fsItalic, 10, 0x0000FF);
    EXPECT_EQ(sample.text(), QStringLiteral("Beschriftung: DejaVu Sans"));
    std::string name;
    int style = 0, size = 0;
    TColor color = 0;
    GetLabelFont(&sample, name, style, size, color);
    EXPECT_EQ(name, "DejaVu Sans");
    EXPECT_EQ(style, fsBold | fsItalic);
    EXPECT_EQ(size, 15);
    EXPECT_EQ(color, 0x0000FF);

    TPlStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(3);
    grid.SetFixedCols(0);
    grid.SetCell(0, 0, QStringLiteral("Name"));
    grid.SetCell(0, 1, QStringLiteral("B1"));
    grid.SetCell(0, 2, QStringLiteral("B2"));
    grid.OnDrawCell = DrawGridCell;
    grid.resize(300, 200);
    grid.show();
    // Qt takes the row first here, whereas SetCell above takes the column first. Making row 2
    // current keeps row 1 free of the selection, so that its plain background can be sampled.
    grid.setCurrentCell(2, 0);
    grid.setFocus();
    // Lets the grid be laid out and painted before it is grabbed.
    QCoreApplication::processEvents();
    const QImage img = grid.viewport()->grab().toImage();
    // Samples the second column, whose cells were given no text, close to the upper right corner
    // but a few pixels inside the cell, away from its border.
    auto at = [&](int row) {
        const QRect r = grid.visualItemRect(grid.item(row, 1));
        return FromQColor(img.pixelColor(r.right() - 3, r.top() + 2));
    };
    EXPECT_EQ(at(0), RGBColor(240, 240, 240)); // heading: button face
    EXPECT_EQ(at(1), clWhite);
    // Moves row 2 up to row 1, so "B2" now stands where "B1" was.
    GridMoveRow(&grid, 2, 1);
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("B2"));
}

TEST_F(DnResDlg, SaveBitmapAsJpegOrBitmap)
{
    QTemporaryDir dir;
    TScriptedDialogRunner s;
    TDialogRunnerGuard guard(s);
    // Unequal sides reveal swapped width and height, and the single red corner pixel reveals a
    // picture that was flipped or shifted.
    TPlBitmap bmp(41, 17);
    bmp.Fill(RGBColor(20, 90, 200));
    bmp.SetPixel(0, 0, clRed);
    using TAnswer = TScriptedDialogRunner::TFileAnswer;

    // The number in the answer is the chosen filter, counted from 1: 1 is JPEG, 2 is bitmap. The
    // name comes without an ending, so the function has to add the one that fits the filter.
    s.FileAnswers = {TAnswer{dir.filePath(QStringLiteral("plan")), 1}};
    SaveBitmapAs(bmp, ResDlg->SaveDlg, dir.path(), QStringLiteral("plan"));
    ASSERT_EQ(s.FileRequests.size(), 1u);
    EXPECT_EQ(s.FileRequests[0].Filter, QStringLiteral("JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp"));
    EXPECT_EQ(s.FileRequests[0].InitialDir, dir.path());
    EXPECT_EQ(s.FileRequests[0].FileName, QStringLiteral("plan"));
    const TJpegBild jpg = LeseJpeg(dir.filePath(QStringLiteral("plan.jpg")).toStdString());
    EXPECT_EQ(jpg.Breite, 41);
    EXPECT_EQ(jpg.Hoehe, 17);
    // JPEG is lossy, so the blue value of 200 may be off by up to 3. The point lies well away from
    // the red corner pixel, whose colour could spread into its neighbours.
    EXPECT_NEAR(jpg.Pixel(30, 9)[2], 200, 3); // the bitmap's colour, not a blank picture
    EXPECT_EQ(ResDlg->SaveDlg.Filter, QStringLiteral("JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp"));

    s.FileAnswers = {TAnswer{dir.filePath(QStringLiteral("plan")), 2}};
    SaveBitmapAs(bmp, ResDlg->SaveDlg, dir.path(), QStringLiteral("plan"));
    const QImage back(dir.filePath(QStringLiteral("plan.bmp")));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(41, 17));
    // A bitmap file keeps its pixels unchanged, so the colours are compared exactly here.
    EXPECT_EQ(back.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(back.pixelColor(40, 16), QColor(20, 90, 200));

    // Cancel saves nothing.
    s.FileAnswers = {std::nullopt};
    SaveBitmapAs(bmp, ResDlg->SaveDlg, dir.path(), QStringLiteral("neu"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("neu.jpg"))));

    // "plan.png" as JPEG would replace plan.jpg: asked first, and No keeps the old file.
    QFile::remove(dir.filePath(QStringLiteral("plan.jpg")));
    QFile f(dir.filePath(QStringLiteral("plan.jpg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("alt");
    // Closed so that the old content is on disk before the save and the same object can be opened
    // again for reading below.
    f.close();
    s.FileAnswers = {TAnswer{dir.filePath(QStringLiteral("plan.png")), 1}};
    s.MsgAnswers = {mrNo};
    // Earlier saves share this runner, so the test counts the messages added from here on rather
    // than the total.
    const std::size_t asked = s.Messages.size();
    SaveBitmapAs(bmp, ResDlg->SaveDlg, dir.path(), QStringLiteral("plan"));
    ASSERT_EQ(s.Messages.size(), asked + 1);
    EXPECT_EQ(s.Messages.back().Text,
              QStringLiteral("plan.jpg ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("alt"));
}

TEST_F(DnResDlg, MonitorsAndPlacement)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The rectangle merely picks the monitor; the text gives the size of that whole monitor as
    // width, "x" and height.
    EXPECT_EQ(MonitorSizeStr(QRect(10, 10, 100, 100)),
              std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
    QWidget w;
    w.resize(100, 80);
    // Lies 500 pixels beyond the lower right corner, so no part of the window is visible and it is
    // brought back to the fixed point (100, 100). A window already on the monitor, as in the
    // second move, must keep its place.
    w.move(screen.right() + 500, screen.bottom() + 500);
    KeepOnPrimaryMonitor(&w);
    EXPECT_EQ(w.pos(), QPoint(100, 100));
    w.move(screen.left() + 20, screen.top() + 30);
    KeepOnPrimaryMonitor(&w);
    EXPECT_EQ(w.pos(), QPoint(screen.left() + 20, screen.top() + 30));
}
