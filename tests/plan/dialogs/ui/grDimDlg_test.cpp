// The dimensioning dialogs of the plan view through the dialog runner: "sEB und
// Brunnenleistung", "Optionen" and the deep-well "Einstellungen für die Berechnung der
// Absenkung" with its choices, errors, spin edits, the unit, Cancel and the NN heights.
#include "../../model/grRechenTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"

#include "dnIniFile.h"
#include "grDimDlgSi.h"
#include "grDimDlgTB.h"
#include "grKonstDlg.h"
#include "grSebDlg.h"
#include "ovcEntry.h"
#include "tsFeld.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fixture for the dialogs that dimension the plant. They work directly on the globals DpLst,
// BrLst, Prj and GrfOpt: a choice is written and recalculated while the form is still open, so
// Cancel has to undo it. The tests therefore look at the globals twice, inside the callback for
// the live effect and after the call for what OK kept or Cancel restored. Wells and points have to
// be in place before a dialog is opened.
class GrDimDlg : public GrDlgTest<GrRechenTest> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        Prj.Opt.BrT = 1;
        Prj.GwL.GwT = 1;
        // False means Q in m³/s, true means m³/h. The tests of the unit start from m³/s.
        Prj.Opt.qStd = false;
        GrfOpt.BrTiefe = 10;
        OeffneCfgIni("");
    }

    // Four wells of depth 10 on a square of 20 m and four points at the corners of a pit inside.
    static void Anlage()
    {
        Brunnen(-10, -10, 10);
        Brunnen(10, -10, 10);
        Brunnen(10, 10, 10);
        Brunnen(-10, 10, 10);
        DimPnt(-5, -5, 3);
        DimPnt(5, -5, 3);
        // The one deeper point keeps maximum and mean apart: the maximum is 4, the mean (3 + 3 + 4
        // + 3) / 4 = 3.25.
        DimPnt(5, 5, 4);
        DimPnt(-5, 5, 3);
        DpLst->RwBemArt = 1;
        DpLst->AbsBemArt = absBemMax;
        DpLst->AReBemArt = areBemMax;
        DpLst->QBemArt = qBemMax;
        // Comes last, since it works on the wells, points and choices set above.
        GrafikNeuBerechnen(true);
    }
};

TEST_F(GrDimDlg, SebEinBrunnenEinheitUndOk)
{
    Brunnen(0, 0, 10);
    // With the well 10 deep this leaves 10 - 3 = 7 m, the 7,00 in the hStrVhd field.
    DpLst->AbsBem = 3;
    DpLst->QBem = 0.005;
    BrLst->mEff = 20;
    Prj.BrAnl.FilLen = cUndef;
    Form([](QDialog& f) {
        auto& d = static_cast<TsebGrfDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("sEB und Brunnenleistung"));
        EXPECT_EQ(d.sEBFld->text().trimmed(), QStringLiteral("0,00"));
        EXPECT_EQ(d.hStrVhdFld->text().trimmed(), QStringLiteral("7,00"));
        EXPECT_EQ(d.hStrErfFld->text().trimmed(), QStringLiteral("7,96"));
        EXPECT_EQ(d.QDurchNLab->text(), QStringLiteral("(Q/1)"));
        EXPECT_EQ(d.QEinhLab->text(), QStringLiteral("m³/s"));
        EXPECT_EQ(d.QBemFld->text().trimmed(), QStringLiteral("0,005000"));
        // isVisibleTo() asks whether the button would show once the dialog does, so the answer
        // does not depend on the window itself being on screen.
        EXPECT_FALSE(d.sEBInfoTB->isVisibleTo(&d));
        d.EinheitUmschalten();
        EXPECT_EQ(d.QEinhLab->text(), QStringLiteral("m³/h"));
        // 0.005 m³/s times 3600 is 18 m³/h. With a single well the share per well, Q/1, is the
        // same 18.
        EXPECT_EQ(d.QBemFld->text().trimmed(), QStringLiteral("18,00"));
        EXPECT_EQ(d.qErfFld->text().trimmed(), QStringLiteral("18,00"));
        return mrOk;
    });
    EXPECT_TRUE(ZeigeSebGrfDlg());
    EXPECT_TRUE(Prj.Opt.qStd) << "the unit chosen in the dialog is kept on OK";

    Form([](QDialog& f) {
        static_cast<TsebGrfDlg&>(f).EinheitUmschalten();
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeSebGrfDlg());
    EXPECT_TRUE(Prj.Opt.qStd) << "Cancel changes nothing";
}

