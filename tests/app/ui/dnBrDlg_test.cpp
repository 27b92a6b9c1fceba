// The dialogs of the well-type catalogue: choosing an entry for an installation type, editing one
// entry, and editing, deleting, swapping and saving the list.
#include "dnBrDlg.h"

#include "dnDlgTestHilfe.h"

#include "cmString.h"
#include "dnIniFile.h"
#include "ovcEntry.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Init comes before the assignments so that it cannot undo them. Pass cUndef for a size the entry
// does not have.
TBrRec Br(int Typ, double DA, double DI, double FilLen, const char* Txt)
{
    TBrRec b;
    b.Init();
    b.Typ = static_cast<std::uint8_t>(Typ);
    b.DA = DA;
    b.DI = DI;
    b.FilLen = FilLen;
    b.Txt = Txt;
    return b;
}

// The catalogue as the settings module writes it for a new user.
const TBrArr cStd = {Br(1, 0.6, 0.3, cUndef, "Tiefbrunnen"),
                     Br(1, 0.7, 0.35, cUndef, "Tiefbrunnen"),
                     Br(2, 1, 0.5, cUndef, "Vakuumtiefbrunnen"),
                     Br(3, 0.15, 0.07, 1, "Spülfilter 15/7 - 1 m"),
                     Br(3, 0.15, 0.07, cUndef, "Spülfilter 15/7 OTO-Filter."),
                     Br(4, 0.3, cUndef, cUndef, "Sickerschlitz")};

// The dialogs take the catalogue from CfgIni and saving changes it there, so SetUp writes cStd
// anew before each test. The comma is needed for the expected cell texts, such as 0,070.
class DnBrDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        FOldSep = DecimalSeparator();
        SetDecimalSeparator(',');
        SchreibeBrListe(cStd, CfgIni);
    }
    void TearDown() override { SetDecimalSeparator(FOldSep); }
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
    char FOldSep = ',';
};

} // namespace

TEST_F(DnBrDlg, WellpointsListOnlyTheirTypeWithTheFilterColumn)
{
    // Has the sizes of the first type 3 entry but no text, and row 0 is still preselected, so the
    // sizes are enough to find the entry.
    TBrRec b = Br(3, 0.15, 0.07, 1, "");
    int spalten = 0, zeilen = 0, gewaehlt = -1;
    QString kopf;
    // The values are only collected here and compared after the dialog has closed. This grid has
    // its titles in a header outside the rows: two matching entries give rowCount 2, and the first
    // is row 0.
    FRunner.FormActions.push_back([&](QDialog& f) {
        auto& d = static_cast<TSelBrDlg&>(f);
        spalten = d.Grid->columnCount();
        zeilen = d.Grid->rowCount();
        kopf = d.Grid->horizontalHeaderItem(2)->text();
        gewaehlt = d.Grid->currentRow();
        SaveScreenshot(&d, QStringLiteral("dnSelBr"));
        // OK alone does not make SelectBrTyp return true; the entry chosen must differ from the
        // caller's.
        return mrOk;
    });
    // The caller's own entry confirmed: no change.
    EXPECT_FALSE(SelectBrTyp(b, 3));
    EXPECT_EQ(spalten, 4);
    EXPECT_EQ(zeilen, 2);
    EXPECT_EQ(kopf.toStdString(), "Filter");
    EXPECT_EQ(gewaehlt, 0);
    // Another row taken over.
    FRunner.FormActions.push_back([](QDialog& f) {
        auto& d = static_cast<TSelBrDlg&>(f);
        d.Grid->setCurrentCell(1, 0);
        d.Grid->selectRow(1);
        return mrOk;
    });
    // The chosen entry is written into b, including the undefined filter length that replaces the
    // former 1.
    EXPECT_TRUE(SelectBrTyp(b, 3));
    EXPECT_TRUE(istBad(b.FilLen));
    EXPECT_EQ(b.Txt.str(), "Spülfilter 15/7 OTO-Filter.");
}

