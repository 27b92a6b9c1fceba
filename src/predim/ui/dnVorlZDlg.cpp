/*
 * Builds and runs the form for the lead time of the wells. The storage coefficient is the one
 * number typed in; flow and lead time are read from the dialog's TVorlZ copy after each
 * calculation. Zeige sets the unit, the Q⁺ choice and the marks for a time that is too long.
 * ExecVorlZDlg carries the result back to the caller's record after OK.
 */
#include "dnVorlZDlg.h"

#include "hgSelPDlg.h"
#include "hgToolsQt.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

TVorlZDlg::TVorlZDlg(const TVorlZ& aV, QWidget* parent) : TNebenDlg(parent), V(aV)
{
    Aufbau(QStringLiteral("Vorlaufzeit"), "VorlZDlg", cVorlZHelpCtx);
    pFld = Zeile(0, "pFld", QStringLiteral("&Speicherkoeffizient"), "#.#####");
    // As the list writes p into the record without passing pFld, its exit handler does not run,
    // and the lead time must be recalculated here.
    TBPLst = ListenKnopf(0, 2, "TBPLst", [this] {
        if (!SelectP(V.R.p, V.GwT)) return;
        V.Berechne();
        ZeigeAlles();
    });
    QVorLZeitFld =
        Zeile(1, "QVorLZeitFld", QStringLiteral("Wasserandrang"), "####.##", QString(), true, nullptr, &qLab);
    qLab->setObjectName(QStringLiteral("qLab"));
    QPlusLab = new QLabel(this);
    QPlusLab->setObjectName(QStringLiteral("QPlusLab"));
    Gitter->addWidget(QPlusLab, 1, 3);
    mitQPlusChk = Schalter(2, "mitQPlusChk", QStringLiteral("Q⁺ verwenden"), [this](bool on) {
        V.ChkKlick(on);
        ZeigeAlles();
    });
    VorlZeitTageFld =
        Zeile(3, "VorlZeitTageFld", QStringLiteral("Vorlaufzeit (Tage)"), "###.####", QString(), true);
    // The ">" sign and the info button share a row with the days; Zeige shows both only while
    // V.ZuLang() is true.
    ErrLab = new QLabel(QStringLiteral(">"), this);
    ErrLab->setObjectName(QStringLiteral("ErrLab"));
    Gitter->addWidget(ErrLab, 3, 2);
    TBInfo = new QToolButton(this);
    TBInfo->setObjectName(QStringLiteral("TBInfo"));
    TBInfo->setAutoRaise(true);
    TBInfo->setFocusPolicy(Qt::NoFocus);
    TBInfo->setProperty(cImageIndexProp, 40);
    connect(TBInfo, &QToolButton::clicked, this, [] { ZeigeHilfe(cVorlZHelpCtx); });
    Gitter->addWidget(TBInfo, 3, 3);
    VorlZeitStdFld =
        Zeile(4, "VorlZeitStdFld", QStringLiteral("Vorlaufzeit (Stunden)"), "####.####", QString(), true);
    BeiKlick(qLab, [this] {
        V.FqProStd = !V.FqProStd;
        ZeigeAlles();
    });

    Felder.Zahl(
        pFld, [this] { return V.R.p; }, [this](double v) { V.R.p = v; });
    Felder.Anzeige(QVorLZeitFld, [this] { return V.QAnzeige(); });
    Felder.Anzeige(VorlZeitTageFld, [this] { return V.TageAnzeige(); });
    Felder.Anzeige(VorlZeitStdFld, [this] { return V.StundenAnzeige(); });
    BeiExit(pFld, [this](double v) {
        V.R.p = v;
        // A typed 0 is replaced by what SetStdP returns for the aquifer type. An undefined value
        // fails notBad first and stays undefined.
        if (notBad(v) && v == 0) V.R.p = SetStdP(pFld, V.GwT);
        V.Berechne();
    });
    StdFormCreate(TGroesse::Fest);
}

void TVorlZDlg::Zeige()
{
    // Mask first, then load, so that the number is formatted for the current unit with two
    // decimals per hour or six per second.
    QVorLZeitFld->SetPictureMask(Q(V.FqProStd ? "####.##" : "##.######"));
    Felder.Laden(QVorLZeitFld);
    qLab->setText(V.FqProStd ? QStringLiteral("m³/h") : QStringLiteral("m³/s"));
    SetQLabel(QPlusLab, V.ChkHaken);
    mitQPlusChk->setChecked(V.ChkHaken);
    mitQPlusChk->setEnabled(V.ChkAktiv);
    ErrLab->setVisible(V.ZuLang());
    TBInfo->setVisible(V.ZuLang());
}

void TVorlZDlg::FormActivate()
{
    V.Aktiviere();
    SetPMask(pFld, V.GwT);
    ZeigeAlles();
    pFld->setFocus();
}

bool ExecVorlZDlg(TVrlZRec& Rec, double k, int GwT, int BrT)
{
    TVorlZ v;
    v.R = Rec;
    // The record gives the starting unit, but a unit switched in the dialog is not written back.
    v.FqProStd = Rec.qProStd;
    v.k = k;
    v.GwT = GwT;
    v.BrT = BrT < 0 ? Prj.Opt.BrT : BrT;
    TVorlZDlg dlg(v);
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    const double t = dlg.V.FVrlZTage;
    // The comparison looks at the time alone. If a new p or flow choice leads to exactly the same
    // time, Rec keeps its old values for these as well.
    if (istBad(t) || !UngleichExakt(t, Rec.VorlZeit)) return false;
    Rec.VrlZMitQ = dlg.V.R.VrlZMitQ;
    Rec.VorlZeit = t;
    Rec.p = dlg.V.R.p;
    return true;
}

bool ExecVorlZDlg(TVrlZRec& Rec)
{
    return ExecVorlZDlg(Rec, Prj.GwL.get_kd(), Prj.GwL.GwT);
}
