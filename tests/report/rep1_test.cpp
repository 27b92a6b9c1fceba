/*
 * Checks the German text rows that the report's print functions write, against the global project
 * record and, for source 1, the plan view lists and graphic records. A test sets fields on Prj,
 * opens a fresh report, calls one or more print functions and compares the rows read back from the
 * pages, with cells joined by a bar. Because Prj, RepPages and RepNk are shared, settings made
 * early in a test still hold further down, so the order of the blocks matters. The last test also
 * covers the switch between depths and levels and the clean-up after a report that throws.
 */
#include "rep1.h"

#include "hgTools.h"
#include "plPrompt.h"
#include "dnMatheZeit.h"
#include "grBasis.h"
#include "grObj.h"
#include "repTestHilfe.h"

#include <stdexcept>

namespace {

class Rep1 : public TRepTest {
  protected:
    // The base set-up runs first, so that the values below are laid over its state. Tests rely on
    // these numbers: ground at 100 and rest water 2 below it give a water level of 98.
    void SetUp() override
    {
        TRepTest::SetUp();
        Cfg.Druck.printFN = false;
        Cfg.Druck.printTime = false;
        Prj.Opt.BrT = 1;
        Prj.Opt.mitNN = false;
        Prj.Opt.qStd = true;
        Prj.Opt.tInStd = false;
        Prj.BrAnl.BrT = 1;
        TGwL& G = Prj.GwL;
        G.GwT = 1;
        G.OkG = 100;
        G.TSp = 2;
        G.TSt = 10;
        G.kd.k = 1e-4;
        G.kd.m = 8;
        G.ku.k = 1e-6;
        G.ku.m = 3;
        G.p = 0.15;
    }
    // The rows written since the report began, without the header line.
    static std::vector<std::string> Rumpf()
    {
        // Rows are filtered by content rather than by position, so a header is dropped wherever it
        // occurs. A report with nothing printed gives an empty vector, which the lead time test
        // uses to show that a call wrote nothing.
        std::vector<std::string> r;
        for (const auto& z : AlleZeilen())
            if (z.find("Drenova 5.3") == std::string::npos) r.push_back(z);
        return r;
    }
};

// A report begun as the report writers begin it: the standard columns set.
void Beginne()
{
    repBeginDoc(true);
    repStdSpalten();
}

// Expected thickness cells go through the library formatter instead of being typed out.
// Comparisons built this way pin the value and its column, not the formatter's padding.
std::string Like(double m)
{
    return FloatToStrLike("####.##", m);
}

// The counterpart for k-values inside tables. Rows outside the tables use exponent form instead,
// such as "1.0 E-4".
std::string kLike(double k)
{
    return FloatToStrLikeTrim("#.########", k, true);
}

} // namespace

TEST_F(Rep1, HeightSystemLine)
{
    // One report serves all three calls, so the rows pile up and are compared once, in call order.
    // With mitNN off the line names the rest water level as reference, whatever NNArt holds.
    Beginne();
    DruckeHoehensystem();
    Prj.Opt.mitNN = true;
    Prj.Opt.NNArt = mNHN2016;
    DruckeHoehensystem();
    Prj.Opt.NNArt = mHN;
    DruckeHoehensystem();
    EXPECT_EQ(Rumpf(), (std::vector<std::string>{"Alle Höhenangaben sind auf den Ruhewasserspiegel bezogen.",
                                                 "Höhensystem: m NHN (DHHN2016)", "Höhensystem: m HN"}));
}

