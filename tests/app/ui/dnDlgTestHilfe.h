// Helpers of the dialog tests: the offscreen application, the shared image lists, screenshots
// compared with golden pictures.
#pragma once

#include "../../platform/ui/plUiTestHelp.h"
#include "dnResDlg.h"
#include "tsBild.h"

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

// Saves a picture of the widget as <name>.png in ScreenshotDir() and compares it with the golden
// picture tests/data/bilder/<name>.png (tsBild: a wrong picture fails the test); returns the file
// name in ScreenshotDir(), empty when the picture differs from the golden one.
inline QString SaveScreenshot(QWidget* w, const QString& name)
{
    const ::testing::AssertionResult r = BildWieGolden(Bildschirmfoto(w), name);
    EXPECT_TRUE(r);
    return r ? ScreenshotDir() + QLatin1Char('/') + name + QStringLiteral(".png") : QString();
}
