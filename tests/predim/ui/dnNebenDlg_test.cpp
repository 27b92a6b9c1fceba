// The shared side-calculation forms through the dialog runner: "Wählen...", "Gesamtwassermenge",
// "Absenkung in der Entfernung x", "zeitabhängige Reichweite" and "Vorlaufzeit": what they show,
// what their field exits do, what OK and Cancel hand back, bad input.
#include "dnAbsXDlg.h"
#include "dnQGesDlg.h"
#include "dnRwTDlg.h"
#include "dnSelGwTDlg.h"
#include "dnVorlZDlg.h"

#include "../../app/ui/dnDlgTestHilfe.h"
#include "dnNebenDlgTestHilfe.h"

#include "../tbBeispiel.h"

#include "hgTools.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

#include <gtest/gtest.h>

// Drives the shared side-calculation dialogs as a user would and checks what they show and what
// they hand back. A test queues a callback with Form, then calls the dialog's Exec function; the
// runner passes the open dialog to the callback, and the mrOk or mrCancel it returns closes the
// dialog. Display texts are therefore checked inside the callback, while the bool result and the
// records passed by reference are checked after Exec returns. The queue has to be filled before
// Exec. Later steps of a test often reuse the values an earlier OK wrote back, so their order
// matters.
class DnNebenDlg : public TNebenDlgTest {};

TEST_F(DnNebenDlg, SelGwTOffersTheOtherType)
{
    // Aktiv is the expected state of the box, Haken tells the callback whether to tick it,
    // Ergebnis is the return value after OK. Rows two to four cover both directions: type 2 with
    // the pit bottom at 6 below the horizon at 5 is offered the transition type, type 3 with the
    // bottom at 3 is offered the confined type.
    struct {
        int GwT;
        double tSohle, kum;
        const char* Info;
        const char* Neu;
        bool Aktiv, Haken, Ergebnis;
    } cases[] = {
        // Above the horizon type 2 cannot be switched: the box stays unticked, the result false.
        {2, 3, 5, "Die Baugrube reicht nicht in den durchlässigen Horizont.", "Übergang: gesp-frei", false,
         true, false},
        {2, 6, 5, "Die Baugrube reicht in den durchlässigen Horizont.", "Übergang: gesp-frei", true, true,
         true},
        {3, 3, 5, "Die Baugrube reicht nicht in den durchlässigen Horizont.", "gespannt", true, true, true},
        {3, 3, 5, "Die Baugrube reicht nicht in den durchlässigen Horizont.", "gespannt", true, false, false},
    };
    // Counts the dialogs across the rows, so that the screenshot comes from the second row, the
    // first one in which the box is enabled and ticked.
    int n = 0;
    for (const auto& c : cases) {
        Form([&c, &n](QDialog& f) {
            auto& d = static_cast<TselGwTDlg&>(f);
            EXPECT_EQ(d.windowTitle().toStdString(), "Wählen...");
            EXPECT_EQ(d.OldGwTLab->text().toStdString(), GwTNameOf(c.GwT));
            EXPECT_EQ(d.InfoLab->text().toStdString(), c.Info);
            EXPECT_EQ(d.NewGwTChk->text().toStdString(), c.Neu);
            EXPECT_EQ(d.NewGwTChk->isEnabled(), c.Aktiv);
            // Qt's setChecked also ticks a disabled box, so without the isEnabled test the first
            // row would tick a box the user cannot reach, and its expected result of false would
            // no longer describe real use.
            if (c.Haken && d.NewGwTChk->isEnabled()) d.NewGwTChk->setChecked(true);
            if (n++ == 1) SaveScreenshot(&d, QStringLiteral("selGwT"));
            return mrOk;
        });
        // The callback holds c and n by reference, which works because the dialog runs to its end
        // inside this call, before the loop moves on. True needs both the tick and OK: the last
        // row confirms without a tick and gets false.
        EXPECT_EQ(ExecSelGwTDlg(c.GwT, c.tSohle, c.kum), c.Ergebnis);
    }
    // Ticked but cancelled: false.
    Form([](QDialog& f) {
        static_cast<TselGwTDlg&>(f).NewGwTChk->setChecked(true);
        return mrCancel;
    });
    EXPECT_FALSE(ExecSelGwTDlg(3, 3, 5));
}

