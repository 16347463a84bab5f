#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(Twips, AnInchIsTheScreensLogicalDpiAndSizesComeBack) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    EXPECT_EQ(TwipsToPixels(1440), std::lround(dpi));
    EXPECT_EQ(TwipsToPixels(0), 0);
    // The main window's default width survives a trip to pixels and back within a pixel.
    EXPECT_NEAR(PixelsToTwips(TwipsToPixels(14500)), 14500, 1440 / dpi);
}

} // namespace
} // namespace orvik