TEST_F(Rep1, AquiferTypesOneToFourWithAndWithoutHeights)
{
    const std::string kd = "1.0 E-4", ku = "1.0 E-6";
    // GwT and NN are both the input and the text shown when a comparison fails.
    struct TFall {
        int GwT;
        bool NN;
        std::vector<std::string> Zeilen;
    };
    // The numbers are the same with and without heights, because the project is not converted
    // here: PrjInNN is never called. Only labels and units change, so TSp = 2 prints as "2,00|m"
    // in one case and as "2,00|m NHN" in the other.
    const std::vector<TFall> faelle = {
        {1,
         false,
         {"Art der Spiegelfläche|frei", "Oberkante Gelände|OkG|=|100,00|m",
          "Tiefe ruhender GW-Spiegel unter OkG|tGw|=|2,00|m",
          "Tiefe Wasserstauer unter Ruhewasserspiegel|T|=|10,00|m", "k-Wert des Bodens|k|=|" + kd + "|m/s",
          "Speicherkoeffizient|p|=|0,15"}},
        {2,
         false,
         {"Art der Spiegelfläche|gespannt", "Oberkante Gelände|OkG|=|100,00|m",
          "Tiefe ruhender GW-Spiegel unter OkG|tGw|=|2,00|m",
          "Tiefe Wasserstauer unter Ruhewasserspiegel|T|=|10,00|m",
          "Mächtigkeit unurchlässige Schicht|m|=|3,00|m", "k-Wert durchlässige Schicht|k|=|" + kd + "|m/s",
          "Mächtigkeit durchlässige Schicht|m|=|8,00|m", "Speicherkoeffizient|p|=|0,15"}},
        {3,
         true,
         {"Art der Spiegelfläche|Übergang: gesp-frei", "Oberkante Gelände|OkG|=|100,00|m NHN",
          "Tiefe ruhender GW-Spiegel|GwSp|=|2,00|m NHN", "Tiefe Wasserstauer|T|=|10,00|m NHN",
          "k-Wert durchlässige Schicht|k|=|" + kd + "|m/s", "Oberkante durchlässige Schicht|m|=|8,00|m NHN",
          "Speicherkoeffizient|p|=|0,15"}},
        {4,
         false,
         {"Art der Spiegelfläche|halbgespannt", "Oberkante Gelände|OkG|=|100,00|m",
          "Tiefe ruhender GW-Spiegel unter OkG|tGw|=|2,00|m",
          "Tiefe Wasserstauer unter Ruhewasserspiegel|T|=|10,00|m",
          "k-Wert weniger durchlässige Schicht|k'|=|" + ku + "|m/s",
          "Mächtigkeit weniger durchlässige Schicht|m'|=|3,00|m",
          "k-Wert durchlässige Schicht|k|=|" + kd + "|m/s", "Mächtigkeit durchlässige Schicht|m|=|8,00|m",
          "Speicherkoeffizient|p|=|0,15"}},
        {4,
         true,
         {"Art der Spiegelfläche|halbgespannt", "Oberkante Gelände|OkG|=|100,00|m NHN",
          "Tiefe ruhender GW-Spiegel|GwSp|=|2,00|m NHN", "Tiefe Wasserstauer|T|=|10,00|m NHN",
          "k-Wert weniger durchlässige Schicht|k'|=|" + ku + "|m/s",
          "Oberkante weniger durchlässige Schicht|m'|=|3,00|m NHN",
          "k-Wert durchlässige Schicht|k|=|" + kd + "|m/s", "Oberkante durchlässige Schicht|m|=|8,00|m NHN",
          "Speicherkoeffizient|p|=|0,15"}},
    };
    for (const TFall& f : faelle) {
        Prj.Opt.mitNN = f.NN;
        Prj.GwL.GwT = static_cast<std::uint8_t>(f.GwT);
        Beginne();
        DruckeGwL(2, Prj.GwL);
        EXPECT_EQ(Rumpf(), f.Zeilen) << f.GwT << " " << f.NN;
        // The storage coefficient is printed with its own number of decimals, so RepNk must be
        // back at 2 afterwards or later rows would change their format. The five standard columns
        // must survive as well.
        EXPECT_EQ(RepPages->ColumnCount(), 5);
        EXPECT_EQ(RepNk, 2);
    }
    // A slot project prints no storage coefficient; p keeps its own decimals.
    Prj.Opt.mitNN = false;
    Prj.Opt.BrT = 4;
    Prj.GwL.GwT = 1;
    Beginne();
    DruckeGwL(2, Prj.GwL);
    // For type 1 the storage coefficient would follow the k-value, so finding the k-value last
    // proves that the row was left out.
    EXPECT_EQ(Rumpf().back(), "k-Wert des Bodens|k|=|" + kd + "|m/s");
    Beginne();
    // 0.00125 keeps all five decimals instead of being cut to two, and an undefined value prints
    // as a dash.
    DruckeSpeicherKoeff(0.00125);
    DruckeSpeicherKoeff(cUndef);
    EXPECT_EQ(Rumpf(),
              (std::vector<std::string>{"Speicherkoeffizient|p|=|0,00125", "Speicherkoeffizient|p|=|-"}));
    EXPECT_EQ(RepNk, 2);
}