TEST_F(DnNebenDlg, QGesVolumesAndWhatOkWritesBack)
{
    // 36 m³/h, 24 h, 30 days: 864 m³ a day, 25920 m³ in all (grouped by thousands).
    double h = 8, t = 30, ges = cUndef;
    // The hours go in as 8 but show as 24,0 in a disabled field: with installation type 1 the pump
    // runs all day, and the typed hours of another type don't count.
    Form([](QDialog& f) {
        auto& d = static_cast<TQGesDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Gesamtwassermenge");
        EXPECT_EQ(Txt(d.QProStdFld), "36,00");
        EXPECT_EQ(Txt(d.tBetriebFld), "24,0");
        EXPECT_FALSE(d.tBetriebFld->isEnabled());
        EXPECT_EQ(Txt(d.tQGesFld), "30,0000");
        EXPECT_EQ(Txt(d.QProTagFld), "864");
        EXPECT_EQ(Txt(d.QGesFld), "25.920");
        EXPECT_EQ(d.QLab2->text().toStdString(), "Q⁺");
        SaveScreenshot(&d, QStringLiteral("QGes"));
        return mrOk;
    });
    // True because the hours changed from 8 to 24 and the total from undefined to 25920. The first
    // flag says the flow is already per hour; with the second one set the label reads Q⁺.
    EXPECT_TRUE(ExecQGesDlg(36, h, t, ges, true, true, 1));
    EXPECT_DOUBLE_EQ(h, 24);
    EXPECT_DOUBLE_EQ(t, 30);
    EXPECT_DOUBLE_EQ(ges, 25920);
    // The same again: nothing changed, false. A flow in m³/s of 0.01 is 36 m³/h.
    Form([](QDialog& f) {
        EXPECT_EQ(Txt(static_cast<TQGesDlg&>(f).QProStdFld), "36,00");
        return mrOk;
    });
    // False depends on the call before: h, t and ges still hold 24, 30 and 25920, and 0.01 · 3600
    // gives the same 36 m³/h, so the dialog arrives at exactly the values it was given.
    EXPECT_FALSE(ExecQGesDlg(0.01, h, t, ges, false, false, 1));
    // A large total shows in full, grouped.
    Form([](QDialog& f) {
        auto& d = static_cast<TQGesDlg&>(f);
        // 158000 m³/h · 24 h · 900 days = 3,412,800,000 m³, more than a signed 32-bit integer can
        // hold. The test would fail if the display went through such a type.
        Eingabe(d.tQGesFld, QStringLiteral("900"));
        EXPECT_EQ(Txt(d.QGesFld), "3.412.800.000");
        return mrCancel;
    });
    EXPECT_FALSE(ExecQGesDlg(158000, h, t, ges, true, false, 1));
    // The 900 days typed above were cancelled, so the 30 days of the first OK must still stand;
    // the next step starts from them.
    EXPECT_DOUBLE_EQ(t, 30);
    // 0 days empties the time and the total; OK writes the empty values.
    Form([](QDialog& f) {
        auto& d = static_cast<TQGesDlg&>(f);
        Eingabe(d.tQGesFld, QStringLiteral("0"));
        EXPECT_EQ(Txt(d.tQGesFld), "");
        EXPECT_EQ(Txt(d.QGesFld), "");
        EXPECT_EQ(Txt(d.QProTagFld), "");
        return mrOk;
    });
    // Emptying is a change too: time and total go from 30 and 25920 to undefined, so OK reports
    // true and the caller must be ready for undefined values afterwards.
    EXPECT_TRUE(ExecQGesDlg(36, h, t, ges, true, true, 1));
    EXPECT_TRUE(istBad(t));
    EXPECT_TRUE(istBad(ges));
    // Installation type 7: the hours are typed; typing and OK at once computes the value shown.
    h = 10;
    // The time has to be set again, since the OK before left it undefined. With 10 hours the day's
    // volume is 10 · 10 = 100 m³.
    t = 2;
    Form([](QDialog& f) {
        auto& d = static_cast<TQGesDlg&>(f);
        EXPECT_TRUE(d.tBetriebFld->isEnabled());
        EXPECT_EQ(Txt(d.QProTagFld), "100");
        // Tippe leaves the cursor in the field, so no field exit has recalculated yet when OK
        // comes. The dialog has to take the 8 hours itself: 10 m³/h · 8 h · 2 days = 160 m³; with
        // the old 10 hours it would be 200.
        Tippe(d.tBetriebFld, QStringLiteral("8"));
        return mrOk;
    });
    EXPECT_TRUE(ExecQGesDlg(10, h, t, ges, true, false, 7));
    EXPECT_DOUBLE_EQ(h, 8);
    EXPECT_DOUBLE_EQ(ges, 160);
}

