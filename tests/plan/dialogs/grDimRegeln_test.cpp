// The rules of the dimensioning dialogs, the sEB check, the graphic options and the layout
// proposal: hand-worked numbers, the snapshot written back on every path, the list held as
// heights only inside its scope, the inflow switches of the slot factor.
#include "../model/grRechenTestHilfe.h"

#include "cmFormPos.h"
#include "dnIniFile.h"
#include "grDimRegeln.h"
#include "grVorschlag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Runs the rules behind the dimensioning dialogs on the shared globals Prj, DpLst, BrLst and
// GrfOpt. A test fills them with wells or slots and input values, calls a rule, and compares its
// result or the changed globals with expected numbers. Snapshots such as TDimTBStand are read
// first, compared while the globals change, and then written back. Both fixtures set up their
// project after the SetUp of the base class, so that the base cannot undo it. The layout estimates
// need no fixture because their inputs are plain arguments.
class GrDimRegeln : public GrRechenTest {
  protected:
    void SetUp() override
    {
        GrRechenTest::SetUp();
        Prj.Opt.BrT = 1;
        Prj.GwL.GwT = 1;
    }
};

TEST_F(GrDimRegeln, SebEinBrunnenUndErforderlicheFilterstrecke)
{
    Brunnen(0, 0, 10);
    DpLst->AbsBem = 3;
    DpLst->QBem = 0.005;
    BrLst->mEff = 20;
    Prj.BrAnl.FilLen = cUndef;
    TSebWerte w;
    // Oeffnen reads the globals and calculates at once. The water column left in the well is 10 −
    // 3 = 7 m, and a single well takes the whole design flow: 15 · 0.005 / (π · 0.3 · 0.01) =
    // 7.9577 m of filter.
    w.Oeffnen();
    EXPECT_EQ(w.seb, 0) << "one well has no additional drawdown";
    EXPECT_DOUBLE_EQ(w.hStrVhd, 10 - 3);
    EXPECT_DOUBLE_EQ(w.qsEB, 0.005);
    EXPECT_NEAR(w.hStrErf, 7.9577, 5e-5) << "15 q / (pi d sqrt k)";
    EXPECT_NEAR(w.qVhd, std::numbers::pi * 0.3 * 7 * 0.01 / 15, 1e-12);
    EXPECT_FALSE(w.LeistungOk()) << "7 m of filter carry less than 7.96 m need";

    // A filter length shorter than the water column and the thickness limits q vhd.
    Prj.BrAnl.FilLen = 2;
    w.Berechne();
    EXPECT_NEAR(w.qVhd, std::numbers::pi * 0.3 * 2 * 0.01 / 15, 1e-12);
}

TEST_F(GrDimRegeln, SebOhneBemessungsmengeUndUebernahme)
{
    Brunnen(0, 0);
    Brunnen(10, 0);
    Brunnen(10, 10);
    DpLst->QBem = -1;
    Prj.Opt.qStd = true;
    TSebWerte w;
    w.Oeffnen();
    EXPECT_TRUE(w.qProStd) << "the unit starts from the project also with a negative design flow";
    EXPECT_TRUE(istBad(w.hStrErf) || w.hStrErf < 0);

    // A spacing equal to the mean is stored as no override; another one is stored.
    auto* tb = dynamic_cast<TTBrLst*>(BrLst.get());
    ASSERT_NE(tb, nullptr);
    BrLst->BrAbst = 12.5;
    w.BrAbst = 12.5;
    w.seb = 0.4;
    // Uebernehmen compares the spacing with BrLst->BrAbst: 12.5 equals it, so BrAbstsEB becomes
    // undefined. The 9 further down differs, is stored, and is what GetBrAbstGrf then returns.
    w.Uebernehmen();
    EXPECT_TRUE(istBad(tb->BrAbstsEB));
    EXPECT_EQ(tb->sEB, 0.4);
    EXPECT_TRUE(Prj.Opt.qStd);
    w.BrAbst = 9;
    w.qProStd = false;
    w.Uebernehmen();
    EXPECT_EQ(tb->BrAbstsEB, 9);
    EXPECT_EQ(GetBrAbstGrf(), 9);
    EXPECT_FALSE(Prj.Opt.qStd);
}

