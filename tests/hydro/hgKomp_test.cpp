// Rules of the compact input over record copies: the checks before OK with their exact texts
// (every rule fired and just missed), the field rules, the height switch, the page ring and the
// change test.
#include "hgKomp.h"

#include "cmString.h"
#include "dnIniFile.h"
#include "dnMatheTestHilfe.h"
#include "hgTools.h"
#include "plPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Gives each test the same global settings and a scripted prompt, so message boxes are recorded
// and can be checked instead of waiting for a user.
class HgKomp : public ::testing::Test {
  protected:
    void SetUp() override
    {
        SetDecimalSeparator(',');
        // The reset comes before cTSp is set, because a later reset could undo the value. The
        // tests expect a default water level of 1 m below ground.
        ResetIniGlobals();
        Cfg.Konst.cTSp = 1.0;
    }
    // Resets again at the end, since tests write catalogue entries and settings into globals that
    // would outlive them.
    void TearDown() override { ResetIniGlobals(); }
    TScriptedPrompt FPrompt;
    // Declared after FPrompt because members are built in this order and destroyed in reverse. The
    // prompt therefore exists for as long as the guard refers to it.
    TPromptGuard FGuard{FPrompt};
};

// A complete, consistent project in depth form: OkG 100, TSp 2, T 20, pit bottom 3 (6 for a
// transition aquifer), drawdown 0,5 below it, installation depth 15, warnings on.
TGeoKopie Basis(int GwT, int BrT)
{
    TPrj p;
    p.Init();
    TGeoKopie K = GeoKopieVon(p);
    K.Opt.BrT = static_cast<std::uint8_t>(BrT);
    K.Opt.PrjArt = 0;
    K.Opt.mitNN = false;
    K.Opt.Warnungen = true;
    K.Opt.NNArt = mNHN2016;
    K.GwL.GwT = static_cast<std::uint8_t>(GwT);
    K.GwL.OkG = 100;
    K.GwL.TSp = 2;
    K.GwL.TSt = 20;
    K.GwL.kd.k = 1e-4;
    // Types other than 1 get two layers that fill the depth to T exactly, 5 + 15 = 20. If T or a
    // thickness is changed here, the other has to follow or the base project stops being
    // consistent.
    if (GwT != 1) {
        K.GwL.ku.m = 5;
        K.GwL.kd.m = 15;
    }
    // Only type 4 needs a k for its upper layer. The cases for types 1 and 2 rely on its absence
    // causing no message.
    if (GwT == 4) K.GwL.ku.k = 1e-6;
    // For type 3 the pit bottom must reach the cover's lower edge at 20 - 15 = 5. 6 does, while
    // the usual 3 would raise an error.
    K.BauGr.tSohle = GwT == 3 ? 6 : 3;
    K.BauGr.cSohle = 0.5;
    // The drawdown is the pit bottom plus the margin cSohle: 3.5, or 6.5 for type 3. In heights
    // that is 94.5 and 91.5.
    K.BauGr.hAbs = K.BauGr.tSohle + 0.5;
    // For a slot project (4) the well record gets type 1, while the project's own choice stays in
    // Opt.BrT.
    K.BrAnl.BrT = static_cast<std::uint8_t>(BrT == 4 ? 1 : BrT);
    K.BrAnl.dBr = 0.4;
    K.BrAnl.dBrWi = 0.4;
    K.BrAnl.dFil = 0.3;
    K.BrAnl.hTa = 15;
    K.SiAnl.BrS = 0.3;
    // Type 3 is accepted only if the slots reach the aquiclude, so they go down to T at 20 here.
    K.SiAnl.hTa = GwT == 3 ? 20 : 15;
    return K;
}

// Takes the copy by non-const reference because the check may itself change the aquifer type. The
// caller then sees that change in its own record.
std::vector<std::string> Meldungen(TGeoKopie& K)
{
    std::vector<std::string> m;
    KompPruefe(K, m);
    return m;
}

bool Enthaelt(const std::vector<std::string>& m, const std::string& z)
{
    // Compares whole lines, including the "Fehler: " or "Warnung: " prefix, so the right text with
    // the wrong severity doesn't count as found.
    return std::find(m.begin(), m.end(), z) != m.end();
}

// One row of the rule table: a base project, a form, one edit and the line that must or must not
// appear. Other lines are allowed, since one bad value can break several rules at once.
struct TRegelFall {
    const char* Name;
    int GwT, BrT;
    bool NN;
    std::function<void(TGeoKopie&)> Aendern; // in the form the rules run on
    std::string Zeile;
    bool Erwartet;
};

} // namespace

TEST_F(HgKomp, GrundprojekteSindOhneMeldung)
{
    // Proves that the base projects raise no message in 4 * 4 * 2 = 32 combinations. The rule
    // table below builds on this: a message there comes from the edit and not from the starting
    // values.
    for (int GwT = 1; GwT <= 4; ++GwT)
        for (int BrT : {1, 2, 3, 4})
            for (bool NN : {false, true}) {
                SCOPED_TRACE(std::to_string(GwT) + "/" + std::to_string(BrT) + (NN ? " NN" : ""));
                TGeoKopie K = Basis(GwT, BrT);
                K.Opt.mitNN = NN;
                // Follows the option: with mitNN off the copy stays in depths, with it on the
                // depths become heights. The option must therefore be set first.
                KompInNN(K);
                std::vector<std::string> m;
                EXPECT_TRUE(KompPruefe(K, m));
                EXPECT_TRUE(m.empty()) << (m.empty() ? "" : m.back());
            }
}

