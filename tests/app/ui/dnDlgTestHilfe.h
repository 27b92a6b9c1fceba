// Helpers of the dialog tests: the offscreen application, the shared image lists, screenshots.
#pragma once

#include "dnResDlg.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <string>

// The application (offscreen unless a platform is set) and the resource form with the toolbar
// images, created once.
inline void EnsureDlgApp()
{
    if (!QApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_app_ui";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    if (!ResDlg) new TResDlg(QApplication::instance());
}

// Saves a picture of the widget as <build folder>/screenshots/<name>.png (the test binaries live
// two folders below the build folder); returns the file name, empty when it could not be saved.
inline QString SaveScreenshot(QWidget* w, const QString& name)
{
    QCoreApplication::processEvents();
    const QString dir =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../../screenshots")).absolutePath();
    QDir().mkpath(dir);
    const QString fn = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    return w->grab().save(fn) ? fn : QString();
}