TEST_F(GrDimRegeln, TiefbrunnenSchnappschussSchreibtAllesZurueck)
{
    DpLst->AbsEing = 4;
    DpLst->QPktNr = 2;
    DpLst->QBemArt = qBemMax;
    const TDimTBStand alt = TDimTBStand::Lesen();
    EXPECT_FALSE(alt.Geaendert());

    Prj.Opt.qStd = !Prj.Opt.qStd;
    EXPECT_TRUE(alt.Geaendert());
    Prj.Opt.qStd = !Prj.Opt.qStd;
    EXPECT_FALSE(alt.Geaendert()) << "the unit toggled twice is no change";

    // Geaendert compares the live globals with the snapshot and skips QPktNr under qBemMax, so the
    // step from 2 to 5 goes unnoticed. Schreiben still restores the 2, as checked below: the
    // write-back covers more than the comparison does.
    DpLst->QPktNr = 5;
    EXPECT_FALSE(alt.Geaendert()) << "the point counts only while Q is taken at a point";
    DpLst->QBemArt = qBemPkt;
    EXPECT_TRUE(alt.Geaendert());

    DpLst->AbsBemArt = absBemEing;
    DpLst->AbsEing = 7;
    DpLst->AbsMax = 99;
    DpLst->AReBemArt = areBemPkt;
    DpLst->ARePktNr = 3;
    DpLst->RwBemArt = 4;
    DpLst->RwEing = 55;
    DpLst->mitWeber = true;
    DpLst->mitWeyrauch = true;
    DpLst->QBem0 = 1;
    DpLst->QMittel = 2;
    DpLst->QMaxNr = 4;
    DpLst->ZuschlagInfo = 31;
    Prj.Opt.qStd = true;
    alt.Schreiben();
    const TDimTBStand zurueck = TDimTBStand::Lesen();
    EXPECT_FALSE(alt.Geaendert());
    EXPECT_EQ(zurueck.QBem0, alt.QBem0);
    EXPECT_EQ(zurueck.QMittel, alt.QMittel);
    EXPECT_EQ(zurueck.QMaxNr, alt.QMaxNr);
    EXPECT_EQ(zurueck.QPktNr, 2);
    EXPECT_EQ(zurueck.AbsMax, alt.AbsMax);
    EXPECT_EQ(zurueck.AbsEing, 4);
    EXPECT_EQ(zurueck.qStd, alt.qStd);
}

TEST_F(GrDimRegeln, RGleichAReIstFehlerUndQUnbestimmt)
{
    Brunnen(0, 0, 10);
    DimPnt(20, 0, 3);
    DpLst->RwBemArt = 4;
    DpLst->RwEing = 30;
    DpLst->AReBemArt = areBemEing;
    DpLst->AReEing = 30;
    TRwRec rw = DimTBRwRec(ErsteBrunnenTiefe());
    TDimTBFehler f = DimTBNeuRechnen(rw);
    EXPECT_TRUE(f.RLeARe);
    EXPECT_EQ(f.Text(), "Fehler: Es ist R Bem ≤ A Re Bem");
    // On this error both discharges are left undefined, so readers must test them with istBad.
    // Equality is enough to trigger it, as R and A Re are both 30 here.
    EXPECT_TRUE(istBad(DpLst->QBem));
    EXPECT_TRUE(istBad(DpLst->QBem0));

    DpLst->AReEing = 10;
    f = DimTBNeuRechnen(rw);
    EXPECT_FALSE(f.RLeARe);
    EXPECT_TRUE(f.Text().empty());
    EXPECT_GT(DpLst->QBem, 0);
}

