/*
 * Carries out what the plan window's menus and tool buttons offer, from saving and picture export
 * to dimensioning, view reset and grids. VerdrahteMenueBefehle binds the commands to their
 * controls. A typical dialog command fills a record from the shared globals (Prj, DpLst, BrLst,
 * GrfState), shows the dialog, and only after OK writes the values back and calls SetChanged.
 * Commands that alter the calculation run GrafikNeuBerechnen before they refresh the view, so that
 * the drawing shows the new results. NachBefehl comes last, but a command that is declined or
 * refused may return before it.
 */
#include "grMenueBef.h"

#include "cmConfirm.h"
#include "grAbsDlg.h"
#include "cmMathe.h"
#include "cmString.h"
#include "cmVCL.h"
#include "dnFileDnv.h"
#include "dnMathe.h"
#include "dnMatheZeit.h"
#include "dnQGesDlg.h"
#include "dnResDlg.h"
#include "dnRwTDlg.h"
#include "dnVorlZDlg.h"
#include "grAbsenk.h"
#include "grAchsen.h"
#include "grAnsichtBef.h"
#include "grBasis.h"
#include "grCfgBefehle.h"
#include "grDimDlgSi.h"
#include "grDimDlgTB.h"
#include "grGrubeEdDlg.h"
#include "grImportDlg.h"
#include "grKonstDlg.h"
#include "grKooLstDlg.h"
#include "grMain.h"
#include "grObj.h"
#include "grRandNass.h"
#include "grSebDlg.h"
#include "grSlKpDlg.h"
#include "grTools.h"
#include "grVorschlagDlg.h"
#include "grWStndZpDlg.h"
#include "plControls.h"
#include "plQStr.h"

#include <QAction>
#include <QToolButton>

#include <stdexcept>

// Empty until the main window sets it. Calling an empty std::function throws, so it has to be
// tested before each call.
std::function<void()> GrfPrjGespeichert;

