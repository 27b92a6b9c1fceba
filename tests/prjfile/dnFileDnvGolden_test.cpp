// Golden project files. tiefbrunnen_frei.dnp is laid out by hand, section by section, from the
// file layout; the others hold the test projects of the other installation types. Each file read
// and written again gives itself back, byte for byte; the test projects written give their file.
#include "dnFileDnvTestHilfe.h"

using namespace dnvtest;

namespace {

class DnvGolden : public TDnvTest, public ::testing::WithParamInterface<const char*> {};

} // namespace

TEST_P(DnvGolden, LesenUndSchreibenGibtDieDateiZurueck)
{
    const std::string golden = ReadBytes(DataDir() / GetParam());
    ASSERT_FALSE(golden.empty());
    const std::string ein = Pfad("ein.dnp"), aus = Pfad("aus.dnp");
    WriteBytes(ein, golden);

    NeuesProjekt(3, 2); // something else before
    ASSERT_TRUE(LesePrjDatei(ein));
    ASSERT_TRUE(SchreibePrjDatei(aus));
    EXPECT_GOLDEN(ReadBytes(aus), std::string("dnp/") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Dateien, DnvGolden,
                         ::testing::Values("tiefbrunnen_frei.dnp", "sickerschlitze_gespannt.dnp",
                                           "spuelfilter_halbgespannt.dnp", "vakuum_schichten.dnp"),
                         [](const auto& p) {
                             std::string n = p.param;
                             return n.substr(0, n.find('.'));
                         });

// The writer against the files of the test projects; the single pumping well (type 7) is among
// them: its file has no [BrAnl], [SiAnl] or [RZ-Grafik], and it has [BerBr-Grafik].
TEST_F(TDnvTest, TestprojekteGebenIhreDatei)
{
    struct TFall {
        int BrT, GwT;
        const char* Datei;
    };
    for (const TFall& f :
         {TFall{4, 2, "sickerschlitze_gespannt.dnp"}, TFall{3, 4, "spuelfilter_halbgespannt.dnp"},
          TFall{2, 5, "vakuum_schichten.dnp"}, TFall{7, 3, "foerderbrunnen.dnp"}}) {
        SCOPED_TRACE(f.Datei);
        NeuesProjekt(f.BrT, f.GwT);
        FuelleProjekt(f.BrT, f.GwT);
        FuelleGrafik(f.BrT);
        const std::string aus = Pfad(f.Datei);
        ASSERT_TRUE(SchreibePrjDatei(aus));
        EXPECT_GOLDEN(ReadBytes(aus), std::string("dnp/") + f.Datei);
    }
}

// The hand-built file read into the records: the values land in their fields.
TEST_F(TDnvTest, HandgebauteDateiFuelltDieRecords)
{
    const std::string f = Pfad("tb.dnp");
    WriteBytes(f, ReadBytes(DataDir() / "tiefbrunnen_frei.dnp"));
    ASSERT_TRUE(LesePrjDatei(f));

    EXPECT_EQ(Prj.Opt.BrT, 1);
    EXPECT_TRUE(Prj.Opt.mitEE);
    EXPECT_EQ(Prj.Opt.Drucke, (std::array<bool, 8>{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(Prj.Opt.Titel.str(), "Baugrube Hafenstraße – Pumpwerk");
    EXPECT_EQ(Prj.Auftr.Autor, "M. Weiß");
    EXPECT_EQ(Prj.Auftr.Erstellt, "12.03.24");
    EXPECT_EQ(Prj.GwL.GwT, 1);
    EXPECT_EQ(Prj.GwL.OkG, 12.5);
    EXPECT_EQ(Prj.GwL.TSp, 1.75);
    EXPECT_EQ(Prj.GwL.kd.k, 0.0005);
    EXPECT_EQ(Prj.GwL.kd.kWk.Beschr.str(), "Kies");
    EXPECT_EQ(Prj.GwL.p, 0.2);
    EXPECT_EQ(Prj.BrAnl.BrZ, 8);
    EXPECT_EQ(Prj.BrAnl.qErf, 0.0125);
    EXPECT_EQ(Prj.BauGr.hAbs, 5.5);
    EXPECT_EQ(Prj.BauGr.QPlus, 0.1375);
    EXPECT_EQ(Prj.BauGr.zuLeP, 10);
    EXPECT_TRUE(istBad(Prj.BauGr.tRwT));
    EXPECT_EQ(Prj.VBem.size(), 2u);
    EXPECT_EQ(Prj.VBem[1], "Grundwasserstand nach Pegel 3 (März 2024).");
    EXPECT_TRUE(Prj.Notizen.empty());

    ASSERT_EQ(BrLst->Count(), 2);
    EXPECT_EQ(BrLst->GetBrPnt(1)->P1.x, 8);
    EXPECT_EQ(GrLst->Count(), 4);
    EXPECT_EQ(DistLst->Count(), 0);
    EXPECT_EQ(DpLst->AbsBem, 5.5);
    ASSERT_EQ(GrubenManager.Gruben.size(), 1u);
    EXPECT_EQ(GrubenManager.Gruben[0].Flaeche, 700);
    EXPECT_EQ(GrubenManager.grTree->Count(), 1);
    EXPECT_EQ(GrubenManager.nTree->Count(), 0);
    EXPECT_EQ(KooInfo.kooW, 800);
    // Unconfined: the impermeable base is not shown; the well list takes the thickness at the
    // depth of its first well (free aquifer: the installation depth).
    EXPECT_FALSE(GrfState.ZeigeUndurchl);
    EXPECT_EQ(BrLst->mEff, 12);
}