TEST_F(GrDimDlg, SebUnbestimmtZeigtDenHinweisUndAbstandWirdGespeichert)
{
    Brunnen(0, 0, 10);
    Brunnen(10, 0, 10);
    DpLst->AbsBem = 3;
    DpLst->QBem = 0.01;
    GrfOpt.BrTiefe = cUndef; // sEB of the free aquifer cannot be worked out
    BrLst->Update();
    Form([](QDialog& f) {
        auto& d = static_cast<TsebGrfDlg&>(f);
        EXPECT_TRUE(d.sEBInfoTB->isVisibleTo(&d));
        EXPECT_TRUE(d.sEBFld->text().trimmed().isEmpty());
        EXPECT_TRUE(d.qVhdFld->text().trimmed().isEmpty()) << "nothing further is computed";
        // The message comes only on this click; until then the button alone points to the problem.
        d.sEBInfoTB->click();
        // A spacing can be entered even though sEB is undefined. Entering it brings up the reset
        // button, and OK stores it in the well list.
        Eingabe(d.BrAbstFld, QStringLiteral("7"));
        EXPECT_TRUE(d.ResetBrAbstTB->isVisibleTo(&d));
        return mrOk;
    });
    EXPECT_TRUE(ZeigeSebGrfDlg());
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text,
              QStringLiteral("sEB kann nicht berechnet werden; der Radikand ist negativ!"));
    EXPECT_EQ(dynamic_cast<TTBrLst&>(*BrLst).BrAbstsEB, 7);
}

TEST_F(GrDimDlg, OptionenSeitenUndAenderungen)
{
    Anlage();
    // From the deep-well dialog only "Zuschläge".
    Form([](QDialog& f) {
        auto& d = static_cast<TgrKonstDlg&>(f);
        EXPECT_FALSE(d.Seiten->isTabVisible(0));
        EXPECT_FALSE(d.Seiten->isTabVisible(1));
        EXPECT_TRUE(d.Seiten->isTabVisible(2));
        EXPECT_EQ(d.Seiten->currentIndex(), 2);
        return mrOk;
    });
    // The dialog edits this copy, not Prj.Opt. The caller decides whether to take it over.
    TPrjOpt opt = Prj.Opt;
    // The result means "something changed", not "OK was pressed".
    EXPECT_FALSE(ExecKonstDlg(opt, true)) << "OK without a change";
    EXPECT_TRUE(CfgIni.ReadString("Grafik-Allgemein", "TonAn", "").empty()) << "nothing written";

    // Slots: never the surcharges.
    Prj.Opt.BrT = 4;
    // Set to a value slots may not have. It has to be 0 afterwards although this run ends with
    // Cancel.
    DpLst->ZuschlagInfo = 3;
    Form([](QDialog& f) {
        auto& d = static_cast<TgrKonstDlg&>(f);
        EXPECT_FALSE(d.Seiten->isTabVisible(2));
        EXPECT_EQ(d.Seiten->currentIndex(), 1);
        EXPECT_TRUE(d.RandBedPan->isHidden());
        return mrCancel;
    });
    EXPECT_FALSE(ExecKonstDlg(opt, false));
    EXPECT_EQ(DpLst->ZuschlagInfo, 0) << "slots take no surcharges";
    Prj.Opt.BrT = 1;

    // The font alone counts.
    TPlFont arial;
    arial.Name = "Arial";
    arial.Size = 12;
    // The font dialog is answered from a queue as well, so the answer has to be there before the
    // button is clicked.
    FRunner.FontAnswers.push_back(arial);
    Form([](QDialog& f) {
        static_cast<TgrKonstDlg&>(f).SelUserFontBtn->click();
        return mrOk;
    });
    EXPECT_TRUE(ExecKonstDlg(opt, false));
    EXPECT_EQ(GrfOpt.UserFont.Name, "Arial");

    // The sound box writes "TonAn"; the unit box goes into the options passed.
    const bool ton = Cfg.GrfAllg.mitTon;
    Form([](QDialog& f) {
        auto& d = static_cast<TgrKonstDlg&>(f);
        EXPECT_EQ(d.Seiten->currentIndex(), 1) << "the page shown last";
        d.mitTonChk->click();
        d.QStdChk->click();
        return mrOk;
    });
    EXPECT_TRUE(ExecKonstDlg(opt, false));
    // The old state is passed as the default, so a key that was not written would fail here
    // instead of passing by chance.
    EXPECT_EQ(CfgIni.ReadBool("Grafik-Allgemein", "TonAn", ton), !ton);
    EXPECT_EQ(Cfg.GrfAllg.mitTon, !ton);
    EXPECT_TRUE(opt.qStd);
    EXPECT_FALSE(Prj.Opt.qStd) << "the project options are the caller's to apply";
}

