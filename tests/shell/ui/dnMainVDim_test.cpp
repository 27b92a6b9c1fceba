// "Reichweite einstellen...", "Optionen und Konstanten ..." and "Brunnendaten..." through the
// program's own start: the main window, the command, the dialog through the dialog runner.
#include "dnMainTestHilfe.h"

#include "dnBrDlg.h"
#include "dnSelRw.h"
#include "tbKonst.h"
#include "siVDimDlg.h"
#include "tbVDimDlg.h"

#include <QSpinBox>

#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>

class TMainVDim : public TMainTest {};

TEST_F(TMainVDim, RadiusOptionsAndWellCatalogue)
{
    SchreibeIni();
    const std::string fn = SchreibeProjekt("a.dnp", "7", 1, 1);
    TMain& m = Starte(fn);
    ASSERT_TRUE(m.actSelRw->isEnabled());
    ASSERT_TRUE(m.actKonst->isEnabled());
    ASSERT_TRUE(m.miBrunnendaten->isEnabled());
    EXPECT_FALSE(Prj.Changed);

    // The radius: Kussakin chosen and confirmed reaches the project.
    Runner.FormActions.push_back([](QDialog& d) -> int {
        auto* s = dynamic_cast<TSelRwDlg*>(&d);
        EXPECT_TRUE(s);
        if (!s) return mrCancel;
        EXPECT_EQ(s->windowTitle().toStdString(), "Reichweite einstellen");
        s->RwArtBtn[0]->click();
        return mrOk;
    });
    Prj.BauGr.RwArt = 2;
    m.actSelRw->trigger();
    ASSERT_EQ(Runner.Forms.size(), 1u);
    EXPECT_EQ(Prj.BauGr.RwArt, 1);
    EXPECT_TRUE(Prj.Changed);
    Prj.Changed = false;

    // Options: OK without a change leaves the project alone; the automatic count is a change.
    Runner.FormActions.push_back([](QDialog& d) -> int {
        EXPECT_TRUE(dynamic_cast<TtbKonstDlg*>(&d));
        return mrOk;
    });
    m.actKonst->trigger();
    EXPECT_FALSE(Prj.Changed);
    Runner.FormActions.push_back([](QDialog& d) -> int {
        static_cast<TtbKonstDlg&>(d).BrZAutoChk->setChecked(true);
        return mrOk;
    });
    m.actKonst->trigger();
    EXPECT_TRUE(Prj.Changed);
    EXPECT_TRUE(Prj.BrAnl.getInfo(TBrAnl::infoBrzAuto));
    Prj.Changed = false;

    // The catalogue editor.
    Runner.FormActions.push_back([](QDialog& d) -> int {
        auto* l = dynamic_cast<TEdBrLstDlg*>(&d);
        EXPECT_TRUE(l);
        return mrCancel;
    });
    m.miBrunnendaten->trigger();
    EXPECT_EQ(Runner.Forms.size(), 4u);
    EXPECT_FALSE(Prj.Changed);

    // The pre-dimensioning of the deep wells: a changed well count reaches the project.
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    m.UpdateActions();
    ASSERT_TRUE(m.actVDim->isEnabled());
    Runner.FormActions.push_back([](QDialog& d) -> int {
        auto* v = dynamic_cast<TtbVDimDlg*>(&d);
        EXPECT_TRUE(v);
        if (!v) return mrCancel;
        EXPECT_EQ(v->windowTitle().toStdString(), "Vordimensionierung Tiefbrunnen");
        v->BrZSpin->setValue(9);
        return mrOk;
    });
    m.actVDim->trigger();
    EXPECT_EQ(Runner.Forms.size(), 5u);
    EXPECT_TRUE(Prj.Changed);
    EXPECT_EQ(Prj.BrAnl.BrZ, 9);
    Prj.Changed = false;
    Schliesse();
}

TEST_F(TMainVDim, SlotPreDimensioning)
{
    SchreibeIni();
    const std::string fn = SchreibeProjekt("s.dnp", "8", 4, 1);
    TMain& m = Starte(fn);
    ASSERT_EQ(Prj.Opt.BrT, 4);
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    m.UpdateActions();
    ASSERT_TRUE(m.actVDim->isEnabled());
    Prj.GwL.TSt = 10;
    Prj.GwL.kd.k = 1e-4;
    Prj.BauGr.GrL = 30;
    Prj.BauGr.GrB = 20;
    Prj.BauGr.tSohle = 3;
    Prj.BauGr.hAbs = 3;
    Prj.SiAnl.hTa = 10;
    Prj.SiAnl.BrS = 0.5;
    Prj.SiAnl.SiZ = 4;
    Runner.FormActions.push_back([](QDialog& d) -> int {
        auto* v = dynamic_cast<TSiVDimDlg*>(&d);
        EXPECT_TRUE(v);
        if (!v) return mrCancel;
        EXPECT_EQ(v->windowTitle().toStdString(), "Vordimensionierung Sickerschlitze");
        // The slot length follows the pit length; the chain has run.
        EXPECT_EQ(v->M.FSiAnl.SiLen, 30);
        EXPECT_TRUE(notBad(v->M.FSiAnl.Q));
        v->SiZSpin->setValue(6);
        return mrOk;
    });
    m.actVDim->trigger();
    ASSERT_EQ(Runner.Forms.size(), 1u);
    EXPECT_TRUE(Prj.Changed);
    EXPECT_EQ(Prj.SiAnl.SiZ, 6);
    EXPECT_TRUE(notBad(Prj.SiAnl.Q));
    Prj.Changed = false;
    Schliesse();
}
