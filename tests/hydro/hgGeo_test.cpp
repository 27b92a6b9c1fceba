// Rules of the hydrogeology dialogs over record copies: levels, the height switch, derived
// thicknesses, the layered table's T rule and sum check, and the checks on OK.
#include "hgGeo.h"

#include "dnMatheTestHilfe.h"
#include "hgTools.h"

#include <gtest/gtest.h>

namespace {

// Starts from a freshly initialised project, so a field that a test doesn't set keeps what Init
// gives it. Tests therefore set or clear the levels they rely on. BrT 1 is the default, which
// makes the well record BrAnl count and not the slot record SiAnl.
TGeoKopie Kopie(int GwT, int BrT = 1)
{
    TPrj p;
    p.Init();
    TGeoKopie K = GeoKopieVon(p);
    K.Opt.BrT = static_cast<std::uint8_t>(BrT);
    K.GwL.GwT = static_cast<std::uint8_t>(GwT);
    K.Opt.PrjArt = 0;
    return K;
}

// Layers 2, 3, 5 m with k 1e-4, 5e-4, 1e-3 and T 10 in depths.
TGeoKopie Geschichtet()
{
    TGeoKopie K = Kopie(5);
    // OkG matters only to the tests that switch to heights: the water table is then 100 - 2 = 98
    // and the aquiclude 98 - 10 = 88. In depths, T 10 equals the layer sum 2 + 3 + 5.
    K.GwL.OkG = 100;
    K.GwL.TSp = 2;
    K.GwL.TSt = 10;
    const double m[] = {2, 3, 5}, k[] = {1e-4, 5e-4, 1e-3};
    for (int i = 0; i < 3; ++i) {
        K.GwL.ku.BSchArr[i].m = m[i];
        K.GwL.ku.BSchArr[i].k = k[i];
    }
    return K;
}

} // namespace

TEST(HgGeo, NeuesProjektInNNFuelltTSpAusOkG)
{
    // Cfg is global, so the default depth is fixed here. It gives the 99 expected below: 100 -
    // 1.0.
    Cfg.Konst.cTSp = 1.0;
    TGeoKopie K = Kopie(2);
    K.Opt.mitNN = true;
    K.GwL.TSp = cUndef;
    GeoZuNN(K);
    ASSERT_TRUE(K.zeigtNN());
    EXPECT_TRUE(GeoOkGVerlassen(K, 100));
    EXPECT_DOUBLE_EQ(K.GwL.TSp, 99);
    EXPECT_DOUBLE_EQ(K.GwL.ku.m, 99); // the cover of a confined aquifer starts at the water table
    // A known TSp is not replaced, and in depths nothing is filled.
    EXPECT_FALSE(GeoOkGVerlassen(K, 120));
    EXPECT_DOUBLE_EQ(K.GwL.TSp, 99);
    TGeoKopie D = Kopie(1);
    D.GwL.TSp = cUndef;
    EXPECT_FALSE(GeoOkGVerlassen(D, 100));
    EXPECT_UNDEF(D.GwL.TSp);
}

// Moving the water table leaves the real positions alone. Depths count from it, so going from 2 to
// 3 takes 1 off each deeper level: T 10 to 9, pit bottom 3 to 2, wells 8 to 7.
TEST(HgGeo, TSpInTiefenVerschiebtAlleEbenen)
{
    TGeoKopie K = Kopie(1);
    K.GwL.TSp = 2;
    K.GwL.TSt = 10;
    K.BauGr.tSohle = 3;
    K.BrAnl.hTa = 8;
    StdTSpVerlassen(K, 3);
    EXPECT_DOUBLE_EQ(K.GwL.TSp, 3);
    EXPECT_DOUBLE_EQ(K.GwL.TSt, 9);
    EXPECT_DOUBLE_EQ(K.BauGr.tSohle, 2);
    EXPECT_DOUBLE_EQ(K.BrAnl.hTa, 7);
    // A first TSp shifts nothing.
    TGeoKopie N = Kopie(1);
    // With no old level there is no difference to shift by, so T must stay 10.
    N.GwL.TSp = cUndef;
    N.GwL.TSt = 10;
    StdTSpVerlassen(N, 3);
    EXPECT_DOUBLE_EQ(N.GwL.TSt, 10);
}

