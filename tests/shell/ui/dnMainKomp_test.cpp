// "Eingangswerte..." through the program's own start: the main window, the menu command (Ctrl+E),
// the compact input through the dialog runner, OK, the values in the project, saved and read back.
#include "dnMainTestHilfe.h"

#include "hgKompDlg.h"
#include "ovcEntry.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include "tsFeld.h"

namespace {

void Weiter(TKompDlg& k)
{
    QWidget* c = k.Karten->currentWidget();
    c->findChild<QPushButton*>(c->objectName() + "Weiter")->click();
}

} // namespace

class TMainKomp : public TMainTest {};

TEST_F(TMainKomp, EingangswerteBisInsProjektUndZurueck)
{
    SchreibeIni();
    const std::string fn = SchreibeProjekt("k.dnp", "15", 3, 2);
    TMain& m = Starte(fn);
    ASSERT_TRUE(m.actKompakt->isEnabled());
    EXPECT_EQ(m.actKompakt->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_FALSE(Prj.Changed);
    const TPrj vorher = Prj;

    // Cancel without a change: nothing happens.
    Runner.FormActions.push_back([](QDialog& d) -> int {
        EXPECT_TRUE(dynamic_cast<TKompDlg*>(&d));
        return mrCancel;
    });
    m.actKompakt->trigger();
    ASSERT_EQ(Runner.Forms.size(), 1u);
    EXPECT_EQ(Runner.Forms[0].toStdString(), "Eingangswerte Grundwasserabsenkung");
    EXPECT_FALSE(Prj.Changed);
    EXPECT_FALSE(m.FForceSave);
    EXPECT_FALSE(MemUngleich(Prj, vorher));

    // Wellpoints in a confined aquifer, typed page by page as NN heights (the settings' default).
    Runner.FormActions.push_back([](QDialog& d) -> int {
        auto* k = dynamic_cast<TKompDlg*>(&d);
        if (!k) return mrCancel;
        EXPECT_TRUE(k->K.zeigtNN());
        Eingabe(k->OkGFld, "52,5");
        Eingabe(k->TSpFld, "51");
        Eingabe(k->TStFld, "39");
        Weiter(*k);
        Eingabe(k->kdkFld, "0,0003");
        Eingabe(k->kdmFld, "47");
        Weiter(*k);
        Eingabe(k->tSohleFld, "48,5");
        Eingabe(k->cSohleFld, "0,5");
        EXPECT_EQ(k->hAbsFLd->text().toStdString(), "48,00");
        EXPECT_EQ(k->kumFld->text().toStdString(), "51,00"); // the cover starts at the water table
        Eingabe(k->hAbsFLd, "46,5");
        Weiter(*k);
        EXPECT_EQ(k->Karten->currentWidget(), k->crdVlanz);
        Eingabe(k->SpFdBrFld, "0,05");
        Eingabe(k->SpFdFilFld, "0,04");
        Eingabe(k->SpFhTaFld, "44");
        EXPECT_EQ(k->unvkSpFLab->text().toStdString(), "unvollkommen");
        Eingabe(k->SpFFilterFld, "1");
        k->TBClick(k->TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    m.actKompakt->trigger();
    ASSERT_EQ(Runner.Forms.size(), 2u);
    EXPECT_TRUE(Meldungen().empty()) << Meldungen().front();
    EXPECT_TRUE(Prj.Changed);
    EXPECT_TRUE(m.FForceSave);
    const TPrj eingegeben = Prj;
    EXPECT_DOUBLE_EQ(Prj.GwL.OkG, 52.5);
    EXPECT_DOUBLE_EQ(Prj.GwL.TSp, 1.5);
    EXPECT_DOUBLE_EQ(Prj.GwL.TSt, 12);
    EXPECT_DOUBLE_EQ(Prj.GwL.kd.k, 3e-4);
    EXPECT_DOUBLE_EQ(Prj.GwL.kd.m, 8);
    EXPECT_DOUBLE_EQ(Prj.GwL.ku.m, 4);
    EXPECT_DOUBLE_EQ(Prj.BauGr.tSohle, 2.5);
    EXPECT_DOUBLE_EQ(Prj.BauGr.hAbs, 4.5);
    EXPECT_DOUBLE_EQ(Prj.BrAnl.dBr, 0.05);
    EXPECT_DOUBLE_EQ(Prj.BrAnl.dBrWi, 0.05);
    EXPECT_DOUBLE_EQ(Prj.BrAnl.dFil, 0.04);
    EXPECT_DOUBLE_EQ(Prj.BrAnl.hTa, 7);
    EXPECT_DOUBLE_EQ(Prj.BrAnl.FilLen, 1);

    // Saved and read back: every record as typed.
    ASSERT_TRUE(m.SpeicherePrj());
    EXPECT_FALSE(Prj.Changed);
    Prj.Init();
    ASSERT_TRUE(m.LadePrj(fn));
    EXPECT_FALSE(MemUngleich(Prj.GwL, eingegeben.GwL));
    EXPECT_FALSE(MemUngleich(Prj.BauGr, eingegeben.BauGr));
    EXPECT_FALSE(MemUngleich(Prj.BrAnl, eingegeben.BrAnl));
    EXPECT_FALSE(MemUngleich(Prj.Opt, eingegeben.Opt));
    Prj.Changed = false;
    Schliesse();
}
