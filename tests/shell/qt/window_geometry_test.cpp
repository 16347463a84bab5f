#include "shell/qt/window_geometry.h"

#include "platform/qt/twips.h"
#include "shell/qt/window_placement.h"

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
    s.clear();
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("MainLeft"), left);
    s.setValue(QStringLiteral("MainTop"), top);
    s.setValue(QStringLiteral("MainWidth"), width);
    s.setValue(QStringLiteral("MainHeight"), height);
}

QRect screen() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// With nothing stored, or a stored size the screen cannot hold, the window opens at the size
// it asks for in the middle of the screen, or maximised when the screen is smaller.
TEST(WindowGeometry, FirstStartOpensAtTheSizeAskedForOrMaximised) {
    const QSize small(screen().width() / 2, screen().height() / 2);
    const QSize huge(screen().width() * 2, screen().height());
    struct Case {
        bool stored;
        QSize asked;
        bool maximised;
    };
    for (const auto& c : {Case{false, small, false}, Case{false, huge, true},
                          Case{true, small, false}, Case{true, huge, true}}) {
        if (c.stored)
            storeTwips(100, 100, 90000, 90000); // made on a larger screen
        else
            QSettings(QStringLiteral("Orvik"), QStringLiteral("Orvik")).clear();
        QWidget w;
        RestoreMainGeometry(&w, [&] { return c.asked; });
        EXPECT_EQ(w.isMaximized(), c.maximised) << c.stored << " " << c.asked.width();
        EXPECT_TRUE(screen().contains(w.geometry())) << c.stored << " " << c.asked.width();
        if (!c.maximised) {
            EXPECT_EQ(w.geometry().size(), c.asked);
            EXPECT_NEAR(w.geometry().center().x(), screen().center().x(), 1);
        }
    }
}

TEST(WindowGeometry, StoredPlaceComesBackOnTheScreen) {
    const auto never = [] {
        ADD_FAILURE() << "a stored place that fits needs no first-start size";
        return QSize();
    };
    storeTwips(1500, 1200, 6000, 4500);
    QWidget w;
    RestoreMainGeometry(&w, never);
    EXPECT_EQ(w.geometry().topLeft(), QPoint(TwipsToPixels(1500, &w), TwipsToPixels(1200, &w)));

    // Off the screen, or with its title bar above the top edge: back whole on the screen.
    for (const auto& [left, top] : {std::pair{900000, 900000}, std::pair{-500, -3000}}) {
        storeTwips(left, top, 6000, 4500);
        QWidget moved;
        RestoreMainGeometry(&moved, [] { return QSize(300, 200); });
        EXPECT_TRUE(screen().contains(moved.geometry())) << left;
        EXPECT_GT(moved.geometry().top(), screen().top()) << "room for the title bar";
    }

    w.setGeometry(QRect(30, 40, 500, 400));
    StoreMainGeometry(&w);
    QWidget again;
    RestoreMainGeometry(&again, never);
    EXPECT_NEAR(again.geometry().x(), 30, 1);
    EXPECT_NEAR(again.geometry().width(), 500, 1);
    EXPECT_FALSE(again.isMaximized());

    // A maximised window comes back maximised over its normal place.
    again.showMaximized();
    StoreMainGeometry(&again);
    QWidget third;
    RestoreMainGeometry(&third, never);
    EXPECT_TRUE(third.isMaximized());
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

TEST(WindowPlacement, FirstPlaceIsCentredOrMaximised) {
    const QRect screen(0, 0, 1366, 768);
    const QMargins frame(4, 30, 4, 4);
    const std::tuple<QSize, QRect, bool> cases[] = {
        {{1000, 600}, {183, 97, 1000, 600}, false},
        {{1358, 734}, {4, 30, 1358, 734}, false}, // just fits
        {{1359, 600}, {4, 30, 1358, 734}, true},
        {{800, 735}, {4, 30, 1358, 734}, true},
    };
    for (const auto& [asked, placed, maximised] : cases) {
        const FirstPlace first = PlanFirstPlace(asked, frame, screen);
        EXPECT_EQ(first.inner, placed) << asked.width() << "x" << asked.height();
        EXPECT_EQ(first.maximised, maximised) << asked.width() << "x" << asked.height();
    }
}

// The detail editor never opens over the rows of the grid when there is room beside or
// below it; without room it keeps to the area's right edge.
TEST(WindowPlacement, DetailEditorGoesBesideOrBelowTheGrid) {
    const QRect grid(0, 0, 840, 520);
    const QSize detail(440, 410);
    const std::tuple<QSize, QPoint> cases[] = {
        {{1300, 600}, {840, 0}}, // beside
        {{1280, 600}, {840, 0}}, // exactly beside
        {{1000, 940}, {0, 520}}, // below
        {{1176, 650}, {736, 0}}, // neither: against the right edge
        {{300, 300}, {0, 0}},    // smaller than the editor itself
    };
    for (const auto& [area, place] : cases)
        EXPECT_EQ(DetailEditorPlace(grid, detail, area), place)
            << area.width() << "x" << area.height();
}

} // namespace
} // namespace orvik
