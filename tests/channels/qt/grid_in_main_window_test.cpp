#include "channels/channel_columns.h"
#include "channels/channel_ops.h"
#include "support/plug_files.h"
#include "support/qt/main_window_on_radio.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStatusBar>
#include <functional>

namespace orvik {
namespace {

using test::Text;

struct GridInMainWindow : ::testing::Test, test::MainWindowOnRadio {};

TEST_F(GridInMainWindow, ClipboardCommandsCommitTheOpenEditorFirst) {
    ASSERT_TRUE(window->menuItem("mnuCHEdit")->isVisible());
    // Typed but not yet entered: Copy stores it, then copies the channel it made.
    goTo(2, 1);
    key(Qt::Key_Return);
    type("440");
    window->menuItem("MnuCHCopy")->trigger();
    EXPECT_EQ(channels(), (std::vector<int>{2}));

    goTo(3, 1);
    window->toolButton("CHPaste")->trigger();
    EXPECT_EQ(channels(), (std::vector<int>{2, 3}));
    EXPECT_EQ(test::GridCell(table(), 2 + 1, kColRxFrequency), "440.00000");

    // An editor open on the channel to delete: its stale text must not bring it back.
    key(Qt::Key_Return);
    type("441");
    window->toolButton("CHDelete")->trigger();
    EXPECT_EQ(channels(), (std::vector<int>{2}));
    EXPECT_EQ(test::GridCell(table(), 2 + 1, kColRxFrequency), "");
    window->CommitOpenEditors();
    EXPECT_EQ(channels(), (std::vector<int>{2}));

    goTo(2, 1);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(channels(), std::vector<int>{});
    goTo(5, 1);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(channels(), (std::vector<int>{5}));
}

TEST_F(GridInMainWindow, ClosingTheWindowStoresWhatIsBeingTyped) {
    goTo(6, 1);
    key(Qt::Key_Return);
    type("445.5");
    window->childArea()->activeSubWindow()->close(); // as the title-bar button does
    EXPECT_EQ(channels(), (std::vector<int>{6}));
    EXPECT_FALSE(window->menuItem("mnuCHEdit")->isVisible());
}

TEST_F(GridInMainWindow, ClipboardKeysInsideATextEditorActOnTheText) {
    goTo(1, 1);
    key(Qt::Key_Return);
    type("435.5");
    QLineEdit& box = *qobject_cast<QLineEdit*>(QApplication::focusWidget());
    box.setCursorPosition(0);
    key(Qt::Key_Delete);
    key(Qt::Key_X, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(box.text()), "35.5");
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(ctx.doc.working.ChannelCount, 0);
    EXPECT_FALSE(ctx.chan.ClipboardFilled);
}

TEST_F(GridInMainWindow, ChannelTypedInTheGridReachesTheRadio) {
    transfer("mnuReadFromRadio", "Read Data Completed.");
    const std::vector<int> before = channels();
    ASSERT_EQ(before.size(), 4u);
    int row = 1;
    while (std::find(before.begin(), before.end(), row) != before.end())
        ++row;

    // Keyboard only: the grid has the focus after the read.
    // The offscreen platform does not hand the activation back once the progress window
    // has gone, as a desktop does.
    ASSERT_TRUE(test::ShowActive(*window));
    ASSERT_TRUE(table().hasFocus());
    for (int r = 1; r < row; ++r)
        key(Qt::Key_Down);
    ASSERT_EQ(test::GridAt(table()).first, row);
    ASSERT_EQ(test::GridAt(table()).second, 1);
    key(Qt::Key_Return);
    type("438.5");
    key(Qt::Key_Return);
    key(Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !app.prompter.shown.empty() &&
                   app.prompter.shown.back() == "Write Data Completed.";
        },
        10000));

    window->LoadNewDoc();
    transfer("mnuReadFromRadio", "Read Data Completed.");
    const int index = FindChannelEntry(ctx.doc.working, row);
    ASSERT_NE(index, 0);
    EXPECT_EQ(ctx.doc.working.Channels[static_cast<std::size_t>(index - 1)].RxFrequency.value(),
              "43850000");
    EXPECT_EQ(test::GridCell(table(), row - 1 + 1, kColRxFrequency), "438.50000");
}

