// Helpers of the dialog tests: the offscreen application, the shared image lists, screenshots
// compared with golden pictures.
#pragma once

#include "../../platform/ui/plUiTestHelp.h"
#include "dnResDlg.h"
#include "tsBild.h"

#include <QApplication>
#include <QMouseEvent>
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

// A mouse event of the left button sent to the widget at p (b: the buttons held).
inline void Maus(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButtons b)
{
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, b, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The middle of a row of a list grid, in its viewport.
inline QPoint ZeilenMitte(QTableWidget* g, int row)
{
    return g->visualRect(g->model()->index(row, 0)).center();
}
