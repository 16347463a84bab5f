#include "channels/channel_columns.h"
#include "channels/qt/frm_comm_ch_info.h"
#include "link/port_router.h"
#include "link/qt/qt_serial_port.h"
#include "qt/qt_virtual_radio_port.h"
#include "radiosim/demo_memory.h"
#include "shell/qt/frm_main.h"
#include "shell/qt/standard_editors.h"
#include "shell/startup.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Text;

// The program's main window on the virtual radio, with the channel grid it opens.
struct GridInMainWindow : ::testing::Test {
    test::TestApp app;
    AppContext& ctx = app.ctx;
    radiosim::VirtualRadio radio;
    radiosim::QtVirtualRadioPort virtualPort{radio, std::nullopt, false};
    QtSerialPort serialPort;
    PortRouter port{serialPort, &virtualPort, radiosim::QtVirtualRadioPort::kPortName};
    std::unique_ptr<frmMain> window;

    GridInMainWindow() {
        radio.memory() = radiosim::DemoMemory();
        ctx.services.listPorts = [] {
            return std::vector<std::string>{radiosim::QtVirtualRadioPort::kPortName};
        };
        StartUp(ctx, {.createMainWindow =
                          [&] {
                              window = std::make_unique<frmMain>(ctx, port, ctx.services.listPorts,
                                                                 StandardEditors());
                          },
                      .showMainWindow = [&] { test::ShowActive(*window); }});
    }
    frmCommChInfo& grid() {
        QMdiSubWindow* sub = window->childArea()->activeSubWindow();
        auto* g = sub ? dynamic_cast<frmCommChInfo*>(sub->widget()) : nullptr;
        if (!g)
            throw std::logic_error("the channel grid is not the active window");
        return *g;
    }
    QTableWidget& table() { return *grid().grid(); }
    void goTo(int row, int column) {
        table().setCurrentCell(row - 1, column);
        table().setFocus();
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), mods);
    }
    void type(const char* text) {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    std::vector<int> channels() {
        std::vector<int> out;
        for (int i = 0; i < ctx.doc.working.ChannelCount; ++i)
            out.push_back(ctx.doc.working.Channels[static_cast<std::size_t>(i)].ChannelNumber);
        return out;
    }
    void transfer(const char* item, const char* done) {
        window->menuItem(QString::fromLatin1(item))->trigger();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !app.prompter.shown.empty() && app.prompter.shown.back() == done; },
            10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ctx.link.TransferKind == 0; }, 10000));
    }
};

TEST_F(GridInMainWindow, ClipboardCommandsCommitTheOpenEditorFirst) {
    ASSERT_TRUE(window->menuItem("mnuCHEdit")->isVisible());
    // Typed but not yet entered: Copy stores it, then copies the channel it made.
    goTo(2, 1);
    key(Qt::Key_Return);
    type("440");
    window->menuItem("MnuCHCopy")->trigger();
    EXPECT_EQ(channels(), (std::vector<int>{2}));

    goTo(3, 1);
    window->toolButton("CHPaste")->trigger();
    EXPECT_EQ(channels(), (std::vector<int>{2, 3}));
    EXPECT_EQ(Text(table().item(2, kColRxFrequency)->text()), "440.00000");

    // An editor open on the channel to delete: its stale text must not bring it back.
    key(Qt::Key_Return);
    type("441");
    window->toolButton("CHDelete")->trigger();
    EXPECT_EQ(channels(), (std::vector<int>{2}));
    EXPECT_EQ(Text(table().item(2, kColRxFrequency)->text()), "");
    window->CommitOpenEditors();
    EXPECT_EQ(channels(), (std::vector<int>{2}));

    goTo(2, 1);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(channels(), std::vector<int>{});
    goTo(5, 1);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(channels(), (std::vector<int>{5}));
}

TEST_F(GridInMainWindow, ClipboardKeysInsideATextEditorActOnTheText) {
    goTo(1, 1);
    key(Qt::Key_Return);
    type("435.5");
    QLineEdit& box = *qobject_cast<QLineEdit*>(QApplication::focusWidget());
    box.setCursorPosition(0);
    key(Qt::Key_Delete);
    key(Qt::Key_X, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(box.text()), "35.5");
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(ctx.doc.working.ChannelCount, 0);
    EXPECT_FALSE(ctx.chan.ClipboardFilled);
}

TEST_F(GridInMainWindow, ChannelTypedInTheGridReachesTheRadio) {
    transfer("mnuReadFromRadio", "Read Data Completed.");
    const std::vector<int> before = channels();
    ASSERT_EQ(before.size(), 4u);
    int row = 1;
    while (std::find(before.begin(), before.end(), row) != before.end())
        ++row;

    // Keyboard only: the grid has the focus after the read.
    // The offscreen platform does not hand the activation back once the progress window
    // has gone, as a desktop does.
    ASSERT_TRUE(test::ShowActive(*window));
    ASSERT_TRUE(table().hasFocus());
    for (int r = 1; r < row; ++r)
        key(Qt::Key_Down);
    ASSERT_EQ(table().currentRow() + 1, row);
    ASSERT_EQ(table().currentColumn(), 1);
    key(Qt::Key_Return);
    type("438.5");
    key(Qt::Key_Return);
    key(Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app.prompter.shown.back() == "Write Data Completed."; }, 10000));

    window->LoadNewDoc();
    transfer("mnuReadFromRadio", "Read Data Completed.");
    const int index = FindChannelEntry(ctx.doc.working, row);
    ASSERT_NE(index, 0);
    EXPECT_EQ(ctx.doc.working.Channels[static_cast<std::size_t>(index - 1)].RxFrequency.value(),
              "43850000");
    EXPECT_EQ(Text(table().item(row - 1, kColRxFrequency)->text()), "438.50000");
}

} // namespace
} // namespace orvik
