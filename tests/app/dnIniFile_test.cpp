// Settings file: a new file with its defaults and catalogues, load and save round trips, the
// migrations of older files, damaged files and failed writes, and the catalogue sections.
#include "dnIniFile.h"
#include "tsGolden.h"
#include "tsGlobale.h"

#include "dnBrListe.h"

#include "../lib/cmTestHilfe.h"
#include "cmAnsi.h"
#include "cmMathe.h"
#include "cmString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string cPrjDir = "/home/nutzer/Dokumente/Ostrel-Software/Drenova";

std::string Fixture(const std::string& name)
{
    return ReadBytes(fs::path(DRN_TEST_DATA) / "ini" / name);
}

// Replaces the one line that starts with "key=" (the key must be there).
std::string MitZeile(std::string text, const std::string& key, const std::string& value)
{
    const std::size_t p = text.find("\r\n" + key + "=");
    EXPECT_NE(p, std::string::npos) << key;
    const std::size_t b = p + 2, e = text.find("\r\n", b);
    return text.replace(b, e - b, key + "=" + value);
}

TCfgRec InitCfg()
{
    TCfgRec c;
    c.Init();
    c.Opt.PrjDir = cPrjDir;
    return c;
}

// Every test gets an empty data folder, clean globals and the German decimal comma.
class DnIniFile : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ResetAlleGlobale();
        SetDecimalSeparator(',');
        std::string tmpl = (fs::temp_directory_path() / "dnIniFile_XXXXXX").string();
        FDir = ::mkdtemp(tmpl.data());
        FFN = (FDir / "Dnv.ini").string();
    }
    void TearDown() override
    {
        ResetAlleGlobale();
        fs::remove_all(FDir);
    }

    // Puts text into the settings file and opens it.
    void Oeffne(const std::string& text)
    {
        WriteBytes(FFN, text);
        OeffneCfgIni(FFN);
    }
    // Opens text, loads a fresh record from it and collects the messages.
    int Lade(const std::string& text, TCfgRec& c)
    {
        Oeffne(text);
        c = InitCfg();
        return LadeCfgAusIni(c, Sammle());
    }
    TIniMeldung Sammle()
    {
        return [this](const std::string& m) { FMeldungen.push_back(m); };
    }

    fs::path FDir;
    std::string FFN;
    std::vector<std::string> FMeldungen;
};

} // namespace

// First start: no settings file. The user is told, the folder is created, and the file holds the
// defaults and the first-run catalogues in the fixed order, byte for byte; the shut-down save
// writes the same bytes again.
TEST_F(DnIniFile, NewFileHoldsDefaultsAndCatalogues)
{
    const std::string fn = (FDir / "Ostrel-Software" / "Drenova" / "Dnv.ini").string();
    OeffneCfgIni(fn);
    EXPECT_EQ(IniFN, fn);
    EXPECT_EQ(LadeCfgBeimStart(Cfg, cPrjDir, Sammle()), -1);
    EXPECT_EQ(FMeldungen,
              std::vector<std::string>{fn + " ist nicht vorhanden oder fehlerhaft. Benutze Vorgabewerte!"});
    EXPECT_GOLDEN(ReadBytes(fn), "ini/neu_vorgaben.ini");
    EXPECT_FALSE(MemUngleich(Cfg, InitCfg()));

    ASSERT_TRUE(SpeichereCfgInIni(Cfg));
    EXPECT_GOLDEN(ReadBytes(fn), "ini/neu_vorgaben.ini");
    EXPECT_EQ(CfgIni.ReadSections(),
              (std::vector<std::string>{"Version", "Optionen", "Projekte", "Druck", "Konstanten",
                                        "Grafik-Allgemein", "Grafik-Farben", "Grafik-Liniendicken", "Brunnen",
                                        "k-Werte", "Adressen"}));
}

