// The result views through the dialog runner: "Absenkung entlang von Schnittlinien" (spin with
// wrap-around, count, delete with its question, Esc restoring every line, OK, printing),
// "Absenkung in zeitabhängigen Punkten" (hours, field exits, the limit error, Cancel, the
// non-modal view following and closing when its point goes) and "Entfernungen und Logarithmen"
// (one instance, closing when its point goes, bad input).
#include "../../model/grRechenTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"
#include "../../../report/repTestHilfe.h"

#include "grLnTabDlg.h"
#include "grSlKpDlg.h"
#include "grWStndZpDlg.h"
#include "ovcEntry.h"
#include "plControls.h"
#include "plRecCanvas.h"
#include "tsFeld.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class GrErgebnisDlg : public GrDlgTest<EinBrunnenTest> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        Brunnen(500, 500);
        AbsenkFuncStat = [](const TVector2& P) { return 2 + P.x / 100; };
    }
    void TearDown() override
    {
        delete WStndZpDlg.data();
        delete LnTabDlg.data();
        SetRepAusgabe(nullptr);
        GrDlgTest::TearDown();
    }

    static TSlLine* Linie(double L)
    {
        auto sl = std::make_unique<TSlLine>();
        sl->Init(TVector3(0, 0, 0), TVector3(L, 0, 0));
        TSlLine* l = sl.get();
        SlLst->Add(std::move(sl));
        return l;
    }
    static TZPnt* ZPunkt(double x, const std::string& Label)
    {
        auto z = std::make_unique<TZPnt>();
        z->Init(TVector3(x, 0, 0), Label);
        TZPnt* p = z.get();
        ZpLst->Insert(std::move(z));
        return p;
    }
    static void Warte()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

std::vector<QString> Spalte(const TPlStringGrid& g, int c)
{
    std::vector<QString> r;
    for (int z = 0; z < g.RowCount(); ++z)
        r.push_back(g.Cell(c, z));
    return r;
}

// ---------------------------------------------------------------------------------------------
// Section lines
// ---------------------------------------------------------------------------------------------

