// Helpers of the dialog tests: the offscreen application, the shared image lists, screenshots.
#pragma once

#include "../../platform/ui/plUiTestHelp.h"
#include "dnResDlg.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <string>

// The application (offscreen unless a platform is set) and the resource form with the toolbar
// images, created once.
inline void EnsureDlgApp()
{
    EnsureQtApp();
    if (!ResDlg) new TResDlg(QApplication::instance());
}

// Saves a picture of the widget as <name>.png in ScreenshotDir(); returns the file name, empty
// when it could not be saved.
inline QString SaveScreenshot(QWidget* w, const QString& name)
{
    QCoreApplication::processEvents();
    const QString dir = ScreenshotDir();
    QDir().mkpath(dir);
    const QString fn = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    return w->grab().save(fn) ? fn : QString();
}
