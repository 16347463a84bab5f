/*
 * Checks that the menu command and the function-tree node for each of the Function Setup and Key
 * Setting windows open exactly one copy and make it active. Each case first opens the window from
 * the menu, then moves focus to another window, then clicks the tree node and checks that the
 * count is still one. After all windows are closed, the tree node alone must open each window
 * again.
 */
#include "shell/qt/frm_main.h"
#include "support/qt/main_window_on_radio.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace orvik {
namespace {

// Matches sub-windows by the object name of their widget, not by caption: 0 means the window is
// not open and 2 or more means it is open twice.
int copiesOf(const frmMain& window, const QString& name) {
    int copies = 0;
    for (QMdiSubWindow* sub : window.childArea()->subWindowList())
        copies += sub->widget()->objectName() == name;
    return copies;
}

QTreeWidgetItem* treeNode(const frmMain& window, int index) {
    // The index counts from 0 among the children of the first top-level node, so the cases' 1 and
    // 2 are its second and third children.
    return window.functionTree()->topLevelItem(0)->child(index);
}

// The menu command and the tree node open each window, once, and bring it to the front.
TEST(OptKeyCommands, MenuAndTreeOpenEachWindowOnce) {
    test::MainWindowOnRadio b;
    frmMain* window = b.window.get();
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
        // Opening another window first means the next check proves the tree click raised the
        // existing window rather than merely leaving it active.
        window->menuItem(QStringLiteral("mnuEmbeddedMsg"))->trigger();
        // Emitting the signal directly skips mouse handling and item geometry, so only the tree's
        // reaction to the click is tested.
        emit window->functionTree()->itemClicked(treeNode(*window, c.treeIndex), 0);
        EXPECT_EQ(copiesOf(*window, name), 1) << c.name;
        EXPECT_EQ(window->childArea()->activeSubWindow()->widget()->objectName(), name);
    }
    window->CloseCurAllWindows();
    // With no windows open, each click must create exactly one copy.
    for (const auto& c : cases) {
        emit window->functionTree()->itemClicked(treeNode(*window, c.treeIndex), 0);
        EXPECT_EQ(copiesOf(*window, QString::fromLatin1(c.name)), 1) << c.name;
    }
}

} // namespace
} // namespace orvik
