/*
 * Builds and runs the modal box with logo, product name, version and two links. The links are
 * plain labels: the constructor puts the dialog as event filter on both, and eventFilter turns
 * their mouse events into LinkMouseEnter, LinkMouseLeave and LinkClick. MakerMail and MakerWeb
 * supply both the visible text and the target of a click, so the two cannot drift apart.
 */
#include "dnAboutDlg.h"

#include "cmVCL.h"
#include "dnResDlg.h"
#include "plQtCanvas.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// TColor holds blue in the high byte and red in the low one: 0xC86D37 is red 0x37, green 0x6D,
// blue 0xC8, a blue; 0x4080FF is an orange.
constexpr TColor cLinkFarbe = 0xC86D37;
constexpr TColor cLinkHoverFarbe = 0x4080FF;

void SetLabelFarbe(QLabel* l, TColor c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    l->setPalette(p);
}

// The maker's logo: a blue square with a white wave of groundwater.
QPixmap Logo()
{
    QPixmap pm(64, 64);
    // A new pixmap has undefined content; the transparent fill lets the dialog show through around
    // the rounded corners.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(ToQColor(0x64251C));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 8, 8);
    p.setPen(QPen(Qt::white, 4));
    QPainterPath w;
    w.moveTo(10, 40);
    w.cubicTo(22, 26, 30, 54, 42, 38);
    w.cubicTo(48, 30, 52, 34, 54, 36);
    // The brush is still set, so the path is filled as well, but in the colour of the square; only
    // the white line shows.
    p.drawPath(w);
    return pm;
}

} // namespace

QString MakerMail()
{
    return QStringLiteral("support@") + QLatin1String(cMakerDomain);
}

QString MakerWeb()
{
    return QStringLiteral("https://www.") + QLatin1String(cMakerDomain);
}

QString VersionText()
{
    return QStringLiteral("Version 5.3") + QStringLiteral(" - 64-Bit") + QStringLiteral(" - ") +
           QStringLiteral("30.09.26");
}

TAboutDlg::TAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(QStringLiteral("Über Drenova"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(16, 16, 24, 16);
    g->setHorizontalSpacing(16);
    auto* bild = new QLabel(this);
    bild->setPixmap(Logo());
    bild->setAlignment(Qt::AlignTop);
    // The picture spans rows 0 to 5, one for each label in column 1; another label row needs a
    // larger span.
    g->addWidget(bild, 0, 0, 6, 1);
    auto neu = [&](const char* name, int row) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        g->addWidget(l, row, 1);
        return l;
    };
    PrgLab1 = neu("PrgLab1", 0);
    PrgLab2 = neu("PrgLab2", 1);
    VersionLab = neu("VersionLab", 2);
    HinweisLab = neu("HinweisLab", 3);
    MailLink = neu("MailLink", 4);
    WebLink = neu("WebLink", 5);

    // FormCreate
    SetDlgStyle(this);
    PrgLab1->setText(QStringLiteral("Drenova"));
    QFont f = PrgLab1->font();
    f.setBold(true);
    f.setPointSize(14);
    PrgLab1->setFont(f);
    SetLabelFarbe(PrgLab1, 0x64251C);
    PrgLab2->setText(QStringLiteral("Berechnung von Grundwasserabsenkungen"));
    QFont fv = VersionLab->font();
    fv.setBold(true);
    VersionLab->setFont(fv);
    VersionLab->setText(VersionText());
    HinweisLab->setText(QStringLiteral("Anfragen bitte nur per Mail  an:"));
    MailLink->setText(MakerMail());
    WebLink->setText(MakerWeb());
    for (QLabel* l : {MailLink, WebLink}) {
        SetLabelFarbe(l, cLinkFarbe);
        // QLabel has no signal for a plain click or for hovering, hence the filter.
        l->installEventFilter(this);
    }
    // Must stay last: the size hint depends on the texts and fonts set above, and the size is
    // fixed from here on.
    setFixedSize(sizeHint());
}

// A label other than MailLink opens the web page. The mail subject is the caption of PrgLab1, so
// changing that caption changes the subject too.
void TAboutDlg::LinkClick(QLabel* Link)
{
    if (Link == MailLink)
        SendMail(MakerMail() + QStringLiteral("?subject=") + PrgLab1->text());
    else
        OpenDoc(MakerWeb());
}

void TAboutDlg::LinkMouseEnter(QLabel* Link)
{
    SetLabelFarbe(Link, cLinkHoverFarbe);
    QFont f = Link->font();
    f.setUnderline(true);
    Link->setFont(f);
    Link->setCursor(Qt::PointingHandCursor);
}

// Takes back each setting of LinkMouseEnter; anything added there needs its counterpart here.
void TAboutDlg::LinkMouseLeave(QLabel* Link)
{
    SetLabelFarbe(Link, cLinkFarbe);
    QFont f = Link->font();
    f.setUnderline(false);
    Link->setFont(f);
    Link->unsetCursor();
}

// Only the left-button release is consumed. Enter and Leave go on to the base class after the
// label has been restyled.
bool TAboutDlg::eventFilter(QObject* o, QEvent* e)
{
    auto* l = qobject_cast<QLabel*>(o);
    if (l && (l == MailLink || l == WebLink)) {
        switch (e->type()) {
        case QEvent::Enter:
            LinkMouseEnter(l);
            break;
        case QEvent::Leave:
            LinkMouseLeave(l);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                LinkClick(l);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(o, e);
}

void ExecAboutDlg()
{
    TAboutDlg d;
    ExecModal(d);
}
