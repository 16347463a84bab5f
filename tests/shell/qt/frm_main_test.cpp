/*
 * Drives the main window end to end. MainWindowBench puts the window over a fresh context with the
 * virtual radio on its port, and each test works it through menu actions looked up by object name,
 * the function tree, the toolbar and the keyboard. The prompter in b.app takes its answers from a
 * queue the test fills and records every message and its kind, which is how tests both steer and
 * check the questions. Transfers run asynchronously, so tests wait with QTest::qWaitFor until the
 * engine's status kind is back to 0 or an expected message appears. Modal dialogs are driven from
 * a zero-time single shot queued before the action that opens them.
 */
#include "shell/qt/frm_main.h"

#include "channels/qt/frm_comm_ch_info.h"
#include "codeplug/document_history.h"
#include "files/data_file.h"
#include "files/document_diff.h"
#include "link/radio_image_map.h"
#include "radiosim/demo_memory.h"
#include "shell/qt/progress_form.h"
#include "shell/qt/standard_editors.h"
#include "support/plug_files.h"
#include "support/qt/grid_cells.h"
#include "support/qt/main_window_on_radio.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStandardPaths>

#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace orvik {
namespace {

using test::Text;

// The main window over a fresh context, with the virtual radio on its port.
struct MainWindowBench : test::MainWindowOnRadio {
    // Both arguments go straight to the base. A test that needs an editor replaced passes its own
    // factory map here.
    explicit MainWindowBench(bool testMode = false, EditorFactories editors = StandardEditors())
        : MainWindowOnRadio({.testMode = testMode, .editors = std::move(editors)}) {}
    // The first write's progress window (not a backup's) gets its Cancel clicked once the
    // bar reaches `percent`; the watch lasts as long as the returned timer.
    std::unique_ptr<QTimer> cancelTheWriteAt(int percent) {
        // With a zero interval the timer fires on every turn of the event loop. Each tick looks
        // for a progress window, but only while the engine's status is a write transfer, so the
        // backup's progress window is passed over.
        auto watch = std::make_unique<QTimer>();
        // The flag is shared between ticks. Once one progress bar is hooked, later ticks return at
        // once, and no later progress window is hooked.
        auto watched = std::make_shared<bool>(false);
        QObject::connect(watch.get(), &QTimer::timeout, [this, watched, percent] {
            if (*watched || window->engine().status().kind != kWriteTransfer)
                return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* progress = dynamic_cast<ProgressForm*>(w)) {
                    *watched = true;
                    auto* cancel = &test::Child<QPushButton>(*progress, "CancelButton");
                    QObject::connect(&test::Child<QProgressBar>(*progress, "ProgressBar1"),
                                     &QProgressBar::valueChanged, cancel,
                                     [cancel, percent](int now) {
                                         // Only an enabled Cancel is clicked, so value changes
                                         // after the button is disabled trigger nothing.
                                         if (now >= percent && cancel->isEnabled())
                                             cancel->click();
                                     });
                    return;
                }
        });
        watch->start(0);
        return watch;
    }
    // Lists the top-level node's text and then each child's, in order; this is the sequence the
    // tree checks compare.
    std::vector<std::string> treeTexts() const {
        std::vector<std::string> texts;
        auto* root = window->functionTree()->topLevelItem(0);
        texts.push_back(Text(root->text(0)));
        for (int i = 0; i < root->childCount(); ++i)
            texts.push_back(Text(root->child(i)->text(0)));
        return texts;
    }
    // Runs the modal dialog that `trigger` opens through `drive`.
    template <class Drive> void withModal(QAction& trigger, Drive drive) {
        // The single shot is queued before trigger because trigger runs the dialog's modal loop
        // and returns only after the dialog closes. The shot fires inside that loop, where the
        // dialog is the active modal widget.
        QTimer::singleShot(0, [drive] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            drive(*modal);
        });
        trigger.trigger();
    }
};

TEST(MainWindow, TitleAndStatusNameTheDocument) {
    MainWindowBench b;
    // A new document is called new.dat, and the band shown is the model's 400 - 480 MHz.
    EXPECT_EQ(Text(b.window->windowTitle()), "Orvik[Orvik:400 - 480 MHz][File Name:new.dat][*]");
    EXPECT_EQ(Text(b.window->statusPanel(2)->text()), "Orvik[400 - 480 MHz]");
    EXPECT_EQ(Text(b.window->statusPanel(3)->text()), "COM Virtual radio");
}

TEST(MainWindow, WhatIsShownAndHidden) {
    // Runs once in normal mode and once in test mode. The test-data item and its tree node appear
    // only in test mode.
    for (const bool testMode : {false, true}) {
        MainWindowBench b(testMode);
        EXPECT_EQ(b.item("mnuTestData").isVisible(), testMode);
        for (const char* hidden :
             {"mnuWindowTileHorizontal", "mnuWindowTileVertical", "mnuWindowArrangeIcons",
              "mnuTools", "mnuFleetSync", "mnuTestFre", "mnuTest", "MnuBatch", "mnuLanguage"})
            EXPECT_FALSE(b.item(hidden).isVisible()) << hidden;
        for (const char* shown : {"mnuFileNew", "mnuReadFromRadio", "mnuWriteToRadio",
                                  "mnuMWriteToRadio", "mnuEMG", "mnuComm", "mnuHelpAbout"})
            EXPECT_TRUE(b.item(shown).isVisible()) << shown;
        EXPECT_TRUE(b.window->toolButton("MWriteRadio")->isVisible());
        // The channel commands go with the channel grid, which opens with the document.
        EXPECT_TRUE(b.item("mnuCHEdit").isVisible());
        EXPECT_TRUE(b.window->toolButton("CHCut")->isVisible());
        // Closing every child window closes the grid, and the channel commands are hidden with it.
        b.window->CloseCurAllWindows();
        EXPECT_FALSE(b.item("mnuCHEdit").isVisible());
        EXPECT_FALSE(b.window->toolButton("CHCut")->isVisible());
        for (const char* checked : {"mnuTreeView", "mnuViewToolbar", "mnuViewStatusBar"})
            EXPECT_TRUE(b.item(checked).isChecked()) << checked;
        EXPECT_EQ(b.item("mnuFileOpen").shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        EXPECT_EQ(b.item("mnuReadFromRadio").shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));

        std::vector<std::string> tree = {"Orvik",           "Channel Information", "Function Setup",
                                         "Key Setting",     "Scan Information",    "DTMF",
                                         "Embedded Message"};
        // The test-data node sits just before Local Message, so it is pushed before that last
        // entry.
        if (testMode)
            tree.push_back("Test Data Information");
        tree.push_back("Local Message");
        EXPECT_EQ(b.treeTexts(), tree);
        // The tool buttons are looked up by a fixed name, 打开 for Open, while their tooltips follow
        // the current language.
        EXPECT_EQ(Text(b.window->toolButton("打开")->toolTip()), "Open");
    }
}

