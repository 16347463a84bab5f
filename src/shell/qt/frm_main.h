#pragma once

#include "link/transfer_engine.h"
#include "link/write_run.h"
#include "platform/qt/editor_window.h"
#include "shell/qt/guide_opener.h"
#include "shell/qt/main_menus.h"
#include "shell/qt/system_channel_clipboard.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

class QLabel;
class QMdiArea;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace orvik {

class RecentFilesMenu;
class UndoCommands;
class frmCommChInfo;

struct AppContext;
class ProgressForm;

// The editor windows the program can open, by window name.
using EditorFactory = std::function<QWidget*(AppContext&)>;
using EditorFactories = std::map<QString, EditorFactory>;

// The one main window: menus, toolbar, function tree, status bar and the editors as child
// windows, over the one document.
class frmMain : public QMainWindow, public EditorHost {
  public:
    using PortLister = std::function<std::vector<std::string>()>;

    frmMain(AppContext& ctx, SerialPort& port, PortLister listPorts, EditorFactories editors,
            QWidget* parent = nullptr);
    ~frmMain() override;

    void LoadNewDoc();
    void CloseCurAllWindows();
    void Change_Language();
    void ShowCHInfo(bool show);
    void ReadRMGDataFromRadio();
    // The port in use was named by the user (on the command line): it is used as given,
    // never replaced by one the computer lists.
    void UsePortAsGiven() { portChecked_ = true; }
    // Reveals the batch editor, FleetSync and language items the menus normally hide.
    void ShowAllCommands();
    // Opens a data file as File Open does once a file is chosen (the command line's FILE).
    void OpenFile(const std::string& path);
    void OpenEditorWindow(const QString& name) override;
    void ShowStatus(const QString& text) override;
    void ApplyMainWindowTexts();
    void BuildFunctionTree();
    void CommitOpenEditors();
    // Tells every open editor that channels were created or removed; true when the scan
    // window was among them and so has brought its priority channels in line itself.

    QAction* menuItem(const QString& name) const { return menus_[name]; }
    QAction* toolButton(const QString& key) const;
    QMdiArea* childArea() const { return mdiArea_; }
    RecentFilesMenu& recentFiles() const { return *recent_; }
    QTreeWidget* functionTree() const { return TreeView1; }
    QLabel* statusPanel(int n) const;
    TransferEngine& engine() { return *engine_; }
    // Where the user guide is handed to the desktop; tests look at the URL instead.
    void setUrlOpener(UrlOpener open) { openUrl_ = std::move(open); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildWindow();
    void buildToolbar();
    void connectCommands();
    void applyVisibility();
    void fitTreePanel();
    QSize firstStartSize();
    void updateTitleAndStatus();
    void showDocument();
    void fileNew();
    void fileOpen();
    using DocumentOpener = std::function<bool(const std::function<void()>& closeWindows,
                                              const std::function<void()>& show)>;
    void openDocument(const DocumentOpener& open);
    void fileSave();
    void fileSaveAs();
    void filePrint();
    void importChannels();
    void showModelInfo();
    void usePort();
    void showPortWindow();
    void showPassWordWindow();
    void showLanguageWindow();
    void showAbout();
    void showGuide(const QString& section);
    void treeItemClicked(QTreeWidgetItem* item);
    void readFromRadio();
    void writeToRadio();
    void writeBackupBack(const std::filesystem::path& backup);
    void reportWrite(const WritePlan& plan, const WriteOutcome& outcome);
    void channelClipboard(char kind);
    void gridStep(const std::array<TextTable, 2>& name,
                  const std::function<std::size_t(frmCommChInfo&)>& command);
    void showTitle();
    void startHistory();
    void documentOpened();
    void recordStep(const TextTable& name);
    TransferHooks transferHooks();

    AppContext& ctx_;
    SerialPort& port_; // a group write talks through it with an engine of its own
    PortLister listPorts_;
    EditorFactories editors_;
    MainMenus menus_;
    UndoCommands* undo_ = nullptr; // a child of the window
    SystemChannelClipboard systemClipboard_;
    RecentFilesMenu* recent_ = nullptr;
    std::map<QString, QAction*> toolButtons_;
    QMdiArea* mdiArea_ = nullptr;
    QWidget* Picture1 = nullptr;
    QSplitter* CommandMove = nullptr;
    QLabel* Label1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QToolBar* tbToolBar = nullptr;
    QLabel* panels_[5] = {}; // 4: how the last transfer ended, 5: the document
    QPointer<ProgressForm> progress_;
    std::unique_ptr<ReplyTimer> replyTimer_;
    std::unique_ptr<ReplyTimer> writeStartTimer_;
    std::unique_ptr<TransferEngine> engine_;
    std::unique_ptr<WriteRun> writeRun_;
    bool reading_ = false; // a Read from Radio is under way, for the status bar
    bool portChecked_ = false;
    UrlOpener openUrl_;
};

} // namespace orvik
