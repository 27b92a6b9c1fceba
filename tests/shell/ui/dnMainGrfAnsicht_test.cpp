// The view dialogs of the plan-view window as the user reaches them: the main window, a project
// opened from a file, the plan view; "Zeigen && Verbergen...", "Koordinatensystem..." from the
// menu, the popup, the ruler and status panel 6, "z-Achse einstellen" from panel 6 in the section;
// saved, and the plan-view sections of the file compared with the text they must hold. Bad values
// from a file (corners far out or undefined, equal section bounds, grid spacing -5 and 32767, many
// wells) open and close without a hang.
#include "dnMainGrfDlgHilfe.h"

#include "cmString.h"
#include "grAchsenDlg.h"
#include "grEdKlick.h"
#include "grKooSys.h"
#include "grLayerDlg.h"
#include "grStatus.h"
#include "ovcEntry.h"
#include "plControls.h"
#include "tsFeld.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TGrfAnsichtTest : public TGrfDlgTest {
  protected:
    void Form(std::function<int(QDialog&)> Aktion) { Runner.FormActions.push_front(std::move(Aktion)); }
    // The block of a section in the saved file: its header and key lines up to the empty line.
    static std::vector<std::string> Block(const std::string& Text, const std::string& Kopf)
    {
        std::vector<std::string> z;
        const auto a = Text.find("\r\n" + Kopf + "\r\n");
        if (a == std::string::npos) return z;
        std::size_t p = a + 2;
        for (;;) {
            const auto e = Text.find("\r\n", p);
            if (e == std::string::npos || e == p) break;
            z.push_back(Text.substr(p, e - p));
            p = e + 2;
        }
        return z;
    }
    static void Bild(QWidget& w, const char* Name)
    {
        const QString dir = QDir(QString::fromUtf8(DRN_BUILD_DIR "/screenshots")).absolutePath();
        QDir().mkpath(dir);
        w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(Name) + QStringLiteral(".png"));
    }
    // Where the mouse is: the panel's own label takes the click.
    static void KlickPanel6(TGrfDlg& d)
    {
        QLabel* p = d.StBar->Panel(6);
        QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, p->rect().center());
    }
};