// Neither the second OpenEditorWindow call nor the menu item adds a sub-window. The count is of
// sub-windows whose widget has the editor's object name.
TEST(MainWindow, OpenEditorWindowNeverMakesASecondCopy) {
    MainWindowBench b;
    b.window->OpenEditorWindow(QStringLiteral("FrmEmbMsg"));
    b.window->OpenEditorWindow(QStringLiteral("FrmEmbMsg"));
    b.item("mnuEmbeddedMsg").trigger();
    int copies = 0;
    for (auto* sub : b.window->childArea()->subWindowList())
        copies += sub->widget()->objectName() == QStringLiteral("FrmEmbMsg");
    EXPECT_EQ(copies, 1);
    b.window->CloseCurAllWindows();
    EXPECT_TRUE(b.window->childArea()->subWindowList().isEmpty());
}

// The toolbar button is File › New: on a modified document both offer to save first, and
// Cancel at either question keeps the document and its windows.
TEST(MainWindow, NewAsksTheSameFromTheMenuAndTheToolbar) {
    const std::string save = "File has been modify,save it now?";
    const std::string clear = "All data will be cleared.";
    struct Case {
        std::vector<Answer> answers;
        std::vector<std::string> shown;
        bool cleared;
    };
    // Cancel at the save question stops after one message. No there, then Cancel at the clear
    // warning, stops after two. No, then Ok, clears the message line and closes the editor.
    const Case cases[] = {
        {{Answer::Cancel}, {save}, false},
        {{Answer::No, Answer::Cancel}, {save, clear}, false},
        {{Answer::No, Answer::Ok}, {save, clear}, true},
    };
    // Each case runs from the menu and again from the toolbar's 新建 button. Every run gets a fresh
    // bench, so no state carries over.
    for (const bool toolbar : {false, true})
        for (const auto& c : cases) {
            MainWindowBench b;
            b.window->OpenEditorWindow(QStringLiteral("FrmEmbMsg"));
            b.ctx.doc.working.MessageLine1.set("KEEP");
            b.app.prompter.answers = {c.answers.begin(), c.answers.end()};
            (toolbar ? *b.window->toolButton("新建") : b.item("mnuFileNew")).trigger();
            EXPECT_EQ(b.app.prompter.shown, c.shown) << toolbar;
            EXPECT_EQ(b.ctx.doc.working.MessageLine1.value(), c.cleared ? "" : "KEEP") << toolbar;
            // editor() returns null for an editor that the clearing closed.
            EXPECT_EQ(b.editor("FrmEmbMsg") != nullptr, !c.cleared) << toolbar;
        }
}

// Read from Radio replaces the document: a modified one is offered for saving first, and
// Cancel there reads nothing.
TEST(MainWindow, ReadOnAModifiedDocumentOffersToSaveFirst) {
    const std::string save = "File has been modify,save it now?";
    const std::string read = "Read data from radio.\r\nDo you wish continue?";
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::vector<std::string> shownFirst;
        bool reads;
    };
    // In the discard case, No skips saving and Ok confirms the read, so the demo memory's "ORVIK
    // DEMO" replaces MINE. In the cancel case the radio is never spoken to.
    const Case cases[] = {
        {"cancel", {Answer::Cancel}, {save}, false},
        {"discard", {Answer::No, Answer::Ok}, {save, read}, true},
    };
    for (const auto& c : cases) {
        MainWindowBench b;
        b.ctx.doc.working.MessageLine1.set("MINE");
        b.app.prompter.answers = {c.answers.begin(), c.answers.end()};
        b.item("mnuReadFromRadio").trigger();
        // Status kind 0 means the engine is idle; the wait gives up after 10 s.
        ASSERT_TRUE(QTest::qWaitFor([&] { return b.window->engine().status().kind == 0; }, 10000));
        // Only the leading messages are compared, since a completed read adds its own report after
        // them.
        ASSERT_GE(b.app.prompter.shown.size(), c.shownFirst.size()) << c.name;
        EXPECT_EQ(std::vector(b.app.prompter.shown.begin(),
                              b.app.prompter.shown.begin() + c.shownFirst.size()),
                  c.shownFirst)
            << c.name;
        EXPECT_EQ(b.ctx.doc.working.MessageLine1.value(), c.reads ? "ORVIK DEMO" : "MINE")
            << c.name;
        EXPECT_EQ(b.radio.log().commands.empty(), !c.reads) << c.name;
    }
}

