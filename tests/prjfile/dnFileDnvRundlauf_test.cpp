// Round trip of the project file: a project filled with values of every kind, for each
// installation and aquifer type, is written, read back into a different project and written
// again; both files are identical byte for byte and the records report no change.
#include "dnFileDnvTestHilfe.h"

using namespace dnvtest;

namespace {

struct TFall {
    int BrT;
    int GwT;
};

std::string FallName(const ::testing::TestParamInfo<TFall>& info)
{
    return "BrT" + std::to_string(info.param.BrT) + "_GwT" + std::to_string(info.param.GwT);
}

std::vector<TFall> AlleFaelle()
{
    std::vector<TFall> v;
    for (int BrT : {1, 2, 3, 4, 7})
        for (int GwT = 1; GwT <= 5; ++GwT)
            v.push_back({BrT, GwT});
    return v;
}

class DnvRundlauf : public TDnvTest, public ::testing::WithParamInterface<TFall> {};

void ErwarteGleicheRecords(const TPrj& A, const TPrj& B)
{
    EXPECT_FALSE(MemUngleich(A.Opt, B.Opt));
    EXPECT_FALSE(MemUngleich(A.Auftr, B.Auftr));
    EXPECT_FALSE(GwLGeaendert(A.GwL, B.GwL));
    EXPECT_FALSE(MemUngleich(A.GwL, B.GwL));
    EXPECT_FALSE(BrAnlGeaendert(A.BrAnl, B.BrAnl));
    EXPECT_FALSE(MemUngleich(A.BrAnl, B.BrAnl));
    EXPECT_FALSE(SiAnlGeaendert(A.SiAnl, B.SiAnl));
    EXPECT_FALSE(MemUngleich(A.SiAnl, B.SiAnl));
    EXPECT_FALSE(BauGrGeaendert(A.BauGr, B.BauGr));
    EXPECT_FALSE(MemUngleich(A.BauGr, B.BauGr));
    EXPECT_EQ(A.VBem, B.VBem);
    EXPECT_EQ(A.Notizen, B.Notizen);
}

} // namespace

TEST_P(DnvRundlauf, SchreibenLesenSchreibenGibtDieselbenBytes)
{
    const auto [BrT, GwT] = GetParam();
    NeuesProjekt(BrT, GwT);
    FuelleProjekt(BrT, GwT);
    FuelleGrafik(BrT);

    const std::string f1 = Pfad("eins.dnp"), f2 = Pfad("zwei.dnp"), f3 = Pfad("drei.dnp");
    ASSERT_TRUE(SchreibePrjDatei(f1));
    EXPECT_EQ(Prj.FN, f1);
    EXPECT_FALSE(Prj.Changed);

    // The single pumping well is stored with its own code but read as deep wells: the file of
    // the project as read is the one that must stay stable.
    std::string stabil = f1;
    if (BrT == 7) {
        NeuesProjekt(4, 2);
        ASSERT_TRUE(LesePrjDatei(f1));
        EXPECT_EQ(Prj.Opt.BrT, 1);
        ASSERT_TRUE(SchreibePrjDatei(f3));
        stabil = f3;
    }
    const TPrj vorher = Prj;

    // Reading must replace everything: start from a project of other types.
    NeuesProjekt(BrT == 4 ? 1 : 4, GwT == 1 ? 2 : 1);
    ASSERT_TRUE(LesePrjDatei(stabil));
    EXPECT_EQ(Prj.FN, stabil);
    EXPECT_FALSE(Prj.Changed);
    EXPECT_EQ(Prj.FileVer, "5.3");
    ErwarteGleicheRecords(vorher, Prj);

    ASSERT_TRUE(SchreibePrjDatei(f2));
    const std::string a = ReadBytes(stabil), b = ReadBytes(f2);
    EXPECT_EQ(a.size(), b.size());
    EXPECT_EQ(ErsteAbweichung(a, b), "");
}

INSTANTIATE_TEST_SUITE_P(AlleTypen, DnvRundlauf, ::testing::ValuesIn(AlleFaelle()), FallName);

// A new project as the settings make it, saved, opened and saved again: the same bytes. The
// design-value list of a new project held the Weyrauch variant where the reader clears it (slots,
// a confined aquifer of type 4), so the second save differed.
TEST_F(TDnvTest, NeuesProjektZweimalGespeichertGleich)
{
    for (int BrT : {1, 2, 3, 4})
        for (int GwT = 1; GwT <= 5; ++GwT) {
            SCOPED_TRACE("BrT " + std::to_string(BrT) + " GwT " + std::to_string(GwT));
            NeuesProjekt(BrT, GwT);
            ASSERT_TRUE(SchreibePrjDatei(Pfad("eins.dnp")));
            NeuesProjekt(BrT == 4 ? 1 : 4, GwT == 1 ? 2 : 1);
            ASSERT_TRUE(LesePrjDatei(Pfad("eins.dnp")));
            ASSERT_TRUE(SchreibePrjDatei(Pfad("zwei.dnp")));
            EXPECT_EQ(ErsteAbweichung(ReadBytes(Pfad("eins.dnp")), ReadBytes(Pfad("zwei.dnp"))), "");
        }
}

// The file form: Windows-1252 without byte-order mark, CR LF after every line, nothing else.
TEST_F(TDnvTest, DateiformWindows1252MitCrLf)
{
    FuelleProjekt(1, 1);
    FuelleGrafik(1);
    const std::string f = Pfad("form.dnp");
    ASSERT_TRUE(SchreibePrjDatei(f));
    const std::string bytes = ReadBytes(f);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 11), "[Version]\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Every LF is preceded by CR, and no CR stands alone.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << i;
        }
    }
    // "ü" is one byte 0xFC, "€" the byte 0x80.
    EXPECT_NE(bytes.find("Titel1 = Grundwasserabsenkung M\xFCllerstra\xDF"
                         "e, Baufeld 3 \x96 Angebot 12 \x80\r\n"),
              std::string::npos);
}

