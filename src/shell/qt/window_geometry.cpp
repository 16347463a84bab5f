#include "shell/qt/window_geometry.h"

#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace orvik {
namespace {

constexpr int kDefaultLeft = 100, kDefaultTop = 100, kDefaultWidth = 14500, kDefaultHeight = 10500;

QSettings store() {
    return QSettings(QStringLiteral("Orvik"), QStringLiteral("Orvik"));
}

bool onSomeScreen(const QRect& r) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersected(r).width() >= 100 &&
            screen->availableGeometry().intersected(r).height() >= 50)
            return true;
    return false;
}

QRect pixelsOf(const QWidget* w, int left, int top, int width, int height) {
    return {TwipsToPixels(left, w), TwipsToPixels(top, w), TwipsToPixels(width, w),
            TwipsToPixels(height, w)};
}

} // namespace

void RestoreMainGeometry(QWidget* window) {
    auto s = store();
    s.beginGroup(QStringLiteral("Settings"));
    QRect r = pixelsOf(window, s.value(QStringLiteral("MainLeft"), kDefaultLeft).toInt(),
                       s.value(QStringLiteral("MainTop"), kDefaultTop).toInt(),
                       s.value(QStringLiteral("MainWidth"), kDefaultWidth).toInt(),
                       s.value(QStringLiteral("MainHeight"), kDefaultHeight).toInt());
    if (!onSomeScreen(r) || r.width() < 200 || r.height() < 150)
        r = pixelsOf(window, kDefaultLeft, kDefaultTop, kDefaultWidth, kDefaultHeight);
    window->setGeometry(r);
}

void StoreMainGeometry(const QWidget* window) {
    if (window->isMinimized())
        return;
    const QRect r = window->geometry();
    auto s = store();
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("MainLeft"), PixelsToTwips(r.x(), window));
    s.setValue(QStringLiteral("MainTop"), PixelsToTwips(r.y(), window));
    s.setValue(QStringLiteral("MainWidth"), PixelsToTwips(r.width(), window));
    s.setValue(QStringLiteral("MainHeight"), PixelsToTwips(r.height(), window));
}

} // namespace orvik