// A file with nothing but its version reads as the defaults; the next save adds every key of the
// record's sections in order.
TEST_F(DnIniFile, VersionOnlyFileGetsEveryKey)
{
    TCfgRec c;
    EXPECT_EQ(Lade("[Version]\r\niniVer=2\r\n", c), 1);
    EXPECT_FALSE(MemUngleich(c, InitCfg()));
    ASSERT_TRUE(SpeichereCfgInIni(c));
    const std::string golden = Fixture("neu_vorgaben.ini");
    EXPECT_EQ(ReadBytes(FFN), golden.substr(0, golden.find("[Brunnen]")));
}

// Every key set to a value other than its default, with unknown keys between them and sections of
// other parts around them: load and save gives the same bytes, and the record survives a save
// into a new file and a load from it.
TEST_F(DnIniFile, LoadSaveRoundTripIsByteExact)
{
    const std::string text = Fixture("rundreise.ini");
    TCfgRec c;
    ASSERT_EQ(Lade(text, c), 1);
    EXPECT_TRUE(FMeldungen.empty());
    // Spot checks of each kind of value.
    EXPECT_EQ(c.Opt.Nutzer, "Jürgen Weiß");
    EXPECT_EQ(c.Prj.getBrT(), 2);
    EXPECT_EQ(c.Prj.getGwT(), 3);
    EXPECT_EQ(c.Prj.NNArt, mNN);
    EXPECT_EQ(c.Druck.Zeilenabst, 1.5);
    EXPECT_EQ(c.Druck.PrintFontName, "Arial");
    EXPECT_EQ(c.Druck.PrintFontStyle, 3);
    EXPECT_EQ(c.Druck.PrintFontColor, 255);
    EXPECT_EQ(c.Konst.cpGesp, 0.0001);
    EXPECT_EQ(c.Konst.cOkG, 34.5);
    EXPECT_EQ(c.GrfAllg.SysFontStyle, 9);
    EXPECT_EQ(c.GrfAllg.SysFontColor, -16777208);
    EXPECT_EQ(c.GrfAllg.IsoLinienTxt, isoAbs);
    EXPECT_EQ(c.GrfAllg.ZoomFaktor, 1.25);
    EXPECT_EQ(c.Farben.Highlight, -16777203);
    EXPECT_EQ(c.Stift.IsoLinie, 4);
    // The added keys of the splash switch, the title page, the logo width and the footer.
    EXPECT_FALSE(c.Opt.ZeigeSplash);
    EXPECT_EQ(c.Druck.LogoBreite, 55);
    EXPECT_EQ(c.User.Adresse.Name1, "Ingenieurbüro Weiß");
    EXPECT_EQ(c.User.Adresse.Name2, "Grundwasser & Bau");
    EXPECT_EQ(c.User.Adresse.Strasse, "Am Hang 3");
    EXPECT_EQ(c.User.Adresse.Ort, "12345 Neustadt");
    EXPECT_EQ(c.User.Adresse.Telefon, "0123 456");
    EXPECT_EQ(c.User.Adresse.Telefax, "0123 457");
    EXPECT_EQ(c.User.Adresse.Link1, "info@buero.example");
    EXPECT_EQ(c.User.AdrZeile, "Ingenieurbüro Weiß – Am Hang 3 – 12345 Neustadt");

    ASSERT_TRUE(SpeichereCfgInIni(c));
    EXPECT_EQ(ReadBytes(FFN), text);

    const std::string fn2 = (FDir / "zweite.ini").string();
    OeffneCfgIni(fn2);
    ASSERT_TRUE(SpeichereCfgInIni(c));
    OeffneCfgIni(fn2);
    TCfgRec back = InitCfg();
    ASSERT_EQ(LadeCfgAusIni(back), 1);
    EXPECT_FALSE(MemUngleich(back.Opt, c.Opt));
    EXPECT_FALSE(MemUngleich(back.Prj, c.Prj));
    EXPECT_FALSE(MemUngleich(back.Druck, c.Druck));
    EXPECT_FALSE(MemUngleich(back.User, c.User));
    EXPECT_FALSE(MemUngleich(back.Konst, c.Konst));
    EXPECT_FALSE(MemUngleich(back.GrfAllg, c.GrfAllg));
    EXPECT_FALSE(MemUngleich(back.Farben, c.Farben));
    EXPECT_FALSE(MemUngleich(back.Stift, c.Stift));
}

