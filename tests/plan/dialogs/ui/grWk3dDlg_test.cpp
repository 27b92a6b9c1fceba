// "Absenktrichter" through the dialog runner: the grid message, Cancel and OK over the eleven
// options, the stretch without decimals, the z axis as a height, a draw request and a close while
// a drawing runs, the spinners, saving and printing the picture, and screenshots.
#include "grWk3dDlg.h"

#include "../../ui/grDlgTestHilfe.h"

#include "cmString.h"
#include "grAbsenk.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grWk3d.h"
#include "ovcEntry.h"
#include "plQtCanvas.h"
#include "rep0.h"
#include "tsFeld.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Both pictures alike in every pixel.
bool GleichesBild(const TPlBitmap& a, const TPlBitmap& b)
{
    // The loop bounds come from a alone, so the size check must come first: it keeps every (x, y)
    // inside b as well.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

// The dialog works directly on the global Wk3DOpt, so SetUp gives it known values before each
// test. The numbers 30, 20, 2, 5 and 12 come back in the expectations and in the reference
// drawings; a change here must be carried through to both.
class GrWk3dDlg : public GrDlgTest<::testing::Test> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        TQtCanvas::InstallBitmapCanvas();
        // The tests type numbers with a decimal comma, such as "2,7".
        SetDecimalSeparator(',');
        // With heights off the z axis is a plain depth; the height test turns this on for itself.
        Prj.Opt.mitNN = false;
        Prj.GwL.TSp = 2;
        Wk3DOpt.Init();
        Wk3DOpt.Rotation = 30;
        Wk3DOpt.Neigung = 20;
        Wk3DOpt.Streckung = 2;
        Wk3DOpt.Raster3D = 5;
        Wk3DOpt.zAchse = 12;
        KooSysAufsicht->Init(999, 599, TVector2(-100, -60), TVector2(100, 60));
        Wk2DOpt.WkBeharr = true;
    }
    void TearDown() override { SetBitmapCanvasFactory(nullptr); }
    // An unchecked cast: it holds because the scripted forms in this fixture are opened by
    // ZeigeWk3dDlg alone.
    static TWk3dDlg& Dlg(QDialog& f) { return static_cast<TWk3dDlg&>(f); }
};

