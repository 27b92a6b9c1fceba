// The slot pre-dimensioning window and its "Absenkung in der Entfernung x": data flow, closing with
// its question, the slot length from the pit, Delete in T, the flow unit, the field lock, the
// options dialog's edge distance, screenshots.
#include "siAbsXDlg.h"
#include "siVDimDlg.h"
#include "dnQGesDlg.h"
#include "dnSelGwTDlg.h"

#include "dnNebenDlgTestHilfe.h"
#include "../siBeispiel.h"

#include "cmString.h"
#include "hgGeo.h"
#include "ovcEntry.h"
#include "tbKonst.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QToolButton>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the slot pre-dimensioning window and the dialogs opened from it, and checks the fields, the
// closing question and what reaches the project. Callbacks queued with Form are used up in the
// order the dialogs open, so the one for the main window comes first and those for its child
// dialogs follow, all before ExecSiVDimDlg is called. The window calculates on its own model M;
// the project takes the values over on OK or when the closing question is answered with Yes.
// Message boxes take their answers from FRunner.MsgAnswers, which therefore has to be filled
// beforehand.
std::string Text(QDialog& d, const char* name)
{
    return d.findChild<TOvcBaseEntryField*>(QLatin1String(name))->text().toStdString();
}

class SiVDimDlg : public TNebenDlgTest {
  protected:
    // Declared before its guard because the guard is built on it; members are destroyed in reverse
    // order, so the guard goes first and never refers to a prompt that no longer exists.
    TScriptedPrompt FPrompt;
    TPromptGuard FPromptGuard{FPrompt};
};

} // namespace

TEST_F(SiVDimDlg, UnchangedClosesSilently)
{
    for (int r : {mrOk, mrCancel}) {
        // The project goes in already calculated, so the values found on opening match those
        // stored. Otherwise mere opening could count as a change and bring up the closing
        // question.
        TPrj P = siGerechnet(siBeispiel());
        P.Opt.qStd = true;
        P.Changed = false;
        const TPrj vorher = P;
        Form([r](QDialog& f) {
            auto& d = static_cast<TSiVDimDlg&>(f);
            EXPECT_EQ(d.windowTitle().toStdString(), "Vordimensionierung Sickerschlitze");
            // 2.55e-5 · 4 slots · 20 m · 2 sides · 3600 = 14.69 m³/h; the total length below is 4
            // · 20 = 80.
            EXPECT_EQ(Text(d, "QFld"), "14,69");
            EXPECT_EQ(Text(d, "SiAbstFld"), "6,00");
            EXPECT_EQ(Text(d, "GesLenFld"), "80,00");
            EXPECT_EQ(d.unvkLab->text().toStdString(), "vollkommen");
            // isVisibleTo asks whether the field would show if the window did, so the answer comes
            // from the layout alone. Q⁺ stays hidden here; the Screenshots test makes it appear
            // with a surcharge of 10.
            EXPECT_FALSE(d.Feld("QPlusFld")->Fld->isVisibleTo(&d));
            return r;
        });
        EXPECT_FALSE(ExecSiVDimDlg(P));
        EXPECT_TRUE(FRunner.Messages.empty());
        EXPECT_FALSE(P.Changed);
        EXPECT_FALSE(MemUngleich(P.SiAnl, vorher.SiAnl));
        EXPECT_FALSE(MemUngleich(P.BauGr, vorher.BauGr));
    }
}

