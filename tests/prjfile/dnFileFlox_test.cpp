// Project file of the sibling program Flox: the written bytes against hand-made files, round trips,
// the reading rules of the exchange format, and damaged files that must leave the project alone.
#include "dnFileFlox.h"
#include "dnFileDnv.h"
#include "tsGolden.h"
#include "tsGlobale.h"

#include "cmMathe.h"
#include "cmString.h"
#include "cmVCLBase.h"
#include "../lib/cmTestHilfe.h"
#include "dnFile0.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "plPrompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Only the reading tests open the hand-made files through this path. EXPECT_GOLDEN gets the same
// files by names that already start with "flx/", so moving or renaming one means changing both
// kinds of call.
fs::path Golden(const std::string& name)
{
    return fs::path(DRN_TEST_DATA) / "flx" / name;
}

// The sub-records one by one (so that a failure names the part) and then the whole project.
void ExpectGleich(const TPrj& a, const TPrj& b)
{
    // EXPECT rather than ASSERT, so one call reports every part that differs. The two lists are
    // compared with EXPECT_EQ, which prints their contents. The last comparison takes the whole
    // record and catches a difference in a member that none of the lines before it covers.
    EXPECT_FALSE(MemUngleich(a.Opt, b.Opt)) << "Opt";
    EXPECT_FALSE(MemUngleich(a.Auftr, b.Auftr)) << "Auftr";
    EXPECT_FALSE(MemUngleich(a.GwL, b.GwL)) << "GwL";
    EXPECT_FALSE(MemUngleich(a.BrAnl, b.BrAnl)) << "BrAnl";
    EXPECT_FALSE(MemUngleich(a.SiAnl, b.SiAnl)) << "SiAnl";
    EXPECT_FALSE(MemUngleich(a.BauGr, b.BauGr)) << "BauGr";
    EXPECT_EQ(a.VBem, b.VBem);
    EXPECT_EQ(a.Notizen, b.Notizen);
    EXPECT_FALSE(MemUngleich(a, b));
}

