// grBasis: the global object lists of the plan view.
#include "grBasis.h"

#include <algorithm>

#include "dnTypes.h"
#include "grGruben.h"
#include "grTypes.h"

namespace {

TScene GScene;
// False once the scene has been destroyed at program end (objects freed later must not reach it).
bool GSceneLebt = true;

} // namespace

TScene& Scene()
{
    return GScene;
}

TScene::~TScene()
{
    // The lists go first: freeing their objects clears pointers held in the records below.
    FreigebenGrafikListen();
    AbsenkBitmap.reset();
    GSceneLebt = false;
}

std::unique_ptr<TBrLst>& BrLst = GScene.BrLst;
std::unique_ptr<TDpLst>& DpLst = GScene.DpLst;
std::unique_ptr<TKpLst>& KpLst = GScene.KpLst;
std::unique_ptr<TZpLst>& ZpLst = GScene.ZpLst;
std::unique_ptr<TTxtLst>& TxtLst = GScene.TxtLst;
std::unique_ptr<TLineLst>& HlLst = GScene.HlLst;
std::unique_ptr<TLineLst>& GrLst = GScene.GrLst;
std::unique_ptr<TSlLst>& SlLst = GScene.SlLst;
std::unique_ptr<TDistLineLst>& DistLst = GScene.DistLst;
std::unique_ptr<TLineLst>& WkGrenzeLst = GScene.WkGrenzeLst;
std::unique_ptr<TLineLst>& WkGrenzeLstSchnitt = GScene.WkGrenzeLstSchnitt;
std::unique_ptr<TLineLst>& RandNassLst = GScene.RandNassLst;
std::unique_ptr<TGraphicLst>& SchnittHorLst = GScene.SchnittHorLst;
std::unique_ptr<TGraphicLst>& SchnittVertLst = GScene.SchnittVertLst;
std::unique_ptr<TGraphicLst>& SchnittHlLst = GScene.SchnittHlLst;
std::unique_ptr<TGraphicLst>& SchnittGrLst = GScene.SchnittGrLst;
std::unique_ptr<TGraphicLst>& SchnittBrLst = GScene.SchnittBrLst;
TGrubenManager& GrubenManager = GScene.GrubenManager;
TWkRLst& WkRLst = GScene.WkRLst;
TGrfState& GrfState = GScene.GrfState;
TGrfOpt& GrfOpt = GScene.GrfOpt;
TWk2DOpt& Wk2DOpt = GScene.Wk2DOpt;
TWk3DOpt& Wk3DOpt = GScene.Wk3DOpt;
TBerBrAuswRec& GrfBerBrAusw = GScene.GrfBerBrAusw;
TRwTRec& GrfRwT = GScene.GrfRwT;
TVrlZRec& GrfVrlZ = GScene.GrfVrlZ;
TCoordCalc*& KooSysAufsicht = GScene.KooSysAufsicht;
TCoordCalc*& KooSysSchnitt = GScene.KooSysSchnitt;
TCoordCalc*& KooSys = GScene.KooSys;
TKooInfo& KooInfo = GScene.KooInfo;
TWkFunc& AbsenkFuncStat = GScene.AbsenkFuncStat;
TWkZeitFunc& AbsenkFuncZeit = GScene.AbsenkFuncZeit;
TWkFunc& AbsenkFunc = GScene.AbsenkFunc;
double& WkSiBarronL = GScene.WkSiBarronL;
double& WkSiT0 = GScene.WkSiT0;
double& WkSiLambda = GScene.WkSiLambda;
std::unique_ptr<TPlBitmap>& AbsenkBitmap = GScene.AbsenkBitmap;
TAbsenkBild& AbsenkBild = GScene.AbsenkBild;
TobjArr& ObjArr = GScene.ObjArr;
bool& FuerDruck = GScene.FuerDruck;
TVector2& PixScale = GScene.PixScale;

void VergissObj(const TGraphicObj* Obj)
{
    if (Obj == nullptr || !GSceneLebt) return;
    if (GScene.GrfState.AktObj == Obj) GScene.GrfState.AktObj = nullptr;
    if (GScene.SlLst != nullptr && GScene.SlLst->AktSl == Obj) GScene.SlLst->AktSl = nullptr;
    std::erase_if(GScene.ObjArr, [Obj](const TobjInfoRec& r) { return r.Obj == Obj; });
}

void ObjInfoHinzufuegen(const TobjInfoRec& Rec)
{
    for (const TobjInfoRec& r : ObjArr)
        if (r.Obj != nullptr && r.Obj == Rec.Obj) return;
    ObjArr.push_back(Rec);
}

void FensterRefresh()
{
    if (GScene.Fenster.Refresh) GScene.Fenster.Refresh();
}

void FensterNachricht(TFensterCode Code, std::intptr_t Param, bool Senden)
{
    if (GScene.Fenster.Nachricht) GScene.Fenster.Nachricht(Code, Param, Senden);
}

std::unique_ptr<TBrLst> ErzeugeBrLst(std::uint8_t BrT)
{
    switch (BrT) {
    case 3:
        return std::make_unique<TSpBrLst>();
    case 4:
        return std::make_unique<TSiBrLst>();
    default:
        return std::make_unique<TTBrLst>();
    }
}

