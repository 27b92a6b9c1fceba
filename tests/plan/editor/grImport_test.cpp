// Coordinate-list import: the example file, the comment table, the NN conversion, filters running
// on across strings, and every refusal leaving the plan view as it was (also for malformed and
// huge files, which run under the sanitizers with the plain tests).
#include "../model/grRechenTestHilfe.h"
#include "cmAnsi.h"
#include "grImport.h"
#include "plPrompt.h"
#include "tsDatei.h"
#include "tsDezimal.h"

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// The example file of a pit and two strings (Windows-1252, relative heights).
const std::string cBeispiel = ReadBytes(TestDaten("koordinatenliste/beispiel.txt"));

class GrImport : public GrRechenTest {
  protected:
    void SetUp() override
    {
        GrRechenTest::SetUp();
        Prj.Opt.BrT = 3;
        ErsetzeBrLst(3);
        GrfOpt.GrTiefe = 4;
        GrfOpt.BrTiefe = 7;
        Dir = fs::temp_directory_path() /
              ("grImport_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }
    void TearDown() override
    {
        fs::remove_all(Dir);
        GrRechenTest::TearDown();
    }

    // A pit of two lines and one string of the plan view before the import.
    static void AlterPlan()
    {
        auto l = std::make_unique<TGrLine>();
        l->Init(TVector3(0, 0, 3), TVector3(10, 0, 3));
        GrLst->Add(std::move(l));
        l = std::make_unique<TGrLine>();
        l->Init(TVector3(10, 0, 3), TVector3(0, 0, 3));
        GrLst->Add(std::move(l));
        BrLst->Add(Strang({-5, -5}, {15, -5}, 2));
    }

    // Everything an import may change, as text.
    static std::string Stand()
    {
        const TSepScope S(',');
        TLineList L;
        SchreibeObj(L, GrLst.get(), 1);
        SchreibeObj(L, BrLst.get(), 1);
        SchreibeObj(L, DistLst.get(), 1);
        std::string s = L.GetText();
        s += "BrTiefe " + FloatToStr(GrfOpt.BrTiefe) + " A " + FloatToStr(KooSysAufsicht->FA.x) + " " +
             FloatToStr(KooSysAufsicht->FA.y) + " B " + FloatToStr(KooSysAufsicht->FB.x) + " " +
             FloatToStr(KooSysAufsicht->FB.y) + " Teil " + std::to_string(Wk2DOpt.Teilbereich);
        return s;
    }

    // Writes the bytes as a file and imports it; Shown holds the messages.
    bool Importiere(const std::string& Bytes, const std::string& Name = "liste.txt")
    {
        Datei = (Dir / Name).string();
        WriteBytes(Datei, Bytes);
        Shown.clear();
        TScriptedPrompt P;
        TPromptGuard G(P);
        const bool ok = ImportiereKooListe(Datei);
        Shown = P.Shown;
        return ok;
    }

    std::string Fmt() const { return "Bitte überprüfen Sie das Format der Daten in: " + Datei; }

    static TSpLine* Strang(int i) { return dynamic_cast<TSpLine*>(BrLst->Get(i)); }
    static TGrLine* Linie(int i) { return dynamic_cast<TGrLine*>(GrLst->Get(i)); }
    using GrRechenTest::Strang;

    fs::path Dir;
    std::string Datei;
    std::vector<std::string> Shown;
};

void ErwarteLinie(const TGrLine* l, TVector3 A, TVector3 B)
{
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->P1.x, A.x, 1e-9);
    EXPECT_NEAR(l->P1.y, A.y, 1e-9);
    EXPECT_NEAR(l->P1.z, A.z, 1e-9);
    EXPECT_NEAR(l->P2.x, B.x, 1e-9);
    EXPECT_NEAR(l->P2.y, B.y, 1e-9);
    EXPECT_NEAR(l->P2.z, B.z, 1e-9);
}

} // namespace

