// Not a check: with ORVIK_SCREENSHOT_DIR set, saves pictures of the test-data dialog for
// the README (tools/screenshots.sh runs it at 100 % and 200 %).
#include "testdata/qt/frm_test_data.h"

#include "support/qt/screenshot.h"
#include "support/test_context.h"

#include <QTest>
#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(Screenshots, TestDataDialog) {
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    for (const int language : {kEnglish, kChinese}) {
        test::TestApp app;
        app.ctx.lang.LanguageIndex = language;
        app.ctx.doc.factory.TestData = {0x7A,  0xC8, 0x3C, 0x2D0, 0x58, 0x61, 0x2A, 0x1E,
                                        0x1F4, 0x4B, 0x50, 0x10,  0x20, 0x30, 0,    0};
        FrmTestData dialog(app.ctx);
        dialog.show();
        QTest::qWait(100);
        const QString name = test::ScreenshotFile(dir, QStringLiteral("testdata"), language);
        EXPECT_TRUE(dialog.grab().save(name));
    }
}

} // namespace
} // namespace orvik
