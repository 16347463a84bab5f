// Not a check: with ORVIK_SCREENSHOT_DIR set, saves pictures of the channel grid for the
// README (tools/screenshots.sh runs it at 100 % and 200 %).
#include "channels/channel_columns.h"
#include "support/qt/main_window_on_radio.h"
#include "support/qt/screenshot.h"

#include <QComboBox>

namespace orvik {
namespace {

TEST(Screenshots, ChannelGrid) {
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    for (const int language : {kEnglish, kChinese}) {
        test::MainWindowOnRadio b({.language = language});
        b.window->resize(1120, 720);
        b.transfer("mnuReadFromRadio", b.ctx.tr(b.ctx.texts.msg.ReadCompleted).c_str());
        ASSERT_TRUE(test::ShowActive(*b.window));
        // The spacing list open over the first channel, its widest entry in view.
        b.goTo(1, kColChannelSpacing);
        b.key(Qt::Key_Return);
        auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(0);
        QTest::qWait(200);
        const QString name = test::ScreenshotFile(dir, QStringLiteral("grid"), language);
        EXPECT_TRUE(b.window->grab().save(name));
    }
}

} // namespace
} // namespace orvik