TEST_F(GrDimDlg, OptionenFangradiusZwischenZweiKanten)
{
    // The distance between the two edges is the radius drawn to scale: 7 in the options puts them
    // 7 pixels apart.
    GrfOpt.Fangradius = 7;
    Form([](QDialog& f) {
        auto& d = static_cast<TgrKonstDlg&>(f);
        EXPECT_EQ(d.Bevel2->x() - d.Bevel1->x(), 7);
        Eingabe(d.FangradiusFld, QStringLiteral("12"));
        EXPECT_EQ(d.Bevel2->x() - d.Bevel1->x(), 12);
        for (QFrame* b : {d.Bevel1, d.Bevel2})
            EXPECT_EQ(b->toolTip(), QStringLiteral("Der Abstand zeigt den Fangradius"));
        EXPECT_TRUE(d.FangradiusMLab->text().startsWith(QStringLiteral(" ≙ ")));
        Eingabe(d.FangradiusFld, QString());
        EXPECT_EQ(d.Bevel2->x(), d.Bevel1->x()) << "an empty field is radius 0";
        // A large radius must keep its true distance without pushing the second edge out of its
        // parent.
        Eingabe(d.FangradiusFld, QStringLiteral("99"));
        EXPECT_EQ(d.Bevel2->x() - d.Bevel1->x(), 99);
        EXPECT_LE(d.Bevel2->geometry().right(), d.Bevel2->parentWidget()->width()) << "still inside";
        return mrOk;
    });
    TPrjOpt opt = Prj.Opt;
    EXPECT_TRUE(ExecKonstDlg(opt, false));
    EXPECT_EQ(GrfOpt.Fangradius, 99);
}

TEST_F(GrDimDlg, TiefbrunnenFehlerRGleichARe)
{
    Anlage();
    DpLst->RwBemArt = 4;
    // R and A Re are both 30. Equality already counts as an error, because R has to be larger than
    // A Re.
    DpLst->RwEing = 30;
    DpLst->AReBemArt = areBemEing;
    DpLst->AReEing = 30;
    Form([](QDialog& f) {
        auto& d = static_cast<TDimDlgTB&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Einstellungen für die Berechnung der Absenkung"));
        EXPECT_TRUE(d.FehlerLab->isVisibleTo(&d));
        EXPECT_EQ(d.FehlerLab->text(), QStringLiteral("Fehler: Es ist R Bem ≤ A Re Bem"));
        EXPECT_FALSE(d.QMaxRB->isEnabled());
        EXPECT_FALSE(d.QMittelRB->isEnabled());
        EXPECT_FALSE(d.QPktRB->isEnabled());
        EXPECT_TRUE(d.QBemFld->text().trimmed().isEmpty());
        // Another equivalent radius clears the error.
        Eingabe(d.AReEingFld, QStringLiteral("10"));
        EXPECT_FALSE(d.FehlerLab->isVisibleTo(&d));
        EXPECT_TRUE(d.QMaxRB->isEnabled());
        EXPECT_GT(DpLst->QBem, 0);
        return mrCancel;
    });
    EXPECT_FALSE(ExecDimDlgTB());
    EXPECT_EQ(DpLst->AReEing, 30) << "Cancel restores the entry";
}

