#include "dnSplash.h"

#include "dnMainStart.h"
#include "plQStr.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Water level of the section at x: the rest water level, drawn down towards the wells of the pit
// in the middle (a funnel on each side, flat inside the pit).
double Wasserspiegel(double x)
{
    constexpr double ruhe = 150;      // rest water level, pixels from the top
    constexpr double abgesenkt = 205; // level at the wells
    constexpr double links = 290;
    constexpr double rechts = 390;
    constexpr double reichweite = 150;
    double d = 0;
    if (x < links)
        d = links - x;
    else if (x > rechts)
        d = x - rechts;
    if (d >= reichweite) return ruhe;
    // Sichardt-like curve: steep at the well, flat towards the radius of influence.
    const double t = std::log(1 + 9 * d / reichweite) / std::log(10.0);
    return abgesenkt + (ruhe - abgesenkt) * t;
}

} // namespace

QPixmap SplashBild()
{
    QPixmap pm(cSplashBreite, cSplashHoehe);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient himmel(0, 0, 0, 120);
    himmel.setColorAt(0, QColor(0x1F, 0x4E, 0x79));
    himmel.setColorAt(1, QColor(0x9D, 0xC3, 0xE6));
    p.fillRect(0, 0, cSplashBreite, 120, himmel);

    // Ground: a dry layer above the water, wet soil below, the aquiclude at the bottom.
    p.fillRect(0, 120, cSplashBreite, cSplashHoehe - 120, QColor(0xC8, 0xA9, 0x6E));
    QPainterPath nass;
    nass.moveTo(0, cSplashHoehe);
    for (int x = 0; x <= cSplashBreite; x += 2)
        nass.lineTo(x, Wasserspiegel(x));
    nass.lineTo(cSplashBreite, cSplashHoehe);
    nass.closeSubpath();
    p.fillPath(nass, QColor(0x7F, 0xA7, 0xC9));
    p.fillRect(0, 240, cSplashBreite, cSplashHoehe - 240, QColor(0x6B, 0x5B, 0x4B));

    // The pit and its two wells.
    p.fillRect(300, 120, 80, 60, QColor(0xE8, 0xE2, 0xD0));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.drawPolyline(QPolygon({QPoint(300, 120), QPoint(300, 180), QPoint(380, 180), QPoint(380, 120)}));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 4));
    p.drawLine(290, 110, 290, 225);
    p.drawLine(390, 110, 390, 225);

    p.setPen(QPen(QColor(0x1F, 0x4E, 0x79), 2, Qt::DashLine));
    p.drawLine(0, 150, cSplashBreite, 150);
    p.setPen(QPen(QColor(0x0B, 0x3D, 0x91), 2));
    QPainterPath spiegel;
    spiegel.moveTo(0, Wasserspiegel(0));
    for (int x = 2; x <= cSplashBreite; x += 2)
        spiegel.lineTo(x, Wasserspiegel(x));
    p.drawPath(spiegel);

    p.setPen(Qt::white);
    QFont titel;
    titel.setPixelSize(40);
    titel.setBold(true);
    p.setFont(titel);
    p.drawText(QRect(20, 14, 440, 50), Qt::AlignLeft | Qt::AlignVCenter, Q(cProgCaption));
    QFont unter;
    unter.setPixelSize(15);
    p.setFont(unter);
    p.drawText(QRect(22, 64, 440, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Grundwasserabsenkung für Baugruben"));
    unter.setPixelSize(11);
    p.setFont(unter);
    p.drawText(QRect(0, cSplashHoehe - 22, cSplashBreite - 10, 18), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Ostrel-Software"));
    p.end();
    return pm;
}

TSplashDlg::TSplashDlg(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FBild(SplashBild())
{
    setObjectName(QStringLiteral("SplashDlg"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(cSplashBreite, cSplashHoehe);
}

void TSplashDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, FBild);
}

void TSplashDlg::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && OnImageClick) OnImageClick();
}
