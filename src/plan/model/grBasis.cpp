// grBasis: the global object lists of the plan view.
#include "grBasis.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "cmMathe.h"
#include "dnMathe.h"
#include "dnTypes.h"
#include "grGruben.h"
#include "grObjIntern.h"
#include "grRandNass.h"
#include "grTools.h"
#include "grZeichne.h"
#include "grTypes.h"

namespace {

// Home of the scene's data. The references below are bound to its members, so code using those
// names and code going through Scene() works on the same objects.
TScene GScene;
// False once the scene has been destroyed at program end (objects freed later must not reach it).
bool GSceneLebt = true;

} // namespace

TScene& Scene()
{
    return GScene;
}

// The body runs before the members are destroyed. While it frees the lists, GSceneLebt is still
// true, so each object that reports its end is struck from the scene in the normal way.
TScene::~TScene()
{
    UndoStack.Clear();
    UndoRec.Init();
    // The lists go first: freeing their objects clears pointers held in the records below.
    FreigebenGrafikListen();
    AbsenkBitmap.reset();
    // Set last: the member destructors run after this body, and a report from them must no longer
    // reach members that are partly destroyed.
    GSceneLebt = false;
}

// The references are bound once for the whole run. BrLst.reset() or an assignment changes the
// scene's own pointer, so the name stays valid, while a raw pointer taken earlier with get() is
// left dangling.
std::unique_ptr<TBrLst>& BrLst = GScene.BrLst;
std::unique_ptr<TDpLst>& DpLst = GScene.DpLst;
std::unique_ptr<TKpLst>& KpLst = GScene.KpLst;
std::unique_ptr<TZpLst>& ZpLst = GScene.ZpLst;
std::unique_ptr<TTxtLst>& TxtLst = GScene.TxtLst;
std::unique_ptr<TLineLst>& HlLst = GScene.HlLst;
std::unique_ptr<TLineLst>& GrLst = GScene.GrLst;
std::unique_ptr<TSlLst>& SlLst = GScene.SlLst;
std::unique_ptr<TDistLineLst>& DistLst = GScene.DistLst;
std::unique_ptr<TLineLst>& WkGrenzeLst = GScene.WkGrenzeLst;
std::unique_ptr<TLineLst>& WkGrenzeLstSchnitt = GScene.WkGrenzeLstSchnitt;
std::unique_ptr<TLineLst>& RandNassLst = GScene.RandNassLst;
std::unique_ptr<TGraphicLst>& SchnittHorLst = GScene.SchnittHorLst;
std::unique_ptr<TGraphicLst>& SchnittVertLst = GScene.SchnittVertLst;
std::unique_ptr<TGraphicLst>& SchnittHlLst = GScene.SchnittHlLst;
std::unique_ptr<TGraphicLst>& SchnittGrLst = GScene.SchnittGrLst;
std::unique_ptr<TGraphicLst>& SchnittBrLst = GScene.SchnittBrLst;
TGrubenManager& GrubenManager = GScene.GrubenManager;
TWkRLst& WkRLst = GScene.WkRLst;
TGrfState& GrfState = GScene.GrfState;
TGrfOpt& GrfOpt = GScene.GrfOpt;
TWk2DOpt& Wk2DOpt = GScene.Wk2DOpt;
TWk3DOpt& Wk3DOpt = GScene.Wk3DOpt;
TBerBrAuswRec& GrfBerBrAusw = GScene.GrfBerBrAusw;
TRwTRec& GrfRwT = GScene.GrfRwT;
TVrlZRec& GrfVrlZ = GScene.GrfVrlZ;
// A reference to a plain pointer: assigning to KooSys switches the current system for all code
// that uses the name, and it frees nothing.
TCoordCalc*& KooSysAufsicht = GScene.KooSysAufsicht;
TCoordCalc*& KooSysSchnitt = GScene.KooSysSchnitt;
TCoordCalc*& KooSys = GScene.KooSys;
TKooInfo& KooInfo = GScene.KooInfo;
TWkFunc& AbsenkFuncStat = GScene.AbsenkFuncStat;
TWkZeitFunc& AbsenkFuncZeit = GScene.AbsenkFuncZeit;
TWkFunc& AbsenkFunc = GScene.AbsenkFunc;
double& WkSiBarronL = GScene.WkSiBarronL;
double& WkSiT0 = GScene.WkSiT0;
double& WkSiLambda = GScene.WkSiLambda;
std::unique_ptr<TPlBitmap>& AbsenkBitmap = GScene.AbsenkBitmap;
TAbsenkBild& AbsenkBild = GScene.AbsenkBild;
TobjArr& ObjArr = GScene.ObjArr;
bool& FuerDruck = GScene.FuerDruck;
TVector2& PixScale = GScene.PixScale;
TUndoStack& UndoStack = GScene.UndoStack;
TUndoRec& UndoRec = GScene.UndoRec;
std::int32_t& UndoGrpNr = GScene.UndoGrpNr;

