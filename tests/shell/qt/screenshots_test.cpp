// Not a check: with ORVIK_SCREENSHOT_DIR set, saves pictures of the main window and its
// File, Edit and Setting menus, the port window, the progress window, the password window, the
// message that ends a write run and the one after a cancelled write, for the README
// (tools/screenshots.sh runs it at 100 % and 200 %).
#include "link/write_run.h"
#include "platform/qt/qt_prompter.h"
#include "shell/qt/frm_com_set.h"
#include "shell/qt/frm_pass_word.h"
#include "shell/qt/progress_form.h"
#include "support/qt/main_window_on_radio.h"
#include "support/qt/screenshot.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace orvik {
namespace {

// For each language, reads the virtual radio so the grid has channels, opens the FrmEmbMsg editor,
// then saves the main window and its three menus.
TEST(Screenshots, MainWindow) {
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    // Without the variable the test is skipped, so a normal test run writes no files.
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    for (const int language : {kEnglish, kChinese}) {
        test::MainWindowOnRadio b({.language = language});
        auto& window = b.window;
        window->resize(960, 640);
        window->menuItem(QStringLiteral("mnuReadFromRadio"))->trigger();
        // Waits up to 10 s for the engine status kind to return to 0, the same condition the other
        // tests wait on after a read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->engine().status().kind == 0; }, 10000));
        window->OpenEditorWindow(QStringLiteral("FrmEmbMsg"));
        // Gives the editor 200 ms to lay out before the window is grabbed.
        QTest::qWait(200);
        const QString name = test::ScreenshotFile(dir, QStringLiteral("main"), language);
        EXPECT_TRUE(window->grab().save(name));
        // Each pair is a menu's object name and the file stem its picture is saved under.
        for (const auto& [menuName, stem] :
             {std::pair{"mnuFile", "file-menu"}, std::pair{"mnuEdit", "edit-menu"},
              std::pair{"mnuSet", "setting-menu"}}) {
            QMenu* menu = window->menuItem(QString::fromLatin1(menuName))->menu();
            // Pops the menu near the window's top-left corner and waits 50 ms for it to draw;
            // hiding it afterwards keeps one menu open at a time.
            menu->popup(window->mapToGlobal(QPoint(20, 20)));
            QTest::qWait(50);
            EXPECT_TRUE(
                menu->grab().save(test::ScreenshotFile(dir, QString::fromLatin1(stem), language)));
            menu->hide();
        }
    }
}

TEST(Screenshots, PortWindow) {
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    for (const int language : {kEnglish, kChinese}) {
        test::TestApp app;
        app.ctx.lang.LanguageIndex = language;
        app.ctx.settings.CommPort = "/dev/pts/4"; // given with --port, not listed
        // The ports the window offers come from the lambda passed in, here two fixed names.
        FrmComSet w(app.ctx, [] { return std::vector<std::string>{"ttyS0", "ttyUSB0"}; }, {});
        w.show();
        QTest::qWait(50);
        EXPECT_TRUE(w.grab().save(test::ScreenshotFile(dir, QStringLiteral("port"), language)));
    }
}

// The message that ends a write with a backup before it and a verify after it that failed.
TEST(Screenshots, WriteRunReport) {
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    for (const int language : {kEnglish, kChinese}) {
        test::TestApp app;
        app.ctx.lang.LanguageIndex = language;
        // Built by hand: a backup file, verified set, and one address finding and one field
        // finding, the content a failed verify reports.
        WriteOutcome outcome;
        outcome.backupFile = "/home/tech/.local/share/Orvik/Orvik/backups/"
                             "RM40A-400-480MHz-20261212-184750.dat";
        outcome.verified = true;
        outcome.findings.addresses = {"address 35 (channel 2): sent 0xEA, radio holds 0x15"};
        outcome.findings.fields = {"channel 2 RX 446.00625 -> 446.00603"};
        // The report comes back optional, so it is asserted present before report->text and
        // report->icon are read.
        const auto report = WriteRunReport(app.ctx, {true, "backups", true}, outcome);
        ASSERT_TRUE(report);
        // Only an Ok button; the language state and message table are passed so the box's texts
        // follow the language set above.
        const auto box = MakeMessageBox(report->text, report->icon, Buttons::Ok, {}, &app.ctx.lang,
                                        &app.ctx.texts.msg, nullptr);
        // show() rather than exec(), so the test goes on and can grab the box.
        box->show();
        QTest::qWait(50);
        EXPECT_TRUE(
            box->grab().save(test::ScreenshotFile(dir, QStringLiteral("write-report"), language)));
    }
}

TEST(Screenshots, ProgressPasswordAndCancelledWrite) {
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    for (const int language : {kEnglish, kChinese}) {
        test::TestApp app;
        app.ctx.lang.LanguageIndex = language;
        ProgressForm progress(app.ctx, ProgressForm::Kind::Write);
        // A fixed 42% so the bar and the label both show a value in the picture.
        progress.setPercent(42);
        progress.show();
        QTest::qWait(50);
        EXPECT_TRUE(
            progress.grab().save(test::ScreenshotFile(dir, QStringLiteral("progress"), language)));
        FrmPassWord password(app.ctx, "", true);
        password.show();
        QTest::qWait(50);
        EXPECT_TRUE(
            password.grab().save(test::ScreenshotFile(dir, QStringLiteral("password"), language)));
        const auto box =
            MakeMessageBox(app.ctx.tr(app.ctx.texts.msg.WriteCancelled), Icon::Warning, Buttons::Ok,
                           {}, &app.ctx.lang, &app.ctx.texts.msg, nullptr);
        box->show();
        QTest::qWait(50);
        EXPECT_TRUE(box->grab().save(
            test::ScreenshotFile(dir, QStringLiteral("write-cancelled"), language)));
    }
}

} // namespace
} // namespace orvik
