/*
 * Runs the side calculations of the window by their menu text. VDimNebenRechnung compares the
 * text, starts the matching form on the records of d.M or on values taken from them, writes
 * accepted results back, then recalculates and shows the values. Steps that need depths call AusNN
 * first and HoehenAn afterwards, on cancel as well as on OK. The layer calculation refreshes the
 * window itself, through the field exit of kSeb, and skips the common ending. VDimGwTWechsel
 * changes the aquifer type and rebuilds the window for it.
 */
#include "tbVDimNeben.h"

#include "dnAbsXDlg.h"
#include "dnMathe.h"
#include "dnMatheZeit.h"
#include "dnQGesDlg.h"
#include "dnRwTDlg.h"
#include "dnSelGwTDlg.h"
#include "dnVorlZDlg.h"
#include "ovcEntry.h"
#include "plQStr.h"
#include "tbBrzSebDlg.h"
#include "tbQSchDlg.h"
#include "tbVDimDlg.h"
#include "tbZuschlagDlg.h"
#include "tbsMaxDlg.h"

#include <QAction>

namespace {

inline constexpr const char* cVorlZLangText = "Die Vorlaufzeit beträgt viele Jahre. Die Berechnung ist bei "
                                              "größeren Zu- oder Abschlägen nicht sinnvoll.";
inline constexpr int cVorlZLangHilfe = 407;

// Heights on again when the options show them.
void HoehenAn(TtbVDim& M)
{
    // Counterpart of AusNN: a path that leaves without this call would keep depths in the records
    // while the window is set to heights.
    if (M.FOpt.mitNN) M.ZuNN();
}

void Schichten(TtbVDimDlg& d)
{
    TtbVDim& M = d.M;
    // Entries still standing in the fields must reach the model before the records are copied.
    d.LeseWerte(2);
    M.AusNN();
    PrjTmp.Init();
    PrjTmp.Opt = M.FOpt;
    PrjTmp.GwL = M.FGwL;
    PrjTmp.BauGr = M.FBauGr;
    PrjTmp.BrAnl = M.FBrAnl;
    if (!ExecQSchDlg(PrjTmp)) {
        HoehenAn(M);
        return;
    }
    M.FGwL = PrjTmp.GwL;
    M.FBauGr = PrjTmp.BauGr;
    M.FChanged = true;
    if (PrjTmp.Opt.qStd != M.FOpt.qStd) {
        // The pit comes back in the form's unit; the window switches its own records, so the pit
        // goes back to the window's unit first.
        BrAnlQEinheit(M.FOpt.qStd, PrjTmp.BrAnl, M.FBauGr);
        // Comes after the pit's conversion above, which needs the old unit in FOpt; in the other
        // order the pit's flows would be converted from a wrong starting unit. The masks follow
        // because they depend on the unit.
        M.WechsleQEinheit();
        d.SetzeQMasken();
    }
    HoehenAn(M);
    d.ZeigeWerte(2);
    // Treats kSeb as just edited by the user, so that the model works on from the value the layer
    // form brought back.
    if (auto* f = d.Feld(TtbFeld::kSeb)) {
        f->Fld->SetModified(true);
        d.FeldVerlassen(TtbFeld::kSeb);
    }
}

// false: stopped before the form (the lead time is many years).
bool Vorlaufzeit(TtbVDimDlg& d)
{
    TtbVDim& M = d.M;
    const double k = M.FGwL.get_kd();
    const double t = VorlZeitGruppe(M.FBauGr.Rw, M.FBauGr.ErsR, M.FGwL.p, k, M.FGwL.mEff,
                                    QuotDef(M.FBauGr.QPlus, M.FBauGr.Q));
    // Only a defined result above the limit stops here: 10000 gives the message, 9999 opens the
    // form, and so does an undefined time. The test precedes AusNN, so this return has no heights
    // to restore.
    if (notBad(t) && t > 9999.999) {
        ErrorMsg(Q(cVorlZLangText), cVorlZLangHilfe);
        return false;
    }
    M.AusNN();
    TVrlZRec r;
    r.Init();
    r.hAbs = M.FBauGr.hAbs;
    r.hTa = M.FGwL.mEff;
    r.ErsR = M.FBauGr.ErsR;
    // The form's flows are per second: with hourly flows set, 36 per hour goes in as 0.01. Only
    // the time, the flag and p are taken back, so no flow has to be converted on return.
    r.Q = ProSekWenn(M.FBauGr.Q, M.FOpt.qStd);
    // When Q is itself the entry, no increased flow is handed over.
    r.QPlus = M.QEingabe() ? cUndef : ProSekWenn(M.FBauGr.QPlus, M.FOpt.qStd);
    r.VrlZMitQ = M.FBauGr.VrlZMitQ;
    r.qProStd = M.FOpt.qStd;
    r.p = M.FGwL.p;
    r.VorlZeit = cUndef;
    if (ExecVorlZDlg(r, k, M.FGwL.GwT, M.FOpt.BrT)) {
        M.FBauGr.VorlZeit = r.VorlZeit;
        M.FBauGr.VrlZMitQ = r.VrlZMitQ;
        M.FGwL.p = r.p;
        M.FChanged = true;
    }
    HoehenAn(M);
    return true;
}

void Reichweite(TtbVDimDlg& d)
{
    TtbVDim& M = d.M;
    M.AusNN();
    TRwTRec r;
    r.Init();
    r.tRwT = (istBad(r.tRwT) && notBad(M.FBauGr.tQGes)) ? M.FBauGr.tQGes : M.FBauGr.tRwT;
    r.Q = ProSekWenn(M.FBauGr.Q, M.FOpt.qStd);
    r.QPlus = (M.FBauGr.ZuschlagVhd() && !M.QEingabe()) ? ProSekWenn(M.FBauGr.QPlus, M.FOpt.qStd) : cUndef;
    r.RwTMitQ = M.FBauGr.RwTMitQ;
    r.p = M.FGwL.p;
    r.mEff = M.FGwL.get_mEff(M.FBrAnl.hTa);
    // Undefined remainders are not copied, which leaves the values set by Init in place.
    if (notBad(M.FBauGr.sRest)) r.sRest = M.FBauGr.sRest;
    if (notBad(M.FBauGr.qRest)) r.qRest = M.FBauGr.qRest;
    if (ExecRwTDlg(r, M.FOpt.qStd, M.FGwL.get_kd(), M.FGwL.GwT, M.FOpt.BrT)) {
        M.FChanged = true;
        M.FBauGr.RwTMitQ = r.RwTMitQ;
        M.FBauGr.sRest = r.sRest;
        M.FBauGr.qRest = r.qRest;
        M.FBauGr.tRwT = r.tRwT;
        M.FGwL.p = r.p;
        M.FBauGr.RwTsR = r.RwTsR;
        M.FBauGr.RwTqR = r.RwTqR;
    }
    HoehenAn(M);
}

void Gesamtwassermenge(TtbVDim& M)
{
    // The duration already given for the range serves as the default; a duration entered here
    // before is kept.
    if (istBad(M.FBauGr.tQGes) && notBad(M.FBauGr.tRwT)) M.FBauGr.tQGes = M.FBauGr.tRwT;
    double stdProTag = 24; // held for this call only
    if (ExecQGesDlg(M.FBauGr.QPlus, stdProTag, M.FBauGr.tQGes, M.FBauGr.QGesamt, M.FOpt.qStd,
                    M.FBauGr.ZuschlagVhd(), M.FOpt.BrT))
        M.FChanged = true;
}

} // namespace

