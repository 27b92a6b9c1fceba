// The scene's global lists: creation by installation type, clearing, release.
#include "grObjTestHilfe.h"

#include "cmMathe.h"
#include "grGruben.h"

namespace {

// Raw pointers copied at the time of the call, so the vector goes stale once the scene's lists are
// replaced or released; call again after such a step. The order has to match the class names in
// klassen, which are compared index by index.
std::vector<TGraphicLst*> GespeicherteListen()
{
    return {BrLst.get(), DpLst.get(), KpLst.get(), ZpLst.get(),  TxtLst.get(),
            HlLst.get(), GrLst.get(), SlLst.get(), DistLst.get()};
}

// WkGrenzeLstSchnitt is left out on purpose: LoescheGrafik keeps its contents, so it would fail
// the loop that expects these lists to be empty. The tests check it on its own.
std::vector<TGraphicLst*> AbgeleiteteListen()
{
    return {WkGrenzeLst.get(),  RandNassLst.get(),  SchnittHorLst.get(), SchnittVertLst.get(),
            SchnittHlLst.get(), SchnittGrLst.get(), SchnittBrLst.get()};
}

} // namespace

// The well list's class follows the installation type; every other list exists once, empty.
TEST_F(GrObjTest, SceneListsByInstallationType)
{
    // Only types 3 and 4 have a list class of their own; 1, 2 and 7 share one.
    const std::vector<std::pair<std::uint8_t, std::string>> faelle = {
        {1, "TTBrLst"}, {2, "TTBrLst"}, {3, "TSpBrLst"}, {4, "TSiBrLst"}, {7, "TTBrLst"}};
    for (const auto& [brT, klasse] : faelle) {
        Prj.Opt.BrT = brT;
        ResetGrafikListen();
        EXPECT_EQ(BrLst->ClassName(), klasse) << static_cast<int>(brT);
        EXPECT_EQ(BrLst->mEff, 12);
        // The replacement type has to lead to another class for each row: 3 switches to 4
        // (TSiBrLst), while 1, 2, 4 and 7 switch to 3 (TSpBrLst). Swapping 1 for 2 would prove
        // nothing, as both give TTBrLst.
        ErsetzeBrLst(brT == 3 ? 4 : 3);
        EXPECT_NE(BrLst->ClassName(), klasse);
    }
    // Same order as GespeicherteListen. TLineLst appears twice because HlLst and GrLst share that
    // class.
    const std::vector<std::string> klassen = {"TTBrLst",  "TDpLst",   "TKpLst", "TZpLst",      "TTxtLst",
                                              "TLineLst", "TLineLst", "TSlLst", "TDistLineLst"};
    Prj.Opt.BrT = 1;
    ResetGrafikListen();
    auto listen = GespeicherteListen();
    for (size_t i = 0; i < listen.size(); ++i) {
        ASSERT_NE(listen[i], nullptr);
        EXPECT_EQ(listen[i]->ClassName(), klassen[i]);
        EXPECT_TRUE(listen[i]->istLeer());
    }
    for (TGraphicLst* l : AbgeleiteteListen())
        ASSERT_NE(l, nullptr);
    ASSERT_NE(WkGrenzeLstSchnitt, nullptr);
    EXPECT_FALSE(FuerDruck);
    EXPECT_EQ(PixScale.x, 1);
    EXPECT_EQ(PixScale.y, 1);

    FreigebenGrafikListen();
    // The helper is called again instead of reusing listen, whose copied pointers would still hold
    // the old addresses and not show the null.
    for (TGraphicLst* l : GespeicherteListen())
        EXPECT_EQ(l, nullptr);
    for (TGraphicLst* l : AbgeleiteteListen())
        EXPECT_EQ(l, nullptr);
}

