// Program › Write to Group of Radios on the virtual radio: the window during a session,
// Escape, and the main window's own transfers afterwards.
#include "link/fleet_session.h"
#include "shell/qt/frm_write_group.h"
#include "support/qt/main_window_on_radio.h"
#include "support/qt/screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Text;

constexpr int kGuardMs = 20000;

// Reads the radio into the document, then opens the window from the menu and hands it to
// `drive` while it runs.
void withGroupWindow(test::MainWindowOnRadio& b, const std::function<void(FrmWriteGroup&)>& drive) {
    b.item("mnuReadFromRadio").trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.window->engine().status().kind == 0; }, kGuardMs));
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<FrmWriteGroup*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        drive(*w);
        w->session().stop();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->session().running(); }, kGuardMs));
        w->done(QDialog::Rejected);
    });
    b.item("mnuMWriteToRadio").trigger();
}

void prepare(FrmWriteGroup& w, const std::filesystem::path& folder, int count) {
    w.backup()->setChecked(false);
    w.selfId()->setChecked(true);
    w.count()->setValue(count);
    w.logFile()->setText(QString::fromStdString((folder / "group.csv").string()));
}

// The radio on the bench is never unplugged: after it the window waits for the next one,
// until Escape ends the session.
TEST(WriteGroupWindow, RunsASessionShowsEachRadioAndEscapeStopsIt) {
    test::MainWindowOnRadio b;
    FixedText<10> selfIdBefore;
    withGroupWindow(b, [&](FrmWriteGroup& w) {
        selfIdBefore = b.ctx.doc.working.Dtmf.SelfId;
        EXPECT_EQ(Text(w.windowTitle()), "Write to Group of Radios");
        EXPECT_TRUE(w.verify()->isChecked());
        prepare(w, b.app.root.path(), 3);
        w.startButton()->click();
        EXPECT_FALSE(w.startButton()->isEnabled()) << "one session at a time";
        EXPECT_FALSE(w.logFile()->isEnabled()) << "the options hold for the whole session";
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.radios()->rowCount() == 1; }, kGuardMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.session().stage() == FleetStage::Unplugging; },
                                    kGuardMs));
        EXPECT_EQ(Text(w.statusLine()->text()), "Radio 1 verified — connect the next radio");
        EXPECT_EQ(Text(w.radios()->item(0, 6)->text()), "101");
        EXPECT_EQ(Text(w.radios()->item(0, 8)->text()), "verified");

        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible()) << "Escape stops the session, not the window";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.session().running(); }, kGuardMs));
        EXPECT_EQ(Text(w.statusLine()->text()), "The session is over.");
        EXPECT_TRUE(
            Text(w.summaryLine()->text()).starts_with("Programmed: 1. Refused: 0. Failed: 0."));
        EXPECT_TRUE(w.startButton()->isEnabled());
    });
    EXPECT_EQ(b.ctx.doc.working.Dtmf.SelfId, selfIdBefore) << "the document keeps its own";
    EXPECT_EQ(b.radio.memory()[912], 1) << "the radio holds Self ID 101";

    // The main window's engine has the port back.
    b.item("mnuReadFromRadio").trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.window->engine().status().kind == 0; }, kGuardMs));
    EXPECT_EQ(b.window->engine().lastEnd(), TransferEnd::Completed);
}

// Not a check: with ORVIK_SCREENSHOT_DIR set, pictures of the window during a session.
TEST(Screenshots, WriteGroupWindow) {
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    for (const int language : {kEnglish, kChinese}) {
        test::MainWindowOnRadio b({.language = language});
        withGroupWindow(b, [&](FrmWriteGroup& w) {
            prepare(w, b.app.root.path(), 30);
            w.resize(900, 520);
            w.startButton()->click();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return w.session().stage() == FleetStage::Unplugging; }, kGuardMs));
            QTest::qWait(100);
            EXPECT_TRUE(
                w.grab().save(test::ScreenshotFile(dir, QStringLiteral("write-group"), language)));
        });
    }
}

} // namespace
} // namespace orvik
