/*
 * Tests copying, cutting, pasting and deleting channel positions. CopyChannels and CutChannels
 * record the given positions, empty ones included. PasteChannels writes them to consecutive
 * positions from the target and renumbers each record, and an empty copied position deletes
 * whatever it lands on. After a paste the priority channels are revalidated and frequencies are
 * clamped to the band of the current model.
 */
#include "channel_fixture.h"
#include "channels/channel_clipboard.h"
#include "channels/channel_columns.h"
#include "codeplug/models.h"

namespace orvik {
namespace {

using ChannelClipboard = test::ChannelFixture;

TEST_F(ChannelClipboard, PasteBeforeAnyCopyDoesNothing) {
    addChannels({1});
    const CodePlug before = plug();
    PasteChannels(ctx, 1, 1);
    PasteChannels(ctx, 1, 2);
    EXPECT_EQ(plug(), before);
}

// Position 5 holds no channel, so the clipboard carries an empty position, and pasting it onto
// channel 1 removes that entry.
TEST_F(ChannelClipboard, CopyOfAnEmptyPositionPastedOntoAChannelDeletesIt) {
    addChannels({1, 2});
    CopyChannels(ctx, 1, {5});
    PasteChannels(ctx, 1, 1);
    EXPECT_EQ(channelNumbers(), (std::vector<int>{2}));
}

TEST_F(ChannelClipboard, CopyThenPasteOverwritesOrAppendsUnderTheTargetNumber) {
    addChannels({1, 2});
    EditChannelCell(ctx, 1, 2, kColRxTone, "D023N");
    const CodePlug beforeCopy = plug();
    CopyChannels(ctx, 1, {2});
    EXPECT_EQ(plug(), beforeCopy); // copying changes nothing

    ChannelRecord expected = entry(2);
    // Pasting onto channel 1 replaces the entry in its table slot. Position 7 had no entry, so
    // that copy is appended at the end of the table.
    PasteChannels(ctx, 1, 1); // onto a channel: in its place
    PasteChannels(ctx, 1, 7); // onto an empty position: appended
    EXPECT_EQ(channelNumbers(), (std::vector<int>{1, 2, 7}));
    expected.ChannelNumber = 1;
    EXPECT_EQ(entry(1), expected);
    expected.ChannelNumber = 7;
    EXPECT_EQ(entry(3), expected);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ChannelClipboard, CutKeepsTheChannelOnTheClipboardAndDeleteDoesNot) {
    addChannels({1, 2, 3});
    const ChannelRecord second = entry(2);
    // Cut removes channel 2 but keeps it for a later paste, which restores the same record.
    // Deleting channel 1 does not touch the clipboard.
    CutChannels(ctx, 1, {2});
    EXPECT_EQ(channelNumbers(), (std::vector<int>{1, 3}));
    DeleteChannels(ctx, 1, {1});
    DeleteChannels(ctx, 1, {9}); // nothing there
    EXPECT_EQ(channelNumbers(), (std::vector<int>{3}));
    PasteChannels(ctx, 1, 2);
    EXPECT_EQ(entry(2), second);
}

TEST_F(ChannelClipboard, ChangesOfTheTableRevalidateThePriorityChannels) {
    addChannels({1, 2});
    plug().Scan.PriorityChannels[0] = 2;
    // Channel 2 is gone and the scan window is closed, so the priority moves to the last channel
    // of the table, 1.
    CutChannels(ctx, 1, {2});
    EXPECT_EQ(plug().Scan.PriorityChannels[0], 1);
    // With the scan window open, the channel that went away leaves "none".
    ctx.chan.scanWindowOpen = true;
    PasteChannels(ctx, 1, 4); // a new channel
    plug().Scan.PriorityChannels[0] = 4;
    PasteChannels(ctx, 1, 4); // overwritten: the table is the same
    EXPECT_EQ(plug().Scan.PriorityChannels[0], 4);
    DeleteChannels(ctx, 1, {4});
    EXPECT_EQ(plug().Scan.PriorityChannels[0], 255);
}

TEST_F(ChannelClipboard, SeveralRowsPasteAtConsecutivePositionsOrNotAtAll) {
    addChannels({1, 3});
    const ChannelRecord first = entry(1), third = entry(2);
    // Three consecutive positions are copied, and the middle one is empty. Pasted at 10 they go to
    // 10, 11 and 12: channel 11, added after the copy, is emptied, and 10 and 12 are appended.
    CopyChannels(ctx, 1, {1, 2, 3}); // position 2 is empty
    addChannels({11});
    const PasteResult pasted = PasteChannels(ctx, 1, 10);
    EXPECT_TRUE(pasted.pasted);
    EXPECT_EQ(channelNumbers(), (std::vector<int>{1, 3, 10, 12}))
        << "the copied empty position emptied 11";
    ChannelRecord expected = first;
    expected.ChannelNumber = 10;
    EXPECT_EQ(entry(3), expected);
    expected = third;
    expected.ChannelNumber = 12;
    EXPECT_EQ(entry(4), expected);

    const CodePlug before = plug();
    // Starting at 15, the three rows would need 15, 16 and 17, but only 15 and 16 exist. Nothing
    // is pasted, and the result reports 3 needed and 2 free.
    const PasteResult tooFar = PasteChannels(ctx, 1, 15);
    EXPECT_FALSE(tooFar.pasted);
    EXPECT_EQ(tooFar.needed, 3);
    EXPECT_EQ(tooFar.free, 2);
    EXPECT_EQ(plug(), before);
}

TEST_F(ChannelClipboard, APasteMeetsTheBandOfTheDocumentItLandsIn) {
    addChannels({1});
    EditChannelCell(ctx, 1, 1, kColTxFrequency, "478.5");
    CopyChannels(ctx, 1, {1});
    ctx.model.BandText = "136 - 174 MHz";
    SetBandLimits(ctx.model);
    // The copied RX of 431 and TX of 478.5 are both above 174, so both become 17400000, and the
    // paste shows a single warning.
    PasteChannels(ctx, 1, 2);
    EXPECT_EQ(entry(2).RxFrequency.value(), "17400000");
    EXPECT_EQ(entry(2).TxFrequency.value(), "17400000");
    EXPECT_EQ(prompter.firstLines(), std::vector<std::string>{"Frequency is out of range."});

    // A channel without TX keeps none.
    prompter.shown.clear();
    EditChannelCell(ctx, 1, 1, kColTxFrequency, "");
    CopyChannels(ctx, 1, {1});
    PasteChannels(ctx, 1, 3);
    EXPECT_EQ(entry(3).TxFrequency.value(), "FFFFFFFF");
    // The RX is again out of the band and raises the single prompt, while the empty TX is kept as
    // FFFFFFFF and not clamped.
    EXPECT_EQ(prompter.shown.size(), 1u);
}

} // namespace
} // namespace orvik
