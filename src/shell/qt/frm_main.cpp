#include "shell/qt/frm_main.h"

#include "app/app_context.h"
#include "channels/qt/frm_ch_batch.h"
#include "channels/qt/frm_comm_ch_info.h"
#include "files/data_file.h"
#include "files/new_document.h"
#include "link/qt/qt_reply_timer.h"
#include "link/write_file_run.h"
#include "platform/local_time.h"
#include "platform/qt/editor_window.h"
#include "platform/qt/table_text.h"
#include "print/qt/frm_print_list.h"
#include "shell/channel_exchange_commands.h"
#include "shell/file_commands.h"
#include "shell/main_title.h"
#include "shell/qt/child_window_keys.h"
#include "shell/qt/file_drop.h"
#include "shell/qt/frm_about.h"
#include "shell/qt/frm_com_set.h"
#include "shell/qt/frm_import_preview.h"
#include "shell/qt/frm_import_source.h"
#include "shell/qt/frm_model_info.h"
#include "shell/qt/frm_pass_word.h"
#include "shell/qt/frm_set_language.h"
#include "shell/qt/frm_stock_picker.h"
#include "shell/qt/frm_write_group.h"
#include "shell/qt/progress_form.h"
#include "shell/qt/qt_translations.h"
#include "shell/qt/radio_icon.h"
#include "shell/qt/recent_files_menu.h"
#include "shell/qt/toolbar_icons.h"
#include "shell/qt/undo_commands.h"
#include "shell/qt/window_geometry.h"
#include "shell/qt/window_menu.h"
#include "shell/qt/window_placement.h"
#include "shell/qt/write_options.h"
#include "shell/remembered_folders.h"
#include "shell/startup.h"
#include "shell/transfer_outcome.h"
#include "testdata/qt/frm_test_data.h"
#include "text/fill_in.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <utility>

namespace orvik {
namespace {

const QString kChannelGrid = QStringLiteral("frmCommChInfo");

// Toolbar buttons by key, the menu item they act as, and their picture.
struct ToolSpec {
    const char* key; // nullptr: a separator
    const char* menuItem;
    const char* themeIcon;
};

constexpr ToolSpec kToolbar[] = {
    {"新建", "mnuFileNew", "document-new"},
    {"打开", "mnuFileOpen", "document-open"},
    {"保存", "mnuFileSave", "document-save"},
    {nullptr, nullptr, nullptr},
    {"打印", "mnuFilePrint", "document-print"},
    {nullptr, nullptr, nullptr},
    {"ReadRadio", "mnuReadFromRadio", "go-down"},
    {"CommSet", "mnuComm", "network-wired"},
    {"WriteRadio", "mnuWriteToRadio", "go-up"},
    {nullptr, "CHSeparator", nullptr},
    {"CHCut", "MnuCHCut", "edit-cut"},
    {"CHCopy", "MnuCHCopy", "edit-copy"},
    {"CHPaste", "MnuCHPaste", "edit-paste"},
    {"CHDelete", "MnuCHDelete", "edit-delete"},
    {nullptr, nullptr, nullptr},
    {"Undo", "mnuUndo", "edit-undo"},
    {"Redo", "mnuRedo", "edit-redo"},
    {"MWriteRadio", "mnuMWriteToRadio", "go-up"},
    {nullptr, nullptr, nullptr},
    {"About", "mnuHelpAbout", "help-about"},
};

// The function tree: node key, the menu item whose caption it shows, the window it opens.
struct TreeNodeSpec {
    const char* key;
    const char* menuItem;
};

constexpr TreeNodeSpec kTreeNodes[] = {
    {"N1", "mnuChannelInfo"}, {"N2", "mnuOptFeature"}, {"N3", "mnuKeyAssignm"},
    {"N4", "mnuScanInfo"},    {"N5", "mnuDTMF"},       {"N8", "mnuEmbeddedMsg"},
    {"N10", "mnuTestData"},   {"N9", "mnuEMG"},
};

const std::map<QString, QString> kEditorOfItem = {
    {QStringLiteral("mnuChannelInfo"), kChannelGrid},
    {QStringLiteral("mnuOptFeature"), QStringLiteral("FrmOptFeatures")},
    {QStringLiteral("mnuKeyAssignm"), QStringLiteral("FrmKeyAssignm")},
    {QStringLiteral("mnuScanInfo"), QStringLiteral("FrmScanInfo")},
    {QStringLiteral("mnuDTMF"), QStringLiteral("FrmDTMF")},
    {QStringLiteral("mnuFleetSync"), QStringLiteral("FrmFleetSync")},
    {QStringLiteral("mnuEmbeddedMsg"), QStringLiteral("FrmEmbMsg")},
};

} // namespace

frmMain::frmMain(AppContext& ctx, SerialPort& port, PortLister listPorts, EditorFactories editors,
                 QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), port_(port), listPorts_(std::move(listPorts)),
      editors_(std::move(editors)), replyTimer_(std::make_unique<QtReplyTimer>()),
      writeStartTimer_(std::make_unique<QtReplyTimer>()),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("frmMain"));
    // The program's icon, for every window and dialog it opens.
    QApplication::setWindowIcon(QIcon(RadioIcon(64, devicePixelRatioF())));
    engine_ = std::make_unique<TransferEngine>(ctx_, port, *replyTimer_, *writeStartTimer_,
                                               transferHooks());
    writeRun_ = std::make_unique<WriteRun>(
        ctx_, *engine_, [this](std::function<void()> step) { QTimer::singleShot(0, this, step); },
        LocalTimeNow);
    buildWindow();
    undo_ = new UndoCommands(
        ctx_, menus_["mnuUndo"], menus_["mnuRedo"], [this] { CommitOpenEditors(); },
        [this] { updateTitleAndStatus(); }, this);
    connectCommands();
    applyVisibility();
    ApplyMainWindowTexts();
    BuildFunctionTree();
    LoadNewDoc();
    PlaceOnFirstShow(this,
                     [this] { RestoreMainGeometry(this, [this] { return firstStartSize(); }); });
}

