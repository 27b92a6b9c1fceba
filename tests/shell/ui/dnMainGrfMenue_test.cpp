// The menu commands of the plan-view window as the user reaches them: the main window, a project
// opened from a file, the plan view, its menu. A proposal applied, the map painted, the picture
// exported, saved and read back; "Speichern unter..." with a good and a write-protected target;
// "Neu berechnen" answered "Nein"; the lead time of many years; the dimensioning dialogs opened
// from the menu.
#include "dnMainGrfDlgHilfe.h"

#include "cmConfirm.h"
#include "grDimDlgTB.h"
#include "grMenueBef.h"
#include "grObj.h"
#include "grKooSys.h"
#include "grTools.h"
#include "grSebDlg.h"
#include "grVorschlagDlg.h"
#include "ovcEntry.h"
#include "plControls.h"
#include "tsFeld.h"
#include "tsJpeg.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The fixed project name matters because the expected export names and the status text in these
// tests are built from it. An action given to Form has to be registered before the trigger that
// opens the dialog, since the modal call runs inside trigger() and returns only once the dialog is
// closed. As Form inserts at the front, the action added last is the first in the queue.
class TGrfMenueTest : public TGrfDlgTest {
  protected:
    // The fixture under the name Baugrube.dnp, opened through "Öffnen...".
    void OeffneBaugrube() { OeffneProjekt("alle_klassen_tiefbrunnen.dnp", "Baugrube.dnp"); }
    // The next modal form gets Aktion.
    void Form(std::function<int(QDialog&)> Aktion) { Runner.FormActions.push_front(std::move(Aktion)); }
};

