// Texts of the information dialog in its five modes.
#include "hgInfo.h"

#include "cmString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr double U = cUndef;
}

TEST(HgInfo, KWertBedeutungUndHerkunft)
{
    // The separator is global state that the texts read, so it's set before each group. It affects
    // the decimal number and the mantissa, as in "2,5E-3", while "1E-4" has none.
    SetDecimalSeparator(',');
    EXPECT_EQ(InfoKWertText(0), "0");
    EXPECT_EQ(InfoKWertText(U), "-");
    EXPECT_EQ(InfoKWertText(1e-4), "0,0001  =  1E-4");
    EXPECT_EQ(InfoKWertText(2.5e-3), "0,0025  =  2,5E-3");
    SetDecimalSeparator('.');
    EXPECT_EQ(InfoKWertText(1e-4), "0.0001  =  1E-4");
    SetDecimalSeparator(',');

    // Type 5 with kd shows the well-zone layer's k, not the mean.
    TBSch b;
    // The layer carries two different k values so that the result shows which one was read. Only
    // type 5 together with kd takes 7e-5 from kWk; the other two calls take 3e-4.
    b.k = 3e-4;
    b.kWk.k = 7e-5;
    EXPECT_DOUBLE_EQ(InfoKWert(b, 5, kInf_kd), 7e-5);
    EXPECT_DOUBLE_EQ(InfoKWert(b, 5, kInf_ku), 3e-4);
    EXPECT_DOUBLE_EQ(InfoKWert(b, 2, kInf_kd), 3e-4);

    EXPECT_EQ(InfoKBedeutung(1, kInf_kd), "k-Wert für einen freien Leiter.");
    EXPECT_EQ(InfoKBedeutung(3, kInf_ku), "k-Wert der undurchlässigen Schicht für einen gespannten Leiter.");
    EXPECT_EQ(InfoKBedeutung(2, kInf_kd), "k-Wert der durchlässigen Schicht für einen gespannten Leiter.");
    EXPECT_EQ(InfoKBedeutung(4, kInf_ku),
              "k-Wert der weniger durchlässigen Schicht für einen halbgespannten Leiter.");
    EXPECT_EQ(InfoKBedeutung(4, kInf_kd),
              "k-Wert der durchlässigeren Schicht für einen halbgespannten Leiter.");
    EXPECT_EQ(InfoKBedeutung(5, kInf_ku),
              "k-Wert für die Berechnung der Reichweite bei geschichtetem Boden.");
    EXPECT_EQ(InfoKBedeutung(5, kInf_kd), "k-Wert für die Berechnung von sEB bei geschichtetem Boden.");

    // One row gives the aquifer type, which k is asked for, the layer's flag byte, the origin code
    // and the expected text.
    struct TFall {
        int GwT;
        TkInfo f;
        std::uint8_t info, herk;
        const char* soll;
    };
    // The same origin code reads differently by type and k: 2 is the lookup table for type 2, but
    // typed input for type 5 with ku. Type 5 with kd has its own codes from 16 to 128. Codes
    // without a text, such as 3, give "-".
    const std::vector<TFall> faelle = {
        {1, kInf_kd, 16, 1, "Mittelwert nach Terzaghi"},
        {1, kInf_kd, 0, 1, "Eingabe."},
        {2, kInf_kd, 0, 2, "Nachschlagetabelle."},
        {1, kInf_kd, 0, 4, "Nach Hazen berechnet."},
        {4, kInf_ku, 0, 8, "Nach Beyer berechnet."},
        {1, kInf_kd, 0, 3, "-"},
        {5, kInf_ku, 0, 1, "Mittelwert nach Terzaghi"},
        {5, kInf_ku, 0, 2, "Eingabe."},
        {5, kInf_ku, 0, 4, "Nachschlagetabelle."},
        {5, kInf_ku, 0, 16, "-"},
        {5, kInf_kd, 0, 16, "k-Wert der untersten Schicht"},
        {5, kInf_kd, 0, 32, "Mittelwert nach Terzaghi"},
        {5, kInf_kd, 0, 64, "Eingabe."},
        {5, kInf_kd, 0, 128, "Nachschlagetabelle."},
        {1, kInf_kd, 16 | 128, 1, "Eingabe."}, // flag byte not exactly 16
    };
    for (const TFall& f : faelle) {
        TBSch s;
        s.k = 1e-4;
        s.Info = f.info;
        s.kWk.Herk = f.herk;
        EXPECT_EQ(InfoKHerkunft(s, f.GwT, f.f), f.soll) << f.GwT << " " << int(f.herk);
    }
    // No k is set on this layer, so the origin is "-" even though its flag byte is 16.
    TBSch ohne;
    ohne.Info = 16;
    EXPECT_EQ(InfoKHerkunft(ohne, 1, kInf_kd), "-");
}

