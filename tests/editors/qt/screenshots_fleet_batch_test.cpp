// Not a check: with ORVIK_SCREENSHOT_DIR set, saves pictures of the FleetSync editor and the
// batch channel editor for the README (tools/screenshots.sh runs it at 100 % and 200 %).
#include "channels/qt/frm_ch_batch.h"
#include "editors/qt/frm_fleet_sync.h"
#include "support/test_context.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(Screenshots, FleetSyncAndBatchEditors) {
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    // Percentage scale, for example "2" gives 200, so pictures at different scales get different
    // file names.
    const int scale =
        qRound(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble() * 100);
    for (const int language : {kEnglish, kChinese}) {
        // A fresh app for each language. start() runs before the language and the document are
        // set.
        test::TestApp app;
        app.start();
        app.ctx.lang.LanguageIndex = language;
        // The language file name is set together with the index, chinese.ini or english.ini.
        app.ctx.lang.LanguageFile = language == kChinese ? "chinese.ini" : "english.ini";
        auto& plug = app.ctx.doc.working;
        plug.FleetSync.OwnFleet = 21;
        plug.FleetSync.OwnId = 235;
        // The count is set alongside the three list entries filled below.
        plug.FleetSyncListCount = 3;
        plug.FleetSyncList[0] = {1, 0, 0};
        plug.FleetSyncList[1] = {2, 21, 1};
        plug.FleetSyncList[2] = {3, 250, 255};
        const QString lang = language == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
        // Shows the widget, waits so it can lay out and paint, then saves dir/name-lang-scale.png,
        // for example dir/fleetlist-zh-100.png.
        auto save = [&](QWidget& w, const char* name) {
            w.show();
            QTest::qWait(100);
            EXPECT_TRUE(
                w.grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(dir, name, lang).arg(scale)));
        };
        FrmFleetSync fleetSync(app.ctx);
        save(fleetSync, "fleetsync");
        // The second tab of SSTab1 is selected, so the "fleetlist" picture shows that page of the
        // same window.
        fleetSync.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
        save(fleetSync, "fleetlist");
        FrmCHBatch batch(app.ctx);
        save(batch, "batch");
        // The "batch-items" picture is taken after the CommandFun button has been clicked on the
        // same batch window.
        batch.findChild<QPushButton*>("CommandFun")->click();
        save(batch, "batch-items");
    }
}

} // namespace
} // namespace orvik
