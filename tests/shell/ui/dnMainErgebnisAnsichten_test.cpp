// The result views of the plan view reached through the program: the main window, a project
// opened from a file, the plan-view window, the water-level menu's "Schnittlinien..." and
// "zeitabhängige Punkte...", the inspector's extra button on a section line, a dimensioning
// point and a time point; the distance table's lines to the wells on the plan view while it is
// open; the table beside the window (single pumping wells) closing when its point is deleted.
#include "dnMainGrfDlgHilfe.h"

#include "grKooSys.h"
#include "grLnTabDlg.h"
#include "grObj.h"
#include "grObjInsp.h"
#include "grSlKpDlg.h"
#include "grWStndZpDlg.h"
#include "ovcEntry.h"
#include "plControls.h"
#include "tsFeld.h"

#include <QAction>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A pixel of the plan view on the way from the dimensioning point to the first well.
TColor SternPixel(TGrfDlg& d)
{
    const TPlPoint a = Vec2Pix(DpLst->GetDimPnt(0)->GetPP1());
    const TPlPoint b = Vec2Pix(BrLst->GetBrPnt(0)->GetPP1());
    return d.PaintBox->Bild().Pixel(a.X + (b.X - a.X) * 6 / 10, a.Y + (b.Y - a.Y) * 6 / 10);
}