TEST_F(DnNebenDlg, QGesBadInput)
{
    // Each bad flow meets each bad number of days, since a product can go wrong through either
    // factor. The huge flow checks that formatting a very large number does not end in infinity.
    for (double q : {0.0, -1.0, cUndef, 1e300}) {
        for (const char* tage : {"", "0", "-5", "999"}) {
            // The total of 7 fits none of the flows with 24 hours and 3 days, so a total written
            // back despite Cancel would show up below.
            double h = 24, t = 3, ges = 7;
            Form([tage](QDialog& f) {
                auto& d = static_cast<TQGesDlg&>(f);
                Eingabe(d.tQGesFld, QString::fromUtf8(tage));
                for (auto* fld : {d.QProStdFld, d.QProTagFld, d.QGesFld})
                    EXPECT_FALSE(KeineZahl(fld));
                return mrCancel;
            });
            EXPECT_FALSE(ExecQGesDlg(q, h, t, ges, true, true, 1));
            EXPECT_DOUBLE_EQ(t, 3);
            EXPECT_DOUBLE_EQ(ges, 7);
        }
    }
}

TEST_F(DnNebenDlg, AbsXComputesChecksAndHandsBack)
{
    TPrj P = tbAbsXBeispiel();
    // Copied before the first dialog, so that the whole pit record can be compared after Cancel
    // and not just the fields the dialog is expected to touch.
    const TBauGr vorher = P.BauGr;
    Form([](QDialog& f) {
        auto& d = static_cast<TAbsXDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Absenkung in der Entfernung x");
        EXPECT_EQ(d.xAbsLab->text().toStdString(), "Erzielte Absenkung");
        EXPECT_EQ(Txt(d.QAbsXFld), "0,010000");
        EXPECT_EQ(d.qLab->text().toStdString(), "m³/s");
        EXPECT_TRUE(d.mitQSternChk->isEnabled());
        EXPECT_TRUE(d.RandBed1RB->isChecked());
        // With the first boundary condition the curve starts from the drawdown of 3 at ARe = 10,
        // where the water stands at 7. At x = 20 the squared height is 49 + 0.01 / (π · 1e-4) ·
        // ln(20/10) = 71.06, the height 8.43 and the drawdown 10 - 8.43 = 1.57. At x = 10 the
        // logarithm is 0 and the full 3,00 remains.
        Eingabe(d.xEntfFld, QStringLiteral("20"));
        EXPECT_EQ(Txt(d.xAbsFld), "1,57");
        SaveScreenshot(&d, QStringLiteral("AbsX"));
        // x equal to ARe is accepted; 0,001 less gives the message next to the result.
        Eingabe(d.xEntfFld, QStringLiteral("10"));
        EXPECT_EQ(Txt(d.xAbsFld), "3,00");
        return mrCancel;
    });
    EXPECT_FALSE(ExecAbsXDlg(P.BauGr, P.GwL, P.BrAnl, false, false, 1));
    EXPECT_FALSE(MemUngleich(P.BauGr, vorher));
    // Has to stand before the second dialog, which raises a message on purpose: an empty list here
    // proves that x equal to ARe passed without one.
    EXPECT_TRUE(FRunner.Messages.empty());

    Form([](QDialog& f) {
        auto& d = static_cast<TAbsXDlg&>(f);
        Eingabe(d.xEntfFld, QStringLiteral("9,999"));
        EXPECT_EQ(Txt(d.xAbsFld), "");
        // A valid x again, because the refused 9,999 left the result empty and the steps below end
        // in an OK that must store a result.
        Eingabe(d.xEntfFld, QStringLiteral("20"));
        d.mitQSternChk->click(); // Q* = Q⁺ here (no incomplete-well surcharge)
        EXPECT_EQ(Txt(d.QAbsXFld), "0,011000");
        // A click on the unit label switches the display from m³/s to m³/h: 0.011 · 3600 = 39.6.
        // The stored result below still comes from 0.011 m³/s, so the switch must not change the
        // calculation.
        QTest::mouseClick(d.qLab, Qt::LeftButton);
        EXPECT_EQ(Txt(d.QAbsXFld), "39,60");
        d.RandBed2RB->click();
        return mrOk;
    });
    EXPECT_TRUE(ExecAbsXDlg(P.BauGr, P.GwL, P.BrAnl, false, false, 1));
    // ASSERT instead of EXPECT, since the next lines read element 0 and must not run on an empty
    // list.
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(), "x muss ≥ 10,000 sein!");
    EXPECT_TRUE(FRunner.Messages[0].Pos.has_value());
    EXPECT_DOUBLE_EQ(P.BauGr.xEntf, 20);
    // The box and the record field run opposite ways: ticking the box for Q* clears xAbsMitQ.
    EXPECT_FALSE(P.BauGr.xAbsMitQ);
    EXPECT_EQ(P.BauGr.RandBed, RB_R_0);
    // R / H: s(x) = H - sqrt(Q/(pi k) ln(x/R) + H²) with Q⁺ 0.011, R 105, H 10:
    // 35.014087 * ln(20/105) = -58.062386, + 100 -> sqrt 6.476 -> 3.5238.
    EXPECT_NEAR(P.BauGr.xAbs, 10 - std::sqrt(0.011 / (M_PI * 1e-4) * std::log(20.0 / 105) + 100), 1e-12);
    // OK without a change: false.
    Form([](QDialog&) { return mrOk; });
    // The record now holds x, boundary condition, flow choice and result of the OK before. Opening
    // it again must reproduce all of them, or this would report a change nobody made.
    EXPECT_FALSE(ExecAbsXDlg(P.BauGr, P.GwL, P.BrAnl, false, false, 1));
}

