// Not a check: with ORVIK_FIRST_START_DIR set, saves the whole screen on a first start (no
// remembered place) with the channel detail editor opened from the grid, in English and
// Chinese. tools/screenshots.sh runs it on virtual X screens of the usual sizes.
#include "support/qt/main_window_on_radio.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(Screenshots, FirstStart) {
    const QString dir = qEnvironmentVariable("ORVIK_FIRST_START_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_FIRST_START_DIR to take pictures";
    QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    for (const int language : {kEnglish, kChinese}) {
        QSettings(QStringLiteral("Orvik"), QStringLiteral("Orvik")).clear();
        test::MainWindowOnRadio b({.language = language});
        b.transfer("mnuReadFromRadio",
                   language == kChinese ? "读取数据完成。" : "Read Data Completed.");
        test::Child<QPushButton>(b.grid(), "CommandCHInfoEdit").click();
        QTest::qWait(500);
        const QString name =
            QStringLiteral("%1/first-start-%2x%3-%4-%5.png")
                .arg(dir)
                .arg(qRound(screen->geometry().width() * scale))
                .arg(qRound(screen->geometry().height() * scale))
                .arg(language == kChinese ? QStringLiteral("zh") : QStringLiteral("en"))
                .arg(qRound(scale * 100));
        EXPECT_TRUE(screen->grabWindow(0).save(name));
    }
}

} // namespace
} // namespace orvik
