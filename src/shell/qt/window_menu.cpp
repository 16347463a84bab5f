/*
 * Lists the MDI area's child windows at the foot of the Window menu, rebuilt each time the menu is
 * about to show. Every action added here carries the kListed property, so a rebuild removes only
 * those and leaves the menu's own items in place.
 */
#include "shell/qt/window_menu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace orvik {
namespace {

const char* const kListed = "orvikChildWindowEntry";

void rebuild(QMenu* menu, QMdiArea* area) {
    for (QAction* a : menu->actions())
        if (a->property(kListed).toBool()) {
            menu->removeAction(a);
            a->deleteLater();
        }
    const auto windows = area->subWindowList();
    // With no child windows, no separator is added either.
    if (windows.isEmpty())
        return;
    auto add = [menu](QAction* a) {
        a->setProperty(kListed, true);
        menu->addAction(a);
    };
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    add(separator);
    int n = 0;
    for (QMdiSubWindow* sub : windows) {
        // A subwindow without a title of its own shows its widget's title.
        const QString title = sub->windowTitle().isEmpty() && sub->widget()
                                  ? sub->widget()->windowTitle()
                                  : sub->windowTitle();
        // Only the first nine items get a mnemonic, one digit each; from the tenth on the number
        // is plain text.
        auto* a = new QAction(QString::fromLatin1(n < 9 ? "&%1 %2" : "%1 %2").arg(n + 1).arg(title),
                              menu);
        ++n;
        a->setCheckable(true);
        a->setChecked(sub == area->activeSubWindow());
        // The QPointer makes an item whose window has closed do nothing when chosen.
        QPointer<QMdiSubWindow> target(sub);
        QObject::connect(a, &QAction::triggered, area, [area, target] {
            if (target)
                area->setActiveSubWindow(target);
        });
        add(a);
    }
}

} // namespace

void ListChildWindowsIn(QMenu* windowMenu, QMdiArea* area) {
    QObject::connect(windowMenu, &QMenu::aboutToShow, area,
                     [windowMenu, area] { rebuild(windowMenu, area); });
}

} // namespace orvik