// A read that is cancelled or cannot start, and a file that is refused, leave the document
// as it was: the windows that showed it stay, and the status bar says what happened.
TEST(MainWindow, ACancelledOrFailedStepKeepsTheWindowsOpen) {
    // Names are sorted so the comparison does not depend on sub-window order.
    const auto openWindows = [](MainWindowBench& b) {
        std::vector<std::string> names;
        for (QMdiSubWindow* sub : b.window->childArea()->subWindowList())
            names.push_back(Text(sub->widget()->objectName()));
        std::sort(names.begin(), names.end());
        return names;
    };
    struct Case {
        const char* name;
        std::function<void(MainWindowBench&)> step;
        const char* status;
    };
    // The three cases are: Cancel at the read question, a port the read cannot finish on, and a
    // 100-byte file of zeros that File Open refuses. The refused file leaves status panel 4 empty.
    const Case cases[] = {
        {"read cancelled",
         [](MainWindowBench& b) {
             b.app.prompter.answers = {Answer::Cancel};
             b.item("mnuReadFromRadio").trigger();
         },
         "Read cancelled: nothing changed."},
        {"no port",
         [](MainWindowBench& b) {
             b.ctx.settings.CommPort = "/dev/orvik-no-such-port";
             b.item("mnuReadFromRadio").trigger();
         },
         "Read did not finish: nothing changed."},
        {"damaged file",
         [](MainWindowBench& b) {
             const auto bad = b.app.root.path() / "short.dat";
             WriteFileWhole(bad, std::vector<uint8_t>(100, 0));
             b.app.prompter.openNames = {bad.string()};
             b.item("mnuFileOpen").trigger();
         },
         ""},
    };
    for (const auto& c : cases) {
        MainWindowBench b;
        b.window->OpenEditorWindow(QStringLiteral("FrmEmbMsg"));
        b.window->OpenEditorWindow(QStringLiteral("FrmScanInfo"));
        const auto before = openWindows(b);
        // Three windows: the two opened here and the channel grid that comes with every new
        // document.
        ASSERT_EQ(before.size(), 3u);
        // A copy taken before the step, compared with the document afterwards.
        const auto document = b.ctx.doc.working;
        c.step(b);
        ASSERT_TRUE(QTest::qWaitFor([&] { return b.window->engine().status().kind == 0; }, 10000));
        EXPECT_EQ(openWindows(b), before) << c.name;
        EXPECT_EQ(b.ctx.doc.working, document) << c.name;
        EXPECT_EQ(Text(b.window->statusPanel(4)->text()), c.status) << c.name;
    }
}

TEST(MainWindow, SaveOpenAndExitWithTheQuestionsAnswered) {
    MainWindowBench b;
    const auto file = (b.app.root.path() / "site.dat").string();
    b.ctx.doc.working.MessageLine1.set("SITE");
    b.app.prompter.fileNames = {file};
    // The document has no name yet, so Save asks for one. fileNames supplies site.dat, which then
    // names the title and status panel 5.
    b.item("mnuFileSave").trigger(); // untitled: Save As
    EXPECT_EQ(Text(b.window->windowTitle()), "Orvik[Orvik:400 - 480 MHz][File Name:site.dat][*]");
    EXPECT_TRUE(IsUnchanged(b.ctx.doc));

    EXPECT_EQ(Text(b.window->statusPanel(5)->text()), "site.dat");

    b.ctx.doc.working.MessageLine1.set("CHANGED");
    // No at the save question drops CHANGED, and the file is reopened from disk with SITE.
    b.app.prompter.answers = {Answer::No};
    b.app.prompter.openNames = {file};
    b.item("mnuFileOpen").trigger();
    EXPECT_EQ(b.ctx.doc.working.MessageLine1.value(), "SITE");

    b.ctx.doc.working.MessageLine1.set("UNSAVED");
    b.app.prompter.answers = {Answer::Cancel};
    // close() returns false while Cancel keeps the window. Answering No lets the second close
    // succeed.
    EXPECT_FALSE(b.window->close());
    EXPECT_EQ(b.app.prompter.shown.back(), "File has been modify,save it now?");
    b.app.prompter.answers = {Answer::No};
    EXPECT_TRUE(b.window->close());
}

TEST(MainWindow, ModelDialogChangesTheBand) {
    MainWindowBench b;
    // Combo2 picks the band and Command1 confirms. The frequency warning follows, and the
    // document's band code becomes 0 for 136 - 174 MHz.
    b.withModal(b.item("mnuModelInfo"), [](QWidget& dialog) {
        test::Child<QComboBox>(dialog, "Combo2").setCurrentText(QStringLiteral("136 - 174 MHz"));
        test::Child<QPushButton>(dialog, "Command1").click();
    });
    EXPECT_EQ(b.app.prompter.shown.back(), "Frequency data will be cleared.");
    EXPECT_EQ(b.ctx.model.BandText, "136 - 174 MHz");
    EXPECT_EQ(b.ctx.doc.working.BandCode, 0);
    EXPECT_EQ(Text(b.window->windowTitle()), "Orvik[Orvik:136 - 174 MHz][File Name:new.dat][*]");
}

TEST(MainWindow, LanguageSwitchReTextsEverything) {
    MainWindowBench b;
    b.ctx.lang.StartLanguage = kChinese; // so the dialog offers Chinese
    b.window->OpenEditorWindow(QStringLiteral("FrmEmbMsg"));
    b.withModal(b.item("mnuLanguage"), [](QWidget& dialog) {
        test::Child<QComboBox>(dialog, "Combo1").setCurrentText(QStringLiteral("Chinese"));
        test::Child<QPushButton>(dialog, "Command1").click();
    });
    EXPECT_EQ(b.ctx.lang.LanguageIndex, kChinese);
    EXPECT_EQ(b.ctx.lang.LanguageFile, "chinese.ini");
    EXPECT_EQ(Text(b.item("mnuFileOpen").text()), "打开(&O)");
    EXPECT_EQ(Text(b.window->toolButton("打开")->toolTip()), "打开(O)");
    EXPECT_EQ(b.treeTexts()[1], "信道信息(C)");
    EXPECT_EQ(Text(b.window->statusPanel(3)->text()), "通信口 虚拟对讲机");
    EXPECT_EQ(Text(b.window->windowTitle()), "Orvik[Orvik:400 - 480 MHz][文件名:new.dat][*]");
    // Passes when no sub-window is left, or when the first one is no longer the embedded-message
    // editor.
    EXPECT_TRUE(b.window->childArea()->subWindowList().isEmpty() ||
                b.window->childArea()->subWindowList().front()->widget()->objectName() !=
                    QStringLiteral("FrmEmbMsg"))
        << "editors close so they reopen in the new language";
}

