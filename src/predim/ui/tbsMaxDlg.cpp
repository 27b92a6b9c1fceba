/*
 * Shows the largest drawdown of a single well and its capacity, both read from the calculation
 * record S. FormActivate() has S work out the values before the fields load; a click on the unit
 * label switches the unit in S and refreshes the display.
 */
#include "tbsMaxDlg.h"

#include "ovcEntry.h"
#include "plQStr.h"

#include <QGridLayout>
#include <QLabel>

TsMaxDlg::TsMaxDlg(const TsMax& aS, QWidget* parent) : TNebenDlg(parent), S(aS)
{
    Aufbau(QStringLiteral("max. Absenkung / Kapazität "), "sMaxDlg", csMaxHelpCtx);
    sMaxFld =
        Zeile(0, "sMaxFld", QStringLiteral("maximale Absenkung"), "###.##", QStringLiteral("m"), true, &L6);
    qmaxFld = Zeile(1, "qmaxFld", QStringLiteral("Kapazität"), "####.##", QString(), true, &L7, &qLab);
    L6->setObjectName(QStringLiteral("L6"));
    qLab->setObjectName(QStringLiteral("qLab"));
    L6e = new QLabel(QStringLiteral("s max"), this);
    L7e = new QLabel(QStringLiteral("q max"), this);
    Faerbe(L6e, cNebenGrau);
    Faerbe(L7e, cNebenGrau);
    Gitter->addWidget(L6e, 0, 3);
    Gitter->addWidget(L7e, 1, 3);
    Gitter->addWidget(new QLabel(QStringLiteral("Die Berechnung gilt für einen Einzelbrunnen."), this), 2, 0,
                      1, 4);
    BeiKlick(qLab, [this] {
        S.EinheitKlick();
        ZeigeAlles();
    });
    Felder.Anzeige(sMaxFld, [this] { return S.FsMax; });
    Felder.Anzeige(qmaxFld, [this] { return S.FqMax; });
    StdFormCreate(TGroesse::Fest);
}

void TsMaxDlg::Zeige()
{
    // The picture mask depends on the unit, so it is set first and the capacity loaded again, to
    // be formatted with the new mask.
    qmaxFld->SetPictureMask(Q(S.QMaske()));
    Felder.Laden(qmaxFld);
    qLab->setText(Q(S.QEinheit()));
}

void TsMaxDlg::FormActivate()
{
    L6->setText(Q(S.L6Text()));
    S.Zeige();
    ZeigeAlles();
}

void ExecSMaxDlg(const TGwL& G, const TBauGr& B, const TBrAnl& A, const TPrjOpt& O)
{
    TsMaxDlg dlg(TsMax(G, B, A, O));
    dlg.Controller->MarkAsUninitialized(true);
    // The result is ignored, as OK and Cancel mean the same for a display.
    ExecModal(dlg);
}
