// The pit editor through the dialog runner: rows and headers, the highlighted element of a row,
// OK without a change, a new depth in heights, delete, move and restyle, each one undo step.
#include "../grEdTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"

#include "cmClrBtn.h"
#include "grDarstDlg.h"
#include "grGetExtDlg.h"
#include "grGrubeEdDlg.h"
#include "grGruben.h"
#include "grMoveGrfDlg.h"
#include "grTools.h"
#include "grUndo.h"
#include "ovcEntry.h"
#include "plRecCanvas.h"
#include "tsBild.h"
#include "tsFeld.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class GrGrubeEdDlg : public GrDlgTest<GrEdObj> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        SetDecimalSeparator(',');
        Scene().Fenster.Canvas = &FCanvas;
        Scene().Fenster.Refresh = [this] {
            ++FRefresh;
            FCanvas.Ops.clear();
        };
    }
    void TearDown() override
    {
        Scene().Fenster = TPlanFenster{};
        GrDlgTest::TearDown();
    }

    // A line (10, 50)-(20, 50) and an arc on to (30, 60) as pit 0 after the rectangle.
    static void LinieUndBogen()
    {
        auto l = std::make_unique<TGrLine>();
        l->Init(TVector3(10, 50, 4), TVector3(20, 50, 4));
        l->Stift = 1;
        GrLst->Insert(std::move(l));
        auto a = std::make_unique<TGrArc>();
        a->Init(TVector3(20, 50, 4), TVector3(30, 60, 4));
        a->Farbe = 0x0000FF;
        a->Stift = 2;
        GrLst->Insert(std::move(a));
        GrLst->Sort();
        GrLst->FindeTeilgruben();
        GrubenManager.Init(GrLst.get());
    }
    // Operations drawn with the highlight of an element of pen width Stift and colour Farbe.
    int Hervorgehoben(TColor Farbe, int Stift) const
    {
        int n = 0;
        for (const TPlCanvasOp& o : FCanvas.Ops)
            n += o.Pen.Color == HighlightFarbe(Farbe) && o.Pen.Width == Stift + 2;
        return n;
    }
    static TCurveObj& Element(int i) { return *static_cast<TCurveObj*>(GrLst->Get(i)); }

    TPlRecCanvas FCanvas;
    int FRefresh = 0;
};

} // namespace

