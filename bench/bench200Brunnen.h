// The scene of the well benchmarks: a free aquifer with 200 deep wells on an ellipse 20 m outside
// the pit (0, 0) - (600, 400).
#pragma once

#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"

#include <cmath>
#include <numbers>
#include <string>

inline void Baue200Brunnen()
{
    ResetCfgGlobals();
    ResetPrjGlobals();
    Prj.Opt.BrT = 1;
    Prj.Opt.mitNN = false;
    Prj.GwL.GwT = 1;
    Prj.GwL.kd.k = 1e-4;
    Prj.BrAnl.dBr = 0.5;
    Prj.BrAnl.dBrWi = 0.3;
    Prj.BrAnl.cRwSi = 3000;
    ResetScene();
    GrfOpt.BrTiefe = 12;
    for (int i = 0; i < 200; ++i) {
        const double w = 2 * std::numbers::pi * i / 200;
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(300 + 320 * std::cos(w), 200 + 220 * std::sin(w), 12), std::to_string(i + 1));
        BrLst->Insert(std::move(b));
    }
    BrLst->setWkdMinAbst();
}
