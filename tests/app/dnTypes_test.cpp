// Project and settings records: defaults, flag and code helpers, effective thickness,
// surcharges and the exchange records.
#include "dnTypes.h"
#include "tsFelder.h"
#include "tsGlobale.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every test starts from default settings and a fresh project.
class DnTypes : public ::testing::Test {
  protected:
    void SetUp() override { ResetAlleGlobale(); }
    // Cfg, Prj, PrjOrg and PrjTmp are shared by all tests in the process. Resetting them again on
    // the way out keeps a changed setting from reaching tests that run without this fixture.
    void TearDown() override { ResetAlleGlobale(); }
};

// One row of a field comparison. The numbers are held as double so that flags, codes and lengths
// fit one table. Small integers and bools convert to double without loss, so the exact comparison
// still holds for them. Feld only serves the failure message.
struct FeldSoll {
    const char* Feld;
    double Ist;
    double Soll;
};

// Init values are assigned constants: compared exactly (cUndef included).
void PruefeFelder(const char* Satz, const std::vector<FeldSoll>& felder)
{
    // A plain EXPECT lets the loop run on after a mismatch, so one run lists every deviating field
    // of the record. Comparing with == also needs cUndef to equal itself, which a NaN would not.
    for (const auto& f : felder)
        EXPECT_EQ(f.Ist, f.Soll) << Satz << "." << f.Feld;
}

// Short alias that keeps the expectation tables below narrow. It marks a value that is not set, as
// opposed to an entered zero.
constexpr double U = cUndef;

// ---------------------------------------------------------------------------------------------
// Short strings
// ---------------------------------------------------------------------------------------------

TEST(DnTypesShortStr, CutsAtCharactersNeverInsideUtf8)
{
    // N counts characters, not bytes: "5 €/m³" cut to 4 keeps 5, blank, euro sign and slash, which
    // are six bytes. Some literals are split after a hex escape because a following b or c would
    // otherwise be read as further hex digits of that escape.
    struct Fall {
        std::string Ein;
        std::size_t N;
        std::string Aus;
    } faelle[] = {
        {"Kies, sandig", 4, "Kies"},
        {"Kies", 4, "Kies"},
        {"Kies", 10, "Kies"},
        {"", 3, ""},
        {"abc", 0, ""},
        {"Übergang", 1, "Ü"}, // 2-byte character kept whole
        {"Schluff, tonig (Geschiebelehm)", 10, "Schluff, t"},
        {"ÄÖÜäöüß", 5, "ÄÖÜäö"}, // five characters, ten bytes
        {"5 €/m³", 4, "5 €/"},   // 3-byte euro sign counts one
        {"a\xF0\x9F\x98\x80"
         "b",
         2, "a\xF0\x9F\x98\x80"}, // 4-byte sequence whole
        {"a\xC3"
         "bc",
         2, "a\xC3"}, // malformed byte counts one
        {"\xE2\x82"
         "xyz",
         2, "\xE2\x82"}, // truncated sequence: byte by byte
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KuerzeAufZeichen(f.Ein, f.N), f.Aus) << f.Ein << " / " << f.N;
}

TEST(DnTypesShortStr, EveryAssignmentCuts)
{
    // The limit of 10 also applies on construction: "Mittelsand" has exactly ten letters, so the
    // cut falls right before the comma. The later lines repeat this for std::string, string_view
    // and a plain literal, since each can reach the text through its own assignment.
    TShortStr<10> s = "Mittelsand, schwach kiesig";
    EXPECT_EQ(s, "Mittelsand");
    s = std::string("Grobkies mit Steinen");
    EXPECT_EQ(s.str(), "Grobkies m");
    // Ten characters of this text are "Tön, sehr" plus the blank after it. The blank is dropped
    // once the cut has been made, so the stored text can be shorter than the limit.
    s = std::string_view("Tön, sehr weich");
    EXPECT_EQ(s, "Tön, sehr"); // cut, then the blank it ends with trimmed
    s = std::string_view("Tön      ");
    EXPECT_EQ(s, "Tön      "); // a text that is not cut keeps its blanks
    s = "kurz";
    EXPECT_EQ(s, "kurz");

    // The fields of the real records must cut too. KrzBez holds 10 characters, which ends the text
    // after the hyphen, and Beschr holds 40, so of the 50 x only 40 stay and "Ende" is lost.
    TBSchPrim schicht;
    schicht.KrzBez = "G, s', u'-Anteil";
    schicht.Beschr = std::string(50, 'x') + "Ende";
    EXPECT_EQ(schicht.KrzBez.str(), "G, s', u'-");
    EXPECT_EQ(schicht.Beschr.str(), std::string(40, 'x'));

    TPrjOpt opt;
    // Titel holds 70 characters: 68 hyphens leave room for two umlauts, and the third is cut.
    // Those 70 characters take 72 bytes, so a limit counted in bytes would fail here.
    opt.Titel = std::string(68, '-') + "ÄÖÜ";
    EXPECT_EQ(opt.Titel.str(), std::string(68, '-') + "ÄÖ");
}

// ---------------------------------------------------------------------------------------------
// Record defaults
// ---------------------------------------------------------------------------------------------

// Init restores every field of every record (through the records' field lists) but the fields an
// Init keeps on purpose: the user's header line and the report chapter switches. The default values
// themselves are those the settings file of a first start holds (tests/data/ini/neu_vorgaben.ini, compared
// byte for byte in dnIniFile_test) and those the project files and rules below use.
TEST_F(DnTypes, InitRestoresEveryField)
{
    // A generic lambda, so the same object serves every record type whose Init takes no argument.
    // TBrAnl needs the well type, which is why its two rows bring their own lambdas.
    auto init = [](auto& r) { r.Init(); };
    // The report chapter switches (TPrjOpt field 10) stay those of the previous project.
    auto drucke = [](const std::string& vor) {
        // Builds the paths of the eight switches as the field lists name them, "10[0]" to "10[7]".
        // The prefix places them inside an enclosing record, so "3." gives "3.10[0]" for the
        // options within TPrj.
        std::vector<std::string> r;
        for (int i = 0; i < 8; ++i)
            r.push_back(vor + "10[" + std::to_string(i) + "]");
        return r;
    };
    // Pruefe returns the paths of the fields that Init did not restore and reports through its
    // bool whether every field could be changed beforehand. Wrapping the template calls in
    // std::function puts different record types into one table.
    struct Fall {
        const char* Satz;
        std::function<std::vector<std::string>(bool&)> Pruefe;
        std::vector<std::string> Behalten; // fields Init keeps on purpose
    };
    using tsFelder::NichtZurueck;
    const Fall faelle[] = {
        {"TAdrRec", [&](bool& v) { return NichtZurueck<TAdrRec>(init, v); }, {}},
        {"TUser", [&](bool& v) { return NichtZurueck<TUser>(init, v); }, {"1"}},       // AdrZeile
        {"TCfgRec", [&](bool& v) { return NichtZurueck<TCfgRec>(init, v); }, {"3.1"}}, // User.AdrZeile
        {"TBrRec", [&](bool& v) { return NichtZurueck<TBrRec>(init, v); }, {}},
        {"TBodenRec", [&](bool& v) { return NichtZurueck<TBodenRec>(init, v); }, {}},
        {"TBSchPrim", [&](bool& v) { return NichtZurueck<TBSchPrim>(init, v); }, {}},
        {"TBSch", [&](bool& v) { return NichtZurueck<TBSch>(init, v); }, {}},
        {"TGwL", [&](bool& v) { return NichtZurueck<TGwL>(init, v); }, {}},
        {"TBrAnl(1)", [&](bool& v) { return NichtZurueck<TBrAnl>([](TBrAnl& r) { r.Init(1); }, v); }, {}},
        {"TBrAnl(3)", [&](bool& v) { return NichtZurueck<TBrAnl>([](TBrAnl& r) { r.Init(3); }, v); }, {}},
        {"TSiAnl", [&](bool& v) { return NichtZurueck<TSiAnl>(init, v); }, {}},
        {"TBauGr", [&](bool& v) { return NichtZurueck<TBauGr>(init, v); }, {}},
        {"TPrjOpt", [&](bool& v) { return NichtZurueck<TPrjOpt>(init, v); }, drucke("")},
        {"TAuftr", [&](bool& v) { return NichtZurueck<TAuftr>(init, v); }, {}},
        {"TPrj", [&](bool& v) { return NichtZurueck<TPrj>(init, v); }, drucke("3.")},
        {"TRwRec", [&](bool& v) { return NichtZurueck<TRwRec>(init, v); }, {}},
        {"TVrlZRec", [&](bool& v) { return NichtZurueck<TVrlZRec>(init, v); }, {}},
        {"TRwTRec", [&](bool& v) { return NichtZurueck<TRwTRec>(init, v); }, {}},
        {"TsMaxRec", [&](bool& v) { return NichtZurueck<TsMaxRec>(init, v); }, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Satz);
        // Starts as false so that the helper has to confirm it. If a field could not be moved away
        // from its default, its absence from the returned list would prove nothing, hence the
        // second expectation below.
        bool verstellt = false;
        // The whole list is compared, in both directions: a field that Init forgets adds an entry,
        // and a field that Init suddenly clears although it should be kept removes one. A new
        // field that is kept on purpose has to be entered in the table.
        EXPECT_EQ(f.Pruefe(verstellt), f.Behalten);
        EXPECT_TRUE(verstellt) << "not every field could be moved";
    }

    // The kept header line is checked once more by name, independently of the field numbers in the
    // table above.
    TCfgRec c;
    c.User.AdrZeile = "Ingenieurbüro Muster, Hauptstr. 1";
    c.Init();
    EXPECT_EQ(c.User.AdrZeile, "Ingenieurbüro Muster, Hauptstr. 1");
    EXPECT_EQ(c.Prj.getBrT(), 1);
    EXPECT_EQ(c.Prj.getGwT(), 1);
    // BrTGwT packs two codes into one decimal number, the well type in the tens and the aquifer
    // type in the units: 45 is well type 4 with aquifer type 5. The default checked before this is
    // 11.
    c.Prj.BrTGwT = 45;
    EXPECT_EQ(c.Prj.getBrT(), 4);
    EXPECT_EQ(c.Prj.getGwT(), 5);
}

