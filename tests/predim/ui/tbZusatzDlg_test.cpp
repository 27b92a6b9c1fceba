// The side-calculation forms of the deep-well dialog through the dialog runner: "Zu- und
// Abschläge" with its two calculating forms, "Schichtenweiser Wasserandrang", "Brunnenzahl aus
// sEB-Schätzung berechnen" and "max. Absenkung / Kapazität ".
#include "tbBrzSebDlg.h"
#include "tbQSchDlg.h"
#include "tbZuschlagDlg.h"
#include "tbsMaxDlg.h"

#include "../tbBeispiel.h"
#include "dnNebenDlgTestHilfe.h"

#include "dnMathe.h"
#include "tbVDim.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

// Drives the side-calculation forms by script and checks what they show and what they write back.
// Each test queues a callback with Form and then calls an Exec function; the callback gets the
// open form, types and clicks in it, and returns the result that closes it. Callbacks are used up
// in the order in which forms open, so a nested form needs its callback queued behind that of its
// parent. The Exec functions work directly on the caller's records, and their return value is
// compared with the state of those records. Field texts are compared as displayed, with a decimal
// comma, and later steps of a test often build on records changed by earlier ones.
class TbZusatzDlg : public TNebenDlgTest {};

namespace {

// The records as the deep-well dialog holds them after its first run.
TtbVDim Offen(const TPrj& P)
{
    TtbVDim d;
    // Lade comes first because Aktiviere works on the loaded records; the tests need the results
    // of that run, for example the inflow Q, before they open a form.
    d.Lade(P);
    d.Aktiviere();
    return d;
}

} // namespace

TEST_F(TbZusatzDlg, ZuschlagTypedAndCalculated)
{
    TtbVDim m = Offen(tbBeispiel());
    const TBauGr vorher = m.FBauGr;
    // Typing 15 into "Spundwände" stores and shows -15 and marks it entered.
    Form([](QDialog& f) {
        auto& d = static_cast<TZuschlagDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Zu- und Abschläge");
        // The info button follows the mark for an entered value: hidden when the form opens,
        // visible as soon as the typed value has been taken over.
        EXPECT_FALSE(d.TBZuSpwInfo->isVisible());
        Eingabe(d.zuSpWFld, QStringLiteral("15"));
        // The field holds a reduction, so a positive entry has its sign turned: 15 becomes -15,00.
        EXPECT_EQ(Txt(d.zuSpWFld), "-15,00");
        EXPECT_TRUE(d.TBZuSpwInfo->isVisible());
        SaveScreenshot(&d, QStringLiteral("Zuschlag"));
        return mrOk;
    });
    EXPECT_TRUE(ExecZuschlagDlg(m.FBauGr, m.FGwL, m.FBrAnl, m.FOpt));
    EXPECT_DOUBLE_EQ(m.FBauGr.zuSpW, -15);
    EXPECT_TRUE(m.FBauGr.getInfo(TBauGr::infoZuSpW));
    // A new run of the calculation must keep the entered reduction and not replace it with a value
    // of its own.
    m.Berechne();
    EXPECT_DOUBLE_EQ(m.FBauGr.zuSpW, -15);
    // Cancel leaves everything; OK without a change is false.
    const TBauGr b = m.FBauGr;
    Form([](QDialog& f) {
        Eingabe(static_cast<TZuschlagDlg&>(f).zuOGewFld, QStringLiteral("20"));
        return mrCancel;
    });
    EXPECT_FALSE(ExecZuschlagDlg(m.FBauGr, m.FGwL, m.FBrAnl, m.FOpt));
    Form([](QDialog&) { return mrOk; });
    EXPECT_FALSE(ExecZuschlagDlg(m.FBauGr, m.FGwL, m.FBrAnl, m.FOpt));
    // One comparison covers both runs above: neither the cancelled 20 nor the OK without input may
    // have touched the record.
    EXPECT_FALSE(MemUngleich(m.FBauGr, b));
    // A calculated reduction clears the mark: toe 3.5 of T 10 gives -17.5 %.
    Form([](QDialog& f) {
        // The click opens the sheet-pile form modally, so the callback queued next runs inside
        // this line. When the click returns, that form has closed with OK and its result already
        // stands in the field.
        static_cast<TZuschlagDlg&>(f).TBCalcZuSpW->click();
        EXPECT_EQ(Txt(static_cast<TZuschlagDlg&>(f).zuSpWFld), "-17,50");
        return mrOk;
    });
    Form([](QDialog& f) {
        auto& d = static_cast<TSpwDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Reduktion von Q durch Spundwände");
        EXPECT_EQ(Txt(d.TStFld), "10,00");
        EXPECT_FALSE(d.tSpWStdFld->isVisible());
        Eingabe(d.tSpWFld, QStringLiteral("3,5"));
        // 3.5 / 10 = 0.350. The reduction is not proportional to this ratio: 0.35 gives -17.5 %,
        // while a ratio of 1 gives -100 %.
        EXPECT_EQ(Txt(d.tTFld), "0,350");
        EXPECT_EQ(Txt(d.zuSpwFld), "-17,50");
        SaveScreenshot(&d, QStringLiteral("Spw"));
        return mrOk;
    });
    EXPECT_TRUE(ExecZuschlagDlg(m.FBauGr, m.FGwL, m.FBrAnl, m.FOpt));
    EXPECT_DOUBLE_EQ(m.FBauGr.zuSpW, -17.5);
    EXPECT_DOUBLE_EQ(m.FBauGr.tSpW, 3.5);
    // The value now comes from the calculation, so the mark set by the typed -15 has to be gone;
    // otherwise it would still count as entered by hand.
    EXPECT_FALSE(m.FBauGr.getInfo(TBauGr::infoZuSpW));
    (void)vorher;
}