// Room for the grid with the detail editor beside it, measured on a detail editor that is
// never shown.
QSize frmMain::firstStartSize() {
    const auto detail = editors_.find(QStringLiteral("FrmCHInfoEdit"));
    const std::unique_ptr<QWidget> measured(detail == editors_.end() ? nullptr
                                                                     : detail->second(ctx_));
    ctx_.history.absorb(ctx_.doc);
    return MainWindowSizeFor(this, mdiArea_, RoomForChannelWindows(mdiArea_, measured.get()));
}

// The child windows close after this window's own members are gone: nothing may tell it of
// their activation then.
frmMain::~frmMain() {
    mdiArea_->disconnect(this);
}

// --- The window ---------------------------------------------------------------------------

void frmMain::buildWindow() {
    menus_ = BuildMainMenus(menuBar());
    const auto open = [this](const std::string& path) { OpenFile(path); };
    recent_ = new RecentFilesMenu(ctx_, menus_.menus.at(QStringLiteral("mnuFile")),
                                  menus_["mnuFileSave"], open);
    AcceptDataFileDrops(this, ctx_, open);
    buildToolbar();

    Picture1 = new QWidget;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* header = new QWidget;
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(4, 2, 2, 2);
    Label1 = new QLabel(QString::fromLatin1(kProgramTitle));
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* Toolbar1 = new QToolButton;
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setAutoRaise(true);
    Toolbar1->setIcon(ToolbarIcon("window-close"));
    connect(Toolbar1, &QToolButton::clicked, this, [this] {
        Picture1->hide();
        menus_["mnuTreeView"]->setChecked(false);
    });
    headerLayout->addWidget(Label1, 1);
    headerLayout->addWidget(Toolbar1);
    TreeView1 = new QTreeWidget;
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->header()->hide();
    // One command per click whatever the style does on a single click (some activate,
    // some do not); Enter on a node runs it too.
    connect(TreeView1, &QTreeWidget::itemClicked, this, &frmMain::treeItemClicked);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), TreeView1, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, this, [this] { treeItemClicked(TreeView1->currentItem()); });
    auto* panelLayout = new QVBoxLayout(Picture1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(header);
    panelLayout->addWidget(TreeView1, 1);

    mdiArea_ = new QMdiArea;
    // The channel commands (menu, toolbar buttons, keys) belong to the channel grid, from
    // whichever way it became the active window.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        const QMdiSubWindow* shown = sub ? sub : mdiArea_->currentSubWindow();
        ShowCHInfo(shown && dynamic_cast<frmCommChInfo*>(shown->widget()));
    });
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The splitter stands where the old drag button was; the tree keeps a usable width.
    CommandMove = new QSplitter(Qt::Horizontal);
    CommandMove->setObjectName(QStringLiteral("CommandMove"));
    CommandMove->addWidget(Picture1);
    CommandMove->addWidget(mdiArea_);
    CommandMove->setStretchFactor(1, 1);
    CommandMove->setChildrenCollapsible(false);
    Picture1->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
    setCentralWidget(CommandMove);

    for (int i = 0; i < 5; ++i) {
        panels_[i] = new QLabel;
        panels_[i]->setObjectName(QStringLiteral("sbStatusBar_Panel%1").arg(i + 1));
        statusBar()->addWidget(panels_[i], i == 0 ? 1 : 0);
    }
    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    panels_[0]->setText(QStringLiteral("%1 %2").arg(QString::fromLatin1(kProgramTitle),
                                                    QStringLiteral(ORVIK_VERSION)));
}

