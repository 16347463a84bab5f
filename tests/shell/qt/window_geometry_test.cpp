#include "shell/qt/window_geometry.h"

#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <gtest/gtest.h>
#include <tuple>

namespace orvik {
namespace {

void storeTwips(int left, int top, int width, int height) {
    QSettings s(QStringLiteral("Orvik"), QStringLiteral("Orvik"));
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("MainLeft"), left);
    s.setValue(QStringLiteral("MainTop"), top);
    s.setValue(QStringLiteral("MainWidth"), width);
    s.setValue(QStringLiteral("MainHeight"), height);
}

QRect defaults(const QWidget& w) {
    return {TwipsToPixels(100, &w), TwipsToPixels(100, &w), TwipsToPixels(14500, &w),
            TwipsToPixels(10500, &w)};
}

TEST(WindowGeometry, StoredPlaceComesBackAndLostOnesFallBack) {
    QWidget w;
    QSettings(QStringLiteral("Orvik"), QStringLiteral("Orvik")).clear();
    RestoreMainGeometry(&w);
    EXPECT_EQ(w.geometry(), PlaceOnScreen(&w, defaults(w))) << "nothing stored yet";

    storeTwips(1500, 1200, 9000, 6000);
    RestoreMainGeometry(&w);
    EXPECT_EQ(w.geometry().topLeft(), QPoint(TwipsToPixels(1500, &w), TwipsToPixels(1200, &w)));

    storeTwips(900000, 900000, 9000, 6000); // a monitor that is gone
    RestoreMainGeometry(&w);
    EXPECT_EQ(w.geometry(), PlaceOnScreen(&w, defaults(w)));

    w.setGeometry(QRect(30, 40, 500, 400));
    StoreMainGeometry(&w);
    QWidget again;
    RestoreMainGeometry(&again);
    EXPECT_NEAR(again.geometry().x(), 30, 1);
    EXPECT_NEAR(again.geometry().width(), 500, 1);
}

// Larger than the screen, or with its title bar above the top edge (as 200 % scale or a
// window manager can leave it): the window comes back whole on the screen.
TEST(WindowGeometry, StoredPlaceComesBackInsideTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& [left, top, width, height] :
         {std::tuple{0, -3000, 40000, 40000}, std::tuple{-500, 200, 9000, 60000}}) {
        storeTwips(left, top, width, height);
        QWidget w;
        RestoreMainGeometry(&w);
        EXPECT_TRUE(screen.contains(w.geometry())) << top << " " << height;
        EXPECT_GT(w.geometry().top(), screen.top()) << "room for the title bar";
    }
}

TEST(WindowGeometry, FitOnScreenMovesBeforeItShrinks) {
    const QRect screen(0, 0, 1000, 800);
    const QMargins frame(4, 30, 4, 4);
    const std::pair<QRect, QRect> cases[] = {
        {{100, 100, 500, 400}, {100, 100, 500, 400}}, // fits: untouched
        {{100, 10, 500, 400}, {100, 30, 500, 400}},   // title bar above the edge
        {{700, 600, 500, 400}, {496, 396, 500, 400}}, // off the bottom right
        {{100, 100, 1200, 1000}, {4, 30, 992, 766}},  // larger than the screen
        {{-50, -50, 300, 200}, {4, 30, 300, 200}},    // off the top left
    };
    for (const auto& [stored, placed] : cases)
        EXPECT_EQ(FitOnScreen(stored, frame, screen), placed) << stored.x() << "," << stored.y();
}

} // namespace
} // namespace orvik