TEST_F(Rep1, LayeredAquiferSixLayersSumAndOrigins)
{
    Prj.GwL.GwT = 5;
    TBSch& ku = Prj.GwL.ku;
    // The thicknesses add up to 1.5 + 2 + 2.25 + 3 + 0.75 + 4 = 13.5, the value stored in ku.m
    // below and expected in the sum row.
    const double dicke[6] = {1.5, 2, 2.25, 3, 0.75, 4};
    const double k[6] = {1e-4, 2e-5, 3.5e-4, 1e-6, 5e-5, 2.5e-4};
    // Layer 2 alone gets origin 2 and layer 6 alone gets type 2, so a row that reads its
    // neighbour's fields would show up in the comparison.
    for (int i = 0; i < 6; ++i) {
        ku.BSchArr[i].m = dicke[i];
        ku.BSchArr[i].k = k[i];
        ku.BSchArr[i].Herk = i == 1 ? 2 : 1;
        ku.BSchArr[i].GwT = i == 5 ? 2 : 1;
    }
    ku.BSchArr[0].Beschr = "Sand, mittel";
    ku.BSchArr[0].KrzBez = "mS";
    ku.m = 13.5;
    // Deliberately not the mean of the layers: weighted by thickness they give about 1.49e-4. The
    // sum row must therefore print a stored mean and not work one out.
    ku.k = 1.2345e-4;
    // Origin 16 goes with the text for the lowest layer. The value equals the k of layer 6.
    ku.kWk.Herk = 16;
    ku.kWk.k = 2.5e-4;
    Prj.GwL.kd.k = 1.2345e-4;
    Prj.GwL.kd.kWk.Herk = 1;
    Beginne();
    DruckeGwL(2, Prj.GwL);
    const auto z = Rumpf();
    std::vector<std::string> erwartet = {"Art der Spiegelfläche|schichtenweise Zuströmung",
                                         "Oberkante Gelände|OkG|=|100,00|m",
                                         "Tiefe ruhender GW-Spiegel unter OkG|tGw|=|2,00|m",
                                         "Tiefe Wasserstauer unter Ruhewasserspiegel|T|=|10,00|m",
                                         "Speicherkoeffizient|p|=|0,15",
                                         "Schicht|Dicke|k-Wert|Herkunft|Typ"};
    for (int i = 0; i < 6; ++i)
        erwartet.push_back(std::to_string(i + 1) + "|" + Like(dicke[i]) + "|" + kLike(k[i]) + "|" +
                           (i == 1 ? "Tabelle" : "Eingabe") + "|" + (i == 5 ? "gespannt" : "frei"));
    erwartet.push_back("Σ|" + Like(13.5) + "|" + kLike(1.2345e-4) + "|Terzaghi");
    erwartet.push_back("k-Wert für Reichweitenbestimmung:");
    erwartet.push_back("- Mittelwert nach Terzaghi|k|=|1.2345 E-4|m/s");
    erwartet.push_back("k-Wert für sEB-Bestimmung:");
    erwartet.push_back("- k-Wert der untersten Schicht|k|=|2.5 E-4|m/s");
    // A layer from the catalogue and a described layer open the origin sub-chapter, numbered
    // from the chapter, with the description table in step with the layer numbers.
    erwartet.push_back("2.1 Angaben zu den k-Werten");
    erwartet.push_back("Schicht|Boden|Kürzel");
    erwartet.push_back("1|Sand, mittel|mS");
    // Layers without a description still get a row with a dash here. Compare the origin test
    // below, where the table for a two-layer record lists the described layer alone.
    for (int i = 2; i <= 6; ++i)
        erwartet.push_back(std::to_string(i) + "|-");
    EXPECT_EQ(z, erwartet);
    // The sub-chapter gets an entry in the page outline although the table of contents stays
    // empty, so the two are filled separately.
    EXPECT_EQ(RepPages->Gliederung().back().Titel, "2.1 Angaben zu den k-Werten");
    EXPECT_TRUE(RepInhalt.empty()); // not in the table of contents

    // Layers after the first undefined thickness are not printed.
    ku.BSchArr[3].m = cUndef;
    Beginne();
    DruckeSchichtTabelle(Prj.GwL);
    int zeilen = 0;
    // Counts rows whose first cell is a single digit from 1 to 6. The heading fails because its
    // second character is a letter, and the sum row because it starts with Σ.
    for (const auto& zz : Rumpf())
        if (zz.size() > 1 && zz[1] == '|' && zz[0] >= '1' && zz[0] <= '6') ++zeilen;
    EXPECT_EQ(zeilen, 3);
}

