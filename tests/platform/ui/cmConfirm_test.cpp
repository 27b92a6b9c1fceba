/*
 * Tests a question dialog with up to three answer buttons and an optional help button, both as a
 * real modal window and through a scripted runner. The answer is the number of the button pressed,
 * and dismissing the dialog yields 0. Layout is checked on dialogs that are set up but not run,
 * with expected positions derived from the dialog's own resolution and font rather than fixed
 * pixels.
 */
#include "cmConfirm.h"

#include "cmConfirmCalc.h"
#include "cmMathe.h"
#include "plDialogs.h"
#include "plUiTestHelp.h"
#include "tsBild.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class CmConfirm : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
};

const QString cExists = QStringLiteral("Eine Datei mit diesem Namen existiert bereits.");

int Right(const QWidget* w)
{
    return w->x() + w->width();
}

} // namespace

TEST_F(CmConfirm, RealDialogReturnsTheButtonNumber)
{
    struct Case {
        const char* action; // object name of the button, "Esc" or "Close"
        int result;
    };
    const Case cases[] = {{"Btn1", 1}, {"Btn2", 2}, {"Btn3", 3}, {"Esc", 0}, {"Close", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QString title;
        // The handler is registered before the dialog opens, because ConfirmDlg returns only once
        // the dialog has been answered.
        OnModal([&](QWidget* w) {
            title = w->windowTitle();
            const QString a = QString::fromUtf8(c.action);
            if (a == QLatin1String("Esc"))
                KeyClick(w, Qt::Key_Escape);
            else if (a == QLatin1String("Close"))
                w->close();
            else
                w->findChild<QPushButton*>(a)->click();
        });
        EXPECT_EQ(ConfirmDlg(cExists, QString(), QStringLiteral("Überschreiben"),
                             QStringLiteral("Umbenennen"), QStringLiteral("Abbrechen"), -1),
                  c.result);
        EXPECT_EQ(title, QStringLiteral("Bitte Wählen..."));
    }
}

TEST_F(CmConfirm, LayoutRightAlignedAndSizedToTexts)
{
    TConfirmDlg two;
    two.Setup(QStringLiteral("Die Summe der Schichtmächtigkeiten ist nicht gleich T."),
              QStringLiteral("Zweite Zeile"), QStringLiteral("Zurück"), QStringLiteral("Ignorieren"),
              QString(), false, -1);
    // The margin is based on 25 pixels at 168 dpi. At 96 dpi that is 25 * 96 / 168 = 14.3, rounded
    // to 14 before it goes into ConfirmMargin.
    const int m = ConfirmMargin(static_cast<int>(Round(25 * two.logicalDpiY() / 168.0)));
    EXPECT_TRUE(two.Btn1->isVisibleTo(&two));
    EXPECT_TRUE(two.Btn2->isVisibleTo(&two));
    EXPECT_FALSE(two.Btn3->isVisibleTo(&two));
    EXPECT_FALSE(two.HlpBtn->isVisibleTo(&two));
    EXPECT_EQ(two.Btn2->x() - Right(two.Btn1), m);
    EXPECT_EQ(Right(two.Btn2) + two.Text1->x() + 2 * m, two.width()); // R + left edge + 2m
    EXPECT_GT(two.Btn1->width(), two.fontMetrics().horizontalAdvance(QStringLiteral("Zurück")));
    EXPECT_GT(two.width(), two.fontMetrics().horizontalAdvance(two.Text1->text()));

    TConfirmDlg one;
    one.Setup(two.Text1->text(), QString(), QStringLiteral("Zurück"), QStringLiteral("Ignorieren"), QString(),
              false, -1);
    EXPECT_LT(one.Btn1->y(), two.Btn1->y()); // an empty second line moves the buttons up
    EXPECT_LT(one.height(), two.height());
    // With no second line the buttons start 5 pixels below the top of its empty label, taking over
    // its space.
    EXPECT_EQ(one.Btn1->y(), one.Text2->y() + 5);

    TConfirmDlg help;
    // The last argument is the help number: 703 shows the help button, whereas the -1 used above
    // hides it. The short text makes the buttons decide the width, so the first one must still
    // begin inside the dialog.
    help.Setup(QStringLiteral("Kurz"), QString(), QStringLiteral("Ja"), QString(), QString(), false, 703);
    EXPECT_TRUE(help.HlpBtn->isVisibleTo(&help));
    EXPECT_EQ(help.HlpBtn->text(), QStringLiteral("Hilfe"));
    EXPECT_GT(help.HlpBtn->x(), Right(help.Btn1));
    EXPECT_GE(help.Btn1->x(), 0);
}

TEST_F(CmConfirm, ScriptedRunnerDrivesTheDialog)
{
    TScriptedDialogRunner s;
    // Declared after the runner, so the guard is destroyed first and never outlasts the runner it
    // refers to.
    TDialogRunnerGuard guard(s);
    // The actions are used up in order, one for each dialog. Here help is clicked first and leaves
    // the dialog open, so the second click can still answer with 2. Returning cFormResult passes
    // on the result the form itself ended with.
    s.FormActions.push_back([](QDialog& d) {
        ClickButton(&d, QStringLiteral("Hilfe"));
        ClickButton(&d, QStringLiteral("Umbenennen"));
        return TScriptedDialogRunner::cFormResult;
    });
    s.FormActions.push_back([](QDialog& d) {
        d.reject();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_EQ(ConfirmDlgPos(cExists, QString(), QStringLiteral("Überschreiben"), QStringLiteral("Umbenennen"),
                            QStringLiteral("Abbrechen"), true, 1014),
              2);
    EXPECT_EQ(ConfirmDlg(cExists, QString(), QStringLiteral("Überschreiben"), QStringLiteral("Umbenennen"),
                         QStringLiteral("Abbrechen"), -1),
              0);
    // Only the first dialog was given a help number and had its help button clicked, so a single
    // request is logged.
    EXPECT_EQ(s.HelpRequests, (std::vector<int>{1014}));
    EXPECT_EQ(s.Forms, (std::vector<QString>{"Bitte Wählen...", "Bitte Wählen..."}));
}

TEST_F(CmConfirm, Screenshot)
{
    TConfirmDlg dlg;
    dlg.Setup(cExists, QStringLiteral("Wie soll das Projekt gespeichert werden?"),
              QStringLiteral("Überschreiben"), QStringLiteral("Umbenennen"), QStringLiteral("Abbrechen"),
              false, 2123);
    dlg.show();
    // Lets pending layout and paint events run before the picture is taken and compared.
    QCoreApplication::processEvents();
    EXPECT_BILD(Bildschirmfoto(&dlg), QStringLiteral("ConfirmDlg"));
    dlg.hide();
}
