/*
 * Tests ApplyBatch, which fills a range of channel positions from one BatchSettings and a set of
 * ticked BatchItems. RX frequencies come from a start and a step, and TX from an offset or from
 * its own start. Tones step through the tone list, fixed values are written, and the channel rules
 * and the priority channels are then checked. The Batch fixture starts a test app, empties the
 * working plug and sets an RX start, and each test then changes items and settings, calls apply
 * and reads channels back by number. The helpers for range text, step text, the item-to-checkbox
 * map and the items file are tested without the fixture.
 */
#include "channels/batch_apply.h"
#include "codeplug/tone_lists.h"
#include "platform/file_io.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Each test gets a fresh app. plug is a reference to the working document, so assigning a sample
// plug to it replaces exactly what ApplyBatch edits. items starts from the same defaults the items
// file falls back to.
struct Batch : ::testing::Test {
    test::TestApp app;
    CodePlug& plug = app.ctx.doc.working;
    BatchItems items = DefaultBatchItems();
    BatchSettings s;

    void SetUp() override {
        app.start();
        // Every test starts with no channels and an RX start of 430 MHz unless it sets its own.
        plug.ChannelCount = 0;
        s.rxStart = "430";
    }
    // ApplyBatch draws its random numbers through the callable. Here it always returns the given
    // fixed value, so a random encode tone can be repeated and checked.
    void apply(double random = 0) {
        ApplyBatch(app.ctx, items, s, [random] { return random; });
    }
    const ChannelRecord* channel(int number) {
        // FindChannelEntry gives a 1-based table index, or 0 when no entry carries that number.
        // Hence the minus one, and the null result for an absent channel.
        const int index = FindChannelEntry(plug, number);
        return index ? &plug.Channels[static_cast<std::size_t>(index - 1)] : nullptr;
    }
    // Frequencies come back as the stored eight-digit strings, such as 43001250 for 430.0125 MHz.
    // The channel must exist.
    std::string rx(int number) { return channel(number)->RxFrequency.value(); }
    std::string tx(int number) { return channel(number)->TxFrequency.value(); }
    // Clears every item and ticks only the listed ones, so a test can see that unticked items
    // leave their fields alone.
    void only(std::initializer_list<int> active) {
        items.fill(0);
        for (int item : active)
            items[static_cast<std::size_t>(item)] = 1;
    }
};

// Sixteen channels from a start and a step, clamped silently at the band's edge.
TEST_F(Batch, RxFromStartAndStep) {
    // Steps are in kHz and the band is 400 to 480 MHz. From 430 by 12.5, channel 16 gets 430 + 15
    // × 0.0125 = 430.1875, stored as 43018750. From 479.9 by 25, channel 5 lands exactly on 480
    // and later channels stay there. Decrementing 401 by 250, channel 6 would be 399.75 and is
    // held at 400. A start that is no number begins at 400, and a start above the band with step 0
    // stays at 480.
    const struct {
        const char *start, *step;
        bool decrement;
        int channel;
        const char* stored;
    } cases[] = {
        {"430", "12.5", false, 1, "43000000"},  {"430", "12.5", false, 2, "43001250"},
        {"430", "12.5", false, 16, "43018750"}, {"479.9", "25", false, 4, "47997500"},
        {"479.9", "25", false, 5, "48000000"},  {"479.9", "25", false, 16, "48000000"},
        {"401", "250", true, 4, "40025000"},    {"401", "250", true, 6, "40000000"},
        {"x", "12.5", false, 2, "40001250"},    {"700", "0", false, 9, "48000000"},
    };
    for (const auto& c : cases) {
        // Each case rebuilds the sixteen channels from an empty table, so the cases do not depend
        // on each other.
        plug.ChannelCount = 0;
        s.rxStart = c.start;
        s.rxStep = c.step;
        s.rxDecrement = c.decrement;
        apply();
        ASSERT_EQ(plug.ChannelCount, 16) << c.start;
        EXPECT_EQ(rx(c.channel), c.stored) << c.start << " ch " << c.channel;
        EXPECT_EQ(tx(c.channel), c.stored) << c.start << " ch " << c.channel;
        // In every case TX equals RX and the record is still flagged TxUnset.
        EXPECT_EQ(channel(c.channel)->TxUnset, 1);
    }
    EXPECT_TRUE(app.prompter.shown.empty()) << "clamping is silent";
}

