// Keys of the plan-view window through the program: the window looks at every key first and keeps
// only those it uses; the others reach the control that has the focus.
#include "dnMainGrfDlgHilfe.h"

#include "grKooSys.h"
#include "tsMaus.h"

#include <QSlider>
#include <QTest>
#include <QToolButton>

// The keys start at the drawing, and no button takes the focus (a Space would press it): Space in
// the section, which the window does not use, saves nothing.
TEST_F(TGrfDlgTest, TastenBeginnenBeiDerZeichnung)
{
    OeffneFuenfSchnitte();
    Runner.MsgAnswers = {mrNo};
    Grafik([](TGrfDlg& d) -> int {
        EXPECT_EQ(d.focusWidget(), d.PaintBox);
        for (QToolButton* b : d.findChildren<QToolButton*>())
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
        d.SBSchnitt->click();
        EXPECT_TRUE(GrfState.istSchnitt());
        GrfState.Geaendert = true;
        QTest::keyClick(d.focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(GrfState.Geaendert);
        EXPECT_TRUE(GrfState.istSchnitt());
        return mrCancel;
    });
}

// The transparency slider has the focus and the mouse is off the paint box: the arrows and, in the
// plan view, Page Up and Page Down move the slider. Tab, Page Up in the section, a digit and Esc
// are still the window's and leave the slider where it is; with the cross-hair on the paint box
// the arrows move the cross-hair.
TEST_F(TGrfDlgTest, TastenDesFenstersUndDesFokussiertenSchiebers)
{
    OeffneFuenfSchnitte();
    Runner.MsgAnswers = {mrNo}; // "Projekt wurde geändert! Soll gespeichert werden?"
    bool geschlossen = false;
    Grafik([&](TGrfDlg& d) -> int {
        QSlider* t = d.TrackBar;
        MausBewegen(d.PaintBox, Pix2Vec({200, 200}));
        QEvent weg(QEvent::Leave);
        QApplication::sendEvent(d.PaintBox, &weg);
        EXPECT_FALSE(GrfState.FadenkreuzAn());
        t->setFocus();
        const int wert = t->value();
        const TPlPoint maus = GrfState.MausPix;
        const int sl = SlLst->AktSlNr;
        struct TFall {
            Qt::Key Taste;
            int Schritt;
        };
        for (const TFall& f :
             {TFall{Qt::Key_Right, 2}, TFall{Qt::Key_Left, -2}, TFall{Qt::Key_Up, 2}, TFall{Qt::Key_Down, -2},
              TFall{Qt::Key_PageUp, 2}, TFall{Qt::Key_PageDown, -2}}) {
            const int vorher = t->value();
            QTest::keyClick(t, f.Taste);
            EXPECT_EQ(t->value(), vorher + f.Schritt) << f.Taste;
        }
        EXPECT_EQ(t->value(), wert);
        EXPECT_EQ(GrfState.MausPix.X, maus.X);
        EXPECT_EQ(GrfState.MausPix.Y, maus.Y);
        EXPECT_EQ(SlLst->AktSlNr, sl);
        EXPECT_TRUE(GrfState.istAufsicht());

        QTest::keyClick(t, Qt::Key_Right);
        const int gesetzt = t->value();
        QTest::keyClick(t, Qt::Key_Tab);
        EXPECT_TRUE(GrfState.istSchnitt());
        QTest::keyClick(t, Qt::Key_PageUp);
        EXPECT_EQ(SlLst->AktSlNr, (sl + 1) % SlLst->Count());
        QTest::keyClick(t, Qt::Key_4);
        EXPECT_EQ(SlLst->AktSlNr, 3);
        EXPECT_EQ(t->value(), gesetzt);
        // The digit of the line shown is nobody's: the slider ignores it, nothing changes.
        QTest::keyClick(t, Qt::Key_4);
        EXPECT_EQ(SlLst->AktSlNr, 3);
        EXPECT_EQ(t->value(), gesetzt);
        QTest::keyClick(t, Qt::Key_Tab);
        EXPECT_TRUE(GrfState.istAufsicht());

        // Back over the paint box the cross-hair takes the arrows.
        MausBewegen(d.PaintBox, Pix2Vec({200, 200}));
        EXPECT_TRUE(GrfState.FadenkreuzAn());
        QTest::keyClick(t, Qt::Key_Left);
        EXPECT_EQ(GrfState.MausPix.X, 199);
        EXPECT_EQ(t->value(), gesetzt);

        // A tool, then Esc twice: the first drops it, the second closes the window.
        d.TBHlLine->click();
        QTest::keyClick(t, Qt::Key_Escape);
        EXPECT_EQ(GrfState.Werkzeug, 0);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(t, Qt::Key_Escape);
        geschlossen = !d.isVisible();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(geschlossen);
}

// In the plan view the digit of the active line switches to its section; in the section the digit
// of the line shown does nothing: the section is not built again and the toolbar is not refreshed.
// Marks the window would overwrite (an emptied section, a caption, a disabled button) stay.
TEST_F(TGrfDlgTest, ZifferDerGezeigtenSchnittlinieTutNichts)
{
    OeffneFuenfSchnitte();
    Runner.MsgAnswers = {mrNo};
    Grafik([](TGrfDlg& d) -> int {
        QWidget* w = d.PaintBox;
        SlLst->SetSL(1);
        QTest::keyClick(w, Qt::Key_2);
        EXPECT_TRUE(GrfState.istSchnitt());
        EXPECT_EQ(SlLst->AktSlNr, 1);
        EXPECT_GT(SchnittHorLst->Count(), 0);

        const auto markiere = [&d] {
            SchnittHorLst->Clear();
            d.TBSlNr->setText(QStringLiteral("?"));
            d.SBSchnitt->setEnabled(false);
        };
        markiere();
        QTest::keyClick(w, Qt::Key_2);
        EXPECT_EQ(SchnittHorLst->Count(), 0);
        EXPECT_EQ(d.TBSlNr->text(), QStringLiteral("?"));
        EXPECT_FALSE(d.SBSchnitt->isEnabled());
        EXPECT_EQ(SlLst->AktSlNr, 1);

        // Another line's digit renews all three.
        QTest::keyClick(w, Qt::Key_3);
        EXPECT_EQ(SlLst->AktSlNr, 2);
        EXPECT_GT(SchnittHorLst->Count(), 0);
        EXPECT_EQ(d.TBSlNr->text(), QString::fromStdString(SlLst->AktSl->GetLabelStr()));
        EXPECT_TRUE(d.SBSchnitt->isEnabled());
        return mrCancel;
    });
}
