#include "shell/qt/window_geometry.h"

#include "platform/qt/twips.h"

#include <QSettings>
#include <QWidget>
#include <gtest/gtest.h>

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
    EXPECT_EQ(w.geometry(), defaults(w)) << "nothing stored yet";

    storeTwips(1500, 1200, 9000, 6000);
    RestoreMainGeometry(&w);
    EXPECT_EQ(w.geometry().topLeft(), QPoint(TwipsToPixels(1500, &w), TwipsToPixels(1200, &w)));

    storeTwips(900000, 900000, 9000, 6000); // a monitor that is gone
    RestoreMainGeometry(&w);
    EXPECT_EQ(w.geometry(), defaults(w));

    w.setGeometry(QRect(30, 40, 500, 400));
    StoreMainGeometry(&w);
    QWidget again;
    RestoreMainGeometry(&again);
    EXPECT_NEAR(again.geometry().x(), 30, 1);
    EXPECT_NEAR(again.geometry().width(), 500, 1);
}

} // namespace
} // namespace orvik