void frmMain::buildToolbar() {
    tbToolBar = addToolBar(QStringLiteral("tbToolBar"));
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    // However the toolbar is hidden (View menu or its own context menu), the View item's
    // check mark follows.
    connect(tbToolBar->toggleViewAction(), &QAction::toggled, this,
            [this](bool shown) { menus_["mnuViewToolbar"]->setChecked(shown); });
    for (const auto& entry : kToolbar) {
        if (!entry.key) {
            QAction* sep = tbToolBar->addSeparator();
            if (entry.menuItem)
                toolButtons_[QString::fromLatin1(entry.menuItem)] = sep;
            continue;
        }
        const QString key = QString::fromUtf8(entry.key);
        QAction* a = tbToolBar->addAction(ToolbarIcon(entry.themeIcon), key);
        a->setObjectName(key);
        toolButtons_[key] = a;
    }
}

QAction* frmMain::toolButton(const QString& key) const {
    const auto it = toolButtons_.find(key);
    return it == toolButtons_.end() ? nullptr : it->second;
}

QLabel* frmMain::statusPanel(int n) const {
    return n >= 1 && n <= 5 ? panels_[n - 1] : nullptr;
}

void frmMain::applyVisibility() {
    for (const char* name : {"mnuTreeView", "mnuViewToolbar", "mnuViewStatusBar"}) {
        menus_[QString::fromLatin1(name)]->setCheckable(true);
        menus_[QString::fromLatin1(name)]->setChecked(true);
    }
    for (const auto& [name, option] : {std::pair{"mnuVerifyAfterWrite", kVerifyAfterWrite},
                                       std::pair{"mnuBackupBeforeWrite", kBackupBeforeWrite}}) {
        QAction* item = menus_[QString::fromLatin1(name)];
        item->setCheckable(true);
        item->setChecked(WriteOption(option));
        connect(item, &QAction::toggled, this, [option](bool on) { StoreWriteOption(option, on); });
    }
    menus_["mnuTestData"]->setVisible(ctx_.doc.factory.TestModeEnabled);
    for (const char* name :
         {"mnuWindowTileHorizontal", "mnuWindowTileVertical", "mnuWindowArrangeIcons", "mnuTools",
          "mnuFleetSync", "mnuTestFre", "mnuTest", "MnuBatch", "mnuLanguage"})
        menus_[QString::fromLatin1(name)]->setVisible(false);
    ShowCHInfo(false);
    menus_.menus.at(QStringLiteral("mnuWindow"))->setObjectName(QStringLiteral("mnuWindow"));
    ListChildWindowsIn(menus_.menus.at(QStringLiteral("mnuWindow")), mdiArea_);
}

// --- Public operations --------------------------------------------------------------------

void frmMain::ApplyMainWindowTexts() {
    const int lang = ctx_.lang.LanguageIndex;
    panels_[2]->setText(q(PortStatusText(ctx_)));
    panels_[1]->setText(q(ModelStatusText(ctx_)));
    showTitle();
    ApplyMenuCaptions(menus_, ctx_.texts.main, lang);
    findChild<QToolButton*>(QStringLiteral("Toolbar1"))
        ->setToolTip(q(ctx_.tr(ctx_.texts.desktop.TreePanelClose)));
    recent_->applyCaption();
    undo_->refresh();
    tbToolBar->setWindowTitle(menus_["mnuViewToolbar"]->text().remove(QLatin1Char('&')));
    for (const auto& entry : kToolbar)
        if (entry.key && entry.menuItem)
            toolButtons_.at(QString::fromUtf8(entry.key))
                ->setToolTip(
                    menus_[QString::fromLatin1(entry.menuItem)]->text().remove(QLatin1Char('&')));
}

