#pragma once

#include "app/texts.h"

#include <QKeySequence>
#include <QString>
#include <map>

class QAction;
class QMenu;
class QMenuBar;

namespace orvik {

// The menu bar as the program has always had it: every item by its own name, in order,
// with its caption table and shortcut.
struct MenuItemSpec {
    const char* name;
    const char* menu; // the top-level menu it belongs to; nullptr for a top-level menu
    TextTable MainTexts::*caption;
    QKeySequence shortcut;
    bool separatorBefore = false;
};

struct MainMenus {
    std::map<QString, QMenu*> menus;
    std::map<QString, QAction*> items; // menus' own actions included

    QAction* operator[](const QString& name) const;
};

MainMenus BuildMainMenus(QMenuBar* bar);
void ApplyMenuCaptions(const MainMenus& menus, const MainTexts& texts, int language);

// A caption without its "&" markers, as the tree and the tooltips show it.
QString WithoutMnemonic(const std::string& caption);

} // namespace orvik