TEST_F(GrDimRegeln, PunktnummerUndBereichDerAbsenkung)
{
    struct Fall {
        int Wert, Anzahl, Ergebnis;
    };
    // Stepping past an end wraps to the other one: 5 of 4 gives 1, 0 gives 4. It is no modulo,
    // since −1 gives 4 as well and not 3. An empty list gives 0, as no valid number exists.
    for (const Fall& c : {Fall{5, 4, 1}, Fall{0, 4, 4}, Fall{-1, 4, 4}, Fall{3, 4, 3}, Fall{1, 0, 0}})
        EXPECT_EQ(WrapPktNr(c.Wert, c.Anzahl), c.Ergebnis) << c.Wert << " of " << c.Anzahl;

    EXPECT_FALSE(AbsEingZulaessig(0, 8));
    EXPECT_FALSE(AbsEingZulaessig(8, 8));
    EXPECT_TRUE(AbsEingZulaessig(7.99, 8));
    EXPECT_TRUE(AbsEingZulaessig(500, cUndef)) << "without wells any drawdown passes";
    EXPECT_FALSE(AbsEingZulaessig(cUndef, cUndef));
    EXPECT_EQ(AbsEingBereichText(8, false), "Fehler: Zulässig ist 0,00 < s < 8,00");
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    Prj.Opt.mitNN = true;
    // As heights the limits change sides: the rest water level 100 − 2 = 98 becomes the upper one
    // and 98 − 8 = 90 the lower one.
    EXPECT_EQ(AbsEingBereichText(8, true), "Fehler: Zulässig ist 90,00 < s < 98,00");
}

TEST_F(GrDimRegeln, HoehensichtEndetInTiefen)
{
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2.3;
    Prj.Opt.mitNN = true;
    TDimPnt* p = DimPnt(0, 0, 3.7);
    DpLst->AbsBem = 3.7;
    DpLst->AbsEing = cUndef;
    {
        // The heights last as long as nn lives, and its destructor turns them back into depths;
        // hence the inner block, with checks after it. A depth of 3.7 below the level 100 − 2.3 =
        // 97.7 gives the height 94.
        TDpNNSicht nn(true);
        nn.ZuHoehen();
        EXPECT_TRUE(nn.IstNN());
        EXPECT_NEAR(p->P1.z, 94, 1e-12);
        EXPECT_NEAR(DpLst->AbsBem, 94, 1e-12);
        EXPECT_TRUE(istBad(DpLst->AbsEing)) << "an undefined value stays undefined";
        nn.ZuHoehen();
        EXPECT_NEAR(p->P1.z, 94, 1e-12) << "converted once only";
    } // the scope ends while the list is in heights
    EXPECT_NEAR(p->P1.z, 3.7, 1e-12);
    EXPECT_NEAR(DpLst->AbsBem, 3.7, 1e-12);

    TDpNNSicht ohne(false);
    ohne.ZuHoehen();
    EXPECT_FALSE(ohne.IstNN());
    EXPECT_NEAR(p->P1.z, 3.7, 1e-12);
}

class GrDimSiRegeln : public GrRechenTest {
  protected:
    void SetUp() override
    {
        GrRechenTest::SetUp();
        SchlitzProjekt();
    }
    static void Schlitz(double y, double tiefe)
    {
        auto s = std::make_unique<TSiLine>();
        s->Init(TVector3(0, y, tiefe), TVector3(30, y, tiefe));
        s->BrS = 1;
        BrLst->Insert(std::move(s));
    }
    static TSiBrLst& Si() { return dynamic_cast<TSiBrLst&>(*BrLst); }
};

TEST_F(GrDimSiRegeln, FaktorSchaltetDieZustroemung)
{
    Schlitz(0, 8); // incomplete slot: the aquiclude lies at 20
    struct Fall {
        std::uint8_t GwT, Zustr;
        double Faktor;
        std::uint8_t ZustrNeu;
        double FaktorNeu;
    };
    for (const Fall& c : {Fall{1, 1, 2, 2, 2},        // free aquifer: 2 switches to two-sided inflow
                          Fall{1, 2, 1, 1, 1},        // 1 with two-sided inflow switches to one side
                          Fall{2, 1, 2, 1, 2},        // confined, incomplete: no switch, the factor stays
                          Fall{1, 2, 0, 2, 2},        // emptied: the factor of the inflow again
                          Fall{1, 1, cUndef, 1, 1},   // the same one-sided
                          Fall{1, 1, 1.5, 1, 1.5}}) { // another value is kept as it is
        Prj.GwL.GwT = c.GwT;
        Si().Zustr = c.Zustr;
        // The factor starts at 7, which no row expects, so a field left untouched fails the check.
        // Rows one and three enter the same 2 with one-sided inflow; the aquifer type alone
        // decides whether the inflow switches.
        Si().FaktZustr = 7;
        DimSiFaktorEingabe(c.Faktor);
        EXPECT_EQ(Si().Zustr, c.ZustrNeu) << int(c.GwT) << " " << int(c.Zustr) << " " << c.Faktor;
        EXPECT_EQ(Si().FaktZustr, c.FaktorNeu) << int(c.GwT) << " " << int(c.Zustr) << " " << c.Faktor;
    }
}

