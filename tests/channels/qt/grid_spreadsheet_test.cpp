// The grid as a spreadsheet user drives it: typing starts an edit where the cell is, keys
// move without searching, several rows at once, inserting and moving.
#include "channels/channel_columns.h"
#include "grid_bench.h"

#include <algorithm>
#include <functional>

namespace orvik {
namespace {

using Grid = test::GridBench;

TEST_F(Grid, KeySequencesLeaveTheRecordAsAUserMeansIt) {
    struct Case {
        const char* what;
        std::pair<int, int> start;
        std::function<void(Grid&)> keys;
        std::function<void(Grid&)> check;
    };
    // Typed at whatever has the keyboard: the grid for the first key, then its editor.
    const auto typeAt = [](const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*c)));
    };
    const Case cases[] = {
        {"typing on the empty RX cell of row 7 creates channel 7, not a search",
         {7, 1},
         [&](Grid& g) {
             typeAt("440.5");
             g.key(Qt::Key_Return);
         },
         [](Grid& g) {
             const ChannelRecord* seven = FindChannel(g.ctx, 7);
             ASSERT_NE(seven, nullptr);
             EXPECT_EQ(seven->RxFrequency.value(), "44050000");
             // Enter after the typed RX value stores it and leaves the cursor on column 2, the TX
             // frequency.
             EXPECT_EQ(g.at(), std::pair(7, 2));
         }},
        {"Enter four times from RX on a receive-only row leaves TX unset",
         {4, 1},
         [](Grid& g) {
             // With nothing typed, the four Enters open and leave the RX editor and then the TX
             // editor; the check shows TX stays unset rather than taking the RX value.
             for (int i = 0; i < 4; ++i)
                 g.key(Qt::Key_Return);
         },
         [](Grid& g) { EXPECT_EQ(FindChannel(g.ctx, 4)->TxFrequency.value(), "FFFFFFFF"); }},
        {"double-click RX then TX leaves TX unset",
         {4, 1},
         [](Grid& g) {
             g.doubleClick(4, 1);
             g.goTo(4, 2);
             g.doubleClick(4, 2);
             g.key(Qt::Key_Return);
         },
         [](Grid& g) { EXPECT_EQ(FindChannel(g.ctx, 4)->TxFrequency.value(), "FFFFFFFF"); }},
        {"a new RX typed, then Enter twice: TX starts as the new RX",
         {4, 1},
         [&](Grid& g) {
             typeAt("436");
             g.key(Qt::Key_Return);
             g.key(Qt::Key_Return);
             g.key(Qt::Key_Return);
         },
         [](Grid& g) { EXPECT_EQ(FindChannel(g.ctx, 4)->TxFrequency.value(), "43600000"); }},
        {"on a row without TX, Enter from decode goes to TX Power",
         {4, kColRxTone},
         [](Grid& g) {
             g.key(Qt::Key_Return);
             // The first Enter opens the decode list, the second stores its unchanged entry and
             // moves past the encode column, which a row without TX does not offer.
             g.key(Qt::Key_Return);
         },
         [](Grid& g) { EXPECT_EQ(g.at(), std::pair(4, int(kColTxPower))); }},
        {"F2 opens the editor with its text; Escape drops the typing",
         {2, 1},
         [](Grid& g) {
             g.key(Qt::Key_F2);
             ASSERT_EQ(test::Text(g.text1().text()), "440.00000");
             QTest::keyClicks(&g.text1(), "9");
             g.key(Qt::Key_Escape);
         },
         [](Grid& g) {
             EXPECT_EQ(FindChannel(g.ctx, 2)->RxFrequency.value(), "44000000");
             EXPECT_FALSE(g.editing());
             EXPECT_EQ(g.at(), std::pair(2, 1));
         }},
        {"Tab stores and moves right, Shift+Tab left",
         {2, 1},
         [&](Grid& g) {
             typeAt("441");
             // The first Tab stores 441 and moves to column 2, the second moves to column 3, and
             // Shift+Tab returns to column 2.
             g.key(Qt::Key_Tab);
             g.key(Qt::Key_Tab);
             g.key(Qt::Key_Backtab);
         },
         [](Grid& g) {
             EXPECT_EQ(FindChannel(g.ctx, 2)->RxFrequency.value(), "44100000");
             EXPECT_EQ(g.at(), std::pair(2, 2));
         }},
        {"a typed letter on the power cell picks the entry starting with it",
         {2, kColTxPower},
         [&](Grid& g) {
             typeAt("l");
             g.key(Qt::Key_Return);
         },
         [](Grid& g) { EXPECT_EQ(FindChannel(g.ctx, 2)->TxPower, 0); }},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty document holding channel 2 at 440 and a receive-only
        // channel 4, whose TX is cleared, in a newly opened window, so no case sees another's
        // edits.
        plug() = CodePlug{};
        addChannel(2, "440.00000");
        addChannel(4, "409.75000");
        EditChannelCell(ctx, 1, 4, kColTxFrequency, "");
        // A copy of channel 2 lets cases starting elsewhere prove they left it alone; the check is
        // skipped for cases that start on row 2 themselves.
        const ChannelRecord two = *FindChannel(ctx, 2);
        open();
        goTo(c.start.first, c.start.second);
        SCOPED_TRACE(c.what);
        c.keys(*this);
        c.check(*this);
        if (c.start.first != 2) {
            EXPECT_EQ(*FindChannel(ctx, 2), two) << "channel 2 untouched";
        }
    }
}

