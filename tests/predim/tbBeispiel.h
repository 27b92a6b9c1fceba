// The example project of the deep-well chain tests and benchmarks: a pit 20 m x 10 m, wells 1 m
// from the edge, drawdown 3.5 m (bottom 3 m + 0.5 m), k = 1e-4 m/s, C = 3000, six wells 0.6 m
// wide and 10 m deep down to the aquiclude, 10 % surcharge; depths and m³/s.
#pragma once

#include "dnTypes.h"
#include "tbVDim.h"

inline TPrj tbBeispiel(int GwT = 1, int BrT = 1)
{
    TPrj P;
    P.Init();
    P.Opt.BrT = static_cast<std::uint8_t>(BrT);
    P.Opt.mitNN = false;
    P.Opt.qStd = false;
    P.BrAnl.Init(static_cast<std::uint8_t>(BrT));
    P.GwL.GwT = static_cast<std::uint8_t>(GwT);
    P.GwL.OkG = 100;
    P.GwL.TSp = 2;
    P.GwL.TSt = 10;
    P.GwL.kd.k = 1e-4;
    P.BauGr.GrL = 20;
    P.BauGr.GrB = 10;
    P.BauGr.tSohle = 3;
    P.BauGr.cSohle = 0.5;
    P.BauGr.hAbs = 3.5;
    P.BauGr.ErsRArt = 1;
    P.BauGr.RwArt = 1;
    P.BauGr.mitWeber = false;
    P.BauGr.mitWeyrauch = true;
    P.BauGr.zuLeP = 10;
    P.BauGr.zuUnvk = cUndef;
    P.BrAnl.Info = 0;
    P.BrAnl.dBrGr = 1;
    P.BrAnl.hTa = 10;
    P.BrAnl.dBr = 0.6;
    P.BrAnl.dFil = 0.3;
    P.BrAnl.BrZ = 6;
    P.BrAnl.cRwSi = 3000;
    P.BrAnl.cSeb = 1.5;
    if (GwT >= 2 && GwT <= 4) {
        P.GwL.ku.m = 3;
        P.GwL.kd.m = 7;
        if (GwT == 4) P.GwL.ku.k = 1e-7;
    }
    return P;
}

// The drawdown-at-x example: Q = 0.01 m³/s (Q⁺ 0.011), k = 1e-4, ARe = 10, R = 105, H = 10,
// s = 3 (bottom 2.5 m + 0.5 m), mEff 7; for x = 20 a free aquifer gives 1.5700795 m.
inline TPrj tbAbsXBeispiel(int GwT = 1)
{
    TPrj P = tbBeispiel(GwT);
    P.BauGr.ErsR = 10;
    P.BauGr.Rw = 105;
    P.BauGr.tSohle = 2.5;
    P.BauGr.hAbs = 3;
    P.BauGr.Q = 0.01;
    P.BauGr.QPlus = 0.011;
    P.BauGr.xAbsMitQ = true;
    P.GwL.mEff = 7;
    return P;
}

// The project as a run of the deep-well dialog leaves it: its results stored (depths, m³/s).
inline TPrj tbGerechnet(TPrj P)
{
    TtbVDim d;
    d.Lade(P);
    d.Aktiviere();
    d.HoleFuerPrj(P.Opt, P.GwL, P.BauGr, P.BrAnl);
    return P;
}
