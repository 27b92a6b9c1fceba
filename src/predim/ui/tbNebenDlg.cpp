/*
 * Builds the common rows, buttons and switches of a side form and routes user input to callbacks.
 * Leaving a field, pressing Return in it or closing with OK all end in Exit, which hands the value
 * to the stored callback and then redraws the form. Aufbau has to run first, because the functions
 * that add rows, list buttons and switches place their widgets in the grid it creates.
 */
#include "tbNebenDlg.h"

#include "cmMathe.h"
#include "ovcEntry.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

TNebenDlg::TNebenDlg(QWidget* parent) : TDnDialog(parent) {}

double TNebenDlg::FeldWert(const TOvcBaseEntryField* f)
{
    // An empty field gives cUndef rather than 0, so a callback can tell a cleared entry from a
    // typed zero.
    if (!f || f->Uninitialized() || f->text().trimmed().isEmpty()) return cUndef;
    return f->AsExtended();
}

void TNebenDlg::Faerbe(QWidget* w, int rgb)
{
    if (!w) return;
    // The number is padded to six hex digits, so 0x3C3C3C becomes "#3c3c3c" and small values keep
    // their leading zeros. A negative value such as cNebenNormal removes the style sheet again.
    w->setStyleSheet(rgb < 0 ? QString() : QStringLiteral("color: #%1;").arg(rgb, 6, 16, QLatin1Char('0')));
}

void TNebenDlg::Aufbau(const QString& caption, const char* name, int helpCtx)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", helpCtx);
    Gitter = new QGridLayout;
    Gitter->setContentsMargins(12, 8, 12, 12);
    Gitter->setHorizontalSpacing(8);
    Gitter->setVerticalSpacing(4);
    main->addLayout(Gitter);
}

TOvcPictureField* TNebenDlg::Zeile(int row, const char* name, const QString& label, const char* mask,
                                   const QString& unit, bool nurLesen, QLabel** lab, QLabel** einh)
{
    auto* f = new TOvcPictureField(this);
    f->setObjectName(QLatin1String(name));
    f->SetPictureMask(QString::fromUtf8(mask));
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setMinimumWidth(90);
    f->setMaximumWidth(130);
    auto* l = new QLabel(label, this);
    l->setBuddy(f);
    auto* e = new QLabel(unit, this);
    Gitter->addWidget(l, row, 0);
    Gitter->addWidget(f, row, 1);
    Gitter->addWidget(e, row, 2);
    if (nurLesen) {
        f->SetReadOnly(true);
        f->SetTabStop(false);
        Faerbe(f, cNebenGrau);
        Faerbe(l, cNebenGrau);
    }
    if (lab) *lab = l;
    if (einh) *einh = e;
    return f;
}

void TNebenDlg::BeiExit(TOvcBaseEntryField* fld, std::function<void(double)> f)
{
    FExits[fld] = std::move(f);
    connect(fld, &TOvcBaseEntryField::Exited, this, [this, fld] { Exit(fld); });
}

void TNebenDlg::Exit(TOvcBaseEntryField* fld)
{
    // Unmodified fields stop here, so tabbing through the form triggers no recalculation.
    if (!fld->Modified()) return;
    const auto it = FExits.find(fld);
    if (it == FExits.end()) return;
    it->second(FeldWert(fld));
    // Cleared before the redraw, so a later exit or done() does not run the callback twice for one
    // entry.
    fld->SetModified(false);
    ZeigeAlles();
}

void TNebenDlg::ZeigeAlles()
{
    Felder.Laden();
    Zeige();
}

QToolButton* TNebenDlg::ListenKnopf(int row, int col, const char* name, std::function<void()> f)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QStringLiteral("Nachschlageliste öffnen"));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty(cImageIndexProp, 28);
    connect(b, &QToolButton::clicked, this, std::move(f));
    Gitter->addWidget(b, row, col);
    return b;
}

QCheckBox* TNebenDlg::Schalter(int row, const char* name, const QString& text, std::function<void(bool)> f)
{
    auto* c = new QCheckBox(text, this);
    c->setObjectName(QLatin1String(name));
    // A click, not a setChecked of the form itself.
    connect(c, &QCheckBox::clicked, this, std::move(f));
    Gitter->addWidget(c, row, 0, 1, 2);
    return c;
}

void TNebenDlg::BeiKlick(QLabel* lab, std::function<void()> f)
{
    // Keyed by the label, so registering the same label again replaces its callback.
    FKlicks[lab] = std::move(f);
    lab->setCursor(Qt::PointingHandCursor);
    lab->installEventFilter(this);
}

bool TNebenDlg::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        for (auto& [fld, f] : FExits)
            if (o == fld && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
                Exit(fld);
                // Consuming the key keeps Return from travelling on to the dialog, even when the
                // field was unmodified and Exit did nothing.
                return true;
            }
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        const auto it = FKlicks.find(o);
        if (it != FKlicks.end() && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            it->second();
            return true;
        }
    }
    return TDnDialog::eventFilter(o, e);
}

void TNebenDlg::showEvent(QShowEvent* e)
{
    if (ResDlg) SetSpeedBtnImages(this, *ResDlg->myImageLst);
    TDnDialog::showEvent(e);
}

void TNebenDlg::done(int r)
{
    // Only OK takes pending entries; any other result drops them. Disabled fields are skipped, as
    // their input does not count at that moment. This must precede the base call, which ends the
    // dialog.
    if (r == mrOk)
        for (auto& [fld, f] : FExits)
            if (fld->Modified() && fld->isEnabled()) Exit(fld);
    TDnDialog::done(r);
}