TEST_F(TGrfAnsichtTest, DialogeAusDemMenueGespeichert)
{
    OeffneProjekt();
    const double OkG = Prj.GwL.OkG, TSp = Prj.GwL.TSp;
    Grafik([&](TGrfDlg& d) -> int {
        for (QAction* a : {d.miLayer, d.miCfgKooSys, d.puLayer, d.puCfgKooSys})
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

        // "Zeigen && Verbergen...": the auxiliary lines off.
        Form([](QDialog& f) -> int {
            auto* l = dynamic_cast<TLayerDlg*>(&f);
            EXPECT_NE(l, nullptr);
            if (!l) return mrCancel;
            l->HlChk->click();
            Bild(*l, "grafik_zeigen_verbergen");
            l->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.miLayer->trigger();
        EXPECT_FALSE(GrfOpt.Layer[lyHlLinie]);
        EXPECT_TRUE(GrfState.Geaendert);

        // "Koordinatensystem...": x 0 .. 100 from y 10 up; a point grid of 5 m.
        Form([](QDialog& f) -> int {
            auto* a = dynamic_cast<TAchsenDlg*>(&f);
            EXPECT_NE(a, nullptr);
            if (!a) return mrCancel;
            Eingabe(a->xMinFld, QStringLiteral("0"));
            Eingabe(a->xMaxFld, QStringLiteral("100"));
            Eingabe(a->yMinFld, QStringLiteral("10"));
            Eingabe(a->gridAbstFld, QStringLiteral("5"));
            a->PunkteRB->click();
            a->ZeigeGitterChk->click();
            Bild(*a, "grafik_koordinatensystem");
            a->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        const QString VorherMassstab = d.StBar->PanelText(6);
        d.miCfgKooSys->trigger();
        EXPECT_DOUBLE_EQ(KooSys->FA.x, 0);
        EXPECT_DOUBLE_EQ(KooSys->FB.x, 100);
        // Panel 6 follows the new window at once.
        const QString Massstab1 = QString::fromStdString(MassstabText(Massstab(d.PaintBox->Canvas())));
        EXPECT_NE(Massstab1, VorherMassstab);
        EXPECT_EQ(d.StBar->PanelText(6), Massstab1);
        EXPECT_TRUE(d.SBPktGitter->isChecked());
        EXPECT_FALSE(d.SBLinGitter->isChecked());
        d.PaintBoxPaint();
        Bild(d, "grafik_punktgitter");

        // The ruler, status panel 6 and the popup open the same dialog (cancelled here).
        const std::size_t n = Runner.Forms.size();
        QTest::mouseClick(d.xAchsePB, Qt::LeftButton);
        KlickPanel6(d);
        d.puCfgKooSys->trigger();
        // A double click on the free area beside the drawing.
        QWidget* vp = d.ScrollBox->viewport();
        EXPECT_GT(vp->width(), d.PaintBox->width() + 4);
        QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, QPoint(vp->width() - 2, 2));
        EXPECT_EQ(Runner.Forms.size(), n + 4);
        for (std::size_t i = n; i < Runner.Forms.size(); ++i)
            EXPECT_EQ(Runner.Forms[i], QStringLiteral("Koordinatensystem"));
        EXPECT_DOUBLE_EQ(KooSys->FB.x, 100);

        // The section: panel 6 opens the z axis; the x ruler opens nothing there.
        d.SBSchnitt->click();
        EXPECT_TRUE(GrfState.istSchnitt());
        Form([](QDialog& f) -> int {
            auto* z = dynamic_cast<TzAchseDlg*>(&f);
            EXPECT_NE(z, nullptr);
            if (!z) return mrCancel;
            Eingabe(z->yMinFld, QStringLiteral("20"));
            Eingabe(z->yMaxFld, QStringLiteral("33"));
            Bild(*z, "grafik_z_achse");
            z->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        KlickPanel6(d);
        EXPECT_DOUBLE_EQ(KooSys->FA.y, 20);
        EXPECT_DOUBLE_EQ(KooSys->FB.y, 33);
        const std::size_t m = Runner.Forms.size();
        QTest::mouseClick(d.xAchsePB, Qt::LeftButton);
        EXPECT_EQ(Runner.Forms.size(), m);
        Bild(d, "grafik_schnitt_z_achse");
        d.SBSchnitt->click();
        EXPECT_TRUE(GrfState.istAufsicht());
        d.miApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(Main->SpeicherePrj());
    const std::string Text = LeseDatei(Datei);
    // y 10 down by 100 x 604 / 812 (the fixture's y axis runs downwards); the section bounds as
    // depths below the rest water level.
    const auto zahl = [](double x) { return FloatToStrGen(x, 17); };
    EXPECT_EQ(Block(Text, "[KooInfo]"), (std::vector<std::string>{
                                            "[KooInfo]",
                                            "PktAX = 0",
                                            "PktAY = 10",
                                            "PktBX = 100",
                                            "PktBY = " + zahl(10 - 100.0 * 604 / 812),
                                            "kooW = 812",
                                            "kooH = 604",
                                            "Sl_z1 = " + zahl(OkG - TSp - 20),
                                            "Sl_z2 = " + zahl(OkG - TSp - 33),
                                        }));
    const std::vector<std::string> grafik = Block(Text, "[Grafik]");
    for (const char* z : {"Layer = 01111111101", "Nummern = 11111111101", "GitterArt = 1", "ZeigeGitter = 1",
                          "Gitter_dx = 5", "Gitter_dy = 5"})
        EXPECT_NE(std::find(grafik.begin(), grafik.end(), z), grafik.end()) << z;
}

// Grid spacing 0 from "Koordinatensystem..." (the field's range starts at 0): the plan paints
// without a grid, and the value comes back when the saved project is opened again after another
// project.
TEST_F(TGrfAnsichtTest, GitterAbstandNullBleibtNachDemLaden)
{
    OeffneProjekt();
    ASSERT_EQ(GrfState.Gitter_dx, 10);
    const auto SetzeNull = [](QDialog& f) -> int {
        auto* a = dynamic_cast<TAchsenDlg*>(&f);
        EXPECT_NE(a, nullptr);
        if (!a) return mrCancel;
        Eingabe(a->gridAbstFld, QStringLiteral("0"));
        a->LinienRB->click();
        if (!a->ZeigeGitterChk->isChecked()) a->ZeigeGitterChk->click();
        a->TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    };
    Grafik([&](TGrfDlg& d) -> int {
        Form(SetzeNull);
        d.miCfgKooSys->trigger();
        EXPECT_EQ(GrfState.Gitter_dx, 0);
        EXPECT_TRUE(GrfState.ZeigeGitter);
        d.PaintBoxPaint();
        d.miApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    Main->actSpeichern->trigger();
    EXPECT_FALSE(Prj.Changed);
    const std::vector<std::string> grafik = Block(LeseDatei(Datei), "[Grafik]");
    for (const char* z : {"GitterArt = 2", "ZeigeGitter = 1", "Gitter_dx = 0", "Gitter_dy = 0"})
        EXPECT_NE(std::find(grafik.begin(), grafik.end(), z), grafik.end()) << z;
    // Another project with a grid of 10 m first, then the saved one.
    const std::string Andere = Projekte + "andere.dnp";
    fs::copy_file(fs::path(DRN_TEST_DATA) / "dnp" / "alle_klassen_tiefbrunnen.dnp", Andere);
    for (const std::string& fn : {Andere, Datei}) {
        Oeffne(fn);
        ASSERT_EQ(Prj.FN, fn);
    }
    EXPECT_EQ(GrfState.Gitter_dx, 0);
    EXPECT_EQ(GrfState.Gitter_dy, 0);
    // The dialog shows the stored 0 again.
    Grafik([&](TGrfDlg& d) -> int {
        d.PaintBoxPaint();
        Form([](QDialog& f) -> int {
            auto* a = dynamic_cast<TAchsenDlg*>(&f);
            if (!a) return mrCancel;
            EXPECT_EQ(a->gridAbstFld->text().trimmed(), QStringLiteral("0"));
            return mrCancel;
        });
        d.miCfgKooSys->trigger();
        d.miEsc->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_EQ(GrfState.Gitter_dx, 0);
}

// Values from a file that the view dialogs must survive: corners far out (1e15), then undefined;
// equal stored section bounds; grid spacing -5 (the default stays) and 32767; 10 000 wells. The
// window opens and paints, the dialogs open and close, nothing hangs and nothing is lost.
TEST_F(TGrfAnsichtTest, SchlechteWerteAusDerDatei)
{
    std::string text = LeseDatei(fs::path(DRN_TEST_DATA) / "dnp" / "alle_klassen_tiefbrunnen.dnp");
    const auto ersetze = [&text](const std::string& alt, const std::string& neu) {
        ErsetzeText(text, alt, neu);
    };
    ersetze("PktAX = -10,5\r\nPktAY = 52\r\nPktBX = 92,25\r\nPktBY = -6,75",
            "PktAX = 1E15\r\nPktAY = 1E15\r\nPktBX = 1,00000000000008E15\r\nPktBY = 1,00000000000006E15");
    ersetze("Sl_z1 = 15,5\r\nSl_z2 = -2,75", "Sl_z1 = 5\r\nSl_z2 = 5");
    ersetze("Gitter_dx = 10\r\nGitter_dy = 10", "Gitter_dx = -5\r\nGitter_dy = -5");
    ersetze("ZeigeGitter = 0", "ZeigeGitter = 1");
    // 10 000 wells in a square of 100 x 100 at 1 m.
    std::string brunnen;
    for (int i = 0; i < 10000; ++i)
        brunnen += "Name = TBrPnt\r\n  P1x = " + std::to_string(i % 100) +
                   "\r\n  P1y = " + std::to_string(i / 100) +
                   "\r\n  P1z = 11,5\r\n  Text = " + std::to_string(i + 1) + "\r\nend\r\n";
    const auto br = text.find("[BrLst]");
    const auto anz = text.find("Anzahl = 4", br);
    const auto ende = text.find("\r\n\r\n[DpLst]", anz);
    ASSERT_NE(ende, std::string::npos);
    text.replace(anz, ende + 2 - anz, "Anzahl = 10000\r\n" + brunnen);
    OeffneText("schlecht.dnp", text);
    ASSERT_EQ(BrLst->Count(), 10000);
    EXPECT_EQ(GrfState.Gitter_dx, 10); // -5 from the file: the default spacing stays
    EXPECT_DOUBLE_EQ(KooInfo.PntA.x, 1e15);

    Grafik([&](TGrfDlg& d) -> int {
        d.PaintBoxPaint();
        // A grid of 1 m at 1 : 20000 lies far below a pixel: left out, the plan paints at once.
        Form([](QDialog& f) -> int {
            auto* a = dynamic_cast<TAchsenDlg*>(&f);
            if (!a) return mrCancel;
            Tippe(a->RatioFld, QStringLiteral("20000"));
            Eingabe(a->gridAbstFld, QStringLiteral("1"));
            a->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.miCfgKooSys->trigger();
        EXPECT_EQ(GrfState.Gitter_dx, 1);
        EXPECT_TRUE(GrfState.ZeigeGitter);
        EXPECT_FALSE(GitterSichtbar(1, 1));
        d.PaintBoxPaint();
        // The dialog shows the far corners and applies the largest scale without a hang.
        Form([](QDialog& f) -> int {
            auto* a = dynamic_cast<TAchsenDlg*>(&f);
            if (!a) return mrCancel;
            EXPECT_FALSE(a->xMinFld->text().trimmed().isEmpty());
            Tippe(a->RatioFld, QStringLiteral("99999999"));
            Eingabe(a->gridAbstFld, QStringLiteral("32767"));
            a->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.miCfgKooSys->trigger();
        EXPECT_EQ(GrfState.Gitter_dx, 32767);
        d.PaintBoxPaint();
        // Hiding and showing the wells repaints 10 000 of them.
        Form([](QDialog& f) -> int {
            auto* l = dynamic_cast<TLayerDlg*>(&f);
            if (!l) return mrCancel;
            l->BrChk->click();
            l->BrChk->click();
            l->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.miLayer->trigger();
        EXPECT_TRUE(GrfOpt.Layer[lyBrPnt]);
        // The section with equal bounds from the file: shown with a height from the paint box's
        // proportions; the z axis opens, Cancel leaves it (applying nothing), OK without a change
        // too.
        d.SBSchnitt->click();
        EXPECT_TRUE(GrfState.istSchnitt());
        for (int r : {mrCancel, mrOk}) {
            Form([r](QDialog& f) -> int {
                auto* z = dynamic_cast<TzAchseDlg*>(&f);
                if (!z) return mrCancel;
                EXPECT_NE(z->yMinFld->text(), z->yMaxFld->text()); // the section got a height
                (r == mrOk ? z->TBApply : z->TBExit)->trigger();
                EXPECT_FALSE(z->isVisible());
                return TScriptedDialogRunner::cFormResult;
            });
            d.miCfgKooSys->trigger();
        }
        d.SBSchnitt->click();
        d.miApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(Main->SpeicherePrj());
    const std::string gespeichert = LeseDatei(Datei);
    EXPECT_NE(gespeichert.find("[BrLst]\r\nName = TTBrLst"), std::string::npos);
    EXPECT_NE(gespeichert.find("Anzahl = 10000"), std::string::npos);
    EXPECT_NE(gespeichert.find("Gitter_dx = 32767"), std::string::npos);
    const std::vector<std::string> koo = Block(gespeichert, "[KooInfo]");
    EXPECT_NE(std::find(koo.begin(), koo.end(), "Sl_z1 = 5"), koo.end());

    // Undefined corners in the file: the window opens, the dialog shows empty fields and OK
    // applies nothing.
    text = LeseDatei(Datei);
    const auto k = text.find("[KooInfo]\r\n");
    const auto kEnde = text.find("\r\n\r\n", k);
    text.replace(k, kEnde - k,
                 "[KooInfo]\r\nPktAX = -1,7E308\r\nPktAY = -1,7E308\r\nPktBX = -1,7E308\r\nPktBY = -1,7E308");
    SchreibeText(Datei, text);
    Oeffne(Datei);
    Grafik([&](TGrfDlg& d) -> int {
        d.PaintBoxPaint();
        Form([](QDialog& f) -> int {
            auto* a = dynamic_cast<TAchsenDlg*>(&f);
            if (!a) return mrCancel;
            a->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.miCfgKooSys->trigger();
        d.PaintBoxPaint();
        d.miEsc->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_EQ(BrLst->Count(), 10000);
}

} // namespace