// Every rule with its exact text where it fires, and a case just outside its condition.
TEST_F(HgKomp, JedeRegelMitText)
{
    const auto F = [](const std::string& t) { return "Fehler: " + t; };
    const auto W = [](const std::string& t) { return "Warnung: " + t; };
    // Shared by several rules. A missing kd.k raises it in types 1 and 3, a missing ku.k in type 4
    // but not in types 1 or 2.
    const std::string kFehlt = F("Ein k-Wert fehlt oder ist 0");
    // Used for type 3 in both forms, where the sign of the comparison turns round. As a height,
    // the pit bottom fails above 98 (98.01) and passes at 98. As a depth, it fails above the
    // cover's lower edge at 5 (4.99) and passes at 5.
    const std::string erfasst =
        F("Die Absenkung erfasst den durchlässigen Horizont nicht. Bitte wählen Sie den gespannten Leiter.");
    // Touching the permeable layer isn't enough. Wells ending at depth 5, exactly the lower edge
    // of the cover, fail and 5.01 passes. As heights, slots at 93 fail and 92.99 passes.
    const std::string bereich = F("Die Absenkanlage muss den durchlässigen Bereich erfassen.");
    // Equal depths fail as well: with the drawdown at 3.5, an installation at 3.5 raises the
    // message and 3.51 doesn't. This holds for wells and slots.
    const std::string tiefer = F("Die Eintauchtiefe muss größer sein als die Absenktiefe.");
    // clang-format off
    const std::vector<TRegelFall> t = {
        {"R1", 1, 1, true, [](TGeoKopie& K) { K.GwL.OkG = cUndef; }, F("OkG muss bei NN bekannt sein"), true},
        {"R1 aus", 1, 1, false, [](TGeoKopie& K) { K.GwL.OkG = cUndef; }, F("OkG muss bei NN bekannt sein"), false},
        {"R2", 1, 1, false, [](TGeoKopie& K) { K.GwL.OkG = cUndef; }, W("OkG sollte bekannt sein"), true},
        {"R2 aus", 1, 1, true, [](TGeoKopie& K) { K.GwL.OkG = cUndef; }, W("OkG sollte bekannt sein"), false},
        {"R3", 1, 1, false, [](TGeoKopie& K) { K.GwL.TSp = cUndef; }, F("Die Tiefe des Ruhewasserspiegels fehlt. Der Wert muss bekannt sein"), true},
        {"R3 aus", 1, 1, false, [](TGeoKopie&) {}, F("Die Tiefe des Ruhewasserspiegels fehlt. Der Wert muss bekannt sein"), false},
        {"R4", 4, 1, false, [](TGeoKopie& K) { K.GwL.TSt = cUndef; }, F("Bei einem gespannten Leiter muss die Tiefe des Stauers bekannt sein"), true},
        {"R4 aus", 1, 1, false, [](TGeoKopie& K) { K.GwL.TSt = cUndef; }, F("Bei einem gespannten Leiter muss die Tiefe des Stauers bekannt sein"), false},
        {"R5", 1, 1, false, [](TGeoKopie& K) { K.GwL.kd.k = cUndef; }, kFehlt, true},
        {"R5 aus", 1, 1, false, [](TGeoKopie& K) { K.GwL.ku.k = cUndef; }, kFehlt, false},
        {"R6", 3, 1, false, [](TGeoKopie& K) { K.GwL.kd.k = cUndef; }, kFehlt, true},
        {"R6 aus", 2, 1, false, [](TGeoKopie& K) { K.GwL.ku.k = cUndef; }, kFehlt, false},
        {"R7", 3, 1, false, [](TGeoKopie& K) { K.GwL.kd.m = cUndef; }, F("Die Mächtigkeit der durchlässigen Schicht muss bekannt sein"), true},
        {"R7 aus", 1, 1, false, [](TGeoKopie& K) { K.GwL.kd.m = cUndef; }, F("Die Mächtigkeit der durchlässigen Schicht muss bekannt sein"), false},
        {"R8", 2, 1, false, [](TGeoKopie& K) { K.GwL.ku.m = cUndef; }, F("Die Mächtigkeit der undurchlässigen Schicht muss bekannt sein"), true},
        {"R8 aus", 4, 1, false, [](TGeoKopie& K) { K.GwL.ku.m = cUndef; }, F("Die Mächtigkeit der undurchlässigen Schicht muss bekannt sein"), false},
        {"R9", 4, 1, false, [](TGeoKopie& K) { K.GwL.ku.k = cUndef; }, kFehlt, true},
        {"R9 aus", 4, 1, false, [](TGeoKopie&) {}, kFehlt, false},
        {"R10", 4, 1, false, [](TGeoKopie& K) { K.GwL.kd.m = cUndef; }, F("Eine Schichtmächtigkeit fehlt"), true},
        {"R10 aus", 2, 1, false, [](TGeoKopie& K) { K.GwL.kd.m = cUndef; }, F("Eine Schichtmächtigkeit fehlt"), false},
        {"R11", 1, 1, false, [](TGeoKopie& K) { K.BauGr.tSohle = cUndef; }, F("Die Sohlentiefe muss bekannt sein"), true},
        {"R11 aus", 1, 7, false, [](TGeoKopie& K) { K.BauGr.tSohle = cUndef; }, F("Die Sohlentiefe muss bekannt sein"), false},
        {"R12 frei", 1, 1, false, [](TGeoKopie& K) { K.BauGr.hAbs = cUndef; }, F("Die Absenktiefe muss bekannt sein"), true},
        {"R12 gespannt", 2, 1, false, [](TGeoKopie& K) { K.BauGr.hAbs = cUndef; }, F("Die Entspannungstiefe muss bekannt sein"), true},
        {"R12 aus", 1, 7, false, [](TGeoKopie& K) { K.BauGr.hAbs = cUndef; }, F("Die Absenktiefe muss bekannt sein"), false},
        {"R13", 1, 2, false, [](TGeoKopie& K) { K.BrAnl.dBrWi = cUndef; }, F("Die Brunnendurchmesser muss bekannt sein"), true},
        {"R13 aus", 1, 4, false, [](TGeoKopie& K) { K.BrAnl.dBr = cUndef; }, F("Die Brunnendurchmesser muss bekannt sein"), false},
        {"R14", 1, 3, false, [](TGeoKopie& K) { K.BrAnl.dFil = cUndef; }, W("Der Filterdurchmesser sollte bekannt sein"), true},
        {"R14 aus", 1, 3, false, [](TGeoKopie& K) { K.BrAnl.dFil = cUndef; K.Opt.Warnungen = false; }, W("Der Filterdurchmesser sollte bekannt sein"), false},
        {"R15", 1, 1, false, [](TGeoKopie& K) { K.BrAnl.hTa = cUndef; }, F("Die Eintauchtiefe der Brunnen muss bekannt sein"), true},
        {"R15 aus", 1, 4, false, [](TGeoKopie& K) { K.BrAnl.hTa = cUndef; }, F("Die Eintauchtiefe der Brunnen muss bekannt sein"), false},
        {"R16", 1, 1, false, [](TGeoKopie& K) { K.BrAnl.dFil = 0.41; }, F("Der Filterdurchmesser ist zu groß"), true},
        {"R16 aus", 1, 1, false, [](TGeoKopie& K) { K.BrAnl.dFil = 0.4; }, F("Der Filterdurchmesser ist zu groß"), false},
        {"R17", 1, 4, false, [](TGeoKopie& K) { K.SiAnl.BrS = cUndef; }, F("Die Schlitzbreite muss bekannt sein"), true},
        {"R17 aus", 1, 1, false, [](TGeoKopie& K) { K.SiAnl.BrS = cUndef; }, F("Die Schlitzbreite muss bekannt sein"), false},
        {"R18", 1, 4, false, [](TGeoKopie& K) { K.SiAnl.hTa = cUndef; }, F("Die Eintauchtiefe der Schlitze muss bekannt sein"), true},
        {"R18 aus", 1, 1, false, [](TGeoKopie& K) { K.SiAnl.hTa = cUndef; }, F("Die Eintauchtiefe der Schlitze muss bekannt sein"), false},
        {"R19", 3, 4, false, [](TGeoKopie& K) { K.SiAnl.hTa = 19.9; }, F("Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich."), true},
        {"R19 aus", 3, 4, false, [](TGeoKopie& K) { K.SiAnl.hTa = 19.995; }, F("Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich."), false},
        // NN form: OkG 100, water table 98, aquiclude 78, pit bottom 95, drawdown 94,5, wells 83.
        {"N1", 1, 1, true, [](TGeoKopie& K) { K.GwL.TSp = 100.01; }, F("OkG muss höher liegen als der Ruhewasserspiegel"), true},
        {"N1 aus", 1, 1, true, [](TGeoKopie& K) { K.GwL.TSp = 100; }, F("OkG muss höher liegen als der Ruhewasserspiegel"), false},
        {"N2", 1, 1, true, [](TGeoKopie& K) { K.BauGr.hAbs = 98; }, F("Die Absenktiefe muss tiefer sein als der Ruhewasserspiegel"), true},
        {"N2 aus", 1, 1, true, [](TGeoKopie& K) { K.BauGr.hAbs = 97.99; }, F("Die Absenktiefe muss tiefer sein als der Ruhewasserspiegel"), false},
        {"N3", 1, 1, true, [](TGeoKopie& K) { K.BauGr.hAbs = 77.99; }, F("Die Grubensohle muss höher liegen als der Wasserstauer"), true},
        {"N3 aus", 1, 1, true, [](TGeoKopie& K) { K.BauGr.hAbs = 78; }, F("Die Grubensohle muss höher liegen als der Wasserstauer"), false},
        {"N4", 1, 1, true, [](TGeoKopie& K) { K.BrAnl.hTa = 77.99; }, F("Die Brunnen sind tiefer als der Wasserstauer"), true},
        {"N4 aus", 1, 1, true, [](TGeoKopie& K) { K.BrAnl.hTa = 78; }, F("Die Brunnen sind tiefer als der Wasserstauer"), false},
        {"N5", 1, 3, true, [](TGeoKopie& K) { K.BrAnl.hTa = 94.5; }, F("Die Brunnen müssen tiefer sein als die Absenkung"), true},
        {"N5 aus", 1, 3, true, [](TGeoKopie& K) { K.BrAnl.hTa = 94.49; }, F("Die Brunnen müssen tiefer sein als die Absenkung"), false},
        {"N6", 1, 1, true, [](TGeoKopie& K) { K.BrAnl.hTa = 94.495; }, W("Die Absenktiefe ist ungefähr gleich der Eintauchtiefe"), true},
        {"N6 aus", 1, 1, true, [](TGeoKopie& K) { K.BrAnl.hTa = 94.48; }, W("Die Absenktiefe ist ungefähr gleich der Eintauchtiefe"), false},
        {"N6 ohne Warnungen", 1, 1, true, [](TGeoKopie& K) { K.BrAnl.hTa = 94.495; K.Opt.Warnungen = false; }, W("Die Absenktiefe ist ungefähr gleich der Eintauchtiefe"), false},
        {"N7", 1, 4, true, [](TGeoKopie& K) { K.SiAnl.hTa = 77.99; }, F("Die Schlitze sind tiefer als der Wasserstauer"), true},
        {"N7 aus", 1, 4, true, [](TGeoKopie& K) { K.SiAnl.hTa = 78; }, F("Die Schlitze sind tiefer als der Wasserstauer"), false},
        {"N8", 1, 4, true, [](TGeoKopie& K) { K.SiAnl.hTa = 94.5; }, F("Die Schlitze müssen tiefer sein als die Absenkung"), true},
        {"N8 aus", 1, 4, true, [](TGeoKopie& K) { K.SiAnl.hTa = 94.49; }, F("Die Schlitze müssen tiefer sein als die Absenkung"), false},
        // Transition aquifer: cover top 98, pit bottom 92.
        {"N9", 3, 1, true, [](TGeoKopie& K) { K.BauGr.tSohle = 98.01; }, erfasst, true},
        {"N9 aus", 3, 1, true, [](TGeoKopie& K) { K.BauGr.tSohle = 98; }, erfasst, false},
        // Confined: top of the permeable layer 93.
        {"N10", 2, 1, true, [](TGeoKopie& K) { K.GwL.kd.m = 78; }, F("Die Oberkante der durchlässigen Schicht muss über dem Wasserstauer liegen"), true},
        {"N10 aus", 2, 1, true, [](TGeoKopie& K) { K.GwL.kd.m = 78.01; }, F("Die Oberkante der durchlässigen Schicht muss über dem Wasserstauer liegen"), false},
        {"N11", 2, 1, true, [](TGeoKopie& K) { K.GwL.kd.m = 98.01; }, F("Die Oberkante der durchlässigen Schicht muss zwischen Ruhewasserspiegel und Wasserstauer liegen"), true},
        {"N11 aus", 2, 1, true, [](TGeoKopie& K) { K.GwL.kd.m = 98; }, F("Die Oberkante der durchlässigen Schicht muss zwischen Ruhewasserspiegel und Wasserstauer liegen"), false},
        {"N12", 3, 4, true, [](TGeoKopie& K) { K.SiAnl.hTa = 93; }, bereich, true},
        {"N12 aus", 3, 4, true, [](TGeoKopie& K) { K.SiAnl.hTa = 92.99; }, bereich, false},
        {"N13", 4, 1, true, [](TGeoKopie& K) { K.GwL.ku.m = 97.99; }, F("Die Oberkante der oberen Schicht ist falsch (Ruhewasserspiegel)"), true},
        {"N13 aus", 4, 1, true, [](TGeoKopie& K) { K.GwL.ku.m = 98; }, F("Die Oberkante der oberen Schicht ist falsch (Ruhewasserspiegel)"), false},
        {"N14", 4, 1, true, [](TGeoKopie& K) { K.GwL.kd.m = 78; }, F("Die Oberkante der unteren Schicht ist falsch (Wasserstauer)"), true},
        {"N14 aus", 4, 1, true, [](TGeoKopie& K) { K.GwL.kd.m = 78.01; }, F("Die Oberkante der unteren Schicht ist falsch (Wasserstauer)"), false},
        {"D1", 2, 1, false, [](TGeoKopie& K) { K.GwL.kd.m = 0.009; }, F("Die Mächtigkeit der durchlässigen Schicht ist zu klein"), true},
        {"D1 aus", 2, 1, false, [](TGeoKopie& K) { K.GwL.kd.m = 0.01; }, F("Die Mächtigkeit der durchlässigen Schicht ist zu klein"), false},
        {"D2", 3, 1, false, [](TGeoKopie& K) { K.GwL.kd.m = 20; }, F("Die Mächtigkeit der durchlässigen Schicht ist zu groß"), true},
        {"D2 aus", 3, 1, false, [](TGeoKopie& K) { K.GwL.kd.m = 19.99; }, F("Die Mächtigkeit der durchlässigen Schicht ist zu groß"), false},
        {"D3", 4, 1, false, [](TGeoKopie& K) { K.GwL.ku.k = cUndef; }, F("Beide k-Werte müssen ungleich 0 sein"), true},
        {"D3 aus", 2, 1, false, [](TGeoKopie& K) { K.GwL.ku.k = cUndef; }, F("Beide k-Werte müssen ungleich 0 sein"), false},
        {"D4", 4, 1, false, [](TGeoKopie& K) { K.GwL.ku.m = cUndef; }, F("Beide Schichtmächtigkeit müssen bekannt sein"), true},
        {"D4 aus", 2, 1, false, [](TGeoKopie& K) { K.GwL.ku.m = cUndef; }, F("Beide Schichtmächtigkeit müssen bekannt sein"), false},
        {"D5", 4, 1, false, [](TGeoKopie& K) { K.GwL.ku.m = 0.009; }, F("Die Mächtigkeit einer der beiden Schichten ist zu klein"), true},
        {"D5 undefiniert", 4, 1, false, [](TGeoKopie& K) { K.GwL.ku.m = cUndef; }, F("Die Mächtigkeit einer der beiden Schichten ist zu klein"), true},
        {"D5 aus", 4, 1, false, [](TGeoKopie& K) { K.GwL.ku.m = 0.01; }, F("Die Mächtigkeit einer der beiden Schichten ist zu klein"), false},
        {"D6", 4, 1, false, [](TGeoKopie& K) { K.GwL.kd.m = 20; }, F("Die Mächtigkeit der unteren Schicht ist zu groß"), true},
        {"D6 aus", 4, 1, false, [](TGeoKopie& K) { K.GwL.kd.m = 19.99; }, F("Die Mächtigkeit der unteren Schicht ist zu groß"), false},
        {"D7", 1, 1, false, [](TGeoKopie& K) { K.BrAnl.hTa = 20.02; }, F("Die Eintauchtiefe der Brunnen ist zu groß"), true},
        {"D7 aus", 1, 1, false, [](TGeoKopie& K) { K.BrAnl.hTa = 20.005; }, F("Die Eintauchtiefe der Brunnen ist zu groß"), false},
        {"D8", 1, 4, false, [](TGeoKopie& K) { K.SiAnl.hTa = 20.02; }, F("Die Eintauchtiefe der Schlitze ist zu groß"), true},
        {"D8 aus", 1, 4, false, [](TGeoKopie& K) { K.SiAnl.hTa = 20.005; }, F("Die Eintauchtiefe der Schlitze ist zu groß"), false},
        {"D9", 3, 1, false, [](TGeoKopie& K) { K.BauGr.tSohle = 4.99; }, erfasst, true},
        {"D9 aus", 3, 1, false, [](TGeoKopie& K) { K.BauGr.tSohle = 5; }, erfasst, false},
        {"D10", 1, 1, false, [](TGeoKopie& K) { K.BauGr.hAbs = 20; }, F("Die Absenktiefe ist zu groß"), true},
        {"D10 aus", 1, 1, false, [](TGeoKopie& K) { K.BauGr.hAbs = 19.99; }, F("Die Absenktiefe ist zu groß"), false},
        {"D11", 1, 1, false, [](TGeoKopie& K) { K.BauGr.hAbs = 0.005; }, F("Die Absenktiefe muss tiefer sein als der Ruhewasserspiegel"), true},
        {"D11 aus", 1, 1, false, [](TGeoKopie& K) { K.BauGr.hAbs = 0.02; }, F("Die Absenktiefe muss tiefer sein als der Ruhewasserspiegel"), false},
        {"D11 negativ", 1, 1, false, [](TGeoKopie& K) { K.BauGr.hAbs = -0.02; }, F("Die Absenktiefe muss tiefer sein als der Ruhewasserspiegel"), false},
        {"D12", 2, 1, false, [](TGeoKopie& K) { K.BrAnl.hTa = 5; }, bereich, true},
        {"D12 aus", 2, 1, false, [](TGeoKopie& K) { K.BrAnl.hTa = 5.01; }, bereich, false},
        {"D13", 1, 2, false, [](TGeoKopie& K) { K.BrAnl.hTa = 3.5; }, tiefer, true},
        {"D13 aus", 1, 2, false, [](TGeoKopie& K) { K.BrAnl.hTa = 3.51; }, tiefer, false},
        {"D14", 1, 4, false, [](TGeoKopie& K) { K.SiAnl.hTa = 3.5; }, tiefer, true},
        {"D14 aus", 1, 4, false, [](TGeoKopie& K) { K.SiAnl.hTa = 3.51; }, tiefer, false},
    };
    // clang-format on
    for (const TRegelFall& f : t) {
        SCOPED_TRACE(f.Name);
        TGeoKopie K = Basis(f.GwT, f.BrT);
        K.Opt.mitNN = f.NN;
        // Converts before the edit, because the rows give their values in the form the rules run
        // on. Edited first, a height such as 100.01 would be taken for a depth and converted to
        // about -0.01.
        KompInNN(K);
        f.Aendern(K);
        const std::vector<std::string> m = Meldungen(K);
        // Checks one line only. With ku.m missing in type 4, for example, the type 2 text on the
        // impermeable layer must be absent although other errors are listed.
        EXPECT_EQ(Enthaelt(m, f.Zeile), f.Erwartet) << f.Zeile;
        if (!m.empty()) {
            // A filled list has three heading lines, so at least four entries mean that at least
            // one real message follows. ASSERT is used because the indexed reads below need the
            // elements.
            ASSERT_GE(m.size(), 4u);
            EXPECT_EQ(m[0], "Bitte überprüfen Sie die Eingaben.");
            // Basis selects mNHN2016, hence the DHHN2016 text. In depth form the line names the
            // water table as reference instead.
            EXPECT_EQ(m[1], f.NN ? "Information: Höhensystem: m NHN (DHHN2016)"
                                 : "Information: Höhenangaben sind auf den Ruhewasserspiegel bezogen.");
            EXPECT_EQ(m[2], "");
        }
    }
}