TEST_F(TbZusatzDlg, SpwToeAndAquitard)
{
    // A toe deeper than the aquitard: t/T 1, -100 %.
    double t = cUndef, zu = cUndef;
    Form([](QDialog& f) {
        auto& d = static_cast<TSpwDlg&>(f);
        // Return runs the exit (the form has no other field to tab to).
        Tippe(d.tSpWFld, QStringLiteral("15"));
        QTest::keyClick(d.tSpWFld, Qt::Key_Return);
        // Return only confirms the field and must not close the form. The typed 15 has by then
        // been cut to the aquitard depth of 10, which gives 10 / 10 = 1.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Txt(d.tSpWFld), "10,00");
        EXPECT_EQ(Txt(d.tTFld), "1,000");
        EXPECT_EQ(Txt(d.zuSpwFld), "-100,00");
        return mrOk;
    });
    EXPECT_TRUE(ExecSpwDlg(2, 10, 10, t, zu, false));
    EXPECT_DOUBLE_EQ(t, 10);
    EXPECT_DOUBLE_EQ(zu, -100);
    // Heights: "Tiefe Spundwand", mNN, the depths beside; the aquitard at the water table gives
    // no ratio.
    t = 94.5;
    zu = cUndef;
    Form([](QDialog& f) {
        auto& d = static_cast<TSpwDlg&>(f);
        EXPECT_EQ(d.tSpWLab->text().toStdString(), "Tiefe Spundwand");
        EXPECT_EQ(d.mNN1->text().toStdString(), "mNN");
        EXPECT_EQ(Txt(d.tSpWStdFld), "3,50");
        EXPECT_EQ(Txt(d.TStStdFld), "10,00");
        EXPECT_EQ(Txt(d.zuSpwFld), "-17,50");
        return mrCancel;
    });
    // With levels, the depths are differences from 98: 98 - 94.5 = 3.50 for the toe and 98 - 88 =
    // 10,00 for the aquitard. That is the ratio 0.35 again, and so the same -17,50 as with depths.
    // Cancel keeps t at 94.5 for the next call.
    EXPECT_FALSE(ExecSpwDlg(98, 10, 88, t, zu, true));
    Form([](QDialog& f) {
        auto& d = static_cast<TSpwDlg&>(f);
        EXPECT_EQ(Txt(d.tTFld), "");
        EXPECT_EQ(Txt(d.zuSpwFld), "");
        return mrOk;
    });
    // The aquitard depth is 98 - 98 = 0, so there is nothing to divide by. OK still counts as a
    // change, because the toe of 94.5 held until now is replaced by an undefined value.
    EXPECT_TRUE(ExecSpwDlg(98, 10, 98, t, zu, true));
    EXPECT_TRUE(istBad(t));
    EXPECT_TRUE(istBad(zu));
    // Without an aquitard the calculation is refused with its message.
    TtbVDim m = Offen(tbBeispiel());
    m.FGwL.TSt = cUndef;
    Form([](QDialog& f) {
        static_cast<TZuschlagDlg&>(f).TBCalcZuSpW->click();
        return mrCancel;
    });
    EXPECT_FALSE(ExecZuschlagDlg(m.FBauGr, m.FGwL, m.FBrAnl, m.FOpt));
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(),
              "Für die Berechnung muss die Tiefe des Stauers bekannt sein.");
    // Three sheet-pile forms and one surcharge form. A fifth would mean that the calculation had
    // opened its form in spite of the missing aquitard depth.
    EXPECT_EQ(FRunner.Forms.size(), 4u);
}