TEST_F(Rep1, OriginOfTheKValues)
{
    // An entered k without description and Info 0: no sub-chapter.
    Prj.GwL.GwT = 1;
    Prj.GwL.kd.kWk.Herk = 1;
    EXPECT_FALSE(HatSchichten(Prj.GwL.kd));
    // A description is enough on its own even for an entered value, and an origin of 2 is enough
    // without a description, as the next record shows.
    Prj.GwL.kd.kWk.Beschr = "Kies";
    EXPECT_TRUE(HatSchichten(Prj.GwL.kd));
    Prj.GwL.ku.kWk.Herk = 2;
    EXPECT_TRUE(HatSchichten(Prj.GwL.ku));
    // Info takes precedence over the origin: Herk is still 2 here, yet infoOffset suppresses the
    // layers. The infoTerzaghi set afterwards stays in force for the printing further down.
    Prj.GwL.ku.Info = TBSch::infoOffset;
    EXPECT_FALSE(HatSchichten(Prj.GwL.ku));
    Prj.GwL.ku.Info = TBSch::infoTerzaghi;
    EXPECT_TRUE(HatSchichten(Prj.GwL.ku));

    // The second argument chooses the wording: 0 gives the full phrase for running text, 1 the
    // short word for a table cell. Origin 4 has no text in the long form, and an undefined k gives
    // an empty string whatever its origin.
    EXPECT_EQ(kHerkunftStr(1, 0, 1e-4), "Eingabe");
    EXPECT_EQ(kHerkunftStr(2, 0, 1e-4), "k-Wert aus Tabelle ausgewählt");
    EXPECT_EQ(kHerkunftStr(4, 0, 1e-4), "");
    EXPECT_EQ(kHerkunftStr(8, 1, 1e-4), "Eingabe");
    EXPECT_EQ(kHerkunftStr(2, 1, 1e-4), "Tabelle");
    EXPECT_EQ(kHerkunftStr(2, 1, cUndef), "");

    // The upper record as a Terzaghi mean of two layers, the permeable one from the catalogue.
    TBSch& ku = Prj.GwL.ku;
    ku.BSchArr[0].k = 1e-6;
    ku.BSchArr[0].m = 1;
    ku.BSchArr[0].Herk = 1;
    ku.BSchArr[1].k = 2e-6;
    ku.BSchArr[1].m = 2;
    ku.BSchArr[1].Herk = 2;
    ku.BSchArr[1].Beschr = "Schluff";
    // A stored mean again, since weighting the two layers by thickness would give about 1.67e-6.
    // The sum row must show 1.5e-6. Its thickness of 3 matches both 1 + 2 and the ku.m from the
    // set-up.
    ku.k = 1.5e-6;
    Prj.GwL.GwT = 2;
    Prj.GwL.kd.kWk.Herk = 2;
    Prj.GwL.kd.kWk.Beschr = "Kies, sandig";
    Prj.GwL.kd.kWk.KrzBez = "G,s";
    Beginne();
    DruckeKWertAngaben(ku, 0);
    DruckeKWertAngaben(Prj.GwL.kd, 1);
    EXPECT_EQ(Rumpf(), (std::vector<std::string>{
                           "k-Wert der undurchlässigeren Schicht: Mittelwert nach Terzaghi",
                           "Schicht|Dicke|k-Wert|Herkunft", "1|" + Like(1) + "|" + kLike(1e-6) + "|Eingabe",
                           "2|" + Like(2) + "|" + kLike(2e-6) + "|Tabelle",
                           "Σ|" + Like(3) + "|" + kLike(1.5e-6) + "|Terzaghi", "Schicht|Boden|Kürzel",
                           "2|Schluff", "k-Wert aus Tabelle ausgewählt", "Kies, sandig  G,s"}));
    Beginne();
    // With an entered value the origin phrase disappears and the soil moves into one line, padded
    // to fixed widths of 42 and 8. The catalogue case above prints the phrase and the soil as two
    // rows.
    Prj.GwL.kd.kWk.Herk = 1;
    DruckeKWertAngaben(Prj.GwL.kd, 1);
    EXPECT_EQ(Rumpf(), (std::vector<std::string>{"Boden: " + PadR("Kies, sandig", 42) + PadR("G,s", 8)}));
}

