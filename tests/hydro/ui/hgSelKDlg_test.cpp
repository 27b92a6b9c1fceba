// The table "Standardwerte p", the soil entry editor and the catalogue "k-Werte und Bodenarten"
// through the dialog runner: preselection, what OK returns, refused input, drag and drop, what is
// written to [k-Werte] and what is not.
#include "hgSelKDlg.h"
#include "hgSelPDlg.h"

#include "../../app/ui/dnDlgTestHilfe.h"

#include "cmString.h"
#include "dnIniFile.h"
#include "ovcEntry.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test queues one action per dialog with Form before calling the function that opens it.
// FRunner passes the open dialog to the next queued action, which casts it to the expected class,
// works its widgets and ends it. A dialog opened from within another needs its action queued
// first, inside the outer action. CfgIni is shared between tests, so it is rebuilt before each one
// and reset afterwards.
class HgSelKDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Qt needs an application object before the first widget is created.
        EnsureDlgApp();
        // The expected cell texts and ini values, such as "0,00255" or "0,0003", rely on the
        // decimal comma.
        SetDecimalSeparator(',');
        ResetIniGlobals();
        // Comes after the reset, so that every test starts from the same catalogue of ten entries.
        SchreibeIniVorgaben();
    }
    void TearDown() override { ResetIniGlobals(); }

    void Form(std::function<int(QDialog&)> f) { FRunner.FormActions.push_back(std::move(f)); }

    // Returns the section as "key=value" strings in the order ReadSection gives them, so one
    // vector comparison covers keys, order and number format together.
    std::vector<std::string> Werte() const
    {
        std::vector<std::string> r;
        for (const std::string& k : CfgIni.ReadSection(cIniSecKWerte))
            r.push_back(k + "=" + CfgIni.ReadString(cIniSecKWerte, k, ""));
        return r;
    }

    TScriptedDialogRunner FRunner;
    // Declared after FRunner because it holds on to it: members are destroyed in reverse order, so
    // the guard goes while the runner still exists.
    TDialogRunnerGuard FGuard{FRunner};
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Standard values of p
// ---------------------------------------------------------------------------------------------

