// Desktop helpers on real Qt windows (offscreen platform): stored bounds, placement, monitor size
// and scale, fonts from their texts.
#include "cmFormPosQt.h"
#include "tsGlobale.h"

#include "cmIniFile.h"
#include "cmMathe.h"
#include "plUiTestHelp.h"

#include <QCursor>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QRect WorkArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The application must exist before the fixture's window.
struct TAppDa {
    // Any construction of TAppDa makes sure a QApplication is there, which Qt requires before the
    // first QWidget is created.
    TAppDa() { EnsureQtApp(); }
};

class CmFormPosQt : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Globals such as ScreenScalePct outlive a test, so they are reset before and after each
        // one; the 125 set in one test must not reach the next.
        ResetAlleGlobale();
        Form.setGeometry(30, 40, 320, 200);
        Form.show();
        // Showing and moving a window only settles once its events are handled; without this the
        // frame geometry read by the tests could still be the old one.
        QApplication::processEvents();
    }
    void TearDown() override { ResetAlleGlobale(); }

  private:
    // Members are constructed in declaration order, so this one must stay above Form. Below it,
    // the widget would be built without an application and Qt would abort.
    TAppDa FApp;

  protected:
    QWidget Form;
};

} // namespace

TEST_F(CmFormPosQt, DesktopInfoDescribesTheScreens)
{
    const TDesktopInfo d = DesktopInfo();
    ASSERT_EQ(d.Monitors.size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    // QRect::right() is left + width - 1, so the exclusive right and bottom edges expected here
    // are computed from width and height instead.
    EXPECT_EQ(d.Monitors[0].Bounds, (TPlRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}));
    const QRect wa = WorkArea();
    EXPECT_EQ(d.Monitors[0].WorkArea.Width(), wa.width());
    EXPECT_EQ(d.Monitors[0].WorkArea.Height(), wa.height());
}

TEST_F(CmFormPosQt, SaveAndLoadFormPosRestoreTheBounds)
{
    ScreenScalePct = 125;
    TMemIniFile ini;
    const QRect vorher = Form.frameGeometry();
    SaveFormPos(&Form, &ini, "800x600", "Main");
    // The stored text is top, left, width, height and then the scale in percent; top comes before
    // left, unlike Qt's order.
    EXPECT_EQ(ini.ReadString("800x600", "Main", ""),
              std::to_string(vorher.top()) + "," + std::to_string(vorher.left()) + "," +
                  std::to_string(vorher.width()) + "," + std::to_string(vorher.height()) + ",125");

    Form.setGeometry(100, 90, 150, 120);
    QApplication::processEvents();
    ASSERT_TRUE(LoadFormPos(&Form, &ini, "800x600", "Main"));
    QApplication::processEvents();
    EXPECT_EQ(Form.frameGeometry(), vorher);

    // No usable value: the window stays as it is.
    const QRect jetzt = Form.frameGeometry();
    // Three of the five numbers are not enough, "Schnitt" was never written, and a null ini is
    // accepted; each gives false without moving the window.
    ini.WriteString("800x600", "Grafik", "1,2,3");
    EXPECT_FALSE(LoadFormPos(&Form, &ini, "800x600", "Grafik"));
    EXPECT_FALSE(LoadFormPos(&Form, &ini, "800x600", "Schnitt"));
    EXPECT_FALSE(LoadFormPos(&Form, nullptr, "800x600", "Main"));
    EXPECT_EQ(Form.frameGeometry(), jetzt);
}

TEST_F(CmFormPosQt, LoadFormPosBringsFarBoundsBackOntoTheScreen)
{
    TMemIniFile ini;
    // Read as top 5000, left 9000, width 300, height 150, scale 175. The size is kept and only the
    // corner is pulled in, 30 short of the right edge and 10 short of the bottom: a work area of
    // 800 by 600 would give 470, 440.
    ini.WriteString("2560x1440", "Main", "5000,9000,300,150,175");
    ASSERT_TRUE(LoadFormPos(&Form, &ini, "2560x1440", "Main"));
    QApplication::processEvents();
    const QRect wa = WorkArea();
    EXPECT_EQ(Form.frameGeometry().size(), QSize(300, 150));
    EXPECT_EQ(Form.frameGeometry().topLeft(),
              QPoint(std::max(wa.width() - 300 - 30, 0), std::max(wa.height() - 150 - 10, 0)));
}

