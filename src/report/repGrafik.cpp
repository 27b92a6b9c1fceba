#include "repGrafik.h"

#include "cmMathe.h"
#include "dnFile0.h"
#include "dnFileDnv.h"
#include "dnTypes.h"
#include "grAbsenk.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObj.h"
#include "grWkRLst.h"
#include "repBild.h"

#include <algorithm>
#include <exception>
#include <string>
#include <memory>
#include <optional>

namespace {

TRepArbeitsbereich gArbeitsbereich;

// What the report graphic changed and gives back at its end.
struct TGrafikZustand {
    TPlBitmap PaintBox;
    TPlanFenster Fenster;
    void* AltePaintBox = nullptr;
    TKooInfo KooInfo;
    TCoordCalc Aufsicht, Schnitt;
    TCoordCalc* KooSys = nullptr;
    bool FuerDruck = false;
    bool SiWkGrenze = false;
    TgrAnsicht Ansicht = grAufsicht;
    TWkRLst Bereiche;
};

std::optional<TGrafikZustand> gZustand;

int Seite(int v, int Vorgabe)
{
    return v <= 1 ? Vorgabe : std::min(v, cMaxBildSeite);
}

} // namespace

void SetRepArbeitsbereich(TRepArbeitsbereich f)
{
    gArbeitsbereich = std::move(f);
}

void BeginneBerichtGrafik()
{
    BeendeBerichtGrafik();
    TGrafikZustand& z = gZustand.emplace();
    TScene& S = Scene();
    z.Fenster = S.Fenster;
    z.AltePaintBox = GrfState.PaintBox;
    z.KooInfo = KooInfo;
    if (KooSysAufsicht) z.Aufsicht = *KooSysAufsicht;
    if (KooSysSchnitt) z.Schnitt = *KooSysSchnitt;
    z.KooSys = KooSys;
    z.FuerDruck = FuerDruck;
    z.SiWkGrenze = GrfState.SiWkGrenze;
    z.Ansicht = GrfState.Ansicht;
    z.Bereiche = WkRLst;

    FuerDruck = true;
    if (KooInfo.kooW == -1 && KooInfo.kooH == -1 && !Prj.FN.empty()) {
        try {
            KooInfo.GetKooInfo(Prj.FN);
        }
        catch (const std::exception&) {
            // A project file that cannot be read keeps the window as it is.
        }
    }
    KooInfo.kooW = Seite(KooInfo.kooW, 2000);
    KooInfo.kooH = Seite(KooInfo.kooH, 1000);

    // The invisible paint box: only its canvas (text metrics of the labels) and size are used.
    const TPlPoint a = gArbeitsbereich ? gArbeitsbereich() : TPlPoint{1600, 900};
    const int w = std::clamp(static_cast<int>(Round(0.7 * a.X)), 1, cMaxBildSeite);
    const int h = std::clamp(static_cast<int>(Round(0.7 * a.Y)), 1, cMaxBildSeite);
    z.PaintBox.SetSize(w, h);
    S.Fenster = TPlanFenster{};
    S.Fenster.Canvas = &z.PaintBox.Canvas();
    S.Fenster.Breite = w;
    S.Fenster.Hoehe = h;
    GrfState.PaintBox = &z.PaintBox;

    if (GrLst) GrubenManager.Init(GrLst.get());
    WaehleAbsenkFunktionen();
    if (!UnvollkSchlitzeMitGrube())
        GrfState.SiWkGrenze = false;
    else if (WkGrenzeLst && WkGrenzeLst->Count() == 0)
        if (auto* si = dynamic_cast<TSiBrLst*>(BrLst.get())) si->ErstelleWkGrenzeSiGesp_Aufsicht();
    InitKooSys(KooInfo.kooW, KooInfo.kooH, KooInfo.PntA, KooInfo.PntB);
    SetAufsichtKoo();
    GrfState.Ansicht = grAufsicht;
    SetzeBildRand();
    // The results: the drawdown check and the recalculation depend on each other (the design
    // flow, the wells' water levels); a second pass when the check changed with the first.
    const bool vorher = AbsenkungBerechenbar();
    GrafikNeuBerechnen(false);
    if (AbsenkungBerechenbar() != vorher) {
        GrafikNeuBerechnen(false);
        AbsenkungBerechenbar();
    }
    // The map's ranges from the design drawdown, unless the user set them.
    if (DpLst) {
        WkRLst.wkAbsBem = DpLst->AbsBem;
        if (istBad(WkRLst.wkMaxTiefe) || DpLst->AbsBem >= WkRLst.wkMaxTiefe)
            WkRLst.wkMaxTiefe =
                notBad(GrfOpt.BrTiefe) ? GrfOpt.BrTiefe : (BrLst ? BrLst->getMaxTiefe() : cUndef);
    }
    if (WkRLst.istBerechnet(3)) WkRLst.Calculate();
}

void BeendeBerichtGrafik()
{
    if (!gZustand) return;
    TGrafikZustand& z = *gZustand;
    TScene& S = Scene();
    FuerDruck = z.FuerDruck;
    S.Fenster = z.Fenster;
    GrfState.PaintBox = z.AltePaintBox;
    KooInfo = z.KooInfo;
    if (KooSysAufsicht) *KooSysAufsicht = z.Aufsicht;
    if (KooSysSchnitt) *KooSysSchnitt = z.Schnitt;
    KooSys = z.KooSys;
    GrfState.SiWkGrenze = z.SiWkGrenze;
    GrfState.Ansicht = z.Ansicht;
    WkRLst = z.Bereiche;
    z.PaintBox.ReleaseCanvas();
    gZustand.reset();
}

TBerichtGrafik::TBerichtGrafik()
    : FAusnahmen(std::uncaught_exceptions()), FVorher(std::make_unique<TLineList>())
{
    // The snapshot takes the plan window from the plan system: the project's stays as it is.
    const TKooInfo k = KooInfo;
    SchreibeGrafikInListe(*FVorher);
    KooInfo = k;
    BeginneBerichtGrafik();
}

TBerichtGrafik::~TBerichtGrafik()
{
    BeendeBerichtGrafik();
    if (std::uncaught_exceptions() > FAusnahmen) {
        const TKooInfo k = KooInfo;
        try {
            LeseGrafikAusListe(*FVorher);
            KooInfo = k;
        }
        catch (const std::exception&) {
            // The snapshot was written by the program a moment ago; a failure to read it back
            // leaves the plan view with its recomputed results, which is no loss of data.
        }
    }
}