TEST_F(HgSelKDlg, StandardwerteP)
{
    // p undefined preselects the empty row; OK there returns false and leaves p.
    double p = cUndef;
    Form([](QDialog& d) {
        auto& s = static_cast<TSelPDlg&>(d);
        EXPECT_EQ(s.windowTitle().toStdString(), "Standardwerte p");
        EXPECT_EQ(s.StrGrid->currentRow(), 4);
        EXPECT_EQ(s.StrGrid->currentColumn(), 1);
        // Cell takes column first, then row, the reverse of setCurrentCell. This is column 1, row
        // 6.
        EXPECT_EQ(s.StrGrid->Cell(1, 6).toStdString(), "0,00255");
        EXPECT_FALSE(SaveScreenshot(&s, QStringLiteral("hgSelPDlg")).isEmpty());
        s.TBClick(s.TBApply);
        // cFormResult leaves the outcome to what the dialog itself has set; returning mrCancel
        // instead imposes a cancel.
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(SelectP(p, 1));
    EXPECT_EQ(p, cUndef);

    // 0,00015 preselects row 5; a double click on row 2 takes 0,2.
    p = 0.00015;
    Form([](QDialog& d) {
        auto& s = static_cast<TSelPDlg&>(d);
        EXPECT_EQ(s.StrGrid->currentRow(), 5);
        // Emitting the signal by hand does not move the current cell as a real double click would,
        // so the row is set first.
        s.StrGrid->setCurrentCell(2, 1);
        emit s.StrGrid->cellDoubleClicked(2, 1);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(SelectP(p, 2));
    EXPECT_DOUBLE_EQ(p, 0.2);

    // Row 2 when p is 0,2: no change. Escape: nothing.
    Form([](QDialog& d) {
        // p is still 0,2 from the step before, so OK picks the value it already has. The result of
        // SelectP therefore means "changed", not "OK was pressed".
        static_cast<TSelPDlg&>(d).TBClick(static_cast<TSelPDlg&>(d).TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(SelectP(p, 1));
    Form([](QDialog& d) {
        auto& s = static_cast<TSelPDlg&>(d);
        // Moves off the preselected row, so that an Escape wrongly treated as OK would show up as
        // a changed p.
        s.StrGrid->setCurrentCell(7, 1);
        QTest::keyClick(&s, Qt::Key_Escape);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(SelectP(p, 1));
    EXPECT_DOUBLE_EQ(p, 0.2);
}

// ---------------------------------------------------------------------------------------------
// Soil entry editor
// ---------------------------------------------------------------------------------------------

TEST_F(HgSelKDlg, BodenbeschreibungVerweigertUnvollstaendigeEingaben)
{
    TBodenRec r;
    r.Init();
    Form([this](QDialog& d) {
        auto& e = static_cast<TEdBodenDlg&>(d);
        EXPECT_EQ(e.windowTitle().toStdString(), "Standard k-Werte");
        EXPECT_TRUE(e.KFld->isEnabled());
        EXPECT_FALSE(e.TBSelBoden->isVisible());
        // Empty description: refused, the form stays open with the focus on the description.
        e.KFld->SetAsExtended(2e-4);
        // k is valid at this point, which leaves the empty description as the only reason for the
        // refusal.
        e.TBClick(e.TBApply);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(FRunner.Messages.size(), 1u);
        // "|" is neither typed nor pasted, and the description stops at 40 characters.
        e.BeschrFld->setFocus();
        // "|" separates the parts of a catalogue entry in the ini file, as in
        // "Mittelsand|mS|0,0003". Inside a text it would shift the parts when the entry is read
        // back.
        QTest::keyClicks(e.BeschrFld, "Kies|sand");
        EXPECT_EQ(e.BeschrFld->text().toStdString(), "Kiessand");
        // Pasting does not pass through the key events, so it is checked separately. The paste is
        // not rejected as a whole; only the bar is dropped.
        QApplication::clipboard()->setText(QStringLiteral(" (a|b)"));
        e.BeschrFld->paste();
        EXPECT_EQ(e.BeschrFld->text().toStdString(), "Kiessand (ab)");
        QTest::keyClicks(e.KrzlFld, "G|s");
        EXPECT_EQ(e.KrzlFld->text().toStdString(), "Gs");
        // "Kiessand (ab)" has 13 characters, so 27 of the 45 typed ones still fit.
        QTest::keyClicks(e.BeschrFld, QString(45, QLatin1Char('x')));
        EXPECT_EQ(e.BeschrFld->text().size(), 40);
        // Restores a valid description, so that the next refusal can only come from k.
        e.BeschrFld->setText(QStringLiteral("Kiessand"));
        // k 0 is refused as well.
        e.KFld->SetAsExtended(0);
        e.TBClick(e.TBApply);
        EXPECT_EQ(FRunner.Messages.size(), 2u);
        e.KFld->SetAsExtended(2e-4);
        EXPECT_FALSE(SaveScreenshot(&e, QStringLiteral("hgEdBodenDlg")).isEmpty());
        // Third OK, now with description and k both valid: it closes the form without another
        // message, which the count of two further down confirms.
        e.TBClick(e.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecEdBodenDlg(r, true, kselAlles));
    EXPECT_EQ(r.Beschr, "Kiessand");
    EXPECT_EQ(r.KrzBez, "Gs");
    EXPECT_DOUBLE_EQ(r.DinK, 2e-4);
    // ASSERT, because the lines below index into Messages.
    ASSERT_EQ(FRunner.Messages.size(), 2u);
    // The standard message: the two sentences on two lines.
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(),
              "Die Eingaben sind nicht vollständig oder nicht konsistent!\n"
              "Bitte überprüfen Sie die Werte in diesem Dialog.");
    EXPECT_EQ(FRunner.Messages[0].Type, mtError);

    // Texts only: an empty description is accepted; the k field cannot be edited; the catalogue
    // gives description and short name, not its k.
    TBodenRec t;
    t.Beschr = "Schicht";
    // Differs from the 5E-5 that the catalogue holds for "Feinsand", so a k copied by mistake
    // would be noticed at the end.
    t.DinK = 7e-6;
    Form([this](QDialog& d) {
        auto& e = static_cast<TEdBodenDlg&>(d);
        EXPECT_EQ(e.windowTitle().toStdString(), "Bodenbeschreibung ");
        EXPECT_FALSE(e.KFld->isEnabled());
        // Must be queued before the click below: the click opens the catalogue modally and returns
        // only after that dialog has closed.
        Form([](QDialog& k) {
            auto& s = static_cast<TSelKDlg&>(k);
            s.StrGrid->setCurrentCell(3, 0); // Feinsand
            s.TBClick(s.TBApply);
            return TScriptedDialogRunner::cFormResult;
        });
        e.TBSelBoden->click();
        EXPECT_EQ(e.BeschrFld->text().toStdString(), "Feinsand");
        EXPECT_EQ(e.KrzlFld->text().toStdString(), "fS");
        e.TBClick(e.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecEdBodenDlg(t, false, kselNurTxt));
    EXPECT_EQ(t.Beschr, "Feinsand");
    EXPECT_DOUBLE_EQ(t.DinK, 7e-6);

    // Cancel, and OK without a change: false, nothing changed.
    Form([](QDialog& d) {
        static_cast<TEdBodenDlg&>(d).BeschrFld->setText(QStringLiteral("anders"));
        // The field already holds "anders" here; cancelling must keep it out of t.
        return mrCancel;
    });
    EXPECT_FALSE(ExecEdBodenDlg(t, false, kselNurTxt));
    Form([](QDialog& d) {
        static_cast<TEdBodenDlg&>(d).TBClick(static_cast<TEdBodenDlg&>(d).TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ExecEdBodenDlg(t, false, kselNurTxt));
    // Covers both calls above: neither the cancelled edit nor the unchanged OK has touched the
    // record.
    EXPECT_EQ(t.Beschr, "Feinsand");
}

// ---------------------------------------------------------------------------------------------
// Catalogue
// ---------------------------------------------------------------------------------------------

TEST_F(HgSelKDlg, KatalogAuswahl)
{
    // k 0,0003 selects "Mittelsand"; OK on it returns false (no change), on another row true.
    TBodenRec r;
    // Only k is given, no description or short name, so the row has to be found by its value.
    r.DinK = 0.0003;
    Form([](QDialog& d) {
        auto& s = static_cast<TSelKDlg&>(d);
        EXPECT_EQ(s.windowTitle().toStdString(), "k-Werte und Bodenarten");
        EXPECT_EQ(s.StrGrid->currentRow(), 5);
        EXPECT_EQ(s.StrGrid->Cell(0, 5).toStdString(), "Mittelsand");
        // Columns 2 and 3 show the same k, once in fixed notation and once with an exponent.
        EXPECT_EQ(s.StrGrid->Cell(2, 5).toStdString(), "0,000300");
        EXPECT_EQ(s.StrGrid->Cell(3, 5).toStdString(), "3E-4");
        // Current row and number of entries. Row 0 is the header, so row 5 is the fifth entry.
        EXPECT_EQ(s.StBar->PanelText(0).toStdString(), "Zeile: 5 | 10");
        EXPECT_FALSE(SaveScreenshot(&s, QStringLiteral("hgSelKDlg")).isEmpty());
        s.TBClick(s.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    // True although the preselected row was kept: the record had only k, and OK fills in
    // description and short name. The second call finds the record equal to the entry and returns
    // false.
    EXPECT_TRUE(SelectBoden(r, false, false));
    EXPECT_EQ(r.Beschr, "Mittelsand");
    EXPECT_EQ(r.KrzBez, "mS");
    Form([](QDialog& d) {
        static_cast<TSelKDlg&>(d).TBClick(static_cast<TSelKDlg&>(d).TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(SelectBoden(r, false, false));

    // By short name, whatever the k: a double click in selection mode chooses.
    TBodenRec f;
    f.KrzBez = "fS";
    // "Feinsand" has k 5E-5, so a k of 1 cannot lead to row 3; only the short name can.
    f.DinK = 1;
    Form([](QDialog& d) {
        auto& s = static_cast<TSelKDlg&>(d);
        EXPECT_EQ(s.StrGrid->currentRow(), 3);
        // Sent to the viewport, since that is the widget in which a Qt item view receives its
        // mouse events.
        Maus(s.StrGrid->viewport(), QEvent::MouseButtonDblClick, ZeilenMitte(s.StrGrid, 3), Qt::LeftButton);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecSelKDlg(f, false, true));
    EXPECT_EQ(f.Beschr, "Feinsand");
    EXPECT_DOUBLE_EQ(f.DinK, 5e-5);
    // Choosing an entry leaves the stored catalogue at its ten entries.
    EXPECT_TRUE(Werte().size() == 10u);
}

TEST_F(HgSelKDlg, KatalogVerwaltenZiehenSchreibenUndAbbrechen)
{
    const std::vector<std::string> vorher = Werte();
    // Dragging row 2 onto row 5 exchanges those two entries; Cancel writes nothing.
    Form([](QDialog& d) {
        auto& s = static_cast<TSelKDlg&>(d);
        QWidget* v = s.StrGrid->viewport();
        Maus(v, QEvent::MouseButtonPress, ZeilenMitte(s.StrGrid, 2), Qt::LeftButton);
        Maus(v, QEvent::MouseMove, ZeilenMitte(s.StrGrid, 3), Qt::LeftButton);
        // The drag passes over row 3 on its way. Rows 3 and 4 must keep their entries, which shows
        // that only the start and end rows are exchanged and nothing in between is shifted.
        Maus(v, QEvent::MouseMove, ZeilenMitte(s.StrGrid, 5), Qt::LeftButton);
        Maus(v, QEvent::MouseButtonRelease, ZeilenMitte(s.StrGrid, 5), Qt::NoButton);
        EXPECT_EQ(s.StrGrid->Cell(0, 2).toStdString(), "Mittelsand");
        EXPECT_EQ(s.StrGrid->Cell(0, 5).toStdString(), "schwach schluffiger Feinsand");
        EXPECT_EQ(s.StrGrid->Cell(0, 3).toStdString(), "Feinsand");
        EXPECT_EQ(s.StrGrid->Cell(0, 4).toStdString(), "feinsandiger Mittelsand");
        QTest::keyClick(&s, Qt::Key_Escape);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ExecSelKDlgVerwalten());
    // The exchange was visible in the grid but not in the ini file: the dialog works on its own
    // list until Apply.
    EXPECT_EQ(Werte(), vorher);

    // The same drag, a new entry after row 1 and a deletion (No, then Yes); Apply writes the list.
    Form([this](QDialog& d) {
        auto& s = static_cast<TSelKDlg&>(d);
        QWidget* v = s.StrGrid->viewport();
        Maus(v, QEvent::MouseButtonPress, ZeilenMitte(s.StrGrid, 2), Qt::LeftButton);
        Maus(v, QEvent::MouseMove, ZeilenMitte(s.StrGrid, 5), Qt::LeftButton);
        Maus(v, QEvent::MouseButtonRelease, ZeilenMitte(s.StrGrid, 5), Qt::NoButton);
        // TBNeu inserts after the current row, so the new entry lands in row 2 and the exchanged
        // ones move down by one.
        s.StrGrid->setCurrentCell(1, 0);
        Form([](QDialog& e) {
            auto& b = static_cast<TEdBodenDlg&>(e);
            b.BeschrFld->setText(QStringLiteral("Schluff"));
            b.KrzlFld->setText(QStringLiteral("U"));
            b.KFld->SetAsExtended(1e-7);
            b.TBClick(b.TBApply);
            return TScriptedDialogRunner::cFormResult;
        });
        s.TBClick(s.TBNeu);
        EXPECT_EQ(s.StrGrid->Cell(0, 2).toStdString(), "Schluff");
        // With the insertion there are eleven entries, so row 11 is the last one.
        s.StrGrid->setCurrentCell(11, 0);
        // Used up in this order: the first TBDel gets No and keeps eleven entries, the second gets
        // Yes and leaves ten.
        FRunner.MsgAnswers = {mrNo, mrYes};
        s.TBClick(s.TBDel);
        EXPECT_EQ(s.FkArr.size(), 11u);
        s.TBClick(s.TBDel);
        EXPECT_EQ(s.FkArr.size(), 10u);
        s.TBClick(s.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    ExecSelKDlgVerwalten();
    ASSERT_EQ(FRunner.Messages.size(), 2u);
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(), "Aktuellen Eintrag löschen?");
    // Keys count from 0, one less than the grid row, and run without a gap. "Mittelsand" was
    // dragged to row 2 and pushed to row 3 by "Schluff", hence key 2. Small values are written
    // with an exponent, 0,0001 and above as plain decimals.
    EXPECT_EQ(Werte(), (std::vector<std::string>{
                           "0=stark schluffiger Feinsand|fSu4|1E-5",
                           "1=Schluff|U|1E-7",
                           "2=Mittelsand|mS|0,0003",
                           "3=Feinsand|fS|5E-5",
                           "4=feinsandiger Mittelsand|mSfs|0,0001",
                           "5=schwach schluffiger Feinsand|fSu2|3E-5",
                           "6=mittelsandiger Grobsand|gSms|0,0006",
                           "7=Grobsand|gS|0,0009",
                           "8=sandiger Kies|Gs|0,001",
                           "9=Feinkies|fG|0,003",
                       }));
}

TEST_F(HgSelKDlg, LeererUndKaputterKatalog)
{
    // An empty section: one empty row, "Zeile: 1 | 0", OK returns false; TBEdit acts as TBNeu.
    CfgIni.EraseSection(cIniSecKWerte);
    TBodenRec r;
    r.Init();
    Form([this](QDialog& d) {
        auto& s = static_cast<TSelKDlg&>(d);
        // The header plus one blank row, which stays even though the list has no entries.
        EXPECT_EQ(s.StrGrid->RowCount(), 2);
        EXPECT_EQ(s.StrGrid->Cell(0, 1).toStdString(), "");
        EXPECT_EQ(s.StBar->PanelText(0).toStdString(), "Zeile: 1 | 0");
        s.TBClick(s.TBDel); // nothing with an empty list
        EXPECT_TRUE(FRunner.Messages.empty());
        s.TBClick(s.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ExecSelKDlg(r, false, false));

    // Broken entries are skipped and kept by the writer; a point as separator reads as well.
    CfgIni.WriteString(cIniSecKWerte, "0", "Feinkies|fG|0.003");
    CfgIni.WriteString(cIniSecKWerte, "1", "kaputt");
    // Has the right three parts, but the last is not a number; the entry before it has no
    // separators at all.
    CfgIni.WriteString(cIniSecKWerte, "2", "Sand|S|keine Zahl");
    Form([](QDialog& d) {
        auto& s = static_cast<TSelKDlg&>(d);
        EXPECT_EQ(s.FkArr.size(), 1u);
        // "0.003" was read correctly although the decimal separator is the comma.
        EXPECT_EQ(s.StrGrid->Cell(3, 1).toStdString(), "3E-3");
        s.TBClick(s.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    ExecSelKDlgVerwalten();
    const auto w = Werte();
    // One entry was loaded, yet three keys remain: Apply rewrites key 0 and leaves the two
    // unreadable ones in place.
    ASSERT_EQ(w.size(), 3u);
    // The point has become a comma, because the writer formats the number anew.
    EXPECT_EQ(w[0], "0=Feinkies|fG|0,003");
}
