// The object inspector reached through the program: the main window, a project opened from a
// file, "Graphische Dimensionierung...", a well inspected, its x changed, OK, the project saved
// and opened again. While the inspector shows the well, the well is drawn highlighted.
#include "dnMainGrfDlgHilfe.h"

#include "grKooSys.h"
#include "grObjInsp.h"
#include "grTools.h"
#include "tsFeld.h"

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
    Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(Datei)}};
    Main->actLaden->trigger();
    ASSERT_EQ(Prj.FN, Datei);
    ASSERT_GT(BrLst->Count(), 0);
    EXPECT_EQ(BrLst->GetBrPnt(0)->P1.x, x1);
    EXPECT_EQ(BrLst->GetBrPnt(0)->P1.y, y0);
}