TEST_F(GrWk3dDlg, GridTooFineForTheAreaShowsItsMessage)
{
    // Grid 1 would need 1234 steps along x. The message asks for at least 2, which makes 617
    // steps.
    KooSysAufsicht->Init(999, 599, TVector2(0, 0), TVector2(1234, 500));
    Form([](QDialog& f) {
        auto& d = Dlg(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Darstellung des Absenktrichters im Beharrungszustand"));
        // Read after opening, so that drawings made while the dialog opened do not count. The
        // refused grid must leave the counter where it is.
        const int n = d.Zeichnungen;
        Eingabe(d.RasterFld, QStringLiteral("1"));
        EXPECT_EQ(d.Zeichnungen, n);
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeWk3dDlg(2, 5, 10, "/tmp/a.dnp"));
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text,
              QStringLiteral(
                  "Die Ausdehnung des Koordinatensystem ist zu groß. Setzen Sie Raster mindestens auf 2. "
                  "Passen Sie gegebenfalls auch die \"Streckung\" an."));
    EXPECT_EQ(FRunner.Messages[0].HelpCtx, 715);
    // The refused 1 does not outlive the dialog: the option is the 5 from SetUp again.
    EXPECT_EQ(Wk3DOpt.Raster3D, 5);
}

TEST_F(GrWk3dDlg, TimeDependentCaptionAndHelp)
{
    // A map at a time instead of the steady state changes the caption; with hours off the time
    // appears as days, "d=10".
    Wk2DOpt.WkBeharr = false;
    Wk2DOpt.WkTag = 10;
    Prj.Opt.tInStd = false;
    Form([](QDialog& f) {
        auto& d = Dlg(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Darstellung des Absenktrichters d=10"));
        d.findChild<QAction*>(QStringLiteral("TBHilfe"))->trigger();
        return mrCancel;
    });
    ZeigeWk3dDlg(2, 5, 10, "");
    EXPECT_EQ(FRunner.HelpRequests, std::vector<int>{713});
}

TEST_F(GrWk3dDlg, CancelRestoresTheElevenOptionsOkUnchangedIsFalse)
{
    // The result tells whether something changed, not which button closed the dialog: OK on
    // untouched options is false.
    Form([](QDialog&) { return mrOk; });
    EXPECT_FALSE(ZeigeWk3dDlg(2, 5, 10, ""));

    // A copy taken before the dialog opens, because the script changes the global itself while it
    // runs. Felder() then compares the options in one go.
    const TWk3DOpt vorher = Wk3DOpt;
    Form([](QDialog& f) {
        auto& d = Dlg(f);
        d.RotSpinner->Hoch->click();
        d.NeigSpinner->Runter->click();
        d.StreckSpinner->Hoch->click();
        Eingabe(d.RasterFld, QStringLiteral("4"));
        for (QCheckBox* c : {d.DryChk, d.WetChk, d.WetLineChk, d.BauGrChk, d.HLineChk})
            c->click();
        d.FlaecheGrfRB->click();
        // One click is one step: 30 to 31, 20 to 19, 2 to 3. The options change at once, before
        // OK, so Cancel really has something to undo.
        EXPECT_EQ(Wk3DOpt.Rotation, 31);
        EXPECT_EQ(Wk3DOpt.Neigung, 19);
        EXPECT_EQ(Wk3DOpt.Streckung, 3);
        EXPECT_EQ(Wk3DOpt.Raster3D, 4);
        EXPECT_FALSE(Wk3DOpt.UeberWasser);
        EXPECT_EQ(Wk3DOpt.Darstellung, 2);
        // Still being typed when Cancel comes; this value must be dropped too.
        Tippe(d.zAchseFld, QStringLiteral("20"));
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeWk3dDlg(2, 5, 10, ""));
    EXPECT_EQ(Wk3DOpt.Felder(), vorher.Felder());
}

TEST_F(GrWk3dDlg, StretchWithoutDecimalsAndZAxisAsHeight)
{
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    Form([](QDialog& f) {
        auto& d = Dlg(f);
        EXPECT_EQ(d.zAchseFld->AsExtended(), 86); // 100 - 2 - 12
        Eingabe(d.StreckFld, QStringLiteral("2,7"));
        // Drawn with 2: the same picture as a drawing with stretch 2.
        TPlBitmap b(d.Bild().Width(), d.Bild().Height());
        b.Fill(clWhite);
        // The reference drawing is made outside the dialog's own path, so it first sets the same
        // three levels that ZeigeWk3dDlg receives below.
        SetzeWk3dBezugshoehen(2, 5, 10);
        // 5 is the grid, -12 the z axis depth with its sign turned, and 30 and 20 are rotation and
        // tilt, all as the dialog holds them. A changed option in SetUp would make the two
        // pictures differ.
        ZeichneWk3d(b, d.FWk3DFunc, KooSysAufsicht->FA, KooSysAufsicht->FB, 5, 2, -12, 2, 3, 30, 20);
        EXPECT_TRUE(GleichesBild(b, d.Bild()));
        Tippe(d.zAchseFld, QStringLiteral("80"));
        return mrOk;
    });
    EXPECT_TRUE(ZeigeWk3dDlg(2, 5, 10, ""));
    // The decimals are cut off, not rounded: 2,7 gives 2, where rounding would give 3.
    EXPECT_EQ(Wk3DOpt.Streckung, 2);
    // The height typed last is turned back into a depth: 100 - 2 - 80 = 18.
    EXPECT_EQ(Wk3DOpt.zAchse, 18);
}

TEST_F(GrWk3dDlg, ARequestOrACloseDuringADrawingWaitsForIt)
{
    TPlBitmap Ref;
    Form([&](QDialog& f) {
        auto& d = Dlg(f);
        const int n = d.Zeichnungen;
        // A second request arrives while the first drawing processes events.
        QTimer::singleShot(0, &d, [&d] { d.TBDrawWk->trigger(); });
        d.TBDrawWk->trigger();
        // Both requests are drawn by the time the outer trigger returns: the second is neither
        // lost nor left for later.
        EXPECT_EQ(d.Zeichnungen, n + 2);
        EXPECT_FALSE(Wk3DOpt.Zeichnet);
        EXPECT_FALSE(Wk3DOpt.Abbrechen);
        Ref = TPlBitmap(d.Bild().Width(), d.Bild().Height());
        Ref.Fill(clWhite);
        ZeichneWk3d(Ref, d.FWk3DFunc, KooSysAufsicht->FA, KooSysAufsicht->FB, 5, 2, -12, 2, 3, 30, 20);
        EXPECT_TRUE(GleichesBild(Ref, d.Bild()));
        // Esc during a drawing only stops it.
        QTimer::singleShot(0, &d, [&d] { QTest::keyClick(d.RotFld, Qt::Key_Escape); });
        d.TBDrawWk->trigger();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(Wk3DOpt.Abbrechen);
        // The stopped drawing leaves a picture that differs from the complete one, which shows
        // that Esc arrived in the middle of it.
        EXPECT_FALSE(GleichesBild(Ref, d.Bild()));
        // Closed while drawing: the drawing ends first, then the dialog.
        QTimer::singleShot(0, &d, [&d] { d.done(mrCancel); });
        d.TBDrawWk->trigger();
        EXPECT_FALSE(d.isVisible());
        // The dialog has already closed itself through done(), so the runner takes that result
        // instead of a new one.
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ZeigeWk3dDlg(2, 5, 10, ""));
}

TEST_F(GrWk3dDlg, ResizingRedrawsOnlyTheNetGraphic)
{
    Form([](QDialog& f) {
        auto& d = Dlg(f);
        int n = d.Zeichnungen;
        d.resize(d.width() + 120, d.height() + 60);
        // Runs the event loop for a while, so that a redraw that follows the resize later is
        // counted too. Exactly one is expected.
        QTest::qWait(400);
        EXPECT_EQ(d.Zeichnungen, n + 1);
        EXPECT_EQ(d.Bild().Width(), d.WkImg->width());
        EXPECT_EQ(d.Bild().Height(), d.WkImg->height());
        // The coloured surface keeps its picture until the next drawing, which takes the new size.
        d.FlaecheGrfRB->click();
        // Read again, because choosing the surface may itself have drawn.
        n = d.Zeichnungen;
        const int b = d.Bild().Width();
        d.resize(d.width() - 120, d.height());
        QTest::qWait(400);
        EXPECT_EQ(d.Zeichnungen, n);
        EXPECT_EQ(d.Bild().Width(), b);
        d.TBDrawWk->trigger();
        EXPECT_EQ(d.Bild().Width(), d.WkImg->width());
        return mrCancel;
    });
    ZeigeWk3dDlg(2, 5, 10, "");
}

TEST_F(GrWk3dDlg, FunctionSpinnersExportAndPrint)
{
    Cfg.Druck.InFarbe = false;
    // The file question is answered with no name, so the export ends there and only the suggested
    // name is checked.
    FRunner.FileAnswers.push_back(std::nullopt);
    Form([](QDialog& f) {
        auto& d = Dlg(f);
        // Without wells the surface is flat, TSp below the rest-water level.
        EXPECT_EQ(d.FWk3DFunc({3, 4}), -2);
        // 30 + 70 steps would be 100; the rotation stops at 90, in the option and in the field.
        for (int i = 0; i < 70; ++i)
            d.RotSpinner->Hoch->click();
        EXPECT_EQ(Wk3DOpt.Rotation, 90);
        EXPECT_EQ(d.RotFld->AsExtended(), 90);
        // 20 - 25 steps would be -5; the tilt stops at 0.
        for (int i = 0; i < 25; ++i)
            d.NeigSpinner->Runter->click();
        EXPECT_EQ(Wk3DOpt.Neigung, 0);
        d.TBExpGrf->trigger();
        d.TBDruck->trigger();
        // Takes 90 and 0 back to the 30 and 20 the dialog opened with.
        d.TBReset->trigger();
        EXPECT_EQ(Wk3DOpt.Rotation, 30);
        EXPECT_EQ(Wk3DOpt.Neigung, 20);
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeWk3dDlg(2, 5, 10, "/tmp/proj/baugrube.dnp"));
    ASSERT_EQ(FRunner.FileRequests.size(), 1u);
    // The suggestion is the project's file name without folder and extension, plus a fixed ending.
    EXPECT_EQ(FRunner.FileRequests[0].FileName, QStringLiteral("baugrube-wasserkarte3D"));
    ASSERT_TRUE(RepPages);
    // Without this flag a print with no picture would pass, since the checks sit inside the loop.
    bool bild = false;
    for (const auto& s : RepPages->Pages())
        for (const auto& o : s.Ops)
            if (o.Art == TGdiOpArt::Bild) {
                bild = true;
                EXPECT_NEAR(o.X, 20, 1e-9);
                EXPECT_NEAR(o.Y, 70, 1e-9);
                EXPECT_NEAR(o.W, 175, 1e-9);
                EXPECT_NEAR(o.H, 100, 1e-9);
                // Grey: the three channels alike.
                const TColor c = o.Bild->Pixel(o.Bild->Width() / 2, o.Bild->Height() / 2);
                EXPECT_EQ(GetRValue(c), GetGValue(c));
                EXPECT_EQ(GetGValue(c), GetBValue(c));
            }
    EXPECT_TRUE(bild);
    // The printed pages are global and would otherwise still be there for the next test.
    ResetRepGlobals();
}

TEST_F(GrWk3dDlg, Screenshots)
{
    // A funnel of 200 wells around a 60 m x 40 m pit 6 m deep.
    Prj.Opt.BrT = 1;
    Prj.GwL.GwT = 1;
    Prj.GwL.kd.k = 1e-4;
    Prj.GwL.p = 0.1;
    ErsetzeBrLst(1);
    // Forty wells, 9 degrees apart, on an ellipse with half axes of 36 m and 26 m: i = 0 lies at
    // (36, 0), i = 10 at (0, 26).
    for (int i = 0; i < 40; ++i) {
        const double t = 2 * 3.14159265358979 * i / 40;
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(36 * std::cos(t), 26 * std::sin(t), 20), "");
        BrLst->Insert(std::move(b));
    }
    const TVector3 E[] = {{-30, -20, 6}, {30, -20, 6}, {30, 20, 6}, {-30, 20, 6}};
    // The remainder closes the outline: for i = 3 the line runs from the last corner back to E[0].
    for (int i = 0; i < 4; ++i) {
        auto l = std::make_unique<TLine>();
        l->Init(E[i], E[(i + 1) % 4]);
        GrLst->Add(std::move(l));
    }
    DpLst->QBem = 0.05;
    DpLst->AbsBem = 5;
    DpLst->AReBem = 25;
    DpLst->RandBed = RB_ARe_s;
    GrfOpt.WkdMinAbst = 0.15;
    GrfState.AbsBerechenbar = true;
    // Comes after the wells, the design values and the flag, so that the choice of drawdown
    // functions finds them all set.
    WaehleAbsenkFunktionen();
    Wk3DOpt.Raster3D = 2;
    Form([](QDialog& f) {
        auto& d = Dlg(f);
        // With no wells the surface lies flat at -2; anything lower shows that the wells take part
        // in the drawing.
        EXPECT_LT(d.FWk3DFunc({0, 0}), -2);
        SaveScreenshot(&d, QStringLiteral("grWk3dDlg_netz"));
        d.FlaecheGrfRB->click();
        SaveScreenshot(&d, QStringLiteral("grWk3dDlg_flaeche"));
        d.NurGrRB->click();
        SaveScreenshot(&d, QStringLiteral("grWk3dDlg_grube"));
        return mrCancel;
    });
    ZeigeWk3dDlg(2, 6, 22, "");
}

} // namespace
