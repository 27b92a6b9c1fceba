// The object inspector reached through the program: the main window, a project opened from a
// file, "Graphische Dimensionierung...", a well inspected, its x changed, OK, the project saved
// and opened again.
#include "dnMainTestHilfe.h"

#include "grBasis.h"
#include "grMain.h"
#include "grObjInsp.h"
#include "tsFeld.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST_F(TMainTest, ObjektdatenEinesBrunnensGespeichertUndWiederGelesen)
{
    SchreibeIni();
    Starte();
    const std::string Datei = Projekte + "alle_klassen_tiefbrunnen.dnp";
    fs::copy_file(fs::path(DRN_TEST_DATA) / "dnp" / "alle_klassen_tiefbrunnen.dnp", Datei);
    Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(Datei)}};
    Main->actLaden->trigger();
    ASSERT_EQ(Prj.FN, Datei);
    ASSERT_GT(BrLst->Count(), 0);
    const double x0 = BrLst->GetBrPnt(0)->P1.x;
    const double y0 = BrLst->GetBrPnt(0)->P1.y;
    const double x1 = x0 + 3.25;

    bool geaendert = false;
    // The plan-view window: the first well inspected, then the window left with OK.
    Runner.FormActions.push_back([&](QDialog& f) -> int {
        auto* d = dynamic_cast<TGrfDlg*>(&f);
        EXPECT_TRUE(d);
        if (d == nullptr) return mrCancel;
        for (int i = 0; i < 50 && !d->Aktiviert(); ++i)
            QCoreApplication::processEvents();
        geaendert = InspiziereObjekt(d, BrLst->GetBrPnt(0));
        EXPECT_EQ(UndoStack.Count(), 1);
        return mrOk;
    });
    // The inspector: x typed, OK.
    Runner.FormActions.push_back([&](QDialog& f) -> int {
        auto* insp = dynamic_cast<TObjInsp*>(&f);
        EXPECT_TRUE(insp);
        if (insp == nullptr) return mrCancel;
        EXPECT_EQ(insp->windowTitle().toStdString(), "Objektdaten");
        EXPECT_EQ(insp->NameLab->text().toStdString(), "Brunnen");
        Tippe(insp->EditFlds[1], QString::fromStdString(FloatToStr(x1)));
        insp->TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    Main->actGrafik->trigger();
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
