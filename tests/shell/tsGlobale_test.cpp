// ResetAlleGlobale brings every global the tests touch back to the program's start state.
#include "tsGlobale.h"

#include "cmFormPos.h"
#include "cmString.h"
#include "cmVCLBase.h"
#include "dnFile0.h"
#include "dnFileDnv.h"
#include "dnIniFile.h"
#include "dnMainStart.h"
#include "dnMathe.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"
#include "grTypes.h"
#include "lexBasis.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TGraphicObj> FremdeKlasse()
{
    return std::make_unique<TLine>();
}

TEST(ResetAlleGlobale, EveryGlobalBackToItsStartValue)
{
    ResetAlleGlobale();
    const std::string prjVorher = [] {
        TLineList L;
        SchreibePrjInListe(L);
        return L.GetText();
    }();

    ScreenPPI = 96;
    KeyValueSep = "=";
    PruefeLnRARe = false;
    DlgFontSize = 11;
    SetHeuteFunc([] { return std::string("01.01.99"); });
    SetSpeicherDialog([](const std::string&, const std::string&, std::string_view, std::string& g) {
        g = "/x.dnp";
        return true;
    });
    IniFN = "/x/Dnv.ini";
    DruckTxtDir = "/x/";
    HelpFN = "/x/Dnv.chm";
    FormelFN = "/x/formelsammlung.pdf";
    PrjDirVorgabe = "/x";
    Cfg.Konst.cSohle = 9;
    Prj.Auftr.PrjNr = "X";
    RegistriereGrafikKlasse("TFremd", &FremdeKlasse);
    BrLst->Add(std::make_unique<TBrPnt>());
    GrfOpt.GrTiefe = 99;
    SetRegistryFile(HKEY_CURRENT_USER, "/x/registry.ini");

    ResetAlleGlobale();
    EXPECT_EQ(ScreenPPI, 168);
    EXPECT_EQ(KeyValueSep, " = ");
    EXPECT_TRUE(PruefeLnRARe);
    EXPECT_EQ(DlgFontSize, 10);
    EXPECT_NE(DnvHeute(), "01.01.99");
    std::string fn = "/a/b.dnp";
    EXPECT_FALSE(WaehleSpeicherName(fn));
    EXPECT_EQ(IniFN, "");
    EXPECT_EQ(DruckTxtDir, "");
    EXPECT_EQ(HelpFN, "");
    EXPECT_EQ(FormelFN, "");
    EXPECT_EQ(PrjDirVorgabe, "");
    TCfgRec neu;
    neu.Init();
    EXPECT_EQ(Cfg.Konst.cSohle, neu.Konst.cSohle);
    EXPECT_EQ(FindeGrafikKlasse("TFremd"), nullptr);
    EXPECT_NE(FindeGrafikKlasse("TLine"), nullptr);
    ASSERT_NE(BrLst, nullptr);
    EXPECT_EQ(BrLst->Count(), 0);
    EXPECT_NE(GrfOpt.GrTiefe, 99);
    EXPECT_NE(RegistryFile(HKEY_CURRENT_USER), "/x/registry.ini");
    TLineList L;
    SchreibePrjInListe(L);
    EXPECT_EQ(L.GetText(), prjVorher); // settings and project as new
}

// The registry returns to what the program registered, never to more: a class the program's
// own registration never added stays unknown, one removed since comes back.
TEST(ResetAlleGlobale, ClassRegistryAsTheProgramLeftIt)
{
    ASSERT_NE(FindeGrafikKlasse("TKPnt"), nullptr); // registered at module start
    EntferneGrafikKlassen();
    EXPECT_EQ(FindeGrafikKlasse("TKPnt"), nullptr);
    RegistriereGrafikKlasse("TFremd", &FremdeKlasse);
    ResetGrafikKlassen();
    EXPECT_NE(FindeGrafikKlasse("TKPnt"), nullptr);
    EXPECT_EQ(FindeGrafikKlasse("TFremd"), nullptr);
    // A class registered before the program's own stays registered by them (and a reset drops it).
    RegistriereGrafikKlasse("TFremd", &FremdeKlasse);
    RegistriereGrafikKlassen();
    EXPECT_NE(FindeGrafikKlasse("TFremd"), nullptr);
    ResetGrafikKlassen();
    EXPECT_EQ(FindeGrafikKlasse("TFremd"), nullptr);
}

} // namespace
