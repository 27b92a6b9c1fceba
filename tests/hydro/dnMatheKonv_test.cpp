// Flow units, small helpers, equivalent radius and radius of influence.
#include "dnMatheTestHilfe.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

} // namespace

// ---------------------------------------------------------------------------------------------
// Flow units

TEST(DnMatheEinheit, BrAnlZurStundeUndZurueck)
{
    // The flows start in m³/s and true converts to m³/h, a factor of 3600: 0.002 becomes 7.2 and
    // 0.01 becomes 36.
    TBrAnl br;
    TBauGr bg;
    br.qErf = 0.002;
    br.qVhd = 0.0025;
    // An undefined flow has to come back bit for bit the same in both directions, so the
    // conversion must leave it out instead of scaling it.
    br.qSich = cUndef;
    br.qMax = 0.01;
    br.QLuft = 120; // air demand is always m³/h: not converted
    bg.Q = 0.05;
    bg.QPlus = 0.0575;
    // The gaps sit between defined values, and slot 5 is checked after the conversion. A loop that
    // stopped at the first undefined slot would leave 0.006 unconverted and fail there.
    bg.QSchArr = {0.001, cUndef, 0.003, cUndef, cUndef, 0.006};
    bg.QSchGes = 0.01;
    bg.QSchMw = cUndef;
    // Both records are converted in place, so the copies have to be taken before the first call.
    // They are the reference for the way back.
    const TBrAnl brAlt = br;
    const TBauGr bgAlt = bg;

    BrAnlQEinheit(true, br, bg);
    EXPECT_DOUBLE_EQ(br.qErf, 7.2);
    EXPECT_DOUBLE_EQ(br.qVhd, 9.0);
    EXPECT_UNDEF(br.qSich);
    EXPECT_DOUBLE_EQ(br.qMax, 36.0);
    EXPECT_EQ(br.QLuft, 120.0);
    EXPECT_DOUBLE_EQ(bg.Q, 180.0);
    EXPECT_DOUBLE_EQ(bg.QPlus, 207.0);
    EXPECT_DOUBLE_EQ(bg.QSchArr[0], 3.6);
    EXPECT_UNDEF(bg.QSchArr[1]);
    EXPECT_DOUBLE_EQ(bg.QSchArr[5], 21.6);
    EXPECT_DOUBLE_EQ(bg.QSchGes, 36.0);
    EXPECT_UNDEF(bg.QSchMw);

    BrAnlQEinheit(false, br, bg);
    // Scaling up and down again can disturb the last bits, so exact equality would be too strict.
    // The bound grows with each value: for 0.05 it is 5e-17, for 0.001 only 1e-18.
    const double rel = 1e-15;
    EXPECT_NEAR(br.qErf, brAlt.qErf, brAlt.qErf * rel);
    EXPECT_NEAR(br.qVhd, brAlt.qVhd, brAlt.qVhd * rel);
    EXPECT_UNDEF(br.qSich);
    EXPECT_NEAR(br.qMax, brAlt.qMax, brAlt.qMax * rel);
    EXPECT_NEAR(bg.Q, bgAlt.Q, bgAlt.Q * rel);
    EXPECT_NEAR(bg.QPlus, bgAlt.QPlus, bgAlt.QPlus * rel);
    for (size_t i = 0; i < 6; ++i) {
        // The saved copy decides which check applies, so a slot that gained or lost its undefined
        // state on the way fails. The undefined slots need their own check because they are
        // compared by bit pattern and not within a tolerance.
        if (istBad(bgAlt.QSchArr[i]))
            EXPECT_UNDEF(bg.QSchArr[i]);
        else
            EXPECT_NEAR(bg.QSchArr[i], bgAlt.QSchArr[i], bgAlt.QSchArr[i] * rel);
    }
    EXPECT_NEAR(bg.QSchGes, bgAlt.QSchGes, bgAlt.QSchGes * rel);
    EXPECT_UNDEF(bg.QSchMw);
    // Fields outside the flow lists are left alone.
    EXPECT_EQ(br.QLuft, 120.0);
}