TEST(MainWindow, ReadAndWriteThroughTheVirtualRadio) {
    MainWindowBench b;
    bool progressSeen = false;
    // Polls on every loop turn for a visible progress window, because the window shows and closes
    // within the transfer.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            progressSeen |= dynamic_cast<ProgressForm*>(w) && w->isVisible();
    });
    watch.start(0);

    b.item("mnuReadFromRadio").trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.window->engine().status().kind == 0; }, 10000));
    EXPECT_TRUE(progressSeen);
    EXPECT_EQ(b.app.prompter.shown.back(), "Read Data Completed.");
    // The demo memory holds four channels and "ORVIK DEMO". After a read the document counts as
    // changed, so IsUnchanged is false.
    EXPECT_EQ(b.ctx.doc.working.ChannelCount, 4);
    EXPECT_EQ(b.ctx.doc.working.MessageLine1.value(), "ORVIK DEMO");
    EXPECT_FALSE(IsUnchanged(b.ctx.doc));

    progressSeen = false;
    b.ctx.doc.working.MessageLine1.set("WRITTEN");
    b.item("mnuWriteToRadio").trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !b.app.prompter.shown.empty() &&
                   b.app.prompter.shown.back() == "Write Data Completed.";
        },
        10000));
    EXPECT_TRUE(progressSeen);
    EXPECT_EQ(std::string(b.radio.memory().begin() + 352, b.radio.memory().begin() + 359),
              "WRITTEN");
}

// Cancel on the progress window stops the write part-way; the user is told what the radio
// holds now and offered to write again, and that second write puts the whole document there.
TEST(MainWindow, CancelledWriteSaysWhatTheRadioHoldsAndOffersToWriteAgain) {
    MainWindowBench b;
    b.transfer("mnuReadFromRadio", "Read Data Completed.");
    b.app.prompter.shown.clear();
    b.app.prompter.kinds.clear();
    b.ctx.doc.working.MessageLine1.set("WRITTEN");
    // Only commands logged after this point, those of the two writes, are counted below.
    const auto logBefore = static_cast<std::ptrdiff_t>(b.radio.log().commands.size());
    const auto watch = b.cancelTheWriteAt(10);
    // The queued answers are Ok to the write question, Ok to the cancellation report and Yes to
    // writing again. The second write's own question is then shown as shown[3].
    b.app.prompter.answers = {Answer::Ok, Answer::Ok, Answer::Yes};
    b.item("mnuWriteToRadio").trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !b.app.prompter.shown.empty() &&
                   b.app.prompter.shown.back() == "Write Data Completed.";
        },
        20000));
    const auto& shown = b.app.prompter.shown;
    ASSERT_GE(shown.size(), 5u);
    EXPECT_TRUE(shown[1].starts_with("Writing was cancelled after the block in flight."));
    EXPECT_EQ(shown[2], "Write the document to the radio again?");
    EXPECT_EQ(b.app.prompter.kinds[2].second, Buttons::YesNo);
    EXPECT_EQ(shown[3], "Write data to radio.\r\nDo you wish continue?");
    const auto& log = b.radio.log().commands;
    // One Leave comes from the cancelled write and one from the full write.
    const auto leaves = std::count_if(log.begin() + logBefore, log.end(), [](const auto& c) {
        return c.kind == radiosim::CommandKind::Leave;
    });
    EXPECT_EQ(leaves, 2) << "the cancelled write still left program mode";
    EXPECT_EQ(std::string(b.radio.memory().begin() + 352, b.radio.memory().begin() + 359),
              "WRITTEN");
    // The status names when the completed write reached the radio.
    EXPECT_TRUE(Text(b.window->statusPanel(4)->text()).starts_with("Written to the radio at "));
}

// With a backup taken before it, a cancelled write offers to put the backup back: the radio
// holds its old memory again byte for byte, and the open document is untouched.
TEST(MainWindow, ACancelledWriteCanPutTheBackupBack) {
    MainWindowBench b;
    b.transfer("mnuReadFromRadio", "Read Data Completed.");
    // Verify is off, so no verify transfer runs. The backup is taken before the first write.
    b.item("mnuBackupBeforeWrite").setChecked(true);
    b.item("mnuVerifyAfterWrite").setChecked(false);
    const auto before = b.radio.memory();
    b.ctx.doc.working.MessageLine1.set("WRITTEN");
    // The state and path are kept to show that putting the backup back changes only the radio.
    const DocumentState document = StateOf(b.ctx.doc);
    const std::string path = b.ctx.doc.DocumentPath;
    b.app.prompter.shown.clear();
    const auto watch = b.cancelTheWriteAt(10);
    // Write? OK. The cancelled write's report and where the backup is. Write again? No. The
    // backup back? Yes.
    b.app.prompter.answers = {Answer::Ok, Answer::Ok, Answer::Ok, Answer::No, Answer::Yes};
    b.item("mnuWriteToRadio").trigger();
    const auto& shown = b.app.prompter.shown;
    // Waits until exactly one completion message has been shown and the engine is idle, with a 30
    // s limit for the several transfers.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::count_if(shown.begin(), shown.end(),
                                 [](const std::string& m) {
                                     return m.starts_with("Write Data Completed.");
                                 }) == 1 &&
                   b.window->engine().status().kind == 0;
        },
        30000));
    const auto offer = std::find_if(shown.begin(), shown.end(), [](const std::string& m) {
        return m.starts_with("A backup was taken before this write:");
    });
    ASSERT_NE(offer, shown.end()) << ::testing::PrintToString(shown);
    // Every write stores the identity frame the radio answered with (its echo area); the
    // rest is the radio's old memory.
    std::vector<std::size_t> differ;
    // Every byte outside the identity echo area must equal the memory as it was before the write.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (b.radio.memory()[i] != before[i] && !image_map::kIdentityEcho.contains(i))
            differ.push_back(i);
    EXPECT_EQ(differ, std::vector<std::size_t>{});
    EXPECT_TRUE(StateOf(b.ctx.doc) == document) << "the open document is the one it was";
    EXPECT_EQ(b.ctx.doc.DocumentPath, path);
}