TEST_F(GrDimSiRegeln, AbbruchSchreibtAuchEingabenZurueckUndOkPrueft)
{
    Schlitz(0, 8);
    DpLst->AbsEing = 3;
    DpLst->AbsBemArt = absBemMax;
    DpLst->RwEing = 80;
    const TDimSiStand alt = TDimSiStand::Lesen();
    EXPECT_FALSE(alt.Geaendert());
    DpLst->AbsEing = 5;
    DpLst->AbsBem = 5;
    DpLst->AbsBemArt = absBemEing;
    DpLst->RwEing = 10;
    DpLst->RwBemArt = 4;
    Si().Zustr = 2;
    Prj.BauGr.zuUnvk = 15;
    EXPECT_TRUE(alt.Geaendert());
    alt.Schreiben();
    EXPECT_EQ(DpLst->AbsEing, 3);
    EXPECT_EQ(DpLst->AbsBemArt, absBemMax);
    EXPECT_EQ(DpLst->RwEing, 80);
    EXPECT_FALSE(alt.Geaendert());

    // A change of less than 0.01 is none.
    DpLst->AbsBem = alt.AbsBem + 0.005;
    EXPECT_FALSE(alt.Geaendert());

    // With one slot the mean depth is its own 8, the limit for the drawdown: 9 is refused, 4
    // passes. RwBem is set to 50 in between so that the drawdown alone decides.
    const double h = SiTiefeMittel();
    EXPECT_EQ(h, 8);
    DpLst->RwBem = cUndef;
    EXPECT_FALSE(DimSiKonsistent(h)) << "slots and no radius";
    DpLst->RwBem = 50;
    DpLst->AbsBem = 9;
    EXPECT_FALSE(DimSiKonsistent(h)) << "drawdown below the slots";
    DpLst->AbsBem = 4;
    EXPECT_TRUE(DimSiKonsistent(h));
}

TEST_F(GrDimSiRegeln, AbflussMitZuschlag)
{
    Schlitz(0, 8);
    auto* s = BrLst->GetSiSchl(0);
    s->Q = 0.01;
    Prj.BauGr.zuUnvk = 20;
    double Q = 0, QPlus = 0;
    // zuUnvk is a percentage on top: 0.01 · (1 + 20 / 100) = 0.012. If undefined it counts as no
    // surcharge, so QPlus equals Q instead of becoming undefined itself.
    DimSiAbfluss(Q, QPlus);
    EXPECT_DOUBLE_EQ(Q, 0.01);
    EXPECT_DOUBLE_EQ(QPlus, 0.012);
    Prj.BauGr.zuUnvk = cUndef;
    DimSiAbfluss(Q, QPlus);
    EXPECT_DOUBLE_EQ(QPlus, 0.01);
}