// Fixture that gives each test reset globals, a comma as decimal separator, a scripted prompt
// whose messages collect in FPrompt.Shown, and a folder of its own. The static builders return
// projects by value, so a test can change its copy freely. They start from the current settings,
// so a test that needs other settings changes Cfg before it calls them.
class FloxDatei : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Comes first because everything below builds on it: the separator is set on top of the
        // reset state, and the builders start from the settings.
        ResetAlleGlobale();
        SetDecimalSeparator(',');
        FGuard = std::make_unique<TPromptGuard>(FPrompt);
        // mkdtemp overwrites the six X in place and creates the folder, so it needs a writable
        // buffer. The string is therefore a local variable and not a temporary. The unique name
        // keeps test processes that run side by side out of each other's files.
        std::string tmpl = (fs::temp_directory_path() / "dnFileFlox_XXXXXX").string();
        FDir = ::mkdtemp(tmpl.data());
    }
    void TearDown() override
    {
        // The folder goes with all files in it, so the tests need not remove what they write. The
        // prompt guard is released before the globals are reset.
        fs::remove_all(FDir);
        FGuard.reset();
        ResetAlleGlobale();
    }

    std::string Pfad(const std::string& name) const { return (FDir / name).string(); }

    // A fresh project from the settings.
    static TPrj Neu()
    {
        TPrj P;
        P.Init();
        return P;
    }

    // Vacuum deep wells in a confined aquifer with every key of the well code filled in.
    static TPrj Vakuumtiefbrunnen()
    {
        // The writing test compares this project byte for byte with vakuumtiefbrunnen.flx, and the
        // reading test expects many of the same numbers back. Changing a value here means changing
        // the hand-made file and those expectations as well.
        TPrj P = Neu();
        P.Opt.BrT = 2;
        P.Opt.mitEE = true;
        P.Auftr.Erstellt = "04.03.24";
        P.Auftr.Editiert = "11.03.24";
        P.Auftr.BauVorh = {"Baugrube Müllerstraße", "Los 2"};
        TGwL& G = P.GwL;
        G.GwT = 2;
        G.OkG = 34.5;
        G.TSp = 2.5;
        G.TSt = 14;
        G.kd.k = 2e-4;
        G.ku.k = 1e-6;
        G.kd.m = 10;
        G.ku.m = 3;
        // Agrees with what the reader works out by itself: hTa 10 less the upper layer's 3 gives
        // 7. The reader does not take this number from the file.
        G.mEff = 7;
        G.p = 0.00255;
        G.tMinRw = 129600;
        TBrAnl& A = P.BrAnl;
        A.Init(2);
        A.setUnvkArt(TBrAnl::infoUnvkForchheimer);
        A.setInfo(TBrAnl::infoBrAbst);
        A.dBr = 0.6;
        // Differs from dBr, which makes a loss visible: after reading the hand-made file dBrWi is
        // 0.6, the full well diameter, and not 0.45.
        A.dBrWi = 0.45;
        A.hTa = 10;
        A.BrZ = 8;
        A.BrAbst = 12.5;
        A.FilLen = 1; // vacuum deep wells do not hand over a filter length
        A.qErf = 0.00625;
        A.qVhd = 0.008;
        A.seb = 0.4;
        A.hStrErf = 2.5;
        A.hStrVhd = 4;
        A.hStrRes = 1.5;
        A.pu = 0.5;
        A.QLuft = 120;
        TBauGr& B = P.BauGr;
        B.mitWeber = false;
        B.mitWeyrauch = true;
        B.RandBed = RB_R_0;
        B.RwArt = 1;
        B.Rw = 250.5;
        B.tQGes = 30;
        B.tRwT = 10;
        B.RwTsR = 180;
        B.sRest = 1;
        B.RwTqR = 220.25;
        B.qRest = 35;
        B.RwTMitQ = true;
        B.GrB = 20;
        B.GrL = 40;
        B.ErsR = 17.5;
        B.ErsRArt = 2;
        B.hAbs = 6.5;
        B.Q = 0.05;
        B.QPlus = 0.0605;
        // Three flags are set here, but only the two surcharge flags come back from a file. The
        // flag for an entered Q and the value Q itself are lost in reading.
        B.Info = TBauGr::infoQEing | TBauGr::infoZuOGew | TBauGr::infoZuSpW;
        B.zuLeP = 10;
        B.zuUnvk = 12.5;
        B.zuSpW = -10;
        B.tSpW = 12;
        B.zuOGew = 20;
        B.dGrGew = 50;
        B.cGrGew = 2;
        B.zuVak = 15;
        B.zuVakArt = 1;
        B.xAbsMitQ = true;
        B.xEntf = 100;
        B.xAbs = 0.75;
        B.VorlZeit = 3.5;
        B.VrlZMitQ = true;
        // The notes hold the awkward cases: an empty line in the middle, umlauts and a dash beyond
        // ASCII, and a line with its own equals sign. The last one comes back whole only if the
        // reader splits the line at the first equals sign and leaves the second in the value.
        P.Notizen = {"Erste Notiz", "", "Grundwasser 3 m über Sohle – prüfen", "Länge=5 m"};
        return P;
    }

    // Infiltration slots in a free aquifer; no ground level, no rest water level.
    static TPrj Sickerschlitze()
    {
        TPrj P = Neu();
        P.Opt.BrT = 4;
        P.Opt.mitEE = false;
        P.Auftr.Erstellt = "01.12.23";
        P.Auftr.Editiert.clear();
        TGwL& G = P.GwL;
        G.GwT = 1;
        // Both heights are missing here. The writer puts the settings' default depth into TSp, so
        // this project is no longer the same after it has been written.
        G.OkG = cUndef;
        G.TSp = cUndef;
        G.TSt = 8;
        G.kd.k = 1e-4;
        G.mEff = 5.5;
        G.p = 0.2;
        G.tMinRw = 2592000;
        TSiAnl& S = P.SiAnl;
        S.hTa = 4.5;
        S.RandAbst = 1;
        S.SiLen = 25;
        S.SiZ = 3;
        S.Zustr = 2;
        S.SiAbst = 7.5;
        S.BrS = 0.35;
        S.SiStr = 2.25;
        S.setInfo(TSiAnl::infoSiStr);
        S.TKorr = false;
        S.t0 = 3.5;
        S.C1 = 0.1;
        S.lB = 1.25;
        S.QProM = 0.002;
        S.Q = 0.0012;
        TBauGr& B = P.BauGr;
        B.RwArt = 4;
        B.Rw = 300;
        B.GrB = 10;
        B.hAbs = 3;
        B.zuLeP = 10;
        B.zuSpW = 5; // the pit's surcharges other than these go to Flox only for wells
        B.xAbsMitQ = false;
        return P;
    }

    // A project that writing and reading give back unchanged: only the values that both sides of
    // the exchange share, and the values the reader derives from them.
    static TPrj Fixpunkt(std::uint8_t BrT, std::uint8_t GwT)
    {
        // Each value below must either travel through the file or equal what the reader puts in
        // its place. A field added to the project needs the same care here, or the round trip
        // reports it as different.
        TPrj P = Neu();
        P.Opt.BrT = BrT;
        P.Opt.mitNN = false;
        P.Opt.qStd = false;
        P.Opt.mitEE = true;
        P.Auftr.Erstellt = "02.01.24";
        // The reader does not find the changed date under the key the writer uses and sets today's
        // date, so only today's date survives the round trip.
        P.Auftr.Editiert = HeuteStr();
        TGwL& G = P.GwL;
        G.GwT = GwT;
        G.TSp = 3.25;
        // The reader ignores a stored ground level and sets it to the rest water level's depth, so
        // the two must be equal here.
        G.OkG = 3.25;
        G.TSt = 15;
        G.kd.k = 3e-4;
        G.ku.k = 2e-6;
        G.kd.m = 11;
        G.ku.m = 2.5;
        G.p = 0.15;
        // These are the values the reader falls back to: 2592000 for aquifer type 1 and 129600 for
        // the other types used here. The writer's key for this time is not one the reader looks
        // for, so a different number would be lost.
        G.tMinRw = GwT == 1 ? 2592000 : 129600;
        TBrAnl& A = P.BrAnl;
        TSiAnl& S = P.SiAnl;
        TBauGr& B = P.BauGr;
        if (BrT == 4) {
            S.hTa = 6;
            S.RandAbst = 1.5;
            S.SiLen = 20;
            S.SiZ = 4;
            S.Zustr = 2;
            // The file has one key for the inflow, and the reader sets Zustr and FaktZustr from
            // it. They have to hold the same number.
            S.FaktZustr = 2;
            S.SiAbst = 6.5;
            S.BrS = 0.4;
            S.setInfo(TSiAnl::infoSiStr);
            S.TKorr = true;
            // The reader copies the installation depth and cRwSi into the well record even for
            // slots and sets its type to 4. Without these three lines the well part would differ
            // after reading.
            A.BrT = 4;
            A.hTa = S.hTa;
            A.cRwSi = S.cRwSi;
            B.RwArt = 3;
            B.Rw = 95;
            B.GrB = 12;
            B.GrL = 18;
            B.hAbs = 4;
            B.zuLeP = 10;
            B.zuUnvk = 6; // cGrGew keeps the new project's value: slots write none
            B.xAbsMitQ = true;
            B.xEntf = 50;
        }
        else {
            A.Init(BrT);
            A.cRwSi = 2500;
            A.dBr = 0.5;
            // The file carries only the radius, here 0.25. The reader stores it as dFil and its
            // double, 0.5, as dBr and dBrWi, so the three values must keep this ratio.
            A.dFil = 0.25;
            A.dBrWi = 0.5;
            A.hTa = 12;
            A.BrZ = 6;
            A.dBrGr = 1.5;
            // The reader does not keep every entry: in the reading rules below, art 2 falls back
            // to 0 once hTa reaches T. With hTa 12 and TSt 15 this project stays clear of that
            // limit.
            A.setUnvkArt(TBrAnl::infoUnvkBreitenoeder);
            // The vacuum is written only for vacuum wells. A value set for type 1 would not reach
            // the file and could not come back.
            if (BrT == 2) A.pu = 0.6;
            S.hTa = A.hTa;
            S.Zustr = 1;
            S.FaktZustr = 1;
            B.RwArt = 2;
            B.Rw = 140;
            B.mitWeber = true;
            B.mitWeyrauch = false;
            B.RandBed = RB_R_0;
            B.GrB = 15;
            B.GrL = 30;
            B.ErsR = 13.8;
            B.ErsRArt = 1;
            B.hAbs = 5.5;
            B.zuLeP = 10;
            B.zuUnvk = 8;
            B.zuSpW = -5;
            B.tSpW = 9;
            B.zuOGew = 12;
            B.dGrGew = 40;
            B.cGrGew = 2.5;
            // The flag for an entered Q is left out because the reader never sets it.
            B.Info = TBauGr::infoZuSpW | TBauGr::infoZuOGew;
            B.zuVak = 10;
            B.zuVakArt = 3;
            B.sRest = 1.5;
            B.qRest = 30;
            B.xAbsMitQ = false;
            B.xEntf = 75;
            B.VrlZMitQ = false;
        }
        // The reader derives mEff from the aquifer and the installation depth and ignores the key,
        // so it is computed the same way here. The line has to stay behind the branches above,
        // since it needs the final depth of the slots or wells.
        G.mEff = G.get_mEff(BrT == 4 ? S.hTa : A.hTa);
        // The file knows only hAbs. The reader copies it to tSohle and sets cSohle to 0.
        B.tSohle = B.hAbs;
        B.cSohle = 0;
        P.Notizen = {"Zeile eins", "", "Wasserhaltung: Pumpe 2 – Reserve", "ä=ö"};
        return P;
    }

    // Writes P to the file and checks that the separator is back to " = " afterwards.
    bool Schreibe(const std::string& fn, TPrj& P)
    {
        // P is not const because the writer may fill in a missing rest water level. KeyValueSep is
        // global, so a separator left changed by this writer would reach whatever writes keys and
        // values next. The check runs after failed writes too, since the result is only returned
        // and not asserted here.
        const bool ok = SchreibeFloxDatei(fn, P);
        EXPECT_EQ(KeyValueSep, " = ");
        return ok;
    }

    // A Flox file of the given lines behind the header and the version.
    std::string Datei(const std::string& zeilen, const std::string& version = "3.6")
    {
        // Each call writes the same file t.flx, so the result has to be read before the next call.
        // Tests of a broken header or a missing version write their bytes themselves, because this
        // helper puts both in front.
        const std::string fn = Pfad("t.flx");
        WriteBytes(fn, "[Projekt]\r\nVersion=" + version + "\r\n" + zeilen);
        return fn;
    }

    // FPrompt is declared before FGuard, so it is destroyed after it. The guard works on this
    // prompt and must not outlive it.
    TScriptedPrompt FPrompt;
    std::unique_ptr<TPromptGuard> FGuard;
    fs::path FDir;
};

// ---------------------------------------------------------------------------------------------
// Written bytes
// ---------------------------------------------------------------------------------------------

TEST_F(FloxDatei, VakuumtiefbrunnenGibtDieHandgeschriebeneDatei)
{
    TPrj P = Vakuumtiefbrunnen();
    // A copy from before the write. Comparing against it shows that the writer changes nothing in
    // a project that has no gaps to fill.
    const TPrj vorher = P;
    ASSERT_TRUE(Schreibe(Pfad("v.flx"), P));
    EXPECT_GOLDEN(ReadBytes(Pfad("v.flx")), "flx/vakuumtiefbrunnen.flx");
    EXPECT_FALSE(MemUngleich(P, vorher)); // a project with a rest water level stays as it was
    EXPECT_TRUE(FPrompt.Shown.empty());
}

TEST_F(FloxDatei, SickerschlitzeGibtDieHandgeschriebeneDateiUndBehaeltDenVorgabeWasserspiegel)
{
    TPrj P = Sickerschlitze();
    ASSERT_TRUE(Schreibe(Pfad("s.flx"), P));
    EXPECT_GOLDEN(ReadBytes(Pfad("s.flx")), "flx/sickerschlitze.flx");
    // The settings' default depth was written and stays in the project.
    EXPECT_EQ(P.GwL.TSp, 1.0);
}