// The channel commands belong to the grid however it became the active window, and act
// on the row selected there.
TEST_F(GridInMainWindow, TheChannelCommandsAreThereAfterNewOpenAndRead) {
    const auto file = app.root.path() / "site.dat";
    test::WritePlug(file, test::SamplePlug());
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"New", [&] { window->LoadNewDoc(); }},
        {"Open", [&] { window->OpenFile(file.string()); }},
        {"Read", [&] { transfer("mnuReadFromRadio", "Read Data Completed."); }},
    };
    for (const auto& [what, how] : ways) {
        how();
        ASSERT_TRUE(test::ShowActive(*window)) << what;
        EXPECT_TRUE(window->menuItem("mnuCHEdit")->isVisible()) << what;
        EXPECT_TRUE(window->toolButton("CHDelete")->isVisible()) << what;
    }
    window->OpenFile(file.string());
    ASSERT_TRUE(test::ShowActive(*window));
    const std::vector<int> opened = channels();
    ASSERT_FALSE(opened.empty());
    goTo(opened.front(), 1);
    key(Qt::Key_Delete);
    EXPECT_EQ(channels(), std::vector<int>(opened.begin() + 1, opened.end()));
}

// Copied rows reach the desktop's clipboard as channel exchange text; such text from
// elsewhere pastes at consecutive rows through the import's checks, while Orvik's own copy
// pastes with every setting it has.
TEST_F(GridInMainWindow, RowsTravelThroughTheDesktopClipboardAsExchangeText) {
    goTo(1, 1);
    key(Qt::Key_Return);
    type("440");
    key(Qt::Key_Return);
    ctx.doc.working.Channels[0].BusyLockout = 2; // a setting the exchange text has no column for
    goTo(1, 1);
    window->menuItem("MnuCHCopy")->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Location,"))) << Text(text);
    EXPECT_TRUE(text.contains(QStringLiteral("440.000000"))) << Text(text);

    goTo(4, 1);
    window->menuItem("MnuCHPaste")->trigger();
    EXPECT_EQ(FindChannel(ctx, 4)->BusyLockout, 2) << "its own copy keeps every setting";

    QGuiApplication::clipboard()->setText(
        QStringLiteral("Location,Frequency\n7,441.5\n9,999\n8,442.25\n"));
    goTo(10, 1);
    window->menuItem("MnuCHPaste")->trigger();
    EXPECT_EQ(channels(), (std::vector<int>{1, 4, 10, 11}));
    EXPECT_EQ(FindChannel(ctx, 10)->RxFrequency.value(), "44150000");
    EXPECT_EQ(FindChannel(ctx, 11)->RxFrequency.value(), "44225000");
    EXPECT_EQ(Text(item("mnuUndo").text()), "&Undo Paste 2 channels");
}

// An entry stored otherwise than typed, or not at all, is named in the status bar.
TEST_F(GridInMainWindow, TheStatusBarSaysWhatHappenedToAnEntry) {
    struct Case {
        int column;
        const char* typed;
        const char* said;
    } cases[] = {
        {kColRxFrequency, "500",
         "Entered 500, stored 480.00000: the radio's band is 400 - 480 MHz."},
        {kColRxTone, "300", "Entered \"300\", stored \"254.1\"."},
        {kColTxTone, "D024N", "\"D024N\" is not a value this column takes: it keeps \"254.1\"."},
        {kColRxFrequency, "440", ""}, // stored as typed: nothing to say
    };
    for (const auto& c : cases) {
        window->statusBar()->clearMessage();
        goTo(2, c.column);
        key(Qt::Key_Return);
        auto* editor = QApplication::focusWidget();
        QTest::keyClicks(editor, c.typed);
        key(Qt::Key_Return);
        EXPECT_EQ(Text(window->statusBar()->currentMessage()), c.said) << c.typed;
    }
    EXPECT_EQ(app.prompter.firstLines(), std::vector<std::string>{"Frequency is out of range."});
}

} // namespace
} // namespace orvik