// A radio of another band: the message keeps its words and says on a second line which
// bands differ and that nothing was written; only OK answers it.
TEST(MainWindow, BandMismatchSaysWhyNothingWasWritten) {
    MainWindowBench b;
    b.transfer("mnuReadFromRadio", "Read Data Completed.");
    b.app.prompter.shown.clear();
    b.app.prompter.kinds.clear();
    // Band 0 in the radio's identity is reported as 136 - 174 MHz, against the document's 400 -
    // 480 MHz.
    b.radio.identity().band = 0;
    const auto memory = b.radio.memory();
    b.item("mnuWriteToRadio").trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Waits for busy() to clear as well as for the status, so the memory check sees a
            // finished transfer.
            return b.app.prompter.shown.size() >= 2 && b.window->engine().status().kind == 0 &&
                   !b.window->engine().busy();
        },
        10000));
    EXPECT_EQ(b.app.prompter.shown[1],
              "Frequency band is different,Overwrite?\r\nThe radio is 136 - 174 MHz, the document "
              "400 - 480 MHz. Nothing was written.");
    // The mismatch message offers only OK; there is no choice to overwrite.
    EXPECT_EQ(b.app.prompter.kinds[1].second, Buttons::Ok);
    EXPECT_EQ(b.radio.memory(), memory);
    EXPECT_EQ(Text(b.window->statusPanel(4)->text()).rfind("Nothing was written to the radio", 0),
              0u);
}

// Backup and verify ride on the write when ticked; the document stays the one written,
// and the one message at the end says what came of both.
TEST(MainWindow, WriteWithBackupAndVerifyKeepsTheDocumentAndReportsBoth) {
    // Backups go under the app data location's backups folder. It is emptied for each case, so
    // exactly one .dat file is found.
    const auto backups =
        std::filesystem::path(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()) /
        "backups";
    struct Case {
        std::optional<unsigned> corruptWriteAt;
        const char* verdict;
    };
    const Case cases[] = {
        {std::nullopt, "Verify: the radio holds exactly what was written."},
        {353, "Verify failed: the radio does not hold what was written. It differs in:\n"
              "  message line 1 WRITTEN -> "},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(backups);
        MainWindowBench b;
        // A new radio with the corruption setting. Its memory is reset to DemoMemory so that the
        // backup holds "ORVIK DEMO".
        b.radio = radiosim::VirtualRadio({}, {.corruptWriteAt = c.corruptWriteAt});
        b.radio.memory() = radiosim::DemoMemory();
        for (const char* option : {"mnuVerifyAfterWrite", "mnuBackupBeforeWrite"}) {
            EXPECT_TRUE(b.item(option).isCheckable());
            b.item(option).setChecked(true);
        }
        b.ctx.doc.working = test::RadioReadyPlug();
        b.ctx.doc.working.MessageLine1.set("WRITTEN");
        const auto document = b.ctx.doc.working;
        // Each step's progress window says what the step is for.
        std::vector<std::string> captions;
        QTimer watch;
        // A caption is added only when it differs from the last one, so each step is listed once
        // although it is polled many times.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (dynamic_cast<ProgressForm*>(w) && w->isVisible() &&
                    (captions.empty() || captions.back() != Text(w->windowTitle())))
                    captions.push_back(Text(w->windowTitle()));
        });
        watch.start(0);
        b.item("mnuWriteToRadio").trigger();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto& shown = b.app.prompter.shown;
                return !shown.empty() && shown.back().starts_with("Write Data Completed.\n");
            },
            30000)) // three transfers, on a machine that may be busy
            << testing::PrintToString(b.app.prompter.shown);
        EXPECT_EQ(captions,
                  (std::vector<std::string>{"Back up radio before write", "Write data to radio",
                                            "Verify data in radio"}));
        const std::string report = b.app.prompter.shown.back();
        // The write's question and the report: nothing in between.
        EXPECT_EQ(b.app.prompter.shown.size(), 2u) << testing::PrintToString(b.app.prompter.shown);
        EXPECT_NE(report.find(c.verdict), std::string::npos) << report;
        // The report names the backups folder.
        EXPECT_NE(report.find(backups.string()), std::string::npos) << report;
        EXPECT_TRUE(b.ctx.doc.working == document);

        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(backups))
            if (entry.path().extension() == ".dat")
                files.push_back(entry.path());
        ASSERT_EQ(files.size(), 1u);
        test::TestApp reader;
        // The backup opens as a document, and its message line is the radio's old one, not
        // WRITTEN.
        ASSERT_TRUE(OpenDocument(reader.ctx, files[0]));
        EXPECT_EQ(reader.ctx.doc.working.MessageLine1.value(), "ORVIK DEMO");
    }
    // The choices outlive the window, and are off again only when the user says so.
    MainWindowBench next;
    // A new bench sees verify still ticked. Unticking both here makes the next bench start with
    // backup off.
    EXPECT_TRUE(next.item("mnuVerifyAfterWrite").isChecked());
    next.item("mnuVerifyAfterWrite").setChecked(false);
    next.item("mnuBackupBeforeWrite").setChecked(false);
    EXPECT_FALSE(MainWindowBench().item("mnuBackupBeforeWrite").isChecked());
}