bool VDimNebenRechnung(TtbVDimDlg& d, const std::string& t)
{
    TtbVDim& M = d.M;
    // The shared scratch project is cleared on each call, so nothing of an earlier form carries
    // over.
    PrjTmp.Init();
    if (t == "Wassermengen: Schichten...") {
        Schichten(d);
        return true;
    }
    if (t == "Spundwände && Gewässer ...") {
        if (ExecZuschlagDlg(M.FBauGr, M.FGwL, M.FBrAnl, M.FOpt)) M.FChanged = true;
    }
    else if (t == "max. Absenkung / Kapazität")
        ExecSMaxDlg(M.FGwL, M.FBauGr, M.FBrAnl, M.FOpt);
    else if (t == "Absenkung in der Entfernung x..." || t == "Entspannung in der Entfernung x") {
        if (ExecAbsXDlg(M.FBauGr, M.FGwL, M.FBrAnl, M.FIstNN, M.FOpt.qStd, M.FOpt.BrT)) M.FChanged = true;
    }
    else if (t == "Vorlaufzeit...") {
        // The item counts as handled, but since no form ran there is nothing to recalculate.
        if (!Vorlaufzeit(d)) return true;
    }
    else if (t == "zeitabhängige Reichweite...")
        Reichweite(d);
    else if (t == "Gesamtwassermenge...")
        Gesamtwassermenge(M);
    else if (t == "Brunnenzahl aus sEB...") {
        M.AusNN();
        if (ExecBrzSebDlg(M.FGwL, M.FBauGr, M.FBrAnl, M.FOpt.qStd)) M.FChanged = true;
        HoehenAn(M);
    }
    else
        return false;
    // Reached after a cancelled form too, not only after accepted changes.
    M.Berechne();
    // The flag is up only while BerechneBrZ runs; code that finds it set does not start the
    // automatic well count a second time.
    if (M.BrZAuto() && !M.FBrZDoAuto) {
        M.FBrZDoAuto = true;
        M.BerechneBrZ();
        M.FBrZDoAuto = false;
    }
    d.ZeigeWerte(2);
    return true;
}