TEST_F(TGrfMenueTest, VorschlagKarteBildSpeichernUndWiederLesen)
{
    OeffneBaugrube();
    // Filled inside the window's action but read after the window has closed, so it lives outside
    // the lambda.
    std::vector<TVector2> orte;
    Grafik([&](TGrfDlg& d) -> int {
        EXPECT_TRUE(d.miVorschlag->isEnabled());
        Form([](QDialog& f) -> int {
            auto* v = dynamic_cast<TgrVorschlagDlg*>(&f);
            EXPECT_NE(v, nullptr);
            // ASSERT macros cannot be used in a lambda that returns int, and EXPECT_NE lets the
            // run go on, so the null case needs its own way out before v is used.
            if (!v) return mrCancel;
            Eingabe(v->BrzNeuFld, QStringLiteral("5"));
            v->TBAnwenden->trigger();
            v->TBExit->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        // The form action above runs during this call; the 5 typed there must therefore show up as
        // five wells on the very next line.
        d.miVorschlag->trigger();
        EXPECT_EQ(BrLst->Count(), 5);
        for (int i = 0; i < BrLst->Count(); ++i)
            orte.push_back(BrLst->GetBrPnt(i)->GetPP1());

        // The map painted to its end.
        if (!GrfState.WKarte) d.TBWk->click();
        EXPECT_TRUE(GrfState.WKarte);
        // The map is painted in idle time, so the event loop has to be turned by hand. The bound
        // makes a map that never finishes fail the check below instead of hanging the test.
        for (int i = 0; i < 100000 && !GrfState.WkFertig; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(GrfState.WkFertig);

        // The picture with the map: its name, the filter, a JPEG of the drawing with its rulers.
        const std::string jpg = Projekte + "Baugrube-wasserkarte.jpg";
        // The answer holds the full path with its extension, whereas the request checked below
        // holds the name the program proposed, without one.
        Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(jpg), 1}};
        d.miExpGrf->trigger();
        EXPECT_EQ(Runner.FileRequests.back().FileName, QStringLiteral("Baugrube-wasserkarte"));
        EXPECT_EQ(Runner.FileRequests.back().Filter,
                  QStringLiteral("JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp"));
        const TJpegBild bild = LeseJpeg(jpg);
        const QWidget* pan = d.findChild<QWidget*>(QStringLiteral("MainPan"));
        EXPECT_TRUE(bild.Ok());
        // The expected size is that of MainPan, the panel around the drawing, and not that of the
        // paint box alone.
        EXPECT_EQ(bild.Breite, pan->width());
        EXPECT_EQ(bild.Hoehe, pan->height());
        // Without the map: the plan.
        d.TBWk->click();
        // No file is chosen this time. The request is recorded all the same, which is enough to
        // see the proposed name change from "wasserkarte" to "lageplan" once the map is off.
        Runner.FileAnswers = {std::nullopt};
        d.SBExpGrf->click();
        EXPECT_EQ(Runner.FileRequests.back().FileName, QStringLiteral("Baugrube-lageplan"));
        const QString bilder = QDir(QString::fromUtf8(DRN_BUILD_DIR "/screenshots")).absolutePath();
        QDir().mkpath(bilder);
        d.grab().save(bilder + QStringLiteral("/grafik_vorschlag.png"));
        d.miApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    // Failed EXPECTs in the window's action do not stop the test, so the size is asserted here
    // before orte[0] to orte[4] are indexed.
    ASSERT_EQ(orte.size(), 5u);
    EXPECT_TRUE(Prj.Changed);
    ASSERT_TRUE(Main->SpeicherePrj());

    // Read back: the proposed wells are in the file.
    ResetScene();
    Oeffne(Datei);
    ASSERT_EQ(BrLst->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        // Compared with a tolerance because the coordinates have gone through the project file and
        // back.
        EXPECT_NEAR(BrLst->GetBrPnt(i)->P1.x, orte[i].x, 1e-6);
        EXPECT_NEAR(BrLst->GetBrPnt(i)->P1.y, orte[i].y, 1e-6);
    }
}

TEST_F(TGrfMenueTest, SpeichernUnterNeuerNameUndSchreibgeschuetzt)
{
    OeffneBaugrube();
    const std::string x = Projekte + "x.dnp";
    const std::string gesperrt = Projekte + "y.dnp";
    SchreibeText(gesperrt, "alt");
    // Replaces all permission bits, leaving the file readable but not writable. It has to exist
    // beforehand so that the save first asks about replacing it and then fails on writing.
    fs::permissions(gesperrt, fs::perms::owner_read | fs::perms::group_read);
    Grafik([&](TGrfDlg& d) -> int {
        // A write-protected target: the message with its reason, the old name kept.
        Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(gesperrt)}};
        Runner.MsgAnswers = {mrYes}; // replace the existing file
        const QString dateiFld = Main->DateiFld->text();
        // The one added is the replace question. With 3 messages so far, vorher is 4 and the count
        // after the save must be 5: the question, then the error.
        const std::size_t vorher = Runner.Messages.size() + 1;
        EXPECT_FALSE(SpeicherePrjUnter(d));
        EXPECT_EQ(Prj.FN, Datei);
        EXPECT_EQ(d.StBar->PanelText(11), QStringLiteral(" Baugrube.dnp"));
        EXPECT_EQ(Runner.Messages.size(), vorher + 1);
        if (Runner.Messages.size() > vorher) {
            EXPECT_EQ(Runner.Messages.back().Text.toStdString(),
                      "Konnte Projekt " + gesperrt + " nicht speichern!\nDie Datei ist schreibgeschützt.");
        }
        // The old content proves that the failed save did not truncate or replace the target.
        EXPECT_EQ(LeseDatei(gesperrt), "alt");
        EXPECT_EQ(Main->DateiFld->text(), dateiFld) << "nothing posted";

        // Marks the graphic as changed so that the cleared flag after the save is a real result
        // and not just the initial state.
        GrfState.SetChanged();
        // The name is given without an extension; the checks on x expect ".dnp" to have been
        // appended.
        Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{
            QStringLiteral("%1").arg(QString::fromStdString(Projekte + "x"))}};
        d.miSpeichernAls->trigger();
        EXPECT_EQ(Prj.FN, x);
        EXPECT_TRUE(fs::exists(x));
        EXPECT_EQ(d.StBar->PanelText(11), QStringLiteral(" x.dnp"));
        EXPECT_FALSE(GrfState.Geaendert);
        // No events are processed before this check, so a merely posted update would fail it.
        EXPECT_EQ(Main->DateiFld->text().toStdString(), x) << "the main window follows at once";
        EXPECT_EQ(CfgIni.ReadString("Zuletzt", "0", ""), x);
        d.miEsc->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    // Adds write permission back to the bits set above; otherwise SchreibeText could not overwrite
    // a leftover file in a later run.
    fs::permissions(gesperrt, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Prj.FN, x);
}

TEST_F(TGrfMenueTest, NeuBerechnenNeinUndVorlaufzeitVieleJahre)
{
    OeffneBaugrube();
    Grafik([&](TGrfDlg& d) -> int {
        // "Nein": nothing at all.
        int fragen = 0;
        // The counter shows that the question really came: without the dialog, the checks inside
        // this action would never run and could not fail.
        Form([&fragen](QDialog& f) -> int {
            auto* c = dynamic_cast<TConfirmDlg*>(&f);
            EXPECT_NE(c, nullptr);
            ++fragen;
            return 2;
        });
        // The graphic written out as text lines serves as a snapshot; comparing it with a second
        // one reveals any change in content or order.
        const TLineList vorher = [] {
            TLineList l;
            SchreibeGrafikInListe(l);
            return l;
        }();
        const std::size_t formen = Runner.Forms.size();
        d.miNeuberechnen->trigger();
        EXPECT_EQ(fragen, 1);
        EXPECT_EQ(Runner.Forms.size(), formen + 1);
        TLineList nachher;
        SchreibeGrafikInListe(nachher);
        EXPECT_EQ(std::vector<std::string>(nachher.begin(), nachher.end()),
                  std::vector<std::string>(vorher.begin(), vorher.end()));

        // A lead time of many years: the message, no dialog.
        Prj.GwL.p = 1e6;
        const std::size_t n = Runner.Messages.size();
        VorlaufzeitDlg(d);
        EXPECT_EQ(Runner.Messages.size(), n + 1);
        EXPECT_EQ(
            Runner.Messages.back().Text,
            QStringLiteral("Die Vorlaufzeit beträgt viele Jahre. Die Berechnung ist bei größeren Zu- oder "
                           "Abschlägen nicht sinnvoll."));
        EXPECT_EQ(Runner.Messages.back().HelpCtx, 407);
        // Still counted from before the confirmation, so the one extra form is that question and
        // the lead time opened none.
        EXPECT_EQ(Runner.Forms.size(), formen + 1) << "no dialog";
        d.miEsc->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
}

TEST_F(TGrfMenueTest, DimensionierungUndSebAusDemMenue)
{
    OeffneBaugrube();
    Grafik([&](TGrfDlg& d) -> int {
        EXPECT_TRUE(d.miDimDlg->isEnabled());
        Form([&d](QDialog& f) -> int {
            auto* t = dynamic_cast<TDimDlgTB*>(&f);
            EXPECT_NE(t, nullptr);
            if (!t) return mrCancel;
            EXPECT_EQ(t->DpGrid->rowCount(), DpLst->Count());
            // A click on the point's row draws the point highlighted on the plan view.
            const TColor hervor = HighlightFarbe(Cfg.Farben.DimPkt);
            const TPlPoint p = Vec2Pix(DpLst->GetDimPnt(0)->GetPP1());
            // Searches the 7 by 7 pixels around the point, since its exact centre need not carry
            // the colour. For p at (100, 50) that is 97 to 103 across and 47 to 53 down.
            auto hervorgehoben = [&] {
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx)
                        if (d.PaintBox->Bild().Pixel(p.X + dx, p.Y + dy) == hervor) return true;
                return false;
            };
            // Repaints and checks that the colour is absent first; otherwise a pixel already in
            // that colour would make the check after the click pass.
            d.PaintBoxPaint();
            EXPECT_FALSE(hervorgehoben());
            // The cells of a table widget receive the mouse through its viewport, and
            // visualItemRect is in viewport coordinates too.
            QTest::mouseClick(t->DpGrid->viewport(), Qt::LeftButton, {},
                              t->DpGrid->visualItemRect(t->DpGrid->item(0, 0)).center());
            // There is no PaintBoxPaint() call in between: the click itself must have led to the
            // redraw.
            EXPECT_TRUE(hervorgehoben());
            const QString bilder = QDir(QString::fromUtf8(DRN_BUILD_DIR "/screenshots")).absolutePath();
            f.grab().save(bilder + QStringLiteral("/grafik_dimensionierung.png"));
            t->AbsMittelRB->click();
            return mrOk;
        });
        d.miDimDlg->trigger();
        EXPECT_EQ(DpLst->AbsBemArt, absBemMittel);
        EXPECT_TRUE(GrfState.Geaendert);

        // Only the type of the dialog is checked, and it is cancelled at once, so the change
        // expected below comes from the dimensioning dialog.
        Form([](QDialog& f) -> int {
            EXPECT_NE(dynamic_cast<TsebGrfDlg*>(&f), nullptr);
            return mrCancel;
        });
        d.misEB->trigger();
        d.miApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(Prj.Changed);
    // Checked again after the window has closed, to show that leaving through miApply keeps the
    // setting.
    EXPECT_EQ(DpLst->AbsBemArt, absBemMittel);
}

} // namespace