// Clearing the drawing empties every list but keeps the well list's class and resets the values
// that belong to the drawing; the section range in the slot border and the total discharge stay.
TEST_F(GrObjTest, LoescheGrafikEmptiesTheScene)
{
    // One type for each of the two classes that carry BrAbstsEB and sEB; the slot list has its own
    // test below.
    for (std::uint8_t brT : {1, 3}) {
        SCOPED_TRACE(static_cast<int>(brT));
        Prj.Opt.BrT = brT;
        ResetGrafikListen();
        // Kept to compare addresses after clearing: the list object itself has to survive, not
        // just its class.
        TBrLst* brLst = BrLst.get();
        if (auto* tb = dynamic_cast<TTBrLst*>(brLst)) {
            tb->Insert(std::make_unique<TBrPnt>());
            tb->BrAbstsEB = 5;
            tb->sEB = 0.5;
        }
        if (auto* sp = dynamic_cast<TSpBrLst*>(brLst)) {
            sp->Insert(std::make_unique<TSpPnt>());
            sp->BrAbstsEB = 5;
            sp->sEB = 0.5;
        }
        // Every value set from here on that should be reset differs from the one expected after
        // clearing, for example mEff 3 against 12, QMaxNr 0 against -1 and EndTag 99 against 20.
        // Otherwise a forgotten reset would go unnoticed.
        BrLst->BrAbst = 8;
        BrLst->mEff = 3;
        BrLst->QGesamt = 0.25;
        DpLst->Insert(std::make_unique<TDimPnt>());
        DpLst->AbsBem = 4;
        DpLst->QMaxNr = 0;
        KpLst->Insert(std::make_unique<TKPnt>());
        ZpLst->Insert(std::make_unique<TZPnt>());
        ZpLst->EndTag = 99;
        TxtLst->Insert(std::make_unique<TTextPnt>());
        HlLst->Insert(std::make_unique<THlLine>());
        GrLst->Insert(std::make_unique<TGrLine>());
        auto sl = std::make_unique<TSlLine>();
        sl->Init(TVector3(0, 0, 0), TVector3(20, 0, 0));
        sl->ErzeugeKPnts(5);
        // Taken before the move, since sl is null afterwards. The section line owns this list, so
        // the pointer is only used before LoescheGrafik.
        TGraphicLst* kpnts = sl->KPntLst.get();
        SlLst->Add(std::move(sl));
        SlLst->SetAktSlNr(0);
        // 20 m at a spacing of 5 m, both ends included: 0, 5, 10, 15, 20.
        ASSERT_EQ(kpnts->Count(), 5);
        DistLst->Insert(std::make_unique<TDistLine>());
        for (TGraphicLst* l : AbgeleiteteListen())
            l->Insert(std::make_unique<TLine>());
        WkGrenzeLstSchnitt->Insert(std::make_unique<TLine>());
        GrfOpt.minDPDist = 1;
        GrfRwT.RwTsR = 3;
        GrfBerBrAusw.AbsBr = 2;

        LoescheGrafik();

        EXPECT_EQ(BrLst.get(), brLst);
        for (TGraphicLst* l : GespeicherteListen())
            EXPECT_TRUE(l->istLeer()) << l->ClassName();
        for (TGraphicLst* l : AbgeleiteteListen())
            EXPECT_TRUE(l->istLeer());
        EXPECT_EQ(WkGrenzeLstSchnitt->Count(), 1);
        EXPECT_EQ(BrLst->BrZ, 0);
        EXPECT_EQ(BrLst->BrAbst, cUndef);
        EXPECT_EQ(BrLst->mEff, 12);
        EXPECT_EQ(BrLst->QGesamt, 0.25);
        if (auto* tb = dynamic_cast<TTBrLst*>(brLst)) {
            EXPECT_EQ(tb->BrAbstsEB, cUndef);
            EXPECT_EQ(tb->sEB, cUndef);
        }
        if (auto* sp = dynamic_cast<TSpBrLst*>(brLst)) {
            EXPECT_EQ(sp->BrAbstsEB, cUndef);
            EXPECT_EQ(sp->sEB, cUndef);
        }
        EXPECT_EQ(DpLst->AbsBem, 0);
        EXPECT_EQ(DpLst->QMaxNr, -1);
        EXPECT_EQ(ZpLst->EndTag, 20);
        // Number and pointer have to be reset together; an AktSl left set would point to a section
        // line that has been destroyed.
        EXPECT_EQ(SlLst->AktSlNr, -1);
        EXPECT_EQ(SlLst->AktSl, nullptr);
        EXPECT_EQ(GrfOpt.minDPDist, 7);
        EXPECT_EQ(GrfRwT.RwTsR, cUndef);
        EXPECT_EQ(GrfBerBrAusw.AbsBr, cUndef);
    }
}

// Slot lists keep their single-well values through a clear: they have none to reset.
TEST_F(GrObjTest, LoescheGrafikKeepsSlotListValues)
{
    Prj.Opt.BrT = 4;
    ResetGrafikListen();
    auto* si = dynamic_cast<TSiBrLst*>(BrLst.get());
    ASSERT_NE(si, nullptr);
    si->SiParallel = true;
    si->Insert(std::make_unique<TSiLine>());
    LoescheGrafik();
    // The same object as before, so the SiParallel checked below was really kept and not set anew
    // on a fresh list.
    EXPECT_EQ(BrLst.get(), si);
    EXPECT_TRUE(si->istLeer());
    EXPECT_TRUE(si->SiParallel);
}