void ErsetzeBrLst(std::uint8_t BrT)
{
    BrLst = ErzeugeBrLst(BrT);
}

void ErzeugeGrafikListen()
{
    BrLst = ErzeugeBrLst(Prj.Opt.BrT);
    DpLst = std::make_unique<TDpLst>();
    KpLst = std::make_unique<TKpLst>();
    ZpLst = std::make_unique<TZpLst>();
    TxtLst = std::make_unique<TTxtLst>();
    HlLst = std::make_unique<TLineLst>();
    WkGrenzeLst = std::make_unique<TLineLst>();
    WkGrenzeLstSchnitt = std::make_unique<TLineLst>();
    RandNassLst = std::make_unique<TLineLst>();
    GrLst = std::make_unique<TLineLst>();
    SlLst = std::make_unique<TSlLst>();
    DistLst = std::make_unique<TDistLineLst>();

    SchnittHorLst = std::make_unique<TGraphicLst>();
    SchnittVertLst = std::make_unique<TGraphicLst>();
    SchnittHlLst = std::make_unique<TGraphicLst>();
    SchnittGrLst = std::make_unique<TGraphicLst>();
    SchnittBrLst = std::make_unique<TGraphicLst>();

    GrubenManager.Clear();
    GrfRwT.Init();
    GrfVrlZ.Init();
    GrfBerBrAusw.Init();
}

void FreigebenGrafikListen()
{
    BrLst.reset();
    DpLst.reset();
    KpLst.reset();
    ZpLst.reset();
    TxtLst.reset();
    HlLst.reset();
    WkGrenzeLst.reset();
    WkGrenzeLstSchnitt.reset();
    RandNassLst.reset();
    GrLst.reset();
    SlLst.reset();
    DistLst.reset();

    SchnittVertLst.reset();
    SchnittHorLst.reset();
    SchnittHlLst.reset();
    SchnittGrLst.reset();
    SchnittBrLst.reset();

    GrubenManager.Clear();
}

namespace {

void Leere(TGraphicLst* L)
{
    if (L != nullptr) L->Clear();
}

} // namespace

void LoescheGrafik()
{
    const std::uint8_t BrT = Prj.Opt.BrT;
    if (BrLst != nullptr) {
        BrLst->Clear();
        BrLst->BrAbst = cUndef;
        BrLst->mEff = Prj.GwL.mEff;
        if (BrT == 3) {
            if (auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get())) {
                sp->BrAbstsEB = cUndef;
                sp->sEB = cUndef;
            }
        }
        else if (BrT == 1 || BrT == 2) {
            if (auto* tb = dynamic_cast<TTBrLst*>(BrLst.get())) {
                tb->BrAbstsEB = cUndef;
                tb->sEB = cUndef;
            }
        }
    }
    Leere(DpLst.get());
    GrfOpt.minDPDist = Cfg.GrfAllg.minDPDist;

    for (TGraphicLst* L :
         {static_cast<TGraphicLst*>(ZpLst.get()), static_cast<TGraphicLst*>(KpLst.get()),
          static_cast<TGraphicLst*>(TxtLst.get()), static_cast<TGraphicLst*>(HlLst.get()),
          static_cast<TGraphicLst*>(WkGrenzeLst.get()), static_cast<TGraphicLst*>(RandNassLst.get()),
          static_cast<TGraphicLst*>(GrLst.get())})
        Leere(L);

    if (SlLst != nullptr) {
        for (int i = SlLst->Count() - 1; i >= 0; --i)
            if (TSlLine* sl = SlLst->GetSlLine(i)) sl->KPntLst->Clear();
        SlLst->Clear();
    }

    for (TGraphicLst* L : {static_cast<TGraphicLst*>(DistLst.get()), SchnittHorLst.get(),
                           SchnittVertLst.get(), SchnittHlLst.get(), SchnittGrLst.get(), SchnittBrLst.get()})
        Leere(L);

    // A new project starts without pits and without the error mark of the one before.
    GrubenManager.NeuesProjekt();
    GrfRwT.Init();
    GrfVrlZ.Init();
    GrfBerBrAusw.Init();
}

void ResetScene()
{
    ResetGrfGlobals();
    ResetGrafikListen();
    TScene& S = GScene;
    S.AbsenkFuncStat = nullptr;
    S.AbsenkFuncZeit = nullptr;
    S.AbsenkFunc = nullptr;
    S.WkSiBarronL = cUndef;
    S.WkSiT0 = cUndef;
    S.WkSiLambda = cUndef;
    S.AbsenkBitmap.reset();
    S.AbsenkBild = TAbsenkBild{};
    S.AbsenkStep = nullptr;
    S.AbsenkBudgetFest = 0;
    S.ObjArr.clear();
    S.Fenster = TPlanFenster{};
}

void ResetGrafikListen()
{
    FreigebenGrafikListen();
    ErzeugeGrafikListen();
    FuerDruck = false;
    PixScale = TVector2(1, 1);
}
