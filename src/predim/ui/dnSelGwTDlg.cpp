/*
 * Shows the current aquifer type and offers the other one through a check box. The form keeps just
 * the three input values; SelGwTAnzeige turns them into texts when the form is activated. Nothing
 * is switched here: ExecSelGwTDlg reports the user's wish and the caller acts on it.
 */
#include "dnSelGwTDlg.h"

#include "plQStr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

TselGwTDlg::TselGwTDlg(int GwT, double tSohle, double kum, QWidget* parent)
    : TNebenDlg(parent), FGwT(GwT), FtSohle(tSohle), Fkum(kum)
{
    Aufbau(QStringLiteral("Wählen..."), "selGwTDlg", cSelGwTHelpCtx);
    Label1 = new QLabel(QStringLiteral("Gewählter Spiegel:"), this);
    OldGwTLab = new QLabel(this);
    OldGwTLab->setObjectName(QStringLiteral("OldGwTLab"));
    InfoLab = new QLabel(this);
    InfoLab->setObjectName(QStringLiteral("InfoLab"));
    UmschaltenLab = new QLabel(QStringLiteral("Umschalten zu: "), this);
    NewGwTChk = new QCheckBox(this);
    NewGwTChk->setObjectName(QStringLiteral("NewGwTChk"));
    for (QWidget* w : {static_cast<QWidget*>(OldGwTLab), static_cast<QWidget*>(UmschaltenLab),
                       static_cast<QWidget*>(NewGwTChk)})
        Faerbe(w, cNebenGrau);
    Gitter->addWidget(Label1, 0, 0);
    Gitter->addWidget(OldGwTLab, 0, 1);
    Gitter->addWidget(InfoLab, 1, 0, 1, 2);
    Gitter->addWidget(UmschaltenLab, 2, 0);
    Gitter->addWidget(NewGwTChk, 2, 1);
    StdFormCreate(TGroesse::Fest);
}

void TselGwTDlg::FormActivate()
{
    const TSelGwT a = SelGwTAnzeige(FGwT, FtSohle, Fkum);
    OldGwTLab->setText(Q(a.OldGwT));
    InfoLab->setText(Q(a.Info));
    NewGwTChk->setText(Q(a.NewGwT));
    // The box starts unticked, so while it is disabled the dialog returns false even after OK.
    NewGwTChk->setEnabled(a.ChkAktiv);
}

bool ExecSelGwTDlg(int GwT, double tSohle, double kum)
{
    TselGwTDlg dlg(GwT, tSohle, kum);
    // Both conditions are needed: a tick followed by Cancel does not count.
    return ExecModal(dlg) == mrOk && dlg.NewGwTChk->isChecked();
}