TEST_F(DnNebenDlg, AbsXConfinedHeightsAndTypes)
{
    // Type 4 disables both boundary conditions; the caption speaks of relief.
    TPrj P = tbAbsXBeispiel(4);
    Form([](QDialog& f) {
        auto& d = static_cast<TAbsXDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Entspannung in der Entfernung x");
        EXPECT_EQ(d.xAbsLab->text().toStdString(), "Entspannungstiefe");
        EXPECT_FALSE(d.RandBed1RB->isEnabled());
        EXPECT_FALSE(d.RandBed2RB->isEnabled());
        return mrCancel;
    });
    EXPECT_FALSE(ExecAbsXDlg(P.BauGr, P.GwL, P.BrAnl, false, false, 1));
    // Heights: the records come back identical but for the result, a level.
    TPrj H = tbAbsXBeispiel();
    bool nn = false;
    BrAnlZuNN(H.GwL, H.BauGr, H.BrAnl, nn);
    // Taken after the conversion to heights, because the dialog gets heights and has to return
    // heights. A copy made earlier would differ in the converted values even if the dialog left
    // everything alone.
    const TPrj vorher = H;
    Form([](QDialog& f) {
        auto& d = static_cast<TAbsXDlg&>(f);
        EXPECT_EQ(d.xAbsLab->text().toStdString(), "Wasserstand (NN)");
        Eingabe(d.xEntfFld, QStringLiteral("20"));
        // The same case as in depths: the water level at 98 less the drawdown of 1.57 gives 96,43.
        EXPECT_EQ(Txt(d.xAbsFld), "96,43");
        return mrOk;
    });
    EXPECT_TRUE(ExecAbsXDlg(H.BauGr, H.GwL, H.BrAnl, true, false, 1));
    EXPECT_FALSE(MemUngleich(H.GwL, vorher.GwL));
    EXPECT_FALSE(MemUngleich(H.BrAnl, vorher.BrAnl));
    // The expected record is the old one plus the two fields the dialog may write. The result is
    // copied from the dialog's own output, so this comparison only proves that nothing else moved;
    // its value is checked on its own below.
    TBauGr b = vorher.BauGr;
    b.xEntf = 20;
    b.xAbs = H.BauGr.xAbs;
    EXPECT_FALSE(MemUngleich(H.BauGr, b));
    EXPECT_NEAR(H.BauGr.xAbs, 98 - 1.5700794775238, 1e-9);
}