// The text forms of single values, read under either decimal separator.
TEST_F(DnIniFile, ValueForms)
{
    struct TCase {
        char sep;
        std::string section, key, value;
        std::function<bool(const TCfgRec&)> ok;
    };
    const std::vector<TCase> cases = {
        {',', "Druck", "Zeilenabstand", "1,5", [](auto& c) { return c.Druck.Zeilenabst == 1.5; }},
        {',', "Druck", "Zeilenabstand", "1.5", [](auto& c) { return c.Druck.Zeilenabst == 1.5; }},
        {'.', "Druck", "Zeilenabstand", "1,5", [](auto& c) { return c.Druck.Zeilenabst == 1.5; }},
        {',', "Druck", "Zeilenabstand", "2", [](auto& c) { return c.Druck.Zeilenabst == 1.0; }},
        {',', "Druck", "Zeilenabstand", "1,2", [](auto& c) { return c.Druck.Zeilenabst == 1.0; }},
        {',', "Konstanten", "cSeb", "1.7", [](auto& c) { return c.Konst.cSeb == 1.7; }},
        {'.', "Konstanten", "cSeb", "1,7", [](auto& c) { return c.Konst.cSeb == 1.7; }},
        {',', "Konstanten", "cSeb", "", [](auto& c) { return c.Konst.cSeb == 1.5; }},
        {',', "Konstanten", "cpGesp", "2,55E-3", [](auto& c) { return c.Konst.cpGesp == 0.00255; }},
        {',', "Konstanten", "cOkG", "", [](auto& c) { return c.Konst.cOkG == cUndef; }},
        {',', "Konstanten", "cOkG", "-3.25", [](auto& c) { return c.Konst.cOkG == -3.25; }},
        {',', "Projekte", "BrTGwT", "23", [](auto& c) { return c.Prj.getBrT() == 2 && c.Prj.getGwT() == 3; }},
        {',', "Projekte", "BrTGwT", "267", [](auto& c) { return c.Prj.BrTGwT == 11; }},
        {',', "Projekte", "NNArt", "0x2", [](auto& c) { return c.Prj.NNArt == mHN; }},
        {',', "Projekte", "NN", "-1", [](auto& c) { return c.Prj.mitNN; }},
        {',', "Projekte", "qStd", "0", [](auto& c) { return !c.Prj.qStd; }},
        {',', "Grafik-Farben", "clrOkG", "0x00FF00", [](auto& c) { return c.Farben.OkG == 0x00FF00; }},
        {',', "Grafik-Allgemein", "UserFont", "Arial,18,9,255",
         [](auto& c) { return c.GrfAllg.UserFontStyle == 2 && c.GrfAllg.UserFontSize == 9; }},
        {',', "Druck", "Logo", "", [](auto& c) { return c.Druck.Logo.empty(); }},
        // The added keys: text where a number or switch belongs keeps the Init value.
        {',', "Druck", "LogoBreite", "breit", [](auto& c) { return c.Druck.LogoBreite == 40; }},
        {',', "Druck", "LogoBreite", "-7", [](auto& c) { return c.Druck.LogoBreite == -7; }},
        {',', "Optionen", "ZeigeSplash", "ja", [](auto& c) { return c.Opt.ZeigeSplash; }},
        {',', "Optionen", "ZeigeSplash", "0", [](auto& c) { return !c.Opt.ZeigeSplash; }},
        {',', "Druck", "UserOrt", "12", [](auto& c) { return c.User.Adresse.Ort == "12"; }},
        {',', "Druck", "AdrZeile", "", [](auto& c) { return c.User.AdrZeile.empty(); }},
    };
    for (const TCase& t : cases) {
        SetDecimalSeparator(t.sep);
        TCfgRec c;
        Lade("[" + t.section + "]\r\n" + t.key + "=" + t.value + "\r\n", c);
        EXPECT_TRUE(t.ok(c)) << t.key << "=" << t.value << " with '" << t.sep << "'";
    }
    EXPECT_TRUE(FMeldungen.empty());

    // Written forms of the float keys follow the decimal separator.
    SetDecimalSeparator('.');
    TCfgRec c = InitCfg();
    c.Konst.cOkG = 12.75;
    ASSERT_TRUE(SpeichereCfgInIni(c));
    EXPECT_EQ(CfgIni.ReadString("Konstanten", "cpGesp", ""), "0.00255");
    EXPECT_EQ(CfgIni.ReadString("Konstanten", "cOkG", ""), "12.75");
    EXPECT_EQ(CfgIni.ReadString("Druck", "Zeilenabstand", ""), "1");
}

