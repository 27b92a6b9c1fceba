// Shared set-up of the plan-view object tests: a clean scene with known defaults, and the way the
// project reader hands a section to the object reader.
#pragma once

#include "cmString.h"
#include "tsGlobale.h"
#include "dnFile0.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"
#include "grModellTestHilfe.h"
#include "grTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The lines of a section as the project reader passes them to LeseObj: the header "[Name]"
// first, closing "end" lines normalised to "END".
inline TLineList Abschnitt(const std::string& name, const TLineList& block)
{
    TLineList datei;
    datei.Add("[" + name + "]");
    for (const std::string& z : block)
        datei.Add(z);
    TLineList out;
    ReadTxtBlock(name, datei, out);
    return out;
}

// Makes a fresh object of one class.
using TBauer = std::function<std::unique_ptr<TGraphicObj>()>;
template <class T> TBauer Mit()
{
    return [] { return std::unique_ptr<TGraphicObj>(new T); };
}

inline TLineList Schreibe(TGraphicObj& obj, std::uint8_t level = 1)
{
    TLineList l;
    SchreibeObj(l, &obj, level);
    return l;
}

// Clean globals with round, known defaults, so that expected lines can be worked out by hand.
class GrObjTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ResetAlleGlobale();
        SetDecimalSeparator(',');
        Cfg.Konst.cSohle = 0.5;
        Cfg.Farben.HlLinie = 111;
        Cfg.Farben.GrLinie = 222;
        Cfg.Farben.DistLinie = 333;
        Cfg.Farben.SlLinieA = 444;
        Cfg.Stift.HlLinie = 1;
        Cfg.Stift.GrLinie = 2;
        Cfg.Stift.AbstLinie = 3;
        Cfg.GrfAllg.minDPDist = 7;
        Prj.Opt.BrT = 1;
        Prj.GwL.GwT = 1;
        Prj.GwL.mEff = 12;
        Prj.FileVer = "5.3";
        Prj.BrAnl.FilLen = 6;
        Prj.BrAnl.dBr = 0.5;
        Prj.BrAnl.dFil = 0.25;
        Prj.SiAnl.BrS = 0.75;
        Prj.SiAnl.Zustr = 2;
        Prj.SiAnl.FaktZustr = 1.5;
        ResetScene();
        GrfOpt.GrTiefe = 4;
        GrfOpt.BrTiefe = 8;
        GrfOpt.DpTiefe = 3;
        GrfOpt.HlTiefe = 1;
        GrfOpt.BrAbstAufLinie = 2;
        GrfOpt.UserFont = TPlFont{"Arial", 10, 1, 255, 0};
        GrfOpt.TxtFont.reset();
        ResetGrafikListen(); // the lists again, with the depths above
    }
    void TearDown() override { ResetAlleGlobale(); }
};
