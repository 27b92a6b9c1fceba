#include "dnDavid.h"

#include "dnEdit.h"
#include "ovcEntry.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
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

    Controller = new TOvcController(this);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 10, 12, 14);
    row->setSpacing(8);
    QDavLab = new QLabel(QStringLiteral("Q Davidenkoff"), this);
    QDavLab->setObjectName(QStringLiteral("QDavLab"));
    QDavFld = new TOvcPictureField(this);
    QDavFld->setObjectName(QStringLiteral("QDavFld"));
    QDavFld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QDavFld->setMinimumWidth(110);
    QDavFld->installEventFilter(this);
    SetFieldReadOnly(QDavFld, true);
    QDavLab->setBuddy(QDavFld);
    qL1 = new QLabel(this);
    qL1->setObjectName(QStringLiteral("qL1"));
    qL1->setCursor(Qt::PointingHandCursor);
    qL1->installEventFilter(this);
    row->addWidget(QDavLab);
    row->addWidget(QDavFld, 1);
    row->addWidget(qL1);
    main->addLayout(row);

    // The copies do not change while the dialog is open, so the result is computed once here;
    // an OK can therefore never take over anything but the inflow of these records.
    FErg = BerechneDavidenkoff(FGwl, FBauGr);
    qL1->setText(FQStd ? QStringLiteral("m³/h") : QStringLiteral("m³/s"));

    // FormCreate
    StdFormCreate();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    PlaceDlg(this);
}

void TDavidDlg::ZeigeQ()
{
    QDavFld->SetPictureMask(QString::fromLatin1(FQStd ? cQStdMask : cQSekMask));
    qL1->setText(FQStd ? QStringLiteral("m³/h") : QStringLiteral("m³/s"));
    // Without an inflow the field stays empty.
    SetPFValue(QDavFld, ProStundeWenn(FErg.Q, FQStd));
}

void TDavidDlg::FormActivate()
{
    ZeigeQ();
}

void TDavidDlg::qL1Click()
{
    FQStd = !FQStd;
    ZeigeQ();
}

void TDavidDlg::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        TBClick(TBExit);
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TDavidDlg::eventFilter(QObject* o, QEvent* e)
{
    if (o == qL1 && e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && qL1->rect().contains(m->position().toPoint())) {
            qL1Click();
            return true;
        }
    }
    // The form sees Escape before the field.
    if (o == QDavFld && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            TBClick(TBExit);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

bool ExecDavidDlg(const TGwL& GwL, TBauGr& BauGr, bool& perHour)
{
    TDavidDlg dlg(GwL, BauGr, perHour);
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    return UebernimmDavidenkoff(dlg.FErg, dlg.FQStd, BauGr, perHour);
}
