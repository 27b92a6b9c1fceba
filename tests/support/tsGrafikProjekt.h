// A project with a plan view for the graphic reports: a free aquifer, a pit of 4 lines (40 x 20 m
// at depth 5), 8 deep wells at depth 12 around it, 4 dimensioning points at its corners, 2 section
// lines with points every 10 m, 3 control and 2 time points, and the report switches [0], [4] to
// [7]. Header only: the tests that link the plan-view model include it.
#pragma once

#include "dnFileDnv.h"
#include "dnTypes.h"
#include "grAbsenk.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"

#include <memory>
#include <string>

inline void ErzeugeGrafikProjekt()
{
    Prj.Init();
    Prj.FileVer = "5.3";
    Prj.Opt.BrT = 1;
    Prj.Opt.mitNN = false;
    Prj.Opt.qStd = true;
    Prj.BrAnl.BrT = 1;
    TGwL& G = Prj.GwL;
    G.GwT = 1;
    G.OkG = 100;
    G.TSp = 2;
    G.TSt = 20;
    G.kd.k = 1e-4;
    G.p = 0.15;
    Prj.BrAnl.dBr = 0.5;
    Prj.BrAnl.dFil = 0.3;
    Prj.BrAnl.dBrWi = 0.3;
    Prj.BrAnl.hTa = 12;
    Prj.BrAnl.cSeb = 0.1; // small, so that the local drawdown of the free aquifer exists
    TBauGr& B = Prj.BauGr;
    B.GrL = 40;
    B.GrB = 20;
    B.tSohle = 5;
    B.hAbs = 5.5;
    B.RwArt = 1;
    B.cSohle = 0.5;
    B.zuLeP = 10;
    B.tQGes = 30;
    B.tRwT = 5;
    B.sRest = 0.1;
    B.qRest = 5;
    for (int s : {0, 4, 5, 6, 7})
        Prj.Opt.Drucke[static_cast<std::size_t>(s)] = true;

    ResetScene();
    GrfOpt.GrTiefe = 5;
    GrfOpt.BrTiefe = 12;
    GrfOpt.DpTiefe = 5.5;
    const TVector2 ecke[4] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
    for (int i = 0; i < 4; ++i) {
        auto g = std::make_unique<TGrLine>();
        const TVector2 a = ecke[i], b = ecke[(i + 1) % 4];
        g->Init(TVector3(a.x, a.y, 5), TVector3(b.x, b.y, 5));
        GrLst->Insert(std::move(g));
    }
    const TVector2 brunnen[8] = {{-5, -5}, {20, -5}, {45, -5}, {45, 10},
                                 {45, 25}, {20, 25}, {-5, 25}, {-5, 10}};
    for (int i = 0; i < 8; ++i) {
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(brunnen[i].x, brunnen[i].y, 12), std::to_string(i + 1));
        BrLst->Insert(std::move(b));
    }
    BrLst->setWkdMinAbst();
    for (int i = 0; i < 4; ++i) {
        auto d = std::make_unique<TDimPnt>();
        d->Init(TVector3(ecke[i].x, ecke[i].y, 5.5), std::to_string(i + 1));
        DpLst->Insert(std::move(d));
    }
    DpLst->cSohle = 0.5;
    DpLst->RwBemArt = 1;
    DpLst->ZuschlagInfo = TDpLst::zuLeP;
    const TVector2 sl[2][2] = {{{-20, 10}, {60, 10}}, {{20, -20}, {20, 40}}};
    for (const auto& l : sl) {
        auto s = std::make_unique<TSlLine>();
        s->Init(TVector3(l[0].x, l[0].y, 0), TVector3(l[1].x, l[1].y, 0));
        s->ErzeugeKPnts(10);
        s->ZeigeKPnts = true;
        SlLst->Add(std::move(s));
    }
    const TVector2 kp[3] = {{60, 10}, {20, 50}, {-30, -30}};
    for (int i = 0; i < 3; ++i) {
        auto k = std::make_unique<TKPnt>();
        k->Init(TVector3(kp[i].x, kp[i].y, cUndef), std::to_string(i + 1));
        KpLst->Insert(std::move(k));
    }
    const TVector2 zp[2] = {{50, 10}, {20, 35}};
    for (int i = 0; i < 2; ++i) {
        auto z = std::make_unique<TZPnt>();
        z->Init(TVector3(zp[i].x, zp[i].y, 0), std::to_string(i + 1));
        ZpLst->Insert(std::move(z));
    }
    ZpLst->StartTag = 1;
    ZpLst->EndTag = 10;
    ZpLst->DeltaTag = 1;
    KooInfo.PntA = TVector2(-60, -40);
    KooInfo.PntB = TVector2(100, 60);
    KooInfo.kooW = 1000;
    KooInfo.kooH = 600;
    // The results, as the plan-view window leaves them.
    WaehleAbsenkFunktionen();
    for (int i = 0; i < 2; ++i) {
        AbsenkungBerechenbar();
        GrafikNeuBerechnen(false);
    }
}

// The plan view as the project file keeps it (the window's snapshot, without the plan window that
// the snapshot takes from the plan system).
inline std::string GrafikText()
{
    const TKooInfo k = KooInfo;
    TLineList l;
    SchreibeGrafikInListe(l);
    KooInfo = k;
    std::string s;
    for (int i = 0; i < l.Count(); ++i)
        s += l[i] + "\n";
    return s;
}
