// The corner-point editor through the dialog runner: new pits, the check of typed cells, the
// questions of clearing and closing, Escape with edits.
#include "../../model/grRechenTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"
#include "../../../report/repTestHilfe.h"

#include "grEckPktEdDlg.h"
#include "grEdObj.h"
#include "grGruben.h"
#include "ovcEntry.h"
#include "tsBild.h"
#include "tsFeld.h"
#include "cmFormPosQt.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class GrEckPktEdDlg : public GrDlgTest<GrRechenTest> {
  protected:
    void SetUp() override { GrDlgTest::SetUp(); }
    static void Rechteck()
    {
        GrfState.StartPkt = TVector2(0, 0);
        ErzeugeRechteckStd(TVector2(40, 20), *GrLst, false);
        GrubenManager.Init(GrLst.get());
    }
};

} // namespace

// An empty pit list: new-pit mode with editing on and one row; "n-Eck" with 2 makes no rows;
// "Kreis" with x, y and r and "Anwenden" makes one pit circle; the result is true.
TEST_F(GrEckPktEdDlg, NeuerKreis)
{
    Form([this](QDialog& f) {
        auto& d = static_cast<TEckPktEdDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Eckpunkt Editor für Baugruben"));
        EXPECT_TRUE(d.FNeu);
        EXPECT_TRUE(d.FEdit);
        EXPECT_EQ(d.StrGrid->RowCount(), 2);
        EXPECT_EQ(d.StrGrid->Cell(5, 0), QStringLiteral("Grube"));
        d.grFormCB->setCurrentIndex(1);
        d.grFormCBCloseUp();
        EXPECT_TRUE(d.InitGridBtn->isEnabled());
        Eingabe(d.PunkteFld, QStringLiteral("2"));
        d.InitGridBtn->click();
        EXPECT_EQ(d.StrGrid->RowCount(), 2);
        EXPECT_TRUE(d.StrGrid->Cell(0, 1).isEmpty());
        d.grFormCB->setCurrentIndex(2);
        d.grFormCBCloseUp();
        EXPECT_EQ(d.StrGrid->Cell(0, 1), QStringLiteral("1 ◯"));
        d.StrGrid->SetCell(1, 1, QStringLiteral("10"));
        d.StrGrid->SetCell(2, 1, QStringLiteral("20"));
        d.StrGrid->SetCell(4, 1, QStringLiteral("7,5"));
        Foto(d, "EckPktEditor");
        FRunner.MsgAnswers = {mrYes};
        d.TBAnwenden->trigger();
        EXPECT_EQ(Meldung(0), QStringLiteral("Änderungen jetzt übernehmen?"));
        EXPECT_FALSE(d.FNeu);
        return mrOk;
    });
    ASSERT_TRUE(ExecEckPktEdDlg(*GrLst));
    ASSERT_EQ(GrLst->Count(), 1);
    const auto* k = dynamic_cast<const TGrCircle*>(GrLst->Get(0));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->R, 7.5);
    EXPECT_EQ(k->P1.x, 10);
    EXPECT_EQ(k->P1.z, GrfOpt.GrTiefe);
}