namespace {

// The wet-border check when it is shown.
void RandNassPruefen()
{
    // Both lists are dereferenced in the call, so they are tested first; without pits or
    // dimensioning points the check is skipped.
    if (GrfState.ZeigeNass && GrLst && DpLst) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// "&Grafik"
// ---------------------------------------------------------------------------------------------

bool SpeicherePrjUnter(TGrfDlg& D)
{
    // The save dialog is shared with the picture export, so title, folder, name, filter and
    // extension are all set again here and nothing is left over from the other use. A project
    // without a file name starts in the configured project folder, a named one in its own folder.
    TPlFileDialog& d = ResDlg->SaveDlg;
    d.Title.clear();
    d.InitialDir = Q(Prj.FN.empty() ? Cfg.Opt.PrjDir : FilePathOf(Prj.FN));
    d.FileName = Q(FileNameOf(Prj.FN));
    d.Filter = QStringLiteral("Drenova-Projekte|*.dnp");
    d.FilterIndex = 1;
    d.DefaultExt = QStringLiteral("dnp");
    if (!d.Execute()) return false;
    // The extension is forced after the dialog as well: a typed "plan.txt" becomes "plan.dnp",
    // whatever the dialog's default extension did.
    const std::string fn = ChangeExt(S(d.FileName), "dnp");
    // The project takes the new name only when it was written (the window's save tells the user
    // why not and keeps the old name).
    if (!D.SpeichereProjekt(fn)) return false;
    D.StBar->SetPanelText(11, QStringLiteral(" ") + Q(FileNameOf(Prj.FN)));
    // With a name the project can be saved under it from now on.
    const auto speichern = [&D] {
        // Saves without asking for a name. The handler keeps a reference to the window, so it must
        // not be called after the window is gone.
        D.SpeichereProjekt();
        D.NachBefehl(false, false);
    };
    D.Verdrahte(D.SBSave, speichern);
    D.Verdrahte(D.miSavePrj, speichern);
    if (GrfPrjGespeichert) GrfPrjGespeichert();
    D.NachBefehl(false, false);
    return true;
}

// For a project file "bau.dnp" this gives "bau-wasserkarte" or "bau-lageplan" in plan view and
// "bau-Schnittlinie_2" for SlNr 2. In a section WKarte has no effect. SlNr is the number as the
// user counts it, starting at 1.
std::string BildName(bool Aufsicht, bool WKarte, int SlNr)
{
    const std::string basis = FileNameNoExt(Prj.FN);
    if (!Aufsicht) return basis + "-Schnittlinie_" + std::to_string(SlNr);
    return basis + (WKarte ? "-wasserkarte" : "-lageplan");
}

void SpeichereAlsBild(TGrfDlg& D)
{
    // AktSlNr counts from 0, so one is added: index 0 gives "Schnittlinie_1". Without a section
    // list the number falls back to 1.
    const std::string name =
        BildName(GrfState.istAufsicht(), GrfState.WKarte, SlLst ? static_cast<int>(SlLst->AktSlNr) + 1 : 1);
    TPlBitmap bmp;
    // The panel is looked up by its object name, so renaming "MainPan" would silently reduce the
    // picture to the paint box alone.
    QWidget* pan = D.findChild<QWidget*>(QStringLiteral("MainPan"));
    PanelToBitmap(pan ? pan : D.PaintBox, bmp);
    try {
        SaveBitmapAs(bmp, ResDlg->SaveDlg, Q(Cfg.GetWorkDir(Prj.FN)), Q(name));
    }
    catch (const std::runtime_error& e) {
        // A failed write ends in a message and the command still finishes normally. Only
        // std::runtime_error is caught here; other exceptions pass on to the caller.
        ErrorMsg(QString::fromUtf8(e.what()));
    }
    D.NachBefehl(false, false);
}

void NeuZeichnen(TGrfDlg& D)
{
    D.NachBefehl(false, true);
}

void NeuBerechnenBefehl(TGrfDlg& D)
{
    // Any answer other than button 1 ("Ja") leaves before anything is touched, NachBefehl
    // included.
    if (ConfirmDlgPos(QStringLiteral("Projekt neu berechnen?"), QString(), QStringLiteral("Ja"),
                      QStringLiteral("Nein"), QString(), true, 703) != 1)
        return;
    // The pit manager and the distance list are set up anew first, and the recalculation follows.
    // The wet-border check comes last because it uses the drawdown in DpLst.
    GrubenManager.Init(GrLst.get());
    if (DistLst) DistLst->BuildLst();
    GrafikNeuBerechnen(true);
    D.Aktualisiere(4);
    RandNassPruefen();
    D.NachBefehl(false, true);
}

void VorschlagBefehl(TGrfDlg& D)
{
    const bool angewandt = ZeigeVorschlagDlg();
    // The limits are set again only when a proposal was applied; the same flag then goes to
    // NachBefehl.
    if (angewandt) ::SetzeWkGrenzen();
    D.NachBefehl(angewandt, false);
}

// ---------------------------------------------------------------------------------------------
// "&Dimensionierung"
// ---------------------------------------------------------------------------------------------

void DimensionierungsDlg(TGrfDlg& D)
{
    bool geaendert = false;
    const int BrT = Prj.Opt.BrT;
    // Types 1 to 3 use the well dialog and type 4 the slot dialog. For any other type no dialog
    // opens, and only the buttons and the common follow-up are brought up to date.
    if (BrT >= 1 && BrT <= 3) {
        geaendert = ExecDimDlgTB();
        if (geaendert) {
            GrfState.SetChanged();
            // The water map is switched off when the new settings no longer allow a drawdown
            // calculation, so the view does not try to show one.
            if (!AbsenkungBerechenbar()) GrfState.WKarte = false;
        }
        ::SetzeWkGrenzen();
        // For wells the limits and the recalculation run even after a cancelled dialog; for slots
        // they depend on a confirmed change. The project is marked as changed only after a
        // confirmation in both cases.
        GrafikNeuBerechnen(true);
    }
    else if (BrT == 4) {
        geaendert = ExecDimDlgSi();
        if (geaendert) {
            GrfState.SetChanged();
            GrafikNeuBerechnen(true);
            if (Prj.GwL.istGesp()) BerechneSiKonstanten();
        }
    }
    if (geaendert) {
        // A section is rebuilt through its own view call, while the plan view only needs the
        // refresh.
        if (GrfState.istSchnitt())
            D.ZeigeSchnittAnsicht();
        else
            D.Aktualisiere(4);
    }
    D.SetzeButtons();
    D.NachBefehl(false, true);
}

void VorlaufzeitDlg(TGrfDlg& D)
{
    const double t = VorlZeitGruppe(DpLst->getRwBem(), DpLst->AReBem, Prj.GwL.p, Prj.GwL.get_kd(),
                                    BrLst->mEff, QuotDef(DpLst->QBem, DpLst->QBem0));
    // The lead time is estimated from the current data before the dialog opens. A result of 12000
    // stops here with the message, 9000 goes on. An undefined result also goes on, so that the
    // user can supply what is lacking in the dialog.
    if (!istBad(t) && t > 9999.999) {
        ErrorMsg(
            QStringLiteral("Die Vorlaufzeit beträgt viele Jahre. Die Berechnung ist bei größeren Zu- oder "
                           "Abschlägen nicht sinnvoll."),
            407);
        return;
    }
    TVrlZRec r;
    r.Init();
    r.Q = DpLst->QBem0;
    if (DpLst->ZuschlagVhd()) r.QPlus = DpLst->PlusZuschlag(DpLst->QBem0);
    // With an entered design flow no separate surcharge flow is offered, so QPlus is made
    // undefined even if it was set just above, and the flag is forced on. In the other cases the
    // flag comes from the last confirmed dialog.
    if (DpLst->QBemArt == qBemEing) {
        r.QPlus = cUndef;
        r.VrlZMitQ = true;
    }
    else {
        r.VrlZMitQ = GrfVrlZ.VrlZMitQ;
    }
    r.qProStd = Prj.Opt.qStd;
    r.p = Prj.GwL.p;
    r.hAbs = DpLst->AbsBem;
    r.hTa = BrLst->mEff;
    r.ErsR = DpLst->AReBem;
    if (ExecVorlZDlg(r)) {
        GrfState.SetChanged();
        GrfVrlZ.VorlZeit = r.VorlZeit;
        GrfVrlZ.VrlZMitQ = r.VrlZMitQ;
        Prj.GwL.p = r.p;
    }
    D.NachBefehl(false, false);
}

void ReichweiteZeitDlg(TGrfDlg& D)
{
    TBauGr& b = Prj.BauGr;
    // The two durations serve as defaults for each other: with tQGes at 30 and tRwT undefined,
    // tRwT becomes 30. GesamtwassermengeDlg does the same in the other direction. The default goes
    // straight into the project data, so it stays after a cancel.
    if (istBad(b.tRwT) && !istBad(b.tQGes)) b.tRwT = b.tQGes;
    TRwTRec r;
    r.Init();
    r.Q = DpLst->QBem0;
    if (DpLst->ZuschlagVhd() && Prj.Opt.BrT != 7) r.QPlus = DpLst->PlusZuschlag(DpLst->QBem0);
    if (DpLst->QBemArt == qBemEing) {
        r.QPlus = cUndef;
        r.RwTMitQ = true;
    }
    else {
        r.RwTMitQ = GrfRwT.RwTMitQ;
    }
    r.sRest = GrfRwT.sRest;
    r.qRest = GrfRwT.qRest;
    r.mEff = BrLst->mEff;
    r.tRwT = b.tRwT;
    r.p = Prj.GwL.p;
    // Both results start undefined, so values from an earlier run cannot be taken for new ones.
    r.RwTsR = cUndef;
    r.RwTqR = cUndef;
    if (ExecRwTDlg(r, Prj.Opt.qStd)) {
        GrfState.SetChanged();
        GrfRwT.RwTMitQ = r.RwTMitQ;
        GrfRwT.sRest = r.sRest;
        GrfRwT.qRest = r.qRest;
        GrfRwT.RwTsR = r.RwTsR;
        GrfRwT.RwTqR = r.RwTqR;
        b.tRwT = r.tRwT;
        Prj.GwL.p = r.p;
    }
    D.NachBefehl(false, false);
}

void SebBefehl(TGrfDlg& D)
{
    if (ZeigeSebGrfDlg()) GrfState.SetChanged();
    D.NachBefehl(false, false);
}

void GesamtwassermengeDlg(TGrfDlg& D)
{
    // This local Q hides the string helper Q() used elsewhere in the unit, so the helper cannot be
    // called inside this function.
    double Q = cUndef;
    bool plus = false;
    if (Prj.Opt.BrT == 4) {
        // The slot total exists only in the slot list type. If the list is empty or of another
        // type, the cast yields null and the total stays undefined.
        const auto* si = dynamic_cast<const TSiBrLst*>(BrLst.get());
        Q = si ? si->getQGesamt() : cUndef;
        plus = !istBad(Prj.BauGr.zuUnvk);
        // An undefined total is left alone instead of being scaled; plus still tells the dialog
        // that a surcharge is set.
        if (plus && !istBad(Q)) Q *= ZuschlagFaktor(Prj.BauGr.zuUnvk);
    }
    else {
        Q = DpLst->PlusZuschlag(DpLst->QBem0);
        plus = DpLst->ZuschlagVhd();
    }
    TBauGr& b = Prj.BauGr;
    if (istBad(b.tQGes) && !istBad(b.tRwT)) b.tQGes = b.tRwT;
    if (ExecQGesDlg(Q, Prj.BrAnl.StdProTag, b.tQGes, BrLst->QGesamt, false, plus)) GrfState.SetChanged();
    D.NachBefehl(false, false);
}

void UngDPBefehl(TGrfDlg& D)
{
    // The point layer is invalidated before the search draws the point it finds on the paint box.
    // The search object works on the two lists and is destroyed at the end of its block, before
    // the recalculation starts.
    InvalidateLayer(lyDPnt);
    {
        TSucheMaxDPnt suche(GrLst.get(), DpLst.get());
        suche.ZeigePunkt = true;
        suche.SucheMaxDimPnt(&D.PaintBox->Canvas());
    }
    GrafikNeuBerechnen(true);
    D.Aktualisiere(4);
    D.NachBefehl(true, true);
}

// ---------------------------------------------------------------------------------------------
// "&Einstellungen" and the mouse panel
// ---------------------------------------------------------------------------------------------

void AnsichtZuruecksetzen(TGrfDlg& D)
{
    if (GrfState.istSchnitt()) {
        ZAchseStandard(KooInfo);
        D.ZeigeSchnittAnsicht();
        D.NachBefehl(false, false);
        return;
    }
    // The corners are copied before the reset so that they can be compared afterwards; the repaint
    // is left out when the view did not move.
    const TVector2 A = KooSys->FA, B = KooSys->FB;
    TRealRect r;
    // With no usable data area the present view and the zoom history stay as they are.
    if (!DatenBereich(r) || istBad2(r.Left, r.Top)) return;
    ErweitereRect(r);
    KooSys->ResetCoords(TVector2(r.Left, r.Bottom), TVector2(r.Right, r.Top));
    D.Zentrieren(false);
    if (!(KooSys->FA == A) || !(KooSys->FB == B)) {
        D.Aktualisiere(12);
        D.PaintBoxPaint();
    }
    // The history is emptied before SetzeZoomBack, which has to see the new state of the list.
    KooSys->ClearZoomLst();
    D.SetzeZoomBack();
    D.NachBefehl(false, false);
}

void KonstBefehl(TGrfDlg& D)
{
    // The dialog edits a copy, so cancelling leaves the project options untouched.
    TPrjOpt kopie = Prj.Opt;
    if (!ExecKonstDlg(kopie, false)) return;
    // The height system changes only through the switch (refused without a ground level).
    if (kopie.mitNN != Prj.Opt.mitNN) D.UmschaltenNN();
    // The switch may have been refused, so the copy takes over what really applies now. Without
    // this line the assignment of the whole copy below would override the result of the switch.
    // The same goes for any other option changed in between: the copy wins.
    kopie.mitNN = Prj.Opt.mitNN;
    // Only qStd reaches the project before the recalculation; the other options follow with the
    // assignment after it.
    if (kopie.qStd != Prj.Opt.qStd) Prj.Opt.qStd = kopie.qStd;
    GrfOpt.SetFonts();
    GrafikNeuBerechnen(true);
    D.Aktualisiere(4);
    Prj.Opt = kopie;
    GrfState.SetChanged();
    D.NachBefehl(false, true);
}

void SetzeLinienGitter(TGrfDlg& D, bool An)
{
    // One flag and one kind describe both grids, so switching the line grid on releases the point
    // button. Switching it off keeps the kind and only hides the grid. SetzePunktGitter is the
    // mirror image.
    GrfState.ZeigeGitter = An;
    D.SBLinGitter->setChecked(An);
    if (An) {
        GrfState.GitterArt = gtLinien;
        D.SBPktGitter->setChecked(false);
    }
    GrfState.SetChanged();
    D.NachBefehl(false, true);
}

void SetzePunktGitter(TGrfDlg& D, bool An)
{
    GrfState.ZeigeGitter = An;
    D.SBPktGitter->setChecked(An);
    if (An) {
        GrfState.GitterArt = gtPunkte;
        D.SBLinGitter->setChecked(false);
    }
    GrfState.SetChanged();
    D.NachBefehl(false, true);
}

// ---------------------------------------------------------------------------------------------
// Wiring
// ---------------------------------------------------------------------------------------------

bool SchnittlinienDlg()
{
    // The dialog needs an active line, so the first one is chosen when none is active; the choice
    // remains after a cancel.
    if (SlLst->AktSlNr == -1) SlLst->SetAktSlNr(0);
    if (!ExecSlKpDlg(-1)) return false;
    GrfState.SetChanged();
    // The section objects are rebuilt only while a section is on view. NachBefehl is left to the
    // caller, which passes the result on to it.
    if (GrfState.istSchnitt() && SlLst->AktSl != nullptr)
        SlLst->AktSl->InitSchnittLinien(*SchnittHorLst, *SchnittVertLst, DpLst->AbsBem);
    return true;
}

void ZeitPunkteBefehl(TGrfDlg& D)
{
    if (ExecWStndZpDlg(-1)) GrfState.SetChanged();
    D.NachBefehl(false, false);
}

void VerdrahteMenueBefehle(TGrfDlg& D)
{
    // Covers commands of the plain form void(TGrfDlg&). Those with a result or a further argument,
    // such as the button state, need a lambda of their own below.
    const auto mit = [&D](QObject* Ctl, void (*Befehl)(TGrfDlg&)) {
        D.Verdrahte(Ctl, [&D, Befehl] { Befehl(D); });
    };
    D.Verdrahte(D.miSpeichernAls, [&D] { SpeicherePrjUnter(D); });
    mit(D.miExpGrf, SpeichereAlsBild);
    mit(D.SBExpGrf, SpeichereAlsBild);
    mit(D.miNeuberechnen, NeuBerechnenBefehl);
    mit(D.miImpKooLst, ImportBefehl);
    mit(D.miVorschlag, VorschlagBefehl);
    mit(D.TBVorschlag, VorschlagBefehl);
    mit(D.miDimDlg, DimensionierungsDlg);
    mit(D.miVorLZ, VorlaufzeitDlg);
    mit(D.miRwT, ReichweiteZeitDlg);
    mit(D.misEB, SebBefehl);
    mit(D.miQGes, GesamtwassermengeDlg);
    mit(D.TBUngDP, UngDPBefehl);
    mit(D.miZeigeAlles, AnsichtZuruecksetzen);
    mit(D.SBZeigeAlles, AnsichtZuruecksetzen);
    D.Verdrahte(D.SBZentrieren, [&D] {
        D.Zentrieren(true);
        D.NachBefehl(false, true);
    });
    mit(D.miKooLst, KooLstBefehl);
    D.Verdrahte(D.miWStndSl, [&D] { D.NachBefehl(SchnittlinienDlg(), false); });
    mit(D.miWStndZp, ZeitPunkteBefehl);
    mit(D.miKonst, KonstBefehl);
    mit(D.SBKonst, KonstBefehl);
    // The button state is read when the handler runs, not while wiring, so each click passes the
    // current position.
    D.Verdrahte(D.SBLinGitter, [&D] { SetzeLinienGitter(D, D.SBLinGitter->isChecked()); });
    D.Verdrahte(D.SBPktGitter, [&D] { SetzePunktGitter(D, D.SBPktGitter->isChecked()); });
    VerdrahteErgebnisse(D);
    VerdrahteCfgBefehle(D);
    D.GrubeEditor = [](TGrfDlg& F, TLineLst& L, TGraphicObj* O) { return ExecGrubeEdDlg(F, L, O); };
    VerdrahteAnsichtBefehle(D);
}
