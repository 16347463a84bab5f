/*
 * Checks the plain functions behind the scan window: the scan time list, how a stored index falls
 * back into a list, which revert codes each priority offers and how an index maps across a
 * priority change, and which controls a priority enables. It also checks the priority-channel list
 * for a group and how a reshow empties slots whose channel has gone. Each test builds its own
 * plug, so no state is shared between them.
 */
#include "editors/scan_values.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Appends one in-use channel for each number, in the order given, at the next position counted by
// ChannelCount. Passing 5, 1, 2 lets a test see that the list comes back sorted.
CodePlug WithChannels(std::initializer_list<int> numbers) {
    CodePlug plug;
    for (int n : numbers) {
        ChannelRecord& ch = plug.Channels[static_cast<std::size_t>(plug.ChannelCount++)];
        ch.ChannelNumber = static_cast<int16_t>(n);
        ch.InUse = 1;
    }
    return plug;
}

TEST(ScanValues, TimeListsRunFromOneToFiveSecondsInHalves) {
    // Nine entries in half-second steps: entry i reads 1.0 + 0.5·i, so index 3 is "2.5" and index
    // 8 is "5.0".
    const auto entries = ScanTimeEntries();
    ASSERT_EQ(entries.size(), 9u);
    const struct {
        int index;
        const char* text;
    } cases[] = {{0, "1.0"}, {1, "1.5"}, {2, "2.0"}, {3, "2.5"}, {8, "5.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(entries[static_cast<std::size_t>(c.index)], c.text);
}

TEST(ScanValues, AStoredIndexOutsideAListShowsTheFirstEntry) {
    // For a list of 9, indices 0 to 8 are shown as stored. Anything else, whether 9, 255 or -1,
    // falls back to entry 0.
    const struct { int stored, shown; } cases[] = {{0, 0}, {8, 8}, {9, 0}, {255, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ListIndexShown(c.stored, 9), c.shown) << c.stored;
}

TEST(ScanValues, RevertChoicesFollowThePriority) {
    EXPECT_EQ(RevertCodesFor(kPriorityNone), (std::vector<int>{0, 1}));
    EXPECT_EQ(RevertCodesFor(kPriorityFixed), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(RevertCodesFor(kPrioritySelected), (std::vector<int>{2, 3}));
    // A priority outside the three known values offers the same codes as None.
    EXPECT_EQ(RevertCodesFor(7), (std::vector<int>{0, 1}));
}

// Index into RevertCodesFor(priority); the code stored after a priority change is the code
// of that entry.
TEST(ScanValues, RevertEntryShownAndAfterAPriorityChange) {
    // shown is an index into RevertCodesFor(priority). Selected with code 3 has the list {2, 3},
    // so code 3 is index 1. Selected with code 1 is not in that list and also shows index 1. A
    // code outside 0 to 3, such as 4, 255 or -1, shows index 0.
    const struct {
        int priority, revert, shown, afterChange;
    } cases[] = {
        {kPriorityFixed, 3, 3, 3},     {kPriorityNone, 3, 1, 1}, // keeps "Talk Back"
        {kPrioritySelected, 1, 1, 1},  {kPrioritySelected, 2, 0, 0},
        {kPriorityNone, 0, 0, 0},      {kPrioritySelected, 3, 1, 1},
        {kPriorityFixed, 255, 0, 0},   {kPriorityNone, 255, 0, 0}, // 0xFF from a file
        {kPrioritySelected, -1, 0, 0}, {kPriorityFixed, 4, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RevertIndexShown(c.priority, c.revert), c.shown) << c.priority << "/" << c.revert;
        EXPECT_EQ(RevertIndexAfterPriorityChange(c.priority, c.revert), c.afterChange)
            << c.priority << "/" << c.revert;
    }
}

TEST(ScanValues, EnablingByPriority) {
    const struct {
        int priority;
        bool lookBack, channel;
    } cases[] = {{kPriorityNone, false, false},
                 {kPriorityFixed, true, true},
                 {kPrioritySelected, true, false}};
    for (const auto& c : cases) {
        // Look-back is enabled for Fixed and Selected, but the priority channel only for Fixed.
        EXPECT_EQ(LookBackEnabled(c.priority), c.lookBack);
        EXPECT_EQ(PriorityChannelEnabled(c.priority), c.channel);
    }
}

TEST(ScanValues, PriorityChannelListOffersTheChannelsOfItsGroupAscending) {
    // Channels added as 5, 1, 2 are listed as {1, 2, 5}. Slot 0 holds 5, so the selection is index
    // 2.
    CodePlug plug = WithChannels({5, 1, 2});
    plug.Scan.PriorityChannels.fill(255);
    plug.Scan.PriorityChannels[0] = 5;
    EXPECT_EQ(PriorityChannelListOf(plug, 1), (PriorityChannelList{{1, 2, 5}, 2}));
    // Group 2, whose slot holds 255, yields no entries and no selection.
    EXPECT_EQ(PriorityChannelListOf(plug, 2), (PriorityChannelList{{}, -1}));
    plug.Scan.PriorityChannels[0] = 3;
    // A slot holding a channel number not in the table selects nothing (-1).
    EXPECT_EQ(PriorityChannelListOf(plug, 1).selected, -1);
}

TEST(ScanValues, ReshowFollowsTheChannelTable) {
    const struct {
        const char* what;
        std::initializer_list<int> channels;
        int16_t priority, slot;
        PriorityChannelList list;
        bool enabled;
        int16_t slotAfter;
    } cases[] = {
        {"kept", {1, 2, 5}, kPriorityFixed, 5, {{1, 2, 5}, 2}, true, 5},
        {"channel gone", {1, 2}, kPriorityFixed, 5, {{1, 2}, -1}, false, 255},
        {"empty table", {}, kPriorityFixed, 1, {{}, -1}, false, 255},
        {"empty from a radio stays so", {1}, kPriorityFixed, 256, {{1}, -1}, false, 256},
        {"enabled only for Fixd", {1, 2}, kPrioritySelected, 2, {{1, 2}, 1}, false, 2},
    };
    // Each case fills every slot with 256 and then sets slot 0, so slot 1 shows whether anything
    // beyond the group's slot is touched.
    for (const auto& c : cases) {
        CodePlug plug = WithChannels(c.channels);
        plug.Scan.Priority = c.priority;
        plug.Scan.PriorityChannels.fill(256);
        plug.Scan.PriorityChannels[0] = c.slot;
        // Runs before the reshow so the view is built from the already-emptied slot. A slot whose
        // channel has gone becomes 255, while a slot already holding 256 is left alone.
        EmptyVanishedPriorityChannels(plug);
        const PriorityChannelView view = ReshowPriorityGroup(plug, 1);
        EXPECT_EQ(view.list, c.list) << c.what;
        // With Selected, the list is still built and the selection found, but the control is not
        // enabled.
        EXPECT_EQ(view.enabled, c.enabled) << c.what;
        EXPECT_EQ(plug.Scan.PriorityChannels[0], c.slotAfter) << c.what;
        // Slot 1 keeps 256 in every case, so only the group's own slot changes.
        EXPECT_EQ(plug.Scan.PriorityChannels[1], 256) << c.what;
    }
}

} // namespace
} // namespace orvik
