// The editing engine's tools through the program: the main window opens a project and the plan
// view, the user drags a well and draws a rectangle of auxiliary lines with the mouse, saves and
// closes; the project saved and opened again holds both edits.
#include "dnMainGrfDlgHilfe.h"

#include "grEdKlick.h"
#include "tsMaus.h"

#include <QToolButton>

TEST_F(TGrfDlgTest, EditorWerkzeugeMitDerMaus)
{
    OeffneProjekt();
    ASSERT_GT(BrLst->Count(), 0);
    const std::string Label = BrLst->Get(0)->GetLabelStr();
    const TVector2 Alt = static_cast<const TGraphicPnt*>(BrLst->Get(0))->GetPP1();
    const int Hl = HlLst->Count();
    TVector2 Neu, A, B;
    Grafik([&](TGrfDlg& d) {
        d.TBDrag->click();
        EXPECT_EQ(GrfState.Werkzeug, wzZiehen);
        MausKlick(d.PaintBox, Alt);
        EXPECT_EQ(GrfState.EditSchritt, 7);
        const TPlPoint p = Vec2Pix(Alt);
        const TVector2 Ziel = Pix2Vec({p.X + 40, p.Y - 25});
        MausBewegen(d.PaintBox, Ziel);
        EXPECT_EQ(static_cast<const TGraphicPnt*>(GrfState.AktObj)->GetPP1().x, Ziel.x);
        MausKlick(d.PaintBox, Ziel);
        EXPECT_EQ(GrfState.EditSchritt, 0);
        Neu = static_cast<const TGraphicPnt*>(BrLst->Get(0))->GetPP1();
        EXPECT_GT(Neu.AbstandVon(Alt), 1);

        // A rectangle of auxiliary lines: the rubber band shows while the mouse moves.
        d.TBHlRect->click();
        EXPECT_FALSE(d.TBDrag->isChecked());
        A = Pix2Vec({60, 60});
        B = Pix2Vec({160, 120});
        MausKlick(d.PaintBox, A);
        EXPECT_EQ(GrfState.EditSchritt, 4);
        const TPlBitmap vorher = d.PaintBox->Bild();
        MausBewegen(d.PaintBox, B);
        int geaendert = 0;
        for (int x = 61; x < 160; ++x)
            geaendert += d.PaintBox->Bild().Pixel(x, 60) != vorher.Pixel(x, 60);
        EXPECT_GT(geaendert, 90);
        MausKlick(d.PaintBox, B);
        EXPECT_EQ(HlLst->Count(), Hl + 4);
        EXPECT_EQ(UndoStack.Count(), 5);
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    SpeichernUndNeuLaden();
    if (HasFatalFailure()) return;
    const auto* w = static_cast<const TGraphicPnt*>(BrLst->Get(0));
    EXPECT_EQ(w->GetLabelStr(), Label);
    EXPECT_NEAR(w->GetPP1().x, Neu.x, 1e-6);
    EXPECT_NEAR(w->GetPP1().y, Neu.y, 1e-6);
    ASSERT_EQ(HlLst->Count(), Hl + 4);
    TRealRect R;
    R.Init(A, B);
    R.Normalize();
    for (int i = Hl; i < Hl + 4; ++i) {
        const TVector2 q = static_cast<const TGraphicPnt*>(HlLst->Get(i))->GetPP1();
        EXPECT_TRUE((std::fabs(q.x - R.Left) < 1e-6 || std::fabs(q.x - R.Right) < 1e-6) &&
                    (std::fabs(q.y - R.Top) < 1e-6 || std::fabs(q.y - R.Bottom) < 1e-6));
    }
}