TEST_F(GrDimDlg, TiefbrunnenQAmPunktUndSpinsUmlaufen)
{
    Anlage();
    Form([](QDialog& f) {
        auto& d = static_cast<TDimDlgTB&>(f);
        EXPECT_EQ(d.DpGrid->rowCount(), 4);
        EXPECT_EQ(d.DpGrid->horizontalHeaderItem(3)->text(), QStringLiteral("Abs.ziel"));
        EXPECT_EQ(d.DpGrid->item(2, 3)->text(), QStringLiteral("4,00"));
        // The spin counts points from 1, the list from 0: 3 in the spin is index 2 in DpLst.
        d.QPktNrSpin->setValue(3);
        // Taking Q at a point ties A Re to the same point. Its number follows and its other
        // choices are locked until Q is taken elsewhere.
        d.QPktRB->click();
        EXPECT_EQ(DpLst->QBemArt, qBemPkt);
        EXPECT_EQ(DpLst->QPktNr, 2);
        EXPECT_EQ(DpLst->AReBemArt, areBemPkt);
        EXPECT_EQ(DpLst->ARePktNr, 2);
        EXPECT_EQ(d.ARePktNrSpin->value(), 3);
        EXPECT_TRUE(d.ARePktRB->isChecked());
        EXPECT_FALSE(d.AReMaxRB->isEnabled());
        EXPECT_FALSE(d.AReMittelRB->isEnabled());
        EXPECT_FALSE(d.AReEinRB->isEnabled());
        EXPECT_TRUE(d.QPktNrSpin->isEnabled());
        // The spin has to accept 0 to 5 for four points. With a range of 1 to 4, setValue() would
        // clamp the value and nothing could wrap.
        d.QPktNrSpin->setValue(5);
        EXPECT_EQ(d.QPktNrSpin->value(), 1) << "one more than the points wraps to 1";
        EXPECT_EQ(DpLst->QPktNr, 0);
        d.QPktNrSpin->setValue(0);
        EXPECT_EQ(d.QPktNrSpin->value(), 4) << "0 wraps to the count";
        EXPECT_EQ(d.ARePktNrSpin->value(), 4);
        d.QMaxRB->click();
        EXPECT_TRUE(d.AReMaxRB->isEnabled()) << "Q off the point frees the ARe choices";
        // With Q back on the maximum, the point of A Re can be changed on its own and wraps in the
        // same way; OK then keeps index 0.
        d.ARePktNrSpin->setValue(5);
        EXPECT_EQ(d.ARePktNrSpin->value(), 1);
        return mrOk;
    });
    EXPECT_TRUE(ExecDimDlgTB());
    EXPECT_EQ(DpLst->QBemArt, qBemMax);
    EXPECT_EQ(DpLst->ARePktNr, 0);
}

