/*
 * Converts twips to and from pixels at the logical DPI of the widget's screen, or 96 without any
 * screen; at 96 DPI, 1440 twips give 96 pixels, rounded to nearest.
 */
#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace orvik {
namespace {

constexpr double kTwipsPerInch = 1440;

double logicalDpi(const QWidget* w) {
    const QScreen* screen = w ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

int TwipsToPixels(int twips, const QWidget* w) {
    return static_cast<int>(std::lround(twips * logicalDpi(w) / kTwipsPerInch));
}

int PixelsToTwips(int pixels, const QWidget* w) {
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / logicalDpi(w)));
}

} // namespace orvik
