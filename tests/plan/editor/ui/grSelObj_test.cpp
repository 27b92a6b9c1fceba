// The object choice dialog, alone and as the program's answer to a choice of the editing engine.
#include "../../ui/grDlgTestHilfe.h"
#include "../grEdTestHilfe.h"
#include "grSelObj.h"

#include <QApplication>
#include <QMouseEvent>
#include <QListWidget>
#include <QTest>
#include <QToolBar>

namespace {

QListWidget* Liste(QDialog& d)
{
    return d.findChild<QListWidget*>(QStringLiteral("ListBox"));
}

QAction* Knopf(QDialog& d, const char* Name)
{
    return d.findChild<QAction*>(QLatin1String(Name));
}

using SelObjDlg = GrDlgTest<>;
using GrEdObjDlg = GrDlgTest<GrEdObj>;

} // namespace

// Enter at once chooses the first line; Esc, the exit button or nothing to choose give -1; a
// double click or the apply button take the line selected; the help button opens topic 1117.
TEST_F(SelObjDlg, WahlUndAbbruch)
{
    const std::vector<std::string> Zeilen{"Tiefbrunnen - 1", "Grube", "Baugrubenlinie - 94,00 m"};
    auto Taste = [](Qt::Key k) {
        return [k](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Wählen Sie ein Objekt aus ..."));
            EXPECT_EQ(Liste(d)->count(), 3);
            EXPECT_EQ(Liste(d)->currentRow(), 0);
            QTest::keyClick(Liste(d), k);
            return TScriptedDialogRunner::cFormResult;
        };
    };
    FRunner.FormActions.push_back(Taste(Qt::Key_Return));
    EXPECT_EQ(ExecSelObjDlg(Zeilen), 0);
    FRunner.FormActions.push_back(Taste(Qt::Key_Escape));
    EXPECT_EQ(ExecSelObjDlg(Zeilen), -1);
    FRunner.FormActions.push_back([](QDialog& d) {
        Liste(d)->setCurrentRow(2);
        Knopf(d, "TBHilfe")->trigger();
        Knopf(d, "TBApply")->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_EQ(ExecSelObjDlg(Zeilen), 2);
    EXPECT_EQ(FRunner.HelpRequests, std::vector<int>{1117});
    FRunner.FormActions.push_back([](QDialog& d) {
        Liste(d)->setCurrentRow(1);
        Knopf(d, "TBExit")->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_EQ(ExecSelObjDlg(Zeilen), -1);
    FRunner.FormActions.push_back([](QDialog& d) {
        QListWidget* l = Liste(d);
        QCoreApplication::processEvents();
        l->doItemsLayout();
        const QRect r = l->visualItemRect(l->item(1));
        const QPointF c = r.center();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                               QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, c, l->viewport()->mapToGlobal(c), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(l->viewport(), &e);
        }
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_EQ(ExecSelObjDlg(Zeilen), 1);
    EXPECT_EQ(ExecSelObjDlg({}), -1);
    EXPECT_EQ(FRunner.Forms.size(), 5u);
}

// The program's prompt answers the engine's choice with the dialog: the "Grube" line chosen at a
// pit corner deletes the pit's four lines.
TEST_F(GrEdObjDlg, AuswahlDurchDenDialog)
{
    FPrompt.Auswahl = ExecSelObjDlg;
    Grube(*GrLst, 10, 10, 40, 30);
    FRunner.FormActions.push_back([](QDialog& d) {
        EXPECT_EQ(Liste(d)->item(1)->text(), QStringLiteral("Grube"));
        Liste(d)->setCurrentRow(1);
        QTest::keyClick(Liste(d), Qt::Key_Return);
        return TScriptedDialogRunner::cFormResult;
    });
    LoescheObjektAnPunkt(TVector2(40, 10));
    EXPECT_EQ(GrLst->Count(), 0);
    EXPECT_EQ(UndoStack.Count(), 4);
    // Cancelled: nothing changes.
    UndoSchritt();
    FRunner.FormActions.push_back([](QDialog&) { return static_cast<int>(mrCancel); });
    LoescheObjektAnPunkt(TVector2(40, 10));
    EXPECT_EQ(GrLst->Count(), 4);
}
