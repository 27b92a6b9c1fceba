// The scene of the map benchmark (ref-map.py), shared by the benchmarks of the map and of the 3D
// funnel.
#pragma once

#include "dnIniFile.h"
#include "dnTypes.h"
#include "grAbsenk.h"
#include "grAbsenkBild.h"
#include "grBasis.h"

#include <memory>

inline constexpr int cKarteN = 1000;
inline constexpr int cKarteBrunnen = 200;

// The reference's scene: free aquifer k 1e-4, H 20, AbsBem 5, Q 0.05, AReBem 25, smallest distance
// 0.15; well i at perimeter distance 200 i / n from (-30, -20) along y = -20 towards +x, up x = 30,
// back along y = 20, down x = -30. The window maps pixel 0 .. 999 onto -120 .. 120 and 80 .. -80.
inline void BaueKartenSzene(bool Tag10)
{
    ResetCfgGlobals();
    ResetPrjGlobals();
    ResetScene();
    Prj.Opt.BrT = 1;
    Prj.GwL.GwT = 1;
    Prj.GwL.kd.k = 1e-4;
    Prj.GwL.p = 0.1;
    ErsetzeBrLst(1);
    for (int i = 0; i < cKarteBrunnen; ++i) {
        const double pos = 200.0 * i / cKarteBrunnen;
        double x, y;
        if (pos < 60) {
            x = -30 + pos;
            y = -20;
        }
        else if (pos < 100) {
            x = 30;
            y = -20 + (pos - 60);
        }
        else if (pos < 160) {
            x = 30 - (pos - 100);
            y = 20;
        }
        else {
            x = -30;
            y = 20 - (pos - 160);
        }
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(x, y, 20), "");
        BrLst->Insert(std::move(b));
    }
    GrfOpt.WkdMinAbst = 0.15;
    DpLst->QBem = 0.05;
    DpLst->AbsBem = 5;
    DpLst->AReBem = 25;
    DpLst->RandBed = RB_ARe_s;
    // 16 ranges evenly from 8 m down to 0 (the drawdown reaches about 5.7 m inside the pit).
    WkRLst.GleichVert = true;
    WkRLst.wkMaxTiefe = 8;
    WkRLst.wkAbsBem = 5;
    WkRLst.Calculate(16);
    Cfg.GrfAllg.RasterArr = {1, 2, 4};
    Cfg.GrfAllg.KartenStil = msBlockGrf;
    Wk2DOpt.RasterId = 1;
    Wk2DOpt.WkStil = msBlockGrf;
    Wk2DOpt.WkBeharr = !Tag10;
    Wk2DOpt.WkTag = 10;
    GrfState.AbsBerechenbar = true;
    KooSysAufsicht->Init(cKarteN - 1, cKarteN - 1, TVector2(-120, -80), TVector2(120, 80));
    KooSys = KooSysAufsicht;
    WaehleAbsenkFunktionen();
    BerechneWkBereich(cKarteN - 1, cKarteN - 1);
}
