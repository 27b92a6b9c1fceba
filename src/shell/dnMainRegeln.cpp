/*
 * Decides whether a project may be left, which commands its data allow and which defaults follow a
 * changed type, and creates, renews and releases the global project record with its plan-view
 * data. ProjektVerlassen reaches the user and the disk through the callbacks in
 * TVerlassenAktionen, so it needs no window. TypWahlFolgen runs SetBrTVorgaben before
 * SetGwTVorgaben and hands the results to GrfOpt last. ErzeugePrjUndGrafik comes before
 * NeuesPrjDaten, which starts the created data anew, and FreigebenPrjUndGrafik ends the sequence.
 */
#include "dnMainRegeln.h"

#include "cmMathe.h"
#include "dnMathe.h"
#include "dnResDlgTxt.h"
#include "grBasis.h"
#include "grGruben.h"
#include "grKooSys.h"
#include "grTypes.h"
#include "grWkRLst.h"
#include "lexBasis.h"
#include "plPrompt.h"

// ---------------------------------------------------------------------------------------------
// Leaving a project
// ---------------------------------------------------------------------------------------------

namespace {

// A missing Frage counts as Cancel, and Yes with a missing Speichern gives false, so incomplete
// callbacks keep the project open.
bool FrageUndSpeichere(const TVerlassenAktionen& A)
{
    switch (A.Frage ? A.Frage() : mrCancel) {
    case mrYes:
        return A.Speichern && A.Speichern();
    case mrNo:
        return true;
    default:
        return false;
    }
}

} // namespace

bool ProjektVerlassen(TVerlassen Anlass, bool Changed, bool ForceSave, bool HatName,
                      const TVerlassenAktionen& A)
{
    switch (Anlass) {
    case TVerlassen::Oeffnen:
        if (!Changed) return true;
        // Here ForceSave only spares the question for a project that is already changed; an
        // unchanged one has left above. When closing, the flag alone is enough to start a save.
        if (ForceSave && HatName) return A.Speichern && A.Speichern();
        return FrageUndSpeichere(A);
    case TVerlassen::Neu:
        if (!Changed) return true;
        return FrageUndSpeichere(A);
    case TVerlassen::Schliessen:
        if (!Changed && !ForceSave) return true;
        if (HatName) return A.Speichern && A.Speichern();
        return FrageUndSpeichere(A);
    }
    // Reached only by a value outside the enumeration; the project then stays open.
    return false;
}

// ---------------------------------------------------------------------------------------------
// Enabling
// ---------------------------------------------------------------------------------------------

bool VDimMoeglich(const TPrj& P)
{
    return !P.Opt.mitNN || (notBad(P.GwL.OkG) && notBad(P.GwL.TSp));
}

TMainFreigabe MainFreigabe(const TPrj& P)
{
    TMainFreigabe F;
    F.NotizenImg = NotizenImgIdx(static_cast<int>(P.Notizen.size()));
    F.PrjLoeschen = !P.FN.empty();
    F.GwA = P.Opt.PrjArt == 0;
    // For another project kind Grafik and VDim stay false without being worked out.
    if (!F.GwA) return F;
    F.Grafik = P.GrafikMoeglich();
    F.VDim = P.GwL.GwT == 5 ? P.GwLVhd() : VDimMoeglich(P);
    return F;
}

// ---------------------------------------------------------------------------------------------
// Type defaults
// ---------------------------------------------------------------------------------------------

void SetBrTVorgaben(TPrj& P)
{
    const std::uint8_t BrT = P.Opt.BrT;
    TBrAnl& B = P.BrAnl;
    TBauGr& G = P.BauGr;
    // A type that meets neither branch keeps its radius switches. They are settled here before
    // DpLst copies them below.
    if (istTiefBrTyp(BrT)) {
        G.mitWeber = Cfg.Prj.mitWeber;
        G.mitWeyrauch = Cfg.Prj.mitWeyrauch;
    }
    else if (BrT == 4 || BrT == 7) {
        G.mitWeber = false;
        G.mitWeyrauch = false;
        B.dBrGr = 0;
        if (BrT == 4) G.RwArt = 1;
    }
    if (DpLst) {
        DpLst->mitWeber = G.mitWeber;
        DpLst->mitWeyrauch = G.mitWeyrauch;
    }
    P.Opt.tInStd = BrT == 7;

    switch (BrT) {
    case 1:
    case 3:
        B.cRwSi = BrT == 1 ? Cfg.Konst.cRwTBr : Cfg.Konst.cRwSpF;
        B.dBrWi = B.dBr;
        B.dBrGr = Cfg.GrfAllg.dBrGr;
        break;
    case 2:
        B.cRwSi = Cfg.Konst.cRwTBr;
        // The effective diameter follows from the radius dBr / 2 and pu; when either is unknown,
        // the earlier dBrWi stays.
        if (notBad(B.dBr) && notBad(B.pu)) B.dBrWi = dBrWirkAusPu(B.dBr / 2, B.pu);
        B.dBrGr = Cfg.GrfAllg.dBrGr;
        break;
    case 4:
        B.cRwSi = Cfg.Konst.cRwSiSchl;
        G.cSohle = Cfg.Konst.cSohle;
        break;
    case 7:
        B.dBrWi = B.dBr;
        B.dBrGr = 0;
        B.BrZ = 1;
        G.cSohle = 0;
        G.xAbsMitQ = true;
        G.RwTMitQ = true;
        break;
    default:
        break;
    }
}

