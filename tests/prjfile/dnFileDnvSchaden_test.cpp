// Damaged and hand-edited project files: whatever the reader takes, the writer writes in a form
// the reader takes back; damaged shapes neither hang nor take memory beyond their size; a list
// that fails to read leaves nothing of the project open before.
#include "dnFileDnvTestHilfe.h"

#include "lexBasis.h"

#include <algorithm>
#include <functional>

using namespace dnvtest;

namespace {

// A deep-well project with objects in every list is open before each file.
class DnvSchaden : public TDnvTest {
  protected:
    void SetUp() override
    {
        TDnvTest::SetUp();
        VollesProjekt();
    }
};

std::string Datei(const std::vector<std::string>& zeilen)
{
    std::string s;
    for (const std::string& z : zeilen)
        s += z + "\r\n";
    return s;
}

const std::string cKopf = "[Version]\r\nVersion = 5.3\r\n\r\n";

// Every plan-view object of the project as written.
int Objekte()
{
    int n = 0;
    for (TGraphicLst* l :
         std::initializer_list<TGraphicLst*>{BrLst.get(), DpLst.get(), KpLst.get(), ZpLst.get(), TxtLst.get(),
                                             HlLst.get(), GrLst.get(), SlLst.get(), DistLst.get()})
        n += l ? l->Count() : 0;
    return n;
}

// The object-list sections of a project text.
std::string Listen(const std::string& text)
{
    const size_t a = text.find("[BrLst]");
    return text.substr(a, text.find("[Grafik]") - a);
}

// The text that the writer makes of the project read from Lines; empty when the reader refuses.
std::string GelesenGeschrieben(TLineList Lines)
{
    try {
        if (!LesePrjAusListe(Lines, "x.dnp")) return {};
    }
    catch (const EDateiFehler&) {
        return {};
    }
    TLineList L;
    SchreibePrjInListe(L);
    return L.GetText();
}

} // namespace

// Whatever the reader accepts, the writer writes, and the reader reads it back to the same text.
// The files hold every plan-view class; each line from the coordinate window on is left out in
// turn, and each value is emptied in turn, so that every class meets missing and empty keys.
TEST_F(DnvSchaden, WasGelesenWirdWirdGeschriebenUndWiederGelesen)
{
    ::testing::internal::CaptureStderr(); // the causes of the refused variants
    for (const char* name :
         {"alle_klassen_tiefbrunnen.dnp", "alle_klassen_spuelfilter.dnp", "alle_klassen_schlitze.dnp"}) {
        SCOPED_TRACE(name);
        TLineList datei;
        datei.LoadFromFile((DataDir() / name).string());
        const int ab = datei.IndexOf("[KooInfo]");
        ASSERT_GT(ab, 0);
        int gelesen = 0;
        for (int i = ab; i < datei.Count(); ++i) {
            for (int art = 0; art < 2; ++art) {
                TLineList L = datei;
                const size_t eq = L[i].find('=');
                if (art == 0)
                    L.Delete(i);
                else if (eq != std::string::npos)
                    L.Put(i, L[i].substr(0, eq + 1));
                else
                    continue;
                const std::string a = GelesenGeschrieben(L);
                if (a.empty()) continue;
                ++gelesen;
                TLineList zurueck;
                zurueck.SetText(a);
                const std::string b = GelesenGeschrieben(zurueck);
                ASSERT_FALSE(b.empty()) << "line " << i + 1 << " (" << datei[i] << "), variant " << art;
                EXPECT_EQ(ErsteAbweichung(a, b), "") << "line " << i + 1 << " (" << datei[i] << ")";
            }
        }
        EXPECT_GT(gelesen, 400);
    }
    ::testing::internal::GetCapturedStderr();
}