// Three switches run on one flag and one pit record: per second to per hour, back again, then to
// per hour through the other plant type. Each step starts from the state the previous one left, so
// their order matters.
TEST(DnMatheEinheit, SiAnlUndWechsel)
{
    TSiAnl si;
    TBauGr bg;
    si.Q = 0.02;
    si.QPlus = cUndef;
    si.QProM = 0.0001; // per-metre flow keeps its own unit flag: not converted
    bg.Q = 0.03;
    bg.QPlus = 0.036;
    bg.QSchGes = 0.5; // slots do not touch the layer flows

    // The flag tells which unit the values are in now. The call converts to the other unit and
    // flips the flag, so flag and records must be passed on together; a flag out of step would
    // scale by 3600 in the wrong direction.
    bool perHour = false;
    SiAnlQEinheitWechseln(perHour, si, bg);
    EXPECT_TRUE(perHour);
    EXPECT_DOUBLE_EQ(si.Q, 72.0);
    EXPECT_UNDEF(si.QPlus);
    EXPECT_EQ(si.QProM, 0.0001);
    EXPECT_DOUBLE_EQ(bg.Q, 108.0);
    EXPECT_DOUBLE_EQ(bg.QPlus, 129.6);
    // Compared exactly, since this value must not be touched at all; a conversion would have made
    // it 1800.
    EXPECT_EQ(bg.QSchGes, 0.5);

    SiAnlQEinheitWechseln(perHour, si, bg);
    EXPECT_FALSE(perHour);
    // Neighbouring doubles near 0.02 are about 3.5e-18 apart and near 0.036 about 6.9e-18, so
    // 1e-17 leaves room for only one or two rounding steps.
    EXPECT_NEAR(si.Q, 0.02, 1e-17);
    EXPECT_NEAR(bg.QPlus, 0.036, 1e-17);

    TBrAnl br;
    br.qErf = 0.001;
    // Set while the flag is false again, so it counts as m³/s and becomes 0.004 * 3600 = 14.4.
    bg.QSchMw = 0.004;
    BrAnlQEinheitWechseln(perHour, br, bg);
    EXPECT_TRUE(perHour);
    EXPECT_DOUBLE_EQ(br.qErf, 3.6);
    EXPECT_DOUBLE_EQ(bg.QSchMw, 14.4);
    // The two slot switches before left this at 0.5. The switch for the other plant type does
    // convert slot flows, hence 0.5 * 3600 = 1800.
    EXPECT_DOUBLE_EQ(bg.QSchGes, 1800.0);
}

// ---------------------------------------------------------------------------------------------
// Small helpers

TEST(DnMatheHilfe, Werte)
{
    // The last column is the tolerance: 0 demands the exact double, and the small bounds cover
    // results that rounding can reach. In SummePos a second summand of zero is accepted, while a
    // negative one makes the whole sum undefined.
    PruefeTabelle({
        {"ProStunde(0.5)", [] { return ProStunde(0.5); }, 1800, 0},
        {"ProStundeWenn(0.5, true)", [] { return ProStundeWenn(0.5, true); }, 1800, 0},
        {"ProStundeWenn(0.5, false)", [] { return ProStundeWenn(0.5, false); }, 0.5, 0},
        {"ProSek(7200)", [] { return ProSek(7200); }, 2, 0},
        {"ProSekWenn(7200, true)", [] { return ProSekWenn(7200, true); }, 2, 0},
        {"ProSekWenn(7200, false)", [] { return ProSekWenn(7200, false); }, 7200, 0},
        {"SekZuTagen(2592000) = 30 d", [] { return SekZuTagen(2592000); }, 30, 0},
        {"TageZuSek(1.5)", [] { return TageZuSek(1.5); }, 129600, 0},
        {"StdZuTagen(36)", [] { return StdZuTagen(36); }, 1.5, 0},
        // 0.981 bar * 100 / 9.81 = 10 m of water column
        {"BarZuMWs(0.981)", [] { return BarZuMWs(0.981); }, 10, 1e-12},
        {"QuotDef(6, 4)", [] { return QuotDef(6, 4); }, 1.5, 0},
        {"QuotOderUndef(6, 4)", [] { return QuotOderUndef(6, 4); }, 1.5, 0},
        {"ZuschlagFaktor(15)", [] { return ZuschlagFaktor(15); }, 1.15, 1e-15},
        {"ZuschlagFaktor(-20)", [] { return ZuschlagFaktor(-20); }, 0.8, 1e-15},
        {"SummePos(2, 0)", [] { return SummePos(2, 0); }, 2, 0},
        {"SummePos(2, 0.25)", [] { return SummePos(2, 0.25); }, 2.25, 0},
        {"SummePos(2, -0.1)", [] { return SummePos(2, -0.1); }, cUndef, 0},
    });
}