TEST_F(DnNebenDlg, AbsXBadInput)
{
    for (int GwT : {1, 2, 3, 4, 5}) {
        for (const char* x : {"", "0", "-5", "9999", "0,001"}) {
            TPrj P = tbAbsXBeispiel(GwT);
            const TBauGr vorher = P.BauGr;
            Form([x](QDialog& f) {
                auto& d = static_cast<TAbsXDlg&>(f);
                Eingabe(d.xEntfFld, QString::fromUtf8(x));
                EXPECT_FALSE(KeineZahl(d.xAbsFld));
                return mrCancel;
            });
            // An x below ARe brings up the message box, which needs an answer to go on. Inputs
            // that raise no message may leave theirs unused; that does no harm, as every queued
            // answer is the same.
            FRunner.MsgAnswers.push_back(mrOk);
            EXPECT_FALSE(ExecAbsXDlg(P.BauGr, P.GwL, P.BrAnl, false, false, 1));
            EXPECT_FALSE(MemUngleich(P.BauGr, vorher));
        }
    }
}

namespace {

TRwTRec RwTRec()
{
    // tRwT stays unset, so the dialog opens without a time and without results. Q and QPlus
    // differ, which lets a mix-up of the two be noticed.
    TRwTRec r;
    r.Q = 0.01;
    r.QPlus = 0.012;
    r.RwTMitQ = true;
    r.p = 0.2;
    r.mEff = 10;
    r.sRest = 1;
    r.qRest = 35;
    return r;
}

} // namespace