// A letter in a "y" cell: the row and column are reported and the cell selected, nothing written;
// Escape with edits stays; Cancel asks, Yes applies the table like "Anwenden" and empties the undo
// stack.
TEST_F(GrEckPktEdDlg, FehlerzelleEscapeUndSchliessen)
{
    Rechteck();
    UndoStack.Push(TUndoRec{});
    Form([this](QDialog& f) {
        auto& d = static_cast<TEckPktEdDlg&>(f);
        EXPECT_FALSE(d.FNeu);
        EXPECT_EQ(d.StrGrid->RowCount(), 5);
        EXPECT_EQ(d.StrGrid->Cell(1, 1), QStringLiteral("0,00"));
        EXPECT_EQ(d.StrGrid->Cell(2, 1), QStringLiteral("20,00"));
        d.SchalteEditieren();
        d.StrGrid->SetCell(2, 1, QStringLiteral("a"));
        EXPECT_TRUE(d.FChanged);
        d.TBAnwenden->trigger();
        EXPECT_EQ(Meldung(0), QStringLiteral("Bitte prüfen Sie die Eingabe in Zeile 1, Spalte 2"));
        EXPECT_EQ(d.StrGrid->currentRow(), 1);
        EXPECT_EQ(d.StrGrid->currentColumn(), 2);
        QTest::keyClick(d.StrGrid, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << "Escape with edits stays";
        d.StrGrid->SetCell(2, 1, QStringLiteral("22"));
        FRunner.MsgAnswers = {mrYes};
        d.TBExit->trigger();
        EXPECT_EQ(Meldung(1), QStringLiteral("Projekt wurde geändert! Soll gespeichert werden?"));
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(ExecEckPktEdDlg(*GrLst));
    EXPECT_EQ(dynamic_cast<const TLineArc*>(GrLst->Get(0))->P1.y, 22);
    EXPECT_EQ(dynamic_cast<const TLineArc*>(GrLst->Get(3))->P2.y, 22);
    EXPECT_EQ(UndoStack.Count(), 0);
}

// "Tabelle leeren" asks and empties the table, not the lines.
TEST_F(GrEckPktEdDlg, TabelleLeeren)
{
    Rechteck();
    Form([this](QDialog& f) {
        auto& d = static_cast<TEckPktEdDlg&>(f);
        FRunner.MsgAnswers = {mrYes};
        d.TBClearGrid->trigger();
        EXPECT_EQ(Meldung(0), QStringLiteral("Tabelle leeren (Objekte werden nicht gelöscht)?"));
        EXPECT_EQ(d.StrGrid->RowCount(), 2);
        EXPECT_TRUE(d.StrGrid->Cell(1, 1).isEmpty());
        return mrCancel;
    });
    EXPECT_FALSE(ExecEckPktEdDlg(*GrLst));
    EXPECT_EQ(GrLst->Count(), 4);
}

// The "Grube" cells can never be chosen, the "r" cells only in circle rows; the printout holds the
// title, the header and every row with decimal commas.
TEST_F(GrEckPktEdDlg, ZellenUndDruck)
{
    Rechteck();
    std::vector<std::string> Gedruckt;
    SetRepAusgabe([&Gedruckt](TGdiPages& Seiten, bool) {
        for (const auto& s : Seiten.Pages())
            for (auto& z : Zeilen(s))
                Gedruckt.push_back(z);
    });
    Form([&Gedruckt](QDialog& f) {
        auto& d = static_cast<TEckPktEdDlg&>(f);
        d.SchalteEditieren();
        const auto waehlbar = [&d](int r, int c) {
            const QTableWidgetItem* it = d.StrGrid->item(r, c);
            return it == nullptr || (it->flags() & Qt::ItemIsSelectable && it->flags() & Qt::ItemIsEnabled);
        };
        for (int r = 1; r < d.StrGrid->RowCount(); ++r) {
            EXPECT_FALSE(waehlbar(r, epGrube)) << r;
            EXPECT_FALSE(waehlbar(r, epR)) << r;
            EXPECT_TRUE(waehlbar(r, epX)) << r;
        }
        d.grFormCB->setCurrentIndex(2);
        d.grFormCBCloseUp();
        EXPECT_TRUE(waehlbar(1, epR)) << "circle row";
        EXPECT_FALSE(waehlbar(1, epGrube));
        d.TBReload->trigger();
        EXPECT_LE(d.height(), MonitorWorkArea(&d).height());

        d.TBDruck->trigger();
        EXPECT_NE(std::find(Gedruckt.begin(), Gedruckt.end(), "Baugrubeneckpunkte"), Gedruckt.end());
        EXPECT_NE(std::find(Gedruckt.begin(), Gedruckt.end(), "Nr|x|y|z|r|Grube"), Gedruckt.end());
        for (int r = 1; r < d.StrGrid->RowCount(); ++r) {
            std::string z;
            for (int c = 0; c < cEckPktSpalten; ++c)
                if (!d.StrGrid->Cell(c, r).isEmpty())
                    z += (z.empty() ? "" : "|") + d.StrGrid->Cell(c, r).toStdString();
            EXPECT_NE(std::find(Gedruckt.begin(), Gedruckt.end(), z), Gedruckt.end()) << z;
        }
        return mrCancel;
    });
    EXPECT_FALSE(ExecEckPktEdDlg(*GrLst));
    SetRepAusgabe(nullptr);
    ASSERT_GE(Gedruckt.size(), 3u);
    EXPECT_NE(std::find_if(Gedruckt.begin(), Gedruckt.end(),
                           [](const std::string& z) { return z.rfind("3|40,00|", 0) == 0; }),
              Gedruckt.end());
}