// One unreadable value takes its default alone: every other key keeps the user's value, the
// message comes once for values that could not be read at all, and the save that follows writes
// the default over that one key only.
TEST_F(DnIniFile, MalformedValueCostsOnlyItsOwnKey)
{
    struct TCase {
        std::string key, bad, written; // bad value, and the default text that the save writes
        bool meldung;
        std::function<void(TCfgRec&)> vorgabe; // the field back to its default
    };
    const TCfgRec d = InitCfg();
    const std::vector<TCase> cases = {
        {"FnHist", "abc", "5", false, [&](TCfgRec& c) { c.Opt.FnHist = d.Opt.FnHist; }},
        {"LadeLetztes", "ja", "1", false, [&](TCfgRec& c) { c.Opt.LadeLetztes = d.Opt.LadeLetztes; }},
        {"BrTGwT", "2x", "11", false, [&](TCfgRec& c) { c.Prj.BrTGwT = d.Prj.BrTGwT; }},
        {"NNArt", "NN", "0", false, [&](TCfgRec& c) { c.Prj.NNArt = d.Prj.NNArt; }},
        {"Zeilenabstand", "eng", "1", false, [&](TCfgRec& c) { c.Druck.Zeilenabst = d.Druck.Zeilenabst; }},
        {"PrintFont", "Arial,fett,9,0", "Segoe UI,0,11,0", true,
         [&](TCfgRec& c) {
             c.Druck.PrintFontName = d.Druck.PrintFontName;
             c.Druck.PrintFontStyle = d.Druck.PrintFontStyle;
             c.Druck.PrintFontSize = d.Druck.PrintFontSize;
             c.Druck.PrintFontColor = d.Druck.PrintFontColor;
         }},
        {"cSeb", "abc", "1,5", true, [&](TCfgRec& c) { c.Konst.cSeb = d.Konst.cSeb; }},
        {"tMinRwFrei", "30 Tage", "2592000", true,
         [&](TCfgRec& c) { c.Konst.tMinRwFrei = d.Konst.tMinRwFrei; }},
        {"cSohle", "NAN", "0,5", true, [&](TCfgRec& c) { c.Konst.cSohle = d.Konst.cSohle; }},
        {"cOkG", "abc", "", false, [&](TCfgRec& c) { c.Konst.cOkG = cUndef; }},
        {"UserFont", "Arial", "Segoe UI,1,11,0", true,
         [&](TCfgRec& c) {
             c.GrfAllg.UserFontName = d.GrfAllg.UserFontName;
             c.GrfAllg.UserFontStyle = d.GrfAllg.UserFontStyle;
             c.GrfAllg.UserFontSize = d.GrfAllg.UserFontSize;
             c.GrfAllg.UserFontColor = d.GrfAllg.UserFontColor;
         }},
        {"ZoomOut", "1,2,3", "1,1", true, [&](TCfgRec& c) { c.GrfAllg.ZoomFaktor = d.GrfAllg.ZoomFaktor; }},
        {"clrOkG", "grün", "32768", false, [&](TCfgRec& c) { c.Farben.OkG = d.Farben.OkG; }},
        {"dIsoLines", "dick", "2", false, [&](TCfgRec& c) { c.Stift.IsoLinie = d.Stift.IsoLinie; }},
    };
    const std::string text = Fixture("rundreise.ini");
    TCfgRec user;
    ASSERT_EQ(Lade(text, user), 1);

    for (const TCase& t : cases) {
        FMeldungen.clear();
        TCfgRec c;
        const int r = Lade(MitZeile(text, t.key, Utf8ToAnsi(t.bad)), c);
        TCfgRec expected = user;
        t.vorgabe(expected);
        EXPECT_FALSE(MemUngleich(c, expected)) << t.key;
        EXPECT_EQ(r, t.meldung ? 0 : 1) << t.key;
        EXPECT_EQ(FMeldungen,
                  t.meldung ? std::vector<std::string>{IniFehlerText(FFN)} : std::vector<std::string>{})
            << t.key;
        ASSERT_TRUE(SpeichereCfgInIni(c));
        EXPECT_EQ(ReadBytes(FFN), MitZeile(text, t.key, t.written)) << t.key;
    }

    // Several bad values still give one message.
    FMeldungen.clear();
    TCfgRec c;
    EXPECT_EQ(Lade(MitZeile(MitZeile(text, "cSeb", "x"), "dBrGr", "y"), c), 0);
    EXPECT_EQ(FMeldungen.size(), 1u);
    EXPECT_EQ(c.Konst.cRwTBr, 2500.0);
}

