// The deep-well window as the user works it: the small buttons and the k-value list, the notes,
// Escape, Delete, the double click on the well count, the field lock, and bad input typed into
// every entry field.
#include "tbVDimDlg.h"

#include "../../app/ui/dnDlgTestHilfe.h"
#include "../tbBeispiel.h"

#include "cmString.h"
#include "dnIniFile.h"
#include "dnTxtDlg.h"
#include "hgSelKDlg.h"
#include "ovcEntry.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs the model once without a window and stores its results in P, which is a copy, so the
// caller's project stays as it was. Tests that expect the dialog to close unchanged need this: it
// then finds results that match its own calculation.
TPrj Gespeichert(TPrj P)
{
    TtbVDim m;
    m.Lade(P);
    m.Aktiviere();
    m.HoleFuerPrj(P.Opt, P.GwL, P.BauGr, P.BrAnl);
    return P;
}

std::string Text(TtbVDimDlg& d, const char* name)
{
    // The name must be the object name of an existing entry field, since the pointer from
    // findChild is used without a check. The text comes back as shown, rounded and with decimal
    // comma, so tests compare strings.
    return d.findChild<TOvcBaseEntryField*>(QLatin1String(name))->text().toStdString();
}

// Typed as the user types: into the focused field, then Tab (the field's own exit).
void Tippe(TOvcBaseEntryField* f, const QString& text)
{
    f->setFocus();
    // Entered and Exited are emitted by hand, so the handlers run even if the window is not active
    // and gets no real focus events.
    emit f->Entered();
    f->selectAll();
    // The old text is selected and deleted first, else the new keys would be added to it. Key
    // events let the field filter each character, which setting the text directly would skip. With
    // an empty text the deletion is the whole input.
    QTest::keyClick(f, Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(f, text);
    emit f->Exited();
}

// Dialogs and messages are answered by a script instead of a user. A test queues actions with
// Form, puts replies to questions into MsgAnswers and afterwards reads what was shown from Forms,
// Messages and HelpRequests.
class TbVDimBedienung : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        // Kept for TearDown, because the separator is global and would carry over to later tests.
        // The comma is needed for expected texts such as "181,87".
        FOldSep = DecimalSeparator();
        SetDecimalSeparator(',');
        ResetIniGlobals();
        SchreibeIniVorgaben();
    }
    void TearDown() override
    {
        SetDecimalSeparator(FOldSep);
        ResetIniGlobals();
    }
    // Actions are used in the order queued, one per dialog; a running action can queue more for
    // the dialogs it is about to open. The return value closes the dialog with that result, while
    // cFormResult keeps the result the dialog has already set itself.
    void Form(std::function<int(QDialog&)> f) { FRunner.FormActions.push_back(std::move(f)); }
    // The k-value list: "Mittelsand" (row 5, 3E-4) chosen.
    void MittelsandWaehlen()
    {
        Form([](QDialog& g) {
            auto& s = static_cast<TSelKDlg&>(g);
            s.StrGrid->setCurrentCell(5, 0);
            s.TBClick(s.TBApply);
            return TScriptedDialogRunner::cFormResult;
        });
    }
    TScriptedDialogRunner FRunner;
    // The guard refers to FRunner, so FRunner has to stand before it: members are built in this
    // order and destroyed in reverse. The same goes for FPrompt.
    TDialogRunnerGuard FGuard{FRunner};
    TScriptedPrompt FPrompt;
    TPromptGuard FPromptGuard{FPrompt};
    char FOldSep = ',';
};

} // namespace