// The damaged shapes that made the reader write what it refuses, hang, or take memory: each opens
// with the expected message, keeps its counts within the file's size, and what it saves opens
// again without a message.
TEST_F(DnvSchaden, BeschaedigteFormen)
{
    auto wiederhole = [](int n, const std::vector<std::string>& zeilen) {
        std::vector<std::string> r;
        for (int i = 0; i < n; ++i)
            r.insert(r.end(), zeilen.begin(), zeilen.end());
        return r;
    };
    auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::string gruben = "\nNicht lesbare Objekte wurden ausgelassen in: [Gruben]";
    // An empty design-value list with the given keys, the pit's drawdown 5.
    auto entwurf = [&mit](const std::vector<std::string>& zeilen) {
        return Datei(
            mit(mit({"[BauGr]", "hAbs = 5", "", "[DpLst]", "Name = TDpLst"}, zeilen), {"Anzahl = 0"}));
    };
    struct TFall {
        const char* was;
        std::string inhalt;
        std::string meldung; // after "Fehler beim Lesen von: <file>"; "-" for none
        std::function<void()> pruefe;
    };
    static const int n = 3000;
    const std::vector<TFall> faelle = {
        {"a pit corner without a value",
         Datei({"[Gruben]", "Gruben = 1", "Name = Grube", "  Punkte = 1", "end"}), gruben,
         [] { EXPECT_TRUE(GrubenManager.Gruben.empty()); }},
        {"a pit corner without |",
         Datei({"[Gruben]", "Gruben = 2", "Name = Grube", "  Id = 1", "  Punkte = 2", "  P0 = (1 2)",
                "  P1 = (1 | 2)", "end", "Name = Grube", "  Id = 2", "  Punkte = 1", "  P0 = (3 | 4)",
                "end"}),
         gruben,
         [] {
             ASSERT_EQ(GrubenManager.Gruben.size(), 1u);
             EXPECT_EQ(GrubenManager.Gruben[0].Id, 2);
         }},
        {"a pit corner of the undefined value",
         Datei({"[Gruben]", "Gruben = 1", "Name = Grube", "  Punkte = 1", "  P0 = (-1,7E308 | 5)", "end"}),
         gruben, [] { EXPECT_TRUE(GrubenManager.Gruben.empty()); }},
        {"counts far beyond the pit records",
         Datei(mit({"[Gruben]", "Gruben = 2000000000"},
                   wiederhole(n, {"  Punkte = 2000000000", "  P0 = (1 | 2)", "  P1 = (3 | 4)", "end"}))),
         gruben, // every record announces corners it does not hold
         [] {
             EXPECT_LE(GrubenManager.Gruben.size(), size_t(4 * n + 2));
             for (const TGrube& g : GrubenManager.Gruben)
                 EXPECT_EQ(g.Grube.capacity(), 0u);
         }},
        {"pit records without end lines",
         Datei(mit({"[Gruben]", "Gruben = 2000000000"},
                   wiederhole(n, {"  Punkte = 2", "  P0 = (1 | 2)", "  P1 = (3 | 4)"}))),
         "-",
         [] {
             // The first record runs to the end of the section and takes its own two corners.
             ASSERT_FALSE(GrubenManager.Gruben.empty());
             EXPECT_EQ(GrubenManager.Gruben[0].Grube.size(), 2u);
             EXPECT_LE(GrubenManager.Gruben.size(), size_t(3 * n + 2));
         }},
        {"a counted text block announcing more lines than the file has",
         Datei(mit({"[Vorbemerkung]", "Anzahl = 2000000000"}, wiederhole(n, {"Text ohne Schluessel"}))), "-",
         [] {
             // As many lines as the block has, every one empty (no line carries its key).
             EXPECT_EQ(Prj.VBem.size(), size_t(n + 2));
             EXPECT_EQ(std::count(Prj.VBem.begin(), Prj.VBem.end(), ""), n + 2);
         }},
        {"counted lines in reverse order",
         Datei({"[Notizen]", "Anzahl = 3", "Zeile2 = c", "Zeile1 = b", "Zeile0 = a", "Zeile1 = x"}), "-",
         [] {
             EXPECT_EQ(Prj.Notizen, (std::vector<std::string>{"a", "b", "c"}));
         }},
        {"wellpoint strings with filters beyond their count",
         Datei(mit({"[Global]", "BrT = 2", "", "[BrLst]", "Name = TSpBrLst", "Anzahl = " + std::to_string(n)},
                   wiederhole(n, {"Name = TSpLine", "  P1x = 1", "  P1y = 2", "  P2x = 3", "  P2y = 4", "end",
                                  "  Anzahl = 0", "  Rest = 1", "  SpDist = 1,5"}))),
         "-",
         [] {
             ASSERT_EQ(BrLst->Count(), n);
             for (int i = 0; i < n; ++i) {
                 auto* s = dynamic_cast<TSpLine*>(BrLst->Get(i));
                 ASSERT_NE(s, nullptr);
                 EXPECT_EQ(s->SpFDist, 1.5);
             }
         }},
        // The method "entered" without a value falls back to the maximum, which may be 0; a
        // drawdown of 0 or none reads as the pit's, and is written so. The undefined value
        // spelt out reads as a missing key.
        {"an entered design drawdown without its value, the maximum 0",
         entwurf({"AbsBemArt = 2", "AbsMax = 0"}), "-",
         [] {
             EXPECT_EQ(DpLst->AbsBemArt, absBemMax);
             EXPECT_EQ(DpLst->AbsBem, 0);
         }},
        {"an entered design drawdown without its value, the maximum undefined",
         entwurf({"AbsBemArt = 2", "AbsMax = -1,7E308"}), "-", [] { EXPECT_EQ(DpLst->AbsBem, 0); }},
        {"a design drawdown and a largest flow of the undefined value",
         entwurf({"QMax = -1,7E308", "AbsBem = -1,7E308"}), "-",
         [] {
             EXPECT_EQ(DpLst->QMax, 0);
             EXPECT_EQ(DpLst->AbsBem, 5);
         }},
        {"a design drawdown of 0", entwurf({"AbsBem = 0"}), "-", [] { EXPECT_EQ(DpLst->AbsBem, 5); }},
        {"a title cut to its length that would end in a blank",
         Datei({"[Global]", "Titel1 = " + std::string(69, 'x') + " y"}), "-",
         [] { EXPECT_EQ(Prj.Opt.Titel.str(), std::string(69, 'x')); }},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        VollesProjekt();
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(Oeffne("form.dnp", cKopf + f.inhalt));
        ::testing::internal::GetCapturedStderr();
        if (f.meldung == "-")
            EXPECT_TRUE(prompt.Shown.empty()) << prompt.Shown[0];
        else
            EXPECT_EQ(prompt.Shown, std::vector<std::string>{
                                        "Error: Fehler beim Lesen von: " + Pfad("form.dnp") + f.meldung});
        f.pruefe();

        // Saved, it opens again without a message and saves the same text.
        ASSERT_TRUE(SchreibePrjDatei(Pfad("gespeichert.dnp")));
        const std::string einmal = ReadBytes(Pfad("gespeichert.dnp"));
        prompt.Shown.clear();
        std::string f2 = Pfad("gespeichert.dnp");
        ASSERT_TRUE(OeffnePrjDatei(f2));
        EXPECT_TRUE(prompt.Shown.empty());
        ASSERT_TRUE(SchreibePrjDatei(Pfad("wieder.dnp")));
        EXPECT_EQ(ErsteAbweichung(einmal, ReadBytes(Pfad("wieder.dnp"))), "");
    }
}

