// The example project of the slot chain tests and benchmarks: a pit 30 m x 20 m, bottom 3 m, four
// slots 20 m long and 0.5 m wide, 1 m from the pit edge, inflow from two sides (factor 2), a free
// aquifer with k = 1e-4 m/s and the aquiclude 10 m down, a constant radius of 100 m; the slots
// reach the aquiclude (complete) unless H is changed. Depths and m³/s.
#pragma once

#include "dnTypes.h"
#include "siVDim.h"

inline TPrj siBeispiel(int GwT = 1)
{
    TPrj P;
    P.Init();
    P.Opt.BrT = 4;
    P.Opt.mitNN = false;
    P.Opt.qStd = false;
    P.SiAnl.Init();
    P.GwL.GwT = static_cast<std::uint8_t>(GwT);
    P.GwL.OkG = 100;
    P.GwL.TSp = 2;
    P.GwL.TSt = 10;
    P.GwL.kd.k = 1e-4;
    P.BauGr.GrL = 30;
    P.BauGr.GrB = 20;
    P.BauGr.tSohle = 3;
    P.BauGr.cSohle = 0;
    P.BauGr.hAbs = 3;
    P.BauGr.RwArt = 4;
    P.BauGr.RwEing = 100;
    P.BauGr.Rw = 100;
    P.BauGr.mitWeber = false;
    P.BauGr.zuUnvk = cUndef;
    P.SiAnl.SiZ = 4;
    P.SiAnl.SiLen = 20;
    P.SiAnl.BrS = 0.5;
    P.SiAnl.hTa = 10;
    P.SiAnl.RandAbst = 1;
    P.SiAnl.Zustr = 2;
    P.SiAnl.FaktZustr = 2;
    P.SiAnl.cRwSi = 1500;
    P.SiAnl.FaktGef = 0.5;
    if (GwT == 2 || GwT == 3) {
        P.GwL.ku.m = 3;
        P.GwL.kd.m = 7;
        P.BauGr.hAbs = 2;
    }
    return P;
}

// The project as a run of the slot dialog leaves it: its results stored (depths, m³/s).
inline TPrj siGerechnet(TPrj P)
{
    TSiVDim d;
    d.Lade(P);
    d.Aktiviere();
    d.HoleFuerPrj(P.Opt, P.GwL, P.BauGr, P.SiAnl);
    return P;
}