TEST_F(TbZusatzDlg, OGewSelectionComparisonAndSurcharge)
{
    // R 100, ARe 10; a hand-entered surcharge opens without a selection, c counts 1.
    TBauGr b;
    b.ErsR = 10;
    b.zuOGew = 5;
    b.dGrGew = 40;
    b.cGrGew = 2;
    b.setInfo(TBauGr::infoZuOGew);
    Form([](QDialog& f) {
        auto& d = static_cast<TOGewDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Zuschlag wegen der Nähe von Gewässern");
        for (auto* rb : d.LageRB)
            EXPECT_FALSE(rb->isChecked());
        // The entered 5 % stays on show until a distance is typed; from then on the calculated
        // surcharge replaces it.
        EXPECT_EQ(Txt(d.ZuschlFld), "5,00");
        Eingabe(d.AbstFld, QStringLiteral("40"));
        EXPECT_EQ(Txt(d.dEffFld), "40,00");
        // The figure follows from ln(R/ARe) / ln(dEff/ARe) = ln(10) / ln(4) = 2.3026 / 1.3863 =
        // 1.6610, which is a surcharge of 66.10 %.
        EXPECT_EQ(Txt(d.ZuschlFld), "66,10");
        EXPECT_EQ(d.Label4->text().toStdString(), "dEff < R");
        // dEff beyond R: "≥" in red and 0 %.
        d.LageRB[0]->click();
        Eingabe(d.AbstFld, QStringLiteral("60"));
        // With the first position selected the factor is 2 instead of 1: 60 · 2 = 120, which is
        // beyond R = 100.
        EXPECT_EQ(Txt(d.dEffFld), "120,00");
        EXPECT_EQ(d.Label4->text().toStdString(), "dEff ≥ R");
        EXPECT_TRUE(d.Label4->styleSheet().contains(QStringLiteral("ff6f6f")));
        EXPECT_EQ(Txt(d.ZuschlFld), "0,00");
        SaveScreenshot(&d, QStringLiteral("OGew"));
        return mrOk;
    });
    EXPECT_TRUE(ExecOGewDlg(b, 1e-4, 10, 100));
    EXPECT_DOUBLE_EQ(b.zuOGew, 0);
    EXPECT_DOUBLE_EQ(b.dGrGew, 60);
    EXPECT_DOUBLE_EQ(b.cGrGew, 2);
    // Bad distances: no surcharge, nothing NaN.
    for (const char* e : {"", "0", "0,05", "-3", "999"}) {
        // Each text starts from its own copy of b, so no input can influence the next, and Cancel
        // has to leave that copy equal to b.
        TBauGr c = b;
        Form([e](QDialog& f) {
            auto& d = static_cast<TOGewDlg&>(f);
            Eingabe(d.AbstFld, QString::fromUtf8(e));
            EXPECT_FALSE(KeineZahl(d.ZuschlFld));
            EXPECT_FALSE(KeineZahl(d.dEffFld));
            return mrCancel;
        });
        EXPECT_FALSE(ExecOGewDlg(c, 1e-4, 10, 100));
        EXPECT_FALSE(MemUngleich(c, b));
    }
}

namespace {

// Builds a type 5 project with n layers of 3 m each, with k rising from 1e-4 in steps of 1e-4. The
// aquitard depth is fixed at 10, so three layers add up to 9 m and deliberately miss it. n must
// not exceed the size of BSchArr.
TPrj SchichtProjekt(int n)
{
    TPrj P = tbBeispiel(5);
    P.GwL.TSt = 10;
    for (int i = 0; i < n; ++i) {
        P.GwL.ku.BSchArr[i].k = 1e-4 * (i + 1);
        P.GwL.ku.BSchArr[i].m = 3;
        P.GwL.ku.BSchArr[i].GwT = 1;
    }
    // ExecQSchDlg takes a whole project, so the calculation runs on a working copy and its three
    // records are copied back. Without this the form would open on layers that had not been
    // through a calculation.
    TtbVDim m = Offen(P);
    m.AusNN();
    P.GwL = m.FGwL;
    P.BauGr = m.FBauGr;
    P.BrAnl = m.FBrAnl;
    return P;
}

} // namespace

