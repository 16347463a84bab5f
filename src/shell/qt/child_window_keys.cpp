/*
 * Takes Ctrl+W off each action in an MDI child's system menu, keeping the actions usable by key.
 */
#include "shell/qt/child_window_keys.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

namespace orvik {

void LeaveMainWindowKeysAlone(QMdiSubWindow* child) {
    const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
    QMenu* menu = child->systemMenu();
    if (!menu)
        return;
    for (QAction* a : menu->actions()) {
        auto keys = a->shortcuts();
        // Actions without Ctrl+W are left as they were; one left with no keys at all gets Ctrl+F4.
        if (keys.removeAll(ctrlW) == 0)
            continue;
        if (keys.isEmpty())
            keys = {QKeySequence(Qt::CTRL | Qt::Key_F4)};
        a->setShortcuts(keys);
    }
}

} // namespace orvik