TEST_F(Batch, TxOffsetFromTheNewRxOrItsOwnStart) {
    // The RX step is 25 kHz, so channel 3 receives 430.05 and a +5 MHz offset gives 435.05.
    // Channel 16 with +45 gives 430.375 + 45 = 475.375. Offsets past either edge clamp: 430 + 60
    // becomes 480 and 430 − 40 becomes 400. In OwnStart mode channel 3 sits two 6.25 kHz steps
    // from 460, that is 460.0125 going up or 459.9875 going down.
    const struct {
        TxMode mode;
        const char *offset, *start, *step;
        bool minus;
        int channel;
        const char* stored;
    } cases[] = {
        {TxMode::Offset, "5", "", "", false, 1, "43500000"},
        {TxMode::Offset, "5", "", "", false, 3, "43505000"},
        {TxMode::Offset, "45", "", "", false, 16, "47537500"},
        {TxMode::Offset, "60", "", "", false, 1, "48000000"},
        {TxMode::Offset, "5", "", "", true, 2, "42502500"},
        {TxMode::Offset, "40", "", "", true, 1, "40000000"},
        {TxMode::OwnStart, "", "460", "6.25", false, 3, "46001250"},
        {TxMode::OwnStart, "", "460", "6.25", true, 3, "45998750"},
    };
    s.rxStep = "25";
    for (const auto& c : cases) {
        plug.ChannelCount = 0;
        s.txMode = c.mode;
        s.txOffset = c.offset;
        s.offsetMinus = c.minus;
        s.txStart = c.start;
        s.txStep = c.step;
        // One flag drives both directions, so the minus-offset cases and the decrementing
        // own-start cases share one column.
        s.txDecrement = c.minus;
        apply();
        EXPECT_EQ(tx(c.channel), c.stored) << c.offset << c.start << " ch " << c.channel;
    }
}

TEST_F(Batch, TonesStepThroughTheListAndWrap) {
    // Entry 0 is the none entry, stored as FFFF. The assert pins the last entry so the wrap-around
    // cases below know where the list ends.
    const auto list = ToneChoiceList("None");
    const int last = static_cast<int>(list.size()) - 1;
    ASSERT_EQ(list[static_cast<std::size_t>(last)], "D765I");
    // Channel n takes entry start ± (n − 1) × interval, wrapped around the list. From the last
    // entry, channel 2 wraps to entry 0 (FFFF) and channel 3 to entry 1. From 1 down by 2, channel
    // 2 is at −1, the last entry, and channel 3 at −3, two before it. An interval that is no
    // number moves nothing, and from 1 up by 10 channel 2 is at entry 11.
    const struct {
        int start;
        const char* interval;
        bool decrement;
        int channel;
        const char* code;
    } cases[] = {
        {last, "1", false, 1, "0373"}, {last, "1", false, 2, "FFFF"}, {last, "1", false, 3, "0100"},
        {1, "2", true, 2, "0373"},     {1, "2", true, 3, "0371"},     {0, "x", false, 5, "FFFF"},
        {1, "10", false, 2, "010A"},
    };
    for (const auto& c : cases) {
        plug.ChannelCount = 0;
        s.decodeStart = c.start;
        s.decodeInterval = c.interval;
        s.decodeDecrement = c.decrement;
        apply();
        EXPECT_EQ(channel(c.channel)->RxTone.value(), c.code) << c.start << " ch " << c.channel;
        EXPECT_EQ(channel(c.channel)->TxTone.value(), c.code) << "encode follows decode";
    }

    // Encode no longer copies decode and is drawn at random instead. A zero interval keeps every
    // decode at entry 1, while 0.9999 picks the last entry of the whole list.
    plug.ChannelCount = 0;
    s.decodeStart = 1;
    s.decodeInterval = "0";
    s.encodeSameAsDecode = false;
    s.encodeRandom = true;
    apply(0.9999);
    EXPECT_EQ(channel(7)->RxTone.value(), "0100");
    EXPECT_EQ(channel(7)->TxTone.value(), "0373") << "random picks from the whole list";
    // ApplyBatch reads the settings and does not rewrite the interval box.
    EXPECT_EQ(s.decodeInterval, "0");
}

TEST_F(Batch, RangeBackwardsAndClearingOutside) {
    s.allChannels = false;
    s.fromChannel = "9";
    s.toChannel = "3";
    s.rxStep = "25";
    // BatchRange orders the two numbers, so a range typed backwards still covers 3 to 9.
    EXPECT_EQ(BatchRange(s), std::make_pair(3, 9));
    plug = test::SamplePlug(); // channels 1 and 2
    // With the second sample channel renumbered to 12, both sample channels lie outside 3..9, and
    // without clearOutside they survive the first apply.
    plug.Channels[1].ChannelNumber = 12;
    apply();
    // Seven new channels, 3 through 9, plus the two kept ones. Channel 9 gets 430 + 6 × 0.025 =
    // 430.15 MHz.
    EXPECT_EQ(plug.ChannelCount, 9);
    EXPECT_NE(channel(12), nullptr);
    EXPECT_EQ(rx(3), "43000000");
    EXPECT_EQ(rx(9), "43015000");
    EXPECT_EQ(channel(10), nullptr);

    // clearOutside removes the entries outside the range, which leaves only the seven.
    s.clearOutside = true;
    apply();
    EXPECT_EQ(plug.ChannelCount, 7);
    EXPECT_EQ(channel(1), nullptr);
    EXPECT_EQ(channel(12), nullptr);
}

