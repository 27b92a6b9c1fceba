// The Qt side of the paint benchmarks: the raster canvas and one offscreen application for them.
#pragma once

#if __has_include("plQtCanvas.h")
#define DRN_BENCH_QT 1
#include "plQtCanvas.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdlib>

// Creates the offscreen application once, so that Qt painters and fonts work.
inline void BenchQtApp()
{
    static int argc = 1;
    static char name[] = "drn_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        new QGuiApplication(argc, argv);
    }
}
#endif