TEST_F(FloxDatei, SchreibregelnJeFall)
{
    // One case is the base project, a change to it and the expected result. setze may also change
    // Cfg or DpLst, since the loop resets both before the next case. danach is optional and checks
    // the project itself after writing, for the cases where the writer changes it.
    struct Fall {
        const char* name;
        std::function<void(TPrj&)> setze;
        std::vector<std::string> zeilen; // whole lines that must be in the file
        std::vector<std::string> fehlt;  // keys that must not be in it
        std::function<void(const TPrj&)> danach = nullptr;
    };
    // Base of all cases: a deep well with a circle radius of 11 and no pit rectangle. GrB and GrL
    // are cleared explicitly so that the kind of well spacing depends only on what a case adds.
    auto tiefbrunnen = [] {
        TPrj P = Neu();
        P.Opt.BrT = 1;
        P.GwL.GwT = 1;
        P.GwL.TSp = 2;
        P.BrAnl.dBr = 0.4;
        P.BrAnl.hTa = 9;
        P.BauGr.GrB = cUndef;
        P.BauGr.GrL = cUndef;
        P.BauGr.ErsR = 11;
        P.BauGr.ErsRArt = 1;
        P.BauGr.RwArt = 1;
        P.BauGr.Rw = 80;
        return P;
    };
    const std::vector<Fall> faelle = {
        {"Spülfilter schreiben den Code der Tiefbrunnen und ihre Filterlänge",
         [](TPrj& P) {
             // Type 3 is written as 1, so the file no longer shows what the project was. The
             // filter length goes along because the file treats the project as deep wells.
             P.Opt.BrT = 3;
             P.BrAnl.BrT = 3;
             P.BrAnl.FilLen = 1.5;
         },
         {"BrT=1", "FilLen=1,5"},
         {"pv", "QLuft", "rVTiefBr"}},
        {"Vakuumtiefbrunnen schreiben Vakuum, Luft und wirksamen Durchmesser",
         [](TPrj& P) {
             // FilLen is filled although it must not appear. With an empty value its absence would
             // prove nothing about the writer's choice.
             P.Opt.BrT = 2;
             P.BrAnl.BrT = 2;
             P.BrAnl.FilLen = 1.5;
             P.BrAnl.pu = 0.5;
             P.BrAnl.QLuft = 100;
             P.BrAnl.dBrWi = 0.25;
         },
         {"BrT=2", "pv=0,5", "QLuft=100", "rVTiefBr=0,25"},
         {"FilLen"}},
        {"Förderbrunnen: Ersatzradius ist der Brunnenradius, Fördermenge für die Reichweite",
         [](TPrj& P) {
             // For type 7 the radius comes from the well and not from the pit: dBr 0.5 halved
             // gives 0.25, although the base project has ErsR 11. The discharge for the range is
             // the well's qErf, 0.02. The pit's Q of 0.3 is set to show that it stays out.
             P.Opt.BrT = 7;
             P.BrAnl.BrT = 7;
             P.BrAnl.dBr = 0.5;
             P.BrAnl.qErf = 0.02;
             P.BauGr.Q = 0.3;
         },
         {"BrT=1", "ErsR=0,25", "QRwT=0,02", "QRwTArt=3"},
         {"Q", "QPlus", "qEing", "QDavid"}},
        {"Förderbrunnen ohne Durchmesser: kein Ersatzradius",
         [](TPrj& P) {
             // The base radius of 11 is still in the project, yet it must not step in for the
             // missing well diameter. QRwT is absent as well because this case sets no qErf.
             P.Opt.BrT = 7;
             P.BrAnl.dBr = cUndef;
         },
         {"BrT=1", "QRwTArt=3"},
         {"ErsR", "rBr", "QRwT"}},
        {"Ohne Ersatzradius gilt der Bemessungswert der Grafik",
         [](TPrj& P) {
             // The radius of the plan view takes the place of the missing one in the file, but it
             // does not count for the spacing: BrAbstArt is 0 here, while the base project with
             // its own radius gives 1.
             P.BauGr.ErsR = cUndef;
             DpLst->AReBem = 21.5;
         },
         {"ErsR=21,5", "ErsRArt=1", "BrAbstArt=0"},
         {"ErsREing"}},
        {"Ein noch nicht bemessener Ersatzradius der Grafik (0) wird nicht geschrieben",
         [](TPrj& P) {
             P.BauGr.ErsR = cUndef;
             DpLst->AReBem = 0;
         },
         {"ErsRArt=1"},
         {"ErsR"}},
        {"Eingegebener Ersatzradius",
         [](TPrj& P) {
             // Art 3 marks an entered radius. The 9 then appears under both ErsR and ErsREing, and
             // the reader prefers ErsREing when the two differ.
             P.BauGr.ErsRArt = 3;
             P.BauGr.ErsR = 9;
         },
         {"ErsR=9", "ErsREing=9", "ErsRArt=3", "BrAbstArt=1"},
         {}},
        {"Ersatzradius nach Art 4 geht als Art 1", [](TPrj& P) { P.BauGr.ErsRArt = 4; }, {"ErsRArt=1"}, {}},
        {"Eta-Methode", [](TPrj& P) { P.BauGr.ErsRArt = 2; }, {"ErsRArt=2"}, {"ErsREing"}},
        {"Schichtenweise Zuströmung geht als freies Grundwasser",
         [](TPrj& P) { P.GwL.GwT = 5; },
         {"GwT=1"},
         {}},
        {"Reichweite nach Kussakin",
         [](TPrj& P) { P.BauGr.RwArt = 2; },
         {"RwKus=80", "RwArt=2"},
         {"RwSi", "RwMin", "RwKon"}},
        {"Minimalreichweite", [](TPrj& P) { P.BauGr.RwArt = 3; }, {"RwMin=80", "RwArt=3"}, {"RwSi", "RwKus"}},
        {"Reichweitenart ohne Wert",
         [](TPrj& P) { P.BauGr.RwArt = 0; },
         {"RwArt=0"},
         {"RwSi", "RwKus", "RwMin", "RwKon"}},
        {"Eingegebener Brunnenabstand",
         [](TPrj& P) {
             // An entered spacing wins over the pit rectangle: the same GrB and GrL without the
             // flag give 2 in the next case. The order is 3 for entered, 2 for the rectangle, 1
             // for a circle radius in the project and 0 for none of them.
             P.BrAnl.setInfo(TBrAnl::infoBrAbst);
             P.BauGr.GrB = 10;
             P.BauGr.GrL = 20;
         },
         {"BrAbstArt=3"},
         {}},
        {"Brunnenabstand um das Baugrubenrechteck",
         [](TPrj& P) {
             P.BauGr.GrB = 10;
             P.BauGr.GrL = 20;
         },
         {"BrAbstArt=2", "GrB=10", "GrL=20"},
         {}},
        {"Brunnenabstand auf dem Ersatzkreis", [](TPrj&) {}, {"BrAbstArt=1", "ErsR=11"}, {"GrB", "GrL"}},
        {"Drei Notizzeilen",
         [](TPrj& P) {
             // The count stands under its own key and the lines are numbered from 0, so three
             // notes end at N2.
             P.Notizen = {"a", "b", "c"};
         },
         {"Notizen=3", "N0=a", "N1=b", "N2=c"},
         {"N3"}},
        {"Unbekannter Anlagentyp: weder Brunnen- noch Schlitzblock",
         [](TPrj& P) { P.Opt.BrT = 5; },
         {"BrT=8", "Notizen=0", "RwSi=80"},
         {"mitWeber", "Bezugspunkt", "ErsR", "hTa", "rBr", "SiParallel", "cRwSi", "QRwTArt", "Q"}},
        {"Ohne Ruhewasserspiegel gilt die Vorgabe und bleibt im Projekt",
         [](TPrj& P) {
             // This changes the settings after the project was built, so 1.75 can only come from
             // the writer looking at Cfg while it writes.
             P.GwL.TSp = cUndef;
             Cfg.Konst.cTSp = 1.75;
         },
         {"RwSp=1,75"},
         {},
         [](const TPrj& P) { EXPECT_EQ(P.GwL.TSp, 1.75); }},
        {"Ohne Ruhewasserspiegel und ohne Vorgabe fehlt der Schlüssel",
         [](TPrj& P) {
             P.GwL.TSp = cUndef;
             Cfg.Konst.cTSp = cUndef;
         },
         {"BrT=1"},
         {"RwSp"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Settings and plan view are reset before the project is built, because it starts from the
        // settings and some cases leave changed values in Cfg and DpLst.
        ResetCfgGlobals();
        ResetGrafikListen();
        TPrj P = tiefbrunnen();
        f.setze(P);
        ASSERT_TRUE(Schreibe(Pfad("w.flx"), P));
        TLineList L;
        L.LoadFromFile(Pfad("w.flx"));
        EXPECT_EQ(L[0], "[Projekt]");
        for (const std::string& z : f.zeilen)
            EXPECT_GE(L.IndexOf(z), 0) << z;
        // A search by key and not by text: "Q" must be missing in cases that do contain "QRwT",
        // and "ErsR" in cases that contain "ErsRArt".
        for (const std::string& k : f.fehlt)
            EXPECT_LT(L.FindKey(k, false), 0) << k;
        if (f.danach) f.danach(P);
    }
}

TEST_F(FloxDatei, FehlgeschlagenesSchreibenMeldetUndStelltDenTrennerZurueck)
{
    TPrj P = Vakuumtiefbrunnen();
    // The parent folder does not exist, so the write has to fail. Schreibe still checks that the
    // separator was put back on this path.
    EXPECT_FALSE(Schreibe((FDir / "fehlt" / "x.flx").string(), P));
    ASSERT_EQ(FPrompt.Shown.size(), 1u);
    EXPECT_EQ(FPrompt.Shown[0], "Error: Konnte Datei " + (FDir / "fehlt" / "x.flx").string() +
                                    " nicht speichern!\nDer Ordner existiert nicht.");
    // The writer must report the missing folder and not create it.
    EXPECT_FALSE(fs::exists(FDir / "fehlt"));
}

// ---------------------------------------------------------------------------------------------
// Round trips
// ---------------------------------------------------------------------------------------------

TEST_F(FloxDatei, RundreiseGibtFelderUndBytesZurueck)
{
    // Together the six cases cover deep wells, vacuum wells and slots on aquifer types 1 to 4,
    // each kind of installation with both decimal separators.
    struct Fall {
        std::uint8_t BrT, GwT;
        char sep;
    };
    for (const Fall f : {Fall{1, 1, ','}, Fall{2, 2, ','}, Fall{1, 4, '.'}, Fall{2, 3, '.'}, Fall{4, 1, ','},
                         Fall{4, 3, '.'}}) {
        SCOPED_TRACE("BrT " + std::to_string(f.BrT) + " GwT " + std::to_string(f.GwT) + " sep " + f.sep);
        SetDecimalSeparator(f.sep);
        const TPrj P0 = Fixpunkt(f.BrT, f.GwT);
        // Writing works on a copy, so P0 stays the untouched reference even if the writer fills
        // something in.
        TPrj W = P0;
        ASSERT_TRUE(Schreibe(Pfad("1.flx"), W));
        TPrj P1 = Vakuumtiefbrunnen(); // whatever was open before
        ASSERT_TRUE(LeseFloxDatei(Pfad("1.flx"), P1));
        // P1 held other values before reading. A field that the reader neither reads nor resets
        // keeps its old value and shows up here.
        ExpectGleich(P1, P0);
        ASSERT_TRUE(Schreibe(Pfad("2.flx"), P1));
        EXPECT_EQ(ReadBytes(Pfad("2.flx")), ReadBytes(Pfad("1.flx")));
    }
}

TEST_F(FloxDatei, NachEinerRundreiseBleibenDieHandgeschriebenenDateienStabil)
{
    // What the format does not carry back is lost in the first pass; from then on file and
    // project stay the same.
    for (const char* name : {"vakuumtiefbrunnen.flx", "sickerschlitze.flx"}) {
        SCOPED_TRACE(name);
        TPrj P1 = Neu();
        ASSERT_TRUE(LeseFloxDatei(Golden(name).string(), P1));
        ASSERT_TRUE(Schreibe(Pfad("2.flx"), P1));
        TPrj P2 = Neu();
        ASSERT_TRUE(LeseFloxDatei(Pfad("2.flx"), P2));
        ASSERT_TRUE(Schreibe(Pfad("3.flx"), P2));
        EXPECT_EQ(ReadBytes(Pfad("3.flx")), ReadBytes(Pfad("2.flx")));
        ExpectGleich(P2, P1);
    }
}

TEST_F(FloxDatei, DateiOhneRuhewasserspiegelBleibtAbDemErstenSpeichernGleich)
{
    // The writer fills a missing rest water level with the settings' default depth, and the
    // reader puts the ground level at it: a file without "RwSp" read as written gained "OkG" at
    // the second save. The reader now takes the default depth itself.
    struct Fall {
        const char* name;
        const char* zeilen;
        std::function<void()> vorher;
        double tsp; // TSp and OkG after the first read
    };
    // The last column follows a simple order: a depth in the file wins, as 2.5 does over a default
    // of 3.5; otherwise the default in the settings counts; without either, both heights stay
    // cUndef. An empty RwSp is treated like a missing one.
    const std::vector<Fall> faelle = {
        {"no key, heights as NN without a default ground level", "GwT=1\r\nBrT=4\r\n", [] {}, 1.0},
        {"empty value", "GwT=1\r\nRwSp=\r\n", [] {}, 1.0},
        {"other default depth", "GwT=2\r\nBrT=1\r\n", [] { Cfg.Konst.cTSp = 3.5; }, 3.5},
        {"depths as settings", "GwT=1\r\n", [] { Cfg.Prj.mitNN = false; }, 1.0},
        {"no default depth either", "GwT=1\r\n", [] { Cfg.Konst.cTSp = cUndef; }, cUndef},
        {"a rest water level is kept", "RwSp=2,5\r\n", [] { Cfg.Konst.cTSp = 3.5; }, 2.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ResetCfgGlobals();
        // The change to the settings must come after their reset and before the project is built
        // and the file is read, or the case would run with the normal default depth.
        f.vorher();
        TPrj P1 = Neu();
        ASSERT_TRUE(LeseFloxDatei(Datei(f.zeilen), P1));
        EXPECT_EQ(P1.GwL.TSp, f.tsp);
        EXPECT_EQ(P1.GwL.OkG, f.tsp);
        ASSERT_TRUE(Schreibe(Pfad("1.flx"), P1));
        TPrj P2 = Neu();
        ASSERT_TRUE(LeseFloxDatei(Pfad("1.flx"), P2));
        ASSERT_TRUE(Schreibe(Pfad("2.flx"), P2));
        // The first file may differ from the hand-written lines, since saving adds keys. From then
        // on, reading and writing must not add or change a byte.
        EXPECT_EQ(ReadBytes(Pfad("2.flx")), ReadBytes(Pfad("1.flx")));
        EXPECT_FALSE(MemUngleich(P2.GwL, P1.GwL));
    }
}

TEST_F(FloxDatei, HandgeschriebeneVakuumdateiLiestSichMitDenAsymmetrienDesFormats)
{
    TPrj P = Neu();
    ASSERT_TRUE(LeseFloxDatei(Golden("vakuumtiefbrunnen.flx").string(), P));
    EXPECT_EQ(P.Opt.BrT, 2);
    EXPECT_EQ(P.BrAnl.BrT, 2);
    EXPECT_EQ(P.Auftr.Erstellt, "04.03.24");
    EXPECT_EQ(P.Auftr.Editiert, HeuteStr()); // "Geaendert" written, "Geandert" read
    EXPECT_EQ(P.Auftr.BauVorh[0], "");       // "Info" is not read
    EXPECT_EQ(P.GwL.TSp, 2.5);
    EXPECT_EQ(P.GwL.OkG, 2.5);                         // ground level at the rest water level's depth
    EXPECT_FALSE(P.BrAnl.getInfo(TBrAnl::infoBrAbst)); // written 3, read as entered only for 32
    EXPECT_EQ(P.BrAnl.getUnvkArt(), 2);
    // Compared with a small tolerance because the diameter is not stored: the file has the radius
    // 0.3 and the reader doubles it.
    EXPECT_DOUBLE_EQ(P.BrAnl.dBr, 0.6);
    EXPECT_DOUBLE_EQ(P.BrAnl.dFil, 0.3);
    EXPECT_DOUBLE_EQ(P.BrAnl.dBrWi, 0.6);
    EXPECT_EQ(P.BrAnl.pu, 0.5);
    EXPECT_EQ(P.BrAnl.BrZ, 8);
    EXPECT_EQ(P.BrAnl.cRwSi, 3000);
    EXPECT_EQ(P.GwL.mEff, 7);         // not read: from the installation depth, 10 - 3
    EXPECT_EQ(P.GwL.tMinRw, 129600);  // "tMinRW" written, "tMinRwGesp" read
    EXPECT_EQ(P.BauGr.tQGes, cUndef); // "tQGes" written, "tLauf" read
    EXPECT_EQ(P.BauGr.RwArt, 1);
    EXPECT_EQ(P.BauGr.Rw, 250.5);
    EXPECT_EQ(P.BauGr.ErsR, 17.5);
    EXPECT_EQ(P.BauGr.ErsRArt, 2);
    EXPECT_EQ(P.BauGr.RandBed, RB_R_0);
    EXPECT_EQ(P.BauGr.Info, TBauGr::infoZuSpW | TBauGr::infoZuOGew); // "qEing" is not read
    EXPECT_EQ(P.BauGr.Q, cUndef);
    EXPECT_EQ(P.BauGr.hAbs, 6.5);
    EXPECT_EQ(P.BauGr.tSohle, 6.5);
    EXPECT_EQ(P.BauGr.cSohle, 0);
    EXPECT_EQ(P.Notizen, (std::vector<std::string>{"Erste Notiz", "", "Grundwasser 3 m über Sohle – prüfen",
                                                   "Länge=5 m"}));
    EXPECT_TRUE(FPrompt.Shown.empty());
}

TEST_F(FloxDatei, SpuelfilterKommenAlsTiefbrunnenZurueck)
{
    // Only the types are checked. The change happens in writing, since a file with BrT=3 does read
    // as type 3.
    TPrj P = Fixpunkt(1, 1);
    P.Opt.BrT = 3;
    P.BrAnl.BrT = 3;
    ASSERT_TRUE(Schreibe(Pfad("sp.flx"), P));
    TPrj R = Neu();
    ASSERT_TRUE(LeseFloxDatei(Pfad("sp.flx"), R));
    EXPECT_EQ(R.Opt.BrT, 1);
    EXPECT_EQ(R.BrAnl.BrT, 1);
}

// ---------------------------------------------------------------------------------------------
// Reading rules
// ---------------------------------------------------------------------------------------------

TEST_F(FloxDatei, LeseregelnJeSchluessel)
{
    // zeilen goes behind a valid header, so each case tests just its own keys and the defaults for
    // all others. An empty text tests defaults alone. vorher changes the settings before anything
    // is read, to show whether a default comes from them.
    struct Fall {
        const char* zeilen;
        std::function<void(const TPrj&)> pruefe;
        const char* version = "3.6";
        std::function<void()> vorher = nullptr;
    };
    const std::string heute = HeuteStr();
    // Some rules the cases pin down: a fraction in BrZ is rounded up, so 3,2 and 3.2 both give 4.
    // For mEff, hTa 10 and mu 3 give 7 while T is 12; once hTa reaches T 10 the result is md, 5. A
    // key mEff=99 changes nothing.
    const std::vector<Fall> faelle = {
        {"BrZ=3,2\r\n", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.BrZ, 4); }},
        {"BrZ=3.2\r\n", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.BrZ, 4); }},
        {"BrZ=3\r\n", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.BrZ, 3); }},
        {"", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.BrZ, 0); }},
        {"tLauf=864000\r\n",
         [](const TPrj& P) {
             // The time is stored in seconds and held in days: 864000 / 86400 = 10. One key fills
             // both fields.
             EXPECT_EQ(P.BauGr.tQGes, 10);
             EXPECT_EQ(P.BauGr.tRwT, 10);
         }},
        {"tQGes=864000\r\ntRwT=86400\r\n",
         [](const TPrj& P) {
             // These are the names the writer uses, and the reader skips them. The fields must end
             // up undefined and not keep the 30 and 10 of the project that was open before.
             EXPECT_EQ(P.BauGr.tQGes, cUndef);
             EXPECT_EQ(P.BauGr.tRwT, cUndef);
         }},
        {"RwArt=1\r\nRwSi=90\r\nRwKus=120\r\n",
         [](const TPrj& P) {
             // Up to version 3.3.3 the range kinds were numbered one lower. The 1 in this file
             // becomes 2, so the range comes from RwKus, 120. From 3.3.4 on the number counts as
             // it stands, and the same lines give kind 1 and 90 from RwSi.
             EXPECT_EQ(P.BauGr.RwArt, 2);
             EXPECT_EQ(P.BauGr.Rw, 120);
         },
         "3.3"},
        {"RwArt=1\r\nRwSi=90\r\nRwKus=120\r\n",
         [](const TPrj& P) {
             EXPECT_EQ(P.BauGr.RwArt, 1);
             EXPECT_EQ(P.BauGr.Rw, 90);
         }},
        {"RwArt=0\r\n", [](const TPrj& P) { EXPECT_EQ(P.BauGr.RwArt, 1); }, "3.3.3"},
        {"RwArt=1\r\n", [](const TPrj& P) { EXPECT_EQ(P.BauGr.RwArt, 1); }, "3.3.4"},
        {"RwArt=4\r\nRwKon=250\r\n",
         [](const TPrj& P) {
             // For kind 4 the range goes into Rw and also into RwEing. The next case shows that
             // the other fields stay alone: with kind 2 RwEing remains undefined.
             EXPECT_EQ(P.BauGr.Rw, 250);
             EXPECT_EQ(P.BauGr.RwEing, 250);
         }},
        {"RwArt=2\r\nRwKus=250\r\n", [](const TPrj& P) { EXPECT_EQ(P.BauGr.RwEing, cUndef); }},
        {"RwWb=310\r\n", [](const TPrj& P) { EXPECT_EQ(P.BauGr.RwWb, 310); }},
        {"RwSp=2,5\r\nOkG=40\r\n",
         [](const TPrj& P) {
             EXPECT_EQ(P.GwL.TSp, 2.5);
             EXPECT_EQ(P.GwL.OkG, 2.5);
         }},
        {"GwT=1\r\ntMinRwFrei=86400\r\ntMinRwGesp=7200\r\n",
         [](const TPrj& P) { EXPECT_EQ(P.GwL.tMinRw, 86400); }},
        {"GwT=2\r\ntMinRwFrei=86400\r\ntMinRwGesp=7200,5\r\n",
         [](const TPrj& P) { EXPECT_EQ(P.GwL.tMinRw, 7200.5); }},
        {"GwT=1\r\ntMinRW=1000\r\n", [](const TPrj& P) { EXPECT_EQ(P.GwL.tMinRw, 2592000); }},
        {"GwT=4\r\n", [](const TPrj& P) { EXPECT_EQ(P.GwL.tMinRw, 129600); }},
        {"GwT=3\r\nT=12\r\nkd=0,0002\r\nku=1E-6\r\nmd=5\r\nmu=3\r\np=0,01\r\n",
         [](const TPrj& P) {
             EXPECT_EQ(P.GwL.GwT, 3);
             EXPECT_EQ(P.GwL.TSt, 12);
             EXPECT_EQ(P.GwL.kd.k, 0.0002);
             EXPECT_EQ(P.GwL.ku.k, 1e-6);
             EXPECT_EQ(P.GwL.kd.m, 5);
             EXPECT_EQ(P.GwL.ku.m, 3);
             EXPECT_EQ(P.GwL.p, 0.01);
         }},
        {"rBr=0,15\r\n",
         [](const TPrj& P) {
             EXPECT_EQ(P.BrAnl.dFil, 0.15);
             EXPECT_EQ(P.BrAnl.dBr, 0.3);
             EXPECT_EQ(P.BrAnl.dBrWi, 0.3);
         }},
        {"",
         [](const TPrj& P) {
             // cUndef is a marker and not a length. Without a radius it has to come through
             // unchanged and must not be doubled like one.
             EXPECT_EQ(P.BrAnl.dBr, cUndef);
             EXPECT_EQ(P.BrAnl.dBrWi, cUndef);
         }},
        {"BrAbstArt=32\r\n", [](const TPrj& P) { EXPECT_TRUE(P.BrAnl.getInfo(TBrAnl::infoBrAbst)); }},
        {"BrAbstArt=3\r\n", [](const TPrj& P) { EXPECT_FALSE(P.BrAnl.getInfo(TBrAnl::infoBrAbst)); }},
        {"", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.dBrGr, 0); }, "3.6", [] { Cfg.GrfAllg.dBrGr = cUndef; }},
        {"", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.dBrGr, 2); }},
        {"dBrGr=1,5\r\n", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.dBrGr, 1.5); }},
        {"", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.cRwSi, 3000); }, "3.6", [] { Cfg.Konst.cRwTBr = 2800; }},
        {"cRwSi=2500\r\n", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.cRwSi, 2500); }},
        {"cRwSi=1500,5\r\n", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.cRwSi, 1500.5); }},
        {"hTa=9\r\nFilLen=2\r\npv=0,4\r\ncSeb=2\r\n",
         [](const TPrj& P) {
             EXPECT_EQ(P.BrAnl.hTa, 9);
             EXPECT_EQ(P.BrAnl.FilLen, 2);
             EXPECT_EQ(P.BrAnl.pu, 0.4);
             EXPECT_EQ(P.BrAnl.cSeb, 2);
             EXPECT_EQ(P.SiAnl.hTa, 9);
         }},
        {"BrT=7\r\nQ=0,01\r\n",
         [](const TPrj& P) {
             // For type 7 the key Q is the discharge of the well. For type 1 the same key is
             // skipped, as the next case shows.
             EXPECT_EQ(P.Opt.BrT, 7);
             EXPECT_EQ(P.BrAnl.BrT, 7);
             EXPECT_EQ(P.BrAnl.qErf, 0.01);
         }},
        {"BrT=1\r\nQ=0,01\r\n", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.qErf, cUndef); }},
        {"BrT=3\r\n",
         [](const TPrj& P) {
             EXPECT_EQ(P.Opt.BrT, 3);
             EXPECT_EQ(P.BrAnl.BrT, 3);
         }},
        {"",
         [](const TPrj& P) {
             // Without keys both types come from the settings, where 33 stands for installation 3
             // and aquifer 3, ten times the first plus the second. The type inside the well record
             // does not follow and is 1.
             EXPECT_EQ(P.Opt.BrT, 3);
             EXPECT_EQ(P.GwL.GwT, 3);
             EXPECT_EQ(P.BrAnl.BrT, 1);
         },
         "3.6", [] { Cfg.Prj.BrTGwT = 33; }},
        {"BrT=4\r\nhTa=4\r\nSiZ=3\r\nSiBr=0,3\r\nSiRandAbst=2\r\nRandAbst=5\r\nSiLen=30\r\nSiStr=1,5\r\n"
         "SiStrecke=9\r\nSiStrEing=1\r\nSiZustr=2\r\nSiAbst=8\r\nSiAbstEing=1\r\nSiTKorr=1\r\n"
         "SiFaktGef=0,7\r\n",
         [](const TPrj& P) {
             const TSiAnl& S = P.SiAnl;
             EXPECT_EQ(S.BrT, 4);
             EXPECT_EQ(P.BrAnl.BrT, 4);
             EXPECT_EQ(S.hTa, 4);
             EXPECT_EQ(S.SiZ, 3);
             EXPECT_EQ(S.BrS, 0.3);
             // SiRandAbst counts for slots and the RandAbst=5 in the same file is skipped, just as
             // SiStr is read and SiStrecke is not.
             EXPECT_EQ(S.RandAbst, 2);
             EXPECT_EQ(S.SiLen, 30);
             EXPECT_EQ(S.SiStr, 1.5);
             EXPECT_EQ(S.Info, TSiAnl::infoSiStr | TSiAnl::infoSiAbst);
             EXPECT_EQ(S.Zustr, 2);
             EXPECT_EQ(S.FaktZustr, 2);
             EXPECT_EQ(S.SiAbst, 8);
             EXPECT_TRUE(S.TKorr);
             // SiFaktGef=0,7 is in the file but has no effect.
             EXPECT_EQ(S.FaktGef, 0.5);
         }},
        {"BrT=4\r\nSiStrecke=9\r\n",
         [](const TPrj& P) {
             EXPECT_EQ(P.SiAnl.SiStr, cUndef);
             EXPECT_EQ(P.SiAnl.Zustr, 1);
             EXPECT_EQ(P.SiAnl.FaktZustr, 1);
             EXPECT_EQ(P.SiAnl.Info, 0);
         }},
        {"GwT=2\r\nmd=5\r\nmu=3\r\nT=12\r\nhTa=10\r\nmEff=99\r\n",
         [](const TPrj& P) { EXPECT_EQ(P.GwL.mEff, 7); }},
        {"GwT=2\r\nmd=5\r\nmu=3\r\nT=10\r\nhTa=10\r\n", [](const TPrj& P) { EXPECT_EQ(P.GwL.mEff, 5); }},
        {"GwT=1\r\nhTa=8\r\n", [](const TPrj& P) { EXPECT_EQ(P.GwL.mEff, 8); }},
        {"", [](const TPrj& P) { EXPECT_EQ(P.GwL.mEff, cUndef); }},
        {"ErsRArt=3\r\nErsREing=12\r\nErsR=20\r\nGrB=10\r\nGrL=20\r\n",
         [](const TPrj& P) {
             // For an entered radius ErsREing goes before ErsR, 12 and not 20. The next case
             // leaves ErsREing out, and ErsR is used after all.
             EXPECT_EQ(P.BauGr.ErsR, 12);
             EXPECT_EQ(P.BauGr.ErsRArt, 3);
             EXPECT_EQ(P.BauGr.GrB, 10);
             EXPECT_EQ(P.BauGr.GrL, 20);
         }},
        {"ErsRArt=3\r\nErsR=20\r\n", [](const TPrj& P) { EXPECT_EQ(P.BauGr.ErsR, 20); }},
        {"ErsR=15\r\nGrB=10\r\n",
         [](const TPrj& P) {
             // With GrL missing and no ErsRArt, the radius counts as entered, art 3. The following
             // case gives both sides and a written art, and that art holds.
             EXPECT_EQ(P.BauGr.ErsR, 15);
             EXPECT_EQ(P.BauGr.ErsRArt, 3);
         }},
        {"ErsR=15\r\nGrB=10\r\nGrL=20\r\nErsRArt=2\r\n",
         [](const TPrj& P) { EXPECT_EQ(P.BauGr.ErsRArt, 2); }},
        {"", [](const TPrj& P) { EXPECT_EQ(P.BauGr.ErsRArt, 1); }, "3.6", [] { Cfg.Prj.ErsRArt = 2; }},
        {"mitWeber=1\r\nmitWey=0\r\nmitWeyrauch=1\r\n",
         [](const TPrj& P) {
             // mitWey is the leading key: its 0 beats the 1 of mitWeyrauch. The longer name counts
             // only where mitWey is missing, and without either the value is true.
             EXPECT_TRUE(P.BauGr.mitWeber);
             EXPECT_FALSE(P.BauGr.mitWeyrauch);
         }},
        {"mitWeyrauch=0\r\n", [](const TPrj& P) { EXPECT_FALSE(P.BauGr.mitWeyrauch); }},
        {"", [](const TPrj& P) { EXPECT_TRUE(P.BauGr.mitWeyrauch); }},
        {"hAbs=4\r\n",
         [](const TPrj& P) {
             EXPECT_EQ(P.BauGr.hAbs, 4);
             EXPECT_EQ(P.BauGr.tSohle, 4);
             EXPECT_EQ(P.BauGr.cSohle, 0);
         }},
        {"", [](const TPrj& P) { EXPECT_EQ(P.BauGr.zuLeP, cUndef); }},
        {"zuLeerP=10\r\nzuUnvk=7\r\n",
         [](const TPrj& P) {
             EXPECT_EQ(P.BauGr.zuLeP, 10);
             EXPECT_EQ(P.BauGr.zuUnvk, 7);
         }},
        {"unvkArt=2\r\nhTa=8\r\nT=12\r\n", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.getUnvkArt(), 2); }},
        {"unvkArt=2\r\nhTa=12\r\nT=12\r\n", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.getUnvkArt(), 0); }},
        {"unvkArt=3\r\nhTa=8\r\nT=12\r\n", [](const TPrj& P) { EXPECT_EQ(P.BrAnl.getUnvkArt(), 0); }},
        {"zuSpW=-10\r\ntSpW=12\r\nSpWEing=1\r\nzuOGew=20\r\ndGrGew=50\r\ncGrGew=3\r\nzuOGewEing=1\r\nzuVak="
         "12\r\n",
         [](const TPrj& P) {
             const TBauGr& B = P.BauGr;
             EXPECT_EQ(B.zuSpW, -10);
             EXPECT_EQ(B.tSpW, 12);
             EXPECT_EQ(B.zuOGew, 20);
             EXPECT_EQ(B.dGrGew, 50);
             EXPECT_EQ(B.cGrGew, 3);
             EXPECT_EQ(B.Info, TBauGr::infoZuSpW | TBauGr::infoZuOGew);
             EXPECT_EQ(B.zuVak, 12);
             // A vacuum surcharge without its kind gets kind 1; the next case shows that a written
             // kind is kept.
             EXPECT_EQ(B.zuVakArt, 1);
         }},
        {"zuVak=12\r\nzuVakArt=3\r\n", [](const TPrj& P) { EXPECT_EQ(P.BauGr.zuVakArt, 3); }},
        {"", [](const TPrj& P) { EXPECT_EQ(P.BauGr.cGrGew, 2); }}, // the new project's
        {"sRest=2\r\nqRest=40\r\nRwTMitQ=0\r\nxAbsMitQ=0\r\nxEntf=80\r\nVrlZMitQ=0\r\n",
         [](const TPrj& P) {
             const TBauGr& B = P.BauGr;
             EXPECT_EQ(B.sRest, 2);
             EXPECT_EQ(B.qRest, 40);
             EXPECT_FALSE(B.RwTMitQ);
             EXPECT_FALSE(B.xAbsMitQ);
             EXPECT_EQ(B.xEntf, 80);
             EXPECT_FALSE(B.VrlZMitQ);
         }},
        {"Bezugspunkt=1\r\n", [](const TPrj& P) { EXPECT_EQ(P.BauGr.RandBed, RB_R_0); }},
        {"Erstellt=01.02.03\r\nGeandert=02.03.04\r\n",
         [](const TPrj& P) {
             EXPECT_EQ(P.Auftr.Erstellt, "01.02.03");
             EXPECT_EQ(P.Auftr.Editiert, "02.03.04");
         }},
        {"Geaendert=05.05.05\r\n",
         [heute](const TPrj& P) {
             EXPECT_EQ(P.Auftr.Erstellt, heute);
             EXPECT_EQ(P.Auftr.Editiert, heute);
         }},
        {"mitNN=1\r\nqStd=1\r\n",
         [](const TPrj& P) {
             // The settings say true and the file says 1, yet mitNN and qStd always end as false.
             // mitEE does follow its key, but a missing key means false and not the setting.
             EXPECT_FALSE(P.Opt.mitNN);
             EXPECT_FALSE(P.Opt.qStd);
             EXPECT_FALSE(P.Opt.mitEE);
         },
         "3.6",
         [] {
             Cfg.Prj.mitNN = true;
             Cfg.Prj.qStd = true;
             Cfg.Prj.mitEE = true;
         }},
        {"mitEE=1\r\n", [](const TPrj& P) { EXPECT_TRUE(P.Opt.mitEE); }},
        {"Notizen=3\r\nN0=a\r\nN2=c\r\n",
         [](const TPrj& P) {
             // The count decides how many lines there are, and a missing number leaves an empty
             // line. The notes after it keep their place.
             EXPECT_EQ(P.Notizen, (std::vector<std::string>{"a", "", "c"}));
         }},
        {"Notizen=0\r\nN0=a\r\n", [](const TPrj& P) { EXPECT_TRUE(P.Notizen.empty()); }},
        {"Notizen=-2\r\n", [](const TPrj& P) { EXPECT_TRUE(P.Notizen.empty()); }},
        {"brz=5\r\ngwt=3\r\n  HTA  =  7,5 \r\n",
         [](const TPrj& P) {
             // Upper and lower case in the keys make no difference, and blanks around key and
             // value are cut off.
             EXPECT_EQ(P.BrAnl.BrZ, 5);
             EXPECT_EQ(P.GwL.GwT, 3);
             EXPECT_EQ(P.BrAnl.hTa, 7.5);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string("Version ") + f.version + ": " + f.zeilen);
        ResetCfgGlobals();
        if (f.vorher) f.vorher();
        // Reading starts on a filled project, so a default in the checks below can only come from
        // the reader. VBem is filled for the same reason: the format does not carry it, and the
        // reader has to empty it.
        TPrj P = Vakuumtiefbrunnen();
        P.VBem = {"Vorbemerkung"};
        ASSERT_TRUE(LeseFloxDatei(Datei(f.zeilen, f.version), P));
        EXPECT_TRUE(P.VBem.empty());
        f.pruefe(P);
    }
    EXPECT_TRUE(FPrompt.Shown.empty());
}

