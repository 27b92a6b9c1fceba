/*
 * Builds and runs the form for the time-dependent radius of influence. The constructor binds each
 * field to the dialog's own TRwT copy, and the exit handlers pass typed values to that copy. Zeige
 * refreshes what depends on the flow unit and on the Q⁺ choice. ExecRwTDlg loads the copy, runs
 * the form and writes the caller's record only after OK and only if something differs.
 */
#include "dnRwTDlg.h"

#include "hgSelPDlg.h"
#include "hgToolsQt.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

TRwTDlg::TRwTDlg(const TRwT& aR, QWidget* parent) : TNebenDlg(parent), R(aR)
{
    Aufbau(QStringLiteral("zeitabhängige Reichweite"), "RwTDlg", cRwTHelpCtx);
    tLaufTageFld =
        Zeile(0, "tLaufTageFld", QStringLiteral("Reichweite nach"), "###.####", QStringLiteral("Tage"));
    tLaufStdFld = Zeile(1, "tLaufStdFld", QString(), "###.##", QStringLiteral("Stunden"));
    RestAbsFld = Zeile(2, "RestAbsFld", QStringLiteral("Rest&absenkung am Trichterrand"), "##.##",
                       QStringLiteral("m"));
    RestZuflFld = Zeile(3, "RestZuflFld", QStringLiteral("Rest&zufluss am Trichterrand (%)"), "###.##");
    pFld = Zeile(4, "pFld", QStringLiteral("&Speicherkoeffizient p"), "#.#####");
    // SelectP writes the chosen p straight into the record, past pFld and its exit handler, so the
    // calculation and the reload have to be started here. A cancelled list changes nothing.
    TBPLst = ListenKnopf(4, 2, "TBPLst", [this] {
        if (!SelectP(R.R.p, R.GwT)) return;
        R.Berechne();
        ZeigeAlles();
    });
    QRwTFld =
        Zeile(5, "QRwTFld", QStringLiteral("Wasserandrang"), "####.##", QString(), true, nullptr, &qLab);
    qLab->setObjectName(QStringLiteral("qLab"));
    QPlusLab = new QLabel(this);
    QPlusLab->setObjectName(QStringLiteral("QPlusLab"));
    Gitter->addWidget(QPlusLab, 5, 3);
    mitQPlusChk = Schalter(6, "mitQPlusChk", QStringLiteral("Q⁺ verwenden"), [this](bool on) {
        R.ChkKlick(on);
        ZeigeAlles();
    });
    RwTsRFld = Zeile(7, "RwTsRFld", QStringLiteral("Reichweite sR"), "#####.##", QStringLiteral("m"), true);
    RwTqRFld = Zeile(8, "RwTqRFld", QStringLiteral("Reichweite qR"), "#####.##", QStringLiteral("m"), true);
    // A click on the unit label switches the display between m³/h and m³/s; the inputs in R.R stay
    // as they are.
    BeiKlick(qLab, [this] {
        R.FqProStd = !R.FqProStd;
        ZeigeAlles();
    });

    Felder.Zahl(
        tLaufTageFld, [this] { return R.R.tRwT; }, [this](double v) { R.R.tRwT = v; });
    // The hours are derived from the record by Stunden() and have no member of their own to fill,
    // hence the empty setter. A typed value reaches R through StundenExit.
    Felder.Zahl(
        tLaufStdFld, [this] { return R.Stunden(); }, [](double) {});
    Felder.Zahl(
        RestAbsFld, [this] { return R.R.sRest; }, [this](double v) { R.R.sRest = v; });
    Felder.Zahl(
        RestZuflFld, [this] { return R.R.qRest; }, [this](double v) { R.R.qRest = v; });
    Felder.Zahl(
        pFld, [this] { return R.R.p; }, [this](double v) { R.R.p = v; });
    Felder.Anzeige(QRwTFld, [this] { return R.QAnzeige(); });
    Felder.Anzeige(RwTsRFld, [this] { return R.R.RwTsR; });
    Felder.Anzeige(RwTqRFld, [this] { return R.R.RwTqR; });
    BeiExit(tLaufTageFld, [this](double v) { R.TageExit(v); });
    BeiExit(tLaufStdFld, [this](double v) { R.StundenExit(v); });
    BeiExit(RestAbsFld, [this](double v) { R.sRestExit(v); });
    BeiExit(RestZuflFld, [this](double v) { R.qRestExit(v); });
    BeiExit(pFld, [this](double v) { R.pExit(v); });
    StdFormCreate(TGroesse::Fest);
}

void TRwTDlg::Zeige()
{
    // The mask has to follow the unit before the field is loaded. 1 m³/h is 0.000278 m³/s, which
    // would shrink to 0.00 with the two decimals of the hourly mask.
    QRwTFld->SetPictureMask(Q(R.FqProStd ? "####.##" : "##.######"));
    Felder.Laden(QRwTFld);
    qLab->setText(R.FqProStd ? QStringLiteral("m³/h") : QStringLiteral("m³/s"));
    SetQLabel(QPlusLab, R.ChkHaken);
    mitQPlusChk->setChecked(R.ChkHaken);
    mitQPlusChk->setEnabled(R.ChkAktiv);
}

void TRwTDlg::FormActivate()
{
    R.Aktiviere();
    SetPMask(pFld, R.GwT);
    ZeigeAlles();
    tLaufTageFld->setFocus();
}

bool ExecRwTDlg(TRwTRec& Rec, bool qStd, double k, int GwT, int BrT)
{
    TRwT r;
    r.R = Rec;
    r.FqProStd = qStd;
    r.k = k;
    r.GwT = GwT;
    r.BrT = BrT < 0 ? Prj.Opt.BrT : BrT;
    TRwTDlg dlg(r);
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    // Work on a copy, so that the flow choice can be put back before the comparison.
    TRwTRec neu = dlg.R.R;
    // A choice the form made itself because there was none (Q⁺ equal to Q) is no change.
    if (!dlg.R.ChkAktiv) neu.RwTMitQ = Rec.RwTMitQ;
    // OK without an effective change returns false, and Rec is left untouched.
    if (!MemUngleich(neu, Rec)) return false;
    Rec = neu;
    return true;
}

bool ExecRwTDlg(TRwTRec& Rec, bool qStd)
{
    // get_kd() supplies the k of the open project; the installation type falls back to the
    // project's through the default of -1.
    return ExecRwTDlg(Rec, qStd, Prj.GwL.get_kd(), Prj.GwL.GwT);
}