TEST_F(CmFormPosQt, PlaceFormAtAndNextToTheCursor)
{
    const QSize aussen = Form.frameGeometry().size();
    PlaceFormAt(&Form, 12, 34);
    EXPECT_EQ(Form.frameGeometry().topLeft(), QPoint(12, 34));
    // A negative position is not taken over; both coordinates become 10.
    PlaceFormAt(&Form, -5, -5);
    EXPECT_EQ(Form.frameGeometry().topLeft(), QPoint(10, 10));

    QCursor::setPos(50, 60);
    QApplication::processEvents();
    // The position is read back rather than taken as 50, 60, so the check holds wherever the
    // platform really put the cursor.
    const QPoint c = QCursor::pos();
    PlaceForm(&Form);
    EXPECT_EQ(Form.frameGeometry().topLeft(), c + QPoint(5, 5));
    EXPECT_EQ(Form.frameGeometry().size(), aussen);

    const QRect g = Form.frameGeometry();
    EXPECT_EQ(FormMitte(&Form), QPoint(g.left() + g.width() / 2, g.top() + g.height() / 2));
}

TEST_F(CmFormPosQt, MonitorSizeWorkAreaAndScale)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    int w = 0, h = 0;
    MonitorSizeOfRect(Form.frameGeometry(), w, h);
    EXPECT_EQ(QSize(w, h), s->geometry().size());
    // A rectangle beyond the desktop still names the nearest monitor.
    MonitorSizeOfRect(QRect(-5000, -5000, 10, 10), w, h);
    EXPECT_EQ(QSize(w, h), s->geometry().size());
    EXPECT_EQ(MonitorWorkArea(&Form), s->availableGeometry());

    double scale = 0;
    int pct = 0;
    // 96 dots per inch count as 100 percent: 120 would give a scale of 1.25 and 125 percent.
    const double ppi = s->logicalDotsPerInch() * s->devicePixelRatio();
    // The macro takes pct by reference, so the result is compared with the value the call has just
    // written, not with the initial 0.
    EXPECT_EQ(GetMonitorScale(&Form, scale, pct), pct);
    EXPECT_DOUBLE_EQ(scale, ppi / 96.0);
    EXPECT_EQ(pct, Round(ppi / 96.0 * 100.0));
    EXPECT_EQ(MonitorPPI(&Form), Round(ppi));
}

TEST_F(CmFormPosQt, SetFontStrOnQtFonts)
{
    QFont f;
    QColor c;
    // The second number adds up style bits: 3 is bold (1) plus italic (2), and the 12 further down
    // is underline (4) plus strikeout (8). The colour has red in its lowest byte, so 255 is pure
    // red.
    SetFontStr("DejaVu Sans,3,9,255", f, &c);
    EXPECT_EQ(f.family(), "DejaVu Sans");
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_FALSE(f.underline());
    EXPECT_FALSE(f.strikeOut());
    EXPECT_EQ(f.pointSize(), 9);
    EXPECT_EQ(c, QColor(255, 0, 0));
    EXPECT_EQ(FontToStr(FromQFont(f, FromQColor(c))), "DejaVu Sans,3,9,255");

    SetFontStr("DejaVu Serif,12,14,-16777201", f);
    EXPECT_EQ(f.family(), "DejaVu Serif");
    EXPECT_FALSE(f.bold());
    EXPECT_TRUE(f.underline());
    EXPECT_TRUE(f.strikeOut());
    EXPECT_EQ(f.pointSize(), 14);

    const QFont vorher = f;
    const QColor farbeVorher = c;
    // The size "x" is no number. Name and style stand before it and are readable, yet neither font
    // nor colour may change: a bad text is refused as a whole.
    EXPECT_THROW(SetFontStr("DejaVu Sans,1,x,0", f, &c), EFontStrError);
    EXPECT_EQ(f, vorher);
    EXPECT_EQ(c, farbeVorher);
}
