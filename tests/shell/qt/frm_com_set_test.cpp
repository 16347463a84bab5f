/*
 * Tests FrmComSet, the serial-port window. The fixture hands the window its port list through a
 * lambda over the mutable `ports` vector and counts calls to the port-changed callback. A test can
 * change `ports` and call RefreshPortList to act as if a device were plugged in or out. OK writes
 * the choice both to app.ctx.settings.CommPort and to the comPort key of the language section of
 * mysetup.ini in the language folder, and the tests read both back.
 */
#include "platform/ini_file.h"
#include "shell/qt/frm_com_set.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Text;

struct PortWindow : ::testing::Test {
    test::TestApp app;
    std::vector<std::string> ports{"ttyS0", "ttyUSB0"};
    int portChanged = 0;

    // Each call builds a new window from the current settings. The lambdas capture `this`, so the
    // fixture must outlive every window it opens.
    std::unique_ptr<FrmComSet> open() {
        return std::make_unique<FrmComSet>(
            app.ctx, [this] { return ports; }, [this] { ++portChanged; });
    }
    // Reads back what OK stored on disk. An empty string means the key was never written.
    std::string storedPort() const {
        return ini::Read(app.ctx.folder.language("mysetup.ini"), "language", "comPort");
    }
    static QComboBox& list(FrmComSet& w) { return Child<QComboBox>(w, "Combo1"); }
    static void ok(FrmComSet& w) { Child<QPushButton>(w, "Command1").click(); }
};

TEST_F(PortWindow, ShowsThePortInUseEvenWhenTheSystemDoesNotListIt) {
    app.ctx.settings.CommPort = "ttyUSB0";
    auto w = open();
    EXPECT_EQ(list(*w).count(), 2);
    EXPECT_EQ(Text(list(*w).currentText()), "ttyUSB0");

    app.ctx.settings.CommPort = "/dev/pts/4"; // given with --port
    w = open();
    // A port in use that the system does not list is added to the two listed ones, hence three
    // entries with it selected.
    EXPECT_EQ(list(*w).count(), 3);
    EXPECT_EQ(Text(list(*w).currentText()), "/dev/pts/4");
    ok(*w);
    EXPECT_EQ(app.ctx.settings.CommPort, "/dev/pts/4") << "OK keeps the port in use";

    app.ctx.settings.CommPort = "";
    EXPECT_EQ(Text(list(*open()).currentText()), "ttyS0") << "none in use: the first";
}

TEST_F(PortWindow, ADevicePathCanBeTypedAndSurvivesARefresh) {
    auto w = open();
    // The combo box takes typed text. The typed path is kept through RefreshPortList although no
    // list holds it, and OK stores it as typed.
    list(*w).setEditText(QStringLiteral("/dev/ttyACM9"));
    ports = {"ttyS0", "ttyUSB0", "ttyUSB1"};
    w->RefreshPortList();
    EXPECT_EQ(Text(list(*w).currentText()), "/dev/ttyACM9");
    ok(*w);
    EXPECT_EQ(app.ctx.settings.CommPort, "/dev/ttyACM9");
    EXPECT_EQ(storedPort(), "/dev/ttyACM9");
}

// After the first refresh the chosen ttyUSB0 moves from index 1 to index 2 but stays selected.
// Once it is gone, the selection falls to the first entry, ttyACM0. With no ports at all the index
// is -1.
TEST_F(PortWindow, RefreshKeepsTheChosenPortWhileItIsThere) {
    auto w = open();
    list(*w).setCurrentIndex(1);
    ports = {"ttyACM0", "ttyS0", "ttyUSB0"};
    w->RefreshPortList();
    EXPECT_EQ(list(*w).count(), 3) << "a port plugged in shows up";
    EXPECT_EQ(Text(list(*w).currentText()), "ttyUSB0");

    ports = {"ttyACM0", "ttyS0"};
    w->RefreshPortList();
    EXPECT_EQ(Text(list(*w).currentText()), "ttyACM0") << "an unplugged port gives way";

    ports.clear();
    w->RefreshPortList();
    EXPECT_EQ(list(*w).currentIndex(), -1);
}

// The one-second refresh timer runs only while the window is shown; close stops it.
TEST_F(PortWindow, RefreshesEverySecondOnlyWhileOpen) {
    auto w = open();
    const auto& timer = Child<QTimer>(*w, "Timer1");
    EXPECT_EQ(timer.interval(), 1000);
    w->show();
    EXPECT_TRUE(timer.isActive());
    w->close();
    EXPECT_FALSE(timer.isActive());
}

TEST_F(PortWindow, OkStoresThePortAndTellsTheMainWindow) {
    auto w = open();
    list(*w).setCurrentIndex(1);
    ok(*w);
    EXPECT_EQ(app.ctx.settings.CommPort, "ttyUSB0");
    EXPECT_EQ(storedPort(), "ttyUSB0");
    EXPECT_EQ(portChanged, 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(PortWindow, WithoutPortsOkStoresNone) {
    // The ini is seeded with ttyUSB0 to show that OK over an empty list clears the port in memory
    // but leaves the stored one, while still calling the callback once.
    ini::Write(app.ctx.folder.language("mysetup.ini"), "language", "comPort", "ttyUSB0");
    ports.clear();
    auto w = open();
    EXPECT_EQ(list(*w).count(), 0);
    ok(*w);
    EXPECT_EQ(app.ctx.settings.CommPort, "");
    EXPECT_EQ(storedPort(), "ttyUSB0") << "start-up picks a port again next time";
    EXPECT_EQ(portChanged, 1);
}

TEST_F(PortWindow, CancelChangesNothing) {
    app.ctx.settings.CommPort = "ttyS0";
    auto w = open();
    list(*w).setCurrentIndex(1);
    Child<QPushButton>(*w, "Command2").click();
    EXPECT_EQ(app.ctx.settings.CommPort, "ttyS0");
    // The stored port still reads empty, so Cancel wrote nothing to the ini.
    EXPECT_EQ(storedPort(), "");
    EXPECT_EQ(portChanged, 0);
}

TEST(PortWindowChinese, Captions) {
    test::TestApp app{false};
    app.ctx.lang.LanguageIndex = kChinese;
    // An empty port-changed callback is passed because this test never presses OK.
    FrmComSet w(app.ctx, [] { return std::vector<std::string>{}; }, {});
    EXPECT_EQ(Text(w.windowTitle()), "串口设置");
    EXPECT_EQ(Text(Child<QLabel>(w, "Label1").text()), "串口");
    EXPECT_EQ(Text(Child<QPushButton>(w, "Command2").text()), "取消(&C)");
}

} // namespace
} // namespace orvik