// A list that fails to read is not ignored: it becomes an empty list (or keeps what could be read),
// the user reads one message, and nothing of the project open before survives.
TEST_F(DnvSchaden, UnlesbareListenOhneObjekteDesVorigenProjekts)
{
    // The plan view of a file read over an empty project: what must come out of it.
    auto allein = [this](const std::string& bytes) {
        NeuesProjekt(1, 2);
        ::testing::internal::CaptureStderr();
        Oeffne("allein.dnp", bytes);
        ::testing::internal::GetCapturedStderr();
        return Listen(Zustand());
    };
    std::string geschnitten = ReadBytes(DataDir() / "vakuum_schichten.dnp");
    ASSERT_GT(geschnitten.size(), 4634u);
    geschnitten.resize(4634);
    struct TFall {
        const char* was;
        std::string inhalt, meldung;
        int objekte;
    };
    const std::vector<TFall> faelle = {
        {"a drawdown list of an unknown kind of design value",
         cKopf + Datei({"[DpLst]", "Name = TDpLst", "QBemArt = 9", "Anzahl = 1", "Name = TDimPnt",
                        "  P1x = 1", "  P1y = 2", "end"}),
         "\nNicht lesbare Objekte wurden ausgelassen in: [DpLst]", 0},
        {"a well without its end line",
         cKopf + Datei({"[BrLst]", "Name = TTBrLst", "Anzahl = 2", "Name = TBrPnt", "  P1x = 1", "  P1y = 1",
                        "Name = TBrPnt", "  P1x = 2", "  P1y = 2", "end"}),
         "\nNicht lesbare Objekte wurden ausgelassen in: [BrLst]", 1},
        {"a wellpoint project cut short in its well list", geschnitten, "-", -1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::string soll = allein(f.inhalt);
        VollesProjekt();
        ASSERT_GT(Objekte(), 10);
        ::testing::internal::CaptureStderr();
        const bool ok = Oeffne("kaputt.dnp", f.inhalt);
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(ok);
        if (f.meldung != "-") {
            EXPECT_EQ(prompt.Shown, std::vector<std::string>{
                                        "Error: Fehler beim Lesen von: " + Pfad("kaputt.dnp") + f.meldung});
        }
        if (f.objekte >= 0) {
            EXPECT_EQ(Objekte(), f.objekte);
        }
        EXPECT_EQ(ErsteAbweichung(Listen(Zustand()), soll), "");
        // The previous project held more objects than the file has; the file's own well list is
        // read up to its cut (the project is of type 2 with the deep wells the file holds).
        if (f.objekte < 0) {
            EXPECT_EQ(Prj.Opt.BrT, 2);
            EXPECT_LE(Objekte(), 1);
        }
    }
}

// The print-text section of a file of comment lines: the comments go, the rest stays in order.
TEST_F(DnvSchaden, DruckTextMitVielenKommentaren)
{
    std::string text = "[tbGrundlagenGrf]\r\n";
    for (int i = 0; i < 20000; ++i)
        text += i % 3 == 0 ? "Zeile " + std::to_string(i) + "\r\n" : "; Kommentar\r\n";
    text += "[tbDimpunkteGrf]\r\nx\r\n";
    DruckTxtDir = dir.string() + "/";
    SetzeDruckTextDateien("de");
    WriteBytes(DruckTxtFN, "\xEF\xBB\xBF" + text);
    TLineList L;
    ASSERT_TRUE(LeseDruckText("tbGrundlagenGrf", L));
    ASSERT_EQ(L.Count(), 6667);
    EXPECT_EQ(L[0], "Zeile 0");
    EXPECT_EQ(L[6666], "Zeile 19998");
    ResetLexGlobals();
}