// A rectangle: "Baugrube bearbeiten", four rows numbered 1 to 4 with "Länge"; the first element
// highlighted on opening. OK without any change closes as Cancel: nothing to rebuild.
TEST_F(GrGrubeEdDlg, RechteckOkOhneAenderung)
{
    Grube(*GrLst, 10, 10, 40, 30);
    GrubenManager.Init(GrLst.get());
    Form([this](QDialog& f) {
        auto& d = static_cast<TGrubeEdDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Baugrube bearbeiten"));
        EXPECT_EQ(d.StrGrid->RowCount(), 5);
        EXPECT_EQ(d.StrGrid->ColCount(), 8);
        EXPECT_EQ(d.StrGrid->Cell(7, 0), QStringLiteral("Länge"));
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(d.StrGrid->Cell(0, r), QString::number(r));
        EXPECT_EQ(d.StrGrid->Cell(7, 1), QStringLiteral("30,00"));
        EXPECT_EQ(d.StrGrid->Cell(3, 1), QStringLiteral("94,00"));
        EXPECT_GT(FRefresh, 0);
        EXPECT_GT(Hervorgehoben(Element(0).Farbe, Element(0).Stift), 0);
        Foto(d, "GrubeEdDlg");
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ExecGrubeEdDlg(*GrLst, Element(0)));
    EXPECT_EQ(UndoStack.Count(), 0);
}

// A circle: "1 (Kreis)", the headers "R" and "Umfang", the radius with three decimals.
// A line and an arc: "2 (Bogen)", and clicking that row highlights the arc.
TEST_F(GrGrubeEdDlg, KreisUndBogen)
{
    ASSERT_TRUE(ErzeugeKreisStd(TVector2(50, 50), 12.5, *GrLst, false));
    GrubenManager.Init(GrLst.get());
    Form([](QDialog& f) {
        auto& d = static_cast<TGrubeEdDlg&>(f);
        EXPECT_EQ(d.StrGrid->RowCount(), 2);
        EXPECT_EQ(d.StrGrid->Cell(0, 1), QStringLiteral("1 (Kreis)"));
        EXPECT_EQ(d.StrGrid->Cell(4, 0), QStringLiteral("R"));
        EXPECT_EQ(d.StrGrid->Cell(7, 0), QStringLiteral("Umfang"));
        EXPECT_EQ(d.StrGrid->Cell(4, 1), QStringLiteral("12,500"));
        EXPECT_EQ(d.StrGrid->Cell(7, 1), QStringLiteral("78,54"));
        return mrCancel;
    });
    EXPECT_FALSE(ExecGrubeEdDlg(*GrLst, Element(0)));

    GrLst->Clear();
    LinieUndBogen();
    Form([this](QDialog& f) {
        auto& d = static_cast<TGrubeEdDlg&>(f);
        EXPECT_EQ(d.StrGrid->Cell(0, 2), QStringLiteral("2 (Bogen)"));
        const QRect r = d.StrGrid->visualItemRect(d.StrGrid->item(2, 1));
        QTest::mouseClick(d.StrGrid->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(d.StrGrid->currentRow(), 2);
        EXPECT_GT(Hervorgehoben(0x0000FF, 2), 0);
        EXPECT_EQ(Hervorgehoben(Element(0).Farbe, 1), 0);
        return mrCancel;
    });
    EXPECT_FALSE(ExecGrubeEdDlg(*GrLst, Element(0)));
}

// A new depth typed as a height in an NN project: "z1" shows it unchanged, the lines store the
// depth; the colour dialog restyles line and arc; one undo step each brings the chain back.
TEST_F(GrGrubeEdDlg, TiefeUndDarstellung)
{
    LinieUndBogen();
    const std::vector<std::string> Vorher = Szene();
    Form([this](QDialog& f) {
        auto& d = static_cast<TGrubeEdDlg&>(f);
        Form([](QDialog& g) {
            auto& e = static_cast<TgetExtDlg&>(g);
            EXPECT_EQ(e.InputLab->text(), QStringLiteral("Neue Tiefe"));
            EXPECT_EQ(e.InputFld->AsExtended(), 94);
            Tippe(e.InputFld, QStringLiteral("90,5"));
            return mrOk;
        });
        d.TBTiefe->trigger();
        EXPECT_EQ(d.StrGrid->Cell(3, 1), QStringLiteral("90,50"));
        EXPECT_EQ(d.StrGrid->Cell(6, 2), QStringLiteral("90,50"));
        EXPECT_EQ(FRunner.HelpRequests.size(), 0u);
        Form([](QDialog& g) {
            auto& s = static_cast<TDarstDlg&>(g);
            s.penWFld->SetAsInteger(4);
            s.ClrBtn->SetBackColor(0x00FF00);
            return mrOk;
        });
        d.TBDarstellung->trigger();
        // A cancelled display dialog changes nothing and records nothing.
        const int n = UndoStack.Count();
        Form([](QDialog&) { return mrCancel; });
        d.TBDarstellung->trigger();
        EXPECT_EQ(UndoStack.Count(), n);
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(ExecGrubeEdDlg(*GrLst, Element(0)));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Element(i).P1.z, 100 - 2 - 90.5);
        EXPECT_EQ(static_cast<TLineArc&>(Element(i)).P2.z, 100 - 2 - 90.5);
        EXPECT_EQ(Element(i).Farbe, 0x00FF00);
        EXPECT_EQ(Element(i).Stift, 4);
    }
    ASSERT_EQ(UndoStack.Count(), 4);
    UndoSchritt();
    EXPECT_EQ(Element(1).Farbe, 0x0000FF);
    EXPECT_EQ(Element(1).Stift, 2);
    UndoSchritt();
    EXPECT_EQ(UndoStack.Count(), 0);
    ErwarteGleich(Szene(), Vorher, 0);
}

// Delete: "No" keeps the pit; "Yes" takes all four lines out and closes with OK; one undo step
// brings them back. Moving by (5, 0) through the move dialog refills the table.
TEST_F(GrGrubeEdDlg, LoeschenUndVerschieben)
{
    Grube(*GrLst, 10, 10, 40, 30);
    GrubenManager.Init(GrLst.get());
    DistLst->BuildLst();
    const std::vector<std::string> Vorher = Szene();
    Form([this](QDialog& f) {
        auto& d = static_cast<TGrubeEdDlg&>(f);
        Form([](QDialog& g) {
            auto& m = static_cast<TMoveGrfDlg&>(g);
            EXPECT_EQ(m.PageCtrl->currentIndex(), 0);
            Tippe(m.dxFld, QStringLiteral("5"));
            Tippe(m.dyFld, QStringLiteral("0"));
            return mrOk;
        });
        d.TBVerschieben->trigger();
        EXPECT_TRUE(d.FChanged);
        EXPECT_EQ(d.StrGrid->Cell(1, 1), QStringLiteral("15,00"));
        FRunner.MsgAnswers = {mrNo, mrYes};
        d.TBDel->trigger();
        EXPECT_EQ(FRunner.Messages.at(0).Text, QStringLiteral("Grube löschen?"));
        EXPECT_EQ(GrLst->Count(), 4);
        d.TBDel->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(ExecGrubeEdDlg(*GrLst, Element(0)));
    EXPECT_EQ(GrLst->Count(), 0);
    UndoSchritt();
    EXPECT_EQ(GrLst->Count(), 4);
    UndoSchritt();
    ErwarteGleich(Szene(), Vorher, 0);
}

// Auxiliary lines: the caption, and the pit manager on them while the editor is open, back on
// the pits after it.
TEST_F(GrGrubeEdDlg, Hilfslinien)
{
    Grube(*HlLst, 10, 10, 40, 30);
    Grube(*GrLst, 50, 10, 60, 30);
    GrubenManager.Init(GrLst.get());
    Form([](QDialog& f) {
        auto& d = static_cast<TGrubeEdDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Hilfslinien bearbeiten"));
        EXPECT_EQ(GrubenManager.getLinienArt(), laHilfsL);
        return mrCancel;
    });
    EXPECT_FALSE(ExecGrubeEdDlg(*HlLst, *static_cast<TCurveObj*>(HlLst->Get(0))));
    EXPECT_EQ(GrubenManager.getLinienArt(), laBauGr);
}
