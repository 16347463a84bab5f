/*
 * Describes the whole menu bar as one ordered table and builds it from that table: each top-level
 * entry becomes a menu on the bar, and each later entry is added to the menu it names. The result
 * maps every name to its action, top-level menus' own actions included. Object names equal the
 * table names, so other code can find items by name. Captions are applied in a separate pass from
 * the same table, so a language change does not rebuild the menus.
 */
#include "shell/qt/main_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>

namespace orvik {
namespace {

using T = MainTexts;

// Order matters. A top-level menu's entry must come before its items, since BuildMainMenus finds
// the parent with at(), which throws for a menu not yet added. The fifth field puts a separator
// above the item, and an empty shortcut leaves the item without one.
const std::array kMenuItems = std::to_array<MenuItemSpec>({
    {"mnuFile", nullptr, &T::mnuFile, {}},
    {"mnuFileNew", "mnuFile", &T::mnuFileNew, QKeySequence(QStringLiteral("Ctrl+N"))},
    {"mnuFileOpen", "mnuFile", &T::mnuFileOpen, QKeySequence(QStringLiteral("Ctrl+O"))},
    {"mnuFileSave", "mnuFile", &T::mnuFileSave, QKeySequence(QStringLiteral("Ctrl+S"))},
    {"mnuFileSaveAs", "mnuFile", &T::mnuFileSaveAs, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
    {"mnuFilePrint", "mnuFile", &T::mnuFilePrint, QKeySequence(QStringLiteral("Ctrl+P")), true},
    {"mnuFileImportChannels", "mnuFile", &T::mnuFileImportChannels, {}, true},
    {"mnuFileExportChannels", "mnuFile", &T::mnuFileExportChannels, {}},
    {"mnuFileExit", "mnuFile", &T::mnuFileExit, QKeySequence(QStringLiteral("Ctrl+Q")), true},
    {"mnuModel", nullptr, &T::mnuModel, {}},
    {"mnuModelInfo", "mnuModel", &T::mnuModelInfo, {}},
    {"mnuCHEdit", nullptr, &T::mnuCHEdit, {}},
    {"MnuCHCut", "mnuCHEdit", &T::MnuCHCut, QKeySequence(QStringLiteral("Ctrl+X"))},
    {"MnuCHCopy", "mnuCHEdit", &T::MnuCHCopy, QKeySequence(QStringLiteral("Ctrl+C"))},
    {"MnuCHPaste", "mnuCHEdit", &T::MnuCHPaste, QKeySequence(QStringLiteral("Ctrl+V"))},
    {"MnuCHDelete", "mnuCHEdit", &T::MnuCHDelete, QKeySequence(Qt::Key_Delete)},
    {"MnuCHInsert", "mnuCHEdit", &T::MnuCHInsert, QKeySequence(Qt::Key_Insert), true},
    {"MnuCHMoveUp", "mnuCHEdit", &T::MnuCHMoveUp, QKeySequence(QStringLiteral("Ctrl+Shift+Up"))},
    {"MnuCHMoveDown", "mnuCHEdit", &T::MnuCHMoveDown,
     QKeySequence(QStringLiteral("Ctrl+Shift+Down"))},
    {"mnuEdit", nullptr, &T::mnuEdit, {}},
    {"mnuUndo", "mnuEdit", &T::mnuUndo, QKeySequence(QStringLiteral("Ctrl+Z"))},
    {"mnuRedo", "mnuEdit", &T::mnuRedo, QKeySequence(QStringLiteral("Ctrl+Y"))},
    {"mnuChannelInfo", "mnuEdit", &T::mnuChannelInfo, {}, true},
    {"mnuOptFeature", "mnuEdit", &T::mnuOptFeature, {}},
    {"mnuKeyAssignm", "mnuEdit", &T::mnuKeyAssignm, {}},
    {"mnuScanInfo", "mnuEdit", &T::mnuScanInfo, {}},
    {"mnuDTMF", "mnuEdit", &T::mnuDTMF, {}},
    {"mnuFleetSync", "mnuEdit", &T::mnuFleetSync, {}},
    {"mnuTestFre", "mnuEdit", &T::mnuTestFre, {}},
    {"mnuEmbeddedMsg", "mnuEdit", &T::mnuEmbeddedMsg, {}},
    {"mnuEMG", "mnuEdit", &T::mnuEMG, {}},
    {"mnuTestData", "mnuEdit", &T::mnuTestData, {}},
    {"MnuBatch", "mnuEdit", &T::MnuBatch, {}, true},
    {"mnuProgram", nullptr, &T::mnuProgram, {}},
    {"mnuReadFromRadio", "mnuProgram", &T::mnuReadFromRadio,
     QKeySequence(QStringLiteral("Ctrl+R"))},
    {"mnuWriteToRadio", "mnuProgram", &T::mnuWriteToRadio, QKeySequence(QStringLiteral("Ctrl+W"))},
    {"mnuMWriteToRadio", "mnuProgram", &T::mnuMWriteToRadio, {}},
    {"mnuTest", "mnuProgram", &T::mnuTest, {}},
    {"MnuProPassWord", "mnuProgram", &T::MnuProPassWord, {}, true},
    {"mnuTools", nullptr, &T::mnuTools, {}},
    {"mnuRadioInfo", "mnuTools", &T::mnuRadioInfo, {}},
    {"mnuSetRadioInfo", "mnuTools", &T::mnuSetRadioInfo, {}},
    {"mnuSet", nullptr, &T::mnuSet, {}},
    {"mnuComm", "mnuSet", &T::mnuComm, {}},
    {"mnuLanguage", "mnuSet", &T::mnuLanguage, {}},
    {"mnuVerifyAfterWrite", "mnuSet", &T::mnuVerifyAfterWrite, {}, true},
    {"mnuBackupBeforeWrite", "mnuSet", &T::mnuBackupBeforeWrite, {}},
    {"mnuView", nullptr, &T::mnuView, {}},
    {"mnuTreeView", "mnuView", &T::mnuTreeView, {}},
    {"mnuViewToolbar", "mnuView", &T::mnuViewToolbar, {}},
    {"mnuViewStatusBar", "mnuView", &T::mnuViewStatusBar, {}},
    {"mnuWindow", nullptr, &T::mnuWindow, {}},
    {"mnuWindowCascade", "mnuWindow", &T::mnuWindowCascade, {}},
    {"mnuWindowTileVertical", "mnuWindow", &T::mnuWindowTileVertical, {}},
    {"mnuWindowTileHorizontal", "mnuWindow", &T::mnuWindowTileHorizontal, {}},
    {"mnuWindowArrangeIcons", "mnuWindow", &T::mnuWindowArrangeIcons, {}},
    {"mnuCloseAll", "mnuWindow", &T::mnuCloseAll, {}},
    {"mnuHelp", nullptr, &T::mnuHelp, {}},
    {"mnuHelpTopic", "mnuHelp", &T::mnuHelpTopic, QKeySequence(Qt::Key_F1)},
    {"mnuHelpAbout", "mnuHelp", &T::mnuHelpAbout, {}},
});

} // namespace

QAction* MainMenus::operator[](const QString& name) const {
    const auto it = items.find(name);
    // An unknown name gives null; nothing is inserted into the map.
    return it == items.end() ? nullptr : it->second;
}

MainMenus BuildMainMenus(QMenuBar* bar) {
    MainMenus m;
    for (const auto& entry : kMenuItems) {
        const QString name = QString::fromLatin1(entry.name);
        if (!entry.menu) {
            // The name stands in as the menu's text until ApplyMenuCaptions sets the caption.
            QMenu* menu = bar->addMenu(name);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            m.menus[name] = menu;
            m.items[name] = menu->menuAction();
            continue;
        }
        QMenu* menu = m.menus.at(QString::fromLatin1(entry.menu));
        if (entry.separatorBefore)
            menu->addSeparator();
        // Each item is appended at the end of its menu, so items appear in table order.
        QAction* item = menu->addAction(name);
        item->setObjectName(name);
        item->setShortcut(entry.shortcut);
        m.items[name] = item;
    }
    return m;
}

void ApplyMenuCaptions(const MainMenus& menus, const MainTexts& texts, int language) {
    for (const auto& entry : kMenuItems) {
        // A pointer to member picks this entry's caption table out of the texts. Any language
        // other than Chinese shows the English entry. `menus` must come from BuildMainMenus, which
        // adds every entry's name.
        const auto& table = texts.*(entry.caption);
        menus[QString::fromLatin1(entry.name)]->setText(
            QString::fromStdString(table[language == kChinese ? kChinese : kEnglish]));
    }
}

QString WithoutMnemonic(const std::string& caption) {
    // Removes every "&"; for example "&File" becomes "File".
    return QString::fromStdString(caption).remove(QLatin1Char('&'));
}

} // namespace orvik
