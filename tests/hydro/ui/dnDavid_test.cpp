// The dialog "Wasserandrang Davidenkoff": the inflow shown in m³/h and m³/s, the unit switch, what
// OK writes into the pit, and that Cancel and Escape leave everything as it was.
#include "dnDavid.h"

#include "../../app/ui/dnDlgTestHilfe.h"
#include "../dnMatheTestHilfe.h"

#include "cmString.h"
#include "ovcEntry.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr double U = cUndef;

struct TProjekt {
    double k, T, s, GrB, GrL, R;
};

TGwL GwLVon(const TProjekt& p)
{
    TGwL g;
    g.GwT = 1;
    g.kd.k = p.k;
    g.TSt = p.T;
    g.TSp = 2.5;
    return g;
}

// A pit with the project's values and other results that the dialog must leave alone.
TBauGr BauGrVon(const TProjekt& p)
{
    TBauGr b;
    b.GrB = p.GrB;
    b.GrL = p.GrL;
    b.hAbs = p.s;
    b.Rw = p.R;
    b.tSohle = 4;
    b.Q = 0.031;
    b.QPlus = 0.036;
    b.QDavid = U;
    b.tDavid = 99;
    b.mDavid = 98;
    b.nDavid = 97;
    return b;
}

// Hand-worked projects. Q = k s² (m (1 + t / s) + (L / R)(1 + n t / s)), t = min(s, T - s),
// B / L the shorter / longer side, m = (5 B/R + 2) / 3 for B/R >= 0.2, n read off the curve of
// t / R at B / R (both chosen on knots of the diagram, so n is a tabulated value).
//
// A: k = 1e-4, T = 20, s = 10 (s = T / 2 gives t = s = 10), sides 30 x 10 given long side first,
//    R = 25: B/R = 0.4, t/R = 0.4, m = 4/3, n = 1.56;
//    Q = 1e-4 · 100 · (4/3 · 2 + 30/25 · 2.56) = 0.01 · (2.666667 + 3.072) = 0.0573866667 m³/s
//      = 206.592 m³/h.
// B: k = 2e-4, T = 30, s = 10 (t = min(10, 20) = 10), 10 x 40, R = 50: B/R = 0.2, t/R = 0.2,
//    m = 1, n = 1.766; Q = 0.02 · (2 + 0.8 · 2.766) = 0.084256 m³/s = 303.3216 m³/h.
// C: k = 1e-3, T = 10, s = 7 (s = 0.7 T gives t = 0.3 T = 3), 6 x 30, R = 15: B/R = 0.4,
//    t/R = 0.2, m = 4/3, n = 1.696; Q = 1e-3 · 49 · (4/3 · 10/7 + 2 · (1 + 1.696 · 3/7))
//      = 0.049 · (1.9047619 + 3.4537143) = 0.2625653333 m³/s = 945.2352 m³/h.
// D: a value larger than the m³/h mask holds must still be shown in full, never cut:
//    k = 1e-2, T = 40, s = 20 (t = 20), 20 x 100, R = 50: B/R = 0.4, t/R = 0.4, m = 4/3,
//    n = 1.56; Q = 1e-2 · 400 · (4/3 · 2 + 2 · 2.56) = 4 · 7.7866667 = 31.1466667 m³/s
//      = 112128 m³/h.
const TProjekt cA{1e-4, 20, 10, 30, 10, 25};
const TProjekt cB{2e-4, 30, 10, 10, 40, 50};
const TProjekt cC{1e-3, 10, 7, 6, 30, 15};
const TProjekt cD{1e-2, 40, 20, 20, 100, 50};
constexpr double cQA = 0.01 * (4.0 / 3.0 * 2 + 1.2 * 2.56);

class DnDavidDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        FOldSep = DecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(FOldSep); }

    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
    char FOldSep = ',';
};

struct TAnzeige {
    std::string Text, Einheit, Maske;
    bool Leer;
};

TAnzeige Anzeige(const TDavidDlg& d)
{
    return {d.QDavFld->text().toStdString(), d.qL1->text().toStdString(),
            d.QDavFld->PictureMask().toStdString(), d.QDavFld->Uninitialized()};
}