// The names the code uses are the scene's members, and ResetScene brings every part of the scene
// back: lists, records, coordinate systems, water-level functions, slot constants, map bitmap and
// painting state, hit list and window hooks.
TEST_F(GrObjTest, ResetSceneResetsEveryPart)
{
    TScene& S = Scene();
    // Comparing addresses shows that the short names refer to the scene's own members; a copy with
    // equal contents would fail.
    EXPECT_EQ(&BrLst, &S.BrLst);
    EXPECT_EQ(&GrfOpt, &S.GrfOpt);
    EXPECT_EQ(&KooSys, &S.KooSys);
    EXPECT_EQ(&GrubenManager, &S.GrubenManager);
    EXPECT_EQ(&WkRLst, &S.WkRLst);
    EXPECT_EQ(KooSys, KooSysAufsicht);

    int refreshs = 0;
    std::vector<int> codes;
    // The hooks capture locals of this test by reference, so they must not outlive it; ResetScene
    // below removes them.
    S.Fenster.Refresh = [&] { ++refreshs; };
    // Code and parameter are packed into one number: 904 is code 9 with parameter 4, so a lost
    // parameter would show as 900.
    S.Fenster.Nachricht = [&](TFensterCode c, std::intptr_t p, bool) { codes.push_back(c * 100 + int(p)); };
    FensterRefresh();
    FensterNachricht(fcNeuBerechnen, 4);
    EXPECT_EQ(refreshs, 1);
    EXPECT_EQ(codes, std::vector<int>{904});

    BrLst->Add(std::make_unique<TBrPnt>());
    GrLst->Add(std::make_unique<TGrLine>());
    GrfOpt.Fangradius = 99;
    GrfState.AktObj = BrLst->Get(0);
    AbsenkFunc = [](const TVector2&) { return 1.0; };
    AbsenkFuncStat = AbsenkFunc;
    AbsenkFuncZeit = [](const TVector2&, double) { return 2.0; };
    WkSiT0 = 3;
    WkSiLambda = 4;
    WkSiBarronL = 5;
    AbsenkBitmap = std::make_unique<TPlBitmap>(10, 10);
    AbsenkBild.Schritt = 7;
    ErzeugeIsoListen(AbsenkBild.IsoListen);
    ObjInfoHinzufuegen({BrLst->Get(0), "TBrPnt", 0, -1, false, "1"});
    // Both entries have a null object pointer, so merging by pointer alone would leave two entries
    // instead of three.
    ObjInfoHinzufuegen({nullptr, "", -1, 2, false, "Grube"});
    ObjInfoHinzufuegen({nullptr, "", -1, 3, false, "Grube"});
    EXPECT_EQ(ObjArr.size(), 3u) << "entries without object are never merged";
    // Moved away from the plan view's system so that the reset has something to restore.
    KooSys = KooSysSchnitt;

    ResetScene();
    EXPECT_TRUE(BrLst->istLeer());
    EXPECT_TRUE(GrLst->istLeer());
    EXPECT_EQ(GrfOpt.Fangradius, Cfg.GrfAllg.Fangradius);
    // The well it pointed to went with the old list contents, so a pointer kept here would dangle.
    EXPECT_EQ(GrfState.AktObj, nullptr);
    EXPECT_FALSE(AbsenkFunc);
    EXPECT_FALSE(AbsenkFuncStat);
    EXPECT_FALSE(AbsenkFuncZeit);
    EXPECT_TRUE(istBad(WkSiT0) && istBad(WkSiLambda) && istBad(WkSiBarronL));
    EXPECT_EQ(AbsenkBitmap, nullptr);
    EXPECT_EQ(AbsenkBild.Schritt, 0);
    EXPECT_EQ(AbsenkBild.IsoListen[0], nullptr);
    EXPECT_TRUE(ObjArr.empty());
    EXPECT_EQ(KooSys, KooSysAufsicht);
    // Both calls have to be harmless without hooks; the unchanged counts show that the old ones
    // are no longer reached.
    FensterRefresh();
    FensterNachricht(fcNeuZeichnen);
    EXPECT_EQ(refreshs, 1) << "no window after the reset";
    EXPECT_EQ(codes.size(), 1u);
}

// The isoline lists: emptied and kept usable, or released.
TEST_F(GrObjTest, LeereIsoListen)
{
    TIsoListen L;
    ErzeugeIsoListen(L);
    for (auto& l : L)
        l->push_back({1, 2});
    // With false the vectors are emptied but stay allocated, so they can be filled again at once;
    // with true the pointers become null and ErzeugeIsoListen is needed before the next use.
    LeereIsoListen(L, false);
    for (auto& l : L) {
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->empty());
    }
    // Only one list is refilled, so the release meets both filled and empty lists.
    L[3]->push_back({4, 5});
    LeereIsoListen(L, true);
    for (auto& l : L)
        EXPECT_EQ(l, nullptr);
    LeereIsoListen(L, true); // released lists stay released
    ErzeugeIsoListen(L);
    EXPECT_TRUE(L[31] != nullptr && L[31]->empty());
}