// Bit numbers are taken modulo 32, but the value has only 8 bits. Numbers 8 to 31 therefore name
// no bit: reading gives 0 and setting changes nothing. 0x0A has bits 1 and 3 set.
TEST(DnMatheHilfe, Bits)
{
    struct Fall {
        uint8_t b;
        int n;
        // Only the lowest bit of this value counts, so 3 sets the bit and 2 clears it.
        int v;
        uint8_t soll;
    };
    const Fall faelle[] = {
        {0x0A, 1, 0, 0x08},  // clear bit 1
        {0x0A, 0, 3, 0x0B},  // lowest bit of 3 is 1
        {0x0A, 3, 2, 0x02},  // lowest bit of 2 is 0: bit 3 cleared
        {0x00, 7, 1, 0x80},  // highest bit of the byte
        {0x00, 33, 1, 0x02}, // n modulo 32: bit 1
        {0xFF, 8, 0, 0xFF},  // bits beyond the byte do not exist: nothing changes
    };
    for (const auto& c : faelle) {
        // SetBit changes its argument in place, so it works on a copy and the row keeps the start
        // value for the message.
        uint8_t b = c.b;
        SetBit(b, c.n, c.v);
        // Without the cast to int the byte would be printed as a character.
        EXPECT_EQ(b, c.soll) << "SetBit(" << int(c.b) << ", " << c.n << ", " << c.v << ")";
    }
    EXPECT_EQ(GetBit(0x0A, 1), 1);
    EXPECT_EQ(GetBit(0x0A, 2), 0);
    EXPECT_EQ(GetBit(0x80, 39), 1); // 39 mod 32 = 7
    EXPECT_EQ(GetBit(0xFF, 8), 0);
    EXPECT_TRUE(istBit(0x0A, 3));
    EXPECT_FALSE(istBit(0x0A, 0));
}

// ---------------------------------------------------------------------------------------------
// Equivalent radius

TEST(DnMatheErsatzradius, NachVerfahren)
{
    // The margin c is added on both sides, so 28 x 8 with c = 1 becomes 30 x 10, and v is the
    // longer side over the shorter, whichever comes first. Art 1 keeps the circle up to v = 3 and
    // Art 2 keeps eta up to v = 7, both limits included; beyond them the longer side / 3 applies.
    // ErsREtaWeber rounds eta to two decimals before multiplying, while EtaWeber returns it
    // unrounded and is undefined outside 1 to 7.
    PruefeTabelle({
        // sqrt(10 * 10 / pi)
        {"Kreis 10x10", [] { return ErsRKreis(10, 10, 0); }, 5.6418958354776, 1e-12},
        // v = 4 > 3: trench rule 40 / 3
        {"Kreis 40x10 Graben", [] { return ErsRKreis(40, 10, 0); }, 40.0 / 3, 1e-12},
        // widened to 30 x 10, v = 3 exactly is still a circle: sqrt(300 / pi)
        {"Kreis 28x8 c=1, v=3", [] { return ErsRKreis(28, 8, 1); }, 9.7720502380584, 1e-12},
        {"CalcErsR Art 1", [] { return CalcErsR(10, 10, 0, 1); }, 5.6418958354776, 1e-12},
        // v = 3: eta = 1.00581 -> 1.01, times the shorter side 10
        {"Eta 30x10", [] { return ErsREtaWeber(30, 10, 0); }, 10.1, 1e-12},
        // v = 1: eta = 0.58385 -> 0.58
        {"Eta 10x10", [] { return ErsREtaWeber(10, 10, 0); }, 5.8, 1e-12},
        // widened 20 x 10, v = 2: eta = 0.80100 -> 0.80
        {"Eta 18x8 c=1", [] { return ErsREtaWeber(18, 8, 1); }, 8.0, 1e-12},
        // v = 7: eta = 1.75185 -> 1.75
        {"Eta 70x10, v=7", [] { return ErsREtaWeber(70, 10, 0); }, 17.5, 1e-12},
        // v = 7.5: trench rule 75 / 3
        {"Eta 75x10 Graben", [] { return ErsREtaWeber(75, 10, 0); }, 25, 1e-12},
        {"CalcErsR Art 2", [] { return CalcErsR(10, 30, 0, 2); }, 10.1, 1e-12},
        {"CalcErsR Art 3 (entered)", [] { return CalcErsR(10, 30, 0, 3); }, cUndef, 0},
        {"CalcErsR Art 0", [] { return CalcErsR(10, 30, 0, 0); }, cUndef, 0},
        {"SeitenVerh 10x40 c=5", [] { return SeitenVerh(10, 40, 5); }, 2.5, 1e-15},
        {"ErsRGraben 10x40 c=5", [] { return ErsRGraben(10, 40, 5); }, 50.0 / 3, 1e-12},
        // the cubic itself: 4.1958e-4 - 0.008694 + 0.24030303 + 0.35181818
        {"EtaWeber(1)", [] { return EtaWeber(1); }, 0.58384679, 1e-12},
        {"EtaWeber(7)", [] { return EtaWeber(7); }, 1.75184933, 1e-12},
        {"EtaWeber(0.9)", [] { return EtaWeber(0.9); }, cUndef, 0},
        {"EtaWeber(7.1)", [] { return EtaWeber(7.1); }, cUndef, 0},
    });
}

