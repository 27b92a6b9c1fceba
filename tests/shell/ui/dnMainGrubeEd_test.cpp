// The pit editor through the program: the main window opens a project with a pit, a right click
// on a pit line of the plan view chosen as "Grube" opens the editor; a move given up with
// "Schließen ohne zu speichern" is taken back by the window, a new depth applied with OK is saved
// and read back.
#include "dnMainGrfDlgHilfe.h"

#include "grGetExtDlg.h"
#include "grGrubeEdDlg.h"
#include "grMoveGrfDlg.h"
#include "grObj.h"
#include "grSelObj.h"
#include "grUndo.h"
#include "ovcEntry.h"
#include "tsFeld.h"
#include "tsMaus.h"

#include <QListWidget>
#include <QToolButton>

namespace {

// The object choice answered with its "Grube" line.
int WaehleGrube(QDialog& f)
{
    auto& w = static_cast<TSelObjDlg&>(f);
    const auto l = w.ListBox->findItems(QStringLiteral("Grube"), Qt::MatchExactly);
    EXPECT_EQ(l.size(), 1);
    if (l.isEmpty()) return mrCancel;
    w.ListBox->setCurrentItem(l.front());
    return mrOk;
}

} // namespace

TEST_F(TGrfDlgTest, GrubenEditorTiefeGespeichert)
{
    OeffneProjekt();
    ASSERT_TRUE(Prj.Opt.mitNN);
    ASSERT_GT(GrLst->Count(), 0);
    const double Tiefe = Prj.FilterNN(26.0);
    Grafik([&](TGrfDlg& d) {
        // The rectangle of four lines (the fixture's loose arc reads with the Id 0 of its class and
        // joins it); the circle is a pit of its own.
        auto& Linie = *static_cast<TCurveObj*>(GrLst->Get(0));
        const int Linien = GrLst->CountId(Linie.Id);
        const TVector3 P1 = Linie.P1;
        // Moved, then left without saving: the window undoes the move.
        Runner.FormActions.push_back([this, Linien](QDialog& f) {
            auto& e = static_cast<TGrubeEdDlg&>(f);
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Baugrube bearbeiten"));
            EXPECT_EQ(e.StrGrid->RowCount(), Linien + 1);
            Runner.FormActions.push_back([](QDialog& g) {
                Tippe(static_cast<TMoveGrfDlg&>(g).dxFld, QStringLiteral("3"));
                return mrOk;
            });
            e.TBVerschieben->trigger();
            EXPECT_GT(UndoStack.Count(), 0);
            e.TBExit->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        // The right click on the pit's first line, (0, 0)-(40.25, 0).
        const TVector2 Klick(20, 0);
        Runner.FormActions.push_front(WaehleGrube);
        MausKlick(d.PaintBox, Klick, Qt::RightButton);
        EXPECT_TRUE(Runner.FormActions.empty());
        EXPECT_EQ(UndoStack.Count(), 0);
        EXPECT_EQ(static_cast<TCurveObj*>(GrLst->Get(0))->P1.x, P1.x);
        EXPECT_FALSE(d.SBUndo->isEnabled());

        // A new depth typed as the height 26 m, OK.
        Runner.FormActions.push_back([this](QDialog& f) {
            auto& e = static_cast<TGrubeEdDlg&>(f);
            Runner.FormActions.push_back([](QDialog& g) {
                Tippe(static_cast<TgetExtDlg&>(g).InputFld, QStringLiteral("26"));
                return mrOk;
            });
            e.TBTiefe->trigger();
            EXPECT_EQ(e.StrGrid->Cell(3, 1), QStringLiteral("26,00"));
            e.TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        Runner.FormActions.push_front(WaehleGrube);
        MausKlick(d.PaintBox, Klick, Qt::RightButton);
        EXPECT_TRUE(Runner.FormActions.empty());
        EXPECT_TRUE(d.SBUndo->isEnabled());
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    SpeichernUndNeuLaden();
    if (HasFatalFailure()) return;
    ASSERT_EQ(GrLst->Count(), 6);
    for (int i = 0; i < GrLst->Count(); ++i) {
        const auto* c = static_cast<const TCurveObj*>(GrLst->Get(i));
        if (const auto* l = dynamic_cast<const TGrLine*>(c)) {
            EXPECT_NEAR(l->P1.z, Tiefe, 1e-9);
            EXPECT_NEAR(l->P2.z, Tiefe, 1e-9);
        }
        else if (dynamic_cast<const TGrCircle*>(c)) {
            EXPECT_EQ(c->P1.z, 2);
        }
    }
}