// Without the RX item empty positions stay empty and the other items skip them.
TEST_F(Batch, OnlyTheRxItemCreatesChannels) {
    // The second sample entry keeps its RX of 440 MHz and its encode tone. Only power and decode
    // change, and no channel is created at positions without an entry.
    plug = test::SamplePlug();
    only({kItemTxPower, kItemDecode});
    s.txPower = 0;
    s.decodeStart = 1;
    apply();
    EXPECT_EQ(plug.ChannelCount, 2);
    EXPECT_EQ(plug.Channels[1].TxPower, 0);
    EXPECT_EQ(plug.Channels[1].RxTone.value(), "0100");
    EXPECT_EQ(plug.Channels[1].RxFrequency.value(), "44000000");
    EXPECT_EQ(plug.Channels[1].TxTone.value(), "0108") << "encode is not active";
}

TEST_F(Batch, FixedValuesAndTheChannelRules) {
    // Talk around and reverse are written from the settings and then checked against the record.
    // Reverse needs a TX frequency, and talk around clears reverse. A repeater lock-out (2) falls
    // back to 1 when the decoding tone is none, and under reverse that tone is the TX tone.
    const struct {
        bool talkAround, reverse;
        bool hasTx;
        int busy;
        const char *rxTone, *txTone;
        int16_t wantTalkAround, wantReverse, wantBusy;
    } cases[] = {
        {false, true, true, 2, "0100", "FFFF", 0, 1, 1}, // reverse: the TX tone decides
        {false, true, true, 2, "FFFF", "0100", 0, 1, 2},
        {false, true, false, 1, "FFFF", "FFFF", 0, 0, 1}, // no TX: no reverse
        {true, false, true, 2, "FFFF", "0100", 1, 0, 1},  // talk around clears reverse
        {false, false, true, 2, "0100", "FFFF", 0, 0, 2},
    };
    only({kItemTxPower, kItemPttId, kItemSpacing, kItemBusyLockout, kItemScanAdd, kItemTalkAround,
          kItemReverse});
    for (const auto& c : cases) {
        plug = test::SamplePlug();
        auto& rec = plug.Channels[0];
        // The record starts with both flags on, so a case expecting 0 shows that the batch or a
        // rule cleared them.
        rec.TalkAround = 1;
        rec.Reverse = 1;
        rec.RxTone.set(c.rxTone);
        rec.TxTone.set(c.txTone);
        // FFFFFFFF is the stored form of no TX frequency.
        rec.TxFrequency.set(c.hasTx ? "44000000" : "FFFFFFFF");
        s.talkAround = c.talkAround;
        s.reverse = c.reverse;
        s.busyLockout = c.busy;
        s.txPower = 0;
        s.pttId = 3;
        s.spacing = 0;
        s.scanAdd = false;
        apply();
        EXPECT_EQ(rec.TalkAround, c.wantTalkAround) << c.rxTone << c.reverse << c.hasTx;
        EXPECT_EQ(rec.Reverse, c.wantReverse) << c.rxTone << c.reverse << c.hasTx;
        EXPECT_EQ(rec.BusyLockout, c.wantBusy) << c.rxTone << c.reverse << c.hasTx;
        EXPECT_EQ(rec.TxPower, 0);
        EXPECT_EQ(rec.PttId, 3);
        EXPECT_EQ(rec.ChannelSpacing, 0);
        EXPECT_EQ(rec.ScanAdd, 0);
    }
}

TEST_F(Batch, PriorityChannelsFollowTheNewTable) {
    plug = test::SamplePlug();
    plug.Scan.PriorityChannels.fill(2);
    s.allChannels = false;
    s.fromChannel = "5";
    s.toChannel = "6";
    s.clearOutside = true;
    apply();
    // Every priority named channel 2. Once 1 and 2 are cleared, only 5 and 6 remain, and a
    // priority whose channel is gone moves to the last channel of the table, 6.
    EXPECT_EQ(plug.Scan.PriorityChannels[0], 6);
}