TEST_F(Rep1, PumpingQuantities)
{
    struct TFall {
        int BrT;
        double QPlus, qErf, StdProTag, tQGes, zuLeP;
        std::vector<std::string> Zeilen;
    };
    // In the first case 0.01 m³/s times 3600 is 36 m³/h, times 24 h is 864 m³ a day, and times 30
    // days is 25920 m³. Without a surcharge the label and symbol lose their addition, and without
    // a running time the total is a dash. Type 7 reads qErf and counts its 10 hours a day: 36
    // times 10 is 360 m³.
    const std::vector<TFall> faelle = {
        {1,
         0.01,
         cUndef,
         cUndef,
         30,
         10,
         {"Wasserandrang mit Zuschlägen|Q⁺|=|36,00|m³/h", "Laufzeit der Anlage|tL|=|30,00|d",
          "Wassermenge pro Tag|QTag|=|864|m³", "Gesamtwassermenge|QGes|=|25920|m³"}},
        {1,
         0.01,
         cUndef,
         cUndef,
         cUndef,
         cUndef,
         {"Wasserandrang|Q|=|36,00|m³/h", "Laufzeit der Anlage|tL|=|-|d", "Wassermenge pro Tag|QTag|=|864|m³",
          "Gesamtwassermenge|QGes|=|-|m³"}},
        {7,
         cUndef,
         0.01,
         10,
         cUndef,
         cUndef,
         {"Fördermenge pro Stunde|QF|=|36,00|m³/h", "tägliche Betriebszeit|td|=|10,00|h",
          "Laufzeit der Anlage|tL|=|-|d", "Wassermenge pro Tag|QTag|=|360|m³",
          "Gesamtwassermenge|QGes|=|-|m³"}},
    };
    for (const TFall& f : faelle) {
        Prj.Opt.BrT = static_cast<std::uint8_t>(f.BrT);
        Prj.BauGr.QPlus = f.QPlus;
        Prj.BrAnl.qErf = f.qErf;
        Prj.BrAnl.StdProTag = f.StdProTag;
        Prj.BauGr.tQGes = f.tQGes;
        Prj.BauGr.zuLeP = f.zuLeP;
        Beginne();
        DruckeFoerdermengen(0);
        EXPECT_EQ(Rumpf(), f.Zeilen) << f.BrT;
        EXPECT_EQ(RepNk, 2);
        // The row text carries no font, so the drawing operation itself is looked up on the first
        // page to check that the total is bold.
        const TGdiOp* ges = nullptr;
        for (const auto& op : RepPages->Pages()[0].Ops)
            if (op.Text == "Gesamtwassermenge") ges = &op;
        // Ends the test here if the label is not found, because the next line dereferences the
        // pointer.
        ASSERT_TRUE(ges);
        EXPECT_TRUE(ges->Font.Style & fsBold);
    }
    // Slots take the slot installation's inflow.
    Prj.Opt.BrT = 4;
    // The last case left BauGr.QPlus undefined, so 0.002 times 3600 = 7,20 can only come from the
    // slot record.
    Prj.SiAnl.QPlus = 0.002;
    Beginne();
    DruckeFoerdermengen(0);
    EXPECT_EQ(Rumpf()[0], "Wasserandrang|Q|=|7,20|m³/h");
}

