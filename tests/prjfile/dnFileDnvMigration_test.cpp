// Reading files of older versions: one small file per migration rule (old key names, old codes by
// the file's version, defaults that differ from the initial values, the old section-line list).
#include "dnFileDnvTestHilfe.h"

#include <functional>

using namespace dnvtest;

namespace {

struct TRegel {
    const char* Datei;
    std::function<void()> Vorher; // state before reading, when the rule depends on it
    std::function<void()> Pruefe;
};

const std::vector<TRegel>& Regeln()
{
    static const std::vector<TRegel> r = {
        {"m01_brt7.dnp", nullptr,
         [] {
             EXPECT_EQ(Prj.Opt.BrT, 1);
             EXPECT_EQ(Prj.BrAnl.BrT, 1);
         }},
        {"m02_global_weber.dnp", [] { Cfg.Prj.mitWeber = false; },
         [] {
             EXPECT_EQ(Prj.Opt.BrT, 2);
             EXPECT_TRUE(Prj.BauGr.mitWeber); // from [Global], [BauGr] has no key
         }},
        {"m03_vorgaben.dnp",
         [] {
             Cfg.Prj.NNArt = mNN;
             Cfg.Opt.Abt = "Vorgabe";
             Prj.Opt.Drucke = {false, true, true, true, true, true, true, true};
         },
         [] {
             EXPECT_EQ(Prj.Opt.NNArt, mNN); // the settings' default, not the initial value
             EXPECT_EQ(Prj.Opt.PrjArt, 0);  // whatever the file holds
             EXPECT_EQ(Prj.Opt.Drucke, (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
             EXPECT_EQ(Prj.Opt.Titel.str(),
                       "Grundwasserabsenkung für den Neubau des Regenrückhaltebeckens Nord, Lo");
             EXPECT_EQ(Prj.Auftr.Abt, ""); // not the settings' department
             EXPECT_EQ(Prj.Auftr.PrjNr, "17-4");
             EXPECT_EQ(Prj.Auftr.Editiert, cHeute);
         }},
        {"m04_tspmax.dnp", nullptr, [] { EXPECT_EQ(Prj.GwL.TSp, 3.5); }},
        {"m05_gwl_fehlt.dnp", [] { Cfg.Konst.cTSp = 1.25; },
         [] {
             EXPECT_EQ(Prj.GwL.TSp, 1.25);
             EXPECT_EQ(Prj.GwL.tMinRw, 129600);      // 1.5 days for a confined aquifer
             EXPECT_EQ(Prj.GwL.p, Cfg.Konst.cpFrei); // the settings' free-aquifer value
             EXPECT_TRUE(istBad(Prj.BauGr.zuLeP));   // no surcharge from the settings
             EXPECT_EQ(Prj.BauGr.RwArt, 1);
         }},
        {"m06_kdinfo_vor40.dnp", nullptr,
         [] {
             EXPECT_EQ(Prj.GwL.kd.Info, 0);
             EXPECT_EQ(Prj.GwL.tMinRw, 2592000); // 30 days for layer-wise inflow
         }},
        {"m07_branl_altkeys.dnp", nullptr,
         [] {
             EXPECT_EQ(Prj.BrAnl.dBrWi, 0.3);
             EXPECT_EQ(Prj.BrAnl.BrAbst, 7);
             EXPECT_EQ(Prj.BrAnl.cRwSi, 2500);
             EXPECT_TRUE(istBad(Prj.BrAnl.FilLen)); // only wellpoints read the filter length
             EXPECT_TRUE(istBad(Prj.BrAnl.pu));     // only vacuum wells read the vacuum
             EXPECT_TRUE(istBad(Prj.BrAnl.QLuft));
         }},
        {"m08_sianl_altkeys.dnp", nullptr,
         [] {
             EXPECT_EQ(Prj.SiAnl.Info, 32); // flag 128 is cleared
             EXPECT_EQ(Prj.SiAnl.SiAbst, 6.5);
             EXPECT_EQ(Prj.SiAnl.Q, 0.02);
             EXPECT_EQ(Prj.BauGr.tDavid, 2);
             EXPECT_EQ(Prj.BauGr.mDavid, 5);
             EXPECT_EQ(Prj.BauGr.nDavid, 1.5);
         }},
        {"m09_ersrart_vor391.dnp", nullptr,
         [] {
             EXPECT_EQ(Prj.BauGr.ErsRArt, 3); // flag 1 meant an entered equivalent radius
             EXPECT_EQ(Prj.BauGr.Info, 8);
         }},
        {"m10_rwsi.dnp", nullptr,
         [] {
             EXPECT_EQ(Prj.BauGr.Rw, 150);
             EXPECT_EQ(Prj.BauGr.RwWb, 160);
         }},
        {"m11_rwart_info64.dnp", nullptr,
         [] {
             EXPECT_EQ(Prj.BauGr.RwArt, 4);
             EXPECT_EQ(Prj.BauGr.Info, 8);
             EXPECT_EQ(Prj.BauGr.RwEing, 240);
         }},
        {"m12_rwart_null.dnp", nullptr, [] { EXPECT_EQ(Prj.BauGr.RwArt, 1); }},
        {"m13_schlitze_weber.dnp", nullptr,
         [] {
             EXPECT_FALSE(Prj.BauGr.mitWeber);
             EXPECT_EQ(Prj.BauGr.RwArt, 1);
             EXPECT_EQ(Prj.SiAnl.SiLen, 30);
         }},
        {"m14_cgrgew_351.dnp", nullptr,
         [] {
             EXPECT_EQ(Prj.BauGr.cGrGew, 1);
             EXPECT_EQ(Prj.BauGr.Info, 0);
         }},
        {"m15_cgrgew_352.dnp", nullptr,
         [] {
             EXPECT_EQ(Prj.BauGr.cGrGew, 3);
             EXPECT_EQ(Prj.BauGr.Info, 4);
         }},
        {"m16_tlauf.dnp", nullptr,
         [] {
             EXPECT_EQ(Prj.BauGr.tQGes, 10);
             EXPECT_EQ(Prj.BauGr.tRwT, 10);
         }},
        {"m17_vorlzeit.dnp", nullptr, [] { EXPECT_EQ(Prj.BauGr.VorlZeit, 4); }},
        {"m18_variationen.dnp", nullptr,
         [] {
             EXPECT_TRUE(ParamArrLeer(Prj.GwL.kParams));
             EXPECT_EQ(Prj.BrAnl.HParams[1], 12);
             EXPECT_EQ(Prj.BrAnl.pUnvkArt, -1);
             EXPECT_TRUE(istBad(Prj.BrAnl.pUnvkEing));
         }},
        {"m19_sllst_392.dnp", nullptr,
         [] {
             ASSERT_EQ(SlLst->Count(), 2);
             EXPECT_EQ(SlLst->GetSlLine(0)->P2.x, 50);
             EXPECT_EQ(SlLst->GetSlLine(1)->P1.y, -5);
             EXPECT_EQ(SlLst->GetSlLine(1)->Stift, 2);
             EXPECT_TRUE(SlLst->GetSlLine(1)->ZeigeKPnts);
             EXPECT_EQ(SlLst->AktSlNr, 1);
             EXPECT_EQ(GrfOpt.Fangradius, 5); // the sections after it are read too
         }},
        {"m20_kpnt_25.dnp", nullptr,
         [] {
             ASSERT_EQ(KpLst->Count(), 2);
             EXPECT_TRUE(istBad(KpLst->GetKPnt(0)->P1.z));
             EXPECT_EQ(KpLst->GetKPnt(1)->P1.z, 1.5);
         }},
        {"m21_ohne_version.dnp", nullptr,
         [] {
             EXPECT_EQ(Prj.FileVer, "5.3");
             EXPECT_EQ(Prj.Opt.BrT, 3);
         }},
        {"m22_listen_fehlen.dnp",
         [] {
             FuelleGrafik(1);
             GrfOpt.DistFarbe = 1;
         },
         [] {
             // A missing section gives an empty list: nothing of the project before stays.
             EXPECT_EQ(BrLst->Count(), 0);
             EXPECT_EQ(GrLst->Count(), 0);
             EXPECT_EQ(DistLst->Count(), 0); // the distance lines never stay
             EXPECT_EQ(GrfOpt.DistFarbe, Cfg.Farben.DistLinie);
             EXPECT_EQ(GrfOpt.DistStift, Cfg.Stift.AbstLinie);
             EXPECT_TRUE(GrubenManager.Gruben.empty()); // the pits are cleared
         }},
        {"m23_gruben.dnp", nullptr,
         [] {
             const auto& G = GrubenManager.Gruben;
             ASSERT_EQ(G.size(), 2u);
             EXPECT_EQ(G[0].Id, -1);
             EXPECT_EQ(G[0].Form, grFUnbek);
             EXPECT_EQ(G[0].Umlauf, usNone);
             EXPECT_TRUE(istBad(G[0].Radius)); // not the next pit's
             EXPECT_EQ(G[1].Id, 7);
             EXPECT_EQ(G[1].Radius, 2.5);
             ASSERT_EQ(G[1].Grube.size(), 2u);
             EXPECT_EQ(G[1].Grube[1].y, 4);
             const TNode& t = *GrubenManager.grTree;
             ASSERT_EQ(t.Count(), 2);
             EXPECT_EQ(t.Get(0)->Data, 1);
             EXPECT_EQ(t.Get(0)->Get(0)->Get(0)->Data, 3);
             EXPECT_EQ(t.Get(1)->Data, 4);
             const TNode& n = *GrubenManager.nTree;
             ASSERT_EQ(n.Count(), 1);
             ASSERT_EQ(n.Get(0)->Count(), 1); // "+++5" is too deep and ignored
             EXPECT_EQ(n.Get(0)->Get(0)->Data, 2);
         }},
        {"m24_distfarbe.dnp", nullptr,
         [] {
             EXPECT_EQ(DistLst->Count(), 1);
             EXPECT_EQ(GrfOpt.DistFarbe, 4660);
             EXPECT_EQ(GrfOpt.DistStift, 4);
         }},
    };
    return r;
}

class DnvMigration : public TDnvTest, public ::testing::WithParamInterface<std::size_t> {};

} // namespace

TEST_P(DnvMigration, AlteDateiWirdGelesen)
{
    const TRegel& r = Regeln()[GetParam()];
    SCOPED_TRACE(r.Datei);
    const fs::path quelle = DataDir() / "migration" / r.Datei;
    const std::string bytes = ReadBytes(quelle);
    ASSERT_FALSE(bytes.empty());
    const std::string f = Pfad(r.Datei);
    WriteBytes(f, bytes);
    if (r.Vorher) r.Vorher();

    ASSERT_TRUE(LesePrjDatei(f));
    EXPECT_EQ(Prj.FN, f);
    EXPECT_FALSE(Prj.Changed);
    r.Pruefe();
    // Reading never changes the file: it keeps its old form until the project is saved.
    EXPECT_EQ(ReadBytes(f), bytes);
}

INSTANTIATE_TEST_SUITE_P(Regeln, DnvMigration, ::testing::Range<std::size_t>(0, Regeln().size()),
                         [](const auto& p) {
                             std::string n = Regeln()[p.param].Datei;
                             return n.substr(0, n.find('.'));
                         });

// Prj.FileVer is the first "Version" key of the whole file; the conversion of the section lines
// looks only at [Version].
TEST_F(TDnvTest, VersionenWerdenAlsTexteVerglichen)
{
    EXPECT_TRUE(VersionKleiner("3.10", "3.9"));
    EXPECT_TRUE(VersionKleiner("", "0"));
    EXPECT_TRUE(VersionKleiner("3.9", "3.9.1"));
    EXPECT_FALSE(VersionKleiner("3.9.2", "3.9.2"));
    EXPECT_FALSE(VersionKleiner("4.0", "3.9.5"));
}