// Texts that Windows-1252 cannot hold: the whole file is written in UTF-8 behind a byte-order
// mark, opens as a project, and reads and writes back to the same bytes; "€" and "ü" stay as they
// are beside them. Without such a text the file stays in Windows-1252 (DateiformWindows1252MitCrLf).
TEST_F(TDnvTest, TextAusserhalbWindows1252AlsUtf8)
{
    FuelleProjekt(1, 1);
    FuelleGrafik(1);
    Prj.VBem.push_back("Baustelle in Łódź, Prüfung durch Ing. Dvořák – 120 €");
    Prj.Auftr.BauOrt[1] = "Ústí nad Labem";
    const std::string f = Pfad("utf8.dnp");
    ASSERT_TRUE(SchreibePrjDatei(f));
    const std::string bytes = ReadBytes(f);
    EXPECT_EQ(bytes.substr(0, 14), "\xEF\xBB\xBF[Version]\r\n");
    EXPECT_NE(bytes.find("Łódź, Prüfung durch Ing. Dvořák – 120 €\r\n"), std::string::npos);

    NeuesProjekt(1, 1);
    std::string fn = f;
    ASSERT_TRUE(OeffnePrjDatei(fn));
    EXPECT_TRUE(prompt.Shown.empty());
    EXPECT_EQ(Prj.VBem.back(), "Baustelle in Łódź, Prüfung durch Ing. Dvořák – 120 €");
    EXPECT_EQ(Prj.Auftr.BauOrt[1], "Ústí nad Labem");
    EXPECT_EQ(Prj.Auftr.BauHerr[0], "Stadtwerke Süd");
    const std::string wieder = Pfad("wieder.dnp");
    ASSERT_TRUE(SchreibePrjDatei(wieder));
    EXPECT_EQ(ErsteAbweichung(ReadBytes(wieder), bytes), "");

    // Without the texts the project is Windows-1252 again.
    Prj.VBem.pop_back();
    Prj.Auftr.BauOrt[1].clear();
    ASSERT_TRUE(SchreibePrjDatei(wieder));
    EXPECT_EQ(ReadBytes(wieder).substr(0, 11), "[Version]\r\n");
}

// A write that fails (here: the target is a folder, which the temporary file cannot replace)
// reaches the caller, leaves no temporary file behind, and the project keeps its name and its
// change mark.
TEST_F(TDnvTest, FehlgeschlagenesSchreibenAendertNameUndMarkeNicht)
{
    const fs::path ziel = dir / "ordner.dnp";
    fs::create_directories(ziel / "inhalt");
    Prj.FN = "vorher.dnp";
    Prj.Changed = true;
    EXPECT_THROW(SchreibePrjDatei(ziel.string()), ELineFileError);
    EXPECT_EQ(Prj.FN, "vorher.dnp");
    EXPECT_TRUE(Prj.Changed);
    EXPECT_TRUE(fs::is_directory(ziel / "inhalt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_FALSE(SchreibePrjDatei(""));
}

// Which optional sections a project writes, by installation type, the counts of the other kind of
// installation and the kind of pit lines; the values of a section written for the other kind come
// back.
TEST_F(TDnvTest, AbschnitteNachAnlagentyp)
{
    struct TFall {
        int BrT, BrZ, SiZ;
        TLinienArt Linien;
        bool BrAnl, SiAnl, DistLst, RZ, BerBr, Gruben;
    };
    const TFall faelle[] = {
        {1, 0, 0, laBauGr, true, false, true, true, false, true},
        {1, 0, 3, laBauGr, true, true, true, true, false, true},
        {3, 0, 0, laHilfsL, true, false, true, true, false, false},
        {4, 0, 0, laBauGr, false, true, false, false, false, true},
        {4, 5, 0, laBauGr, true, true, false, false, false, true},
        {7, 5, 3, laBauGr, false, false, true, false, true, true},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE("BrT " + std::to_string(f.BrT) + " BrZ " + std::to_string(f.BrZ) + " SiZ " +
                     std::to_string(f.SiZ) + " Linien " + std::to_string(f.Linien));
        NeuesProjekt(f.BrT, 2);
        Prj.BrAnl.BrZ = static_cast<std::uint16_t>(f.BrZ);
        Prj.SiAnl.SiZ = static_cast<std::uint16_t>(f.SiZ);
        GrubenManager.LinienArt = f.Linien;
        TLineList L;
        SchreibePrjInListe(L);
        EXPECT_EQ(L.IndexOf("[BrAnl]") >= 0, f.BrAnl);
        EXPECT_EQ(L.IndexOf("[SiAnl]") >= 0, f.SiAnl);
        EXPECT_EQ(L.IndexOf("[DistLst]") >= 0, f.DistLst);
        EXPECT_EQ(L.IndexOf("[RZ-Grafik]") >= 0, f.RZ);
        EXPECT_EQ(L.IndexOf("[BerBr-Grafik]") >= 0, f.BerBr);
        for (const char* kopf : {"[Gruben]", "[Gruben-Baum]", "[Nachbarn]"})
            EXPECT_EQ(L.IndexOf(kopf) >= 0, f.Gruben) << kopf;

        if (f.BrT == 4 && f.BrZ != 0) {
            const std::string datei = Pfad("schlitze_mit_brunnen.dnp");
            ASSERT_TRUE(SchreibePrjDatei(datei));
            NeuesProjekt(1, 1);
            ASSERT_TRUE(LesePrjDatei(datei));
            EXPECT_EQ(Prj.BrAnl.BrZ, f.BrZ);
        }
    }
}