TEST_F(Rep1, PitWellsDavidenkoffAndDrawdownAtX)
{
    TBauGr& B = Prj.BauGr;
    B.GrL = 20;
    B.GrB = 10;
    B.tSohle = 3;
    B.cSohle = 0.5;
    B.hAbs = 3.5;
    B.ErsR = 8.2;
    B.ErsRArt = 3;
    Prj.BrAnl.dBrGr = 1.5;
    Prj.BrAnl.hTa = 12;
    Prj.BrAnl.dBr = 0.6;
    Prj.BrAnl.dFil = 0.3;
    // Deeper than the wells' 12, which makes them "unvollkommen". The drilled length of 14 is the
    // 12 below the water level plus the 2 from the ground down to it. The slots later reach
    // exactly 20 and count as "vollkommen", so equality is enough.
    Prj.GwL.TSt = 20;
    Beginne();
    DruckeBaugrubenMasse();
    DruckeBrunnenTiefe(0);
    EXPECT_EQ(
        Rumpf(),
        (std::vector<std::string>{
            "Baugrubenlänge|L|=|20,00|m", "Baugrubenbreite|B|=|10,00|m",
            "Sohle unter Ruhewasserspiegel|tS|=|3,00|m", "Sicherheitszuschlag zur Baugrubentiefe|tZ|=|0,50|m",
            "Absenkziel|s|=|3,50|m", "Mittlerer Abstand Brunnen-Baugrube|d|=|1,50|m",
            "Ersatzradius der Baugrube (Eingabe)|ARe|=|8,20|m", "Brunneneintauchtiefe|H|=|12,00|m",
            "Die Brunnen sind|unvollkommen", "Bohrstrecke|Bs|=|14,00|m", "Bohrlochdurchmesser|dB|=|0,60|m",
            "Filterdurchmesser|dF|=|0,300|m"}));
    // The filter diameter prints three decimals, so this checks that the setting was put back.
    EXPECT_EQ(RepNk, 2);

    // Slots: no distance well-pit, no equivalent radius; a confined aquifer names the relief.
    Prj.Opt.BrT = 4;
    Prj.GwL.GwT = 2;
    Prj.SiAnl.hTa = 20;
    Beginne();
    DruckeBaugrubenMasse();
    DruckeVollkommen(0);
    auto z = Rumpf();
    // Four pit dimensions, the relief depth and the line on the slots make six rows. The assertion
    // also protects the indexing below.
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[4], "Entspannungstiefe|s|=|3,50|m");
    EXPECT_EQ(z[5], "Die Schlitze sind|vollkommen");

    // Davidenkoff and the drawdown at x with flows per second: six decimals.
    Prj.Opt.BrT = 1;
    Prj.GwL.GwT = 1;
    Prj.Opt.qStd = false;
    B.tDavid = 2;
    B.mDavid = 1.5;
    B.nDavid = 0.8;
    B.QDavid = 0.0123456;
    B.xEntf = 50;
    B.Q = 0.01;
    // 0.0121 is 0.01 raised by 10 % twice, once for each surcharge below. Q* leaves out the one
    // for imperfect wells: 0.0121 / 1.1 = 0.011, which is printed along with a note.
    B.QPlus = 0.0121;
    B.zuUnvk = 10;
    B.zuLeP = 10;
    B.xAbs = 0.35;
    B.xAbsMitQ = false;
    Beginne();
    DruckeDavidenkoff();
    DruckeAbsenkungInX();
    EXPECT_EQ(
        Rumpf(),
        (std::vector<std::string>{
            "Aktive Zone|t|=|2,00|m", "Faktor m|m|=|1,50", "Faktor n|n|=|0,80",
            "Wasserandrang|Q|=|0,012346|m³/s", "Abstand von der Baugrube|x|=|50,00|m",
            "Berechnet mit|Q*|=|0,011000|m³/s", "Erzielte Absenkung|sx|=|0,35|m",
            "Der Zuschlag für unvollk. Brunnen wird bei der Berechnung der Absenkung nicht angesetzt."}));
    EXPECT_EQ(RepNk, 2);
    // With the flow without surcharges; per hour.
    B.xAbsMitQ = true;
    Prj.Opt.qStd = true;
    Beginne();
    DruckeAbsenkungInX();
    z = Rumpf();
    EXPECT_EQ(z[1], "Berechnet mit|Q|=|36,00|m³/h");
    EXPECT_EQ(z[2], "Für die Berechnung wurden keine Zuschläge gewählt.");
    // Only QPlus-surcharges other than the imperfect-well one: Q⁺.
    B.xAbsMitQ = false;
    // With the imperfect-well surcharge undefined nothing is taken out of QPlus, so 0.0121 times
    // 3600 = 43,56 appears in full.
    B.zuUnvk = cUndef;
    Beginne();
    DruckeAbsenkungInX();
    EXPECT_EQ(Rumpf()[1], "Berechnet mit|Q⁺|=|43,56|m³/h");

    EXPECT_EQ(QWertStr(cUndef), "-");
    // Called directly, the function returns text padded on the left. The rows read back above show
    // the same number without the padding.
    EXPECT_EQ(QWertStr(0.01), "  36,00");
    Prj.Opt.qStd = false;
    EXPECT_EQ(QWertStr(0.01), " 0,010000");
    EXPECT_EQ(QEinheitStr(), "m³/s");
    DruckeHinweisRkleinerARe();
    EXPECT_EQ(Rumpf().back(), "Hinweis: Wegen R ≤ ARe ist eine Berechnung von Q nicht möglich.");
}