TEST_F(HgKomp, NeuesProjektListetGenau)
{
    TPrj p;
    p.Init();
    TGeoKopie K = GeoKopieVon(p);
    K.Opt.BrT = 1;
    K.Opt.mitNN = false;
    K.Opt.Warnungen = true;
    K.GwL.GwT = 1;
    // Clears the three ground levels explicitly, so the list below doesn't depend on what Init
    // leaves in them.
    K.GwL.OkG = K.GwL.TSp = K.GwL.TSt = cUndef;
    K.GwL.kd.k = cUndef;
    std::vector<std::string> m;
    EXPECT_FALSE(KompPruefe(K, m));
    // The comparison covers order and length as well as text. Nothing is said about the unknown
    // aquiclude, because type 1 doesn't need it, and a missing OkG is only a warning in depth
    // form.
    const std::vector<std::string> soll = {
        "Bitte überprüfen Sie die Eingaben.",
        "Information: Höhenangaben sind auf den Ruhewasserspiegel bezogen.",
        "",
        "Warnung: OkG sollte bekannt sein",
        "Fehler: Die Tiefe des Ruhewasserspiegels fehlt. Der Wert muss bekannt sein",
        "Fehler: Ein k-Wert fehlt oder ist 0",
        "Fehler: Die Sohlentiefe muss bekannt sein",
        "Fehler: Die Absenktiefe muss bekannt sein",
        "Fehler: Die Brunnendurchmesser muss bekannt sein",
        "Warnung: Der Filterdurchmesser sollte bekannt sein",
        "Fehler: Die Eintauchtiefe der Brunnen muss bekannt sein",
    };
    EXPECT_EQ(m, soll);
    // With NN the second line names the height system with its year.
    K.Opt.mitNN = true;
    K.Opt.NNArt = mNHN92;
    // The list is passed in still filled from the first run. The fixed indices below hold only
    // because the check starts it afresh.
    KompPruefe(K, m);
    ASSERT_GE(m.size(), 4u);
    EXPECT_EQ(m[1], "Information: Höhensystem: " + NNArtStr(mNHN92, true));
    // The missing ground level turns from a warning into an error here, since heights can't be
    // related to depths without it.
    EXPECT_EQ(m[3], "Fehler: OkG muss bei NN bekannt sein");
}