// The limits must match those of the radius routines: above 3 for Art 1 and above 7 for Art 2. So
// 31 x 10 with v = 3.1 is a trench under Art 1, while 70 x 10 with v = 7 is not one under Art 2.
TEST(DnMatheErsatzradius, istGraben)
{
    struct Fall {
        double a, b, c;
        int art;
        bool soll;
    };
    const Fall faelle[] = {
        {30, 10, 0, 1, false},                        // v = 3
        {31, 10, 0, 1, true},  {70, 10, 0, 2, false}, // v = 7
        {71, 10, 0, 2, true},  {31, 10, 0, 3, false}, // entered radius: never a trench
        {68, 8, 1, 1, true},                          // widened 70 x 10
    };
    for (const auto& c : faelle)
        EXPECT_EQ(istGraben(c.a, c.b, c.c, c.art), c.soll)
            << c.a << " x " << c.b << " c=" << c.c << " Art " << c.art;
}

// ---------------------------------------------------------------------------------------------
// Radius of influence

TEST(DnMatheReichweite, CalcRwArt)
{
    // U stands for the inputs that a method does not need, so these rows also show that an
    // undefined value there does no harm. Sichardt works without H, and the entered radius without
    // anything else. For Kussakin and the minimal radius, GwT 1 uses the full H, the rows with GwT
    // 2 to 4 use H - m', and GwT 5 gives undefined.
    const double U = cUndef;
    // args: s, H, k, C, t, p, m', Reing, GwT, RwArt
    PruefeTabelle({
        // 3000 * 3 * sqrt(1e-4) = 90, for every aquifer type
        {"Sichardt GwT 1", [=] { return CalcRwArt(3, 10, 1e-4, 3000, U, U, U, U, 1, 1); }, 90, 1e-12},
        {"Sichardt GwT 5", [=] { return CalcRwArt(3, U, 1e-4, 3000, U, U, U, U, 5, 1); }, 90, 1e-12},
        {"Sichardt s < 0", [=] { return CalcRwArt(-3, 10, 1e-4, 3000, U, U, U, U, 1, 1); }, U, 0},
        // 575 * 2 * sqrt(10 * 1e-4)
        {"Kussakin GwT 1", [=] { return CalcRwArt(2, 10, 1e-4, U, U, U, U, U, 1, 2); }, 36.366193091936,
         1e-10},
        // 575 * 2 * sqrt((10 - 4) * 1e-4)
        {"Kussakin GwT 2", [=] { return CalcRwArt(2, 10, 1e-4, U, U, U, 4, U, 2, 2); }, 28.169132042007,
         1e-10},
        {"Kussakin GwT 4", [=] { return CalcRwArt(2, 10, 1e-4, U, U, U, 4, U, 4, 2); }, 28.169132042007,
         1e-10},
        // H - m' = 0 is allowed and gives 0
        {"Kussakin m' = H", [=] { return CalcRwArt(2, 10, 1e-4, U, U, U, 10, U, 3, 2); }, 0, 0},
        {"Kussakin m' > H", [=] { return CalcRwArt(2, 10, 1e-4, U, U, U, 11, U, 2, 2); }, U, 0},
        {"Kussakin GwT 5", [=] { return CalcRwArt(2, 10, 1e-4, U, U, U, 4, U, 5, 2); }, U, 0},
        // 1.5 sqrt(1e-4 * 10 * 2592000 / 0.2) = 1.5 sqrt(12960)
        {"Minimal GwT 1", [=] { return CalcRwArt(U, 10, 1e-4, U, 2592000, 0.2, U, U, 1, 3); },
         170.76299364909, 1e-9},
        // 1.5 sqrt(1e-4 * (10 - 2) * 2592000 / 0.2) = 1.5 sqrt(10368)
        {"Minimal GwT 3", [=] { return CalcRwArt(U, 10, 1e-4, U, 2592000, 0.2, 2, U, 3, 3); },
         152.73506473629, 1e-9},
        {"Minimal m' > H", [=] { return CalcRwArt(U, 10, 1e-4, U, 2592000, 0.2, 12, U, 2, 3); }, U, 0},
        {"Minimal GwT 5", [=] { return CalcRwArt(U, 10, 1e-4, U, 2592000, 0.2, U, U, 5, 3); }, U, 0},
        {"entered 150", [=] { return CalcRwArt(U, U, U, U, U, U, U, 150, 1, 4); }, 150, 0},
        {"entered -5", [=] { return CalcRwArt(U, U, U, U, U, U, U, -5, 1, 4); }, U, 0},
        {"method 0", [=] { return CalcRwArt(3, 10, 1e-4, 3000, U, U, U, 150, 1, 0); }, U, 0},
        {"method 5", [=] { return CalcRwArt(3, 10, 1e-4, 3000, U, U, U, 150, 1, 5); }, U, 0},
        // Weber's correction: sqrt(30² + 40²)
        {"Hypot(30, 40)", [] { return Hypot(30, 40); }, 50, 1e-12},
    });
}

