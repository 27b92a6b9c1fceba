// Shared set-up of the tests of the plan view's computations: a free aquifer with round values,
// helpers that place wells, wellpoint strings and dimensioning points, and a check that no
// computed value is NaN or infinite.
#pragma once

#include "grObjTestHilfe.h"

#include <cmath>
#include <memory>
#include <string>

// Free aquifer, k 1e-4 m/s, effective well diameter 0.3 m, Sichardt factor 3000, sEB factor 1,
// well diameter 0.5 m; wells at depth 8, dimensioning points at 3, wellpoint spacing 2.
class GrRechenTest : public GrObjTest {
  protected:
    void SetUp() override
    {
        GrObjTest::SetUp();
        Prj.Opt.mitNN = false; // depths
        Prj.GwL.kd.k = 1e-4;
        Prj.GwL.ku.k = 1e-4;
        Prj.GwL.TSp = 1;
        Prj.GwL.TSt = cUndef;
        Prj.BrAnl.dBrWi = 0.3;
        Prj.BrAnl.cRwSi = 3000;
        Prj.BrAnl.cSeb = 1;
        Prj.BrAnl.hTa = 8;
        ResetGrafikListen();
        BrLst->setWkdMinAbst();
    }

    static TBrPnt* Brunnen(double x, double y, double z = 8)
    {
        auto b = std::make_unique<TBrPnt>();
        b->Init(TVector3(x, y, z), "");
        TBrPnt* p = b.get();
        BrLst->Insert(std::move(b));
        return p;
    }

    static TDimPnt* DimPnt(double x, double y, double z = 3)
    {
        auto d = std::make_unique<TDimPnt>();
        d->Init(TVector3(x, y, z), std::to_string(DpLst->Count() + 1));
        TDimPnt* p = d.get();
        DpLst->Insert(std::move(d));
        return p;
    }

    // A wellpoint string from A to B with its filters placed from 0 at spacing Abst.
    static std::unique_ptr<TSpLine> Strang(TVector2 A, TVector2 B, double Abst)
    {
        auto s = std::make_unique<TSpLine>();
        s->Init(TVector3(A.x, A.y, 8), TVector3(B.x, B.y, 8));
        s->SpFDist = Abst;
        double x = 0;
        std::int32_t i = 1;
        s->ErzeugeFilter(x, i, 2147483647);
        return s;
    }
};

// A value is a number or the undefined value: never NaN or infinite.
inline bool Sauber(double v)
{
    return std::isfinite(v);
}

// One well of depth 10 at the origin of a free aquifer, the design values QBem 0.002, AbsBem 3,
// AReBem 5 (boundary condition at ARe), smallest distance 0.25.
class EinBrunnenTest : public GrRechenTest {
  protected:
    void SetUp() override
    {
        GrRechenTest::SetUp();
        Prj.Opt.BrT = 1;
        Prj.GwL.GwT = 1;
        GrfOpt.WkdMinAbst = 0.25;
        DpLst->QBem = 0.002;
        DpLst->AbsBem = 3;
        DpLst->AReBem = 5;
        DpLst->RandBed = RB_ARe_s;
    }
};

// A slot project: free aquifer with the aquiclude at 20 m, slots 1 m wide with one-sided inflow
// and the factor 1, design drawdown 3 m; an empty slot list.
inline void SchlitzProjekt()
{
    Prj.Opt.BrT = 4;
    Prj.GwL.GwT = 1;
    Prj.GwL.TSt = 20;
    Prj.SiAnl.BrS = 1;
    Prj.SiAnl.Zustr = 1;
    Prj.SiAnl.FaktZustr = 1;
    ErsetzeBrLst(4);
    DpLst->AbsBem = 3;
}
