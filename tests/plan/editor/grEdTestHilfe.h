// Shared set-up of the editing-engine tests: a plan window of known scale, every layer on, beeps
// and window requests counted.
#pragma once

#include "../model/grSzeneTestHilfe.h"
#include "dnResDlgTxt.h"
#include "grEdObj.h"
#include "grKooSys.h"

#include <string>
#include <vector>

// Plan window (0, 0)-(100, 100) on 1000 x 1000 pixels: 10 pixels per metre. Catch radius 8, every
// layer and number label on, beeps counted.
class GrEdObj : public GrObjTest {
  protected:
    int Piepser = 0;
    std::vector<int> Nachrichten;

    void SetUp() override
    {
        GrObjTest::SetUp();
        InitKooSys(1000, 1000, TVector2(0, 0), TVector2(100, 100));
        GrfOpt.Fangradius = 8;
        GrfOpt.Layer.fill(true);
        GrfOpt.Nummern.fill(true);
        Cfg.GrfAllg.mitTon = true;
        // Heights shown: a depth of 4 m is the height 100 - 2 - 4 = 94 m.
        Prj.Opt.mitNN = true;
        Prj.GwL.OkG = 100;
        Prj.GwL.TSp = 2;
        SetTonFunc([this](int, int) { ++Piepser; });
        Scene().Fenster.Nachricht = [this](TFensterCode c, std::intptr_t, bool) { Nachrichten.push_back(c); };
        KlickInfo.Init();
        ObjArr.clear();
    }
    void TearDown() override
    {
        SetTonFunc(nullptr);
        GrObjTest::TearDown();
    }

    static void Suche(double x, double y, std::uint8_t Modus)
    {
        ObjArr.clear();
        KlickInfo.Init();
        KlickInfo.Pnt = KooSys->Coord2Pix(TVector2(x, y));
        KlickInfo.Modus = Modus;
        SammleTreffer();
    }

    static std::vector<std::string> Texte()
    {
        std::vector<std::string> t;
        for (const TobjInfoRec& r : ObjArr)
            t.push_back(r.InfoTxt);
        return t;
    }

    static void Grube(TLineLst& L, double x0, double y0, double x1, double y1)
    {
        const TVector2 P[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (int i = 0; i < 4; ++i) {
            auto l = std::make_unique<TGrLine>();
            l->Init(TVector3(P[i].x, P[i].y, 4), TVector3(P[(i + 1) % 4].x, P[(i + 1) % 4].y, 4));
            L.Insert(std::move(l));
        }
        L.Sort();
        L.FindeTeilgruben();
    }
};