TEST(HgInfo, ZuschlaegeAbstandUndAbsenkung)
{
    SetDecimalSeparator(',');
    const std::string u = "Der Zuschlag für unvollkommene Brunnen wurde ";
    // The codes are combined on purpose: with 1 and 2 both set the Breitenöder text wins, and an
    // added 4 doesn't change the Forchheimer text. 16 and 32 have no text, so even the common
    // opening is left out.
    EXPECT_EQ(InfoZuschlagText(1 | 2), u + "nach Breitenöder berechnet.");
    EXPECT_EQ(InfoZuschlagText(2 | 4), u + "nach Forchheimer berechnet.");
    EXPECT_EQ(InfoZuschlagText(8 | 4), u + "nach einer Faustformel abhängig von T-H und T bestimmt.");
    EXPECT_EQ(InfoZuschlagText(4 | 128), u + "eingegeben und ist konstant");
    EXPECT_EQ(InfoZuschlagText(16 | 32), "");

    // The second argument chooses the subject, 8 for open water and 16 for sheet piles. "Entered"
    // needs 8 in the first argument for water but 128 for piles, so 8 with piles still reads as
    // calculated. A third argument of 2 adds the note on the free surface to the calculated text.
    EXPECT_EQ(InfoZuschlagGewText(8, 8, 2), "Der Zuschlag für offene Gewässer wurde eingegeben.");
    EXPECT_EQ(InfoZuschlagGewText(0, 8, 1), "Der Zuschlag für offene Gewässer wurde berechnet.");
    EXPECT_EQ(InfoZuschlagGewText(0, 8, 2),
              "Der Zuschlag für offene Gewässer wurde berechnet. Die Herleitung "
              "setzt die freie Oberfläche voraus.");
    EXPECT_EQ(InfoZuschlagGewText(128, 16, 2), "Die Reduktion durch Spundwände wurde eingegeben.");
    EXPECT_EQ(InfoZuschlagGewText(8, 16, 2), "Die Reduktion durch Spundwände wurde berechnet.");

    EXPECT_EQ(InfoAbstandWert(12.345), "d = 12,35 m");
    EXPECT_EQ(InfoAbstandWert(U), "d = ");
    // The standard sentence appears only if the distance is unknown and no text of its own is
    // given. A known distance without a text yields an empty string.
    EXPECT_EQ(InfoAbstandText(U, ""), "Der Abstand ist nicht definiert.");
    EXPECT_EQ(InfoAbstandText(U, "Abstand zur Grube"), "Abstand zur Grube");
    EXPECT_EQ(InfoAbstandText(3, ""), "");

    EXPECT_EQ(InfoStatusText(1), "✓");
    EXPECT_EQ(InfoStatusText(-1), "✗");
    EXPECT_EQ(InfoStatusText(0), "―");
    EXPECT_EQ(InfoStatusFarbe(1), 2134048);
    EXPECT_EQ(InfoStatusFarbe(-1), 7303167);

    // Times below one day are shown in hours: 0.5 * 24 = 12. From the 2.5 case on the value stays
    // in days, and an undefined time means steady state, with a caption but no value.
    TInfoZeit z = InfoZeit(0.5);
    EXPECT_EQ(z.Caption, "h = ");
    EXPECT_EQ(z.Wert, "12");
    z = InfoZeit(2.5);
    EXPECT_EQ(z.Caption, "d = ");
    EXPECT_EQ(z.Wert, "2,5");
    z = InfoZeit(U);
    EXPECT_EQ(z.Caption, "Absenkung: Beharrungszustand");
    EXPECT_FALSE(z.MitWert);
}
