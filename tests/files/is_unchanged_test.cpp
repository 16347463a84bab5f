/*
 * Tests IsUnchanged, which decides whether a Document's working code plug still matches its saved
 * copy. The first test applies one edit per case to a fresh document whose saved copy equals the
 * working one, and checks which edits count as a change. The second builds counted lists by hand
 * and checks that their entries are matched by key rather than by slot.
 */
#include "files/data_file.h"

#include "support/plug_files.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(IsUnchanged, WhatCountsAsAChange) {
    struct Case {
        const char* name;
        void (*edit)(Document&);
        bool unchanged;
    };
    // Edits marked true must leave IsUnchanged true. Per these cases, the held-key slots, call
    // response, squelch tail, channel entry order, text padding and entries past ChannelCount are
    // not compared. Channel number, frequency, count, band, companion and the other settings are
    // compared.
    const Case cases[] = {
        {"nothing", [](Document&) {}, true},
        {"PF1 held", [](Document& d) { d.working.Keys.Key[kKeyPf1Held] = 3; }, true},
        {"PF2 held", [](Document& d) { d.working.Keys.Key[kKeyPf2Held] = 3; }, true},
        {"call response", [](Document& d) { d.working.Options.CallResponse = 2; }, true},
        {"squelch tail", [](Document& d) { d.working.Options.SquelchTailNoSignalling = 1; }, true},
        {"channel entries swapped",
         [](Document& d) { std::swap(d.working.Channels[0], d.working.Channels[1]); }, true},
        {"text with other padding",
         [](Document& d) {
             d.working.MessageLine1.bytes.fill(' ');
             std::copy_n("HELLO", 5, d.working.MessageLine1.bytes.begin());
         },
         true},
        {"entry beyond the count", [](Document& d) { d.working.Channels[5].TxPower = 1; }, true},
        {"message line", [](Document& d) { d.working.MessageLine1.set("HELLO!"); }, false},
        {"PF1", [](Document& d) { d.working.Keys.Key[0] = 3; }, false},
        {"RX frequency", [](Document& d) { d.working.Channels[1].RxFrequency.set("44000100"); },
         false},
        {"channel count", [](Document& d) { d.working.ChannelCount = 1; }, false},
        {"renumbered channel", [](Document& d) { d.working.Channels[1].ChannelNumber = 9; }, false},
        {"companion", [](Document& d) { d.workingCompanion.BandExtension = 1; }, false},
        {"band", [](Document& d) { d.working.BandCode = 1; }, false},
        {"scan", [](Document& d) { d.working.Scan.PriorityChannels[3] = 2; }, false},
        {"DTMF kill code", [](Document& d) { d.working.Dtmf.KillCode.set("123"); }, false},
        {"FleetSync", [](Document& d) { d.working.FleetSync.OwnId = 7; }, false},
        {"option", [](Document& d) { d.working.Options.Beep = 1; }, false},
    };
    for (const auto& c : cases) {
        Document d;
        d.working = test::SamplePlug();
        // The saved copy is taken before the edit, so every case starts out unchanged.
        d.saved = d.working;
        c.edit(d);
        EXPECT_EQ(IsUnchanged(d), c.unchanged) << c.name;
    }
}

TEST(IsUnchanged, CountedListsMatchByTheirKey) {
    Document d;
    auto& w = d.working;
    w.DtmfMemoryCount = 2;
    w.DtmfMemories[0] = {3, FixedText<16>::of("123")};
    w.DtmfMemories[1] = {7, FixedText<16>::of("456")};
    w.FleetSyncListCount = 1;
    w.FleetSyncList[0] = {1, 100, 2000};
    d.saved = w;
    // Swapping slots keeps each key with its digits, so order alone is no change. New digits under
    // key 7, or a new ListId, is a change.
    std::swap(w.DtmfMemories[0], w.DtmfMemories[1]);
    EXPECT_TRUE(IsUnchanged(d));
    w.DtmfMemories[0].Digits.set("457");
    EXPECT_FALSE(IsUnchanged(d));
    w.DtmfMemories[0].Digits.set("456");
    w.FleetSyncList[0].ListId = 2001;
    EXPECT_FALSE(IsUnchanged(d));
}

} // namespace
} // namespace orvik
