// Damaged and foreign files: each ends with the program's message, nothing crashes, and the
// current project and plan view stay exactly as they were.
#include "dnFileDnvTestHilfe.h"

#include <algorithm>
#include <map>
#include <csignal>
#include <random>

#include <sys/resource.h>

using namespace dnvtest;

namespace {

// A current project with a plan view, a name and a change mark, and what must survive a failed
// open of another file.
class DnvFehler : public TDnvTest {
  protected:
    void SetUp() override
    {
        TDnvTest::SetUp();
        VollesProjekt();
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

// Values that are no numbers and type codes outside their ranges fail the whole read. The user
// reads the one message; the result and the log name the section, key, value and line that failed.
TEST_F(DnvFehler, FehlerhafteWerteScheiternOhneFolgen)
{
    const std::string kopf = "[Version]\r\nVersion = 5.3\r\n\r\n"; // the section header is line 4
    struct TFall {
        std::string inhalt, abschnitt, key, wert;
        int zeile;
        std::string grund;
    };
    const std::vector<TFall> faelle = {
        {Datei({"[Global]", "BrT = 5"}), "Global", "BrT", "5", 5, "Anlagentyp 5 ist ungültig"}, // unused
        {Datei({"[Global]", "BrT = 0"}), "Global", "BrT", "0", 5, "Anlagentyp 0 ist ungültig"},
        {Datei({"[Global]", "BrT = 263"}), "Global", "BrT", "263", 5,
         "Anlagentyp 263 ist ungültig"}, // 7 in a byte
        {Datei({"[Global]", "NNArt = 5"}), "Global", "NNArt", "5", 5, "Höhensystem 5 ist ungültig"},
        {Datei({"[GwL]", "GwT = 6"}), "GwL", "GwT", "6", 5, "Grundwasserleiter 6 ist ungültig"},
        {Datei({"[GwL]", "GwT = -1"}), "GwL", "GwT", "-1", 5, "Grundwasserleiter -1 ist ungültig"},
        {Datei({"[GwL]", "GwT = 2", "kd3GwT = 0"}), "GwL", "kd3GwT", "0", 6,
         "Grundwasserleiter 0 ist ungültig"},
        {Datei({"[BrAnl]", "BrT = 6"}), "BrAnl", "BrT", "6", 5, "Anlagentyp 6 ist ungültig"},
        {Datei({"[SiAnl]", "BrT = 9"}), "SiAnl", "BrT", "9", 5, "Anlagentyp 9 ist ungültig"},
        {Datei({"[GwL]", "OkG = zw\xF6lf"}), "GwL", "OkG", "zwölf", 5,
         "'zwölf' ist kein gültiger Gleitkommawert"},
        {Datei({"[BauGr]", "ErsRArt = 1,5"}), "BauGr", "ErsRArt", "1,5", 5,
         "'1,5' ist kein gültiger Integerwert"},
        {Datei({"[Notizen]", "Anzahl = viele"}), "Notizen", "Anzahl", "viele", 5,
         "'viele' ist kein gültiger Integerwert"},
        {Datei({"[Gruben-Baum]", "1", "+x"}), "Gruben-Baum", "", "+x", 6,
         "'+x' ist keine gültige Grubennummer"},
        {Datei({"[Gruben]", "Gruben = 1", "Name = Grube", "  Punkte = 1", "  P0 = (a | b)", "end"}), "Gruben",
         "P0", "(a | b)", 8, "'a' ist kein gültiger Gleitkommawert"},
        {Datei({"[Grafik]", "GrTiefe = tief"}), "Grafik", "GrTiefe", "tief", 5,
         "'tief' ist kein gültiger Gleitkommawert"},
        {Datei({"[KooInfo]", "kooW = breit"}), "KooInfo", "kooW", "breit", 5,
         "'breit' ist kein gültiger Integerwert"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(Oeffne("kaputt.dnp", kopf + f.inhalt));
        const std::string log = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(prompt.Shown.size(), 1u);
        EXPECT_EQ(prompt.Shown[0], "Error: Fehler beim Lesen von: " + Pfad("kaputt.dnp"));
        ErwarteUnveraendert();

        ::testing::internal::CaptureStderr();
        const TDateiErgebnis r = LesePrjDatei(Pfad("kaputt.dnp"));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), log);
        ASSERT_FALSE(r);
        const TDateiFehler& e = r.Fehler();
        EXPECT_EQ(e.Datei, Pfad("kaputt.dnp"));
        EXPECT_EQ(e.Abschnitt, f.abschnitt);
        EXPECT_EQ(e.Key, f.key);
        EXPECT_EQ(e.Wert, f.wert);
        EXPECT_EQ(e.Zeile, f.zeile);
        EXPECT_EQ(e.Grund, f.grund);
        EXPECT_EQ(e.System, "");
        EXPECT_EQ(log, "Drenova: " + e.Text() + "\n");
        EXPECT_NE(log.find("Zeile " + std::to_string(f.zeile) + ", Abschnitt [" + f.abschnitt + "]"),
                  std::string::npos);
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

        if (Oeffne("kurz.dnp", voll.substr(0, n))) {
            // What opens holds nothing of the project before: every list was replaced.
            EXPECT_NE(BrLst.get(), brLst) << n;
            EXPECT_NE(DistLst.get(), distLst) << n;
            EXPECT_LE(prompt.Shown.size(), 1u) << n;
            continue;
        }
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

namespace {

constexpr std::string_view cListen[] = {"BrLst", "DpLst", "KpLst", "ZpLst",  "TxtLst",
                                        "HlLst", "GrLst", "SlLst", "DistLst"};

TGraphicLst* Liste(std::string_view name)
{
    TGraphicLst* l[] = {BrLst.get(), DpLst.get(), KpLst.get(), ZpLst.get(),  TxtLst.get(),
                        HlLst.get(), GrLst.get(), SlLst.get(), DistLst.get()};
    for (size_t i = 0; i < std::size(cListen); ++i)
        if (cListen[i] == name) return l[i];
    return nullptr;
}

// Each stored list's section as the writer puts it.
std::map<std::string_view, std::string> ListenTexte()
{
    std::map<std::string_view, std::string> r;
    for (std::string_view name : cListen) {
        TLineList L;
        SchreibeObjListe(L, name, Liste(name));
        r[name] = L.GetText();
    }
    return r;
}

std::vector<std::string> Zeilen(const std::string& bytes)
{
    std::vector<std::string> z;
    size_t a = 0;
    for (size_t e; (e = bytes.find("\r\n", a)) != std::string::npos; a = e + 2)
        z.push_back(bytes.substr(a, e - a));
    return z;
}

std::string Bytes(const std::vector<std::string>& zeilen)
{
    std::string s;
    for (const std::string& z : zeilen)
        s += z + "\r\n";
    return s;
}

enum class TSchaden { FremdeKlasse, OhneAbschnitt, OhneEnde, KaputterWert };

// The file with one list damaged: a block of an unknown class added (and counted), the section
// removed, the first member's closing line removed, or a value of the first member made no number.
std::string Beschaedige(const std::string& bytes, std::string_view liste, TSchaden art)
{
    std::vector<std::string> z = Zeilen(bytes);
    const auto kopf = std::find(z.begin(), z.end(), "[" + std::string(liste) + "]");
    EXPECT_NE(kopf, z.end()) << liste;
    auto anzahl =
        std::find_if(kopf, z.end(), [](const std::string& s) { return s.starts_with("Anzahl = "); });
    auto ende = std::find_if(anzahl, z.end(), [](const std::string& s) { return Trim(s) == "end"; });
    switch (art) {
    case TSchaden::FremdeKlasse:
        *anzahl = "Anzahl = " + std::to_string(std::stoi(anzahl->substr(9)) + 1);
        z.insert(anzahl + 1, {"Name = TFremd", "  P1x = 1", "end"});
        break;
    case TSchaden::OhneAbschnitt:
        z.erase(kopf, std::find(kopf, z.end(), ""));
        break;
    case TSchaden::OhneEnde:
        z.erase(ende);
        break;
    case TSchaden::KaputterWert:
        *std::find_if(anzahl, z.end(), [](const std::string& s) { return s.starts_with("  P1x = "); }) =
            "  P1x = eins";
        break;
    }
    return Bytes(z);
}

} // namespace

// Damaged lists, one at a time in each list: the project opens with every other object as in the
// intact file, the damaged list holds what could be read, nothing of the project open before
// remains, and the user is told once which section lost objects. A missing section is no damage:
// its list is empty, without a message.
TEST_F(DnvFehler, BeschaedigteListen)
{
    const std::string ganz = ReadBytes(DataDir() / "foerderbrunnen.dnp");
    ASSERT_TRUE(Oeffne("ganz.dnp", ganz));
    ASSERT_TRUE(prompt.Shown.empty());
    const auto soll = ListenTexte();
    std::map<std::string_view, int> anzahl;
    for (std::string_view name : cListen) {
        anzahl[name] = Liste(name)->Count();
        ASSERT_GT(anzahl[name], 0) << name;
    }

    for (TSchaden art :
         {TSchaden::FremdeKlasse, TSchaden::OhneAbschnitt, TSchaden::OhneEnde, TSchaden::KaputterWert}) {
        for (std::string_view name : cListen) {
            SCOPED_TRACE(std::string(name) + " Schaden " + std::to_string(static_cast<int>(art)));
            NeuesProjekt(1, 2);
            FuelleProjekt(1, 2);
            FuelleGrafik(1);
            Merke();

            ASSERT_TRUE(Oeffne("kaputt.dnp", Beschaedige(ganz, name, art)));
            EXPECT_EQ(Prj.FN, Pfad("kaputt.dnp"));
            EXPECT_FALSE(Prj.Changed); // the file is not overwritten behind the user's back
            const auto ist = ListenTexte();
            for (std::string_view andere : cListen)
                if (andere != name) {
                    EXPECT_EQ(ErsteAbweichung(ist.at(andere), soll.at(andere)), "") << andere;
                }

            const int n = Liste(name)->Count();
            if (art == TSchaden::OhneAbschnitt) {
                EXPECT_EQ(n, 0);
                EXPECT_TRUE(prompt.Shown.empty());
                continue;
            }
            if (art == TSchaden::FremdeKlasse)
                EXPECT_EQ(ErsteAbweichung(ist.at(name), soll.at(name)), "");
            else
                EXPECT_EQ(n, anzahl[name] - 1);
            EXPECT_EQ(prompt.Shown,
                      std::vector<std::string>{"Error: Fehler beim Lesen von: " + Pfad("kaputt.dnp") +
                                               "\nNicht lesbare Objekte wurden ausgelassen in: [" +
                                               std::string(name) + "]"});
        }
    }

    // Two lists damaged: one message naming both.
    NeuesProjekt(1, 2);
    FuelleGrafik(1);
    const std::string zwei =
        Beschaedige(Beschaedige(ganz, "BrLst", TSchaden::FremdeKlasse), "TxtLst", TSchaden::OhneEnde);
    ASSERT_TRUE(Oeffne("kaputt.dnp", zwei));
    EXPECT_EQ(prompt.Shown,
              std::vector<std::string>{"Error: Fehler beim Lesen von: " + Pfad("kaputt.dnp") +
                                       "\nNicht lesbare Objekte wurden ausgelassen in: [BrLst], "
                                       "[TxtLst]"});
    EXPECT_EQ(BrLst->Count(), anzahl["BrLst"]);
    EXPECT_EQ(TxtLst->Count(), 0);
}

// A list section of a class that is unknown, or that does not fit the list, gives an empty list.
TEST_F(DnvFehler, UnlesbareListeWirdLeer)
{
    const std::string kopf = "[Version]\r\nVersion = 5.3\r\n\r\n[Global]\r\nBrT = 1\r\n\r\n";
    for (const std::string& abschnitt :
         {Datei({"[BrLst]", "Name = TFremdLst", "Anzahl = 1", "Name = TBrPnt", "  P1x = 1", "end"}),
          Datei({"[BrLst]", "Name = TDpLst", "Anzahl = 0"}),
          Datei({"[BrLst]", "Name = TTBrLst", "BrAbst = zehn", "Anzahl = 0"})}) {
        SCOPED_TRACE(abschnitt);
        FuelleGrafik(1);
        ASSERT_TRUE(Oeffne("liste.dnp", kopf + abschnitt));
        EXPECT_EQ(BrLst->Count(), 0);
        EXPECT_EQ(BrLst->ClassName(), "TTBrLst");
        EXPECT_EQ(prompt.Shown,
                  std::vector<std::string>{"Error: Fehler beim Lesen von: " + Pfad("liste.dnp") +
                                           "\nNicht lesbare Objekte wurden ausgelassen in: [BrLst]"});
    }
}

// ---------------------------------------------------------------------------------------------
// A save that fails: the reason follows the message, the old file stays
// ---------------------------------------------------------------------------------------------

namespace {

// Lowers the file-size limit of this process for its lifetime (the write then fails as on a
// full disk); the signal that the limit raises is ignored meanwhile, so write returns an error.
class TDateiGroesseGrenze {
  public:
    explicit TDateiGroesseGrenze(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &FAlt);
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = FAlt;
        neu.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~TDateiGroesseGrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &FAlt);
        std::signal(SIGXFSZ, FSignal);
    }
    TDateiGroesseGrenze(const TDateiGroesseGrenze&) = delete;
    TDateiGroesseGrenze& operator=(const TDateiGroesseGrenze&) = delete;

  private:
    rlimit FAlt{};
    void (*FSignal)(int) = SIG_DFL;
};

} // namespace

TEST_F(DnvFehler, VollerDatentraegerUndSchreibschutzMeldenVerschiedeneGruende)
{
    const std::string alt = "[Version]\r\nVersion = 5.3\r\n";
    const std::string voll = Pfad("voll.dnp"), geschuetzt = Pfad("geschuetzt.dnp");
    WriteBytes(voll, alt);
    WriteBytes(geschuetzt, alt);
    fs::permissions(geschuetzt, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    struct TFall {
        std::string datei, grund;
    };
    for (const TFall& f : {TFall{voll, "Auf dem Datenträger ist nicht genug Platz frei."},
                           TFall{geschuetzt, "Die Datei ist schreibgeschützt."}}) {
        SCOPED_TRACE(f.datei);
        prompt.Shown.clear();
        Prj.FN = "/projekte/aktuell.dnp";
        Prj.Changed = true;
        bool ok = true;
        ::testing::internal::CaptureStderr();
        {
            TDateiGroesseGrenze grenze(f.datei == voll ? 200 : RLIM_INFINITY);
            ok = SpeicherePrjDatei(f.datei);
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ok);
        ASSERT_EQ(prompt.Shown.size(), 1u);
        EXPECT_EQ(prompt.Shown[0], "Error: Konnte Projekt " + f.datei + " nicht speichern!\n" + f.grund);
        EXPECT_NE(log.find("Datei " + f.datei), std::string::npos) << log;
        EXPECT_NE(log.find(f.grund), std::string::npos) << log;
        EXPECT_EQ(ReadBytes(f.datei), alt);
        EXPECT_EQ(Prj.FN, "/projekte/aktuell.dnp");
        EXPECT_TRUE(Prj.Changed);
        // No temporary file is left beside the target.
        int dateien = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
            ++dateien;
        EXPECT_EQ(dateien, 2);
    }
}