void Warte()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST_F(TGrfDlgTest, ErgebnisAnsichtenAusMenueUndObjektdaten)
{
    OeffneProjekt();
    Grafik([&](TGrfDlg& d) -> int {
        // "Schnittlinien...": spacing 10 on the 55 m line, OK.
        EXPECT_TRUE(d.miWStndSl->isEnabled());
        Runner.FormActions.push_front([](QDialog& f) -> int {
            auto* s = dynamic_cast<TSlKpDlg*>(&f);
            EXPECT_TRUE(s) << f.windowTitle().toStdString();
            if (!s) return mrCancel;
            EXPECT_EQ(s->SlNrSpin->value(), 1);
            EXPECT_EQ(s->KpntAnzFld->text().trimmed(), "0");
            Eingabe(s->KpntAbstFld, "10");
            EXPECT_EQ(s->StrGrid->RowCount(), 7);
            EXPECT_EQ(s->StrGrid->Cell(1, 6), "50,00");
            s->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.miWStndSl->trigger();
        EXPECT_EQ(SlLst->GetSlLine(0)->KPntLst->Count(), 6);
        EXPECT_TRUE(GrfState.Geaendert);

        // "zeitabhängige Punkte...": the one time point; a click on its heading draws it on the
        // plan view in the highlight colour, the time column's heading draws nothing, a click on
        // the time column selects that row. Cancel.
        EXPECT_TRUE(d.miWStndZp->isEnabled());
        const TColor hellAlt = Cfg.Farben.Highlight;
        Cfg.Farben.Highlight = RGBColor(255, 0, 255);
        const TPlPoint zp = Vec2Pix(ZpLst->GetZPnt(0)->GetPP1());
        auto zpPixel = [&d, zp] { return d.PaintBox->Bild().Pixel(zp.X, zp.Y - 3); };
        const TColor zpVorher = zpPixel();
        EXPECT_NE(zpVorher, RGBColor(255, 0, 255));
        Runner.FormActions.push_front([&](QDialog& f) -> int {
            auto* z = dynamic_cast<TWStndZpDlg*>(&f);
            EXPECT_TRUE(z) << f.windowTitle().toStdString();
            if (!z) return mrCancel;
            EXPECT_TRUE(z->FModal);
            EXPECT_EQ(z->StrGrid->Cell(1, 0), "Z1");
            EXPECT_EQ(z->StrGrid->columnWidth(1), 114);
            EXPECT_EQ(z->StrGrid->rowHeight(3), 42);
            auto klick = [z](int c, int r) {
                QTest::mouseClick(z->StrGrid->viewport(), Qt::LeftButton, {},
                                  z->StrGrid->visualRect(z->StrGrid->model()->index(r, c)).center());
            };
            klick(0, 0);
            EXPECT_EQ(zpPixel(), zpVorher);
            EXPECT_TRUE(z->StrGrid->selectedItems().isEmpty());
            klick(1, 0);
            EXPECT_EQ(zpPixel(), RGBColor(255, 0, 255));
            klick(0, 3);
            const QList<QTableWidgetItem*> gewaehlt = z->StrGrid->selectedItems();
            EXPECT_FALSE(gewaehlt.isEmpty());
            for (const QTableWidgetItem* it : gewaehlt)
                EXPECT_EQ(it->row(), 3);
            return mrCancel;
        });
        d.miWStndZp->trigger();
        EXPECT_FALSE(WStndZpDlg);
        Cfg.Farben.Highlight = hellAlt;

        // The inspector on the section line: its extra button opens the dialog for that line.
        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* insp = dynamic_cast<TObjInsp*>(&f);
            EXPECT_TRUE(insp);
            if (!insp) return mrCancel;
            EXPECT_TRUE(insp->TBExtra->isEnabled());
            insp->TBExtra->click();
            QTest::keyClick(insp->EditFlds[1], Qt::Key_Escape);
            return TScriptedDialogRunner::cFormResult;
        });
        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* s = dynamic_cast<TSlKpDlg*>(&f);
            EXPECT_TRUE(s) << f.windowTitle().toStdString();
            if (!s) return mrCancel;
            EXPECT_FALSE(s->SlNrSpin->isEnabled());
            EXPECT_EQ(s->StrGrid->RowCount(), 7);
            return mrCancel;
        });
        InspiziereObjekt(&d, SlLst->GetSlLine(0));
        EXPECT_TRUE(Runner.FormActions.empty());

        // The dimensioning point: the table and its lines to the wells while it is open.
        const TColor vorher = SternPixel(d);
        EXPECT_NE(vorher, static_cast<TColor>(Cfg.Farben.TiefBr));
        Runner.FormActions.push_back([&d, vorher](QDialog& f) -> int {
            auto* insp = dynamic_cast<TObjInsp*>(&f);
            EXPECT_TRUE(insp);
            if (!insp) return mrCancel;
            insp->TBExtra->click();
            EXPECT_TRUE(LnTabDlg && LnTabDlg->isVisible());
            if (LnTabDlg) {
                EXPECT_EQ(LnTabDlg->InfoLabel->text().left(22), "Dimensionierungspunkt ");
            }
            EXPECT_EQ(SternPixel(d), static_cast<TColor>(Cfg.Farben.TiefBr));
            QTest::keyClick(insp->EditFlds[1], Qt::Key_Escape);
            return TScriptedDialogRunner::cFormResult;
        });
        InspiziereObjekt(&d, DpLst->GetDimPnt(0));
        Warte();
        EXPECT_FALSE(LnTabDlg);
        EXPECT_EQ(SternPixel(d), vorher);

        // The time point: the non-modal view of that point, closed with the inspector.
        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* insp = dynamic_cast<TObjInsp*>(&f);
            EXPECT_TRUE(insp);
            if (!insp) return mrCancel;
            insp->TBExtra->click();
            EXPECT_TRUE(WStndZpDlg && WStndZpDlg->isVisible());
            if (WStndZpDlg) {
                EXPECT_FALSE(WStndZpDlg->FModal);
                EXPECT_EQ(WStndZpDlg->StrGrid->Cell(1, 0), "Z1");
            }
            QTest::keyClick(insp->EditFlds[1], Qt::Key_Escape);
            return TScriptedDialogRunner::cFormResult;
        });
        InspiziereObjekt(&d, ZpLst->GetZPnt(0));
        Warte();
        EXPECT_FALSE(WStndZpDlg);

        // Single pumping wells: the inspector closes, the table stays beside the window; the
        // point deleted, the table closes and its lines go.
        Prj.Opt.BrT = 7;
        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* insp = dynamic_cast<TObjInsp*>(&f);
            EXPECT_TRUE(insp);
            if (!insp) return mrCancel;
            insp->TBExtra->click();
            EXPECT_FALSE(insp->isVisible());
            return TScriptedDialogRunner::cFormResult;
        });
        InspiziereObjekt(&d, DpLst->GetDimPnt(0));
        Warte();
        EXPECT_TRUE(LnTabDlg && LnTabDlg->isVisible());
        if (LnTabDlg) {
            EXPECT_EQ(LnTabDlg->parentWidget(), &d);
        }
        EXPECT_EQ(SternPixel(d), static_cast<TColor>(Cfg.Farben.TiefBr));
        const TPlPoint a = Vec2Pix(DpLst->GetDimPnt(0)->GetPP1());
        const TPlPoint b = Vec2Pix(BrLst->GetBrPnt(0)->GetPP1());
        DpLst->DeleteAndFree(0);
        Warte();
        EXPECT_FALSE(LnTabDlg);
        EXPECT_NE(d.PaintBox->Bild().Pixel(a.X + (b.X - a.X) * 6 / 10, a.Y + (b.Y - a.Y) * 6 / 10),
                  static_cast<TColor>(Cfg.Farben.TiefBr));
        Prj.Opt.BrT = 1;
        return mrCancel;
    });
}