TEST_F(Grid, ViewingAndMovingAroundChangesNothing) {
    addChannel(1, "435.00000");
    addChannel(9, "436.00000");
    const CodePlug before = plug();
    open();
    goTo(1, 1);
    for (int k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown,
                  Qt::Key_PageUp, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up})
        key(k);
    // A Shift+Down only extends the selection, so it must store nothing either.
    QTest::keyClick(&grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyRelease(&grid(), Qt::Key_Shift);
    EXPECT_EQ(plug(), before);
    EXPECT_TRUE(app.prompter.shown.empty());
}

struct Rows : Grid {
    void select(int first, int last) {
        goTo(first, 1);
        for (int r = first; r < last; ++r)
            QTest::keyClick(&grid(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyRelease(&grid(), Qt::Key_Shift); // the keyboard's state follows the events
    }
    // Reads the first ChannelCount records and sorts their numbers, so checks do not depend on the
    // order records sit in Channels.
    std::vector<int> numbers() {
        std::vector<int> out;
        for (int i = 0; i < plug().ChannelCount; ++i)
            out.push_back(plug().Channels[static_cast<std::size_t>(i)].ChannelNumber);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Rows, CopyPasteCutAndDeleteActOnEverySelectedRow) {
    for (int n : {1, 2, 3})
        addChannel(n, (std::to_string(430 + n) + ".00000").c_str());
    open();
    select(1, 3);
    EXPECT_EQ(window->SelectedRows(), (std::vector<int>{1, 2, 3}));
    window->SetCHEdit('C');
    goTo(10, 1);
    // Pasting the three copied rows at 10 fills 10, 11 and 12, each equal to its source except the
    // channel number.
    window->SetCHEdit('V');
    for (int n : {1, 2, 3}) {
        ChannelRecord copy = *FindChannel(ctx, n);
        copy.ChannelNumber = static_cast<int16_t>(n + 9);
        EXPECT_EQ(*FindChannel(ctx, n + 9), copy) << n;
    }
    EXPECT_EQ(window->SelectedRows(), (std::vector<int>{10, 11, 12})) << "the pasted rows";

    const CodePlug before = plug();
    goTo(15, 1);
    // Three rows from 15 would need 15 to 17; the paste is refused whole with one prompt instead
    // of filling part of the range.
    window->SetCHEdit('V');
    EXPECT_EQ(plug(), before) << "three rows do not fit from 15";
    ASSERT_EQ(app.prompter.shown.size(), 1u);
    EXPECT_NE(app.prompter.shown[0].find("from channel 15 only 2 positions"), std::string::npos)
        << app.prompter.shown[0];

    select(2, 3);
    // Cutting 2 and 3 leaves channel 1 and the pasted 10 to 12.
    window->SetCHEdit('X');
    EXPECT_EQ(numbers(), (std::vector<int>{1, 10, 11, 12}));
    select(10, 12);
    window->SetCHEdit('D');
    EXPECT_EQ(numbers(), (std::vector<int>{1}));
}

TEST_F(Rows, InsertAndMoveTakeThePriorityChannelAlong) {
    for (int n : {1, 2, 3})
        addChannel(n, (std::to_string(430 + n) + ".00000").c_str());
    plug().Scan.PriorityChannels[0] = 2;
    open();
    select(2, 2);
    // Moving the selected row 2 down by one puts its content, RX 432, at channel 3, and the
    // priority entry moves from 2 to 3 with it.
    EXPECT_TRUE(window->MoveSelectedRows(1));
    EXPECT_EQ(FindChannel(ctx, 3)->RxFrequency.value(), "43200000");
    EXPECT_EQ(plug().Scan.PriorityChannels[0], 3);
    EXPECT_EQ(window->SelectedRows(), (std::vector<int>{3})) << "the selection goes along";

    goTo(1, 1);
    // Inserting at row 1 shifts channels 1 to 3 up to 2 to 4 and leaves row 1 empty; the priority
    // channel follows from 3 to 4.
    EXPECT_TRUE(window->InsertChannelHere());
    EXPECT_EQ(numbers(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(plug().Scan.PriorityChannels[0], 4);
    EXPECT_EQ(cell(1, 1), "");

    addChannel(16, "439.00000");
    const CodePlug full = plug();
    // With channel 16 taken, an insert has no room to shift into: it returns false, leaves the
    // document as it was and shows one prompt.
    EXPECT_FALSE(window->InsertChannelHere());
    EXPECT_EQ(plug(), full);
    EXPECT_EQ(app.prompter.shown.size(), 1u);
}

} // namespace
} // namespace orvik