// The example file in a wellpoint project without NN heights: the closed pit at depth 6.5, two
// strings whose filters keep the spacing 1.5 round the corner and number on; the old plan gone,
// the view over the pit.
TEST_F(GrImport, BeispielDatei)
{
    AlterPlan();
    Wk2DOpt.Teilbereich = true;
    Wk2DOpt.wkRectA = TVector2(1, 2);
    ASSERT_TRUE(Importiere(cBeispiel));
    EXPECT_TRUE(Shown.empty()) << Shown.front();

    ASSERT_EQ(GrLst->Count(), 4);
    ErwarteLinie(Linie(0), {100, 200, 6.5}, {140, 200, 6.5});
    ErwarteLinie(Linie(1), {140, 200, 6.5}, {140, 230, 6.5});
    ErwarteLinie(Linie(2), {140, 230, 6.5}, {100, 230, 6.5});
    ErwarteLinie(Linie(3), {100, 230, 6.5}, {100, 200, 6.5});
    EXPECT_EQ(GrubenManager.Baugruben, 1);
    EXPECT_EQ(GrubenManager.myLineLst, GrLst.get());
    EXPECT_GT(DistLst->Count(), 0);

    ASSERT_EQ(BrLst->Count(), 2);
    const TSpLine* s1 = Strang(0);
    const TSpLine* s2 = Strang(1);
    ASSERT_TRUE(s1 && s2);
    EXPECT_DOUBLE_EQ(s1->SpFDist, 1.5);
    ASSERT_EQ(s1->FilterZahl(), 34);
    for (int j = 0; j < 34; ++j) {
        EXPECT_EQ(s1->GetFilter(j)->GetLabelStr(), std::to_string(j + 1));
        EXPECT_NEAR(s1->GetFilter(j)->P1.x, 95 + 1.5 * j, 1e-9);
    }
    // 50 m: the last filter at 49.5, the next one 1 m into the second string; 1 + 25 * 1.5 = 38.5
    // is the last below 40.
    ASSERT_EQ(s2->FilterZahl(), 26);
    EXPECT_EQ(s2->GetFilter(0)->GetLabelStr(), "35");
    EXPECT_NEAR(s2->GetFilter(0)->P1.y, 196, 1e-9);
    EXPECT_EQ(s2->GetFilter(25)->GetLabelStr(), "60");
    EXPECT_NEAR(s2->GetFilter(25)->P1.y, 195 + 38.5, 1e-9);
    EXPECT_EQ(dynamic_cast<TSpBrLst*>(BrLst.get())->BrZ, 60);
    // Relative heights: the strings take the installation depth of the options.
    EXPECT_DOUBLE_EQ(GrfOpt.BrTiefe, 7);
    EXPECT_DOUBLE_EQ(s1->P1.z, 7);

    // The partial map area is off; the window is the pit rectangle (40 x 30) widened by 40 left
    // and right and 30 up and down.
    EXPECT_FALSE(Wk2DOpt.Teilbereich);
    EXPECT_EQ(Wk2DOpt.wkRectA.x, 0);
    EXPECT_EQ(Wk2DOpt.wkRectA.y, 0);
    EXPECT_NEAR(KooSysAufsicht->FA.x, 60, 1e-9);
    EXPECT_NEAR(KooSysAufsicht->FB.x, 180, 1e-9);
}