void frmMain::BuildFunctionTree() {
    TreeView1->clear();
    auto* root = new QTreeWidgetItem(TreeView1, {Label1->text()});
    root->setData(0, Qt::UserRole, QStringLiteral("N0"));
    for (const auto& node : kTreeNodes) {
        if (QLatin1String(node.key) == QLatin1String("N10") && !ctx_.doc.factory.TestModeEnabled)
            continue;
        auto* item = new QTreeWidgetItem(
            root, {menus_[QString::fromLatin1(node.menuItem)]->text().remove(QLatin1Char('&'))});
        item->setData(0, Qt::UserRole, QString::fromLatin1(node.key));
        item->setData(0, Qt::UserRole + 1, QString::fromLatin1(node.menuItem));
    }
    root->setExpanded(true);
    fitTreePanel();
}

// Wide enough for the longest node in the current language, whatever the scale.
void frmMain::fitTreePanel() {
    int widest = 0;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        widest = std::max(widest, TreeView1->fontMetrics().horizontalAdvance((*it)->text(0)));
    const int needed = widest + 2 * TreeView1->indentation() + TreeView1->frameWidth() * 2 +
                       fontMetrics().averageCharWidth() * 3;
    const auto sizes = CommandMove->sizes();
    if (sizes.size() == 2 && sizes[0] < needed)
        CommandMove->setSizes({needed, std::max(sizes[1] - (needed - sizes[0]), 1)});
}

void frmMain::LoadNewDoc() {
    CloseCurAllWindows();
    ApplyMainWindowTexts();
    NewDocument(ctx_);
    startHistory();
    OpenEditorWindow(kChannelGrid);
    updateTitleAndStatus();
    mdiArea_->cascadeSubWindows();
}

void frmMain::CloseCurAllWindows() {
    CommitOpenEditors();
    mdiArea_->closeAllSubWindows();
    // A closed window is deleted only once the event loop is back; until then it must not
    // pass for an open one (a read closes the windows and opens the grid in one go).
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->isHidden())
            mdiArea_->removeSubWindow(sub);
}

// Text still being typed in any editor reaches the document before a command reads or
// replaces it.
void frmMain::CommitOpenEditors() {
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (auto* editor = dynamic_cast<EditorWindow*>(sub->widget()))
            editor->CommitPendingEdit();
}

void frmMain::Change_Language() {
    ApplyMainWindowTexts();
    BuildFunctionTree();
}

void frmMain::ShowStatus(const QString& text) {
    statusBar()->showMessage(text, 10000);
}

void frmMain::ShowCHInfo(bool show) {
    menus_["mnuCHEdit"]->setVisible(show);
    for (const char* key : {"CHSeparator", "CHCut", "CHCopy", "CHPaste", "CHDelete"})
        toolButtons_.at(QString::fromLatin1(key))->setVisible(show);
}

// The commands the program keeps hidden, for those who ask for them on the command line.
void frmMain::ShowAllCommands() {
    for (const char* name : {"MnuBatch", "mnuFleetSync", "mnuLanguage"})
        menus_[QString::fromLatin1(name)]->setVisible(true);
}

void frmMain::OpenFile(const std::string& path) {
    openDocument([this, &path](const auto& closeWindows, const auto& show) {
        return OpenNamedFile(ctx_, path, closeWindows, show);
    });
}

// A file that is refused leaves the document as it was, and so the windows that showed it
// are opened again as they were.
void frmMain::openDocument(const DocumentOpener& open) {
    CommitOpenEditors();
    QStringList shown;
    const bool opened = open(
        [this, &shown] {
            for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::StackingOrder))
                shown << sub->widget()->objectName();
            CloseCurAllWindows();
        },
        [this] { documentOpened(); });
    if (opened || shown.isEmpty())
        return;
    for (const QString& name : shown)
        OpenEditorWindow(name);
}

void frmMain::ReadRMGDataFromRadio() {
    engine_->startRadioInfo(true);
}

