#include "shell/qt/frm_main.h"

#include "files/data_file.h"
#include "link/port_router.h"
#include "link/qt/qt_serial_port.h"
#include "qt/qt_virtual_radio_port.h"
#include "radiosim/demo_memory.h"
#include "shell/qt/progress_form.h"
#include "shell/qt/standard_editors.h"
#include "shell/startup.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Text;

// The main window over a fresh context, with the virtual radio on its port.
struct MainWindowBench {
    test::TestApp app;
    AppContext& ctx = app.ctx;
    radiosim::VirtualRadio radio;
    radiosim::QtVirtualRadioPort virtualPort{radio, std::nullopt, false};
    QtSerialPort serialPort;
    PortRouter port{serialPort, &virtualPort, radiosim::QtVirtualRadioPort::kPortName};
    std::unique_ptr<frmMain> window;

    explicit MainWindowBench(bool testMode = false, EditorFactories editors = StandardEditors()) {
        radio.memory() = radiosim::DemoMemory();
        ctx.services.listPorts = [] {
            return std::vector<std::string>{radiosim::QtVirtualRadioPort::kPortName};
        };
        std::filesystem::create_directories(app.bin());
        StartUp(ctx, {.createMainWindow =
                          [&] {
                              ctx.doc.factory.TestModeEnabled = testMode;
                              window = std::make_unique<frmMain>(ctx, port, ctx.services.listPorts,
                                                                 std::move(editors));
                          },
                      .showMainWindow = [&] { window->show(); }});
    }
    QAction& item(const char* name) { return *window->menuItem(QString::fromLatin1(name)); }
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
    EXPECT_EQ(Text(b.window->windowTitle()), "Orvik[Orvik:400 - 480 MHz][File Name:new.dat]");
    EXPECT_EQ(Text(b.window->statusPanel(2)->text()), "Orvik[400 - 480 MHz]");
    EXPECT_EQ(Text(b.window->statusPanel(3)->text()), "COM Virtual radio");
}

TEST(MainWindow, WhatIsShownAndHidden) {
    for (const bool testMode : {false, true}) {
        MainWindowBench b(testMode);
        EXPECT_EQ(b.item("mnuTestData").isVisible(), testMode);
        for (const char* hidden :
             {"mnuWindowTileHorizontal", "mnuWindowTileVertical", "mnuWindowArrangeIcons",
              "mnuTools", "mnuFleetSync", "mnuTestFre", "mnuTest", "mnuMWriteToRadio", "MnuBatch",
              "mnuLanguage", "mnuHelpTopic"})
            EXPECT_FALSE(b.item(hidden).isVisible()) << hidden;
        for (const char* shown : {"mnuFileNew", "mnuReadFromRadio", "mnuWriteToRadio", "mnuEMG",
                                  "mnuComm", "mnuHelpAbout"})
            EXPECT_TRUE(b.item(shown).isVisible()) << shown;
        EXPECT_FALSE(b.window->toolButton("MWriteRadio")->isVisible());
        // The channel commands go with the channel grid, which opens with the document.
        EXPECT_TRUE(b.item("mnuCHEdit").isVisible());
        EXPECT_TRUE(b.window->toolButton("CHCut")->isVisible());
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
        if (testMode)
            tree.push_back("Test Data Information");
        tree.push_back("Local Message");
        EXPECT_EQ(b.treeTexts(), tree);
        EXPECT_EQ(Text(b.window->toolButton("打开")->toolTip()), "Open");
    }
}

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

TEST(MainWindow, NewAsksFromTheMenuButNotFromTheToolbar) {
    MainWindowBench b;
    b.ctx.doc.working.MessageLine1.set("KEEP");
    b.app.prompter.answers = {Answer::Cancel};
    b.item("mnuFileNew").trigger();
    EXPECT_EQ(b.app.prompter.shown.back(), "All data will be cleared.");
    EXPECT_EQ(b.ctx.doc.working.MessageLine1.value(), "KEEP");
    b.app.prompter.shown.clear();
    b.window->toolButton("新建")->trigger();
    EXPECT_TRUE(b.app.prompter.shown.empty());
    EXPECT_EQ(b.ctx.doc.working.MessageLine1.value(), "");
}