void SetGwTVorgaben(TPrj& P)
{
    TGwL& L = P.GwL;
    L.ku.Info = 0;
    L.kd.Info = 0;
    if (L.istGesp()) {
        L.p = Cfg.Konst.cpGesp;
        L.tMinRw = Cfg.Konst.tMinRwGesp;
    }
    else {
        L.p = Cfg.Konst.cpFrei;
        L.tMinRw = Cfg.Konst.tMinRwFrei;
    }
    if (L.GwT == 5) {
        L.ku.kWk.Herk = 16;
        L.kd.kWk.Herk = 1;
    }
    const std::uint8_t BrT = P.Opt.BrT;
    // The depth comes from BrAnl or, for type 4, from SiAnl; for other types it is undefined and
    // mEff stays as it was.
    const double hTa = istTiefBrTyp(BrT) ? P.BrAnl.hTa : (BrT == 4 ? P.SiAnl.hTa : cUndef);
    if (notBad(hTa)) L.mEff = L.get_mEff(hTa, false);
}

void TypWahlFolgen(TPrj& P, std::uint8_t AltBrT, std::uint8_t AltGwT)
{
    P.Changed = true;
    const std::uint8_t BrT = P.Opt.BrT;
    if (istTiefBrTyp(BrT)) P.BrAnl.BrT = BrT;
    // The defaults run only on a real change, so choosing the same type again keeps the values
    // entered by hand. P.Opt.BrT must already hold the new type.
    if (BrT != AltBrT) {
        SetBrTVorgaben(P);
        if (AltBrT == 4 && DpLst) DpLst->Init();
        if (notBad(P.BauGr.zuUnvk) && (BrT == 1 || BrT == 2)) P.BrAnl.setInfo(TBrAnl::infoUnvkEingabe);
        if (BrT == 3 || BrT == 4) {
            P.BauGr.zuUnvk = cUndef;
            if (BrT == 3)
                P.BrAnl.setUnvkArt(240);
            else
                P.SiAnl.Info = 0;
        }
    }
    if (P.GwL.GwT != AltGwT) SetGwTVorgaben(P);
    P.InitZuschlLeP();
    GrfOpt.SetPrjWerte(BrT, P.BrAnl, P.SiAnl, P.BauGr);
}

// ---------------------------------------------------------------------------------------------
// Project record and plan-view data
// ---------------------------------------------------------------------------------------------

void ErzeugePrjUndGrafik()
{
    Prj.Create();
    ErzeugeGrafikListen();
    ErzeugeKooSys();
    // Reads the aquifer data of Prj, so Prj.Create has to come first.
    GrfState.Init(Prj.GwL.istEchtGesp());
    GrfOpt.Init();
    Wk2DOpt.Init();
    Wk3DOpt.Init();
    GrfRwT.Init();
    GrfVrlZ.Init();
    GrfBerBrAusw.Init();
    WkRLst.Init();
    WkRLst.InitLst(16);
}

void NeuesPrjDaten()
{
    LoescheGrafik();

    Prj.Init();
    // Repeats for type 4 the switches of SetBrTVorgaben, which is not called here.
    if (Prj.Opt.BrT == 4) {
        Prj.BauGr.RwArt = 1;
        Prj.BauGr.mitWeber = false;
        Prj.BauGr.mitWeyrauch = false;
    }
    LeseStdVorbemerkung(Prj.VBem);
    GrfOpt.SetPrjWerte(Prj.Opt.BrT, Prj.BrAnl, Prj.SiAnl, Prj.BauGr);
    GrfOpt.SetLayer(Prj.Opt.BrT);

    KooInfo.Init();
    Wk2DOpt.Init();
    Wk3DOpt.Init();
    WkRLst.Init();
    WkRLst.InitLst(16);
    GrfRwT.Init();
    GrfVrlZ.Init();
    GrfBerBrAusw.Init();
    if (SlLst) SlLst->Init();
    GrfState.Init(Prj.GwL.istEchtGesp());
    ErsetzeBrLst(Prj.Opt.BrT);

    const TGrfAllg& g = Cfg.GrfAllg;
    GrfOpt.UserFont.Name = g.UserFontName;
    GrfOpt.UserFont.Style = g.UserFontStyle;
    GrfOpt.UserFont.Size = g.UserFontSize;
    GrfOpt.UserFont.Color = g.UserFontColor;
}

void FreigebenPrjUndGrafik()
{
    Prj.Done();
    FreigebenGrafikListen();
    FreigebenKooSys();
    GrfOpt.Done();
    WkRLst.Arr.clear();
}