TEST_F(SiVDimDlg, CancelAfterAChangeAsks)
{
    // Yes keeps the change and returns true, No drops it, Cancel goes back to the window, which
    // must stay open and usable.
    struct Fall {
        int Antwort;
        bool Ergebnis;
        bool BleibtOffen;
    } faelle[] = {{mrYes, true, false}, {mrNo, false, false}, {mrCancel, false, true}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.Antwort);
        TPrj P = siGerechnet(siBeispiel());
        P.Opt.qStd = true;
        // Flow per hour and heights both differ from the stored form. That makes it visible if an
        // aborted close leaves the fields converted back to the stored units.
        P.Opt.mitNN = true;
        FRunner.MsgAnswers = {c.Antwort};
        FRunner.Messages.clear();
        // Declared outside the callback because the window is gone once Exec returns; the callback
        // copies what is to be checked later.
        bool offen = false;
        std::string q, h;
        Form([&](QDialog& f) {
            auto& d = static_cast<TSiVDimDlg&>(f);
            EXPECT_EQ(Text(d, "hTaFld"), "88,00"); // 100 − 2 − 10
            d.SiZSpin->setValue(5);
            // Closes from inside the callback instead of through its return value, so that the
            // question is asked now and the state after the answer can still be looked at.
            d.done(mrCancel);
            offen = d.isVisible();
            q = Text(d, "QFld");
            h = Text(d, "hTaFld");
            // If the window has already closed through done, cFormResult is returned in place of a
            // second close code. If it is still open, mrCancel forces it shut and the question
            // comes once more.
            return offen ? mrCancel : TScriptedDialogRunner::cFormResult;
        });
        FRunner.MsgAnswers.push_back(mrNo); // the forced close of a dialog left open
        EXPECT_EQ(ExecSiVDimDlg(P), c.Ergebnis);
        ASSERT_FALSE(FRunner.Messages.empty());
        EXPECT_EQ(FRunner.Messages[0].Text.toStdString(), cGeaendertText);
        EXPECT_EQ(offen, c.BleibtOffen);
        if (c.BleibtOffen) {
            EXPECT_EQ(q, "18,36"); // still per hour: 2.55e-5 · 5 · 20 · 2 · 3600
            EXPECT_EQ(h, "88,00"); // still a height
        }
        // Only Yes brings the 5 slots into the project; after No, and after Cancel followed by the
        // forced close, the 4 remain.
        EXPECT_EQ(P.SiAnl.SiZ, c.Ergebnis ? 5 : 4);
        EXPECT_EQ(P.SiAnl.hTa, 10); // the project keeps depths
    }
}

TEST_F(SiVDimDlg, SlotLengthFromThePitAndDeleteInT)
{
    TPrj P = siGerechnet(siBeispiel());
    // Without a slot length the window falls back on the pit length. The depth of 8 in place of 10
    // makes the slots incomplete, which brings the Chapman caption and the t₀ field into play.
    P.SiAnl.SiLen = cUndef;
    P.SiAnl.hTa = 8;
    P.SiAnl.SiZ = 1;
    Form([](QDialog& f) {
        auto& d = static_cast<TSiVDimDlg&>(f);
        EXPECT_EQ(Text(d, "SiLenFld"), "30,00"); // the pit length
        EXPECT_EQ(d.unvkLab->text().toStdString(), "unvollkommen");
        EXPECT_EQ(d.Feld("QFld")->Lab->text().toStdString(), "Q  Gesamt (Chapman)");
        EXPECT_EQ(d.t0Sym->text().toStdString(), "t₀");
        EXPECT_FALSE(Text(d, "t0Fld").empty());
        // Delete in T empties it; leaving the field empties every T-dependent result.
        TOvcBaseEntryField* t = d.Feld(TSiFeld::TSt)->Fld;
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Delete);
        EXPECT_TRUE(t->text().trimmed().isEmpty());
        // The key press only empties the text. The exit signal is what carries the empty value
        // into the model and recalculates, so it has to be sent before the results are checked.
        emit t->Exited();
        EXPECT_TRUE(istBad(d.M.FGwL.TSt));
        for (const char* n :
             {"t0Fld", "SiStrFld", "qProMFld", "QFld", "hStrVhdFld", "hStrErfFld", "hSichFld"})
            EXPECT_TRUE(Text(d, n).empty()) << n;
        // Counter-check: the range does not depend on T and must survive, so the results are
        // emptied selectively and not all at once.
        EXPECT_FALSE(Text(d, "RwFld").empty());
        return mrCancel;
    });
    // The window closes with Cancel after a change, so it asks; No drops the change and gives
    // false.
    FRunner.MsgAnswers = {mrNo};
    EXPECT_FALSE(ExecSiVDimDlg(P));
}

