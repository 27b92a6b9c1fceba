// The deep-well pre-dimensioning through the program's own start: the project file opened by the
// main window, "Vordimensionierung..." from its menu, the window's rows, its k-value list, notes and
// Escape, OK, then the project saved and read back.
#include "dnMainTestHilfe.h"

#include "../../predim/tbBeispiel.h"

#include "dnTxtDlg.h"
#include "hgSelKDlg.h"
#include "ovcEntry.h"
#include "tbVDimDlg.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

class TMainVDimFenster : public TMainTest {};

TEST_F(TMainVDimFenster, KValueListNotesAndEscapeReachTheFile)
{
    SchreibeIni("[k-Werte]\r\n0=Feinsand|fS|5E-5\r\n1=Mittelsand|mS|0,0003\r\n");
    const TPrj alt = Prj;
    Prj = tbBeispiel(2, 1);
    Prj.Auftr.PrjNr = "17";
    const std::string fn = Projekte + "brunnen.dnp";
    ASSERT_TRUE(SchreibePrjDatei(fn));
    Prj = alt;
    TMain& m = Starte(fn);
    ASSERT_EQ(Prj.FN, fn);

    // The user's path: the menu command of the main window.
    QAction* vdim = nullptr;
    for (QAction* a : m.menuBar()->actions())
        if (a->menu())
            for (QAction* b : a->menu()->actions())
                if (b->text() == QStringLiteral("Vordimensionierung...")) vdim = b;
    ASSERT_TRUE(vdim);
    ASSERT_TRUE(vdim->isEnabled());

    bool offenNachEscape = false;
    Runner.FormActions.push_back([&](QDialog& f) -> int {
        auto* d = dynamic_cast<TtbVDimDlg*>(&f);
        EXPECT_TRUE(d);
        if (!d) return mrCancel;
        EXPECT_EQ(d->windowTitle().toStdString(), "Vordimensionierung Tiefbrunnen");
        // Confined aquifer: the thickness rows follow the pit rows without a gap, the list and
        // info buttons of the k stand beside its field.
        auto oben = [d](const char* n) {
            return d->findChild<QWidget*>(QLatin1String(n))->mapTo(d, QPoint()).y();
        };
        const int p = oben("GrBFld") - oben("GrLFld");
        EXPECT_EQ(oben("kumFld") - oben("dBrGrFld"), p + 4);
        EXPECT_EQ(oben("kdmFld") - oben("kumFld"), p);
        EXPECT_EQ(oben("kdkFld") - oben("kdmFld"), p);
        EXPECT_NEAR(oben("TBkdLst") + d->TBkdLst->height() / 2,
                    oben("kdkFld") + d->Feld(TtbFeld::kdk)->Fld->height() / 2, 1);

        // The k from the catalogue.
        Runner.FormActions.push_back([](QDialog& g) {
            auto& s = static_cast<TSelKDlg&>(g);
            s.StrGrid->setCurrentCell(2, 0); // Mittelsand, 3E-4
            s.TBClick(s.TBApply);
            return TScriptedDialogRunner::cFormResult;
        });
        d->TBkdLst->click();
        EXPECT_EQ(d->Feld(TtbFeld::kdk)->Fld->text().toStdString(), "0,0003");

        // Notes.
        Runner.FormActions.push_back([](QDialog& g) {
            static_cast<TTxtDlg&>(g).Memo->setPlainText(QStringLiteral("Pumpversuch abwarten"));
            return mrOk;
        });
        d->TBClick(d->TBNotizen);

        // Q unlocked, something typed, Escape: locked again, the typed value dropped, still open.
        d->PopupKlick("Wasserandrang eingeben", TtbFeld::GrB);
        TOvcBaseEntryField* q = d->Feld(TtbFeld::Q)->Fld;
        const QString vorher = q->text();
        QTest::keyClicks(q, QStringLiteral("5"));
        QTest::keyClick(q, Qt::Key_Escape);
        offenNachEscape = d->isVisible();
        EXPECT_TRUE(q->isReadOnly());
        EXPECT_EQ(q->text(), vorher);
        EXPECT_FALSE(d->M.QEingabe());
        d->TBClick(d->TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    vdim->trigger();
    EXPECT_TRUE(offenNachEscape);
    EXPECT_TRUE(Prj.Changed);
    EXPECT_DOUBLE_EQ(Prj.GwL.kd.k, 3e-4);
    EXPECT_EQ(Prj.Notizen, std::vector<std::string>{"Pumpversuch abwarten"});

    // Saved by the main window and read back: the chosen soil and the notes are in the file.
    m.actSpeichern->trigger();
    EXPECT_FALSE(Prj.Changed);
    Prj.Init();
    ASSERT_TRUE(LesePrjDatei(fn));
    EXPECT_DOUBLE_EQ(Prj.GwL.kd.k, 3e-4);
    EXPECT_EQ(Prj.GwL.kd.kWk.Beschr.str(), "Mittelsand");
    EXPECT_EQ(Prj.Notizen, std::vector<std::string>{"Pumpversuch abwarten"});
    EXPECT_FALSE(Prj.BauGr.getInfo(TBauGr::infoQEing));
    Schliesse();
}
