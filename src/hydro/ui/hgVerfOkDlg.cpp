/*
 * Builds a read-only dialog whose text fields and painted picture both draw on the member Bild,
 * which the constructor initialises from k and BrT. FormActivate copies the texts of Bild into the
 * fields, and the event filter lets Bild paint itself into PBox whenever that widget is repainted.
 * SetzeVerfOkBtn works without a dialog: it takes the state of the button from VerfOkBtnZustand.
 */
#include "hgVerfOkDlg.h"

#include "dnTypes.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLineEdit* Feld(QWidget* parent, const char* name)
{
    auto* f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(name));
    f->setReadOnly(true);
    // Without focus the output fields also stay out of the tab order.
    f->setFocusPolicy(Qt::NoFocus);
    return f;
}

} // namespace

TVerfOkDlg::TVerfOkDlg(double k, int BrT, QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("VerfOkDlg"));
    setWindowTitle(QStringLiteral("Anwendbarkeit des Wasserhaltungsverfahrens"));
    Bild.Init(k, BrT);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBApply->setVisible(false);
    TBHilfe = AddTBHelp("TBHilfe", cVerfOkHelpCtx);

    auto* g = new QGridLayout;
    g->setContentsMargins(12, 8, 12, 4);
    BrTFld = Feld(this, "BrTFld");
    kMinFld = Feld(this, "kMinFld");
    kMaxFld = Feld(this, "kMaxFld");
    kFld = Feld(this, "kFld");
    g->addWidget(new QLabel(QStringLiteral("Brunnenanlage"), this), 0, 0);
    g->addWidget(BrTFld, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("anwendbar für k-Werte zwischen"), this), 1, 0);
    g->addWidget(kMinFld, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("und"), this), 1, 2);
    g->addWidget(kMaxFld, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("aktueller k-Wert"), this), 2, 0);
    g->addWidget(kFld, 2, 1);
    main->addLayout(g);

    PBox = new QWidget(this);
    PBox->setObjectName(QStringLiteral("PBox"));
    PBox->setMinimumSize(480, 150);
    // PBox is a plain QWidget without a paint method of its own, so the dialog watches its events
    // and paints in eventFilter.
    PBox->installEventFilter(this);
    main->addWidget(PBox, 1);

    StdFormCreate();
}

void TVerfOkDlg::FormActivate()
{
    BrTFld->setText(Q(BrTNameOf(Bild.FBrTyp)));
    kMinFld->setText(Q(Bild.kMinText()));
    kMaxFld->setText(Q(Bild.kMaxText()));
    kFld->setText(Q(Bild.kText()));
    kFld->setFixedHeight(kMinFld->sizeHint().height());
    QPalette p = kFld->palette();
    p.setColor(QPalette::Text, ToQColor(cVerfOkKFarbe));
    kFld->setPalette(p);
}

bool TVerfOkDlg::eventFilter(QObject* o, QEvent* e)
{
    if (o == PBox && e->type() == QEvent::Paint) {
        QPainter painter(PBox);
        TQtCanvas c(painter);
        c.Font = FromQFont(PBox->font(), clBlack);
        const TColor hg = FromQColor(palette().color(QPalette::Window));
        // The background is filled with the window colour first, and Zeichne gets the same colour
        // so that it can match it.
        c.Brush.Color = hg;
        c.FillRect(TPlRect{0, 0, PBox->width(), PBox->height()});
        Bild.Zeichne(c, PBox->width(), PBox->height(), hg);
        // The paint event counts as handled here; other events, and those of other objects, go on
        // to the base class.
        return true;
    }
    return TDnDialog::eventFilter(o, e);
}

void SetzeVerfOkBtn(QAbstractButton* Btn, double k, double s, int BrT)
{
    (void)s;
    if (!Btn) return;
    const TVerfOkBtnZustand z = VerfOkBtnZustand(k, BrT);
    Btn->setVisible(z.Sichtbar);
    // A button that is hidden keeps its former image and hint.
    if (!z.Sichtbar) return;
    // The image index is stored even when ResDlg is null and no icon can be set.
    Btn->setProperty(cImageIndexProp, z.Bild);
    if (ResDlg) Btn->setIcon(ResDlg->myImageLst->Icon(z.Bild));
    if (z.MitHint) Btn->setToolTip(Q(z.Hint));
}

void ExecVerfOkDlg(double k, int BrT)
{
    TVerfOkDlg dlg(k, BrT);
    ExecModal(dlg);
}
