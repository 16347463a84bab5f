#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace orvik {

struct AppContext;

// File › Recent Files: the documents last opened or saved, newest first, kept per user.
// Choosing one opens it through `open`; one that is gone by then is taken off the list,
// with a message that says so.
class RecentFilesMenu : public QObject {
  public:
    RecentFilesMenu(AppContext& ctx, QMenu* fileMenu, QAction* before,
                    std::function<void(const std::string&)> open);

    // Puts `path` at the top of the list.
    void remember(const std::string& path);
    std::vector<std::string> files() const { return files_; }
    QMenu* menu() const { return menu_; }
    // The caption in the current language.
    void applyCaption();

  private:
    void choose(const std::string& path);
    void store(std::vector<std::string> files);
    void rebuild();

    AppContext& ctx_;
    QMenu* menu_;
    std::function<void(const std::string&)> open_;
    std::vector<std::string> files_;
};

} // namespace orvik