TEST_F(DnTypes, AquiferInitFollowsSettings)
{
    // The first four values are settings, the rest is what Init must make of them. Types 1 and 5
    // get the storage coefficient and minimum time of free groundwater, types 2 to 4 the confined
    // ones. When heights are used without a ground level, the rest water level stays undefined
    // although the settings hold 1.0; with depths it is taken over.
    struct Fall {
        const char* Name;
        std::uint8_t BrTGwT;
        bool mitNN;
        double cOkG, cTSp;
        std::uint8_t GwT;
        double OkG, TSp, p, tMinRw;
    } faelle[] = {
        {"free, heights, no ground level", 11, true, U, 1.0, 1, U, U, 0.2, 2592000.0},
        {"free, depths", 11, false, U, 1.0, 1, U, 1.0, 0.2, 2592000.0},
        {"confined with ground level", 12, true, 100.0, 2.5, 2, 100.0, 2.5, 0.00255, 129600.0},
        {"transition", 13, true, 100.0, 1.0, 3, 100.0, 1.0, 0.00255, 129600.0},
        {"semi-confined", 14, true, 100.0, 1.0, 4, 100.0, 1.0, 0.00255, 129600.0},
        {"layered is free", 15, true, 100.0, 1.0, 5, 100.0, 1.0, 0.2, 2592000.0},
        {"heights, rest level missing", 32, true, 100.0, U, 2, 100.0, U, 0.00255, 129600.0},
    };
    for (const auto& f : faelle) {
        Cfg.Prj.BrTGwT = f.BrTGwT;
        Cfg.Prj.mitNN = f.mitNN;
        Cfg.Konst.cOkG = f.cOkG;
        Cfg.Konst.cTSp = f.cTSp;
        // The record is filled with values first, because on a fresh one a field that Init forgets
        // could hold its default by chance. TSt, ku.k and kParams[2] must all come back undefined.
        TGwL g;
        g.TSt = 5;
        g.kParams[2] = 1e-3;
        g.ku.k = 1e-5;
        g.Init();
        PruefeFelder(f.Name, {{"GwT", double(g.GwT), double(f.GwT)},
                              {"OkG", g.OkG, f.OkG},
                              {"TSp", g.TSp, f.TSp},
                              {"TSt", g.TSt, U},
                              {"mEff", g.mEff, U},
                              {"p", g.p, f.p},
                              {"tMinRw", g.tMinRw, f.tMinRw},
                              {"Lambda", g.Lambda, U},
                              {"ku.k", g.ku.k, U},
                              {"ku.kWk.Herk", double(g.ku.kWk.Herk), 16},
                              {"kd.kWk.Herk", double(g.kd.kWk.Herk), 1},
                              {"kParams[2]", g.kParams[2], U}});
    }
}

TEST_F(DnTypes, WellInstallationInit)
{
    // The three constants differ from each other and from the 1234 set below, so a factor taken
    // from the wrong setting shows up in the result.
    Cfg.Konst.cRwTBr = 3100;
    Cfg.Konst.cRwSpF = 2900;
    Cfg.Konst.cSeb = 1.7;
    Cfg.GrfAllg.dBrGr = 2.5;
    // Types 1 and 2 share the deep-well factor, type 3 has its own. Type 7 has no factor in the
    // settings, so Init must not touch cRwSi; callers that need a defined value there must set it
    // before.
    struct Fall {
        std::uint8_t Typ;
        double cRwSi;
    } faelle[] = {{1, 3100}, {2, 3100}, {3, 2900}, {7, 1234} /* left as it was */};
    for (const auto& f : faelle) {
        TBrAnl b;
        b.cRwSi = 1234;
        b.Info = 0xFF;
        b.BrZ = 12;
        b.hTa = 7;
        b.HParams[4] = 6;
        b.Init(f.Typ);
        // Everything not supplied by the settings goes back to undefined, with exceptions that
        // must stay as they are: the counters and flags become 0, and pUnvkArt uses -1 as its
        // empty value because 0 would not stand out from a real code.
        PruefeFelder("TBrAnl", {{"BrT", double(b.BrT), double(f.Typ)},
                                {"Info", double(b.Info), 0},
                                {"BrZ", double(b.BrZ), 0},
                                {"dBr", b.dBr, U},
                                {"dFil", b.dFil, U},
                                {"dBrWi", b.dBrWi, U},
                                {"hTa", b.hTa, U},
                                {"BrAbst", b.BrAbst, U},
                                {"FilLen", b.FilLen, U},
                                {"dBrGr", b.dBrGr, 2.5},
                                {"pu", b.pu, U},
                                {"UserSeb", b.UserSeb, U},
                                {"cRwSi", b.cRwSi, f.cRwSi},
                                {"cSeb", b.cSeb, 1.7},
                                {"sMax", b.sMax, U},
                                {"qMax", b.qMax, U},
                                {"StdProTag", b.StdProTag, U},
                                {"qErf", b.qErf, U},
                                {"seb", b.seb, U},
                                {"hStrErf", b.hStrErf, U},
                                {"qVhd", b.qVhd, U},
                                {"hStrVhd", b.hStrVhd, U},
                                {"hStrRes", b.hStrRes, U},
                                {"qSich", b.qSich, U},
                                {"QLuft", b.QLuft, U},
                                {"qLuft1", b.qLuft1, U},
                                {"HParams[4]", b.HParams[4], U},
                                {"pUnvkArt", double(b.pUnvkArt), -1},
                                {"pUnvkEing", b.pUnvkEing, U}});
    }
}

TEST_F(DnTypes, SlotInstallationInit)
{
    Cfg.Konst.cRwSiSchl = 2100;
    // RandAbst, Zustr, QProMSec and TKorr are set to something other than their expected defaults,
    // so the check proves that Init writes them. The type code is fixed at 4, unlike TBrAnl, where
    // the caller passes it.
    TSiAnl s;
    s.RandAbst = 3;
    s.Zustr = 1;
    s.QProMSec = false;
    s.TKorr = true;
    s.Init();
    PruefeFelder("TSiAnl", {{"BrT", double(s.BrT), 4},
                            {"Info", double(s.Info), 0},
                            {"SiZ", double(s.SiZ), 0},
                            {"BrS", s.BrS, U},
                            {"SiLen", s.SiLen, U},
                            {"RandAbst", s.RandAbst, 1.0},
                            {"SiAbst", s.SiAbst, U},
                            {"hTa", s.hTa, U},
                            {"SiStr", s.SiStr, U},
                            {"t0", s.t0, U},
                            {"hStrErf", s.hStrErf, U},
                            {"hStrVhd", s.hStrVhd, U},
                            {"hStrRes", s.hStrRes, U},
                            {"Zustr", double(s.Zustr), 2},
                            {"FaktZustr", s.FaktZustr, 2.0},
                            {"QProM", s.QProM, U},
                            {"QProMSec", double(s.QProMSec), 1},
                            {"Q", s.Q, U},
                            {"QPlus", s.QPlus, U},
                            {"C1", s.C1, U},
                            {"C2", s.C2, U},
                            {"lB", s.lB, U},
                            {"LambdaSi", s.LambdaSi, U},
                            {"cRwSi", s.cRwSi, 2100},
                            {"TKorr", double(s.TKorr), 0},
                            {"FaktGef", s.FaktGef, 0.5}});
}

