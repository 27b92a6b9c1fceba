// The slot copy tool through the program: the main window opens a slot project and the plan view,
// the user clicks a slot with the tool down, copies it in the dialog and undoes one copy.
#include "dnMainGrfDlgHilfe.h"

#include "grSiCopy.h"
#include "grSiCopyDlg.h"
#include "ovcEntry.h"
#include "tsFeld.h"
#include "tsMaus.h"

#include <QRadioButton>
#include <QToolButton>

TEST_F(TGrfDlgTest, SchlitzKopierenMitDemWerkzeug)
{
    OeffneProjekt("alle_klassen_schlitze.dnp");
    ASSERT_GT(BrLst->Count(), 0);
    const int n = BrLst->Count();
    Grafik([&](TGrfDlg& d) {
        EXPECT_TRUE(d.TBSiCopy->isEnabled());
        d.TBSiCopy->click();
        EXPECT_EQ(GrfState.Werkzeug, wzSiKopieren);
        // Beside the slots nothing happens.
        MausKlick(d.PaintBox, Pix2Vec({2, 2}));
        EXPECT_EQ(BrLst->Count(), n);

        const TSiLine* s = BrLst->GetSiSchl(0);
        const TVector2 Mitte((s->P1.x + s->P2.x) / 2, (s->P1.y + s->P2.y) / 2);
        const int Undo = UndoStack.Count();
        const TSiLine* Geklickt = nullptr;
        Runner.FormActions.push_back([&](QDialog& f) -> int {
            auto* c = dynamic_cast<TsiCopyDlg*>(&f);
            EXPECT_TRUE(c);
            if (!c) return mrCancel;
            Geklickt = &c->FSlot;
            Eingabe(c->AnzFld, QStringLiteral("2"));
            Eingabe(c->AbstFld, QStringLiteral("1,5"));
            c->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        MausKlick(d.PaintBox, Mitte);
        EXPECT_EQ(Geklickt, s);
        EXPECT_EQ(BrLst->Count(), n + 2);
        EXPECT_EQ(UndoStack.Count(), Undo + 2);
        EXPECT_TRUE(GrfState.Geaendert);

        d.SBUndo->click();
        EXPECT_EQ(BrLst->Count(), n + 1);
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(Prj.Changed);
    EXPECT_EQ(BrLst->Count(), n + 1);
}