TEST(HgGeo, OkGFehltSperrtUmschalten)
{
    TGeoKopie K = Kopie(1);
    // All levels are cleared first, so that each later answer depends on the one field set just
    // before it.
    K.GwL.OkG = cUndef;
    K.GwL.TSp = cUndef;
    K.GwL.TSt = cUndef;
    K.BauGr.hAbs = cUndef;
    K.BrAnl.hTa = cUndef;
    EXPECT_FALSE(GeoOkGFehlt(K));
    K.GwL.TSt = 10;
    EXPECT_TRUE(GeoOkGFehlt(K));
    K.GwL.TSt = cUndef;
    K.SiAnl.hTa = 5; // not the installation of a well project
    EXPECT_FALSE(GeoOkGFehlt(K));
    // The slot depth of 5 is still in the record. Changing the installation to 4 makes it count,
    // and one known level without OkG is enough to block the switch.
    K.Opt.BrT = 4;
    EXPECT_TRUE(GeoOkGFehlt(K));
    K.GwL.OkG = 100;
    EXPECT_FALSE(GeoOkGFehlt(K));
}

TEST(HgGeo, AbgeleiteteMaechtigkeitenGespannt)
{
    TGeoKopie K = Kopie(2);
    K.GwL.TSp = 2;
    K.GwL.TSt = 10;
    // T counts from the water table, so the two thicknesses add up to T and TSp isn't subtracted:
    // 10 - 4 = 6 here, then 10 - 7 = 3 when the other field is typed.
    StdSoilVerlassen(K, TStdFeld::kdm, 4);
    EXPECT_DOUBLE_EQ(K.GwL.ku.m, 6);
    StdSoilVerlassen(K, TStdFeld::kum, 7);
    EXPECT_DOUBLE_EQ(K.GwL.kd.m, 3);
    // Offset layers take their share.
    K.GwL.ku.SetInfo(TBSch::infoOffset);
    K.GwL.ku.BSchArr[0].m = 1;
    K.GwL.ku.BSchArr[0].k = 1e-6;
    StdSoilVerlassen(K, TStdFeld::kdm, 4);
    EXPECT_DOUBLE_EQ(K.GwL.ku.m, 5);
    // In NN form nothing is derived.
    TGeoKopie N = Kopie(2);
    // Both flags are set by hand and nothing is converted, so 90, 95 and 97 are heights as typed.
    // Subtracting them as thicknesses would give 90 - 97 = -7.
    N.Opt.mitNN = true;
    N.IstNN = true;
    N.GwL.TSt = 90;
    N.GwL.kd.m = 95;
    StdSoilVerlassen(N, TStdFeld::kum, 97);
    EXPECT_DOUBLE_EQ(N.GwL.kd.m, 95);
}

TEST(HgGeo, KNullWirdNieGespeichert)
{
    TGeoKopie K = Kopie(1);
    // Starts with a known k, another origin and the Terzaghi flag, so the test sees all three
    // being reset when 0 is typed.
    K.GwL.kd.k = 3e-4;
    K.GwL.kd.kWk.Herk = 2;
    K.GwL.kd.SetInfo(TBSch::infoTerzaghi);
    StdSoilVerlassen(K, TStdFeld::kdk, 0);
    EXPECT_UNDEF(K.GwL.kd.k);
    EXPECT_EQ(K.GwL.kd.kWk.Herk, 1);
    EXPECT_FALSE(K.GwL.kd.GetInfo(TBSch::infoTerzaghi));
    StdSoilVerlassen(K, TStdFeld::kdk, 1e-4);
    EXPECT_DOUBLE_EQ(K.GwL.kd.k, 1e-4);
}

TEST(HgGeo, TStVerlassen)
{
    TGeoKopie K = Kopie(2);
    K.GwL.TSp = 2;
    K.GwL.ku.m = 6;
    // The permeable thickness follows from T and the cover: 10 - 6 = 4. An empty or negative T
    // returns false and leaves TSt undefined.
    EXPECT_TRUE(StdTStVerlassen(K, 10));
    EXPECT_DOUBLE_EQ(K.GwL.kd.m, 4);
    EXPECT_FALSE(StdTStVerlassen(K, cUndef));
    EXPECT_UNDEF(K.GwL.TSt);
    EXPECT_FALSE(StdTStVerlassen(K, -1));
    EXPECT_UNDEF(K.GwL.TSt);
    // In NN form T must lie below the water table.
    TGeoKopie N = Kopie(1);
    N.Opt.mitNN = true;
    N.IstNN = true;
    N.GwL.TSp = 98;
    // 99 lies above the water table at 98 and is refused, while 90 lies below it and is stored as
    // typed.
    EXPECT_FALSE(StdTStVerlassen(N, 99));
    EXPECT_TRUE(StdTStVerlassen(N, 90));
    EXPECT_DOUBLE_EQ(N.GwL.TSt, 90);
}

