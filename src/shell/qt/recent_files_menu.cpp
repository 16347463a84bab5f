/*
 * Keeps a submenu of recently used paths under the File menu, mirrored in the per-user settings
 * under one key. The constructor loads the stored list, inserts the submenu before the given
 * action and builds its items. Both remember and choose change the list only through store, which
 * writes the whole list back and rebuilds the items, so files_, the settings and the menu stay in
 * step.
 */
#include "shell/qt/recent_files_menu.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "shell/qt/user_settings.h"
#include "shell/recent_files.h"
#include "text/fill_in.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <filesystem>

namespace orvik {
namespace {

const QString kRecentFilesKey = QStringLiteral("RecentFiles");

} // namespace

RecentFilesMenu::RecentFilesMenu(AppContext& ctx, QMenu* fileMenu, QAction* before,
                                 std::function<void(const std::string&)> open)
    : QObject(fileMenu), ctx_(ctx), menu_(new QMenu(fileMenu)), open_(std::move(open)) {
    menu_->setObjectName(QStringLiteral("mnuRecentFiles"));
    menu_->menuAction()->setObjectName(QStringLiteral("mnuRecentFiles"));
    fileMenu->insertMenu(before, menu_);
    // Stored entries are taken as they are, in stored order; whether a file still exists is
    // checked only when its item is chosen.
    for (const QString& file : UserSettings().value(kRecentFilesKey).toStringList())
        files_.push_back(file.toStdString());
    applyCaption();
    rebuild();
}

void RecentFilesMenu::remember(const std::string& path) {
    // Remembering the path already at the top writes nothing and rebuilds nothing; any other path
    // goes through WithRecentFile.
    if (files_.empty() || files_.front() != path)
        store(WithRecentFile(files_, path));
}

void RecentFilesMenu::applyCaption() {
    menu_->setTitle(QString::fromStdString(ctx_.tr(ctx_.texts.desktop.mnuRecentFiles)));
}

void RecentFilesMenu::choose(const std::string& path) {
    std::error_code ec;
    // The error code keeps a missing or unreadable path from throwing; such a path counts as gone.
    if (std::filesystem::is_regular_file(path, ec)) {
        open_(path);
        return;
    }
    auto files = files_;
    // std::erase drops every copy of the path, not only the first.
    std::erase(files, path);
    store(std::move(files));
    ctx_.services.prompter.message(FillIn(ctx_.tr(ctx_.texts.desktop.RecentFileGone), {path}),
                                   Icon::Warning, Buttons::Ok);
}

void RecentFilesMenu::store(std::vector<std::string> files) {
    files_ = std::move(files);
    QStringList list;
    for (const auto& file : files_)
        list << QString::fromStdString(file);
    UserSettings().setValue(kRecentFilesKey, list);
    rebuild();
}

// The item chosen may be the one being replaced: it goes once its signal is over.
void RecentFilesMenu::rebuild() {
    for (QAction* old : menu_->actions()) {
        menu_->removeAction(old);
        old->deleteLater();
    }
    int n = 0;
    for (const auto& file : files_) {
        QString shown = QDir::toNativeSeparators(QString::fromStdString(file));
        // A single & would mark the next letter as a mnemonic and vanish from the caption;
        // doubled, it shows as itself.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Items are numbered from 1 with the number as mnemonic, so the third file reads "&3"
        // followed by its path.
        QAction* item = menu_->addAction(QStringLiteral("&%1 %2").arg(++n).arg(shown));
        // The path is captured by value, so the item keeps its own copy after files_ is replaced.
        connect(item, &QAction::triggered, this, [this, file] { choose(file); });
    }
    // An empty list leaves the submenu in place but disabled.
    menu_->setEnabled(!files_.empty());
}

} // namespace orvik
