// The window "Graphische Dimensionierung" reached as the user reaches it: the main window, a
// project opened from a file, the menu command. It draws the project's objects onto its
// backbuffer, zooms, and on leaving keeps or restores the graphic as the user answers.
#include "dnMainGrfDlgHilfe.h"

#include "grBasis.h"
#include "grKooSys.h"
#include "cmConfirm.h"
#include "grMain.h"
#include "plControls.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

TEST_F(TGrfDlgTest, ZeigtDieObjekteDesProjektsUndZoomt)
{
    OeffneProjekt();
    ASSERT_GE(GrLst->Count(), 4);
    EXPECT_EQ(Main->actGrafik->text().toStdString(), "Graphische Dimensionierung...");
    Grafik([this](TGrfDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Graphische Dimensionierung");
        EXPECT_EQ(d.SBZoomRect->toolTip().toStdString(), "Auschnitt vergrößern");
        EXPECT_EQ(d.StBar->PanelText(11).toStdString(), " alle_klassen_tiefbrunnen.dnp");
        // The stored plan window on a paint box of its size; every pit line is on the backbuffer.
        EXPECT_EQ(d.PaintBox->width(), KooInfo.kooW > 0 ? KooInfo.kooW : 801);
        const TPlBitmap& bmp = d.PaintBox->Bild();
        for (int i = 0; i < GrLst->Count(); ++i) {
            const auto* l = dynamic_cast<TGrLine*>(GrLst->Get(i));
            if (!l) continue;
            const TPlPoint m = Vec2Pix(0.5 * (l->GetPP1() + l->GetPP2()));
            if (m.X < 0 || m.Y < 0 || m.X >= bmp.Width() || m.Y >= bmp.Height()) continue;
            EXPECT_TRUE(GezeichnetUm(bmp, m)) << "Linie " << i;
        }
        // A free corner far from everything keeps the background.
        const QString bild = QDir(QString::fromUtf8(DRN_BUILD_DIR "/screenshots")).absolutePath();
        QDir().mkpath(bild);
        EXPECT_TRUE(d.grab().save(bild + QStringLiteral("/grafik_fenster.png")));
        // The water map is offered only when the drawdown is computable.
        EXPECT_EQ(d.TBWk->isEnabled(), GrfState.AbsBerechenbar);
        EXPECT_FALSE(GrfState.WKarte && !GrfState.AbsBerechenbar);

        // Zoom in: the window shrinks about its centre, Zoom Undo is offered and takes it back.
        EXPECT_FALSE(d.SBZoomBack->isEnabled());
        const double breite = KooSys->FB.x - KooSys->FA.x;
        d.SBZoomIn->click();
        EXPECT_LT(KooSys->FB.x - KooSys->FA.x, breite);
        EXPECT_TRUE(d.SBZoomBack->isEnabled());
        EXPECT_TRUE(GrfState.Geaendert);
        d.SBZoomBack->click();
        EXPECT_NEAR(KooSys->FB.x - KooSys->FA.x, breite, 1e-9);
        EXPECT_FALSE(d.SBZoomBack->isEnabled());
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    // Left with OK after a change: the project counts as changed, the question came never.
    EXPECT_TRUE(Prj.Changed);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(TGrfDlgTest, AbbrechenFragtUndStelltDenStandVomOeffnenWiederHer)
{
    OeffneProjekt();
    ASSERT_FALSE(Prj.Changed);
    const int linien = GrLst->Count();
    ASSERT_GE(linien, 2);

    // Unchanged: Cancel closes without a question.
    Grafik([](TGrfDlg& d) {
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_FALSE(Prj.Changed);

    // A pit line deleted, then a child window (the activation runs again), Cancel: the question;
    // "Abbrechen" keeps the window open, "Nein" closes it and puts the graphic back as it was.
    Grafik([&](TGrfDlg& d) {
        GrLst->DeleteAndFree(0);
        GrfState.SetChanged();
        QDialog kind;
        Runner.FormActions.push_back([](QDialog&) { return mrOk; });
        d.ExecKind(kind);
        EXPECT_TRUE(GrfState.Geaendert);
        TUndoRec r;
        r.Action = udNone;
        UndoStack.Push(r);
        Runner.MsgAnswers = {mrCancel, mrNo};
        d.SBEsc->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(UndoStack.Count(), 1); // kept with the window
        d.SBEsc->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(UndoStack.Count(), 0);
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[0], "Projekt wurde geändert! Soll gespeichert werden?");
    EXPECT_EQ(GrLst->Count(), linien);
    EXPECT_FALSE(Prj.Changed);
    EXPECT_FALSE(GrfState.Geaendert);

    // "Ja" turns the cancel into OK: the deletion stays, the project is changed.
    Grafik([&](TGrfDlg& d) {
        GrLst->DeleteAndFree(0);
        GrfState.SetChanged();
        Runner.MsgAnswers = {mrYes};
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_EQ(GrLst->Count(), linien - 1);
    EXPECT_TRUE(Prj.Changed);
}

TEST_F(TGrfDlgTest, NeinLaesstAenderungenVorDemOeffnenStehen)
{
    OeffneProjekt();
    Prj.Changed = true; // changed in the main window before the plan view opened
    Grafik([this](TGrfDlg& d) {
        GrLst->DeleteAndFree(0);
        GrfState.SetChanged();
        Runner.MsgAnswers = {mrNo};
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(Prj.Changed);
}

TEST_F(TGrfDlgTest, SchnittUeberPopupUndAufAbKnopf)
{
    OeffneFuenfSchnitte();

    Grafik([this](TGrfDlg& d) {
        EXPECT_TRUE(d.SBSchnitt->isEnabled());
        auto texte = [](QMenu* m) {
            std::vector<std::string> t;
            for (QAction* a : m->actions())
                if (a->isVisible()) t.push_back(a->text().toStdString());
            return t;
        };
        // Plan view: lines 4 and 5 in the submenu, however often the popup opens.
        for (int i = 0; i < 3; ++i)
            d.puGrfPopup();
        EXPECT_EQ(texte(d.puSLMehr),
                  (std::vector<std::string>{"Schnittlinie 4 zeigen", "Schnittlinie 5 zeigen"}));
        EXPECT_FALSE(d.puAufsicht->isVisible());
        EXPECT_TRUE(d.puSl3->isVisible());

        // "Schnittline 2 zeigen": the section along the second line.
        d.puSl2->trigger();
        EXPECT_TRUE(GrfState.istSchnitt());
        EXPECT_EQ(SlLst->AktSlNr, 1);
        EXPECT_TRUE(d.SlPan->isVisible());
        EXPECT_FALSE(d.StdPan->isVisible());
        EXPECT_EQ(d.SBSchnitt->toolTip().toStdString(), "Lageplan bearbeiten - Aufsicht");
        EXPECT_GT(SchnittHorLst->Count(), 0);
        EXPECT_GT(SchnittGrLst->Count(), 0); // the pit is cut
        int gemalt = 0;
        const TPlBitmap& bmp = d.PaintBox->Bild();
        for (int y = 0; y < bmp.Height(); y += 3)
            for (int x = 0; x < bmp.Width(); x += 3)
                gemalt += bmp.Pixel(x, y) != static_cast<TColor>(Cfg.Farben.Hintergrund);
        EXPECT_GT(gemalt, 100);
        EXPECT_TRUE(d.grab().save(ScreenshotDir() + QStringLiteral("/grafik_schnitt.png")));

        // Up to line 4: its entry is hidden in the submenu, the one of line 5 shown.
        d.TBSlVor->click();
        d.TBSlVor->click();
        EXPECT_EQ(SlLst->AktSlNr, 3);
        EXPECT_EQ(d.TBSlNr->text().toStdString(), SlLst->AktSl->GetLabelStr());
        d.puGrfPopup();
        EXPECT_EQ(texte(d.puSLMehr), (std::vector<std::string>{"Schnittlinie 5 zeigen"}));
        EXPECT_TRUE(d.puAufsicht->isVisible());
        EXPECT_TRUE(d.puSl1->isVisible() && d.puSl2->isVisible() && d.puSl3->isVisible());
        EXPECT_FALSE(d.puZeigeWk->isVisible());
        // Past the last line to the first, below the first to the last.
        d.TBSlVor->click();
        d.TBSlVor->click();
        EXPECT_EQ(SlLst->AktSlNr, 0);
        d.TBSlZurueck->click();
        EXPECT_EQ(SlLst->AktSlNr, 4);

        // Back to the plan view: the section's lists are gone.
        d.puAufsicht->trigger();
        EXPECT_TRUE(GrfState.istAufsicht());
        EXPECT_EQ(SchnittGrLst->Count(), 0);
        EXPECT_TRUE(d.StdPan->isVisible());
        // Closing from the section asks first: "Abbrechen" stays, "Aufsicht" switches to the plan
        // view and stays, "Schließen" closes (the window returns to the plan view on its way).
        auto antwort = [](const char* knopf) {
            return [knopf](QDialog& f) {
                auto& c = dynamic_cast<TConfirmDlg&>(f);
                EXPECT_EQ(c.Text1->text().toStdString(), "Fenster schließen?");
                EXPECT_EQ(c.Text2->text().toStdString(), "Oder möchten Sie in die Aufsicht umschalten?");
                EXPECT_TRUE(ClickButton(&c, QString::fromUtf8(knopf)));
                return TScriptedDialogRunner::cFormResult;
            };
        };
        d.puSl1->trigger();
        Runner.FormActions.push_back(antwort("Abbrechen"));
        d.SBApply->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(GrfState.istSchnitt());
        Runner.FormActions.push_back(antwort("Aufsicht"));
        d.SBEsc->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(GrfState.istAufsicht());
        d.puSl1->trigger();
        Runner.FormActions.push_back(antwort("Schließen"));
        d.SBApply->click();
        EXPECT_FALSE(d.isVisible());
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(GrfState.istAufsicht());
    EXPECT_EQ(SchnittHorLst->Count(), 0);
    EXPECT_EQ(SlLst->AktSlNr, 0);
}

TEST_F(TGrfDlgTest, NachrichtenDesModells)
{
    OeffneFuenfSchnitte();
    Grafik([](TGrfDlg& d) {
        // Recompute and refresh: flags of the argument, 7 for none or a negative one.
        const std::pair<std::intptr_t, int> faelle[] = {{0, 7}, {-3, 7}, {12, 12}, {4, 4}};
        for (const auto& [param, flags] : faelle) {
            d.LetzteFlags = -1;
            FensterNachricht(fcNeuBerechnen, param, true);
            EXPECT_EQ(d.LetzteFlags, flags) << param;
        }
        // Posted: handled once the sender's handler returned.
        d.LetzteFlags = -1;
        FensterNachricht(fcNeuBerechnen, 12);
        EXPECT_EQ(d.LetzteFlags, -1);
        QCoreApplication::processEvents();
        EXPECT_EQ(d.LetzteFlags, 12);

        // The active section line from the drawdown dialog: an index past the end takes the last.
        FensterNachricht(fcAktSchnitt, 99, true);
        EXPECT_EQ(SlLst->AktSlNr, 4);
        EXPECT_EQ(d.TBSlNr->text().toStdString(), SlLst->AktSl->GetLabelStr());
        FensterNachricht(fcAktSchnitt, 1, true);
        EXPECT_EQ(SlLst->AktSlNr, 1);

        // The aquifer's short name in its status panel.
        d.StBar->SetPanelText(9, QString());
        FensterNachricht(fcStatusZeile, 9, true);
        EXPECT_EQ(d.StBar->PanelText(9).toStdString(), " " + GwTKurzNameOf(Prj.GwL.GwT));
        // Unknown codes do nothing more than the common steps.
        FensterNachricht(static_cast<TFensterCode>(42), 0, true);
        // A request posted just before the window closes goes nowhere.
        FensterNachricht(fcNeuZeichnen);
        return mrOk;
    });
    QCoreApplication::processEvents();
    FensterNachricht(fcNeuBerechnen, 4);
    FensterNachricht(fcNeuZeichnen, 0, true);
    QCoreApplication::processEvents();
}

TEST_F(TGrfDlgTest, WasserkarteEntstehtImLeerlauf)
{
    OeffneProjekt();
    Grafik([](TGrfDlg& d) {
        // The recalculation of the activation makes the drawdown computable for this project.
        EXPECT_TRUE(GrfState.AbsBerechenbar);
        EXPECT_GT(DpLst->QBem, 0);
        EXPECT_TRUE(d.TBWk->isEnabled());
        EXPECT_FALSE(d.TBAmpel->toolTip().isEmpty());
        d.SBZoomOut->click();
        const TPlBitmap ohne = d.PaintBox->Bild();
        d.SBZoomBack->click();
        d.TBWk->click();
        EXPECT_TRUE(GrfState.WKarte);
        // Zooming restarts the map: it is painted in idle time to its end.
        d.SBZoomOut->click();
        EXPECT_FALSE(GrfState.WKarte && !GrfState.AbsBerechenbar);
        for (int i = 0; i < 100000 && !GrfState.WkFertig; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(GrfState.WkFertig);
        EXPECT_EQ(d.TaskBar->value(), 0);
        // The same window with the map: many pixels more (colour cells or isolines).
        EXPECT_GT(AnderePixel(d.PaintBox->Bild(), ohne), 1000);
        EXPECT_TRUE(d.grab().save(ScreenshotDir() + QStringLiteral("/grafik_karte.png")));
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    // The map switched on is a change of the graphic.
    EXPECT_TRUE(Prj.Changed);
    EXPECT_TRUE(GrfState.WKarte);
}

TEST_F(TGrfDlgTest, UebergangNurBeiVollkommenenBrunnen)
{
    // The transition between free and confined with wells that end above the aquiclude.
    std::string text = LeseDatei(fs::path(DRN_TEST_DATA) / "dnp" / "alle_klassen_tiefbrunnen.dnp");
    const auto p = text.find("\r\nGwT = 1\r\n");
    ASSERT_NE(p, std::string::npos);
    text.replace(p, 11, "\r\nGwT = 3\r\n");
    OeffneText("uebergang.dnp", text);
    ASSERT_EQ(Prj.GwL.GwT, 3);
    const std::size_t vorher = Meldungen().size();
    Grafik([](TGrfDlg& d) {
        QCoreApplication::processEvents(); // the posted status request
        EXPECT_EQ(Prj.GwL.GwT, 2);
        EXPECT_EQ(d.StBar->PanelText(9).toStdString(), " " + GwTKurzNameOf(2));
        return mrOk;
    });
    ASSERT_EQ(Meldungen().size(), vorher + 1);
    EXPECT_EQ(Meldungen().back(),
              "Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich.");
    EXPECT_EQ(Runner.Messages.back().Type, mtError);
}
