/*
 * Runs a small form that takes a distance from the pit and shows the drawdown or relief there. The
 * model M holds the records and does the calculation; Rechne passes the distance to it and shows
 * the result. That happens when the distance field is left after a change, or on OK if the field
 * still holds an unprocessed value. ExecAbsXSiDlg lets M write back to the caller's pit after OK.
 */
#include "siAbsXDlg.h"

#include "ovcEntry.h"
#include "plQStr.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TAbsXSiDlg::TAbsXSiDlg(const TBauGr& BauGr, const TGwL& GwL, const TSiAnl& SiAnl, bool mitNN, bool qStd,
                       QWidget* parent)
    : TDnDialog(parent)
{
    setObjectName(QStringLiteral("AbsXSiDlg"));
    M.Lade(BauGr, GwL, SiAnl, mitNN, qStd);
    setWindowTitle(QStringLiteral("Absenkung in der Entfernung x"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    AddTBHelp("TBHilfe", cAbsXSiHelpCtx);
    auto* g = new QGridLayout;
    g->setContentsMargins(10, 8, 10, 8);
    auto* abstLab = new QLabel(QStringLiteral("A&bstand von der Baugrube"), this);
    AbstFld = new TOvcPictureField(this);
    AbstFld->setObjectName(QStringLiteral("AbstFld"));
    AbstFld->SetPictureMask(QStringLiteral("####.##"));
    AbstFld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    abstLab->setBuddy(AbstFld);
    xAbsLab = new QLabel(this);
    xAbsLab->setObjectName(QStringLiteral("xAbsLab"));
    xAbsFld = new TOvcPictureField(this);
    xAbsFld->setObjectName(QStringLiteral("xAbsFld"));
    xAbsFld->SetPictureMask(QStringLiteral("####.##"));
    xAbsFld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    xAbsFld->SetReadOnly(true);
    xAbsFld->SetTabStop(false);
    const QString grau = QStringLiteral("color: #3c3c3c;");
    xAbsLab->setStyleSheet(grau);
    xAbsFld->setStyleSheet(grau);
    g->addWidget(abstLab, 0, 0);
    g->addWidget(AbstFld, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("m"), this), 0, 2);
    g->addWidget(xAbsLab, 1, 0);
    g->addWidget(xAbsFld, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("m"), this), 1, 2);
    main->addLayout(g);
    connect(AbstFld, &TOvcBaseEntryField::Exited, this, [this] {
        // Without a defined inflow Q there is nothing to calculate, and the previous display
        // stays.
        if (!AbstFld->Modified() || istBad(M.FSiAnl.Q)) return;
        Rechne();
    });
    StdFormCreate(TGroesse::Fest);
}

void TAbsXSiDlg::FormActivate()
{
    const double x = M.FBauGr.xEntf;
    AbstFld->SetValueAndState(notBad(x) ? x : 0, istBad(x));
    const double r = M.FBauGr.xAbs;
    // A stored result is shown only together with its distance; if either is undefined, the field
    // starts empty.
    const bool zeigen = notBad2(x, r);
    xAbsFld->SetValueAndState(zeigen ? r : 0, !zeigen);
    setWindowTitle(Q(M.Caption()));
    xAbsLab->setText(Q(M.ErgebnisLabel()));
    AbstFld->setFocus();
    // The stored result may belong to older inputs, so it is calculated afresh from the records
    // just loaded and shown again.
    M.Berechne(x);
    xAbsFld->SetValueAndState(notBad(M.FBauGr.xAbs) ? M.FBauGr.xAbs : 0, istBad(M.FBauGr.xAbs));
}

void TAbsXSiDlg::done(int r)
{
    // Rechne clears the modified flag, so a distance already handled when its field was left is
    // not calculated a second time here.
    if (r == mrOk && AbstFld->Modified() && notBad(M.FSiAnl.Q)) Rechne();
    TDnDialog::done(r);
}

void TAbsXSiDlg::Rechne()
{
    const bool leer = AbstFld->Uninitialized() || AbstFld->text().trimmed().isEmpty();
    // An empty field is passed on as undefined, which keeps it apart from a typed distance of 0.
    M.Berechne(leer ? cUndef : AbstFld->AsExtended());
    xAbsFld->SetValueAndState(notBad(M.FBauGr.xAbs) ? M.FBauGr.xAbs : 0, istBad(M.FBauGr.xAbs));
    // From here on the field counts as processed, until the user types again.
    AbstFld->SetModified(false);
}

bool ExecAbsXSiDlg(TBauGr& BauGr, const TGwL& GwL, const TSiAnl& SiAnl, bool mitNN, bool qStd)
{
    TAbsXSiDlg dlg(BauGr, GwL, SiAnl, mitNN, qStd);
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    return dlg.M.Uebernimm(BauGr);
}