TEST_F(GrDimDlg, TiefbrunnenEinheitZweimalUndAbbruch)
{
    Anlage();
    Form([](QDialog& f) {
        auto& d = static_cast<TDimDlgTB&>(f);
        d.EinheitUmschalten();
        EXPECT_EQ(d.DpGrid->horizontalHeaderItem(7)->text(), QStringLiteral("Q (m³/h)"));
        d.EinheitUmschalten();
        return mrOk;
    });
    EXPECT_FALSE(ExecDimDlgTB()) << "the unit toggled twice is no change";

    // Taken just before the second run. Geaendert() compares it with the globals as they are after
    // Cancel.
    const TDimTBStand vorher = TDimTBStand::Lesen();
    Form([](QDialog& f) {
        auto& d = static_cast<TDimDlgTB&>(f);
        d.EinheitUmschalten();
        d.AbsMittelRB->click();
        d.QMittelRB->click();
        d.AReMittelRB->click();
        EXPECT_EQ(DpLst->AbsBemArt, absBemMittel);
        // The mean depth (3 + 3 + 4 + 3) / 4, already written while the dialog is open. This is
        // what Cancel has to take back.
        EXPECT_DOUBLE_EQ(DpLst->AbsBem, 3.25);
        return mrCancel;
    });
    EXPECT_FALSE(ExecDimDlgTB());
    EXPECT_FALSE(vorher.Geaendert()) << "Cancel restores every field of the snapshot";
    EXPECT_EQ(DpLst->AbsBemArt, absBemMax);
    EXPECT_FALSE(Prj.Opt.qStd);
}

TEST_F(GrDimDlg, TiefbrunnenEingabeDerAbsenkung)
{
    Anlage();
    Form([this](QDialog& f) {
        auto& d = static_cast<TDimDlgTB&>(f);
        d.AbsEinRB->click();
        EXPECT_TRUE(d.AbsEinFld->isEnabled());
        // The limits themselves are excluded, so 10, the depth of the wells, is refused.
        Eingabe(d.AbsEinFld, QStringLiteral("10"));
        EXPECT_EQ(FRunner.Messages.back().Text, QStringLiteral("Fehler: Zulässig ist 0,00 < s < 10,00"));
        EXPECT_EQ(DpLst->AbsBemArt, absBemMax) << "the previous choice returns";
        // The refused entry has put the choice back to the maximum, so entering a value has to be
        // chosen again.
        d.AbsEinRB->click();
        Eingabe(d.AbsEinFld, QStringLiteral("5"));
        EXPECT_EQ(DpLst->AbsBemArt, absBemEing);
        EXPECT_EQ(DpLst->AbsBem, 5);
        return mrOk;
    });
    EXPECT_TRUE(ExecDimDlgTB());
    EXPECT_EQ(DpLst->AbsEing, 5);
}

TEST_F(GrDimDlg, TiefbrunnenNNHoehenNachJedemWeg)
{
    Anlage();
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    // Switched on after Anlage(), whose points are given as depths. A height is 100 - 2 - depth,
    // so depth 4 shows as 94 and depth 3 as 95.
    Prj.Opt.mitNN = true;
    // Collects the stored z of the points. They turn into heights while the dialog is shown and
    // must be the same depths again after either way out.
    const auto tiefen = [] {
        std::vector<double> z;
        for (int i = 0; i < DpLst->Count(); ++i)
            z.push_back(DpLst->GetDimPnt(i)->P1.z);
        return z;
    };
    const std::vector<double> vorher = tiefen();
    // OK runs first on purpose: the last expectation needs the mean it stored to survive the
    // Cancel that follows.
    for (int ergebnis : {mrOk, mrCancel}) {
        Form([ergebnis](QDialog& f) {
            auto& d = static_cast<TDimDlgTB&>(f);
            EXPECT_EQ(d.DpGrid->item(2, 3)->text(), QStringLiteral("94,00")) << "shown as heights";
            EXPECT_EQ(d.AbsMaxFld->text().trimmed(), QStringLiteral("94,00"));
            // An entry out of range and a choice in between: the list stays in heights while shown.
            d.AbsEinRB->click();
            // As a height, 99 would be a depth of 98 - 99 = -1, which is outside the range.
            Eingabe(d.AbsEinFld, QStringLiteral("99"));
            d.AbsMittelRB->click();
            EXPECT_NEAR(DpLst->GetDimPnt(0)->P1.z, 95, 1e-9);
            return ergebnis;
        });
        ExecDimDlgTB();
        const std::vector<double> nachher = tiefen();
        for (std::size_t i = 0; i < vorher.size(); ++i)
            EXPECT_NEAR(nachher[i], vorher[i], 1e-9) << "point " << i << " after " << ergebnis;
        // A value left as a height would be near 94, far above the limit of 10.
        EXPECT_LT(DpLst->AbsBem, 10) << "a depth, not a height";
    }
    EXPECT_NEAR(DpLst->AbsBem, 3.25, 1e-9) << "the mean depth chosen on OK, Cancel took back its own";
}

