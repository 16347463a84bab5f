#include "link/port_router.h"
#include "link/qt/qt_serial_port.h"
#include "qt/qt_virtual_radio_port.h"
#include "shell/qt/frm_main.h"
#include "shell/qt/standard_editors.h"
#include "shell/startup.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace orvik {
namespace {

int copiesOf(const frmMain& window, const QString& name) {
    int copies = 0;
    for (QMdiSubWindow* sub : window.childArea()->subWindowList())
        copies += sub->widget()->objectName() == name;
    return copies;
}

QTreeWidgetItem* treeNode(const frmMain& window, int index) {
    return window.functionTree()->topLevelItem(0)->child(index);
}

// The menu command and the tree node open each window, once, and bring it to the front.
TEST(OptKeyCommands, MenuAndTreeOpenEachWindowOnce) {
    test::TestApp app;
    radiosim::VirtualRadio radio;
    radiosim::QtVirtualRadioPort virtualPort{radio, std::nullopt, false};
    QtSerialPort serialPort;
    PortRouter port{serialPort, &virtualPort, radiosim::QtVirtualRadioPort::kPortName};
    std::unique_ptr<frmMain> window;
    StartUp(app.ctx, {.createMainWindow =
                          [&] {
                              window = std::make_unique<frmMain>(
                                  app.ctx, port, app.ctx.services.listPorts, StandardEditors());
                          },
                      .showMainWindow = [&] { window->show(); }});
    const struct {
        const char* menuItem;
        int treeIndex;
        const char* name;
        const char* title;
    } cases[] = {
        {"mnuOptFeature", 1, "FrmOptFeatures", "Function Setup"},
        {"mnuKeyAssignm", 2, "FrmKeyAssignm", "Key Setting"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        window->menuItem(QString::fromLatin1(c.menuItem))->trigger();
        ASSERT_EQ(copiesOf(*window, name), 1) << c.name;
        EXPECT_EQ(test::Text(window->childArea()->activeSubWindow()->windowTitle()), c.title);
        window->menuItem(QStringLiteral("mnuEmbeddedMsg"))->trigger();
        emit window->functionTree()->itemClicked(treeNode(*window, c.treeIndex), 0);
        EXPECT_EQ(copiesOf(*window, name), 1) << c.name;
        EXPECT_EQ(window->childArea()->activeSubWindow()->widget()->objectName(), name);
    }
    window->CloseCurAllWindows();
    for (const auto& c : cases) {
        emit window->functionTree()->itemClicked(treeNode(*window, c.treeIndex), 0);
        EXPECT_EQ(copiesOf(*window, QString::fromLatin1(c.name)), 1) << c.name;
    }
}

} // namespace
} // namespace orvik