TEST(BatchInputs, BoxesAsTheyAreLeft) {
    // The four helpers are given the same box text. RangeChannelText keeps the whole-number part
    // held to 1..16, giving 1 for text that is no number. CapStepText limits a number to 1000 and
    // otherwise returns the text as typed. StepData gives the number in plain form (012.50 becomes
    // 12.5), or 0. DefaultData returns a numeric text unchanged and the fallback otherwise.
    const struct {
        const char* text;
        const char *range, *cap, *step, *fallback;
    } cases[] = {
        {"0", "1", "0", "0", "0"},
        {"17", "16", "17", "17", "17"},
        {"9.7", "9", "9.7", "9.7", "9.7"},
        {"", "1", "", "0", "D"},
        {"abc", "1", "abc", "0", "D"},
        {"1200", "16", "1000", "1200", "1200"},
        {"012.50", "12", "012.50", "12.5", "012.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RangeChannelText(c.text), c.range) << c.text;
        EXPECT_EQ(CapStepText(c.text), c.cap) << c.text;
        EXPECT_EQ(StepData(c.text), c.step) << c.text;
        EXPECT_EQ(DefaultData(c.text, "D"), c.fallback) << c.text;
    }
}

TEST(BatchItemsMap, EveryByteHasItsBox) {
    // Each item's checkbox number. Boxes 4 and 5 belong to no item, items 10 and 11 map to boxes
    // 13 and 12, and item 12 maps to box 21.
    const int boxes[kBatchItemCount] = {0,  1,  2,  3,  6,  7,  8,  9,  10, 11,
                                        13, 12, 21, 14, 15, 16, 17, 18, 19, 20};
    for (int item = 0; item < kBatchItemCount; ++item) {
        EXPECT_EQ(CheckBoxOfItem(item), boxes[item]) << item;
        // The reverse lookup must agree for every item, so the two maps stay inverse.
        EXPECT_EQ(ItemOfCheckBox(boxes[item]), item) << item;
    }
    EXPECT_EQ(ItemOfCheckBox(4), -1);
    EXPECT_EQ(ItemOfCheckBox(5), -1);
    const BatchItems defaults = DefaultBatchItems();
    EXPECT_EQ(defaults, (BatchItems{1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0}));
    // An item is offered exactly when it is ticked by default.
    for (int item = 0; item < kBatchItemCount; ++item)
        EXPECT_EQ(IsItemOffered(item), defaults[static_cast<std::size_t>(item)] == 1) << item;
}

// A missing or damaged file gives the defaults, written back; any non-zero byte is a tick;
// the items that never take part are cleared in memory only.
TEST(BatchItemsFile, LoadsRepairsAndKeeps) {
    // A file of exactly 20 bytes has the expected size. The typed file holds the characters '0'
    // and '1', and since '0' is a non-zero byte, every item loads ticked.
    std::vector<uint8_t> allSet(20, 1);
    std::vector<uint8_t> typed(20, '0');
    typed[0] = '1';
    const BatchItems defaults = DefaultBatchItems();
    BatchItems allSetLoaded{};
    allSetLoaded.fill(1);
    for (int item : {kItemOptSignal, kItemSignalRelation, kItemCall1, kItemCall2})
        allSetLoaded[static_cast<std::size_t>(item)] = 0;
    BatchItems typedLoaded{};
    typedLoaded.fill(1);
    for (int item : {kItemOptSignal, kItemSignalRelation, kItemCall1, kItemCall2})
        typedLoaded[static_cast<std::size_t>(item)] = 0;
    const struct {
        const char* name;
        std::optional<std::vector<uint8_t>> file;
        BatchItems loaded;
        std::vector<uint8_t> fileAfter;
    } cases[] = {
        {"missing", std::nullopt, defaults, {defaults.begin(), defaults.end()}},
        {"short", std::vector<uint8_t>(19, 1), defaults, {defaults.begin(), defaults.end()}},
        {"long", std::vector<uint8_t>(21, 0), defaults, {defaults.begin(), defaults.end()}},
        {"empty", std::vector<uint8_t>{}, defaults, {defaults.begin(), defaults.end()}},
        {"all set", allSet, allSetLoaded, allSet},
        {"typed digits", typed, typedLoaded, typed},
    };
    for (const auto& c : cases) {
        test::TestApp app(false);
        const auto path = app.ctx.folder / kBatchFileName;
        if (c.file)
            test::WriteBytes(path, *c.file);
        EXPECT_EQ(LoadBatchItems(app.ctx.folder), c.loaded) << c.name;
        EXPECT_EQ(test::FileBytes(path), c.fileAfter) << c.name;
    }
}

} // namespace
} // namespace orvik
