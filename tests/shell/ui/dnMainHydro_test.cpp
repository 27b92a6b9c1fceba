// "Hydrogeologie..." and "Bodenaufbau..." through the program's own start: the main window, the
// command, the dialog of the aquifer type through the dialog runner, OK, the project changed.
#include "dnMainTestHilfe.h"

#include "hgGeoSchDlg.h"
#include "hgGeoStndDlg.h"
#include "ovcEntry.h"

#include <QTest>
#include "tsFeld.h"

namespace {

} // namespace

class TMainHydro : public TMainTest {};

TEST_F(TMainHydro, HydrogeologieUndBodenaufbau)
{
    SchreibeIni();
    const std::string fn = SchreibeProjekt("a.dnp", "7", 1, 2);
    TMain& m = Starte(fn);
    ASSERT_TRUE(m.actHydroGeo->isEnabled());
    ASSERT_TRUE(m.actSchnitt->isEnabled());
    EXPECT_EQ(m.actHydroGeo->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    EXPECT_EQ(m.actSchnitt->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    EXPECT_FALSE(Prj.Changed);

    // A confined aquifer: the standard dialog; m' follows T - m.
    Runner.FormActions.push_back([](QDialog& d) -> int {
        auto* g = dynamic_cast<TGeoStndDlg*>(&d);
        EXPECT_TRUE(g);
        if (!g) return mrCancel;
        EXPECT_EQ(g->windowTitle().toStdString(), "Hydrogeologie Grundwasserabsenkung");
        Eingabe(g->TSpFld, "2");
        Eingabe(g->TStFld, "12");
        Eingabe(g->kdkFld, "0,0004");
        Eingabe(g->kdmFld, "5");
        g->TBClick(g->TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    m.actHydroGeo->trigger();
    ASSERT_EQ(Runner.Forms.size(), 1u);
    EXPECT_TRUE(Prj.Changed);
    EXPECT_DOUBLE_EQ(Prj.GwL.TSt, 12);
    EXPECT_DOUBLE_EQ(Prj.GwL.kd.k, 4e-4);
    EXPECT_DOUBLE_EQ(Prj.GwL.kd.m, 5);
    EXPECT_DOUBLE_EQ(Prj.GwL.ku.m, 7);

    // The section of the project, without design heights.
    Runner.FormActions.push_back([](QDialog& d) -> int {
        EXPECT_EQ(d.windowTitle().toStdString(), "Vertikaler Schnitt");
        return mrCancel;
    });
    m.actSchnitt->trigger();
    ASSERT_EQ(Runner.Forms.size(), 2u);
    EXPECT_EQ(Runner.Forms[1].toStdString(), "Vertikaler Schnitt");

    // A layered aquifer opens the layered dialog.
    Prj.GwL.GwT = 5;
    Runner.FormActions.push_back([](QDialog& d) -> int {
        EXPECT_TRUE(dynamic_cast<TGeoSchDlg*>(&d));
        return mrCancel;
    });
    m.actHydroGeo->trigger();
    EXPECT_EQ(Runner.Forms.size(), 3u);
    Prj.Changed = false;
    Schliesse();
}