TEST_F(DnTypes, PitInit)
{
    // These settings are copied into the pit record when a project is created. The two method
    // switches get opposite values so that swapping them would be noticed.
    Cfg.Konst.cSohle = 0.7;
    Cfg.Prj.ErsRArt = 2;
    Cfg.Prj.RwArt = 3;
    Cfg.Prj.mitWeber = true;
    Cfg.Prj.mitWeyrauch = false;
    TBauGr b;
    // One value is planted in each kind of field: flag byte, the arrays, an enumeration and a bool
    // that defaults to true. A few fields come back with fixed starting values instead of
    // undefined, among them sRest 1.0, qRest 35.0 and cGrGew 2.0.
    b.Info = 32;
    b.QSchArr[5] = 1;
    b.RwSchArr[0] = 2;
    b.sParams[0] = 3;
    b.RandBed = RB_R_0;
    b.RwTMitQ = false;
    b.Init();
    PruefeFelder("TBauGr", {{"Info", double(b.Info), 0},
                            {"GrB", b.GrB, U},
                            {"GrL", b.GrL, U},
                            {"tSohle", b.tSohle, U},
                            {"cSohle", b.cSohle, 0.7},
                            {"hAbs", b.hAbs, U},
                            {"ErsR", b.ErsR, U},
                            {"ErsRArt", double(b.ErsRArt), 2},
                            {"Rw", b.Rw, U},
                            {"RwWb", b.RwWb, U},
                            {"RwEing", b.RwEing, U},
                            {"RwArt", double(b.RwArt), 3},
                            {"mitWeber", double(b.mitWeber), 1},
                            {"mitWeyrauch", double(b.mitWeyrauch), 0},
                            {"zuUnvk", b.zuUnvk, U},
                            {"zuLeP", b.zuLeP, U},
                            {"zuVak", b.zuVak, U},
                            {"zuVakArt", double(b.zuVakArt), 1},
                            {"zuOGew", b.zuOGew, U},
                            {"dGrGew", b.dGrGew, U},
                            {"cGrGew", b.cGrGew, 2.0},
                            {"zuSpW", b.zuSpW, U},
                            {"tSpW", b.tSpW, U},
                            {"Q", b.Q, U},
                            {"QPlus", b.QPlus, U},
                            {"tQGes", b.tQGes, U},
                            {"QGesamt", b.QGesamt, U},
                            {"QDavid", b.QDavid, U},
                            {"tDavid", b.tDavid, U},
                            {"mDavid", b.mDavid, U},
                            {"nDavid", b.nDavid, U},
                            {"QSchArr[5]", b.QSchArr[5], U},
                            {"RwSchArr[0]", b.RwSchArr[0], U},
                            {"QSchGes", b.QSchGes, U},
                            {"QSchMw", b.QSchMw, U},
                            {"sRest", b.sRest, 1.0},
                            {"qRest", b.qRest, 35.0},
                            {"tRwT", b.tRwT, U},
                            {"RwTMitQ", double(b.RwTMitQ), 1},
                            {"RwTsR", b.RwTsR, U},
                            {"RwTqR", b.RwTqR, U},
                            {"xEntf", b.xEntf, U},
                            {"xAbsMitQ", double(b.xAbsMitQ), 1},
                            {"RandBed", double(b.RandBed), RB_ARe_s},
                            {"xAbs", b.xAbs, U},
                            {"VrlZMitQ", double(b.VrlZMitQ), 1},
                            {"VorlZeit", b.VorlZeit, U},
                            {"sParams[0]", b.sParams[0], U}});
}

// Today as "dd.mm.yy", worked out independently of the record.
std::string Heute()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm lt{};
    // The reentrant form writes into the local lt instead of a static buffer shared with other
    // callers. Local time is used because the record is expected to carry the calendar day of the
    // user, not that of UTC.
    localtime_r(&jetzt, &lt);
    char buf[16];
    std::strftime(buf, sizeof buf, "%d.%m.%y", &lt);
    return buf;
}

TEST_F(DnTypes, OptionsAndOrderDataFromSettings)
{
    // Well type 3 is to be read out of 32 for the options. Height reference, units and the
    // additional switches come from Cfg.Prj as well, while department, project number and author
    // of the order data come from Cfg.Opt.
    Cfg.Prj.BrTGwT = 32;
    Cfg.Prj.mitNN = false;
    Cfg.Prj.NNArt = mNN;
    Cfg.Prj.mitEE = true;
    Cfg.Prj.qStd = false;
    Cfg.Opt.Abt = "Tiefbau";
    Cfg.Opt.PrjNr = "P-17";
    Cfg.Opt.Nutzer = "Müller";

    TPrjOpt o;
    // These options have no counterpart among the settings changed above and must return to fixed
    // defaults: zero or off, and Warnungen on.
    o.tInStd = true;
    o.PrjArt = 3;
    o.grfTrans = 20;
    o.dlgTrans = 30;
    o.Warnungen = false;
    o.Titel = "Alt";
    o.Drucke = {true, false, true, false, false, false, false, true};
    o.Init();
    PruefeFelder("TPrjOpt", {{"BrT", double(o.BrT), 3},
                             {"mitNN", double(o.mitNN), 0},
                             {"NNArt", double(o.NNArt), mNN},
                             {"mitEE", double(o.mitEE), 1},
                             {"qStd", double(o.qStd), 0},
                             {"tInStd", double(o.tInStd), 0},
                             {"PrjArt", double(o.PrjArt), 0},
                             {"grfTrans", double(o.grfTrans), 0},
                             {"dlgTrans", double(o.dlgTrans), 0},
                             {"Warnungen", double(o.Warnungen), 1}});
    EXPECT_TRUE(o.Titel.empty());
    // The report switches of the previous project stay.
    EXPECT_EQ(o.Drucke, (std::array<bool, 8>{true, false, true, false, false, false, false, true}));
    // A newly built record has all eight switches off. This shows that the pattern checked above
    // was really carried through Init and is not simply the default.
    EXPECT_EQ(TPrjOpt{}.Drucke, (std::array<bool, 8>{}));

    // Only single entries of the arrays are filled, away from index 0, so a reset that clears just
    // the first line would fail. The user name from the settings ends up as author, and both dates
    // start as today.
    TAuftr a;
    a.BauHerr[3] = "Stadt";
    a.BauOrt[1] = "Baufeld Nord";
    a.Init();
    EXPECT_EQ(a.Abt, "Tiefbau");
    EXPECT_EQ(a.PrjNr, "P-17");
    EXPECT_EQ(a.Autor, "Müller");
    EXPECT_EQ(a.Erstellt, Heute());
    EXPECT_EQ(a.Editiert, a.Erstellt);
    EXPECT_EQ(a.BauHerr[3], "");
    EXPECT_EQ(a.BauOrt[1], "");
}

TEST_F(DnTypes, NewProject)
{
    // The dirty state is planted once, before the loop. Only the first pass therefore proves that
    // name, notes and the changed mark are cleared; the later passes check how the type codes are
    // spread over the records.
    Prj.FN = "/tmp/alt.dnp";
    Prj.FileVer = "4.1";
    Prj.Changed = true;
    Prj.VBem = {"Vorbemerkung"};
    Prj.Notizen = {"Notiz 1", "Notiz 2"};
    Prj.Opt.Drucke[4] = true;

    // The well record only knows types 1 to 3. For slots (41) and single pumping wells (71) it is
    // initialised as type 1, while Opt.BrT keeps the true type, so code must ask the options and
    // not BrAnl for the kind of project.
    struct Fall {
        std::uint8_t BrTGwT;
        std::uint8_t BrAnlTyp; // type the well record is initialised with
        double cRwSi;
    } faelle[] = {{11, 1, 3000}, {22, 2, 3000}, {31, 3, 3000}, {41, 1, 3000}, {71, 1, 3000}};
    Cfg.Konst.cRwSpF = 2500;
    // Index 2 is the row with code 31. It alone follows the wellpoint factor, so the changed
    // setting must show there and leave the 3000 of the other rows alone.
    faelle[2].cRwSi = 2500;
    for (const auto& f : faelle) {
        Cfg.Prj.BrTGwT = f.BrTGwT;
        Prj.Init();
        EXPECT_TRUE(Prj.FN.empty());
        EXPECT_EQ(Prj.FileVer, "5.3");
        EXPECT_FALSE(Prj.Changed);
        EXPECT_EQ(Prj.Opt.BrT, f.BrTGwT / 10);
        EXPECT_EQ(Prj.GwL.GwT, f.BrTGwT % 10);
        EXPECT_EQ(Prj.BrAnl.BrT, f.BrAnlTyp) << int(f.BrTGwT);
        EXPECT_EQ(Prj.BrAnl.cRwSi, f.cRwSi) << int(f.BrTGwT);
        // The slot record is prepared in every project, also in those with wells, so that it is
        // ready when the user switches the type.
        EXPECT_EQ(Prj.SiAnl.BrT, 4);
        EXPECT_EQ(Prj.BauGr.sRest, 1.0);
        EXPECT_TRUE(Prj.VBem.empty() && Prj.Notizen.empty());
        // The switch set before the loop has survived each Init up to this pass, including
        // repeated ones.
        EXPECT_TRUE(Prj.Opt.Drucke[4]);
    }
}

