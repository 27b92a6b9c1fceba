// grBasis: the global object lists of the plan view.
#include "grBasis.h"

#include "dnTypes.h"
#include "grGruben.h"
#include "grTypes.h"

std::unique_ptr<TBrLst> BrLst;
std::unique_ptr<TDpLst> DpLst;
std::unique_ptr<TKpLst> KpLst;
std::unique_ptr<TZpLst> ZpLst;
std::unique_ptr<TTxtLst> TxtLst;
std::unique_ptr<TLineLst> HlLst;
std::unique_ptr<TLineLst> GrLst;
std::unique_ptr<TSlLst> SlLst;
std::unique_ptr<TDistLineLst> DistLst;

std::unique_ptr<TLineLst> WkGrenzeLst;
std::unique_ptr<TLineLst> WkGrenzeLstSchnitt;
std::unique_ptr<TLineLst> RandNassLst;
std::unique_ptr<TGraphicLst> SchnittHorLst;
std::unique_ptr<TGraphicLst> SchnittVertLst;
std::unique_ptr<TGraphicLst> SchnittHlLst;
std::unique_ptr<TGraphicLst> SchnittGrLst;
std::unique_ptr<TGraphicLst> SchnittBrLst;

bool FuerDruck = false;
TVector2 PixScale{1, 1};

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

    GrubenManager.Clear();
    GrfRwT.Init();
    GrfVrlZ.Init();
    GrfBerBrAusw.Init();
}

void ResetGrafikListen()
{
    FreigebenGrafikListen();
    ErzeugeGrafikListen();
    FuerDruck = false;
    PixScale = TVector2(1, 1);
}