void frmMain::OpenEditorWindow(const QString& name) {
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name) {
            mdiArea_->setActiveSubWindow(sub);
            return;
        }
    const auto factory = editors_.find(name);
    if (factory == editors_.end())
        return;
    // Opening a window is no step, even when the window normalises what it shows.
    undo_->record();
    QWidget* editor = factory->second(ctx_);
    editor->setObjectName(name);
    ConnectHelpButton(editor, [this](const QString& section) { showGuide(section); });
    QMdiSubWindow* sub = mdiArea_->addSubWindow(editor);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    LeaveMainWindowKeysAlone(sub);
    editor->show();
    mdiArea_->cascadeSubWindows();
    PlaceDetailEditor(mdiArea_);
    mdiArea_->setActiveSubWindow(sub);
    ctx_.history.absorb(ctx_.doc);
}

// The title carries the modified marker: the document differs from the copy on disk.
// A document with a file of its own heads the recent files.
void frmMain::showTitle() {
    if (!ctx_.doc.DocumentUntitled)
        recent_->remember(ctx_.doc.DocumentPath);
    setWindowTitle(q(MainWindowTitle(ctx_)) + QStringLiteral("[*]"));
    setWindowModified(!IsUnchanged(ctx_.doc));
    panels_[4]->setText(q(DocumentStatusText(ctx_)));
}

void frmMain::updateTitleAndStatus() {
    showTitle();
    panels_[1]->setText(q(ModelStatusText(ctx_)));
    panels_[2]->setText(q(PortStatusText(ctx_)));
}

// New and Open start a fresh history; what came before cannot be undone into this document.
void frmMain::startHistory() {
    ctx_.history.reset(ctx_.doc);
    undo_->refresh();
}

void frmMain::documentOpened() {
    startHistory();
    showDocument();
}

// A command of its own name ends here as one step.
void frmMain::recordStep(const TextTable& name) {
    ctx_.history.nameNextStep(name);
    undo_->record();
}

// After a file is opened or a radio read: the channel windows show the new document.
void frmMain::showDocument() {
    updateTitleAndStatus();
    ApplyMainWindowTexts();
    OpenEditorWindow(kChannelGrid);
    mdiArea_->cascadeSubWindows();
}

// --- Commands -----------------------------------------------------------------------------

void frmMain::connectCommands() {
    auto on = [this](const char* name, auto fn) {
        connect(menus_[QString::fromLatin1(name)], &QAction::triggered, this, fn);
    };
    on("mnuFileNew", [this] { fileNew(); });
    on("mnuFileOpen", [this] { fileOpen(); });
    on("mnuFileSave", [this] { fileSave(); });
    on("mnuFileSaveAs", [this] { fileSaveAs(); });
    on("mnuFilePrint", [this] { filePrint(); });
    on("mnuFileImportChannels", [this] { importChannels(); });
    on("mnuFileExportChannels", [this] {
        CommitOpenEditors();
        ExportChannels(ctx_, ProposedFile(ctx_.doc, recent_->files(), ".csv"));
    });
    on("mnuFileExit", [this] { close(); });
    on("mnuModelInfo", [this] { showModelInfo(); });
    for (const auto& [item, editor] : kEditorOfItem) {
        const QString window = editor;
        connect(menus_[item], &QAction::triggered, this,
                [this, window] { OpenEditorWindow(window); });
    }
    on("mnuTestData", [this] {
        undo_->nameStepsDuring(ctx_.texts.main.StepTestData,
                               [this] { FrmTestData::ShowModal(ctx_, this); });
    });
    on("MnuBatch", [this] {
        CommitOpenEditors();
        undo_->nameStepsDuring(ctx_.texts.main.StepBatch,
                               [this] { FrmCHBatch(ctx_, this).exec(); });
    });
    // Between the steps of a write run the engine is idle for a moment; no other transfer
    // may slip in there.
    auto unlessWriting = [this](std::function<void()> start) {
        return [this, start] {
            if (writeRun_->running())
                return;
            usePort();
            start();
        };
    };
    on("mnuEMG", unlessWriting([this] { ReadRMGDataFromRadio(); }));
    on("mnuRadioInfo", unlessWriting([this] { engine_->startRadioInfo(false); }));
    on("mnuReadFromRadio", unlessWriting([this] { readFromRadio(); }));
    on("mnuWriteToRadio", [this] { writeToRadio(); });
    on("mnuMWriteToRadio", unlessWriting([this] {
           if (engine_->busy())
               return;
           CommitOpenEditors();
           FrmWriteGroup(ctx_, port_, this).exec();
       }));
    on("MnuProPassWord", [this] { showPassWordWindow(); });
    on("mnuComm", [this] { showPortWindow(); });
    on("mnuLanguage", [this] { showLanguageWindow(); });
    on("mnuTreeView", [this](bool checked) { Picture1->setVisible(checked); });
    on("mnuViewToolbar", [this](bool checked) { tbToolBar->setVisible(checked); });
    on("mnuViewStatusBar", [this](bool checked) { statusBar()->setVisible(checked); });
    on("mnuWindowCascade", [this] { mdiArea_->cascadeSubWindows(); });
    on("mnuWindowTileVertical", [this] { mdiArea_->tileSubWindows(); });
    on("mnuWindowTileHorizontal", [this] { mdiArea_->tileSubWindows(); });
    on("mnuCloseAll", [this] { CloseCurAllWindows(); });
    on("mnuHelpAbout", [this] { showAbout(); });
    on("mnuHelpTopic", [this] {
        QMdiSubWindow* active = mdiArea_->activeSubWindow();
        showGuide(active && active->widget() ? active->widget()->objectName() : QString());
    });
    for (const auto& [name, kind] : {std::pair{"MnuCHCut", 'X'}, std::pair{"MnuCHCopy", 'C'},
                                     std::pair{"MnuCHPaste", 'V'}, std::pair{"MnuCHDelete", 'D'}})
        on(name, [this, kind = kind] { channelClipboard(kind); });
    on("MnuCHInsert", [this] {
        const TextTable& name = ctx_.texts.main.StepInsert;
        gridStep({name, name}, [](frmCommChInfo& grid) {
            grid.InsertChannelHere();
            return std::size_t(1);
        });
    });
    for (const auto& [name, step] : {std::pair{"MnuCHMoveUp", -1}, std::pair{"MnuCHMoveDown", 1}})
        on(name, [this, step = step] {
            const MainTexts& t = ctx_.texts.main;
            gridStep(step < 0 ? t.StepMoveUp : t.StepMoveDown, [step](frmCommChInfo& grid) {
                const std::size_t rows = grid.SelectedRows().size();
                grid.MoveSelectedRows(step);
                return rows;
            });
        });

    // Each toolbar button runs its menu item, questions included.
    for (const auto& entry : kToolbar) {
        if (!entry.key || !entry.menuItem)
            continue;
        connect(toolButtons_.at(QString::fromUtf8(entry.key)), &QAction::triggered,
                menus_[QString::fromLatin1(entry.menuItem)], &QAction::trigger);
    }
}

