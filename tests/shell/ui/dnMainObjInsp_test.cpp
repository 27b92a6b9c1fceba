// The object inspector reached through the program: the main window, a project opened from a
// file, "Graphische Dimensionierung...", a well inspected, its x emptied (OK refused) and changed,
// OK, the project saved and opened again. While the inspector shows the well, the well is drawn
// highlighted. A design target changed in the inspector renews the time points' series at once.
#include "dnMainGrfDlgHilfe.h"

#include "cmString.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grObjInsp.h"
#include "grTools.h"
#include "grWStndZpDlg.h"
#include "plControls.h"
#include "tsFeld.h"
#include "tsMaus.h"

#include <QCheckBox>
#include <QLabel>

TEST_F(TGrfDlgTest, ObjektdatenEinesBrunnensGespeichertUndWiederGelesen)
{
    OeffneProjekt();
    ASSERT_GT(BrLst->Count(), 0);
    const double x1 = BrLst->GetBrPnt(0)->P1.x + 3.25;
    const double y0 = BrLst->GetBrPnt(0)->P1.y;

    bool geaendert = false;
    const TColor hervor = HighlightFarbe(Cfg.Farben.TiefBr);
    Grafik([&](TGrfDlg& d) {
        // The well's centre on the plan view, where its cross is drawn.
        auto mitte = [&d] {
            const TPlPoint c = Vec2Pix(BrLst->GetBrPnt(0)->GetPP1());
            return d.PaintBox->Bild().Pixel(c.X, c.Y);
        };
        EXPECT_NE(mitte(), hervor);
        // The inspector on the first well: highlighted while shown; x typed, OK.
        Runner.FormActions.push_back([&](QDialog& f) -> int {
            auto* insp = dynamic_cast<TObjInsp*>(&f);
            EXPECT_TRUE(insp) << f.windowTitle().toStdString();
            if (insp == nullptr) return mrCancel;
            EXPECT_EQ(insp->windowTitle().toStdString(), "Objektdaten");
            EXPECT_EQ(insp->NameLab->text().toStdString(), "Brunnen");
            EXPECT_EQ(mitte(), hervor);
            // x emptied: OK beeps and the form stays, nothing written.
            Tippe(insp->EditFlds[1], "");
            insp->TBApply->trigger();
            EXPECT_TRUE(insp->isVisible());
            EXPECT_EQ(UndoStack.Count(), 0);
            Tippe(insp->EditFlds[1], QString::fromStdString(FloatToStr(x1)));
            insp->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        geaendert = InspiziereObjekt(&d, BrLst->GetBrPnt(0));
        EXPECT_EQ(UndoStack.Count(), 1);
        EXPECT_NE(mitte(), hervor); // the hidden form's object is drawn plainly again
        return mrOk;
    });
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(ObjInsp, nullptr); // freed with the window
    EXPECT_EQ(BrLst->GetBrPnt(0)->P1.x, x1);
    EXPECT_TRUE(Prj.Changed);

    Main->actSpeichern->trigger();
    EXPECT_FALSE(Prj.Changed);

    // Opened again from the file: the new x is there, y as before.
    Oeffne(Datei);
    ASSERT_EQ(Prj.FN, Datei);
    ASSERT_GT(BrLst->Count(), 0);
    EXPECT_EQ(BrLst->GetBrPnt(0)->P1.x, x1);
    EXPECT_EQ(BrLst->GetBrPnt(0)->P1.y, y0);
}

// A design target so deep that every well runs dry allows no drawdown computation; the time
// point has no series. Raising the target in the inspector (one recalculation) makes the drawdown
// computable: the time point's series is computed with it at once, and "zeitabhängige Punkte..."
// (with "bis Absenk.", which shows the stored series) shows it. Back to the deep target, the
// series goes again.
TEST_F(TGrfDlgTest, ZeitpunkteNachDemZielImInspektorSofortBerechnet)
{
    std::string text = LeseDatei(fs::path(DRN_TEST_DATA) / "dnp" / "alle_klassen_tiefbrunnen.dnp");
    ErsetzeText(text, "  P1z = 5\r\n  Text = A", "  P1z = 11\r\n  Text = A");
    ErsetzeText(text, "bisAbsenk = 0", "bisAbsenk = 1");
    OeffneText("trocken.dnp", text);

    Grafik([&](TGrfDlg& d) -> int {
        EXPECT_FALSE(GrfState.AbsBerechenbar);
        const TZPnt* z = ZpLst->GetZPnt(0);
        EXPECT_TRUE(z->AbsenkArr.empty());
        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* insp = dynamic_cast<TObjInsp*>(&f);
            EXPECT_TRUE(insp);
            if (insp == nullptr) return mrCancel;
            EXPECT_EQ(insp->NameLab->text().toStdString(), "Dimensionierungspunkt");
            // The target 5 m below the rest water level, in the project's height system.
            Tippe(insp->EditFlds[7], QString::fromStdString(FloatToStrDec(Prj.FilterNN(5), 2)));
            insp->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        MausKlick(d.PaintBox, DpLst->GetDimPnt(0)->GetPP1(), Qt::RightButton);
        EXPECT_TRUE(Runner.FormActions.empty());
        EXPECT_EQ(DpLst->GetDimPnt(0)->P1.z, 5);
        EXPECT_TRUE(GrfState.AbsBerechenbar);
        const std::vector<double> Reihe = z->AbsenkArr;
        EXPECT_EQ(Reihe.size(), 20u); // days 1 to 20
        if (Reihe.empty()) return mrCancel;
        // Another recalculation changes nothing: the series was current.
        GrafikNeuBerechnen(true);
        EXPECT_EQ(z->AbsenkArr, Reihe);

        Runner.FormActions.push_front([&](QDialog& f) -> int {
            auto* w = dynamic_cast<TWStndZpDlg*>(&f);
            EXPECT_TRUE(w) << f.windowTitle().toStdString();
            if (!w) return mrCancel;
            EXPECT_TRUE(w->bisAbsenkChk->isChecked());
            EXPECT_EQ(w->StrGrid->Cell(1, 3),
                      QString::fromStdString(FloatToStrDec(Prj.FilterNN(Reihe[0]), 2)));
            return mrCancel;
        });
        d.miWStndZp->trigger();

        // Back to the deep target: the wells run dry again, and the series of the computable
        // state goes with it (the table shows no values).
        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* insp = dynamic_cast<TObjInsp*>(&f);
            EXPECT_TRUE(insp);
            if (insp == nullptr) return mrCancel;
            Tippe(insp->EditFlds[7], QString::fromStdString(FloatToStrDec(Prj.FilterNN(11), 2)));
            insp->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        MausKlick(d.PaintBox, DpLst->GetDimPnt(0)->GetPP1(), Qt::RightButton);
        EXPECT_EQ(DpLst->GetDimPnt(0)->P1.z, 11);
        EXPECT_FALSE(GrfState.AbsBerechenbar);
        EXPECT_TRUE(z->AbsenkArr.empty());
        EXPECT_TRUE(istBad(z->Absenk));
        Runner.FormActions.push_front([](QDialog& f) -> int {
            auto* w = dynamic_cast<TWStndZpDlg*>(&f);
            EXPECT_TRUE(w);
            if (!w) return mrCancel;
            EXPECT_EQ(w->StrGrid->Cell(1, 3), QString());
            return mrCancel;
        });
        d.miWStndZp->trigger();
        d.miEsc->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
}