TEST_F(SiVDimDlg, LargeFlowSwitchesToPerSecondAndTheLockKeepsTheFocus)
{
    TPrj P = siGerechnet(siBeispiel());
    P.Opt.qStd = true;
    Form([](QDialog& f) {
        auto& d = static_cast<TSiVDimDlg&>(f);
        EXPECT_EQ(d.Feld("QFld")->Einh->text().toStdString(), "m³/h");
        d.SiZSpin->setValue(999);
        // 458.541 m³/s would be about 1.65 million m³/h. At that size the window goes over to m³/s
        // by itself, changing the flag in its own model and the unit label together.
        Eingabe(d.Feld(TSiFeld::SiLen)->Fld, QStringLiteral("9000"));
        EXPECT_FALSE(d.M.FOpt.qStd);
        EXPECT_EQ(d.Feld("QFld")->Einh->text().toStdString(), "m³/s");
        EXPECT_EQ(Text(d, "QFld"), "458,541000"); // 2.55e-5 · 999 · 9000 · 2
        // Enter moves on like Tab.
        d.Feld(TSiFeld::GrL)->Fld->setFocus();
        QTest::keyClick(d.Feld(TSiFeld::GrL)->Fld, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.Feld(TSiFeld::GrB)->Fld);
        // The field lock: a changed field keeps the focus.
        d.M.FLockFld = true;
        TOvcBaseEntryField* b = d.Feld(TSiFeld::BrS)->Fld;
        Eingabe(b, QStringLiteral("0,6"));
        // Leaving the field normally first shows that the focus can move to another field; only
        // then is the locked case tried.
        d.Feld(TSiFeld::SiLen)->Fld->setFocus();
        EXPECT_EQ(d.focusWidget(), d.Feld(TSiFeld::SiLen)->Fld);
        // The lock looks at the modified mark, so the mark is set by hand before the exit signal.
        // With it the focus jumps from the slot length back to this field.
        b->SetModified(true);
        emit b->Exited();
        EXPECT_EQ(d.focusWidget(), b);
        return mrCancel;
    });
    FRunner.MsgAnswers = {mrNo};
    EXPECT_FALSE(ExecSiVDimDlg(P));
}

TEST_F(SiVDimDlg, OptionsDialogChangeIsAlwaysKept)
{
    // One slot: the spacing stays undefined, so only the edge distance changes.
    TPrj P = siGerechnet(siBeispiel());
    P.SiAnl.SiZ = 1;
    // Calculated again after the change to one slot, so the stored results fit it and the edge
    // distance is the only thing left that can make the result true.
    P = siGerechnet(P);
    Form([](QDialog& f) {
        auto& d = static_cast<TSiVDimDlg&>(f);
        // Opens the options dialog inside this callback and returns only when it is closed; it
        // uses up the callback queued next.
        d.TBSiKonst->trigger();
        return mrOk;
    });
    Form([](QDialog& f) {
        auto& k = static_cast<TsiKonstDlg&>(f);
        k.RandAbstFld->SetAsExtended(2.5);
        // Setting the value from code is not typing, so the field has to be marked as changed for
        // the dialog to take it over.
        k.RandAbstFld->SetModified(true);
        return mrOk;
    });
    EXPECT_TRUE(ExecSiVDimDlg(P));
    EXPECT_EQ(P.SiAnl.RandAbst, 2.5);
    EXPECT_TRUE(P.Changed);
}