TEST_F(TbVDimBedienung, KValueListAndInfoButtons)
{
    TPrj P = Gespeichert(tbBeispiel());
    Form([this](QDialog& f) {
        auto& d = static_cast<TtbVDimDlg&>(f);
        // The list button of the permeable layer: its k, soil and origin from the catalogue.
        MittelsandWaehlen();
        d.TBkdLst->click();
        EXPECT_DOUBLE_EQ(d.M.FGwL.kd.k, 3e-4);
        EXPECT_EQ(d.M.FGwL.kd.kWk.Beschr.str(), "Mittelsand");
        EXPECT_EQ(d.M.FGwL.kd.kWk.Herk, 2);
        EXPECT_EQ(Text(d, "kdkFld"), "0,0003");
        // By Sichardt R = 3000 · s · √k, so tripling k stretches R by √3: the 105,00 of the
        // unchanged example becomes 105,00 · 1,7321 = 181,87.
        EXPECT_EQ(Text(d, "RwFld"), "181,87"); // Sichardt with the new k
        // Info texts next to the mouse.
        FRunner.Messages.clear();
        d.TBAreInfo->click();
        d.TBBrAbstInfo->click();
        EXPECT_FALSE(d.TBVakInfo->isVisible());
        EXPECT_FALSE(d.TBQSch->isVisible());
        EXPECT_TRUE(d.TBkdInfo->isEnabled());
        // The size is tested before indexing, so a missing message is reported instead of read
        // past the end. ASSERT_EQ cannot stand here: it returns void, and this lambda returns a
        // result code.
        if (FRunner.Messages.size() == 2) {
            EXPECT_EQ(FRunner.Messages[0].Text.toStdString(),
                      "Der Ersatzradius wurde mit einem Ersatzkreis berechnet.");
            EXPECT_EQ(FRunner.Messages[0].HelpCtx, 440);
            EXPECT_EQ(FRunner.Messages[1].Text.toStdString(), "Der Brunnenabstand wurde berechnet.");
        }
        else {
            ADD_FAILURE() << FRunner.Messages.size();
        }
        // The k-info dialog and the applicability of the method open as dialogs.
        d.TBkdInfo->click();
        d.TBVerfahren->click();
        return mrOk;
    });
    EXPECT_TRUE(ExecTbVDimDlg(P));
    EXPECT_DOUBLE_EQ(P.GwL.kd.k, 3e-4);
    // Forms lists the dialogs in the order opened: the window itself, the k-value list, the info
    // dialog and the method dialog. The last two ran without a queued action.
    ASSERT_EQ(FRunner.Forms.size(), 4u);
    EXPECT_EQ(FRunner.Forms[2].toStdString(), "Info...");
}

TEST_F(TbVDimBedienung, LayeredInflowKForSebAndTheLayerButton)
{
    // One layer whose inflow cannot be computed (a transition layer on top).
    TPrj P = tbBeispiel(5, 1);
    TBSchPrim& L = P.GwL.ku.BSchArr[0];
    L.k = 1e-4;
    L.m = 10;
    L.GwT = 3;
    P.GwL.ku.k = 1e-4;
    P.GwL.ku.m = 10;
    // Stored after the layer has been set, since the results have to belong to the changed values.
    P = Gespeichert(P);
    Form([this](QDialog& f) {
        auto& d = static_cast<TtbVDimDlg&>(f);
        // "k-Wert wählen" on the sEB field: the well-zone k of ku, origin 128.
        MittelsandWaehlen();
        // The popup of the kdk field offers the same text; the field id decides that the choice
        // goes to ku and not to kd.
        d.PopupKlick("k-Wert wählen", TtbFeld::kSeb);
        EXPECT_DOUBLE_EQ(d.M.FGwL.ku.kWk.k, 3e-4);
        EXPECT_EQ(d.M.FGwL.ku.kWk.Herk, 128);
        EXPECT_EQ(Text(d, "kSebFld"), "0,0003");
        // The first list button of type 5 chooses the k for the radius (kd, origin 4).
        MittelsandWaehlen();
        d.TBkuLst->click();
        EXPECT_DOUBLE_EQ(d.M.FGwL.kd.k, 3e-4);
        EXPECT_EQ(d.M.FGwL.kd.kWk.Herk, 4);
        // No layer has an inflow: the button explains the mean k.
        EXPECT_TRUE(d.TBQSch->isEnabled());
        EXPECT_EQ(d.TBQSch->toolTip().toStdString(), "Hilfe zu diesem Wert");
        FRunner.Messages.clear();
        d.TBQSch->click();
        EXPECT_EQ(FRunner.Messages.size(), 1u);
        if (!FRunner.Messages.empty()) {
            EXPECT_EQ(
                FRunner.Messages[0].Text.toStdString(),
                "Q wird mit dem Terzaghi-Mittelwert (= k-Wert für Reichweite) ermittelt, weil Q für eine "
                "der Schichten nicht berechnet werden kann.");
            EXPECT_EQ(FRunner.Messages[0].HelpCtx, 405);
            EXPECT_EQ(FRunner.Messages[0].Type, mtError);
        }
        return mrOk;
    });
    EXPECT_TRUE(ExecTbVDimDlg(P));
    // The later choice for kd has not overwritten the origin of ku, and OK has carried it into the
    // project.
    EXPECT_EQ(P.GwL.ku.kWk.Herk, 128);
}

