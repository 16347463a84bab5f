/*
 * Tests EditChannelCell, AppendChannel and RevalidatePriorityChannels on the channel table. An RX
 * entry on an empty position creates a default channel. An empty RX removes the channel and moves
 * later entries up, and edits of other columns on an empty position are ignored. Frequencies are
 * held to the band with one warning per field. Every edit notifies the history subscribers, and
 * each change of the table revalidates the priority channels against it.
 */
#include "channel_fixture.h"
#include "channels/channel_columns.h"
#include "channels/channel_ops.h"
#include "channels/priority_channels.h"

namespace orvik {
namespace {

using ChannelOps = test::ChannelFixture;

TEST_F(ChannelOps, RxEntryOnAnEmptyPositionCreatesADefaultChannel) {
    // The expected record lists every non-zero default, so each other field must keep its
    // ChannelRecord default.
    EXPECT_EQ(EditChannelCell(ctx, 1, 3, kColRxFrequency, "435.125"), CellEdit::Created);
    ASSERT_EQ(plug().ChannelCount, 1);
    ChannelRecord expected;
    expected.ChannelNumber = 3;
    expected.InUse = 1;
    expected.RxFrequency.set("43512500");
    expected.TxFrequency.set("43512500");
    expected.TxUnset = 1;
    expected.RxTone.set("FFFF");
    expected.TxTone.set("FFFF");
    expected.TxPower = 1;
    expected.ChannelSpacing = 1;
    expected.ScanAdd = 1;
    EXPECT_EQ(entry(1), expected);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ChannelOps, FrequencyEntriesAreClampedIntoTheBandWithOneWarning) {
    struct Case {
        const char* typed;
        const char* stored;
        bool warned;
    };
    // Out-of-band and unreadable entries go to the nearest edge, or to 400, and warn once per
    // field. 480 itself lies inside the band, and extra decimals are rounded to five: 435.123456
    // becomes 43512346.
    for (const auto& [typed, stored, warned] : {
             Case{"399.99999", "40000000", true},
             Case{"480.00001", "48000000", true},
             Case{"abc", "40000000", true},
             Case{"480", "48000000", false},
             Case{"435.123456", "43512346", false},
         }) {
        prompter.shown.clear();
        plug().ChannelCount = 0;
        // The RX edit on the empty table creates channel 1, so the TX edit then reaches an
        // existing channel.
        EditChannelCell(ctx, 1, 1, kColRxFrequency, typed);
        EditChannelCell(ctx, 1, 1, kColTxFrequency, typed);
        EXPECT_EQ(entry(1).RxFrequency.value(), stored) << typed;
        EXPECT_EQ(entry(1).TxFrequency.value(), stored) << typed;
        EXPECT_EQ(prompter.firstLines(),
                  warned ? std::vector<std::string>(2, "Frequency is out of range.")
                         : std::vector<std::string>{})
            << typed;
    }
}

TEST_F(ChannelOps, OnlyAnRxEntryTouchesAnEmptyPosition) {
    addChannels({1});
    const CodePlug before = plug();
    // Each column from RX to Call 2 is tried on empty position 2 and must return Ignored; the
    // column numbered 1 is given an empty text.
    for (int column = kColRxFrequency; column <= kColCall2; ++column)
        EXPECT_EQ(EditChannelCell(ctx, 1, 2, column, column == 1 ? "" : "1"), CellEdit::Ignored)
            << column;
    EXPECT_EQ(plug(), before);
}

TEST_F(ChannelOps, ClearingTheRxRemovesTheChannelAndTheRestMovesUp) {
    addChannels({4, 2, 9});
    const ChannelRecord third = entry(3);
    // Channel 2 is the second entry, and removing it moves channel 9 into slot 2 unchanged, number
    // included.
    EXPECT_EQ(EditChannelCell(ctx, 1, 2, kColRxFrequency, ""), CellEdit::Removed);
    EXPECT_EQ(channelNumbers(), (std::vector<int>{4, 9}));
    EXPECT_EQ(entry(2), third);
}

TEST_F(ChannelOps, EveryOpenWindowIsToldAfterEveryEdit) {
    int gridRedraws = 0, detailRedraws = 0;
    // A subscription stays active while its handle lives, and resetting detail stops its calls.
    // That gives 3 calls for the grid and 2 for the detail window.
    const auto grid = ctx.history.subscribe([&] { ++gridRedraws; });
    auto detail = ctx.history.subscribe([&] { ++detailRedraws; });
    EditChannelCell(ctx, 1, 5, kColTxPower, "Low"); // ignored, still redrawn
    EditChannelCell(ctx, 1, 6, kColRxFrequency, "440");
    detail.reset(); // the window closed
    EditChannelCell(ctx, 1, 6, kColTxPower, "Low");
    EXPECT_EQ(gridRedraws, 3);
    EXPECT_EQ(detailRedraws, 2);
}

TEST_F(ChannelOps, NoEntryIsAddedBeyondSixteen) {
    for (int n = 1; n <= kMaxChannels; ++n)
        EXPECT_EQ(AppendChannel(ctx, n, "440"), n);
    const CodePlug full = plug();
    // With kMaxChannels entries the table is full, and this RX entry is ignored without changing
    // the plug.
    EXPECT_EQ(EditChannelCell(ctx, 2, 1, kColRxFrequency, "440"), CellEdit::Ignored);
    EXPECT_EQ(plug(), full);
}

TEST_F(ChannelOps, ChangesOfTheTableRevalidateThePriorityChannelsWithoutAScanWindow) {
    addChannels({1, 2, 5});
    // Only the first priority entry can name a channel. The second ends at 255 whatever it held.
    plug().Scan.PriorityChannels = {5, 3, 255, 255, 255, 255, 255, 255};
    // Clearing channel 5 leaves 1 and 2. The priority named 5, so it moves to the last entry, 2.
    EditChannelCell(ctx, 1, 5, kColRxFrequency, "");
    EXPECT_EQ(plug().Scan.PriorityChannels[0], 2); // the last channel of the table
    EXPECT_EQ(plug().Scan.PriorityChannels[1], 255);

    // With the scan window open, a priority channel that went away becomes "none", as
    // the window shows it; one that stays is kept.
    ctx.chan.scanWindowOpen = true;
    plug().Scan.PriorityChannels[0] = 7;
    EditChannelCell(ctx, 1, 7, kColRxFrequency, "441");
    // Removing channel 1 leaves priority 7 as it was, since channel 7 still exists.
    EditChannelCell(ctx, 1, 1, kColRxFrequency, "");
    EXPECT_EQ(plug().Scan.PriorityChannels[0], 7);
    EditChannelCell(ctx, 1, 7, kColRxFrequency, "");
    EXPECT_EQ(plug().Scan.PriorityChannels[0], 255);

    // Without it the rule applies again.
    ctx.chan.scanWindowOpen = false;
    plug().Scan.PriorityChannels[0] = 7;
    // Channel 7 was removed earlier, so creating 9 revalidates the priority to the last entry, 9.
    EditChannelCell(ctx, 1, 9, kColRxFrequency, "442");
    EXPECT_EQ(plug().Scan.PriorityChannels[0], 9);
}

TEST(PriorityChannels, EachEntryNamesAChannelOfItsGroupOrNone) {
    struct Case {
        std::vector<int> channels;
        int16_t entry;
        int16_t expected;
    };
    // Table order decides the fallback: with entries 5, 2, 1, a missing channel becomes 1. None
    // (255) is also replaced by the last channel, and only an empty table leaves 255.
    for (const auto& [channels, entry, expected] : {
             Case{{1, 2, 5}, 2, 2}, // exists
             Case{{1, 2, 5}, 9, 5}, // gone: the last in table order
             Case{{5, 2, 1}, 9, 1}, // table order, not number order
             Case{{1, 2}, 255, 2},  // none becomes the last channel as well
             Case{{}, 3, 255},      // no channel at all
             Case{{}, 255, 255},
         }) {
        CodePlug plug;
        for (int n : channels) {
            auto& rec = plug.Channels[static_cast<std::size_t>(plug.ChannelCount++)];
            rec.ChannelNumber = static_cast<int16_t>(n);
            rec.InUse = 1;
        }
        // All eight entries get the same value, so the loop below also checks that entries 2 to 8
        // are reset to 255.
        plug.Scan.PriorityChannels.fill(entry);
        RevalidatePriorityChannels(plug);
        EXPECT_EQ(plug.Scan.PriorityChannels[0], expected) << entry;
        for (int i = 1; i < 8; ++i) // only group 1 can hold channels
            EXPECT_EQ(plug.Scan.PriorityChannels[static_cast<std::size_t>(i)], 255);
    }
}

} // namespace
} // namespace orvik