TEST_F(DnNebenDlg, RwTTimesResultsAndRecord)
{
    // qR = 2 sqrt(86400 k m t ln(100/q) / S): k 1e-4, m 10, t 1.5 d, q 35 %, S 0.2 -> 52.16 m.
    TRwTRec rec = RwTRec();
    const TRwTRec vorher = rec;
    Form([](QDialog& f) {
        auto& d = static_cast<TRwTDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "zeitabhängige Reichweite");
        EXPECT_EQ(Txt(d.tLaufTageFld), "");
        EXPECT_EQ(Txt(d.RwTqRFld), "");
        EXPECT_FALSE(d.mitQPlusChk->isChecked());
        EXPECT_EQ(d.QPlusLab->text().toStdString(), "Q");
        // Hours and days are two views of one time, and leaving either field refills the other: 36
        // / 24 = 1.5 days. The radius follows as 2 · sqrt(129.6 · ln(100/35) / 0.2) = 52.16.
        Eingabe(d.tLaufStdFld, QStringLiteral("36"));
        EXPECT_EQ(Txt(d.tLaufTageFld), "1,5000");
        EXPECT_EQ(Txt(d.RwTqRFld), "52,16");
        EXPECT_FALSE(Txt(d.RwTsRFld).empty());
        Eingabe(d.RestAbsFld, QStringLiteral("0"));
        EXPECT_EQ(Txt(d.RestAbsFld), "1,00");
        // A remaining inflow of 0 cannot be used, as ln(100/q) has no value there. The field goes
        // back to 35,00 instead of going empty, and the remaining drawdown above likewise to 1,00.
        Eingabe(d.RestZuflFld, QStringLiteral("0"));
        EXPECT_EQ(Txt(d.RestZuflFld), "35,00");
        SaveScreenshot(&d, QStringLiteral("RwT"));
        return mrCancel;
    });
    EXPECT_FALSE(ExecRwTDlg(rec, false, 1e-4, 1, 1));
    EXPECT_FALSE(MemUngleich(rec, vorher));
    // OK without a change: false; with 36 hours the record takes the time and the radii.
    Form([](QDialog&) { return mrOk; });
    EXPECT_FALSE(ExecRwTDlg(rec, false, 1e-4, 1, 1));
    Form([](QDialog& f) {
        auto& d = static_cast<TRwTDlg&>(f);
        Eingabe(d.tLaufStdFld, QStringLiteral("36"));
        d.mitQPlusChk->click();
        EXPECT_EQ(d.QPlusLab->text().toStdString(), "Q⁺");
        return mrOk;
    });
    EXPECT_TRUE(ExecRwTDlg(rec, false, 1e-4, 1, 1));
    EXPECT_DOUBLE_EQ(rec.tRwT, 1.5);
    // The same radius as with Q, although Q⁺ was chosen: the formula for RwTqR contains no flow.
    // Only RwTMitQ shows the choice, and it is false when the box is ticked.
    EXPECT_NEAR(rec.RwTqR, 52.164537251859, 1e-9);
    EXPECT_FALSE(rec.RwTMitQ);
    // 0 days empties both times and both results.
    Form([](QDialog& f) {
        auto& d = static_cast<TRwTDlg&>(f);
        EXPECT_EQ(Txt(d.RwTqRFld), "52,16");
        Eingabe(d.tLaufTageFld, QStringLiteral("0"));
        EXPECT_EQ(Txt(d.tLaufTageFld), "");
        EXPECT_EQ(Txt(d.tLaufStdFld), "");
        EXPECT_EQ(Txt(d.RwTqRFld), "");
        EXPECT_EQ(Txt(d.RwTsRFld), "");
        return mrOk;
    });
    // True because the stored 1.5 days and the radii became undefined. A caller therefore cannot
    // take true to mean that there is a result.
    EXPECT_TRUE(ExecRwTDlg(rec, false, 1e-4, 1, 1));
    EXPECT_TRUE(istBad(rec.tRwT));
    EXPECT_TRUE(istBad(rec.RwTqR));
    // Installation type 7 always uses Q.
    Form([](QDialog& f) {
        // The record still says Q⁺ from the OK further up, so the box is locked by the
        // installation type and not by the record.
        EXPECT_FALSE(static_cast<TRwTDlg&>(f).mitQPlusChk->isEnabled());
        return mrCancel;
    });
    EXPECT_FALSE(ExecRwTDlg(rec, false, 1e-4, 1, 7));
}

TEST_F(DnNebenDlg, RwTAndVorlZBadInput)
{
    for (const char* v : {"", "0", "-5", "999"}) {
        TRwTRec rec = RwTRec();
        const TRwTRec vorher = rec;
        Form([v](QDialog& f) {
            auto& d = static_cast<TRwTDlg&>(f);
            // The fields are filled in turn within one dialog, so each bad value meets those
            // already entered. A remaining inflow of 999 % is the sharpest case: ln(100/999) is
            // negative and its root would be NaN.
            for (auto* fld : {d.tLaufTageFld, d.pFld, d.RestAbsFld, d.RestZuflFld, d.tLaufStdFld}) {
                Eingabe(fld, QString::fromUtf8(v));
                for (auto* e : {d.RwTsRFld, d.RwTqRFld, d.tLaufTageFld, d.tLaufStdFld})
                    EXPECT_FALSE(KeineZahl(e));
            }
            return mrCancel;
        });
        EXPECT_FALSE(ExecRwTDlg(rec, false, 1e-4, 1, 1));
        EXPECT_FALSE(MemUngleich(rec, vorher));
        TVrlZRec z;
        z.Q = 0.01;
        z.p = 1e-4;
        z.hAbs = 3;
        z.hTa = 7;
        z.ErsR = 10;
        const TVrlZRec zv = z;
        Form([v](QDialog& f) {
            auto& d = static_cast<TVorlZDlg&>(f);
            Eingabe(d.pFld, QString::fromUtf8(v));
            for (auto* e : {d.VorlZeitTageFld, d.VorlZeitStdFld, d.QVorLZeitFld})
                EXPECT_FALSE(KeineZahl(e));
            return mrCancel;
        });
        EXPECT_FALSE(ExecVorlZDlg(z, 1e-4, 2, 1));
        EXPECT_FALSE(MemUngleich(z, zv));
    }
}

