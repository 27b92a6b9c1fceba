/*
 * Shows a computed inflow in a modal dialog and hands it to the caller's pit record when the user
 * confirms. The constructor computes the result from the dialog's own records and ties the field
 * to it through a lambda. A click on the unit label flips the unit flag, and the display is then
 * rebuilt from the same result. ExecDavidDlg runs the dialog and passes result and unit on.
 */
#include "dnDavid.h"

#include "ovcEntry.h"
#include "plQStr.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

TDavidDlg::TDavidDlg(const TGwL& GwL, const TBauGr& BauGr, bool QStd, QWidget* parent)
    : TDnDialog(parent), FGwl(GwL), FBauGr(BauGr), FQStd(QStd)
{
    setObjectName(QStringLiteral("DavidDlg"));
    setWindowTitle(QStringLiteral("Wasserandrang Davidenkoff"));

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", cDavidHelpCtx);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 10, 12, 14);
    row->setSpacing(8);
    QDavLab = new QLabel(QStringLiteral("Q Davidenkoff"), this);
    QDavLab->setObjectName(QStringLiteral("QDavLab"));
    QDavFld = new TOvcPictureField(this);
    QDavFld->setObjectName(QStringLiteral("QDavFld"));
    QDavFld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QDavFld->setMinimumWidth(110);
    QDavLab->setBuddy(QDavFld);
    qL1 = new QLabel(this);
    qL1->setObjectName(QStringLiteral("qL1"));
    qL1->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse events go through eventFilter, which calls
    // qL1Click.
    qL1->installEventFilter(this);
    row->addWidget(QDavLab);
    row->addWidget(QDavFld, 1);
    row->addWidget(qL1);
    main->addLayout(row);

    // The copies do not change while the dialog is open, so the result is computed once here;
    // an OK can therefore never take over anything but the inflow of these records.
    FErg = BerechneDavidenkoff(FGwl, FBauGr);
    qL1->setText(FQStd ? QStringLiteral("m³/h") : QStringLiteral("m³/s"));

    // The inflow is computed, never typed: without one the field stays empty.
    Felder.Anzeige(QDavFld, [this] { return ProStundeWenn(FErg.Q, FQStd); });

    // FormCreate
    StdFormCreate(TGroesse::Fest);
}

// Mask, unit caption and value all depend on FQStd, so they are renewed together; Laden fetches
// the value again through the lambda given to Anzeige.
void TDavidDlg::ZeigeQ()
{
    QDavFld->SetPictureMask(Q(FQStd ? cQStdMask : cQSekMask));
    qL1->setText(FQStd ? QStringLiteral("m³/h") : QStringLiteral("m³/s"));
    Felder.Laden(QDavFld);
}

void TDavidDlg::FormActivate()
{
    ZeigeQ();
}

void TDavidDlg::qL1Click()
{
    // Only the flag changes; FErg.Q keeps its unit, so repeated clicks add up no rounding errors.
    FQStd = !FQStd;
    ZeigeQ();
}

bool TDavidDlg::eventFilter(QObject* o, QEvent* e)
{
    if (o == qL1 && e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        // Releasing the button after dragging off the label does not count as a click.
        if (m->button() == Qt::LeftButton && qL1->rect().contains(m->position().toPoint())) {
            qL1Click();
            return true;
        }
    }
    return TDnDialog::eventFilter(o, e);
}

bool ExecDavidDlg(const TGwL& GwL, TBauGr& BauGr, bool& perHour)
{
    TDavidDlg dlg(GwL, BauGr, perHour);
    dlg.Controller->MarkAsUninitialized(true);
    // On any other result BauGr and perHour keep their values, even if the unit was switched,
    // since the dialog took the flag by value.
    if (ExecModal(dlg) != mrOk) return false;
    return UebernimmDavidenkoff(dlg.FErg, dlg.FQStd, BauGr, perHour);
}