void VDimQSchKnopf(TtbVDimDlg& d)
{
    if (d.M.QSchVollstaendig())
        VDimNebenRechnung(d, "Wassermengen: Schichten...");
    else
        ErrorMsg(Q(cQSchMwText), cQSchMwHilfe);
}

void VDimGwTWechsel(TtbVDimDlg& d)
{
    TtbVDim& M = d.M;
    d.LeseWerte(2);
    // The depths are needed only as arguments, so a copy is converted; M keeps its heights and
    // needs no HoehenAn on either way out.
    TtbVDim t = M;
    t.AusNN();
    if (!ExecSelGwTDlg(M.FGwL.GwT, t.FBauGr.tSohle, t.FGwL.ku.m)) return;
    M.FGwL.GwT = static_cast<std::uint8_t>(GwTNachWechsel(M.FGwL.GwT));
    M.FChanged = true;
    // The new type must be set before this point: the results and the placing of the rows depend
    // on it. The values are shown last, into the rearranged rows.
    M.Berechne();
    d.ZeigeStatus();
    d.SetLayout();
    d.SetzeHoehenLabels();
    d.ZeigeWerte(2);
}

void VDimSetzeMenues(TtbVDimDlg& d)
{
    const TtbMenues m = d.M.EnableMenus();
    auto setze = [&d](const char* t, bool on) {
        // A lookup with find passes over an item the menus lack; indexing the map would insert a
        // null action and then call it.
        const auto it = d.FMenu.find(t);
        if (it != d.FMenu.end()) it->second->setEnabled(on);
    };
    setze("Absenkung in der Entfernung x...", m.miAbsX);
    setze("Vorlaufzeit...", m.miVorlZeit);
    setze("zeitabhängige Reichweite...", m.miRwT);
    setze("max. Absenkung / Kapazität", m.mi_sMax);
    setze("Gesamtwassermenge...", m.miQGes);
    setze("Wassermengen: Schichten...", m.miQSch);
    setze("Brunnenzahl aus sEB...", m.miBrZsEB);
    setze("Spundwände && Gewässer ...", true);
}
