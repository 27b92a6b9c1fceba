// Pit lines drawn in the plan-view window and taken back with the undo button, through the
// program: the main window opens a project, the plan view draws and undoes, the project is saved;
// the file equals the one saved before the drawing, every byte.
#include "dnMainGrfDlgHilfe.h"

#include "dnFileDnv.h"
#include "tsMaus.h"

#include <QTest>
#include <QToolButton>

#include <functional>
#include <utility>

namespace {

// The pixels of the paint box's picture.
std::vector<std::uint32_t> Pixel(const TPlBitmap& b)
{
    std::vector<std::uint32_t> p;
    for (int y = 0; y < b.Height(); ++y)
        p.insert(p.end(), b.ScanLine(y), b.ScanLine(y) + b.Width());
    return p;
}

} // namespace

// Chain of clicks ended by Esc, rectangle and circle by clicks, line, circle (with a height of its
// own) and rectangle by Return through the inspector; each undone by as many clicks on the undo
// button as it made objects. The wet-border check is on. The picture after each undo is the one
// before, every pixel, and the saved file the reference, every byte.
TEST_F(TGrfDlgTest, GrubenlinienAnlegenUndZuruecknehmenLaesstDieDateiUnveraendert)
{
    SetHeuteFunc([] { return std::string("18.12.26"); });
    OeffneProjekt("tiefbrunnen_frei.dnp");
    // The reference: wells placed along the distance line, a dimensioning point in the pit, the
    // wet-border check switched on (the drawdown leaves stretches of the border wet); saved with
    // what the plan view derives (distance lines, results) and read again.
    Grafik([this](TGrfDlg& d) -> int {
        d.TBBrPnt->click();
        for (const TVector2 p :
             {TVector2(17, -1.5), TVector2(27, -1.5), TVector2(36.5, -1.5), TVector2(36.5, 10),
              TVector2(36.5, 21.5), TVector2(17, 21.5), TVector2(-1.5, 21.5), TVector2(-1.5, 10)})
            MausKlick(d.PaintBox, p);
        d.TBBrPnt->click();
        d.TBDimPnt->click();
        MausKlick(d.PaintBox, TVector2(17, 10));
        d.TBDimPnt->click();
        // The recalculation the point asked for runs from the event loop.
        for (int i = 0; i < 1000 && !d.TBRandNass->isEnabled(); ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(DpLst->Count(), 1);
        EXPECT_TRUE(d.TBRandNass->isEnabled());
        d.TBRandNass->click();
        EXPECT_TRUE(GrfState.ZeigeNass);
        Runner.MsgAnswers = {mrYes};
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
    Main->actSpeichern->trigger();
    const std::string Vorher = LeseDatei(Datei);
    Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(Datei)}};
    Main->actLaden->trigger();
    ASSERT_EQ(Prj.FN, Datei);

    Grafik([this](TGrfDlg& d) -> int {
        EXPECT_TRUE(GrfState.ZeigeNass);
        EXPECT_FALSE(RandNassLst->istLeer());
        // World points by fractions of the visible window.
        const auto W = [](double fx, double fy) {
            return TVector2(KooSys->FA.x + fx * (KooSys->FB.x - KooSys->FA.x),
                            KooSys->FA.y + fy * (KooSys->FB.y - KooSys->FA.y));
        };
        const auto Klicks = [&d](QToolButton* Knopf, std::vector<TVector2> P) {
            Knopf->click();
            for (const TVector2& p : P)
                MausKlick(d.PaintBox, p);
        };
        const auto Return = [&d, &W](QToolButton* Knopf) {
            Knopf->click();
            MausBewegen(d.PaintBox, W(0.5, 0.5));
            QTest::keyClick(d.PaintBox, Qt::Key_Return);
        };
        const TVector2 A = W(0.6, 0.6), B = W(0.8, 0.6), C = W(0.8, 0.8), D = W(0.6, 0.8);
        const auto Zahl = [](double v) { return QString::number(v, 'f', 2).replace('.', ','); };
        struct TFall {
            const char* Name;
            std::function<void()> Anlegen;
            int Schritte;
        };
        const TFall Faelle[] = {
            {"Kette mit Esc",
             [&] {
                 Klicks(d.TBGrLine, {A, B, C, D});
                 QTest::keyClick(d.PaintBox, Qt::Key_Escape);
             },
             3},
            {"Rechteck",
             [&] {
                 Klicks(d.TBGrRect, {A, C});
             },
             1},
            {"Kreis",
             [&] {
                 Klicks(d.TBGrCircle, {A, B});
             },
             1},
            {"Linie per Return",
             [&] {
                 InspektorTippt({{1, Zahl(A.x)}, {2, Zahl(A.y)}, {4, Zahl(B.x)}, {5, Zahl(B.y)}});
                 Return(d.TBGrLine);
             },
             1},
            {"Kreis per Return mit eigener Höhe",
             [&] {
                 InspektorTippt({{1, Zahl(A.x)}, {2, Zahl(A.y)}, {3, "3"}, {4, "7"}});
                 Return(d.TBGrCircle);
             },
             1},
            {"Rechteck per Return",
             [&] {
                 InspektorTippt({{1, Zahl(A.x)}, {2, Zahl(A.y)}, {3, "12"}, {4, "8"}, {5, "6"}});
                 Return(d.TBGrRect);
             },
             1},
        };
        MausEreignis(d.PaintBox, QEvent::Leave, {}, Qt::NoButton, Qt::NoButton);
        d.PaintBoxPaint();
        const std::vector<std::uint32_t> Bild = Pixel(d.PaintBox->Bild());
        const int Linien = GrLst->Count();
        for (const TFall& f : Faelle) {
            SCOPED_TRACE(f.Name);
            f.Anlegen();
            EXPECT_GT(GrLst->Count(), Linien);
            for (int i = 0; i < f.Schritte; ++i) {
                EXPECT_TRUE(d.SBUndo->isEnabled());
                d.SBUndo->click();
            }
            EXPECT_FALSE(d.SBUndo->isEnabled());
            EXPECT_EQ(GrLst->Count(), Linien);
            if (d.TBGrLine->isChecked()) d.TBGrLine->click();
            if (d.TBGrRect->isChecked()) d.TBGrRect->click();
            if (d.TBGrCircle->isChecked()) d.TBGrCircle->click();
            MausEreignis(d.PaintBox, QEvent::Leave, {}, Qt::NoButton, Qt::NoButton);
            d.PaintBoxPaint();
            EXPECT_TRUE(Pixel(d.PaintBox->Bild()) == Bild);
        }
        Runner.MsgAnswers = {mrYes};
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
    Main->actSpeichern->trigger();
    EXPECT_EQ(LeseDatei(Datei), Vorher);
    SetHeuteFunc(nullptr);
}