// For an object whose memory goes away. An object that only leaves its list needs VergissObj
// alone, because undo records may still refer to it.
void ObjFreigegeben(const TGraphicObj* Obj)
{
    VergissObj(Obj);
    if (Obj != nullptr && GSceneLebt) GScene.UndoStack.VergissObj(Obj);
}

void VergissObj(const TGraphicObj* Obj)
{
    // After the end of the scene the listeners are not told either, since this return comes before
    // everything else.
    if (Obj == nullptr || !GSceneLebt) return;
    if (GScene.GrfState.AktObj == Obj) GScene.GrfState.AktObj = nullptr;
    // The null test matters while the section lines themselves are freed: unique_ptr::reset()
    // stores the null first and deletes the old list afterwards, so SlLst is already empty when
    // its lines report here.
    if (GScene.SlLst != nullptr && GScene.SlLst->AktSl == Obj) GScene.SlLst->AktSl = nullptr;
    // Removes every matching entry and shifts the later ones, so a loop over ObjArr must not free
    // objects while it holds iterators or indices.
    std::erase_if(GScene.ObjArr, [Obj](const TobjInfoRec& r) { return r.Obj == Obj; });
    if (!ObjBeobachter().empty()) {
        // Works on a copy because a listener may register or unregister inside the call, which
        // could invalidate the iterator. In return, a listener removed during the round is still
        // called once: if 1 unregisters 2, 2 hears of this object all the same.
        const auto kopie = ObjBeobachter();
        for (const auto& [id, f] : kopie)
            f(Obj);
    }
}

std::map<int, std::function<void(const TGraphicObj*)>>& ObjBeobachter()
{
    // Never destroyed: the scene frees its objects at program end, after function statics made
    // later than it are gone, and every freed object still asks for its listeners.
    static auto* m = new std::map<int, std::function<void(const TGraphicObj*)>>;
    return *m;
}

// Ids count up from 1 and are not reused, so 0 never stands for a listener. As the map is sorted
// by id, listeners are called in the order they registered.
int MeldeObjBeobachter(std::function<void(const TGraphicObj*)> f)
{
    static int naechste = 0;
    ObjBeobachter().emplace(++naechste, std::move(f));
    return naechste;
}

// Erasing an unknown id does nothing, so unregistering twice does no harm.
void AbmeldeObjBeobachter(int Id)
{
    ObjBeobachter().erase(Id);
}

void ObjInfoHinzufuegen(const TobjInfoRec& Rec)
{
    // The first entry for an object wins, with its isLabel and InfoTxt; a later one is dropped.
    // Entries without an object are not compared, so several of them can stand in the list.
    for (const TobjInfoRec& r : ObjArr)
        if (r.Obj != nullptr && r.Obj == Rec.Obj) return;
    ObjArr.push_back(Rec);
}

void FensterRefresh()
{
    // Calling an empty std::function throws, so each of these request functions tests its hook
    // first; that is what makes a closed window silent.
    if (GScene.Fenster.Refresh) GScene.Fenster.Refresh();
}

// With Senden false the request is handled later, so an object passed in Param has to live until
// then.
void FensterNachricht(TFensterCode Code, std::intptr_t Param, bool Senden)
{
    if (GScene.Fenster.Nachricht) GScene.Fenster.Nachricht(Code, Param, Senden);
}