TEST_F(TbVDimBedienung, NotesTravelWithTheRecords)
{
    // Ende is the result the window closes with, Antwort the reply to the question about changes,
    // Uebernommen whether the project should take the note. OK needs no reply, hence the 0.
    struct Fall {
        int Ende, Antwort;
        bool Uebernommen;
    } faelle[] = {{mrOk, 0, true}, {mrCancel, mrYes, true}, {mrCancel, mrNo, false}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.Ende * 10 + c.Antwort);
        TPrj P = Gespeichert(tbBeispiel());
        P.Changed = false;
        FRunner.MsgAnswers = {c.Antwort};
        Form([this, &c](QDialog& f) {
            auto& d = static_cast<TtbVDimDlg&>(f);
            // Queued from inside the running action, so it meets the notes dialog that the click
            // below opens.
            Form([](QDialog& g) {
                auto& t = static_cast<TTxtDlg&>(g);
                t.Memo->setPlainText(QStringLiteral("Brunnen 3 erst nach dem Aushub setzen"));
                return mrOk;
            });
            d.TBClick(d.TBNotizen);
            EXPECT_EQ(d.TBNotizen->property(cImageIndexProp).toInt(), NotizenImgIdx(1));
            return c.Ende;
        });
        // A note alone counts as a change: Cancel asks about it, and No leaves the project without
        // the note and the flag. Return value, Changed and the list of notes have to agree in each
        // case.
        EXPECT_EQ(ExecTbVDimDlg(P), c.Uebernommen);
        EXPECT_EQ(P.Changed, c.Uebernommen);
        EXPECT_EQ(P.Notizen.size(), c.Uebernommen ? 1u : 0u);
    }
}

