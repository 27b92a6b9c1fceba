/*
 * Exercises a button with its own face, text and hover colours, by sending it events and reading
 * back both its properties and its rendered pixels. Entering swaps the hover colour into the face
 * colour, and leaving puts back the colour saved on entry. Repainting is checked by counting paint
 * events, which needs a shown form and a processed event queue before each count is read.
 */
#include "cmClrBtn.h"

#include "plQtCanvas.h"
#include "plUiTestHelp.h"

#include <QEnterEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Widgets need an application object, so it is set up before the first test creates one.
class CmClrBtn : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
};

// Counts the paint events of a widget.
class TPaintCounter : public QObject {
  public:
    int Paints = 0;
    // Returning false passes the event on, so the button still paints while it is being counted.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

void Enter(QWidget* w)
{
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &e);
}

void Leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

TColor FaceColour(TColorButton& b)
{
    // Samples the middle column four pixels down, inside the face and clear of the frame.
    const QImage img = b.grab().toImage();
    return FromQColor(img.pixelColor(b.width() / 2, 4));
}

} // namespace

TEST_F(CmClrBtn, HoverShowsHoverColourAndRestoresThePrevious)
{
    TColorButton b;
    EXPECT_EQ(b.BackColor(), clBtnFace);
    EXPECT_EQ(b.ForeColor(), clBtnText);
    EXPECT_EQ(b.HoverColor(), clBtnFace);
    b.resize(80, 24);
    b.SetBackColor(clRed);
    b.SetHoverColor(clYellow);
    EXPECT_EQ(FaceColour(b), clRed);
    Enter(&b);
    EXPECT_EQ(b.BackColor(), clYellow);
    EXPECT_EQ(FaceColour(b), clYellow);
    // This assignment is lost on leaving: the red saved on entry comes back, not the blue.
    b.SetBackColor(clBlue); // changed by the program while hovering
    Leave(&b);
    EXPECT_EQ(b.BackColor(), clRed);
    EXPECT_EQ(FaceColour(b), clRed);
}

TEST_F(CmClrBtn, RepaintsOnlyOnChange)
{
    QWidget form;
    auto* b = new TColorButton(QStringLiteral("Farbe"), &form);
    b->resize(80, 24);
    form.show();
    QCoreApplication::processEvents();
    TPaintCounter counter;
    b->installEventFilter(&counter);
    b->repaint(); // settle the first paint of the shown form
    QCoreApplication::processEvents();
    // Counting starts only now, so paints caused by showing the form do not distort the totals.
    counter.Paints = 0;
    b->SetBackColor(b->BackColor());
    b->SetForeColor(b->ForeColor());
    b->SetHoverColor(b->HoverColor());
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.Paints, 0);
    b->SetBackColor(clGreen);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.Paints, 1);
    // Negating the current state guarantees a real change, whatever the button started with;
    // repeating the same value afterwards must add no paint.
    const bool style = !b->IsFocused();
    b->SetButtonStyle(style);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.Paints, 2);
    EXPECT_EQ(b->IsFocused(), style);
    b->SetButtonStyle(style);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.Paints, 2);
    b->removeEventFilter(&counter);
}

TEST_F(CmClrBtn, PressedFaceMovesOnePixel)
{
    TColorButton b;
    b.resize(60, 24);
    b.SetBackColor(clRed);
    const QImage up = b.grab().toImage();
    b.setDown(true);
    const QImage down = b.grab().toImage();
    // The face starts at (2, 2) when up and at (2, 2) shifted by the sunken frame when down; its
    // right and bottom edges move one pixel further out.
    EXPECT_NE(FromQColor(up.pixelColor(58, 12)), clRed);
    EXPECT_EQ(FromQColor(down.pixelColor(58, 12)), clRed);
    EXPECT_EQ(FromQColor(up.pixelColor(2, 12)), clRed);
}
