// Damaged and foreign files: each ends with the program's message, nothing crashes, and the
// current project and plan view stay exactly as they were.
#include "dnFileDnvTestHilfe.h"

#include <random>

using namespace dnvtest;

namespace {

// A current project with a plan view, a name and a change mark, and what must survive a failed
// open of another file.
class DnvFehler : public TDnvTest {
  protected:
    void SetUp() override
    {
        TDnvTest::SetUp();
        NeuesProjekt(1, 2);
        FuelleProjekt(1, 2);
        FuelleGrafik(1);
        Merke();
    }

    // The current project as the one that failed opens must leave alone.
    void Merke()
    {
        Prj.FN = "/projekte/aktuell.dnp";
        Prj.Changed = true;
        vorher = Zustand();
        brLst = BrLst.get();
        distLst = DistLst.get();
    }

    void ErwarteUnveraendert() const
    {
        EXPECT_EQ(Prj.FN, "/projekte/aktuell.dnp");
        EXPECT_TRUE(Prj.Changed);
        EXPECT_EQ(BrLst.get(), brLst);
        EXPECT_EQ(DistLst.get(), distLst);
        EXPECT_EQ(ErsteAbweichung(vorher, Zustand()), "");
    }

    // Opens the bytes as a file of that name; the result and the messages shown.
    bool Oeffne(const std::string& name, const std::string& bytes)
    {
        std::string f = Pfad(name);
        WriteBytes(f, bytes);
        prompt.Shown.clear();
        return OeffnePrjDatei(f);
    }

    std::string vorher;
    TBrLst* brLst = nullptr;
    TDistLineLst* distLst = nullptr;
};

std::string Datei(std::initializer_list<std::string> zeilen)
{
    std::string s;
    for (const std::string& z : zeilen)
        s += z + "\r\n";
    return s;
}

} // namespace

// Values that are no numbers and type codes outside their ranges fail the whole read.
TEST_F(DnvFehler, FehlerhafteWerteScheiternOhneFolgen)
{
    const std::string kopf = "[Version]\r\nVersion = 5.3\r\n\r\n";
    const std::vector<std::string> faelle = {
        Datei({"[Global]", "BrT = 5"}), // unused installation type
        Datei({"[Global]", "BrT = 0"}),
        Datei({"[Global]", "BrT = 263"}), // would wrap to 7 in a byte
        Datei({"[Global]", "NNArt = 5"}), // height system
        Datei({"[GwL]", "GwT = 6"}),      // aquifer type
        Datei({"[GwL]", "GwT = -1"}),
        Datei({"[GwL]", "GwT = 2", "kd3GwT = 0"}), // aquifer type of a layer
        Datei({"[BrAnl]", "BrT = 6"}),
        Datei({"[SiAnl]", "BrT = 9"}),
        Datei({"[GwL]", "OkG = zwölf"}), // no number
        Datei({"[BauGr]", "ErsRArt = 1,5"}),
        Datei({"[Notizen]", "Anzahl = viele"}), // malformed count
        Datei({"[Gruben-Baum]", "1", "+x"}),    // a tree line that is no id
        Datei({"[Gruben]", "Gruben = 1", "Name = Grube", "  Punkte = 1", "  P0 = (a | b)", "end"}),
        Datei({"[BrLst]", "Name = TTBrLst", "Anzahl = 1", "Name = TBrPnt", "  P1x = eins", "end"}),
        Datei({"[Grafik]", "GrTiefe = tief"}),
        Datei({"[KooInfo]", "kooW = breit"}),
    };
    for (const std::string& inhalt : faelle) {
        SCOPED_TRACE(inhalt);
        EXPECT_FALSE(Oeffne("kaputt.dnp", kopf + inhalt));
        ASSERT_EQ(prompt.Shown.size(), 1u);
        EXPECT_EQ(prompt.Shown[0], "Error: Fehler beim Lesen von: " + Pfad("kaputt.dnp"));
        ErwarteUnveraendert();
    }
}

// A valid file cut short at any point: either it still reads (missing sections are no error),
// or it gives the program's message and changes nothing.
TEST_F(DnvFehler, AbgeschnitteneDateien)
{
    const std::string voll = ReadBytes(DataDir() / "vakuum_schichten.dnp");
    ASSERT_FALSE(voll.empty());
    int fehler = 0;
    for (size_t n = 0; n < voll.size(); n += 97) {
        NeuesProjekt(1, 2);
        FuelleProjekt(1, 2);
        FuelleGrafik(1);
        Merke();

        if (Oeffne("kurz.dnp", voll.substr(0, n))) continue;
        ++fehler;
        ASSERT_EQ(prompt.Shown.size(), 1u) << n;
        const std::string& m = prompt.Shown[0];
        EXPECT_TRUE(m == "Error: kurz.dnp ist keine Datendatei von Drenova!" ||
                    m == "Error: Fehler beim Lesen von: " + Pfad("kurz.dnp"))
            << n << ": " << m;
        ErwarteUnveraendert();
    }
    EXPECT_GT(fehler, 0); // at least the files cut inside their first two lines
}

// Binary garbage and 10 MB of random lines behind a valid head, and the same without the head.
TEST_F(DnvFehler, ZufallsdatenStuerzenNichtAb)
{
    std::mt19937 rnd(4711);
    std::string binaer(200000, '\0');
    for (char& c : binaer)
        c = static_cast<char>(rnd() & 0xFF);

    const char zeichen[] = "abcXYZ019 =[]+-,.;END\tendNameAnzahlGrubenTTBrLst";
    std::string zeilen;
    zeilen.reserve(10u << 20);
    while (zeilen.size() < (10u << 20)) {
        const size_t len = rnd() % 120;
        for (size_t i = 0; i < len; ++i)
            zeilen += zeichen[rnd() % (sizeof(zeichen) - 1)];
        zeilen += "\r\n";
    }
    const std::string kopf = "[Version]\r\nVersion = 5.3\r\n";

    for (const auto& [name, bytes] :
         std::vector<std::pair<std::string, std::string>>{{"binaer.dnp", binaer},
                                                          {"kopf_binaer.dnp", kopf + binaer},
                                                          {"zeilen.dnp", zeilen},
                                                          {"kopf_zeilen.dnp", kopf + zeilen}}) {
        SCOPED_TRACE(name);
        if (Oeffne(name, bytes)) { // random lines may happen to hold no damaged value at all
            Merke();
            continue;
        }
        ASSERT_EQ(prompt.Shown.size(), 1u);
        EXPECT_TRUE(prompt.Shown[0] == "Error: " + name + " ist keine Datendatei von Drenova!" ||
                    prompt.Shown[0] == "Error: Fehler beim Lesen von: " + Pfad(name))
            << prompt.Shown[0];
        ErwarteUnveraendert();
    }
}

// A file that names sections but holds none of their keys reads as an empty project of the
// settings' defaults; a file of an unknown version reads like a current one.
TEST_F(DnvFehler, FehlendeAbschnitteUndFremdeVersion)
{
    ASSERT_TRUE(Oeffne("leer.dnp", Datei({"[Version]", "Version = 5.3"})));
    EXPECT_TRUE(prompt.Shown.empty());
    EXPECT_EQ(Prj.Opt.BrT, Cfg.Prj.getBrT());
    EXPECT_EQ(DistLst->Count(), 0);

    ASSERT_TRUE(Oeffne("zukunft.dnp", Datei({"[Version]", "Version = 9.1", "", "[Global]", "BrT = 4"})));
    EXPECT_EQ(Prj.FileVer, "9.1");
    EXPECT_EQ(Prj.Opt.BrT, 4);
}