TEST(MainWindow, SaveOpenAndExitWithTheQuestionsAnswered) {
    MainWindowBench b;
    const auto file = (b.app.root.path() / "site.dat").string();
    b.ctx.doc.working.MessageLine1.set("SITE");
    b.app.prompter.fileNames = {file};
    b.item("mnuFileSave").trigger(); // untitled: Save As
    EXPECT_EQ(Text(b.window->windowTitle()), "Orvik[Orvik:400 - 480 MHz][File Name:site.dat]");
    EXPECT_TRUE(IsUnchanged(b.ctx.doc));

    b.ctx.doc.working.MessageLine1.set("CHANGED");
    b.app.prompter.answers = {Answer::No};
    b.app.prompter.openNames = {file};
    b.item("mnuFileOpen").trigger();
    EXPECT_EQ(b.ctx.doc.working.MessageLine1.value(), "SITE");

    b.ctx.doc.working.MessageLine1.set("UNSAVED");
    b.app.prompter.answers = {Answer::Cancel};
    EXPECT_FALSE(b.window->close());
    EXPECT_EQ(b.app.prompter.shown.back(), "File has been modify,save it now?");
    b.app.prompter.answers = {Answer::No};
    EXPECT_TRUE(b.window->close());
}

TEST(MainWindow, ModelDialogChangesTheBand) {
    MainWindowBench b;
    b.withModal(b.item("mnuModelInfo"), [](QWidget& dialog) {
        test::Child<QComboBox>(dialog, "Combo2").setCurrentText(QStringLiteral("136 - 174 MHz"));
        test::Child<QPushButton>(dialog, "Command1").click();
    });
    EXPECT_EQ(b.app.prompter.shown.back(), "Frequency data will be cleared.");
    EXPECT_EQ(b.ctx.model.BandText, "136 - 174 MHz");
    EXPECT_EQ(b.ctx.doc.working.BandCode, 0);
    EXPECT_EQ(Text(b.window->windowTitle()), "Orvik[Orvik:136 - 174 MHz][File Name:new.dat]");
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
    EXPECT_EQ(Text(b.window->statusPanel(3)->text()), "通信口 Virtual radio");
    EXPECT_EQ(Text(b.window->windowTitle()), "Orvik[Orvik:400 - 480 MHz][文件名:new.dat]");
    EXPECT_TRUE(b.window->childArea()->subWindowList().isEmpty() ||
                b.window->childArea()->subWindowList().front()->widget()->objectName() !=
                    QStringLiteral("FrmEmbMsg"))
        << "editors close so they reopen in the new language";
}

TEST(MainWindow, ReadAndWriteThroughTheVirtualRadio) {
    MainWindowBench b;
    bool progressSeen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            progressSeen |= dynamic_cast<ProgressForm*>(w) && w->isVisible();
    });
    watch.start(0);

    b.item("mnuReadFromRadio").trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.ctx.link.TransferKind == 0; }, 10000));
    EXPECT_TRUE(progressSeen);
    EXPECT_EQ(b.app.prompter.shown.back(), "Read Data Completed.");
    EXPECT_EQ(b.ctx.doc.working.ChannelCount, 4);
    EXPECT_EQ(b.ctx.doc.working.MessageLine1.value(), "ORVIK DEMO");
    EXPECT_FALSE(IsUnchanged(b.ctx.doc));

    progressSeen = false;
    b.ctx.doc.working.MessageLine1.set("WRITTEN");
    b.item("mnuWriteToRadio").trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return b.app.prompter.shown.back() == "Write Data Completed."; }, 10000));
    EXPECT_TRUE(progressSeen);
    EXPECT_EQ(std::string(b.radio.memory().begin() + 352, b.radio.memory().begin() + 359),
              "WRITTEN");
}

TEST(MainWindow, LocalMessageShowsWhatTheRadioReports) {
    MainWindowBench b;
    std::string serial;
    QTimer poll;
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
    EXPECT_EQ(b.ctx.doc.radioInfo.InfoBand, 2);
}

} // namespace
} // namespace orvik

namespace orvik {
namespace {

TEST(MainWindow, TestDataCommandAndNodeOpenTheDialog) {
    MainWindowBench b(true);
    QTreeWidgetItem* node = nullptr;
    auto* root = b.window->functionTree()->topLevelItem(0);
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
    QTimer::singleShot(0, [&] { cancel(*QApplication::activeModalWidget()); });
    emit b.window->functionTree()->itemClicked(node, 0);
    EXPECT_EQ(shown, 2);
}

} // namespace
} // namespace orvik
