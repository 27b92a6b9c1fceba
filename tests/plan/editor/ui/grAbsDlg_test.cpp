// The form "Absenkung" through the dialog runner: empty lists, the light red and bold cells, the
// time header on screen and in print, the page remembered, the transparency.
#include "../../model/grRechenTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"
#include "../../../report/repTestHilfe.h"

#include "grAbsDlg.h"
#include "hgInfoDlg.h"
#include "ovcEntry.h"
#include "plRecCanvas.h"
#include "repAusgabe.h"
#include "tsBild.h"

#include <QDir>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class GrAbsDlg : public GrDlgTest<GrRechenTest> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        AbsDlgSeite = 0;
    }
    void TearDown() override
    {
        SetRepAusgabe(nullptr);
        GrDlgTest::TearDown();
    }
    // The recorded text of cell (col, row) as the grid paints it.
    static const TPlCanvasOp* Gemalt(TPlStringGrid& g, TPlRecCanvas& c, int col, int row)
    {
        c.Ops.clear();
        g.OnDrawCell(g, c, col, row, TPlRect{0, 0, 140, 42}, 0);
        const auto t = c.OfKind(opTextOut);
        return t.empty() ? nullptr : t.back();
    }
};

} // namespace

// Empty lists: every page one empty data row and "#" 0; nothing is highlighted or inspected.
TEST_F(GrAbsDlg, LeereListen)
{
    bool gesehen = false;
    Form([&](QDialog& f) -> int {
        auto& a = dynamic_cast<TAbsDlg&>(f);
        gesehen = true;
        for (int s : {asBrunnen, asDimPunkte, asKontrollPunkte}) {
            a.PageCtrl->setCurrentIndex(s);
            EXPECT_EQ(a.Grids[static_cast<std::size_t>(s)]->RowCount(), 2) << s;
            EXPECT_TRUE(a.Grids[static_cast<std::size_t>(s)]->Cell(0, 1).isEmpty()) << s;
            EXPECT_EQ(a.AnzFld->AsInteger(), 0) << s;
            a.TBDetails->trigger(); // no object: nothing opens
        }
        EXPECT_EQ(a.MyObj, nullptr);
        return mrCancel;
    });
    ExecAbsDlg(Prj.Opt);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(AbsDlgSeite, asKontrollPunkte);
}

// A negative Δ of a well is written bold in light red (RGB 255, 111, 111), a positive one as
// every cell; a dimensioning point whose drawdown reached the wells' depth shows it in light red.
// The map at 0.5 days with times in hours: "h = 12,00" on screen, "d = 0,50" in print.
TEST_F(GrAbsDlg, FarbenUndZeitKopf)
{
    DpLst->QBem = 0.01;
    for (double s : {7.0, 2.0}) {
        TBrPnt* b = Brunnen(10 * BrLst->Count(), 0);
        b->Absenk = s;
        b->FilErf = 2;
    }
    TDimPnt* d = DimPnt(5, 5);
    d->Absenk = GrfOpt.BrTiefe;
    d->AbsZeit = 1;
    Wk2DOpt.WkBeharr = false;
    Wk2DOpt.WkTag = 0.5;
    Prj.Opt.tInStd = true;
    std::vector<std::string> Gedruckt;
    SetRepAusgabe([&Gedruckt](TGdiPages& Seiten, bool) {
        for (const auto& s : Seiten.Pages())
            for (auto& z : Zeilen(s))
                Gedruckt.push_back(z);
    });
    Form([&](QDialog& f) -> int {
        auto& a = dynamic_cast<TAbsDlg&>(f);
        TPlRecCanvas c;
        TPlStringGrid& br = *a.Grids[asBrunnen];
        EXPECT_EQ(br.Cell(6, 1), QStringLiteral("-1,00"));
        const TPlCanvasOp* t = Gemalt(br, c, 6, 1);
        EXPECT_NE(t, nullptr);
        if (t == nullptr) return mrCancel;
        EXPECT_EQ(t->Font.Color, 0x6F6FFFu);
        EXPECT_TRUE(t->Font.Style & fsBold);
        t = Gemalt(br, c, 6, 2);
        EXPECT_NE(t, nullptr);
        if (t == nullptr) return mrCancel;
        EXPECT_NE(t->Font.Color, 0x6F6FFFu);

        TPlStringGrid& dp = *a.Grids[asDimPunkte];
        EXPECT_EQ(dp.Cell(4, 0), QStringLiteral("h = 12,00"));
        t = Gemalt(dp, c, 4, 1);
        EXPECT_NE(t, nullptr);
        if (t == nullptr) return mrCancel;
        EXPECT_EQ(t->Font.Color, 0x6F6FFFu);
        EXPECT_FALSE(t->Font.Style & fsBold);
        a.PageCtrl->setCurrentIndex(asDimPunkte);
        QDir().mkpath(ScreenshotDir());
        Foto(a, "absenkung_zeit");
        a.puAktSeite->setChecked(true);
        a.TBDruck->trigger();
        EXPECT_EQ(dp.Cell(4, 0), QStringLiteral("h = 12,00")) << "the screen header is kept";
        a.TrackBar->setValue(90);
        EXPECT_NEAR(a.windowOpacity(), 26 / 255.0, 0.01);
        return mrOk;
    });
    ExecAbsDlg(Prj.Opt);
    EXPECT_NE(std::find(Gedruckt.begin(), Gedruckt.end(), "Absenkziel: Dimensionierungspunkte"),
              Gedruckt.end());
    EXPECT_NE(std::find(Gedruckt.begin(), Gedruckt.end(), "Nr|x|y|Absenkziel|d = 0,50|Δ"), Gedruckt.end());
    EXPECT_EQ(AbsDlgSeite, asDimPunkte);
}

// Filling again (as after the inspector) keeps what the form shows and prints: the column widths
// of every page, the chosen row and the scrolled position of a long well table.
TEST_F(GrAbsDlg, NeuFuellenBehaeltSpaltenUndZeile)
{
    for (int i = 0; i < 40; ++i)
        Brunnen(2 * i, 0);
    bool gesehen = false;
    Form([&](QDialog& f) -> int {
        auto& a = dynamic_cast<TAbsDlg&>(f);
        gesehen = true;
        const std::vector<int> Breiten[4] = {{80, 140, 140, 140, 140, 140, 140},
                                             {80, 140, 140, 140, 140, 160},
                                             {80, 140, 140, 195, 170, 130},
                                             {80, 140, 140, 195, 170}};
        TPlStringGrid& g = *a.Grids[asBrunnen];
        g.setCurrentCell(35, 0);
        const int gerollt = g.verticalScrollBar()->value();
        EXPECT_GT(gerollt, 0);
        a.Fuelle();
        for (std::size_t s = 0; s < 4; ++s)
            EXPECT_EQ(RepGridAus(*a.Grids[s]).Breiten, Breiten[s]) << s;
        EXPECT_EQ(g.RowCount(), 41);
        EXPECT_EQ(g.currentRow(), 35);
        EXPECT_EQ(g.selectionModel()->selectedRows(), QModelIndexList{g.model()->index(35, 0)});
        EXPECT_EQ(g.verticalScrollBar()->value(), gerollt);
        return mrCancel;
    });
    ExecAbsDlg(Prj.Opt);
    EXPECT_TRUE(gesehen);
}