TEST_F(HgKomp, WarnungenAllein)
{
    // Only the three warnings: they block while warnings are shown and vanish without them.
    TGeoKopie K = Basis(1, 1);
    K.GwL.OkG = cUndef;
    K.BrAnl.dFil = cUndef;
    std::vector<std::string> m;
    EXPECT_FALSE(KompPruefe(K, m));
    // Three heading lines plus the two warnings, for the ground level and the filter diameter.
    EXPECT_EQ(m.size(), 5u);
    K.Opt.Warnungen = false;
    EXPECT_TRUE(KompPruefe(K, m));
    EXPECT_TRUE(m.empty());

    TGeoKopie N = Basis(1, 1);
    N.Opt.mitNN = true;
    KompInNN(N);
    // Puts the wells at 94.5 - 0.005 = 94.495. That is still deeper than the drawdown, so no error
    // arises, but close enough for the "roughly equal" warning, which alone makes the check fail.
    N.BrAnl.hTa = N.BauGr.hAbs - 0.005;
    EXPECT_FALSE(KompPruefe(N, m));
    N.Opt.Warnungen = false;
    EXPECT_TRUE(KompPruefe(N, m));
}

TEST_F(HgKomp, R19MachtGespannt)
{
    TGeoKopie K = Basis(3, 4);
    // The slots now end at 12 instead of at the aquiclude at 20, so the transition type isn't
    // allowed any more.
    K.SiAnl.hTa = 12;
    const TGeoKopie vorher = K;
    std::vector<std::string> m;
    EXPECT_FALSE(KompPruefe(K, m));
    EXPECT_TRUE(Enthaelt(
        m,
        "Fehler: Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich."));
    // Besides reporting the error, the check changes the aquifer type in the caller's record from
    // 3 to 2.
    EXPECT_EQ(K.GwL.GwT, 2);
    // Nothing else moved.
    TGeoKopie v = vorher;
    v.GwL.GwT = 2;
    EXPECT_FALSE(MemUngleich(K.GwL, v.GwL));
    EXPECT_FALSE(MemUngleich(K.SiAnl, v.SiAnl));
    EXPECT_FALSE(MemUngleich(K.BauGr, v.BauGr));
    // A second run passes because the project is now valid as confined: slots at 12 lie below the
    // cover (5) and the drawdown (6.5) and above T (20).
    EXPECT_TRUE(KompPruefe(K, m)) << (m.empty() ? "" : m.back());
}