// Lower-case headers and "," numbers on a system that writes "." read like the original; the
// file may come as UTF-8 or UTF-16 behind a byte-order mark.
TEST_F(GrImport, SchreibweisenUndKodierungen)
{
    ASSERT_TRUE(Importiere(cBeispiel));
    const std::string soll = Stand();

    const std::string utf8 = FileBytesToUtf8(cBeispiel);
    std::string klein;
    for (const char* z :
         {"[ruhewasserspiegel]", "[baugrube]", "100,0 / 200,0 / 6,5", "140,0/200,0", "140,0 / 230,0",
          "100,0 / 230,0", "[spülfilter]", "d = 1,5", "95 / 195", "145 / 195", "145 / 235"})
        klein += std::string(z) + "\n";
    std::string utf16("\xFF\xFE", 2);
    for (char32_t c :
         std::u32string(U"[Ruhewasserspiegel]\r\n[Baugrube]\r\n100.0/200.0/6.5\r\n140/200\r\n"
                        U"140/230\r\n100/230\r\n[Spülfilter]\r\nD=1.5\r\n95/195\r\n145/195\r\n145/235\r\n")) {
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    for (char sep : {',', '.'}) {
        const TSepScope S(sep);
        for (const std::string& bytes : {std::string(cUtf8Bom) + utf8, Utf8ToAnsi(klein), utf16}) {
            ResetGrafikListen();
            ASSERT_TRUE(Importiere(bytes)) << bytes;
            EXPECT_EQ(Stand(), soll) << bytes;
        }
    }
}

// The comment styles of a coordinate list, line by line and over several lines.
TEST_F(GrImport, Kommentare)
{
    struct TFall {
        std::vector<std::string> Zeilen;
        std::vector<std::string> Bleibt;
    };
    const std::vector<TFall> Faelle = {
        {{"10 / 20 /* Ecke */"}, {"10 / 20"}},
        {{"{A} 10 / 20"}, {"10 / 20"}},
        {{"10 / 20 / {A} 7"}, {"10 / 20 /   7"}},
        {{"// 10 / 20"}, {}},
        {{"; 10 / 20"}, {}},
        {{"10 / 20 // 30"}, {"10 / 20"}},
        {{"1 (* a *) / 2"}, {"1   / 2"}},
        // Over several lines: the text before the opening marker stays, as does the text after
        // the closing one.
        {{"/* Kommentar", "10 / 20", "Ende */ 30 / 40"}, {"30 / 40"}},
        {{"5 / 6 (* a", "b", "c *) 7 / 8"}, {"5 / 6", "7 / 8"}},
        {{"[baugrube] /* offen", "1 / 2", "", "3 / 4"}, {"[BAUGRUBE]"}},
        // Braces do not span lines; separators and case normalised.
        {{"{ offen", "1.5 / 2,5 / d"}, {"{ OFFEN", "1,5 / 2,5 / D"}},
    };
    for (const TFall& f : Faelle) {
        TKooImport I("x.txt");
        I.SrcLst = f.Zeilen;
        I.Bereinige();
        EXPECT_EQ(I.SrcLst, f.Bleibt) << f.Zeilen.front();
    }
    // What the three first rows read as.
    TKooImport I("x.txt");
    I.istNN = false;
    double x = 0, y = 0, z = 0, zc = 1;
    ASSERT_TRUE(I.LeseGrPunkt("10 / 20 /   7", x, y, z, zc, true));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(z, 7);
}

// Each refusal shows its message and leaves the plan as it was; a later section that fails ends
// the whole import with nothing changed.
TEST_F(GrImport, MeldungenAendernNichts)
{
    AlterPlan();
    const std::string vorher = Stand();
    struct TFall {
        std::string Text;
        std::vector<std::string> Meldungen; // "%F" stands for the format hint with the file name
        bool mitNN = false;
        std::uint8_t BrT = 3;
    };
    const std::vector<TFall> Faelle = {
        {"; nichts\r\n1 / 2\r\n",
         {"Weder [Baugrube] noch [Spülfilter] wurden gefunden. %F",
          "Hinweis: Bitte passen Sie das Höhensystem an die Import-Daten an."}},
        {"[Ruhewasserspiegel]\r\n[Baugrube]\r\n1/2/3\r\n5/2\r\n5/6\r\n",
         {"Hinweis: Bitte passen Sie das Höhensystem an die Import-Daten an."},
         true},
        {"[Baugrube]\r\n1/2/3\r\n5/2\r\n5/6\r\n",
         {"Hinweis: Bitte passen Sie das Höhensystem an die Import-Daten an."}},
        {"[Ruhewasserspiegel]\r\nText\r\n[Baugrube]\r\n1/2/3\r\n5/2\r\n5/6\r\n",
         {"Schlüsselwort erwartet. %F"}},
        {"[Ruhewasserspiegel]\r\n[Spülfilter]\r\nD=1\r\n1/2\r\n5/2\r\n",
         {"Bitte wählen Sie im Projekt \"Spülfilter\" als Brunnentyp."},
         false,
         1},
        // Several checks fail at once: each shows its box.
        {"[Spülfilter]\r\nD=1\r\n1/2\r\n5/2\r\n",
         {"Bitte wählen Sie im Projekt \"Spülfilter\" als Brunnentyp.",
          "Hinweis: Bitte passen Sie das Höhensystem an die Import-Daten an."},
         false,
         1},
        // The first section is good, the second fails.
        {"[Ruhewasserspiegel]\r\n[Baugrube]\r\n1/2/3\r\n5/2\r\n5/6\r\n[Spülfilter]\r\nD=1\r\n1/2\r\nabc/"
         "5\r\n",
         {"'ABC' ist kein gültiger Gleitkommawert"}},
        {"[Ruhewasserspiegel]\r\n[Spülfilter]\r\nD = abc\r\n1/2\r\n5/2\r\n",
         {"'ABC' ist kein gültiger Gleitkommawert"}},
        {"[Ruhewasserspiegel]\r\n[Baugrube]\r\n1/2/3\r\n5/2\r\n[Baugrube]\r\n1/2/nan\r\n",
         {"'NAN' ist kein gültiger Gleitkommawert"}},
        {"[Ruhewasserspiegel]\r\n[Baugrube]\r\n1/inf\r\n", {"'INF' ist kein gültiger Gleitkommawert"}},
        {"[Ruhewasserspiegel]\r\n[Baugrube]\r\n1/1e400\r\n", {"'1E400' ist kein gültiger Gleitkommawert"}},
        {"[Ruhewasserspiegel]\r\n[Baugrube]\r\n1/1e12\r\n",
         {"'1E12' liegt außerhalb des zulässigen Wertebereichs. %F"}},
        // Spacings that cannot place filters: the only section refused, so nothing was built.
        {"[Ruhewasserspiegel]\r\n[Spülfilter]\r\nD = 0\r\n1/2\r\n5/2\r\n",
         {"Der Spülfilterabstand muss größer als 0 sein. %F"}},
        {"[Ruhewasserspiegel]\r\n[Spülfilter]\r\nD = -1\r\n1/2\r\n5/2\r\n",
         {"Der Spülfilterabstand muss größer als 0 sein. %F"}},
        {"[Ruhewasserspiegel]\r\n[Spülfilter]\r\n1/2\r\n5/2\r\n",
         {"Der Spülfilterabstand wurde nicht angegeben. %F"}},
        // A spacing line without "=" is no spacing line; a wellpoint line needs x and y.
        {"[Ruhewasserspiegel]\r\n[Spülfilter]\r\nD 2\r\n1/2\r\n5/2\r\n",
         {"Der Spülfilterabstand wurde nicht angegeben. %F"}},
        {"[Ruhewasserspiegel]\r\n[Spülfilter]\r\nD=2\r\n/2\r\n5/2\r\n",
         {"Kann Koordinaten des ersten Punktes nicht ermitteln. %F"}},
        {"[Ruhewasserspiegel]\r\n[Baugrube]\r\n/2/3\r\n5/2\r\n",
         {"Kann Koordinaten des ersten Punktes nicht ermitteln. %F"}},
        // Millions of filters along kilometres of strings.
        {"[Ruhewasserspiegel]\r\n[Spülfilter]\r\nD = 1e-9\r\n0/0\r\n1000/0\r\n",
         {"Die Koordinatenliste ergäbe mehr als 100000 Spülfilter. Bitte überprüfen Sie den "
          "Spülfilterabstand. %F"}},
        {"[Ruhewasserspiegel]\r\n[Spülfilter]\r\nD = 0,01\r\n0/0\r\n600/0\r\n600/600\r\n",
         {"Die Koordinatenliste ergäbe mehr als 100000 Spülfilter. Bitte überprüfen Sie den "
          "Spülfilterabstand. %F"}},
        // Sections without a body or without brackets.
        {"[Ruhewasserspiegel]\r\n[Baugrube]\r\n[Spülfilter]\r\n", {}},
        {"[Ruhewasserspiegel]\r\n[Baugrube\r\n1/2\r\n",
         {"Weder [Baugrube] noch [Spülfilter] wurden gefunden. %F"}},
        {"[Ruhewasserspiegel]\r\n[Baugrube]\r\n1/2/3\r\n5/2\r\n[Baugrube\r\n9/9\r\n",
         {"Schlüsselwort erwartet. %F"}},
        {"[Ruhewasserspiegel]\r\n[]\r\n[Baugrube]\r\n1/2\r\n5/2\r\n", {"Schlüsselwort erwartet. %F"}},
        {"",
         {"Weder [Baugrube] noch [Spülfilter] wurden gefunden. %F",
          "Hinweis: Bitte passen Sie das Höhensystem an die Import-Daten an."}},
        {"/* [Baugrube]\r\n1/2\r\n",
         {"Weder [Baugrube] noch [Spülfilter] wurden gefunden. %F",
          "Hinweis: Bitte passen Sie das Höhensystem an die Import-Daten an."}},
    };
    for (const TFall& f : Faelle) {
        Prj.Opt.mitNN = f.mitNN;
        Prj.Opt.BrT = f.BrT;
        EXPECT_FALSE(Importiere(Utf8ToAnsi(f.Text))) << f.Text;
        std::vector<std::string> soll;
        for (std::string m : f.Meldungen)
            soll.push_back("Error: " + ReplaceAll(m, "%F", Fmt()));
        EXPECT_EQ(Shown, soll) << f.Text;
        EXPECT_EQ(Stand(), vorher) << f.Text;
    }
    // A file that cannot be read.
    TScriptedPrompt P;
    {
        TPromptGuard G(P);
        EXPECT_FALSE(ImportiereKooListe((Dir / "fehlt.txt").string()));
    }
    ASSERT_EQ(P.Shown.size(), 1u);
    EXPECT_NE(P.Shown[0].find("Datei kann nicht geöffnet werden"), std::string::npos) << P.Shown[0];
    EXPECT_EQ(Stand(), vorher);
}

// NN heights: OkG 100, TSp 2; the height 93 is the depth 5, carried to the points without z; the
// outline is closed. The strings' installation depth follows their first z.
TEST_F(GrImport, NNHoehen)
{
    Prj.Opt.mitNN = true;
    Prj.GwL.OkG = 100;
    Prj.GwL.TSp = 2;
    ASSERT_TRUE(Importiere(Utf8ToAnsi(
        "[Baugrube]\r\n0/0/93\r\n10/0\r\n10/10\r\n[Spülfilter]\r\nD=2\r\n0/-5/90\r\n3/-5\r\n3/0\r\n")));
    ASSERT_EQ(GrLst->Count(), 3);
    ErwarteLinie(Linie(0), {0, 0, 5}, {10, 0, 5});
    ErwarteLinie(Linie(1), {10, 0, 5}, {10, 10, 5});
    ErwarteLinie(Linie(2), {10, 10, 5}, {0, 0, 5});
    EXPECT_DOUBLE_EQ(GrfOpt.BrTiefe, 8);
    // Three points, spacing 2: the first string 3 m long, the second's first filter 1 m from its
    // start, numbered on.
    ASSERT_EQ(BrLst->Count(), 2);
    ASSERT_EQ(Strang(0)->FilterZahl(), 2);
    ASSERT_EQ(Strang(1)->FilterZahl(), 2);
    EXPECT_NEAR(Strang(1)->GetFilter(0)->P1.y, -4, 1e-9);
    EXPECT_EQ(Strang(1)->GetFilter(0)->GetLabelStr(), "3");
    EXPECT_DOUBLE_EQ(Strang(1)->P1.z, 8);

    // A first point without z takes the default pit depth, which is a depth already and stays 4
    // (not 98 - 4); a later z of the file is converted.
    ASSERT_TRUE(Importiere("[Baugrube]\r\n0/0\r\n10/0\r\n10/10/90\r\n"));
    EXPECT_DOUBLE_EQ(Linie(0)->P1.z, 4);
    EXPECT_DOUBLE_EQ(Linie(1)->P2.z, 8);
    EXPECT_DOUBLE_EQ(Linie(2)->P1.z, 8);
}

// Closing the outline compares points: a fifth line repeating the first point, written
// differently, closes nothing; no pit line of length zero anywhere. Empty sections are skipped
// and reading goes on; the spacing carries over to a later section.
TEST_F(GrImport, UmrissUndAbschnitte)
{
    const std::string Rechteck =
        "[Ruhewasserspiegel]\r\n[Baugrube]\r\n0/0/3\r\n10/0\r\n10/0,0004\r\n10/10\r\n0/10\r\n";
    for (const char* fuenfte : {"", "0/0/3\r\n", "0,0/0.000/3\r\n"}) {
        ASSERT_TRUE(Importiere(Rechteck + std::string(fuenfte)));
        EXPECT_EQ(GrLst->Count(), 4) << fuenfte;
        for (int i = 0; i < GrLst->Count(); ++i)
            EXPECT_GT(Linie(i)->getLength2(), 1) << fuenfte;
    }
    ASSERT_TRUE(
        Importiere(Utf8ToAnsi("[Ruhewasserspiegel]\r\n[Baugrube]\r\n[Spülfilter]\r\nD=2\r\n0/0\r\n4/0\r\n"
                              "[Baugrube]\r\n\r\n[Spülfilter]\r\n4/0\r\n4/4\r\n")));
    EXPECT_EQ(GrLst->Count(), 0);
    ASSERT_EQ(BrLst->Count(), 2);
    EXPECT_DOUBLE_EQ(Strang(1)->SpFDist, 2);
    // Each section numbers its filters from 1.
    EXPECT_EQ(Strang(1)->GetFilter(0)->GetLabelStr(), "1");
}

// Malformed and huge files: a message or a clean import, never a crash or a hang, the old plan
// intact when refused.
TEST_F(GrImport, KaputteUndGrosseDateien)
{
    AlterPlan();
    const std::string vorher = Stand();
    std::mt19937 rnd(34);
    std::string zufall(10 * 1024 * 1024, '\0');
    for (char& c : zufall)
        c = static_cast<char>(rnd() & 0xFF);
    EXPECT_FALSE(Importiere(zufall));
    EXPECT_FALSE(Shown.empty());
    EXPECT_EQ(Stand(), vorher);

    // Random bytes inside a section.
    EXPECT_FALSE(Importiere("[Ruhewasserspiegel]\r\n[Baugrube]\r\n" + zufall.substr(0, 100000)));
    EXPECT_FALSE(Shown.empty());
    EXPECT_EQ(Stand(), vorher);

    // A line of 1 MB.
    const std::string lang(1024 * 1024, '7');
    EXPECT_FALSE(Importiere("[Ruhewasserspiegel]\r\n[Baugrube]\r\n1/2\r\n" + lang + "/" + lang + "\r\n"));
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Stand(), vorher);
    EXPECT_FALSE(Importiere("[Ruhewasserspiegel]\r\n/*" + lang + "\r\n"));
    EXPECT_EQ(Stand(), vorher);

    // 100 000 point lines: a zigzag pit and a wellpoint chain.
    std::string viele = "[Ruhewasserspiegel]\r\n[Baugrube]\r\n";
    for (int i = 0; i < 100000; ++i)
        viele += std::to_string(i) + " / " + (i % 2 ? "1" : "0") + " / 4\r\n";
    viele += "[Sp\xFClfilter]\r\nD = 50\r\n";
    for (int i = 0; i < 100000; ++i)
        viele += std::to_string(i) + " / " + (i % 2 ? "-11" : "-10") + "\r\n";
    ASSERT_TRUE(Importiere(viele));
    EXPECT_TRUE(Shown.empty());
    EXPECT_EQ(GrLst->Count(), 100000);
    EXPECT_EQ(BrLst->Count(), 99999);
}