TEST_F(GrDimRegeln, OptionenZaehlenJedeAenderungUndSchreibenDenTon)
{
    OeffneCfgIni("");
    const TKonstWerte w = TKonstWerte::Lesen(Prj.Opt);
    EXPECT_FALSE(w.PrjChanged(Prj.Opt)) << "nothing changed";

    TKonstWerte f = w;
    f.UserFont = FontToStr("Arial", 0, 14, 0);
    EXPECT_TRUE(f.PrjChanged(Prj.Opt)) << "the font alone counts";

    TKonstWerte o = w;
    o.Opt.qStd = !o.Opt.qStd;
    EXPECT_TRUE(o.PrjChanged(Prj.Opt));

    TKonstWerte t = w;
    t.mitTon = !Cfg.GrfAllg.mitTon;
    t.cSohle = 0.75;
    EXPECT_TRUE(t.PrjChanged(Prj.Opt));
    // Schreiben gets a copy, so Prj.Opt stays untouched as the reference. Tone and cSohle go to
    // the globals Cfg and DpLst, which is why PrjChanged finds no difference afterwards.
    TPrjOpt ziel = Prj.Opt;
    t.Schreiben(ziel);
    // The default passed is the opposite of the expected value, so a missing key fails the check
    // instead of passing by chance.
    EXPECT_EQ(CfgIni.ReadBool("Grafik-Allgemein", "TonAn", !t.mitTon), t.mitTon);
    EXPECT_EQ(Cfg.GrfAllg.mitTon, t.mitTon);
    EXPECT_EQ(DpLst->cSohle, 0.75);
    EXPECT_FALSE(t.PrjChanged(Prj.Opt));

    f.Schreiben(ziel);
    EXPECT_EQ(GrfOpt.UserFont.Name, "Arial");
    EXPECT_EQ(GrfOpt.UserFont.Size, 14);
}

TEST(GrVorschlag, Schaetzungen)
{
    EXPECT_TRUE(istBad(VorschlagBrAbst(25, 1))) << "one well has no spacing";
    EXPECT_DOUBLE_EQ(VorschlagBrAbst(25, 2), 12.5);
    struct Fall {
        double Laenge, Abst;
        int n;
    };
    // Length / spacing is rounded to a whole number, halves to the even one: 2.5 gives 2, 3.5 and
    // 4.5 both give 4. Spacings of 0 or below and undefined lengths give 0, and so does 1e300 /
    // 1e-300, which overflows a double and could not be converted to int.
    for (const Fall& c : {Fall{25, 10, 2}, Fall{35, 10, 4}, Fall{45, 10, 4}, Fall{26, 10, 3}, Fall{25, 0, 0},
                          Fall{25, -3, 0}, Fall{cUndef, 10, 0}, Fall{1e300, 1e-300, 0}})
        EXPECT_EQ(VorschlagBrZ(c.Laenge, c.Abst), c.n) << c.Laenge << " / " << c.Abst;

    // A pit 40 m wide and 20 m high, 2 m from each side, 5 slots.
    EXPECT_DOUBLE_EQ(VorschlagSiAbst(40, 20, 2, 5, true), 4.0);
    // Five slots have four gaps. Vertical ones spread over the width, (40 − 2 · 2) / 4 = 9,
    // horizontal ones over the height, (20 − 2 · 2) / 4 = 4. An undefined margin counts as 0, and
    // a single slot has no gap, hence no spacing.
    EXPECT_DOUBLE_EQ(VorschlagSiAbst(40, 20, 2, 5, false), 9.0);
    // Higher than wide: horizontal slots are still spaced over the height, as they are made.
    EXPECT_DOUBLE_EQ(VorschlagSiAbst(20, 40, 2, 5, true), 9.0);
    EXPECT_DOUBLE_EQ(VorschlagSiAbst(20, 40, cUndef, 5, false), 5.0);
    EXPECT_TRUE(istBad(VorschlagSiAbst(40, 20, 2, 1, true)));
}

TEST_F(GrDimSiRegeln, AusrichtungUndReihen)
{
    EXPECT_EQ(GetSiAusrichtung(), 2);
    Schlitz(0, 8);
    Schlitz(10.02, 8);
    Schlitz(10.04, 8);
    Schlitz(20, 8);
    EXPECT_EQ(GetSiAusrichtung(), 0);
    // The argument selects what is counted. With 0 it is the different y values, here 0, 10.0 and
    // 20; with 1 the x values, which the four slots share; with 2 the slots themselves.
    // GetSiAusrichtung also answers 2 for an empty list.
    EXPECT_EQ(ZaehleSiReihen(0), 3) << "10,02 and 10,04 are one row at one decimal";
    EXPECT_EQ(ZaehleSiReihen(1), 1);
    EXPECT_EQ(ZaehleSiReihen(2), 4);
}

} // namespace