// The exchange records of the side calculations take the storage coefficient and the time from
// the project taken in last (opened or read).
TEST_F(DnTypes, ExchangeRecordsFollowTheProject)
{
    Prj.GwL.p = 0.15;
    Prj.BauGr.tRwT = 60;
    // Init gets no project as an argument and reads the global Prj. The project must therefore be
    // in place before these records are initialised, otherwise they carry the values of the one
    // before.
    TVrlZRec v;
    v.Init();
    EXPECT_EQ(v.p, 0.15);
    TRwTRec t;
    t.Init();
    EXPECT_EQ(t.p, 0.15);
    EXPECT_EQ(t.tRwT, 60);
}

TEST_F(DnTypes, ResetGivesCleanGlobals)
{
    // AdrZeile and Drucke are included because a plain Init keeps them. A reset that only called
    // Init on the existing globals would leave both behind.
    Cfg.Konst.cLeerP = 99;
    Cfg.User.AdrZeile = "Kopfzeile";
    Cfg.Opt.PrjDir = "/irgendwo";
    Prj.Notizen = {"x"};
    Prj.Opt.Drucke[0] = true;
    PrjOrg.GwL.GwT = 5;
    PrjTmp.FN = "tmp.dnp";
    // The settings are reset first because the Init of a project copies from Cfg, for example well
    // type, aquifer type and radius factors. In the opposite order the project would be built from
    // the altered settings.
    ResetCfgGlobals();
    ResetPrjGlobals();

    // The reference objects are built after the reset, since their Init reads the same Cfg. PrjOrg
    // and PrjTmp are then compared with Prj as a whole: all three must start equal so that a fresh
    // project does not look edited.
    TCfgRec frischCfg;
    frischCfg.Init();
    EXPECT_FALSE(MemUngleich(Cfg, frischCfg));

    TPrj frisch;
    frisch.Init();
    EXPECT_FALSE(MemUngleich(Prj.Opt, frisch.Opt));
    EXPECT_FALSE(MemUngleich(Prj.GwL, frisch.GwL));
    EXPECT_FALSE(MemUngleich(Prj.BauGr, frisch.BauGr));
    EXPECT_TRUE(Prj.Notizen.empty());
    EXPECT_FALSE(MemUngleich(PrjOrg, Prj));
    EXPECT_FALSE(MemUngleich(PrjTmp, Prj));
}

// ---------------------------------------------------------------------------------------------
// Codes, names and flags
// ---------------------------------------------------------------------------------------------