// Channels come in from the File menu as one unsaved change, and the open grid shows them.
TEST(MainWindow, ImportedChannelsShowInTheGridAndWaitToBeSaved) {
    MainWindowBench b;
    QList<QAction*> file = b.item("mnuFile").menu()->actions();
    // File menu order: Print comes before Import, Export follows Import directly, and Exit comes
    // after both.
    EXPECT_LT(file.indexOf(&b.item("mnuFilePrint")),
              file.indexOf(&b.item("mnuFileImportChannels")));
    EXPECT_EQ(file.indexOf(&b.item("mnuFileImportChannels")) + 1,
              file.indexOf(&b.item("mnuFileExportChannels")));
    EXPECT_LT(file.indexOf(&b.item("mnuFileExportChannels")), file.indexOf(&b.item("mnuFileExit")));

    b.window->OpenEditorWindow(QStringLiteral("frmCommChInfo"));
    // Right after OpenEditorWindow the grid is the active sub-window.
    auto* grid = dynamic_cast<frmCommChInfo*>(b.window->childArea()->activeSubWindow()->widget());
    ASSERT_NE(grid, nullptr);
    const auto csv = b.app.root.path() / "plan.csv";
    // One row: location 3 at 440.125 MHz in NFM, which the preview shows as 12.5K(Narrow) with no
    // offset, so both frequencies match.
    std::ofstream(csv) << "Location,Frequency,Mode\r\n3,440.125000,NFM\r\n";
    // The source window offers a file first, then the shipped plans; the preview follows.
    const auto importThrough = [&](bool ok) {
        // Each run queues the CSV path for the open-file question that choosing "A channel file…"
        // brings up.
        b.app.prompter.openNames.push_back(csv.string());
        std::vector<std::string> previewed;
        b.withModal(b.item("mnuFileImportChannels"), [&](QWidget& source) {
            ASSERT_EQ(source.objectName(), QLatin1String("FrmImportSource"));
            auto& list = *source.findChild<QListWidget*>("List1");
            EXPECT_EQ(Text(list.item(0)->text()), "A channel file…");
            EXPECT_GT(list.count(), 5);
            // Queued before the source window accepts, this shot fires inside the preview's modal
            // loop that follows.
            QTimer::singleShot(0, [&, ok] {
                auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(preview, nullptr);
                EXPECT_EQ(preview->objectName(), QLatin1String("FrmImportPreview"));
                auto& table = *preview->findChild<QTableWidget*>("Grid1");
                for (int c = 0; c < table.columnCount(); ++c)
                    previewed.push_back(Text(table.item(0, c)->text()));
                ok ? preview->accept() : preview->reject();
            });
            // Row 0 is the file entry, so the queued path is used.
            list.setCurrentRow(0);
            static_cast<QDialog&>(source).accept();
        });
        return previewed;
    };
    const auto previewed = importThrough(false);
    EXPECT_EQ(previewed, (std::vector<std::string>{"3", "440.12500", "440.12500", "None", "None",
                                                   "High", "12.5K(Narrow)"}));
    EXPECT_TRUE(IsUnchanged(b.ctx.doc)) << "Cancel changes nothing";
    // Column 1 of grid row 3 holds the frequency; it stays empty after Cancel.
    EXPECT_EQ(test::GridCell(*grid->grid(), 3, 1), "");

    importThrough(true);
    EXPECT_EQ(test::GridCell(*grid->grid(), 3, 1), "440.12500");
    EXPECT_FALSE(IsUnchanged(b.ctx.doc));
    // The open dialog is the last thing the prompter shows, so no message follows an accepted
    // import.
    EXPECT_EQ(b.app.prompter.shown.back(), "<open dialog>") << "the preview said it all";
}

// Looking is not editing: with every editor opened, a document holding nothing the windows
// normalise by rule (the new document's unset keys, 255, become None) has nothing to save.
TEST(MainWindow, OpeningEveryEditorLeavesTheDocumentUnchanged) {
    MainWindowBench b;
    // Keys set to 255 become 0 in the working copy, and the saved copy is then taken from it, so
    // the check below sees only changes the editors themselves make.
    for (auto& key : b.ctx.doc.working.Keys.Key)
        key = key == 255 ? 0 : key;
    b.ctx.doc.saved = b.ctx.doc.working;
    for (const auto& [name, factory] : StandardEditors()) {
        b.window->OpenEditorWindow(name);
        // On failure the message prints DocumentDiff between the saved and working pairs.
        EXPECT_TRUE(IsUnchanged(b.ctx.doc))
            << name.toStdString()
            << testing::PrintToString(
                   DocumentDiff(b.ctx, {b.ctx.doc.saved, b.ctx.doc.savedCompanion},
                                {b.ctx.doc.working, b.ctx.doc.workingCompanion}));
    }
}

TEST(MainWindow, LocalMessageShowsWhatTheRadioReports) {
    MainWindowBench b;
    std::string serial;
    QTimer poll;
    // Any modal dialog that appears is accepted after its Text1_3 field, the serial, has been
    // read.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            serial = Text(test::Child<QLineEdit>(*window, "Text1_3").text());
            window->accept();
        }
    });
    poll.start(10);
    b.item("mnuEMG").trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !serial.empty(); }, 10000));
    EXPECT_EQ(serial, "DEMO000000000001");
    // The band the radio reports is stored in the document's radioInfo.
    EXPECT_EQ(b.ctx.doc.radioInfo.InfoBand, 2);
}