TEST_F(DnNebenDlg, VorlZTimesAndResult)
{
    // Confined, r 10, S 1e-4, k 4e-4, m 7, s 3, Q 0.01: 0.7054240 d = 16.930177 h.
    TVrlZRec z;
    // The expected time follows from t = r² S e^a / (2.25 k m) with a = 4π k m s / Q = 4π · 4e-4 ·
    // 7 · 3 / 0.01 = 10.556: about 60949 s or 0.7054 days. VrlZMitQ selects Q; with QPlus the time
    // would be shorter.
    z.Q = 0.01;
    z.QPlus = 0.011;
    z.VrlZMitQ = true;
    z.p = 1e-4;
    z.hAbs = 3;
    z.hTa = 7;
    z.ErsR = 10;
    Form([](QDialog& f) {
        auto& d = static_cast<TVorlZDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Vorlaufzeit");
        EXPECT_EQ(Txt(d.VorlZeitTageFld), "0,7054");
        EXPECT_EQ(Txt(d.VorlZeitStdFld), "16,9302");
        EXPECT_FALSE(d.ErrLab->isVisible());
        EXPECT_EQ(Txt(d.pFld), "0,00010");
        SaveScreenshot(&d, QStringLiteral("VorlZ"));
        return mrOk;
    });
    // True without any typing: the time calculated on opening is itself the change to the record.
    EXPECT_TRUE(ExecVorlZDlg(z, 4e-4, 2, 1));
    EXPECT_NEAR(z.VorlZeit, 0.70542404188516, 1e-11);
    // Very long: capped days, no hours, the mark and the info button.
    TVrlZRec lang = z;
    // z already carries the result of the OK before; it is cleared so that this case starts
    // without one. Q is 20 times smaller, which raises the exponent from 10.6 to 211 and drives
    // the time far beyond the four digits of the days field.
    lang.VorlZeit = cUndef;
    lang.p = 0.5;
    lang.Q = 0.0005;
    Form([](QDialog& f) {
        auto& d = static_cast<TVorlZDlg&>(f);
        EXPECT_EQ(Txt(d.VorlZeitTageFld), "9999,9999");
        EXPECT_EQ(Txt(d.VorlZeitStdFld), "");
        EXPECT_TRUE(d.ErrLab->isVisible());
        EXPECT_TRUE(d.TBInfo->isVisible());
        return mrCancel;
    });
    EXPECT_FALSE(ExecVorlZDlg(lang, 4e-4, 2, 1));
    // A zero inflow: empty flow and result; an undefined result is false even on OK.
    TVrlZRec null = z;
    null.Q = 0;
    // Cleared again for the same reason: with the old result left in, the checks for an undefined
    // time below would not show what the dialog itself did.
    null.VorlZeit = cUndef;
    Form([](QDialog& f) {
        auto& d = static_cast<TVorlZDlg&>(f);
        EXPECT_EQ(Txt(d.QVorLZeitFld), "");
        EXPECT_EQ(Txt(d.VorlZeitTageFld), "");
        return mrOk;
    });
    EXPECT_FALSE(ExecVorlZDlg(null, 4e-4, 2, 1));
    EXPECT_TRUE(istBad(null.VorlZeit));
}