TEST(DnTypesCodes, TypeTests)
{
    // The same code column is used in two meanings. For the first three functions it is a well
    // type, where 4 means slots; for the last two it is an aquifer type, where 4 is semi-confined
    // and thus confined in the wide sense but not in the strict one.
    struct Fall {
        int Code;
        bool TiefBr, keinSi, SiSchl, Gesp, EchtGesp;
    } faelle[] = {
        {0, false, true, false, false, false}, {1, true, true, false, false, false},
        {2, true, true, false, true, true},    {3, true, true, false, true, true},
        {4, false, false, true, true, false},  {5, false, true, false, false, false},
        {7, false, true, false, false, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(istTiefBrTyp(f.Code), f.TiefBr) << f.Code;
        // The first argument stays at 9 in all rows, so the differing results can only come from
        // the second one.
        EXPECT_EQ(keinSiSchl(9, f.Code), f.keinSi) << f.Code;
        EXPECT_EQ(istSiSchlTyp(9, f.Code), f.SiSchl) << f.Code;
        EXPECT_EQ(istGespTyp(f.Code), f.Gesp) << f.Code;
        EXPECT_EQ(istEchtGespTyp(f.Code), f.EchtGesp) << f.Code;
    }

    // Each refusing row differs from the accepted first row in just one value: aquifer type 4,
    // well types 4 and 7, and radius methods 3 and 4. That shows every one of the three conditions
    // blocks on its own. Both variants of the function must agree.
    struct WFall {
        int GwT, BrT, RwArt;
        bool Moeglich;
    } wfaelle[] = {{1, 1, 1, true},  {2, 3, 2, true},  {5, 2, 1, true},  {4, 1, 1, false},
                   {1, 4, 1, false}, {1, 7, 1, false}, {1, 1, 3, false}, {1, 1, 4, false}};
    for (const auto& f : wfaelle) {
        EXPECT_EQ(WeyrauchMoeglich(std::uint8_t(f.GwT), std::uint8_t(f.BrT), std::uint8_t(f.RwArt)),
                  f.Moeglich);
        EXPECT_EQ(WeyrauchMoeglichInt(f.GwT, f.BrT, f.RwArt), f.Moeglich);
    }
}

TEST(DnTypesCodes, NameTables)
{
    // The table is indexed by code minus one. Codes 5 and 6 have no name, but their empty places
    // must stay, or code 7 would no longer find its entry at index 6.
    EXPECT_EQ(BrTName[0], "Tiefbrunnen");
    EXPECT_EQ(BrTName[1], "Vakuumtiefbrunnen");
    EXPECT_EQ(BrTName[2], "Spülfilter");
    EXPECT_EQ(BrTName[3], "Sickerschlitze");
    EXPECT_EQ(BrTName[4], "");
    EXPECT_EQ(BrTName[5], "");
    EXPECT_EQ(BrTName[6], "Förderbrunnen");
    EXPECT_EQ(GwTName, (std::array<std::string, 5>{"frei", "gespannt", "Übergang: gesp-frei", "halbgespannt",
                                                   "schichtenweise Zuströmung"}));
    EXPECT_EQ(GwTKurzName,
              (std::array<std::string, 5>{"frei", "gespannt", "Übergang", "halbgesp.", "pro Schicht"}));
    // Unlike the type tables, this one is indexed directly by the enumeration value, without
    // subtracting one. Two of the height systems share the same unit text, so the code cannot be
    // recovered from the name.
    EXPECT_EQ(NNArtName[mNHN2016], "m NHN");
    EXPECT_EQ(NNArtName[mNHN92], "m NHN");
    EXPECT_EQ(NNArtName[mHN], "m HN");
    EXPECT_EQ(NNArtName[mNN], "m NN");
    EXPECT_EQ(NNArtName[DB_Ref], "m DB_REF");

    // By code, with damaged codes giving the empty text instead of reading past the table.
    EXPECT_EQ(BrTNameOf(3), "Spülfilter");
    EXPECT_EQ(BrTNameOf(7), "Förderbrunnen");
    EXPECT_EQ(GwTNameOf(4), "halbgespannt");
    EXPECT_EQ(GwTKurzNameOf(5), "pro Schicht");
    EXPECT_EQ(NNArtNameOf(2), "m HN");
    // Covers both edges of the valid range 1 to 7 as well as far values such as 255, the largest a
    // damaged byte can hold. The aquifer names below do the same for the range 1 to 5.
    for (int bad : {-1, 0, 8, 255})
        EXPECT_EQ(BrTNameOf(bad), "") << bad;
    for (int bad : {0, 6, 200}) {
        EXPECT_EQ(GwTNameOf(bad), "") << bad;
        EXPECT_EQ(GwTKurzNameOf(bad), "") << bad;
    }
    EXPECT_EQ(NNArtNameOf(5), "");
    EXPECT_EQ(NNArtNameOf(-1), "");
}

TEST(DnTypesCodes, MakerAddresses)
{
    // The addresses are checked by their relation to each other and not by their text, so they can
    // change without touching the test. Kinds outside 1 to 3 must give an empty string.
    const std::string web = HerstellerAdresse(1);
    EXPECT_FALSE(web.empty());
    EXPECT_EQ(HerstellerAdresse(2), "https://" + web);
    EXPECT_NE(HerstellerAdresse(3).find('@'), std::string::npos);
    EXPECT_EQ(HerstellerAdresse(0), "");
    EXPECT_EQ(HerstellerAdresse(4), "");
}

TEST(DnTypesFlags, FlagBytes)
{
    std::uint8_t f = 0;
    SetFlag(f, 0x21);
    EXPECT_EQ(f, 0x21);
    EXPECT_TRUE(hatFlag(f, 0x20));
    EXPECT_TRUE(hatFlag(f, 0x21));
    EXPECT_FALSE(hatFlag(f, 0x23)); // all bits of the mask are needed
    ClearFlag(f, 0x01);
    EXPECT_EQ(f, 0x20);

    // Partial-penetration method in the low four bits of the well installation's flags.
    struct Fall {
        // The expected byte is the upper half of Vorher joined with the lower half of Art. For 130
        // and 240 that is 0x82 and 0xF0: bit 0x80 stays, the old method 2 goes and nothing is
        // added, which leaves 128.
        std::uint8_t Vorher, Art, Nachher, getUnvkArt;
    } faelle[] = {
        {130, 240, 128, 0},                                            // 240 only clears the method
        {0, 2, 2, 2},          {0x13, 4, 0x14, 4},                     // other bits stay, the old method goes
        {0, 240, 0, 0},        {0xF0, 8, 0xF8, 8}, {0x18, 1, 0x11, 1}, // the old method 8 goes too
        {0x0C, 0x0C, 0x0C, 4},                                         // two method bits: the lowest counts
    };
    for (const auto& c : faelle) {
        TBrAnl b;
        b.Info = c.Vorher;
        b.setUnvkArt(c.Art);
        EXPECT_EQ(b.Info, c.Nachher) << int(c.Vorher) << "/" << int(c.Art);
        EXPECT_EQ(b.getUnvkArt(), c.getUnvkArt) << int(c.Vorher) << "/" << int(c.Art);
    }

    // The Terzaghi-mean and offset marks of a soil exclude each other.
    struct SFall {
        // Setting 16 clears 128 and the other way round, while unrelated bits stay: 129 with 16
        // set becomes 17, and 18 with 4 set becomes 22. Code that writes Info directly bypasses
        // this rule and can leave both marks on.
        std::uint8_t Vorher, Flag, Nachher;
    } sfaelle[] = {{16, 128, 128}, {128 | 1, 16, 16 | 1}, {16, 16, 16}, {0, 2, 2}, {16 | 2, 4, 16 | 2 | 4}};
    for (const auto& c : sfaelle) {
        TBSch s;
        s.Info = c.Vorher;
        s.SetInfo(c.Flag);
        EXPECT_EQ(s.Info, c.Nachher) << int(c.Vorher) << "+" << int(c.Flag);
        EXPECT_TRUE(s.GetInfo(c.Flag));
        s.ClearInfo(c.Flag);
        EXPECT_FALSE(s.GetInfo(c.Flag));
    }

    // The named constants are mixed with plain numbers on purpose: this pins infoQEing to 32 and
    // infoZuSpW to 128. Other tests here use the bare 32 for an entered inflow, so the values must
    // not shift.
    TBauGr g;
    g.setInfo(TBauGr::infoQEing);
    g.setInfo(TBauGr::infoZuSpW);
    EXPECT_TRUE(g.getInfo(32 | 128));
    g.clearInfo(32);
    EXPECT_EQ(g.Info, 128);
    TSiAnl s;
    s.setInfo(TSiAnl::infoSiStr);
    EXPECT_TRUE(s.getInfo(64));
    // Bit 64 is set but 32 is not, and a query with several bits only succeeds when all of them
    // are present.
    EXPECT_FALSE(s.getInfo(32 | 64));
}

TEST(DnTypesParam, ParamArr)
{
    TParamArr a{1, 2, 3, 4, 5};
    EXPECT_FALSE(ParamArrLeer(a));
    InitParamArr(a);
    for (double v : a)
        EXPECT_EQ(v, U);
    EXPECT_TRUE(ParamArrLeer(a));
    // An entered zero is a value, so the array no longer counts as empty. The last element is used
    // so that the check has to look through the whole array.
    a[4] = 0.0;
    EXPECT_FALSE(ParamArrLeer(a));
}

// ---------------------------------------------------------------------------------------------
// Project queries
// ---------------------------------------------------------------------------------------------

TEST_F(DnTypes, ProjectTypeQueries)
{
    // Wellpoints (3) count as deep wells and as VLanz at the same time. Code that treats them
    // separately must therefore ask istVLanz before or in addition to istTiefBr. The argument of
    // istTiefBr makes no difference for the projects tested here.
    struct Fall {
        std::uint8_t BrT;
        bool TiefBr, VLanz, SiSchl;
    } faelle[] = {{1, true, false, false},
                  {2, true, false, false},
                  {3, true, true, false},
                  {4, false, false, true},
                  {7, false, false, false}};
    for (const auto& f : faelle) {
        Prj.Opt.BrT = f.BrT;
        EXPECT_EQ(Prj.istTiefBr(false), f.TiefBr) << int(f.BrT);
        EXPECT_EQ(Prj.istTiefBr(true), f.TiefBr) << int(f.BrT);
        EXPECT_EQ(Prj.istVLanz(), f.VLanz) << int(f.BrT);
        EXPECT_EQ(Prj.istSiSchl(), f.SiSchl) << int(f.BrT);
    }
    EXPECT_TRUE(Prj.Opt.istGwA());
    Prj.Opt.PrjArt = 1;
    EXPECT_FALSE(Prj.Opt.istGwA());
}

TEST_F(DnTypes, DataPresentAndGraphicPossible)
{
    // A complete confined deep-well project; each case breaks one thing.
    auto vollstaendig = [] {
        // More is filled in than the confined case needs. ku.k, the well-zone k, the aquiclude and
        // the slot data are there so that a case can switch the aquifer or well type without
        // missing data clouding the result.
        TPrj p;
        p.Init();
        p.Opt.BrT = 1;
        p.GwL.GwT = 2;
        p.GwL.kd.k = 1e-4;
        p.GwL.kd.m = 8;
        p.GwL.ku.m = 3;
        p.GwL.ku.k = 1e-7;
        p.GwL.ku.kWk.k = 2e-4;
        p.GwL.TSt = 12;
        p.BrAnl.dBr = 0.3;
        p.BrAnl.hTa = 10;
        p.SiAnl.BrS = 0.4;
        p.SiAnl.hTa = 9;
        p.BauGr.hAbs = 4;
        return p;
    };
    struct Fall {
        const char* Name;
        // A plain function pointer is enough because the lambdas capture nothing. The three
        // expectations are connected: the graphic needs both data sets, a drawdown that is defined
        // and not zero, and for slots also a known aquiclude.
        void (*Aendere)(TPrj&);
        bool GwLVhd, BrAnlVhd, Grafik;
    } faelle[] = {
        {"complete", [](TPrj&) {}, true, true, true},
        {"other project kind", [](TPrj& p) { p.Opt.PrjArt = 1; }, false, false, false},
        {"kd.k zero", [](TPrj& p) { p.GwL.kd.k = 0; }, false, true, false},
        {"kd.m undefined", [](TPrj& p) { p.GwL.kd.m = U; }, false, true, false},
        {"ku.m zero", [](TPrj& p) { p.GwL.ku.m = 0; }, false, true, false},
        {"free needs only kd.k",
         [](TPrj& p) {
             p.GwL.GwT = 1;
             p.GwL.kd.m = U;
             p.GwL.ku.m = U;
         },
         true, true, true},
        {"semi-confined needs ku.k",
         [](TPrj& p) {
             p.GwL.GwT = 4;
             p.GwL.ku.k = U;
         },
         false, true, false},
        {"semi-confined complete", [](TPrj& p) { p.GwL.GwT = 4; }, true, true, true},
        {"layered ignores thicknesses",
         [](TPrj& p) {
             p.GwL.GwT = 5;
             p.GwL.kd.m = U;
             p.GwL.ku.m = U;
         },
         true, true, true},
        {"layered needs the well-zone k",
         [](TPrj& p) {
             p.GwL.GwT = 5;
             p.GwL.ku.kWk.k = 0;
         },
         false, true, false},
        {"unknown aquifer type", [](TPrj& p) { p.GwL.GwT = 6; }, false, true, false},
        {"well diameter missing", [](TPrj& p) { p.BrAnl.dBr = U; }, true, false, false},
        {"wellpoints", [](TPrj& p) { p.Opt.BrT = 3; }, true, true, true},
        {"single pumping well", [](TPrj& p) { p.Opt.BrT = 7; }, true, false, false},
        {"drawdown zero", [](TPrj& p) { p.BauGr.hAbs = 0; }, true, true, false},
        {"drawdown undefined", [](TPrj& p) { p.BauGr.hAbs = U; }, true, true, false},
        {"slots", [](TPrj& p) { p.Opt.BrT = 4; }, true, true, true},
        {"slots without aquiclude",
         [](TPrj& p) {
             p.Opt.BrT = 4;
             p.GwL.TSt = U;
         },
         true, true, false},
        {"slots without width",
         [](TPrj& p) {
             p.Opt.BrT = 4;
             p.SiAnl.BrS = U;
         },
         true, false, false},
        {"wells do not need the aquiclude", [](TPrj& p) { p.GwL.TSt = U; }, true, true, true},
    };
    for (const auto& f : faelle) {
        // Each case changes its own newly built project, so breaking one value cannot affect the
        // next row.
        TPrj p = vollstaendig();
        f.Aendere(p);
        EXPECT_EQ(p.GwLVhd(), f.GwLVhd) << f.Name;
        EXPECT_EQ(p.BrAnlVhd(), f.BrAnlVhd) << f.Name;
        EXPECT_EQ(p.GrafikMoeglich(), f.Grafik) << f.Name;
    }
}

TEST_F(DnTypes, FilterNNAndPrjInfo)
{
    Prj.GwL.OkG = 100.0;
    Prj.GwL.TSp = 2.5;
    struct Fall {
        // With ground level 100 and rest water level 2.5 below it, the water stands at height
        // 97.5. A filter 4 m below the water is at 97.5 - 4 = 93.5. When heights are switched off
        // the value passes through unchanged.
        bool mitNN;
        double z, Soll;
    } faelle[] = {{false, 4.0, 4.0}, {true, 4.0, 93.5}, {true, 0.0, 97.5}, {true, U, U}, {false, U, U}};
    for (const auto& f : faelle) {
        Prj.Opt.mitNN = f.mitNN;
        EXPECT_NEAR(Prj.FilterNN(f.z), f.Soll, 1e-12) << f.mitNN << " " << f.z;
    }
    // Its own inverse: a height turns back into the depth.
    Prj.Opt.mitNN = true;
    // The conversion subtracts from the constant 97.5, so applying it twice returns the start
    // value: 6.25 becomes 91.25 and then 6.25 again. One function therefore serves display and
    // input.
    EXPECT_NEAR(Prj.FilterNN(Prj.FilterNN(6.25)), 6.25, 1e-12);
    // Without the ground level or the rest water level a depth has no height.
    Prj.GwL.TSp = U;
    EXPECT_EQ(Prj.FilterNN(4.0), U);
    Prj.GwL.TSp = 2.5;
    Prj.GwL.OkG = U;
    EXPECT_EQ(Prj.FilterNN(4.0), U);
    // Without heights the missing ground level does not matter, as the depth is not converted at
    // all.
    Prj.Opt.mitNN = false;
    EXPECT_EQ(Prj.FilterNN(4.0), 4.0);

    // The separating blank appears only when both parts are present, so a single part comes
    // without a leading or trailing blank.
    struct IFall {
        const char *Abt, *PrjNr, *Info;
    } ifaelle[] = {{"Tiefbau", "17-04", "Tiefbau 17-04"},
                   {"Tiefbau", "", "Tiefbau"},
                   {"", "17-04", "17-04"},
                   {"", "", ""}};
    for (const auto& f : ifaelle) {
        Prj.Auftr.Abt = f.Abt;
        Prj.Auftr.PrjNr = f.PrjNr;
        EXPECT_EQ(Prj.getPrjInfo(), f.Info);
    }
}

TEST_F(DnTypes, PumpingOutSurchargeFromSettings)
{
    // NurFrei limits the surcharge to aquifer type 1, and the layered type 5 does not count as
    // free here. NurTB limits it to well types 1 and 2, which leaves out wellpoints. Type 7 gets
    // no surcharge even with both limits off.
    struct Fall {
        bool NurFrei, NurTB;
        std::uint8_t GwT, BrT;
        bool gesetzt;
    } faelle[] = {
        {true, true, 1, 1, true},    {true, true, 1, 2, true},   {true, true, 1, 3, false},
        {true, true, 2, 1, false},   {true, true, 1, 4, false},  {true, false, 1, 4, true},
        {true, false, 2, 1, false},  {true, false, 5, 1, false}, {false, true, 2, 2, true},
        {false, true, 4, 3, false},  {false, false, 2, 3, true}, {false, false, 4, 4, true},
        {false, false, 1, 7, false}, {true, true, 1, 7, false},
    };
    Cfg.Konst.cLeerP = 12.5;
    for (const auto& f : faelle) {
        Cfg.Konst.zuALeP_NurFrei = f.NurFrei;
        Cfg.Konst.zuALeP_NurTB = f.NurTB;
        Prj.Opt.BrT = f.BrT;
        Prj.GwL.GwT = f.GwT;
        // An old value is planted before each call, because a project that does not qualify must
        // lose its surcharge instead of keeping the earlier one.
        Prj.BauGr.zuLeP = 3.0;
        Prj.InitZuschlLeP();
        EXPECT_EQ(Prj.BauGr.zuLeP, f.gesetzt ? 12.5 : U)
            << f.NurFrei << f.NurTB << " GwT " << int(f.GwT) << " BrT " << int(f.BrT);
    }
}

// ---------------------------------------------------------------------------------------------
// Effective thickness and penetration
// ---------------------------------------------------------------------------------------------

TEST(DnTypesAquifer, EffectiveThickness)
{
    // With depths, confined types subtract the cover: 7.5 - 3 = 4.5. A well ending within about a
    // centimetre of the aquiclude gets the full thickness kd.m instead, so 9.995 gives 6 and not
    // 6.995, while 9.98 gives 6.98. With heights the terms turn round, 98 - 92 = 6 for free and 95
    // - 92 = 3 for confined groundwater, and the result at 88.005 is not rounded to the full
    // thickness.
    struct Fall {
        const char* Name;
        std::uint8_t GwT;
        double TSp, TSt, kdm, kum, hTa;
        bool NN;
        double Soll;
    } faelle[] = {
        // depths below the rest water level
        {"free", 1, 2, 10, 6, 3, 7.5, false, 7.5},
        {"layered", 5, 2, 10, 6, 3, 7.5, false, 7.5},
        {"undefined depth", 2, 2, 10, 6, 3, U, false, U},
        {"confined, 0.005 above aquiclude", 2, 2, 10, 6, 3, 9.995, false, 6},
        {"confined, 0.02 above aquiclude", 2, 2, 10, 6, 3, 9.98, false, 6.98},
        {"transition, partial", 3, 2, 10, 6, 3, 7.5, false, 4.5},
        {"semi-confined, partial", 4, 2, 10, 6, 3, 7.5, false, 4.5},
        {"confined, thickness missing", 2, 2, 10, U, 3, 7.5, false, 7.5},
        {"confined, aquiclude unknown", 2, 2, U, 6, 3, 9.995, false, 6.995},
        {"unknown type", 6, 2, 10, 6, 3, 7.5, false, 7.5},
        // levels as heights: TSp rest water level, TSt aquiclude, kd.m top of the aquifer
        {"NN free", 1, 98, 88, U, U, 92, true, 6},
        {"NN free, no rest level", 1, U, 88, U, U, 92, true, U},
        {"NN confined, partial", 2, 98, 88, 95, 98, 92, true, 3},
        {"NN confined, to the aquiclude", 3, 98, 88, 95, 98, 88.005, true, 6.995},
        {"NN confined, aquiclude unknown", 4, 98, U, 95, 98, 92, true, -6},
        {"NN confined, thickness missing", 2, 98, 88, U, 98, 92, true, U},
        {"NN unknown type", 6, 98, 88, 95, 98, 92, true, U},
        {"NN undefined depth", 1, 98, 88, 95, 98, U, true, U},
    };
    for (const auto& f : faelle) {
        TGwL g;
        g.GwT = f.GwT;
        g.TSp = f.TSp;
        g.TSt = f.TSt;
        g.kd.m = f.kdm;
        g.ku.m = f.kum;
        const double ist = g.get_mEff(f.hTa, f.NN);
        // An undefined result must be exactly cUndef, because callers test for that value. Only
        // real thicknesses are compared with a tolerance.
        if (istBad(f.Soll)) {
            EXPECT_EQ(ist, U) << f.Name;
        }
        else {
            EXPECT_NEAR(ist, f.Soll, 1e-9) << f.Name;
        }
        if (!f.NN) {
            // Pins the default of the second argument to depths, which callers with one argument
            // rely on.
            EXPECT_EQ(g.get_mEff(f.hTa), ist) << f.Name;
        }
    }
}

TEST(DnTypesAquifer, KValueChoice)
{
    // The three permeabilities all differ, so it is visible which one was chosen. Only the layered
    // type 5 leaves kd.k: it uses ku.k for the flow and the well-zone value for get_kseb.
    TGwL g;
    g.kd.k = 1e-4;
    g.ku.k = 2e-5;
    g.ku.kWk.k = 3e-4;
    struct Fall {
        std::uint8_t GwT;
        double kd, kseb;
        bool Gesp, EchtGesp, Ungesp;
    } faelle[] = {{1, 1e-4, 1e-4, false, false, true},
                  {2, 1e-4, 1e-4, true, true, false},
                  {3, 1e-4, 1e-4, true, true, false},
                  {4, 1e-4, 1e-4, true, false, false},
                  {5, 2e-5, 3e-4, false, false, true}};
    for (const auto& f : faelle) {
        g.GwT = f.GwT;
        EXPECT_EQ(g.get_kd(), f.kd) << int(f.GwT);
        EXPECT_EQ(g.get_kseb(), f.kseb) << int(f.GwT);
        EXPECT_EQ(g.istGesp(), f.Gesp) << int(f.GwT);
        EXPECT_EQ(g.istEchtGesp(), f.EchtGesp) << int(f.GwT);
        EXPECT_EQ(g.istUngesp(), f.Ungesp) << int(f.GwT);
    }
}

TEST(DnTypesAquifer, FullAndPartialPenetration)
{
    // A depth within about 0.01 of the aquiclude, above or below, counts as full penetration: 9.99
    // and 10.005 do, 9.98 is partial. At 10.02, clearly below the aquiclude, neither applies, so
    // for wells one answer must not be derived by negating the other. An unknown aquiclude with a
    // known depth is partial; an unknown depth is neither.
    struct Fall {
        double TSt, hTa;
        bool Unvollk, Vollk;
    } faelle[] = {
        {10, 9.995, false, true},  {10, 9.99, false, true},   {10, 9.98, true, false},
        {10, 10.005, false, true}, {10, 10.02, false, false}, {U, 5, true, false},
        {10, U, false, false},     {U, U, false, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(istUnvollkTiefe(f.TSt, f.hTa), f.Unvollk) << f.TSt << " " << f.hTa;
        EXPECT_EQ(istVollkTiefe(f.TSt, f.hTa), f.Vollk) << f.TSt << " " << f.hTa;
        TBrAnl b;
        b.hTa = f.hTa;
        EXPECT_EQ(b.istUnvollk(f.TSt), f.Unvollk);
        TSiAnl s;
        s.hTa = f.hTa;
        EXPECT_EQ(s.istVollk(f.TSt), f.Vollk);
        // Unlike wells, a slot whose depths are not both known counts as partially penetrating.
        EXPECT_EQ(s.istUnvollk(f.TSt), !f.Vollk);
    }
    TSiAnl s;
    // Expected to hold only for free groundwater together with partial penetration. The first call
    // has no depth yet, which counts as partial for slots; with a depth of 10, an aquiclude at 10
    // rules it out and one at 12 allows it.
    EXPECT_TRUE(s.mitChapman(1, U));
    EXPECT_FALSE(s.mitChapman(2, U));
    s.hTa = 10;
    EXPECT_FALSE(s.mitChapman(1, 10));
    EXPECT_TRUE(s.mitChapman(1, 12));

    // Inflow from both sides doubles the factor in free groundwater regardless of penetration, but
    // in types 2 and 3 only for a slot that reaches the aquiclude. Semi-confined and layered
    // aquifers stay at 1.0 even then.
    struct ZFall {
        int Zustr;
        std::uint8_t GwT;
        bool Vollk;
        double Fakt;
    } zfaelle[] = {{2, 1, false, 2.0}, {1, 1, false, 1.0}, {2, 2, true, 2.0}, {2, 3, true, 2.0},
                   {2, 2, false, 1.0}, {2, 4, true, 1.0},  {2, 5, true, 1.0}, {0, 1, false, 2.0}};
    for (const auto& f : zfaelle)
        EXPECT_EQ(TSiAnl::GetZuStrFakt(f.Zustr, f.GwT, f.Vollk), f.Fakt) << f.Zustr << int(f.GwT) << f.Vollk;
}

// ---------------------------------------------------------------------------------------------
// Surcharges
// ---------------------------------------------------------------------------------------------

TEST(DnTypesSurcharge, Factors)
{
    // The percentages are multiplied one after the other, not added: 100 x 1.1 x 0.8 gives 88,
    // where adding them would give 90. An undefined surcharge is skipped like a factor of 1,
    // whereas an undefined base value stays undefined.
    EXPECT_NEAR(PlusZuschlaege(100, 10, -20, U, U, U), 88.0, 1e-12);
    EXPECT_NEAR(PlusZuschlaege(100, U, U, U, U, 50), 150.0, 1e-12);
    EXPECT_NEAR(PlusZuschlaege(0.05, 10, 20, 5, -30, 15), 0.05 * 1.1 * 1.2 * 1.05 * 0.7 * 1.15, 1e-15);
    EXPECT_EQ(PlusZuschlaege(U, 10, 10, 10, 10, 10), U);
    EXPECT_EQ(PlusZuschlaege(100, U, U, U, U, U), 100.0);
    // Takes out a surcharge by dividing: 110 / 1.1 and 80 / 0.8 both give 100. Subtracting the
    // percentage from the result would give 99 and 96 instead.
    EXPECT_NEAR(OhneZuschlag(10, 110), 100.0, 1e-12);
    EXPECT_NEAR(OhneZuschlag(-20, 80), 100.0, 1e-12);
    EXPECT_EQ(OhneZuschlag(U, 110), 110.0);
    // An undefined flow has no surcharge to take out: it stays undefined instead of becoming a
    // huge negative number.
    EXPECT_EQ(OhneZuschlag(10, U), U);
    EXPECT_EQ(OhneZuschlag(U, U), U);
}

TEST(DnTypesSurcharge, PitSurcharges)
{
    // PlusZuschlag also changes the record: for types 1 and 3 it erases zuVak before multiplying,
    // so 100 becomes 88 and not 92.4. It leaves zuVak alone when it returns the inflow as it came,
    // that is for slots, single pumping wells, an inflow entered by hand (flag 32) and an
    // undefined one.
    struct Fall {
        const char* Name;
        std::uint8_t BrT;
        std::uint8_t Info;
        double Q;
        double Soll;
        double zuVakDanach;
    } faelle[] = {
        // zuLeP 10, zuUnvk -20, zuVak 5
        {"deep wells erase the vacuum surcharge", 1, 0, 100, 88, U},
        {"vacuum deep wells keep it", 2, 0, 100, 100 * 1.1 * 0.8 * 1.05, 5},
        {"wellpoints erase it", 3, 0, 100, 88, U},
        {"slots: no surcharge", 4, 0, 100, 100, 5},
        {"single pumping well: no surcharge", 7, 0, 100, 100, 5},
        {"inflow entered", 2, 32, 100, 100, 5},
        {"undefined inflow", 1, 0, U, U, 5},
    };
    for (const auto& f : faelle) {
        TBauGr g;
        g.zuLeP = 10;
        g.zuUnvk = -20;
        g.zuVak = 5;
        g.Info = f.Info;
        const double ist = g.PlusZuschlag(f.Q, f.BrT);
        if (istBad(f.Soll)) {
            EXPECT_EQ(ist, U) << f.Name;
        }
        else {
            EXPECT_NEAR(ist, f.Soll, 1e-10) << f.Name;
        }
        EXPECT_EQ(g.zuVak, f.zuVakDanach) << f.Name;
    }

    TBauGr g;
    g.Init();
    EXPECT_FALSE(g.ZuschlagVhd());
    EXPECT_FALSE(g.vakZuVhd(2));
    // A surcharge of zero percent was still entered and counts as present; only undefined means
    // there is none. The vacuum surcharge is further limited to types 2 and 3.
    g.zuVak = 0;
    EXPECT_TRUE(g.ZuschlagVhd());
    EXPECT_TRUE(g.vakZuVhd(2));
    EXPECT_TRUE(g.vakZuVhd(3));
    EXPECT_FALSE(g.vakZuVhd(1));
    EXPECT_FALSE(g.vakZuVhd(4));
    // The pointer to member runs the same check for the other four surcharges. Each gets its own
    // record, so a hit can only come from the one field set, and the negative value shows that
    // reductions count too.
    for (double TBauGr::*zu : {&TBauGr::zuLeP, &TBauGr::zuUnvk, &TBauGr::zuOGew, &TBauGr::zuSpW}) {
        TBauGr h;
        h.*zu = -5;
        EXPECT_TRUE(h.ZuschlagVhd());
    }

    g.Rw = 120;
    g.RwWb = 150;
    // Both radii stay stored side by side and the switch merely selects one, so turning it off
    // brings back the first radius without a new calculation.
    g.mitWeber = false;
    EXPECT_EQ(g.GetRw(), 120);
    g.mitWeber = true;
    EXPECT_EQ(g.GetRw(), 150);
}

// ---------------------------------------------------------------------------------------------
// Radius-of-influence chooser back into the project
// ---------------------------------------------------------------------------------------------

TEST(DnTypesRw, RwRecZuPrj)
{
    // Methods 1 and 2 take over both radii and the Weber switch. Method 3 takes only Rw, and
    // method 4 puts the entered radius 300 into Rw; both turn Weber off and leave RwWb at its old
    // 2. The unknown method 5 changes neither radius, though the entered value is still stored.
    struct Fall {
        std::uint8_t RwArt;
        bool mitWeber;
        double Rw, RwWb, RwEing;
        bool mitWeberDanach;
    } faelle[] = {
        // chooser: Rw 210, RwWb 250, RwEing 300; pit before: Rw 1, RwWb 2, RwEing 3, Weber on
        {1, true, 210, 250, 300, true}, {2, false, 210, 250, 300, false}, {3, true, 210, 2, 300, false},
        {4, true, 300, 2, 300, false},  {5, true, 1, 2, 300, true},
    };
    for (const auto& f : faelle) {
        TRwRec r;
        r.Init();
        r.RwArt = f.RwArt;
        r.mitWeber = f.mitWeber;
        r.Rw = 210;
        r.RwWb = 250;
        r.RwEing = 300;
        // Minimum time and storage coefficient belong to the aquifer record and are passed on for
        // every method, including the unknown one.
        r.tMinRw = 86400;
        r.p = 0.12;
        TBauGr g;
        g.Rw = 1;
        g.RwWb = 2;
        g.RwEing = 3;
        g.mitWeber = true;
        TGwL l;
        RwRecZuPrj(r, g, l);
        EXPECT_EQ(l.tMinRw, 86400) << int(f.RwArt);
        EXPECT_EQ(l.p, 0.12) << int(f.RwArt);
        EXPECT_EQ(g.RwArt, f.RwArt);
        EXPECT_EQ(g.Rw, f.Rw) << int(f.RwArt);
        EXPECT_EQ(g.RwWb, f.RwWb) << int(f.RwArt);
        EXPECT_EQ(g.RwEing, f.RwEing) << int(f.RwArt);
        EXPECT_EQ(g.mitWeber, f.mitWeberDanach) << int(f.RwArt);
    }
}

TEST_F(DnTypes, RwRecFromAndBackIntoProject)
{
    // Types 1 and 3 read factor and depth from the well record, type 4 from the slot record. Type
    // 7 has neither, so the chooser keeps the default factor 3000 and an undefined depth.
    struct Fall {
        std::uint8_t BrT;
        double cRwSi, hTa; // taken from the installation of the type
    } faelle[] = {{1, 3100, 11}, {3, 3100, 11}, {4, 1900, 6}, {7, 3000, U}};
    for (const auto& f : faelle) {
        TPrj p;
        p.Init();
        p.Opt.BrT = f.BrT;
        p.BrAnl.cRwSi = 3100;
        p.BrAnl.hTa = 11;
        p.SiAnl.cRwSi = 1900;
        p.SiAnl.hTa = 6;
        p.GwL.GwT = 2;
        p.GwL.tMinRw = 129600;
        p.GwL.kd.k = 4e-4;
        p.GwL.p = 0.003;
        p.GwL.ku.m = 2.5;
        p.BauGr.RwEing = 400;
        p.BauGr.Rw = 320;
        p.BauGr.RwWb = 350;
        p.BauGr.RwArt = 2;
        p.BauGr.mitWeber = true;
        p.BauGr.hAbs = 4.5;
        p.BauGr.ErsR = 17;
        TRwRec r;
        // Set to false so that the expected true at the end of the list proves that RwRecAusPrj
        // switches it on.
        r.Edit = false;
        RwRecAusPrj(p, r);
        // RwWb is not taken over although the pit holds 350, so the chooser starts without a Weber
        // radius. The record also collects its inputs from several places: kd comes from kd.k and
        // mu from the thickness ku.m.
        PruefeFelder("TRwRec", {{"cRwSi", r.cRwSi, f.cRwSi},
                                {"hTa", r.hTa, f.hTa},
                                {"tMinRw", r.tMinRw, 129600},
                                {"RwEing", r.RwEing, 400},
                                {"Rw", r.Rw, 320},
                                {"RwWb", r.RwWb, U},
                                {"RwArt", double(r.RwArt), 2},
                                {"mitWeber", double(r.mitWeber), 1},
                                {"hAbs", r.hAbs, 4.5},
                                {"ErsR", r.ErsR, 17},
                                {"GwT", double(r.GwT), 2},
                                {"BrT", double(r.BrT), double(f.BrT)},
                                {"kd", r.kd, 4e-4},
                                {"p", r.p, 0.003},
                                {"mu", r.mu, 2.5},
                                {"Edit", double(r.Edit), 1}});

        // The user picks Kussakin's radius with another factor.
        r.cRwSi = 2800;
        r.Rw = 280;
        r.RwWb = 300;
        r.p = 0.004;
        // The factor goes back only into the installation it was read from. For type 7 both
        // records keep their values, 3100 and 1900, while the radii and the storage coefficient
        // are still stored and the project is marked as changed.
        RwRecInPrj(r, p);
        EXPECT_TRUE(p.Changed);
        EXPECT_EQ(p.BauGr.Rw, 280);
        EXPECT_EQ(p.BauGr.RwWb, 300);
        EXPECT_EQ(p.GwL.p, 0.004);
        EXPECT_EQ(p.BrAnl.cRwSi, f.BrT == 1 || f.BrT == 3 ? 2800 : 3100) << int(f.BrT);
        EXPECT_EQ(p.SiAnl.cRwSi, f.BrT == 4 ? 2800 : 1900) << int(f.BrT);
    }
}

// ---------------------------------------------------------------------------------------------
// Working folder of the open dialog
// ---------------------------------------------------------------------------------------------

class DnTypesWorkDir : public DnTypes {
  protected:
    std::string FTmp;
    void SetUp() override
    {
        // Overriding SetUp replaces that of the base class, so it has to be called by hand, and
        // first, to begin from default settings.
        DnTypes::SetUp();
        FTmp = ::testing::TempDir() + "dnTypesWorkDir";
        std::filesystem::create_directories(FTmp + "/Projekte");
        std::filesystem::create_directories(FTmp + "/Dokumente");
        // Replaces the documents folder of the user by one inside the test folder, so the result
        // does not depend on the machine. The lambda holds a pointer to this fixture and must be
        // removed before the fixture is destroyed.
        SetEigeneDateienDirFunc([this] { return FTmp + "/Dokumente/"; });
    }
    void TearDown() override
    {
        // Runs before anything else is taken down, since the installed function still refers to
        // FTmp. The base class comes last and also undoes the folder settings made by the test.
        SetEigeneDateienDirFunc(nullptr);
        std::filesystem::remove_all(FTmp);
        DnTypes::TearDown();
    }
};

TEST_F(DnTypesWorkDir, GetWorkDir)
{
    const std::string projekte = FTmp + "/Projekte";
    const std::string dokumente = FTmp + "/Dokumente/";
    // A given file decides first, unless the project folder is explicitly asked for. If the chosen
    // folder is missing, the result is the documents folder; a file in a missing folder does not
    // fall back to the project folder, even though that exists. Folders are returned as they were
    // given, hence the trailing slash on only one of them.
    struct Fall {
        const char* Name;
        bool usePrjDir;
        std::string PrjDir, FN, Soll;
    } faelle[] = {
        {"no file: project folder", false, projekte, "", projekte},
        {"file's folder wins", false, projekte, dokumente + "a.dnp", dokumente},
        {"project folder asked for", true, projekte, dokumente + "a.dnp", projekte},
        {"missing project folder", false, FTmp + "/fehlt", "", dokumente},
        {"empty project folder", true, "", "", dokumente},
        {"file in a missing folder", false, projekte, FTmp + "/fehlt/a.dnp", dokumente},
    };
    for (const auto& f : faelle) {
        Cfg.Opt.usePrjDir = f.usePrjDir;
        Cfg.Opt.PrjDir = f.PrjDir;
        EXPECT_EQ(Cfg.GetWorkDir(f.FN), f.Soll) << f.Name;
    }
    // With no project folder and no source for the documents folder nothing is left to offer, so
    // callers must be ready for an empty string.
    SetEigeneDateienDirFunc(nullptr);
    Cfg.Opt.PrjDir = FTmp + "/fehlt";
    EXPECT_EQ(Cfg.GetWorkDir(""), "");
}

} // namespace
