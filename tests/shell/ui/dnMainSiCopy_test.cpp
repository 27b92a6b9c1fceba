// The slot copy tool through the program: the main window opens a slot project and the plan view,
// the user clicks a slot with the tool down, copies it in the dialog and undoes one copy; clicks the
// window refuses open no dialog.
#include "dnMainGrfDlgHilfe.h"

#include "dnResDlgTxt.h"
#include "grSiCopy.h"
#include "grSiCopyDlg.h"
#include "ovcEntry.h"
#include "tsFeld.h"
#include "tsMaus.h"

#include <QCoreApplication>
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

// The tool takes a click only where the window takes clicks: in help mode the click shows the
// paint box's help topic, beside the slots or with the wells hidden it beeps, while the map is
// painted it beeps; none of them opens the dialog. A copy with the map shown paints it anew.
TEST_F(TGrfDlgTest, SchlitzKopierenNurWennDasFensterKlicksAnnimmt)
{
    OeffneProjekt("alle_klassen_schlitze.dnp");
    const int n = BrLst->Count();
    int Piepser = 0;
    Cfg.GrfAllg.mitTon = true;
    SetTonFunc([&Piepser](int, int) { ++Piepser; });
    Grafik([&](TGrfDlg& d) {
        d.TBSiCopy->click();
        EXPECT_EQ(GrfState.Werkzeug, wzSiKopieren);
        const TSiLine* s = BrLst->GetSiSchl(0);
        const TVector2 Mitte((s->P1.x + s->P2.x) / 2, (s->P1.y + s->P2.y) / 2);
        const auto Verweigert = [&](const TVector2& P, int Piep, int Hilfe) {
            const std::size_t Formen = Runner.Forms.size();
            const int p = Piepser;
            d.LetzteHilfe = 0;
            MausKlick(d.PaintBox, P);
            EXPECT_EQ(Runner.Forms.size(), Formen);
            EXPECT_EQ(Piepser, p + Piep);
            EXPECT_EQ(d.LetzteHilfe, Hilfe);
            EXPECT_EQ(BrLst->Count(), n);
        };
        d.SBHelp->click();
        EXPECT_TRUE(d.HilfeModus());
        Verweigert(Mitte, 0, 732);
        d.SBHelp->click();
        EXPECT_FALSE(d.HilfeModus());
        Verweigert(Pix2Vec({2, 2}), 1, 0);
        GrfOpt.Layer[lyBrPnt] = false;
        Verweigert(Mitte, 1, 0);
        GrfOpt.Layer[lyBrPnt] = true;

        const auto WarteAufKarte = [] {
            for (int i = 0; i < 200000 && !GrfState.WkFertig; ++i)
                QCoreApplication::processEvents();
            EXPECT_TRUE(GrfState.WkFertig);
        };
        d.TBWk->click();
        EXPECT_TRUE(GrfState.WKarte);
        WarteAufKarte();
        // A new window paints the map anew, in small slices.
        Scene().AbsenkBudgetFest = 1;
        d.SBZoomOut->click();
        EXPECT_FALSE(GrfState.WkFertig);
        Verweigert(Mitte, 1, 0);
        WarteAufKarte();

        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* c = dynamic_cast<TsiCopyDlg*>(&f);
            EXPECT_TRUE(c);
            if (!c) return mrCancel;
            Eingabe(c->AnzFld, QStringLiteral("1"));
            c->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.LetzteFlags = -1;
        MausKlick(d.PaintBox, Mitte);
        EXPECT_EQ(BrLst->Count(), n + 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(d.LetzteFlags, 4);
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    SetTonFunc(nullptr);
    EXPECT_EQ(BrLst->Count(), n + 1);
}
