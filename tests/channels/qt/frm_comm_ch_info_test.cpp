#include "channels/channel_columns.h"
#include "grid_bench.h"

#include <QHeaderView>

namespace orvik {
namespace {

using Grid = test::GridBench;
using test::GridHeading;
using test::Text;

TEST_F(Grid, TypingAnRxFrequencyInColumnOneCreatesTheChannel) {
    open();
    goTo(4, 1);
    key(Qt::Key_Return);
    ASSERT_TRUE(text1().hasFocus());
    type("435.125");
    key(Qt::Key_Return);

    ASSERT_EQ(plug().ChannelCount, 1);
    const ChannelRecord& rec = plug().Channels[0];
    EXPECT_EQ(rec.ChannelNumber, 4);
    EXPECT_EQ(rec.RxFrequency.value(), "43512500");
    EXPECT_EQ(rec.TxFrequency.value(), "43512500");
    const std::vector<std::string> shown = {"4",    "435.12500", "435.12500", "None",
                                            "None", "High",      "Add"};
    for (int column = 0; column < int(shown.size()); ++column)
        EXPECT_EQ(cell(4, column), shown[static_cast<std::size_t>(column)]) << column;
    EXPECT_EQ(cell(4, kColChannelSpacing), "25K(Wide)");
    EXPECT_EQ(at(), std::pair(4, 2));
    EXPECT_FALSE(editing());
    EXPECT_TRUE(grid().hasFocus());
    EXPECT_EQ(Text(window->windowTitle()), "Channel Information[Channel - 4]");
}

TEST_F(Grid, EnterInAnEditorMovesOnAsGiven) {
    addChannel(1, "435.00000");
    addChannel(16, "436.00000");
    open();
    struct Case {
        int row, column;
        std::pair<int, int> to;
    };
    for (const auto& [row, column, to] : {
             Case{1, 1, {1, 2}}, Case{1, 2, {1, 3}},
             Case{1, 6, {1, 9}},  // the zero-width columns are skipped
             Case{1, 9, {2, 1}},  // past the last column: the next row
             Case{16, 9, {1, 1}}, // past the last row: the first
             Case{5, 1, {6, 1}},  // an empty RX editor moves down and creates nothing
         }) {
        goTo(row, column);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        EXPECT_EQ(at(), to) << row << "," << column;
        EXPECT_TRUE(grid().hasFocus()) << row << "," << column;
    }
    EXPECT_EQ(plug().ChannelCount, 2);
}

TEST_F(Grid, DoubleClickAndEnterSendTheUserWhereTheEntryStarts) {
    addChannel(1, "435.00000");
    addChannel(2, "436.00000");
    EditChannelCell(ctx, 1, 2, kColTxFrequency, "");
    open();
    struct Case {
        int row, column;
        std::pair<int, int> to;
        const char* editor; // nullptr: none opens
    };
    const Case cases[] = {
        {3, 5, {3, 1}, nullptr},    // an empty row: the RX frequency first
        {3, 10, {3, 10}, nullptr},  // More on an empty row opens no cell editor
        {2, 4, {2, 2}, "Text1"},    // encode without TX: the TX frequency first
        {1, 7, {1, 9}, "Combo3_0"}, // the hidden columns edit the spacing
        {1, 4, {1, 4}, "Combo1_0"}, {1, 5, {1, 5}, "Combo2_0"}, {1, 6, {1, 6}, "Combo4_0"},
    };
    for (bool byEnter : {false, true})
        for (const auto& c : cases) {
            goTo(c.row, c.column);
            if (byEnter)
                key(Qt::Key_Return);
            else
                doubleClick(c.row, c.column);
            EXPECT_EQ(at(), c.to) << c.row << "," << c.column;
            QWidget* focus = QApplication::focusWidget();
            const std::string focused = c.editor && qobject_cast<QLineEdit*>(focus) &&
                                                focus->parentWidget()->inherits("QComboBox")
                                            ? Text(focus->parentWidget()->objectName())
                                            : Text(focus->objectName());
            EXPECT_EQ(focused, c.editor ? c.editor : "MSFlexGrid1") << c.row << "," << c.column;
            key(Qt::Key_Escape);
            grid().setFocus();
        }
    EXPECT_EQ(plug().ChannelCount, 2);
}

TEST_F(Grid, ClearingTheTxCellBlanksTxAndEncode) {
    addChannel(1, "435.00000");
    EditChannelCell(ctx, 1, 1, kColTxTone, "88.5");
    plug().Channels[0].Reverse = 1;
    open();
    goTo(1, 2);
    key(Qt::Key_Return);
    text1().clear();
    key(Qt::Key_Return);
    EXPECT_EQ(cell(1, kColTxFrequency), "");
    EXPECT_EQ(cell(1, kColTxTone), "");
    EXPECT_EQ(plug().Channels[0].Reverse, 0);
    EXPECT_EQ(plug().Channels[0].TxTone.value(), "FFFF");
}

TEST_F(Grid, TxStartsAsTheRxOnlyRightAfterTheRxWasEntered) {
    addChannel(1, "435.00000");
    EditChannelCell(ctx, 1, 1, kColTxFrequency, "");
    open();
    // Passing through: a receive-only channel stays one.
    goTo(1, kColTxFrequency);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(plug().Channels[0].TxFrequency.value(), "FFFFFFFF");

    goTo(1, kColRxFrequency);
    key(Qt::Key_Return);
    type("436");
    key(Qt::Key_Return); // on to the TX cell
    key(Qt::Key_Return);
    EXPECT_EQ(Text(text1().text()), "436.00000");
    key(Qt::Key_Return);
    EXPECT_EQ(plug().Channels[0].TxFrequency.value(), "43600000");
}

TEST_F(Grid, ToneListTakesTypedTextAndRedrawsWhatItCannotStore) {
    addChannel(1, "435.00000");
    open();
    struct Case {
        const char* typed;
        const char* stored;
        const char* shown;
    };
    for (const auto& [typed, stored, shown] : {
             Case{"D023N", "0201", "D023N"}, Case{"100", "83E8", "100.0"},
             Case{"D024N", "83E8", "100.0"},  // no DCS code: nothing changes
             Case{"88.5000", "8375", "88.5"}, // cut to five: 88.50 is not the listed name
         }) {
        goTo(1, kColRxTone);
        key(Qt::Key_Return);
        type(typed);
        key(Qt::Key_Return);
        EXPECT_EQ(plug().Channels[0].RxTone.value(), stored) << typed;
        EXPECT_EQ(cell(1, kColRxTone), shown) << typed;
    }
}

TEST_F(Grid, ViewingAndLeavingEveryEditorChangesNothing) {
    addChannel(1, "435.00000");
    addChannel(2, "436.00000");
    auto& odd = plug().Channels[1];
    odd.TxPower = 2, odd.ChannelSpacing = 5, odd.PttId = 7, odd.OptSignal = 3, odd.ScanAdd = 4;
    odd.RxTone.set("0008"); // shows 88.5 but is not the code 88.5 is typed as
    odd.TxTone.set("0274"); // names no tone
    const CodePlug before = plug();
    open();
    EXPECT_EQ(cell(2, kColTxPower), "");
    EXPECT_EQ(cell(2, kColChannelSpacing), "");
    EXPECT_EQ(cell(2, kColRxTone), "88.5");
    for (int row : {1, 2, 3})
        for (int column = 0; column <= 10; ++column) {
            goTo(row, column);
            key(Qt::Key_Return);
            window->CommitPendingEdit();
            goTo(row, column);
            doubleClick(row, column);
            key(Qt::Key_Tab); // leaving by the focus commits as well
        }
    EXPECT_EQ(plug(), before);
    EXPECT_TRUE(app.prompter.shown.empty());
}

// Escape in a cell editor drops the typing and gives the keyboard back to the grid.
TEST_F(Grid, EscapeInACellEditorStoresNothing) {
    addChannel(1, "435.00000");
    const CodePlug before = plug();
    open();
    // A fixed list stores the moment an entry is chosen, as everywhere; typing waits for Enter.
    for (const auto& [column, typed] :
         {std::pair{kColRxFrequency, "436.5"}, std::pair{kColRxTone, "D023N"}}) {
        goTo(1, column);
        key(Qt::Key_Return);
        ASSERT_NE(QApplication::focusWidget(), &grid()) << column;
        type(typed);
        key(Qt::Key_Escape);
        EXPECT_TRUE(grid().hasFocus()) << column;
        EXPECT_EQ(at(), std::pair(1, int(column)));
        EXPECT_EQ(plug(), before) << column;
    }
    EXPECT_EQ(cell(1, kColRxFrequency), "435.00000");
}

TEST_F(Grid, TheDetailEditorFollowsTheGridAndTheGridFollowsIt) {
    addChannel(2, "435.00000");
    std::vector<int> detailShown; // the row a detail editor would show, at each announcement
    const auto detail = ctx.history.subscribe([&] { detailShown.push_back(ctx.chan.CurrentRow); });
    open();
    goTo(2, 1);
    goTo(3, 1);
    EXPECT_EQ(detailShown, (std::vector<int>{1, 2, 3})); // row 1 as the window opened

    detailShown.clear();
    goTo(2, kColTxPower); // an edit in the grid shows the channel again
    key(Qt::Key_Return);
    list("Combo2_0").setCurrentIndex(0);
    key(Qt::Key_Return);
    EXPECT_EQ(plug().Channels[0].TxPower, 0);
    EXPECT_FALSE(detailShown.empty());
    EXPECT_EQ(detailShown.back(), 2);

    // The detail editor picks channel 7: the grid moves there.
    ctx.chan.CurrentRow = 7;
    ctx.history.announce();
    EXPECT_EQ(at().first, 7);
    EXPECT_EQ(Text(window->windowTitle()), "Channel Information[Channel - 7]");
    EXPECT_EQ(detailShown.back(), 7);
}

TEST_F(Grid, CaptionHeadingsAndListsInBothLanguages) {
    addChannel(3, "435.00000");
    for (int language : {kEnglish, kChinese}) {
        ctx.lang.LanguageIndex = language;
        open();
        goTo(3, 1);
        const bool zh = language == kChinese;
        EXPECT_EQ(Text(window->windowTitle()),
                  zh ? "信道信息[信道 - 3]" : "Channel Information[Channel - 3]");
        EXPECT_EQ(GridHeading(grid(), 3), zh ? "解码" : "CTCSS/DCS Decode");
        goTo(3, kColChannelSpacing);
        key(Qt::Key_Return);
        const QStringList spacings = {list("Combo3_0").itemText(0), list("Combo3_0").itemText(1)};
        EXPECT_EQ(Text(spacings[0]), zh ? "12.5K(窄带)" : "12.5K(Narrow)");
        key(Qt::Key_Escape);
        goTo(3, kColRxTone);
        key(Qt::Key_Return);
        EXPECT_EQ(list("Combo1_0").count(), 283);
        EXPECT_EQ(Text(list("Combo1_0").itemText(0)), zh ? "无" : "None");
        key(Qt::Key_Escape);
        // Nothing clipped: every heading and every spacing entry fits its column.
        const QFontMetrics metrics(grid().font());
        for (int column = 0; column <= 10; ++column)
            if (!grid().isColumnHidden(column)) {
                EXPECT_GE(
                    grid().columnWidth(column),
                    metrics.horizontalAdvance(QString::fromStdString(GridHeading(grid(), column))))
                    << column;
            }
        for (int i = 0; i < 2; ++i)
            EXPECT_GE(grid().columnWidth(kColChannelSpacing),
                      metrics.horizontalAdvance(spacings[i]) + 16);
    }
}

} // namespace
} // namespace orvik
