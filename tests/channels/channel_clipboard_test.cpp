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
    PasteChannel(ctx, 1);
    PasteChannel(ctx, 2);
    EXPECT_EQ(plug(), before);
}

TEST_F(ChannelClipboard, CopyOfAnEmptyPositionPastedOntoAChannelDeletesIt) {
    addChannels({1, 2});
    CopyChannel(ctx, 5);
    PasteChannel(ctx, 1);
    EXPECT_EQ(channelNumbers(), (std::vector<int>{2}));
}

TEST_F(ChannelClipboard, CopyThenPasteOverwritesOrAppendsUnderTheTargetNumber) {
    addChannels({1, 2});
    EditChannelCell(ctx, 1, 2, kColRxTone, "D023N", false);
    const CodePlug beforeCopy = plug();
    CopyChannel(ctx, 2);
    EXPECT_EQ(plug(), beforeCopy); // copying changes nothing

    ChannelRecord expected = entry(2);
    PasteChannel(ctx, 1); // onto a channel: in its place
    PasteChannel(ctx, 7); // onto an empty position: appended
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
    CutChannel(ctx, 2);
    EXPECT_EQ(channelNumbers(), (std::vector<int>{1, 3}));
    DeleteChannel(ctx, 1);
    DeleteChannel(ctx, 9); // nothing there
    EXPECT_EQ(channelNumbers(), (std::vector<int>{3}));
    PasteChannel(ctx, 2);
    EXPECT_EQ(entry(2), second);
}

TEST_F(ChannelClipboard, ChangesOfTheTableRevalidateThePriorityChannels) {
    addChannels({1, 2});
    plug().Scan.PriorityChannels[0] = 2;
    CutChannel(ctx, 2);
    EXPECT_EQ(plug().Scan.PriorityChannels[0], 1);
    int asked = 0;
    ctx.chan.views.channelTableChanged = [&] { return ++asked, true; };
    PasteChannel(ctx, 4); // a new channel
    PasteChannel(ctx, 4); // overwritten: the table is the same
    DeleteChannel(ctx, 4);
    EXPECT_EQ(asked, 2);
}

TEST_F(ChannelClipboard, APasteMeetsTheBandOfTheDocumentItLandsIn) {
    addChannels({1});
    EditChannelCell(ctx, 1, 1, kColTxFrequency, "478.5", false);
    CopyChannel(ctx, 1);
    ctx.model.BandText = "136 - 174 MHz";
    SetBandLimits(ctx.model);
    PasteChannel(ctx, 2);
    EXPECT_EQ(entry(2).RxFrequency.value(), "17400000");
    EXPECT_EQ(entry(2).TxFrequency.value(), "17400000");
    EXPECT_EQ(prompter.shown, std::vector<std::string>{"Frequency is out of range."});

    // A channel without TX keeps none.
    prompter.shown.clear();
    EditChannelCell(ctx, 1, 1, kColTxFrequency, "", false);
    CopyChannel(ctx, 1);
    PasteChannel(ctx, 3);
    EXPECT_EQ(entry(3).TxFrequency.value(), "FFFFFFFF");
    EXPECT_EQ(prompter.shown.size(), 1u);
}

} // namespace
} // namespace orvik