void frmMain::fileNew() {
    CommitOpenEditors();
    if (ConfirmNewDocument(ctx_))
        LoadNewDoc();
}

void frmMain::fileOpen() {
    openDocument([this](const auto& closeWindows, const auto& show) {
        return FileOpen(ctx_, closeWindows, show, DocumentFolder(ctx_.doc, recent_->files()));
    });
}

void frmMain::fileSave() {
    CommitOpenEditors();
    FileSave(ctx_);
    updateTitleAndStatus();
}

void frmMain::fileSaveAs() {
    CommitOpenEditors();
    SaveAs(ctx_);
    updateTitleAndStatus();
}

void frmMain::filePrint() {
    CommitOpenEditors();
    FrmPrintList dialog(ctx_, this);
    dialog.proposePdfFile(QString::fromStdString(ProposedFile(ctx_.doc, recent_->files(), ".pdf")));
    dialog.exec();
}

// The channels come in as one change of the working copy, once the user has seen them;
// the windows follow it as they follow any channel edit.
void frmMain::importChannels() {
    CommitOpenEditors();
    const ImportDialogs dialogs{
        [this](const auto& lists) { return FrmImportSource::Ask(ctx_, lists, this); },
        [this](const auto& rows) { return FrmStockPicker::Ask(ctx_, rows, this); },
        [this](const auto& plan) { return FrmImportPreview::Ask(ctx_, plan, this); }};
    undo_->record();
    if (ImportChannels(ctx_, dialogs))
        recordStep(ctx_.texts.main.StepImport);
}

void frmMain::showModelInfo() {
    FrmModelInfo dialog(
        ctx_, [this] { LoadNewDoc(); }, this);
    dialog.exec();
    updateTitleAndStatus();
}

// The ports are listed only once one is used; until then the status bar names the stored one.
void frmMain::usePort() {
    if (!std::exchange(portChecked_, true))
        CheckStoredPort(ctx_);
    updateTitleAndStatus();
}