TEST_F(SiVDimDlg, DrawdownAtDistanceX)
{
    TPrj P = siGerechnet(siBeispiel());
    P.BauGr.xEntf = 50;
    P = siGerechnet(P);
    // OK with the same x gives false.
    Form([](QDialog& f) {
        auto& a = static_cast<TAbsXSiDlg&>(f);
        EXPECT_EQ(a.windowTitle().toStdString(), "Absenkung in der Entfernung x");
        EXPECT_EQ(a.xAbsLab->text().toStdString(), "Erzielte Absenkung");
        EXPECT_EQ(a.xAbsFld->text().toStdString(), "1,37");
        return mrOk;
    });
    TBauGr b = P.BauGr;
    // The squared height falls off linearly up to R = 100: 10 - sqrt(100 - (1 - 50/100) · 51) =
    // 1.36866, with 51 = 10² - 7². The full precision is needed: a rounded value would differ from
    // the calculated one and turn the false below into true.
    b.xAbs = 1.3686617491839659;
    EXPECT_FALSE(ExecAbsXSiDlg(b, P.GwL, P.SiAnl, false, false));
    // A new x beyond R: 0; Cancel leaves the pit alone.
    Form([](QDialog& f) {
        auto& a = static_cast<TAbsXSiDlg&>(f);
        Eingabe(a.AbstFld, QStringLiteral("150"));
        EXPECT_EQ(a.xAbsFld->text().toStdString(), "0,00");
        return mrCancel;
    });
    EXPECT_FALSE(ExecAbsXSiDlg(b, P.GwL, P.SiAnl, false, false));
    EXPECT_EQ(b.xEntf, 50);
    // From the slot dialog's menu, confirmed with a new x: the pit gets x and the result.
    Form([](QDialog& f) {
        auto& d = static_cast<TSiVDimDlg&>(f);
        EXPECT_TRUE(d.miAbsX->isEnabled());
        d.miAbsX->trigger();
        return mrOk;
    });
    Form([](QDialog& f) {
        auto& a = static_cast<TAbsXSiDlg&>(f);
        // An empty x must clear the result as well, or an old drawdown would stand next to no
        // distance.
        Eingabe(a.AbstFld, QString());
        EXPECT_TRUE(a.xAbsFld->text().trimmed().isEmpty());
        // Typed and confirmed without leaving the field: taken as if left.
        Tippe(a.AbstFld, QStringLiteral("25"));
        return mrOk;
    });
    EXPECT_TRUE(ExecSiVDimDlg(P));
    EXPECT_EQ(P.BauGr.xEntf, 25);
    // The same curve at x = 25: 1 - 25/100 = 0.75, so 10 - sqrt(61.75) = 2.14.
    EXPECT_NEAR(P.BauGr.xAbs, 10 - std::sqrt(100 - 0.75 * 51), 1e-12);
}

TEST_F(SiVDimDlg, Screenshots)
{
    for (int GwT : {1, 2}) {
        TPrj P = siGerechnet(siBeispiel(GwT));
        // The depth of 8 brings up the t₀ or tₑ row and the surcharge of 10 the Q⁺ row, so the
        // pictures show the layout with its optional rows. The project is calculated again after
        // both, which is why Cancel closes without a question.
        P.SiAnl.hTa = 8;
        P.BauGr.zuUnvk = 10;
        P = siGerechnet(P);
        Form([GwT](QDialog& f) {
            auto& d = static_cast<TSiVDimDlg&>(f);
            EXPECT_EQ(d.Feld(TSiFeld::kum)->Fld->isVisibleTo(&d), GwT == 2);
            EXPECT_EQ(d.Feld("mEffFld")->Fld->isVisibleTo(&d), GwT == 2);
            EXPECT_TRUE(d.Feld("QPlusFld")->Fld->isVisibleTo(&d));
            EXPECT_EQ(d.t0Sym->text().toStdString(), GwT == 1 ? "t₀" : "tₑ");
            SaveScreenshot(&d, QStringLiteral("siVDim%1").arg(GwT));
            return mrCancel;
        });
        EXPECT_FALSE(ExecSiVDimDlg(P));
    }
}

TEST_F(SiVDimDlg, TypeSwitchAndTotalVolume)
{
    // Complete slots, confined, the bottom below the cover: the switch to the transition type.
    TPrj P = siBeispiel(2);
    P.BauGr.tSohle = 4;
    P = siGerechnet(P);
    FPrompt.Answers = {mrNo};
    Form([](QDialog& f) {
        auto& d = static_cast<TSiVDimDlg&>(f);
        EXPECT_TRUE(d.TBGwTWechsel->isVisibleTo(&d));
        // The click returns only after the type dialog has closed, so the new type can be checked
        // in the next line. That dialog takes the second callback, the total volume opened further
        // down the third.
        d.TBGwTWechsel->click();
        EXPECT_EQ(d.M.FGwL.GwT, 3);
        EXPECT_TRUE(d.miQGes->isEnabled());
        d.miQGes->trigger();
        return mrOk;
    });
    Form([](QDialog& f) {
        auto& w = static_cast<TselGwTDlg&>(f);
        w.NewGwTChk->setChecked(true);
        return mrOk;
    });
    Form([](QDialog& f) {
        auto& q = static_cast<TQGesDlg&>(f);
        // The field is filled from code, so the mark and the exit signal have to follow in this
        // order: the mark makes the value count as entered, the exit calculates the total from it.
        q.tQGesFld->SetAsExtended(30);
        q.tQGesFld->SetModified(true);
        emit q.tQGesFld->Exited();
        return mrOk;
    });
    EXPECT_TRUE(ExecSiVDimDlg(P));
    EXPECT_EQ(P.GwL.GwT, 3);
    EXPECT_EQ(P.BauGr.tQGes, 30);
    EXPECT_TRUE(notBad(P.BauGr.QGesamt));
}