TEST_F(TbZusatzDlg, QSchRowsTypesSumAndUnit)
{
    TPrj P1 = SchichtProjekt(1);
    int h1 = 0;
    Form([&h1](QDialog& f) {
        // Pending layout events must be handled before the height is read. The one-row height is
        // the yardstick for the three-row form below, which has to be more than 40 pixels taller.
        QApplication::processEvents();
        h1 = f.height();
        return mrCancel;
    });
    EXPECT_FALSE(ExecQSchDlg(P1));
    TPrj P = SchichtProjekt(3);
    const TPrj vorher = P;
    Form([h1](QDialog& f) {
        auto& d = static_cast<TQSchDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Schichtenweiser Wasserandrang");
        EXPECT_EQ(d.SchichtZahl, 3);
        // Rows of the form count from 1, so three layers fill ty[1] to ty[3] and ty[4] stays null,
        // whereas BSchArr counts from 0.
        EXPECT_TRUE(d.ty[3] && !d.ty[4]);
        QApplication::processEvents();
        EXPECT_GT(d.height(), h1 + 40);
        // 9 m of layers for T = 10 m.
        EXPECT_TRUE(d.kumFehlerLab->isVisible());
        EXPECT_EQ(d.kumFehlerLab->text().toStdString(), "Σ ≠ T");
        EXPECT_TRUE(d.qmSum->styleSheet().contains(QStringLiteral("ff6f6f")));
        EXPECT_EQ(Txt(d.qmSum), "9,00");
        SaveScreenshot(&d, QStringLiteral("QSch"));
        // The unit twice: the starting values, FChanged false.
        const std::string q1 = Txt(d.q[1]);
        EXPECT_EQ(d.qStdLab->text().toStdString(), "Q (m³/s)");
        d.qStdLabClick();
        EXPECT_EQ(d.qStdLab->text().toStdString(), "Q (m³/h)");
        d.qStdLabClick();
        EXPECT_EQ(Txt(d.q[1]), q1);
        return mrOk;
    });
    // False in spite of OK: the unit was switched there and back, so nothing differs from the
    // start.
    EXPECT_FALSE(ExecQSchDlg(P));
    EXPECT_FALSE(MemUngleich(P.BauGr, vorher.BauGr));
    // "Übergang" for layer 1 is refused; for layer 2 accepted and recomputed.
    Form([](QDialog& f) {
        auto& d = static_cast<TQSchDlg&>(f);
        d.GwTCloseUp(1, 2);
        // The refused choice has to be taken back in the box as well, otherwise the form would
        // show a type that is not stored.
        EXPECT_EQ(d.ty[1]->currentIndex(), 0);
        const std::string q2 = Txt(d.q[2]);
        d.GwTCloseUp(2, 2);
        EXPECT_EQ(d.ty[2]->currentText().toStdString(), "Übergang");
        EXPECT_NE(Txt(d.q[2]), q2);
        return mrOk;
    });
    EXPECT_TRUE(ExecQSchDlg(P));
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(),
              "Die erste Schicht kann nicht als \"Übergang\" angesetzt werden!");
    EXPECT_EQ(P.GwL.ku.BSchArr[0].GwT, 1);
    // Row 2 is BSchArr[1], and the stored type is the box index plus one: index 2 becomes GwT 3.
    // The single message above belongs to row 1, so row 2 was accepted silently.
    EXPECT_EQ(P.GwL.ku.BSchArr[1].GwT, 3);
    EXPECT_TRUE(P.Changed);
}