void frmMain::showPortWindow() {
    usePort();
    FrmComSet dialog(
        ctx_, listPorts_, [this] { updateTitleAndStatus(); }, this);
    dialog.exec();
}

void frmMain::showPassWordWindow() {
    if (const auto pw = FrmPassWord::Ask(ctx_, ctx_.link.EnteredPassword, false, this))
        ctx_.link.EnteredPassword = *pw;
}

// A language change reaches every window by closing and reopening them: each one takes
// its captions from the tables as it loads.
void frmMain::showLanguageWindow() {
    FrmSetLanguage dialog(ctx_, this);
    dialog.exec();
    if (ctx_.lang.LanguageIndex == ctx_.lang.AppliedLanguage)
        return;
    ctx_.lang.AppliedLanguage = ctx_.lang.LanguageIndex;
    FollowLanguageInQtDialogs(ctx_.lang.LanguageIndex);
    Change_Language();
    CloseCurAllWindows();
    OpenEditorWindow(kChannelGrid);
    mdiArea_->cascadeSubWindows();
}

void frmMain::showAbout() {
    if (ctx_.lang.LanguageIndex == kChinese) {
        frmAbout box(ctx_, this);
        box.exec();
    } else {
        FrmAbout2 box(ctx_, this);
        box.exec();
    }
}

void frmMain::showGuide(const QString& section) {
    OpenGuide(ctx_, section, openUrl_);
}

void frmMain::treeItemClicked(QTreeWidgetItem* item) {
    if (!item)
        return;
    const QString menuItem = item->data(0, Qt::UserRole + 1).toString();
    if (!menuItem.isEmpty())
        menus_[menuItem]->trigger();
}

// The clipboard commands act on the row of the channel grid, once every typed entry is
// stored; a text box that has the focus takes these keys for its own text instead.
void frmMain::channelClipboard(char kind) {
    const MainTexts& t = ctx_.texts.main;
    const auto& name = kind == 'X' ? t.StepCut : kind == 'V' ? t.StepPaste : t.StepDelete;
    gridStep(name, [this, kind](frmCommChInfo& grid) {
        if (kind == 'V')
            if (const auto pasted = systemClipboard_.pasteForeign(ctx_, ctx_.chan.CurrentGroup,
                                                                  ctx_.chan.CurrentRow))
                return static_cast<std::size_t>(*pasted);
        const std::size_t rows =
            kind == 'V' ? ctx_.chan.ChannelClipboard.size() : grid.SelectedRows().size();
        grid.SetCHEdit(kind);
        if (kind == 'C' || kind == 'X')
            systemClipboard_.publish(ctx_);
        return rows;
    });
}

// A command of the active channel grid, as one undo step named with the number of channels
// it took; whatever was still being typed becomes a step of its own first.
void frmMain::gridStep(const std::array<TextTable, 2>& name,
                       const std::function<std::size_t(frmCommChInfo&)>& command) {
    CommitOpenEditors();
    undo_->record();
    QMdiSubWindow* sub = mdiArea_->activeSubWindow();
    auto* grid = sub ? dynamic_cast<frmCommChInfo*>(sub->widget()) : nullptr;
    if (!grid)
        return;
    const std::size_t rows = command(*grid);
    recordStep(FillIn(name[rows == 1 ? 0 : 1], {std::to_string(rows)}));
}

// A read replaces the document: a modified one is offered for saving first, and that
// answer holds for the whole read (a release switch it leads to does not ask again).
void frmMain::readFromRadio() {
    CommitOpenEditors();
    if (engine_->busy() || !OfferToSaveChanges(ctx_))
        return;
    ctx_.doc.ChangesMayBeDropped = true;
    reading_ = true;
    engine_->startRead();
}

// Whatever is still being typed in an editor is applied before the write starts.
void frmMain::writeToRadio() {
    CommitOpenEditors();
    usePort();
    const WritePlan plan = StoredWritePlan();
    writeRun_->start(plan, [this, plan](const WriteOutcome& outcome) {
        reportWrite(plan, outcome);
        if (engine_->lastEnd() != TransferEnd::Cancelled || !engine_->lastWriteIncomplete())
            return;
        if (ctx_.say(ctx_.texts.msg.WriteAgain, Icon::Question, Buttons::YesNo) == Answer::Yes) {
            QTimer::singleShot(0, this, [this] { writeToRadio(); });
            return;
        }
        const auto backup = outcome.backupFile;
        if (!backup.empty() &&
            ctx_.services.prompter.message(
                FillIn(ctx_.tr(ctx_.texts.msg.WriteBackupBack), {backup.string()}), Icon::Question,
                Buttons::YesNo) == Answer::Yes)
            QTimer::singleShot(0, this, [this, backup] { writeBackupBack(backup); });
    });
}

