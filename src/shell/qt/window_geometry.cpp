/*
 * Saves and restores the main window's normal rectangle and maximised flag in the per-user
 * settings, kept in twips and turned into pixels through the window. Restoring uses the stored
 * rectangle only when it is there, overlaps some screen, is at least 200×150 pixels and fits the
 * screen inside the frame; FitOnScreen then moves it fully onto that screen. Otherwise
 * PlanFirstPlace places the window from the size firstStart gives. Storing skips a minimised
 * window and keeps a maximised one's normal rectangle.
 */
#include "shell/qt/window_geometry.h"

#include "platform/qt/twips.h"
#include "shell/qt/user_settings.h"
#include "shell/qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace orvik {
namespace {

// Defaults, in twips, for absent keys; when MainWidth itself is absent they are still read, but
// the first-start placement is used instead.
constexpr int kDefaultLeft = 100, kDefaultTop = 100, kDefaultWidth = 14500, kDefaultHeight = 10500;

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

QMargins frameOf(const QWidget* w) {
    // A shown window whose frame differs from its inner rectangle gives its real frame widths,
    // e.g. frame left 0 and inner left 8 give a left margin of 8; otherwise the style's subwindow
    // border and title bar height are used.
    if (w->isVisible() && w->frameGeometry() != w->geometry()) {
        const QRect f = w->frameGeometry(), g = w->geometry();
        return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                f.bottom() - g.bottom()};
    }
    const int border = w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w);
    const int title = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    return {border, title + border, border, border};
}

const QScreen* screenHolding(const QRect& r) {
    // The primary screen is kept when no screen overlaps the rectangle at all.
    const QScreen* best = QGuiApplication::primaryScreen();
    int bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(r);
        // The screen sharing the largest area wins; with a strict comparison, the first of equally
        // covering screens is kept.
        if (common.width() * common.height() > bestArea) {
            bestArea = common.width() * common.height();
            best = screen;
        }
    }
    return best;
}

} // namespace

QRect FitOnScreen(QRect inner, QMargins frame, QRect available) {
    const QRect room = available.marginsRemoved(frame);
    inner.setWidth(std::min(inner.width(), room.width()));
    inner.setHeight(std::min(inner.height(), room.height()));
    // right() + 1 is the exclusive edge: with room from 0 to 1919 and width 800 the left edge is
    // held between 0 and 1120. The width was shrunk to the room first, so the lower bound never
    // exceeds the upper.
    inner.moveLeft(std::clamp(inner.left(), room.left(), room.right() + 1 - inner.width()));
    inner.moveTop(std::clamp(inner.top(), room.top(), room.bottom() + 1 - inner.height()));
    return inner;
}

void RestoreMainGeometry(QWidget* window, const std::function<QSize()>& firstStart) {
    auto s = UserSettings();
    s.beginGroup(QStringLiteral("Settings"));
    const bool stored = s.contains(QStringLiteral("MainWidth"));
    const QRect r = pixelsOf(window, s.value(QStringLiteral("MainLeft"), kDefaultLeft).toInt(),
                             s.value(QStringLiteral("MainTop"), kDefaultTop).toInt(),
                             s.value(QStringLiteral("MainWidth"), kDefaultWidth).toInt(),
                             s.value(QStringLiteral("MainHeight"), kDefaultHeight).toInt());
    const QScreen* screen = screenHolding(r);
    // With no screen at all, the rectangle's own size at the origin stands for the available area.
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), r.size());
    const QRect room = available.marginsRemoved(frameOf(window));
    // A stored size larger than the room is not squeezed to fit: the first-start placement is used
    // instead.
    if (stored && onSomeScreen(r) && r.width() >= 200 && r.height() >= 150 &&
        r.width() <= room.width() && r.height() <= room.height()) {
        window->setGeometry(FitOnScreen(r, frameOf(window), available));
        // The normal rectangle is set before maximising, so restoring the window returns it there.
        if (s.value(QStringLiteral("MainMaximized"), false).toBool())
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    // Without a window manager nothing maximises; the window then fills the screen itself.
    const FirstPlace first = PlanFirstPlace(firstStart(), frameOf(window), available);
    window->setGeometry(first.inner);
    if (first.maximised)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void StoreMainGeometry(const QWidget* window) {
    if (window->isMinimized())
        return;
    const bool maximised = window->isMaximized();
    // A maximised window stores its normal rectangle, not the screen-filling one.
    const QRect r = maximised ? window->normalGeometry() : window->geometry();
    auto s = UserSettings();
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("MainMaximized"), maximised);
    s.setValue(QStringLiteral("MainLeft"), PixelsToTwips(r.x(), window));
    s.setValue(QStringLiteral("MainTop"), PixelsToTwips(r.y(), window));
    s.setValue(QStringLiteral("MainWidth"), PixelsToTwips(r.width(), window));
    s.setValue(QStringLiteral("MainHeight"), PixelsToTwips(r.height(), window));
}

} // namespace orvik