TEST_F(HgKomp, ChecksRuehrenNichtsAnUndStuerzenNie)
{
    // Large but still finite. Differences of two such values stay in range, whereas a product of
    // two exceeds what a double can hold.
    const double gross = 1e300;
    // Four kinds of input: freshly initialised records, the untouched base project, swapped levels
    // and thicknesses, and extreme numbers. The test expects no particular messages, only that the
    // checks return and leave the data alone.
    const std::vector<std::function<void(TGeoKopie&)>> varianten = {
        [](TGeoKopie& K) {
            K.GwL.Init();
            K.BauGr.Init();
            K.BrAnl.Init(K.Opt.BrT);
            K.SiAnl.Init();
        },
        [](TGeoKopie&) {},
        [](TGeoKopie& K) {
            // Puts the aquiclude at 2 and the water table at 20, and swaps the drawdown with the
            // well depth, so the order of the levels is broken throughout. A filter of 2 is also
            // wider than its well of 0.4.
            std::swap(K.GwL.TSp, K.GwL.TSt);
            std::swap(K.BauGr.hAbs, K.BrAnl.hTa);
            std::swap(K.GwL.ku.m, K.GwL.kd.m);
            K.BrAnl.dFil = 2;
        },
        [gross](TGeoKopie& K) {
            for (double* x : {&K.GwL.OkG, &K.GwL.TSp, &K.GwL.TSt, &K.GwL.ku.m, &K.GwL.kd.m, &K.BauGr.tSohle,
                              &K.BauGr.hAbs, &K.BrAnl.hTa, &K.SiAnl.hTa, &K.BrAnl.dBr})
                *x = gross;
            // A negative k of extreme size is neither missing nor 0, so it gets past a test for
            // those two.
            K.GwL.kd.k = -gross;
            K.GwL.ku.SetInfo(TBSch::infoOffset);
        },
    };
    // Runs 5 * 5 * 2 * 4 = 200 combinations, including aquifer type 5 and installation 7, which
    // the base project test leaves out.
    for (int GwT = 1; GwT <= 5; ++GwT)
        for (int BrT : {1, 2, 3, 4, 7})
            for (bool NN : {false, true})
                for (std::size_t v = 0; v < varianten.size(); ++v) {
                    SCOPED_TRACE(std::to_string(GwT) + "/" + std::to_string(BrT) + "/" + std::to_string(NN) +
                                 "/" + std::to_string(v));
                    TGeoKopie K = Basis(GwT, BrT);
                    varianten[v](K);
                    // Sets the type again because the first variant initialises the whole GwL
                    // record and may have lost it.
                    K.GwL.GwT = static_cast<std::uint8_t>(GwT);
                    K.Opt.mitNN = NN;
                    KompInNN(K);
                    // Taken after the conversion, which changes the levels itself. Only what
                    // KompPruefe does is to be compared.
                    const TGeoKopie vorher = K;
                    std::vector<std::string> m;
                    const bool ok = KompPruefe(K, m);
                    // Result and list must agree: true goes with an empty list, false with at
                    // least one line.
                    EXPECT_EQ(ok, m.empty());
                    // The type is the one field the check may change (3 to 2), so it's put back
                    // before the records are compared.
                    K.GwL.GwT = vorher.GwL.GwT;
                    EXPECT_FALSE(MemUngleich(K.GwL, vorher.GwL));
                    EXPECT_FALSE(MemUngleich(K.BrAnl, vorher.BrAnl));
                    EXPECT_FALSE(MemUngleich(K.BauGr, vorher.BauGr));
                    EXPECT_EQ(K.IstNN, vorher.IstNN);
                }
}

TEST_F(HgKomp, VollkommenUndNamen)
{
    // In depths a larger H is deeper, in heights a smaller one. H within about a millimetre of T
    // counts as complete: 10.0005 against 10 and 90.0009 against 90 pass, 10.002 is an error. An
    // unknown T gives "incomplete", an unknown H gives "empty".
    struct {
        double H, TSt;
        bool NN;
        TVollk v;
    } t[] = {
        {10.0005, 10, false, TVollk::Vollkommen}, {9, 10, false, TVollk::Unvollkommen},
        {11, 10, false, TVollk::Fehler},          {10.002, 10, false, TVollk::Fehler},
        {91, 90, true, TVollk::Unvollkommen},     {89, 90, true, TVollk::Fehler},
        {90.0009, 90, true, TVollk::Vollkommen},  {5, cUndef, false, TVollk::Unvollkommen},
        {cUndef, 10, false, TVollk::Leer},
    };
    for (const auto& f : t) {
        SCOPED_TRACE(std::to_string(f.H) + " " + std::to_string(f.TSt));
        EXPECT_EQ(KompVollkommen(f.H, f.TSt, f.NN), f.v);
    }
    EXPECT_STREQ(VollkText(TVollk::Vollkommen), "vollkommen");
    EXPECT_STREQ(VollkText(TVollk::Unvollkommen), "unvollkommen");
    EXPECT_STREQ(VollkText(TVollk::Fehler), "Fehler");
    EXPECT_STREQ(VollkText(TVollk::Leer), "");
    EXPECT_EQ(VollkFarbe(TVollk::Fehler), RGBColor(255, 111, 111));
    EXPECT_EQ(VollkFarbe(TVollk::Vollkommen), RGBColor(36, 106, 223));

    // The suffix "+Wb" is added to types 1 and 2 but not to 3. Numbers outside 1 to 4 give an
    // empty name.
    EXPECT_EQ(RwArtName(1, false), "Sichardt");
    EXPECT_EQ(RwArtName(1, true), "Sichardt+Wb");
    EXPECT_EQ(RwArtName(2, false), "Kussakin");
    EXPECT_EQ(RwArtName(2, true), "Kussakin+Wb");
    EXPECT_EQ(RwArtName(3, true), "Minimalreichw.");
    EXPECT_EQ(RwArtName(4, false), "konstante Rw");
    EXPECT_EQ(RwArtName(0, true), "");
    EXPECT_EQ(RwArtName(5, false), "");
    EXPECT_EQ(Fehlt("Sohlentiefe"), "Die Sohlentiefe muss bekannt sein");
}