void FensterCursor(int Cursor)
{
    if (GScene.PaintBoxCursor) GScene.PaintBoxCursor(Cursor);
}

void FensterVerarbeite()
{
    if (GScene.Fenster.Verarbeite) GScene.Fenster.Verarbeite();
}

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
    // The new list is complete and already stored in BrLst before the old one is deleted, so code
    // run while the old wells are freed finds the new, empty list.
    BrLst = ErzeugeBrLst(BrT);
}

// Prj.Opt.BrT must be set beforehand, as it picks the class of the well list. Lists that already
// exist are freed by the assignments, so a second call leaves an empty drawing.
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

// Afterwards GrafikNeuBerechnen and SetzeWkGrenzen must wait for ErzeugeGrafikListen, since both
// use DpLst without testing it.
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

// Empties the list objects but keeps them, so pointers to the lists stay valid, unlike after
// ResetGrafikListen. If the installation type changes, ErsetzeBrLst has to supply the matching
// class.
void LoescheGrafik()
{
    const std::uint8_t BrT = Prj.Opt.BrT;
    if (BrLst != nullptr) {
        BrLst->Clear();
        BrLst->BrAbst = cUndef;
        BrLst->mEff = Prj.GwL.mEff;
        if (BrT == 3) {
            // Type and class can disagree when Prj already holds a new type while BrLst is still
            // the old list; the cast then gives null and nothing is written.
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
    // The only value of GrfOpt that returns to its setting here; the other options survive.
    GrfOpt.minDPDist = Cfg.GrfAllg.minDPDist;

    for (TGraphicLst* L :
         {static_cast<TGraphicLst*>(ZpLst.get()), static_cast<TGraphicLst*>(KpLst.get()),
          static_cast<TGraphicLst*>(TxtLst.get()), static_cast<TGraphicLst*>(HlLst.get()),
          static_cast<TGraphicLst*>(WkGrenzeLst.get()), static_cast<TGraphicLst*>(RandNassLst.get()),
          static_cast<TGraphicLst*>(GrLst.get())})
        Leere(L);

    if (SlLst != nullptr) {
        // Control points are cleared while their section lines still exist; after SlLst->Clear()
        // their KPntLst could no longer be reached.
        for (int i = SlLst->Count() - 1; i >= 0; --i)
            if (TSlLine* sl = SlLst->GetSlLine(i)) sl->KPntLst->Clear();
        SlLst->Clear();
    }

    for (TGraphicLst* L : {static_cast<TGraphicLst*>(DistLst.get()), SchnittHorLst.get(),
                           SchnittVertLst.get(), SchnittHlLst.get(), SchnittGrLst.get(), SchnittBrLst.get()})
        Leere(L);

    // A new project starts without pits and without the error mark of the one before.
    GrubenManager.NeuesProjekt();
    GrfRwT.Init();
    GrfVrlZ.Init();
    GrfBerBrAusw.Init();
    // What the records refer to or would bring back belongs to the drawing that is gone.
    GScene.UndoStack.Clear();
    GScene.UndoRec.Init();
}

// The values set below repeat the member initialisers of TScene. A member added there needs a line
// here too, unless one of the called reset functions covers it.
void ResetScene()
{
    GScene.UndoStack.Clear();
    GScene.UndoRec.Init();
    GScene.UndoGrpNr = -1;
    ResetGrfGlobals();
    ResetGrafikListen();
    TScene& S = GScene;
    S.AbsenkFuncStat = nullptr;
    S.AbsenkFuncZeit = nullptr;
    S.AbsenkFunc = nullptr;
    S.WkSiBarronL = cUndef;
    S.WkSiT0 = cUndef;
    S.WkSiLambda = cUndef;
    S.AbsenkBitmap.reset();
    S.AbsenkBild = TAbsenkBild{};
    S.AbsenkStep = nullptr;
    S.AbsenkBudgetFest = 0;
    S.AbsenkUhr = nullptr;
    S.AbsenkVoraus = true;
    S.AbsenkRaster = TAbsenkRaster{};
    S.ObjArr.clear();
    // From here on requests to the window go nowhere and AktualisiereAmpel returns at once, until
    // a window sets its hooks again.
    S.Fenster = TPlanFenster{};
    S.AmpelKnopf = nullptr;
    S.PaintBoxCursor = nullptr;
}

void ResetGrafikListen()
{
    // Freed completely before anything is created, so no object of the old drawing reports its end
    // into a half-renewed set of lists.
    FreigebenGrafikListen();
    ErzeugeGrafikListen();
    FuerDruck = false;
    PixScale = TVector2(1, 1);
}

// ---------------------------------------------------------------------------------------------
// Drawing, moving and the global recalculation
// ---------------------------------------------------------------------------------------------

namespace {

// A list is itself a TGraphicObj, so one Verschiebe or Drehe call on each list is all the callers
// need. Lists that do not exist are skipped.
template <class F> void JedeGrafikListe(F&& Fn)
{
    TGraphicObj* Listen[] = {BrLst.get(), DpLst.get(),       KpLst.get(), ZpLst.get(), TxtLst.get(),
                             HlLst.get(), WkGrenzeLst.get(), GrLst.get(), SlLst.get(), DistLst.get()};
    for (TGraphicObj* l : Listen)
        if (l != nullptr) Fn(*l);
}

} // namespace

bool GrafikLeer()
{
    return !GrafikNichtLeer();
}

void VerschiebeGrafik(const TVector2& Delta)
{
    JedeGrafikListe([&](TGraphicObj& l) { l.Verschiebe(Delta); });
    // Must follow the move, because the pits are derived from the outline in GrLst and would
    // otherwise keep the old position.
    GrubenManager.Init(GrLst.get());
    if (Wk2DOpt.Teilbereich) {
        // The corners of the partial map area are plan coordinates and move along: (10, 20) with
        // Delta (5, -3) becomes (15, 17).
        Wk2DOpt.wkRectA = Wk2DOpt.wkRectA + Delta;
        Wk2DOpt.wkRectB = Wk2DOpt.wkRectB + Delta;
    }
}

void DreheGrafik(const TVector2& DrehZ, double DrehW)
{
    JedeGrafikListe([&](TGraphicObj& l) { l.Drehe(DrehZ, DrehW); });
    GrubenManager.Init(GrLst.get());
    if (Wk2DOpt.Teilbereich) {
        // Only the two corner points are turned, so their order can change: (1, 2) and (4, 6)
        // turned by 180 degrees about the origin become (-1, -2) and (-4, -6). Readers cannot rely
        // on wkRectA being the lower corner.
        Wk2DOpt.wkRectA = DrehePkt(Wk2DOpt.wkRectA, DrehZ, DrehW);
        Wk2DOpt.wkRectB = DrehePkt(Wk2DOpt.wkRectB, DrehZ, DrehW);
    }
    // Wet stretches are determined again from the outline already turned, so this has to stay
    // behind the rotation.
    if (GrfState.ZeigeNass && GrLst && DpLst) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
}

// Besides choosing the border in ErneuereSiWkGrenze, this decides in SetzeAmpel whether the result
// for the pit border counts.
bool UnvollkSchlitzeMitGrube()
{
    return Prj.Opt.BrT == 4 && Prj.GwL.istGesp() && BrLst && BrLst->istUnvollK() && GrLst &&
           GrLst->NichtLeer();
}

void ErneuereSiWkGrenze()
{
    auto* si = dynamic_cast<TSiBrLst*>(BrLst.get());
    // With a well list of another class both borders stay as they are.
    if (si == nullptr) return;
    if (UnvollkSchlitzeMitGrube()) {
        si->ErstelleWkGrenzeSiGesp_Aufsicht();
        // Without an active section line the section border is emptied, so that none remains from
        // a section shown earlier.
        if (SlLst && SlLst->AktSl)
            si->ErstelleWkGrenzeSiGesp_Schnitt();
        else if (WkGrenzeLstSchnitt)
            WkGrenzeLstSchnitt->Clear();
        return;
    }
    if (WkGrenzeLst) WkGrenzeLst->Clear();
    if (WkGrenzeLstSchnitt) WkGrenzeLstSchnitt->Clear();
}

bool AbsenkungBerechenbar()
{
    bool ok = false;
    if (BrLst && BrLst->NichtLeer()) {
        // Wells are judged by the design discharge and the substitute radius AReBem; the branches
        // below can only withdraw this result, for instance when all wells are dry.
        if (Prj.Opt.BrT >= 1 && Prj.Opt.BrT <= 3) ok = DpLst && DpLst->QBem > 0 && notBad(DpLst->AReBem);
        if (const auto* t = dynamic_cast<const TTBrLst*>(BrLst.get()))
            ok = ok && !t->AlleBrunnenTrocken();
        else if (const auto* sp = dynamic_cast<const TSpBrLst*>(BrLst.get()))
            ok = ok && !sp->AlleBrunnenTrocken();
        else if (const auto* si = dynamic_cast<const TSiBrLst*>(BrLst.get())) {
            const double q = si->getQGesamt();
            // Slots start afresh from their own total discharge. With partial penetration and
            // Zustr 2, the t0 of the first slot must also be positive: a discharge of 0.01 with t0
            // = 0 gives false.
            ok = notBad(q) && q > 0;
            if (si->istUnvollK() && si->Zustr == 2 && ok) {
                const TSiLine* s = si->GetSiSchl(0);
                ok = s != nullptr && notBad(s->t0) && s->t0 > 0;
            }
        }
    }
    // Stored on every path, so an empty well list also clears a flag left from before.
    GrfState.AbsBerechenbar = ok;
    return ok;
}

void SetzeWkGrenzen()
{
    WkRLst.wkAbsBem = DpLst->AbsBem > 0 ? DpLst->AbsBem : Prj.BauGr.hAbs;
    // With a design drawdown of 5, a lower limit of 4 is replaced by BrTiefe, while a limit of 8
    // is kept.
    if (istBad(WkRLst.wkMaxTiefe) || DpLst->AbsBem >= WkRLst.wkMaxTiefe) WkRLst.wkMaxTiefe = GrfOpt.BrTiefe;
}

// For slots DpOk is ignored, and RandOk as well when UnvollkSchlitzeMitGrube holds. Types outside
// 1 to 4 show the light as not ok whatever is passed.
void SetzeAmpel(bool BrOk, bool DpOk, bool RandOk)
{
    const auto& Ampel = Scene().AmpelKnopf;
    if (!Ampel) return;
    bool ok = false;
    if (Prj.Opt.BrT >= 1 && Prj.Opt.BrT <= 3)
        ok = BrOk && DpOk && RandOk;
    else if (Prj.Opt.BrT == 4)
        ok = UnvollkSchlitzeMitGrube() ? BrOk : BrOk && RandOk;
    if (ok)
        Ampel(cAmpelOk, cAmpelOkHint, 1);
    else
        Ampel(cAmpelNichtOk, cAmpelNichtOkHint, -1);
}

void AktualisiereAmpel()
{
    // Tested here as well as in SetzeAmpel, to spare the checks when no button would show their
    // result.
    if (!Scene().AmpelKnopf) return;
    const bool Rand = AbsenkungAusreichend();
    if (Prj.Opt.BrT >= 1 && Prj.Opt.BrT <= 3)
        SetzeAmpel(BrLst && BrLst->WStndOk(), DpLst && DpLst->WStndOk(), Rand);
    else if (Prj.Opt.BrT == 4)
        SetzeAmpel(BrLst && BrLst->WStndOk(), true, Rand);
    else
        SetzeAmpel(false, false, false);
}

// Takes one of three routes: type 7, wells 1 to 3, or slots and the rest. In each, the values a
// step reads are renewed before it runs, so the order of updates matters. DpLst must exist. Only
// the route for 1 to 3 compares old with new; the other two return true every time.
bool GrafikNeuBerechnen(bool mitAnzeige)
{
    TDpLst& D = *DpLst;
    const std::uint8_t BrT = Prj.Opt.BrT;
    auto Aktualisiere = [](TGraphicObj* l) {
        if (l != nullptr) l->Update();
    };
    if (BrT == 7) {
        // A single pumping well: the design values entered, dimensioning points or not.
        D.QBemArt = qBemEing;
        // Zero counts as not entered: with QBem 0 and qErf 20 all three values become 20, while a
        // QBem of 15 is left alone.
        if (D.QBem == 0) {
            D.QBem = Prj.BrAnl.qErf;
            D.QBem0 = Prj.BrAnl.qErf;
            D.QEing = Prj.BrAnl.qErf;
        }
        if (D.AbsBem == 0) {
            D.AbsBem = Prj.BauGr.hAbs;
            D.AbsEing = Prj.BauGr.hAbs;
            D.AbsBemArt = absBemEing;
        }
        D.mitWeyrauch = false;
        D.ZuschlagInfo = 0;
        D.cSohle = 0;
        D.mitWeber = false;
        // Taken from the project on every call, unlike the discharge and drawdown above: dBr 0.6
        // gives 0.3. An undefined dBr is passed on as undefined instead of being halved.
        D.AReBem = notBad(Prj.BrAnl.dBr) ? Prj.BrAnl.dBr * 0.5 : cUndef;
        D.AReBemArt = areBemEing;
        D.AReEing = D.AReBem;
        // Needs the drawdown and radius set above.
        D.BerechneRwBem();
        Aktualisiere(BrLst.get());
        if (D.NichtLeer()) D.NeuBerechnung();
        // The time points ask whether a drawdown can be computed: with the new wells and design
        // values, not with the flag of the previous recalculation.
        AbsenkungBerechenbar();
        Aktualisiere(ZpLst.get());
        Aktualisiere(KpLst.get());
        Aktualisiere(SlLst.get());
        if (!FuerDruck) AktualisiereAmpel();
        return true;
    }
    if (BrT >= 1 && BrT <= 3) {
        std::int32_t altQMaxNr = -1;
        double altAbsBem = cUndef, altRwBem = cUndef, altRwBemWb = cUndef, altQBem = cUndef;
        std::vector<double> altErsR;
        if (D.istLeer() || !BrLst || BrLst->istLeer()) {
            // Without points or wells a discharge entered by hand stays; any other is zeroed
            // together with its maximum and mean. The old values then remain undefined, so a
            // defined new one counts as a change below.
            if (D.QBemArt != qBemEing) {
                D.QMax = 0;
                D.QMaxNr = 0;
                D.QMittel = 0;
                D.QBem0 = 0;
                D.QBem = 0;
                D.QPktNr = 0;
            }
        }
        else {
            // Copied before NeuBerechnung overwrites them; they are the basis of the return value.
            altQMaxNr = D.QMaxNr;
            altAbsBem = D.AbsBem;
            altRwBem = D.RwBem;
            altRwBemWb = D.RwBemWb;
            altQBem = D.QBem;
            if (mitAnzeige)
                for (int i = 0; i < D.Count(); ++i)
                    if (const auto* p = dynamic_cast<const TDimPnt*>(D.Get(i))) altErsR.push_back(p->ErsR);
        }
        D.NeuBerechnung();
        const TPlanFenster& F = Scene().Fenster;
        // Draws the points straight onto the open window when the point with the largest discharge
        // has changed.
        if (GrfOpt.Layer[lyDPnt] && F.Canvas != nullptr && D.QMaxNr != altQMaxNr && D.NichtLeer())
            D.Draw(*F.Canvas);
        if (WkRLst.Count() == 0)
            WkRLst.Calculate(16);
        else if (WkRLst.istBerechnet(1) && Verschieden(altAbsBem, D.AbsBem))
            WkRLst.CalcRanges();
        bool Ergebnis = Verschieden(altRwBem, D.RwBem) || Verschieden(altRwBemWb, D.RwBemWb) ||
                        Verschieden(altQBem, D.QBem);
        // Reached only if the main values are equal. The radii are paired by position among the
        // TDimPnt objects, so NeuBerechnung must keep their order. A change from 12.3400 to
        // 12.3405 is ignored, one to 12.3420 counts, and so does a switch between undefined and
        // defined.
        if (mitAnzeige && !Ergebnis) {
            std::size_t j = 0;
            for (int i = 0; i < D.Count() && j < altErsR.size(); ++i)
                if (const auto* p = dynamic_cast<const TDimPnt*>(D.Get(i))) {
                    const double a = altErsR[j++];
                    if (Verschieden(a, p->ErsR) &&
                        (istBad(a) || istBad(p->ErsR) || std::fabs(p->ErsR - a) > 0.001))
                        Ergebnis = true;
                }
        }
        Aktualisiere(DpLst.get());
        Aktualisiere(BrLst.get());
        // As above: the flag from the wells' new water levels before the time points use it.
        AbsenkungBerechenbar();
        Aktualisiere(ZpLst.get());
        Aktualisiere(KpLst.get());
        Aktualisiere(SlLst.get());
        if (mitAnzeige) AktualisiereAmpel();
        return Ergebnis;
    }
    // Slots (and every other type).
    if (WkRLst.Count() == 0) WkRLst.Calculate(16);
    const TGwL& g = Prj.GwL;
    TRwRec Rw;
    Rw.hAbs = D.AbsBem;
    const auto* si = dynamic_cast<const TSiBrLst*>(BrLst.get());
    // Chooses the depth for the range: the common depth of equal slots, otherwise their mean; for
    // another well class the greatest depth; with an empty list the project's own value.
    if (si != nullptr && si->NichtLeer())
        Rw.hTa = si->TiefeGleich() ? si->GetSiSchl(0)->P1.z : si->getTiefeMittel();
    else if (BrLst && BrLst->NichtLeer())
        Rw.hTa = BrLst->getMaxTiefe();
    else
        Rw.hTa = Prj.SiAnl.hTa;
    Rw.kd = g.kd.k;
    Rw.cRwSi = Prj.SiAnl.cRwSi;
    Rw.tMinRw = g.tMinRw;
    Rw.p = g.p;
    Rw.mu = g.ku.m;
    Rw.RwEing = D.RwEing;
    Rw.GwT = g.GwT;
    Rw.RwArt = D.RwBemArt;
    D.RwBem = grDetail::Wert(CalcRw(Rw));
    // Set before the list is updated, so that Update finds the value for the new depth.
    if (BrLst) BrLst->mEff = notBad(Rw.hTa) ? g.get_mEff(Rw.hTa) : cUndef;
    Aktualisiere(BrLst.get());
    Aktualisiere(KpLst.get());
    Aktualisiere(SlLst.get());
    // Comes after the slots and section lines are updated, because the border is built from them.
    ErneuereSiWkGrenze();
    AbsenkungBerechenbar();
    if (mitAnzeige) AktualisiereAmpel();
    return true;
}

// A null pointer gives false here and in the tests below, and objects of derived classes pass as
// well.
bool IstAbsPnt(const TGraphicObj* Obj)
{
    return dynamic_cast<const TAbsPnt*>(Obj) != nullptr;
}

bool IstPunktObj(const TGraphicObj* Obj)
{
    return IstAbsPnt(Obj) || dynamic_cast<const TTextPnt*>(Obj) != nullptr;
}

bool HatLabel(const TGraphicObj* Obj)
{
    return IstPunktObj(Obj) || dynamic_cast<const TSlLine*>(Obj) != nullptr ||
           dynamic_cast<const TSiLine*>(Obj) != nullptr;
}

bool IstLinie(const TGraphicObj* Obj)
{
    return dynamic_cast<const TLine*>(Obj) != nullptr;
}

bool IstKreis(const TGraphicObj* Obj)
{
    return dynamic_cast<const TCircle*>(Obj) != nullptr;
}

bool Verschieden(double alt, double neu)
{
    if (istBad(alt) || istBad(neu)) return istBad(alt) != istBad(neu);
    // Compares exactly, without tolerance: 0.1 + 0.2 and 0.3 count as different. A caller that
    // wants to ignore small changes adds its own limit, as GrafikNeuBerechnen does for ErsR.
    return alt != neu;
}