void KlickEinheit(TDavidDlg& d)
{
    QTest::mouseClick(d.qL1, Qt::LeftButton);
}

TEST_F(DnDavidDlg, ShowsTheInflowInBothUnits)
{
    struct {
        const char* Name;
        TProjekt P;
        bool QStd;
        double Q; // m³/s, hand-worked (U: none)
        const char* TextStd;
        const char* TextSek;
    } cases[] = {
        {"A, Seiten vertauscht", cA, true, cQA, "206,59", "0,057387"},
        {"B, in m³/s geöffnet", cB, false, 0.084256, "303,32", "0,084256"},
        {"C, s = 0,7 T", cC, true, 0.049 * (40.0 / 21.0 + 2 * (1 + 1.696 * 3.0 / 7.0)), "945,24", "0,262565"},
        {"D, größer als die Maske", cD, true, 4 * (4.0 / 3.0 * 2 + 2 * 2.56), "112128,00", "31,146667"},
        // Without a depth t (T or s is 0) or without a radius of influence there is no inflow.
        {"T = 0", {1e-4, 0, 10, 30, 10, 25}, true, U, "", ""},
        {"s = 0", {1e-4, 20, 0, 30, 10, 25}, false, U, "", ""},
        {"s = T, t = 0", {1e-4, 20, 20, 30, 10, 25}, true, U, "", ""},
        {"R = 0", {1e-4, 20, 10, 30, 10, 0}, true, U, "", ""},
        {"k unbekannt", {U, 20, 10, 30, 10, 25}, false, U, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TDavidDlg d(GwLVon(c.P), BauGrVon(c.P), c.QStd);
        d.Controller->MarkAsUninitialized(true);
        d.show();
        const double tol = istBad(c.Q) ? 0 : 1e-13 * std::max(1.0, c.Q);
        ExpectWert(d.FErg.Q, c.Q, tol, c.Name);
        const bool leer = istBad(c.Q);
        const TAnzeige proStd{c.TextStd, "m³/h", cQStdMask, leer};
        const TAnzeige proSek{c.TextSek, "m³/s", cQSekMask, leer};
        const TAnzeige& erst = c.QStd ? proStd : proSek;
        const TAnzeige& zweit = c.QStd ? proSek : proStd;
        for (const TAnzeige* soll : {&erst, &zweit, &erst}) {
            const TAnzeige ist = Anzeige(d);
            EXPECT_EQ(ist.Text, soll->Text);
            EXPECT_EQ(ist.Einheit, soll->Einheit);
            EXPECT_EQ(ist.Maske, soll->Maske);
            EXPECT_EQ(ist.Leer, soll->Leer);
            KlickEinheit(d);
        }
        // Switching the unit only changes what is shown: the inflow stays in m³/s.
        ExpectWert(d.FErg.Q, c.Q, tol, c.Name);
        EXPECT_TRUE(d.QDavFld->isReadOnly());
        EXPECT_FALSE(d.QDavFld->TabStop());
    }
}

TEST_F(DnDavidDlg, OkWritesBackOnlyAChange)
{
    // What the pit holds afterwards: the old values or those of project A (t = 10, m = 4/3,
    // n = 1.56) or, without an inflow, those computed (R = 0 still gives t).
    struct TWerte {
        double Q, t, m, n;
    };
    const TWerte alt{U, 99, 98, 97};
    const TWerte wertA{cQA, 10, 4.0 / 3.0, 1.56};
    const TProjekt ohneT{1e-4, 0, 10, 30, 10, 25};
    const TProjekt ohneR{1e-4, 20, 10, 30, 10, 0};
    struct {
        const char* Name;
        TProjekt P;
        double QDavidAlt;
        bool perHour;
        int Klicks;
        const char* Schluss; // "OK", "Cancel", "Esc" (on the form), "EscFld" (in the field)
        bool Ergebnis;
        bool perHourDanach;
        TWerte Danach; // Q U with Alt.Q means: QDavid as before
    } cases[] = {
        {"OK, neuer Wert", cA, U, true, 0, "OK", true, true, wertA},
        {"OK, anderer Wert", cA, 0.05, false, 0, "OK", true, false, wertA},
        {"OK, gleicher Wert", cA, cQA, true, 0, "OK", false, true, {cQA, 99, 98, 97}},
        {"OK, Einheit hin und zurück", cA, cQA, false, 2, "OK", false, false, {cQA, 99, 98, 97}},
        {"OK, Einheit gewechselt", cA, cQA, true, 1, "OK", true, false, wertA},
        {"Abbrechen", cA, U, true, 1, "Cancel", false, true, alt},
        {"Esc", cA, U, false, 1, "Esc", false, false, alt},
        {"Esc im Feld", cA, 0.05, true, 0, "EscFld", false, true, {0.05, 99, 98, 97}},
        // Without an inflow OK removes an old value, and takes t where it could be computed.
        {"OK ohne t, alter Wert", ohneT, 0.05, true, 0, "OK", true, true, {U, U, U, U}},
        {"OK ohne t, nichts da", ohneT, U, true, 0, "OK", false, true, alt},
        {"OK ohne t, Einheit", ohneT, U, true, 1, "OK", true, false, {U, U, U, U}},
        {"OK ohne R, alter Wert", ohneR, 0.05, false, 0, "OK", true, false, {U, 10, U, U}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string beimOeffnen;
        FRunner.FormActions.push_back([&](QDialog& f) {
            auto& d = static_cast<TDavidDlg&>(f);
            beimOeffnen = d.qL1->text().toStdString();
            for (int i = 0; i < c.Klicks; ++i)
                KlickEinheit(d);
            const std::string s = c.Schluss;
            if (s == "OK")
                d.TBApply->trigger();
            else if (s == "Cancel")
                d.TBExit->trigger();
            else if (s == "Esc")
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                QTest::keyClick(d.QDavFld, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
            return TScriptedDialogRunner::cFormResult;
        });
        const TGwL gwl = GwLVon(c.P);
        TBauGr bg = BauGrVon(c.P);
        bg.QDavid = c.QDavidAlt;
        TBauGr soll = bg;
        bool perHour = c.perHour;

        EXPECT_EQ(ExecDavidDlg(gwl, bg, perHour), c.Ergebnis);
        EXPECT_EQ(beimOeffnen, c.perHour ? "m³/h" : "m³/s");
        EXPECT_EQ(perHour, c.perHourDanach);
        ExpectWert(bg.QDavid, c.Danach.Q, 1e-14, "QDavid");
        ExpectWert(bg.tDavid, c.Danach.t, 1e-14, "tDavid");
        ExpectWert(bg.mDavid, c.Danach.m, 1e-14, "mDavid");
        ExpectWert(bg.nDavid, c.Danach.n, 1e-12, "nDavid");
        // Nothing else in the pit changes.
        soll.QDavid = bg.QDavid;
        soll.tDavid = bg.tDavid;
        soll.mDavid = bg.mDavid;
        soll.nDavid = bg.nDavid;
        EXPECT_TRUE(soll.Felder() == bg.Felder());
    }
    EXPECT_TRUE(FRunner.FormActions.empty());
    ASSERT_FALSE(FRunner.Forms.empty());
    EXPECT_EQ(FRunner.Forms.front().toStdString(), "Wasserandrang Davidenkoff");
}

TEST_F(DnDavidDlg, HelpHintsAndLook)
{
    TDavidDlg d(GwLVon(cA), BauGrVon(cA), true);
    d.Controller->MarkAsUninitialized(true);
    d.show();
    d.TBHilfe->trigger();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(FRunner.HelpRequests, std::vector<int>{333});
    EXPECT_EQ(d.QDavLab->text().toStdString(), "Q Davidenkoff");
    EXPECT_EQ(d.TBApply->toolTip().toStdString(), "Speichern und schließen");
    EXPECT_EQ(d.TBExit->toolTip().toStdString(), "Schließen ohne zu speichern");
    // A right click on the unit label does not switch the unit.
    QTest::mouseClick(d.qL1, Qt::RightButton);
    EXPECT_EQ(d.qL1->text().toStdString(), "m³/h");
    EXPECT_EQ(d.QDavFld->text().toStdString(), "206,59");
    EXPECT_FALSE(SaveScreenshot(&d, QStringLiteral("DavidDlg")).isEmpty());
}

} // namespace