TEST_F(TbZusatzDlg, BrzSebEstimateCountsAndUnit)
{
    TPrj P = tbBeispiel();
    P.GwL.mEff = 10;
    P.BrAnl.dBrWi = 0.6;
    P.BrAnl.seb = 2.5;
    P.BauGr.Q = 0.0333;
    P.BauGr.QPlus = 0.0366;
    // sEB 2.5: h' 4, q = pi 0.6 4 0.01/15 = 0.0050265 m³/s, 7.28 -> 8 wells.
    Form([](QDialog& f) {
        auto& d = static_cast<TBrzSebDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Brunnenzahl aus sEB-Schätzung berechnen");
        EXPECT_EQ(Txt(d.sebFld), "2,50");
        EXPECT_EQ(Txt(d.hStrFld), "4,00");
        EXPECT_EQ(Txt(d.qhStrFld), "0,005027");
        // The count divides Q⁺ by the capacity of one well: 0.0366 / 0.0050265 = 7.28, rounded up
        // to 8. With Q it would be 0.0333 / 0.0050265 = 6.62 and only 7 wells, so the figures tell
        // the two apart.
        EXPECT_EQ(Txt(d.xBrzFld), "7,28");
        EXPECT_EQ(Txt(d.iBrZFld), "8");
        EXPECT_EQ(d.Label1->text().toStdString(), "⇒");
        EXPECT_EQ(d.maxhStrLab->text().toStdString(), "≤ 6,50 m");
        // Typing h' derives sEB = hTa - hAbs - h' and turns the arrow.
        Eingabe(d.hStrFld, QStringLiteral("3"));
        // hTa - hAbs is 6.5 here, the same as the upper limit shown for h', so 6.5 - 3 = 3.50.
        EXPECT_EQ(Txt(d.sebFld), "3,50");
        // The arrow text ends in an invisible left-to-right control character, which the
        // comparison has to include. The words "Schätzwert für" move to the label of the quantity
        // typed last.
        EXPECT_EQ(d.Label1->text().toStdString(), "⇐\u202D");
        EXPECT_EQ(d.sebLab->text().toStdString(), "sEB");
        EXPECT_EQ(d.hStrLab->text().toStdString(), "Schätzwert für h'");
        SaveScreenshot(&d, QStringLiteral("BrzSeb"));
        // The unit: Q⁺ and q by 3600, the counts stay.
        const std::string n = Txt(d.xBrzFld), i = Txt(d.iBrZFld);
        QTest::mouseClick(d.qLab1, Qt::LeftButton);
        EXPECT_EQ(d.qLab2->text().toStdString(), "m³/h");
        // 0.0366 · 3600 = 131.76. The capacity is scaled by the same factor, so the quotient and
        // the number of wells do not move.
        EXPECT_EQ(Txt(d.QPlusFld), "131,76");
        EXPECT_EQ(Txt(d.xBrzFld), n);
        EXPECT_EQ(Txt(d.iBrZFld), i);
        // h' = 0: capacity and counts empty.
        Eingabe(d.hStrFld, QStringLiteral("0"));
        EXPECT_EQ(Txt(d.qhStrFld), "");
        EXPECT_EQ(Txt(d.xBrzFld), "");
        EXPECT_EQ(Txt(d.iBrZFld), "");
        // A usable estimate brings the form back from the empty state; being the last input before
        // OK, it is the one that ends up in UserSeb.
        Eingabe(d.sebFld, QStringLiteral("2"));
        return mrOk;
    });
    EXPECT_TRUE(ExecBrzSebDlg(P.GwL, P.BauGr, P.BrAnl, false));
    EXPECT_DOUBLE_EQ(P.BrAnl.UserSeb, 2);
    // Cancel leaves the estimate; OK without typing changes nothing.
    Form([](QDialog& f) {
        Eingabe(static_cast<TBrzSebDlg&>(f).sebFld, QStringLiteral("1"));
        return mrCancel;
    });
    EXPECT_FALSE(ExecBrzSebDlg(P.GwL, P.BauGr, P.BrAnl, false));
    Form([](QDialog&) { return mrOk; });
    EXPECT_FALSE(ExecBrzSebDlg(P.GwL, P.BauGr, P.BrAnl, false));
    EXPECT_DOUBLE_EQ(P.BrAnl.UserSeb, 2);
    // Bad input.
    for (const char* v : {"", "0", "-5", "999"}) {
        Form([v](QDialog& f) {
            auto& d = static_cast<TBrzSebDlg&>(f);
            // Either field derives the other, so both are fed the bad text and all five fields are
            // checked after each entry. An sEB of 999, for instance, would leave h' = 6.5 - 999,
            // far below zero.
            for (auto* fld : {d.sebFld, d.hStrFld}) {
                Eingabe(fld, QString::fromUtf8(v));
                for (auto* e : {d.qhStrFld, d.xBrzFld, d.iBrZFld, d.sebFld, d.hStrFld})
                    EXPECT_FALSE(KeineZahl(e));
            }
            return mrCancel;
        });
        EXPECT_FALSE(ExecBrzSebDlg(P.GwL, P.BauGr, P.BrAnl, false));
    }
}