TEST_F(HgKomp, SeitenRing)
{
    // Each installation: "Weiter »" from page 1 walks every page of the tree and comes back.
    for (int BrT : {1, 2, 3, 4, 7}) {
        SCOPED_TRACE(BrT);
        const std::vector<int> seiten = KompSeiten(BrT);
        // Both walks start on page 1 and take as many steps as there are pages, so each list ends
        // with one extra entry. That entry must be page 1 again if the ring closes.
        std::vector<int> vor = {1}, zurueck = {1};
        for (std::size_t i = 1; i <= seiten.size(); ++i) {
            vor.push_back(KompWeiter(vor.back(), BrT, false));
            zurueck.push_back(KompZurueck(zurueck.back(), BrT, false));
        }
        // The last entry is the return to page 1 and is left out, so the rest can be compared with
        // the page list.
        EXPECT_EQ(std::vector<int>(vor.begin(), vor.end() - 1), seiten);
        EXPECT_EQ(vor.back(), 1);
        EXPECT_EQ(zurueck.back(), 1);
        std::vector<int> rueck(zurueck.begin(), zurueck.end() - 1);
        // Walking back also starts on page 1, so only the part after it is in reverse order. For
        // installation 4 the walk gives 1, 6, 4, 2, and turning the tail round gives 1, 2, 4, 6.
        std::reverse(rueck.begin() + 1, rueck.end());
        EXPECT_EQ(rueck, seiten);
    }
    EXPECT_EQ(KompSeiten(4), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(KompSeiten(3), (std::vector<int>{1, 2, 4, 7}));
    EXPECT_EQ(KompZurueck(cSeiteBauGr, 7, false), 0);
    EXPECT_EQ(KompWeiter(cSeiteBoden, 1, true), cSeiteBauGr);
    TGwL g;
    g.GwT = 2;
    EXPECT_FALSE(KompGeschichtet(g));
    g.ku.SetInfo(TBSch::infoOffset);
    EXPECT_TRUE(KompGeschichtet(g));
    // Clears the offset flag first, so the last result comes from type 5 alone. Either of the two
    // is enough for a layered soil.
    g.ku.Info = 0;
    g.GwT = 5;
    EXPECT_TRUE(KompGeschichtet(g));
}

TEST_F(HgKomp, WasserspiegelVerschiebtAlleEbenen)
{
    // Depth form: TSp 2 -> 3 keeps every height, so the depths below the water table shrink by 1.
    TGeoKopie K = Basis(2, 1);
    KompTSpVerlassen(K, 3);
    EXPECT_DOUBLE_EQ(K.GwL.TSp, 3);
    EXPECT_DOUBLE_EQ(K.GwL.TSt, 19);
    EXPECT_DOUBLE_EQ(K.BauGr.tSohle, 2);
    EXPECT_DOUBLE_EQ(K.BauGr.hAbs, 2.5);
    EXPECT_DOUBLE_EQ(K.BrAnl.hTa, 14);
    // The cover starts at the water table and its lower edge stays where it is, so it loses the
    // metre: 5 - 1 = 4. The permeable layer keeps 15, and 4 + 15 again equals the new T of 19.
    EXPECT_DOUBLE_EQ(K.GwL.ku.m, 4);
    EXPECT_DOUBLE_EQ(K.GwL.kd.m, 15);
    // Slots move alike.
    TGeoKopie S = Basis(1, 4);
    KompTSpVerlassen(S, 3);
    EXPECT_DOUBLE_EQ(S.SiAnl.hTa, 14);

    // NN form: the water table moves to 97, the other heights stay; the cover starts at it.
    TGeoKopie N = Basis(2, 1);
    N.Opt.mitNN = true;
    KompInNN(N);
    KompTSpVerlassen(N, 97);
    EXPECT_TRUE(N.IstNN);
    EXPECT_DOUBLE_EQ(N.GwL.TSp, 97);
    EXPECT_DOUBLE_EQ(N.GwL.ku.m, 97);
    EXPECT_DOUBLE_EQ(N.GwL.TSt, 78);
    EXPECT_DOUBLE_EQ(N.BrAnl.hTa, 83);
    // Going back to depths gives what the depth form gave directly: 100 - 97 = 3 for the water
    // table and 97 - 78 = 19 for the aquiclude.
    KompInTiefen(N);
    EXPECT_DOUBLE_EQ(N.GwL.TSp, 3);
    EXPECT_DOUBLE_EQ(N.GwL.TSt, 19);
    // Empty field: nothing changes.
    TGeoKopie E = Basis(1, 1);
    // Compared with a new base project, so a field that was changed by mistake would show up.
    KompTSpVerlassen(E, cUndef);
    EXPECT_FALSE(MemUngleich(E.GwL, Basis(1, 1).GwL));
}

TEST_F(HgKomp, HoehenFelder)
{
    // OkG left with the water level unknown: the settings' default depth, in NN as a height.
    TGeoKopie K = Basis(1, 1);
    K.GwL.TSp = cUndef;
    // Returns true when it fills the level. The second call returns false because TSp is known by
    // then and must not be replaced.
    EXPECT_TRUE(KompOkGVerlassen(K));
    EXPECT_DOUBLE_EQ(K.GwL.TSp, 1);
    EXPECT_FALSE(KompOkGVerlassen(K));
    TGeoKopie N = Basis(1, 1);
    N.Opt.mitNN = true;
    N.GwL.TSp = cUndef;
    KompInNN(N);
    EXPECT_TRUE(KompOkGVerlassen(N));
    EXPECT_TRUE(N.IstNN);
    // The default is a depth below ground, so it's stored as the height 100 - 1 = 99 while the
    // copy stays in its NN form.
    EXPECT_DOUBLE_EQ(N.GwL.TSp, 99);

    // Aquiclude above the wells: the box, the focus back, nothing derived.
    TGeoKopie T = Basis(2, 1);
    // The wells reach 15, so an aquiclude at 12 would lie above their lower end. The permeable
    // thickness must stay 15 and not become 12 - 5 = 7.
    T.GwL.TSt = 12;
    EXPECT_FALSE(KompTStVerlassen(T));
    EXPECT_EQ(FPrompt.Shown.size(), 1u);
    EXPECT_DOUBLE_EQ(T.GwL.kd.m, 15);
    T.GwL.TSt = 18;
    EXPECT_TRUE(KompTStVerlassen(T));
    EXPECT_DOUBLE_EQ(T.GwL.kd.m, 13); // T - m'
    TGeoKopie F = Basis(1, 1);
    F.GwL.TSt = 18;
    EXPECT_TRUE(KompTStVerlassen(F));
    // A free aquifer has no cover to subtract, so T alone sets no thickness.
    EXPECT_UNDEF(F.GwL.kd.m);
}

TEST_F(HgKomp, Bodenfelder)
{
    TGeoKopie K = Basis(2, 1);
    K.GwL.TSt = 20;
    K.GwL.kd.m = 15;
    // The rule works on values already in the record, so each step writes its field before the
    // call. This cover of 1 doesn't fit T and must be replaced by 20 - 15 = 5.
    K.GwL.ku.m = 1;
    KompBodenVerlassen(K, TKompBoden::kdm);
    EXPECT_DOUBLE_EQ(K.GwL.ku.m, 5);
    K.GwL.ku.m = 8;
    // Now the cover is the typed value and the lower layer gives way: 20 - 8 = 12. The field just
    // left always keeps its value here.
    KompBodenVerlassen(K, TKompBoden::kum);
    EXPECT_DOUBLE_EQ(K.GwL.kd.m, 12);
    // Zero means not given; a typed k is typed by hand and no longer a Terzaghi mean.
    K.GwL.kd.k = 0;
    K.GwL.kd.kWk.Herk = 2;
    K.GwL.kd.SetInfo(TBSch::infoTerzaghi);
    KompBodenVerlassen(K, TKompBoden::kdk);
    EXPECT_UNDEF(K.GwL.kd.k);
    EXPECT_EQ(K.GwL.kd.kWk.Herk, 1);
    EXPECT_FALSE(K.GwL.kd.GetInfo(TBSch::infoTerzaghi));
    // p of 0: the settings' default.
    K.GwL.p = 0;
    KompBodenVerlassen(K, TKompBoden::p);
    // The default depends on the aquifer type, so StdP gets the 2 that this copy was built with.
    EXPECT_DOUBLE_EQ(K.GwL.p, StdP(2));
    // In NN form the thicknesses are not derived.
    TGeoKopie N = Basis(2, 1);
    N.Opt.mitNN = true;
    KompInNN(N);
    // Remembers the height, since ku.m holds the top of the cover in this form and a difference of
    // heights would overwrite it with a thickness.
    const double kum = N.GwL.ku.m;
    KompBodenVerlassen(N, TKompBoden::kdm);
    EXPECT_DOUBLE_EQ(N.GwL.ku.m, kum);
}

TEST_F(HgKomp, DurchmesserUndKatalog)
{
    CfgIni.EraseSection("Brunnen");
    // An entry starts with installation type, outer diameter and filter diameter, with decimal
    // commas as set in SetUp. This one has no outer diameter, so a search for 0 or an undefined
    // value could hit it by mistake.
    CfgIni.WriteString("Brunnen", "0", "1||0,25|2|ohne Aussendurchmesser");
    CfgIni.WriteString("Brunnen", "1", "1|0,4|0,3|2|DN 400");
    CfgIni.WriteString("Brunnen", "2", "3|0,05|0,04|1|Spuelfilter");

    // 0: not given, no search (the entry without outer diameter must not be found).
    TGeoKopie K = Basis(1, 1);
    K.BrAnl.dBr = 0;
    K.BrAnl.dFil = cUndef;
    TKompExit e = KompFldExit(K, TKompFeld::dBr);
    EXPECT_UNDEF(K.BrAnl.dBr);
    EXPECT_UNDEF(K.BrAnl.dBrWi);
    // Stays undefined. If 0 had been looked up, the entry without outer diameter could have put
    // 0,25 here.
    EXPECT_UNDEF(K.BrAnl.dFil);
    EXPECT_FALSE(e.Weiter);
    // An exact match fills the filter diameter and moves on.
    K.BrAnl.dBr = 0.4;
    e = KompFldExit(K, TKompFeld::dBr);
    EXPECT_TRUE(e.Weiter);
    EXPECT_DOUBLE_EQ(K.BrAnl.dFil, 0.3);
    EXPECT_DOUBLE_EQ(K.BrAnl.dBrWi, 0.4);
    // 0.1 % off: nothing.
    K.BrAnl.dFil = cUndef;
    // 0.4004 is close to the 0.4 entry but not equal. The rule wants a match, not the nearest
    // size, so the filter stays empty and the focus doesn't move on.
    K.BrAnl.dBr = 0.4004;
    e = KompFldExit(K, TKompFeld::dBr);
    EXPECT_FALSE(e.Weiter);
    EXPECT_UNDEF(K.BrAnl.dFil);
    // Another installation type does not match.
    TGeoKopie V = Basis(1, 3);
    V.BrAnl.dFil = cUndef;
    // The 0.4 entry belongs to type 1 and this project has type 3, so the diameter alone isn't
    // enough. 0.05 then finds the type 3 entry and its filter of 0.04.
    V.BrAnl.dBr = 0.4;
    EXPECT_FALSE(KompFldExit(V, TKompFeld::dBr).Weiter);
    V.BrAnl.dBr = 0.05;
    EXPECT_TRUE(KompFldExit(V, TKompFeld::dBr).Weiter);
    EXPECT_DOUBLE_EQ(V.BrAnl.dFil, 0.04);

    // Vacuum wells: the effective diameter from the vacuum; emptying it keeps the last one.
    TGeoKopie P = Basis(1, 2);
    P.BrAnl.dBr = 0.3;
    P.BrAnl.pu = 0.5;
    KompFldExit(P, TKompFeld::pu);
    // The function is given the radius, half of the 0.3 typed as diameter.
    EXPECT_DOUBLE_EQ(P.BrAnl.dBrWi, dBrWirkAusPu(0.15, 0.5));
    P.BrAnl.pu = 0;
    KompFldExit(P, TKompFeld::pu);
    EXPECT_UNDEF(P.BrAnl.pu);
    EXPECT_DOUBLE_EQ(P.BrAnl.dBrWi, dBrWirkAusPu(0.15, 0.5));

    // Zero means not given for the other fields.
    TGeoKopie Z = Basis(1, 4);
    Z.SiAnl.BrS = 0;
    Z.BauGr.tQGes = 0;
    KompFldExit(Z, TKompFeld::BrS);
    KompFldExit(Z, TKompFeld::tQGes);
    EXPECT_UNDEF(Z.SiAnl.BrS);
    EXPECT_UNDEF(Z.BauGr.tQGes);
    Z.SiAnl.Zustr = 2;
    // Unlike the two fields above, this one doesn't become undefined. With Zustr 2, a factor of 0
    // is replaced by 2.0.
    Z.SiAnl.FaktZustr = 0;
    KompFldExit(Z, TKompFeld::FaktZustr);
    EXPECT_DOUBLE_EQ(Z.SiAnl.FaktZustr, 2.0);
}

TEST_F(HgKomp, SohleUndEintauchtiefe)
{
    // Depth form, the pit bottom to 4: drawdown 4,5; in NN form the same heights.
    TGeoKopie K = Basis(1, 1);
    K.BauGr.tSohle = 4;
    TKompExit e = KompFldExit(K, TKompFeld::tSohle);
    EXPECT_FALSE(e.Fehler);
    EXPECT_TRUE(e.Schnitt);
    // The margin of 0.5 is added to the pit bottom in depths, 4 + 0.5 = 4.5, and subtracted in
    // heights, 94 - 0.5 = 93.5. Both are the same position, as 98 - 93.5 = 4.5.
    EXPECT_DOUBLE_EQ(K.BauGr.hAbs, 4.5);
    TGeoKopie N = Basis(1, 1);
    N.Opt.mitNN = true;
    KompInNN(N);
    N.BauGr.tSohle = 94;
    KompFldExit(N, TKompFeld::tSohle);
    EXPECT_TRUE(N.IstNN);
    EXPECT_DOUBLE_EQ(N.BauGr.hAbs, 93.5);
    // Installation depth above the drawdown: the box and the focus back; the value stays.
    K.BrAnl.hTa = 4;
    e = KompFldExit(K, TKompFeld::hTa);
    EXPECT_TRUE(e.Fehler);
    EXPECT_DOUBLE_EQ(K.BrAnl.hTa, 4);
    // Exactly one box also shows that leaving the pit bottom field twice before raised none.
    ASSERT_EQ(FPrompt.Shown.size(), 1u);
    EXPECT_EQ(FPrompt.Shown[0], "Error: Die Eintauchtiefe muss die größer sein als die Absenktiefe.");
}

TEST_F(HgKomp, Hoehensystem)
{
    // Known ground level: converted there and back to the same depths.
    TGeoKopie K = Basis(2, 1);
    ASSERT_TRUE(KompWechsleHoehensystem(K));
    EXPECT_TRUE(K.zeigtNN());
    // T as a height: 100 - 2 - 20 = 78.
    EXPECT_DOUBLE_EQ(K.GwL.TSt, 78);
    ASSERT_TRUE(KompWechsleHoehensystem(K));
    EXPECT_FALSE(K.Opt.mitNN);
    EXPECT_FALSE(K.IstNN);
    // Compared with a tolerance, since going to heights and back subtracts twice and may leave a
    // rounding error.
    EXPECT_NEAR(K.GwL.TSt, 20, 1e-9);
    EXPECT_NEAR(K.BrAnl.hTa, 15, 1e-9);
    // Without a ground level but with levels: refused, nothing changes.
    TGeoKopie O = Basis(2, 1);
    O.GwL.OkG = cUndef;
    const TGeoKopie vorher = O;
    // The levels can't be turned into heights without a ground level. Refusing must also leave the
    // option alone, or depths would be shown as heights.
    EXPECT_FALSE(KompWechsleHoehensystem(O));
    EXPECT_FALSE(O.Opt.mitNN);
    EXPECT_FALSE(MemUngleich(O.GwL, vorher.GwL));
    // A new project without any level switches its option.
    TPrj p;
    p.Init();
    TGeoKopie L = GeoKopieVon(p);
    L.Opt.mitNN = false;
    L.GwL.OkG = L.GwL.TSp = L.GwL.TSt = cUndef;
    // The ground level is missing here too, but there are no levels to convert, so the switch is
    // allowed.
    EXPECT_TRUE(KompWechsleHoehensystem(L));
    EXPECT_TRUE(L.zeigtNN());
}

TEST_F(HgKomp, Aenderungstest)
{
    TPrj org;
    org.Init();
    TGeoKopie B = Basis(2, 2);
    B.BrAnl.pu = 0.5;
    // The project is filled from the copy and read back, so both sides start equal and the first
    // comparison must find no change.
    GeoKopieZuPrj(B, org);
    TGeoKopie K = GeoKopieVon(org);
    EXPECT_FALSE(KompGeaendert(K, org));
    // In NN form the same values are no change.
    K.Opt.mitNN = true;
    // K now holds heights while org still holds depths. The comparison has to bring them to one
    // form, or each level would look changed.
    KompInNN(K);
    org.Opt.mitNN = true;
    EXPECT_FALSE(KompGeaendert(K, org));
    // Leaves the levels alone and makes just the option differ, which is enough to count as a
    // change.
    org.Opt.mitNN = false;
    EXPECT_TRUE(KompGeaendert(K, org)); // the height system alone
    // The paired rows bracket the tolerances: for dBr a difference of 5e-5 is ignored and 2e-4
    // counts, for hTa 5e-4 is ignored and 2e-3 counts.
    struct {
        const char* Name;
        std::function<void(TGeoKopie&)> f;
        bool Geaendert;
    } t[] = {
        {"NNArt", [](TGeoKopie& k) { k.Opt.NNArt = mNN; }, true},
        {"dBr innerhalb", [](TGeoKopie& k) { k.BrAnl.dBr += 5e-5; }, false},
        {"dBr", [](TGeoKopie& k) { k.BrAnl.dBr += 2e-4; }, true},
        {"hTa innerhalb", [](TGeoKopie& k) { k.BrAnl.hTa += 5e-4; }, false},
        {"hTa", [](TGeoKopie& k) { k.BrAnl.hTa += 2e-3; }, true},
        {"pu", [](TGeoKopie& k) { k.BrAnl.pu = 0.6; }, true},
        {"tQGes", [](TGeoKopie& k) { k.BauGr.tQGes = 30; }, true},
        {"p", [](TGeoKopie& k) { k.GwL.p = 0.002; }, true},
        {"cSeb nicht verglichen", [](TGeoKopie& k) { k.BrAnl.cSeb = 3; }, false},
    };
    for (const auto& f : t) {
        SCOPED_TRACE(f.Name);
        // Each row starts from a new copy, so edits don't add up from row to row.
        TGeoKopie k = GeoKopieVon(org);
        f.f(k);
        EXPECT_EQ(KompGeaendert(k, org), f.Geaendert);
    }
}

TEST_F(HgKomp, UebernahmenUndProjekt)
{
    // Catalogue entry into wells and slots.
    TBrRec r;
    r.Init();
    r.DA = 0.5;
    r.DI = 0.35;
    r.FilLen = 3;
    TGeoKopie K = Basis(1, 2);
    K.BrAnl.pu = 0.4;
    KompBrTypUebernehmen(K, r);
    EXPECT_DOUBLE_EQ(K.BrAnl.dFil, 0.35);
    EXPECT_DOUBLE_EQ(K.BrAnl.FilLen, 3);
    // The effective diameter is worked out again from the new outer diameter, with half of 0.5 as
    // the radius, and the vacuum already in the project.
    EXPECT_DOUBLE_EQ(K.BrAnl.dBrWi, dBrWirkAusPu(0.25, 0.4));
    TGeoKopie S = Basis(1, 4);
    KompBrTypUebernehmen(S, r);
    // In a slot project the outer diameter of the entry becomes the slot width.
    EXPECT_DOUBLE_EQ(S.SiAnl.BrS, 0.5);

    // The radius record in depths also from NN form, and its result back.
    TGeoKopie N = Basis(2, 1);
    N.BrAnl.cRwSi = 3000;
    N.Opt.mitNN = true;
    KompInNN(N);
    TRwRec rw = KompRwRec(N);
    // The record holds depths although N is in heights: 98 - 94.5 = 3.5 for the drawdown and 98 -
    // 83 = 15 for the wells. mu is the cover's thickness of 5, not its top at 98.
    EXPECT_DOUBLE_EQ(rw.hAbs, 3.5);
    EXPECT_DOUBLE_EQ(rw.hTa, 15);
    EXPECT_DOUBLE_EQ(rw.mu, 5);
    EXPECT_DOUBLE_EQ(rw.cRwSi, 3000);
    rw.cRwSi = 2500;
    rw.RwArt = 2;
    rw.mitWeber = true;
    KompRwZurueck(N, rw);
    EXPECT_DOUBLE_EQ(N.BrAnl.cRwSi, 2500);
    EXPECT_EQ(N.BauGr.RwArt, 2);

    // The hydrogeology dialog's result: the installation moved with the water table comes along.
    TPrj geo;
    geo.Init();
    TGeoKopie G = Basis(1, 1);
    GeoKopieZuPrj(G, geo);
    // Sets both depths apart from G's 15, so the test sees that wells and slots are each taken
    // over, whatever installation the project uses.
    geo.BrAnl.hTa = 14;
    geo.SiAnl.hTa = 13;
    KompGeoZurueck(G, geo);
    EXPECT_DOUBLE_EQ(G.BrAnl.hTa, 14);
    EXPECT_DOUBLE_EQ(G.SiAnl.hTa, 13);

    // Into the project: depths, the water level's default, changed.
    TPrj p;
    p.Init();
    TGeoKopie Z = Basis(1, 1);
    // An unknown water level must not reach the project, so it's filled with the default depth of
    // 1 from the settings.
    Z.GwL.TSp = cUndef;
    Z.Opt.mitNN = true;
    KompInNN(Z);
    KompZuPrj(Z, p);
    EXPECT_TRUE(p.Changed);
    EXPECT_DOUBLE_EQ(p.GwL.TSp, 1);
    // The project stores depths, so the wells are back at 15. The option stays on all the same: it
    // records how levels are shown, not how they are stored.
    EXPECT_DOUBLE_EQ(p.BrAnl.hTa, 15);
    EXPECT_TRUE(p.Opt.mitNN);
}
