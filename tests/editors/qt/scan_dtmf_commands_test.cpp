// The scan and DTMF windows as the main window opens them and tells them of channel changes.
#include "channels/channel_columns.h"
#include "channels/channel_ops.h"
#include "radiosim/virtual_radio_port.h"
#include "shell/qt/frm_main.h"
#include "shell/qt/standard_editors.h"
#include "shell/startup.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;

// Starts the application through StartUp with a main window that talks to a virtual radio through
// a port and carries the standard editors. window stays null until StartUp calls the
// createMainWindow callback.
struct MainWindowWithEditors : ::testing::Test {
    test::TestApp app;
    AppContext& ctx = app.ctx;
    radiosim::VirtualRadio radio;
    // Members are built in declaration order, so radio exists before port is built from it. window
    // is declared last, so it is destroyed before the port and radio it was given.
    radiosim::VirtualRadioPort port{radio};
    std::unique_ptr<frmMain> window;

    void SetUp() override {
        StartUp(ctx, {.createMainWindow =
                          [&] {
                              window = std::make_unique<frmMain>(ctx, port, ctx.services.listPorts,
                                                                 StandardEditors());
                          },
                      .showMainWindow = [&] { window->show(); }});
    }
    // Counts sub-windows by the object name of their widget: 1 means open once.
    int copiesOf(const char* name) const {
        int copies = 0;
        for (auto* sub : window->childArea()->subWindowList())
            copies += sub->widget()->objectName() == QLatin1String(name);
        return copies;
    }
    QWidget* active() const {
        auto* sub = window->childArea()->activeSubWindow();
        // Null when no sub-window is active, for example before any window is opened.
        return sub ? sub->widget() : nullptr;
    }
    void clickTreeNode(int child) {
        QTreeWidget* tree = window->functionTree();
        QTreeWidgetItem* node = tree->topLevelItem(0)->child(child);
        // A real mouse click at the centre of the node's rectangle goes through the tree's own
        // click handling, unlike emitting itemClicked.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(node).center());
    }
};

TEST_F(MainWindowWithEditors, MenuAndTreeOpenEachWindowOnce) {
    const struct {
        const char *menuItem, *window;
        int treeNode;
    } cases[] = {{"mnuScanInfo", "FrmScanInfo", 3}, {"mnuDTMF", "FrmDTMF", 4}};
    for (const auto& c : cases) {
        window->menuItem(QString::fromLatin1(c.menuItem))->trigger();
        // Stops the test before the null pointer from active() would be dereferenced below.
        ASSERT_NE(active(), nullptr);
        EXPECT_EQ(active()->objectName(), QLatin1String(c.window));
        // Another editor takes the front, so the tree click must raise the window that was already
        // open.
        window->OpenEditorWindow(QStringLiteral("FrmEmbMsg"));
        clickTreeNode(c.treeNode);
        EXPECT_EQ(active()->objectName(), QLatin1String(c.window)) << "brought to the front";
        EXPECT_EQ(copiesOf(c.window), 1);
    }
}

TEST_F(MainWindowWithEditors, AChannelChangeReachesTheScanWindowWhileItIsOpen) {
    AppendChannel(ctx, 3, "435");
    // The flag is false until the scan window is opened.
    EXPECT_FALSE(ctx.chan.scanWindowOpen);

    window->menuItem(QStringLiteral("mnuScanInfo"))->trigger();
    EXPECT_TRUE(ctx.chan.scanWindowOpen);
    auto& list = Child<QComboBox>(*active(), "Combo2_0");
    EXPECT_EQ(list.count(), 1);
    // Editing a channel's RX frequency while the scan window is open adds an entry, shown as "7",
    // to the already-built list without reopening the window.
    EditChannelCell(ctx, 1, 7, kColRxFrequency, "436");
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(1), QStringLiteral("7"));
    window->menuItem(QStringLiteral("mnuCloseAll"))->trigger();
    // Closing all windows clears the flag again.
    EXPECT_FALSE(ctx.chan.scanWindowOpen);
}

} // namespace
} // namespace orvik