TEST_F(DnBrDlg, AWellNotInTheListIsSaid)
{
    // The list has 0.6/0.3 and 0.7/0.35 for type 1, so 0.9/0.4 matches neither and the status line
    // must say so.
    TBrRec b = Br(1, 0.9, 0.4, cUndef, "");
    QString status;
    FRunner.FormActions.push_back([&](QDialog& f) {
        auto& d = static_cast<TSelBrDlg&>(f);
        status = d.StatusLab->text();
        EXPECT_EQ(d.Grid->rowCount(), 2);
        // One column fewer than for type 3, which has the filter column in addition.
        EXPECT_EQ(d.Grid->columnCount(), 3);
        return mrCancel;
    });
    EXPECT_FALSE(SelectBrTyp(b, 1));
    EXPECT_EQ(status.toStdString(), cBrNichtGefunden);
}

TEST_F(DnBrDlg, OneEntryIsCheckedOnOk)
{
    TBrRec b = Br(1, 0.6, 0.3, cUndef, "");
    bool offen = false;
    FRunner.FormActions.push_back([&](QDialog& f) {
        auto& d = static_cast<TEdBrDlg&>(f);
        EXPECT_TRUE(d.BrTCB->isEnabled()); // no description: a new entry
        d.DIFld->SetAsExtended(0.8);       // larger than the outer diameter
        // The value was set by the program; the flag makes the field count as edited by the user.
        d.DIFld->SetModified(true);
        // Goes through the dialog's own check. The diameters 0.8 inside and 0.6 outside are
        // refused, so the dialog must still be visible afterwards, and the mrCancel returned below
        // ends the run.
        d.done(mrOk);
        offen = d.isVisible();
        SaveScreenshot(&d, QStringLiteral("dnEdBr"));
        return mrCancel;
    });
    EXPECT_FALSE(ExecEdBrDlg(b));
    EXPECT_TRUE(offen);
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    // A slot ignores the inner diameter; an empty description becomes the type's name.
    FRunner.FormActions.push_back([](QDialog& f) {
        auto& d = static_cast<TEdBrDlg&>(f);
        // The index counts from 0 and the types from 1, so index 3 is type 4.
        d.BrTCB->setCurrentIndex(3);
        EXPECT_EQ(d.windowTitle().toStdString(), "Schlitzdaten");
        EXPECT_EQ(d.DALab->text().toStdString(), "Schlitzbreite");
        EXPECT_FALSE(d.DIFld->isEnabled());
        return mrOk;
    });
    EXPECT_TRUE(ExecEdBrDlg(b));
    EXPECT_EQ(b.Typ, 4);
    // b still came in with 0.3 because the first run was cancelled; the disabled field must clear
    // it and not pass it on.
    EXPECT_TRUE(istBad(b.DI));
    EXPECT_EQ(b.Txt.str(), "Sickerschlitze");
}

TEST_F(DnBrDlg, ListEditDeleteSwapAndSaveReadBack)
{
    FRunner.FormActions.push_back([&](QDialog& f) {
        auto& d = static_cast<TEdBrLstDlg&>(f);
        // Here the titles take up row 0, so six entries give seven rows and entry n of the
        // catalogue (from 0) is in row n + 1.
        EXPECT_EQ(d.Grid->rowCount(), 7);
        EXPECT_EQ(d.Grid->item(4, 1)->text().toStdString(), "0,070");
        SaveScreenshot(&d, QStringLiteral("dnEdBrLst"));
        // Delete the first entry, swap the (new) first and second, edit the third.
        d.Grid->setCurrentCell(1, 0);
        // After this the list starts with 0.7/0.35 and the Vakuumtiefbrunnen, which the swap then
        // exchanges. Row 3 is now the Spülfilter of 1 m, the entry edited next.
        d.Loeschen();
        d.Tausche(1, 2);
        d.Grid->setCurrentCell(3, 0);
        // Queued before Bearbeiten, because that call opens the second dialog and needs its action
        // ready.
        FRunner.FormActions.push_back([](QDialog& e) {
            auto& ed = static_cast<TEdBrDlg&>(e);
            EXPECT_FALSE(ed.BrTCB->isEnabled()); // an existing entry keeps its type
            ed.TxtFld->setText(QStringLiteral("Spülfilter kurz"));
            return mrOk;
        });
        d.Bearbeiten();
        return mrOk;
    });
    EXPECT_TRUE(ExecEdBrLstDlg());
    TBrArr a;
    // Read back from the settings and not from the dialog, so the test covers the saving too.
    LeseBrListe(a, cAlleBrTypen, CfgIni);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].Txt.str(), "Vakuumtiefbrunnen");
    EXPECT_EQ(a[1].DA, 0.7);
    EXPECT_EQ(a[2].Txt.str(), "Spülfilter kurz");
    EXPECT_EQ(a[2].FilLen, 1);
    EXPECT_TRUE(istBad(a[3].FilLen));
    EXPECT_TRUE(istBad(a[4].DI));
    // Cancel saves nothing.
    FRunner.FormActions.push_back([](QDialog& f) {
        static_cast<TEdBrLstDlg&>(f).Loeschen();
        return mrCancel;
    });
    EXPECT_FALSE(ExecEdBrLstDlg());
    LeseBrListe(a, cAlleBrTypen, CfgIni);
    EXPECT_EQ(a.size(), 5u);
}

