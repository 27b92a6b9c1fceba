/*
 * Shows the drawdown at a distance x from the pit and lets the user vary the distance, the flow
 * used and the boundary condition. The widgets hold no results of their own: handlers write the
 * input into the model A, Rechne runs its calculation, and the fields are then reloaded from it.
 * ExecAbsXDlg gives the model a copy of the pit record and carries the choices back only after OK
 * and only if something differs.
 */
#include "dnAbsXDlg.h"

#include "ovcEntry.h"
#include "plQStr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

TAbsXDlg::TAbsXDlg(const TAbsX& aA, QWidget* parent) : TNebenDlg(parent), A(aA)
{
    Aufbau(QStringLiteral("Absenkung in der Entfernung x"), "AbsXDlg", cAbsXHelpCtx);
    xEntfFld =
        Zeile(0, "xEntfFld", QStringLiteral("Abstand von der Baugrube"), "####.##", QStringLiteral("m"));
    xAbsFld = Zeile(1, "xAbsFld", QStringLiteral("Erzielte Absenkung"), "####.##", QStringLiteral("m"), true,
                    &xAbsLab);
    // The unit label stays empty here, since it depends on the unit and Zeige sets it on each
    // repaint.
    QAbsXFld =
        Zeile(2, "QAbsXFld", QStringLiteral("Wasserandrang"), "####.##", QString(), true, nullptr, &qLab);
    qLab->setObjectName(QStringLiteral("qLab"));
    QPlusLab = new QLabel(this);
    QPlusLab->setObjectName(QStringLiteral("QPlusLab"));
    Gitter->addWidget(QPlusLab, 2, 3);
    mitQSternChk = Schalter(3, "mitQSternChk", QStringLiteral("Q* verwenden"), [this](bool on) {
        A.ChkKlick(on);
        Rechne();
    });
    RandBedGrp = new QGroupBox(QStringLiteral("Randbedingung"), this);
    auto* h = new QHBoxLayout(RandBedGrp);
    RandBed1RB = new QRadioButton(QStringLiteral("ARe / h"), RandBedGrp);
    RandBed1RB->setObjectName(QStringLiteral("RandBed1RB"));
    RandBed2RB = new QRadioButton(QStringLiteral("R / H"), RandBedGrp);
    RandBed2RB->setObjectName(QStringLiteral("RandBed2RB"));
    h->addWidget(RandBed1RB);
    h->addWidget(RandBed2RB);
    Gitter->addWidget(RandBedGrp, 4, 0, 1, 3);
    // The clicked signal fires on user action and not on setChecked, so FormActivate can preset
    // the buttons without starting a calculation.
    connect(RandBed1RB, &QRadioButton::clicked, this, [this] {
        A.FBauGr.RandBed = RB_ARe_s;
        Rechne();
    });
    connect(RandBed2RB, &QRadioButton::clicked, this, [this] {
        A.FBauGr.RandBed = RB_R_0;
        Rechne();
    });
    // Only the display unit changes, so a repaint is enough and no recalculation runs.
    BeiKlick(qLab, [this] {
        A.FqStd = !A.FqStd;
        ZeigeAlles();
    });

    Felder
        .Zahl(
            xEntfFld, [this] { return A.FBauGr.xEntf; }, [this](double v) { A.FBauGr.xEntf = v; })
        .NullIstLeer();
    Felder.Anzeige(xAbsFld, [this] { return A.FBauGr.xAbs; });
    Felder.Anzeige(QAbsXFld, [this] { return A.QAnzeige(); });
    BeiExit(xEntfFld, [this](double v) {
        // A distance of 0 counts as not entered and reaches the model as cUndef.
        A.FBauGr.xEntf = (notBad(v) && v == 0) ? cUndef : v;
        Rechne();
    });
    StdFormCreate(TGroesse::Fest);
}

void TAbsXDlg::Rechne()
{
    FMeldung = A.Berechne();
    // Repainted before the message, so the fields already match the failed calculation when it
    // appears beside xAbsFld.
    ZeigeAlles();
    if (!FMeldung.empty()) ErrorMsgAt(Q(FMeldung), xAbsFld->mapToGlobal(QPoint(xAbsFld->width(), -40)));
}

void TAbsXDlg::Zeige()
{
    // The mask has to match the current unit before the value is loaded into the field.
    QAbsXFld->SetPictureMask(Q(A.QMaske()));
    Felder.Laden(QAbsXFld);
    qLab->setText(Q(A.QEinheit()));
    QPlusLab->setText(Q(A.QPlusLab));
    mitQSternChk->setText(Q(A.ChkText));
    mitQSternChk->setChecked(A.ChkHaken);
    mitQSternChk->setEnabled(A.ChkAktiv);
}

void TAbsXDlg::FormActivate()
{
    A.Aktiviere();
    // Calculates at once only when a distance is already stored. A message is kept here but,
    // unlike in Rechne, no box is opened.
    if (notBad(A.FBauGr.xEntf)) FMeldung = A.Berechne();
    setWindowTitle(Q(A.Caption()));
    xAbsLab->setText(Q(A.ErgebnisLabel()));
    RandBed1RB->setEnabled(A.RandBedAktiv);
    RandBed2RB->setEnabled(A.RandBedAktiv);
    // While the boundary condition cannot be chosen, neither button is set from the record.
    if (A.RandBedAktiv) {
        RandBed1RB->setChecked(A.FBauGr.RandBed == RB_ARe_s);
        RandBed2RB->setChecked(A.FBauGr.RandBed == RB_R_0);
    }
    ZeigeAlles();
    xEntfFld->setFocus();
}

bool ExecAbsXDlg(TBauGr& BauGr, const TGwL& GwL, const TBrAnl& BrAnl, bool mitNN, bool qStd, int BrT)
{
    // A negative BrT means the caller gives no well type, and the one in the project options is
    // used.
    TAbsXDlg dlg(TAbsX(BauGr, GwL, BrAnl, mitNN, qStd, BrT < 0 ? Prj.Opt.BrT : BrT));
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    const TBauGr& b = dlg.A.FBauGr;
    // A choice the form made itself because there was none (Q⁺ equal to Q) is no change.
    const bool mitQ = dlg.A.ChkAktiv ? b.xAbsMitQ : BauGr.xAbsMitQ;
    // The comparison is exact, so even a tiny change counts. Returning false tells the caller that
    // BauGr is untouched.
    if (!UngleichExakt(b.xAbs, BauGr.xAbs) && !UngleichExakt(b.xEntf, BauGr.xEntf) &&
        mitQ == BauGr.xAbsMitQ && b.RandBed == BauGr.RandBed)
        return false;
    // Just these four values are taken over; anything else changed in the dialog's copy of the pit
    // is dropped.
    BauGr.xAbs = b.xAbs;
    BauGr.xEntf = b.xEntf;
    BauGr.xAbsMitQ = mitQ;
    BauGr.RandBed = b.RandBed;
    return true;
}