// ---------------------------------------------------------------------------------------------
// Damaged files
// ---------------------------------------------------------------------------------------------

TEST_F(FloxDatei, WerteAusserhalbIhresBereichsOderOhneZahlScheiternOhneAenderung)
{
    struct Fall {
        const char* zeilen;
        const char* version = "3.6";
    };
    // Several numbers sit just past a limit. 257 would turn into a valid type 1 if it were cut to
    // eight bits before the check, 65536 would turn into 0 in sixteen bits, and 65535,5 is rounded
    // up to the same 65536. RwArt=4 fails only in version 3.3, where it is raised to 5. A note
    // count far above the lines present fails as well.
    const std::vector<Fall> faelle = {
        {"BrT=0\r\n"},          {"BrT=5\r\n"},
        {"BrT=6\r\n"},          {"BrT=8\r\n"},
        {"BrT=-1\r\n"},         {"BrT=257\r\n"},
        {"BrT=1,5\r\n"},        {"GwT=0\r\n"},
        {"GwT=6\r\n"},          {"Bezugspunkt=2\r\n"},
        {"ErsRArt=0\r\n"},      {"ErsRArt=5\r\n"},
        {"RwArt=0\r\n"},        {"RwArt=5\r\n"},
        {"RwArt=4\r\n", "3.3"}, {"SiZustr=0\r\n"},
        {"SiZustr=3\r\n"},      {"zuVakArt=4\r\n"},
        {"zuVakArt=-1\r\n"},    {"BrZ=-1\r\n"},
        {"BrZ=65535,5\r\n"},    {"BrZ=INF\r\n"},
        {"BrZ=zwei\r\n"},       {"SiZ=65536\r\n"},
        {"SiZ=-1\r\n"},         {"hTa=abc\r\n"},
        {"kd=1,2,3\r\n"},       {"GwT=1\r\ntMinRwFrei=1,5\r\n"},
        {"Notizen=x\r\n"},      {"Notizen=1000\r\nN0=a\r\n"},
        {"unvkArt=zwei\r\n"},   {"Notizen=2147483647\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string("Version ") + f.version + ": " + f.zeilen);
        TPrj P = Vakuumtiefbrunnen();
        // The reader must hand over its result only when the whole file is good. Values that were
        // read correctly before the bad one must not reach P either.
        const TPrj vorher = P;
        EXPECT_FALSE(LeseFloxDatei(Datei(f.zeilen, f.version), P));
        ExpectGleich(P, vorher);
    }
    EXPECT_TRUE(FPrompt.Shown.empty()); // the caller reports these
}

TEST_F(FloxDatei, KeineFloxDateiWirdGemeldetUndAendertNichts)
{
    struct Fall {
        const char* name;
        std::string bytes; // nothing written for "fehlt"
    };
    // The header has to stand in the very first line and the version must not be empty. A missing
    // file and an empty one are separate cases that give the same message.
    const std::vector<Fall> faelle = {
        {"fehlt", ""},
        {"leer", ""},
        {"Müll", std::string("\x00\x01\xff\xfe\x80\r\n=\r\n[", 9)},
        {"ohne Abschnitt", "Version=3.6\r\nBrT=1\r\n"},
        {"Abschnitt nicht in der ersten Zeile", "\r\n[Projekt]\r\nVersion=3.6\r\n"},
        {"anderer Abschnitt", "[Global]\r\nVersion=3.6\r\n"},
        {"ohne Version", "[Projekt]\r\nBrT=1\r\nGwT=1\r\n"},
        {"leere Version", "[Projekt]\r\nVersion=\r\nBrT=1\r\n"},
        {"Drenova-Projektdatei", "[Version]\r\nVersion = 5.3\r\n\r\n[Global]\r\nBrT = 1\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case expects exactly one message, so those of the case before have to go.
        FPrompt.Shown.clear();
        const std::string fn = Pfad(std::string("k") + f.name + ".flx");
        if (std::string(f.name) != "fehlt") WriteBytes(fn, f.bytes);
        TPrj P = Vakuumtiefbrunnen();
        const TPrj vorher = P;
        EXPECT_FALSE(LeseFloxDatei(fn, P));
        ExpectGleich(P, vorher);
        // Here the reader itself shows the message. When a file has a valid header but a bad
        // value, it only returns false and stays silent.
        EXPECT_EQ(FPrompt.Shown, (std::vector<std::string>{"Error: Dies ist keine Datendatei von Flox!"}));
    }
}

TEST_F(FloxDatei, KopfzeileInKleinbuchstabenMitBomOderNurLfWirdGelesen)
{
    // The three byte forms are a header in small letters, a UTF-8 byte order mark in front of the
    // header, and line feeds without carriage returns. The mark must be dropped before the first
    // line is compared with the header.
    for (const std::string& bytes : {std::string("[projekt]\r\nVersion=3.6\r\nBrZ=5\r\n"),
                                     std::string("\xEF\xBB\xBF[Projekt]\r\nVersion=3.6\r\nBrZ=5\r\n"),
                                     std::string("[PROJEKT]\nVersion=3.6\nBrZ=5\n")}) {
        SCOPED_TRACE(bytes);
        WriteBytes(Pfad("k.flx"), bytes);
        TPrj P = Neu();
        ASSERT_TRUE(LeseFloxDatei(Pfad("k.flx"), P));
        EXPECT_EQ(P.BrAnl.BrZ, 5);
    }
}

TEST_F(FloxDatei, AbgeschnitteneDateiStuerztNichtAbUndLaesstBeimFehlerAllesStehen)
{
    // Cut at every line end, inside every line break and in the middle of every line: keys and
    // numbers half written, lines missing from the end.
    const std::string ganz = ReadBytes(Golden("vakuumtiefbrunnen.flx"));
    // With an empty file the list would hold a single cut and the test would pass without testing
    // much.
    ASSERT_FALSE(ganz.empty());
    std::vector<std::size_t> schnitte = {0};
    // Steps from line to line, which works because each line ends in CR LF: cr + 2 is the next
    // start. For the first line, "[Projekt]", cr is 9 and the cuts are at 4 in the middle, at 9
    // before the break and at 10 between CR and LF.
    for (std::size_t anfang = 0, cr; (cr = ganz.find('\r', anfang)) != std::string::npos; anfang = cr + 2)
        for (std::size_t n : {anfang + (cr - anfang) / 2, cr, cr + 1})
            schnitte.push_back(n);
    for (std::size_t n : schnitte) {
        SCOPED_TRACE(n);
        WriteBytes(Pfad("ab.flx"), ganz.substr(0, n));
        // A slot project, unlike the vacuum wells in the file, so values taken over from a failed
        // read stand out.
        TPrj P = Sickerschlitze();
        const TPrj vorher = P;
        // A shortened file may still be readable, for example when only notes are missing, so
        // success is accepted. The rule tested is that a failed read leaves everything as it was.
        if (!LeseFloxDatei(Pfad("ab.flx"), P)) ExpectGleich(P, vorher);
        // Neighbouring cuts tend to fail for the same reason, so the loop stops at the first one
        // and SCOPED_TRACE names it.
        if (testing::Test::HasFailure()) break;
    }
}

// ---------------------------------------------------------------------------------------------
// Opening as the current project
// ---------------------------------------------------------------------------------------------

TEST_F(FloxDatei, OeffnenErsetztProjektUndGrafikNurBeiErfolg)
{
    Prj = Vakuumtiefbrunnen();
    // The plan view gets an object and two values of its own, so the test can tell whether opening
    // a file leaves it alone or clears it.
    HlLst->Add(std::make_unique<THlLine>());
    DpLst->AReBem = 12;
    BrLst->mEff = 9;
    const TPrj vorher = Prj;

    WriteBytes(Pfad("kaputt.flx"), "[Projekt]\r\nVersion=3.6\r\nGwT=9\r\n");
    // The call without a project reads into the global Prj and also replaces the plan view.
    // Aquifer type 9 is out of range, so neither may change.
    EXPECT_FALSE(LeseFloxDatei(Pfad("kaputt.flx")));
    ExpectGleich(Prj, vorher);
    EXPECT_EQ(HlLst->Count(), 1);
    EXPECT_EQ(DpLst->AReBem, 12);

    ASSERT_TRUE(LeseFloxDatei(Golden("sickerschlitze.flx").string()));
    EXPECT_EQ(Prj.Opt.BrT, 4);
    EXPECT_EQ(Prj.SiAnl.SiZ, 3);
    // The opened project carries no file name, so the Flox file does not count as its project
    // file.
    EXPECT_EQ(Prj.FN, "");
    EXPECT_EQ(HlLst->Count(), 0);
    EXPECT_EQ(DpLst->AReBem, 0);
    EXPECT_EQ(BrLst->mEff, cUndef); // cleared as for a new project, before the file's values
    // The deep-well list of the old project gave way to a slot list.
    EXPECT_NE(dynamic_cast<TSiBrLst*>(BrLst.get()), nullptr);

    // The way back from slots to wells has to exchange the list object again, since the kind of
    // list depends on the installation type.
    ASSERT_TRUE(LeseFloxDatei(Golden("vakuumtiefbrunnen.flx").string()));
    EXPECT_NE(dynamic_cast<TTBrLst*>(BrLst.get()), nullptr);
}

// A Flox file opened over a project and saved as a project file: the plan view's depths are the
// read project's, not those of the project before, and the project file is the same from the
// first save on (the coefficient of the upper-water surcharge and the depths came in only at the
// second).
TEST_F(FloxDatei, AlsProjektZweimalGespeichertGleich)
{
    const fs::path faelle = fs::path(DRN_TEST_DATA) / ".." / "fuzz" / "faelle" / "flx";
    for (const fs::path& fn : {Golden("sickerschlitze.flx"), Golden("vakuumtiefbrunnen.flx"),
                               faelle / "ohne_rwsp.flx", faelle / "rwsp_leer.flx"}) {
        SCOPED_TRACE(fn.string());
        Prj = Vakuumtiefbrunnen();
        // 987 is a marker that none of the files should contain. Whatever the reader fails to set
        // again keeps it and is found below, first in single options and then in the text of the
        // saved project.
        GrfOpt.GrTiefe = GrfOpt.BrTiefe = GrfOpt.DpTiefe = GrfOpt.HlTiefe = 987;
        GrfOpt.BrAbstAufLinie = 987;
        ASSERT_TRUE(LeseFloxDatei(fn.string()));
        EXPECT_EQ(GrfOpt.GrTiefe, Prj.BauGr.tSohle);
        EXPECT_EQ(GrfOpt.HlTiefe, Prj.BauGr.hAbs);
        EXPECT_NE(GrfOpt.BrAbstAufLinie, 987);
        ASSERT_TRUE(SchreibePrjDatei(Pfad("eins.dnp")));
        // A plain text search over the whole project file, so it also finds leftovers in options
        // not checked above. Input files added to this loop must not contain these digits
        // themselves.
        EXPECT_EQ(ReadBytes(Pfad("eins.dnp")).find("987"), std::string::npos);
        // Reads the first project file back into Prj, so that the second save writes what was read
        // and not what was still in memory.
        ASSERT_TRUE(LesePrjDatei(Pfad("eins.dnp")));
        ASSERT_TRUE(SchreibePrjDatei(Pfad("zwei.dnp")));
        EXPECT_EQ(ReadBytes(Pfad("zwei.dnp")), ReadBytes(Pfad("eins.dnp")));
    }
}

} // namespace
