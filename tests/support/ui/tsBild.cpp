/*
 * Grabs widgets as images and judges them against stored PNGs. The current picture goes to the
 * screenshot folder before the comparison, so a failed test has something to look at. A missing
 * golden, another size or too many deviating pixels fills a reason text; while that stays empty
 * the check succeeds, otherwise the golden is rewritten or the failure reported.
 */
#include "tsBild.h"

#include "tsDatei.h"
#include "tsGolden.h"
#include "tsQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace {

// Number of pixels that differ by more than schwelle in a channel (both pictures of one size).
long long AbweichendePixel(const QImage& a, const QImage& b, int schwelle)
{
    // Both get the same 32-bit layout, since the scan lines are read as QRgb below.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    long long n = 0;
    for (int j = 0; j < x.height(); ++j) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(j));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(j));
        for (int i = 0; i < x.width(); ++i) {
            const int d =
                std::max({std::abs(qRed(p[i]) - qRed(q[i])), std::abs(qGreen(p[i]) - qGreen(q[i])),
                          std::abs(qBlue(p[i]) - qBlue(q[i])), std::abs(qAlpha(p[i]) - qAlpha(q[i]))});
            // A pixel counts once however many channels differ; at schwelle 48 a difference of 48
            // passes, 49 counts.
            if (d > schwelle) ++n;
        }
    }
    return n;
}

} // namespace

QImage Bildschirmfoto(QWidget* w)
{
    QCoreApplication::processEvents();
    return w->grab().toImage();
}

::testing::AssertionResult BildWieGolden(const QImage& ist, const QString& name, double anteil, int schwelle)
{
    if (ist.isNull()) return ::testing::AssertionFailure() << "kein Bild";
    const QString dir = ScreenshotDir();
    QDir().mkpath(dir);
    ist.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));

    const QString fn = QString::fromStdString(TestDaten("bilder/" + name.toStdString() + ".png").string());
    const QImage soll(fn);
    QString grund;
    if (soll.isNull())
        grund = fn + QStringLiteral(" fehlt");
    else if (soll.size() != ist.size())
        grund = QStringLiteral("Größe %1×%2, Golden %3×%4")
                    .arg(ist.width())
                    .arg(ist.height())
                    .arg(soll.width())
                    .arg(soll.height());
    else {
        // Reached only with equal sizes, as the loops index both pictures by the first one's
        // dimensions.
        const long long n = AbweichendePixel(ist, soll, schwelle);
        // The cast rounds down: 101×33 pixels at 0.002 give 6.666, so 6 may deviate.
        const long long erlaubt = static_cast<long long>(anteil * ist.width() * ist.height());
        if (n > erlaubt) grund = QStringLiteral("%1 Pixel weichen ab, erlaubt %2").arg(n).arg(erlaubt);
    }
    if (grund.isEmpty()) return ::testing::AssertionSuccess();
    if (GoldenAktualisieren()) {
        QDir().mkpath(QFileInfo(fn).absolutePath());
        // If saving fails, control falls through to the failure below.
        if (ist.save(fn)) return ::testing::AssertionSuccess() << fn.toStdString() << " geschrieben";
    }
    return ::testing::AssertionFailure()
           << name.toStdString() << ": " << grund.toStdString() << " (Bild in " << dir.toStdString()
           << "; gewollte Änderung: scripts/update-golden)";
}