// The Window menu's own items, then one checkable entry per child window.
std::vector<std::pair<std::string, bool>> listedWindows(QMenu& menu) {
    // Emitting aboutToShow makes the menu rebuild its window entries as it does when opened. Only
    // checkable actions are kept.
    emit menu.aboutToShow();
    std::vector<std::pair<std::string, bool>> rows;
    for (QAction* a : menu.actions())
        if (a->isCheckable())
            rows.emplace_back(Text(a->text()), a->isChecked());
    return rows;
}

TEST(MainWindow, WindowMenuListsTheChildWindows) {
    EditorFactories editors = StandardEditors();
    // A bare titled widget replaces the DTMF editor, so that window's entry reads just "DTMF".
    editors[QStringLiteral("FrmDTMF")] = [](AppContext&) {
        auto* w = new QWidget;
        w->setWindowTitle(QStringLiteral("DTMF"));
        return w;
    };
    MainWindowBench b(false, editors);
    b.window->OpenEditorWindow(QStringLiteral("FrmEmbMsg"));
    b.window->OpenEditorWindow(QStringLiteral("FrmDTMF"));
    QMenu& menu = *b.item("mnuWindow").menu();
    using Rows = std::vector<std::pair<std::string, bool>>;
    // The channel grid opens with every new document.
    const std::string grid = "&1 Channel Information[Channel - 1]";
    // Entries are numbered in opening order. Only DTMF, opened last and active, is checked.
    ASSERT_EQ(listedWindows(menu),
              (Rows{{grid, false}, {"&2 Embedded Message", false}, {"&3 DTMF", true}}));

    // Triggering an entry makes its window the active one.
    for (QAction* a : menu.actions())
        if (a->text() == QStringLiteral("&2 Embedded Message"))
            a->trigger();
    EXPECT_EQ(b.window->childArea()->activeSubWindow()->widget()->objectName(),
              QStringLiteral("FrmEmbMsg"));
    EXPECT_EQ(listedWindows(menu),
              (Rows{{grid, false}, {"&2 Embedded Message", true}, {"&3 DTMF", false}}))
        << "made afresh each time, never twice";

    b.window->CloseCurAllWindows();
    // With every child window closed, no checkable entries remain.
    EXPECT_TRUE(listedWindows(menu).empty());
}

// A style that runs a node on a single click as well as reporting the click.
class SingleClickStyle : public QProxyStyle {
  public:
    // Forcing this hint makes one click also activate the item. A tree that ran its command on
    // both the click and the activation would then run it twice.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ItemView_ActivateItemOnSingleClick)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST(MainWindow, TreeNodeRunsItsCommandOncePerClickAndOnEnter) {
    SingleClickStyle style;
    MainWindowBench b;
    ASSERT_TRUE(test::ShowActive(*b.window));
    QTreeWidget& tree = *b.window->functionTree();
    // The style is set on the tree only, and the application style is restored at the end of the
    // test.
    tree.setStyle(&style);
    int runs = 0;
    QObject::connect(&b.item("mnuEmbeddedMsg"), &QAction::triggered, [&] { ++runs; });
    QTreeWidgetItem* node =
        tree.findItems(QStringLiteral("Embedded Message"), Qt::MatchExactly | Qt::MatchRecursive)
            .value(0);
    ASSERT_NE(node, nullptr);
    // A click at the centre of the node's rectangle must run the command exactly once.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
    EXPECT_EQ(runs, 1);
    tree.setCurrentItem(node);
    tree.setFocus();
    // Return on the current node runs it a second time.
    QTest::keyClick(&tree, Qt::Key_Return);
    EXPECT_EQ(runs, 2);
    tree.setStyle(nullptr);
}

TEST(MainWindow, ToolbarHasItsCaptionAndTheViewItemFollowsIt) {
    for (const int language : {kEnglish, kChinese}) {
        MainWindowBench b;
        b.ctx.lang.LanguageIndex = language;
        b.window->ApplyMainWindowTexts();
        auto& bar = test::Child<QToolBar>(*b.window, "tbToolBar");
        // The caption the toolbar should carry is the View item's text without its mnemonic, in
        // the current language.
        const QString caption = WithoutMnemonic(b.ctx.tr(b.ctx.texts.main.mnuViewToolbar));
        std::unique_ptr<QMenu> popup(b.window->createPopupMenu());
        std::vector<std::string> offered;
        for (QAction* a : popup->actions())
            offered.push_back(Text(a->text()));
        EXPECT_NE(std::find(offered.begin(), offered.end(), Text(caption)), offered.end());
        // The toolbar's object name must not appear in the context menu.
        EXPECT_EQ(std::find(offered.begin(), offered.end(), "tbToolBar"), offered.end());

        // Hiding through the toolbar's own toggle unticks the View item, and the View item then
        // shows the toolbar and ticks the toggle again.
        bar.toggleViewAction()->trigger(); // hidden from its own context menu
        EXPECT_FALSE(bar.isVisible());
        EXPECT_FALSE(b.item("mnuViewToolbar").isChecked());
        b.item("mnuViewToolbar").trigger();
        EXPECT_TRUE(bar.isVisible());
        EXPECT_TRUE(bar.toggleViewAction()->isChecked());
        EXPECT_TRUE(b.item("mnuViewToolbar").isChecked());
    }
}