TEST_F(DnBrDlg, RowsSwapOnlyAfterADragOfFourPixels)
{
    FRunner.FormActions.push_back([](QDialog& f) {
        auto& d = static_cast<TEdBrLstDlg&>(f);
        // The viewport gets the mouse events of a table, and ZeilenMitte gives its points in the
        // same coordinates.
        QWidget* v = d.Grid->viewport();
        const QPoint a = ZeilenMitte(d.Grid, 1), b = ZeilenMitte(d.Grid, 3);
        auto text = [&d](int row) { return d.Grid->item(row, 2)->text().toStdString(); };
        const std::string eins = text(1), drei = text(3);
        // A press and a release on another row without a drag of 4 pixels: nothing moves.
        Maus(v, QEvent::MouseButtonPress, a, Qt::LeftButton);
        // Moves 2 + 1 = 3 pixels, one short of a drag, so the release on row 3 must not count.
        Maus(v, QEvent::MouseMove, a + QPoint(2, 1), Qt::LeftButton);
        Maus(v, QEvent::MouseButtonRelease, b, Qt::NoButton);
        EXPECT_EQ(text(1), eins);
        EXPECT_EQ(text(3), drei);
        // Dropped outside the rows: nothing moves either.
        Maus(v, QEvent::MouseButtonPress, a, Qt::LeftButton);
        // With 8 pixels this is a drag; only the drop above the first row, at y = -3, keeps it
        // from swapping.
        Maus(v, QEvent::MouseMove, a + QPoint(0, 8), Qt::LeftButton);
        Maus(v, QEvent::MouseButtonRelease, QPoint(a.x(), -3), Qt::NoButton);
        EXPECT_EQ(text(1), eins);
        // A real drag exchanges the two entries.
        Maus(v, QEvent::MouseButtonPress, a, Qt::LeftButton);
        // Exactly 4 pixels are already enough. The move stays near row 1, so the target comes from
        // the place of the release.
        Maus(v, QEvent::MouseMove, a + QPoint(0, 4), Qt::LeftButton);
        Maus(v, QEvent::MouseButtonRelease, b, Qt::NoButton);
        EXPECT_EQ(text(1), drei);
        EXPECT_EQ(text(3), eins);
        // After the drop no source row may remain, or a later release could be taken for the end
        // of this drag.
        EXPECT_EQ(d.FSourceRow, -1);
        return mrOk;
    });
    EXPECT_TRUE(ExecEdBrLstDlg());
    TBrArr a;
    LeseBrListe(a, cAlleBrTypen, CfgIni);
    ASSERT_EQ(a.size(), cStd.size());
    // Grid rows 1 and 3 are entries 0 and 2 of the list, and these must have changed places in the
    // saved catalogue.
    EXPECT_FALSE(MemUngleich(a[0], cStd[2]));
    EXPECT_FALSE(MemUngleich(a[2], cStd[0]));
}