TEST_F(Rep1, RadiusOverTimeAndLeadTime)
{
    TBauGr& B = Prj.BauGr;
    B.tRwT = 1.5;
    B.sRest = 0.05;
    B.qRest = 5;
    B.Q = 0.01;
    B.QPlus = 0.012;
    Prj.GwL.mEff = 10;
    // The chapter number quoted in the sentence about surcharges. It is a global that has to be
    // set before printing.
    RepZuschlagKapNr = "4.1";
    Prj.Opt.qStd = true;
    // True selects Q, 0.01 or 36 m³/h, and false selects QPlus, 0.012 or 43,20 m³/h. The flag also
    // decides the symbol, the sentence below it and the flow used for the radius.
    for (bool mitQ : {false, true}) {
        B.RwTMitQ = mitQ;
        Beginne();
        DruckeRwZeit(0);
        const auto z = Rumpf();
        ASSERT_EQ(z.size(), 7u);
        EXPECT_EQ(z[0], "Reichweite zum Zeitpunkt|t|=|1,50|d");
        EXPECT_EQ(z[1], mitQ ? "Wasserandrang|Q|=|36,00|m³/h" : "Wasserandrang|Q⁺|=|43,20|m³/h");
        EXPECT_EQ(z[2], mitQ ? "Für die Berechnung wurden keine Zuschläge gewählt."
                             : "Die Wassermenge Q⁺ enthält die unter 4.1 aufgeführten Zuschläge.");
        // The expected radius comes from the same calculation function the program offers, so what
        // is tested is which inputs the report passes on, not the formula.
        const double RsR = RwTsRest(Prj.GwL.kd.k, Prj.GwL.p, 10, 1.5, 0.05, mitQ ? 0.01 : 0.012);
        EXPECT_EQ(z[4], "daraus resultierende Reichweite|R sR|=|" + FloatToStrDec(RsR, 2) + "|m");
        EXPECT_EQ(z[5], "Restzufluß am Trichterrand|qR|=|5,00|%");
    }
    // Hours; a slot project has no flow.
    Prj.Opt.tInStd = true;
    Prj.Opt.BrT = 4;
    Beginne();
    DruckeRwZeit(0);
    auto z = Rumpf();
    EXPECT_EQ(z[0], "Reichweite zum Zeitpunkt|t|=|36,00|h");
    EXPECT_EQ(z[1], "Wasserandrang|Q|=|-|m³/h");
    EXPECT_EQ(z[4], "daraus resultierende Reichweite|R sR|=|-|m");

    // Lead time: only with switch 6 and a lead time in the project; days stay days.
    Prj.Opt.BrT = 1;
    B.hAbs = 3;
    B.ErsR = 10;
    B.VorlZeit = 2;
    B.VrlZMitQ = false;
    // The three calls share this one report. The first lacks the switch and the second lacks the
    // lead time, and both must leave it empty, so the four rows at the end belong to the third
    // call.
    Beginne();
    DruckeVorlaufzeit(0);
    EXPECT_TRUE(Rumpf().empty());
    Prj.Opt.Drucke[6] = true;
    B.VorlZeit = cUndef;
    DruckeVorlaufzeit(0);
    EXPECT_TRUE(Rumpf().empty());
    B.VorlZeit = 2;
    DruckeVorlaufzeit(0);
    z = Rumpf();
    // VrlZMitQ is false, so the flow passed is QPlus. The unit in the row stays "d" even though
    // tInStd is still on from the block above.
    const double tV = ZeitBisAbsenkung(1, 0.012, 0.15, 3, 1e-4, 10, 10);
    EXPECT_EQ(z, (std::vector<std::string>{"Wasserandrang|Q⁺|=|43,20|m³/h",
                                           "Die Wassermenge Q⁺ enthält die unter 4.1 aufgeführten Zuschläge.",
                                           "Mittleres Absenkziel|s|=|3,00|m",
                                           "Vorlaufzeit|tV|=|" + FloatToStrDec(tV, 3) + "|d"}));
    EXPECT_EQ(QSymbolStr(true), "Q");
    EXPECT_EQ(QSymbolStr(false), "Q⁺");
}

