// Not a check: with ORVIK_SCREENSHOT_DIR set, saves pictures of the Function Setup and Key
// Setting windows for the README (tools/screenshots.sh runs it at 100 % and 200 %).
#include "editors/qt/frm_key_assignm.h"
#include "editors/qt/frm_opt_features.h"
#include "radio_document.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

namespace orvik {
namespace {

TEST(Screenshots, FunctionSetupAndKeySetting) {
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    // Without a directory the test is skipped, so ordinary runs write no files.
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    // The scale factor becomes a percentage: unset gives "1", which becomes 100, and "2" gives
    // 200, so runs at different scales do not overwrite each other's files.
    const int scale = qRound(qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble() * 100);
    test::RadioDocument doc;
    CodePlug plug = test::RadioReadyPlug();
    plug.Options.VoxFunction = 1;
    plug.Keys.Key = {4, 1, 13, 15};
    // The values are set on the plug before it is loaded and read, so each window opens on a
    // document as a read of that radio leaves it.
    doc.read(plug);
    const struct {
        const char* file;
        std::function<QWidget*()> make;
    } windows[] = {
        {"opt-features", [&] { return new FrmOptFeatures(doc.ctx); }},
        {"key-assignm", [&] { return new FrmKeyAssignm(doc.ctx); }},
    };
    for (const int language : {kEnglish, kChinese})
        for (const auto& w : windows) {
            doc.ctx.lang.LanguageIndex = language;
            QMdiArea area;
            QMdiSubWindow* frame = area.addSubWindow(w.make());
            // The area is given room before adjustSize fits the frame to its content's size.
            area.resize(900, 700);
            area.show();
            frame->show();
            frame->adjustSize();
            // A short pass of the event loop lets pending layout and paint events run before the
            // grab.
            QTest::qWait(50);
            // For example, dir/opt-features-zh-200.png.
            const QString name = QStringLiteral("%1/%2-%3-%4.png")
                                     .arg(dir, w.file, language == kChinese ? "zh" : "en")
                                     .arg(scale);
            EXPECT_TRUE(frame->grab().save(name));
        }
}

} // namespace
} // namespace orvik