// The radio as it was before a cancelled write. The editors are closed during any transfer,
// so nothing shows the backup while it goes out in place of the open document.
void frmMain::writeBackupBack(const std::filesystem::path& backup) {
    CommitOpenEditors();
    usePort();
    WritePlan plan;
    plan.verify = true;
    plan.confirmed = true;
    const auto documentBack = [this] {
        updateTitleAndStatus();
        ctx_.history.announce();
    };
    if (!WriteFileToRadio(ctx_, *writeRun_, backup, plan,
                          [this, plan, documentBack](const WriteOutcome& outcome) {
                              documentBack();
                              reportWrite(plan, outcome);
                              showDocument();
                          }))
        documentBack();
}

// The status bar's last-transfer panel and the one message that says how a write run ended.
void frmMain::reportWrite(const WritePlan& plan, const WriteOutcome& outcome) {
    panels_[3]->setText(
        q(WriteOutcomeText(ctx_, outcome, engine_->lastWriteIncomplete(), LocalTimeNow())));
    if (const auto report = WriteRunReport(ctx_, plan, outcome))
        ctx_.services.prompter.message(report->text, report->icon, Buttons::Ok);
}

TransferHooks frmMain::transferHooks() {
    TransferHooks h;
    h.closeEditors = [this] { CloseCurAllWindows(); };
    h.validateEditors = [] {
        if (QWidget* w = QApplication::focusWidget())
            w->clearFocus();
    };
    h.openProgress = [this](int kind) {
        using Kind = ProgressForm::Kind;
        const auto step = writeRun_ ? writeRun_->step() : WriteRun::Step::Idle;
        progress_ = new ProgressForm(ctx_,
                                     step == WriteRun::Step::BackupRead   ? Kind::Backup
                                     : step == WriteRun::Step::VerifyRead ? Kind::Verify
                                     : kind == kWriteTransfer             ? Kind::Write
                                                                          : Kind::Read,
                                     this);
        progress_->setAttribute(Qt::WA_DeleteOnClose);
        // Within a write run no next step may start either (the write after its backup).
        progress_->onCancel = [this] {
            if (writeRun_->running())
                writeRun_->cancel();
            else
                engine_->cancel();
        };
        progress_->open();
    };
    h.setProgress = [this](int percent) {
        if (progress_)
            progress_->setPercent(percent);
    };
    h.closeProgress = [this] {
        if (progress_)
            progress_->finish();
    };
    h.documentReplaced = [this] {
        recordStep(ctx_.texts.main.StepReadFromRadio);
        showDocument();
    };
    h.finished = [this](bool success) {
        ctx_.doc.ChangesMayBeDropped = false;
        updateTitleAndStatus();
        if (std::exchange(reading_, false))
            panels_[3]->setText(q(ReadOutcomeText(ctx_, engine_->lastEnd(), LocalTimeNow())));
        if (writeRun_)
            writeRun_->transferFinished(success);
    };
    h.showRadioInfo = [this] {
        const auto editor = editors_.find(QStringLiteral("FrmEMG"));
        if (editor == editors_.end())
            return;
        std::unique_ptr<QWidget> window(editor->second(ctx_));
        if (auto* dialog = qobject_cast<QDialog*>(window.get())) {
            dialog->setObjectName(QStringLiteral("FrmEMG"));
            ConnectHelpButton(dialog, [this](const QString& section) { showGuide(section); });
            dialog->setParent(this, dialog->windowFlags());
            dialog->exec();
        }
    };
    return h;
}

// Qt hands a maximized child window's own modified state to the main window; the marker
// follows the document alone.
void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ModifiedChange && isWindowModified() == IsUnchanged(ctx_.doc))
        setWindowModified(!IsUnchanged(ctx_.doc));
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Leaving in the middle of a write would leave the radio half written.
    CommitOpenEditors();
    if (engine_->busy() || writeRun_->running() || !MayExit(ctx_)) {
        event->ignore();
        return;
    }
    StoreMainGeometry(this);
    event->accept();
}

} // namespace orvik