// Older files: "cSebfrei" becomes "cSeb" whatever the version.
TEST_F(DnIniFile, MigratesCSebfrei)
{
    TCfgRec c;
    ASSERT_EQ(Lade(Fixture("mig_csebfrei.ini"), c), 1);
    EXPECT_EQ(c.Konst.cSeb, 1.8);
    EXPECT_FALSE(CfgIni.ValueExists("Konstanten", "cSebfrei"));
    EXPECT_FALSE(CfgIni.ValueExists("Konstanten", "cSebGesp"));
    EXPECT_EQ(ReadBytes(FFN), Fixture("mig_csebfrei.ini")); // memory only until the save
    ASSERT_TRUE(SpeichereCfgInIni(c));
    const std::string saved = ReadBytes(FFN);
    EXPECT_NE(saved.find("\r\ncSeb=1,8\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("cSebfrei"), std::string::npos);
    EXPECT_EQ(saved.find("cSebGesp"), std::string::npos);
}

// Files before version 2: the obsolete sections and keys go (in memory at load, on disk with the
// next save); values of the current keys are read first; other keys stay.
TEST_F(DnIniFile, RemovesObsoleteEntriesOfOldFiles)
{
    const std::string alt = Fixture("mig_alte_eintraege.ini");
    TCfgRec c;
    ASSERT_EQ(Lade(alt, c), 1);
    EXPECT_EQ(c.Opt.Abt, "Tiefbau");
    EXPECT_EQ(c.Prj.BrTGwT, 12);
    EXPECT_EQ(c.Druck.Zeilenabst, 1.5);
    EXPECT_EQ(c.Druck.Logo, ""); // the old "Logo" of [Optionen] is no print setting
    EXPECT_EQ(c.Konst.cSeb, 1.6);
    EXPECT_EQ(c.Stift.IsoLinie, 3);
    EXPECT_EQ(ReadBytes(FFN), alt);

    struct TEintrag {
        std::string section, key; // empty key: the whole section
        bool bleibt;
    };
    const std::vector<TEintrag> eintraege = {
        {"Allgemein", "", false},
        {"Grafik-Fenster", "", false},
        {"Position", "", false},
        {"Optionen", "Left", false},
        {"Optionen", "Top", false},
        {"Optionen", "Width", false},
        {"Optionen", "Height", false},
        {"Optionen", "Logo", false},
        {"Optionen", "OeffnePrjDir", false},
        {"Optionen", "Report", false},
        {"Optionen", "Abt", true},
        {"Projekte", "WeyMitWb", false},
        {"Sprachen-Optionen", "debug", false},
        {"Sprachen-Optionen", "debugChr", false},
        {"Sprachen-Optionen", "de_editieren", false},
        {"Sprachen-Optionen", "Sprache", true},
        {"Druck", "Papier", false},
        {"Druck", "Zeilenhoehe", false},
        {"Konstanten", "cBrWiVd", false},
        {"Konstanten", "cBrWiGr", false},
        {"Konstanten", "cFakBrD", false},
        {"Konstanten", "cTemp", false},
        {"Konstanten", "cdzGwSp", false},
        {"Konstanten", "cTheta", false},
        {"Konstanten", "cRwSi", false},
        {"Konstanten", "cSpFKorr", false},
        {"Grafik-Liniendicken", "dGrid", false},
        {"Grafik-Liniendicken", "dSlLines", false},
        {"Grafik-Liniendicken", "dIsoLines", true},
    };
    auto pruefe = [&](const char* wann) {
        for (const TEintrag& e : eintraege) {
            const bool da =
                e.key.empty() ? CfgIni.SectionExists(e.section) : CfgIni.ValueExists(e.section, e.key);
            EXPECT_EQ(da, e.bleibt) << wann << ": [" << e.section << "] " << e.key;
        }
    };
    pruefe("nach dem Laden");
    ASSERT_TRUE(SpeichereCfgInIni(c));
    OeffneCfgIni(FFN);
    pruefe("nach dem Speichern");
    // Sections the old file lacked follow its own, in the order of writing.
    EXPECT_EQ(
        CfgIni.ReadSections(),
        (std::vector<std::string>{"Optionen", "Projekte", "Sprachen-Optionen", "Druck", "Konstanten",
                                  "Grafik-Liniendicken", "Version", "Grafik-Allgemein", "Grafik-Farben"}));
    EXPECT_EQ(CfgIni.ReadInteger("Version", "iniVer", 0), 2);
}

// The clean-up runs only for files before version 2, and the window keys go only as a group
// behind "Left".
TEST_F(DnIniFile, CleanUpDependsOnVersionAndLeft)
{
    struct TCase {
        std::string text, section, key;
        bool bleibt;
    };
    const std::vector<TCase> cases = {
        {"[Version]\r\niniVer=2\r\n[Position]\r\nMain=1\r\n", "Position", "Main", true},
        {"[Version]\r\niniVer=1\r\n[Position]\r\nMain=1\r\n", "Position", "Main", false},
        {"[Version]\r\niniVer=2\r\n[Optionen]\r\nLeft=1\r\n", "Optionen", "Left", true},
        {"[Optionen]\r\nTop=1\r\n", "Optionen", "Top", true},
        {"[Optionen]\r\nleft=1\r\nTop=1\r\n", "Optionen", "Top", false},
        {"[Konstanten]\r\ncTemp=10\r\n", "Konstanten", "cTemp", false},
    };
    for (const TCase& t : cases) {
        TCfgRec c;
        Lade(t.text, c);
        EXPECT_EQ(CfgIni.ValueExists(t.section, t.key), t.bleibt) << t.text;
    }
}

// Damaged and unusual files neither crash nor lose the user's settings.
TEST_F(DnIniFile, DamagedFiles)
{
    // Missing file: nothing is read.
    OeffneCfgIni(FFN);
    TCfgRec c = InitCfg();
    c.Opt.Abt = "bleibt";
    EXPECT_EQ(LadeCfgAusIni(c, Sammle()), -1);
    EXPECT_EQ(c.Opt.Abt, "bleibt");
    EXPECT_TRUE(FMeldungen.empty());

    // Empty file and binary garbage: the defaults, and the file stays until the next save.
    std::string garbage;
    for (int i = 0; i < 8192; ++i)
        garbage += static_cast<char>((i * 2654435761u) >> 13);
    for (const std::string& text : {std::string(), garbage}) {
        EXPECT_EQ(Lade(text, c), 1);
        EXPECT_FALSE(MemUngleich(c, InitCfg()));
        EXPECT_EQ(ReadBytes(FFN), text);
    }

    // A section that appears twice counts once, its first values first.
    EXPECT_EQ(
        Lade("[Optionen]\r\nAbt=A\r\n[Projekte]\r\nBrTGwT=23\r\n[OPTIONEN]\r\nAbt=B\r\nFnHist=7\r\n", c), 1);
    EXPECT_EQ(c.Opt.Abt, "A");
    EXPECT_EQ(c.Opt.FnHist, 7);
    EXPECT_EQ(c.Prj.BrTGwT, 23);
    ASSERT_TRUE(SpeichereCfgInIni(c));
    const std::string saved = ReadBytes(FFN);
    EXPECT_EQ(saved.find("[OPTIONEN]"), std::string::npos);
    EXPECT_EQ(saved.find("Abt=B"), std::string::npos);
    EXPECT_TRUE(FMeldungen.empty());
}

// A settings file that cannot be written is reported, and what is on disk stays.
TEST_F(DnIniFile, FailedSaveIsReported)
{
    WriteBytes(FDir / "datei", "kein Ordner");
    for (const std::string& fn :
         {(FDir / "fehlt" / "Dnv.ini").string(), (FDir / "datei" / "Dnv.ini").string()}) {
        FMeldungen.clear();
        OeffneCfgIni(fn);
        EXPECT_FALSE(SpeichereCfgInIni(InitCfg(), Sammle())) << fn;
        // The system's reason follows on a second line.
        EXPECT_EQ(FMeldungen,
                  std::vector<std::string>{"Fehler beim Speichern von Dnv.ini\nDer Ordner existiert nicht."})
            << fn;
    }
    EXPECT_EQ(ReadBytes(FDir / "datei"), "kein Ordner");

    // Start-up over a settings "file" that is a folder: reported twice, nothing destroyed.
    FMeldungen.clear();
    fs::create_directory(FFN);
    WriteBytes(FDir / "Dnv.ini" / "x", "1");
    OeffneCfgIni(FFN);
    EXPECT_EQ(LadeCfgBeimStart(Cfg, cPrjDir, Sammle()), -1);
    EXPECT_EQ(FMeldungen,
              (std::vector<std::string>{IniFehlerText(FFN), "Fehler beim Speichern von Dnv.ini"}));
    EXPECT_EQ(ReadBytes(FDir / "Dnv.ini" / "x"), "1");
    EXPECT_FALSE(MemUngleich(Cfg, InitCfg()));
}

// The first-run catalogues read back as the values they stand for, under either decimal separator.
TEST_F(DnIniFile, FirstRunCataloguesReadBack)
{
    for (char sep : {',', '.'}) {
        SetDecimalSeparator(sep);
        ResetIniGlobals();
        SchreibeIniVorgaben();
        TkArr k;
        LeseKWerte(k);
        ASSERT_EQ(k.size(), 10u);
        EXPECT_EQ(k[0].Beschr, "stark schluffiger Feinsand");
        EXPECT_EQ(k[0].KrzBez, "fSu4");
        EXPECT_EQ(k[0].DinK, 1e-5);
        EXPECT_EQ(k[3].KrzBez, "mSfs");
        EXPECT_EQ(k[3].DinK, 0.0001);
        EXPECT_EQ(k[9].Beschr, "Grobkies");
        EXPECT_EQ(k[9].DinK, 0.005);

        TBrArr br;
        LeseBrListe(br, cAlleBrTypen, CfgIni);
        ASSERT_EQ(br.size(), 6u);
        EXPECT_EQ(br[1].DI, 0.35);
        EXPECT_EQ(br[2].Typ, 2);
        EXPECT_EQ(br[2].DA, 1.0);
        EXPECT_EQ(br[3].Typ, 3);
        EXPECT_EQ(br[3].DA, 0.15);
        EXPECT_EQ(br[3].DI, 0.07);
        EXPECT_EQ(br[3].FilLen, 1.0);
        EXPECT_EQ(br[3].Txt, "Spülfilter 15/7 - 1 m");
        EXPECT_EQ(br[4].FilLen, cUndef);
        EXPECT_EQ(br[4].Txt, "Spülfilter 15/7 OTO-Filter.");
        EXPECT_EQ(br[5].Typ, 4);
        EXPECT_EQ(br[5].DA, 0.3);
        EXPECT_EQ(br[5].DI, cUndef);
        EXPECT_EQ(br[5].Txt, "Sickerschlitz");

        TAdrArr a;
        LeseAdressen(a);
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[1].Name1, "Ihr Bauherr");
        EXPECT_EQ(a[1].Name2, "");
        EXPECT_EQ(a[1].Strasse, "Bauherrenstraße 1");
        EXPECT_EQ(a[1].Ort, "12345 Bauherrenort");
        EXPECT_EQ(a[1].Telefon, "09876 / 4321 - 21");
        EXPECT_EQ(a[1].Telefax, "");
    }
}

// A "|" typed into a text is stored so that the entry stays readable; entries that cannot be read
// are skipped by the readers and kept by the writers.
TEST_F(DnIniFile, CatalogueEntriesThatCannotBeReadAreKept)
{
    CfgIni.SetText(
        "[k-Werte]\r\n0=Sand|fein|S|0,0003\r\n1=Kies|G|viel\r\n2=Feinkies|fG|0.003\r\n3=nur Text\r\n"
        "[Adressen]\r\n0=Bau|Zusatz|Weg 1|Ort|1|2|3\r\n1=Firma|Abt. 2\r\n2=ohne Trenner\r\n");
    TkArr k;
    LeseKWerte(k);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].Beschr, "Feinkies");
    EXPECT_EQ(k[0].DinK, 0.003);

    TBodenRec neu;
    neu.Init();
    neu.Beschr = "Sand | Kies";
    neu.KrzBez = "S|G";
    neu.DinK = 2.5e-4;
    k.push_back(neu);
    ASSERT_TRUE(SchreibeKWerte(k));
    EXPECT_EQ(CfgIni.ReadSectionValues("k-Werte"),
              (std::vector<std::string>{"0=Feinkies|fG|0,003", "1=Sand ¦ Kies|S¦G|0,00025",
                                        "2=Sand|fein|S|0,0003", "3=Kies|G|viel", "4=nur Text"}));
    TkArr back;
    LeseKWerte(back);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].Beschr, "Sand ¦ Kies");
    EXPECT_EQ(back[1].DinK, 2.5e-4);

    TAdrArr a;
    LeseAdressen(a);
    ASSERT_EQ(a.size(), 1u); // seven fields and a value without "|" are skipped
    EXPECT_EQ(a[0].Name1, "Firma");
    EXPECT_EQ(a[0].Name2, "Abt. 2");
    EXPECT_EQ(a[0].Telefax, "");
    TAdrRec b;
    b.Init();
    b.Name1 = "Müller | Söhne";
    b.Ort = "12345 Ort";
    b.Link1 = "nicht gespeichert";
    a.push_back(b);
    ASSERT_TRUE(SchreibeAdressen(a));
    EXPECT_EQ(CfgIni.ReadSectionValues("Adressen"),
              (std::vector<std::string>{"0=Firma|Abt. 2||||", "1=Müller ¦ Söhne|||12345 Ort||",
                                        "2=Bau|Zusatz|Weg 1|Ort|1|2|3", "3=ohne Trenner"}));
}

