/*
 * Tests the pure helpers behind the channel detail editor. DetailListChoice builds, for a column
 * and a channel record, the list entries, the selected index and a placeholder text for a stored
 * value that no entry stands for. DetailListValue turns a chosen index back into the text to
 * store. CheckBoxEdits gives the field edits that one check-box click makes, and TxPrefill decides
 * when the TX box may take the RX frequency just entered.
 */
#include "channel_fixture.h"
#include "channels/detail_check_boxes.h"
#include "channels/detail_lists.h"
#include "channels/detail_tx_prefill.h"
#include "codeplug/tone_lists.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvik {
namespace {

using Entries = std::vector<std::string>;

// The optional leading entry comes first, then the numbers from..to as text; when from is greater
// than to, only the first entry is returned.
Entries numbered(std::optional<std::string> first, int from, int to) {
    Entries out;
    if (first)
        out.push_back(*first);
    for (int n = from; n <= to; ++n)
        out.push_back(std::to_string(n));
    return out;
}

using ChannelDetailLists = test::ChannelFixture;

TEST_F(ChannelDetailLists, AValueNoEntryStandsForSelectsNothingAndKeepsItsOwnText) {
    // The entry lists the cases expect. Which busy lock-out list applies depends on whether the
    // channel has a decode tone: without one only Off and Carrier are offered.
    const Entries optSignal{"None", "DTMF"}, carrierLockout{"Off", "Carrier"},
        toneLockout{"Off", "Carrier", "Repeater"}, pttId{"Off", "BOT", "EOT", "Both"};
    // An index of -1 with a text means the stored value is known but not offered, as when
    // OptSignal 2 shows "FleetSync". An index of -1 with an empty text means the value is out of
    // range, as with OptSignal 9 or PttId 7.
    const struct {
        int column;
        void (*set)(ChannelRecord&);
        DetailChoice expected;
    } cases[] = {
        {kColOptSignal, [](ChannelRecord& r) { r.OptSignal = 1; }, {optSignal, 1, ""}},
        {kColOptSignal, [](ChannelRecord& r) { r.OptSignal = 2; }, {optSignal, -1, "FleetSync"}},
        {kColOptSignal, [](ChannelRecord& r) { r.OptSignal = 9; }, {optSignal, -1, ""}},
        {kColBusyLockout,
         [](ChannelRecord& r) { r.BusyLockout = 2; },
         {carrierLockout, -1, "Repeater"}},
        {kColBusyLockout,
         [](ChannelRecord& r) { r.BusyLockout = 3; },
         {carrierLockout, -1, "Option Signalling"}},
        {kColBusyLockout,
         [](ChannelRecord& r) {
             // BusyLockout 2 alone shows only the "Repeater" placeholder. With the decode tone set
             // below, the three-entry list appears and index 2 selects it.
             r.BusyLockout = 2;
             r.RxTone.set("0201");
         },
         {toneLockout, 2, ""}},
        {kColSpUnmute,
         [](ChannelRecord& r) { r.SpUnmute = 1; },
         {{"Carrier"}, -1, "Carrier + Opt.Sig."}},
        {kColSpUnmute,
         [](ChannelRecord& r) {
             // With option signalling and a decode tone set, SpUnmute has three entries and index
             // 2 is selected. The case above, with neither, offers only "Carrier" and shows
             // SpUnmute 1 as a placeholder.
             r.SpUnmute = 2;
             r.OptSignal = 1;
             r.RxTone.set("0108");
         },
         {{"QT/DQT", "QT/DQT + Opt.Sig.", "QT/DQT or Opt.Sig"}, 2, ""}},
        {kColPttId, [](ChannelRecord& r) { r.PttId = 7; }, {pttId, -1, ""}},
        {kColPttId, [](ChannelRecord& r) { r.PttId = 3; }, {pttId, 3, ""}},
        {kColAutodialMemory,
         [](ChannelRecord& r) { r.AutodialMemory = 8; },
         {numbered({}, 1, 8), -1, "9"}},
        {kColCall2, [](ChannelRecord& r) { r.Call2 = 17; }, {numbered("Off", 1, 16), -1, ""}},
        {kColCall1, [](ChannelRecord& r) { r.Call1 = 5; }, {numbered("Off", 1, 16), 5, ""}},
        {kColCallRelation, [](ChannelRecord& r) { r.CallRelation = 1; }, {{"And", "Or"}, 1, ""}},
        // A radio's code for a standard tone without its family byte shows the tone.
        {kColRxTone,
         [](ChannelRecord& r) { r.RxTone.set("0008"); },
         {ToneChoiceList("None"), 9, ""}},
        {kColRxTone,
         [](ChannelRecord& r) { r.RxTone.set("8297"); },
         {ToneChoiceList("None"), -1, "66.3"}},
        // No TX frequency, no encode.
        {kColTxTone, [](ChannelRecord& r) { r.TxFrequency.set("FFFFFFFF"); }, {}},
    };
    // Each case adds channel 1 afresh and removes it at the end, so fields set by one case never
    // carry into the next.
    for (const auto& c : cases) {
        addChannels({1});
        // A copy is used so the check below can show that DetailListChoice only reads the record.
        ChannelRecord rec = entry(1);
        c.set(rec);
        const ChannelRecord before = rec;
        EXPECT_EQ(DetailListChoice(ctx, c.column, rec), c.expected) << c.column;
        EXPECT_EQ(rec, before);
        RemoveChannelAt(ctx, 1);
    }
}

// Under the Chinese language the entries, and the first Call 1 entry, come from that language's
// texts, while a value that no entry stands for keeps its own name.
TEST_F(ChannelDetailLists, ChineseEntriesAreTheChannelTextsOfThatLanguage) {
    ctx.lang.LanguageIndex = kChinese;
    addChannels({1});
    entry(1).OptSignal = 2;
    EXPECT_EQ(DetailListChoice(ctx, kColOptSignal, entry(1)),
              (DetailChoice{{"无", "DTMF"}, -1, "FleetSync"}));
    EXPECT_EQ(DetailListChoice(ctx, kColCall1, entry(1)).entries.front(), "关");
}

TEST_F(ChannelDetailLists, AnEntryPassesItsTextOrForRelationAndCallsItsIndex) {
    addChannels({1});
    const struct {
        int column;
        int index;
        const char* value;
    } cases[] = {
        {kColTxPower, 0, "Low"},    {kColPttId, 2, "EOT"}, {kColAutodialMemory, 7, "8"},
        {kColCallRelation, 1, "1"}, {kColCall1, 5, "5"},   {kColCall2, 0, "0"},
        {kColRxTone, 52, "D023N"},  {kColTxPower, 2, ""},  {kColPttId, -1, ""},
    };
    // For CallRelation, Call1 and Call2 the index is stored as a number, so "Or" gives "1" and the
    // first Call2 entry gives "0". Other columns store the entry text. TxPower index 2 and any
    // index of -1 give an empty string.
    for (const auto& c : cases)
        EXPECT_EQ(DetailListValue(c.column, DetailListChoice(ctx, c.column, entry(1)), c.index),
                  c.value)
            << c.column << ' ' << c.index;
}

// Ticking 16 or 17 also writes 0 to the other, unticking either changes only itself, and any other
// id, such as 15, yields a single edit of its own.
TEST(ChannelDetailCheckBoxes, ReverseAndTalkAroundExcludeEachOther) {
    using E = std::vector<DetailFieldEdit>;
    const struct {
        int id;
        bool checked;
        E expected;
    } cases[] = {
        {16, true, E{{16, 1}, {17, 0}}}, {17, true, E{{17, 1}, {16, 0}}}, {16, false, E{{16, 0}}},
        {17, false, E{{17, 0}}},         {15, true, E{{15, 1}}},          {15, false, E{{15, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckBoxEdits(c.id, c.checked), c.expected) << c.id << ' ' << c.checked;
}

TEST(ChannelDetailTxPrefill, OnlyRightAfterThisChannelsRxWasEntered) {
    // RX entered on channel 3, Forget, TX focus on channel 3 with an empty or a filled box, and TX
    // focus on channel 4 with an empty box.
    enum Step { Rx3, Forget, Tx3Empty, Tx3Full, Tx4Empty };
    const struct {
        std::vector<Step> steps;
        bool lastTakes;
    } cases[] = {
        {{Rx3, Tx3Empty}, true},
        {{Tx3Empty}, false},                // a visit without an RX entry
        {{Rx3, Tx3Empty, Tx3Empty}, false}, // once only: Enter twice gives no TX
        {{Rx3, Forget, Tx3Empty}, false},   // another control or channel came between
        {{Rx3, Tx4Empty}, false},           // another channel's TX
        {{Rx3, Tx3Full, Tx3Empty}, false},  // a TX already there used it up
    };
    for (const auto& c : cases) {
        TxPrefill prefill;
        bool took = false;
        // Only the result of the last TakeOnTxFocus is checked; an earlier call in the same case
        // may already have used up the pending RX entry.
        for (const Step s : c.steps) {
            switch (s) {
            case Rx3:
                prefill.RxEntered(3);
                break;
            case Forget:
                prefill.Forget();
                break;
            case Tx3Empty:
                took = prefill.TakeOnTxFocus(3, true);
                break;
            case Tx3Full:
                took = prefill.TakeOnTxFocus(3, false);
                break;
            case Tx4Empty:
                took = prefill.TakeOnTxFocus(4, true);
                break;
            }
        }
        // The cases have no names, so a failure is labelled by its step count.
        EXPECT_EQ(took, c.lastTakes) << c.steps.size();
    }
}

} // namespace
} // namespace orvik