TEST_F(GrDimDlg, TiefbrunnenLeereListe)
{
    // A well but no points. Nothing can then be taken from a maximum, mean or point, which leaves
    // the entered values as the choice.
    Brunnen(0, 0, 10);
    Form([](QDialog& f) {
        auto& d = static_cast<TDimDlgTB&>(f);
        EXPECT_TRUE(d.AbsEinRB->isChecked());
        EXPECT_TRUE(d.AReEinRB->isChecked());
        // The casts give the list one element type; radio buttons and spins would not agree on one
        // by themselves.
        for (QWidget* w : {static_cast<QWidget*>(d.AbsMaxRB), static_cast<QWidget*>(d.AbsMittelRB),
                           static_cast<QWidget*>(d.AReMaxRB), static_cast<QWidget*>(d.ARePktRB),
                           static_cast<QWidget*>(d.QMaxRB), static_cast<QWidget*>(d.QPktNrSpin),
                           static_cast<QWidget*>(d.ARePktNrSpin)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // setValue() also works on a disabled spin, so the handler runs with no point to wrap to
        // and has to cope with that.
        d.QPktNrSpin->setValue(3);
        return mrCancel;
    });
    EXPECT_FALSE(ExecDimDlgTB());
}

// The same fixture turned to slots. The drawdown is an entered value of 3, and the depth 8 and pit
// depth 2.5 are chosen so that limit and fallback can be told apart.
class GrDimDlgSi : public GrDimDlg {
  protected:
    void SetUp() override
    {
        // The base has to run first: the slot project and the depth 8 replace its deep wells and
        // its depth 10.
        GrDimDlg::SetUp();
        SchlitzProjekt(); // free aquifer, aquiclude at 20, drawdown 3
        Prj.GwL.kd.m = cUndef;
        Prj.GwL.ku.m = cUndef;
        Prj.GwL.p = 0.2;
        Prj.GwL.tMinRw = 86400;
        Prj.SiAnl.cRwSi = 3000;
        GrfOpt.BrTiefe = 8;
        GrfOpt.GrTiefe = 2.5;
        DpLst->RwBemArt = 1;
        DpLst->AbsBemArt = absBemEing;
        DpLst->AbsEing = 3;
        Prj.BauGr.zuUnvk = 10;
    }
    // Adds a slot 30 long, parallel to the x axis at y, with the same depth at both ends. The list
    // takes ownership, so s is not to be used after the insertion.
    static void Schlitz(double y, double tiefe)
    {
        auto s = std::make_unique<TSiLine>();
        s->Init(TVector3(0, y, tiefe), TVector3(30, y, tiefe));
        s->BrS = 1;
        BrLst->Insert(std::move(s));
    }
    // The cast to a reference throws if the list does not hold slots, so a wrong setup stops the
    // test at once.
    static TSiBrLst& Si() { return dynamic_cast<TSiBrLst&>(*BrLst); }
};

TEST_F(GrDimDlgSi, VollkommeneSchlitzeOhneZuschlag)
{
    // 20 is the depth of the aquiclude, so these slots reach the bottom of the aquifer. No
    // surcharge applies, and the dialog sets it to undefined in the project while open.
    Schlitz(0, 20);
    Schlitz(10, 20);
    Form([](QDialog& f) {
        auto& d = static_cast<TDimDlgSi&>(f);
        EXPECT_FALSE(d.zuUnvkFld->isEnabled());
        EXPECT_FALSE(d.t0Fld->isEnabled());
        EXPECT_TRUE(istBad(Prj.BauGr.zuUnvk));
        EXPECT_FALSE(d.QPlusFld->isVisibleTo(&d)) << "Q+ hidden";
        EXPECT_FALSE(d.QFld->text().trimmed().isEmpty());
        return mrCancel;
    });
    EXPECT_FALSE(ExecDimDlgSi());
    EXPECT_EQ(Prj.BauGr.zuUnvk, 10) << "Cancel restores the surcharge";
}

TEST_F(GrDimDlgSi, FaktorZweiSchaltetAufZweiseitig)
{
    // At 8 the slots end above the aquiclude at 20, so Q+ is shown.
    Schlitz(0, 8);
    Schlitz(10, 8);
    Si().Zustr = 1;
    Si().FaktZustr = 1;
    Form([](QDialog& f) {
        auto& d = static_cast<TDimDlgSi&>(f);
        EXPECT_TRUE(d.zustr1RB->isChecked());
        EXPECT_TRUE(d.QPlusFld->isVisibleTo(&d));
        // A factor of 2 means inflow from both sides, so the entry also moves the radio button and
        // Zustr from 1 to 2.
        Eingabe(d.FaktZustrFld, QStringLiteral("2"));
        EXPECT_TRUE(d.zustr2RB->isChecked());
        EXPECT_EQ(Si().Zustr, 2);
        EXPECT_EQ(Si().FaktZustr, 2);
        Eingabe(d.FaktZustrFld, QString());
        EXPECT_EQ(d.FaktZustrFld->text().trimmed(), QStringLiteral("2,00")) << "refilled with the factor";
        return mrOk;
    });
    EXPECT_TRUE(ExecDimDlgSi());
}

TEST_F(GrDimDlgSi, AbsenkungAusserhalbUndOkOhneReichweite)
{
    Schlitz(0, 8);
    Schlitz(10, 8);
    Form([this](QDialog& f) {
        auto& d = static_cast<TDimDlgSi&>(f);
        // Both ends of the permitted range, 0 and the depth 8, are excluded. Each has to be
        // refused and replaced by the pit depth 2.5, in the field as well as in AbsEing.
        for (const QString& t : {QStringLiteral("0"), QStringLiteral("8")}) {
            Eingabe(d.AbsBemFld, t);
            EXPECT_EQ(FRunner.Messages.back().Text, QStringLiteral("Fehler: Zulässig ist 0,00 < s < 8,00"))
                << t.toStdString();
            EXPECT_EQ(d.AbsBemFld->text().trimmed(), QStringLiteral("2,50")) << "the pit depth";
            EXPECT_EQ(DpLst->AbsEing, 2.5);
        }
        // A valid drawdown and another unit are left standing, so that Cancel has something to
        // undo in both.
        Eingabe(d.AbsBemFld, QStringLiteral("4"));
        EXPECT_EQ(DpLst->AbsBem, 4);
        d.EinheitUmschalten();
        return mrCancel;
    });
    EXPECT_FALSE(ExecDimDlgSi());
    EXPECT_EQ(DpLst->AbsEing, 3) << "Cancel restores the entry a later recalculation would take";
    EXPECT_EQ(DpLst->AbsBem, 3);
    EXPECT_FALSE(Prj.Opt.qStd) << "and the unit";

    DpLst->RwBemArt = 4;
    // The range is to be entered but has no value, which makes the input incomplete and OK
    // impossible.
    DpLst->RwEing = cUndef;
    // Drops the messages of the first run, so that the count below covers this run alone.
    FRunner.Messages.clear();
    Form([](QDialog& f) {
        auto& d = static_cast<TDimDlgSi&>(f);
        // Tried from within the callback to see the form stay open; the returned mrCancel then
        // closes it without a second message.
        d.done(mrOk);
        EXPECT_TRUE(d.isVisible()) << "stays open";
        return mrCancel;
    });
    EXPECT_FALSE(ExecDimDlgSi());
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text,
              QStringLiteral("Die Eingaben sind nicht vollständig oder nicht konsistent!\n"
                             "Bitte überprüfen Sie die Werte in diesem Dialog."));
}

} // namespace