// The main window's keys reach it from a text box of an editor window (Ctrl+W above all,
// which the child window's own Close once made ambiguous), while the clipboard and Del keys
// stay with the text box.
TEST(MainWindow, KeysInsideAnEditorWindow) {
    MainWindowBench b;
    ASSERT_TRUE(test::ShowActive(*b.window));
    b.window->OpenEditorWindow(QStringLiteral("FrmEmbMsg"));
    b.window->ShowCHInfo(true);
    auto& box = test::Child<QLineEdit>(*b.window->childArea(), "Text1_0");
    box.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &box);
    // Eight Cancel answers let each command that asks a question stop there.
    b.app.prompter.answers.assign(8, Answer::Cancel);
    // Entries with nullptr are keys the text box keeps, so no action may run for them.
    const std::pair<QKeyCombination, const char*> keys[] = {
        {Qt::CTRL | Qt::Key_W, "mnuWriteToRadio"},
        {Qt::CTRL | Qt::Key_X, nullptr},
        {Qt::CTRL | Qt::Key_C, nullptr},
        {Qt::CTRL | Qt::Key_V, nullptr},
        {QKeyCombination(Qt::Key_Delete), nullptr},
        {Qt::CTRL | Qt::Key_O, "mnuFileOpen"},
        {Qt::CTRL | Qt::Key_S, "mnuFileSave"},
        {Qt::CTRL | Qt::Key_N, "mnuFileNew"},
        {Qt::CTRL | Qt::Key_R, "mnuReadFromRadio"}, // last: a read closes the editors
    };
    std::map<std::string, int> runs;
    // Every action that has a shortcut counts its runs by object name. After each key the counts
    // must equal the expected ones exactly.
    for (QAction* action : b.window->findChildren<QAction*>())
        if (!action->shortcut().isEmpty())
            QObject::connect(action, &QAction::triggered,
                             [&runs, action] { ++runs[action->objectName().toStdString()]; });
    std::map<std::string, int> expected;
    for (const auto& [key, item] : keys) {
        QTest::keyClick(&box, key.key(), key.keyboardModifiers());
        if (item)
            ++expected[item];
        EXPECT_EQ(runs, expected) << QKeySequence(key).toString().toStdString();
    }
}

TEST(MainWindow, BandChangeOffersToSaveFirst) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        bool saved;
        bool changed;
    };
    // Cancel keeps the band and the edit. No changes the band without saving. Yes saves first,
    // through Save As to kept.dat, and then changes the band.
    const Case cases[] = {
        {"cancel", {Answer::Cancel}, false, false},
        {"no", {Answer::No, Answer::Ok}, false, true},
        {"yes", {Answer::Yes, Answer::Ok}, true, true},
    };
    for (const auto& c : cases) {
        MainWindowBench b;
        const auto kept = b.app.root.path() / "kept.dat";
        b.ctx.doc.working.MessageLine1.set("EDITED");
        b.app.prompter.answers = {c.answers.begin(), c.answers.end()};
        b.app.prompter.fileNames = {kept.string()};
        b.withModal(b.item("mnuModelInfo"), [](QWidget& dialog) {
            test::Child<QComboBox>(dialog, "Combo2")
                .setCurrentText(QStringLiteral("136 - 174 MHz"));
            test::Child<QPushButton>(dialog, "Command1").click();
        });
        EXPECT_EQ(b.app.prompter.shown.at(0), "File has been modify,save it now?") << c.name;
        EXPECT_EQ(std::filesystem::exists(kept), c.saved) << c.name;
        EXPECT_EQ(b.ctx.model.BandText, c.changed ? "136 - 174 MHz" : "400 - 480 MHz") << c.name;
        // A changed band clears the message line.
        EXPECT_EQ(b.ctx.doc.working.MessageLine1.value(), c.changed ? "" : "EDITED") << c.name;
    }
}

TEST(MainWindow, FileFromTheCommandLineOpensAsFileOpenWould) {
    MainWindowBench b;
    const auto good = b.app.root.path() / "site.dat";
    test::WritePlug(good, test::SamplePlug());
    // OpenFile takes a path as the command line would give it.
    b.window->OpenFile(good.string());
    EXPECT_EQ(b.ctx.doc.working.MessageLine1.value(), "HELLO");
    EXPECT_EQ(Text(b.window->windowTitle()), "Orvik[Orvik:400 - 480 MHz][File Name:site.dat][*]");

    const auto bad = b.app.root.path() / "short.dat";
    WriteFileWhole(bad, std::vector<uint8_t>(100, 0));
    b.window->OpenFile(bad.string());
    // The refused file's message is the first line of the last message shown.
    EXPECT_EQ(b.app.prompter.firstLines().back(), "file version error.");
    EXPECT_EQ(b.ctx.doc.DocumentPath, good.string()) << "a refused file changes nothing";
}

TEST(MainWindow, AllCommandsRevealsTheHiddenItemsOnly) {
    MainWindowBench b;
    // Shows the batch, FleetSync and language items but leaves the tools, test, tile and test-data
    // items hidden.
    b.window->ShowAllCommands();
    for (const char* shown : {"MnuBatch", "mnuFleetSync", "mnuLanguage"})
        EXPECT_TRUE(b.item(shown).isVisible()) << shown;
    for (const char* hidden :
         {"mnuTools", "mnuTestFre", "mnuTest", "mnuWindowTileVertical", "mnuTestData"})
        EXPECT_FALSE(b.item(hidden).isVisible()) << hidden;
}

} // namespace
} // namespace orvik

namespace orvik {
namespace {

TEST(MainWindow, TestDataCommandAndNodeOpenTheDialog) {
    MainWindowBench b(true);
    QTreeWidgetItem* node = nullptr;
    auto* root = b.window->functionTree()->topLevelItem(0);
    // The node is found by its UserRole data "N10" rather than by its text.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toString() == QLatin1String("N10"))
            node = root->child(i);
    ASSERT_NE(node, nullptr);

    int shown = 0;
    const auto cancel = [&shown](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), QLatin1String("FrmTestData"));
        ++shown;
        static_cast<QDialog&>(dialog).reject();
    };
    b.withModal(b.item("mnuTestData"), cancel);
    // For the tree node, the shot is queued by hand because emitting itemClicked opens the dialog
    // before returning. The same lambda checks the dialog's name and rejects it.
    QTimer::singleShot(0, [&] { cancel(*QApplication::activeModalWidget()); });
    emit b.window->functionTree()->itemClicked(node, 0);
    // Two dialogs in all: one from the menu item and one from the tree node.
    EXPECT_EQ(shown, 2);
}

} // namespace
} // namespace orvik
