// tsBild: screenshots compared with golden pictures in tests/data/bilder. Fonts and styles are
// those of the offscreen platform on the build machine; a tolerance absorbs anti-aliasing, not a
// missing text, control or colour. DRN_UPDATE_GOLDEN=1 (scripts/update-golden) rewrites a golden
// picture that no longer matches.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// Saves the picture as <ScreenshotDir()>/<name>.png (to look at) and compares it with
// tests/data/bilder/<name>.png: same size, and at most anteil of the pixels differ by more than
// schwelle in one colour channel.
::testing::AssertionResult BildWieGolden(const QImage& ist, const QString& name, double anteil = 0.002,
                                         int schwelle = 48);

// The widget as it is painted now (events processed first).
QImage Bildschirmfoto(QWidget* w);

#define EXPECT_BILD(ist, name) EXPECT_TRUE(BildWieGolden((ist), (name)))
#define EXPECT_BILD_TOL(ist, name, anteil) EXPECT_TRUE(BildWieGolden((ist), (name), (anteil)))