TEST_F(Rep1, GraphicSourcesReadThePlanViewAndFailuresLeaveDepths)
{
    // The plan view: two wells at depth 9, a pit line at depth 5 with an allowance of 0.5, the
    // design flow 0.01 m³/s with the surcharge of 10 % for emptying the funnel chosen.
    Prj.Opt.mitNN = true;
    // Differs on purpose from the wells' depth of 9. Read from the project, the bottom would come
    // out at 98 - 12 = 86 instead of the expected 89.
    Prj.BrAnl.hTa = 12;
    Prj.BauGr.tQGes = 10;
    Prj.BauGr.zuLeP = 10;
    Prj.BauGr.tRwT = 5;
    // The third coordinate is the depth. Insert takes over the unique_ptr, so b must not be used
    // after the move.
    for (double x : {0.0, 20.0}) {
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(x, 0, 9), "");
        BrLst->Insert(std::move(b));
    }
    auto g = std::make_unique<TGrLine>();
    g->Init(TVector3(0, 5, 5), TVector3(20, 5, 5));
    GrLst->Insert(std::move(g));
    DpLst->cSohle = 0.5;
    DpLst->QBem0 = DpLst->QBem = 0.01;
    DpLst->ZuschlagInfo = TDpLst::zuLeP;
    GrfRwT.RwTMitQ = false;
    GrfVrlZ.VrlZMitQ = false;
    // Taken while the project still holds depths, as the reference for the restore check after the
    // failed report.
    const TPrj vorher = Prj;

    Beginne();
    // Switches the project to levels until PrjAusNN. These calls run outside repAusfuehren, so the
    // test has to pair them itself.
    PrjInNN();
    // Rest water level at 98: the well's bottom at 98 - 9, drilled 100 - 89.
    DruckeBrunnenTiefe(1);
    PrjAusNN();
    // The pit's level with the allowance: 98 - (5 + 0.5), the depth turned into a level once.
    DruckeBaugrubenTiefen();
    // 0.01 raised by 10 % is 0.011 m³/s or 39,60 m³/h. A day gives 950.4, printed as 950, while
    // ten days give 9504 and not 9500, so the total is worked out from the unrounded amount.
    DruckeFoerdermengen(1);
    DruckeRwZeit(1);
    const auto z = Rumpf();
    const std::string e = RepNiveauEinheit;
    // Looks up each row on its own, so neither the order nor additional rows matter here.
    for (const std::string& r : std::vector<std::string>{
             "Brunnenunterkante|H|=|89,00|" + e, "Die Brunnen sind|unvollkommen", "Bohrstrecke|Bs|=|11,00|m",
             "Sicherheitszuschlag zur Baugrubentiefe|c|=|0,50|m", "Einheitliche Absenktiefe|s|=|92,50|" + e,
             std::string("Wasserandrang mit Zuschlägen|Q⁺|=|39,60|m³/h"),
             std::string("Wassermenge pro Tag|QTag|=|950|m³"),
             std::string("Gesamtwassermenge|QGes|=|9504|m³"), std::string("Wasserandrang|Q⁺|=|39,60|m³/h")})
        EXPECT_NE(std::find(z.begin(), z.end(), r), z.end()) << r;

    // The lead time without a design surcharge uses the flow without surcharges; the graphic's
    // record stays as it was.
    DpLst->ZuschlagInfo = 0;
    DpLst->AbsBem = 3;
    DpLst->AReBem = 10;
    // A defined lead time and switch 6 are both needed, otherwise the call would print nothing and
    // v would be empty.
    GrfVrlZ.VorlZeit = 1;
    Prj.Opt.Drucke[6] = true;
    Beginne();
    DruckeVorlaufzeit(1);
    const auto v = Rumpf();
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[0], "Wasserandrang|Q|=|36,00|m³/h");
    EXPECT_EQ(v[1], "Für die Berechnung wurden keine Zuschläge gewählt.");
    EXPECT_FALSE(GrfVrlZ.VrlZMitQ);
    Prj.Opt.Drucke[6] = false;

    // Collects messages so that the failure can be checked without a dialog. The guard installs it
    // for the rest of this scope.
    TScriptedPrompt prompt;
    TPromptGuard guard(prompt);
    bool innen = false;
    // The body fails halfway, with a report open and the project in levels. The exception must not
    // get out: the call returns false, removes the pages and turns the levels back into depths.
    // The flag innen proves that the switch had really taken place before the throw.
    const bool ok = repAusfuehren([&] {
        repBeginDoc(true);
        PrjInNN();
        innen = HoehenInNN;
        DruckeBaugrubenMasse();
        throw std::runtime_error("kaputt");
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(innen);
    EXPECT_FALSE(RepPages);
    EXPECT_FALSE(HoehenInNN);
    EXPECT_FALSE(MemUngleich(Prj.GwL, vorher.GwL));
    EXPECT_FALSE(MemUngleich(Prj.BrAnl, vorher.BrAnl));
    // One failure gives one message, made of a fixed sentence and the exception's text.
    ASSERT_EQ(prompt.Shown.size(), 1u);
    EXPECT_EQ(prompt.Shown[0], "Error: Der Bericht konnte nicht erstellt werden.\nkaputt");
    // Success also releases the pages, but returns true and adds no message, so the count stays at
    // 1.
    EXPECT_TRUE(repAusfuehren([] { repBeginDoc(true); }));
    EXPECT_FALSE(RepPages);
    EXPECT_EQ(prompt.Shown.size(), 1u);

    // The soil section: only with switch 5, drawn while the levels are depths.
    std::vector<bool> tiefen;
    // Records one entry per drawing: true if it was asked for source 0 and the project held depths
    // at that moment. The list therefore shows both how often the picture was drawn and in which
    // state.
    SetRepSchnittBild([&](std::uint8_t q) { tiefen.push_back(q == 0 && !HoehenInNN); });
    Beginne();
    PrjInNN();
    DruckeVertikalSchnitt(0);
    EXPECT_TRUE(tiefen.empty());
    Prj.Opt.Drucke[5] = true;
    DruckeVertikalSchnitt(0);
    EXPECT_EQ(tiefen, std::vector<bool>{true});
    // The section switches to depths only for the drawing and must restore levels afterwards,
    // because the caller is still between PrjInNN and PrjAusNN.
    EXPECT_TRUE(HoehenInNN);
    PrjAusNN();
}