TEST_F(GrErgebnisDlg, SchnittlinienSpinAnzahlUndEscape)
{
    Linie(35)->ErzeugeKPnts(10);
    Linie(50);
    SlLst->SetAktSlNr(0);
    Form([](QDialog& f) {
        auto& d = static_cast<TSlKpDlg&>(f);
        EXPECT_EQ(d.windowTitle(), "Absenkung entlang von Schnittlinien");
        EXPECT_EQ(d.SlNrSpin->value(), 1);
        EXPECT_EQ(d.StrGrid->ColCount(), 5);
        EXPECT_EQ(Spalte(*d.StrGrid, 1),
                  (std::vector<QString>{"Strecke", "0,00", "10,00", "20,00", "30,00"}));
        EXPECT_EQ(d.StrGrid->Cell(4, 2), "2,10");
        EXPECT_TRUE(d.DelKPntsBtn->isEnabled());
        // Up to the line without points: one empty row, empty spacing, count 0, no delete.
        d.SlNrSpin->stepUp();
        EXPECT_EQ(d.FSlNr, 1);
        EXPECT_EQ(d.StrGrid->RowCount(), 2);
        EXPECT_EQ(d.StrGrid->Cell(1, 1), "");
        EXPECT_TRUE(d.KpntAbstFld->text().trimmed().isEmpty());
        EXPECT_EQ(d.KpntAnzFld->text().trimmed(), "0");
        EXPECT_FALSE(d.DelKPntsBtn->isEnabled());
        // The spin wraps both ways.
        d.SlNrSpin->stepUp();
        EXPECT_EQ(d.SlNrSpin->value(), 1);
        d.SlNrSpin->stepDown();
        EXPECT_EQ(d.SlNrSpin->value(), 2);
        // Count 1 gives both ends.
        Eingabe(d.KpntAnzFld, "1");
        EXPECT_EQ(d.KpntAnzFld->text().trimmed(), "2");
        EXPECT_EQ(Spalte(*d.StrGrid, 1), (std::vector<QString>{"Strecke", "0,00", "50,00"}));
        Eingabe(d.KpntAbstFld, "12,5");
        EXPECT_EQ(SlLst->GetSlLine(1)->KPntLst->Count(), 5);
        QTest::keyClick(d.StrGrid, Qt::Key_Escape);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ExecSlKpDlg(-1));
    // Esc gives every line its points back; the dialog's line is the active one.
    EXPECT_EQ(SlLst->GetSlLine(0)->KPntLst->Count(), 4);
    EXPECT_EQ(SlLst->GetSlLine(1)->KPntLst->Count(), 0);
    EXPECT_EQ(SlLst->AktSlNr, 1);
}

TEST_F(GrErgebnisDlg, SchnittlinienLoeschenOkUndDruck)
{
    Linie(35);
    Linie(35)->ErzeugeKPnts(10);
    std::vector<std::string> Gedruckt;
    SetRepAusgabe([&Gedruckt](TGdiPages& Seiten, bool) {
        for (const auto& s : Seiten.Pages())
            for (auto& z : Zeilen(s))
                Gedruckt.push_back(z);
    });
    FRunner.MsgAnswers = {mrNo, mrYes};
    Form([&Gedruckt](QDialog& f) {
        auto& d = static_cast<TSlKpDlg&>(f);
        EXPECT_EQ(d.SlNrSpin->value(), 2);
        EXPECT_FALSE(d.SlNrSpin->isEnabled());
        d.TBDruck->trigger();
        EXPECT_NE(std::find(Gedruckt.begin(), Gedruckt.end(), "Absenkung entlang von Schnittlinie 2"),
                  Gedruckt.end());
        EXPECT_NE(std::find(Gedruckt.begin(), Gedruckt.end(), "Nr|Strecke|x|y|Absenkung"), Gedruckt.end());
        EXPECT_NE(std::find(Gedruckt.begin(), Gedruckt.end(), "3|20,00|20,00|0,00|2,20"), Gedruckt.end());
        d.DelKPntsBtn->click(); // "Nein"
        EXPECT_EQ(d.StrGrid->RowCount(), 5);
        d.DelKPntsBtn->click(); // "Ja"
        EXPECT_EQ(d.StrGrid->RowCount(), 2);
        // A count of 0 removes the points as well; then a spacing of 5 m.
        Eingabe(d.KpntAbstFld, "5");
        EXPECT_EQ(d.StrGrid->RowCount(), 9);
        Eingabe(d.KpntAnzFld, "0");
        EXPECT_EQ(d.StrGrid->RowCount(), 2);
        Tippe(d.KpntAbstFld, "7");
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecSlKpDlg(1));
    ASSERT_EQ(FRunner.Messages.size(), 2u);
    EXPECT_EQ(FRunner.Messages[0].Text, "Kontrollpunkte auf der Linie löschen?");
    // The value still being typed counts at OK.
    EXPECT_EQ(SlLst->GetSlLine(1)->KPntAbst, 7);
    EXPECT_EQ(SlLst->GetSlLine(1)->KPntLst->Count(), 6);
    EXPECT_EQ(SlLst->AktSlNr, 1);
    // Bad input: the largest count neither hangs nor crashes.
    Form([](QDialog& f) {
        auto& d = static_cast<TSlKpDlg&>(f);
        Eingabe(d.KpntAnzFld, "999999");
        EXPECT_LE(SlLst->GetSlLine(1)->KPntLst->Count(), 10000);
        return static_cast<int>(mrCancel);
    });
    EXPECT_FALSE(ExecSlKpDlg(1));
    EXPECT_EQ(SlLst->GetSlLine(1)->KPntLst->Count(), 6);
    // No such line: nothing opens.
    EXPECT_FALSE(ExecSlKpDlg(7));
}

// ---------------------------------------------------------------------------------------------
// Time points
// ---------------------------------------------------------------------------------------------

class GrZeitDlg : public GrErgebnisDlg {
  protected:
    void SetUp() override
    {
        GrErgebnisDlg::SetUp();
        // The fixture's wet well and design values: the program's own check allows the drawdown.
        ASSERT_TRUE(AbsenkungBerechenbar());
        AbsenkFuncZeit = [](const TVector2& P, double t) { return (1 + P.x / 10) * t; };
        ZpLst->StartTag = 0;
        ZpLst->EndTag = 1;
        ZpLst->DeltaTag = 0.25;
        ZpLst->bisAbsenk = false;
        ZpLst->MaxAbsenk = 0;
        Prj.Opt.tInStd = true;
        ZPunkt(0, "3");
        ZPunkt(10, "B1");
    }
};

TEST_F(GrZeitDlg, AllePunkteInStundenUndAbbrechen)
{
    Form([](QDialog& f) {
        auto& d = static_cast<TWStndZpDlg&>(f);
        EXPECT_EQ(d.windowTitle(), "Absenkung in zeitabhängigen Punkten");
        EXPECT_EQ(d.StrGrid->ColCount(), 3);
        EXPECT_EQ(d.StrGrid->Cell(1, 0), "P3");
        EXPECT_EQ(d.StrGrid->Cell(2, 0), "B1");
        EXPECT_EQ(Spalte(*d.StrGrid, 0)[3], " 0");
        EXPECT_EQ(Spalte(*d.StrGrid, 0)[7], " 24");
        EXPECT_EQ(d.StrGrid->Cell(2, 5), "1,00"); // (1 + 1) · 0.5 d
        EXPECT_EQ(d.StBar->PanelText(0), "Zeilen:");
        EXPECT_EQ(d.StBar->PanelText(1), "5");
        // The limit was 0: the design drawdown.
        EXPECT_EQ(d.MaxAbsenkFld->text().trimmed(), "3,00");
        // Step 0 becomes 1 (hour); start after end are swapped.
        Eingabe(d.DeltaTagFld, "0");
        EXPECT_EQ(d.DeltaTagFld->text().trimmed(), "1,00");
        EXPECT_DOUBLE_EQ(ZpLst->DeltaTag, 1.0 / 24);
        EXPECT_EQ(d.StrGrid->RowCount(), 3 + 25);
        Eingabe(d.StartTagFld, "48");
        EXPECT_DOUBLE_EQ(ZpLst->StartTag, 1);
        EXPECT_DOUBLE_EQ(ZpLst->EndTag, 2);
        EXPECT_EQ(d.StartTagFld->text().trimmed(), "24,00");
        // The limit outside the installation depth: the message, the value stays.
        d.bisAbsenkChk->click();
        Eingabe(d.MaxAbsenkFld, "12");
        EXPECT_EQ(ZpLst->MaxAbsenk, 12);
        QTest::keyClick(d.StrGrid, Qt::Key_Escape);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ExecWStndZpDlg(-1));
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text,
              "Die Absenktiefe muss zwischen ruhendem Grundwasserspiegel und Bunnentiefe liegen");
    // Cancel gives the list its parameters back.
    EXPECT_EQ(ZpLst->StartTag, 0);
    EXPECT_EQ(ZpLst->EndTag, 1);
    EXPECT_EQ(ZpLst->DeltaTag, 0.25);
    EXPECT_FALSE(ZpLst->bisAbsenk);
    EXPECT_EQ(ZpLst->MaxAbsenk, 0);
    EXPECT_EQ(ZpLst->GetZPnt(0)->AbsenkArr.size(), 5u);
    EXPECT_FALSE(WStndZpDlg);

    // OK with a change: true, the parameters kept.
    Form([](QDialog& f) {
        auto& d = static_cast<TWStndZpDlg&>(f);
        d.StdChk->click();
        EXPECT_FALSE(Prj.Opt.tInStd);
        Tippe(d.EndTagFld, "3");
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecWStndZpDlg(-1));
    EXPECT_EQ(ZpLst->EndTag, 3);
    EXPECT_FALSE(Prj.Opt.tInStd);
}

TEST_F(GrZeitDlg, EinPunktFolgtUndSchliesstWennErGeht)
{
    EXPECT_FALSE(ExecWStndZpDlg(0));
    ASSERT_TRUE(WStndZpDlg);
    TWStndZpDlg* d = WStndZpDlg;
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->StrGrid->ColCount(), 2);
    EXPECT_EQ(d->StrGrid->Cell(1, 0), "P3");
    EXPECT_EQ(d->StrGrid->Cell(0, 2), " 0,000");
    // A further request reuses the form with the new point.
    EXPECT_FALSE(ExecWStndZpDlg(1));
    EXPECT_EQ(WStndZpDlg.data(), d);
    EXPECT_EQ(d->StrGrid->Cell(1, 0), "B1");
    d->SetzePktNr(0);
    EXPECT_EQ(d->StrGrid->Cell(1, 0), "P3");
    // The point before goes: the view follows its point.
    ZpLst->DeleteAndFree(1);
    d->FuelleZpGrid();
    EXPECT_EQ(d->StrGrid->Cell(1, 0), "P3");
    // Its own point goes: it closes, reads nothing, and leaves the list's parameters alone.
    ZpLst->DeltaTag = 0.5;
    ZpLst->DeleteAndFree(0);
    d->FuelleZpGrid();
    Warte();
    EXPECT_FALSE(WStndZpDlg);
    EXPECT_EQ(ZpLst->DeltaTag, 0.5);
    // A point that does not exist opens nothing.
    EXPECT_FALSE(ExecWStndZpDlg(3));
    EXPECT_FALSE(WStndZpDlg);
}

TEST_F(GrZeitDlg, KlickAufKopfzellenUndZeitspalte)
{
    // The plan view: a recording canvas and a repaint counter.
    TPlRecCanvas c;
    int neu = 0;
    Scene().Fenster.Canvas = &c;
    Scene().Fenster.Refresh = [&] {
        ++neu;
        c.Ops.clear();
    };
    Cfg.Farben.Highlight = RGBColor(255, 0, 255);
    auto hervorgehoben = [&c] {
        return std::count_if(c.Ops.begin(), c.Ops.end(), [](const TPlCanvasOp& o) {
            return o.Pen.Color == RGBColor(255, 0, 255) && o.Pen.Width == 3;
        });
    };
    Form([&](QDialog& f) {
        auto& d = static_cast<TWStndZpDlg&>(f);
        EXPECT_EQ(d.StrGrid->columnWidth(2), 114);
        EXPECT_EQ(d.StrGrid->rowHeight(4), 42);
        // The heading of "B1": a repaint, then that point in the highlight colour, size 3.
        emit d.StrGrid->cellClicked(0, 2);
        EXPECT_EQ(neu, 1);
        EXPECT_GT(hervorgehoben(), 0);
        // A data cell of "P3" does the same.
        emit d.StrGrid->cellClicked(4, 1);
        EXPECT_EQ(neu, 2);
        EXPECT_GT(hervorgehoben(), 0);
        // The time column: its heading does nothing, a time selects its row.
        c.Ops.clear();
        emit d.StrGrid->cellClicked(0, 0);
        EXPECT_EQ(neu, 2);
        EXPECT_TRUE(d.StrGrid->selectedItems().isEmpty());
        emit d.StrGrid->cellClicked(5, 0);
        EXPECT_EQ(neu, 2);
        EXPECT_EQ(hervorgehoben(), 0);
        EXPECT_FALSE(d.StrGrid->selectedItems().isEmpty());
        for (const QTableWidgetItem* it : d.StrGrid->selectedItems())
            EXPECT_EQ(it->row(), 5);
        // A column whose point is gone: nothing.
        ZpLst->DeleteAndFree(1);
        emit d.StrGrid->cellClicked(0, 2);
        EXPECT_EQ(neu, 2);
        EXPECT_EQ(hervorgehoben(), 0);
        return static_cast<int>(mrCancel);
    });
    ExecWStndZpDlg(-1);
    EXPECT_TRUE(FRunner.FormActions.empty());

    // The view of one point: its heading draws that point.
    ExecWStndZpDlg(0);
    ASSERT_TRUE(WStndZpDlg);
    neu = 0;
    emit WStndZpDlg->StrGrid->cellClicked(0, 1);
    EXPECT_EQ(neu, 1);
    EXPECT_GT(hervorgehoben(), 0);
    Scene().Fenster = {};
}

TEST_F(GrZeitDlg, ModalSchliesstDieNichtModaleAnsicht)
{
    ExecWStndZpDlg(1);
    ASSERT_TRUE(WStndZpDlg);
    Form([](QDialog& f) {
        auto& d = static_cast<TWStndZpDlg&>(f);
        EXPECT_TRUE(d.FModal);
        EXPECT_EQ(d.StrGrid->ColCount(), 3);
        return static_cast<int>(mrCancel);
    });
    EXPECT_FALSE(ExecWStndZpDlg(-1));
    EXPECT_FALSE(WStndZpDlg);
}

// ---------------------------------------------------------------------------------------------
// Distances and logarithms
// ---------------------------------------------------------------------------------------------

TEST_F(GrErgebnisDlg, EntfernungenEinFensterSchliesstWennDerPunktGeht)
{
    BrLst->Clear();
    Brunnen(10, 0);
    Brunnen(100, 0);
    DimPnt(0, 0);
    DimPnt(50, 0);
    ExecLnTabDlg(0);
    ASSERT_TRUE(LnTabDlg);
    TLnTabDlg* d = LnTabDlg;
    EXPECT_EQ(d->windowTitle(), "Entfernungen und Logarithmen");
    EXPECT_EQ(d->InfoLabel->text(), "Dimensionierungspunkt 1: (0,00 | 0,00)");
    EXPECT_EQ(d->StrGrid->Cell(2, 3), "  6,9078");
    EXPECT_EQ(d->StrGrid->Cell(1, 5), " 31,623");
    ExecLnTabDlg(1);
    EXPECT_EQ(LnTabDlg.data(), d);
    EXPECT_EQ(d->InfoLabel->text(), "Dimensionierungspunkt 2: (50,00 | 0,00)");
    // All wells gone: the summary stays empty.
    BrLst->Clear();
    d->SetValues(1);
    EXPECT_EQ(d->StrGrid->RowCount(), 4);
    EXPECT_EQ(d->StrGrid->Cell(2, 2), "");
    // The shown point goes: the table closes without reading past the list.
    DpLst->DeleteAndFree(1);
    d->SetValues(1);
    Warte();
    EXPECT_FALSE(LnTabDlg);
}

} // namespace