// Addresses are read by key number up to the number of lines; a number without a key is no
// address. The value under a key that is never looked at stays under its key when the book is
// saved, so it never turns into an address, however often the book is saved.
TEST_F(DnIniFile, AddressKeysAreReadByNumber)
{
    struct TFall {
        std::string text;
        std::vector<std::string> namen;       // Name1 of the addresses read
        std::vector<std::string> gespeichert; // the section after saving them
    };
    const TFall faelle[] = {
        {"[Adressen]\r\n0=A||Weg|Ort||\r\n5=B||||\r\n", {"A"}, {"0=A||Weg|Ort||", "5=B||||"}},
        {"[Adressen]\r\n=|\r\n", {}, {"=|"}},
        {"[Adressen]\r\n0=A|\r\nx=B|\r\n1=C|\r\n", {"A", "C"}, {"0=A|||||", "1=C|||||", "x=B|"}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.text);
        CfgIni.SetText(f.text);
        for (int runde = 0; runde < 2; ++runde) {
            TAdrArr a;
            LeseAdressen(a);
            std::vector<std::string> namen;
            for (const TAdrRec& r : a)
                namen.push_back(r.Name1);
            EXPECT_EQ(namen, f.namen) << runde;
            ASSERT_TRUE(SchreibeAdressen(a));
            EXPECT_EQ(CfgIni.ReadSectionValues("Adressen"), f.gespeichert) << runde;
        }
    }
}