TEST(HgGeo, PruefungenStandard)
{
    // The field teil picks the half of the check: 1 looks at the water level and T, 2 at k values
    // and thicknesses. An empty text means the input passes. Type 2 accepts a cover k of 0 but
    // type 4 needs one, and a permeable layer as thick as T (10 of 10) or only 0.005 thick is
    // rejected.
    struct {
        int GwT;
        double TSp, TSt, kuk, kum, kdk, kdm;
        int teil;
        const char* text;
    } faelle[] = {
        {1, cUndef, cUndef, cUndef, cUndef, 1e-4, cUndef, 1, cNichtKonsistentText},
        {1, -1, cUndef, cUndef, cUndef, 1e-4, cUndef, 1, cNichtKonsistentText},
        {1, 2, cUndef, cUndef, cUndef, 1e-4, cUndef, 1, ""},
        {1, 2, cUndef, cUndef, cUndef, cUndef, cUndef, 2, ckWertText},
        {1, 2, cUndef, cUndef, cUndef, 1e-4, cUndef, 2, ""},
        {2, 2, cUndef, 0, 6, 1e-4, 4, 1, cTStText},
        {2, 2, 10, 0, 6, 1e-4, 10, 2, cMaechtigkeitText},
        {2, 2, 10, 0, 6, 1e-4, 0.005, 2, cMaechtigkeitText},
        {2, 2, 10, 0, 6, cUndef, 4, 2, ckWertText},
        {2, 2, 10, 0, 6, 1e-4, 4, 2, ""},
        {4, 2, 10, cUndef, 6, 1e-4, 4, 2, ckWertText},
        {4, 2, 10, 1e-6, cUndef, 1e-4, 4, 2, cMaechtigkeitText},
        {4, 2, 10, 1e-6, 6, 1e-4, 4, 2, ""},
    };
    for (const auto& f : faelle) {
        TGeoKopie K = Kopie(f.GwT);
        K.GwL.TSp = f.TSp;
        K.GwL.TSt = f.TSt;
        K.GwL.ku.k = f.kuk;
        K.GwL.ku.m = f.kum;
        K.GwL.kd.k = f.kdk;
        K.GwL.kd.m = f.kdm;
        SCOPED_TRACE(std::to_string(f.GwT) + " " + f.text);
        EXPECT_EQ(StdPruefe(K, f.teil), f.text);
    }
}

TEST(HgGeo, GeschichtetSummeUndTerzaghi)
{
    TGeoKopie K = Geschichtet();
    SchBerechneSumme(K);
    EXPECT_NEAR(K.GwL.ku.m, 10, 1e-12);
    // The mean is weighted by thickness: (2 * 1e-4 + 3 * 5e-4 + 5 * 1e-3) / 10 = 6.7e-3 / 10 =
    // 6.7e-4.
    EXPECT_NEAR(K.GwL.ku.k, 6.7e-4, 1e-15);
    SchLeseRest(K);
    EXPECT_DOUBLE_EQ(K.GwL.kd.k, K.GwL.ku.k);
    // The same in NN form: the result is that of the thicknesses; the bottoms stay heights.
    TGeoKopie N = Geschichtet();
    N.Opt.mitNN = true;
    GeoZuNN(N);
    ASSERT_TRUE(N.IstNN);
    EXPECT_DOUBLE_EQ(N.GwL.ku.BSchArr[2].m, 88);
    // In this form the array holds bottoms 96, 93 and 88. They must be turned into thicknesses for
    // the sum and back again afterwards, or the weights would be wrong.
    SchBerechneSumme(N);
    EXPECT_TRUE(N.IstNN);
    EXPECT_NEAR(N.GwL.ku.k, 6.7e-4, 1e-15);
    EXPECT_DOUBLE_EQ(N.GwL.ku.BSchArr[2].m, 88);
}