TEST_F(TbVDimBedienung, EscapeLocksTheUnlockedFieldsOneByOneThenCancels)
{
    TPrj P = Gespeichert(tbBeispiel());
    // Visibility is read inside the action, while the dialog still exists. Each flag starts with
    // the opposite of the value expected below, so an action that never ran cannot pass.
    bool offen1 = false, offen2 = false, offen3 = true;
    Form([&](QDialog& f) {
        auto& d = static_cast<TtbVDimDlg&>(f);
        Tippe(d.Feld(TtbFeld::GrB)->Fld, QStringLiteral("10"));
        d.PopupKlick("Wasserandrang eingeben", TtbFeld::GrB);
        d.PopupKlick("Ersatzradius eingeben", TtbFeld::GrB);
        TOvcBaseEntryField* ErsR = d.Feld(TtbFeld::ErsR)->Fld;
        TOvcBaseEntryField* Q = d.Feld(TtbFeld::Q)->Fld;
        EXPECT_FALSE(ErsR->isReadOnly());
        EXPECT_FALSE(Q->isReadOnly());
        // Typed without an exit, so the 12 is still pending when Escape comes.
        QTest::keyClicks(ErsR, QStringLiteral("12"));
        // The first Escape locks ARe again and drops what was typed.
        QTest::keyClick(ErsR, Qt::Key_Escape);
        offen1 = d.isVisible();
        EXPECT_TRUE(ErsR->isReadOnly());
        EXPECT_FALSE(Q->isReadOnly());
        EXPECT_EQ(Text(d, "ErsRFld"), "9,17");
        EXPECT_EQ(d.M.FBauGr.ErsRArt, 1);
        // The second locks Q, the third cancels the unchanged dialog without a question.
        QTest::keyClick(&d, Qt::Key_Escape);
        offen2 = d.isVisible();
        EXPECT_TRUE(Q->isReadOnly());
        QTest::keyClick(&d, Qt::Key_Escape);
        offen3 = d.isVisible();
        // The third Escape has already closed the window, so its own result stands and no second
        // one is forced on it.
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ExecTbVDimDlg(P));
    EXPECT_TRUE(offen1);
    EXPECT_TRUE(offen2);
    EXPECT_FALSE(offen3);
    EXPECT_TRUE(FRunner.Messages.empty());
}

TEST_F(TbVDimBedienung, DeleteEmptiesTheDepthsDoubleClickCountsLockColours)
{
    TPrj P = Gespeichert(tbBeispiel());
    Form([this](QDialog& f) -> int {
        auto& d = static_cast<TtbVDimDlg&>(f);
        // Delete empties TSt at once; its exit recalculates without it.
        TOvcBaseEntryField* TSt = d.Feld(TtbFeld::TSt)->Fld;
        TSt->setFocus();
        // Only the release is sent. The line edit's own deletion works on the press and is not
        // involved, so it is the handling of the release that empties the field.
        QTest::keyRelease(TSt, Qt::Key_Delete);
        EXPECT_TRUE(istBad(d.M.FGwL.TSt));
        EXPECT_EQ(Text(d, "TStFld"), "");
        emit TSt->Exited();
        EXPECT_TRUE(istBad(d.M.FGwL.TSt));
        Tippe(TSt, QStringLiteral("10"));
        EXPECT_EQ(d.M.FGwL.TSt, 10);

        // A double click on the count searches the smallest count with a reserve.
        QLineEdit* spin = d.BrZSpin->findChild<QLineEdit*>();
        EXPECT_TRUE(spin);
        if (!spin) return mrCancel;
        // The expected count comes from the same search on a copy of the model, taken after TSt
        // was set to 10 and before the double click, so both start from the same values.
        TtbVDim erwartet = d.M;
        EXPECT_TRUE(erwartet.BerechneBrZ());
        Maus(spin, QEvent::MouseButtonDblClick, spin->rect().center(), Qt::LeftButton);
        EXPECT_EQ(d.BrZSpin->value(), erwartet.FBrAnl.BrZ);
        EXPECT_EQ(d.M.FBrAnl.BrZ, erwartet.FBrAnl.BrZ);
        EXPECT_GE(d.M.FBrAnl.hStrRes, 0);
        // Without a diameter it cannot: the message.
        Tippe(d.Feld(TtbFeld::dBr)->Fld, QString());
        FRunner.Messages.clear();
        Maus(spin, QEvent::MouseButtonDblClick, spin->rect().center(), Qt::LeftButton);
        EXPECT_EQ(FRunner.Messages.size(), 1u);
        if (!FRunner.Messages.empty()) {
            EXPECT_EQ(FRunner.Messages[0].Text.toStdString(),
                      "Berechnung nicht möglich, die Eingaben sind nicht vollständig!.");
        }

        // Enter moves on to the next field.
        TOvcBaseEntryField* GrB = d.Feld(TtbFeld::GrB)->Fld;
        GrB->setFocus();
        QTest::keyClick(GrB, Qt::Key_Return);
        // QWidget::focusWidget gives the window's own focus child even when the window is not
        // active, so the check does not depend on the window system.
        EXPECT_EQ(d.focusWidget(), d.Feld(TtbFeld::tSohle)->Fld);

        // The locked field turns cornflower blue until it is unlocked.
        TOvcBaseEntryField* GrL = d.Feld(TtbFeld::GrL)->Fld;
        GrL->setFocus();
        d.PopupKlick("Feld verriegeln", TtbFeld::GrL);
        EXPECT_TRUE(d.M.FLockFld);
        EXPECT_TRUE(GrL->styleSheet().contains(QStringLiteral("#6495ed")));
        d.PopupKlick("Feld entriegeln", TtbFeld::GrL);
        EXPECT_FALSE(d.M.FLockFld);
        EXPECT_FALSE(GrL->styleSheet().contains(QStringLiteral("#6495ed")));
        return mrCancel;
    });
    FRunner.MsgAnswers = {mrNo};
    EXPECT_FALSE(ExecTbVDimDlg(P));
}

TEST_F(TbVDimBedienung, LeavingTheCountWithNoWellsSearchesAtOnce)
{
    TPrj P = Gespeichert(tbBeispiel());
    Form([](QDialog& f) -> int {
        auto& d = static_cast<TtbVDimDlg&>(f);
        d.activateWindow();
        // This test relies on real focus changes instead of an emitted Exited, and Qt delivers
        // those only in an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        TtbVDim erwartet = d.M;
        erwartet.FBrAnl.BrZ = 0;
        EXPECT_TRUE(erwartet.BerechneBrZ());
        d.BrZSpin->setFocus();
        // Set while the box has the focus: the 0 already reaches the model, but the search waits
        // until the focus moves to GrL below.
        d.BrZSpin->setValue(0);
        EXPECT_TRUE(istBad(d.M.FBrAnl.qErf)); // no well, no capacity per well
        d.Feld(TtbFeld::GrL)->Fld->setFocus();
        EXPECT_EQ(d.BrZSpin->value(), erwartet.FBrAnl.BrZ);
        EXPECT_GT(d.M.FBrAnl.BrZ, 0);
        EXPECT_GE(d.M.FBrAnl.hStrRes, 0);
        return mrOk;
    });
    EXPECT_TRUE(ExecTbVDimDlg(P));
}

TEST_F(TbVDimBedienung, PopupOnAFieldAndOnTheForm)
{
    TPrj P = Gespeichert(tbBeispiel());
    Form([this](QDialog& f) {
        auto& d = static_cast<TtbVDimDlg&>(f);
        auto texte = [&d](QWidget* w) {
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(w, &e);
            QStringList t;
            // Earlier popups may still be children of the dialog, so the visible one is picked. It
            // is closed after reading, or the next call would list its items too.
            for (QMenu* m : d.findChildren<QMenu*>(QStringLiteral("tbPopUpMen")))
                if (m->isVisible()) {
                    for (QAction* a : m->actions())
                        t << a->text();
                    m->close();
                }
            return t;
        };
        const QStringList k = texte(d.Feld(TtbFeld::kdk)->Fld);
        EXPECT_TRUE(k.contains(QStringLiteral("k-Wert wählen")));
        EXPECT_TRUE(k.contains(QStringLiteral("Neuberechnung")));
        // F1 in the popup: the help of the highlighted item, else of the popup.
        QContextMenuEvent ce(QContextMenuEvent::Mouse, QPoint(2, 2), d.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(d.Feld(TtbFeld::kdk)->Fld, &ce);
        for (QMenu* m : d.findChildren<QMenu*>(QStringLiteral("tbPopUpMen"))) {
            if (!m->isVisible()) continue;
            for (QAction* x : m->actions())
                if (x->text() == QStringLiteral("k-Wert wählen")) m->setActiveAction(x);
            QTest::keyClick(m, Qt::Key_F1);
            m->setActiveAction(nullptr);
            QTest::keyClick(m, Qt::Key_F1);
            m->close();
        }
        // The first F1 came with the item highlighted and gave 460, the second after the highlight
        // was removed and gave 445.
        EXPECT_EQ(FRunner.HelpRequests, (std::vector<int>{460, 445}));
        const QStringList form = texte(&d);
        EXPECT_TRUE(form.contains(QStringLiteral("Neuberechnung")));
        EXPECT_TRUE(form.contains(QStringLiteral("Feld verriegeln")));
        EXPECT_FALSE(form.contains(QStringLiteral("k-Wert wählen")));
        return mrCancel;
    });
    ExecTbVDimDlg(P);
}

TEST_F(TbVDimBedienung, ToolBarMenusShowTheirItems)
{
    TPrj P = Gespeichert(tbBeispiel());
    Form([](QDialog& f) {
        auto& d = static_cast<TtbVDimDlg&>(f);
        auto shown = [](QMenu* m) {
            std::vector<std::string> t;
            for (QAction* a : m->actions()) {
                // As a menu shows it: "&&" is one "&", a single "&" marks the shortcut letter.
                QString x = a->text();
                // The pair is parked as a character that the menu texts do not use, because
                // removing single "&" first would eat both halves: "A && B" has to become "A & B".
                x.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
                x.remove(QLatin1Char('&'));
                x.replace(QStringLiteral("\x01"), QStringLiteral("&"));
                t.push_back(x.toStdString());
            }
            return t;
        };
        EXPECT_EQ(shown(d.puBearbeiten),
                  (std::vector<std::string>{"Reichweite einstellen...", "Hydrogeologie...",
                                            "Unvk. Brunnen: Forchheimer", "Unvk. Brunnen: Breitenöder",
                                            "Unvk. Brunnen: Faustformel", "Unvk. Brunnen: Eingabe",
                                            "Spundwände & Gewässer ..."}));
        EXPECT_EQ(shown(d.puBerechnen),
                  (std::vector<std::string>{
                      "Absenkung in der Entfernung x...", "Vorlaufzeit...", "zeitabhängige Reichweite...",
                      "max. Absenkung / Kapazität", "Q nach Davidenkoff", "Gesamtwassermenge...",
                      "Wassermengen: Schichten...", "Brunnenzahl aus sEB...", "Parametervariationen..."}));
        // popup returns at once, unlike exec, so the open menu can be captured and closed here.
        d.puBearbeiten->popup(d.mapToGlobal(QPoint(20, 20)));
        SaveScreenshot(d.puBearbeiten, QStringLiteral("tbVDimBearbeiten"));
        d.puBearbeiten->close();
        return mrCancel;
    });
    ExecTbVDimDlg(P);
}

// Bad input through the fields: every entry field of three types takes empty, zero, negative,
// huge and garbage text. Nothing crashes, no field shows anything but a number or nothing, no
// record holds a value that is not a number.
TEST_F(TbVDimBedienung, BadInputThroughEveryField)
{
    // The texts try different edges: 0 and 0,0000001 as divisors, -5 under roots, 1e308 close to
    // the largest double of about 1,8e308, where squaring overflows. 7 comes last, so a plain
    // value is tried before the next field's turn.
    const QString eingaben[] = {QString(),
                                QStringLiteral("0"),
                                QStringLiteral("-5"),
                                QStringLiteral("99999999"),
                                QStringLiteral("abc"),
                                QStringLiteral("1e308"),
                                QStringLiteral("0,0000001"),
                                QStringLiteral("7")};
    struct Typ {
        int GwT, BrT;
    } typen[] = {{1, 1}, {3, 1}, {4, 2}, {5, 3}};
    for (const Typ& t : typen) {
        SCOPED_TRACE(t.GwT * 10 + t.BrT);
        TPrj P = Gespeichert(tbBeispiel(t.GwT, t.BrT));
        Form([&](QDialog& f) {
            auto& d = static_cast<TtbVDimDlg&>(f);
            // Run after each input over all fields, because a bad value in one field can show up
            // in results calculated from it elsewhere.
            auto pruefe = [&d](const std::string& wo) {
                for (TtbVDimDlg::TFeld& x : d.FFelder) {
                    const QString s = x.Fld->text();
                    EXPECT_FALSE(s.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << wo;
                    EXPECT_FALSE(s.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << wo;
                    const double v = x.Wert(d.M);
                    // The record is checked apart from the text, as a field can show nothing while
                    // its record holds a NaN. Emptied fields are checked too, so an undefined
                    // value has to be a finite marker.
                    EXPECT_TRUE(std::isfinite(v)) << wo << " " << x.Fld->objectName().toStdString();
                }
                EXPECT_TRUE(std::isfinite(d.M.FVglWert));
                EXPECT_LE(d.M.FBrAnl.BrZ, cBrZMax);
            };
            for (TtbVDimDlg::TFeld& x : d.FFelder) {
                // Skips what a user could not type into. The state is asked when the field's turn
                // comes, since earlier inputs can change it.
                if (x.Ergebnis || x.Id == TtbFeld::kein || !x.Fld->isVisible() || !x.Fld->isEnabled() ||
                    x.Fld->isReadOnly())
                    continue;
                for (const QString& e : eingaben) {
                    Tippe(x.Fld, e);
                    pruefe(x.Fld->objectName().toStdString() + " <- " + e.toStdString());
                }
            }
            // The unlockable results too.
            for (TtbFeld id : {TtbFeld::ErsR, TtbFeld::Q}) {
                for (const QString& e : eingaben) {
                    // Unlocked before each text, because an input such as 0 can return the field
                    // to its computed value.
                    d.Unlock(id);
                    Tippe(d.Feld(id)->Fld, e);
                    pruefe("result <- " + e.toStdString());
                }
            }
            // The well count from 0 to its end.
            for (int n : {0, 1, 2, cBrZMax}) {
                d.BrZSpin->setValue(n);
                pruefe("BrZ");
            }
            return mrCancel;
        });
        // A large stock of replies, because the number of messages and prompts depends on the
        // inputs.
        FRunner.MsgAnswers.assign(400, mrNo);
        FPrompt.Answers.assign(400, mrNo);
        ExecTbVDimDlg(P);
        // One form means that no input opened a further dialog. The list grows over the runs, so
        // it is emptied for the next type.
        EXPECT_EQ(FRunner.Forms.size(), 1u);
        FRunner.Forms.clear();
        FRunner.Messages.clear();
    }
}