TEST_F(SiVDimDlg, BadInputThroughTheFieldsShowsNoNaN)
{
    // Empty, 0, negative and huge values typed into every entry field of both layouts: the
    // messages of the depth check may come, the window shows no NaN or infinity and stays usable.
    for (int GwT : {1, 2}) {
        for (const char* wert : {"", "0", "-5", "9999,99"}) {
            TPrj P = siGerechnet(siBeispiel(GwT));
            P.SiAnl.hTa = 8;
            P.BauGr.RwArt = 1;
            // One bad value can bring up a message at many fields, and each message needs an
            // answer. assign replaces the whole list, so nothing is left over from the round
            // before.
            FRunner.MsgAnswers.assign(40, mrOk);
            Form([wert](QDialog& f) {
                auto& d = static_cast<TSiVDimDlg&>(f);
                for (auto& x : d.FFelder) {
                    // Result fields, hidden fields and disabled fields are passed over, as a user
                    // could not type there. Visibility is asked anew at each step, because an
                    // earlier entry can change the layout.
                    if (x.Ergebnis || !x.Fld->isVisibleTo(&d) || !x.Fld->isEnabled()) continue;
                    Eingabe(x.Fld, QString::fromUtf8(wert));
                    // All fields are checked after each single entry, since a bad value shows up
                    // mostly in results elsewhere. Earlier bad entries stay in place, so the
                    // combinations grow harder from field to field.
                    for (auto& y : d.FFelder)
                        EXPECT_FALSE(KeineZahl(y.Fld)) << y.Fld->objectName().toStdString() << " " << wert;
                }
                d.SiZSpin->setValue(999);
                for (auto& y : d.FFelder)
                    EXPECT_FALSE(KeineZahl(y.Fld)) << y.Fld->objectName().toStdString();
                return mrCancel;
            });
            FRunner.MsgAnswers.push_back(mrNo);
            EXPECT_FALSE(ExecSiVDimDlg(P));
        }
    }
}

TEST_F(SiVDimDlg, OkTakesAValueStillBeingTyped)
{
    TPrj P = siGerechnet(siBeispiel());
    Form([](QDialog& f) {
        auto& d = static_cast<TSiVDimDlg&>(f);
        // Types without leaving the field, so no exit has passed the 30 on; OK has to do that and
        // recalculate before it stores anything.
        Tippe(d.Feld(TSiFeld::SiLen)->Fld, QStringLiteral("30"));
        return mrOk;
    });
    EXPECT_TRUE(ExecSiVDimDlg(P));
    EXPECT_EQ(P.SiAnl.SiLen, 30);
    EXPECT_NEAR(P.SiAnl.Q, 2.55e-5 * 4 * 30 * 2, 1e-13); // the inflow of the new length
}

TEST_F(SiVDimDlg, RTButtonWithoutCorrectionShowsTheText)
{
    // Incomplete slots, R 100 over T 50: R/T = 2; without TKorr the button explains.
    TPrj P = siBeispiel();
    // The depth of 8 stays far above T = 50, so the slots are incomplete and the Chapman formula
    // with its R/T limit applies.
    P.GwL.TSt = 50;
    P.SiAnl.hTa = 8;
    P.SiAnl.TKorr = false;
    P = siGerechnet(P);
    Form([](QDialog& f) {
        auto& d = static_cast<TSiVDimDlg&>(f);
        EXPECT_TRUE(d.TBR_T->isVisibleTo(&d));
        d.TBR_T->click();
        return mrCancel;
    });
    EXPECT_FALSE(ExecSiVDimDlg(P));
    // The button changes nothing here, so Cancel asks no closing question and the first message is
    // the explanation itself. T staying at 50 confirms that no correction was made.
    ASSERT_FALSE(FRunner.Messages.empty());
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(),
              "Es ist R/T = 2.\r\nDie Formel von Chapman setzt R/T > 3 voraus.");
    EXPECT_EQ(P.GwL.TSt, 50);
}