TEST(HgGeo, GeschichtetTFolgtLetzteSchicht)
{
    TGeoKopie K = Geschichtet();
    SchBerechneSumme(K);
    // The arguments are the new T and then the old one. Their difference goes to the last layer:
    // 12 - 10 = 2 makes 5 into 7, and the sum follows to 12.
    EXPECT_EQ(SchTStVerlassen(K, 12, 10), TSchTSt::Ok);
    EXPECT_DOUBLE_EQ(K.GwL.ku.BSchArr[2].m, 7);
    EXPECT_DOUBLE_EQ(K.GwL.ku.m, 12);

    TGeoKopie W = Geschichtet();
    // 4 - 10 = -6 leaves the last layer at -1. The value is kept and only a warning is returned.
    // The faulty row is counted from 1, hence 3.
    EXPECT_EQ(SchTStVerlassen(W, 4, 10), TSchTSt::Warnung);
    EXPECT_DOUBLE_EQ(W.GwL.ku.BSchArr[2].m, -1);
    EXPECT_EQ(SchFehlerZeile(W), 3);
    EXPECT_EQ(SchZeileText(3), "Zeile 3 ist vermutlich unvollständig.\nMöchten Sie die Daten überprüfen?");

    // The first T changes no layer.
    TGeoKopie E = Geschichtet();
    EXPECT_EQ(SchTStVerlassen(E, 4, cUndef), TSchTSt::Ok);
    EXPECT_DOUBLE_EQ(E.GwL.ku.BSchArr[2].m, 5);
    EXPECT_EQ(SchTStVerlassen(E, cUndef, 4), TSchTSt::Leer);
    EXPECT_EQ(SchTStVerlassen(E, 0, 4), TSchTSt::Ungueltig);

    // In NN form the bottom of the last layer follows the aquiclude.
    TGeoKopie N = Geschichtet();
    N.Opt.mitNN = true;
    GeoZuNN(N); // bottoms 96, 93, 88; T 88
    EXPECT_EQ(SchTStVerlassen(N, 86, 88), TSchTSt::Ok);
    EXPECT_DOUBLE_EQ(N.GwL.ku.BSchArr[2].m, 86);
    EXPECT_DOUBLE_EQ(N.GwL.ku.m, 12);
    // The last bottom would rise to 95, above the bottom of the second layer at 93, so that layer
    // would have a negative thickness.
    EXPECT_EQ(SchTStVerlassen(N, 95, 86), TSchTSt::Warnung);
}

TEST(HgGeo, SummeGleichTInnerhalbToleranz)
{
    TGeoKopie K = Kopie(5);
    K.GwL.TSt = 0.3;
    K.GwL.ku.BSchArr[0].m = 0.1;
    K.GwL.ku.BSchArr[1].m = 0.2;
    K.GwL.ku.BSchArr[0].k = K.GwL.ku.BSchArr[1].k = 1e-4;
    SchBerechneSumme(K);
    // Makes sure the sum really differs from T in its last digits. Otherwise the next check would
    // pass without using the tolerance.
    ASSERT_NE(K.GwL.ku.m, 0.3); // 0.1 + 0.2 has a rounding tail
    EXPECT_FALSE(SchSummeUngleichT(K));
    K.GwL.TSt = 12;
    EXPECT_TRUE(SchSummeUngleichT(K));
    // An unknown T gives nothing to compare the sum with, so no mismatch is reported.
    K.GwL.TSt = cUndef;
    EXPECT_FALSE(SchSummeUngleichT(K));
}

TEST(HgGeo, Aenderungstest)
{
    TPrj p;
    p.Init();
    p.Opt.BrT = 1;
    TGeoKopie K = GeoKopieVon(p);
    EXPECT_FALSE(GeoGeaendert(K, p));
    K.GwL.kd.k = 3e-4;
    EXPECT_TRUE(GeoGeaendert(K, p));
    // Takes a fresh copy, so the k changed above can't cause the next result.
    K = GeoKopieVon(p);
    K.SiAnl.hTa = 4; // not the installation of this project
    EXPECT_FALSE(GeoGeaendert(K, p));
    // Flips the option instead of setting a value, so the copy differs whatever Init chose.
    K.Opt.mitEE = !K.Opt.mitEE;
    EXPECT_TRUE(GeoGeaendert(K, p));
    TPrj q = p;
    GeoKopieZuPrj(K, q);
    EXPECT_EQ(q.Opt.mitEE, K.Opt.mitEE);
}