// CalcRw and GetRw take the arguments from records, and the first results repeat rows of the table
// above. A mix-up of fields would show up as a different radius.
TEST(DnMatheReichweite, AusDenSaetzen)
{
    TRwRec rw;
    rw.hAbs = 2;
    rw.hTa = 10;
    rw.kd = 1e-4;
    rw.cRwSi = 3000;
    // This field is used as m': H - m' = 10 - 4 = 6.
    rw.mu = 4;
    rw.GwT = 2;
    rw.RwArt = 2;
    // Set from the start although the first two methods must ignore it; only RwArt 4 returns it.
    rw.RwEing = 150;
    // Kussakin with H - m' = 6: 575 * 2 * sqrt(6e-4)
    EXPECT_NEAR(CalcRw(rw), 28.169132042007, 1e-10);
    rw.RwArt = 1;
    EXPECT_NEAR(CalcRw(rw), 60, 1e-12); // 3000 * 2 * 0.01
    rw.RwArt = 4;
    EXPECT_EQ(CalcRw(rw), 150);

    TGwL gw;
    gw.GwT = 1;
    gw.kd.k = 1e-4;
    // With GwT 1 this thickness must not be subtracted from H. Using 10 - 4 = 6 would give 1.5
    // sqrt(7776) = 132.3 instead of 170.8.
    gw.ku.m = 4;
    gw.tMinRw = 2592000;
    gw.p = 0.2;
    TBauGr bg;
    bg.hAbs = 3;
    bg.RwArt = 3;
    // Rw and RwEing differ on purpose, so the last check can tell which of them GetRw reads: 77
    // comes from Rw, 99 would come from RwEing.
    bg.Rw = 77;
    bg.RwEing = 99;
    // minimal radius of a free aquifer with the H passed in: 1.5 sqrt(1e-4 * 10 * 2592000 / 0.2)
    EXPECT_NEAR(GetRw(gw, bg, 3000, 10), 170.76299364909, 1e-9);
    // The same records now go through Sichardt with the C passed in: 3000 * 3 * sqrt(1e-4) = 90.
    bg.RwArt = 1;
    EXPECT_NEAR(GetRw(gw, bg, 3000, 10), 90, 1e-12);
    // with the method "entered" the pit's current radius is passed on
    bg.RwArt = 4;
    EXPECT_EQ(GetRw(gw, bg, 3000, 10), 77);
}