TEST_F(TbZusatzDlg, sMaxConfinedAndUnit)
{
    TtbVDim m = Offen(tbBeispiel(2));
    const TBauGr vorher = m.FBauGr;
    std::string s, q;
    Form([&s, &q](QDialog& f) {
        auto& d = static_cast<TsMaxDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "max. Absenkung / Kapazität ");
        EXPECT_EQ(d.L6->text().toStdString(), "maximale Entspannung");
        // The texts are kept outside the callback as the expected values for the project with
        // levels below. They are read before the unit is clicked, so q is in m³/s, the unit in
        // which the second form is compared.
        s = Txt(d.sMaxFld);
        q = Txt(d.qmaxFld);
        EXPECT_FALSE(s.empty());
        EXPECT_EQ(d.qLab->text().toStdString(), "m³/s");
        SaveScreenshot(&d, QStringLiteral("sMax"));
        QTest::mouseClick(d.qLab, Qt::LeftButton);
        EXPECT_EQ(d.qLab->text().toStdString(), "m³/h");
        return mrOk;
    });
    ExecSMaxDlg(m.FGwL, m.FBauGr, m.FBrAnl, m.FOpt);
    // Switching the unit and closing with OK must not alter the pit record; the form only displays
    // results from it.
    EXPECT_FALSE(MemUngleich(m.FBauGr, vorher));
    // Heights give the same values.
    TPrj H = tbBeispiel(2);
    H.Opt.mitNN = true;
    TtbVDim mh = Offen(H);
    Form([&s, &q](QDialog& f) {
        auto& d = static_cast<TsMaxDlg&>(f);
        EXPECT_EQ(Txt(d.sMaxFld), s);
        EXPECT_EQ(Txt(d.qmaxFld), q);
        return mrCancel;
    });
    ExecSMaxDlg(mh.FGwL, mh.FBauGr, mh.FBrAnl, mh.FOpt);
}

TEST_F(TbZusatzDlg, ZuschlagAndSpwBadInput)
{
    // Typed surcharges: empty or 0 is none, a negative reduction stays negative, a huge value is
    // kept as typed; nothing is NaN, and Escape leaves the records as they were.
    struct {
        const char* Text;
        // Expected contents after OK, where cUndef stands for no surcharge. For the reduction only
        // a positive entry changes sign: 9999 becomes -9999, while -5 stays -5.
        double zuSpW, zuOGew;
    } cases[] = {{"", cUndef, cUndef}, {"0", cUndef, cUndef}, {"-5", -5, -5}, {"9999", -9999, 999.99}};
    for (const auto& c : cases) {
        TtbVDim m = Offen(tbBeispiel());
        Form([&c](QDialog& f) {
            auto& d = static_cast<TZuschlagDlg&>(f);
            Eingabe(d.zuSpWFld, QString::fromUtf8(c.Text));
            Eingabe(d.zuOGewFld, QString::fromUtf8(c.Text));
            EXPECT_FALSE(KeineZahl(d.zuSpWFld));
            EXPECT_FALSE(KeineZahl(d.zuOGewFld));
            return mrOk;
        });
        ExecZuschlagDlg(m.FBauGr, m.FGwL, m.FBrAnl, m.FOpt);
        EXPECT_EQ(istBad(m.FBauGr.zuSpW), istBad(c.zuSpW)) << c.Text;
        if (notBad(c.zuSpW)) {
            EXPECT_DOUBLE_EQ(m.FBauGr.zuSpW, c.zuSpW) << c.Text;
        }
        EXPECT_EQ(istBad(m.FBauGr.zuOGew), istBad(c.zuOGew)) << c.Text;
        m.Berechne();
        // Even a reduction of 9999 % must leave Q⁺ a finite number after the recalculation.
        EXPECT_TRUE(std::isfinite(m.FBauGr.QPlus)) << c.Text;
    }
    for (const char* t : {"", "0", "-3", "9999"}) {
        // Defined starting values, so that any write-back of the typed text or of a calculated
        // result would show up after Escape.
        double fuss = 4, zu = -20;
        Form([t](QDialog& f) {
            auto& d = static_cast<TSpwDlg&>(f);
            Eingabe(d.tSpWFld, QString::fromUtf8(t));
            for (auto* e : {d.tSpWFld, d.tTFld, d.zuSpwFld})
                EXPECT_FALSE(KeineZahl(e));
            QTest::keyClick(d.tSpWFld, Qt::Key_Escape);
            // Escape has already ended the form, so the callback passes on the form's own result
            // instead of a scripted OK or Cancel.
            return TScriptedDialogRunner::cFormResult;
        });
        EXPECT_FALSE(ExecSpwDlg(2, 10, 10, fuss, zu, false));
        EXPECT_DOUBLE_EQ(fuss, 4);
        EXPECT_DOUBLE_EQ(zu, -20);
    }
}
