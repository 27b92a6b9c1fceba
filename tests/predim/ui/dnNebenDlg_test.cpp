// The shared side-calculation forms through the dialog runner: "Wählen...", "Gesamtwassermenge",
// "Absenkung in der Entfernung x", "zeitabhängige Reichweite" and "Vorlaufzeit": what they show,
// what their field exits do, what OK and Cancel hand back, bad input.
#include "dnQGesDlg.h"
#include "dnSelGwTDlg.h"

#include "../../app/ui/dnDlgTestHilfe.h"
#include "dnNebenDlgTestHilfe.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

class DnNebenDlg : public TNebenDlgTest {};

TEST_F(DnNebenDlg, SelGwTOffersTheOtherType)
{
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
    int n = 0;
    for (const auto& c : cases) {
        Form([&c, &n](QDialog& f) {
            auto& d = static_cast<TselGwTDlg&>(f);
            EXPECT_EQ(d.windowTitle().toStdString(), "Wählen...");
            EXPECT_EQ(d.OldGwTLab->text().toStdString(), GwTNameOf(c.GwT));
            EXPECT_EQ(d.InfoLab->text().toStdString(), c.Info);
            EXPECT_EQ(d.NewGwTChk->text().toStdString(), c.Neu);
            EXPECT_EQ(d.NewGwTChk->isEnabled(), c.Aktiv);
            if (c.Haken && d.NewGwTChk->isEnabled()) d.NewGwTChk->setChecked(true);
            if (n++ == 1) SaveScreenshot(&d, QStringLiteral("selGwT"));
            return mrOk;
        });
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
    EXPECT_TRUE(ExecQGesDlg(36, h, t, ges, true, true, 1));
    EXPECT_DOUBLE_EQ(h, 24);
    EXPECT_DOUBLE_EQ(t, 30);
    EXPECT_DOUBLE_EQ(ges, 25920);
    // The same again: nothing changed, false. A flow in m³/s of 0.01 is 36 m³/h.
    Form([](QDialog& f) {
        EXPECT_EQ(Txt(static_cast<TQGesDlg&>(f).QProStdFld), "36,00");
        return mrOk;
    });
    EXPECT_FALSE(ExecQGesDlg(0.01, h, t, ges, false, false, 1));
    // A large total shows in full, grouped.
    Form([](QDialog& f) {
        auto& d = static_cast<TQGesDlg&>(f);
        Eingabe(d.tQGesFld, QStringLiteral("900"));
        EXPECT_EQ(Txt(d.QGesFld), "3.412.800.000");
        return mrCancel;
    });
    EXPECT_FALSE(ExecQGesDlg(158000, h, t, ges, true, false, 1));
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
    EXPECT_TRUE(ExecQGesDlg(36, h, t, ges, true, true, 1));
    EXPECT_TRUE(istBad(t));
    EXPECT_TRUE(istBad(ges));
    // Installation type 7: the hours are typed; typing and OK at once computes the value shown.
    h = 10;
    t = 2;
    Form([](QDialog& f) {
        auto& d = static_cast<TQGesDlg&>(f);
        EXPECT_TRUE(d.tBetriebFld->isEnabled());
        EXPECT_EQ(Txt(d.QProTagFld), "100");
        Tippe(d.tBetriebFld, QStringLiteral("8"));
        return mrOk;
    });
    EXPECT_TRUE(ExecQGesDlg(10, h, t, ges, true, false, 7));
    EXPECT_DOUBLE_EQ(h, 8);
    EXPECT_DOUBLE_EQ(ges, 160);
}

TEST_F(DnNebenDlg, QGesBadInput)
{
    for (double q : {0.0, -1.0, cUndef, 1e300}) {
        for (const char* tage : {"", "0", "-5", "999"}) {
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
